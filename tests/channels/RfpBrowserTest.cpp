// Goal: a done payment request's journal is posted once and balanced,
// whoever posts it and however often: a request of kind "RFF" books each
// line between its kind's accounts in the request's office, a second
// posting (a request line marked twice, a re-post, two users at the same
// moment) replaces the journal instead of doubling it; a request of last
// month, one no longer done or one with a cancellation mark is refused; a
// "DEP" request without its deposit transaction is named as failed; a
// request of another kind posts nothing.
// Method: requests planted as the payment-request system writes them; the
// browser opened from its menu item, rows marked and the button pressed
// with scripted answers; journals read back. The race runs the journal
// procedure on two connections while a third session holds the request.
#include "channels/BrowseTransaksiRFP.h"
#include "core/DateUtils.h"
#include "platform/db/SqlScript.h"
#include "tests/channels/ChannelsFixture.h"

#include <QThread>
#include <atomic>
#include <thread>

namespace rfptest {

using namespace mvatest;

class RfpBrowser : public MvaTest {
protected:
    static void SetUpTestSuite()
    {
        MvaTest::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvtab', 'REPOSTING_JURNAL_KRE')").arg(DbName));
        ledgertest::grant("tel1", "fr_BrowseTransaksiRFP");
    }
    void SetUp() override
    {
        MvaTest::SetUp();
        for (const char* table : {"rfp_master", "rfp_detail"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        exec(QStringLiteral("DELETE FROM %1.audit_trans WHERE modul_id_source = 'RFP'").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source = 'RFP'").arg(DbName));
        for (const auto& [kode, nama] : {std::pair{"5019901", "BIAYA RFP"}, std::pair{"2019901", "HUTANG RFP"}})
            exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) "
                                "VALUES (%2, %3, '1', 2, 'D', 'D')")
                     .arg(DbName, QuotedStr(QString::fromLatin1(kode)), QuotedStr(QString::fromLatin1(nama))));
        exec(QStringLiteral("REPLACE INTO %1.rff_kode_trans (kode_trans, deskripsi_trans, kode_perk_debet, kode_perk_kredit) VALUES "
                            "('901', 'BIAYA OPERASIONAL', '5019901', '2019901'), ('902', 'TANPA PERKIRAAN', '', '')")
                 .arg(DbName));
    }

    // A request as the payment-request system writes it, with its lines
    // (kode_trans, subject, amount).
    static void request(int id, const char* kind, int status, const QDate& day, const char* office,
                        const QVector<std::tuple<const char*, const char*, const char*>>& lines)
    {
        exec(QStringLiteral("INSERT INTO %1.rfp_master (id, no_rfp, request_by, request_date, jenis_pengajuan, payment_status, done_by, "
                            "done_date, kode_kantor) VALUES (%2, %3, 'tel2', %4, %5, %6, 'spvtab', %7, %8)")
                 .arg(DbName, QString::number(id), QuotedStr(QStringLiteral("RFP/%1").arg(id)), QuotedStr(day.toString(Qt::ISODate) + " 10:15:00"),
                      QuotedStr(QString::fromLatin1(kind)), QString::number(status), SqlDate(day), QuotedStr(QString::fromLatin1(office))));
        for (const auto& [kode, subject, amount] : lines)
            exec(QStringLiteral("INSERT INTO %1.rfp_detail (rfp_id, kode_trans, deskripsi_trans, norek_deposito, jumlah_request) "
                                "VALUES (%2, %3, %4, '001.300001', %5)")
                     .arg(DbName, QString::number(id), QuotedStr(QString::fromLatin1(kode)), QuotedStr(QString::fromLatin1(subject)),
                          QString::fromLatin1(amount)));
    }
    static QStringList journals()
    {
        return rows(QStringLiteral("SELECT CONCAT(m.trans_id_source, ' ', m.kode_kantor, ' ', m.tgl_trans, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, "
                                   "' ', IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ')) "
                                   "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                   "WHERE m.modul_id_source = 'RFP' GROUP BY m.trans_id ORDER BY m.trans_id")
                        .arg(DbName));
    }

    // Opens the browser over March (the office as given), marks the rows of
    // the requests `ids` (every line of each, the first current), scripts
    // the answers and presses "Posting Jurnal".
    void post(const QList<int>& ids, const std::function<void()>& script, const char* office = "001")
    {
        ledgertest::runFromMenu<Tfr_BrowseTransaksiRFP>(answers, "Mfr_BrowseTransaksiRFP", "", [&](Tfr_BrowseTransaksiRFP& f) {
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(office)));
            f.tgl1->setDate(QDate(2024, 2, 1));
            f.bt_refreshClick();
            bool first = true;
            for (int r = 0; r < f.MyQBrowseTabungan.rowCount(); ++r)
                if (ids.contains(f.MyQBrowseTabungan.value(r, f.MyQBrowseTabungan.fieldIndex(QStringLiteral("id"))).toInt())) {
                    if (first)
                        f.DBGrid1->setCurrentRow(r);
                    first = false;
                    f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(r, 0),
                                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
                }
            ASSERT_FALSE(first) << "no row of the requests";
            if (script)
                script();
            f.bt_posting_jurnalClick();
        });
    }
    std::function<void()> approved()
    {
        return [this] {
            answers.nextQuestion(true);
            ledgertest::approveHere(answers, "spvtab", QStringLiteral("posting"));
        };
    }
};

