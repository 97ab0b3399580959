#pragma once
// "Transaksi Ganti Buku Tabungan": the passbook replacements made so far,
// and the dialog that gives an account a new passbook serial under an
// authoriser's approval. A serial is unique among the accounts of one GL
// integration group; the save checks it again under a lock on the group,
// so two tellers never hand out one serial twice.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_EntryGantiBukuTabungan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryGantiBukuTabungan(QWidget* parent = nullptr);

    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek_tab = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QLineEdit* alamat = nullptr;
    QLineEdit* no_seri_lama = nullptr;
    QLineEdit* no_seri_baru = nullptr;
    QComboBox* cb_jenis_ganti = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

public slots:
    void no_rekeningExit();
    void bt_search_rek_tabClick();
    void no_seri_baruExit();
    void bt_saveClick();

private:
    // The account's name, address, serial and group into the fields;
    // false when the account does not exist (nothing filled).
    bool readAccount(const QString& account);
    // Whether `serial` is taken by another account of the chosen group; a
    // failed read is shown and counts as taken.
    bool serialTaken(const QString& serial);

    QString kode_integrasi_;
    QString loaded_;
};

class Tfr_TransaksiGantiBukuTabungan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiGantiBukuTabungan(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    zdb::SqlQuery MyQBukuTabungan;
    QPushButton* bt_ganti_buku = nullptr;
    QPushButton* bt_keluar = nullptr;

public slots:
    void bt_ganti_bukuClick();
    void Edit1Change();

protected:
    void FormCreate() override;
};
