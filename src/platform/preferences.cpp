/*
 * Reads typed values out of the untyped store. get_int goes through get_float, so both accept the
 * same number types, and text is not parsed into a number.
 */
#include "platform/preferences.h"

#include <cmath>
#include <limits>

namespace meldhaven {
namespace {

bool is_number(const QVariant& value) {
    const int type = value.typeId();
    return (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double) &&
           std::isfinite(value.toDouble());
}

} // namespace

int Preferences::get_int(const char* key, int missing) const {
    const double number = get_float(key, missing);
    // The range is tested before the cast, which is undefined for a double that no int can hold. A
    // stored 3.0 reads as 3, while 3.5 gives `missing`.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits && number == std::trunc(number) ? static_cast<int>(number) : missing;
}

double Preferences::get_float(const char* key, double missing) const {
    const QVariant value = get(key);
    return is_number(value) ? value.toDouble() : missing;
}

QString Preferences::get_string(const char* key, const QString& missing) const {
    const QVariant value = get(key);
    return value.typeId() == QMetaType::QString ? value.toString() : missing;
}

} // namespace meldhaven
