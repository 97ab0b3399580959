// Goal: the investment-credit programme's file books each applicant once a
// month per channel as a verified loan with the programme's codes and no
// collateral, paid into the borrower's programme savings account: the
// customer's active account of the programme's savings product (whatever
// branch holds it), else a new one numbered from the savings template and
// opened, with its regulator row, in the loan's own transaction. The same
// agreement in the same month under the same channel is skipped; in a later
// month, or under another channel, it is a new loan. Two workstations
// saving one applicant book it once; a lost reply books it once; a run
// without the programme's savings product does not start.
// Method: a programme file imported and saved through the screen opened
// from the menu, the tables read back; the savings numbers drawn against
// stored accounts; the other workstation as a second booking prepared
// before the first is saved; the lost reply through a proxy that drops the
// save's answer.
#include "core/SaveScript.h"
#include "partner/EntryMasterDataKreditKolektifInvestasi.h"
#include "partner/InvestasiBooking.h"
#include "partner/ProgrammeSavings.h"
#include "tests/partner/PartnerFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

// A namespace of its own: the test program is built from batches of test
// files, and a neighbour's helpers must not stand in for these.
namespace investasitest {

using partnertest::Applicant;
using partnertest::applicant;
using partnertest::exec;
using partnertest::PartnerDb;
using partnertest::q;
using partnertest::rows;
using partnertest::setParam;
using partnertest::value;
using partnertest::writeApplicantFile;

class InvestasiBooking : public PartnerDb {
protected:
    void SetUp() override
    {
        PartnerDb::SetUp();
        exec(QStringLiteral("REPLACE INTO $DB.trust (`user`, kd_menu) VALUES ('opr1', 'fr_EntryMasterDataKreditKolektifInvestasi')"));
        for (const char* t : {"data_yib", "kredit", "kretrans", "slik_kredit", "apolo_f0600_kredit", "jaminan_header_fintech",
                              "jaminan_dokument_fintech", "nasabah", "nasabah_alamat", "nasabah_cdd_edd", "tabung",
                              "apolo_f1100_tabungan", "sys_nomor_template"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("REPLACE INTO $DB.kre_produk (kode_produk, deskripsi_produk, flg_aktif, type_kredit_default) VALUES "
                            "('04B', 'KREDIT INVESTASI', 1, '300')"));
        for (const auto& [key, v] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"CSS_TEMPLATE_NASABAH_ID", "###.[999999]"}, {"KRE_TEMPLATE_NO_REKENING", "###.[999999]"},
                 {"KRE_TEMPLATE_SPK", "###.[999999]"}, {"SETTING_NO_SPK", ""}, {"AKTIF_SKEMA_JT", "TIDAK"},
                 {"KRE_KODE_INTEGRASI_KODE_PRODUK", "YA"}, {"KRE_PRODUK_KREDIT_DUF", "04B"}, {"KRE_KANTOR_KREDIT_DUF", "001"},
                 {"KRE_INTEGRASI_KREDIT_DUF", "13"}, {"KRE_PRODUK_TAB_DUF", "09"}, {"KRE_INTEGRASI_TAB_DUF", "07"},
                 {"TAB_KODE_INTEGRASI_KODE_PRODUK", "YA"}, {"TAB_TEMPLATE_NO_REKENING", "###.[999999]"},
                 {"KRE_PEMBULATAN_PERHITUNGAN", "0"}, {"KRE_PEMBULATAN_PERHITUNGAN_DESIMAL", "0"}})
            setParam(QString::fromLatin1(key), QString::fromLatin1(v));
        // A customer of branch 010 with an active programme account there,
        // and one of the head office whose programme account is closed and
        // whose other account is of another product. Their numbers carry the
        // head office's prefix: the next new account follows them.
        exec(QStringLiteral("INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, no_id, alamat, kode_kantor, verifikasi) VALUES "
                            "('010.C77', 'BUDI CABANG', '3201000000000002', 'JL. LAMA 1', '010', '1'), "
                            "('001.C80', 'CICI TUTUP', '3201000000000003', 'JL. LAIN 2', '001', '1')"));
        exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, status, verifikasi, "
                            "no_alternatif) VALUES ('010.000007', '010.C77', '010', '09', 1, 1, 'LAMA'), "
                            "('001.000040', '001.C80', '001', '01', 1, 1, ''), ('001.000041', '001.C80', '001', '09', 3, 1, '')"));
    }

    static Applicant programmeApplicant(const QString& agreementno, const QString& channel, const QVariant& idcardno,
                                        const QString& name)
    {
        Applicant a = applicant(agreementno, idcardno, name);
        a[QStringLiteral("channelid")] = channel;
        return a;
    }

    void importAndSave(const QString& path, const std::function<void()>& answerRows = {})
    {
        runFromMenu<Tfr_EntryMasterDataKreditKolektifInvestasi>(
            "Mfr_EntryMasterDataKreditKolektifInvestasi", [&](Tfr_EntryMasterDataKreditKolektifInvestasi& f) {
                EXPECT_EQ(f.sLabelCaption->text(), QStringLiteral("Entry Master Data Kredit Kolektif DUF"));
                EXPECT_EQ(f.objectName(), QStringLiteral("fr_EntryMasterDataKreditKolektifInvestasi"));
                EXPECT_EQ(f.jml_suku_bunga->amount(), Amount::fromInt(12));
                answers.nextFileName(path);
                answers.nextQuestion(true);
                press(f, "bt_open");
                answers.nextQuestion(true);
                if (answerRows)
                    answerRows();
                press(f, "bt_save");
            });
    }

    static partner::BookingBatch batch()
    {
        return {QStringLiteral("13"), QStringLiteral("04B"), QStringLiteral("001"), Amount::fromInt(12), QDate(2024, 3, 15),
                QStringLiteral("300"), QStringLiteral("002"), QStringLiteral("B"), QString(), QString()};
    }

    static partner::ApplicantValues values(const Applicant& a)
    {
        partner::ApplicantValues v;
        for (const auto& [name, cell] : a)
            v.insert(name, cell);
        v[QStringLiteral("idcardno")] = a.at(QStringLiteral("idcardno")).toString().isEmpty()
            ? QString()
            : QString::number(a.at(QStringLiteral("idcardno")).toDouble(), 'f', 0);
        v[QStringLiteral("jml_pinjaman")] = QStringLiteral("3000000.00");
        v[QStringLiteral("jml_angsuran")] = 3;
        v[QStringLiteral("tgl_realisasi")] = QDate(2024, 3, 15);
        return v;
    }
};

