#pragma once
// "Laporan Rekening Koran Tabungan": the movements of one savings account
// over a period under the balance brought forward, with the reserved
// deposits still held on the account. A declared report with the account's
// own fields and picker; each print is counted per account and period
// (the print-count limit) and lists the reserved deposits in a message
// before the preview. Opened from the menu, and preset by the loan
// auto-debit screen.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapRekeningKoranTabungan : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapRekeningKoranTabungan(QWidget* parent = nullptr);

    QLineEdit* no_rekening = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QComboBox* cb_order_by = nullptr;
    QPushButton* bt_search_rek_tabungan = nullptr;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

public slots:
    void no_rekeningExit();
    void bt_search_rek_tabunganClick();

protected:
    // The archive screen's family member: its own declaration and log words.
    Tfr_LapRekeningKoranTabungan(const ReportDeclaration& declaration, const QString& logTitle, QWidget* parent);

    std::optional<ReportRun> gatherRun(Output output) override;
    PrintKey printKey() const override;

private:
    QString logTitle_ = QStringLiteral("Rekening Koran Tabungan Periode ");
};

// The statement's movements of account :no_rekening from :tgl1 to :tgl2
// with its columns as printed; {DbName} names the schema read (the live
// one, or an archive's).
QString SavingsStatementRowsSql();
// The one line a period without movements prints (dated :tgl1, zero
// amounts) for account :no_rekening of the live books.
QString SavingsStatementPlaceholderSql();
// The statement's printed rows of the live screen, the balance brought
// forward and the reserved deposits, as steps of a declaration.
QVector<ReportStep> SavingsStatementSteps();

// The text of the reserved-deposit message ("Daftar Rincian Titipan
// Cadangan" ...) for the rows' `keterangan` and `saldo_blokir`; empty when
// there is no row.
QString ReservedDepositsText(const zsheet::DataTable& rows);

// Installs the statement's opener for the screens below
// (core/SavingsStatementLink.h).
void RegisterSavingsStatementOpener();
