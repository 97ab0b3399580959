#pragma once
// "Cek Pengembalian Accrual PYAD": after the month-end reversal every loan's
// accrued interest should stand at zero. "Cek" lists the loans of a branch
// whose accruals before the reversal date and reversals up to it do not
// cancel out; "Repair" books, for the chosen loan, an adjusting reversal
// (500, "ADJ") of what is left, with its journal when accrual journals are
// on. The repair is one transaction under the loan's lock that re-reads the
// balance: a loan repaired meanwhile (by another workstation, or by this one
// before a lost reply) books nothing more.

#include "core/FormTemplate.h"
#include "loan/RowSaves.h"
#include "platform/money/Amount.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_CekPengembalianAccrual : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_CekPengembalianAccrual(QWidget* parent = nullptr);
    ~Tfr_CekPengembalianAccrual() override;

    QDateEdit* tgl_transaksi = nullptr;
    QDateEdit* tgl_accrual = nullptr;
    QComboBox* cb_kantor = nullptr;
    QLineEdit* Edit1 = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* jml_accrual = nullptr;
    QLineEdit* jml_saldo_accrual = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton* bt_cek = nullptr;
    QPushButton* bt_repair = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQCekPYAD;
    zdb::SqlQuery MyQLapKodeKantor;

    const QString& workTable() const { return workTable_; }

public slots:
    void tgl_transaksiChange();
    void Edit1Change();
    void bt_cekClick();
    void bt_repairClick();

protected:
    void FormCreate() override;

private:
    void refreshGrid();
    QString branch() const;
    QString workTable_;
    loan::RowSaves saves_{QStringLiteral("fr_CekPengembalianAccrual")};
};

// The statement that fills the work table for the reversal date T and the
// branch: per loan with rows in the branch's offices, the accruals (400)
// before T less the reversals (500) up to T, where that is not zero.
QString CekPengembalianAccrualFill(const QString& workTable, const QDate& T, const QString& branch);

// The repair of one loan: the guard that locks the loan and re-reads its
// balance (refused unless it still is `bunga_accrual`), the adjusting
// reversal row, the loan's balances, and the journal when `journal` is set.
// Raises zdb::DbError with the refusal of a loan whose GL roles cannot take
// the journal (before anything is written).
struct AccrualRepair {
    QString no_rekening;
    QDate T;
    QString branch;
    Amount bunga_accrual;
};
QStringList CekPengembalianAccrualScript(const AccrualRepair& r);

inline Tfr_CekPengembalianAccrual* fr_CekPengembalianAccrual = nullptr;
