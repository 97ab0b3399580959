#pragma once
// "Tambah / Koreksi Data": one collateral document package of the custody
// register: the party who hands in or takes the documents, the loan, the
// office, the status, the dates and a remark, and the package's documents
// on four tabs (vehicle titles, land certificates, gold, other documents).
// The dialog never writes the custody tables: its caller fills the user's
// working tables (documents, SLIK, APOLO), the document operations add,
// correct and remove rows of those tables through the entry dialogs, and
// after OK (Tag 2) the caller reads the header and the working rows and
// stores them. Registration, correction, view, lending, release, return
// and verification are modes the caller sets (rules::ModeSetup).

#include "collateral/PackageStore.h"
#include "collateral/rules/DocumentRows.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

class DocumentEntryDialog;

// Set by the caller before it shows the dialog; reset when it closes.
inline int DokumenNeedsApproval = 0;   // 1: OK needs an approved request
inline bool DokumenApproved = false;   // the request was approved during this OK
inline int DokumenVerifyMode = 0;      // 1: the verification screen's mode

class Tfr_EntryAssetDokumen2 : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryAssetDokumen2(QWidget* parent = nullptr);
    ~Tfr_EntryAssetDokumen2() override;

    QDateEdit* tgl = nullptr;
    QComboBox* status = nullptr;
    QLineEdit* nama = nullptr;
    QPlainTextEdit* alamat = nullptr;
    QLineEdit* kota = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QLineEdit* jenis_pengurusan = nullptr;
    QLabel* lbl_rencana_kembali = nullptr;
    QDateEdit* tgl_rencana_kembali = nullptr;
    QLineEdit *no_rekening = nullptr, *nm_nasabah = nullptr;
    QDateEdit* tgl_realisasi = nullptr;
    QLineEdit *kode_kantor = nullptr, *deskripsi = nullptr;
    QCheckBox* chk_take_over = nullptr;
    QComboBox* cb_verifikasi = nullptr;
    QToolButton *bt_cari = nullptr, *bt_jenis_pengurusan = nullptr, *bt_search_rek_kredit = nullptr, *btn_kode_kantor = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QWidget *tab_bpkb = nullptr, *tab_sertifikat = nullptr, *tab_emas = nullptr, *tab_lain = nullptr;
    zgrid::DataGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr;
    QPushButton *bt_tambah = nullptr, *bt_koreksi = nullptr, *bt_hapus = nullptr;
    QPushButton *bt_tambah2 = nullptr, *bt_koreksi2 = nullptr, *bt_hapus2 = nullptr;
    QPushButton *bt_tambah_emas = nullptr, *bt_koreksi_emas = nullptr, *bt_hapus_emas = nullptr;
    QPushButton *bt_tambah3 = nullptr, *bt_koreksi3 = nullptr, *bt_hapus3 = nullptr;

    zdb::SqlQuery MyQAssetBPKB, MyQAssetSertifikat, MyQAssetEmas, MyQAssetLain, MyQSLIK, MyQAPOLO, MyQLapKodeKantor;

    // The tabs by index, as callers hide and show them.
    enum Tab { TabBpkb = 0, TabSertifikat = 1, TabEmas = 2, TabLain = 3 };

    // The mode's presets (caption with `kindSuffix` after it, status,
    // which inputs and buttons work).
    void setMode(collateral::rules::PackageMode mode, const QString& kindSuffix = QString());
    // Read-only: every input, save, add and remove off; the correction
    // buttons read "Lihat" and stay on, as does "Batal".
    void setViewOnly();
    bool viewOnly() const { return viewOnly_; }
    // Binds the six lists to the user's working tables and opens them.
    void bindWorkingTables(const collateral::WorkingTables& w);
    const collateral::WorkingTables& workingTables() const { return tables_; }
    // The entry number of the package being corrected: a working row of
    // another number is one this showing added (empty on registration).
    QString packageNoReff;
    // Re-reads the six lists.
    void refreshLists();
    // Only the tabs of a package of `kind`: a vehicle title's or gold's own,
    // else the certificate and other-document tabs, the latter selected when
    // the package's first document is another document.
    void showKindTabs(const QString& kind, bool firstDocumentLain);
    // The header as the caller stores it.
    collateral::rules::PackageHeader header() const;

public slots:
    void bt_saveClick();
    void bt_cancelClick() { reject(); }
    void bt_cariClick();
    void bt_jenis_pengurusanClick();
    void bt_search_rek_kreditClick();
    void btn_kode_kantorClick();
    void no_rekeningExit();
    void kode_kantorExit();
    void chk_take_overClick();

    // The twelve document operations.
    void bt_tambahClick();
    void bt_koreksiClick();
    void bt_hapusClick();
    void bt_tambah2Click();
    void bt_koreksi2Click();
    void bt_hapus2Click();
    void bt_tambah_emasClick();
    void bt_koreksi_emasClick();
    void bt_hapus_emasClick();
    void bt_tambah3Click();
    void bt_koreksi3Click();
    void bt_hapus3Click();

    void FormActivate() override;

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    bool openList(zdb::SqlQuery& q);
    void listRefreshed();
    // A statement on the working tables with bound values; a failure is
    // logged and shown, and the operation stops (false).
    bool writeWorking(const QString& sql, const std::vector<collateral::rules::ColumnValue>& values,
                      const QVariantMap& keys = {});
    // The add and the correction of a vehicle title or a certificate.
    void addTitleOrCertificate(bool title);
    void correctTitleOrCertificate(bool title);
    void removeDocument(zdb::SqlQuery& list, zgrid::DataGrid* grid);
    // The SLIK and APOLO working rows of a document added or corrected.
    bool writeRegulatorRows(DocumentEntryDialog& d, const QString& agunanId, bool add, bool apolo);
    // Whether the correction of a document must be view-only: its loan
    // is disbursed, or it is verified under "MANUAL" (outside the
    // verification mode); shows the warning.
    bool documentLocked(const zdb::SqlQuery& row, bool title);
    void hideOtherKinds(std::initializer_list<int> tabs);
    bool selectCurrent(zdb::SqlQuery& list, zgrid::DataGrid* grid);
    bool lookOnly(const QPushButton* correction) const;
    QString proposeGoldId();

    collateral::WorkingTables tables_;
    bool viewOnly_ = false;
};

inline Tfr_EntryAssetDokumen2* fr_EntryAssetDokumen2 = nullptr;
