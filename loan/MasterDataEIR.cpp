/*
 * Lists the stored EIR computations and creates, changes and deletes them. One computation is a
 * row of master_eir plus its table in kre_jadwal_eir, tied by master_id_eir, and both are written
 * or removed by one script. Insert and Edit pass through the entry dialog: the handler sets the
 * globals EirMasterId and EirComputed, the dialog leaves its rows in EirWorkTable, and store()
 * saves the fields and those rows. The EIR batch needs no dialog and builds each loan's schedule
 * itself, under that loan's lock. The second batch fills suku_bunga_vs in kredit, which the EIR
 * batch takes as the rate of flat loans, so its result matters to later EIR runs.
 */
#include "loan/MasterDataEIR.h"

#include "core/DateUtils.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/OfficeField.h"
#include "core/Statements.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"
#include "loan/BackOfficeSupport.h"
#include "loan/EirLoan.h"
#include "loan/EirScreenSupport.h"
#include "loan/EirStore.h"
#include "loan/EntryEIR.h"
#include "loan/StoreSql.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Used both as the insert list and as the select list, so that the columns pair up by position.
// The keys master_id_eir and eir_trans_id are left out, and a statement that needs one names it in
// front.
const QString kJadwalColumns = QStringLiteral(
    "no_rekening, my_kode_trans, tgl_trans, angke, rest_angke, hari_bunga, pokok, bunga, ospokok, margin_arus_kas, eyr, "
    "margin_eyr, amor_total, unamor_total, carry_amount, amor_cost, unamor_cost, amor_fee, unamor_fee");

// Fixed notation with seven decimals and a point whatever the locale, so the text can stand in SQL
// as a number: 12.5 becomes 12.5000000.
QString rate(double v) { return QString::number(v, 'f', 7); }

// What one computation stores: the master row's values.
struct EirRow {
    QString no_rekening;
    QDate tgl_perhitungan;
    Amount provisi, adm, biaya, unamort_cost, unamort_fee;
    // suku_bunga is the contractual rate, eic the rate the computation ran with and epr the yield
    // it found. The first two can differ for a flat loan.
    double suku_bunga = 0, eic = 0, epr = 0;
};

// The SET list shared by insert and update. tgl is not in it: the inserts add it themselves, so an
// edit keeps the date on which the row was made, while create_by takes the user who saves now.
QString masterValues(const EirRow& r)
{
    // All values go in through one arg() call, which replaces the markers in a single pass. With
    // chained calls, a percent sign and digit inside an account text would be taken for a marker.
    return QStringLiteral("tgl_perhitungan=%1, no_rekening=%2, provisi=%3, adm=%4, biaya=%5, suku_bunga=%6, eic=%7, epr=%8, "
                          "unamort_cost=%9, unamort_fee=%10, create_by=%11")
        .arg(SqlDate(r.tgl_perhitungan), QuotedStr(r.no_rekening), r.provisi.toSql(2), r.adm.toSql(2), r.biaya.toSql(2),
             rate(r.suku_bunga), rate(r.eic), rate(r.epr), r.unamort_cost.toSql(2),
             r.unamort_fee.toSql(2), QuotedStr(LoginUserId));
}

// The table of the computation `idExpr` replaced by the work table's rows
// of the account.
QStringList tableStatements(const QString& idExpr, const QString& workTable, const QString& no_rekening)
{
    // idExpr goes in as SQL and is not quoted here, so the caller passes either a quoted id or the
    // variable @eir_master_id. The delete comes first so that saving an existing computation
    // leaves no rows of its former table; for a new id it finds nothing. Only work rows with
    // my_kode_trans 200 are kept.
    return {QStringLiteral("DELETE FROM %1.kre_jadwal_eir WHERE master_id_eir=%2;").arg(DbName, idExpr),
            QStringLiteral("INSERT INTO %1.kre_jadwal_eir (master_id_eir, %2) SELECT %3, %2 FROM %4 WHERE no_rekening=%5 "
                           "AND my_kode_trans=200 ORDER BY angke;")
                .arg(DbName, kJadwalColumns, idExpr, workTable, QuotedStr(no_rekening))};
}

