// The SLIK browser's three selections and the SLIK reporting status report
// over a generated book (100,000 loan accounts by default, one customer per
// two loans, one in ten a business, half with an address row; one facility
// row per loan, one debtor row per individual, one collateral row per three
// loans; one loan in twenty paid off, one in forty written off, one in fifty
// foreclosed, one in a hundred unverified; offices 001 and 002 of branch
// 001, 010 of branch 010). Ours: each selection's statement as the browser
// builds it (the whole list, not only its first page) for office 001 and
// individuals, and the status report's declared steps for the whole bank.
// The floor: the same rows selected straight from kredit and nasabah, and
// for the report from slik_kredit and the segment tables without the view,
// the collateral counted in one derived table, every printed column. Min and median of three
// passes each, the process's peak memory, whether the rows are equal, and
// the check's fault count over every facility (F01) and individual debtor
// (D01) row. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped without.
// Argument: the number of loan accounts.
#include "bench/BenchDb.h"
#include "regulatory/LapSLIKPelapor.h"
#include "regulatory/rules/SlikSegments.h"

#include "platform/sheet/DataTable.h"

#include <QSet>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

namespace rules = regulatory::rules;

// Each of the three benchmarks reads this first and skips with an error while it is false, so none
// of them uses the connection without a filled schema. It goes to RunDbBenchmarks together with
// prepare.
bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_slik");
// Number of loans to generate. main sets it before prepare runs, and expand derives both the loan
// count and the customer count from it, so changing it after the tables are filled would make
// later texts disagree with the data.
int g_accounts = 100'000;

// Fills the placeholders of a statement: {s} the schema, {n} the loans, {c} the customers, which
// is half the loans by integer division. With 100,000 loans, seq_1_to_{c} becomes seq_1_to_50000,
// one of MariaDB's sequence tables. The loan insert takes MOD by {c}, so at least two loans are
// needed for {c} to be above zero.
QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema)
        .replace(QStringLiteral("{n}"), QString::number(g_accounts))
        .replace(QStringLiteral("{c}"), QString::number(g_accounts / 2));
}

bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

