#pragma once
// The fixed-asset register: the browser from which accounting registers,
// corrects, relabels, re-posts and deletes assets, changes an asset's user
// and location, and through which a second person verifies new assets. The
// main menu opens it as the register ("Data Master Inventaris") or as the
// verification list ("Verifikasi Data Master Inventaris": the unverified
// assets, only "Verifikasi" among the changing buttons).
//
// Every change goes through the entry dialog (assets/EntryMasterDataInventaris.h)
// and is saved as one transaction whose first statement checks the asset
// again under its row lock; correction, verification, change of user and
// delete also hold the asset's record lock ("INV" + number) while the
// dialog is open. A failure is reported and the dialog opens again with
// what was typed.

#include "assets/rules/AssetRules.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

class Tfr_EntryMasterDataInventaris;

class Tfr_MasterDataInventaris : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataInventaris(QWidget* parent = nullptr);
    ~Tfr_MasterDataInventaris() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QComboBox* cb_kantor = nullptr;
    QComboBox* cb_cost_center = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_fix_label = nullptr;
    QPushButton* bt_edit_user = nullptr;
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_reposting = nullptr;
    QPushButton* bt_verifikasi = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQInventaris;
    zdb::SqlQuery MyQuery1;          // offices
    zdb::SqlQuery MyQLapKodeKantor;  // cost centres
    zdb::SqlQuery MyQTempInventaris; // the asset being changed, read afresh

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_refreshClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_verifikasiClick();
    void bt_edit_userClick();
    void bt_fix_labelClick();
    void bt_repostingClick();
    void bt_cellClick();
    void bt_closeClick() { reject(); }

protected:
    void FormCreate() override;

private:
    bool refuseEmpty();
    QString currentAsset() const;
    // The asset's movements counted (into `activity` when given), its record
    // lock taken (or its holder shown) and the asset read afresh.
    bool openAsset(const QString& id, assets::rules::Activity* activity = nullptr);
    // Fix Label and the reposting: `work` on each marked row (the current
    // one when none is marked) after `question` ("%1" the number of rows),
    // answering what went wrong ("" when nothing did); the progress bar
    // follows the rows; then the list is re-read and `doneMessage` shown.
    // The current asset must be active.
    bool workMarkedRows(const QString& question, const std::function<QString(int row)>& work, const QString& doneMessage,
                        const QString& failurePrefix);
    void closeAsset(const QString& id);
    void fillDialog(Tfr_EntryMasterDataInventaris& d);
    bool save(const QStringList& statements, const QString& id, bool deleting = false);
    // The dialog for entry until `write` succeeds or the user cancels, or
    // view-only when the guard refused the change.
    void showGuarded(Tfr_EntryMasterDataInventaris& d, bool maySave, const std::function<bool()>& write);
    void locate(const QString& id);
    bool insertAsset(Tfr_EntryMasterDataInventaris& d);
    QString sortOrder_;
    bool cellMode_ = false;
};

inline Tfr_MasterDataInventaris* fr_MasterDataInventaris = nullptr;
