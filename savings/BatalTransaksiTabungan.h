#pragma once
// "Pembatalan Transaksi Tabungan": the savings transactions of an office
// for a date range (only the business date while LOCK_PEMBATALAN_TAB is
// "YA"), their journals previewed, and the cancellation of a teller
// transaction under an authoriser's approval ("BATAL_TRANSAKSI_TAB"): the
// cancellation mark, a reversing row, the mirror journals, the reversed
// counter row of a transfer, in one transaction (savings/CancelStore.h).

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_BatalTransaksiTabungan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BatalTransaksiTabungan(QWidget* parent = nullptr);
    ~Tfr_BatalTransaksiTabungan() override;

    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;  // filter: account or name
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QComboBox* cb_kantor = nullptr;
    QLineEdit* jml_pokok = nullptr;
    QLineEdit* jml_adm = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_preview = nullptr, *bt_batal = nullptr, *bt_close = nullptr;

    // The list (macros WHERE, ORDER, LIMIT).
    zdb::SqlQuery MyQTabTrans;

public slots:
    void bt_refreshClick();
    void bt_previewClick();
    void bt_batalClick();

protected:
    void FormCreate() override;

private:
    QString listCondition() const;
    // After the save: the message and the list read again.
    void cancelled(SaveOutcome outcome);
    // The save of the cancellation under way, kept until its outcome is
    // known (core/SaveScript.h).
    SaveAction save_{QStringLiteral("fr_BatalTransaksiTabungan")};
};

inline Tfr_BatalTransaksiTabungan* fr_BatalTransaksiTabungan = nullptr;
