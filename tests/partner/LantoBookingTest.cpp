// Goal: a booking run of the shop-owner programme books every waiting
// prospect once, whole or not at all: its customer (the bank's customer of
// that identity number, else a copy of the partner's record, made once for
// two prospects of one person), its programme savings account (reused when
// the customer has one), the loan with bills that add up to it, the
// regulator and custody rows, and the core numbers written back into the
// partner schema with the prospect at status 6. A partner customer without
// an identity number is listed, not booked. Two workstations on one
// prospect book it once; a lost reply books nothing twice; a run without a
// product is refused before any row.
// Method: a fixture partner schema booked through the screen opened from
// the menu, the tables read back; the race through two scripts held on the
// prospect's lock; the lost reply through a proxy that drops the answer.
#include "core/SaveScript.h"
#include "partner/EntryMasterDataKreditKolektifLanto.h"
#include "partner/LantoBooking.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlScript.h"
#include "tests/partner/PartnerFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QLineEdit>
#include <QThread>
#include <atomic>
#include <thread>

// Named, with its own using-declarations: in the area's one test program
// other files bring fixtures' helpers of the same names.
namespace lantobooking {

using partnertest::exec;
using partnertest::q;
using partnertest::rows;
using partnertest::setParam;
using partnertest::value;

QString P(const QString& sql) { return QString(sql).replace(QStringLiteral("$SE"), DbPartnerSe); }

struct PartnerLoan {
    int prospek_id;
    const char* nasabah_id;
    const char* no_id;
    const char* nama;
    const char* no_perjanjian;
    const char* jml_pinjaman;
    int jml_angsuran;
    int status;
};

class LantoBooking : public partnertest::PartnerDb {
protected:
    void SetUp() override
    {
        PartnerDb::SetUp();
        reset();
    }

    // An empty bank and partner schema with the programme's settings.
    static void reset()
    {
        exec(QStringLiteral("REPLACE INTO $DB.trust (`user`, kd_menu) VALUES ('opr1', 'fr_EntryMasterDataKreditKolektifLanto')"));
        for (const char* t : {"kredit", "kretrans", "slik_kredit", "apolo_f0600_kredit", "jaminan_header", "jaminan_dokument",
                              "slik_agunan", "nasabah", "nasabah_alamat", "nasabah_cdd_edd", "tabung", "apolo_f1100_tabungan",
                              "kre_ndk_trans", "kre_jadwal_angsuran", "sys_nomor_template"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        for (const char* t : {"prospek", "kredit", "nasabah", "agunan"})
            exec(P(QStringLiteral("DELETE FROM $SE.%1").arg(QString::fromLatin1(t))));
        exec(QStringLiteral("DELETE FROM $DB.counter WHERE setting LIKE 'ASSET_IN%'"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_produk (kode_produk, deskripsi_produk, flg_aktif, type_kredit_default) VALUES "
                            "('71', 'KREDIT LANTO', 1, '700')"));
        for (const auto& [key, v] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"CSS_TEMPLATE_NASABAH_ID", "###.[999999]"}, {"KRE_TEMPLATE_NO_REKENING", "###.[999999]"},
                 {"KRE_TEMPLATE_SPK", "###.[999999]"}, {"SETTING_NO_SPK", ""}, {"AKTIF_SKEMA_JT", "TIDAK"},
                 {"KRE_PRODUK_KREDIT_LANTO", "71"}, {"KRE_KANTOR_KREDIT_LANTO", "001"}, {"KRE_INTEGRASI_KREDIT_LANTO", "01"},
                 {"KRE_INTEGRASI_TAB_LANTO", "12"}, {"KRE_PRODUK_TAB_LANTO", "12"}, {"TAB_TEMPLATE_NO_REKENING", "###.XXX.[9999]"},
                 {"LANTO_VERIFIKASI_DATA", "MANUAL"}, {"TAB_KODE_INTEGRASI_KODE_PRODUK", "YA"},
                 {"LANTO_DOMAIN_EMAIL_NASABAH", "nasabah.invalid"}})
            setParam(QString::fromLatin1(key), QString::fromLatin1(v));
    }

