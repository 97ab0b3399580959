#pragma once
// What the subsidiary-ledger benchmarks share: the book (a bank of N
// accounts with 10 journal lines per account over 2023-12-01 .. 2024-12-31,
// two lines a journal, four offices in turn, 100 GL accounts under five
// heads), the ledger's line columns read straight from the base tables for
// the floors, the ledger's declaration run on the bench session as the
// frame runs it, and the comparison of its rows with the floor's.
#include "bench/DeclaredSteps.h"
#include "core/DataModule.h"
#include "core/WuxosoftVAR.h"

#include <cstdio>
#include <vector>

// The book's statements on `schema` ({lines} and {journals} the sizes).
inline QStringList LedgerBookSql(const QString& schema, int accounts)
{
    QStringList sql = {
        QStringLiteral("INSERT IGNORE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang) VALUES ('001','001'), ('002','001'), "
                       "('003','001'), ('004','004')"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, type_perk, d_or_k) "
                       "SELECT h.seq, 'INDUK', '', 'G', ELT(h.seq, 'HARTA', 'KEWAJIBAN', 'MODAL', 'PENDAPATAN', 'BIAYA'), "
                       "IF(h.seq IN (1, 5), 'D', 'K') FROM seq_1_to_5 h"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, type_perk, d_or_k) "
                       "SELECT CONCAT(h.seq, LPAD(n.seq, 3, '0')), CONCAT('DETAIL ', h.seq, n.seq), h.seq, 'D', "
                       "ELT(h.seq, 'HARTA', 'KEWAJIBAN', 'MODAL', 'PENDAPATAN', 'BIAYA'), IF(h.seq IN (1, 5), 'D', 'K') "
                       "FROM seq_1_to_5 h JOIN seq_1_to_20 n"),
        QStringLiteral("INSERT INTO {s}.`user` (`user`, user_id, nama) SELECT CONCAT('bench', seq), CONCAT('b', seq), "
                       "CONCAT('PETUGAS ', seq) FROM seq_1_to_5"),
        // The lines' triggers would move the GL totals row by row: the
        // ledger reads the lines only.
        QStringLiteral("SET @zentara_saldo_per_set = 1"),
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, userid, kode_kantor, waktu) "
                       "SELECT seq, 'UMUM', CONCAT('BK', seq), DATE '2023-12-01' + INTERVAL MOD(seq, 397) DAY, CONCAT('jurnal ', seq), "
                       "CONCAT('b', 1 + MOD(seq, 5)), LPAD(1 + MOD(seq, 4), 3, '0'), "
                       "TIMESTAMP '2023-12-01 08:00:00' + INTERVAL MOD(seq, 397) DAY FROM seq_1_to_{journals}"),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) "
                       "SELECT seq, (seq + 1) DIV 2, CONCAT(1 + MOD(CRC32(seq), 5), LPAD(1 + MOD(CRC32(seq) DIV 5, 20), 3, '0')), "
                       "IF(MOD(seq, 2) = 1, MOD(seq * 37, 100000) * 100 + 0.50, 0), "
                       "IF(MOD(seq, 2) = 0, MOD(seq * 37, 100000) * 100 + 0.50, 0) FROM seq_1_to_{lines}"),
        QStringLiteral("SET @zentara_saldo_per_set = NULL"),
    };
    for (QString& s : sql)
        s.replace(QStringLiteral("{s}"), schema)
            .replace(QStringLiteral("{lines}"), QString::number(qint64(accounts) * 10))
            .replace(QStringLiteral("{journals}"), QString::number(qint64(accounts) * 5));
    return sql;
}

// The ledger's lines of schema %1 (the line's amount in the account's
// normal direction as saldo), for a floor's own WHERE to follow.
inline QString LedgerFloorLines()
{
    return QStringLiteral(
        "SELECT tm.trans_id, tm.kode_jurnal, tm.no_bukti, tm.tgl_trans, IFNULL(NULLIF(tm.uraian, ''), td.keterangan) AS uraian, "
        "tm.modul_id_source, tm.trans_id_source, tm.userid, tm.is_bank, tm.kode_kantor, tm.transfer, td.trans_id AS trans_id_detail, "
        "td.master_id, td.kode_perk AS kode_perk_detail, td.debet, td.kredit, IFNULL(NULLIF(td.keterangan, ''), tm.uraian) AS keterangan, "
        "pk.kode_perk, pk.nama_perk, pk.d_or_k, IF(pk.d_or_k = 'D', td.debet - td.kredit, td.kredit - td.debet) AS saldo, tm.waktu, "
        "u1.nama AS nama_user, tm.otorisasi, u2.nama AS nama_otorisasi "
        "FROM %1.transaksi_master tm JOIN %1.transaksi_detail td ON td.master_id = tm.trans_id "
        "JOIN %1.perkiraan pk ON pk.kode_perk = td.kode_perk "
        "LEFT JOIN %1.`user` u1 ON u1.user_id = tm.userid LEFT JOIN %1.`user` u2 ON u2.user_id = tm.otorisasi ");
}

