// Goal: the collector KPI screen lists a month's rows as the server's month
// producer writes them from the loans' bills and payments, totals what was
// due and paid with the collection ratio, narrows by due days, collector
// and office (each user seeing the offices his kind may), leaves out loans
// paid off before the month, keeps promise notes one per loan and day with
// their log line, and shows the collectors' scores. Method: a hand-worked
// March 2024 of seven loans in offices 001 and 010; the arrears snapshot
// and KPI producers run as the month-end job would; the screen opened as
// the menu does.

#include "collection/CollectionMenu.h"
#include "collection/GetKolektor.h"
#include "collection/PerubahanKodeAO.h"
#include "collection/KPIAO.h"
#include "collection/KPIARC.h"
#include "collection/KPIKolektor.h"
#include "collection/rules/KpiRules.h"
#include "core/FormPreview.h"
#include "loan/EntryKeteranganJB.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/support/ScreenShape.h"

namespace kpikolektortest {

using ledgertest::exec;
using ledgertest::rows;
using ledgertest::value;

QString q(const QString& text) { return QuotedStr(text); }

struct Bill { const char* tgl; int ke; };
struct Payment { const char* tgl; const char* jumlah; };
struct Loan {
    const char* rek;
    const char* kantor;
    const char* kolektor;
    const char* realisasi;
    std::vector<Bill> bills;        // 100,000 principal + 10,000 interest each
    std::vector<Payment> payments;  // split 10/11 principal, 1/11 interest
    const char* lunas = nullptr;
};

// March 2024 by hand (due = arrears carried in + March's bill):
//   001.K.01 K01  Feb paid, Mar bill paid on 7 Mar      due 110,000 paid 110,000   0 days
//   001.K.02 K01  first bill 28 Mar unpaid              due 110,000 paid       0   3 days
//   001.K.03 K02  Feb paid, 27 Mar unpaid               due 110,000 paid       0   4 days
//   001.K.04 K02  Jan paid, Feb unpaid, 55,000 in Mar   due 220,000 paid  55,000  50 days
//   001.K.05 K01  paid off on 20 Feb                    not in March (in February)
//   001.K.07 K03  first bill in April                   due       0 paid       0   0 days
//   010.K.01 K03  Mar bill paid on 5 Mar                due 110,000 paid 110,000   0 days
// Office 001: due 550,000, paid 165,000, CR 30.00; the bank: 660,000,
// 275,000, CR 41.67.
const std::vector<Loan> kLoans = {
    {"001.K.01", "001", "K01", "2024-01-05", {{"2024-02-05", 1}, {"2024-03-05", 2}, {"2024-04-05", 3}},
     {{"2024-02-05", "110000"}, {"2024-03-07", "110000"}}},
    {"001.K.02", "001", "K01", "2024-02-28", {{"2024-03-28", 1}, {"2024-04-28", 2}}, {}},
    {"001.K.03", "001", "K02", "2024-01-27", {{"2024-02-27", 1}, {"2024-03-27", 2}}, {{"2024-02-27", "110000"}}},
    {"001.K.04", "001", "K02", "2023-12-10", {{"2024-01-10", 1}, {"2024-02-10", 2}, {"2024-03-10", 3}},
     {{"2024-01-10", "110000"}, {"2024-03-15", "55000"}}},
    {"001.K.05", "001", "K01", "2023-12-20", {{"2024-01-20", 1}}, {{"2024-01-20", "110000"}, {"2024-02-20", "110000"}},
     "2024-02-20"},
    {"001.K.07", "001", "K03", "2024-03-01", {{"2024-04-01", 1}}, {}},
    {"010.K.01", "010", "K03", "2024-02-05", {{"2024-03-05", 1}}, {{"2024-03-05", "110000"}}},
};

void loadMonth()
{
    for (const char* table : {"kre_nominatif", "kredit", "kretrans", "nasabah", "kre_kode_group3", "janji_bayar"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    for (const char* table : {"bucket_nol", "kpi_kode_group3", "kpi_kode_group2", "kpi_kolektor"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbReport, QString::fromLatin1(table)));
    exec(QStringLiteral("INSERT INTO %1.kre_kode_group3 (kode_group3, deskripsi_group3) VALUES ('K01', 'KOLEKTOR SATU'), "
                        "('K02', 'KOLEKTOR DUA'), ('K03', 'KOLEKTOR TIGA')")
             .arg(DbName));
    int id = 7000;
    for (const Loan& l : kLoans) {
        const QString rek = QString::fromLatin1(l.rek);
        const int pokok = 100000 * int(l.bills.size() + (l.lunas ? 1 : 0));
        exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat) VALUES (%2, %3, 'JL. PASAR 1')")
                 .arg(DbName, q(QStringLiteral("N") + rek), q(QStringLiteral("NASABAH ") + rek)));
        exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, "
                            "verifikasi, kode_group3, tgl_lunas) VALUES (%2, %3, %4, %5, '2025-12-31', %6, 1, %7, %8)")
                 .arg(DbName, q(rek), q(QStringLiteral("N") + rek), q(QString::fromLatin1(l.kantor)), q(QString::fromLatin1(l.realisasi)))
                 .arg(pokok)
                 .arg(q(QString::fromLatin1(l.kolektor)), l.lunas ? q(QString::fromLatin1(l.lunas)) : QStringLiteral("NULL")));
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES (%2, %3, '100', %4, %5)")
                 .arg(DbName)
                 .arg(++id)
                 .arg(q(rek), q(QString::fromLatin1(l.realisasi)))
                 .arg(pokok));
        for (const Bill& b : l.bills)
            exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                                "VALUES (%2, %3, '200', %4, %5, 100000, 10000)")
                     .arg(DbName)
                     .arg(++id)
                     .arg(q(rek), q(QString::fromLatin1(b.tgl)))
                     .arg(b.ke));
        for (const Payment& p : l.payments)
            exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, bunga) "
                                "VALUES (%2, %3, '300', %4, %5 * 10 / 11, %5 / 11)")
                     .arg(DbName)
                     .arg(++id)
                     .arg(q(rek), q(QString::fromLatin1(p.tgl)), QString::fromLatin1(p.jumlah)));
    }
    for (int m : {2, 3}) {
        exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, %2)").arg(DbReport).arg(m));
        exec(QStringLiteral("CALL %1.sp_kpi_kolektor_bulan(2024, %2)").arg(DbReport).arg(m));
    }
}

class KpiKolektor : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        ledgertest::installReportTemplates();
        for (const char* user : {"akt1", "kas2", "cab10"})
            for (const char* key : {"fr_KPIKolektor", "fr_KPIAO", "fr_KPIARC"})
                ledgertest::grant(user, key);
        RegisterCollectionMenuCommands();
    }
    void SetUp() override
    {
        loadMonth();
        exec(QStringLiteral("UPDATE %1.app_kode_kantor SET kode_area = IF(kode_kantor = '010', 'A2', 'A1'), nama_area_kerja = nama_kantor").arg(DbName));
        exec(QStringLiteral("UPDATE %1.`user` SET kode_area = ''").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.user_log").arg(DbSecurity));
        sectest::loginAs("akt1", "001", "001");
        SystemDate = QDate(2024, 4, 10);
    }
    void TearDown() override { sectest::restoreSession(); }

    void openScreen(const std::function<void(Tfr_KPIKolektor&)>& body)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            auto& f = static_cast<Tfr_KPIKolektor&>(d);
            f.cb_bulan->setCurrentIndex(2);  // Mar 2024
            body(f);
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_KPIKolektor"));
        EXPECT_TRUE(shown);
    }

    ztest::ScriptedAnswers answers;
};

