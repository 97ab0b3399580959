// Goal: a booking run of the WUG partner's staged loans books every loan of
// the chosen processing date once, whole or not at all: its customer (the
// bank's customer of that identity number, of whatever branch, else a copy
// of the staged borrower), the loan as a copy of the staged loan under the
// bank's numbers and codes, the staged bills moved by the grace days, the
// regulator and custody rows, and the staged loan and borrower marked sent.
// A borrower that does not wait on the business date leaves its loan
// waiting and named in the failure list; a second loan of a borrower sent
// in the same run is one of them. Two workstations on one staged loan book
// it once; a lost reply books nothing twice; a run without a product or
// without the instalment account is refused before any row.
// Method: a fixture staging schema booked through the screen opened from
// the menu, the tables read back; the race through two scripts held on the
// staged loan's lock; the lost reply through a proxy that drops the answer.
#include "core/SaveScript.h"
#include "partner/EntryMasterDataKreditKolektifWUG.h"
#include "partner/WugBooking.h"
#include "tests/partner/PartnerFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/LoanRace.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QLineEdit>

// Named, with its own using-declarations: in the area's one test program
// other files bring fixtures' helpers of the same names.
namespace wugbooking {

using partnertest::exec;
using partnertest::q;
using partnertest::rows;
using partnertest::setParam;
using partnertest::value;

using Screen = Tfr_EntryMasterDataKreditKolektifWUG;

QString S(const QString& sql) { return QString(sql).replace(QStringLiteral("$ST"), DbStaging); }

struct Borrower {
    const char* nasabah_id;
    const char* no_id;
    const char* nama;
    const char* tgl_proses;
};

struct StagedLoan {
    const char* no_rekening;
    const char* nasabah_id;
    const char* jml_pinjaman;
    int jml_angsuran;
    int bills;       // staged schedule rows, due on the 20th from April 2024
    bool collateral; // a staged header with one vehicle document
    const char* tgl_proses = "2024-03-15";
};

class WugBooking : public partnertest::PartnerDb {
protected:
    void SetUp() override
    {
        PartnerDb::SetUp();
        reset();
    }

    // An empty bank and staging schema with the partner's settings.
    static void reset()
    {
        exec(QStringLiteral("REPLACE INTO $DB.trust (`user`, kd_menu) VALUES ('opr1', 'fr_EntryMasterDataKreditKolektifWUG')"));
        for (const char* t : {"kredit", "kretrans", "slik_kredit", "apolo_f0600_kredit", "jaminan_header", "jaminan_dokument",
                              "slik_agunan", "nasabah", "nasabah_alamat", "nasabah_cdd_edd", "kre_jadwal_angsuran", "sys_nomor_template"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        for (const char* t : {"kredit", "nasabah", "nasabah_alamat", "kretrans", "jaminan_header_fintech", "jaminan_dokument_fintech"})
            exec(S(QStringLiteral("DELETE FROM $ST.%1").arg(QString::fromLatin1(t))));
        exec(QStringLiteral("DELETE FROM $DB.counter WHERE setting LIKE 'ASSET_IN%'"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_produk (kode_produk, deskripsi_produk, flg_aktif, type_kredit_default) VALUES "
                            "('58', 'KTA WUG', 1, '700')"));
        for (const auto& [key, v] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"CSS_TEMPLATE_NASABAH_ID", "###.[999999]"}, {"KRE_TEMPLATE_NO_REKENING", "###.[999999]"},
                 {"KRE_TEMPLATE_SPK", "###.[999999]"}, {"SETTING_NO_SPK", ""}, {"KRE_PRODUK_KREDIT_WUG", "58"},
                 {"KRE_KANTOR_KREDIT_WUG", "001"}, {"KRE_INTEGRASI_KREDIT_WUG", "07"}, {"KRE_KODE_INTEGRASI_KODE_PRODUK", "YA"},
                 {"KRE_TABUNGAN_ANGSURAN_WUG", "001.900001"}, {"GRACE_PERIOD_WUG", "3"}, {"SANDI_BANK_KANTOR_LANTO", "600001"}})
            setParam(QString::fromLatin1(key), QString::fromLatin1(v));
    }

