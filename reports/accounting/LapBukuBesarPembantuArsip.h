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

#include "reports/frame/ReportDeclaration.h"

class Tfr_LapBukuBesarPembantuArsip : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapBukuBesarPembantuArsip(QWidget* parent = nullptr);

    QLineEdit* kd_perk = nullptr;
    QLineEdit* nm_perk = nullptr;
    QLineEdit* kode_jurnal = nullptr;
    QLineEdit* kode_arsip = nullptr;
    QLineEdit* nm_arsip = nullptr;
    QPushButton* bt_arsip = nullptr;
    QPushButton* bt_lihat_request = nullptr;
    QPushButton* bt_search_perkiraan = nullptr;
    QPushButton* bt_kode_jurnal = nullptr;

    static const ReportDeclaration& Declaration();

public slots:
    void kd_perkExit();
    void kode_jurnalExit();
    void bt_search_perkiraanClick();
    void bt_kode_jurnalClick();

protected:
    bool beforePrint(Output output) override;
    std::optional<ReportRun> gatherRun(Output output) override;
};

// The export's rows from the printed ones (ordered by account, date,
// journal and line, each with saldo_awal and saldo_berjalan): per account
// an opening row, the lines with their running balance, a closing row and
// a blank row.
zsheet::DataTable ArchivedLedgerExportRows(const zsheet::DataTable& lines);
