// Goal: the partner product's staged customers of a date become the bank's
// customers with the product's account, or are matched to the customer
// and open account they have, with the numbers written back to the
// staging rows; a customer on a watch list, one without an identity
// number, and one whose account number cannot be made stay staged (the
// listed ones named). Method: staging rows written for the test, the
// screen opened from the menu and run with scripted answers.

#include "savings/EntryMasterDataTABVUPE.h"
#include "tests/savings/SavingsFixture.h"

using namespace savtest;

namespace {

// One row feeds six staging tables: id is the customer key in nasabah and its address and image
// rows, while kontrak serves both as no_kontrak there and as the staged account's no_rekening.
struct Staged {
    const char* id;
    const char* no_id;
    const char* nama;
    const char* kontrak;
};
// The order matters to the expected numbers: P-01 takes 01.000042 and P-03, the next one needing
// an account, takes 01.000043. Adding a row also changes the totals of 5 and 2 that the first test
// reads.
const Staged kStaged[] = {
    {"P-01", "3201000000000001", "EKA PUTRI", "KTR-01"},       // new customer, new account
    {"P-02", "3201000000000002", "BUDI HARTONO", "KTR-02"},    // the bank's customer with an open account
    {"P-03", "3201000000000003", "CICI PARAMITA", "KTR-03"},   // the bank's customer without one
    {"P-04", "", "TANPA KTP", "KTR-04"},                       // no identity number
    {"P-05", "3201000000000005", "DONI TERLARANG", "KTR-05"},  // blacklisted
};

// Both tests start from the same five staged customers; SetUp also plants the bank's side they are
// compared with, so a test adds only what differs.
class PartnerAccountOpening : public SavingsTest {
protected:
    void SetUp() override
    {
        // Must come first: the later UPDATEs rely on customers 001.N02 and 001.N03 being there
        // already, and an UPDATE that matches no row passes without an error.
        SavingsTest::SetUp();
        for (const char* table : {"nasabah", "nasabah_alamat", "nasabah_image", "tabung", "tabtrans", "apolo_f1100_tabungan"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbStaging, QString::fromLatin1(table)));
        // New customers are numbered from the VP template, so a leftover VP record would shift
        // VP000001 and spoil the counts of VP rows.
        exec(QStringLiteral("DELETE FROM %1.nasabah WHERE nasabah_id LIKE 'VP%'").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.daftar_blacklist").arg(DbName));
        // Carries both the identity number and the name staged for P-05.
        exec(QStringLiteral("INSERT INTO %1.daftar_blacklist (no_id, nama_nasabah) VALUES ('3201000000000005', 'DONI TERLARANG')").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.tab_produk (kode_produk, deskripsi_produk, flg_aktif) VALUES ('08', 'TABUNGAN VUPE', 1)").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.tab_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_hutang_pokok, "
                            "kode_perk_pend_adm, kode_perk_pend_penutupan) VALUES ('08', 'TABUNGAN VUPE', '1010101', '2010101', '4010101', "
                            "'4010102')")
                 .arg(DbName));
        // Gives the bank's customer the identity number staged as P-02; the next statement does
        // the same for P-03. This makes the two staged rows people the bank already has.
        exec(QStringLiteral("UPDATE %1.nasabah SET no_id = '3201000000000002' WHERE nasabah_id = '001.N02'").arg(DbName));
        exec(QStringLiteral("UPDATE %1.nasabah SET no_id = '3201000000000003' WHERE nasabah_id = '001.N03'").arg(DbName));
        // The first account is the open one of product 08 for P-02, planted without no_alternatif
        // so that a contract number found there later must come from the run. The second holds the
        // highest number under 01, which makes 01.000042 the next; it is of product 01, so the
        // numbering is not kept per product.
        exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, verifikasi, "
                            "tgl_register) VALUES ('001.000801', '001.N02', '001', '08', '08', 1, 1, '2024-01-02'), "
                            "('01.000041', '001.N01', '001', '01', '01', 1, 1, '2024-01-02')")
                 .arg(DbName));
        setParam(QStringLiteral("KRE_KANTOR_TAB_VUPE"), QStringLiteral("01"));
        setParam(QStringLiteral("KRE_PRODUK_TAB_VUPE"), QStringLiteral("08"));
        setParam(QStringLiteral("KRE_INTEGRASI_TAB_VUPE"), QStringLiteral("08"));
        // With office code 01 this gives numbers like 01.000042: the code is not padded to three
        // places, and the bracketed part is a running number of six digits.
        setParam(QStringLiteral("TAB_TEMPLATE_NO_REKENING"), QStringLiteral("###.[999999]"));
        setParam(QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), QStringLiteral("VP[999999]"));
        for (const Staged& s : kStaged) {
            // No test picks a date on the screen, so tgl_proses has to be the date the screen
            // shows when it opens. flg_kirim starts at 0 and is expected to become 1 once the
            // customer is handled.
            exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, NO_ID, alamat, kode_kantor, no_kontrak, tgl_proses, "
                                "flg_kirim, tipe_data) VALUES (%2, %3, %4, 'JL. MAWAR 2', '01', %5, '2024-03-15', 0, 'TABVUPE')")
                     .arg(DbStaging, q(s.id), q(s.nama), q(s.no_id), q(s.kontrak)));
            // Only the KTP telephone is filled; the empty surat_telpon lets the test see that the
            // bank's record gets the KTP number in its place.
            exec(QStringLiteral("INSERT INTO %1.nasabah_alamat (nasabah_id, ktp_alamat, ktp_telpon, surat_telpon) VALUES (%2, 'JL. MAWAR 2', "
                                "'081200000001', '')")
                     .arg(DbStaging, q(s.id)));
            exec(QStringLiteral("INSERT INTO %1.nasabah_image (nasabah_id, link_scan_ktp, link_scan_tanda_tangan) VALUES (%2, 'ktp.jpg', "
                                "'ttd.jpg')")
                     .arg(DbStaging, q(s.id)));
            // The contract number stands in for the account number and no_alternatif is NULL until
            // the run writes the real one back. verifikasi 0 and userid 'partner' differ from the
            // 1 and 701 expected on the bank's account, so a plain copy would fail.
            exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, no_alternatif, verifikasi, kode_integrasi, kode_kantor, kode_produk, abp, "
                                "kode_perk_abp, tgl_register, nasabah_id, nama_qq, suku_bunga, persen_pph, no_seri_buku, kode_bi_pemilik, "
                                "kode_group1, kode_group2, kode_group3, saldo_blokir, minimum, setoran_minimum, adm_per_bln, keterangan, "
                                "saldo_akhir, status, kode_keterkaitan, kode_jenis, nasabah_id_join, type_join, userid) VALUES (%2, NULL, 0, "
                                "'08', '01', '08', 0, '', '2024-03-15', %3, '', 2, 20, '', '', '', '', '', 0, 0, 0, 0, 'VUPE', 0, 1, '', '', "
                                "'', '', 'partner')")
                     .arg(DbStaging, q(s.kontrak), q(s.id)));
            exec(QStringLiteral("INSERT INTO %1.apolo_f1100_tabungan (kode_kantor, nasabah_id, no_rekening) VALUES ('01', %2, %3)")
                     .arg(DbStaging, q(s.id), q(s.kontrak)));
            // no_alternatif is left out, so an account number found on this row afterwards was
            // written by the run.
            exec(QStringLiteral("INSERT INTO %1.tabtrans (tgl_transaksi, no_rekening, nama_nasabah, jumlah, my_kode_trans) VALUES "
                                "('2024-03-15', %2, %3, 25000, '100')")
                     .arg(DbStaging, q(s.kontrak), q(s.nama)));
        }
        ledgertest::grant("tel1", "fr_EntryMasterDataTABVUPE");
    }
    // The answer is queued before the click because the question comes up while the click is being
    // handled.
    void run(Tfr_EntryMasterDataTABVUPE& f)
    {
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        click(f, "bt_save");
    }
    // Reads one value of a staged row as text. Only id is quoted; column goes into the SQL as it
    // is, which lets a caller pass an expression such as a CONCAT, and key selects by customer or
    // by contract number.
    static QString staged(const char* table, const char* key, const char* id, const char* column)
    {
        return value(QStringLiteral("SELECT %1 FROM %2.%3 WHERE %4 = %5")
                         .arg(QString::fromLatin1(column), DbStaging, QString::fromLatin1(table), QString::fromLatin1(key), q(id)));
    }
};

}  // namespace

