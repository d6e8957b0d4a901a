// Where a popup can lie without hiding what players must read while it is up, such as the other seats' names.
#pragma once

#include <QRectF>

#include <span>

namespace meldhaven {

struct PopupPlace {
    double scale = 1;
    /// How far its centre moves down from its usual place.
    double lowered = 0;
};

/// The place for a popup whose usual rectangle is `usual`, between `top` and `bottom`, clear of every one of
/// `keep_clear`. All in one parent's coordinates, y downwards. Where its usual place hides none of them, it
/// stays there. Otherwise it keeps `margin` from each, keeps its size when it can, and otherwise shrinks only
/// as far as it must; at that size it lies as near its usual place as it can. When it would have to shrink
/// below half its size, it stays as it is.
PopupPlace place_clear_of(const QRectF& usual, double top, double bottom, std::span<const QRectF> keep_clear,
                          double margin);

} // namespace meldhaven
