/*
 * Shows the list of deposit products and stores a product as a pair of rows, one in dep_produk and
 * one in dep_integrasi under the same code. productListSetup() configures the base list, and the
 * edit fills its dialog from that list's current row. Insert and edit share one entry dialog and
 * both end in writeProduct(), where `inserting` decides whether an existing product row may be
 * changed. After the dialog the list is refreshed, so it shows what was stored. Deletion is left
 * to the base class, which gets the two tables to clear and the uses that forbid it.
 */
#include "deposit/DefinisiProdukDeposito.h"

#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "deposit/AmountFields.h"
#include "deposit/EntryDefinisiProdukDeposito.h"
#include "platform/money/Amount.h"

namespace {

DefinitionList::Setup productListSetup()
{
    DefinitionList::Setup s;
    s.objectName = QStringLiteral("fr_DefinisiProdukDeposito");
    s.caption = QStringLiteral("Definisi Produk Deposito");
    // Only %1 is filled here; &WHERE, &ORDER and &LIMIT stay in the text as macros of the list
    // query. The select takes all columns because bt_editClick() also reads fields that the grid
    // does not show, such as JKW_DEFAULT.
    s.sql = QStringLiteral("select * from %1.dep_produk &WHERE &ORDER &LIMIT").arg(DbName);
    // The order matters: the constructor sets widths by position, where 1 is the description and 4
    // the interest method.
    s.columns = {{QStringLiteral("KODE_PRODUK"), QStringLiteral("Kode Produk")},
                 {QStringLiteral("DESKRIPSI_PRODUK"), QStringLiteral("Deskripsi Produk")},
                 {QStringLiteral("SUKU_BUNGA_DEFAULT"), QStringLiteral("Suku Bunga"), zgrid::CellFormat::Amount},
                 {QStringLiteral("PPH_DEFAULT"), QStringLiteral("Pph"), zgrid::CellFormat::Amount},
                 {QStringLiteral("methode_hitung_bunga"), QStringLiteral("Metode Hitung Bunga")},
                 {QStringLiteral("min_kena_pajak"), QStringLiteral("Min Kena Pajak"), zgrid::CellFormat::Amount}};
    s.descriptionColumn = QStringLiteral("deskripsi_produk");
    s.activeColumn = QStringLiteral("flg_aktif");
    s.paged = true;
    return s;
}

// The two overloads let writeProduct() treat spin boxes and amount fields alike. The result goes
// into the statement as a bare number, without quotes.
QString numberText(const QDoubleSpinBox* box) { return deposit::AmountOf(box).toSql(); }
QString numberText(const AmountInput* field) { return field->amount().toSql(); }

void prepareDialog(Tfr_EntryDefinisiProdukDeposito& f, const QString& caption)
{
    f.setWindowTitle(caption);
    f.kode_produk->setMaxLength(3);
    f.nama_produk->setMaxLength(40);
}

}  // namespace

Tfr_DefinisiProdukDeposito::Tfr_DefinisiProdukDeposito(QWidget* parent) : DefinitionList(parent, productListSetup())
{
    // MyQDefinisiProduk is a reference to the base class's list_, so this names the list's own
    // query, not a second one.
    MyQDefinisiProduk.setObjectName(QStringLiteral("MyQDefinisiProduk"));
    DBGrid1->setColumnWidth(1, 260);
    DBGrid1->setColumnWidth(4, 150);
    resize(920, 460);
}

