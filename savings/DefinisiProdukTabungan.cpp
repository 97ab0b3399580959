/*
 * Lists the savings products and lets the user add, correct and delete them. A save turns the
 * entry form into column and value pairs, from which one transaction writes the product and its
 * integration row. Once that is committed and the list re-read, pushTerms compares the terms and,
 * if the user agrees, copies the changed ones to the product's open accounts in a separate update.
 * A product can therefore be saved while its accounts keep their former terms.
 */
#include "savings/DefinisiProdukTabungan.h"

#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "savings/EntryDefinisiProdukTabungan.h"
#include "savings/SavingsWidgets.h"

using savings::rules::ProductTerms;
using zgrid::CellFormat;

namespace {

// Describes the list to the DefinitionList base, which gets it in the constructor.
DefinitionList::Setup productListSetup()
{
    DefinitionList::Setup s;
    s.objectName = QStringLiteral("fr_DefinisiProdukTabungan");
    s.caption = QStringLiteral("Definisi Produk Tabungan");
    // All columns are selected, not just those of the grid: flg_aktif is named as the active
    // column without being shown, and an edit fills its form and its earlier terms from this same
    // row.
    s.sql = StatementPrefix() + QStringLiteral("SELECT * FROM %1.tab_produk &WHERE &ORDER &LIMIT").arg(DbName);
    s.columns = {{QStringLiteral("kode_produk"), QStringLiteral("Kode Produk")},
                 {QStringLiteral("deskripsi_produk"), QStringLiteral("Deskripsi Produk")},
                 {QStringLiteral("suku_bunga_default"), QStringLiteral("Suku Bunga"), CellFormat::Amount},
                 {QStringLiteral("pph_default"), QStringLiteral("Pph"), CellFormat::Amount},
                 {QStringLiteral("setoran_minimum_default"), QStringLiteral("Setoran Min"), CellFormat::Amount},
                 {QStringLiteral("saldo_minimum_default"), QStringLiteral("Saldo Min"), CellFormat::Amount},
                 {QStringLiteral("saldo_min_bunga"), QStringLiteral("Saldo Min Dapat Bunga"), CellFormat::Amount},
                 {QStringLiteral("adm_per_bulan"), QStringLiteral("Adm Per Bulan"), CellFormat::Amount},
                 {QStringLiteral("methode_hitung_bunga"), QStringLiteral("Metode Hitung Bunga")},
                 {QStringLiteral("adm_penutupan"), QStringLiteral("Adm Penutupan"), CellFormat::Amount},
                 {QStringLiteral("min_kena_pajak"), QStringLiteral("Min Kena Pajak"), CellFormat::Amount},
                 {QStringLiteral("adm_tab_pasif"), QStringLiteral("Adm Tab Pasif"), CellFormat::Amount},
                 {QStringLiteral("jkw_tab_pasif"), QStringLiteral("Jk Waktu Tab Pasif")},
                 {QStringLiteral("persen_insentif"), QStringLiteral("Persen Insentif"), CellFormat::Amount},
                 {QStringLiteral("setoran_pertama"), QStringLiteral("Setoran Awal"), CellFormat::Amount},
                 {QStringLiteral("saldo_tab_pasif"), QStringLiteral("Saldo Tabungan Pasif"), CellFormat::Amount},
                 {QStringLiteral("saldo_tutup_rekening"), QStringLiteral("Saldo Tutup Rekening"), CellFormat::Amount},
                 {QStringLiteral("persen_premi"), QStringLiteral("Persen Premi"), CellFormat::Amount}};
    s.descriptionColumn = QStringLiteral("deskripsi_produk");
    s.activeColumn = QStringLiteral("flg_aktif");
    s.typing = zgrid::DataGrid::Typing::Replace;
    return s;
}

// Returns a bare number literal. The value lists below hold finished SQL text, so texts are quoted
// when they enter a list and amounts are not.
QString amountSql(const QLineEdit* e) { return savingsui::AmountOf(e).toSql(); }

// The product's columns and values in the order the product is written.
QList<std::pair<QString, QString>> productValues(const Tfr_EntryDefinisiProdukTabungan& f)
{
    QList<std::pair<QString, QString>> v{{QStringLiteral("deskripsi_produk"), QuotedStr(f.nama_produk->text())},
                                         {QStringLiteral("suku_bunga_default"), amountSql(f.suku_bunga)},
                                         {QStringLiteral("pph_default"), amountSql(f.pph)}};
    // Column i is paired with field i, so glFields needs at least as many entries as GlColumns and
    // in the same order. A swap would still save without an error, but under the wrong GL account.
    const QStringList& gl = Tfr_EntryDefinisiProdukTabungan::GlColumns();
    for (int i = 0; i < gl.size(); ++i)
        v.append({gl[i], QuotedStr(f.glFields[i]->text().trimmed())});
    // Text that isn't a whole number is stored as 0: "30" gives 30, while "30 hari" or an empty
    // field gives 0.
    bool whole = false;
    const int days = f.jangka_waktu_pasif->text().trimmed().toInt(&whole);
    v += {{QStringLiteral("setoran_minimum_default"), amountSql(f.setoran_min)},
          {QStringLiteral("saldo_minimum_default"), amountSql(f.saldo_min)},
          {QStringLiteral("saldo_min_bunga"), amountSql(f.saldo_min_bunga)},
          {QStringLiteral("adm_per_bulan"), amountSql(f.adm_perbulan)},
          {QStringLiteral("methode_hitung_bunga"), QuotedStr(f.cb_metode_hitung_bunga->currentData().toString())},
          {QStringLiteral("adm_penutupan"), amountSql(f.adm_penutupan)},
          {QStringLiteral("min_kena_pajak"), amountSql(f.min_kena_pajak)},
          {QStringLiteral("adm_tab_pasif"), amountSql(f.adm_tab_pasif)},
          {QStringLiteral("jkw_tab_pasif"), QString::number(whole ? days : 0)},
          {QStringLiteral("persen_insentif"), amountSql(f.insentif)},
          {QStringLiteral("setoran_pertama"), amountSql(f.setoran_awal)},
          {QStringLiteral("saldo_tab_pasif"), amountSql(f.saldo_pasif)},
          {QStringLiteral("saldo_tutup_rekening"), amountSql(f.saldo_tutup_rekening)},
          {QStringLiteral("flg_aktif"), QuotedStr(f.chk_aktif->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))}};
    return v;
}

