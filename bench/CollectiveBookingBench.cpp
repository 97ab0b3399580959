// Booking a partner's applicant file as the collective origination screen
// books it: the work table read a batch at a time, the rules in memory,
// every series of numbers drawn as one block per batch, then per applicant
// one save script with the partner row, the customer, the loan, its bills,
// the regulator and the custody rows in one transaction and one round trip. Prints the time per row, the round
// trips the client sends per row and the statements the server runs per
// row.
//
// Against it the set-based floor: the same applicants loaded into a work
// table, the same rules in memory (dates, rate, schedule), each series of
// numbers taken as one block, then every kind of row written by one
// statement over the whole file in one transaction. Both start from the
// same bank; what each leaves (identifiers aside) is compared table by
// table.
//
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. At 10,000 and 100,000 applicants, three rounds
// each (BENCH_ROUNDS); other counts: bench_CollectiveBooking N ...
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/SaveLanes.h"
#include "core/SaveScript.h"
#include "core/WuxosoftVAR.h"
#include "loan/LoanSchedule.h"
#include "loan/rules/Schedule.h"
#include "partner/BookingStatements.h"
#include "partner/CollectiveBooking.h"
#include "partner/CollectiveBookingRun.h"
#include "partner/rules/ApplicantFile.h"
#include "partner/rules/CollectiveLoanRules.h"

#include "bench/BenchDb.h"

#include <QCoreApplication>
#include <atomic>
#include <cstdio>

namespace {

// The schema's name, used to open it, seed its product row and drop it at the end. The other
// statements reach it through s(), which fills in DbName, so DbName has to name this schema once
// OpenBenchSchema returns.
const QString kSchema = QStringLiteral("zbench_partner");
// One fixed day serves as system date, disbursement date and the date the loan numbers are drawn
// for, so both passes compute the same dates and schedules on whatever day the benchmark runs.
const QDate kDate(2024, 3, 15);
// main sets this for each size before prepare, since fillWorkTable, floorPass and measure all read
// it. A change between prepare and measure would leave cb_in with a different number of applicants
// than the floor generates.
int g_rows = 1000;
int g_rounds = 3;

// Takes its text by value because QString::replace works in place. "{s}" is no arg marker, so arg
// can run before or after. Row values are joined on outside the call where rows are inserted, so a
// value that held "{s}" would reach the table unchanged.
QString s(QString sql) { return sql.replace(QStringLiteral("{s}"), DbName); }

// Declared ahead of its definition because fillWorkTable needs it first.
partner::ApplicantValues applicant(int i);

// An applicant's values in the file's column order, as SQL literals.
template <typename Quote>
QStringList literals(const partner::ApplicantValues& v, const Quote& quote)
{
    // The order comes from ApplicantColumns, while the INSERT statements name their columns by
    // ApplicantColumnList: the two must agree, or values land in the wrong columns. A column that
    // applicant() leaves unset comes back as a null QVariant and is written as NULL, which keeps
    // the list at full length.
    QStringList values;
    for (const partner::rules::ApplicantColumn& col : partner::rules::ApplicantColumns()) {
        const QVariant x = v.value(QString::fromLatin1(col.name));
        values << (x.isNull() ? QStringLiteral("NULL") : zdb::sqlLiteral(x, quote));
    }
    return values;
}

// The screen's work table as its import leaves it, before the save.
bool fillWorkTable()
{
    // prepare runs again for each size, so the table is dropped and built anew. It is filled once
    // a size and then serves every round: neither reset nor the floor touches cb_in.
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    if (!RunBenchSql(s(QStringLiteral("DROP TABLE IF EXISTS {s}.cb_in")))
        || !RunBenchSql(partner::rules::ApplicantWorkTableSql(s(QStringLiteral("{s}.cb_in")))))
        return false;
    QStringList rows;
    for (int i = 0; i < g_rows; ++i) {
        const partner::ApplicantValues v = applicant(i);
        QStringList values = literals(v, quote);
        rows << u'(' + values.join(u',') + u')';
        // Flushes at 1000 rows and once more at the last applicant, so 2500 applicants go as 1000,
        // 1000 and 500. The second test also keeps a partly filled batch from being lost when the
        // count is no multiple of 1000.
        if (rows.size() == 1000 || i + 1 == g_rows) {
            if (!RunBenchSql(s(QStringLiteral("INSERT INTO {s}.cb_in (%1) VALUES ").arg(partner::rules::ApplicantColumnList()))
                             + rows.join(u',')))
                return false;
            rows.clear();
        }
    }
    return true;
}

// Opens the schema, sets the login and date that the booking code reads as globals, then loads the
// applicants. It returns false at the first step that fails, which main takes as having no server
// to measure on.
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    // These globals stand in for a logged-in user. The floor reads them too, for the user, the
    // system date and the office whose code and city it looks up, so both passes work under one
    // login.
    LoginUserId = QStringLiteral("701");
    LoginKodeKantor = QStringLiteral("001");
    SystemDate = kDate;
    // Messages go to stderr and are answered with false at once, so a refusal in the middle of a
    // pass shows up in the console without holding up the run.
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    // The seeded bank has the head office 001 already: only the partner's
    // product is added (kept as the seed has it, should it come to hold it).
    if (!fillWorkTable())
        return false;
    // The floor reads type_kredit_default back from this row, and it decides the type of the loan
    // and part of the schedule's input. IGNORE leaves a row already stored under the same key as
    // it is.
    return RunBenchSql(QStringLiteral("INSERT IGNORE INTO %1.kre_produk (kode_produk, deskripsi_produk, flg_aktif, type_kredit_default) "
                                      "VALUES ('56', 'KTA FINTECH', 1, '100')")
                           .arg(kSchema));
}

// Depends on nothing but i and constants, so fillWorkTable and floorPass can each generate the
// file and get the same applicants. For i = 7 the agreement is AGR-000007 and the identity number
// 3201000000000007.
partner::ApplicantValues applicant(int i)
{
    partner::ApplicantValues v;
    // Six digits is a minimum: 1000000 simply becomes seven digits long, so the numbers stay
    // distinct at larger counts too.
    const QString n = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
    v[QStringLiteral("agreementno")] = QStringLiteral("AGR-") + n;
    v[QStringLiteral("orederid")] = QStringLiteral("ORD-") + n;
    v[QStringLiteral("name")] = QStringLiteral("PEMOHON ") + n;
    // The leading 3201000000 is what reset and kinds use to find the benchmark's customers among
    // the bank's own. Changing it here means changing it in both of those as well.
    v[QStringLiteral("idcardno")] = QStringLiteral("3201000000") + n;
    v[QStringLiteral("idcard_alamat")] = QStringLiteral("JL. KENANGA ") + n;
    v[QStringLiteral("idcard_kodepos")] = QStringLiteral("40115");
    v[QStringLiteral("gender")] = QStringLiteral("M");
    // The amount stays text, so the floor's Amount::fromText parses it directly and no binary
    // floating point comes between.
    v[QStringLiteral("jml_pinjaman")] = QStringLiteral("3000000.00");
    // Terms cycle from 12 to 36 instalments: i = 24 gives 36 and i = 25 starts again at 12. Each
    // 25 applicants hold 600 instalments, an average of 24, so 10,000 applicants come to 240,000.
    v[QStringLiteral("jml_angsuran")] = 12 + i % 25;
    v[QStringLiteral("tgl_realisasi")] = kDate;
    v[QStringLiteral("nilai_jaminan")] = QStringLiteral("5000000.00");
    return v;
}