// A floor's last part: its lines `l` with their openings `o`, the running
// balance one windowed sum, in the ledger's order.
inline QString LedgerFloorRunning()
{
    return QStringLiteral("SELECT l.*, IFNULL(o.saldo_awal, 0) AS saldo_awal, IFNULL(o.saldo_awal, 0) + SUM(l.saldo) OVER "
                          "(PARTITION BY l.kode_perk ORDER BY l.tgl_trans, l.trans_id, l.trans_id_detail) AS saldo_berjalan "
                          "FROM l LEFT JOIN o ON o.kode_perk = l.kode_perk "
                          "ORDER BY l.kode_perk, l.tgl_trans, l.trans_id, l.trans_id_detail");
}

// A statement bound as the screen binds it for `r` (one office, not
// consolidated: its own column equal to the office) on `schema`.
inline std::optional<QString> LedgerBound(const ReportRequest& r, const QString& schema, const QString& text)
{
    auto value = [&r](const QString& name) -> std::optional<QString> {
        if (name == u"tgl1") return QuotedStr(r.tgl1.toString(Qt::ISODate));
        if (name == u"tgl2") return QuotedStr(r.tgl2.toString(Qt::ISODate));
        if (name == u"kode_kantor") return QuotedStr(r.office);
        if (r.inputs.contains(name)) return QuotedStr(r.inputs.value(name));
        if (r.given.contains(name)) return QuotedStr(r.given.value(name));
        return std::nullopt;
    };
    auto fragment = [&r, &schema](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return schema;
        if (token == u"DbTemp") return DbTemp;
        if (token.startsWith(QStringLiteral("office:")))
            return QStringLiteral(" AND %1=%2").arg(token.mid(7), QuotedStr(r.office));
        return std::nullopt;
    };
    return zreport::bindStatement(text, value, fragment);
}

// The declaration's steps in the frame's order on the bench session: the
// build step's work, then "main" read whole.
inline zsheet::DataTable RunLedgerDeclaration(const ReportDeclaration& d, const ReportRequest& r, const QString& schema)
{
    const ReportBinder bind = [&r, &schema](const QString& text) { return LedgerBound(r, schema, text); };
    zsheet::DataTable main;
    WorkProgress progress(nullptr);
    try {
        for (const ReportStep& s : d.steps) {
            if (s.work) {
                if (const Tfr_ReportFrame::StepWork work = s.work(r, bind))
                    work(dm_qln1->MyCon2, progress, [] { return false; });
            } else if (s.name == u"main") {
                main = zsheet::DataTable::fetch(dm_qln1->MyCon2, LedgerBound(r, schema, s.sql).value_or(QString()));
            } else if (!RunBenchSql(LedgerBound(r, schema, s.sql).value_or(QString()))) {
                return {};
            }
        }
    } catch (const zdb::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    }
    return main;
}

// `passes` passes of the floor and of the declaration, each pass's rows
// compared (account, line, date, amounts, opening, running balance, texts
// and user names); min and median of each, the peak memory after the
// floor's first pass and after the report's.
inline void RunLedgerAgainstFloor(const char* label, int passes, const std::function<zsheet::DataTable()>& ours,
                                  const std::function<zsheet::DataTable()>& floor)
{
    const QStringList columns = {QStringLiteral("kode_perk"), QStringLiteral("trans_id_detail"), QStringLiteral("tgl_trans"),
                                 QStringLiteral("debet"), QStringLiteral("kredit"), QStringLiteral("saldo_awal"),
                                 QStringLiteral("saldo_berjalan"), QStringLiteral("kode_kantor"), QStringLiteral("no_bukti"),
                                 QStringLiteral("uraian"), QStringLiteral("nama_user"), QStringLiteral("nama_perk"),
                                 QStringLiteral("waktu")};
    std::vector<double> oursTimes, floorTimes;
    QStringList oursLines, floorLines;
    long floorPeak = 0, oursPeak = 0;
    bool same = true;
    for (int i = 0; i < passes; ++i) {
        zsheet::DataTable a, b;
        floorTimes.push_back(SecondsOf([&] { b = floor(); }));
        if (i == 0)
            floorPeak = PeakMemoryKb();
        oursTimes.push_back(SecondsOf([&] { a = ours(); }));
        if (i == 0)
            oursPeak = PeakMemoryKb();
        const QStringList x = BenchPrintedLines(a, columns), y = BenchPrintedLines(b, columns);
        same = same && x == y && !x.isEmpty();
        if (i == 0) {
            oursLines = x;
            floorLines = y;
        }
    }
    PrintAgainstFloor(label, "s", oursTimes, floorTimes);
    std::printf("  rows ours %lld, floor %lld, equal in every pass: %s; peak memory after the floor %ld KB, after the "
                "report %ld KB\n",
                qlonglong(oursLines.size()), qlonglong(floorLines.size()), same ? "yes" : "NO", floorPeak, oursPeak);
    if (!same)
        for (int r = 0; r < std::min(oursLines.size(), floorLines.size()); ++r)
            if (oursLines[r] != floorLines[r]) {
                std::printf("  first difference, row %d:\n    ours  %s\n    floor %s\n", r, qPrintable(oursLines[r]),
                            qPrintable(floorLines[r]));
                break;
            }
    std::fflush(stdout);
}
