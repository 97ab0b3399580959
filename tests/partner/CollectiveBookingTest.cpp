// Goal: saving the work table books each partner applicant once, whole or
// not at all: its customer (the bank's customer of that identity number,
// else a new verified one with address and due-diligence rows; a blank
// identity number is nobody's), the loan with bills whose principal adds up
// to the loan, the SLIK and APOLO rows and the custody rows. A second save
// of the same file books nothing again; a row the server refuses, given up
// by the operator, leaves nothing behind; a lost reply books nothing twice;
// a number another workstation stored meanwhile gives way to the next one;
// a loan a teller opens while a run books shares no number with the run.
// Method: a partner file imported and saved through the screen opened from
// the menu, the tables read back; the lost reply through a proxy that
// drops the save's answer; the other workstation's rows written between
// drawing the numbers and saving.
#include "core/DataModule.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/SaveLanes.h"
#include "core/SaveScript.h"
#include "partner/CollectiveBooking.h"
#include "partner/CollectiveBookingRun.h"
#include "partner/EntryMasterDataKreditKolektif.h"
#include "partner/rules/ApplicantFile.h"
#include "tests/support/BooksAgree.h"
#include "tests/partner/PartnerFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QElapsedTimer>
#include <QSet>
#include <thread>

using namespace partnertest;

namespace {

class CollectiveBooking : public PartnerDb {
protected:
    void SetUp() override
    {
        PartnerDb::SetUp();
        for (const char* t : {"data_yib", "kredit", "kretrans", "slik_kredit", "apolo_f0600_kredit", "jaminan_header_fintech",
                              "jaminan_dokument_fintech", "nasabah_alamat", "nasabah_cdd_edd", "sys_nomor_template"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("DELETE FROM $DB.nasabah"));
        exec(QStringLiteral("DELETE FROM $DB.counter WHERE setting LIKE 'ASSET_IN%'"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_produk (kode_produk, deskripsi_produk, flg_aktif, type_kredit_default) VALUES "
                            "('56', 'KTA FINTECH', 1, '100')"));
        // A customer of the bank whose identity number the partner sends
        // again, and one the bank keeps without an identity number.
        exec(QStringLiteral("INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, no_id, alamat, kode_kantor, verifikasi) VALUES "
                            "('010.C77', 'BUDI LAMA', '3201000000000002', 'JL. LAMA 1', '010', '1'), "
                            "('001.C78', 'TANPA KTP', '', 'JL. LAIN 2', '001', '1')"));
        setParam(QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), QStringLiteral("###.[999999]"));
        setParam(QStringLiteral("KRE_TEMPLATE_NO_REKENING"), QStringLiteral("###.[999999]"));
        setParam(QStringLiteral("KRE_TEMPLATE_SPK"), QStringLiteral("###.[999999]"));
        setParam(QStringLiteral("SETTING_NO_SPK"), QString());
        setParam(QStringLiteral("AKTIF_SKEMA_JT"), QStringLiteral("TIDAK"));
        setParam(QStringLiteral("KRE_TABUNGAN_ANGSURAN_YIB"), QStringLiteral("001.T00099"));
        setParam(QStringLiteral("KRE_PRODUK_KREDIT_FINTECH"), QStringLiteral("56"));
    }

    void importAndSave(const QString& path, const std::function<void()>& answerRows = {})
    {
        runFromMenu<Tfr_EntryMasterDataKreditKolektif>("Mfr_EntryMasterDataKreditKolektif", [&](Tfr_EntryMasterDataKreditKolektif& f) {
            answers.nextFileName(path);
            answers.nextQuestion(true);
            press(f, "bt_open");
            answers.nextQuestion(true);
            if (answerRows)
                answerRows();
            press(f, "bt_save");
            EXPECT_EQ(f.bt_cancel->text(), QStringLiteral("Keluar"));
            EXPECT_FALSE(f.bt_save->isEnabled());
        });
    }

    // The screen's batch and one applicant of three instalments, for a
    // booking driven row by row.
    static partner::BookingBatch rowBatch()
    {
        return {QStringLiteral("56"), QStringLiteral("56"), QStringLiteral("001"), Amount::fromInt(18), QDate(2024, 3, 15),
                QStringLiteral("760"), QStringLiteral("002"), QStringLiteral("B"), QStringLiteral("001.T00099"), QString()};
    }
    static partner::ApplicantValues rowValues(const QString& agreement, const QString& idcard, const QString& name)
    {
        partner::ApplicantValues v;
        for (const auto& [column, cell] : applicant(agreement, idcard, name))
            v.insert(column, cell);
        v[QStringLiteral("jml_pinjaman")] = QStringLiteral("3000000.00");
        v[QStringLiteral("jml_angsuran")] = 3;
        v[QStringLiteral("tgl_realisasi")] = QDate(2024, 3, 15);
        return v;
    }
    // The row's save as the screen makes it: numbers that clash are drawn
    // again inside the save.
    static SaveOutcome saveRow(partner::ApplicantBooking& booking)
    {
        SaveAction save(QStringLiteral("fr_EntryMasterDataKreditKolektif"));
        SaveOptions options;
        options.mend = [&](const QString&, QStringList& script) {
            if (!booking.redrawNumbers())
                return false;
            script = NewScript() + booking.script();
            return true;
        };
        return save.run(NewScript() + booking.script(), options);
    }

    // One applicant booked and saved as a row of the screen's run; its loan
    // number.
    static QString bookRow(const char* agreement, const char* idcard)
    {
        partner::ApplicantBooking booking(rowBatch(), rowValues(QString::fromLatin1(agreement), QString::fromLatin1(idcard),
                                                               QString::fromLatin1(agreement)));
        EXPECT_EQ(booking.prepare(), QString());
        EXPECT_EQ(saveRow(booking), SaveOutcome::Saved);
        return booking.no_rekening();
    }

