/*
 * Chooses the text for a failed request: the transport text when no reply came, otherwise one that
 * depends on the error code.
 */
#include "lobby/waiting/failure_texts.h"

#include <algorithm>

namespace meldhaven {

std::optional<QString> FailureTexts::of(const Reply& reply) const {
    if (reply.failed) {
        return transport.toString();
    }
    const int code = reply.error();
    // Leaving here for 0 also matters to the search below: unfilled entries of particular have
    // code 0 and would otherwise match with an empty text.
    if (code <= 0) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(particular, code, &ForCode::code);
    return (found != particular.end() ? found->text : refused).toString();
}

} // namespace meldhaven