// A new computation: the id is the server's, drawn by the insert itself.
QStringList insertScript(const EirRow& r, const QString& workTable)
{
    QStringList script = NewScript();
    // The id is put into a session variable at once, because a later insert into a table with an
    // automatic key would change LAST_INSERT_ID(). Both are private to the connection, so the
    // statements that follow must run on the same one.
    script << QStringLiteral("INSERT INTO %1.master_eir SET tgl=%2, %3;").arg(DbName, SqlDate(SystemDate), masterValues(r))
           << QStringLiteral("SET @eir_master_id = LAST_INSERT_ID();");
    script << tableStatements(QStringLiteral("@eir_master_id"), workTable, r.no_rekening);
    return script;
}

}  // namespace

Tfr_MasterDataEIR::Tfr_MasterDataEIR(QWidget* parent) : Tfr_template(parent), MyQEIR(MainConnection())
{
    setObjectName(QStringLiteral("fr_MasterDataEIR"));
    setWindowTitle(QStringLiteral("EIR"));
    setSizeGripEnabled(true);
    MyQEIR.setObjectName(QStringLiteral("MyQEIR"));
    // The words with & are macros: FormCreate() sets ORDER once and open() sets WHERE anew on each
    // run.
    MyQEIR.setSql(QStringLiteral("SELECT id, tgl, tgl_perhitungan, no_rekening, eic, epr, unamort_cost, unamort_fee FROM %1.master_eir "
                                 "&WHERE &HAVING &ORDER &LIMIT")
                      .arg(DbName));
    const loan::PeriodOfficeBar bar = loan::MakePeriodOfficeBar(this, "PeriodeTgl");
    Edit1 = bar.search;
    bt_search = bar.searchButton;
    PeriodeTgl = bar.period;
    kode_kantor = bar.office;
    bt_kode_kantor = bar.officeButton;
    nm_kantor = bar.officeName;
    DBGridEh1 = new zgrid::DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setQuery(&MyQEIR);
    const auto money = zgrid::CellFormat::Amount;
    DBGridEh1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                           {QStringLiteral("tgl"), QStringLiteral("Tanggal")},
                           {QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                           {QStringLiteral("eic"), QStringLiteral("EIR")},
                           {QStringLiteral("epr"), QStringLiteral("EPR")},
                           {QStringLiteral("unamort_cost"), QStringLiteral("Unamort Cost"), money},
                           {QStringLiteral("unamort_fee"), QStringLiteral("Unamort Fee"), money}});
    DBGridEh1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGridEh1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_update_vs = ScreenButton(this, "bt_update_vs", QStringLiteral("Proses Update Suku Bunga VS"));
    bt_proses_all = ScreenButton(this, "bt_proses_all", QStringLiteral("Proses All EIR"));
    bt_cell_mode = ScreenButton(this, "bt_cell_mode", QStringLiteral("Cell Mode"));
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar.layout);
    layout->addWidget(DBGridEh1, 1);
    layout->addWidget(ProgressBar1);
    layout->addLayout(ButtonRow({bt_refresh, bt_update_vs, bt_proses_all, bt_cell_mode, bt_insert, bt_edit, bt_delete, bt_close}));
    resize(1000, 540);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataEIR::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_MasterDataEIR::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterDataEIR::Edit1Change);
    connect(PeriodeTgl, &QDateEdit::dateChanged, this, &Tfr_MasterDataEIR::bt_searchClick);
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_MasterDataEIR::bt_kode_kantorClick);
    OnExit(kode_kantor, [this] { ShowOfficeName(kode_kantor, nm_kantor); });
    connect(DBGridEh1, &zgrid::DataGrid::queryFailed, this, [](const QString& m) { ShowMsg(2, m); });
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MasterDataEIR::bt_refreshClick);
    connect(bt_update_vs, &QPushButton::clicked, this, &Tfr_MasterDataEIR::bt_update_vsClick);
    connect(bt_proses_all, &QPushButton::clicked, this, &Tfr_MasterDataEIR::bt_proses_allClick);
    connect(bt_cell_mode, &QPushButton::clicked, this, &Tfr_MasterDataEIR::bt_cell_modeClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterDataEIR::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataEIR::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterDataEIR::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it opens the list, which needs the date field, the search field and the
    // grid to exist.
    FormCreate();
}

