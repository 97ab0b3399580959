/*
 * Finds loans whose interest accruals and reversals do not cancel out, and books a correcting
 * reversal for the one chosen. The window owns a work table: the check empties it and refills it
 * with one INSERT ... SELECT, and the grid and totals are read back from it through a joined
 * query. A repair takes its amount from the selected grid row, builds its whole script before
 * anything is sent, hands it to the row saver, and then runs the check again. The work table's
 * name doubles as the ready flag: while it is empty, neither a date change nor a check touches the
 * database table.
 */
#include "loan/CekPengembalianAccrual.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/BackOfficeSupport.h"
#include "loan/WriteOffStore.h"
#include "loan/rules/AccrualRules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

namespace lr = loan::rules;

// What a repair needs of its loan, read before anything is written.
struct RepairFacts {
    // Stays false when the loan number matches no row; the other members are then empty and must
    // not be used.
    bool found = false;
    QString kode_kantor;
    QString nama_nasabah;
    lr::AccrualRoleFacts roles;
};

// Reads the loan with its customer, its integration row and the two ledger accounts named there in
// one query. Apart from kredit every table is joined with LEFT JOIN, so a missing customer or
// ledger account does not hide the loan: it comes back found, with empty text in that place, and
// the role check in the script builder decides whether that matters.
RepairFacts readRepairFacts(const QString& no_rekening)
{
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT k.kode_kantor, IFNULL(n.nama_nasabah, '') AS nama_nasabah, "
                                         "IFNULL(TRIM(i.kode_perk_bunga_yad), '') AS yad, IFNULL(py.g_or_d, '') AS yad_gd, "
                                         "IFNULL(TRIM(i.kode_perk_bunga), '') AS bunga, IFNULL(pb.g_or_d, '') AS bunga_gd "
                                         "FROM %1.kredit k LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
                                         "LEFT JOIN %1.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi "
                                         "LEFT JOIN %1.perkiraan py ON py.kode_perk = TRIM(i.kode_perk_bunga_yad) "
                                         "LEFT JOIN %1.perkiraan pb ON pb.kode_perk = TRIM(i.kode_perk_bunga) "
                                         "WHERE k.no_rekening = :rek")
                              .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), no_rekening);
    q.openOrThrow();
    RepairFacts f;
    // An unknown loan is reported through found, not by raising; a failing query does raise, from
    // openOrThrow.
    if (q.isEmpty())
        return f;
    f.found = true;
    f.kode_kantor = q.text(QStringLiteral("kode_kantor")).trimmed();
    f.nama_nasabah = q.text(QStringLiteral("nama_nasabah")).trimmed();
    f.roles.bunga_yad = q.text(QStringLiteral("yad"));
    // The detail flag is true for g_or_d = 'D' alone. A code that is missing from perkiraan yields
    // '' and so counts as not being a detail account.
    f.roles.bungaYadDetail = q.text(QStringLiteral("yad_gd")).trimmed() == u"D";
    f.roles.bunga = q.text(QStringLiteral("bunga"));
    f.roles.bungaDetail = q.text(QStringLiteral("bunga_gd")).trimmed() == u"D";
    return f;
}

// Any value other than YA, once trimmed, switches the journal off. The comparison is
// case-sensitive, so "ya" counts as off.
bool accrualJournalOn() { return GetParam(QStringLiteral("KRE_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")).trimmed() == u"YA"; }

}  // namespace

// Nets each loan's code 400 rows against its code 500 rows. With accruals of 100 before T and
// reversals of 80 up to T, both computed columns give 20; with reversals of 120 they give -20, and
// such a loan is listed too because HAVING tests for non-zero. The date bounds differ on purpose
// of the sums: a reversal dated T counts, an accrual dated T does not. The id and the date are
// each the group's maximum, so they need not come from the same row.
QString CekPengembalianAccrualFill(const QString& workTable, const QDate& T, const QString& branch)
{
    // The multi-argument arg() replaces all markers in one pass, so a percent sign inside a
    // substituted value, such as the quoted branch, is not taken for another marker.
    return QStringLiteral("INSERT INTO %1 (kretrans_id, tgl_trans, no_rekening, bunga_accrual, saldo_accrual) "
                          "SELECT MAX(t.kretrans_id), MAX(t.tgl_trans), t.no_rekening, "
                          "SUM(IF(t.my_kode_trans = '400', t.bunga, -t.bunga)) AS bunga_accrual, "
                          "SUM(IF(t.my_kode_trans = '400', t.bunga, 0)) - SUM(IF(t.my_kode_trans = '500', t.bunga, 0)) AS saldo_accrual "
                          "FROM %2.kretrans t WHERE ((t.my_kode_trans = '500' AND t.tgl_trans <= %3) OR (t.my_kode_trans = '400' "
                          "AND t.tgl_trans < %3)) AND t.kode_kantor IN (SELECT a.kode_kantor FROM %2.app_kode_kantor a WHERE "
                          "a.kode_cabang = %4) GROUP BY t.no_rekening HAVING bunga_accrual <> 0 OR saldo_accrual <> 0 "
                          "ORDER BY t.no_rekening")
        .arg(workTable, DbName, SqlDate(T), QuotedStr(branch));
}

