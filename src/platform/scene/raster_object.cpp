#include "platform/scene/raster_object.h"

#include "platform/scene/stage.h"

#include <QSGSimpleTextureNode>

namespace meldhaven {
namespace {

// Only backgrounds get this large, and they are soft enough to be stretched.
constexpr int longest_side = 2048;

struct ImageNode : QSGSimpleTextureNode {
    std::shared_ptr<QSGTexture> shared_texture;
};

} // namespace

RasterObject::RasterObject(QQuickItem* parent) : SceneObject(parent) {
    setFlag(ItemHasContents);
}

void RasterObject::repaint() {
    if (isVisible()) {
        polish();
    }
}

void RasterObject::itemChange(ItemChange change, const ItemChangeData& data) {
    SceneObject::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged ||
        (change == ItemSceneChange && data.window)) {
        repaint();
    }
}

void RasterObject::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    if (now.size() != before.size()) {
        repaint();
    }
}

void RasterObject::updatePolish() {
    if (!isVisible() || !stage()) {
        return;
    }
    image_rect_ = painted_rect();
    const double pixels_per_unit =
        QLineF(mapToScene({0, 0}), mapToScene({1, 0})).length() * stage()->effectiveDevicePixelRatio();
    QSize pixels = (image_rect_.size() * pixels_per_unit).toSize();
    if (pixels.width() > longest_side || pixels.height() > longest_side) {
        pixels.scale(longest_side, longest_side, Qt::KeepAspectRatio);
    }
    image_ = pixels.isEmpty() ? QImage() : paint(stage()->pictures(), pixels);
    update();
}

QSGNode* RasterObject::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) {
    if (image_.isNull()) {
        delete old_node;
        return nullptr;
    }
    auto* node = old_node ? static_cast<ImageNode*>(old_node) : new ImageNode;
    auto texture = stage()->pictures().texture(*window(), image_);
    if (texture != node->shared_texture) {
        node->setTexture(texture.get());
        node->shared_texture = std::move(texture);
    }
    node->setFiltering(QSGTexture::Linear);
    node->setRect(image_rect_);
    return node;
}

} // namespace meldhaven
