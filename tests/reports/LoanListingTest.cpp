// Goal: "Laporan Nominatif Kredit" lists the loans a loan officer expects at
// the report date, whichever path computes them: the server view and the
// loan-by-loan staging table give the same rows and the same recap; the
// period dialogs left as shown apply no period; the outstanding, term and
// rate answers filter as numbers; each order sorts as named and each choice
// prints its layout; the printed PDF and the exported 141 columns read back.
// Method: the reports' test bank (ReportsFixture.h, figures worked by hand
// there), the screen opened as the menu opens it and its buttons pressed,
// the dialogs answered by script; the PDF read back with pdftotext and the
// workbook with the spreadsheet reader.
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/LoanListingRules.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/reports/ReportsFixture.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace reptest;

namespace {

class LoanListing : public ReportsDb {
protected:
    // The screen as the menu opens it, the report date and the order set.
    std::unique_ptr<Tfr_LapNominatifKredit> open(int rekap = 0)
    {
        auto f = std::make_unique<Tfr_LapNominatifKredit>();
        f->tgl2->setDate(kReportDate);
        f->cb_rekap->setCurrentIndex(rekap);
        const int all = f->cb_cabang->findData(QStringLiteral("*"));
        f->cb_cabang->setCurrentIndex(all);
        f->cb_cabangClick();
        return f;
    }
    void print(Tfr_LapNominatifKredit& f, const ListingAnswers& a = {}, bool layout = false)
    {
        scriptListingDialogs(answers, a);
        (layout ? f.bt_cetak2 : f.bt_cetak)->click();
    }
    static QStringList column(const zsheet::DataTable& t, const char* name)
    {
        QStringList out;
        const int c = t.columnIndex(QString::fromLatin1(name));
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, c);
        return out;
    }
    static QStringList recapLines(const zsheet::DataTable& t)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t.columnCount(); ++c) {
                const QVariant v = t.value(r, c);
                cells << (v.metaType() == QMetaType::fromType<Amount>() ? v.value<Amount>().toSql(2) : v.toString());
            }
            out << cells.join(u'|');
        }
        return out;
    }
};

// The columns the loan-by-loan path writes (the view gives some more).
const char* const kStagedColumns[] = {
    "kode_kantor", "nama_kantor", "no_rekening", "nasabah_id", "tgl_lahir", "alamat", "nama_nasabah", "tgl_realisasi",
    "jml_angsuran", "sisa_bulan_angsuran", "denda_hari", "tgl_jatuh_tempo", "perpanjangan", "type_kredit",
    "suku_bunga_per_tahun", "jml_pinjaman", "deskripsi_agunan", "baki_debet", "jumlah_pokok_bulan_ini",
    "jumlah_bunga_bulan_ini", "jumlah_angsuran_bulan_ini", "jumlah_pokok", "jumlah_bunga", "jumlah_tunggakan",
    "jumlah_angsuran", "last_payment", "nilai_taksasi_agunan", "tgl_lunas", "janji_bayar", "ft_angsuran", "kolek_bi",
    "nm_group2", "deskripsi_produk", "kode_produk", "kode_group2"};

// A cash-office user opens the listing on his own office, as the screen
// opens on the user's office: the print he makes as it opens lists no loan
// of another branch (R004 and R007 are Garut's).
TEST_F(LoanListing, CashOfficeUserOpensOnHisOwnOffice)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                        "('kas_pasar', '84', 'KASIR PASAR', '0', 'CS', '')"));
    loginAs("kas_pasar", "84", "002", "001");
    Tfr_LapNominatifKredit f;
    f.tgl2->setDate(kReportDate);
    EXPECT_NE(f.cb_cabang->currentData().toString(), QStringLiteral("*")) << f.cb_cabang->currentText().toStdString();
    print(f);
    if (f.lastRun()) {
        const QStringList printed = column(f.lastRun()->rows, "no_rekening");
        EXPECT_FALSE(printed.contains(QStringLiteral("R004")) || printed.contains(QStringLiteral("R007")))
            << printed.join(u' ').toStdString() << " under " << f.description().toStdString();
    }
}

}  // namespace

