#pragma once
// The deposit mediators ("mitra" of kind "MB" in the group-5 codes): the
// marketing partners who bring time deposits. Lists, searches, adds and
// edits them, numbers a new one at the moment it is saved, refuses a second
// mediator with the same name and identity or birth date, and lets IT staff
// retire a mediator's code in favour of another under an authoriser's
// approval. Mediators are never deleted here.
//
// A mediator that deposits name keeps its code, name and identity: the
// deposits and their reports join on the code, and the identity is the one
// the deposits were brought under.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class GridPager;

class Tfr_MasterDataMBDeposito : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataMBDeposito(QWidget* parent = nullptr);

    // Screen state; the opener sets the table (schema-qualified), the name
    // caption and the kind. Identifiers from program code only.
    QString MitraDepTable;
    QString MitraDepKeyField = QStringLiteral("kode_group5");
    QString MitraDepNameField = QStringLiteral("deskripsi_group5");
    QString MitraDepActiveField = QStringLiteral("flg_aktif");
    QString MitraDepNameCaption = QStringLiteral("Nama Group5");
    QString MitraDepKind = QStringLiteral("MB");
    QString MitraDepMode;  // "1" adding, "2" editing

    // The opener's first list: every mediator of the kind, active or not.
    void openKindList();

    QLineEdit* txt_search = nullptr;
    QPushButton* bt_search = nullptr;
    QCheckBox* chk_filter_aktif = nullptr;
    zgrid::DataGrid* DbGrid1 = nullptr;
    QWidget* panel_edit = nullptr;

    QLabel* lbl_kode = nullptr;
    QLineEdit* txt_kode = nullptr;
    QLabel* lbl_nama = nullptr;
    QLineEdit* txt_nama = nullptr;
    QCheckBox* chk_aktif = nullptr;
    QComboBox* cb_kantor = nullptr;
    QComboBox* cb_jenis_id = nullptr;
    QLineEdit* no_id = nullptr;
    QLineEdit* alamat = nullptr;
    QLineEdit* rt = nullptr;
    QLineEdit* rw = nullptr;
    QLineEdit* kode_provinsi = nullptr;
    QLineEdit* nama_provinsi = nullptr;
    QToolButton* bt_provinsi = nullptr;
    QLineEdit* kode_kotakab = nullptr;
    QLineEdit* nama_kotakab = nullptr;
    QToolButton* bt_kotakab = nullptr;
    QLineEdit* kode_kecamatan = nullptr;
    QLineEdit* nama_kecamatan = nullptr;
    QToolButton* bt_kecamatan = nullptr;
    QLineEdit* kode_kelurahan = nullptr;
    QLineEdit* nama_kelurahan = nullptr;
    QToolButton* bt_kelurahan = nullptr;
    QLineEdit* telp1 = nullptr;
    QLineEdit* telp2 = nullptr;
    QLineEdit* fax = nullptr;
    QLineEdit* kode_pos = nullptr;
    QComboBox* cb_jenis_kelamin = nullptr;
    QLineEdit* tempat_lahir = nullptr;
    QDateEdit* tgl_lahir = nullptr;
    QDateEdit* tgl_expired_identitas = nullptr;
    QCheckBox* chk_ktp_seumur_hidup = nullptr;
    QComboBox* cb_agama = nullptr;
    QDateEdit* tgl_register = nullptr;
    QComboBox* cb_kode_segmentasi = nullptr;
    QLineEdit* posisi_pekerjaan = nullptr;
    QLineEdit* nama_perusahaan = nullptr;
    QLineEdit* rek_no_rekening = nullptr;
    QLineEdit* rek_kode_bank = nullptr;
    QLineEdit* rek_atas_nama = nullptr;
    QLineEdit* npwp = nullptr;
    QLineEdit* nm_group2 = nullptr;
    QToolButton* bt_group2 = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    QPushButton* bt_pilih = nullptr;
    QPushButton* bt_tambah = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_switch = nullptr;
    QPushButton* bt_keluar = nullptr;

    zdb::SqlQuery MyQMasterData;

    bool editing() const { return !panel_edit->isHidden(); }
    QString kode() const { return MyQMasterData.text(QStringLiteral("kode")); }
    QString nama() const { return MyQMasterData.text(QStringLiteral("nama")); }

public slots:
    void txt_searchChange();
    void bt_searchClick();
    void bt_tambahClick();
    void bt_editClick();
    void bt_saveClick();
    void bt_closeClick();
    void bt_switchClick();
    void cb_kantorClick();
    void bt_provinsiClick();
    void bt_kotakabClick();
    void bt_kecamatanClick();
    void bt_kelurahanClick();
    void bt_group2Click();
    void kode_provinsiExit();
    void kode_kotakabExit();
    void kode_kecamatanExit();
    void kode_kelurahanExit();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    void buildLayout();
    bool reopen();
    void setBrowsing(bool browsing);
    void applyColumnWidths();
    void loadRow(const zdb::SqlQuery& r);
    void clearEntry();
    void markChanged() { changed_ = true; }
    bool currentRowOk();
    QString refusal();
    QStringList values() const;
    // Writes the entry; false with the server's reason in `error`. Adding, a
    // code another workstation took since it was numbered is numbered again.
    bool write(QString& error);
    void pickRegion(int level);
    void regionExit(int level);

    bool changed_ = false;
    QString editedKode_;
    QStringList storedIdentity_;  // code, name, identity kind and number as loaded
    int offset_ = 0;
    GridPager* pager_ = nullptr;
};

inline Tfr_MasterDataMBDeposito* fr_MasterDataMBDeposito = nullptr;
