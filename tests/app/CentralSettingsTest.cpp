// Goal: the six central settings screens show every key as its readers
// see it and write it back unchanged unless the user changed it: a key
// missing from the database is read (and stored) with the default the
// product screens use, never empty; lists choose their item whatever its
// letter case and show no choice for a value they do not offer; dates
// round-trip as "dd/mm/yyyy"; No writes nothing; a failed save keeps the
// screen open with what was typed. Method: each screen opened as its menu
// command opens it on the test bank, its controls set, its buttons clicked,
// its questions answered from a script; a trigger on the settings table
// stands for a server that refuses the write.
#include "app/AppMenuCommands.h"
#include "app/SettingAkuntansi.h"
#include "app/SettingDeposito.h"
#include "app/SettingIdentitasLembaga.h"
#include "app/SettingKredit.h"
#include "app/SettingKuitansi.h"
#include "app/SettingTabungan.h"
#include "core/MenuCommands.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct ScreenCase {
    const char* name;
    std::function<std::unique_ptr<Tfr_SettingKeyScreen>()> open;
    std::function<const QVector<SettingKey>&()> keys;
};

template <typename Screen>
std::unique_ptr<Tfr_SettingKeyScreen> openScreen()
{
    return std::make_unique<Screen>();
}

const ScreenCase kScreens[] = {
    {"identitas", openScreen<Tfr_SettingIdentitasLembaga>, SettingIdentitasLembagaKeys},
    {"kuitansi", openScreen<Tfr_SettingKuitansi>, SettingKuitansiKeys},
    {"akuntansi", openScreen<Tfr_SettingAkuntansi>, SettingAkuntansiKeys},
    {"deposito", openScreen<Tfr_SettingDeposito>, SettingDepositoKeys},
    {"tabungan", openScreen<Tfr_SettingTabungan>, SettingTabunganKeys},
    {"kredit", openScreen<Tfr_SettingKredit>, SettingKreditKeys},
};