TEST_F(LoanListing, ViewAndStagingPathsGiveTheSameRowsAndRecap)
{
    auto f = open();
    print(*f);
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const zsheet::DataTable view = f->MyQLapNominatifKredit();
    const zsheet::DataTable viewRecap = f->MyQSumNominatif();
    // Office, marketing officer, class, bills behind, account.
    EXPECT_EQ(column(view, "no_rekening"),
              (QStringList{"R006", "R001", "R009", "R003", "R007", "R004"}));
    EXPECT_EQ(column(view, "baki_debet"),
              (QStringList{"400000.00", "1500000.00", "500000.00", "0.00", "200000.00", "2000000.00"}));
    EXPECT_EQ(column(view, "jumlah_pokok"), (QStringList{"400000.00", "1500000.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(column(view, "jumlah_bunga"), (QStringList{"12000.00", "45000.00", "0.00", "0.00", "0.00", "40000.00"}));
    EXPECT_EQ(column(view, "jumlah_tunggakan"),
              (QStringList{"412000.00", "1545000.00", "0.00", "0.00", "0.00", "40000.00"}));
    EXPECT_EQ(column(view, "jumlah_angsuran"),
              (QStringList{"412000.00", "1030000.00", "0.00", "0.00", "206000.00", "20000.00"}));
    EXPECT_EQ(column(view, "denda_hari"), (QStringList{"60", "112", "0", "0", "0", "46"}));
    EXPECT_EQ(column(view, "ft_angsuran"), (QStringList{"1", "2", "0", "0", "0", "2"}));
    EXPECT_EQ(column(view, "kolek_bi"), (QStringList{"2", "3", "1", "1", "1", "2"}));
    // The type-300 loan's own period and extension.
    EXPECT_EQ(column(view, "tgl_realisasi").last(), QStringLiteral("2024-04-15"));
    EXPECT_EQ(column(view, "tgl_jatuh_tempo").last(), QStringLiteral("2024-07-15"));
    EXPECT_EQ(column(view, "perpanjangan").last(), QStringLiteral("1"));
    EXPECT_EQ(column(view, "jumlah_angsuran_bulan_ini")[4], QStringLiteral("206000.00"));
    EXPECT_EQ(column(view, "janji_bayar")[1], QStringLiteral("JANJI BAYAR AKHIR BULAN"));
    EXPECT_EQ(column(view, "deskripsi_agunan")[1], QStringLiteral("BPKB HONDA D 1234 AB"));
    EXPECT_EQ(column(view, "last_payment")[1], QStringLiteral("2024-03-15"));
    // The credit line without drawings is listed but not counted.
    EXPECT_EQ(recapLines(viewRecap),
              (QStringList{"001|PUSAT KOTA|M1|ANDI|2|1|0.00|400000.00", "001|PUSAT KOTA|M1|ANDI|3|1|5000000.00|1500000.00",
                           "001|PUSAT KOTA|M2|BUDI|1|1|0.00|500000.00", "010|GARUT KOTA|M1|ANDI|1|1|0.00|200000.00",
                           "010|GARUT KOTA|M2|BUDI|2|1|0.00|2000000.00"}));
    EXPECT_EQ(f->description(), QStringLiteral("* - Konsolidasi"));

    f->flg_dev->setChecked(false);
    print(*f);
    const zsheet::DataTable staged = f->MyQLapNominatifKredit();
    ASSERT_EQ(staged.rowCount(), view.rowCount()) << answers.messageTexts().join(u'\n').toStdString();
    for (const char* c : kStagedColumns)
        EXPECT_EQ(column(staged, c), column(view, c)) << c;
    EXPECT_EQ(recapLines(f->MyQSumNominatif()), recapLines(viewRecap));
    EXPECT_EQ(staged.columnCount(), 141);
}

// The repeat-order amount on both paths: R001 made a repeat order of R003
// for this test, with a second disbursement of 300,000 on 2 May cancelled
// the same day (mark and mirror, as the cancellation save writes them) and
// booked again: 3,000,000 + 300,000 stand. Every other loan carries 0.
TEST_F(LoanListing, RepeatOrderAmountIsWhatTheRepeatOrderDisbursed)
{
    exec(QStringLiteral("UPDATE $DB.kredit SET status_kredit = 'REPEAT ORDER', no_rekening_old = 'R003' WHERE no_rekening = 'R001'"));
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, "
                        "modul_id_source, trans_id_source) VALUES (1091, 'R001', '101', '2024-05-02', 0, 300000, 0, NULL, NULL), "
                        "(1092, 'R001', '101', '2024-05-02', 0, -300000, 0, 'KRE', 1091), "
                        "(1093, 'R001', '101', '2024-05-02', 0, 300000, 0, NULL, NULL)"));
    exec(QStringLiteral("INSERT INTO $DB.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, keterangan) "
                        "VALUES ('1091', 'KRE', '2024-05-02', '2024-05-02', '001', 'spv', 'salah input')"));
    const auto cleanUp = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE kretrans_id IN (1091, 1092, 1093)"));
        exec(QStringLiteral("DELETE FROM $DB.audit_trans WHERE modul_id_source = 'KRE' AND trans_id = '1091'"));
        exec(QStringLiteral("UPDATE $DB.kredit SET status_kredit = '', no_rekening_old = '' WHERE no_rekening = 'R001'"));
    });
    auto f = open();
    for (const bool view : {true, false}) {
        f->flg_dev->setChecked(view);
        print(*f);
        const zsheet::DataTable t = f->MyQLapNominatifKredit();
        ASSERT_GT(t.rowCount(), 1) << answers.messageTexts().join(u'\n').toStdString();
        const QStringList accounts = column(t, "no_rekening");
        const QStringList ro = column(t, "jml_realisasi_ro");
        for (int r = 0; r < t.rowCount(); ++r)
            EXPECT_EQ(ro[r], accounts[r] == u"R001" ? QStringLiteral("3300000.00") : QStringLiteral("0.00"))
                << accounts[r].toStdString() << (view ? " view" : " staged");
    }
}

