/*
 * Runs a window that shows QML scenes one after another. A request to change scene is only noted,
 * then carried out from a zero-delay clock call that closes the old scene, builds the new root
 * object and makes its controller. Touches, the back key and size changes reach that controller
 * through `tell`, while widgets come in through `call_handler`; input is dropped while a change is
 * pending. Raster objects queue themselves for painting, and the queue is painted as one batch
 * just before a frame is made.
 */
#include "platform/scene/stage.h"

#include "platform/device.h"
#include "platform/scene/controller.h"
#include "platform/scene/raster_object.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr QSize phone_size{540, 960};
constexpr double scene_layer = 0;
constexpr double overlay_layer = 1;

bool is_back_key(const QKeyEvent& event) {
    return event.key() == Qt::Key_Back || event.key() == Qt::Key_Escape;
}

// The variable is set before the engine is constructed, because the engine reads it as it starts.
std::unique_ptr<QQmlEngine> make_engine() {
    // The scenes' bindings are so short that compiling them to machine code costs more than it saves.
    qputenv("QV4_FORCE_INTERPRETER", "1");
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(u"qrc:/qml"_s);
    return engine;
}

} // namespace

Stage::Stage(const Platform& platform, SceneList scenes, Artist artist)
    : platform_(platform), scenes_(std::move(scenes)), pictures_(artist), engine_(make_engine()) {
    setColor(Qt::black);
    resize(phone_size);
    // QQuickWindow sizes its content item on a resize event, so without this a scene opened before
    // the first one would lay itself out in an area of zero size.
    contentItem()->setSize(phone_size);
}

Stage::~Stage() {
    close_scene();
    // What is left after the scene are the overlays. They are deleted while the engine, their
    // QObject parent, still exists. `childItems` returns a copy, so items that unlink themselves
    // do not disturb the loop.
    qDeleteAll(contentItem()->childItems());
}

void Stage::load_scene(const QString& name) {
    if (!has_scene(name)) {
        throw SceneError(u"There is no scene %1"_s.arg(name));
    }
    // Only the first request schedules a call; later ones just replace the name. Asking for A and
    // then B before the call comes makes one call, which opens B.
    if (!std::exchange(pending_scene_, name)) {
        // The QPointer turns the call into nothing if the window is gone by then.
        platform_.clock.call_after(0s, [stage = QPointer(this)] {
            if (stage) {
                stage->open_pending_scene();
            }
        });
    }
}

bool Stage::has_scene(const QString& name) const {
    return std::ranges::count(scenes_, name, &SceneEntry::name) > 0;
}

void Stage::open_pending_scene() {
    // Emptied before the new scene opens, so that its controller gets input and a `load_scene`
    // from `on_start` schedules a call of its own.
    const QString name = *std::exchange(pending_scene_, std::nullopt);
    close_scene();
    try {
        // The result is used without a check: `load_scene` has refused unknown names, and the list
        // is const.
        open_scene(*std::ranges::find(scenes_, name, &SceneEntry::name));
    } catch (const std::exception& fault) {
        qWarning("The scene %s cannot be opened: %s", qUtf8Printable(name), fault.what());
        // A failure while making the controller or checking handlers leaves a half-open scene to
        // tear down. One that came before `scene_` was set leaves nothing to do, and the window
        // stays without a scene.
        close_scene();
    }
}

void Stage::open_scene(const SceneEntry& entry) {
    // Owns the object until its type is proven, so a root of the wrong type is deleted when the
    // exception leaves.
    std::unique_ptr<QObject> root(create(entry.source, scene_layer));
    if (!qobject_cast<SceneCanvas*>(root.get())) {
        throw SceneError(u"its root is no SceneCanvas"_s);
    }
    scene_ = std::make_unique<Scene>(*this,
                                     std::unique_ptr<SceneCanvas>(static_cast<SceneCanvas*>(root.release())));
    scene_->root->set_name(entry.name);
    scene_name_ = entry.name;

    controller_ = entry.make_controller(*scene_);
    scene_->check_handlers();
    // Sizes come first, so `on_start` finds the objects already laid out.
    tell(&Controller::size_objects);
    tell(&Controller::on_start);
}

