/*
 * Finds a character by exact name in the fixed table and picks the traits for the side it plays
 * on.
 */
#include "rules/characters.h"

#include <algorithm>

namespace meldhaven {

QString character_name(const QString& stored_name) {
    return stored_name.isEmpty() ? computer_characters.front().name.toString() : stored_name;
}

const ComputerCharacter* find_character(QStringView name) {
    const auto found = std::ranges::find(computer_characters, name, &ComputerCharacter::name);
    // Points into the constant table, so it stays valid and is not the caller's to delete.
    return found == computer_characters.end() ? nullptr : &*found;
}

Traits character_traits(QStringView name, LocalSeat seat) {
    const ComputerCharacter* character = find_character(name);
    if (!character)
        return {};
    // Fenrick, for one, has agression 1 on the user's team and 2 against it.
    return team_of(seat) == Team::user ? character->as_partner : character->as_opponent;
}

} // namespace meldhaven
