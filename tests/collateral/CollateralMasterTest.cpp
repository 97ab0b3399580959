// Goal: "Data Master Agunan" keeps collateral records as a loan officer uses
// it: it opens only while the custody module is off; a new record is a
// certificate or a vehicle record, and one with neither number is refused
// and never reported saved; a correction changes neither the record's id
// nor its verification flag; a verified record opens view-only; a delete
// is refused while the record is verified (unless records are verified at
// once) or named in a loan's slot, and a delete the server refuses is
// reported; a record another officer is correcting is refused with his
// name; the search takes the typed text literally.
// Method: the master opened from the menu, its buttons pressed, the entry
// dialog answered as the officer would; the rows read back.
#include "collateral/EntryAgunanKredit.h"
#include "collateral/MasterDataAgunan.h"
#include "core/Locks.h"
#include "tests/collateral/CollateralFixture.h"

#include <QTabWidget>

using namespace coltest;

namespace {

using Master = Tfr_MasterDataAgunan;
using Entry = Tfr_EntryAgunanKredit;

class CollateralMaster : public CollateralDb {
protected:
    // Stands on the record of `id` in the list.
    static void standOn(Master& m, const QString& id)
    {
        const int col = m.MyQAgunan.fieldIndex(QStringLiteral("agunan_id"));
        for (int r = 0; r < m.MyQAgunan.rowCount(); ++r)
            if (m.MyQAgunan.value(r, col).toString() == id) {
                m.DBGrid1->setCurrentRow(r);
                return;
            }
        ADD_FAILURE() << "not listed " << id.toStdString();
    }
    // The next dialog the master opens.
    void nextEntry(const std::function<void(Entry&)>& work)
    {
        answers.nextModal([work](QDialog& d) {
            d.show();
            auto& e = static_cast<Entry&>(d);
            work(e);
            return e.result();
        });
    }
    QString stored(const QString& id, const char* columns)
    {
        return value(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM $DB.kre_agunan WHERE agunan_id=%2")
                         .arg(QString::fromLatin1(columns), q(id)));
    }
};

}  // namespace