    static void addPartnerLoan(const PartnerLoan& l)
    {
        exec(P(QStringLiteral("INSERT IGNORE INTO $SE.nasabah (nasabah_id, NO_ID, NAMA_NASABAH, JENIS_KELAMIN, TGLLAHIR, ktp_alamat, "
                              "ktp_rt, ktp_rw, ktp_kodepos, ktp_telpon, surat_alamat, penjamin_pekerjaan, penjamin_alamat, "
                              "tujuan_penggunaan_dana) VALUES (%1, %2, %3, 'P', '1985-02-01', 'JL. PASAR 3', '001', '002', "
                              "'40115', '0812', 'JL. PASAR 3', 'PEDAGANG', 'JL. PENJAMIN 1', 'TAMBAH MODAL')")
                   .arg(q(QString::fromLatin1(l.nasabah_id)), q(QString::fromLatin1(l.no_id)), q(QString::fromLatin1(l.nama)))));
        exec(P(QStringLiteral("INSERT INTO $SE.prospek (id, status) VALUES (%1, %2)").arg(l.prospek_id).arg(l.status)));
        exec(P(QStringLiteral("INSERT INTO $SE.kredit (prospek_id, nasabah_id, no_perjanjian, tgl_realisasi, tgl_jatuh_tempo, "
                              "jml_pinjaman, jml_angsuran, suku_bunga_per_tahun, provisi_lanto, adm_lanto, notaril_lanto, "
                              "penjamin_nama, id_penjamin) VALUES (%1, %2, %3, '2024-03-15', '2025-03-20', %4, %5, 24, 30000, "
                              "25000, 50000, 'PENJAMIN', '3201990000000001')")
                   .arg(l.prospek_id)
                   .arg(q(QString::fromLatin1(l.nasabah_id)), q(QString::fromLatin1(l.no_perjanjian)),
                        QString::fromLatin1(l.jml_pinjaman))
                   .arg(l.jml_angsuran)));
        exec(P(QStringLiteral("INSERT INTO $SE.agunan (no_rekening, nomor_bpkb, nama_bpkb, alamat_bpkb, kota_bpkb, kd_merk, tahun, "
                              "no_polisi, nilai_taksasi_agunan) VALUES (%1, %2, %3, 'JL. PASAR 3', 'BANDUNG', 'HND', '2019', "
                              "'D 1234 AB', 8000000)")
                   .arg(q(QString::fromLatin1(l.no_perjanjian)), q(QStringLiteral("BPKB-") + QString::fromLatin1(l.no_perjanjian)),
                        q(QString::fromLatin1(l.nama)))));
    }

    void openAndSave(const std::function<void(Tfr_EntryMasterDataKreditKolektifLanto&)>& before = {})
    {
        runFromMenu<Tfr_EntryMasterDataKreditKolektifLanto>(
            "Mfr_EntryMasterDataKreditKolektifLanto", [&](Tfr_EntryMasterDataKreditKolektifLanto& f) {
                EXPECT_EQ(f.sLabelCaption->text(), QStringLiteral("Entry Master Data Kredit Kolektif LANTO"));
                if (before)
                    before(f);
                answers.nextQuestion(true);
                press(f, "bt_save");
            });
    }

