// The surface that a scene is drawn on. It fills its parent and scales with it, so that layout values are in
// canvas units whatever the window's size.
#pragma once

#include "platform/scene/scene_object.h"

namespace meldhaven {

class SceneCanvas : public meldhaven::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// The canvas is `contentHeight` units high, unless that would leave it less than `contentWidth` wide:
    /// then everything is scaled down, and the canvas is taller.
    Q_PROPERTY(double contentWidth MEMBER content_width_ NOTIFY contentSizeChanged)
    Q_PROPERTY(double contentHeight MEMBER content_height_ NOTIFY contentSizeChanged)

public:
    explicit SceneCanvas(QQuickItem* parent = nullptr);

    void set_content_width(double width) { set("contentWidth", width); }
    void set_content_height(double height) { set("contentHeight", height); }

Q_SIGNALS:
    void contentSizeChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void fit_parent();

    double content_width_ = 486;
    double content_height_ = 1080;
};

} // namespace meldhaven