// Takes the name and the GL fields from the same widgets, with the same trimming, as
// productValues, which keeps the product and its integration row equal. A change to one loop
// belongs in the other as well.
QList<std::pair<QString, QString>> integrationValues(const Tfr_EntryDefinisiProdukTabungan& f)
{
    QList<std::pair<QString, QString>> v{{QStringLiteral("deskripsi_integrasi"), QuotedStr(f.nama_produk->text())}};
    const QStringList& gl = Tfr_EntryDefinisiProdukTabungan::GlColumns();
    for (int i = 0; i < gl.size(); ++i)
        v.append({gl[i], QuotedStr(f.glFields[i]->text().trimmed())});
    return v;
}

// Quotes the key but not the values, which must come in as SQL literals; table and column names go
// in as they are.
QString insertStatement(const QString& table, const QString& keyColumn, const QString& key,
                        const QList<std::pair<QString, QString>>& values)
{
    // Both lists start with the key and grow together, so positions match. Key 01 with flg_aktif
    // '1' gives (kode_produk, flg_aktif) VALUES ('01', '1').
    QStringList columns{keyColumn}, literals{QuotedStr(key)};
    for (const auto& [c, v] : values) {
        columns << c;
        literals << v;
    }
    // The parts go in through a single arg call, so a description containing "%1" is not taken for
    // a placeholder.
    return QStringLiteral("INSERT INTO %1.%2 (%3) VALUES (%4);")
        .arg(DbName, table, columns.join(QStringLiteral(", ")), literals.join(QStringLiteral(", ")));
}

