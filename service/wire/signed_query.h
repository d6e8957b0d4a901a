// The receiving end of "?p=...&k=...".
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace meldhaven::service {

struct SignedQuery {
    QByteArray payload;
    QByteArray signature;
};

/// Takes both values as they stand: `p` is not percent-encoded, so its "+" is no blank.
SignedQuery split_query(const QByteArray& target);
bool has_valid_signature(const SignedQuery& query, const QString& salt);
/// Empty unless the payload is UTF-8 in base64, and of a size that the app could have sent.
std::optional<QString> decode_payload(const SignedQuery& query);

} // namespace meldhaven::service
