// Goal: the petty-cash recap prints the day's petty-cash lines of the
// chosen user (every user on "* - Semua"), one blank zero line on an empty
// day, the count, and the logged-in user's cash account before and after
// the day; the balance routine it reads equals the client's GLBalance; the
// teller cash position counts only the teller's own journals, shows zeros
// for a teller who entered nothing, warns for a teller without a cash
// account, and lists only the tellers of the user's branch unless he is an
// administrator.
// Method: a hand-worked day (30 June 2024) of petty-cash and teller
// journals by three tellers, with an earlier day; tables of cases.
#include "core/LedgerBalances.h"
#include "core/MenuCommands.h"
#include "reports/accounting/LapSaldoKasPerTeller.h"
#include "reports/accounting/Rekap_KasKecil.h"
#include "reports/accounting/RincianKas.h"
#include "reports/menu/ReportsMenu.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace pettycashtest {

// Journals: id, date, office, user, voucher, text; lines: id, journal,
// account, debit, credit.
const char* const kJournals =
    "(960001, '2024-06-30', '001', '901', 'KK1', 'beli materai'), (960002, '2024-06-30', '001', '902', 'KK2', 'isi kas kecil'), "
    "(960003, '2024-06-30', '001', '901', 'T1', 'setoran'), (960004, '2024-06-30', '001', '901', 'T2', 'biaya'), "
    "(960005, '2024-06-29', '001', '901', 'T0', 'kemarin'), (960006, '2024-06-29', '010', '903', 'T9', 'garut kemarin')";
const char* const kLines =
    "(9600011, 960001, '50101', 25000, 0), (9600012, 960001, '1010102', 0, 25000), "
    "(9600021, 960002, '1010102', 100000, 0), (9600022, 960002, '10101', 0, 100000), "
    "(9600031, 960003, '10101', 40000, 0), (9600032, 960003, '40101', 0, 40000), "
    "(9600041, 960004, '50101', 15000, 0), (9600042, 960004, '10101', 0, 15000), "
    "(9600051, 960005, '10101', 1000000, 0), (9600052, 960005, '20101', 0, 1000000), "
    "(9600061, 960006, '10101', 300000, 0), (9600062, 960006, '20101', 0, 300000)";

class PettyCash : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        addScopeUsers();
        exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 960000 AND 960999"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 960000 AND 960999"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.perkiraan (id_perk, kode_perk, nama_perk, kode_induk, g_or_d, d_or_k, type_perk) VALUES "
            "(996001, '10101', 'KAS TELLER', '101', 'D', 'D', 'AKTIVA'), (996002, '1010102', 'KAS KECIL', '10101', 'D', 'D', 'AKTIVA'), "
            "(996003, '20101', 'TABUNGAN', '201', 'D', 'K', 'PASIVA'), (996004, '40101', 'PENDAPATAN BUNGA', '401', 'D', 'K', 'PENDAPATAN'), "
            "(996005, '50101', 'BIAYA UMUM', '501', 'D', 'D', 'BIAYA')"));
        exec(QStringLiteral("DELETE FROM $DB.`user` WHERE user_id IN ('901', '902', '903')"));
        exec(QStringLiteral("INSERT INTO $DB.`user` (user_id, `user`, nama, kode_perk_kas, kd_cabang) VALUES "
                            "('901', 'kasir1', 'kasir satu', '10101', '001'), ('902', 'kasir2', 'kasir-dua', '10101', '002'), "
                            "('903', 'kasir3', 'kasir tiga', '10101', '010')"));
        exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, tgl_trans, kode_kantor, userid, no_bukti, uraian, modul_id_source) "
                            "SELECT t.*, 'GL' FROM (VALUES ") + QString::fromLatin1(kJournals) + QStringLiteral(") t"));
        exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES ")
             + QString::fromLatin1(kLines));
    }

    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("kasir1", "901", "001", "001");
        savedCash_ = KodePerkKas;
        KodePerkKas = QStringLiteral("10101");
    }
    void TearDown() override
    {
        KodePerkKas = savedCash_;
        ReportsDb::TearDown();
    }

    void scriptCount(bool confirm = true)
    {
        answers.nextModal([confirm](QDialog& d) {
            auto& count = static_cast<Tfr_RincianKas&>(d);
            count.field(QStringLiteral("c50000"))->setText(QStringLiteral("1"));
            if (confirm)
                count.bt_oke->click();
            return count.Tag();
        });
    }

    QString savedCash_;
};

// The balance routine is the journal balance over every office, as the
// client's GLBalance gives it, on days before, on and after the lines.
TEST_F(PettyCash, BalanceRoutineEqualsGLBalance)
{
    struct Case { const char* account; QDate date; const char* handWorked; };
    const Case cases[] = {
        {"1010102", QDate(2024, 6, 29), "0.00"},   {"1010102", QDate(2024, 6, 30), "75000.00"},
        {"20101", QDate(2024, 6, 29), "1300000.00"}, {"40101", QDate(2024, 7, 1), "40000.00"},
        {"99999", QDate(2024, 6, 30), "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        const QString fn = value(QStringLiteral("SELECT $DB.AccPerkiraanGetSaldoByTanggal('%1', '%2')")
                                     .arg(QString::fromLatin1(c.account), c.date.toString(Qt::ISODate)));
        EXPECT_EQ(fn, QString::fromLatin1(c.handWorked));
        EXPECT_EQ(Amount::fromText(fn), GLBalance(QString::fromLatin1(c.account), QString(), c.date, GLBalanceMode::Journal));
    }
}

