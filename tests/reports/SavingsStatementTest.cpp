// Goal: "Laporan Rekening Koran Tabungan" prints one account's movements
// under the balance brought forward: a negative deposit as a withdrawal and
// a negative withdrawal as a deposit, other families as zeros, the transfer
// codes 601/602 left out of the lines but not of the opening balance; a
// period without movements prints one zero line dated the start date; a
// blank account prints an empty statement with "0.00"; the reserved
// deposits are listed in a message before the preview; the third print of
// an account and period asks for an authoriser; the auto-debit screen's
// opener presets account and period; 15-digit amounts print whole; the
// spreadsheet reads back.
// Method: savings accounts written into tabung and tabtrans (the report
// date 30 June 2024), the reserved deposit placed by the block procedure,
// the screen opened headless as the menu opens it.
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/ParamTable.h"
#include "core/SavingsStatementLink.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/funding/LapRekeningKoranTabungan.h"
#include "reports/menu/ReportsMenu.h"
#include "tests/reports/ReportsFixture.h"
#include <QScopeGuard>

using namespace reptest;

namespace savingsstatementtest {

class SavingsStatement : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        RegisterReportsMenuCommands();
        exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE no_rekening LIKE 'RK%'"));
        exec(QStringLiteral("DELETE FROM $DB.tab_blokir_titipan WHERE no_rekening LIKE 'RK%'"));
        exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening LIKE 'RK%'"));
        exec(QStringLiteral("REPLACE INTO $DB.tab_kode_trans (kode_trans, deskripsi_trans) VALUES ('01', 'SETORAN TUNAI'), "
                            "('02', 'PENARIKAN TUNAI'), ('601', 'PINDAH BUKU')"));
        exec(QStringLiteral(
            "INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register, saldo_akhir, "
            "type_join, nasabah_id_join) VALUES ('RK01', 'N1', '001', '01', 1, '2024-01-02', 0, NULL, NULL), "
            "('RK02', 'N2', '001', '01', 1, '2024-01-02', 0, 'QQ', 'N3'), ('RK03', 'N4', '001', '01', 0, '2024-01-02', 0, NULL, NULL), "
            "('RK04', 'N5', '001', '01', 1, '2024-01-02', 0, NULL, NULL)"));
        // RK01: 850,000 brought forward into June (the 601 transfer counts);
        // in June each sign of each family, a transfer and a family 300.
        exec(QStringLiteral(
            "INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kuitansi, keterangan, "
            "userid, otorisasi) VALUES "
            "(97101, '2024-05-20', 'RK01', '01', '100', 1000000, 'K1', '', '901', '0'), "
            "(97102, '2024-05-25', 'RK01', '02', '200', 200000, 'K2', '', '901', '0'), "
            "(97103, '2024-05-28', 'RK01', '601', '100', 50000, 'K3', '', '901', '0'), "
            "(97104, '2024-06-03', 'RK01', '01', '100', 500000, 'K4', '[SETOR] awal', '901', '0'), "
            "(97105, '2024-06-05', 'RK01', '01', '100', -20000, 'K5', 'koreksi', '901', '0'), "
            "(97106, '2024-06-07', 'RK01', '02', '200', 100000, 'K6', '', '901', '0'), "
            "(97107, '2024-06-08', 'RK01', '02', '200', -5000, 'K7', '', '901', '0'), "
            "(97108, '2024-06-09', 'RK01', '601', '100', 70000, 'K8', '', '901', '0'), "
            "(97109, '2024-06-10', 'RK01', '99', '300', 9999, 'K9', '', '901', '0'), "
            "(97110, '2024-06-07', 'RK01', '01', '100', 1, 'K0', '', '901', '0'), "
            "(97201, '2024-06-02', 'RK02', '01', '100', 123456789012345.67, 'B1', '', '901', '0'), "
            "(97401, '2024-05-02', 'RK04', '01', '100', 400000, 'D1', '', '901', '0')"));
        exec(QStringLiteral("CALL $DB.sp_TabSetSaldoAkhir('RK01')"));
        exec(QStringLiteral("CALL $DB.sp_TabSetSaldoAkhir('RK02')"));
        exec(QStringLiteral("CALL $DB.sp_TabSetSaldoAkhir('RK04')"));
        // Two reserved deposits on RK04, one released in full: only the
        // first is still held.
        exec(QStringLiteral("CALL $DB.sp_tab_blokir_tambah('RK04', '2024-05-03', 'TITIPAN', 'Cadangan angsuran', 125000.50, 'rpt1', 'ENTRY')"));
        exec(QStringLiteral("CALL $DB.sp_tab_blokir_tambah('RK04', '2024-05-04', 'TITIPAN', 'Cadangan lain', 10000, 'rpt1', 'ENTRY')"));
        const QString released = value(QStringLiteral("SELECT MAX(id) FROM $DB.tab_blokir_titipan WHERE no_rekening = 'RK04'"));
        exec(QStringLiteral("CALL $DB.sp_tab_blokir_tarik(%1, '2024-05-10', 'lepas', 10000, 'spv1')").arg(released));
    }

    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.log_report_cetak"));
        SetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("9"));
        loginAs("rpt1", "901", "001", "001");
    }

    static std::unique_ptr<Tfr_LapRekeningKoranTabungan> open(const char* account, const QDate& from, const QDate& to)
    {
        auto f = std::make_unique<Tfr_LapRekeningKoranTabungan>();
        f->show();
        f->no_rekening->setText(QString::fromLatin1(account));
        f->no_rekeningExit();
        f->tgl1->setDate(from);
        f->tgl2->setDate(to);
        return f;
    }

    static QStringList lines(const zsheet::DataTable& t)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells;
            for (const char* f : {"tgl_trans", "kode_trans", "setoran", "penarikan", "saldo"})
                cells << t.text(r, t.columnIndex(QString::fromLatin1(f)));
            out << cells.join(u'|');
        }
        return out;
    }
};

