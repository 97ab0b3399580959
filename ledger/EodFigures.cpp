#include "ledger/EodFigures.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/LedgerBalances.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include <QHash>
#include <QSet>
#include <QVector>

using ledger::rules::EodRow;

namespace ledger {

namespace {

// How a row's ledger figure is found. The ledger setting names the GL
// accounts in both modes (an empty key: the fixed accounts of `accounts`);
// quick and full mode take the absolute value of the ledger balance where
// they say so.
struct RowSource {
    const char* ledgerKey;    // KODE_PERK_... setting, or nullptr
    const char* accounts;     // the setting's default, or the fixed accounts
    bool quickAbs;
    bool fullAbs;
    bool fullLedgerAsQuick;   // full mode reads the ledger figure as quick mode does
};

const RowSource& sourceOf(EodRow row)
{
    static const RowSource kSources[rules::EodRowCount] = {
        {"KODE_PERK_TAB", "20201;20202;20203;20204", false, false, false},
        {"KODE_PERK_DEP", "20301;20302;20303;20304;20305;20306", false, false, false},
        {"KODE_PERK_KRE", "10401;10402;10403;10404;10405;10406;10407;10408;10409", false, false, false},
        {"KODE_PERK_BMHD", "2020101", false, false, false},
        {"KODE_PERK_KRE_PROVISI", "1070201", true, true, false},
        {"KODE_PERK_KRE_ADM", "1070202", true, true, false},
        {"KODE_PERK_KRE_BIAYA", "10703", true, true, false},
        {"KODE_PERK_PYAD", "1040101;1040102;1040104", true, false, false},
        {"KODE_PERK_WO", "", true, false, false},
        {"KODE_PERK_AYDA", "10903", true, false, false},
        {"KODE_PERK_ABA", "105", true, false, false},
        {"KODE_PERK_ABP", "205", true, false, false},
        {"KODE_PERK_BMHD_ABP", "2020103", true, false, false},
        {"KODE_PERK_ATI", "110;111", true, false, false},
        {nullptr, "", false, false, true},
        {nullptr, "10801", true, true, true},
        {nullptr, "10704", true, true, true},
    };
    return kSources[size_t(row)];
}

QString officeCondition(const QString& column, const QString& branch)
{
    if (branch == QStringLiteral("*"))
        return QString();
    return QStringLiteral(" AND %1 IN (SELECT kode_kantor FROM %2.app_kode_kantor WHERE kode_cabang=%3)")
        .arg(column, DbName, QuotedStr(branch));
}

// One row of a statement, each column an amount (a NULL sum is zero).
QVector<Amount> readAmounts(const QString& sql)
{
    CreateDataModule();
    zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix() + sql);
    q.openOrThrow();
    QVector<Amount> out;
    for (int c = 0; q.rowCount() > 0 && c < q.fieldCount(); ++c)
        out << Amount::fromText(q.value(0, c).toString());
    return out;
}

// The rows of a grouped statement: the group's key (a code or an account,
// trailing blanks dropped as the server's comparisons drop them) and its
// amounts.
struct GroupRow {
    QString key;
    QVector<Amount> amounts;
};

QVector<GroupRow> readGroups(const QString& sql)
{
    CreateDataModule();
    zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix() + sql);
    q.openOrThrow();
    QVector<GroupRow> out;
    out.reserve(q.rowCount());
    for (int i = 0; i < q.rowCount(); ++i) {
        GroupRow row;
        QString key = q.value(i, 0).toString();
        while (key.endsWith(u' '))
            key.chop(1);
        row.key = key;
        for (int c = 1; c < q.fieldCount(); ++c)
            row.amounts << Amount::fromText(q.value(i, c).toString());
        out << row;
    }
    return out;
}

// Which statement reads a row's nominative figure.
enum class Group { Savings, Deposits, Loans, Fees, Placements, Assets, Payables, Server, Count };

