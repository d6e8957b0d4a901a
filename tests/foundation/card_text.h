// Cards as short text, for tables of cases: "AS TH 9D" are the Ace of Spades, the Ten of Hearts and so on.
#pragma once

#include "foundation/card.h"

#include <sstream>
#include <string>
#include <string_view>

namespace meldhaven {

inline constexpr std::string_view value_letters = "9JQKTA";
inline constexpr std::string_view suit_letters = "SHDC";

/// The ids count up from `first_id`, so that copies differ; lists that meet need ranges of their own.
inline Cards cards(const std::string& text, int first_id = 0) {
    Cards list;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        list.push_back({first_id++, all_values.at(value_letters.find(word.at(0))),
                        all_suits.at(suit_letters.find(word.at(1)))});
    return list;
}

inline std::string text_of(CardValue card) {
    return {value_letters[static_cast<std::size_t>(card.value)],
            suit_letters[static_cast<std::size_t>(card.suit)]};
}

inline std::string text_of(const Cards& list) {
    std::string text;
    for (const CardValue card : list)
        text += (text.empty() ? "" : " ") + text_of(card);
    return text;
}

inline std::vector<int> ids_of(const Cards& list) {
    std::vector<int> ids;
    for (const CardValue card : list)
        ids.push_back(card.id);
    return ids;
}

} // namespace meldhaven
