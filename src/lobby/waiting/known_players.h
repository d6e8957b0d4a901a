// The user's friends and blocked users, by id, as a waiting room fetches them once a visit.
#pragma once

#include "platform/scene/controller.h"

#include <QSet>

namespace meldhaven {

class KnownPlayers : public Component {
public:
    using Component::Component;

    /// A list stays empty until its reply has come, and for good when its request fails.
    void fetch(int user_id);

    QSet<int> friends_list;
    QSet<int> blocked_list;

private:
    Routine fetch_list(QString endpoint, int user_id, QSet<int>* list);
};

} // namespace meldhaven
