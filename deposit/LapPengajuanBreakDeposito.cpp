/*
 * Screen and print for deposits falling due in a date range that are to be broken early. The
 * constructor builds the controls and ends in FormCreate, which fills the defaults and creates a
 * work table named for the user. "Cetak" turns the filters into SQL conditions, has the run fill
 * the work table, shows the rows in the due list dialog and then prints them through a report
 * declaration. The three steps share nothing but that table, so it has to exist before the first
 * and stay until the last has read it. Closing the screen drops it, and a close is refused while
 * the print is running.
 */
#include "deposit/LapPengajuanBreakDeposito.h"

#include "core/AmountInput.h"
#include "core/DataModule.h"
#include "core/DateSql.h"
#include "core/DateUtils.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateCari.h"
#include "customer/EntryWidgets.h"
#include "deposit/BreakRequestRun.h"
#include "deposit/DaftarDepJatuhTempo.h"
#include "deposit/OfficePicker.h"
#include "deposit/TellerSteps.h"
#include "deposit/rules/BreakRequestRules.h"
#include "reportframe/ReportDeclaration.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// The three range filters: caption, table, code and name columns.
struct RangeSource {
    const char* table;
    const char* code;
    const char* name;
};
// The position in this array is the range number passed to pickRange: 0 product, 1 first group, 2
// second group. The arrays of codes and name boxes in pickRange and the button array in the
// constructor follow the same order, so a new or moved entry has to be changed in all of them.
const RangeSource kRanges[] = {{"dep_produk", "kode_produk", "deskripsi_produk"},
                               {"dep_kode_group1", "kode_group1", "deskripsi_group1"},
                               {"dep_kode_group2", "kode_group2", "deskripsi_group2"}};

QLineEdit* shownName(QWidget* parent, const char* name) { return deposit::ReadOnlyText(parent, name); }

}  // namespace

