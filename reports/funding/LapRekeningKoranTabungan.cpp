/*
 * Builds the SQL and the screen for the printed statement of one savings account. The step list
 * yields the period's movements (or one zero line), the opening balance and the reserved deposits;
 * Declaration() joins it with inputs, parameters and template, and the constructor looks up the
 * widgets the base class made from those inputs. Typing an account or picking one fills in the
 * holder and the start date. On printing, gatherRun() logs the request, lets the base class do the
 * run and shows the reserved deposits before handing the run back.
 */
#include "reports/funding/LapRekeningKoranTabungan.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SavingsStatementLink.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarTabungan.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <memory>

namespace {

// Shared by the two ways of choosing an account, the typed number and the picker.
const QString kStatementNotVerified = QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");

// The holder's name as the statements print it: a joint account adds
// " JOIN ", the join kind and the joint holder's name.
const QString kStatementHolder = QStringLiteral(
    "CONCAT(IFNULL(n.nama_nasabah, ''), IF(tb.type_join IS NULL, '', CONCAT(' JOIN ', tb.type_join, ' ', "
    "IFNULL(n2.nama_nasabah, ''))))");
// LEFT JOINs keep the account's line when the holder or joint holder has no row. The aliases tb, n
// and n2 are fixed, since kStatementHolder and both SELECTs below refer to them.
const QString kStatementJoins = QStringLiteral(
    "FROM {DbName}.tabung tb LEFT JOIN {DbName}.nasabah n ON n.nasabah_id = tb.nasabah_id "
    "LEFT JOIN {DbName}.nasabah n2 ON n2.nasabah_id = tb.nasabah_id_join ");

}  // namespace

// Movements of the account in the period. A deposit (family 100) with a
// negative amount prints as a withdrawal and a negative withdrawal as a
// deposit, so that saldo is always setoran - penarikan; other families
// carry zeros. The transfer codes 601 and 602 are not the customer's
// movements and stay out (the opening balance keeps them).
QString SavingsStatementRowsSql()
{
    // Example: a family 1 row with pokok -50 gives setoran GREATEST(-50, 0) = 0, penarikan
    // GREATEST(50, 0) = 50 and saldo -50. The inner JOIN on tabtrans gives no row for a quiet
    // period, which lets the placeholder take over. Keep the 18 columns and their order: the
    // placeholder is attached by UNION, which matches by position, and the archive variant's work
    // table follows the same list.
    return QStringLiteral(
               "SELECT t.tabtrans_id, %1 AS nama_nasabah, tb.no_rekening, k.deskripsi_trans, t.tgl_trans, t.kode_trans, "
               "t.kuitansi, REPLACE(REPLACE(t.keterangan, '[', ''), ']', '') AS keterangan, t.userid, "
               "{DbName}.get_nama_user(t.userid) AS nama_user, t.otorisasi, {DbName}.get_nama_user(t.otorisasi) AS nama_otorisasi, "
               "CAST(IF(FLOOR(t.my_kode_trans / 100) = 1, GREATEST(t.pokok, 0), 0) "
               "+ IF(FLOOR(t.my_kode_trans / 100) = 2, GREATEST(-t.pokok, 0), 0) AS DECIMAL(20,2)) AS setoran, "
               "CAST(IF(FLOOR(t.my_kode_trans / 100) = 2, GREATEST(t.pokok, 0), 0) "
               "+ IF(FLOOR(t.my_kode_trans / 100) = 1, GREATEST(-t.pokok, 0), 0) AS DECIMAL(20,2)) AS penarikan, "
               "CAST(IF(FLOOR(t.my_kode_trans / 100) = 1, t.pokok, 0) - IF(FLOOR(t.my_kode_trans / 100) = 2, t.pokok, 0) "
               "AS DECIMAL(20,2)) AS saldo, "
               "'TAB' AS my_group, n.alamat, tb.tgl_register "
               "%2 JOIN {DbName}.tabtrans t ON t.no_rekening = tb.no_rekening "
               "LEFT JOIN {DbName}.tab_kode_trans k ON k.kode_trans = t.kode_trans "
               "WHERE tb.no_rekening = :no_rekening AND t.tgl_trans >= :tgl1 AND t.tgl_trans <= :tgl2 "
               "AND t.kode_trans NOT IN ('601', '602')")
        .arg(kStatementHolder, kStatementJoins);
}

