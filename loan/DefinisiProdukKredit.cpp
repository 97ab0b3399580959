/*
 * Adapts the shared definition list to loan products, joined with the instalment type for its
 * description. The Setup built here tells the base class what to query, show, search and filter;
 * the handlers copy values between the current list row and the entry dialog and save them. Each
 * handler that opens the dialog refreshes the list afterwards, whether or not anything was
 * written.
 */
#include "loan/DefinisiProdukKredit.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/EntryDefinisiProdukKredit.h"

namespace {

// The join is an inner one, so a product whose default type has no row in kre_kode_type does not
// appear in the list. The type's description comes from that table and is for display; saving a
// product writes the type code alone.
DefinitionList::Setup productListSetup()
{
    DefinitionList::Setup s;
    s.objectName = QStringLiteral("fr_DefinisiProdukKredit");
    s.caption = QStringLiteral("Definisi Produk Kredit");
    s.sql = QStringLiteral("SELECT kre_produk.kode_produk, kre_produk.DESKRIPSI_PRODUK, kre_produk.TYPE_KREDIT_DEFAULT, "
                           "kre_produk.flg_aktif, kre_kode_type.DESKRIPSI_TYPE_KREDIT "
                           "FROM %1.kre_produk INNER JOIN %1.kre_kode_type "
                           "ON kre_kode_type.KODE_TYPE_KREDIT = kre_produk.TYPE_KREDIT_DEFAULT "
                           "&WHERE &ORDER &LIMIT")
                .arg(DbName);
    s.columns = {{QStringLiteral("kode_produk"), QStringLiteral("Kode Produk")},
                 {QStringLiteral("DESKRIPSI_PRODUK"), QStringLiteral("Deskripsi Produk")},
                 {QStringLiteral("TYPE_KREDIT_DEFAULT"), QStringLiteral("Type Kredit")},
                 {QStringLiteral("DESKRIPSI_TYPE_KREDIT"), QStringLiteral("Deskripsi Type Kredit")}};
    // Written in lower case while the SELECT has capitals; the server does not tell column names
    // apart by case.
    s.descriptionColumn = QStringLiteral("deskripsi_produk");
    // Named with its table, so the filter stays clear within the join.
    s.activeColumn = QStringLiteral("kre_produk.flg_aktif");
    s.paged = true;
    return s;
}

// Shared by INSERT and UPDATE so that both store the tick in the same form, the quoted text 1 or
// 0.
QString activeFlag(const Tfr_EntryDefinisiProdukKredit& f)
{
    return QuotedStr(f.chk_aktif->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace

Tfr_DefinisiProdukKredit::Tfr_DefinisiProdukKredit(QWidget* parent) : DefinitionList(parent, productListSetup())
{
    MyQDefinisiProduk.setObjectName(QStringLiteral("MyQDefinisiProduk"));
    // Columns count from 0 in the order of the Setup: 1 is the product description and 3 the type
    // description.
    DBGrid1->setColumnWidth(1, 260);
    DBGrid1->setColumnWidth(3, 220);
}

void Tfr_DefinisiProdukKredit::bt_insertClick()
{
    Tfr_EntryDefinisiProdukKredit f(this);
    f.setWindowTitle(QStringLiteral("Entry ") + windowTitle());
    // The type of the product selected in the list is proposed.
    if (MyQDefinisiProduk.isActive() && !MyQDefinisiProduk.isEmpty()) {
        // Code and description are copied together, so the dialog never shows one type's code
        // beside another's text. An inactive or empty list leaves both fields as the dialog made
        // them.
        f.kode_type_kredit->setText(MyQDefinisiProduk.text(QStringLiteral("TYPE_KREDIT_DEFAULT")));
        f.deskripsi_type_kredit->setText(MyQDefinisiProduk.text(QStringLiteral("DESKRIPSI_TYPE_KREDIT")));
    }
    // A plain INSERT: a code another workstation added meanwhile is refused
    // by the server instead of being replaced (losing its default
    // integration code).
    ShowUntilWritten(f, [&] {
        return SaveStatement(QStringLiteral("INSERT INTO %1.kre_produk (kode_produk, deskripsi_produk, type_kredit_default, "
                                          "flg_aktif) VALUES (%2, %3, %4, %5);")
                               .arg(DbName, QuotedStr(f.kode_produk->text()), QuotedStr(f.deskripsi_produk->text()),
                                    QuotedStr(f.kode_type_kredit->text()), activeFlag(f)),
                           objectName());
    });
    refresh();
}

void Tfr_DefinisiProdukKredit::bt_editClick()
{
    if (refuseEmpty())
        return;
    Tfr_EntryDefinisiProdukKredit f(this);
    f.setWindowTitle(QStringLiteral("Koreksi ") + windowTitle());
    f.kode_produk->setText(MyQDefinisiProduk.text(QStringLiteral("kode_produk")));
    // The code is the key in the WHERE of the UPDATE below; locking the field keeps the statement
    // on the row that was loaded.
    f.kode_produk->setEnabled(false);
    f.deskripsi_produk->setText(MyQDefinisiProduk.text(QStringLiteral("DESKRIPSI_PRODUK")));
    f.kode_type_kredit->setText(MyQDefinisiProduk.text(QStringLiteral("TYPE_KREDIT_DEFAULT")));
    f.deskripsi_type_kredit->setText(MyQDefinisiProduk.text(QStringLiteral("DESKRIPSI_TYPE_KREDIT")));
    // Any stored value other than 1 shows as unticked, and saving the dialog then writes 0 for it.
    f.chk_aktif->setChecked(MyQDefinisiProduk.integer(QStringLiteral("flg_aktif")) == 1);
    ShowUntilWritten(f, [&] {
        return SaveStatement(QStringLiteral("UPDATE %1.kre_produk SET deskripsi_produk = %2, type_kredit_default = %3, "
                                          "flg_aktif = %4 WHERE kode_produk = %5;")
                               .arg(DbName, QuotedStr(f.deskripsi_produk->text()), QuotedStr(f.kode_type_kredit->text()),
                                    activeFlag(f), QuotedStr(f.kode_produk->text())),
                           objectName());
    });
    refresh();
}

void Tfr_DefinisiProdukKredit::bt_deleteClick()
{
    // A loan in kredit with this kode_produk is the use that stops the delete.
    deleteUnlessUsed({{QStringLiteral("kre_produk"), QStringLiteral("kode_produk")}}, {{QStringLiteral("kredit"), QStringLiteral("kode_produk")}});
}
