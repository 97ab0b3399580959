// Goal: the collective impairment workbook holds, for a process date and a
// use code, the model's result rows, the migration model arranged per
// position (heading, amounts by class, total, ratios by class) and the
// recovery model per data date (each account's "Saldo" and "Recovery"
// rows, the date's "Combine" row, then "Total Combine" with its rate), in
// ascending order, as worked out by hand below; the three sheets are read
// back from the file under the bank's name, the caption and the title.
// Method: the model's four tables filled by hand (the model runs outside
// the program), for the process date 31 May 2024 (the business date is
// 30 June 2024, so the screen opens on it) and a month before:
//   migration  position 31 May 2023: code 10 classes 1 and 2, code "*"
//              with a 15-digit outstanding
//              (123,456,789,012,345.00: whole in the file), code 20 class 1;
//              position 30 Nov 2023: code 20 class 3 only
//   recovery   data date 2021-12-31: C3 (10); 2022-12-31: B2 (10), A1 (20)
//              and A1 (10): one account under two codes
//   summary    10 and "*" on both dates (Total Combine rate 1,300 / 2,000
//              = 65.00 and 1,300 / 4,000 = 32.50); 20 on 2022 with a zero
//              balance (rate left empty); 39 nowhere
//   result     three rows of 10 (months out of order), one of "*"
#include "reports/loan/LaporanCKPNKolektif.h"
#include "core/DateUtils.h"
#include "customer/RegulatorPickers.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace ckpnworkbooktest {

const QDate kProcessDate(2024, 5, 31);

QString joined(std::initializer_list<const char*> cells)
{
    QStringList out;
    for (const char* c : cells)
        out << QString::fromUtf8(c);
    return out.join(u'|');
}

// A cell as the expectations write it: dates ISO, numbers with two
// decimals, texts as they stand.
QString cellText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return QString::number(v.toDouble(), 'f', 2);
    return v.toString();
}

QStringList tableRows(const zsheet::DataTable& t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t.columns.size(); ++c) {
            const QString text = t.text(r, c);
            const bool number = t.columns[c].kind == zsheet::ColumnKind::Integer || t.columns[c].kind == zsheet::ColumnKind::Decimal;
            cells << (number && !text.isNull() ? QString::number(text.toDouble(), 'f', 2) : text);
        }
        out << cells.join(u'|');
    }
    return out;
}

// The data rows of a sheet read back (below the four heading lines and the
// captions), `columns` wide.
QStringList sheetRows(const zsheet::SheetCells& sheet, int columns)
{
    QStringList out;
    for (int r = 5; r < sheet.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << cellText(sheet.cell(r, c));
        out << cells.join(u'|');
    }
    return out;
}

const QStringList kPdmCaptions{"tgl_proses", "posisi_tgl", "tgl_th_ini", "jenis_penggunaan", "kolek", "baki_debet", "kolek1",
                               "kolek2", "kolek3", "kolek4", "kolek5", "pembayaran", "total"};
const QStringList kLgdCaptions{"tgl_proses", "tgl_data", "no_rekening", "jenis_penggunaan", "tahun_hapus_buku", "balance_hapus_buku",
                               "tahun_1", "tahun_2", "tahun_3", "tahun_4", "tahun_5", "tahun_6", "suku_bunga_efektif",
                               "npv_recovery", "jml_recovery", "rate_recovery"};
const QStringList kResultCaptions{"tgl_proses", "bulan", "tahun", "jenis_penggunaan", "kolek", "weighted_kolek", "average_kolek",
                                  "hasil_lgder"};

