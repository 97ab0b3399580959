// Goal: the reports of written-off and claim-cancelled loans list what was
// worked out by hand: write-offs and collections per day (claim
// cancellations in neither column), the written-off balance at a date
// (cancellations lower it, later rows do not), the cancellations per day,
// and the cancelled loans; for all offices, a branch, one office; with the
// receipt pattern, the kind of transaction, the products and the balance
// range; PDF and workbook read back.
// Method: rows written straight into the tables (business date 30 June
// 2024, period 1 to 30 June):
//   W1 001 "01"   written off 1,000,000 on 5 Jun (WO-001); 200,000 collected
//                 on 10 Jun (BYR-001); claims of 300,000 and 100,000
//                 cancelled on 20 Jun (HT-001, HT-002); 50,000 collected on
//                 2 Jul: balance 400,000 at 30 Jun
//   W2 002 "0'1"  written off 500,000 on 15 May, collected in full on 12 Jun
//   W3 010        written off 700,000 on 7 Jun (another branch)
//   W4 001        written off on 5 Jul, after the date
//   W5 001        a cancellation (X-5, 15 Jun) without a write-off row
#include "platform/sheet/XlsxReader.h"
#include "reports/loan/LapNominatifHapusTagih.h"
#include "reports/loan/LapNominatifWO.h"
#include "reports/loan/LapTransaksiHapusTagih.h"
#include "reports/loan/LapTransaksiWO.h"
#include "reports/loan/WriteOffReports.h"
#include "tests/reports/ReportsFixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace reptest;

namespace writeoffreportstest {

class WriteOffReports : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        clear();
        // The collateral addresses come from a routine of the loan view's
        // work; where this build has none yet, a stand-in that names none.
        exec(QStringLiteral("CREATE FUNCTION IF NOT EXISTS $DB.get_jaminan_rekening_alamat(p_rek VARCHAR(25)) RETURNS VARCHAR(1000) "
                            "NOT DETERMINISTIC READS SQL DATA RETURN ''"));
        exec(QStringLiteral(
            "INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
            "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, debius, hapus_tagih, agunan_id1) VALUES "
            "('W1', 'N1', '001', '01', 'M1', 100, '2023-01-10', '2024-01-10', 2000000, 12, 12, 1, 1, 1, 'AG1'), "
            "('W2', 'N2', '002', '0''1', 'M2', 100, '2023-01-10', '2024-01-10', 1000000, 12, 12, 1, 1, 0, ''), "
            "('W3', 'N3', '010', '01', 'M1', 100, '2023-01-10', '2024-01-10', 1000000, 12, 12, 1, 1, 0, ''), "
            "('W4', 'N4', '001', '01', 'M1', 100, '2023-01-10', '2024-01-10', 1000000, 12, 12, 1, 1, 0, ''), "
            "('W5', 'N5', '001', '01', 'M1', 100, '2023-01-10', '2024-01-10', 1000000, 12, 12, 1, 1, 1, '')"));
        exec(QStringLiteral(
            "INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, kuitansi, tob, kode_kantor) VALUES "
            "(95001, 'W1', '800', '800', '2024-06-05', 1000000, 'WO-001', 'O', '001'), "
            "(95002, 'W1', '900', '900', '2024-06-10', 200000, 'BYR-001', 'T', '001'), "
            "(95003, 'W1', '900', '930', '2024-06-20', 300000, 'HT-001', 'O', '001'), "
            "(95004, 'W1', '900', '930', '2024-06-20', 100000, 'HT-002', 'O', '001'), "
            "(95005, 'W1', '900', '910', '2024-07-02', 50000, 'BYR-009', 'O', '001'), "
            "(95006, 'W2', '800', '800', '2024-05-15', 500000, 'WO-002', 'O', '002'), "
            "(95007, 'W2', '900', '920', '2024-06-12', 500000, 'BYR-002', 'O', '002'), "
            "(95008, 'W3', '800', '800', '2024-06-07', 700000, 'WO-003', 'O', '010'), "
            "(95009, 'W4', '800', '800', '2024-07-05', 900000, 'WO-004', 'O', '001'), "
            "(95010, 'W5', '900', '930', '2024-06-15', 100000, 'X-5', 'O', '001')"));
        // An administrator without a work area (the seed's has one), a
        // branch's reporter, and an accountant of the work area A1.
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                            "('kepala', '83', 'KEPALA BAGIAN', '1', 'IT', '001', ''), "
                            "('pelapor', '82', 'PELAPOR CABANG', '0', 'OPERASIONAL', '010', ''), "
                            "('akuntan1', '84', 'AKUNTAN AREA', '0', 'ACCOUNTING', '001', 'A1')"));
    }
    static void TearDownTestSuite() { clear(); }
    static void clear()
    {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening LIKE 'W_'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE 'W_'"));
    }
    template <typename Screen>
    std::unique_ptr<Screen> openAs(const char* office, const char* area = "*")
    {
        loginAs("kepala", "83", "001", "001");
        auto f = std::make_unique<Screen>();
        choose(f->cb_cabang, office);
        f->cb_cabangClick();
        choose(f->cb_area_kerja, area);
        return f;
    }
    // The list's row of the code (the lists hold the codes as the server
    // gives them).
    static void choose(QComboBox* list, const char* code)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->itemData(i).toString().trimmed() == QString::fromLatin1(code))
                list->setCurrentIndex(i);
        ASSERT_EQ(list->currentData().toString().trimmed(), QString::fromLatin1(code));
    }
    // The balance-range dialog answered with the two bounds (or cancelled).
    void bounds(const char* from, const char* to, bool cancel = false)
    {
        answers.nextModal([=](QDialog& d) {
            auto& s = static_cast<Tfr_GetSaldo&>(d);
            EXPECT_EQ(s.windowTitle(), QStringLiteral("Filter Saldo WO"));
            if (cancel) {
                s.bt_cancel->click();
                return 0;
            }
            s.jml_saldo1->setText(QString::fromLatin1(from));
            s.jml_saldo2->setText(QString::fromLatin1(to));
            s.bt_ok->click();
            return 0;
        });
    }
    static QStringList lines(const std::optional<ReportRun>& run, const QStringList& columns)
    {
        return run ? rowsOf(run->rows, columns) : QStringList{QStringLiteral("(no print)")};
    }
    // What the user was told, for a failure's message.
    std::string told() const { return answers.messageTexts().join(u'|').toStdString();
    }
};

