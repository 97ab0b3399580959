// Goal: the two past-due twins list the loans in arrears at the end date as
// the collectors and officers read them: "Detail Pokok dan Bunga" splits each
// loan's arrears over the period (before it, billed, paid, at its end),
// "Alamat" carries the chosen address, the extension and the repossession.
// Office scopes and user kinds give the rows and totals; the FID choice at 6
// and 7 elapsed instalments and at the FID date; an overpaid loan in both;
// a PTAB loan from its record; the cash-close lock at its boundaries; every
// layout printed with 15-digit amounts and read back.
// Method: the reports' test bank (ReportsFixture.h) at 30 June 2024; the
// screens opened as the menu opens them and printed. Worked by hand for the
// period 1 to 30 June (principal / interest):
//   R006 before: 1,200,000 - 800,000 / 36,000 - 24,000 = 400,000 / 12,000;
//        nothing billed or paid in June; 1 behind since 1 May (60 days)
//   R001 before: 3,000,000 - 1,500,000 / 90,000 - 45,000; 2 behind, 112 days
//   R004 type 300, its record at 30 June and at 30 May: interest billed
//        100,000 and 80,000, paid 60,000 both: before 20,000, billed 20,000,
//        at the end 40,000; dates 15 Apr to 15 Jul (its extension)
//   R007 billed 200,000 / 6,000 on 1 June, paid 400,000 / 6,000: principal
//        arrears -200,000 in Detail, 0 in Alamat; total 0
//   R009 no bill: current
#include "core/ParamTable.h"
#include "platform/money/Amount.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/loan/LapPastdueKreditDetailAlamat.h"
#include "tests/reports/ReportsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

using namespace reptest;

// Lists compared as their lines, printed as text when they differ.
#define EXPECT_LINES(a, b) EXPECT_EQ((a).join(u'\n').toStdString(), (b).join(u'\n').toStdString())

namespace {

class PastdueTwins : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                            "('akt_tw', '91', 'AKUNTAN TW', '0', 'ACCOUNTING', '001', ''), "
                            "('cs_tw', '92', 'CS TW', '0', 'CS', '010', ''), "
                            "('ar_tw', '93', 'AREA TW', '0', 'IT', '001', 'A2')"));
        loginAs("akt_tw", "91", "001", "001");
        SetParam(QStringLiteral("LOCK_LAP_PASTDUE"), QStringLiteral("Y"));
        SetParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2024-06-30"));
        SetParam(QStringLiteral("JAM_TUTUP_KAS"), QStringLiteral("00:00:00"));
    }
    template <class F>
    static void setInput(F& f, const char* name, int indexOrTicked)
    {
        QWidget* w = f.input(QString::fromLatin1(name));
        ASSERT_TRUE(w) << name;
        if (auto* box = qobject_cast<QCheckBox*>(w))
            box->setChecked(indexOrTicked != 0);
        else if (auto* list = qobject_cast<QComboBox*>(w))
            list->setCurrentIndex(indexOrTicked);
    }
    static std::unique_ptr<Tfr_LapPastdueKreditDetail> detail(const char* office = "*", bool consolidated = false)
    {
        auto f = std::make_unique<Tfr_LapPastdueKreditDetail>();
        f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(QString::fromLatin1(office)));
        f->cb_kantorClick();
        if (f->flg_konsolidasi->isEnabled())
            f->flg_konsolidasi->setChecked(consolidated);
        return f;
    }
    static std::unique_ptr<Tfr_LapPastdueKreditAlamat> alamat(const char* branch = "*", const char* area = "*")
    {
        auto f = std::make_unique<Tfr_LapPastdueKreditAlamat>();
        f->kodecabang->setText(QString::fromLatin1(branch));
        f->RefreshKodeCabang();
        f->kodearea->setText(QString::fromLatin1(area));
        f->RefreshKodeArea();
        return f;
    }
    QString said() const { return answers.messageTexts().join(u'\n'); }
};

