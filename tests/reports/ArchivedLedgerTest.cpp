// Goal: "Laporan Buku Besar Harian Pembantu Arsip" prints the lines of an
// account or a code prefix from the archive up to its end date and from
// the live journal after it, each account opening with its balance brought
// forward (from the live books when the period runs past the archive, else
// from the archive) and every line with its running balance; office scopes,
// the cash-account branch rule and the filters choose the lines; the
// export gives the same lines with openings and closings; privileged users
// need no request.
// Method: one journal straddling the archive end (31 March 2024): the
// archive holds the journals up to it, the live books some of the same,
// one only they hold before the end (never printed), and the later ones;
// cases of office × filter × end date, each worked out by hand.
#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "core/pickers/TemplateMasterData.h"
#include "reports/accounting/LapBukuBesarPembantuArsip.h"
#include "reports/accounting/ArchiveAccess.h"
#include "reports/menu/ReportsMenu.h"
#include "security/AuthorisationRequest.h"
#include "tests/reports/ArchiveFixture.h"

using namespace reptest;

namespace archivedledgertest {

const QString kSuffix = QStringLiteral("arsip_bb");

// Journals: header (id, date, office, journal, user) and lines (id, account,
// debit, credit). 2019xx are credit-side accounts, 101901 a cash account.
const char* const kArchiveJournals =
    "(880001, '2024-01-15', '001', 'JU', '901', 'setoran awal'), (880002, '2024-02-10', '002', 'JU', '902', 'kas pasar'), "
    "(880003, '2024-03-05', '001', 'SYS', '903', 'jurnal sistem'), (880004, '2024-03-31', '010', 'JU', '901', 'garut'), "
    "(880005, '2024-02-20', '001', 'JU', '901', 'kas pusat'), (880006, '2024-02-21', '002', 'JU', '901', 'kas pasar')";
const char* const kArchiveLines =
    "(8800011, 880001, '201901', 0, 100), (8800021, 880002, '201901', 0, 50), (8800031, 880003, '201901', 0, 30), "
    "(8800032, 880003, '201901', 0, 20), (8800033, 880003, '201902', 0, 5), (8800041, 880004, '201901', 10, 0), "
    "(8800051, 880005, '101901', 1000, 0), (8800061, 880006, '101901', 500, 0)";
const char* const kLiveJournals =
    "(880001, '2024-01-15', '001', 'JU', '901', 'setoran awal'), (880100, '2024-01-20', '001', 'JU', '901', 'hanya live'), "
    "(880103, '2024-03-20', '001', 'JU', '901', 'live dalam periode arsip'), (880101, '2024-04-03', '001', 'JU', '901', 'april'), "
    "(880102, '2024-04-04', '002', 'SYS', '999', 'sistem april')";
const char* const kLiveLines =
    "(8800011, 880001, '201901', 0, 100), (8801001, 880100, '201901', 0, 7), (8801031, 880103, '201901', 0, 9999), "
    "(8801011, 880101, '201901', 0, 200), (8801021, 880102, '201902', 0, 40)";

class ArchivedLedger : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        RegisterReportsMenuCommands();
        const QString a = makeArchive(QStringLiteral("83"), kSuffix, QDate(2024, 3, 31),
                                      {"transaksi_master", "transaksi_detail", "perkiraan", "user"});
        exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 880000 AND 880999"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 880000 AND 880999"));
        for (const QString& schema : {DbName, a})
            exec(QStringLiteral("REPLACE INTO `%1`.perkiraan (id_perk, kode_perk, nama_perk, d_or_k) VALUES "
                                "(988001, '201901', 'TABUNGAN UMUM', 'K'), (988002, '201902', 'TABUNGAN PELAJAR', 'K'), "
                                "(988003, '101901', 'KAS TELLER', 'D')")
                     .arg(schema));
        // Two tellers with a cash account, for the user filter.
        exec(QStringLiteral("DELETE FROM $DB.`user` WHERE user_id IN ('901', '902')"));
        exec(QStringLiteral("INSERT INTO $DB.`user` (user_id, `user`, nama, kode_perk_kas) VALUES ('901', 'rpt1', 'petugas satu', '101901'), "
                            "('902', 'rpt2', 'petugas dua', '101901')"));
        exec(QStringLiteral("INSERT INTO `%1`.`user` (user_id, `user`, nama) SELECT user_id, `user`, nama FROM $DB.`user`").arg(a));
        auto journals = [](const QString& schema, const char* headers, const char* lines) {
            exec(QStringLiteral("INSERT INTO `%1`.transaksi_master (trans_id, tgl_trans, kode_kantor, kode_jurnal, userid, uraian) VALUES %2")
                     .arg(schema, QString::fromLatin1(headers)));
            exec(QStringLiteral("INSERT INTO `%1`.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES %2")
                     .arg(schema, QString::fromLatin1(lines)));
        };
        journals(a, kArchiveJournals, kArchiveLines);
        journals(DbName, kLiveJournals, kLiveLines);
    }
    static void TearDownTestSuite() { dropArchive(kSuffix); }

    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.request_arsip"));
        SetParam(QStringLiteral("LIMIT_PERIODE_LAPORAN"), QStringLiteral("TIDAK"));
        SaldoAwalNeraca = false;
        loginAs("admin", "1", "001", "001");
    }

    std::unique_ptr<Tfr_LapBukuBesarPembantuArsip> open()
    {
        auto f = std::make_unique<Tfr_LapBukuBesarPembantuArsip>();
        f->show();
        answers.nextModal([](QDialog& d) {
            auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
            picker.FormActivate();
            picker.txt_search->setText(QStringLiteral("83"));
            picker.txt_searchChange();
            picker.DbGrid1->setCurrentRow(0);
            picker.bt_pilih->click();
            return picker.Tag();
        });
        f->bt_arsip->click();
        EXPECT_EQ(f->kode_arsip->text(), QStringLiteral("83"));
        return f;
    }

    struct Choice {
        const char* office;
        bool consolidated;
        const char* account;
        QDate from, to;
        const char* user = "";
        const char* amount = "";
        const char* text = "";
    };

    void choose(Tfr_LapBukuBesarPembantuArsip& f, const Choice& c)
    {
        f.kodekantor->setText(QString::fromLatin1(c.office));
        if (f.flg_konsolidasi) {
            f.flg_konsolidasi->setEnabled(true);
            f.flg_konsolidasi->setChecked(c.consolidated);
        }
        f.kd_perk->setText(QString::fromLatin1(c.account));
        f.kd_perkExit();
        f.tgl1->setDate(c.from);
        f.tgl2->setDate(c.to);
        f.findChild<QLineEdit*>(QStringLiteral("filter_jumlah"))->setText(QString::fromLatin1(c.amount));
        f.findChild<QLineEdit*>(QStringLiteral("filter_uraian"))->setText(QString::fromLatin1(c.text));
        auto* users = f.findChild<QComboBox*>(QStringLiteral("cb_user_id"));
        users->setCurrentIndex(0);
        if (*c.user)
            for (int i = 0; i < users->count(); ++i)
                if (users->itemText(i).endsWith(QStringLiteral(" - ") + QString::fromLatin1(c.user)))
                    users->setCurrentIndex(i);
    }

    // "account|line|date|debit|credit|opening|running" of the printed lines.
    static QStringList lines(const Tfr_LapBukuBesarPembantuArsip& f)
    {
        return f.lastRun() ? rowsOf(f.lastRun()->rows, {"kode_perk", "trans_id_detail", "tgl_trans", "debet", "kredit", "saldo_awal",
                                                        "saldo_berjalan"})
                           : QStringList();
    }
};

