/*
 * Writes the stored player name and avatar into a badge, with a font size chosen for that name.
 * The badge object itself is the picture, while the name sits in a child.
 */
#include "ui/panels/user_badge.h"

#include "platform/preferences.h"
#include "platform/scene/widget.h"
#include "ui/account.h"
#include "ui/avatar_picture.h"
#include "ui/bands.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

void show_user(SceneObject& badge, const Preferences& prefs) {
    const QString name = stored_player_name(prefs);
    auto& PlayerName = badge.find<Widget>(u"PlayerName"_s);
    PlayerName.set_text(name);
    PlayerName.set_font_size(name_font_size(name, {24, 20, 16}));
    picture_of(badge).show_avatar(prefs.get_int("avatar_index"));
}

} // namespace meldhaven
