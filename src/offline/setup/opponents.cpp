/*
 * Lets the user pick two opponents and then starts the table. `selected_opponents` keeps the
 * chosen tiles in the order of the clicks, and that order decides who becomes opponent1 and
 * opponent2. Each click updates the list, shows the continue button only for a full pair, and lays
 * the screen out again. `Continue` adds both names to the saved text, which already supplies the
 * partner's name.
 */
#include "offline/setup/opponents.h"

#include "foundation/common.h"
#include "foundation/saved_game_key.h"
#include "ui/bands.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

struct Layout {
    QSizeF panel_size;
    double panel_y;
    double first_row_y;
    double buttons_y;
    /// Where the buttons stand while both are shown.
    double back_x;
    double continue_x;
};

constexpr std::array<Layout, 4> layouts{{
    {{475, 825}, -15, 230, -340, -115, 85},
    {{550, 875}, -35, 235, -365, -115, 85},
    {{600, 900}, -35, 245, -375, -115, 85},
    {{900, 900}, 0, 215, -350, -120, 105},
}};

} // namespace

Opponents::Opponents(Scene& scene) : Controller(scene), choice_(scene, u"Opponents"_s, LocalSeat::opponent1) {
    bind("OnButton", [this](const QString& name) { OnButton(OpponentButton(*choice_.tile(name))); });
    bind("Back", [this] { Back(); });
    bind("Continue", [this] { Continue(); });
    remove_partner();
}

void Opponents::size_objects() {
    const Layout& layout = layouts[screen_band(aspect())];
    choice_.size_objects(OpponentsPanel, layout.panel_size, layout.first_row_y);
    OpponentsPanel.set_local_position({0, layout.panel_y});
    // With fewer than two chosen, the back button stands alone in the middle.
    BackButton.set_local_position({both_chosen() ? layout.back_x : 0, layout.buttons_y});
    ContinueButton.set_local_position({both_chosen() ? layout.continue_x : 0, layout.buttons_y});
}

// The partner cannot also be an opponent, so that tile is hidden; when no tile has the saved name,
// nothing is hidden.
void Opponents::remove_partner() {
    if (SceneObject* tile =
            choice_.tile(Common::get_xml_data(prefs().get_string(saved_game_key), "partner"))) {
        tile->hide();
    }
}

void Opponents::OnButton(OpponentButton clickedCharacter) {
    if (clickedCharacter.selected()) {
        clickedCharacter.DeSelect();
        std::erase(selected_opponents, clickedCharacter);
    } else {
        // A third choice pushes out the oldest: with A and B chosen, a click on C leaves B as
        // opponent1 and C as opponent2.
        if (both_chosen()) {
            unSelectfirst(selected_opponents.front());
        }
        clickedCharacter.Select();
        selected_opponents.push_back(clickedCharacter);
    }
    ContinueButton.set_shown(both_chosen());
    size_objects();
    click();
}

// The button is taken by value because the caller passes the list's own front element, which the
// erase overwrites or removes.
void Opponents::unSelectfirst(OpponentButton unselectCharacter) {
    unselectCharacter.DeSelect();
    std::erase(selected_opponents, unselectCharacter);
}

void Opponents::Back() {
    click();
    load_scene(u"Partner"_s);
}

void Opponents::Continue() {
    // The flag keeps a second click from adding the two lines again while the table loads.
    if (button_clicked || !both_chosen()) {
        return;
    }
    button_clicked = true;
    click();
    const QString lines = u"<opponent1>%1</opponent1>\n<opponent2>%2</opponent2>\n"_s.arg(
        selected_opponents.front().opponent_name(), selected_opponents.back().opponent_name());
    prefs().set_string(saved_game_key, prefs().get_string(saved_game_key) + lines);
    prefs().save();
    load_scene(u"Table"_s);
}

} // namespace meldhaven
