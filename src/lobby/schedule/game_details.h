// The pop-up that shows one scheduled game: its host, its start, its invitees and what the user can do about
// it (GameDetails.qml).
#pragma once

#include "lobby/schedule/scheduled_game.h"
#include "platform/scene/controller.h"
#include "ui/avatar_picture.h"
#include "ui/holders.h"

namespace meldhaven {

/// `ID` is the shown game's id.
class GameDetails : public Component, public IDHolder {
public:
    using Component::Component;

    void show(const ScheduledGameClass& game, bool iamhost);
    void hide() { GameDetailsPanel.hide(); }
    /// Slots count from 1.
    void show_invitee(int slot, const InviteClass& invitee);

private:
    Widget& part_of_slot(int slot, const char* part) const;

    SceneObject& GameDetailsPanel = find("GameDetailsPanel");
    AvatarPicture& HostAvatar = picture_of(find("HostAvatar"));
    Widget& GameName = find<Widget>("GameName");
    Widget& GameDate = find<Widget>("GameDate");
    SceneObject& JoinButton = find("JoinButton");
    SceneObject& CancelButton = find("CancelButton");
    SceneObject& DeclineButton = find("DeclineButton");
};

} // namespace meldhaven
