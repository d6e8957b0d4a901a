/*
 * Splits a request target into payload and signature, checks the one against the other, and
 * decodes the payload. The signature covers the base64 text as received, so it can be checked
 * before decoding.
 */
#include "service/wire/signed_query.h"

#include "foundation/common.h"

#include <QList>
#include <sodium.h>

namespace meldhaven::service {
namespace {

constexpr int max_payload_bytes = 64 * 1024;

} // namespace

SignedQuery split_query(const QByteArray& target) {
    SignedQuery query;
    // Without a "?", `indexOf` gives -1 and the whole target is split. A repeated parameter keeps
    // its last value.
    for (const QByteArray& parameter : target.mid(target.indexOf('?') + 1).split('&')) {
        if (parameter.startsWith("p="))
            query.payload = parameter.mid(2);
        else if (parameter.startsWith("k="))
            query.signature = parameter.mid(2);
    }
    return query;
}

bool has_valid_signature(const SignedQuery& query, const QString& salt) {
    const QByteArray expected =
        Common::velks_encode(QString::fromUtf8(query.payload), Common::signature_length, salt).toLatin1();
    // Sizes are compared first because `sodium_memcmp` reads the same number of bytes from both
    // sides.
    return query.signature.size() == expected.size() &&
           sodium_memcmp(query.signature.data(), expected.data(), expected.size()) == 0;
}

std::optional<QString> decode_payload(const SignedQuery& query) {
    // The limit applies to the base64 text: 65,536 characters decode to at most 49,152 bytes.
    if (query.payload.size() > max_payload_bytes)
        return std::nullopt;
    const auto bytes = QByteArray::fromBase64Encoding(query.payload, QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes || !bytes.decoded.isValidUtf8())
        return std::nullopt;
    return QString::fromUtf8(bytes.decoded);
}

} // namespace meldhaven::service
