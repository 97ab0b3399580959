/*
 * Builds the common controls of a journal list and runs their shared actions. A derived browser
 * adds its own widgets and then calls layOut, and FormCreate fills the dates and the office list
 * but reads no rows. A refresh asks listCondition for one WHERE text and uses it for the list and
 * for showTotals alike, so both describe the same rows. Preview works on the current row; posting
 * is left to the derived class, which can pass its refusals to confirmPosting. The approval
 * request is handed over through the shared Batal variables, so these are filled right before its
 * dialog opens.
 */
#include "cash/MovementJournalBrowser.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/money/Amount.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

// Calls neither layOut nor FormCreate, and gives list_ a connection but no SQL. Those steps stay
// with the derived class, whose list statement needs a &WHERE macro for bt_refreshClick to fill.
MovementJournalBrowser::MovementJournalBrowser(QWidget* parent, const char* objectName, const QString& title,
                                               const QVector<zgrid::GridColumn>& columns, const QString& filterHint,
                                               const QString& amountCaption)
    : Tfr_template(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    setSizeGripEnabled(true);

    list_.setConnection(MainConnection());
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&list_);
    DBGrid1->setColumns(columns);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    nm_filter = new QLineEdit(this);
    nm_filter->setObjectName(QStringLiteral("nm_filter"));
    nm_filter->setToolTip(filterHint);
    nm_filter->setPlaceholderText(filterHint);
    DBGrid1->setSearchBox(nm_filter, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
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
    jml_nominal = savingsui::ShownEdit(this, "jml_nominal", amountCaption);
    jml_nominal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));

    // Stays outside any parent layout until layOut places it, so a derived constructor can still
    // append its own filter widgets in between.
    filter_ = new QHBoxLayout;
    filter_->addWidget(new QLabel(QStringLiteral("Filter"), this));
    filter_->addWidget(nm_filter, 1);
    filter_->addWidget(new QLabel(QStringLiteral("Dari Tanggal"), this));
    filter_->addWidget(tgl1);
    filter_->addWidget(new QLabel(QStringLiteral("s/d"), this));
    filter_->addWidget(tgl2);
    filter_->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    filter_->addWidget(cb_kantor);

    // The clicks reach the browser's own guards and posting once it is built.
    connect(bt_refresh, &QPushButton::clicked, this, &MovementJournalBrowser::bt_refreshClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &MovementJournalBrowser::bt_preview_jurnalClick);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, [this] { bt_posting_jurnalClick(); });
    connect(bt_cell, &QPushButton::clicked, this, &MovementJournalBrowser::bt_cellClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // The activated signal comes from a user's choice only, so filling the office list from code
    // does not start a query.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &MovementJournalBrowser::bt_refreshClick);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

// To be called once, after the derived browser has built its extra controls: it installs the
// dialog's only top layout and hands filter_ over to it.
void MovementJournalBrowser::layOut(QLayout* totals, QPushButton* extra, int width)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(filter_);
    if (totals)
        layout->addLayout(totals);
    layout->addLayout(extra ? ButtonRow({bt_refresh, bt_preview_jurnal, extra, bt_posting_jurnal, bt_close, bt_cell})
                            : ButtonRow({bt_refresh, bt_preview_jurnal, bt_posting_jurnal, bt_close, bt_cell}));
    resize(width, 560);
}

void MovementJournalBrowser::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    DBGrid1->setLook(SessionGridLook());
    // Both ends start on the business date, so the first period is a single day.
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    jml_nominal->setText(Amount().toDisplay(2));
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    try {
        savingsui::FillOfficeList(cb_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // The first title is bold, but no order applies until a title is clicked.
    DBGrid1->setSortColumn(0);
}

// The text is built once and shared. When the list cannot be read the method leaves before
// showTotals, and the totals keep their former figures.
void MovementJournalBrowser::bt_refreshClick()
{
    const QString where = listCondition();
    list_.setMacro(QStringLiteral("WHERE"), where);
    if (!list_.open()) {
        ShowMsg(2, list_.errorText());
        return;
    }
    try {
        showTotals(where);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

bool MovementJournalBrowser::refuseEmpty()
{
    // isActive is tested first because the list stays unopened until the first refresh.
    if (list_.isActive() && !list_.isEmpty())
        return false;
    ShowMsg(2, kNoJournalRows);
    return true;
}

void MovementJournalBrowser::bt_preview_jurnalClick()
{
    if (refuseEmpty())
        return;
    if (const QString refusal = previewRefusal(); !refusal.isEmpty()) {
        ShowMsg(2, refusal);
        return;
    }
    // Several rows may be marked, but only one journal is shown. The row number is remembered
    // before the selection is cleared and then set again, so that list_ stands on that row when
    // its id is read below.
    const int row = DBGrid1->currentRow();
    DBGrid1->clearSelection();
    DBGrid1->setCurrentRow(row);
    Tfr_PreviewJurnalUmum preview(this);
    // The module code goes between the quotes as it is, so an override of journalModule has to
    // return a plain code without quotes; the id passes through QuotedStr.
    preview.MyQDataMaster.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE  modul_id_source='") + journalModule()
                                                                 + QStringLiteral("'  and trans_id_source=")
                                                                 + QuotedStr(list_.text(QStringLiteral("id"))));
    if (!preview.MyQDataMaster.open()) {
        ShowMsg(2, preview.MyQDataMaster.errorText());
        return;
    }
    ExecModal(preview);
}

// The refusals are tried in the order given and the first with rows ends the posting. A refusal's
// text has to end with its own opening bracket, because only the closing one is added here: "Sudah
// posting (" with the rows 12 and 15 is shown as "Sudah posting (12, 15)".
bool MovementJournalBrowser::confirmPosting(std::initializer_list<std::pair<QString, QStringList>> refusals, qsizetype count)
{
    for (const auto& [text, rows] : refusals)
        if (!rows.isEmpty()) {
            ShowMsg(2, text + rows.join(QStringLiteral(", ")) + u')');
            return false;
        }
    if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (") + QString::number(count) + QStringLiteral(" record) ?")))
        return false;
    return approveReposting();
}

bool MovementJournalBrowser::approveReposting()
{
    const Approval a = approval();
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(a.title);
    request->Label2->setText(QStringLiteral("Alasan Reposting"));
    // A reposting carries no amount of its own, so the shared amount is set to zero rather than
    // left from an earlier request.
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = QStringLiteral("REPOSTING_JURNAL_KRE");
    BatalSubject = a.subject;
    BatalPesan = (a.lines + QStringList{QStringLiteral("Nama User=") + LoginUser.toUpper()}).join(QStringLiteral("\r\n"));
    // Only a tag of 2 after the dialog counts as approval. The tag starts at 0, so a request
    // closed without a decision is a refusal.
    request->setTag(0);
    ExecModal(*request);
    return request->Tag() == 2;
}

void MovementJournalBrowser::bt_cellClick()
{
    // The mode is read before it is changed, since both following calls depend on the old value.
    // From row selection the grid goes to single cells without multi-select; the next click brings
    // back whole rows with multi-select.
    const bool rowMode = DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows;
    DBGrid1->setSelectionBehavior(rowMode ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGrid1->setMultiSelect(!rowMode);
}