    static QString loanOf(const char* agreement)
    {
        return value(QStringLiteral("SELECT no_rekening FROM $DB.kredit WHERE no_alternatif=%1").arg(q(QString::fromLatin1(agreement))));
    }
};

TEST_F(LantoBooking, EachWaitingProspectIsBookedOnceAndLinkedBack)
{
    // A customer the bank knows, with a programme savings account.
    exec(QStringLiteral("INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, no_id, alamat, kode_kantor, verifikasi) VALUES "
                        "('010.000777', 'BUDI LAMA', '3201000000000002', 'JL. LAMA 1', '010', '1')"));
    exec(QStringLiteral("INSERT INTO $DB.nasabah_alamat (nasabah_id, surat_kota_kab) VALUES ('010.000777', '0188')"));
    exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, status, verifikasi) VALUES "
                        "('010.12.0500', '010.000777', '010', '12', 1, 1)"));
    addPartnerLoan({101, "N1", "3201000000000001", "ANI", "L-101", "6000000", 12, 4});
    addPartnerLoan({102, "N2", "3201000000000002", "BUDI", "L-102", "3000000", 6, 4});
    addPartnerLoan({103, "N3", "", "CITRA", "L-103", "3000000", 6, 4});
    addPartnerLoan({104, "N4", "3201000000000004", "DEDI", "L-104", "2000000", 3, 4});
    addPartnerLoan({105, "N4", "3201000000000004", "DEDI", "L-105", "1000000", 3, 4});
    addPartnerLoan({106, "N6", "3201000000000006", "EKA", "L-106", "1000000", 3, 6});

    openAndSave();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai...\r\nTersimpan : 4")))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(answers.anyMessageContains(
        QStringLiteral("Maaf ada data tidak dapat diproses, dengan data sbb : \r\nNo. Perjanjian: L-103 an.: CITRA")))
        << answers.messageTexts().join(u'\n').toStdString();

    // Statuses and the numbers written back (a prospect without a loan
    // compares as 0).
    EXPECT_EQ(rows(P(QStringLiteral("SELECT ps.id, ps.status, ps.nasabah_id = kr.nasabah_id, ps.no_rekening_kre = kr.no_rekening, "
                                    "ps.no_rekening_tab = kr.norek_tabungan FROM $SE.prospek ps LEFT JOIN $DB.kredit kr ON "
                                    "kr.no_rekening = ps.no_rekening_kre ORDER BY ps.id"))),
              (QStringList{QStringLiteral("101|6|1|1|1"), QStringLiteral("102|6|1|1|1"), QStringLiteral("103|4|0|0|0"),
                           QStringLiteral("104|6|1|1|1"), QStringLiteral("105|6|1|1|1"), QStringLiteral("106|6|0|0|0")}));
    EXPECT_EQ(rows(P(QStringLiteral("SELECT pk.no_perjanjian, pk.NO_ALTERNATIF = k.no_rekening, pn.NO_ALTERNATIF = k.nasabah_id, "
                                    "pa.NO_ALTERNATIF = k.agunan_id1 FROM $SE.kredit pk JOIN $DB.kredit k ON k.no_alternatif = "
                                    "pk.no_perjanjian JOIN $SE.nasabah pn ON pn.nasabah_id = pk.nasabah_id JOIN $SE.agunan pa ON "
                                    "pa.no_rekening = pk.no_perjanjian ORDER BY pk.no_perjanjian"))),
              (QStringList{QStringLiteral("L-101|1|1|1"), QStringLiteral("L-102|1|1|1"), QStringLiteral("L-104|1|1|1"),
                           QStringLiteral("L-105|1|1|1")}));

    // Customers: the known one reused unchanged, DEDI made once for two
    // prospects, nobody for the blank identity number.
    EXPECT_EQ(value(QStringLiteral("SELECT nasabah_id FROM $DB.kredit WHERE no_alternatif='L-102'")), QStringLiteral("010.000777"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nama_nasabah, '|', alamat) FROM $DB.nasabah WHERE nasabah_id='010.000777'")),
              QStringLiteral("BUDI LAMA|JL. LAMA 1"));
    EXPECT_EQ(rows(QStringLiteral("SELECT n.nama_nasabah, n.verifikasi, n.kode_kantor, n.nama_kantor, n.email, n.alamat, a.ktp_rt, "
                                  "a.surat_telpon, c.nama_nasabah FROM $DB.nasabah n JOIN $DB.nasabah_alamat a ON a.nasabah_id = "
                                  "n.nasabah_id JOIN $DB.nasabah_cdd_edd c ON c.nasabah_id = n.nasabah_id WHERE n.nasabah_id <> "
                                  "'010.000777' ORDER BY n.nama_nasabah")),
              (QStringList{QStringLiteral("ANI|0|001|TOKO ANI|ani@nasabah.invalid|JL. PASAR 3|001|0812|ANI"),
                           QStringLiteral("DEDI|0|001|TOKO DEDI|dedi@nasabah.invalid|JL. PASAR 3|001|0812|DEDI")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT nasabah_id) FROM $DB.kredit WHERE no_alternatif IN ('L-104', 'L-105')")),
              QStringLiteral("1"));

    // Savings: new accounts numbered from the template, the known
    // customer's and DEDI's second loan reuse theirs.
    EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, k.norek_tabungan, t.no_alternatif, t.kode_produk, t.verifikasi FROM "
                                  "$DB.kredit k JOIN $DB.tabung t ON t.no_rekening = k.norek_tabungan ORDER BY k.no_alternatif")),
              (QStringList{QStringLiteral("L-101|001.12.0001|L-101|12|0"), QStringLiteral("L-102|010.12.0500|L-102-032024|12|1"),
                           QStringLiteral("L-104|001.12.0002|L-105-032024|12|0"),
                           QStringLiteral("L-105|001.12.0002|L-105-032024|12|0")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening, lokasi_nasabah FROM $DB.apolo_f1100_tabungan ORDER BY no_rekening")),
              (QStringList{QStringLiteral("001.12.0001|0"), QStringLiteral("001.12.0002|0")}));

    // Loans: unverified, on the run's terms, the partner's fees, due on the
    // day of the partner's maturity date.
    EXPECT_EQ(rows(QStringLiteral("SELECT no_alternatif, kode_produk, type_kredit, kode_kantor, kode_integrasi, jml_pinjaman, "
                                  "jml_angsuran, tgl_realisasi, tgl_jatuh_tempo, tgl_tagihan, verifikasi, status, provisi, adm_lainnya, "
                                  "potongan1, kode_group1, keterangan, status_kredit, flg_annuitas, no_spk <> '' FROM $DB.kredit "
                                  "ORDER BY no_alternatif")),
              (QStringList{
                  QStringLiteral("L-101|71|700|001|01|6000000.00|12|2024-03-15|2025-03-15|20|0|0|30000.00|25000.00|50000.00|021|"
                                 "MODAL KERJA|NEW|1|1"),
                  QStringLiteral("L-102|71|700|001|01|3000000.00|6|2024-03-15|2024-09-15|20|0|0|30000.00|25000.00|50000.00|021|"
                                 "MODAL KERJA|NEW|1|1"),
                  QStringLiteral("L-104|71|700|001|01|2000000.00|3|2024-03-15|2024-06-15|20|0|0|30000.00|25000.00|50000.00|021|"
                                 "MODAL KERJA|NEW|1|1"),
                  QStringLiteral("L-105|71|700|001|01|1000000.00|3|2024-03-15|2024-06-15|20|0|0|30000.00|25000.00|50000.00|021|"
                                 "MODAL KERJA|NEW|1|1")}));
    // Bills: one per instalment, adding up to the loan, and no schedule
    // rows left behind.
    EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, COUNT(*), SUM(t.pokok) = k.jml_pinjaman, MAX(t.verifikasi) FROM "
                                  "$DB.kretrans t JOIN $DB.kredit k ON k.no_rekening = t.no_rekening WHERE t.my_kode_trans='200' "
                                  "GROUP BY k.no_rekening ORDER BY k.no_alternatif")),
              (QStringList{QStringLiteral("L-101|12|1|0"), QStringLiteral("L-102|6|1|0"), QStringLiteral("L-104|3|1|0"),
                           QStringLiteral("L-105|3|1|0")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_jadwal_angsuran")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_ndk_trans WHERE ndk_id='106' AND kode_group_ndk='0101' AND "
                                   "jumlah=50000")),
              QStringLiteral("4"));
    // Regulator and custody rows.
    EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, s.plafon = k.jml_pinjaman, a.no_identitas, a.jenis FROM $DB.kredit k JOIN "
                                  "$DB.slik_kredit s ON s.no_rekening = k.no_rekening AND s.cif = k.nasabah_id JOIN "
                                  "$DB.apolo_f0600_kredit a ON a.no_rekening = k.no_rekening ORDER BY k.no_alternatif")),
              (QStringList{QStringLiteral("L-101|1||02"), QStringLiteral("L-102|1|3201000000000002|02"),
                           QStringLiteral("L-104|1||02"), QStringLiteral("L-105|1|3201000000000004|02")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, h.status, h.ket, d.nomor_bpkb, d.nilai_taksasi_detail, sa.nama_pemilik_agunan "
                                  "FROM $DB.kredit k JOIN $DB.jaminan_header h ON h.no_rekening = k.no_rekening JOIN "
                                  "$DB.jaminan_dokument d ON d.no_reff = h.nomor AND d.agunan_id = k.agunan_id1 JOIN $DB.slik_agunan "
                                  "sa ON sa.kode_register_agunan = k.agunan_id1 ORDER BY k.no_alternatif")),
              (QStringList{QStringLiteral("L-101|WAITING|VXR LANTO|BPKB-L-101|8000000.00|ANI"),
                           QStringLiteral("L-102|WAITING|VXR LANTO|BPKB-L-102|8000000.00|BUDI"),
                           QStringLiteral("L-104|WAITING|VXR LANTO|BPKB-L-104|8000000.00|DEDI"),
                           QStringLiteral("L-105|WAITING|VXR LANTO|BPKB-L-105|8000000.00|DEDI")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT agunan_id1) FROM $DB.kredit")), QStringLiteral("4"));

    // A second run finds nothing waiting but the row it cannot book.
    answers.clear();
    openAndSave();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 0"))) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("4"));
}

