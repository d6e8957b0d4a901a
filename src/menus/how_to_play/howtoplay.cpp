/*
 * Shows the rules in a portrait or a landscape view, whichever fits the screen, and returns to the
 * menu on the back key.
 */
#include "menus/how_to_play/howtoplay.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

howtoplay::howtoplay(Scene& scene) : Controller(scene), top_menu_(scene) {
    find("RulesEntry").hide();
}

void howtoplay::size_objects() {
    // A square screen, with an aspect of exactly 1, gets the landscape view.
    const bool portrait = aspect() < 1;
    PortraitView.set_shown(portrait);
    LandscapeView.set_shown(!portrait);
}

void howtoplay::on_back_key() {
    // While the drop-down menu is open, the back key doesn't leave the screen.
    if (!top_menu_.shown()) {
        load_scene(u"Menu"_s);
    }
}

} // namespace meldhaven