// Highest resident memory of the process so far, in kilobytes on Linux. The figure never falls, so
// each printed value also covers everything run before it, the fixture and the floor's reads
// included.
long peakKb()
{
    // Zeroed first, so a failed getrusage gives 0 and not a stray value.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Builds the book from sequence numbers alone, without random values, so that two runs of the same
// size hold the same rows and their times can be compared. Returns false at the first failure.
bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    // Customer key from a number: 7 gives N00000007. The insert into slik_kredit reads the number
    // back with SUBSTRING from the second character, so the one-letter prefix and the digits after
    // it must stay as they are.
    const QString cust = QStringLiteral("CONCAT('N', LPAD(%1, 8, '0'))");
    // Account key from seq: 5 gives 001.00000005. The prefix is the same for every loan and says
    // nothing of its office, which is held in kode_kantor.
    const QString acc = QStringLiteral("CONCAT('001.', LPAD(seq, 8, '0'))");
    // The order matters: slik_kredit is copied from kredit and the debtor tables from nasabah, and
    // ANALYZE comes last so that the optimizer's statistics describe the filled tables. Loan 50003
    // of 100,000 belongs to customer 1 + MOD(50002, 50000) = 3, and both rows get office 001 by
    // the same MOD 3. Paid-off, written-off, foreclosed and unverified loans have numbers ending
    // in 3, 5, 9 and 7, so no loan is in two of these states. Foreclosed loan 59 keeps a balance
    // of 300000, loan 9 none.
    const QStringList sql = {
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                       "('001', '001', 'PUSAT', '600'), ('002', '001', 'KAS', '601'), ('010', '010', 'GARUT', '610')"),
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, kode_kantor, jenis_debitur, alamat, desa, kecamatan, kodepos, "
                       "alamat_legal) SELECT %1, CONCAT('NASABAH ', seq), ELT(1 + MOD(seq, 3), '001', '002', '010'), "
                       "IF(MOD(seq, 10) = 0, '1', '0'), CONCAT('JL. ', MOD(seq, 997)), 'DESA', 'KEC', '40000', "
                       "ELT(1 + MOD(seq, 4), 'KTP', 'SURAT', 'KANTOR', 'LAIN') FROM seq_1_to_{c}")
            .arg(cust.arg(QStringLiteral("seq"))),
        QStringLiteral("INSERT INTO {s}.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, ktp_desa, ktp_kecamatan, ktp_kodepos, "
                       "surat_alamat, kerja_alamat, lain_alamat) SELECT %1, CONCAT('JL. KTP ', seq), '001', '002', 'DESA', 'KEC', '40001', "
                       "'JL. SURAT', 'JL. KANTOR', 'JL. LAIN' FROM seq_1_to_{c} WHERE MOD(seq, 2) = 0")
            .arg(cust.arg(QStringLiteral("seq"))),
        // Loans: the customer's office; states by the account's number.
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_integrasi, verifikasi, saldo_akhir, jml_pinjaman, "
                       "jml_angsuran, tgl_realisasi, tgl_jatuh_tempo, tgl_lunas, debius, saldo_akhir_debius, ayda, saldo_akhir_ayda_pokok, "
                       "suku_bunga) SELECT %1, %2, ELT(1 + MOD(1 + MOD(seq - 1, {c}), 3), '001', '002', '010'), '01', "
                       "IF(MOD(seq, 100) = 7, 0, 1), IF(MOD(seq, 20) = 3 OR MOD(seq, 40) = 5 OR MOD(seq, 50) = 9, 0, 1000000 + seq), "
                       "5000000 + seq, 12, DATE '2014-01-01' + INTERVAL MOD(seq, 4400) DAY, DATE '2027-01-01' + INTERVAL MOD(seq, 300) DAY, "
                       "IF(MOD(seq, 20) = 3, DATE '2015-06-01' + INTERVAL MOD(seq, 3500) DAY, NULL), IF(MOD(seq, 40) = 5, 1, 0), "
                       "IF(MOD(seq, 40) = 5, 700000, 0), IF(MOD(seq, 50) = 9, 1, 0), IF(MOD(seq, 50) = 9 AND MOD(seq, 100) <> 9, 300000, 0), "
                       "18 FROM seq_1_to_{n}")
            .arg(acc, cust.arg(QStringLiteral("1 + MOD(seq - 1, {c})"))),
        QStringLiteral("INSERT INTO {s}.slik_kredit (no_rekening, cif, kode_sifat_kredit, kode_jenis_kredit, kode_skim, kode_kategori_debitur, "
                       "kode_jenis_penggunaan, kode_orientasi_penggunaan, kode_sektor_ekonomi, kode_kab_kota, jenis_suku_bunga, "
                       "kredit_program_pemerintah, sumber_dana, tanggal_akad_awal, tanggal_awal_kredit, tanggal_mulai, tanggal_jatuh_tempo, "
                       "kode_kolektibilitas, prosentase_suku_bunga, baki_debet, kode_kondisi, tanggal_kondisi, kode_kantor_cabang, "
                       "operasi_data) SELECT no_rekening, nasabah_id, '9', '99', '99', '99', '3', '9', '009900', '0191', '1', '000', '600001', "
                       "tgl_realisasi, tgl_realisasi, tgl_realisasi, tgl_jatuh_tempo, IF(debius = 1, '5', '1'), suku_bunga, saldo_akhir, "
                       "IF(tgl_lunas IS NULL, '00', '02'), tgl_lunas, ELT(1 + MOD(CAST(SUBSTRING(nasabah_id, 2) AS UNSIGNED), 3), '600', "
                       "'601', '610'), 'C' FROM {s}.kredit"),
        QStringLiteral("INSERT INTO {s}.slik_debitur_individu (cif, jenis_identitas, nik_passport, nama, nama_lengkap, alamat, kode_hub_ljk, "
                       "kode_golongan_debitur, kode_kantor_cabang) SELECT nasabah_id, '1', CONCAT('3277', SUBSTRING(nasabah_id, 2)), "
                       "nama_nasabah, nama_nasabah, alamat, '9900', '9000', '600' FROM {s}.nasabah WHERE jenis_debitur = '0'"),
        QStringLiteral("INSERT INTO {s}.slik_debitur_badan_usaha (cif, no_identitas_badan_usaha, nama_badan_usaha, alamat) "
                       "SELECT nasabah_id, CONCAT('AHU-', nasabah_id), nama_nasabah, alamat FROM {s}.nasabah WHERE jenis_debitur = '1'"),
        QStringLiteral("INSERT INTO {s}.slik_agunan (kode_register_agunan, no_rekening, cif, bukti_kepemilikan) SELECT CONCAT('A', seq), "
                       "%1, '', CONCAT('SHM ', seq) FROM seq_1_to_{n} WHERE MOD(seq, 3) = 0")
            .arg(acc),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_kode_kondisi (kode, nama) VALUES ('00', 'FASILITAS AKTIF'), ('02', 'LUNAS')"),
        // The codes the generated rows carry, so that the check counts only
        // what is wrong with a row.
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_sifat_kredit (kode, nama) VALUES ('9', 'LAINNYA')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_jenis_kredit (kode, nama) VALUES ('99', 'LAINNYA')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_kode_skim (kode, nama) VALUES ('99', 'LAINNYA')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_kategori_debitur (kode, nama) VALUES ('99', 'LAINNYA')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_jenis_penggunaan (kode, nama) VALUES ('3', 'INVESTASI')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_kode_orientasi (kode, nama) VALUES ('9', 'LAINNYA')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_sektor_ekonomi (kode, nama) VALUES ('009900', 'LAINNYA')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_dati (kode, nama) VALUES ('0191', 'KOTA BANDUNG')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_jenis_suku_bunga (kode, nama) VALUES ('1', 'TETAP')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_kredit_pemeritah (kode, nama) VALUES ('000', 'BUKAN PROGRAM')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_kode_ljk (kode, nama) VALUES ('600001', 'BANK INI')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_jenis_identitas (kode, nama) VALUES ('1', 'KTP')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_hubungan_ljk (kode, nama) VALUES ('9900', 'TIDAK TERKAIT')"),
        QStringLiteral("INSERT IGNORE INTO {s}.slik_ref_gol_debitur (kode, nama) VALUES ('9000', 'LAINNYA')"),
        QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.nasabah, {s}.nasabah_alamat, {s}.slik_kredit, {s}.slik_debitur_individu, "
                       "{s}.slik_agunan"),
    };
    // Stops at the first failed statement, since later ones select from the tables filled by
    // earlier ones and would time a partly filled book.
    for (const QString& s : sql)
        if (!run(s))
            return false;
    return true;
}

