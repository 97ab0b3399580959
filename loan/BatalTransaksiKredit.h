#pragma once
// "Pembatalan Transaksi Kredit": an office's loan transactions of the
// business date (of any period while LOCK_PEMBATALAN_KRE is not "YA"),
// their journals previewed, and the cancellation of the current one under
// an authoriser's approval ("BATAL_TRANSAKSI_KRE"): the cancelled row stays
// as it is and mirrors with negated amounts and swapped journals cancel it,
// in one transaction (loan/CancellationStore.h).

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_BatalTransaksiKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BatalTransaksiKredit(QWidget* parent = nullptr);
    ~Tfr_BatalTransaksiKredit() override;

    zgrid::DataGrid* DBGrid1 = nullptr;
    QComboBox* cb_kantor = nullptr;
    QLineEdit* nm_filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_preview_jurnal = nullptr;
    QPushButton* bt_batal = nullptr;
    QPushButton* bt_close = nullptr;
    AmountInput* jml_pokok = nullptr;
    AmountInput* jml_bunga = nullptr;
    AmountInput* jml_denda = nullptr;
    QProgressBar* sGauge1 = nullptr;

    zdb::SqlQuery MyQBrowseKredit;

public slots:
    void bt_refreshClick();
    void bt_preview_jurnalClick();
    void bt_batalClick();

protected:
    void FormCreate() override;

private:
    QString listCondition() const;
    // After the save: the message and the list read again.
    void cancelled(SaveOutcome outcome);
    // The save of the cancellation under way, kept until its outcome is
    // known (core/SaveScript.h).
    SaveAction save_{QStringLiteral("fr_BatalTransaksiKredit")};
};

inline Tfr_BatalTransaksiKredit* fr_BatalTransaksiKredit = nullptr;
