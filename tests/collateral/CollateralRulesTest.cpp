// Goal: the collateral record and the custody packages follow their rules
// in memory: a record is a certificate or a vehicle record, its description
// and the columns its save writes (a certificate's number under its kind
// alone, a village under both its names, nothing of the other kind), the
// verification flags and the guards of a correction and a delete, the
// package numbers, kinds and wheel codes, and the register's filters.
// Method: tables of cases worked by hand.
#include "collateral/rules/CollateralRules.h"

#include <gtest/gtest.h>

namespace cr = collateral::rules;

namespace {

// The first match in list order wins. A column missing from the list gives the text "<absent>" and
// not a null QVariant, so a test can tell a column the save leaves alone from one it writes as
// empty or NULL.
QVariant columnValue(const std::vector<cr::ColumnValue>& columns, const char* name)
{
    for (const cr::ColumnValue& c : columns)
        if (c.first == QLatin1String(name))
            return c.second;
    return QStringLiteral("<absent>");
}

// `kind` picks the number column the tests expect to be filled. `no_bpkb` stays empty, which keeps
// the record a certificate; the vehicle test sets that field and no certificate number.
cr::CollateralRecord certificate(const char* kind)
{
    cr::CollateralRecord r;
    r.agunan_id = QStringLiteral("001.000007");
    r.nm_nasabah = QStringLiteral("BUDI SANTOSO");
    r.jenis_sertifikat = QString::fromLatin1(kind);
    r.no_shm_shgb = QStringLiteral("10.20.30");
    r.kelurahan_sertifikat = QStringLiteral("CIBABAT");
    r.luas_tanah = Amount::fromText(u"120.5");
    return r;
}

}  // namespace

TEST(CollateralRecord, ACertificateWritesItsNumberUnderItsKindAlone)
{
    const cr::CollateralRecord r = certificate("SHGB");
    // ASSERT and not EXPECT: the columns below are asked for as a certificate's, so with another
    // kind the remaining checks would mean nothing.
    ASSERT_EQ(cr::RecordKindOf(r), cr::RecordKind::Certificate);
    const auto columns = cr::RecordColumns(r, cr::RecordKind::Certificate);
    EXPECT_EQ(columnValue(columns, "tanah_no_shgb").toString(), QStringLiteral("10.20.30"));
    // The other two number columns must be in the list and empty, so that a record changed from
    // one kind to another does not keep its old number. Leaving them out would give "<absent>" and
    // fail here. A null and an empty QString compare equal, so either passes.
    EXPECT_EQ(columnValue(columns, "tanah_no_shm").toString(), QString());
    EXPECT_EQ(columnValue(columns, "tanah_no_ajb").toString(), QString());
    EXPECT_EQ(columnValue(columns, "tanah_desa").toString(), QStringLiteral("CIBABAT"));
    EXPECT_EQ(columnValue(columns, "tanah_kelurahan").toString(), QStringLiteral("CIBABAT"));
    // The area is written with two decimals: "120.5" goes in and "120.50" comes out.
    EXPECT_EQ(columnValue(columns, "tanah_luas_tanah").toString(), QStringLiteral("120.50"));
    // Here "<absent>" is the wanted answer: a certificate's list must not touch a vehicle column,
    // not even to blank it.
    EXPECT_EQ(columnValue(columns, "kend_no_bpkb").toString(), QStringLiteral("<absent>"));
    EXPECT_EQ(columnValue(columns, "deskripsi_ringkas").toString(), QStringLiteral("NASABAH A/N BUDI SANTOSO, SHGB NO. 10.20.30"));
    // An empty date is written as NULL.
    EXPECT_TRUE(columnValue(columns, "tanah_tanggal_ajb").isNull());
}

