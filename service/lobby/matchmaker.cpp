/*
 * Keeps the waiters of all tables in one list in order of arrival. Each check-in goes through the
 * people waiting at that table, gathers compatible company behind each, and forms a game when four
 * are found or the first has waited long enough. Forming a game writes a placement into each
 * waiter, which check_in then hands out until arrived removes the entry. Nothing runs by itself:
 * games form only while somebody checks in.
 */
#include "service/lobby/matchmaker.h"

#include "service/people/players.h"
#include "service/wire/refusal.h"

#include <algorithm>

namespace meldhaven::service {
namespace {

constexpr auto wait_before_robots = 20s;
/// Three missed check-ins. Any longer, and games would form with people who have left.
constexpr auto silence_before_unlisting = 8s;
/// By then the other players of a formed game have given up.
constexpr auto silence_before_unseating = 30s;
constexpr auto silence_before_forgetting = 30min;

} // namespace

bool Matchmaker::Waiter::waits_at(const PublicTable& table, Time now) const {
    return table_id == table.id && !placement && now - last_seen < silence_before_unlisting;
}

// An entry that survives the clean-up keeps its place and its `since`. Somebody last seen 7
// seconds ago stays in the queue, but after 8 seconds the old entry goes and a new one joins at
// the back. With a placement the limit is 30 seconds, so a slow client can still learn of its
// game. Entering at another table drops the old entry at once.
void Matchmaker::enter(const PublicTable& table, const PlayerClass& person, Time now) {
    std::erase_if(waiters_, [&](const Waiter& waiter) {
        const auto silence = now - waiter.last_seen;
        if (waiter.person.user_id != person.user_id)
            return silence > silence_before_forgetting;
        return waiter.table_id != table.id ||
               silence >= (waiter.placement ? silence_before_unseating : silence_before_unlisting);
    });
    if (!find(table, person.user_id))
        waiters_.push_back({person, table.id, now, now});
}

std::optional<Placement> Matchmaker::check_in(const PublicTable& table, int user_id, Time now) {
    // The person is copied because enter may erase the very waiter that the reference would point
    // into.
    require(find(table, user_id));
    // After a long silence this sends the person to the back of the queue.
    enter(table, PlayerClass(find(table, user_id)->person), now);
    Waiter& asker = *find(table, user_id);
    asker.last_seen = now;

    for (Waiter& first : waiters_) {
        if (!first.waits_at(table, now))
            continue;
        const std::vector<Waiter*> company = company_for(first, table, now);
        // With three people at the table nothing happens while the first has waited 19 seconds; at
        // 20 the game forms with one robot. Those placed here fail waits_at for the rest of the
        // loop, so nobody gets two games.
        if (company.size() == seat_count || now - first.since >= wait_before_robots)
            form_game(table, company, now);
    }
    return asker.placement;
}

void Matchmaker::arrived(int user_id, int game_id) {
    // The game id must match too, so that arriving in an older game does not discard a newer
    // placement.
    std::erase_if(waiters_, [&](const Waiter& waiter) {
        return waiter.person.user_id == user_id && waiter.placement && waiter.placement->game_id == game_id;
    });
}

std::vector<PlayerClass> Matchmaker::waiting(const PublicTable& table, Time now) const {
    std::vector<PlayerClass> people;
    for (const Waiter& waiter : waiters_)
        if (waiter.waits_at(table, now))
            people.push_back(waiter.person);
    return people;
}

Matchmaker::Waiter* Matchmaker::find(const PublicTable& table, int user_id) {
    const auto found = std::ranges::find_if(waiters_, [&](const Waiter& waiter) {
        return waiter.person.user_id == user_id && waiter.table_id == table.id;
    });
    return found == waiters_.end() ? nullptr : &*found;
}

std::vector<Matchmaker::Waiter*> Matchmaker::company_for(Waiter& first, const PublicTable& table, Time now) {
    std::vector<Waiter*> company{&first};
    for (Waiter& next : waiters_) {
        // A candidate has to get on with everybody chosen so far, not just with `first`. Whoever
        // is passed over keeps waiting and may lead a company later in the same check-in.
        const auto objects = [&](const Waiter* member) {
            return member == &next || are_at_odds(db_, member->person.user_id, next.person.user_id);
        };
        if (company.size() < seat_count && next.waits_at(table, now) &&
            std::ranges::none_of(company, objects))
            company.push_back(&next);
    }
    return company;
}

void Matchmaker::form_game(const PublicTable& table, const std::vector<Waiter*>& company, Time now) {
    Game& game = games_.open(GameKind::matched, table.rules, {}, 0, now);
    auto next = company.begin();
    for (const ServerSeat seat : all_server_seats) {
        if (next == company.end()) {
            // Asking the room rules out robots already seated, so two empty seats get two
            // different robots.
            game.room.reserve(free_robot(db_, [&](int id) { return game.room.knows(id); }), seat);
        } else {
            Waiter& waiter = **next++;
            game.room.reserve(waiter.person, seat);
            waiter.placement = {game.id, seat};
        }
    }
}

} // namespace meldhaven::service
