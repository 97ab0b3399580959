/*
 * Closes in bulk the savings accounts of a branch that fall under a balance limit and a number of
 * months, both taken from the settings. bt_refreshClick fills the grid either with the candidates
 * or with the accounts already closed. Both processing buttons turn grid rows into a list of row
 * numbers for closeRows, which asks for the transaction date, gathers the batch data and hands the
 * work to savings::CloseSavingsAccounts. What could not be closed comes back as texts for the
 * user, and the list is loaded again.
 */
#include "savings/ProsesTutupRekeningTabungan.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/GetTglTransaksi.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData4.h"
#include "savings/ClosingStore.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using savings::rules::ClosingRule;

namespace {

// Reads the settings on each call, so the list and a later closing each use the values in force at
// that moment. Both callers keep the call inside a try block for zdb::DbError.
ClosingRule settingsRule()
{
    ClosingRule rule;
    rule.saldoMax = Amount::fromText(GetParam(QStringLiteral("SALDO_TUTUP_TABUNGAN"), QStringLiteral("2000")).trimmed());
    bool ok = false;
    // toInt gives 0 for a text that is not a whole number, and ok tells that apart from a stored
    // 0. "6" gives 6, while "abc" or an empty text ends as 3.
    rule.months = GetParam(QStringLiteral("BULAN_TUTUP_TABUNGAN"), QStringLiteral("3")).trimmed().toInt(&ok);
    if (!ok)
        rule.months = 3;
    return rule;
}

}  // namespace

Tfr_ProsesTutupRekeningTabungan::Tfr_ProsesTutupRekeningTabungan(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_ProsesTutupRekeningTabungan"));
    setWindowTitle(QStringLiteral("Proses Tutup Rekening Tabungan"));
    setSizeGripEnabled(true);

    auto* top = new QWidget(this);
    Edit1 = new QLineEdit(top);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(top, "bt_search", QStringLiteral("Cari"));
    tgl_saldo = new QDateEdit(top);
    tgl_saldo->setObjectName(QStringLiteral("tgl_saldo"));
    tgl_saldo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    kode_cabang = new QLineEdit(top);
    kode_cabang->setObjectName(QStringLiteral("kode_cabang"));
    kode_cabang->setReadOnly(true);
    kode_cabang->setMaximumWidth(80);
    bt_kode_cabang = ScreenButton(top, "bt_kode_cabang", QStringLiteral("..."));
    nama_cabang = new QLineEdit(top);
    nama_cabang->setObjectName(QStringLiteral("nama_cabang"));
    nama_cabang->setReadOnly(true);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(Edit1, 1);
    searchRow->addWidget(bt_search);
    auto* branchRow = new QHBoxLayout;
    branchRow->addWidget(kode_cabang);
    branchRow->addWidget(bt_kode_cabang);
    branchRow->addWidget(nama_cabang, 1);
    auto* form = new QFormLayout(top);
    form->addRow(QStringLiteral("Search"), searchRow);
    form->addRow(QStringLiteral("Saldo Akhir Per"), tgl_saldo);
    form->addRow(QStringLiteral("Kode Cabang"), branchRow);

    MyQTabungan.setConnection(MainConnection());
    MyQLaporan.setConnection(MainConnection());
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("saldo_akhir"), QStringLiteral("Saldo Akhir"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_blokir"), QStringLiteral("Saldo Blokir"), zgrid::CellFormat::Amount},
                         {QStringLiteral("status"), QStringLiteral("Status")},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                         {QStringLiteral("tgl_terakhir"), QStringLiteral("Tgl Terakhir")}});
    DBGrid1->setLook(SessionGridLook());
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append);
    DBGrid1->setToolTip(QStringLiteral("Data yang ditampilkan adalah tabungan yang memiliki saldo <= 2000\r\n"
                                       "dan tidak ada transaksi (setoran/penarikan) 3 bulan terakhir"));

    auto* bottom = new QWidget(this);
    bt_refresh = ScreenButton(bottom, "bt_refresh", QStringLiteral("Refresh"));
    bt_proses_all = ScreenButton(bottom, "bt_proses_all", QStringLiteral("Proses All"));
    bt_proses = ScreenButton(bottom, "bt_proses", QStringLiteral("Proses"));
    no_bukti = new QLineEdit(bottom);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    no_bukti->setToolTip(QStringLiteral("No. Bukti / Kwitansi"));
    no_bukti->setMaxLength(50);
    MarkRequired(no_bukti, true);
    chk_tampil_proses = new QCheckBox(QStringLiteral("Tampilkan Rekening Yang Telah di Proses"), bottom);
    chk_tampil_proses->setObjectName(QStringLiteral("chk_tampil_proses"));
    bt_print = ScreenButton(bottom, "bt_print", QStringLiteral("Print"));
    bt_close = ScreenButton(bottom, "bt_close", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(bt_refresh);
    buttons->addWidget(bt_proses_all);
    buttons->addWidget(bt_proses);
    buttons->addWidget(new QLabel(QStringLiteral("No Bukti"), bottom));
    buttons->addWidget(no_bukti);
    buttons->addWidget(chk_tampil_proses, 1);
    buttons->addWidget(bt_print);
    buttons->addWidget(bt_close);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(bottom);
    resize(1100, 640);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_ProsesTutupRekeningTabungan::Edit1Change);
    // The search follows each change of the text. The button repeats it, for example after the
    // user has moved to another row.
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_ProsesTutupRekeningTabungan::Edit1Change);
    connect(tgl_saldo, &QDateEdit::dateChanged, this, &Tfr_ProsesTutupRekeningTabungan::bt_refreshClick);
    connect(chk_tampil_proses, &QCheckBox::toggled, this, &Tfr_ProsesTutupRekeningTabungan::bt_refreshClick);
    connect(bt_kode_cabang, &QPushButton::clicked, this, &Tfr_ProsesTutupRekeningTabungan::bt_kode_cabangClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_ProsesTutupRekeningTabungan::bt_refreshClick);
    connect(bt_proses_all, &QPushButton::clicked, this, &Tfr_ProsesTutupRekeningTabungan::bt_proses_allClick);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_ProsesTutupRekeningTabungan::bt_prosesClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_ProsesTutupRekeningTabungan::bt_printClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // Has to stay last: it fills the fields and runs the first load, which needs the grid, the
    // buttons and the connections of the queries.
    FormCreate();
}

