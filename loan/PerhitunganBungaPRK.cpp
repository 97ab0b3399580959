/*
 * Works out the interest of one loan account up to a chosen end date, lists the resulting periods
 * with totals, and prints them or opens the print layout in the designer. Choosing a loan, by
 * typing or through the picker, goes through loanChosen, which fills the name and dates;
 * bt_prosesClick then calls the stored procedure, reloads the grid query and refreshes the totals.
 * Printing doesn't run the procedure: it reads whatever rows kretrans_bunga_prk holds for the
 * account, through a second query of its own. The account number field ties the steps together,
 * since each of them reads it afresh.
 */
#include "loan/PerhitunganBungaPRK.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportDesigner.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/GridSettings.h"
#include "platform/sheet/DataTable.h"
#include "loan/BackOfficeSupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Shared by the grid query and the print query so both expose the same fields. totals() and
// print() look up bunganya, hari_bunga and os_pokok by name, so those three must stay in the list.
const QString kColumns = QStringLiteral(
    "no_rekening, nama_nasabah, jml_pinjaman, tgl_jt, tgl_trans, pokok, bayar_pokok, bayar_bunga, tagih_bunga, os_pokok, "
    "kretrans_id, my_kode_trans, suku_bunga_per_tahun, adm_lainnya, hari_bunga, perhitungan, bunganya");

