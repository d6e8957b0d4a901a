// Times what happens in a shown window.
#pragma once

#include <QJsonObject>

#include <functional>

namespace meldhaven {

class Stage;

/// What the calling thread has used so far. Unlike the time on the wall, it holds on a busy machine too.
double thread_cpu_ms();

struct Cost {
    double wall_ms = 0;
    double cpu_ms = 0;

    auto operator<=>(const Cost&) const = default;
    void add_to(QJsonObject& figures, const QString& name) const;
};

/// From the start of `change` until the frame that shows it has been handed to the screen.
Cost cost_until_shown(Stage& stage, const std::function<void()>& change);

} // namespace meldhaven