// One applicant of the file and what its booking leaves: the loan's
// alternative number (empty: skipped), its customer, its savings account
// and whether that account is new (then it has its regulator row), and the
// alternative number the account carries at the end.
struct Case {
    const char* name;
    const char* agreementno;
    const char* channel;
    double idcardno;
    const char* customer;
    const char* loanAlternative;
    const char* savings;
    bool newSavings;
    const char* savingsAlternative;
};

TEST_F(InvestasiBooking, EachCaseBooksItsCustomerSavingsAndVerifiedLoan)
{
    // Booked before: this agreement this month, and the next one last month.
    exec(QStringLiteral("INSERT INTO $DB.data_yib (channelid, agreementno, orederid, name) VALUES "
                        "('DUF', 'AGR-0005-032024', 'ORD-AGR-0005-032024', 'EKO'), "
                        "('DUF', 'AGR-0006-022024', 'ORD-AGR-0006-022024', 'FANI')"));
    const std::vector<Case> cases{
        {"newCustomer", "AGR-0001", "DUF", 3201000000000001.0, "ANDI", "ORD-AGR-0001-032024", "001.000042", true,
         "ORD-AGR-0001-032024"},
        {"existingWithProgrammeAccountOfAnotherBranch", "AGR-0002", "DUF", 3201000000000002.0, "BUDI CABANG",
         "ORD-AGR-0002-032024", "010.000007", false, "ORD-AGR-0002-032024"},
        {"existingWithoutActiveProgrammeAccount", "AGR-0003", "DUF", 3201000000000003.0, "CICI TUTUP", "ORD-AGR-0003-032024",
         "001.000043", true, "ORD-AGR-0003-032024"},
        {"sameAgreementSameMonth", "AGR-0005", "DUF", 3201000000000005.0, "", "", "", false, ""},
        {"sameAgreementAnotherChannel", "AGR-0005", "DUX", 3201000000000015.0, "EKO", "ORD-AGR-0005-032024", "001.000044", true,
         "ORD-AGR-0005-032024"},
        {"sameAgreementNextMonth", "AGR-0006", "DUF", 3201000000000006.0, "FANI", "ORD-AGR-0006-032024", "001.000045", true,
         "ORD-AGR-0006-032024"},
        // Two rows of one new customer: the second finds the first's
        // customer and account and marks the account with its own order.
        {"newCustomerFirstRow", "AGR-0007", "DUF", 3201000000000007.0, "GITA", "ORD-AGR-0007-032024", "001.000046", true,
         "ORD-AGR-0008-032024"},
        {"newCustomerSecondRow", "AGR-0008", "DUF", 3201000000000007.0, "GITA", "ORD-AGR-0008-032024", "001.000046", false,
         "ORD-AGR-0008-032024"},
    };
    std::vector<Applicant> file;
    for (const Case& c : cases)
        file.push_back(programmeApplicant(QString::fromLatin1(c.agreementno), QString::fromLatin1(c.channel), c.idcardno,
                                          *c.customer ? QString::fromLatin1(c.customer) : QStringLiteral("SIAPA")));
    importAndSave(writeApplicantFile(dir.filePath(QStringLiteral("duf.xlsx")), file));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai...\r\nTersimpan : 7")))
        << answers.messageTexts().join(u'\n').toStdString();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString agreement = QString::fromLatin1(c.agreementno) + QStringLiteral("-032024");
        const QString stored = value(QStringLiteral("SELECT COUNT(*) FROM $DB.data_yib WHERE channelid=%1 AND agreementno=%2 AND "
                                                    "orederid=%3")
                                         .arg(q(QString::fromLatin1(c.channel)), q(agreement), q(QStringLiteral("ORD-") + agreement)));
        EXPECT_EQ(stored, QStringLiteral("1"));
        if (!*c.loanAlternative) {
            // Neither a loan nor a customer for the skipped row.
            EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.nasabah WHERE no_id=%1")
                                .arg(q(QString::number(c.idcardno, 'f', 0)))),
                      QStringLiteral("0"));
            continue;
        }
        const QString alt = QString::fromLatin1(c.loanAlternative);
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', n.nama_nasabah, k.norek_tabungan, k.norek_tawab, k.verifikasi, k.status, "
                                       "t.no_alternatif, t.status, t.kode_produk) FROM $DB.kredit k JOIN $DB.nasabah n ON "
                                       "n.nasabah_id = k.nasabah_id JOIN $DB.tabung t ON t.no_rekening = k.norek_tabungan AND "
                                       "t.nasabah_id = k.nasabah_id WHERE k.no_alternatif=%1")
                            .arg(q(alt))),
                  QStringList({QString::fromLatin1(c.customer), QString::fromLatin1(c.savings), QString::fromLatin1(c.savings),
                               QStringLiteral("1"), QStringLiteral("0"), QString::fromLatin1(c.savingsAlternative),
                               QStringLiteral("1"), QStringLiteral("09")})
                      .join(u'|'));
        // A new account has its regulator row; a reused one none.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.apolo_f1100_tabungan WHERE no_rekening=%1").arg(q(QString::fromLatin1(c.savings)))),
                  c.newSavings || QLatin1String(c.savings) == u"001.000046" ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // One customer per identity number: the known ones kept, four new.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.nasabah")), QStringLiteral("6"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.tabung")), QStringLiteral("8"));
    EXPECT_EQ(value(QStringLiteral("SELECT no_alternatif FROM $DB.tabung WHERE no_rekening='001.000041'")), QString());

    // The programme's codes on one loan, its bills, its regulator rows; no
    // collateral anywhere.
    const QString loan = value(QStringLiteral("SELECT no_rekening FROM $DB.kredit WHERE no_alternatif='ORD-AGR-0001-032024'"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', kode_produk, kode_integrasi, type_kredit, kode_group1, kode_group2, "
                                   "kode_group3, kode_group4, kode_group5, kode_group6, kode_group7, kode_chanelling, flg_annuitas, "
                                   "type_kolek, suku_bunga) FROM $DB.kredit WHERE no_rekening=%1")
                        .arg(q(loan))),
              QStringLiteral("04B|04B|300|01|001|004|11||0.001|003|000|0|002|12.0000000"));
    // Type 300 at 12 % a year: 30,000 interest a month, the principal at the end.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', angsuran_ke, tgl_trans, pokok, bunga) FROM $DB.kretrans WHERE no_rekening=%1 "
                                  "AND my_kode_trans='200' ORDER BY angsuran_ke + 0")
                       .arg(q(loan))),
              (QStringList{QStringLiteral("1|2024-04-15|0.00|30000.00"), QStringLiteral("2|2024-05-15|0.00|30000.00"),
                           QStringLiteral("3|2024-06-15|3000000.00|30000.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', kode_jenis_kredit, kode_kategori_debitur, kode_jenis_penggunaan, "
                                   "kode_sektor_ekonomi, kode_kab_kota, kredit_program_pemerintah, sumber_dana) FROM $DB.slik_kredit "
                                   "WHERE no_rekening=%1")
                        .arg(q(loan))),
              QStringLiteral("P99|NU|2|661009|6291|10|000000"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', jenis, jenis_penggunaan, sumber_dana_pelunasan, sektor_ekonomi, "
                                   "lokasi_penggunaan) FROM $DB.apolo_f0600_kredit WHERE no_rekening=%1")
                        .arg(q(loan))),
              QStringLiteral("02|20|10|661009|6291"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', verifikasi, kode_integrasi, kode_kantor, abp, tgl_register, suku_bunga, "
                                   "persen_pph, no_seri_buku, kode_bi_pemilik, kode_group1, kode_group2, kode_group3, kode_keterkaitan, "
                                   "kode_jenis, userid) FROM $DB.tabung WHERE no_rekening='001.000042'")),
              QStringLiteral("1|09|001|0|2024-03-15|0.5000|20.0000|VXR-0000001|875|01|03|00|2|10|41"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', kode_kantor, jenis, hubungan_bank, golongan_nasabah, lokasi_nasabah, "
                                   "tgl_mulai, tgl_jatuh_tempo) FROM $DB.apolo_f1100_tabungan WHERE no_rekening='001.000042'")),
              QStringLiteral("001|10|20|875|6291|2024-03-15|2024-03-15"));
    EXPECT_EQ(value(QStringLiteral("SELECT (SELECT COUNT(*) FROM $DB.jaminan_header_fintech) + (SELECT COUNT(*) FROM "
                                   "$DB.jaminan_dokument_fintech)")),
              QStringLiteral("0"));

    // The same file again in the same month books nothing more.
    answers.clear();
    importAndSave(writeApplicantFile(dir.filePath(QStringLiteral("duf.xlsx")), file));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 0"))) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("7"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.tabung")), QStringLiteral("8"));
}

