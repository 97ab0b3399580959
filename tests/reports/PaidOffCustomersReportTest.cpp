// Goal: "Laporan Nasabah Kredit Lunas" lists the customers whose loans were
// paid off from N months before the report date up to it (N = 0: every
// payoff up to it), on the office chosen (every office and "*" offered to
// every user kind), narrowed by the product list and the region, officer
// and credit-analyst ranges; each row carries the 16 columns with the
// longest delay and the wording of payments and payoff, worked out once
// per loan listed; a build that fails stops the print with its reason.
// Method: branch 050 with its cash office 051, branch 060, report date
// 31 March 2025 (first date one month back: 28 February), worked by hand:
//   C1 050 01 W1 M1 CA1  2 bills (10 Jan, 10 Feb) of 500,000 + interest;
//                        the 1st paid on its day, the 2nd on 28 Feb: 18
//                        days late; paid off 28 Feb after its maturity
//                        (10 Feb)
//   C2 051 01 W2 M2 CA2  its bill of 15 Feb paid that day, paid off early
//                        on 27 Feb (maturity 15 Jun) with a 5,000
//                        interest discount: never late
//   C3 060 02 W1 M1 CA2  bill of 31 Jan paid 17 Mar (45 days), paid off on
//                        its maturity 31 Mar; disbursement date empty
//   C4 050               paid off 1 Apr 2025: after the date
//   C5 050 / C6 050      paid off 29 and 28 Feb 2024 (a leap year)
//   C7 050 running, C8 050 payoff date empty (1899-12-30): never listed
// and the reports' bank's R006 (001), paid off 15 Jul 2024.
#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/pickers/TemplateMasterData4.h"
#include "reports/loan/LapKreditLunas.h"
#include "reports/loan/LapNasabahKreditLunas.h"
#include "reports/loan/rules/PaidOffLoansRules.h"
#include "reports/menu/ReportsMenu.h"
#include "tests/reports/ReportsFixture.h"

#include <QScopeGuard>
#include <QSpinBox>

using namespace reptest;

