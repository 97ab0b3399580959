/*
 * Builds and runs one list window that serves three end states of a loan: written off, foreclosed
 * and claim-cancelled. The variant chosen by the constructor's state supplies captions, columns,
 * date and amount fields, office groups and the reversal. A search fills the macros of one shared
 * query and loads it, through a pager where the variant is paged, while sorting and refresh reuse
 * the filter already set. Actions copy the current row's account before they open a form or change
 * data, then reload the list. A deletion whose outcome is unknown is carried in revert_ and
 * revertLog_ until a later click on Delete settles it.
 */
#include "loan/MasterDataKreditTerminal.h"

#include "core/DateUtils.h"
#include "core/LoanBalances.h"
#include "core/LoanHistoryLink.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "loan/DisbursementStore.h"
#include "loan/EntryMasterDataKredit.h"
#include "loan/TransaksiKreditAYDA.h"
#include "loan/TransaksiKreditHapusTagih.h"
#include "loan/TransaksiKreditWriteOff.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace lr = loan::rules;

namespace {

// Every column that any of the three states shows or reads, from one row per
// loan; the state's filter and the search work on these names.
QString gridSql()
{
    // The joins sit inside a derived table so that the filter and sort can use bare column names
    // such as no_rekening, without kr. or ns. in front. The three & macros stay open here and are
    // filled before the query is opened. The LEFT JOINs keep a loan in the list even when its
    // customer or address row is missing.
    return StatementPrefix()
        + QStringLiteral("SELECT * FROM (SELECT kr.no_rekening, kr.no_alternatif, ns.nama_nasabah, %2 AS alamat, kr.tgl_debius, "
                         "kr.saldo_debius, kr.saldo_akhir_debius, kr.verifikasi, kr.saldo_bunga_yad, kr.tgl_realisasi, "
                         "kr.tgl_jatuh_tempo, kr.tgl_ayda, kr.saldo_ayda_pokok, kr.saldo_ayda_bunga, kr.saldo_akhir_ayda_pokok, "
                         "kr.saldo_akhir_ayda_bunga, kr.tgl_hapus_tagih, kr.saldo_hapus_tagih, kr.debius, kr.ayda, kr.hapus_tagih, "
                         "kr.kode_kantor, ns.nasabah_id, kr.jml_pinjaman, kr.jkw_asuransi "
                         "FROM %1.kredit kr LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
                         "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = ns.nasabah_id) t &WHERE &ORDER &LIMIT")
              .arg(DbName, loan::LegalAddressSql(QStringLiteral("ns")));
}

// Grid columns come out in the same order as v.columns. FormCreate relies on this when it uses an
// index into variant_.columns as the grid's column number.
QVector<zgrid::GridColumn> gridColumns(const lr::TerminalMasterVariant& v)
{
    QVector<zgrid::GridColumn> columns;
    for (const lr::TerminalMasterColumn& c : v.columns)
        columns.push_back({QString::fromLatin1(c.field), QString::fromLatin1(c.title),
                           c.kind == lr::TerminalMasterColumn::Kind::Amount ? zgrid::CellFormat::Amount : zgrid::CellFormat::Auto});
    return columns;
}

}  // namespace

