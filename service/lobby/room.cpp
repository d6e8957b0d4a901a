/*
 * Holds the members of one room and works out from their seats and last check-ins who is listed
 * and which seats are free. Silence takes a person off the list but not out of the members, so
 * several members may name the same seat after somebody else has taken it. People go through
 * arrive on each check-in, which picks the seat and renews the time. Starting freezes the list,
 * and reopening makes the people arrive anew.
 */
#include "service/lobby/room.h"

#include "service/wire/refusal.h"

#include <algorithm>

namespace meldhaven::service {
namespace {

constexpr auto silence_before_unlisting = 10s;
constexpr std::size_t max_chat_messages = 1000;

} // namespace

bool Room::knows(int user_id) const {
    return std::ranges::any_of(members_,
                               [&](const Member& member) { return member.player.user_id == user_id; });
}

PerServerSeat<std::optional<PlayerClass>> Room::listed(Time now) const {
    PerServerSeat<std::optional<PlayerClass>> players;
    for (const Member& member : members_)
        if (is_listed(member, now))
            players[member.seat] = member.player;
    return players;
}

void Room::reserve(const PlayerClass& player, ServerSeat seat) {
    if (!knows(player.user_id))
        members_.push_back({player, seat});
}

ServerSeat Room::arrive(const PlayerClass& person, Time now) {
    // Refuses when there is no seat, before anything has changed.
    const ServerSeat seat = seat_for(person.user_id, now);
    // The only robot that can be in the way took over from the host during an earlier game.
    std::erase_if(members_,
                  [&](const Member& member) { return member.player.is_robot() && member.seat == seat; });
    // This makes sure that an entry exists, so find cannot return null below; the assignment then
    // renews the player, seat and time of an old entry as well.
    reserve(person, seat);
    *find(person.user_id) = {person, seat, now};
    return seat;
}

void Room::add_robot(const PlayerClass& robot, ServerSeat seat, Time now) {
    require(!started_ && is_free(seat, now));
    reserve(robot, seat);
}

void Room::remove_robot(int robot_id) {
    require(!started_);
    // Erases whichever member has this id, so callers must pass a robot's. An id that is not here
    // changes nothing.
    std::erase_if(members_, [&](const Member& member) { return member.player.user_id == robot_id; });
}

void Room::change_seats(const std::vector<Move>& moves, Time now) {
    // The moves are tried on a copy, so a refusal halfway leaves the room as it was.
    Room changed = *this;
    for (const Move& move : moves) {
        Member* member = changed.find(move.user_id);
        require(member && is_listed(*member, now));
        require(member->seat != ServerSeat::first && move.to != ServerSeat::first);
        member->seat = move.to;
    }
    const auto head_count = [&](const Room& room) {
        return std::ranges::count_if(room.listed(now), [](const auto& player) { return player.has_value(); });
    };
    // Two listed members on one seat count once, so a collision lowers the count. With three
    // listed, moving one onto another's seat gives two and is refused, while a swap still gives
    // three.
    require(!started_ && head_count(changed) == head_count(*this));
    *this = changed;
}

PerServerSeat<PlayerClass> Room::start(Time now) {
    const auto present = listed(now);
    PerServerSeat<PlayerClass> players;
    for (const ServerSeat seat : all_server_seats) {
        require(present[seat].has_value());
        players[seat] = *present[seat];
    }
    require(!std::ranges::all_of(players, &PlayerClass::is_robot));
    // This has to come before started_ is set, because from then on is_listed accepts every member
    // and the silent ones would stay.
    std::erase_if(members_, [&](const Member& member) { return !is_listed(member, now); });
    started_ = true;
    return players;
}

void Room::reopen() {
    started_ = false;
    chat_.clear();
    // Without a time people are unlisted until they arrive, while robots need none.
    for (Member& member : members_)
        member.last_seen.reset();
}

void Room::say(int user_id, const QString& text) {
    require(knows(user_id) && chat_.size() < max_chat_messages);
    // Ids run from 1 without gaps, because messages are only ever cleared all together. That order
    // also lets chat_for take the first match as the oldest.
    chat_.push_back({int(chat_.size()) + 1, user_id, text});
}

const Room::Chat* Room::chat_for(int user_id, int last_id) const {
    const auto found = std::ranges::find_if(
        chat_, [&](const Chat& chat) { return chat.id > last_id && chat.user_id != user_id; });
    return found == chat_.end() ? nullptr : &*found;
}

Room::Member* Room::find(int user_id) {
    const auto found = std::ranges::find_if(
        members_, [&](const Member& member) { return member.player.user_id == user_id; });
    return found == members_.end() ? nullptr : &*found;
}

bool Room::is_listed(const Member& member, Time now) const {
    return started_ || member.player.is_robot() ||
           (member.last_seen && now - *member.last_seen < silence_before_unlisting);
}

bool Room::is_free(ServerSeat seat, Time now) const {
    // With a host the first seat never counts as free, even while the host is away; seat_for gives
    // it to the host in a step of its own.
    return !(host_id_ != 0 && seat == ServerSeat::first) && !listed(now)[seat];
}

// A known person gets the old seat back if nobody listed has it. Otherwise a seat that no member
// names goes first: if the second seat belongs to somebody silent and the third to nobody, a
// newcomer gets the third. Once the game has started, only members get a seat.
ServerSeat Room::seat_for(int user_id, Time now) {
    const Member* known = find(user_id);
    if (known && (is_listed(*known, now) || is_free(known->seat, now)))
        return known->seat;
    require(!started_, Code::table_full);
    if (user_id == host_id_)
        return ServerSeat::first;

    // The seat of somebody who may be back is the last to be given away.
    std::optional<ServerSeat> choice;
    for (const ServerSeat seat : all_server_seats) {
        if (!is_free(seat, now))
            continue;
        if (std::ranges::find(members_, seat, &Member::seat) == members_.end())
            return seat;
        choice = choice.value_or(seat);
    }
    require(choice.has_value(), Code::table_full);
    return *choice;
}

} // namespace meldhaven::service
