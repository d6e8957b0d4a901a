// The driver program's language: one command a line in, one JSON object out.
#pragma once

#include <QJsonObject>

namespace meldhaven {

class Driver;
class Preferences;

/// Never throws: a command that fails answers {"error": "..."}.
QJsonObject run_command(const QString& line, Driver& driver, Preferences& prefs);

} // namespace meldhaven
