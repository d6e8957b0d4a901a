// The game on the desktop platform, with the dialogs that the platform shows in the game's theme.
#pragma once

#include "platform/desktop/desktop_platform.h"

namespace meldhaven {

class DesktopApp {
public:
    /// The window is not shown yet, and no scene is open.
    DesktopApp(DesktopOptions options, Clock& clock);
    ~DesktopApp();

    const Platform& platform() const { return desktop_.platform(); }
    Stage& stage() const { return *stage_; }

private:
    DesktopPlatform desktop_;
    std::unique_ptr<Stage> stage_;
};

} // namespace meldhaven
