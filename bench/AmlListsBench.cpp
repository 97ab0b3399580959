// The customer risk (IRA) lists and the AML/CFT customer list over generated
// customers (100,000 accounts by default: 60% savings, 15% deposits, 25%
// loans, two accounts a customer on average, 10% of the customers business
// entities, 70% with a due-diligence row). Ours: each IRA layout as the
// screen loads it (the positions of the date in one statement, the layout in
// pages of 1,000 customers in key order, on one session, its rows read back)
// and the APU-PPT list's declared statement read back. The floor: one
// INSERT ... SELECT per layout straight from the snapshots and the customer
// tables, read back; for the APU-PPT list the same selection with the class
// computed once in a derived table. Min and median of three passes each, the
// process's peak memory, and the rows that differ between ours and the floor
// (0 expected). Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped
// without. Argument: the number of accounts.
#include "bench/BenchDb.h"
#include "regulatory/rules/IraStatements.h"

#include "platform/sheet/DataTable.h"

#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

// False until the data is in place. main hands it to RunDbBenchmarks together with prepare, and
// both benchmarks test it before they touch the server, so a run without one ends in a skip
// message.
bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_aml");
// Read by expand() at each call, so it has to be set before the first statement is expanded; main
// does that ahead of everything else.
int g_accounts = 100'000;

// Works on its own copy and fills in the schema and the row counts. With 100,000 accounts {c}
// becomes 50000, {tab} 60000, {dep} 15000 and {kre} 25000. Text without placeholders comes back
// unchanged, so expanding twice does no harm. The products are int arithmetic, which holds up to
// about 35 million accounts.
QString expand(QString s)
{
    const int n = g_accounts;
    return s.replace(QStringLiteral("{s}"), kSchema)
        .replace(QStringLiteral("{c}"), QString::number(n / 2))
        .replace(QStringLiteral("{tab}"), QString::number(n * 60 / 100))
        .replace(QStringLiteral("{dep}"), QString::number(n * 15 / 100))
        .replace(QStringLiteral("{kre}"), QString::number(n * 25 / 100));
}

bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