// `values` must not be empty, or the SET clause would have nothing in it; both callers' lists
// begin with the description. A key without a row changes nothing and raises no error, which is
// why writeProduct makes sure of the integration row first.
QString updateStatement(const QString& table, const QString& keyColumn, const QString& key,
                        const QList<std::pair<QString, QString>>& values)
{
    QStringList assignments;
    for (const auto& [c, v] : values)
        assignments << c + QStringLiteral(" = ") + v;
    return QStringLiteral("UPDATE %1.%2 SET %3 WHERE %4 = %5;")
        .arg(DbName, table, assignments.join(QStringLiteral(", ")), keyColumn, QuotedStr(key));
}

// The terms are filled by position, with the minimum balance before the minimum deposit. All five
// are amounts, so the compiler would not notice two of them being swapped.
ProductTerms termsOfRow(const zdb::SqlQuery& row)
{
    return {row.amount(QStringLiteral("suku_bunga_default")), row.amount(QStringLiteral("pph_default")),
            row.amount(QStringLiteral("saldo_minimum_default")), row.amount(QStringLiteral("setoran_minimum_default")),
            row.amount(QStringLiteral("adm_per_bulan"))};
}

// Expects the column names of tabung, such as suku_bunga, not those of tab_produk, such as
// suku_bunga_default. Any name not tested here gets the label of the monthly fee, so a further
// term needs its own branch.
const char* termLabel(const QString& column)
{
    if (column == u"suku_bunga")
        return "Suku Bunga";
    if (column == u"persen_pph")
        return "PPH";
    if (column == u"minimum")
        return "Saldo Minimum";
    if (column == u"setoran_minimum")
        return "Setoran Minimum";
    return "Adm Per Bulan";
}

}  // namespace

Tfr_DefinisiProdukTabungan::Tfr_DefinisiProdukTabungan(QWidget* parent) : DefinitionList(parent, productListSetup())
{
    MyQProduk.setObjectName(QStringLiteral("MyQProduk"));
    // Columns count from 0, so this widens the description, the second entry in the setup.
    DBGrid1->setColumnWidth(1, 220);
    resize(900, 480);
}

// `inserting` chooses between two plain inserts and an update of both rows. Either way the code
// serves only as the key and is not among the values written.
bool Tfr_DefinisiProdukTabungan::writeProduct(const Tfr_EntryDefinisiProdukTabungan& f, bool inserting)
{
    // The product and its integration row in one transaction: postings take
    // their GL accounts from the integration row, which must never lag
    // behind the product. A new code goes in by INSERT, so that a code
    // another workstation added meanwhile is refused instead of replaced.
    const QString code = f.kode_produk->text().trimmed();
    // On an edit, INSERT IGNORE first creates the integration row if the product has none, and
    // leaves an existing one alone. Without it the update after it would match no row and the GL
    // accounts would be missing there.
    QStringList script = NewScript();
    if (inserting)
        script << insertStatement(QStringLiteral("tab_produk"), QStringLiteral("kode_produk"), code, productValues(f))
               << insertStatement(QStringLiteral("tab_integrasi"), QStringLiteral("kode_integrasi"), code,
                                  integrationValues(f));
    else
        script << updateStatement(QStringLiteral("tab_produk"), QStringLiteral("kode_produk"), code, productValues(f))
               << QStringLiteral("INSERT IGNORE INTO %1.tab_integrasi (kode_integrasi) VALUES (%2);").arg(DbName, QuotedStr(code))
               << updateStatement(QStringLiteral("tab_integrasi"), QStringLiteral("kode_integrasi"), code,
                                  integrationValues(f));
    SaveOptions options;
    options.errorFirst = true;
    return SaveScriptWithRetry(script, objectName(), options);
}