// The screen's own state is checked inside the callback, while the form exists; the tables are
// read after it has closed.
TEST_F(PartnerAccountOpening, OpensMatchesAndLinksEachStagedCustomerOnce)
{
    runFromMenu<Tfr_EntryMasterDataTABVUPE>(answers, "Mfr_EntryMasterDataTABVUPE", [&](Tfr_EntryMasterDataTABVUPE& f) {
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Nasabah : 5"));
        EXPECT_EQ(f.nama_produk->text(), QStringLiteral("TABUNGAN VUPE"));
        run(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penyimpanan Selesai..."))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        // Comparing the whole list also proves that P-04, though it stays staged, is not named.
        EXPECT_EQ(f.NotOpened(), QStringList({QStringLiteral("P-05 DONI TERLARANG : Maaf, Nasabah tersebut masuk dalam Daftar Black List "
                                                             "Nasabah...!")}))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        // The customer without an identity number and the listed one stay.
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Nasabah : 2"));
        EXPECT_EQ(f.bt_cancel->text(), QStringLiteral("Keluar"));
    });
    // A new customer with a new account, numbered by the templates.
    EXPECT_EQ(staged("nasabah", "nasabah_id", "P-01", "CONCAT(flg_kirim, ' ', NO_ALTERNATIF)"), QStringLiteral("1 VP000001"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nama_nasabah, ' ', no_id, ' ', verifikasi, ' ', alamat_legal, ' ', alamat_tagih) FROM %1.nasabah "
                                   "WHERE nasabah_id = 'VP000001'")
                        .arg(DbName)),
              QStringLiteral("EKA PUTRI 3201000000000001 1 KTP SURAT"));
    EXPECT_EQ(value(QStringLiteral("SELECT surat_telpon FROM %1.nasabah_alamat WHERE nasabah_id = 'VP000001'").arg(DbName)),
              QStringLiteral("081200000001"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(link_scan_ktp, ' ', verifikasi, ' ', create_by) FROM %1.nasabah_image WHERE nasabah_id = "
                                   "'VP000001'")
                        .arg(DbName)),
              QStringLiteral("ktp.jpg 1 701"));
    // CONCAT yields NULL as soon as one argument is NULL, so the two words null in the expected
    // text are stored strings, not empty columns.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(kode_kantor, ' ', tglcddedd, ' ', lokasi_usaha, ' ', catatan, ' ', lokasi_usaha_nilai, ' ', "
                                   "pinjaman_lain_nilai) FROM %1.nasabah_cdd_edd WHERE nasabah_id = 'VP000001'")
                        .arg(DbName)),
              QStringLiteral("01 2024-03-15 null null 1 2"));
    // The links cross: the bank's account keeps the contract number in no_alternatif, while the
    // staged rows checked below keep the bank's account number in theirs.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nasabah_id, ' ', no_alternatif, ' ', verifikasi, ' ', kode_produk, ' ', userid) FROM %1.tabung "
                                   "WHERE no_rekening = '01.000042'")
                        .arg(DbName)),
              QStringLiteral("VP000001 KTR-01 1 08 701"));
    EXPECT_EQ(value(QStringLiteral("SELECT nasabah_id FROM %1.apolo_f1100_tabungan WHERE no_rekening = '01.000042'").arg(DbName)),
              QStringLiteral("VP000001"));
    EXPECT_EQ(staged("tabung", "no_rekening", "KTR-01", "no_alternatif"), QStringLiteral("01.000042"));
    EXPECT_EQ(staged("tabtrans", "no_rekening", "KTR-01", "no_alternatif"), QStringLiteral("01.000042"));
    // The bank's customer with an open account of the product: links only.
    EXPECT_EQ(staged("nasabah", "nasabah_id", "P-02", "NO_ALTERNATIF"), QStringLiteral("001.N02"));
    EXPECT_EQ(value(QStringLiteral("SELECT no_alternatif FROM %1.tabung WHERE no_rekening = '001.000801'").arg(DbName)), QStringLiteral("KTR-02"));
    EXPECT_EQ(staged("tabtrans", "no_rekening", "KTR-02", "no_alternatif"), QStringLiteral("001.000801"));
    // The bank's customer without one keeps his record and gets an account.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(no_rekening, ' ', no_alternatif) FROM %1.tabung WHERE nasabah_id = '001.N03' AND "
                                   "kode_produk = '08'")
                        .arg(DbName)),
              QStringLiteral("01.000043 KTR-03"));
    // Five staged customers leave one new record, that of P-01: the matched P-02 and P-03 are not
    // created a second time, and P-04 and P-05 not at all.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE nasabah_id LIKE 'VP%'").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(staged("nasabah", "nasabah_id", "P-04", "flg_kirim"), QStringLiteral("0"));
    EXPECT_EQ(staged("nasabah", "nasabah_id", "P-05", "flg_kirim"), QStringLiteral("0"));
}

