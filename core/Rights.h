#pragma once
// Menu rights (with delegation), the menu register, and the small user
// look-ups that screens use for office scope and special buttons.

#include <QString>

bool CheckMenuRight(const QString& loginName, const QString& menuKey, const QString& caption,
                    bool showRefusal = false, int level = 0, const QString& sortCode = QString(), int isPublic = 0);
// The SELECT of the user ids whose rights the login user holds on the
// business date: his own; only the delegating users' while rights are
// delegated to him; his own and those of the users whose level-up he is.
QString RightHolderIdsSql();
bool IsAdminUser(const QString& loginName);
bool IsUserInGroup(const QString& loginName, const QString& groups);
QString GetUserArea(const QString& loginName);
QString GetUserIdOf(const QString& loginName);
QString GetUserEmail(const QString& loginName);
QString GetParentUserName(const QString& userId);
QString GetUserFullName(const QString& userId);
bool CheckCashAuthority(const QString& loginName, const QString& kind);