// Goal: a new savings number is one past the highest stored number with the
// template's prefix, whatever its product, replaced numbers left out; the
// tokens fill the office, the Roman month, the year and the product.
TEST_F(InvestasiBooking, SavingsNumbersFollowTheTemplate)
{
    struct Numbering {
        const char* name;
        const char* numberTemplate;
        const char* office;
        QDate businessDate;
        std::vector<const char*> stored;  // no_rekening, no_rekening_baru ("" none)
        const char* expected;
    };
    const std::vector<Numbering> cases{
        {"afterTheHighest", "###.[999999]", "00", QDate(2024, 3, 15), {"00.000041", "00.000007", "01.000099"}, "00.000042"},
        {"emptyTemplateIsTheDefault", "", "00", QDate(2024, 3, 15), {"00.000041"}, "00.000042"},
        {"productInTheTemplateFirstNumber", "###.XXX.[999999]", "00", QDate(2024, 3, 15), {"00.000041"}, "00.09.000001"},
        {"romanMonthAndYear", "###/!!!/***/[9999]", "00", QDate(2023, 5, 2), {"00/V/2023/0009", "00/IV/2023/0050"}, "00/V/2023/0010"},
        {"replacedNumberLeftOut", "###.[999999]", "00", QDate(2024, 3, 15), {"00.000041", "00.000090|00.000090-B"}, "00.000042"},
    };
    for (const Numbering& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM $DB.tabung"));
        for (const char* s : c.stored) {
            const QStringList parts = QString::fromLatin1(s).split(u'|');
            exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, no_rekening_baru) VALUES (%1, %2)")
                     .arg(q(parts[0]), parts.size() > 1 ? q(parts[1]) : QStringLiteral("NULL")));
        }
        SystemDate = c.businessDate;
        EXPECT_EQ(partner::DrawSavingsNumber(QString::fromLatin1(c.numberTemplate), QString::fromLatin1(c.office), QStringLiteral("09")),
                  QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(partner::InvestasiMonthStamp(QDate(2023, 5, 2)), QStringLiteral("-052023"));
}

