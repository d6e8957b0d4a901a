// A named thing on screen, with the game's rectangle model.
//
// In that model y grows upwards. An object hangs from its anchor, a point of its parent given in fractions
// ((0, 0) bottom left, (1, 1) top right), by its pivot, a point of its own. Its anchored position is the
// pivot's offset from the anchor, its local position the offset from the parent's pivot. Anchors that lie
// apart stretch the object between them.
//
// The model takes over as soon as one of these values is set, in QML (`anchor`, `pivot`, `at`) or from code.
// Until then the object is an ordinary item, which Qt's anchors, rows and columns may place. Use one way or
// the other for an object, never both.
#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <stdexcept>

namespace meldhaven {

class Stage;

/// A scene and its controller do not fit together. This is a programming error, and fails any test.
struct SceneError : std::logic_error {
    explicit SceneError(const QString& what) : std::logic_error(what.toStdString()) {}
};

// Classes derived from this one spell their base with its namespace; qmllint cannot follow it otherwise.
class SceneObject : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)
    Q_PROPERTY(QPointF anchor READ anchor_min WRITE set_anchor NOTIFY placementChanged)
    Q_PROPERTY(QPointF pivot READ pivot WRITE set_pivot NOTIFY placementChanged)
    Q_PROPERTY(QPointF at READ anchored_position WRITE set_anchored_position NOTIFY placementChanged)
    Q_PROPERTY(bool animated READ animated NOTIFY stageChanged)

public:
    explicit SceneObject(QQuickItem* parent = nullptr);

    virtual QString name() const { return objectName(); }
    void set_name(const QString& name);
    /// What a reader sees written on the object.
    virtual QString text() const { return {}; }
    /// False while the object is greyed out.
    virtual bool usable() const { return isEnabled(); }

    /// The nearest descendant for each of the names joined by "/" in turn. Throws SceneError when there is
    /// none, or when it is no T.
    template <typename T = SceneObject>
    T& find(const QString& path) const {
        if (auto* found = qobject_cast<T*>(&find_object(path))) {
            return *found;
        }
        throw SceneError(path + QStringLiteral(" is no ") + QLatin1String(T::staticMetaObject.className()));
    }

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void set_shown(bool shown) { setVisible(shown); }
    /// False also while an ancestor is hidden.
    bool shown() const { return isVisible(); }

    /// Writes a property that the scene declares. Throws SceneError when there is none of that name.
    void set(const char* property, const QVariant& value);

    QPointF anchor_min() const { return anchor_min_; }
    void set_anchor(QPointF anchor) { set_anchors(anchor, anchor); }
    void set_anchors(QPointF min, QPointF max);
    QPointF pivot() const { return pivot_; }
    void set_pivot(QPointF pivot);
    QPointF anchored_position() const { return anchored_position_; }
    void set_anchored_position(QPointF position);
    QPointF local_position() const { return anchored_position_ + anchor_from_parent_pivot(); }
    void set_local_position(QPointF position) {
        set_anchored_position(position - anchor_from_parent_pivot());
    }
    /// Along an axis that is stretched, the size is what is added to the distance between the anchors.
    void set_size(QSizeF size);
    void set_scale(double scale);

    /// Moves the object under another parent, above its new siblings, keeping its place and size on screen.
    void reparent_in_place(SceneObject& parent);
    /// Moves the object under another parent, above its new siblings, keeping its position and scale values.
    void reparent(SceneObject& parent);
    void bring_to_front();

    /// The canvas that the object is drawn on, for things that must lie above everything else on it.
    Q_INVOKABLE QQuickItem* canvas() const;
    /// False in virtual time, where Qt's own animations would never finish.
    bool animated() const;

Q_SIGNALS:
    void nameChanged();
    void placementChanged();
    void stageChanged();

protected:
    Stage* stage() const;
    /// The object now covers another number of pixels, because it or an ancestor was scaled.
    virtual void rescaled() {}
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    SceneObject& find_object(const QString& path) const;
    QSizeF parent_size() const;
    QPointF anchor_point() const;
    QPointF anchor_from_parent_pivot() const;
    QPointF pivot_in_item() const { return {pivot_.x() * width(), (1 - pivot_.y()) * height()}; }
    void placement_changed();
    void follow_parent();
    void place();
    static void notify_rescaled(QQuickItem& item);

    QPointF anchor_min_{0.5, 0.5};
    QPointF anchor_max_{0.5, 0.5};
    QPointF pivot_{0.5, 0.5};
    QPointF anchored_position_;
    QSizeF stretch_margin_{0, 0};
    bool placed_by_model_ = false;
    QMetaObject::Connection parent_width_;
    QMetaObject::Connection parent_height_;
};

} // namespace meldhaven
