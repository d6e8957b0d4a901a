// The widget that shows one seat's meld while the melds are laid down.
#pragma once

#include "table/view/meld_detail.h"

namespace meldhaven {

class MeldPanel : public Component {
public:
    MeldPanel(Scene& scene, TableState& state, MeldDetail& detail);

    void size_widget();
    void show(LocalSeat seat, const QString& picture);
    void hide();
    bool shown() const { return MeldWidget.shown(); }

    /// The seat's meld cards for a CardSpread that is as wide as this widget's.
    QVariantList spread_of(LocalSeat seat) const;

private:
    TableState& state_;
    const Looks looks_{prefs()};
    SceneObject& MeldWidget = find("MeldWidget");
    SceneObject& MeldAvatar = find("MeldAvatar");
    Widget& MeldText = find<Widget>("MeldWidget/MeldText");
    SceneObject& MeldWidgetCards = find("MeldWidgetCards");
    SceneObject& MeldInfoButton = find("MeldInfoButton");
    CardListHolder shown_meld_;
};

} // namespace meldhaven
