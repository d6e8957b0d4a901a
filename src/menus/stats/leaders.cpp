/*
 * Shows today's best hand and two lists of leaders, and opens a player's details from any of them.
 * Get_Leaders fetches the lot in one reply, and the players shown are gathered in PlayersList,
 * where view_user finds them by id. Get_Friends separately fetches the ids that decide whether the
 * friend button can be pressed. From the details, Add_Friend_Click moves on to a question, which
 * either returns to them or sends the request.
 */
#include "menus/stats/leaders.h"

#include "foundation/player_list.h"
#include "menus/stats/best_hand.h"
#include "menus/stats/percent.h"
#include "ui/panels/player_row.h"
#include "ui/web_pages.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

using Common::get_xml_bool;
using Common::get_xml_data;
using Common::get_xml_int;

// Judged by length alone: a section of 10 characters or fewer counts as empty, one of 11 as
// filled.
bool is_present(const QString& section) {
    constexpr qsizetype longest_absent_section = 10;
    return section.size() > longest_absent_section;
}

PlayerClass read_best_hand_holder(const QString& xml) {
    return {
        .user_id = get_xml_int(xml, "uid"),
        .display_name = get_xml_data(xml, "dname"),
        .avatar_id = get_xml_int(xml, "aid"),
        .rating = get_xml_int(xml, "rating"),
        .trend = get_xml_int(xml, "trend"),
        .wins = get_xml_int(xml, "wins"),
        .losses = get_xml_int(xml, "losses"),
        .abandoned = get_xml_int(xml, "abandoned"),
        .is_online = get_xml_bool(xml, "p") || get_xml_bool(xml, "t"),
    };
}

/// "3 (75%)"
QString with_share(int games, int other_games) {
    return u"%1 (%2)"_s.arg(QString::number(games), format_percent(games, other_games));
}

} // namespace

Leaders::Leaders(Scene& scene, Account account, StatsError& error)
    : Component(scene), account_(std::move(account)), error_(error) {
    bind("Click_Top_Rated", [this] { open_web_page(platform(), u"top-rated/"_s); });
    bind("Click_Top_Trending", [this] { open_web_page(platform(), u"top-trending/"_s); });
    bind("view_user", [this](int id) { view_user(id); });
    bind("close_player_info", [this] { info_.hide(); });
    bind("view_online", [this] {
        // Without a player's id there is no page to open.
        if (info_.ID > 0) {
            info_.open_profile_page();
        }
    });
    bind("Add_Friend_Click", [this] { Add_Friend_Click(); });
    bind("Cancel_Friend", [this] { Cancel_Friend(); });
    bind("Confirm_Friend", [this] { Confirm_Friend(); });
}

Routine Leaders::Get_Leaders() {
    const Reply reply = co_await web().get(u"get_leaders.php"_s);
    // Stays when the request has failed, and also when its reply turns out to be unreadable.
    LeadersNotice.set_text(u"The leaders could not be loaded."_s);
    if (reply.failed) {
        log(u"http error"_s);
        co_return;
    }
    handle_leaders(reply.text);
    LeadersNotice.set_text(u"No leaders yet. Win an online game to be the first!"_s);
}

void Leaders::handle_leaders(const QString& xml) {
    // Emptied first, because the best hand and both lists add their players to it.
    PlayersList.clear();
    if (const QString best_hand = get_xml_data(xml, "tbh"); is_present(best_hand)) {
        show_todays_best_hand(best_hand);
    }
    show_list(get_xml_data(xml, "top_rated"), Top_Rated, TRContainer);
    show_list(get_xml_data(xml, "top_trend"), Top_Trend, TTContainer);
}

void Leaders::show_todays_best_hand(const QString& xml) {
    const PlayerClass holder = read_best_hand_holder(xml);
    const int points = get_xml_int(xml, "points");
    // Comes before the holder is listed and the panel shown, as read_best_hand throws when the
    // hand cannot be read.
    sort_tbh_cards(TBHCardPanel, read_best_hand(xml), prefs());
    PlayersList.push_back(holder);
    TBHPointsText.set_text(QString::number(points) + (points == 1 ? u" point"_s : u" points!"_s));
    TBH.set("holder", player_row(holder));
    TBH.show();
}

void Leaders::show_list(const QString& xml, SceneObject& section, RowList& container) {
    Rows rows;
    for (const PlayerClass& player : read_player_list(xml, PlayerList::leaders)) {
        PlayersList.push_back(player);
        rows.append(player_row(player));
        // Replaces whatever player_row put under this key with the formatted trend.
        rows.last()[u"trend"_s] = format_trend(player.trend);
    }
    container.set_rows(rows);
    // Depends on the length of the section's text, not on the number of rows read from it.
    section.set_shown(is_present(xml));
}

Routine Leaders::Get_Friends() {
    const Payload payload = Payload().add("u", account_.user_id);
    const Reply reply = co_await web().send(u"get_friends.php"_s, payload);
    if (!reply.failed) {
        handle_friends_list(reply.text);
    }
}

void Leaders::handle_friends_list(const QString& xml) {
    // The ids are enough here, since friends are not listed on this screen. A new reply replaces
    // them.
    friends_list = read_player_ids(xml);
}

// Closes one pop-up a call, the player's details before the friend question. False tells the
// caller that neither was open.
bool Leaders::close_popup() {
    if (info_.shown()) {
        info_.hide();
    } else if (AddFriend.shown()) {
        AddFriend.hide();
    } else {
        return false;
    }
    return true;
}

void Leaders::view_user(int id) {
    for (const PlayerClass& player : PlayersList) {
        if (player.user_id == id) {
            show_player(player);
        }
    }
}

void Leaders::show_player(const PlayerClass& player) {
    info_.show(player, player.user_id);
    info_.PlayerInfoTrend.set_text(format_trend(player.trend));
    // The same helper serves both lines with the counts swapped: with 3 wins and 1 loss, the first
    // is about the 3 and the second about the 1.
    info_.PlayerInfoWins.set_text(with_share(player.wins, player.losses));
    info_.PlayerInfoLosses.set_text(with_share(player.losses, player.wins));
    // Nobody befriends themselves.
    FriendButton.set_shown(account_.user_id > 0 && player.user_id != account_.user_id);
    // A player who is already a friend keeps the button, but it cannot be pressed.
    FriendButton.setEnabled(std::ranges::count(friends_list, player.user_id) == 0);
    click();
}

void Leaders::Add_Friend_Click() {
    AddFriend.show(info_);
    info_.hide();
}

void Leaders::Cancel_Friend() {
    AddFriend.hide();
    // Goes back to the details the question was opened from.
    info_.reopen();
}

void Leaders::Confirm_Friend() {
    AddFriend.hide();
    // Listed before the reply arrives, so the button is already disabled if the player is opened
    // again meanwhile.
    friends_list.push_back(AddFriend.ID);
    start(add_friend(AddFriend.ID));
}

Routine Leaders::add_friend(int friend_id) {
    const AddFriendOutcome outcome = co_await Send_Add_Friend(web(), account_, friend_id);
    // A refusal takes back the id that Confirm_Friend listed, and the button works again the next
    // time the player is opened. Any other outcome leaves the id listed, though each one except
    // added still brings a message.
    if (outcome == AddFriendOutcome::refused) {
        std::erase(friends_list, friend_id);
    }
    if (outcome != AddFriendOutcome::added) {
        error_.show_error(add_friend_message(outcome));
    }
}

} // namespace meldhaven
