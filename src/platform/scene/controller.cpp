/*
 * Looks up the stage, the platform and the sound switch through the scene at each call, so
 * Component stores just one reference and a changed switch counts from the next clip.
 */
#include "platform/scene/controller.h"

#include "platform/device.h"
#include "platform/scene/stage.h"

namespace meldhaven {

void Component::load_scene(const QString& name) const {
    scene_.stage.load_scene(name);
}

double Component::aspect() const {
    return scene_.stage.aspect();
}

const Platform& Component::platform() const {
    return scene_.stage.platform();
}

void Component::log(const QString& line) const {
    platform().device.log(line);
}

void Component::play(Sound clip) const {
    if (scene_.sound_on) {
        platform().audio.play(clip);
    }
}

} // namespace meldhaven