Tfr_LapPengajuanBreakDeposito::Tfr_LapPengajuanBreakDeposito(QWidget* parent)
    : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_LapPengajuanBreakDeposito"));
    setWindowTitle(QStringLiteral("Laporan Pengajuan Break Deposito"));
    kodekantor = deposit::ReadOnlyText(this, "kodekantor");
    bt_SearchTransaksi = entryui::PickButton(this, "bt_SearchTransaksi");
    Deskripsi = deposit::ReadOnlyText(this, "Deskripsi");
    flg_konsolidasi = entryui::Check(this, "flg_konsolidasi", QStringLiteral("Konsolidasi Cabang/Kas"));
    flg_konsolidasi->setToolTip(QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
    tgl1 = entryui::DateBox(this, "tgl1", QStringLiteral("Tanggal"));
    tgl2 = entryui::DateBox(this, "tgl2", QStringLiteral("s/d"));
    tgl_bayar = entryui::DateBox(this, "tgl_bayar", QStringLiteral("Tanggal Break"));
    // These captions are compared as text in sourceConditions and in bt_cetakClick. Reword one
    // here alone and its condition and title part silently drop out, so the report would list all
    // deposits.
    cb_jenis_laporan = entryui::Choice(this, "cb_jenis_laporan",
                                       {QStringLiteral("Semua Data"), QStringLiteral("ABP"), QStringLiteral("Non ABP")});
    jml_bunga_break = new AmountInput(this, QStringLiteral("jml_bunga_break"), QStringLiteral("Suku Bunga Break"));
    lbl_group1 = new QLabel(this);
    lbl_group2 = new QLabel(this);
    // Builds one filter: a checkbox, two pick buttons and two read-only name boxes. The members
    // are passed by reference so that the helper can fill them, and names holds the object names
    // in the order first button, second button, first name, second name.
    auto range = [this](const char* box, const QString& caption, QToolButton*& b1, QToolButton*& b2, QLineEdit*& n1,
                        QLineEdit*& n2, const char* names[4]) {
        auto* c = entryui::Check(this, box, caption);
        b1 = entryui::PickButton(this, names[0]);
        b2 = entryui::PickButton(this, names[1]);
        n1 = shownName(this, names[2]);
        n2 = shownName(this, names[3]);
        // The buttons start disabled to match the unticked box, because toggled fires only on a
        // change and would not set this first state.
        b1->setEnabled(false);
        b2->setEnabled(false);
        // b1 and b2 are captured by value, which copies the pointers; the handler runs long after
        // this helper has returned. Unticking only disables the buttons: the picked codes stay,
        // and sourceConditions skips them while the box is off.
        connect(c, &QCheckBox::toggled, this, [b1, b2](bool on) {
            b1->setEnabled(on);
            b2->setEnabled(on);
        });
        return c;
    };
    const char* produk[4] = {"bt_search_produk1", "bt_search_produk2", "nm_produk1", "nm_produk2"};
    const char* wilayah[4] = {"bt_search_wilayah1", "bt_search_wilayah2", "nm_wilayah1", "nm_wilayah2"};
    const char* marketing[4] = {"bt_search_marketing1", "bt_search_marketing2", "nm_marketing1", "nm_marketing2"};
    flg_filter_produk = range("flg_filter_produk", QStringLiteral("Filter Produk"), bt_search_produk1, bt_search_produk2, nm_produk1,
                              nm_produk2, produk);
    flg_filter_wilayah = range("flg_filter_wilayah", QStringLiteral("Filter Wilayah"), bt_search_wilayah1, bt_search_wilayah2,
                               nm_wilayah1, nm_wilayah2, wilayah);
    flg_filter_marketing = range("flg_filter_marketing", QStringLiteral("Filter Marketing"), bt_search_marketing1,
                                 bt_search_marketing2, nm_marketing1, nm_marketing2, marketing);
    // The position of an entry is what counts, not its text: print() hands over the index and
    // BreakRequestPrint uses it to choose the sort column. Both lists must keep the same order;
    // the default, 3, is the due date.
    cb_rekap = entryui::Choice(this, "cb_rekap",
                               {QStringLiteral("No Rekening"), QStringLiteral("Nama Nasabah"), QStringLiteral("Tanggal Mulai"),
                                QStringLiteral("Tanggal Jatuh Tempo")});
    cb_rekap->setCurrentIndex(3);
    cb_report = entryui::Choice(this, "cb_report", {QStringLiteral("Pengajuan Break Deposito")});
    cb_report->setEnabled(false);
    chk_multi_window = entryui::Check(this, "chk_multi_window", QStringLiteral("Multi Window"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* grid = new QGridLayout;
    int row = 0;
    deposit::FormRow(grid, row++, QStringLiteral("Kode Kantor"), {kodekantor, bt_SearchTransaksi, Deskripsi, flg_konsolidasi});
    deposit::FormRow(grid, row++, QStringLiteral("Tanggal"), {tgl1, new QLabel(QStringLiteral("s/d"), this), tgl2});
    deposit::FormRow(grid, row++, QStringLiteral("Tanggal Break"), {tgl_bayar});
    deposit::FormRow(grid, row++, QStringLiteral("Jenis Laporan"), {cb_jenis_laporan});
    deposit::FormRow(grid, row++, QStringLiteral("Suku Bunga Break"), {jml_bunga_break});
    grid->addWidget(flg_filter_produk, row++, 0);
    deposit::FormRow(grid, row++, QString(), {bt_search_produk1, nm_produk1, bt_search_produk2, nm_produk2});
    grid->addWidget(flg_filter_wilayah, row++, 0);
    deposit::FormRow(grid, row++, QString(), {bt_search_wilayah1, nm_wilayah1, bt_search_wilayah2, nm_wilayah2});
    grid->addWidget(flg_filter_marketing, row++, 0);
    deposit::FormRow(grid, row++, QString(), {bt_search_marketing1, nm_marketing1, bt_search_marketing2, nm_marketing2});
    deposit::FormRow(grid, row++, QStringLiteral("Rekap berdasarkan"), {cb_rekap});
    deposit::FormRow(grid, row++, QStringLiteral("Template Report"), {cb_report, chk_multi_window});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(sGauge1);
    layout->addStretch(1);
    layout->addLayout(ButtonRow({bt_cetak, bt_keluar}));
    resize(720, 460);

    connect(bt_SearchTransaksi, &QToolButton::clicked, this, &Tfr_LapPengajuanBreakDeposito::bt_SearchTransaksiClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_LapPengajuanBreakDeposito::bt_cetakClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    // Moving the start date pulls both other dates along. tgl_bayar is set here as well as through
    // tgl2's own handler, since dateChanged does not fire when the value stays the same. With tgl2
    // already on the 10th and the break date on the 15th, setting tgl1 to the 10th changes nothing
    // in tgl2, yet the break date still has to become the 10th.
    connect(tgl1, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        tgl2->setDate(d);
        tgl_bayar->setDate(tgl2->date());
    });
    connect(tgl2, &QDateEdit::dateChanged, this, [this](const QDate& d) { tgl_bayar->setDate(d); });
    QToolButton* const pickers[3][2] = {{bt_search_produk1, bt_search_produk2},
                                        {bt_search_wilayah1, bt_search_wilayah2},
                                        {bt_search_marketing1, bt_search_marketing2}};
    // r and end are captured by value, so each of the six buttons keeps its own pair. Column 0 is
    // the lower end of a range, hence end == 0 for the "from" argument.
    for (int r = 0; r < 3; ++r)
        for (int end = 0; end < 2; ++end)
            connect(pickers[r][end], &QToolButton::clicked, this, [this, r, end] { pickRange(r, end == 0); });
    // Comes last because FormCreate writes to the controls and relies on bt_cetak being set;
    // without that pointer it returns early.
    FormCreate();
    fr_LapPengajuanBreakDeposito = this;
}

// Also covers a screen that is destroyed without passing through done(). After a normal close the
// table name is already empty and the drop does nothing. The global pointer is cleared only if it
// still points here, so a newer instance keeps its own registration.
Tfr_LapPengajuanBreakDeposito::~Tfr_LapPengajuanBreakDeposito()
{
    dropWorkTable();
    if (fr_LapPengajuanBreakDeposito == this)
        fr_LapPengajuanBreakDeposito = nullptr;
}

void Tfr_LapPengajuanBreakDeposito::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_cetak)
        return;  // the base constructor's call, before the controls exist
    kodekantor->setText(LoginKodeKantor);
    // With "*" sourceConditions adds no office condition at all, so there is no single branch to
    // consolidate and the box is switched off.
    if (kodekantor->text().trimmed() == u"*") {
        flg_konsolidasi->setChecked(false);
        flg_konsolidasi->setEnabled(false);
        return;
    }
    applyConsolidationRule();
    // All three dates are set explicitly, as the handlers that link them stay silent when a date
    // does not change.
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    tgl_bayar->setDate(SystemDate);
    // The name is kept even if the creation below fails. dropWorkTable then still runs, and its IF
    // EXISTS makes that harmless, while workTableReady_ is what tells bt_cetakClick whether a run
    // may start.
    BreakTempTable = PerUserTableName(QStringLiteral("MyT"));
    workTableReady_ = RunSQL(deposit::BreakRequestTableDdl(BreakTempTable));
    if (!workTableReady_) {
        bt_cetak->setEnabled(true);
        ShowMsg(2, QStringLiteral("Pembuatan table temp gagal !"));
        return;
    }
    // The installation names its two deposit groups in the parameters. The labels hold those names
    // for pickRange, and the checkbox captions built from them are quoted again in the message
    // about an incomplete range.
    lbl_group1->setText(GetParam(QStringLiteral("NAMA_DEP_KODE_GROUP1"), QStringLiteral("Dep Kode Group 1")));
    lbl_group2->setText(GetParam(QStringLiteral("NAMA_DEP_KODE_GROUP2"), QStringLiteral("Dep Kode Group 2")));
    flg_filter_wilayah->setText(QStringLiteral("Filter ") + lbl_group1->text());
    flg_filter_marketing->setText(QStringLiteral("Filter ") + lbl_group2->text());
}

