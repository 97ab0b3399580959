/*
 * Decides, from plain facts handed in by the caller, which date a held receipt gets, whether a row
 * may be withdrawn, how the list is filtered, and whether a customer or savings account is
 * acceptable. The refusal checks run in a fixed order and the first that fails supplies the
 * message, so reordering them changes what the user reads. No state is kept between calls; the
 * holiday calendar comes in as a callback.
 */
#include "loan/rules/FundsHeld.h"

namespace loan::rules {

QDate PreviousWorkingDay(const QDate& businessDate, const std::function<bool(const QDate&)>& isHoliday)
{
    QDate d = businessDate.addDays(-1);
    // For a Monday business date the step above lands on Sunday and this one moves to Saturday,
    // which the holiday loop may still reject.
    if (d.dayOfWeek() == Qt::Sunday)
        d = d.addDays(-1);
    // A run of holidays longer than a year is a broken calendar, not a
    // reason to hang the teller's screen.
    for (int guard = 0; guard < 366 && isHoliday(d); ++guard)
        d = d.addDays(-1);
    return d;
}

EntryDate CashEntryDate(const CashEntryFacts& f, const std::function<bool(const QDate&)>& isHoliday)
{
    if (!f.cashLinesToday)
        return {PreviousWorkingDay(f.businessDate, isHoliday), {}};
    // A negative balance refuses as well as a positive one. The returned date is then invalid, so
    // the caller must look at refusal before using it.
    if (!f.tellerCash.isZero())
        return {QDate(), QStringLiteral("Maaf, Anda sudah melakukan Dropping kas...!, Titipan Nasabah Hanya Setelah Tutup Teller")};
    return {f.businessDate, {}};
}

Amount RemainingBalance(Amount jumlah, Amount jumlah_penarikan) { return jumlah - jumlah_penarikan; }

std::optional<QString> CheckWithdrawal(Amount jumlah, Amount jumlah_penarikan, const QDate& tgl_masuk,
                                       const QDate& businessDate)
{
    if (RemainingBalance(jumlah, jumlah_penarikan) <= Amount())
        return kAlreadyWithdrawn;
    // An invalid date compares below a valid one, so without the first test it would pass as old
    // enough. A row received on the 10th is refused on the 10th and accepted from the 11th.
    if (!tgl_masuk.isValid() || businessDate <= tgl_masuk)
        return kNotBeforeNextDay;
    return std::nullopt;
}

int SearchWindowDays(bool withText) { return withText ? 11 : 1; }

QString FundsHeldWhere(const FundsHeldSearch& s)
{
    QString where = QStringLiteral("WHERE nt.kode_kantor = :kantor");
    if (s.dateTicked)
        where += QStringLiteral(" AND DATE(nt.tgl_masuk) BETWEEN :dari AND :sampai");
    // The brackets matter: AND binds tighter than OR, so without them a match on name or address
    // would bypass the office and date conditions.
    if (s.withText)
        where += QStringLiteral(" AND (nt.nasabah_id LIKE :cari OR ns.nama_nasabah LIKE :cari OR ns.alamat LIKE :cari)");
    return where;
}

}  // namespace loan::rules

namespace loan::rules {

std::optional<QString> CustomerRefusal(const ReceiptCustomer& c, bool picked)
{
    if (!c.found)
        return QStringLiteral("Nasabah ID tersebut tidak ada");
    if (!c.verified)
        return picked ? QStringLiteral("Nasabah ID tersebut belum di verifikasi...!")
                      : QStringLiteral("Nasabah tersebut belum di verifikasi...!");
    if (c.blacklisted)
        return picked ? QStringLiteral("Nasabah ID tersebut masuk dalam daftar hitam / black list...!")
                      : QStringLiteral("Nasabah tersebut masuk dalam daftar hitam / black list...!");
    return std::nullopt;
}

CardKey CardLookupKey(const QString& typed)
{
    const QString t = typed.trimmed().toUpper();
    const QString head = t.left(3);
    // With the trimming and upper-casing above, " vxr1234567 " gives VXR and 1234567; characters
    // past the tenth are dropped.
    if (head == u"VXR" || head == u"PVH")
        return {head, t.mid(3, 7)};
    return {QString(), t};
}

}  // namespace loan::rules

namespace loan::rules {

std::optional<QString> TargetAccountRefusal(const TargetAccount& a)
{
    if (!a.found)
        return QStringLiteral("No Rekening tersebut tidak ada");
    if (!a.verified)
        return QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");
    if (a.status.trimmed() == u"2" || a.status.trimmed() == u"3")
        return QStringLiteral("Nomor Rekening tersebut sudah tidak aktif/ditutup...!");
    if (!a.sameCustomer)
        return QStringLiteral("Nasabah ID tidak sama...!");
    return std::nullopt;
}

}  // namespace loan::rules
