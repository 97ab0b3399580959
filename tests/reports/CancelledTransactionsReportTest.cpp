// Goal: the cancelled-transactions report lists the audit trail's
// cancellations by the cancelled transaction's own date (one of last month
// cancelled this month is not in this month's list), by office, module
// (modules outside the filter's four only under "Semua"), the user who
// cancelled, the authoriser (a missing one prints an empty name) and a text
// of the description matched as typed (a quote, a backslash, "%" and "_"
// are characters, not patterns), in the order chosen.
// Method: five audit rows written by hand, March 2024; the screen filled
// and printed as a user does; the listed trans_id read back in order.
#include "tests/reports/ReportsFixture.h"

#include "reports/accounting/LapPembatalanTransaksi.h"

#include <QComboBox>
#include <QLineEdit>

namespace cancelledtransactionsreporttest {

using namespace reptest;

class CancelledTransactionsReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                            "nik, flg_block, tgl_expired) VALUES "
                            "('kasir9101', '9101', 'KASIR SATU', '!', '2', '1', 'TELLER', '001', '9101', 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR)), "
                            "('spv9102', '9102', 'SPV DUA', '!', '2', '2', 'SPV', '001', '9102', 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))"));
        exec(QStringLiteral("DELETE FROM $DB.audit_trans WHERE trans_id LIKE 'BT%'"));
        exec(QStringLiteral(
            "INSERT INTO $DB.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, keterangan, alasan, "
            "otorisasi, jam) VALUES "
            "('BT1', 'TAB', '2024-03-06', '2024-03-05', '001', '9101', 'Koreksi setoran', 'salah rekening', '9102', '10:00:00'), "
            "('BT2', 'DEP', '2024-03-02', '2024-02-28', '001', '9101', 'Koreksi penempatan', 'salah nominal', '9102', '10:00:00'), "
            "('BT3', 'KRE', '2024-03-11', '2024-03-10', '010', '9102', 'Koreksi angsuran O''Brien \\\\ 50% lunas', 'dobel', '9999', "
            "'11:00:00'), "
            "('BT4', 'NTS', '2024-03-15', '2024-03-15', '001', '9101', 'Koreksi notaris', 'batal', '9102', '12:00:00'), "
            "('BT5', 'GL', '2024-03-21', '2024-03-20', '002', '9102', 'Jurnal O_Brien', 'salah akun', '9102', '13:00:00')"));
    }
    static void TearDownTestSuite() { exec(QStringLiteral("DELETE FROM $DB.audit_trans WHERE trans_id LIKE 'BT%'")); }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
        SystemDate = QDate(2024, 3, 31);
    }
};

struct Case {
    const char* name;
    const char* office;      // cb_kantor's key
    int module;              // cb_transaksi's position
    const char* user;        // user_id, "" none
    const char* authoriser;  // user_id, "" none
    const char* text;
    int order;               // cb_orderby's position
    QStringList expected;    // trans_id in print order
};

TEST_F(CancelledTransactionsReport, ListsByTheFiltersAndOrder)
{
    const Case cases[] = {
        // BT2 (February, cancelled in March) is not in March; NTS shows.
        {"all offices by date", "*", 0, "", "", "", 3, {"BT1", "BT3", "BT4", "BT5"}},
        {"module, user, date", "*", 0, "", "", "", 0, {"BT5", "BT3", "BT4", "BT1"}},
        {"one office", "001", 0, "", "", "", 4, {"BT1", "BT4"}},
        {"savings", "*", 1, "", "", "", 4, {"BT1"}},
        {"loans", "*", 3, "", "", "", 4, {"BT3"}},
        {"deposits: none this month", "*", 2, "", "", "", 4, {}},
        {"the user who cancelled", "*", 0, "9102", "", "", 4, {"BT3", "BT5"}},
        {"the authoriser", "*", 0, "", "9102", "", 3, {"BT1", "BT4", "BT5"}},
        {"a quote, a backslash and a percent as typed", "*", 0, "", "", "O'Brien \\ 50%", 4, {"BT3"}},
        {"an underscore is no wildcard", "*", 0, "", "", "O_B", 4, {"BT5"}},
        {"anywhere in the text", "*", 0, "", "", "oreksi", 4, {"BT1", "BT4", "BT3"}},
        {"in any case", "*", 0, "", "", "KOREKSI SETORAN", 4, {"BT1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype shown = answers.messageTexts().size();
        Tfr_LapPembatalanTransaksi f;
        EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("*"));
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(c.office)));
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.tgl2->setDate(QDate(2024, 3, 31));
        f.cb_transaksi->setCurrentIndex(c.module);
        f.cb_userid->setCurrentIndex(f.cb_userid->findData(QString::fromLatin1(c.user)));
        f.cb_otorisator->setCurrentIndex(f.cb_otorisator->findData(QString::fromLatin1(c.authoriser)));
        f.keterangan->setText(QString::fromUtf8(c.text));
        f.cb_orderby->setCurrentIndex(c.order);
        f.bt_cetak->click();
        if (c.expected.isEmpty()) {
            EXPECT_FALSE(f.lastRun());
            EXPECT_EQ(answers.messageTexts().mid(shown), QStringList{QStringLiteral("Maaf, Tidak ada data !")});
            continue;
        }
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(rowsOf(f.lastRun()->rows, {QStringLiteral("trans_id")}), c.expected);
    }
}

TEST_F(CancelledTransactionsReport, TitleNamesTheFiltersAndAMissingAuthoriserPrintsEmpty)
{
    Tfr_LapPembatalanTransaksi f;
    EXPECT_EQ(f.cb_orderby->currentText(), QStringLiteral("User, Tanggal"));
    EXPECT_EQ(f.cb_otorisator->findData(QStringLiteral("9101")), -1);  // a teller authorises nothing
    f.tgl1->setDate(QDate(2024, 3, 1));
    f.tgl2->setDate(QDate(2024, 3, 31));
    f.cb_transaksi->setCurrentIndex(3);
    f.cb_userid->setCurrentIndex(f.cb_userid->findData(QStringLiteral("9102")));
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun() && f.lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
              QStringLiteral("* - Konsolidasi, Modul: KRE, User:spv dua - 9102"));
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(),
              QStringLiteral("01 Maret 2024 s/d 31 Maret 2024"));
    EXPECT_EQ(rowsOf(f.lastRun()->rows, {QStringLiteral("nama_user"), QStringLiteral("nama_otorisator")}),
              QStringList{"SPV DUA|"});
    const QString text = pdfText(*f.lastPreview());
    for (const char* part : {"LAPORAN PEMBATALAN TRANSAKSI", "BT3", "dobel"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

}  // namespace cancelledtransactionsreporttest
