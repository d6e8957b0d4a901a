// The user's friends and blocked users, by id, as a screen fetches them once a visit.
#pragma once

#include "platform/scene/controller.h"

#include <QSet>

namespace meldhaven {

/// A list stays empty until its reply has come, and for good when its request fails.
class KnownPlayers : public Component {
public:
    using Component::Component;

    Routine Get_Friends(int user_id);
    Routine Get_Blocked(int user_id);
    /// Starts both.
    void fetch(int user_id);

    QSet<int> friends_list;
    QSet<int> blocked_list;

private:
    void handle_friends_list(const Reply& reply);
    void handle_block_list(const Reply& reply);
};

} // namespace meldhaven
