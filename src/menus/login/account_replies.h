// What the service's answers to the account requests mean to the player.
#pragma once

#include "menus/login/account_checks.h"

namespace meldhaven {

struct Reply;

namespace account_code {

/// Wrong e-mail or password, an e-mail that is taken, or one without an account.
inline constexpr int failed = 1;
inline constexpr int invalid_email = 2;
inline constexpr int client_too_old = 3;
inline constexpr int maintenance = 4;
inline constexpr int server_error = 9;

} // namespace account_code

inline constexpr QStringView no_connection_text = u"Please check your connection or try again later...";

// Each gives nothing when the request succeeded, and throws ParseError when the code is no number.
Verdict login_refusal(const Reply& reply);
Verdict signup_refusal(const Reply& reply);
/// For the change of name and password, and of the picture.
Verdict update_refusal(const Reply& reply);
Verdict delete_refusal(const Reply& reply);

/// An unreadable code counts as a server error here, because no panel is open while a reset is under way.
Verdict reset_refusal(const Reply& reply);

} // namespace meldhaven