// The browser's statement of a view, the whole list of office 001's
// individuals, read back.
zsheet::DataTable selection(rules::SlikListView view)
{
    // The statement carries the markers &WHERE and &LIMIT. The first takes the view's condition;
    // the second is emptied, which is what makes this the whole list and not one page.
    QString sql = rules::SlikListSql(kSchema);
    sql.replace(QStringLiteral("&WHERE"), QStringLiteral("WHERE ") + rules::SlikListCondition(view, false));
    sql.replace(QStringLiteral("&LIMIT"), QString());
    zdb::SqlQuery q(&dm_qln1->MyCon2, sql);
    // Office 001 and debtor kind 0 must match the literals in selectionFloor, or the two sides
    // would list different loans.
    q.bindValue(QStringLiteral("kantor"), QStringLiteral("001"));
    q.bindValue(QStringLiteral("jenis"), QStringLiteral("0"));
    // The parameters differ by view: Admin binds no date, Monthly the report date, Initial both
    // the report date and the disbursement limit below. The dates are the ones written into the
    // floor's condition.
    if (view != rules::SlikListView::Admin)
        q.bindValue(QStringLiteral("tgl_slik"), QDate(2024, 6, 30));
    if (view == rules::SlikListView::Initial)
        q.bindValue(QStringLiteral("batas_realisasi"), QDate(2024, 5, 31));
    // A failed open is only printed and the benchmark goes on, so look at stderr before reading
    // the times.
    if (!q.open())
        std::fprintf(stderr, "%s\n", qPrintable(q.errorText()));
    return zsheet::DataTable::fromQuery(q);
}