// Builds one script with two statements, product first and integration definition second, and
// returns whether the save succeeded. Column names and values travel in parallel lists, so an
// entry added to one list needs its partner at the same position in the other.
bool Tfr_DefinisiProdukDeposito::writeProduct(const Tfr_EntryDefinisiProdukDeposito& f, bool inserting)
{
    const QString code = QuotedStr(f.kode_produk->text().trimmed());
    const QString name = QuotedStr(f.nama_produk->text().trimmed());
    const auto accounts = f.accountsInStoreOrder();
    QStringList columns{QStringLiteral("deskripsi_produk"), QStringLiteral("suku_bunga_default"), QStringLiteral("pph_default"),
                        QStringLiteral("jkw_default"), QStringLiteral("min_kena_pajak"), QStringLiteral("methode_hitung_bunga")};
    // Same order as `columns` above. The term comes from a spin box that holds a double, so it is
    // rounded to a whole number: 12.0 is written as 12.
    QStringList values{name, numberText(f.suku_bunga), numberText(f.pph), QString::number(qRound(f.jangka_waktu->value())),
                       numberText(f.min_kena_pajak), QuotedStr(f.cb_metode_hitung_bunga->currentText())};
    // The account roles are collected apart from the other columns because the same pairs go into
    // both tables.
    QStringList roleColumns, roleValues;
    for (const auto& a : accounts) {
        roleColumns << QString::fromLatin1(a.column);
        roleValues << QuotedStr(a.edit->text().trimmed());
    }
    // The active flag exists only in the product's list; the integration statement below is built
    // without it.
    columns << roleColumns << QStringLiteral("flg_aktif");
    values << roleValues << QuotedStr(f.chk_aktif->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Turns the column pph_default into "pph_default = VALUES(pph_default)", so the update part
    // reuses the values of the insert and need not repeat them.
    auto assignments = [](const QStringList& cols) {
        QStringList out;
        for (const QString& c : cols)
            out << c + QStringLiteral(" = VALUES(") + c + u')';
        return out.join(QStringLiteral(", "));
    };
    QStringList script = NewScript();
    // A new code that another workstation stored meanwhile is refused by
    // the key instead of being overwritten; an edit writes the named columns
    // (and puts a row back that was deleted meanwhile).
    QString product = QStringLiteral("INSERT INTO %1.dep_produk (kode_produk, %2) VALUES (%3, %4)")
                          .arg(DbName, columns.join(QStringLiteral(", ")), code, values.join(QStringLiteral(", ")));
    if (!inserting)
        product += QStringLiteral(" ON DUPLICATE KEY UPDATE ") + assignments(columns);
    script << product + u';';
    // The definition of the same code: created when missing (also on an
    // edit of a product that has none); on an existing one only the name and
    // the roles of this screen change, so the incentive and transaction-cost
    // roles kept elsewhere survive.
    QStringList integrationColumns{QStringLiteral("deskripsi_integrasi")};
    integrationColumns << roleColumns;
    QStringList integrationValues{name};
    integrationValues << roleValues;
    // arg() with several strings replaces all markers in one pass, so a product name that itself
    // contains "%1" is stored as typed. Chained arg() calls would replace it.
    script << QStringLiteral("INSERT INTO %1.dep_integrasi (kode_integrasi, %2) VALUES (%3, %4) ON DUPLICATE KEY UPDATE %5;")
                  .arg(DbName, integrationColumns.join(QStringLiteral(", ")), code,
                       integrationValues.join(QStringLiteral(", ")), assignments(integrationColumns));
    SaveOptions options;
    options.errorFirst = true;
    return SaveScriptWithRetry(script, objectName(), options);
}

void Tfr_DefinisiProdukDeposito::bt_insertClick()
{
    Tfr_EntryDefinisiProdukDeposito f(this);
    prepareDialog(f, QStringLiteral("Entry ") + windowTitle());
    // The lambda returns the result of the save to ShowUntilWritten(). It captures the dialog by
    // reference, which is sound because the dialog lives until this method ends.
    ShowUntilWritten(f, [&] { return writeProduct(f, true); });
    refresh();
}

void Tfr_DefinisiProdukDeposito::bt_editClick()
{
    // Without a current row there is nothing to load into the dialog.
    if (refuseEmpty())
        return;
    Tfr_EntryDefinisiProdukDeposito f(this);
    prepareDialog(f, QStringLiteral("Koreksi ") + windowTitle());
    const QString code = MyQDefinisiProduk.text(QStringLiteral("kode_produk"));
    f.kode_produk->setText(code);
    // The code is the key of both statements. With a different code the edit would insert another
    // product instead of changing this one. text() still returns the code of a disabled field, so
    // writeProduct() can read it.
    f.kode_produk->setEnabled(false);
    f.nama_produk->setText(MyQDefinisiProduk.text(QStringLiteral("deskripsi_produk")));
    f.suku_bunga->setValue(MyQDefinisiProduk.amount(QStringLiteral("SUKU_BUNGA_DEFAULT")).toDouble());
    f.pph->setValue(MyQDefinisiProduk.amount(QStringLiteral("PPH_DEFAULT")).toDouble());
    f.jangka_waktu->setValue(MyQDefinisiProduk.integer(QStringLiteral("JKW_DEFAULT")));
    f.min_kena_pajak->setAmount(MyQDefinisiProduk.amount(QStringLiteral("min_kena_pajak")));
    // Only the value 1 counts as active; anything else leaves the box unticked.
    f.chk_aktif->setChecked(MyQDefinisiProduk.integer(QStringLiteral("flg_aktif")) == 1);
    // findText() gives -1 for a method the combo box does not offer, and index -1 leaves the box
    // without a selection.
    f.cb_metode_hitung_bunga->setCurrentIndex(
        f.cb_metode_hitung_bunga->findText(MyQDefinisiProduk.text(QStringLiteral("methode_hitung_bunga")).trimmed()));
    // The accounts come from the product's integration definition, not from
    // the copies in the product row; without a definition they stay blank.
    for (const auto& a : f.accountsInStoreOrder()) {
        a.edit->setText(LookupText(DbName + QStringLiteral(".dep_integrasi"), QStringLiteral("kode_integrasi"), code,
                                   QString::fromLatin1(a.column)));
        // The tool tip is taken from the field after it is filled, so it names the account just
        // loaded.
        a.edit->setToolTip(AccountName(a.edit->text()));
    }
    ShowUntilWritten(f, [&] { return writeProduct(f, false); });
    refresh();
}

void Tfr_DefinisiProdukDeposito::bt_deleteClick()
{
    // The first list holds the tables to delete from with their key columns. The second holds the
    // columns where a use blocks the deletion; `deposito` is named twice because a deposit can
    // refer to the code as product or as integration code.
    deleteUnlessUsed({{QStringLiteral("dep_produk"), QStringLiteral("kode_produk")},
                      {QStringLiteral("dep_integrasi"), QStringLiteral("kode_integrasi")}},
                     {{QStringLiteral("deposito"), QStringLiteral("kode_produk")},
                      {QStringLiteral("deposito"), QStringLiteral("kode_integrasi")}});
}
