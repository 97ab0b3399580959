#pragma once
// "Transaksi Pinjaman Yang Diterima - Amortisasi Provisi, Administrasi dan
// Biaya Transaksi": per borrowing and drawdown batch of one branch, the
// upfront costs, what remains of them and the month's amortisation.
// "Proses Amortisasi" writes one amortisation row per batch for a month
// end (the month's instalment portions, capped at what remains; all of it
// for a matured or repaid borrowing) with its "AMR" journal; "Pembatalan
// Transaksi" removes the month's rows with their journals. Each is one
// transaction behind the branch and month; a second run of a month is
// refused, a refused or failed one leaves nothing and is said.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>
#include <optional>

class Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QDateEdit* tgl2 = nullptr;
    QComboBox* cb_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit *jml_nasabah = nullptr, *total_provisi = nullptr, *jml_saldo_provisi = nullptr, *jml_provisi = nullptr,
              *total_biaya = nullptr, *jml_saldo_biaya = nullptr, *jml_biaya = nullptr, *total_adm = nullptr, *jml_saldo_adm = nullptr,
              *jml_adm = nullptr;
    QWidget* sPanel1 = nullptr;
    QPushButton *bt_proses_transaksi = nullptr, *bt_batal_transaksi = nullptr, *bt_close = nullptr;
    QProgressBar* sGauge1 = nullptr;
    zdb::SqlQuery MyQKodeKantor;
    zdb::SqlQuery MyQAmortisasiProvisi;

    QString branch() const;
    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_proses_transaksiClick();
    void bt_batal_transaksiClick();
    void MyQAmortisasiProvisiAfterOpen();

protected:
    void FormCreate() override;

private:
    std::optional<QDate> askDate();
    std::unique_ptr<SaveAction> save_;
};