namespace paidoffcustomers {

const QDate kListDate(2025, 3, 31);

class PaidOffCustomers : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        addScopeUsers();
        RegisterReportsMenuCommands();
        exec(QStringLiteral(
            "REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, nama_area_kerja) VALUES "
            "('050', '050', 'CABANG LUNAS', '050', 'A5', 'LUNAS KOTA'), ('051', '050', 'KAS LUNAS', '051', 'A5', 'LUNAS PASAR'), "
            "('060', '060', 'CABANG LAIN', '060', 'A6', 'LAIN KOTA')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_produk (kode_produk, deskripsi_produk) VALUES ('02', 'KREDIT PTAB')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group1 (kode_group1, deskripsi_group1) VALUES ('W1', 'WILAYAH SATU'), "
                            "('W2', 'WILAYAH DUA')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group6 (kode_group6, deskripsi_group6) VALUES ('CA1', 'ANALIS SATU'), "
                            "('CA2', 'ANALIS DUA')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, kota_kab, telpon, hp) VALUES "
            "('NC1', 'LUNAS SATU', 'JL. SATU NO. 1', '3277', '022-111', ''), "
            "('NC2', 'LUNAS DUA', 'JL. DUA NO. 2', '3277', '022-222', '0812-222'), "
            "('NC3', 'LUNAS TIGA', 'JL. TIGA NO. 3', '', '', ' '), ('NC4', 'LUNAS EMPAT', 'JL. EMPAT', '', '', '')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group1, kode_group2, kode_group6, "
            "type_kredit, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES "
            "('C1', 'NC1', '050', '01', 'W1', 'M1', 'CA1', 100, '2024-12-10', '2025-02-10', 1000000, 2, 12, 1, '2025-02-28'), "
            "('C2', 'NC2', '051', '01', 'W2', 'M2', 'CA2', 100, '2025-01-15', '2025-06-15', 600000, 5, 18.5, 1, '2025-02-27'), "
            "('C3', 'NC3', '060', '02', 'W1', 'M1', 'CA2', 100, NULL, '2025-03-31', 400000, 2, 24, 1, '2025-03-31'), "
            "('C4', 'NC4', '050', '01', 'W1', 'M2', 'CA1', 100, '2025-01-01', '2025-04-01', 300000, 3, 12, 1, '2025-04-01'), "
            "('C5', 'NC4', '050', '01', 'W1', 'M2', 'CA1', 100, '2023-03-01', '2024-03-01', 300000, 12, 12, 1, '2024-02-29'), "
            "('C6', 'NC4', '050', '01', 'W1', 'M2', 'CA1', 100, '2023-03-01', '2024-03-01', 300000, 12, 12, 1, '2024-02-28'), "
            "('C7', 'NC4', '050', '01', 'W1', 'M2', 'CA1', 100, '2025-01-01', '2026-01-01', 300000, 12, 12, 1, NULL), "
            "('C8', 'NC4', '050', '01', 'W1', 'M2', 'CA1', 100, '2025-01-01', '2026-01-01', 300000, 12, 12, 1, '1899-12-30')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, disc_bunga) VALUES "
            "(96001, 'C1', '100', '2024-12-10', 0, 1000000, 0, 0), (96002, 'C1', '200', '2025-01-10', 1, 500000, 10000, 0), "
            "(96003, 'C1', '200', '2025-02-10', 2, 500000, 5000, 0), (96004, 'C1', '300', '2025-01-10', 1, 500000, 10000, 0), "
            "(96005, 'C1', '300', '2025-02-28', 2, 500000, 5000, 0), "
            "(96011, 'C2', '100', '2025-01-15', 0, 600000, 0, 0), (96012, 'C2', '200', '2025-02-15', 1, 120000, 9250, 0), "
            "(96013, 'C2', '300', '2025-02-15', 1, 120000, 9250, 0), (96014, 'C2', '300', '2025-02-27', 2, 480000, 0, 5000), "
            "(96021, 'C3', '100', '2025-01-01', 0, 400000, 0, 0), (96022, 'C3', '200', '2025-01-31', 1, 200000, 8000, 0), "
            "(96023, 'C3', '200', '2025-03-31', 2, 200000, 8000, 0), (96024, 'C3', '300', '2025-03-17', 1, 200000, 8000, 0), "
            "(96025, 'C3', '300', '2025-03-31', 2, 200000, 8000, 0)"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        SystemDate = kListDate;
        loginAs("admin", "1", "001", "001");
    }
    // The office a user takes in the screen's picker ("*" for all).
    void pickOffice(Tfr_LapNasabahKreditLunas& f, const char* office, QStringList* offered = nullptr)
    {
        answers.nextModal([code = QString::fromLatin1(office), offered](QDialog& d) {
            auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
            picker.show();
            if (offered)
                for (picker.MyQMasterData.first(); !picker.MyQMasterData.eof(); picker.MyQMasterData.next())
                    *offered << picker.MyQMasterData.text(QStringLiteral("kode"));
            takeOfficeRow(picker, code);
            return 0;
        });
        f.bt_SearchTransaksi->click();
    }
    // A range's codes as the user picks them (the first end: one code).
    void pickRange(Tfr_LapNasabahKreditLunas& f, zreport::RangeKind kind, const char* code)
    {
        f.range(kind)->check->click();
        pickSearchRow(answers, QString::fromLatin1(code));
        f.range(kind)->button1->click();
    }
};

// From the menu: the user's office, the business date, one month after
// payoff; the consolidation box, the class filter and the second product
// field shown and disabled, the box unticked on a branch too.
TEST_F(PaidOffCustomers, OpensFromTheMenu)
{
    loginAs("ao_garut2", "72", "050", "050");
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_LapNasabahKreditLunas&>(d);
        EXPECT_EQ(f.objectName(), QStringLiteral("fr_LapNasabahKreditLunas"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Laporan Nasabah Kredit Lunas"));
        EXPECT_EQ(f.kodekantor->text(), QStringLiteral("050"));
        EXPECT_EQ(f.Deskripsi->text(), QStringLiteral("CABANG LUNAS"));
        EXPECT_EQ(f.per_tgl->date(), kListDate);
        EXPECT_EQ(f.filter_bulan->value(), 1);
        EXPECT_TRUE(f.flg_konsolidasi && !f.flg_konsolidasi->isEnabled() && !f.flg_konsolidasi->isChecked());
        EXPECT_FALSE(f.cb_filter_kolektibilitas->isEnabled());
        EXPECT_EQ(f.cb_filter_kolektibilitas->currentText(), QStringLiteral("1 - Lancar"));
        EXPECT_FALSE(f.range(zreport::RangeKind::Produk)->edit2->isEnabled());
        EXPECT_TRUE(f.range(zreport::RangeKind::CreditAnalyst));
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_LapNasabahKreditLunas"), QStringLiteral("Nasabah Kredit Lunas"));
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
}

// Filters x office scopes x user kinds -> the rows and the criteria text.
TEST_F(PaidOffCustomers, CustomersByPeriodOfficeAndRange)
{
    struct Case {
        const char* name;
        const char* user;  // admin; a user of branch 060 (AOM) or of 010 (accounting)
        const char* office;
        QDate reportDate;
        int months;
        zreport::RangeKind range;
        const char* code;  // nullptr: no range
        QStringList rows;
        const char* title;
    };
    using K = zreport::RangeKind;
    const Case cases[] = {
        // One month back from 31 March: from 28 February (C1 on the bound
        // kept, C2 on the day before left out) to 31 March (C3 kept, C4 not).
        {"whole bank, H+1", "admin", "*", kListDate, 1, K::Produk, nullptr, {"C1", "C3"}, "* - Konsolidasi,Lunas : H+1"},
        // H+0: every payoff up to the date, whenever.
        {"whole bank, H+0", "admin", "*", kListDate, 0, K::Produk, nullptr, {"C1", "C2", "C3", "C5", "C6", "R006"},
         "* - Konsolidasi,Lunas : H+0"},
        {"whole bank for a branch user", "ao_garut2", "*", kListDate, 2, K::Produk, nullptr, {"C1", "C2", "C3"},
         "* - Konsolidasi,Lunas : H+2"},
        // An office is itself alone: the branch without its cash office.
        {"a branch, another branch's user", "ao_garut2", "050", kListDate, 1, K::Produk, nullptr, {"C1"}, "050 - CABANG LUNAS,Lunas : H+1"},
        {"a cash office", "akt_garut", "051", kListDate, 2, K::Produk, nullptr, {"C2"}, "051 - KAS LUNAS,Lunas : H+2"},
        {"the other branch", "admin", "060", kListDate, 1, K::Produk, nullptr, {"C3"}, "060 - CABANG LAIN,Lunas : H+1"},
        {"a day before its payoff", "admin", "060", QDate(2025, 3, 30), 1, K::Produk, nullptr, {}, nullptr},
        // 31 March 2024: one month back is 29 February.
        {"leap year, H+1", "admin", "050", QDate(2024, 3, 31), 1, K::Produk, nullptr, {"C5"}, "050 - CABANG LUNAS,Lunas : H+1"},
        {"leap year, H+2", "admin", "050", QDate(2024, 3, 31), 2, K::Produk, nullptr, {"C5", "C6"}, nullptr},
        {"a product", "admin", "*", kListDate, 2, K::Produk, "02", {"C3"}, "* - Konsolidasi,Lunas : H+2, Kode Produk 02"},
        {"a region", "admin", "*", kListDate, 2, K::Wilayah, "W2", {"C2"},
         "* - Konsolidasi,Lunas : H+2, Wilayah W2 - WILAYAH DUA s/d W2 - WILAYAH DUA"},
        {"an officer", "admin", "*", kListDate, 2, K::Marketing, "M1", {"C1", "C3"},
         "* - Konsolidasi,Lunas : H+2, AO : M1 - ANDI s/d M1 - ANDI"},
        {"a credit analyst", "ao_garut2", "*", kListDate, 2, K::CreditAnalyst, "CA2", {"C2", "C3"},
         "* - Konsolidasi,Lunas : H+2, CA : CA2 - ANALIS DUA s/d CA2 - ANALIS DUA"},
        {"a credit analyst without payoffs", "admin", "050", kListDate, 2, K::CreditAnalyst, "CA2", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.user) == "admin")
            loginAs("admin", "1", "001", "001");
        else if (std::string(c.user) == "ao_garut2")
            loginAs("ao_garut2", "72", "060", "060");
        else
            loginAs("akt_garut", "73", "010", "010");
        auto f = std::make_unique<Tfr_LapNasabahKreditLunas>();
        pickOffice(*f, c.office);
        ASSERT_EQ(f->kodekantor->text(), QString::fromLatin1(c.office));
        f->per_tgl->setDate(c.reportDate);
        f->filter_bulan->setValue(c.months);
        if (c.code)
            pickRange(*f, c.range, c.code);
        answers.clear();
        f->bt_cetak->click();
        expectPrinted(*f, answers, {QStringLiteral("no_rekening")}, c.rows);
        if (c.rows.isEmpty())
            continue;
        const auto& p = f->lastRun()->parameters;
        if (c.title)
            EXPECT_EQ(p.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        EXPECT_EQ(p.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Per Tanggal : ") + LongDateId(c.reportDate));
        f.reset();
        closePreviews();
    }
}

// The period a report date and months after payoff stand for: the first
// day N calendar months back (the month's last day where it lacks the
// day), or for 0 the first of the month with no lower bound.
TEST(PaidOffCustomersPeriod, MonthsBackFromTheReportDate)
{
    struct Case {
        QDate reportDate;
        int months;
        QDate first;
        bool bounded;
    };
    for (const Case& c : {Case{kListDate, 1, QDate(2025, 2, 28), true}, Case{QDate(2024, 3, 31), 1, QDate(2024, 2, 29), true},
                          Case{kListDate, 0, QDate(2025, 3, 1), false}, Case{QDate(2025, 5, 31), 3, QDate(2025, 2, 28), true},
                          Case{QDate(2025, 3, 15), 12, QDate(2024, 3, 15), true}, Case{QDate(2025, 1, 31), 2, QDate(2024, 11, 30), true},
                          Case{QDate(2024, 2, 29), 1, QDate(2024, 1, 29), true}, Case{QDate(2024, 2, 29), 12, QDate(2023, 2, 28), true},
                          Case{QDate(2024, 2, 29), 0, QDate(2024, 2, 1), false}}) {
        SCOPED_TRACE(c.reportDate.toString(Qt::ISODate).toStdString() + " H+" + std::to_string(c.months));
        const zreport::loan::PaidOffPeriod p = zreport::loan::paidOffPeriod(c.reportDate, c.months);
        EXPECT_EQ(p.first, c.first);
        EXPECT_EQ(p.last, c.reportDate);
        EXPECT_EQ(p.bounded, c.bounded);
    }
}

// Every column of a row, worked by hand: the customer, the loan, its
// longest delay and the two wordings; empty texts and dates as the listing
// stores them, and the server's date and time of the print.
TEST_F(PaidOffCustomers, SixteenColumnsOfEachCustomer)
{
    Tfr_LapNasabahKreditLunas f;
    pickOffice(f, "*");
    f.filter_bulan->setValue(2);
    const QString before = value(QStringLiteral("SELECT DATE_FORMAT(NOW(), '%Y-%m-%d %H:%i:%s')"));
    f.bt_cetak->click();
    const QString after = value(QStringLiteral("SELECT DATE_FORMAT(NOW(), '%Y-%m-%d %H:%i:%s')"));
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const zsheet::DataTable rows = f.MyQLapKreditLunas();
    QStringList columns;
    for (const auto& c : rows.columns)
        columns << c.name;
    EXPECT_EQ(columns, QStringList({"nasabah_id", "no_rekening", "nama_nasabah", "alamat", "kota", "telp", "plafond", "jml_angsuran",
                                    "suku_bunga_per_tahun", "tgl_realisasi", "tgl_jatuh_tempo", "tgl_lunas", "max_due_days",
                                    "kondisi_pembayaran", "kondisi_pelunasan", "last_update"}));
    QStringList got;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 15; ++c)
            cells << rows.text(r, c);
        got << cells.join(u'|');
        const QString written = QDateTime::fromString(rows.text(r, 15), Qt::ISODate).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        EXPECT_TRUE(written >= before && written <= after) << rows.text(r, 15).toStdString() << " " << before.toStdString();
    }
    EXPECT_EQ(got.join(u'\n').toStdString(),
              QStringList({"NC1|C1|LUNAS SATU|JL. SATU NO. 1|KOTA CIMAHI|022-111|1000000.00|2|12.00|2024-12-10|2025-02-10|2025-02-28|18|"
                           "Pernah terlambat s/d 30 hari|Lunas setelah jatuh tempo",
                           "NC2|C2|LUNAS DUA|JL. DUA NO. 2|KOTA CIMAHI|022-222 / 0812-222|600000.00|5|18.50|2025-01-15|2025-06-15|"
                           "2025-02-27|0|Lancar, tidak pernah terlambat|Pelunasan dipercepat, dengan diskon",
                           "NC3|C3|LUNAS TIGA|JL. TIGA NO. 3|||400000.00|2|24.00|1899-12-30|2025-03-31|2025-03-31|45|"
                           "Pernah terlambat 31 s/d 90 hari|Lunas tepat jatuh tempo"})
                  .join(u'\n')
                  .toStdString());
}

// The office picker offers every office and "*" to a user of another
// branch outside the entitled groups; the consolidation box stays inert on
// whichever office is taken.
TEST_F(PaidOffCustomers, EveryOfficeOfferedToEveryUser)
{
    loginAs("ao_garut2", "72", "060", "060");
    Tfr_LapNasabahKreditLunas f;
    QStringList offered;
    pickOffice(f, "050", &offered);
    for (const char* code : {"*", "001", "002", "010", "050", "051", "060"})
        EXPECT_TRUE(offered.contains(QString::fromLatin1(code))) << code;
    EXPECT_EQ(f.kodekantor->text(), QStringLiteral("050"));
    EXPECT_EQ(f.Deskripsi->text(), QStringLiteral("CABANG LUNAS"));
    EXPECT_FALSE(f.flg_konsolidasi->isEnabled());
    EXPECT_FALSE(f.flg_konsolidasi->isChecked());
    pickOffice(f, "*");
    EXPECT_EQ(f.Deskripsi->text(), QStringLiteral("Konsolidasi"));
}

// The longest delay is worked out once per loan listed: a branch's print
// does not work it out for the paid-off loans of the other offices, nor
// the whole bank's over a month for those of the other months; the
// paid-off loans report, which reads the same view without the delay,
// works out none. Method: 300 further paid-off loans in branch 080; the
// server's function wrapped, while the test runs, to note each call in a
// table.
TEST_F(PaidOffCustomers, DelayWorkedOutOncePerLoanListed)
{
    exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                        "('080', '080', 'CABANG BANYAK', '080')"));
    exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) "
                        "SELECT CONCAT('M', LPAD(seq, 4, '0')), 'NC4', '080', '01', 100, '2024-06-01', '2025-06-01', 100000, 1, 12, 1, "
                        "DATE_ADD('2024-09-01', INTERVAL seq DAY) FROM $DB.seq_1_to_300"));
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "SELECT 970000 + s.seq * 2 + k.seq, CONCAT('M', LPAD(s.seq, 4, '0')), IF(k.seq = 0, '200', '300'), "
                        "DATE_ADD('2024-09-01', INTERVAL s.seq DAY), 1, 100000, 1000 FROM $DB.seq_1_to_300 s JOIN $DB.seq_0_to_1 k"));
    const QString schema = DbName;
    const QString body = value(QStringLiteral("SELECT ROUTINE_DEFINITION FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = '%1' "
                                              "AND ROUTINE_NAME = 'kre_max_due_days'").arg(schema));
    ASSERT_TRUE(body.startsWith(QStringLiteral("RETURN"))) << body.toStdString();
    exec(QStringLiteral("CREATE OR REPLACE TABLE $DB.probe_delay_calls (no_rekening VARCHAR(25))"));
    const QString signature = QStringLiteral("CREATE OR REPLACE FUNCTION $DB.kre_max_due_days(p_rek VARCHAR(25), p_tgl DATE) RETURNS INT ");
    exec(signature + QStringLiteral("NOT DETERMINISTIC MODIFIES SQL DATA BEGIN INSERT INTO $DB.probe_delay_calls VALUES (p_rek); ")
         + body + QStringLiteral("; END"));
    const auto restore = qScopeGuard([&] {
        exec(signature + QStringLiteral("NOT DETERMINISTIC READS SQL DATA ") + body);
        exec(QStringLiteral("DROP TABLE IF EXISTS $DB.probe_delay_calls"));
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening LIKE 'M____'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE 'M____'"));
    });
    // Each loan listed has its delay worked out once, and no other loan:
    // 080's loans are paid off from 2 September 2024, one a day: 211 by 31
    // March, 32 of them from 28 February, 89 after the date. Whatever plan
    // the server picks for the office or the month, the loans are chosen
    // before the delay is worked out.
    struct Case {
        const char* office;
        int months;
        int rows;
    };
    for (const Case& c : {Case{"060", 0, 1}, Case{"050", 1, 1}, Case{"*", 1, 2 + 32}, Case{"080", 0, 211}}) {
        SCOPED_TRACE(c.office);
        exec(QStringLiteral("DELETE FROM $DB.probe_delay_calls"));
        Tfr_LapNasabahKreditLunas f;
        pickOffice(f, c.office);
        f.filter_bulan->setValue(c.months);
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(f.MyQLapKreditLunas().rowCount(), c.rows);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.probe_delay_calls")).toInt(), c.rows);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT no_rekening) FROM $DB.probe_delay_calls")).toInt(), c.rows);
        closePreviews();
    }
    exec(QStringLiteral("DELETE FROM $DB.probe_delay_calls"));
    Tfr_LapKreditLunas loans;
    loans.kodecabang->setText(QStringLiteral("*"));
    loans.RefreshKodeCabang();
    loans.kodearea->setText(QStringLiteral("*"));
    loans.RefreshKodeArea();
    loans.bt_cetak->click();
    ASSERT_TRUE(loans.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_GT(loans.MyQLapKreditLunas().rowCount(), 30);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.probe_delay_calls")), QStringLiteral("0"));
}