// Detail: each figure of the period split, the days and counts behind, the
// class, and R004 from its record; the overpaid R007 shown as computed.
TEST_F(PastdueTwins, DetailSplitsTheArrearsOverThePeriod)
{
    auto f = detail();
    EXPECT_EQ(f->tgl1->date(), QDate(2024, 6, 1));
    EXPECT_EQ(f->tgl2->date(), kReportDate);
    setInput(*f, "flg_non_lancar", 0);
    setInput(*f, "flg_tunggakan", 0);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview() && f->lastRun()) << said().toStdString();
    EXPECT_EQ(f->lastRun()->templateFile, QStringLiteral("RptLapPastdueKreditDetailTRZLV.zrpt"));
    EXPECT_LINES(rowsOf(f->MyQLapPastdueKredit(),
                    {"no_rekening", "baki_debet", "tunggakan_pokok", "tunggakan_bunga", "tagihan_pokok", "tagihan_bunga", "pembayaran_pokok",
                     "pembayaran_bunga", "jumlah_pokok", "jumlah_bunga", "jumlah_tunggakan", "jml_ft", "jml_ft_hari", "kolek_bi"}),
              (QStringList{
                  "R007|200000.00|0.00|0.00|200000.00|6000.00|400000.00|6000.00|-200000.00|0.00|0.00|0.00|0.00|1",
                  "R009|500000.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|1",
                  "R006|400000.00|400000.00|12000.00|0.00|0.00|0.00|0.00|400000.00|12000.00|412000.00|1.00|60.00|2",
                  "R004|2000000.00|0.00|20000.00|0.00|20000.00|0.00|0.00|0.00|40000.00|40000.00|2.00|46.00|2",
                  "R001|1500000.00|1500000.00|45000.00|0.00|0.00|0.00|0.00|1500000.00|45000.00|1545000.00|2.00|112.00|2",
              }));
    EXPECT_LINES(rowsOf(f->MyQLapPastdueKredit(), {"no_rekening", "tgl_realisasi", "tgl_jatuh_tempo", "jml_angsuran", "jml_pinjaman",
                                               "last_payment", "janji_bayar", "jml_hari"}).filter(QStringLiteral("R00")),
              (QStringList{"R007|2024-05-01|2024-08-01|3|600000.00|2024-06-01||", "R009|2024-03-01|2025-03-01|12|500000.00|||",
                           "R006|2024-02-01|2024-05-01|3|1200000.00|2024-04-01||", "R004|2024-04-15|2024-07-15|3|2000000.00|2024-04-15||",
                           "R001|2024-01-10|2024-04-10|3|3000000.00|2024-03-15|JANJI BAYAR AKHIR BULAN|"}));

    // From 1 March: R001's February bill was paid in time; two bills and a
    // half payment fall in the period.
    f->tgl1->setDate(QDate(2024, 3, 1));
    f->tgl2->setDate(kReportDate);
    setInput(*f, "flg_non_lancar", 1);
    setInput(*f, "flg_tunggakan", 1);
    setInput(*f, "cb_rekap", 1);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << said().toStdString();
    EXPECT_LINES(rowsOf(f->MyQLapPastdueKredit(), {"no_rekening", "tunggakan_pokok", "tagihan_pokok", "pembayaran_pokok", "jumlah_pokok"})
                     .filter(QStringLiteral("R001")),
              (QStringList{"R001|0.00|2000000.00|500000.00|1500000.00"}));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("01 Maret 2024 s/d 30 Juni 2024"));
}

