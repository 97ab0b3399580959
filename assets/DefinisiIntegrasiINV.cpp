/*
 * Keeps the definitions that tie an integration code to a description and its ledger accounts.
 * Insert and Edit open the same entry dialog and save through writeDefinition, which builds one
 * statement for either case. The dialog's accountsInStoreOrder pairs each edit box with its
 * column, so loading and saving go through the same pairs. The list is read again after the
 * dialog, whether or not something was written.
 */
#include "assets/DefinisiIntegrasiINV.h"

#include "assets/EntryDefinisiIntegrasiINV.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

namespace {

DefinitionList::Setup definitionListSetup()
{
    DefinitionList::Setup s;
    s.objectName = QStringLiteral("fr_DefinisiIntegrasiINV");
    s.caption = QStringLiteral("Definisi Integrasi Inventaris");
    // The account columns are not shown in the grid, but bt_editClick loads the dialog from them
    // by name. A column added to accountsInStoreOrder must be added here too.
    s.sql = QStringLiteral("SELECT kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_perolehan, "
                           "kode_perk_akum_penyusutan, kode_perk_biaya_penyusutan, kode_perk_pend_penjualan, "
                           "kode_perk_rugi_penjualan, kode_perk_pendapatan_inv, kode_perk_kerugian_inv "
                           "FROM %1.inv_kode_integrasi &WHERE &ORDER &LIMIT")
                .arg(DbName);
    s.columns = {{QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi")},
                 {QStringLiteral("deskripsi_integrasi"), QStringLiteral("Deskripsi Integrasi")}};
    s.descriptionColumn = QStringLiteral("deskripsi_integrasi");
    s.typing = zgrid::DataGrid::Typing::Replace;
    return s;
}

void prepareDialog(Tfr_EntryDefinisiIntegrasiINV& f, const QString& caption)
{
    f.setWindowTitle(caption);
    // QLineEdit also cuts text set by code. When a database column is widened, its limit here must
    // follow, or Edit would load a shortened value and save it.
    f.kode_integrasi->setMaxLength(4);
    f.nama_integrasi->setMaxLength(30);
    for (const auto& a : f.accountsInStoreOrder())
        a.edit->setMaxLength(20);
}

}  // namespace

Tfr_DefinisiIntegrasiINV::Tfr_DefinisiIntegrasiINV(QWidget* parent) : DefinitionList(parent, definitionListSetup())
{
    MyQDefinisiIntegrasi.setObjectName(QStringLiteral("MyQDefinisiIntegrasi"));
    DBGrid1->setColumnWidth(0, 120);
    DBGrid1->setColumnWidth(1, 400);
}

bool Tfr_DefinisiIntegrasiINV::writeDefinition(const Tfr_EntryDefinisiIntegrasiINV& f, bool inserting)
{
    // The description comes first, so the SET list is never empty.
    QStringList assignments{QStringLiteral("deskripsi_integrasi = ") + QuotedStr(f.nama_integrasi->text())};
    for (const auto& a : f.accountsInStoreOrder())
        assignments << QString::fromLatin1(a.column) + QStringLiteral(" = ") + QuotedStr(a.edit->text().trimmed());
    const QString code = QuotedStr(f.kode_integrasi->text().trimmed());
    // The statements below fill their places in a single arg call. Chained calls would search the
    // text already inserted, and a description containing "%2" would have the code written into
    // it.
    const QString set = assignments.join(QStringLiteral(", "));
    // A new code that exists already replaces that definition's name and
    // accounts, as the dialog warned; its active flag stays.
    const QString statement = inserting
        ? QStringLiteral("INSERT INTO %1.inv_kode_integrasi SET kode_integrasi = %2, %3 ON DUPLICATE KEY UPDATE %3;")
              .arg(DbName, code, set)
        : QStringLiteral("UPDATE %1.inv_kode_integrasi SET %3 WHERE kode_integrasi = %2;").arg(DbName, code, set);
    return SaveStatement(statement, objectName());
}

void Tfr_DefinisiIntegrasiINV::bt_insertClick()
{
    Tfr_EntryDefinisiIntegrasiINV f(this);
    prepareDialog(f, QStringLiteral("Entry ") + windowTitle());
    ShowUntilWritten(f, [&] { return writeDefinition(f, true); });
    refresh();
}

void Tfr_DefinisiIntegrasiINV::bt_editClick()
{
    if (refuseEmpty())
        return;
    Tfr_EntryDefinisiIntegrasiINV f(this);
    prepareDialog(f, QStringLiteral("Koreksi ") + windowTitle());
    f.kode_integrasi->setText(MyQDefinisiIntegrasi.text(QStringLiteral("kode_integrasi")));
    // The code is the key in the UPDATE's WHERE; if it could be changed, the save would hit
    // another definition or none.
    f.kode_integrasi->setEnabled(false);
    f.nama_integrasi->setText(MyQDefinisiIntegrasi.text(QStringLiteral("deskripsi_integrasi")));
    for (const auto& a : f.accountsInStoreOrder()) {
        a.edit->setText(MyQDefinisiIntegrasi.text(QString::fromLatin1(a.column)));
        a.edit->setToolTip(AccountName(a.edit->text()));
    }
    ShowUntilWritten(f, [&] { return writeDefinition(f, false); });
    refresh();
}

// The first list names the row to delete, the second where its code may be in use. Another table
// that stores the code belongs in the second list. An asset left without its definition would make
// PostDepreciation refuse the whole posting once it has an amount to journal, because the accounts
// come back empty.
void Tfr_DefinisiIntegrasiINV::bt_deleteClick()
{
    // Whatever the status of the asset that carries it.
    deleteUnlessUsed({{QStringLiteral("inv_kode_integrasi"), QStringLiteral("kode_integrasi")}},
                     {{QStringLiteral("inventaris"), QStringLiteral("kode_integrasi")}});
}
