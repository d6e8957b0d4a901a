/*
 * Reads each setting from the environment with the build's value as fallback, checks them
 * together, and then brings the site and the store page into their final form. The first rule that
 * is broken ends the reading with an exception.
 */
#include "platform/desktop/read_settings.h"

#include "built_in_settings.h"
#include "platform/desktop/addresses.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace meldhaven {
namespace {

constexpr int salt_length = 10;

bool is_site(const QString& text) {
    // Strict parsing makes a malformed address invalid, where Qt's default would try to repair it.
    const QUrl url(text, QUrl::StrictMode);
    return is_confidential(url) && !url.hasQuery() && !url.hasFragment();
}

bool is_salt(const QString& text) {
    // The range from space to tilde is printable ASCII, so accented letters and control characters
    // are refused.
    return text.size() == salt_length &&
           std::ranges::all_of(text, [](QChar letter) { return letter >= u' ' && letter <= u'~'; });
}

// Empty values pass on their own; the one forbidden gap is a site without a salt. The messages are
// fixed texts, so no value can slip into them.
void check(const Settings& settings) {
    if (!settings.site.isEmpty() && !is_site(settings.site)) {
        throw BadSetting("MELDHAVEN_SITE must be an https address, or an http address on this machine");
    }
    if (!settings.site.isEmpty() && settings.salt.isEmpty()) {
        throw BadSetting("MELDHAVEN_SALT must be set when there is a site");
    }
    if (!settings.salt.isEmpty() && !is_salt(settings.salt)) {
        throw BadSetting("MELDHAVEN_SALT must be 10 printable characters");
    }
    if (!settings.store_page.isEmpty() && !is_web_address(QUrl(settings.store_page))) {
        throw BadSetting("MELDHAVEN_STORE_PAGE must be a web address");
    }
    // A folder that does not exist yet is accepted, because PreferenceFile makes it at the first
    // save.
    if (const QFileInfo folder(settings.data_dir); folder.exists() && !folder.isDir()) {
        throw BadSetting("MELDHAVEN_DATA_DIR must be a folder");
    }
}

} // namespace

Settings read_settings(const QProcessEnvironment& environment) {
    const auto setting = [&](const char* name, const char* built_in) {
        return environment.value(QString::fromUtf8(name), QString::fromUtf8(built_in));
    };
    Settings settings{.site = setting("MELDHAVEN_SITE", built_in::site),
                      .salt = setting("MELDHAVEN_SALT", built_in::salt),
                      .store_page = setting("MELDHAVEN_STORE_PAGE", built_in::store_page),
                      .ad_unit = setting("MELDHAVEN_AD_UNIT", built_in::ad_unit),
                      .data_dir = setting("MELDHAVEN_DATA_DIR", built_in::data_dir)};
    // Comes before the changes below, so the rules see the values as they were given. A store page
    // taken from the site has then passed the site's check.
    check(settings);

    // A loop, because there may be several: a/b// becomes a/b.
    while (settings.site.endsWith(u'/')) {
        settings.site.chop(1);
    }
    // A game that is in no store is had from its own site.
    if (settings.store_page.isEmpty()) {
        // If both are empty the store page stays empty, and the rating prompt does not open.
        settings.store_page = settings.site;
    }
    return settings;
}

} // namespace meldhaven
