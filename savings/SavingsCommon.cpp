/*
 * Reads offices, accounts and parameters from the database and runs the modal dialogs around them.
 * The counter-account functions share the restriction built by transferGlLimit, so when it is
 * switched on a typed code and a picked one are held to the same list. Authorisation passes its
 * request and its answer through the global Otorisasi variables, and AccountLock ties a record
 * lock to a C++ scope.
 */
#include "savings/SavingsCommon.h"

#include "core/Locks.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include "core/FormTemplate.h"
#include "core/Messages.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "platform/sheet/XlsReader.h"
#include "security/Otorisasi.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

namespace savingsui {

void FillOfficeList(QComboBox* box, const QString& allOfficeGroups)
{
    const bool allOffices = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, allOfficeGroups);
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT kode_kantor, nama_kantor FROM %1.app_kode_kantor %2 "
                                                           "ORDER BY kode_kantor")
                                                .arg(DbName, allOffices ? QString()
                                                                        : QStringLiteral("WHERE kode_cabang = :cabang")));
    // The placeholder exists only in the restricted text, so it is bound only then.
    if (!allOffices)
        q.bindValue(QStringLiteral(":cabang"), LoginKodeCabang);
    q.openOrThrow();
    box->clear();
    for (q.first(); !q.eof(); q.next())
        box->addItem(q.text(QStringLiteral("kode_kantor")) + QStringLiteral(" - ") + q.text(QStringLiteral("nama_kantor")),
                     q.text(QStringLiteral("kode_kantor")));
    // The search is on the item data, the bare code, not on the shown text. It gives -1 when the
    // user's office is not listed, and the selection then stays as filling the box left it.
    const int mine = box->findData(LoginKodeKantor);
    if (mine >= 0)
        box->setCurrentIndex(mine);
}

QString ChosenOffice(const QComboBox* box) { return box->currentData().toString(); }

// Account 0012 gives the key TAB0012. A refused lock raises nothing here, so the caller must test
// held() before going on.
AccountLock::AccountLock(const QString& no_rekening) : key_(QStringLiteral("TAB") + no_rekening)
{
    held_ = LockRecord(key_, 3);
    if (!held_)
        ShowLockHolderWarning(key_);
}

// Unlocks only what this object took; a refused attempt must not release the other holder's lock.
AccountLock::~AccountLock()
{
    if (held_)
        UnlockRecord(key_);
}

bool IsLiveAccount(const QString& no_rekening)
{
    if (GetParam(QStringLiteral("LOCK_TABUNGAN_LIVE"), QStringLiteral("Y")) != u"Y")
        return false;
    // The count comes back as text: "0" means no such deposit, while "1" or "7" makes the account
    // live.
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening = %2 AND my_kode_trans = '100'")
                           .arg(DbName, QuotedStr(no_rekening)))
        != u"0";
}

namespace {

// The condition starts with AND because it is appended to a WHERE clause that already has a term;
// it is empty when no limit applies.
QString transferGlLimit()
{
    return GetParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QString()) == u"YA"
        ? QStringLiteral(" AND kode_perk IN (SELECT kode_perk FROM %1.app_kode_perk_limit WHERE modul='TAB')").arg(DbName)
        : QString();
}

}  // namespace

std::optional<QString> TransferGlAccountName(const QString& kode_perk)
{
    // A limit replaces the detail-level test instead of adding to it. The three values are put in
    // by one arg call, so a percent sign in the typed code is not taken for a placeholder.
    const QString limit = transferGlLimit();
    // A marker before the name tells an account without a name from none.
    const QString found = GetSQLValue(QStringLiteral("SELECT CONCAT('=', IFNULL(nama_perk, '')) AS hasil FROM %1.perkiraan "
                                                     "WHERE kode_perk=%2%3")
                                          .arg(DbName, QuotedStr(kode_perk.trimmed()),
                                               limit.isEmpty() ? QStringLiteral(" AND g_or_d = 'D'") : limit));
    // "= Kas " gives "Kas", and a lone "=" gives an empty name that still counts as found. Without
    // the marker the answer is nullopt.
    return found.startsWith(u'=') ? found.mid(1).trimmed() : std::optional<QString>();
}

void CheckTransferGlAccount(QLineEdit* code, QLineEdit* name)
{
    if (IsBlank(code->text()))
        return;
    try {
        const std::optional<QString> found = TransferGlAccountName(code->text());
        if (!found) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
            code->setFocus();
            return;
        }
        name->setText(*found);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

bool PickTransferGlAccount(QWidget* owner, QLineEdit* code, QLineEdit* name)
{
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(owner);
    if (const QString limit = transferGlLimit(); !limit.isEmpty())
        picker->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE2"), limit);
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return false;
    code->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")));
    name->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
    return true;
}

bool AskSavingsAuthorisation(QWidget* owner, Amount amount, const QString& tob, const QString& subject, const QString& request,
                             QString& approverId)
{
    auto form = std::make_unique<Tfr_Otorisasi>(owner);
    const QString excludeBefore = OtorisasiExcludeSelf;
    OtorisasiNominal = amount;
    OtorisasiTob = tob;
    OtorisasiModul = QStringLiteral("TRANSAKSI_TAB");
    OtorisasiExcludeSelf = QStringLiteral("Y");
    OtorisasiSubject = subject;
    OtorisasiPesan = request;
    form->setTag(0);
    ExecModal(*form);
    // Restored before the result is tested, so a refusal puts the caller's setting back too. The
    // other request variables keep the values set above.
    OtorisasiExcludeSelf = excludeBefore;
    if (form->Tag() != 2)
        return false;
    form.reset();
    // The id is read from the global, which outlives the form destroyed above. approverId is
    // written only on full success.
    if (OtorisasiUserId.trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
        return false;
    }
    approverId = OtorisasiUserId;
    return true;
}

QString AskImportFile(QWidget* owner, QLineEdit* nameBox, const std::function<void()>& refresh)
{
    const QString path = AskOpenFileName(owner, QStringLiteral("Buka File Excel"), QString(), QStringLiteral("Excel Files (*.xlsx *.xls)"));
    if (path.isEmpty())
        return {};
    // Refresh and the shown path come before the question, so answering no leaves both in place;
    // the empty result is what tells the caller not to import.
    refresh();
    nameBox->setText(path);
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Import ?")))
        return {};
    return path;
}

std::optional<QVector<QVector<QVariant>>> ReadLembar1(const QString& path)
{
    QString error;
    const std::optional<zsheet::Workbook> book = zsheet::readWorkbook(path, &error);
    // The sheet pointer refers into the workbook, so the rows are copied out while the workbook is
    // still alive. An unreadable file shows the reader's own error, a readable one without the
    // sheet shows the path.
    const zsheet::SheetCells* sheet = book ? book->sheet(QStringLiteral("Lembar1")) : nullptr;
    if (!sheet) {
        ShowMsg(2, book ? QStringLiteral("Sheet Lembar1 tidak ada di file ") + path : error);
        return std::nullopt;
    }
    return sheet->rows;
}

}  // namespace savingsui
