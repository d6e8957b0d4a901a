/*
 * Drives the app with random input and describes each action in a short text. Both act, which does
 * one weighted random thing, and find_the_menu, which searches for a way out, rely on
 * controls_in_reach to learn what can be tapped at that moment. That list is built anew from the
 * item tree each time, because any tap, resize or wait may change the scene and make earlier
 * points stale. All choices come from the one generator in random_, so the same seed repeats a run
 * only if the app and the order of the draws stay the same.
 */
#include "app/monkey.h"

#include "app/chance.h"
#include "platform/scene/stage.h"
#include "platform/scene/widget.h"
#include "soak/game_plan.h"
#include "support/screen_query.h"
#include "support/test_app.h"

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// Every try ends in a wait of one second, so a search that fails takes 150 seconds of the app's
// time.
constexpr int tries_to_find_the_menu = 150;
constexpr std::array windows{narrow_window,   square_window,   wide_window,      QSize(540, 960),
                             QSize(720, 960), QSize(270, 480), QSize(270, 1400), QSize(2400, 480)};
constexpr std::array typed_texts{u"",
                                 u" ",
                                 u"o",
                                 u"Bob",
                                 u"Zoë 🂡",
                                 u"ann@example.com",
                                 u"new@example.com",
                                 u"AB12C",
                                 u"AB12CD",
                                 u"<e>1|",
                                 u"%1 %2",
                                 u"Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"};

// Holds a plain pointer into the item tree, so it must not outlive the call that collected it.
struct TapTaker {
    QQuickItem* item;
    QRectF rect;
};

/// From the bottom of the picture to its top.
void collect_tap_takers(QQuickItem& item, QList<TapTaker>& takers) {
    // A parent is added before its children, so whatever comes later in the list lies above.
    if (item.isEnabled() && (item.acceptedMouseButtons() & Qt::LeftButton)) {
        takers.append({&item, rect_on_screen(item)});
    }
    QList<QQuickItem*> children = item.childItems();
    // The sort must be stable: siblings with the same z are painted in the order of childItems,
    // and that order has to survive.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) {
        if (child->isVisible()) {
            collect_tap_takers(*child, takers);
        }
    }
}

// Tries nine points, the centre first: in a 100 by 50 rectangle at the origin (50, 25), then (50,
// 5), (50, 45), (10, 25) and so on. A control that shows only between these points counts as
// covered.
std::optional<QPointF> free_point(const QRectF& rect, std::span<const TapTaker> above) {
    for (const double across : {0.5, 0.1, 0.9}) {
        for (const double down : {0.5, 0.1, 0.9}) {
            const QPointF point = rect.topLeft() + QPointF(rect.width() * across, rect.height() * down);
            if (std::ranges::none_of(above,
                                     [&](const TapTaker& taker) { return taker.rect.contains(point); })) {
                return point;
            }
        }
    }
    return std::nullopt;
}

bool leads_to_menu(const Widget& widget) {
    static const QStringList exits{"main_menu", "Main_Menu", "Click_Menu", "Click_Exit", "confirm_click"};
    return exits.contains(widget.handler()) || widget.property("argument") == u"Menu"_s;
}

} // namespace

QString Monkey::act() {
    // The bounds add up, so of 100 rolls 62 use a control, 8 tap anywhere, 3 go back, 4 resize and
    // 23 wait.
    const int roll = random_.range(0, 100);
    if (roll < 62) {
        return use_a_control();
    }
    if (roll < 70) {
        return tap_anywhere();
    }
    if (roll < 73) {
        app_.back();
        return u"back"_s;
    }
    return roll < 77 ? resize() : dawdle();
}

bool Monkey::find_the_menu() {
    QHash<QString, int> taps;
    // A control that leads to the menu has a lead of two taps: untouched it scores -2, and after
    // two taps it ties with an untouched ordinary one. Counting taps per path keeps the search
    // from pressing the same dead end forever.
    const auto reluctance = [&](const Control& control) {
        return taps[control.path] - (control.leads_to_menu ? 2 : 0);
    };
    for (int tries = 0; tries < tries_to_find_the_menu && app_.scene() != u"Menu"; ++tries) {
        QList<Control> controls = controls_in_reach();
        // min takes the first of equal scores, so the shuffle is what makes ties fall at random.
        random_.shuffle(controls);
        // The back key gets tries 0, 3, 6 and so on, besides every try that finds nothing to tap.
        if (tries % 3 == 0 || controls.isEmpty()) {
            app_.back();
        } else {
            const Control control = std::ranges::min(controls, {}, reluctance);
            ++taps[control.path];
            app_.tap_at(control.point);
        }
        app_.wait(1s);
    }
    return app_.scene() == u"Menu";
}

