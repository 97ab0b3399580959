/*
 * Lists loans for regulatory reporting and opens a correction dialog per segment for the selected
 * row. A search sets the WHERE macro and the bindings; the pager then calls back to set LIMIT and
 * open the query. The editing buttons share one path: copy the row, take a record lock, read
 * stored values afresh, fill a dialog and act on the tag it leaves. Customer segments lock under
 * NAS plus the customer id, loan segments under KRE plus the account, so edits of one record
 * exclude each other. Corrections saved here commit together with their activity line, and the
 * page reloads afterwards.
 */
#include "regulatory/SLIKBrowser.h"

#include "core/AmountInput.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/LoanBalances.h"
#include "core/LoanHistoryLink.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryNasabahSID.h"
#include "customer/CustomerLoad.h"
#include "customer/EntryWidgets.h"
#include "customer/OfficerRows.h"
#include "customer/rules/RecordRules.h"
#include "loan/rules/SlikRules.h"
#include "platform/grid/GridSql.h"
#include "regulatory/BrowseTable.h"
#include "regulatory/EntryAgunanKreditSID.h"
#include "regulatory/EntryKreditLapbulSID.h"
#include "regulatory/RecordLocks.h"
#include "regulatory/SlikSegmentDialogs.h"
#include "regulatory/rules/SlikSegments.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace rules = regulatory::rules;

namespace {

// Serves both as the widget's object name and as the form name in the activity lines written
// below, so changing it also changes what later log entries are filed under.
const QString kFormName = QStringLiteral("fr_SLIKBrowser");

// The regulator's code of an office.
QString sandiCabang(const QString& kodeKantor)
{
    return LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), kodeKantor,
                      QStringLiteral("sandi_cabang"));
}

// The statements of one accepted segment, in one transaction: all or none.
// The server's reason when they did not commit.
QString inOneTransaction(const QStringList& statements)
{
    zdb::SqlConnection& c = *MainConnection();
    if (!c.startTransaction())
        return c.lastError().text();
    // Statements run in list order and the first one refused ends the loop, so a statement that
    // depends on another's result must come after it in the list.
    for (const QString& sql : statements)
        if (!c.run(StatementPrefix() + sql)) {
            // The reason is read before the rollback, since the rollback is itself a command on
            // the same connection and could replace the last error.
            const QString reason = c.lastError().text();
            c.rollback();
            // Callers take an empty text as success, so a refused statement for which the server
            // gave no text still has to answer with something.
            return reason.isEmpty() ? QStringLiteral("?") : reason;
        }
    if (!c.commit())
        return c.lastError().text();
    return QString();
}

// The first row of a query as text by lower-case column.
QHash<QString, QString> firstRow(const QString& sql)
{
    // A query that cannot be opened throws here; the callers run inside underLock, which catches
    // the DbError and shows it. A query that opens without rows gives an empty hash instead, and
    // P01 uses that to tell a new guarantor from a stored one.
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    q.openOrThrow();
    QHash<QString, QString> row;
    if (q.isEmpty())
        return row;
    for (int c = 0; c < q.fieldCount(); ++c) {
        // NULL becomes an empty text, and a column that is absent from the hash also reads as
        // empty through QHash::value, so callers cannot tell the two apart. Dates are written as
        // yyyy-MM-dd because the callers parse them back with that same pattern.
        const QVariant v = q.value(0, c);
        QString text = v.isNull() ? QString() : v.toString();
        if (v.typeId() == QMetaType::QDate)
            text = v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        // Keys are lower-cased whatever case the server reports, so the lookups below must spell
        // their column names in lower case to find anything.
        row.insert(q.fieldName(c).toLower(), text);
    }
    return row;
}

}  // namespace

// Builds the controls, wires them and only then creates the pager and calls FormCreate. That order
// matters: FormCreate returns early while cb_kantor is null, and the later searches go through
// pager_. Both queries are bound to the main connection from the start, but nothing is opened
// until FormCreate and the first search.
Tfr_SLIKBrowser::Tfr_SLIKBrowser(QWidget* parent)
    : Tfr_template(parent), MyQKreditSLIK(MainConnection()), MyQKodeKantor(MainConnection())
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("SLIK Browser"));
    setSizeGripEnabled(true);
    MyQKreditSLIK.setObjectName(QStringLiteral("MyQKreditSLIK"));
    // This text is not complete yet: bt_searchClick supplies its WHERE macro and reopen its LIMIT
    // macro, so the query should be opened through the pager and not directly.
    MyQKreditSLIK.setSql(rules::SlikListSql(DbName));
    MyQKodeKantor.setObjectName(QStringLiteral("MyQKodeKantor"));

    auto* about = new QLabel(
        QStringLiteral("SLIK Browser -  Form ini digunakan untuk melihat secara keseluruhan kesiapan data berformat SLIK"), this);
    about->setWordWrap(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    bt_debitur_perorangan = ScreenButton(this, "bt_debitur_perorangan", QStringLiteral("Perorangan"));
    bt_debitur_perorangan->setToolTip(QStringLiteral("Debitur Perorangan"));
    bt_debitur_perorangan->setCheckable(true);
    // Starts pressed, so the first search lists individual debtors. The pressed state is read
    // again by each search, which makes the button itself the only record of the chosen kind.
    bt_debitur_perorangan->setChecked(true);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKreditSLIK);
    using zgrid::CellFormat;
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("jml_angsuran"), QStringLiteral("Jkw")},
                         {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jt Tempo")},
                         {QStringLiteral("jml_pinjaman"), QStringLiteral("Jml Pinjaman"), CellFormat::Amount},
                         {QStringLiteral("pokok_saldo_akhir"), QStringLiteral("Saldo Akhir"), CellFormat::Amount},
                         {QStringLiteral("tgl_lunas"), QStringLiteral("Tgl Lunas")},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                         {QStringLiteral("kode_kantor"), QString(), CellFormat::Auto, false}});
    ApplySessionLook(DBGrid1);

    auto segment = [this](const char* name, const char* caption, const char* hint) {
        QPushButton* b = ScreenButton(this, name, QString::fromLatin1(caption));
        b->setToolTip(QString::fromLatin1(hint));
        return b;
    };
    bt_D01 = segment("bt_D01", "D01", "Segment D01 :: Debitur");
    bt_F01 = segment("bt_F01", "F01", "Segment F01 :: Fasilitas");
    bt_A01 = segment("bt_A01", "A01", "Segment A01 :: Agunan");
    bt_P01 = segment("bt_P01", "P01", "Segment P01 :: Penjamin");
    bt_D02 = segment("bt_D02", "D02", "Segment D02 :: Debitur Badan Usaha");
    bt_M01 = segment("bt_M01", "M01", "Segment M01 :: Pengurus / Pemilik");
    bt_K01 = segment("bt_K01", "K01", "Segment K01 :: Laporan Keuangan Debitur");
    bt_S01 = segment("bt_S01", "S01", "Segment S01 :: Summary Fasilitas");
    MenuRiwayatKredit = ScreenButton(this, "MenuRiwayatKredit", QStringLiteral("Riwayat Kredit"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search"), this));
    search->addWidget(Edit1, 1);
    search->addWidget(new QLabel(QStringLiteral("Kode Area Kerja"), this));
    search->addWidget(cb_kantor);
    search->addWidget(bt_search);
    search->addWidget(bt_debitur_perorangan);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bt_D01, bt_F01, bt_A01, bt_P01, bt_D02, bt_M01, bt_K01, bt_S01, MenuRiwayatKredit})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(bt_cell);
    buttons->addWidget(bt_close);
    auto* v = new QVBoxLayout(this);
    v->addWidget(about);
    v->addLayout(search);
    v->addWidget(DBGrid1, 1);
    v->addLayout(buttons);
    resize(1000, 600);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_SLIKBrowser::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_SLIKBrowser::Edit1Change);
    connect(bt_debitur_perorangan, &QPushButton::clicked, this, &Tfr_SLIKBrowser::bt_debitur_peroranganClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_SLIKBrowser::bt_cellClick);
    connect(MenuRiwayatKredit, &QPushButton::clicked, this, &Tfr_SLIKBrowser::MenuRiwayatKreditClick);
    connect(bt_S01, &QPushButton::clicked, this, &Tfr_SLIKBrowser::bt_S01Click);
    connect(bt_D01, &QPushButton::clicked, this, &Tfr_SLIKBrowser::bt_D01Click);
    connect(bt_F01, &QPushButton::clicked, this, &Tfr_SLIKBrowser::bt_F01Click);
    connect(bt_D02, &QPushButton::clicked, this, &Tfr_SLIKBrowser::bt_D02Click);
    connect(bt_A01, &QPushButton::clicked, this, &Tfr_SLIKBrowser::bt_A01Click);
    connect(bt_P01, &QPushButton::clicked, this, &Tfr_SLIKBrowser::bt_P01Click);
    connect(bt_M01, &QPushButton::clicked, this, &Tfr_SLIKBrowser::bt_M01Click);
    connect(bt_K01, &QPushButton::clicked, this, &Tfr_SLIKBrowser::bt_K01Click);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_SLIKBrowser::bt_closeClick);

    // The pager does not open the query itself but calls reopen, which reads pageSize and offset_
    // at that moment. The page size is therefore set here, before any load can happen.
    pager_ = new GridPager(DBGrid1, MyQKreditSLIK, offset_, [this] { return reopen(); });
    pager_->pageSize = MaxLimitRows();
    FormCreate();
}

