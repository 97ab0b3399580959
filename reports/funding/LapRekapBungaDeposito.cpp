/*
 * Lists the placements and interest of one deposit account over a period, under a memo with the
 * account's own figures. The declaration holds the SELECT for the rows and leaves named gaps for
 * the figures. gatherRun reads those figures first, stores them under the same names and only then
 * lets the base class gather the run. If the reading fails, the user sees the message and there is
 * no run.
 */
#include "reports/funding/LapRekapBungaDeposito.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "reports/funding/rules/InterestRecapRules.h"

using namespace zreport;

// Built once and shared, so the account's figures are not stored here but given per run. The
// SELECT adds up amounts only where my_kode_trans is 100 to 199; a row outside that range still
// prints, with zeros. Interest of 50,000 with 10,000 tax gives bunga_netto 40,000 and, without
// principal, jumlah_pokok 40,000 as well; a placement of 1,000,000 without interest gives
// jumlah_pokok 1,000,000. The lowest deptrans_id of each group settles the order of rows on the
// same date.
const ReportDeclaration& Tfr_LapRekapBungaDeposito::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRekapBungaDeposito");
        c.caption = QStringLiteral("Laporan Rekap Bunga Deposito");
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        c.readOnReplica = false;
        c.noDataText = QStringLiteral("Tidak ada data pada periode tersebut !");
        // The account number among these inputs is used twice: the SELECT binds it as
        // :no_rekening, and gatherRun reads the same field for the memo.
        d.inputs = AccountInputs();
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.exportTitle = QStringLiteral("No. Rekening : {input:no_rekening}, Nama Nasabah : {input:nm_nasabah}, Periode : {tgl1} s/d {tgl2}");
        // Placements (100 to 102) and month-end interest (500) of family 1,
        // one row per date and code; the rate in force on the date, else
        // the account's own.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT MIN(dt.deptrans_id) AS deptrans_id, dp.nasabah_id, CONCAT(IFNULL(ns.nama_nasabah, ''), "
                        "IF(dp.type_join IS NULL, '', CONCAT(' JOIN ', dp.type_join, ' ', IFNULL(ns2.nama_nasabah, '')))) AS nama_nasabah, "
                        "IF(dt.kode_trans = '500', CONCAT('Bunga Bulan ', DATE_FORMAT(dt.tgl_trans, '%b-%Y')), 'Penempatan Pokok') AS keterangan, "
                        "dp.no_rekening, dp.kode_produk, pr.deskripsi_produk, MAX(dt.tob) AS tob, dt.tgl_trans, dt.kode_trans, "
                        "MAX(dt.kuitansi) AS kuitansi, MAX(dt.userid) AS userid, "
                        "IFNULL({DbName}.get_suku_bunga(dp.no_rekening, dt.tgl_trans), dp.suku_bunga) AS suku_bunga, ns.alamat, dp.tgl_registrasi, "
                        "SUM(IF(FLOOR(dt.my_kode_trans / 100) = 1, IFNULL(dt.bunga_trans, 0), 0)) AS bunga, "
                        "SUM(IF(FLOOR(dt.my_kode_trans / 100) = 1, IFNULL(dt.pajak_trans, 0), 0)) AS pajak, "
                        "SUM(IF(FLOOR(dt.my_kode_trans / 100) = 1, IFNULL(dt.bunga_trans, 0) - IFNULL(dt.pajak_trans, 0), 0)) AS bunga_netto, "
                        "SUM(IF(FLOOR(dt.my_kode_trans / 100) = 1, IFNULL(dt.pokok_trans, 0) + IFNULL(dt.bunga_trans, 0) "
                        "- IFNULL(dt.pajak_trans, 0), 0)) AS jumlah_pokok "
                        "FROM {DbName}.deposito dp JOIN {DbName}.deptrans_berlaku dt ON dt.no_rekening = dp.no_rekening "
                        "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                        "LEFT JOIN {DbName}.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
                        "LEFT JOIN {DbName}.dep_produk pr ON pr.kode_produk = dp.kode_produk "
                        "WHERE dt.tgl_trans >= :tgl1 AND dt.tgl_trans <= :tgl2 AND dp.no_rekening = :no_rekening "
                        "AND dt.kode_trans IN ('100', '101', '102', '500') "
                        "GROUP BY dp.no_rekening, dt.tgl_trans, dt.my_kode_trans, dt.kode_trans ORDER BY tgl_trans, deptrans_id")}};
        d.templateFile = QStringLiteral("RptRekapBungaDeposito_RvLapRekapBungaDeposito.zrpt");
        d.dataset = QStringLiteral("RvLapRekapBungaDeposito");
        // The names after "given:" must match those in gatherRun's setGivenValue calls letter for
        // letter. The opening interest is a constant 0, so only the principal and the memo depend
        // on the account.
        d.parameters = {{QStringLiteral("cSaldoAwalPokok"), QStringLiteral("{given:cSaldoAwalPokok}")},
                        {QStringLiteral("cSaldoAwalBunga"), QStringLiteral("0")},
                        {QStringLiteral("cAddMemo"), QStringLiteral("{given:cAddMemo}")}};
        return d;
    }();
    return d;
}