QStringList accounts(Tfr_KPIKolektor& f)
{
    QStringList out;
    for (int r = 0; r < f.MyQKPIKolektor.rowCount(); ++r)
        out << f.MyQKPIKolektor.value(r, f.MyQKPIKolektor.fieldIndex(QStringLiteral("no_rekening"))).toString();
    out.sort();
    return out;
}

QString totals(Tfr_KPIKolektor& f)
{
    return f.jml_rec->text() + u' ' + f.jml_tagihan->text() + u' ' + f.jml_pembayaran->text() + u' ' + f.cr_rasio->text();
}

TEST(KpiRules, CollectionRatioRoundsOnceAndIsZeroWithoutDue)
{
    using collection::rules::CollectionRatio;
    struct Case { const char* paid; const char* due; const char* ratio; };
    const Case cases[] = {{"165000", "550000", "30.0000"}, {"275000", "660000", "41.6700"}, {"1", "3", "33.3300"},
                          {"2", "3", "66.6700"}, {"0", "0", "0.0000"}, {"50", "0", "0.0000"}, {"330000", "220000", "150.0000"},
                          // 0.625 exactly: the half goes up.
                          {"1", "160", "0.6300"}};
    for (const Case& c : cases)
        EXPECT_EQ(CollectionRatio(Amount::fromText(QString::fromLatin1(c.paid)), Amount::fromText(QString::fromLatin1(c.due))).toSql(),
                  QString::fromLatin1(c.ratio))
            << c.paid << " / " << c.due;
}

TEST_F(KpiKolektor, ProducerWritesTheHandWorkedMonth)
{
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, kode_group3, kode_kantor, tunggakan, tagihan, tgl_tagihan, "
                                  "tunggakan_hari, pembayaran, IFNULL(tgl_bayar, '-')) FROM %1.kpi_kode_group3 WHERE bulan = 3 AND tahun = 2024 "
                                  "ORDER BY no_rekening")
                       .arg(DbReport)),
              (QStringList{"001.K.01 K01 001 0.00 110000.00 5 0 110000.00 2024-03-07",
                           "001.K.02 K01 001 0.00 110000.00 28 3 0.00 -",
                           "001.K.03 K02 001 0.00 110000.00 27 4 0.00 -",
                           "001.K.04 K02 001 110000.00 110000.00 10 50 55000.00 2024-03-15",
                           "001.K.07 K03 001 0.00 0.00 1 0 0.00 -",
                           "010.K.01 K03 010 0.00 110000.00 5 0 110000.00 2024-03-05"}));
    // Paid off in February: in February's rows, with its payoff.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', tunggakan, tagihan, pembayaran) FROM %1.kpi_kode_group3 "
                                   "WHERE no_rekening = '001.K.05' AND bulan = 2 AND tahun = 2024")
                        .arg(DbReport)),
              QStringLiteral("0.00 0.00 110000.00"));
    // Scores by the default weights 40/40/20 and the scale A:90;B:80;C:70;D:0.
    // K01 in 001: outstanding 100,000 in class 1 (K.01) of 300,000 -> 13.33;
    // no NPL -> 40; CR 50% -> 10. K02: nothing in class 1 (3 and 4 days are
    // class 2) -> 0; CR 55,000 / 330,000 -> 3.33. K03 in 010: nothing left
    // outstanding counts as all current.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', kode_kolektor, kode_kantor, kpi_kolektibilitas, kpi_npl, kpi_sp_return, "
                                  "kpi_grade) FROM %1.kpi_kolektor WHERE bulan = 3 AND tahun = 2024 ORDER BY kode_kantor, kode_kolektor")
                       .arg(DbReport)),
              (QStringList{"K01 001 13.33 40.00 10.00 D", "K02 001 0.00 40.00 3.33 D", "K03 001 40.00 40.00 0.00 B",
                           "K03 010 40.00 40.00 20.00 A"}));
}

TEST_F(KpiKolektor, FiltersAndTotalsFollowTheRowsShown)
{
    openScreen([&](Tfr_KPIKolektor& f) {
        EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("001"));
        EXPECT_EQ(accounts(f), (QStringList{"001.K.01", "001.K.02", "001.K.03", "001.K.04", "001.K.07"}));
        EXPECT_EQ(totals(f), QStringLiteral("5 550,000.00 165,000.00 30.00"));
        EXPECT_EQ(f.cb_kode_kolektor->count(), 3);

        struct Case { int category; QStringList rows; const char* totals; };
        const Case cases[] = {{1, {"001.K.02"}, "1 110,000.00 0.00 0.00"},                       // 1 to 3 days
                              {2, {"001.K.03", "001.K.04"}, "2 330,000.00 55,000.00 16.67"},     // beyond 3 days
                              {3, {"001.K.01", "001.K.07"}, "2 110,000.00 110,000.00 100.00"}};  // not in arrears
        for (const Case& c : cases) {
            f.cb_filter_duedays->setCurrentIndex(c.category);
            EXPECT_EQ(accounts(f), c.rows) << c.category;
            EXPECT_EQ(totals(f), QString::fromLatin1(c.totals)) << c.category;
        }
        f.cb_filter_duedays->setCurrentIndex(0);

        // A collector: its rows only; one with nothing due shows CR 0.
        f.cb_kode_kolektor->setCurrentIndex(f.cb_kode_kolektor->findText(QStringLiteral("K01 - KOLEKTOR SATU")));
        f.chk_filter_kolektor->setChecked(true);
        EXPECT_EQ(accounts(f), (QStringList{"001.K.01", "001.K.02"}));
        EXPECT_EQ(totals(f), QStringLiteral("2 220,000.00 110,000.00 50.00"));
        EXPECT_EQ(f.cb_kode_kolektor->currentText(), QStringLiteral("K01 - KOLEKTOR SATU"));
        f.cb_kode_kolektor->setCurrentIndex(f.cb_kode_kolektor->findText(QStringLiteral("K03 - KOLEKTOR TIGA")));
        EXPECT_EQ(totals(f), QStringLiteral("1 0.00 0.00 0.00"));
        f.chk_filter_kolektor->setChecked(false);

        // The whole bank; its collector list is empty.
        f.cb_kantor->setCurrentIndex(0);
        EXPECT_EQ(f.cb_kantor->currentText(), QStringLiteral("* - Konsolidasi"));
        EXPECT_EQ(accounts(f).size(), 6);
        EXPECT_EQ(totals(f), QStringLiteral("6 660,000.00 275,000.00 41.67"));
        EXPECT_EQ(f.cb_kode_kolektor->count(), 0);

        // February still lists the loan paid off in it; March does not.
        f.cb_bulan->setCurrentIndex(1);
        EXPECT_TRUE(accounts(f).contains(QStringLiteral("001.K.05")));
        f.cb_bulan->setCurrentIndex(2);
        EXPECT_FALSE(accounts(f).contains(QStringLiteral("001.K.05")));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu = 'fr_KPIKolektor' AND ket = "
                                   "'KPI Kolektor Bulan Mar tahun 2024 Area Kerja 001 - KANTOR PUSAT Kolektor K01 - KOLEKTOR SATU'")
                        .arg(DbSecurity)),
              QStringLiteral("1"));
}