// The floor of a view: the same loans picked by their own columns.
zsheet::DataTable selectionFloor(rules::SlikListView view)
{
    // The outer parentheses keep the ORs together when further conditions are joined with AND.
    // Loan 9 is foreclosed with no balance left and no pay-off date: Initial takes it because ayda
    // = 1, the other two views drop it because every balance is zero and tgl_lunas is NULL. Loan 3
    // was paid off on 2015-06-04, before 2016-04-01, and is in none of them. Disbursement dates
    // run into 2026, so the date limits do remove rows: a loan disbursed in June 2024 is in
    // Monthly but not in Initial, and Admin has no such limit.
    const QString status =
        view == rules::SlikListView::Initial
            ? QStringLiteral("(kr.ayda = 1 OR kr.debius = 1 OR kr.saldo_akhir > 0 OR (kr.saldo_akhir = 0 AND kr.tgl_lunas "
                             "BETWEEN '2016-04-01' AND '2024-06-30')) AND kr.tgl_realisasi <= '2024-05-31'")
            : QStringLiteral("(kr.saldo_akhir_ayda_pokok > 0 AND kr.ayda = 1 OR kr.saldo_akhir_debius > 0 AND kr.debius = 1 OR "
                             "kr.saldo_akhir > 0 OR kr.tgl_lunas >= '2016-04-01' AND kr.saldo_akhir + kr.saldo_akhir_ayda_pokok "
                             "+ kr.saldo_akhir_debius = 0)")
                  + (view == rules::SlikListView::Monthly ? QStringLiteral(" AND kr.tgl_realisasi <= '2024-06-30'") : QString());
    // The balance is renamed to pokok_saldo_akhir because the comparison picks columns by name on
    // both sides. The sort is needed too, as the lists of lines are equal only when their order
    // is.
    return zsheet::DataTable::fetch(
        dm_qln1->MyCon2,
        expand(QStringLiteral("SELECT kr.no_rekening, kr.nasabah_id, ns.nama_nasabah, kr.saldo_akhir AS pokok_saldo_akhir FROM {s}.kredit kr "
                              "JOIN {s}.nasabah ns ON ns.nasabah_id = kr.nasabah_id AND ns.jenis_debitur = '0' "
                              "WHERE kr.kode_kantor = '001' AND kr.verifikasi = 1 AND %1 ORDER BY kr.no_rekening"))
            .arg(status));
}

void BM_SlikSelections(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    // The columns compared and printed into lines. The floor also reads the customer's name, which
    // costs it time but is not compared.
    const QStringList columns{QStringLiteral("no_rekening"), QStringLiteral("nasabah_id"), QStringLiteral("pokok_saldo_akhir")};
    const std::pair<rules::SlikListView, const char*> views[] = {{rules::SlikListView::Admin, "SLIK list, administrator view"},
                                                                 {rules::SlikListView::Monthly, "SLIK list, monthly view"},
                                                                 {rules::SlikListView::Initial, "SLIK list, initial-report view"}};
    // Runs once, because of Iterations(1) below; the three passes are made inside. The library's
    // own time therefore spans all views and both sides, and the useful figures are the printed
    // ones.
    for (auto _ : state) {
        for (const auto& [view, name] : views) {
            std::vector<double> o, f;
            QStringList a, b;
            for (int i = 0; i < 3; ++i) {
                // Times the query, the fetch and the turning of rows into lines, the same work for
                // both sides. Ours and the floor alternate, so a change in the machine's load
                // falls on both.
                o.push_back(SecondsOf([&] { a = BenchPrintedLines(selection(view), columns); }));
                f.push_back(SecondsOf([&] { b = BenchPrintedLines(selectionFloor(view), columns); }));
            }
            // Lines a and b are overwritten on each pass, so the row counts and the equality are
            // those of the last pass.
            std::printf("%s: %lld rows ours, %lld floor, equal %s; peak memory %ld KB\n", name, qlonglong(a.size()), qlonglong(b.size()),
                        a == b ? "yes" : "NO", peakKb());
            PrintAgainstFloor(name, "s", o, f);
        }
    }
}
BENCHMARK(BM_SlikSelections)->Unit(benchmark::kSecond)->Iterations(1);

