// A player who has no plan: it taps, types, presses the back key, resizes the window and dawdles.
#pragma once

#include "foundation/random.h"

#include <QPointF>
#include <QStringList>

namespace meldhaven {

class TestApp;

class Monkey {
public:
    /// It knows one password, which it types into password fields only.
    Monkey(TestApp& app, std::uint64_t seed, QString password)
        : app_(app), random_(seed), password_(std::move(password)) {}

    /// Does one thing, and tells what it was.
    QString act();
    /// Tries the back key and every control in reach. False when none of it leads to the main menu.
    bool find_the_menu();

private:
    struct Control {
        QString path;
        QPointF point;
        bool takes_typing = false;
        bool secret = false;
        bool leads_to_menu = false;
    };

    QList<Control> controls_in_reach() const;
    QString use_a_control();
    QString type_into(const Control& field);
    QString tap_anywhere();
    QString resize();
    QString dawdle();

    TestApp& app_;
    Random random_;
    const QString password_;
};

} // namespace meldhaven
