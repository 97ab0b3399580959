/*
 * Reads the accounts of a sale and turns one sale into the SQL statements that record it.
 * ReadSaleAccounts queries the database, while ForeclosedSaleScript builds text and runs nothing.
 * The accounts from the first are an argument of the second, which uses them just for the journal
 * of a verified sale.
 */
#include "collateral/ForeclosedSaleStore.h"

#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/StoreSql.h"
#include "loan/WriteOffStore.h"
#include "platform/db/SqlQuery.h"

namespace collateral {

namespace lr = loan::rules;

lr::SaleAccounts ReadSaleAccounts(const QString& kode_integrasi, const QString& jenis_agunan, const QString& received)
{
    zdb::SqlQuery q;
    loan::store::OpenKeyed(q, QStringLiteral("SELECT KEUNTUNGAN_PENJUALAN_AGUNAN AS untung, KERUGIAN_PENJUALAN_AGUNAN AS rugi "
                                             "FROM %1.kre_integrasi WHERE kode_integrasi = :key")
                                  .arg(DbName),
                           kode_integrasi);
    lr::SaleAccounts a;
    a.received = received.trimmed();
    a.ayda = loan::ReadForeclosureAccounts(kode_integrasi, jenis_agunan).ayda;
    // Without a row for the key, gain and loss stay empty and no error is raised here.
    if (!q.isEmpty()) {
        a.gain = q.text(QStringLiteral("untung")).trimmed();
        a.loss = q.text(QStringLiteral("rugi")).trimmed();
    }
    return a;
}

QStringList ForeclosedSaleScript(const lr::Sale& s, const lr::SaleAccounts& a, const QString& loanOffice)
{
    const QString account = QuotedStr(s.no_rekening);
    QStringList script = NewScript();
    // The guard goes first: the UPDATE further down selects by no_rekening alone and subtracts
    // without a check of its own.
    script << QStringLiteral("CALL %1.sp_KreKunciJualAYDA(%2, %3);").arg(DbName, account, s.carried.toSql(2));
    loan::TerminalRowCommon common{s.tgl_trans, s.no_rekening, s.kuitansi, QString(), s.angsuran_ke, Amount(), Amount(),
                                   s.keterangan, s.verified, s.userid, s.accrual, QString(), s.kode_kantor, s.kode_perk_ob,
                                   s.jam, s.ip_add};
    for (const lr::SaleRowValues& r : lr::SaleRows(s)) {
        common.pokok = r.pokok;
        script << loan::TerminalRowInsert(common, {r.kretrans_id, lr::MyKodeForeclosed, r.kode_trans, r.trans_id_source});
    }
    // Lowered by what was carried, not by the price: with 50,000,000.00 carried and a price of
    // 60,000,000.00, both columns fall by 50,000,000.00.
    script << QStringLiteral("UPDATE %1.kredit SET saldo_ayda_pokok = saldo_ayda_pokok - %2, "
                             "saldo_akhir_ayda_pokok = saldo_akhir_ayda_pokok - %2 WHERE no_rekening = %3;")
                  .arg(DbName, s.carried.toSql(2), account);
    // After the rows and the lowering, so that it works on the loan as the sale leaves it.
    script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, account);
    if (s.verified)
        loan::AppendKreJournal(script, {s.saleId, s.kuitansi, s.tgl_trans, s.keterangan, s.userid, loanOffice, loanOffice},
                               lr::SaleLines(a, s.carried, s.price), {});
    return script;
}

}  // namespace collateral