class CkpnWorkbook : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        clear();
        exec(QStringLiteral(
            "INSERT INTO apolo.apolo_ref_jenis_penggunaan (sandi, jenis_penggunaan, selectable) VALUES ('10', 'Modal Kerja', 1), "
            "('20', 'Investasi', 1), ('39', 'Konsumsi Lainnya', 1), ('30', 'Konsumsi', 1), ('X0', 'Judul', 0) "
            "ON DUPLICATE KEY UPDATE jenis_penggunaan = VALUES(jenis_penggunaan), selectable = VALUES(selectable)")
                 .replace(QStringLiteral("apolo."), DbApolo + u'.'));
        // Migration model, shuffled.
        exec(QStringLiteral(
            "INSERT INTO $DB.list_pdm_ckpn (tgl_proses, tgl, tgl_th_ini, jenis_penggunaan, kolek, baki_debet, baki_debet_th_ini_1, "
            "baki_debet_th_ini_2, baki_debet_th_ini_3, baki_debet_th_ini_4, baki_debet_th_ini_5, total_pembayaran_th_ini_kolek, "
            "rasio_th_ini_1, rasio_th_ini_2, rasio_th_ini_3, rasio_th_ini_4, rasio_th_ini_5, rasio_pembayaran_th_ini_kolek, "
            "rasio_total_kolek) VALUES "
            "('2024-05-31', '2023-11-30', '2024-05-31', '20', '3', 900, 0, 0, 450, 450, 0, 90, 0, 0, 0.5, 0.5, 0, 0.1, 1), "
            "('2024-05-31', '2023-05-31', '2024-05-31', '10', '2', 500, 100, 200, 100, 50, 0, 50, 0.2, 0.4, 0.2, 0.1, 0, 0.1, 1), "
            "('2024-05-31', '2023-05-31', '2024-05-31', '20', '1', 700, 700, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1), "
            "('2024-05-31', '2023-05-31', '2024-05-31', '10', '1', 1000, 800, 100, 50, 30, 20, 0, 0.8, 0.1, 0.05, 0.03, 0.02, 0, 1), "
            "('2024-05-31', '2023-05-31', '2024-05-31', '*', '1', 123456789012345.00, 123456789012345.00, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1), "
            "('2024-04-30', '2023-04-30', '2024-04-30', '10', '1', 111, 111, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1)"));
        exec(QStringLiteral(
            "INSERT INTO $DB.list_lgder_ckpn (tgl_proses, tgl_data, no_rekening, jenis_penggunaan, saldo_debius, saldo_debius_th1, "
            "saldo_debius_th2, saldo_debius_th3, saldo_debius_th4, saldo_debius_th5, pembayaran, pembayaran_th1, pembayaran_th2, "
            "pembayaran_th3, pembayaran_th4, pembayaran_th5, suku_bunga, npv_pembayaran, jml_pembayaran, rate_pembayaran) VALUES "
            "('2024-05-31', '2022-12-31', 'B2', '10', 1000, 900, 800, 700, 600, 500, 100, 100, 100, 0, 0, 0, 12, 250, 300, 30), "
            "('2024-05-31', '2022-12-31', 'A1', '20', 2000, 2000, 2000, 2000, 2000, 2000, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0), "
            "('2024-05-31', '2022-12-31', 'A1', '10', 400, 300, 200, 100, 0, 0, 100, 100, 100, 100, 0, 0, 12, 350, 400, 100), "
            "('2024-05-31', '2021-12-31', 'C3', '10', 600, 600, 600, 0, 0, 0, 0, 0, 600, 0, 0, 0, 11, 500, 600, 100), "
            "('2024-04-30', '2021-12-31', 'Z9', '10', 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5)"));
        exec(QStringLiteral(
            "INSERT INTO $DB.list_summary_lgder_ckpn (tgl_proses, tgl_data, jenis_penggunaan, total_saldo_debius, total_pembayaran, "
            "total_pembayaran_th1, total_pembayaran_th2, total_pembayaran_th3, total_pembayaran_th4, total_pembayaran_th5, suku_bunga, "
            "total_npv_pembayaran, total_jml_pembayaran, total_rate_pembayaran) VALUES "
            "('2024-05-31', '2022-12-31', '10', 1400, 200, 200, 200, 100, 0, 0, 12, 600, 700, 50), "
            "('2024-05-31', '2021-12-31', '10', 600, 0, 600, 0, 0, 0, 0, 11, 500, 600, 100), "
            "('2024-05-31', '2022-12-31', '*', 3400, 200, 200, 200, 100, 0, 0, 11, 600, 700, 20.59), "
            "('2024-05-31', '2021-12-31', '*', 600, 0, 600, 0, 0, 0, 0, 11, 500, 600, 100), "
            "('2024-05-31', '2022-12-31', '20', 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0), "
            "('2024-04-30', '2021-12-31', '10', 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9)"));
        exec(QStringLiteral(
            "INSERT INTO $DB.hasil_pdm_lgder_ckpn (tgl_proses, bulan, tahun, jenis_penggunaan, kolek, weighted_kolek, average_kolek, "
            "hasil_lgder) VALUES ('2024-05-31', 5, 2024, '10', '2', 0.15, 0.12, 0.45), ('2024-05-31', 5, 2024, '10', '1', 0.01, 0.02, 0.3), "
            "('2024-05-31', 4, 2024, '10', '1', 0.03, 0.04, 0.31), ('2024-05-31', 5, 2024, '*', '1', 0.05, 0.06, 0.5), "
            "('2024-04-30', 4, 2024, '10', '1', 0.99, 0.99, 0.99)"));
    }
    static void TearDownTestSuite() { clear(); }
    static void clear()
    {
        for (const char* t : {"list_pdm_ckpn", "list_lgder_ckpn", "list_summary_lgder_ckpn", "hasil_pdm_lgder_ckpn"})
            exec(QStringLiteral("DELETE FROM $DB.") + QString::fromLatin1(t));
    }

    // The code typed and left, the export pressed and, when the save
    // dialog is to be reached, the file named `file` (empty: cancelled).
    void exportFor(Tfr_LaporanCKPNKolektif& f, const QString& code, const std::optional<QString>& file)
    {
        f.sandi_jenis_penggunaan_apolo->setText(code);
        f.sandi_jenis_penggunaan_apoloExit();
        if (file)
            answers.nextFileName(*file);
        f.bt_export->click();
    }
    QTemporaryDir dir;
};

