#pragma once
// "Transaksi Auto Debet Angsuran Kredit": the loans of a branch whose linked
// savings account can pay all they owe on the business date, and the
// queueing, loan by loan, of the server job that debits it
// (sp_autodebet_rekening, module "ADB"). The screen selects, guards and
// queues; the debit, the payment and their journals are the server's. It
// also prints a day's auto-debit results.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_TransaksiAutoDebetAngsuranKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAutoDebetAngsuranKredit(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QComboBox* cb_cabang = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit* jml_nasabah = nullptr;
    QLineEdit* total_pokok = nullptr;
    QLineEdit* total_bunga = nullptr;
    QLineEdit* total_debet = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_rekening_koran = nullptr;
    QPushButton* bt_riwayat_kredit = nullptr;
    QPushButton* bt_proses_autodebet = nullptr;
    QPushButton* bt_print = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQAutoDebetTabungan;
    zdb::SqlQuery MyQKodeCabang;

    // The lock key of a loan being queued.
    static QString LockKey(const QString& no_rekening) { return QStringLiteral("AUTO_DEBET") + no_rekening; }

public slots:
    void bt_searchClick();
    void cb_cabangClick();
    void bt_refreshClick();
    void bt_proses_autodebetClick();
    void bt_printClick();
    void bt_riwayat_kreditClick();
    void bt_rekening_koranClick();

    // A queued job is the server's from then on: leaving asks first.
    void reject() override;

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    void open();
    void totals();
    // The queueing of the current row once its lock is held; the caller
    // releases the lock whatever happens here.
    void queueLocked(const QString& account);
    QString branch() const { return cb_cabang->currentData().toString(); }
};

inline Tfr_TransaksiAutoDebetAngsuranKredit* fr_TransaksiAutoDebetAngsuranKredit = nullptr;