    // A work table of the applicant file's columns holding `applicants`,
    // in order.
    static QString workTable(const std::vector<partner::ApplicantValues>& applicants)
    {
        const QString table = DbName + QStringLiteral(".uji_kerja");
        exec(QStringLiteral("DROP TABLE IF EXISTS ") + table);
        exec(partner::rules::ApplicantWorkTableSql(table));
        zdb::SqlConnection* c = MainConnection();
        const auto quote = [c](const QString& v) { return c->quote(v); };
        for (const partner::ApplicantValues& v : applicants) {
            QStringList values;
            for (const partner::rules::ApplicantColumn& col : partner::rules::ApplicantColumns()) {
                const QVariant x = v.value(QString::fromLatin1(col.name));
                values << (x.isNull() ? QStringLiteral("NULL") : zdb::sqlLiteral(x, quote));
            }
            exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, partner::rules::ApplicantColumnList(), values.join(u',')));
        }
        return table;
    }
    // The work table booked row by row, as the screen booked it before its
    // save was batched.
    static QStringList bookRowByRow(const QString& table)
    {
        const ParamRunScope settingsOfTheRun;
        const NumberRunScope numbersOfTheRun;
        zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT * FROM %1 ORDER BY datayibid").arg(table));
        q.openOrThrow();
        QStringList refused;
        for (int r = 0; r < q.rowCount(); ++r) {
            partner::ApplicantValues v;
            for (int f = 0; f < q.fieldCount(); ++f)
                v.insert(q.fieldName(f), q.value(r, f));
            partner::ApplicantBooking booking(rowBatch(), v);
            if (booking.alreadyBooked())
                continue;
            if (const QString reason = booking.prepare(); !reason.isEmpty()) {
                refused << v.value(QStringLiteral("agreementno")).toString() + QStringLiteral(" : ") + reason;
                continue;
            }
            EXPECT_EQ(saveRow(booking), SaveOutcome::Saved);
        }
        return refused;
    }
    // What a booking leaves, row by row, its tables' own keys aside.
    static QStringList bookedRows()
    {
        QStringList all;
        for (const char* sql :
             {"SELECT * FROM $DB.kredit ORDER BY no_rekening", "SELECT * FROM $DB.nasabah ORDER BY nasabah_id",
              "SELECT * FROM $DB.nasabah_alamat ORDER BY nasabah_id", "SELECT * FROM $DB.nasabah_cdd_edd ORDER BY nasabah_id",
              "SELECT tgl_trans, no_rekening, my_kode_trans, angsuran_ke, pokok, bunga, adm_lainnya, keterangan, verifikasi, userid "
              "FROM $DB.kretrans ORDER BY no_rekening, angsuran_ke",
              "SELECT * FROM $DB.slik_kredit ORDER BY no_rekening", "SELECT * FROM $DB.apolo_f0600_kredit ORDER BY no_rekening",
              "SELECT nomor, no_reff, tgl, nama, alamat, kota, kode_kantor, no_rekening, tgl_realisasi FROM $DB.jaminan_header_fintech "
              "ORDER BY nomor",
              "SELECT no_reff, nomor_bpkb, agunan_id, kode_kantor, no_rekening_agunan, nilai_taksasi_detail FROM "
              "$DB.jaminan_dokument_fintech ORDER BY no_reff",
              "SELECT agreementno, orederid, name, idcardno FROM $DB.data_yib ORDER BY agreementno",
              "SELECT tabel, kolom, pola, nomor FROM $DB.sys_nomor_template ORDER BY tabel, kolom, pola",
              "SELECT setting, nomor FROM $DB.counter WHERE setting LIKE 'ASSET_IN%'"})
            all << rows(QString::fromLatin1(sql));
        return all;
    }
    // The bank as SetUp left it, before a second booking of the same file.
    static void unbook()
    {
        for (const char* t : {"data_yib", "kredit", "kretrans", "slik_kredit", "apolo_f0600_kredit", "nasabah_alamat", "nasabah_cdd_edd",
                              "sys_nomor_template"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("TRUNCATE TABLE $DB.jaminan_header_fintech"));
        exec(QStringLiteral("TRUNCATE TABLE $DB.jaminan_dokument_fintech"));
        exec(QStringLiteral("DELETE FROM $DB.nasabah WHERE nasabah_id NOT IN ('010.C77', '001.C78')"));
        exec(QStringLiteral("DELETE FROM $DB.counter WHERE setting LIKE 'ASSET_IN%'"));
        exec(QStringLiteral("DELETE FROM $DB.sys_auto_id WHERE table_name LIKE 'jaminan%fintech'"));
    }
    // Six applicants: new customers, the bank's known one, a blank
    // identity, two rows of one new identity, and one of no instalments.
    static std::vector<partner::ApplicantValues> sixApplicants()
    {
        std::vector<partner::ApplicantValues> v{
            rowValues(QStringLiteral("AGR-0701"), QStringLiteral("3201000000000701"), QStringLiteral("A")),
            rowValues(QStringLiteral("AGR-0702"), QStringLiteral("3201000000000002"), QStringLiteral("B")),
            rowValues(QStringLiteral("AGR-0703"), QString(), QStringLiteral("C")),
            rowValues(QStringLiteral("AGR-0704"), QStringLiteral("3201000000000704"), QStringLiteral("D")),
            rowValues(QStringLiteral("AGR-0705"), QStringLiteral("3201000000000704"), QStringLiteral("D")),
            rowValues(QStringLiteral("AGR-0706"), QStringLiteral("3201000000000706"), QStringLiteral("E"))};
        v[1][QStringLiteral("jml_angsuran")] = 12;
        v[5][QStringLiteral("jml_angsuran")] = 0;
        return v;
    }
    static partner::BookingRunOutcome runBatched(const QString& table, int batchSize, const partner::BookingRunHooks& hooks = {})
    {
        return partner::RunCollectiveBooking(rowBatch(), table, QStringLiteral("fr_EntryMasterDataKreditKolektif"), hooks, batchSize);
    }

    static QString loanOf(const char* agreement)
    {
        return value(QStringLiteral("SELECT k.no_rekening FROM $DB.kredit k WHERE k.no_alternatif=%1")
                         .arg(q(QStringLiteral("ORD-") + QString::fromLatin1(agreement))));
    }
};

