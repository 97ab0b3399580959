#pragma once
// "Laporan Buku Besar Harian Pembantu": the daily subsidiary ledger of one
// GL account, of every account under a code prefix, or of every account
// ("*", the off-balance headers left out), over one office, a branch with
// its cash offices or the whole bank. Each account opens with its balance
// brought forward (from the stored trial balance and the lines after it
// when the setting or "Gunakan Data Arsip" says so, else from the journal)
// and every line carries the running balance.
//
// The lines land in a session table of the report session; the openings
// per account are computed there, and the running balances are one
// windowed sum over the lines ordered by account, date, journal and line.
// The spreadsheet export (opening, lines, closing and a blank row per
// account) is made from the same ordered rows. The archive's ledger
// (LapBukuBesarPembantuArsip) is this report with its lines up to the
// archive's end read from the archive.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapBukuBesarPembantu : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapBukuBesarPembantu(QWidget* parent = nullptr);

    QLineEdit* kd_perk = nullptr;
    QLineEdit* nm_perk = nullptr;
    QLineEdit* kode_jurnal = nullptr;
    QLineEdit* nm_jurnal = nullptr;  // the journal code's name; the live ledger only
    QPushButton* bt_search_perkiraan = nullptr;
    QPushButton* bt_kode_jurnal = nullptr;
    QCheckBox* flg_test = nullptr;  // "Gunakan Data Arsip"; the live ledger only

    static const ReportDeclaration& Declaration();

public slots:
    void kd_perkExit();
    void kode_jurnalExit();
    void bt_search_perkiraanClick();
    void bt_kode_jurnalClick();

protected:
    Tfr_LapBukuBesarPembantu(const ReportDeclaration& declaration, QWidget* parent);
    std::optional<ReportRun> gatherRun(Output output) override;
};

// The ledger's declaration: the live journal's, or the archive's
// (`archived`: the lines up to the archive's end from the archive named by
// the given values arsip_schema and arsip_end, the live ones after it).
ReportDeclaration SubsidiaryLedgerDeclaration(bool archived);

// The export's rows from the printed ones (ordered by account, date,
// journal and line, each with saldo_awal and saldo_berjalan): per account
// an opening row, the lines with their running balance, a closing row and
// a blank row.
zsheet::DataTable SubsidiaryLedgerExportRows(const zsheet::DataTable& lines);
