// Goal: the global parameter editor lists, searches, inserts, replaces and
// deletes rows as asked, and never stores a value that a reader of that key
// would not understand (the keys whose readers build SQL conditions); the
// branch parameter screen shows one branch's hours, dates and switches,
// writes them all with a manual day-closing entry, keeps a failed save on
// screen, and opens from the end-of-day screens only after the
// "fr_SettingParameterEOD" right. Method: the screens opened as their menu
// commands open them on the test bank, driven through their controls and
// buttons, questions answered from a script.
#include "app/AppMenuCommands.h"
#include "app/SettingParameter.h"
#include "app/SettingParameterGlobal.h"
#include "app/SettingRules.h"
#include "core/Guards.h"
#include "core/MenuCommands.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "tests/app/MenuFixture.h"

#include <QTest>

namespace {

class ParameterEditors : public menutest::MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        RegisterAppMenuCommands();
        db->exec(QStringLiteral("DELETE FROM %1.log_tutup_hari").arg(DbName));
    }
    void TearDown() override
    {
        db->exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.zt_refuse_parameter").arg(DbName));
        MenuTest::TearDown();
    }
    QString param(const QString& key)
    {
        return db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id=%2").arg(DbName, QuotedStr(key)));
    }
    QString param(const char* key) { return param(QString::fromLatin1(key)); }
    bool exists(const QString& key)
    {
        return db->value(QStringLiteral("SELECT COUNT(*) FROM %1.parameter WHERE id=%2").arg(DbName, QuotedStr(key)))
            == QStringLiteral("1");
    }
    static QStringList ids(Tfr_SettingParameterGlobal& f)
    {
        QStringList out;
        for (int r = 0; r < f.MyQParameter.rowCount(); ++r)
            out << f.MyQParameter.value(r, 0).toString();
        return out;
    }
    static void selectRow(Tfr_SettingParameterGlobal& f, const QString& id)
    {
        const int row = ids(f).indexOf(id);
        ASSERT_GE(row, 0) << id.toStdString();
        f.DBGrid1->setCurrentRow(row);
    }
    void refuseWrites()
    {
        db->exec(QStringLiteral("CREATE TRIGGER %1.zt_refuse_parameter BEFORE INSERT ON %1.parameter FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'parameter terkunci'").arg(DbName));
    }
};

}  // namespace

TEST_F(ParameterEditors, GlobalEditorSearchesInsertsReplacesAndDeletes)
{
    sectest::setParam(QStringLiteral("LOCK_JAM_MULAI010"), QStringLiteral("17:00"));
    Tfr_SettingParameterGlobal f;
    f.show();
    // A blank search lists every row, by key then value.
    const QStringList all = ids(f);
    EXPECT_EQ(all.size(), db->value(QStringLiteral("SELECT COUNT(*) FROM %1.parameter").arg(DbName)).toInt());
    QStringList sorted = all;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
    EXPECT_EQ(all, sorted);
    f.Edit1->setText(QStringLiteral("LOCK_JAM"));
    f.bt_search->click();
    for (const QString& id : ids(f))
        EXPECT_TRUE(id.contains(QStringLiteral("LOCK_JAM"))) << id.toStdString();
    EXPECT_TRUE(ids(f).contains(QStringLiteral("LOCK_JAM_MULAI010")));
    EXPECT_TRUE(ids(f).contains(QStringLiteral("UNLOCK_JAM_MULAI001")));

    // Insert a new key.
    f.bt_insert->click();
    EXPECT_TRUE(f.panel_edit->isVisible());
    QTest::keyClicks(f.keyid, QStringLiteral("ZT_KUNCI_BARU"));
    QTest::keyClicks(f.keyvalue, QStringLiteral("nilai 'satu'"));
    QTest::keyClicks(f.keterangan, QStringLiteral("uji"));
    EXPECT_EQ(f.Tag(), 1);
    f.bt_save->click();
    EXPECT_FALSE(f.panel_edit->isVisible());
    EXPECT_EQ(f.Tag(), 0);
    EXPECT_EQ(param("ZT_KUNCI_BARU"), QStringLiteral("nilai 'satu'"));

    // An existing key asks first: No keeps the panel and writes nothing;
    // Yes replaces value and description.
    f.Edit1->setText(QStringLiteral("ZT_KUNCI"));
    f.bt_search->click();
    selectRow(f, QStringLiteral("ZT_KUNCI_BARU"));
    f.bt_edit->click();
    EXPECT_EQ(f.keyvalue->text(), QStringLiteral("nilai 'satu'"));
    f.keyvalue->setText(QStringLiteral("dua"));
    f.bt_save->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("ID tersebut sudah ada..., Lanjutkan ?"));
    EXPECT_TRUE(f.panel_edit->isVisible());
    EXPECT_EQ(param("ZT_KUNCI_BARU"), QStringLiteral("nilai 'satu'"));
    answers.nextQuestion(true);
    f.bt_save->click();
    EXPECT_EQ(param("ZT_KUNCI_BARU"), QStringLiteral("dua"));
    // Changing the key of a row writes a new row and leaves the old one.
    selectRow(f, QStringLiteral("ZT_KUNCI_BARU"));
    f.bt_edit->click();
    f.keyid->setText(QStringLiteral("ZT_KUNCI_LAIN"));
    f.bt_save->click();
    EXPECT_TRUE(exists(QStringLiteral("ZT_KUNCI_BARU")));
    EXPECT_EQ(param("ZT_KUNCI_LAIN"), QStringLiteral("dua"));

    // Delete asked: No keeps the row, Yes removes it.
    f.bt_search->click();
    selectRow(f, QStringLiteral("ZT_KUNCI_LAIN"));
    f.bt_delete->click();
    EXPECT_TRUE(exists(QStringLiteral("ZT_KUNCI_LAIN")));
    answers.nextQuestion(true);
    f.bt_delete->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Yakin akan menghapus data ini ?"));
    EXPECT_FALSE(exists(QStringLiteral("ZT_KUNCI_LAIN")));
    EXPECT_FALSE(ids(f).contains(QStringLiteral("ZT_KUNCI_LAIN")));
}