TEST_F(PartnerAccountOpening, ANonNumericHighestNumberOpensNoAccount)
{
    // Compared as text, 01.00004X sorts after 01.000041 because X follows 1, so it becomes the
    // last number and has no numeric part to count on from.
    exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, verifikasi, "
                        "tgl_register) VALUES ('01.00004X', '001.N01', '001', '01', '01', 1, 1, '2024-01-02')")
             .arg(DbName));
    runFromMenu<Tfr_EntryMasterDataTABVUPE>(answers, "Mfr_EntryMasterDataTABVUPE", [&](Tfr_EntryMasterDataTABVUPE& f) {
        run(f);
        // Looks for one entry instead of comparing the list, since other customers are refused in
        // this run too.
        EXPECT_TRUE(f.NotOpened().contains(QStringLiteral("P-01 EKA PUTRI : Nomor urut rekening terakhir (01.00004X) bukan angka...!")))
            << f.NotOpened().join(QStringLiteral(" // ")).toStdString();
    });
    // Nothing of the refused customers is kept; the matched one is linked.
    EXPECT_EQ(staged("nasabah", "nasabah_id", "P-01", "flg_kirim"), QStringLiteral("0"));
    // P-03 is already a customer of the bank but still needs a new account number, so he is held
    // back like P-01.
    EXPECT_EQ(staged("nasabah", "nasabah_id", "P-03", "flg_kirim"), QStringLiteral("0"));
    // P-02 has an open account and needs no number, so one customer's refusal does not stop the
    // others.
    EXPECT_EQ(staged("nasabah", "nasabah_id", "P-02", "flg_kirim"), QStringLiteral("1"));
    // P-01 would be a new customer; a count above 0 would mean his record was kept although his
    // account could not be opened.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE nasabah_id LIKE 'VP%'").arg(DbName)), QStringLiteral("0"));
}
