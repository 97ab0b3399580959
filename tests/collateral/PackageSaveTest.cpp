// Goal: a document package is stored whole or not at all: registration
// writes the header in "MASUK" or "WAITING", each document of the package's
// kind under a collateral id of its own with its collateral record, and
// the SLIK and APOLO rows (a title without a loan account keyed by its
// collateral id, gold a SLIK row under an account only, empty dates as
// 1899-12-30); a declined retry leaves nothing. A correction writes back
// every document of its kind (gold too), stores a document added in the
// dialog as a registration would, keeps each lent document's own values,
// deletes an approved reprint's flag in the same script, and is refused
// when the package was lent, released, verified or printed since it was
// opened. The guards that make a correction read-only are a table.
// Method: the working tables of a custody register filled as the package
// dialog fills them, the store's save run, the custody tables read back.
#include "collateral/PackageStore.h"
#include "collateral/TransaksiAssetDokumen2.h"
#include "tests/collateral/CollateralFixture.h"

#include <memory>

using namespace coltest;
namespace rules = collateral::rules;

namespace {

// One row of the guard table: the facts about an opened package and the logged-in user, followed
// by the answer expected from CorrectionGuards.
struct GuardCase {
    const char* name;
    rules::CorrectionContext context;
    bool readOnly;
    // Only the number of warnings is compared, so rewording a warning does not break the table,
    // while a reason that is lost or given twice does.
    int warnings;
    bool statusEditable;
};

// The baseline is a package of office 001 kept in office 001's vault, opened by a user of 001, not
// verified and without a loan account. The table's first row expects this to be editable without a
// warning, so what another row expects differently comes from the fields it changes.
rules::CorrectionContext context(const char* status = "MASUK")
{
    rules::CorrectionContext c;
    c.kode_kantor = QStringLiteral("001");
    c.kode_kantor_lokasi_jaminan = QStringLiteral("001");
    c.loginOffice = QStringLiteral("001");
    c.verifikasi = QStringLiteral("0");
    c.status = QString::fromLatin1(status);
    return c;
}

// Applies one change to a copy of the baseline. The lambda has to take its argument by reference
// (auto&): a by-value parameter would change a second copy, and the row would silently test the
// plain baseline.
template <typename F>
rules::CorrectionContext with(F change, const char* status = "MASUK")
{
    rules::CorrectionContext c = context(status);
    change(c);
    return c;
}

class CorrectionGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(CorrectionGuard, DecidesReadOnly)
{
    const GuardCase& g = GetParam();
    const rules::CorrectionAccess a = rules::CorrectionGuards(g.context);
    EXPECT_EQ(a.readOnly, g.readOnly);
    // On a mismatch the warnings themselves are printed, joined with "|", because the bare count
    // would not tell which guard spoke.
    EXPECT_EQ(a.warnings.size(), g.warnings) << a.warnings.join(u'|').toStdString();
    EXPECT_EQ(a.statusEditable, g.statusEditable);
}

// Most rows stand beside a near twin that flips the answer: an account with a live loan against
// one without, another office against the same office with the vault there or as administrator,
// MANUAL against OTOMATIS. The last argument makes the row's name part of the test's name, so
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Custody, CorrectionGuard,
    ::testing::Values(
        GuardCase{"ownOfficeUnverified", context(), false, 0, false},
        GuardCase{"liveLoan", with([](auto& c) { c.no_rekening = QStringLiteral("001.K0001"); c.loanLive = true; }), true, 1, false},
        GuardCase{"accountOfALoanNotLive", with([](auto& c) { c.no_rekening = QStringLiteral("001.K0009"); }), false, 0, false},
        GuardCase{"otherOffice", with([](auto& c) { c.loginOffice = QStringLiteral("010"); }), true, 1, false},
        GuardCase{"otherOfficeButInOurVault",
                  with([](auto& c) { c.loginOffice = QStringLiteral("010"); c.kode_kantor_lokasi_jaminan = QStringLiteral("010"); }),
                  false, 0, false},
        GuardCase{"otherOfficeAdministrator", with([](auto& c) { c.loginOffice = QStringLiteral("010"); c.admin = true; }), false, 0,
                  false},
        GuardCase{"verifiedManual", with([](auto& c) { c.verifikasi = QStringLiteral("1"); c.settingVerifikasi = QStringLiteral("MANUAL"); }),
                  true, 1, false},
        GuardCase{"verifiedOtomatis",
                  with([](auto& c) { c.verifikasi = QStringLiteral("1"); c.settingVerifikasi = QStringLiteral("OTOMATIS"); }), false, 0,
                  false},
        GuardCase{"viewModeSilently", with([](auto& c) { c.viewCaption = true; c.loginOffice = QStringLiteral("010"); }), true, 0,
                  false},
        GuardCase{"waitingOfALiveLoanMayChangeItsStatus",
                  with([](auto& c) { c.no_rekening = QStringLiteral("001.K0001"); c.loanLive = true; }, "WAITING"), true, 1, true},
        GuardCase{"everythingAtOnce",
                  with([](auto& c) {
                      // Three reasons to refuse are set together: a live loan, another office and
                      // a manual verification. Each gives one warning in its own row above, so 3
                      // are expected here; a guard that stopped at the first reason would give 1.
                      c.no_rekening = QStringLiteral("001.K0001");
                      c.loanLive = true;
                      c.loginOffice = QStringLiteral("010");
                      c.verifikasi = QStringLiteral("1");
                      c.settingVerifikasi = QStringLiteral("MANUAL");
                  }),
                  true, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds the working tables of one register form and the helpers that fill, register, reopen and
// correct a package. Tests go through these helpers so that numbers are drawn and saves are run in
// the same order each time.
class PackageSave : public CollateralDb {
protected:
    void SetUp() override
    {
        CollateralDb::SetUp();
        // Later tests read slik_agunan and apolo_f0601_agunan without a filter and count their
        // rows, so a row left from an earlier test would be counted as this test's own.
        for (const char* t : {"slik_agunan", "apolo_f0601_agunan", "sys_save_token"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        // The form supplies the names of the three working tables. It is created after the base
        // SetUp, once the database is ready, and kept for the whole test because the helpers write
        // to its tables.
        register_ = std::make_unique<Tfr_TransaksiAssetDokumen2>();
        w_ = {register_->TableTempAD, register_->TableTempADSLIK, register_->TableTempADAPOLO};
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down, so that it does not outlive the
        // database set up for it.
        register_.reset();
        CollateralDb::TearDown();
    }

    // A vehicle title or certificate as its entry dialog adds it: its own
    // row number, "NEW" as entry number and collateral id.
    void addWorking(qint64 id, const char* jenis, const char* no_reff = "NEW", const char* extra = "")
    {
        // The text given as no_reff fills agunan_id too, as %3 stands in both places. By default
        // both are "NEW"; a gold item added as "17" has 17 in both. Neither is a stored key: the
        // save replaces them with the package number and the drawn collateral id.
        exec(QStringLiteral("INSERT INTO %1 (id, no_reff, jenis, agunan_id, nomor_bpkb, nama_bpkb, no_shm, nama_pemilik_sertifikat, "
                            "kd_jenis, no_seri, berat, jenis_agunan_detail, kode_kantor, tgl_register, verifikasi) VALUES "
                            "(%2, %3, %4, %3, 'B-77', 'BUDI', IF(%4='SERTIFIKAT', 'SHM-9', NULL), 'BUDI', IF(%4='BPKB', 'MT', NULL), "
                            "IF(%4='EMAS', 'E-1', NULL), IF(%4='EMAS', 10, 0), '5', '001', '2024-03-15', '0')")
                 .arg(w_.documents, QString::number(id), q(QString::fromLatin1(no_reff)), q(QString::fromLatin1(jenis))));
        if (*extra)
            exec(QStringLiteral("UPDATE %1 SET %2 WHERE id=%3").arg(w_.documents, QString::fromLatin1(extra), QString::number(id)));
    }
    void addSlikWorking(const char* cif = "001.C01")
    {
        // Key and account are placeholders ('NEW' and empty) that the save must replace. The
        // binding and appraisal dates are left out on purpose, which is what makes the stored row
        // show 1899-12-30.
        exec(QStringLiteral("INSERT INTO %1 (kode_register_agunan, no_rekening, cif, kode_jenis_segment_fasilitas, kode_status_agunan, "
                            "kode_jenis_agunan, nama_pemilik_agunan, bukti_kepemilikan, alamat_agunan, kode_kab_kota, nilai_agunan, "
                            "status_paripasu, status_kredit_join, kode_kantor_cabang, operasi_data) VALUES ('NEW', '', %2, 'F01', '1', "
                            "'0201', 'BUDI', 'BPKB', 'JL. MAWAR 2', '0391', 15000000, 'T', 'T', '001', 'C')")
                 .arg(w_.slik, q(QString::fromLatin1(cif))));
    }
    void addApoloWorking()
    {
        // Unlike the SLIK row this one has a valuation date, 2024-03-15, so the empty date
        // 1899-12-30 can be expected only in a test that does not call this helper.
        exec(QStringLiteral("INSERT INTO %1 (sandi_kantor, no_agunan, no_rekening, jenis_agunan, alamat_agunan, nilai_diagunkan, "
                            "nilai_agunan_nominal, nilai_agunan_penilai, nilai_agunan_tgl_penilaian) VALUES ('001', 'NEW', '', '220', "
                            "'JL. MAWAR 2', 12000000, 15000000, '2', '2024-03-15')")
                 .arg(w_.apolo));
    }

    // A header as the dialog hands it over. An empty account means a package without a loan. The
    // kind of collateral is not set here: the same header is stored as BPKB in one test and
    // SERTIFIKAT in another, so the kind comes from the working documents.
    rules::PackageHeader header(const char* status = "MASUK", const char* account = "")
    {
        rules::PackageHeader h;
        h.status = QString::fromLatin1(status);
        h.tgl = QDate(2024, 3, 15);
        h.nama = QStringLiteral("BUDI SANTOSO");
        h.alamat = QStringLiteral("JL. MAWAR 2");
        h.kota = QStringLiteral("PADANG");
        h.kode_kantor = QStringLiteral("001");
        h.no_rekening = QString::fromLatin1(account);
        // The logged-in user is stored as user_register on registration and as user_koreksi on
        // correction; both are read back as off1.
        h.user = LoginUser;
        return h;
    }

    // The header is taken by reference because the save writes the package number into it; callers
    // read h.nomor afterwards, for example to reopen the package.
    SaveOutcome registerPackage(rules::PackageHeader& h)
    {
        SaveAction action(QStringLiteral("fr_TransaksiAssetDokumen2"));
        // The numbers are drawn before the save starts, from the documents now in the working
        // table, so every document must be added before this call to get an id.
        const auto drawn = collateral::DrawRegistrationNumbers(QStringLiteral("001"), collateral::ReadWorkingDocuments(w_));
        return collateral::RegisterPackage(action, h, w_, drawn);
    }

    // A stored package opened for correction: its documents in the working
    // table, as the register copies them.
    rules::OpenedPackage open(const QString& nomor, const char* status = "MASUK")
    {
        // The working table is emptied first, otherwise documents of the package registered before
        // would be written back together with the opened ones.
        exec(QStringLiteral("TRUNCATE TABLE %1").arg(w_.documents));
        // SELECT * fits only while the working table has the same columns in the same order as
        // jaminan_dokument; a column added to one must be added to the other.
        exec(QStringLiteral("INSERT INTO %1 SELECT * FROM $DB.jaminan_dokument WHERE no_reff=%2").arg(w_.documents, q(nomor)));
        rules::OpenedPackage o;
        // Id and number are remembered as they stand at opening, and the save compares the package
        // with them. The status is the caller's argument and is not read from the table, so a test
        // that changed the status must pass the same one here. The search goes by no_reff, which
        // stays when lending gives the package another nomor.
        o.id = value(QStringLiteral("SELECT id FROM $DB.jaminan_header WHERE no_reff=%1").arg(q(nomor))).toLongLong();
        o.status = QString::fromLatin1(status);
        o.nomor = value(QStringLiteral("SELECT nomor FROM $DB.jaminan_header WHERE no_reff=%1").arg(q(nomor)));
        o.verifikasi = QStringLiteral("0");
        return o;
    }

    // The header is a copy, so the id and no_reff filled in here do not reach the caller's. With
    // reprint true the save treats the reprint as approved and deletes the print flag.
    SaveOutcome correct(const rules::OpenedPackage& o, rules::PackageHeader h, bool reprint = false)
    {
        h.id = o.id;
        h.no_reff = value(QStringLiteral("SELECT no_reff FROM $DB.jaminan_header WHERE id=%1").arg(o.id));
        SaveAction action(QStringLiteral("fr_TransaksiAssetDokumen2"));
        // Ids are drawn from the working documents as they are at this moment, so an item added in
        // the dialog has to be in the table before correct() is called.
        const QStringList ids = collateral::DrawCorrectionIds(h.no_reff, collateral::ReadWorkingDocuments(w_));
        return collateral::CorrectPackage(action, o, h, w_, ids, reprint);
    }

    // Owns the form; w_ below only holds the names of its tables and is of no use once the form is
    // gone.
    std::unique_ptr<Tfr_TransaksiAssetDokumen2> register_;
    collateral::WorkingTables w_;
};

TEST_F(PackageSave, AVehicleTitleWithoutLoanIsKeyedByItsCollateralId)
{
    addWorking(900, "BPKB");
    addWorking(901, "SERTIFIKAT");  // another kind left in the table: not stored
    addSlikWorking();
    addApoloWorking();
    rules::PackageHeader h = header();
    ASSERT_EQ(registerPackage(h), SaveOutcome::Saved);
    // The save has written the drawn number back into the caller's header.
    EXPECT_EQ(h.nomor, QStringLiteral("001.000001"));
    // The wheel count 2 belongs to the vehicle title, whose working row has the kind MT; the
    // certificate test expects 0. IFNULL is needed because CONCAT gives NULL as soon as one part
    // is NULL, which would hide all the other values.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nomor, '|', no_reff, '|', `status`, '|', jenis_jaminan, '|', roda_kendaraan, '|', "
                                   "IFNULL(no_rekening, ''), '|', user_register) FROM $DB.jaminan_header")),
              QStringLiteral("001.000001|001.000001|MASUK|BPKB|2||off1"));
    // One row proves that the certificate stayed out. The collateral id equals the package number
    // only because both numberings start at 1 here; the gold tests have ids that differ from the
    // package's number.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_reff, '|', jenis, '|', agunan_id, '|', nomor_bpkb) FROM $DB.jaminan_dokument")),
              QStringList{QStringLiteral("001.000001|BPKB|001.000001|B-77")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_agunan WHERE agunan_id='001.000001'")), QStringLiteral("1"));
    // The second value is the account column: without a loan it holds the collateral id. The two
    // dates were never filled in the working row and come back as 1899-12-30.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(kode_register_agunan, '|', no_rekening, '|', cif, '|', nilai_agunan, '|', "
                                   "tanggal_pengikatan, '|', tanggal_penilaian_ljk) FROM $DB.slik_agunan")),
              QStringLiteral("001.000001|001.000001|001.C01|15000000|1899-12-30|1899-12-30"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(no_agunan, '|', no_rekening, '|', jenis_agunan, '|', nilai_diagunkan) "
                                   "FROM $DB.apolo_f0601_agunan")),
              QStringLiteral("001.000001|001.000001|220|12000000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_history WHERE `status`='MASUK'")), QStringLiteral("1"));
}