// revert_ takes its name from a second TerminalMaster(state) call and not from variant_, so its
// initialisation does not depend on the order in which the two members are declared.
Tfr_MasterDataKreditTerminal::Tfr_MasterDataKreditTerminal(lr::TerminalState state, QWidget* parent)
    : Tfr_template(parent),
      MyQKredit(MainConnection()),
      variant_(lr::TerminalMaster(state)),
      revert_(QString::fromLatin1(lr::TerminalMaster(state).formName))
{
    setObjectName(QString::fromLatin1(variant_.formName));
    setWindowTitle(QString::fromLatin1(variant_.caption));
    setSizeGripEnabled(true);
    MyQKredit.setObjectName(QStringLiteral("MyQKredit"));
    MyQKredit.setSql(gridSql());

    sLabelCaption = new QLabel(QString::fromLatin1(variant_.caption), this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont big = sLabelCaption->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    sLabelCaption->setFont(big);

    auto* searchPanel = new QWidget(this);
    searchPanel->setObjectName(QStringLiteral("sPanelSearch"));
    Edit1 = new QLineEdit(searchPanel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = new QPushButton(QStringLiteral("Search"), searchPanel);
    bt_search->setObjectName(QStringLiteral("bt_search"));
    bt_search->setAutoDefault(false);
    lbl_kantor = new QLabel(QString::fromLatin1(variant_.officeLabel), searchPanel);
    cb_kantor = new QComboBox(searchPanel);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_kantor->setMinimumWidth(260);
    auto* searchRow = new QHBoxLayout(searchPanel);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->addWidget(new QLabel(QStringLiteral("Search"), searchPanel));
    searchRow->addWidget(Edit1, 2);
    searchRow->addWidget(bt_search);
    searchRow->addSpacing(12);
    searchRow->addWidget(lbl_kantor);
    searchRow->addWidget(cb_kantor, 1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKredit);
    DBGrid1->setColumns(gridColumns(variant_));
    // The list is read only: a loan leaves the state through "Delete".
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    // With manual sorting the form does the work: a title click arrives in DBGrid1TitleClick,
    // which puts the new order into the SQL and loads again, so the sort covers the whole result
    // and not just the loaded portion.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    ApplySessionLook(DBGrid1);
    // These widths go by position, counted from zero, so they apply to the third and fourth
    // columns of whichever variant is shown. Reordering a variant's columns moves the widths to
    // other fields.
    DBGrid1->setColumnWidth(2, 220);
    DBGrid1->setColumnWidth(3, 280);
    // Later code tests pager_ to tell a portioned list from one loaded whole, so it must stay null
    // for a variant that is not paged. The pager fetches its rows through reload(), which also
    // reports errors.
    if (variant_.paged)
        pager_ = new GridPager(DBGrid1, MyQKredit, offset_, [this] { return reload(); });
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("sPanel2"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Creates a button and appends it to the bottom row, so the order of the calls below is the
    // order on screen, from left to right.
    auto button = [&](const char* name, const QString& caption) {
        QPushButton* b = ScreenButton(bottom, name, caption);
        buttons->addWidget(b);
        return b;
    };
    // The buttons are created in all three states and merely hidden where they do not apply, so
    // their pointers can be used without a null test. Reposting and sale belong to foreclosed
    // loans, and bt_ApoloClick has no branch for claim cancellation.
    const bool foreclosure = state == lr::TerminalState::Foreclosure;
    bt_refresh = button("bt_refresh", QStringLiteral("Refresh"));
    MenuRiwayatKredit = button("MenuRiwayatKredit", QStringLiteral("Riwayat Kredit"));
    bt_Apolo = button("bt_Apolo", QStringLiteral("Apolo"));
    bt_Apolo->setVisible(state != lr::TerminalState::ClaimCancellation);
    bt_reposting = button("bt_reposting", QStringLiteral("Reposting"));
    bt_reposting->setVisible(foreclosure);
    bt_penjualan = button("bt_penjualan", QStringLiteral("Penjualan "));
    bt_penjualan->setVisible(foreclosure);
    buttons->addStretch(1);
    bt_view = button("bt_view", QStringLiteral("&View Data Kredit"));
    bt_insert = button("bt_insert", QStringLiteral("&Insert"));
    bt_delete = button("bt_delete", QStringLiteral("&Delete"));
    bt_close = button("bt_close", QStringLiteral("&Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sLabelCaption);
    layout->addWidget(searchPanel);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(bottom);
    resize(1150, 620);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataKreditTerminal::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterDataKreditTerminal::Edit1Change);
    // Enter searches with whatever is typed, so a fragment too short for Edit1Change can still be
    // looked up.
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_MasterDataKreditTerminal::bt_searchClick);
    // activated fires on a user's choice and not on setCurrentIndex, so preselecting the branch in
    // FormCreate does not start a search.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_MasterDataKreditTerminal::bt_searchClick);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_MasterDataKreditTerminal::DBGrid1TitleClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_MasterDataKreditTerminal::bt_viewClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MasterDataKreditTerminal::bt_refreshClick);
    connect(MenuRiwayatKredit, &QPushButton::clicked, this, &Tfr_MasterDataKreditTerminal::MenuRiwayatKreditClick);
    connect(bt_Apolo, &QPushButton::clicked, this, &Tfr_MasterDataKreditTerminal::bt_ApoloClick);
    connect(bt_reposting, &QPushButton::clicked, this, &Tfr_MasterDataKreditTerminal::bt_repostingClick);
    connect(bt_penjualan, &QPushButton::clicked, this, &Tfr_MasterDataKreditTerminal::bt_penjualanClick);
    connect(bt_view, &QPushButton::clicked, this, &Tfr_MasterDataKreditTerminal::bt_viewClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterDataKreditTerminal::bt_insertClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterDataKreditTerminal::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // This has to come last: it fills cb_kantor, marks the sort column in DBGrid1 and sets the
    // pager's page size, so those objects must exist by now.
    FormCreate();
}

Tfr_MasterDataKreditTerminal::~Tfr_MasterDataKreditTerminal() = default;

void Tfr_MasterDataKreditTerminal::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_close)
        return;  // the base constructor's run, before the controls exist
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // Branches only: a branch's list holds its cash offices too.
    zdb::SqlQuery offices(MainConnection(),
                          StatementPrefix()
                              + QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor,' - ',nama_kantor) AS nama_kantor FROM "
                                               "%1.app_kode_kantor WHERE kode_kantor=kode_cabang ORDER BY kode_kantor")
                                    .arg(DbName));
    // The visible text is "code - name" while the bare code is kept as the item's data. office()
    // and the findData below work on that data, not on the text.
    if (offices.open())
        for (int r = 0; r < offices.rowCount(); ++r)
            cb_kantor->addItem(offices.value(r, 1).toString(), offices.value(r, 0).toString());
    // findData gives -1 for a branch that is not in the box. The box then has no selection and
    // office() returns an empty string.
    cb_kantor->setCurrentIndex(cb_kantor->findData(LoginKodeCabang));
    // Other users keep the branch preselected above, because a disabled box cannot be changed by
    // hand.
    cb_kantor->setEnabled(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, variant_.officeGroups));
    // The list opens with the newest date first. SortText feeds the SQL, while the grid is told
    // the same order and column separately, so the three have to agree.
    SortText = QString::fromLatin1(variant_.dateColumn) + QStringLiteral(" DESC");
    DBGrid1->setOrderText(SortText);
    for (int c = 0; c < int(variant_.columns.size()); ++c)
        if (QLatin1String(variant_.columns[c].field) == QLatin1String(variant_.dateColumn))
            DBGrid1->setSortColumn(c);
    // The page size must be known before the first load, which FormActivate triggers through
    // bt_searchClick.
    if (pager_)
        pager_->pageSize = MaxLimitRows();
}

