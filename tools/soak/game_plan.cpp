/*
 * Turns random draws into the plan of a soak game and into the delays and losses of single
 * messages. Every draw comes from the generator passed in, so a seed gives the same game again
 * only while the draws keep their number and order. happens and some_time are the building blocks
 * for the rest.
 */
#include "soak/game_plan.h"

#include <span>

namespace meldhaven {
namespace {

constexpr int lost_percent = 2;
constexpr int held_up_percent = 1;
constexpr Seconds usual_delay = 300ms;
constexpr Seconds longest_hold_up = 5s;
constexpr int departing_percent = 40;

template <typename T>
T one_of(Random& random, std::initializer_list<T> choices) {
    // The upper bound of range is exclusive, so the list must not be empty.
    return choices.begin()[random.range(0, static_cast<int>(choices.size()))];
}

GameRules make_rules(Random& random) {
    GameRules rules = with_deck({}, happens(random, 50));
    rules.points_to_win =
        rules.double_deck ? one_of(random, {150, 250, 500}) : one_of(random, {50, 100, 150});
    // Shifts the minimum that with_deck has set. The doubled 0 leaves it unchanged half the time;
    // -5 and 5 come up a quarter of the time each.
    rules.min_bid += one_of(random, {-5, 0, 0, 5});
    rules.bid_increment = one_of(random, {1, 2, 5});
    rules.min_trick_points = one_of(random, {0, 1, 2, 5});
    rules.must_throw_higher = throw_higher_from_number(random.range(0, 3));
    rules.which_winner = which_winner_from_number(random.range(0, 2));
    rules.trump_marriage = happens(random, 40);
    rules.bidtowinOn = happens(random, 30);
    return rules;
}

PersonPlan make_person(Random& random) {
    return {.arrival = some_time(random, 2s),
            .polling_interval = happens(random, 20) ? 0.9s : 0.45s,
            .habits = {.longest_thought = one_of<Seconds>(random, {0.2s, 1s, 3s, 6s}),
                       .dozing_percent = one_of(random, {0, 2, 10})}};
}

/// Early times are favoured, so that the short phases before the first trick get their share.
Departure make_departure(Random& random) {
    // The limit is drawn first and the time within it second, which puts about 42 percent of
    // departures in the first minute.
    return {.way = happens(random, 50) ? Departure::Way::leaves : Departure::Way::falls_silent,
            .time = some_time(random, one_of<Seconds>(random, {1min, 5min, 15min}))};
}

Seconds delay(Random& random) {
    return some_time(random, happens(random, held_up_percent) ? longest_hold_up : usual_delay);
}

} // namespace

bool happens(Random& random, int percent) {
    // Draws 0 to 99, so 2 percent means 0 or 1; with 0 it never happens, with 100 always.
    return random.range(0, 100) < percent;
}

Seconds some_time(Random& random, Seconds longest) {
    // The added 1 makes the longest time itself possible: 300 ms draws from 0 to 300.
    return std::chrono::milliseconds(random.range(0, static_cast<int>(longest / 1ms) + 1));
}

GamePlan make_game_plan(Random& random, bool faults) {
    GamePlan plan{.rules = make_rules(random)};
    auto seats = all_server_seats;
    // The first seat is the host's.
    std::span guest_seats = std::span(seats).subspan(1);
    // The span looks into seats, so this reorders the array itself behind its first entry. The
    // host is therefore always a person, and the guests get random seats.
    random.shuffle(guest_seats);
    const int people = random.range(1, seat_count + 1);
    const int stayer = random.range(0, people);
    for (int index = 0; index < people; ++index) {
        PersonPlan& person = plan.people[seats[index]].emplace(make_person(random));
        // The chance is drawn only with faults on, so one seed gives the same rules but can give
        // different people with and without them.
        if (faults && index != stayer && happens(random, departing_percent)) {
            person.departure = make_departure(random);
        }
    }
    return plan;
}

FakeNetwork::Journey faulty_journey(Random& random) {
    return {.there = delay(random),
            .back = delay(random),
            .request_lost = happens(random, lost_percent),
            .reply_lost = happens(random, lost_percent)};
}

} // namespace meldhaven
