// A scene object that is painted at the very number of pixels it covers and drawn as a plain texture. That
// keeps it sharp on any screen, and the same under every renderer.
#pragma once

#include "platform/scene/pictures.h"
#include "platform/scene/scene_object.h"

#include <QImage>

#include <optional>

namespace meldhaven {

class Pictures;

class RasterObject : public meldhaven::SceneObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit RasterObject(QQuickItem* parent = nullptr);

    /// How far, in the window's units, the image as it would be drawn now strays from the area that it is
    /// meant to cover. Drawing on whole pixels alone moves an edge by less than a pixel.
    double drawing_error() const;
    /// What the next repaint will paint, unless it is at hand already. Ends the object's place in the stage's
    /// queue.
    std::optional<PaintJob> take_painting_job();

protected:
    /// The rectangle that the image covers, in the object's own coordinates.
    virtual QRectF painted_rect() const { return boundingRect(); }
    virtual QImage paint(Pictures& pictures, QSize pixels) const = 0;
    /// For an object whose image can be painted in another thread: how, if it is not cached.
    virtual std::optional<PaintJob> painting_job(Pictures&, QSize) const { return std::nullopt; }
    /// The size that the image has once the object has grown by this factor. It must be on a stage.
    QSize pixel_size(double growth = 1) const;

    void repaint();
    void rescaled() override { repaint(); }
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;

    QImage image_;
    QRectF image_rect_;
    bool queued_ = false;
};

} // namespace meldhaven
