// Damages what the app takes in from outside: the service's replies and the stored preferences. The damage
// starts from the real thing, so that it gets past the first check and deep into the code.
#pragma once

#include "foundation/random.h"
#include "platform/http.h"

#include <QStringList>

namespace meldhaven {

class Preferences;

HttpReply mangled(const HttpReply& reply, Random& random);

/// Damages a few of the keys that the app reads, and tells what each holds now.
QStringList mangle_preferences(Preferences& prefs, Random& random);

} // namespace meldhaven
