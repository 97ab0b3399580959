#pragma once
// "Nasabah Negatif List": the refused loan applicants that customer
// screening refuses again. Full mode (insert; edit for IT and head-office
// staff; delete by the creator after an authoriser's approval) or preview
// only (view, every office). The browser writes; the dialog collects.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Tfr_EntryNasabahNegatifList;

class Tfr_TransaksiNegatifList : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiNegatifList(QWidget* parent = nullptr);

    // The preview-only item's mode: no insert or delete, "&View", every
    // office.
    void setPreviewOnly();

    QLabel* lbl_kantor = nullptr;
    QComboBox* cb_kantor = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_tambah = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_hapus = nullptr;
    QPushButton* b_keluar = nullptr;
    zdb::SqlQuery MyQNegatifList;

    // The next application number for an office (no lock: a proposal).
    static QString ProposeNumber(const QString& office);

public slots:
    void bt_searchClick();
    void bt_tambahClick();
    void bt_editClick();
    void bt_hapusClick();
    void DBGrid1TitleClick(int column, const QString& order);

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    bool currentRow();
    bool insertRow(Tfr_EntryNasabahNegatifList& d);
    bool updateRow(Tfr_EntryNasabahNegatifList& d, const QString& applicationId);
    QString sort_ = QStringLiteral("application_id DESC");
};
