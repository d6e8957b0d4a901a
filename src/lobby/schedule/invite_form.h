// The three places of a new scheduled game that the host fills with friends.
#pragma once

#include "lobby/schedule/friend_picker.h"
#include "lobby/schedule/scheduled_game.h"

namespace meldhaven {

class InviteForm : public Component {
public:
    static constexpr int nobody = -1;

    InviteForm(Scene& scene, std::function<void(const QString&)> show_error);

    void load_friends(int user_id) { picker_.load(user_id); }
    /// A user id or `nobody` for each place.
    const std::array<int, invitee_count>& selected_friends() const { return selected_friends_; }
    bool empty() const;

private:
    /// Slots count from 1; 0 stands for the first empty one.
    void add_friend(int clicked_slot);
    void select_friend(const PlayerClass& player);
    int first_empty_slot() const;

    FriendPicker picker_{scene(), [this](const PlayerClass& player) { select_friend(player); }};
    SceneObject& AddFriendButton = find("AddFriendButton");
    const std::function<void(const QString&)> show_error_;
    std::array<int, invitee_count> selected_friends_{nobody, nobody, nobody};
    int friend_slot_clicked = nobody;
};

} // namespace meldhaven
