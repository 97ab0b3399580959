#pragma once
// The list that the placement transaction browser and the cancellation
// share: an office's placement transactions over a date range (opening
// balances left out), filtered by account number, alternative number or
// bank name, with the totals of principal and fee, the journal preview, the
// authoriser's request, and the rows the user selected.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class PlacementTransactionList : public Tfr_template {
    Q_OBJECT
public:
    QLineEdit* nm_filter = nullptr;
    QDateEdit *tgl1 = nullptr, *tgl2 = nullptr;
    QLineEdit *office = nullptr, *officeName = nullptr;
    QToolButton* bt_SearchKantor = nullptr;
    QLineEdit *jml_pokok = nullptr, *jml_adm = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_preview_jurnal = nullptr, *bt_cell = nullptr, *bt_close = nullptr;
    zdb::SqlQuery MyQBrowseABA;

    // The transaction ids of the selected rows (the current one when none
    // is selected).
    QList<qint64> selectedIds();
    QString current(const char* field) const;
    bool empty() const;

public slots:
    void bt_refreshClick();
    void bt_SearchKantorClick();
    void bt_preview_jurnalClick();

protected:
    // `officeField`/`officeNameField` are the two screens' own names of the
    // office fields; `officeGroups` who may choose any office.
    PlacementTransactionList(QWidget* parent, const char* name, const QString& caption, const char* officeField,
                             const char* officeNameField, const QString& officeGroups);
    void FormCreate() override;
    // The buttons of the screen's own operations go here.
    QHBoxLayout* buttons_ = nullptr;
    // A leg refused for the preview whatever its code (the cancellation).
    bool strictPreview_ = false;
    // Whether the office picker refreshes the list at once.
    bool refreshOnOffice_ = false;
    // The authoriser's request of `modul` about the current row; true on
    // approval, with the approver and the reason.
    bool requestApproval(const QString& modul, const QString& caption, const QString& reasonCaption, const QString& subject,
                         const QString& firstLine, QString* approver = nullptr, QString* reason = nullptr);
    // "Hapus ...", "Reposting ," and "Pembatalan ," log lines name the row.
    QString logText(const QString& prefix) const;

private:
    QString officeGroups_;
    bool cellMode_ = false;
};
