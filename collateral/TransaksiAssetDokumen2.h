#pragma once
// "Transaksi Aset Dokumen": the custody register of one office. It lists the
// office's collateral document packages, one row per document, in one state
// ("MASUK", "KELUAR", "PINJAM", "WAITING", "IN TRANSIT") and one kind
// ("MOBIL", "MOTOR", "SERTIFIKAT", "EMAS", "LAIN"), or finds packages by
// number, name or collateral id; it reads a page of MaxLimitRow rows at a
// time. A package whose receipt of its state is not printed is drawn bold,
// a lent package past its planned return on yellow or lime. The register is
// opened in its entry mode (the menu's "Entry Asset Dokumen", the loan
// entry's "Buat") or its view mode ("View Asset Dokumen"), which hides the
// changing buttons. It keeps the user's working tables of a package (its
// documents, SLIK and APOLO rows) from its creation to its closing.

#include "collateral/rules/CustodyMoves.h"
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class GridPager;

class Tfr_TransaksiAssetDokumen2 : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAssetDokumen2(QWidget* parent = nullptr);
    ~Tfr_TransaksiAssetDokumen2() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QComboBox* cb_kantor = nullptr;
    QComboBox* filter_status = nullptr;
    QComboBox* filter_jenis = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_history = nullptr, *bt_fix = nullptr, *bt_duedate_peminjaman = nullptr,
                *bt_keluar = nullptr, *bt_pinjam = nullptr, *bt_kembali = nullptr, *bt_insert = nullptr,
                *bt_edit = nullptr, *bt_delete = nullptr, *bt_print = nullptr, *bt_close = nullptr;

    zdb::SqlQuery MyQAssetDokument;
    zdb::SqlQuery MyQLapKodeKantor;
    // The receipt's rows: the package's documents (its lent copies while
    // it is lent), one row each.
    zdb::SqlQuery MyQBPKB;

    // The view mode: the changing buttons hidden, "&View" on the edit button.
    void setViewMode();
    bool viewMode() const { return viewMode_; }
    // The working tables of this register (documents, SLIK, APOLO).
    QString TableTempAD, TableTempADSLIK, TableTempADAPOLO;
    // Where the current page starts.
    int pageOffset() const { return offset_; }

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_refreshClick();
    void bt_closeClick() { reject(); }
    // Registers a new package through the package dialog.
    void bt_insertClick();
    // Corrects (or only shows) the package of the current row.
    void bt_editClick();
    // The movements of the package of the current row.
    void bt_pinjamClick();
    void bt_kembaliClick();
    void bt_keluarClick();
    void bt_duedate_peminjamanClick();
    void bt_deleteClick();
    void bt_historyClick();
    void bt_fixClick();
    // The package's one-line description, read-only.
    void D1Click();
    // The receipt of the package's current state, printed once; a reprint
    // needs an approval.
    void bt_printClick();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    bool reopen();
    void createWorkTables();
    void dropWorkTables();

    QString sortText_ = QStringLiteral("jaminan_header.nomor DESC");
    int offset_ = 0;
    GridPager* pager_ = nullptr;
    bool viewMode_ = false;
    bool created_ = false;
    // A registration or correction whose outcome is not known yet is asked
    // after before anything new starts.
    SaveAction registration_{QStringLiteral("fr_TransaksiAssetDokumen2")};
    SaveAction correction_{QStringLiteral("fr_TransaksiAssetDokumen2")};
    SaveAction movement_{QStringLiteral("fr_TransaksiAssetDokumen2")};
    bool emptyWorkingTables();
    bool settledEarlierSave();
    // The package's documents, and the SLIK and APOLO rows of the row's
    // collateral under `account`, copied into the working tables.
    bool fillWorkingTables(const QString& noReff, const QString& agunanId, const QString& account);
    // The register row `row` as a movement sees it.
    collateral::rules::PackageRow packageRow(int row) const;
    // The current row, or the empty register's warning `empty`.
    std::optional<collateral::rules::PackageRow> currentPackage(const QString& empty = QStringLiteral("Data Masih Kosong !"));
    // Lending, return and release: the dialog, then the movement's save.
    void moveDocuments(collateral::rules::Movement m);
    void searchStatus(const QString& status, const QString& nomor);
};

inline Tfr_TransaksiAssetDokumen2* fr_TransaksiAssetDokumen2 = nullptr;