void Tfr_ProsesTutupRekeningTabungan::FormCreate()
{
    Tfr_template::FormCreate();
    // Setting the date would otherwise fire dateChanged and load the list while the branch field
    // is still empty. With the signal blocked the list loads once, at the end.
    const QSignalBlocker block(tgl_saldo);
    tgl_saldo->setDate(SystemDate);
    kode_cabang->setText(LoginKodeKantor);
    try {
        // A failed lookup costs only the name; the list goes by the code and is still loaded.
        nama_cabang->setText(GetOfficeName(LoginKodeKantor));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    bt_refreshClick();
}

void Tfr_ProsesTutupRekeningTabungan::bt_refreshClick()
{
    const bool processed = chk_tampil_proses->isChecked();
    try {
        // The first statement lists what was closed for the date, the second what meets the rule
        // as of that date. Only the second needs the settings.
        MyQTabungan.setSql(processed ? savings::ClosingProcessedSql(kode_cabang->text().trimmed(), tgl_saldo->date())
                                     : savings::ClosingCandidateSql(kode_cabang->text().trimmed(), tgl_saldo->date(), settingsRule()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!MyQTabungan.open()) {
        ShowMsg(2, MyQTabungan.errorText());
        return;
    }
    DBGrid1->setQuery(&MyQTabungan);
    // Accounts already closed must not be offered for closing again, so both buttons are off for
    // that list.
    bt_proses_all->setEnabled(!processed);
    bt_proses->setEnabled(!processed);
}

// Moves to the first row whose account number or name begins with the text, in any letter case.
// The field is the outer loop, so a number match further down wins over a name match higher up:
// for "01", a number 0100 in row 8 beats a name starting with "01" in row 2. Without a match the
// current row stays.
void Tfr_ProsesTutupRekeningTabungan::Edit1Change()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        return;
    for (const char* field : {"no_rekening", "nama_nasabah"}) {
        const int column = MyQTabungan.fieldIndex(QString::fromLatin1(field));
        // fieldIndex is taken as negative when the query has no such column, and the loop is then
        // skipped.
        for (int r = 0; column >= 0 && r < MyQTabungan.rowCount(); ++r)
            if (MyQTabungan.value(r, column).toString().startsWith(text, Qt::CaseInsensitive)) {
                DBGrid1->setCurrentRow(r);
                return;
            }
    }
}

void Tfr_ProsesTutupRekeningTabungan::bt_kode_cabangClick()
{
    Tfr_TemplateMasterData4 picker(this);
    picker.setWindowTitle(QStringLiteral("Data Master Nama Kantor "));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    // These values live outside the picker object, so the whole set is written before the picker
    // is shown; otherwise it could work with those of an earlier use.
    Pick4Table = DbName + QStringLiteral(".app_kode_kantor");
    Pick4KeyField = QStringLiteral("kode_cabang");
    Pick4NameField = QStringLiteral("nama_kantor");
    Pick4Caption = QStringLiteral("Keterangan");
    Pick4AllKey = QStringLiteral("'*'");
    Pick4AllName = QStringLiteral("'Konsolidasi'");
    // Only offices whose code is also their branch code are listed; an office under another branch
    // is left out.
    QString where = QStringLiteral("WHERE kode_kantor = kode_cabang");
    try {
        // Others than the administrators and the head-office groups choose
        // their own branch only.
        if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")))
            where += QStringLiteral(" AND kode_cabang = ") + QuotedStr(GetBranchOfOffice(LoginKodeKantor));
    } catch (const zdb::DbError& e) {
        // When the user's rights cannot be read the picker is not opened, so a failed check cannot
        // widen the choice of branches.
        ShowMsg(2, e.message());
        return;
    }
    picker.MyQMasterData.setMacro(QStringLiteral("WHERE"), where);
    const QString current = kode_cabang->text().trimmed();
    // Only the code part is searched for: in "001 - Pusat" the separator is at 3, and left(3)
    // gives "001". A text without the separator gives -1 and is used whole.
    const int dash = current.indexOf(QStringLiteral(" - "));
    picker.txt_search->setText(dash < 0 ? current : current.left(dash));
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    kode_cabang->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
    nama_cabang->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
    // Setting the branch texts triggers no reload by itself, so it is called here, after both are
    // in place.
    bt_refreshClick();
}

// Returns nullopt when the dialog was left without confirming, and both callers then stop before
// doing any work. With `editable` false the user can only accept the system date or cancel.
std::optional<QDate> Tfr_ProsesTutupRekeningTabungan::askDate(bool editable)
{
    Tfr_GetTglTransaksi dialog(this);
    dialog.tgl1->setDate(SystemDate);
    dialog.tgl1->setEnabled(editable);
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return std::nullopt;
    return dialog.tgl1->date();
}

// Returns -1 when nothing was started, because the date was not confirmed or a setting could not
// be read; otherwise the number of failures, 0 for none. notClosed is filled only when the batch
// has run.
int Tfr_ProsesTutupRekeningTabungan::closeRows(const QList<int>& rows, QStringList& notClosed)
{
    std::optional<QDate> date;
    savings::ClosingBatch batch;
    try {
        // The date is locked unless the setting holds something other than YA; a missing setting
        // counts as YA.
        date = askDate(GetParam(QStringLiteral("DISABLE_TGL_TRANS_TUTUP_REKENING_TAB"), QStringLiteral("YA")) != u"YA");
        if (!date)
            return -1;
        batch.tgl_trans = *date;
        // tgl_trans is the date just confirmed for the closings, while screenDate is the day for
        // which the list was drawn up. They may differ.
        batch.screenDate = tgl_saldo->date();
        batch.rule = settingsRule();
        batch.kuitansi = no_bukti->text().trimmed();
        // Only the exact value OTOMATIS, also the default for a missing setting, makes this true.
        batch.verified = GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS")) == u"OTOMATIS";
        // One time, taken from the database, serves the whole batch. It must come as "14:05:09"; a
        // text in another form gives an invalid QTime.
        batch.jam = QTime::fromString(GetSQLValue(QStringLiteral("SELECT %1.get_jam() AS hasil").arg(DbName)), QStringLiteral("HH:mm:ss"));
        batch.userid = LoginUserId;
        batch.kode_kantor = LoginKodeKantor;
        batch.ip_add = GetLocalIP();
        batch.menuKey = objectName();
        batch.loginUser = LoginUser;
        batch.appVersion = GetAppVersion();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return -1;
    }
    std::vector<savings::ClosingAccount> accounts;
    zdb::SqlQuery& q = MyQTabungan;
    // The rows are copied out first, so the batch no longer depends on the query, which is
    // reloaded at the end.
    for (int r : rows) {
        savings::ClosingAccount a;
        a.no_rekening = q.value(r, q.fieldIndex(QStringLiteral("no_rekening"))).toString().trimmed();
        a.nama = q.value(r, q.fieldIndex(QStringLiteral("nama_nasabah"))).toString();
        a.alamat = q.value(r, q.fieldIndex(QStringLiteral("alamat"))).toString();
        a.saldo = Amount::fromText(q.value(r, q.fieldIndex(QStringLiteral("saldo_akhir"))).toString());
        accounts.push_back(a);
    }
    sGauge1->setRange(0, int(accounts.size()));
    sGauge1->setValue(0);
    sGauge1->show();
    // processEvents below lets user input through during the run, so the grid is locked against a
    // change of selection. It is switched on again before the reload.
    DBGrid1->setUpdatesEnabled(false);
    DBGrid1->setEnabled(false);
    // The callback gets the count done on the scale set above: 3 of 12 accounts puts the bar at a
    // quarter. processEvents lets the bar repaint while this method is still running.
    const savings::ClosingTally tally = savings::CloseSavingsAccounts(batch, accounts, objectName(), [this](int done) {
        sGauge1->setValue(done);
        QApplication::processEvents();
    });
    sGauge1->hide();
    DBGrid1->setUpdatesEnabled(true);
    DBGrid1->setEnabled(true);
    // Skipped accounts bring their own text. The suffixes tell a closing that was not stored from
    // one whose outcome is unknown; the latter may have gone through, so look it up before another
    // try.
    notClosed = tally.skipped;
    for (const QString& s : tally.givenUp)
        notClosed << s + QStringLiteral(" : tidak tersimpan");
    for (const QString& s : tally.unknown)
        notClosed << s + QStringLiteral(" : status belum diketahui");
    // After this reload the row numbers in `rows` may stand for other accounts, so callers must
    // not use them again to find one.
    bt_refreshClick();
    return tally.failed();
}

void Tfr_ProsesTutupRekeningTabungan::bt_proses_allClick()
{
    if (MyQTabungan.rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf tidak ada data...!"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Penutupan Rekening Tabungan yang dibawah saldo minimum ?")))
        return;
    QList<int> all;
    for (int r = 0; r < MyQTabungan.rowCount(); ++r)
        all << r;
    QStringList notClosed;
    // The user has cancelled or has already seen the error, so nothing more is shown.
    if (closeRows(all, notClosed) < 0)
        return;
    // Accounts that left the rule since the list was loaded are named, not
    // closed silently or passed over silently.
    if (!notClosed.isEmpty())
        ShowMsg(2, QStringLiteral("Maaf, Ada %1 transaksi gagal diproses !\r\n").arg(notClosed.size()) + notClosed.join(QStringLiteral("\r\n")));
    ShowMsg(1, QStringLiteral("Proses Penutupan Rekening Tabungan Selesai...!"));
}

