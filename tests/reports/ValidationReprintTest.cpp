// "Reprint Validasi": the texts rebuilt from a journal (a table of cases),
// and the screen as a teller uses it: who may reprint, which journal the
// text comes from when the modules' source ids collide, the product-12
// savings row booked by a loan, the authoriser's approval, the journal
// layout, and pages of 1,000 rows that leave the shared limit alone.
//
// The reprint writes nothing but its log line: the transactions are rows
// of a small hand-made day (no save would give two modules the same
// source id on purpose, which is the case the look-up must survive).

#include "reports/accounting/ReprintValidasi.h"
#include "reports/accounting/rules/ValidationTexts.h"
#include "security/OtorisasiCetak.h"
#include "tests/reports/ReportsFixture.h"

#include <QTest>

using namespace reptest;
namespace val = reports::validation;

namespace {

val::JournalLine line(const char* name, qint64 debet, qint64 kredit, const char* uraian = "SETORAN")
{
    return {QString(), QString::fromLatin1(name), Amount::fromInt(debet), Amount::fromInt(kredit), QString::fromLatin1(uraian),
            QDateTime(QDate(2024, 6, 30), QTime(9, 5, 7))};
}

struct TextCase {
    const char* name;
    std::function<QString()> build;
    const char* expected;
};

class ValidationTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ValidationTexts, MatchHandWorkedSlips)
{
    EXPECT_EQ(GetParam().build().toStdString(), std::string(GetParam().expected));
}

const QVector<val::JournalLine> kTwoLines = {line("KAS TELLER", 1500000, 0), line("PINJAMAN YANG DIBERIKAN", 0, 1500000)};

