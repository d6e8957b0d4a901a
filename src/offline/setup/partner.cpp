/*
 * Stores the chosen partner as the beginning of the saved game and then loads the Opponents scene,
 * with the panel sized from a table that has one layout for each screen band.
 */
#include "offline/setup/partner.h"

#include "foundation/saved_game_key.h"
#include "ui/bands.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

struct Layout {
    QSizeF panel_size;
    double first_row_y;
};

constexpr std::array<Layout, 4> layouts{{
    {{475, 725}, 175},
    {{550, 800}, 190},
    {{600, 825}, 200},
    {{900, 775}, 155},
}};

} // namespace

Partner::Partner(Scene& scene) : Controller(scene), choice_(scene, u"Partner"_s, LocalSeat::partner) {
    bind("OnButton", [this](const QString& partner) { OnButton(partner); });
}

void Partner::size_objects() {
    const Layout& layout = layouts[screen_band(aspect())];
    choice_.size_objects(PartnerPanel, layout.panel_size, layout.first_row_y);
}

void Partner::OnButton(const QString& partner) {
    click();
    // This replaces the text stored under the key, so a new game starts with the partner alone.
    prefs().set_string(saved_game_key, u"<partner>%1</partner>\n"_s.arg(partner));
    prefs().save();
    load_scene(u"Opponents"_s);
}

} // namespace meldhaven
