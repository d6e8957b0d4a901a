// What games do to a person's standing: rating, trend, abandoned games and best hands.
#pragma once

#include "foundation/records.h"
#include "foundation/seats.h"
#include "service/store/database.h"

namespace meldhaven::service {

/// Robots keep their standing.
void record_game(Database& db, const PerSeat<int>& user_ids, Team winners, Time now);
void record_abandon(Database& db, int user_id, Time now);
/// The games abandoned in the last week, which bar a person from some tables.
int recent_abandons(Database& db, int user_id, Time now);

struct MeldedHand {
    Cards cards;
    int points = 0;
    /// A public table with the same deck, which is how the app learns the deck.
    int table_id = 0;
};

/// Returns whether the hand beats all others of the day.
bool record_hand(Database& db, int user_id, const MeldedHand& hand, Time now);

} // namespace meldhaven::service