// A row the work table cannot hold (a customer id longer than its 20
// characters) stops the print with the server's reason: no listing short
// of that customer.
TEST_F(PaidOffCustomers, AFailedBuildStopsThePrint)
{
    exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                        "('070', '070', 'CABANG PANJANG', '070')"));
    exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat) VALUES ('NC-0000000000000000000009', 'PANJANG', 'JL')"));
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES "
                        "('C9', 'NC-0000000000000000000009', '070', '01', 100, '2025-01-01', '2025-03-01', 100000, 1, 12, 1, '2025-03-20'), "
                        "('C10', 'NC4', '070', '01', 100, '2025-01-01', '2025-03-01', 100000, 1, 12, 1, '2025-03-21')"));
    const auto cleanUp = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('C9', 'C10')"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('C9', 'C10')"));
        exec(QStringLiteral("DELETE FROM $DB.app_kode_kantor WHERE kode_kantor = '070'"));
    });
    for (const char* office : {"070", "*"}) {
        SCOPED_TRACE(office);
        Tfr_LapNasabahKreditLunas f;
        pickOffice(f, office);
        answers.clear();
        f.bt_cetak->click();
        EXPECT_FALSE(f.lastRun());
        EXPECT_FALSE(f.lastPreview());
        ASSERT_EQ(answers.messageTexts().size(), 1);
        EXPECT_TRUE(answers.messageTexts().front().startsWith(QStringLiteral("Proses gagal"))) << answers.messageTexts().front().toStdString();
        EXPECT_TRUE(answers.messageTexts().front().contains(QStringLiteral("nasabah_id"))) << answers.messageTexts().front().toStdString();
        EXPECT_TRUE(f.bt_cetak->isEnabled());
    }
}