// A period without movements prints one empty line dated the start date
// under the opening balance.
QString SavingsStatementPlaceholderSql()
{
    // Reads the account without tabtrans, so a known account has its line even with no movement,
    // while an unknown or blank number gives none. The casts keep the date and the amounts in the
    // types of the movement rows.
    return QStringLiteral(
               "SELECT 0 AS tabtrans_id, %1 AS nama_nasabah, tb.no_rekening, '' AS deskripsi_trans, "
               "CAST(:tgl1 AS DATE) AS tgl_trans, '' AS kode_trans, '' AS kuitansi, '' AS keterangan, '' AS userid, "
               "'' AS nama_user, '' AS otorisasi, '' AS nama_otorisasi, CAST(0 AS DECIMAL(20,2)) AS setoran, "
               "CAST(0 AS DECIMAL(20,2)) AS penarikan, CAST(0 AS DECIMAL(20,2)) AS saldo, 'TAB' AS my_group, n.alamat, "
               "tb.tgl_register %2 WHERE tb.no_rekening = :no_rekening")
        .arg(kStatementHolder, kStatementJoins);
}

// The step names are used elsewhere: gatherRun() looks for RvBlokirTitipan, and the archive
// variant swaps the SQL of main and saldo_awal by name and passes other steps on as they are.
QVector<ReportStep> SavingsStatementSteps()
{
    QVector<ReportStep> steps;
    const QString rows = SavingsStatementRowsSql();
    // The movement query goes in twice, once to be listed and once inside NOT EXISTS, so the
    // placeholder shows up just when the listing is empty. {order} follows the last SELECT and
    // therefore sorts the whole union; the fragments function in Declaration() supplies it.
    steps.push_back({QStringLiteral("main"),
                     QStringLiteral("SELECT * FROM (%1) s UNION ALL SELECT * FROM (%2) p WHERE NOT EXISTS (%1) {order}")
                         .arg(rows, SavingsStatementPlaceholderSql())});
    // The balance brought forward: every movement before the start date,
    // the transfer codes included.
    ReportStep opening;
    opening.name = QStringLiteral("saldo_awal");
    opening.parameters = true;
    // Strictly before :tgl1, while the listed movements begin on :tgl1, so a movement falls on one
    // side only. Earlier rows of 500 in family 1 and 200 in family 2 give 300. SUM over no rows is
    // NULL, which IFNULL turns into 0.00.
    opening.sql = QStringLiteral(
        "SELECT IFNULL((SELECT SUM(IF(FLOOR(my_kode_trans / 100) = 1, pokok, 0)) - SUM(IF(FLOOR(my_kode_trans / 100) = 2, pokok, 0)) "
        "FROM {DbName}.tabtrans WHERE no_rekening = :no_rekening AND tgl_trans < :tgl1), '0.00') AS cSaldoAwal");
    steps.push_back(opening);
    // The reserved deposits still held on the account (the last page).
    steps.push_back({QStringLiteral("RvBlokirTitipan"),
                     QStringLiteral("SELECT b.*, b.jumlah - b.jumlah_penarikan AS saldo_blokir, tb.saldo_blokir AS saldo_blokir_rekening, "
                                    "tb.status FROM {DbName}.tab_blokir_titipan b JOIN {DbName}.tabung tb ON tb.no_rekening = b.no_rekening "
                                    "WHERE b.no_rekening = :no_rekening AND b.jumlah - b.jumlah_penarikan > 0 ORDER BY b.id")});
    return steps;
}

namespace {

// Picked by the position of the choice in cb_order_by, so these entries and the choices in
// Declaration() must keep the same sequence.
const QStringList kStatementOrders{QStringLiteral("ORDER BY tabtrans_id"), QStringLiteral("ORDER BY tgl_trans, kode_trans, tabtrans_id"),
                          QStringLiteral("ORDER BY tgl_trans, kode_trans, kuitansi")};

}  // namespace

QString ReservedDepositsText(const zsheet::DataTable& rows)
{
    const int note = rows.columnIndex(QStringLiteral("keterangan"));
    const int held = rows.columnIndex(QStringLiteral("saldo_blokir"));
    // A missing column counts like an empty table: the text stays empty and the caller shows no
    // message.
    if (rows.rowCount() == 0 || note < 0 || held < 0)
        return QString();
    QString text = QStringLiteral("Daftar Rincian Titipan Cadangan\r\n\r\n");
    Amount total;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const Amount amount = Amount::fromText(rows.text(r, held));
        // The total adds the unrounded amounts and is rounded once at the end, so it can differ
        // from the sum of the printed lines: two amounts of 100.50 print as 101 each, but the
        // total prints as 201.
        total = total + amount;
        text += QString::number(r + 1) + QStringLiteral(". ") + rows.text(r, note) + QStringLiteral(" = Rp. ")
            + amount.roundToDecimals(0, RoundMode::HalfUp).toDisplay(0) + QStringLiteral("\r\n");
    }
    text += QStringLiteral("\r\nTotal Titipan Cadangan = Rp. ") + total.roundToDecimals(0, RoundMode::HalfUp).toDisplay(0)
        + QStringLiteral("\r\n\r\nRincian dapat dilihat juga pada halaman terakhir pada laporan ini\r\n");
    return text;
}

