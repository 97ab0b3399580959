// Goal: the payment-request report lists the lines of the period (the last
// day whole, whatever the time of the request), the office or its whole
// branch, the kind, the requester and the status chosen, with their total
// and title; the bulk-transfer sheet puts its header first with the end of
// the period, the number of lines and their total, then the lines, each to
// the cent, so that the header's total is what the lines add up to; the
// LANTO sheet ignores kind, requester and status.
// Method: requests written as the payment-request system writes them
// (business date 18 March 2024):
//   31 R1 001 akt1 done      901  1,500,000.40  15 March
//   32 R2 002 kas2 done      901  2,000,000.00  18 March 10:15
//   33 R3 001 akt1 done      902    499,999.40  18 March 10:15
//   34 R4 001 akt1 queued    901      1,000.00  18 March 10:15
//   35 R5 010 cab10 done     901      7,000.00  18 March 10:15
// (002 is a cash office of branch 001); LANTO's sheet views stubbed with two
// transfers. Printed through the layout print, the sheets read back.
#include "channels/LapTransaksiRFP.h"
#include "core/FormPreview.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/channels/ChannelsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTemporaryDir>

namespace rfpreporttest {

using namespace mvatest;

void closePreviews()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Tfr_FormPreview*>(w))
            p->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class RfpReport : public MvaTest {
protected:
    void SetUp() override
    {
        MvaTest::SetUp();
        for (const char* table : {"rfp_master", "rfp_detail"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        exec(QStringLiteral("REPLACE INTO %1.rff_kode_trans (kode_trans, deskripsi_trans) VALUES ('901', 'BIAYA OPERASIONAL'), "
                            "('902', 'PEMBAYARAN VENDOR')")
                 .arg(DbName));
        struct R {
            int id;
            const char* office;
            const char* by;
            int status;
            const char* kode;
            const char* amount;
            const char* at;
        };
        for (const R& r : {R{31, "001", "akt1", 6, "901", "1500000.40", "2024-03-15 09:00:00"},
                           R{32, "002", "kas2", 6, "901", "2000000.00", "2024-03-18 10:15:00"},
                           R{33, "001", "akt1", 6, "902", "499999.40", "2024-03-18 10:15:00"},
                           R{34, "001", "akt1", 0, "901", "1000.00", "2024-03-18 10:15:00"},
                           R{35, "010", "cab10", 6, "901", "7000.00", "2024-03-18 10:15:00"}}) {
            exec(QStringLiteral("INSERT INTO %1.rfp_master (id, no_rfp, request_by, request_date, jenis_pengajuan, payment_status, "
                                "kode_kantor) VALUES (%2, 'R%3', %4, %5, 'RFF', %6, %7)")
                     .arg(DbName, QString::number(r.id), QString::number(r.id - 30), QuotedStr(QString::fromLatin1(r.by)),
                          QuotedStr(QString::fromLatin1(r.at)), QString::number(r.status), QuotedStr(QString::fromLatin1(r.office))));
            exec(QStringLiteral("INSERT INTO %1.rfp_detail (rfp_id, kode_trans, deskripsi_trans, norek_tabungan, jumlah_request) VALUES "
                                "(%2, %3, 'SUBJECT', 'T%4', %5)")
                     .arg(DbName, QString::number(r.id), QuotedStr(QString::fromLatin1(r.kode)), QString::number(r.id - 30),
                          QString::fromLatin1(r.amount)));
        }
        // The LANTO sheet's views as the partner schema gives them.
        QStringList blanks;
        for (const QString& c : QStringLiteral("C D E F H I J K L M N O P Q R S T U V W X Y Z AA AB AC AD AE AF AG AH AI AJ AK AL AM AN "
                                               "AO AP AQ AR")
                                    .split(u' '))
            blanks << QStringLiteral("'' AS %1").arg(c);
        exec(QStringLiteral("CREATE OR REPLACE VIEW %1.view_report_lanto_mcm_detail AS "
                            "SELECT 'L1' AS A, 'DEBITUR 1' AS B, '100000.60' AS G, %2, '2024-03-18' AS request_date, '001' AS kode_kantor, "
                            "100000.60 AS transfer_debitur UNION ALL "
                            "SELECT 'L2', 'DEBITUR 2', '5000.00', %2, '2024-03-18', '010', 5000")
                 .arg(DbName, blanks.join(QStringLiteral(", "))));
        exec(QStringLiteral("CREATE OR REPLACE VIEW %1.view_report_lanto_mcm_header AS SELECT * FROM %1.view_report_rfp_mcm_header")
                 .arg(DbName));
        exec(QStringLiteral("UPDATE %1.`user` SET group_menu = 'ACCOUNTING' WHERE `user` = 'tel1'").arg(DbName));
    }
    void TearDown() override
    {
        closePreviews();
        exec(QStringLiteral("UPDATE %1.`user` SET group_menu = 'OPERASIONAL' WHERE `user` = 'tel1'").arg(DbName));
        MvaTest::TearDown();
    }

    struct Filter {
        const char* office;
        bool consolidated;
        QDate from;
        const char* kind;
        const char* user;
        const char* status;
    };
    std::unique_ptr<Tfr_LapTransaksiRFP> open(const Filter& c)
    {
        auto f = std::make_unique<Tfr_LapTransaksiRFP>();
        f->kodekantor->setText(QString::fromLatin1(c.office));
        f->RefreshKodeKantor();
        f->flg_konsolidasi->setChecked(c.consolidated);
        f->tgl1->setDate(c.from);
        f->tgl2->setDate(kBusinessDate);
        f->cb_jenis_transaksi->setCurrentText(QString::fromLatin1(c.kind));
        if (f->cb_user_id->findData(QString::fromLatin1(c.user)) < 0)
            f->cb_user_id->addItem(QString::fromLatin1(c.user).toUpper(), QString::fromLatin1(c.user));
        f->cb_user_id->setCurrentIndex(f->cb_user_id->findData(QString::fromLatin1(c.user)));
        f->status->setCurrentText(QString::fromLatin1(c.status));
        return f;
    }
    // The sheet's rows: columns A, B, D, E and G joined by "|".
    static QStringList sheet(const QString& file)
    {
        QString error;
        const auto book = zsheet::readXlsx(file, &error);
        EXPECT_TRUE(book.has_value()) << error.toStdString();
        QStringList out;
        if (!book)
            return out;
        const zsheet::SheetCells& s = book->sheets.first();
        for (int r = 0; r < s.rowCount(); ++r)
            out << QStringList{s.cell(r, 0).toString(), s.cell(r, 1).toString(), s.cell(r, 3).toString(), s.cell(r, 4).toString(),
                               s.cell(r, 6).toString()}
                       .join(u'|');
        return out;
    }
};

const QDate kMarch(2024, 3, 1);

TEST_F(RfpReport, FiltersAndOfficeScopesListTheirLinesTotalsAndTitles)
{
    struct Case {
        Filter filter;
        QStringList numbers;
        const char* total;
        const char* title;
    } cases[] = {
        {{"001", true, kMarch, "Semua", "*", "* - KONSOLIDASI"}, {"R1", "R2", "R3", "R4"}, "4000999.80", "001 - KANTOR PUSAT, Konsolidasi"},
        {{"001", false, kMarch, "Semua", "*", "* - KONSOLIDASI"}, {"R1", "R3", "R4"}, "2000999.80", "001 - KANTOR PUSAT"},
        {{"001", true, kMarch, "Semua", "*", "6 - DONE"}, {"R1", "R2", "R3"}, "3999999.80",
         "001 - KANTOR PUSAT, Konsolidasi,Status : 6 - DONE"},
        {{"001", true, kMarch, "PEMBAYARAN VENDOR", "*", "* - KONSOLIDASI"}, {"R3"}, "499999.40",
         "001 - KANTOR PUSAT, Konsolidasi,Jenis Transaksi : PEMBAYARAN VENDOR"},
        {{"001", true, kMarch, "Semua", "kas2", "* - KONSOLIDASI"}, {"R2"}, "2000000.00", nullptr},
        // The period's last day is whole: requests made during it count.
        {{"001", true, kBusinessDate, "Semua", "*", "* - KONSOLIDASI"}, {"R2", "R3", "R4"}, "2500999.40", nullptr},
        {{"002", false, kMarch, "Semua", "*", "* - KONSOLIDASI"}, {"R2"}, "2000000.00", "002 - KAS PASAR"},
        {{"*", false, kMarch, "Semua", "*", "6 - DONE"}, {"R1", "R2", "R3", "R5"}, "4006999.80", nullptr},
        {{"010", false, kMarch, "Semua", "*", "8 - REJECT"}, {}, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter.office) + (c.filter.consolidated ? " consolidated " : " ") + c.filter.kind + " " + c.filter.user
                     + " " + c.filter.status + " " + c.filter.from.toString(Qt::ISODate).toStdString());
        answers.clear();
        auto f = open(c.filter);
        f->bt_cetak->click();
        if (c.numbers.isEmpty()) {
            EXPECT_FALSE(f->lastRun());
            EXPECT_EQ(answers.messageTexts().value(0), QStringLiteral("Maaf, Tidak ada data !"));
            continue;
        }
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const zsheet::DataTable& t = f->lastRun()->rows;
        QStringList numbers;
        Amount total;
        for (int r = 0; r < t.rowCount(); ++r) {
            numbers << t.text(r, t.columnIndex(QStringLiteral("no_rfp")));
            total += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("jumlah"))));
        }
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(total.toSql(2), QString::fromLatin1(c.total));
        if (c.title)
            EXPECT_EQ(f->lastRun()->memos.value(QStringLiteral("MemoCJudul")), QString::fromLatin1(c.title));
        EXPECT_EQ(f->lastRun()->memos.value(QStringLiteral("MemoCPeriode")).left(8), QStringLiteral("Periode "));
        closePreviews();
    }
}