void Tfr_LapPengajuanBreakDeposito::FormActivate()
{
    Tfr_template::FormActivate();
    Deskripsi->setText(LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), kodekantor->text(),
                                  QStringLiteral("nama_kantor")));
}

void Tfr_LapPengajuanBreakDeposito::done(int result)
{
    // The print reads the work table on its own connection while the
    // window's events run: a close asked meanwhile ("Keluar", Esc, the
    // window's button) is refused, so the table is never dropped under the
    // read, as when the read held the screen still.
    if (printing_)
        return;
    // Reached only when no print is running. The name is cleared along with the table, so the
    // destructor does not send a second DROP.
    dropWorkTable();
    Tfr_template::done(result);
}

// The work table goes with the screen, however it is closed.
void Tfr_LapPengajuanBreakDeposito::dropWorkTable()
{
    // An empty name means that no table was ever named or that it has already been dropped.
    if (!BreakTempTable.isEmpty())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(BreakTempTable));
    BreakTempTable.clear();
    workTableReady_ = false;
}

// The box is offered exactly when the chosen office heads its own branch,
// read afresh for the office now chosen.
void Tfr_LapPengajuanBreakDeposito::applyConsolidationRule()
{
    const QString office = kodekantor->text().trimmed();
    branchOfOffice_ = office == u"*" ? QString()
                                     : LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), office,
                                                  QStringLiteral("kode_cabang"));
    // For example, office 001 with kode_cabang 001 heads its branch and gets the box ticked;
    // office 002 with kode_cabang 001 does not, and the box is cleared and disabled. The test for
    // an empty office is needed because an empty code and an empty lookup result would otherwise
    // count as equal. Any tick the user had set is overwritten.
    const bool heads = office != u"*" && !office.isEmpty() && office == branchOfOffice_.trimmed();
    flg_konsolidasi->setChecked(heads);
    flg_konsolidasi->setEnabled(heads);
}

