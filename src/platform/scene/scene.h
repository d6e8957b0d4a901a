// One visit to a screen: its objects, and the handlers and routines that its controller attaches.
// All of it ends when another scene is loaded.
#pragma once

#include "platform/routine.h"
#include "platform/scene/scene_canvas.h"
#include "platform/web_service.h"

namespace meldhaven {

class Scene {
public:
    using Handler = std::function<void(const QVariant& argument)>;

    Scene(Stage& host, std::unique_ptr<SceneCanvas> canvas);

    void bind(const QString& handler, Handler call);
    void call_handler(const QString& handler, const QVariant& argument);
    /// Runs game code. An error that it throws ends it with a log line, and never the program.
    void run_guarded(const std::function<void()>& code);
    /// Throws SceneError when a widget calls a handler that nobody has bound.
    void check_handlers() const;

    Stage& stage;
    const std::unique_ptr<SceneCanvas> root;
    const WebService web;
    Routines routines;
    bool sound_on;

private:
    void report(const std::exception_ptr& error) const;

    QHash<QString, Handler> handlers_;
};

} // namespace meldhaven
