// A rounded rectangle with a soft gradient, an edge and a shadow: the body of every panel and control. Qt's
// own Rectangle has ragged corners on a scaled canvas under the software renderer.
#pragma once

#include "platform/scene/raster_object.h"

namespace meldhaven {

class Plate : public meldhaven::RasterObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    /// How much lighter the top is than the bottom: 0 is flat.
    Q_PROPERTY(double sheen MEMBER sheen_ NOTIFY lookChanged)
    Q_PROPERTY(QColor edgeColor MEMBER edge_color_ NOTIFY lookChanged)
    Q_PROPERTY(double edgeWidth MEMBER edge_width_ NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY lookChanged)
    /// How far the shadow reaches beyond the plate.
    Q_PROPERTY(double shadow MEMBER shadow_ NOTIFY lookChanged)

public:
    explicit Plate(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void lookChanged();

protected:
    QRectF painted_rect() const override;
    QImage paint(Pictures& pictures, QSize pixels) const override;
    std::optional<PaintJob> painting_job(Pictures& pictures, QSize pixels) const override;

private:
    struct Look;
    Look look() const;
    QString cache_key(QSize pixels) const;

    QColor color_ = Qt::transparent;
    double sheen_ = 0;
    QColor edge_color_ = Qt::transparent;
    double edge_width_ = 1.5;
    double radius_ = 14;
    double shadow_ = 0;
};

} // namespace meldhaven