// Without touching the period dialogs no period applies; a changed one
// does. The outstanding range from 0 lists the repaid loan; term and rate
// filter as numbers, and a text that is not a number stops the print.
TEST_F(LoanListing, DialogsFilterOnlyWhatTheUserChanged)
{
    auto f = open(6);
    ListingAnswers changed;
    changed.disbursed = std::pair{QDate(2024, 2, 1), QDate(2024, 3, 31)};
    print(*f, changed);
    EXPECT_EQ(column(f->MyQLapNominatifKredit(), "no_rekening"), (QStringList{"R006", "R009", "R003"}));

    ListingAnswers fromZero;
    fromZero.outstandingFrom = QStringLiteral("0");
    print(*f, fromZero);
    EXPECT_EQ(column(f->MyQLapNominatifKredit(), "no_rekening"),
              (QStringList{"R001", "R002", "R006", "R009", "R003", "R004", "R007"}));

    ListingAnswers term;
    term.term = QStringLiteral("12");
    print(*f, term);
    EXPECT_EQ(column(f->MyQLapNominatifKredit(), "no_rekening"), (QStringList{"R009", "R003"}));

    ListingAnswers rate;
    rate.rate = QStringLiteral("12; DROP TABLE x");
    answers.clear();
    const auto before = f->MyQLapNominatifKredit().rowCount();
    print(*f, rate);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Jumlah Suku Bunga harus diisi dengan angka")));
    EXPECT_EQ(f->MyQLapNominatifKredit().rowCount(), before);

    // A cancelled dialog ends the print silently.
    answers.clear();
    ListingAnswers cancel;
    cancel.cancelFirst = true;
    print(*f, cancel);
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_TRUE(f->bt_cetak->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Each order of cb_rekap sorts as it reads; the quality filter keeps its
// class; items 6 and 7 print their own layouts whatever cb_report shows.
TEST_F(LoanListing, OrdersQualityFilterAndLayouts)
{
    const QStringList expected[8] = {
        {"R006", "R001", "R009", "R003", "R007", "R004"},  // office, marketing, class, behind, account
        {"R006", "R001", "R009", "R003", "R007", "R004"},  // ... name (one loan per group)
        {"R006", "R001", "R009", "R003", "R007", "R004"},
        {"R006", "R001", "R009", "R003", "R007", "R004"},
        {"R006", "R001", "R009", "R003", "R007", "R004"},
        {"R006", "R001", "R009", "R003", "R007", "R004"},
        {"R001", "R006", "R009", "R003", "R004", "R007"},  // office, account
        {"R009", "R003", "R007", "R006", "R004", "R001"},  // class, office, account
    };
    for (int i = 0; i < 8; ++i) {
        auto f = open(i);
        print(*f);
        EXPECT_EQ(column(f->MyQLapNominatifKredit(), "no_rekening"), expected[i]) << i;
    }
    {
        auto f = open(0);
        f->flg_no_grouping->setChecked(true);
        print(*f);
        // The marketing officer across offices: ANDI's loans, then BUDI's.
        EXPECT_EQ(column(f->MyQLapNominatifKredit(), "no_rekening"),
                  (QStringList{"R007", "R006", "R001", "R003", "R009", "R004"}));
        EXPECT_EQ(f->MyQSumNominatif().rowCount(), 5);
    }
    {
        auto f = open(0);
        f->cb_filter_kolektibilitas->setCurrentIndex(2);  // "2 - Kurang Lancar"
        print(*f);
        EXPECT_EQ(column(f->MyQLapNominatifKredit(), "no_rekening"), (QStringList{"R006", "R004"}));
    }
    struct Layout { int rekap, report; const char* name; };
    const Layout layouts[] = {{0, 0, "RvLapNominatifKredit"}, {2, 1, "RvLapNominatifKredit2"}, {4, 2, "RvLapNominatifKredit3"},
                              {6, 2, "RvLapNominatifKredit4"}, {7, 1, "RvLapNominatifKredit5"}, {1, 3, "RvLapNominatifKredit6"}};
    for (const Layout& l : layouts) {
        auto f = open(l.rekap);
        f->cb_report->setCurrentIndex(l.report);
        print(*f);
        ASSERT_TRUE(f->lastPreview()) << l.name;
        EXPECT_EQ(f->lastPreview()->Report()->name, QString::fromLatin1(l.name));
        EXPECT_EQ(f->designerTemplate(), zreport::loan::layoutFor(l.rekap, l.report).file);
        closePreviews();
    }
}

// The printed pages read back from the PDF: title, period, the loans, the
// totals and the recap page, numbered as one document.
TEST_F(LoanListing, PdfReadsBack)
{
    auto f = open();
    print(*f);
    ASSERT_TRUE(f->lastPreview());
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN NOMINATIF KREDIT", "Per 30 Juni 2024", "* - Konsolidasi", "R001", "NASABAH 1",
                             "BPKB HONDA", "Kolektibilitas Diragukan", "4,600,000.00", "REKAP NOMINATIF KREDIT",
                             "PUSAT KOTA", "GARUT KOTA", "5,000,000.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("R005")));  // no transaction
    EXPECT_FALSE(text.contains(QStringLiteral("R008")));  // not verified
    // One document: the recap's page counted after the listing's, every
    // page naming the last.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    EXPECT_TRUE(pages.last().contains(QStringLiteral("REKAP NOMINATIF KREDIT")));
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Hal. %1 / %2").arg(i + 1).arg(pages.size()))) << pages[i].toStdString();
}

// The layout print's export writes all 141 fields in the export's order
// under their headings, also after the screen has been closed.
TEST_F(LoanListing, ExportHolds141ColumnsAfterTheScreenClosed)
{
    auto f = open();
    print(*f, {}, true);
    QPointer<Tfr_FormPreview> preview = f->lastPreview();
    ASSERT_TRUE(preview);
    ASSERT_TRUE(preview->btnExportExcel);
    EXPECT_FALSE(preview->bt_export_xls2->isVisible());
    f.reset();  // the screen closes: its work table and queries are gone

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nominatif.xls"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    preview->btnExportExcel->click();
    ASSERT_TRUE(QFile::exists(file + u'x')) << answers.messageTexts().join(u'\n').toStdString();
    const auto book = zsheet::readXlsx(file + u'x');
    ASSERT_TRUE(book);
    const auto& sheet = book->sheets.front();
    EXPECT_EQ(sheet.cell(0, 0).toString(), QStringLiteral("PT BPR ZENTARA"));
    EXPECT_EQ(sheet.cell(1, 0).toString(), QStringLiteral("Laporan Nominatif Kredit"));
    EXPECT_EQ(sheet.cell(2, 0).toString(), QStringLiteral("* - Konsolidasi"));
    const auto& fields = zreport::loan::listingFields();
    for (int c = 0; c < fields.size(); ++c) {
        const QString heading = QString::fromLatin1(fields[c].label ? fields[c].label : fields[c].name);
        EXPECT_EQ(sheet.cell(3, c).toString(), heading) << c;
    }
    EXPECT_TRUE(sheet.cell(3, fields.size()).toString().isEmpty());
    EXPECT_EQ(sheet.cell(4, 3).toString(), QStringLiteral("R006"));  // no_rekening, fourth field
    EXPECT_EQ(sheet.cell(5, 3).toString(), QStringLiteral("R001"));
}

// A user held to his area, a branch user or an entitled one (the area rule
// holds whatever his group): he is offered his area's offices only, and "*"
// lists them only and says so, by either path.
TEST_F(LoanListing, AreaUserSeesHisArea)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                        "('ao_garut', '71', 'AO GARUT', '0', 'AOM', 'A2'), "
                        "('akt_area', '74', 'AKUNTANSI AREA', '0', 'ACCOUNTING', 'A2')"));
    const std::pair<const char*, const char*> users[] = {{"ao_garut", "71"}, {"akt_area", "74"}};
    for (const auto& [user, id] : users) {
        loginAs(user, id, "010", "010");
        for (bool view : {true, false}) {
            SCOPED_TRACE(std::string(user) + (view ? " view" : " staging"));
            auto f = open();
            f->flg_dev->setChecked(view);
            QStringList offered;
            for (int i = 0; i < f->cb_cabang->count(); ++i)
                offered << f->cb_cabang->itemData(i).toString();
            EXPECT_EQ(offered, (QStringList{"*", "010"}));
            print(*f);
            EXPECT_EQ(column(f->MyQLapNominatifKredit(), "no_rekening"), (QStringList{"R007", "R004"}));
            EXPECT_EQ(f->description(), QStringLiteral("* - Konsolidasi, Area : A2"));
        }
    }
}