TEST_F(CollectiveBooking, EachApplicantIsBookedOnceWithItsCustomerBillsAndRows)
{
    exec(QStringLiteral("INSERT INTO $DB.data_yib (agreementno, name) VALUES ('AGR-0004', 'DEWI')"));
    const QString path = writeApplicantFile(dir.filePath(QStringLiteral("yib.xlsx")),
                                            {applicant(QStringLiteral("AGR-0001"), 3201000000000001.0, QStringLiteral("ANDI O'NEIL")),
                                             applicant(QStringLiteral("AGR-0002"), 3201000000000002.0, QStringLiteral("BUDI BARU")),
                                             applicant(QStringLiteral("AGR-0003"), QString(), QStringLiteral("CITRA")),
                                             applicant(QStringLiteral("AGR-0004"), 3201000000000004.0, QStringLiteral("DEWI"))});
    importAndSave(path);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai...\r\nTersimpan : 3")))
        << answers.messageTexts().join(u'\n').toStdString();

    // Three loans, unverified and undisbursed, on the batch's terms.
    EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, n.nama_nasabah, k.kode_kantor, k.kode_produk, k.kode_integrasi, "
                                  "k.jml_pinjaman, k.jml_angsuran, k.tgl_realisasi, k.tgl_jatuh_tempo, k.verifikasi, k.status, "
                                  "k.status_kredit, k.norek_tabungan FROM $DB.kredit k JOIN $DB.nasabah n ON n.nasabah_id = "
                                  "k.nasabah_id ORDER BY k.no_alternatif")),
              (QStringList{QStringLiteral("ORD-AGR-0001|ANDI O'NEIL|001|56|56|3000000.00|3|2024-03-15|2024-06-15|0|0|NEW|001.T00099"),
                           QStringLiteral("ORD-AGR-0002|BUDI LAMA|001|56|56|3000000.00|3|2024-03-15|2024-06-15|0|0|NEW|001.T00099"),
                           QStringLiteral("ORD-AGR-0003|CITRA|001|56|56|3000000.00|3|2024-03-15|2024-06-15|0|0|NEW|001.T00099")}));
    // The known identity number books on the known customer, unchanged;
    // the blank one is a new customer, not the customer without one.
    EXPECT_EQ(value(QStringLiteral("SELECT nasabah_id FROM $DB.kredit WHERE no_alternatif='ORD-AGR-0002'")), QStringLiteral("010.C77"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nama_nasabah, '|', alamat) FROM $DB.nasabah WHERE nasabah_id='010.C77'")),
              QStringLiteral("BUDI LAMA|JL. LAMA 1"));
    EXPECT_NE(value(QStringLiteral("SELECT nasabah_id FROM $DB.kredit WHERE no_alternatif='ORD-AGR-0003'")), QStringLiteral("001.C78"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.nasabah")), QStringLiteral("4"));
    EXPECT_EQ(rows(QStringLiteral("SELECT n.nama_nasabah, n.verifikasi, n.no_id, n.jenis_kelamin, n.kode_agama, n.status_marital, "
                                  "a.ktp_alamat, c.no_identitas FROM $DB.nasabah n JOIN $DB.nasabah_alamat a ON a.nasabah_id = "
                                  "n.nasabah_id JOIN $DB.nasabah_cdd_edd c ON c.nasabah_id = n.nasabah_id ORDER BY n.nama_nasabah")),
              (QStringList{QStringLiteral("ANDI O'NEIL|1|3201000000000001|L|ISLAM|Menikah|JL. KENANGA 7|null"),
                           QStringLiteral("CITRA|1||L|ISLAM|Menikah|JL. KENANGA 7|null")}));

    // Bills: one per instalment, code 200, and the principal adds up to the loan.
    EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, COUNT(*), SUM(t.pokok) = k.jml_pinjaman, MIN(t.kode_trans), "
                                  "MAX(t.verifikasi) FROM $DB.kretrans t JOIN $DB.kredit k ON k.no_rekening = t.no_rekening WHERE "
                                  "t.my_kode_trans='200' GROUP BY k.no_rekening ORDER BY k.no_alternatif")),
              (QStringList{QStringLiteral("ORD-AGR-0001|3|1|201|0"), QStringLiteral("ORD-AGR-0002|3|1|201|0"),
                           QStringLiteral("ORD-AGR-0003|3|1|201|0")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_jadwal_angsuran")), QStringLiteral("0"));
    // The regulators' rows and the custody of each title.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.slik_kredit s JOIN $DB.kredit k ON k.no_rekening = s.no_rekening AND "
                                   "k.nasabah_id = s.cif WHERE s.plafon = k.jml_pinjaman")),
              QStringLiteral("3"));
    EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, a.no_identitas FROM $DB.apolo_f0600_kredit a JOIN $DB.kredit k ON "
                                  "k.no_rekening = a.no_rekening ORDER BY k.no_alternatif")),
              (QStringList{QStringLiteral("ORD-AGR-0001|"), QStringLiteral("ORD-AGR-0002|3201000000000002"),
                           QStringLiteral("ORD-AGR-0003|")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT k.no_alternatif, h.status, d.nomor_bpkb, d.nilai_taksasi_detail FROM "
                                  "$DB.jaminan_header_fintech h JOIN $DB.jaminan_dokument_fintech d ON d.no_reff = h.nomor JOIN "
                                  "$DB.kredit k ON k.no_rekening = h.no_rekening ORDER BY k.no_alternatif")),
              (QStringList{QStringLiteral("ORD-AGR-0001|CHANNELING|BPKB-AGR-0001|5000000.00"),
                           QStringLiteral("ORD-AGR-0002|CHANNELING|BPKB-AGR-0002|5000000.00"),
                           QStringLiteral("ORD-AGR-0003|CHANNELING|BPKB-AGR-0003|5000000.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT agunan_id) FROM $DB.jaminan_dokument_fintech")), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.data_yib")), QStringLiteral("4"));

    // The same file saved again books nothing.
    answers.clear();
    importAndSave(path);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 0")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans")), QStringLiteral("9"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.nasabah")), QStringLiteral("4"));
}

