/*
 * Rearranges one account panel in place, in either direction. The tables below hold the positions
 * of the shared objects for both states, and the names of the objects that belong to one state
 * alone. apply_look finds each object by name and writes its value for the wanted state. What it
 * sets for one state it also sets for the other, so it can run again on the same panel, as it does
 * after a log-out.
 */
#include "menus/profile/account_look.h"

#include "platform/scene/scene_object.h"

namespace meldhaven {
namespace {

struct Place {
    QStringView name;
    QPointF offline;
    QPointF logged_in;
};

// Logging in moves the picture from y -30 to 200 and the name from 140 to 80, which clears the
// space between the name and the button for the password fields.
constexpr Place places[]{
    {u"AvatarObject", {0, -30}, {0, 200}}, {u"DisplayNameText", {-118, 200}, {-118, 140}},
    {u"PlayerName", {0, 140}, {0, 80}},    {u"UpdateButton", {0, -200}, {0, -272}},
    {u"LineBottom", {0, -275}, {0, -336}},
};

constexpr QStringView logged_in_only[]{u"LoggedIn", u"LogoutButton", u"DeleteButton", u"PasswordText",
                                       u"Password", u"ConfirmText",  u"Confirm"};
constexpr QStringView offline_only[]{u"LoginButton", u"GuestText"};

constexpr QSizeF offline_size{475, 800};
constexpr QSizeF logged_in_size{475, 875};
constexpr double offline_avatar_scale = 0.9;
constexpr double logged_in_avatar_scale = 0.48;
/// The small picture hangs by a point below its middle, which lifts it clear of the name's caption.
constexpr QPointF logged_in_avatar_pivot{0.5, 0.35};

} // namespace

void apply_look(SceneObject& MyAccountCanvas, AccountLook look) {
    const bool logged_in = look == AccountLook::logged_in;
    const auto object = [&](QStringView name) -> SceneObject& {
        return MyAccountCanvas.find(name.toString());
    };

    MyAccountCanvas.set_size(logged_in ? logged_in_size : offline_size);
    object(u"AvatarObject").set_scale(logged_in ? logged_in_avatar_scale : offline_avatar_scale);
    object(u"AvatarObject").set_pivot(logged_in ? logged_in_avatar_pivot : QPointF(0.5, 0.5));
    for (const Place& place : places) {
        object(place.name).set_local_position(logged_in ? place.logged_in : place.offline);
    }
    for (const QStringView name : logged_in_only) {
        object(name).set_shown(logged_in);
    }
    for (const QStringView name : offline_only) {
        object(name).set_shown(!logged_in);
    }
}

} // namespace meldhaven
