#pragma once
// "Cetak Buku Tabungan": a savings account's movements printed into its
// passbook or onto its ledger card just below the last line printed before
// (tabung.baris_buku), and the passbook's cover. The teller picks the
// account and a date range, marks an unbroken run of the listed movements
// (with their running balances), confirms or changes the start line; the
// lines are built in memory (savings/rules/PassbookRules.h) and the report
// runs over them in the print preview. The position is stored only when the
// preview reports that the pages went to paper.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/sheet/DataTable.h"
#include "savings/rules/PassbookRules.h"

#include <QHash>
#include <QVariant>

#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

class Tfr_CetakBukuTabungan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_CetakBukuTabungan(QWidget* parent = nullptr);
    ~Tfr_CetakBukuTabungan() override;

    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek_tab = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_filter = nullptr, *bt_select_all = nullptr, *bt_reset = nullptr, *bt_print = nullptr, *sBitBtn1 = nullptr,
                *bt_print_tabvupe = nullptr, *bt_desain_tabvupe = nullptr, *bt_close = nullptr;

    // The account's movements with their running balances (macros WHERE
    // and ORDER; the opening balance goes in as the macro SALDO).
    zdb::SqlQuery MyQuery1;

public slots:
    void no_rekeningExit();
    void bt_search_rek_tabClick();
    void bt_filterClick();
    void bt_select_allClick();
    void bt_resetClick();
    void bt_printClick();
    void sBitBtn1Click();
    void bt_print_tabvupeClick();
    void bt_desain_tabvupeClick();

protected:
    void FormCreate() override;

private:
    // Start and end of the listing for the account chosen, its holder, then
    // the listing.
    void accountChosen();
    // The print of the marked run with `templateFile`; the position stored
    // once the preview reports a print.
    void printRun(bool partner);
    std::vector<savings::rules::PrintMovement> movementsOf(const QList<int>& listed) const;
    // The report's rows: one per line of the plan.
    static zsheet::DataTable printLines(const savings::rules::PrintPlan& plan, const QString& account);
    // The texts the layouts print, for a print from `startLine`.
    QHash<QString, QVariant> printTexts(int startLine) const;
    QString holderName() const;
    QString legalAddress() const;
};

inline Tfr_CetakBukuTabungan* fr_CetakBukuTabungan = nullptr;
