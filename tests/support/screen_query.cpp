/*
 * Answers, from the live tree of Qt Quick items, which named objects are shown, where they lie in
 * the window and whether a tap would reach them. Only SceneObjects have names here; a plain Qt
 * item counts as part of the nearest SceneObject above it. Apart from `finish_layout`, the queries
 * read positions as they stand, so that function has to run first whenever something may have
 * moved.
 */
#include "support/screen_query.h"

#include "platform/scene/raster_object.h"
#include "platform/scene/widget.h"

#include <QQuickWindow>

#include <algorithm>
#include <ranges>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

template <typename Visit>
void for_each_shown(QQuickItem& item, const Visit& visit) {
    // The parent comes before its children, and a hidden child is skipped with all that is below
    // it. The root itself is not checked.
    visit(item);
    for (QQuickItem* child : item.childItems()) {
        if (child->isVisible()) {
            for_each_shown(*child, visit);
        }
    }
}

SceneObject* owner_of(QQuickItem* item) {
    while (item && !qobject_cast<SceneObject*>(item)) {
        item = item->parentItem();
    }
    // The loop ends at a SceneObject or at null, so the cast fits either way, and callers may get
    // null.
    return static_cast<SceneObject*>(item);
}

bool is_within(const QQuickItem* item, const QQuickItem* ancestor) {
    return item == ancestor || ancestor->isAncestorOf(item);
}

// The uppermost item at the point that is either the target or takes taps.
QQuickItem* uppermost(QQuickItem& item, QPointF point, const SceneObject& target) {
    const bool inside = item.contains(item.mapFromScene(point));
    // A clipping item cuts its children off at its edge. Without clipping the search goes on even
    // if the point misses the item, as Qt lets children lie outside their parent.
    if (!item.isVisible() || (item.clip() && !inside)) {
        return nullptr;
    }
    QList<QQuickItem*> children = item.childItems();
    // Qt draws siblings by z, and later ones above earlier ones of equal z. The stable sort keeps
    // that order, and going through it backwards starts at the top.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        if (QQuickItem* found = uppermost(*child, point, target)) {
            return found;
        }
    }
    // An item that accepts no left button, such as a plain image, lets the tap through. The target
    // counts even if it takes none itself.
    const bool takes_taps = item.isEnabled() && (item.acceptedMouseButtons() & Qt::LeftButton);
    return inside && (takes_taps || &item == &target) ? &item : nullptr;
}

// The points of a grid over the rectangle, the most central first.
QList<QPointF> sample_points(const QRectF& rect) {
    // An odd number puts one sample right in the centre: over a width of 150 the points lie at 5,
    // 15 and so on to 145, with 75 in the middle. An uncovered object is thus tapped at its
    // centre.
    constexpr int steps = 15;
    QList<QPointF> points;
    for (int row = 0; row < steps; ++row) {
        for (int column = 0; column < steps; ++column) {
            points.append(rect.topLeft() + QPointF(rect.width() * (column + 0.5) / steps,
                                                   rect.height() * (row + 0.5) / steps));
        }
    }
    std::ranges::stable_sort(points, {},
                             [&](QPointF point) { return (point - rect.center()).manhattanLength(); });
    return points;
}

bool scrolls(const QQuickItem& item) {
    // Starts at the parent, so a scrolling area is not itself taken for scrolled content.
    const QQuickItem* parent = item.parentItem();
    return parent && (parent->inherits("QQuickFlickable") || scrolls(*parent));
}

} // namespace

QString path_of(const SceneObject& object) {
    QStringList names;
    for (const SceneObject* step = &object; step; step = owner_of(step->parentItem())) {
        if (!step->name().isEmpty()) {
            names.prepend(step->name());
        }
    }
    return names.join(u'/');
}

QList<SceneObject*> shown_objects(QQuickItem& root) {
    QList<SceneObject*> objects;
    for_each_shown(root, [&](QQuickItem& item) {
        if (auto* object = qobject_cast<SceneObject*>(&item); object && !object->name().isEmpty()) {
            objects.append(object);
        }
    });
    return objects;
}

QList<SceneObject*> shown_objects(QQuickItem& root, const QString& ending) {
    const QString last_name = ending.section(u'/', -1);
    QList<SceneObject*> objects = shown_objects(root);
    objects.removeIf([&](const SceneObject* object) {
        // The slash put before both sides makes whole names match: "Play/Text" fits
        // "Menu/Play/Text" but not "Menu/NewPlay/Text". Comparing the last name first saves
        // building paths that cannot fit.
        return object->name() != last_name || !(u'/' + path_of(*object)).endsWith(u'/' + ending);
    });
    return objects;
}

QRectF rect_of(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

QRectF rect_on_screen(const QQuickItem& item) {
    QRectF rect = rect_of(item) & QRectF({0, 0}, item.window()->size());
    // Each clipping ancestor cuts the rectangle further. A row 100 high with 60 of it below the
    // edge of its list keeps 40, and one scrolled out altogether ends up empty.
    for (const QQuickItem* ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip()) {
            rect &= rect_of(*ancestor);
        }
    }
    return rect;
}

std::optional<QPointF> uncovered_point(SceneObject& object) {
    for (const QPointF point : sample_points(rect_on_screen(object))) {
        // A control that the object is a part of, such as a label's button, does not cover it.
        const SceneObject* top = owner_of(uppermost(*object.window()->contentItem(), point, object));
        if (top && (is_within(top, &object) || is_within(&object, top))) {
            return point;
        }
    }
    return std::nullopt;
}

void finish_layout(QQuickItem& root) {
    const auto polish = [](const auto& again, QQuickItem& item) -> void {
        // A list makes its rows before they are laid out; a column is laid out after its children.
        const bool only_paints = qobject_cast<RasterObject*>(&item) != nullptr;
        if (!only_paints) {
            item.ensurePolished();
        }
        // The children are read after the first polish, so that rows it has just made are laid out
        // too.
        for (QQuickItem* child : item.childItems()) {
            if (child->isVisible()) {
                again(again, *child);
            }
        }
        if (!only_paints) {
            item.ensurePolished();
        }
    };
    // A lambda cannot name itself, so it is handed to itself as an argument to recurse.
    polish(polish, root);
}

QStringList layout_faults(QQuickItem& root) {
    // One pixel of slack on each side forgives rounding: in a window 432 wide, an object may reach
    // from -1 to 433.
    const QRectF window = QRectF({0, 0}, root.window()->size()).adjusted(-1, -1, 1, 1);
    QStringList faults;
    for_each_shown(root, [&](QQuickItem& item) {
        const auto* widget = qobject_cast<Widget*>(&item);
        const bool matters = widget && (!widget->handler().isEmpty() || !widget->text().isEmpty());
        // What lies in a scrolling area may reach beyond the window, since a player can bring it
        // into view.
        if (matters && !scrolls(item) && !item.size().isEmpty() && !window.contains(rect_of(item))) {
            faults.append(u"%1 reaches beyond the window"_s.arg(path_of(*widget)));
        }
        if (const auto* raster = qobject_cast<RasterObject*>(&item); raster && raster->drawing_error() > 2) {
            faults.append(u"%1 is drawn off its area"_s.arg(path_of(*raster)));
        }
        if (item.inherits("QQuickText") && item.property("truncated").toBool()) {
            faults.append(
                u"%1 cuts \"%2\" short"_s.arg(path_of(*owner_of(&item)), item.property("text").toString()));
        }
    });
    return faults;
}

} // namespace meldhaven
