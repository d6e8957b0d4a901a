/*
 * Positions, sizes and scales each listed row of a panel from the column for one band, which must
 * be below settings_band_count.
 */
#include "ui/row_layout.h"

#include "platform/scene/scene_object.h"

namespace meldhaven {

void place_rows(SceneObject& panel, std::span<const RowPlaces> rows, std::size_t band,
                const RowStyle& style) {
    for (const RowPlaces& places : rows) {
        const RowPlace& place = places.by_band[band];
        const QSizeF size(place.width > 0 ? place.width : style.size.width(), style.size.height());
        // Dividing by the scale gives the row's own units, as its size is unscaled. With offset
        // 180, scale 0.9 and width 400, the centre is 200 away and the pivot's x is 0.
        const QPointF to_centre = (QPointF(style.to_centre, 0) + place.nudge) / style.scale;

        SceneObject& row = panel.find(QString::fromUtf8(places.row));
        row.set_size(size);
        row.set_scale(style.scale);
        row.set_pivot({0.5 - to_centre.x() / size.width(), 0.5 - to_centre.y() / size.height()});
        row.set_anchored_position(place.at);
    }
}

} // namespace meldhaven
