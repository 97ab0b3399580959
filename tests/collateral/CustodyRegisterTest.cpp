// Goal: the custody register lists an office's packages as the vault keeps
// them: one row per document, by state and kind (vehicles by wheel count),
// found by number or name anywhere and by collateral id from its start,
// a page of 25 rows at a time; a lent package shows its customer beside the
// borrower and is marked once past its return date, an unprinted receipt is
// bold; the view mode opens nothing for change; every registered document
// has its collateral record and every package its snapshot; a package
// number already in use is drawn again.
// Method: packages written straight into the custody tables (registration
// comes with the package screens); the register opened from the menu.
#include "collateral/CollateralStore.h"
#include "collateral/TransaksiAssetDokumen2.h"
#include "tests/collateral/CollateralFixture.h"

#include <QFont>

using namespace coltest;

namespace {

using Register = Tfr_TransaksiAssetDokumen2;

QStringList shown(Register& f, const char* field = "nomor")
{
    QStringList out;
    const int col = f.MyQAssetDokument.fieldIndex(QString::fromLatin1(field));
    for (int r = 0; r < f.MyQAssetDokument.rowCount(); ++r)
        out << f.MyQAssetDokument.value(r, col).toString();
    return out;
}

void filter(Register& f, const char* status, const char* kind)
{
    f.filter_status->setCurrentText(QString::fromLatin1(status));
    f.filter_jenis->setCurrentText(QString::fromLatin1(kind));
    f.bt_searchClick();
}

class CustodyRegister : public CollateralDb {};

}  // namespace

TEST_F(CustodyRegister, ListsAnOfficesPackagesByStateAndKind)
{
    Package certificate{QStringLiteral("001.000001")};
    certificate.agunanIds = {QStringLiteral("001.000011"), QStringLiteral("001.000012")};
    addPackage(certificate);
    Package motorcycle{QStringLiteral("001.000002")};
    motorcycle.jenis = QStringLiteral("BPKB");
    motorcycle.roda = 2;
    motorcycle.dokumen = QStringLiteral("BPKB");
    motorcycle.agunanIds = {QStringLiteral("001.000021")};
    addPackage(motorcycle);
    Package car = motorcycle;
    car.nomor = QStringLiteral("001.000003");
    car.roda = 4;
    car.agunanIds = {QStringLiteral("001.000031")};
    addPackage(car);
    Package released{QStringLiteral("001.000004")};
    released.status = QStringLiteral("KELUAR");
    released.agunanIds = {QStringLiteral("001.000041")};
    addPackage(released);
    Package elsewhere{QStringLiteral("010.000001")};
    elsewhere.office = QStringLiteral("010");
    elsewhere.agunanIds = {QStringLiteral("010.000011")};
    addPackage(elsewhere);

    runFromMenu<Register>("Mfr_TransaksiAssetDokumen2", [&](Register& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Transaksi Aset Dokumen"));
        // The office list holds the user's branch; the kind starts from the
        // package whose number sorts first (branch 010's certificate).
        EXPECT_EQ(f.cb_kantor->count(), 2);
        EXPECT_EQ(f.filter_jenis->currentText(), QStringLiteral("SERTIFIKAT"));
        // Two documents: two rows of one package.
        EXPECT_EQ(shown(f), (QStringList{QStringLiteral("001.000001"), QStringLiteral("001.000001")}));
        EXPECT_TRUE(f.MyQAssetDokument.text(QStringLiteral("deskripsi_ringkas_jaminan"))
                        .startsWith(QStringLiteral("SHM NO. SHM-001.0000")));
        filter(f, "MASUK", "MOBIL");
        EXPECT_EQ(shown(f), QStringList{QStringLiteral("001.000003")});
        filter(f, "MASUK", "MOTOR");
        EXPECT_EQ(shown(f), QStringList{QStringLiteral("001.000002")});
        filter(f, "KELUAR", "SERTIFIKAT");
        EXPECT_EQ(shown(f), QStringList{QStringLiteral("001.000004")});
        // The search overrides state and kind.
        f.Edit1->setText(QStringLiteral("001.00003"));
        f.bt_searchClick();
        EXPECT_EQ(shown(f, "agunan_id"), QStringList{QStringLiteral("001.000031")});
        EXPECT_FALSE(f.filter_status->isEnabled());
        f.Edit1->setText(QStringLiteral("SITI"));
        f.bt_searchClick();
        EXPECT_EQ(shown(f).size(), 5);
        // The collateral id matches from its start only.
        f.Edit1->setText(QStringLiteral("00011"));
        f.bt_searchClick();
        EXPECT_EQ(shown(f), QStringList());
        f.Edit1->setText(QStringLiteral("%"));
        f.bt_searchClick();
        EXPECT_EQ(shown(f), QStringList());
    });
}

