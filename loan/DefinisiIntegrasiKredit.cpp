/*
 * Adapts the shared definition list to the kre_integrasi table. A Setup describes the query and
 * columns to the base class, and the three button handlers write through SaveStatement or the
 * base's delete. Insert and Edit share one builder for the SET list, so a role added to
 * IntegrationRoles() reaches both statements.
 */
#include "loan/DefinisiIntegrasiKredit.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/EntryDefinisiIntegrasiKredit.h"
#include "loan/rules/LoanSetup.h"

namespace {

DefinitionList::Setup integrationListSetup()
{
    DefinitionList::Setup s;
    s.objectName = QStringLiteral("fr_DefinisiIntegrasiKredit");
    s.caption = QStringLiteral("Definisi Integrasi Kredit");
    s.sql = QStringLiteral("SELECT * FROM %1.kre_integrasi &WHERE &ORDER &LIMIT").arg(DbName);
    s.columns = {{QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi")},
                 {QStringLiteral("deskripsi_integrasi"), QStringLiteral("Deskripsi Integrasi")}};
    s.descriptionColumn = QStringLiteral("deskripsi_integrasi");
    return s;
}

// ", deskripsi_integrasi = '...', <role> = '...' ..." as the dialog holds
// them: every role as typed or picked, an empty text when blank.
QString integrationAssignments(const Tfr_EntryDefinisiIntegrasiKredit& f)
{
    // Starts without a comma: the UPDATE puts this text right after SET, and the INSERT supplies
    // its own comma after kode_integrasi.
    QString sql = QStringLiteral("deskripsi_integrasi = ") + QuotedStr(f.nama_integrasi->text());
    const auto& roles = loan::rules::IntegrationRoles();
    // roleFields runs parallel to IntegrationRoles(): entry i of one must be the input of entry i
    // of the other, or accounts land in the wrong column.
    for (size_t i = 0; i < roles.size(); ++i)
        sql += QStringLiteral(", ") + roles[i].column + QStringLiteral(" = ") + QuotedStr(f.roleFields[i]->text());
    return sql;
}

}  // namespace

Tfr_DefinisiIntegrasiKredit::Tfr_DefinisiIntegrasiKredit(QWidget* parent)
    : DefinitionList(parent, integrationListSetup())
{
    // A reference to the base's list_, so this names the query that the base class itself uses.
    MyQDefinisiIntegrasi.setObjectName(QStringLiteral("MyQDefinisiIntegrasi"));
    DBGrid1->setColumnWidth(1, 400);
}

void Tfr_DefinisiIntegrasiKredit::bt_insertClick()
{
    Tfr_EntryDefinisiIntegrasiKredit f(this);
    f.setWindowTitle(QStringLiteral("Entry ") + windowTitle());
    // A plain INSERT: a code another workstation added meanwhile is refused
    // by the server instead of being replaced (with the columns this dialog
    // does not show).
    ShowUntilWritten(f, [&] {
        return SaveStatement(QStringLiteral("INSERT INTO %1.kre_integrasi SET kode_integrasi = %2, %3;")
                                   .arg(DbName, QuotedStr(f.kode_integrasi->text()), integrationAssignments(f)),
                               objectName());
    });
    refresh();
}

void Tfr_DefinisiIntegrasiKredit::bt_editClick()
{
    // Must come first, since LoadRow reads the current row of the list.
    if (refuseEmpty())
        return;
    Tfr_EntryDefinisiIntegrasiKredit f(this);
    f.setWindowTitle(QStringLiteral("Koreksi ") + windowTitle());
    f.LoadRow(MyQDefinisiIntegrasi);
    // The fields are read when the lambda runs, not when it is made, so it writes what the dialog
    // holds at that moment. The row is found by the code in the dialog, which must still be the
    // one loaded.
    ShowUntilWritten(f, [&] {
        return SaveStatement(QStringLiteral("UPDATE %1.kre_integrasi SET %2 WHERE kode_integrasi = %3;")
                                   .arg(DbName, integrationAssignments(f), QuotedStr(f.kode_integrasi->text())),
                               objectName());
    });
    refresh();
}

// A row in kredit with the same kode_integrasi is what stops the delete.
void Tfr_DefinisiIntegrasiKredit::bt_deleteClick()
{
    // The code's deduction groups and lines stay.
    deleteUnlessUsed({{QStringLiteral("kre_integrasi"), QStringLiteral("kode_integrasi")}}, {{QStringLiteral("kredit"), QStringLiteral("kode_integrasi")}});
}