// The staging path reads the base tables, not the view: its rows worked by
// hand from the fixture (ReportsFixture.h), with R007 (office 010, another
// branch) given two collateral records, one in its first slot and one that
// names it (slot first, whatever the ids), and the others none but R001.
//   deskripsi_agunan   R001 AG1 names it; R007 "EMAS 5 GRAM; SHM 45 GARUT"
//   sisa_bulan         term less bills up to the date, never below 0 (R004:
//                      3 less 5 interest-only bills)
//   last_payment       the last payment up to the date (R006's of 15 Jul
//                      comes after it; R009 has none)
//   ..._bulan_ini      June's bills: R007's 206,000 and R004's 20,000
// The internal class counts bills behind: R001 two bills (class 2, where
// the OJK class by 112 days is 3). Office 010 lists its two loans only.
TEST_F(LoanListing, StagingPathRowsWorkedByHand)
{
    exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan) VALUES "
                        "('AG3', 'EMAS 5 GRAM', ''), ('AG2', 'SHM 45 GARUT', 'R007')"));
    exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1 = 'AG3' WHERE no_rekening = 'R007'"));
    auto f = open();
    f->flg_dev->setChecked(false);
    print(*f);
    const zsheet::DataTable t = f->MyQLapNominatifKredit();
    EXPECT_EQ(column(t, "no_rekening"), (QStringList{"R006", "R001", "R009", "R003", "R007", "R004"}))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(column(t, "deskripsi_agunan"), (QStringList{"", "BPKB HONDA D 1234 AB", "", "", "EMAS 5 GRAM; SHM 45 GARUT", ""}));
    EXPECT_EQ(column(t, "nama_kantor"),
              (QStringList{"PUSAT KOTA", "PUSAT KOTA", "PUSAT KOTA", "PASAR BARU", "GARUT KOTA", "GARUT KOTA"}));
    EXPECT_EQ(column(t, "nm_group2"), (QStringList{"ANDI", "ANDI", "BUDI", "BUDI", "ANDI", "BUDI"}));
    EXPECT_EQ(column(t, "sisa_bulan_angsuran"), (QStringList{"0", "0", "12", "12", "2", "0"}));
    EXPECT_EQ(column(t, "last_payment"), (QStringList{"2024-04-01", "2024-03-15", "", "2024-03-01", "2024-06-01", "2024-04-15"}));
    EXPECT_EQ(column(t, "jumlah_angsuran_bulan_ini"),
              (QStringList{"0.00", "0.00", "0.00", "0.00", "206000.00", "20000.00"}));
    EXPECT_EQ(column(t, "janji_bayar")[1], QStringLiteral("JANJI BAYAR AKHIR BULAN"));
    EXPECT_EQ(column(t, "kolek_bi"), (QStringList{"2", "3", "1", "1", "1", "2"}));

    f->cb_kolektibilitas->setCurrentIndex(0);  // "Kolektibilitas Internal"
    print(*f);
    EXPECT_EQ(column(f->MyQLapNominatifKredit(), "kolek_bi"), (QStringList{"2", "2", "1", "1", "1", "2"}));

    f->cb_kolektibilitas->setCurrentIndex(1);
    for (int i = 0; i < f->cb_cabang->count(); ++i)
        if (f->cb_cabang->itemData(i).toString().trimmed() == u"010")
            f->cb_cabang->setCurrentIndex(i);
    f->cb_cabangClick();
    print(*f);
    EXPECT_EQ(column(f->MyQLapNominatifKredit(), "no_rekening"), (QStringList{"R007", "R004"}));

    exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1 = '' WHERE no_rekening = 'R007'"));
    exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id IN ('AG2', 'AG3')"));
}