INSTANTIATE_TEST_SUITE_P(
    Reprint, ValidationTexts,
    ::testing::Values(
        TextCase{"loanPrincipalOnly",
                 [] { return val::LoanValidation({"R001", "KW-1", Amount::fromInt(1000000), {}, {}, {}, {}}, kTwoLines, "teller1"); },
                 "R001, 30-06-2024 09:05:07, teller1\r\nPokok=1,000,000.00\r\nKW-1, SETORAN\r\n"},
        TextCase{"loanEveryPart",
                 [] {
                     return val::LoanValidation({"R001", "KW-2", Amount::fromInt(100), Amount::fromInt(20), Amount::fromInt(3),
                                                 Amount::fromInt(4), Amount::fromInt(5)},
                                                kTwoLines, "t");
                 },
                 "R001, 30-06-2024 09:05:07, t\r\nPokok=100.00,Bunga=20.00,Denda=3.00,Administrasi=4.00,Disc Denda=5.00\r\nKW-2, SETORAN\r\n"},
        TextCase{"savingsWithAuthoriserAndBss",
                 [] {
                     return val::SavingsValidation({"T001", "KW-3", "77", "BSS-9", "SETOR TUNAI", Amount::fromInt(250000),
                                                    Amount::fromInt(1000), Amount::fromInt(500)},
                                                   kTwoLines, "t");
                 },
                 "T001, 30-06-2024 09:05:07, t, 251,500.00\r\nKW-3 / Otorisasi : 77 / No.BSS : BSS-9\r\nSETOR TUNAI\r\n"},
        TextCase{"savingsBlankAuthoriserAndBss",
                 [] { return val::SavingsValidation({"T001", "KW-3", " ", "", "X", Amount::fromInt(5), {}, {}}, kTwoLines, "t"); },
                 "T001, 30-06-2024 09:05:07, t, 5.00\r\nKW-3\r\nX\r\n"},
        TextCase{"depositLessTax",
                 [] {
                     return val::DepositValidation({"D001", "KW-4", "BUNGA", {}, Amount::fromInt(100000), Amount::fromInt(0),
                                                    Amount::fromInt(20000)},
                                                   kTwoLines, "t");
                 },
                 "D001, 30-06-2024 09:05:07, t, 80,000.00\r\nKW-4, BUNGA\r\n"},
        TextCase{"journalLines", [] { return val::JournalLinesValidation(kTwoLines, "t"); },
                 "D...KAS TELLER 1,500,000\r\nK...PINJAMAN YANG DIBERIKAN 1,500,000\r\nSETORAN, 30-06-2024 09:05:07, t\r\n"},
        TextCase{"noJournalLeavesTheHeader", [] { return val::LoanValidation({"R001", "KW-1", Amount::fromInt(1), {}, {}, {}, {}}, {}, "t"); },
                 "R001, , t\r\nPokok=1.00\r\nKW-1, \r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: the look-up names the module with the source id, and a product-12
// savings row booked by a loan takes the loan's voucher, kept to the lines
// of its own amount.
TEST(ValidationSource, ModuleMatchedAndLoanBookedSavingsUseTheLoan)
{
    using val::Kind;
    const auto loan = val::JournalSourceOf(Kind::Loan, {"77", "", "", "", {}});
    EXPECT_EQ(loan.modul_id_source, QStringLiteral("KRE"));
    EXPECT_EQ(loan.trans_id_source, QStringLiteral("77"));
    EXPECT_EQ(val::JournalSourceOf(Kind::Deposit, {"77", "", "", "", {}}).modul_id_source, QStringLiteral("DEP"));
    EXPECT_TRUE(val::JournalSourceOf(Kind::Journal, {"77", "", "", "", {}}).byTransId);
    const auto own = val::JournalSourceOf(Kind::Savings, {"78", "12", "", "", Amount::fromInt(5)});
    EXPECT_EQ(own.modul_id_source + own.trans_id_source, QStringLiteral("TAB78"));
    const auto byLoan = val::JournalSourceOf(Kind::Savings, {"78", "12", "KRE", "77", Amount::fromInt(5)});
    EXPECT_EQ(byLoan.modul_id_source + byLoan.trans_id_source, QStringLiteral("KRE77"));
    EXPECT_TRUE(byLoan.sameAmountOnly);
    const QVector<val::JournalLine> mixed = {line("KAS", 5, 0), line("TAB", 0, 5), line("BUNGA", 0, 5), line("SPLIT", 5, 5),
                                            line("OTHER", 0, 7)};
    QStringList kept;
    for (const auto& l : val::LinesOfAmount(mixed, Amount::fromInt(5)))
        kept << l.nama_perk;
    EXPECT_EQ(kept, (QStringList{"KAS", "TAB", "BUNGA"}));
    EXPECT_TRUE(val::UsesJournalLines(Kind::Journal, "STD"));
    EXPECT_TRUE(val::UsesJournalLines(Kind::Loan, "QOV"));
    EXPECT_FALSE(val::UsesJournalLines(Kind::Savings, ""));
}

// The day of 30 June 2024 at office 001:
//   loan R001 payment 95001 by teller1 (id 41): journal 96001 KRE/95001,
//     cash 1,000,000 + interest 30,000 against the loan and income;
//   a savings journal 96002 TAB/95001 (the savings module's own 95001):
//     the source id collides with the loan's, and its lines come first in
//     the look-up's order;
//   savings 95010 of product 12 on T012, booked by the loan (KRE/95001),
//     principal 1,000,000;
//   savings 95011 on T001 by teller2 (id 42): its own journal 96003;
//   manual voucher 96004 (GL) by teller1.
class ReprintScreen : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang) VALUES "
                            "('teller1', '41', 'TELLER SATU', '0', 'TELLER', '001'), "
                            "('teller2', '42', 'TELLER DUA', '0', 'TELLER', '001')"));
        exec(QStringLiteral("REPLACE INTO $DB.perkiraan (kode_perk, nama_perk) VALUES ('101', 'KAS TELLER'), "
                            "('103', 'PINJAMAN'), ('401', 'PENDAPATAN BUNGA'), ('201', 'TABUNGAN'), ('501', 'BIAYA ATK')"));
        exec(QStringLiteral("REPLACE INTO $DB.tabung (no_rekening, nasabah_id, kode_produk, kode_kantor) VALUES "
                            "('T012', 'N1', '12', '001'), ('T001', 'N2', '01', '001')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, verifikasi, "
            "userid, kode_kantor, kuitansi, keterangan, jam) VALUES "
            "(95001, 'R001', '300', '2024-06-30', 3, 1000000, 30000, 1, '41', '001', 'KW-L1', 'ANGSURAN', '09:05:07')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, verifikasi, userid, "
            "kode_kantor, kuitansi, keterangan, modul_id_source, trans_id_source, otorisasi) VALUES "
            "(95010, '2024-06-30', 'T012', '100', '100', 1000000, 1, '41', '001', 'KW-L1', 'DARI KREDIT', 'KRE', 95001, ''), "
            "(95011, '2024-06-30', 'T001', '100', '100', 50000, 1, '42', '001', 'KW-S2', 'SETOR', NULL, NULL, '')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source, "
            "userid, kode_kantor, waktu) VALUES "
            "(96001, 'KRE', 'KW-L1', '2024-06-30', 'ANGSURAN R001', 'KRE', '95001', '41', '001', '2024-06-30 09:05:07'), "
            "(96002, 'TAB', 'KW-XX', '2024-06-30', 'SETORAN LAIN', 'TAB', '95001', '42', '001', '2024-06-30 10:00:00'), "
            "(96003, 'TAB', 'KW-S2', '2024-06-30', 'SETOR T001', 'TAB', '95011', '42', '001', '2024-06-30 11:00:00'), "
            "(96004, 'GL', 'BK-1', '2024-06-30', 'BELI ATK', 'GL', NULL, '41', '001', '2024-06-30 12:30:00')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
            "(97001, 96001, '101', 1030000, 0), (97002, 96001, '103', 0, 1000000), (97003, 96001, '401', 0, 30000), "
            "(96998, 96002, '101', 777, 0), (96999, 96002, '201', 0, 777), "
            "(97006, 96003, '101', 50000, 0), (97007, 96003, '201', 0, 50000), "
            "(97008, 96004, '501', 25000, 0), (97009, 96004, '101', 0, 25000)"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("teller1", "41", "001", "001");
        SetParam(QStringLiteral("OTORISASI_VALIDASI"), QStringLiteral("YA"));
        SetParam(QStringLiteral("SETTING_VALIDASI"), QStringLiteral("STD"));
    }

    std::unique_ptr<Tfr_ReprintValidasi> open(int kind)
    {
        auto f = std::make_unique<Tfr_ReprintValidasi>();
        f->cb_jenis->setCurrentIndex(kind);
        f->cb_jenisClick();
        return f;
    }
    static void select(Tfr_ReprintValidasi& f, int kind, const char* field, const char* value)
    {
        zdb::SqlQuery& q = f.listOf(val::Kind(kind));
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.value(r, q.fieldIndex(QString::fromLatin1(field))).toString() == QString::fromLatin1(value))
                f.gridOf(val::Kind(kind))->setCurrentRow(r);
    }
    // The approval (or not) and the preview's slip text and parameters.
    struct Slip {
        QString text;
        QHash<QString, QVariant> parameters;
        bool asked = false;
    };
    void approve(bool approved, Slip& slip)
    {
        answers.nextModal([approved, &slip](QDialog& d) {
            slip.asked = true;
            EXPECT_EQ(CetakModul, QStringLiteral("VALIDASI"));
            CetakUserId = QStringLiteral("9");
            CetakUserName = QStringLiteral("SPV BUDI");
            static_cast<Tfr_OtorisasiCetak&>(d).setTag(approved ? 2 : 0);
            return int(QDialog::Accepted);
        });
    }
    void preview(Slip& slip, Tfr_ReprintValidasi& f)
    {
        answers.nextModal([&slip, &f](QDialog& d) {
            slip.text = pdfText(static_cast<Tfr_FormPreview&>(d)).simplified();
            slip.parameters = f.LastPrintParameters();
            return int(QDialog::Accepted);
        });
    }
    static QString lastLog()
    {
        return value(QStringLiteral("SELECT ket FROM $DB.user_log WHERE kd_menu = 'fr_ReprintValidasi' ORDER BY id DESC LIMIT 1"));
    }
};

