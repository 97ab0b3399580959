#pragma once
// A small bank for the cash tests: the ledger's offices (head office 001
// with its cash office 002, branch 010) and chart with a petty-cash
// account, tellers of the head office and of branch 010 with their teller
// cash and main vault accounts, and an authoriser of returns that leave the
// teller cash open. Helpers open the cash screens as the menu does and fill
// in a count.

#include "cash/CashMenu.h"
#include "cash/DroppingKas.h"
#include "core/IniFile.h"
#include "core/MenuCommands.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"

namespace cashtest {

using ledgertest::exec;
using ledgertest::rows;
using ledgertest::value;
using loantest::click;
using loantest::type;

inline const QDate kBusinessDate(2024, 3, 15);

struct Teller {
    const char* user;
    const char* user_id;
    const char* nama;
    const char* kd_cabang;
    const char* kinds;
    const char* group = "OPERASIONAL";
};
inline const Teller kTellers[] = {
    {"tel1", "801", "TELLER PUSAT SATU", "001", ""},
    {"tel2", "802", "TELLER PUSAT DUA", "001", ""},
    {"tel10", "810", "TELLER CABANG", "010", ""},
    {"spvkas", "811", "SUPERVISOR KAS", "001", "VALIDASI_TUTUP_KAS_TELLER"},
    {"spvpost", "812", "SUPERVISOR POSTING", "001", "REPOSTING_JURNAL_KRE;TRANSAKSI_HAK;HAPUS_TRANSAKSI_HAK;TRANSAKSI_CH"},
    {"aktkas", "821", "AKUNTANSI KAS", "001", "", "ACCOUNTING"},
};

inline QString q(const QString& text) { return QuotedStr(text); }

// The people, their rights and the petty-cash account; idempotent.
inline void loadCashBank()
{
    ledgertest::loadLedgerBank();
    for (const Teller& t : kTellers) {
        exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                            "kode_perk_kas, kode_perk_kas_utama, pengeluaran, pengeluaran_ob, flg_block, tgl_expired) VALUES "
                            "(%2, %3, %4, %5, '0', %6, %8, %7, '1010101', '1010102', 999999999, 999999999, 'N', "
                            "DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
                 .arg(DbName, q(t.user), q(t.user_id), q(t.nama), q(Md5Hex(QStringLiteral("pw-") + t.user)),
                      q(QString::fromLatin1(t.kinds).isEmpty() ? QStringLiteral("1") : QStringLiteral("3")), q(t.kd_cabang),
                      q(t.group)));
        exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`=%2").arg(DbName, q(t.user)));
        for (const QString& kind : QString::fromLatin1(t.kinds).split(u';', Qt::SkipEmptyParts))
            exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES (%2, %3)").arg(DbName, q(t.user), q(kind)));
        for (const char* key : {"fr_DroppingKas", "fr_PengembalianKas", "fr_PembatalanDroppingKas", "fr_PembatalanPengembalianKas",
                                "fr_BrowseTransaksiDroppingKas", "fr_HutangAntarKantor", "fr_EditHutangAntarKantor", "fr_HapusHutangAntarKantor",
                                "fr_TransaksiCashAdvance", "fr_TransaksiPendapatanAsuransi",
                                "fr_MasterDataCadanganAmortisasiBiaya"})
            ledgertest::grant(t.user, key);
    }
}

// The cash book afresh: movements, closes, logs and requests of the
// previous test are gone, the chart has its petty-cash account again.
inline void resetCash()
{
    ledgertest::resetLedger();
    exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                        "('1010103', 'KAS KECIL', '101', 2, 'D', 'D')")
             .arg(DbName));
    for (const char* table : {"dropping_kas", "flg_otorisasi", "user_log", "haktrans", "bunga_antar_kantor", "sys_jobtodo", "catrans", "pastrans", "acc_cadangan_amortisasi",
                              "daftar_dblock"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'SYS\\_TANGGAL\\_TUTUP\\_KAS%' OR id = 'SYS_AKTIF_TUTUP_KAS'")
             .arg(DbName));
    sectest::setParam(QStringLiteral("KODE_PERK_KAS_KECIL"), QStringLiteral("1010103"));
    exec(QStringLiteral("UPDATE %1.`user` SET kode_perk_kas='1010101', kode_perk_kas_utama='1010102' WHERE `user` LIKE 'tel%'")
             .arg(DbName));
    EraseIniSection(IniFileName, cash::rules::CountSection);
}

// A teller at his desk: the session as the login sets it.
inline void tellerAt(const char* user, const char* office, const char* branch)
{
    sectest::loginAs(user, office, branch);
    KodePerkKas = QStringLiteral("1010101");
    KodePerkKasUtama = QStringLiteral("1010102");
}

// Counts typed into the screen: denomination field name -> count.
inline void typeCount(Tfr_DroppingKas& f, std::initializer_list<std::pair<const char*, const char*>> counts)
{
    for (const auto& [field, count] : counts)
        type(f, field, QString::fromLatin1(count));
}

// The movements as "jenis|jumlah|kode_kantor|user_id".
inline QStringList movements()
{
    return rows(QStringLiteral("SELECT jenis_transaksi, jumlah, kode_kantor, user_id FROM %1.dropping_kas ORDER BY id").arg(DbName));
}

// Lines of the movement journals: "kode_jurnal kode_kantor kode_perk D|K amount".
inline QStringList cashJournals()
{
    return rows(QStringLiteral("SELECT CONCAT(m.kode_jurnal, ' ', m.kode_kantor, ' ', d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), "
                               "' ', d.debet + d.kredit) FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON "
                               "m.trans_id = d.master_id WHERE m.modul_id_source = 'GL' AND m.trans_id_source IN "
                               "(SELECT id FROM %1.dropping_kas) ORDER BY m.trans_id, d.trans_id")
                    .arg(DbName));
}

inline QString closingDate(const char* office)
{
    return value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id = CONCAT('SYS_TANGGAL_TUTUP_KAS', %2)")
                     .arg(DbName, q(QString::fromLatin1(office))));
}

class CashTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        loadCashBank();
        ledgertest::installReportTemplates();
        RegisterCashMenuCommands();
    }
    void SetUp() override
    {
        resetCash();
        tellerAt("tel1", "001", "001");
        SystemDate = kBusinessDate;
        BackDateMode = false;
    }
    void TearDown() override
    {
        EXPECT_EQ(ledgertest::ledgerFaults(), QStringList());
        sectest::restoreSession();
        KodePerkKas.clear();
        KodePerkKasUtama.clear();
    }

    // Opens the menu item as the main menu does and runs `body` on the
    // screen; false when the item refused to open it.
    bool openCash(const char* item, const std::function<void(Tfr_DroppingKas&)>& body) { return openScreen(item, body); }

    // The same for any screen of the menu.
    template <typename Screen>
    bool openScreen(const char* item, const std::function<void(Screen&)>& body)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            body(static_cast<Screen&>(d));
            return int(QDialog::Accepted);
        });
        RunMenuCommand(QString::fromLatin1(item));
        return shown;
    }

    ztest::ScriptedAnswers answers;
};

}  // namespace cashtest
