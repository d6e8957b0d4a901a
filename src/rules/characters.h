// The twelve computer characters of the offline game, and the traits that shape their play.
#pragma once

#include "foundation/seats.h"

#include <QString>

namespace meldhaven {

/// Each runs from 1 to 3. All three are 0 for the online robots and for a name that is no character's.
struct Traits {
    /// How much meld the player hopes for from its partner.
    int risk = 0;
    /// How far it bids beyond its estimate.
    int agression = 0;
    /// How well it estimates, passes cards and plays tricks.
    int skill = 0;

    bool operator==(const Traits&) const = default;
};

struct ComputerCharacter {
    QStringView name;
    /// The index among the characters' pictures.
    int picture = 0;
    Traits as_opponent;
    Traits as_partner = as_opponent;
};

inline constexpr std::array<ComputerCharacter, 12> computer_characters{{
    {u"Daxon", 0, {2, 1, 1}},
    {u"Quenby", 1, {3, 3, 1}},
    {u"Holvey", 2, {1, 1, 2}},
    {u"Wrenna", 3, {2, 3, 3}},
    {u"Zembra", 4, {2, 2, 3}},
    {u"Senlow", 5, {1, 2, 1}},
    {u"Ravik", 6, {3, 1, 2}},
    {u"Fenrick", 7, {3, 2, 3}, {3, 1, 2}},
    {u"Morvid", 8, {2, 2, 3}, {3, 1, 2}},
    {u"Tamsel", 9, {1, 2, 3}, {3, 1, 2}},
    {u"Tolvane", 10, {2, 1, 1}, {3, 1, 2}},
    {u"Pellor", 11, {3, 1, 2}},
}};

/// The name of a computer seat: the stored one, or the first character's when none is stored.
QString character_name(const QString& stored_name);
/// Null when no character has the name.
const ComputerCharacter* find_character(QStringView name);
/// How the named character plays in that seat.
Traits character_traits(QStringView name, LocalSeat seat);

} // namespace meldhaven