// Builds the statements of one repair without running them. It raises for an unknown loan or
// unusable ledger roles, so in those cases the caller gets no script at all. The statement order
// matters: guard, reversal row, balances, then journal.
QStringList CekPengembalianAccrualScript(const AccrualRepair& r)
{
    const RepairFacts f = readRepairFacts(r.no_rekening);
    if (!f.found)
        throw zdb::DbError(QStringLiteral("No Rekening %1 tidak ada...!").arg(r.no_rekening));
    // Read once and used three times below (role check, accrual flag of the row, journal lines),
    // so the row cannot be marked as journalled while its journal is left out.
    const bool journal = accrualJournalOn();
    // The GL roles before anything is written: a repair either books its
    // row with its journal or nothing at all.
    if (journal)
        if (const auto refusal = lr::CheckAccrualRoles(f.roles))
            throw zdb::DbError(*refusal);
    // The id is drawn here rather than inside the script because both the kretrans row and the
    // journal header carry it. A sequence value is not given back, so a script that is built and
    // then not run leaves a gap in the ids.
    zdb::SqlQuery ids(MainConnection(), StatementPrefix() + QStringLiteral("SELECT NEXTVAL(%1.seq_next_id) AS id").arg(DbName));
    ids.openOrThrow();
    const qint64 id = ids.int64(QStringLiteral("id"));
    const QString rek = QuotedStr(r.no_rekening);
    const QString keterangan = QStringLiteral("Koreksi Pengembalian Accrual No Rek : ") + r.no_rekening + QStringLiteral(" a.n:")
                               + f.nama_nasabah;
    QStringList script = NewScript();
    // The guard has to be the first statement after the script's opening: the rows that follow
    // rely on its lock and on its comparison of the stored balance with the listed amount, which
    // is passed with two decimals like the work table's columns.
    script << QStringLiteral("CALL %1.sp_KreKunciRepairAccrual(%2, %3, %4, %5);")
                  .arg(DbName, rek, SqlDate(r.T), QuotedStr(r.branch), r.bunga_accrual.toSql(2));
    // The amount keeps the sign it has in the list, because the fill subtracts code 500 rows. A
    // balance of 20 is closed by a reversal of 20 (20 - 20 = 0), and a balance of -20 by one of
    // -20 (-20 + 20 = 0). The row is dated T, which the fill's "up to T" bound includes, so the
    // next check counts it. Its office is the loan's own, not the branch chosen on screen.
    script << QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, bunga, adm_lainnya, "
                             "keterangan, verifikasi, userid, kode_trans, tob, accrual, kolek, kode_kantor, posted_to_gl) VALUES "
                             "(%2, %3, %4, '500', 'ADJ', %5, 0, %6, 1, %7, '', 'O', %8, %1.get_kolek_bi(%4, %3), %9, 1);")
                  .arg(DbName, QString::number(id), SqlDate(r.T), rek, r.bunga_accrual.toSql(2), QuotedStr(keterangan),
                       QuotedStr(LoginUserId), journal ? QStringLiteral("'Y'") : QStringLiteral("''"), QuotedStr(f.kode_kantor));
    // Comes after the insert, since balances worked out before it would miss the new row.
    script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, rek);
    if (journal) {
        loan::KreJournal j;
        // The journal points at the reversal through the same id, and repeats its receipt text,
        // date, description, user and office so that the two can be matched.
        j.firstRowId = id;
        j.kuitansi = QStringLiteral("ADJ");
        j.tgl_trans = r.T;
        j.keterangan = keterangan;
        j.userid = LoginUserId;
        j.office = f.kode_kantor;
        // Both ledger codes passed CheckAccrualRoles above, which runs under the same journal
        // condition; without that check an unusable code would reach the journal.
        loan::AppendKreJournal(script, j, lr::AccrualJournalLines(false, r.bunga_accrual, f.roles.bunga_yad, f.roles.bunga), {});
    }
    return script;
}

