/*
 * Lists deposit transactions of one office and date range, totals them, and gives its screens the
 * helpers to act on the listed rows. One flag, browser_, switches between browsing and cancelling:
 * it decides the office column compared, the codes left out, the offices offered and the preview
 * rule. A refresh builds one condition and uses it for both the grid query and the sums. An action
 * on a row first passes a guard that looks the row up by its id, then collects an approval, and
 * finally runs its script through runAction. The Batal* variables that carry a request live
 * outside the class, so they are filled before its dialog opens.
 */
#include "deposit/DepositTransactionList.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "deposit/AmountFields.h"
#include "deposit/TellerSteps.h"
#include "platform/grid/GridSql.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

using zgrid::CellFormat;

namespace {

const QString kNoRowsListed = QStringLiteral("Maaf, Tidak ada data !");
// The LEFT JOINs keep a transaction whose deposit or customer has no match, and ns2 brings in the
// second holder of a joint deposit. The list and the totals both build on this text, so an alias
// renamed here must also change in the SELECT, in the sums and in listCondition.
const QString kListFrom = QStringLiteral(
    "FROM %1.deptrans LEFT JOIN %1.deposito ON deposito.no_rekening = deptrans.no_rekening "
    "LEFT JOIN %1.nasabah ON nasabah.nasabah_id = deposito.nasabah_id "
    "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = deposito.nasabah_id_join ");

}  // namespace