Group groupOf(EodRow row)
{
    switch (row) {
    case EodRow::Tab: return Group::Savings;
    case EodRow::Dep: case EodRow::Abp: case EodRow::Bmhd: case EodRow::BmhdAbp: return Group::Deposits;
    case EodRow::Kre: case EodRow::Pyad: case EodRow::Wo: case EodRow::Ayda: return Group::Loans;
    case EodRow::Provisi: case EodRow::Adm: case EodRow::Biaya: return Group::Fees;
    case EodRow::Aba: return Group::Placements;
    case EodRow::Ati: return Group::Assets;
    case EodRow::Hak: return Group::Payables;
    case EodRow::Ppka: case EodRow::Pbyd: return Group::Server;
    }
    return Group::Server;
}

// The journal of one office and account up to the date, and the closing
// journal's amounts of the date.
struct JournalRow {
    QString office;
    QString account;
    Amount debet, kredit, closingDebet, closingKredit;
};

}  // namespace

struct EodFigureSource::Read {
    struct ChartAccount {
        QString kode, induk;
        bool detail = false, debitSide = false, income = false;
    };

    std::array<bool, size_t(Group::Count)> groupRead{};
    std::array<bool, size_t(Group::Count)> perAccountRead{};  // with the positive totals
    std::array<Amount, rules::EodRowCount> total{};         // the listing's total
    std::array<Amount, rules::EodRowCount> positiveTotal{};  // its accounts with a positive total
    Amount hakNeraca;
    QDate bmhdEnd;  // the last day off after the date

    bool ledgerRead = false;
    QVector<ChartAccount> chart;
    QStringList branchOffices;               // the branch's offices (all for "*")
    QHash<QString, Amount> quickByAccount;   // per detail account, in its own direction
    QHash<QString, Amount> fullByAccount;
};

namespace {
using ChartAccount = EodFigureSource::Read::ChartAccount;
}  // namespace

EodFigureSource::EodFigureSource(QString branch, QDate date, EodMode mode)
    : branch_(std::move(branch)), date_(date), mode_(mode), read_(std::make_shared<Read>())
{
}

QString EodFigureSource::LedgerAccounts(EodRow row)
{
    const RowSource& s = sourceOf(row);
    const QString accounts = QString::fromLatin1(s.accounts);
    return s.ledgerKey ? GetParam(QString::fromLatin1(s.ledgerKey), accounts) : accounts;
}

namespace {

// The statement of a group; each fills its rows' totals. `perAccount`: the
// listings that count per account also fill their positive totals.
void readGroup(EodFigureSource::Read& r, Group g, const QString& branch, const QDate& date, bool perAccount = false);

}  // namespace

Amount EodFigureSource::nominatif(EodRow row) const
{
    const Group g = groupOf(row);
    if (g == Group::Deposits && !read_->groupRead[size_t(Group::Server)]) {
        readGroup(*read_, Group::Server, branch_, date_);
        read_->groupRead[size_t(Group::Server)] = true;
    }
    // Placements per account, fixed assets per asset, inter-office payables
    // per office: in full mode under EOD_NO_SALDO_MINUS "YA" only the
    // positive totals count. Only then are they read per account; the plain
    // total is one sum.
    const bool positiveOnly = mode_ == EodMode::Full
        && (row == EodRow::Aba || row == EodRow::Ati || row == EodRow::Hak)
        && GetParam(QStringLiteral("EOD_NO_SALDO_MINUS"), QStringLiteral("YA")) == QStringLiteral("YA");
    if (!read_->groupRead[size_t(g)] || (positiveOnly && !read_->perAccountRead[size_t(g)])) {
        readGroup(*read_, g, branch_, date_, positiveOnly);
        read_->groupRead[size_t(g)] = true;
        read_->perAccountRead[size_t(g)] = read_->perAccountRead[size_t(g)] || positiveOnly;
    }
    return positiveOnly ? read_->positiveTotal[size_t(row)] : read_->total[size_t(row)];
}

