// Opens pages of the game's web site in the browser. A build that has no site opens nothing.
#pragma once

#include <QString>

namespace meldhaven {

struct Platform;

/// An empty `page` is the home page.
void open_web_page(const Platform& platform, const QString& page);
void open_player_page(const Platform& platform, QString display_name, int user_id);

} // namespace meldhaven