// The collateral text of a loan, on the listing's view path and by
// get_jaminan_rekening, as the earlier single join over the six columns
// gave it: the records the slots name in slot order (a record named twice
// at its first slot, a slot naming no record skipped), then the records
// that name the loan and no slot names, by id; a record without a
// description left out. R001 (office 001) and R007 (office 010, another
// branch) carry the cases; every loan of the bank is compared.
TEST_F(LoanListing, CollateralTextsBySlotThenByTheLoan)
{
    exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan) VALUES "
                        "('C1', 'SHM 1', ''), ('C3', 'BPKB 3', 'R007'), ('C2', 'EMAS 2', 'R007'), ('C4', 'KIOS 4', 'R007'), "
                        "('C5', '', 'R007'), ('C0', 'GIRO 0', 'R007'), ('C6', 'TANAH 6', 'R001')"));
    exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1 = 'C3', agunan_id2 = 'C1', agunan_id3 = 'C3', agunan_id4 = 'CX', "
                        "agunan_id5 = 'C4' WHERE no_rekening = 'R007'"));
    const auto cleanUp = qScopeGuard([] {
        exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1 = '', agunan_id2 = '', agunan_id3 = '', agunan_id4 = '', "
                            "agunan_id5 = '' WHERE no_rekening = 'R007'"));
        exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id IN ('C0', 'C1', 'C2', 'C3', 'C4', 'C5', 'C6')"));
    });
    const QString before = QStringLiteral(
        "SELECT CONCAT(a.no_rekening, '|', LEFT(GROUP_CONCAT(a.deskripsi ORDER BY a.urut, a.agunan_id SEPARATOR '; '), 1000)) "
        "FROM (SELECT k2.no_rekening, ka.agunan_id, ka.deskripsi_ringkas AS deskripsi, "
        "CASE ka.agunan_id WHEN k2.agunan_id1 THEN 1 WHEN k2.agunan_id2 THEN 2 WHEN k2.agunan_id3 THEN 3 "
        "WHEN k2.agunan_id4 THEN 4 WHEN k2.agunan_id5 THEN 5 ELSE 6 END AS urut FROM $DB.kredit k2 JOIN $DB.kre_agunan ka "
        "ON ka.agunan_id IN (k2.agunan_id1, k2.agunan_id2, k2.agunan_id3, k2.agunan_id4, k2.agunan_id5) "
        "OR ka.no_rekening_agunan = k2.no_rekening WHERE ka.deskripsi_ringkas <> '') a "
        "GROUP BY a.no_rekening ORDER BY a.no_rekening");
    const QStringList now = rows(QStringLiteral("SELECT CONCAT(no_rekening, '|', deskripsi) FROM $DB.view_jaminan_rekening "
                                                "ORDER BY no_rekening"));
    EXPECT_EQ(now, rows(before));
    EXPECT_TRUE(now.contains(QStringLiteral("R007|BPKB 3; SHM 1; KIOS 4; GIRO 0; EMAS 2"))) << now.join(u'\n').toStdString();
    EXPECT_TRUE(now.contains(QStringLiteral("R001|BPKB HONDA D 1234 AB; TANAH 6"))) << now.join(u'\n').toStdString();
    for (const QString& line : now)
        EXPECT_EQ(rows(QStringLiteral("SELECT $DB.get_jaminan_rekening('%1')").arg(line.section(u'|', 0, 0))),
                  QStringList{line.section(u'|', 1)});
    auto f = open();
    print(*f);
    const zsheet::DataTable view = f->MyQLapNominatifKredit();
    const QStringList accounts = column(view, "no_rekening"), texts = column(view, "deskripsi_agunan");
    ASSERT_TRUE(accounts.contains(QStringLiteral("R007"))) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(texts[accounts.indexOf(QStringLiteral("R007"))], QStringLiteral("BPKB 3; SHM 1; KIOS 4; GIRO 0; EMAS 2"));
    EXPECT_EQ(texts[accounts.indexOf(QStringLiteral("R001"))], QStringLiteral("BPKB HONDA D 1234 AB; TANAH 6"));
}

