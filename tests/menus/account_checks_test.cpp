#include "menus/login/account_checks.h"
#include "support/testing.h"

namespace meldhaven {
namespace {

QString told(const Verdict& verdict) {
    return verdict ? verdict->header.toString() + u": "_s + verdict->message.toString() : QString();
}

const QString weak = "WEAK PASSWORD: Password must be at least 6 characters long...";
const QString no_email = "EMAIL BLANK: Please enter your email address...";
const QString bad_email = "INVALID EMAIL: You must use a valid email address...";
const QString marked_name = "INVALID NAME: A name can't contain <, | or a line break...";
const QString marked_password = "CHECK PASSWORD: A password can't contain the < sign...";

TEST(AccountChecks, LogInReportsTheFirstFault) {
    const struct {
        QString email, password, fault;
    } cases[]{
        {"", "", no_email},
        {"x", "", "PASSWORD BLANK: Please enter your login password..."},
        {"x", "12345", weak},
        {"a@b.c", "123456", bad_email},
        {"ab.cde", "123456", bad_email},
        {"ab@cde", "123456", bad_email},
        {"<a@b.cd", "123456", "INVALID EMAIL: An email address can't contain the < sign..."},
        {"a@b.cd", "123<56", marked_password},
        {"a@b.cd", "12|> 6", ""},
    };
    for (const auto& [email, password, fault] : cases) {
        EXPECT_EQ(told(validate_login(email, password)), fault);
    }
}

TEST(AccountChecks, SignUpReportsTheFirstFault) {
    const struct {
        QString name, email, password, again, fault;
    } cases[]{
        {"", "", "", "", "NAME BLANK: Please enter a display name..."},
        {"Ann", "", "", "", no_email},
        {"Ann", "x", "", "", "PASSWORD BLANK: Please enter a new password..."},
        {"Ann", "x", "abcde", "", "CONFIRM PASSWORD: Please enter password again to confirm..."},
        {"Ann", "x", "abcde", "abcdE", "CHECK PASSWORD: Confirm password doesn't match..."},
        {"Ann", "x", "abcde", "abcde", weak},
        {"Ann", "x", "abcdef", "abcdef", "INVALID EMAIL: Please enter a valid email address..."},
        {"Ann", "a@b.cd", "abc<ef", "abc<ef", marked_password},
        {"1234567890123", "a@b.cd", "abcdef", "abcdef", "INVALID NAME: Name is too long..."},
        {"A<n", "a@b.cd", "abcdef", "abcdef", marked_name},
        {"A|n", "a@b.cd", "abcdef", "abcdef", marked_name},
        {"A\nn", "a@b.cd", "abcdef", "abcdef", marked_name},
        {"123456789012", "a@b.cd", "abcdef", "abcdef", ""},
    };
    for (const auto& [name, email, password, again, fault] : cases) {
        EXPECT_EQ(told(validate_signup(name, email, password, again)), fault);
    }
}

TEST(AccountChecks, ResetAndUpdateCheckTheirOwnFields) {
    EXPECT_EQ(told(validate_reset("")), no_email);
    EXPECT_EQ(told(validate_reset("a@b.c")), bad_email);
    EXPECT_EQ(told(validate_update("", "", "")), "NAME BLANK: Please enter a display name...");
    EXPECT_EQ(told(validate_update("Ann", "abcde", "abcde")), weak);
    EXPECT_EQ(told(validate_update("A|n", "abcdef", "abcdef")), marked_name);
}

} // namespace
} // namespace meldhaven