// Goal: the teller who entered the loan payment reprints it after the
// approval: the slip rebuilt from the loan's voucher, not from the savings
// module's voucher that carries the same source id.
TEST_F(ReprintScreen, LoanReprintUsesTheLoansOwnJournal)
{
    auto f = open(0);
    select(*f, 0, "kretrans_id", "95001");
    answers.nextQuestion(true);
    Slip slip;
    approve(true, slip);
    preview(slip, *f);
    f->bt_reprintClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Reprint Validasi?")});
    EXPECT_TRUE(slip.asked);
    const QString ket = slip.parameters.value("cKetValidasi").toString();
    EXPECT_TRUE(ket.startsWith(QStringLiteral("Re-Print Validasi\r\nR001, 30-06-2024 09:05:07, teller1\r\n"
                                              "Pokok=1,000,000.00,Bunga=30,000.00\r\nKW-L1, ANGSURAN R001\r\n")))
        << ket.toStdString();
    EXPECT_FALSE(ket.contains(QStringLiteral("SETORAN LAIN")));
    EXPECT_EQ(slip.parameters.value("cOtorisator").toString(), QStringLiteral("SPV BUDI"));
    EXPECT_EQ(slip.parameters.value("cTglTransaksi").toString(), QStringLiteral("30/06/2024 Jam : 09:05:07"));
    EXPECT_EQ(slip.parameters.value("cJmlAngsuran").toString(), QStringLiteral("1,030,000"));
    EXPECT_TRUE(slip.text.contains(QStringLiteral("Re-Print Validasi"))) << slip.text.toStdString();
    // The slip itself carries the row's data and the approver beside the
    // validation text: the approval is on the paper, not only in the log.
    for (const char* part : {"No. Rekening : R001 - NASABAH 1", "Tgl. Transaksi : 30/06/2024 Jam : 09:05:07", "No. Kuitansi : KW-L1",
                             "Angsuran : 1,030,000", "Total : 1,030,000", "Otorisator : SPV BUDI", "Teller : TELLER1"})
        EXPECT_TRUE(slip.text.contains(QString::fromLatin1(part))) << part << " in " << slip.text.toStdString();
    EXPECT_EQ(lastLog(), QStringLiteral("Reprint Validasi Kredit ,R001,30 Juni 2024,NASABAH 1, Pokok 1000000.00, Bunga 30000.00, "
                                        "Denda '0.00', Administrasi '0.00', Disc Denda '0.00'"));

    // Not approved: nothing printed, the log line stays.
    answers.clear();
    answers.nextQuestion(true);
    Slip refused;
    approve(false, refused);
    const int logs = value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE kd_menu = 'fr_ReprintValidasi'")).toInt();
    f->bt_reprintClick();
    EXPECT_TRUE(refused.asked);
    EXPECT_TRUE(refused.text.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE kd_menu = 'fr_ReprintValidasi'")).toInt(), logs + 1);
}

// Goal: a product-12 savings row booked by a loan prints the loan's lines
// of its own amount (journal-lines layout, so the lines show).
TEST_F(ReprintScreen, LoanBookedSavingsRowUsesTheLoansLinesOfItsAmount)
{
    SetParam(QStringLiteral("SETTING_VALIDASI"), QStringLiteral("QOV"));
    auto f = open(1);
    select(*f, 1, "tabtrans_id", "95010");
    answers.nextQuestion(true);
    Slip slip;
    approve(true, slip);
    preview(slip, *f);
    f->bt_reprintClick();
    EXPECT_EQ(slip.parameters.value("cKetValidasi").toString().section(QStringLiteral("\r\n"), 1, 2),
              QStringLiteral("K...PINJAMAN 1,000,000\r\nANGSURAN R001, 30-06-2024 09:05:07, teller1"));
}

// Goal: another teller's row is refused, an administrator may reprint it;
// without the approval setting the slip follows the question directly.
TEST_F(ReprintScreen, OnlyTheEnteringUserOrAnAdministratorReprints)
{
    auto f = open(1);
    select(*f, 1, "tabtrans_id", "95011");
    f->bt_reprintClick();
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Reprint tidak dapat dicetak ulang oleh user selain user yang menginput sebelumnya !!")});

    answers.clear();
    loginAs("admin", "1", "001", "001");
    SetParam(QStringLiteral("OTORISASI_VALIDASI"), QStringLiteral("TIDAK"));
    answers.nextQuestion(true);
    Slip slip;
    preview(slip, *f);
    f->bt_reprintClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Reprint Validasi?")});
    EXPECT_EQ(slip.parameters.value("cOtorisator").toString(), QString());
    EXPECT_FALSE(slip.text.contains(QStringLiteral("Otorisator"))) << slip.text.toStdString();
    EXPECT_TRUE(slip.parameters.value("cKetValidasi").toString().contains(QStringLiteral("T001, 30-06-2024 11:00:00, admin, 50,000.00")))
        << slip.parameters.value("cKetValidasi").toString().toStdString();
    EXPECT_EQ(lastLog(), QStringLiteral("Reprint Validasi ,T001,30 Juni 2024,NASABAH 2, Pokok 50000.00, ADM 0.00"));
}

// Goal: a manual voucher prints its lines whatever the layout setting, and
// leaves the account, date and receipt parameters unset.
TEST_F(ReprintScreen, ManualVoucherPrintsItsLines)
{
    auto f = open(2);
    ASSERT_EQ(f->MyQJurnal.rowCount(), 1);
    answers.nextQuestion(true);
    Slip slip;
    approve(true, slip);
    preview(slip, *f);
    f->bt_reprintClick();
    EXPECT_EQ(slip.parameters.value("cKetValidasi").toString().section(QStringLiteral("\r\n"), 1, 3),
              QStringLiteral("D...BIAYA ATK 25,000\r\nK...KAS TELLER 25,000\r\nBELI ATK, 30-06-2024 12:30:00, teller1"));
    EXPECT_FALSE(slip.parameters.value("cRekNo").isValid());
    EXPECT_FALSE(slip.parameters.value("cKwitansi").isValid());
    EXPECT_EQ(lastLog(), QStringLiteral("Reprint Validasi , No. Bukti=BK-1,BELI ATK"));
}

// Goal: an empty list says so; a row whose journal is missing warns and
// still prints the header.
TEST_F(ReprintScreen, EmptyListAndMissingJournal)
{
    auto f = open(3);
    f->bt_reprintClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Tidak terdapat data untuk dicetak ulang !")});

    exec(QStringLiteral("REPLACE INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor) VALUES ('D001', 'N3', '001')"));
    exec(QStringLiteral("REPLACE INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, my_kode_trans, pokok_trans, verifikasi, userid, "
                        "kode_kantor, kuitansi) VALUES (95020, '2024-06-30', 'D001', '100', 2000000, 1, '41', '001', 'KW-D1')"));
    f->dtp_tgl_transChange();
    answers.clear();
    answers.nextQuestion(true);
    Slip slip;
    approve(true, slip);
    preview(slip, *f);
    f->cb_jenis->setCurrentIndex(3);
    f->bt_reprintClick();
    EXPECT_EQ(answers.messageTexts(),
              (QStringList{QStringLiteral("Maaf, System error, data tidak dapat di temukan pada buku besar...!\nHarap Lapor ke Vendor/IT..."),
                           QStringLiteral("Reprint Validasi?")}));
    EXPECT_TRUE(slip.parameters.value("cKetValidasi").toString().startsWith(
        QStringLiteral("Re-Print Validasi\r\nD001, , teller1, 2,000,000.00\r\nKW-D1, \r\n")));
    exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE deptrans_id = 95020"));
}

// Goal: a day of more rows than a page: Down on the last row reads the next
// page of 1,000, Up on its first row the previous one; the shared limit of
// the pickers opened afterwards is untouched.
TEST_F(ReprintScreen, PagesOfAThousandRowsLeaveTheSharedLimit)
{
    const QString before = MaxLimitRow;
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, verifikasi, userid, "
                        "kode_kantor) SELECT 800000 + seq, CONCAT('P', LPAD(seq, 5, '0')), '300', '2024-06-29', 1000, 1, '41', '001' "
                        "FROM seq_1_to_1005"));
    auto f = open(0);
    f->dtp_tgl_trans->setDate(QDate(2024, 6, 29));
    ASSERT_EQ(f->MyQKretrans.rowCount(), 1000);
    f->DBGrid1->setCurrentRow(999);
    QTest::keyClick(f->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(f->offsetOf(val::Kind::Loan), 1000);
    EXPECT_EQ(f->MyQKretrans.rowCount(), 5);
    EXPECT_EQ(f->MyQKretrans.value(0, f->MyQKretrans.fieldIndex(QStringLiteral("no_rekening"))).toString(), QStringLiteral("P01001"));
    QTest::keyClick(f->DBGrid1, Qt::Key_Up);
    EXPECT_EQ(f->offsetOf(val::Kind::Loan), 0);
    EXPECT_EQ(f->DBGrid1->currentRow(), 999);
    EXPECT_EQ(MaxLimitRow, before);
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE kretrans_id > 800000"));
}

}  // namespace