// The high-water mark of this process, in kilobytes on Linux. It never falls, so a figure printed
// for a later layout also covers whatever the earlier ones needed; memory used inside the server
// is not part of it.
long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Builds customers, their addresses and due-diligence rows, the code tables and the three
// snapshots of 2024-06-30, in that order, and stops with false at the first statement that fails.
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    // Turns a sequence expression into a customer key: 1 gives N00000001. All tables build their
    // keys through this one pattern, otherwise the joins on nasabah_id would find nothing.
    const QString id = QStringLiteral("CONCAT('N', LPAD(%1, 8, '0'))");
    // The share of each kind comes from MOD on the sequence number, so every run generates the
    // same rows. With 50,000 customers, savings accounts 1 to 50,000 go to one customer each and
    // the other 10,000 wrap round to customers 1 to 10,000. Deposits and loans step by 7 and 13 to
    // scatter over the keys. ANALYZE stays last, so that the optimizer's statistics describe the
    // full tables.
    const QStringList sql = {
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, kode_kantor, jenis_debitur, no_id, alamat, desa, kecamatan, "
                       "kodepos, kota_kab, tempatlahir, tgllahir, kode_group1, alamat_legal, kode_sumber_penghasilan, penghasilan_utama, "
                       "no_akte_awal) SELECT %1, IF(MOD(seq, 10) = 0, IF(MOD(seq, 20) = 0, CONCAT('PT USAHA ', seq), "
                       "CONCAT('CV USAHA ', seq)), CONCAT('NASABAH ', seq)), IF(MOD(seq, 3) = 0, '002', '001'), "
                       "IF(MOD(seq, 10) = 0, '1', '0'), CONCAT('32', seq), CONCAT('JL. ', MOD(seq, 997)), 'DESA', 'KEC', '40000', "
                       "'BANDUNG', 'GARUT', DATE '1970-01-01' + INTERVAL MOD(seq, 9000) DAY, 'P1', "
                       "IF(MOD(seq, 4) = 0, 'KTP', 'LAIN'), '1', 1000000 + MOD(seq, 1000), CONCAT('AKTA-', seq) FROM seq_1_to_{c}")
            .arg(id.arg(QStringLiteral("seq"))),
        QStringLiteral("INSERT INTO {s}.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, ktp_nama_provinsi, ktp_nama_kabupaten, "
                       "lain_alamat) SELECT %1, CONCAT('JL. KTP ', seq), '001', '002', 'JAWA BARAT', 'KAB. GARUT', 'JL. LAIN' "
                       "FROM seq_1_to_{c} WHERE MOD(seq, 2) = 0")
            .arg(id.arg(QStringLiteral("seq"))),
        QStringLiteral("INSERT INTO {s}.nasabah_cdd_edd (nasabah_id, nama_nasabah, kode_kantor, tglcddedd, no_identitas_nilai, "
                       "lokasi_usaha_nilai, bidang_usaha_nilai, kegiatan_usaha, bidang_usaha) SELECT %1, CONCAT('NASABAH ', seq), "
                       "IF(MOD(seq, 3) = 0, '002', '001'), DATE '2024-01-01' + INTERVAL MOD(seq, 180) DAY, 1 + MOD(seq, 3), "
                       "1 + MOD(seq, 2), 1, 'DAGANG', 'RETAIL' FROM seq_1_to_{c} WHERE MOD(seq, 10) < 7")
            .arg(id.arg(QStringLiteral("seq"))),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT'), "
                       "('002', '001', 'KAS')"),
        QStringLiteral("REPLACE INTO {s}.css_kode_group1 (kode_group1, deskripsi_group1) VALUES ('P1', 'PEDAGANG')"),
        QStringLiteral("REPLACE INTO {s}.css_sumber_penghasilan (kode_sumber_penghasilan, desk_sumber_penghasilan) VALUES ('1', 'GAJI')"),
        // Every customer a savings account first, the rest spread over them;
        // one in fifty savings balances is 0 (left out).
        QStringLiteral("INSERT INTO {s}.tab_nominatif (tgl_laporan, no_rekening, nasabah_id, alamat, saldo_akhir, nama_produk, nama_dati2) "
                       "SELECT '2024-06-30', CONCAT('T', LPAD(seq, 8, '0')), %1, CONCAT('JL. ', seq), IF(MOD(seq, 50) = 7, 0, "
                       "100000 + MOD(seq, 1000)), 'TABUNGAN', 'KOTA BANDUNG' FROM seq_1_to_{tab}")
            .arg(id.arg(QStringLiteral("1 + MOD(seq - 1, {c})"))),
        QStringLiteral("INSERT INTO {s}.dep_nominatif (tgl_laporan, no_rekening, nasabah_id, alamat, saldo_akhir, nama_produk, nama_dati2) "
                       "SELECT '2024-06-30', CONCAT('D', LPAD(seq, 8, '0')), %1, CONCAT('JL. ', seq), 5000000 + seq, 'DEPOSITO', "
                       "'KOTA BANDUNG' FROM seq_1_to_{dep}")
            .arg(id.arg(QStringLiteral("1 + MOD(seq * 7, {c})"))),
        QStringLiteral("INSERT INTO {s}.kre_nominatif (tgl_laporan, no_rekening, nasabah_id, kode_produk, baki_debet, alamat, kota) "
                       "SELECT '2024-06-30', CONCAT('K', LPAD(seq, 8, '0')), %1, '01', 2000000 + seq, CONCAT('JL. ', seq), 'BANDUNG' "
                       "FROM seq_1_to_{kre}")
            .arg(id.arg(QStringLiteral("1 + MOD(seq * 13, {c})"))),
        QStringLiteral("ANALYZE TABLE {s}.nasabah, {s}.nasabah_alamat, {s}.nasabah_cdd_edd, {s}.tab_nominatif, {s}.dep_nominatif, "
                       "{s}.kre_nominatif"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    return true;
}

// The names keep their {s} on purpose: the floor's table names are made by cutting those first
// four characters with mid(4), so "{s}.ira_v1" becomes "{s}.floor_ira_v1". Expanded names would be
// cut in the wrong place.
const ira::Tables kTables{QStringLiteral("{s}.ira_pos"), QStringLiteral("{s}.ira_v1"), QStringLiteral("{s}.ira_ind"),
                          QStringLiteral("{s}.ira_badan")};

// The same names with the real schema, for the ira statement builders, whose text goes straight to
// RunBenchSql and not through run().
ira::Tables expanded()
{
    return {expand(kTables.positions), expand(kTables.version1), expand(kTables.individu), expand(kTables.badan)};
}

