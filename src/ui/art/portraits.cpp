// Paints the avatars and characters from their recipes.
#include "ui/art/cast.h"
#include "ui/art/catalogue.h"
#include "ui/art/shapes.h"

#include <QHash>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace meldhaven::art {
namespace {

constexpr QSizeF portrait_size(100, 100);
// The pivot of the head's tilt, in the units of the portrait square.
constexpr QPointF chin(50, 70);

// Null when no sheet has the shape.
const char* sheet_with(const QString& id) {
    // Built once, at the first lookup, from the ids of these five sheets. If two sheets share an
    // id, the later one in this list wins. The sheet names are literals, so the stored pointers
    // stay valid.
    static const auto sheets = [] {
        QHash<QString, const char*> by_id;
        for (const char* sheet : {"portrait/faces", "portrait/hair", "portrait/clothes",
                                  "portrait/accessories", "portrait/creatures"}) {
            for (const QString& shape : shape_ids(sheet))
                by_id.insert(shape, sheet);
        }
        return by_id;
    }();
    return sheets.value(id);
}

// A layer left at its default has an empty string, which gives no ids, so nothing is drawn for it.
QStringList ids_of(const PortraitLayer& layer) {
    return QString::fromLatin1(layer.shapes).split(u' ', Qt::SkipEmptyParts);
}

void draw_layer(QPainter& painter, const PortraitLayer& layer) {
    for (const QString& id : ids_of(layer)) {
        if (const char* sheet = sheet_with(id))
            draw(painter, {sheet, id, layer.tint});
        else
            qWarning("No portrait sheet has the shape %s", qPrintable(id));
    }
}

// Unlike draw_layer, this is silent when a shape is not found, as a shape need not have a part
// behind.
void draw_behind(QPainter& painter, const PortraitLayer& layer) {
    for (const QString& id : ids_of(layer)) {
        const QString behind = id + u"-behind"_s;
        if (const char* sheet = sheet_with(behind))
            draw(painter, {sheet, behind, layer.tint});
    }
}

void draw_figure(QPainter& painter, const Portrait& portrait) {
    const QTransform upright = painter.transform();
    // Turns about the chin: (50, 70) moves to the origin, is rotated there and moves back, so the
    // head stays on the neck. It builds on the painter's present transform, which for an avatar
    // already holds the zoom.
    const QTransform tilted = QTransform(upright)
                                  .translate(chin.x(), chin.y())
                                  .rotate(portrait.tilt)
                                  .translate(-chin.x(), -chin.y());

    painter.setTransform(tilted);
    draw_behind(painter, portrait.hair);
    painter.setTransform(upright);
    // A figure without clothes gets no neck either. The neck takes the face's tint and goes under
    // the clothes, which stay upright while the head tilts.
    if (*portrait.clothes.shapes != '\0')
        draw_layer(painter, {portrait.face.tint, "neck"});
    draw_layer(painter, portrait.clothes);
    painter.setTransform(tilted);
    for (const PortraitLayer& layer : {portrait.face, portrait.hair, portrait.accessories})
        draw_layer(painter, layer);
    // draw_character paints the fan after this, and it must not lean with the head.
    painter.setTransform(upright);
}

void draw_ground(QPainter& painter, const Portrait& portrait, const char* light) {
    painter.fillRect(QRectF({}, portrait_size), QColor(portrait.ground));
    draw_layer(painter, {palette::white, light});
}

void draw_avatar(QPainter& painter, const Portrait& portrait) {
    draw_ground(painter, portrait, "halo");
    // Closer than a character, as avatars appear in small lists; the zoom is about the top of the hats.
    constexpr qreal zoom = 1.1;
    // The shift of (-5, -1.4) makes up for the scaling: (50, 14) grows to (55, 15.4) and lands on
    // (50, 14) again. The ground is painted before the zoom and so keeps to the square.
    constexpr QPointF fixed_point(50, 14);
    painter.translate(fixed_point * (1 - zoom));
    painter.scale(zoom, zoom);
    draw_figure(painter, portrait);
}

void draw_character(QPainter& painter, const Portrait& portrait) {
    draw_ground(painter, portrait, "rays halo");
    draw_figure(painter, portrait);
    // Last, so that it covers the figure; it shares the face's tint.
    draw_layer(painter, {portrait.face.tint, "fan"});
}

} // namespace

// The number in a name is the recipe's place in its table, and avatar_sprites() and
// character_sprites() build the same names, so reordering a table changes which picture an id
// shows. The painters hold references to the recipes, so the tables must outlive the catalogue.
void add_portraits(Catalogue& catalogue) {
    for (int number = 0; const Portrait& portrait : avatar_portraits)
        catalogue.append({u"avatar/%1"_s.arg(number++), portrait_size,
                          [&portrait](QPainter& painter) { draw_avatar(painter, portrait); }});
    for (int number = 0; const Portrait& portrait : character_portraits)
        catalogue.append({u"character/%1"_s.arg(number++), portrait_size,
                          [&portrait](QPainter& painter) { draw_character(painter, portrait); }});
}

} // namespace meldhaven::art
