// The desktop game in a Driver's hands, in virtual time or in real time.
#pragma once

#include "app/desktop/desktop_app.h"
#include "platform/real_clock.h"
#include "support/driver.h"
#include "support/virtual_clock.h"

namespace meldhaven {

/// With a site it runs in real time. Without one it runs in virtual time, the same way every time.
class DrivenApp final : public Driver {
public:
    explicit DrivenApp(const Settings& settings);

    Stage& stage() const override { return app_.stage(); }
    const Platform& platform() const { return app_.platform(); }

    /// Does something that blocks, such as reading input. Real time goes on meanwhile.
    void keep_running_during(const std::function<void()>& blocking_call);

private:
    void pass_time(Seconds span) override;

    const bool real_time_;
    RealClock real_clock_;
    VirtualClock virtual_clock_;
    DesktopApp app_;
};

} // namespace meldhaven