void Tfr_MasterDataEIR::FormCreate()
{
    Tfr_template::FormCreate();
    MyQEIR.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY id"));
    // dateChanged is already connected to the search, so setting the date with signals on would
    // run the query once here and again in open().
    PeriodeTgl->blockSignals(true);
    PeriodeTgl->setDate(SystemDate);
    PeriodeTgl->blockSignals(false);
    open();
}

// Reruns the list for the chosen date and search text. A row is listed when either its entry date
// or its computation date matches: one entered on the 5th for the 1st shows under both days. The
// office field plays no part here; bt_proses_allClick() uses it for its candidates.
void Tfr_MasterDataEIR::open()
{
    // :cari is bound only when there is a search text, so the binding of an earlier search has to
    // go before the statement is built without it.
    MyQEIR.clearBindings();
    QString where = QStringLiteral("WHERE (tgl=:p1 or tgl_perhitungan=:p2)");
    MyQEIR.bindValue(QStringLiteral(":p1"), PeriodeTgl->date());
    MyQEIR.bindValue(QStringLiteral(":p2"), PeriodeTgl->date());
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty()) {
        // The typed text stands for itself: LIKE's wildcards are escaped.
        where += QStringLiteral(" and no_rekening LIKE :cari");
        MyQEIR.bindValue(QStringLiteral(":cari"), u'%' + zgrid::likeLiteral(text) + u'%');
    }
    MyQEIR.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQEIR.open())
        ShowMsg(2, MyQEIR.errorText());
}

void Tfr_MasterDataEIR::bt_searchClick() { open(); }

// Searches while typing, but only from four characters on or when the field is emptied. After
// going back from 0012 to 001 the list still shows the result for 0012; Enter or the search button
// searches for a text of any length.
void Tfr_MasterDataEIR::Edit1Change()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty() || text.size() >= 4)
        open();
}

void Tfr_MasterDataEIR::bt_refreshClick() { open(); }

