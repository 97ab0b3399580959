#pragma once
// A small bank for the ledger tests: the head office 001 with its cash
// office 002 and branch 010; an accounting user, a cash-office clerk and
// authorisers of cancellations; a chart of accounts of three levels; and
// helpers that post journals straight into the tables and read them back.

#include "core/Cipher.h"
#include "core/DataModule.h"
#include "core/MenuCommands.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "ledger/LedgerMenu.h"
#include "platform/db/SqlQuery.h"
#include "security/AuthorisationRequestForm.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"
#include "tests/support/Printers.h"
#include "tests/support/TestDb.h"

#include <functional>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace ledgertest {

struct Account {
    const char* kode;
    const char* nama;
    const char* induk;
    int level;
    const char* g_or_d;
    const char* d_or_k;
    const char* type;
};

inline const Account kChart[] = {
    {"1", "AKTIVA", "", 0, "G", "D", "HARTA"},
    {"101", "KAS", "1", 1, "G", "D", "HARTA"},
    {"1010101", "KAS TELLER", "101", 2, "D", "D", "HARTA"},
    {"1010102", "KAS BESAR", "101", 2, "D", "D", "HARTA"},
    {"105", "ANTAR BANK AKTIVA", "1", 1, "G", "D", "HARTA"},
    {"1050101", "GIRO BANK LAIN", "105", 2, "D", "D", "HARTA"},
    {"2", "PASIVA", "", 0, "G", "K", "KEWAJIBAN"},
    {"201", "TABUNGAN", "2", 1, "G", "K", "KEWAJIBAN"},
    {"2010101", "TABUNGAN UMUM", "201", 2, "D", "K", "KEWAJIBAN"},
    {"4", "PENDAPATAN", "", 0, "G", "K", "PENDAPATAN"},
    {"401", "PENDAPATAN OPERASIONAL", "4", 1, "G", "K", "PENDAPATAN"},
    {"4010101", "PENDAPATAN ADMINISTRASI", "401", 2, "D", "K", "PENDAPATAN"},
    {"5", "BIAYA", "", 0, "G", "D", "BIAYA"},
    {"501", "BIAYA OPERASIONAL", "5", 1, "G", "D", "BIAYA"},
    {"5010101", "BIAYA ALAT TULIS KANTOR", "501", 2, "D", "D", "BIAYA"},
    {"5010102", "BIAYA LISTRIK", "501", 2, "D", "D", "BIAYA"},
};

inline ztest::TestDb& db() { return ztest::testDb(); }

inline void exec(const QString& sql) { db().exec(sql); }
inline QString value(const QString& sql) { return db().value(sql); }

// Rows of a query as text, one string per row with "|" between columns.
inline QStringList rows(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, sql);
    q.openOrThrow();
    QStringList out;
    for (q.first(); !q.eof(); q.next()) {
        QStringList cells;
        for (int i = 0; i < q.fieldCount(); ++i)
            cells << q.value(q.recNo(), i).toString();
        out << cells.join(u'|');
    }
    return out;
}

// The session, the settings and the widgets as the authorisation tests
// handle them.
using sectest::child;
using sectest::click;
using sectest::loginAs;
using sectest::restoreSession;
using sectest::setParam;

// Empties the journal, its recycle bin and the cancellation records and
// loads the chart afresh with zero totals.
inline void resetLedger()
{
    exec(QStringLiteral("DELETE FROM %1.transaksi_detail").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.transaksi_master").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.recycle_bin_transaksi_detail").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.recycle_bin_transaksi_master").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.audit_trans").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'KODE\\_PERK%'").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.perkiraan ORDER BY LENGTH(kode_perk) DESC").arg(DbName));
    for (const Account& a : kChart)
        exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, "
                            "level_perk, g_or_d, d_or_k, type_perk) VALUES (%2, %3, %2, %2, %4, %5, %6, %7, %8)")
                 .arg(DbName, QuotedStr(a.kode), QuotedStr(a.nama), QuotedStr(a.induk), QString::number(a.level),
                      QuotedStr(a.g_or_d), QuotedStr(a.d_or_k), QuotedStr(a.type)));
    exec(QStringLiteral("UPDATE %1.perkiraan c JOIN %1.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk")
             .arg(DbName));
}

struct Person {
    const char* user;
    const char* user_id;
    const char* nama;
    const char* user_code;
    const char* kd_cabang;
    const char* level;
    const char* group;
    const char* kinds;
    const char* limit = "999999999999";
};

inline const Person kPeople[] = {
    {"akt1", "501", "AKUNTANSI SATU", "1", "001", "0", "ACCOUNTING", ""},
    {"kas2", "502", "PETUGAS KAS DUA", "1", "001", "0", "OPERASIONAL", ""},
    {"cab10", "503", "PETUGAS CABANG", "1", "010", "0", "OPERASIONAL", ""},
    {"spvgl", "601", "SUPERVISOR AKUNTANSI", "3", "001", "0", "OPERASIONAL", "BATAL_TRANSAKSI_GL"},
    // Approves transfers up to 400,000 only.
    {"spvkecil", "602", "SUPERVISOR KECIL", "3", "001", "0", "OPERASIONAL", "BATAL_TRANSAKSI_GL", "400000"},
};