// Goal: a holder's name, address, town and note typed with "%1", "%2",
// "%10", "%%", quotes and a backslash are registered as typed and corrected
// as typed. Method: a package registered and then corrected through the
// saves the register calls.
TEST_F(PackageSave, TextsWithPercentSignsAreRegisteredAndCorrectedAsTyped)
{
    addWorking(900, "SERTIFIKAT");
    rules::PackageHeader h = header();
    // With chained arg() calls the "%2" inside this name would be taken for a placeholder, and the
    // next value, the address, would land in the middle of it. Replacing all values in one pass
    // leaves it alone.
    h.nama = QStringLiteral("TIM 50%2 KOTA");
    h.alamat = QStringLiteral("JL. \"%1\" NO. 100%%");
    // The apostrophe would end the SQL text early if it were not escaped, and "%10" is a
    // placeholder of two digits, not "%1" followed by a zero.
    h.kota = QStringLiteral("O'NEIL %10");
    h.ket = QStringLiteral("%9%8 \\%3");
    ASSERT_EQ(registerPackage(h), SaveOutcome::Saved);
    // The same query is read after the registration and again after the correction. CONCAT_WS
    // passes over a NULL column, so a lost text shows as a missing part.
    const QString stored = QStringLiteral("SELECT CONCAT_WS('|', nama, alamat, kota, ket) FROM $DB.jaminan_header");
    EXPECT_EQ(value(stored), QStringLiteral("TIM 50%2 KOTA|JL. \"%1\" NO. 100%%|O'NEIL %10|%9%8 \\%3"));
    const rules::OpenedPackage o = open(h.nomor);
    // The correction gets new texts for name, town and note but the same address, so both a
    // changed and an unchanged text with percent signs go through its statement.
    rules::PackageHeader again = header();
    again.nama = QStringLiteral("%2 %1");
    again.alamat = h.alamat;
    again.kota = QStringLiteral("%%10");
    again.ket = QStringLiteral("'%12'");
    ASSERT_EQ(correct(o, again), SaveOutcome::Saved);
    EXPECT_EQ(value(stored), QStringLiteral("%2 %1|JL. \"%1\" NO. 100%%|%%10|'%12'"));
}