namespace {

void readGroup(EodFigureSource::Read& r, Group g, const QString& branch, const QDate& date, bool perAccount)
{
    const QString d = SqlDate(date);
    auto set = [&](std::initializer_list<EodRow> rows, const QVector<Amount>& values) {
        int i = 0;
        for (EodRow row : rows)
            r.total[size_t(row)] = values.value(i++);
    };
    // A listing whose figure may count per account: the plain total as one
    // sum, or, asked per account, the total and the total of the positive
    // accounts, summed on the server over the account totals of the
    // grouped read (not a row per account sent here).
    auto listing = [&](EodRow row, const QString& key, const QString& sum, const QString& from) {
        if (!perAccount) {
            r.total[size_t(row)] = readAmounts(QStringLiteral("SELECT SUM(%1) %2").arg(sum, from)).value(0);
            return;
        }
        const QVector<Amount> sums = readAmounts(
            QStringLiteral("SELECT SUM(s), SUM(IF(s > 0, s, 0)) FROM (SELECT SUM(%2) AS s %3 GROUP BY %1) x").arg(key, sum, from));
        r.total[size_t(row)] = sums.value(0);
        r.positiveTotal[size_t(row)] = sums.value(1);
    };
    // Each product's table is read as its single GROUP BY by office (the
    // shape of the cheapest read of those sums): grouped by transaction code
    // or by a flag of the account, the figures summed here from the groups.
    // The account's columns come from its office index, so the read never
    // visits the account rows themselves.
    switch (g) {
    case Group::Savings: {
        Amount tab;
        for (const GroupRow& row :
             readGroups(QStringLiteral("SELECT t.my_kode_trans, SUM(t.pokok) FROM %1.tabung a "
                                       "JOIN %1.tabtrans t ON t.no_rekening = a.no_rekening "
                                       "WHERE t.tgl_trans <= %2%3 GROUP BY t.my_kode_trans")
                            .arg(DbName, d, officeCondition(QStringLiteral("a.kode_kantor"), branch)))) {
            if (row.key == u"100")
                tab += row.amounts.value(0);
            else if (row.key == u"200")
                tab -= row.amounts.value(0);
        }
        r.total[size_t(EodRow::Tab)] = tab;
        break;
    }
    case Group::Deposits: {
        // Principal of the deposits registered by the date; interest
        // accrued as payable up to the end of the month after the last day
        // off when that reaches the month's end (EodDepositoBMHD).
        const QDate end = r.bmhdEnd;
        const bool monthEnd = end == QDate(end.year(), end.month(), end.daysInMonth());
        const QDate nextMonth = monthEnd ? end.addMonths(1) : date.addDays(1);
        const QString interestTo = SqlDate(QDate(nextMonth.year(), nextMonth.month(), nextMonth.daysInMonth()));
        const QString paidTo = SqlDate(monthEnd ? end : date);
        const QString registeredBy = SqlDate(monthEnd ? end.addMonths(1) : date);
        const QString principal = QStringLiteral(
            "IF(d.tgl_registrasi <= %1 AND t.tgl_trans <= %1, CASE t.my_kode_trans WHEN '100' THEN t.pokok_trans "
            "WHEN '200' THEN -t.pokok_trans ELSE 0 END, 0)").arg(d);
        // A month-end interest row (500, 501) is dated in the month after
        // its run, but its accrual journal may be posted on any day of the
        // run's month: it counts from the day its journal is posted, as the
        // ledger counts the journal (EodDepositoBMHD). Such a row lies at
        // most a month past the interest's end.
        const QDate rowsEnd = QDate(nextMonth.year(), nextMonth.month(), 1).addMonths(1);
        const QString lastRow = SqlDate(QDate(rowsEnd.year(), rowsEnd.month(), rowsEnd.daysInMonth()));
        const QString interest = QStringLiteral(
            "CASE WHEN t.my_kode_trans = '100' AND (t.tgl_trans <= %1 OR (t.kode_trans IN ('500', '501') AND "
            "(SELECT MIN(m.tgl_trans) FROM %4.transaksi_master m WHERE m.modul_id_source = 'DEP' "
            "AND m.trans_id_source = CAST(t.deptrans_id AS CHAR)) <= %3)) THEN t.bunga_trans - t.bunga_trans_bmhd "
            "WHEN t.my_kode_trans = '200' AND t.tgl_trans <= %2 THEN -(t.bunga_trans - t.bunga_trans_bmhd) ELSE 0 END")
                                     .arg(interestTo, paidTo, d, DbName);
        // No row counts past those bounds or for a deposit registered after
        // the interest's registration date (both lie on or after the date):
        // the bounds let the read go by office, as the floor's does. The
        // journal's key holds the row's id as text: compared as text so that
        // its index finds the journal.
        for (const GroupRow& row :
             readGroups(QStringLiteral("SELECT d.abp, SUM(%2), SUM(%3) FROM %1.deposito d "
                                       "JOIN %1.deptrans t ON t.no_rekening = d.no_rekening "
                                       "WHERE d.verifikasi = 1 AND d.tgl_registrasi <= %4 AND t.tgl_trans <= %5%6 "
                                       "GROUP BY d.abp")
                            .arg(DbName, principal, interest, registeredBy, lastRow,
                                 officeCondition(QStringLiteral("d.kode_kantor"), branch)))) {
            if (row.key == u"0") {
                r.total[size_t(EodRow::Dep)] = row.amounts.value(0);
                r.total[size_t(EodRow::Bmhd)] = row.amounts.value(1);
            } else if (row.key == u"1") {
                r.total[size_t(EodRow::Abp)] = row.amounts.value(0);
                r.total[size_t(EodRow::BmhdAbp)] = row.amounts.value(1);
            }
        }
        break;
    }
    case Group::Loans: {
        // Principal (1xx less 3xx), accrued interest (400 less 500),
        // written-off principal (800 less 900) and foreclosed collateral
        // (the 7xx rows of loans marked ayda: 385 less 700, 710 and 711).
        Amount kre, pyad, wo, ayda;
        for (const GroupRow& row :
             readGroups(QStringLiteral("SELECT t.my_kode_trans, SUM(t.pokok), SUM(t.bunga), "
                                       "SUM(IF(k.ayda = 1 AND t.kode_trans = '385', t.pokok, 0)), "
                                       "SUM(IF(k.ayda = 1 AND t.kode_trans IN ('700', '710', '711'), t.pokok, 0)) "
                                       "FROM %1.kredit k JOIN %1.kretrans t ON t.no_rekening = k.no_rekening "
                                       "WHERE k.verifikasi = 1 AND k.tgl_realisasi <= %2 AND t.tgl_trans <= %2%3 "
                                       "GROUP BY t.my_kode_trans")
                            .arg(DbName, d, officeCondition(QStringLiteral("k.kode_kantor"), branch)))) {
            const QString& code = row.key;
            const Amount pokok = row.amounts.value(0);
            const Amount bunga = row.amounts.value(1);
            if (code.startsWith(u'1'))
                kre += pokok;
            else if (code.startsWith(u'3'))
                kre -= pokok;
            if (code == u"400")
                pyad += bunga;
            else if (code == u"500")
                pyad -= bunga;
            else if (code == u"800")
                wo += pokok;
            else if (code == u"900")
                wo -= pokok;
            else if (code == u"700")
                ayda += row.amounts.value(2) - row.amounts.value(3);
        }
        r.total[size_t(EodRow::Kre)] = kre;
        r.total[size_t(EodRow::Pyad)] = pyad;
        r.total[size_t(EodRow::Wo)] = wo;
        r.total[size_t(EodRow::Ayda)] = ayda;
        break;
    }
    case Group::Fees: {
        const QString limit = QStringLiteral(
            "IF(COALESCE((SELECT TRIM(`value`) FROM %1.parameter WHERE id = 'KRE_KODE_PRODUK_TOLU'), '') <> '' "
            "AND k.kode_produk = (SELECT TRIM(`value`) FROM %1.parameter WHERE id = 'KRE_KODE_PRODUK_TOLU'), 0, "
            "COALESCE((SELECT CAST(`value` AS DECIMAL(22,2)) FROM %1.parameter "
            "WHERE id = 'KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI'), 5000000))").arg(DbName);
        set({EodRow::Provisi, EodRow::Adm, EodRow::Biaya},
            readAmounts(QStringLiteral("SELECT COALESCE(SUM(IF(FLOOR(f.my_kode_trans / 100) = 1, 1, -1) * f.provisi), 0), "
                                       "COALESCE(SUM(IF(FLOOR(f.my_kode_trans / 100) = 1, 1, -1) * f.adm_lainnya), 0), "
                                       "COALESCE(SUM(IF(FLOOR(f.my_kode_trans / 100) = 1, 1, -1) * f.biaya), 0) "
                                       "FROM %1.kredit k JOIN %1.kre_accru_kyd f ON f.no_rekening = k.no_rekening "
                                       "WHERE f.tgl_trans <= %2 AND FLOOR(f.my_kode_trans / 100) IN (1, 2) "
                                       "AND k.jml_pinjaman > %3%4")
                            .arg(DbName, d, limit, officeCondition(QStringLiteral("k.kode_kantor"), branch))));
        break;
    }
    case Group::Placements:
        listing(EodRow::Aba, QStringLiteral("a.no_rekening"),
                QStringLiteral("CASE t.my_kode_trans WHEN '100' THEN t.giro_pokok + t.tab_pokok + t.dep_pokok "
                               "WHEN '200' THEN -(t.giro_pokok + t.tab_pokok + t.dep_pokok) ELSE 0 END"),
                QStringLiteral("FROM %1.aba a JOIN %1.abatrans t ON t.no_rekening = a.no_rekening "
                               "WHERE a.verifikasi = 1 AND t.tgl_trans <= %2%3%4")
                    .arg(DbName, d, branch == QStringLiteral("*") ? QStringLiteral(" AND a.tgl_mulai <= ") + d : QString(),
                         officeCondition(QStringLiteral("a.kode_kantor"), branch)));
        break;
    case Group::Assets:
        listing(EodRow::Ati, QStringLiteral("i.inventaris_id"),
                QStringLiteral("CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok WHEN 2 THEN -t.pokok "
                               "WHEN 3 THEN -t.pokok ELSE 0 END"),
                QStringLiteral("FROM %1.inventaris i JOIN %1.invtrans t ON t.inventaris_id = i.inventaris_id "
                               "WHERE i.verifikasi = 1 AND i.tanggal_perolehan <= %2 AND t.tgl_trans <= %2 "
                               "AND t.kode_trans NOT IN ('105', '305')%3")
                    .arg(DbName, d, officeCondition(QStringLiteral("i.kode_kantor"), branch)));
        break;
    case Group::Payables:
        // Every office of the branch counts, each with its own total.
        listing(EodRow::Hak, QStringLiteral("h.kode_kantor"), QStringLiteral("h.jumlah"),
                QStringLiteral("FROM %1.haktrans h WHERE h.tgl_trans <= %2%3")
                    .arg(DbName, d, officeCondition(QStringLiteral("h.kode_kantor"), branch)));
        break;
    case Group::Server:
    case Group::Count: {
        // What stays with the server's functions: the listings of modules
        // that replace their functions, the payables' ledger side, and the
        // holiday calendar behind the deposits' accrued interest.
        const QString args = QStringLiteral("(%1, %2, 1)").arg(QuotedStr(branch), d);
        CreateDataModule();
        zdb::SqlQuery q(&dm_qln1->MyCon2,
                        StatementPrefix()
                            + QStringLiteral("SELECT %1.PPAPDBGetSaldoNominatif%2, %1.KreGetSaldoNominatifPBYD%2, "
                                             "%1.HAKGetSaldoNeraca%2, %1.EodHariLiburAkhir(%3)")
                                  .arg(DbName, args, d));
        q.openOrThrow();
        r.total[size_t(EodRow::Ppka)] = Amount::fromText(q.value(0, 0).toString());
        r.total[size_t(EodRow::Pbyd)] = Amount::fromText(q.value(0, 1).toString());
        r.hakNeraca = Amount::fromText(q.value(0, 2).toString());
        r.bmhdEnd = QDate::fromString(q.value(0, 3).toString().left(10), QStringLiteral("yyyy-MM-dd"));
        break;
    }
    }
}

// Items of a ';'-list, trimmed, blanks left out.
QStringList listItems(const QString& accounts)
{
    QStringList items;
    for (const QString& item : accounts.split(u';')) {
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    }
    return items;
}

}  // namespace

