/*
 * Turns a reply of the account service into the refusal to show, or nothing when the request
 * succeeded. Each function looks at a failed transport first and at the error code only after
 * that. A code can have its own text for each request, and one without a case falls to the
 * default: log-in and sign-up then demand a session in the reply, while the others refuse a code
 * above 0.
 */
#include "menus/login/account_replies.h"

#include "platform/web_service.h"

namespace meldhaven {
namespace {

constexpr QStringView too_old_text = u"Please update this app and try again...";

constexpr Refusal no_connection{u"Network Error", no_connection_text};
constexpr Refusal update_needed{u"UPDATE NEEDED", too_old_text};
constexpr Refusal server_down{u"SERVER DOWN", u"Sorry we're working on updates, please try again later..."};
constexpr Refusal maintenance{u"MAINTENANCE", u"Server is down for maintenance, please try again later..."};
constexpr Refusal server_error{u"SERVER ERROR", u"Something went wrong, please try again later..."};

// Log-in and sign-up count as done only with both halves of a session. A user_id that is missing
// or not a number becomes 0 and fails the test, and so does a user_id of 17 with an empty sk.
Verdict unless_session_in(const Reply& reply) {
    const bool has_session =
        Common::parse_int(reply.data("user_id")).value_or(0) > 0 && !reply.data("sk").isEmpty();
    return has_session ? std::nullopt : Verdict(server_error);
}

/// A reply without a code is a success.
Verdict unless_accepted(const Reply& reply) {
    return reply.error() > 0 ? Verdict(server_error) : std::nullopt;
}

} // namespace

Verdict login_refusal(const Reply& reply) {
    if (reply.failed) {
        return no_connection;
    }
    switch (reply.error()) {
    case account_code::failed:
        return Refusal{u"LOGIN FAILED", u"Incorrect email address or password..."};
    case account_code::client_too_old:
        return update_needed;
    case account_code::maintenance:
        return server_down;
    case account_code::server_error:
        return server_error;
    default:
        return unless_session_in(reply);
    }
}

Verdict signup_refusal(const Reply& reply) {
    if (reply.failed) {
        return Refusal{u"NETWORK ERROR", no_connection_text};
    }
    // The code `failed` has a meaning for each request: here the address is taken, at log-in the
    // address or password is wrong, and at a reset no account was found. A shared text for it
    // would mislead.
    switch (reply.error()) {
    case account_code::failed:
        return Refusal{u"EMAIL EXISTS", u"An account with this email already exists..."};
    case account_code::invalid_email:
        return Refusal{u"INVALID EMAIL", u"Please be sure to enter a valid email address..."};
    case account_code::client_too_old:
        return Refusal{u"UPDATE REQUIRED", too_old_text};
    case account_code::maintenance:
        return maintenance;
    case account_code::server_error:
        return server_error;
    default:
        return unless_session_in(reply);
    }
}

Verdict update_refusal(const Reply& reply) {
    if (reply.failed) {
        return no_connection;
    }
    switch (reply.error()) {
    case account_code::client_too_old:
        return update_needed;
    case account_code::maintenance:
        return maintenance;
    // Codes without a case here, `failed` among them, share one general text, as this request has
    // no wording of its own for them.
    default:
        return unless_accepted(reply);
    }
}

Verdict delete_refusal(const Reply& reply) {
    // A deletion doesn't tell codes apart: one above 0 gives SERVER ERROR. The plain Refusal and
    // the Verdict can stand in one conditional because a Refusal converts to the optional.
    return reply.failed ? no_connection : unless_accepted(reply);
}

Verdict reset_refusal(const Reply& reply) {
    if (reply.failed) {
        return no_connection;
    }
    // The code is read inside the try, so a ParseError from it ends as a server error on the
    // screen and doesn't reach the caller.
    try {
        switch (reply.error()) {
        case account_code::failed:
            return Refusal{u"RESET FAILED", u"Unable to find an account for this email address..."};
        case account_code::client_too_old:
            return update_needed;
        case account_code::maintenance:
            return server_down;
        default:
            return unless_accepted(reply);
        }
    } catch (const ParseError&) {
        return server_error;
    }
}

} // namespace meldhaven