TEST_F(WriteOffReports, TransactionReportByKindReceiptAndOffice)
{
    const QStringList cols{QStringLiteral("tgl_trans"), QStringLiteral("no_rekening"), QStringLiteral("jml_wo"), QStringLiteral("jml_bayar")};
    auto f = openAs<Tfr_LapTransaksiWO>("001");
    EXPECT_EQ(f->tgl1->date(), QDate(2024, 6, 1));
    EXPECT_EQ(f->tgl2->date(), QDate(2024, 6, 30));
    f->bt_cetak->click();
    // The branch's two offices; the cancellations of 20 June in neither
    // column, so not listed.
    EXPECT_EQ(lines(f->lastRun(), cols), (QStringList{QStringLiteral("2024-06-05|W1|1000000.00|0.00"),
                                                      QStringLiteral("2024-06-10|W1|0.00|200000.00"),
                                                      QStringLiteral("2024-06-12|W2|0.00|500000.00")}))
        << told();
    ASSERT_TRUE(f->lastRun());
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
              QStringLiteral("Cabang : 001 - KANTOR PUSAT, Area Kerja : * - Konsolidasi"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("01 Juni 2024 s/d 30 Juni 2024"));

    struct Case {
        const char* name;
        int kind;
        const char* receipt;
        QStringList accounts;
        const char* titleTail;
    };
    const Case cases[] = {
        {"write-offs only", 1, "", {QStringLiteral("W1")}, ", Transaksi : Write Off"},
        {"collections only", 2, "", {QStringLiteral("W1"), QStringLiteral("W2")}, ", Transaksi : Angsuran WO"},
        {"receipt pattern", 0, "BYR%", {QStringLiteral("W1"), QStringLiteral("W2")}, ""},
        {"one receipt", 0, "WO-001", {QStringLiteral("W1")}, ""},
        {"quote in the receipt", 0, "B'YR", {}, ""},
    };
    for (const Case& c : cases) {
        f->cb_jenis_transaksi->setCurrentIndex(c.kind);
        f->no_bukti->setText(QString::fromLatin1(c.receipt));
        f->bt_cetak->click();
        if (c.accounts.isEmpty()) {
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !")) << c.name;
            continue;
        }
        EXPECT_EQ(lines(f->lastRun(), {QStringLiteral("no_rekening")}), c.accounts) << c.name;
        EXPECT_TRUE(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().endsWith(QString::fromLatin1(c.titleTail))) << c.name;
    }
    // One office of the branch; all offices.
    auto cash = openAs<Tfr_LapTransaksiWO>("001", "002");
    cash->bt_cetak->click();
    EXPECT_EQ(lines(cash->lastRun(), {QStringLiteral("no_rekening")}), QStringList{QStringLiteral("W2")});
    auto all = openAs<Tfr_LapTransaksiWO>("*");
    EXPECT_FALSE(all->cb_area_kerja->isEnabled());
    all->bt_cetak->click();
    EXPECT_EQ(lines(all->lastRun(), {QStringLiteral("no_rekening")}),
              (QStringList{QStringLiteral("W1"), QStringLiteral("W3"), QStringLiteral("W1"), QStringLiteral("W2")}));
    // The products picked.
    auto* products = all->range(zreport::RangeKind::Produk);
    ASSERT_TRUE(products);
    products->check->setChecked(true);
    products->state.on = true;
    products->state.codes = {QStringLiteral("0'1")};
    products->state.codesText = QStringLiteral("0'1");
    all->bt_cetak->click();
    EXPECT_EQ(lines(all->lastRun(), {QStringLiteral("no_rekening")}), QStringList{QStringLiteral("W2")});
}

