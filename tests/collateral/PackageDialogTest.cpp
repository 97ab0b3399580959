// Goal: a custody officer registers and corrects a document package end to
// end from the register: "&Insert" opens the package dialog, a vehicle
// title or a land certificate is entered in its dialog and lands in the
// working tables with its SLIK and APOLO rows, and OK stores the package
// with its collateral id; "&Edit" opens a stored package with its
// documents and saves what was changed. A working-table write the server
// refuses is shown and the document is not taken as added. A certificate
// keeps its number under its kind and reads back as that kind; a gold item
// is proposed the collateral id after the highest in use; a document added
// in this showing can be removed with its regulator rows, a stored one
// cannot. The package's OK check is a table.
// Method: the register opened on the private server, the dialogs answered
// through the scripted modal handlers, the custody and working tables read
// back.
#include "collateral/EntryAssetBPKB.h"
#include "collateral/EntryAssetDokumen2.h"
#include "collateral/EntryAssetEmas.h"
#include "collateral/EntryAssetSertifikat.h"
#include "collateral/TransaksiAssetDokumen2.h"
#include "collateral/rules/DocumentRows.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/EntryWidgets.h"
#include "security/OtorisasiCetak.h"
#include "tests/collateral/CollateralFixture.h"

#include <memory>

using namespace coltest;
namespace rules = collateral::rules;