TEST_F(CustodyRegister, ALentPackageShowsItsCustomerAndItsDueDate)
{
    Package lent{QStringLiteral("001.000001")};
    lent.status = QStringLiteral("PINJAM");
    lent.rencanaKembali = QDate(2024, 3, 10);
    lent.agunanIds = {QStringLiteral("001.000011")};
    addPackage(lent);
    Package waiting{QStringLiteral("001.000002")};
    waiting.status = QStringLiteral("WAITING");
    waiting.agunanIds = {QStringLiteral("001.000021")};
    addPackage(waiting);
    exec(QStringLiteral("INSERT INTO $DB.flg_cetak (nomor, setting, tgl, flag, `user`) VALUES ('001.000002', 'ASSET_IN', NOW(), 1, 'off1')"));
    runFromMenu<Register>("Mfr_TransaksiAssetDokumen2", [&](Register& f) {
        filter(f, "PINJAM", "SERTIFIKAT");
        ASSERT_EQ(shown(f).size(), 1);
        EXPECT_EQ(f.MyQAssetDokument.text(QStringLiteral("nama")), QStringLiteral("NOTARIS ANDI (Nasabah a.n:SITI AMINAH)"));
        const QModelIndex cell = f.DBGrid1->model()->index(0, 0);
        EXPECT_TRUE(f.DBGrid1->model()->data(cell, Qt::FontRole).value<QFont>().bold());
        const QColor back = f.DBGrid1->model()->data(cell, Qt::BackgroundRole).value<QColor>();
        EXPECT_TRUE(back == QColor(Qt::yellow) || back == QColor(0x00, 0xff, 0x00)) << back.name().toStdString();
        filter(f, "WAITING", "SERTIFIKAT");
        ASSERT_EQ(shown(f).size(), 1);
        // Printed in its state: not bold.
        EXPECT_FALSE(f.DBGrid1->model()->data(f.DBGrid1->model()->index(0, 0), Qt::FontRole).value<QFont>().bold());
    });
    // Every state the package entered left its snapshot.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_reff, ' ', `status`) FROM $DB.jaminan_history ORDER BY no_reff, `status`")),
              (QStringList{QStringLiteral("001.000001 MASUK"), QStringLiteral("001.000001 PINJAM"), QStringLiteral("001.000002 MASUK"),
                           QStringLiteral("001.000002 WAITING")}));
}

