// Where the main menu's parts lie in narrow, upright and wide windows.
#include "menus/menu/menu.h"
#include "ui/bands.h"

namespace meldhaven {
namespace {

/// In the units of the home canvas, which is 680 high.
struct HomeLayout {
    QPointF menu_button_at;
    double menu_button_size;
    QPointF avatar_at;
    double avatar_scale;
    double logo_size;
    double logo_y;
    /// The two play buttons, while there is a game to resume.
    QSizeF pair_size;
    QPointF newgame_at;
    QPointF resume_at;
    // Used when there is nothing to resume. In the two stacked layouts it is the middle of the
    // pair: -144 and -206 give -175, -124 and -186 give -155.
    double lone_newgame_y;
};

// The order follows the bands: narrow, upright, wide. The first two stack the buttons 62 apart,
// which leaves 2 between buttons 60 high. The wide one sets them side by side, 328 apart, which
// leaves 51 between buttons 277 wide.
constexpr std::array<HomeLayout, 3> home_layouts{{
    {{-25, -20}, 40, {27, -25}, 0.6, 130, 189, {230, 60}, {0, -144}, {0, -206}, -175},
    {{-25, -20}, 40, {27, -25}, 0.6, 130, 229, {230, 60}, {0, -124}, {0, -186}, -155},
    {{-30, -25}, 50, {32, -30}, 0.75, 200, 192, {277, 77}, {-164, -171}, {164, -171}, -171},
}};

constexpr QSizeF lone_newgame_size{277, 77};
// Multiplied by the aspect, so the band grows with the window. At an aspect of 0.5 the canvas is
// 340 wide and the band 812.5, so it reaches well past both sides.
constexpr double bottom_band_width_per_aspect = 1625;
constexpr double bottom_band_height = 100;

/// In the units of the page, which is 1080 high.
struct PlayModeLayout {
    QSizeF box_size;
    double font_size;
    double join_scale;
};

constexpr std::array<PlayModeLayout, 3> play_mode_layouts{{
    {{475, 625}, 36, 1},
    {{525, 625}, 42, 1.1},
    {{700, 700}, 42, 1.25},
}};

// Added once to the box's width, not once for each side.
constexpr double play_mode_margin = 11;

} // namespace

void Menu::size_objects() {
    // Two limits make three bands, matching the three rows of both tables: an aspect of 0.45 takes
    // the first, 0.75 the second and 1.6 the third.
    const std::size_t band = aspect_band(aspect(), {0.51, 1.0});
    const HomeLayout& layout = home_layouts[band];

    BottomMenuBG.set_size({aspect() * bottom_band_width_per_aspect, bottom_band_height});
    MenuButton.set_anchored_position(layout.menu_button_at);
    MenuButton.set_size({layout.menu_button_size, layout.menu_button_size});
    Avatar.set_anchored_position(layout.avatar_at);
    Avatar.set_scale(layout.avatar_scale);
    Logo.set_size({layout.logo_size, layout.logo_size});
    Logo.set_local_position({0, layout.logo_y});

    const bool resumable = resume_game();
    // The button is sized and placed even while hidden; only newgame changes its size and place
    // with the answer.
    resume.set_shown(resumable);
    resume.set_size(layout.pair_size);
    resume.set_local_position(layout.resume_at);
    newgame.set_size(resumable ? layout.pair_size : lone_newgame_size);
    newgame.set_local_position(resumable ? layout.newgame_at : QPointF(0, layout.lone_newgame_y));

    size_play_mode(band);
}

void Menu::size_play_mode(std::size_t band) {
    const PlayModeLayout& layout = play_mode_layouts[band];
    // The canvas is fitted to the box, so the width asked for is 486 in the narrow band and 711 in
    // the wide one.
    canvas().set_content_width(layout.box_size.width() + play_mode_margin);
    PlayModeBox.set_size(layout.box_size);
    PlayModeHeader.set_font_size(layout.font_size);
    PlayModeOrText.set_font_size(layout.font_size);
    JoinButton.set_scale(layout.join_scale);
}

} // namespace meldhaven