void Tfr_LapPengajuanBreakDeposito::bt_SearchTransaksiClick()
{
    if (deposit::PickReportOffice(this, kodekantor, Deskripsi))
        applyConsolidationRule();
}

void Tfr_LapPengajuanBreakDeposito::pickRange(int range, bool from)
{
    const RangeSource& s = kRanges[range];
    QString* const codes[3][2] = {{&BreakProdukFrom, &BreakProdukTo},
                                  {&BreakWilayahFrom, &BreakWilayahTo},
                                  {&BreakMarketingFrom, &BreakMarketingTo}};
    QLineEdit* const names[3][2] = {{nm_produk1, nm_produk2}, {nm_wilayah1, nm_wilayah2}, {nm_marketing1, nm_marketing2}};
    const QString noun = range == 0 ? QStringLiteral("Produk") : (range == 1 ? lbl_group1->text() : lbl_group2->text());
    // One picker serves all three tables because the inner select renames the code and name
    // columns to id and nama and supplies constant values for the rest. The table and column names
    // come from kRanges, not from user input, and so go in unquoted.
    auto picker = std::make_unique<Tfr_TempCari>(this);
    picker->setWindowTitle(QStringLiteral("Search ") + noun);
    picker->MyQReff.setSql(QStringLiteral("select * from (select %1 as id, %2 as nama, curdate() as tgl_buat, curdate() as tgl_use, "
                                          "'System' as user from %3.%4) xxx &WHERE &ORDER &LIMIT")
                               .arg(QString::fromLatin1(s.code), QString::fromLatin1(s.name), DbName, QString::fromLatin1(s.table)));
    picker->DBGrid1->setTitle(1, QStringLiteral("Nama ") + noun);
    picker->FormCreate();
    // Reset just before the dialog runs, so a tag of 2 afterwards can only come from this run.
    // With any other tag, or an empty result, the earlier codes and names stay as they were.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2 || picker->MyQReff.isEmpty())
        return;
    const QString id = picker->MyQReff.text(QStringLiteral("id"));
    const QString shown = id + QStringLiteral(" - ") + picker->MyQReff.text(QStringLiteral("nama"));
    const int end = from ? 0 : 1;
    *codes[range][end] = id;
    names[range][end]->setText(shown);
    // Picking the lower end also sets the upper one, so a single pick gives a complete range of
    // one code. Picking 01 gives 01 to 01, then picking 05 as the upper end gives 01 to 05;
    // picking 03 as the lower end after that starts over with 03 to 03.
    if (from) {
        *codes[range][1] = id;
        names[range][1]->setText(shown);
    }
}