TEST_F(WriteOffReports, NominativeListAtTheDateWithinTheBalanceRange)
{
    const QStringList cols{QStringLiteral("no_rekening"), QStringLiteral("tgl_trans"), QStringLiteral("jml_debius"), QStringLiteral("jml_ditagih"),
                           QStringLiteral("saldo_wo"), QStringLiteral("tertagih_bln_ini")};
    auto f = openAs<Tfr_LapNominatifWO>("001");
    bounds("0", "9,999,999,999,999");
    f->bt_cetak->click();
    // W1: the cancellations lower the balance but are not collections; the
    // July collection does not count. W4 was written off after the date.
    EXPECT_EQ(lines(f->lastRun(), cols), (QStringList{QStringLiteral("W1|2024-06-05|1000000.00|200000.00|400000.00|200000.00"),
                                                      QStringLiteral("W2|2024-05-15|500000.00|500000.00|0.00|500000.00")}))
        << told();
    ASSERT_TRUE(f->lastRun());
    const zsheet::DataTable& t = f->lastRun()->rows;
    EXPECT_EQ(t.value(0, t.columnIndex(QStringLiteral("jaminan"))).toString(),
              value(QStringLiteral("SELECT LEFT($DB.get_jaminan_rekening('W1'), 250)")));
    EXPECT_EQ(t.value(0, t.columnIndex(QStringLiteral("alamat_jaminan"))).toString(),
              value(QStringLiteral("SELECT LEFT($DB.get_jaminan_rekening_alamat('W1'), 250)")));
    EXPECT_EQ(t.value(0, t.columnIndex(QStringLiteral("nama_area_kerja"))).toString(), QStringLiteral("PUSAT KOTA"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Per : 30 Juni 2024"));
    // Bounds 0 and 0: the loans fully collected or cancelled only.
    bounds("0", "0");
    f->bt_cetak->click();
    EXPECT_EQ(lines(f->lastRun(), {QStringLiteral("no_rekening")}), QStringList{QStringLiteral("W2")});
    // Changing the start moves the date to the end of its month; May's
    // collections are none, and W1 was written off after 31 May.
    f->tgl1->setDate(QDate(2024, 5, 1));
    EXPECT_EQ(f->tgl2->date(), QDate(2024, 5, 31));
    bounds("0", "9,999,999,999,999");
    f->bt_cetak->click();
    EXPECT_EQ(lines(f->lastRun(), cols), QStringList{QStringLiteral("W2|2024-05-15|500000.00|0.00|500000.00|0.00")});
    // A cancelled range dialog prints nothing and says nothing.
    const qsizetype said = answers.messageTexts().size();
    bounds("", "", true);
    f->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().size(), said);
    EXPECT_TRUE(f->bt_cetak->isEnabled());
}

// The written-off loans at 30 June per user kind × office scope ×
// balance range, with the totals of the balance and of June's collections.
// "*" is the whole bank for the branch's reporter as for the
// administrator, and the area for the accountant of area A1 (001 and 002).
TEST_F(WriteOffReports, WriteOffListingByUserScopeAndBalanceRange)
{
    struct User {
        const char* login;
        const char* id;
        const char* office;
    };
    const User kepala{"kepala", "83", "001"}, pelapor{"pelapor", "82", "010"}, akuntan{"akuntan1", "84", "001"};
    struct Case {
        User user;
        const char* branch;
        const char* area;
        const char* from;
        const char* to;
        QStringList rows;
        const char* balance;    // total saldo_wo
        const char* collected;  // total tertagih_bln_ini
    };
    const char* top = "9,999,999,999,999";
    const QString w1 = QStringLiteral("W1"), w2 = QStringLiteral("W2"), w3 = QStringLiteral("W3");
    const Case cases[] = {
        {kepala, "001", "*", "0", top, {w1, w2}, "400000.00", "700000.00"},
        {kepala, "*", "*", "0", top, {w1, w2, w3}, "1100000.00", "700000.00"},
        {kepala, "010", "*", "0", top, {w3}, "700000.00", "0.00"},
        {kepala, "001", "002", "0", top, {w2}, "0.00", "500000.00"},
        {kepala, "*", "*", "1", top, {w1, w3}, "1100000.00", "200000.00"},
        {kepala, "*", "*", "0", "0", {w2}, "0.00", "500000.00"},
        {pelapor, "*", "*", "0", top, {w1, w2, w3}, "1100000.00", "700000.00"},
        {pelapor, "010", "*", "0", top, {w3}, "700000.00", "0.00"},
        {akuntan, "*", "*", "0", top, {w1, w2}, "400000.00", "700000.00"},
        {akuntan, "*", "*", "400,000", "800,000", {w1}, "400000.00", "200000.00"},
        {akuntan, "*", "*", "500,000", "800,000", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " " + c.branch + "/" + c.area + " balance " + c.from + " to " + c.to);
        loginAs(c.user.login, c.user.id, c.user.office, c.user.office);
        Tfr_LapNominatifWO f;
        choose(f.cb_cabang, c.branch);
        f.cb_cabangClick();
        choose(f.cb_area_kerja, c.area);
        bounds(c.from, c.to);
        f.bt_cetak->click();
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f.lastRun());
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
            continue;
        }
        EXPECT_EQ(lines(f.lastRun(), {QStringLiteral("no_rekening")}), c.rows) << told();
        ASSERT_TRUE(f.lastRun());
        Amount balance, collected;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r) {
            balance += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("saldo_wo"))));
            collected += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("tertagih_bln_ini"))));
        }
        EXPECT_EQ(balance.toSql(2), QString::fromLatin1(c.balance));
        EXPECT_EQ(collected.toSql(2), QString::fromLatin1(c.collected));
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
                  QStringLiteral("Cabang : ") + f.cb_cabang->currentText() + QStringLiteral(", Area Kerja : ") + f.cb_area_kerja->currentText());
    }
    // The layout print: its template, its period and the bank's name.
    loginAs("kepala", "83", "001", "001");
    Tfr_LapNominatifWO f;
    choose(f.cb_area_kerja, "*");
    bounds("0", top);
    f.bt_cetak2->click();
    ASSERT_TRUE(f.lastRun()) << told();
    EXPECT_EQ(f.lastRun()->templateFile, QStringLiteral("LapNominatifWO.zrpt"));
    EXPECT_EQ(f.lastRun()->dataset, QStringLiteral("LapNominatifWO"));
    EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Periode 01 Juni 2024 s/d 30 Juni 2024"));
    EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCNamaPT")), value(QStringLiteral("SELECT nama FROM $DB.setup LIMIT 1")));
    EXPECT_EQ(lines(f.lastRun(), {QStringLiteral("no_rekening")}), (QStringList{w1, w2}));
    closePreviews();
}