TEST_F(CollectiveBooking, ANewCustomersRegionsAreThoseItsCodesFind)
{
    // The identity card's codes all found; the domicile's province and
    // village found, its regency and district not (ids "0", names empty).
    exec(QStringLiteral("REPLACE INTO $DB.app_provinsi (id_provinsi, nama_provinsi, kode_dati, kode_provinsi) VALUES "
                        "('32', 'JAWA BARAT', '010', 'JB'), ('31', 'DKI JAKARTA', '030', 'JK')"));
    exec(QStringLiteral("REPLACE INTO $DB.app_kabupaten (id_kabupaten, id_provinsi, nama_kabupaten, sandi_dati2) VALUES "
                        "('3273', '32', 'KOTA BANDUNG', '0191')"));
    exec(QStringLiteral("REPLACE INTO $DB.app_kecamatan (id_kecamatan, id_provinsi, id_kabupaten, nama_kecamatan) VALUES "
                        "('327301', '32', '3273', 'SUKASARI')"));
    exec(QStringLiteral("REPLACE INTO $DB.app_kelurahan (id_kelurahan, id_provinsi, id_kabupaten, id_kecamatan, nama_kelurahan, "
                        "kode_pos) VALUES ('3273011001', '32', '3273', '327301', 'SARIJADI', '40151')"));
    Applicant a = applicant(QStringLiteral("AGR-0101"), 3201000000000101.0, QStringLiteral("EKA"));
    a[QStringLiteral("idcard_provinsi")] = QStringLiteral("010");
    a[QStringLiteral("idcard_dati2")] = QStringLiteral("0191");
    a[QStringLiteral("idcard_kodepos")] = 40151.0;
    a[QStringLiteral("idcard_kec")] = QStringLiteral("KASA");
    a[QStringLiteral("idcard_kel")] = QStringLiteral("JADI");
    a[QStringLiteral("domisili_provinsi")] = QStringLiteral("030");
    a[QStringLiteral("domisili_kota")] = QStringLiteral("9999");
    a[QStringLiteral("idcard_kodepos_domisili")] = 40151.0;
    a[QStringLiteral("idcard_kec_domisili")] = QStringLiteral("TIDAK ADA");
    a[QStringLiteral("idcard_kel_domisili")] = QStringLiteral("SARI");
    importAndSave(writeApplicantFile(dir.filePath(QStringLiteral("regions.xlsx")), {a}));
    ASSERT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 1"))) << answers.messageTexts().join(u'\n').toStdString();

    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', desa, kecamatan, kota_kab, propinsi) FROM $DB.nasabah WHERE "
                                   "nama_nasabah = 'EKA'")),
              QStringLiteral("SARIJADI|SUKASARI|0191|32"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', a.ktp_id_kelurahan, a.ktp_desa, a.ktp_id_kecamatan, a.ktp_kecamatan, "
                                   "a.ktp_id_kabupaten, a.ktp_nama_kabupaten, a.ktp_kota_kab, a.ktp_id_provinsi, a.ktp_nama_provinsi, "
                                   "a.ktp_propinsi, a.kerja_kota_kab) FROM $DB.nasabah_alamat a JOIN $DB.nasabah n ON n.nasabah_id = "
                                   "a.nasabah_id WHERE n.nama_nasabah = 'EKA'")),
              QStringLiteral("3273011001|SARIJADI|327301|SUKASARI|3273|KOTA BANDUNG|0191|32|JAWA BARAT|JB|0191"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', a.surat_id_kelurahan, a.surat_desa, a.surat_id_kecamatan, "
                                   "a.surat_kecamatan, a.surat_id_kabupaten, a.surat_nama_kabupaten, a.surat_kota_kab, "
                                   "a.surat_id_provinsi, a.surat_nama_provinsi, a.surat_propinsi) FROM $DB.nasabah_alamat a JOIN "
                                   "$DB.nasabah n ON n.nasabah_id = a.nasabah_id WHERE n.nama_nasabah = 'EKA'")),
              QStringLiteral("3273011001|SARIJADI|0||0|||31|DKI JAKARTA|JK"));
}

// Goal: a row the server refuses, given up by the operator, leaves no
// customer, loan, bill or partner row; the rows after it are booked; the
// given-up row is booked by the next save once it can be.
TEST_F(CollectiveBooking, ARowGivenUpLeavesNothingBehind)
{
    Applicant tooLong = applicant(QStringLiteral("AGR-0012"), 3201000000000012.0, QStringLiteral("EKO"));
    // The customer record keeps 35 characters of the mother's name.
    tooLong[QStringLiteral("mother_name")] = QString(60, u'M');
    const QString path = writeApplicantFile(dir.filePath(QStringLiteral("yib.xlsx")),
                                            {applicant(QStringLiteral("AGR-0011"), 3201000000000011.0, QStringLiteral("FANI")), tooLong,
                                             applicant(QStringLiteral("AGR-0013"), 3201000000000013.0, QStringLiteral("GITA"))});
    importAndSave(path, [&] { answers.nextQuestion(false); });  // the retry of the refused row: No
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tidak tersimpan : 1\r\nAGR-0012")))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT agreementno FROM $DB.data_yib ORDER BY agreementno")),
              (QStringList{QStringLiteral("AGR-0011"), QStringLiteral("AGR-0013")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.nasabah WHERE nama_nasabah='EKO'")), QStringLiteral("0"));
    EXPECT_EQ(loanOf("AGR-0012"), QString());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans")), QStringLiteral("6"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_header_fintech")), QStringLiteral("2"));
}

// Goal: a row whose reply the network lost is booked once: the save asks
// the server whether it committed instead of booking the applicant again,
// and the next row follows.
TEST_F(CollectiveBooking, ALostReplyBooksTheApplicantOnce)
{
    const QString path = writeApplicantFile(dir.filePath(QStringLiteral("yib.xlsx")),
                                            {applicant(QStringLiteral("AGR-0031"), 3201000000000031.0, QStringLiteral("HANA")),
                                             applicant(QStringLiteral("AGR-0032"), 3201000000000032.0, QStringLiteral("IWAN"))});
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral("INSERT INTO %1.data_yib").arg(DbName), ztest::FaultProxy::Loss::Reply);
        importAndSave(path);
        EXPECT_EQ(proxy.losses(), 1);
    }
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT agreementno FROM $DB.data_yib ORDER BY agreementno")),
              (QStringList{QStringLiteral("AGR-0031"), QStringLiteral("AGR-0032")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans")), QStringLiteral("6"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.nasabah WHERE nama_nasabah IN ('HANA', 'IWAN')")), QStringLiteral("2"));
}

// Goal: a number another workstation stored between drawing and saving is
// never a reason to fail or to overwrite: the row takes the next free
// numbers inside its save.
TEST_F(CollectiveBooking, ANumberTakenMeanwhileTakesTheNextOne)
{
    partner::ApplicantBooking booking(rowBatch(), rowValues(QStringLiteral("AGR-0021"), QStringLiteral("3201000000000021"),
                                                           QStringLiteral("X")));
    ASSERT_EQ(booking.prepare(), QString());
    const QString account = booking.no_rekening();
    const QString customer = booking.nasabah_id();
    // The other workstation stores its customer and loan under the same
    // numbers first.
    exec(QStringLiteral("INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, no_id) VALUES (%1, 'LAIN', '3201000000000099')").arg(q(customer)));
    exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, no_alternatif) VALUES (%1, %2, '001', 'LAIN')")
             .arg(q(account), q(customer)));

    ASSERT_EQ(saveRow(booking), SaveOutcome::Saved);
    EXPECT_NE(booking.no_rekening(), account);
    EXPECT_NE(booking.nasabah_id(), customer);
    EXPECT_EQ(value(QStringLiteral("SELECT no_alternatif FROM $DB.kredit WHERE no_rekening=%1").arg(q(account))), QStringLiteral("LAIN"));
    EXPECT_EQ(value(QStringLiteral("SELECT nama_nasabah FROM $DB.nasabah WHERE nasabah_id=%1").arg(q(customer))), QStringLiteral("LAIN"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(k.no_alternatif, '|', n.nama_nasabah) FROM $DB.kredit k JOIN $DB.nasabah n ON "
                                   "n.nasabah_id = k.nasabah_id WHERE k.no_rekening=%1")
                        .arg(q(booking.no_rekening()))),
              QStringLiteral("ORD-AGR-0021|X"));
}