// The sign rule on each family and sign, the transfer codes out of the
// lines, the order choices, and the opening balance.
TEST_F(SavingsStatement, SignRuleOpeningBalanceAndOrder)
{
    // The prints this test logs, not an earlier test's.
    exec(QStringLiteral("DELETE FROM $DB.user_log WHERE ket LIKE 'Rekening Koran Tabungan Periode %RK01%'"));
    auto f = open("RK01", QDate(2024, 6, 1), QDate(2024, 6, 30));
    EXPECT_EQ(f->nm_nasabah->text(), QStringLiteral("NASABAH 1"));
    f->tgl1->setDate(QDate(2024, 6, 1));
    struct Case {
        int order;
        QStringList rows;
    };
    const Case cases[] = {
        // Tanggal, Kode Transaksi, Transaksi ID (the default).
        {1,
         {"2024-06-03|01|500000.00|0.00|500000.00", "2024-06-05|01|0.00|20000.00|-20000.00", "2024-06-07|01|1.00|0.00|1.00",
          "2024-06-07|02|0.00|100000.00|-100000.00", "2024-06-08|02|5000.00|0.00|5000.00", "2024-06-10|99|0.00|0.00|0.00"}},
        // Transaksi ID.
        {0,
         {"2024-06-03|01|500000.00|0.00|500000.00", "2024-06-05|01|0.00|20000.00|-20000.00",
          "2024-06-07|02|0.00|100000.00|-100000.00", "2024-06-08|02|5000.00|0.00|5000.00", "2024-06-10|99|0.00|0.00|0.00",
          "2024-06-07|01|1.00|0.00|1.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        f->cb_order_by->setCurrentIndex(c.order);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(lines(f->lastRun()->rows), c.rows);
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cSaldoAwal")).toString(), QStringLiteral("850000.00"));
    }
    const zsheet::DataTable& rows = f->lastRun()->rows;
    EXPECT_EQ(rows.text(0, rows.columnIndex(QStringLiteral("keterangan"))), QStringLiteral("SETOR awal"));
    EXPECT_EQ(rows.text(0, rows.columnIndex(QStringLiteral("deskripsi_trans"))), QStringLiteral("SETORAN TUNAI"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("01 Juni 2024 s/d 30 Juni 2024"));
    // The balance runs from 850,000 to 850,000 + 385,001 on the last line.
    ASSERT_TRUE(f->lastPreview());
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("REKENING KORAN TABUNGAN"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("850,000.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1,235,001.00"))) << text.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE ket LIKE 'Rekening Koran Tabungan Periode %RK01%'")),
              QStringLiteral("2"));

    // The spreadsheet of the preview, under the account's title.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("koran.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    const auto book = zsheet::readXlsx(file);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'\n').toStdString();
    const QString title = book->sheets[0].cell(2, 0).toString();
    EXPECT_EQ(title, QStringLiteral("No. Rekening : RK01, Nama Nasabah : NASABAH 1, Periode : 01 Juni 2024 s/d 30 Juni 2024"));
    int found = 0;
    for (int r = 0; r < book->sheets[0].rowCount(); ++r)
        for (int c = 0; c < book->sheets[0].rows[r].size(); ++c)
            found += book->sheets[0].cell(r, c).toString() == u"K6";
    EXPECT_EQ(found, 1);
}

// A period without movements, a blank account, a joint holder and a
// 15-digit amount.
TEST_F(SavingsStatement, EmptyPeriodBlankAccountJointHolderAndWideAmounts)
{
    struct Case {
        const char* name;
        const char* account;
        QDate from, to;
        QStringList rows;
        const char* opening;
        const char* holder;
    };
    const Case cases[] = {
        {"empty_period", "RK01", QDate(2024, 7, 1), QDate(2024, 7, 31), {"2024-07-01||0.00|0.00|0.00"}, "1305001.00", "NASABAH 1"},
        {"blank_account", "", QDate(2024, 6, 1), QDate(2024, 6, 30), {}, "0.00", ""},
        {"joint_wide", "RK02", QDate(2024, 6, 1), QDate(2024, 6, 30), {"2024-06-02|01|123456789012345.67|0.00|123456789012345.67"},
         "0.00", "NASABAH 2 JOIN QQ NASABAH 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = open(c.account, c.from, c.to);
        f->tgl1->setDate(c.from);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(lines(f->lastRun()->rows), c.rows);
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cSaldoAwal")).toString(), QString::fromLatin1(c.opening));
        if (!c.rows.isEmpty())
            EXPECT_EQ(f->lastRun()->rows.text(0, f->lastRun()->rows.columnIndex(QStringLiteral("nama_nasabah"))),
                      QString::fromLatin1(c.holder));
        ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        if (QByteArray(c.name) == "joint_wide") {
            const QString text = pdfText(*f->lastPreview());
            EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << text.toStdString();
        }
        f.reset();
        closePreviews();
    }
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Tidak ada data")));
}

// The reserved deposits still held are listed, with thousands separators
// and no decimals, before the preview; a released one is not.
TEST_F(SavingsStatement, ReservedDepositsAreListedBeforeThePreview)
{
    auto f = open("RK04", QDate(2024, 6, 1), QDate(2024, 6, 30));
    f->tgl1->setDate(QDate(2024, 6, 1));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(answers.messageTexts().contains(
        QStringLiteral("Daftar Rincian Titipan Cadangan\r\n\r\n1. Cadangan angsuran = Rp. 125,001\r\n\r\n"
                       "Total Titipan Cadangan = Rp. 125,001\r\n\r\nRincian dapat dilihat juga pada halaman terakhir pada laporan ini\r\n")))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(lines(f->lastRun()->rows), QStringList{QStringLiteral("2024-06-01||0.00|0.00|0.00")});
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cSaldoAwal")).toString(), QStringLiteral("400000.00"));
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("Cadangan angsuran"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Cadangan lain"))) << text.toStdString();
    // An account without reserved deposits shows no list.
    answers.clear();
    auto g = open("RK01", QDate(2024, 6, 1), QDate(2024, 6, 30));
    g->bt_cetak->click();
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Titipan Cadangan")));
}

// The account checks on exit; the third print of one account and period
// asks for an authoriser, another period counts apart.
TEST_F(SavingsStatement, AccountChecksAndThePrintCountLimit)
{
    for (const auto& [account, message] : {std::pair{"RK99", "No Rekening tersebut tidak ada"},
                                           std::pair{"RK03", "Nomor Rekening tersebut belum di verifikasi...!"}}) {
        answers.clear();
        auto f = open(account, QDate(2024, 6, 1), QDate(2024, 6, 30));
        EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(message))) << account;
        EXPECT_TRUE(f->nm_nasabah->text().isEmpty()) << account;
    }
    SetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("2"));
    answers.clear();
    auto f = open("RK01", QDate(2024, 6, 1), QDate(2024, 6, 30));
    f->tgl1->setDate(QDate(2024, 6, 1));
    f->bt_cetak->click();
    f->bt_cetak->click();
    EXPECT_EQ(answers.questionsAsked(), 0);
    answers.nextQuestion(false);
    f->bt_cetak->click();
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf anda sudah mencapai batas maksimal cetak dokumen 2x")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.log_report_cetak WHERE kd_menu='fr_LapRekeningKoranTabungan' AND key_no='RK01'")),
              QStringLiteral("2"));
    f->tgl1->setDate(QDate(2024, 5, 1));
    f->bt_cetak->click();
    EXPECT_EQ(answers.questionsAsked(), 1);
}

