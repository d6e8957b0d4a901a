/*
 * Keeps the friends chosen for the invitation places. add_friend stores the target place in
 * friend_slot_clicked and opens the picker; select_friend runs when a friend is tapped and fills
 * that place.
 */
#include "lobby/schedule/invite_form.h"

#include "ui/avatar_picture.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace meldhaven {

InviteForm::InviteForm(Scene& scene, std::function<void(const QString&)> show_error)
    : Component(scene), show_error_(std::move(show_error)) {
    bind("add_friend", [this](int clicked_slot) { add_friend(clicked_slot); });
}

bool InviteForm::empty() const {
    return std::ranges::count(selected_friends_, nobody) == invitee_count;
}

void InviteForm::add_friend(int clicked_slot) {
    // Here nobody means that no place is free, which only happens for 0. Tapping a filled place by
    // number lets its friend be replaced.
    friend_slot_clicked = clicked_slot == 0 ? first_empty_slot() : clicked_slot;
    if (friend_slot_clicked == nobody) {
        show_error_(u"You've already selected 3 friends"_s);
    } else {
        picker_.show();
    }
}

void InviteForm::select_friend(const PlayerClass& player) {
    // Relies on add_friend having set a place from 1 to 3; at() throws for others.
    selected_friends_.at(static_cast<std::size_t>(friend_slot_clicked - 1)) = player.user_id;
    const SceneObject& slot = canvas().find(u"Player%1"_s.arg(friend_slot_clicked));
    picture_of(slot).show_avatar(player.avatar_id);
    slot.find<Widget>(u"FriendName"_s).set_text(player.display_name);
    // The button goes off once the last place is filled.
    AddFriendButton.setEnabled(first_empty_slot() != nobody);
}

int InviteForm::first_empty_slot() const {
    const auto empty_slot = std::ranges::find(selected_friends_, nobody);
    return empty_slot == selected_friends_.end()
               ? nobody
               : static_cast<int>(empty_slot - selected_friends_.begin()) + 1;
}

} // namespace meldhaven
