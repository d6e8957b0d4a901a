// The profile screen: the user's name, picture and account on its first tab, other players on the other two.
#pragma once

#include "menus/profile/contacts.h"
#include "menus/profile/error_message.h"

namespace meldhaven {

class Profile : public Controller {
public:
    explicit Profile(Scene& scene);

private:
    /// In the order of the tabs, whose buttons pass their index.
    enum class Tab { profile, friends, blocked };

    void on_start() override { check_login(); }
    void size_objects() override;

    void check_login();
    void offline_profile();
    Routine Get_User_Info();

    void tab_click(Tab tab);
    void profile_tab_click() { show_tab(Tab::profile); }
    void friends_tab_click() { show_list_tab(Tab::friends); }
    void blocked_tab_click() { show_list_tab(Tab::blocked); }
    /// The lists need a log-in.
    void show_list_tab(Tab tab);
    void show_tab(Tab tab);

    void validate_name();
    void Click_Update();
    void static_update();
    void online_update();
    Routine Send_Update(QString name, QString password);
    /// Stores the typed name, if there is one. False, with a message, when it cannot be used.
    bool keep_typed_name();
    void store_name(const QString& name);

    void Click_Logout();
    void dismiss_delete();
    void confirm_delete();
    Routine Send_Delete(int uid);

    void Click_Avatar();
    void Click_Login();
    void Click_Exit();
    void load_return_scene();

    SceneObject& MyAccountCanvas = find("MyAccountCanvas");
    SceneObject& MenuButton = find("MenuButton");
    AvatarPicture& AvatarImage = picture_of(find("AvatarImage"));
    Widget& LoggedIn = find<Widget>("LoggedIn");
    Widget& PlayerName = find<Widget>("PlayerName");
    Widget& Password = find<Widget>("Password");
    Widget& Confirm = find<Widget>("Confirm");
    SceneObject& DeletePanel = find("DeletePanel");
    ErrorMessage message_{scene(), "ErrorPanel"};
    Contacts contacts_{scene(), message_};

    /// -1 while the offline profile is shown, as it also is when the service could not say who the user is.
    int user_id = 0;
    QString session_key;
    QString player_name;
};

} // namespace meldhaven
