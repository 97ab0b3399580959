/*
 * Computes the loss provision of a loan in two stages: one server query plus a few server
 * functions fill a LoanProvisionFacts, then plain functions pick the quality class, age the
 * collateral and apply the class's rate. The plain functions touch no database, so they depend
 * entirely on the facts being gathered first.
 */
#include "core/LoanProvision.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include <QStringList>

namespace {

const QDate kRestructuringRuleStart(2015, 3, 31);

}  // namespace

QString ProvisionCollateralColumn(const QString& nilai_acuan)
{
    // The name comes from a code table: only the loan's value columns may
    // stand in the statement.
    static const QStringList columns{QStringLiteral("nilai_taksasi_agunan"), QStringLiteral("harga_pasar"),
                                     QStringLiteral("nilai_njop_agunan"), QStringLiteral("nilai_apht_agunan")};
    const QString name = nilai_acuan.trimmed().toLower();
    // The fallback is the first entry, so the order of the list matters; a name added to it must
    // also be selected in LoanProvisionAmount, which reads the column by this result.
    return columns.contains(name) ? name : columns.front();
}

int ProvisionClass(const LoanProvisionFacts& f)
{
    if (!f.no_rekening_old.trimmed().isEmpty() && f.start.isValid() && f.start >= kRestructuringRuleStart
        && f.next_angsuran <= 3 && f.status_kredit == u"RESCHEDULE")
        return f.no_rekening_old_kolek;
    return f.kolek;
}

Amount AgedProvisionCollateral(const LoanProvisionFacts& f)
{
    if (f.kolek <= 3 && f.no_rekening_old_kolek <= 3)
        return f.collateral;
    const QDate loss = f.loss_date.isValid() ? f.loss_date : f.date;
    // The longer age is tested first because it also satisfies the two-year test. With a loss date
    // of 10 January 2020, the full value still counts on 10 January 2022, half from the next day,
    // and nothing from 11 January 2023.
    if (f.date > loss.addYears(3))
        return Amount();
    if (f.date > loss.addYears(2))
        return f.collateral.mulDiv(1, 2, RoundMode::HalfEven);
    return f.collateral;
}

Amount LoanProvisionFromFacts(const LoanProvisionFacts& f, bool fullLoss)
{
    // A class of 0, as from a blank old-account class, is charged like class 1.
    const int kelas = ProvisionClass(f);
    if (kelas <= 1)
        return f.baki_debet.mulDiv(5, 1000, RoundMode::HalfEven);
    // Principal 1000 with collateral 400 leaves 600: class 2 gives 60, class 3 gives 300. Ageing
    // looks at both the loan's own and the old class, so the collateral may be aged even when the
    // class chosen here is 2 or 3.
    const Amount uncovered = f.baki_debet - AgedProvisionCollateral(f);
    if (kelas <= 3) {
        if (uncovered <= Amount())
            return Amount();
        return uncovered.mulDiv(kelas == 2 ? 10 : 50, 100, RoundMode::HalfEven);
    }
    if (fullLoss)
        return f.baki_debet;
    return uncovered > Amount() ? uncovered : Amount();
}

Amount LoanProvisionAmount(const QString& account, bool fullLoss, const QDate& date)
{
    const QDate monthEnd(date.year(), date.month(), date.daysInMonth());
    // The inner join with GROUP BY yields no row when there are no matching transactions. The left
    // join keeps a loan without a known binding, whose percentage of 0 makes its collateral 0.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral(
                              "SELECT k.tgl_realisasi, k.no_rekening_old, k.no_rekening_old_kolek, k.status_kredit, k.type_kredit, "
                              "k.nilai_taksasi_agunan, k.harga_pasar, k.nilai_njop_agunan, k.nilai_apht_agunan, "
                              "IFNULL(ih.nilai_acuan, '') AS nilai_acuan, IFNULL(ih.persen_default, 0) AS persen_default, "
                              "SUM(IF(t.my_kode_trans = 100, t.pokok, -t.pokok)) AS baki_debet, %1.get_kolek_bi(k.no_rekening, :akhir) AS kolek "
                              "FROM %1.kredit k JOIN %1.kretrans_berlaku t ON t.no_rekening = k.no_rekening AND t.my_kode_trans IN (100, 300) "
                              "AND t.tgl_trans <= :akhir2 LEFT JOIN %1.kre_kode_ikatan_hukum_agunan ih ON ih.kode_ikatan_hukum = k.ikatan_agunan "
                              "WHERE k.no_rekening = :rek GROUP BY k.no_rekening")
                              .arg(DbName));
    q.bindValue(QStringLiteral(":akhir"), monthEnd);
    q.bindValue(QStringLiteral(":akhir2"), monthEnd);
    q.bindValue(QStringLiteral(":rek"), account);
    q.openOrThrow();
    if (q.isEmpty())
        return Amount();
    LoanProvisionFacts f;
    // Principal and class are taken at the month end, but ageing and the server functions below
    // use the date as given.
    f.date = date;
    f.baki_debet = q.amount(QStringLiteral("baki_debet"));
    f.kolek = q.integer(QStringLiteral("kolek"));
    f.no_rekening_old = q.text(QStringLiteral("no_rekening_old"));
    f.no_rekening_old_kolek = q.text(QStringLiteral("no_rekening_old_kolek")).trimmed().toInt();
    f.status_kredit = q.text(QStringLiteral("status_kredit")).trimmed();
    f.start = q.date(QStringLiteral("tgl_realisasi"));
    const QString rek = QuotedStr(account);
    if (q.text(QStringLiteral("type_kredit")).trimmed() == u"300") {
        const QString ptab = GetSQLValue(QStringLiteral("SELECT %1.get_ptab(%2, %3) AS hasil").arg(DbName, rek, SqlDate(date)));
        // If the second field holds no ISO date, the start is invalid and ProvisionClass keeps the
        // loan's own class.
        f.start = QDate::fromString(ptab.section(u';', 1, 1).trimmed().left(10), Qt::ISODate);
    }
    const Amount value = q.amount(ProvisionCollateralColumn(q.text(QStringLiteral("nilai_acuan"))));
    f.collateral = value.times(q.amount(QStringLiteral("persen_default")), RoundMode::HalfEven).mulDiv(1, 100, RoundMode::HalfEven);
    // Same condition as in AgedProvisionCollateral, which reads the loss date only then.
    if (f.kolek > 3 || f.no_rekening_old_kolek > 3)
        f.loss_date = QDate::fromString(
            GetSQLValue(QStringLiteral("SELECT %1.get_tgl_macet(%2, %3) AS hasil").arg(DbName, rek, SqlDate(date))).trimmed().left(10),
            Qt::ISODate);
    if (!f.no_rekening_old.trimmed().isEmpty())
        f.next_angsuran = GetSQLValue(QStringLiteral("SELECT %1.get_next_angsuran(%2, %3) AS hasil").arg(DbName, rek, SqlDate(date))).toInt();
    return LoanProvisionFromFacts(f, fullLoss);
}