Tfr_SLIKBrowser::~Tfr_SLIKBrowser() = default;

// One-time setup that needs the database: fills the office list, preselects the user's own office,
// reads the reporting date and decides whether S01 is offered. It does not search; FormActivate
// does that once the screen is shown. Each early return leaves the later steps undone.
void Tfr_SLIKBrowser::FormCreate()
{
    Tfr_template::FormCreate();
    // The base constructor calls this before the controls exist.
    if (!cb_kantor || formCreated_)
        return;
    // Marks the setup as begun, so a second call falls through the test above and neither fills
    // the office list twice nor connects the combo twice.
    formCreated_ = true;
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // Outside the central groups a user sees the offices of the own branch.
    const bool central = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    MyQKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_area_kerja) AS nama FROM %1.app_kode_kantor %2 "
                                        "ORDER BY kode_kantor")
                             .arg(DbName, central ? QString() : QStringLiteral("WHERE kode_cabang = :cabang")));
    // The placeholder exists only in the restricted form of the statement, so the value is bound
    // under the same condition that put it there.
    if (!central)
        MyQKodeKantor.bindValue(QStringLiteral("cabang"), LoginKodeCabang);
    if (!MyQKodeKantor.open()) {
        ShowMsg(2, MyQKodeKantor.errorText());
        return;
    }
    {
        const QSignalBlocker block(cb_kantor);
        for (int r = 0; r < MyQKodeKantor.rowCount(); ++r)
            cb_kantor->addItem(MyQKodeKantor.value(r, 1).toString(), MyQKodeKantor.value(r, 0).toString());
        // findData answers -1 when the user's office is not among those listed, and max turns that
        // into 0, the first office. With an empty list nothing becomes current and office() gives
        // an empty text.
        cb_kantor->setCurrentIndex(std::max(0, cb_kantor->findData(LoginKodeKantor)));
    }
    // The activated signal comes from a choice made by the user, not from setCurrentIndex, so
    // changing the office in code would need its own call to bt_searchClick.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_SLIKBrowser::bt_searchClick);
    // Kept for the list's filter for as long as the browser is open. F01 does not use this copy
    // but reads the stored date again, because it may have moved in the meantime.
    tglSlik_ = storedTglSlik();
    // S01 disappears only when neither parameter reads exactly "YA"; either one alone is enough to
    // keep the button. The comparison is case-sensitive, so "ya" counts as not set.
    const bool admin = GetParam(QStringLiteral("SLIK_LEVEL_ADMIN"), QStringLiteral("YA")) == u"YA";
    if (!admin && GetParam(QStringLiteral("SLIK_LAP_INISIALISASI"), QStringLiteral("YA")) != u"YA")
        bt_S01->hide();
}

// Each activation runs a fresh search, which also takes the list back to its first page. Without a
// connection, or before FormCreate has run, the list is left as it is.
void Tfr_SLIKBrowser::FormActivate()
{
    Tfr_template::FormActivate();
    if (formCreated_ && MainConnectionUp())
        bt_searchClick();
}

// The office code stored as item data, not the "code - name" label the user sees. It is the value
// bound to the list's filter.
QString Tfr_SLIKBrowser::office() const { return cb_kantor->currentData().toString(); }

// Reads the TGL_SLIK row of the sistem table and falls back to SystemDate when that holds no valid
// date, so callers always have a date to derive the reporting month from.
QDate Tfr_SLIKBrowser::storedTglSlik()
{
    const QDate set = LookupDate(DbName + QStringLiteral(".sistem"), QStringLiteral("jenis"), QStringLiteral("TGL_SLIK"),
                                 QStringLiteral("tanggal"))
                          .date();
    return set.isValid() ? set : SystemDate;
}

