#pragma once
// "Entry Master Data Kredit Kolektif": the collective origination screen of
// the fintech partners. The operator checks the batch values (integration
// code, product, office, annual rate, agreement date), imports the
// partner's applicant spreadsheet into a work table of his own, reviews the
// rows and saves.
//
// The work table lives in the temporary schema under a name of this user and
// second, is created when the screen opens and dropped when it closes.

#include "core/AmountInput.h"
#include "core/SheetBatchForm.h"
#include "partner/InvestasiBooking.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_EntryMasterDataKreditKolektif : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataKreditKolektif(QWidget* parent = nullptr);
    ~Tfr_EntryMasterDataKreditKolektif() override;

    QLabel* sLabelCaption = nullptr;
    QGroupBox* grp_master = nullptr;
    QLineEdit* kode_integrasi = nullptr;
    QPushButton* bt_kode_integrasi = nullptr;
    QLineEdit* nama_integrasi = nullptr;
    QLineEdit* kode_produk = nullptr;
    QPushButton* bt_kode_produk = nullptr;
    QLineEdit* nama_produk = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    QLineEdit* nama_kantor = nullptr;
    AmountInput* jml_suku_bunga = nullptr;
    QDateEdit* tgl_pengikatan = nullptr;
    QGroupBox* grp_alias = nullptr;
    zdb::SqlQuery MyQkreditKolektif;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* nama_file = nullptr;
    QPushButton* bt_open = nullptr;
    QPushButton* bt_reset = nullptr;
    QPushButton* bt_hapus = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_clear = nullptr;

    const QString& WorkTable() const { return table_; }

public slots:
    void bt_kode_integrasiClick();
    void bt_kode_produkClick();
    void bt_kode_kantorClick();
    void kode_integrasiExit();
    void kode_produkExit();
    void kode_kantorExit();
    void bt_openClick();
    void bt_saveClick();
    void saveRowByRow(const partner::BookingBatch& batch, int& booked, QStringList& givenUp, QStringList& unknown);
    void bt_clearClick();
    void bt_resetClick();
    void bt_hapusClick();

protected:
    // The investment-credit programme books the same file with its own
    // settings, codes and savings accounts.
    enum class Programme { Fintech, Investasi };
    Tfr_EntryMasterDataKreditKolektif(Programme programme, QWidget* parent);

    void FormCreate() override;
    void readFintechSettings();
    void readInvestasiSettings();
    void done(int result) override;
    // Opens or refreshes the work-table query and the total label.
    void MyQkreditKolektifAfterRefresh();
    // The number of work-table rows; -1 after the server's reason was shown.
    int workRows();
    // Imports one workbook's sheet "Lembar1"; the refusals by sheet row.
    void importFile(const QString& path);
    void dropWorkTable();

    QString table_;

    // Batch settings read when the screen opens.
    QString emailKredit_;
    QString typeKredit_;
    QString typeKolek_;
    QString satuanWaktu_;
    QString tabunganAngsuran_;

    Programme programme_ = Programme::Fintech;
    partner::InvestasiSavings savings_;  // the investment programme's
};