namespace {

// ---- The OK check of the package dialog

struct OkCase {
    const char* name;
    rules::PackageHeaderInput in;
    bool complete;
};

rules::PackageHeaderInput input(const char* status, int documents, const char* remark = "")
{
    rules::PackageHeaderInput in;
    in.nama = QStringLiteral("BUDI");
    in.alamat = QStringLiteral("JL. MAWAR 2");
    in.kota = QStringLiteral("PADANG");
    in.status = QString::fromLatin1(status);
    in.documents = documents;
    in.keterangan = QString::fromLatin1(remark);
    return in;
}

class PackageOk : public ::testing::TestWithParam<OkCase> {};

TEST_P(PackageOk, NeedsPartyDocumentAndRemarkOutsideMasuk)
{
    EXPECT_EQ(rules::PackageComplete(GetParam().in), GetParam().complete);
}

rules::PackageHeaderInput without(rules::PackageHeaderInput in, QString rules::PackageHeaderInput::*field)
{
    in.*field = QStringLiteral("  ");
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Custody, PackageOk,
    ::testing::Values(OkCase{"masukWithOneDocument", input("MASUK", 1), true},
                      OkCase{"noDocumentInAnyList", input("MASUK", 0), false},
                      OkCase{"blankName", without(input("MASUK", 1), &rules::PackageHeaderInput::nama), false},
                      OkCase{"blankAddress", without(input("MASUK", 1), &rules::PackageHeaderInput::alamat), false},
                      OkCase{"blankCity", without(input("MASUK", 1), &rules::PackageHeaderInput::kota), false},
                      OkCase{"waitingWithoutRemark", input("WAITING", 1), false},
                      OkCase{"waitingWithRemark", input("WAITING", 1, "TAKE OVER BANK X"), true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The dialogs on the private server

class PackageDialog : public CollateralDb {
protected:
    void SetUp() override
    {
        CollateralDb::SetUp();
        for (const char* t : {"slik_agunan", "apolo_f0601_agunan", "sys_save_token", "jaminan_merk_kendaraan",
                              "jaminan_type_kendaraan", "jaminan_jenis_kendaraan"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("INSERT INTO $DB.jaminan_merk_kendaraan (kd_merk, nm_merk) VALUES ('HND', 'HONDA'), ('YMH', 'YAMAHA')"));
        exec(QStringLiteral("INSERT INTO $DB.jaminan_type_kendaraan (kd_type, nm_type, kd_merk) VALUES ('BEAT', 'BEAT', 'HND'), "
                            "('NMAX', 'NMAX', 'YMH')"));
        exec(QStringLiteral("INSERT INTO $DB.jaminan_jenis_kendaraan (kd_jenis, nm_jenis) VALUES ('MT', 'MOTOR')"));
        register_ = std::make_unique<Tfr_TransaksiAssetDokumen2>();
        register_->show();
    }
    void TearDown() override
    {
        register_.reset();
        CollateralDb::TearDown();
    }

    // The title a custody officer types; the SLIK segment is left "Indent".
    static void fillTitle(Tfr_EntryAssetBPKB& d, const char* number)
    {
        d.no_bpkb->setText(QString::fromLatin1(number));
        d.jml_silinder->setText(QStringLiteral("110"));
        d.no_rangka->setText(QStringLiteral("RK-1"));
        d.no_mesin->setText(QStringLiteral("MS-1"));
        d.warna->setText(QStringLiteral("HITAM"));
        d.no_polisi->setText(QStringLiteral("BA 1234 XY"));
        d.no_stnk->setText(QStringLiteral("STNK-9"));
        d.sandi_jenis_agunan->setText(QStringLiteral("220"));
        d.sandi_jenis_agunanExit();
        d.sandi_nilai_agunan_penilai->setText(QStringLiteral("1"));
        d.sandi_nilai_agunan_penilaiExit();
        d.slik_dati2_agunan->setText(QStringLiteral("0191"));
    }

    // The package dialog of the next Insert or Edit runs `body`; its result
    // is what body leaves.
    void onPackageDialog(std::function<void(Tfr_EntryAssetDokumen2&)> body)
    {
        answers.nextModal([body](QDialog& dialog) {
            dialog.show();
            body(static_cast<Tfr_EntryAssetDokumen2&>(dialog));
            return dialog.result();
        });
    }
    // The next entry dialog of kind T: filled by `fill`, then "Simpan".
    template <typename T>
    void onEntry(std::function<void(T&)> fill, bool save = true)
    {
        answers.nextModal([fill, save](QDialog& dialog) {
            dialog.show();
            auto& d = static_cast<T&>(dialog);
            fill(d);
            if (save)
                d.bt_save->click();
            else
                d.bt_cancel->click();
            return dialog.result();
        });
    }
    static void fillHeader(Tfr_EntryAssetDokumen2& d)
    {
        d.nama->setText(QStringLiteral("BUDI SANTOSO"));
        d.alamat->setPlainText(QStringLiteral("JL. MAWAR 2"));
        d.kota->setText(QStringLiteral("PADANG"));
    }

    std::unique_ptr<Tfr_TransaksiAssetDokumen2> register_;
};

TEST_F(PackageDialog, InsertRegistersATitleWithItsRegulatorRows)
{
    onPackageDialog([this](Tfr_EntryAssetDokumen2& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Tambah Data Aset Dokumen"));
        EXPECT_FALSE(d.PageControl1->isTabVisible(Tfr_EntryAssetDokumen2::TabLain));
        fillHeader(d);
        onEntry<Tfr_EntryAssetBPKB>([](Tfr_EntryAssetBPKB& e) {
            // The owner comes from the package, the id is still to be drawn.
            EXPECT_EQ(e.nm_bpkb->text(), QStringLiteral("BUDI SANTOSO"));
            EXPECT_EQ(e.agunan_id->text(), QStringLiteral("NEW"));
            fillTitle(e, "BPKB-555");
        });
        d.bt_tambah->click();
        // One title per package: the other kinds go, the add button too.
        EXPECT_FALSE(d.PageControl1->isTabVisible(Tfr_EntryAssetDokumen2::TabSertifikat));
        EXPECT_FALSE(d.bt_tambah->isVisible());
        d.bt_save->click();
    });
    register_->bt_insert->click();
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(nomor, '|', `status`, '|', jenis_jaminan, '|', roda_kendaraan, '|', nama) FROM "
                                  "$DB.jaminan_header")),
              QStringList{QStringLiteral("001.000001|MASUK|BPKB|2|BUDI SANTOSO")});
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_reff, '|', agunan_id, '|', nomor_bpkb, '|', kd_merk, '|', kd_type, '|', "
                                  "no_polisi) FROM $DB.jaminan_dokument")),
              QStringList{QStringLiteral("001.000001|001.000001|BPKB-555|HND|BEAT|BA 1234 XY")});
    // Without a loan account the regulator rows are keyed by the new id.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(kode_register_agunan, '|', no_rekening, '|', kode_status_agunan, '|', "
                                  "bukti_kepemilikan, '|', kode_kab_kota) FROM $DB.slik_agunan")),
              QStringList{QStringLiteral("001.000001|001.000001|2|BPKB|0191")});
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_agunan, '|', jenis_agunan, '|', nilai_agunan_penilai) FROM "
                                  "$DB.apolo_f0601_agunan")),
              QStringList{QStringLiteral("001.000001|220|1")});
    EXPECT_EQ(register_->Edit1->text(), QStringLiteral("001.000001"));
}

