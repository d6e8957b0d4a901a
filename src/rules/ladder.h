// The shape of the computer's decisions: a ladder of rules, of which the first that finds something decides.
#pragma once

#include <algorithm>
#include <optional>
#include <ranges>

namespace meldhaven {

/// The first candidate that the first rule accepts; failing that, the first that the second accepts, and so
/// on.
template <class List>
std::optional<std::ranges::range_value_t<List>> climb(const List& candidates, const auto&... rules) {
    auto found = candidates.end();
    (void)(((found = std::find_if(candidates.begin(), candidates.end(), rules)) != candidates.end()) || ...);
    if (found == candidates.end())
        return std::nullopt;
    return *found;
}

} // namespace meldhaven