TEST_F(CkpnWorkbook, OpensOnLastMonthEndAndConsolidated)
{
    Tfr_LaporanCKPNKolektif f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Laporan CKPN Kolektif"));
    EXPECT_EQ(f.tgl2->date(), kProcessDate);
    EXPECT_EQ(f.sandi_jenis_penggunaan_apolo->text(), QStringLiteral("*"));
    EXPECT_EQ(f.nm_sandi_jenis_penggunaan_apolo->text(), QStringLiteral("Konsolidasi"));
    EXPECT_EQ(f.sandi_jenis_penggunaan_apolo->toolTip(), QStringLiteral("Sandi Jenis Penggunaan"));
    EXPECT_TRUE(f.bt_export->isVisibleTo(&f));
    EXPECT_FALSE(f.bt_cetak->isVisibleTo(&f));
    EXPECT_FALSE(f.bt_cetak2->isVisibleTo(&f));
    EXPECT_FALSE(f.bt_design->isVisibleTo(&f));
}

// Leaving the code field: "*" and a selectable code take their
// descriptions; a code not held as selectable is refused and the
// description stays; a blank field is not checked.
TEST_F(CkpnWorkbook, TheUseCodeIsCheckedWhenLeft)
{
    struct Case {
        const char* code;
        bool accepted;
        const char* description;
    };
    const Case cases[] = {
        {"20", true, "Investasi"},
        {"*", true, "Konsolidasi"},
        {"99", false, "Konsolidasi"},
        {"X0", false, "Konsolidasi"},
        {"", true, "Konsolidasi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        answers.clear();
        Tfr_LaporanCKPNKolektif f;
        f.sandi_jenis_penggunaan_apolo->setText(QString::fromLatin1(c.code));
        EXPECT_EQ(f.sandi_jenis_penggunaan_apoloExit(), c.accepted);
        EXPECT_EQ(f.nm_sandi_jenis_penggunaan_apolo->text(), QString::fromLatin1(c.description));
        EXPECT_EQ(answers.messageTexts(),
                  c.accepted ? QStringList() : QStringList{QStringLiteral("Sandi Jenis Penggunaan tersebut tidak ada")});
    }
}

// A code typed but never left is looked up at the export all the same:
// an unknown one stops it with the field's message, before any file is
// asked for; a known one writes its own sheets.
TEST_F(CkpnWorkbook, TheExportChecksACodeTypedButNotLeft)
{
    {
        Tfr_LaporanCKPNKolektif f;
        f.sandi_jenis_penggunaan_apolo->setText(QStringLiteral("99"));
        f.bt_export->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Sandi Jenis Penggunaan tersebut tidak ada")});
        EXPECT_TRUE(answers.fileProposals().isEmpty());
        EXPECT_TRUE(f.lastSheets().isEmpty());
        EXPECT_TRUE(f.bt_export->isEnabled());
    }
    answers.clear();
    Tfr_LaporanCKPNKolektif f;
    f.sandi_jenis_penggunaan_apolo->setText(QStringLiteral("20"));
    answers.nextFileName(QString());
    f.bt_export->click();
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f.nm_sandi_jenis_penggunaan_apolo->text(), QStringLiteral("Investasi"));
    ASSERT_EQ(f.lastSheets().size(), 3);
    EXPECT_EQ(answers.fileProposals().size(), 1);
}

