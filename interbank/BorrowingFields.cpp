/*
 * Checks and fills the fields that borrowing screens have in common, and prepares their office
 * choice and day lock. A borrowing comes back as an AbpAccount read by ReadAbp whether it was
 * typed or picked, and nullopt means there is nothing to go on with. Those two lookups and the
 * ledger name show database errors themselves, while the office list and the transfer check let
 * them reach the caller.
 */
#include "interbank/BorrowingFields.h"

#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "interbank/DaftarABPPinjaman.h"

#include <QComboBox>
#include <QLineEdit>

namespace interbank {

std::optional<AbpAccount> TypedBorrowing(const QString& no_rekening)
{
    try {
        // The first failing test decides the message: a borrowing both unverified and closed is
        // reported as unverified.
        const std::optional<AbpAccount> a = ReadAbp(no_rekening);
        if (!a)
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
        else if (a->verifikasi != 1)
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        else if (a->status == 2 || a->status == 3)
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah tidak aktif/ditutup...!"));
        else
            return a;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    return std::nullopt;
}

std::optional<AbpAccount> PickedBorrowing(QWidget* parent)
{
    Tfr_DaftarABPPinjaman picker(parent);
    // The picker reports through its tag: 0 is set before it opens, and anything but 2 afterwards
    // counts as no choice.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return std::nullopt;
    if (picker.MyQABPPinjaman.integer(QStringLiteral("verifikasi")) != 1) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return std::nullopt;
    }
    const int status = picker.MyQABPPinjaman.integer(QStringLiteral("status"));
    if (status == 2 || status == 3) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah tidak aktif...!"));
        return std::nullopt;
    }
    try {
        // The picker's row serves only for the checks; the account handed back is read anew by its
        // number.
        return ReadAbp(picker.MyQABPPinjaman.text(QStringLiteral("no_rekening")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    return std::nullopt;
}

void ShowLedgerAccountName(QWidget* screen, QLineEdit* code, QLineEdit* name)
{
    // A blank code returns early and leaves the name field as it was.
    const QString kode = code->text().trimmed();
    if (kode.isEmpty())
        return;
    try {
        if (GlAccountLevel(kode).isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada"));
            if (screen->isVisible())
                code->setFocus();
            return;
        }
        name->setText(AccountName(kode).trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void PickLedgerAccount(QWidget* parent, QLineEdit* code, QLineEdit* name)
{
    Tfr_DaftarPerkiraan picker(parent);
    // 0=0 holds for every row, so this condition does not narrow the chart.
    picker.MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0"));
    picker.MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE2"), QString());
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    code->setText(picker.MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")).trimmed());
    name->setText(picker.MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
}

bool TransferAccountAccepted(QLineEdit* code)
{
    if (code->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan harus di isi...!"));
        code->setFocus();
        return false;
    }
    // Only level "D" passes. An unknown code, whose level is empty, is refused here too, with the
    // same message as a general-level account.
    if (GlAccountLevel(code->text()) != u"D") {
        ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan OB ada di Level General, Transaksi tidak dapat dilanjutkan !"));
        return false;
    }
    return true;
}

}  // namespace interbank

namespace interbank {

void FillOfficeList(QComboBox* combo, zdb::SqlQuery& list, const QString& where, const QString& preset)
{
    list.setConnection(MainConnection());
    list.setSql(StatementPrefix()
                + QStringLiteral("SELECT kode_kantor, kode_cabang, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama_kantor, nama_database "
                                 "FROM %1.app_kode_kantor%2 ORDER BY kode_kantor")
                      .arg(DbName, where));
    list.openOrThrow();
    // Items are appended without clearing, so the box should be empty on entry. Keys and preset
    // are both trimmed to match; a preset outside the list gives index -1, nothing selected.
    for (list.first(); !list.eof(); list.next())
        combo->addItem(list.text(QStringLiteral("nama_kantor")), list.text(QStringLiteral("kode_kantor")).trimmed());
    combo->setCurrentIndex(combo->findData(preset.trimmed()));
}

QString OwnBranchCondition()
{
    if (IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")))
        return QString();
    // The leading space matters: FillOfficeList puts this text directly behind the table name.
    return QStringLiteral(" WHERE kode_cabang = ") + QuotedStr(LoginKodeCabang);
}

bool LockTransactionDay(const QString& office)
{
    // The flag belongs to the login office's branch, the time written below to `office`. For
    // branch 01 on a Saturday the flag key is LOCK_JAM_TRANSAKSI_SABTU01. With a flag other than
    // "Y" nothing is asked, yet the time is still written.
    const QString cabang = GetBranchOfOffice(LoginKodeKantor);
    const bool saturday = SystemDate.dayOfWeek() == Qt::Saturday;
    const QString flag = GetParam((saturday ? QStringLiteral("LOCK_JAM_TRANSAKSI_SABTU") : QStringLiteral("LOCK_JAM_TRANSAKSI")) + cabang,
                                  QStringLiteral("Y"));
    if (flag == u"Y" && !ShowMsg(3, QStringLiteral("Menjalankan proses ini akan mengunci waktu transaksi harian, lanjutkan ?")))
        return false;
    // Written before the run's own question and kept when it is declined.
    SetParam((saturday ? QStringLiteral("LOCK_JAM_MULAI_SABTU") : QStringLiteral("LOCK_JAM_MULAI")) + office.trimmed(),
             ServerTimeOfDay().toString(QStringLiteral("HH:mm")));
    return true;
}

QLineEdit* TotalField(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace interbank