TEST_F(PackageSave, ATakeOverCertificateWaitsUnderItsLoan)
{
    addWorking(900, "SERTIFIKAT");
    rules::PackageHeader h = header("WAITING", "001.K0002");
    h.ket = QStringLiteral("TAKE OVER BANK LAIN");
    ASSERT_EQ(registerPackage(h), SaveOutcome::Saved);
    // The status given by the dialog is stored as it is, and a certificate has no wheels, hence 0.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(`status`, '|', jenis_jaminan, '|', roda_kendaraan, '|', no_rekening) "
                                   "FROM $DB.jaminan_header")),
              QStringLiteral("WAITING|SERTIFIKAT|0|001.K0002"));
    // No SLIK or APOLO working row: texts empty, amounts 0, dates empty.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(kode_register_agunan, '|', no_rekening, '|', nilai_agunan, '|', tanggal_pengikatan) "
                                   "FROM $DB.slik_agunan")),
              QStringLiteral("001.000001|001.K0002|0|1899-12-30"));
    // No APOLO working row exists, so even the valuation date, which addApoloWorking would have
    // set, is the empty date. The row is still written, keyed by the loan's account.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(no_rekening, '|', nilai_agunan_tgl_penilaian) FROM $DB.apolo_f0601_agunan")),
              QStringLiteral("001.K0002|1899-12-30"));
}

