/*
 * Builds and lays out the grid of computer characters for the screens that choose them. The
 * constructor adds a tile for each character and keeps a pointer to it, in list order. `tile`
 * searches those pointers by name, and `size_objects` places the tiles that are shown, so a screen
 * has to hide a tile before sizing to close the gap.
 */
#include "offline/setup/character_choice.h"

#include "platform/scene/row_list.h"
#include "rules/characters.h"
#include "ui/bands.h"
#include "ui/holders.h"
#include "ui/panels/user_badge.h"
#include "ui/return_scene.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

struct Layout {
    double canvas_height;
    QPointF avatar_position;
    double avatar_scale;
    double header_font_size;
    int columns;
    // Columns step to the right from here: -295 with a step of 195 gives -295, -100, 95 and 290.
    double first_column_x;
    double step;
    double tile_size;
};

// The last band's canvas is taller, so that the enlarged badge stays clear of the panel.
constexpr std::array<Layout, 4> layouts{{
    {1080, {60, -55}, 0.8, 38, 3, -145, 145, 140},
    {1080, {60, -50}, 0.8, 38, 3, -155, 155, 150},
    {1080, {60, -50}, 0.75, 40, 3, -160, 160, 155},
    {1180, {80, -75}, 1.25, 42, 4, -295, 195, 185},
}};

constexpr double room_beside_panel = 11;

} // namespace

CharacterChoice::CharacterChoice(Scene& scene, QString scene_name, LocalSeat seat)
    : Component(scene), scene_name_(std::move(scene_name)) {
    bind("Click_Profile", [this] { Click_Profile(); });
    show_user(Avatar, prefs());

    auto& tiles = find<RowList>("Characters");
    for (const ComputerCharacter& character : computer_characters) {
        const QString name = character.name.toString();
        tiles.append({{u"name"_s, name},
                      {u"picture"_s, character_sprites()[character.picture]},
                      {u"skill"_s, character_traits(name, seat).skill}});
        // The tile is looked up by the name it was just given, so names must differ from each
        // other.
        Characters.push_back(&tiles.find(name));
    }
}

SceneObject* CharacterChoice::tile(const QString& name) const {
    const auto found = std::ranges::find(Characters, name, &SceneObject::name);
    return found == Characters.end() ? nullptr : *found;
}

void CharacterChoice::size_objects(SceneObject& panel, QSizeF panel_size, double first_row_y) {
    const Layout& layout = layouts[screen_band(aspect())];
    canvas().set_content_width(panel_size.width() + room_beside_panel);
    canvas().set_content_height(layout.canvas_height);
    panel.set_size(panel_size);
    Avatar.set_anchored_position(layout.avatar_position);
    Avatar.set_scale(layout.avatar_scale);
    HeaderText.set_font_size(layout.header_font_size);

    // Counts only the tiles that are shown. With three columns and a step of 145, the fifth of
    // them has four before it and lands in row 1, column 1, at x 0 and 145 below the first row.
    int placed = 0;
    for (SceneObject* character : Characters) {
        if (!character->shown()) {
            continue;
        }
        const auto [row, column] = std::div(placed++, layout.columns);
        character->set_size({layout.tile_size, layout.tile_size});
        character->set_local_position(
            {layout.first_column_x + layout.step * column, first_row_y - layout.step * row});
    }
}

void CharacterChoice::Click_Profile() {
    // The return scene is stored first, so that it is in place when the profile loads.
    store_return_scene(prefs(), scene_name_);
    load_scene(u"Profile"_s);
}

} // namespace meldhaven
