/*
 * Books the open payments of one partner, Jutra or Nuko, as collective savings deposits. Unlike a
 * screen with its own work table, it lists the rows straight from the partner's view: view() and
 * filter() build the source, and MyQTabunganTunaiKolektifAfterRefresh reads grid and total through
 * them. A change of date, token or collector leads to a new read, and bt_saveClick reads once more
 * before it turns the rows into bookings. partner_ is fixed by the constructor and decides which
 * fields exist, which columns are read and how the journals are made.
 */
#include "savings/SetoranTabunganKolektifMitra.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "savings/CollectiveStore.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

using namespace savings::rules;

// Builds one screen for both partners. The collector fields and the validation button are created
// for Jutra alone, the token field for Nuko alone, so code that touches them must first know the
// partner or test the pointer.
Tfr_SetoranTabunganKolektifMitra::Tfr_SetoranTabunganKolektifMitra(Partner partner, QWidget* parent)
    : Tfr_SheetBatchForm(parent), partner_(partner)
{
    const bool jutra = partner == Partner::Jutra;
    const QString suffix = jutra ? QStringLiteral("JUTRA") : QStringLiteral("NUKO");
    setObjectName(QStringLiteral("fr_SetoranTabunganKolektif") + suffix);
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    setSizeGripEnabled(true);
    auto* heading = savingsui::BatchHeading(this, QStringLiteral("Entry Transaksi Setoran Tabungan Kolektif ") + suffix);

    grp_transaksi = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_transaksi->setObjectName(QStringLiteral("grp_transaksi"));
    cb_kodetransaksi = new QComboBox(grp_transaksi);
    cb_kodetransaksi->setObjectName(QStringLiteral("cb_kodetransaksi"));
    // The descriptions are cut from these texts by position, so an entry needs a three-character
    // code followed by " - ". Only deposits are offered, which is why this screen asks for no
    // withdrawal authorisation.
    cb_kodetransaksi->addItems({QStringLiteral("100 - Setoran Tabungan Tunai"), QStringLiteral("102 - Setoran Tabungan OB dari COA")});
    tgl_transaksi = new QDateEdit(grp_transaksi);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_bayar = new QDateEdit(grp_transaksi);
    // One member serves both partners, as the billing date or the token date; only the object name
    // and the row's caption differ.
    tgl_bayar->setObjectName(jutra ? QStringLiteral("tgl_tagih") : QStringLiteral("tgl_token"));
    tgl_bayar->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    no_kwitansi = new QLineEdit(grp_transaksi);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setMaxLength(50);
    no_kwitansi->setMaximumWidth(220);
    setTag(no_kwitansi, 1);
    keterangan = new QPlainTextEdit(grp_transaksi);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(48);
    chk_masuk_blokir = new QCheckBox(QStringLiteral("Masukkan Dalam Daftar Blokir"), grp_transaksi);
    chk_masuk_blokir->setObjectName(QStringLiteral("chk_masuk_blokir"));
    const savingsui::CoaGroup coa = savingsui::MakeCoaGroup(grp_transaksi);
    grp_coa = coa.grp_coa;
    no_rek_coa = coa.no_rek_coa;
    nm_rek_coa = coa.nm_rek_coa;
    bt_search_rek_coa = coa.bt_search_rek_coa;
    auto* master = new QFormLayout(grp_transaksi);
    master->addRow(QStringLiteral("Kode Transaksi"), cb_kodetransaksi);
    master->addRow(QStringLiteral("Tanggal Transaksi"), tgl_transaksi);
    master->addRow(jutra ? QStringLiteral("Tanggal Tagih") : QStringLiteral("Tanggal Token"), tgl_bayar);
    if (jutra) {
        kode_kolektor = new QLineEdit(grp_transaksi);
        kode_kolektor->setObjectName(QStringLiteral("kode_kolektor"));
        kode_kolektor->setReadOnly(true);
        kode_kolektor->setToolTip(QStringLiteral("Kolektor"));
        kode_kolektor->setMaximumWidth(120);
        setTag(kode_kolektor, 1);
        nm_kolektor = new QLineEdit(grp_transaksi);
        nm_kolektor->setObjectName(QStringLiteral("nm_kolektor"));
        nm_kolektor->setReadOnly(true);
        nm_kolektor->setToolTip(QStringLiteral("Nama Kolektor"));
        bt_group3 = ScreenButton(grp_transaksi, "bt_group3", QStringLiteral("..."));
        auto* row = new QHBoxLayout;
        row->addWidget(kode_kolektor);
        row->addWidget(bt_group3);
        row->addWidget(nm_kolektor, 1);
        master->addRow(QStringLiteral("Kolektor"), row);
    } else {
        token = new QLineEdit(grp_transaksi);
        token->setObjectName(QStringLiteral("token"));
        token->setToolTip(QStringLiteral("Token"));
        token->setMaxLength(10);
        token->setMaximumWidth(160);
        setTag(token, 1);
        master->addRow(QStringLiteral("Token"), token);
    }
    master->addRow(QStringLiteral("No. Bukti"), no_kwitansi);
    master->addRow(QStringLiteral("Keterangan"), keterangan);
    master->addRow(QString(), chk_masuk_blokir);
    master->addRow(grp_coa);

    MyQTabunganTunaiKolektif.setConnection(MainConnection());
    // The placeholder takes the partner's own columns, and the two macros are filled later, &TABLE
    // once and &WHERE at every refresh. biaya_tagih is read but has no grid column: bt_saveClick
    // needs it as the row's adm amount.
    MyQTabunganTunaiKolektif.setSql(QStringLiteral("SELECT id, DATE(created_at) AS tgl_transaksi, no_rekening_tab, no_rekening, nama_debitur, "
                                                   "nominal, %1 FROM &TABLE &WHERE ORDER BY id")
                                        .arg(jutra ? QStringLiteral("biaya_tagih, no_bss") : QStringLiteral("token")));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("tgl_transaksi"), QStringLiteral("Tgl Transaksi")},
                         {QStringLiteral("no_rekening_tab"), QStringLiteral("No. Rekening Tab")},
                         {QStringLiteral("no_rekening"), QStringLiteral("No. Rekening Kredit")},
                         {QStringLiteral("nama_debitur"), QStringLiteral("Nama")},
                         {QStringLiteral("nominal"), QStringLiteral("Jumlah"), zgrid::CellFormat::Amount},
                         jutra ? zgrid::GridColumn{QStringLiteral("no_bss"), QStringLiteral("No. BSS")}
                               : zgrid::GridColumn{QStringLiteral("token"), QStringLiteral("Token")}});
    DBGrid1->setLook(SessionGridLook());

    // The clear button is captioned "Refresh" because it re-reads the view and empties nothing;
    // the last argument puts it ahead of the total label.
    const savingsui::BatchPanel panel = savingsui::MakeBatchPanel(this, QStringLiteral("Total : "), QStringLiteral("Refresh"), true);
    sGauge1 = panel.sGauge1;
    sPanel2 = panel.sPanel2;
    sLabelTotal = panel.sLabelTotal;
    bt_clear = panel.bt_clear;
    bt_save = panel.bt_save;
    bt_cancel = panel.bt_cancel;
    if (jutra) {
        bt_validasi = ScreenButton(sPanel2, "bt_validasi", QStringLiteral("Validasi"));
        // Inserting at the save button's own position places the new button directly before it.
        panel.row->insertWidget(panel.row->indexOf(bt_save), bt_validasi);
        connect(bt_validasi, &QPushButton::clicked, this, &Tfr_SetoranTabunganKolektifMitra::bt_validasiClick);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grp_transaksi);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);
    resize(1100, 680);

    connect(cb_kodetransaksi, &QComboBox::currentIndexChanged, this, &Tfr_SetoranTabunganKolektifMitra::cb_kodetransaksiChange);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    // Leaving the payment date, or the token field below, does the same as pressing Refresh, so
    // the list follows what was typed without a further click.
    OnExit(tgl_bayar, [this] { bt_clearClick(); });
    // Tests for the field itself, as it exists for one partner only; the collector's button below
    // is handled the same way.
    if (token)
        OnExit(token, [this] { bt_clearClick(); });
    if (bt_group3)
        connect(bt_group3, &QPushButton::clicked, this, &Tfr_SetoranTabunganKolektifMitra::bt_group3Click);
    connect(bt_search_rek_coa, &QPushButton::clicked, this, &Tfr_SetoranTabunganKolektifMitra::bt_search_rek_coaClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_SetoranTabunganKolektifMitra::bt_clearClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_SetoranTabunganKolektifMitra::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_SetoranTabunganKolektifMitra::bt_cancelClick);
    // Runs before the bodies of the derived constructors, where a virtual call cannot reach the
    // derived class. That is why the partner comes in as an argument and is stored before this
    // point.
    FormCreate();
}

