// Goal: a customer is registered and changed through the browser exactly as
// entered: every field stored in its column and shown back by the edit, the
// whole record written in one transaction under a number nobody else holds,
// and the entry's checks (duplicate identity number, "QQ" names, address
// format, watch-list release at two levels) refusing what they must.
// Method: the browser opened from the menu, the entry dialog filled field by
// field, questions and authorisations answered from the script; the rows
// read back from the test schema.
#include "tests/customer/CustomerScreenFixture.h"
#include "tests/support/ScreenShape.h"


#include <QBuffer>
#include <QImage>

using namespace custtest;

// The tests share one pattern: answers for modal dialogs, file names and questions are queued
// first, then a button is pressed, and the queued handler drives the dialog while that press is
// still running. A handler returns the dialog's result code, and the stored rows are checked once
// the browser or entry helper has come back. Tag() equal to 2 is the mark of a completed save, so
// refusals are tested as "not 2" together with a row count.
class CustomerEntry : public CustomerScreens {};

namespace {

// Writes a one-colour JPEG of the given size and returns its path. The tests only look at the
// dimensions, so the content does not matter. The name is appended to appDir as it is, without a
// separator being added, and a file of the same name is overwritten.
QString writePicture(const QString& name, QSize size)
{
    // A QImage made from a size alone has uninitialised pixels, so it has to be filled before it
    // is saved.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = ztest::testDb().appDir + name;
    image.save(path, "JPEG");
    return path;
}

// The fields an edit must show back as they were entered. The "Lainnya"
// regency and province are not among them: the edit shows the customer
// row's regulator codes there, as the older layout did.
void expectSameRecord(const customer::IndividualCustomer& a, const customer::IndividualCustomer& b)
{
// The macro prints the field's name when a comparison fails, which a bare EXPECT_EQ on two strings
// would leave hard to find among so many. EXPECT rather than ASSERT lets one run report every
// field that differs.
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
    SAME(nasabah_id); SAME(kode_kantor); SAME(verified); SAME(tgl_register); SAME(gelar1); SAME(gelar2);
    SAME(nm_nasabah); SAME(nm_alias); SAME(jenis_kelamin); SAME(tempat_lahir); SAME(tgl_lahir); SAME(jenis_id);
    SAME(no_identitas); SAME(ktp_seumur_hidup); SAME(tgl_expired_identitas); SAME(agama); SAME(status_nikah);
    SAME(nm_gadis_ibu_kandung); SAME(ktp_alamat); SAME(alamat); SAME(kelurahan); SAME(kecamatan); SAME(no_telp1);
    SAME(no_telp2); SAME(kode_pos); SAME(pekerjaan); SAME(pendidikan); SAME(warganegara); SAME(black_list);
    SAME(ket_black_list); SAME(ket_warning_black_list); SAME(nm_kantor); SAME(nm_istansi); SAME(no_telp_kantor);
    SAME(surat_email); SAME(email_kantor); SAME(keterangan_kantor); SAME(tujuan_pembukaan_rekening); SAME(penghasilan_utama);
    SAME(sumber_penghasilan); SAME(pemasukan_perbulan); SAME(freq_pemasukan); SAME(pengeluaran_perbulan);
    SAME(freq_pengeluaran); SAME(sumber_dana_setoran); SAME(tujuan_penggunaan_dana); SAME(no_rekening_bank);
    SAME(slik_kode_negara); SAME(perusahaan_debitur); SAME(melanggar_BMPK); SAME(melampaui_BMPK); SAME(jenis_debitur);
    SAME(no_passport); SAME(keterangan_perorangan); SAME(npwp_perorangan); SAME(slik_kode_gelar); SAME(no_kk);
    SAME(nm_pasangan); SAME(tgl_lahir_pasangan); SAME(tgl_nikah_pasangan); SAME(hobi_pasangan); SAME(alamat_legal);
    SAME(alamat_tagih); SAME(no_id_pasangan); SAME(jml_tanggungan); SAME(janji_pisah_harta); SAME(slik_kode_pekerjaan);
    SAME(slik_kode_hub_ljk); SAME(slik_kode_gol_debitur); SAME(slik_kode_sektor_ekonomi); SAME(sandi_jenis_pihak_terkait);
    SAME(sandi_hubungan_pihak_terkait); SAME(resi_ektp);
    // The three addresses have the same members, so they are compared in one loop over pairs of
    // pointers, which avoids copying the blocks. SAME cannot be used inside it because it is tied
    // to the names a and b.
    for (const auto& [x, y] : {std::pair{&a.ktp, &b.ktp}, std::pair{&a.surat, &b.surat}, std::pair{&a.kantor, &b.kantor}}) {
        EXPECT_EQ(x->alamat1, y->alamat1); EXPECT_EQ(x->rt1, y->rt1); EXPECT_EQ(x->rw1, y->rw1);
        EXPECT_EQ(x->kode_kelurahan, y->kode_kelurahan); EXPECT_EQ(x->nm_kelurahan, y->nm_kelurahan);
        EXPECT_EQ(x->kode_kecamatan, y->kode_kecamatan); EXPECT_EQ(x->nm_kecamatan, y->nm_kecamatan);
        EXPECT_EQ(x->kode_kotakab, y->kode_kotakab); EXPECT_EQ(x->nm_kotakab, y->nm_kotakab);
        EXPECT_EQ(x->kode_provinsi, y->kode_provinsi); EXPECT_EQ(x->nm_provinsi, y->nm_provinsi);
        EXPECT_EQ(x->telp3, y->telp3); EXPECT_EQ(x->telp4, y->telp4); EXPECT_EQ(x->fax1, y->fax1);
        EXPECT_EQ(x->kode_pos1, y->kode_pos1);
    }
    SAME(cdd.tglcddedd); SAME(cdd.no_identitas_cdd); SAME(cdd.lokasi_usaha); SAME(cdd.bidang_usaha); SAME(cdd.nilai_transaksi);
    SAME(cdd.kegiatan_usaha); SAME(cdd.struktur_kepemilikkan); SAME(cdd.informasilain); SAME(cdd.produk_jasa);
    SAME(cdd.termasuk_DTTOT); SAME(cdd.levels); SAME(cdd.lama_tinggal); SAME(cdd.detail_pekerjaan);
    SAME(cdd.penghasilan_tambahan); SAME(cdd.catatan); SAME(cdd.pinjaman_lain_ya); SAME(cdd.pinjaman_lain);
    SAME(cdd.hub_usaha_luar_negeri_ya); SAME(cdd.hub_usaha_luar_negeri); SAME(cdd.hub_keluarga_luar_negeri_ya);
    SAME(cdd.hub_keluarga_luar_negeri);
#undef SAME
}

// Reads one value from a customer's row in the given table. The column text goes into the SELECT
// unquoted, so an expression works as well as a name: COUNT(*), HEX(scan_ktp) and "scan_ktp IS
// NULL" are all passed this way below. Only the customer number is quoted. The default .000001 is
// the number the first customer gets in an empty schema.
QString column(const char* table, const char* col, const QString& id = QStringLiteral(".000001"))
{
    return value(QStringLiteral("SELECT %1 FROM %2.%3 WHERE nasabah_id=%4")
                     .arg(QString::fromLatin1(col), DbName, QString::fromLatin1(table), QuotedStr(id)));
}

}  // namespace