struct LedgerCase {
    const char* name;
    const char* office;
    bool consolidated;
    const char* account;
    QDate to;
    const char* user;
    const char* amount;
    QStringList lines;
};

TEST_F(ArchivedLedger, OfficeScopesFiltersAndEndDates)
{
    auto f = open();
    const QDate june(2024, 6, 30), march(2024, 3, 31);
    const LedgerCase cases[] = {
        // Past the archive end: archive lines, then live; the live opening
        // (100 + 7) at office 001; two lines of one journal on one account;
        // the live line inside the archive's period never prints.
        {"oneOfficePastEnd", "001", false, "2019", june, "", "",
         {"201901|8800031|2024-03-05|0.00|30.00|107.00|137.00", "201901|8800032|2024-03-05|0.00|20.00|107.00|157.00",
          "201901|8801011|2024-04-03|0.00|200.00|107.00|357.00", "201902|8800033|2024-03-05|0.00|5.00|0.00|5.00"}},
        // Consolidated: the branch's offices 001 and 002.
        {"branchConsolidated", "001", true, "2019", june, "", "",
         {"201901|8800021|2024-02-10|0.00|50.00|107.00|157.00", "201901|8800031|2024-03-05|0.00|30.00|107.00|187.00",
          "201901|8800032|2024-03-05|0.00|20.00|107.00|207.00", "201901|8801011|2024-04-03|0.00|200.00|107.00|407.00",
          "201902|8800033|2024-03-05|0.00|5.00|0.00|5.00", "201902|8801021|2024-04-04|0.00|40.00|0.00|45.00"}},
        // Every office; the debit line lowers a credit account.
        {"allOffices", "*", false, "201901", june, "", "",
         {"201901|8800021|2024-02-10|0.00|50.00|107.00|157.00", "201901|8800031|2024-03-05|0.00|30.00|107.00|187.00",
          "201901|8800032|2024-03-05|0.00|20.00|107.00|207.00", "201901|8800041|2024-03-31|10.00|0.00|107.00|197.00",
          "201901|8801011|2024-04-03|0.00|200.00|107.00|397.00"}},
        // On the archive end: all from the archive, the archive's opening.
        {"onArchiveEnd", "001", false, "2019", march, "", "",
         {"201901|8800031|2024-03-05|0.00|30.00|100.00|130.00", "201901|8800032|2024-03-05|0.00|20.00|100.00|150.00",
          "201902|8800033|2024-03-05|0.00|5.00|0.00|5.00"}},
        // A user: his lines and every system journal.
        {"userKeepsSys", "*", false, "2019", june, "901", "",
         {"201901|8800031|2024-03-05|0.00|30.00|107.00|137.00", "201901|8800032|2024-03-05|0.00|20.00|107.00|157.00",
          "201901|8800041|2024-03-31|10.00|0.00|107.00|147.00", "201901|8801011|2024-04-03|0.00|200.00|107.00|347.00",
          "201902|8800033|2024-03-05|0.00|5.00|0.00|5.00", "201902|8801021|2024-04-04|0.00|40.00|0.00|45.00"}},
        // An amount: lines whose amount reads with "20".
        {"amountFilter", "*", false, "2019", june, "", "20",
         {"201901|8800032|2024-03-05|0.00|20.00|107.00|127.00", "201901|8801011|2024-04-03|0.00|200.00|107.00|327.00"}},
        // A cash account at a cash office, not consolidated: its branch.
        {"cashAccountTakesBranch", "002", false, "101901", june, "", "",
         {"101901|8800051|2024-02-20|1000.00|0.00|0.00|1000.00", "101901|8800061|2024-02-21|500.00|0.00|0.00|1500.00"}},
    };
    for (const LedgerCase& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        choose(*f, {c.office, c.consolidated, c.account, QDate(2024, 2, 1), c.to, c.user, c.amount});
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(lines(*f).join(u'\n').toStdString(), c.lines.join(u'\n').toStdString());
        EXPECT_EQ(answers.questionsAsked(), 0) << "an administrator needs no request";
        // The export: per account its opening, the printed lines with their
        // running balance, its closing and a blank row.
        const zsheet::DataTable& printed = f->lastRun()->rows;
        ASSERT_TRUE(f->lastRun()->exportRows);
        const zsheet::DataTable& out = *f->lastRun()->exportRows;
        QStringList expected, got;
        QString account;
        QString running;
        for (int r = 0; r < printed.rowCount(); ++r) {
            const QString a = printed.text(r, printed.columnIndex(QStringLiteral("kode_perk")));
            if (a != account) {
                if (!account.isEmpty())
                    expected << QStringLiteral("Saldo Akhir : ") + account + u'|' + running << QStringLiteral("|");
                account = a;
                expected << QStringLiteral("Saldo Awal : ") + a + u'|' + printed.text(r, printed.columnIndex(QStringLiteral("saldo_awal")));
            }
            running = printed.text(r, printed.columnIndex(QStringLiteral("saldo_berjalan")));
            expected << printed.text(r, printed.columnIndex(QStringLiteral("trans_id_detail"))) + u'|' + running;
        }
        expected << QStringLiteral("Saldo Akhir : ") + account + u'|' + running << QStringLiteral("|");
        for (int r = 0; r < out.rowCount(); ++r) {
            const QString uraian = out.text(r, out.columnIndex(QStringLiteral("uraian")));
            const QString saldo = out.text(r, out.columnIndex(QStringLiteral("saldo")));
            got << (uraian.startsWith(QStringLiteral("Saldo ")) ? uraian.section(QStringLiteral(" - "), 0, 0) + u'|' + saldo
                                                                 : out.text(r, out.columnIndex(QStringLiteral("trans_id"))) + u'|' + saldo);
        }
        EXPECT_EQ(got, expected);
    }
}