// Takes the day count from the calendar, so leap years come out right: 10 February 2024 gives 29
// February 2024.
QDate monthEnd(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

// Qt keeps override cursors on a stack, so each set needs exactly one restore. Doing it in the
// destructor covers the early returns and the exceptions in print().
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

Tfr_PerhitunganBungaPRK::Tfr_PerhitunganBungaPRK(QWidget* parent)
    : Tfr_template(parent), MyQBungaPRK(MainConnection()), MyQLapBungaPRK(MainConnection())
{
    setObjectName(QStringLiteral("fr_PerhitunganBungaPRK"));
    setWindowTitle(QStringLiteral("Perhitungan Bunga PRK"));
    setSizeGripEnabled(true);
    MyQBungaPRK.setObjectName(QStringLiteral("MyQBungaPRK"));
    // The order matters beyond display: totals() takes the outstanding balance from the last row,
    // so the latest tgl_trans, with id as tie-breaker, has to come last.
    MyQBungaPRK.setSql(StatementPrefix()
                       + QStringLiteral("SELECT %1 FROM %2.kretrans_bunga_prk WHERE no_rekening = :rek ORDER BY no_rekening, tgl_trans, id")
                             .arg(kColumns, DbName));
    MyQLapBungaPRK.setObjectName(QStringLiteral("MyQLapBungaPRK"));
    // Same rows as the grid query, less the periods without positive interest, so a printout can
    // have fewer lines than the grid.
    MyQLapBungaPRK.setSql(StatementPrefix()
                          + QStringLiteral("SELECT %1 FROM %2.kretrans_bunga_prk WHERE bunganya > 0 AND no_rekening = :rek "
                                           "ORDER BY no_rekening, tgl_trans, id")
                                .arg(kColumns, DbName));
    no_rekening = new QLineEdit(this);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    bt_cari = ScreenButton(this, "bt_cari", QStringLiteral("..."));
    nm_nasabah = new QLineEdit(this);
    nm_nasabah->setObjectName(QStringLiteral("nm_nasabah"));
    nm_nasabah->setReadOnly(true);
    auto date = [this](const char* name) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    tgl1 = date("tgl1");
    // The start date is set by code alone. It isn't passed to the procedure either; it serves the
    // period text on the report.
    tgl1->setEnabled(false);
    tgl2 = date("tgl2");
    bt_proses = ScreenButton(this, "bt_proses", QStringLiteral("Proses"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBungaPRK);
    const auto money = zgrid::CellFormat::Amount;
    DBGrid1->setColumns({{QStringLiteral("tgl_jt"), QStringLiteral("Tanggal")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("s/d Tanggal")},
                         {QStringLiteral("pokok"), QStringLiteral("Realisasi Pokok"), money},
                         {QStringLiteral("bayar_pokok"), QStringLiteral("Pembayaran Pokok"), money},
                         {QStringLiteral("os_pokok"), QStringLiteral("Baki Debet"), money},
                         {QStringLiteral("suku_bunga_per_tahun"), QStringLiteral("Bunga")},
                         {QStringLiteral("hari_bunga"), QStringLiteral("Hari")},
                         {QStringLiteral("perhitungan"), QStringLiteral("Perhitungan Bunga PRK")},
                         {QStringLiteral("bunganya"), QStringLiteral("Jumlah Bunga"), money}});
    // The rows are results of the calculation, so the grid offers no way to edit them.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGrid1);
    auto total = [this](const char* name) { return loan::TotalField(this, name); };
    jml_pokok = total("jml_pokok");
    jml_bunga = total("jml_bunga");
    jml_hari = total("jml_hari");
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("Print"));
    bt_cetak2 = ScreenButton(this, "bt_cetak2", QStringLiteral("Cetak2"));
    bt_desain = ScreenButton(this, "bt_desain", QStringLiteral("Desain"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("No. Rekening"), this));
    top->addWidget(no_rekening);
    top->addWidget(bt_cari);
    top->addWidget(nm_nasabah, 1);
    top->addWidget(new QLabel(QStringLiteral("Tanggal"), this));
    top->addWidget(tgl1);
    top->addWidget(new QLabel(QStringLiteral("s/d"), this));
    top->addWidget(tgl2);
    top->addWidget(bt_proses);
    auto* sums = new QHBoxLayout;
    sums->addStretch(1);
    // jml_pokok carries the caption for the outstanding balance because totals() puts the last
    // os_pokok there, not a sum of principal.
    for (auto [caption, box] : {std::pair{"Baki Debet", jml_pokok}, std::pair{"Total Bunga", jml_bunga}, std::pair{"Jumlah Hari", jml_hari}}) {
        sums->addWidget(new QLabel(QString::fromLatin1(caption), this));
        sums->addWidget(box);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(sums);
    layout->addLayout(ButtonRow({bt_print, bt_cetak2, bt_desain, bt_close}));
    resize(1100, 560);

    connect(bt_cari, &QPushButton::clicked, this, &Tfr_PerhitunganBungaPRK::bt_cariClick);
    // Leaving the field looks the loan up but doesn't start the calculation. Only the picker path
    // goes straight on to bt_prosesClick.
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_PerhitunganBungaPRK::bt_prosesClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_PerhitunganBungaPRK::bt_printClick);
    connect(bt_cetak2, &QPushButton::clicked, this, &Tfr_PerhitunganBungaPRK::bt_cetak2Click);
    connect(bt_desain, &QPushButton::clicked, this, &Tfr_PerhitunganBungaPRK::bt_desainClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come after the widgets are built, because FormCreate sets dates and button visibility
    // on them.
    FormCreate();
}

void Tfr_PerhitunganBungaPRK::FormCreate()
{
    Tfr_template::FormCreate();
    try {
        // The group lookup is reached only for users who aren't administrators. If it throws, the
        // design button is hidden, the error is shown and the form still opens.
        bt_desain->setVisible(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM")));
    } catch (const zdb::DbError& e) {
        bt_desain->hide();
        ShowMsg(2, e.message());
    }
    // Starting values until a loan is chosen: with a system date of 14 March 2024 the range reads
    // 1 to 31 March 2024. loanChosen later replaces the start with the loan's disbursement date.
    tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    tgl2->setDate(monthEnd(SystemDate));
}

// Checks that the account exists and is verified, then fills the form from it. Returns true only
// when the fields were filled, which bt_cariClick uses to decide whether to calculate.
bool Tfr_PerhitunganBungaPRK::loanChosen(const QString& account)
{
    // The left join keeps a loan whose customer row is missing; its name then comes back as empty
    // text instead of the loan being reported as not found.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT k.tgl_realisasi, IFNULL(n.nama_nasabah, '') AS nama_nasabah FROM %1.kredit k "
                                                           "LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
                                                           "WHERE k.no_rekening = :rek AND k.verifikasi = 1")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), account);
    try {
        q.openOrThrow();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi"));
        // A hidden field can't usefully take the focus, so it is moved only when the field is on
        // screen.
        if (no_rekening->isVisible())
            no_rekening->setFocus();
        return false;
    }
    // Reached only after both checks, so a refused account leaves the name and dates as they were.
    no_rekening->setText(account);
    nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
    tgl1->setDate(q.date(QStringLiteral("tgl_realisasi")));
    // Every successful choice puts the end date back to the end of the system month. A different
    // end date must therefore be entered after the loan is chosen.
    tgl2->setDate(monthEnd(SystemDate));
    return true;
}

void Tfr_PerhitunganBungaPRK::no_rekeningExit()
{
    // An empty field is passed over silently, so the user can tab through it without getting a
    // message.
    const QString account = no_rekening->text().trimmed();
    if (!account.isEmpty())
        loanChosen(account);
}

