/*
 * Keeps the handlers of a scene by name and runs them under a guard. Errors from handlers and from
 * routines both end in report, which sorts them by type.
 */
#include "platform/scene/scene.h"

#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/scene/stage.h"
#include "platform/scene/widget.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

Scene::Scene(Stage& host, std::unique_ptr<SceneCanvas> canvas)
    : stage(host), root(std::move(canvas)), web(host.platform()),
      routines(host.platform().clock, [this](const std::exception_ptr& error) { report(error); }),
      sound_on(host.platform().preferences.get_int("soundOn") == 1) {}

void Scene::bind(const QString& handler, Handler call) {
    if (handlers_.contains(handler)) {
        throw SceneError(u"The handler %1 is bound twice"_s.arg(handler));
    }
    handlers_[handler] = std::move(call);
}

void Scene::call_handler(const QString& handler, const QVariant& argument) {
    run_guarded([&] {
        // An unknown name yields an empty function. The throw below is inside the guard, so it is
        // reported and doesn't reach the caller.
        const Handler call = handlers_.value(handler);
        if (!call) {
            throw SceneError(u"Nothing handles %1"_s.arg(handler));
        }
        call(argument);
    });
}

void Scene::run_guarded(const std::function<void()>& code) {
    try {
        code();
    } catch (const std::exception&) {
        report(std::current_exception());
    }
}

// Bind the handlers before this call. Widgets with an empty handler name are passed over.
void Scene::check_handlers() const {
    for (const Widget* widget : root->findChildren<Widget*>()) {
        if (!widget->handler().isEmpty() && !handlers_.contains(widget->handler())) {
            throw SceneError(u"Nothing handles %1"_s.arg(widget->handler()));
        }
    }
}

void Scene::report(const std::exception_ptr& error) const {
    // Rethrowing is the way to learn the type of a stored exception. SceneError must be caught
    // first, since it is a std::exception too and would otherwise go to the device's log.
    try {
        std::rethrow_exception(error);
    } catch (const SceneError& fault) {
        qWarning("%s: %s", qUtf8Printable(root->name()), fault.what());
    } catch (const std::exception& failure) {
        stage.platform().device.log(
            u"%1: a step ended early: %2"_s.arg(root->name(), QString::fromUtf8(failure.what())));
    }
}

} // namespace meldhaven
