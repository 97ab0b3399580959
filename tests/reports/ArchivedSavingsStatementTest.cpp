// Goal: "Laporan Rekening Koran Tabungan Arsip" prints an account's archive
// rows up to the archive end date and live rows after it, with the balance
// brought forward from the live books when the period runs past the
// archive and from the archive otherwise; a second print with the same end
// date reuses the rows held (an earlier start prints only those), a new end
// date builds again; a user without an approved request is asked, and the
// blank account and archive are refused with their messages.
// Method: an archive schema of the test run whose rows differ from the live
// ones where the two overlap, so that each row and balance shows where it
// was read; access reached by filing a request and approving it from a
// second workstation; the screen opened as the menu opens it.
#include "core/ParamTable.h"
#include "core/pickers/TemplateMasterData.h"
#include "reports/funding/LapRekeningKoranTabunganArsip.h"
#include "reports/menu/ReportsMenu.h"
#include "security/AuthorisationRequest.h"
#include "tests/reports/ArchiveFixture.h"

using namespace reptest;

namespace archivedstatementtest {

const QString kSuffix = QStringLiteral("arsip_koran");

class ArchivedStatement : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        RegisterReportsMenuCommands();
        const QString a = makeArchive(QStringLiteral("82"), kSuffix, QDate(2024, 3, 31),
                                      {"tabung", "nasabah", "tabtrans", "tab_kode_trans", "user"});
        exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE no_rekening = 'AK01'"));
        exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening = 'AK01'"));
        for (const QString& schema : {DbName, a}) {
            exec(QStringLiteral("REPLACE INTO `%1`.tab_kode_trans (kode_trans, deskripsi_trans) VALUES ('01', 'SETORAN TUNAI'), "
                                "('02', 'PENARIKAN TUNAI')")
                     .arg(schema));
            exec(QStringLiteral("REPLACE INTO `%1`.nasabah (nasabah_id, nama_nasabah, alamat) VALUES ('N1', 'NASABAH 1', 'JL. MELATI 1')")
                     .arg(schema));
            exec(QStringLiteral("INSERT INTO `%1`.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register) "
                                "VALUES ('AK01', 'N1', '001', '01', 1, '2023-01-02')")
                     .arg(schema));
        }
        // The archive: one row before the period that the live books no
        // longer hold (so its opening is 1,000,500), three in the period.
        exec(QStringLiteral("INSERT INTO `%1`.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kuitansi, "
                            "keterangan, userid, otorisasi) VALUES "
                            "(98000, '2023-12-31', 'AK01', '01', '100', 500, 'A0', '', '901', '0'), "
                            "(98001, '2024-01-10', 'AK01', '01', '100', 1000000, 'A1', '', '901', '0'), "
                            "(98002, '2024-02-05', 'AK01', '01', '100', 200000, 'A2', '', '901', '0'), "
                            "(98003, '2024-03-20', 'AK01', '02', '200', 50000, 'A3', '', '901', '0'), "
                            "(98004, '2024-03-31', 'AK01', '01', '100', 10000, 'A4', '', '901', '0')")
                 .arg(a));
        // The live books: the opening row, a row inside the archive's
        // period that the archive does not hold (never printed: the archive
        // speaks for its dates), and two rows after the archive end.
        exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kuitansi, "
                            "keterangan, userid, otorisasi) VALUES "
                            "(98001, '2024-01-10', 'AK01', '01', '100', 1000000, 'A1', '', '901', '0'), "
                            "(98090, '2024-03-15', 'AK01', '01', '100', 7777, 'L0', '', '901', '0'), "
                            "(98101, '2024-04-02', 'AK01', '01', '100', 300000, 'L1', '', '901', '0'), "
                            "(98102, '2024-05-10', 'AK01', '02', '200', 25000, 'L2', '', '901', '0')"));
    }
    static void TearDownTestSuite() { dropArchive(kSuffix); }

    void SetUp() override
    {
        ReportsDb::SetUp();
        Tfr_LapRekeningKoranTabunganArsip::ForgetHeldStatements();
        exec(QStringLiteral("DELETE FROM $DB.log_report_cetak"));
        SetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("99"));
        SetParam(QStringLiteral("MAX_LIMIT_ARSIP"), QStringLiteral("7"));
        SetParam(QStringLiteral("USER_ID_DEPT_HEAD_OPS"), QStringLiteral("207"));
        loginAs("rpt1", "901", "001", "001");
    }

    std::unique_ptr<Tfr_LapRekeningKoranTabunganArsip> open()
    {
        auto f = std::make_unique<Tfr_LapRekeningKoranTabunganArsip>();
        f->show();
        f->no_rekening->setText(QStringLiteral("AK01"));
        f->no_rekeningExit();
        answers.nextModal([](QDialog& d) {
            auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
            EXPECT_EQ(picker.windowTitle(), QStringLiteral("Data Arsip"));
            picker.FormActivate();
            picker.txt_search->setText(QStringLiteral("82"));
            picker.txt_searchChange();
            EXPECT_GE(picker.MyQMasterData.rowCount(), 1);
            picker.DbGrid1->setCurrentRow(0);
            picker.bt_pilih->click();
            return picker.Tag();
        });
        f->bt_arsip->click();
        EXPECT_EQ(f->kode_arsip->text(), QStringLiteral("82"));
        EXPECT_EQ(f->nm_arsip->text(), QStringLiteral("ARSIP 82"));
        return f;
    }

    QStringList print(Tfr_LapRekeningKoranTabunganArsip& f, const QDate& from, const QDate& to, QString* opening = nullptr)
    {
        f.tgl1->setDate(from);
        f.tgl2->setDate(to);
        f.bt_cetak->click();
        EXPECT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        if (!f.lastRun())
            return {};
        if (opening)
            *opening = f.lastRun()->parameters.value(QStringLiteral("cSaldoAwal")).toString();
        return rowsOf(f.lastRun()->rows, {"tabtrans_id", "tgl_trans", "kuitansi", "setoran", "penarikan"});
    }
};