// The statement's wording for the teller of a branch and a user of the
// head office: every parameter and memo, the export's title; the footer
// carries the machine's time of day at the print.
TEST_F(SavingsStatement, TheWordingOfThePrintForEachUser)
{
    struct Case {
        const char* user;
        const char* id;
        const char* office;
        const char* upper;
    };
    const Case cases[] = {{"rpt1", "901", "001", "RPT1"}, {"admin", "1", "010", "ADMIN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        loginAs(c.user, c.id, c.office, c.office);
        answers.clear();
        auto f = open("RK01", QDate(2024, 6, 1), QDate(2024, 6, 30));
        f->tgl1->setDate(QDate(2024, 6, 1));
        const QTime before = QTime::currentTime();
        f->bt_cetak->click();
        const QTime after = QTime::currentTime();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const ReportRun& run = *f->lastRun();
        const QString user = QString::fromLatin1(c.upper);
        const QString today = LongDateId(SystemDate);
        QHash<QString, QString> parameters;
        for (auto it = run.parameters.constBegin(); it != run.parameters.constEnd(); ++it)
            parameters.insert(it.key(), it.value().toString());
        const QString footer = parameters.value(QStringLiteral("cFooter"));
        ASSERT_TRUE(footer.startsWith(user + QStringLiteral(", ") + today + u' ')) << footer.toStdString();
        const QTime printed = QTime::fromString(footer.right(8), QStringLiteral("HH:mm:ss"));
        ASSERT_TRUE(printed.isValid()) << footer.toStdString();
        // The machine's clock, read at the print (a print across midnight
        // is not one this test makes).
        if (before <= after) {
            EXPECT_GE(printed, QTime(before.hour(), before.minute(), before.second()));
            EXPECT_LE(printed, after);
        }
        parameters.remove(QStringLiteral("cFooter"));
        const QHash<QString, QString> expected = {
            {QStringLiteral("cJudul"), QString()},
            {QStringLiteral("cPeriode"), QStringLiteral("01 Juni 2024 s/d 30 Juni 2024")},
            {QStringLiteral("cNamaUser"), user},
            {QStringLiteral("NamaPT"), CompanyName},
            {QStringLiteral("AlamatPT1"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
            {QStringLiteral("cKota"), CompanyCity},
            {QStringLiteral("cTglIndo"), today},
            {QStringLiteral("cSaldoAwal"), QStringLiteral("850000.00")},
        };
        EXPECT_EQ(parameters, expected);
        const QHash<QString, QString> memos = {
            {QStringLiteral("MemoCPeriode"), QStringLiteral("01 Juni 2024 s/d 30 Juni 2024")},
            {QStringLiteral("MemoCJudul"), QString()},
            {QStringLiteral("MemoCNamaUser"), user},
            {QStringLiteral("MemoNamaPT"), CompanyName},
            {QStringLiteral("MemoAlamatPT"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
            {QStringLiteral("MemoCKota"), CompanyCity + QStringLiteral(",") + today},
            {QStringLiteral("MemoCNamaPT"), QString()},
        };
        QHash<QString, QString> memosPrinted = run.memos;
        memosPrinted.remove(QStringLiteral("MemoCFooter"));
        EXPECT_EQ(memosPrinted, memos);
        EXPECT_EQ(run.description,
                  QStringLiteral("No. Rekening : RK01, Nama Nasabah : NASABAH 1, Periode : 01 Juni 2024 s/d 30 Juni 2024"));
        closePreviews();
    }
}

// The opener the auto-debit screen calls shows the statement with its
// account, name and period, ready to print.
TEST_F(SavingsStatement, OpenedPresetByAnotherScreen)
{
    ASSERT_TRUE(OpenSavingsStatement);
    QStringList seen;
    answers.nextModal([&seen](QDialog& d) {
        auto& f = static_cast<Tfr_LapRekeningKoranTabungan&>(d);
        seen << f.no_rekening->text() << f.nm_nasabah->text() << f.tgl1->date().toString(Qt::ISODate)
             << f.tgl2->date().toString(Qt::ISODate);
        f.bt_cetak->click();
        seen << (f.lastRun() ? QString::number(f.lastRun()->rows.rowCount()) : QStringLiteral("none"));
        return int(QDialog::Rejected);
    });
    OpenSavingsStatement(nullptr, {QStringLiteral("RK01"), QStringLiteral("NASABAH 1"), QDate(2024, 6, 5), kReportDate});
    EXPECT_EQ(seen, (QStringList{"RK01", "NASABAH 1", "2024-06-05", "2024-06-30", "5"}));
}

}  // namespace savingsstatementtest