// The status report's declared steps for the whole bank at 30 June 2024.
zsheet::DataTable report()
{
    const ReportDeclaration& d = Tfr_LapSLIKPelapor::Declaration();
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    zsheet::DataTable rows;
    // Steps run in their declared order on one connection, so what an unnamed step sets up in the
    // session is there for those after it. Unnamed steps are run for their effect; a named one is
    // fetched, and if several are named the last one's rows are returned.
    for (const ReportStep& step : d.steps) {
        QString sql = step.sql;
        // An empty office filter leaves the report on the whole bank, as the floor has no office
        // condition either.
        sql.replace(QStringLiteral("{DbName}"), kSchema).replace(QStringLiteral("{branchOffices}"), QString());
        // Plain text replacement, not binding: the quotes belong to the value, and a longer
        // parameter name beginning with :tgl2 would be changed as well.
        sql.replace(QStringLiteral(":tgl2"), QStringLiteral("'2024-06-30'"));
        if (step.name.isEmpty())
            c.run(sql);
        else
            rows = zsheet::DataTable::fetch(c, sql);
    }
    return rows;
}

zsheet::DataTable reportFloor()
{
    // A customer is either an individual or a business, so only one of the two debtor joins finds
    // a row and COALESCE takes it. Collateral is grouped per loan before the join, which keeps one
    // row per facility; a loan without any gets count 0 and a NULL proof. Facilities with
    // condition 00 stay, others only if the condition dates from June 2024 on: loan 3303, paid off
    // on 2024-06-16, is in, loan 3, paid off in 2015, is out.
    return zsheet::DataTable::fetch(
        dm_qln1->MyCon2,
        expand(QStringLiteral(
            "SELECT sk.no_rekening, sk.cif, COALESCE(di.nik_passport, bu.no_identitas_badan_usaha, '') AS nik_passport, "
            "COALESCE(di.nama, bu.nama_badan_usaha, '') AS nama, COALESCE(di.nama_lengkap, bu.nama_badan_usaha, '') AS nama_lengkap, "
            "COALESCE(di.alamat, bu.alamat, '') AS alamat, COALESCE(sk.tanggal_mulai, sk.tanggal_awal_kredit) AS tanggal_mulai, "
            "sk.tanggal_jatuh_tempo, sk.kode_kolektibilitas, sk.prosentase_suku_bunga, sk.baki_debet, sk.kode_kondisi, "
            "IFNULL(rk.nama, '') AS nama_kondisi, sk.tanggal_kondisi, IFNULL(ag.n, 0) AS jml_jaminan, ag.bukti AS bukti_kepemilikan, "
            "sk.kode_kantor_cabang, sk.operasi_data, 0 AS koreksi_ke FROM {s}.slik_kredit sk "
            "LEFT JOIN {s}.slik_debitur_individu di ON di.cif = sk.cif LEFT JOIN {s}.slik_debitur_badan_usaha bu ON bu.cif = sk.cif "
            "LEFT JOIN {s}.slik_ref_kode_kondisi rk ON rk.kode = sk.kode_kondisi "
            "LEFT JOIN (SELECT no_rekening, COUNT(*) AS n, LEFT(GROUP_CONCAT(bukti_kepemilikan SEPARATOR ', '), 255) AS bukti "
            "FROM {s}.slik_agunan GROUP BY no_rekening) ag ON ag.no_rekening = sk.no_rekening "
            "WHERE sk.tanggal_akad_awal <= '2024-06-30' AND (sk.kode_kondisi = '00' OR sk.tanggal_kondisi >= '2024-06-01') "
            "ORDER BY sk.no_rekening")));
}