    static void addBorrower(const Borrower& b)
    {
        exec(S(QStringLiteral("INSERT INTO $ST.nasabah (nasabah_id, nama_nasabah, no_id, kode_kantor, tgl_register, alamat, "
                              "jenis_kelamin, tgllahir, tipe_data, tgl_proses, flg_kirim) VALUES (%1, %2, %3, 'W01', '2024-03-10', "
                              "'JL. MELATI 9', 'P', '1991-07-02', 'TABEXCUTING', %4, 0)")
                   .arg(q(QString::fromLatin1(b.nasabah_id)), q(QString::fromLatin1(b.nama)), q(QString::fromLatin1(b.no_id)),
                        q(QString::fromLatin1(b.tgl_proses)))));
        exec(S(QStringLiteral("INSERT INTO $ST.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_telpon, surat_alamat) VALUES "
                              "(%1, 'JL. MELATI 9', '004', '0811', 'JL. SURAT 1')")
                   .arg(q(QString::fromLatin1(b.nasabah_id)))));
    }

    static void addLoan(const StagedLoan& l)
    {
        const QString no = q(QString::fromLatin1(l.no_rekening));
        exec(S(QStringLiteral("INSERT INTO $ST.kredit (no_rekening, nasabah_id, tgl_proses, flg_kirim, jml_pinjaman, jml_angsuran, "
                              "verifikasi, status, provisi, keterangan, kode_kantor, kode_produk) VALUES (%1, %2, %3, 0, %4, %5, 1, 0, "
                              "25000, 'MODAL USAHA', 'W01', 'W')")
                   .arg(no, q(QString::fromLatin1(l.nasabah_id)), q(QString::fromLatin1(l.tgl_proses)),
                        QString::fromLatin1(l.jml_pinjaman))
                   .arg(l.jml_angsuran)));
        for (int i = 1; i <= l.bills; ++i)
            exec(S(QStringLiteral("INSERT INTO $ST.kretrans (KRETRANS_ID, NO_REKENING, MY_KODE_TRANS, TGL_TRANS, ANGSURAN_KE, POKOK, "
                                  "BUNGA, ADM_LAINNYA) SELECT COALESCE(MAX(KRETRANS_ID), 0) + 1, %1, '200', DATE_ADD('2024-04-20', "
                                  "INTERVAL %2 MONTH), %3, %4 / %5, 15000, 1000 FROM $ST.kretrans")
                       .arg(no)
                       .arg(i - 1)
                       .arg(i)
                       .arg(QString::fromLatin1(l.jml_pinjaman))
                       .arg(l.bills)));
        // A payment row of the instalment batch is no bill.
        exec(S(QStringLiteral("INSERT INTO $ST.kretrans (KRETRANS_ID, NO_REKENING, MY_KODE_TRANS, TGL_BAYAR, ANGSURAN_KE, POKOK) "
                              "SELECT COALESCE(MAX(KRETRANS_ID), 0) + 1, %1, '300', '2024-03-01', 1, 5 FROM $ST.kretrans")
                   .arg(no)));
        if (l.collateral) {
            exec(S(QStringLiteral("INSERT INTO $ST.jaminan_header_fintech (nomor, nama, alamat, kota, jenis_jaminan, roda_kendaraan, "
                                  "no_rekening, verifikasi) VALUES (CONCAT('P-', %1), 'PEMILIK', 'JL. MELATI 9', 'BOGOR', 'BPKB', '2', "
                                  "%1, '1')")
                       .arg(no)));
            exec(S(QStringLiteral("INSERT INTO $ST.jaminan_dokument_fintech (agunan_id, no_rekening_agunan, nomor_bpkb, nama_bpkb, "
                                  "kd_merk, tahun, no_polisi, nilai_taksasi_detail, verifikasi) VALUES (CONCAT('A-', %1), %1, "
                                  "CONCAT('BPKB-', %1), 'PEMILIK', 'HND', '2020', 'F 1234 XY', 9000000, '1')")
                       .arg(no)));
        }
    }

    void openAndSave(const std::function<void(Screen&)>& before = {})
    {
        runFromMenu<Screen>("Mfr_EntryMasterDataKreditKolektifWUG", [&](Screen& f) {
            EXPECT_EQ(f.sLabelCaption->text(), QStringLiteral("Entry Master Data Kredit Kolektif WUG"));
            if (before)
                before(f);
            answers.nextQuestion(true);
            press(f, "bt_save");
        });
    }

