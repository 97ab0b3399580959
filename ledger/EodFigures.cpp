#include "ledger/EodFigures.h"

#include "core/DateUtils.h"
#include "core/LedgerBalances.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

using ledger::rules::EodRow;

namespace ledger {

namespace {

// How a row's figures are found. The ledger setting names the GL accounts
// in both modes (an empty key: the fixed accounts of `accounts`); quick and
// full mode take the absolute value of the ledger balance where they say so.
struct RowSource {
    const char* function;     // the server's nominative function
    const char* ledgerKey;    // KODE_PERK_... setting, or nullptr
    const char* accounts;     // the setting's default, or the fixed accounts
    bool quickAbs;
    bool fullAbs;
    bool fullLedgerAsQuick;   // full mode reads the ledger figure as quick mode does
};

const RowSource& sourceOf(EodRow row)
{
    static const RowSource kSources[rules::EodRowCount] = {
        {"TabGetSaldoNominatif", "KODE_PERK_TAB", "20201;20202;20203;20204", false, false, false},
        {"DepGetSaldoNominatif", "KODE_PERK_DEP", "20301;20302;20303;20304;20305;20306", false, false, false},
        {"KreGetSaldoNominatif", "KODE_PERK_KRE", "10401;10402;10403;10404;10405;10406;10407;10408;10409", false, false,
         false},
        {"BMHDGetSaldoNominatif", "KODE_PERK_BMHD", "2020101", false, false, false},
        {"ProvisiGetSaldoNominatif", "KODE_PERK_KRE_PROVISI", "1070201", true, true, false},
        {"AdmGetSaldoNominatif", "KODE_PERK_KRE_ADM", "1070202", true, true, false},
        {"BiayaGetSaldoNominatif", "KODE_PERK_KRE_BIAYA", "10703", true, true, false},
        {"PYADGetSaldoNominatif", "KODE_PERK_PYAD", "1040101;1040102;1040104", true, false, false},
        {"DebiusGetSaldoNominatif", "KODE_PERK_WO", "", true, false, false},
        {"AydaGetSaldoNominatif", "KODE_PERK_AYDA", "10903", true, false, false},
        {"ABAGetSaldoNominatif", "KODE_PERK_ABA", "105", true, false, false},
        {"ABPGetSaldoNominatif", "KODE_PERK_ABP", "205", true, false, false},
        {"BMHDABPGetSaldoNominatif", "KODE_PERK_BMHD_ABP", "2020103", true, false, false},
        {"ATIGetSaldoNominatif", "KODE_PERK_ATI", "110;111", true, false, false},
        {"HAKGetSaldoNominatif", nullptr, "", false, false, true},
        {"PPAPDBGetSaldoNominatif", nullptr, "10801", true, true, true},
        {"KreGetSaldoNominatifPBYD", nullptr, "10704", true, true, true},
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

}  // namespace

EodFigureSource::EodFigureSource(QString branch, QDate date, EodMode mode)
    : branch_(std::move(branch)), date_(date), mode_(mode)
{
}

QString EodFigureSource::LedgerAccounts(EodRow row)
{
    const RowSource& s = sourceOf(row);
    const QString accounts = QString::fromLatin1(s.accounts);
    return s.ledgerKey ? GetParam(QString::fromLatin1(s.ledgerKey), accounts) : accounts;
}

Amount EodFigureSource::storedFunction(const QString& function) const
{
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1.%2(%3, %4, 1) AS hasil")
                                            .arg(DbName, function, QuotedStr(branch_), SqlDate(date_))));
}

Amount EodFigureSource::nominatif(EodRow row) const
{
    if (mode_ == EodMode::Full && (row == EodRow::Aba || row == EodRow::Ati || row == EodRow::Hak))
        return perAccountTotal(row);
    return storedFunction(QString::fromLatin1(sourceOf(row).function));
}

// Placements per account, fixed assets per asset, inter-office payables per
// office: under EOD_NO_SALDO_MINUS "YA" only the positive totals count.
Amount EodFigureSource::perAccountTotal(EodRow row) const
{
    const bool positiveOnly = GetParam(QStringLiteral("EOD_NO_SALDO_MINUS"), QStringLiteral("YA")) == QStringLiteral("YA");
    const QString date = SqlDate(date_);
    QString perAccount;
    switch (row) {
    case EodRow::Aba:
        perAccount = QStringLiteral(
                         "SELECT SUM(CASE t.my_kode_trans WHEN '100' THEN t.giro_pokok + t.tab_pokok + t.dep_pokok "
                         "WHEN '200' THEN -(t.giro_pokok + t.tab_pokok + t.dep_pokok) ELSE 0 END) AS total "
                         "FROM %1.aba a JOIN %1.abatrans t ON t.no_rekening = a.no_rekening "
                         "WHERE a.verifikasi = 1 AND t.tgl_trans <= %2%3%4 GROUP BY a.no_rekening")
                         .arg(DbName, date,
                              branch_ == QStringLiteral("*") ? QStringLiteral(" AND a.tgl_mulai <= ") + date : QString(),
                              officeCondition(QStringLiteral("a.kode_kantor"), branch_));
        break;
    case EodRow::Ati:
        perAccount = QStringLiteral(
                         "SELECT SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok WHEN 2 THEN -t.pokok "
                         "WHEN 3 THEN -t.pokok ELSE 0 END) AS total "
                         "FROM %1.inventaris i JOIN %1.invtrans t ON t.inventaris_id = i.inventaris_id "
                         "WHERE i.verifikasi = 1 AND i.tanggal_perolehan <= %2 AND t.tgl_trans <= %2 "
                         "AND t.kode_trans NOT IN ('105', '305')%3 GROUP BY i.inventaris_id")
                         .arg(DbName, date, officeCondition(QStringLiteral("i.kode_kantor"), branch_));
        break;
    default:
        // Every office of the branch counts, each with its own total.
        perAccount = QStringLiteral("SELECT SUM(h.jumlah) AS total FROM %1.haktrans h WHERE h.tgl_trans <= %2%3 "
                                    "GROUP BY h.kode_kantor")
                         .arg(DbName, date, officeCondition(QStringLiteral("h.kode_kantor"), branch_));
        break;
    }
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT COALESCE(SUM(%1), 0) AS hasil FROM (%2) s")
                                            .arg(positiveOnly ? QStringLiteral("IF(s.total > 0, s.total, 0)")
                                                              : QStringLiteral("s.total"),
                                                 perAccount)));
}