const QString kVoucher1 =
    QStringLiteral("1 001 2024-03-15: 5019901 D 100000.00, 2019901 K 100000.00, 5019901 D 50000.00, 2019901 K 50000.00");

// A request with two lines shows twice; marked twice it is posted twice,
// and re-posted, and each time its one journal is written afresh.
TEST_F(RfpBrowser, AnRffRequestPostsOneBalancedJournalHoweverOftenItIsPosted)
{
    request(1, "RFF", 6, QDate(2024, 3, 15), "001", {{"901", "ATK KANTOR", "100000"}, {"901", "LISTRIK", "50000"}});
    post({1}, approved());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil memposting (2 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(journals(), QStringList{kVoucher1});
    answers.clear();
    post({1}, approved());
    EXPECT_EQ(journals(), QStringList{kVoucher1});
}

// A "DEP" request placed a time deposit through the request's payable
// account: the deposit row the payment-request system wrote gets its
// deposit journal, once however often it is posted, and the deposit
// ledger then agrees with the deposits.
TEST_F(RfpBrowser, ADepRequestPostsItsDepositTransactionsJournalOnce)
{
    for (const auto& [kode, nama, dk] : {std::tuple{"2020101", "DEPOSITO", "K"}, std::tuple{"2030101", "BUNGA DEPOSITO YMH", "K"},
                                         std::tuple{"5010101", "BIAYA BUNGA DEPOSITO", "D"}, std::tuple{"2040101", "PAJAK BUNGA", "K"}})
        exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) "
                            "VALUES (%2, %3, '2', 2, 'D', %4)")
                 .arg(DbName, QuotedStr(QString::fromLatin1(kode)), QuotedStr(QString::fromLatin1(nama)), QuotedStr(QString::fromLatin1(dk))));
    exec(QStringLiteral("REPLACE INTO %1.dep_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_hutang_pokok, "
                        "kode_perk_hutang_bunga, kode_perk_biaya_bunga, kode_perk_pajak_bunga) VALUES ('D12', 'DEPOSITO 12 BULAN', "
                        "'1010101', '2020101', '2030101', '5010101', '2040101')")
             .arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.deptrans WHERE no_rekening = '001.300001'").arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, tgl_registrasi, "
                        "tgl_mulai, jkw, tgl_jt, jml_deposito, suku_bunga, persen_pph, verifikasi, userid, status_aktif, "
                        "saldo_akhir_pokok) VALUES ('001.300001', '001.N01', '001', 'D12', 'D12', '2024-03-15', '2024-03-15', 12, "
                        "'2025-03-15', 10000000, 6, 20, '1', '701', 1, 10000000)")
             .arg(DbName));
    // As the payment-request system writes it: a placement from a GL account.
    const QString deptrans = value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, tob, "
                        "kode_perk_ob, kuitansi, keterangan, userid, kode_kantor, verifikasi, modul_id_source, trans_id_source) VALUES "
                        "(%2, '2024-03-15', '001.300001', '102', 100, 10000000, 'O', '2019901', 'RFP/5', 'SETORAN DEPOSITO RFP', "
                        "'701', '001', '1', 'RFP', '5')")
             .arg(DbName, deptrans));
    request(5, "DEP", 6, QDate(2024, 3, 15), "001", {{"901", "DEPOSITO NASABAH", "10000000"}});
    const auto depJournals = [&] {
        return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), "
                                   "' ', d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ')) FROM %1.transaksi_master m "
                                   "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.trans_id_source = %2 "
                                   "GROUP BY m.trans_id ORDER BY m.trans_id")
                        .arg(DbName, QuotedStr(deptrans)));
    };
    const QStringList expected{QStringLiteral("001: 2019901 D 10000000.00, 2020101 K 10000000.00")};
    for (int round = 0; round < 2; ++round) {
        answers.clear();
        post({5}, approved());
        EXPECT_EQ(answers.messageTexts().filter(QStringLiteral("Proses berhasil")),
                  QStringList{QStringLiteral("Proses berhasil memposting (1 record) ?")})
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(depJournals(), expected) << round;
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.deptrans WHERE no_rekening = '001.300001'").arg(DbName)), QStringLiteral("1"));
}

