// Goal: the agreement's texts say what the loan holds. Collateral sentences
// by kind and count, the annex mode, instalment clauses by type, date and
// product, the penalty rates, the layout and report choice and the signatory
// list, each case worked out by hand from the wording the bank prints.

#include "loan/rules/AgreementTexts.h"

#include <gtest/gtest.h>

using namespace loan::rules;

namespace {

// Line breaks count as part of the expected texts, so they are spelled out in the comparisons
// below as carriage return plus line feed; a bare line feed would fail them.
const QString crlf = QStringLiteral("\r\n");

// Fills vehicle fields only, so the record counts as a vehicle and not as land. Only the plate
// number varies, which lets a test tell several vehicles apart in one printed text.
CollateralRecord vehicle(const char* polisi)
{
    CollateralRecord r;
    r.kend_no_mesin = QStringLiteral("M-1");
    r.kend_merk = QStringLiteral("HONDA");
    r.kend_jenis_kendaraan = QStringLiteral("SEPEDA MOTOR");
    r.kend_tahun_pembuatan = QStringLiteral("2020");
    r.kend_no_polisi = QString::fromLatin1(polisi);
    r.kd_type = QStringLiteral("BPKB");
    return r;
}

// A test passes one certificate number and leaves the others empty, and the number that is filled
// decides the label printed. For example, land("", "88") prints as "No. SHGB 88" and land("", "",
// "99") as "No. AJB 99".
CollateralRecord land(const char* shm, const char* shgb = "", const char* ajb = "")
{
    CollateralRecord r;
    r.tanah_nama_pemilik = QStringLiteral("ANI");
    r.tanah_no_shm = QString::fromLatin1(shm);
    r.tanah_no_shgb = QString::fromLatin1(shgb);
    r.tanah_no_ajb = QString::fromLatin1(ajb);
    r.tanah_luas_tanah = QStringLiteral("120.00");
    r.tanah_tgl_sertifikat = QDate(2019, 3, 4);
    return r;
}

// The trailing space belongs to the wording. The sentences go on with " dan" or " dengan", so two
// spaces stand at the join, and trimming either side breaks the exact comparisons.
const QString kVehicle =
    QStringLiteral("Unit Kendaraan Bermotor, Kapal, Perahu Bermotor, Alat Berat, Mesin yang menjadi satu kesatuan dengan tanah ");

}  // namespace