TEST_F(PackageDialog, ARefusedWorkingRowIsShownAndTheDocumentNotTakenAsAdded)
{
    onPackageDialog([this](Tfr_EntryAssetDokumen2& d) {
        fillHeader(d);
        // The SLIK working table is gone: the title's regulator row cannot
        // be written.
        exec(QStringLiteral("DROP TABLE %1").arg(register_->TableTempADSLIK));
        onEntry<Tfr_EntryAssetBPKB>([](Tfr_EntryAssetBPKB& e) { fillTitle(e, "BPKB-556"); });
        d.bt_tambah->click();
        EXPECT_EQ(answers.messages().size(), 1u);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("doesn't exist")));
        // Not shown as done: the other kinds stay, the package unchanged.
        EXPECT_TRUE(d.PageControl1->isTabVisible(Tfr_EntryAssetDokumen2::TabSertifikat));
        EXPECT_NE(d.Tag(), 1);
        d.bt_cancel->click();
    });
    register_->bt_insert->click();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_header")), QStringLiteral("0"));
    EXPECT_NE(value(QStringLiteral("SELECT COUNT(*) FROM $DB.wuxo_logbin")), QStringLiteral("0"));
}

TEST_F(PackageDialog, OkWithoutDocumentsIsRefusedAndTakeOverWaitsWithARemark)
{
    onPackageDialog([this](Tfr_EntryAssetDokumen2& d) {
        fillHeader(d);
        d.bt_save->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Data belum lengkap !")});
        EXPECT_TRUE(d.isVisible());
        d.chk_take_over->click();
        EXPECT_EQ(d.status->currentText(), QStringLiteral("WAITING"));
        onEntry<Tfr_EntryAssetBPKB>([](Tfr_EntryAssetBPKB& e) { fillTitle(e, "BPKB-557"); });
        d.bt_tambah->click();
        answers.clear();
        d.bt_save->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Data belum lengkap !")});
        d.keterangan->setPlainText(QStringLiteral("TAKE OVER BANK LAIN"));
        answers.clear();
        // OK closes without "Batalkan Perubahan Data ?" after edits.
        d.bt_save->click();
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_FALSE(d.isVisible());
    });
    register_->bt_insert->click();
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(`status`, '|', ket) FROM $DB.jaminan_header")),
              QStringLiteral("WAITING|TAKE OVER BANK LAIN"));
}

struct StoredKindCase {
    const char* name;
    const char* kind;
    const char* no_shm;
    const char* no_shgb;
    const char* no_ajb;
    bool dueDateKept;
};

class CertificateStoredKind : public PackageDialog, public ::testing::WithParamInterface<StoredKindCase> {};

