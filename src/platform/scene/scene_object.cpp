/*
 * Turns anchors, pivot and anchored position into the position and size of a Qt item, and looks up
 * objects by name. The setters store their value and lead to place, which computes the geometry
 * afresh. Once the model has taken over, place also runs when the parent or the object's own size
 * changes. Scale and parent changes are passed down the item tree, so that descendants learn of
 * their new size on screen.
 */
#include "platform/scene/scene_object.h"

#include "platform/scene/scene_canvas.h"
#include "platform/scene/stage.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// Searches level by level, so a child is found before a grandchild of the same name. Plain items
// can't match, but their children are searched too.
SceneObject* nearest_descendant(const QQuickItem& root, const QString& name) {
    QList<QQuickItem*> queue = root.childItems();
    // The queue grows during the loop, which rules out iterators and a range-based loop.
    for (qsizetype next = 0; next < queue.size(); ++next) {
        auto* object = qobject_cast<SceneObject*>(queue[next]);
        if (object && object->name() == name) {
            return object;
        }
        queue += queue[next]->childItems();
    }
    return nullptr;
}

// The product of the scales from the item up to the root.
double scale_on_screen(const QQuickItem* item) {
    return item ? item->scale() * scale_on_screen(item->parentItem()) : 1;
}

} // namespace

SceneObject::SceneObject(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &QQuickItem::scaleChanged, this, [this] { notify_rescaled(*this); });
}

void SceneObject::set_name(const QString& name) {
    setObjectName(name);
    Q_EMIT nameChanged();
}

SceneObject& SceneObject::find_object(const QString& path) const {
    SceneObject* found = nullptr;
    for (const QString& step : path.split(u'/')) {
        // Each step searches below the object found by the step before: "a/b" finds a first, then
        // b inside it.
        found = nearest_descendant(found ? *found : *this, step);
        if (!found) {
            throw SceneError(u"%1 holds no object %2"_s.arg(name(), path));
        }
    }
    return *found;
}

void SceneObject::set(const char* property, const QVariant& value) {
    if (!setProperty(property, value)) {
        throw SceneError(u"%1 has no property %2 of that type"_s.arg(name(), QLatin1String(property)));
    }
}

void SceneObject::set_anchors(QPointF min, QPointF max) {
    anchor_min_ = min;
    anchor_max_ = max;
    placement_changed();
}

void SceneObject::set_pivot(QPointF pivot) {
    pivot_ = pivot;
    placement_changed();
}

void SceneObject::set_anchored_position(QPointF position) {
    anchored_position_ = position;
    placement_changed();
}

void SceneObject::set_size(QSizeF size) {
    // Kept for both axes, though only a stretched one reads it, in place. An axis whose anchors
    // coincide takes the size directly.
    stretch_margin_ = size;
    if (anchor_min_.x() == anchor_max_.x()) {
        setWidth(size.width());
    }
    if (anchor_min_.y() == anchor_max_.y()) {
        setHeight(size.height());
    }
    place();
}

void SceneObject::set_scale(double scale) {
    setScale(scale);
}

void SceneObject::reparent_in_place(SceneObject& parent) {
    // Place and scale must be measured before the move, while the old parent still counts. An
    // object shown at 0.5 that moves under a parent shown at 1 gets the scale 0.5.
    const QPointF pivot = mapToItem(&parent, pivot_in_item()) - parent.pivot_in_item();
    const double scale = scale_on_screen(this) / scale_on_screen(&parent);
    reparent(parent);
    set_scale(scale);
    // Qt's y grows downwards and the model's upwards, hence the sign. This comes after the move
    // because it works from the new parent's size and pivot.
    set_local_position({pivot.x(), -pivot.y()});
}

void SceneObject::reparent(SceneObject& parent) {
    setParentItem(&parent);
    bring_to_front();
}

void SceneObject::bring_to_front() {
    // The object must have a parent. Among siblings of equal z, the last child is drawn on top.
    if (QQuickItem* front = parentItem()->childItems().last(); front != this) {
        stackAfter(front);
    }
}

