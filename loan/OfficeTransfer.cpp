/*
 * Builds the SQL text that moves a loan's GL figures between two offices, without running it. Each
 * non-zero figure becomes two mirrored legs; ordinary legs go through a temporary table into one
 * journal, memorandum legs are posted singly under a header per office. The statements share that
 * table and session variables, so they must run in the returned order on one connection. The
 * branch lookup, in contrast, queries the database at once.
 */
#include "loan/OfficeTransfer.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

namespace loan {

QStringList OfficeTransferStatements(const OfficeTransfer& t, const std::vector<CarriedFigure>& figures)
{
    struct Leg {
        QString kode_perk, office;
        Amount debet, kredit;
    };
    std::vector<Leg> lines, memos;
    for (const CarriedFigure& f : figures) {
        if (f.amount.isZero())
            continue;
        // Out of the old office, into the new one, on the same account.
        Leg out{f.kode_perk, t.from, {}, {}}, in{f.kode_perk, t.to, {}, {}};
        // The figure is debit less credit: 500.00 leaves the old office as a credit and enters the
        // new one as a debit, while -500.00 leaves as a debit of 500.00 and enters as a credit.
        // The legs thus carry positive amounts.
        if (f.amount.isNegative()) {
            out.debet = in.kredit = -f.amount;
        } else {
            out.kredit = in.debet = f.amount;
        }
        auto& into = f.memo ? memos : lines;
        into.push_back(out);
        into.push_back(in);
    }
    QStringList s;
    const QString date = SqlDate(t.date);
    // Cut before quoting, so that the cut cannot split an escape or drop the closing quote.
    const QString uraian = QuotedStr(t.uraian.left(255));
    if (!lines.empty()) {
        s << QStringLiteral("CALL %1.sp_posting_jurnal_mulai()").arg(DbName);
        QStringList values;
        for (const Leg& l : lines)
            values << QStringLiteral("(%1, %2, %3, %4, %5)")
                          .arg(QuotedStr(l.kode_perk), l.debet.toSql(2), l.kredit.toSql(2), uraian, QuotedStr(l.office));
        s << QStringLiteral("INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES %1")
                 .arg(values.join(QStringLiteral(", ")));
        // No source row: the journal stands for the transfer itself, and a
        // later posting of any row never takes its place.
        s << QStringLiteral("CALL %1.sp_posting_jurnal_tulis('KRE', '', 'KRE', %2, %3, %4, %5, %6, @zentara_%7_jurnal)")
                 .arg(DbName, QuotedStr(t.account), date, uraian, QuotedStr(t.userId), QuotedStr(t.from), t.tag);
    }
    // Memorandum lines stand alone in each office's own header.
    for (const QString& office : {t.from, t.to}) {
        // The header waits for the office's first leg, so an office without memorandum legs gets
        // no empty header.
        bool header = false;
        const QString master = QStringLiteral("@zentara_%1_memo_%2").arg(t.tag, office == t.from ? QStringLiteral("asal") : QStringLiteral("tujuan"));
        for (const Leg& m : memos) {
            if (m.office != office)
                continue;
            if (!header) {
                // The id exists only once the script runs, so the header and its lines refer to it
                // through the session variable.
                s << QStringLiteral("SET %1 = %2.get_next_id()").arg(master, DbName);
                s << QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                                    "trans_id_source, userid, kode_kantor, waktu) VALUES (%2, 'KRE', %3, %4, %5, 'KRE', '', %6, %7, NOW())")
                         .arg(DbName, master, QuotedStr(t.account), date, uraian, QuotedStr(t.userId), QuotedStr(office));
                header = true;
            }
            s << QStringLiteral("CALL %1.sp_posting_jurnal_memo(%2, %3, %4, %5, %6, %7)")
                     .arg(DbName, master, QuotedStr(m.kode_perk), m.debet.toSql(2), m.kredit.toSql(2), uraian, QuotedStr(office));
        }
    }
    return s;
}

QString BranchOfOffice(const QString& office)
{
    const QString b =
        GetSQLValue(QStringLiteral("SELECT kode_cabang AS hasil FROM %1.app_kode_kantor WHERE kode_kantor=%2").arg(DbName, QuotedStr(office)))
            .trimmed();
    return b.isEmpty() ? office : b;
}

}  // namespace loan