// Alamat: the chosen address with its fall-back, the extension and the
// repossession of a PTAB loan, the binding of the collateral; the overpaid
// R007 shows 0 arrears.
TEST_F(PastdueTwins, AlamatPrintsTheChosenAddressAndTheRepossession)
{
    exec(QStringLiteral("REPLACE INTO $DB.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, ktp_kecamatan, ktp_kota_kab, "
                        "surat_alamat, surat_rt, surat_rw, surat_desa, surat_kodepos, surat_kota_kab, surat_hp) VALUES "
                        "('N1', 'jl. ktp 1', '001', '002', 'cimahi utara', '3277', 'jl. surat 1', '003', '', 'cibabat', '40513', "
                        "'3277', '0812')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum) VALUES "
                        "('F', 'FIDUSIA')"));
    exec(QStringLiteral("UPDATE $DB.kredit SET ikatan_agunan = 'F' WHERE no_rekening = 'R001'"));
    exec(QStringLiteral("REPLACE INTO $DB.tarikan (no_kontrak, tgl_tertarik) VALUES ('R004', '2020-03-05')"));
    struct Case {
        int address;  // LEGAL, SURAT, KERJA
        const char* r001;
    };
    const QString customer1 = QStringLiteral("JL. MELATI 1 KEC.CIMAHI SELATAN KOTA CIMAHI");
    const Case cases[] = {
        {0, "JL. KTP 1 RT.001 RW.002 KEC.CIMAHI UTARA KOTA CIMAHI"},
        {1, "JL. SURAT 1 RT.003 KEL.CIBABAT, 40513 KOTA CIMAHI TELP/HP.,0812"},
        {2, "JL. MELATI 1 KEC.CIMAHI SELATAN KOTA CIMAHI"},  // no work address: the customer's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        auto f = alamat();
        EXPECT_EQ(qobject_cast<QComboBox*>(f->input(QStringLiteral("cb_alamat")))->currentText(), QStringLiteral("SURAT"));
        setInput(*f, "cb_alamat", c.address);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << said().toStdString();
        EXPECT_LINES(rowsOf(f->MyQLapPastdueKredit(), {"no_rekening", "alamat", "ikatan_agunan", "deskripsi_ikatan_hukum"}),
                  (QStringList{"R006|JL. MELATI 6 KEC.CIMAHI SELATAN KOTA CIMAHI||",
                               QStringLiteral("R001|%1|F|FIDUSIA").arg(QString::fromLatin1(c.r001))}));
    }
    // The repossessed R004 only when asked for, with its extension; the
    // accounting version names both.
    auto f = alamat();
    setInput(*f, "flg_filter_tarikan", 1);
    setInput(*f, "flg_accounting", 1);
    setInput(*f, "flg_non_lancar", 0);
    setInput(*f, "flg_tunggakan", 0);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << said().toStdString();
    EXPECT_LINES(rowsOf(f->MyQLapPastdueKredit(), {"no_rekening", "jumlah_pokok", "jumlah_bunga", "jumlah_tunggakan", "ang_ke", "perpanjangan",
                                               "tgl_tertarik", "janji_bayar"}).filter(QStringLiteral("R00")),
              (QStringList{"R007|0.00|0.00|0.00|0.00|0||", "R009|0.00|0.00|0.00|0.00|0||", "R006|400000.00|12000.00|412000.00|1.00|0||",
                           "R001|1500000.00|45000.00|1545000.00|2.00|0||",
                           "R004|0.00|40000.00|40000.00|2.00|1|2020-03-05|Perpanjangan ke 1, Tgl Tarik :05-03-2020"}));
    EXPECT_EQ(f->lastRun()->description, QStringLiteral("* - Konsolidasi, (Inc Barang Tarikan)"));
    exec(QStringLiteral("DELETE FROM $DB.tarikan WHERE no_kontrak = 'R004'"));
    exec(QStringLiteral("DELETE FROM $DB.nasabah_alamat WHERE nasabah_id = 'N1'"));
    exec(QStringLiteral("UPDATE $DB.kredit SET ikatan_agunan = '' WHERE no_rekening = 'R001'"));
}

// User kind × office scope → rows, title and the total arrears, in both
// twins (the area rule holds an area user to his area on "*", whatever his
// group; a branch user may print "*", every office).
TEST_F(PastdueTwins, OfficeScopesAndUserKindsGiveRowsAndTotals)
{
    struct Case {
        const char* login;
        const char* id;
        const char* office;
        bool twinDetail;
        const char* branch;  // Detail: the office; Alamat: the branch
        const char* area;    // Alamat's work area; Detail: "1" consolidated
        QStringList rows;
        const char* total;
        const char* title;
    };
    const Case cases[] = {
        {"akt_tw", "91", "001", true, "*", "", {"R006", "R004", "R001"}, "1997000.00", "* - Konsolidasi"},
        {"akt_tw", "91", "001", true, "001", "", {"R006", "R001"}, "1957000.00", "001 - KANTOR PUSAT"},
        {"akt_tw", "91", "001", true, "001", "1", {"R006", "R001"}, "1957000.00", "001 - KANTOR PUSAT, Konsolidasi"},
        {"cs_tw", "92", "010", true, "*", "", {"R006", "R004", "R001"}, "1997000.00", "* - Konsolidasi"},
        {"ar_tw", "93", "001", true, "*", "", {"R004"}, "40000.00", "* - Konsolidasi, Area : A2"},
        {"akt_tw", "91", "001", false, "*", "*", {"R006", "R001", "R004"}, "1997000.00", "* - Konsolidasi"},
        {"akt_tw", "91", "001", false, "010", "*", {"R004"}, "40000.00", "010 - CABANG GARUT, Konsolidasi Area Kerja"},
        {"akt_tw", "91", "001", false, "001", "001", {"R006", "R001"}, "1957000.00",
         "001 - KANTOR PUSAT, Area Kerja : 001 - PUSAT KOTA"},
        {"ar_tw", "93", "001", false, "*", "*", {"R004"}, "40000.00", "* - Konsolidasi, Area : A2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.login) + (c.twinDetail ? " Detail " : " Alamat ") + c.branch + "/" + c.area);
        loginAs(c.login, c.id, c.office, c.office);
        std::unique_ptr<Tfr_DeclaredReport> f;
        if (c.twinDetail)
            f = detail(c.branch, *c.area == '1');
        else
            f = alamat(c.branch, c.area);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << said().toStdString();
        const zsheet::DataTable& t = f->lastRun()->rows;
        QStringList rows;
        Amount total;
        for (int r = 0; r < t.rowCount(); ++r) {
            rows << t.text(r, t.columnIndex(QStringLiteral("no_rekening")));
            total += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("jumlah_tunggakan"))));
        }
        EXPECT_LINES(rows, c.rows);
        EXPECT_EQ(total.toSql(2), QString::fromLatin1(c.total));
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        f.reset();
        closePreviews();
    }
}

