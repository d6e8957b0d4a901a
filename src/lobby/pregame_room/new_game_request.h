// The request that creates a private game under the stored rules.
#pragma once

#include "foundation/common.h"

namespace meldhaven {

class Preferences;

/// The payload of "new_game.php". A rule that is not stored takes the usual value for the deck.
Payload new_game_payload(const Preferences& prefs, int user_id);

} // namespace meldhaven
