/*
 * Fills the pop-up for one scheduled game. The time left until the start decides both the date
 * line and the buttons: a game that is near offers joining, and otherwise the host can cancel and
 * an invitee can decline. The invitees are then written into numbered slots.
 */
#include "lobby/schedule/game_details.h"

#include "lobby/schedule/game_time.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// Has to differ from the three real answers, so that look_of falls through to an empty,
// transparent status.
constexpr auto no_answer = static_cast<InviteStatus>(-1);

struct StatusLook {
    QString text;
    QColor color = Qt::transparent;
};

StatusLook look_of(InviteStatus status) {
    switch (status) {
    case InviteStatus::pending:
        return {u"Pending"_s, QColor::fromRgbF(0.5F, 0.5F, 0.1F)};
    case InviteStatus::accepted:
        return {u"Accepted"_s, QColor::fromRgbF(0, 0.9F, 0)};
    case InviteStatus::declined:
        return {u"Declined"_s, QColor::fromRgbF(0.9F, 0, 0)};
    }
    return {};
}

} // namespace

void GameDetails::show(const ScheduledGameClass& game, bool iamhost) {
    ID = game.id;
    GameDetailsPanel.show();
    GameDetailsPanel.set("iamhost", iamhost);
    GameName.set_text(game.title());
    HostAvatar.show_avatar(game.host_avatar_id);

    const QDateTime now = platform().clock.utc_now();
    // With 10 minutes left the line reads "Starting in 10 minutes..."; with exactly 15 it still
    // shows the date, as the limit is below 15.
    const bool soon = Game_Starting_Soon(game.next_occurance, now);
    GameDate.set_text(soon ? u"Starting in %1 minutes..."_s.arg(minutes_until(game.next_occurance, now))
                           : game_date_text(game.next_occurance));
    JoinButton.set_shown(soon);
    CancelButton.set_shown(!soon && iamhost);
    DeclineButton.set_shown(!soon && !iamhost);

    // Works on a copy, so the padding never reaches the game. With one invitee, slots 2 and 3 show
    // "Player" and no status.
    std::vector<InviteClass> invitees = game.Invited_Players;
    invitees.resize(invitee_count, {.display_name = u"Player"_s, .status = no_answer});
    for (int slot = 1; const InviteClass& invitee : invitees) {
        show_invitee(slot++, invitee);
    }
}

void GameDetails::show_invitee(int slot, const InviteClass& invitee) {
    picture_of(part_of_slot(slot, "Avatar")).show_avatar(invitee.avatar_id);
    part_of_slot(slot, "Name").set_text(invitee.display_name);
    const StatusLook look = look_of(invitee.status);
    Widget& status = part_of_slot(slot, "Status");
    status.set_text(look.text);
    status.set("color", look.color);
    part_of_slot(slot, "").set("declined", invitee.status == InviteStatus::declined);
}

// Part names are appended to the slot's: "Avatar" in slot 2 gives Player2Avatar, and an empty part
// gives Player2 itself.
Widget& GameDetails::part_of_slot(int slot, const char* part) const {
    return GameDetailsPanel.find<Widget>(u"Player%1"_s.arg(slot) + QLatin1String(part));
}

} // namespace meldhaven
