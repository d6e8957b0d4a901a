#include "platform/scene/raster_object.h"

#include "platform/scene/stage.h"

#include <QSGImageNode>

namespace meldhaven {
namespace {

// Only backgrounds get this large, and they are soft enough to be stretched.
constexpr int longest_side = 2048;

constexpr int clear_margin = 2;

struct ImageNode : QSGNode {
    explicit ImageNode(QQuickWindow& window) : image(window.createImageNode()) { appendChildNode(image); }

    QSGImageNode* const image;
    std::shared_ptr<QSGTexture> shared_texture;
};

/// One of the item's units along its top edge, as it lies in the window.
QLineF unit_in_window(const QQuickItem& item) {
    return {item.mapToScene({0, 0}), item.mapToScene({1, 0})};
}

/// How long one of the item's units is in the window across and down; a stretch can make them differ.
QSizeF unit_size_in_window(const QQuickItem& item) {
    return {unit_in_window(item).length(), QLineF(item.mapToScene({0, 0}), item.mapToScene({0, 1})).length()};
}

bool is_slanted(const QQuickItem& item) {
    return !qFuzzyIsNull(unit_in_window(item).dy());
}

/// No renderer smooths the rim of a slanted texture, but all of them blend its edge into clear pixels.
void add_clear_margin(QImage& image, QRectF& area) {
    const double across = clear_margin * area.width() / image.width();
    const double down = clear_margin * area.height() / image.height();
    area.adjust(-across, -down, across, down);
    image = image.copy(image.rect().adjusted(-clear_margin, -clear_margin, clear_margin, clear_margin));
}

/// The area moved and sized by a fraction of a pixel, so that each of the image's pixels covers one of the
/// screen's and thin lines stay crisp.
QRectF on_whole_pixels(const QQuickItem& item, const QRectF& area, QSize pixels) {
    if (is_slanted(item) || std::max(pixels.width(), pixels.height()) >= longest_side) {
        return area;
    }
    const double density = item.window()->effectiveDevicePixelRatio();
    const QPointF corner = (item.mapToScene(area.topLeft()) * density).toPoint();
    return item.mapRectFromScene({corner / density, QSizeF(pixels) / density});
}

/// In software, blending neighbours is slow, and only blurs an upright image that has its exact size.
QSGTexture::Filtering filtering_for(const QQuickItem& item) {
    const bool software = item.window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    return software && !is_slanted(item) ? QSGTexture::Nearest : QSGTexture::Linear;
}

} // namespace

RasterObject::RasterObject(QQuickItem* parent) : SceneObject(parent) {
    setFlag(ItemHasContents);
}

void RasterObject::repaint() {
    if (isVisible()) {
        polish();
        if (stage() && !std::exchange(queued_, true)) {
            stage()->queue_painting(this);
        }
    }
}

std::optional<PaintJob> RasterObject::take_painting_job() {
    queued_ = false;
    if (!isVisible() || !stage()) {
        return std::nullopt;
    }
    const QSize pixels = pixel_size();
    return pixels.isEmpty() ? std::nullopt : painting_job(stage()->pictures(), pixels);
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

QSize RasterObject::pixel_size(double growth) const {
    const QSizeF unit = unit_size_in_window(*this) * stage()->effectiveDevicePixelRatio() * growth;
    const QSizeF area = painted_rect().size();
    QSize pixels = QSizeF(area.width() * unit.width(), area.height() * unit.height()).toSize();
    if (pixels.width() > longest_side || pixels.height() > longest_side) {
        pixels.scale(longest_side, longest_side, Qt::KeepAspectRatio);
    }
    return pixels;
}

double RasterObject::drawing_error() const {
    const QSize pixels = stage() ? pixel_size() : QSize();
    if (pixels.isEmpty()) {
        return 0;
    }
    const QRectF meant = mapRectToScene(painted_rect());
    const QRectF drawn = mapRectToScene(on_whole_pixels(*this, painted_rect(), pixels));
    return std::max({std::abs(drawn.left() - meant.left()), std::abs(drawn.right() - meant.right()),
                     std::abs(drawn.top() - meant.top()), std::abs(drawn.bottom() - meant.bottom())});
}

void RasterObject::updatePolish() {
    if (!isVisible() || !stage()) {
        return;
    }
    image_rect_ = painted_rect();
    const QSize pixels = pixel_size();
    image_ = pixels.isEmpty() ? QImage() : paint(stage()->pictures(), pixels);
    if (!image_.isNull() && is_slanted(*this)) {
        add_clear_margin(image_, image_rect_);
    }
    update();
}

QSGNode* RasterObject::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) {
    if (image_.isNull()) {
        delete old_node;
        return nullptr;
    }
    auto* node = old_node ? static_cast<ImageNode*>(old_node) : new ImageNode(*window());
    auto texture = stage()->pictures().texture(*window(), image_);
    if (texture != node->shared_texture) {
        node->image->setTexture(texture.get());
        node->shared_texture = std::move(texture);
    }
    node->image->setFiltering(filtering_for(*this));
    node->image->setSourceRect(image_.rect());
    node->image->setRect(on_whole_pixels(*this, image_rect_, image_.size()));
    return node;
}

} // namespace meldhaven