TEST_F(KpiKolektor, OfficeListFollowsTheUsersKind)
{
    struct Case { const char* user; const char* office; const char* branch; const char* area; QStringList offices; };
    const Case cases[] = {
        {"akt1", "001", "001", "", {"*", "001", "002", "010"}},  // head-office group: every office
        {"kas2", "001", "001", "", {"*", "001", "002"}},         // no group: the own branch
        {"kas2", "001", "001", "A2", {"*", "010"}},              // a work area, whatever the branch
        {"akt1", "001", "001", "A2", {"*", "010"}},              // ... also for the head-office group
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("UPDATE %1.`user` SET kode_area = %2 WHERE `user` = %3")
                 .arg(DbName, q(QString::fromLatin1(c.area)), q(QString::fromLatin1(c.user))));
        sectest::loginAs(c.user, c.office, c.branch);
        openScreen([&](Tfr_KPIKolektor& f) {
            QStringList offices;
            for (int i = 0; i < f.cb_kantor->count(); ++i)
                offices << f.cb_kantor->itemData(i).toString();
            EXPECT_EQ(offices, c.offices) << c.user << " " << c.area;
        });
    }
}

TEST_F(KpiKolektor, PromiseNoteReplacesTheDaysNoteAndFailsAloud)
{
    auto enter = [&](const QString& typed, QString* preset) {
        answers.nextModal([&, typed, preset](QDialog& d) {
            auto& note = static_cast<Tfr_EntryKeteranganJB&>(d);
            if (preset)
                *preset = note.ket_janji_bayar->toPlainText();
            if (!typed.isEmpty()) {
                const QSignalBlocker block(note.tgl_janji_bayar);
                note.tgl_janji_bayar->setDate(QDate(2024, 4, 25));
                note.ket_janji_bayar->setPlainText(typed);
            }
            loantest::click(note, "bt_save");
            return int(QDialog::Accepted);
        });
    };
    openScreen([&](Tfr_KPIKolektor& f) {
        for (int r = 0; r < f.MyQKPIKolektor.rowCount(); ++r)
            if (f.MyQKPIKolektor.value(r, 0).toString() == u"001.K.04")
                f.DBGrid1->setCurrentRow(r);
        ASSERT_EQ(f.MyQKPIKolektor.value(f.DBGrid1->currentRow(), 0).toString(), QStringLiteral("001.K.04"));
        // No note yet: the dialog offers "JB " and the business date.
        QString preset;
        enter(QString(), &preset);
        loantest::click(f, "bt_keterangan");
        EXPECT_EQ(preset, QStringLiteral("JB 10-04-2024"));
        // A second note the same day replaces the first.
        enter(QStringLiteral("Janji bayar tgl 25"), &preset);
        loantest::click(f, "bt_keterangan");
        EXPECT_EQ(preset, QStringLiteral("JB 10-04-2024"));
        EXPECT_EQ(rows(QStringLiteral("SELECT tgl, no_rekening, keterangan, tgl_janji_bayar FROM %1.janji_bayar").arg(DbName)),
                  QStringList{"2024-04-10|001.K.04|Janji bayar tgl 25|2024-04-25"});
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket = "
                                       "'Entry Keterangan Janji Bayar No Rekening 001.K.04 Nama Nasabah NASABAH 001.K.04 Tgl JB 25 April 2024'")
                            .arg(DbSecurity)),
                  QStringLiteral("1"));

        // A note the server refuses: said, and its log line is not written.
        exec(QStringLiteral("CREATE TRIGGER %1.janji_bayar_tolak BEFORE INSERT ON %1.janji_bayar FOR EACH ROW "
                            "IF NEW.keterangan = 'TOLAK' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'catatan ditolak'; END IF")
                 .arg(DbName));
        const auto dropTrigger = qScopeGuard([] { exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.janji_bayar_tolak").arg(DbName)); });
        const size_t shownBefore = answers.messages().size();
        enter(QStringLiteral("TOLAK"), nullptr);
        loantest::click(f, "bt_keterangan");
        ASSERT_GT(answers.messages().size(), shownBefore);
        EXPECT_TRUE(answers.messages().back().text.contains(QStringLiteral("catatan ditolak"))) << answers.messages().back().text.toStdString();
        EXPECT_EQ(value(QStringLiteral("SELECT keterangan FROM %1.janji_bayar").arg(DbName)), QStringLiteral("Janji bayar tgl 25"));
        // The two notes saved before it, each with its line; none for it.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Entry Keterangan Janji Bayar%'").arg(DbSecurity)),
                  QStringLiteral("2"));
    });
}

TEST_F(KpiKolektor, RecapShowsTheMonthsScoresOfTheOffice)
{
    openScreen([&](Tfr_KPIKolektor& f) {
        QStringList shown;
        answers.nextModal([&](QDialog& d) {
            auto& r = static_cast<Tfr_RekapKPIKolektor&>(d);
            EXPECT_EQ(r.windowTitle(), QStringLiteral("Rekap KPI Kolektor"));
            for (int i = 0; i < r.MyQKPIKolektorRekap.rowCount(); ++i)
                shown << r.MyQKPIKolektorRekap.value(i, r.MyQKPIKolektorRekap.fieldIndex(QStringLiteral("kode_kolektor"))).toString()
                        + u' ' + r.MyQKPIKolektorRekap.value(i, r.MyQKPIKolektorRekap.fieldIndex(QStringLiteral("deskripsi_group3"))).toString()
                        + u' ' + r.MyQKPIKolektorRekap.value(i, r.MyQKPIKolektorRekap.fieldIndex(QStringLiteral("kpi"))).toString()
                        + u' ' + r.MyQKPIKolektorRekap.value(i, r.MyQKPIKolektorRekap.fieldIndex(QStringLiteral("kpi_grade"))).toString();
            return int(QDialog::Rejected);
        });
        loantest::click(f, "bt_rekap_kpi");
        EXPECT_EQ(shown, (QStringList{"K01 KOLEKTOR SATU 63.33 D", "K02 KOLEKTOR DUA 43.33 D", "K03 KOLEKTOR TIGA 80.00 B"}));
    });
}

// Two payoffs in March beside the month: 001.K.08 (K01) pays off on 20 March,
// before its maturity in April, with 5,000 penalty and 2,000 fees on top of
// its 210,000; 001.K.09 (K02) pays its last instalment at maturity on 10
// March. Then the month is produced again.
void addPayoffs()
{
    exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat) VALUES ('N8', 'NASABAH LUNAS DINI', 'JL. A'), "
                        "('N9', 'NASABAH LUNAS', 'JL. B')")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, "
                        "verifikasi, kode_group3, tgl_lunas) VALUES "
                        "('001.K.08', 'N8', '001', '2024-01-15', '2024-04-15', 300000, 1, 'K01', '2024-03-20'), "
                        "('001.K.09', 'N9', '001', '2024-01-10', '2024-03-10', 200000, 1, 'K02', '2024-03-10')")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, denda, "
                        "adm_lainnya) VALUES "
                        "(8001, '001.K.08', '100', '2024-01-15', 0, 300000, 0, 0, 0), "
                        "(8002, '001.K.08', '200', '2024-02-15', 1, 100000, 10000, 0, 0), "
                        "(8003, '001.K.08', '200', '2024-03-15', 2, 100000, 10000, 0, 0), "
                        "(8004, '001.K.08', '200', '2024-04-15', 3, 100000, 10000, 0, 0), "
                        "(8005, '001.K.08', '300', '2024-02-15', 1, 100000, 10000, 0, 0), "
                        "(8006, '001.K.08', '300', '2024-03-20', 2, 200000, 10000, 5000, 2000), "
                        "(8011, '001.K.09', '100', '2024-01-10', 0, 200000, 0, 0, 0), "
                        "(8012, '001.K.09', '200', '2024-02-10', 1, 100000, 10000, 0, 0), "
                        "(8013, '001.K.09', '200', '2024-03-10', 2, 100000, 10000, 0, 0), "
                        "(8014, '001.K.09', '300', '2024-02-10', 1, 100000, 10000, 0, 0), "
                        "(8015, '001.K.09', '300', '2024-03-10', 2, 100000, 10000, 1000, 0)")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, 3)").arg(DbReport));
    exec(QStringLiteral("CALL %1.sp_kpi_kolektor_bulan(2024, 3)").arg(DbReport));
}