// The picker lists "*" first and only the workbook's codes; a code taken
// fills the field and its description, and so does the added "*" row,
// which the table does not hold.
TEST_F(CkpnWorkbook, ThePickerOffersTheWorkbookCodes)
{
    Tfr_LaporanCKPNKolektif f;
    struct Case {
        const char* search;
        const char* code;
        const char* description;
    };
    const Case cases[] = {{"Investasi", "20", "Investasi"}, {"", "*", "Konsolidasi"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        answers.clear();
        QStringList shown;
        answers.nextModal([&shown, &c](QDialog& d) {
            auto& p = dynamic_cast<Tfr_MasterRefAPOLO&>(d);
            p.show();
            for (int r = 0; r < p.MyQMasterReferensi.rowCount(); ++r)
                shown << p.MyQMasterReferensi.value(r, p.MyQMasterReferensi.fieldIndex(QStringLiteral("sandi"))).toString();
            p.Edit1->setText(QString::fromLatin1(c.search));
            p.bt_searchClick();
            for (int r = 0; r < p.MyQMasterReferensi.rowCount(); ++r)
                if (p.MyQMasterReferensi.value(r, p.MyQMasterReferensi.fieldIndex(QStringLiteral("sandi"))).toString()
                    == QString::fromLatin1(c.code))
                    p.DBGrid1->setCurrentRow(r);
            p.bt_pilihClick();
            return d.result();
        });
        f.bt_sandi_jenis_penggunaan_apolo->click();
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'\n').toStdString();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.takeFirst(), QStringLiteral("*"));
        shown.sort();
        EXPECT_EQ(shown, (QStringList{"10", "20", "39"}));
        EXPECT_EQ(f.sandi_jenis_penggunaan_apolo->text(), QString::fromLatin1(c.code));
        EXPECT_EQ(f.nm_sandi_jenis_penggunaan_apolo->text(), QString::fromLatin1(c.description));
    }
}