TEST(CollateralRecord, AVehicleWritesItsOwnColumnsAndItsDescription)
{
    cr::CollateralRecord r;
    r.nm_nasabah = QStringLiteral("SITI");
    r.no_bpkb = QStringLiteral("K-0912");
    r.jenis_kendaraan = QStringLiteral("MOTOR");
    r.merk_kendaraan = QStringLiteral("HONDA BEAT");
    r.jml_roda = QStringLiteral("2");
    r.tahun_kendaraan = QStringLiteral("2021");
    r.no_polisi = QStringLiteral("D 1234 AB");
    // The kind follows from `no_bpkb` being filled while the certificate number is empty; no field
    // of the record states it.
    ASSERT_EQ(cr::RecordKindOf(r), cr::RecordKind::Vehicle);
    const auto columns = cr::RecordColumns(r, cr::RecordKind::Vehicle);
    EXPECT_EQ(columnValue(columns, "kend_no_bpkb").toString(), QStringLiteral("K-0912"));
    EXPECT_EQ(columnValue(columns, "tanah_no_shm").toString(), QStringLiteral("<absent>"));
    EXPECT_EQ(columnValue(columns, "deskripsi_ringkas").toString(),
              QStringLiteral("NASABAH A/N SITI, MOTOR HONDA BEAT Roda:2 Tahun 2021, No.Pol : D 1234 AB"));
    // Neither number: nothing can be stored.
    EXPECT_EQ(cr::RecordKindOf(cr::CollateralRecord{}), cr::RecordKind::None);
    // An empty list for the None kind means there is no column to write, so it differs from a list
    // of blank values.
    EXPECT_TRUE(cr::RecordColumns(cr::CollateralRecord{}, cr::RecordKind::None).empty());
}

TEST(CollateralRecord, AStoredCertificateShowsItsKindAndNumber)
{
    // The first argument is the SHM number and the second the SHGB number; the one that is filled
    // names the kind.
    EXPECT_EQ(cr::StoredCertificateType(QStringLiteral("1"), QString()), QStringLiteral("SHM"));
    EXPECT_EQ(cr::StoredCertificateType(QString(), QStringLiteral("2")), QStringLiteral("SHGB"));
    // A number of blanks counts as no number. With neither SHM nor SHGB left, the answer falls
    // through to AJB, and the next check takes the number from the third argument in the same way.
    EXPECT_EQ(cr::StoredCertificateType(QString(), QStringLiteral(" ")), QStringLiteral("AJB"));
    EXPECT_EQ(cr::StoredCertificateNumber(QString(), QString(), QStringLiteral("AJB-9")), QStringLiteral("AJB-9"));
}

