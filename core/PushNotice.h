#pragma once
// The push notice that tells an authoriser's phone that an authorisation
// request waits: an HTTP form post to the push service whose address is the
// setting NEW_NOTIF_OTORISASI, carrying the phone's device token
// (`user`.fcm_token). The token and the address are secrets of the
// installation: nothing here shows or logs them.

#include <QString>
#include <QStringList>

// Appends "token=" + the authoriser's device token, "title=Notifikasi
// Zentara Online" and "type=otorisasi" to `fields` (the caller's list,
// normally empty) and posts all its "name=value" lines, form-encoded, to the
// address. Nothing is posted when the authoriser has no device token or the
// workstation has no network connection. False only when the post failed
// (connection, time-out or an HTTP error status); the service's answer is
// not used. A database error reading the token or the address is raised.
// `mode` names the caller's kind of request and does not change the post.
bool SendAuthPush(QStringList& fields, const QString& authoriserUserId, const QString& mode);

// How long a post may take before it counts as failed: the request form
// waits for it on the user-interface thread.
inline constexpr int AuthPushTimeoutMs = 10000;