TEST_F(PackageSave, GoldGetsASlikRowOnlyUnderALoanAndEachItemItsOwnId)
{
    addRecord({});  // 001.000101 is in use: the ids continue above it
    // Both items have the serial E-1, so only the ids drawn for them tell them apart once stored.
    addWorking(17, "EMAS", "17");
    addWorking(18, "EMAS", "18");
    addSlikWorking();
    rules::PackageHeader h = header("MASUK", "001.K0001");
    ASSERT_EQ(registerPackage(h), SaveOutcome::Saved);
    // 001.000101 is taken by the record added above, so two items get 102 and 103, one each.
    EXPECT_EQ(rows(QStringLiteral("SELECT agunan_id FROM $DB.jaminan_dokument ORDER BY agunan_id")),
              (QStringList{QStringLiteral("001.000102"), QStringLiteral("001.000103")}));
    // One SLIK working row serves both items: the save writes it once per document, each time
    // under that document's collateral id.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(kode_register_agunan, '|', no_rekening) FROM $DB.slik_agunan ORDER BY 1")),
              (QStringList{QStringLiteral("001.000102|001.K0001"), QStringLiteral("001.000103|001.K0001")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.apolo_f0601_agunan")), QStringLiteral("0"));

    // The first package's items must leave the working table, or they would be registered a second
    // time. The SLIK working row stays, so the missing account alone decides that no SLIK row
    // follows.
    exec(QStringLiteral("TRUNCATE TABLE %1").arg(w_.documents));
    addWorking(19, "EMAS", "19");
    rules::PackageHeader without = header();
    ASSERT_EQ(registerPackage(without), SaveOutcome::Saved);
    // Still the 2 rows of the first package; gold without an account added none.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.slik_agunan")), QStringLiteral("2"));
}

// Goal: one title number is held by one package until it is released: a
// second package with the same number is refused and leaves nothing; once
// the first is released the number may be registered again.
TEST_F(PackageSave, ATitleNumberHeldByAnotherPackageIsRefused)
{
    addWorking(900, "BPKB");
    rules::PackageHeader first = header();
    ASSERT_EQ(registerPackage(first), SaveOutcome::Saved);
    // The answer is queued before the save because the question is asked while the save is
    // running.
    answers.nextQuestion(false);  // the refusal: no retry
    // The working table still holds B-77, as a registration does not empty it, so the second
    // package offers the same title number.
    rules::PackageHeader second = header();
    EXPECT_EQ(registerPackage(second), SaveOutcome::NotSaved);
    EXPECT_TRUE(answers.anyMessageContains(
        QStringLiteral("Maaf, nomor B-77 sudah terdaftar pada paket 001.000001 yang belum dikeluarkan, data tidak dapat disimpan !")))
        << answers.messageTexts().join(u'|').toStdString();
    // Counting header and documents together shows that the refusal did not leave a header without
    // documents.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_header")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_dokument")), QStringLiteral("1"));

    // The status is set directly, which is enough to show that the check looks at the holder's
    // present status and not at whether the number was ever registered.
    exec(QStringLiteral("UPDATE $DB.jaminan_header SET `status`='KELUAR'"));
    rules::PackageHeader again = header();
    EXPECT_EQ(registerPackage(again), SaveOutcome::Saved);
}

TEST_F(PackageSave, TwoRegistrationsDrawTwoNumbersAndTwoIds)
{
    addWorking(900, "BPKB");
    const auto rows1 = collateral::ReadWorkingDocuments(w_);
    // Both workstations draw before either saves.
    const auto first = collateral::DrawRegistrationNumbers(QStringLiteral("001"), rows1);
    // Nothing has been saved between the two draws. If a draw only looked at the stored packages,
    // both would get the same number; each draw must therefore reserve what it hands out.
    const auto second = collateral::DrawRegistrationNumbers(QStringLiteral("001"), rows1);
    EXPECT_NE(first.nomor, second.nomor);
    EXPECT_NE(first.agunanIds, second.agunanIds);
    int title = 0;
    // The later draw is saved first, so a save must not depend on its number being the next one
    // after the last stored.
    for (const auto* drawn : {&second, &first}) {
        // Two vehicles: a title number is held by one package.
        exec(QStringLiteral("UPDATE %1 SET nomor_bpkb=%2").arg(w_.documents, q(QStringLiteral("B-%1").arg(++title))));
        rules::PackageHeader h = header();
        SaveAction action(QStringLiteral("fr_TransaksiAssetDokumen2"));
        ASSERT_EQ(collateral::RegisterPackage(action, h, w_, *drawn), SaveOutcome::Saved);
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT no_reff) FROM $DB.jaminan_header")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT agunan_id) FROM $DB.jaminan_dokument")), QStringLiteral("2"));
}