// Two users post the same request at the same moment: one journal.
TEST_F(RfpBrowser, TwoUsersPostingOneRequestAtOnceLeaveOneJournal)
{
    request(1, "RFF", 6, QDate(2024, 3, 15), "001", {{"901", "ATK KANTOR", "100000"}, {"901", "LISTRIK", "50000"}});
    std::thread holder = holdRows(QStringLiteral("SELECT * FROM %1.rfp_master WHERE id = 1 FOR UPDATE").arg(DbName), 1000);
    QStringList errors;
    std::mutex m;
    std::vector<std::thread> users;
    for (int i = 0; i < 2; ++i)
        users.emplace_back([&, i] {
            zdb::SqlConnection c(QStringLiteral("user%1").arg(i));
            ztest::testDb().configure(c);
            if (!c.connect())
                return;
            const zdb::ScriptResult r = zdb::runScript(c, QStringLiteral("CALL %1.sp_posting_jurnal_rfp_rff(1)").arg(DbName));
            if (!r.ok) {
                std::lock_guard<std::mutex> lock(m);
                errors << r.error;
            }
            c.disconnect();
        });
    holder.join();
    for (auto& t : users)
        t.join();
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(journals(), QStringList{kVoucher1});
}

// A request of another branch books in its own office; the filter finds a
// request by its number or subject anywhere, a typed "%" standing for itself.
TEST_F(RfpBrowser, ARequestOfAnotherBranchBooksInItsOfficeAndTheFilterMatchesAsTyped)
{
    request(1, "RFF", 6, QDate(2024, 3, 15), "001", {{"901", "ATK KANTOR", "100000"}, {"901", "LISTRIK", "50000"}});
    request(2, "RFF", 6, QDate(2024, 3, 18), "010", {{"901", "SEWA 100% GEDUNG", "75000"}});
    request(3, "RFF", 5, QDate(2024, 3, 18), "001", {{"901", "BELUM SELESAI", "10000"}});
    // A teller of branch 001 is offered the offices of his branch only.
    ledgertest::runFromMenu<Tfr_BrowseTransaksiRFP>(answers, "Mfr_BrowseTransaksiRFP", "", [&](Tfr_BrowseTransaksiRFP& f) {
        EXPECT_EQ(f.cb_kantor->findData(QStringLiteral("010")), -1);
    });
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu = 'ACCOUNTING' WHERE `user` = 'tel1'").arg(DbName));
    ledgertest::runFromMenu<Tfr_BrowseTransaksiRFP>(answers, "Mfr_BrowseTransaksiRFP", "", [&](Tfr_BrowseTransaksiRFP& f) {
        EXPECT_EQ(f.nm_filter->placeholderText(), QStringLiteral("<No RFF> atau <Subject>"));
        EXPECT_FALSE(f.bt_delete->isVisible());
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.bt_refreshClick();
        EXPECT_EQ(f.MyQBrowseTabungan.rowCount(), 2);  // the request not done is not listed
        EXPECT_EQ(f.jml_nominal->text(), QStringLiteral("150,000.00"));
        struct FilterCase {
            const char* office;
            const char* typed;
            int rows;
        };
        for (const FilterCase& c : {FilterCase{"001", "listrik", 1}, FilterCase{"001", "RFP/1", 2}, FilterCase{"010", "100%", 1},
                                    FilterCase{"010", "%", 1}, FilterCase{"001", "%", 0}, FilterCase{"010", "_", 0}}) {
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(c.office)));
            f.nm_filter->setText(QString::fromLatin1(c.typed));
            f.bt_refreshClick();
            EXPECT_EQ(f.MyQBrowseTabungan.rowCount(), c.rows) << c.office << " " << c.typed;
        }
    });
    answers.clear();
    post({2}, approved(), "010");
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu = 'OPERASIONAL' WHERE `user` = 'tel1'").arg(DbName));
    EXPECT_EQ(journals(), QStringList{QStringLiteral("2 010 2024-03-18: 5019901 D 75000.00, 2019901 K 75000.00")});
}

// The authoriser's approval is the only way on: a request withdrawn, a
// wrong password at the authoriser's confirmation, or the requester choosing
// himself (he holds the key too) posts nothing.
struct UnapprovedCase {
    const char* name;
    const char* authoriser;  // chosen at the request form, when offered; none: the request is withdrawn
    const char* password;    // typed at the authoriser's confirmation
    const char* shown;       // a message that must have been shown, if any
};

class RfpUnapproved : public RfpBrowser, public ::testing::WithParamInterface<UnapprovedCase> {};

