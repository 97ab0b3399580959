/*
 * Lists the placement integration codes and writes them through an entry dialog. The setup
 * function gives the shared list base its query and columns; insert and edit then open a dialog,
 * turn its fields into a SET list and send one statement. Both writes use integrationAssignments,
 * so a new account column reaches them through the dialog's Accounts(). The list is read again
 * after either dialog ends, whether or not anything was written.
 */
#include "interbank/DefinisiIntegrasiABA.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "interbank/EntryDefinisiIntegrasiABA.h"

namespace {

// A free function, because the base class constructor needs the setup before any member of the
// derived form exists.
DefinitionList::Setup integrationListSetup()
{
    DefinitionList::Setup s;
    s.objectName = QStringLiteral("fr_DefinisiIntegrasiABA");
    s.caption = QStringLiteral("Definisi Integrasi ABA");
    s.sql = QStringLiteral("SELECT kode_aba, deskripsi_aba, perk_pokok, perk_pend_bunga, perk_bunga_yad, perk_penyisihan_kerugian, "
                           "perk_beban_penyisihan, perk_diskonto, perk_pajak, perk_administrasi, metode_hitung_bunga "
                           "FROM %1.aba_integrasi &WHERE &ORDER &LIMIT")
                .arg(DbName);
    s.columns = {{QStringLiteral("kode_aba"), QStringLiteral("Kode Integrasi")},
                 {QStringLiteral("deskripsi_aba"), QStringLiteral("Deskripsi Integrasi")}};
    s.descriptionColumn = QStringLiteral("deskripsi_aba");
    s.typing = zgrid::DataGrid::Typing::Replace;
    return s;
}

// "deskripsi_aba = '...', perk_pokok = '...' ..." as the dialog holds them;
// the discount account and the interest method keep what they hold.
QString integrationAssignments(const Tfr_EntryDefinisiIntegrasiABA& f)
{
    QString sql = QStringLiteral("deskripsi_aba = ") + QuotedStr(f.nama_integrasi->text().trimmed());
    // The column names are constants of the dialog and only the values are quoted. An empty
    // optional account is written as an empty string, for example perk_pajak = '', which clears
    // the old one.
    for (const auto& a : f.Accounts())
        sql += QStringLiteral(", ") + QString::fromLatin1(a.column) + QStringLiteral(" = ") + QuotedStr(a.edit->text().trimmed());
    return sql;
}

}  // namespace

Tfr_DefinisiIntegrasiABA::Tfr_DefinisiIntegrasiABA(QWidget* parent) : DefinitionList(parent, integrationListSetup())
{
    MyQDefinisiIntegrasi.setObjectName(QStringLiteral("MyQDefinisiIntegrasi"));
    DBGrid1->setColumnWidth(1, 360);
    resize(640, 440);
}

void Tfr_DefinisiIntegrasiABA::bt_insertClick()
{
    Tfr_EntryDefinisiIntegrasiABA f(this);
    f.setWindowTitle(QStringLiteral("Entry ") + windowTitle());
    // A plain INSERT: a code another workstation added meanwhile is refused
    // by the server (and shown) instead of being replaced.
    ShowUntilWritten(f, [&] {
        // The three-argument arg() replaces all places in one pass, so a description such as "Giro
        // %1" is stored as typed and not filled with the database name. The lambda reads the
        // fields when it runs, so a retry sends the corrected text.
        return SaveStatement(QStringLiteral("INSERT INTO %1.aba_integrasi SET kode_aba = %2, %3;")
                                 .arg(DbName, QuotedStr(f.kode_integrasi->text().trimmed()), integrationAssignments(f)),
                             objectName());
    });
    refresh();
}

void Tfr_DefinisiIntegrasiABA::bt_editClick()
{
    if (refuseEmpty())
        return;
    Tfr_EntryDefinisiIntegrasiABA f(this);
    f.setWindowTitle(QStringLiteral("Koreksi ") + windowTitle());
    // LoadRow also locks the code field, so the WHERE below still names the row that was loaded.
    f.LoadRow(MyQDefinisiIntegrasi);
    ShowUntilWritten(f, [&] {
        return SaveStatement(QStringLiteral("UPDATE %1.aba_integrasi SET %2 WHERE kode_aba = %3;")
                                 .arg(DbName, integrationAssignments(f), QuotedStr(f.kode_integrasi->text().trimmed())),
                             objectName());
    });
    refresh();
}

void Tfr_DefinisiIntegrasiABA::bt_deleteClick()
{
    // The code is called kode_aba in its own table but kode_integrasi in the placements that refer
    // to it.
    deleteUnlessUsed({{QStringLiteral("aba_integrasi"), QStringLiteral("kode_aba")}},
                     {{QStringLiteral("aba"), QStringLiteral("kode_integrasi")}});
}