TEST_F(PackageSave, ADeclinedRetryLeavesNothing)
{
    addWorking(900, "BPKB");
    addSlikWorking();
    rules::PackageHeader h = header();
    h.nama = QString(120, u'X');  // longer than the header's name column: the server refuses
    answers.nextQuestion(false);
    EXPECT_EQ(registerPackage(h), SaveOutcome::NotSaved);
    // Exactly one question: after the declined retry the save gives up and does not ask again.
    EXPECT_EQ(answers.questionsAsked(), 1);
    // Only the name in the header is bad. The rows for the other tables could have been stored, so
    // zeros everywhere show that they share the header's transaction.
    for (const char* t : {"jaminan_header", "jaminan_dokument", "jaminan_history", "kre_agunan", "slik_agunan", "apolo_f0601_agunan"})
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.%1").arg(QString::fromLatin1(t))), QStringLiteral("0")) << t;
}

TEST_F(PackageSave, ACorrectionWritesBackGoldAndStoresAnAddedItemUnderANewId)
{
    Package gold{QStringLiteral("001.000001")};
    gold.jenis = QStringLiteral("EMAS");
    gold.dokumen = QStringLiteral("EMAS");
    // The stored item's id ends in 50, which lets the expected 51 of the added item show that a
    // new id continues above the ones in use.
    gold.agunanIds = {QStringLiteral("001.000050")};
    addPackage(gold);
    // A package opened by open() counts as not verified, so the stored flag is set to 0 to agree
    // with it before the correction.
    exec(QStringLiteral("UPDATE $DB.jaminan_header SET no_rekening='001.K0001', verifikasi='0'"));
    const rules::OpenedPackage o = open(gold.nomor);
    // There is no WHERE because only the stored item is in the table yet; run after the next line,
    // it would also change the added item.
    exec(QStringLiteral("UPDATE %1 SET berat=25.5, no_seri='E-50'").arg(w_.documents));
    addWorking(17, "EMAS", "17");
    addSlikWorking();
    rules::PackageHeader h = header("MASUK", "001.K0001");
    h.nama = QStringLiteral("SITI AMINAH");
    ASSERT_EQ(correct(o, h), SaveOutcome::Saved);
    // Both go under the same package: the old item keeps id 50 with its new weight and serial,
    // while the added one has lost its provisional "17". Weights come back with two decimals, 10
    // as 10.00.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_reff, '|', agunan_id, '|', berat, '|', IFNULL(no_seri, '')) FROM $DB.jaminan_dokument "
                                  "ORDER BY agunan_id")),
              (QStringList{QStringLiteral("001.000001|001.000050|25.50|E-50"), QStringLiteral("001.000001|001.000051|10.00|E-1")}));
    // The correction writes SLIK rows for the old item and the added one, both from the single
    // working row.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(kode_register_agunan, '|', no_rekening) FROM $DB.slik_agunan ORDER BY 1")),
              (QStringList{QStringLiteral("001.000050|001.K0001"), QStringLiteral("001.000051|001.K0001")}));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nama, '|', user_koreksi) FROM $DB.jaminan_header")), QStringLiteral("SITI AMINAH|off1"));
}

