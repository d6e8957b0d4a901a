// The public tables on offer. The app knows the deck of each by its id.
#pragma once

#include "foundation/public_tables.h"
#include "rules/game_rules.h"

#include <array>

namespace meldhaven::service {

struct PublicTable {
    int id;
    const char* title;
    GameRules rules;
    /// A rating or trend of 0 sets no limit, but 0 abandoned games is one.
    int min_rating = 0;
    int min_trend = 0;
    int max_recent_abandons = 9999;
};

constexpr int open_table_id(bool double_deck) {
    return double_deck ? public_double_deck_table : public_single_deck_table;
}

inline constexpr std::array public_tables{
    PublicTable{open_table_id(false), "Single Deck", with_deck({}, false)},
    PublicTable{open_table_id(true), "Double Deck", with_deck({}, true)},
    PublicTable{1, "Single Deck Masters", with_deck({}, false), 1100, 25, 2},
    PublicTable{2, "Double Deck Masters", with_deck({}, true), 1100, 25, 2},
};

} // namespace meldhaven::service
