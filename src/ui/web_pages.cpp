/*
 * Builds page addresses and hands them to the device, provided a site is configured.
 */
#include "ui/web_pages.h"

#include "platform/device.h"
#include "platform/platform.h"
#include "platform/settings.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace meldhaven {

void open_web_page(const Platform& platform, const QString& page) {
    if (!platform.settings.site.isEmpty()) {
        platform.device.open_url(platform.settings.web_page(page));
    }
}

void open_player_page(const Platform& platform, QString display_name, int user_id) {
    // Spaces become hyphens before encoding, or they would turn into %20. Name "Bob Lee" with id 7
    // gives player-profile/Bob-Lee-7.
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(display_name.replace(u' ', u'-')));
    open_web_page(platform, u"player-profile/"_s + name + u'-' + QString::number(user_id));
}

} // namespace meldhaven