// Checks the record by two routes. The raw columns are compared with literals after the insert,
// then the edit dialog is compared with what the first dialog held. Both are needed: a field
// written to and read from the same wrong column would survive the round trip and only fail on the
// column check.
TEST_F(CustomerEntry, InsertStoresEveryFieldAndTheEditShowsItBack)
{
    const QString picture = writePicture(QStringLiteral("ktp_uji.jpg"), QSize(1024, 768));
    // Declared outside both browser sessions because the first one fills it and the second one
    // compares the reloaded record with it.
    customer::IndividualCustomer entered;
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        // Has to be queued before bt_insert is pressed, since the press does not return until the
        // dialog has been answered.
        answers.nextModal([&](QDialog& dlg) {
            // The cast is unchecked, so the button pressed below must open the dialog for
            // individuals and not the one for companies.
            auto& d = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg);
            dlg.show();
            // What a new customer starts with.
            EXPECT_EQ(d.sLabelCaption->text(), "Entry Data Master Nasabah Individu");
            EXPECT_EQ(d.nasabah_id->text(), ".000001");
            EXPECT_EQ(d.cb_verifikasi->currentText(), "0");
            EXPECT_FALSE(d.cb_verifikasi->isEnabled());
            EXPECT_EQ(entryui::KeyOf(d.cb_kantor), "001");
            EXPECT_EQ(d.tgl_register->date(), SystemDate);
            EXPECT_EQ(d.cb_status_nikah->currentText(), "Menikah");
            EXPECT_EQ(entryui::KeyOf(d.cb_identitas), "1");
            EXPECT_EQ(d.slik_kode_hub_ljk->text(), "N");
            EXPECT_EQ(d.slik_kode_gol_debitur->text(), "S14");
            EXPECT_EQ(d.slik_nm_negara->text(), "INDONESIA");
            EXPECT_EQ(d.cdd->bidang_usaha->text(), "PEGAWAI SWASTA");

            // Fills the dialog with the standard test person. The lines after it set further
            // fields and must stay behind it, or the filling could overwrite them.
            fillIndividual(d);
            d.cb_status_nikah->setCurrentIndex(1);
            type(d, "no_kk", QStringLiteral("3273010101100001"));
            type(d, "nm_pasangan", QStringLiteral("SITI RAHAYU"));
            type(d, "no_id_pasangan", QStringLiteral("3273014503920002"));
            type(d, "hobi_pasangan", QStringLiteral("MEMBACA"));
            d.tgl_lahir_pasangan->setDate(QDate(1992, 3, 5));
            d.tgl_nikah_pasangan->setDate(QDate(2015, 6, 20));
            d.jml_tanggungan->setValue(2);
            // List positions are not what is stored: position 2 here must arrive in langgar_bmpk
            // as "N", and position 0 of the next list in janji_pisah_harta as "Y".
            d.cb_melanggar_BMPK->setCurrentIndex(2);
            d.cb_janji_pisah_harta->setCurrentIndex(0);
            type(d, "no_passport", QStringLiteral("A1234567"));
            type(d, "ktp_telp4", QStringLiteral("081298765432"));
            d.cdd->chkpinjaman_lain_nilai->setChecked(true);
            d.cdd->pinjaman_lain->setText(QStringLiteral("BANK SEJAHTERA"));
            d.cdd->produk_jasa->setCurrentIndex(1);
            // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the
            // signal is sent by hand to run whatever the dialog attaches to a real choice.
            // Position 1 must end up as score 2 in produk_jasa_nilai.
            emit d.cdd->produk_jasa->activated(1);
            // The apostrophe would break an SQL statement built without quoting, so this name
            // tests the escaping on insert and, after the edit, in the history row too.
            type(d, "nm_alias", QStringLiteral("O'NEIL"));

            addChild(d, QStringLiteral("ANAK PERTAMA"), QDate(2016, 7, 1));
            // An heir whose birth date was left at the business date has none.
            answers.nextModal([](QDialog& h) {
                // The birth date is deliberately not touched here; the empty waris_tgl_lahir
                // checked further down depends on that.
                auto& heir = static_cast<Tfr_EntryNasabahAhliWaris&>(h);
                heir.nm_ahli_waris->setText(QStringLiteral("SITI RAHAYU"));
                heir.jenis_kelamin_ahli_waris->setCurrentIndex(1);
                heir.hubungan_ahli_waris->setText(QStringLiteral("ISTRI"));
                heir.alamat_ahli_waris->setText(QStringLiteral("JL. MAWAR NO. 5"));
                heir.bt_save->click();
                // Returns what the click on save left as the result instead of a fixed Accepted,
                // so an heir the dialog refused is not passed off as accepted.
                return h.result();
            });
            press(d, "bt_insert_waris");
            // The file name must be waiting before the button is pressed, because the press itself
            // asks for it.
            answers.nextFileName(picture);
            press(d, "bt_ganti_ktp");
            EXPECT_EQ(d.label_ukuran_ktp->text(), "Source : 1024 Pixel x 768 Pixel");

            // The snapshot is taken from the inputs before saving, so the later comparison is
            // against what was entered and not against anything the save may have changed.
            entered = d.readCustomer();
            press(d, "bt_save");
            // On failure the collected messages are printed, since the reason for a refused save
            // is shown to the user in a message and would otherwise be lost.
            EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(QStringLiteral(" | ")).toStdString();
            return d.result();
        });
        press(f, "bt_insert");
        // The browser must come back positioned on the new customer, not merely have him somewhere
        // in its list.
        EXPECT_EQ(f.MyQNasabah.text(QStringLiteral("nasabah_id")), ".000001");
    });

    EXPECT_EQ(column("nasabah", "nama_nasabah"), "BUDI SANTOSO");
    EXPECT_EQ(column("nasabah", "nama_alias"), "O'NEIL");
    EXPECT_EQ(column("nasabah", "verifikasi"), "0");
    EXPECT_EQ(column("nasabah", "tgllahir"), "1990-03-05");
    EXPECT_EQ(column("nasabah", "telpon"), "081234567890");
    // The number typed into ktp_telp4 belongs in the column hp, while telpon holds a different
    // one; distinct values show up a swap of the two.
    EXPECT_EQ(column("nasabah", "hp"), "081298765432");
    EXPECT_EQ(column("nasabah", "alamat"), "JL. MAWAR NO. 5");
    EXPECT_EQ(column("nasabah", "kota_kab"), "0191");
    EXPECT_EQ(column("nasabah", "propinsi"), "0100");
    // Stored as a plain decimal with a point and two places. The edit shows the same amount with
    // thousands separators, 125,000,000.50, so the text on screen cannot be compared with the
    // column directly.
    EXPECT_EQ(column("nasabah", "penghasilan_utama"), "125000000.50");
    EXPECT_EQ(column("nasabah", "jumlah_tanggungan"), "2");
    EXPECT_EQ(column("nasabah", "langgar_bmpk"), "N");
    EXPECT_EQ(column("nasabah", "janji_pisah_harta"), "Y");
    EXPECT_EQ(column("nasabah", "negara_domisili"), "ID");
    EXPECT_EQ(column("nasabah", "tgl_pernikahan_suami_atau_istri"), "2015-06-20");
    EXPECT_EQ(column("nasabah", "userid"), "501");
    EXPECT_EQ(column("nasabah", "flag_resi_ektp"), "1");
    EXPECT_EQ(column("nasabah_alamat", "surat_alamat"), "JL. MAWAR NO. 5");
    EXPECT_EQ(column("nasabah_alamat", "kerja_alamat"), "JL. SETIABUDI NO. 1");
    EXPECT_EQ(column("nasabah_alamat", "ktp_kota_kab"), "0191");
    // Scores in this table count from 1 while list positions count from 0, so the first level is
    // stored as 1 and the second as 2.
    EXPECT_EQ(column("nasabah_cdd_edd", "bidang_usaha_nilai"), "1");
    EXPECT_EQ(column("nasabah_cdd_edd", "produk_jasa_nilai"), "2");
    EXPECT_EQ(column("nasabah_cdd_edd", "pinjaman_lain_nilai"), "1");
    // This customer must leave no row in this table.
    EXPECT_EQ(column("apolo_f0005_nasabah", "COUNT(*)"), "0");
    EXPECT_EQ(column("nasabah_anak", "nama_anak"), "ANAK PERTAMA");
    // Empty, and not the business date the heir dialog was left showing: an untouched date must
    // not be stored as a real birth date.
    EXPECT_EQ(column("nasabah_waris", "waris_tgl_lahir"), "");
    EXPECT_EQ(column("nasabah_waris", "COUNT(*)"), "1");
    QImage stored;
    // The query helper returns text, so the binary picture is fetched as hex digits and turned
    // back into bytes before it is decoded.
    stored.loadFromData(QByteArray::fromHex(column("nasabah_image", "HEX(scan_ktp)").toLatin1()));
    // The 1024 x 768 source is stored reduced to 600 wide. Scaling by the exact ratio would give a
    // height of 450, so the 453 expected here cannot be worked out from the ratio alone.
    EXPECT_EQ(stored.size(), QSize(600, 453));
    // No signature was chosen, so storing the identity card must not put anything in the other
    // picture column.
    EXPECT_EQ(column("nasabah_image", "scan_tanda_tangan"), "");
    // The wording of this line matters beyond the log: the trigger in the next test recognises it
    // by its beginning and cuts the customer number out of it.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu='fr_MasterDataNasabahSLIK' AND ket LIKE 'Entry%'")),
              "Entry Master Data Nasabah : Verifikasi=0, Nasabah id=.000001, Nama Nasabah=BUDI SANTOSO");
    // A row with status 'Y' is a lock still held. None may remain once the entry is closed, or the
    // customer would stay blocked for others.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")), "0");

    // The edit shows everything back; a removed picture is removed.
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        // The edit is opened in a new browser session, so what it shows has to come from the
        // database and not from the first dialog.
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg);
            dlg.show();
            EXPECT_EQ(d.sLabelCaption->text(), "Edit Data Master Nasabah Individu");
            // The number is the key of the rows in all the customer's tables, so an edit must not
            // let it be changed.
            EXPECT_FALSE(d.nasabah_id->isEnabled());
            EXPECT_TRUE(d.bt_save->isEnabled());
            // While the dialog is open the customer is locked under "NAS" followed by his number.
            // This can only be checked from inside the handler, as the lock is released again by
            // the end.
            EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE key_name='NAS.000001' AND status='Y'")),
                      "1");
            customer::IndividualCustomer shown = d.readCustomer();
            expectSameRecord(entered, shown);
            // Children and heirs are held in tables of their own next to the customer record, so
            // expectSameRecord does not cover them and they are counted separately.
            EXPECT_EQ(d.MyQTempAnak.rowCount(), 1);
            EXPECT_EQ(d.MyQTempWaris.rowCount(), 1);
            // Still 600 x 453: loading must not shrink the stored picture a second time.
            EXPECT_EQ(d.scan_ktp->picture().size(), QSize(600, 453));
            EXPECT_EQ(d.jml_penghasilan_utama->text(), "125,000,000.50");
            type(d, "nm_alias", QStringLiteral("BUDI S"));
            press(d, "bt_hapus_ktp");
            press(d, "bt_save");
            EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(QStringLiteral(" | ")).toStdString();
            return d.result();
        });
        press(f, "bt_edit");
    });
    // One field was changed and the other left alone, which shows that the edit writes the new
    // value without damaging its neighbours.
    EXPECT_EQ(column("nasabah", "nama_alias"), "BUDI S");
    EXPECT_EQ(column("nasabah", "nama_nasabah"), "BUDI SANTOSO");
    // "1" needs both a row and a NULL in it: removing the picture empties the column but keeps the
    // customer's row, as a missing row would give no value at all.
    EXPECT_EQ(column("nasabah_image", "scan_ktp IS NULL"), "1");
    // Saving an edit must not add the loaded child again; the count would be 2 if it did.
    EXPECT_EQ(column("nasabah_anak", "COUNT(*)"), "1");
    // The history holds the record as it was before the edit, so it has the old alias while
    // nasabah already has the new one.
    EXPECT_EQ(column("nasabah_history", "nama_alias"), "O'NEIL");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")), "0");
}