const partner::BookingBatch& batch()
{
    // The initialisers are positional and have to follow the order of BookingBatch's fields. Being
    // static, the one batch is handed to the screen's booking and read by the floor, so product,
    // rate and office cannot differ between them.
    static const partner::BookingBatch b{QStringLiteral("56"), QStringLiteral("56"), QStringLiteral("001"), Amount::fromInt(18), kDate,
                                         QStringLiteral("760"), QStringLiteral("002"), QStringLiteral("B"), QStringLiteral("001.T1"),
                                         QString()};
    return b;
}

// The bank as the seed left it, before every pass.
bool reset()
{
    // These tables are emptied outright, while nasabah, counter and sys_auto_id further down lose
    // just the rows that match the benchmark's patterns, because the bank's other rows there must
    // stay. data_yib has to be empty above all: the floor drops applicants it already finds there
    // and would have nothing left to book.
    for (const char* t : {"data_yib", "kredit", "kretrans", "slik_kredit", "apolo_f0600_kredit", "nasabah_alamat", "nasabah_cdd_edd",
                          "sys_nomor_template"})
        if (!RunBenchSql(s(QStringLiteral("DELETE FROM {s}.%1").arg(QString::fromLatin1(t)))))
            return false;
    // The custody tables' keys start again too: their next key follows the
    // table's own counter.
    for (const char* t : {"jaminan_header_fintech", "jaminan_dokument_fintech"})
        if (!RunBenchSql(s(QStringLiteral("TRUNCATE TABLE {s}.%1").arg(QString::fromLatin1(t)))))
            return false;
    // Customers left from the last pass would be found by identity number in the next one, and the
    // floor's clash check would stop on them. The counters go with them so that both passes start
    // numbering from the same place and can be compared.
    return RunBenchSql(s(QStringLiteral("DELETE FROM {s}.nasabah WHERE no_id LIKE '3201000000%'")))
        && RunBenchSql(s(QStringLiteral("DELETE FROM {s}.counter WHERE setting LIKE 'ASSET_IN%'")))
        && RunBenchSql(s(QStringLiteral("DELETE FROM {s}.sys_auto_id WHERE table_name LIKE 'jaminan%fintech'")));
}

// ---- The screen's save, row by row

struct RunFigures {
    int booked = 0;
    qint64 trips = 0;
};

// Counts round trips through two monitors, one on the main connection and one on the connections
// of SaveLanes, and adds them once the run is over. The work itself is a single call of
// RunCollectiveBooking on the table that fillWorkTable loaded.
RunFigures throughTheScreen()
{
    RunFigures f;
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    c.monitor = [&](const QString&) { ++f.trips; };
    // Atomic, unlike f.trips, so that the lanes' monitor may be called from several threads at
    // once without losing a count.
    std::atomic<qint64> laneTrips{0};
    SaveLanes::connectionMonitor() = [&laneTrips](const QString&) { ++laneTrips; };
    const partner::BookingRunOutcome run = partner::RunCollectiveBooking(batch(), s(QStringLiteral("{s}.cb_in")), QStringLiteral("bench"));
    // Both monitors hold references to locals of this function, so each has to be cleared before
    // it returns; a later statement would otherwise write into variables that are gone.
    SaveLanes::connectionMonitor() = nullptr;
    f.trips += laneTrips;
    f.booked = run.booked;
    // Applicants given up are printed here, and they also leave booked below g_rows, which measure
    // takes as a failed pass.
    for (const QString& why : run.givenUp)
        std::fprintf(stderr, "refused: %s\n", qPrintable(why));
    c.monitor = nullptr;
    return f;
}

// ---- The set-based floor

// A number drawn once as the first of a block of `count`: its text without
// the running digits, where they start, and how many there are.
struct FloorBlock {
    QString prefix;
    qint64 first = 0;
    int width = 0;
    QString at(int k) const { return prefix + QString::number(first + k).rightJustified(width, u'0'); }
};

// Counts digits back from the end and splits there. "001.56.000123" gives prefix "001.56.", first
// 123 and width 6. The text before the running number must end in a non-digit, or its digits count
// as part of the number. The digits have to fit a qint64, which up to 18 of them do. Text without
// digits at its end gives first 0 and width 0.
FloorBlock blockOf(const QString& number)
{
    int digits = 0;
    while (digits < number.size() && number.at(number.size() - 1 - digits).isDigit())
        ++digits;
    return {number.left(number.size() - digits), number.right(digits).toLongLong(), digits};
}

// Moves a numbering's stored position from the block's first number to its
// last.
QString advance(const char* table, const char* column, const FloorBlock& b, int count)
{
    // The last number is first + count - 1: a block of 10,000 that starts at 1 ends at 10000. The
    // test on nomor makes the update apply only while the stored position is still the block's
    // first number; if it has moved, no row changes and the statement still succeeds.
    return s(QStringLiteral("UPDATE {s}.sys_nomor_template SET nomor = %1 WHERE tabel = '%2' AND kolom = '%3' AND nomor = %4")
                 .arg(b.first + count - 1)
                 .arg(QLatin1String(table), QLatin1String(column))
                 .arg(b.first));
}

struct FloorFigures {
    // Becomes true only through a successful commit at the end of floorPass, so a pass that stops
    // early for whatever reason counts as not done.
    bool ok = false;
    qint64 trips = 0;
};

