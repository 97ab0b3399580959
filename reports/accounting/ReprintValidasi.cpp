/*
 * Lists a day's loan, savings, journal and deposit transactions of one office and prints the
 * validation slip of a chosen row again. Four queries, grids and pagers run in parallel and are
 * addressed by Kind through listOf and gridOf; the date and office reload all four, while the kind
 * box only chooses the visible grid. bt_reprintClick carries the row through the whole reprint:
 * ownership check, log entry, journal lines from journalOf, validation text, question, optional
 * approval and print. The queries hold a current record, so the code moves back to the chosen row
 * before it reads fields again.
 */
#include "reports/accounting/ReprintValidasi.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlConnection.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportValue.h"
#include "reports/accounting/JurnalUmumArsip.h"
#include "reports/funding/FundingListingRules.h"
#include "security/OtorisasiCetak.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace val = reports::validation;
using val::Kind;

namespace {

const QString kForm = QStringLiteral("fr_ReprintValidasi");
const QString kCrLf = QStringLiteral("\r\n");

// The holder's name with the joint holder's.
const QString kHolderName = QStringLiteral(
    "CONCAT(IFNULL(ns.nama_nasabah, ''), IF(IFNULL(%1.type_join, '') <> '', CONCAT(' JOIN ', %1.type_join, ' ', "
    "IFNULL(ns2.nama_nasabah, '')), '')) AS nama_nasabah");

// Per kind: the date and office condition (values bound) and the first
// order, with the row's key after it so that pages never overlap.
struct KindText {
    // Starts with "and" because it is placed after the fixed conditions of the list's own WHERE.
    // The column prefixes must be the aliases used in that list's SQL.
    const char* where;
    const char* order;
};
// Indexed by the same number as Kind, so the rows must stand in the order loan, savings, journal,
// deposit. An exchanged pair would put one list's aliases into another list's statement.
const KindText kKinds[] = {
    {" and kt.tgl_trans=:tgl and kt.kode_kantor=:kantor", "NO_REKENING, KRETRANS_ID"},
    {" and tt.tgl_trans=:tgl and tt.kode_kantor=:kantor", "NO_REKENING, TABTRANS_ID"},
    {" and tgl_trans=:tgl and kode_kantor=:kantor", "trans_id"},
    {" and dt.tgl_trans=:tgl and dt.kode_kantor=:kantor", "NO_REKENING, DEPTRANS_ID"},
};

// These users may choose among all offices; FormCreate limits the others to the offices of their
// own branch. It does not widen the right to reprint, which depends on the administrator test and
// the row's user id.
bool centralUser()
{
    return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
}

// The grid shows the query it is given and does not open it here; rows appear once the pager loads
// the list.
zgrid::DataGrid* makeGrid(QWidget* parent, const char* name, zdb::SqlQuery* query, const QVector<zgrid::GridColumn>& columns)
{
    auto* g = new zgrid::DataGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setQuery(query);
    g->setColumns(columns);
    return g;
}

// Used for the amounts in the approval request. The log lines take the fields' plain text instead.
QString money(const Amount& a) { return a.toDisplay(2); }

}  // namespace