// An activation runs a full search and not a refresh, so a paged list goes back to its first
// portion.
void Tfr_MasterDataKreditTerminal::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// ---------------------------------------------------------------- the list

QString Tfr_MasterDataKreditTerminal::office() const { return cb_kantor->currentData().toString(); }

// Reads from the query's current row, so callers copy what they need before anything reloads the
// list or moves the row.
QString Tfr_MasterDataKreditTerminal::text(const char* field) const { return MyQKredit.text(QString::fromLatin1(field)); }

// A query that was never opened, or whose last open failed, counts as empty too. True means the
// message has been shown and the caller must stop.
bool Tfr_MasterDataKreditTerminal::refusedAsEmpty() const
{
    if (MyQKredit.isActive() && !MyQKredit.isEmpty())
        return false;
    ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
    return true;
}

// Runs the query with its macros as they stand, so the caller sets filter, order and limit first.
// False means that the error has already been shown.
bool Tfr_MasterDataKreditTerminal::reload()
{
    if (MyQKredit.open())
        return true;
    ShowMsg(2, MyQKredit.errorText());
    return false;
}

// Rebuilds the filter from the office, the typed text and the field of the current sort, then
// loads from the top. Since the sort field goes into the filter, a search after a change of sort
// column can give a different filter for the same text.
void Tfr_MasterDataKreditTerminal::bt_searchClick()
{
    MyQKredit.setMacro(QStringLiteral("WHERE"), lr::TerminalMasterWhere(variant_, DbName, office(), Edit1->text(),
                                                                        zgrid::orderField(SortText), QuotedStr));
    MyQKredit.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(SortText));
    // The pager starts at offset 0, because an old offset could lie beyond the end of a newly
    // filtered list.
    if (pager_) {
        pager_->load(0);
        return;
    }
    // The claim-cancellation master lists every matching loan at once.
    MyQKredit.setMacro(QStringLiteral("LIMIT"), QString());
    if (reload())
        DBGrid1->setCurrentRow(0);
}