void Tfr_MasterDataEIR::bt_kode_kantorClick()
{
    PickTransactionOffice(this, kode_kantor, nm_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT"));
}

// Switches between the two selection modes. The wanted state is worked out from the grid's present
// mode, so no flag of its own has to be kept in step.
void Tfr_MasterDataEIR::bt_cell_modeClick()
{
    // The list only selects: its rows are changed through the entry dialog,
    // which recomputes the table that goes with them.
    const bool multi = DBGridEh1->selectionMode() != QAbstractItemView::ExtendedSelection;
    DBGridEh1->setMultiSelect(multi);
}

// Moves the query to the grid's current row, so that callers can read the row's values from MyQEIR
// straight afterwards. It returns false when the list is closed or empty, and a negative grid row
// is taken as record 0.
bool Tfr_MasterDataEIR::currentRow()
{
    if (!MyQEIR.isActive() || MyQEIR.isEmpty())
        return false;
    MyQEIR.setRecNo(std::max(0, DBGridEh1->currentRow()));
    return true;
}

// Saves what the dialog holds: an empty id makes a new computation, any other id overwrites that
// one. The dialog must still exist, since its fields are read here, and EirWorkTable must still
// hold its rows.
bool Tfr_MasterDataEIR::store(Tfr_EntryEIR& d, const QString& id)
{
    // The rate is checked before anything is logged or written, so an invalid one leaves no trace.
    const auto eic = d.eic();
    if (!eic) {
        ShowMsg(2, QStringLiteral("Suku Bunga kontraktual Efektif tidak valid...!"));
        return false;
    }
    EirRow r;
    r.no_rekening = d.no_rekening->text().trimmed();
    r.tgl_perhitungan = d.tgl_periode->date();
    r.provisi = d.amountOf(d.provisi);
    r.adm = d.amountOf(d.adm);
    r.biaya = d.amountOf(d.biaya_transaksi);
    r.suku_bunga = d.contractRate();
    r.eic = *eic;
    r.epr = d.epr();
    r.unamort_cost = d.amountOf(d.unamort_cost);
    r.unamort_fee = d.amountOf(d.unamort_fee);
    WriteUserLog(objectName(), true,
                 QStringLiteral("Tambah ") + windowTitle() + QStringLiteral(" id=") + EirMasterId + QStringLiteral(" No Rekening=")
                     + r.no_rekening);
    // An insert is not repeatable, since a second run would add another master row, so it goes
    // through save_ and counts as done only on the outcome Saved.
    if (id.isEmpty())
        return save_.run(insertScript(r, EirWorkTable)) == SaveOutcome::Saved;
    // This script can run twice with the same end state: the update sets fixed values and the
    // table is deleted before it is filled. That is what allows a save with retry here.
    QStringList script = NewScript();
    script << QStringLiteral("UPDATE %1.master_eir SET %2 WHERE id=%3;").arg(DbName, masterValues(r), QuotedStr(id));
    script << tableStatements(QuotedStr(id), EirWorkTable, r.no_rekening);
    return SaveScriptWithRetry(script, objectName());
}

void Tfr_MasterDataEIR::bt_insertClick()
{
    Tfr_EntryEIR d(this);
    d.setWindowTitle(QStringLiteral("Entry ") + windowTitle());
    // There is no id before the server has drawn one, so NEW stands in its place in the log line
    // that store() writes.
    EirMasterId = QStringLiteral("NEW");
    EirComputed = false;
    d.setTag(0);
    ExecModal(d);
    // Two conditions must hold: the dialog has left its tag at 2, and a computation was made since
    // EirComputed was cleared above. Without the second, there would be no new table to go with
    // the fields.
    if (d.Tag() != 2 || !EirComputed)
        return;
    const QString account = d.no_rekening->text().trimmed();
    if (!store(d, QString()))
        return;
    open();
    // The new row: the last of this account by this user.
    for (int row = MyQEIR.rowCount() - 1; row >= 0; --row) {
        MyQEIR.setRecNo(row);
        if (MyQEIR.text(QStringLiteral("no_rekening")) == account) {
            DBGridEh1->setCurrentRow(row);
            break;
        }
    }
}

void Tfr_MasterDataEIR::bt_editClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    const QString id = MyQEIR.text(QStringLiteral("id"));
    // The row is read again by its id, because the list shows the state of its last refresh. A row
    // deleted since then ends in the message below.
    zdb::SqlQuery row(MainConnection(), StatementPrefix()
                                            + QStringLiteral("SELECT no_rekening, tgl_perhitungan, epr, unamort_cost, unamort_fee "
                                                             "FROM %1.master_eir WHERE id=:id")
                                                  .arg(DbName));
    row.bindValue(QStringLiteral(":id"), id);
    try {
        row.openOrThrow();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (row.isEmpty()) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    Tfr_EntryEIR d(this);
    d.setWindowTitle(QStringLiteral("Entry ") + windowTitle());
    EirMasterId = id;
    EirComputed = false;
    d.no_rekening->setText(row.text(QStringLiteral("no_rekening")));
    // Runs the account field's own leaving step before the saved figures are set, so that these
    // have the last word over anything that step fills in.
    d.no_rekeningExit();
    d.jml_epr->setText(QString::number(row.number(QStringLiteral("epr")), 'f', 6));
    d.unamort_cost->setText(row.amount(QStringLiteral("unamort_cost")).toDisplay());
    d.unamort_fee->setText(row.amount(QStringLiteral("unamort_fee")).toDisplay());
    d.tgl_periode->setDate(row.date(QStringLiteral("tgl_perhitungan")));
    // The stored table, as it was saved, until the user computes anew.
    RunSQL(QStringLiteral("INSERT INTO %1 (eir_trans_id, %2) SELECT eir_trans_id, %2 FROM %3.kre_jadwal_eir WHERE master_id_eir=%4")
               .arg(EirWorkTable, kJadwalColumns, DbName, QuotedStr(id)));
    d.showTable();
    d.MarkFieldsFilled();
    d.setTag(0);
    ExecModal(d);
    // Looking at a stored computation changes nothing: EirComputed was cleared before the dialog
    // opened, so without a new computation the row and its table stay as they were saved.
    if (d.Tag() != 2 || !EirComputed)
        return;
    store(d, id);
}

void Tfr_MasterDataEIR::bt_deleteClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    const QString id = MyQEIR.text(QStringLiteral("id"));
    const QString account = MyQEIR.text(QStringLiteral("no_rekening"));
    const QString key = QStringLiteral("EIR") + id;
    // The lock is taken before the question and held while the user decides. The key is built from
    // the id, so row 42 is locked as EIR42. From here on both answers lead to UnlockRecord() at
    // the end; an added early return would have to release it too.
    if (!LockRecord(key, 3)) {
        ShowLockHolderWarning(key);
        return;
    }
    if (ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?"))) {
        WriteUserLog(objectName(), true, QStringLiteral("Hapus EIR id=") + id + QStringLiteral(" No Rekening=") + account);
        QStringList script = NewScript();
        // Both deletes share one script so that no table rows remain without their master row.
        // Running it a second time finds nothing more to delete, so a retry does no harm.
        script << QStringLiteral("DELETE FROM %1.master_eir WHERE id=%2;").arg(DbName, QuotedStr(id))
               << QStringLiteral("DELETE FROM %1.kre_jadwal_eir WHERE master_id_eir=%2;").arg(DbName, QuotedStr(id));
        SaveScriptWithRetry(script, objectName());
        open();
    }
    UnlockRecord(key);
}

