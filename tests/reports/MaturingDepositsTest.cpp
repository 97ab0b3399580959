// Goal: "Laporan Nominatif Deposito Jatuh Tempo" lists the deposits of the
// period in its three variants with the payment dates, interest, tax,
// remarks and kode_cair worked out by hand; the interest variant takes the
// paying days of the period (the 31st in a 30-day month run to its end);
// the office scope and the user's kind limit the rows; the payout list
// reviewed in "Daftar Deposito Jatuh Tempo" prints without a deleted deposit
// and with an added one on its chosen date; 15-digit amounts print whole.
// Method: deposits written into deposito and deptrans (June 2024: the 15th a
// Saturday, Monday the 17th a holiday, so the adjusted date is the 18th);
// payment date chosen 15 June:
//   acct office cust reg     maturity  interest aro  interest/tax  remark
//   JT1  001    N1   15 Mar  15 Jun    1 titip  3    50,000/10,000 TUNAI   10,000,000
//   JT2  001    N2   20 Jan  20 Jun    2 tab    2    25,000/5,000  (none)   5,000,000
//   JT3  010    N3   10 May  25 Jun    4 tunai  1     8,000/1,600  KAS      2,000,000
//   JT4  002    N4   31 Jan  31 Jan 25 3 pokok  1    30,000/6,000  (none)   3,000,000
//   JT5  001    N5   10 Feb  10 Feb 25 1 titip  1    12,000/2,400  X        1,000,000 (ABP)
//   JT6  001    N6   20 Feb  20 May    matured before the period      1,500,000
//   JT7  001    N7    5 Mar   5 Jun    paid out on maturity: 0
//   JT8  001    N8   10 Mar  10 Jun    not verified
#include "core/GetTglTransaksi.h"
#include "core/pickers/DaftarDeposito.h"
#include "deposit/DaftarDepJatuhTempo.h"
#include "deposit/DepositMenu.h"
#include "reports/funding/DepositReports.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace maturingtest {

void loadMaturities()
{
    exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening LIKE 'JT%'"));
    exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'JT%'"));
    exec(QStringLiteral("DELETE FROM $DB.hari_libur"));
    exec(QStringLiteral("INSERT INTO $DB.hari_libur (tgl, keterangan) VALUES ('2024-06-17', 'LIBUR')"));
    exec(QStringLiteral(
        "INSERT INTO $DB.deposito (no_rekening, no_alternatif, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, "
        "tgl_mulai, jkw, tgl_jt, suku_bunga, jml_deposito, tabung_or_titipan, aro, saldo_akhir_bunga, saldo_akhir_pajak, "
        "keterangan1, abp, saldo_akhir_pokok) VALUES "
        "('JT1', 'A1', 'N1', '001', 'D1', '1', '2024-03-15', '2024-03-15', 3, '2024-06-15', 6, 10000000, 1, 3, 50000, 10000, 'TUNAI', 0, 10000000), "
        "('JT2', 'A2', 'N2', '001', 'D1', '1', '2024-01-20', '2024-01-20', 5, '2024-06-20', 6, 5000000, 2, 2, 25000, 5000, '', 0, 5000000), "
        "('JT3', 'A3', 'N3', '010', 'D1', '1', '2024-05-10', '2024-05-10', 1, '2024-06-25', 6, 2000000, 4, 1, 8000, 1600, 'KAS', 0, 2000000), "
        "('JT4', 'A4', 'N4', '002', 'D1', '1', '2024-01-31', '2024-01-31', 12, '2025-01-31', 6, 3000000, 3, 1, 30000, 6000, '', 0, 3000000), "
        "('JT5', 'A5', 'N5', '001', 'D1', '1', '2024-02-10', '2024-02-10', 12, '2025-02-10', 6, 1000000, 1, 1, 12000, 2400, 'X', 1, 1000000), "
        "('JT6', 'A6', 'N6', '001', 'D1', '1', '2024-02-20', '2024-02-20', 3, '2024-05-20', 6, 1500000, 1, 3, 0, 0, '', 0, 1500000), "
        "('JT7', 'A7', 'N7', '001', 'D1', '1', '2024-03-05', '2024-03-05', 3, '2024-06-05', 6, 4000000, 1, 3, 0, 0, '', 0, 0), "
        "('JT8', 'A8', 'N8', '001', 'D1', '0', '2024-03-10', '2024-03-10', 3, '2024-06-10', 6, 1000000, 1, 3, 0, 0, '', 0, 1000000)"));
    exec(QStringLiteral(
        "INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
        "pajak_trans) VALUES "
        "(96101, '2024-03-15', 'JT1', '100', '100', 10000000, 0, 0), (96102, '2024-01-20', 'JT2', '100', '100', 5000000, 0, 0), "
        "(96103, '2024-05-10', 'JT3', '100', '100', 2000000, 0, 0), (96104, '2024-01-31', 'JT4', '100', '100', 3000000, 0, 0), "
        "(96105, '2024-02-10', 'JT5', '100', '100', 1000000, 0, 0), (96106, '2024-02-20', 'JT6', '100', '100', 1500000, 0, 0), "
        "(96107, '2024-03-05', 'JT7', '100', '100', 4000000, 0, 0), (96108, '2024-06-05', 'JT7', '200', '200', 4000000, 0, 0), "
        "(96109, '2024-03-10', 'JT8', '100', '100', 1000000, 0, 0)"));
}