// Every office's listing reads the transaction sums of the whole bank in
// one pass; one office's keeps summing only its own loans. Both must list
// what the view lists read the usual way and what the staging path lists,
// on a bank of two branches where R001 made a repeat order of R003 and a
// payment of R001 was cancelled (mark and mirror, as the cancellation save
// writes them) and made again the same day, and R007 (Garut) names its
// collateral in several slots and by the loan.
TEST_F(LoanListing, EveryOfficeReadListsWhatTheViewListsLoanByLoan)
{
    exec(QStringLiteral("UPDATE $DB.kredit SET status_kredit = 'REPEAT ORDER', no_rekening_old = 'R003' WHERE no_rekening = 'R001'"));
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, "
                        "modul_id_source, trans_id_source) VALUES (1091, 'R001', '101', '2024-05-02', 0, 300000, 0, NULL, NULL), "
                        "(1094, 'R001', '300', '2024-06-10', 2, 500000, 15000, NULL, NULL), "
                        "(1095, 'R001', '300', '2024-06-10', 2, -500000, -15000, 'KRE', 1094), "
                        "(1096, 'R001', '300', '2024-06-10', 2, 500000, 15000, NULL, NULL)"));
    exec(QStringLiteral("INSERT INTO $DB.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, keterangan) "
                        "VALUES ('1094', 'KRE', '2024-06-10', '2024-06-10', '001', 'spv', 'salah input')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan) VALUES "
                        "('C1', 'SHM 1', ''), ('C3', 'BPKB 3', 'R007'), ('C2', 'EMAS 2', 'R007'), ('C4', 'KIOS 4', '')"));
    exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1 = 'C3', agunan_id2 = 'C1', agunan_id3 = 'C3', agunan_id4 = 'C4' "
                        "WHERE no_rekening = 'R007'"));
    const auto cleanUp = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE kretrans_id IN (1091, 1094, 1095, 1096)"));
        exec(QStringLiteral("DELETE FROM $DB.audit_trans WHERE modul_id_source = 'KRE' AND trans_id = '1094'"));
        exec(QStringLiteral("UPDATE $DB.kredit SET status_kredit = '', no_rekening_old = '' WHERE no_rekening = 'R001'"));
        exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1 = '', agunan_id2 = '', agunan_id3 = '', agunan_id4 = '' "
                            "WHERE no_rekening = 'R007'"));
        exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id IN ('C1', 'C2', 'C3', 'C4')"));
    });

    // The view's statement for every office, with and without the one-pass
    // sums: every column of every row alike.
    const auto quote = [](const QString& v) { return dm_qln1->MyCon2.quote(v); };
    zreport::loan::ListingFilter every;
    every.reportDate = kReportDate;
    every.everyOffice = true;
    zreport::loan::ListingFilter loanByLoan = every;
    loanByLoan.everyOffice = false;
    const QString where2 = zreport::loan::listingFragments(every, {}, {}, QString(), quote).condition;
    const zsheet::DataTable onePass =
        zsheet::DataTable::fetch(dm_qln1->MyCon2, zreport::loan::viewListingSql(DbName, every, where2, quote));
    const zsheet::DataTable usual =
        zsheet::DataTable::fetch(dm_qln1->MyCon2, zreport::loan::viewListingSql(DbName, loanByLoan, where2, quote));
    QStringList columns;
    for (int c = 0; c < usual.columnCount(); ++c)
        columns << usual.columns[c].name;
    ASSERT_EQ(onePass.columnCount(), usual.columnCount());
    EXPECT_EQ(rowsOf(onePass, columns), rowsOf(usual, columns));
    // The cancelled payment counts once: R001 has paid its second bill.
    const QStringList accounts = column(usual, "no_rekening");
    ASSERT_EQ(accounts.size(), 6) << accounts.join(u' ').toStdString();
    const qsizetype r001 = accounts.indexOf(QStringLiteral("R001")), r007 = accounts.indexOf(QStringLiteral("R007"));
    ASSERT_TRUE(r001 >= 0 && r007 >= 0) << accounts.join(u' ').toStdString();
    EXPECT_EQ(column(usual, "baki_debet")[r001], QStringLiteral("1000000.00"));
    EXPECT_EQ(column(usual, "jml_realisasi_ro")[r001], QStringLiteral("3300000.00"));
    EXPECT_EQ(column(usual, "deskripsi_agunan")[r007], QStringLiteral("BPKB 3; SHM 1; KIOS 4; EMAS 2"));

    // The screen on every office and on Garut's branch, by both paths.
    for (const QString& office : {QStringLiteral("*"), QStringLiteral("010")}) {
        auto f = open();
        if (office != u"*") {
            for (int i = 0; i < f->cb_cabang->count(); ++i)
                if (f->cb_cabang->itemData(i).toString().trimmed() == office)
                    f->cb_cabang->setCurrentIndex(i);
            f->cb_cabangClick();
        }
        f->flg_dev->setChecked(true);
        print(*f);
        const zsheet::DataTable view = f->MyQLapNominatifKredit();
        f->flg_dev->setChecked(false);
        print(*f);
        const zsheet::DataTable staged = f->MyQLapNominatifKredit();
        ASSERT_GT(view.rowCount(), 0) << office.toStdString() << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(column(view, "no_rekening"), office == u"*" ? accounts : (QStringList{"R007", "R004"}))
            << office.toStdString();
        for (const char* c : kStagedColumns)
            EXPECT_EQ(column(staged, c), column(view, c)) << c << " " << office.toStdString();
        EXPECT_EQ(column(staged, "jml_realisasi_ro"), column(view, "jml_realisasi_ro")) << office.toStdString();
        if (office == u"*")
            for (const char* c : kStagedColumns)
                if (usual.columnIndex(QString::fromLatin1(c)) >= 0 && qstrcmp(c, "tgl_lahir") != 0)
                    EXPECT_EQ(column(view, c), column(usual, c)) << c;
    }
}

