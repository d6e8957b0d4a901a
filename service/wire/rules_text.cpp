/*
 * Connects the shared rules code to the wire; reading goes through `Fields::number`, so a rule out
 * of range is refused.
 */
#include "service/wire/rules_text.h"

#include "rules/rules_wire.h"

namespace meldhaven::service {

GameRules read_rules(const Fields& fields) {
    return rules_from_fields([&](const char* tag, int min, int max) { return fields.number(tag, min, max); });
}

QString rules_text(const GameRules& rules) {
    Payload payload;
    return add_rules(payload, rules).text();
}

} // namespace meldhaven::service