TEST_F(CollateralMaster, ClosedWhileTheCustodyModuleKeepsCollateral)
{
    exec(QStringLiteral("DELETE FROM $DB.parameter WHERE id='MODUL_ASET_DOKUMEN'"));
    bool opened = false;
    answers.nextModal([&](QDialog&) {
        opened = true;
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_MasterDataAgunan"));
    EXPECT_FALSE(opened);
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Modul Aset Dokumen Aktif, Silahkan akses melalui Menu Aset Dokumen...!")});
    EXPECT_EQ(value(QStringLiteral("SELECT `value` FROM $DB.parameter WHERE id='MODUL_ASET_DOKUMEN'")), QStringLiteral("YA"));
}

TEST_F(CollateralMaster, ANewVehicleRecordIsSavedByTheDialog)
{
    runFromMenu<Master>("Mfr_MasterDataAgunan", [&](Master& m) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Data Master Agunan"));
        EXPECT_TRUE(m.bt_verifikasi->isHidden());
        nextEntry([&](Entry& e) {
            EXPECT_EQ(e.windowTitle(), QStringLiteral("Tambah Data Master Agunan"));
            EXPECT_EQ(e.agunan_id->text(), QStringLiteral("001.000001"));
            EXPECT_EQ(e.cb_verifikasi->currentText(), QStringLiteral("0"));
            EXPECT_FALSE(e.cb_verifikasi->isEnabled());
            EXPECT_EQ(e.cb_krejenisagunan->currentData().toString(), QStringLiteral("8"));
            type(e, "no_rekening", QStringLiteral("001.K0001"));
            EXPECT_EQ(e.nm_nasabah->text(), QStringLiteral("BUDI SANTOSO"));
            type(e, "no_bpkb", QStringLiteral("bpkb-1"));
            type(e, "jenis_kendaraan", QStringLiteral("motor"));
            type(e, "merk_kendaraan", QStringLiteral("HONDA BEAT"));
            type(e, "jml_roda", QStringLiteral("2"));
            type(e, "tahun_kendaraan", QStringLiteral("2021"));
            type(e, "no_polisi", QStringLiteral("D 1234 AB"));
            type(e, "no_stnk", QStringLiteral("S-9"));
            // A vehicle record: its certificate page is closed.
            EXPECT_FALSE(e.tab_sertifikat->isEnabled());
            e.cb_kreikatanagunan->setCurrentIndex(e.cb_kreikatanagunan->findData(QStringLiteral("f")));
            e.cb_kreikatanagunanClick();
            type(e, "jml_taksasi_agunan", QStringLiteral("15,000,000.00"));
            press(e, "bt_save");
            EXPECT_EQ(e.Tag(), 2);
        });
        press(m, "bt_insert");
        EXPECT_EQ(m.MyQAgunan.rowCount(), 1);
    });
    EXPECT_EQ(stored(QStringLiteral("001.000001"),
                     "kode_kantor, verifikasi, no_rekening_agunan, kend_no_bpkb, kend_jenis_kendaraan, kend_no_stnk, "
                     "IFNULL(tanah_no_shm, '-'), ikatan_agunan_detail, persen_dijaminkan_detail, nilai_taksasi_detail, "
                     "deskripsi_ringkas"),
              QStringLiteral("001|0|001.K0001|BPKB-1|MOTOR|S-9|-|f|80.00|15000000.00|NASABAH A/N BUDI SANTOSO, MOTOR HONDA BEAT "
                             "Roda:2 Tahun 2021, No.Pol : D 1234 AB"));
}

// Neither a certificate nor a vehicle title: the dialog refuses and stays
// open, so no caller takes it for saved.
TEST_F(CollateralMaster, ARecordWithoutANumberIsRefused)
{
    runFromMenu<Master>("Mfr_MasterDataAgunan", [&](Master& m) {
        nextEntry([&](Entry& e) {
            press(e, "bt_save");
            EXPECT_NE(e.Tag(), 2);
            EXPECT_TRUE(e.isVisible());
            e.setTag(0);
            e.reject();
        });
        press(m, "bt_insert");
    });
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("No Sertifikat atau No. BPKB masih kosong...!")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_agunan")), QStringLiteral("0"));
}

// A record whose flag was never set opens for correction showing "1"; the
// correction keeps the stored flag, the id and the other kind's columns.
TEST_F(CollateralMaster, ACorrectionKeepsTheIdAndTheStoredFlag)
{
    Record r;
    r.verifikasi = QString();  // NULL
    addRecord(r);
    exec(QStringLiteral("UPDATE $DB.kre_agunan SET tanah_nama_pemilik='LAMA' WHERE agunan_id='001.000101'"));
    runFromMenu<Master>("Mfr_MasterDataAgunan", [&](Master& m) {
        standOn(m, QStringLiteral("001.000101"));
        nextEntry([&](Entry& e) {
            EXPECT_EQ(e.windowTitle(), QStringLiteral("Entry Agunan Kredit"));
            EXPECT_EQ(e.cb_verifikasi->currentText(), QStringLiteral("1"));
            EXPECT_TRUE(e.agunan_id->isReadOnly());
            EXPECT_EQ(e.Tag(), 0);
            type(e, "nm_bpkb", QStringLiteral("BUDI S"));
            press(e, "bt_save");
            EXPECT_EQ(e.Tag(), 2);
        });
        press(m, "bt_edit");
    });
    EXPECT_EQ(stored(QStringLiteral("001.000101"), "IFNULL(verifikasi, 'NULL'), kend_atas_nama, tanah_nama_pemilik"),
              QStringLiteral("NULL|BUDI S|LAMA"));
    // The record lock is free again.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.daftar_dblock WHERE key_name='AG001.000101' AND `status`='Y'")),
              QStringLiteral("0"));
}

// The server cannot take the record (another workstation holds the table
// longer than the server waits): the failure is reported, nothing is
// stored, and the dialog stays open rather than answer "saved".
TEST_F(CollateralMaster, ASaveTheServerRefusesIsReportedAndNeverSaved)
{
    ztest::testDb().exec(QStringLiteral("SET SESSION lock_wait_timeout=1"));
    zdb::SqlConnection& other = ztest::testDb().other();
    runFromMenu<Master>("Mfr_MasterDataAgunan", [&](Master& m) {
        nextEntry([&](Entry& e) {
            type(e, "no_bpkb", QStringLiteral("B-1"));
            ASSERT_TRUE(other.run(QStringLiteral("LOCK TABLES %1.kre_agunan WRITE").arg(DbName)));
            answers.nextQuestion(false);  // no retry
            press(e, "bt_save");
            EXPECT_TRUE(other.run(QStringLiteral("UNLOCK TABLES")));
            EXPECT_NE(e.Tag(), 2);
            EXPECT_TRUE(e.isVisible());
            e.setTag(0);
            e.reject();
        });
        press(m, "bt_insert");
    });
    ztest::testDb().exec(QStringLiteral("SET SESSION lock_wait_timeout=DEFAULT"));
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Simpan Gagal")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_agunan")), QStringLiteral("0"));
}

