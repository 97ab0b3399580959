#pragma once
// "Reprint Validasi": a teller prints the validation of a transaction he
// entered again. He picks the kind (loan, savings, journal, deposit), the
// date and the office, selects one row and presses "Reprint Validasi";
// another user's row is refused (administrators excepted), the reprint is
// logged before the question, an authoriser approves it (unless
// OTORISASI_VALIDASI says otherwise), and the slip prints "Re-Print
// Validasi" above the validation text rebuilt from the row's journal.
//
// The lists read pages of 1,000 rows of their own: the shared MaxLimitRow
// of the other pickers and browsers stays as it was.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "reports/accounting/rules/ValidationTexts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

class GridPager;

class Tfr_ReprintValidasi : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_ReprintValidasi(QWidget* parent = nullptr);

    // The rows of one page.
    static constexpr int kPageRows = 1000;

    QComboBox* cb_jenis = nullptr;
    QComboBox* cb_kantor = nullptr;
    QDateEdit* dtp_tgl_trans = nullptr;
    QPushButton* bt_reprint = nullptr;
    QPushButton* bt_keluar = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;        // loans
    zgrid::DataGrid* dbgrdtabung = nullptr;    // savings
    zgrid::DataGrid* DBGridJurnal = nullptr;   // manual vouchers
    zgrid::DataGrid* dbgrddeposito = nullptr;  // deposits

    zdb::SqlQuery MyQLapKodeKantor;
    zdb::SqlQuery MyQKretrans;
    zdb::SqlQuery MyQTabtrans;
    zdb::SqlQuery MyQJurnal;
    zdb::SqlQuery MyQDeptrans;

    // The grid and list of a kind.
    zgrid::DataGrid* gridOf(reports::validation::Kind kind) const;
    zdb::SqlQuery& listOf(reports::validation::Kind kind);
    // The page offset of a kind's list (rows skipped).
    int offsetOf(reports::validation::Kind kind) const { return offsets_[int(kind)]; }
    // The parameters of the last slip sent to the preview.
    const QHash<QString, QVariant>& LastPrintParameters() const { return lastPrint_; }

public slots:
    void dtp_tgl_transChange();
    void cb_jenisClick();
    void bt_reprintClick();

protected:
    void FormCreate() override;

private:
    reports::validation::Kind kind() const;
    bool reopen(zdb::SqlQuery& list);
    // The journal lines of the selected row's transaction (see
    // JournalSourceOf); raises zdb::DbError.
    QVector<reports::validation::JournalLine> journalOf(reports::validation::Kind kind, int row);

    int offsets_[4] = {0, 0, 0, 0};
    GridPager* pagers_[4] = {nullptr, nullptr, nullptr, nullptr};
    QHash<QString, QVariant> lastPrint_;
};

inline Tfr_ReprintValidasi* fr_ReprintValidasi = nullptr;