void Tfr_PerhitunganBungaPRK::bt_cariClick()
{
    Tfr_DaftarKredit picker(this);
    // The macro extends the picker's own WHERE clause, hence the leading "and". It has to be set
    // before open() for the filter to apply to the rows listed.
    picker.MyQKredit.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" and type_kredit=\"500\" and verifikasi=\"1\" "));
    picker.MyQKredit.open();
    // Tag 2 means a row was picked. Clearing it first keeps any other way of closing the picker
    // from looking like a choice.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    if (loanChosen(picker.MyQKredit.text(QStringLiteral("no_rekening")).trimmed()))
        bt_prosesClick();
}

// Runs the procedure, then reads back the rows it stored for the account. Each outcome ends in
// totals(), so the sums follow the state of the grid query.
void Tfr_PerhitunganBungaPRK::bt_prosesClick()
{
    const QString account = no_rekening->text().trimmed();
    // Only the account and the end date go to the server. The text is kept without the statement
    // prefix so that the log entry shows the bare call.
    const QString call = QStringLiteral("CALL %1.hitung_bunga_prk(%2, %3)").arg(DbName, QuotedStr(account), SqlDate(tgl2->date()));
    zdb::SqlConnection& c = *MainConnection();
    if (!c.run(StatementPrefix() + call)) {
        // A failed run is said, and what an earlier run left is not shown
        // as if it were this one's.
        const QString error = c.lastError().text();
        LogFailedStatement(call, error);
        // Closing the query makes totals() see an inactive one, and the three boxes fall back to
        // zero.
        MyQBungaPRK.close();
        totals();
        ShowMsg(2, QStringLiteral("Perhitungan Bunga PRK gagal...!\r\n") + error);
        return;
    }
    // The rows were rewritten on the server, so the query is opened again even if the account is
    // the same as before.
    MyQBungaPRK.bindValue(QStringLiteral(":rek"), account);
    if (!MyQBungaPRK.open())
        ShowMsg(2, MyQBungaPRK.errorText());
    totals();
}

// Sums interest and days over the loaded rows and takes the balance from the last one. Rows with
// interest 100, 150, 200, days 31, 29, 31 and balances 5000, 4000, 3000 give interest 450, days 91
// and balance 3000. With no rows or a closed query all three are zero.
void Tfr_PerhitunganBungaPRK::totals()
{
    // The grid is disabled while its query is walked and enabled again at the end. An early return
    // added in between would leave it disabled.
    DBGrid1->setEnabled(false);
    Amount bunga;
    qint64 hari = 0;
    const int rows = MyQBungaPRK.isActive() ? MyQBungaPRK.rowCount() : 0;
    for (int r = 0; r < rows; ++r) {
        bunga += Amount::fromText(MyQBungaPRK.value(r, MyQBungaPRK.fieldIndex(QStringLiteral("bunganya"))).toString());
        hari += MyQBungaPRK.value(r, MyQBungaPRK.fieldIndex(QStringLiteral("hari_bunga"))).toLongLong();
    }
    // The outstanding of the last period, not a sum.
    const Amount pokok = rows > 0 ? Amount::fromText(MyQBungaPRK.value(rows - 1, MyQBungaPRK.fieldIndex(QStringLiteral("os_pokok"))).toString())
                                  : Amount();
    jml_pokok->setText(pokok.toDisplay(2));
    jml_bunga->setText(bunga.toDisplay(2));
    jml_hari->setText(QString::number(hari));
    DBGrid1->setEnabled(true);
}

// The three buttons share one routine; the layout value picks the template, the city line and
// whether a preview or the designer opens.
void Tfr_PerhitunganBungaPRK::bt_printClick() { print(Layout::Print); }
void Tfr_PerhitunganBungaPRK::bt_cetak2Click() { print(Layout::Cetak2); }
void Tfr_PerhitunganBungaPRK::bt_desainClick() { print(Layout::Desain); }