// The collateral columns come from one grouping over the collateral of the
// written-off loans, not from a function per row: they must read exactly as
// the functions read. Worked by hand (written off 1 June):
//   W6 001  names WB2 (slot 1) and WB1 (slot 2): slot order, not id order;
//           WB3 names W6 without being named (last); WB4 names W6 with an
//           empty description and an address; WB5 names W6 with neither
//   W7 001  names none, none names it: both columns empty
//   W8 010  another branch: WB6 named in slot 3 and also naming the loan
//           counts once; its address is trimmed
TEST_F(WriteOffReports, NominativeListCollateralTextsAsTheFunctionsGiveThem)
{
    exec(QStringLiteral(
        "INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, debius, hapus_tagih, agunan_id1, agunan_id2, "
        "agunan_id3) VALUES "
        "('W6', 'N6', '001', '01', 'M1', 100, '2023-01-10', '2024-01-10', 3000000, 12, 12, 1, 1, 0, 'WB2', 'WB1', ''), "
        "('W7', 'N7', '001', '01', 'M1', 100, '2023-01-10', '2024-01-10', 3000000, 12, 12, 1, 1, 0, '', '', ''), "
        "('W8', 'N8', '010', '01', 'M1', 100, '2023-01-10', '2024-01-10', 3000000, 12, 12, 1, 1, 0, '', '', 'WB6')"));
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, kuitansi, "
                        "tob, kode_kantor) VALUES (95101, 'W6', '800', '800', '2024-06-01', 600000, 'WO-006', 'O', '001'), "
                        "(95102, 'W7', '800', '800', '2024-06-01', 700000, 'WO-007', 'O', '001'), "
                        "(95103, 'W8', '800', '800', '2024-06-01', 800000, 'WO-008', 'O', '010')"));
    exec(QStringLiteral(
        "INSERT INTO $DB.kre_agunan (agunan_id, deskripsi_ringkas, alamat_agunan, no_rekening_agunan) VALUES "
        "('WB1', 'SHM 12 CIMAHI', 'JL. MAWAR 1', ''), ('WB2', 'BPKB VARIO D 9 AB', '', NULL), "
        "('WB3', 'EMAS 10 GRAM', 'JL. ANGGREK 3', 'W6'), ('WB4', '', 'JL. KENANGA 4', 'W6'), "
        "('WB5', NULL, NULL, 'W6'), ('WB6', 'SHGB 7 GARUT', '  JL. DAHLIA 6  ', 'W8')"));
    auto f = openAs<Tfr_LapNominatifWO>("*");
    bounds("0", "9,999,999,999,999");
    f->bt_cetak->click();
    const QStringList got = lines(f->lastRun(), {QStringLiteral("no_rekening"), QStringLiteral("jaminan"), QStringLiteral("alamat_jaminan")});
    const QStringList want{QStringLiteral("W6|BPKB VARIO D 9 AB; SHM 12 CIMAHI; EMAS 10 GRAM|JL. MAWAR 1; JL. ANGGREK 3; JL. KENANGA 4"),
                           QStringLiteral("W7||"), QStringLiteral("W8|SHGB 7 GARUT|JL. DAHLIA 6")};
    EXPECT_EQ(got.filter(QRegularExpression(QStringLiteral("^W[678]\\|"))), want) << told();
    // Every listed loan, the fixture's too, reads as the two functions give it.
    QStringList byFunction;
    for (const QString& line : got) {
        const QString account = line.section(u'|', 0, 0);
        byFunction << account + u'|' + value(QStringLiteral("SELECT LEFT($DB.get_jaminan_rekening('%1'), 250)").arg(account)) + u'|'
                + value(QStringLiteral("SELECT LEFT($DB.get_jaminan_rekening_alamat('%1'), 250)").arg(account));
    }
    EXPECT_EQ(got, byFunction);
    exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id LIKE 'WB_'"));
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE kretrans_id BETWEEN 95101 AND 95103"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('W6', 'W7', 'W8')"));
}