// The sheet: its header first with the period's end, the count and the
// total, then the lines, each to the cent: 1,500,000.40 + 2,000,000 +
// 499,999.40 is 3,999,999.80 on the lines and in the header. (The header
// used to round the sum to 4,000,000 while each line was rounded to whole
// rupiah, adding up to 3,999,999: the control total did not add up and
// each transfer lost its cents.) The LANTO sheet takes period and office
// only; an empty selection writes nothing.
TEST_F(RfpReport, TheBulkTransferSheetHeaderFirstWithItsTotals)
{
    QTemporaryDir dir;
    struct Case {
        Filter filter;
        bool lanto;
        QStringList rows;  // "A|B|D|E|G" from the header row on
    } cases[] = {
        {{"001", true, kMarch, "Semua", "*", "6 - DONE"}, false,
         {"P|20240318|3|3999999.80|", "T1||||1500000.40", "T2||||2000000.00", "T3||||499999.40"}},
        {{"001", false, kMarch, "PEMBAYARAN VENDOR", "kas2", "8 - REJECT"}, true,
         {"P|20240318|1|100000.60|", "L1|DEBITUR 1|||100000.60"}},
        {{"*", false, kMarch, "Semua", "*", "* - KONSOLIDASI"}, true,
         {"P|20240318|2|105000.60|", "L1|DEBITUR 1|||100000.60", "L2|DEBITUR 2|||5000.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter.office) + (c.lanto ? " lanto" : ""));
        answers.clear();
        const QString file = dir.filePath(QStringLiteral("mcm_%1.xlsx").arg(c.lanto ? 1 : 0) + c.filter.office);
        auto f = open(c.filter);
        f->flg_ProdukLanto->setChecked(c.lanto);
        answers.nextQuestion(true);  // "Yakin ingin mengexport data Template MCM ?"
        answers.nextFileName(file);
        f->bt_excel_mcm->click();
        QStringList written = sheet(file);
        // The heading lines above the sheet: the bank and the screen.
        while (!written.isEmpty() && !written.first().startsWith(QStringLiteral("P|")))
            written.removeFirst();
        EXPECT_EQ(written, c.rows) << answers.messageTexts().join(u'\n').toStdString();
        // The header's total is the sum of the lines as written.
        Amount lines;
        for (int r = 1; r < written.size(); ++r)
            lines += Amount::fromText(written[r].section(u'|', 4, 4));
        EXPECT_EQ(written.value(0).section(u'|', 3, 3), lines.toSql(2));
    }
    answers.clear();
    auto f = open({"010", false, kMarch, "Semua", "*", "8 - REJECT"});
    answers.nextQuestion(true);
    f->bt_excel_mcm->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf tidak ada data !"));
}

// The menu item leaves the screen open beside the others; a second click
// brings up the same one.
TEST_F(RfpReport, TheMenuItemOpensOneScreenThatStaysOpen)
{
    ledgertest::grant("tel1", "fr_LapTransaksiRFP");
    RegisterChannelsMenuCommands();
    QDialog* first = RunMenuCommand(QStringLiteral("Mfr_LapTransaksiRFP"), QStringLiteral("Transaksi RFP"));
    ASSERT_NE(first, nullptr) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Laporan Transaksi RFP"));
    EXPECT_TRUE(first->findChild<QCheckBox*>(QStringLiteral("chk_multi_window"))->isChecked());
    EXPECT_EQ(RunMenuCommand(QStringLiteral("Mfr_LapTransaksiRFP"), QStringLiteral("Transaksi RFP")), first);
    delete first;
}

}  // namespace rfpreporttest
