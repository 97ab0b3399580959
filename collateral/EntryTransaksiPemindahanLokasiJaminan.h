#pragma once
// "Entry Transaksi Pemindahan Lokasi Jaminan": one move's receiving
// office, storage place, note and packages, edited in the register's
// working list. The dialog writes only that list; after "Simpan" (Tag 2)
// the register reads the boxes and stores the move.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_EntryTransaksiPemindahanLokasiJaminan : public Tfr_template {
    Q_OBJECT
public:
    // `working` is the register's working list.
    Tfr_EntryTransaksiPemindahanLokasiJaminan(const QString& working, QWidget* parent = nullptr);

    QLineEdit* no_surat = nullptr;
    QDateEdit* tgl_trans = nullptr;
    QLineEdit *kode_tujuan = nullptr, *deskripsi_tujuan = nullptr;
    QToolButton* bt_Search = nullptr;
    QComboBox* cb_verifikasi = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_insert = nullptr, *bt_delete = nullptr;
    QLineEdit* keterangan = nullptr;
    QLineEdit *kode_penyimpanan = nullptr, *des_penyimpanan = nullptr;
    QToolButton* bt_search_penyimpanan = nullptr;
    QPushButton *bt_reset = nullptr, *bt_save = nullptr, *bt_close = nullptr;

    zdb::SqlQuery MyQItemPindahJaminan;
    // A non-central user's destinations: offices other than his own.
    QString destinationWhere;

    // Re-reads the lines (of `nomor`, or all for a new move).
    void openLines(const QString& nomor = QString());

public slots:
    void bt_insertClick();
    void bt_deleteClick();
    void bt_resetClick();
    void bt_saveClick();
    void bt_closeClick() { reject(); }
    void bt_SearchClick();
    void bt_search_penyimpananClick();
    void kode_tujuanExit();
    void kode_penyimpananExit();

protected:
    void done(int result) override;

private:
    QString working_;
    QString nomor_;
};