// Goal: inside a run, which reads the highest stored numbers once, numbers
// stored meanwhile by other means (not through the numbering's counter)
// still give way: the clashing row reads the table again and takes the
// next free numbers, the rows before it keep theirs.
TEST_F(CollectiveBooking, ARunsRememberedNumbersGiveWayToNumbersStoredMeanwhile)
{
    const ParamRunScope settingsOfTheRun;
    const NumberRunScope numbersOfTheRun;
    const QString first = bookRow("AGR-0041", "3201000000000041");
    ASSERT_FALSE(first.isEmpty());
    // Three loans stored past the first without the counter, as an import
    // writes them.
    const qint64 running = first.mid(4).toLongLong();
    QStringList taken;
    for (int k = 1; k <= 3; ++k) {
        taken << QStringLiteral("001.") + QString::number(running + k).rightJustified(6, u'0');
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, no_alternatif) VALUES (%1, 'X', '001', 'LAIN')")
                 .arg(q(taken.last())));
    }
    const QString second = bookRow("AGR-0042", "3201000000000042");
    EXPECT_EQ(second, QStringLiteral("001.") + QString::number(running + 4).rightJustified(6, u'0'));
    EXPECT_EQ(rows(QStringLiteral("SELECT no_alternatif FROM $DB.kredit WHERE no_alternatif='LAIN' ORDER BY no_rekening")).size(), 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening FROM $DB.kredit WHERE no_alternatif IN ('ORD-AGR-0041', 'ORD-AGR-0042') "
                                  "ORDER BY no_rekening")),
              (QStringList{first, second}));
}

// Goal: agreement numbers have no unique key to refuse a clash, so a run
// reads their highest stored number afresh for every row: one typed ahead
// of the counter during the run is never handed out again.
TEST_F(CollectiveBooking, ARunNeverRepeatsAnAgreementNumberTypedMeanwhile)
{
    const ParamRunScope settingsOfTheRun;
    const NumberRunScope numbersOfTheRun;
    const QString first = bookRow("AGR-0061", "3201000000000061");
    const QString firstAgreement = value(QStringLiteral("SELECT no_spk FROM $DB.kredit WHERE no_rekening=%1").arg(q(first)));
    ASSERT_FALSE(firstAgreement.isEmpty());
    // The next agreement number typed by hand on another loan.
    const QString typed = firstAgreement.left(firstAgreement.size() - 6) +
                          QString::number(firstAgreement.right(6).toLongLong() + 1).rightJustified(6, u'0');
    exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, no_alternatif, no_spk) "
                        "VALUES ('001.999999', 'X', '001', 'LAIN', %1)").arg(q(typed)));
    const QString second = bookRow("AGR-0062", "3201000000000062");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit WHERE no_spk=%1").arg(q(typed))), QStringLiteral("1"));
    EXPECT_GT(value(QStringLiteral("SELECT no_spk FROM $DB.kredit WHERE no_rekening=%1").arg(q(second))), typed);
}

// Goal: a teller at another workstation opening a loan while a run books
// (the run holding its remembered highest numbers) never gets a number of
// the run's, nor the run one of the teller's: every number still comes off
// the shared counter.
TEST_F(CollectiveBooking, ATellerOpeningALoanDuringARunSharesNoNumberWithIt)
{
    const ParamRunScope settingsOfTheRun;
    const NumberRunScope numbersOfTheRun;
    const QString first = bookRow("AGR-0051", "3201000000000051");
    // The teller's workstation: a session and a thread of its own, so no
    // run's memory, numbering by the loan template as the loan entry does.
    QString tellers;
    bool stored = false;
    std::thread teller([&] {
        zdb::SqlConnection c(QStringLiteral("teller"));
        ztest::testDb().configure(c);
        if (!c.connect())
            return;
        tellers = TakeNumberFromTemplate(c, QStringLiteral("kredit"), QStringLiteral("no_rekening"), QStringLiteral("###.[999999]"),
                                         QDate(2024, 3, 15), QStringLiteral("001"), QStringLiteral("56"), QString());
        stored = c.run(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, no_alternatif) VALUES (%2, "
                                      "'001.C78', '001', 'TELLER')")
                           .arg(DbName, c.quote(tellers)));
        c.disconnect();
    });
    teller.join();
    ASSERT_TRUE(stored);
    const QString second = bookRow("AGR-0052", "3201000000000052");
    EXPECT_LT(first, tellers);
    EXPECT_LT(tellers, second);
    EXPECT_EQ(rows(QStringLiteral("SELECT no_alternatif FROM $DB.kredit ORDER BY no_rekening")),
              (QStringList{QStringLiteral("ORD-AGR-0051"), QStringLiteral("TELLER"), QStringLiteral("ORD-AGR-0052")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT nasabah_id) FROM $DB.kredit WHERE no_alternatif LIKE 'ORD-%'")),
              QStringLiteral("2"));
}

// Goal: the batched run books exactly what the row-by-row save booked on
// the same file (the same customers, loans, bills, regulator and custody
// rows, under the same numbers), across batches: the bank's customer by
// identity number, a blank identity a new customer, two rows of one new
// identity one customer, and a row of no instalments refused and listed
// while the rows after it are booked. A second run books nothing again.
// Method: one work table booked row by row, the tables read, the booking
// undone, the same table booked by the run in batches of two.
TEST_F(CollectiveBooking, TheBatchedRunBooksWhatTheRowByRowSaveBooked)
{
    const QString table = workTable(sixApplicants());
    const QStringList refusedByRow = bookRowByRow(table);
    const QStringList byRow = bookedRows();
    ASSERT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("5"));
    unbook();

    const partner::BookingRunOutcome run = runBatched(table, 2);
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.booked, 5);
    EXPECT_EQ(run.givenUp, refusedByRow);
    EXPECT_EQ(run.givenUp, QStringList{QStringLiteral("AGR-0706 : Jumlah angsuran 0 tidak valid")});
    EXPECT_TRUE(run.unknown.isEmpty());
    EXPECT_EQ(bookedRows(), byRow);
    // The two rows of one identity share its one new customer.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT nasabah_id) FROM $DB.kredit WHERE no_alternatif IN ('ORD-AGR-0704', "
                                   "'ORD-AGR-0705')")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT nasabah_id FROM $DB.kredit WHERE no_alternatif = 'ORD-AGR-0702'")), QStringLiteral("010.C77"));

    // A redo of the same file (after a run cut short, say) books nothing twice.
    const partner::BookingRunOutcome again = runBatched(table, 1000);
    EXPECT_EQ(again.booked, 0);
    EXPECT_EQ(bookedRows(), byRow);
    ztest::expectBooksAgree();
}

