// What the game asks of the device it runs on. The screen's shape, touches and the back key come from Stage.
#pragma once

#include <QString>

namespace meldhaven {

class Device {
public:
    virtual ~Device() = default;

    /// A diagnostic line. It must hold no password, session key or salt, nor a payload, address or reply
    /// that carries one.
    virtual void log(const QString& line) = 0;
    /// Opens an already percent-encoded address in the browser.
    virtual void open_url(const QString& url) = 0;
    /// Lasts until the scene is left.
    virtual void keep_awake(bool awake) = 0;
    virtual void quit() = 0;
};

} // namespace meldhaven