// Goal: of two workstations saving the same applicant at the same moment
// (both checked it unbooked and drew the same numbers), one books it; the
// other's save is refused by the server and leaves no second customer,
// savings account or loan.
TEST_F(InvestasiBooking, TwoWorkstationsOnOneApplicantBookItOnce)
{
    const Applicant a = programmeApplicant(QStringLiteral("AGR-0021"), QStringLiteral("DUF"), 3201000000000021.0, QStringLiteral("HADI"));
    const partner::InvestasiSavings savings{QStringLiteral("07"), QStringLiteral("09")};
    partner::InvestasiBooking first(batch(), savings, values(a));
    partner::InvestasiBooking second(batch(), savings, values(a));
    ASSERT_FALSE(first.alreadyBooked());
    ASSERT_FALSE(second.alreadyBooked());
    ASSERT_EQ(first.prepare(), QString());
    ASSERT_EQ(second.prepare(), QString());
    EXPECT_EQ(first.no_rekening_tab(), second.no_rekening_tab());

    auto save = [](partner::InvestasiBooking& booking) {
        SaveAction action(QStringLiteral("fr_EntryMasterDataKreditKolektifInvestasi"));
        SaveOptions options;
        options.mend = [&booking](const QString&, QStringList& script) {
            if (!booking.redrawNumbers())
                return false;
            script = NewScript() + booking.script();
            return true;
        };
        return action.run(NewScript() + booking.script(), options);
    };
    ASSERT_EQ(save(first), SaveOutcome::Saved);
    answers.nextQuestion(false);  // the second workstation's retry: No
    EXPECT_EQ(save(second), SaveOutcome::NotSaved);
    EXPECT_TRUE(second.alreadyBooked());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.data_yib")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.nasabah WHERE nama_nasabah='HADI'")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.tabung WHERE no_rekening LIKE '001.%'")), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.apolo_f1100_tabungan")), QStringLiteral("1"));
}