// The single way to refresh the list by new criteria: the button, the office combo, the kind
// toggle, typing and activation all come here. It picks the view from two parameters, rebuilds the
// condition and binds just the values that condition uses. The tests around the bindings must stay
// in step with SlikListCondition, which writes the placeholders.
void Tfr_SLIKBrowser::bt_searchClick()
{
    const rules::SlikListView view = rules::SlikListViewOf(GetParam(QStringLiteral("SLIK_LEVEL_ADMIN"), QStringLiteral("YA")),
                                                           GetParam(QStringLiteral("SLIK_LAP_INISIALISASI"), QStringLiteral("YA")));
    const QString text = Edit1->text().trimmed();
    // The set of placeholders differs between views and between searches with and without text, so
    // values left from the previous search are removed before the new ones are bound.
    MyQKreditSLIK.clearBindings();
    MyQKreditSLIK.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE ") + rules::SlikListCondition(view, !text.isEmpty()));
    MyQKreditSLIK.bindValue(QStringLiteral("kantor"), office());
    // "0" stands for individuals and "1" for business entities, the same codes that customerIs
    // compares with jenis_debitur.
    MyQKreditSLIK.bindValue(QStringLiteral("jenis"), bt_debitur_perorangan->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    if (view != rules::SlikListView::Admin)
        MyQKreditSLIK.bindValue(QStringLiteral("tgl_slik"), tglSlik_);
    // The bound date is the last day of the month before SystemDate. For 15 March 2024 the first
    // of the month is 1 March, and one day less gives 29 February 2024.
    if (view == rules::SlikListView::Initial)
        MyQKreditSLIK.bindValue(QStringLiteral("batas_realisasi"), QDate(SystemDate.year(), SystemDate.month(), 1).addDays(-1));
    if (!text.isEmpty()) {
        MyQKreditSLIK.bindValue(QStringLiteral("pola"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
        if (view != rules::SlikListView::Admin)
            MyQKreditSLIK.bindValue(QStringLiteral("pola_rek"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    // New criteria can give fewer rows than the old offset, so a search starts again from the
    // first page instead of landing beyond the end.
    offset_ = 0;
    pager_->load(0);
}

// The pager's callback for a page. Only the LIMIT macro changes here; the condition and the
// bindings stay those of the last search, so paging keeps to that result even if the search box
// has been edited since. False tells the pager that the page did not open, and the reason has been
// shown by then.
bool Tfr_SLIKBrowser::reopen()
{
    MyQKreditSLIK.setMacro(QStringLiteral("LIMIT"), zgrid::limitClause(pager_->pageSize, offset_));
    if (MyQKreditSLIK.open())
        return true;
    ShowMsg(2, MyQKreditSLIK.errorText());
    return false;
}

void Tfr_SLIKBrowser::Edit1Change()
{
    // Searches while typing, but only for texts that SlikSearchRuns accepts. The text is passed
    // untrimmed here, whereas bt_searchClick trims it before building the pattern.
    if (rules::SlikSearchRuns(Edit1->text()))
        bt_searchClick();
}

void Tfr_SLIKBrowser::bt_debitur_peroranganClick()
{
    // The toggle's click has flipped it already.
    bt_searchClick();
}

void Tfr_SLIKBrowser::bt_cellClick() { DBGrid1->toggleCellMode(); }

void Tfr_SLIKBrowser::bt_closeClick() { close(); }

// Copies the current grid row into a plain struct. The handlers depend on having a copy, because
// underLock reloads the query after the work and the grid's rows are then replaced. Without an
// open query, a row or a selection it shows a message and answers false, and the caller must stop.
bool Tfr_SLIKBrowser::selectedRow(ListRow& row)
{
    const int r = DBGrid1->currentRow();
    if (!MyQKreditSLIK.isActive() || MyQKreditSLIK.isEmpty() || r < 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return false;
    }
    // Fields are found by name, so the order of columns in the list's statement can change without
    // affecting this copy.
    auto at = [&](const char* field) { return MyQKreditSLIK.value(r, MyQKreditSLIK.fieldIndex(QString::fromLatin1(field))); };
    row.no_rekening = at("no_rekening").toString();
    row.nasabah_id = at("nasabah_id").toString();
    row.nama_nasabah = at("nama_nasabah").toString();
    row.verifikasi = at("verifikasi").toString();
    row.kode_kantor = at("kode_kantor").toString();
    row.tgl_realisasi = at("tgl_realisasi").toDate();
    // Already formatted for reading, with two decimals. In this code it goes only into activity
    // lines; amounts that are saved are taken from the loan, the dialog or the balance functions
    // instead.
    row.pokok_saldo_akhir = Amount::fromText(at("pokok_saldo_akhir").toString()).toDisplay(2);
    return true;
}

// Checks the debtor kind stored on the customer itself and not the toggle above the list, which
// may have been switched since. The stored text is trimmed before comparing. Any kind other than
// "0" gives the business entity message, so passing a new code would need its own text.
bool Tfr_SLIKBrowser::customerIs(const QString& nasabahId, const QString& kind)
{
    const QString stored =
        GetSQLValue(QStringLiteral("SELECT jenis_debitur FROM %1.nasabah WHERE nasabah_id=%2").arg(DbName, QuotedStr(nasabahId)));
    if (stored.trimmed() == kind)
        return true;
    ShowMsg(2, kind == u"0" ? QStringLiteral("Maaf, Nasabah tersebut bukan nasabah Individu...!")
                            : QStringLiteral("Maaf, Nasabah tersebut bukan nasabah Badan Usaha...!"));
    return false;
}

// Runs the work of a segment under its record lock and reloads the page afterwards. Database
// errors end here as messages and do not reach the button handler; exceptions of other types pass
// through and skip the reload. If the lock is refused after three tries, the work does not run at
// all.
void Tfr_SLIKBrowser::underLock(const QString& key, const std::function<void()>& work)
{
    try {
        regulatory::WithRecordLock(key, 3, [&] {
            // Caught inside the lock, so a failure of the work is shown while the lock is still
            // held, and the lock is then released on a normal return. The outer handler is left
            // with errors from taking the lock itself.
            try {
                work();
            } catch (const zdb::DbError& e) {
                ShowMsg(2, e.message());
            }
        });
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Runs after a save, a cancel and a refused lock alike, so the user sees the rows as they now
    // stand. It keeps the current offset, unlike a search, which goes back to the first page.
    pager_->load(offset_);
}

void Tfr_SLIKBrowser::MenuRiwayatKreditClick()
{
    ListRow row;
    // OpenLoanHistory is a hook that can be empty; the click then does nothing beyond checking the
    // selection, instead of calling an empty function.
    if (!selectedRow(row) || !OpenLoanHistory)
        return;
    LoanHistoryPreset preset;
    preset.no_rekening = row.no_rekening;
    preset.nm_nasabah = row.nama_nasabah;
    // The history is asked for from the day the loan was disbursed up to the system date, so it
    // opens on the whole life of the loan.
    preset.tgl1 = row.tgl_realisasi;
    preset.tgl2 = SystemDate;
    // Without the report's own right the history can be read, not taken away.
    preset.viewOnly = !CheckMenuRight(LoginUser, QStringLiteral("fr_LapRiwayatKredit"), QStringLiteral("Laporan Riwayat Kredit"));
    OpenLoanHistory(this, preset);
}

void Tfr_SLIKBrowser::bt_S01Click()
{
    // The summary does not depend on the selected row: it shows the whole table, ordered by
    // account. The query belongs to the dialog and is opened before ExecModal, so a failure shows
    // its reason and no empty window appears.
    Tfr_BrowseTable browser(this);
    browser.MyQBrowseTable.setSql(QStringLiteral("SELECT * FROM %1.slik_summary_fasilitas ORDER BY no_rekening").arg(DbName));
    if (!browser.MyQBrowseTable.open()) {
        ShowMsg(2, browser.MyQBrowseTable.errorText());
        return;
    }
    ExecModal(browser);
}

// ---------------------------------------------------------------- D01

void Tfr_SLIKBrowser::bt_D01Click()
{
    // D01 is for individuals only, so the kind is checked before any lock is taken. The dialog
    // corrects codes kept on the customer, and saving writes both the customer and the debtor
    // segment row derived from it.
    ListRow row;
    if (!selectedRow(row) || !customerIs(row.nasabah_id, QStringLiteral("0")))
        return;
    underLock(QStringLiteral("NAS") + row.nasabah_id, [&] {
        // Read again under the lock and not taken from the list, whose row may be as old as the
        // last search. All columns are fetched because the segment row is later built from the
        // whole customer.
        const QHash<QString, QString> stored =
            firstRow(QStringLiteral("SELECT * FROM %1.nasabah WHERE nasabah_id=%2").arg(DbName, QuotedStr(row.nasabah_id)));
        auto text = [&](const char* column) { return stored.value(QString::fromLatin1(column)); };
        auto d = std::make_unique<Tfr_EntryNasabahSID>(this);
        d->setCustomer(QStringLiteral("Koreksi Data Nasabah SLIK"), text("nasabah_id"), text("nama_nasabah"));
        if (GetSetting(QStringLiteral("CSS"), QStringLiteral("CSS_ENTRY_NASABAH_NASABAH_ID_READ_ONLY"), QString()) == u"YA")
            d->nasabah_id->setReadOnly(true);
        d->nasabah_id->setEnabled(false);
        // Ties each input to the column it will be stored in, so its limit follows the table. Note
        // that the sector field belongs to slik_kode_bidang_usaha; the field and the column do not
        // share a name.
        LimitToColumns({{d->slik_kode_gelar, "nasabah.slik_kode_gelar"},
                        {d->slik_kode_pekerjaan, "nasabah.slik_kode_pekerjaan"},
                        {d->slik_kode_hub_ljk, "nasabah.slik_kode_hub_ljk"},
                        {d->slik_kode_gol_debitur, "nasabah.slik_kode_gol_debitur"},
                        {d->slik_kode_sektor_ekonomi, "nasabah.slik_kode_bidang_usaha"},
                        {d->no_id_pasangan, "nasabah.no_identitas_suami_atau_istri"}});
        // The dialog serves the customer screens too: D01 asks only for what
        // it writes.
        for (QWidget* w : std::initializer_list<QWidget*>{d->slik_kode_negara, d->cb_jenis_debitur, d->perusahaan_debitur, d->email,
                                                          d->kode_pos, d->npwp, d->nama_pasangan, d->tgl_lahir_pasangan,
                                                          d->cb_melanggar_BMPK, d->cb_melampaui_BMPK})
            entryui::SetRequired(w, false);
        for (QWidget* w : std::initializer_list<QWidget*>{d->slik_kode_gelar, d->slik_kode_pekerjaan, d->slik_kode_hub_ljk,
                                                          d->slik_kode_gol_debitur, d->slik_kode_sektor_ekonomi})
            entryui::SetRequired(w, true);
        // The spouse's identity number, the dependants and the separation of assets are demanded
        // only for a customer whose status reads exactly "Menikah". For any other status, a blank
        // one included, they may stay empty.
        const bool married = text("status_marital") == u"Menikah";
        for (QWidget* w : std::initializer_list<QWidget*>{d->no_id_pasangan, d->jml_tanggungan, d->cb_janji_pisah_harta})
            entryui::SetRequired(w, married);
        // Replaces a blank or all-space value by a proposed code and leaves other values as
        // stored, untrimmed. The proposal reaches the database only if the user accepts the
        // dialog.
        auto orDefault = [](const QString& v, const char* fallback) { return v.trimmed().isEmpty() ? QString::fromLatin1(fallback) : v; };
        d->slik_kode_gelar->setText(text("slik_kode_gelar"));
        d->slik_kode_pekerjaan->setText(text("slik_kode_pekerjaan"));
        d->slik_kode_hub_ljk->setText(orDefault(text("slik_kode_hub_ljk"), "9900"));
        d->slik_kode_gol_debitur->setText(orDefault(text("slik_kode_gol_debitur"), "9000"));
        d->slik_kode_sektor_ekonomi->setText(text("slik_kode_bidang_usaha"));
        // The texts were set by code, so the step that normally follows leaving a code field is
        // run by hand for each of them, once all the texts are in place.
        for (SlikCodeField* f : {d->gelar, d->pekerjaan, d->hubLjk, d->golDebitur, d->sektor})
            f->Exit();
        d->no_id_pasangan->setText(text("no_identitas_suami_atau_istri"));
        d->jml_tanggungan->setText(QString::number(int(text("jumlah_tanggungan").toDouble())));
        // Item 0 stands for "Y"; anything else, including a blank, selects item 1. On saving, the
        // first letter of the shown item is stored, so the item texts must go on beginning with
        // the letters read here.
        d->cb_janji_pisah_harta->setCurrentIndex(text("janji_pisah_harta") == u"Y" ? 0 : 1);
        d->MarkFieldsFilled();
        // The tag carries the outcome of the dialog. It is cleared just before the dialog runs, so
        // that a 2 found afterwards can only come from this run; any other value leaves without
        // writing.
        d->setTag(0);
        ExecModal(*d);
        if (d->Tag() != 2)
            return;

        // The customer's codes, the debtor's row built from the customer as
        // changed, and the activity line: one transaction. The row is built
        // from the new codes, never from the old ones after a failed update.
        const QString id = row.nasabah_id;
        // Composed in two parts, each with its own numbering. Within a part all values go in by
        // one arg call, which does not look for markers in inserted text, so a "%1" typed by the
        // user stays as typed. Chained calls would not keep that property.
        const QString update =
            QStringLiteral("UPDATE %1.nasabah SET slik_kode_gelar=%2, slik_kode_pekerjaan=%3, slik_kode_hub_ljk=%4, "
                           "slik_kode_gol_debitur=%5, slik_kode_bidang_usaha=%6, no_identitas_suami_atau_istri=%7, ")
                .arg(DbName, QuotedStr(d->slik_kode_gelar->text()), QuotedStr(d->slik_kode_pekerjaan->text()),
                     QuotedStr(d->slik_kode_hub_ljk->text()), QuotedStr(d->slik_kode_gol_debitur->text()),
                     QuotedStr(d->slik_kode_sektor_ekonomi->text()), QuotedStr(d->no_id_pasangan->text()))
            + QStringLiteral("jumlah_tanggungan=%1, janji_pisah_harta=%2 WHERE nasabah_id=%3")
                  .arg(QString::number(d->jml_tanggungan->text().trimmed().toInt()),
                       QuotedStr(custrules::FirstLetter(d->cb_janji_pisah_harta->currentText())), QuotedStr(id));
        // The UPDATE has not run yet when the segment statement is composed, so reading the
        // customer again would return the old codes. The new values are laid over the stored row
        // instead. These inserts must mirror the eight columns of the UPDATE; a column added to
        // one and not the other would make the segment differ from the customer.
        QHash<QString, QString> customer = stored;
        customer.insert(QStringLiteral("slik_kode_gelar"), d->slik_kode_gelar->text());
        customer.insert(QStringLiteral("slik_kode_pekerjaan"), d->slik_kode_pekerjaan->text());
        customer.insert(QStringLiteral("slik_kode_hub_ljk"), d->slik_kode_hub_ljk->text());
        customer.insert(QStringLiteral("slik_kode_gol_debitur"), d->slik_kode_gol_debitur->text());
        customer.insert(QStringLiteral("slik_kode_bidang_usaha"), d->slik_kode_sektor_ekonomi->text());
        customer.insert(QStringLiteral("no_identitas_suami_atau_istri"), d->no_id_pasangan->text());
        customer.insert(QStringLiteral("jumlah_tanggungan"), QString::number(d->jml_tanggungan->text().trimmed().toInt()));
        customer.insert(QStringLiteral("janji_pisah_harta"), custrules::FirstLetter(d->cb_janji_pisah_harta->currentText()));
        // A customer without an address row gives an empty hash here, and the segment is then
        // built with blank address values instead of the save being stopped.
        const QHash<QString, QString> address =
            firstRow(QStringLiteral("SELECT * FROM %1.nasabah_alamat WHERE nasabah_id=%2").arg(DbName, QuotedStr(id)));
        // The office code in the segment comes from the customer's own kode_kantor, not from the
        // office chosen in the combo or the one of the user.
        const rules::SlikRow segment =
            rules::SlikIndividualDebtorRow(id, customer, address, sandiCabang(text("kode_kantor")));
        const QString log = UserLogStatement(kFormName, QStringLiteral("Edit Master Data SID-SLIK Nasabah : Verifikasi=") + row.verifikasi
                                                            + QStringLiteral(", Nasabah id=") + id + QStringLiteral(", Nama Nasabah=")
                                                            + row.nama_nasabah);
        // The customer, the segment row and the activity line succeed or fail as one, so the log
        // does not mention a change that was rolled back.
        const QString failure =
            inOneTransaction({update, rules::SlikIndividualDebtorStatement(DbName, segment, &QuotedStr), log});
        if (!failure.isEmpty())
            ShowMsg(2, QStringLiteral("Data SLIK gagal disimpan: ") + failure);
    });
}

// ---------------------------------------------------------------- F01

void Tfr_SLIKBrowser::bt_F01Click()
{
    // F01 derives the month's figures twice: once to show them and once when the user accepts,
    // since both the reporting date and the chosen condition may differ by then. Arrears are
    // proposed from the stored row and taken back from the dialog.
    ListRow row;
    if (!selectedRow(row))
        return;
    const QString account = row.no_rekening;
    underLock(QStringLiteral("KRE") + account, [&] {
        const QString acc = QuotedStr(account);
        const QHash<QString, QString> loan = firstRow(QStringLiteral("SELECT * FROM %1.kredit WHERE no_rekening=%2 LIMIT 1").arg(DbName, acc));
        // May be empty for a loan that has no facility row yet; col then gives blank texts, and
        // the dialog starts from those and from the loan itself.
        const QHash<QString, QString> slik = firstRow(QStringLiteral("SELECT * FROM %1.slik_kredit WHERE no_rekening=%2").arg(DbName, acc));
        auto col = [&](const char* c) { return slik.value(QString::fromLatin1(c)); };
        auto lo = [&](const char* c) { return loan.value(QString::fromLatin1(c)); };

        auto d = std::make_unique<Tfr_EntryKreditLapbulSID>(this);
        Tfr_EntryKreditLapbulSID& form = *d;
        form.setWindowTitle(QStringLiteral("Koreksi Data Kredit SID dan LapBul BI"));
        form.limitToStoredWidths();
        form.nm_nasabah->setText(row.nama_nasabah);
        form.no_rekening->setText(account);
        form.cb_sidjenisfasilitas->setCurrentIndex(lo("jenis_fasilitas").toUpper() == u"0605" ? 1 : 0);
        // The class and balance of the month, by the stored condition. The
        // reporting date is read afresh: the month-end moves it while the
        // browser stays open, and the row belongs to the month it names now.
        QDate reference = storedTglSlik();
        // The first of the next month minus one day gives the end of the reporting month whatever
        // its length: for 10 February 2024 the steps are 1 February, 1 March and 29 February.
        QDate monthEnd = QDate(reference.year(), reference.month(), 1).addMonths(1).addDays(-1);
        // The condition code decides which of three balances applies: written off, foreclosed or
        // the ordinary loan balance, the last also for unrecognised kinds. The lambda captures
        // monthEnd by reference, so once that variable is reassigned after the dialog, the same
        // call yields the balance for the new month.
        auto balanceFor = [&](const QString& kondisi) {
            switch (rules::SlikBalanceKindOf(kondisi)) {
            case rules::SlikBalanceKind::WrittenOff: return StandingWrittenOffLoanBalanceAt(account, monthEnd);
            case rules::SlikBalanceKind::Foreclosed: return StandingForeclosedAssetBalanceAt(account, monthEnd);
            default: return StandingLoanBalanceAt(account, monthEnd);
            }
        };
        auto kolekAt = [&](const QDate& date) {
            return GetSQLValue(QStringLiteral("SELECT %1.get_kolek_bi(%2, %3)").arg(DbName, acc, SqlDate(date)));
        };
        const QString kolekBi = kolekAt(reference);
        const QString shownClass = rules::SlikBankClassOf(kolekBi, col("kode_kondisi"));
        form.jml_baki_debet->setAmount(balanceFor(col("kode_kondisi")));
        form.jml_baki_debet->setEnabled(false);
        // Classes 1 to 4 map to items 0 to 3. A shown class of "3" selects item 2; a blank or
        // unreadable text converts to 0, is raised to 1 and selects item 0; anything above 4 ends
        // on the last item.
        form.cb_slik_kolektiblitas->setCurrentIndex(std::clamp(shownClass.toInt(), 1, 4) - 1);
        form.cb_slik_kolektiblitas->setEnabled(false);
        // The combo is disabled and cannot be left by the user, so its exit step is called
        // directly before the stored values are filled in.
        form.cb_slik_kolektiblitasExit();
        form.fillStored(col, shownClass == u"4", SystemDate);
        // Blank arrears, as with a loan without a facility row, are turned into "0" before
        // parsing, so the dialog shows a zero and never parses an empty text.
        form.tunggakan_pokok->setAmount(Amount::fromText(col("tunggakan_pokok").isEmpty() ? QStringLiteral("0") : col("tunggakan_pokok")));
        form.tunggakan_bunga->setAmount(Amount::fromText(col("tunggakan_bunga").isEmpty() ? QStringLiteral("0") : col("tunggakan_bunga")));
        form.jumlah_hari_tunggakan->setAmount(
            Amount::fromText(col("jumlah_hari_tunggakan").isEmpty() ? QStringLiteral("0") : col("jumlah_hari_tunggakan")));
        form.MarkFieldsFilled();
        form.setTag(0);
        ExecModal(form);
        if (form.Tag() != 2)
            return;

        // The month's figures as the user accepts: the reporting date read
        // again, the class and balance by the condition chosen now.
        auto code = [&](const char* field) { return form.codeEdit(QString::fromLatin1(field))->text(); };
        auto value = [](const QString& sql) { return GetSQLValue(sql); };
        // Both variables are overwritten and not redeclared, because balanceFor works on them by
        // reference. A new local monthEnd here would leave the balance on the month that was
        // current when the dialog opened.
        reference = storedTglSlik();
        monthEnd = QDate(reference.year(), reference.month(), 1).addMonths(1).addDays(-1);
        const QDate monthStart(reference.year(), reference.month(), 1);
        rules::SlikFacilityRaw raw;
        // Set before the balance is asked for, since the balance depends on the condition chosen
        // in the dialog and no longer on the stored one.
        raw.kondisi = code("slik_kode_kondisi");
        raw.kolekBi = kolekAt(reference);
        raw.balance = balanceFor(raw.kondisi);
        // With GROUP BY, an account that was never renewed gives no row at all, where a plain MAX
        // would give one row holding NULL.
        raw.perpanjangan = value(QStringLiteral("SELECT MAX(perpanjangan_ke) FROM %1.kre_perpanjangan_ptab WHERE no_rekening=%2 "
                                                "GROUP BY no_rekening")
                                     .arg(DbName, acc));
        // CONCAT makes the server return text instead of a date, and left(10) drops a time part if
        // there is one. For an account without renewals the parse gives an invalid date, which is
        // passed on to SlikTermStart together with the disbursement date.
        raw.renewalStart = QDate::fromString(
            value(QStringLiteral("SELECT CONCAT(MAX(tgl_mulai), '') FROM %1.kre_perpanjangan_ptab WHERE no_rekening=%2 GROUP BY no_rekening")
                      .arg(DbName, acc))
                .left(10),
            QStringLiteral("yyyy-MM-dd"));
        raw.disbursed = QDate::fromString(lo("tgl_realisasi"), QStringLiteral("yyyy-MM-dd"));
        // Adds up the principal of transactions with code 100 dated within the reporting month,
        // both end days included. Penalties and the arrears count below are instead taken as of
        // the reporting date itself.
        raw.pencairan = value(QStringLiteral("SELECT SUM(IFNULL(pokok, 0)) FROM %1.kretrans_berlaku WHERE no_rekening=%2 AND my_kode_trans='100' "
                                             "AND tgl_trans BETWEEN %3 AND %4 GROUP BY no_rekening")
                                  .arg(DbName, acc, SqlDate(monthStart), SqlDate(monthEnd)));
        raw.denda = value(QStringLiteral("SELECT %1.get_total_denda(%2, %3)").arg(DbName, acc, SqlDate(reference)));
        raw.frekuensi = value(QStringLiteral("SELECT %1.get_ft_tunggakan_bi(%2, %3)").arg(DbName, acc, SqlDate(reference)));
        raw.tunggakanPokok = form.tunggakan_pokok->amount();
        raw.tunggakanBunga = form.tunggakan_bunga->amount();
        // The input is an amount field, so a fraction can be typed; only the whole days are kept.
        raw.hariTunggakan = int(form.jumlah_hari_tunggakan->amount().wholePart());
        const loan::rules::SlikFigures figures = rules::SlikFacilityFigures(raw);

        loan::rules::SlikRowInput r;
        r.no_rekening = lo("no_rekening");
        r.cif = lo("nasabah_id");
        // The contract date and the first credit date are both given the disbursement date. Only
        // the start of the term, two lines below, takes a renewal into account.
        r.tanggal_akad = raw.disbursed;
        r.tanggal_awal_kredit = raw.disbursed;
        r.tanggal_mulai = rules::SlikTermStart(raw.renewalStart, raw.disbursed);
        r.tanggal_jatuh_tempo = QDate::fromString(lo("tgl_jatuh_tempo"), QStringLiteral("yyyy-MM-dd"));
        r.plafon = Amount::fromText(lo("jml_pinjaman").isEmpty() ? QStringLiteral("0") : lo("jml_pinjaman"));
        r.prosentase_suku_bunga = lo("suku_bunga");
        // The codes chosen in the dialog enter the row here. The call has to stand before the
        // project value, which depends on kode_jenis_penggunaan, and after the fields taken from
        // the loan, of which plafon is needed there too.
        form.readInto(r);
        r.nilai_proyek = rules::SlikProjectValue(r.kode_jenis_penggunaan, r.plafon);
        // True for every class but "5". The class tested is the one worked out from the figures at
        // saving, not the one shown in the disabled combo.
        r.macetNull = figures.kolek != u"5";
        r.kode_kantor_cabang = sandiCabang(office());
        const QString log = UserLogStatement(
            kFormName, QStringLiteral("Edit Master Data SID, LapBul BI dan SLIK OJK : Verifikasi=") + row.verifikasi
                           + QStringLiteral(", No Rekening=") + account + QStringLiteral(", Nama Nasabah=") + row.nama_nasabah
                           + QStringLiteral(", Saldo Akhir=") + row.pokok_saldo_akhir);
        const QString failure = inOneTransaction({loan::rules::SlikRowStatement(DbName, r, figures, &QuotedStr), log});
        if (!failure.isEmpty())
            ShowMsg(2, QStringLiteral("Data SLIK gagal disimpan: ") + failure);
    });
}

// ---------------------------------------------------------------- D02

void Tfr_SLIKBrowser::bt_D02Click()
{
    // D02 is the counterpart of D01 for business entities. It corrects the customer's row alone:
    // no debtor segment row is written here, so the transaction holds just the update and its
    // activity line.
    ListRow row;
    if (!selectedRow(row) || !customerIs(row.nasabah_id, QStringLiteral("1")))
        return;
    underLock(QStringLiteral("NAS") + row.nasabah_id, [&] {
        const QHash<QString, QString> stored =
            firstRow(QStringLiteral("SELECT * FROM %1.nasabah WHERE nasabah_id=%2").arg(DbName, QuotedStr(row.nasabah_id)));
        auto text = [&](const char* column) { return stored.value(QString::fromLatin1(column)); };
        // Maps a stored flag to a combo item: "Y" gives 0, and anything else, a blank included,
        // gives 1. The three yes/no combos of this dialog must therefore keep yes as their first
        // item.
        auto yes = [&](const char* column) { return text(column) == u"Y" ? 0 : 1; };
        auto d = std::make_unique<Tfr_EntryNasabahBadanUsahaSID>(this);
        d->setCustomer(QStringLiteral("Koreksi Data Nasabah Badan Usaha SID-SLIK"), text("nasabah_id"), text("nama_nasabah"));
        if (GetSetting(QStringLiteral("CSS"), QStringLiteral("CSS_ENTRY_NASABAH_NASABAH_ID_READ_ONLY"), QString()) == u"YA")
            d->nasabah_id->setReadOnly(true);
        d->nasabah_id->setEnabled(false);
        d->cb_melanggar_BMPK->setCurrentIndex(yes("langgar_bmpk"));
        d->cb_melampaui_BMPK->setCurrentIndex(yes("lampaui_bmpk"));
        LimitToColumns({{d->slik_kode_negara_debitur, "nasabah.slik_kode_negara"},
                        {d->slik_kode_gol_debitur_badan, "nasabah.slik_kode_gol_debitur"},
                        {d->slik_kode_sektor_ekonomi_badan, "nasabah.slik_kode_bidang_usaha"},
                        {d->slik_nama_group_debitur, "nasabah.group_debitur"},
                        {d->slik_kode_hubungan_ljk, "nasabah.slik_kode_hub_ljk"},
                        {d->slik_peringkat_rating, "nasabah.rating_debitur"},
                        {d->slik_kode_lembaga_pemeringkat, "nasabah.lembaga_rating"}});
        // These four codes must be filled before the dialog can be accepted, while the group name
        // and the rating fields that follow may stay blank for a debtor that has none.
        for (QWidget* w : std::initializer_list<QWidget*>{d->slik_kode_negara_debitur, d->slik_kode_gol_debitur_badan,
                                                          d->slik_kode_sektor_ekonomi_badan, d->slik_kode_hubungan_ljk})
            entryui::SetRequired(w, true);
        for (QWidget* w : std::initializer_list<QWidget*>{d->slik_nama_group_debitur, d->slik_peringkat_rating,
                                                          d->slik_kode_lembaga_pemeringkat})
            entryui::SetRequired(w, false);
        d->slik_kode_negara_debitur->setText(text("slik_kode_negara"));
        d->slik_kode_gol_debitur_badan->setText(text("slik_kode_gol_debitur"));
        d->slik_kode_sektor_ekonomi_badan->setText(text("slik_kode_bidang_usaha"));
        d->slik_nama_group_debitur->setText(text("group_debitur"));
        d->slik_kode_hubungan_ljk->setText(text("slik_kode_hub_ljk"));
        d->slik_peringkat_rating->setText(text("rating_debitur"));
        d->slik_kode_lembaga_pemeringkat->setText(text("lembaga_rating"));
        for (SlikCodeField* f : {d->negara, d->golDebitur, d->sektor, d->hubLjk, d->lembaga})
            f->Exit();
        // Only the first ten characters are parsed, so a stored date with a time part still reads.
        // When no valid date is stored the field shows SystemDate, and accepting the dialog then
        // stores that date.
        const QDate rated = QDate::fromString(text("tgl_pemeringkat").left(10), QStringLiteral("yyyy-MM-dd"));
        d->slik_tgl_pemeringkat->setDate(rated.isValid() ? rated : SystemDate);
        d->cb_slik_go_public->setCurrentIndex(yes("go_public"));
        d->MarkFieldsFilled();
        d->setTag(0);
        ExecModal(*d);
        if (d->Tag() != 2)
            return;
        const QString breach = QuotedStr(custrules::FirstLetter(d->cb_melanggar_BMPK->currentText()));
        const QString excess = QuotedStr(custrules::FirstLetter(d->cb_melampaui_BMPK->currentText()));
        // The two limit flags are each kept in two columns, so %2 and %3 occur twice in the
        // statement. The dialog is filled from langgar_bmpk and lampaui_bmpk; writing the pairs
        // together keeps the slik_ columns equal to them.
        const QString update =
            QStringLiteral("UPDATE %1.nasabah SET langgar_bmpk=%2, lampaui_bmpk=%3, slik_kode_negara=%4, slik_kode_gol_debitur=%5, "
                           "slik_kode_bidang_usaha=%6, group_debitur=%7, slik_kode_hub_ljk=%8, slik_melanggar_bmpk=%2, "
                           "slik_melampaui_bmpk=%3, ")
                .arg(DbName, breach, excess, QuotedStr(d->slik_kode_negara_debitur->text()),
                     QuotedStr(d->slik_kode_gol_debitur_badan->text()), QuotedStr(d->slik_kode_sektor_ekonomi_badan->text()),
                     QuotedStr(d->slik_nama_group_debitur->text()), QuotedStr(d->slik_kode_hubungan_ljk->text()))
            + QStringLiteral("rating_debitur=%1, tgl_pemeringkat=%2, lembaga_rating=%3, go_public=%4 WHERE nasabah_id=%5")
                  .arg(QuotedStr(d->slik_peringkat_rating->text()), SqlDate(d->slik_tgl_pemeringkat->date()),
                       QuotedStr(d->slik_kode_lembaga_pemeringkat->text()),
                       QuotedStr(custrules::FirstLetter(d->cb_slik_go_public->currentText())), QuotedStr(row.nasabah_id));
        const QString log = UserLogStatement(kFormName, QStringLiteral("Edit Master Data SID-SLIK Nasabah : Verifikasi=") + row.verifikasi
                                                            + QStringLiteral(", Nasabah id=") + row.nasabah_id
                                                            + QStringLiteral(", Nama Nasabah=") + row.nama_nasabah);
        const QString failure = inOneTransaction({update, log});
        if (!failure.isEmpty())
            ShowMsg(2, QStringLiteral("Data SLIK gagal disimpan: ") + failure);
    });
}

// ---------------------------------------------------------------- A01

void Tfr_SLIKBrowser::bt_A01Click()
{
    // A01 collects the loan's collateral records into a work table and lets the dialog work on
    // that list. The loan's own collateral values are shown for reference and cannot be changed
    // here.
    ListRow row;
    if (!selectedRow(row))
        return;
    const QString account = row.no_rekening;
    // Declared outside the locked work because it is needed after underLock returns, when the list
    // has been reloaded and the row can be selected again. It stays false when the lock is refused
    // or the work stops early.
    bool accepted = false;
    underLock(QStringLiteral("KRE") + account, [&] {
        const QHash<QString, QString> loan =
            firstRow(QStringLiteral("SELECT * FROM %1.kredit WHERE no_rekening=%2 LIMIT 1").arg(DbName, QuotedStr(account)));
        auto lo = [&](const char* c) { return loan.value(QString::fromLatin1(c)); };
        auto amount = [&](const char* c) { return Amount::fromText(lo(c).isEmpty() ? QStringLiteral("0") : lo(c)); };
        auto form = std::make_unique<Tfr_EntryAgunanKreditSID>(this);
        // The work table goes with the dialog, whatever way the button ends.
        struct DropList {
            // Declared after the dialog, so it is destroyed before it, and the table is dropped
            // while the dialog object still exists. As a destructor it covers the early return
            // below and an exception as well as the normal end; IF EXISTS makes a table already
            // gone harmless.
            ~DropList() { RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(SidTempAgunanTable)); }
        } dropList;
        form->setWindowTitle(QStringLiteral("Koreksi Data Agunan Kredit SID/SLIK"));
        form->no_rekening->setText(lo("no_rekening"));
        form->nm_nasabah->setText(row.nama_nasabah);
        form->selectKind(lo("jenis_agunan"));
        form->selectBinding(lo("ikatan_agunan"));
        form->jml_quantum_agunan->setValue(int(amount("kuantum_agunan").wholePart()));
        const QDate valued = QDate::fromString(lo("tgl_penilaian_agunan"), QStringLiteral("yyyy-MM-dd"));
        // A loan whose collateral was never valued shows its disbursement date instead.
        form->tgl_penilaian->setDate(valued.isValid() ? valued : QDate::fromString(lo("tgl_realisasi"), QStringLiteral("yyyy-MM-dd")));
        form->nilai_njop->setAmount(amount("nilai_njop_agunan"));
        form->nilai_taksasi->setAmount(amount("nilai_taksasi_agunan"));
        form->harga_pasar->setAmount(amount("harga_pasar"));
        form->nilai_apht->setAmount(amount("nilai_apht_agunan"));
        form->persen_dijamin->setAmount(amount("persen_dijaminkan"));
        // The loan's own collateral in its office: the ids on the loan, or
        // the records registered to its account. The ids are bound.
        QStringList ids;
        // Up to five collateral ids sit in separate columns of the loan; blank ones are skipped,
        // so the list holds only ids that can match.
        for (const char* c : {"agunan_id1", "agunan_id2", "agunan_id3", "agunan_id4", "agunan_id5"})
            if (!lo(c).trimmed().isEmpty())
                ids << lo(c);
        QStringList marks;
        for (int i = 0; i < ids.size(); ++i)
            marks << QStringLiteral(":id%1").arg(i);
        // An empty IN () is a syntax error in MySQL, so a loan without ids gets a blank literal,
        // which matches nothing because blank ids are excluded by the same statement. With two ids
        // the list reads ":id0, :id1", and the binding loop below must number them the same way.
        if (marks.isEmpty())
            marks << QStringLiteral("''");
        // The columns are copied by position, so the work table must have the same columns in the
        // same order as kre_agunan. A record that matches both by id and by account is still taken
        // once, since the two tests are joined with OR in one SELECT.
        zdb::SqlQuery gather(MainConnection(), StatementPrefix()
                                                   + QStringLiteral("INSERT INTO %1 SELECT * FROM %2.kre_agunan WHERE agunan_id<>'' "
                                                                    "AND kode_kantor=:kantor AND (agunan_id IN (%3) OR no_rekening_agunan=:rek)")
                                                         .arg(SidTempAgunanTable, DbName, marks.join(QStringLiteral(", "))));
        gather.bindValue(QStringLiteral("kantor"), lo("kode_kantor"));
        gather.bindValue(QStringLiteral("rek"), account);
        for (int i = 0; i < ids.size(); ++i)
            gather.bindValue(QStringLiteral("id%1").arg(i), ids[i]);
        // Without the collected records there is nothing to edit, so the dialog is not shown.
        // Leaving here still drops the work table and releases the lock.
        if (!gather.exec()) {
            ShowMsg(2, gather.errorText());
            return;
        }
        // Comes after the INSERT, so that the dialog's list shows the records just collected.
        form->refreshList();
        for (QWidget* w : std::initializer_list<QWidget*>{form->cb_krejenisagunan, form->cb_kreikatanagunan, form->jml_quantum_agunan,
                                                          form->tgl_penilaian, form->nilai_njop, form->nilai_taksasi, form->harga_pasar,
                                                          form->nilai_apht, form->persen_dijamin})
            w->setEnabled(false);
        form->MarkFieldsFilled();
        form->setTag(0);
        ExecModal(*form);
        accepted = form->Tag() == 2;
    });
    // The reload in underLock has replaced the rows, so the loan is looked up again by its
    // account, which has to be the first column of the list's query. If it is no longer on this
    // page, the selection is left alone.
    if (accepted)
        for (int r = 0; r < MyQKreditSLIK.rowCount(); ++r)
            if (MyQKreditSLIK.value(r, 0).toString() == account)
                DBGrid1->setCurrentRow(r);
}

// ---------------------------------------------------------------- P01

void Tfr_SLIKBrowser::bt_P01Click()
{
    // P01 handles the guarantor of one loan: it edits a stored row or proposes a new one from the
    // loan, and according to the dialog's tag it saves, deletes or leaves things as they are.
    ListRow row;
    if (!selectedRow(row))
        return;
    const QString account = row.no_rekening;
    underLock(QStringLiteral("KRE") + account, [&] {
        const QHash<QString, QString> loan =
            firstRow(QStringLiteral("SELECT * FROM %1.kredit WHERE no_rekening=%2 LIMIT 1").arg(DbName, QuotedStr(account)));
        // Looked up by account and customer together. If several guarantors are stored for that
        // pair, firstRow takes the first one returned, and the dialog shows that one.
        const QHash<QString, QString> stored = firstRow(
            QStringLiteral("SELECT flag_detail, no_identitas_penjamin, no_rekening, cif, kode_jenis_segment_fasilitas, jenis_identitas, "
                           "nama_sesuai_identitas, nama_lengkap, kode_golongan_penjamin, alamat_penjamin, prosentase_penjamin, "
                           "keterangan, kode_kantor_cabang, operasi_data FROM %1.slik_penjamin WHERE no_rekening=%2 AND cif=%3")
                .arg(DbName, QuotedStr(account), QuotedStr(row.nasabah_id)));
        auto lo = [&](const char* c) { return loan.value(QString::fromLatin1(c)); };
        auto st = [&](const char* c) { return stored.value(QString::fromLatin1(c)); };
        auto d = std::make_unique<Tfr_EntryKreditPenjaminSLIK>(this);
        d->setWindowTitle(QStringLiteral("Koreksi Data Kredit Penjamin SLIK"));
        d->no_rekening->setText(account);
        d->nm_nasabah->setText(row.nama_nasabah);
        d->no_cif->setText(row.nasabah_id);
        d->slik_nasabah_id->setText(row.nasabah_id);
        LimitToColumns({{d->slik_jenis_id, "slik_penjamin.jenis_identitas"},
                        {d->slik_no_id, "slik_penjamin.no_identitas_penjamin"},
                        {d->slik_nama_id, "slik_penjamin.nama_sesuai_identitas"},
                        {d->slik_nama_lengkap, "slik_penjamin.nama_lengkap"},
                        {d->slik_gol_penjamin, "slik_penjamin.kode_golongan_penjamin"},
                        {d->slik_alamat_penjamin, "slik_penjamin.alamat_penjamin"},
                        {d->slik_keterangan, "slik_penjamin.keterangan"}});
        auto amountOf = [](const QString& text) { return Amount::fromText(text.trimmed().isEmpty() ? QStringLiteral("0") : text); };
        // An empty hash means that no row was found, which differs from a row whose columns are
        // all blank: the latter still has its keys and goes to the other branch, so blanks saved
        // on purpose are not replaced by proposals.
        if (stored.isEmpty()) {
            // Proposed from the loan's guarantor fields.
            d->slik_jenis_id->setText(QStringLiteral("1"));
            d->slik_no_id->setText(lo("identitas_penjamin"));
            d->slik_nama_id->setText(lo("penjamin"));
            d->slik_nama_lengkap->setText(lo("penjamin"));
            d->slik_gol_penjamin->setText(QStringLiteral("9000"));
            d->slik_alamat_penjamin->setText(lo("alamat_penjamin"));
            d->slik_persentase_penjamin->setAmount(amountOf(lo("persen_penjamin")));
        } else {
            d->slik_jenis_id->setText(st("jenis_identitas"));
            d->slik_no_id->setText(st("no_identitas_penjamin"));
            d->slik_nama_id->setText(st("nama_sesuai_identitas"));
            d->slik_nama_lengkap->setText(st("nama_lengkap"));
            d->slik_gol_penjamin->setText(st("kode_golongan_penjamin"));
            d->slik_alamat_penjamin->setText(st("alamat_penjamin"));
            d->slik_persentase_penjamin->setAmount(amountOf(st("prosentase_penjamin")));
            d->slik_keterangan->setText(st("keterangan"));
        }
        // Called once for both branches, after the codes are in place, because setting a text in
        // code is not the same as leaving the field.
        d->slik_jenis_idExit();
        d->slik_gol_penjaminExit();
        d->MarkFieldsFilled();
        d->setTag(0);
        ExecModal(*d);
        // Shared by the save and delete log lines, so both name the loan in the same way.
        const QString tail = QStringLiteral(" : , No Rekening=") + account + QStringLiteral(", Nama Nasabah=") + row.nama_nasabah
                             + QStringLiteral(", Saldo Akhir=") + row.pokok_saldo_akhir;
        // Tag 2 means save and tag 3 means delete; with any other value nothing is written.
        if (d->Tag() == 2) {
            const Amount share = d->slik_persentase_penjamin->amount();
            // One statement serves a new guarantor and an existing one. On a duplicate key only
            // the columns in the UPDATE list change; the account, the customer, the office code
            // and the fixed values 'D', 'F01' and 'C' keep what the row already had. A zero share
            // is stored as NULL, and any other share is written to four decimals.
            const QString q = QStringLiteral(
                "INSERT INTO %1.slik_penjamin (flag_detail, no_identitas_penjamin, no_rekening, cif, kode_jenis_segment_fasilitas, "
                "jenis_identitas, nama_sesuai_identitas, nama_lengkap, kode_golongan_penjamin, alamat_penjamin, prosentase_penjamin, "
                "keterangan, kode_kantor_cabang, operasi_data) VALUES ('D', %2, %3, %4, 'F01', %5, %6, %7, %8, %9, %10, %11, %12, 'C') "
                "ON DUPLICATE KEY UPDATE no_identitas_penjamin=VALUES(no_identitas_penjamin), jenis_identitas=VALUES(jenis_identitas), "
                "nama_sesuai_identitas=VALUES(nama_sesuai_identitas), nama_lengkap=VALUES(nama_lengkap), "
                "kode_golongan_penjamin=VALUES(kode_golongan_penjamin), alamat_penjamin=VALUES(alamat_penjamin), "
                "prosentase_penjamin=VALUES(prosentase_penjamin), keterangan=VALUES(keterangan)")
                                  .arg(DbName, QuotedStr(d->slik_no_id->text()), QuotedStr(d->no_rekening->text()),
                                       QuotedStr(d->slik_nasabah_id->text()), QuotedStr(d->slik_jenis_id->text()),
                                       QuotedStr(d->slik_nama_id->text()), QuotedStr(d->slik_nama_lengkap->text()),
                                       QuotedStr(d->slik_gol_penjamin->text()), QuotedStr(d->slik_alamat_penjamin->text()),
                                       share.isZero() ? QStringLiteral("NULL") : share.toSql(4), QuotedStr(d->slik_keterangan->text()),
                                       QuotedStr(sandiCabang(row.kode_kantor)));
            const QString failure =
                inOneTransaction({q, UserLogStatement(kFormName, QStringLiteral("Edit Master Data Penjamin") + tail)});
            if (!failure.isEmpty())
                ShowMsg(2, QStringLiteral("Data penjamin gagal disimpan: ") + failure);
        } else if (d->Tag() == 3) {
            const QString del = QStringLiteral("DELETE FROM %1.slik_penjamin WHERE `no_identitas_penjamin`=%2 AND `no_rekening`=%3 "
                                               "AND `cif`=%4")
                                    .arg(DbName, QuotedStr(d->slik_no_id->text()), QuotedStr(d->no_rekening->text()),
                                         QuotedStr(d->slik_nasabah_id->text()));
            const QString failure =
                inOneTransaction({del, UserLogStatement(kFormName, QStringLiteral("Hapus Master Data Penjamin") + tail)});
            // Deleting confirms success as well; the saves in this screen speak up only when they
            // fail.
            if (failure.isEmpty())
                ShowMsg(1, QStringLiteral("Data penjamin berhasil dihapus..."));
            else
                ShowMsg(2, QStringLiteral("Data penjamin gagal dihapus: ") + failure);
        }
    });
}

// ---------------------------------------------------------------- M01

void Tfr_SLIKBrowser::bt_M01Click()
{
    // M01 edits the managers and owners of a business entity. The rows are copied to a work table,
    // the dialog works on that copy, and the real table is touched only after the user accepts.
    ListRow row;
    if (!selectedRow(row) || !customerIs(row.nasabah_id, QStringLiteral("1")))
        return;
    underLock(QStringLiteral("NAS") + row.nasabah_id, [&] {
        auto d = std::make_unique<Tfr_EntryNasabahPengurusPemilik>(this);
        d->setWindowTitle(QStringLiteral("Koreksi Data Pengurus dan Pemilik Badan Usaha"));
        d->nasabah_id->setText(row.nasabah_id);
        d->nm_nasabah->setText(row.nama_nasabah);
        d->kode_kantor->setText(row.kode_kantor);
        // One column list is used for copying out and for copying back, so in both directions each
        // value returns to the column of the same name and the two tables may order their columns
        // differently.
        const QString columns = officers::Columns().join(QStringLiteral(", "));
        const QString count = GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.nasabah_pengurus_pemilik WHERE nasabah_id=%2")
                                              .arg(DbName, QuotedStr(row.nasabah_id)));
        if (count != u"0") {
            // If the existing managers cannot be copied, the dialog must not open: accepting a
            // list that started out empty would replace the stored managers with it.
            if (!RunSQL(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.nasabah_pengurus_pemilik WHERE nasabah_id=%4")
                            .arg(PengurusTempTable, columns, DbName, QuotedStr(row.nasabah_id)))) {
                ShowMsg(2, QStringLiteral("Data pengurus tidak dapat dibaca"));
                return;
            }
        }
        d->reopenList();
        d->setTag(0);
        ExecModal(*d);
        if (d->Tag() != 2)
            return;
        // The activity line is written whenever the dialog is accepted, even if no manager was
        // changed; it is then the only statement of the transaction.
        QStringList statements{UserLogStatement(
            kFormName, QStringLiteral("Edit Master Data SID-SLIK Nasabah : Verifikasi=") + row.verifikasi + QStringLiteral(", Nasabah id=")
                           + row.nasabah_id + QStringLiteral(", Nama Nasabah=") + row.nama_nasabah)};
        if (PengurusChangedFlag) {
            // The customer's managers replaced by the work table's rows, in
            // the same transaction: a failed insert keeps the old ones.
            statements << QStringLiteral("DELETE FROM %1.nasabah_pengurus_pemilik WHERE `nasabah_id`=%2").arg(DbName, QuotedStr(row.nasabah_id));
            // Counted before the transaction starts. When the user removed every row, just the
            // DELETE runs and the customer is left without managers, which is the result asked
            // for.
            const QString copied = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nasabah_id=%2")
                                                   .arg(PengurusTempTable, QuotedStr(row.nasabah_id)));
            if (copied != u"0")
                statements << QStringLiteral("INSERT INTO %1.nasabah_pengurus_pemilik (%2) SELECT %2 FROM %3 WHERE nasabah_id=%4")
                                  .arg(DbName, columns, PengurusTempTable, QuotedStr(row.nasabah_id));
        }
        const QString failure = inOneTransaction(statements);
        if (!failure.isEmpty())
            ShowMsg(2, QStringLiteral("Data pengurus gagal disimpan: ") + failure);
    });
}

// ---------------------------------------------------------------- K01

void Tfr_SLIKBrowser::bt_K01Click()
{
    // K01 keeps the financial statement of a business entity. A single list of field and column
    // pairs drives the reading, the filling of the dialog and the writing, so a new figure needs
    // adding only to that list and to the table.
    ListRow row;
    if (!selectedRow(row) || !customerIs(row.nasabah_id, QStringLiteral("1")))
        return;
    underLock(QStringLiteral("NAS") + row.nasabah_id, [&] {
        const auto& fields = Tfr_EntryNasabahLapKeuanganDebitur::FieldsAndColumns();
        QStringList columns;
        for (const auto& [field, column] : fields)
            columns << column;
        auto d = std::make_unique<Tfr_EntryNasabahLapKeuanganDebitur>(this);
        d->setWindowTitle(QStringLiteral("Koreksi Data Laporan Keuangan Debitur Badan Usaha"));
        d->nasabah_id->setText(row.nasabah_id);
        d->nm_nasabah->setText(row.nama_nasabah);
        d->kode_kantor->setText(row.kode_kantor);
        const QHash<QString, QString> stored =
            firstRow(QStringLiteral("SELECT nasabah_id, posisi_laporan_keuangan_tahunan, %1, kode_kantor FROM %2.nasabah_laporan_keuangan "
                                    "WHERE nasabah_id=%3")
                         .arg(columns.join(QStringLiteral(", ")), DbName, QuotedStr(row.nasabah_id)));
        // The period is stored as year and month run together: "202312" gives the year 2023 from
        // the first four characters and the month 12 from the next two. A blank text covers both a
        // missing row and a row without a period, and the default period is then proposed.
        const QString period = stored.value(QStringLiteral("posisi_laporan_keuangan_tahunan")).trimmed();
        if (period.isEmpty()) {
            const auto [year, month] = rules::SlikDefaultStatementPeriod(SystemDate);
            d->bulan->setCurrentIndex(month - 1);
            d->tahun->setValue(year);
        } else {
            // The combo counts months from 0, so month 12 selects item 11. A period without a
            // readable month, such as "2023", converts to 0, is raised to 1 and selects January.
            d->bulan->setCurrentIndex(std::clamp(period.mid(4, 2).toInt(), 1, 12) - 1);
            d->tahun->setValue(period.left(4).toInt());
        }
        // Missing figures show as zero. Since every figure is written on saving, a column that was
        // NULL becomes zero once the dialog is accepted.
        for (const auto& [field, column] : fields) {
            const QString v = stored.value(column);
            d->amount(field)->setAmount(Amount::fromText(v.isEmpty() ? QStringLiteral("0") : v));
        }
        d->MarkFieldsFilled();
        d->setTag(0);
        ExecModal(*d);
        if (d->Tag() != 2)
            return;
        // The values must follow the order of the INSERT's column list: customer, period, the
        // figures in the order of fields, then the office. The combo's item is turned back into a
        // month by adding 1.
        QStringList values{QuotedStr(d->nasabah_id->text()),
                           QuotedStr(rules::SlikStatementPeriod(d->tahun->value(), d->bulan->currentIndex() + 1))};
        QStringList updates{QStringLiteral("posisi_laporan_keuangan_tahunan=VALUES(posisi_laporan_keuangan_tahunan)")};
        for (const auto& [field, column] : fields) {
            values << d->amount(field)->amount().toSql(2);
            // Builds parts such as "column=VALUES(column)", so on a duplicate key each figure
            // takes the value that the same statement tried to insert, and no amount has to be
            // written twice.
            updates << column + QStringLiteral("=VALUES(") + column + u')';
        }
        // The statement is kept with the office of the user who saved it.
        values << QuotedStr(LoginKodeKantor);
        updates << QStringLiteral("kode_kantor=VALUES(kode_kantor)");
        // Creates the statement or overwrites it on a duplicate key. The period is among the
        // overwritten columns, so choosing another month moves the stored figures to it along with
        // the new amounts.
        const QString write = QStringLiteral("INSERT INTO %1.nasabah_laporan_keuangan (nasabah_id, posisi_laporan_keuangan_tahunan, %2, "
                                             "kode_kantor) VALUES (%3) ON DUPLICATE KEY UPDATE %4")
                                  .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                                       updates.join(QStringLiteral(", ")));
        const QString log = UserLogStatement(kFormName, QStringLiteral("Edit Master Data SID-SLIK Nasabah : Verifikasi=") + row.verifikasi
                                                            + QStringLiteral(", Nasabah id=") + row.nasabah_id
                                                            + QStringLiteral(", Nama Nasabah=") + row.nama_nasabah);
        const QString failure = inOneTransaction({write, log});
        if (!failure.isEmpty())
            ShowMsg(2, QStringLiteral("Data laporan keuangan gagal disimpan: ") + failure);
    });
}
