#pragma once
// "Data Master Notaris / Biro Jasa": the register of the notaries and
// service bureaus that handle collateral titles for the bank, each of an
// office (or of every office) and switched off by its active flag, never
// deleted. The list shows the entries of one office with those of no
// office; a new entry's code comes from the bank's template and is drawn
// again when it is saved.

#include "collateral/NotaryStore.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Tfr_MasterDataNotaris : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataNotaris(QWidget* parent = nullptr);

    QLineEdit* txt_search = nullptr;
    QPushButton* bt_search = nullptr;
    QCheckBox* chk_filter_aktif = nullptr;
    QComboBox* cb_filter_kode_kantor = nullptr;
    zgrid::DataGrid* DbGrid1 = nullptr;
    QWidget* panel_edit = nullptr;
    QLabel* lbl_nama = nullptr;
    QLineEdit *txt_kode = nullptr, *txt_nama = nullptr, *alamat = nullptr, *kota = nullptr, *telp1 = nullptr, *fax = nullptr,
              *kode_pos = nullptr;
    QCheckBox* chk_aktif = nullptr;
    QComboBox* cb_jenis = nullptr;
    QComboBox* cb_kantor = nullptr;
    QPushButton *bt_save = nullptr, *bt_close = nullptr;
    QPushButton *bt_pilih = nullptr, *bt_tambah = nullptr, *bt_edit = nullptr, *bt_keluar = nullptr;

    zdb::SqlQuery MyQMasterData;
    zdb::SqlQuery MyQLapKodeKantor;
    zdb::SqlQuery MyQCabang;

    // The register's noun (NAMA_KRE_KODE_NOTARIS) as the menu sets it.
    void setNoun(const QString& noun);
    void FormActivate() override;
    // "1" adding, "2" editing, empty otherwise.
    const QString& mode() const { return mode_; }

public slots:
    void chk_filter_aktifClick();
    void bt_searchClick();
    void DbGrid1TitleClick(int column, const QString& order);
    void DbGrid1DblClick();
    void bt_pilihClick();
    void bt_tambahClick();
    void bt_editClick();
    void cb_kantorClick();
    void bt_saveClick();
    void bt_closeClick();
    void txt_namaChange();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    collateral::NotaryEntry readPanel() const;
    void setEditing(bool editing);
    void proposeCode();
    void applyWidths();
    bool openList();
    void clearPanel();

    QString noun_ = QStringLiteral("Notaris / Biro Jasa");
    QString mode_;
    QString editedKode_;
    QString hpKept_;  // the mobile number: not shown, kept as stored
    QString order_ = QStringLiteral("kode");
    bool filling_ = false;
    bool created_ = false;
};

inline Tfr_MasterDataNotaris* fr_MasterDataNotaris = nullptr;
