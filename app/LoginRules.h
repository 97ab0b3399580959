#pragma once
// Plain rules of the login form: the computer-registration key of a login,
// the wrong-password message, and the check of a server address that the
// address look-up page answers. No widget, no connection.

#include <QString>

// "LOGIN_" + the login name, trimmed, in upper case (daftar_dblock).
QString LoginKey(const QString& userName);

// The message after the `failCount`-th wrong password of this run: the
// second warns that the third blocks the user; the third says he is
// blocked.
QString WrongPasswordMessage(int failCount);

// Wrong passwords of one run after which the user name typed last is
// blocked.
inline constexpr int LoginFailLimit = 3;

// The look-up page's answer is used as the server only when it is one: a
// dotted IPv4 address, an IPv6 address, or a host name (labels of letters,
// digits and inner hyphens, 1 to 63 characters each, 253 at most in all,
// the last label not all digits). Blanks around it do not count.
bool IsValidServerAddress(const QString& text);
