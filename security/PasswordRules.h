#pragma once
// The password rules of user entry and the numbering filter of new users.
// No widget, no connection: values in, a refusal (the message to show) or
// nothing out.
//
// Passwords are stored as the lower-case hexadecimal MD5 of the trimmed
// password (Md5Hex): the stored form that other systems of the bank read,
// kept as it is.

#include <QString>
#include <optional>

// The checks of a new password, in their order: length (at least 6
// characters), composition (a capital A-Z, a small a-z, a digit 0-9 and a
// sign of - + * ~ ! @ # $), and equality with the confirmation. Both texts
// are trimmed first. The message of the first rule broken, or nullopt.
std::optional<QString> CheckPasswordRules(const QString& password, const QString& confirmation);

// The user-number filter of the setting LIMIT_USER_ID, whose default is
// " WHERE `user_id` < 1000 ": terms "user_id <op> <whole number>" (the name
// with or without backquotes, op one of < <= > >= =) joined by AND, with or
// without the leading WHERE. The setting is never pasted into SQL: this is
// its meaning, rebuilt as a condition on the number.
struct UserIdRange {
    qint64 low = 1;          // first number the filter admits
    qint64 high = 999;       // last number the filter admits
    bool empty() const { return low > high; }
};
// nullopt when the setting is not such a filter (a blank setting is the
// whole range from 1).
std::optional<UserIdRange> ParseUserIdFilter(const QString& setting);
