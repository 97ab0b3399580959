#pragma once
// The browsers of booked transactions that a module lists, previews,
// deletes and posts again (savings, assets, collective placements): an
// office's rows of a date range under a text filter in a grid whose rows
// can be marked, "Cell Mode", a progress bar for the marked rows, and the
// buttons "Refresh", "Posting Jurnal", "Preview Jurnal", "Hapus
// Transaksi" and "Close". What the rows are, who may touch them and how a
// row is deleted or posted stays with each screen.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class QHBoxLayout;

class TransactionBrowserForm : public Tfr_template {
    Q_OBJECT
public:
    zgrid::DataGrid* DBGrid1 = nullptr;
    QComboBox* cb_kantor = nullptr;
    QLineEdit* nm_filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_cell = nullptr, *bt_posting_jurnal = nullptr, *bt_preview_jurnal = nullptr,
                *bt_delete = nullptr, *bt_close = nullptr;

public slots:
    virtual void bt_refreshClick() = 0;
    // Row mode selects whole rows, several at once; cell mode one cell.
    void bt_cellClick();
    virtual void bt_deleteClick() = 0;
    virtual void bt_posting_jurnalClick() = 0;
    virtual void bt_preview_jurnalClick() = 0;

protected:
    using Tfr_template::Tfr_template;

    // The grid over `list` with `columns` (rows markable, sorted by the
    // server), the filter field that typing in the grid appends to, the
    // date range and the office list.
    void makeListing(zdb::SqlQuery* list, const QVector<zgrid::GridColumn>& columns, const QString& placeholder);
    void makeGauge();
    void makeButtons();
    // The filter row: the office (after `officeCaption` unless empty), the
    // text (after `filterCaption` unless empty), the range and "Refresh".
    QHBoxLayout* filterRow(const QString& officeCaption, const QString& filterCaption);
    // The window laid out (the filter, the grid, the totals when any, the
    // gauge, the actions) and its buttons connected.
    void layOut(QHBoxLayout* filter, QHBoxLayout* totals);
    // The start of FormCreate: false before the controls exist or, after
    // its message, without a connection; the dates are today's.
    bool startListing();
    // The journal of the rows of `where` ("WHERE ..." on the journal's
    // master) previewed; a failure to read it is said.
    void previewJournal(const QString& where);

    // The listing's rows: one is current; a field of row `row`; its
    // transaction date.
    bool hasRows() const;
    QString textAt(int row, const char* field) const;
    QDate dateAt(int row) const;
    // The listing the grid shows (set by makeListing).
    zdb::SqlQuery* listing_ = nullptr;
};
