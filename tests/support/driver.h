// Works a stage as a player would, with real mouse and key events, and reads what is on its screen.
//
// A path is names joined by "/"; any ending that fits exactly one shown object will do. Whatever a player
// could not do (the object is hidden, off screen or covered) throws DriverError.
#pragma once

#include "platform/clock.h"

#include <QImage>
#include <QStringList>

#include <stdexcept>

namespace meldhaven {

class SceneObject;
class Stage;

struct DriverError : std::runtime_error {
    explicit DriverError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

/// The windows that every screen must suit.
inline constexpr QSize narrow_window{432, 960};
inline constexpr QSize square_window{960, 960};
inline constexpr QSize wide_window{1706, 960};

class Driver {
public:
    virtual ~Driver() = default;

    virtual Stage& stage() const = 0;

    void open(const QString& scene);
    QString scene() const;
    void resize(QSize window);

    void wait(Seconds span);
    /// Lets time pass in steps until `done` holds; false when it does not within `limit`.
    bool wait_until(const std::function<bool()>& done, Seconds limit = 60s, Seconds step = 50ms);
    /// Waits until the object is shown. Throws when it is not within `limit`.
    void wait_for(const QString& path, Seconds limit = 60s);

    void tap(const QString& path);
    void tap(SceneObject& target);
    void tap_at(QPointF point);
    /// Taps the field and types over what it holds.
    void type(const QString& path, const QString& text);
    /// The two halves of `type`, before and after the tap.
    void take_keyboard();
    void type_over(const QString& text);
    void press_key(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});
    void back() { press_key(Qt::Key_Escape); }
    /// Turns the wheel over the object; positive notches scroll down.
    void scroll(const QString& path, int notches);

    SceneObject& object(const QString& path);
    /// Every shown object with a name, or only those that the path fits.
    QList<SceneObject*> objects(const QString& path = {});
    bool shown(const QString& path) { return !objects(path).isEmpty(); }
    bool enabled(const QString& path);
    /// A password reads as dots, as on screen.
    QString text(const QString& path) { return text(object(path)); }
    static QString text(const SceneObject& object);
    /// The texts of all shown objects that the path fits, from the top of the screen down.
    QStringList texts(const QString& path);
    /// The name of the picture that a Picture or an Avatar shows.
    QString picture(const QString& path);

    /// Controls beyond the window, texts cut short and pictures drawn off their areas, as the window is now.
    QStringList layout_faults();
    /// The same in the narrow, the square and the wide window. The window gets its size back.
    QStringList layout_faults_in_all_windows();
    QImage shot();

protected:
    virtual void pass_time(Seconds span) = 0;

private:
    QPointF reach(SceneObject& target);
};

/// Starts Qt without a display. Call it first in main.
void use_no_display();

} // namespace meldhaven
