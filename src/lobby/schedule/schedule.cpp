/*
 * Shows the user's scheduled games and carries out what is chosen for one of them. After login the
 * reply is parsed into ScheduleList, and update_list rebuilds the rows from that list. Opening a
 * game puts it in details_, and the join, cancel, decline and replace actions find their game
 * through details_.ID, so a game has to be opened before they can work. Cancelling, declining and
 * replacing change the local list at once, without waiting for the service.
 */
#include "lobby/schedule/schedule.h"

#include "lobby/schedule/game_time.h"
#include "ui/account.h"
#include "ui/bands.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// Both arrays are indexed by the number that screen_band gives, so they must keep the same four
// bands in the same order.
constexpr std::array<BoardLayout, 4> layouts{
    {{1, 900, -15}, {1.1, 850, -25}, {1.2, 800, -25}, {1.25, 800, 0}}};
constexpr std::array<QSizeF, 4> list_sizes{{{456, 800}, {456, 785}, {456, 750}, {456, 725}}};

// Steps the title down as the host's name grows: up to 7 characters give 22, 8 to 12 give 18, and
// 13 or more give 16.
int host_font_size(const QString& name) {
    if (name.size() > 12) {
        return 16;
    }
    return name.size() > 7 ? 18 : 22;
}

Row game_row(const ScheduledGameClass& game, const QDateTime& now) {
    const QDate date = game.next_occurance.date();
    // The weekday is named in the default locale, while the date beside it keeps the order month,
    // day, year in every locale.
    const QString weekday = QLocale().dayName(date.dayOfWeek(), QLocale::ShortFormat);
    return {{u"id"_s, game.id},
            {u"title"_s, game.title()},
            {u"titleSize"_s, host_font_size(game.host_display_name)},
            {u"date"_s, weekday + QLocale::c().toString(date, u" M/d/yyyy")},
            {u"time"_s, Common::get_time(game.next_occurance)},
            {u"avatar"_s, game.host_avatar_id},
            {u"soon"_s, Game_Starting_Soon(game.next_occurance, now)}};
}

} // namespace

Schedule::Schedule(Scene& scene) : BoardScreen(scene, "MainCanvas") {
    bind("Show_Game_Details", [this](int game_id) { Show_Game_Details(game_id); });
    bind("Join_Game", [this] { Join_Game(); });
    bind("confirm_cancel", [this] { ConfirmCancel.show(); });
    bind("cancel_game", [this] { cancel_game(); });
    bind("confirm_decline", [this] { ConfirmDecline.show(); });
    bind("decline_invite", [this] { decline_invite(); });
    bind("update_invite", [this](int clicked_slot) { update_invite(clicked_slot); });
    bind("choose_replacement", [this] { choose_replacement(); });
    bind("Change_Scene", [this](const QString& scene_name) { load_scene(scene_name); });
}

void Schedule::size_objects() {
    const std::size_t band = screen_band(aspect());
    log_band();
    place_board(layouts[band]);
    ScrollView.set_size(list_sizes[band]);
}

void Schedule::on_logged_in() {
    start(Get_Scheduled_Games());
    picker_.load(user_id);
}

Routine Schedule::Get_Scheduled_Games() {
    const Reply reply = co_await web().send(u"get_scheduled_games.php"_s, Payload().add("u", user_id));
    if (reply.failed) {
        co_return;
    }
    if (reply.error() != 0) {
        list_.show_notice(u"Error retrieving schedule..."_s);
    } else if (reply.number("count") == 0) {
        // Having no games is a normal answer, so it leads to the empty-list text and not to the
        // error notice.
        update_list();
    } else {
        handle_schedule_list(reply.text);
    }
}

void Schedule::handle_schedule_list(const QString& xml) {
    ScheduleList = read_scheduled_games(xml, platform().clock);
    update_list();
}

void Schedule::update_list() {
    Rows rows;
    for (const ScheduledGameClass& game : ScheduleList) {
        rows.append(game_row(game, platform().clock.utc_now()));
    }
    list_.show_rows(rows, u"You don't have any scheduled games..."_s);
}

void Schedule::Show_Game_Details(int game_id) {
    if (const ScheduledGameClass* game = game_with(game_id)) {
        // Kept for update_invite, which lets only the host replace an invitee.
        iamhost = game->host_id == user_id;
        details_.show(*game, iamhost);
    }
}

void Schedule::Join_Game() {
    if (const ScheduledGameClass* game = game_with(details_.ID)) {
        // The code must be stored before the scene changes, because load_scene itself passes on
        // nothing but a name.
        store_game_to_join(prefs(), game->code);
        load_scene(u"PregameWaitingRoom"_s);
    }
}

void Schedule::cancel_game() {
    ConfirmCancel.hide();
    Send_Cancel_Game(web(), user_id, details_.ID);
    drop_shown_game();
}

void Schedule::decline_invite() {
    ConfirmDecline.hide();
    Send_Decline_Invite(web(), user_id, details_.ID);
    drop_shown_game();
}

// Relies on details_ still holding the game's id after it is hidden.
void Schedule::drop_shown_game() {
    details_.hide();
    std::erase_if(ScheduleList, [this](const ScheduledGameClass& game) { return game.id == details_.ID; });
    update_list();
}

void Schedule::update_invite(int clicked_slot) {
    const InviteClass* invitee = invitee_in(clicked_slot);
    // A pending or accepted invitee cannot be replaced, nor can one whose status number the enum
    // does not name.
    if (iamhost && invitee && invitee->status == InviteStatus::declined) {
        friend_slot_clicked = clicked_slot;
        UpdateInvite.show();
    }
}

void Schedule::choose_replacement() {
    UpdateInvite.hide();
    picker_.show();
}

void Schedule::select_friend(const PlayerClass& player) {
    if (InviteClass* invitee = invitee_in(friend_slot_clicked)) {
        // Taken before the record is overwritten, because the request names both the player who
        // leaves and the one who comes.
        const int replace_id = invitee->user_id;
        *invitee = {player.user_id, player.display_name, player.avatar_id, InviteStatus::pending};
        details_.show_invitee(friend_slot_clicked, *invitee);
        start(Send_Update_Invite(details_.ID, replace_id, player.user_id));
    }
}

Routine Schedule::Send_Update_Invite(int sg_id, int replace_id, int friend_id) {
    const Payload payload = about_game(user_id, sg_id).add("rid", replace_id).add("fid", friend_id);
    const Reply reply = co_await web().send(u"send_update_invite.php"_s, payload);
    if (!reply.failed) {
        // Loading this same scene anew fetches the list again, so the service's state takes the
        // place of the local edit.
        load_scene(u"Schedule"_s);
    }
}

// The pointer leads into ScheduleList and is no longer valid once the list is replaced or a game
// is erased, so use it at once and do not keep it.
ScheduledGameClass* Schedule::game_with(int game_id) {
    const auto found = std::ranges::find(ScheduleList, game_id, &ScheduledGameClass::id);
    return found == ScheduleList.end() ? nullptr : &*found;
}

InviteClass* Schedule::invitee_in(int slot) {
    ScheduledGameClass* game = game_with(details_.ID);
    // Slots count from 1. Slot 0 gives -1, which the cast turns into a huge index that fails the
    // size check, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(slot - 1);
    return game && index < game->Invited_Players.size() ? &game->Invited_Players[index] : nullptr;
}

} // namespace meldhaven