// Each code's three sheets, row by row, from the screen and from the file.
TEST_F(CkpnWorkbook, EachCodeWritesItsThreeSheets)
{
    const QString heading2023May = joined({"", "", "", "Posisi May 2023", "", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"});
    const QString emptyTotal = joined({"", "", "", "Total", "", "", "", "", "", "", "", "", ""});
    // Each account row's two lines, the same under its own code and "*".
    const QString c3Saldo = joined({"2024-05-31", "2021-12-31", "C3", "10", "Saldo", "600.00", "600.00", "600.00", "600.00", "0.00", "0.00", "0.00", "", "", "", ""});
    const QString c3Recovery = joined({"2024-05-31", "2021-12-31", "C3", "10", "Recovery", "", "0.00", "0.00", "600.00", "0.00", "0.00", "0.00", "11.00", "500.00", "600.00", "100.00"});
    const QString a1Saldo10 = joined({"2024-05-31", "2022-12-31", "A1", "10", "Saldo", "400.00", "400.00", "300.00", "200.00", "100.00", "0.00", "0.00", "", "", "", ""});
    const QString a1Recovery10 = joined({"2024-05-31", "2022-12-31", "A1", "10", "Recovery", "", "100.00", "100.00", "100.00", "100.00", "0.00", "0.00", "12.00", "350.00", "400.00", "100.00"});
    const QString a1Saldo20 = joined({"2024-05-31", "2022-12-31", "A1", "20", "Saldo", "2000.00", "2000.00", "2000.00", "2000.00", "2000.00", "2000.00", "2000.00", "", "", "", ""});
    const QString a1Recovery20 = joined({"2024-05-31", "2022-12-31", "A1", "20", "Recovery", "", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "10.00", "0.00", "0.00", "0.00"});
    const QString b2Saldo = joined({"2024-05-31", "2022-12-31", "B2", "10", "Saldo", "1000.00", "1000.00", "900.00", "800.00", "700.00", "600.00", "500.00", "", "", "", ""});
    const QString b2Recovery = joined({"2024-05-31", "2022-12-31", "B2", "10", "Recovery", "", "100.00", "100.00", "100.00", "0.00", "0.00", "0.00", "12.00", "250.00", "300.00", "30.00"});
    struct Case {
        const char* code;
        const char* description;
        QStringList result;
        QStringList pdm;
        QStringList lgd;
    };
    const Case cases[] = {
        {"10", "Modal Kerja",
         {joined({"2024-05-31", "4.00", "2024.00", "10", "1", "0.03", "0.04", "0.31"}),
          joined({"2024-05-31", "5.00", "2024.00", "10", "1", "0.01", "0.02", "0.30"}),
          joined({"2024-05-31", "5.00", "2024.00", "10", "2", "0.15", "0.12", "0.45"})},
         {heading2023May,
          joined({"2024-05-31", "2023-05-31", "2024-05-31", "10", "1", "1000.00", "800.00", "100.00", "50.00", "30.00", "20.00", "0.00", "1000.00"}),
          joined({"2024-05-31", "2023-05-31", "2024-05-31", "10", "2", "500.00", "100.00", "200.00", "100.00", "50.00", "0.00", "50.00", "500.00"}),
          joined({"2024-05-31", "2023-05-31", "2024-05-31", "Total", "", "1500.00", "900.00", "300.00", "150.00", "80.00", "20.00", "50.00", "1500.00"}),
          joined({"2024-05-31", "2023-05-31", "2024-05-31", "10", "1", "1000.00", "0.80", "0.10", "0.05", "0.03", "0.02", "0.00", "1.00"}),
          joined({"2024-05-31", "2023-05-31", "2024-05-31", "10", "2", "500.00", "0.20", "0.40", "0.20", "0.10", "0.00", "0.10", "1.00"}),
          // 30 Nov 2023 holds no row of code 10: its total only, empty.
          emptyTotal},
         {c3Saldo,
          c3Recovery,
          joined({"2024-05-31", "2021-12-31", "Combine", "10", "", "600.00", "0.00", "600.00", "0.00", "0.00", "0.00", "0.00", "11.00", "500.00", "600.00", "100.00"}),
          a1Saldo10,
          a1Recovery10,
          b2Saldo,
          b2Recovery,
          joined({"2024-05-31", "2022-12-31", "Combine", "10", "", "1400.00", "200.00", "200.00", "200.00", "100.00", "0.00", "0.00", "12.00", "600.00", "700.00", "50.00"}),
          joined({"2024-05-31", "2021-12-31", "Total Combine", "10", "", "2000.00", "200.00", "800.00", "200.00", "100.00", "0.00", "0.00", "23.00", "1100.00", "1300.00", "65.00"})}},
        // "*": the consolidated rows of the model, every code's accounts.
        {"*", "Konsolidasi",
         {joined({"2024-05-31", "5.00", "2024.00", "*", "1", "0.05", "0.06", "0.50"})},
         {heading2023May,
          joined({"2024-05-31", "2023-05-31", "2024-05-31", "*", "1", "123456789012345.00", "123456789012345.00", "0.00", "0.00", "0.00", "0.00", "0.00", "123456789012345.00"}),
          joined({"2024-05-31", "2023-05-31", "2024-05-31", "Total", "", "123456789012345.00", "123456789012345.00", "0.00", "0.00", "0.00", "0.00", "0.00", "123456789012345.00"}),
          joined({"2024-05-31", "2023-05-31", "2024-05-31", "*", "1", "123456789012345.00", "1.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1.00"}),
          emptyTotal},
         {c3Saldo,
          c3Recovery,
          joined({"2024-05-31", "2021-12-31", "Combine", "*", "", "600.00", "0.00", "600.00", "0.00", "0.00", "0.00", "0.00", "11.00", "500.00", "600.00", "100.00"}),
          a1Saldo10,
          a1Recovery10,
          a1Saldo20,
          a1Recovery20,
          b2Saldo,
          b2Recovery,
          joined({"2024-05-31", "2022-12-31", "Combine", "*", "", "3400.00", "200.00", "200.00", "200.00", "100.00", "0.00", "0.00", "11.00", "600.00", "700.00", "20.59"}),
          joined({"2024-05-31", "2021-12-31", "Total Combine", "*", "", "4000.00", "200.00", "800.00", "200.00", "100.00", "0.00", "0.00", "22.00", "1100.00", "1300.00", "32.50"})}},
        // 20: both positions; its balances add up to 0, so no rate.
        {"20", "Investasi",
         {},
         {heading2023May,
          joined({"2024-05-31", "2023-05-31", "2024-05-31", "20", "1", "700.00", "700.00", "0.00", "0.00", "0.00", "0.00", "0.00", "700.00"}),
          joined({"2024-05-31", "2023-05-31", "2024-05-31", "Total", "", "700.00", "700.00", "0.00", "0.00", "0.00", "0.00", "0.00", "700.00"}),
          joined({"2024-05-31", "2023-05-31", "2024-05-31", "20", "1", "700.00", "1.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1.00"}),
          joined({"", "", "", "Posisi November 2023", "", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}),
          joined({"2024-05-31", "2023-11-30", "2024-05-31", "20", "3", "900.00", "0.00", "0.00", "450.00", "450.00", "0.00", "90.00", "900.00"}),
          joined({"2024-05-31", "2023-11-30", "2024-05-31", "Total", "", "900.00", "0.00", "0.00", "450.00", "450.00", "0.00", "90.00", "900.00"}),
          joined({"2024-05-31", "2023-11-30", "2024-05-31", "20", "3", "900.00", "0.00", "0.00", "0.50", "0.50", "0.00", "0.10", "1.00"})},
         {a1Saldo20,
          a1Recovery20,
          joined({"2024-05-31", "2022-12-31", "Combine", "20", "", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "10.00", "0.00", "0.00", "0.00"}),
          joined({"2024-05-31", "2022-12-31", "Total Combine", "20", "", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "10.00", "0.00", "0.00", ""})}},
        // 39: no row anywhere: the totals only, empty.
        {"39", "Konsumsi Lainnya",
         {},
         {emptyTotal, emptyTotal},
         {joined({"", "", "Total Combine", "", "", "", "", "", "", "", "", "", "", "", "", ""})}},
    };
    Tfr_LaporanCKPNKolektif f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        answers.clear();
        const QString file = dir.filePath(QStringLiteral("ckpn_%1.xls").arg(c.code == std::string("*") ? "all" : c.code));
        exportFor(f, QString::fromLatin1(c.code), file);
        EXPECT_EQ(f.nm_sandi_jenis_penggunaan_apolo->text(), QString::fromLatin1(c.description));
        ASSERT_EQ(f.lastSheets().size(), 3) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(tableRows(f.lastSheets()[0].second).join(u'\n').toStdString(), c.result.join(u'\n').toStdString());
        EXPECT_EQ(tableRows(f.lastSheets()[1].second).join(u'\n').toStdString(), c.pdm.join(u'\n').toStdString());
        EXPECT_EQ(tableRows(f.lastSheets()[2].second).join(u'\n').toStdString(), c.lgd.join(u'\n').toStdString());
        // The file: three sheets in order, each under the bank's name, the
        // caption and the title, its fields captioned by name.
        ASSERT_TRUE(QFile::exists(file + u'x'));
        const auto book = zsheet::readXlsx(file + u'x');
        ASSERT_TRUE(book);
        ASSERT_EQ(book->sheets.size(), 3);
        const QStringList names{"Hasil CKPN Kolektif", "Model PDM", "MODEL LGDER"};
        const QVector<QStringList> captions{kResultCaptions, kPdmCaptions, kLgdCaptions};
        const QVector<QStringList> expected{c.result, c.pdm, c.lgd};
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(names[s].toStdString());
            const auto& sheet = book->sheets[s];
            EXPECT_EQ(sheet.name, names[s]);
            EXPECT_EQ(sheet.cell(0, 0).toString(), QStringLiteral("PT BPR ZENTARA"));
            EXPECT_EQ(sheet.cell(1, 0).toString(), QStringLiteral("Laporan CKPN Kolektif"));
            EXPECT_EQ(sheet.cell(2, 0).toString(), QStringLiteral("Jenis Penggunaan %1 - %2").arg(c.code, c.description));
            EXPECT_EQ(sheet.cell(3, 0).toString(), QStringLiteral(" Tanggal Proses - ") + LongDateId(kProcessDate));
            QStringList heads;
            for (int col = 0; col < captions[s].size(); ++col)
                heads << sheet.cell(4, col).toString();
            EXPECT_EQ(heads, captions[s]);
            EXPECT_EQ(sheetRows(sheet, int(captions[s].size())).join(u'\n').toStdString(), expected[s].join(u'\n').toStdString());
        }
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Data telah berhasil di export ke file")));
    }
    // The file name proposed: the caption and the business date, its time
    // part 000000.
    ASSERT_FALSE(answers.fileProposals().isEmpty());
    EXPECT_TRUE(answers.fileProposals().last().endsWith(QStringLiteral("Laporan CKPN Kolektif30062024000000.xls")))
        << answers.fileProposals().last().toStdString();
}

