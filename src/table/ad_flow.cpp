/*
 * Holds at most one loaded ad and spends it on the next showing, and counts wins in the
 * preferences until the rating prompt is due.
 */
#include "table/ad_flow.h"

#include "platform/settings.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr int wins_before_rating = 5;

} // namespace

void AdFlow::RequestInterstitial() {
    interstitial.reset();
    start(load());
}

Routine AdFlow::load() {
    interstitial = co_await platform().ads.load(platform().settings.ad_unit);
    if (interstitial) {
        log(u"Interstitial ad loaded"_s);
    }
}

Routine AdFlow::show_ad(AdAction ad_action) {
    co_await wait(ad_action == AdAction::game_ended ? 2s : 0.25s);
    log(u"Show Ad called"_s);
    if (interstitial && interstitial->can_show()) {
        log(u"Ad shown"_s);
        // Moving the ad out leaves the member null, so a second call before another load just
        // waits, and the ad object lives until its show ends.
        const auto ad = std::move(interstitial);
        co_await ad->show();
    } else {
        co_await wait(0.25s);
    }
}

bool AdFlow::count_win() const {
    // Clamping comes first, so a negative stored count becomes 1 and the largest int cannot
    // overflow.
    const int wins = std::clamp(prefs().get_int("WinCount"), 0, std::numeric_limits<int>::max() - 1) + 1;
    prefs().set_int("WinCount", wins);
    if (wins < wins_before_rating || prefs().has("RatingAsked")) {
        return false;
    }
    prefs().set_int("RatingAsked", 1);
    return true;
}

} // namespace meldhaven
