/*
 * Fills the player pop-up from a record and the confirmation panels from a record, loose values or
 * the pop-up itself. At most one timed close is tracked in closing_, and showing, hiding or
 * rescheduling stops it first.
 */
#include "ui/panels/player_info.h"

#include "ui/web_pages.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

void PlayerInfo::show(const PlayerClass& player, int id) {
    // A close still pending from the previous player would otherwise hide the new record before
    // its time.
    closing_.stop();
    ID = id;
    PlayerInfoAvatar.show_avatar(player.avatar_id);
    PlayerInfoName.set_text(player.display_name);
    PlayerInfoRating.set_number(player.rating);
    PlayerInfoWins.set_number(player.wins);
    PlayerInfoLosses.set_number(player.losses);
    PlayerInfoPenalty.set_number(player.abandoned);
    PlayerInfoPanel.show();
}

void PlayerInfo::hide() {
    closing_.stop();
    PlayerInfoPanel.hide();
}

void PlayerInfo::Wait_Close_Player_Info() {
    closing_.stop();
    closing_ = start(close_later());
}

Routine PlayerInfo::close_later() {
    co_await wait(5s);
    PlayerInfoPanel.hide();
}

void PlayerInfo::open_profile_page() const {
    open_player_page(platform(), PlayerInfoName.text(), ID);
}

// The name prefix comes from the panel and must be read before the two lookups that use it, so the
// members' order of declaration matters.
PlayerConfirm::PlayerConfirm(Scene& scene, const char* panel_name)
    : Component(scene), panel_(find(panel_name)), name_prefix_(panel_.property("namePrefix").toString()),
      avatar_(picture_of(panel_.find(name_prefix_ + u"Avatar"_s))),
      name_(panel_.find<Widget>(name_prefix_ + u"Name"_s)) {}

void PlayerConfirm::show(int id, const QString& name, const QString& picture) {
    ID = id;
    name_.set_text(name);
    avatar_.show_picture(picture);
    panel_.show();
}

void PlayerConfirm::show(const PlayerClass& player) {
    // The first sprite only fills the picture argument until the player's own avatar is requested
    // below.
    show(player.user_id, player.display_name, avatar_sprites()[0]);
    avatar_.show_avatar(player.avatar_id);
}

// The ID is copied as it is, so a seat in the pop-up stays a seat here.
void PlayerConfirm::show(const PlayerInfo& info) {
    show(info.ID, info.PlayerInfoName.text(), info.PlayerInfoAvatar.source());
}

} // namespace meldhaven
