/*
 * Builds the shared controls, layout and journal preview of a dialog that lists booked
 * transactions, while the derived screen supplies the query and the refresh, delete, posting and
 * preview handlers. The controls must be made first (makeListing, makeGauge, makeButtons), because
 * filterRow and layOut put the stored pointers straight into layouts. The grid and the row helpers
 * work on the same query, kept in listing_, so a row number from the grid can be used to read a
 * field.
 */
#include "savings/TransactionBrowserForm.h"

#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/SavingsWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

void TransactionBrowserForm::makeListing(zdb::SqlQuery* list, const QVector<zgrid::GridColumn>& columns, const QString& placeholder)
{
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // Only the pointer is kept and the form does not delete the query, so it has to stay valid as
    // long as the grid and the row helpers use it.
    listing_ = list;
    DBGrid1->setQuery(list);
    DBGrid1->setColumns(columns);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    nm_filter = new QLineEdit(this);
    nm_filter->setObjectName(QStringLiteral("nm_filter"));
    nm_filter->setPlaceholderText(placeholder);
    DBGrid1->setSearchBox(nm_filter, zgrid::DataGrid::Typing::Append, QStringLiteral("-."));
    // startListing takes a non-null tgl1 as the sign that the controls exist.
    tgl1 = new QDateEdit(this);
    tgl1->setObjectName(QStringLiteral("tgl1"));
    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    for (QDateEdit* d : {tgl1, tgl2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_kantor->setMinimumWidth(200);
}

void TransactionBrowserForm::makeGauge()
{
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    // A hidden widget takes no room in a layout, so layOut can add the gauge at once and a screen
    // shows it when needed.
    sGauge1->hide();
}

void TransactionBrowserForm::makeButtons()
{
    auto button = [this](const char* name, const char* caption) { return savingsui::Button(this, name, caption); };
    bt_refresh = button("bt_refresh", "Refresh");
    bt_cell = button("bt_cell", "Cell Mode");
    bt_posting_jurnal = button("bt_posting_jurnal", "Posting Jurnal");
    bt_preview_jurnal = button("bt_preview_jurnal", "Preview Jurnal");
    bt_delete = button("bt_delete", "Hapus Transaksi");
    bt_close = button("bt_close", "&Close");
}

QHBoxLayout* TransactionBrowserForm::filterRow(const QString& officeCaption, const QString& filterCaption)
{
    // The layout has no parent yet; it gets one when the caller passes it to layOut. The stretch
    // factors 1 and 2 give the text filter twice the office list's share of spare width.
    auto* filter = new QHBoxLayout;
    if (!officeCaption.isEmpty())
        filter->addWidget(new QLabel(officeCaption, this));
    filter->addWidget(cb_kantor, 1);
    if (!filterCaption.isEmpty())
        filter->addWidget(new QLabel(filterCaption, this));
    filter->addWidget(nm_filter, 2);
    filter->addWidget(new QLabel(QStringLiteral("Dari Tanggal"), this));
    filter->addWidget(tgl1);
    filter->addWidget(new QLabel(QStringLiteral("s/d"), this));
    filter->addWidget(tgl2);
    filter->addWidget(bt_refresh);
    return filter;
}

void TransactionBrowserForm::layOut(QHBoxLayout* filter, QHBoxLayout* totals)
{
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {bt_cell, bt_posting_jurnal, bt_preview_jurnal, bt_delete})
        actions->addWidget(b);
    actions->addStretch(1);
    actions->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(DBGrid1, 1);
    // Screens without totals pass null and the row is left out.
    if (totals)
        layout->addLayout(totals);
    layout->addWidget(sGauge1);
    layout->addLayout(actions);
    resize(1100, 560);

    // The slots are virtual in the base class, so these connections reach the derived screen's own
    // handlers.
    connect(bt_refresh, &QPushButton::clicked, this, &TransactionBrowserForm::bt_refreshClick);
    // activated is sent only when the user picks an entry, so filling the office list or setting
    // its index from code does not start a refresh.
    connect(cb_kantor, &QComboBox::activated, this, &TransactionBrowserForm::bt_refreshClick);
    connect(bt_cell, &QPushButton::clicked, this, &TransactionBrowserForm::bt_cellClick);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &TransactionBrowserForm::bt_posting_jurnalClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &TransactionBrowserForm::bt_preview_jurnalClick);
    connect(bt_delete, &QPushButton::clicked, this, &TransactionBrowserForm::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

bool TransactionBrowserForm::startListing()
{
    if (!tgl1)
        return false;  // the base constructor's call, before the controls exist
    ApplySessionLook(DBGrid1);
    // Set before the connection test, so the range holds today's date even when false is returned.
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return false;
    }
    return true;
}

void TransactionBrowserForm::bt_cellClick()
{
    // The mode is read from the grid instead of a separate flag, so the button cannot get out of
    // step with it. Multiple selection is switched along with it: off when going to cells, on when
    // going back to rows.
    const bool rows = DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows;
    DBGrid1->setSelectionBehavior(rows ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGrid1->setMultiSelect(!rows);
}

void TransactionBrowserForm::previewJournal(const QString& where)
{
    // Although the form is its parent, the preview is owned here and is deleted on every way out,
    // the early return included. Otherwise each preview would stay in memory until the browser
    // closes.
    auto preview = std::make_unique<Tfr_PreviewJurnalUmum>(this);
    // The macro is part of the query text and must be set before the query is opened.
    preview->MyQDataMaster.setMacro(QStringLiteral("WHERE"), where);
    try {
        preview->MyQDataMaster.openOrThrow();
    } catch (const zdb::DbError& e) {
        // Returning here keeps an empty preview window from opening after the message.
        ShowMsg(2, e.message());
        return;
    }
    ExecModal(*preview);
}

bool TransactionBrowserForm::hasRows() const
{
    // The order matters: the query is asked for rows only once it is active. Rows alone are not
    // enough, as the grid may have no current row (-1).
    return listing_->isActive() && !listing_->isEmpty() && DBGrid1->currentRow() >= 0;
}

QString TransactionBrowserForm::textAt(int row, const char* field) const
{
    // The field is found by name on each call, so the column order of the listing does not matter.
    // A NULL value comes back as an empty string.
    return listing_->value(row, listing_->fieldIndex(QString::fromLatin1(field))).toString();
}

QDate TransactionBrowserForm::dateAt(int row) const
{
    // Every listing that uses this must select tgl_trans under that name. A NULL there gives an
    // invalid QDate, which callers can test with isValid.
    return listing_->value(row, listing_->fieldIndex(QStringLiteral("tgl_trans"))).toDate();
}