// The FID choice: 6 elapsed instalments are FID; 7 with the end date on the
// FID date are not; 7 before the FID date still are.
TEST_F(PastdueTwins, FidChoiceAtSixAndSevenInstalmentsAndAtItsDate)
{
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
        "('F6', 'N1', '001', '01', 'M1', 100, '2023-12-01', '2024-12-01', 1200000, 12, 12, 1), "
        "('F7', 'N1', '001', '01', 'M1', 100, '2023-12-30', '2024-12-30', 1200000, 12, 12, 1), "
        "('F7B', 'N1', '001', '01', 'M1', 100, '2024-01-15', '2025-01-15', 1200000, 12, 12, 1)"));
    QStringList trans;
    int id = 99100;
    for (const auto& [account, bills] : {std::pair{"F6", 6}, std::pair{"F7", 7}, std::pair{"F7B", 7}}) {
        trans << QStringLiteral("(%1, '%2', '100', '2023-12-01', 0, 1200000, 0)").arg(++id).arg(QLatin1String(account));
        for (int k = 1; k <= bills; ++k)
            trans << QStringLiteral("(%1, '%2', '200', '2024-%3-05', %4, 100000, 10000)").arg(++id).arg(QLatin1String(account))
                         .arg(k < 7 ? k : 6, 2, 10, QLatin1Char('0')).arg(k);
    }
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES ")
         + trans.join(u','));
    const struct {
        int choice;
        QStringList rows;
        const char* words;
    } cases[] = {{0, {"F6", "F7", "F7B"}, ""}, {1, {"F6", "F7B"}, ", FID"}, {2, {"F7"}, ", Non FID"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        auto f = detail();
        setInput(*f, "cb_fid", c.choice);
        setInput(*f, "cb_rekap", 0);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << said().toStdString();
        QStringList rows = rowsOf(f->MyQLapPastdueKredit(), {"no_rekening"}).filter(QStringLiteral("F"));
        rows.sort();
        EXPECT_LINES(rows, c.rows);
        EXPECT_EQ(f->lastRun()->description, QStringLiteral("* - Konsolidasi") + QString::fromLatin1(c.words));
    }
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('F6', 'F7', 'F7B')"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('F6', 'F7', 'F7B')"));
}

