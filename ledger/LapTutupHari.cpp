/*
 * Offers a filter form over the log of day closings and prints the matching rows through a modal
 * preview, with a layout designer as a second way in. Printing and designing take the same route:
 * filter() turns the controls into a WHERE clause, MyQLapEOD opens with it, and subtitleOf() and
 * reportTexts() supply the words around the rows. subtitle_ is shared state and must be set before
 * reportTexts() reads it. The chosen office drives the consolidation box, which in turn decides
 * whether one office or its whole branch is matched.
 */
#include "ledger/LapTutupHari.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ReportDesigner.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "platform/report/ReportTemplate.h"
#include "security/AuthoriserList.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Both the visible combo entry and the marker that filter() and subtitleOf() compare with, so the
// entry and this text must stay identical.
const QString kAll = QStringLiteral("ALL");
// Stored as item data behind "* - Semua"; filter() tests the data, so the visible label can change
// freely.
const QString kEveryUser = QStringLiteral("*");

QDateEdit* periodField(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

}  // namespace

// Builds the controls first, then wires the buttons, and calls FormCreate() last because that
// fills the combos and dates created here.
Tfr_LapTutupHari::Tfr_LapTutupHari(QWidget* parent) : Tfr_template(parent), MyQLapEOD(MainConnection())
{
    setObjectName(QStringLiteral("fr_LapTutupHari"));
    setWindowTitle(QStringLiteral("Laporan EOD"));
    MyQLapEOD.setObjectName(QStringLiteral("MyQLapEOD"));
    // DbName is put in once here, while the &WHERE marker stays in the text and is filled through
    // setMacro() before each open.
    MyQLapEOD.setSql(QStringLiteral("SELECT * FROM %1.view_log_tutup_hari &WHERE ORDER BY tgl_pembukuan,kode_kantor ASC")
                         .arg(DbName));

    tgl1 = periodField(this, "tgl1");
    tgl2 = periodField(this, "tgl2");
    kodekantor = new QLineEdit(this);
    kodekantor->setObjectName(QStringLiteral("kodekantor"));
    // Read-only because the code and the name beside it belong together: both are written by
    // FormCreate() or showOffice(), never typed.
    kodekantor->setReadOnly(true);
    kodekantor->setFixedWidth(70);
    Deskripsikantor = new QLineEdit(this);
    Deskripsikantor->setObjectName(QStringLiteral("Deskripsikantor"));
    Deskripsikantor->setReadOnly(true);
    bt_Searchkantor = MakeFormButton(this, "bt_Searchkantor", QStringLiteral("..."));
    bt_Searchkantor->setFixedWidth(32);
    flg_konsolidasi = new QCheckBox(QStringLiteral("Konsolidasi Cabang/Kas"), this);
    flg_konsolidasi->setObjectName(QStringLiteral("flg_konsolidasi"));
    flg_konsolidasi->setToolTip(
        QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
    cb_jenis_transaksi = new QComboBox(this);
    cb_jenis_transaksi->setObjectName(QStringLiteral("cb_jenis_transaksi"));
    // These texts go straight into the "tipe" condition, so apart from the first entry they must
    // match the values stored in the view.
    cb_jenis_transaksi->addItems({kAll, QStringLiteral("MANUAL"), QStringLiteral("OTOMATIS")});
    cb_user_id = new QComboBox(this);
    cb_user_id->setObjectName(QStringLiteral("cb_user_id"));
    cb_user_id->setMinimumWidth(260);
    bt_cetak = MakeFormButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_design = MakeFormButton(this, "bt_design", QStringLiteral("Design"));
    bt_keluar = MakeFormButton(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Periode"), this), 0, 0);
    auto* period = new QHBoxLayout;
    period->addWidget(tgl1);
    period->addWidget(new QLabel(QStringLiteral("s/d"), this));
    period->addWidget(tgl2);
    period->addStretch(1);
    grid->addLayout(period, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this), 1, 0);
    auto* office = new QHBoxLayout;
    office->addWidget(kodekantor);
    office->addWidget(Deskripsikantor, 1);
    office->addWidget(bt_Searchkantor);
    grid->addLayout(office, 1, 1);
    grid->addWidget(flg_konsolidasi, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Jenis Transaksi"), this), 3, 0);
    grid->addWidget(cb_jenis_transaksi, 3, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("User ID"), this), 4, 0);
    grid->addWidget(cb_user_id, 4, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_cetak);
    buttons->addWidget(bt_design);
    buttons->addWidget(bt_keluar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(520, 260);

    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_LapTutupHari::bt_cetakClick);
    connect(bt_design, &QPushButton::clicked, this, &Tfr_LapTutupHari::bt_designClick);
    connect(bt_Searchkantor, &QPushButton::clicked, this, &Tfr_LapTutupHari::bt_SearchkantorClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_LapTutupHari::bt_keluarClick);
    FormCreate();
    // The global follows the newest instance, which is why the destructor compares before it
    // clears the pointer.
    fr_LapTutupHari = this;
}

Tfr_LapTutupHari::~Tfr_LapTutupHari()
{
    // An older form being destroyed must not wipe the pointer of a newer one that has replaced it.
    if (fr_LapTutupHari == this)
        fr_LapTutupHari = nullptr;
}

// Asked twice: once to show or hide the Design button, and again in bt_designClick(), which is a
// public slot and can be reached without the button.
bool Tfr_LapTutupHari::mayDesign() const
{
    return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT"));
}

// Decides how far the office picker reaches. The groups are passed as one text separated by
// semicolons; users outside them see the offices of their own branch.
bool Tfr_LapTutupHari::privilegedUser() const
{
    return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
}

void Tfr_LapTutupHari::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_user_id)
        return;  // the base constructor's call, before the controls exist
    // Both ends start on the business date, so an untouched form reports a single day.
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    cb_jenis_transaksi->setCurrentIndex(0);
    // One try covers the rights, the user list and the office lookup; a database error shows its
    // message and leaves the form open with what was filled so far.
    try {
        bt_design->setVisible(mayDesign());
        cb_user_id->clear();
        // Added ahead of the query, so the combo has its "no user filter" entry even when reading
        // the users fails.
        cb_user_id->addItem(QStringLiteral("* - Semua"), kEveryUser);
        // Two columns with separate roles: "tampil" (upper-case name, then user_id) is what is
        // shown and sorted, while "user" becomes the item data that filter() compares with the
        // view's userid.
        zdb::SqlQuery users(MainConnection(),
                            StatementPrefix()
                                + QStringLiteral("SELECT `user`, CONCAT(UPPER(nama), ' - ', user_id) AS tampil FROM %1.`user` "
                                                 "WHERE user_id<>'0' ORDER BY tampil")
                                      .arg(DbName));
        users.openOrThrow();
        for (users.first(); !users.eof(); users.next())
            cb_user_id->addItem(users.text(QStringLiteral("tampil")), users.text(QStringLiteral("user")));
        // A login for all offices starts on head office "00" with consolidation off and disabled;
        // this path sets the fields directly instead of calling showOffice().
        if (LoginKodeKantor == QStringLiteral("*")) {
            kodekantor->setText(QStringLiteral("00"));
            Deskripsikantor->setText(QStringLiteral("Pusat"));
            flg_konsolidasi->setChecked(false);
            flg_konsolidasi->setEnabled(false);
        } else {
            showOffice(LoginKodeKantor);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Runs database lookups that can throw, so both callers keep it inside a try for zdb::DbError.
void Tfr_LapTutupHari::showOffice(const QString& office)
{
    kodekantor->setText(office);
    // "*" stands for all offices and has no row to look up. The box is switched off because
    // filter() then adds no office condition for it to widen.
    if (office == QStringLiteral("*")) {
        Deskripsikantor->setText(QStringLiteral("Konsolidasi"));
        flg_konsolidasi->setChecked(false);
        flg_konsolidasi->setEnabled(false);
        return;
    }
    Deskripsikantor->setText(GetSQLValue(
        QStringLiteral("SELECT nama_kantor FROM %1.app_kode_kantor WHERE kode_kantor=%2").arg(DbName, QuotedStr(office))));
    // A branch is an office that is its own kode_cabang. With office 01 stored under branch 01 the
    // count is 1 and the box is enabled and ticked; with office 05 stored under branch 01 it is 0
    // and the box is cleared and disabled.
    const bool branch = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.app_kode_kantor WHERE kode_kantor=%2 "
                                                   "AND kode_kantor=kode_cabang")
                                        .arg(DbName, QuotedStr(office)))
                            .toInt()
        > 0;
    flg_konsolidasi->setEnabled(branch);
    flg_konsolidasi->setChecked(branch);
}

