// What the month calendar works with: the day it has selected, and the events that days can carry.
#pragma once

#include <QDate>
#include <QString>

#include <chrono>
#include <optional>

namespace meldhaven {

/// The month that a calendar shows and the day selected in it.
struct TimeObj {
    int year = 0;
    int month = 0;
    int day = 0;
    int totalDays = 0;
    QString dayOfWeek;
    /// Day d sits in slot d + dayOffset.
    int dayOffset = 0;

    QDate date() const { return {year, month, day}; }
    /// The record as a line for the log.
    QString print() const {
        return QStringLiteral("Year:%1 Month:%2 Day:%3 Day of Week:%4")
            .arg(year)
            .arg(month)
            .arg(day)
            .arg(dayOfWeek);
    }
};

struct EventObj {
    QString name;
    QString description;
    std::optional<std::chrono::seconds> time = std::nullopt;
    bool alarm = true;

    /// The record as a line for the log.
    QString print() const {
        return QStringLiteral("Name Event: %1 Description Event: %2").arg(name, description);
    }
};

} // namespace meldhaven
