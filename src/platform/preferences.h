// The key-value store that holds the player's choices and carries state from one screen to the next.
#pragma once

#include <QVariantMap>

#include <functional>

namespace meldhaven {

/// Changes are visible at once and last from the next `save`. A value of another type than the one asked
/// for reads as missing.
class Preferences {
public:
    using Writer = std::function<void(const QVariantMap&)>;

    Preferences(QVariantMap stored, Writer writer) : values_(std::move(stored)), writer_(std::move(writer)) {}

    bool has(const char* key) const { return values_.contains(QString::fromUtf8(key)); }
    int get_int(const char* key, int missing = 0) const;
    double get_float(const char* key, double missing = 0) const;
    QString get_string(const char* key, const QString& missing = {}) const;
    /// Invalid when the key is missing.
    QVariant get(const char* key) const { return values_.value(QString::fromUtf8(key)); }

    void set_int(const char* key, int value) { set(key, value); }
    void set_float(const char* key, double value) { set(key, value); }
    void set_string(const char* key, const QString& value) { set(key, value); }
    void set(const char* key, const QVariant& value) { values_.insert(QString::fromUtf8(key), value); }
    void remove(const char* key) { values_.remove(QString::fromUtf8(key)); }

    void save() const { writer_(values_); }

private:
    QVariantMap values_;
    Writer writer_;
};

} // namespace meldhaven