// The cash-close lock at its boundaries, and a product filter ticked with
// nothing chosen: refused, nothing printed.
TEST_F(PastdueTwins, RefusalsBeforeAnythingIsRead)
{
    const struct {
        const char* lock;
        const char* closedOn;
        const char* closingTime;
        QDate end;
        const char* refusal;  // "" passes
    } cases[] = {
        {"Y", "2024-06-29", "00:00:00", QDate(2024, 6, 30),
         "Maaf, Tgl Akhir tidak sama dengan Tgl Tutup kas !\nTgl Tutup Kas : 29 Juni 2024"},
        {"Y", "2024-06-30", "00:00:00", QDate(2024, 6, 30), ""},
        {"Y", "2024-06-30", "00:00:00", QDate(2024, 6, 29), ""},
        {"Y", "2024-06-30", "23:59:59", QDate(2024, 6, 30), "Maaf, Anda tidak dapat mencetak, sebelum tutup kas !"},
        {"Y", "2024-06-30", "23:59:59", QDate(2024, 6, 29), ""},
        {"T", "2024-06-01", "23:59:59", QDate(2024, 6, 30), ""},
    };
    // The session's clock is held at noon so that the test runs at any hour
    // (at 23:59:59 the last closing time would already have passed).
    ASSERT_TRUE(RunSQL(QStringLiteral("SET timestamp = UNIX_TIMESTAMP('2024-06-30 12:00:00')")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end.toString(Qt::ISODate).toStdString() + " closed " + c.closedOn + " " + c.closingTime + " lock " + c.lock);
        SetParam(QStringLiteral("LOCK_LAP_PASTDUE"), QString::fromLatin1(c.lock));
        SetParam(QStringLiteral("TGL_TUTUP_KAS"), QString::fromLatin1(c.closedOn));
        SetParam(QStringLiteral("JAM_TUTUP_KAS"), QString::fromLatin1(c.closingTime));
        for (bool twinDetail : {true, false}) {
            answers.clear();
            std::unique_ptr<Tfr_DeclaredReport> f;
            if (twinDetail)
                f = detail();
            else
                f = alamat();
            f->tgl2->setDate(c.end);
            f->bt_cetak->click();
            if (*c.refusal) {
                EXPECT_FALSE(f->lastRun());
                EXPECT_TRUE(answers.messageTexts().contains(QString::fromLatin1(c.refusal))) << said().toStdString();
            } else {
                EXPECT_TRUE(f->lastRun()) << said().toStdString();
            }
            f.reset();
            closePreviews();
        }
    }
    RunSQL(QStringLiteral("SET timestamp = DEFAULT"));
    SetParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2024-06-30"));
    SetParam(QStringLiteral("JAM_TUTUP_KAS"), QStringLiteral("00:00:00"));
    auto f = detail();
    auto* products = f->range(zreport::RangeKind::Produk);
    ASSERT_TRUE(products);
    products->check->setChecked(true);
    products->state.on = true;
    f->bt_cetak->click();
    EXPECT_FALSE(f->lastRun());
    EXPECT_TRUE(said().contains(QStringLiteral("Filter produk terchecklist"))) << said().toStdString();
}

// Every layout of both twins prints a 15-digit loan whole; the PDF and the
// preview's export read back.
TEST_F(PastdueTwins, EveryLayoutPrintsFifteenDigitAmountsWhole)
{
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, kode_group3, type_kredit, "
                        "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
                        "('BIG1', 'N2', '001', '01', 'M1', 'K1', 100, '2024-01-10', '2025-01-10', 123456789012345.67, 12, 12, 1)"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                        "(99301, 'BIG1', '100', '2024-01-10', 0, 123456789012345.67, 0), "
                        "(99302, 'BIG1', '200', '2024-02-10', 1, 123456789012345.67, 987654321098.76)"));
    const QString templates[2][3] = {
        {"RptLapPastdueKreditDetailTRZLV.zrpt", "RptLapPastdueKreditDetailMarketingTRZLV.zrpt", ""},
        {"RptLapPastdueKreditAlamatTRZLV.zrpt", "RptLapPastdueKreditAlamatMarketingTRZLV.zrpt",
         "RptLapPastdueKreditAlamatKolektorTRZLV.zrpt"}};
    for (int twin = 0; twin < 2; ++twin)
        for (int layout = 0; layout < 3; ++layout) {
            if (templates[twin][layout].isEmpty()) continue;
            SCOPED_TRACE(templates[twin][layout].toStdString());
            std::unique_ptr<Tfr_DeclaredReport> f;
            if (twin == 0)
                f = detail();
            else
                f = alamat();
            setInput(*f, "cb_report", layout);
            f->bt_cetak->click();
            ASSERT_TRUE(f->lastPreview() && f->lastRun()) << said().toStdString();
            EXPECT_EQ(f->lastRun()->templateFile, templates[twin][layout]);
            const QString text = pdfText(*f->lastPreview());
            EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << text.toStdString();
            EXPECT_TRUE(text.contains(twin == 0 ? QStringLiteral("LAPORAN PASTDUE KREDIT (DETAIL POKOK DAN BUNGA)")
                                                : QStringLiteral("LAPORAN PASTDUE KREDIT (ALAMAT)")));
            if (twin == 1 && layout == 2) {
                QTemporaryDir dir;
                const QString file = dir.filePath(QStringLiteral("pastdue.xls"));
                answers.nextQuestion(true);
                answers.nextFileName(file);
                f->lastPreview()->bt_export_xls2->click();
                const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
                const auto book = zsheet::readXlsx(written);
                ASSERT_TRUE(book && !book->sheets.empty()) << said().toStdString();
                bool found = false;
                for (int r = 0; r < 12; ++r)
                    for (int c = 0; c < 60; ++c)
                        found = found || book->sheets.front().cell(r, c).toString() == u"BIG1";
                EXPECT_TRUE(found);
            }
            f.reset();
            closePreviews();
        }
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'BIG1'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'BIG1'"));
}

}  // namespace
