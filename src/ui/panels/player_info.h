// The pop-up with a player's record, and the confirmations for adding that player as a friend or blocking
// them. Each screen binds the buttons itself, because what follows a tap differs from screen to screen.
#pragma once

#include "foundation/records.h"
#include "platform/scene/controller.h"
#include "ui/avatar_picture.h"
#include "ui/holders.h"

namespace meldhaven {

/// PlayerInfoPanel.qml. `ID` is whatever the screen knows the player by: a user id or a seat.
class PlayerInfo : public Component, public IDHolder {
public:
    using Component::Component;

    /// Shows the player's record, with the picture of the player's avatar id.
    void show(const PlayerClass& player, int id);
    void hide();
    bool shown() const { return PlayerInfoPanel.shown(); }
    /// Shows the panel again as it was.
    void reopen() { PlayerInfoPanel.show(); }
    /// Hides the panel five seconds from now, unless it is closed or opened anew before.
    void Wait_Close_Player_Info();
    /// Opens the shown player's page on the web site; `ID` must be the user id.
    void open_profile_page() const;

    SceneObject& PlayerInfoPanel = find("PlayerInfoPanel");
    AvatarPicture& PlayerInfoAvatar = picture_of(find("PlayerInfoAvatar"));
    Widget& PlayerInfoName = find<Widget>("PlayerInfoName");
    Widget& PlayerInfoRating = find<Widget>("PlayerInfoRating");
    Widget& PlayerInfoTrend = find<Widget>("PlayerInfoTrend");
    Widget& PlayerInfoWins = find<Widget>("PlayerInfoWins");
    Widget& PlayerInfoLosses = find<Widget>("PlayerInfoLosses");
    Widget& PlayerInfoPenalty = find<Widget>("PlayerInfoPenalty");

private:
    Routine close_later();

    RoutineHandle closing_;
};

/// PlayerConfirm.qml, whose buttons call Confirm_Friend and Cancel_Friend, or Confirm_Block and Cancel_Block.
class PlayerConfirm : public Component, public IDHolder {
public:
    PlayerConfirm(Scene& scene, const char* panel_name);

    void show(int id, const QString& name, const QString& picture);
    void show(const PlayerClass& player);
    /// Asks about the player whom the pop-up shows.
    void show(const PlayerInfo& info);
    void hide() { panel_.hide(); }
    bool shown() const { return panel_.shown(); }

private:
    SceneObject& panel_;
    const QString name_prefix_;
    AvatarPicture& avatar_;
    Widget& name_;
};

} // namespace meldhaven
