#pragma once
// A small bank for the placement tests: the ledger's offices (head office
// 001 with its cash office 002, branch 010) and chart with the placement,
// interest, tax, fee, inter-office and cash-office accounts; one placement
// group; placements with other banks at the head office and at branch 010
// with their opening balances, in their rows and in the ledger; tellers of
// both; and an authoriser of placement transactions with an e-mail
// address. Helpers open the placement screen as the menu does and work it
// as a teller would.

#include "core/MenuCommands.h"
#include "core/pickers/TemplateMasterData.h"
#include "interbank/InterbankMenu.h"
#include "interbank/TransaksiABA.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/BooksAgree.h"

namespace abatest {

using ledgertest::exec;
using ledgertest::rows;
using ledgertest::value;
using loantest::click;
using loantest::type;

inline const QDate kBusinessDate(2024, 3, 15);

inline QString q(const QString& text) { return QuotedStr(text); }
inline Amount rupiah(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// The placements: number, kind, office, GL account, opening balance,
// verified, status.
struct Placement {
    const char* no_rekening;
    const char* jenis;
    const char* kode_kantor;
    const char* kode_perk;
    const char* saldo;
    int verifikasi = 1;
    int status = 1;
};
inline const Placement kPlacements[] = {
    {"001.01.000001", "10", "001", "1050101", "1000000"},
    {"001.01.000002", "20", "001", "1050102", "0"},
    {"010.01.000001", "30", "010", "1050103", "2000000"},
    {"001.01.000009", "10", "001", "1050101", "0", 0},
    {"001.01.000008", "10", "001", "1050101", "0", 1, 3},
};

struct Person {
    const char* user;
    const char* user_id;
    const char* nama;
    const char* kd_cabang;
    const char* kinds;
    const char* email;
};
inline const Person kAbaPeople[] = {
    {"tel1", "901", "TELLER PUSAT", "001", "", ""},
    {"tel10", "910", "TELLER CABANG", "010", "", ""},
    {"spvaba", "911", "SUPERVISOR ABA", "001", "TRANSAKSI_ABA", "spv@bank.test"},
    {"spvnomail", "912", "SUPERVISOR TANPA EMAIL", "001", "TRANSAKSI_ABA", ""},
};

// Offices, people, rights; idempotent.
inline void loadAbaBank()
{
    ledgertest::loadLedgerBank();
    exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                        "('001', '001', 'KANTOR PUSAT', '001'), ('010', '010', 'CABANG SEPULUH', '010')")
             .arg(DbName));
    for (const Person& p : kAbaPeople) {
        exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                            "kode_perk_kas, pengeluaran, pengeluaran_ob, email, flg_block, tgl_expired) VALUES (%2, %3, %4, %5, "
                            "'0', %6, 'OPERASIONAL', %7, '1010101', 999999999999, 999999999999, %8, 'N', "
                            "DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
                 .arg(DbName, q(p.user), q(p.user_id), q(p.nama), q(Md5Hex(QStringLiteral("pw-") + p.user)),
                      q(QString::fromLatin1(p.kinds).isEmpty() ? QStringLiteral("1") : QStringLiteral("3")), q(p.kd_cabang),
                      q(p.email)));
        exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`=%2").arg(DbName, q(p.user)));
        for (const QString& kind : QString::fromLatin1(p.kinds).split(u';', Qt::SkipEmptyParts))
            exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES (%2, %3)").arg(DbName, q(p.user), q(kind)));
        for (const char* key : {"fr_TransaksiABA", "fr_DefinisiIntegrasiABA"})
            ledgertest::grant(p.user, key);
    }
}

// The placements afresh: the chart with the placement group's accounts,
// the group, the placements with their opening rows, no movements,
// journals, requests or notices of earlier tests, and the settings.
inline void resetPlacements()
{
    ledgertest::resetLedger();
    auto account = [](const char* kode, const char* nama, const char* induk, int level, const char* god, const char* dk) {
        exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                            "(%2, %3, %4, %5, %6, %7)")
                 .arg(DbName, q(kode), q(nama), q(induk), QString::number(level), q(god), q(dk)));
    };
    account("1050102", "TABUNGAN BANK LAIN", "105", 2, "D", "D");
    account("1050103", "DEPOSITO BANK LAIN", "105", 2, "D", "D");
    account("112", "ANTAR KANTOR AKTIVA", "1", 1, "G", "D");
    account("1120101", "AKA KANTOR PUSAT", "112", 2, "D", "D");
    account("1120110", "AKA CABANG SEPULUH", "112", 2, "D", "D");
    account("1130101", "PAJAK DIBAYAR DIMUKA", "1", 1, "D", "D");
    account("2130503", "RAB KANTOR KAS", "2", 1, "D", "K");
    account("4030101", "PENDAPATAN BUNGA ABA", "401", 2, "D", "K");
    account("5040101", "BIAYA ADM BANK LAIN", "501", 2, "D", "D");
    for (const char* table : {"abatrans", "aba", "aba_integrasi", "flg_otorisasi", "sys_pesan", "user_log", "sys_nomor_template"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'ABA\\_%' OR id LIKE 'MAIL\\_%' OR id LIKE 'SYS\\_TANGGAL\\_TUTUP\\_KAS%' "
                        "OR id IN ('SYS_AKTIF_TUTUP_KAS', 'APP_TEMPLATE_NO_KUITANSI_ABA', 'LIMIT_KODE_PERK_TRANS_ABA', "
                        "'LIMIT_KODE_PERK_TRANS', 'SETTING_VALIDASI')")
             .arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.aba_kode_trans (kode_trans, deskripsi_trans, tob) VALUES ('101', 'Bunga ABA', 'O'), "
                        "('102', 'Penempatan ABA', 'O'), ('104', 'Penerimaan Pemindahbukuan ABA', 'O'), ('202', 'Penarikan ABA', 'O'), "
                        "('204', 'Pemindahbukuan Antar ABA', 'O'), ('205', 'Biaya Administrasi ABA', 'O'), "
                        "('900', 'Saldo Awal ABA', 'O')")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.aba_integrasi (kode_aba, deskripsi_aba, perk_pokok, perk_pend_bunga, perk_bunga_yad, "
                        "perk_pajak, perk_administrasi) VALUES ('01', 'PENEMPATAN BANK LAIN', '1050101', '4030101', '1050101', "
                        "'1130101', '5040101')")
             .arg(DbName));
    qint64 id = 700000;
    for (const Placement& p : kPlacements) {
        exec(QStringLiteral("INSERT INTO %1.aba (no_rekening, nama_bank, alamat, kode_kantor, kode_integrasi, jenis, kode_perk, "
                            "tgl_mulai, tgl_jt, jkw, verifikasi, status) VALUES (%2, CONCAT('BANK ', %2), 'JL. BANK 1', %3, '01', "
                            "%4, %5, '2024-01-02', NULL, 0, %6, %7)")
                 .arg(DbName, q(p.no_rekening), q(p.kode_kantor), q(p.jenis), q(p.kode_perk))
                 .arg(p.verifikasi)
                 .arg(p.status));
        if (QString::fromLatin1(p.saldo) != u"0") {
            const QString pocket = QString::fromLatin1(p.jenis) == u"10" ? QStringLiteral("giro_pokok")
                : QString::fromLatin1(p.jenis) == u"20"                  ? QStringLiteral("tab_pokok")
                                                                         : QStringLiteral("dep_pokok");
            exec(QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, %2, "
                                "verifikasi, kode_kantor, modul_id_source) VALUES (%3, '2024-01-02', %4, '100', '900', %5, '1', %6, '')")
                     .arg(DbName, pocket, QString::number(++id), q(p.no_rekening), QString::fromLatin1(p.saldo),
                          q(p.kode_kantor)));
        }
        exec(QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2)").arg(DbName, q(p.no_rekening)));
        // The recompute makes a placement active; the inactive ones are set afterwards.
        exec(QStringLiteral("UPDATE %1.aba SET status=%2 WHERE no_rekening=%3").arg(DbName, QString::number(p.status), q(p.no_rekening)));
    }
    sectest::setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("1120101"));
    sectest::setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("1120110"));
    sectest::setParam(QStringLiteral("KODE_PERK_RAB_TABUNGAN"), QStringLiteral("2130503"));
    sectest::setParam(QStringLiteral("MAIL_OTORISASI_NOMINAL"), QStringLiteral("100000000"));
    sectest::setParam(QStringLiteral("MAIL_OTORISASI_TO"), QStringLiteral("audit@bank.test"));
    sectest::setParam(QStringLiteral("LIMIT_KODE_PERK_TRANS_ABA"), QStringLiteral("TIDAK"));
}

inline Amount balanceOf(const QString& account)
{
    return Amount::fromText(value(QStringLiteral("SELECT saldo_akhir_pokok FROM %1.aba WHERE no_rekening=%2").arg(DbName, q(account))));
}

// The rows booked on the entry screen and their receiving legs:
// "no_rekening kode_trans my_kode_trans giro|tab|dep adm tob verifikasi".
inline QStringList movementsOf(const QString& account)
{
    return rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, kode_trans, my_kode_trans, giro_pokok, tab_pokok, dep_pokok, "
                               "adm, tob, verifikasi) FROM %1.abatrans WHERE no_rekening=%2 AND kode_trans <> '900' "
                               "ORDER BY abatrans_id")
                    .arg(DbName, q(account)));
}

// The vouchers of the placement movements: "office kode_perk D|K amount",
// one voucher per entry, in writing order.
inline QStringList placementVouchers()
{
    return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), "
                               "' ', d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ')) FROM %1.transaksi_master m "
                               "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'ABA' "
                               "GROUP BY m.trans_id ORDER BY m.trans_id")
                    .arg(DbName));
}

class AbaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        loadAbaBank();
        ledgertest::installReportTemplates();
        RegisterInterbankMenuCommands();
    }
    void SetUp() override
    {
        resetPlacements();
        sectest::loginAs("tel1", "001", "001");
        KodePerkKas = QStringLiteral("1010101");
        SystemDate = kBusinessDate;
        BackDateMode = false;
        ztest::openTransactionHours();
        // The screen proposes the receipt number, as the bank has it set up.
        sectest::setParam(QStringLiteral("ABA_CETAK_KUITANSI_KHUSUS"), QStringLiteral("YA"));
        // The placements' opening rows get their ledger balance.
        ztest::openBooks();
    }
    void TearDown() override
    {
        EXPECT_EQ(ledgertest::ledgerFaults(), QStringList());
        // Every placement's stored balance is its rows'.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.aba WHERE saldo_akhir_pokok <> %1.ABAGetSaldoAkhir(no_rekening, "
                                       "'9999-12-31')")
                            .arg(DbName)),
                  QStringLiteral("0"));
        sectest::restoreSession();
        KodePerkKas.clear();
    }

    // Opens "Transaksi ABA" as the menu does and runs `body` on it.
    void openEntry(const std::function<void(Tfr_TransaksiABA&)>& body)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            body(static_cast<Tfr_TransaksiABA&>(d));
            return int(QDialog::Accepted);
        });
        RunMenuCommand(QStringLiteral("Mfr_TransaksiABA"));
        EXPECT_TRUE(shown);
    }

    ztest::ScriptedAnswers answers;
};

// Picks the transaction code in the code picker of a placement desk (single
// or collective).
template <typename Desk>
void chooseCode(ztest::ScriptedAnswers& answers, Desk& f, const char* code)
{
    answers.nextModal([code](QDialog& d) {
        d.show();
        auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
        for (int r = 0; r < picker.MyQMasterData.rowCount(); ++r)
            if (picker.MyQMasterData.value(r, picker.MyQMasterData.fieldIndex(QStringLiteral("kode"))).toString()
                == QString::fromLatin1(code)) {
                picker.DbGrid1->setCurrentRow(r);
                picker.bt_pilihClick();
                return d.result();
            }
        ADD_FAILURE() << "no code " << code;
        return int(QDialog::Rejected);
    });
    click(f, "bt_SearchTransaksi");
    EXPECT_EQ(f.kodeTransaksi->text(), QString::fromLatin1(code));
}

// Confirms the save and approves it at this workstation.
inline void saveApproved(ztest::ScriptedAnswers& answers, Tfr_TransaksiABA& f, const char* approver = "spvaba")
{
    answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
    ledgertest::approveHere(answers, approver, QStringLiteral("setuju"));
    click(f, "bt_save");
}

}  // namespace abatest
