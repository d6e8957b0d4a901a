// What a build or its environment fixes, as opposed to what the player chooses.
#pragma once

#include "foundation/common.h"

namespace meldhaven {

struct Settings {
    /// The web site's address, without a trailing slash. Empty: the network counts as unreachable.
    QString site;
    /// Signs requests. Never shown or logged.
    QString salt;
    QString store_page;
    QString ad_unit;
    QString data_dir;

    QString Get_Base_URL() const { return Common::Get_Base_URL(site); }
    QString web_page(const QString& page) const { return site + u'/' + page; }
};

} // namespace meldhaven