TEST_F(WriteOffReports, ClaimCancellationReports)
{
    auto f = openAs<Tfr_LapTransaksiHapusTagih>("001");
    f->bt_cetak->click();
    // Two cancellations of W1 on one day: one line with their sum.
    EXPECT_EQ(lines(f->lastRun(), {QStringLiteral("tgl_trans"), QStringLiteral("no_rekening"), QStringLiteral("jml_hapus_tagih")}),
              (QStringList{QStringLiteral("2024-06-15|W5|100000.00"), QStringLiteral("2024-06-20|W1|400000.00")}));
    f->no_bukti->setText(QStringLiteral("HT-%"));
    f->bt_cetak->click();
    EXPECT_EQ(lines(f->lastRun(), {QStringLiteral("no_rekening")}), QStringList{QStringLiteral("W1")});
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
              QStringLiteral("Cabang : 001 - KANTOR PUSAT, Area Kerja : * - Konsolidasi, No Bukti : HT-%"));
    auto other = openAs<Tfr_LapTransaksiHapusTagih>("010");
    other->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));

    // The nominative list: W1 only (W5 has no write-off, W2 is not
    // cancelled); the recoveries apart from the cancellations.
    loginAs("kepala", "83", "001", "001");
    Tfr_LapNominatifHapusTagih n;
    EXPECT_EQ(n.kodecabang->text(), QStringLiteral("001"));
    n.bt_cetak->click();
    EXPECT_EQ(lines(n.lastRun(), {QStringLiteral("no_rekening"), QStringLiteral("tgl_wo"), QStringLiteral("tgl_hapus_tagih"),
                                  QStringLiteral("jml_wo"), QStringLiteral("pembayaran_wo"), QStringLiteral("jml_hapus_tagih")}),
              QStringList{QStringLiteral("W1|2024-06-05|2024-06-20|1000000.00|200000.00|400000.00")});
    EXPECT_EQ(n.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Per : 30 Juni 2024"));
    EXPECT_TRUE(n.lastRun()->parameters.value(QStringLiteral("cJudul")).toString().startsWith(QStringLiteral("Cabang : 001 - KANTOR PUSAT, Area Kerja : ")));
    // Before the cancellations: nothing cancelled yet.
    n.tgl2->setDate(QDate(2024, 6, 19));
    n.bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
}