void BM_SlikStatusReport(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    // Split at single spaces, so each piece of the literal but the last must end in one, or two
    // column names would run together.
    const QStringList columns = QStringLiteral("no_rekening cif nik_passport nama nama_lengkap alamat tanggal_mulai tanggal_jatuh_tempo "
                                               "kode_kolektibilitas prosentase_suku_bunga baki_debet kode_kondisi nama_kondisi "
                                               "tanggal_kondisi jml_jaminan bukti_kepemilikan kode_kantor_cabang operasi_data koreksi_ke")
                                    .split(u' ');
    for (auto _ : state) {
        std::vector<double> o, f;
        QStringList a, b;
        for (int i = 0; i < 3; ++i) {
            // The report's time includes its unnamed steps, not only the final read, because
            // report() runs all of them on every pass.
            o.push_back(SecondsOf([&] { a = BenchPrintedLines(report(), columns); }));
            f.push_back(SecondsOf([&] { b = BenchPrintedLines(reportFloor(), columns); }));
        }
        std::printf("SLIK status report: %lld rows ours, %lld floor, equal %s; peak memory %ld KB\n", qlonglong(a.size()),
                    qlonglong(b.size()), a == b ? "yes" : "NO", peakKb());
        PrintAgainstFloor("SLIK status report (whole bank)", "s", o, f);
    }
}
BENCHMARK(BM_SlikStatusReport)->Unit(benchmark::kSecond)->Iterations(1);

// The check over every facility and individual debtor row of the bank.
void BM_SlikRowCheck(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // Known codes per reference table, kept across both checks, so the second check reuses what
    // the first has loaded.
    QHash<QString, QSet<QString>> codes;
    // Tells the rules whether a code exists in a reference table. The table is read on the first
    // question about it, inside the timed part, and afterwards answered from memory; without this
    // each checked field could cost a query.
    auto hasCode = [&](const QString& table, const QString& code) {
        if (!codes.contains(table)) {
            QSet<QString> known;
            const zsheet::DataTable t = zsheet::DataTable::fetch(c, QStringLiteral("SELECT kode FROM %1.%2").arg(kSchema, table));
            for (int r = 0; r < t.rowCount(); ++r)
                known.insert(t.text(r, 0));
            // Stored even when the table is empty, so an empty table is not read again for every
            // row.
            codes.insert(table, known);
        }
        return codes.value(table).contains(code);
    };
    for (auto _ : state) {
        // Pairs each table with its rule set. Only the address of a rule set is kept, so the
        // functions must return references to objects that outlive the loop.
        for (const auto& [table, ruleSet] : {std::pair{"slik_kredit", &rules::SlikFacilityRules()},
                                              std::pair{"slik_debitur_individu", &rules::SlikIndividualDebtorRules()}}) {
            qlonglong faults = 0, rows = 0;
            // Covers reading the table, building each row's map and applying the rules. There is
            // no floor for this benchmark, only the plain time.
            const double seconds = SecondsOf([&] {
                const zsheet::DataTable t = zsheet::DataTable::fetch(c, QStringLiteral("SELECT * FROM %1.%2").arg(kSchema, QString::fromLatin1(table)));
                rows = t.rowCount();
                for (int r = 0; r < t.rowCount(); ++r) {
                    QHash<QString, QString> row;
                    // Keys are the column names in lower case, so the lookup does not depend on
                    // how the server spells them.
                    for (int col = 0; col < t.columnCount(); ++col)
                        row.insert(t.columns[col].name.toLower(), t.text(r, col));
                    // Counts faults, not faulty rows: a row with two faults adds two.
                    faults += rules::SlikRowFaults(row, *ruleSet, hasCode).size();
                }
            });
            std::printf("check of %s: %lld rows, %lld faults, %.3f s\n",
                        table, rows, faults, seconds);
        }
    }
}
BENCHMARK(BM_SlikRowCheck)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before RunDbBenchmarks, which is given prepare, and prepare sizes the tables by
    // this number. Without an argument it is 100,000.
    g_accounts = BenchSizes(argc, argv, {100'000}).at(0);
    // Passes on only the program's name, so the benchmark library does not see the loan count as
    // an argument of its own.
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