// Goal: both engines bill every loan of a run from its own schedule, with
// the product's rounding under the extended one, and leave no schedule
// rows behind.
TEST_F(LantoBooking, BothScheduleSettingsBillEveryLoanFromItsOwnSchedule)
{
    for (const char* setting : {"YA", "TIDAK"}) {
        SCOPED_TRACE(setting);
        reset();
        setParam(QStringLiteral("AKTIF_SKEMA_JT"), QString::fromLatin1(setting));
        addPartnerLoan({201, "N21", "3201000000000021", "FAJAR", "L-201", "5000000", 10, 4});
        addPartnerLoan({202, "N22", "3201000000000022", "GITA", "L-202", "1200000", 4, 4});
        openAndSave();
        EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, COUNT(*), SUM(t.pokok) = k.jml_pinjaman, MIN(t.tgl_trans) FROM "
                                      "$DB.kretrans t JOIN $DB.kredit k ON k.no_rekening = t.no_rekening WHERE t.my_kode_trans='200' "
                                      "GROUP BY k.no_rekening ORDER BY k.no_alternatif")),
                  (QStringList{QStringLiteral("L-201|10|1|2024-04-20"), QStringLiteral("L-202|4|1|2024-04-20")}));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_jadwal_angsuran")), QStringLiteral("0"));
    }
}