// The preview of one of "Cetak CR"'s prints, as its PDF reads; empty when
// nothing was previewed.
QString printCR(Tfr_KPIKolektor& f, ztest::ScriptedAnswers& answers, int mode, QString* title = nullptr)
{
    QString text;
    answers.nextModal([&](QDialog& d) {
        auto& p = static_cast<Tfr_FormPreview&>(d);
        if (title)
            *title = p.windowTitle();
        text = reptest::pdfText(p);
        return int(QDialog::Rejected);
    });
    (mode == 1 ? f.CollectionRatioRekapPerKolektor1 : f.CollectionRatioDetailPerKolektor1)->trigger();
    EXPECT_TRUE(f.bt_cetak_CR->isEnabled());
    return text;
}

// The PDF line that carries `key`, its runs of blanks made one.
QString lineWith(const QString& text, const QString& key)
{
    for (const QString& line : text.split(u'\n'))
        if (line.contains(key))
            return line.simplified();
    return QString();
}

TEST_F(KpiKolektor, CollectionRatioPrintsTheSelectedRowsWithEarlyPayoffs)
{
    addPayoffs();
    openScreen([&](Tfr_KPIKolektor& f) {
        QString title;
        const QString detail = printCR(f, answers, 2, &title);
        EXPECT_EQ(title, QStringLiteral("Print Preview - Transaksi KPI Kolektor"));
        EXPECT_TRUE(detail.contains(QStringLiteral("Periode : Mar 2024 001 - KANTOR PUSAT"))) << detail.toStdString();
        // Early payoff: 217,000 brought in March less the 210,000 collected.
        // No, Rek, Name, Kol, FT, Days, Outstanding, Arrears, Bill, Due, Paid, Payoff.
        EXPECT_EQ(lineWith(detail, QStringLiteral("001.K.08")),
                  QStringLiteral("2 001.K.08 NASABAH LUNAS DINI 1 0 0 0.00 0.00 110,000.00 110,000.00 210,000.00 7,000.00"));
        // At maturity: no payoff.
        EXPECT_EQ(lineWith(detail, QStringLiteral("001.K.09")),
                  QStringLiteral("1 001.K.09 NASABAH LUNAS 1 0 0 0.00 0.00 110,000.00 110,000.00 110,000.00 0.00"));
        EXPECT_EQ(lineWith(detail, QStringLiteral("001.K.04")),
                  QStringLiteral("3 001.K.04 NASABAH 001.K.04 2 2 50 150,000.00 110,000.00 110,000.00 220,000.00 55,000.00 0.00"));
        EXPECT_FALSE(detail.contains(QStringLiteral("010.K.01")));
        // K01: 001.K.01, 001.K.02, 001.K.08: due 330,000, paid 320,000.
        EXPECT_TRUE(detail.contains(QStringLiteral("CR K01 : 96.97 %"))) << detail.toStdString();

        const QString recap = printCR(f, answers, 1);
        EXPECT_EQ(lineWith(recap, QStringLiteral("KOLEKTOR SATU")),
                  QStringLiteral("K01 KOLEKTOR SATU 3 300,000.00 0.00 330,000.00 330,000.00 320,000.00 7,000.00 96.97"));
        EXPECT_EQ(lineWith(recap, QStringLiteral("KOLEKTOR DUA")),
                  QStringLiteral("K02 KOLEKTOR DUA 3 250,000.00 110,000.00 330,000.00 440,000.00 165,000.00 0.00 37.50"));
        EXPECT_FALSE(recap.contains(QStringLiteral("001.K.01")));

        // The screen's filters select the printed rows: a collector, a
        // category, the whole bank.
        f.cb_kode_kolektor->setCurrentIndex(f.cb_kode_kolektor->findText(QStringLiteral("K03 - KOLEKTOR TIGA")));
        f.chk_filter_kolektor->setChecked(true);
        EXPECT_EQ(lineWith(printCR(f, answers, 1), QStringLiteral("TOTAL")), QStringLiteral("TOTAL 1 100,000.00 0.00 0.00 0.00 0.00 0.00 0.00"));
        f.chk_filter_kolektor->setChecked(false);
        f.cb_filter_duedays->setCurrentIndex(2);
        const QString late = printCR(f, answers, 2);
        EXPECT_TRUE(late.contains(QStringLiteral("001.K.03")) && late.contains(QStringLiteral("001.K.04")));
        EXPECT_FALSE(late.contains(QStringLiteral("001.K.01")));
        f.cb_filter_duedays->setCurrentIndex(0);
        f.cb_kantor->setCurrentIndex(0);
        EXPECT_TRUE(printCR(f, answers, 2).contains(QStringLiteral("010.K.01")));

        // A month without rows prints nothing and says so.
        f.cb_bulan->setCurrentIndex(5);
        answers.clear();
        EXPECT_EQ(printCR(f, answers, 1), QString());
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});
        answers.clear();
    });
}

// Fifteen-digit figures print whole in both layouts (the report layer
// refuses a clipped field).
TEST_F(KpiKolektor, FifteenDigitAmountsPrintWhole)
{
    // 001.K.01 lent 123,456,789,012,345.67; with 200,000 repaid it owes
    // 123,456,788,812,345.67, and K01's loans 123,456,789,012,345.67.
    exec(QStringLiteral("UPDATE %1.kretrans SET pokok = 123456789012345.67 WHERE no_rekening = '001.K.01' AND my_kode_trans = '100'")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.nasabah SET nama_nasabah = 'NASABAH DENGAN NAMA YANG SANGAT PANJANG SEKALI' WHERE nasabah_id = 'N001.K.01'")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, 3)").arg(DbReport));
    exec(QStringLiteral("CALL %1.sp_kpi_kolektor_bulan(2024, 3)").arg(DbReport));
    openScreen([&](Tfr_KPIKolektor& f) {
        answers.clear();
        const QString detail = printCR(f, answers, 2);
        EXPECT_TRUE(detail.contains(QStringLiteral("123,456,788,812,345.67"))) << answers.messageTexts().join(u'|').toStdString();
        const QString recap = printCR(f, answers, 1);
        EXPECT_TRUE(recap.contains(QStringLiteral("123,456,789,012,345.67"))) << answers.messageTexts().join(u'|').toStdString();
    });
}