QList<Monkey::Control> Monkey::controls_in_reach() const {
    QQuickItem& root = *app_.stage().contentItem();
    // The rectangles are read right after this, so pending layout must be settled first or the
    // points could miss their controls.
    finish_layout(root);
    QList<TapTaker> takers;
    collect_tap_takers(root, takers);

    QList<Control> controls;
    // The front of the shrinking span is the item in question, and the rest of it is just what
    // lies above, which is what free_point needs.
    for (std::span<const TapTaker> rest(takers); !rest.empty(); rest = rest.subspan(1)) {
        const auto& [item, rect] = rest.front();
        // The item that takes the tap may be a plain Qt Quick child of a scene object, so its
        // parent is tried as well. If neither is a scene object, the item is skipped.
        const auto* owner =
            qobject_cast<SceneObject*>(qobject_cast<SceneObject*>(item) ? item : item->parentItem());
        const auto point = owner && !rect.isEmpty() ? free_point(rect, rest.subspan(1)) : std::nullopt;
        if (point) {
            const auto* widget = qobject_cast<const Widget*>(owner);
            controls.append({.path = path_of(*owner),
                             .point = *point,
                             .takes_typing = item->inherits("QQuickTextInput"),
                             .secret = widget && widget->secret(),
                             .leads_to_menu = widget && leads_to_menu(*widget)});
        }
    }
    return controls;
}

QString Monkey::use_a_control() {
    QList<Control> controls = controls_in_reach();
    // A monkey that leaves at every chance would never see the end of a hand.
    if (!happens(random_, 10)) {
        controls.removeIf([](const Control& control) { return control.leads_to_menu; });
    }
    // Nor would one that spends its taps on the backs of the other players' cards.
    if (!happens(random_, 10)) {
        controls.removeIf([](const Control& control) { return control.path.contains(u"CardsArea/"); });
    }
    // The two filters can empty the list even when there were controls in reach.
    if (controls.isEmpty()) {
        return dawdle();
    }
    const Control control = any_of(random_, controls);
    if (control.takes_typing) {
        return type_into(control);
    }
    app_.tap_at(control.point);
    // The second tap follows at once at the same point, with no wait and no new look at what is
    // there now.
    if (happens(random_, 10)) {
        app_.tap_at(control.point);
        return u"tap twice "_s + control.path;
    }
    return u"tap "_s + control.path;
}

QString Monkey::type_into(const Control& field) {
    const QString text =
        field.secret && happens(random_, 80) ? password_ : QString::fromUtf16(any_of(random_, typed_texts));
    app_.take_keyboard();
    // The tap has to precede the typing, so that the text goes to this field.
    app_.tap_at(field.point);
    app_.type_over(text);
    if (happens(random_, 50)) {
        app_.press_key(Qt::Key_Return);
    }
    return u"type %1 %2"_s.arg(field.path, text);
}

QString Monkey::tap_anywhere() {
    // The bounds are exclusive, so the point lies inside the window, though perhaps on nothing
    // that reacts.
    const QPoint point{random_.range(0, app_.stage().width()), random_.range(0, app_.stage().height())};
    app_.tap_at(point);
    return u"tap at %1, %2"_s.arg(point.x()).arg(point.y());
}

QString Monkey::resize() {
    const QSize window = any_of(random_, windows);
    app_.resize(window);
    return u"size %1 %2"_s.arg(window.width()).arg(window.height());
}

QString Monkey::dawdle() {
    const Seconds span = some_time(random_, any_of(random_, std::array<Seconds, 4>{0.1s, 1s, 3s, 10s}));
    app_.wait(span);
    return u"wait %1"_s.arg(span.count());
}

} // namespace meldhaven