TEST_F(ArchivedStatement, ArchiveThenLiveRowsAndTheOpeningsSource)
{
    // The prints this test logs, not an earlier test's.
    exec(QStringLiteral("DELETE FROM $DB.user_log WHERE ket LIKE 'Rekening Koran Tabungan Arsip Periode %AK01%'"));
    auto f = open();
    grantArchiveAccess(answers, *f);
    struct Case {
        const char* name;
        QDate from, to;
        QStringList rows;
        const char* opening;
    };
    const Case cases[] = {
        {"pastTheArchiveEnd: archive then live rows, live opening", QDate(2024, 2, 1), QDate(2024, 6, 30),
         {"98002|2024-02-05|A2|200000.00|0.00", "98003|2024-03-20|A3|0.00|50000.00", "98004|2024-03-31|A4|10000.00|0.00",
          "98101|2024-04-02|L1|300000.00|0.00", "98102|2024-05-10|L2|0.00|25000.00"},
         "1000000.00"},
        {"onTheArchiveEnd: all from the archive", QDate(2024, 2, 1), QDate(2024, 3, 31),
         {"98002|2024-02-05|A2|200000.00|0.00", "98003|2024-03-20|A3|0.00|50000.00", "98004|2024-03-31|A4|10000.00|0.00"}, "1000500.00"},
        {"beforeTheArchiveEnd", QDate(2024, 3, 1), QDate(2024, 3, 25), {"98003|2024-03-20|A3|0.00|50000.00"}, "1200500.00"},
        {"noMovement: the placeholder line", QDate(2024, 3, 21), QDate(2024, 3, 25), {"0|2024-03-21||0.00|0.00"}, "1150500.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString opening;
        EXPECT_EQ(print(*f, c.from, c.to, &opening), c.rows);
        EXPECT_EQ(opening, QString::fromLatin1(c.opening));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE ket LIKE 'Rekening Koran Tabungan Arsip Periode %AK01%'")),
              QStringLiteral("4"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.log_report_cetak WHERE kd_menu = 'fr_LapRekeningKoranTabunganArsip' AND key_no = 'AK01'")),
              QStringLiteral("4"));
}

// The rows held for an archive, user, account and end date are printed
// again whatever the start: an earlier start shows only those; another end
// date builds them again.
TEST_F(ArchivedStatement, HeldRowsReusedUntilTheEndDateChanges)
{
    auto f = open();
    grantArchiveAccess(answers, *f);
    const QStringList march = {"98003|2024-03-20|A3|0.00|50000.00", "98004|2024-03-31|A4|10000.00|0.00",
                               "98101|2024-04-02|L1|300000.00|0.00", "98102|2024-05-10|L2|0.00|25000.00"};
    EXPECT_EQ(print(*f, QDate(2024, 3, 1), QDate(2024, 6, 30)), march);
    EXPECT_EQ(print(*f, QDate(2024, 2, 1), QDate(2024, 6, 30)), march);
    EXPECT_EQ(print(*f, QDate(2024, 2, 1), QDate(2024, 6, 29)),
              (QStringList{"98002|2024-02-05|A2|200000.00|0.00"} + march));
}

TEST_F(ArchivedStatement, RefusalsBeforeAnythingIsRead)
{
    auto f = std::make_unique<Tfr_LapRekeningKoranTabunganArsip>();
    f->show();
    f->bt_cetak->click();
    f->no_rekening->setText(QStringLiteral("AK01"));
    f->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts(), (QStringList{"No Rekening Tidak Boleh Kosong....!!!", "Arsip Tidak Boleh Kosong....!!!"}));
    // No request: the user is asked, says No, and nothing prints.
    exec(QStringLiteral("DELETE FROM $DB.request_arsip"));
    auto g = open();
    answers.clear();
    g->bt_cetak->click();
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_FALSE(g->lastRun());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.request_arsip")), QStringLiteral("0"));
}

}  // namespace archivedstatementtest