// The officers of the month: A01 holds 001.K.01 and 001.K.02, A02 001.K.03,
// 001.K.04 and 001.K.07, A03 010.K.01. By hand for March: 001.K.02's first
// instalment (28 March) is unpaid, so its 200,000 is FID; 001.K.07 was lent
// (100,000) in March; loans 001: 300,000 + 200,000 + 200,000 + 300,000 +
// 100,000 = 1,100,000.
void produceOfficers()
{
    exec(QStringLiteral("DELETE FROM %1.kre_kode_group2").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kre_kode_group2 (kode_group2, deskripsi_group2) VALUES ('A01', 'AO SATU'), ('A02', 'AO DUA'), "
                        "('A03', 'AO TIGA')")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.kredit SET kode_group2 = CASE WHEN no_rekening IN ('001.K.01', '001.K.02') THEN 'A01' "
                        "WHEN kode_kantor = '001' THEN 'A02' ELSE 'A03' END")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_kpi_ao_bulan(2024, 3)").arg(DbReport));
}

TEST_F(KpiKolektor, OfficerScreenTotalsFidAndLendingPerOfficeOrBranch)
{
    produceOfficers();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, kode_group2, jml_pinjaman, jml_fid, jml_lending, tunggakan) "
                                  "FROM %1.kpi_kode_group2 WHERE bulan = 3 AND tahun = 2024 ORDER BY no_rekening")
                       .arg(DbReport)),
              (QStringList{"001.K.01 A01 300000.00 0.00 0.00 0.00", "001.K.02 A01 200000.00 200000.00 0.00 110000.00",
                           "001.K.03 A02 200000.00 0.00 0.00 110000.00", "001.K.04 A02 300000.00 0.00 0.00 165000.00",
                           "001.K.07 A02 100000.00 0.00 100000.00 0.00", "010.K.01 A03 100000.00 0.00 0.00 0.00"}));
    bool shown = false;
    answers.nextModal([&](QDialog& d) {
        shown = true;
        auto& f = static_cast<Tfr_KPIAO&>(d);
        auto totals = [&] {
            return QStringList{f.jml_rec->text(), f.jml_fid->text(), f.jml_pinjaman->text(), f.jml_fid_rasio->text(),
                               f.jml_lending->text(), f.jml_map->text()}
                .join(u' ');
        };
        QStringList offices;
        for (int i = 0; i < f.cb_kantor->count(); ++i)
            offices << f.cb_kantor->itemData(i).toString();
        EXPECT_EQ(offices, (QStringList{"001", "002", "010"}));  // no "*"
        f.cb_bulan->setCurrentIndex(2);
        // The branch's head office: the whole branch, until unticked.
        EXPECT_TRUE(f.flg_konsolidasi->isEnabled() && f.flg_konsolidasi->isChecked());
        EXPECT_EQ(totals(), QStringLiteral("5 200,000.00 1,100,000.00 18.18 100,000.00 1"));
        f.chk_filter_ao->setChecked(true);
        f.cb_kode_ao->setCurrentIndex(f.cb_kode_ao->findText(QStringLiteral("A01 - AO SATU")));
        EXPECT_EQ(totals(), QStringLiteral("2 200,000.00 500,000.00 40.00 0.00 0"));
        f.chk_filter_ao->setChecked(false);
        // An office heading no branch: itself only, the box disabled; no
        // loans, FID ratio 0.
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("002")));
        EXPECT_FALSE(f.flg_konsolidasi->isEnabled());
        EXPECT_EQ(totals(), QStringLiteral("0 0.00 0.00 0.00 0.00 0"));
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("001")));
        QStringList recap;
        answers.nextModal([&](QDialog& r) {
            auto& q = static_cast<Tfr_RekapKPIAO&>(r).MyQKPIAORekap;
            for (int i = 0; i < q.rowCount(); ++i)
                recap << q.value(i, q.fieldIndex(QStringLiteral("kode_ao"))).toString() + u' '
                        + q.value(i, q.fieldIndex(QStringLiteral("kpi"))).toString() + u' '
                        + q.value(i, q.fieldIndex(QStringLiteral("kpi_grade"))).toString();
            return int(QDialog::Rejected);
        });
        loantest::click(f, "bt_rekap_kpi");
        // A01: nothing lent, 200,000 of 500,000 FID -> 30 x 0.6 = 18; A02:
        // 100,000 of 100,000,000 -> 0.04, one loan of ten -> 3, no FID -> 30.
        EXPECT_EQ(recap, (QStringList{"A01 18.00 D", "A02 33.04 D"}));
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_KPIAO"));
    EXPECT_TRUE(shown);
}

// Selects the rows of `accounts` in a list (by its no_rekening column), the
// first of them the current row.
void selectAccounts(zgrid::DataGrid* grid, zdb::SqlQuery& q, const QStringList& accounts)
{
    for (int r = 0; r < q.rowCount(); ++r)
        if (q.value(r, q.fieldIndex(QStringLiteral("no_rekening"))).toString() == accounts.first())
            grid->setCurrentRow(r);
    grid->clearSelection();
    for (int r = 0; r < q.rowCount(); ++r)
        if (accounts.contains(q.value(r, q.fieldIndex(QStringLiteral("no_rekening"))).toString()))
            grid->selectionModel()->select(grid->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The code dialog answered with `item` ("" leaves the dialog's own choice)
// and "Ok"; then "yes" to the confirmation.
void chooseCode(ztest::ScriptedAnswers& answers, const QString& item, QString* caption = nullptr)
{
    answers.nextModal([item, caption](QDialog& d) {
        auto& g = static_cast<Tfr_GetKolektor&>(d);
        if (caption)
            *caption = g.windowTitle() + u'|' + g.label_kode->text() + u'|' + g.kd_kolektor->currentText();
        if (!item.isEmpty())
            g.kd_kolektor->setCurrentIndex(g.kd_kolektor->findText(item));
        loantest::click(g, "bt_ok");
        return int(QDialog::Accepted);
    });
    answers.nextQuestion(true);
}

QStringList collectorRows()
{
    return rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, kode_group3, pembayaran, kolek_bi) FROM %1.kpi_kode_group3 "
                               "WHERE bulan = 3 AND tahun = 2024 AND no_rekening IN ('001.K.01', '001.K.02', '001.K.03', '001.K.04') "
                               "ORDER BY no_rekening, kode_group3")
                    .arg(DbReport));
}

QString loanCollectors()
{
    return rows(QStringLiteral("SELECT CONCAT(no_rekening, '=', kode_group3) FROM %1.kredit WHERE kode_kantor = '001' "
                               "AND no_rekening < '001.K.05' ORDER BY no_rekening")
                    .arg(DbName))
        .join(u' ');
}