// No positions, or positions but no data dates, for the process date: the
// warning and no file; a cancelled save dialog writes nothing.
TEST_F(CkpnWorkbook, NothingIsWrittenWithoutTheModelOrAFile)
{
    exec(QStringLiteral("INSERT INTO $DB.list_pdm_ckpn (tgl_proses, tgl, jenis_penggunaan, kolek, baki_debet) "
                        "VALUES ('2024-03-31', '2023-03-31', '10', '1', 5)"));
    struct Case {
        QDate date;
        const char* why;
    };
    const Case cases[] = {{QDate(2024, 2, 29), "no model"}, {QDate(2024, 3, 31), "no recovery model"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        answers.clear();
        Tfr_LaporanCKPNKolektif f;
        f.tgl2->setDate(c.date);
        const QString file = dir.filePath(QStringLiteral("kosong.xls"));
        exportFor(f, QStringLiteral("10"), std::nullopt);
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Tidak ada data !")});
        EXPECT_TRUE(answers.fileProposals().isEmpty());
        EXPECT_FALSE(QFile::exists(file + u'x'));
        EXPECT_TRUE(f.bt_export->isEnabled());
    }
    exec(QStringLiteral("DELETE FROM $DB.list_pdm_ckpn WHERE tgl_proses = '2024-03-31'"));
    answers.clear();
    Tfr_LaporanCKPNKolektif f;
    exportFor(f, QStringLiteral("10"), QString());
    EXPECT_EQ(answers.fileProposals().size(), 1);
    EXPECT_TRUE(answers.messageTexts().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(f.bt_export->isEnabled());
}

// A statement that fails stops the export with the server's message and
// writes no file: never a workbook with a sheet missing its rows.
TEST_F(CkpnWorkbook, AFailingStatementStopsTheExport)
{
    exec(QStringLiteral("RENAME TABLE $DB.list_summary_lgder_ckpn TO $DB.list_summary_lgder_ckpn_away"));
    Tfr_LaporanCKPNKolektif f;
    const QString file = dir.filePath(QStringLiteral("gagal.xls"));
    exportFor(f, QStringLiteral("10"), std::nullopt);
    exec(QStringLiteral("RENAME TABLE $DB.list_summary_lgder_ckpn_away TO $DB.list_summary_lgder_ckpn"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("list_summary_lgder_ckpn"))) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(answers.fileProposals().isEmpty());
    EXPECT_FALSE(QFile::exists(file + u'x'));
    EXPECT_TRUE(f.lastSheets().isEmpty());
}

}  // namespace ckpnworkbooktest
