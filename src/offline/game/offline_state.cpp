/*
 * Turns stored preferences into the state an offline table starts with. The constructor reads the
 * undo switch, makes sure that a card speed is stored, and then derives the rules and the
 * animation delay, replacing or limiting numbers that are out of range.
 */
#include "offline/game/offline_state.h"

#include "platform/preferences.h"
#include "ui/rule_settings.h"

#include <algorithm>

namespace meldhaven {
namespace {

// Far beyond anything that the options offer; it keeps sums of damaged values from overflowing.
constexpr int largest_rule_value = 100'000;
constexpr Seconds shortest_step = 5ms;

GameRules table_rules(const Preferences& prefs) {
    // A number below `least` gives way to `otherwise`, and a huge one is cut: 0 points to win
    // become 100, and 250,000 become 100,000.
    const auto number = [&](const char* key, int least, int otherwise) {
        const int stored = prefs.get_int(key);
        return stored < least ? otherwise : std::min(stored, largest_rule_value);
    };
    return {.double_deck = prefs.get_int("doubleDeck") == 1,
            .points_to_win = number("PointsToWin", 1, 100),
            .min_bid = number("minBid", 0, 20),
            .bid_increment = number("bidIncrement", 2, 1),
            .min_trick_points = number("minTrickPoints", 0, 1),
            .must_throw_higher = throw_higher_from_number(number("MustThrowHigher", 0, 0)),
            .which_winner = which_winner_from_number(number("WhichWinner", 0, 0)),
            .trump_marriage = prefs.get_int("TrumpMarriage") != 0,
            .bidtowinOn = prefs.get_int("BidToWinOn") == 1};
}

// Higher speeds give shorter steps: 0 gives about 34 ms, and from 93 up the 5 ms floor applies.
Seconds animation_step(int card_speed) {
    return std::max(shortest_step, Seconds((105 - std::max(card_speed, 0)) / 3200.0 + 0.001));
}

} // namespace

OfflineState::OfflineState(Preferences& prefs) : undoOn(prefs.get_int("undoOn") != 0) {
    if (!prefs.has("card_speed")) {
        prefs.set_int("card_speed", default_card_speed);
        prefs.save();
    }
    rules = table_rules(prefs);
    delay = animation_step(prefs.get_int("card_speed", default_card_speed));
}

} // namespace meldhaven