const ReportDeclaration& Tfr_LapRekeningKoranTabungan::Declaration()
{
    // Built on the first call and shared from then on. It is const, so the archive variant works
    // on a copy of its own.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRekeningKoranTabungan");
        c.caption = QStringLiteral("Laporan Rekening Koran Tabungan");
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        c.printLimit = true;
        // The statement is read where the tellers just wrote it.
        c.readOnReplica = false;
        // A blank account or a period without movements still prints.
        c.printEmpty = true;
        ReportInput account;
        account.name = QStringLiteral("no_rekening");
        account.caption = QStringLiteral("No. Rekening");
        ReportInput name;
        name.name = QStringLiteral("nm_nasabah");
        name.caption = QStringLiteral("Nama Nasabah");
        ReportInput order = ChoiceInput("cb_order_by", "Urut Berdasarkan",
                                        {QStringLiteral("Transaksi ID"), QStringLiteral("Tanggal, Kode Transaksi, Transaksi ID"),
                                         QStringLiteral("Tanggal, Kode Transaksi, No Voucer")});
        // The second choice is preset, the same one the fragments function falls back to.
        order.defaultValue = order.choices.value(1);
        d.inputs = {account, name, order};
        d.multiWindowTicked = true;
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        // The statement names its bank and user itself, its footer with the
        // workstation's time of day.
        d.parameters = {{QStringLiteral("cNamaUser"), QStringLiteral("{userUpper}")},
                        {QStringLiteral("NamaPT"), QStringLiteral("{company}")},
                        {QStringLiteral("AlamatPT1"), QStringLiteral("{companyAddress}")},
                        {QStringLiteral("cKota"), QStringLiteral("{city}")},
                        {QStringLiteral("cTglIndo"), QStringLiteral("{today}")},
                        {QStringLiteral("cFooter"), QStringLiteral("{userUpper}, {today} {machineTime}")}};
        d.exportTitle = QStringLiteral("No. Rekening : {input:no_rekening}, Nama Nasabah : {input:nm_nasabah}, Periode : {tgl1} s/d {tgl2}");
        d.printKeyInput = QStringLiteral("no_rekening");
        d.printKeyLines = {QStringLiteral("No.Rekening={input:no_rekening}"), QStringLiteral("Nama Nasabah={input:nm_nasabah}"),
                           QStringLiteral("Periode Laporan={tgl1} s/d {tgl2}")};
        d.steps = SavingsStatementSteps();
        d.fragments = [](const ReportRequest& r) {
            // toInt() gives 0 for text that is not a number and so selects the first order,
            // whereas an index outside 0 to 2 gets the second.
            const int i = r.inputs.value(QStringLiteral("cb_order_by")).toInt();
            return QHash<QString, QString>{{QStringLiteral("order"), kStatementOrders.value(i, kStatementOrders[1])}};
        };
        d.templateFile = QStringLiteral("RvLapRekeningKoranTabungan.zrpt");
        d.dataset = QStringLiteral("RvLapRekeningKoranTabungan");
        return d;
    }();
    return d;
}

// Supplies only the live declaration and log words; the widget setup sits in the constructor
// below, which the archive variant uses too.
Tfr_LapRekeningKoranTabungan::Tfr_LapRekeningKoranTabungan(QWidget* parent)
    : Tfr_LapRekeningKoranTabungan(Declaration(), QStringLiteral("Rekening Koran Tabungan Periode "), parent)
{
}

Tfr_LapRekeningKoranTabungan::Tfr_LapRekeningKoranTabungan(const ReportDeclaration& declaration, const QString& logTitle,
                                                           QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent), logTitle_(logTitle)
{
    // The base constructor must have made the inputs by now. findChild() goes by object name, so
    // these strings have to match the ReportInput names in Declaration(); a mismatch leaves a null
    // pointer that the following lines use.
    no_rekening = findChild<QLineEdit*>(QStringLiteral("no_rekening"));
    nm_nasabah = findChild<QLineEdit*>(QStringLiteral("nm_nasabah"));
    cb_order_by = findChild<QComboBox*>(QStringLiteral("cb_order_by"));
    nm_nasabah->setEnabled(false);
    bt_search_rek_tabungan = accountWithPicker(QStringLiteral("no_rekening"), "bt_search_rek_tabungan");
    // editingFinished comes when the user presses Enter or leaves the field, not after setText(),
    // so the picker and the opener set the name and dates themselves.
    connect(no_rekening, &QLineEdit::editingFinished, this, &Tfr_LapRekeningKoranTabungan::no_rekeningExit);
    connect(bt_search_rek_tabungan, &QPushButton::clicked, this, &Tfr_LapRekeningKoranTabungan::bt_search_rek_tabunganClick);
    resize(620, 280);
}