// With stored balances on, an office's opening is the branch's stored
// balance of the last stored date before the period plus the lines after
// it; an account without a stored balance opens from its lines.
TEST_F(ArchivedLedger, OpeningFromTheStoredBalance)
{
    exec(QStringLiteral("INSERT INTO $DB.neraca_saldo (kode_perk, tgl_laporan, kode_kantor, saldo_akhir, d_or_k) VALUES "
                        "('201901', '2024-01-10', '001', 1000, 'K'), ('201901', '2024-01-10', '002', 24, 'K')"));
    SaldoAwalNeraca = true;
    auto f = open();
    choose(*f, {"001", false, "2019", QDate(2024, 2, 1), QDate(2024, 6, 30)});
    f->bt_cetak->click();
    exec(QStringLiteral("DELETE FROM $DB.neraca_saldo WHERE kode_perk = '201901'"));
    SaldoAwalNeraca = false;
    // 1,024 stored for the branch on 10 January, then the live lines after
    // it up to 31 January at office 001: 100 (15 January) and 7 (20 January).
    EXPECT_EQ(lines(*f).join(u'\n').toStdString(),
              QStringList({"201901|8800031|2024-03-05|0.00|30.00|1131.00|1161.00", "201901|8800032|2024-03-05|0.00|20.00|1131.00|1181.00",
                           "201901|8801011|2024-04-03|0.00|200.00|1131.00|1381.00", "201902|8800033|2024-03-05|0.00|5.00|0.00|5.00"})
                  .join(u'\n')
                  .toStdString());
}

