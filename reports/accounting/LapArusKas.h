#pragma once
// The cash-flow reports of Akuntansi > Laporan Akuntansi, from the general
// ledger, for one office or all ("*"):
// - "Laporan Arus Kas (Rekap)": the "AK" lines of "Setting Form Arus Kas"
//   (acc_laporanbi_2010) with each line's balance at the start and at the
//   end of the period and the change, the period's profit line (id 9300:
//   class 4 less 5 less 6) and the opening and closing cash (the accounts
//   of line 100 of form "BS"), in rupiah or thousands. "Cetak" asks whether
//   to build the figures; No prints the lines with zero balances and only
//   the profit line computed. "Setting" opens the line editor.
// - "Laporan Arus Kas (Perkiraan)": debits and credits per account of the
//   period's journals that touch the cash accounts, chosen by the journals'
//   own lines. Nothing is written to the live journal (no is_bank marks):
//   two users printing overlapping periods each get their period's figures.
// A failing read stops the print with its reason.

#include "reportframe/ReportDeclaration.h"

#include <QPushButton>

class Tfr_LapArusKasRekap : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapArusKasRekap(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();

    QPushButton* bt_setting = nullptr;

public slots:
    void bt_settingClick();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};

class Tfr_LapArusKasPerkiraan : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapArusKasPerkiraan(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
