#pragma once
// The plain rules of authorisation requests: the request text and its
// grid form, which authorisers a request lists, the poll's kind filter and
// the approver dialog's countdown. No widget, no connection: values in,
// values out.

#include "platform/money/Amount.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// Quotes a value for SQL (the connection-safe helper of the caller).
using SqlQuote = std::function<QString(const QString&)>;

// Texts written by outside clients start with "{": every "{", "}", ", " and
// "'" is removed, then ": " becomes "=" and "_" a blank, in this order.
// Any other text comes back unchanged.
QString NormaliseRequestText(const QString& text);

// One name=value line of a request text, split at the first "=" (a line
// without one is a name with an empty value). Lines end with CR LF or LF;
// empty lines are left out.
struct RequestField {
    QString name;
    QString value;
    bool operator==(const RequestField&) const = default;
};
QVector<RequestField> RequestFields(const QString& text);

// The text with one more name=value line, joined by CR LF.
QString AppendRequestLine(const QString& text, const QString& name, const QString& value);

// Which authorisers a request offers.
enum class AuthoriserMode {
    ByKind,         // the request key's kind, the cash or transfer limit, the branch rule
    BackDate,       // kind "BACK_DATE", cash limit, any branch
    BackDateLogin,  // kind "BACK_DATE_LOGIN", cash limit, any branch
};

struct AuthoriserFilterInput {
    AuthoriserMode mode = AuthoriserMode::ByKind;
    QString requestKey;     // ByKind: blank means any kind
    QString tob;            // "T": cash limit `pengeluaran`; anything else: `pengeluaran_ob`
    Amount nominal;         // the limit must reach it
    QString excludeUserId;  // ByKind: not empty leaves this user out
    QString kodeKantor;     // the requester's office
    QString kodeCabang;     // the requester's branch
    QString dbName;         // schema of user_otorisasi, app_kode_kantor, user_finger
};

// Conditions of the authoriser list's macros: WHERE1 for authorisers of
// every office (user_code 3), WHERE2 for those of a branch (user_code 2).
// Each starts with " AND " so that it extends the list's own condition.
struct AuthoriserFilter {
    QString where1;
    QString where2;
};
AuthoriserFilter BuildAuthoriserFilter(const AuthoriserFilterInput& in, const SqlQuote& quote);

// Fingerprint approval: authorisers of the request key's kind (when one is
// given) with an enrolled finger, a cash limit of at least both the amount
// and the fingerprint maximum, and of the requester's branch, for both
// macros. A fingerprint maximum that is no amount lists nobody.
AuthoriserFilter BuildFingerAuthoriserFilter(const AuthoriserFilterInput& in, const QString& fingerMaxAmount,
                                             const SqlQuote& quote);

// The kinds of FILTER_OTORISASI ("\"SIC\", \"CUTI\"", items in double or
// single quotes or bare, separated by commas); blank items are left out.
QStringList ParseKindList(const QString& setting);

// AUTO_CLOSE_OTORISASI as seconds: blank or no whole number counts as 10.
int AutoCloseSeconds(const QString& setting);
