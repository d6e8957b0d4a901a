// The log-in screen, with its sign-up and password-reset forms. It shows one panel at a time.
#pragma once

#include "menus/login/account_checks.h"
#include "platform/scene/controller.h"

#include <array>

namespace meldhaven {

class LoginScript : public Controller {
public:
    explicit LoginScript(Scene& scene);

private:
    void size_objects() override;
    void on_back_key() override;

    void Login_Click();
    void Signup_Click();
    void Create_Account_Click();
    void Reset_Click();
    void Close_Login();
    // Returns to the panel given to the latest show_error, or to the log-in panel if there was
    // none.
    void dismiss_error();

    // These three routines outlive the click that starts them, so they own copies of their text
    // and do not read the fields again after the reply.
    Routine Check_Login(QString email, QString password);
    Routine Send_Signup(QString name, QString email, QString password);
    Routine Send_Reset(QString email);
    /// Keeps the reply's session and goes back to where the user came from.
    void login_success(const Reply& reply);

    // The address of ReturnPanel is kept after the call, so pass one of the panel members.
    void show_error(const Refusal& refusal, SceneObject& ReturnPanel);
    void show_only(SceneObject& shown);

    SceneObject& LoginPanel = find("LoginPanel");
    SceneObject& SignupPanel = find("SignupPanel");
    SceneObject& ForgotPanel = find("ForgotPanel");
    SceneObject& ResetUnderWay = find("ResetUnderWay");
    SceneObject& ResetConfiration = find("ResetConfiration");
    SceneObject& ErrorPanel = find("ErrorPanel");
    Widget& ErrorHeader = find<Widget>("ErrorHeader");
    Widget& ErrorText = find<Widget>("ErrorText");
    Widget& EmailInput = find<Widget>("EmailInput");
    Widget& PasswordInput = find<Widget>("PasswordInput");
    Widget& DisplayName = find<Widget>("DisplayName");
    Widget& SignupEmailInput = find<Widget>("SignupEmailInput");
    Widget& SignupPasswordInput = find<Widget>("SignupPasswordInput");
    Widget& ConfirmPasswordInput = find<Widget>("ConfirmPasswordInput");
    Widget& ResetEmailInput = find<Widget>("ResetEmailInput");
    // Declared after the six panels because members are initialised in this order and it takes
    // their addresses. Placing and hiding both loop over this list, so a panel left out of it
    // would be neither sized nor hidden.
    const std::array<SceneObject*, 6> panels_{&LoginPanel,    &SignupPanel,      &ForgotPanel,
                                              &ResetUnderWay, &ResetConfiration, &ErrorPanel};

    QString display_name;
    // Never null, since it starts at a panel and is only ever set from a reference.
    SceneObject* errorReturnPanel = &LoginPanel;
};

} // namespace meldhaven