TEST_F(ParameterEditors, KeysReadAsConditionsTakeOnlyWhatTheirReadersParse)
{
    struct Case { const char* key; const char* value; bool stored; };
    const Case cases[] = {
        {"LIMIT_USER_ID", " WHERE `user_id` < 2000 ", true},
        {"LIMIT_USER_ID", "WHERE user_id < 1000; DELETE FROM user", false},
        {"ADD_TEMPLATE_NASABAH_ID", " AND LOCATE(\"X\",nasabah_id)=0", true},
        {"ADD_TEMPLATE_NASABAH_ID", " OR 1=1", false},
        {"FILTER_OTORISASI", "\"SIC\", 'CUTI', LEMBUR", true},
        {"FILTER_OTORISASI", "\"SIC\") OR (1=1", false},
        {"LEVEL_OTORISASI_BACKDATE", "1,'2'", true},
        {"LEVEL_OTORISASI_BACKDATE", "1) OR (1=1", false},
        {"level_otorisasi_backdate", "x", false},  // the key whatever its case
        {"ZT_BEBAS", "apa) OR (saja", true},       // other keys are free text
    };
    Tfr_SettingParameterGlobal f;
    f.show();
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id=%2").arg(DbName, QuotedStr(key)));
        answers.clear();
        f.bt_insert->click();
        f.keyid->setText(key);
        f.keyvalue->setText(QString::fromLatin1(c.value));
        f.bt_save->click();
        EXPECT_EQ(exists(key), c.stored) << c.key << " = " << c.value;
        if (!c.stored) {
            EXPECT_EQ(answers.messageTexts(),
                      QStringList{QStringLiteral("Nilai ") + key.toUpper() + QStringLiteral(" tidak sesuai format yang dapat dibaca sistem...!")})
                << c.key;
            EXPECT_TRUE(f.panel_edit->isVisible());
            f.bt_cancel->click();
        }
        EXPECT_EQ(RefuseParameterValue(key, QString::fromLatin1(c.value)).has_value(), !c.stored) << c.key;
    }
    EXPECT_FALSE(RefuseParameterValue(QStringLiteral("LIMIT_USER_ID"), QStringLiteral("  ")).has_value());
}

