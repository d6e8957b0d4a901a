// Lays out the rows of a settings panel from a table with a column for each band of window shapes.
#pragma once

#include <QPointF>
#include <QSizeF>

#include <array>
#include <span>

namespace meldhaven {

class SceneObject;

inline constexpr std::size_t settings_band_count = 4;

/// What the rows of one band have in common.
struct RowStyle {
    double scale;
    QSizeF size;
    /// A row hangs by a pivot near its right edge: this is from there to its centre, in the panel's units.
    double to_centre;
};

struct RowPlace {
    QPointF at;
    /// Moves the row against its pivot, in the panel's units, to bring it into line with its neighbours.
    QPointF nudge{};
    /// 0 takes the style's width.
    double width = 0;
};

struct RowPlaces {
    const char* row;
    std::array<RowPlace, settings_band_count> by_band;
};

void place_rows(SceneObject& panel, std::span<const RowPlaces> rows, std::size_t band, const RowStyle& style);

} // namespace meldhaven