// 30 packages: 25 on the first page; Down on its last row loads the rest,
// Up on the first row of that page goes back and stands on row 25.
TEST_F(CustodyRegister, PagesTwentyFiveRowsAtATime)
{
    for (int i = 1; i <= 30; ++i) {
        Package p{QStringLiteral("001.%1").arg(i, 6, 10, QLatin1Char('0'))};
        p.agunanIds = {QStringLiteral("001.1%1").arg(i, 5, 10, QLatin1Char('0'))};
        addPackage(p);
    }
    runFromMenu<Register>("Mfr_TransaksiAssetDokumen2", [&](Register& f) {
        filter(f, "MASUK", "SERTIFIKAT");
        ASSERT_EQ(shown(f).size(), 25);
        EXPECT_EQ(shown(f).first(), QStringLiteral("001.000030"));
        f.DBGrid1->setFocus();
        f.DBGrid1->setCurrentRow(24);
        QTest::keyClick(f.DBGrid1, Qt::Key_Down);
        EXPECT_EQ(f.pageOffset(), 25);
        EXPECT_EQ(shown(f), (QStringList{QStringLiteral("001.000005"), QStringLiteral("001.000004"), QStringLiteral("001.000003"),
                                         QStringLiteral("001.000002"), QStringLiteral("001.000001")}));
        EXPECT_EQ(f.DBGrid1->currentRow(), 0);
        QTest::keyClick(f.DBGrid1, Qt::Key_Up);
        EXPECT_EQ(f.pageOffset(), 0);
        EXPECT_EQ(shown(f).size(), 25);
        EXPECT_EQ(f.DBGrid1->currentRow(), 24);
    });
}

TEST_F(CustodyRegister, TheViewModeOpensNothingForChange)
{
    Package p{QStringLiteral("001.000001")};
    p.agunanIds = {QStringLiteral("001.000011")};
    addPackage(p);
    QString workTable;
    runFromMenu<Register>("Mfr_ViewAssetDokumen2", [&](Register& f) {
        for (QPushButton* b : {f.bt_insert, f.bt_delete, f.bt_print, f.bt_history, f.bt_keluar, f.bt_pinjam, f.bt_kembali,
                               f.bt_duedate_peminjaman})
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        filter(f, "MASUK", "SERTIFIKAT");
        EXPECT_EQ(f.bt_edit->text(), QStringLiteral("&View"));
        EXPECT_EQ(shown(f).size(), 1);
        workTable = f.TableTempAD;
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(workTable)), QStringLiteral("0"));
    });
    // The working tables go with the register.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE CONCAT(table_schema, '.', table_name) = %1")
                        .arg(q(workTable))),
              QStringLiteral("0"));
    // Closed while the custody menu is not active.
    setParam(QStringLiteral("AKTIF_MENU_ASSET_DOKUMEN"), QStringLiteral("TIDAK"));
    answers.clear();
    RunMenuCommand(QStringLiteral("Mfr_ViewAssetDokumen2"));
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Menu ini Sudah dipindahkan di Sistem BELUTA")});
}

// Each registered document has its collateral record, which follows the
// document; a custody number drawn from a counter set back is drawn again.
TEST_F(CustodyRegister, DocumentsBringTheirRecordsAndNumbersAreNeverReused)
{
    Package p{QStringLiteral("001.000042")};
    p.agunanIds = {QStringLiteral("001.000011")};
    addPackage(p);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', kode_kantor, verifikasi, tanah_no_shm, deskripsi_ringkas) FROM $DB.kre_agunan")),
              QStringLiteral("001|1|SHM-001.000011|SHM NO. SHM-001.000011 A/N : SITI AMINAH ALAMAT : JL. MELATI 3"));
    exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET nama_pemilik_sertifikat='SITI A', verifikasi='0'"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', verifikasi, deskripsi_ringkas) FROM $DB.kre_agunan")),
              QStringLiteral("0|SHM NO. SHM-001.000011 A/N : SITI A ALAMAT : JL. MELATI 3"));
    // The counter stands below a number in use (set back by hand).
    exec(QStringLiteral("REPLACE INTO $DB.counter (setting, nomor) VALUES ('ASSET_IN001', 41)"));
    EXPECT_EQ(collateral::NextCustodyNumber(QStringLiteral("ASSET_IN"), QStringLiteral("001")), QStringLiteral("001.000043"));
    EXPECT_EQ(value(QStringLiteral("SELECT nomor FROM $DB.counter WHERE setting='ASSET_IN001'")), QStringLiteral("43"));
}
