#pragma once
// "Laporan Riwayat Kredit": the history of one loan account over a period
// (disbursements, bills, payments and extension movements with the running
// arrears and outstanding principal), its schedule with what has been paid
// of it, and its state at the period's end. A declared report with the
// account's own fields: two prints ("Cetak" through the shared preview,
// "Cetak" through the layout with its spreadsheet export), each on the
// layouts of the loan's type, the print-count limit per account and
// period, and the designer. Opened view-only (no save, export or print
// from the preview) by the "Preview Only" menu item and by the loan
// browser for a user without the report's right.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapRiwayatKredit : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapRiwayatKredit(QWidget* parent = nullptr);

    QLineEdit* no_rekening = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QPushButton* bt_search_rek_kredit = nullptr;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
    void setViewOnly(bool viewOnly) { viewOnly_ = viewOnly; }
    bool viewOnly() const { return viewOnly_; }
    // The schedule of the last print.
    zsheet::DataTable MyQAngsuranKredit() const;

public slots:
    void no_rekeningExit();
    void bt_search_rek_kreditClick();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
    void previewShown(Output output, Tfr_FormPreview& preview) override;
    PrintKey printKey() const override;

    // A loan history declared on this one: the same account, picker,
    // checks and user log.
    Tfr_LapRiwayatKredit(const ReportDeclaration& declaration, QWidget* parent);
    // What every loan history declares alike: the account and name inputs,
    // the settings, the history's statements (the history, the overdraft
    // history, the loan's figures and arrears, the layout's memos) around
    // the report's own `schedule` steps and `dated` steps (its end date and
    // classes as its layouts print them), the extension and footer wording,
    // the period, export title and layout memos.
    static ReportDeclaration HistoryDeclaration(const QVector<ReportStep>& schedule, const QVector<ReportStep>& dated);
    // The last print was of an overdraft (types 300 and 500).
    static bool PrintedOverdraft(const QHash<QString, QVariant>& parameters);

private:
    // The account has a disbursement; else the message and false.
    bool disbursed(const QString& account);

    bool viewOnly_ = false;
};

// Installs the opener of core/LoanHistoryLink.h.
void RegisterLoanHistoryOpener();