TEST_F(KpiKolektor, CollectorChangeCopiesAPaidRowAndMovesAnUnpaidOne)
{
    openScreen([&](Tfr_KPIKolektor& f) {
        selectAccounts(f.DBGrid1, f.MyQKPIKolektor, {"001.K.01", "001.K.02"});
        QString dialog;
        chooseCode(answers, QStringLiteral("K02 - KOLEKTOR DUA"), &dialog);
        loantest::click(f, "bt_edit_kolektor");
        EXPECT_TRUE(dialog.startsWith(QStringLiteral("Pilih Kode Kolektor|Kode Kolektor|"))) << dialog.toStdString();
        const QStringList shown = answers.messageTexts();
        EXPECT_TRUE(shown.contains(QStringLiteral("Yakin merubah data kolektor menjadi K02 - KOLEKTOR DUA sebanyak 2 record ?")))
            << shown.join(u'|').toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Proses berhasil memperbaharui (2 record) ?")));
        // 001.K.01 had a payment: a copy under K02, the old row kept (class
        // copied); 001.K.02 had none: moved.
        EXPECT_EQ(collectorRows(), (QStringList{"001.K.01 K01 110000.00 1", "001.K.01 K02 110000.00 1", "001.K.02 K02 0.00 2",
                                                "001.K.03 K02 0.00 2", "001.K.04 K02 55000.00 2"}));
        EXPECT_EQ(loanCollectors(), QStringLiteral("001.K.01=K02 001.K.02=K02 001.K.03=K02 001.K.04=K02"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket = 'Perubahan Kode Kolektor  kode_group3 K01>>K02 "
                                       "bulan 3 tahun 2024 nomor 001.K.01 nama NASABAH 001.K.01'")
                            .arg(DbSecurity)),
                  QStringLiteral("1"));
        // Both rows of the reassigned loan count, each under its collector.
        EXPECT_EQ(f.MyQKPIKolektor.rowCount(), 6);
        EXPECT_EQ(f.cr_rasio->text(), QStringLiteral("41.67"));  // 275,000 of 660,000
        const QString recap = printCR(f, answers, 1);
        EXPECT_EQ(lineWith(recap, QStringLiteral("KOLEKTOR SATU")),
                  QStringLiteral("K01 KOLEKTOR SATU 1 100,000.00 0.00 110,000.00 110,000.00 110,000.00 0.00 100.00"));
        EXPECT_EQ(lineWith(recap, QStringLiteral("KOLEKTOR DUA")),
                  QStringLiteral("K02 KOLEKTOR DUA 4 550,000.00 110,000.00 440,000.00 550,000.00 165,000.00 0.00 30.00"));

        // Handed back to K01, who still holds its March row: the loan moves,
        // the month keeps its two rows.
        answers.clear();
        for (int r = 0; r < f.MyQKPIKolektor.rowCount(); ++r)
            if (f.MyQKPIKolektor.value(r, 0).toString() == u"001.K.01"
                && f.MyQKPIKolektor.value(r, f.MyQKPIKolektor.fieldIndex(QStringLiteral("kode_group3"))).toString() == u"K02")
                f.DBGrid1->setCurrentRow(r);
        f.DBGrid1->clearSelection();
        chooseCode(answers, QStringLiteral("K01 - KOLEKTOR SATU"));
        loantest::click(f, "bt_edit_kolektor");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memperbaharui (1 record) ?"))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(loanCollectors(), QStringLiteral("001.K.01=K01 001.K.02=K02 001.K.03=K02 001.K.04=K02"));
        EXPECT_EQ(collectorRows(), (QStringList{"001.K.01 K01 110000.00 1", "001.K.01 K02 110000.00 1", "001.K.02 K02 0.00 2",
                                                "001.K.03 K02 0.00 2", "001.K.04 K02 55000.00 2"}));
    });
}

// The month-end job may produce a month again (a late payment, a
// correction). The collectors of the month's rows are the record of who
// held each loan in it: taking the month again keeps them, refreshing the
// figures; a later move of a loan does not rewrite an earlier month.
TEST_F(KpiKolektor, ProducingTheMonthAgainKeepsItsCollectors)
{
    openScreen([&](Tfr_KPIKolektor& f) {
        selectAccounts(f.DBGrid1, f.MyQKPIKolektor, {"001.K.01", "001.K.02"});
        chooseCode(answers, QStringLiteral("K02 - KOLEKTOR DUA"));
        loantest::click(f, "bt_edit_kolektor");
    });
    const QStringList moved{"001.K.01 K01 110000.00 1", "001.K.01 K02 110000.00 1", "001.K.02 K02 0.00 2", "001.K.03 K02 0.00 2",
                            "001.K.04 K02 55000.00 2"};
    ASSERT_EQ(collectorRows(), moved);
    // A late March payment of 001.K.03 is booked; March is produced again.
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, bunga) "
                        "VALUES (7900, '001.K.03', '300', '2024-03-30', 100000, 10000)")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_kpi_kolektor_bulan(2024, 3)").arg(DbReport));
    EXPECT_EQ(collectorRows(), (QStringList{"001.K.01 K01 110000.00 1", "001.K.01 K02 110000.00 1", "001.K.02 K02 0.00 2",
                                            "001.K.03 K02 110000.00 2", "001.K.04 K02 55000.00 2"}));
    // February, produced again after March's move, keeps February's holder.
    exec(QStringLiteral("CALL %1.sp_kpi_kolektor_bulan(2024, 2)").arg(DbReport));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(kode_group3) FROM %1.kpi_kode_group3 WHERE no_rekening = '001.K.01' AND bulan = 2")
                        .arg(DbReport)),
              QStringLiteral("K01"));
    // A loan new to the month takes its current collector.
    exec(QStringLiteral("DELETE FROM %1.kpi_kode_group3 WHERE no_rekening = '001.K.07' AND bulan = 3").arg(DbReport));
    exec(QStringLiteral("UPDATE %1.kredit SET kode_group3 = 'K01' WHERE no_rekening = '001.K.07'").arg(DbName));
    exec(QStringLiteral("CALL %1.sp_kpi_kolektor_bulan(2024, 3)").arg(DbReport));
    EXPECT_EQ(value(QStringLiteral("SELECT kode_group3 FROM %1.kpi_kode_group3 WHERE no_rekening = '001.K.07' AND bulan = 3").arg(DbReport)),
              QStringLiteral("K01"));
}