void Stage::close_scene() {
    if (!scene_) {
        return;
    }
    // Routines refer to the controller, and the controller to the scene's objects.
    scene_->routines.stop_all();
    controller_.reset();
    scene_.reset();
    scene_name_.clear();
    pictures_.forget_photos();
    // A scene's wish to keep the screen on ends with it.
    platform_.device.keep_awake(false);
    // The script engine sees only a small part of what a scene held, and would put off freeing it.
    engine_->collectGarbage();
}

QObject* Stage::create_overlay(const QString& source) {
    QObject* overlay = create(source, overlay_layer);
    // Belonging to the engine rather than to a scene's root, the overlay is left alone by
    // `close_scene`.
    overlay->setParent(engine_.get());
    return overlay;
}

QObject* Stage::create(const QString& source, double layer) {
    // One component per source is kept, owned by the engine. The reference lets the new pointer
    // land straight in the table. A component that failed to load stays there too, so a second try
    // reports the same error.
    QQmlComponent*& component = components_[source];
    if (!component) {
        component = new QQmlComponent(engine_.get(), QUrl(source), engine_.get());
    }
    QObject* object = component->isReady() ? component->beginCreate(engine_->rootContext()) : nullptr;
    if (!object) {
        throw SceneError(component->errorString());
    }
    // With its parent in place first, the object's bindings see their final sizes on the first pass.
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        // Overlays at 1 stay above scenes at 0, even scenes created later.
        item->setZ(layer);
        item->setParentItem(contentItem());
    }
    component->completeCreate();
    return object;
}

void Stage::tell(void (Controller::*event)()) {
    // Needs both the scene and the controller, so callers test `takes_input` or `controller_`
    // first, or have just opened the scene.
    scene_->run_guarded([&] { (*controller_.*event)(); });
}

void Stage::call_handler(const QString& handler, const QVariant& argument) {
    if (takes_input()) {
        scene_->call_handler(handler, argument);
    }
}

bool Stage::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        // The frame polishes the objects one by one, so their pictures are painted side by side first.
        paint_queued();
        const bool handled = QQuickWindow::event(event);
        pictures_.forget_fresh();
        return handled;
    }
    if (event->type() == QEvent::KeyPress && is_back_key(*static_cast<QKeyEvent*>(event))) {
        // Holding the key down counts as one press.
        if (takes_input() && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            tell(&Controller::on_back_key);
        }
        // The key is used up even when the scene ignores it, so neither the focused item nor the
        // window's default handling sees it.
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        // Runs before the items get the press, which is still passed on below.
        touched(static_cast<QPointerEvent*>(event)->point(0).position());
    }
    return QQuickWindow::event(event);
}

void Stage::queue_painting(RasterObject* object) {
    to_paint_.emplace_back(object);
}

void Stage::exposeEvent(QExposeEvent* event) {
    // The first frame of all is made here.
    paint_queued();
    QQuickWindow::exposeEvent(event);
    pictures_.forget_fresh();
}

void Stage::paint_queued() {
    std::vector<PaintJob> jobs;
    // The queue is emptied before the loop, so an object queued meanwhile waits for the next
    // batch. Objects deleted since they were queued read as null and are skipped.
    for (const QPointer<RasterObject>& object : std::exchange(to_paint_, {})) {
        if (object) {
            if (auto job = object->take_painting_job()) {
                jobs.push_back(*std::move(job));
            }
        }
    }
    pictures_.paint_together(std::move(jobs));
}

void Stage::touched(QPointF position) {
    // A touch beside a text field puts the keyboard away and stops the cursor's blinking.
    if (QQuickItem* field = activeFocusItem();
        field && field != contentItem() && !field->contains(field->mapFromScene(position))) {
        field->setFocus(false);
    }
    if (takes_input()) {
        tell(&Controller::on_touch);
    }
}

void Stage::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    // Tests the controller and not `takes_input`, because a scene about to be replaced is still on
    // screen and has to fit. A size with no width or height is skipped.
    if (controller_ && !event->size().isEmpty()) {
        tell(&Controller::size_objects);
    }
}

} // namespace meldhaven
