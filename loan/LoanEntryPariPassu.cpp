// The loan entry's pari passu links: other loans that share this loan's
// collateral at equal rank, kept in the working copy KreTempTable until the
// loan's save rewrites kre_paripasu.

#include "loan/LoanEntry.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

namespace loan {

QString LoanEntry::PariPassuPickerCondition()
{
    return QStringLiteral(" and verifikasi='1' and pokok_saldo_akhir>0");
}

void LoanEntry::pariPassuPicked(const QString& chosen, const QString& verifikasi)
{
    if (verifikasi.trimmed() == u"0") {
        ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi"));
        focus(QStringLiteral("no_rekening"));
        return;
    }
    const QString account = text(QStringLiteral("no_rekening")).trimmed();
    // A loan shares its collateral with other loans: linked to itself it
    // would be counted twice wherever the links are summed.
    if (chosen.trimmed() == account) {
        ShowMsg(2, QStringLiteral("Maaf, rekening tidak dapat di paripasu dengan rekening itu sendiri...!"));
        return;
    }
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE no_rekening=%2 AND no_rek_paripasu=%3")
                        .arg(KreTempTable, Q(account), Q(chosen)))
        != u"0") {
        ShowMsg(2, QStringLiteral("Maaf, no rekening tersebut sudah ada...!"));
        return;
    }
    if (!RunSQL(QStringLiteral("INSERT INTO %1 (`no_rekening`, `no_rek_paripasu`, `tgl_pengikatan`) VALUES (%2, %3, %4)")
                    .arg(KreTempTable, Q(account), Q(chosen), SqlDate(SystemDate))))
        return;
    MyQKreParipasu.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kp.no_rekening=") + Q(account));
    MyQKreParipasu.open();
    markChanged();
    KreParipasuChanged = 1;
}

void LoanEntry::bt_hapusClick()
{
    if (!MyQKreParipasu.isActive() || MyQKreParipasu.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin menghapus data ini...?")))
        return;
    RunSQL(QStringLiteral("DELETE FROM %1 WHERE `no_rekening`=%2 AND `no_rek_paripasu`=%3")
               .arg(KreTempTable, Q(MyQKreParipasu.text(QStringLiteral("no_rekening"))),
                    Q(MyQKreParipasu.text(QStringLiteral("no_rek_paripasu")))));
    MyQKreParipasu.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kp.no_rekening=") + Q(text(QStringLiteral("no_rekening"))));
    MyQKreParipasu.open();
    KreParipasuChanged = 1;
}

}  // namespace loan