Amount EodFigureSource::ledgerBalance(const QString& accounts) const
{
    if (mode_ == EodMode::Full)
        return GLBalanceByBranch(branch_, accounts, date_, false);
    if (accounts.trimmed().isEmpty())
        return Amount();
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1.AccGetSaldoAkhirKantorByTanggal(%2, %3, %4) AS hasil")
                                            .arg(DbName, QuotedStr(accounts), SqlDate(date_), QuotedStr(branch_))));
}

Amount EodFigureSource::neraca(EodRow row) const
{
    if (row == EodRow::Hak)
        return storedFunction(QStringLiteral("HAKGetSaldoNeraca"));
    const RowSource& s = sourceOf(row);
    const bool quick = mode_ == EodMode::Quick || s.fullLedgerAsQuick;
    const QString accounts = LedgerAccounts(row);
    const Amount balance = quick ? EodFigureSource(branch_, date_, EodMode::Quick).ledgerBalance(accounts)
                                 : ledgerBalance(accounts);
    return (quick ? s.quickAbs : s.fullAbs) ? balance.abs() : balance;
}

// The positions that must be zero are journal balances in both modes: a
// stored trial balance may lag the day's postings.
Amount EodFigureSource::kasKecil() const
{
    return GLBalanceByBranch(branch_, GetParam(QStringLiteral("KODE_PERK_KAS_KECIL"), QStringLiteral("10106")), date_, false);
}

Amount EodFigureSource::kasTeller() const
{
    return GLBalanceByBranch(branch_, GetParam(QStringLiteral("KODE_PERK_KAS_TELLER") + branch_, QStringLiteral("10102")),
                             date_, false);
}

Amount EodFigureSource::rab() const
{
    return GLBalanceByBranch(branch_, GetParam(QStringLiteral("KODE_PERK_RAB"), QStringLiteral("21305")), date_, false);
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
