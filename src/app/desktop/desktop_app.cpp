#include "app/desktop/desktop_app.h"

#include "app/app.h"
#include "platform/scene/stage.h"

#include <QLoggingCategory>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Meldhaven_DesktopPlugin)

using namespace Qt::StringLiterals;

namespace meldhaven {

DesktopApp::DesktopApp(DesktopOptions options, Clock& clock)
    : desktop_(std::move(options), clock), stage_(make_stage(desktop_.platform())) {
    desktop_.show_dialogs_on({.stage = stage_.get(), .folder = u"qrc:/qml/Meldhaven/Desktop/"_s});
    // The computer's reasoning would give its cards away. QT_LOGGING_RULES can still ask for it.
    QLoggingCategory::setFilterRules(u"meldhaven.rules.debug=false"_s);
}

DesktopApp::~DesktopApp() = default;

} // namespace meldhaven
