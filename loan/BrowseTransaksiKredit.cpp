/*
 * Lists the loan transactions of one office and deletes, reposts or repairs them after an
 * approval. Each list is opened through openList, which keeps the condition, so that reposting and
 * repair can show the same list again. The three writing actions first settle a save left pending
 * by resumePending's rules, then check the rows, ask the user, call approved and hand the row ids
 * with a script builder to runRows. The accrual filter puts its hits in a work table named for
 * this window, and that table lives until the window is destroyed.
 */
#include "loan/BrowseTransaksiKredit.h"

#include "core/DateUtils.h"
#include "core/LoanHistoryLink.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "loan/RepostStore.h"
#include "loan/RowSaves.h"
#include "loan/StoreSql.h"
#include "loan/TransactionBrowserStore.h"
#include "loan/TransactionList.h"
#include "platform/grid/GridSql.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QHBoxLayout>
#include <QDateTime>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>


namespace {

// Also handed to the deletion script, so changing it affects more than the window's object name.
const QString kForm = QStringLiteral("fr_BrowseTransaksiKredit");
const QString kNoRows = QStringLiteral("Maaf, Tidak ada data !");
const QString kFilterHint = QStringLiteral("<No Rekening> atau <Nama>");
// The accrual filter and repair change posted interest: they are granted
// like a menu item, not to everyone who may browse.
const QString kPyadRight = QStringLiteral("fr_RepairPYADKredit");
}  // namespace