TEST(AgreementCollateral, SummaryFollowsKindsAndCounts)
{
    // One row is one mix of pledges with the opening line it must produce. The summary is kept
    // without its line break, which the checks add.
    struct Case {
        const char* name;
        QVector<CollateralRecord> records;
        QVector<PledgedDeposit> deposits;
        QString summary;
    };
    // Spacing and counting differ by case. A vehicle with land has two spaces after "(Satu)" and
    // calls the land "Sebidang" without a number; a vehicle alone has one space; three lands are
    // counted as "3 (Tiga) Bidang". A deposit gets a sentence without a count, and a record with
    // no fields filled reads the same as no collateral.
    const Case cases[] = {
        {"nothing", {}, {}, QStringLiteral("Tidak ada jaminan")},
        {"vehicleAndLand", {vehicle("B 1"), land("77")}, {},
         QStringLiteral("1 (Satu)  ") + kVehicle + QStringLiteral(" dan Sebidang Tanah dan Bangunan dengan data sebagai berikut : ")},
        {"vehicleOnly", {vehicle("B 1")}, {},
         QStringLiteral("1 (Satu) ") + kVehicle + QStringLiteral(" dengan data sebagai berikut : ")},
        {"threeLands", {land("1"), land("2"), land("3")}, {},
         QStringLiteral("3 (Tiga) Bidang Tanah dan Bangunan dengan data sebagai berikut : ")},
        {"depositOnly", {}, {PledgedDeposit{QStringLiteral("001.D1"), QStringLiteral("ANI"), Amount::fromInt(5000000)}},
         QStringLiteral("Deposito dengan data sebagai berikut : ")},
        {"neitherKind", {CollateralRecord{}}, {}, QStringLiteral("Tidak ada jaminan")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The total is handed in and not summed from the records, so the same 1,500,000 must print
        // for each row, even the one with nothing pledged. The final false keeps the annex mode
        // off.
        const CollateralTexts t = BuildCollateralTexts(c.records, c.deposits, {}, Amount::fromInt(1500000), false);
        // Appending the line break pins the end of the summary line as well as its start, while
        // the details after it stay free to differ from row to row.
        EXPECT_TRUE(t.parameters[QStringLiteral("KET_JAMINAN")].startsWith(c.summary + crlf))
            << t.parameters[QStringLiteral("KET_JAMINAN")].toStdString();
        EXPECT_TRUE(t.parameters[QStringLiteral("KET_JAMINAN2")].startsWith(c.summary + crlf));
        EXPECT_TRUE(t.parameters[QStringLiteral("KET_JAMINAN")].contains(QStringLiteral("Total Nilai Jaminan : Rp. 1,500,000,-")));
        // KET_FIDUCIA stays empty even when a vehicle is pledged; the vehicle wording is found
        // under KET_JAMINAN_FIDUCIA, a separate key.
        EXPECT_EQ(t.parameters[QStringLiteral("KET_FIDUCIA")], QString());
    }
    const CollateralTexts none = BuildCollateralTexts({}, {}, {}, Amount(), false);
    EXPECT_EQ(none.parameters[QStringLiteral("KET_JAMINAN3")].trimmed(), QStringLiteral("Tidak ada jaminan"));
    EXPECT_EQ(none.parameters[QStringLiteral("KET_JAMINAN_FIDUCIA")], QString());
    // A record of no kind counts nowhere and prints an empty line.
    const CollateralTexts empty = BuildCollateralTexts({CollateralRecord{}}, {}, {}, Amount(), false);
    EXPECT_EQ(empty.vehicles + empty.lands + empty.golds, 0);
    EXPECT_EQ(empty.parameters[QStringLiteral("KET_JAMINAN2")], QStringLiteral("Tidak ada jaminan") + crlf + crlf + crlf);
}

TEST(AgreementCollateral, VehicleAndLandTextsAndCertificateKinds)
{
    // Two lands with different certificate kinds stand in one call, so the label has to be chosen
    // per record and not once for the whole list.
    const CollateralTexts t =
        BuildCollateralTexts({vehicle("B 1234 CD"), land("", "88"), land("", "", "99")}, {}, {}, Amount(), false);
    EXPECT_EQ(t.vehicles, 1);
    EXPECT_EQ(t.lands, 2);
    const QString shortForms = t.parameters[QStringLiteral("KET_JAMINAN2")];
    EXPECT_TRUE(shortForms.contains(QStringLiteral("SEPEDA MOTOR HONDA Tahun 2020 No. Polisi : B 1234 CD") + crlf));
    // The same certificate date has two forms: 04/03/2019 in this short line, and 04 Maret 2019,
    // with the month in Indonesian, in the detailed block below.
    EXPECT_TRUE(shortForms.contains(QStringLiteral("No. SHGB 88,Tgl. 04/03/2019 LT. 120.00 m², A/N ANI") + crlf));
    EXPECT_TRUE(shortForms.contains(QStringLiteral("No. AJB 99,Tgl. 04/03/2019")));
    const QString details = t.parameters[QStringLiteral("KET_JAMINAN_AWAL")];
    // The padding is compared character by character. The SHGB label carries a trailing space and
    // the AJB label does not, so their colons stand two columns apart.
    EXPECT_TRUE(details.contains(QStringLiteral("       No. SHGB ") + QStringLiteral("              : 88")));
    EXPECT_TRUE(details.contains(QStringLiteral("       No. AJB") + QStringLiteral("              : 99")));
    EXPECT_TRUE(details.contains(QStringLiteral("       Tanggal Sertifikat  : 04 Maret 2019")));
    // The line joins two separate fields, kend_merk before the slash and kd_type after it.
    EXPECT_TRUE(details.contains(QStringLiteral("       Merk/Type    : HONDA / BPKB")));
    // This text is filled in annex mode only; here the details stand in KET_JAMINAN_AWAL instead.
    EXPECT_EQ(t.parameters[QStringLiteral("KET_JAMINAN_ALL")], QString());
    const QString fiducia = t.parameters[QStringLiteral("KET_JAMINAN_FIDUCIA")];
    // The fiducia text covers vehicles alone, with its own count sentence. It has two spaces after
    // "(Satu)", unlike the summary for a single vehicle, and the lands of the same loan must not
    // appear in it.
    EXPECT_TRUE(fiducia.startsWith(QStringLiteral("1 (Satu)  ") + kVehicle + QStringLiteral(" dengan data sebagai berikut : ") + crlf + crlf
                                   + QStringLiteral("       Merk/Type    : HONDA / BPKB")))
        << fiducia.toStdString();
    EXPECT_FALSE(fiducia.contains(QStringLiteral("SHGB")));
}

TEST(AgreementCollateral, SixRecordsGoToTheAnnexTwoToALine)
{
    // The two calls pin the boundary: five records raise no annex question, the sixth does.
    EXPECT_FALSE(AnnexQuestionNeeded(5));
    EXPECT_TRUE(AnnexQuestionNeeded(6));
    QVector<CollateralRecord> six;
    for (const char* p : {"B 1", "B 2", "B 3", "B 4", "B 5", "B 6"})
        six << vehicle(p);
    // The order matters: the closing sentence must name these loans in the order given, K9 before
    // K8.
    const QVector<ParipasuLoan> paripasu{{QStringLiteral("001.K9"), QStringLiteral("BUDI")},
                                         {QStringLiteral("001.K8"), QStringLiteral("CICI")}};
    // The annex choice is an argument of its own, so the caller passes the answer along with the
    // records.
    const CollateralTexts t = BuildCollateralTexts(six, {}, paripasu, Amount(), true);
    const QString line = QStringLiteral("SEPEDA MOTOR HONDA Tahun 2020 No. Polisi : ");
    // Each vehicle but the last is followed by a comma and a space, also at the end of a line. So
    // six give "B 1, B 2, " then a break, "B 3, B 4, " then a break, and "B 5, B 6" with no comma.
    EXPECT_TRUE(t.parameters[QStringLiteral("KET_JAMINAN2")].endsWith(
        line + QStringLiteral("B 1, ") + line + QStringLiteral("B 2, ") + crlf + line + QStringLiteral("B 3, ") + line
        + QStringLiteral("B 4, ") + crlf + line + QStringLiteral("B 5, ") + line + QStringLiteral("B 6") + crlf + crlf))
        << t.parameters[QStringLiteral("KET_JAMINAN2")].toStdString();
    // The agreement's body carries just this notice, compared whole so that no vehicle detail can
    // remain beside it; the details move to KET_JAMINAN_ALL.
    EXPECT_EQ(t.parameters[QStringLiteral("KET_JAMINAN_AWAL")],
              crlf + crlf + QStringLiteral("-DATA AGUNAN TERLAMPIR PADA HALAMAN LAMPIRAN-") + crlf + crlf + crlf);
    EXPECT_TRUE(t.parameters[QStringLiteral("KET_JAMINAN_ALL")].startsWith(QStringLiteral("6 (Enam) ") + kVehicle));
    // Each vehicle's detail block prints its engine number label once, so six occurrences show
    // that no record was dropped or doubled.
    EXPECT_EQ(t.parameters[QStringLiteral("KET_JAMINAN_ALL")].count(QStringLiteral("No. Mesin")), 6);
    EXPECT_TRUE(t.parameters[QStringLiteral("KET_JAMINAN")].endsWith(
        QStringLiteral("Kontrak ini diparipasu dengan kontrak nomor 001.K9 atas nama BUDI, 001.K8 atas nama CICI")));
}

TEST(AgreementClauses, InstalmentClausesByTypeDayAndProduct)
{
    InstalmentInput base;
    base.kode_produk = QStringLiteral("01");
    base.jml_angsuran = 10;
    base.tgl_realisasi = QDate(2024, 1, 26);
    base.tgl_jatuh_tempo = QDate(2024, 11, 26);
    base.tgl_angsuran1 = QDate(2024, 3, 2);
    // Principal and interest add up to 1,000,000 + 150,000 = 1,150,000, the same figure as the
    // first instalment's group. Change one and the other has to follow.
    base.first_pokok = Amount::fromInt(1000000);
    base.first_bunga = Amount::fromInt(150000);
    // The loan's own product is 01, so it does not count as normal here. The check after the loop
    // sets both codes to 46 to reach the other branch.
    base.kode_produk_normal = QStringLiteral("46");
    base.replace_all_per02 = true;
    // The disbursement day is weighed against this limit: for type 700 the 26th holds the first
    // instalment back and the 24th does not. The 25th itself is not covered.
    base.tgl_max_per25 = 25;
    // A first instalment of 1,150,000, nine of 1,100,000: by amount, the
    // later group comes first.
    const QVector<InstalmentGroup> twoGroups{{2, 10, 9, Amount::fromInt(1100000)}, {1, 1, 1, Amount::fromInt(1150000)}};
    struct Case {
        const char* name;
        const char* type;
        int day;
        QVector<InstalmentGroup> groups;
        // An empty text and "0.00" are different results: type 100 leaves the field blank, while
        // the other types print a zero when there is nothing to show.
        const char* titipan;
        const char* perMonth;
        // The amount really held back, in whole rupiah. It is checked apart from the printed
        // titipan because the two can differ, as they do for type 730.
        qint64 deposit;
    };
    // The two rows of type 700 differ only in the day. On the 26th the deposit is 1,150,000; on
    // the 24th it is zero, yet the monthly text still marks the first instalment "(dimuka)". With
    // the same groups, type 730 prints the later amount and type 300 the first one.
    const Case cases[] = {
        {"flat", "100", 26, {{1, 10, 10, Amount::fromInt(1150000)}}, "", "1,150,000 / bulan", 0},
        {"level700On26th", "700", 26, twoGroups, "1,150,000.00", "1,150,000 (dimuka), 1,100,000 / bulan", 1150000},
        {"level700On24th", "700", 24, twoGroups, "0.00", "1,150,000 (dimuka), 1,100,000 / bulan", 0},
        // The deposit shows 0.00, yet the first instalment is still held back.
        {"staged730", "730", 26, twoGroups, "0.00", "1,100,000 / bulan", 1150000},
        {"ptab300", "300", 26, twoGroups, "0.00", "1,150,000 / bulan", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so no type, date or group list carries over to the
        // next.
        InstalmentInput in = base;
        in.type_kredit = QString::fromLatin1(c.type);
        in.tgl_realisasi = QDate(2024, 1, c.day);
        in.groups = c.groups;
        const InstalmentClauses out = BuildInstalmentClauses(in);
        EXPECT_EQ(out.parameters[QStringLiteral("TITIPAN_NASABAH")], QString::fromLatin1(c.titipan));
        EXPECT_EQ(out.parameters[QStringLiteral("JML_POKOK_BUNGA_NEW")], QString::fromLatin1(c.perMonth));
        EXPECT_EQ(out.firstInstalmentDeposit, Amount::fromInt(c.deposit));
        // With a single group all instalments are equal, so there is no grace clause and the label
        // is one product, 1,150,000 x 10.
        if (c.groups.size() == 1) {
            EXPECT_EQ(out.parameters[QStringLiteral("PASAL5_GRACE")], QString());
            EXPECT_EQ(out.parameters[QStringLiteral("LABEL_ANGSURAN_PER_BULAN2")],
                      QStringLiteral("Jumlah angsuran per bulan Rp: 1,150,000 x 10 bulan"));
        } else {
            // This label follows the order of the groups as given, 9 x 1,100,000 before 1 x
            // 1,150,000. The next one runs by instalment number, the first instalment and then 2
            // to 10, although the groups come in the other way round.
            EXPECT_EQ(out.parameters[QStringLiteral("LABEL_ANGSURAN_PER_BULAN2")],
                      QStringLiteral("Jumlah angsuran per bulan Rp: 1,100,000 x 9 bulan, Rp: 1,150,000 x 1 bulan"));
            EXPECT_TRUE(out.parameters[QStringLiteral("LABEL_ANGSURAN_PER_BULAN")].startsWith(
                QStringLiteral("1,150,000 / bulan") + crlf + QStringLiteral("Jumlah Angsuran  2 s/d 10 :  Rp. 1,100,000 ( terbilang : ")));
            EXPECT_TRUE(out.parameters[QStringLiteral("SP_GRACE")].startsWith(
                QStringLiteral("Dengan angsuran pertama (bunga berjalan) sebesar Rp. 1,150,000 (")));
        }
    }
    // A normal product never holds the first instalment back.
    InstalmentInput normal = base;
    // Type 700 with the base date of the 26th would hold back 1,150,000 for product 01, so the
    // product code alone makes the result zero and removes "(dimuka)" from the monthly text.
    normal.type_kredit = QStringLiteral("700");
    normal.kode_produk = QStringLiteral("46");
    normal.groups = twoGroups;
    EXPECT_TRUE(BuildInstalmentClauses(normal).firstInstalmentDeposit.isZero());
    EXPECT_EQ(BuildInstalmentClauses(normal).parameters[QStringLiteral("JML_POKOK_BUNGA_NEW")], QStringLiteral("1,150,000 / bulan"));

    // The held-back instalment is a deduction: less is paid out.
    LoanAmounts a;
    // Worked through: provision 100,000 + deduction 5,000 + held instalment 1,150,000 = 1,255,000,
    // and 11,000,000 - 1,255,000 = 9,745,000 is paid out. With nothing held back the deductions
    // are 105,000 and the payout 10,895,000.
    a.jml_pinjaman = Amount::fromInt(11000000);
    a.provisi = Amount::fromInt(100000);
    // A high index is used on purpose of coverage: the total has to take in this entry too, or it
    // would come out 5,000 short.
    a.potongan[11] = Amount::fromInt(5000);
    const ReportTexts held = AmountTexts(a, Amount::fromInt(1150000));
    EXPECT_EQ(held[QStringLiteral("JML_POTONGAN")], QStringLiteral("1,255,000"));
    EXPECT_EQ(held[QStringLiteral("JML_CAIR")], QStringLiteral("9,745,000"));
    EXPECT_EQ(held[QStringLiteral("JML_CAIR_NDK")], QStringLiteral("9,745,000.00"));
    EXPECT_EQ(AmountTexts(a, Amount())[QStringLiteral("JML_CAIR")], QStringLiteral("10,895,000"));
}

TEST(AgreementClauses, PenaltyTitlesLayoutsAndReports)
{
    // v per mille is v / 10 per cent.
    for (const auto& [v, text] : {std::pair{"5", "0.5% atau 5‰"}, std::pair{"3", "0.3% atau 3‰"},
                                  std::pair{"10", "1% atau 10‰"}, std::pair{"25", "2.5% atau 25‰"}})
        EXPECT_EQ(PenaltyRateText(QString::fromLatin1(v)), QString::fromUtf8(text)) << v;
    EXPECT_EQ(AgreementTitles(QStringLiteral("300"))[QStringLiteral("JUDUL_PERJANJIAN2")],
              QStringLiteral("DENGAN PEMBAYARAN KEMBALI SECARA PTAB"));
    EXPECT_EQ(AgreementTitles(QStringLiteral("700"))[QStringLiteral("JUDUL_PERJANJIAN2")],
              QStringLiteral("DENGAN PEMBAYARAN KEMBALI SECARA MENGANGSUR"));
    EXPECT_TRUE(PenaltyClauses(QStringLiteral("500")).startsWith(QStringLiteral("a. Keterlambatan Bunga")));

    struct Layout {
        bool addendum, fanfold;
        const char* platform;
        const char* templ;
        const char* file;
    };
    // The rows show which input wins. An addendum takes its own file despite the other settings.
    // On fanfold paper UBUNTU decides before the template does, while under WINDOWS the template
    // picks the file. Without fanfold the template decides even on UBUNTU.
    for (const Layout& l : {Layout{true, true, "UBUNTU", "PVH", "WuxoQLN_SPKADD_PRK.rav"},
                            Layout{false, true, "UBUNTU", "PVH", "WuxoQLN_SPKTRZLV_NO_LOGO_UBUNTU.rav"},
                            Layout{false, true, "WINDOWS", "PVH", "WuxoQLN_SPKTRZLV_NO_LOGO11PVH.rav"},
                            Layout{false, true, "WINDOWS", "VXR", "WuxoQLN_SPKTRZLV_NO_LOGO.rav"},
                            Layout{false, false, "UBUNTU", "PVH", "WuxoQLN_SPKTRZLV_NO_LOGO11PVH.rav"},
                            Layout{false, false, "UBUNTU", "VXR", "WuxoQLN_SPKTRZLV_NO_LOGO11.rav"}})
        EXPECT_EQ(AgreementProjectFile(l.addendum, l.fanfold, QString::fromLatin1(l.platform), QString::fromLatin1(l.templ)),
                  QString::fromLatin1(l.file));

    // PRK and PTAB loans print the 2013 wording whichever version is ticked.
    EXPECT_EQ(AgreementReport(2016, QStringLiteral("500"), true), QStringLiteral("RvSPK_2013_PRK"));
    // The last argument picks the ending, BPKB for true and Sertifikat for false; the PRK report
    // above has neither.
    EXPECT_EQ(AgreementReport(2016, QStringLiteral("300"), false), QStringLiteral("RvSPK_2013_PTAB_Sertifikat"));
    EXPECT_EQ(AgreementReport(2016, QStringLiteral("700"), true), QStringLiteral("RvSPK_2016_BPKB"));
    EXPECT_EQ(AgreementReport(2013, QStringLiteral("100"), false), QStringLiteral("RvSPK_2013_Sertifikat"));
    // With "YA" the dates decide: a first date after the second gives SKK, an equal one still
    // gives NDK. The last check shows that a null date together with "TIDAK" gives SKK as well.
    EXPECT_EQ(DispositionReport(QDate(2024, 5, 1), QDate(2024, 4, 30), QStringLiteral("YA")), QStringLiteral("RvSPK_SKK"));
    EXPECT_EQ(DispositionReport(QDate(2024, 4, 30), QDate(2024, 4, 30), QStringLiteral("YA")), QStringLiteral("RvSPK_NDK"));
    EXPECT_EQ(DispositionReport(QDate(), QDate(2024, 4, 30), QStringLiteral("TIDAK")), QStringLiteral("RvSPK_SKK"));

    DocumentChoice none;
    EXPECT_EQ(PrintLogTitle(none), QString());
    DocumentChoice some;
    // Two documents are ticked but the title names only the customer data, so ticking the 2016
    // agreement adds nothing to it here.
    some.spk2016 = true;
    some.dataNasabah = true;
    EXPECT_EQ(PrintLogTitle(some), QStringLiteral("Cetak Data Nasabah"));
}

TEST(AgreementClauses, SignatoryListWithAndWithoutBranchHead)
{
    QVector<Signatory> officers;
    // Numbered names make each officer's position visible, so a shift in the list shows up in the
    // checks.
    for (int i = 1; i <= 5; ++i)
        officers << Signatory{QStringLiteral("OFFICER %1").arg(i), {}, {}, {}, QStringLiteral("PUSAT")};
    const Signatory head{QStringLiteral("KEPALA"), QStringLiteral("Pimpinan Cabang"), QStringLiteral("123"), {}, QStringLiteral("CABANG")};
    const QVector<Signatory> withHead = SignatoryList(officers, head);
    // The size is asserted, not just expected, because the lines below index into the list and
    // must not run on a shorter one.
    ASSERT_EQ(withHead.size(), 6);
    // The branch head goes in at the fifth place and does not replace anyone: officer 5 moves from
    // index 4 to index 5.
    EXPECT_EQ(withHead[4].name, QStringLiteral("KEPALA"));
    EXPECT_EQ(withHead[5].name, QStringLiteral("OFFICER 5"));
    Signatory noName = head;
    // A name of blanks alone counts as no name, even though the title and number are still filled.
    // The head is then left out and officer 5 keeps index 4.
    noName.name = QStringLiteral("  ");
    const QVector<Signatory> without = SignatoryList(officers, noName);
    ASSERT_EQ(without.size(), 5);
    EXPECT_EQ(without[4].name, QStringLiteral("OFFICER 5"));
}
