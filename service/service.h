// The game service without its socket and its clock: a request and the time go in, a reply comes out.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace meldhaven::service {

struct Options {
    QString salt;
    /// Empty keeps everything in memory.
    QString data_dir;
    /// Repeats the deals and game codes. Passwords and session keys never follow it.
    std::optional<std::uint64_t> seed;
    /// The lowest cost that Argon2id allows. For tests only.
    bool cheap_passwords = false;
    /// The web site's address, for links in messages.
    QString site = QStringLiteral("http://127.0.0.1");
};

struct Request {
    /// Path and query exactly as sent, such as "/apps/login.php?p=...&k=...".
    QByteArray target;
    /// The upload's text fields.
    std::map<QString, QString> form;
    /// The upload's picture.
    QByteArray file;
};

struct Reply {
    int status = 200;
    QByteArray content_type;
    QByteArray body;
};

struct Mail {
    QString to;
    /// Its last line is the temporary password.
    QString text;
};

inline constexpr int max_picture_bytes = 512 * 1024;

struct State;

class Service {
public:
    /// Throws std::runtime_error when the data folder cannot be used.
    explicit Service(const Options& options);
    ~Service();

    /// May be called from several threads at once.
    Reply handle(const Request& request, const QDateTime& now_utc);

    /// The mail of a service without a data folder, oldest first. With one, mail goes to its "outbox".
    std::vector<Mail> outbox() const;

private:
    std::unique_ptr<State> state_;
};

} // namespace meldhaven::service