void Tfr_ProsesTutupRekeningTabungan::bt_prosesClick()
{
    if (MyQTabungan.rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf tidak ada data...!"));
        return;
    }
    // With no row marked, the current row counts as the choice.
    DBGrid1->selectCurrentRowIfNone();
    const QList<int> selected = DBGrid1->selectedRows();
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Penutupan Rekening Tabungan yang dipilih (%1 record) ?").arg(selected.size())))
        return;
    QStringList notClosed;
    const int failed = closeRows(selected, notClosed);
    if (failed < 0)
        return;
    if (failed > 0)
        ShowMsg(2, QStringLiteral("Maaf, Ada %1 transaksi gagal diproses !\r\n").arg(failed) + notClosed.join(QStringLiteral("\r\n")));
    // Successes are the selection less the failures: 10 marked rows with 2 failures are reported
    // as 8.
    ShowMsg(1, QStringLiteral("Proses berhasil (%1 record) ?").arg(selected.size() - failed));
    DBGrid1->clearSelection();
}

void Tfr_ProsesTutupRekeningTabungan::bt_printClick()
{
    QDate date = tgl_saldo->date();
    // The list of closed accounts is printed for the date on screen. From the candidate list the
    // date has to be asked, and it can be changed freely whatever the setting for closings says.
    if (!chk_tampil_proses->isChecked()) {
        const std::optional<QDate> asked = askDate(true);
        if (!asked)
            return;
        date = *asked;
    }
    // Off while the report is prepared and shown; each return below has to switch it on again.
    bt_print->setEnabled(false);
    const QString branch = kode_cabang->text().trimmed();
    // A query separate from the grid's, so printing from the candidate list leaves its rows alone.
    // The statement is the one behind the list of closed accounts.
    MyQLaporan.setSql(savings::ClosingProcessedSql(branch, date));
    if (!MyQLaporan.open()) {
        ShowMsg(2, MyQLaporan.errorText());
        bt_print->setEnabled(true);
        return;
    }
    if (MyQLaporan.rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        bt_print->setEnabled(true);
        return;
    }
    try {
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RptLapTutupTabungan.zrpt"));
        engine.setParameter(QStringLiteral("cPeriode"), QStringLiteral("Transaksi Tanggal ") + LongDateId(date));
        engine.setParameter(QStringLiteral("cJudul"), QStringLiteral("Cabang : ") + branch + QStringLiteral(" - ") + nama_cabang->text());
        engine.addDataset(QStringLiteral("RvLapTutupTabungan"), MyQLaporan);
        Tfr_FormPreview preview(this);
        preview.setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        // The preview gets a pointer, not a copy. The query is a member of this screen and so
        // outlives the local preview.
        preview.MyQTempExport2 = &MyQLaporan;
        if (preview.RunReport(engine))
            preview.ShowModalPreview();
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    bt_print->setEnabled(true);
}