// A 15-digit amount prints whole (the report layer refuses a clipped
// field), a long name and address wrap, and the preview's export writes
// the rows under the criteria text.
TEST_F(PaidOffCustomers, FifteenDigitAmountsPrintAndExport)
{
    exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                        "('090', '090', 'CABANG BESAR', '090')"));
    exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, telpon, hp) VALUES "
                        "('NC99', 'NASABAH DENGAN NAMA YANG CUKUP PANJANG SEKALI UNTUK SATU BARIS', "
                        "'JALAN PANJANG SEKALI NOMOR SERATUS DUA PULUH TIGA RT 001 RW 002 KELURAHAN JAUH', '022-12345678', '0812-34567890')"));
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES "
                        "('C99', 'NC99', '090', '01', 100, '2025-01-01', '2025-02-01', 123456789012345.67, 360, 999.99, 1, '2025-03-03')"));
    const auto cleanUp = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'C99'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'C99'"));
        exec(QStringLiteral("DELETE FROM $DB.app_kode_kantor WHERE kode_kantor = '090'"));
    });
    Tfr_LapNasabahKreditLunas f;
    pickOffice(f, "090");
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rowsOf(f.MyQLapKreditLunas(), {"no_rekening", "plafond"}), QStringList{"C99|123456789012345.67"});
    const QString text = pdfText(*f.lastPreview());
    for (const char* part : {"LAPORAN NASABAH KREDIT LUNAS", "123,456,789,012,345.67", "999.99", "090 - CABANG BESAR,Lunas : H+1",
                             "Per Tanggal : 31 Maret 2025"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nasabah_lunas.xls"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f.lastPreview()->bt_export_xls2->click();
    EXPECT_TRUE(workbookHas(file, QStringLiteral("C99"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(workbookHas(file, QStringLiteral("090 - CABANG BESAR,Lunas : H+1")));
}

}  // namespace paidoffcustomers