// The cancellations of June per user kind × office scope × receipt
// pattern, with their total. Two more cancellations for the scopes: W6 of
// branch 010 (250,000 on 18 June, HT-006) and W7 of the cash office 002
// (50,000 on 25 June, Y-7). "*" is the whole bank for the branch's
// reporter as for the administrator (the report narrows nothing on "*"),
// and the area for the accountant of area A1 (001 and 002), whatever his
// group.
TEST_F(WriteOffReports, ClaimCancellationTransactionsByUserScopeAndReceipt)
{
    exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, debius, hapus_tagih, agunan_id1) VALUES "
                        "('W6', 'N3', '010', '01', 'M1', 100, '2023-01-10', '2024-01-10', 1000000, 12, 12, 1, 1, 1, ''), "
                        "('W7', 'N2', '002', '01', 'M2', 100, '2023-01-10', '2024-01-10', 1000000, 12, 12, 1, 1, 1, '')"));
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, kuitansi, tob, kode_kantor) VALUES "
                        "(95011, 'W6', '900', '930', '2024-06-18', 250000, 'HT-006', 'O', '010'), "
                        "(95012, 'W7', '900', '930', '2024-06-25', 50000, 'Y-7', 'T', '002')"));
    struct Drop {
        ~Drop()
        {
            exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('W6', 'W7')"));
            exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('W6', 'W7')"));
        }
    } drop;
    struct User {
        const char* login;
        const char* id;
        const char* office;
    };
    const User kepala{"kepala", "83", "001"}, pelapor{"pelapor", "82", "010"}, akuntan{"akuntan1", "84", "001"};
    struct Case {
        User user;
        const char* branch;
        const char* area;
        const char* receipt;
        QStringList rows;  // tgl_trans|no_rekening|jml_hapus_tagih
        const char* total;
    };
    const QString w5 = QStringLiteral("2024-06-15|W5|100000.00"), w6 = QStringLiteral("2024-06-18|W6|250000.00"),
                  w1 = QStringLiteral("2024-06-20|W1|400000.00"), w7 = QStringLiteral("2024-06-25|W7|50000.00");
    const Case cases[] = {
        {kepala, "*", "*", "", {w5, w6, w1, w7}, "800000.00"},
        {kepala, "001", "*", "", {w5, w1, w7}, "550000.00"},
        {kepala, "001", "002", "", {w7}, "50000.00"},
        {kepala, "010", "*", "", {w6}, "250000.00"},
        {kepala, "*", "*", "HT-%", {w6, w1}, "650000.00"},
        {kepala, "*", "*", "HT-00_", {w6, w1}, "650000.00"},
        {kepala, "001", "*", "X-5", {w5}, "100000.00"},
        {pelapor, "*", "*", "", {w5, w6, w1, w7}, "800000.00"},
        {pelapor, "010", "*", "", {w6}, "250000.00"},
        {pelapor, "010", "*", "Y-%", {}, ""},
        {akuntan, "*", "*", "", {w5, w1, w7}, "550000.00"},
        {akuntan, "*", "*", "HT-%", {w1}, "400000.00"},
        {akuntan, "001", "002", "", {w7}, "50000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " " + c.branch + "/" + c.area + " receipt '" + c.receipt + "'");
        loginAs(c.user.login, c.user.id, c.user.office, c.user.office);
        Tfr_LapTransaksiHapusTagih f;
        choose(f.cb_cabang, c.branch);
        f.cb_cabangClick();
        choose(f.cb_area_kerja, c.area);
        auto* receipt = f.findChild<QLineEdit*>(QStringLiteral("no_bukti"));
        ASSERT_TRUE(receipt);
        receipt->setText(QString::fromLatin1(c.receipt));
        f.bt_cetak->click();
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f.lastRun());
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
            continue;
        }
        EXPECT_EQ(lines(f.lastRun(), {QStringLiteral("tgl_trans"), QStringLiteral("no_rekening"), QStringLiteral("jml_hapus_tagih")}), c.rows)
            << told();
        ASSERT_TRUE(f.lastRun());
        Amount total;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r)
            total += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("jml_hapus_tagih"))));
        EXPECT_EQ(total.toSql(2), QString::fromLatin1(c.total));
        const QString title = f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString();
        EXPECT_EQ(title, QStringLiteral("Cabang : ") + f.cb_cabang->currentText() + QStringLiteral(", Area Kerja : ")
                             + f.cb_area_kerja->currentText()
                             + (*c.receipt ? QStringLiteral(", No Bukti : ") + QString::fromLatin1(c.receipt) : QString()));
        EXPECT_EQ(f.lastRun()->description, title);
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("01 Juni 2024 s/d 30 Juni 2024"));
        EXPECT_EQ(f.lastRun()->templateFile, QStringLiteral("RptLapTransaksiHapusTagih.zrpt"));
        EXPECT_EQ(f.lastRun()->dataset, QStringLiteral("RvLapTransaksiHT"));
    }
    closePreviews();
}