void Tfr_MasterDataEIR::bt_proses_allClick()
{
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, proses data ?")))
        return;
    const QString office = kode_kantor->text().trimmed();
    // The lock's name contains the office, so runs for two different offices do not shut each
    // other out. What keeps a loan from being computed twice is its own lock, taken in the loop.
    loan::BatchLock lock(QStringLiteral("PROSES_ALL_EIR.") + office);
    if (!lock.held()) {
        ShowMsg(2, QStringLiteral("Proses All EIR kantor %1 sedang dijalankan oleh terminal lain...!").arg(office));
        return;
    }
    const QDate d = PeriodeTgl->date();
    // Takes only loans without any row in master_eir, whatever that row's date. A run for a later
    // date therefore does not recompute them, and a run that stopped halfway goes on with the rest
    // when started again. The condition relies on kr being the alias of the loan table in the
    // surrounding statement.
    zdb::SqlQuery candidates(MainConnection(),
                             loan::SnapshotCandidatesSql(
                                 QStringLiteral("NOT EXISTS (SELECT 1 FROM %1.master_eir m WHERE m.no_rekening = kr.no_rekening)").arg(DbName),
                                 office));
    loan::BindCandidates(candidates, d, office);
    const auto listed = loan::CandidateAccounts(candidates);
    if (!listed)
        return;
    const QStringList& accounts = *listed;

    ProgressBar1->setRange(0, int(accounts.size()));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    zdb::SqlConnection& c = *MainConnection();
    for (const QString& account : accounts) {
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        // Keeps the window alive during a long run. It stands before LockBatchLoan(), so user
        // input is handled here while no loan of this loop is locked.
        QApplication::processEvents();
        // Under the loan's lock: a loan that got its row meanwhile (another
        // run, an Insert, an earlier attempt whose reply was lost) is done,
        // and the figures and bills are read as they are now.
        loan::BatchLoan b;
        try {
            b = loan::LockBatchLoan(c, loan::BatchRun::Eir, account, d);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, QStringLiteral("No Rekening %1: %2").arg(account, e.message()));
            break;
        }
        // The rollback ends the transaction that holds the loan's lock; nothing has been written
        // for this loan yet.
        if (b.done || !b.found) {
            c.rollback();
            continue;
        }
        // Example for the rate below: with flg_annuitas 0, suku_bunga_per_tahun 12 and
        // suku_bunga_vs 21.5 it is 21.5. With suku_bunga_vs 0, or with flg_annuitas not 0, it is
        // 12.
        const loan::EirLoanFacts& l = b.facts;
        // A flat loan without its stored effective rate is computed at its
        // contractual rate.
        const double eic = l.flg_annuitas != 0 || l.suku_bunga_vs == 0 ? l.suku_bunga_per_tahun : l.suku_bunga_vs;
        loan::rules::EirInput in;
        in.principal = l.jml_pinjaman;
        in.transactionCost = l.biaya;
        // The schedule works with provisi and adm as one sum, while the master row keeps them
        // apart: 100 and 25 go in as 125.
        in.fees = l.provisi + l.adm;
        in.contractRate = Amount::fromDouble(eic, RoundMode::HalfEven);
        in.term = l.jml_angsuran;
        in.asOfDate = d;
        in.disbursementDate = l.tgl_realisasi;
        in.loanTypeCode = l.type_kredit;
        const loan::rules::EirSchedule schedule = loan::rules::BuildEirSchedule(in, b.billed);
        // One loan that cannot be computed ends the whole run. Loans saved before it stay saved,
        // as each had its own script. The rollback comes before the message, so the loan is not
        // kept locked until the user answers.
        if (!schedule.ok()) {
            c.rollback();
            ProgressBar1->hide();
            ShowMsg(2, QStringLiteral("No Rekening %1: %2").arg(account, schedule.error));
            open();
            return;
        }
        EirRow r;
        r.no_rekening = account;
        r.tgl_perhitungan = d;
        r.provisi = l.provisi;
        r.adm = l.adm;
        r.biaya = l.biaya;
        r.suku_bunga = l.suku_bunga_per_tahun;
        r.eic = eic;
        r.epr = schedule.yieldRate;
        r.unamort_cost = schedule.unamortisedCost;
        r.unamort_fee = schedule.unamortisedFee;
        // One round trip: the user's log line, the row and its table, the
        // commit.
        QStringList script = NewScript();
        // The log line travels in the same script as the data. The semicolon is added because the
        // script's statements each carry their own terminator.
        script << UserLogStatement(objectName(), QStringLiteral("Tambah ") + windowTitle() + QStringLiteral(" id=") + EirMasterId
                                                     + QStringLiteral(" No Rekening=") + account)
                          + u';'
               << QStringLiteral("INSERT INTO %1.master_eir SET tgl=%2, %3;").arg(DbName, SqlDate(SystemDate), masterValues(r))
               << QStringLiteral("SET @eir_master_id = LAST_INSERT_ID();");
        // The rows come straight from the schedule in memory, so unlike store() this path does not
        // use EirWorkTable.
        script << loan::EirTableStatements(c, loan::store::MainTable(QStringLiteral("kre_jadwal_eir")),
                                           QStringLiteral("@eir_master_id"), account, schedule);
        // A fresh action for each loan, so that the outcome of one save has no bearing on the
        // next; the member save_ serves only the dialog's insert.
        SaveAction action(objectName());
        const SaveOutcome outcome = action.run(script);
        // A transaction still open after the save is ended here, so that the loan's lock is not
        // carried into the next round.
        if (c.inTransaction())
            c.rollback();
        // With the outcome unknown, the loan may or may not have its row, so the run stops. A
        // later run finds out, because it looks for that row again. After other outcomes the loop
        // moves on to the next loan.
        if (outcome == SaveOutcome::Unknown)
            break;
    }
    ProgressBar1->hide();
    ShowMsg(1, QStringLiteral("Proses Selesai..."));
    open();
}