// Returns conditions that each begin with "and", to be appended to an existing WHERE on the alias
// dp. When a ticked range is incomplete it returns an empty string and puts the message in
// refusal; the caller must test refusal, not the returned text. Both due dates are inclusive.
QString Tfr_LapPengajuanBreakDeposito::sourceConditions(QString& refusal) const
{
    QString w = QStringLiteral(" and (dp.tgl_jt between %1 and %2) ").arg(SqlDate(tgl1->date()), SqlDate(tgl2->date()));
    const QString office = kodekantor->text().trimmed();
    if (office != u"*") {
        // The chosen office code is compared with kode_cabang here. That works because
        // applyConsolidationRule leaves the box ticked only for an office whose own code is its
        // branch code.
        if (flg_konsolidasi->isChecked())
            w += QStringLiteral(" AND dp.kode_kantor in (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2)")
                     .arg(DbName, QuotedStr(office));
        else
            w += QStringLiteral(" and dp.kode_kantor=") + QuotedStr(office);
    }
    if (cb_jenis_laporan->currentText() == u"ABP")
        w += QStringLiteral(" and dp.abp=1");
    else if (cb_jenis_laporan->currentText() == u"Non ABP")
        w += QStringLiteral(" and dp.abp=0");
    // The ends are held as references to the members the picker writes, so the array is valid only
    // within this call.
    struct Filter {
        const QCheckBox* box;
        const char* column;
        const QString& from;
        const QString& to;
    };
    const Filter filters[] = {{flg_filter_produk, "kode_produk", BreakProdukFrom, BreakProdukTo},
                              {flg_filter_wilayah, "kode_group1", BreakWilayahFrom, BreakWilayahTo},
                              {flg_filter_marketing, "kode_group2", BreakMarketingFrom, BreakMarketingTo}};
    for (const Filter& f : filters) {
        if (!f.box->isChecked())
            continue;
        // A ticked range without both ends picked would compare with empty
        // codes and quietly list only deposits without a code.
        if (f.from.isEmpty() || f.to.isEmpty()) {
            refusal = QStringLiteral("Maaf, ") + f.box->text() + QStringLiteral(" belum dipilih...!");
            return QString();
        }
        // For products 01 to 05 this gives dp.kode_produk>='01' and dp.kode_produk<='05'. The
        // three values are passed in one arg call, so a percent sign inside a code is not taken
        // for a placeholder.
        w += QStringLiteral(" and dp.%1>=%2 and dp.%1<=%3").arg(QString::fromLatin1(f.column), QuotedStr(f.from), QuotedStr(f.to));
    }
    return w;
}

// Fills the work table for one run. A false result means the user has already been told why,
// whether a filter was refused or the fill failed, so the caller only has to restore its button.
bool Tfr_LapPengajuanBreakDeposito::runRows(const QDate& requested, const QDate& effective)
{
    QString refusal;
    deposit::BreakRequestRun run;
    run.conditions = sourceConditions(refusal);
    if (!refusal.isEmpty()) {
        ShowMsg(2, refusal);
        return false;
    }
    run.table = BreakTempTable;
    run.periodEnd = tgl2->date();
    run.businessDate = SystemDate;
    run.requested = requested;
    run.effective = effective;
    run.breakRatePercent = jml_bunga_break->amount();
    sGauge1->setValue(0);
    sGauge1->show();
    QString error;
    // The callback lets the window repaint by handling pending events during the fill. The caller
    // has disabled bt_cetak by then, so a click handled here cannot start a second fill into the
    // same table.
    const bool ok = deposit::FillBreakRequests(run, [this](int done, int total) {
        sGauge1->setRange(0, total);
        sGauge1->setValue(done);
        QApplication::processEvents();
    }, error);
    sGauge1->hide();
    if (!ok)
        ShowMsg(2, error);
    return ok;
}

