// Moves of custody packages between offices: registered by the sending
// office, verified by the receiving one, which moves the documents; the
// move receipt read back from its PDF and its spreadsheet.

#include "collateral/DaftarJaminan.h"
#include "collateral/EntryTransaksiPemindahanLokasiJaminan.h"
#include "collateral/TransaksiPemindahanLokasiJaminan.h"
#include "core/BankClock.h"
#include "core/FormPreview.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/collateral/CollateralFixture.h"
#include "tests/platform/PdfText.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

using namespace coltest;

namespace {

class DocumentMoves : public CollateralDb {
protected:
    void SetUp() override
    {
        CollateralDb::SetUp();
        for (const char* t : {"jaminan_pemindahan", "jaminan_pemindahan_detail", "sys_save_token", "kre_kode_beluta"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("INSERT INTO $DB.kre_kode_beluta (kode_beluta, nama_beluta) VALUES ('B1', 'LEMARI BESI 1')"));
        setParam(QStringLiteral("KRE_TEMPLATE_PINDAH_JAMINAN"), QString());
        // Two packages in the vault of office 001; the second's second
        // document lies at office 002 already.
        addPackage(Package{QStringLiteral("001.000005"), QStringLiteral("001"), QStringLiteral("MASUK"), QStringLiteral("BPKB"), 4,
                           QStringLiteral("SITI AMINAH"), QDate(2024, 3, 1), QDate(), {QStringLiteral("001.000201")}, QStringLiteral("BPKB")});
        addPackage(Package{QStringLiteral("001.000006"), QStringLiteral("001"), QStringLiteral("MASUK"), QStringLiteral("BPKB"), 4,
                           QStringLiteral("BUDI SANTOSO"), QDate(2024, 3, 1), QDate(),
                           {QStringLiteral("001.000301"), QStringLiteral("001.000302")}, QStringLiteral("BPKB")});
        exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET kode_kantor_lokasi_jaminan=IF(agunan_id='001.000302', '002', '001'), "
                            "no_rekening_agunan='001.K0001'"));
        for (const char* who : {"off1", "off2"})
            for (const char* right : {"fr_TransaksiPemindahanLokasiJaminan", "fr_VerifikasiPemindahanLokasiJaminan"})
                exec(QStringLiteral("REPLACE INTO $DB.trust VALUES (%1, %2)").arg(q(QString::fromLatin1(who)), q(QString::fromLatin1(right))));
    }

    // A move straight into the tables, registered by off1 (user 31).
    static void addMove(const char* nomor, const QStringList& packages, const char* to = "010")
    {
        exec(QStringLiteral("INSERT INTO $DB.jaminan_pemindahan (nomor, tgl, kode_kantor_asal, kode_kantor_tujuan, ket, user_id, "
                            "lokasi_penyimpanan, verifikasi) VALUES (%1, '2024-03-15', '001', %2, 'KE CABANG', 31, 'B1', '0')")
                 .arg(q(QString::fromLatin1(nomor)), q(QString::fromLatin1(to))));
        for (const QString& p : packages)
            exec(QStringLiteral("INSERT INTO $DB.jaminan_pemindahan_detail (nomor, no_reff, agunan_id) VALUES (%1, %2, '')")
                     .arg(q(QString::fromLatin1(nomor)), q(p)));
    }
    static QStringList locations()
    {
        return rows(QStringLiteral("SELECT CONCAT(agunan_id, '|', kode_kantor_lokasi_jaminan, '|', IFNULL(lokasi_penyimpanan, '')) FROM "
                                   "$DB.jaminan_dokument ORDER BY agunan_id"));
    }
    void onDialog(std::function<void(Tfr_EntryTransaksiPemindahanLokasiJaminan&)> body)
    {
        answers.nextModal([body](QDialog& d) {
            d.show();
            body(static_cast<Tfr_EntryTransaksiPemindahanLokasiJaminan&>(d));
            return d.result();
        });
    }
    // The verification of the first move in the receiving office's list.
    void verifyFirst(const char* flag)
    {
        Tfr_TransaksiPemindahanLokasiJaminan reg;
        reg.setVerificationMode();
        reg.show();
        reg.FormActivate();
        ASSERT_GT(reg.MyQPindahJaminan.rowCount(), 0);
        reg.DBGrid1->setCurrentRow(0);
        onDialog([flag](Tfr_EntryTransaksiPemindahanLokasiJaminan& d) {
            EXPECT_TRUE(d.cb_verifikasi->isEnabled());
            EXPECT_FALSE(d.bt_insert->isEnabled());
            d.cb_verifikasi->setCurrentText(QString::fromLatin1(flag));
            d.bt_save->click();
        });
        reg.bt_verifikasi->click();
    }
};

