// The custody movements' and receipts' plain rules: which layout a receipt
// prints with, the paper marks, and the kind a verified package keeps.

#include "collateral/rules/CustodyMoves.h"

#include <gtest/gtest.h>

namespace rules = collateral::rules;

namespace {

// One receipt. `firstLain` says whether the package's first document is of the "LAIN" kind, and
// `layout` is the expected report name, empty where no layout exists.
struct LayoutCase {
    const char* name;
    const char* kind;
    const char* status;
    bool firstLain;
    const char* layout;
};
class ReceiptLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ReceiptLayout, ByKindStateAndFirstDocument)
{
    const LayoutCase& c = GetParam();
    // The rule works on plain texts and a flag, so no package, database or printer is needed.
    EXPECT_EQ(rules::ReceiptLayout(QString::fromLatin1(c.kind), QString::fromLatin1(c.status), c.firstLain), QString::fromLatin1(c.layout));
}

// A waiting package differs by kind: gold prints its incoming layout, a title its lending one.
// Lent gold gives an empty name, which a caller must expect. `firstLain` switches certificates to
// the "RvLain" layouts for MASUK and KELUAR only; a lent one prints "RvSertifikatTempOut" even
// when the flag is true.
INSTANTIATE_TEST_SUITE_P(
    Custody, ReceiptLayout,
    ::testing::Values(LayoutCase{"titleIn", "BPKB", "MASUK", false, "RvBpkbIn"}, LayoutCase{"titleOut", "BPKB", "KELUAR", false, "RvBpkbOut"},
                      LayoutCase{"titleLent", "BPKB", "PINJAM", false, "RvBpkbTempOut"},
                      // The layouts key only "MASUK" and "KELUAR": a waiting title prints the lending one.
                      LayoutCase{"titleWaiting", "BPKB", "WAITING", false, "RvBpkbTempOut"},
                      LayoutCase{"goldIn", "EMAS", "MASUK", false, "RvEmasIn"}, LayoutCase{"goldWaiting", "EMAS", "WAITING", false, "RvEmasIn"},
                      LayoutCase{"goldOut", "EMAS", "KELUAR", false, "RvEmasOut"}, LayoutCase{"goldLent", "EMAS", "PINJAM", false, ""},
                      LayoutCase{"certificateIn", "SERTIFIKAT", "MASUK", false, "RvSertifikatIn"},
                      LayoutCase{"otherFirstIn", "SERTIFIKAT", "MASUK", true, "RvLainIn"},
                      LayoutCase{"otherFirstOut", "SERTIFIKAT", "KELUAR", true, "RvLainOut"},
                      LayoutCase{"certificateLent", "SERTIFIKAT", "PINJAM", true, "RvSertifikatTempOut"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReceiptMarks, PresentOriginalOrCopy)
{
    // The first argument says whether the paper is there and is decided first: with "N" the
    // original mark "1" has no effect.
    EXPECT_EQ(rules::DocumentMark(QStringLiteral("N"), QStringLiteral("1")), QStringLiteral("Tidak"));
    EXPECT_EQ(rules::DocumentMark(QString(), QString()), QStringLiteral("Tidak"));
    EXPECT_EQ(rules::DocumentMark(QStringLiteral("Y"), QStringLiteral("1")), QStringLiteral("Ada, ASLI"));
    EXPECT_EQ(rules::DocumentMark(QStringLiteral("Y"), QStringLiteral("2")), QStringLiteral("Ada, COPY"));
    // Only "1" means an original; any other mark on a paper that is there, such as "0", prints as
    // a copy.
    EXPECT_EQ(rules::DocumentMark(QStringLiteral("Y"), QStringLiteral("0")), QStringLiteral("Ada, COPY"));
}

TEST(ReceiptMarks, PaperLinesAddDetailsOnlyToPapersThere)
{
    // The caller passes in the date format. This one gives an empty text for an invalid date and
    // otherwise prints day, month and year without padding.
    auto longDate = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("d-M-yyyy")) : QString(); };
    // A motorcycle title with its invoice (a copy) and route permit; no receipt.
    QVariantMap title{{"faktur_pemilik", "Y"}, {"asli_faktur_pemilik", "2"}, {"no_faktur", "F-9"}, {"kwitansi_jb", "N"},
                      {"kd_jenis", "MC"},      {"sk_trayek", "Y"},          {"asli_sk_trayek", "1"}, {"no_sk_trayek", " SK-1 "},
                      {"tgl_expired_sk_trayek", "2025-01-31"}};
    auto p = rules::ReceiptPaperLines(title, longDate);
    // The mark and the number are joined: "Y" with "2" gives "Ada, COPY", then the invoice number
    // follows.
    EXPECT_EQ(p.value("cFaktur"), QStringLiteral("Ada, COPY No. F-9"));
    EXPECT_EQ(p.value("cKwitansi"), QStringLiteral("Tidak"));
    EXPECT_EQ(p.value("cLabelSK"), QStringLiteral("SK Trayek"));
    // The blanks around the permit's number are trimmed. Its expiry is held as text and printed as
    // it stands; had it gone through `longDate` it would read 31-1-2025.
    EXPECT_EQ(p.value("cTrayek"), QStringLiteral(": Ada, ASLI No. SK-1, Tgl. : 2025-01-31"));
    // The same data under "MB": the permit is still marked as there, but both its label and its
    // line must be empty, as the permit is printed by vehicle kind.
    title["kd_jenis"] = "MB";
    p = rules::ReceiptPaperLines(title, longDate);
    EXPECT_EQ(p.value("cLabelSK"), QString());
    EXPECT_EQ(p.value("cTrayek"), QString());

    // A sale deed only: "AJB" as the title, no second title line.
    QVariantMap deed{{"no_ajb", "AJB-7"}, {"ajb", "Y"}, {"asli_ajb", "1"}, {"sppt", "Y"}, {"asli_sppt", "1"}, {"no_sppt", "S-2"},
                     {"sppt_tahun", "2023"}, {"imb", "N"}, {"no_imb", "I-1"}};
    p = rules::ReceiptPaperLines(deed, longDate);
    EXPECT_EQ(p.value("cLabelSertifikat"), QStringLiteral("AJB"));
    EXPECT_EQ(p.value("cLabelNoSertifikat"), QStringLiteral("AJB-7"));
    // The deed is already the main title here, so its own line stays empty and it is not printed
    // twice.
    EXPECT_EQ(p.value("cAJB"), QString());
    EXPECT_EQ(p.value("cLabel2Sertifikat"), QString());
    EXPECT_EQ(p.value("cSPPT"), QStringLiteral("Ada, ASLI No. S-2, Tahun 2023"));
    // The permit number I-1 is stored, but the paper is marked "N", so the number must not appear.
    EXPECT_EQ(p.value("cIMB"), QStringLiteral("Tidak"));

    // A right to build with its expiry, and a deed beside it.
    QVariantMap shgb{{"no_shgb", "B-3"}, {"tgl_jt_shgb", QDate(2030, 5, 1)}, {"ajb", "Y"}, {"asli_ajb", "2"}, {"no_ajb", "A-1"},
                     {"tgl_ajb", QDate(2020, 1, 2)}};
    p = rules::ReceiptPaperLines(shgb, longDate);
    EXPECT_EQ(p.value("cLabelSertifikat"), QStringLiteral("SHGB"));
    // The expiry is a real date here and goes through `longDate`: 2030-05-01 prints as 1-5-2030.
    EXPECT_EQ(p.value("cLabelNoSertifikat"), QStringLiteral("B-3, Tgl Exp.1-5-2030"));
    // With an SHGB number as the main title, the deed moves to the second title line, with its own
    // mark, number and date.
    EXPECT_EQ(p.value("cLabel2Sertifikat"), QStringLiteral("AJB"));
    EXPECT_EQ(p.value("cAJB"), QStringLiteral(": Ada, COPY No. A-1, Tgl : 2-1-2020"));
}