TEST_F(PackageSave, AWaitingPackageTakesTheStatusOfTheDialog)
{
    Package p{QStringLiteral("001.000001")};
    p.agunanIds = {QStringLiteral("001.000060")};
    addPackage(p);
    exec(QStringLiteral("UPDATE $DB.jaminan_header SET `status`='WAITING'"));
    // Opened as WAITING, the same as stored; a different status would look like a change by
    // another user and be refused.
    const rules::OpenedPackage o = open(p.nomor, "WAITING");
    ASSERT_EQ(correct(o, header("MASUK")), SaveOutcome::Saved);
    EXPECT_EQ(value(QStringLiteral("SELECT `status` FROM $DB.jaminan_header")), QStringLiteral("MASUK"));
}

TEST_F(PackageSave, AReleasedPackageChangesItsNoteOnlyAndAnApprovedReprintLosesItsFlag)
{
    Package p{QStringLiteral("001.000001")};
    p.status = QStringLiteral("KELUAR");
    p.agunanIds = {QStringLiteral("001.000060")};
    addPackage(p);
    // Two flags under one number, for the release print and the receipt print. Only the one that
    // belongs to the package's present status may go.
    exec(QStringLiteral("INSERT INTO $DB.flg_cetak (nomor, setting) VALUES ('001.000001', 'ASSET_OUT'), ('001.000001', 'ASSET_IN')"));
    rules::OpenedPackage o = open(p.nomor, "KELUAR");
    // The package was already printed when it was opened. Without this the flag would count as a
    // print made since the opening, which the "printed" case below expects to be refused.
    o.printed = true;
    rules::PackageHeader h = header("KELUAR");
    // This name must not reach the table. The expected SITI AMINAH is the name the package was
    // stored with, while the note does change.
    h.nama = QStringLiteral("TIDAK BERUBAH");
    h.ket = QStringLiteral("PELUNASAN DIPERCEPAT");
    ASSERT_EQ(correct(o, h, true), SaveOutcome::Saved);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nama, '|', ket) FROM $DB.jaminan_header")), QStringLiteral("SITI AMINAH|PELUNASAN DIPERCEPAT"));
    EXPECT_EQ(rows(QStringLiteral("SELECT setting FROM $DB.flg_cetak")), QStringList{QStringLiteral("ASSET_IN")});
}

