// Sign-up, log-in, password reset and the profile.
#include "service/call.h"
#include "service/lobby/schedule.h"
#include "service/people/inbox.h"
#include "service/people/pictures.h"
#include "service/people/players.h"
#include "service/state.h"

#include <algorithm>

namespace meldhaven::service {
namespace {

/// The profile stops at 12, but sign-up has no limit and no message for one.
constexpr int max_name_length = 64;
constexpr int max_email_length = 254;
constexpr int min_password_length = 6;
constexpr int session_key_length = 32;
constexpr int temporary_password_length = 12;
// Login accepts the temporary password strictly before the end: one requested at 14:00 no longer
// works at 15:00.
constexpr auto temporary_password_life = 1h;
// These two are the range that get_user_info accepts for the asker; the second also gets the
// e-mail address.
constexpr int asked_by_menu = 1;
constexpr int asked_by_profile = 2;

/// Phone keyboards like to add a blank after a word.
QString read_email(const Fields& fields) {
    return fields.text("email").trimmed();
}

bool is_valid_email(const QString& email) {
    const qsizetype at = email.indexOf(u'@');
    return at > 0 && email.count(u'@') == 1 && email.contains(u'.') && email.size() > 5 &&
           email.size() <= max_email_length &&
           std::ranges::none_of(email, [](QChar c) { return c.isSpace(); });
}

// The lock is open while the hash is computed, so that other calls can go on. Whatever a caller
// read before may be outdated afterwards and has to be checked again.
QString hash_password(Call& call, const QString& password) {
    require(password.size() >= min_password_length);
    return call.unlocked([&] { return call.state.passwords.hash(password); });
}

// The table gets a hash of the key, so the reply is the one place where the key itself appears.
// Login and sign-up both end here, and the person counts as seen from this moment.
QString open_session(Call& call, int user_id) {
    const QString key = random_secret(session_key_length);
    call.db.run("INSERT INTO sessions VALUES (?, ?)", {user_id, hash_session_key(key)});
    call.state.presence.saw(user_id, call.now);
    return Payload().add("user_id", user_id).add("sk", key).text();
}

QString new_user(Call& call) {
    call.fields.require_current_version();
    const QString name = call.fields.line("display_name", max_name_length);
    const QString email = read_email(call.fields);
    const int avatar_id = call.fields.number("avatar_id", 0);
    require(is_valid_email(email), Code::invalid_email);
    // Hashing comes before the look-up of the address. The other way round, a second sign-up could
    // take the address while the lock is open.
    const QString hash = hash_password(call, call.fields.text("password"));
    require(!call.db.exists("SELECT 1 FROM users WHERE email = ?", {email}));

    QString reply;
    // Account, welcome message and first session are created together, so a failure in one does
    // not leave an account without the others.
    call.db.transaction([&] {
        // The device may remember a picture that is gone, which is no reason to turn its owner away.
        const int user_id = call.db.number(
            "INSERT INTO users (name, folded_name, avatar_id, email, password_hash) "
            "VALUES (?, ?, ?, ?, ?) RETURNING id",
            {name, name.toCaseFolded(), is_avatar(call.db, avatar_id) ? avatar_id : 0, email, hash});
        send_welcome(call.db, user_id, call.now);
        reply = open_session(call, user_id);
    });
    return reply;
}

QString login(Call& call) {
    call.fields.require_current_version();
    const QString email = read_email(call.fields);
    const QString password = call.fields.text("password");
    const auto account = call.db.row(
        "SELECT id, password_hash, temporary_hash, temporary_until FROM users WHERE email = ?", {email});
    require(account.has_value());
    // Matching passwords also runs with the lock open. The temporary hash is tried when the
    // regular one does not match and its time has not run out.
    require(call.unlocked([&] {
        const Passwords& passwords = call.state.passwords;
        return passwords.matches(password, account->text(1)) ||
               (call.now < account->time(3) && passwords.matches(password, account->text(2)));
    }));

    // Read after the lock is taken again, so that the reply has the current name and picture.
    const PlayerClass person = known_person(call.db, account->number(0));
    return open_session(call, person.user_id) +
           Payload().add("display_name", person.display_name).add("avatar_id", person.avatar_id).text();
}

/// The old password stays valid, or anybody could lock an account's owner out.
QString password_reset(Call& call) {
    call.fields.require_current_version();
    const auto account =
        call.db.row("SELECT id, email FROM users WHERE email = ?", {read_email(call.fields)});
    require(account.has_value());
    const QString password = random_secret(temporary_password_length);
    // The generated password has twelve characters and so passes the minimum length that
    // hash_password demands.
    const QString hash = hash_password(call, password);

    call.db.transaction([&] {
        // The account may have been deleted while the lock was open; then no row matches, and the
        // throw comes before any mail is posted. A further request overwrites the earlier
        // temporary password.
        require(call.db.run("UPDATE users SET temporary_hash = ?, temporary_until = ? WHERE id = ?",
                            {hash, call.now + temporary_password_life, account->number(0)}) == 1);
        const QString text =
            u"Log in to Meldhaven within an hour and choose a new password in your profile.\n"
            "Your temporary password is:\n"_s;
        call.state.outbox.post({account->text(1), text + password}, call.now);
    });
    return {};
}

// Answers the menu and the profile with the same record. The fields for the next game are left out
// when there is none.
QString get_user_info(Call& call) {
    call.fields.require_current_version("v");
    const int asker = call.fields.number("s", asked_by_menu, asked_by_profile);
    const PlayerClass user = call.user("u");

    Payload reply;
    reply.add("display_name", user.display_name).add("avatar_id", user.avatar_id);
    reply.add("nm", unread_count(call.db, user.user_id));
    if (asker == asked_by_profile)
        reply.add("email", call.db.row("SELECT email FROM users WHERE id = ?", {user.user_id})->text(0));
    if (const auto game = next_scheduled_game(call.db, user.user_id, call.now))
        reply.add("sg_code", game->code).add("ngdt", date_text(game->next_start));
    return reply.text();
}

/// A new password ends the temporary one and the sessions of other devices.
QString update_user(Call& call) {
    call.fields.require_current_version();
    // The result is dropped on purpose: this call turns away somebody without a session before the
    // work of hashing begins.
    call.logged_in_user();
    const QString name = call.fields.line("display_name", max_name_length);
    const QString hash = hash_password(call, call.fields.text("password"));
    // Once more, since the session may have ended while the lock was open.
    const int user_id = call.logged_in_user().user_id;

    call.db.transaction([&] {
        // The folded name has to change along with the name, since the player search and the
        // friend lists sort and match by it.
        call.db.run("UPDATE users SET name = ?, folded_name = ?, password_hash = ?, temporary_hash = NULL, "
                    "temporary_until = NULL WHERE id = ?",
                    {name, name.toCaseFolded(), hash, user_id});
        // The session that made this call is recognised by the hash of its key and stays.
        call.db.run("DELETE FROM sessions WHERE user_id = ? AND key_hash != ?",
                    {user_id, hash_session_key(call.fields.text("sk"))});
    });
    return {};
}

QString update_avatar(Call& call) {
    call.fields.require_current_version();
    const int user_id = call.logged_in_user().user_id;
    const int avatar_id = call.fields.number("avatar_id", 0);
    // An unknown picture is refused here, whereas sign-up replaces it with 0.
    require(is_avatar(call.db, avatar_id));
    call.db.run("UPDATE users SET avatar_id = ? WHERE id = ?", {avatar_id, user_id});
    return {};
}

// The id comes from the session and not from a field of its own, so a call deletes the account it
// is logged in to.
QString delete_user(Call& call) {
    call.db.run("DELETE FROM users WHERE id = ?", {call.logged_in_user().user_id});
    return {};
}

// Maps the name in a request to the function that answers it.
constexpr Endpoint endpoints[] = {
    {"new_user.php", new_user},
    {"login.php", login},
    {"password_reset.php", password_reset},
    {"get_user_info.php", get_user_info},
    {"update_user.php", update_user},
    {"update_avatar.php", update_avatar},
    {"delete_user.php", delete_user},
};

} // namespace

Endpoints account_endpoints() {
    return endpoints;
}

} // namespace meldhaven::service
