// The menu glyphs: one picture for each shape of their sheet.
#include "ui/art/catalogue.h"
#include "ui/art/shapes.h"

using namespace Qt::StringLiterals;

namespace meldhaven::art {

void add_icons(Catalogue& catalogue) {
    constexpr QSizeF grid(24, 24);
    for (const QString& id : shape_ids("icons"))
        catalogue.append({u"icon/"_s + id, grid, [id](QPainter& painter) { draw(painter, {"icons", id}); }});
}

} // namespace meldhaven::art