// The trigger stands in for the other workstation by storing a customer under the number found in
// the log line. From "... Nasabah id=.000001, Nama Nasabah=BUDI SANTOSO" the inner SUBSTRING_INDEX
// keeps what follows the last "Nasabah id=", and the outer one what precedes the first comma,
// leaving .000001. A change to the wording of that log line therefore disarms this test's trigger.
TEST_F(CustomerEntry, ANumberTakenAtTheSameMomentMakesTheSaveTakeTheNext)
{
    // Another workstation stores the number this one has just taken, right
    // after it was taken (the moment the user log is written).
    execMain(QStringLiteral(
        "CREATE OR REPLACE TRIGGER %1.tr_uji_nomor_diambil AFTER INSERT ON %1.user_log FOR EACH ROW "
        "BEGIN IF NEW.ket LIKE 'Entry Master Data Nasabah%' THEN "
        "INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, jenis_debitur) "
        "VALUES (SUBSTRING_INDEX(SUBSTRING_INDEX(NEW.ket, 'Nasabah id=', -1), ',', 1), 'NASABAH LAIN', '0'); END IF; END"));
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg);
            fillIndividual(d);
            // The child gives the customer a dependent row, which has to move to the new number
            // together with him.
            addChild(d, QStringLiteral("ANAK"));
            press(d, "bt_save");
            return d.result();
        });
        press(f, "bt_insert");
        // The number shown at the end is the one the customer got.
        EXPECT_EQ(f.MyQNasabah.text(QStringLiteral("nasabah_id")), ".000002");
    });
    // Removed straight after use, since it would otherwise fire on later entries that write the
    // same log line to this schema.
    execMain(QStringLiteral("DROP TRIGGER %1.tr_uji_nomor_diambil"));
    // .000001, shown in the dialog, went to the other workstation, which
    // keeps it; this customer and its rows got the next number.
    EXPECT_EQ(column("nasabah", "nama_nasabah", QStringLiteral(".000001")), "NASABAH LAIN");
    EXPECT_EQ(column("nasabah", "nama_nasabah", QStringLiteral(".000002")), "BUDI SANTOSO");
    EXPECT_EQ(column("nasabah_anak", "nama_anak", QStringLiteral(".000002")), "ANAK");
    // The first attempt must not leave due-diligence data behind under the number that now belongs
    // to someone else.
    EXPECT_EQ(column("nasabah_cdd_edd", "COUNT(*)", QStringLiteral(".000001")), "0");
    // Counted over the whole table: one child in total means the failed attempt left no second
    // copy under either number.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_anak")), "1");
    // A number already taken is settled silently by using the next one. A server error, tested
    // below, does ask the user whether to try again.
    EXPECT_EQ(answers.questionsAsked(), 0);
}