    std::string shown() const { return answers.messageTexts().join(u'\n').toStdString(); }
};

TEST_F(WugBooking, EachStagedLoanOfTheDateIsBookedOnceAndMarkedSent)
{
    // A customer of another branch whose identity number a borrower brings.
    exec(QStringLiteral("INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, no_id, alamat, kode_kantor, verifikasi) VALUES "
                        "('010.000777', 'SITI LAMA', '3201000000000002', 'JL. LAMA 1', '010', '1')"));
    // An identity already taken by the header counter of the partner's own
    // custody rows: the bank's package follows its own counter.
    exec(QStringLiteral("REPLACE INTO $DB.sys_auto_id (schema_name, table_name, last_id) VALUES (%1, 'jaminan_header_fintech', 900)")
             .arg(q(DbName)));
    addBorrower({"W-N1", "3201000000000001", "ANI", "2024-03-15"});
    addBorrower({"W-N2", "3201000000000002", "SITI", "2024-03-15"});
    addBorrower({"W-N3", "3201000000000003", "CICI", "2024-03-15"});
    addBorrower({"W-N4", "3201000000000004", "DODI", "2024-03-14"});
    addBorrower({"W-N5", "3201000000000005", "EKO", "2024-03-15"});
    addLoan({"W-101", "W-N1", "3000000", 3, 3, true});
    addLoan({"W-102", "W-N2", "2000000", 2, 0, false});  // no schedule, no collateral
    addLoan({"W-103", "W-N3", "1200000", 2, 2, true});
    addLoan({"W-104", "W-N3", "1200000", 2, 2, true});   // the borrower's second loan
    addLoan({"W-105", "W-N4", "1000000", 2, 2, false});  // borrower staged for another date
    addLoan({"W-106", "W-N5", "1000000", 2, 2, false, "2024-03-16"});  // another date: not listed

    openAndSave([](Screen& f) {
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Nasabah : 5"));
        // The integration field shows another code; the run books the
        // product's.
        f.kode_integrasi->setText(QStringLiteral("07"));
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai...\r\nTersimpan : 3"))) << shown();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral(
        "Maaf ada data tidak dapat diproses, dengan data sbb : \r\nNo. Rekening: W-104 an.: CICI (Nasabah sudah dikirim)\r\n"
        "No. Rekening: W-105 an.: DODI (Tgl proses nasabah 14/03/2024)")))
        << shown();

    // The staged rows: booked ones sent with the bank's numbers, the others
    // still waiting.
    EXPECT_EQ(rows(S(QStringLiteral("SELECT s.no_rekening, s.flg_kirim, s.NO_ALTERNATIF, IFNULL(k.no_rekening, '') FROM $ST.kredit s "
                                    "LEFT JOIN $DB.kredit k ON k.no_alternatif = s.no_rekening ORDER BY s.no_rekening"))),
              (QStringList{QStringLiteral("W-101|1|001.000001|001.000001"), QStringLiteral("W-102|1|001.000002|001.000002"),
                           QStringLiteral("W-103|1|001.000003|001.000003"), QStringLiteral("W-104|0||"), QStringLiteral("W-105|0||"),
                           QStringLiteral("W-106|0||")}));
    EXPECT_EQ(rows(S(QStringLiteral("SELECT s.nasabah_id, s.flg_kirim, IFNULL(n.nama_nasabah, '') FROM $ST.nasabah s LEFT JOIN "
                                    "$DB.nasabah n ON n.nasabah_id = s.NO_ALTERNATIF ORDER BY s.nasabah_id"))),
              (QStringList{QStringLiteral("W-N1|1|ANI"), QStringLiteral("W-N2|1|SITI LAMA"), QStringLiteral("W-N3|1|CICI"),
                           QStringLiteral("W-N4|0|"), QStringLiteral("W-N5|0|")}));