// Goal: a file naming one agreement twice books it once, as the row-by-row
// save did, whether the rows fall in one batch or two: the second row is
// skipped once the first is booked (also for two rows of a blank agreement
// number), and booked when the first was refused.
// Method: the file booked row by row, undone, then booked by the run in
// batches of one, two and a thousand; every outcome compared.
TEST_F(CollectiveBooking, ARepeatedAgreementIsBookedOnceInAnyBatch)
{
    std::vector<partner::ApplicantValues> file{
        rowValues(QStringLiteral("AGR-0801"), QStringLiteral("3201000000000801"), QStringLiteral("A")),
        rowValues(QStringLiteral("AGR-0801"), QStringLiteral("3201000000000802"), QStringLiteral("A2")),
        rowValues(QString(), QStringLiteral("3201000000000803"), QStringLiteral("B")),
        rowValues(QString(), QStringLiteral("3201000000000804"), QStringLiteral("B2")),
        rowValues(QStringLiteral("AGR-0805"), QStringLiteral("3201000000000805"), QStringLiteral("C")),
        rowValues(QStringLiteral("AGR-0805"), QStringLiteral("3201000000000002"), QStringLiteral("C2"))};
    file[4][QStringLiteral("jml_angsuran")] = 0;  // refused: its second row is booked
    const QString table = workTable(file);
    const QStringList refusedByRow = bookRowByRow(table);
    const QStringList byRow = bookedRows();
    ASSERT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("3"));
    ASSERT_EQ(value(QStringLiteral("SELECT nasabah_id FROM $DB.kredit WHERE no_alternatif = 'ORD-AGR-0805'")), QStringLiteral("010.C77"));
    for (const int batchSize : {1, 2, 1000}) {
        SCOPED_TRACE(batchSize);
        unbook();
        const partner::BookingRunOutcome run = runBatched(table, batchSize);
        EXPECT_EQ(run.booked, 3);
        EXPECT_EQ(run.givenUp, refusedByRow);
        EXPECT_EQ(bookedRows(), byRow);
    }
    ztest::expectBooksAgree();
}

// Goal: rows the server takes for one agreement or one identity (another
// case, a trailing blank) are one in a batch too: the second agreement is
// skipped, the second identity books on the first's new customer, as the
// row-by-row save did.
TEST_F(CollectiveBooking, RowsTheServerTakesForOneAreOneInABatch)
{
    const QString table = workTable({rowValues(QStringLiteral("AGR-0901"), QStringLiteral("3201000000000901"), QStringLiteral("A")),
                                     rowValues(QStringLiteral("agr-0901"), QStringLiteral("3201000000000902"), QStringLiteral("B")),
                                     rowValues(QStringLiteral("AGR-0903"), QStringLiteral("3201000000000903"), QStringLiteral("C")),
                                     rowValues(QStringLiteral("AGR-0903 "), QStringLiteral("3201000000000904"), QStringLiteral("D")),
                                     rowValues(QStringLiteral("AGR-0905"), QStringLiteral("AB0905"), QStringLiteral("E")),
                                     rowValues(QStringLiteral("AGR-0906"), QStringLiteral("ab0905"), QStringLiteral("F"))});
    const QStringList refusedByRow = bookRowByRow(table);
    const QStringList byRow = bookedRows();
    ASSERT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("4"));
    for (const int batchSize : {1, 1000}) {
        SCOPED_TRACE(batchSize);
        unbook();
        answers.clear();
        const partner::BookingRunOutcome run = runBatched(table, batchSize);
        EXPECT_EQ(run.booked, 4);
        EXPECT_EQ(run.givenUp, refusedByRow);
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_EQ(bookedRows(), byRow);
    }
    ztest::expectBooksAgree();
}