// Three queries in turn: the account must exist, it must be verified, and only then is the
// holder's name fetched. A failed check ends with a message before the name or the start date is
// changed.
void Tfr_LapRekeningKoranTabungan::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.tabung where no_rekening=%2").arg(DbName, QuotedStr(account)))
            == u"0") {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            no_rekening->setFocus();
            return;
        }
        if (GetSQLValue(QStringLiteral("select verifikasi as hasil from %1.tabung where no_rekening=%2").arg(DbName, QuotedStr(account)))
                .trimmed()
            != u"1") {
            // Unlike the unknown number above, an unverified one does not send the focus back to
            // the field.
            ShowMsg(2, kStatementNotVerified);
            return;
        }
        nm_nasabah->setText(GetSQLValue(QStringLiteral("select n.nama_nasabah as hasil from %1.tabung t join %1.nasabah n on "
                                                       "n.nasabah_id = t.nasabah_id where t.no_rekening=%2")
                                            .arg(DbName, QuotedStr(account))));
        // The start becomes the first day of the system date's month, so the 17th gives the 1st.
        // The end date keeps its value here, while the picker sets both.
        tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    } catch (const zdb::DbError& e) {
        // Caught here because an exception must not escape from a slot into Qt's event loop.
        ShowMsg(2, e.message());
    }
}

void Tfr_LapRekeningKoranTabungan::bt_search_rek_tabunganClick()
{
    // The picker has this screen as parent, but the unique_ptr destroys it at the end of the
    // click, so pickers do not pile up until the screen closes.
    auto picker = std::make_unique<Tfr_DaftarTabungan>(this);
    picker->MyQTabung.setMacro(QStringLiteral("WHERE"), QStringLiteral(" where verifikasi = \"1\""));
    // The tag carries the dialog's answer: reset to 0 here, and only 2 afterwards counts as a
    // chosen row. With another value the fields stay as they were.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2 || picker->MyQTabung.isEmpty())
        return;
    // The chosen row is tested too, so the rule does not rest on the WHERE macro alone.
    if (picker->MyQTabung.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, kStatementNotVerified);
        return;
    }
    no_rekening->setText(picker->MyQTabung.text(QStringLiteral("no_rekening")).trimmed());
    nm_nasabah->setText(picker->MyQTabung.text(QStringLiteral("nama_nasabah")));
    tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    tgl2->setDate(SystemDate);
    bt_cetak->setFocus();
}

PrintKey Tfr_LapRekeningKoranTabungan::printKey() const
{
    // Counted per account, period, user and the user's own office.
    PrintKey k = Tfr_DeclaredReport::printKey();
    k.office = LoginKodeKantor;
    return k;
}

std::optional<ReportRun> Tfr_LapRekeningKoranTabungan::gatherRun(Output output)
{
    const QString account = no_rekening->text().trimmed();
    const QString period = LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date());
    // Written before the base class gathers anything, so a request that ends without a run is in
    // the log as well.
    WriteUserLog(objectName(), true,
                 logTitle_ + period + QStringLiteral(" No Rekening ") + account
                     + QStringLiteral(" Nama Nasabah ") + nm_nasabah->text());
    std::optional<ReportRun> run = Tfr_DeclaredReport::gatherRun(output);
    if (!run)
        return run;
    // The datasets are found by step name, so renaming the RvBlokirTitipan step would silence this
    // message.
    for (const auto& [name, rows] : run->moreDatasets)
        if (name == u"RvBlokirTitipan") {
            const QString text = ReservedDepositsText(rows);
            if (!text.isEmpty())
                ShowMsg(1, text);
        }
    return run;
}

void RegisterSavingsStatementOpener()
{
    // The screen lives on the stack for the length of the modal call, so the opener leaves no
    // window behind when it returns.
    OpenSavingsStatement = [](QWidget* owner, const SavingsStatementPreset& preset) {
        Tfr_LapRekeningKoranTabungan f(owner);
        // setText() does not set off no_rekeningExit(), so filling the account does not replace
        // the preset start date with the first of the month.
        f.no_rekening->setText(preset.no_rekening);
        f.nm_nasabah->setText(preset.nm_nasabah);
        f.tgl1->setDate(preset.tgl1);
        f.tgl2->setDate(preset.tgl2);
        f.no_rekening->setFocus();
        ExecModal(f);
    };
}