// Creates the controls, lays them out, connects them and only then calls FormCreate, which fills
// the office list and the date and therefore needs the controls to exist.
Tfr_CekPengembalianAccrual::Tfr_CekPengembalianAccrual(QWidget* parent)
    : Tfr_template(parent), MyQCekPYAD(MainConnection()), MyQLapKodeKantor(MainConnection())
{
    setObjectName(QStringLiteral("fr_CekPengembalianAccrual"));
    setWindowTitle(QStringLiteral("Cek Pengembalian Accrual PYAD"));
    setSizeGripEnabled(true);
    MyQCekPYAD.setObjectName(QStringLiteral("MyQCekPYAD"));
    tgl_transaksi = new QDateEdit(this);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setToolTip(QStringLiteral("Masukkan Tanggal Proses Pengembalian PYAD"));
    tgl_accrual = new QDateEdit(this);
    tgl_accrual->setObjectName(QStringLiteral("tgl_accrual"));
    // Read-only because the date is derived: tgl_transaksiChange sets it from the reversal date.
    tgl_accrual->setReadOnly(true);
    tgl_accrual->setButtonSymbols(QAbstractSpinBox::NoButtons);
    for (QDateEdit* d : {tgl_transaksi, tgl_accrual})
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_kantor->setMinimumWidth(240);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setToolTip(QStringLiteral("Daftar rekening yang masih memiliki saldo accrual setelah pengembalian. "
                                       "Cek: mencari rekening tersebut, Repair: mengoreksi pengembaliannya."));
    DBGrid1->setQuery(&MyQCekPYAD);
    const auto money = zgrid::CellFormat::Amount;
    DBGrid1->setColumns({{QStringLiteral("kretrans_id"), QStringLiteral("ID")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                         {QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("bunga_accrual"), QStringLiteral("Accrual"), money},
                         {QStringLiteral("saldo_accrual"), QStringLiteral("Saldo Accrual"), money}});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    jml_accrual = loan::TotalField(this, "jml_accrual");
    jml_saldo_accrual = loan::TotalField(this, "jml_saldo_accrual");
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    bt_cek = ScreenButton(this, "bt_cek", QStringLiteral("Cek"));
    bt_repair = ScreenButton(this, "bt_repair", QStringLiteral("Repair"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Tanggal"), this));
    top->addWidget(tgl_transaksi);
    top->addWidget(new QLabel(QStringLiteral("Tanggal PYAD"), this));
    top->addWidget(tgl_accrual);
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(cb_kantor);
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    auto* sums = new QHBoxLayout;
    sums->addStretch(1);
    sums->addWidget(new QLabel(QStringLiteral("Total Accrual"), this));
    sums->addWidget(jml_accrual);
    sums->addWidget(new QLabel(QStringLiteral("Total Saldo Accrual"), this));
    sums->addWidget(jml_saldo_accrual);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(sums);
    layout->addLayout(ButtonRow({bt_cek, bt_repair, bt_close}));
    resize(900, 520);

    // dateChanged also fires when code sets the date, which is why FormCreate blocks it. The
    // activated signal of the office list fires for a user's choice alone, so filling that list
    // does not trigger the handler. Date and office share one handler because a change of either
    // makes the listed figures obsolete.
    connect(tgl_transaksi, &QDateEdit::dateChanged, this, [this](const QDate&) { tgl_transaksiChange(); });
    connect(cb_kantor, &QComboBox::activated, this, [this](int) { tgl_transaksiChange(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString&) { Edit1Change(); });
    connect(bt_cek, &QPushButton::clicked, this, &Tfr_CekPengembalianAccrual::bt_cekClick);
    connect(bt_repair, &QPushButton::clicked, this, &Tfr_CekPengembalianAccrual::bt_repairClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    fr_CekPengembalianAccrual = this;
}

Tfr_CekPengembalianAccrual::~Tfr_CekPengembalianAccrual()
{
    // The work table is this window's own: it goes with the window.
    if (!workTable_.isEmpty() && MainConnectionUp())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(workTable_));
    // The global pointer is cleared only if it still names this window; a window created later may
    // have taken it over.
    if (fr_CekPengembalianAccrual == this)
        fr_CekPengembalianAccrual = nullptr;
}

// The item's data holds the bare office code, the visible text holds code and name. With an empty
// list the result is an empty string.
QString Tfr_CekPengembalianAccrual::branch() const { return cb_kantor->currentData().toString().trimmed(); }

void Tfr_CekPengembalianAccrual::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor || !MainConnectionUp())
        return;  // the base constructor's call, before the controls exist
    const bool privileged = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT"));
    // Administrators and members of IT get every office that is its own branch head (kode_kantor =
    // kode_cabang); other users get the single row of their login branch.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi FROM %1.app_kode_kantor "
                                           "WHERE %2 ORDER BY kode_kantor")
                                .arg(DbName, privileged ? QStringLiteral("kode_kantor = kode_cabang")
                                                        : QStringLiteral("kode_kantor = %1").arg(QuotedStr(LoginKodeCabang))));
    cb_kantor->clear();
    if (MyQLapKodeKantor.open())
        for (MyQLapKodeKantor.first(); !MyQLapKodeKantor.eof(); MyQLapKodeKantor.next())
            cb_kantor->addItem(MyQLapKodeKantor.text(QStringLiteral("deskripsi")), MyQLapKodeKantor.text(QStringLiteral("kode_kantor")));
    // findData gives -1 when the login office is not in the list, for example when it is a
    // sub-office; the first entry is then selected.
    cb_kantor->setCurrentIndex(std::max(0, cb_kantor->findData(LoginKodeKantor)));
    const QString table = UserWorkTableName(QStringLiteral("MyT"));
    // IF NOT EXISTS means a table left by an earlier window may be reused with its old rows. The
    // call to tgl_transaksiChange at the end of this method empties it before the grid is shown.
    if (!RunSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (kretrans_id BIGINT NOT NULL, tgl_trans DATE NULL, no_rekening CHAR(25) NULL, "
                               "bunga_accrual DECIMAL(18,2) DEFAULT '0.00', saldo_accrual DECIMAL(18,2) DEFAULT '0.00') "
                               "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")
                    .arg(table))) {
        ShowMsg(2, QStringLiteral("Pembuatan table temp gagal !"));
        return;
    }
    // Set after the CREATE succeeded and not before, because the other methods and the destructor
    // take a non-empty name as proof that the table is there.
    workTable_ = table;
    MyQCekPYAD.setSql(QStringLiteral("SELECT w.kretrans_id, w.tgl_trans, w.no_rekening, k.nasabah_id, n.nama_nasabah, w.bunga_accrual, "
                                     "w.saldo_accrual FROM %1 w LEFT JOIN %2.kredit k ON k.no_rekening = w.no_rekening "
                                     "LEFT JOIN %2.nasabah n ON n.nasabah_id = k.nasabah_id ORDER BY w.no_rekening, w.kretrans_id")
                          .arg(workTable_, DbName));
    // Without the blocker, setting the date could run the handler once by signal and once by the
    // call below. The explicit call is still needed, since no signal is sent when the date does
    // not change.
    const QSignalBlocker quiet(tgl_transaksi);
    tgl_transaksi->setDate(SystemDate);
    tgl_transaksiChange();
}