Tfr_BrowseTransaksiKredit::Tfr_BrowseTransaksiKredit(QWidget* parent)
    : Tfr_template(parent), MyQBrowseKredit(MainConnection()), MyQLapKodeKantor(MainConnection())
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Browse Transaksi Kredit"));
    setSizeGripEnabled(true);
    MyQBrowseKredit.setSql(loan::KreListSql());
    // The &WHERE macro is filled in FormCreate, once the user's rights are known. The column
    // nama_kantor1 joins code and name, as in "001 - Pusat".
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, nama_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama_kantor1, "
                                           "nama_database FROM %1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                                .arg(DbName));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBrowseKredit);
    DBGrid1->setColumns(loan::KreListColumns());
    // Several rows can be selected: deletion and reposting take the whole selection, while
    // preview, repair and history use the current row.
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);

    kode = new QLineEdit(this);
    kode->setObjectName(QStringLiteral("kode"));
    kode->setReadOnly(true);
    kode->setMaximumWidth(60);
    deskripsi = new QLineEdit(this);
    deskripsi->setObjectName(QStringLiteral("deskripsi"));
    deskripsi->setReadOnly(true);
    sBitBtn1 = new QToolButton(this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setText(QStringLiteral("..."));
    nm_filter = new QLineEdit(this);
    nm_filter->setObjectName(QStringLiteral("nm_filter"));
    nm_filter->setPlaceholderText(kFilterHint);
    DBGrid1->setSearchBox(nm_filter, zgrid::DataGrid::Typing::Append, QStringLiteral("-."));
    tgl1 = loan::KreDateBox(this, "tgl1");
    tgl2 = loan::KreDateBox(this, "tgl2");
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    // Enter in the filter box thus reads the list again.
    bt_refresh->setDefault(true);
    jml_pokok = loan::KreTotalBox(this, "jml_pokok", QStringLiteral("Jumlah Pokok"));
    jml_bunga = loan::KreTotalBox(this, "jml_bunga", QStringLiteral("Jumlah Bunga"));
    jml_denda = loan::KreTotalBox(this, "jml_denda", QStringLiteral("Jumlah Denda"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Hapus Transaksi"));
    bt_riwayatkredit = ScreenButton(this, "bt_riwayatkredit", QStringLiteral("Riwayat Kredit"));
    bt_riwayatkredit->setToolTip(QStringLiteral("Riwayat Kredit"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    bt_filter_accrual = new QToolButton(this);
    bt_filter_accrual->setObjectName(QStringLiteral("bt_filter_accrual"));
    bt_filter_accrual->setText(QStringLiteral("PYAD"));
    bt_filter_accrual->setToolTip(QStringLiteral("Filter PYAD"));
    bt_repair = new QToolButton(this);
    bt_repair->setObjectName(QStringLiteral("bt_repair"));
    bt_repair->setText(QStringLiteral("Repair"));
    bt_repair->setToolTip(QStringLiteral("Repair PYAD"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    // Hidden until a run over rows needs it; runRows hands it on together with the grid.
    sGauge1->hide();

    auto* office = new QHBoxLayout;
    office->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    office->addWidget(kode);
    office->addWidget(deskripsi, 1);
    office->addWidget(sBitBtn1);
    auto* filter = new QHBoxLayout;
    filter->addWidget(nm_filter, 1);
    filter->addWidget(new QLabel(QStringLiteral("Dari Tanggal"), this));
    filter->addWidget(tgl1);
    filter->addWidget(new QLabel(QStringLiteral("s/d"), this));
    filter->addWidget(tgl2);
    filter->addWidget(bt_refresh);
    auto* totals = new QHBoxLayout;
    for (AmountInput* box : {jml_pokok, jml_bunga, jml_denda}) {
        totals->addWidget(new QLabel(box->caption(), this));
        totals->addWidget(box);
    }
    totals->addStretch(1);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {bt_cell, bt_posting_jurnal, bt_preview_jurnal, bt_delete})
        bottom->addWidget(b);
    bottom->addWidget(bt_riwayatkredit);
    bottom->addStretch(1);
    bottom->addWidget(bt_filter_accrual);
    bottom->addWidget(bt_repair);
    bottom->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(office);
    layout->addLayout(filter);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addWidget(sGauge1);
    layout->addLayout(bottom);
    resize(1100, 600);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_refreshClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_preview_jurnalClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_deleteClick);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_posting_jurnalClick);
    connect(bt_filter_accrual, &QToolButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_filter_accrualClick);
    connect(bt_repair, &QToolButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_repairClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_cellClick);
    connect(bt_riwayatkredit, &QPushButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_riwayatkreditClick);
    connect(sBitBtn1, &QToolButton::clicked, this, &Tfr_BrowseTransaksiKredit::sBitBtn1Click);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // A failed query is announced by the grid's signal, so the methods that open the list hold no
    // error handling of their own.
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    // Has to follow the building of the controls, as it fills them and opens the first list.
    FormCreate();
    fr_BrowseTransaksiKredit = this;
}

Tfr_BrowseTransaksiKredit::~Tfr_BrowseTransaksiKredit()
{
    // The flag is set once the filter has been used, so a window that never filtered sends no
    // DROP. IF EXISTS covers a table whose creation failed.
    if (accrualFiltered_)
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + accrualTable_);
    // A newer window may have taken the global pointer over, and then it must stay as it is.
    if (fr_BrowseTransaksiKredit == this)
        fr_BrowseTransaksiKredit = nullptr;
}

// Sets up dates, offices, order, the work table's name and the PYAD buttons, and ends by opening
// the list for the user's own office. That last step comes at the end because listCondition reads
// the dates and the office code from the controls.
void Tfr_BrowseTransaksiKredit::FormCreate()
{
    Tfr_template::FormCreate();
    if (!tgl1)
        return;  // the base constructor's call, before the controls exist
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        // No list is opened without a connection; the window stays empty.
        return;
    }
    // Administrators and members of the IT or PUSAT group get every office in this query; other
    // users get the offices that belong to their own branch.
    const bool everyOffice = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;PUSAT"));
    MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"),
                              everyOffice ? QString() : QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang));
    // A failure is reported and the setup goes on, since the transaction list does not depend on
    // this query.
    if (!MyQLapKodeKantor.open())
        ShowMsg(2, MyQLapKodeKantor.errorText());
    DBGrid1->setOrderText(QStringLiteral("KRETRANS_ID"));
    DBGrid1->setSortColumn(0);
    // The accrual-check table of this screen: the login (its plain
    // characters only, as it names a table) and the moment it opened.
    static const QRegularExpression notPlain(QStringLiteral("[^A-Za-z0-9_]"));
    // The login is copied before remove(), which changes its string in place and would otherwise
    // alter the global. A login "budi.s" contributes "budis", followed by twelve digits for day,
    // month, year, hour, minute and second, so windows opened by one user at different seconds get
    // different tables. When WorkTable gives no name, the empty string stands for "no table".
    accrualTable_ = loan::store::WorkTable(DbTemp + QStringLiteral(".MyT") + QString(LoginUser).remove(notPlain)
                                           + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyHHmmss")))
                        .value_or(QString());
    // An empty table name rules the buttons out before the right is even looked up, because the
    // filter cannot work without its table.
    const bool pyad = !accrualTable_.isEmpty() && CheckMenuRight(LoginUser, kPyadRight, QStringLiteral("Wewenang Filter dan Repair PYAD Kredit"));
    for (QToolButton* b : {bt_filter_accrual, bt_repair}) {
        b->setVisible(pyad);
        b->setEnabled(pyad);
    }
    // The code box is read-only and is changed by the office picker; its text goes into both list
    // conditions.
    kode->setText(LoginKodeKantor);
    deskripsi->setText(LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), LoginKodeKantor,
                                  QStringLiteral("nama_kantor")));
    bt_refreshClick();
}