TEST_F(KpiKolektor, AFailingLoanIsRolledBackAndNamedTheOthersStay)
{
    // The server refuses to move 001.K.03's row: its loan must keep its
    // collector too.
    exec(QStringLiteral("CREATE TRIGGER %1.kpi_tolak BEFORE UPDATE ON %1.kpi_kode_group3 FOR EACH ROW "
                        "IF NEW.no_rekening = '001.K.03' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'baris dikunci'; END IF")
             .arg(DbReport));
    const auto drop = qScopeGuard([] { exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.kpi_tolak").arg(DbReport)); });
    openScreen([&](Tfr_KPIKolektor& f) {
        selectAccounts(f.DBGrid1, f.MyQKPIKolektor, {"001.K.02", "001.K.03", "001.K.04"});
        chooseCode(answers, QStringLiteral("K03 - KOLEKTOR TIGA"));
        loantest::click(f, "bt_edit_kolektor");
        const QStringList shown = answers.messageTexts();
        EXPECT_TRUE(shown.contains(QStringLiteral("Proses berhasil memperbaharui (2 record) ?"))) << shown.join(u'|').toStdString();
        EXPECT_TRUE(shown.last().startsWith(QStringLiteral("No Rekening berikut gagal diperbaharui :\r\n001.K.03 : ")));
        EXPECT_TRUE(shown.last().contains(QStringLiteral("baris dikunci")));
        EXPECT_EQ(loanCollectors(), QStringLiteral("001.K.01=K01 001.K.02=K03 001.K.03=K02 001.K.04=K03"));
        // 001.K.04 had a payment: copied; 001.K.02 moved; 001.K.03 untouched.
        EXPECT_EQ(collectorRows(), (QStringList{"001.K.01 K01 110000.00 1", "001.K.02 K03 0.00 2", "001.K.03 K02 0.00 2",
                                                "001.K.04 K02 55000.00 2", "001.K.04 K03 55000.00 2"}));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Perubahan Kode Kolektor%'").arg(DbSecurity)),
                  QStringLiteral("2"));
    });
}

// Two managers on one loan: the second moves it from a list read before the
// first moved it. The second change is refused and named, so that the loan
// master and the month's row keep the first manager's collector.
TEST_F(KpiKolektor, AChangeFromAStaleListIsRefusedAndNamed)
{
    openScreen([&](Tfr_KPIKolektor& stale) {
        {
            Tfr_KPIKolektor first;
            first.cb_bulan->setCurrentIndex(2);
            selectAccounts(first.DBGrid1, first.MyQKPIKolektor, {"001.K.02"});
            chooseCode(answers, QStringLiteral("K03 - KOLEKTOR TIGA"));
            loantest::click(first, "bt_edit_kolektor");
        }
        EXPECT_EQ(loanCollectors(), QStringLiteral("001.K.01=K01 001.K.02=K03 001.K.03=K02 001.K.04=K02"));
        answers.clear();
        selectAccounts(stale.DBGrid1, stale.MyQKPIKolektor, {"001.K.02", "001.K.01"});
        chooseCode(answers, QStringLiteral("K02 - KOLEKTOR DUA"));
        loantest::click(stale, "bt_edit_kolektor");
        const QStringList shown = answers.messageTexts();
        EXPECT_TRUE(shown.contains(QStringLiteral("Proses berhasil memperbaharui (1 record) ?"))) << shown.join(u'|').toStdString();
        EXPECT_TRUE(shown.last().startsWith(QStringLiteral("No Rekening berikut gagal diperbaharui :\r\n001.K.02 : sudah dirubah")))
            << shown.join(u'|').toStdString();
        // 001.K.02 stays with K03 in the master and the month; 001.K.01
        // (paid) is copied to K02.
        EXPECT_EQ(loanCollectors(), QStringLiteral("001.K.01=K02 001.K.02=K03 001.K.03=K02 001.K.04=K02"));
        EXPECT_EQ(collectorRows(), (QStringList{"001.K.01 K01 110000.00 1", "001.K.01 K02 110000.00 1", "001.K.02 K03 0.00 2",
                                                "001.K.03 K02 0.00 2", "001.K.04 K02 55000.00 2"}));
    });
}

TEST_F(KpiKolektor, AnEmptyNewCodeIsRefused)
{
    // K01 is no longer active: its rows open the dialog with no code chosen.
    exec(QStringLiteral("UPDATE %1.kre_kode_group3 SET flg_aktif = 0 WHERE kode_group3 = 'K01'").arg(DbName));
    openScreen([&](Tfr_KPIKolektor& f) {
        selectAccounts(f.DBGrid1, f.MyQKPIKolektor, {"001.K.01"});
        QString dialog;
        answers.nextModal([&](QDialog& d) {
            auto& g = static_cast<Tfr_GetKolektor&>(d);
            dialog = QString::number(g.kd_kolektor->currentIndex()) + u'|' + QString::number(g.kd_kolektor->count());
            loantest::click(g, "bt_ok");
            return int(QDialog::Accepted);
        });
        loantest::click(f, "bt_edit_kolektor");
        EXPECT_EQ(dialog, QStringLiteral("-1|2"));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode belum dipilih, tidak ada perubahan...!"));
        EXPECT_EQ(loanCollectors(), QStringLiteral("001.K.01=K01 001.K.02=K01 001.K.03=K02 001.K.04=K02"));
    });
}

TEST_F(KpiKolektor, OfficerChangeMovesTheLoanAndTheMonthsRow)
{
    produceOfficers();
    bool shown = false;
    answers.nextModal([&](QDialog& d) {
        shown = true;
        auto& f = static_cast<Tfr_KPIAO&>(d);
        f.cb_bulan->setCurrentIndex(2);
        selectAccounts(f.DBGrid1, f.MyQKPIAO, {"001.K.02"});
        QString dialog;
        chooseCode(answers, QStringLiteral("A02 - AO DUA"), &dialog);
        loantest::click(f, "bt_edit_ao");
        EXPECT_EQ(dialog, QStringLiteral("Pemilihan Account Officer|Kode Account Officer|A01 - AO SATU"));
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Yakin merubah data Acc. Officer menjadi A02 - AO DUA sebanyak 1 record ?")));
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_KPIAO"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(value(QStringLiteral("SELECT kode_group2 FROM %1.kredit WHERE no_rekening = '001.K.02'").arg(DbName)), QStringLiteral("A02"));
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_group2 FROM %1.kpi_kode_group2 WHERE no_rekening = '001.K.02' AND bulan = 3").arg(DbReport)),
              QStringList{"A02"});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket = 'Rubah Kode Group2=A02 nomor=001.K.02 nama=NASABAH 001.K.02'")
                        .arg(DbSecurity)),
              QStringLiteral("1"));
}

TEST_F(KpiKolektor, SingleLoanOfficerFormRefusesTheSameCodeAndSavesAnother)
{
    produceOfficers();
    ledgertest::grant("akt1", "fr_PerubahanKodeAO");
    bool shown = false;
    answers.nextModal([&](QDialog& d) {
        shown = true;
        auto& f = static_cast<Tfr_PerubahanKodeAO&>(d);
        f.no_rekening->setText(QStringLiteral("001.K.99"));
        f.no_rekeningExit();
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("No. Rekening tersebut tidak ada atau belum diverifikasi"));
        f.loanChosen(QStringLiteral("001.K.01"), QStringLiteral("NASABAH 001.K.01"), QStringLiteral("1"));
        EXPECT_EQ(f.nm_AO->text(), QStringLiteral("A01 - AO SATU"));
        EXPECT_EQ(f.kode->text(), QStringLiteral("A01"));
        loantest::click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode AO masih sama, tidak ada perubahan...!"));
        f.officerChosen(QStringLiteral("A03"), QStringLiteral("AO TIGA"));
        // A number typed over the chosen loan that names no verified loan:
        // refused, nothing written, the form stays open.
        f.no_rekening->setText(QStringLiteral("001.K.99"));
        loantest::click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("No. Rekening tersebut tidak ada atau belum diverifikasi"));
        EXPECT_NE(f.Tag(), 2);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Rubah Kode Group2=%'").arg(DbSecurity)),
                  QStringLiteral("0"));
        f.no_rekening->setText(QStringLiteral("001.K.01"));
        loantest::click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2);
        return f.result();
    });
    RunMenuCommand(QStringLiteral("Mfr_PerubahanKodeAO"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(value(QStringLiteral("SELECT kode_group2 FROM %1.kredit WHERE no_rekening = '001.K.01'").arg(DbName)), QStringLiteral("A03"));
    // The month's row is not this form's, and producing the month again
    // keeps it.
    EXPECT_EQ(value(QStringLiteral("SELECT kode_group2 FROM %1.kpi_kode_group2 WHERE no_rekening = '001.K.01' AND bulan = 3").arg(DbReport)),
              QStringLiteral("A01"));
    exec(QStringLiteral("CALL %1.sp_kpi_ao_bulan(2024, 3)").arg(DbReport));
    EXPECT_EQ(value(QStringLiteral("SELECT kode_group2 FROM %1.kpi_kode_group2 WHERE no_rekening = '001.K.01' AND bulan = 3").arg(DbReport)),
              QStringLiteral("A01"));
}

// The area recovery screen lists only loans that are not current: in March
// 001.K.02, 001.K.03 and 001.K.04 (class 2), due 440,000, paid 55,000.
TEST_F(KpiKolektor, AreaRecoveryListsLoansNotCurrent)
{
    struct Case { const char* area; const char* office; QStringList accounts; const char* totals; };
    const Case cases[] = {
        {"", "001", {"001.K.02", "001.K.03", "001.K.04"}, "3 440,000.00 55,000.00 12.50"},
        {"", "*", {"001.K.02", "001.K.03", "001.K.04"}, "3 440,000.00 55,000.00 12.50"},
        {"A2", "*", {}, "0 0.00 0.00 0.00"},  // "*" with a work area: that area's offices only
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("UPDATE %1.`user` SET kode_area = %2 WHERE `user` = 'akt1'").arg(DbName, q(QString::fromLatin1(c.area))));
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            auto& f = static_cast<Tfr_KPIARC&>(d);
            EXPECT_EQ(f.cb_kantor->itemText(0), QStringLiteral("* - Semua Area"));
            f.cb_bulan->setCurrentIndex(2);
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(c.office)));
            QStringList listed;
            for (int r = 0; r < f.MyQKPIKolektor.rowCount(); ++r)
                listed << f.MyQKPIKolektor.value(r, 0).toString();
            listed.sort();
            EXPECT_EQ(listed, c.accounts) << c.area << " " << c.office;
            EXPECT_EQ(QStringList({f.jml_rec->text(), f.jml_tagihan->text(), f.jml_pembayaran->text(), f.cr_rasio->text()}).join(u' '),
                      QString::fromLatin1(c.totals));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_KPIARC"));
        EXPECT_TRUE(shown);
    }
}