// Loads the file with its computed dates and bills, numbers the rows, looks up the regions, and
// then writes everything in one transaction. A false return can leave that transaction open;
// setBased, its caller, rolls it back.
bool floorPass(FloorFigures& f)
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    const partner::BookingBatch& b = batch();
    const QString office = b.kode_kantor;
    auto run = [](const QString& sql) { return RunBenchSql(sql); };
    // The added columns come in two groups: realisasi, jatuh_tempo and rate_vs are filled with the
    // rows, the identifiers stay NULL until the first statement of the transaction. The key on
    // agreementno serves the joins to data_yib and cb_b, the one on rn the order in which rows are
    // written.
    if (!run(s(QStringLiteral("DROP TABLE IF EXISTS {s}.cb_w, {s}.cb_b")))
        // In the bank's collation: its values are compared with the bank's
        // tables, as the booking's bound values are.
        || !run(partner::rules::ApplicantWorkTableSql(s(QStringLiteral("{s}.cb_w")))
                    .replace(QStringLiteral("utf8mb4_unicode_ci"), QStringLiteral("utf8mb4_general_ci")))
        || !run(s(QStringLiteral("ALTER TABLE {s}.cb_w ADD realisasi DATE, ADD jatuh_tempo DATE, ADD rate_vs DECIMAL(14,7), "
                                 "ADD rn INT, ADD nasabah_id VARCHAR(30), ADD no_rekening VARCHAR(30), ADD no_spk VARCHAR(60), "
                                 "ADD nomor_jaminan VARCHAR(30), ADD agunan_id VARCHAR(30), ADD jaminan_id BIGINT, ADD dokumen_id BIGINT, "
                                 "ADD KEY (agreementno), ADD KEY (rn)")))
        || !run(s(QStringLiteral("CREATE TABLE {s}.cb_b (agreementno VARCHAR(50), tgl_trans DATE, angsuran_ke INT, pokok DECIMAL(20,2), "
                                 "bunga DECIMAL(20,2), adm DECIMAL(20,2), KEY (agreementno))"))))
        return false;

    // The file and its bills: the dates, rate and schedule by the same rules
    // in memory, the rows in multi-row inserts.
    loan::rules::ScheduleSettings settings;
    QString error;
    if (!loan::ReadScheduleSettings(settings, error))
        return false;
    // Read once for the whole file, since all applicants share the batch's product. It goes into
    // every schedule and into the type_kredit column of every loan.
    const QString typeKredit = GetSQLValue(s(QStringLiteral("SELECT type_kredit_default AS hasil FROM {s}.kre_produk WHERE kode_produk = %1"))
                                               .arg(quote(b.kode_produk)))
                                   .trimmed();
    const QString per25 = GetParam(QStringLiteral("KODE_PRODUK_PER25"), QStringLiteral("04"));
    // The three extra names must stay in the order in which the loop below appends their values.
    const QString columns = partner::rules::ApplicantColumnList() + QStringLiteral(", realisasi, jatuh_tempo, rate_vs");
    QStringList rows, bills;
    // Rows and bills flush independently, which works because cb_b declares no foreign key to
    // cb_w. The limits are checked once per applicant, so a batch of bills can run past 2000 by
    // part of one schedule. Passing true writes what is left; empty lists are skipped because
    // VALUES with no rows after it is a syntax error.
    auto flush = [&](bool last) {
        if (rows.size() >= 1000 || (last && !rows.isEmpty())) {
            if (!run(s(QStringLiteral("INSERT INTO {s}.cb_w (%1) VALUES ").arg(columns)) + rows.join(u',')))
                return false;
            rows.clear();
        }
        if (bills.size() >= 2000 || (last && !bills.isEmpty())) {
            if (!run(s(QStringLiteral("INSERT INTO {s}.cb_b VALUES ")) + bills.join(u',')))
                return false;
            bills.clear();
        }
        return true;
    };
    for (int i = 0; i < g_rows; ++i) {
        const partner::ApplicantValues v = applicant(i);
        QStringList values = literals(v, quote);
        const QVariant d = v.value(QStringLiteral("tgl_realisasi"));
        const QDate realisasi = partner::rules::RealisationDate(d.toDate(), b.tgl_pengikatan);
        const int n = v.value(QStringLiteral("jml_angsuran")).toInt();
        const Amount plafond = Amount::fromText(v.value(QStringLiteral("jml_pinjaman")).toString());
        // Appended after the file's own columns, matching the end of `columns`: disbursement,
        // maturity, and the equivalent of the flat rate for this number of instalments.
        values << SqlDate(realisasi) << SqlDate(partner::rules::MaturityDate(realisasi, n, 0, false))
               << partner::rules::FlatRateEquivalent(b.jml_suku_bunga, n);
        rows << u'(' + values.join(u',') + u')';
        loan::rules::ScheduleInput in;
        in.InstalmentCount = n;
        // The billing day follows the disbursement date, so a loan paid out on 15 March bills on
        // the 15th. The loan row stores the same day as DAY(w.realisasi); the two have to change
        // together.
        in.BillingDay = realisasi.day();
        in.Principal = plafond;
        in.AnnualRate = b.jml_suku_bunga;
        in.TypeCode = typeKredit;
        in.TermUnit = b.satuanWaktu;
        in.DisbursementDate = realisasi;
        // contains is a substring test on the whole parameter text. With the default "04", product
        // "56" does not match, and a loan type of "100" meets none of the other tests, so the
        // scheme is off; a parameter of "04,56" would turn it on. Type 700 counts only together
        // with product 53.
        in.Day25Scheme = per25.contains(b.kode_produk) || typeKredit == u"730" || typeKredit == u"740"
            || (typeKredit == u"700" && b.kode_produk.trimmed() == u"53");
        in.RateIsAnnuity = true;
        in.ProductCode = b.kode_produk;
        // One setting chooses the builder for the whole file; the input is the same for both, so
        // the rest of the loop need not know which one ran.
        const auto schedule = settings.AKTIF_SKEMA_JT ? loan::rules::BuildLoanScheduleEx(in, settings)
                                                      : loan::rules::BuildLoanSchedule(in, settings);
        // Bills are keyed by agreement number because no account number exists yet. The kretrans
        // insert joins on it later to find the account.
        const QString agreement = quote(v.value(QStringLiteral("agreementno")).toString());
        for (const auto& r : schedule.rows)
            bills << QStringLiteral("(%1,%2,%3,%4,%5,%6)")
                         .arg(agreement, SqlDate(r.tgl_trans), QString::number(r.angsuran_ke), r.angsuran_pokok.toSql(2),
                              r.angsuran_bunga.toSql(2), r.adm.toSql(2));
        if (!flush(false))
            return false;
    }
    // Writes the remainder of both lists. Without it, up to 999 applicants and the bills still
    // waiting would be missing from the pass.
    if (!flush(true))
        return false;

    // Rows booked before are left out; the rest numbered in file order.
    int count = 0;
    // The delete has to come before the numbering so that rn runs from 0 without gaps: ids 5, 8
    // and 9 become 0, 1 and 2, and a block of `count` numbers fits them exactly. The numbering
    // sits in a derived table because MySQL does not let an UPDATE read its own target in a plain
    // subquery.
    if (!run(s(QStringLiteral("DELETE w FROM {s}.cb_w w JOIN {s}.data_yib d ON d.agreementno = w.agreementno COLLATE utf8mb4_general_ci")))
        || !run(s(QStringLiteral("UPDATE {s}.cb_w w JOIN (SELECT datayibid, ROW_NUMBER() OVER (ORDER BY datayibid) - 1 AS rn FROM "
                                 "{s}.cb_w) x ON x.datayibid = w.datayibid SET w.rn = x.rn"))))
        return false;
    // Counted after the delete, so it can be lower than g_rows. The size of every block rests on
    // it.
    count = GetSQLValue(s(QStringLiteral("SELECT COUNT(*) AS hasil FROM {s}.cb_w"))).toInt();
    // Nothing to book ends the pass before a number is drawn or a transaction opened. f.ok stays
    // false, so measure still counts the round as not done.
    if (count == 0)
        return true;
    // Every series of numbers as one block: the first number drawn as a
    // row's would be, the block's last stored.
    const FloorBlock customers = blockOf(NextNumberFromTemplate(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                                                 QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), SystemDate, QString(),
                                                                 QString()));
    // Loan numbers are drawn for kDate with the office and product, while the customer number
    // above uses SystemDate and neither of the two. The arguments are part of how the number is
    // formed, so they have to match what the screen passes for the two to leave equal rows.
    const FloorBlock accounts = blockOf(NextNumberFromTemplate(QStringLiteral("kredit"), QStringLiteral("no_rekening"),
                                                                QStringLiteral("KRE_TEMPLATE_NO_REKENING"), kDate, office,
                                                                b.kode_produk));
    const FloorBlock agreements = blockOf(NextNumberFromTemplate(QStringLiteral("kredit"), QStringLiteral("no_spk"),
                                                                  QStringLiteral("KRE_TEMPLATE_SPK"), kDate, office, b.kode_produk));
    // Custody packages take a plain counter, one for each office. The UPDATE below turns it into
    // text, so counter value 1 and rn 41 give 001.000042 for office 001.
    const qint64 custody = NextCounter(QStringLiteral("ASSET_IN") + office, true).toLongLong();
    const FloorBlock collateral = blockOf(NextNumberFromTemplate(QStringLiteral("kre_agunan"), QStringLiteral("agunan_id"),
                                                                  QStringLiteral("APP_TEMPLATE_AGUNAN_ID"), SystemDate, office,
                                                                  QStringLiteral("SERTIFIKAT")));
    // These are the explicit keys of the two custody tables. The first value comes from the bank's
    // own function, the following ones are header + rn and document + rn, and sys_auto_id is then
    // moved to the last one used.
    const qint64 header = GetSQLValue(s(QStringLiteral("SELECT {s}.get_auto_next_id('{s}', 'jaminan_header_fintech') AS hasil"))).toLongLong();
    const qint64 document = GetSQLValue(s(QStringLiteral("SELECT {s}.get_auto_next_id('{s}', 'jaminan_dokument_fintech') AS hasil"))).toLongLong();
    // Builds the SQL for a row's own number: prefix "K.", first 7, width 4 and rn 5 give K.0012.
    // LPAD cuts a longer number down to the width, so the block's last number must still fit: at
    // width 4 a block from 9998 has room for two rows, as 10000 would come out as 1000.
    auto numbered = [&](const FloorBlock& nb) {
        return QStringLiteral("CONCAT(%1, LPAD(%2 + w.rn, %3, '0'))").arg(quote(nb.prefix)).arg(nb.first).arg(nb.width);
    };
    // Built here but run inside the transaction, so the stored positions move together with the
    // rows that use the numbers, and a rollback takes both back. The first statement stamps the
    // identifiers on cb_w, and the clash check and every loan, customer and custody insert read
    // them from there, so it has to stay ahead of them.
    const QStringList statements{
        s(QStringLiteral("UPDATE {s}.cb_w w SET w.nasabah_id = %1, w.no_rekening = %2, w.no_spk = %3, w.nomor_jaminan = CONCAT(%4, '.', "
                         "LPAD(%5 + w.rn, 6, '0')), w.agunan_id = %6, w.jaminan_id = %7 + w.rn, w.dokumen_id = %8 + w.rn"))
            .arg(numbered(customers), numbered(accounts), numbered(agreements), quote(office))
            .arg(custody)
            .arg(numbered(collateral))
            .arg(header)
            .arg(document),
        advance("nasabah", "nasabah_id", customers, count),
        advance("kredit", "no_rekening", accounts, count),
        advance("kredit", "no_spk", agreements, count),
        advance("kre_agunan", "agunan_id", collateral, count),
        s(QStringLiteral("UPDATE {s}.counter SET nomor = %1 WHERE setting = %2")).arg(custody + count - 1).arg(quote(QStringLiteral("ASSET_IN") + office)),
        s(QStringLiteral("UPDATE {s}.sys_auto_id SET last_id = %1 WHERE schema_name = '{s}' AND table_name = 'jaminan_header_fintech'"))
            .arg(header + count - 1),
        s(QStringLiteral("UPDATE {s}.sys_auto_id SET last_id = %1 WHERE schema_name = '{s}' AND table_name = 'jaminan_dokument_fintech'"))
            .arg(document + count - 1),
    };
    // Gives a column as trimmed text, with NULL turned into ''. Most of the file's text columns
    // are NULL for these applicants, and the inserts depend on this to store an empty text in
    // their place.
    const QString t = QStringLiteral("IFNULL(TRIM(w.%1), '')");
    auto T = [&](const char* column) { return t.arg(QLatin1String(column)); };
    const QString sys = quote(SystemDate.toString(Qt::ISODate));
    const QString user = quote(LoginUserId);
    const QString rate = b.jml_suku_bunga.toSql(4);
    const QString group1 = quote(GetParam(QStringLiteral("KRE_KODE_GROUP1_FINTECH"), QStringLiteral("02")));
    const QString kodeDati = quote(GetParam(QStringLiteral("KRE_KODE_DATI_FINTECH"), QStringLiteral("0294")));
    const QString sumberDana = quote(GetParam(QStringLiteral("KRE_KODE_SUMBERDANA_FINTECH"), QString()));
    // With the parameter at YA the loan's integration code is the product code itself, otherwise
    // the batch's own. The choice is made before quoting, so either one reaches the SQL as a
    // literal.
    const QString integrasi = quote(GetParam(QStringLiteral("KRE_KODE_INTEGRASI_KODE_PRODUK"), QStringLiteral("YA")) == u"YA"
                                        ? b.kode_produk
                                        : b.kode_integrasi);
    // s() has already run on these two, but %1 is still open: the insert that uses one fills in
    // the office. The SLIK rows ask for the booking office, the APOLO rows and the custody city
    // for the login's office; here both are 001.
    const QString sandi = s(QStringLiteral("IFNULL((SELECT sandi_cabang FROM {s}.app_kode_kantor WHERE kode_kantor = %1), '')"));
    const QString kota = s(QStringLiteral("IFNULL((SELECT kota FROM {s}.app_kode_kantor WHERE kode_kantor = %1), '')"));
    // The customer's regions, as the row's look-ups find them: the identity
    // card's ("k") and the domicile's ("d").
    auto regions = [&](const QString& p, const char* province, const char* regency, const char* pos, const char* kec,
                       const char* kel) {
        // Ids fall back to '0', names to ''. The name is escaped for LIKE with the backslash
        // first, so the backslashes added for % and _ are not doubled: "50%_A" becomes "50\%\_A".
        // An empty name leaves the pattern '%%', which matches any name under the post code, as
        // for these applicants, who have a post code but no subdistrict. The bare % signs are
        // followed by quotes, so arg does not take them for markers.
        return QStringLiteral(
                   "IFNULL(NULLIF(TRIM((SELECT id_provinsi FROM {s}.app_provinsi WHERE kode_dati = %1 LIMIT 1)), ''), '0') AS %6pid, "
                   "IFNULL((SELECT nama_provinsi FROM {s}.app_provinsi WHERE kode_dati = %1 LIMIT 1), '') AS %6pnama, "
                   "IFNULL(NULLIF(TRIM((SELECT id_kabupaten FROM {s}.app_kabupaten WHERE sandi_dati2 = %2 LIMIT 1)), ''), '0') AS %6kid, "
                   "IFNULL((SELECT nama_kabupaten FROM {s}.app_kabupaten WHERE sandi_dati2 = %2 LIMIT 1), '') AS %6knama, "
                   "IFNULL(NULLIF(TRIM((SELECT akel.id_kecamatan FROM {s}.app_kelurahan akel JOIN {s}.app_kecamatan akec ON "
                   "akec.id_kecamatan = akel.id_kecamatan WHERE akel.kode_pos = %3 AND akec.nama_kecamatan LIKE CONCAT('%', "
                   "REPLACE(REPLACE(REPLACE(%4, '\\\\', '\\\\\\\\'), '%', '\\\\%'), '_', '\\\\_'), '%') LIMIT 1)), ''), '0') AS %6kec, "
                   "IFNULL(NULLIF(TRIM((SELECT akel.id_kelurahan FROM {s}.app_kelurahan akel JOIN {s}.app_kecamatan akec ON "
                   "akec.id_kecamatan = akel.id_kecamatan WHERE akel.kode_pos = %3 AND akel.nama_kelurahan LIKE CONCAT('%', "
                   "REPLACE(REPLACE(REPLACE(%5, '\\\\', '\\\\\\\\'), '%', '\\\\%'), '_', '\\\\_'), '%') LIMIT 1)), ''), '0') AS %6kel")
            .arg(T(province), T(regency), T(pos), T(kec), T(kel), p);
    };
    // One row per applicant, keyed by datayibid, with the ids found from the card's and the
    // domicile's codes side by side. The prefixes keep them apart: kpid is the card's province id,
    // dpid the domicile's.
    const QString region = QStringLiteral("CREATE TEMPORARY TABLE {s}.cb_r AS SELECT w.datayibid, %1, %2 FROM {s}.cb_w w")
                               .arg(regions(QStringLiteral("k"), "idcard_provinsi", "idcard_dati2", "idcard_kodepos", "idcard_kec",
                                            "idcard_kel"),
                                    regions(QStringLiteral("d"), "domisili_provinsi", "domisili_kota", "idcard_kodepos_domisili",
                                            "idcard_kec_domisili", "idcard_kel_domisili"));
    auto names = [](const QString& p) {
        // The second step of the look-up: it goes from the ids already in cb_r to codes and names,
        // so it can only run once the table is filled. With prefix k it sets kkpkode, kksandi,
        // kkecnama and kdesa, the columns that the ALTER adds. An id of '0' that matches no row
        // ends as ''.
        return QStringLiteral("%1.%2kpkode = IFNULL((SELECT kode_provinsi FROM {s}.app_provinsi WHERE id_provinsi = r.%2pid LIMIT 1), ''), "
                              "r.%2ksandi = IFNULL((SELECT sandi_dati2 FROM {s}.app_kabupaten WHERE id_kabupaten = r.%2kid LIMIT 1), ''), "
                              "r.%2kecnama = IFNULL((SELECT nama_kecamatan FROM {s}.app_kecamatan WHERE id_kecamatan = r.%2kec LIMIT 1), ''), "
                              "r.%2desa = IFNULL((SELECT nama_kelurahan FROM {s}.app_kelurahan WHERE id_kelurahan = r.%2kel LIMIT 1), '')")
            .arg(QStringLiteral("r"), p);
    };
    // An address block of nasabah_alamat: the address, rt and rw, then the
    // region of prefix `p`, the city text, and phone and post code.
    auto block = [&](const QString& alamat, const QString& rt, const QString& rw, const QString& p, const QString& kota) {
        // Seventeen expressions, in the same order as the seventeen field names in the loop below;
        // adding a field means adding it in both places. Phone and post code are the same in every
        // block, whichever address it carries.
        return QStringList{alamat, rt, rw, QStringLiteral("r.%1kel").arg(p), QStringLiteral("r.%1desa").arg(p),
                           QStringLiteral("r.%1kec").arg(p), QStringLiteral("r.%1kecnama").arg(p), QStringLiteral("r.%1kid").arg(p),
                           QStringLiteral("r.%1knama").arg(p), kota, QStringLiteral("r.%1pid").arg(p),
                           QStringLiteral("r.%1pnama").arg(p), QStringLiteral("r.%1kpkode").arg(p), T("notelp"), QStringLiteral("''"),
                           QStringLiteral("''"), T("idcard_kodepos")}
            .join(QStringLiteral(", "));
    };
    // The list comes to 60 columns: the customer, three blocks of 17 and eight for the other
    // address. alamatValues has to supply 60 expressions in that same order, since INSERT ...
    // SELECT pairs them by position alone.
    QStringList alamatColumns{QStringLiteral("nasabah_id")};
    for (const char* bl : {"ktp", "surat", "kerja"})
        for (const char* field : {"alamat", "rt", "rw", "id_kelurahan", "desa", "id_kecamatan", "kecamatan", "id_kabupaten",
                                  "nama_kabupaten", "kota_kab", "id_provinsi", "nama_provinsi", "propinsi", "telpon", "hp", "fax",
                                  "kodepos"})
            alamatColumns << QStringLiteral("%1_%2").arg(QLatin1String(bl), QLatin1String(field));
    alamatColumns << QStringLiteral("lain_alamat") << QStringLiteral("lain_desa") << QStringLiteral("lain_kecamatan")
                  << QStringLiteral("lain_kota_kab") << QStringLiteral("lain_propinsi") << QStringLiteral("lain_telpon")
                  << QStringLiteral("lain_hp") << QStringLiteral("lain_kode_pos");
    // The first block is the identity card's address, the second the domicile's. The third, for
    // work, repeats the card's address without rt and rw, and takes its city from the code looked
    // up in cb_r where the first takes the file's own text.
    const QString alamatValues = QStringList{QStringLiteral("w.nasabah_id"),
                                             block(T("idcard_alamat"), T("rt"), T("rw"), QStringLiteral("k"), T("idcard_dati2")),
                                             block(T("domisili_alamat"), T("rt"), T("rw"), QStringLiteral("d"), QStringLiteral("r.dksandi")),
                                             block(T("idcard_alamat"), QStringLiteral("''"), QStringLiteral("''"), QStringLiteral("k"),
                                                   QStringLiteral("r.kksandi")),
                                             T("idcard_alamat"), QStringLiteral("r.kdesa"), QStringLiteral("r.kkecnama"),
                                             T("idcard_dati2"), QStringLiteral("r.kpid"), T("notelp"), QStringLiteral("''"),
                                             T("idcard_kodepos")}
                                     .join(QStringLiteral(", "));
    // The regions are read before the transaction (the work table's DDL
    // would end it).
    const QStringList regionStatements{
        s(region),
        s(QStringLiteral("ALTER TABLE {s}.cb_r ADD PRIMARY KEY (datayibid), ADD kkpkode VARCHAR(50), ADD kksandi VARCHAR(50), "
                         "ADD kkecnama VARCHAR(100), ADD kdesa VARCHAR(100), ADD dkpkode VARCHAR(50), ADD dksandi VARCHAR(50), "
                         "ADD dkecnama VARCHAR(100), ADD ddesa VARCHAR(100)")),
        s(QStringLiteral("UPDATE {s}.cb_r r SET %1, %2").arg(names(QStringLiteral("k")), names(QStringLiteral("d")))),
    };
    // Each insert reads cb_w in file order, and bills go by instalment within a loan. Each arg
    // call fills the lowest markers still open, one per argument: in the customer insert the first
    // call takes %1 to %9 and the second starts at %10 with the mother's name, so a new marker
    // shifts those after it. A birth date or card expiry equal to the system date is stored as
    // NULL. The address is split, its first 100 characters in alamat and up to 200 more in
    // alamat2.
    const QStringList write{
        s(QStringLiteral("INSERT INTO {s}.data_yib (%1) SELECT %1 FROM {s}.cb_w ORDER BY datayibid").arg(partner::rules::ApplicantColumnList())),
        s(QStringLiteral(
              "INSERT INTO {s}.nasabah (nasabah_id, kode_kantor, verifikasi, tgl_register, gelar1, gelar2, nama_nasabah, nama_alias, "
              "jenis_kelamin, tempatlahir, tgllahir, jenis_id, no_id, flag_masa_berlaku, masa_berlaku_ktp, kode_agama, status_marital, "
              "nama_ibu_kandung, alamat, alamat2, desa, kecamatan, kota_kab, propinsi, kodepos, kode_area, telpon, hp, kode_group1, "
              "kode_group2, kode_group3, flag_backlist, ket_backlist, ket_warning, nama_kantor, nama_instansi, telpon_kantor, email, "
              "email_kantor, keterangan, tujuan_pembukaan_rekening_tab, penghasilan_utama, kode_sumber_penghasilan, "
              "kode_pemasukan_per_bulan, kode_frek_pemasukan_per_bulan, kode_pengeluaran_per_bulan, kode_frek_pengeluaran_per_bulan, "
              "kode_sumber_dana_untuk_setoran, tujuan_penggunaan_dana, no_rek_bank, din, nama_nasabah_sid, negara_domisili, "
              "tempat_bekerja, langgar_bmpk, lampaui_bmpk, jenis_debitur, no_paspor, ket_status, npwp, status_gelar, no_kk, "
              "nama_suami_atau_istri, tgl_lahir_suami_atau_istri, tgl_pernikahan_suami_atau_istri, hobi, userid, "
              "no_identitas_suami_atau_istri, jumlah_tanggungan, janji_pisah_harta, slik_kode_gelar, slik_kode_pekerjaan, "
              "slik_kode_hub_ljk, slik_kode_gol_debitur, slik_kode_bidang_usaha) SELECT w.nasabah_id, %1, 1, %2, '', '', %3, '', "
              "IF(%4 = 'M', 'L', 'P'), %5, IF(w.birthdate = %2, NULL, w.birthdate), %6, %7, '1', IF(w.idcardexpdate = %2, NULL, "
              "w.idcardexpdate), CASE %8 WHEN 'I' THEN 'ISLAM' WHEN 'P' THEN 'KRISTEN' WHEN 'K' THEN 'KATOLIK' WHEN 'H' THEN 'HINDU' "
              "WHEN 'B' THEN 'BUDHA' WHEN 'L' THEN 'LAIN2 KEPERCAYAAN' ELSE '' END, CASE %9 WHEN '1' THEN 'Menikah' WHEN '2' THEN "
              "'Single' WHEN '3' THEN 'Janda/Duda' ELSE '' END, %10, LEFT(%11, 100), SUBSTRING(%11, 101, 200), r.kdesa, r.kkecnama, "
              "%12, r.kpid, %13, '', %14, %14, '01', %15, '000', 0, '', '', %16, %16, '', %17, '', '', '', 0.00, %18, '1', '1', '1', "
              "'1', %18, '', '', '', %3, %19, %16, 'T', 'T', '0', '', '', '', '', IF(%20 = '', '0', %20), %21, '1900-01-01', NULL, "
              "'', %22, %23, 0, '', %24, %25, 'N', 'S14', %26 FROM {s}.cb_w w JOIN {s}.cb_r r ON r.datayibid = w.datayibid ORDER BY w.rn"))
            .arg(quote(office), sys, T("name"), T("gender"), T("birthplace"), T("idcardtype"), T("idcardno"), T("religion"),
                 T("maritalstatus"))
            .arg(T("mother_name"), T("idcard_alamat"), T("idcard_dati2"), T("idcard_kodepos"), T("notelp"),
                 quote(GetParam(QStringLiteral("NS_KODE_GROUP2_FINTECH"), QStringLiteral("001"))), T("company"), quote(b.emailKredit.isNull() ? QStringLiteral("") : b.emailKredit),
                 T("sumberdana"))
            .arg(T("country"), T("no_kartukeluarga"), T("pasangan_nama"), user, T("id_pasangan"), T("education"), T("okupasi"),
                 T("sektor_ekonomi")),
        s(QStringLiteral("INSERT INTO {s}.nasabah_alamat (%1) SELECT %2 FROM {s}.cb_w w JOIN {s}.cb_r r ON r.datayibid = w.datayibid "
                         "ORDER BY w.rn"))
            .arg(alamatColumns.join(QStringLiteral(", ")), alamatValues),
        s(QStringLiteral(
              "INSERT INTO {s}.nasabah_cdd_edd (nasabah_id, nama_nasabah, kode_kantor, tglcddedd, no_identitas, lokasi_usaha, "
              "lokasi_usaha_nilai, bidang_usaha, bidang_usaha_nilai, nilai_transaksi, nilai_transaksi_nilai, kegiatan_usaha, "
              "kegiatan_usaha_nilai, struktur_kepemilikkan, struktur_kepemilikkan_nilai, informasilain, informasilain_nilai, "
              "lama_tinggal, detail_pekerjaan, penghasilan_tambahan, pinjaman_lain_nilai, pinjaman_lain, hub_usaha_luar_negeri_nilai, "
              "hub_usaha_luar_negeri, hub_keluarga_luar_negeri_nilai, hub_keluarga_luar_negeri, catatan, no_identitas_nilai) SELECT "
              "w.nasabah_id, %1, %2, %3, 'null', 'null', 1, 'null', 1, 'null', 1, 'null', 1, 'null', 1, 'null', 1, 'null', 'null', "
              "'null', 2, 'null', 2, 'null', 2, 'null', 'null', 1 FROM {s}.cb_w w ORDER BY w.rn"))
            .arg(T("name"), quote(office), sys),
        s(QStringLiteral(
              "INSERT INTO {s}.kredit (no_rekening, no_alternatif, nasabah_id, penjamin, pekerjaan_penjamin, bi_gol_penjamin, "
              "bi_sektor_ekonomi, bi_jenis_penggunaan, kode_keterkaitan, jml_pinjaman, jml_mark_up, suku_bunga, satuan_waktu_angsuran, "
              "periode_angsuran, jml_angsuran, kode_produk, type_kredit, tgl_realisasi, tgl_pengikatan, tgl_jatuh_tempo, kode_group1, "
              "kode_group2, kode_group3, kode_group4, kode_group5, kode_group6, kode_group7, kode_chanelling, rekomendasi_ca, userid, "
              "norek_tabungan, norek_tawab, verifikasi, status, tgl_tagihan, nama_pasangan, jenis_agunan, ikatan_agunan, "
              "tgl_mulai_asuransi, tgl_jt_asuransi, tgl_mulai_asuransi_jiwa, tgl_jt_asuransi_jiwa, tgl_penilaian_agunan, "
              "tgl_addendum_old, is_advance, type_kolek, grace_period, kode_sumber_dana, kode_kantor, kode_integrasi, no_spk, no_sppk, "
              "status_kredit, no_rekening_old_kolek, suku_bunga_vs, flg_annuitas, application_id) SELECT w.no_rekening, %1, "
              "w.nasabah_id, '', '', '000', '1020', '39', '2', w.jml_pinjaman, 0, %2, %3, 1, w.jml_angsuran, %4, %5, w.realisasi, %6, "
              "w.jatuh_tempo, %7, %7, %8, '15', %9, '0.001', %10, '046', 'N', %11, %12, %12, '0', 0, DAY(w.realisasi), %13, '8', 'z', "
              "w.realisasi, w.realisasi, w.realisasi, w.realisasi, w.realisasi, w.realisasi, '0', %14, 0, '03', %15, %16, w.no_spk, "
              "w.no_spk, 'NEW', '1', w.rate_vs, 1, '-' FROM {s}.cb_w w ORDER BY w.rn"))
            .arg(T("orederid"), rate, quote(b.satuanWaktu), quote(b.kode_produk), quote(typeKredit), quote(b.tgl_pengikatan.toString(Qt::ISODate)),
                 group1, quote(GetParam(QStringLiteral("KRE_KODE_GROUP3_FINTECH"), QStringLiteral("01"))),
                 quote(GetParam(QStringLiteral("KRE_KODE_GROUP5_FINTECH"), QStringLiteral("00.006628"))))
            .arg(quote(GetParam(QStringLiteral("KRE_KODE_GROUP7_FINTECH"), QStringLiteral("001"))), user, quote(b.tabunganAngsuran),
                 T("pasangan_nama"), quote(b.typeKolek), quote(office), integrasi),
        s(QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, angsuran_ke, pokok, bunga, "
                         "adm_lainnya, keterangan, verifikasi, userid, kode_trans, debius, accrual, posted_to_gl, bunga_tunggakan) SELECT "
                         "{s}.get_next_id(), b.tgl_trans, w.no_rekening, '200', b.angsuran_ke, b.pokok, b.bunga, b.adm, CONCAT('Tagihan Ke ', "
                         "b.angsuran_ke), '0', %1, '201', 0, '', 1, 0 FROM {s}.cb_w w JOIN {s}.cb_b b ON b.agreementno = w.agreementno "
                         "ORDER BY w.rn, b.angsuran_ke"))
            .arg(user),
        s(QStringLiteral("INSERT INTO {s}.slik_kredit ") + partner::SlikKreditColumns() + QStringLiteral(
              " SELECT 'D', w.no_rekening, w.nasabah_id, '9', 'P02', '00', w.no_rekening, w.realisasi, "
              "w.no_rekening, w.realisasi, 0, w.realisasi, w.realisasi, w.jatuh_tempo, 'UM', '1', '3', '009000', %1, w.jml_pinjaman, "
              "'IDR', %2, '1', '001', '', %3, w.jml_pinjaman, w.jml_pinjaman, 0, 0, 0, 0, '1', w.realisasi, '', 0, 0, 0, 0, 0, NULL, "
              "NULL, NULL, '00', NULL, '', %4, 'C' FROM {s}.cb_w w ORDER BY w.rn"))
            .arg(kodeDati, rate, sumberDana, sandi.arg(quote(office))),
        s(QStringLiteral(
              "INSERT INTO {s}.apolo_f0600_kredit (sandi_kantor, nasabah_id, no_identitas, kode_kelompok_kredit, no_rekening, jenis, "
              "status_restrukturisasi, jenis_penggunaan, hubungan_bank, sumber_dana_pelunasan, periode_pembayaran_pokok, "
              "periode_pembayaran_bunga, jangka_waktu_mulai, jangka_waktu_jatuh_tempo, angsuran_pokok_pertama, kualitas, "
              "tgl_mulai_macet, jml_hari_tunggakan_pokok, jml_hari_tunggakan_bunga, nominal_tunggakan_pokok, nominal_tunggakan_bunga, "
              "jenis_debitur, sandi_bank, sektor_ekonomi, kategori_usaha, lokasi_penggunaan, suku_bunga_persentase, "
              "suku_bunga_cara_hitung, golongan_penjamin, status_bmpk) SELECT %1, w.nasabah_id, '', '', w.no_rekening, '05', '10', "
              "'10', '20', '32', '3', '3', w.realisasi, w.jatuh_tempo, w.realisasi, '1', '1900-01-01', 0, 0, 0, 0, '875', '', "
              "'009000', '4', %2, %3, '11', '000', '00' FROM {s}.cb_w w ORDER BY w.rn"))
            .arg(sandi.arg(quote(LoginKodeKantor)), kodeDati, rate),
        s(QStringLiteral("INSERT INTO {s}.jaminan_header_fintech (id, nomor, no_reff, tgl, nama, alamat, kota, jenis_jaminan, "
                         "roda_kendaraan, `status`, ket, kode_kantor, no_rekening, tgl_realisasi, verifikasi) SELECT w.jaminan_id, "
                         "w.nomor_jaminan, w.nomor_jaminan, %1, %2, %3, %4, 'BPKB', '0', 'CHANNELING', 'KTA FINTECH', %5, w.no_rekening, "
                         "w.realisasi, '0' FROM {s}.cb_w w ORDER BY w.rn"))
            .arg(sys, T("name"), T("idcard_alamat"), kota.arg(quote(LoginKodeKantor)), quote(office)),
        s(QStringLiteral(
              "INSERT INTO {s}.jaminan_dokument_fintech (id, no_reff, jenis, jenis_agunan_detail, nomor_bpkb, nama_bpkb, alamat_bpkb, "
              "kota_bpkb, kd_jenis, kd_merk, no_rangka, no_mesin, warna, tahun, no_polisi, no_stnk, tgl_expired_stnk, no_shm, no_shgb, "
              "tgl_sertifikat, tgl_jt_shgb, no_surat_ukur, luas_tanah, ikatan_agunan_detail, nilai_taksasi_detail, nilai_njop_detail, "
              "nilai_pasar_detail, nilai_apht_detail, agunan_id, verifikasi, kode_kantor, tgl_register, kode_kantor_lokasi_jaminan, "
              "no_rekening_agunan, keterangan) SELECT w.dokumen_id, w.nomor_jaminan, 'BPKB', '5', %1, %2, %3, %4, 'MT', %5, %6, %7, %8, "
              "%9, %10, '', w.expiredate_jaminan, '', '', '1900-01-01', '1900-01-01', '', 0, 'h', IFNULL(w.nilai_jaminan, 0), 0, 0, 0, "
              "w.agunan_id, '0', %11, %12, %11, w.no_rekening, 'KTA FINTECH' FROM {s}.cb_w w ORDER BY w.rn"))
            .arg(T("nobpkb_jaminan"), T("namapemilik_jaminan"), T("idcard_alamat"), T("idcard_dati2"), T("merk_jaminan"),
                 T("norangka_jaminan"), T("nomesin_jaminan"), T("warna_jaminan"), T("tahun_jaminan"))
            .arg(T("nopolisi_jaminan"), quote(office), sys),
    };
    for (const QString& sql : regionStatements)
        if (!run(sql))
            return false;
    // From here to the commit only row statements may run: DDL in MySQL commits implicitly and
    // would split the pass in two.
    if (!c.startTransaction())
        return false;
    // The identifiers have to be on cb_w before the clash check joins on them; while they are
    // NULL, those joins match nothing and the check would pass without testing a number.
    for (const QString& sql : statements)
        if (!run(sql))
            return false;
    // The numbers' guards: none of the block may be stored already, and the
    // applicants are customers the bank does not know by identity number.
    const QString clashes = GetSQLValue(s(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM {s}.cb_w w JOIN {s}.nasabah n ON n.nasabah_id = w.nasabah_id) + (SELECT COUNT(*) FROM {s}.cb_w w "
        "JOIN {s}.nasabah n ON n.no_id = TRIM(w.idcardno) WHERE TRIM(w.idcardno) <> '') + (SELECT COUNT(*) FROM {s}.cb_w w "
        "JOIN {s}.kredit k ON k.no_rekening = w.no_rekening) + (SELECT COUNT(*) FROM {s}.cb_w w JOIN {s}.jaminan_header h ON h.nomor = "
        "w.nomor_jaminan) + (SELECT COUNT(*) FROM {s}.cb_w w JOIN {s}.jaminan_header_fintech h ON h.nomor = w.nomor_jaminan) + "
        "(SELECT COUNT(*) FROM {s}.cb_w w JOIN {s}.jaminan_dokument_fintech d ON d.agunan_id = w.agunan_id) AS hasil")));
    // Compared as text, so anything but a plain 0, an empty answer included, stops the pass.
    // Returning here leaves the transaction open for setBased to roll back, which also undoes the
    // moved counters.
    if (clashes != u"0") {
        std::fprintf(stderr, "floor: %s numbers or customers taken\n", qPrintable(clashes));
        return false;
    }
    for (const QString& sql : write)
        if (!run(sql))
            return false;
    // The outcome goes to the caller twice: f.ok decides whether the round counts, the return
    // value whether setBased looks for a transaction to roll back.
    f.ok = c.commit();
    return f.ok;
}