TEST_P(CertificateStoredKind, KeepsTheNumberUnderItsKindAndReadsBack)
{
    const StoredKindCase& c = GetParam();
    onPackageDialog([&](Tfr_EntryAssetDokumen2& d) {
        fillHeader(d);
        onEntry<Tfr_EntryAssetSertifikat>([&](Tfr_EntryAssetSertifikat& e) {
            e.jenis_sertifikat->setCurrentText(QString::fromLatin1(c.kind));
            e.no_shm_shgb->setText(QStringLiteral("N-100"));
            e.jenis_sertifikatClick();
            e.tgl_jt_shgb->setDate(QDate(2030, 1, 1));
            e.luas_tanah->setText(QStringLiteral("250"));
            for (QLineEdit* f : {e.kelurahan_sertifikat, e.kecamatan_sertifikat, e.propinsi_sertifikat})
                f->setText(QStringLiteral("X"));
            e.sandi_jenis_agunan->setText(QStringLiteral("210"));
            e.sandi_nilai_agunan_penilai->setText(QStringLiteral("2"));
            e.slik_dati2_agunan->setText(QStringLiteral("0191"));
        });
        d.bt_tambah2->click();
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(IFNULL(no_shm,''), '|', IFNULL(no_shgb,''), '|', IFNULL(no_ajb,''), '|', "
                                       "tgl_jt_shgb IS NOT NULL) FROM %1")
                            .arg(register_->TableTempAD)),
                  QStringLiteral("%1|%2|%3|%4")
                      .arg(QString::fromLatin1(c.no_shm), QString::fromLatin1(c.no_shgb), QString::fromLatin1(c.no_ajb))
                      .arg(c.dueDateKept ? 1 : 0));
        // The correction shows it as the same kind and number.
        onEntry<Tfr_EntryAssetSertifikat>(
            [&](Tfr_EntryAssetSertifikat& e) {
                EXPECT_EQ(e.jenis_sertifikat->currentText(), QString::fromLatin1(c.kind));
                EXPECT_EQ(e.no_shm_shgb->text(), QStringLiteral("N-100"));
            },
            false);
        d.bt_koreksi2->click();
        d.setTag(0);
        d.bt_cancel->click();
    });
    register_->bt_insert->click();
}

INSTANTIATE_TEST_SUITE_P(Custody, CertificateStoredKind,
                         ::testing::Values(StoredKindCase{"shm", "SHM", "N-100", "", "", false},
                                           StoredKindCase{"shgb", "SHGB", "", "N-100", "", true},
                                           StoredKindCase{"ajb", "AJB", "", "", "N-100", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackageDialog, GoldIsProposedTheIdAfterTheHighestInUse)
{
    const std::pair<const char*, const char*> cases[] = {{nullptr, "001.000001"}, {"001.000041", "001.000042"}};
    for (const auto& [existing, proposed] : cases) {
        if (existing)
            addRecord(Record{QString::fromLatin1(existing)});
        QString shown;
        onPackageDialog([&](Tfr_EntryAssetDokumen2& d) {
            answers.nextModal([&](QDialog& gold) {
                shown = static_cast<Tfr_EntryAssetEmas&>(gold).agunan_id->text();
                return int(QDialog::Rejected);
            });
            d.bt_tambah_emas->click();
            d.bt_cancel->click();
        });
        register_->bt_insert->click();
        EXPECT_EQ(shown, QString::fromLatin1(proposed));
    }
}

TEST_F(PackageDialog, OnlyADocumentAddedInThisShowingIsRemoved)
{
    addPackage(Package{QStringLiteral("001.000007"), QStringLiteral("001"), QStringLiteral("MASUK"), QStringLiteral("BPKB"), 2,
                       QStringLiteral("SITI AMINAH"), QDate(2024, 3, 1), QDate(), {QStringLiteral("001.000101")},
                       QStringLiteral("BPKB")});
    exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET verifikasi='0'"));
    register_->filter_jenis->setCurrentText(QStringLiteral("MOTOR"));
    register_->bt_searchClick();
    ASSERT_EQ(register_->MyQAssetDokument.rowCount(), 1);
    register_->DBGrid1->setCurrentRow(0);
    onPackageDialog([this](Tfr_EntryAssetDokumen2& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Koreksi Data Asset Dokument BPKB"));
        ASSERT_EQ(d.MyQAssetBPKB.rowCount(), 1);
        d.bt_hapus->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Data sudah tersimpan, tidak dapat dihapus !")});
        EXPECT_EQ(d.MyQAssetBPKB.rowCount(), 1);
        d.setTag(0);
        d.bt_cancel->click();
    });
    register_->bt_edit->click();

    // In a registration the title just added goes, with its SLIK and APOLO
    // working rows.
    onPackageDialog([this](Tfr_EntryAssetDokumen2& d) {
        fillHeader(d);
        onEntry<Tfr_EntryAssetBPKB>([](Tfr_EntryAssetBPKB& e) { fillTitle(e, "BPKB-558"); });
        d.bt_tambah->click();
        answers.clear();
        answers.nextQuestion(true);
        d.bt_hapus->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Yakin menghapus data ini ?")});
        for (const QString& t : {register_->TableTempAD, register_->TableTempADSLIK, register_->TableTempADAPOLO})
            EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), QStringLiteral("0")) << t.toStdString();
        EXPECT_TRUE(d.bt_tambah->isVisible());
        d.setTag(0);
        d.bt_cancel->click();
    });
    register_->bt_insert->click();
}