// The text passed along with the declaration is the base form's message for an account number that
// does not exist.
Tfr_LapRekapBungaDeposito::Tfr_LapRekapBungaDeposito(QWidget* parent)
    : Tfr_DepositAccountReport(Declaration(), QStringLiteral("No. Rekening tersebut tidak ada"), parent)
{
    resize(620, 260);
    fr_LapRekapBungaDeposito = this;
}

Tfr_LapRekapBungaDeposito::~Tfr_LapRekapBungaDeposito()
{
    // An older window that closes must not clear the pointer of a newer one.
    if (fr_LapRekapBungaDeposito == this)
        fr_LapRekapBungaDeposito = nullptr;
}

// Both given values have to be in place before the base class gathers, because the declaration's
// parameters refer to them. An empty optional tells the caller that there is no run.
std::optional<ReportRun> Tfr_LapRekapBungaDeposito::gatherRun(Output output)
{
    // The account's own figures, read once for the memo above the rows.
    try {
        // The tail shared by the three reads below, so that all of them look at the same account.
        // The number goes into the text as a quoted literal, with blanks around the input removed.
        // The two-argument arg() fills both places in one pass, so a "%1" typed in the account
        // field is not replaced in its turn.
        const QString where = QStringLiteral(" from %1.deposito where no_rekening=%2").arg(DbName, QuotedStr(no_rekening->text().trimmed()));
        QString principal = GetSQLValue(QStringLiteral("select jml_deposito as hasil") + where);
        // An empty result becomes "0", so that the parameter and the memo both get a number for
        // the principal.
        if (principal.trimmed().isEmpty())
            principal = QStringLiteral("0");
        const QString rate = GetSQLValue(QStringLiteral("select suku_bunga as hasil") + where);
        const QString handling = GetSQLValue(QStringLiteral("select tabung_or_titipan as hasil") + where);
        setGivenValue(QStringLiteral("cSaldoAwalPokok"), principal);
        // The date in the memo is the start of the period as it stands on the form at this moment,
        // not a value read from the account. Rate and principal pass through Amount, and the
        // payout code is turned into words first.
        setGivenValue(QStringLiteral("cAddMemo"),
                      funding::InterestRecapMemo(Amount::fromText(rate), funding::InterestDispositionText(handling),
                                                 Amount::fromText(principal), LongDateId(tgl1->date())));
    } catch (const zdb::DbError& e) {
        // Only database errors of the reads above end here. The base class call stands outside the
        // try block, so its errors go on to the caller.
        ShowMsg(2, e.message());
        return std::nullopt;
    }
    return Tfr_DeclaredReport::gatherRun(output);
}