TEST_F(ParameterEditors, ModuleCheckSeesOnlyItsKeys)
{
    sectest::setParam(QStringLiteral("KODE_PERK_TAB_BUNGA"), QStringLiteral("501"));
    sectest::setParam(QStringLiteral("KODE_PERK_KRE_POKOK"), QStringLiteral("103"));
    ParameterGlobalPreset = QStringLiteral("KODE_PERK_TAB");
    Tfr_SettingParameterGlobal* seen = nullptr;
    QStringList listed;
    answers.nextModal([&](QDialog& d) {
        seen = static_cast<Tfr_SettingParameterGlobal*>(&d);
        listed = ids(*seen);
        EXPECT_TRUE(seen->sPanel2->isHidden());
        EXPECT_TRUE(seen->bt_insert->isHidden());
        EXPECT_TRUE(seen->bt_delete->isHidden());
        EXPECT_FALSE(seen->bt_edit->isHidden());
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_SettingParameterGlobalCek"), QStringLiteral("Setting Parameter Global"));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(listed, QStringList{"KODE_PERK_TAB_BUNGA"});
}

TEST_F(ParameterEditors, BranchScreenShowsAndSavesOneBranch)
{
    sectest::loginAs("itspv", "001", "001");  // group IT: any branch
    // Read with their defaults: another test of the program may have saved
    // an hour of its own.
    for (const char* key : {"UNLOCK_JAM_MULAI001", "UNLOCK_JAM_MULAI010", "LOCK_JAM_MULAI010", "LOCK_JAM_TRANSAKSI_SABTU010",
                            "JAM_MULAI_EOM010", "ACC_KODE_PERK_LABA_TAHUN_LALU010", "ACC_KODE_PERK_LABA_TAHUN_LALU001"})
        db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id='%2'").arg(DbName, QString::fromLatin1(key)));
    sectest::setParam(QStringLiteral("ACC_KODE_PERK_LABA_TAHUN_LALU"), QStringLiteral("3102"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI001"), QStringLiteral("14/03/2024"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS001"), QStringLiteral("14/03/2024"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001"), QStringLiteral("29/02/2024"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI010"), QStringLiteral("13/03/2024"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS010"), QStringLiteral("11/03/2024"));
    sectest::setParam(QStringLiteral("LOCK_JAM_MULAI_SABTU010"), QStringLiteral("12:30"));

    Tfr_SettingParameter f;
    f.show();
    EXPECT_TRUE(f.cb_kantor->isEnabled());
    EXPECT_EQ(f.branch(), QStringLiteral("001"));
    EXPECT_EQ(f.cb_kantor->currentText(), QStringLiteral("001 - KANTOR PUSAT"));
    EXPECT_EQ(f.cb_kantor->findData(QStringLiteral("002")), -1);  // a cash office is no branch
    EXPECT_EQ(f.hari_SOMASI->value(), 8);
    EXPECT_EQ(f.jam_mulai_transaksi->time(), QTime(8, 0));
    EXPECT_EQ(f.jam_tutup_transaksi1->time(), QTime(18, 0));
    EXPECT_EQ(f.tgl_eod->date(), QDate(2024, 3, 14));
    EXPECT_EQ(f.tgl_eod->minimumDate(), QDate(2024, 3, 14));  // never moved back here
    EXPECT_EQ(f.tgl_eom->date(), QDate(2024, 2, 29));
    EXPECT_EQ(f.cb_EOM_otomatis->currentText(), QStringLiteral("TIDAK"));
    // The bank-wide retained-earnings account became the branch's own.
    EXPECT_EQ(f.kode_perk_laba->text(), QStringLiteral("3102"));
    EXPECT_EQ(param("ACC_KODE_PERK_LABA_TAHUN_LALU001"), QStringLiteral("3102"));
    EXPECT_EQ(f.Tag(), 0);

    // Another branch shows its own values.
    f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("010")));
    f.cb_kantorClick();
    EXPECT_EQ(f.jam_tutup_transaksi2->time(), QTime(12, 30));
    EXPECT_EQ(f.tgl_eod->date(), QDate(2024, 3, 13));
    // The cash closing cannot lie below the last closing date: the 11th
    // stored shows as the 13th, and an earlier date is not taken.
    EXPECT_EQ(f.tgl_tutup_kas->minimumDate(), QDate(2024, 3, 13));
    EXPECT_EQ(f.tgl_tutup_kas->date(), QDate(2024, 3, 13));
    f.tgl_tutup_kas->setDate(QDate(2024, 3, 12));
    EXPECT_EQ(f.tgl_tutup_kas->date(), QDate(2024, 3, 13));
    EXPECT_EQ(f.Tag(), 0);

    // Saturday's switch off, a later closing hour, a later closing date.
    f.chk_aktif2->setChecked(false);
    f.jam_tutup_transaksi1->setTime(QTime(19, 15));
    f.tgl_eod->setDate(QDate(2024, 3, 15));
    f.hari_SPT->setValue(20);
    EXPECT_EQ(f.Tag(), 1);
    f.bt_save->click();  // "Yakin menyimpan data ?" answered No
    EXPECT_EQ(param("LOCK_JAM_MULAI010"), QStringLiteral("18:00"));  // as read, with its default
    answers.nextQuestion(true);
    f.bt_save->click();
    EXPECT_EQ(f.Tag(), 0);
    EXPECT_TRUE(f.isVisible());  // the screen stays open
    EXPECT_EQ(param("LOCK_JAM_TRANSAKSI_SABTU010"), QStringLiteral("N"));
    EXPECT_EQ(param("LOCK_JAM_MULAI010"), QStringLiteral("19:15"));
    EXPECT_EQ(param("UNLOCK_JAM_MULAI010"), QStringLiteral("08:00"));
    EXPECT_EQ(param("SYS_TANGGAL_TUTUP_TRANSAKSI010"), QStringLiteral("15/03/2024"));
    // The dates not changed are not written back (the cash closing shown
    // as the 13th stays stored as it was).
    EXPECT_EQ(param("SYS_TANGGAL_TUTUP_KAS010"), QStringLiteral("11/03/2024"));
    EXPECT_EQ(param("SYS_TANGGAL_EOM_OTOMATIS010"), QString());
    EXPECT_EQ(param("SP2"), QStringLiteral("20"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT CONCAT(kode_kantor, '|', tipe, '|', tgl_pembukuan, '|', userid) "
                                       "FROM %1.log_tutup_hari").arg(DbName)),
              QStringLiteral("010|MANUAL|2024-03-15|204"));
    // The guard lets Saturday run past the closing time now.
    EXPECT_TRUE(CheckTransactionHours(QStringLiteral("010"), QTime(20, 0), QDate(2024, 3, 16)));
    EXPECT_FALSE(CheckTransactionHours(QStringLiteral("010"), QTime(20, 0), QDate(2024, 3, 15)));

    // A save the server refuses: reported by the retry question, nothing
    // written, the screen open with the change, no day-closing entry.
    refuseWrites();
    f.jam_mulai_transaksi->setTime(QTime(7, 30));
    answers.nextQuestion(true);
    answers.nextQuestion(false);
    f.bt_save->click();
    EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Proses Simpan Gagal...!")));
    EXPECT_EQ(f.Tag(), 1);
    EXPECT_EQ(param("UNLOCK_JAM_MULAI010"), QStringLiteral("08:00"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.log_tutup_hari").arg(DbName)), QStringLiteral("1"));
    // Closing with a change asks; No keeps the screen.
    f.bt_close->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Batalkan perubahan data ?"));
    EXPECT_TRUE(f.isVisible());
}

// Goal: a save of the branch screen writes only what was changed on it: a
// closing date moved meanwhile from another workstation is not put back,
// and a save that did not change the last end-of-day date logs no manual
// day closing (it wrote all three dates back and logged a closing of the
// date it had read).
TEST_F(ParameterEditors, ASaveWritesOnlyWhatWasChangedOnTheScreen)
{
    sectest::loginAs("itspv", "001", "001");
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI001"), QStringLiteral("14/03/2024"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS001"), QStringLiteral("14/03/2024"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001"), QStringLiteral("29/02/2024"));
    sectest::setParam(QStringLiteral("UNLOCK_JAM_MULAI001"), QStringLiteral("08:00"));
    Tfr_SettingParameter mine;
    mine.show();
    ASSERT_EQ(mine.tgl_eod->date(), QDate(2024, 3, 14));
    // Another workstation closes the 15th and the cash of the 15th.
    {
        Tfr_SettingParameter other;
        other.show();
        other.tgl_eod->setDate(QDate(2024, 3, 15));
        other.tgl_tutup_kas->setDate(QDate(2024, 3, 15));
        answers.nextQuestion(true);
        other.bt_save->click();
        EXPECT_EQ(other.Tag(), 0);
    }
    // Here only the opening hour is changed.
    mine.jam_mulai_transaksi->setTime(QTime(7, 0));
    answers.nextQuestion(true);
    mine.bt_save->click();
    EXPECT_EQ(mine.Tag(), 0);
    EXPECT_EQ(param("UNLOCK_JAM_MULAI001"), QStringLiteral("07:00"));
    EXPECT_EQ(param("SYS_TANGGAL_TUTUP_TRANSAKSI001"), QStringLiteral("15/03/2024"));
    EXPECT_EQ(param("SYS_TANGGAL_TUTUP_KAS001"), QStringLiteral("15/03/2024"));
    EXPECT_EQ(param("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001"), QStringLiteral("29/02/2024"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(kode_kantor, '|', tipe, '|', tgl_pembukuan) ORDER BY tgl_proses) "
                                       "FROM %1.log_tutup_hari")
                            .arg(DbName)),
              QStringLiteral("001|MANUAL|2024-03-15"));
    // Saved again with nothing changed: nothing is written, nothing logged.
    answers.nextQuestion(true);
    mine.bt_save->click();
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.log_tutup_hari").arg(DbName)), QStringLiteral("1"));
}

TEST_F(ParameterEditors, OtherUsersSeeOnlyTheirBranch)
{
    sectest::loginAs("kasir", "001", "001");
    db->exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL' WHERE `user`='kasir'").arg(DbName));
    Tfr_SettingParameter f;
    EXPECT_FALSE(f.cb_kantor->isEnabled());
    EXPECT_EQ(f.branch(), QStringLiteral("001"));
}

TEST_F(ParameterEditors, EndOfDayOpensTheBranchScreenOnlyWithItsRight)
{
    sectest::loginAs("kasir", "001", "001");
    QString seen;
    answers.nextModal([&](QDialog& d) {
        seen = d.objectName();
        return int(QDialog::Rejected);
    });
    OpenSettingParameterEOD();
    EXPECT_TRUE(seen.isEmpty());  // no right: nothing opens, nothing is said
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_EQ(db->value(QStringLiteral("SELECT nm_menu FROM %1.menu WHERE kd_menu='fr_SettingParameterEOD'").arg(DbName)),
              QStringLiteral("Setting Parameter EOD"));
    grant("kasir", {"fr_SettingParameterEOD"});
    OpenSettingParameterEOD();
    EXPECT_EQ(seen, QStringLiteral("fr_SettingParameter"));
    // The menu's own item checks its own key.
    seen.clear();
    answers.nextModal([&](QDialog& d) {
        seen = d.objectName();
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_SettingParameter"), QStringLiteral("Parameter"));
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(ParameterEditors, F2AppendsChosenAccountsSeparatedBySemicolons)
{
    db->exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d) VALUES "
                            "('1', 'ASET', '', 'G'), ('101', 'KAS', '1', 'D'), ('102', 'GIRO BANK', '1', 'D')").arg(DbName));
    Tfr_SettingParameterGlobal f;
    f.show();
    f.bt_insert->click();
    auto choose = [&](const char* code) {
        answers.nextModal([code](QDialog& d) {
            auto& picker = static_cast<Tfr_DaftarPerkiraan&>(d);
            picker.show();
            EXPECT_EQ(picker.Tag(), 1);  // header accounts may be chosen
            for (int r = 0; r < picker.MyQDaftarPerkiraan.rowCount(); ++r)
                if (picker.MyQDaftarPerkiraan.value(r, picker.MyQDaftarPerkiraan.fieldIndex(QStringLiteral("kode_perk"))).toString()
                    == QString::fromLatin1(code))
                    picker.DBGrid1->setCurrentRow(r);
            picker.bt_pilih->click();
            return d.result();
        });
        QTest::keyClick(f.keyvalue, Qt::Key_F2);
    };
    choose("101");
    EXPECT_EQ(f.keyvalue->text(), QStringLiteral("101"));
    choose("1");
    EXPECT_EQ(f.keyvalue->text(), QStringLiteral("101;1"));
    EXPECT_EQ(f.Tag(), 1);
}