TEST_F(PackageDialog, EditSavesTheCorrectedTitleAndAnotherOfficeOnlyViews)
{
    addPackage(Package{QStringLiteral("001.000008"), QStringLiteral("001"), QStringLiteral("MASUK"), QStringLiteral("BPKB"), 2,
                       QStringLiteral("SITI AMINAH"), QDate(2024, 3, 1), QDate(), {QStringLiteral("001.000102")},
                       QStringLiteral("BPKB")});
    exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET verifikasi='0', kd_merk='HND', kd_type='BEAT', silinder='110', "
                        "no_rangka='R', no_mesin='M', warna='MERAH', no_polisi='BA 1', no_stnk='S', kota_bpkb='PADANG', alamat_bpkb='JL. MELATI 3', "
                        "jenis_agunan_detail='5', ikatan_agunan_detail='f'"));
    exec(QStringLiteral("UPDATE $DB.jaminan_header SET verifikasi='0', kota='PADANG'"));
    register_->filter_jenis->setCurrentText(QStringLiteral("MOTOR"));
    register_->bt_searchClick();
    ASSERT_EQ(register_->MyQAssetDokument.rowCount(), 1);
    register_->DBGrid1->setCurrentRow(0);
    onPackageDialog([this](Tfr_EntryAssetDokumen2& d) {
        EXPECT_TRUE(d.bt_save->isEnabled());
        onEntry<Tfr_EntryAssetBPKB>([](Tfr_EntryAssetBPKB& e) {
            EXPECT_EQ(e.no_polisi->text(), QStringLiteral("BA 1"));
            e.no_polisi->setText(QStringLiteral("BA 2222 ZZ"));
            e.sandi_jenis_agunan->setText(QStringLiteral("220"));
            e.sandi_nilai_agunan_penilai->setText(QStringLiteral("1"));
        });
        d.bt_koreksi->click();
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        d.bt_save->click();
    });
    register_->bt_edit->click();
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(no_polisi, '|', agunan_id) FROM $DB.jaminan_dokument")),
              QStringLiteral("BA 2222 ZZ|001.000102"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.apolo_f0601_agunan WHERE no_agunan='001.000102'")), QStringLiteral("1"));

    // A user of another office sees the package only.
    loginAs("off2", "32", "010", "010");
    register_->bt_searchClick();
    register_->DBGrid1->setCurrentRow(0);
    answers.clear();
    onPackageDialog([](Tfr_EntryAssetDokumen2& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("View Data Asset Dokument BPKB"));
        EXPECT_FALSE(d.bt_save->isEnabled());
        EXPECT_TRUE(d.bt_koreksi->isEnabled());
        EXPECT_EQ(d.bt_koreksi->text(), QStringLiteral("Lihat"));
        d.bt_cancel->click();
    });
    register_->bt_edit->click();
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Maaf, anda tidak dapat merubah data dari kantor lain...!, Modus diubah menjadi View Only...!")});
}

}  // namespace