// Goal: the sending office registers a move of the packages it picked;
// the picker offers verified documents in the vault of the user's office
// only; a number another workstation took meanwhile is passed over.
// Method: Insert, "Tambah" with the picker answered, the destination and
// storage place typed; while the dialog is open another move takes
// 001.000001.
TEST_F(DocumentMoves, ANewMoveStoresItsPackagesUnderTheNextFreeNumber)
{
    Tfr_TransaksiPemindahanLokasiJaminan reg;
    reg.show();
    reg.FormActivate();
    onDialog([this](Tfr_EntryTransaksiPemindahanLokasiJaminan& d) {
        EXPECT_EQ(d.no_surat->text(), QStringLiteral("NEW"));
        EXPECT_FALSE(d.cb_verifikasi->isEnabled());
        int offered = 0;
        answers.nextModal([&offered](QDialog& p) {
            auto& picker = static_cast<Tfr_DaftarJaminan&>(p);
            picker.show();
            picker.FormActivate();
            offered = picker.MyQJaminan.rowCount();
            picker.Edit1->setText(QStringLiteral("001.000006"));
            picker.bt_searchClick();
            picker.DBGrid1->setCurrentRow(0);
            picker.bt_Pilih->click();
            return p.result();
        });
        d.bt_insert->click();
        EXPECT_EQ(offered, 2);  // 001.000302 lies at office 002
        EXPECT_EQ(d.MyQItemPindahJaminan.rowCount(), 2);  // both documents of the package
        d.kode_tujuan->setText(QStringLiteral("010"));
        d.kode_penyimpanan->setText(QStringLiteral("B1"));
        d.keterangan->setText(QStringLiteral("KE CABANG"));
        addMove("001.000001", {});
        d.bt_save->click();
    });
    reg.bt_insert->click();
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(nomor, '|', kode_kantor_asal, '|', kode_kantor_tujuan, '|', lokasi_penyimpanan, '|', "
                                  "user_id, '|', verifikasi) FROM $DB.jaminan_pemindahan ORDER BY nomor")),
              (QStringList{QStringLiteral("001.000001|001|010|B1|31|0"), QStringLiteral("001.000002|001|010|B1|31|0")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(nomor, '|', no_reff) FROM $DB.jaminan_pemindahan_detail")),
              QStringList{QStringLiteral("001.000002|001.000006")});
    // Nothing moves before the receiving office verifies.
    EXPECT_EQ(locations(), (QStringList{QStringLiteral("001.000201|001|"), QStringLiteral("001.000301|001|"), QStringLiteral("001.000302|002|")}));
}

