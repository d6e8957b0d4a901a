/*
 * Sets up one request under the service's lock and resolves the ids in its fields to people,
 * marking each as seen.
 */
#include "service/call.h"

#include "service/people/players.h"
#include "service/state.h"

namespace meldhaven::service {

// Members initialise in the order of their declaration, so the lock is taken last, after the
// fields are built.
Call::Call(State& shared, const Request& sent, const QString& payload, Time time)
    : state(shared), db(shared.db), request(sent), fields(payload), now(time), lock_(shared.mutex) {}

PlayerClass Call::user(const char* tag) {
    PlayerClass person = known_person(db, fields.id(tag));
    state.presence.saw(person.user_id, now);
    return person;
}

PlayerClass Call::logged_in_user(Code refusal) {
    require(db.exists("SELECT 1 FROM sessions WHERE user_id = ? AND key_hash = ?",
                      {fields.id("user_id"), hash_session_key(fields.text("sk"))}),
            refusal);
    // A refused session never gets here and so marks nobody as online.
    return user();
}

} // namespace meldhaven::service
