// The two message lines between the trick and the user's hand.
#pragma once

#include "platform/scene/controller.h"
#include "table/table_state.h"

namespace meldhaven {

struct CardLayout;

class Directions : public Component {
public:
    Directions(Scene& scene, const TableState& state) : Component(scene), state_(state) {}

    void size_lines(const CardLayout& layout);
    void move_directions_up();

    /// On the narrowest online table this also picks a font that suits the text's length.
    void set_user_directions(const QString& text);
    void clear();

    Widget& userDirections = find<Widget>("userDirections");
    Widget& SubDirections = find<Widget>("SubDirections");

private:
    bool fits_font_to_text() const;

    const TableState& state_;
};

} // namespace meldhaven
