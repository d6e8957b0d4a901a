/*
 * Turns a picture's name and look into an image of a given size. paint asks the cache under a key
 * of name, size, tint and cuts; on a miss it gets the plain picture from Pictures, then tints and
 * cuts it. painting_job offers just the plain part as work for other threads.
 */
#include "platform/scene/picture.h"

#include "platform/scene/stage.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

void keep_only(QPainter& painter, const QRectF& whole, const QPainterPath& shape) {
    QPainterPath outside;
    // Under the path's default odd-even rule the shape becomes a hole in this rectangle, so the
    // fill erases just what lies around it.
    outside.addRect(whole.adjusted(-whole.width(), -whole.height(), whole.width(), whole.height()));
    outside.addPath(shape);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

QPainterPath sector(const QRectF& circle, double fraction) {
    QPainterPath path(circle.center());
    // Qt counts angles anticlockwise from three o'clock, so 90 is the top and a negative sweep
    // runs clockwise: 0.25 sweeps -90 degrees, the upper right quarter.
    path.arcTo(circle, 90, -360 * fraction);
    return path;
}

} // namespace

Picture::Picture(QQuickItem* parent) : RasterObject(parent) {
    connect(this, &Picture::lookChanged, this, &Picture::repaint);
}

void Picture::set_source(const QString& source) {
    // Repaints even when the name is unchanged, since add_photo may have put another photograph
    // under it.
    repaint();
    if (std::exchange(source_, source) != source) {
        Q_EMIT sourceChanged();
    }
}

void Picture::paint_ahead(const QString& next_source, double growth) const {
    if (!stage() || !stage()->isExposed()) {
        return;
    }
    const QSize pixels = pixel_size(growth);
    if (!stage()->pictures().is_cached(cache_key(next_source, pixels))) {
        stage()->pictures().paint_ahead(next_source, pixels);
    }
}

QString Picture::cache_key(const QString& source, QSize pixels) const {
    return source + QString::asprintf(" %dx%d %x %d %g", pixels.width(), pixels.height(), tint_.rgba(),
                                      round_, fill_amount_);
}

QRectF Picture::painted_rect() const {
    QRectF rect = boundingRect();
    if (const QSizeF shape = stage()->pictures().natural_size(source_); !stretch_ && !shape.isEmpty()) {
        // A 200 by 100 picture in a 100 by 100 object gets 100 by 50, centred.
        rect.setSize(shape.scaled(size(), Qt::KeepAspectRatio));
        rect.moveCenter(boundingRect().center());
    }
    return rect;
}

QImage Picture::paint(Pictures& pictures, QSize pixels) const {
    if (source_.isEmpty()) {
        return {};
    }
    return pictures.cached(cache_key(source_, pixels), [&] {
        QImage image = pictures.paint(source_, pixels);
        if (image.isNull()) {
            // The null image is cached too, so the warning does not recur while that entry stays.
            qWarning().noquote() << "There is no picture" << source_;
        } else {
            tint_and_cut(image);
        }
        return image;
    });
}

std::optional<PaintJob> Picture::painting_job(Pictures& pictures, QSize pixels) const {
    if (source_.isEmpty() || pictures.is_cached(cache_key(source_, pixels))) {
        return std::nullopt;
    }
    return pictures.artist_job(source_, pixels);
}

void Picture::tint_and_cut(QImage& image) const {
    const QRectF whole = image.rect();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (tint_.alpha() > 0) {
        // SourceIn multiplies the tint's alpha by the picture's, which keeps the shape.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(whole, tint_);
    }
    if (round_) {
        QPainterPath disc;
        disc.addEllipse(whole);
        keep_only(painter, whole, disc);
    }
    if (fill_amount_ < 1) {
        // The circle has twice the picture's size to take in the corners: at 100 by 100 its radius
        // is 100, and a corner is about 71 from the centre.
        const QPointF reach(whole.width() / 2, whole.height() / 2);
        keep_only(painter, whole, sector({-reach, whole.size() * 2}, fill_amount_));
    }
}

} // namespace meldhaven