void Tfr_MasterDataKreditTerminal::Edit1Change()
{
    // Short fragments would run a LIKE over the whole branch on every key.
    const QString s = Edit1->text().trimmed();
    // The length is taken after trimming: "12345" waits, "123456" searches, and a box that is
    // cleared or holds just blanks brings back the list without a search text.
    if (s.isEmpty() || s.size() > 5)
        bt_searchClick();
}

// Changes the order alone. The WHERE macro keeps the filter of the last search, even though that
// was built with the former sort field, and a paged list is loaded again at its present offset.
void Tfr_MasterDataKreditTerminal::DBGrid1TitleClick(int column, const QString& order)
{
    Q_UNUSED(column);
    SortText = order;
    MyQKredit.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(SortText));
    if (pager_)
        pager_->load(offset_);
    else
        reload();
}

void Tfr_MasterDataKreditTerminal::bt_refreshClick()
{
    // The account is remembered and not the row number, since the reload may shift rows or drop
    // the loan from the list.
    const QString current = MyQKredit.isActive() && !MyQKredit.isEmpty() ? text("no_rekening") : QString();
    // An empty WHERE macro means that no search has run yet, so there is no filter to reuse and a
    // full search is needed.
    if (MyQKredit.macro(QStringLiteral("WHERE")).isEmpty())
        bt_searchClick();
    else
        reload();
    if (!current.isEmpty())
        locate(current);
}

// Looks through the loaded rows only, so a loan in another portion is not found and the current
// row stays where it is. A missing field gives col -1, and the loop then does not run.
void Tfr_MasterDataKreditTerminal::locate(const QString& account)
{
    const int col = MyQKredit.fieldIndex(QStringLiteral("no_rekening"));
    for (int r = 0; col >= 0 && r < MyQKredit.rowCount(); ++r)
        if (MyQKredit.value(r, col).toString() == account) {
            DBGrid1->setCurrentRow(r);
            return;
        }
}

// ---------------------------------------------------------------- insert and view

void Tfr_MasterDataKreditTerminal::bt_insertClick()
{
    std::unique_ptr<Tfr_template> posting;
    switch (variant_.state) {
    case lr::TerminalState::WriteOff: posting = std::make_unique<Tfr_TransaksiKreditWriteOff>(this); break;
    case lr::TerminalState::Foreclosure: posting = std::make_unique<Tfr_TransaksiKreditAYDA>(this); break;
    case lr::TerminalState::ClaimCancellation: posting = std::make_unique<Tfr_TransaksiKreditHapusTagih>(this); break;
    }
    // Tag carries the result: it is cleared here, and a value of 2 after the dialog closes means a
    // posting was saved. Any other value leaves the list as it was.
    posting->setTag(0);
    ExecModal(*posting);
    const bool saved = posting->Tag() == 2;
    // The result was read into saved first, because the form is gone after this line.
    posting.reset();
    if (saved)
        bt_searchClick();
}

