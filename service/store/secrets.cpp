/*
 * Makes random secrets, hashes session keys and passwords with libsodium, and supplies random
 * generators. Constructing a Passwords starts libsodium, and State does that ahead of its outbox
 * and its Chance, which draw random bytes. Password hashing is slow on purpose and queues for a
 * turn, while session keys get a fast hash.
 */
#include "service/store/secrets.h"

#include <QSemaphore>
#include <sodium.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace meldhaven::service {
namespace {

/// Each hash takes 64 MB and a whole core, so a rush of log-ins has to queue.
class HashingTurn {
public:
    // Waits while two other hashes are running. The destructor gives the turn back even when
    // hashing throws.
    HashingTurn() { turns().acquire(); }
    ~HashingTurn() { turns().release(); }
    Q_DISABLE_COPY_MOVE(HashingTurn)

private:
    static QSemaphore& turns() {
        // Shared by all Passwords objects, so at most two hashes, or 128 MB at the full cost, run
        // at once.
        static QSemaphore semaphore(2);
        return semaphore;
    }
};

} // namespace

QString random_secret(int length) {
    // Leaves out i, l, o, 0 and 1, which are easily misread. The 31 characters give almost 5 bits
    // each, so a secret of 8 has about 39 bits.
    constexpr std::string_view letters = "abcdefghjkmnpqrstuvwxyz23456789";
    QString secret;
    while (secret.size() < length)
        secret += QLatin1Char(letters[randombytes_uniform(letters.size())]);
    return secret;
}

// Uses no salt, so the same key gives the same hash and a stored key_hash can be compared
// directly.
QByteArray hash_session_key(const QString& key) {
    const QByteArray bytes = key.toUtf8();
    QByteArray hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr, 0);
    return hash;
}

Passwords::Passwords(bool cheap) : cheap_(cheap) {
    // A repeated start returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("cannot start libsodium");
}

QString Passwords::hash(const QString& password) const {
    const HashingTurn turn;
    const QByteArray bytes = password.toUtf8();
    // The text holds the salt and the cost next to the hash, so it is all that matches() needs
    // later.
    std::array<char, crypto_pwhash_STRBYTES> text{};
    if (crypto_pwhash_str_alg(text.data(), bytes.data(), bytes.size(),
                              cheap_ ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              cheap_ ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("no memory to hash a password");
    return QString::fromLatin1(text.data());
}

bool Passwords::matches(const QString& password, const QString& stored_hash) const {
    const HashingTurn turn;
    const QByteArray bytes = password.toUtf8();
    // The cost comes from the stored text, not from cheap_, so hashes made at either cost can be
    // checked. A text that is no valid hash gives false.
    return crypto_pwhash_str_verify(stored_hash.toLatin1().constData(), bytes.data(), bytes.size()) == 0;
}

Chance::Chance(std::optional<std::uint64_t> seed) {
    if (seed)
        seeded_.emplace(*seed);
}

// With a seed, each call takes the next number from one sequence, so the same calls in the same
// order give the same generators. Without one, each generator starts from 64 fresh random bits.
Random Chance::fresh() {
    if (seeded_)
        return Random(seeded_->next());
    std::uint64_t seed = 0;
    randombytes_buf(&seed, sizeof seed);
    return Random(seed);
}

} // namespace meldhaven::service
