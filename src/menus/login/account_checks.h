// What the account forms accept, checked on the device before anything is stored or sent.
#pragma once

#include <QString>

#include <optional>

namespace meldhaven {

/// Why a form was not accepted. Only the log-in screen shows the header.
struct Refusal {
    QStringView header;
    QStringView message;
};

/// The first check that fails; nothing when the form is fine.
using Verdict = std::optional<Refusal>;

Verdict validate_login(const QString& email, const QString& password);
Verdict validate_signup(const QString& name, const QString& email, const QString& password,
                        const QString& confirm_password);
Verdict validate_reset(const QString& email);
Verdict validate_update(const QString& name, const QString& password, const QString& confirm_password);

Verdict validate_name_length(const QString& name);
/// A name travels in lists of players, so it may hold none of their marks.
Verdict validate_name_characters(const QString& name);

} // namespace meldhaven
