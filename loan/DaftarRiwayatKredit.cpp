/*
 * Shows a loan's transaction history, with the balances worked out by the server inside the SELECT
 * rather than added up row by row in the grid. The constructor prepares the query and the widgets
 * but leaves the WHERE and ORDER macros to PrepareRiwayatKredit, which opens the list and then
 * fills the three total boxes with queries of their own. Nothing here writes to the database.
 */
#include "loan/DaftarRiwayatKredit.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using zgrid::CellFormat;

// The subqueries compare dates, not row positions, so rows of one date share the same balances.
// With 1000 disbursed under code 100, then 100 billed (200) and 100 paid (300) on one later day,
// both rows of that day show a principal balance of 900 and arrears of 0. The interest balance
// differs from the arrears: with 120 billed over the whole life, 20 of it so far, and 10 paid, it
// is 110 while the interest arrears are 10.
Tfr_DaftarRiwayatKredit::Tfr_DaftarRiwayatKredit(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_DaftarRiwayatKredit"));
    setWindowTitle(QStringLiteral("Daftar Riwayat Kredit"));
    MyQRiwayatKredit.setObjectName(QStringLiteral("MyQRiwayatKredit"));
    MyQRiwayatKredit.setConnection(MainConnection());
    // The balances and arrears of each row over the account's rows dated up
    // to it; the interest balance starts from the whole interest billed over
    // the loan's life. The codes are exact values, not families.
    MyQRiwayatKredit.setSql(
        QStringLiteral(
            "SELECT t.kretrans_id, t.tgl_trans, t.keterangan, t.my_kode_trans, t.kode_trans, t.pokok, t.bunga, t.denda, "
            "(SELECT COALESCE(SUM(CASE WHEN x.my_kode_trans = 100 THEN x.pokok WHEN x.my_kode_trans = 300 THEN -x.pokok "
            "ELSE 0 END), 0) FROM %1.kretrans x WHERE x.no_rekening = t.no_rekening AND x.tgl_trans <= t.tgl_trans) AS os_pokok, "
            "(SELECT COALESCE(SUM(x.bunga), 0) FROM %1.kretrans x WHERE x.no_rekening = t.no_rekening AND x.my_kode_trans = 200) "
            "- (SELECT COALESCE(SUM(x.bunga), 0) FROM %1.kretrans x WHERE x.no_rekening = t.no_rekening "
            "AND x.my_kode_trans = 300 AND x.tgl_trans <= t.tgl_trans) AS os_bunga, "
            "(SELECT COALESCE(SUM(CASE WHEN x.my_kode_trans = 200 THEN x.pokok WHEN x.my_kode_trans = 300 THEN -x.pokok "
            "ELSE 0 END), 0) FROM %1.kretrans x WHERE x.no_rekening = t.no_rekening AND x.tgl_trans <= t.tgl_trans) "
            "AS tunggakan_pokok, "
            "(SELECT COALESCE(SUM(CASE WHEN x.my_kode_trans = 200 THEN x.bunga WHEN x.my_kode_trans = 300 THEN -x.bunga "
            "ELSE 0 END), 0) FROM %1.kretrans x WHERE x.no_rekening = t.no_rekening AND x.tgl_trans <= t.tgl_trans) "
            "AS tunggakan_bunga, "
            "(SELECT COALESCE(SUM(CASE WHEN x.my_kode_trans = 200 THEN x.denda WHEN x.my_kode_trans = 300 THEN -x.denda "
            "ELSE 0 END), 0) FROM %1.kretrans x WHERE x.no_rekening = t.no_rekening AND x.tgl_trans <= t.tgl_trans) "
            "AS tunggakan_denda "
            "FROM %1.kretrans t &WHERE &ORDER &LIMIT")
            .arg(DbName));

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQRiwayatKredit);
    // The field names have to match the columns and aliases of the SELECT above. my_kode_trans is
    // selected but not shown; it serves the sort order.
    DBGrid1->setColumns({{QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("kode_trans"), QStringLiteral("Kode")},
                         {QStringLiteral("pokok"), QStringLiteral("Pokok"), CellFormat::Amount},
                         {QStringLiteral("bunga"), QStringLiteral("Bunga"), CellFormat::Amount},
                         {QStringLiteral("denda"), QStringLiteral("Denda"), CellFormat::Amount},
                         {QStringLiteral("os_pokok"), QStringLiteral("Saldo Pokok"), CellFormat::Amount},
                         {QStringLiteral("os_bunga"), QStringLiteral("Saldo Bunga"), CellFormat::Amount},
                         {QStringLiteral("tunggakan_pokok"), QStringLiteral("Tunggakan Pokok"), CellFormat::Amount},
                         {QStringLiteral("tunggakan_bunga"), QStringLiteral("Tunggakan Bunga"), CellFormat::Amount},
                         {QStringLiteral("tunggakan_denda"), QStringLiteral("Tunggakan Denda"), CellFormat::Amount}});
    ApplySessionLook(DBGrid1);

    jml_pokok = savingsui::AmountEdit(this, "jml_pokok");
    jml_bunga = savingsui::AmountEdit(this, "jml_bunga");
    jml_denda = savingsui::AmountEdit(this, "jml_denda");
    auto* totals = new QHBoxLayout;
    // The pairs copy the pointers, so the three boxes must already exist when the loop starts. Its
    // order is their order on the screen.
    for (const auto& [caption, field] : {std::pair{"Pokok", jml_pokok}, std::pair{"Bunga", jml_bunga}, std::pair{"Denda", jml_denda}}) {
        field->setReadOnly(true);
        totals->addWidget(new QLabel(QString::fromLatin1(caption), this));
        totals->addWidget(field);
    }
    sBitBtn1 = ScreenButton(this, "sBitBtn1", QStringLiteral("Close"));
    totals->addStretch(1);
    totals->addWidget(sBitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    connect(sBitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    resize(1000, 480);
    FormCreate();
    fr_DaftarRiwayatKredit = this;
}

Tfr_DaftarRiwayatKredit::~Tfr_DaftarRiwayatKredit()
{
    // Clears the global pointer only when it still means this dialog, so that a newer one stays
    // reachable.
    if (fr_DaftarRiwayatKredit == this)
        fr_DaftarRiwayatKredit = nullptr;
}

// Fills an already constructed dialog. The rows stop at the business date, but the totals and the
// interest balance do not: an instalment billed for a later date is missing from the list and
// still counted in both.
bool PrepareRiwayatKredit(Tfr_DaftarRiwayatKredit& list, const QString& no_rekening)
{
    const QString account = QuotedStr(no_rekening);
    // The bare column names are clear because t is the only table in the outer FROM; the
    // subqueries use their own alias x.
    list.MyQRiwayatKredit.setMacro(QStringLiteral("WHERE"),
                                   QStringLiteral("WHERE no_rekening=%1 and  tgl_trans <= %2").arg(account, SqlDate(SystemDate)));
    // Within one date the code decides: disbursement (100), then bill (200), then payment (300).
    list.MyQRiwayatKredit.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY tgl_trans, my_kode_trans"));
    // On failure the totals are not touched, as the return comes before they are read.
    if (!list.MyQRiwayatKredit.open()) {
        ShowMsg(2, list.MyQRiwayatKredit.errorText());
        return false;
    }
    // One text for three sums, with the column name as the first argument. The values go in
    // through a single arg() call, so a percent sign inside the account text is not taken for a
    // place marker.
    const QString billed = QStringLiteral("select sum(%1) as hasil from %2.kretrans where no_rekening=%3 and my_kode_trans=200");
    savingsui::SetAmount(list.jml_pokok, Amount::fromText(GetSQLValue(billed.arg(QStringLiteral("pokok"), DbName, account))));
    savingsui::SetAmount(list.jml_bunga, Amount::fromText(GetSQLValue(billed.arg(QStringLiteral("bunga"), DbName, account))));
    savingsui::SetAmount(list.jml_denda, Amount::fromText(GetSQLValue(billed.arg(QStringLiteral("denda"), DbName, account))));
    return true;
}
