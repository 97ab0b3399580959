#pragma once
// "Laporan Buku Besar Harian Pembantu Arsip": the daily subsidiary ledger
// of one GL account, or of every account under a code prefix, from an
// archive database up to its end date completed with the live journal
// after it. Each account opens with its balance brought forward and every
// line carries the running balance. Guarded by the archive access
// requests, except for administrators and the IT, ACCOUNTING and PUSAT
// groups.
//
// The archive's lines (read on an archive session) and the live lines
// (read on the report session) land in one work table of the report
// session, keyed by the journal line; the openings per account are
// computed there, and the running balances are one windowed sum over the
// lines ordered by account, date, journal and line. The spreadsheet export
// (opening, lines, closing and a blank row per account) is made from the
// same ordered rows.

#include "reports/accounting/LapBukuBesarPembantu.h"

class Tfr_LapBukuBesarPembantuArsip : public Tfr_LapBukuBesarPembantu {
    Q_OBJECT
public:
    explicit Tfr_LapBukuBesarPembantuArsip(QWidget* parent = nullptr);

    QLineEdit* kode_arsip = nullptr;
    QLineEdit* nm_arsip = nullptr;
    QPushButton* bt_arsip = nullptr;
    QPushButton* bt_lihat_request = nullptr;

    static const ReportDeclaration& Declaration();

protected:
    bool beforePrint(Output output) override;
};