// Goal: who may list what. Each user kind (an entitled user of the head
// office, an accounting user of a branch, a branch user, a user held to his
// area) with each office scope ("*", a branch with all its offices, one
// office) and an outstanding filter gives the loans worked by hand from the
// fixture (ReportsFixture.h) and their total outstanding, the same by the
// view and by the staging path. The loan listing's "*" is the whole bank
// for a user without an area; a user with one, entitled or not, gets the
// offices of his area.
//   listed at 30 Jun: 001 R001 1,500,000, R006 400,000, R009 500,000;
//   002 R003 (unmatured credit line, 0); 010 R004 2,000,000, R007 200,000.
TEST_F(LoanListing, UsersOfficeScopesAndFiltersGiveTheirLoans)
{
    addScopeUsers();
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                        "('akt_area', '74', 'AKUNTANSI AREA', '0', 'ACCOUNTING', 'A2')"));
    struct Case {
        const char* name;
        const char* user;
        const char* id;
        const char* office;  // the login office (its own branch)
        const char* branch;  // cb_cabang
        const char* area;    // cb_area_kerja (nullptr: as it opens)
        const char* outstandingFrom;
        QStringList loans;   // sorted
        const char* total;
    };
    const Case cases[] = {
        {"entitled_all", "admin", "1", "001", "*", nullptr, "1", {"R001", "R003", "R004", "R006", "R007", "R009"}, "4600000.00"},
        {"entitled_branch", "admin", "1", "001", "001", "*", "1", {"R001", "R003", "R006", "R009"}, "2400000.00"},
        {"entitled_one_office", "admin", "1", "001", "001", "002", "1", {"R003"}, "0.00"},
        {"entitled_other_branch", "admin", "1", "001", "010", "*", "1", {"R004", "R007"}, "2200000.00"},
        {"entitled_from_500k", "admin", "1", "001", "*", nullptr, "500,000", {"R001", "R003", "R004", "R009"}, "4000000.00"},
        {"accounting_all", "akt_garut", "73", "010", "*", nullptr, "1", {"R001", "R003", "R004", "R006", "R007", "R009"},
         "4600000.00"},
        {"branch_user_all", "ao_garut2", "72", "010", "*", nullptr, "1", {"R001", "R003", "R004", "R006", "R007", "R009"},
         "4600000.00"},
        {"branch_user_own_branch", "ao_garut2", "72", "010", "010", "*", "1", {"R004", "R007"}, "2200000.00"},
        {"area_user_all", "ao_garut", "71", "010", "*", nullptr, "1", {"R004", "R007"}, "2200000.00"},
        {"entitled_area_user_all", "akt_area", "74", "001", "*", nullptr, "1", {"R004", "R007"}, "2200000.00"},
    };
    for (const Case& c : cases) {
        loginAs(c.user, c.id, c.office, c.office);
        for (bool view : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (view ? " view" : " staging"));
            auto f = open();
            f->flg_dev->setChecked(view);
            ASSERT_TRUE(chooseBranchOffice(*f, c.branch, c.area));
            ListingAnswers a;
            a.outstandingFrom = QString::fromLatin1(c.outstandingFrom);
            print(*f, a);
            ASSERT_TRUE(f->lastPreview() && f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
            const zsheet::DataTable& rows = f->lastRun()->rows;
            EXPECT_EQ(sortedColumn(rows, "no_rekening"), c.loans);
            EXPECT_EQ(totalOf(rows, "baki_debet"), QString::fromLatin1(c.total));
        }
    }
}

