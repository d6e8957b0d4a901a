// Finds shown scene objects by path and works out where a finger could reach them.
#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>

#include <optional>

class QQuickItem;

namespace meldhaven {

class SceneObject;

/// The names from the scene's root down to the object, joined by "/". Objects without a name are passed over.
QString path_of(const SceneObject& object);

/// Every shown object that has a name, parents before their children.
QList<SceneObject*> shown_objects(QQuickItem& root);
/// Those whose path ends in `ending`, which is made of whole names.
QList<SceneObject*> shown_objects(QQuickItem& root, const QString& ending);

/// In window pixels.
QRectF rect_of(const QQuickItem& item);
/// The part of the item that neither the window nor a list around it cuts off.
QRectF rect_on_screen(const QQuickItem& item);
/// A point where nothing that takes taps lies over the object, as near its centre as can be.
std::optional<QPointF> uncovered_point(SceneObject& object);

/// Finishes the layout of rows, columns and lists, which otherwise waits for the next frame.
void finish_layout(QQuickItem& root);

/// What a player would wince at: controls that reach beyond the window, texts that are cut short and
/// surfaces or pictures that are drawn smaller, larger or elsewhere than they are laid out.
QStringList layout_faults(QQuickItem& root);

} // namespace meldhaven
