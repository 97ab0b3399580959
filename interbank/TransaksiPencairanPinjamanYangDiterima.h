#pragma once
// "Transaksi Pencairan Pinjaman Yang Diterima": the drawdown of a borrowing
// received from another bank. The lender's repayment schedule is imported
// from a spreadsheet into abp_jadwal_angsuran (one batch per drawdown), the
// drawn principal and the upfront costs (provision, fee, transaction cost)
// are checked against it, and one save writes the bills of the batch, the
// drawdown row, the deferred-cost rows, the balance and, for a verified
// drawdown, its journal. Code 109 records a borrowing drawn before go-live
// with its balances at migration and posts no journal. "Validasi" prints
// the receipt.

#include "interbank/BorrowingDesk.h"
#include "interbank/BorrowingStore.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>

class AmountInput;
class QProgressBar;

class Tfr_TransaksiPencairanPinjamanYangDiterima : public BorrowingDesk {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPencairanPinjamanYangDiterima(QWidget* parent = nullptr);
    ~Tfr_TransaksiPencairanPinjamanYangDiterima() override;

    QComboBox* cb_kode_trans = nullptr;
    QLineEdit *no_rekening = nullptr, *nm_bank = nullptr, *no_rek_bank = nullptr, *nm_integrasi = nullptr;
    QPushButton* bt_search_no_rekening = nullptr;
    QDateEdit *tgl_mulai = nullptr, *tgl_jt_tempo = nullptr, *tgl_transaksi = nullptr, *tgl_migrasi = nullptr;
    QSpinBox* jk_waktu = nullptr;
    QLineEdit* no_bukti = nullptr;
    AmountInput *jml_pokok = nullptr, *jml_adm = nullptr, *jml_provisi = nullptr, *jml_biaya = nullptr;
    AmountInput *jml_migrasi_pokok = nullptr, *jml_migrasi_provisi = nullptr, *jml_migrasi_adm = nullptr, *jml_migrasi_biaya = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QSpinBox* batch_id = nullptr;
    QGroupBox *gb_migrasi = nullptr, *gb_coa = nullptr;
    QLineEdit *kode_perkiraan = nullptr, *nm_kode_perkiraan = nullptr;
    QPushButton* bt_kode_perkiraan = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* Gauge = nullptr;
    QLineEdit *total_pokok = nullptr, *total_bunga = nullptr;
    QLabel* sLabelInfo = nullptr;
    QPushButton *bt_import_jadwal = nullptr, *bt_reset = nullptr, *bt_validasi = nullptr, *bt_save = nullptr, *bt_cancel = nullptr;
    zdb::SqlQuery MyQKodeTrans;
    zdb::SqlQuery MyQTempJadwal;

    QString code() const;
    qint64 LastDrawdownId() const { return lastDrawdownId_; }
    QString LastValidationText() const { return lastValidationText_; }
    // The schedule import from a workbook file, through the column map (the
    // button asks for the file, the go-ahead and the map first).
    void ImportFrom(const QString& path);

public slots:
    void cb_kode_transClick();
    void no_rekeningExit();
    void bt_search_no_rekeningClick();
    void kode_perkiraanExit();
    void bt_kode_perkiraanClick();
    void bt_import_jadwalClick();
    void bt_saveClick();
    void bt_validasiClick();

protected:
    void FormCreate() override;

private:
    bool acceptAccount(const interbank::AbpAccount& a, bool typed);
    void refreshSchedule();
    void setMemo();
    void setGroupsEnabled(bool enabled);
    void saved(SaveOutcome outcome);

    interbank::AbpAccount account_;
    QString accountBranch_, userBranch_, approverId_ = QStringLiteral("0"), lastValidationText_;
    QTime serverTime_;
    qint64 lastDrawdownId_ = 0;
    int savingBatch_ = 0;
    QVector<interbank::rules::ScheduleLine> schedule_;
    // The import's column map; the "Mapping Field" dialog edits it for the
    // rest of the screen's life.
    QStringList columnMap_ = interbank::rules::DefaultScheduleMap();
};

inline Tfr_TransaksiPencairanPinjamanYangDiterima* fr_TransaksiPencairanPinjamanYangDiterima = nullptr;