// June's write-offs and collections per user kind × office scope × kind
// of transaction × receipt pattern, with their totals. "*" is the whole
// bank for the branch's reporter as for the administrator, and the area
// for the accountant of area A1 (001 and 002), whatever his group. The
// title names the kind chosen after the receipt.
TEST_F(WriteOffReports, WriteOffTransactionsByUserScopeKindAndReceipt)
{
    struct User {
        const char* login;
        const char* id;
        const char* office;
    };
    const User kepala{"kepala", "83", "001"}, pelapor{"pelapor", "82", "010"}, akuntan{"akuntan1", "84", "001"};
    struct Case {
        User user;
        const char* branch;
        const char* area;
        int kind;  // 0 all, 1 write-offs, 2 collections
        const char* receipt;
        QStringList rows;  // tgl_trans|no_rekening|jml_wo|jml_bayar
        const char* writtenOff;
        const char* collected;
    };
    const QString w1wo = QStringLiteral("2024-06-05|W1|1000000.00|0.00"), w3wo = QStringLiteral("2024-06-07|W3|700000.00|0.00"),
                  w1by = QStringLiteral("2024-06-10|W1|0.00|200000.00"), w2by = QStringLiteral("2024-06-12|W2|0.00|500000.00");
    const Case cases[] = {
        {kepala, "*", "*", 0, "", {w1wo, w3wo, w1by, w2by}, "1700000.00", "700000.00"},
        {kepala, "001", "*", 0, "", {w1wo, w1by, w2by}, "1000000.00", "700000.00"},
        {kepala, "001", "002", 0, "", {w2by}, "0.00", "500000.00"},
        {kepala, "010", "*", 1, "", {w3wo}, "700000.00", "0.00"},
        {kepala, "*", "*", 2, "", {w1by, w2by}, "0.00", "700000.00"},
        {kepala, "*", "*", 0, "WO-%", {w1wo, w3wo}, "1700000.00", "0.00"},
        {kepala, "*", "*", 2, "BYR-00_", {w1by, w2by}, "0.00", "700000.00"},
        {pelapor, "*", "*", 0, "", {w1wo, w3wo, w1by, w2by}, "1700000.00", "700000.00"},
        {pelapor, "010", "*", 1, "", {w3wo}, "700000.00", "0.00"},
        {pelapor, "010", "*", 2, "", {}, "", ""},
        {akuntan, "*", "*", 0, "", {w1wo, w1by, w2by}, "1000000.00", "700000.00"},
        {akuntan, "*", "*", 1, "", {w1wo}, "1000000.00", "0.00"},
        {akuntan, "001", "002", 0, "BYR%", {w2by}, "0.00", "500000.00"},
    };
    const char* kindWords[] = {"", ", Transaksi : Write Off", ", Transaksi : Angsuran WO"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " " + c.branch + "/" + c.area + " kind " + std::to_string(c.kind) + " receipt '" +
                     c.receipt + "'");
        loginAs(c.user.login, c.user.id, c.user.office, c.user.office);
        Tfr_LapTransaksiWO f;
        choose(f.cb_cabang, c.branch);
        f.cb_cabangClick();
        choose(f.cb_area_kerja, c.area);
        f.cb_jenis_transaksi->setCurrentIndex(c.kind);
        f.no_bukti->setText(QString::fromLatin1(c.receipt));
        f.bt_cetak->click();
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f.lastRun());
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
            continue;
        }
        const QStringList cols{QStringLiteral("tgl_trans"), QStringLiteral("no_rekening"), QStringLiteral("jml_wo"), QStringLiteral("jml_bayar")};
        EXPECT_EQ(lines(f.lastRun(), cols), c.rows) << told();
        ASSERT_TRUE(f.lastRun());
        Amount writtenOff, collected;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r) {
            writtenOff += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("jml_wo"))));
            collected += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("jml_bayar"))));
        }
        EXPECT_EQ(writtenOff.toSql(2), QString::fromLatin1(c.writtenOff));
        EXPECT_EQ(collected.toSql(2), QString::fromLatin1(c.collected));
        const QString title = QStringLiteral("Cabang : ") + f.cb_cabang->currentText() + QStringLiteral(", Area Kerja : ")
                              + f.cb_area_kerja->currentText()
                              + (*c.receipt ? QStringLiteral(", No Bukti : ") + QString::fromLatin1(c.receipt) : QString())
                              + QString::fromLatin1(kindWords[c.kind]);
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), title);
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("01 Juni 2024 s/d 30 Juni 2024"));
        EXPECT_EQ(f.lastRun()->templateFile, QStringLiteral("RptLapTransaksiWOTRZLV.zrpt"));
    }
    // The layout print: its own template, and the period in its memo.
    loginAs("kepala", "83", "001", "001");
    Tfr_LapTransaksiWO f;
    choose(f.cb_area_kerja, "*");
    f.bt_cetak2->click();
    ASSERT_TRUE(f.lastRun()) << told();
    EXPECT_EQ(f.lastRun()->templateFile, QStringLiteral("LapTransaksiWO.zrpt"));
    EXPECT_EQ(f.lastRun()->dataset, QStringLiteral("frxDBLapTransaksiWO"));
    EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Periode 01 Juni 2024 s/d 30 Juni 2024"));
    EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCJudul")),
              QStringLiteral("Cabang : 001 - KANTOR PUSAT, Area Kerja : * - Konsolidasi"));
    EXPECT_EQ(lines(f.lastRun(), {QStringLiteral("no_rekening")}), (QStringList{QStringLiteral("W1"), QStringLiteral("W1"), QStringLiteral("W2")}));
    closePreviews();
}

