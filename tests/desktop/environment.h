// The environment that the tests read settings from and start the real programs in.
#pragma once

#include <QProcessEnvironment>

namespace meldhaven {

/// This process's environment with every setting switched off, and then the "NAME=value" changes.
inline QProcessEnvironment environment_with(const QStringList& changes) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* setting : {"SITE", "SALT", "STORE_PAGE", "AD_UNIT", "DATA_DIR"}) {
        environment.insert(QStringLiteral("MELDHAVEN_") + QLatin1StringView(setting), {});
    }
    for (const QString& change : changes) {
        environment.insert(change.section(u'=', 0, 0), change.section(u'=', 1));
    }
    return environment;
}

} // namespace meldhaven