namespace {

// Goal: the title and certificate entries check what they are handed: a
// title number already in the package is warned of, one registered before
// offers its newest registration with its SLIK segment; a certificate
// refuses a blank regency code whatever its SLIK status and asks before it
// accepts an SHGB past its due date (the business date itself is not past).
// Method: each entry on a register's working table, shown standalone.
class DocumentEntries : public PackageDialog {};

TEST_F(DocumentEntries, ATitleNumberOfThePackageWarnsAndOneRegisteredBeforeIsPulledFromItsNewestRow)
{
    exec(QStringLiteral("INSERT INTO %1 (id, no_reff, jenis, nomor_bpkb) VALUES (3, 'NEW', 'BPKB', 'B-42')").arg(register_->TableTempAD));
    exec(QStringLiteral("INSERT INTO $DB.jaminan_dokument (no_reff, jenis, agunan_id, nomor_bpkb, nama_bpkb, no_polisi, kd_merk, kd_type) "
                        "VALUES ('001.000001', 'BPKB', '001.000011', 'B-42', 'LAMA', 'BA 1', 'HND', 'BEAT'), "
                        "('001.000002', 'BPKB', '001.000012', 'B-42', 'BARU', 'BA 2', 'YMH', 'NMAX')"));
    exec(QStringLiteral("INSERT INTO $DB.slik_agunan (kode_register_agunan, no_rekening, cif, kode_jenis_segment_fasilitas, "
                        "kode_status_agunan, kode_jenis_agunan, nama_pemilik_agunan, bukti_kepemilikan, alamat_agunan, kode_kab_kota, "
                        "status_paripasu, status_kredit_join, kode_kantor_cabang, operasi_data) VALUES ('001.000012', '001.K0001', "
                        "'001.C01', 'F01', '1', '189', 'BARU', 'BPKB', 'JL. BARU', '0192', 'T', 'T', '001', 'C')"));
    Tfr_EntryAssetBPKB d;
    d.nm_table->setText(register_->TableTempAD);
    d.no_id->setText(QStringLiteral("9"));
    d.show();
    answers.nextQuestion(true);
    d.no_bpkb->setText(QStringLiteral("B-42"));
    d.no_bpkbExit();
    EXPECT_EQ(answers.messageTexts(), (QStringList{QStringLiteral("No. BPKB tersebut sudah ada !"),
                                                   QStringLiteral("Nomor tersebut sudah ada !, tarik data arsip ?")}));
    EXPECT_EQ(d.nm_bpkb->text(), QStringLiteral("BARU"));
    EXPECT_EQ(d.no_polisi->text(), QStringLiteral("BA 2"));
    EXPECT_EQ(docentry::KeyOf(d.kd_merk), QStringLiteral("YMH"));
    EXPECT_EQ(docentry::KeyOf(d.kd_type), QStringLiteral("NMAX"));
    EXPECT_EQ(d.slik_dati2_agunan->text(), QStringLiteral("0192"));
    EXPECT_EQ(d.slik_nm_dati2_agunan->text(), QStringLiteral("KAB. BANDUNG"));
    EXPECT_EQ(d.agunan_id->text(), QString());  // the row's own id stays
    d.setTag(0);
    d.MarkFieldsFilled();
}

TEST_F(DocumentEntries, ACertificateNeedsItsRegencyAndAsksBeforeAnExpiredShgb)
{
    Tfr_EntryAssetSertifikat d;
    d.show();
    d.agunan_id->setText(QStringLiteral("NEW"));
    d.jenis_sertifikat->setCurrentText(QStringLiteral("SHGB"));
    d.jenis_sertifikatClick();
    d.no_shm_shgb->setText(QStringLiteral("G-1"));
    d.luas_tanah->setText(QStringLiteral("90"));
    for (QLineEdit* f : {d.nm_sertifikat, d.kelurahan_sertifikat, d.kecamatan_sertifikat, d.kota_sertifikat, d.propinsi_sertifikat})
        f->setText(QStringLiteral("X"));
    d.alamat_sertifikat->setPlainText(QStringLiteral("JL. X"));
    docentry::SelectKey(d.cb_krejenisagunan, QStringLiteral("6"));
    docentry::SelectKey(d.cb_kreikatanagunan, QStringLiteral("a"));
    d.sandi_jenis_agunan->setText(QStringLiteral("210"));
    d.sandi_nilai_agunan_penilai->setText(QStringLiteral("1"));
    d.slik_status_agunan->setCurrentIndex(1);  // "2 - Indent": the regency is not a required input
    d.tgl_jt_shgb->setDate(SystemDate);
    d.bt_saveClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Kode Dati 2 Agunan belum ditentukan...!")});
    EXPECT_NE(d.Tag(), 2);

    d.slik_dati2_agunan->setText(QStringLiteral("0191"));
    d.tgl_jt_shgb->setDate(SystemDate.addDays(-1));
    answers.clear();
    d.bt_saveClick();  // answered No
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Masa Berlaku SHGB Sudah Expired...!, lanjutkan ?")});
    EXPECT_NE(d.Tag(), 2);

    d.tgl_jt_shgb->setDate(SystemDate);
    answers.clear();
    d.bt_saveClick();
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(d.Tag(), 2);
}

}  // namespace

