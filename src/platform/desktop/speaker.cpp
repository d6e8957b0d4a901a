/*
 * Plays short clips through one sound effect each, made once by `prepare`. That runs from a timer
 * or at the first `play`, whichever comes first; until then, or without a device, the lookup gives
 * null and calls pass without a sound.
 */
#include "platform/desktop/speaker.h"

#include "platform/desktop/clips.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// Outside any namespace, as the macro demands.
static void link_clips() {
    // Without this call the linker may drop the embedded clips when they sit in a static library.
    Q_INIT_RESOURCE(sounds);
}

namespace meldhaven {
namespace {

constexpr auto first_screen_is_up = 700ms;

bool has_sound_device() {
    // Qt warns when there is no sound server, which is no fault here.
    const auto handler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(handler);
    return found;
}

} // namespace

// A speaker that is switched off counts as prepared from the start, so `prepare` returns at once
// and no effects are made.
Speaker::Speaker(bool switched_on) : prepared_(!switched_on) {
    link_clips();
    QTimer::singleShot(first_screen_is_up, &owner_, [this] { prepare(); });
}

void Speaker::prepare() {
    // Marked as done even when no device is found, so the search is not repeated at each clip.
    if (std::exchange(prepared_, true) || !has_sound_device()) {
        return;
    }
    // A Sound's number is the index into this list, so the files must stand in the order of its
    // values.
    for (const char* file : clip_files) {
        effects_.append(new QSoundEffect(&owner_));
        effects_.last()->setSource(QUrl(u"qrc:/sounds/"_s + QLatin1StringView(file)));
    }
}

void Speaker::play(Sound clip) {
    prepare();
    if (QSoundEffect* sound = effect(clip)) {
        // A clip that is still sounding starts again from its beginning.
        sound->stop();
        sound->play();
    }
}

void Speaker::stop(Sound clip) {
    if (QSoundEffect* sound = effect(clip)) {
        sound->stop();
    }
}

bool Speaker::is_playing(Sound clip) const {
    return effect(clip) && effect(clip)->isPlaying();
}

} // namespace meldhaven
