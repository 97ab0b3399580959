#pragma once
// The effective-interest amortisation of one loan: the loan's contractual
// effective rate (EIC), its deferred fees and cost, and the amortisation
// table as at a period date, built into this window's own work table. The
// EIR list opens it for Insert and Edit and stores what it computed; the
// dialog itself writes only its work table, which goes when it closes.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

// Shared with the list: the work table of the open dialog, whether a table
// was computed or the dialog saved, and the id being edited ("NEW" for an
// insert).
inline QString EirWorkTable;
inline bool EirComputed = false;
inline QString EirMasterId;

class Tfr_EntryEIR : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryEIR(QWidget* parent = nullptr);
    ~Tfr_EntryEIR() override;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* no_rekening = nullptr;
    QPushButton* bt_search_rek = nullptr;
    QLineEdit* nasabah_id = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QLineEdit* alamat_nasabah = nullptr;
    QLineEdit* nm_produk = nullptr;
    QLineEdit* tgl_realisasi = nullptr;
    QLineEdit* tgl_jt_tempo = nullptr;
    QLineEdit* jml_pinjaman = nullptr;
    QLineEdit* jml_angsuran = nullptr;
    QLineEdit* type_kredit = nullptr;
    QLineEdit* jml_sisa_pinjaman = nullptr;
    QLineEdit* suku_bunga_kredit = nullptr;
    QLineEdit* provisi = nullptr;
    QLineEdit* biaya_transaksi = nullptr;
    QLineEdit* adm = nullptr;
    QLineEdit* tgl_tagih = nullptr;
    QComboBox* cb_typesukubunga = nullptr;
    QLineEdit* suku_bunga_kontraktual_efektif = nullptr;
    QLineEdit* jml_epr = nullptr;
    QDateEdit* tgl_periode = nullptr;
    QLabel* LabelPeriode = nullptr;
    QLineEdit* unamort_cost = nullptr;
    QLineEdit* unamort_fee = nullptr;
    QLineEdit* unamort_total = nullptr;
    QPushButton* bt_proses = nullptr;
    QPushButton* bt_simpan = nullptr;
    QPushButton* bt_batal = nullptr;
    zgrid::DataGrid* DBGridEir = nullptr;
    zdb::SqlQuery MyQJadwalEir;

    // What the list stores (valid after a computation or a load).
    QDate disbursementDate() const { return disbursement_; }
    double contractRate() const { return contractRate_; }
    // The EIC as shown (typed over by the user or computed); nullopt when
    // the text is no number.
    std::optional<double> eic() const;
    double epr() const;
    Amount amountOf(const QLineEdit* field) const;

    // Account load (leaving no_rekening with a text).
    void no_rekeningExit();
    // Shows the work table's rows of the account.
    void showTable();

public slots:
    void bt_search_rekClick();
    void bt_prosesClick();
    void bt_simpanClick();
    void bt_batalClick();
    void tgl_periodeChange();

protected:
    void FormCreate() override;
    void done(int r) override;

private:
    bool loadAccount(const QString& account);
    void setUnamortTotal();
    QDate disbursement_;
    double contractRate_ = 0;
    bool loading_ = false;
};