// The trigger lets the server reject the due-diligence row, and only for one particular name. The
// customer, address, child and picture belong to the same save, so whatever was written before the
// rejection has to be rolled back with it.
TEST_F(CustomerEntry, AFailedInsertLeavesNothingOfTheCustomer)
{
    execMain(QStringLiteral(
        "CREATE OR REPLACE TRIGGER %1.tr_uji_gagal BEFORE INSERT ON %1.nasabah_cdd_edd FOR EACH ROW "
        "BEGIN IF NEW.nama_nasabah = 'GAGAL SIMPAN' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ditolak server'; END IF; END"));
    const QString picture = writePicture(QStringLiteral("ttd_uji.jpg"), QSize(300, 200));
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg);
            // Only the name differs from the standard person; it has to match the one the trigger
            // looks for, or the save would succeed.
            Person p;
            p.name = QStringLiteral("GAGAL SIMPAN");
            fillIndividual(d, p);
            addChild(d, QStringLiteral("ANAK"));
            // A picture is chosen so that the save has something for nasabah_image too, which
            // makes the empty table checked below meaningful.
            answers.nextFileName(picture);
            press(d, "bt_ganti_ttd");
            press(d, "bt_save");
            return d.result();
        });
        // Answering yes would run into the same trigger again, as it is still in place.
        answers.nextQuestion(false);  // no second try
        press(f, "bt_insert");
    });
    // Dropped before the ASSERT below, which leaves the test at once when it fails and would skip
    // any clean-up placed after it.
    execMain(QStringLiteral("DROP TRIGGER %1.tr_uji_gagal"));
    ASSERT_EQ(answers.questionsAsked(), 1);
    // The user must see the server's own text in front of the program's question, not just that
    // something failed.
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("ditolak server Proses Reset Gagal...!, Coba lagi (Retry 0) ?")));
    for (const char* t : {"nasabah", "nasabah_alamat", "nasabah_anak", "nasabah_cdd_edd", "nasabah_image"})
        EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.") + QString::fromLatin1(t)), "0") << t;
    // The scratch tables are gone with the dialog.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE table_schema=%1 AND table_name LIKE 'MyTcs1%'")
                        .arg(QuotedStr(DbTemp))),
              "0");
}