void Tfr_LapPengajuanBreakDeposito::bt_cetakClick()
{
    if (!workTableReady_ || BreakTempTable.isEmpty()) {
        // Without its work table a run has nowhere to put its rows.
        ShowMsg(2, QStringLiteral("Pembuatan table temp gagal !"));
        return;
    }
    if (!jml_bunga_break->confirm())
        return;
    const QDate requested = tgl_bayar->date();
    // Both dates go into the run: the one the user entered and the one the rule derives from it by
    // asking IsHoliday about days.
    const QDate effective = deposit::rules::EffectiveBreakDate(requested, [](const QDate& d) { return IsHoliday(d); });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bt_cetak->setEnabled(false);
    // Pairs with the second wait cursor, set just before the print. The failure path after runRows
    // enables the button by hand instead, since the first cursor has been restored by then and a
    // second restore would have no partner.
    auto restore = [this] {
        QApplication::restoreOverrideCursor();
        bt_cetak->setEnabled(true);
    };
    const QString office = kodekantor->text().trimmed();
    // The title is built up from the filters, for example "001 - office name, Konsolidasi,
    // Rekening ABA". The product and group boxes already show "code - name", so their text is used
    // as it stands.
    BreakReportTitle = office + QStringLiteral(" - ") + Deskripsi->text();
    if (office != u"*" && flg_konsolidasi->isChecked())
        BreakReportTitle += QStringLiteral(", Konsolidasi");
    if (cb_jenis_laporan->currentText() == u"ABP")
        BreakReportTitle += QStringLiteral(", Rekening ABA");
    else if (cb_jenis_laporan->currentText() == u"Non ABP")
        BreakReportTitle += QStringLiteral(", Rekening Non ABA");
    if (flg_filter_produk->isChecked())
        BreakReportTitle += QStringLiteral(", Produk ") + nm_produk1->text() + QStringLiteral(" s/d ") + nm_produk2->text();
    if (flg_filter_wilayah->isChecked())
        BreakReportTitle += QStringLiteral(", Wilayah ") + nm_wilayah1->text() + QStringLiteral(" s/d ") + nm_wilayah2->text();
    // The normal cursor returns before the run, as runRows may open a message box and the due list
    // after it is a dialog the user works in.
    QApplication::restoreOverrideCursor();
    if (!runRows(requested, effective)) {
        bt_cetak->setEnabled(true);
        return;
    }
    // The report uses the same saldo_akhir > 0 test, so a row whose balance reaches zero in the
    // due list drops out of the print too.
    const QString reportSql = QStringLiteral("select * from %1 WHERE saldo_akhir > 0").arg(BreakTempTable);
    {
        // The inner block destroys the dialog and its query before the print begins to read the
        // same table.
        auto due = std::make_unique<Tfr_DaftarDepJatuhTempo>(this);
        due->DueListTable = BreakTempTable;
        due->MyQDaftarDepJtTempo.setSql(reportSql);
        if (!due->MyQDaftarDepJtTempo.open())
            ShowMsg(2, due->MyQDaftarDepJtTempo.errorText());
        due->setTag(0);
        ExecModal(*due);
    }
    // The print reads the work table as the due list left it; an empty
    // list says "Maaf, Tidak ada data !".
    QApplication::setOverrideCursor(Qt::WaitCursor);
    print();
    restore();
}