QQuickItem* SceneObject::canvas() const {
    QQuickItem* ancestor = parentItem();
    while (ancestor && !qobject_cast<SceneCanvas*>(ancestor)) {
        ancestor = ancestor->parentItem();
    }
    return ancestor;
}

bool SceneObject::animated() const {
    return stage() && stage()->animated();
}

Stage* SceneObject::stage() const {
    // Null while the object is in no window, or in one that is not a Stage.
    return qobject_cast<Stage*>(window());
}

void SceneObject::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged && data.item) {
        if (placed_by_model_) {
            follow_parent();
            place();
        }
        notify_rescaled(*this);
    } else if (change == ItemSceneChange && data.window) {
        Q_EMIT stageChanged();
    }
}

void SceneObject::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // The pivot's place inside the item depends on its size. When place itself sets the size, this
    // calls it again, and that ends once the size no longer changes.
    if (now.size() != before.size()) {
        place();
    }
}

QSizeF SceneObject::parent_size() const {
    return parentItem() ? parentItem()->size() : QSizeF(0, 0);
}

// From the parent's bottom left corner, y upwards.
QPointF SceneObject::anchor_point() const {
    // With anchors at 0.2 and 0.8 across, a pivot of 0.5 and a parent 300 wide, the point is at
    // (0.2 + 0.6 * 0.5) * 300 = 150.
    const QPointF span = anchor_max_ - anchor_min_;
    return {(anchor_min_.x() + span.x() * pivot_.x()) * parent_size().width(),
            (anchor_min_.y() + span.y() * pivot_.y()) * parent_size().height()};
}

QPointF SceneObject::anchor_from_parent_pivot() const {
    const auto* parent = qobject_cast<SceneObject*>(parentItem());
    // A parent that is a plain item counts as having its pivot in the centre.
    const QPointF pivot = parent ? parent->pivot_ : QPointF(0.5, 0.5);
    return anchor_point() - QPointF(pivot.x() * parent_size().width(), pivot.y() * parent_size().height());
}

void SceneObject::placement_changed() {
    // Only the first value set starts following the parent; later changes of parent are handled in
    // itemChange.
    if (!std::exchange(placed_by_model_, true)) {
        follow_parent();
    }
    place();
    Q_EMIT placementChanged();
}

void SceneObject::follow_parent() {
    // Without this, a former parent would still trigger place.
    disconnect(parent_width_);
    disconnect(parent_height_);
    if (const QQuickItem* parent = parentItem()) {
        parent_width_ = connect(parent, &QQuickItem::widthChanged, this, &SceneObject::place);
        parent_height_ = connect(parent, &QQuickItem::heightChanged, this, &SceneObject::place);
    }
}

void SceneObject::place() {
    if (!placed_by_model_) {
        return;
    }
    // The size comes before the position, because pivot_in_item reads the width and height.
    const QPointF span = anchor_max_ - anchor_min_;
    if (span.x() != 0) {
        setWidth(span.x() * parent_size().width() + stretch_margin_.width());
    }
    if (span.y() != 0) {
        setHeight(span.y() * parent_size().height() + stretch_margin_.height());
    }
    const QPointF pivot = anchor_point() + anchored_position_;
    // Flips y: in a parent 400 high, a pivot 100 above the bottom is at 300 from the top. An
    // object 50 high with a centred pivot then starts at 275.
    setPosition(QPointF(pivot.x(), parent_size().height() - pivot.y()) - pivot_in_item());
    // Scaling then leaves the pivot where it is.
    setTransformOriginPoint(pivot_in_item());
}

void SceneObject::notify_rescaled(QQuickItem& item) {
    if (auto* object = qobject_cast<SceneObject*>(&item)) {
        object->rescaled();
    }
    // Goes through plain items as well, since scene objects may lie below them.
    for (QQuickItem* child : item.childItems()) {
        notify_rescaled(*child);
    }
}

} // namespace meldhaven