    // Customers: the known one reused unchanged, the others copied with
    // their address and due-diligence rows.
    EXPECT_EQ(rows(QStringLiteral("SELECT n.nama_nasabah, n.kode_kantor, n.verifikasi, n.alamat_legal, n.alamat_tagih, "
                                  "a.ktp_rt, a.surat_alamat, a.surat_telpon, c.kode_kantor FROM $DB.nasabah n LEFT JOIN "
                                  "$DB.nasabah_alamat a ON a.nasabah_id = n.nasabah_id LEFT JOIN $DB.nasabah_cdd_edd c ON c.nasabah_id "
                                  "= n.nasabah_id ORDER BY n.nama_nasabah")),
              (QStringList{QStringLiteral("ANI|W01|1|KTP|SURAT|004|JL. SURAT 1|0811|001"),
                           QStringLiteral("CICI|W01|1|KTP|SURAT|004|JL. SURAT 1|0811|001"),
                           QStringLiteral("SITI LAMA|010|1||||||")}));

    // Loans: the bank's numbers and codes, the partner's own flags and fees.
    EXPECT_EQ(rows(QStringLiteral("SELECT no_alternatif, (SELECT n.nama_nasabah FROM $DB.nasabah n WHERE n.nasabah_id = k.nasabah_id), no_rekening, kode_produk, type_kredit, kode_kantor, "
                                  "kode_integrasi, jml_pinjaman, jml_angsuran, suku_bunga, tgl_realisasi, tgl_jatuh_tempo, tgl_tagihan, "
                                  "verifikasi, provisi, keterangan, norek_tabungan, norek_tawab, kode_group5, kode_chanelling, "
                                  "status_kredit, no_spk = no_sppk FROM $DB.kredit k ORDER BY no_alternatif")),
              (QStringList{QStringLiteral("W-101|ANI|001.000001|58|700|001|58|3000000.00|3|18.0000000|2024-03-15|2024-06-15|"
                                          "15|1|25000.00|MODAL USAHA|001.900001|001.900001|00.006628|046|NEW|1"),
                           QStringLiteral("W-102|SITI LAMA|001.000002|58|700|001|58|2000000.00|2|18.0000000|2024-03-15|2024-05-15|"
                                          "15|1|25000.00|MODAL USAHA|001.900001|001.900001|00.006628|046|NEW|1"),
                           QStringLiteral("W-103|CICI|001.000003|58|700|001|58|1200000.00|2|18.0000000|2024-03-15|2024-05-15|"
                                          "15|1|25000.00|MODAL USAHA|001.900001|001.900001|00.006628|046|NEW|1")}));
    // Bills: the staged ones, three days later; none for a loan without.
    EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, t.angsuran_ke, t.tgl_trans, t.pokok, t.bunga, t.adm_lainnya, t.verifikasi "
                                  "FROM $DB.kretrans t JOIN $DB.kredit k ON k.no_rekening = t.no_rekening WHERE t.my_kode_trans='200' "
                                  "ORDER BY k.no_alternatif, t.angsuran_ke")),
              (QStringList{QStringLiteral("W-101|1|2024-04-23|1000000.00|15000.00|1000.00|0"),
                           QStringLiteral("W-101|2|2024-05-23|1000000.00|15000.00|1000.00|0"),
                           QStringLiteral("W-101|3|2024-06-23|1000000.00|15000.00|1000.00|0"),
                           QStringLiteral("W-103|1|2024-04-23|600000.00|15000.00|1000.00|0"),
                           QStringLiteral("W-103|2|2024-05-23|600000.00|15000.00|1000.00|0")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_jadwal_angsuran")), QStringLiteral("0"));

    // Regulator rows: one each, the reused customer's identity number on
    // its APOLO row.
    EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, s.cif = k.nasabah_id, s.plafon = k.jml_pinjaman, s.sumber_dana, "
                                  "s.kode_jenis_penggunaan, s.kredit_program_pemerintah, a.no_identitas, a.jenis, a.jenis_penggunaan, "
                                  "a.sumber_dana_pelunasan, a.lokasi_penggunaan FROM $DB.kredit k JOIN $DB.slik_kredit s ON "
                                  "s.no_rekening = k.no_rekening JOIN $DB.apolo_f0600_kredit a ON a.no_rekening = k.no_rekening ORDER "
                                  "BY k.no_alternatif")),
              (QStringList{QStringLiteral("W-101|1|1|600001|3|90||02|39|10|0294"),
                           QStringLiteral("W-102|1|1|600001|3|90|3201000000000002|02|39|10|0294"),
                           QStringLiteral("W-103|1|1|600001|3|90||02|39|10|0294")}));

    // Custody: a package and its document for a loan with staged
    // collateral, on the bank's own header counter and registered on the
    // business date; the regulator's collateral row and the loan's
    // collateral id for every loan.
    EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, h.id < 900, h.tgl, h.status, h.ket, h.roda_kendaraan, h.verifikasi, "
                                  "d.nomor_bpkb, d.tahun, d.nilai_taksasi_detail, d.tgl_register, d.keterangan, d.no_rekening_agunan = "
                                  "k.no_rekening FROM $DB.kredit k JOIN $DB.jaminan_header h ON h.no_rekening = k.no_rekening JOIN "
                                  "$DB.jaminan_dokument d ON d.no_reff = h.nomor AND d.agunan_id = k.agunan_id1 ORDER BY "
                                  "k.no_alternatif")),
              (QStringList{QStringLiteral("W-101|1|2024-03-15|CHANNELING|KTA FINTECH|2|1|BPKB-W-101|2020|9000000.00|2024-03-15|"
                                          "CHANNELING|1"),
                           QStringLiteral("W-103|1|2024-03-15|CHANNELING|KTA FINTECH|2|1|BPKB-W-103|2020|9000000.00|2024-03-15|"
                                          "CHANNELING|1")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, sa.nama_pemilik_agunan, sa.cif = k.nasabah_id FROM $DB.kredit k JOIN "
                                  "$DB.slik_agunan sa ON sa.kode_register_agunan = k.agunan_id1 AND sa.no_rekening = k.no_rekening "
                                  "ORDER BY k.no_alternatif")),
              (QStringList{QStringLiteral("W-101|ANI|1"), QStringLiteral("W-102|SITI|1"), QStringLiteral("W-103|CICI|1")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT agunan_id1) FROM $DB.kredit WHERE agunan_id1 <> ''")), QStringLiteral("3"));

    // A second run lists what still waits and books none of it: the
    // borrowers are sent or dated otherwise.
    answers.clear();
    openAndSave([](Screen& f) { EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Nasabah : 2")); });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 0"))) << shown();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("3"));
}

