#pragma once
// How the report frame asks for the authorisation of a print beyond the
// print-count limit. The request form that sends it to an authoriser and
// waits for the answer belongs to security, above the frame: security
// installs the asker (security/ReprintAuthoriser.cpp, which every program
// that links security takes in) and the frame calls it.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

struct ReprintRequest {
    QString modul;    // the request row's module
    QString tob;      // its kind of operation
    QString subject;  // the request's subject line
    QString message;  // its lines, "\r\n" between them
};

struct ReprintApproval {
    QString userId;
    QString userName;
};

// Asks modally over `owner`; empty when not approved (rejected or closed).
using ReprintAuthoriser = std::function<std::optional<ReprintApproval>(QWidget* owner, const ReprintRequest& request)>;

// One asker for the whole program (a function's static: installed from
// another file's start-up, it is never initialised after the install).
inline ReprintAuthoriser& reprintAuthoriser()
{
    static ReprintAuthoriser asker;
    return asker;
}