struct PettyCase {
    const char* name;
    const char* user;  // the value of cb_user_teller
    QDate date;
    QStringList lines;  // no_bukti|debet|kredit
    const char* closingLessOpening;
};

TEST_F(PettyCash, DayLinesCountAndBalances)
{
    // The user's cash account (10101) before 30 June, every office and
    // user: 1,000,000 + 300,000 plus what the bank held before this fixture.
    const Amount opening = GLBalance(QStringLiteral("10101"), QString(), QDate(2024, 6, 29), GLBalanceMode::Journal);
    const PettyCase cases[] = {
        {"oneUser", "901", QDate(2024, 6, 30), {"KK1|0.00|25000.00"}, "25000.00"},
        {"otherUser", "902", QDate(2024, 6, 30), {"KK2|100000.00|0.00"}, "-100000.00"},
        {"everyUser", "*", QDate(2024, 6, 30), {"KK1|0.00|25000.00", "KK2|100000.00|0.00"}, "-75000.00"},
        {"emptyDay", "*", QDate(2024, 6, 28), {"|0|0"}, "0.00"},
    };
    auto f = std::make_unique<Tfr_Rekap_KasKecil>();
    f->show();
    EXPECT_EQ(f->tgl1->date(), kReportDate);
    for (const PettyCase& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        const int i = f->cb_user_teller->findData(QString::fromLatin1(c.user));
        ASSERT_GE(i, 0);
        f->cb_user_teller->setCurrentIndex(i);
        f->tgl1->setDate(c.date);
        scriptCount();
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const ReportRun& run = *f->lastRun();
        EXPECT_EQ(rowsOf(run.rows, {"no_bukti", "debet", "kredit"}), c.lines);
        const Amount open = c.date == QDate(2024, 6, 28) ? GLBalance(QStringLiteral("10101"), QString(), QDate(2024, 6, 27), GLBalanceMode::Journal)
                                                         : opening;
        EXPECT_EQ(Amount::fromText(run.parameters.value(QStringLiteral("cSaldoAwal")).toString()), open);
        EXPECT_EQ(Amount::fromText(run.parameters.value(QStringLiteral("cTotal")).toString()) - open,
                  Amount::fromText(QString::fromLatin1(c.closingLessOpening)));
        bool counted = false;
        for (const auto& [name, rows] : run.moreDatasets)
            if (name == u"RVRincianKas")
                counted = rowsOf(rows, {"pecahan", "jumlah", "total"}).contains(QStringLiteral("50000|1|50000.00"));
        EXPECT_TRUE(counted);
    }
    // The preview is named after the count, its first export button offered.
    EXPECT_EQ(f->lastPreview()->windowTitle(), QStringLiteral("Print Preview - Rincian Kas"));
    EXPECT_FALSE(f->lastPreview()->bt_export_xls->isHidden());
    EXPECT_TRUE(f->lastPreview()->bt_export_xls2->isHidden());
    // The printed page.
    const QString text = pdfText(*f->lastPreview());
    for (const char* shown : {"LAPORAN REKAP KAS KECIL", "28 Juni 2024", "Total Uang", "50,000.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown << "\n" << text.toStdString();
}

// The wording of every user's day and of one user's: the title and
// period, the export without a header line, the day written out and the
// login user under their own names.
TEST_F(PettyCash, TheWordingOfEveryUserAndOneUser)
{
    auto f = std::make_unique<Tfr_Rekap_KasKecil>();
    for (const char* user : {"*", "901"}) {
        SCOPED_TRACE(user);
        answers.clear();
        f->cb_user_teller->setCurrentIndex(f->cb_user_teller->findData(QString::fromLatin1(user)));
        f->tgl1->setDate(QDate(2024, 6, 30));
        scriptCount();
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const ReportRun& run = *f->lastRun();
        EXPECT_EQ(run.parameters.value(QStringLiteral("cJudul")).toString(), QStringLiteral("Laporan Rekap Kas Kecil"));
        EXPECT_EQ(run.memos.value(QStringLiteral("MemoCJudul")), QStringLiteral("Laporan Rekap Kas Kecil"));
        EXPECT_EQ(run.parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("30 Juni 2024"));
        EXPECT_EQ(run.description, QString());
        EXPECT_EQ(run.parameters.value(QStringLiteral("Tgl")).toString(), QStringLiteral("30 Juni 2024"));
        EXPECT_EQ(run.parameters.value(QStringLiteral("cUser")).toString(), QStringLiteral("kasir1"));
    }
}

TEST_F(PettyCash, CancelledCountPrintsNothing)
{
    auto f = std::make_unique<Tfr_Rekap_KasKecil>();
    f->show();
    scriptCount(false);
    f->bt_cetak->click();
    EXPECT_FALSE(f->lastRun());
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'\n').toStdString();
}

// 15-digit amounts print whole (the report layer refuses a clipped field).
TEST_F(PettyCash, FifteenDigitAmountsPrintWhole)
{
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, tgl_trans, kode_kantor, userid, no_bukti, uraian) VALUES "
                        "(960900, '2024-07-01', '001', '901', 'KK-BESAR-000001', 'pembelian dengan uraian yang panjang sekali')"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                        "(9609001, 960900, '1010102', 123456789012345.67, 0), (9609002, 960900, '50101', 0, 123456789012345.67)"));
    auto f = std::make_unique<Tfr_Rekap_KasKecil>();
    f->show();
    f->tgl1->setDate(QDate(2024, 7, 1));
    scriptCount();
    f->bt_cetak->click();
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id = 960900"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id = 960900"));
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("KK-BESAR-000001"))) << text.toStdString();
}