// Goal: the grace days move every staged bill date by as many days; with 0
// the bank's bills fall on the partner's dates.
TEST_F(WugBooking, TheGraceDaysMoveTheStagedBillDates)
{
    const struct {
        const char* grace;
        QStringList dates;
    } cases[] = {{"0", {QStringLiteral("2024-04-20"), QStringLiteral("2024-05-20")}},
                 {"3", {QStringLiteral("2024-04-23"), QStringLiteral("2024-05-23")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grace);
        reset();
        setParam(QStringLiteral("GRACE_PERIOD_WUG"), QString::fromLatin1(c.grace));
        addBorrower({"W-N21", "3201000000000021", "FAJAR", "2024-03-15"});
        addLoan({"W-201", "W-N21", "2000000", 2, 2, false});
        answers.clear();
        openAndSave();
        EXPECT_EQ(rows(QStringLiteral("SELECT tgl_trans FROM $DB.kretrans WHERE my_kode_trans='200' ORDER BY angsuran_ke")), c.dates);
    }
}

// Goal: two workstations booking the same staged loan at the same moment
// book it once; the second is refused by the server and books nothing.
TEST_F(WugBooking, TwoWorkstationsBookEachStagedLoanOnce)
{
    addBorrower({"W-N31", "3201000000000031", "HANA", "2024-03-15"});
    addLoan({"W-301", "W-N31", "2000000", 2, 2, true});
    partner::WugBookingBatch batch = partner::ReadWugSettings();
    batch.kode_integrasi = QStringLiteral("07");
    batch.kode_produk = QStringLiteral("58");
    batch.kode_kantor = QStringLiteral("001");
    batch.jml_suku_bunga = Amount::fromInt(18);
    batch.tgl_pengikatan = batch.tgl_transaksi = SystemDate;
    const partner::WugStagedLoan loan{QStringLiteral("W-301"), QStringLiteral("W-N31"), QStringLiteral("HANA")};
    QStringList scripts;
    for (int workstation = 0; workstation < 2; ++workstation) {
        partner::WugBooking booking(batch, loan);
        ASSERT_EQ(booking.prepare(), QString());
        scripts << (NewScript() + booking.script()).join(QStringLiteral("\r\n"));
    }
    // The staged loan held while both start, so that they meet on its lock.
    const ztest::RaceOutcome race =
        ztest::raceHolding(S(QStringLiteral("SELECT * FROM $ST.kredit WHERE no_rekening = 'W-301' FOR UPDATE")), scripts);
    EXPECT_EQ(race.committed, 1);
    ASSERT_EQ(race.errors.size(), 1);
    EXPECT_TRUE(race.errors[0].contains(QStringLiteral("sudah dikirim"))) << race.errors[0].toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.nasabah")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_header")), QStringLiteral("1"));
    EXPECT_EQ(value(S(QStringLiteral("SELECT flg_kirim FROM $ST.kredit WHERE no_rekening = 'W-301'"))), QStringLiteral("1"));
}