const QStringList kColumns = {QStringLiteral("no_rekening"), QStringLiteral("tgl_bayar"), QStringLiteral("bunga"),
                              QStringLiteral("pajak"), QStringLiteral("keterangan"), QStringLiteral("kode_cair")};

class MaturingDeposits : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        RegisterDepositMenuCommands();
        exec(QStringLiteral("REPLACE INTO $DB.dep_produk (kode_produk, deskripsi_produk) VALUES ('D1', 'DEPOSITO 12 BULAN')"));
        addScopeUsers();
        loadMaturities();
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }

    struct Filters {
        QString office = QStringLiteral("*");
        bool consolidated = false;
        int variant = 1;
        QDate from{2024, 6, 1}, to{2024, 6, 30};
        int kind = 0;  // Semua Data, ABP, Non ABP
    };
    std::unique_ptr<Tfr_LapNominatifDepositoJatuhTempo> open(const Filters& f)
    {
        auto s = std::make_unique<Tfr_LapNominatifDepositoJatuhTempo>();
        s->kodekantor->setText(f.office);
        s->RefreshKodeKantor();
        if (s->flg_konsolidasi->isEnabled())
            s->flg_konsolidasi->setChecked(f.consolidated);
        s->tgl1->setDate(f.from);
        s->tgl2->setDate(f.to);
        s->tgl_bayar->setDate(QDate(2024, 6, 15));
        s->cb_report->setCurrentIndex(f.variant);
        s->cb_jenis_laporan->setCurrentIndex(f.kind);
        return s;
    }
    std::unique_ptr<Tfr_LapNominatifDepositoJatuhTempo> print(const Filters& f)
    {
        auto s = open(f);
        s->bt_cetak->click();
        return s;
    }
    static QStringList listed(const Tfr_LapNominatifDepositoJatuhTempo& s, const QStringList& columns = kColumns)
    {
        return s.lastRun() ? rowsOf(s.lastRun()->rows, columns) : QStringList();
    }
};