// A period after the archive end: the archive part is empty, so one zero
// line dated the day before the period comes first; then the live lines.
TEST_F(ArchivedLedger, PeriodAfterTheArchivePrintsThePlaceholder)
{
    auto f = open();
    choose(*f, {"001", false, "2019", QDate(2024, 4, 1), QDate(2024, 6, 30)});
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const QStringList printed = rowsOf(f->lastRun()->rows, {"tgl_trans", "debet", "kredit", "trans_id_detail"});
    ASSERT_EQ(printed.size(), 2) << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed[0].startsWith(QStringLiteral("2024-03-31|0.00|0.00|")));
    EXPECT_EQ(printed[1], QStringLiteral("2024-04-03|0.00|200.00|8801011"));
}

// A user outside the privileged groups is asked for a request; once the
// head of operations approved it the ledger prints: a head-office teller
// his office, a branch user "*" as the whole bank with the opening over
// the same offices.
TEST_F(ArchivedLedger, OtherUsersNeedAnApprovedRequest)
{
    struct Case {
        const char *user, *id, *office, *chosen, *account;
        QStringList lines;
    } const cases[] = {
        {"rpt1", "901", "001", "001", "2019",
         {"201901|8800031|2024-03-05|0.00|30.00|107.00|137.00", "201901|8800032|2024-03-05|0.00|20.00|107.00|157.00",
          "201901|8801011|2024-04-03|0.00|200.00|107.00|357.00", "201902|8800033|2024-03-05|0.00|5.00|0.00|5.00"}},
        {"rpt2", "902", "010", "*", "201901",
         {"201901|8800021|2024-02-10|0.00|50.00|107.00|157.00", "201901|8800031|2024-03-05|0.00|30.00|107.00|187.00",
          "201901|8800032|2024-03-05|0.00|20.00|107.00|207.00", "201901|8800041|2024-03-31|10.00|0.00|107.00|197.00",
          "201901|8801011|2024-04-03|0.00|200.00|107.00|397.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        loginAs(c.user, c.id, c.office, c.office);
        auto f = open();
        choose(*f, {c.chosen, false, c.account, QDate(2024, 2, 1), QDate(2024, 6, 30)});
        grantArchiveAccess(answers, *f);
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(key_no, '|', id_form, '|', id_arsip, '|', user_id) FROM $DB.request_arsip")),
                  QString::fromLatin1(c.account) + QStringLiteral("|4|83|") + QString::fromLatin1(c.id));
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(lines(*f), c.lines);
    }
}

// The preview's PDF reads back the lines; a 15-digit amount prints whole.
TEST_F(ArchivedLedger, PdfReadsBackWithFifteenDigitAmounts)
{
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, tgl_trans, kode_kantor, kode_jurnal, userid, uraian) VALUES "
                        "(880900, '2024-05-05', '001', 'JU', '901', 'besar')"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                        "(8809001, 880900, '201902', 0, 123456789012345.67)"));
    auto f = open();
    choose(*f, {"001", false, "201902", QDate(2024, 2, 1), QDate(2024, 6, 30)});
    f->bt_cetak->click();
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE trans_id = 8809001"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id = 880900"));
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("BUKU BESAR HARIAN PEMBANTU"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,350.67"))) << text.toStdString();

    // The spreadsheet: the export rows under the account's title.
    const QStringList cells = exportedSheetCells(*f->lastPreview(), answers);
    ASSERT_FALSE(cells.isEmpty()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("Kode Perkiraan : 201902, Nama Perkiraan : TABUNGAN PELAJAR, Periode : ")
                               + LongDateId(QDate(2024, 2, 1)) + QStringLiteral(" s/d ") + LongDateId(QDate(2024, 6, 30))))
        << cells.join(u'|').toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("Saldo Awal : 201902 - TABUNGAN PELAJAR")));
    EXPECT_TRUE(cells.contains(QStringLiteral("Saldo Akhir : 201902 - TABUNGAN PELAJAR")));
    // A spreadsheet number is a double: the closing's 15 whole digits.
    EXPECT_TRUE(cells.last().startsWith(QStringLiteral("123456789012350"))) << cells.join(u'|').toStdString();
}

}  // namespace archivedledgertest
