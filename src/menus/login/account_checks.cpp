/*
 * Checks the entries of the account forms and gives the first refusal, or nothing when a form is
 * fine. Each form lists its checks in a call to first_of, and the order of that list decides which
 * message the user reads when several entries are wrong. The forms put blank fields before rules
 * about content, so an empty field is named as blank and not as invalid. The checks look only at
 * the texts passed in.
 */
#include "menus/login/account_checks.h"

#include "foundation/common.h"

namespace meldhaven {
namespace {

// The limits are inclusive: a name of 12 passes and one of 13 is refused, a password of 6 passes
// and one of 5 is refused. QString counts UTF-16 units, so an emoji may use up two or more.
constexpr int longest_name = 12;
constexpr int shortest_password = 6;
constexpr int shortest_email = 6;

constexpr Refusal name_blank{u"NAME BLANK", u"Please enter a display name..."};
constexpr Refusal name_too_long{u"INVALID NAME", u"Name is too long..."};
constexpr Refusal name_unlistable{u"INVALID NAME", u"A name can't contain <, | or a line break..."};
constexpr Refusal email_blank{u"EMAIL BLANK", u"Please enter your email address..."};
constexpr Refusal email_invalid{u"INVALID EMAIL", u"You must use a valid email address..."};
constexpr Refusal new_email_invalid{u"INVALID EMAIL", u"Please enter a valid email address..."};
constexpr Refusal email_unsendable{u"INVALID EMAIL", u"An email address can't contain the < sign..."};
constexpr Refusal password_blank{u"PASSWORD BLANK", u"Please enter your login password..."};
constexpr Refusal new_password_blank{u"PASSWORD BLANK", u"Please enter a new password..."};
constexpr Refusal password_weak{u"WEAK PASSWORD", u"Password must be at least 6 characters long..."};
constexpr Refusal password_unsendable{u"CHECK PASSWORD", u"A password can't contain the < sign..."};
constexpr Refusal confirmation_blank{u"CONFIRM PASSWORD", u"Please enter password again to confirm..."};
constexpr Refusal confirmation_differs{u"CHECK PASSWORD", u"Confirm password doesn't match..."};

Verdict refuse_if(bool fault, const Refusal& refusal) {
    return fault ? Verdict(refusal) : std::nullopt;
}

// All verdicts are worked out before this is called, as they are elements of a list; nothing is
// cut short after the first fault. A check must therefore cope with input that an earlier one
// refuses, such as an empty text.
Verdict first_of(std::initializer_list<Verdict> verdicts) {
    for (const Verdict& verdict : verdicts) {
        if (verdict) {
            return verdict;
        }
    }
    return std::nullopt;
}

Verdict validate_email(const QString& email, const Refusal& when_invalid) {
    const bool valid = email.size() >= shortest_email && email.contains(u'@') && email.contains(u'.');
    return first_of({refuse_if(!valid, when_invalid), refuse_if(!is_sendable(email), email_unsendable)});
}

Verdict validate_password(const QString& password) {
    return first_of({
        refuse_if(password.size() < shortest_password, password_weak),
        refuse_if(!is_sendable(password), password_unsendable),
    });
}

// An empty confirmation is caught before the comparison, which would otherwise report it as a
// mismatch. The rules on length and characters come last: abc confirmed as abd is told that the
// two differ, not that the password is weak.
Verdict validate_new_password(const QString& password, const QString& confirm_password) {
    return first_of({
        refuse_if(password.isEmpty(), new_password_blank),
        refuse_if(confirm_password.isEmpty(), confirmation_blank),
        refuse_if(password != confirm_password, confirmation_differs),
        validate_password(password),
    });
}

} // namespace

// The password's rules come before the address's. Entering abc as the address and 123 as the
// password gives WEAK PASSWORD first, and INVALID EMAIL only once the password is long enough.
Verdict validate_login(const QString& email, const QString& password) {
    return first_of({
        refuse_if(email.isEmpty(), email_blank),
        refuse_if(password.isEmpty(), password_blank),
        validate_password(password),
        validate_email(email, email_invalid),
    });
}

// The name is tested for blankness first, but its length and characters come last. A name of 13
// with a | in it is told that it is too long before anything is said of the sign.
Verdict validate_signup(const QString& name, const QString& email, const QString& password,
                        const QString& confirm_password) {
    return first_of({
        refuse_if(name.isEmpty(), name_blank),
        refuse_if(email.isEmpty(), email_blank),
        validate_new_password(password, confirm_password),
        validate_email(email, new_email_invalid),
        validate_name_length(name),
        validate_name_characters(name),
    });
}

Verdict validate_reset(const QString& email) {
    // An empty address would fail validate_email as well; testing it first gives it the text that
    // asks for an address.
    return first_of({refuse_if(email.isEmpty(), email_blank), validate_email(email, email_invalid)});
}

Verdict validate_update(const QString& name, const QString& password, const QString& confirm_password) {
    return first_of({
        refuse_if(name.isEmpty(), name_blank),
        validate_new_password(password, confirm_password),
        validate_name_characters(name),
    });
}

Verdict validate_name_length(const QString& name) {
    return refuse_if(name.size() > longest_name, name_too_long);
}

Verdict validate_name_characters(const QString& name) {
    return refuse_if(!is_listable(name), name_unlistable);
}

} // namespace meldhaven