// With records verified at once a verified record may be deleted, but it
// is never corrected.
TEST_F(CollateralMaster, AVerifiedRecordOpensViewOnlyAndIsDeletedOnlyUnderOtomatis)
{
    Record r;
    r.verifikasi = QStringLiteral("1");
    addRecord(r);
    runFromMenu<Master>("Mfr_MasterDataAgunan", [&](Master& m) {
        nextEntry([&](Entry& e) {
            EXPECT_FALSE(e.bt_save->isEnabled());
            EXPECT_TRUE(e.bt_cancel->isEnabled());
            EXPECT_TRUE(e.nm_bpkb->isReadOnly());
        });
        press(m, "bt_edit");
        press(m, "bt_delete");
    });
    EXPECT_EQ(answers.messageTexts(), (QStringList{QStringLiteral("Data sudah di Verifikasi, tidak dapat di Koreksi !"),
                                                   QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !")}));
    setParam(QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QStringLiteral("OTOMATIS"));
    answers.clear();
    runFromMenu<Master>("Mfr_MasterDataAgunan", [&](Master& m) {
        answers.nextQuestion(true);  // "Anda sudah yakin menghapus data ini ?"
        press(m, "bt_delete");
        EXPECT_EQ(m.MyQAgunan.rowCount(), 0);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_agunan")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT ket FROM $DB.user_log WHERE kd_menu='fr_MasterDataAgunan' AND ket LIKE 'Hapus%'")),
              QStringLiteral("Hapus Data agunan_id=001.000101 nama_pemilik=BUDI SANTOSO"));
}

TEST_F(CollateralMaster, ARecordNamedInALoanSlotIsNotDeleted)
{
    addRecord({});
    exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id3='001.000101' WHERE no_rekening='001.K0002'"));
    runFromMenu<Master>("Mfr_MasterDataAgunan", [&](Master& m) { press(m, "bt_delete"); });
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Data sudah dipakai oleh system (`%1`.`kredit`), tidak dapat dihapus...!").arg(DbName)});
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_agunan")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.daftar_dblock WHERE key_name='AGU001.000101' AND `status`='Y'")),
              QStringLiteral("0"));
}

// The record is verified on another workstation after the list was read:
// the list still shows it unverified, the server refuses the delete and
// the refusal is reported.
TEST_F(CollateralMaster, ADeleteTheServerRefusesIsReported)
{
    addRecord({});
    runFromMenu<Master>("Mfr_MasterDataAgunan", [&](Master& m) {
        ASSERT_TRUE(ztest::testDb().other().run(
            QStringLiteral("UPDATE %1.kre_agunan SET verifikasi='1' WHERE agunan_id='001.000101'").arg(DbName)));
        answers.nextQuestion(true);   // "Anda sudah yakin menghapus data ini ?"
        answers.nextQuestion(false);  // no retry
        press(m, "bt_delete");
        EXPECT_EQ(m.MyQAgunan.rowCount(), 1);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses hapus Gagal")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_agunan")), QStringLiteral("1"));
}

// Another officer holds the record for correction: this one is refused
// with his name and the dialog does not open.
TEST_F(CollateralMaster, ARecordHeldByAnotherOfficerIsRefusedWithHisName)
{
    addRecord({});
    LockSession other{&ztest::testDb().other(), DbName, QStringLiteral("32"), SystemDate};
    ASSERT_EQ(TakeRecordLock(other, QStringLiteral("AG001.000101"), QDateTime::currentDateTime()), LockTake::Taken);
    bool opened = false;
    runFromMenu<Master>("Mfr_MasterDataAgunan", [&](Master& m) {
        answers.nextModal([&](QDialog&) {
            opened = true;
            return int(QDialog::Rejected);
        });
        press(m, "bt_edit");
    });
    EXPECT_FALSE(opened);
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("User BUDI PEMERIKSA sedang mengakses nomor tersebut, harap menunggu sampai terminal lain "
                                         "selesai...")});
}

// The search box's text is matched as typed: "%" and "_" stand for
// themselves; the list is searched from the sixth character or on Enter.
TEST_F(CollateralMaster, TheSearchTakesTheTypedTextLiterally)
{
    addRecord({QStringLiteral("001.000101"), QStringLiteral("001"), QStringLiteral("0"), QStringLiteral("BUDI SANTOSO")});
    addRecord({QStringLiteral("001.000102"), QStringLiteral("001"), QStringLiteral("0"), QStringLiteral("AGUS_100%")});
    runFromMenu<Master>("Mfr_MasterDataAgunan", [&](Master& m) {
        EXPECT_EQ(m.MyQAgunan.rowCount(), 2);
        m.Edit1->setText(QStringLiteral("SANT"));
        EXPECT_EQ(m.MyQAgunan.rowCount(), 2);  // four characters: no search yet
        m.Edit1->setText(QStringLiteral("SANTOS"));
        EXPECT_EQ(m.MyQAgunan.rowCount(), 1);
        m.Edit1->setText(QStringLiteral("%"));
        QTest::keyClick(m.Edit1, Qt::Key_Return);
        EXPECT_EQ(m.MyQAgunan.rowCount(), 1);
        EXPECT_EQ(m.MyQAgunan.text(QStringLiteral("agunan_id")), QStringLiteral("001.000102"));
        m.Edit1->setText(QStringLiteral("_"));
        QTest::keyClick(m.Edit1, Qt::Key_Return);
        EXPECT_EQ(m.MyQAgunan.rowCount(), 1);
    });
}