TEST_F(PackageSave, ALentPackageKeepsEachDocumentsOwnValues)
{
    Package p{QStringLiteral("001.000001")};
    p.agunanIds = {QStringLiteral("001.000071"), QStringLiteral("001.000072")};
    addPackage(p);
    // Lent as 001.000005: the header renumbered, the copies written.
    exec(QStringLiteral("UPDATE $DB.jaminan_header SET `status`='PINJAM', nomor='001.000005', nama='NOTARIS ANDI'"));
    // The lent copies start with the value 0, so the amounts expected at the end can only have
    // come from the working table.
    exec(QStringLiteral("INSERT INTO $DB.jaminan_pinjam (no_reff, jenis, agunan_id, no_pinjam, kode_kantor, nilai_taksasi_detail) "
                        "SELECT no_reff, jenis, agunan_id, '001.000005', kode_kantor, 0 FROM $DB.jaminan_dokument"));
    // The flag is filed under the lending number 001.000005, not under no_reff, so the save has to
    // look it up by the package's current nomor.
    exec(QStringLiteral("INSERT INTO $DB.flg_cetak (nomor, setting) VALUES ('001.000005', 'ASSET_TEMP_OUT')"));
    rules::OpenedPackage o = open(p.nomor, "PINJAM");
    o.printed = true;
    // open() filled the table from jaminan_dokument; a lent package is corrected on its lent
    // copies, so those rows are put in their place.
    exec(QStringLiteral("TRUNCATE TABLE %1").arg(w_.documents));
    // The two documents get different values and vault offices. If the save wrote the values of
    // one document to the whole package, both rows would end up the same and the test would fail.
    exec(QStringLiteral("INSERT INTO %1 (id, no_reff, jenis, agunan_id, no_pinjam, kode_kantor, nilai_taksasi_detail, "
                        "kode_kantor_lokasi_jaminan) SELECT id, no_reff, jenis, agunan_id, no_pinjam, kode_kantor, "
                        "IF(agunan_id='001.000071', 100000000, 250000000), IF(agunan_id='001.000071', '001', '010') "
                        "FROM $DB.jaminan_pinjam")
             .arg(w_.documents));
    rules::PackageHeader h = header("PINJAM");
    h.nama = QStringLiteral("NOTARIS BUDI");
    h.ket = QStringLiteral("BALIK NAMA");
    h.tgl_rencana_kembali = QDate(2024, 3, 29);
    ASSERT_EQ(correct(o, h, true), SaveOutcome::Saved);
    // The values are read from jaminan_dokument, not from the lent copies: the correction has to
    // carry them over document by document, matched by collateral id.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(agunan_id, '|', nilai_taksasi_detail, '|', kode_kantor_lokasi_jaminan) "
                                  "FROM $DB.jaminan_dokument ORDER BY agunan_id")),
              (QStringList{QStringLiteral("001.000071|100000000.00|001"), QStringLiteral("001.000072|250000000.00|010")}));
    // Both lent copies are still there under the lending number, so the correction neither lost
    // nor doubled them.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_pinjam WHERE no_pinjam='001.000005'")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nama, '|', tgl_rencana_kembali) FROM $DB.jaminan_header")),
              QStringLiteral("NOTARIS BUDI|2024-03-29"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.flg_cetak")), QStringLiteral("0"));
}

