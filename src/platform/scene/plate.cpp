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

QRectF Plate::painted_rect() const {
    // The clear margin keeps the edge smooth when the plate lies between two pixels.
    const double margin = shadow_ + 2;
    return boundingRect().adjusted(-margin, -margin, margin, margin + shadow_ / 2);
}

QImage Plate::paint(Pictures& pictures, QSize pixels) const {
    if (size().isEmpty()) {
        return {};
    }
    const QString key =
        QString::asprintf("plate %dx%d %g %g %x %g %x %g %g %g", pixels.width(), pixels.height(), width(),
                          height(), color_.rgba(), sheen_, edge_color_.rgba(), edge_width_, radius_, shadow_);
    return pictures.cached(key, [&] {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF area = painted_rect();
        painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
        painter.translate(-area.topLeft());
        paint_shadow(painter);
        paint_body(painter);
        return image;
    });
}

void Plate::paint_shadow(QPainter& painter) const {
    painter.setBrush(QColor(0, 0, 0, shadow_layer_alpha));
    for (int layer = 1; shadow_ > 0 && layer <= shadow_layers; ++layer) {
        const double reach = shadow_ * layer / shadow_layers;
        painter.drawRoundedRect(
            boundingRect().adjusted(-reach, -reach, reach, reach).translated(0, shadow_ / 2),
            corner() + reach, corner() + reach);
    }
}

void Plate::paint_body(QPainter& painter) const {
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, color_.lighter(100 + qRound(sheen_ * 50)));
    gradient.setColorAt(1, color_.darker(100 + qRound(sheen_ * 50)));
    painter.setBrush(sheen_ > 0 ? QBrush(gradient) : QBrush(color_));
    painter.drawRoundedRect(boundingRect(), corner(), corner());

    if (edge_color_.alpha() > 0) {
        const double inset = edge_width_ / 2;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(edge_color_, edge_width_));
        painter.drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), corner() - inset,
                                corner() - inset);
    }
}

} // namespace meldhaven