namespace {

// Goal: a document of the package opens for correction view-only when its
// loan is disbursed or it is verified under "MANUAL" outside the
// verification mode, each with its warning; in the verification mode, or
// without a setting, a verified document can be corrected, and only the
// verification mode opens its verification list.
// Method: the package dialog on a register's working tables holding one
// title (or certificate); the correction's entry dialog looked at.
struct LockCase {
    const char* name;
    bool title;
    const char* setting;
    int verifyMode;
    bool disbursed;
    const char* warning;  // empty: opens for correction
    bool verificationList;
};

class DocumentLock : public PackageDialog, public ::testing::WithParamInterface<LockCase> {};

TEST_P(DocumentLock, OpensTheCorrectionAsTheGuardsSay)
{
    const LockCase& c = GetParam();
    setParam(QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QString::fromLatin1(c.setting));
    exec(QStringLiteral("INSERT INTO %1 (id, no_reff, jenis, agunan_id, nomor_bpkb, no_shm, verifikasi) VALUES (4, '001.000020', %2, "
                        "'001.000120', 'B-1', 'S-1', '1')")
             .arg(register_->TableTempAD, q(c.title ? QStringLiteral("BPKB") : QStringLiteral("SERTIFIKAT"))));
    if (c.disbursed) {
        exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1='001.000120' WHERE no_rekening='001.K0001'"));
        exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans) VALUES (1, '001.K0001', '100')"));
    }
    Tfr_EntryAssetDokumen2 d;
    d.bindWorkingTables({register_->TableTempAD, register_->TableTempADSLIK, register_->TableTempADAPOLO});
    d.packageNoReff = QStringLiteral("001.000020");
    DokumenVerifyMode = c.verifyMode;
    bool saveEnabled = false, listEnabled = false;
    answers.nextModal([&](QDialog& entry) {
        auto& e = static_cast<DocumentEntryDialog&>(entry);
        entry.show();
        saveEnabled = e.bt_save->isEnabled();
        listEnabled = e.cb_verifikasi->isEnabled();
        return int(QDialog::Rejected);
    });
    (c.title ? d.bt_koreksi : d.bt_koreksi2)->click();
    DokumenVerifyMode = 0;
    EXPECT_EQ(answers.messageTexts(), *c.warning ? QStringList{QString::fromLatin1(c.warning)} : QStringList{});
    EXPECT_EQ(saveEnabled, !*c.warning);
    EXPECT_EQ(listEnabled, c.verificationList);
    exec(QStringLiteral("DELETE FROM $DB.kretrans"));
}

