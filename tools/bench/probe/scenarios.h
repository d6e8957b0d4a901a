// What the probe can play. Each gives its figures by name, and throws when the game does not go as planned.
#pragma once

#include "support/driver.h"

#include <QJsonObject>

namespace meldhaven {

class Preferences;

// On the desktop platform, in real time.

/// The main thread's work for each frame of a double-deck deal. Leaves the table waiting for the user's bid.
QJsonObject deal(Driver& app);
/// Resuming and undoing a double-deck game with a long log, and opening that log.
QJsonObject long_game(Driver& app);

// On the tests' platform, logged in at the service's core, which every scene can be opened on.

/// The way from the menu to a scene, the first time and later.
QJsonObject visit(const QString& scene);
/// What a hundred scene changes add to the memory in use.
QJsonObject tour();

/// Stores a double-deck game that is yet to be dealt.
void store_new_game(Preferences& prefs);

} // namespace meldhaven
