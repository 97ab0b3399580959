#pragma once
// "Entry Transaksi Angsuran Kredit Kolektif": the partner's payment file.
// The teller imports the file into a work table of his own (each row's loan
// looked up by its account and alternative number; a row whose loan is not
// found, or whose cells do not read, is named and left out), chooses the GL
// account the partner's money comes in on and saves: each row becomes, in a
// transaction of its own, a deposit into the bank's collection savings
// account, a partner-payment row and a job that posts the loan's
// instalment on the server. One authorisation covers the file.

#include "core/SheetBatchForm.h"
#include "platform/money/Amount.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_TransaksiAngsuranKreditKolektif : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAngsuranKreditKolektif(QWidget* parent = nullptr);
    ~Tfr_TransaksiAngsuranKreditKolektif() override;

    QGroupBox* grp_transaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QComboBox* cb_kodetransaksi = nullptr;
    QLineEdit* no_rek_coa = nullptr;
    QLineEdit* nm_rek_coa = nullptr;
    QPushButton* bt_search_rek_coa = nullptr;
    QGroupBox* grp_data = nullptr;
    zdb::SqlQuery MyQAngsuranKreditKolektif;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* nama_file = nullptr;
    QPushButton* bt_open = nullptr;
    QPushButton* bt_reset = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_clear = nullptr;

    const QString& WorkTable() const { return table_; }

public slots:
    void bt_search_rek_coaClick();
    void no_rek_coaExit();
    void bt_openClick();
    void bt_saveClick();
    void bt_resetClick();
    void bt_clearClick();

protected:
    void FormCreate() override;
    void done(int result) override;
    void MyQAngsuranKreditKolektifAfterRefresh();
    void importFile(const QString& path);
    void dropWorkTable();

    QString table_;
    QString collectionAccount_;
    Amount total_;
};