TEST_F(MaturingDeposits, VariantsByHand)
{
    Filters f;
    f.variant = 0;
    auto maturity = print(f);
    EXPECT_EQ(listed(*maturity), (QStringList{"JT1|2024-06-18|50000.00|10000.00|TUNAI|", "JT2|2024-06-15|25000.00|5000.00||",
                                              "JT3|2024-06-18|8000.00|1600.00|KAS|"}))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(maturity->lastRun()->templateFile, QStringLiteral("RptLapNominatifDepositoJatuhTempoTRZLV_RvLapNominatifDeposito.zrpt"));

    f.variant = 1;
    auto interest = print(f);
    // By payment date, then by the day of maturity.
    EXPECT_EQ(listed(*interest), (QStringList{"JT2|2024-06-15|25000.00|5000.00||", "JT4|2024-06-15|30000.00|6000.00|ARO|",
                                              "JT5|2024-06-18|12000.00|2400.00|X|", "JT1|2024-06-18|50000.00|10000.00|TUNAI|",
                                              "JT3|2024-06-18|8000.00|1600.00|KAS|"}));
    EXPECT_EQ(totalOf(interest->lastRun()->rows, "saldo_akhir"), QStringLiteral("21000000.00"));
    EXPECT_EQ(totalOf(interest->lastRun()->rows, "bunga"), QStringLiteral("125000.00"));
    EXPECT_EQ(listed(*interest, {QStringLiteral("cTglBayar")}).value(0), QStringLiteral("15 Juni 2024"));
    const QHash<QString, QVariant>& p = interest->lastRun()->parameters;
    EXPECT_EQ(p.value(QStringLiteral("cJudulNominal")).toString(), QStringLiteral("Nominal Deposito Mei"));
    EXPECT_EQ(p.value(QStringLiteral("cJudulBunga")).toString(), QStringLiteral("Bunga Deposito Juni"));
    EXPECT_TRUE(p.value(QStringLiteral("cPeriode")).toString().startsWith(QStringLiteral("Periode : 01 Juni 2024 s/d 30 Juni 2024")))
        << p.value(QStringLiteral("cPeriode")).toString().toStdString();
}

// The export heads the principal and interest columns as the page does: with
// the headings the screen words (the month), in every template.
TEST_F(MaturingDeposits, ExportHeadsTheMonthColumnsAsPrinted)
{
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        Filters f;
        f.variant = variant;
        if (variant == 2)
            answers.nextModal([](QDialog&) { return int(QDialog::Accepted); });
        auto s = print(f);
        ASSERT_TRUE(s->lastRun()) << answers.messageTexts().join(u'|').toStdString();
        const zsheet::DataTable sheet = s->exportAsPrinted(*s->lastRun(), Tfr_ReportFrame::ExportOf::SharedPreview);
        QStringList captions;
        for (const zsheet::Column& c : sheet.columns)
            captions << c.caption;
        const QHash<QString, QVariant>& p = s->lastRun()->parameters;
        EXPECT_TRUE(captions.contains(p.value(QStringLiteral("cJudulNominal")).toString())) << captions.join(u'|').toStdString();
        EXPECT_TRUE(captions.contains(p.value(QStringLiteral("cJudulBunga")).toString())) << captions.join(u'|').toStdString();
        closePreviews();
    }
}

TEST_F(MaturingDeposits, InterestDueDaysOfThePeriod)
{
    struct Case {
        const char* name;
        QDate from, to;
        QStringList accounts;
    };
    // Paying days: JT1 15, JT2 20, JT3 25, JT4 31 (opened on 31 January),
    // JT5 10, JT6 20 (matured 20 May).
    const Case cases[] = {
        // The 31st (JT4) is due in June run to its end.
        {"1 to 30 June", QDate(2024, 6, 1), QDate(2024, 6, 30), {"JT2", "JT4", "JT5", "JT1", "JT3"}},
        {"1 to 29 June", QDate(2024, 6, 1), QDate(2024, 6, 29), {"JT2", "JT5", "JT1", "JT3"}},
        {"1 to 15 June", QDate(2024, 6, 1), QDate(2024, 6, 15), {"JT5", "JT1"}},
        // Over a month's end: the days of May from the 19th and of June up
        // to the 18th; JT6 pays on its maturity, 20 May.
        {"19 May to 18 June", QDate(2024, 5, 19), QDate(2024, 6, 18), {"JT2", "JT4", "JT5", "JT1", "JT6", "JT3"}},
        {"25 May to 5 June", QDate(2024, 5, 25), QDate(2024, 6, 5), {"JT4", "JT3"}},
        // Over whole months every paying day comes, for the deposits not
        // matured before the start (JT1 matured on 15 June).
        {"20 June to 31 August", QDate(2024, 6, 20), QDate(2024, 8, 31), {"JT2", "JT4", "JT5", "JT3"}},
    };
    for (const Case& c : cases) {
        Filters f;
        f.from = c.from;
        f.to = c.to;
        auto s = print(f);
        EXPECT_EQ(listed(*s, {QStringLiteral("no_rekening")}), c.accounts)
            << c.name << " " << answers.messageTexts().join(u'|').toStdString();
    }
}

