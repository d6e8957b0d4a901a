// Shows the user's own picture, and steps through all the pictures that the user can choose from.
#pragma once

namespace meldhaven {

class AvatarPicture;
class Preferences;

class AvatarHolder {
public:
    /// Shows the stored picture.
    AvatarHolder(AvatarPicture& picture, const Preferences& prefs);

    int current_index() const;
    /// The stored picture is in place: at once when it is built in, never when its download fails.
    bool avatar_loaded() const;

    /// The carousel runs 0, 30 to the last, 1 to 29, then the user's uploaded picture if there is one.
    void next_avatar();
    void previous_avatar();

private:
    /// The stored id when it names the user's own upload, else `otherwise`.
    int own_upload_or(int otherwise) const;

    AvatarPicture& picture_;
    const Preferences& prefs_;
};

} // namespace meldhaven
