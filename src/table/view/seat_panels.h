// The four seats' pictures and name plates, with the marks of the auction and the bidding team's progress.
#pragma once

#include "platform/scene/controller.h"
#include "table/table_state.h"
#include "ui/avatar_picture.h"

namespace meldhaven {

/// The parts of one SeatPanel.qml.
struct SeatPanel {
    SceneObject& panel;
    Picture& Bar = panel.find<Picture>(QStringLiteral("Bar"));
    SceneObject& SubBar = Bar.find(QStringLiteral("SubBar"));
    SceneObject& MadeBid = Bar.find(QStringLiteral("MadeBid"));
    SceneObject& Avatar = panel.find(QStringLiteral("Avatar"));
    AvatarPicture& picture = picture_of(Avatar);
    Picture& Dial = Avatar.find<Picture>(QStringLiteral("Dial"));
    SceneObject& NameDisplay = panel.find(QStringLiteral("NameDisplay"));
    Widget& PlayerName = NameDisplay.find<Widget>(QStringLiteral("PlayerName"));
    Picture& TrumpIcon = NameDisplay.find<Picture>(QStringLiteral("Trump"));
    Widget& ChatText = panel.find<Widget>(QStringLiteral("ChatText"));
};

class SeatPanels : public Component {
public:
    SeatPanels(Scene& scene, const TableState& state);

    const SeatPanel& operator[](LocalSeat seat) const { return panels_[seat]; }
    /// The name of the picture that the seat shows now.
    QString picture(LocalSeat seat) const { return panels_[seat].picture.source(); }

    void size_panels();
    void handle_opponent2_trump_icon();

    /// The plain name, without a bid or pass mark.
    void show_name(LocalSeat seat);
    /// All four plain names, and no trump icon.
    void clear_marks();
    /// Writes the mark, such as "(25)", after the seat's name.
    void mark(LocalSeat seat, const QString& mark);
    void set_trump_icon();
    /// Lights the seat on turn.
    void light_turn();
    void update_bar();

    /// The user's speech bubble above the hand.
    Widget& ChatBubble = find<Widget>("PlayerPanel/ChatBubble");

private:
    const TableState& state_;
    const PerSeat<SeatPanel> panels_{{{{find("PlayerPanel")},
                                       {find("Opponent1Panel")},
                                       {find("PartnerPanel")},
                                       {find("Opponent2Panel")}}}};
};

QString get_trump_sprite(Trump trump);

} // namespace meldhaven
