/*
 * Turns the stored avatar choice and the steps of a carousel into ids for an AvatarPicture. The
 * position is read back from the picture at each step, so there is no second copy to keep in step.
 * Nothing is written to the preferences here.
 */
#include "ui/avatar_holder.h"

#include "platform/preferences.h"
#include "ui/art/art.h"
#include "ui/avatar_picture.h"

namespace meldhaven {
namespace {

constexpr int first_own_upload = 100;
constexpr int first_shown = 30;
constexpr int last_shown = first_shown - 1;
constexpr int last_built_in = art::avatar_count - 1;

} // namespace

AvatarHolder::AvatarHolder(AvatarPicture& picture, const Preferences& prefs)
    : picture_(picture), prefs_(prefs) {
    // Must come before show_avatar, which otherwise puts the default picture in while an upload is
    // fetched.
    picture_.set("keepOnFailure", true);
    const int stored = prefs.get_int("avatar_index");
    // A negative id, or one between the built-in pictures and the uploads, shows picture 0.
    const bool exists = (stored >= 0 && stored <= last_built_in) || stored >= first_uploaded_avatar;
    picture_.show_avatar(exists ? stored : 0);
}

int AvatarHolder::current_index() const {
    return picture_.avatar_id();
}

bool AvatarHolder::avatar_loaded() const {
    return picture_.loaded();
}

// With upload 250 stored, 29 leads to 250 and that to 0; without one, 29 leads straight to 0.
void AvatarHolder::next_avatar() {
    const int current = current_index();
    picture_.show_avatar(current > last_built_in    ? 0
                         : current == last_shown    ? own_upload_or(0)
                         : current == 0             ? first_shown
                         : current == last_built_in ? 1
                                                    : current + 1);
}

// The exact reverse of next_avatar, so a change to one order needs the same change in the other.
void AvatarHolder::previous_avatar() {
    const int current = current_index();
    picture_.show_avatar(current > last_built_in  ? last_shown
                         : current == 0           ? own_upload_or(last_shown)
                         : current == first_shown ? 0
                         : current == 1           ? last_built_in
                                                  : current - 1);
}

int AvatarHolder::own_upload_or(int otherwise) const {
    const int stored = prefs_.get_int("avatar_index");
    return stored >= first_own_upload ? stored : otherwise;
}

} // namespace meldhaven