// Goal: the office stays held while the run saves: a lost reply on a save
// leaves it held; when the run's own session is lost (the server frees its
// locks with it) the run takes the lock again before its next row goes out,
// and stops, with the busy message and what it booked, when another
// workstation took the office meanwhile; the rows already on their way are
// booked, nothing after them, and a later run books the rest.
// Method: the reply of a save lost through a proxy, another workstation
// asking after each save; then the run's session killed after its first
// save and the office taken by the other workstation; then the server out
// of reach for the run's session.
TEST_F(CollectiveBooking, TheOfficeStaysHeldThroughALostConnection)
{
    // More rows than go out at once, so that rows are left to send after
    // the first comes back.
    constexpr int kRows = 3 * (SaveLanes::kLanes + 1);
    std::vector<partner::ApplicantValues> file;
    for (int i = 1; i <= kRows; ++i)
        file.push_back(rowValues(QStringLiteral("AGR-10%1").arg(i, 2, 10, QLatin1Char('0')),
                                 QStringLiteral("32010000000010%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i)));
    const QString table = workTable(file);
    const QString lock = q(QStringLiteral("%1.SIMPAN_KREDIT_KOLEKTIF.001").arg(DbName).left(64));
    zdb::SqlConnection other(QStringLiteral("other_workstation"));
    ztest::testDb().configure(other);
    ASSERT_TRUE(other.connect());
    const auto ask = [&](const QString& sql) {
        zdb::SqlQuery qq(&other, sql.arg(lock));
        qq.openOrThrow();
        return qq.value(0, 0).toString();
    };
    const auto count = [&](const char* table) { return value(QStringLiteral("SELECT COUNT(*) FROM $DB.%1").arg(QLatin1String(table))).toInt(); };

    QStringList freeAfterSave;
    {
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral("INSERT INTO %1.data_yib").arg(DbName), ztest::FaultProxy::Loss::Reply);
        partner::BookingRunHooks hooks;
        hooks.saved = [&](const partner::ApplicantBooking&) { freeAfterSave << ask(QStringLiteral("SELECT IS_FREE_LOCK(%1)")); };
        const partner::BookingRunOutcome run = runBatched(table, 1000, hooks);
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(run.booked, kRows);
        EXPECT_TRUE(run.stopped.isEmpty());
    }
    EXPECT_EQ(freeAfterSave, QStringList(kRows, QStringLiteral("0")));
    EXPECT_EQ(count("kredit"), kRows);

    unbook();
    partner::BookingRunHooks hooks;
    bool taken = false;
    hooks.saved = [&](const partner::ApplicantBooking&) {
        if (taken)
            return;
        EXPECT_TRUE(other.run(QStringLiteral("KILL CONNECTION %1").arg(CreateDataModule()->MyCon2.connectionId())));
        taken = ask(QStringLiteral("SELECT GET_LOCK(%1, 5)")) == u"1";
    };
    const partner::BookingRunOutcome run = runBatched(table, 1000, hooks);
    EXPECT_TRUE(taken);
    EXPECT_EQ(run.stopped, QStringLiteral("Proses simpan kantor 001 sedang dijalankan oleh terminal lain...!"));
    // The rows on their way when the office was taken went through; no
    // row went out after.
    EXPECT_GE(run.booked, 1);
    EXPECT_LE(run.booked, SaveLanes::kLanes + 1);
    EXPECT_EQ(count("kredit"), run.booked);
    ask(QStringLiteral("SELECT RELEASE_LOCK(%1)"));

    // The server out of reach when the lock is confirmed: the run stops
    // with the connection's own message, not the busy one.
    int bookedBefore = count("kredit");
    {
        zdb::SqlConnection& main = CreateDataModule()->MyCon2;
        hooks.saved = [&](const partner::ApplicantBooking&) {
            if (!main.isConnected())
                return;
            const QString session = QString::number(main.connectionId());
            main.beforeConnect = [](zdb::SqlConnection& c) {
                dm_qln1->MyCon2BeforeConnect(c);
                c.settings().host = QStringLiteral("127.0.0.1");
                c.settings().port = 1;  // nothing listens there
            };
            main.disconnect();
            // The server ends the session (and frees its lock) a moment
            // after the client hangs up: until then the office is still
            // held and a row sent meanwhile rightly goes through. The next
            // row goes out once the session is gone.
            QElapsedTimer waited;
            waited.start();
            while (ask(QStringLiteral("SELECT IFNULL(IS_USED_LOCK(%1), 0) = ") + session) == u"1" && waited.elapsed() < 10000)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_EQ(ask(QStringLiteral("SELECT IFNULL(IS_USED_LOCK(%1), 0) = ") + session), QStringLiteral("0"));
        };
        answers.clear();
        const partner::BookingRunOutcome gone = runBatched(table, 1000, hooks);
        main.beforeConnect = [](zdb::SqlConnection& c) { dm_qln1->MyCon2BeforeConnect(c); };
        ASSERT_TRUE(main.connect());
        EXPECT_GE(gone.booked, 1);
        EXPECT_LE(gone.booked, SaveLanes::kLanes + 1);
        EXPECT_EQ(count("kredit"), bookedBefore + gone.booked);
        EXPECT_FALSE(gone.stopped.isEmpty());
        EXPECT_NE(gone.stopped, QStringLiteral("Proses simpan kantor 001 sedang dijalankan oleh terminal lain...!"));
        bookedBefore += gone.booked;
    }
    const partner::BookingRunOutcome rest = runBatched(table, 1000);
    EXPECT_EQ(rest.booked, kRows - bookedBefore);
    EXPECT_EQ(count("kredit"), kRows);
    EXPECT_EQ(count("data_yib"), kRows);
    other.disconnect();
    ztest::expectBooksAgree();
}

// Goal: a batch whose number blocks cannot be drawn (the reply lost) does
// not end the run: its rows draw their own numbers and are booked, with
// every number once; a package number typed by hand on the bank's own
// collateral after the block was drawn is not stored a second time.
// Method: batches larger than what goes out at once; after the first save
// comes back a package of the bank's own collateral is typed on the custody
// number of the first row not yet sent; after the first batch's last save
// the reply of the next block draw is lost.
TEST_F(CollectiveBooking, ABatchWhoseBlocksFailDrawsRowByRow)
{
    constexpr int kAtOnce = SaveLanes::kLanes + 1;
    constexpr int kBatch = kAtOnce + 2;
    constexpr int kRows = kBatch + 3;
    std::vector<partner::ApplicantValues> file;
    for (int i = 1; i <= kRows; ++i)
        file.push_back(rowValues(QStringLiteral("AGR-11%1").arg(i, 2, 10, QLatin1Char('0')),
                                 QStringLiteral("32010000000011%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i)));
    const QString table = workTable(file);
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    partner::BookingRunOutcome run;
    {
        ztest::MainConnectionThroughProxy through(proxy);
        partner::BookingRunHooks hooks;
        int saved = 0;
        hooks.saved = [&](const partner::ApplicantBooking& b) {
            if (++saved == 1) {
                const QString pkg =
                    value(QStringLiteral("SELECT nomor FROM $DB.jaminan_header_fintech WHERE no_rekening=%1").arg(q(b.no_rekening())));
                const QString next = pkg.left(pkg.lastIndexOf(u'.') + 1)
                    + QString::number(pkg.mid(pkg.lastIndexOf(u'.') + 1).toLongLong() + kAtOnce).rightJustified(6, u'0');
                exec(QStringLiteral("INSERT INTO $DB.jaminan_header (nomor, no_reff, kode_kantor) VALUES (%1, %1, '001')").arg(q(next)));
            }
            if (saved == kBatch)
                proxy.loseNext(QStringLiteral("sys_nomor_template"), ztest::FaultProxy::Loss::Reply);
        };
        run = runBatched(table, kBatch, hooks);
        EXPECT_EQ(proxy.losses(), 1);
    }
    EXPECT_EQ(run.booked, kRows);
    EXPECT_TRUE(run.givenUp.isEmpty()) << run.givenUp.join(u'\n').toStdString();
    EXPECT_TRUE(run.stopped.isEmpty());
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QString::number(kRows));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT no_spk) FROM $DB.kredit")), QString::number(kRows));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM (SELECT nomor FROM $DB.jaminan_header UNION ALL SELECT nomor FROM "
                                   "$DB.jaminan_header_fintech) x GROUP BY nomor HAVING COUNT(*) > 1")),
              QString());
    ztest::expectBooksAgree();
}

