/*
 * Collects savings transactions in a work table, shows them in a grid with their total and books
 * them as one run. UPLOAD rows come from an Excel sheet through importFile, LANTO rows from a fill
 * statement in cb_tipedataChange; after either, MyQTabunganTunaiKolektifAfterRefresh re-reads the
 * grid, the label and total_. bt_saveClick reads the list afresh, gathers the screen's choices
 * into a CollectiveRun, has them checked and, for withdrawals, authorised, and then hands the rows
 * over for booking. FormCreate must create the table before the list can be read, and
 * dropWorkTable removes it when the screen ends.
 */
#include "savings/SetoranTabunganKolektif.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/CollectiveStore.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <memory>

using namespace savings::rules;

namespace {

// The texts are cut by position: kodeTrans() takes the first 3 characters as the code, and
// cb_kodetransaksiChange takes up to 30 characters from position 6 as the description. "200 -
// Penarikan Tabungan Tunai" gives "200" and "Penarikan Tabungan Tunai". A new entry must keep the
// three-character code and the " - " after it; the longest description here, that of 202, is
// exactly 30 characters.
const QStringList kCodes{QStringLiteral("100 - Setoran Tabungan Tunai"), QStringLiteral("102 - Setoran Tabungan OB dari COA"),
                         QStringLiteral("200 - Penarikan Tabungan Tunai"), QStringLiteral("202 - Penarikan Tabungan OB dari COA")};

// One authorisation covers a withdrawal run: its total against the
// authoriser's limit, never the teller himself.
bool askWithdrawalAuthorisation(QWidget* owner, Amount total, const QString& tob, const QString& kind, const QDate& date, int rows,
                                QString& approverId)
{
    // `kind` is the full text of the chosen code, so the details shown to the authoriser carry
    // code and name. The approver's id comes back through approverId, which the save passes as
    // run.otorisasi.
    return savingsui::AskSavingsAuthorisation(
        owner, total, tob, kind + QStringLiteral(" Kolektif"),
        QStringLiteral("Transaksi=") + kind + QStringLiteral(" Kolektif\r\nTanggal Transaksi=") + LongDateId(date)
            + QStringLiteral("\r\nJumlah Rekening=") + QString::number(rows) + QStringLiteral("\r\nJumlah Penarikan=") + total.toDisplay(2)
            + QStringLiteral("\r\nNama Teller=") + LoginUser.toUpper(),
        approverId);
}

}  // namespace