// Adds nothing but the choice of partner; the behaviour is all in the base class.
Tfr_SetoranTabunganKolektifJUTRA::Tfr_SetoranTabunganKolektifJUTRA(QWidget* parent)
    : Tfr_SetoranTabunganKolektifMitra(Partner::Jutra, parent)
{
}

Tfr_SetoranTabunganKolektifNUKO::Tfr_SetoranTabunganKolektifNUKO(QWidget* parent)
    : Tfr_SetoranTabunganKolektifMitra(Partner::Nuko, parent)
{
}

// Sets the starting values and shows the first list. The payment date has to be set before the
// refresh, since filter() and the session variable are both built from it.
void Tfr_SetoranTabunganKolektifMitra::FormCreate()
{
    Tfr_template::FormCreate();
    tgl_transaksi->setDate(SystemDate);
    // Locked by itself, so enabling the surrounding group in bt_clearClick does not open it for
    // typing.
    tgl_transaksi->setEnabled(false);
    tgl_bayar->setDate(SystemDate);
    no_kwitansi->clear();
    cb_kodetransaksiChange();
    MyQTabunganTunaiKolektif.setMacro(QStringLiteral("TABLE"), view());
    // Stands outside the try block because it reports its own database errors; a view that cannot
    // be read does not keep the receipt number from being drawn.
    MyQTabunganTunaiKolektifAfterRefresh();
    try {
        // Any value other than "YA", a missing one included, leaves the receipt number for the
        // teller to type.
        if (GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_CETAK_KUITANSI_KHUSUS"), QString()) == u"YA")
            no_kwitansi->setText(NextNumberFromTemplate(QStringLiteral("kretrans"), QStringLiteral("kuitansi"),
                                                        QStringLiteral("APP_TEMPLATE_NO_KUITANSI_TABUNGAN"), tgl_transaksi->date(),
                                                        LoginKodeKantor, QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MarkFieldsFilled();
}

// Both partners' databases offer a view of the same name, so only the database part changes.
QString Tfr_SetoranTabunganKolektifMitra::view() const
{
    return (partner_ == Partner::Jutra ? DbCollection : DbLoanOrigination) + QStringLiteral(".view_task_bayar");
}

// Builds the condition for the list and for its total, so that both cover the same rows. For Nuko
// with the token "A12" it reads: flg_bayar = 0, the chosen date, and token = 'A12'. Typed values
// pass through QuotedStr before they join the statement.
QString Tfr_SetoranTabunganKolektifMitra::filter() const
{
    QString where = QStringLiteral("WHERE flg_bayar = 0 AND DATE(created_at) = ") + SqlDate(tgl_bayar->date());
    if (partner_ == Partner::Jutra) {
        // With no collector chosen the condition is left out, and the payments of all collectors
        // for that date are listed.
        if (!IsBlank(kode_kolektor->text()))
            where += QStringLiteral(" AND kode_kolektor = ") + QuotedStr(kode_kolektor->text().trimmed());
    } else {
        // No token typed, no payment listed.
        where += QStringLiteral(" AND token = ") + QuotedStr(token->text().trimmed());
    }
    return where;
}

// Sets the session date, fills the condition, opens the query and then reads the total, in that
// order. Errors are shown here and do not reach the caller.
void Tfr_SetoranTabunganKolektifMitra::MyQTabunganTunaiKolektifAfterRefresh()
{
    try {
        // The partners' views read the payment date from the session.
        RunSQLNoLog(QStringLiteral("SET @pv_tgl = ") + SqlDate(tgl_bayar->date()));
        // Filled anew at each refresh, because the macro holds the finished text of the condition
        // and does not follow the fields.
        MyQTabunganTunaiKolektif.setMacro(QStringLiteral("WHERE"), filter());
        MyQTabunganTunaiKolektif.openOrThrow();
        DBGrid1->setQuery(&MyQTabunganTunaiKolektif);
        // View and condition are passed in one arg() call, so a "%1" inside a typed token stays as
        // typed. On an empty list SUM gives NULL, which IFNULL turns into "Total : 0.00".
        sLabelTotal->setText(GetSQLValue(QStringLiteral("SELECT CONCAT(\"Total : \",FORMAT(IFNULL(SUM(nominal),0),2)) AS label_jumlah FROM %1 %2")
                                             .arg(view(), filter())));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Choosing "102 - Setoran Tabungan OB dari COA" puts "Setoran Tabungan OB dari COA" into the
// remarks, over any text already there, and shows the account group. With 100 the account is
// emptied and hidden, so no unseen value stays behind.
void Tfr_SetoranTabunganKolektifMitra::cb_kodetransaksiChange()
{
    keterangan->setPlainText(cb_kodetransaksi->currentText().mid(6, 30));
    const bool transfer = savings::IsCollectiveTransferCode(kodeTrans());
    if (!transfer) {
        no_rek_coa->clear();
        nm_rek_coa->clear();
    }
    grp_coa->setVisible(transfer);
}

void Tfr_SetoranTabunganKolektifMitra::no_rek_coaExit() { savingsui::CheckTransferGlAccount(no_rek_coa, nm_rek_coa); }

void Tfr_SetoranTabunganKolektifMitra::bt_search_rek_coaClick()
{
    // Only a reported choice sets the form's tag to 1; a cancelled picker leaves it as it was.
    if (savingsui::PickTransferGlAccount(this, no_rek_coa, nm_rek_coa))
        setTag(1);
}

// Splits the chosen text at the first " - ": "K01 - Tim A - Utara" gives the code "K01" and the
// name "TIM A - UTARA", as everything after the first separator belongs to the name. The list is
// read again at once because the code is part of the filter.
void Tfr_SetoranTabunganKolektifMitra::bt_group3Click()
{
    const std::optional<QString> chosen = PickCollector(this, nm_kolektor->text());
    // No choice keeps the collector and the list as they are.
    if (!chosen)
        return;
    kode_kolektor->setText(chosen->section(QStringLiteral(" - "), 0, 0).trimmed());
    nm_kolektor->setText(chosen->section(QStringLiteral(" - "), 1).trimmed().toUpper());
    MyQTabunganTunaiKolektifAfterRefresh();
}

// Serves the Refresh button and the fields that reload on leaving. Besides reading the list it
// opens the group and the save button again, which is the way to a further run after a finished
// one.
void Tfr_SetoranTabunganKolektifMitra::bt_clearClick()
{
    grp_transaksi->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    setTag(0);
    MyQTabunganTunaiKolektifAfterRefresh();
    bt_save->setEnabled(true);
    sPanel2->setEnabled(true);
}

// Checks the list, the code with its account, and last the confirmation for blocking. The row
// count is that of the open query, so the caller refreshes first.
bool Tfr_SetoranTabunganKolektifMitra::runAllowed()
{
    if (MyQTabunganTunaiKolektif.rowCount() == 0) {
        ShowMsg(2, partner_ == Partner::Jutra ? QStringLiteral("Maaf, tidak ada data...") : QStringLiteral("Maaf, tidak ada..."));
        return false;
    }
    if (const QString refusal = savings::CollectiveCodeRefusal(kodeTrans(), KodePerkKas, no_rek_coa->text()); !refusal.isEmpty()) {
        ShowMsg(2, refusal);
        // The cursor is sent to the account only when a transfer code lacks it; for cash codes
        // that field is hidden.
        if (savings::IsCollectiveTransferCode(kodeTrans()) && IsBlank(no_rek_coa->text()))
            no_rek_coa->setFocus();
        return false;
    }
    // The question is put only when the box is ticked; otherwise the run is allowed without
    // asking.
    return !chk_masuk_blokir->isChecked()
        || ShowMsg(3, QStringLiteral("Transaksi ini akan dimasukkan dalam daftar blokir, Lanjutkan ?"));
}

// Confirms twice, reads the list anew, checks it, copies the rows and books them. Once the buttons
// are locked, each early return has to enable both bt_save and the panel again.
void Tfr_SetoranTabunganKolektifMitra::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")))
        return;
    if (!CheckRequiredFields())
        return;
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;
    // The view is shared with the partner's programme and may have changed since it was last
    // shown, so rows and total are read again just before the run.
    MyQTabunganTunaiKolektifAfterRefresh();
    zdb::SqlQuery& q = MyQTabunganTunaiKolektif;
    // Logged ahead of the checks, so the entry records an attempt and does not prove that anything
    // was booked.
    WriteUserLog(objectName(), true,
                 windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Jml Rec : ") + QString::number(q.rowCount())
                     + QStringLiteral(", ") + sLabelTotal->text());
    // Locked because the progress callback handles waiting events; a click on Save must not begin
    // a second run while this one is going.
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    const bool jutra = partner_ == Partner::Jutra;
    savings::CollectiveRun run;
    run.kode_trans = kodeTrans();
    run.codeText = cb_kodetransaksi->currentText();
    run.tgl_trans = tgl_transaksi->date();
    run.kuitansi = no_kwitansi->text().trimmed();
    // Filled for transfer codes only; a cash run goes out with an empty account.
    run.kode_perk_ob = savings::IsCollectiveTransferCode(run.kode_trans) ? no_rek_coa->text().trimmed() : QString();
    run.block = chk_masuk_blokir->isChecked();
    run.source = jutra ? CollectiveSource::Jutra : CollectiveSource::Nuko;
    run.userid = LoginUserId;
    run.userName = LoginUser;
    run.kode_kantor = LoginKodeKantor;
    try {
        if (!runAllowed()) {
            bt_save->setEnabled(true);
            sPanel2->setEnabled(true);
            return;
        }
        // A setting that is absent or differs from "OTOMATIS" leaves the run unverified.
        run.verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QString()) == u"OTOMATIS";
        run.tellerName = GetSQLValue(QStringLiteral("SELECT %1.get_nama_user(%2) AS hasil").arg(DbName, QuotedStr(LoginUserId)));
        run.ip_add = GetLocalIP();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        bt_save->setEnabled(true);
        sPanel2->setEnabled(true);
        return;
    }
    std::vector<savings::CollectiveBooking> bookings;
    // The rows are copied out of the query first, so the booking does not depend on the grid or on
    // a later refresh. The view has its own field names: no_rekening is the loan account and
    // nominal the amount.
    for (int r = 0; r < q.rowCount(); ++r) {
        auto field = [&q, r](const char* name) { return q.value(r, q.fieldIndex(QString::fromLatin1(name))).toString(); };
        savings::CollectiveBooking b;
        b.row.no_rekening_tab = field("no_rekening_tab").trimmed();
        b.row.no_rekening_kre = field("no_rekening").trimmed();
        b.row.nama = field("nama_debitur");
        b.row.jumlah = Amount::fromText(field("nominal"));
        b.stagedId = field("id").toLongLong();
        // Jutra rows carry a fee and the collector chosen on the screen, the same for every row of
        // the run. Nuko rows have neither; their token travels in logNoBss, and row.no_bss stays
        // empty.
        if (jutra) {
            b.row.no_bss = field("no_bss").trimmed();
            b.adm = Amount::fromText(field("biaya_tagih"));
            b.kode_kolektor = kode_kolektor->text().trimmed();
        } else {
            b.logNoBss = field("token");
        }
        bookings.push_back(b);
    }
    // One step for each row: 40 payments give a gauge from 0 to 40, moved by the callback below.
    sGauge1->setRange(0, int(bookings.size()));
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);
    const savings::CollectiveTally tally = savings::BookCollectiveRows(run, bookings, objectName(), [this](int done) {
        // The booking runs in the user interface's own thread, so without handling events here the
        // gauge would not be redrawn until the end.
        sGauge1->setValue(done);
        QApplication::processEvents();
    });
    // The loan-application payments are posted by the collective routine;
    // the collectors' ones by their jobs.
    if (!jutra && tally.booked > 0) {
        QStringList script = NewScript();
        script << savings::CollectiveJournalCall(run.tgl_trans, run.kuitansi);
        SaveScriptWithRetry(script, objectName());
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    // The inputs stay closed and bt_save stays disabled after a run, although the panel is enabled
    // again; Refresh opens both.
    grp_transaksi->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    ShowMsg(1, savings::CollectiveDoneText(QStringLiteral("Proses Penyimpanan Selesai..."), tally));
    sPanel2->setEnabled(true);
    // Shows what is still open: payments whose flg_bayar is no longer 0 drop out of the list and
    // of the total.
    MyQTabunganTunaiKolektifAfterRefresh();
}

// Shows the validation slip for the collector's payments. It uses the collector fields without a
// test, which holds because its button is created for Jutra alone.
void Tfr_SetoranTabunganKolektifMitra::bt_validasiClick()
{
    if (!CheckRequiredFields())
        return;
    if (MyQTabunganTunaiKolektif.rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data..."));
        return;
    }
    try {
        // The time comes from the database, not from this computer's clock.
        const QString jam = GetSQLValue(QStringLiteral("select %1.get_jam() as hasil").arg(DbName));
        WriteUserLog(objectName(), true,
                     QStringLiteral("Cetak Validasi ") + cb_kodetransaksi->currentText() + QStringLiteral(", Tanggal : ")
                         + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Kode Kolektor : ") + kode_kolektor->text()
                         + QStringLiteral(", Nama Kolektor : ") + nm_kolektor->text() + QStringLiteral(", ") + windowTitle());
        // Override cursors are stacked, so each one set needs its own restore, on the normal path
        // and in the handler. If an error comes before this line, the restore in the handler finds
        // nothing to undo and does nothing.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bt_validasi->setEnabled(false);
        // The heading is found by its object name, so the label made by BatchHeading has to keep
        // the name "sLabelCaption".
        const QString heading = findChild<QLabel*>(QStringLiteral("sLabelCaption"))->text();
        // Four lines: the collector, the receipt number, the transaction with the heading, and the
        // teller with date and time. The approver is added to the second line only when
        // ReprintApproverId is filled.
        const QStringList lines{
            QStringLiteral("Kode Kolektor : ") + kode_kolektor->text() + QStringLiteral("  Nama Kolektor : ") + nm_kolektor->text(),
            no_kwitansi->text() + (IsBlank(ReprintApproverId) ? QString() : QStringLiteral(" / Otorisasi : ") + ReprintApproverId),
            cb_kodetransaksi->currentText() + u' ' + heading,
            QStringLiteral("Teller : ") + LoginUser.toUpper() + QStringLiteral("  Tgl : ") + tgl_transaksi->date().toString(QStringLiteral("dd/MM/yyyy"))
                + QStringLiteral("  Jam : ") + jam};
        PreviewValidation(this, lines.join(QStringLiteral("\r\n")));
        QApplication::restoreOverrideCursor();
    } catch (const zdb::DbError& e) {
        QApplication::restoreOverrideCursor();
        ShowMsg(2, e.message());
    }
    // With "YA", which is also the default, the slip can be shown again. With another value the
    // button stays disabled after this first use, as nothing else in the class enables it.
    bt_validasi->setEnabled(GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    setTag(0);
}