// What another workstation did after this one opened the package.
struct Meanwhile {
    const char* name;
    // Run between opening and saving. It needs no WHERE, as the test stores one package only.
    const char* statement;
    // A part of the message the user must see; it is searched for, not compared whole.
    const char* message;
};

// WithParamInterface adds the parameter to a fixture that already derives from ::testing::Test;
// TestWithParam would bring in that base a second time.
class CorrectionMeanwhile : public PackageSave, public ::testing::WithParamInterface<Meanwhile> {};

TEST_P(CorrectionMeanwhile, IsRefusedAndChangesNothing)
{
    const Meanwhile& m = GetParam();
    // A verification blocks a correction only under the MANUAL setting, as the guard table shows,
    // so the "verified" case depends on this line.
    setParam(QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QStringLiteral("MANUAL"));
    Package p{QStringLiteral("001.000001")};
    p.agunanIds = {QStringLiteral("001.000060")};
    addPackage(p);
    exec(QStringLiteral("UPDATE $DB.jaminan_header SET verifikasi='0'"));
    // The package must be opened before the statement runs: what the save compares is the state
    // seen here against the state found later.
    rules::OpenedPackage o = open(p.nomor);
    o.manualVerification = true;
    exec(QString::fromLatin1(m.statement));
    rules::PackageHeader h = header();
    h.nama = QStringLiteral("NAMA BARU");
    answers.nextQuestion(false);
    EXPECT_EQ(correct(o, h), SaveOutcome::NotSaved);
    EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(m.message))) << answers.messageTexts().join(u'|').toStdString();
    // The count searches for the new name, so it is 0 both when the header kept its old name and
    // when the header was deleted.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_header WHERE nama='NAMA BARU'")), QStringLiteral("0"));
}

// In the first two cases status and number change together, and the message names what the package
// has become. The "printed" case leaves the package itself alone: the only news is a flag that was
// not there at opening.
INSTANTIATE_TEST_SUITE_P(
    Custody, CorrectionMeanwhile,
    ::testing::Values(
        Meanwhile{"lent", "UPDATE $DB.jaminan_header SET `status`='PINJAM', nomor='001.000009'", "sudah berubah (PINJAM 001.000009)"},
        Meanwhile{"released", "UPDATE $DB.jaminan_header SET `status`='KELUAR', nomor='001.000010'", "sudah berubah (KELUAR"},
        Meanwhile{"deleted", "DELETE FROM $DB.jaminan_header", "sudah dihapus"},
        Meanwhile{"verified", "UPDATE $DB.jaminan_header SET verifikasi='1'", "sudah diverifikasi"},
        Meanwhile{"printed", "INSERT INTO $DB.flg_cetak (nomor, setting) VALUES ('001.000001', 'ASSET_IN')", "sudah dicetak"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
