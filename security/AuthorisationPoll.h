#pragma once
// One tick of the authoriser's poll: the main menu of an authoriser who is
// ready for authorisation calls it on its timer. It picks the first open
// request addressed to the logged-in user on the business date (kinds that
// outside systems answer elsewhere left out), shows it in the approver's
// dialog with its countdown and writes his answer into the row; a request
// left unanswered stays open and comes back at a later tick. One request
// per tick.

#include <QString>
#include <functional>

// FILTER_OTORISASI when no setting says otherwise: the kinds of leave,
// overtime and attendance requests that outside systems answer.
inline const QString DefaultAuthorisationFilter =
    QStringLiteral("\"SIC\", \"CUTI\", \"LEMBUR\", \"LAMBAT\", \"IJIN ABSEN\", \"EMRF\", \"EPRF\"");

// `filterOtorisasi`: the setting FILTER_OTORISASI as read at login.
// `balloon` shows a tray notice to the authoriser (may be empty). Returns
// the id of the request shown, "0" when none waited. Database errors are
// raised to the caller (zdb::DbError).
QString PollAuthorisationRequests(const QString& filterOtorisasi,
                                  const std::function<void(const QString& text)>& balloon = {});
