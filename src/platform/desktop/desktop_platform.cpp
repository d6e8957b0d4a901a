/*
 * Builds the desktop's services from the options and hands them together to one Platform.
 * Preferences are loaded through the file object and saved back through it.
 */
#include "platform/desktop/desktop_platform.h"

#include <QRandomGenerator>

namespace meldhaven {

// Members are built in the order of their declaration: the file needs the settings and the device,
// and the preferences need the file. The host is still empty here; dialogs keep a reference to it
// and see the stage once it is set.
DesktopPlatform::DesktopPlatform(DesktopOptions options, Clock& clock)
    : settings_(std::move(options.settings)),
      random_(options.seed.value_or(QRandomGenerator::system()->generate64())), device_(options.attended),
      file_(settings_.data_dir, device_),
      preferences_(file_.load(), std::bind_front(&PreferenceFile::save, &file_)), http_(settings_.site),
      speaker_(options.attended), analytics_(device_), share_sheet_(dialogs_, clock), gallery_(dialogs_),
      rating_(dialogs_, device_, settings_.store_page), platform_{settings_,    clock,    random_,
                                                                  preferences_, http_,    speaker_,
                                                                  device_,      ads_,     analytics_,
                                                                  share_sheet_, gallery_, rating_} {}

DesktopPlatform::~DesktopPlatform() {
    // The file object still exists here, since members are destroyed only after this body.
    preferences_.save();
}

} // namespace meldhaven