// Another customer already holds the identity number that the standard person is entered with. The
// other half of the rule, that a customer's own number does not count against him, is exercised by
// the edit in the first test, which saves the record again with its number unchanged.
TEST_F(CustomerEntry, DuplicateIdentityNumberIsRefusedTheOwnIsNot)
{
    addCustomer(QStringLiteral(".000050"), QStringLiteral("ORANG LAIN"), QStringLiteral("3273010503900001"));
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        fillIndividual(d);
        // Drops whatever was reported while the dialog was being filled, so that the check below
        // only sees messages from the save.
        answers.clear();
        press(d, "bt_save");
        EXPECT_NE(d.Tag(), 2);
        EXPECT_TRUE(answers.messageTexts().contains(
            QStringLiteral("No Identitas tersebut kemungkinan sudah ada dalam system...!,\r\n silahkan di cek kembali...!")));
        return int(QDialog::Rejected);
    });
    // The one row is the customer added at the start; the refused entry has added none.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah")), "1");
}

// The name check must work while another page is in front, and must then bring the page with the
// name forward so that the user sees what to correct.
TEST_F(CustomerEntry, QQNameRefusedWhicheverPageShows)
{
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        Person p;
        p.name = QStringLiteral("BUDI QQ SITI");
        fillIndividual(d, p);
        d.sPageControl1->setCurrentIndex(6);
        // The program restored after being minimised: the page stays.
        ztest::restoreAfterMinimising(d);
        // Being on page 6 just before the save is what gives the later check its meaning: the move
        // to page 0 can then only come from the refusal.
        EXPECT_EQ(d.sPageControl1->currentIndex(), 6);
        answers.clear();
        press(d, "bt_save");
        EXPECT_NE(d.Tag(), 2);
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Nama Nasabah tidak boleh menggunakan QQ...!")));
        EXPECT_EQ(d.sPageControl1->currentIndex(), 0);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah")), "0");
}