// The screen's load of `layout` on the main session, its rows read back.
int ours(ira::Layout layout)
{
    const ira::Tables t = expanded();
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // Each pass starts from empty tables; rows left by the pass before would otherwise be mixed
    // with the new ones.
    for (const QString& table : {t.positions, t.version1, t.individu, t.badan})
        RunBenchSql(QStringLiteral("TRUNCATE TABLE ") + table);
    // FillPositions takes no date, and a user variable exists only in the session that set it. The
    // day has to equal the tgl_laporan of the generated snapshots.
    RunBenchSql(QStringLiteral("SET @pv_per_tgl = '2024-06-30'"));
    RunBenchSql(ira::FillPositions(t, kSchema, layout));
    // Holds a quoted SQL literal, not a bare key, because it is placed in the statement text as it
    // is; hence the quote() on each later page end.
    QString after = QStringLiteral("''");
    for (;;) {
        zdb::SqlQuery end(&c, ira::PageEnd(t, after, 1000));
        // An aggregate over no rows still returns one row holding NULL, so an empty result and a
        // NULL both count as the end of the customers.
        if (!end.open() || end.isEmpty() || end.value(0, 0).isNull())
            break;
        const QString last = c.quote(end.value(0, 0).toString());
        // A row count is never negative, so -1 in the printed line marks a page that could not be
        // filled.
        if (!RunBenchSql(ira::FillPage(layout, t, kSchema, after, last)))
            return -1;
        // The next page begins behind this key. Without the step the loop would fill the same page
        // for ever.
        after = last;
    }
    // Reading every row back is part of the measured time, as it is in floorRun().
    return zsheet::DataTable::fetch(c, QStringLiteral("SELECT * FROM ") + t.of(layout)).rowCount();
}

// The floor of `layout`: one INSERT ... SELECT from the snapshots.
QString floorSql(ira::Layout layout)
{
    // The positions as a derived table in place of the work table.
    const QString positions = QStringLiteral(
        "(SELECT s.nasabah_id, s.no_rekening, s.alamat, s.saldo_akhir, s.`type`, s.nama_kab, n.tempatlahir, n.tgllahir, "
        "n.no_id AS no_identitas FROM (SELECT nasabah_id, no_rekening, alamat, saldo_akhir, 'TABUNGAN' AS `type`, nama_dati2 AS nama_kab "
        "FROM {s}.tab_nominatif WHERE tgl_laporan = '2024-06-30' UNION ALL SELECT nasabah_id, no_rekening, alamat, saldo_akhir, "
        "'DEPOSITO', nama_dati2 FROM {s}.dep_nominatif WHERE tgl_laporan = '2024-06-30' UNION ALL SELECT nasabah_id, no_rekening, alamat, "
        "baki_debet, 'KREDIT', kota FROM {s}.kre_nominatif WHERE tgl_laporan = '2024-06-30') s "
        "JOIN {s}.nasabah n ON n.nasabah_id = s.nasabah_id WHERE s.saldo_akhir > 0)");
    // The layout's own statement over the derived positions, every customer at once.
    QString sql = ira::FillPage(layout, expanded(), kSchema, QStringLiteral("''"), QStringLiteral("'~'"));
    // Points the statement at the floor's own table, so ours keeps its rows for the comparison.
    // This is plain text replacement and relies on FillPage writing the table names exactly as
    // expanded() gives them.
    sql.replace(expand(kTables.of(layout)), expand(QStringLiteral("{s}.floor_") + kTables.of(layout).mid(4)));
    // A derived table must have an alias, so this holds only while FillPage gives the positions
    // table one wherever it reads from it.
    sql.replace(expand(kTables.positions), expand(positions));
    return sql;
}

// Takes the same steps as ours(), emptying, filling and reading back, so that the two times cover
// the same work. The floor tables must exist already; BM_IraLayouts creates them.
int floorRun(ira::Layout layout)
{
    const QString table = expand(QStringLiteral("{s}.floor_") + kTables.of(layout).mid(4));
    RunBenchSql(QStringLiteral("TRUNCATE TABLE ") + table);
    RunBenchSql(floorSql(layout));
    return zsheet::DataTable::fetch(dm_qln1->MyCon2, QStringLiteral("SELECT * FROM ") + table).rowCount();
}

