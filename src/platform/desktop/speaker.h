// Plays the clips on the default sound device. Without one it stays silent.
#pragma once

#include "platform/audio.h"

#include <QObject>

class QSoundEffect;

namespace meldhaven {

class Speaker final : public Audio {
public:
    /// A speaker that is not `switched_on` never looks for a device.
    explicit Speaker(bool switched_on);

    void play(Sound clip) override;
    void stop(Sound clip) override;
    bool is_playing(Sound clip) const override;

private:
    /// Finds the device and reads the clips. It is put off until the first screen is up, or a clip is wanted.
    void prepare();
    /// Null while there is nothing to play it on.
    QSoundEffect* effect(Sound clip) const { return effects_.value(static_cast<int>(clip)); }

    bool prepared_;
    QObject owner_;
    QList<QSoundEffect*> effects_;
};

} // namespace meldhaven
