/*
 * Refits the canvas whenever its parent, the parent's size or the content size changes.
 */
#include "platform/scene/scene_canvas.h"

#include <algorithm>

namespace meldhaven {

SceneCanvas::SceneCanvas(QQuickItem* parent) : SceneObject(parent) {
    // Scaling about the top left corner keeps the canvas on its parent's corner.
    setTransformOrigin(TopLeft);
    connect(this, &SceneCanvas::contentSizeChanged, this, &SceneCanvas::fit_parent);
}

void SceneCanvas::itemChange(ItemChange change, const ItemChangeData& data) {
    SceneObject::itemChange(change, data);
    if (change == ItemParentHasChanged && data.item) {
        connect(data.item, &QQuickItem::widthChanged, this, &SceneCanvas::fit_parent);
        connect(data.item, &QQuickItem::heightChanged, this, &SceneCanvas::fit_parent);
        fit_parent();
    }
}

void SceneCanvas::fit_parent() {
    if (!parentItem() || parentItem()->size().isEmpty()) {
        return;
    }
    const QSizeF room = parentItem()->size();
    // The tighter side decides. With the default content size, a parent of 243 by 1080 gives
    // min(0.5, 1) = 0.5, and a canvas of 486 by 2160.
    const double scale = std::min(room.width() / content_width_, room.height() / content_height_);
    setSize(room / scale);
    setScale(scale);
}

} // namespace meldhaven