void Tfr_LapPengajuanBreakDeposito::print()
{
    // Signatories: the head office's from the settings, a branch's its
    // own head.
    QString signatory1;
    QString signatory2;
    try {
        // Goes by the office of the logged-in user, not the one chosen on the screen. The result
        // is empty when that office has sandi_cabang 001, and also when it has no row; both cases
        // take the signatories from the settings.
        const QString branch = GetSQLValue(QStringLiteral("SELECT kode_cabang FROM %1.app_kode_kantor WHERE kode_kantor=%2 AND "
                                                          "sandi_cabang<>'001'")
                                               .arg(DbName, QuotedStr(LoginKodeKantor)));
        if (branch.trimmed().isEmpty()) {
            // The defaults differ: with no settings stored, the first name is left out and the
            // second is looked up. For a branch only the first signatory is filled and the second
            // stays empty.
            if (GetParam(QStringLiteral("SHOW_NAMA_PIMPINAN1"), QStringLiteral("TIDAK")) == u"YA")
                signatory1 = GetParam(QStringLiteral("APP_NAMA_PIMPINAN1"), QString());
            if (GetParam(QStringLiteral("SHOW_NAMA_PIMPINAN2"), QStringLiteral("YA")) == u"YA")
                signatory2 = GetParam(QStringLiteral("APP_NAMA_PIMPINAN2"), QString());
        } else {
            signatory1 = GetSQLValue(QStringLiteral("SELECT nama_pimpinan FROM %1.app_kode_kantor WHERE kode_cabang=%2")
                                         .arg(DbName, QuotedStr(branch)));
        }
    } catch (const zdb::DbError& e) {
        // Happens before printing_ is set, so the return leaves the screen free to close, and
        // bt_cetakClick still restores the cursor and the button.
        ShowMsg(2, e.message());
        return;
    }
    // The report declaration reads these values by key, so the spelling must match there. The
    // principal heading takes the month of the day before tgl2 and the interest heading the month
    // of tgl2 itself: for 1 March they read February and March, for 15 March both read March.
    const QHash<QString, QString> given{
        {QStringLiteral("table"), BreakTempTable},
        {QStringLiteral("rekap"), QString::number(cb_rekap->currentIndex())},
        {QStringLiteral("judul"), BreakReportTitle},
        {QStringLiteral("periode"), LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date())},
        {QStringLiteral("cJudulNominal"), QStringLiteral("Nominal Deposito ") + MonthNameId(tgl2->date().addDays(-1))},
        {QStringLiteral("cJudulBunga"), QStringLiteral("Bunga Deposito ") + MonthNameId(tgl2->date())},
        {QStringLiteral("cNamaUser"), GetParam(QStringLiteral("NAMA_USER_DEPOSITO") + LoginKodeKantor, QString()).toUpper()},
        {QStringLiteral("cNamaPemeriksa"), GetParam(QStringLiteral("NAMA_PEMERIKSA_DEPOSITO") + LoginKodeKantor, QString()).toUpper()},
        {QStringLiteral("cNamaPimpinan1"), signatory1.toUpper()},
        {QStringLiteral("cNamaPimpinan2"), signatory2.toUpper()}};
    printing_ = true;
    bt_keluar->setEnabled(false);
    // Releases the screen on every way out of print(), including an exception; if printing_ stayed
    // set, done() would refuse each close. As a local class of a member function it may reach the
    // private flag.
    struct Held {
        Tfr_LapPengajuanBreakDeposito* screen;
        ~Held()
        {
            screen->printing_ = false;
            screen->bt_keluar->setEnabled(true);
        }
    } held{this};
    PrintDeclared(this, chk_multi_window->isChecked() ? BreakRequestPrintEachWindow() : BreakRequestPrint(), given);
}