INSTANTIATE_TEST_SUITE_P(
    Custody, DocumentLock,
    ::testing::Values(
        LockCase{"verifiedUnderManual", true, "MANUAL", 0, false, "Maaf, Data sudah diverifikasi, tidak dapat dikoreksi !", false},
        LockCase{"verifiedInVerificationMode", true, "MANUAL", 1, false, "", true},
        LockCase{"verifiedWithoutSetting", true, "", 0, false, "", false},
        LockCase{"titleOfADisbursedLoan", true, "", 0, true, "Maaf, Data sudah Go Live (Cair), dan tidak dapat dikoreksi...!", false},
        LockCase{"certificateOfADisbursedLoan", false, "", 0, true,
                 "Maaf, Data (001.K0001) sudah Go Live (Cair), dan tidak dapat dikoreksi...!", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Goal: a mode that needs an approval hands the package back only when the
// request is approved: a refused request leaves the dialog open and the
// next OK asks again. A picked handling kind sets the planned return to the
// business date plus its days.
// Method: the package dialog on a register's working tables holding one
// other document; the request form and the list picker answered.
TEST_F(PackageDialog, ARefusedApprovalKeepsTheDialogAndAHandlingKindSetsTheReturn)
{
    exec(QStringLiteral("INSERT INTO %1 (id, no_reff, jenis, lain_lain) VALUES (1, '1', 'LAIN', 'SURAT KUASA')").arg(register_->TableTempAD));
    exec(QStringLiteral("DELETE FROM $DB.jaminan_pengurusan"));
    exec(QStringLiteral("INSERT INTO $DB.jaminan_pengurusan (id, jenis_pengurusan, jangka_waktu) VALUES (1, 'BALIK NAMA', '14')"));
    SystemDate = QDate(2024, 1, 31);
    Tfr_EntryAssetDokumen2 d;
    d.bindWorkingTables({register_->TableTempAD, register_->TableTempADSLIK, register_->TableTempADAPOLO});
    d.setMode(rules::PackageMode::Lending);
    d.show();
    ASSERT_TRUE(d.bt_jenis_pengurusan->isVisible());
    answers.nextModal([](QDialog& picker) {
        picker.show();
        static_cast<Tfr_TemplateMasterData&>(picker).bt_pilih->click();
        return int(QDialog::Accepted);
    });
    d.bt_jenis_pengurusan->click();
    EXPECT_EQ(d.jenis_pengurusan->text(), QStringLiteral("BALIK NAMA"));
    EXPECT_EQ(d.tgl_rencana_kembali->date(), QDate(2024, 2, 14));

    fillHeader(d);
    d.keterangan->setPlainText(QStringLiteral("BALIK NAMA DI SAMSAT"));
    ASSERT_EQ(DokumenNeedsApproval, 1);  // the setting is not "OTOMATIS"
    int requests = 0;
    for (int round = 0; round < 2; ++round)
        answers.nextModal([&](QDialog& request) {
            ++requests;
            EXPECT_EQ(request.windowTitle(), QStringLiteral("Form Permintaan Otorisasi PINJAM"));
            return int(QDialog::Rejected);
        });
    d.bt_save->click();
    d.bt_save->click();
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.Tag(), 2);
    EXPECT_TRUE(CetakSubject.startsWith(QStringLiteral("Update Status PINJAM Asset Dokumen ")));
    d.setTag(0);
    d.bt_cancel->click();
    EXPECT_EQ(DokumenNeedsApproval, 0);  // reset when the dialog closes
}

}  // namespace

namespace {

// Goal: two workstations on one package: a correction opened before another
// workstation lent the package is refused at its save with the reason, and
// nothing of it is written.
// Method: Edit from the register; while the dialog is open the package is
// moved to "PINJAM" as the lending would; OK pressed, the retry declined.
TEST_F(PackageDialog, ACorrectionOfAPackageLentMeanwhileIsRefused)
{
    addPackage(Package{QStringLiteral("001.000009"), QStringLiteral("001"), QStringLiteral("MASUK"), QStringLiteral("SERTIFIKAT"), 0,
                       QStringLiteral("SITI AMINAH"), QDate(2024, 3, 1), QDate(), {QStringLiteral("001.000103")},
                       QStringLiteral("SERTIFIKAT")});
    exec(QStringLiteral("UPDATE $DB.jaminan_header SET verifikasi='0', kota='PADANG'"));
    register_->filter_jenis->setCurrentText(QStringLiteral("SERTIFIKAT"));
    register_->bt_searchClick();
    ASSERT_EQ(register_->MyQAssetDokument.rowCount(), 1);
    register_->DBGrid1->setCurrentRow(0);
    onPackageDialog([](Tfr_EntryAssetDokumen2& d) {
        d.nama->setText(QStringLiteral("SITI AMINAH BINTI ALI"));
        exec(QStringLiteral("UPDATE $DB.jaminan_header SET `status`='PINJAM', nomor='001.000010' WHERE no_reff='001.000009'"));
        d.bt_save->click();
    });
    register_->bt_edit->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sudah berubah (PINJAM 001.000010")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nama, '|', `status`) FROM $DB.jaminan_header")), QStringLiteral("SITI AMINAH|PINJAM"));
}

}  // namespace
