// The regulator forms kept from the terminal-state masters: form 1500 of a
// written-off loan, form 0700 of a foreclosed one. The master loads the
// account's stored row (or proposes one from the loan and the chosen
// branch), shows the form, and on a passed save stores the row in one
// statement that replaces the account's row.
#include "loan/MasterDataKreditTerminal.h"

#include "core/AmountInput.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/rules/ApoloRules.h"
#include "regulatory/EntryFormKreditAYDAApolo0700.h"
#include "regulatory/EntryFormKreditWOApolo1500.h"

namespace {

// The stored row of the account in a form table (empty without one).
std::unique_ptr<zdb::SqlQuery> storedRow(const char* table, const QString& account)
{
    auto row = std::make_unique<zdb::SqlQuery>(
        MainConnection(), StatementPrefix() + QStringLiteral("SELECT * FROM %1.%2 WHERE no_rekening=:rek").arg(DbName, QString::fromLatin1(table)));
    row->bindValue(QStringLiteral("rek"), account);
    row->openOrThrow();
    return row;
}

// The regulator's code of a branch.
QString branchSandi(const QString& branch)
{
    return GetSQLValue(
        QStringLiteral("select sandi_cabang as hasil from %1.app_kode_kantor where kode_kantor=%2").arg(DbName, QuotedStr(branch)));
}

// Stores the row; a failure is shown with the server's reason.
void store(const char* table, const std::vector<std::pair<QString, QString>>& values)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + loan::rules::ApoloRowStatement(DbName, QString::fromLatin1(table), values));
    if (!q.exec())
        ShowMsg(2, QStringLiteral("Data APOLO gagal disimpan: ") + q.errorText());
}

}  // namespace

void Tfr_MasterDataKreditTerminal::editForm1500(const QString& account)
{
    try {
        const auto row = storedRow(Tfr_EntryFormKreditWOApolo1500::kTable, account);
        Tfr_EntryFormKreditWOApolo1500 form(this);
        form.Mode = QStringLiteral("2");
        form.OpenedAccount = account;
        form.FillFromRow(*row);
        if (row->isEmpty()) {
            form.edit(QStringLiteral("nomor_cif"))->setText(text("nasabah_id"));
            form.edit(QStringLiteral("sandi_kantor"))->setText(branchSandi(office()));
            form.CodeExit(QStringLiteral("sandi_kantor"));
            form.edit(QStringLiteral("no_rekening"))->setText(account);
            form.setDate(QStringLiteral("tgl_hapusbuku"), MyQKredit.date(QStringLiteral("tgl_debius")));
        }
        form.setTag(0);
        ExecModal(form);
        if (form.Tag() == 2)
            store(Tfr_EntryFormKreditWOApolo1500::kTable, form.RowValues(&QuotedStr));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_MasterDataKreditTerminal::editForm0700(const QString& account)
{
    try {
        const auto row = storedRow(Tfr_EntryFormKreditAYDAApolo0700::kTable, account);
        Tfr_EntryFormKreditAYDAApolo0700 form(this);
        form.FillFromRow(*row);
        if (row->isEmpty()) {
            form.edit(QStringLiteral("sandi_kantor"))->setText(branchSandi(office()));
            form.CodeExit(QStringLiteral("sandi_kantor"));
            form.setDate(QStringLiteral("tgl_pengambilalihan"), MyQKredit.date(QStringLiteral("tgl_ayda")));
            form.amountField(QStringLiteral("jumlah"))->setAmount(MyQKredit.amount(QStringLiteral("saldo_akhir_ayda_pokok")));
        }
        form.setTag(0);
        ExecModal(form);
        if (form.Tag() != 2)
            return;
        std::vector<std::pair<QString, QString>> values{{QStringLiteral("no_rekening"), QuotedStr(account)}};
        for (auto& v : form.RowValues(&QuotedStr))
            values.push_back(std::move(v));
        store(Tfr_EntryFormKreditAYDAApolo0700::kTable, values);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
