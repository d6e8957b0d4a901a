// What must not be guessed: passwords, session keys and the order of a deck.
#pragma once

#include "foundation/random.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace meldhaven::service {

/// Letters and digits that are hard to misread, from the system's random source.
QString random_secret(int length);
/// A key is long and random, so a quick hash protects it as well as a slow one would.
QByteArray hash_session_key(const QString& key);

/// Argon2id. Both operations are slow on purpose, and safe to run on several threads.
class Passwords {
public:
    explicit Passwords(bool cheap);

    QString hash(const QString& password) const;
    bool matches(const QString& password, const QString& stored_hash) const;

private:
    bool cheap_;
};

/// Hands out a generator for each deal or code, so that knowing one tells nothing of the next.
class Chance {
public:
    explicit Chance(std::optional<std::uint64_t> seed);

    Random fresh();

private:
    std::optional<Random> seeded_;
};

} // namespace meldhaven::service
