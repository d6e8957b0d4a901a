// The game's window. It shows one scene at a time and hands it taps, the back key and changes of size.
#pragma once

#include "platform/platform.h"
#include "platform/scene/pictures.h"
#include "platform/scene/scene_list.h"

#include <QPointer>
#include <QQuickWindow>

#include <optional>

class QQmlComponent;
class QQmlEngine;

namespace meldhaven {

class RasterObject;

class Stage : public QQuickWindow {
    Q_OBJECT

public:
    Stage(const Platform& platform, SceneList scenes, Artist artist);
    ~Stage() override;

    /// Replaces the current scene once the running handler has finished; the last name asked for wins.
    /// Throws SceneError for an unknown name.
    void load_scene(const QString& name);
    bool has_scene(const QString& name) const;
    /// Empty while no scene is open.
    const QString& scene_name() const { return scene_name_; }
    Scene* scene() const { return scene_.get(); }
    Controller* controller() const { return controller_.get(); }

    /// Makes a QML file's object above the scene, where it outlasts scene changes until the caller deletes
    /// it. Throws SceneError when the file cannot be loaded.
    QObject* create_overlay(const QString& source);

    void call_handler(const QString& handler, const QVariant& argument);

    double aspect() const { return static_cast<double>(width()) / std::max(1, height()); }
    const Platform& platform() const { return platform_; }
    Pictures& pictures() { return pictures_; }

    /// Has the object's picture painted, beside others, before the next frame is made.
    void queue_painting(RasterObject* object);

    bool animated() const { return animated_; }
    void set_animated(bool animated) { animated_ = animated; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;

private:
    void open_pending_scene();
    void open_scene(const SceneEntry& entry);
    void close_scene();
    QObject* create(const QString& source, double layer);
    void tell(void (Controller::*event)());
    void touched(QPointF position);
    void paint_queued();
    /// Nothing reaches a scene that is on its way out, so a double tap acts once.
    bool takes_input() const { return controller_ && !pending_scene_; }

    const Platform platform_;
    const SceneList scenes_;
    Pictures pictures_;
    std::unique_ptr<QQmlEngine> engine_;
    QHash<QString, QQmlComponent*> components_;
    std::optional<QString> pending_scene_;
    QString scene_name_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Controller> controller_;
    bool animated_ = true;
    std::vector<QPointer<RasterObject>> to_paint_;
};

} // namespace meldhaven