// Both KPI screens as their users see them: captions and Tab order, the
// period opened on the business date's month, and the month's officers or
// collectors listed "code - name", the chosen one kept while its filter is
// on and the list following the month and the office.
TEST_F(KpiKolektor, BothScreensOpenOnTheMonthAndListItsOfficersOrCollectors)
{
    produceOfficers();
    const auto items = [](const QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l.join(u',').toStdString();
    };
    // One screen's period and code list; `march` lists the month's codes,
    // the second of them is chosen and kept under the filter.
    struct Seen { std::string shape, march, february; };
    const auto check = [&](QDialog& f, QComboBox* month, QSpinBox* year, QComboBox* codes, QCheckBox* filter, QPushButton* refresh,
                           const Seen& seen) {
        EXPECT_EQ(month->currentIndex(), SystemDate.month() - 1);
        EXPECT_EQ(year->value(), SystemDate.year());
        EXPECT_EQ(items(month), "Jan,Feb,Mar,Apr,Mei,Jun,Jul,Ags,Sep,Okt,Nov,Des");
        EXPECT_EQ(year->minimum(), 2000);
        EXPECT_EQ(year->maximum(), 2045);
        year->setValue(2024);
        month->setCurrentIndex(2);
        EXPECT_EQ(ztest::screenShape(f).join(u'\n').toStdString(), seen.shape);
        EXPECT_EQ(items(codes), seen.march);
        codes->setCurrentIndex(1);
        const QString chosen = codes->currentText();
        filter->setChecked(true);
        refresh->click();
        EXPECT_EQ(codes->currentText(), chosen);
        filter->setChecked(false);
        refresh->click();
        EXPECT_EQ(codes->currentIndex(), 0);
        month->setCurrentIndex(1);
        EXPECT_EQ(items(codes), seen.february);
        month->setCurrentIndex(2);
    };
    int shown = 0;
    answers.nextModal([&](QDialog& d) {
        ++shown;
        d.show();
        auto& f = static_cast<Tfr_KPIAO&>(d);
        check(f, f.cb_bulan, f.tahun, f.cb_kode_ao, f.chk_filter_ao, f.bt_reset,
              {"Transaksi KPI Account Officer\n"
                "Edit1||on\n"
                "cb_kantor||on\n"
                "flg_konsolidasi|Konsolidasi|on\n"
                "cb_bulan||on\n"
                "tahun||on\n"
                "qt_spinbox_lineedit|2024|on\n"
                "chk_filter_ao|Filter Acc. Officer|on\n"
                "cb_kode_ao||on\n"
                "DBGrid1||on\n"
                "jml_rec|5|on\n"
                "jml_fid|200,000.00|on\n"
                "jml_pinjaman|1,100,000.00|on\n"
                "jml_fid_rasio|18.18|on\n"
                "jml_lending|100,000.00|on\n"
                "jml_map|1|on\n"
                "bt_reset|Refresh|on\n"
                "bt_info|Informasi Nasabah|on\n"
                "MenuRiwayatKredit|Riwayat Kredit|on\n"
                "bt_edit_ao|Rubah Kode A/O|on\n"
                "bt_rekap_kpi|Rekap KPI|on\n"
                "bt_keluar|Keluar|on\n"
                "label|View Only\n"
                "label|Area Kerja\n"
                "label|Periode\n"
                "label|Search\n"
                "label|Jumlah Record\n"
                "label|Jumlah FID\n"
                "label|Jumlah Pinjaman\n"
                "label|FID Ratio\n"
                "label|Jumlah Lending\n"
                "label|Jml Map",
               "A01 - AO SATU,A02 - AO DUA", ""});
        // Another branch: its own officers.
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("010")));
        EXPECT_EQ(items(f.cb_kode_ao), "A03 - AO TIGA");
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_KPIAO"));
    answers.nextModal([&](QDialog& d) {
        ++shown;
        d.show();
        auto& f = static_cast<Tfr_KPIKolektor&>(d);
        check(f, f.cb_bulan, f.tahun, f.cb_kode_kolektor, f.chk_filter_kolektor, f.bt_reset,
              {"Transaksi KPI Kolektor\n"
                "Edit1||on\n"
                "cb_kantor||on\n"
                "cb_bulan||on\n"
                "tahun||on\n"
                "qt_spinbox_lineedit|2024|on\n"
                "cb_filter_duedays||on\n"
                "chk_filter_kolektor|Filter Kolektor|on\n"
                "cb_kode_kolektor||on\n"
                "DBGrid1||on\n"
                "jml_rec|5|on\n"
                "jml_tagihan|550,000.00|on\n"
                "jml_pembayaran|165,000.00|on\n"
                "cr_rasio|30.00|on\n"
                "bt_reset|Refresh|on\n"
                "bt_info|Informasi Nasabah|on\n"
                "MenuRiwayatKredit|Riwayat Kredit|on\n"
                "bt_keterangan|Entry Keterangan|on\n"
                "bt_rekap_kpi|Rekap KPI|on\n"
                "bt_cetak_CR|Cetak CR|on\n"
                "bt_edit_kolektor|Rubah Kode Kolektor|on\n"
                "bt_keluar|Keluar|on\n"
                "label|View Only\n"
                "label|Area Kerja\n"
                "label|Periode\n"
                "label|Kategori\n"
                "label|Search\n"
                "label|Jumlah Record\n"
                "label|Jumlah Tagihan\n"
                "label|Jumlah Pembayaran\n"
                "label|CR",
               "K01 - KOLEKTOR SATU,K02 - KOLEKTOR DUA,K03 - KOLEKTOR TIGA", "K01 - KOLEKTOR SATU,K02 - KOLEKTOR DUA"});
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_KPIKolektor"));
    EXPECT_EQ(shown, 2);
}

}  // namespace kpikolektortest