// Goal: verification saved "1" moves the documents still at the sending
// office to the receiving office and storage place; saved "0" moves
// nothing; the user who registered the move cannot verify it.
struct VerifyCase {
    const char* name;
    const char* user;
    const char* userId;
    const char* flag;
    bool moved;
    const char* refusal;
};
class MoveVerification : public DocumentMoves, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(MoveVerification, MovesOnlyWhenVerifiedByAnother)
{
    const VerifyCase& c = GetParam();
    addMove("001.000001", {QStringLiteral("001.000006")});
    loginAs(c.user, c.userId, "010", "010");
    verifyFirst(c.flag);
    if (*c.refusal)
        EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.refusal))) << answers.messageTexts().join(u'|').toStdString();
    else
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(locations(), c.moved ? (QStringList{QStringLiteral("001.000201|001|"), QStringLiteral("001.000301|010|B1"),
                                                  QStringLiteral("001.000302|002|")})
                                   : (QStringList{QStringLiteral("001.000201|001|"), QStringLiteral("001.000301|001|"),
                                                  QStringLiteral("001.000302|002|")}));
    EXPECT_EQ(value(QStringLiteral("SELECT verifikasi FROM $DB.jaminan_pemindahan")), c.moved ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_pemindahan_detail WHERE last_update IS NOT NULL")),
              c.moved ? QStringLiteral("1") : QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(
    Custody, MoveVerification,
    ::testing::Values(VerifyCase{"verifiedByTheReceiver", "off2", "32", "1", true, ""},
                      VerifyCase{"savedUnverified", "off2", "32", "0", false, ""},
                      VerifyCase{"byItsRegisteringUser", "off1", "31", "1", false,
                                 "Maaf, Pemindahan yang anda entry sendiri tidak dapat anda verifikasi !"}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: a verification moves only the packages still in the vault; one
// lent after the move was registered keeps its documents where its
// movements say they are, and is listed. Method: the move registered, the
// package's header marked lent (the lending itself is the custody
// register's, tested there), then the move verified by the receiver.
TEST_F(DocumentMoves, AVerificationMovesOnlyThePackagesStillHeld)
{
    addMove("001.000001", {QStringLiteral("001.000006")});
    exec(QStringLiteral("UPDATE $DB.jaminan_header SET `status`='PINJAM' WHERE no_reff='001.000006'"));
    loginAs("off2", "32", "010", "010");
    verifyFirst("1");
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Paket berikut tidak dipindahkan karena tidak berada di tempat penyimpanan : 001.000006 (PINJAM)")});
    EXPECT_EQ(locations(), (QStringList{QStringLiteral("001.000201|001|"), QStringLiteral("001.000301|001|"),
                                        QStringLiteral("001.000302|002|")}));
    EXPECT_EQ(value(QStringLiteral("SELECT verifikasi FROM $DB.jaminan_pemindahan")), QStringLiteral("1"));
}

// Goal: a verified move is neither deleted nor corrected; an unverified one
// is deleted with its lines.
TEST_F(DocumentMoves, OnlyAnUnverifiedMoveIsDeleted)
{
    addMove("001.000001", {QStringLiteral("001.000005")});
    addMove("001.000002", {QStringLiteral("001.000006")});
    exec(QStringLiteral("UPDATE $DB.jaminan_pemindahan SET verifikasi='1' WHERE nomor='001.000002'"));
    Tfr_TransaksiPemindahanLokasiJaminan reg;
    reg.show();
    reg.FormActivate();
    ASSERT_EQ(reg.MyQPindahJaminan.rowCount(), 2);
    reg.DBGrid1->setCurrentRow(0);  // newest first: 001.000002
    reg.bt_delete->click();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !")});
    answers.clear();
    reg.DBGrid1->setCurrentRow(1);
    answers.nextQuestion(true);
    reg.bt_delete->click();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Anda sudah yakin menghapus data ini ?")});
    EXPECT_EQ(rows(QStringLiteral("SELECT nomor FROM $DB.jaminan_pemindahan")), QStringList{QStringLiteral("001.000002")});
    EXPECT_EQ(rows(QStringLiteral("SELECT nomor FROM $DB.jaminan_pemindahan_detail")), QStringList{QStringLiteral("001.000002")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.daftar_dblock WHERE `status`<>'N'")), QStringLiteral("0"));
}

// The receipt's two layouts, beside the program.
void installReceiptLayouts()
{
    const QString to = ztest::testDb().appDir + QStringLiteral("Report");
    QDir().mkpath(to);
    const QDir from(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report"));
    for (const char* f : {"RvLapTTPemindahan.zrpt", "TransaksiPemindahanLokasiJaminan.zrpt"}) {
        QFile::remove(to + u'/' + QString::fromLatin1(f));
        QFile::copy(from.filePath(QString::fromLatin1(f)), to + u'/' + QString::fromLatin1(f));
    }
}

// Goal: the move receipt prints one line per document with the customer's
// name, and its rows export to a spreadsheet; a verified move's receipt
// can only be looked at.
TEST_F(DocumentMoves, TheReceiptPrintsEachDocumentAndExports)
{
    installReceiptLayouts();
    addMove("001.000001", {QStringLiteral("001.000006")});
    Tfr_TransaksiPemindahanLokasiJaminan reg;
    reg.show();
    reg.FormActivate();
    reg.DBGrid1->setCurrentRow(0);
    QTemporaryDir dir;
    QString text;
    bool printable = false;
    const QString sheet = dir.filePath(QStringLiteral("pindah.xlsx"));
    answers.nextModal([&](QDialog& d) {
        auto& p = static_cast<Tfr_FormPreview&>(d);
        printable = p.sb_print->isEnabled();
        const QString pdf = dir.filePath(QStringLiteral("tt.pdf"));
        EXPECT_TRUE(p.Report()->exportPdf(pdf));
        text = ztest::pdfText(pdf).simplified();
        answers.nextQuestion(true);
        answers.nextFileName(sheet);
        p.bt_export_xls2->click();
        return int(QDialog::Rejected);
    });
    reg.bt_print->click();
    EXPECT_TRUE(printable);
    for (const char* part : {"TANDA TERIMA PEMINDAHAN LOKASI JAMINAN", "001.000001", "001.000301", "001.000302", "BUDI SANTOSO"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << " in " << text.toStdString();
    const auto book = zsheet::readXlsx(sheet);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    QStringList ids;
    for (int r = 0; r < book->sheets.front().rowCount(); ++r)
        for (int c = 0; c < 14; ++c)
            if (book->sheets.front().cell(r, c).toString().startsWith(QStringLiteral("001.0003")))
                ids << book->sheets.front().cell(r, c).toString();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("001.000301"), QStringLiteral("001.000302")}));

    answers.clear();
    exec(QStringLiteral("UPDATE $DB.jaminan_pemindahan SET verifikasi='1'"));
    reg.bt_searchClick();
    reg.DBGrid1->setCurrentRow(0);
    answers.nextModal([&](QDialog& d) {
        printable = static_cast<Tfr_FormPreview&>(d).sb_print->isEnabled();
        return int(QDialog::Rejected);
    });
    reg.bt_print->click();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Data sudah di Verifikasi, Tanda Terima sudah dicetak...!")});
    EXPECT_FALSE(printable);
}

// Goal: the second layout's preview exports the receipt rows through its own
// button, proposing a file named after the register and the time of the
// export; the sheet is named after the register's caption.
TEST_F(DocumentMoves, TheSecondLayoutsExportProposesTheRegisterAndTheTime)
{
    installReceiptLayouts();
    addMove("001.000001", {QStringLiteral("001.000006")});
    Tfr_TransaksiPemindahanLokasiJaminan reg;
    reg.show();
    reg.FormActivate();
    reg.DBGrid1->setCurrentRow(0);
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("pindah2.xlsx"));
    const QDateTime before = BankNow().addSecs(-1);
    answers.nextModal([&](QDialog& d) {
        auto& p = static_cast<Tfr_FormPreview&>(d);
        EXPECT_FALSE(p.bt_export_xls2->isVisibleTo(&p));
        EXPECT_TRUE(p.btnExportExcel != nullptr);
        if (!p.btnExportExcel)
            return int(QDialog::Rejected);
        EXPECT_EQ(p.btnExportExcel->toolTip(), QStringLiteral("Export Data ke File Excel"));
        answers.nextQuestion(true);
        answers.nextFileName(sheet);
        p.btnExportExcel->click();
        return int(QDialog::Rejected);
    });
    reg.bt_print2->click();
    const QDateTime after = BankNow().addSecs(1);
    ASSERT_EQ(answers.fileProposals().size(), 1);
    const QString proposed = QFileInfo(answers.fileProposals().front()).fileName();
    const QRegularExpression form(QStringLiteral("^Transaksi Pemindahan Lokasi Jaminan(\\d{14})\\.xls$"));
    const auto m = form.match(proposed);
    ASSERT_TRUE(m.hasMatch()) << proposed.toStdString();
    const QDateTime stamp = QDateTime::fromString(m.captured(1), QStringLiteral("ddMMyyyyhhmmss"));
    EXPECT_TRUE(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after) << proposed.toStdString();
    const auto book = zsheet::readXlsx(sheet);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    // The register's caption, cut to the 31 characters a sheet name may have.
    EXPECT_EQ(book->sheets.front().name, QStringLiteral("Transaksi Pemindahan Lokasi Jaminan").left(31));
    QStringList ids;
    for (int r = 0; r < book->sheets.front().rowCount(); ++r)
        for (int c = 0; c < 14; ++c)
            if (book->sheets.front().cell(r, c).toString().startsWith(QStringLiteral("001.0003")))
                ids << book->sheets.front().cell(r, c).toString();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("001.000301"), QStringLiteral("001.000302")}));
}

}  // namespace
