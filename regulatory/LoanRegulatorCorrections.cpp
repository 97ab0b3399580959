// The editors of a loan's regulator rows, opened by the loan screens through
// the command table (loan/RegulatorCorrections.h): the loan browser's
// "BI-OJK" items correct its SLIK credit segment (slik_kredit), its
// collateral summary on the loan row and its APOLO form 0600 row; the
// terminal masters' "Apolo" its form 1500 (written off) or 0700
// (foreclosed). The loan screen holds the loan's lock "KRE" + account while
// the editor is open; each write goes in one transaction, together with its
// activity line where it keeps one, and a failure shows the server's reason.

#include "regulatory/RegulatoryMenu.h"

#include "core/AmountInput.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/BackOfficeSupport.h"
#include "loan/LoanEntry.h"
#include "loan/RegulatorCorrections.h"
#include "loan/rules/ApoloRules.h"
#include "loan/rules/SlikRules.h"
#include "regulatory/EntryAgunanKreditSID.h"
#include "regulatory/EntryFormKreditAYDAApolo0700.h"
#include "regulatory/EntryFormKreditWOApolo1500.h"
#include "regulatory/EntryKreditLapbulSID.h"
#include "regulatory/EntrykreditFormApolo0600.h"

#include <QHash>
#include <algorithm>
#include <memory>

namespace {

// The widths of a table's text columns, to limit the fields that fill them.
QHash<QString, int> columnWidths(const QString& schema, const QString& table)
{
    // Column names come back in lower case, so look them up that way. Columns without a character
    // length, such as dates and numbers, return null and are left out; a missing key therefore
    // means "no limit". A failed read throws DbError to the calling editor.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT LOWER(COLUMN_NAME) AS c, CHARACTER_MAXIMUM_LENGTH AS w FROM "
                                                           "information_schema.COLUMNS WHERE TABLE_SCHEMA=:s AND TABLE_NAME=:t"));
    q.bindValue(QStringLiteral("s"), schema);
    q.bindValue(QStringLiteral("t"), table);
    q.openOrThrow();
    QHash<QString, int> widths;
    for (int r = 0; r < q.rowCount(); ++r)
        if (!q.value(r, 1).isNull())
            widths.insert(q.value(r, 0).toString(), q.value(r, 1).toInt());
    return widths;
}

// Only ever narrows a field: with a column of 20 characters, a field allowing 30 drops to 20 and
// one allowing 4 stays at 4. A null field or an unknown column is passed over, so callers need not
// test for either.
void limitTo(QLineEdit* e, const QHash<QString, int>& widths, const QString& column)
{
    if (e && widths.contains(column) && widths.value(column) > 0)
        e->setMaxLength(std::min(e->maxLength(), widths.value(column)));
}

// A statement of the write, its failure the server's reason.
QString runIn(zdb::SqlConnection& c, const QString& sql)
{
    // An empty result means success; the write lambdas below rely on this to decide whether to go
    // on. The error is read from the same connection directly after the run, before another
    // statement can replace it.
    return c.run(StatementPrefix() + sql) ? QString() : c.lastError().text();
}

// Turns the bank's office code into the branch code that the regulator rows carry. Both values go
// into one arg() call, which fills the places in a single pass, so a percent sign inside a value
// is not taken for a place.
QString sandiCabang(const QString& office)
{
    return GetSQLValue(QStringLiteral("SELECT sandi_cabang FROM %1.app_kode_kantor WHERE kode_kantor=%2").arg(DbName, QuotedStr(office)));
}

// ---------------------------------------------------------------- SLIK

