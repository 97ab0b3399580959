/*
 * Keeps one fixed configuration for each of three loan states and turns it into SQL text and log
 * text. The caller gets a configuration from TerminalMaster and passes it back to the filter,
 * reversal and log builders, which take the column names and codes from it and branch on the state
 * only where the wording or the script differs. Nothing here runs a statement; the constant table
 * is all that is kept between calls. The branch, search text and account go through the caller's
 * quote function, while column names, the database name and the reset list are inserted as they
 * stand.
 */
#include "loan/rules/TerminalMasters.h"


namespace loan::rules {

namespace {

using C = TerminalMasterColumn;
using K = TerminalMasterColumn::Kind;

// Group names separated by semicolons, with none at the end: writeOff() appends its extra group
// with a leading ";".
const QString kAllOffices = QStringLiteral("IT;ACCOUNTING;PUSAT");

// The initialiser is positional. Neighbouring members share a type, so reordering
// TerminalMasterVariant would still compile and put, say, a date column where the amount column is
// expected. A grid column given without a Kind is Text.
TerminalMasterVariant writeOff()
{
    return {TerminalState::WriteOff,
            "fr_MasterDataKreditWO",
            "Master Data Kredit Write Off",
            "debius",
            "tgl_debius",
            "saldo_debius",
            {{"no_rekening", "No. Rekening"},
             {"no_alternatif", "No. Alternatif"},
             {"nama_nasabah", "Nama Nasabah"},
             {"alamat", "Alamat"},
             {"tgl_debius", "Tgl WO", K::Date},
             {"saldo_debius", "Jumlah WO", K::Amount},
             {"saldo_akhir_debius", "Pokok Saldo Akhir", K::Amount},
             {"verifikasi", "Verifikasi"},
             {"saldo_bunga_yad", "Saldo Bunga YAD", K::Amount},
             {"tgl_realisasi", "Tgl Realisasi", K::Date},
             {"tgl_jatuh_tempo", "Tgl Jt.Tempo", K::Date}},
            "dd/MM/yyyy",
            "Kode Cabang",
            kAllOffices + QStringLiteral(";ADMIN SISTEM"),
            true,
            true,
            "300",
            "340",
            "status=1, debius=0, tgl_debius=NULL, saldo_debius=0",
            "Hapus Kredit WO"};
}

TerminalMasterVariant foreclosure()
{
    // The amount column is empty because this state has separate principal and interest amounts;
    // TerminalRevertLogText leaves the amount out to match. The reset list therefore has to clear
    // four amounts besides the flag and the date.
    return {TerminalState::Foreclosure,
            "fr_MasterDataKreditAYDA",
            "Master Data Kredit AYDA",
            "ayda",
            "tgl_ayda",
            "",
            {{"no_rekening", "No. Rekening"},
             {"no_alternatif", "No. Alternatif"},
             {"nama_nasabah", "Nama Nasabah"},
             {"alamat", "Alamat"},
             {"tgl_ayda", "Tgl AYDA", K::Date},
             {"saldo_ayda_pokok", "Pokok AYDA", K::Amount},
             {"saldo_ayda_bunga", "Bunga AYDA", K::Amount},
             {"saldo_akhir_ayda_pokok", "Pokok Saldo Akhir", K::Amount},
             {"saldo_akhir_ayda_bunga", "Bunga Saldo Akhir", K::Amount},
             {"verifikasi", "Verifikasi"},
             {"saldo_bunga_yad", "Saldo Bunga YAD", K::Amount},
             {"tgl_realisasi", "Tgl Realisasi", K::Date},
             {"tgl_jatuh_tempo", "Tgl Jt.Tempo", K::Date}},
            "dd/MM/yyyy",
            "Kode Kantor",
            kAllOffices,
            true,
            true,
            "300",
            "385",
            "status=1, ayda=0, tgl_ayda=NULL, saldo_ayda_pokok=0, saldo_ayda_bunga=0, saldo_akhir_ayda_pokok=0, "
            "saldo_akhir_ayda_bunga=0",
            "Hapus Kredit AYDA"};
}

// A claim cancellation happens to a written-off loan and leaves its status
// alone; its reversal leaves it alone too, so the loan stays written off.
TerminalMasterVariant claimCancellation()
{
    // The codes "900" and "930" are also written out in the claim branch of
    // TerminalRevertStatements, so a change here must be made there too. This grid has no
    // no_alternatif column, and a sort on that field adds nothing to the search.
    return {TerminalState::ClaimCancellation,
            "fr_MasterDataKreditHapusTagih",
            "Master Data Kredit Hapus Tagih",
            "hapus_tagih",
            "tgl_hapus_tagih",
            "saldo_hapus_tagih",
            {{"no_rekening", "No. Rekening"},
             {"nama_nasabah", "Nama Nasabah"},
             {"alamat", "Alamat"},
             {"tgl_hapus_tagih", "Tgl Hapus Tagih", K::Date},
             {"saldo_hapus_tagih", "Jumlah Hapus Tagih", K::Amount},
             {"verifikasi", "Verifikasi"},
             {"tgl_realisasi", "Tgl Realisasi", K::Date},
             {"tgl_jatuh_tempo", "Tgl Jt.Tempo", K::Date}},
            "dd-MM-yyyy",
            "Kode Cabang",
            kAllOffices,
            false,
            false,
            "900",
            "930",
            "hapus_tagih=0, tgl_hapus_tagih=NULL, saldo_hapus_tagih=0",
            "Hapus Kredit Hapus Tagih"};
}

// The state's name as the guard procedure sp_KreKunciBatalTerminal receives it; the text must
// match what that procedure expects.
const char* stateCode(TerminalState s)
{
    switch (s) {
    case TerminalState::WriteOff: return "WO";
    case TerminalState::Foreclosure: return "AYDA";
    case TerminalState::ClaimCancellation: return "HT";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

}  // namespace

const TerminalMasterVariant& TerminalMaster(TerminalState state)
{
    // The array is indexed by the enum's numeric value, so its order must follow TerminalState:
    // WriteOff 0, Foreclosure 1, ClaimCancellation 2. Being local, it is built on the first call,
    // and the returned reference stays valid until the program ends.
    static const TerminalMasterVariant variants[] = {writeOff(), foreclosure(), claimCancellation()};
    return variants[static_cast<int>(state)];
}

QString TerminalMasterWhere(const TerminalMasterVariant& v, const QString& dbName, const QString& branch,
                            const QString& search, const QString& sortField,
                            const std::function<QString(const QString&)>& quote)
{
    // The three-argument arg() replaces all markers in one pass, so a "%1" inside the branch text
    // is not expanded again.
    QString where = QStringLiteral("WHERE %1=1 AND kode_kantor IN (SELECT kode_kantor FROM %2.app_kode_kantor WHERE kode_cabang=%3)")
                        .arg(QString::fromLatin1(v.flagColumn), dbName, quote(branch));
    const QString s = search.trimmed();
    // A search of blanks only counts as no search and lists the whole branch.
    if (s.isEmpty())
        return where;
    QStringList fields;
    // The sort field enters the SQL as a bare name, so it is taken only when it equals a field of
    // this variant. Account and name are skipped here because they are added below. Sorting by
    // "alamat" searches alamat, no_rekening and nama_nasabah; sorting by "nama_nasabah" searches
    // just the two.
    for (const TerminalMasterColumn& c : v.columns)
        if (sortField == QLatin1String(c.field) && sortField != u"no_rekening" && sortField != u"nama_nasabah")
            fields << sortField;
    fields << QStringLiteral("no_rekening") << QStringLiteral("nama_nasabah");
    // The backslash is LIKE's escape character: a typed one stands for
    // itself. "%" and "_" stay wildcards, as users type them on purpose.
    const QString pattern = quote(u'%' + QString(s).replace(u'\\', QStringLiteral("\\\\")) + u'%');
    QStringList likes;
    for (const QString& f : fields)
        likes << f + QStringLiteral(" LIKE ") + pattern;
    // The parentheses keep the OR terms together; without them a match on the name would bring in
    // loans of other branches or states. The pattern is joined with + because its "%" signs must
    // not pass through arg().
    return where + QStringLiteral(" AND (") + likes.join(QStringLiteral(" OR ")) + u')';
}

QStringList TerminalRevertStatements(const TerminalMasterVariant& v, const QString& dbName, const QString& account,
                                     const std::function<QString(const QString&)>& quote)
{
    const QString acc = quote(account);
    // The journal goes before the loan rows because its subquery finds the journal through those
    // same 930 rows; in the other order it would match nothing and leave the journal behind.
    if (v.state == TerminalState::ClaimCancellation)
        // A claim cancelled in parts is taken back whole: every part (code
        // 930) and its journal.
        return {QStringLiteral("CALL %1.sp_KreKunciBatalTerminal(%2, 'HT');").arg(dbName, acc),
                QStringLiteral("UPDATE %1.kredit SET %2 WHERE no_rekening=%3;").arg(dbName, QString::fromLatin1(v.resetColumns), acc),
                QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source='KRE' AND trans_id_source IN (SELECT "
                               "CAST(kretrans_id AS CHAR) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='900' AND "
                               "kode_trans='930');")
                    .arg(dbName, acc),
                QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='900' AND kode_trans='930';").arg(dbName, acc),
                QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(dbName, acc)};
    // The guard must come first, since the three deletes below use the @kre_batal_id it sets. That
    // is a session variable, so the whole script has to run on one connection. The balance
    // procedure comes last, when the rows to be removed no longer count.
    return {QStringLiteral("CALL %1.sp_KreKunciBatalTerminal(%2, '%3');").arg(dbName, acc, QString::fromLatin1(stateCode(v.state))),
            QStringLiteral("UPDATE %1.kredit SET %2 WHERE no_rekening=%3;").arg(dbName, QString::fromLatin1(v.resetColumns), acc),
            // The rows the posting chained to its own row (the 800 row of a
            // write-off, the 700 row of a foreclosure) and its journal.
            QStringLiteral("DELETE FROM %1.kretrans WHERE modul_id_source='KRE' AND trans_id_source=@kre_batal_id;").arg(dbName),
            QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source='KRE' AND trans_id_source=@kre_batal_id;")
                .arg(dbName),
            QStringLiteral("DELETE FROM %1.kretrans WHERE kretrans_id=@kre_batal_id;").arg(dbName),
            QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(dbName, acc)};
}

QString TerminalRevertLogText(const TerminalMasterVariant& v, const QString& dateInWords, const QString& account,
                              const QString& name, const QString& amount)
{
    const QString prefix = QString::fromLatin1(v.logPrefix);
    // A foreclosure's text has neither date nor amount; both arguments are ignored for it.
    if (v.state == TerminalState::Foreclosure)
        return prefix + QStringLiteral(" nomor=") + account + QStringLiteral(" nama=") + name;
    return prefix + QStringLiteral(" tanggal=") + dateInWords + QStringLiteral(" nomor=") + account + QStringLiteral(" nama=") + name
        + QStringLiteral(" jumlah=") + amount;
}

}  // namespace loan::rules
