// The card backs: a colour and a pattern each, in one frame with the house medallion.
#include "ui/art/art.h"
#include "ui/art/catalogue.h"
#include "ui/art/shapes.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace meldhaven::art {
namespace {

// `tile` names a shape in the "card" group, which draw_pattern() repeats.
struct Back {
    QRgb colour;
    const char* tile;
};

constexpr std::array<Back, back_count> backs{{
    {palette::wine, "lattice"},
    {0x2A4C78, "ogee"},
    {0x17503F, "rings"},
    {0x4F3473, "stars"},
    {0x2A2724, "weave"},
}};

// The pattern fills the inner frame, whose corners are cut round these points.
constexpr QRectF pattern_area(29, 29, 192, 292);
constexpr qreal corner_radius = 27;

// Nine tiles each way span 288 by 396 units about the card's centre, more than the 192 by 292 of
// the inner frame. The overhang is cut off by the clip that draw_back() sets, so that must be in
// place first.
void draw_pattern(QPainter& painter, const Back& back) {
    constexpr QSizeF tile(32, 44);
    constexpr int reach = 4; // tiles each way from the centre
    const Shape shape{"card", QString::fromLatin1(back.tile)};
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column)
            place(painter, shape, card_centre + QPointF(column * tile.width(), row * tile.height()), 1);
    }
}

void draw_back(QPainter& painter, const Back& back) {
    // Clockwise from the top left. Both loops below turn by a further 90 degrees per corner and
    // depend on this order.
    const std::array corners{pattern_area.topLeft(), pattern_area.topRight(), pattern_area.bottomRight(),
                             pattern_area.bottomLeft()};
    draw(painter, {"card", u"paper"_s});
    draw(painter, {"card", u"back-field"_s, back.colour});

    painter.save();
    painter.setClipRect(pattern_area);
    draw_pattern(painter, back);
    painter.restore();
    painter.setBrush(QColor(back.colour));
    for (int turn = 0; const QPointF& corner : corners) {
        constexpr int quarter_turn = 90 * 16;
        const QPointF radii(corner_radius, corner_radius);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // negative values go clockwise. Turn 0 fills from three to six o'clock, the quarter that
        // lies inside the frame at its top left corner; turn 1 fills six to nine for the top
        // right. The back's colour hides the pattern there.
        painter.drawPie(QRectF(corner - radii, corner + radii), -quarter_turn * turn++, -quarter_turn);
    }

    draw(painter, {"card", u"back-frame"_s, back.colour});
    for (int turn = 0; const QPointF& corner : corners)
        place(painter, {"ornament", u"corner"_s}, corner, 1, 90 * turn++);
    place(painter, {"ornament", u"medallion"_s, palette::brass_light}, card_centre, 0.6);
}

} // namespace

void add_card_backs(Catalogue& catalogue) {
    // The position in `backs` becomes the number in the name, so reordering the table changes
    // which back a name stands for.
    for (int number = 0; const Back& back : backs)
        catalogue.append({u"card/back/%1"_s.arg(number++), card_size,
                          [back](QPainter& painter) { draw_back(painter, back); }});
}

} // namespace meldhaven::art