// All five queries work on the main connection. The constructor only sets their SQL and builds the
// controls; the first reads happen in FormCreate, called at the end.
Tfr_ReprintValidasi::Tfr_ReprintValidasi(QWidget* parent)
    : Tfr_template(parent), MyQLapKodeKantor(MainConnection()), MyQKretrans(MainConnection()), MyQTabtrans(MainConnection()),
      MyQJurnal(MainConnection()), MyQDeptrans(MainConnection())
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Reprint Validasi"));
    const QString address = zreport::funding::HolderAddressSql() + QStringLiteral(" AS alamat");
    setSizeGripEnabled(true);

    // The &WHERE macro is filled only for users who are limited to their branch; for central users
    // the statement covers all offices.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor,' - ',nama_kantor) AS nama_kantor, nama_database "
                                           "FROM %1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                                .arg(DbName));
    // Lists verified loan transactions of three codes that carry no source module or source
    // transaction, and leaves out those described as automatic debits. The date, office, order and
    // page are put in through the macros.
    MyQKretrans.setSql(QStringLiteral("SELECT kt.*, n.nama_nasabah, n.alamat FROM %1.kretrans kt "
                                      "LEFT JOIN %1.kredit k ON k.no_rekening = kt.no_rekening "
                                      "LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
                                      "WHERE kt.my_kode_trans IN ('100','300','900') AND kt.verifikasi = 1 "
                                      "AND kt.modul_id_source IS NULL AND kt.trans_id_source IS NULL "
                                      "AND kt.keterangan NOT LIKE 'Auto Debet%' &WHERE &WHERE2 &ORDER &LIMIT")
                           .arg(DbName));
    // Rows with a source are left out here too, except for product 12, whose rows are listed with
    // or without one. That is why journalOf also passes the source fields and the product for
    // savings. The name and address pieces go in with DbName in a single arg call, so nothing
    // inside them is taken for a placeholder.
    MyQTabtrans.setSql(QStringLiteral("SELECT tt.*, %2, %3, tb.kode_produk FROM %1.tabtrans tt "
                                      "LEFT JOIN %1.tabung tb ON tb.no_rekening = tt.no_rekening "
                                      "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = tb.nasabah_id "
                                      "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = tb.nasabah_id_join "
                                      "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = tb.nasabah_id "
                                      "WHERE tt.verifikasi = 1 AND (tb.kode_produk = '12' OR (tt.modul_id_source IS NULL "
                                      "AND tt.trans_id_source IS NULL)) AND tt.kode_trans NOT IN ('101','201','205') "
                                      "&WHERE &WHERE2 &ORDER &LIMIT")
                           .arg(DbName, kHolderName.arg(QStringLiteral("tb")), address));
    // Journals of the savings, deposit and loan codes are excluded, and the module must be GL
    // without a source transaction, so the list holds the general ledger's own entries.
    MyQJurnal.setSql(QStringLiteral("SELECT trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source, userid, "
                                    "is_bank, kode_kantor FROM %1.transaksi_master WHERE kode_jurnal NOT IN ('TAB','DEP','KRE') "
                                    "AND modul_id_source = 'GL' AND trans_id_source IS NULL &WHERE &WHERE2 &ORDER &LIMIT")
                         .arg(DbName));
    // A deposit row needs at least one amount other than zero among principal, interest, tax and
    // fee: a row with only a tax of 50 is listed, a row with four zeros is not.
    MyQDeptrans.setSql(QStringLiteral("SELECT dt.*, %2, %3 FROM %1.deptrans dt "
                                      "LEFT JOIN %1.deposito dp ON dp.no_rekening = dt.no_rekening "
                                      "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                                      "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
                                      "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = dp.nasabah_id "
                                      "WHERE dt.verifikasi = 1 AND (dt.pokok_trans <> 0 OR dt.bunga_trans <> 0 OR dt.pajak_trans <> 0 "
                                      "OR dt.adm_trans <> 0) AND dt.modul_id_source IS NULL AND dt.trans_id_source IS NULL "
                                      "&WHERE &WHERE2 &ORDER &LIMIT")
                           .arg(DbName, kHolderName.arg(QStringLiteral("dp")), address));

    cb_jenis = new QComboBox(this);
    cb_jenis->setObjectName(QStringLiteral("cb_jenis"));
    // The order of the items is the numbering of Kind, because kind() casts the index. A new or
    // moved item needs the same change in kKinds and in the loops over the four lists.
    cb_jenis->addItems({QStringLiteral("Kredit"), QStringLiteral("Tabungan"), QStringLiteral("Jurnal"), QStringLiteral("Deposito")});
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    dtp_tgl_trans = new QDateEdit(this);
    dtp_tgl_trans->setObjectName(QStringLiteral("dtp_tgl_trans"));
    dtp_tgl_trans->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* filters = new QGridLayout;
    filters->addWidget(new QLabel(QStringLiteral("Jenis Validasi"), this), 0, 0);
    filters->addWidget(cb_jenis, 0, 1);
    filters->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this), 0, 2);
    filters->addWidget(cb_kantor, 0, 3);
    filters->addWidget(new QLabel(QStringLiteral("Tanggal Transaksi"), this), 0, 4);
    filters->addWidget(dtp_tgl_trans, 0, 5);
    filters->setColumnStretch(3, 1);

    using zgrid::CellFormat;
    DBGrid1 = makeGrid(this, "DBGrid1", &MyQKretrans,
                       {{QStringLiteral("NO_REKENING"), QStringLiteral("No Rekening")},
                        {QStringLiteral("nama_nasabah"), QStringLiteral("Nama")},
                        {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                        {QStringLiteral("TGL_TRANS"), QStringLiteral("Tgl Trans")},
                        {QStringLiteral("KUITANSI"), QStringLiteral("No Bukti")},
                        {QStringLiteral("ANGSURAN_KE"), QStringLiteral("Angs Ke")},
                        {QStringLiteral("pokok"), QStringLiteral("Pokok"), CellFormat::Amount},
                        {QStringLiteral("bunga"), QStringLiteral("Bunga"), CellFormat::Amount},
                        {QStringLiteral("denda"), QStringLiteral("Denda"), CellFormat::Amount},
                        {QStringLiteral("KETERANGAN"), QStringLiteral("Keterangan")},
                        {QStringLiteral("USERID"), QStringLiteral("User ID")},
                        {QStringLiteral("TOB"), QStringLiteral("TOB")}});
    dbgrdtabung = makeGrid(this, "dbgrdtabung", &MyQTabtrans,
                           {{QStringLiteral("NO_REKENING"), QStringLiteral("NO_REKENING")},
                            {QStringLiteral("nama_nasabah"), QStringLiteral("Nama")},
                            {QStringLiteral("alamat"), QStringLiteral("alamat")},
                            {QStringLiteral("TGL_TRANS"), QStringLiteral("TGL_TRANS")},
                            {QStringLiteral("MY_KODE_TRANS"), QStringLiteral("Kode")},
                            {QStringLiteral("POKOK"), QStringLiteral("Pokok"), CellFormat::Amount},
                            {QStringLiteral("ADM"), QStringLiteral("Adm"), CellFormat::Amount},
                            {QStringLiteral("USERID"), QStringLiteral("User Id")},
                            {QStringLiteral("TOB"), QStringLiteral("TOB")},
                            {QStringLiteral("KETERANGAN"), QStringLiteral("KETERANGAN")}});
    // The journal columns come from a shared function, so the fields selected by MyQJurnal have to
    // cover the names it uses.
    DBGridJurnal = makeGrid(this, "DBGridJurnal", &MyQJurnal, JournalHeaderColumns());
    dbgrddeposito = makeGrid(this, "dbgrddeposito", &MyQDeptrans,
                             {{QStringLiteral("NO_REKENING"), QStringLiteral("NO_REKENING")},
                              {QStringLiteral("nama_nasabah"), QStringLiteral("nama_nasabah")},
                              {QStringLiteral("alamat"), QStringLiteral("alamat")},
                              {QStringLiteral("TGL_TRANS"), QStringLiteral("TGL_TRANS")},
                              {QStringLiteral("MY_KODE_TRANS"), QStringLiteral("Kode")},
                              {QStringLiteral("POKOK_TRANS"), QStringLiteral("Pokok"), CellFormat::Amount},
                              {QStringLiteral("BUNGA_TRANS"), QStringLiteral("Bunga"), CellFormat::Amount},
                              {QStringLiteral("ADM_TRANS"), QStringLiteral("Adm"), CellFormat::Amount},
                              {QStringLiteral("PAJAK_TRANS"), QStringLiteral("Pajak"), CellFormat::Amount},
                              {QStringLiteral("USERID"), QStringLiteral("USERID")},
                              {QStringLiteral("TOB"), QStringLiteral("TOB")},
                              {QStringLiteral("keterangan"), QStringLiteral("keterangan")}});
    // Only the loan and journal lists sort by a title click.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGridJurnal->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);

    bt_reprint = ScreenButton(this, "bt_reprint", QStringLiteral("Reprint Validasi"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    // Gives each list its grid, pager and error message. The lambda takes k by value, since it is
    // called long after the loop has ended, and reopen gives the pager one way to open a page and
    // report a failure.
    for (int k = 0; k < 4; ++k) {
        zgrid::DataGrid* g = gridOf(Kind(k));
        layout->addWidget(g, 1);
        pagers_[k] = new GridPager(g, listOf(Kind(k)), offsets_[k], [this, k] { return reopen(listOf(Kind(k))); });
        pagers_[k]->pageSize = kPageRows;
        connect(g, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    }
    layout->addLayout(ButtonRow({bt_reprint, bt_keluar}));
    resize(1100, 600);

    // The activated signal comes only from a choice by the user, so setting an index in code does
    // not run these handlers. The date's dateChanged also fires on setDate, which is why
    // FormCreate blocks it.
    connect(cb_jenis, qOverload<int>(&QComboBox::activated), this, &Tfr_ReprintValidasi::cb_jenisClick);
    // An office change and a date change need the same work: the handler reads both controls
    // itself and takes no value from the signal.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_ReprintValidasi::dtp_tgl_transChange);
    connect(dtp_tgl_trans, &QDateEdit::dateChanged, this, &Tfr_ReprintValidasi::dtp_tgl_transChange);
    connect(bt_reprint, &QPushButton::clicked, this, &Tfr_ReprintValidasi::bt_reprintClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it uses the grids, the pagers and the filter controls.
    FormCreate();
}

zgrid::DataGrid* Tfr_ReprintValidasi::gridOf(Kind k) const
{
    switch (k) {
    case Kind::Loan: return DBGrid1;
    case Kind::Savings: return dbgrdtabung;
    case Kind::Journal: return DBGridJurnal;
    case Kind::Deposit: return dbgrddeposito;
    }
    // Reached only for a value outside the four kinds; listOf falls back to the loan list in the
    // same way, so grid and query still belong together.
    return DBGrid1;
}

// The counterpart of gridOf: for each kind it must return the query that was given to that grid,
// because the grid's row number is used as the query's record number.
zdb::SqlQuery& Tfr_ReprintValidasi::listOf(Kind k)
{
    switch (k) {
    case Kind::Loan: return MyQKretrans;
    case Kind::Savings: return MyQTabtrans;
    case Kind::Journal: return MyQJurnal;
    case Kind::Deposit: return MyQDeptrans;
    }
    return MyQKretrans;
}

// Without a selection the index is -1 and is clamped to 0, the loan kind, so the cast gives one of
// the four kinds.
Kind Tfr_ReprintValidasi::kind() const { return Kind(std::clamp(cb_jenis->currentIndex(), 0, 3)); }

void Tfr_ReprintValidasi::FormCreate()
{
    Tfr_template::FormCreate();
    if (!dbgrddeposito)
        return;  // the base constructor's run, before the controls exist
    for (int k = 0; k < 4; ++k)
        ApplySessionLook(gridOf(Kind(k)));
    // Without the server the form opens with its grids set up but with empty filters and lists,
    // after one message.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    MyQLapKodeKantor.clearBindings();
    if (!centralUser()) {
        // The value and the macro that names it are set together; central users get neither.
        MyQLapKodeKantor.bindValue(QStringLiteral("cabang"), LoginKodeCabang);
        MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_cabang=:cabang"));
    }
    // Keeps filling the offices and setting the date from starting a reload each; the single
    // reload at the end of the method uses the final values.
    const QSignalBlocker officeQuiet(cb_kantor);
    const QSignalBlocker dateQuiet(dtp_tgl_trans);
    cb_kantor->clear();
    if (MyQLapKodeKantor.open()) {
        for (MyQLapKodeKantor.first(); !MyQLapKodeKantor.eof(); MyQLapKodeKantor.next())
            cb_kantor->addItem(MyQLapKodeKantor.text(QStringLiteral("nama_kantor")), MyQLapKodeKantor.text(QStringLiteral("kode_kantor")));
    } else {
        ShowMsg(2, MyQLapKodeKantor.errorText());
    }
    // findData gives -1 when the login's office is not in the list, and max turns that into the
    // first office.
    cb_kantor->setCurrentIndex(std::max(0, cb_kantor->findData(LoginKodeKantor)));
    dtp_tgl_trans->setDate(SystemDate);
    // Shows the grid of the current kind first, then loads the lists for the office and date just
    // set.
    cb_jenisClick();
    dtp_tgl_transChange();
}

// Called by the pagers to open a page. The result tells the caller whether the list can be used;
// the error has already been shown.
bool Tfr_ReprintValidasi::reopen(zdb::SqlQuery& list)
{
    if (list.open())
        return true;
    ShowMsg(2, list.errorText());
    return false;
}

// Loads the lists that are hidden too, so that switching the kind needs no read, and because the
// slip takes its instalment figures from the loan list for every kind.
void Tfr_ReprintValidasi::dtp_tgl_transChange()
{
    const QString office = cb_kantor->currentData().toString();
    for (int k = 0; k < 4; ++k) {
        zdb::SqlQuery& list = listOf(Kind(k));
        // The old date and office are removed before the new ones are bound; the macros then have
        // to be set before the pager opens the list.
        list.clearBindings();
        list.bindValue(QStringLiteral("tgl"), dtp_tgl_trans->date());
        list.bindValue(QStringLiteral("kantor"), office);
        list.setMacro(QStringLiteral("WHERE"), QString::fromLatin1(kKinds[k].where));
        list.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + QString::fromLatin1(kKinds[k].order));
        zgrid::DataGrid* g = gridOf(Kind(k));
        // Drops an order chosen by a title click, so a new date or office starts again in the
        // list's first order.
        g->setOrderText(QString());
        g->setSortColumn(0);  // the first title bold
        // Starts at the first page, since an offset from the former date may lie beyond the new
        // rows. The first list that fails ends the loop, so a lost connection gives one message
        // and not four.
        if (!pagers_[k]->load(0))
            return;
    }
}

// Only switches visibility: the rows of all four kinds are already loaded for the current date and
// office.
void Tfr_ReprintValidasi::cb_jenisClick()
{
    for (int k = 0; k < 4; ++k)
        gridOf(Kind(k))->setVisible(Kind(k) == kind());
}

// Finds the ledger lines that belong to a listed row. The row's key fields go into a SourceRow,
// the validation rules decide how the journal is looked up, and one statement reads its lines. A
// failed read is raised as zdb::DbError for the caller to show.
QVector<val::JournalLine> Tfr_ReprintValidasi::journalOf(Kind k, int row)
{
    zdb::SqlQuery& list = listOf(k);
    // Moves the list's current record, which the caller's field reads use as well.
    list.setRecNo(row);
    val::SourceRow source;
    switch (k) {
    case Kind::Loan: source.id = list.text(QStringLiteral("KRETRANS_ID")); break;
    // Savings need more than the id: the list also holds product 12 rows that came from another
    // module, and the amount may be needed to pick out their lines.
    case Kind::Savings:
        source.id = list.text(QStringLiteral("TABTRANS_ID"));
        source.kode_produk = list.text(QStringLiteral("kode_produk"));
        source.modul_id_source = list.text(QStringLiteral("MODUL_ID_SOURCE"));
        source.trans_id_source = list.text(QStringLiteral("TRANS_ID_SOURCE"));
        source.pokok = list.amount(QStringLiteral("POKOK"));
        break;
    case Kind::Journal: source.id = list.text(QStringLiteral("trans_id")); break;
    case Kind::Deposit: source.id = list.text(QStringLiteral("DEPTRANS_ID")); break;
    }
    const val::JournalSource s = val::JournalSourceOf(k, source);
    // Debit lines come before credit lines: a line with credit 0 sorts as 0, the others as 1, and
    // trans_id orders the lines within each group. The time is joined to the transaction date; a
    // journal without a time gets midnight, so waktu still has a value whenever the date does.
    zdb::SqlQuery q(MainConnection(),
                    QStringLiteral("SELECT td.kode_perk, pk.nama_perk, td.debet, td.kredit, td.master_id, td.trans_id, td.keterangan, "
                                   "tm.kode_jurnal, tm.no_bukti, tm.tgl_trans, tm.uraian, tm.modul_id_source, tm.trans_id_source, "
                                   "tm.userid, tm.is_bank, tm.kode_kantor, "
                                   "TIMESTAMP(tm.tgl_trans, IFNULL(TIME(tm.waktu), '00:00:00')) AS waktu "
                                   "FROM %1.transaksi_detail td LEFT JOIN %1.transaksi_master tm ON tm.trans_id = td.master_id "
                                   "LEFT JOIN %1.perkiraan pk ON pk.kode_perk = td.kode_perk &WHERE "
                                   "ORDER BY IF(td.kredit = 0, 0, 1), td.trans_id")
                        .arg(DbName));
    // Looks the journal up either by its own id or by the module and transaction it came from. The
    // module is bound only in the second case, where the statement has a place for it.
    if (s.byTransId) {
        q.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE tm.trans_id = :id"));
    } else {
        q.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE tm.modul_id_source = :modul AND tm.trans_id_source = :id"));
        q.bindValue(QStringLiteral("modul"), s.modul_id_source);
    }
    // Both conditions use the name :id, so trans_id_source carries the journal's own id in the
    // first case and the source transaction's id in the second.
    q.bindValue(QStringLiteral("id"), s.trans_id_source);
    q.openOrThrow();
    QVector<val::JournalLine> lines;
    for (q.first(); !q.eof(); q.next())
        lines << val::JournalLine{q.text(QStringLiteral("kode_perk")), q.text(QStringLiteral("nama_perk")),
                                  q.amount(QStringLiteral("debet")),     q.amount(QStringLiteral("kredit")),
                                  q.text(QStringLiteral("uraian")),      q.dateTime(QStringLiteral("waktu"))};
    // When the rules ask for it, the lines are narrowed by the row's amount, so that a journal
    // with lines for several transactions does not put all of them on the slip.
    return s.sameAmountOnly ? val::LinesOfAmount(lines, s.pokok) : lines;
}

// Runs the reprint in a fixed order, and each check can end it: a row is chosen, the user may
// reprint it, the journal can be read, the user confirms, and an approver agrees where the
// parameter asks for one. Only then is the slip prepared.
void Tfr_ReprintValidasi::bt_reprintClick()
{
    const Kind k = kind();
    zdb::SqlQuery& list = listOf(k);
    const int row = gridOf(k)->currentRow();
    // The grid's row alone is not enough: the list must hold data and the row must be 0 or more
    // before it serves as a record number.
    if (list.isEmpty() || row < 0) {
        ShowMsg(2, QStringLiteral("Tidak terdapat data untuk dicetak ulang !"));
        return;
    }
    list.setRecNo(row);
    // Only an administrator may reprint another user's transaction. Both ids are trimmed, so
    // padding blanks in the stored value do not lock out its owner.
    if (!IsAdminUser(LoginUser) && list.text(QStringLiteral("userid")).trimmed() != LoginUserId.trimmed()) {
        ShowMsg(2, QStringLiteral("Reprint tidak dapat dicetak ulang oleh user selain user yang menginput sebelumnya !!"));
        return;
    }

    const QString date = LongDateId(dtp_tgl_trans->date());
    const QString teller = QStringLiteral("Nama Teller=") + LoginUser.toUpper();
    // These helpers read whatever record the list stands on at the moment of the call, so the list
    // must be on the chosen row each time they are used.
    auto t = [&list](const char* field) { return list.text(QString::fromLatin1(field)); };
    auto a = [&list](const char* field) { return list.amount(QString::fromLatin1(field)); };
    // Three texts are built for each kind: subject and request go to the approval form, logLine to
    // the user log.
    QString subject, logLine;
    QStringList request;
    switch (k) {
    case Kind::Loan: {
        // Code 900 adds " WO" to the subject, the request and the log line, so such a loan reads
        // "Reprint Validasi Kredit WO" in all three.
        const QString wo = t("MY_KODE_TRANS").trimmed() == u"900" ? QStringLiteral(" WO") : QString();
        subject = QStringLiteral("Reprint Validasi Kredit") + wo + QStringLiteral(" a/n:") + t("nama_nasabah");
        request = {QStringLiteral("Transaksi= Reprint Validasi Kredit") + wo, QStringLiteral("Tanggal Transaksi=") + date,
                   QStringLiteral("No. Rekening=") + t("NO_REKENING"), QStringLiteral("Nama Nasabah=") + t("nama_nasabah"),
                   QStringLiteral("Alamat=") + t("alamat"), QStringLiteral("Pokok=") + money(a("pokok")),
                   QStringLiteral("Bunga=") + money(a("bunga")), QStringLiteral("Denda=") + money(a("denda")),
                   QStringLiteral("Keterangan=Reprint Validasi ") + t("KETERANGAN"), teller};
        // Amounts are logged as the fields' text, without display formatting, and the later ones
        // are quoted.
        logLine = QStringLiteral("Reprint Validasi Kredit") + wo + QStringLiteral(" ,") + t("NO_REKENING") + u',' + date + u','
            + t("nama_nasabah") + QStringLiteral(", Pokok ") + t("pokok") + QStringLiteral(", Bunga ") + t("bunga")
            + QStringLiteral(", Denda ") + QuotedStr(t("denda")) + QStringLiteral(", Administrasi ") + QuotedStr(t("adm_lainnya"))
            + QStringLiteral(", Disc Denda ") + QuotedStr(t("DISC_DENDA"));
        break;
    }
    case Kind::Savings:
        subject = QStringLiteral("Reprint Validasi Tabungan a/n:") + t("nama_nasabah");
        request = {QStringLiteral("Transaksi= Reprint Validasi Tabungan"), QStringLiteral("Tanggal Transaksi=") + date,
                   QStringLiteral("No. Bukti=") + t("KUITANSI"), QStringLiteral("No. Bss=") + t("no_bss"),
                   QStringLiteral("No. Rekening=") + t("NO_REKENING"), QStringLiteral("Nama Nasabah=") + t("nama_nasabah"),
                   QStringLiteral("Alamat=") + t("alamat"), QStringLiteral("Pokok=") + money(a("POKOK")),
                   QStringLiteral("Adm=") + money(a("ADM")), QStringLiteral("Adm. Penutupan=") + money(a("ADM_PENUTUPAN")),
                   QStringLiteral("Keterangan=Reprint Validasi ") + t("KETERANGAN"), teller};
        logLine = QStringLiteral("Reprint Validasi ,") + t("NO_REKENING") + u',' + date + u',' + t("nama_nasabah")
            + QStringLiteral(", Pokok ") + t("POKOK") + QStringLiteral(", ADM ") + t("ADM");
        break;
    // A journal has no account or holder, so its voucher number and description identify it in the
    // request and the log.
    case Kind::Journal:
        subject = QStringLiteral("Reprint Validasi Junal ") + t("uraian");
        request = {QStringLiteral("Transaksi= Reprint Validasi Junal"), QStringLiteral("Tanggal Transaksi=") + date,
                   QStringLiteral("No. Bukti=") + t("no_bukti"), QStringLiteral("Keterangan=Reprint Validasi ") + t("uraian"), teller};
        logLine = QStringLiteral("Reprint Validasi , No. Bukti=") + t("no_bukti") + u',' + t("uraian");
        break;
    case Kind::Deposit:
        subject = QStringLiteral("Reprint Validasi Deposito a/n:") + t("nama_nasabah");
        request = {QStringLiteral("Transaksi= Reprint Validasi Deposito"), QStringLiteral("Tanggal Transaksi=") + date,
                   QStringLiteral("No. Rekening=") + t("NO_REKENING"), QStringLiteral("Nama Nasabah=") + t("nama_nasabah"),
                   QStringLiteral("Alamat=") + t("alamat"), QStringLiteral("Pokok=") + money(a("POKOK_TRANS")),
                   QStringLiteral("Bunga=") + money(a("BUNGA_TRANS")), QStringLiteral("Adm=") + money(a("ADM_TRANS")),
                   QStringLiteral("Pajak=") + money(a("PAJAK_TRANS")), QStringLiteral("Keterangan=Reprint Validasi ") + t("keterangan"),
                   teller};
        logLine = QStringLiteral("Reprint Validasi ,") + t("NO_REKENING") + u',' + date + u',' + t("nama_nasabah")
            + QStringLiteral(", Pokok ") + t("POKOK_TRANS") + QStringLiteral(", Bunga ") + t("BUNGA_TRANS") + QStringLiteral(", Adm ")
            + t("ADM_TRANS") + QStringLiteral(", Pajak ") + t("PAJAK_TRANS");
        break;
    }
    // Logged before the question: a reprint the teller then cancels is in
    // the log too.
    WriteUserLog(kForm, true, logLine);

    QVector<val::JournalLine> lines;
    try {
        // The ledger is read before the question is asked, so a failed read ends the reprint
        // before anyone is asked to confirm or approve.
        lines = journalOf(k, row);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Makes sure the field reads for the validation text start from the chosen row, whatever the
    // read above did with the list's position.
    list.setRecNo(row);
    // This message does not end the reprint: the validation text is still built, with an empty set
    // of lines, and the question follows.
    if (lines.isEmpty())
        ShowMsg(2, QStringLiteral("Maaf, System error, data tidak dapat di temukan pada buku besar...!\nHarap Lapor ke Vendor/IT..."));
    QString validation;
    // The SETTING_VALIDASI parameter and the kind decide together whether the text is made from
    // the journal lines alone. Otherwise the kind's own function combines the row's fields with
    // those lines.
    if (val::UsesJournalLines(k, GetParam(QStringLiteral("SETTING_VALIDASI"), QString()))) {
        validation = val::JournalLinesValidation(lines, LoginUser);
    } else if (k == Kind::Loan) {
        // The values are passed by position in braces, so their order must be that of the fields
        // in the type LoanValidation takes; the amounts have the same type and an exchange would
        // still compile. The savings and deposit calls depend on their order in the same way.
        validation = val::LoanValidation({t("NO_REKENING"), t("KUITANSI"), a("pokok"), a("bunga"), a("denda"), a("adm_lainnya"),
                                          a("DISC_DENDA")},
                                         lines, LoginUser);
    } else if (k == Kind::Savings) {
        validation = val::SavingsValidation({t("NO_REKENING"), t("KUITANSI"), t("OTORISASI"), t("no_bss"), t("KETERANGAN"), a("POKOK"),
                                             a("ADM"), a("ADM_PENUTUPAN")},
                                            lines, LoginUser);
    } else {
        validation = val::DepositValidation({t("NO_REKENING"), t("KUITANSI"), t("keterangan"), a("POKOK_TRANS"), a("BUNGA_TRANS"),
                                             a("ADM_TRANS"), a("PAJAK_TRANS")},
                                            lines, LoginUser);
    }

    if (!ShowMsg(3, QStringLiteral("Reprint Validasi?")))
        return;

    QString approver;
    // Approval is on unless the parameter says otherwise: a bank without the parameter gets the
    // default "YA". Any stored value other than exactly "YA" skips the form and leaves approver
    // empty on the slip.
    if (GetParam(QStringLiteral("OTORISASI_VALIDASI"), QStringLiteral("YA")) == u"YA") {
        auto form = std::make_unique<Tfr_OtorisasiCetak>(this);
        // The request travels in shared Cetak variables, so they are all set before the form runs,
        // including the amount, which is reset so that none remains from an earlier request.
        CetakNominal = Amount();
        CetakTob = QStringLiteral("O");
        CetakModul = QStringLiteral("VALIDASI");
        CetakSubject = subject;
        CetakPesan = request.join(kCrLf);
        // Tag carries the form's answer. It is set to 0 first, and only 2 lets the reprint go on,
        // so closing the form in another way counts as a refusal.
        form->setTag(0);
        ExecModal(*form);
        if (form->Tag() != 2)
            return;
        // An agreed request still needs an approver's id; a blank one stops the print with a
        // message.
        if (CetakUserId.trimmed().isEmpty()) {
            ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
            return;
        }
        approver = CetakUserName;
    }

    // Tells the catch block whether the wait cursor is still set. Override cursors are stacked, so
    // each set needs exactly one restore, whether the error comes before or after the preview
    // opens.
    bool busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // One template serves all four kinds; what differs is the parameters that are set and the
        // validation text.
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RvValidasiDeposito.zrpt"));
        lastPrint_.clear();
        // Writes each parameter to the report and to lastPrint_, so the values of the latest print
        // can be looked up afterwards. A value set on the engine directly would be missing there.
        auto set = [this, &engine](const char* name, const QVariant& value) {
            engine.setParameter(QString::fromLatin1(name), value);
            lastPrint_.insert(QString::fromLatin1(name), value);
        };
        // The question and the approval form ran their own event loops since the last field read,
        // so the list is put on the chosen row again.
        list.setRecNo(row);
        // Holder, account, date with time and receipt number exist for the account kinds only, so
        // for a journal these parameters are left unset.
        if (k != Kind::Journal) {
            set("cRekNama", t("nama_nasabah"));
            set("cRekNo", t("NO_REKENING"));
            set("cTglTransaksi", list.date(QStringLiteral("TGL_TRANS")).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Jam : ")
                                     + list.value(QStringLiteral("jam")).toTime().toString(QStringLiteral("HH:mm:ss")));
            set("cKwitansi", t("KUITANSI"));
        }
        set("cOtorisator", approver);
        // The instalment figures come from the loan list whatever the kind
        // (zeros when it is empty).
        Amount pokok, bunga, denda, adm;
        // Uses the loan grid's own current row, which for a loan reprint is the chosen row. For
        // another kind it is whatever row that hidden grid stands on.
        if (const int loanRow = DBGrid1->currentRow(); loanRow >= 0 && !MyQKretrans.isEmpty()) {
            MyQKretrans.setRecNo(loanRow);
            // Principal 100, interest 20, penalty 5 and fee 2 give an instalment of 120 and a
            // total of 127; penalty and fee are also shown apart.
            pokok = MyQKretrans.amount(QStringLiteral("pokok"));
            bunga = MyQKretrans.amount(QStringLiteral("bunga"));
            denda = MyQKretrans.amount(QStringLiteral("denda"));
            adm = MyQKretrans.amount(QStringLiteral("adm_lainnya"));
        }
        set("cJmlAngsuran", (pokok + bunga).toDisplay(0));
        set("cJmlDenda", denda.toDisplay(0));
        set("cJmlAdm", adm.toDisplay(0));
        set("cTotalAngsuran", (pokok + bunga + denda + adm).toDisplay(0));
        set("cNamaUser", LoginUser.toUpper());
        set("cKetValidasi", val::ReprintText(validation, BankNow()));
        // Restored before the modal preview, which would otherwise show the wait cursor for as
        // long as it is open. Clearing busy keeps the catch block from restoring a second time.
        QApplication::restoreOverrideCursor();
        busy = false;
        ShowReportModally(this, engine);
    } catch (const zrep::ReportError& e) {
        if (busy)
            QApplication::restoreOverrideCursor();
        ShowMsg(2, e.message());
    }
}