// Goal: two workstations booking the same prospect at the same moment book
// it once; the second is refused by the server and books nothing.
TEST_F(LantoBooking, TwoWorkstationsBookEachProspectOnce)
{
    addPartnerLoan({301, "N31", "3201000000000031", "HANA", "L-301", "2000000", 4, 4});
    partner::LantoBatch batch = partner::ReadLantoSettings();
    batch.kode_integrasi = QStringLiteral("01");
    batch.kode_produk = QStringLiteral("71");
    batch.kode_kantor = QStringLiteral("001");
    batch.tgl_pengikatan = batch.tgl_transaksi = SystemDate;
    const partner::LantoProspect prospect{301, QStringLiteral("L-301"), QStringLiteral("N31"), QStringLiteral("HANA")};
    QStringList scripts;
    for (int workstation = 0; workstation < 2; ++workstation) {
        partner::LantoBooking booking(batch, prospect);
        ASSERT_EQ(booking.prepare(), QString());
        scripts << (NewScript() + booking.script()).join(QStringLiteral("\r\n"));
    }
    // The prospect held while both start, so that they meet on its lock.
    zdb::SqlConnection& holder = ztest::testDb().other();
    ASSERT_TRUE(holder.run(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(holder.run(P(QStringLiteral("SELECT * FROM $SE.prospek WHERE id = 301 FOR UPDATE"))));
    std::atomic<int> committed{0};
    QStringList errors[2];
    std::vector<std::thread> workstations;
    for (int i = 0; i < 2; ++i)
        workstations.emplace_back([&, i] {
            zdb::SqlConnection c(QStringLiteral("lanto%1").arg(i));
            ztest::testDb().configure(c);
            if (!c.connect())
                return;
            const zdb::ScriptResult r = zdb::runScript(c, scripts[i]);
            if (r.ok)
                ++committed;
            else
                errors[i] << r.error;
            c.disconnect();
        });
    QThread::msleep(300);
    EXPECT_TRUE(holder.run(QStringLiteral("COMMIT")));
    for (std::thread& t : workstations)
        t.join();
    EXPECT_EQ(committed.load(), 1);
    const QStringList all = errors[0] + errors[1];
    ASSERT_EQ(all.size(), 1);
    EXPECT_TRUE(all[0].contains(QStringLiteral("sudah diproses"))) << all[0].toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.nasabah")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans")), QStringLiteral("4"));
    EXPECT_EQ(value(P(QStringLiteral("SELECT status FROM $SE.prospek WHERE id = 301"))), QStringLiteral("6"));
}

