/*
 * Finds values in the payload by tag name and throws a Refusal when a check fails. The stricter
 * readers build on `number` and `text`, so those checks come first.
 */
#include "service/wire/fields.h"

namespace meldhaven::service {
namespace {

constexpr int oldest_version = 12;

} // namespace

bool Fields::has(const char* tag) const {
    const QLatin1StringView name(tag);
    const qsizetype opening = payload_.indexOf(QString(u'<') + name + u'>');
    return opening >= 0 && payload_.indexOf(QStringLiteral("</") + name + u'>') > opening;
}

int Fields::number(const char* tag, int min, int max) const {
    const auto value = Common::parse_int(Common::get_xml_data(payload_, tag));
    require(value && *value >= min && *value <= max);
    return *value;
}

QString Fields::text(const char* tag, int max_length) const {
    QString value = Common::get_xml_data(payload_, tag);
    // An empty value is allowed, so `has` must tell it from a missing tag.
    require(has(tag) && value.size() <= max_length && is_sendable(value) && !value.contains(QChar::Null));
    return value;
}

QString Fields::line(const char* tag, int max_length) const {
    QString value = text(tag, max_length);
    require(!value.isEmpty() && is_listable(value));
    return value;
}

void Fields::require_current_version(const char* tag) const {
    // Version 12 passes and 11 gets client_too_old, while a missing or unreadable version gets the
    // plain failed code.
    require(number(tag, 0) >= oldest_version, Code::client_too_old);
}

} // namespace meldhaven::service