// Collects the rows, the loan's dates and the fee, hands them to the report engine, then opens the
// designer or a preview. Anything thrown as a database or report error ends up as a message.
void Tfr_PerhitunganBungaPRK::print(Layout layout)
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, No. Rekening belum diisi...!"));
        return;
    }
    bt_print->setEnabled(false);
    BusyCursor busy;
    // Puts the button back on every way out, including exceptions. Locals are destroyed in reverse
    // order, so this happens just before the cursor is restored.
    struct Enable {
        QPushButton* b;
        ~Enable() { b->setEnabled(true); }
    } enable{bt_print};
    try {
        MyQLapBungaPRK.bindValue(QStringLiteral(":rek"), account);
        MyQLapBungaPRK.openOrThrow();
        // Empty here means no period with positive interest, which can be the case even while the
        // grid shows rows.
        if (MyQLapBungaPRK.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
            return;
        }
        // A blank fee setting counts 0; one that is no amount counts 0 too.
        const auto fee = Amount::parse(GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_JUMLAH_ADM_PRK"), QStringLiteral("5000")).trimmed());
        const Amount adm = fee ? *fee : Amount();
        // Summed again from the print query rather than read from the total box, so the printed
        // total matches the printed lines.
        Amount bunga;
        for (int r = 0; r < MyQLapBungaPRK.rowCount(); ++r)
            bunga += Amount::fromText(MyQLapBungaPRK.value(r, MyQLapBungaPRK.fieldIndex(QStringLiteral("bunganya"))).toString());
        zdb::SqlQuery loan(MainConnection(), StatementPrefix()
                                                 + QStringLiteral("SELECT tgl_realisasi, jml_angsuran, tgl_jatuh_tempo FROM %1.kredit "
                                                                  "WHERE no_rekening = :rek")
                                                       .arg(DbName));
        loan.bindValue(QStringLiteral(":rek"), account);
        loan.openOrThrow();
        const QString periode = LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date());
        // Cetak2 and Desain use the same file, so the designer opens the layout that Cetak2
        // prints, not the one behind Print.
        const QString file = layout == Layout::Print ? QStringLiteral("RptLapBungaPRKTRZLV.zrpt") : QStringLiteral("PerhitunganBungaPRK.zrpt");
        zrep::ReportEngine engine = PrepareReport(file);
        // The fee is added once to the whole total, not per period: interest of 45000 and a fee of
        // 5000 give 5000 in cTotalAdm and 50000 in cTotalBunga. The set is built once and serves
        // both the engine and the designer.
        QHash<QString, QVariant> values{
            {QStringLiteral("cTotalAdm"), adm.toDisplay(2)},
            {QStringLiteral("cTotalBunga"), (bunga + adm).toDisplay(2)},
            {QStringLiteral("ctgl_realisasi"), LongDateId(loan.date(QStringLiteral("tgl_realisasi")))},
            {QStringLiteral("cjml_angsuran"), loan.text(QStringLiteral("jml_angsuran"))},
            {QStringLiteral("ctgl_jatuh_tempo"), LongDateId(loan.date(QStringLiteral("tgl_jatuh_tempo")))},
            {QStringLiteral("cPeriode"), QStringLiteral("Periode Tanggal ") + periode},
            {QStringLiteral("cKota"), layout == Layout::Print ? CompanyCity : CompanyCity + QStringLiteral(", ") + LongDateId(SystemDate)},
        };
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            engine.setParameter(it.key(), it.value());
        // Templates reach the rows by this dataset name; the designer sample below uses the same
        // one, so the two must change together.
        engine.addDataset(QStringLiteral("bungaprk"), MyQLapBungaPRK);
        if (layout == Layout::Desain) {
            Tfr_ReportDesigner designer(file, this);
            QHash<QString, QVariant> parameters = StandardReportParameters();
            // Inserted after the standard parameters, so where a key occurs in both, this report's
            // value wins.
            parameters.insert(values);
            designer.setSample({{QStringLiteral("bungaprk"), zsheet::DataTable::fromQuery(MyQLapBungaPRK)}}, parameters, {});
            ExecModal(designer);
            return;
        }
        PreviewExportTitle = QStringLiteral("No. Rekening : ") + account + QStringLiteral(", Nama Nasabah : ") + nm_nasabah->text()
                           + QStringLiteral(", Periode : ") + periode;
        auto* preview = Tfr_FormPreview::Obtain(layout == Layout::Cetak2);
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        // When the report doesn't run, the method leaves before lastPreview_ is set, so that still
        // points to the previous preview, if there is one.
        if (!preview->RunReport(engine))
            return;
        preview->bt_export_xls->hide();
        preview->bt_export_xls2->show();
        // The preview receives a pointer to this form's own query, not a copy. The form keeps
        // ownership, and the next print rebinds and reopens that same query.
        preview->MyQTempExport2 = &MyQLapBungaPRK;
        // Held in a QPointer, so it turns null by itself once the preview is destroyed.
        lastPreview_ = preview;
        preview->ShowNonModal();
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