void Tfr_LapTutupHari::bt_SearchkantorClick()
{
    Tfr_TemplateMasterData picker(this);
    picker.setWindowTitle(QStringLiteral("Data Master Kantor"));
    // The picker is configured through shared Pick... variables, so they have to be set before
    // ExecModal() runs it.
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = QStringLiteral("nama_kantor");
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Keterangan");
    const bool everyOffice = privilegedUser();
    // The text starts with " AND" because it is appended to a condition; an empty one leaves the
    // offices unrestricted.
    PickWhere = everyOffice ? QString() : QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang);
    MasterDataWithConsolidation = everyOffice;
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    picker.chk_filter_aktif->setChecked(false);
    picker.setTag(0);
    ExecModal(picker);
    // Reset at once, since the flag is shared and would otherwise carry over to the next picker
    // opened elsewhere.
    MasterDataWithConsolidation = false;
    // The tag was set to 0 before showing, so any value other than 2 means nothing was chosen and
    // the current office stays.
    if (picker.Tag() != 2)
        return;
    try {
        showOffice(picker.MyQMasterData.text(QStringLiteral("kode")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Builds the clause from the controls as they stand now. BETWEEN includes both dates, and a start
// later than the end simply matches no rows.
QString Tfr_LapTutupHari::filter() const
{
    QString where = QStringLiteral("WHERE tgl_pembukuan BETWEEN ") + SqlDate(tgl1->date()) + QStringLiteral(" AND ")
        + SqlDate(tgl2->date());
    const QString office = kodekantor->text();
    if (office != QStringLiteral("*")) {
        // The inner select finds the branch of the shown office and the outer one lists the
        // offices under it. If 01 is the branch of 01, 05 and 06, choosing 01 matches the closings
        // of all three; without the tick it matches 01 alone.
        if (flg_konsolidasi->isChecked())
            where += QStringLiteral(" AND kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang="
                                    "(SELECT kode_cabang FROM %1.app_kode_kantor WHERE kode_kantor=%2))")
                         .arg(DbName, QuotedStr(office));
        else
            where += QStringLiteral(" AND kode_kantor=") + QuotedStr(office);
    }
    if (cb_jenis_transaksi->currentText() != kAll)
        where += QStringLiteral(" AND tipe=") + QuotedStr(cb_jenis_transaksi->currentText());
    if (cb_user_id->currentData().toString() != kEveryUser)
        where += QStringLiteral(" AND userid=") + QuotedStr(cb_user_id->currentData().toString());
    return where;
}

void Tfr_LapTutupHari::bt_cetakClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bt_cetak->setEnabled(false);
    // Undoes the wait cursor and the disabled button together; the early returns call it before
    // their message so the user is not left with a busy form.
    auto restore = [this] {
        QApplication::restoreOverrideCursor();
        bt_cetak->setEnabled(true);
    };
    // Set before the query runs, so Subtitle() gives the office part alone when the query fails or
    // finds nothing.
    subtitle_ = subtitleOf(false);
    try {
        MyQLapEOD.setMacro(QStringLiteral("WHERE"), filter());
        MyQLapEOD.openOrThrow();
    } catch (const zdb::DbError& e) {
        restore();
        ShowMsg(2, e.message());
        return;
    }
    if (MyQLapEOD.isEmpty()) {
        restore();
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    // Must come before reportTexts() below, which copies subtitle_ into the title memo.
    subtitle_ = subtitleOf(true);
    try {
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("LapTutupHari.zrpt"));
        const QHash<QString, QVariant> texts = reportTexts();
        for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
            engine.setParameter(it.key(), it.value());
        // The report and the preview's export both read this query, so it stays open until the
        // modal preview has been left and is closed at the end.
        engine.addDataset(QStringLiteral("MyQLapEOD"), MyQLapEOD);
        Tfr_FormPreview* preview = Tfr_FormPreview::Obtain();
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        // The preview's export writes this list: one sheet named after the
        // caption, the bank, the caption and the subtitle above the rows.
        preview->MyQTempExport2 = &MyQLapEOD;
        PreviewExportTitle = subtitle_;
        preview->bt_export_xls->hide();
        preview->bt_export_xls2->show();
        preview->bt_export_xls2->setToolTip(QStringLiteral("Export Data ke File Excel"));
        // Done before the preview appears, because the user works in it and should not see the
        // wait cursor there.
        restore();
        if (preview->RunReport(engine))
            preview->ShowModalPreview();
        delete preview;
    } catch (const zrep::ReportError& e) {
        restore();
        ShowMsg(2, e.message());
    }
    MyQLapEOD.close();
}

// For office 01 named "Utama", with consolidation and type MANUAL, the result is "01 - Utama,
// Konsolidasi,Jenis Transaksi : MANUAL"; without rows it stops after "Konsolidasi".
QString Tfr_LapTutupHari::subtitleOf(bool withRows) const
{
    QString out = kodekantor->text() + QStringLiteral(" - ") + Deskripsikantor->text();
    if (flg_konsolidasi->isChecked())
        out += QStringLiteral(", Konsolidasi");
    if (!withRows)
        return out;
    if (cb_jenis_transaksi->currentText() != kAll)
        out += QStringLiteral(",Jenis Transaksi : ") + cb_jenis_transaksi->currentText();
    if (cb_user_id->currentData().toString() != kEveryUser)
        out += QStringLiteral(",User ID : ") + cb_user_id->currentText();
    return out;
}

// Keys are the names the layout uses for its memos, so renaming one here needs the same change in
// LapTutupHari.zrpt. The footer pairs the business date with the clock time from BankNow(), and
// the two can belong to different days.
QHash<QString, QVariant> Tfr_LapTutupHari::reportTexts() const
{
    return {
        {QStringLiteral("MemoCPeriode"),
         QStringLiteral("Periode ") + LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date())},
        {QStringLiteral("MemoCJudul"), subtitle_},
        {QStringLiteral("MemoCNamaUser"), LoginUser.toUpper()},
        {QStringLiteral("MemoNamaPT"), CompanyName},
        {QStringLiteral("MemoAlamatPT"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
        {QStringLiteral("MemoCKota"), CompanyCity + QStringLiteral(",") + LongDateId(SystemDate)},
        {QStringLiteral("MemoCFooter"), LoginUser.toUpper() + QStringLiteral(", ") + LongDateId(SystemDate) + u' '
                                            + BankNow().time().toString(QStringLiteral("HH:mm:ss"))},
        {QStringLiteral("MemoCNamaPT"), QString()},
    };
}

void Tfr_LapTutupHari::bt_designClick()
{
    if (!mayDesign())
        return;
    // The layout is drawn over the rows the filters give now, with the
    // texts a print of them would set; the list closes again, as after a print.
    zsheet::DataTable rows;
    try {
        MyQLapEOD.setMacro(QStringLiteral("WHERE"), filter());
        MyQLapEOD.openOrThrow();
        // Taken as a separate table so that MyQLapEOD can be closed before the designer opens.
        rows = zsheet::DataTable::fromQuery(MyQLapEOD);
        // Evaluated while the query is still open, since isEmpty() decides whether the type and
        // user are added.
        subtitle_ = subtitleOf(!MyQLapEOD.isEmpty());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    MyQLapEOD.close();
    Tfr_ReportDesigner designer(QStringLiteral("LapTutupHari.zrpt"), this);
    designer.setSample({{QStringLiteral("MyQLapEOD"), rows}}, reportTexts(), {});
    ExecModal(designer);
}

void Tfr_LapTutupHari::bt_keluarClick() { reject(); }