// One dialog goes through several refusals in turn. Each step corrects the previous mistake before
// making the next, because a leftover error could be reported in place of the one under test.
// Messages pile up along the way, so the last one is the one looked at.
TEST_F(CustomerEntry, AddressWithItsRegionsAndMissingEmailAreRefused)
{
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        Person p;
        p.street = QStringLiteral("JL. MAWAR RT 01 RW 02");
        fillIndividual(d, p);
        answers.clear();
        press(d, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(),
                  "Periksa kembali di Tab Alamat Lama penulisan Alamat KTP, RT, RW, KELURAHAN, KECAMATAN dan KAB/KOTA harap "
                  "dipisahkan...!");
        // All three addresses are retyped without RT and RW, so that none of them can stop the
        // next save before it reaches the e-mail check.
        type(d, "ktp_alamat1", QStringLiteral("JL. MAWAR NO. 5"));
        type(d, "surat_alamat1", QStringLiteral("JL. MAWAR NO. 5"));
        type(d, "kantor_alamat1", QStringLiteral("JL. SETIABUDI NO. 1"));
        // A missing e-mail is a missing field; one typed wrong, a wrong format.
        type(d, "surat_email", QString());
        press(d, "bt_save");
        // Compared as a whole, so the e-mail must be the only thing this message complains about.
        EXPECT_EQ(answers.messageTexts().last(), "Alamat Email masih kosong !\r\n");
        EXPECT_NE(d.Tag(), 2);
        // Not empty, but with nothing after the @, so it passes the check for a missing field and
        // has to fail the one for the format.
        type(d, "surat_email", QStringLiteral("budi@"));
        press(d, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), "Periksa kembali penulisan Alamat Email, Format tidak sesuai");
        EXPECT_NE(d.Tag(), 2);
        // The e-mail is made valid again first, leaving the mother's name as the only fault.
        type(d, "surat_email", QStringLiteral("budi@mail.com"));
        type(d, "nm_gadis_ibu_kandung", QString());
        press(d, "bt_save");
        EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("Nama Ibu Kandung masih kosong !")));
        EXPECT_NE(d.Tag(), 2);
        return int(QDialog::Rejected);
    });
}