void correctSlikCredit()
{
    // Menu actions take no arguments, so the loan to correct arrives in the shared
    // RegulatorCorrection. It is held by reference and must keep describing the same loan until
    // the editor has closed, because the log line and office code are read from it afterwards.
    RegulatorCorrectionLoan& row = RegulatorCorrection;
    const QString acc = QuotedStr(row.no_rekening);
    try {
        zdb::SqlQuery slik(MainConnection(),
                           StatementPrefix() + QStringLiteral("SELECT * FROM %1.slik_kredit WHERE no_rekening=%2").arg(DbName, acc));
        slik.openOrThrow();
        // Answers with an empty string for each column when the loan has no slik_kredit row yet,
        // so the form is filled by the same call in both cases. It refers to the query above and
        // must not outlive it.
        auto col = [&](const char* c) { return slik.isEmpty() ? QString() : slik.text(QString::fromLatin1(c)); };

        Tfr_EntryKreditLapbulSID form(row.owner);
        form.setWindowTitle(QStringLiteral("Koreksi Data Kredit LapBul dan SLIK"));
        form.limitToStoredWidths();
        form.nm_nasabah->setText(row.nama_nasabah);
        form.no_rekening->setText(row.no_rekening);

        // The list shows the bank's class; the row takes it on the SLIK
        // scale when it is written.
        const QString kolek = GetSQLValue(
            QStringLiteral("SELECT %1.get_kolek_bi(%2, %3)").arg(DbName, acc, SqlDate(loan::SlikReferenceDate())));
        // List positions start at 0 and classes at 1: class 3 selects index 2, a blank result
        // counts as class 1 and selects index 0, and anything above 4 is held at index 3. The list
        // is then locked, and its exit step is called by hand because selecting in code moves no
        // focus.
        form.cb_slik_kolektiblitas->setCurrentIndex(std::clamp(IsBlank(kolek) ? 1 : kolek.toInt(), 1, 4) - 1);
        form.cb_slik_kolektiblitas->setEnabled(false);
        form.cb_slik_kolektiblitasExit();

        form.fillStored(col, true, SystemDate);
        // Comes after the filling, so that the values marked are the stored ones just loaded.
        form.MarkFieldsFilled();
        // The tag carries the dialog's outcome. It starts at 0, and only a 2 found after the
        // dialog closes leads to a write; any other ending leaves the database as it was. The
        // other editors below use the same signal.
        form.setTag(0);
        ExecModal(form);
        if (form.Tag() != 2)
            return;

        // The row as this editor writes it: the class on the SLIK scale,
        // negative arrears as 0, the macet date and cause only for class
        // "5", no project value for usage "3", the office of the list.
        const QString account = form.no_rekening->text();
        const loan::rules::SlikFigures figures = loan::SlikFiguresOfLoan(account, true);
        loan::rules::SlikRowInput r;
        r.no_rekening = account;
        // The order counts: the loan's stored values go in first and the form's second, so where
        // both set a field the user's entry stands. The assignments that follow derive from the
        // result and have to come last.
        loan::SlikStoredLoanInto(r, account);
        form.readInto(r);
        // Follows the credit limit: with a plafon of 50,000,000 and usage "1" the project value is
        // 50,000,000 as well. Usage is trimmed before the comparison, so a padded "3 " also counts
        // as "3".
        r.nilai_proyek = r.kode_jenis_penggunaan.trimmed() == u"3" ? Amount() : r.plafon;
        r.macetNull = figures.kolek != u"5";
        r.kode_kantor_cabang = sandiCabang(row.kode_kantor);
        const QString statement = loan::rules::SlikRowStatement(DbName, r, figures, &QuotedStr);
        const QString log = UserLogStatement(
            row.formName,
            QStringLiteral("Edit Master Data SLIK OJK : Verifikasi=") + row.verifikasi + QStringLiteral(", No Rekening=")
                + row.no_rekening + QStringLiteral(", Nama Nasabah=") + row.nama_nasabah + QStringLiteral(", Saldo Akhir=")
                + row.pokok_saldo_akhir.toDisplay(2));
        // Both statements must run on the connection passed in, since that is the one holding the
        // transaction. The activity line goes first; if it is refused, its reason is returned and
        // the row statement is not tried.
        const QString failure = loan::InOneTransaction([&](zdb::SqlConnection& c) {
            QString refusal = runIn(c, log);
            return refusal.isEmpty() ? runIn(c, statement) : refusal;
        });
        if (!failure.isEmpty())
            ShowMsg(2, QStringLiteral("Data SLIK gagal disimpan: ") + failure);
    } catch (const zdb::DbError& e) {
        // A failed read of the stored row lands here before the editor has been built, so the user
        // sees the message and no form.
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- collateral summary

void correctSlikCollateral()
{
    RegulatorCorrectionLoan& row = RegulatorCorrection;
    try {
        zdb::SqlQuery stored(MainConnection(), StatementPrefix()
                                                   + QStringLiteral("SELECT * FROM %1.vzent_master_kredit WHERE no_rekening=%2")
                                                         .arg(DbName, QuotedStr(row.no_rekening)));
        stored.openOrThrow();
        // The collateral summary is part of the loan row itself, so without that row there is
        // nothing to update. The SLIK credit editor differs: it opens on an empty form when its
        // row is absent.
        if (stored.isEmpty()) {
            ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
            return;
        }
        Tfr_EntryAgunanKreditSID form(row.owner);
        // The list table goes with the correction, whatever its end.
        struct DropList {
            // Runs on each way out of the block, whether by return, after a save or through an
            // exception. Being declared after the form, it is destroyed first, so the table is
            // dropped while the form still exists. IF EXISTS covers the case where there is no
            // table to drop.
            ~DropList() { RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(SidTempAgunanTable)); }
        } dropList;
        form.setWindowTitle(QStringLiteral("Koreksi Data Agunan Kredit SLIK"));
        form.no_rekening->setText(stored.text(QStringLiteral("no_rekening")));
        form.nm_nasabah->setText(row.nama_nasabah);
        form.selectKind(stored.text(QStringLiteral("jenis_agunan")));
        // The field takes whole numbers while the column is read as an amount, so a stored 2.00 is
        // shown as 2.
        form.jml_quantum_agunan->setValue(int(stored.amount(QStringLiteral("kuantum_agunan")).wholePart()));
        form.selectBinding(stored.text(QStringLiteral("ikatan_agunan")));
        const QDate valued = stored.date(QStringLiteral("tgl_penilaian_agunan"));
        // Without a valid valuation date the form proposes the loan's tgl_realisasi. A save writes
        // whatever date is showing, so an untouched proposal becomes the stored valuation date.
        form.tgl_penilaian->setDate(valued.isValid() ? valued : stored.date(QStringLiteral("tgl_realisasi")));
        form.nilai_njop->setAmount(stored.amount(QStringLiteral("nilai_njop_agunan")));
        form.nilai_taksasi->setAmount(stored.amount(QStringLiteral("nilai_taksasi_agunan")));
        form.harga_pasar->setAmount(stored.amount(QStringLiteral("harga_pasar")));
        form.nilai_apht->setAmount(stored.amount(QStringLiteral("nilai_apht_agunan")));
        form.persen_dijamin->setAmount(stored.amount(QStringLiteral("persen_dijaminkan")));
        // The records registered to this loan in its office only; one
        // attached but registered to another account is not its own.
        zdb::SqlQuery fill(MainConnection(), StatementPrefix()
                                                 + QStringLiteral("INSERT INTO %1 SELECT * FROM %2.`kre_agunan` WHERE agunan_id<>'' "
                                                                  "AND kode_kantor=:k AND no_rekening_agunan=:r")
                                                       .arg(SidTempAgunanTable, DbName));
        // The office comes from the stored loan row and not from the calling list. The insert
        // copies whole rows with SELECT *, so the list table must keep the same columns in the
        // same order as kre_agunan.
        fill.bindValue(QStringLiteral("k"), stored.text(QStringLiteral("kode_kantor")));
        fill.bindValue(QStringLiteral("r"), row.no_rekening);
        if (!fill.exec()) {
            ShowMsg(2, fill.errorText());
            return;
        }
        // The list is refreshed only after the insert, because the records to show are put in its
        // table there.
        form.refreshList();
        form.MarkFieldsFilled();
        form.setTag(0);
        ExecModal(form);
        if (form.Tag() != 2)
            return;

        const QString log = UserLogStatement(
            row.formName,
            QStringLiteral("Edit Master Data Kredit SLIK : Verifikasi=") + row.verifikasi + QStringLiteral(", No Rekening=")
                + row.no_rekening + QStringLiteral(", Nama Nasabah=") + row.nama_nasabah + QStringLiteral(", Saldo Akhir=")
                + row.pokok_saldo_akhir.toDisplay(2));
        const QString failure = loan::InOneTransaction([&](zdb::SqlConnection& c) -> QString {
            if (const QString refusal = runIn(c, log); !refusal.isEmpty())
                return refusal;
            // Bound to the transaction's connection and not to the main one by name, so that it
            // stands or falls with the activity line before it. Only these nine columns of the
            // loan row change. The form's fields are read here, after the dialog has closed, which
            // works because the form lives until the function ends.
            zdb::SqlQuery update(&c, StatementPrefix()
                                         + QStringLiteral("UPDATE %1.kredit SET jenis_agunan=:jenis, kuantum_agunan=:kuantum, "
                                                          "ikatan_agunan=:ikatan, tgl_penilaian_agunan=:tgl, nilai_njop_agunan=:njop, "
                                                          "nilai_taksasi_agunan=:taksasi, harga_pasar=:pasar, nilai_apht_agunan=:apht, "
                                                          "persen_dijaminkan=:persen WHERE no_rekening=:r")
                                               .arg(DbName));
            update.bindValue(QStringLiteral("jenis"), form.kind());
            update.bindValue(QStringLiteral("kuantum"), form.jml_quantum_agunan->value());
            update.bindValue(QStringLiteral("ikatan"), form.binding());
            update.bindValue(QStringLiteral("tgl"), form.tgl_penilaian->date());
            update.bindValue(QStringLiteral("njop"), form.nilai_njop->amount().toSql(2));
            update.bindValue(QStringLiteral("taksasi"), form.nilai_taksasi->amount().toSql(2));
            update.bindValue(QStringLiteral("pasar"), form.harga_pasar->amount().toSql(2));
            update.bindValue(QStringLiteral("apht"), form.nilai_apht->amount().toSql(2));
            // The percentage is written with four decimals, the money amounts above with two, so a
            // share such as 33.3333 is not cut to 33.33.
            update.bindValue(QStringLiteral("persen"), form.persen_dijamin->amount().toSql(4));
            update.bindValue(QStringLiteral("r"), form.no_rekening->text());
            return update.exec() ? QString() : update.errorText();
        });
        if (!failure.isEmpty())
            ShowMsg(2, QStringLiteral("Data agunan SLIK gagal disimpan: ") + failure);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- APOLO 0600

void correctApolo0600()
{
    RegulatorCorrectionLoan& row = RegulatorCorrection;
    try {
        const QString acc = QuotedStr(row.no_rekening);
        zdb::SqlQuery stored(MainConnection(), StatementPrefix()
                                                   + QStringLiteral("SELECT no_rekening, nasabah_id, kode_kantor FROM "
                                                                    "%1.vzent_master_kredit WHERE no_rekening=%2")
                                                         .arg(DbName, acc));
        stored.openOrThrow();
        zdb::SqlQuery apolo(MainConnection(), StatementPrefix()
                                                  + QStringLiteral("SELECT * FROM %1.apolo_f0600_kredit WHERE no_rekening=%2").arg(DbName, acc));
        apolo.openOrThrow();

        Tfr_EntrykreditFormApolo0600 form(row.owner);
        // This mode is a shared variable and not a member of the form, so it is set anew for each
        // opening, before the fields are filled.
        Apolo0600Mode = QStringLiteral("2");
        form.OpenedAccount = row.no_rekening;
        // The widths are read from the table itself, so the limits follow a change of its columns
        // without a change here.
        const QHash<QString, int> widths = columnWidths(DbName, QStringLiteral("apolo_f0600_kredit"));
        // Limits the fields of kind Code and, by name, kode_kelompok_kredit; the others keep the
        // limits the form gave them. A field's name and its column can differ, which is why the
        // widget is found by one and the width by the other.
        for (const Tfr_EntrykreditFormApolo0600::Field& f : Tfr_EntrykreditFormApolo0600::Fields())
            if (f.kind == Tfr_EntrykreditFormApolo0600::Kind::Code || QLatin1String(f.name) == u"kode_kelompok_kredit")
                limitTo(form.edit(QString::fromLatin1(f.name)), widths, QString::fromLatin1(f.column));

        const QString customer = stored.text(QStringLiteral("nasabah_id"));
        form.edit(QStringLiteral("nomor_cif"))->setText(customer);
        form.edit(QStringLiteral("sandi_kantor"))->setText(sandiCabang(stored.text(QStringLiteral("kode_kantor"))));
        // Setting text in code does not leave the field, so its exit step is called by hand, as if
        // the user had typed the code and moved on.
        form.CodeExit(QStringLiteral("sandi_kantor"));
        form.edit(QStringLiteral("no_rekening"))->setText(stored.text(QStringLiteral("no_rekening")));
        form.edit(QStringLiteral("no_identitas"))
            ->setText(GetSQLValue(QStringLiteral("SELECT no_id FROM %1.nasabah WHERE nasabah_id=%2").arg(DbName, QuotedStr(customer))));
        // The values taken from the loan are already in place, so whatever this sets from the
        // stored row replaces them. The 1500 and 0700 editors work the other way round: they fill
        // first and propose values only when no row was found.
        form.FillFromRow(apolo);
        form.setTag(0);
        ExecModal(form);
        if (form.Tag() != 2)
            return;
        // Set before the write, so it is true after a failed attempt too; a cancelled dialog
        // returns earlier and leaves it untouched. The other editors here do not set it.
        row.writeTried = true;
        const QString statement = loan::rules::ApoloRowStatement(DbName, form.RowValues(&QuotedStr));
        const QString failure = loan::InOneTransaction([&](zdb::SqlConnection& c) { return runIn(c, statement); });
        if (!failure.isEmpty())
            ShowMsg(2, QStringLiteral("Data APOLO gagal disimpan: ") + failure);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- APOLO 1500 and 0700
// The forms kept from the terminal-state masters: the master's loan's
// stored row (or one proposed from the loan and the chosen branch), and on
// a passed save the row in one statement that replaces the account's row.

// The stored row of the account in a form table (empty without one).
std::unique_ptr<zdb::SqlQuery> storedRow(const char* table, const QString& account)
{
    // The query is handed over on the heap so that its rows outlive this call while the form reads
    // them. A table name cannot be a bound value, so it is put into the text and has to be one of
    // the forms' own constants; the account is bound.
    auto row = std::make_unique<zdb::SqlQuery>(
        MainConnection(), StatementPrefix() + QStringLiteral("SELECT * FROM %1.%2 WHERE no_rekening=:rek").arg(DbName, QString::fromLatin1(table)));
    row->bindValue(QStringLiteral("rek"), account);
    row->openOrThrow();
    return row;
}

// Stores the row; a failure is shown with the server's reason.
void store(const char* table, const std::vector<std::pair<QString, QString>>& values)
{
    // The values arrive as finished SQL literals, quoted when RowValues was given QuotedStr, and
    // must not be quoted again. Nothing is returned: the failure message is shown here, so callers
    // have nothing left to check.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + loan::rules::ApoloRowStatement(DbName, QString::fromLatin1(table), values));
    if (!q.exec())
        ShowMsg(2, QStringLiteral("Data APOLO gagal disimpan: ") + q.errorText());
}

void correctApolo1500()
{
    RegulatorCorrectionLoan& loan = RegulatorCorrection;
    const QString& account = loan.no_rekening;
    try {
        const auto row = storedRow(Tfr_EntryFormKreditWOApolo1500::kTable, account);
        Tfr_EntryFormKreditWOApolo1500 form(loan.owner);
        form.Mode = QStringLiteral("2");
        form.OpenedAccount = account;
        form.FillFromRow(*row);
        // Proposals are made only for an account with no stored row; an existing row is shown as
        // it was saved. The write-off date proposed is the loan's tgl_debius.
        if (row->isEmpty()) {
            form.edit(QStringLiteral("nomor_cif"))->setText(loan.nasabah_id);
            form.edit(QStringLiteral("sandi_kantor"))->setText(sandiCabang(loan.kode_kantor));
            form.CodeExit(QStringLiteral("sandi_kantor"));
            form.edit(QStringLiteral("no_rekening"))->setText(account);
            form.setDate(QStringLiteral("tgl_hapusbuku"), loan.tgl_debius);
        }
        form.setTag(0);
        ExecModal(form);
        if (form.Tag() == 2)
            store(Tfr_EntryFormKreditWOApolo1500::kTable, form.RowValues(&QuotedStr));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void correctApolo0700()
{
    RegulatorCorrectionLoan& loan = RegulatorCorrection;
    const QString& account = loan.no_rekening;
    try {
        const auto row = storedRow(Tfr_EntryFormKreditAYDAApolo0700::kTable, account);
        Tfr_EntryFormKreditAYDAApolo0700 form(loan.owner);
        form.FillFromRow(*row);
        // For a loan without a stored row, the takeover date and the amount are proposed from
        // tgl_ayda and saldo_akhir_ayda_pokok. Once a row has been saved, later changes to those
        // loan figures no longer reach the form.
        if (row->isEmpty()) {
            form.edit(QStringLiteral("sandi_kantor"))->setText(sandiCabang(loan.kode_kantor));
            form.CodeExit(QStringLiteral("sandi_kantor"));
            form.setDate(QStringLiteral("tgl_pengambilalihan"), loan.tgl_ayda);
            form.amountField(QStringLiteral("jumlah"))->setAmount(loan.saldo_akhir_ayda_pokok);
        }
        form.setTag(0);
        ExecModal(form);
        if (form.Tag() != 2)
            return;
        // The account is added here from the loan, ahead of the values the form supplies.
        // storedRow looks rows up by no_rekening, so a row written without it could not be found
        // at the next opening.
        std::vector<std::pair<QString, QString>> values{{QStringLiteral("no_rekening"), QuotedStr(account)}};
        for (auto& v : form.RowValues(&QuotedStr))
            values.push_back(std::move(v));
        store(Tfr_EntryFormKreditAYDAApolo0700::kTable, values);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Ties a menu item to a plain function without arguments, which is why each editor takes its loan
// from RegulatorCorrection.
void registerCorrection(const char* item, void (*correct)())
{
    MenuCommand c;
    c.item = QString::fromLatin1(item);
    c.rightCheck = false;  // the loan screen's own item is the right
    c.action = correct;
    RegisterMenuCommand(c);
}

}  // namespace

// Has to run before a loan screen calls one of these items. The editors are local to this file, so
// the command table is the only way to reach them, and the loan screens need not know their forms.
void RegisterLoanRegulatorCorrections()
{
    registerCorrection(kRegulatorSlikCreditItem, correctSlikCredit);
    registerCorrection(kRegulatorSlikCollateralItem, correctSlikCollateral);
    registerCorrection(kRegulatorApolo0600Item, correctApolo0600);
    registerCorrection(kRegulatorApolo1500Item, correctApolo1500);
    registerCorrection(kRegulatorApolo0700Item, correctApolo0700);
}
