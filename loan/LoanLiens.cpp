/*
 * Reads which deposits a loan pledges, checks a changed set against each deposit's principal, and
 * builds the SQL that moves the liens. StoredPledges supplies the earlier set, which CheckPledges
 * discounts and ReleasePledgeStatements takes off again; PledgeStatements books the new set. The
 * release statements have to run before the pledge ones: run afterwards, they would find the loan
 * named on its deposit and clear or replace that name. The two builders only return text, so
 * nothing changes until the caller executes it.
 */
#include "loan/LoanLiens.h"

#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"


namespace loan {

namespace {

QString lienColumn(const Pledge& p) { return p.second ? QStringLiteral("saldo_jam_kredit2") : QStringLiteral("saldo_jam_kredit"); }

}  // namespace

std::vector<Pledge> StoredPledges(zdb::SqlConnection& c, const QString& account, bool lock)
{
    // The row lock lasts until the caller's transaction ends, so the pledges read here cannot
    // change before they are released.
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral("SELECT norek_deposito, dep_yg_dijaminkan, norek_deposito2, dep_yg_dijaminkan2 "
                                             "FROM %1.kredit WHERE no_rekening = :rek%2")
                                  .arg(DbName, lock ? QStringLiteral(" FOR UPDATE") : QString()));
    q.bindValue(QStringLiteral("rek"), account);
    q.openOrThrow();
    std::vector<Pledge> out;
    if (q.isEmpty())
        return out;
    // Trimmed because CheckPledges matches deposit numbers by exact comparison. The flag follows
    // the column, not the position: a loan with only its second deposit filled yields one entry
    // with second set.
    if (!IsBlank(q.text(QStringLiteral("norek_deposito"))))
        out.push_back({q.text(QStringLiteral("norek_deposito")).trimmed(), q.amount(QStringLiteral("dep_yg_dijaminkan")), false});
    if (!IsBlank(q.text(QStringLiteral("norek_deposito2"))))
        out.push_back({q.text(QStringLiteral("norek_deposito2")).trimmed(), q.amount(QStringLiteral("dep_yg_dijaminkan2")), true});
    return out;
}

QString CheckPledges(zdb::SqlConnection& c, const std::vector<Pledge>& previous, const std::vector<Pledge>& now)
{
    QStringList deposits;
    for (const Pledge& p : now)
        if (!deposits.contains(p.deposit))
            deposits << p.deposit;
    deposits.sort();  // the same order in every session: no lock cycle between two savers
    // A deposit found only in `previous` is not visited, as its total can only fall.
    for (const QString& d : deposits) {
        zdb::SqlQuery q(&c, StatementPrefix()
                                + QStringLiteral("SELECT verifikasi, status_aktif, saldo_akhir_pokok, saldo_jam_kredit, "
                                                 "saldo_jam_kredit2 FROM %1.deposito WHERE no_rekening = :rek FOR UPDATE")
                                      .arg(DbName));
        q.bindValue(QStringLiteral("rek"), d);
        q.openOrThrow();
        if (q.isEmpty())
            return QStringLiteral("No. Rek. Deposito ") + d + QStringLiteral(" tersebut tidak ada");
        if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1")
            return QStringLiteral("No. Rek. Deposito ") + d + QStringLiteral(" tersebut belum di verifikasi...!");
        if (q.text(QStringLiteral("status_aktif")).trimmed() == u"3")
            return QStringLiteral("No. Rek. Deposito ") + d + QStringLiteral(" tersebut sudah ditutup...!");
        // Both columns count, since other loans may hold the deposit as first or second. With 300
        // and 200 stored, 100 of it this loan's, a new pledge of 250 gives 500 - 100 + 250 = 650:
        // refused on a principal of 600, accepted on 650.
        Amount pledged = q.amount(QStringLiteral("saldo_jam_kredit")) + q.amount(QStringLiteral("saldo_jam_kredit2"));
        for (const Pledge& p : previous)
            if (p.deposit == d)
                pledged -= p.amount;
        for (const Pledge& p : now)
            if (p.deposit == d)
                pledged += p.amount;
        if (pledged > q.amount(QStringLiteral("saldo_akhir_pokok")))
            return QStringLiteral("Saldo Yang Dijaminkan Deposito ") + d
                + QStringLiteral(" melebihi Saldo Pokok Deposito...!");
    }
    return QString();
}

QStringList ReleasePledgeStatements(const QString& account, const std::vector<Pledge>& previous)
{
    QStringList out;
    QStringList deposits;
    for (const Pledge& p : previous) {
        // GREATEST stops the lien at zero when the stored figure is below the amount released.
        out << QStringLiteral("UPDATE %1.deposito SET %2 = GREATEST(%2 - %3, 0) WHERE no_rekening = %4;")
                   .arg(DbName, lienColumn(p), p.amount.toSql(2), QuotedStr(p.deposit));
        if (!deposits.contains(p.deposit))
            deposits << QuotedStr(p.deposit);
    }
    if (!deposits.isEmpty())
        // The deposit names another loan still pledging it, or none.
        out << QStringLiteral("UPDATE %1.deposito d SET d.no_rek_jam_kredit = COALESCE((SELECT k.no_rekening FROM %1.kredit k "
                              "WHERE k.no_rekening <> %2 AND (k.norek_deposito = d.no_rekening OR k.norek_deposito2 = "
                              "d.no_rekening) ORDER BY k.no_rekening LIMIT 1), '') WHERE d.no_rekening IN (%3) AND "
                              "d.no_rek_jam_kredit = %2;")
                   .arg(DbName, QuotedStr(account), deposits.join(u','));
    return out;
}

QStringList PledgeStatements(const QString& account, const std::vector<Pledge>& now)
{
    QStringList out;
    // IFNULL is needed because NULL plus an amount stays NULL in SQL. The loan saved last becomes
    // the one named on the deposit.
    for (const Pledge& p : now)
        out << QStringLiteral("UPDATE %1.deposito SET no_rek_jam_kredit=%2, %3=ifnull(%3,0)+%4 WHERE NO_REKENING=%5;")
                   .arg(DbName, QuotedStr(account), lienColumn(p), p.amount.toSql(2), QuotedStr(p.deposit));
    return out;
}

}  // namespace loan
