/*
 * Loads the stored settings into the controls at the start and writes each change back as it is
 * made. Undo, speed and sound go through store, rule changes through the callback given to rows_,
 * and looks_ saves its own choices.
 */
#include "menus/options/options.h"

#include "ui/panels/user_badge.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// The speed is stored as a whole number of hundredths, while the slider works with a fraction: a
// stored 75 fills it to 0.75.
constexpr double full_speed = 100;
/// Keeps a fraction such as 0.29, which a double holds as a little less, from being cut to 28.
constexpr double rounding_slack = 1e-6;

} // namespace

options::options(Scene& scene)
    : Controller(scene), top_menu_(scene),
      rows_(scene, [this](const GameRules& rules, Rule rule) { store_rule(prefs(), rules, rule); }),
      looks_(scene) {
    bind("SwitchUndo", [this](bool on) { SwitchUndo(on); });
    bind("SpeedChange", [this](double fraction) { SpeedChange(fraction); });
    bind("SwitchSound", [this] { SwitchSound(); });
    find("OptionsEntry").hide();
}

void options::on_start() {
    load_settings();
    show_user(Avatar, prefs());
}

void options::load_settings() {
    rows_.set_rules(stored_rules(prefs()));
    UndoSwitch.fill(prefs().get_int("undoOn") != 0);
    // A missing speed is stored before it is read below, so the slider starts at the default.
    if (!prefs().has("card_speed")) {
        store("card_speed", default_card_speed);
    }
    SpeedSlider.fill(prefs().get_int("card_speed") / full_speed);
    looks_.show_looks();
    sound_on = prefs().get_int("soundOn") == 1;
    show_sound();
}

void options::show_sound() {
    sound_image_.set_source(sound_on ? u"icon/sound-on"_s : u"icon/sound-off"_s);
}

void options::store(const char* key, int value) {
    prefs().set_int(key, value);
    prefs().save();
}

void options::SwitchUndo(bool on) {
    click();
    store("undoOn", on);
}

void options::SpeedChange(double fraction) {
    store("card_speed", static_cast<int>(fraction * full_speed + rounding_slack));
}

void options::SwitchSound() {
    sound_on = !sound_on;
    // Has to come before the play call, so that the click sound follows the new setting.
    set_sound_on(sound_on);
    show_sound();
    play(Sound::ClickSound);
    store("soundOn", sound_on);
}

} // namespace meldhaven
