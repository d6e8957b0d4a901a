// Reads a score, a bid or a rule's number from text that came from outside.
#pragma once

#include "foundation/common.h"

namespace meldhaven {

/// No game comes near this, and sums of such numbers cannot overflow.
inline constexpr int largest_points = 100'000'000;

/// Throws ParseError when the tag holds no number, or one that no game can reach.
inline int read_points(QStringView text, QAnyStringView tag) {
    const int points = Common::get_xml_int(text, tag);
    if (points < -largest_points || points > largest_points) {
        throw ParseError("points are out of range");
    }
    return points;
}

} // namespace meldhaven