struct TellerCase {
    const char* user;
    const char* opening;
    const char* receipts;
    const char* payments;
    const char* closing;
};

TEST_F(PettyCash, TellerCashPositionCountsTheTellersOwnJournals)
{
    loginAs("admin", "1", "001", "001");
    Tfr_LapSaldoKasPerTeller f;
    f.show();
    // An administrator sees every teller with a cash account; a name with
    // a "-" in it keeps its own id.
    QStringList ids;
    for (int i = 0; i < f.cb_user->count(); ++i)
        ids << f.cb_user->itemData(i).toString();
    for (const char* id : {"901", "902", "903"})
        EXPECT_TRUE(ids.contains(QString::fromLatin1(id))) << id;
    const TellerCase cases[] = {
        // 901: 1,000,000 before today; today 40,000 in, 15,000 out (the
        // petty cash line of another teller's refill is not his).
        {"901", "1,000,000.00", "40,000.00", "15,000.00", "1,025,000.00"},
        {"902", "0.00", "0.00", "100,000.00", "-100,000.00"},
        // Nothing today: zero receipts and payments, opening as closing.
        {"903", "300,000.00", "0.00", "0.00", "300,000.00"},
    };
    for (const TellerCase& c : cases) {
        SCOPED_TRACE(c.user);
        f.cb_user->setCurrentIndex(f.cb_user->findData(QString::fromLatin1(c.user)));
        EXPECT_EQ(f.jml_saldo_awal->text(), QString::fromLatin1(c.opening));
        EXPECT_EQ(f.jml_penerimaan->text(), QString::fromLatin1(c.receipts));
        EXPECT_EQ(f.jml_pengeluaran->text(), QString::fromLatin1(c.payments));
        EXPECT_EQ(f.jml_saldo_akhir->text(), QString::fromLatin1(c.closing));
        EXPECT_TRUE(f.label_tgl->text().startsWith(QStringLiteral("Per Tanggal 30 Juni 2024")));
    }
    EXPECT_TRUE(answers.messageTexts().isEmpty());
    // A teller whose cash account was taken away since the list opened:
    // the warning, the amounts as they were.
    exec(QStringLiteral("UPDATE $DB.`user` SET kode_perk_kas = '' WHERE user_id = '902'"));
    f.cb_user->setCurrentIndex(f.cb_user->findData(QStringLiteral("902")));
    exec(QStringLiteral("UPDATE $DB.`user` SET kode_perk_kas = '10101' WHERE user_id = '902'"));
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Kode perkiraan kas user tersebut belum didefinisikan...!")});
    EXPECT_EQ(f.jml_saldo_akhir->text(), QStringLiteral("300,000.00"));
}

TEST_F(PettyCash, TellerListOfABranchUser)
{
    loginAs("ao_garut2", "72", "010", "010");
    Tfr_LapSaldoKasPerTeller f;
    QStringList ids;
    for (int i = 0; i < f.cb_user->count(); ++i)
        ids << f.cb_user->itemData(i).toString();
    EXPECT_TRUE(ids.contains(QStringLiteral("903")));
    EXPECT_FALSE(ids.contains(QStringLiteral("901")));
    EXPECT_FALSE(ids.contains(QStringLiteral("902")));
}

TEST_F(PettyCash, MenuOpensBothScreens)
{
    loginAs("admin", "1", "001", "001");
    RegisterReportsMenuCommands();
    QStringList opened;
    for (int i = 0; i < 2; ++i)
        answers.nextModal([&opened](QDialog& d) {
            opened << d.objectName();
            return 0;
        });
    RunMenuCommand(QStringLiteral("Mfr_Rekap_KasKecil"), QStringLiteral("Rekap Kas Kecil"));
    RunMenuCommand(QStringLiteral("Mfr_LapSaldoKasPerTeller"), QStringLiteral("Cek Saldo Kas Per Teller"));
    EXPECT_EQ(opened, (QStringList{QStringLiteral("fr_Rekap_KasKecil"), QStringLiteral("fr_LapSaldoKasPerTeller")}));
}

}  // namespace pettycashtest