// `before` is empty for a new product, and then all account terms count as changed. On an edit
// just the differing ones are offered, so a correction of the name alone asks nothing.
void Tfr_DefinisiProdukTabungan::pushTerms(const QString& kode_produk, const std::optional<ProductTerms>& before,
                                           const ProductTerms& after)
{
    const std::vector<savings::rules::AccountTerm> changed =
        before ? savings::rules::ChangedAccountTerms(*before, after) : savings::rules::AccountTermsOf(after);
    if (changed.empty())
        return;
    // Status 3 is a closed account, which keeps the terms it was closed with.
    const QString openAccounts = QStringLiteral("FROM %1.tabung WHERE kode_produk = %2 AND status <> 3")
                                     .arg(DbName, QuotedStr(kode_produk));
    // The count is shown in the question, and with no open account the user isn't asked at all. An
    // empty result converts to 0 and ends here as well.
    const int accounts = GetSQLValue(QStringLiteral("SELECT COUNT(*) ") + openAccounts).toInt();
    if (accounts == 0)
        return;
    QStringList labels, assignments;
    // One pass builds the wording and the SQL, so the question names exactly the columns the
    // update sets. A changed rate and minimum balance read "Suku Bunga, Saldo Minimum" and set
    // suku_bunga and minimum.
    for (const auto& t : changed) {
        labels << QString::fromLatin1(termLabel(t.column));
        assignments << t.column + QStringLiteral(" = ") + t.value.toSql();
    }
    // The product is already committed at this point: answering no keeps the accounts as they are
    // but doesn't undo the product.
    if (!ShowMsg(3, QStringLiteral("Perubahan ") + labels.join(QStringLiteral(", ")) + QStringLiteral(" diterapkan pada ")
                        + QString::number(accounts) + QStringLiteral(" rekening tabungan produk ini yang belum ditutup ?")))
        return;
    // Repeats the condition of the count, and the two must stay the same for the number in the
    // question to hold.
    const bool ok = RunSQL(QStringLiteral("UPDATE %1.tabung SET %2 WHERE kode_produk = %3 AND status <> 3")
                               .arg(DbName, assignments.join(QStringLiteral(", ")), QuotedStr(kode_produk)));
    ShowMsg(1, ok ? QStringLiteral("Proses Update dan Perubahan Suku Bunga pada Data Master Tabungan, berhasil...")
                  : QStringLiteral("Proses Update dan Perubahan Suku Bunga pada Data Master Tabungan, GAGAL...!"));
}

void Tfr_DefinisiProdukTabungan::bt_insertClick()
{
    Tfr_EntryDefinisiProdukTabungan f(this);
    f.setWindowTitle(QStringLiteral("Entry ") + windowTitle());
    f.chk_aktif->setChecked(true);
    // The list is re-read even when the entry is given up, which brings in a code that another
    // workstation added and that made the insert fail.
    if (!ShowUntilWritten(f, [&] { return writeProduct(f, true); })) {
        refresh();
        return;
    }
    refresh();
    // Code and terms come from the form, which is still alive, and not from the list, whose
    // current row after the refresh need not be the new product.
    pushTerms(f.kode_produk->text().trimmed(), std::nullopt, f.terms());
}

void Tfr_DefinisiProdukTabungan::bt_editClick()
{
    if (refuseEmpty())
        return;
    // Must be copied before the save and the refresh. Read afterwards, the row would already hold
    // the new terms, no difference would be found and the accounts would never be offered the
    // change.
    const ProductTerms before = termsOfRow(MyQProduk);
    Tfr_EntryDefinisiProdukTabungan f(this);
    f.setWindowTitle(QStringLiteral("Koreksi ") + windowTitle());
    f.LoadProduct(MyQProduk);
    // Giving up leaves the stored product as it was, so there is nothing to re-read or to push.
    if (!ShowUntilWritten(f, [&] { return writeProduct(f, false); }))
        return;
    refresh();
    pushTerms(f.kode_produk->text().trimmed(), before, f.terms());
}

void Tfr_DefinisiProdukTabungan::bt_deleteClick()
{
    // Names the two tables that writeProduct fills together, so that no integration row stays
    // behind, and then the two account columns that can hold the code. An account may use it as
    // its product or as its integration group, so both are given.
    deleteUnlessUsed({{QStringLiteral("tab_produk"), QStringLiteral("kode_produk")},
                      {QStringLiteral("tab_integrasi"), QStringLiteral("kode_integrasi")}},
                     {{QStringLiteral("tabung"), QStringLiteral("kode_produk")},
                      {QStringLiteral("tabung"), QStringLiteral("kode_integrasi")}});
}
