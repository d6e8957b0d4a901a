// A whole Platform for a desktop computer.
#pragma once

#include "foundation/random.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_packages.h"
#include "platform/desktop/file_picker.h"
#include "platform/desktop/network_http.h"
#include "platform/desktop/preference_file.h"
#include "platform/desktop/speaker.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace meldhaven {

struct DesktopOptions {
    /// Without a data folder the preferences are kept in memory only.
    Settings settings;
    /// Unset, every run is different.
    std::optional<std::uint64_t> seed;
    /// False when a program works the game: then no sound is played and no browser opened.
    bool attended = true;
};

class DesktopPlatform {
public:
    DesktopPlatform(DesktopOptions options, Clock& clock);
    /// Saves the preferences that have changed since the last save.
    ~DesktopPlatform();

    const Platform& platform() const { return platform_; }
    /// The stage is made from the platform, so it can only be handed in afterwards.
    void show_dialogs_on(DialogHost host) { dialogs_ = std::move(host); }

private:
    const Settings settings_;
    Random random_;
    DesktopDevice device_;
    PreferenceFile file_;
    Preferences preferences_;
    NetworkHttp http_;
    Speaker speaker_;
    DialogHost dialogs_;
    NoAds ads_;
    LoggedAnalytics analytics_;
    ClipboardShare share_sheet_;
    FilePicker gallery_;
    RatingDialog rating_;
    const Platform platform_;
};

} // namespace meldhaven