void Tfr_CekPengembalianAccrual::tgl_transaksiChange()
{
    const QDate T = tgl_transaksi->date();
    // The accrual date is the last day of the month before T: 15/03/2024 gives 01/03/2024 less one
    // day, 29/02/2024; any day in January gives 31 December of the previous year.
    tgl_accrual->setDate(QDate(T.year(), T.month(), 1).addDays(-1));
    if (workTable_.isEmpty())
        return;
    // The rows were worked out for the former date or office. Emptying the list forces a new
    // check, so a repair cannot combine an old amount with a new date.
    RunSQL(QStringLiteral("DELETE FROM %1").arg(workTable_));
    refreshGrid();
}

void Tfr_CekPengembalianAccrual::refreshGrid()
{
    ApplySessionLook(DBGrid1);
    if (!MyQCekPYAD.open())
        ShowMsg(2, MyQCekPYAD.errorText());
    // The totals over every row, the grid held still meanwhile.
    DBGrid1->setEnabled(false);
    // The maximum is at least 1 because a QProgressBar whose minimum and maximum are both 0 turns
    // into a busy indicator.
    sGauge1->setMaximum(std::max(1, MyQCekPYAD.rowCount()));
    sGauge1->setValue(0);
    sGauge1->show();
    Amount accrual, saldo;
    for (int r = 0; r < MyQCekPYAD.rowCount(); ++r) {
        accrual += Amount::fromText(MyQCekPYAD.value(r, MyQCekPYAD.fieldIndex(QStringLiteral("bunga_accrual"))).toString());
        saldo += Amount::fromText(MyQCekPYAD.value(r, MyQCekPYAD.fieldIndex(QStringLiteral("saldo_accrual"))).toString());
        sGauge1->setValue(r + 1);
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    jml_accrual->setText(accrual.toDisplay(2));
    jml_saldo_accrual->setText(saldo.toDisplay(2));
}

// Jumps to the first row whose account number starts with the typed text, ignoring case, and looks
// at customer names only if no account number matches. Without a match the current row stays.
void Tfr_CekPengembalianAccrual::Edit1Change()
{
    const QString typed = Edit1->text();
    if (typed.isEmpty() || !MyQCekPYAD.isActive())
        return;
    for (const char* field : {"no_rekening", "nama_nasabah"}) {
        const int column = MyQCekPYAD.fieldIndex(QString::fromLatin1(field));
        for (int r = 0; r < MyQCekPYAD.rowCount(); ++r)
            if (MyQCekPYAD.value(r, column).toString().startsWith(typed, Qt::CaseInsensitive)) {
                DBGrid1->setCurrentRow(r);
                return;
            }
    }
}

void Tfr_CekPengembalianAccrual::bt_cekClick()
{
    if (workTable_.isEmpty())
        return;
    WriteUserLog(objectName(), true,
                 QStringLiteral("Cek Pengembalina Accrual Tgl Pengembalian ") + LongDateId(tgl_transaksi->date())
                     + QStringLiteral(" Tgl PYAD Sebelumnya ") + LongDateId(tgl_accrual->date()) + QStringLiteral(" Kode Cabang ")
                     + cb_kantor->currentText());
    // The fill is a plain INSERT, so a second check without this DELETE would list each loan
    // twice. If the fill fails, the grid is still refreshed and shows what the table now holds.
    RunSQL(QStringLiteral("DELETE FROM %1").arg(workTable_));
    if (!RunSQL(CekPengembalianAccrualFill(workTable_, tgl_transaksi->date(), branch())))
        ShowMsg(2, QStringLiteral("Maaf, Proses Cek gagal...!"));
    refreshGrid();
}

void Tfr_CekPengembalianAccrual::bt_repairClick()
{
    // A repair whose outcome a lost reply left unknown is asked about first.
    if (saves_.resume()) {
        // The check runs again because the resumed repair may have changed the balances. Returning
        // here keeps this press from also booking a second repair.
        bt_cekClick();
        return;
    }
    if (!MyQCekPYAD.isActive() || MyQCekPYAD.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    // The query has its own current record, separate from the grid's selection; text(), amount()
    // and int64() below read that record.
    MyQCekPYAD.setRecNo(DBGrid1->currentRow());
    AccrualRepair r;
    r.no_rekening = MyQCekPYAD.text(QStringLiteral("no_rekening")).trimmed();
    r.bunga_accrual = MyQCekPYAD.amount(QStringLiteral("bunga_accrual"));
    r.T = tgl_transaksi->date();
    r.branch = branch();
    if (!ShowMsg(3, QStringLiteral("Proses Repair melakukan pengembalian sebesar saldo accrual pada kretrans ?")))
        return;
    // The request is captured by value, so the script is built from the figures the user confirmed
    // even if the grid changes meanwhile. The key passed along is the listed kretrans_id, the
    // loan's highest among the rows counted, not the id of the new row.
    saves_.run(
        DBGrid1, sGauge1, {MyQCekPYAD.int64(QStringLiteral("kretrans_id"))},
        [r](qint64) { return std::make_pair(CekPengembalianAccrualScript(r), false); }, SaveQuestion::Simpan, QString());
    // The list is worked out again: a repaired loan leaves it, so a second
    // press on the same row finds nothing to book.
    bt_cekClick();
}
