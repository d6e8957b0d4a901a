// Draws the shapes of the SVG sheets in svg/. A shape is an element with an id; whatever it paints in
// `currentColor` takes the tint it is drawn with. Qt reads SVG Tiny: no clip paths, masks or filters.
#pragma once

#include "ui/art/palette.h"

#include <QPointF>
#include <QStringList>

class QPainter;

namespace meldhaven::art {

struct Shape {
    const char* sheet; // the file's name without ".svg"
    QString id;
    QRgb tint = palette::brass;
};

// Draws the shape where its sheet has it.
void draw(QPainter& painter, const Shape& shape);

// Draws the shape with its sheet's origin moved to `origin`, scaled and turned clockwise about it.
void place(QPainter& painter, const Shape& shape, QPointF origin, qreal scale, qreal degrees = 0);

// The ids of the sheet's shapes, in the file's order, without the building blocks in its <defs>.
QStringList shape_ids(const char* sheet);

} // namespace meldhaven::art