// Goal: a prospect whose reply the network lost is booked once: the save
// asks the server whether it committed, and the next prospect follows.
TEST_F(LantoBooking, ALostReplyBooksTheProspectOnce)
{
    addPartnerLoan({401, "N41", "3201000000000041", "IWAN", "L-401", "2000000", 4, 4});
    addPartnerLoan({402, "N42", "3201000000000042", "JOKO", "L-402", "2000000", 4, 4});
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral("CALL %1.sp_lanto_ambil_prospek").arg(DbName), ztest::FaultProxy::Loss::Reply);
        openAndSave();
        EXPECT_EQ(proxy.losses(), 1);
    }
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans")), QStringLiteral("8"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.tabung")), QStringLiteral("2"));
    EXPECT_EQ(rows(P(QStringLiteral("SELECT id, status FROM $SE.prospek ORDER BY id"))),
              (QStringList{QStringLiteral("401|6"), QStringLiteral("402|6")}));
}

// Goal: a run without a product (or without the savings product setting)
// is refused before any row; nothing is booked and the prospects wait.
TEST_F(LantoBooking, ARunWithoutProductOrSavingsProductIsRefused)
{
    addPartnerLoan({501, "N51", "3201000000000051", "KIKI", "L-501", "2000000", 4, 4});
    openAndSave([](Tfr_EntryMasterDataKreditKolektifLanto& f) { f.kode_produk->clear(); });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Kode Produk masih kosong !")));
    setParam(QStringLiteral("KRE_PRODUK_TAB_LANTO"), QString());
    openAndSave();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Setting KRE_PRODUK_TAB_LANTO masih kosong !")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("0"));
    EXPECT_EQ(value(P(QStringLiteral("SELECT status FROM $SE.prospek WHERE id = 501"))), QStringLiteral("4"));
}

}  // namespace lantobooking