// First value of the first row as a number, or -1 when the query fails or returns nothing, which
// COUNT(*) itself cannot give.
qlonglong one(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, expand(sql));
    return q.open() && !q.isEmpty() ? q.value(0, 0).toLongLong() : -1;
}

void BM_IraLayouts(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const ira::Tables t = expanded();
    // Without the word TEMPORARY these become ordinary tables of the bench schema, not tied to the
    // session that creates them. They have to come before the floor tables, which copy their
    // structure with LIKE.
    for (const QString& create : ira::CreateStatements(t))
        RunBenchSql(QString(create).replace(QStringLiteral("TEMPORARY "), QString()));
    for (const char* name : {"ira_v1", "ira_ind", "ira_badan"})
        run(QStringLiteral("CREATE TABLE {s}.floor_%1 LIKE {s}.%1").arg(QString::fromLatin1(name)));
    // One layout with its join condition for matching rows. Customer and account pair the rows,
    // the other columns must agree. A plain = never matches NULL, so a NULL there makes a row
    // count as differing, while <=> takes two NULLs as equal.
    struct Shape {
        ira::Layout layout;
        const char* name;
        QString same;  // ours x against the floor's y
    } shapes[] = {
        {ira::Layout::Version1, "IRA version 1", QStringLiteral("y.nomor_cif = x.nomor_cif AND y.no_rekening = x.no_rekening "
                                                                 "AND y.Resiko = x.Resiko AND y.nama_nasabah = x.nama_nasabah")},
        {ira::Layout::Individu, "IRA individuals", QStringLiteral("y.nomor_cif = x.nomor_cif AND y.no_rekening = x.no_rekening "
                                                                   "AND y.saldo_akhir = x.saldo_akhir AND y.alamat <=> x.alamat")},
        {ira::Layout::Badan, "IRA business entities", QStringLiteral("y.nomor_cif = x.nomor_cif AND y.no_rekening = x.no_rekening "
                                                                      "AND y.bentuk_korporasi <=> x.bentuk_korporasi")},
    };
    for (auto _ : state) {
        for (const Shape& s : shapes) {
            std::vector<double> o, f;
            int rowsOurs = 0, rowsFloor = 0;
            // The two sides take turns, so a server that warms up or slows down during the run
            // affects both and not just one.
            for (int i = 0; i < 3; ++i) {
                o.push_back(SecondsOf([&] { rowsOurs = ours(s.layout); }));
                f.push_back(SecondsOf([&] { rowsFloor = floorRun(s.layout); }));
            }
            const QString mine = kTables.of(s.layout), theirs = QStringLiteral("{s}.floor_") + kTables.of(s.layout).mid(4);
            // Rows of ours without a partner in the floor. The join needs equal nomor_cif, so a
            // NULL on the y side can only mean that no row matched.
            const qlonglong missing = one(QStringLiteral("SELECT COUNT(*) FROM %1 x LEFT JOIN %2 y ON %3 WHERE y.nomor_cif IS NULL")
                                              .arg(mine, theirs, s.same));
            // The same count with the tables swapped, for rows only the floor has. One account
            // with another Resiko is found in both directions and adds 2 to the total. Identical
            // duplicates match and add nothing; they show only in the row counts.
            const qlonglong extra = one(QStringLiteral("SELECT COUNT(*) FROM %2 x LEFT JOIN %1 y ON %3 WHERE y.nomor_cif IS NULL")
                                            .arg(mine, theirs, s.same));
            std::printf("%s: %d rows ours, %d floor, differing %lld; peak memory %ld KB\n", s.name, rowsOurs, rowsFloor,
                        missing + extra, peakKb());
            PrintAgainstFloor(s.name, "s", o, f);
        }
    }
}
// One iteration is enough, since the passes are repeated and timed inside; the floor tables are
// also created without IF NOT EXISTS, so the body is meant to run once.
BENCHMARK(BM_IraLayouts)->Unit(benchmark::kSecond)->Iterations(1);