// Goal: a row whose reply the network lost is booked once, with one
// savings account, and the next row follows on the next number.
TEST_F(InvestasiBooking, ALostReplyBooksTheApplicantOnce)
{
    const QString path = writeApplicantFile(
        dir.filePath(QStringLiteral("duf.xlsx")),
        {programmeApplicant(QStringLiteral("AGR-0031"), QStringLiteral("DUF"), 3201000000000031.0, QStringLiteral("IRA")),
         programmeApplicant(QStringLiteral("AGR-0032"), QStringLiteral("DUF"), 3201000000000032.0, QStringLiteral("JOKO"))});
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral("INSERT INTO %1.data_yib").arg(DbName), ztest::FaultProxy::Loss::Reply);
        importAndSave(path);
        EXPECT_EQ(proxy.losses(), 1);
    }
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(k.no_alternatif, '|', k.norek_tabungan) FROM $DB.kredit k ORDER BY k.no_alternatif")),
              (QStringList{QStringLiteral("ORD-AGR-0031-032024|001.000042"), QStringLiteral("ORD-AGR-0032-032024|001.000043")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.apolo_f1100_tabungan")), QStringLiteral("2"));
}

// Goal: a run without the programme's savings product (or its loan
// product, office or integration code) does not start: it would open
// accounts without numbers. Nothing is booked and the operator is told why.
TEST_F(InvestasiBooking, ARunWithoutTheSavingsProductDoesNotStart)
{
    setParam(QStringLiteral("KRE_PRODUK_TAB_DUF"), QStringLiteral(" "));
    importAndSave(writeApplicantFile(
        dir.filePath(QStringLiteral("duf.xlsx")),
        {programmeApplicant(QStringLiteral("AGR-0041"), QStringLiteral("DUF"), 3201000000000041.0, QStringLiteral("KIKI"))}));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Setting KRE_PRODUK_TAB_DUF masih kosong !")))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kredit")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.data_yib")), QStringLiteral("0"));
}

// Goal: the region code the programme reads with two defaults (6291 for a
// new savings account's regulator row, 0102 for the loan's) comes seeded,
// so the first saved row does not decide it: a first row that reuses an
// account (which would store 0102) still books 6291, and the setting stays.
TEST_F(InvestasiBooking, TheRegionCodeIsSeededNotDecidedByTheFirstRow)
{
    EXPECT_EQ(value(QStringLiteral("SELECT `value` FROM $DB.parameter WHERE id='KR_KODE_DATI_DUF'")), QStringLiteral("6291"));
    importAndSave(writeApplicantFile(
        dir.filePath(QStringLiteral("duf.xlsx")),
        {programmeApplicant(QStringLiteral("AGR-0051"), QStringLiteral("DUF"), 3201000000000002.0, QStringLiteral("BUDI CABANG"))}));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(s.kode_kab_kota, '|', a.lokasi_penggunaan) FROM $DB.slik_kredit s JOIN "
                                   "$DB.apolo_f0600_kredit a ON a.no_rekening = s.no_rekening")),
              QStringLiteral("6291|6291"));
    EXPECT_EQ(value(QStringLiteral("SELECT `value` FROM $DB.parameter WHERE id='KR_KODE_DATI_DUF'")), QStringLiteral("6291"));
}

}  // namespace investasitest
