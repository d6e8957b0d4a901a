/*
 * Keeps mail in memory, or writes each message to a private file of its own when there is a data
 * folder.
 */
#include "service/store/outbox.h"

#include "service/store/data_folder.h"
#include "service/store/secrets.h"

namespace meldhaven::service {

using namespace Qt::StringLiterals;

void Outbox::post(const Mail& mail, Time now) {
    if (data_dir_.isEmpty()) {
        kept_.push_back(mail);
        return;
    }
    // The random part keeps mails of the same second apart, since write_private_file refuses an
    // existing name. The leading date makes names sort by time.
    const QString name = u"%1-%2.txt"_s.arg(to_date_time(now).toString(u"yyyyMMdd-HHmmss"), random_secret(8));
    write_private_file(data_dir_ + u"/outbox"_s, name, u"To: %1\n\n%2\n"_s.arg(mail.to, mail.text).toUtf8());
}

} // namespace meldhaven::service