TEST(VerifiedKind, TitleThenCertificateElseTheKindItHas)
{
    // Builds a document from its kind and vehicle code, the two fields these cases vary.
    auto doc = [](const char* jenis, const char* kd) {
        rules::WorkingDocument d;
        d.jenis = QString::fromLatin1(jenis);
        d.kd_jenis = QString::fromLatin1(kd);
        return d;
    };
    // A title decides the kind, whatever kind the package had before. One "MT" among the titles
    // gives 2 wheels even with an "MB" beside it; "MB" alone gives 4 below.
    auto k = rules::VerifiedKind({doc("BPKB", "MT"), doc("BPKB", "MB"), doc("LAIN", "")}, QStringLiteral("SERTIFIKAT"));
    EXPECT_EQ(k.jenis_jaminan, QStringLiteral("BPKB"));
    EXPECT_EQ(k.roda_kendaraan, 2);
    k = rules::VerifiedKind({doc("BPKB", "MB")}, QStringLiteral("BPKB"));
    EXPECT_EQ(k.roda_kendaraan, 4);
    // Without a title, a certificate decides: the package's old BPKB gives way, and the wheels go
    // to 0.
    k = rules::VerifiedKind({doc("SERTIFIKAT", ""), doc("LAIN", "")}, QStringLiteral("BPKB"));
    EXPECT_EQ(k.jenis_jaminan, QStringLiteral("SERTIFIKAT"));
    EXPECT_EQ(k.roda_kendaraan, 0);
    k = rules::VerifiedKind({doc("EMAS", "")}, QStringLiteral("EMAS"));
    EXPECT_EQ(k.jenis_jaminan, QStringLiteral("EMAS"));
    // "LAIN" documents decide nothing, so the package keeps the kind passed in as the second
    // argument.
    k = rules::VerifiedKind({doc("LAIN", "")}, QStringLiteral("SERTIFIKAT"));
    EXPECT_EQ(k.jenis_jaminan, QStringLiteral("SERTIFIKAT"));
}

}  // namespace
