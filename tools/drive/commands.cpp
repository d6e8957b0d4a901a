/*
 * Carries out one line of text at a time: the first word picks the command and the rest is its
 * argument. Helpers check the arguments and throw with the usage, and run_command turns the
 * exception into an error answer. look and get answer with data, while the other commands act on
 * the driver or the preferences and answer with an empty object.
 */
#include "drive/commands.h"

#include "platform/preferences.h"
#include "platform/scene/scene_object.h"
#include "support/driver.h"
#include "support/screen_query.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr int longest_window_side = 8192;
constexpr double longest_wait_seconds = 1e7;

QString first_word(const QString& text) {
    return text.section(u' ', 0, 0);
}

QString after_first_word(const QString& text) {
    // Keeps later spaces: in "type Menu/Name Ann Lee" the first split leaves "Menu/Name Ann Lee",
    // and a second gives the path and the text "Ann Lee".
    return text.section(u' ', 1);
}

QString required(const QString& argument, const char* usage) {
    if (argument.isEmpty()) {
        throw DriverError(u"usage: "_s + QString::fromUtf8(usage));
    }
    return argument;
}

QSize window_size(const QString& arguments) {
    // toInt gives 0 for what is not a number, so isEmpty refuses letters and missing sides as well
    // as zero and negative ones.
    const QSize size(first_word(arguments).toInt(), after_first_word(arguments).toInt());
    if (size.isEmpty() || size.width() > longest_window_side || size.height() > longest_window_side) {
        throw DriverError(u"usage: size W H"_s);
    }
    return size;
}

Seconds span(const QString& argument) {
    bool is_number = false;
    const double seconds = argument.toDouble(&is_number);
    // Put as a negation because NaN parses as a number and fails every comparison.
    if (!is_number || !(seconds >= 0 && seconds <= longest_wait_seconds)) {
        throw DriverError(u"usage: wait SECONDS"_s);
    }
    return Seconds(seconds);
}

QVariant preference_value(const QString& json) {
    // Wrapped, because fromJson is to be given an array or an object, not a bare value: 7 becomes
    // [7]. Broken JSON gives an empty array and "1,2" gives two elements, so the size check
    // refuses both.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + json.toUtf8() + ']').array();
    if (wrapped.size() != 1 || !(wrapped[0].isString() || wrapped[0].isDouble())) {
        throw DriverError(u"usage: set KEY JSON, with a number or a string"_s);
    }
    return wrapped[0].toVariant();
}

QJsonObject look(Driver& driver) {
    QJsonArray objects;
    for (const SceneObject* object : driver.objects()) {
        const QRect rect = rect_of(*object).toRect();
        objects.append(QJsonObject{{u"path"_s, path_of(*object)},
                                   {u"text"_s, Driver::text(*object)},
                                   {u"enabled"_s, object->usable()},
                                   {u"rect"_s, QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}}});
    }
    return {{u"scene"_s, driver.scene()}, {u"objects"_s, objects}};
}

QJsonObject run(const QString& command, const QString& arguments, Driver& driver, Preferences& prefs) {
    if (command == u"look") {
        return look(driver);
    }
    if (command == u"get") {
        const QVariant value = prefs.get(qUtf8Printable(required(arguments.trimmed(), "get KEY")));
        return {{u"value"_s, QJsonValue::fromVariant(value)}};
    }
    if (command == u"set") {
        // A bad value throws before anything is set, so the stored preference stays as it was.
        prefs.set(qUtf8Printable(first_word(arguments)), preference_value(after_first_word(arguments)));
        prefs.save();
    } else if (command == u"size") {
        driver.resize(window_size(arguments));
    } else if (command == u"open") {
        driver.open(required(arguments.trimmed(), "open SCENE"));
    } else if (command == u"wait") {
        driver.wait(span(arguments));
    } else if (command == u"tap") {
        driver.tap(required(arguments.trimmed(), "tap PATH"));
    } else if (command == u"type") {
        // Only the path is required; the text is passed on as it came, even when empty.
        driver.type(required(first_word(arguments), "type PATH TEXT"), after_first_word(arguments));
    } else if (command == u"back") {
        driver.back();
    } else if (command == u"shot") {
        if (!driver.shot().save(required(arguments.trimmed(), "shot FILE"), "PNG")) {
            throw DriverError(u"cannot write "_s + arguments);
        }
    } else {
        throw DriverError(u"unknown command: "_s + command);
    }
    return {};
}

} // namespace

QJsonObject run_command(const QString& line, Driver& driver, Preferences& prefs) {
    try {
        return run(first_word(line), after_first_word(line), driver, prefs);
    } catch (const std::exception& failure) {
        return {{u"error"_s, QString::fromUtf8(failure.what())}};
    }
}

} // namespace meldhaven