// Runs the same entry twice against one listed person: refused at the first level, then approved
// at both. The listed name is longer than the customer's, BUDI SANTOSO BIN AHMAD against BUDI
// SANTOSO, so a hit does not need equal names.
TEST_F(CustomerEntry, WatchListHitIsSavedOnlyAfterReleaseAtBothLevels)
{
    execMain(QStringLiteral("INSERT INTO %1.dttot_individu (id, referensi, jenis, nama) VALUES (9, 'DTTOT/09', 'DTTOT INDIVIDU', "
                            "'BUDI SANTOSO BIN AHMAD')"));
    // Two aliases, because the request must list them together, joined by a comma. Aliases are
    // tied to their owner by master_id and jenis together, as the number alone is not unique
    // across the lists.
    execMain(QStringLiteral("INSERT INTO %1.dttot_alias (master_id, jenis, nama_alias) VALUES (9, 'DTTOT INDIVIDU', 'ABU BUDI'), "
                            "(9, 'DTTOT INDIVIDU', 'BUDI A')"));
    // An organisation that drew the same id: its aliases are not the individual's.
    execMain(QStringLiteral("INSERT INTO %1.dttot_alias (master_id, jenis, nama_alias) VALUES (9, 'DTTOT ENTITAS', 'FRONT X')"));
    // Refused at the staff level: no second request, nothing saved.
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        fillIndividual(d);
        answers.clear();
        // Only one answer is queued: after a refusal by the staff there must be no request to the
        // department head.
        answers.nextModal([&](QDialog& r) {
            EXPECT_EQ(r.windowTitle(), "Permintaan Otorisasi Nasabah Release DTTOT Level Staff");
            EXPECT_EQ(CetakModul, "DTTOT");
            return approveRelease(r, "staff1", false);
        });
        press(d, "bt_save");
        EXPECT_NE(d.Tag(), 2);
        return int(QDialog::Rejected);
    });
    // The refused request is still on record although the customer was not saved.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.flg_otorisasi")), "1");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah")), "0");

    // Approved by the staff and then by the department head: saved.
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        fillIndividual(d);
        answers.clear();
        answers.nextModal([&](QDialog& r) {
            const QString today = LongDateId(SystemDate);
            EXPECT_EQ(CetakSubject, QStringLiteral("Release DTTOT Tanggal ") + today);
            // The text is compared in full because it is what the approver decides on. It holds
            // both aliases of the individual but not FRONT X, and the lines for the other two
            // lists are present but empty, as the name was found on neither.
            EXPECT_EQ(CetakPesan, QStringLiteral("Transaksi=Permintaan Otorisasi Nasabah Release DTTOT Level Staff\r\n"
                                                 "Tanggal System=") + today
                                      + QStringLiteral("\r\nNama Nasabah=BUDI SANTOSO\r\nNo.Reff DTTOT=DTTOT/09\r\n"
                                                       "Jenis DTTOT=DTTOT INDIVIDU\r\nNama DTTOT=BUDI SANTOSO BIN AHMAD\r\n"
                                                       "Nama Alias DTTOT=ABU BUDI,BUDI A\r\nNama Negatif List=\r\n"
                                                       "Nama Black List=\r\nNama User=CS1"));
            return approveRelease(r, "staff1");
        });
        // Queued answers are used in order, so this one meets the second request. The different
        // module name, DTTOT2 instead of DTTOT, tells the two levels apart.
        answers.nextModal([&](QDialog& r) {
            EXPECT_EQ(r.windowTitle(), "Permintaan Otorisasi Nasabah Release DTTOT Level Dept Head");
            EXPECT_EQ(CetakModul, "DTTOT2");
            return approveRelease(r, "dephead");
        });
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2);
        EXPECT_TRUE(answers.messageTexts().contains(
            QStringLiteral("Maaf, Nasabah tersebut masuk dalam Daftar Terduga Teroris dan Organisasi Terlarang (DTTOT)...!")));
        return d.result();
    });
    // One row after two attempts: only the released entry was stored.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah")), "1");
}

// The same user answers at both levels, each time to approve, and the save must still not go
// through. The approvals have to come from different people, however senior the one may be.
TEST_F(CustomerEntry, TwoLevelsOfReleaseAreTwoPeople)
{
    execMain(QStringLiteral("INSERT INTO %1.dttot_individu (id, referensi, jenis, nama) VALUES (9, 'DTTOT/09', 'ORANG', 'BUDI SANTOSO')"));
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        fillIndividual(d);
        answers.nextModal([&](QDialog& r) { return approveRelease(r, "dephead"); });
        answers.nextModal([&](QDialog& r) { return approveRelease(r, "dephead"); });
        press(d, "bt_save");
        EXPECT_NE(d.Tag(), 2);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah")), "0");
}