TEST_F(MaturingDeposits, OfficeScopesAndUserKinds)
{
    struct Case {
        const char* name;
        const char* user;
        const char* id;
        const char* office;
        const char* branch;
        Filters filters;
        QStringList accounts;
        QString title;
    };
    Filters all;
    Filters branch001 = all;
    branch001.office = QStringLiteral("001");
    branch001.consolidated = true;
    Filters office001 = branch001;
    office001.consolidated = false;
    Filters garut = all;
    garut.office = QStringLiteral("010");
    Filters abp = all;
    abp.kind = 1;
    Filters nonAbp = all;
    nonAbp.kind = 2;
    const Case cases[] = {
        {"whole bank", "admin", "1", "001", "001", all, {"JT2", "JT4", "JT5", "JT1", "JT3"}, QString()},
        {"branch 001 with its cash office", "admin", "1", "001", "001", branch001, {"JT2", "JT4", "JT5", "JT1"},
         QStringLiteral(", Konsolidasi")},
        {"office 001 alone", "admin", "1", "001", "001", office001, {"JT2", "JT5", "JT1"}, QString()},
        {"Garut's own officer", "ao_garut2", "72", "010", "010", garut, {"JT3"}, QString()},
        {"ABP", "admin", "1", "001", "001", abp, {"JT5"}, QStringLiteral(", Rekening ABA")},
        {"Non ABP", "admin", "1", "001", "001", nonAbp, {"JT2", "JT4", "JT1", "JT3"}, QStringLiteral(", Rekening Non ABA")},
    };
    for (const Case& c : cases) {
        loginAs(c.user, c.id, c.office, c.branch);
        auto s = print(c.filters);
        EXPECT_EQ(listed(*s, {QStringLiteral("no_rekening")}), c.accounts) << c.name;
        if (s->lastRun() && !c.title.isEmpty())
            EXPECT_TRUE(s->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().contains(c.title))
                << c.name << " " << s->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().toStdString();
    }
}

