// The code behind a scene. A screen is one Controller, which may hand parts of its work to Components.
#pragma once

#include "platform/audio.h"
#include "platform/preferences.h"
#include "platform/scene/picture.h"
#include "platform/scene/scene.h"
#include "platform/scene/widget.h"

namespace meldhaven {

/// A piece of a screen's behaviour, with short ways to reach the scene and the platform. It finds its
/// objects and binds its handlers while it is constructed, so a wrong name fails when the scene loads.
class Component {
public:
    explicit Component(Scene& scene) : scene_(scene) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

protected:
    Scene& scene() const { return scene_; }
    SceneCanvas& canvas() const { return *scene_.root; }

    template <typename T = SceneObject>
    T& find(const char* path) const {
        return canvas().find<T>(QString::fromUtf8(path));
    }

    /// `call` takes nothing, or the widget's argument as an int, a bool, a double, a QString or a QVariant.
    template <typename Call>
    void bind(const char* handler, Call call) const {
        scene_.bind(QString::fromUtf8(handler), adapt(std::function(std::move(call))));
    }

    RoutineHandle start(Routine routine) const { return scene_.routines.start(std::move(routine)); }
    /// Takes effect once the running handler or routine step has finished.
    void load_scene(const QString& name) const;
    /// The window's width divided by its height.
    double aspect() const;

    const Platform& platform() const;
    Preferences& prefs() const { return platform().preferences; }
    const WebService& web() const { return scene_.web; }
    void log(const QString& line) const;

    /// Plays only while the scene's sound is on. It starts on when "soundOn" is 1.
    void play(Sound clip) const;
    void click() const { play(Sound::ButtonSound); }
    void set_sound_on(bool on) const { scene_.sound_on = on; }

private:
    static Scene::Handler adapt(std::function<void()> call) {
        return [call = std::move(call)](const QVariant&) { call(); };
    }

    template <typename Argument>
    static Scene::Handler adapt(std::function<void(Argument)> call) {
        return [call = std::move(call)](const QVariant& argument) {
            call(argument.value<std::remove_cvref_t<Argument>>());
        };
    }

    Scene& scene_;
};

class Controller : public Component {
public:
    using Component::Component;

protected:
    friend class Stage;

    /// Runs once, after the first `size_objects`.
    virtual void on_start() {}
    /// Lays the screen out: when the scene starts, and whenever the window's size changes.
    virtual void size_objects() {}
    virtual void on_back_key() {}
    /// A finger or the mouse went down, anywhere.
    virtual void on_touch() {}
};

} // namespace meldhaven