// Wraps floorPass with the trip count, the rollback and the clean-up, so that floorPass can return
// from any step.
FloorFigures setBased()
{
    FloorFigures f;
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    c.monitor = [&f](const QString&) { ++f.trips; };
    // A failure while loading or looking up regions comes before the transaction starts, so there
    // is not always something to roll back.
    if (!floorPass(f) && c.inTransaction())
        c.rollback();
    // Cleared before the drops, which therefore do not count as the floor's round trips, and
    // before f goes out of reach of the lambda.
    c.monitor = nullptr;
    RunBenchSql(s(QStringLiteral("DROP TABLE IF EXISTS {s}.cb_w, {s}.cb_b")));
    // floorPass creates cb_r without dropping an earlier one, and a temporary table lives as long
    // as its connection. Left in place, it would make the CREATE of the next round fail.
    RunBenchSql(s(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS {s}.cb_r")));
    return f;
}

// ---- What a pass leaves

const std::vector<BenchRowKind>& kinds()
{
    // The filters on customers and counters are the patterns that reset deletes by, so the bank's
    // own rows stay out of the comparison. The generated keys kretrans_id and id are named as the
    // columns to set aside. The numbering tables are included, which means the floor's advanced
    // positions have to end where the screen's own drawing ends.
    static const std::vector<BenchRowKind> k{
        {"applicants", "{s}", "data_yib", "", "1", {}, "''"},
        {"customers", "{s}", "nasabah", "", "x.no_id LIKE '3201000000%'", {}, "''"},
        {"numbers", "{s}", "sys_nomor_template", "", "1", {}, "''"},
        {"counters", "{s}", "counter", "", "x.setting LIKE 'ASSET_IN%'", {}, "''"},
        {"id counters", "{s}", "sys_auto_id", "", "x.table_name LIKE 'jaminan%fintech'", {}, "''"},
        {"addresses", "{s}", "nasabah_alamat", "", "1", {}, "''"},
        {"due diligence", "{s}", "nasabah_cdd_edd", "", "1", {}, "''"},
        {"loans", "{s}", "kredit", "", "1", {}, "''"},
        {"bills", "{s}", "kretrans", "", "1", {"kretrans_id"}, "''"},
        {"SLIK rows", "{s}", "slik_kredit", "", "1", {}, "''"},
        {"APOLO rows", "{s}", "apolo_f0600_kredit", "", "1", {}, "''"},
        {"custody packages", "{s}", "jaminan_header_fintech", "", "1", {"id"}, "''"},
        {"custody documents", "{s}", "jaminan_dokument_fintech", "", "1", {"id"}, "''"},
    };
    return k;
}

void measure()
{
    RunFigures run;
    FloorFigures floor;
    // Both callbacks overwrite their figures each round, which is why the printed ones are from
    // the last. The screen's pass counts only when every applicant was booked: with one refused,
    // the two sides would not have done the same work.
    const RoundsAgainstFloor r = RunRoundsAgainstFloor(
        g_rounds, kinds(), s, reset, [&] { run = throughTheScreen(); return run.booked == g_rows; },
        [&] { floor = setBased(); return floor.ok; });
    // A failed round prints no times for this size, and main goes on to the next.
    if (!r.ok)
        return;
    // A double, since an integer 1 / g_rows would be 0 for any count above one. 25,000 trips for
    // 10,000 applicants print as 2.5 a row. The floor's figures are printed for the whole pass,
    // because its statements cover many rows at once.
    const double perRow = 1.0 / g_rows;
    std::printf("%d applicants (last round): %d booked, %.1f round trips and %.1f server statements a row | floor %lld round trips, "
                "%lld server statements\n",
                g_rows, run.booked, double(run.trips) * perRow, double(r.oursStatements) * perRow,
                static_cast<long long>(floor.trips), static_cast<long long>(r.floorStatements));
    PrintAgainstFloor(qPrintable(QStringLiteral("collective loan booking, %1 rows").arg(g_rows)), "s", r.ours, r.floor);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // An unset or unreadable variable gives 0, which keeps the default of three rounds, as a
    // negative one does.
    if (const int r = qEnvironmentVariableIntValue("BENCH_ROUNDS"); r > 0)
        g_rounds = r;
    for (int n : BenchSizes(argc, argv, {10000, 100000})) {
        // Set before prepare, which loads exactly this many applicants.
        g_rows = n;
        // Leaves the loop but not the program: the schema is still dropped and the exit code stays
        // 0, so a machine without a test server counts as skipped and not as failed.
        if (!prepare()) {
            std::fprintf(stderr, "no test server\n");
            break;
        }
        measure();
    }
    DropBenchSchema(kSchema);
    return 0;
}