// The product and group-1 ranges name themselves in the title; the
// group-2 range filters the deposits without a word in it.
TEST_F(MaturingDeposits, TitleNamesProductNotOfficerRange)
{
    exec(QStringLiteral("REPLACE INTO $DB.dep_kode_group2 (kode_group2, deskripsi_group2) VALUES ('M1', 'ANDI')"));
    const QString before = value(QStringLiteral("SELECT kode_group2 FROM $DB.deposito WHERE no_rekening = 'JT1'"));
    exec(QStringLiteral("UPDATE $DB.deposito SET kode_group2 = 'M1' WHERE no_rekening = 'JT1'"));
    Filters f;
    f.variant = 0;
    auto s = open(f);
    for (const auto& [kind, code] : {std::pair{zreport::RangeKind::DepProduk, "D1"}, std::pair{zreport::RangeKind::DepMarketing, "M1"}}) {
        auto* r = s->range(kind);
        r->check->click();
        pickSearchRow(answers, QString::fromLatin1(code));
        r->button1->click();
    }
    s->bt_cetak->click();
    exec(QStringLiteral("UPDATE $DB.deposito SET kode_group2 = %1 WHERE no_rekening = 'JT1'").arg(QuotedStr(before)));
    ASSERT_TRUE(s->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(listed(*s, {QStringLiteral("no_rekening")}), QStringList{QStringLiteral("JT1")});
    EXPECT_EQ(s->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().toStdString(),
              "* - Konsolidasi, Produk D1 - DEPOSITO 12 BULAN s/d D1 - DEPOSITO 12 BULAN");
}

TEST_F(MaturingDeposits, PayoutListReviewedBeforeItPrints)
{
    Filters f;
    f.variant = 2;
    auto s = open(f);
    answers.nextModal([&](QDialog& d) {
        auto& due = static_cast<Tfr_DaftarDepJatuhTempo&>(d);
        d.show();
        EXPECT_EQ(due.windowTitle(), QStringLiteral("Daftar Deposito Jatuh Tempo"));
        EXPECT_EQ(due.MyQDaftarDepJtTempo.rowCount(), 3);
        for (int r = 0; r < due.MyQDaftarDepJtTempo.rowCount(); ++r)
            if (due.MyQDaftarDepJtTempo.value(r, 0).toString() == u"JT2")
                due.DBGrid1->setCurrentRow(r);
        answers.nextQuestion(true);
        due.bt_delete->click();
        answers.nextModal([](QDialog& t) {
            auto& date = static_cast<Tfr_GetTglTransaksi&>(t);
            date.tgl1->setDate(QDate(2024, 6, 21));
            date.bt_ok->click();
            return t.result();
        });
        answers.nextModal([](QDialog& pd) {
            auto& p = static_cast<Tfr_DaftarDeposito&>(pd);
            pd.show();
            for (int r = 0; r < p.MyQDeposito.rowCount(); ++r)
                if (p.MyQDeposito.value(r, p.MyQDeposito.fieldIndex(QStringLiteral("no_rekening"))).toString() == u"JT5")
                    p.DBGrid1->setCurrentRow(r);
            p.bt_PilihClick();
            return p.Tag();
        });
        due.bt_insert->click();
        EXPECT_EQ(due.Tag(), 2);
        return int(QDialog::Accepted);
    });
    s->bt_cetak->click();
    // Interest taken in cash pays none; a transfer to savings without a
    // remark says so; the added deposit on its chosen date.
    EXPECT_EQ(listed(*s), (QStringList{"JT3|2024-06-15|0.00|0.00|KAS|4", "JT1|2024-06-18|50000.00|10000.00|TUNAI|1",
                                       "JT5|2024-06-21|12000.00|2400.00|X|1"}))
        << answers.messageTexts().join(u'|').toStdString();
    ASSERT_TRUE(s->lastPreview());
    const QString text = pdfText(*s->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("PEMBAYARAN PENCAIRAN DEPOSITO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("21 Juni 2024")));
    EXPECT_FALSE(text.contains(QStringLiteral("JT2")));
}

TEST_F(MaturingDeposits, FifteenDigitAmountsPrintWholeInEveryTemplate)
{
    exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, no_alternatif, nasabah_id, kode_kantor, kode_produk, verifikasi, "
                        "tgl_registrasi, tgl_mulai, jkw, tgl_jt, suku_bunga, jml_deposito, tabung_or_titipan, aro, saldo_akhir_bunga, "
                        "saldo_akhir_pajak, keterangan1, saldo_akhir_pokok) VALUES ('JT9', 'A9', 'N9', '010', 'D1', '1', '2024-04-08', "
                        "'2024-04-08', 3, '2024-07-08', 6, 123456789012345.67, 1, 3, 223456789012345.67, 44691357802469.13, "
                        "'KETERANGAN YANG CUKUP PANJANG UNTUK DUA BARIS', 123456789012345.67)"));
    exec(QStringLiteral("INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans) "
                        "VALUES (96110, '2024-04-08', 'JT9', '100', '100', 123456789012345.67)"));
    const char* const headings[] = {"NOMINATIF DEPOSITO JATUH TEMPO", "PEMBAYARAN BUNGA DEPOSITO", "PEMBAYARAN PENCAIRAN DEPOSITO"};
    for (int variant = 0; variant < 3; ++variant) {
        Filters f;
        f.variant = variant;
        f.from = QDate(2024, 7, 8);
        f.to = QDate(2024, 7, 8);
        f.office = QStringLiteral("010");
        if (variant == 2)
            answers.nextModal([](QDialog&) { return int(QDialog::Accepted); });
        auto s = print(f);
        ASSERT_TRUE(s->lastPreview()) << variant << answers.messageTexts().join(u'|').toStdString();
        const QString text = pdfText(*s->lastPreview());
        EXPECT_TRUE(text.contains(QString::fromLatin1(headings[variant]))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << variant;
        EXPECT_TRUE(text.contains(QStringLiteral("223,456,789,012,345.67"))) << variant;
        closePreviews();
    }
    exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening = 'JT9'"));
    exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening = 'JT9'"));
}

}  // namespace maturingtest
