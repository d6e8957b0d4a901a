// The two message lines between the trick and the user's hand.
#pragma once

#include "platform/scene/controller.h"
#include "table/table_state.h"

namespace meldhaven {

struct CardLayout;

class Directions : public Component {
public:
    Directions(Scene& scene, const TableState& state) : Component(scene), state_(state) {}

    /// Places the lines for a new layout: where it puts them, or still raised while a raise lasts.
    void size_lines(const CardLayout& layout);
    /// Raises the lines above cards that the user is shown over the hand. They stay raised, in the place that
    /// suits the window and the deck, until `move_directions_down`.
    void move_directions_up();
    /// Puts the lines back where the last layout put them.
    void move_directions_down();

    /// On the narrowest online table this also picks a font that suits the text's length.
    void set_user_directions(const QString& text);
    void clear();

    Widget& userDirections = find<Widget>("userDirections");
    Widget& SubDirections = find<Widget>("SubDirections");

private:
    bool fits_font_to_text() const;
    void place_raised();
    void place_usual();

    const TableState& state_;
    bool raised_ = false;
    double usual_y_ = 0;
    double usual_sub_y_ = 0;
};

} // namespace meldhaven