// Picks by the loan's office, not by the office on the transaction row, and takes in code 700,
// which the cancellation screen leaves out. It ends in "AND ", so the search filter must always
// add a condition. That filter is joined on after arg(), which keeps a typed "%1" from being
// replaced.
QString Tfr_BrowseTransaksiKredit::listCondition() const
{
    return QStringLiteral("WHERE kredit.kode_kantor=%1 AND (kretrans.tgl_trans>=%2 AND kretrans.tgl_trans<=%3) "
                          "AND kretrans.my_kode_trans IN ('100','300','400','500','900','910','920','700') "
                          "AND kretrans.kode_trans NOT IN ('101','501','151','301','330') AND ")
               .arg(QuotedStr(kode->text()), SqlDate(tgl1->date()), SqlDate(tgl2->date()))
        + loan::KreListFilter(nm_filter->text());
}

// Goes back to the plain list, also when the accrual filter was showing before.
void Tfr_BrowseTransaksiKredit::bt_refreshClick()
{
    openList(listCondition());
}

void Tfr_BrowseTransaksiKredit::openList(const QString& where)
{
    // Remembered before the list is opened, so even a failed query can be tried again with the
    // same condition.
    lastWhere_ = where;
    loan::OpenKreList(MyQBrowseKredit, DBGrid1, where, jml_pokok, jml_bunga, jml_denda);
}

// Reads by row number and does not depend on where the query stands, which lets a run over a
// selection fetch ids without moving the current row.
qint64 Tfr_BrowseTransaksiKredit::idAt(int row) const
{
    return MyQBrowseKredit.value(row, MyQBrowseKredit.fieldIndex(QStringLiteral("kretrans_id"))).toLongLong();
}

QString Tfr_BrowseTransaksiKredit::textAt(int row, const char* field) const
{
    return MyQBrowseKredit.value(row, MyQBrowseKredit.fieldIndex(QString::fromLatin1(field))).toString();
}

void Tfr_BrowseTransaksiKredit::sBitBtn1Click()
{
    // The picker writes the code and the name into the two boxes itself; the list is read again
    // only if an office was really chosen.
    if (loan::PickListOffice(this, QStringLiteral("Browse Transaksi Kredit"), QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"), kode,
                             deskripsi))
        bt_refreshClick();
}

void Tfr_BrowseTransaksiKredit::bt_cellClick() { loan::ToggleCellMode(DBGrid1); }

void Tfr_BrowseTransaksiKredit::bt_preview_jurnalClick()
{
    // Guards the row number below: with no current row it would be negative.
    if (!MyQBrowseKredit.isActive() || MyQBrowseKredit.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, kNoRows);
        return;
    }
    const int row = DBGrid1->currentRow();
    loan::PreviewKreJournal(this, idAt(row), textAt(row, "my_kode_trans"), textAt(row, "trans_id_source"));
}

// Passes the rows to rows_, which also keeps a save of unknown outcome for resumePending. Callers
// treat the result as the number of rows written. The builder returns the statements and a flag;
// only the deletion can set that flag, and only the deletion supplies a noteAfter text.
int Tfr_BrowseTransaksiKredit::runRows(const QList<qint64>& ids, const RowScript& scriptOf, const QString& question,
                                       const QString& done, const QString& noteAfter)
{
    return rows_.run(DBGrid1, sGauge1, ids, scriptOf, question, done, noteAfter);
}

