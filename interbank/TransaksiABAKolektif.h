#pragma once
// "Entry Transaksi Setoran ABA Kolektif": one collective code, one
// placement and (for the codes that need it) one GL account, and a sheet of
// lines. Each line is saved in a transaction of its own with the job that
// posts it (sp_posting_aba_kolektif, run later by the server's runner):
// the screen itself writes no placement, savings or journal row. Lines
// that could not be saved are named in the closing message.

#include "core/SheetBatchForm.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

class Tfr_TransaksiABAKolektif : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiABAKolektif(QWidget* parent = nullptr);
    ~Tfr_TransaksiABAKolektif() override;

    QGroupBox* grp_kode = nullptr;
    QLineEdit* kodeTransaksi = nullptr;
    QLineEdit* DesTransaksi = nullptr;
    QToolButton* bt_SearchTransaksi = nullptr;
    QGroupBox* grp_aba = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek_aba = nullptr;
    QLineEdit *nm_integrasi = nullptr, *no_alternatif = nullptr, *jenis_penempatan = nullptr, *sandi_bank = nullptr,
              *nm_bank = nullptr, *alamat_bank = nullptr, *jkw = nullptr;
    QDateEdit* tgl_mulai = nullptr;
    QDateEdit* tgl_jt_tempo = nullptr;
    QLabel* lbl_jt_tempo = nullptr;
    QGroupBox* grp_coa = nullptr;
    QLineEdit* no_rek_coa = nullptr;
    QLineEdit* nm_rek_coa = nullptr;
    QPushButton* bt_search_rek_coa = nullptr;
    QGroupBox* grp_transaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QGroupBox* grp_data = nullptr;
    zdb::SqlQuery MyQTabunganTunaiKolektif;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* nama_file = nullptr;
    QPushButton* bt_open = nullptr;
    QLabel* sLabelTotal = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_clear = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    const QString& WorkTable() const { return table_; }
    // Imports a sheet as "Buka File Excel" does after its questions.
    void importFile(const QString& path);

public slots:
    void bt_SearchTransaksiClick();
    void KlikKode_TransaksiClick();
    void no_rekeningExit();
    void bt_search_rek_abaClick();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();
    void bt_openClick();
    void bt_clearClick();
    void bt_saveClick();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    void refreshGrid();
    void setMemo();
    // The account's fields shown; false (after the refusal) when the
    // business date lies before its start.
    bool showAccount(const zdb::SqlQuery& q);
    void dropWorkTable();
    QString code() const { return kodeTransaksi->text().trimmed().left(3); }

    QString table_;
    Amount total_;
};