class CentralSettings : public ::testing::Test {
protected:
    // Each test starts on the settings rows as the bank is seeded with: the
    // seed's own test reads every one of them.
    void SetUp() override
    {
        db = &ztest::testDb();
        ztest::resetTestDb();
    }
    void TearDown() override { db->exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.zt_refuse_parameter").arg(DbName)); }

    QString param(const char* key) { return param(QString::fromLatin1(key)); }
    QString param(const QString& key)
    {
        return db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id=%2").arg(DbName, QuotedStr(key)));
    }
    bool exists(const QString& key)
    {
        return db->value(QStringLiteral("SELECT COUNT(*) FROM %1.parameter WHERE id=%2").arg(DbName, QuotedStr(key)))
            == QStringLiteral("1");
    }
    void set(const char* key, const char* value) { sectest::setParam(QString::fromLatin1(key), QString::fromLatin1(value)); }
    void removeKeys(const QVector<SettingKey>& keys)
    {
        for (const SettingKey& k : keys)
            db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id=%2").arg(DbName, QuotedStr(QString::fromLatin1(k.key))));
    }
    template <typename W>
    static W* control(Tfr_SettingKeyScreen& f, const char* name)
    {
        auto* w = qobject_cast<W*>(f.control(QString::fromLatin1(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void save(Tfr_SettingKeyScreen& f, bool yes = true)
    {
        answers.nextQuestion(yes);
        f.bt_simpan->click();
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

}  // namespace

TEST_F(CentralSettings, SeedHoldsEveryKeyWithItsReadersDefault)
{
    // The settings rows a new bank starts with are the defaults the screens
    // (and the product screens) read the keys with.
    for (const ScreenCase& s : kScreens)
        for (const SettingKey& k : s.keys()) {
            EXPECT_TRUE(exists(QString::fromLatin1(k.key))) << s.name << ": " << k.key;
            EXPECT_EQ(param(k.key), QString::fromLatin1(k.readerDefault)) << s.name << ": " << k.key;
        }
}

TEST_F(CentralSettings, OpenedAndSavedWithoutTheKeysLeavesEveryReadersDefault)
{
    // A database that lacks the keys (an older bank): opening the screen and
    // saving it unchanged stores exactly what the product screens would
    // have read without the row.
    for (const ScreenCase& s : kScreens) {
        removeKeys(s.keys());
        auto f = s.open();
        save(*f);
        EXPECT_EQ(f->Tag(), 2) << s.name;
        for (const SettingKey& k : s.keys())
            EXPECT_EQ(param(k.key), QString::fromLatin1(k.readerDefault)) << s.name << ": " << k.key;
    }
    EXPECT_EQ(param("KRE_DENDA_PELUNASAN"), QStringLiteral("5"));
    EXPECT_EQ(param("KRE_CETAK_ULANG_VALIDASI"), QStringLiteral("YA"));
    EXPECT_EQ(param("KRE_TRANSAKSI_ACCRUAL"), QStringLiteral("YA"));
    EXPECT_EQ(param("TAB_PEMBULATAN_PERHITUNGAN"), QStringLiteral("100"));
    EXPECT_EQ(param("SYS_PERHITUNGAN_PAJAK_DEPOSITO"), QStringLiteral("NASABAH ID"));
    EXPECT_TRUE(answers.messageTexts().filter(QStringLiteral("Gagal")).isEmpty());
}

TEST_F(CentralSettings, ListsChooseTheirItemWhateverTheCaseAndShowNoChoiceOtherwise)
{
    set("TAB_CETAK_ULANG_VALIDASI", "Y");
    set("TAB_VERIFIKASI_TRANSAKSI", "manual");
    auto tab = std::make_unique<Tfr_SettingTabungan>();
    EXPECT_EQ(control<QComboBox>(*tab, "cb_validasi")->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(*tab, "cb_verifikasi_transaksi")->currentText(), QStringLiteral("MANUAL"));
    save(*tab);
    EXPECT_EQ(param("TAB_CETAK_ULANG_VALIDASI"), QString());  // no choice: stored empty
    EXPECT_EQ(param("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("MANUAL"));

    set("ACC_KRE_JURNAL_REALISASI", "bruto");
    auto acc = std::make_unique<Tfr_SettingAkuntansi>();
    EXPECT_EQ(control<QComboBox>(*acc, "cb_jurnal_transaksi_realisasi")->currentText(), QStringLiteral("BRUTO"));
    save(*acc);
    EXPECT_EQ(param("ACC_KRE_JURNAL_REALISASI"), QStringLiteral("BRUTO"));

    // An item with a trailing blank is kept as the list writes it.
    set("KRE_SETTING_VERSI_PLAFOND", "baki debet ");
    auto kre = std::make_unique<Tfr_SettingKredit>();
    save(*kre);
    EXPECT_EQ(param("KRE_SETTING_VERSI_PLAFOND"), QStringLiteral("Baki Debet "));
}

TEST_F(CentralSettings, DatesRoundTripAndUnreadableOnesAreKept)
{
    set("KRE_TANGGAL_MIGRASI", "31/01/2020");
    set("DEP_TANGGAL_MIGRASI", "");
    set("TAB_TANGGAL_MIGRASI", "awal 2019");
    auto kre = std::make_unique<Tfr_SettingKredit>();
    EXPECT_EQ(control<QDateEdit>(*kre, "dtp_tgl_migrasi")->date(), QDate(2020, 1, 31));
    save(*kre);
    EXPECT_EQ(param("KRE_TANGGAL_MIGRASI"), QStringLiteral("31/01/2020"));

    auto dep = std::make_unique<Tfr_SettingDeposito>();
    save(*dep);
    EXPECT_EQ(param("DEP_TANGGAL_MIGRASI"), QString());  // no date on the picker: nothing invented
    auto tab = std::make_unique<Tfr_SettingTabungan>();
    save(*tab);
    EXPECT_EQ(param("TAB_TANGGAL_MIGRASI"), QStringLiteral("awal 2019"));
    // A date picked by the user is stored as dd/mm/yyyy.
    auto tab2 = std::make_unique<Tfr_SettingTabungan>();
    control<QDateEdit>(*tab2, "dtp_migrasi")->setDate(QDate(2024, 2, 5));
    save(*tab2);
    EXPECT_EQ(param("TAB_TANGGAL_MIGRASI"), QStringLiteral("05/02/2024"));
}

TEST_F(CentralSettings, NoClosesWithoutWritingAndTheDepositKeyKeepsTheSecondText)
{
    set("KRE_DENDA_PELUNASAN", "5");
    auto kre = std::make_unique<Tfr_SettingKredit>();
    control<QLineEdit>(*kre, "e_denda_pelunasan")->setText(QStringLiteral("3"));
    control<QComboBox>(*kre, "cb_setting_accrual")->setCurrentText(QStringLiteral("TIDAK"));
    control<QComboBox>(*kre, "cb_metode_update")->setCurrentText(QStringLiteral("DARI_TGL_MIGRASI"));
    save(*kre, false);
    EXPECT_EQ(kre->result(), QDialog::Rejected);  // closed all the same
    EXPECT_EQ(param("KRE_DENDA_PELUNASAN"), QStringLiteral("5"));
    save(*kre, true);
    EXPECT_EQ(param("KRE_DENDA_PELUNASAN"), QStringLiteral("3"));
    EXPECT_EQ(param("KRE_TRANSAKSI_ACCRUAL"), QStringLiteral("TIDAK"));
    EXPECT_EQ(param("KRE_METODE_UPDATE_JADWAL"), QStringLiteral("DARI_TGL_MIGRASI"));

    auto dep = std::make_unique<Tfr_SettingDeposito>();
    control<QLineEdit>(*dep, "e_migrasi_koreksi")->setText(QStringLiteral("KOREKSI"));
    control<QLineEdit>(*dep, "e_migrasi_saldo_awal_titipan")->setText(QStringLiteral("TITIPAN"));
    save(*dep);
    EXPECT_EQ(param("DEP_MIGRASI_SALDO_AWAL_TITIPAN"), QStringLiteral("TITIPAN"));
    // Quotes and backslashes are stored as typed.
    auto id = std::make_unique<Tfr_SettingIdentitasLembaga>();
    control<QLineEdit>(*id, "e_nama")->setText(QStringLiteral("PT BPR \"MAJU\" O'NEIL \\ JAYA"));
    answers.nextQuestion(true);
    static_cast<Tfr_SettingIdentitasLembaga&>(*id).bt_cetak->click();  // "Cetak" saves as "Simpan"
    EXPECT_EQ(param("SYS_NAMA_LEMBAGA"), QStringLiteral("PT BPR \"MAJU\" O'NEIL \\ JAYA"));
}

TEST_F(CentralSettings, AFailedSaveKeepsTheScreenOpenWithWhatWasTyped)
{
    set("APP_KOTA_LEMBAGA", "BANDUNG");
    auto f = std::make_unique<Tfr_SettingIdentitasLembaga>();
    f->show();
    control<QLineEdit>(*f, "e_kota_kabupaten")->setText(QStringLiteral("CIMAHI"));
    db->exec(QStringLiteral("CREATE TRIGGER %1.zt_refuse_parameter BEFORE INSERT ON %1.parameter FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'parameter terkunci'").arg(DbName));
    answers.nextQuestion(true);   // "Yakin ingin menyimpan data ?"
    answers.nextQuestion(false);  // the retry question: give up
    f->bt_simpan->click();
    EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Proses Simpan Gagal...!, Coba lagi (Retry ")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->Tag(), 2);
    EXPECT_EQ(control<QLineEdit>(*f, "e_kota_kabupaten")->text(), QStringLiteral("CIMAHI"));
    EXPECT_EQ(param("APP_KOTA_LEMBAGA"), QStringLiteral("BANDUNG"));  // nothing of the script remains
}

TEST_F(CentralSettings, MenuOpensEachScreenAfterItsRight)
{
    RegisterAppMenuCommands();
    struct Item { const char* item; const char* screen; const char* caption; };
    const Item items[] = {
        {"Mfr_SettingIdentitasLembaga", "fr_SettingIdentitasLembaga", "Setting Parameter Identitas Lembaga"},
        {"Mfr_SettingKuitansi", "fr_SettingKuitansi", "Setting Parameter Kuitansi"},
        {"Mfr_SettingAkuntansi", "fr_SettingAkuntansi", "Setting Akuntansi"},
        {"Mfr_SettingDeposito", "fr_SettingDeposito", "Setting Parameter Deposito"},
        {"Mfr_SettingTabungan", "fr_SettingTabungan", "Setting Parameter Tabungan"},
        {"Mfr_SettingKredit", "fr_SettingKredit", "Setting Parameter Kredit"},
    };
    for (const Item& i : items) {
        QString seen, title;
        answers.nextModal([&](QDialog& d) {
            seen = d.objectName();
            title = d.windowTitle();
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QString::fromLatin1(i.item));
        EXPECT_EQ(seen, QString::fromLatin1(i.screen)) << i.item;
        EXPECT_EQ(title, QString::fromLatin1(i.caption)) << i.item;
    }
}
