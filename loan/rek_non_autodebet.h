#pragma once
// "Menu Daftar Rekening Non Auto Debet": the loans kept out of the
// instalment auto-debit, of one office (or of the offices of a branch, or
// of all with "*"). Adding, correcting and deleting a row each need an
// authoriser's approval; the list writes, the entry dialog collects.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

class Tfr_entry_rek_non_autodebet;

class Tfr_rek_non_autodebet : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_rek_non_autodebet(QWidget* parent = nullptr);

    QLineEdit* e_cari = nullptr;
    QPushButton* bt_cari = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    QLineEdit* nm_kantor = nullptr;
    QCheckBox* flg_konsolidasi = nullptr;
    zgrid::DataGrid* dbgrd1 = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_tambah = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_hapus = nullptr;
    QPushButton* bt_keluar = nullptr;
    zdb::SqlQuery MyQRekNonDebet;

public slots:
    void bt_cariClick();
    void bt_kode_kantorClick();
    void kode_kantorExit();
    void flg_konsolidasiClick();
    void bt_refreshClick();
    void bt_tambahClick();
    void bt_editClick();
    void bt_hapusClick();
    void bt_cetakClick();

protected:
    void FormCreate() override;

private:
    void open();
    bool currentRow();
    // Runs one change of the list; a refusal by the server is shown.
    void write(const QString& statement, const QString& failure);
};

inline Tfr_rek_non_autodebet* fr_rek_non_autodebet = nullptr;