// The staging path names every code of a loan as the view does ('' for a
// code without a name).
TEST_F(LoanListing, StagingPathNamesEveryCode)
{
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_so (nik, nama_so) VALUES ('S1', 'SURYA')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_sektor_ekonomi (kode_sektor_ekonomi, deskripsi_sektor_ekonomi) "
                        "VALUES ('9990', 'LAINNYA')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_jenis_agunan (kode_jenis_agunan, deskripsi_jenis_agunan) VALUES ('3', 'KENDARAAN')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group1 (kode_group1, deskripsi_group1) VALUES ('G1', 'WILAYAH UTARA')"));
    exec(QStringLiteral("UPDATE $DB.kredit SET kode_so = 'S1', bi_sektor_ekonomi = '9990', jenis_agunan = '3', kode_group1 = 'G1' "
                        "WHERE no_rekening = 'R001'"));
    exec(QStringLiteral("UPDATE $DB.kredit SET kode_so = 'S9' WHERE no_rekening = 'R009'"));
    auto f = open();
    print(*f);
    const zsheet::DataTable view = f->MyQLapNominatifKredit();
    f->flg_dev->setChecked(false);
    print(*f);
    const zsheet::DataTable t = f->MyQLapNominatifKredit();
    ASSERT_EQ(column(t, "no_rekening"), (QStringList{"R006", "R001", "R009", "R003", "R007", "R004"}))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(column(t, "nm_so"), (QStringList{"", "SURYA", "", "", "", ""}));
    EXPECT_EQ(column(t, "nm_bi_sektor_ekonomi")[1], QStringLiteral("LAINNYA"));
    EXPECT_EQ(column(t, "nm_jenis_agunan")[1], QStringLiteral("KENDARAAN"));
    EXPECT_EQ(column(t, "nm_group1")[1], QStringLiteral("WILAYAH UTARA"));
    for (const char* c : {"nm_so", "nm_group1", "nm_bi_sektor_ekonomi", "nm_jenis_agunan", "nm_ikatan_agunan",
                          "nm_bi_gol_penjamin", "nm_bi_jenis_penggunaan", "deskripsi_chanelling", "nama_kantor"})
        EXPECT_EQ(column(t, c), column(view, c)) << c;

    exec(QStringLiteral("UPDATE $DB.kredit SET kode_so = '', bi_sektor_ekonomi = '', jenis_agunan = '', kode_group1 = '' "
                        "WHERE no_rekening IN ('R001', 'R009')"));
}
