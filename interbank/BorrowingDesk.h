#pragma once
// The frame of the two borrowing desks (drawdown, repayment): their save,
// which Reset does not abandon while its outcome is unknown, the close
// that always asks (a desk may hold a movement not saved), and their
// transaction codes with the proposed receipt number.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"

class QComboBox;
class QLineEdit;
namespace zdb { class SqlQuery; }

class BorrowingDesk : public Tfr_template {
    Q_OBJECT
public slots:
    void bt_resetClick();
    void bt_cancelClick();

protected:
    BorrowingDesk(QWidget* parent, const QString& formName);
    void done(int result) override;
    // `codes` (kode_trans, deskripsi_trans) opened into `combo` as
    // "code - description" keyed by the code, and the receipt number
    // proposed in `no_bukti` while ABP_PINJAMAN_CETAK_KUITANSI_KHUSUS is
    // "YA". Raises zdb::DbError.
    static void showCodesAndReceipt(QComboBox* combo, zdb::SqlQuery& codes, QLineEdit* no_bukti);

    SaveAction save_;
};
