#pragma once
// What the teller-limit dialog decides without a widget or a connection:
// whether the authoriser kinds changed (the change that needs an
// authoriser's approval), and the text of that request.

#include <QSet>
#include <QString>
#include <QStringList>

namespace security::rules {

// The kinds changed when the ticked set differs from the stored one
// (compared without regard to case): ticking a kind and unticking it again
// is no change and asks nobody.
bool KindsChanged(const QSet<QString>& stored, const QSet<QString>& ticked);

struct TellerRequest {
    QString caption;     // the request form's caption
    QString user;
    QString nama;
    QString jabatan;
    QString group_menu;
    QString level;       // the chosen level's caption
    QString limits[4];   // cash receipt, cash payment, transfer receipt, transfer payment, formatted
    QString kode_perk_kas;
    QString nama_perk_kas;
    QStringList kinds;   // labels of the ticked kinds
    QString businessDate;  // long Indonesian form
    QString loginUser;
};

// The request's lines "name=value" joined by CR LF; the ticked kinds one
// per line, each "- " + label, after "Otorisasi=".
QString TellerRequestText(const TellerRequest& r);

}  // namespace security::rules