void Tfr_MasterDataKreditTerminal::bt_viewClick()
{
    if (refusedAsEmpty())
        return;
    // The entry form is loaded from a BrowserRow, so the fields at hand are copied into one.
    // verifikasi is trimmed because it is compared with exactly "1" below; "1 " would otherwise
    // pass for unverified.
    loan::BrowserRow row;
    row.no_rekening = text("no_rekening");
    row.nama_nasabah = text("nama_nasabah");
    row.alamat = text("alamat");
    row.verifikasi = text("verifikasi").trimmed();
    row.tgl_realisasi = MyQKredit.date(QStringLiteral("tgl_realisasi"));
    row.kode_kantor = text("kode_kantor");
    auto form = std::make_unique<Tfr_EntryMasterDataKredit>(this);
    loan::LoanEntry& m = form->model;
    m.setText(QStringLiteral("sLabelCaption"), QStringLiteral("Koreksi Data Master Kredit"));
    form->setWindowTitle(QString());
    m.setEnabled(QStringLiteral("cb_verifikasi"), false);
    // A database error while loading is shown here and does not leave the slot, so the work tables
    // are still dropped and the list still refreshed further down.
    try {
        // A verified loan is shown read-only; an unverified one with its
        // boxes open but no way to save. Nothing of the view is ever stored.
        m.loadStored(row, row.verifikasi == u"1" ? loan::LoadPurpose::View : loan::LoadPurpose::Change);
        if (row.verifikasi == u"1")
            m.MakeViewOnly();
        m.setEnabled(QStringLiteral("bt_save"), false);
        m.setVisible(QStringLiteral("bt_save"), false);
        // The collateral button follows the loan's own disbursement date:
        // a loan disbursed before the deduction groups began keeps it.
        const bool custody = GetParam(QStringLiteral("MODUL_ASET_DOKUMEN"), QStringLiteral("YA")) == u"YA";
        // With the custody module off the button is shown for any loan. With it on, the start must
        // lie strictly after the disbursement, so a loan disbursed on the start day itself does
        // not get the button.
        m.setVisible(QStringLiteral("bt_koreksi_agunan"), !custody || loan::DeductionGroupsStart() > row.tgl_realisasi);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    m.Tag = 0;
    ExecModal(*form);
    // The view's work tables (pari passu, collateral, deductions) go with it.
    m.DropWorkTables();
    // m is a reference into this form, so dropping the work tables had to come first and m must
    // not be used from here on.
    form.reset();
    bt_refreshClick();
}

// ---------------------------------------------------------------- delete

void Tfr_MasterDataKreditTerminal::bt_deleteClick()
{
    // The last reversal's outcome is not known yet: ask the server again,
    // never send a second reversal.
    if (revert_.pending())
        return reverted(revert_.resume());
    if (refusedAsEmpty())
        return;
    const QString account = text("no_rekening");
    // For variants with this guard, a loan that has kretrans rows with my_kode_trans 900 cannot be
    // deleted. Any answer other than "0" refuses, so one such row is enough.
    if (variant_.guardRecoveries
        && GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans=900")
                           .arg(DbName, QuotedStr(account)))
               != u"0") {
        ShowMsg(2, QStringLiteral("Data sudah dipakai oleh system (`%1`.`kretrans`), tidak dapat dihapus...!").arg(DbName));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    // An empty column name marks a variant without an amount, and the log then gets an empty
    // string. The test reads the first character, so amountColumn may be "" but not null.
    const QString amount = *variant_.amountColumn ? MyQKredit.amount(QString::fromLatin1(variant_.amountColumn)).toSql(2) : QString();
    // The log text is put together before the reversal, while the loan is still the current row;
    // afterwards the refreshed list may no longer hold it.
    revert(account, lr::TerminalRevertLogText(variant_, LongDateId(MyQKredit.date(QString::fromLatin1(variant_.dateColumn))),
                                              account, text("nama_nasabah"), amount));
}

// Takes the account and the finished log text, so it does not depend on the grid's current row.
// The text goes into a member because the outcome may become known only on a later click.
void Tfr_MasterDataKreditTerminal::revert(const QString& account, const QString& logText)
{
    QStringList script = NewScript();
    script << lr::TerminalRevertStatements(variant_, DbName, account, QuotedStr);
    revertLog_ = logText;
    SaveOptions o;
    o.question = SaveQuestion::Hapus;
    o.errorFirst = true;
    reverted(revert_.run(script, o));
}

// Serves both the first run and a resumed one. If the first run ends Unknown, nothing is logged
// and revertLog_ is kept; if the next click on Delete resumes it and gets Saved, that same text is
// logged and then cleared.
void Tfr_MasterDataKreditTerminal::reverted(SaveOutcome outcome)
{
    // Logged once it happened: a refused reversal changed nothing.
    if (outcome == SaveOutcome::Saved)
        WriteUserLog(QString::fromLatin1(variant_.formName), true, revertLog_);
    if (outcome != SaveOutcome::Unknown)
        revertLog_.clear();
    // The list is read again whatever the outcome, so it shows what the database holds now.
    bt_refreshClick();
}

// ---------------------------------------------------------------- history

void Tfr_MasterDataKreditTerminal::MenuRiwayatKreditClick()
{
    // OpenLoanHistory is a hook that may be unset, in which case the button does nothing. The menu
    // right is checked last, when there is a loan to show and something to open it.
    if (MyQKredit.isEmpty() || !OpenLoanHistory
        || !CheckMenuRight(LoginUser, QStringLiteral("fr_LapRiwayatKredit"), QStringLiteral("Laporan Riwayat Kredit")))
        return;
    LoanHistoryPreset preset;
    preset.no_rekening = text("no_rekening");
    preset.nm_nasabah = text("nama_nasabah");
    // The history covers the time from the loan's disbursement up to the system date.
    preset.tgl1 = MyQKredit.date(QStringLiteral("tgl_realisasi"));
    preset.tgl2 = SystemDate;
    OpenLoanHistory(this, preset);
}

// ---------------------------------------------------------------- foreclosed collateral

void Tfr_MasterDataKreditTerminal::bt_repostingClick()
{
    if (refusedAsEmpty())
        return;
    // With nothing selected, the current row becomes the selection, so the question below refers
    // to at least one loan.
    DBGrid1->selectCurrentRowIfNone();
    if (!ShowMsg(3, QStringLiteral("Reposting Saldo Rekening yang terpilih ?")))
        return;
    const QString current = text("no_rekening");
    const QList<int> chosen = DBGrid1->selectedRows();
    const int col = MyQKredit.fieldIndex(QStringLiteral("no_rekening"));
    // Row numbers are turned into account numbers before the work starts, so the loop no longer
    // depends on the grid or the query.
    QStringList accounts;
    for (int r : chosen)
        accounts << MyQKredit.value(r, col).toString();
    // One step per loan: three selected loans give a range of 0 to 3 and the bar moves by one
    // after each.
    sGauge1->setRange(0, int(accounts.size()));
    sGauge1->setValue(0);
    sGauge1->show();
    for (const QString& account : std::as_const(accounts)) {
        UpdateForeclosedAssetFields(account);
        sGauge1->setValue(sGauge1->value() + 1);
    }
    // The list is read again to show the recalculated balances, and the cursor then returns to the
    // loan it stood on before.
    reload();
    locate(current);
    ShowMsg(1, QStringLiteral("Proses Reposting Saldo %1 rekening, telah selesai...").arg(accounts.size()));
    DBGrid1->clearSelection();
    sGauge1->hide();
}

// Needs the OpenForeclosedSale hook, and does nothing more when it is unset. The account is copied
// before the list is narrowed. Adding " AND ..." relies on a WHERE macro already filled by
// bt_searchClick, which a non-empty list implies.
void Tfr_MasterDataKreditTerminal::bt_penjualanClick()
{
    if (refusedAsEmpty() || !OpenForeclosedSale)
        return;
    const QString account = text("no_rekening");
    // The list stands on the asset being sold until the next search.
    MyQKredit.setMacro(QStringLiteral("WHERE"),
                       MyQKredit.macro(QStringLiteral("WHERE")) + QStringLiteral(" AND no_rekening =") + QuotedStr(account));
    reload();
    // A true answer runs a new search, which rebuilds WHERE and so removes the narrowing. After
    // false it stays, and Refresh keeps it too because it reuses the macro.
    if (OpenForeclosedSale(this, account))
        bt_searchClick();
}

// ---------------------------------------------------------------- regulator forms

void Tfr_MasterDataKreditTerminal::bt_ApoloClick()
{
    // Without a loan there is no row to keep.
    if (refusedAsEmpty())
        return;
    // The state decides which form is edited. Claim cancellation matches neither branch, in line
    // with its hidden button.
    if (variant_.state == lr::TerminalState::WriteOff)
        editForm1500(text("no_rekening"));
    else if (variant_.state == lr::TerminalState::Foreclosure)
        editForm0700(text("no_rekening"));
}
