#pragma once
// "Verifikasi Asset Dokumen": the queue of an office's custody documents,
// one row per document that carries a collateral id, from which a second
// person opens a package in the package dialog's verification mode, looks
// at each document, sets its "Status Verifikasi", and on "Simpan" stores
// the flags on the header, the documents and their collateral records in
// one transaction. Whoever registered or last corrected a package cannot
// verify it. The queue pages like the register (MaxLimitRow rows a page).

#include "collateral/PackageStore.h"
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class GridPager;

class Tfr_VerifikasiAssetDokumen : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_VerifikasiAssetDokumen(QWidget* parent = nullptr);
    ~Tfr_VerifikasiAssetDokumen() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QComboBox *filter_status = nullptr, *filter_jenis = nullptr;
    QLineEdit *kode = nullptr, *deskripsi = nullptr;
    QToolButton* sBitBtn1 = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_verifikasi = nullptr, *bt_close = nullptr;

    zdb::SqlQuery MyQAssetDokument;
    zdb::SqlQuery MyQLapKodeKantor;
    collateral::WorkingTables tables;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_refreshClick();
    void sBitBtn1Click();
    void bt_verifikasiClick();
    void bt_closeClick() { reject(); }

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    bool reopen();
    QString sortText_ = QStringLiteral("jh.nomor DESC");
    int offset_ = 0;
    GridPager* pager_ = nullptr;
    bool created_ = false;
    SaveAction verification_{QStringLiteral("fr_VerifikasiAssetDokumen")};
};
