#pragma once
// The business-partner register: the partners (mitra) of one kind kept in
// the loan group-5 code table. Opened from the "Master Kredit" items as a
// register (list, search, add, edit, retire a code, print), or by the loan
// entry as a picker that hands back the chosen partner.
//
// The code alone keys a partner (loans and reports join on it); the screen
// still addresses every row by code and kind, so a register never touches
// another kind's partner.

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
#include <optional>

class GridPager;

class Tfr_MasterDataMB : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataMB(QWidget* parent = nullptr);

    // The kind and the name caption ("Nama " + the kind's label); the opener
    // sets them, then opens the list with the kind alone as its filter.
    void setKind(const QString& jenis_mitra, const QString& nameCaption);
    const QString& kind() const { return jenis_mitra_; }
    void openKindList();
    // "Mitra Komunitas": the community fields shown, the community required.
    void showCommunity(bool on);

    QLineEdit* txt_search = nullptr;
    QPushButton* bt_search = nullptr;
    QCheckBox* chk_filter_aktif = nullptr;
    zgrid::DataGrid* DbGrid1 = nullptr;
    QWidget* panel_edit = nullptr;

    // The entry, under the columns they fill.
    QLineEdit* kode_group5 = nullptr;
    QLineEdit* deskripsi_group5 = nullptr;
    QLabel* lbl_nama = nullptr;
    QCheckBox* flg_aktif = nullptr;
    QComboBox* kode_kantor = nullptr;
    QComboBox* jenis_id_group5 = nullptr;
    QLineEdit* no_id_group5 = nullptr;
    QLineEdit* alamat_group5 = nullptr;
    QLineEdit* rt_group5 = nullptr;
    QLineEdit* rw_group5 = nullptr;
    QLineEdit* desa_group5 = nullptr;
    QLineEdit* kecamatan_group5 = nullptr;
    QComboBox* kota_kab_group5 = nullptr;
    QComboBox* propinsi_group5 = nullptr;
    QLineEdit* telpon_group5 = nullptr;
    QLineEdit* hp_group5 = nullptr;
    QLineEdit* fax_group5 = nullptr;
    QLineEdit* kodepos_group5 = nullptr;
    QComboBox* jenis_kelamin = nullptr;
    QLineEdit* tempatlahir = nullptr;
    QDateEdit* tgllahir = nullptr;
    QDateEdit* masa_berlaku_ktp = nullptr;
    QCheckBox* flag_masa_berlaku = nullptr;
    QComboBox* kode_agama = nullptr;
    QDateEdit* tgl_register = nullptr;
    QLabel* lbl_group2 = nullptr;
    QLineEdit* kode_group2 = nullptr;
    QToolButton* bt_group2 = nullptr;
    QLabel* lbl_komunitas = nullptr;
    QLineEdit* kode_komunitas = nullptr;
    QToolButton* bt_group_komunitas = nullptr;
    QCheckBox* ketua = nullptr;
    QComboBox* kode_segmentasi = nullptr;
    QLineEdit* posisi_pekerjaan = nullptr;
    QLineEdit* nama_perusahaan = nullptr;
    QLineEdit* no_rekening = nullptr;
    QLineEdit* kode_bank = nullptr;
    QLineEdit* nama_rekening = nullptr;
    QLineEdit* npwp = nullptr;
    QLineEdit* kode_so = nullptr;
    QToolButton* bt_kre_kode_so = nullptr;

    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;
    QPushButton* bt_pilih = nullptr;
    QPushButton* bt_tambah = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_switch = nullptr;
    QPushButton* bt_print = nullptr;
    QPushButton* bt_keluar = nullptr;

    zdb::SqlQuery MyQMasterData;

    // The current row's code and name (the picker's answer).
    QString kode() const { return MyQMasterData.text(QStringLiteral("kode")); }
    QString nama() const { return MyQMasterData.text(QStringLiteral("nama")); }
    bool editing() const { return panel_edit->isVisible(); }

public slots:
    void txt_searchChange();
    void bt_searchClick();
    void bt_tambahClick();
    void bt_editClick();
    void bt_saveClick();
    void bt_closeClick();
    void bt_pilihClick();
    void bt_switchClick();
    void bt_printClick();
    void bt_group2Click();
    void bt_group_komunitasClick();
    void bt_kre_kode_soClick();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    void buildLayout();
    bool reopen();
    void setBrowsing(bool browsing);
    QString nextCode();
    void fillDefaults();
    void loadRow(const zdb::SqlQuery& row);
    void clearEntry();
    void markChanged();
    // Refusals of step E in order; empty when the entry may be written.
    QString refusal();
    QStringList values() const;
    QString insertStatement() const;
    QString updateStatement() const;
    void pickCode(QLineEdit* field, const QString& caption, const QString& noun, const QString& table,
                  const QString& key, const QString& name);

    QString jenis_mitra_ = QStringLiteral("MB");
    QString nameCaption_ = QStringLiteral("Nama Group5");
    bool adding_ = false;
    bool communityRequired_ = false;
    bool changed_ = false;
    QString editedKode_;
    int offset_ = 0;
    GridPager* pager_ = nullptr;
};

inline Tfr_MasterDataMB* fr_MasterDataMB = nullptr;

// The partner kind that a loan's group-4 code names (settings KODE_GROUP_MB
// "01" ... KODE_GROUP_MS "24"); "MB" when none matches.
QString PartnerKindOfGroup4(const QString& kode_group4);

// The loan entry's partner picker: the register of the kind of `kode_group4`
// as a picker, its search preset with `currentCode`. The chosen code and
// name; nullopt when nothing was chosen.
struct PickedPartner {
    QString kode;
    QString nama;
};
std::optional<PickedPartner> PickPartner(QWidget* owner, const QString& kode_group4, const QString& currentCode);
