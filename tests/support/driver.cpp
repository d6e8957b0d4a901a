/*
 * Turns a path into a shown object, the object into a point a player could touch, and the point
 * into Qt events sent straight to the stage's window. A path that fits no object, or several,
 * stops with an error instead of a guess. Each press, tap or scroll ends in `wait(0s)`, which
 * gives the subclass's `pass_time` a turn and carries out deferred deletions. The stage holds all
 * the state; the driver keeps none between calls.
 */
#include "support/driver.h"

#include "platform/scene/stage.h"
#include "platform/scene/widget.h"
#include "support/screen_query.h"

#include <QGuiApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace meldhaven {

void Driver::open(const QString& scene) {
    if (!stage().has_scene(scene)) {
        throw DriverError(u"there is no scene %1"_s.arg(scene));
    }
    stage().load_scene(scene);
    wait(0s);
}

QString Driver::scene() const {
    return stage().scene_name();
}

void Driver::resize(QSize window) {
    // Read before the change, because the event built below carries the old size as well as the
    // new one.
    const QSize before = stage().size();
    stage().resize(window);
    if (stage().handle()) {
        QCoreApplication::processEvents();
    } else {
        // Until it is shown or grabbed there is no system window to report the change.
        QResizeEvent event(window, before);
        QCoreApplication::sendEvent(&stage(), &event);
    }
}

void Driver::wait(Seconds span) {
    pass_time(span);
    // A null receiver means the deletions of all objects. Qt's `processEvents` leaves these events
    // alone, so without this line items released with `deleteLater` could stay in the tree and
    // still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Driver::wait_until(const std::function<bool()>& done, Seconds limit, Seconds step) {
    // The condition is tested before the first wait and once more after the last. With a limit of
    // 1 s and steps of 300 ms it is tested at 0, 300, 600, 900 and 1200 ms, so the wait may
    // overrun the limit by less than one step. The step must be above zero, or the limit is never
    // reached.
    for (Seconds waited = 0s; !done(); waited += step) {
        if (waited >= limit) {
            return false;
        }
        wait(step);
    }
    return true;
}

void Driver::wait_for(const QString& path, Seconds limit) {
    if (!wait_until([&] { return shown(path); }, limit, 100ms)) {
        throw DriverError(u"%1 did not appear on %2"_s.arg(path, scene()));
    }
}

void Driver::tap(const QString& path) {
    tap_at(reach(object(path)));
}

void Driver::tap(SceneObject& target) {
    // `tap` by path gets its layout pass from `objects`. Here the caller already holds the object,
    // whose position may be out of date until this pass.
    finish_layout(*stage().contentItem());
    tap_at(reach(target));
}

QPointF Driver::reach(SceneObject& target) {
    if (!target.shown()) {
        throw DriverError(path_of(target) + u" is hidden"_s);
    }
    // Ruled out before the search for a point, which would otherwise spread its samples over no
    // area.
    if (rect_on_screen(target).isEmpty()) {
        throw DriverError(path_of(target) + u" is off screen"_s);
    }
    const auto point = uncovered_point(target);
    if (!point) {
        throw DriverError(path_of(target) + u" is covered"_s);
    }
    return *point;
}

void Driver::tap_at(QPointF point) {
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt reports the buttons as they are after the event: the left one is down after the
        // press, and none after the release.
        const auto held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, point, point, stage().mapToGlobal(point), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&stage(), &event);
    }
    wait(0s);
}

void Driver::take_keyboard() {
    if (QGuiApplication::focusWindow() != &stage()) {
        // Only a shown window can have the keyboard.
        stage().show();
        stage().requestActivate();
        QCoreApplication::processEvents();
    }
}

void Driver::type(const QString& path, const QString& text) {
    // Comes before the tap, because an item gets active focus only in an active window, and the
    // check below reads `activeFocusItem`.
    take_keyboard();
    tap(path);
    if (!stage().activeFocusItem() || !stage().activeFocusItem()->inherits("QQuickTextInput")) {
        throw DriverError(path + u" takes no typing"_s);
    }
    type_over(text);
}

void Driver::type_over(const QString& text) {
    press_key(Qt::Key_A, {}, Qt::ControlModifier);
    press_key(Qt::Key_Backspace);
    // Going by whole code points keeps an emoji, two units in UTF-16, together in one key press
    // instead of sending two broken halves.
    for (const char32_t character : text.toUcs4()) {
        press_key(Qt::Key_unknown, QString::fromUcs4(&character, 1));
    }
}

void Driver::press_key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&stage(), &event);
    }
    wait(0s);
}

void Driver::scroll(const QString& path, int notches) {
    const QPointF point = reach(object(path));
    // Qt counts 120 as one notch, and a negative y scrolls down: 2 notches give -240.
    QWheelEvent event(point, stage().mapToGlobal(point), {}, {0, -120 * notches}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&stage(), &event);
    wait(0s);
}

// The reference holds only as long as the item lives. A change of scene or a later `wait`, which
// carries out deletions, can end it.
SceneObject& Driver::object(const QString& path) {
    const QList<SceneObject*> found = objects(path);
    if (found.isEmpty()) {
        throw DriverError(u"%1 is not shown on %2"_s.arg(path, scene()));
    }
    if (found.size() > 1) {
        throw DriverError(u"%1 fits %2 objects, such as %3 and %4"_s.arg(
            path, QString::number(found.size()), path_of(*found[0]), path_of(*found[1])));
    }
    return *found.first();
}

QList<SceneObject*> Driver::objects(const QString& path) {
    QQuickItem& root = *stage().contentItem();
    finish_layout(root);
    return path.isEmpty() ? shown_objects(root) : shown_objects(root, path);
}

bool Driver::enabled(const QString& path) {
    return object(path).usable();
}

QString Driver::text(const SceneObject& object) {
    const auto* widget = qobject_cast<const Widget*>(&object);
    return widget && widget->secret() ? QString(object.text().size(), u'•') : object.text();
}

QStringList Driver::texts(const QString& path) {
    QList<SceneObject*> found = objects(path);
    // A stable sort leaves objects of equal height in the order of the item tree.
    std::ranges::stable_sort(found, {}, [](const SceneObject* object) { return rect_of(*object).top(); });
    QStringList read;
    for (const SceneObject* object : found) {
        read.append(text(*object));
    }
    return read;
}

QString Driver::picture(const QString& path) {
    const SceneObject& found = object(path);
    const QVariant avatar = found.property("picture");
    // `property` gives an invalid value where no such property exists, so "picture" wins wherever
    // it is declared, even when empty.
    return (avatar.isValid() ? avatar : found.property("source")).toString();
}

QStringList Driver::layout_faults() {
    finish_layout(*stage().contentItem());
    // The qualified name reaches the free function, which the method of the same name hides here.
    return meldhaven::layout_faults(*stage().contentItem());
}

QStringList Driver::layout_faults_in_all_windows() {
    const QSize before = stage().size();
    QStringList faults;
    for (const QSize window : {narrow_window, square_window, wide_window}) {
        resize(window);
        for (const QString& fault : layout_faults()) {
            faults.append(u"%1 wide: %2"_s.arg(QString::number(window.width()), fault));
        }
    }
    resize(before);
    return faults;
}

QImage Driver::shot() {
    if (!stage().isVisible()) {
        stage().show();
        QCoreApplication::processEvents();
    }
    finish_layout(*stage().contentItem());
    return stage().grabWindow();
}

void use_no_display() {
    // Qt reads this variable while the application object is built, so a later call would have no
    // effect on the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace meldhaven
