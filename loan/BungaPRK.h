#pragma once
// "Transaksi Kredit (Bunga ke Pokok)": the chosen bills of the month of
// overdraft loans (types 500 and 510) become principal. Per bill, whole or
// not at all, under the loan's lock: a disbursement of the bill's total
// (130), the bill's payment out of it (330), the journal from the loan
// account to the income accounts, the fee's deferral row, and the loan's
// balances recomputed. The bills are read at once and checked before
// anything is written; a few hundred are committed together, each bill
// tested again under its loan's lock. A loan's bills become principal once
// a day. A bill's interest, fee and penalty can be corrected first.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "loan/RowSaves.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

class Tfr_BungaPRK : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BungaPRK(QWidget* parent = nullptr);

    QLineEdit* no_kuitansi = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* jml_nasabah = nullptr;
    QLineEdit* jml_bunga = nullptr;
    QLineEdit* jml_adm = nullptr;
    QLineEdit* jml_denda = nullptr;
    QWidget* panel_koreksi = nullptr;
    AmountInput* bunga = nullptr;
    AmountInput* adm = nullptr;
    AmountInput* denda = nullptr;
    QPushButton* bt_simpan_koreksi = nullptr;
    QPushButton* bt_batal_koreksi = nullptr;
    QPushButton* bt_koreksi = nullptr;
    QPushButton* bt_generate = nullptr;
    QPushButton* bt_close = nullptr;
    QProgressBar* sGauge1 = nullptr;
    zdb::SqlQuery MyQBungaPRK;

public slots:
    void bt_searchClick();
    void bt_koreksiClick();
    void bt_simpan_koreksiClick();
    void bt_batal_koreksiClick();
    void bt_generateClick();

protected:
    void FormActivate() override;

private:
    void totals();
    void closeCorrection();
    QDate monthStart_;
    QDate monthEnd_;
    // The commit of a run's transaction whose outcome a lost reply left
    // unknown: the next press asks the server again.
    std::unique_ptr<SaveAction> pending_;
};

// The save of one bill (its statements in order, for a transaction of its
// own, or a part of the caller's); empty when the bill is no longer a bill
// of an overdraft loan. Raises zdb::DbError with the refusal of a bill that
// cannot be capitalised.
QStringList BungaPRKScript(qint64 kretrans_id, const QString& no_kuitansi);

inline Tfr_BungaPRK* fr_BungaPRK = nullptr;
