// Goal: the shared look-up lists of the data module open on the loaded
// schema, with their "all" and "consolidation" rows first.
#include "core/DataModule.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DataModule, SharedLookupListsOpen)
{
    ztest::testDb();
    Tdm_qln1& dm = *dm_qln1;
    struct Case { const char* name; zdb::SqlQuery* q; const char* first; };
    const Case cases[] = {
        {"MyQLapKodeKantor", &dm.MyQLapKodeKantor, "* - Konsolidasi"},
        {"MyQLapKodeKantorUser", &dm.MyQLapKodeKantorUser, "* - Konsolidasi"},
        {"MyQkode_kantor", &dm.MyQkode_kantor, "001 - KANTOR PUSAT"},
        {"MyQCabang", &dm.MyQCabang, "001 - KANTOR PUSAT"},
        {"MyQLapKreProduk", &dm.MyQLapKreProduk, "* - Semua"},
        {"MyQLapKodeGroup5", &dm.MyQLapKodeGroup5, "* - Semua"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.q->open()) << c.name << ": " << c.q->errorText().toStdString();
        ASSERT_FALSE(c.q->isEmpty()) << c.name;
        EXPECT_EQ(c.q->text(QStringLiteral("deskripsi")), QString::fromLatin1(c.first)) << c.name;
    }
    dm.MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_kantor = '999'"));
    ASSERT_TRUE(dm.MyQLapKodeKantor.open());
    EXPECT_EQ(dm.MyQLapKodeKantor.rowCount(), 1);  // only the consolidation row
}

TEST(DataModule, AllRowComesFirstWhateverTheCodes)
{
    // The "*" row is put first by the list's own order, not by where the
    // server happens to leave the parts of a union: codes that sort before
    // "*" (a "#" or "!" prefix) come after it, the rest in code order.
    auto& db = ztest::testDb();
    Tdm_qln1& dm = *dm_qln1;
    db.exec(QStringLiteral("INSERT INTO %1.kre_produk (kode_produk, deskripsi_produk) VALUES "
                           "('B2', 'BETA'), ('#01', 'PAGAR'), ('A1', 'ALFA')").arg(DbName));
    db.exec(QStringLiteral("INSERT INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                           "('!09', '!09', 'SERU'), ('009', '001', 'KAS SEMBILAN')").arg(DbName));
    auto codes = [](zdb::SqlQuery& q, const char* field) {
        EXPECT_TRUE(q.open()) << q.errorText().toStdString();
        QStringList out;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, q.fieldIndex(QString::fromLatin1(field))).toString();
        return out;
    };
    EXPECT_EQ(codes(dm.MyQLapKreProduk, "kode_produk"), (QStringList{"*", "#01", "A1", "B2"}));
    dm.MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), QString());
    EXPECT_EQ(codes(dm.MyQLapKodeKantor, "kode_kantor"), (QStringList{"*", "!09", "001", "009"}));
    db.exec(QStringLiteral("DELETE FROM %1.kre_produk WHERE kode_produk IN ('B2', '#01', 'A1')").arg(DbName));
    db.exec(QStringLiteral("DELETE FROM %1.app_kode_kantor WHERE kode_kantor IN ('!09', '009')").arg(DbName));
}

TEST(DataModule, RecordTemplatesReadOneRecordByTheirMacros)
{
    auto& db = ztest::testDb();
    Tdm_qln1& dm = *dm_qln1;
    db.exec(QStringLiteral("INSERT IGNORE INTO %1.kredit (no_rekening) VALUES ('K-TPL-1'), ('K-TPL-2')").arg(DbName));
    dm.MyQTempKredit.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE no_rekening LIKE 'K-TPL-%'"));
    ASSERT_TRUE(dm.MyQTempKredit.open()) << dm.MyQTempKredit.errorText().toStdString();
    EXPECT_EQ(dm.MyQTempKredit.rowCount(), 1);  // one row as designed
    for (zdb::SqlQuery* q : {&dm.MyQTempTabungan, &dm.MyQTempDeposito, &dm.MyQTempNasabah, &dm.MyQTempJadwalAngsuranSPK}) {
        q->setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 1=0"));
        EXPECT_TRUE(q->open()) << q->sql().toStdString() << ": " << q->errorText().toStdString();
        EXPECT_TRUE(q->isEmpty());
    }
    db.exec(QStringLiteral("DELETE FROM %1.kredit WHERE no_rekening LIKE 'K-TPL-%'").arg(DbName));
}

TEST(DataModule, CompressionFollowsTheConnectionProfile)
{
    // A branch over a WAN keeps the compressed protocol (the default); an
    // office next to its server may switch it off in its profile. Either
    // way the session opens and works.
    ztest::testDb();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("ZentaraOnline.ini"));
    const auto& base = dm_qln1->MyCon2.settings();
    const QString savedFile = IniFileName;
    const int savedIndex = ConnectionIndex;
    IniFileName = file;
    ConnectionIndex = 0;
    struct Case { const char* line; bool compress; };
    for (const Case& c : {Case{"", true}, Case{"Compress=N\r\n", false}, Case{"Compress=Y\r\n", true}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[KONEKSI_01]\r\nHost=" + base.host.toLatin1() + "\r\nPort=" + QByteArray::number(base.port) + "\r\n"
                + "DatabaseName=" + base.database.toLatin1() + "\r\n" + QByteArray(c.line));
        f.close();
        zdb::SqlConnection con(QStringLiteral("profile_compress"));
        con.beforeConnect = dm_qln1->MyCon2.beforeConnect;
        con.beforeConnect(con);
        EXPECT_EQ(con.settings().compress, c.compress) << c.line;
        // The credentials of the test server are not in the file.
        con.beforeConnect = nullptr;
        con.settings().user = base.user;
        con.settings().password = base.password;
        ASSERT_TRUE(con.connect()) << qPrintable(con.lastError().text());
        zdb::SqlQuery q(&con, QStringLiteral("SHOW SESSION STATUS LIKE 'Compression'"));
        ASSERT_TRUE(q.open());
        EXPECT_EQ(q.value(0, 1).toString(), c.compress ? QStringLiteral("ON") : QStringLiteral("OFF")) << c.line;
        con.disconnect();
    }
    IniFileName = savedFile;
    ConnectionIndex = savedIndex;
}
