// What the player is told when a request on the way to a table fails.
#pragma once

#include "platform/web_service.h"

#include <array>

namespace meldhaven {

namespace failure {

inline constexpr QStringView no_connection =
    u"Could not connect to server. \nPlease check your connection or try again later...";
inline constexpr QStringView went_wrong = u"Something went wrong, please try again later...";
inline constexpr QStringView server_error = u"Server error occurred. Please try again later...";
inline constexpr QStringView please_update = u"Please update this app and try again...";
inline constexpr QStringView try_again = u"Error occurred, please try again...";

} // namespace failure

/// The texts of one request.
struct FailureTexts {
    struct ForCode {
        int code = 0;
        QStringView text;
    };

    QStringView transport;
    /// For every code above 0 that has no text of its own.
    QStringView refused;
    std::array<ForCode, 2> particular{};

    /// Nothing when the request succeeded, which a reply without a code did.
    std::optional<QString> of(const Reply& reply) const;
};

} // namespace meldhaven
