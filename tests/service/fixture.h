// A service in memory and in virtual time, and the requests that many tests start with.
#pragma once

#include "foundation/common.h"
#include "foundation/player_list.h"
#include "service/service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace meldhaven::service {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

inline const QString test_salt = u"0123456789"_s;
inline const QString test_password = u"secret-one"_s;

/// One tag of a payload. Nothing is checked, so that tests can send what the app never would.
struct Tag {
    Tag(const char* tag, qint64 number) : name(tag), value(QString::number(number)) {}
    Tag(const char* tag, QAnyStringView text) : name(tag), value(text.toString()) {}

    const char* name;
    QString value;
};
using Tags = std::vector<Tag>;

Tags operator+(Tags first, const Tags& second);
QString payload_text(const Tags& tags);

struct Answer {
    QString body;

    /// From `<error>` or `<e>`; -1 without either.
    int code() const { return std::max(number("error"), number("e")); }
    int number(QAnyStringView tag) const { return Common::get_xml_int(body, tag); }
    QString text(QAnyStringView tag) const { return Common::get_xml_data(body, tag); }
    Answer section(QAnyStringView tag) const { return {text(tag)}; }
    /// The records of a list, without the head of the reply.
    std::vector<Answer> records() const;
    std::vector<int> user_ids() const { return read_player_ids(body); }
};

struct Account {
    int id = 0;
    QString key;

    Tags session() const { return {{"user_id", id}, {"sk", key}}; }
};

Tags rule_tags(bool double_deck = false, int points_to_win = 150);
/// The smallest file with a JPEG's structure.
QByteArray tiny_jpeg();

class Harness {
public:
    explicit Harness(std::uint64_t seed = 1) { restart({}, seed); }

    void restart(const QString& data_dir, std::uint64_t seed = 1);
    void wait(std::chrono::milliseconds time) { now = now.addMSecs(time.count()); }

    Reply get(const QString& target) { return service->handle({target.toUtf8()}, now); }
    /// A signed request to `endpoint`.php, which `before_request` and `copies` apply to.
    Answer ask(const char* endpoint, const Tags& tags);
    /// The same request, on its own.
    Answer ask_once(const char* endpoint, const Tags& tags);
    int code(const char* endpoint, const Tags& tags) { return ask(endpoint, tags).code(); }

    /// The address is the name in lower case, at example.org.
    Account sign_up(const QString& name);
    std::vector<Account> sign_up_several(int count);
    Answer log_in(const QString& email, const QString& password);
    Answer stats(int user_id) { return ask("get_user_stats", {{"u", user_id}}); }
    Answer check_in(int game_id, int user_id) {
        return ask("pregame_check_in", {{"g", game_id}, {"u", user_id}});
    }
    /// The reply holds `game_id` and `game_code`.
    Answer new_game(int host_id, const Tags& rules = rule_tags());
    Answer join(const QString& game_code, int user_id);
    /// Returns the result code.
    int schedule(int host_id, const QDateTime& start, std::array<int, 3> friends, int repeat = 0,
                 const Tags& rules = rule_tags());
    std::vector<Answer> scheduled_games(int user_id);

    std::unique_ptr<Service> service;
    QDateTime now{QDate(2027, 1, 29), QTime(12, 0), Qt::UTC};
    std::function<void(const char*, const Tags&)> before_request;
    /// How often each request is sent. The copies must all be answered alike.
    int copies = 1;
};

class ServiceTest : public testing::Test, public Harness {};

} // namespace meldhaven::service

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