TEST_P(RfpUnapproved, NothingIsPosted)
{
    const UnapprovedCase& c = GetParam();
    exec(QStringLiteral("UPDATE %1.`user` SET user_code = '3' WHERE `user` = 'tel1'").arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('tel1', 'REPOSTING_JURNAL_KRE')").arg(DbName));
    request(1, "RFF", 6, QDate(2024, 3, 15), "001", {{"901", "ATK KANTOR", "100000"}});
    post({1}, [&] {
        answers.nextQuestion(true);
        if (!c.authoriser) {
            ledgertest::refuseRequest(answers);
            return;
        }
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<AuthorisationRequestForm&>(d);
            if (const int i = f.cb_otorisator->findText(QString::fromLatin1(c.authoriser)); i >= 0) {
                f.cb_otorisator->setCurrentIndex(i);
                f.alasan->setPlainText(QStringLiteral("posting"));
                // Should the confirmation open, the password is typed there.
                answers.nextModal([&](QDialog& k) {
                    answers.nextText(QString::fromLatin1(c.password));
                    sectest::click(k, "bt_save");
                    return k.result();
                });
                sectest::click(d, "bt_otorisasi");
            }
            sectest::click(d, "bt_close");
            return d.result();
        });
    });
    exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user` = 'tel1'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.`user` SET user_code = '1' WHERE `user` = 'tel1'").arg(DbName));
    if (c.shown)
        EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.shown))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses berhasil"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(journals(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, RfpUnapproved,
                         ::testing::Values(UnapprovedCase{"Withdrawn", nullptr, nullptr, nullptr},
                                           UnapprovedCase{"WrongPassword", "spvtab", "bukan-password", "Password salah !"},
                                           UnapprovedCase{"RequesterApprovesHimself", "tel1", "pw-tel1", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the posting refuses or leaves out, each on its own request.
struct RefusalCase {
    const char* name;
    const char* kind;
    QDate day;
    std::function<void()> afterListing;  // what changes between the list and the press
    QStringList shown;                    // the messages, in order
};

class RfpRefusals : public RfpBrowser, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RfpRefusals, NothingIsPosted)
{
    const RefusalCase& c = GetParam();
    request(7, c.kind, 6, c.day, "001", {{"901", "ATK KANTOR", "100000"}});
    const bool approvedCase = c.shown.size() > 1;
    post({7}, [&] {
        if (c.afterListing)
            c.afterListing();
        if (approvedCase)
            approved()();
    });
    // (The request form's own notes on the authoriser are its business.)
    QStringList shown = answers.messageTexts();
    shown.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Maaf, Transaksi tidak dapat dilanjutkan")); });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(journals(), QStringList());
}

const QString kQuestion = QStringLiteral("Posting Transaksi yang dipilih (1 record) ?");

INSTANTIATE_TEST_SUITE_P(
    Cases, RfpRefusals,
    ::testing::Values(
        RefusalCase{"LastMonth", "RFF", QDate(2024, 2, 29), {},
                    {QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!")}},
        RefusalCase{"NoLongerDone", "RFF", QDate(2024, 3, 18),
                    [] { exec(QStringLiteral("UPDATE %1.rfp_master SET payment_status = 7 WHERE id = 7").arg(DbName)); },
                    {QStringLiteral("Maaf, RFP Belum Selesai Diproses !")}},
        RefusalCase{"Cancelled", "RFF", QDate(2024, 3, 18),
                    [] {
                        exec(QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source, tgl_batal, keterangan) VALUES "
                                            "('7', 'RFP', '2024-03-18', 'Pembatalan RFP/7')")
                                 .arg(DbName));
                    },
                    {QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..!")}},
        RefusalCase{"DepositWithoutItsTransaction", "DEP", QDate(2024, 3, 18), {},
                    {kQuestion, QStringLiteral("Maaf, Ada 1 transaksi gagal diposting :\r\nRFP RFP/7 (ID 7): transaksi deposito tidak ditemukan"),
                     QStringLiteral("Proses berhasil memposting (0 record) ?")}},
        RefusalCase{"AnotherKind", "LAIN", QDate(2024, 3, 18), {}, {kQuestion, QStringLiteral("Proses berhasil memposting (1 record) ?")}},
        RefusalCase{"KindWithoutAccounts", "RFF", QDate(2024, 3, 18),
                    [] { exec(QStringLiteral("UPDATE %1.rfp_detail SET kode_trans = '902' WHERE rfp_id = 7").arg(DbName)); },
                    {kQuestion,
                     QStringLiteral("Maaf, Ada 1 transaksi gagal diposting :\r\nRFP RFP/7 (ID 7): Maaf, kode transaksi RFP 902 belum "
                                    "memiliki perkiraan debet dan kredit...!"),
                     QStringLiteral("Proses berhasil memposting (0 record) ?")}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace rfptest
