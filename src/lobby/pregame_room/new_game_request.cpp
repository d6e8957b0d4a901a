/*
 * Builds the payload from two reads of the stored rules, the first only to learn which deck's
 * usual values fill the gaps.
 */
#include "lobby/pregame_room/new_game_request.h"

#include "lobby/table_rules.h"
#include "ui/rule_settings.h"

namespace meldhaven {

Payload new_game_payload(const Preferences& prefs, int user_id) {
    const GameRules rules = stored_rules(prefs, usual_rules(stored_rules(prefs).double_deck));
    Payload payload;
    payload.add("version", Common::Get_Version()).add("user_id", user_id);
    return add_rules(payload, rules);
}

} // namespace meldhaven