// Builds the queries, the controls and the signal connections, but opens no query; the dates,
// offices and sort order come from FormCreate. The save action gets a different name for browsing
// and for cancelling, which keeps the two apart.
DepositTransactionList::DepositTransactionList(QWidget* parent, bool browser)
    : Tfr_template(parent), MyQBrowseDeposito(MainConnection()), MyQLapKodeKantor(MainConnection()), browser_(browser),
      save_(browser ? QStringLiteral("fr_BrowseTransaksiDeposito") : QStringLiteral("fr_BatalTransaksiDeposito"))
{
    setSizeGripEnabled(true);
    // The name joins both holders: "BUDI", type_join "OR" and "SITI" give "BUDI JOIN OR SITI",
    // while a deposit with neither a type nor a second holder gives plain "BUDI". IFNULL is needed
    // because one NULL would turn the whole CONCAT into NULL. The deposit's office gets its own
    // alias, as deptrans.* already brings a kode_kantor. nasabah_id is no grid column but is read
    // by requestLines.
    MyQBrowseDeposito.setSql(StatementPrefix()
                             + QStringLiteral("SELECT deptrans.*, CONCAT(IFNULL(nasabah.nama_nasabah, ''), IF(deposito.type_join IS NOT "
                                              "NULL, CONCAT(' JOIN ', deposito.type_join, ' '), ''), IFNULL(ns2.nama_nasabah, '')) AS "
                                              "nama_nasabah, deposito.no_alternatif, deposito.nasabah_id, deposito.kode_kantor AS "
                                              "kode_kantor_rekening ")
                             + kListFrom.arg(DbName) + QStringLiteral("&WHERE &ORDER &LIMIT"));
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi, nama_database "
                                           "FROM %1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                                .arg(DbName));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBrowseDeposito);
    QVector<zgrid::GridColumn> columns{{QStringLiteral("deptrans_id"), QStringLiteral("Trans ID")},
                                       {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                                       {QStringLiteral("kode_trans"), QStringLiteral("Kode Trans")},
                                       {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                                       {QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                                       {QStringLiteral("no_alternatif"), QStringLiteral("No. Alternatif")},
                                       {QStringLiteral("nama_nasabah"), QStringLiteral("Nama")},
                                       {QStringLiteral("my_kode_trans"), QStringLiteral("My Kode Trans")},
                                       {QStringLiteral("pokok_trans"), QStringLiteral("Pokok"), CellFormat::Amount},
                                       {QStringLiteral("bunga_trans"), QStringLiteral("Bunga"), CellFormat::Amount},
                                       {QStringLiteral("pajak_trans"), QStringLiteral("Pajak"), CellFormat::Amount},
                                       {QStringLiteral("titipan_trans"), QStringLiteral("Titipan"), CellFormat::Amount}};
    if (browser)
        columns << zgrid::GridColumn{QStringLiteral("bunga_trans_bmhd"), QStringLiteral("BMHD"), CellFormat::Amount};
    columns << zgrid::GridColumn{QStringLiteral("kuitansi"), QStringLiteral("No. Bukti")}
            << zgrid::GridColumn{QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")}
            << zgrid::GridColumn{QStringLiteral("userid"), QStringLiteral("User ID")}
            << zgrid::GridColumn{QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}
            << zgrid::GridColumn{QStringLiteral("kode_perk_ob"), QStringLiteral("Kode Perk OB")}
            << zgrid::GridColumn{QStringLiteral("norek_tabungan"), QStringLiteral("No. Rek. Tabungan")}
            << zgrid::GridColumn{QStringLiteral("posted"), QStringLiteral("Posted To GL")}
            << zgrid::GridColumn{QStringLiteral("jam"), QStringLiteral("Jam")}
            << zgrid::GridColumn{QStringLiteral("ip_add"), QStringLiteral("IP Address")};
    DBGrid1->setColumns(columns);
    DBGrid1->setMultiSelect(true);
    // The sorting is left to the server: bt_refreshClick turns the grid's order text into the
    // ORDER BY of the query.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    nm_filter = new QLineEdit(this);
    nm_filter->setObjectName(QStringLiteral("nm_filter"));
    nm_filter->setPlaceholderText(QStringLiteral("<No Rekening> atau <Nama>"));
    DBGrid1->setSearchBox(nm_filter, zgrid::DataGrid::Typing::Append, QStringLiteral("-."));
    cb_kantor = entryui::Lookup(this, "cb_kantor", QStringLiteral("Kode Kantor"));
    cb_kantor->setMinimumWidth(220);
    tgl1 = entryui::DateBox(this, "tgl1");
    tgl2 = entryui::DateBox(this, "tgl2");
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    jml_pokok = deposit::ReadOnlyAmount(this, "jml_pokok");
    jml_bunga = deposit::ReadOnlyAmount(this, "jml_bunga");
    jml_titipan = deposit::ReadOnlyAmount(this, "jml_titipan");
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    auto* filter = new QHBoxLayout;
    filter->addWidget(cb_kantor);
    filter->addWidget(nm_filter, 1);
    filter->addWidget(tgl1);
    filter->addWidget(new QLabel(QStringLiteral("s/d"), this));
    filter->addWidget(tgl2);
    filter->addWidget(bt_refresh);
    auto* totals = new QHBoxLayout;
    for (auto [caption, box] : {std::pair{"Jumlah Pokok", jml_pokok}, std::pair{"Jumlah Bunga", jml_bunga},
                                std::pair{"Jumlah Titipan", jml_titipan}}) {
        totals->addWidget(new QLabel(QString::fromLatin1(caption), this));
        totals->addWidget(box);
    }
    totals->addStretch(1);
    // Kept as a member so that a derived screen can add its buttons beside the preview button,
    // left of the stretch that pushes Close to the right edge.
    actions = new QHBoxLayout;
    actions->addWidget(bt_preview_jurnal);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(actions);
    bottom->addStretch(1);
    bottom->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addWidget(sGauge1);
    layout->addLayout(bottom);
    resize(1000, 560);

    connect(bt_refresh, &QPushButton::clicked, this, &DepositTransactionList::bt_refreshClick);
    // activated fires on a choice by the user and not when code sets the index, so the SelectKey
    // in FormCreate doesn't start a refresh.
    connect(cb_kantor, &QComboBox::activated, this, [this](int) { bt_refreshClick(); });
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &DepositTransactionList::bt_preview_jurnalClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

// Sets both dates to the system date, which makes the first list a single day, then fills the
// office box and selects the login office. Without a connection it stops after the dates, leaving
// the office box unfilled. It doesn't load the transactions; that waits for a refresh.
void DepositTransactionList::FormCreate()
{
    Tfr_template::FormCreate();
    if (!tgl1)
        return;  // the base constructor's call, before the controls exist
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // An empty WHERE macro lists all offices. That needs both the browser and an admin or IT user;
    // the cancellation stays within the branch of the login even for an admin.
    const bool everyOffice = browser_ && (IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT")));
    MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), everyOffice ? QString() : QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang));
    try {
        entryui::FillLookup(cb_kantor, MyQLapKodeKantor);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    entryui::SelectKey(cb_kantor, LoginKodeKantor);
    // The order text and the sort column must name the same field: column 0 is deptrans_id, the
    // first entry of the column list.
    DBGrid1->setOrderText(QStringLiteral("deptrans_id"));
    DBGrid1->setSortColumn(0);
}

// Builds the WHERE that the list and the totals share, from the office, the two dates (BETWEEN
// includes both) and the filter text. Browsing compares the office that holds the account,
// cancelling the office that made the transaction. An account of office 01 with a transaction made
// at office 02 is thus browsed under 01 and cancelled under 02. Cancelling also leaves out code
// 104.
QString DepositTransactionList::listCondition() const
{
    QString where = QStringLiteral("WHERE %1 = %2 AND deptrans.tgl_trans BETWEEN %3 AND %4 AND deptrans.kode_trans NOT IN "
                                   "('500', '501', '502', '505', '507', '900'%5)")
                        .arg(browser_ ? QStringLiteral("deposito.kode_kantor") : QStringLiteral("deptrans.kode_kantor"),
                             QuotedStr(entryui::KeyOf(cb_kantor)), SqlDate(tgl1->date()), SqlDate(tgl2->date()),
                             browser_ ? QString() : QStringLiteral(", '104'"));
    const QString text = nm_filter->text();
    // The filter matches anywhere in either account number or in either holder's name, and %1 puts
    // the same quoted pattern in all four places. The parentheses keep the ORs from undoing the
    // office and date conditions. The columns are upper-cased, so the pattern has to suit that
    // too.
    if (!text.isEmpty())
        where += QStringLiteral(" AND (UPPER(deposito.no_rekening) LIKE %1 OR UPPER(deposito.no_alternatif) LIKE %1 OR "
                                "UPPER(nasabah.nama_nasabah) LIKE %1 OR UPPER(ns2.nama_nasabah) LIKE %1)")
                     .arg(QuotedStr(zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral)));
    return where;
}

// Opens the list first and then the sums, both with the condition taken once at the start, so that
// they describe the same filter. When the list fails, the method returns before the totals are
// touched. When the sums fail, the new list stays and the error is shown.
void DepositTransactionList::bt_refreshClick()
{
    const QString where = listCondition();
    MyQBrowseDeposito.setMacro(QStringLiteral("WHERE"), where);
    MyQBrowseDeposito.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(DBGrid1->orderText()));
    if (!MyQBrowseDeposito.open()) {
        ShowMsg(2, MyQBrowseDeposito.errorText());
        return;
    }
    try {
        // One statement fetches the three sums as one text, which is then cut at the bars:
        // "1500000.00|25000.00|0.00" gives principal 1500000.00, interest 25000.00 and titipan
        // 0.00. With no matching rows SUM yields NULL, and IFNULL makes it 0 so that CONCAT still
        // returns a text. The statement has no limit part, so it sums the matching rows beyond any
        // limit put on the list.
        const QString sums = GetSQLValue(QStringLiteral("SELECT CONCAT(IFNULL(SUM(deptrans.pokok_trans), 0), '|', "
                                                        "IFNULL(SUM(deptrans.bunga_trans), 0), '|', IFNULL(SUM(deptrans.titipan_trans), 0)) ")
                                         + kListFrom.arg(DbName) + where);
        SetAmount(jml_pokok, Amount::fromText(sums.section(u'|', 0, 0)));
        SetAmount(jml_bunga, Amount::fromText(sums.section(u'|', 1, 1)));
        SetAmount(jml_titipan, Amount::fromText(sums.section(u'|', 2, 2)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

qint64 DepositTransactionList::idAt(int row) const
{
    return MyQBrowseDeposito.value(row, MyQBrowseDeposito.fieldIndex(QStringLiteral("deptrans_id"))).toLongLong();
}

QString DepositTransactionList::textAt(int row, const char* field) const
{
    return MyQBrowseDeposito.value(row, MyQBrowseDeposito.fieldIndex(QString::fromLatin1(field))).toString();
}

// The guard returns a text to refuse and nothing to allow. It judges facts looked up by the row's
// id, not the values shown in the grid, which date from the last refresh. The stored row is read
// after the guard has passed. A database error is shown and gives the same empty result as a
// refusal, so a caller just stops on nullopt.
std::optional<deposit::rules::StoredRow> DepositTransactionList::currentRowPassing(
    const std::function<std::optional<QString>(const deposit::rules::RowFacts&)>& guard)
{
    if (!MyQBrowseDeposito.isActive() || MyQBrowseDeposito.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, kNoRowsListed);
        return std::nullopt;
    }
    const qint64 id = idAt(DBGrid1->currentRow());
    try {
        if (const auto refusal = guard(deposit::ReadRowFacts(id))) {
            ShowMsg(2, *refusal);
            return std::nullopt;
        }
        return deposit::ReadStoredRow(id);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return std::nullopt;
    }
}

// Not const, because with no selection it selects the current row in the grid, so the user sees
// which row the action is about to take.
QList<int> DepositTransactionList::chosenRows()
{
    DBGrid1->selectCurrentRowIfNone();
    return DBGrid1->selectedRows();
}

// Shows the journal entries of the current row in a modal window, provided PreviewRefusal has no
// objection for this kind of screen. The row number is taken once and used for the check, the
// selection and the journal query, so all three concern the same transaction.
void DepositTransactionList::bt_preview_jurnalClick()
{
    if (!MyQBrowseDeposito.isActive() || MyQBrowseDeposito.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, kNoRowsListed);
        return;
    }
    const int row = DBGrid1->currentRow();
    try {
        if (const auto refusal = deposit::rules::PreviewRefusal(deposit::ReadRowFacts(idAt(row)), browser_)) {
            ShowMsg(2, *refusal);
            return;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // A multiple selection is reduced to the previewed row; the current row is set again after the
    // clearing.
    DBGrid1->clearSelection();
    DBGrid1->setCurrentRow(row);
    // The unique_ptr deletes the window when the method ends, also on the early return; otherwise
    // it would live as long as its parent, this screen. A deleted QObject leaves its parent's
    // child list, so it isn't deleted twice.
    auto preview = std::make_unique<Tfr_PreviewJurnalUmum>(this);
    preview->MyQDataMaster.setMacro(QStringLiteral("WHERE"),
                                    QStringLiteral("WHERE modul_id_source IN ('DEP', 'VXR') AND trans_id_source=%1")
                                        .arg(QuotedStr(QString::number(idAt(row)))));
    try {
        // Opened before the window is shown, so a failing query ends in a message and not in an
        // empty preview.
        preview->MyQDataMaster.openOrThrow();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    ExecModal(*preview);
}

// Each line has the form caption=value. The amount comes from the caller and not from the row, and
// userCaption must bring its own "=", since the user name is appended to it directly. The address
// isn't in the list, so it is looked up by the row's nasabah_id.
QStringList DepositTransactionList::requestLines(int row, const QString& kind, Amount amount, const QString& userCaption) const
{
    return {QStringLiteral("Transaksi=") + kind,
            QStringLiteral("Tanggal Transaksi=") + LongDateId(MyQBrowseDeposito.value(row, MyQBrowseDeposito.fieldIndex(QStringLiteral("tgl_trans"))).toDate()),
            QStringLiteral("No. Rekening=") + textAt(row, "no_rekening"),
            QStringLiteral("Nama Nasabah=") + textAt(row, "nama_nasabah"),
            QStringLiteral("Alamat=") + LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), textAt(row, "nasabah_id"),
                                                   QStringLiteral("alamat")),
            QStringLiteral("Jumlah=") + amount.toDisplay(2),
            QStringLiteral("Keterangan=") + textAt(row, "keterangan"),
            userCaption + LoginUser.toUpper()};
}

// Runs the authorisation dialog modally and returns who approved and why, or nothing when it
// wasn't granted. The caller's texts are passed on through the shared Batal* variables, which the
// next request overwrites.
std::optional<deposit::Approval> DepositTransactionList::requestApproval(const QString& caption, const QString& reasonCaption,
                                                                         const QString& modul, const QString& subject,
                                                                         const QStringList& lines)
{
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(caption);
    request->Label2->setText(reasonCaption);
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = modul;
    BatalSubject = subject;
    BatalPesan = lines.join(QStringLiteral("\r\n"));
    // The tag is the dialog's answer: cleared here, and anything but 2 after the dialog counts as
    // not granted, so closing it without a decision approves nothing.
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return std::nullopt;
    deposit::Approval a;
    a.approver = request->MyQDaftarOtorisasi.text(QStringLiteral("user_id"));
    // The approver is the user in the dialog's list of authorisers; when that is empty,
    // BatalUserId is taken instead.
    if (a.approver.isEmpty())
        a.approver = BatalUserId;
    a.reason = request->alasan->toPlainText();
    return a;
}

// The script runs as a whole, so the bar goes from 0 straight to rows and doesn't advance row by
// row. Refresh is disabled meanwhile, which keeps the listed rows from being reloaded under a
// running action. An outcome other than Saved returns false, and the bar and the button are
// restored in that case too.
bool DepositTransactionList::runAction(const QStringList& script, int rows)
{
    sGauge1->setMaximum(rows);
    sGauge1->setValue(0);
    sGauge1->show();
    bt_refresh->setEnabled(false);
    SaveOptions options;
    options.errorFirst = true;
    const bool saved = save_.run(script, options) == SaveOutcome::Saved;
    sGauge1->setValue(rows);
    sGauge1->hide();
    bt_refresh->setEnabled(true);
    return saved;
}
