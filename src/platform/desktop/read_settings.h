// The settings of a desktop program: each from the environment, or else from the build.
#pragma once

#include "platform/settings.h"

#include <QProcessEnvironment>

namespace meldhaven {

/// The message names the setting, and never holds its value.
struct BadSetting : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws BadSetting. A variable that is set but empty switches the build's value off.
Settings read_settings(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

} // namespace meldhaven
