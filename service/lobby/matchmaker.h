// Forms games out of the people who wait at the public tables, longest wait first.
#pragma once

#include "service/lobby/games.h"
#include "service/lobby/public_tables.h"

namespace meldhaven::service {

struct Placement {
    int game_id;
    ServerSeat seat;
};

class Matchmaker {
public:
    Matchmaker(Database& db, Games& games) : db_(db), games_(games) {}

    /// A person waits at one table at a time.
    void enter(const PublicTable& table, const PlayerClass& person, Time now);
    /// The person's game once it has formed, again and again until `arrived`. Refuses whoever has not
    /// entered.
    std::optional<Placement> check_in(const PublicTable& table, int user_id, Time now);
    void arrived(int user_id, int game_id);

    std::vector<PlayerClass> waiting(const PublicTable& table, Time now) const;

private:
    struct Waiter {
        PlayerClass person;
        int table_id;
        Time since;
        Time last_seen;
        std::optional<Placement> placement;

        bool waits_at(const PublicTable& table, Time now) const;
    };

    Waiter* find(const PublicTable& table, int user_id);
    /// Up to four people who can play together, starting with `first`.
    std::vector<Waiter*> company_for(Waiter& first, const PublicTable& table, Time now);
    void form_game(const PublicTable& table, const std::vector<Waiter*>& company, Time now);

    Database& db_;
    Games& games_;
    /// In order of arrival. Those who fell silent stay a while, in case it was only their connection.
    std::vector<Waiter> waiters_;
};

} // namespace meldhaven::service
