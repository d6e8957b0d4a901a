// The four seats, as this device shows them and as the web service numbers them.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>

namespace meldhaven {

/// Clockwise from the bottom of the screen, which is also the order of play.
enum class LocalSeat { user = 1, opponent1, partner, opponent2 };
/// The host sits in the first seat.
enum class ServerSeat { first = 1, second, third, fourth };

template <class S>
concept Seat = std::same_as<S, LocalSeat> || std::same_as<S, ServerSeat>;

inline constexpr int seat_count = 4;
inline constexpr std::array all_seats{LocalSeat::user, LocalSeat::opponent1, LocalSeat::partner,
                                      LocalSeat::opponent2};
inline constexpr std::array all_server_seats{ServerSeat::first, ServerSeat::second, ServerSeat::third,
                                             ServerSeat::fourth};

/// 1 to 4, as stored and sent.
constexpr int seat_number(Seat auto seat) {
    return static_cast<int>(seat);
}

/// Empty unless the number is 1 to 4.
template <Seat S>
constexpr std::optional<S> seat_from_number(int number) {
    if (number < 1 || number > seat_count)
        return std::nullopt;
    return static_cast<S>(number);
}
constexpr std::optional<LocalSeat> local_seat(int number) {
    return seat_from_number<LocalSeat>(number);
}
constexpr std::optional<ServerSeat> server_seat(int number) {
    return seat_from_number<ServerSeat>(number);
}

/// The seat that many turns later; `turns` may be negative.
template <Seat S>
constexpr S seat_after(S seat, int turns) {
    return static_cast<S>((seat_number(seat) - 1 + turns % seat_count + seat_count) % seat_count + 1);
}
constexpr auto next_seat(Seat auto seat) {
    return seat_after(seat, 1);
}
constexpr auto previous_seat(Seat auto seat) {
    return seat_after(seat, -1);
}
constexpr auto partner_of(Seat auto seat) {
    return seat_after(seat, 2);
}

constexpr LocalSeat to_local(ServerSeat seat, ServerSeat my_position) {
    return seat_after(LocalSeat::user, seat_number(seat) - seat_number(my_position));
}
constexpr ServerSeat to_server(LocalSeat seat, ServerSeat my_position) {
    return seat_after(my_position, seat_number(seat) - 1);
}

template <Seat S>
constexpr bool same_team(S a, S b) {
    return a == b || a == partner_of(b);
}

/// The two partnerships, as the user sees them.
enum class Team { user, opponents };

inline constexpr std::array all_teams{Team::user, Team::opponents};

constexpr Team team_of(LocalSeat seat) {
    return same_team(seat, LocalSeat::user) ? Team::user : Team::opponents;
}
constexpr Team other_team(Team team) {
    return team == Team::user ? Team::opponents : Team::user;
}
constexpr std::array<LocalSeat, 2> seats_of(Team team) {
    const LocalSeat first = team == Team::user ? LocalSeat::user : LocalSeat::opponent1;
    return {first, partner_of(first)};
}

/// An array that only its own enumeration can index; `first` is the key of the first element.
template <class T, class Key, Key first, std::size_t size>
struct KeyedArray {
    std::array<T, size> values{};

    constexpr T& operator[](Key key) { return values[index(key)]; }
    constexpr const T& operator[](Key key) const { return values[index(key)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto end() const { return values.end(); }
    constexpr void fill(const T& value) { values.fill(value); }
    bool operator==(const KeyedArray&) const = default;

private:
    static constexpr std::size_t index(Key key) {
        return static_cast<std::size_t>(key) - static_cast<std::size_t>(first);
    }
};

template <class T>
using PerSeat = KeyedArray<T, LocalSeat, LocalSeat::user, seat_count>;
template <class T>
using PerServerSeat = KeyedArray<T, ServerSeat, ServerSeat::first, seat_count>;
template <class T>
using PerTeam = KeyedArray<T, Team, Team::user, all_teams.size()>;

} // namespace meldhaven