// Goal: a staged loan whose reply the network lost is booked once: the save
// asks the server whether it committed, and the next loan follows.
TEST_F(WugBooking, ALostReplyBooksTheStagedLoanOnce)
{
    addBorrower({"W-N41", "3201000000000041", "IWAN", "2024-03-15"});
    addBorrower({"W-N42", "3201000000000042", "JOKO", "2024-03-15"});
    addLoan({"W-401", "W-N41", "2000000", 2, 2, true});
    addLoan({"W-402", "W-N42", "2000000", 2, 2, true});
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral("CALL %1.sp_wug_ambil_kredit").arg(DbName), ztest::FaultProxy::Loss::Reply);
        openAndSave();
        EXPECT_EQ(proxy.losses(), 1);
    }
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << shown();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans")), QStringLiteral("4"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_dokument")), QStringLiteral("2"));
    EXPECT_EQ(rows(S(QStringLiteral("SELECT no_rekening, flg_kirim FROM $ST.kredit ORDER BY no_rekening"))),
              (QStringList{QStringLiteral("W-401|1"), QStringLiteral("W-402|1")}));
}

// Goal: a run without a product, office, integration code, instalment
// account or readable grace days is refused before any row; nothing is
// booked and the staged loans wait.
TEST_F(WugBooking, ARunThatCannotBookIsRefusedBeforeAnyRow)
{
    addBorrower({"W-N51", "3201000000000051", "KIKI", "2024-03-15"});
    addLoan({"W-501", "W-N51", "2000000", 2, 2, false});
    const struct {
        const char* name;
        std::function<void(Screen&)> before;
        const char* setting;
        const char* value;
        const char* message;
        const char* restored;
    } cases[] = {
        {"no product", [](Screen& f) { f.kode_produk->clear(); }, nullptr, nullptr, "Kode Produk masih kosong !", nullptr},
        {"no office", [](Screen& f) { f.kode_kantor->clear(); }, nullptr, nullptr, "Area Kerja masih kosong !", nullptr},
        {"no integration", [](Screen& f) { f.kode_integrasi->clear(); }, nullptr, nullptr, "Kode Integrasi masih kosong !", nullptr},
        {"no instalment account", {}, "KRE_TABUNGAN_ANGSURAN_WUG", "", "Setting KRE_TABUNGAN_ANGSURAN_WUG masih kosong !",
         "001.900001"},
        {"grace days no number", {}, "GRACE_PERIOD_WUG", "3 hari", "Setting GRACE_PERIOD_WUG \"3 hari\" bukan jumlah hari !", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        if (c.setting)
            setParam(QString::fromLatin1(c.setting), QString::fromLatin1(c.value));
        openAndSave(c.before);
        EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.message))) << shown();
        if (c.setting)
            setParam(QString::fromLatin1(c.setting), QString::fromLatin1(c.restored));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("0"));
    EXPECT_EQ(value(S(QStringLiteral("SELECT flg_kirim FROM $ST.kredit WHERE no_rekening = 'W-501'"))), QStringLiteral("0"));
}

}  // namespace wugbooking