// Must come first in each writing action. True means that this click was spent on the earlier
// save, so the caller has to return and the user clicks again for the new one. The list is
// reloaded because the settled save may have changed it.
bool Tfr_BrowseTransaksiKredit::resumePending()
{
    if (!rows_.resume())
        return false;
    bt_refreshClick();
    return true;
}

// Shows the approval dialog for one action and returns true only if it was granted. The message
// describes the row `current`, and requestKey tells the kinds of request apart. Only the yes or no
// leaves this method, because the dialog is destroyed on return.
bool Tfr_BrowseTransaksiKredit::approved(int current, const QString& operation, const QString& reasonLabel, const QString& requestKey)
{
    auto amount = [&](const char* field) { return Amount::fromText(textAt(current, field)); };
    // Discounts are taken off what was paid: pokok 100, bunga 20 and denda 5 with a disc_denda of
    // 5 and the rest zero give 120. The sum is shown in the message and used nowhere else.
    const Amount sum = amount("pokok") + amount("bunga") + amount("denda") + amount("adm_lainnya") + amount("tabungan")
                       + amount("adm_lainnya1") - amount("disc_denda") - amount("discount");
    auto money = [&](const char* field) { return amount(field).toDisplay(2); };
    const QString name = textAt(current, "nama_nasabah");
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(QStringLiteral("Permintaan Otorisasi ") + operation);
    request->Label2->setText(reasonLabel);
    // These globals describe the request to the dialog, so they are filled before it runs.
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = requestKey;
    BatalSubject = operation + QStringLiteral(" a/n:") + name;
    BatalPesan = QStringList{QStringLiteral("Transaksi=") + operation,
                             QStringLiteral("Tanggal Transaksi=")
                                 + LongDateId(MyQBrowseKredit.value(current, MyQBrowseKredit.fieldIndex(QStringLiteral("tgl_trans"))).toDate()),
                             QStringLiteral("No. Rekening=") + textAt(current, "no_rekening"),
                             QStringLiteral("Nama Nasabah=") + name,
                             QStringLiteral("Alamat=") + LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"),
                                                                    textAt(current, "nasabah_id"), QStringLiteral("alamat")),
                             QStringLiteral("Pembayaran Angsuran Ke=") + textAt(current, "angsuran_ke"),
                             QStringLiteral("Jumlah Angsuran Pokok=") + money("pokok"),
                             QStringLiteral("Jumlah Angsuran Bunga=") + money("bunga"),
                             QStringLiteral("Jumlah Angsuran Denda=") + money("denda"),
                             QStringLiteral("Jumlah Angsuran Pinalty=") + money("adm_lainnya"),
                             QStringLiteral("Jumlah Angsuran Tabungan=") + money("tabungan"),
                             QStringLiteral("Jumlah Angsuran Biaya Tagih=") + money("adm_lainnya1"),
                             QStringLiteral("Jumlah Angsuran Disc Denda=") + money("disc_denda"),
                             QStringLiteral("Jumlah Angsuran Disc Angsuran=") + money("discount"),
                             QStringLiteral("Jumlah Total Angsuran=") + sum.toDisplay(2),
                             QStringLiteral("Keterangan=") + textAt(current, "keterangan"),
                             QStringLiteral("Nama User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    // Starting from 0 makes a dialog that is simply closed count as not approved.
    request->setTag(0);
    ExecModal(*request);
    return request->Tag() == 2;
}

// Deletes the selected transactions. The order matters: all rows must pass the rules before the
// question, and the approval comes last before the first write, so stopping at any earlier point
// leaves the data unchanged.
void Tfr_BrowseTransaksiKredit::bt_deleteClick()
{
    if (resumePending())
        return;
    // Built once and used for every selected row, so all of them are judged by the same date,
    // rights and parameter.
    loan::rules::DeleteContext context;
    context.businessDate = SystemDate;
    context.backDate = BackDateMode;
    context.admin = IsAdminUser(LoginUser);
    context.waiveModule = GetParam(QStringLiteral("MODUL_WAIVE"), QStringLiteral("TIDAK")).trimmed().toUpper() == u"YA";
    // Every selected row passes the checks, not the current one only: a
    // second row would otherwise go without any of them.
    const auto chosen = checkedSelection(
        [&context](qint64 id) { return loan::rules::DeleteRefusal(loan::ReadKreRowFacts(id, SystemDate, context.waiveModule), context); });
    // No value means that the selection did not pass, and nothing at all is deleted, not even the
    // rows without a refusal.
    if (!chosen)
        return;
    // Refers into `chosen`, which lives until the end of the method.
    const QList<qint64>& ids = *chosen;
    // One approval covers the whole selection; its message gives the figures of the current row.
    const int current = DBGrid1->currentRow();
    if (!ShowMsg(3, QStringLiteral("Hapus Transaksi yang dipilih (%1 record) ?").arg(ids.size())))
        return;

    if (!approved(current, QStringLiteral("Penghapusan Transaksi Kredit"), QStringLiteral("Alasan Penghapusan"),
                  QStringLiteral("HAPUS_TRANSAKSI_KRE")))
        return;

    // One transaction per row: a row that fails is rolled back and
    // reported, and the rows before it stay deleted.
    const int deleted = runRows(
        ids,
        [](qint64 id) {
            // What has to be deleted is read from the database by id, not from the columns of the
            // list.
            const loan::KreDeletion d = loan::ReadKreDeletion(id);
            QStringList script = loan::KreDeletionScript(d, kForm);
            return std::make_pair(script, d.keepFeeDeferral);
        },
        SaveQuestion::Hapus, QStringLiteral("Proses berhasil menghapus (1 record) ?"),
        QStringLiteral("Data Amortisasi gagal dihapus karena dilakukan melalui transaksi pembayaran Provisi dan Adm...!"));
    // Counts the rows that went through, so it can be lower than the number in the question; with
    // none there is no success message.
    if (deleted > 0)
        ShowMsg(1, QStringLiteral("Proses berhasil menghapus (%1 record) ?").arg(deleted));
    // The selected rows may be gone, so the selection is dropped before the list is read again.
    DBGrid1->clearSelection();
    bt_refreshClick();
}

// Lends the grid, the query and idAt to the shared check. The caller's function gives a refusal
// text for an id, or no value if the row may be processed.
std::optional<QList<qint64>> Tfr_BrowseTransaksiKredit::checkedSelection(const std::function<std::optional<QString>(qint64)>& refusal)
{
    return loan::RowSaves::CheckedSelection(DBGrid1, MyQBrowseKredit, [this](int r) { return idAt(r); }, refusal);
}

// Writes the journals of the selected transactions anew, with the same steps as the deletion:
// pending save, check, question, approval, run.
void Tfr_BrowseTransaksiKredit::bt_posting_jurnalClick()
{
    if (resumePending())
        return;
    // Every selected row is checked, not the current one only: a row of an
    // earlier month or of the accruals would otherwise be reposted unseen.
    const auto ids = checkedSelection(
        [](qint64 id) { return loan::rules::RepostRefusal(loan::ReadKreRepostFacts(id), SystemDate); });
    if (!ids)
        return;
    if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (%1 record) ?").arg(ids->size())))
        return;
    if (!approved(DBGrid1->currentRow(), QStringLiteral("Reposting Transaksi Kredit"), QStringLiteral("Alasan Reposting"),
                  QStringLiteral("REPOSTING_JURNAL_KRE")))
        return;
    // Read once after the approval and shared by all rows. If reading fails, the method ends
    // before any row has been touched.
    loan::RepostRun run;
    try {
        run = loan::ReadRepostRun();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // One transaction per row: a row that fails keeps its old postings and
    // is reported; a row another module wrote (not a payment) is left alone.
    const int posted = runRows(
        *ids,
        [&run](qint64 id) {
            // The kind follows from each row's own facts, so one selection can mix kinds. For Skip
            // an empty script is returned, which holds no statement to send.
            const loan::rules::RepostKind kind = loan::rules::RepostKindOf(loan::ReadKreRepostFacts(id));
            if (kind == loan::rules::RepostKind::Skip)
                return std::make_pair(QStringList(), false);
            return std::make_pair(loan::KreRepostScript(id, kind, run), false);
        },
        SaveQuestion::Simpan, QStringLiteral("Proses berhasil memposting (1 record) ?"), QString());
    // Stays silent when no row was posted.
    if (posted > 0)
        ShowMsg(1, QStringLiteral("Proses berhasil memposting (%1 record) ?").arg(posted));
    DBGrid1->clearSelection();
    // Uses the remembered condition, so a list narrowed by the accrual filter stays narrowed after
    // reposting.
    openList(lastWhere_);
}

// Collects suspect interest payments in the work table and then shows them in the normal list. The
// table is built anew on each click, from the dates and the office now in the controls.
void Tfr_BrowseTransaksiKredit::bt_filter_accrualClick()
{
    // Here the chosen code is matched against kode_cabang, so the work table covers all offices of
    // that branch; the list opened at the end is narrowed to loans of the chosen office.
    const QString branchOffices =
        QStringLiteral("(SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2)").arg(DbName, QuotedStr(kode->text()));
    // The last day of the month before the start date: a start on 15 March goes to 1 March and
    // then one day back, to the end of February. The interest accruals are looked up on exactly
    // this day.
    const QDate monthEnd = QDate(tgl1->date().year(), tgl1->date().month(), 1).addDays(-1);
    // A group is kept in two cases. With an accrual of 50 and a taken share of 0 the first
    // applies. With 100 paid, a share of 120, an accrual of 110 and 105 returned the second
    // applies, since 100 < 120, 120 >= 110 and 105 > 100; a return of only 90 would leave it out.
    // An account without an accrual row has NULL there, so neither case can be true.
    try {
        // CREATE TABLE fails if the table is still there from an earlier click, so it is dropped
        // first.
        RunSQLNoLog(QStringLiteral("DROP TABLE IF EXISTS ") + accrualTable_);
        // Set before the table is created, so that the destructor also cleans up after a statement
        // that failed partway.
        accrualFiltered_ = true;
        // Payments whose accrued share was not taken although last month
        // accrued interest, or whose share is beyond what they paid; a
        // payment and its returns form one group (the return carries the
        // payment's id as its source).
        RunSQLNoLog(QStringLiteral(
                        "CREATE TABLE %1 SELECT MAX(IF(kt.my_kode_trans = 300, kt.kretrans_id, kt.trans_id_source)) AS kretrans_id, "
                        "kt.tgl_trans, kt.no_rekening, SUM(IF(kt.my_kode_trans = 300, kt.bunga, 0)) AS tot_bunga, "
                        "SUM(IF(kt.my_kode_trans = 500, kt.bunga, 0)) AS tot_pengembalian, "
                        "SUM(IF(kt.my_kode_trans = 300, kt.bunga_yad, 0)) AS tot_bunga_yad, MAX(pyad.bunga) AS bunga_accrual, "
                        "MAX(pyad.bunga_yad) AS saldo_accrual FROM %2.kretrans kt LEFT JOIN (SELECT no_rekening, bunga, bunga_yad "
                        "FROM %2.kretrans WHERE tgl_trans = %3 AND my_kode_trans = 400 AND kode_kantor IN %4 AND bunga <> 0) pyad "
                        "ON pyad.no_rekening = kt.no_rekening WHERE kt.tgl_trans >= %5 AND kt.tgl_trans <= %6 AND "
                        "kt.my_kode_trans IN (300, 500) AND kt.kode_kantor IN %4 AND kt.bunga <> 0 "
                        "GROUP BY kt.no_rekening, kt.tgl_trans, IF(kt.my_kode_trans = 300, kt.kretrans_id, kt.trans_id_source) "
                        "HAVING (bunga_accrual > 0 AND tot_bunga_yad = 0) OR (tot_bunga < tot_bunga_yad AND tot_bunga_yad >= "
                        "bunga_accrual AND tot_pengembalian > tot_bunga) ORDER BY kt.no_rekening")
                        .arg(accrualTable_, DbName, SqlDate(monthEnd), branchOffices, SqlDate(tgl1->date()), SqlDate(tgl2->date())));
    } catch (const zdb::DbError& e) {
        // The list on screen stays as it was, because openList has not been reached.
        ShowMsg(2, e.message());
        return;
    }
    // Shows payments only (code 300), though their returns were counted in the table. Going
    // through openList makes this the remembered condition, so the filter survives a repair or a
    // reposting until the list is refreshed.
    openList(QStringLiteral("WHERE kredit.kode_kantor=%1 AND kretrans.tgl_trans>=%2 AND kretrans.tgl_trans<=%3 AND "
                            "kretrans.kretrans_id IN (SELECT kretrans_id FROM %4) AND kretrans.my_kode_trans IN ('300')")
                 .arg(QuotedStr(kode->text()), SqlDate(tgl1->date()), SqlDate(tgl2->date()), accrualTable_));
}

// Corrects bunga_yad of the current payment. Unlike deletion and reposting it ignores the
// selection, because the question names one amount for one row.
void Tfr_BrowseTransaksiKredit::bt_repairClick()
{
    if (resumePending())
        return;
    if (!MyQBrowseKredit.isActive() || MyQBrowseKredit.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, kNoRows);
        return;
    }
    const int current = DBGrid1->currentRow();
    const qint64 id = idAt(current);
    // Both parameters must be "YA"; the result decides how the share is read and is passed on to
    // the repair script, so the two agree.
    const bool accrualShare = GetParam(QStringLiteral("KRE_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")) == u"YA"
        && GetParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("TIDAK")) == u"YA";
    loan::KreRepair repair;
    try {
        repair = loan::ReadKreRepair(id, accrualShare);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // The rule check comes before the comparison below, so the user learns why a row cannot be
    // repaired.
    if (const auto refusal = loan::rules::RepairRefusal(repair.facts)) {
        ShowMsg(2, *refusal);
        return;
    }
    // Ends without a message when there is nothing to correct. With bunga 100, bunga_yad 0 and a
    // share of 40 the repair goes on and asks about 40; a share of 0 equals the stored value and
    // stops here, as does a payment without positive interest.
    if (repair.share == repair.bunga_yad || !(repair.bunga > Amount()))
        return;
    if (!ShowMsg(3, QStringLiteral("Repair Jumlah bunga_yad sebesar ") + repair.share.toDisplay(2) + QStringLiteral(" pada kretrans ?")))
        return;
    // The user has seen the new amount before the authoriser is asked.
    if (!approved(current, QStringLiteral("Repair PYAD Transaksi Kredit"), QStringLiteral("Alasan Repair PYAD"),
                  QStringLiteral("REPAIR_PYAD_KRE")))
        return;
    const QString produkTolu = GetParam(QStringLiteral("KRE_KODE_PRODUK_TOLU"), QStringLiteral("50")).trimmed();
    // The builder ignores the id it is given, as `repair` was already read for it. It refers to
    // local variables, so it must not be called after this method returns.
    const int repaired = runRows(
        {id}, [&](qint64) { return std::make_pair(loan::KreRepairScript(repair, accrualShare, produkTolu), false); },
        SaveQuestion::Simpan, QString(), QString());
    // A repaired payment leaves the filter's list.
    if (repaired > 0 && accrualFiltered_)
        RunSQL(QStringLiteral("DELETE FROM %1 WHERE kretrans_id = %2").arg(accrualTable_, QString::number(id)));
    // Repeats the last condition: under the accrual filter it reads the work table again, now
    // without the repaired payment.
    openList(lastWhere_);
}

// Opens the loan's history from the chosen transaction up to the business date. It does nothing,
// and gives no message, if there is no current row or the OpenLoanHistory link is not set.
void Tfr_BrowseTransaksiKredit::bt_riwayatkreditClick()
{
    if (!MyQBrowseKredit.isActive() || MyQBrowseKredit.isEmpty() || DBGrid1->currentRow() < 0 || !OpenLoanHistory)
        return;
    const int row = DBGrid1->currentRow();
    LoanHistoryPreset preset;
    // Trimmed because the account number serves to find the loan, while the name is passed on as
    // it is shown.
    preset.no_rekening = textAt(row, "NO_REKENING").trimmed();
    preset.nm_nasabah = textAt(row, "nama_nasabah");
    preset.tgl1 = MyQBrowseKredit.value(row, MyQBrowseKredit.fieldIndex(QStringLiteral("TGL_TRANS"))).toDate();
    preset.tgl2 = SystemDate;
    // Without the report's own right the history can be read, not taken away.
    preset.viewOnly = !CheckMenuRight(LoginUser, QStringLiteral("fr_LapRiwayatKredit"), QStringLiteral("Laporan Riwayat Kredit"));
    OpenLoanHistory(this, preset);
}
