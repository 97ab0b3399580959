/*
 * Maintains the integration codes of borrowings with the same flow as the placement codes: a setup
 * for the shared list base, an entry dialog, and a SET list built from its fields. The table is
 * abp_integrasi, and the range limit sits in the listing query alone, not in the writes. Insert
 * and edit both reread the list when their dialog ends.
 */
#include "interbank/DefinisiIntegrasiPinjamanYgDiterima.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "interbank/EntryDefinisiIntegrasiPinjamanYgDiterima.h"

namespace {

DefinitionList::Setup listSetup()
{
    DefinitionList::Setup s;
    s.objectName = QStringLiteral("fr_DefinisiIntegrasiPinjamanYgDiterima");
    s.caption = QStringLiteral("Definisi Integrasi Pinjaman Yang Diterima");
    // Only the borrowing codes are listed; a code typed outside "50".."59"
    // is stored but not shown.
    s.sql = QStringLiteral("SELECT * FROM (SELECT * FROM %1.abp_integrasi WHERE kode_integrasi BETWEEN '50' AND '59') i "
                           "&WHERE &ORDER &LIMIT")
                .arg(DbName);
    s.columns = {{QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi")},
                 {QStringLiteral("deskripsi_integrasi"), QStringLiteral("Deskripsi Integrasi")}};
    s.descriptionColumn = QStringLiteral("deskripsi_integrasi");
    s.typing = zgrid::DataGrid::Typing::Replace;
    return s;
}

// Returns the SET list without the key: the insert adds kode_integrasi itself, and the update uses
// it only to find the row.
QString assignments(const Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima& f)
{
    QString sql = QStringLiteral("deskripsi_integrasi = ") + QuotedStr(f.nama_integrasi->text().trimmed());
    for (const auto& a : f.Accounts())
        sql += QStringLiteral(", ") + QString::fromLatin1(a.column) + QStringLiteral(" = ") + QuotedStr(a.edit->text().trimmed());
    return sql;
}

}  // namespace

Tfr_DefinisiIntegrasiPinjamanYgDiterima::Tfr_DefinisiIntegrasiPinjamanYgDiterima(QWidget* parent) : DefinitionList(parent, listSetup())
{
    MyQDefinisiIntegrasi.setObjectName(QStringLiteral("MyQDefinisiIntegrasi"));
    DBGrid1->setColumnWidth(1, 360);
    resize(640, 440);
}

void Tfr_DefinisiIntegrasiPinjamanYgDiterima::bt_insertClick()
{
    Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima f(this);
    f.setWindowTitle(QStringLiteral("Entry ") + windowTitle());
    // A plain INSERT: a code another workstation added meanwhile is refused
    // by the server (and shown) instead of replacing it.
    ShowUntilWritten(f, [&] {
        // All places are filled in one pass, so a percent sign followed by a digit in the typed
        // text stays as it is.
        return SaveStatement(QStringLiteral("INSERT INTO %1.abp_integrasi SET kode_integrasi = %2, %3;")
                                 .arg(DbName, QuotedStr(f.kode_integrasi->text().trimmed()), assignments(f)),
                             objectName());
    });
    refresh();
}

void Tfr_DefinisiIntegrasiPinjamanYgDiterima::bt_editClick()
{
    if (refuseEmpty())
        return;
    Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima f(this);
    f.setWindowTitle(QStringLiteral("Koreksi ") + windowTitle());
    f.LoadRow(MyQDefinisiIntegrasi);
    ShowUntilWritten(f, [&] {
        // The key comes from the dialog's code field, which LoadRow has filled from the selected
        // row.
        return SaveStatement(QStringLiteral("UPDATE %1.abp_integrasi SET %2 WHERE kode_integrasi = %3;")
                                 .arg(DbName, assignments(f), QuotedStr(f.kode_integrasi->text().trimmed())),
                             objectName());
    });
    refresh();
}

void Tfr_DefinisiIntegrasiPinjamanYgDiterima::bt_deleteClick()
{
    // Unlike the placement codes, this key has the same column name in the definition table and in
    // abp, where its use is looked up.
    deleteUnlessUsed({{QStringLiteral("abp_integrasi"), QStringLiteral("kode_integrasi")}},
                     {{QStringLiteral("abp"), QStringLiteral("kode_integrasi")}});
}