// Offices, people, settings and the chart; idempotent.
inline void loadLedgerBank()
{
    auto& d = db();
    CompanyName = QStringLiteral("PT BPR ZENTARA");
    d.exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                          "('001', '001', 'KANTOR PUSAT', '001'), ('002', '001', 'KAS PASAR', '002'), "
                          "('010', '010', 'CABANG SEPULUH', '010')")
               .arg(DbName));
    for (const Person& p : kPeople) {
        d.exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, "
                              "kd_cabang, pengeluaran, pengeluaran_ob, flg_block, tgl_expired) VALUES (%2, %3, %4, %5, %6, "
                              "%7, %8, %9, %10, %10, 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
                   .arg(DbName, QuotedStr(p.user), QuotedStr(p.user_id), QuotedStr(p.nama),
                        QuotedStr(Md5Hex(QStringLiteral("pw-") + p.user)), QuotedStr(p.level), QuotedStr(p.user_code),
                        QuotedStr(p.group), QuotedStr(p.kd_cabang))
                   .arg(QString::fromLatin1(p.limit)));
        d.exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`=%2").arg(DbName, QuotedStr(p.user)));
        for (const QString& kind : QString::fromLatin1(p.kinds).split(u';', Qt::SkipEmptyParts))
            d.exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES (%2, %3)")
                       .arg(DbName, QuotedStr(p.user), QuotedStr(kind)));
    }
    resetLedger();
}

// Grants a menu right (or the key of a single button) to a user.
inline void grant(const char* user, const char* key)
{
    exec(QStringLiteral("REPLACE INTO %1.trust (`user`, kd_menu) VALUES (%2, %3)")
             .arg(DbName, QuotedStr(user), QuotedStr(key)));
}

struct Leg {
    const char* kode;
    const char* debet;
    const char* kredit;
};

// Posts a journal straight into the tables; its id.
inline qint64 postJournal(const QString& modul, const QString& kodeJurnal, const QDate& date, const QString& office,
                          const QString& uraian, const std::vector<Leg>& legs, const QString& source = QString())
{
    const qint64 id = value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)).toLongLong();
    exec(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, "
                        "modul_id_source, trans_id_source, userid, kode_kantor, waktu) VALUES (%2, %3, %4, %5, %6, %7, "
                        "%8, '501', %9, NOW())")
             .arg(DbName, QString::number(id), QuotedStr(kodeJurnal), QuotedStr(QStringLiteral("B-%1").arg(id)),
                  QuotedStr(date.toString(Qt::ISODate)), QuotedStr(uraian), QuotedStr(modul),
                  source.isEmpty() ? QStringLiteral("NULL") : QuotedStr(source), QuotedStr(office)));
    for (const Leg& l : legs)
        exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan) "
                            "VALUES (%1.get_next_id(), %2, %3, %4, %5, %6)")
                 .arg(DbName, QString::number(id), QuotedStr(l.kode), QString::fromLatin1(l.debet),
                      QString::fromLatin1(l.kredit), QuotedStr(uraian)));
    return id;
}

// Debit minus credit per account over the lines of the given journals.
inline std::map<QString, Amount> netByAccount(const QStringList& journalIds)
{
    std::map<QString, Amount> net;
    zdb::SqlQuery q(&dm_qln1->MyCon2, QStringLiteral("SELECT kode_perk, debet, kredit FROM %1.transaksi_detail "
                                                     "WHERE master_id IN (%2)")
                                          .arg(DbName, journalIds.join(u',')));
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next())
        net[q.text(QStringLiteral("kode_perk"))] += q.amount(QStringLiteral("debet")) - q.amount(QStringLiteral("kredit"));
    return net;
}

// The ledger's invariants: every journal balances (opening-balance journals
// excepted) and every account's stored totals are the sums of its lines.
// The faults found, one text each.
inline QStringList ledgerFaults()
{
    QStringList faults;
    // Memorandum lines on off-balance (administrative) accounts stand alone.
    for (const QString& r : rows(QStringLiteral(
             "SELECT m.trans_id, SUM(d.debet), SUM(d.kredit) FROM %1.transaksi_master m "
             "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
             "LEFT JOIN %1.perkiraan p ON p.kode_perk = d.kode_perk WHERE m.kode_jurnal <> 'SA' "
             "AND IFNULL(p.type_perk, '') <> 'ADMINISTRATIF' "
             "GROUP BY m.trans_id HAVING SUM(d.debet) <> SUM(d.kredit)")
                                     .arg(DbName)))
        faults << QStringLiteral("unbalanced journal ") + r;
    for (const QString& r : rows(QStringLiteral(
             "SELECT p.kode_perk, p.saldo_debet, p.saldo_kredit, p.saldo_akhir, IFNULL(s.d, 0), IFNULL(s.k, 0) "
             "FROM %1.perkiraan p LEFT JOIN (SELECT kode_perk, SUM(debet) d, SUM(kredit) k FROM %1.transaksi_detail "
             "GROUP BY kode_perk) s ON s.kode_perk = p.kode_perk "
             "WHERE p.saldo_debet <> IFNULL(s.d, 0) OR p.saldo_kredit <> IFNULL(s.k, 0) "
             "OR p.saldo_akhir <> p.saldo_awal + IF(p.d_or_k = 'D', IFNULL(s.d, 0) - IFNULL(s.k, 0), "
             "IFNULL(s.k, 0) - IFNULL(s.d, 0))")
                                     .arg(DbName)))
        faults << QStringLiteral("stored totals differ from the lines ") + r;
    for (const QString& r : rows(QStringLiteral("SELECT d.trans_id FROM %1.transaksi_detail d LEFT JOIN "
                                                "%1.transaksi_master m ON m.trans_id = d.master_id WHERE m.trans_id IS NULL")
                                     .arg(DbName)))
        faults << QStringLiteral("line without journal ") + r;
    return faults;
}

// The report templates where the program looks for them.
inline void installReportTemplates()
{
    const QString from = QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report");
    const QString to = db().appDir + QStringLiteral("Report");
    QDir().mkpath(to);
    for (const QString& f : QDir(from).entryList({QStringLiteral("*.zrpt")}, QDir::Files)) {
        QFile::remove(to + u'/' + f);
        QFile::copy(from + u'/' + f, to + u'/' + f);
    }
}

// The fixture of the ledger's suites: the bank loaded once, a fresh ledger
// for every test with the accounting user logged in on 15 March 2024 and
// no rights or requests left from earlier tests; after every test the
// ledger's invariants.
class LedgerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        loadLedgerBank();
        installReportTemplates();
        RegisterLedgerMenuCommands();
    }
    void SetUp() override
    {
        resetLedger();
        exec(QStringLiteral("DELETE FROM %1.trust WHERE `user` IN ('akt1', 'kas2', 'cab10')").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.flg_otorisasi").arg(DbName));
        loginAs("akt1", "001", "001");
        SystemDate = QDate(2024, 3, 15);
    }
    void TearDown() override
    {
        EXPECT_EQ(ledgerFaults(), QStringList());
        restoreSession();
    }
    ztest::ScriptedAnswers answers;
};

// Opens a screen as the main menu does and runs `body` on it, shown.
template <typename Screen>
void runFromMenu(ztest::ScriptedAnswers& answers, const char* item, const char* caption,
                 const std::function<void(Screen&)>& body)
{
    bool shown = false;
    answers.nextModal([&](QDialog& d) {
        shown = true;
        d.show();
        body(static_cast<Screen&>(d));
        return int(QDialog::Accepted);
    });
    RunMenuCommand(QString::fromLatin1(item), QString::fromLatin1(caption));
    EXPECT_TRUE(shown) << item;
}

// Scripts an authorisation request answered at this workstation: the
// requester chooses `authoriser`, types the reason, and the authoriser
// approves with his password. What the request showed is kept in `seen`.
struct SeenRequest {
    QString caption;
    QStringList authorisers;
};
inline void approveHere(ztest::ScriptedAnswers& answers, const char* authoriser, const QString& reason,
                        SeenRequest* seen = nullptr, std::function<void()> whileOpen = {})
{
    answers.nextModal([authoriser, reason, seen](QDialog& d) {
        d.show();
        auto& f = static_cast<AuthorisationRequestForm&>(d);
        if (seen) {
            seen->caption = f.windowTitle();
            for (int i = 0; i < f.cb_otorisator->count(); ++i)
                seen->authorisers << f.cb_otorisator->itemText(i);
        }
        const int i = f.cb_otorisator->findText(QString::fromLatin1(authoriser));
        EXPECT_GE(i, 0) << authoriser;
        f.cb_otorisator->setCurrentIndex(i);
        f.alasan->setPlainText(reason);
        click(d, "bt_otorisasi");
        click(d, "bt_close");
        return d.result();
    });
    answers.nextModal([&answers, authoriser, whileOpen](QDialog& d) {
        if (whileOpen)
            whileOpen();
        answers.nextText(QStringLiteral("pw-") + QString::fromLatin1(authoriser));
        click(d, "bt_save");
        return d.result();
    });
}

// Scripts a request that is withdrawn without an answer.
inline void refuseRequest(ztest::ScriptedAnswers& answers)
{
    answers.nextModal([](QDialog& d) { return int(QDialog::Rejected); });
}

}  // namespace ledgertest