void Tfr_MasterDataEIR::bt_update_vsClick()
{
    // This lock's name has no office in it, because the candidates below are taken from all
    // offices.
    loan::BatchLock lock(QStringLiteral("UPDATE_SUKU_BUNGA_VS"));
    if (!lock.held()) {
        ShowMsg(2, QStringLiteral("Proses Update Suku Bunga VS sedang dijalankan oleh terminal lain...!"));
        return;
    }
    zdb::SqlQuery candidates(MainConnection(),
                             StatementPrefix()
                                 + QStringLiteral("SELECT no_rekening FROM %1.kredit WHERE saldo_akhir > 0 AND suku_bunga_vs <= 0 "
                                                  "AND tgl_realisasi <= :d AND no_rekening NOT IN "
                                                  "(SELECT no_rekening FROM %1.list_update_suku_bunga_vs) ORDER BY no_rekening")
                                       .arg(DbName));
    candidates.bindValue(QStringLiteral(":d"), PeriodeTgl->date());
    const auto listed = loan::CandidateAccounts(candidates);
    if (!listed)
        return;
    const QStringList& accounts = *listed;
    // Read once before the loop, so that all loans of a run are rounded alike.
    const loan::EirRounding rounding = loan::ReadEirRounding();
    ProgressBar1->setRange(0, int(accounts.size()));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    QStringList failures;
    for (const QString& account : accounts) {
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        QApplication::processEvents();
        // The returned text is the result: empty means updated or nothing to do, anything else is
        // the reason shown at the end.
        const QString refusal = loan::InOneTransaction([&](zdb::SqlConnection& c) {
            // Under the loan's lock, so that two runs update it once: the
            // second finds it listed (or its rate set) and leaves it.
            GetSQLValue(QStringLiteral("SELECT no_rekening FROM %1.kredit WHERE no_rekening=%2 FOR UPDATE").arg(DbName, QuotedStr(account)));
            const auto l = loan::ReadEirLoan(c, account);
            if (!l || l->suku_bunga_vs > 0
                || GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.list_update_suku_bunga_vs WHERE no_rekening=%2")
                                   .arg(DbName, QuotedStr(account)))
                           .toInt()
                       > 0)
                return QString();
            const auto v = loan::SukuBungaVsOf(*l, rounding);
            // Nothing has been written at this point, so the loan is not listed and remains a
            // candidate for the next run. This differs from an empty v.rate further down, where
            // the loan is listed but its rate is left alone.
            if (v.failed)
                return QStringLiteral("No Rekening %1: suku bunga efektif tidak dapat dihitung").arg(account);
            // suku_bunga_lama keeps the rate as it was read under the lock, before the update
            // below. The entry also marks the loan as handled, since both the candidate query and
            // the check above leave out listed accounts.
            if (!c.run(StatementPrefix()
                       + QStringLiteral("INSERT INTO %1.list_update_suku_bunga_vs SET suku_bunga_lama=%2 , no_rekening =%3")
                             .arg(DbName, rate(l->suku_bunga_vs), QuotedStr(account))))
                return c.lastError().text();
            // A unit the rate update does not define keeps its rate; it is
            // listed all the same, so that later runs leave it.
            if (v.rate && !c.run(StatementPrefix()
                                 + QStringLiteral("UPDATE %1.kredit SET suku_bunga_vs=%2 WHERE no_rekening =%3")
                                       .arg(DbName, rate(*v.rate), QuotedStr(account))))
                return c.lastError().text();
            return QString();
        });
        // A failed loan does not stop this run. The reasons are gathered and shown in one message,
        // so the user is not held up at each loan.
        if (!refusal.isEmpty())
            failures << refusal;
    }
    ProgressBar1->hide();
    if (!failures.isEmpty())
        ShowMsg(2, failures.join(QStringLiteral("\r\n")));
    ShowMsg(1, QStringLiteral("Proses Selesai..."));
}