namespace {

// The work table the screen hands over, as an identifier: a schema and a
// table name of the characters PerUserTableName writes; anything else names
// no table.
QString workTableIdentifier(const QString& table)
{
    static const QRegularExpression name(QStringLiteral("^([A-Za-z0-9_$]+)\\.([A-Za-z0-9_$]+)$"));
    const QRegularExpressionMatch m = name.match(table);
    // A table name cannot be bound as a value, so it is checked and quoted here before it enters
    // the SQL. work.MyT1 becomes `work`.`MyT1`; a name without a schema, or with a space or
    // backtick in it, becomes `no_work_table`.
    return m.hasMatch() ? QStringLiteral("`%1`.`%2`").arg(m.captured(1), m.captured(2)) : QStringLiteral("`no_work_table`");
}

}  // namespace

const ReportDeclaration& BreakRequestPrint()
{
    // Built once on first use and shared by all later prints. It therefore holds nothing of a
    // particular screen: whatever changes from print to print arrives in the request's given
    // values.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapPengajuanBreakDepositoCetak");
        c.caption = QStringLiteral("Laporan Pengajuan Break Deposito");
        c.outputs = Output::SharedPreview;
        // The rows are the work table the screen's run filled and its due
        // list amended a moment ago, on the main server (the work schema is
        // kept out of replication).
        c.readOnReplica = false;
        // The order of "Rekap berdasarkan", after the payment date.
        d.fragments = [](const ReportRequest& r) {
            // Same order as the entries of cb_rekap. The last key sorts by day of the month, not
            // by full date: within one payment date, a deposit due on 5 April comes before one due
            // on 12 March.
            static const char* const keys[] = {"no_rekening", "nama_nasabah", "tgl_mulai", "day(tgl_jt)"};
            // A missing or non-numeric value converts to 0 and sorts by account number; anything
            // outside the list is pulled to its nearest end, so the index always stays within
            // keys.
            const int i = std::clamp(r.given.value(QStringLiteral("rekap")).toInt(), 0, 3);
            // These two entries replace {breakTable} and {order} in both steps below. The order
            // text starts with a space because the steps write {order} directly after the
            // condition.
            return QHash<QString, QString>{{QStringLiteral("breakTable"), workTableIdentifier(r.given.value(QStringLiteral("table")))},
                                           {QStringLiteral("order"), QStringLiteral(" ORDER BY tgl_bayar, %1").arg(QString::fromLatin1(keys[i]))}};
        };
        // The rows whose principal is left, each with its payment date in
        // words; the export has the work table's columns alone.
        d.steps = {{QStringLiteral("main"), QStringLiteral("SELECT w.*, %1 AS cTglBayar FROM {breakTable} w WHERE w.saldo_akhir > 0{order}")
                                                .arg(LongDateIdSql(QStringLiteral("w.tgl_bayar")))},
                   {QStringLiteral("ekspor"), QStringLiteral("SELECT * FROM {breakTable} WHERE saldo_akhir > 0{order}")}};
        // Must equal the name of one of the steps above.
        d.exportStep = QStringLiteral("ekspor");
        d.title = QStringLiteral("{given:judul}");
        d.period = QStringLiteral("Periode : {given:periode}");
        // Each name serves both as the template parameter and as the key in the given values, so a
        // new one has to be added here and in print().
        for (const char* p : {"cJudulNominal", "cJudulBunga", "cNamaUser", "cNamaPemeriksa", "cNamaPimpinan1", "cNamaPimpinan2"})
            d.parameters.push_back({QString::fromLatin1(p), QStringLiteral("{given:%1}").arg(QString::fromLatin1(p))});
        d.templateFile = QStringLiteral("RptLapPengajuanBreakDeposito.zrpt");
        d.dataset = QStringLiteral("RvLapPengajuanBreakDeposito");
        return d;
    }();
    return d;
}

// "Multi Window" ticked: each print in a preview of its own.
const ReportDeclaration& BreakRequestPrintEachWindow()
{
    static const ReportDeclaration d = [] {
        // A copy of the shared declaration with one flag changed, so edits to BreakRequestPrint
        // apply here as well and the original keeps its own setting.
        ReportDeclaration d = BreakRequestPrint();
        d.multiWindowTicked = true;
        return d;
    }();
    return d;
}