// The journal read once: per office and account the lines up to the date
// and the closing journal's amounts of the date; the ledger figure of a
// list is then the sum of its detail accounts, by quick mode's rule
// (AccGetSaldoAkhirKantorByTanggal: the branch's offices, no closing) or by
// full mode's (GLBalanceByBranch: each office of the branch with the
// closing journals of offices whose code its code contains).
Amount EodFigureSource::ledgerSum(const QString& accounts, bool asQuick) const
{
    const QStringList items = listItems(accounts);
    if (items.isEmpty())
        return Amount();
    Read& r = *read_;
    if (!r.ledgerRead) {
        CreateDataModule();
        const bool every = branch_ == QStringLiteral("*");
        zdb::SqlQuery chart(&dm_qln1->MyCon2, StatementPrefix()
                                                  + QStringLiteral("SELECT kode_perk, kode_induk, g_or_d, d_or_k, type_perk "
                                                                   "FROM %1.perkiraan ORDER BY kode_perk")
                                                        .arg(DbName));
        chart.openOrThrow();
        QHash<QString, const ChartAccount*> byCode;
        r.chart.reserve(chart.rowCount());
        for (int i = 0; i < chart.rowCount(); ++i) {
            r.chart.append(ChartAccount{chart.value(i, 0).toString(), chart.value(i, 1).toString(),
                                        chart.value(i, 2).toString() == QStringLiteral("D"),
                                        chart.value(i, 3).toString() == QStringLiteral("D"),
                                        chart.value(i, 4).toString() == QStringLiteral("PENDAPATAN")});
        }
        for (const ChartAccount& a : r.chart)
            byCode.insert(a.kode, &a);
        zdb::SqlQuery offices(&dm_qln1->MyCon2,
                              StatementPrefix()
                                  + QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor%2 ORDER BY kode_kantor")
                                        .arg(DbName, every ? QString()
                                                           : QStringLiteral(" WHERE kode_cabang = %1").arg(QuotedStr(branch_))));
        offices.openOrThrow();
        for (int i = 0; i < offices.rowCount(); ++i)
            r.branchOffices << offices.value(i, 0).toString();
        // Full mode's offices; a branch without offices stands for itself.
        // Quick mode counts every journal for "*".
        const QStringList parts = r.branchOffices.isEmpty() ? QStringList{branch_} : r.branchOffices;
        const QString d = SqlDate(date_);
        QStringList inBranch;
        for (const QString& o : parts)
            inBranch << QuotedStr(o);
        zdb::SqlQuery journal(
            &dm_qln1->MyCon2,
            StatementPrefix()
                + QStringLiteral("SELECT m.kode_kantor, d.kode_perk, SUM(d.debet), SUM(d.kredit), "
                                 "SUM(IF(m.kode_jurnal = 'CLS' AND m.tgl_trans = %2, d.debet, 0)), "
                                 "SUM(IF(m.kode_jurnal = 'CLS' AND m.tgl_trans = %2, d.kredit, 0)) "
                                 "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                 "WHERE m.tgl_trans <= %2%3 GROUP BY m.kode_kantor, d.kode_perk")
                      .arg(DbName, d,
                           every ? QString()
                                 : QStringLiteral(" AND (m.kode_kantor IN (%1) OR (m.kode_jurnal = 'CLS' AND m.tgl_trans = %2))")
                                       .arg(inBranch.join(u','), d)));
        journal.openOrThrow();
        const QSet<QString> quickOffices(r.branchOffices.begin(), r.branchOffices.end());
        const QSet<QString> fullOffices(parts.begin(), parts.end());
        for (int i = 0; i < journal.rowCount(); ++i) {
            const QString office = journal.value(i, 0).toString();
            const QString code = journal.value(i, 1).toString();
            const ChartAccount* a = byCode.value(code);
            if (!a)
                continue;  // lines of an account not in the chart count in neither mode
            const Amount debet = Amount::fromText(journal.value(i, 2).toString());
            const Amount kredit = Amount::fromText(journal.value(i, 3).toString());
            const Amount movement = a->debitSide ? debet - kredit : kredit - debet;
            if (every || quickOffices.contains(office))
                r.quickByAccount[code] += movement;
            if (fullOffices.contains(office))
                r.fullByAccount[code] += movement;
            const Amount closing = Amount::fromText(journal.value(i, a->income ? 4 : 5).toString());
            if (closing.isZero() || journal.value(i, 0).isNull())
                continue;
            for (const QString& o : parts) {
                if (o.contains(office))
                    r.fullByAccount[code] += closing;
            }
        }
        r.ledgerRead = true;
    }
    const QHash<QString, Amount>& byAccount = asQuick ? r.quickByAccount : r.fullByAccount;
    Amount sum;
    for (const QString& item : items) {
        // An item with sub-accounts stands for every detail account under it.
        bool hasSub = false;
        for (const ChartAccount& a : r.chart) {
            if (a.induk == item && a.kode != item) {
                hasSub = true;
                break;
            }
        }
        if (!hasSub) {
            sum += byAccount.value(item);
            continue;
        }
        for (const ChartAccount& a : r.chart) {
            if (a.detail && a.kode.startsWith(item))
                sum += byAccount.value(a.kode);
        }
    }
    return sum;
}

Amount EodFigureSource::ledgerBalance(const QString& accounts) const
{
    return ledgerSum(accounts, mode_ == EodMode::Quick);
}

Amount EodFigureSource::neraca(EodRow row) const
{
    if (row == EodRow::Hak) {
        if (!read_->groupRead[size_t(Group::Server)]) {
            readGroup(*read_, Group::Server, branch_, date_);
            read_->groupRead[size_t(Group::Server)] = true;
        }
        return read_->hakNeraca;
    }
    const RowSource& s = sourceOf(row);
    const bool quick = mode_ == EodMode::Quick || s.fullLedgerAsQuick;
    const Amount balance = ledgerSum(LedgerAccounts(row), quick);
    return (quick ? s.quickAbs : s.fullAbs) ? balance.abs() : balance;
}

// The positions that must be zero are journal balances in both modes: a
// stored trial balance may lag the day's postings.
Amount EodFigureSource::kasKecil() const
{
    return ledgerSum(GetParam(QStringLiteral("KODE_PERK_KAS_KECIL"), QStringLiteral("10106")), false);
}

Amount EodFigureSource::kasTeller() const
{
    return ledgerSum(GetParam(QStringLiteral("KODE_PERK_KAS_TELLER") + branch_, QStringLiteral("10102")), false);
}

Amount EodFigureSource::rab() const
{
    return ledgerSum(GetParam(QStringLiteral("KODE_PERK_RAB"), QStringLiteral("21305")), false);
}

Amount EodFigureSource::aktiva() const { return ledgerBalance(QStringLiteral("1")).abs(); }

EodFigureSource::Pasiva EodFigureSource::pasiva() const
{
    Pasiva p;
    p.pendapatan = ledgerBalance(QStringLiteral("4"));
    if (mode_ == EodMode::Quick) {
        p.biaya = ledgerBalance(QStringLiteral("5")) + ledgerBalance(QStringLiteral("6"));
        p.pasiva = (ledgerBalance(QStringLiteral("2")) + ledgerBalance(QStringLiteral("3101;3102;3103;31041;31042"))
                    + p.pendapatan - p.biaya)
                       .abs();
    } else {
        p.biaya = ledgerBalance(QStringLiteral("5;6"));
        p.pasiva = ledgerBalance(QStringLiteral("2;3")).abs() + p.pendapatan - p.biaya;
    }
    return p;
}

Amount CashOfficeBalance(const QString& accounts, const QString& office, const QDate& date)
{
    return GLBalanceOfList(accounts, office, date, false);
}

}  // namespace ledger