TEST(CollateralGuards, VerificationFlagsAndTheirGuards)
{
    // Only "OTOMATIS" starts a record as verified; an empty setting behaves like "MANUAL".
    EXPECT_EQ(cr::InitialVerification(QStringLiteral("OTOMATIS")), QStringLiteral("1"));
    EXPECT_EQ(cr::InitialVerification(QStringLiteral("MANUAL")), QStringLiteral("0"));
    EXPECT_EQ(cr::InitialVerification(QString()), QStringLiteral("0"));
    // Only a stored "0" shows unverified; only a stored "1" is verified.
    EXPECT_EQ(cr::ShownVerification(QString()), QStringLiteral("1"));
    EXPECT_EQ(cr::ShownVerification(QStringLiteral("0")), QStringLiteral("0"));
    // An empty stored flag is shown as "1" yet leaves the correction editable. Showing and
    // guarding read the empty value differently, so one cannot be derived from the other.
    EXPECT_FALSE(cr::CorrectionViewOnly(QString()));
    EXPECT_TRUE(cr::CorrectionViewOnly(QStringLiteral("1")));
    struct Case {
        const char* setting;
        const char* stored;
        bool refused;
    };
    // A refusal needs both a stored "1" and a setting other than "OTOMATIS". {"", "1"} is refused
    // because an empty setting counts as manual, while {"OTOMATIS", "1"} and {"", ""} pass.
    for (const Case& c : {Case{"", "1", true}, Case{"MANUAL", "1", true}, Case{"OTOMATIS", "1", false}, Case{"", "0", false},
                          Case{"", "", false}}) {
        const auto refusal = cr::DeleteRefusal(QString::fromLatin1(c.setting), QString::fromLatin1(c.stored));
        EXPECT_EQ(refusal.has_value(), c.refused) << c.setting << "/" << c.stored;
        // The optional is read only when it holds a text; the cases that allow the delete have
        // none.
        if (refusal)
            EXPECT_EQ(*refusal, QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !"));
    }
}

TEST(Custody, NumbersKindsAndFilters)
{
    // The counter is padded to six digits, so 42 becomes "000042". Six is a minimum width: 1234567
    // keeps its seven digits, since cutting it could repeat an earlier number.
    EXPECT_EQ(cr::CustodyNumber(QStringLiteral("001"), 42), QStringLiteral("001.000042"));
    EXPECT_EQ(cr::CustodyNumber(QStringLiteral("001"), 1234567), QStringLiteral("001.1234567"));
    struct Case {
        const char* name;
        cr::DocumentCounts counts;
        const char* kind;
        int roda;
    };
    // The first count above zero gives "EMAS" whatever else is there, then the second gives
    // "BPKB", and anything left is "SERTIFIKAT". The third count decides the wheels of a title
    // package: {0, 1, 0, 0} gives 4, and {0, 2, 1, 0} gives 2 because one motorcycle is enough.
    const Case cases[] = {
        {"goldAndCertificate", {1, 0, 0, 2}, "EMAS", 0},
        {"motorcycleTitle", {0, 1, 1, 0}, "BPKB", 2},
        {"carTitle", {0, 1, 0, 0}, "BPKB", 4},
        {"otherDocumentsOnly", {0, 0, 0, 2}, "SERTIFIKAT", 0},
        {"carAndMotorcycle", {0, 2, 1, 0}, "BPKB", 2},
    };
    for (const Case& c : cases) {
        const cr::PackageKindResult r = cr::PackageKind(c.counts);
        EXPECT_EQ(r.jenis_jaminan, QString::fromLatin1(c.kind)) << c.name;
        EXPECT_EQ(r.roda_kendaraan, c.roda) << c.name;
    }
    // A waiting package uses the same setting as an incoming one.
    EXPECT_EQ(cr::ReceiptSetting(QStringLiteral("WAITING")), QStringLiteral("ASSET_IN"));
    EXPECT_EQ(cr::ReceiptSetting(QStringLiteral("KELUAR")), QStringLiteral("ASSET_OUT"));
    EXPECT_EQ(cr::ReceiptSetting(QStringLiteral("PINJAM")), QStringLiteral("ASSET_TEMP_OUT"));
    // MOTOR and MOBIL filter by wheel count and not by kind, so for MOBIL the kind stays unset.
    // The -1 makes a missing count fail the comparison, where reading an empty optional directly
    // would be undefined.
    EXPECT_EQ(cr::RegisterKindFilter(QStringLiteral("MOTOR")).roda_kendaraan.value_or(-1), 2);
    EXPECT_EQ(cr::RegisterKindFilter(QStringLiteral("MOBIL")).roda_kendaraan.value_or(-1), 4);
    EXPECT_FALSE(cr::RegisterKindFilter(QStringLiteral("MOBIL")).jenis_jaminan.has_value());
    EXPECT_EQ(cr::RegisterKindFilter(QStringLiteral("EMAS")).jenis_jaminan.value_or(QString()), QStringLiteral("EMAS"));
    EXPECT_EQ(cr::KindOfFirstPackage(QStringLiteral("0")), QStringLiteral("SERTIFIKAT"));
    EXPECT_EQ(cr::KindOfFirstPackage(QStringLiteral("2")), QStringLiteral("MOTOR"));
    // An empty value falls to "MOBIL", not to "SERTIFIKAT", which needs an explicit "0".
    EXPECT_EQ(cr::KindOfFirstPackage(QString()), QStringLiteral("MOBIL"));
}
