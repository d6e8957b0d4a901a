/*
 * Paints a rounded plate with its shadow, gradient and edge into an image of a given pixel size.
 * The item's values are first copied into a Look, which does the painting without touching the
 * item. Painting on demand and painting as a queued job share one cache key, so either can use
 * what the other has stored.
 */
#include "platform/scene/plate.h"

#include "platform/scene/pictures.h"

#include <QPainter>

namespace meldhaven {
namespace {

constexpr int shadow_layers = 6;
constexpr int shadow_layer_alpha = 15;

} // namespace

Plate::Plate(QQuickItem* parent) : RasterObject(parent) {
    connect(this, &Plate::lookChanged, this, &Plate::repaint);
}

// The shadow is also moved down by half its reach. With a shadow of 12 it ends 18 below the plate,
// and the area 20 below, which leaves the clear 2.
QRectF Plate::painted_rect() const {
    // The clear margin keeps the edge smooth when the plate lies between two pixels.
    const double margin = shadow_ + 2;
    return boundingRect().adjusted(-margin, -margin, margin, margin + shadow_ / 2);
}

/// What a plate's image is made from, apart from the plate, so that another thread can paint it.
struct Plate::Look {
    QRectF body;
    QRectF area;
    QColor color;
    double sheen;
    QColor edge_color;
    double edge_width;
    double corner;
    double shadow;

    QImage paint(QSize pixels) const;
    void paint_shadow(QPainter& painter) const;
    void paint_body(QPainter& painter) const;
};

// The corner is at most half the shorter side: a radius of 14 on a plate 20 high becomes 10.
Plate::Look Plate::look() const {
    return {.body = boundingRect(),
            .area = painted_rect(),
            .color = color_,
            .sheen = sheen_,
            .edge_color = edge_color_,
            .edge_width = edge_width_,
            .corner = std::min({radius_, width() / 2, height() / 2}),
            .shadow = shadow_};
}

// Every value that changes the picture must be in the key, or a plate would get the image of
// another look.
QString Plate::cache_key(QSize pixels) const {
    return QString::asprintf("plate %dx%d %g %g %x %g %x %g %g %g", pixels.width(), pixels.height(), width(),
                             height(), color_.rgba(), sheen_, edge_color_.rgba(), edge_width_, radius_,
                             shadow_);
}

QImage Plate::paint(Pictures& pictures, QSize pixels) const {
    if (size().isEmpty()) {
        return {};
    }
    return pictures.cached(cache_key(pixels), [&] { return look().paint(pixels); });
}

std::optional<PaintJob> Plate::painting_job(Pictures& pictures, QSize pixels) const {
    const QString key = cache_key(pixels);
    if (size().isEmpty() || pictures.is_cached(key)) {
        return std::nullopt;
    }
    // The look is captured by value, so the job doesn't read the plate when it runs.
    return PaintJob{key, [look = look(), pixels] { return look.paint(pixels); }};
}

QImage Plate::Look::paint(QSize pixels) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // From here on, drawing is in the item's units. The area's top left corner, which is negative,
    // lands on pixel (0, 0).
    painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
    painter.translate(-area.topLeft());
    paint_shadow(painter);
    paint_body(painter);
    return image;
}

// Faint rectangles, each larger than the last, overlap most near the plate, so the shadow fades
// outwards. A shadow of 12 gives reaches of 2, 4 and so on up to 12.
void Plate::Look::paint_shadow(QPainter& painter) const {
    painter.setBrush(QColor(0, 0, 0, shadow_layer_alpha));
    for (int layer = 1; shadow > 0 && layer <= shadow_layers; ++layer) {
        const double reach = shadow * layer / shadow_layers;
        painter.drawRoundedRect(body.adjusted(-reach, -reach, reach, reach).translated(0, shadow / 2),
                                corner + reach, corner + reach);
    }
}

void Plate::Look::paint_body(QPainter& painter) const {
    QLinearGradient gradient(0, 0, 0, body.height());
    // A sheen of 0.4 gives factors of 120: lighter at the top, darker at the bottom.
    gradient.setColorAt(0, color.lighter(100 + qRound(sheen * 50)));
    gradient.setColorAt(1, color.darker(100 + qRound(sheen * 50)));
    painter.setBrush(sheen > 0 ? QBrush(gradient) : QBrush(color));
    painter.drawRoundedRect(body, corner, corner);

    if (edge_color.alpha() > 0) {
        // A pen draws half its width to either side of the line, so the inset keeps the edge
        // inside the body.
        const double inset = edge_width / 2;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(edge_color, edge_width));
        painter.drawRoundedRect(body.adjusted(inset, inset, -inset, -inset), corner - inset, corner - inset);
    }
}

} // namespace meldhaven
