/*
 * Turns the subsidiary ledger into its archive variant by giving the base class the archived
 * declaration and then adding the archive controls below its filters. Before output, beforePrint
 * checks the required fields, packs the form's values into a request and lets OpenArchiveForPrint
 * decide whether printing goes on.
 */
#include "reports/accounting/LapBukuBesarPembantuArsip.h"

#include "core/Messages.h"
#include "core/Rights.h"
#include "reports/accounting/ArchiveAccess.h"
#include "reports/accounting/ArchiveWork.h"

const ReportDeclaration& Tfr_LapBukuBesarPembantuArsip::Declaration()
{
    static const ReportDeclaration d = SubsidiaryLedgerDeclaration(true);
    return d;
}

Tfr_LapBukuBesarPembantuArsip::Tfr_LapBukuBesarPembantuArsip(QWidget* parent) : Tfr_LapBukuBesarPembantu(Declaration(), parent)
{
    const ArchiveControls archive = AddArchiveControls(this, filterGrid(), nextFilterRow(), buttonRow());
    kode_arsip = archive.kode_arsip;
    nm_arsip = archive.nm_arsip;
    bt_arsip = archive.bt_arsip;
    bt_lihat_request = archive.bt_lihat_request;
}

bool Tfr_LapBukuBesarPembantuArsip::beforePrint(Output)
{
    // The checks stop at the first blank field, so the user sees one message per attempt. Text
    // made of spaces counts as blank.
    if (officeChoice().office.trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Kode Kantor Tidak Boleh Kosong....!!!"));
        return false;
    }
    if (kd_perk->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Kode Perk Tidak Boleh Kosong....!!!"));
        return false;
    }
    if (kode_arsip->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Arsip Tidak Boleh Kosong....!!!"));
        return false;
    }
    ArchiveRequestSpec spec;
    spec.caption = windowTitle();
    spec.key = kd_perk->text().trimmed();
    spec.tgl1 = tgl1->date();
    spec.tgl2 = tgl2->date();
    spec.archiveCode = kode_arsip->text().trimmed();
    spec.form = 4;
    spec.keyLine = QStringLiteral("Kode Perk=") + spec.key;
    spec.nameLine = QStringLiteral("Nama Perkiraan=") + nm_perk->text();
    // Either condition is enough: an administrator needs no group, and a group member needs no
    // administrator rights.
    spec.bypass = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    return OpenArchiveForPrint(*this, spec);
}