// The APU-PPT list: the declared statement (every office, every class, the
// first half-year) against the selection with the class computed once.
void BM_ApuPptList(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    // The highest score decides the class: 1, 3 and 2 give 3, so Tinggi. GREATEST is NULL as soon
    // as one score is NULL, and such a customer falls to ELSE, Rendah.
    const QString cls = QStringLiteral(
        "CASE GREATEST(c.no_identitas_nilai, c.lokasi_usaha_nilai, c.bidang_usaha_nilai, c.nilai_transaksi_nilai, "
        "c.kegiatan_usaha_nilai, c.struktur_kepemilikkan_nilai, c.informasilain_nilai, c.produk_jasa_nilai, "
        "c.termasuk_dttot_nilai) WHEN 3 THEN 'Tinggi' WHEN 2 THEN 'Menengah' ELSE 'Rendah' END");
    // The class expression stands here twice, in the column list and in the filter. 'Tinggi' =
    // 'ALL' is the test for an unfiltered list and is false here, so only class Tinggi comes
    // through.
    const QString declared = expand(QStringLiteral(
        "SELECT n.nasabah_id, n.nama_nasabah, n.no_id AS no_identitas, n.alamat, IFNULL(g.deskripsi_group1, '') AS pekerjaan, "
        "c.tglcddedd, %1 AS resiko, n.kode_kantor, IFNULL(k.nama_kantor, '') AS nama_kantor FROM {s}.nasabah_cdd_edd c "
        "JOIN {s}.nasabah n ON n.nasabah_id = c.nasabah_id LEFT JOIN {s}.css_kode_group1 g ON g.kode_group1 = n.kode_group1 "
        "LEFT JOIN {s}.app_kode_kantor k ON k.kode_kantor = n.kode_kantor WHERE c.tglcddedd BETWEEN '2024-01-01' AND '2024-06-30' "
        "AND ('Tinggi' = 'ALL' OR %1 = 'Tinggi') ORDER BY n.kode_kantor, n.nasabah_id").arg(cls));
    // The outer filter uses the class already computed inside. The order matches the declared
    // statement's, which the comparison below depends on.
    const QString floor = expand(QStringLiteral(
        "SELECT x.* FROM (SELECT n.nasabah_id, n.nama_nasabah, n.no_id AS no_identitas, n.alamat, g.deskripsi_group1 AS pekerjaan, "
        "c.tglcddedd, %1 AS resiko, n.kode_kantor, k.nama_kantor FROM {s}.nasabah_cdd_edd c JOIN {s}.nasabah n "
        "ON n.nasabah_id = c.nasabah_id LEFT JOIN {s}.css_kode_group1 g ON g.kode_group1 = n.kode_group1 "
        "LEFT JOIN {s}.app_kode_kantor k ON k.kode_kantor = n.kode_kantor WHERE c.tglcddedd BETWEEN '2024-01-01' AND '2024-06-30') x "
        "WHERE x.resiko = 'Tinggi' ORDER BY x.kode_kantor, x.nasabah_id").arg(cls));
    for (auto _ : state) {
        std::vector<double> o, f;
        QStringList a, b;
        // Only these columns are compared. The floor leaves out IFNULL, so a missing occupation or
        // office name is NULL there and an empty text in ours, without counting as a difference.
        const QStringList columns{QStringLiteral("nasabah_id"), QStringLiteral("resiko"), QStringLiteral("kode_kantor")};
        for (int i = 0; i < 3; ++i) {
            // The time includes turning the rows into text lines, on both sides alike.
            o.push_back(SecondsOf([&] { a = BenchPrintedLines(zsheet::DataTable::fetch(dm_qln1->MyCon2, declared), columns); }));
            f.push_back(SecondsOf([&] { b = BenchPrintedLines(zsheet::DataTable::fetch(dm_qln1->MyCon2, floor), columns); }));
        }
        // The lists are compared line by line, so the same rows in another order also print NO.
        // Only the last pass is compared.
        std::printf("APU-PPT list: %lld rows ours, %lld floor, equal %s; peak memory %ld KB\n", qlonglong(a.size()), qlonglong(b.size()),
                    a == b ? "yes" : "NO", peakKb());
        PrintAgainstFloor("APU-PPT list (class Tinggi)", "s", o, f);
    }
}
BENCHMARK(BM_ApuPptList)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // Has to precede RunDbBenchmarks, because prepare sizes its tables from it.
    g_accounts = BenchSizes(argc, argv, {100'000}).at(0);
    // Leaves only the program name for the benchmark library, which would otherwise be given the
    // account count as an option of its own.
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