// Goal: one office's file is saved by one workstation at a time: while
// another holds the office's run, the save is refused with the message and
// books nothing; another office's run is not held up.
TEST_F(CollectiveBooking, ASecondRunOfTheSameOfficeIsRefused)
{
    const QString table = workTable({rowValues(QStringLiteral("AGR-0801"), QStringLiteral("3201000000000801"), QStringLiteral("A"))});
    zdb::SqlConnection other(QStringLiteral("other_workstation"));
    ztest::testDb().configure(other);
    ASSERT_TRUE(other.connect());
    ASSERT_TRUE(other.run(QStringLiteral("DO GET_LOCK('%1.SIMPAN_KREDIT_KOLEKTIF.001', 0)").arg(DbName)));

    const partner::BookingRunOutcome refused = runBatched(table, 1000);
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("0"));
    EXPECT_EQ(partner::OfficeSaveBusyText(QStringLiteral("001")),
              QStringLiteral("Proses simpan kantor 001 sedang dijalankan oleh terminal lain...!"));

    partner::BookingBatch elsewhere = rowBatch();
    elsewhere.kode_kantor = QStringLiteral("002");
    EXPECT_TRUE(partner::RunCollectiveBooking(elsewhere, table, QStringLiteral("fr_EntryMasterDataKreditKolektif")).started);
    exec(QStringLiteral("DELETE FROM $DB.data_yib"));

    // The other workstation done: the office's run goes ahead.
    other.run(QStringLiteral("DO RELEASE_LOCK('%1.SIMPAN_KREDIT_KOLEKTIF.001')").arg(DbName));
    other.disconnect();
    const partner::BookingRunOutcome run = runBatched(table, 1000);
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.booked, 1);
    ztest::expectBooksAgree();
}

// Goal: the screen shows the refusal when another workstation saves the
// office's file.
TEST_F(CollectiveBooking, TheScreenTellsTheOperatorTheOfficeIsBusy)
{
    const QString path = writeApplicantFile(dir.filePath(QStringLiteral("busy.xlsx")),
                                            {applicant(QStringLiteral("AGR-0811"), 3201000000000811.0, QStringLiteral("A"))});
    setParam(QStringLiteral("KRE_KANTOR_KREDIT_FINTECH"), QStringLiteral("001"));
    zdb::SqlConnection other(QStringLiteral("other_workstation"));
    ztest::testDb().configure(other);
    ASSERT_TRUE(other.connect());
    ASSERT_TRUE(other.run(QStringLiteral("DO GET_LOCK('%1.SIMPAN_KREDIT_KOLEKTIF.001', 0)").arg(DbName)));
    runFromMenu<Tfr_EntryMasterDataKreditKolektif>("Mfr_EntryMasterDataKreditKolektif", [&](Tfr_EntryMasterDataKreditKolektif& f) {
        answers.nextFileName(path);
        answers.nextQuestion(true);
        press(f, "bt_open");
        answers.nextQuestion(true);
        press(f, "bt_save");
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
    other.disconnect();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses simpan kantor 001 sedang dijalankan oleh terminal lain...!")))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("0"));
}

// Goal: a block of numbers drawn for a batch is the run's alone: two
// workstations drawing blocks of one series at once (runs of two offices
// numbering customers, custody keys, counters) never get one number twice.
// Method: two sessions on two threads drawing blocks of every kind in turn.
TEST_F(CollectiveBooking, BlocksDrawnAtOnceNeverShareANumber)
{
    constexpr int kRounds = 20;
    constexpr int kBlock = 7;
    std::vector<QStringList> drawn(2);
    std::vector<std::thread> runs;
    for (int w = 0; w < 2; ++w)
        runs.emplace_back([&, w] {
            zdb::SqlConnection c(QStringLiteral("run%1").arg(w));
            ztest::testDb().configure(c);
            if (!c.connect())
                return;
            for (int r = 0; r < kRounds; ++r) {
                const NumberBlock b = TakeNumberBlock(c, QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                                      QStringLiteral("[999999]"), QDate(2024, 3, 15), QString(), QString(), QString(),
                                                      kBlock);
                const qint64 counter = TakeCounters(c, QStringLiteral("ASSET_IN001"), kBlock);
                zdb::SqlQuery ids(&c, QStringLiteral("SELECT %1.get_auto_next_ids('%1', 'jaminan_header_fintech', %2)").arg(DbName).arg(kBlock));
                ids.openOrThrow();
                const qint64 lastId = ids.value(0, 0).toLongLong();
                for (int k = 0; k < kBlock; ++k)
                    drawn[size_t(w)] << QStringLiteral("C") + b.at(k) << QStringLiteral("N%1").arg(counter - k)
                                     << QStringLiteral("I%1").arg(lastId - k);
            }
            c.disconnect();
        });
    for (std::thread& t : runs)
        t.join();
    ASSERT_EQ(drawn[0].size(), 3 * kRounds * kBlock);
    ASSERT_EQ(drawn[1].size(), 3 * kRounds * kBlock);
    const QStringList all = drawn[0] + drawn[1];
    EXPECT_EQ(QSet<QString>(all.cbegin(), all.cend()).size(), all.size());
    // A single draw after them follows both blocks.
    EXPECT_EQ(NextCounter(QStringLiteral("ASSET_IN001"), true), QString::number(2 * kRounds * kBlock + 1));
}

// Goal: an agreement number typed by hand on another loan while a batch's
// block is out is never handed out again: the row whose block number it
// took draws the next free one inside its save.
// Method: after the first save comes back, the agreement number of the
// first row not yet sent is typed on another loan.
TEST_F(CollectiveBooking, ABatchNeverRepeatsAnAgreementNumberTypedMeanwhile)
{
    constexpr int kAtOnce = SaveLanes::kLanes + 1;
    std::vector<partner::ApplicantValues> file;
    for (int i = 1; i <= kAtOnce + 1; ++i)
        file.push_back(rowValues(QStringLiteral("AGR-09%1").arg(i, 2, 10, QLatin1Char('0')),
                                 QStringLiteral("32010000000009%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i)));
    const QString table = workTable(file);
    QString typed;
    partner::BookingRunHooks hooks;
    hooks.saved = [&](const partner::ApplicantBooking& b) {
        if (!typed.isEmpty())
            return;
        typed = b.no_spk().left(b.no_spk().size() - 6)
            + QString::number(b.no_spk().right(6).toLongLong() + kAtOnce).rightJustified(6, u'0');
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, no_alternatif, no_spk) "
                            "VALUES ('009.999999', 'X', '009', 'LAIN', %1)")
                 .arg(q(typed)));
    };
    const partner::BookingRunOutcome run = runBatched(table, 1000, hooks);
    EXPECT_EQ(run.booked, kAtOnce + 1) << run.givenUp.join(u'\n').toStdString();
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit WHERE no_spk=%1").arg(q(typed))), QStringLiteral("1"));
    EXPECT_GT(value(QStringLiteral("SELECT no_spk FROM $DB.kredit WHERE no_alternatif='ORD-AGR-09%1'").arg(kAtOnce + 1, 2, 10,
                                                                                                          QLatin1Char('0'))),
              typed);
}

}  // namespace