TEST_F(WriteOffReports, RestrictedUserSeesHisBranch)
{
    loginAs("pelapor", "82", "010", "010");
    Tfr_LapTransaksiWO f;
    // "*" and the user's own branch.
    EXPECT_EQ(f.cb_cabang->count(), 2);
    EXPECT_EQ(f.cb_cabang->currentData().toString(), QStringLiteral("010"));
    EXPECT_TRUE(f.bt_design->isHidden());
    f.bt_cetak->click();
    EXPECT_EQ(lines(f.lastRun(), {QStringLiteral("no_rekening")}), QStringList{QStringLiteral("W3")});

    // A user with a work area picks among its offices, and "*" is his area.
    loginAs("akuntan1", "84", "001", "001");
    Tfr_LapTransaksiWO a;
    QStringList offered;
    for (int i = 0; i < a.cb_cabang->count(); ++i)
        offered << a.cb_cabang->itemText(i);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("* - Semua"), QStringLiteral("001 - KANTOR PUSAT"), QStringLiteral("002 - KAS PASAR")}));
    choose(a.cb_cabang, "*");
    a.cb_cabangClick();
    a.bt_cetak->click();
    EXPECT_EQ(lines(a.lastRun(), {QStringLiteral("no_rekening")}),
              (QStringList{QStringLiteral("W1"), QStringLiteral("W1"), QStringLiteral("W2")}));
}

TEST_F(WriteOffReports, PdfAndWorkbookReadBack)
{
    auto f = openAs<Tfr_LapNominatifWO>("001");
    bounds("0", "9,999,999,999,999");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview());
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN NOMINATIF KREDIT WRITE OFF", "NASABAH 1", "400,000.00", "Per : 30 Juni 2024"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("wo.xls"));
    bounds("0", "9,999,999,999,999");
    f->bt_cetak2->click();
    ASSERT_TRUE(f->lastPreview());
    ASSERT_TRUE(f->lastPreview()->btnExportExcel);
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->btnExportExcel->click();
    EXPECT_TRUE(workbookHas(file, QStringLiteral("W2"))) << told();

    auto t = openAs<Tfr_LapTransaksiHapusTagih>("001");
    t->bt_cetak->click();
    ASSERT_TRUE(t->lastPreview());
    const QString ht = pdfText(*t->lastPreview());
    for (const char* part : {"LAPORAN TRANSAKSI KREDIT HAPUS TAGIH", "NASABAH 1", "400,000.00", "500,000.00"})
        EXPECT_TRUE(ht.contains(QString::fromUtf8(part))) << part << "\n" << ht.toStdString();
    const QString xlsx = dir.filePath(QStringLiteral("ht.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(xlsx);
    t->lastPreview()->bt_export_xlsx->click();
    EXPECT_TRUE(workbookHas(xlsx, QStringLiteral("W5"))) << told();
}

}  // namespace writeoffreportstest
