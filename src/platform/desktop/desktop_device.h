// The device on a desktop: the log is standard error, and pages open in the user's browser.
#pragma once

#include "platform/device.h"

namespace meldhaven {

class DesktopDevice final : public Device {
public:
    /// With nobody `attending`, the browser and the screen saver are left alone.
    explicit DesktopDevice(bool attending) : attending_(attending) {}

    void log(const QString& line) override;
    void open_url(const QString& url) override;
    void keep_awake(bool awake) override;
    void quit() override;

private:
    const bool attending_;
    bool awake_ = false;
};

} // namespace meldhaven