// Builds the widgets first, then connects them, then runs FormCreate, which sets values in widgets
// and therefore needs all of them to exist.
Tfr_SetoranTabunganKolektif::Tfr_SetoranTabunganKolektif(QWidget* parent) : Tfr_SheetBatchForm(parent)
{
    setObjectName(QStringLiteral("fr_SetoranTabunganKolektif"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    setSizeGripEnabled(true);
    auto* heading = savingsui::BatchHeading(this, QStringLiteral("Entry Transaksi Setoran Tabungan Kolektif"));

    grp_transaksi = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_transaksi->setObjectName(QStringLiteral("grp_transaksi"));
    cb_kodetransaksi = new QComboBox(grp_transaksi);
    cb_kodetransaksi->setObjectName(QStringLiteral("cb_kodetransaksi"));
    cb_kodetransaksi->addItems(kCodes);
    tgl_transaksi = new QDateEdit(grp_transaksi);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    no_kwitansi = new QLineEdit(grp_transaksi);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setMaxLength(50);
    no_kwitansi->setMaximumWidth(220);
    no_kwitansi->setToolTip(QStringLiteral("No. Bukti"));
    keterangan = new QPlainTextEdit(grp_transaksi);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(48);
    chk_masuk_blokir = new QCheckBox(QStringLiteral("Masukkan Dalam Daftar Blokir"), grp_transaksi);
    chk_masuk_blokir->setObjectName(QStringLiteral("chk_masuk_blokir"));
    cb_tipedata = new QComboBox(grp_transaksi);
    cb_tipedata->setObjectName(QStringLiteral("cb_tipedata"));
    cb_tipedata->addItems({QStringLiteral("UPLOAD"), QStringLiteral("LANTO")});
    const savingsui::CoaGroup coa = savingsui::MakeCoaGroup(grp_transaksi);
    grp_coa = coa.grp_coa;
    no_rek_coa = coa.no_rek_coa;
    nm_rek_coa = coa.nm_rek_coa;
    bt_search_rek_coa = coa.bt_search_rek_coa;
    auto* master = new QFormLayout(grp_transaksi);
    master->addRow(QStringLiteral("Kode Transaksi"), cb_kodetransaksi);
    master->addRow(QStringLiteral("Tanggal"), tgl_transaksi);
    master->addRow(QStringLiteral("No. Bukti"), no_kwitansi);
    master->addRow(QStringLiteral("Keterangan"), keterangan);
    master->addRow(QString(), chk_masuk_blokir);
    master->addRow(QStringLiteral("Tipe Data"), cb_tipedata);
    master->addRow(grp_coa);

    grp_data = new QGroupBox(QStringLiteral("Data"), this);
    grp_data->setObjectName(QStringLiteral("grp_data"));
    MyQTabunganTunaiKolektif.setConnection(MainConnection());
    // &TABLE is a macro that FormCreate fills once the work table has its name; the query cannot
    // be opened before that.
    MyQTabunganTunaiKolektif.setSql(
        QStringLiteral("SELECT id, no_rekening_tab, no_rekening_kre, nama, jumlah, no_bss, keterangan FROM &TABLE &WHERE &ORDER"));
    DBGrid1 = new zgrid::DataGrid(grp_data);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The column keys must match the field names of the SELECT above.
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("no_rekening_tab"), QStringLiteral("No. Rekening Tab")},
                         {QStringLiteral("no_rekening_kre"), QStringLiteral("No. Rekening Kredit")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("jumlah"), QStringLiteral("Jumlah"), zgrid::CellFormat::Amount},
                         {QStringLiteral("no_bss"), QStringLiteral("No. BSS")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")}});
    DBGrid1->setLook(SessionGridLook());
    pn_file = new QWidget(grp_data);
    pn_file->setObjectName(QStringLiteral("pn_file"));
    nama_file = new QLineEdit(pn_file);
    nama_file->setObjectName(QStringLiteral("nama_file"));
    nama_file->setReadOnly(true);
    bt_open = ScreenButton(pn_file, "bt_open", QStringLiteral("Buka File Excel"));
    bt_open->setToolTip(QStringLiteral("Buka File Excel"));
    auto* file = new QHBoxLayout(pn_file);
    file->setContentsMargins(0, 0, 0, 0);
    file->addWidget(nama_file, 1);
    file->addWidget(bt_open);
    auto* data = new QVBoxLayout(grp_data);
    data->addWidget(DBGrid1, 1);
    data->addWidget(pn_file);

    const savingsui::BatchPanel panel = savingsui::MakeBatchPanel(this, QStringLiteral("Total Debet : "), QStringLiteral("Clear"));
    sGauge1 = panel.sGauge1;
    sPanel2 = panel.sPanel2;
    sLabelTotal = panel.sLabelTotal;
    bt_clear = panel.bt_clear;
    bt_save = panel.bt_save;
    bt_cancel = panel.bt_cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grp_transaksi);
    layout->addWidget(grp_data, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);
    resize(1100, 680);

    // Connected only after the combo boxes have their items: adding the first item already changes
    // the current index and would run these slots on a half-built screen.
    connect(cb_kodetransaksi, &QComboBox::currentIndexChanged, this, &Tfr_SetoranTabunganKolektif::cb_kodetransaksiChange);
    connect(cb_tipedata, &QComboBox::currentIndexChanged, this, &Tfr_SetoranTabunganKolektif::cb_tipedataChange);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    connect(bt_search_rek_coa, &QPushButton::clicked, this, &Tfr_SetoranTabunganKolektif::bt_search_rek_coaClick);
    connect(bt_open, &QPushButton::clicked, this, &Tfr_SetoranTabunganKolektif::bt_openClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_SetoranTabunganKolektif::bt_saveClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_SetoranTabunganKolektif::bt_clearClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_SetoranTabunganKolektif::bt_cancelClick);
    // A virtual call from a constructor reaches this class's own FormCreate, not an override in a
    // class derived from it.
    FormCreate();
}

// Sets the starting values, creates the work table and proposes a receipt number. The database
// steps share one try block, so when the table cannot be created the message is shown and no
// number is drawn.
void Tfr_SetoranTabunganKolektif::FormCreate()
{
    Tfr_template::FormCreate();
    tgl_transaksi->setDate(SystemDate);
    // Disabled on its own account, so the date stays locked at SystemDate even when bt_clearClick
    // enables the group around it again.
    tgl_transaksi->setEnabled(false);
    no_kwitansi->clear();
    cb_kodetransaksiChange();
    try {
        table_ = UserWorkTableName(QStringLiteral("MyTB"));
        // A table of the same name may be left from a session that did not end normally; it is
        // dropped so that the list starts with the current columns and no old rows.
        RunSQLNoLog(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
        RunSQLNoLog(savings::CollectiveWorkTableSql(table_));
        MyQTabunganTunaiKolektif.setMacro(QStringLiteral("TABLE"), table_);
        // Does the first fill and opens the query, so it has to follow the creation of the table
        // and the setting of the macro.
        cb_tipedataChange();
        // The setting must read exactly "YA"; when it is missing the default is an empty text and
        // the teller types the receipt number himself.
        if (GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_CETAK_KUITANSI_KHUSUS"), QString()) == u"YA")
            no_kwitansi->setText(NextNumberFromTemplate(QStringLiteral("kretrans"), QStringLiteral("kuitansi"),
                                                        QStringLiteral("APP_TEMPLATE_NO_KUITANSI_TABUNGAN"), tgl_transaksi->date(),
                                                        LoginKodeKantor, QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MarkFieldsFilled();
}

// Puts the code's description into the remarks, replacing what was typed there, and shows the
// counter account for transfer codes only.
void Tfr_SetoranTabunganKolektif::cb_kodetransaksiChange()
{
    keterangan->setPlainText(cb_kodetransaksi->currentText().mid(6, 30));
    const bool transfer = savings::IsCollectiveTransferCode(kodeTrans());
    // A counter account left from an earlier transfer choice is emptied, because the hidden group
    // would otherwise keep a value the teller can no longer see.
    if (!transfer) {
        no_rek_coa->clear();
        nm_rek_coa->clear();
    }
    grp_coa->setVisible(transfer);
}

// Starts the list over for the chosen source: the rows gathered so far are thrown away, then LANTO
// is filled at once while UPLOAD stays empty until a sheet is opened.
void Tfr_SetoranTabunganKolektif::cb_tipedataChange()
{
    // Until FormCreate has named the work table, and again after dropWorkTable, there is nothing
    // to empty or fill.
    if (table_.isEmpty())
        return;
    pn_file->setVisible(!lanto());
    try {
        RunSQLNoLog(QStringLiteral("TRUNCATE TABLE ") + table_);
        if (lanto())
            RunSQLNoLog(savings::CollectiveLantoFillSql(table_, CollectiveFamily(kodeTrans()), tgl_transaksi->date()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Also reached after a database error, so the grid and the total show what the table really
    // holds.
    MyQTabunganTunaiKolektifAfterRefresh();
}

// Re-reads the work table into the grid, the label and total_. Whoever changes the table must call
// it, since runAllowed and bt_saveClick work from this query's rows and from total_, not from the
// table itself.
void Tfr_SetoranTabunganKolektif::MyQTabunganTunaiKolektifAfterRefresh()
{
    if (!MyQTabunganTunaiKolektif.open()) {
        ShowMsg(2, MyQTabunganTunaiKolektif.errorText());
        return;
    }
    DBGrid1->setQuery(&MyQTabunganTunaiKolektif);
    // Reset before the reading, so that a failure in either statement leaves zero here and not the
    // total of an earlier list.
    total_ = Amount();
    try {
        sLabelTotal->setText(
            GetSQLValue(QStringLiteral("SELECT CONCAT(\"Total Debet : \",FORMAT(IFNULL(SUM(jumlah),0),2)) AS label_jumlah FROM ") + table_));
        // The sum is read a second time without FORMAT, whose thousands separators are meant for
        // the eye. Rows of 1000000 and 250000.50 show as "Total Debet : 1,250,000.50", while
        // total_ is read from 1250000.50. IFNULL covers the empty table, where SUM gives NULL.
        total_ = Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(SUM(jumlah),0) AS hasil FROM ") + table_));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_SetoranTabunganKolektif::no_rek_coaExit() { savingsui::CheckTransferGlAccount(no_rek_coa, nm_rek_coa); }

void Tfr_SetoranTabunganKolektif::bt_search_rek_coaClick()
{
    // The form's tag becomes 1 only when the picker reports a choice; bt_clearClick sets it back
    // to 0.
    if (savingsui::PickTransferGlAccount(this, no_rek_coa, nm_rek_coa))
        setTag(1);
}

void Tfr_SetoranTabunganKolektif::bt_openClick()
{
    const QString path = savingsui::AskImportFile(this, nama_file, [this] { MyQTabunganTunaiKolektifAfterRefresh(); });
    if (!path.isEmpty())
        importFile(path);
}

// Reads the sheet, resolves its accounts through two look-ups and inserts the accepted rows into
// the work table. Database errors are kept in `failed` and reported at the end, after the gauge
// and the grid are back in their normal state.
void Tfr_SetoranTabunganKolektif::importFile(const QString& path)
{
    const std::optional<QVector<QVector<QVariant>>> cells = savingsui::ReadLembar1(path);
    if (!cells)
        return;
    // The maximum is one less than the number of sheet rows: 11 rows give 10. The lower bound of
    // zero covers an empty sheet, which would otherwise give -1.
    sGauge1->setRange(0, std::max(0, int(cells->size()) - 1));
    sGauge1->setValue(0);
    sGauge1->show();
    // advance() lets the application handle events while the import runs, so the grid is locked
    // against use until the rows are in.
    DBGrid1->setEnabled(false);
    zdb::SqlConnection* c = MainConnection();
    QString failed;
    CollectiveLookups lookups;
    int looked = 0;
    // The gauge follows the look-ups, one or two per sheet row.
    const auto advance = [this, &looked] {
        // Look-ups can outnumber the gauge's steps. With a maximum of 10, the 14th look-up still
        // sets 10; QProgressBar ignores a value beyond its range.
        sGauge1->setValue(std::min(sGauge1->maximum(), ++looked));
        QApplication::processEvents();
    };
    // Returns the owner's name for a savings account, or an empty text when there is no such
    // account or no customer joined to it. A database error leaves as an exception and ends the
    // import.
    lookups.savingsOwner = [&](const QString& no_rekening) {
        advance();
        zdb::SqlQuery q(c, StatementPrefix()
                               + QStringLiteral("SELECT n.nama_nasabah FROM %1.tabung b JOIN %1.nasabah n ON n.nasabah_id = b.nasabah_id "
                                                "WHERE b.no_rekening = :rek")
                                     .arg(DbName));
        q.bindValue(QStringLiteral(":rek"), no_rekening);
        q.openOrThrow();
        return q.isEmpty() ? QString() : q.text(QStringLiteral("nama_nasabah")).trimmed();
    };
    // Returns the savings account linked to a loan together with the customer's name. An unknown
    // loan and a loan without a linked account look the same to the caller: a pair of empty texts.
    lookups.loanSavings = [&](const QString& no_rekening_kre) {
        advance();
        zdb::SqlQuery q(c, StatementPrefix()
                               + QStringLiteral("SELECT IFNULL(k.norek_tabungan, '') AS norek_tabungan, n.nama_nasabah FROM %1.kredit k "
                                                "JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id WHERE k.no_rekening = :rek")
                                     .arg(DbName));
        q.bindValue(QStringLiteral(":rek"), no_rekening_kre);
        q.openOrThrow();
        const QString tab = q.isEmpty() ? QString() : q.text(QStringLiteral("norek_tabungan")).trimmed();
        return tab.isEmpty() ? std::pair<QString, QString>() : std::pair{tab, q.text(QStringLiteral("nama_nasabah")).trimmed()};
    };
    std::vector<CollectiveDrop> dropped;
    try {
        // The whole sheet is resolved before the first insert, so a look-up that fails adds no row
        // to the work table.
        const CollectiveImport imported = ImportCollectiveSheet(*cells, lookups);
        // Empty texts stay texts, not NULL, as the staged rows' do.
        const auto text = [](const QString& v) { return v.isNull() ? QStringLiteral("") : v; };
        for (const CollectiveRow& r : imported.rows) {
            zdb::SqlQuery ins(c, QStringLiteral("INSERT INTO %1 (no_rekening_tab, no_rekening_kre, nama, jumlah, no_bss, keterangan) "
                                                "VALUES (:tab, :kre, :nama, :jumlah, :bss, :ket)")
                                     .arg(table_));
            // Texts are cut to fixed lengths before they are bound: an account number of 30
            // characters keeps its first 25. The amount below is passed whole.
            ins.bindValue(QStringLiteral(":tab"), text(r.no_rekening_tab.left(25)));
            ins.bindValue(QStringLiteral(":kre"), text(r.no_rekening_kre.left(25)));
            ins.bindValue(QStringLiteral(":nama"), text(r.nama.left(100)));
            ins.bindValue(QStringLiteral(":jumlah"), r.jumlah.toSql());
            ins.bindValue(QStringLiteral(":bss"), text(r.no_bss.left(25)));
            ins.bindValue(QStringLiteral(":ket"), text(r.keterangan.left(250)));
            if (!ins.exec())
                throw zdb::DbError(ins.errorText());
        }
        // Reached only when every insert succeeded; after a failure the list of dropped rows stays
        // empty and the failure alone is reported.
        dropped = imported.dropped;
    } catch (const zdb::DbError& e) {
        failed = e.message();
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    MyQTabunganTunaiKolektifAfterRefresh();
    savingsui::ReportSheetImport(failed, dropped);
}

// Runs the checks from cheapest to dearest: an empty list, the code with its account, the
// confirmation for blocking, then the search for earlier bookings. It counts the rows of the open
// query, so the list must be refreshed first. The database search can throw DbError, which the
// caller has to catch.
bool Tfr_SetoranTabunganKolektif::runAllowed()
{
    const QString kode = kodeTrans();
    if (MyQTabunganTunaiKolektif.rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada..."));
        return false;
    }
    if (const QString refusal = savings::CollectiveCodeRefusal(kode, KodePerkKas, no_rek_coa->text()); !refusal.isEmpty()) {
        ShowMsg(2, refusal);
        // The focus moves only when the blank account is the likely reason and its field is
        // visible, which is the case for transfer codes.
        if (savings::IsCollectiveTransferCode(kode) && IsBlank(no_rek_coa->text()))
            no_rek_coa->setFocus();
        return false;
    }
    if (chk_masuk_blokir->isChecked() && !ShowMsg(3, QStringLiteral("Transaksi ini akan dimasukkan dalam daftar blokir, Lanjutkan ?")))
        return false;
    // A sheet booked once already (same date and receipt number, same
    // accounts and amounts) is booked again only when the teller says so.
    if (!lanto()) {
        // The explicit COLLATE lets MySQL compare account numbers of two tables whose collations
        // may differ. All four values go in through one arg() call, so a "%1" typed in the receipt
        // number is not taken for a placeholder. The number is trimmed just as it is for the run.
        const int before = GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1 w JOIN %2.setoran_tab_kolektif s ON "
                                                      "s.no_rekening_tab = w.no_rekening_tab COLLATE utf8mb4_general_ci AND s.jumlah = w.jumlah "
                                                      "WHERE s.tgl_trans = %3 AND s.no_bukti = %4")
                                           .arg(table_, DbName, SqlDate(tgl_transaksi->date()), QuotedStr(no_kwitansi->text().trimmed())))
                               .toInt();
        if (before > 0
            && !ShowMsg(3, QStringLiteral("%1 baris data ini sudah pernah disimpan dengan tanggal dan No. Bukti yang sama, "
                                          "tetap simpan ?")
                               .arg(before)))
            return false;
    }
    return true;
}

// Books the list: two confirmations, a fresh read, the checks, the authorisation, the booking and
// the journal call. Each early exit after the buttons are locked must call reopen(), or the teller
// is left with a dead panel.
void Tfr_SetoranTabunganKolektif::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")))
        return;
    if (!CheckRequiredFields())
        return;
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;
    // Rows, count and total_ are read anew, so the log, the authorisation and the booking all
    // speak of the same list.
    MyQTabunganTunaiKolektifAfterRefresh();
    zdb::SqlQuery& q = MyQTabunganTunaiKolektif;
    // Written before the checks, so a run that is then refused leaves a log entry too.
    WriteUserLog(objectName(), true,
                 windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Jml Rec : ") + QString::number(q.rowCount())
                     + QStringLiteral(", ") + sLabelTotal->text());
    // The booking lets events through while it runs; with the buttons locked, a second click
    // cannot start another run inside the first.
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    const auto reopen = [this] {
        bt_save->setEnabled(true);
        sPanel2->setEnabled(true);
    };
    savings::CollectiveRun run;
    run.kode_trans = kodeTrans();
    run.codeText = cb_kodetransaksi->currentText();
    run.tgl_trans = tgl_transaksi->date();
    run.kuitansi = no_kwitansi->text().trimmed();
    // Cash codes carry an empty counter account, whatever the hidden field may hold.
    run.kode_perk_ob = savings::IsCollectiveTransferCode(run.kode_trans) ? no_rek_coa->text().trimmed() : QString();
    run.block = chk_masuk_blokir->isChecked();
    run.source = lanto() ? CollectiveSource::Lanto : CollectiveSource::Upload;
    run.userid = LoginUserId;
    run.userName = LoginUser;
    run.kode_kantor = LoginKodeKantor;
    try {
        if (!runAllowed()) {
            reopen();
            return;
        }
        // True only for the exact value "OTOMATIS"; a missing setting counts as not verified.
        run.verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QString()) == u"OTOMATIS";
        run.tellerName = GetSQLValue(QStringLiteral("SELECT nama AS hasil FROM %1.`user` WHERE user_id=%2").arg(DbUser, QuotedStr(LoginUserId)));
        run.ip_add = GetLocalIP();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        reopen();
        return;
    }
    // Asked once for the whole run, after the checks and before the first row is booked. A refusal
    // gives the screen back with the list untouched.
    if (CollectiveFamily(run.kode_trans) == u"200"
        && !askWithdrawalAuthorisation(this, total_, CollectiveTob(run.kode_trans), run.codeText, run.tgl_trans, q.rowCount(),
                                       run.otorisasi)) {
        reopen();
        return;
    }

    std::vector<savings::CollectiveBooking> bookings;
    // Copies every row before the booking starts, so the run no longer depends on the query or the
    // grid. Account numbers and no_bss are trimmed; names and remarks are taken as stored.
    for (int r = 0; r < q.rowCount(); ++r) {
        auto field = [&q, r](const char* name) { return q.value(r, q.fieldIndex(QString::fromLatin1(name))).toString(); };
        savings::CollectiveBooking b;
        b.row.no_rekening_tab = field("no_rekening_tab").trimmed();
        b.row.no_rekening_kre = field("no_rekening_kre").trimmed();
        b.row.nama = field("nama");
        b.row.jumlah = Amount::fromText(field("jumlah"));
        b.row.no_bss = field("no_bss").trimmed();
        b.row.keterangan = field("keterangan");
        b.stagedId = field("id").toLongLong();
        bookings.push_back(b);
    }
    // Here the maximum is the number of rows itself: with 25 rows the gauge is full when `done`
    // reaches 25.
    sGauge1->setRange(0, int(bookings.size()));
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);
    const savings::CollectiveTally tally = savings::BookCollectiveRows(run, bookings, objectName(), [this](int done) {
        sGauge1->setValue(done);
        QApplication::processEvents();
    });
    // The sheet's rows of this office have no journal of their own yet:
    // the collective routine writes one for each row no job has posted.
    if (run.source == CollectiveSource::Upload && tally.booked > 0) {
        QStringList script = NewScript();
        script << savings::CollectiveJournalCall(run.tgl_trans, run.kuitansi);
        SaveScriptWithRetry(script, objectName());
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    // The finished run stays locked: the panel comes back below, but bt_save stays disabled until
    // bt_clearClick, so the same list is not booked again by another click.
    grp_transaksi->setEnabled(false);
    grp_data->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    ShowMsg(1, savings::CollectiveDoneText(QStringLiteral("Proses Penyimpanan Selesai..."), tally));
    sPanel2->setEnabled(true);
    MyQTabunganTunaiKolektifAfterRefresh();
}

// Undoes the lock a finished run leaves behind: both groups and the save button are enabled and
// the cancel button gets its first caption back.
void Tfr_SetoranTabunganKolektif::bt_clearClick()
{
    grp_transaksi->setEnabled(true);
    grp_data->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    nama_file->clear();
    setTag(0);
    cb_tipedataChange();
    try {
        RunSQLNoLog(QStringLiteral("TRUNCATE TABLE ") + table_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MyQTabunganTunaiKolektifAfterRefresh();
    bt_save->setEnabled(true);
    sPanel2->setEnabled(true);
}

// Called from done() and again from the destructor. Clearing table_ makes the second call
// harmless, since it then finds no name to drop. The query is closed first because it reads from
// the table.
void Tfr_SetoranTabunganKolektif::dropWorkTable()
{
    MyQTabunganTunaiKolektif.close();
    if (!table_.isEmpty())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
    table_.clear();
}

// The table goes before the base class ends the dialog; a form destroyed without passing through
// here is covered by the destructor.
void Tfr_SetoranTabunganKolektif::done(int result)
{
    dropWorkTable();
    Tfr_template::done(result);
}

Tfr_SetoranTabunganKolektif::~Tfr_SetoranTabunganKolektif() { dropWorkTable(); }
