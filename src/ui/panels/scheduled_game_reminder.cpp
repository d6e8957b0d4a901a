#include "ui/panels/scheduled_game_reminder.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr auto earliest_reminder = 14min;

} // namespace

void ScheduledGameReminder::remind_if_soon(const QDateTime& game_start) {
    // Cut toward zero, so a game that began less than a minute ago still counts.
    const auto remaining = std::chrono::duration_cast<std::chrono::minutes>(
        std::chrono::milliseconds(platform().clock.utc_now().msecsTo(game_start)));
    if (!dismiss_sg && remaining >= 0min && remaining <= earliest_reminder) {
        dismiss_sg = true;
        start(show_scheduled_game(remaining.count()));
    }
}

Routine ScheduledGameReminder::show_scheduled_game(qint64 min_remaining) {
    co_await wait(1s);
    click();
    SGText.set_text(u"Your scheduled game is starting in %1 minutes..."_s.arg(min_remaining));
    ScheduledGame.show();
}

} // namespace meldhaven
