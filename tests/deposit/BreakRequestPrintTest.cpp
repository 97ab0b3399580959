// Goal: the print of "Pengajuan Break Deposito", case by case (the user's
// office, the office chosen, the consolidation box, "Jenis Laporan", the due
// list amended before the print, an empty selection): the rows printed and
// their order, the title and the page's texts (period, column titles,
// signatories, each row's payment date in words), and the preview's export
// (its title line and rows), on a bank where one deposit was broken, the
// break cancelled and the deposit broken again on the same day (its
// principal is gone: never listed), another's break was cancelled and not
// redone (a cancellation and its mirror are no withdrawal: listed with its
// whole principal), a deposit of the cash office of the branch and one of
// another branch.
// Method: the breaks are booked through the posting builder and cancelled
// through the cancellation screen, the authoriser answering from his
// workstation; the report is opened from the menu, its due list answered,
// the preview's pages read as PDF text and its export read back.

#include "core/FormPreview.h"
#include "core/GetTglTransaksi.h"
#include "core/SaveScript.h"
#include "core/pickers/DaftarDeposito.h"
#include "core/pickers/TemplateMasterData4.h"
#include "deposit/BatalTransaksiDeposito.h"
#include "deposit/DaftarDepJatuhTempo.h"
#include "deposit/LapPengajuanBreakDeposito.h"
#include "deposit/PrincipalStore.h"
#include "deposit/rules/DepositRules.h"
#include "platform/sheet/XlsxReader.h"
#include "security/OtorisasiBatalTransaksi.h"
#include "tests/deposit/DepositFixture.h"
#include "tests/platform/PdfText.h"

#include "reportframe/ReportDeclaration.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

namespace breakprint {

using namespace deptest;

struct PrintCase {
    const char* name;
    const char* office = "001";       // the user's office
    const char* pick = nullptr;       // an office picked in the report ("*": every office)
    bool untick = false;              // the consolidation box cleared before the print
    int jenis = 0;                    // "Semua Data", "ABP", "Non ABP"
    bool amend = false;               // the due list drops 001.000101 and adds 001.000106 paid on 22 March
    QStringList accounts;             // printed, in order
    QString title;                    // cJudul and the export's title line
    QStringList onPage;               // further texts of the pages
    QString message;                  // the only message, when nothing prints
    bool multiWindow = false;         // "Multi Window": a preview of its own
};

class BreakRequestPrint : public DepositDb {
protected:
    static void SetUpTestSuite()
    {
        DepositDb::SetUpTestSuite();
        installReportTemplate(QStringLiteral("RptLapPengajuanBreakDeposito.zrpt"));
    }

    void SetUp() override
    {
        DepositDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.hari_libur"));
        exec(QStringLiteral("INSERT INTO $DB.hari_libur (tgl, keterangan) VALUES ('2024-03-18', 'LIBUR')"));
        exec(QStringLiteral("DELETE FROM $DB.audit_trans WHERE modul_id_source='DEP'"));
        exec(QStringLiteral("DELETE FROM $DB.user_otorisasi WHERE `user`='otor1' AND jenis='BATAL_TRANSAKSI_DEP'"));
        exec(QStringLiteral("INSERT INTO $DB.user_otorisasi (`user`, jenis) VALUES ('otor1', 'BATAL_TRANSAKSI_DEP')"));
        for (const char* right : {"fr_LapPengajuanBreakDeposito", "fr_BatalTransaksiDeposito"})
            exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('tlr1', %1)").arg(QuotedStr(QString::fromLatin1(right))));
        // The head office is the one whose branch code is 001; branch 002
        // signs with its own head. (Put back after the test.)
        offices_ = rows(QStringLiteral("SELECT CONCAT_WS('|', kode_kantor, sandi_cabang, nama_pimpinan) FROM $DB.app_kode_kantor "
                                       "WHERE kode_kantor IN ('001', '002')"));
        exec(QStringLiteral("UPDATE $DB.app_kode_kantor SET sandi_cabang='001', nama_pimpinan='ANI CABANG PUSAT' WHERE kode_kantor='001'"));
        exec(QStringLiteral("UPDATE $DB.app_kode_kantor SET nama_pimpinan='cici garut' WHERE kode_kantor='002'"));
        setParam(QStringLiteral("SHOW_NAMA_PIMPINAN1"), QStringLiteral("YA"));
        setParam(QStringLiteral("APP_NAMA_PIMPINAN1"), QStringLiteral("dodi direktur"));
        setParam(QStringLiteral("SHOW_NAMA_PIMPINAN2"), QStringLiteral("YA"));
        setParam(QStringLiteral("APP_NAMA_PIMPINAN2"), QStringLiteral("eka komisaris"));
        setParam(QStringLiteral("NAMA_USER_DEPOSITO001"), QStringLiteral("fani staf"));
        setParam(QStringLiteral("NAMA_PEMERIKSA_DEPOSITO001"), QStringLiteral("gani pemeriksa"));
        setParam(QStringLiteral("NAMA_USER_DEPOSITO002"), QStringLiteral("hana staf garut"));
        // All maturing in June but 001.000106 (September, its month's
        // interest accrued).
        add("001.000101", "001.000001", "001", QDate(2023, 12, 10), "10000000", 0);
        add("001.000102", "001.000002", "003", QDate(2023, 12, 20), "20000000", 1);
        add("002.000101", "001.000002", "002", QDate(2023, 12, 15), "15000000", 1);
        add("001.000107", "001.000001", "001", QDate(2023, 12, 12), "5000000", 0);
        add("001.000108", "001.000002", "001", QDate(2023, 12, 25), "7000000", 0);
        add("001.000106", "001.000002", "001", QDate(2024, 3, 1), "8000000", 2);
        addPrincipalRow(QStringLiteral("001.000106"), 100, QStringLiteral("0"), QDate(2024, 3, 14), QStringLiteral("35000"),
                        QStringLiteral("7000"));
        // 001.000107 broken, the break cancelled and broken again; the
        // break of 001.000108 cancelled.
        const qint64 first = breakDeposit("001.000107", "5000000");
        const qint64 other = breakDeposit("001.000108", "7000000");
        cancel(first);
        cancel(other);
        breakDeposit("001.000107", "5000000");
        answers.clear();
    }

    void TearDown() override
    {
        for (const QString& office : std::as_const(offices_)) {
            const QStringList f = office.split(u'|');
            exec(QStringLiteral("UPDATE $DB.app_kode_kantor SET sandi_cabang=%1, nama_pimpinan=%2 WHERE kode_kantor=%3")
                     .arg(QuotedStr(f.value(1)), QuotedStr(f.value(2)), QuotedStr(f.value(0))));
        }
        DepositDb::TearDown();
    }

    QStringList offices_;

    static void add(const char* account, const char* customer, const char* office, const QDate& registered, const char* amount,
                    int aro)
    {
        Deposit d;
        d.no_rekening = QString::fromLatin1(account);
        d.nasabah_id = QString::fromLatin1(customer);
        d.kode_kantor = QString::fromLatin1(office);
        d.registered = registered;
        d.jkw = 6;
        d.nominal = QString::fromLatin1(amount);
        addDeposit(d);
        exec(QStringLiteral("UPDATE $DB.deposito SET aro=%1 WHERE no_rekening=%2").arg(aro).arg(QuotedStr(d.no_rekening)));
        addPrincipalRow(d.no_rekening, 100, d.nominal, registered);
    }

    // A cash break of the whole principal on the business date, booked as
    // the teller's save books it.
    static qint64 breakDeposit(const char* account, const char* principal)
    {
        deposit::rules::PrincipalPosting p;
        p.kode_trans = QStringLiteral("200");
        p.tob = QStringLiteral("T");
        p.no_rekening = QString::fromLatin1(account);
        p.tgl_trans = SystemDate;
        p.jam = QStringLiteral("10:00:00");
        p.kuitansi = QString::fromLatin1(account);
        p.keterangan = QStringLiteral("BREAK");
        p.userid = LoginUserId;
        p.kode_kantor = LoginKodeKantor;
        p.amounts.nominal = p.amounts.penarikan = Amount::fromText(QString::fromLatin1(principal));
        p.total = deposit::rules::TransactionTotal(false, true, p.amounts);
        QStringList batch = NewScript();
        const deposit::PrincipalScript s = deposit::BuildPrincipalScript(p, KodePerkKas, batch);
        EXPECT_FALSE(s.refusal.has_value()) << s.refusal.value_or(QString()).toStdString();
        SaveOptions o;
        o.errorFirst = true;
        EXPECT_TRUE(SaveScriptWithRetry(batch, QStringLiteral("test"), o));
        return s.deptrans_id;
    }

    // The cancellation of one row, otor1 approving it from his workstation.
    void cancel(qint64 id)
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_BatalTransaksiDeposito&>(d);
            f.bt_refreshClick();
            bool found = false;
            for (int r = 0; r < f.MyQBrowseDeposito.rowCount(); ++r)
                if (f.MyQBrowseDeposito.value(r, f.MyQBrowseDeposito.fieldIndex(QStringLiteral("deptrans_id"))).toLongLong() == id) {
                    f.DBGrid1->setCurrentRow(r);
                    found = true;
                }
            EXPECT_TRUE(found) << id;
            answers.nextQuestion(true);
            answers.nextModal([](QDialog& a) {
                auto& o = static_cast<Tfr_OtorisasiBatalTransaksi&>(a);
                a.show();
                o.cb_otorisator->setCurrentIndex(o.cb_otorisator->findText(QStringLiteral("otor1")));
                o.cb_otorisatorClick();
                o.alasan->setPlainText(QStringLiteral("salah input"));
                press(o, "bt_save");
                zdb::SqlConnection& other = ztest::testDb().other();
                EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi=%2 WHERE id=%3")
                                          .arg(DbName, other.quote(RequestApproved), other.quote(BatalId))));
                o.Timer1Timer();
                press(o, "bt_close");
                return a.result();
            });
            press(f, "bt_batal");
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_BatalTransaksiDeposito"), QStringLiteral("Transaksi"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.audit_trans WHERE modul_id_source='DEP' AND trans_id=%1").arg(id)), "1");
    }

    // The due list's amendment: 001.000101 deleted, 001.000106 added with
    // the payment date 22 March.
    void amend(Tfr_DaftarDepJatuhTempo& due)
    {
        for (int r = 0; r < due.MyQDaftarDepJtTempo.rowCount(); ++r)
            if (due.MyQDaftarDepJtTempo.value(r, 0).toString() == u"001.000101")
                due.DBGrid1->setCurrentRow(r);
        answers.nextQuestion(true);
        press(due, "bt_delete");
        answers.nextModal([](QDialog& t) {
            auto& dateDialog = static_cast<Tfr_GetTglTransaksi&>(t);
            dateDialog.tgl1->setDate(QDate(2024, 3, 22));
            dateDialog.bt_ok->click();
            return t.result();
        });
        answers.nextModal([](QDialog& pd) {
            auto& p = static_cast<Tfr_DaftarDeposito&>(pd);
            pd.show();
            for (int r = 0; r < p.MyQDeposito.rowCount(); ++r)
                if (p.MyQDeposito.value(r, p.MyQDeposito.fieldIndex(QStringLiteral("no_rekening"))).toString() == u"001.000106")
                    p.DBGrid1->setCurrentRow(r);
            p.bt_PilihClick();
            return p.Tag();
        });
        press(due, "bt_insert");
    }

    // The accounts of a sheet, top to bottom.
    static QStringList sheetAccounts(const zsheet::SheetCells& sheet, QStringList* head)
    {
        static const QRegularExpression account(QStringLiteral("^00[12]\\.0001\\d\\d$"));
        QStringList out;
        for (int r = 0; r < sheet.rowCount(); ++r)
            for (int c = 0; c < 4; ++c) {
                const QString text = sheet.cell(r, c).toString().trimmed();
                if (account.match(text).hasMatch())
                    out << text;
                else if (r < 4 && c == 0 && head)
                    *head << text;
            }
        return out;
    }

    // The row of headings just above the row of `firstAccount`.
    static QStringList headingsAbove(const zsheet::SheetCells& sheet, const QString& firstAccount)
    {
        for (int r = 1; r < sheet.rowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                if (sheet.cell(r, c).toString().trimmed() == firstAccount) {
                    QStringList out;
                    for (int k = 0; k < sheet.rows[r - 1].size(); ++k)
                        out << sheet.cell(r - 1, k).toString().trimmed();
                    return out;
                }
        return {};
    }
};

TEST_F(BreakRequestPrint, PrintsTheRowsTheRunAndTheDueListLeft)
{
    const QString period = QStringLiteral("Periode : 01 Juni 2024 s/d 30 Juni 2024");
    const QStringList headOffice{QStringLiteral("DODI DIREKTUR"), QStringLiteral("EKA KOMISARIS"), QStringLiteral("FANI STAF"),
                                 QStringLiteral("GANI PEMERIKSA"), period, QStringLiteral("Nominal Deposito Juni"),
                                 QStringLiteral("Bunga Deposito Juni")};
    const PrintCase cases[] = {
        {"the head office with its cash office", "001", nullptr, false, 0, false,
         {"001.000102", "001.000101", "001.000108"}, QStringLiteral("001 - KANTOR PUSAT, Konsolidasi"),
         headOffice + QStringList{QStringLiteral("16 Maret 2024"), QStringLiteral("19 Maret 2024")}},
        {"the head office's own office", "001", nullptr, true, 0, false, {"001.000101", "001.000108"},
         QStringLiteral("001 - KANTOR PUSAT"), headOffice},
        {"every office", "001", "*", false, 0, false, {"002.000101", "001.000102", "001.000101", "001.000108"},
         QStringLiteral("* - Konsolidasi"), headOffice},
        {"a user of another branch", "002", nullptr, false, 0, false, {"002.000101"},
         QStringLiteral("002 - CABANG GARUT, Konsolidasi"), {QStringLiteral("CICI GARUT"), QStringLiteral("HANA STAF GARUT"), period}},
        {"another branch picked", "001", "002", false, 2, false, {"002.000101"},
         QStringLiteral("002 - CABANG GARUT, Konsolidasi, Rekening Non ABA"), headOffice},
        {"the due list amended", "001", nullptr, false, 2, true, {"001.000102", "001.000108", "001.000106"},
         QStringLiteral("001 - KANTOR PUSAT, Konsolidasi, Rekening Non ABA"), headOffice + QStringList{QStringLiteral("22 Maret 2024")}},
        {"no deposit for ABP", "001", nullptr, false, 1, false, {}, {}, {}, QStringLiteral("Maaf, Tidak ada data !")},
        {"a preview of its own", "001", nullptr, true, 0, false, {"001.000101", "001.000108"},
         QStringLiteral("001 - KANTOR PUSAT"), headOffice, {}, true},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        loginAs("tlr1", "601", "1010101", c.office);
        LoginKodeCabang = QString::fromLatin1(c.office);
        answers.clear();
        QString pdfText;
        QStringList exported;
        QStringList exportHead;
        QStringList headingRow;  // the export's column headings
        QString table;
        answers.nextModal([&](QDialog& d) {
            auto& f = static_cast<Tfr_LapPengajuanBreakDeposito&>(d);
            d.show();
            table = f.BreakTempTable;
            if (c.pick) {
                answers.nextModal([&](QDialog& pd) {
                    auto& p = static_cast<Tfr_TemplateMasterData4&>(pd);
                    pd.show();
                    p.FormActivate();
                    for (int r = 0; r < p.MyQMasterData.rowCount(); ++r)
                        if (p.MyQMasterData.value(r, p.MyQMasterData.fieldIndex(QStringLiteral("kode"))).toString().trimmed()
                            == QString::fromLatin1(c.pick))
                            p.DbGrid1->setCurrentRow(r);
                    press(p, "bt_pilih");
                    return p.Tag();
                });
                press(f, "bt_SearchTransaksi");
                EXPECT_EQ(f.kodekantor->text().trimmed(), QString::fromLatin1(c.pick));
            }
            if (c.untick)
                f.flg_konsolidasi->setChecked(false);
            f.tgl1->setDate(QDate(2024, 6, 1));
            f.tgl2->setDate(QDate(2024, 6, 30));
            f.tgl_bayar->setDate(QDate(2024, 3, 16));  // a Saturday before a Monday holiday
            f.cb_jenis_laporan->setCurrentIndex(c.jenis);
            f.chk_multi_window->setChecked(c.multiWindow);
            type(f, "jml_bunga_break", QStringLiteral("5.00"));
            answers.nextModal([&](QDialog& dl) {
                dl.show();
                if (c.amend)
                    amend(static_cast<Tfr_DaftarDepJatuhTempo&>(dl));
                return int(QDialog::Accepted);
            });
            press(f, "bt_cetak");
            EXPECT_TRUE(f.bt_cetak->isEnabled());
            if (c.accounts.isEmpty()) {
                EXPECT_EQ(fr_FormPreview.data(), nullptr);
            } else if (fr_FormPreview && fr_FormPreview->Report()) {
                EXPECT_EQ(fr_FormPreview->windowTitle(), QStringLiteral("Print Preview - Laporan Pengajuan Break Deposito"));
                EXPECT_EQ(fr_FormPreview->objectName().startsWith(QStringLiteral("fr_FormPreview_")), c.multiWindow);
                QTemporaryDir dir;
                const QString pdf = dir.filePath(QStringLiteral("b.pdf"));
                EXPECT_TRUE(fr_FormPreview->Report()->exportPdf(pdf));
                pdfText = ztest::pdfText(pdf).simplified();
                const QString sheet = dir.filePath(QStringLiteral("b.xlsx"));
                answers.nextQuestion(true);
                answers.nextFileName(sheet);
                EXPECT_TRUE(fr_FormPreview->bt_export_xls2->isVisible());
                EXPECT_FALSE(fr_FormPreview->bt_export_xls->isVisible());
                fr_FormPreview->bt_export_xls2->click();
                const auto book = zsheet::readXlsx(sheet);
                EXPECT_TRUE(book.has_value()) << answers.messageTexts().join(u'|').toStdString();
                if (book && !book->sheets.isEmpty())
                    exported = sheetAccounts(book->sheets.front(), &exportHead);
                if (book && !book->sheets.isEmpty())
                    headingRow = headingsAbove(book->sheets.front(), exported.value(0));
                delete fr_FormPreview.data();
            } else {
                ADD_FAILURE() << "no preview";
            }
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_LapPengajuanBreakDeposito"), QStringLiteral("Pengajuan Break Deposito"));
        EXPECT_FALSE(table.isEmpty());
        if (c.accounts.isEmpty()) {
            EXPECT_EQ(answers.messageTexts(), QStringList{c.message});
            continue;
        }
        // Nothing said but the export's question and its report.
        QStringList said = answers.messageTexts();
        said.removeIf([](const QString& m) {
            return m.startsWith(QStringLiteral("Yakin ingin mengexport")) || m.startsWith(QStringLiteral("Data telah berhasil di export"))
                   || m.startsWith(QStringLiteral("Apakah anda yakin akan menghapus"));
        });
        EXPECT_EQ(said, QStringList{});
        EXPECT_EQ(exported, c.accounts);
        EXPECT_TRUE(exportHead.contains(c.title)) << exportHead.join(u'|').toStdString();
        QStringList printed;
        static const QRegularExpression account(QStringLiteral("\\b00[12]\\.0001\\d\\d\\b"));
        for (auto m = account.globalMatch(pdfText); m.hasNext();)
            printed << m.next().captured(0);
        EXPECT_EQ(printed, c.accounts) << pdfText.toStdString();
        EXPECT_TRUE(pdfText.contains(QStringLiteral("PENGAJUAN BREAK DEPOSITO")));
        EXPECT_TRUE(pdfText.contains(c.title)) << pdfText.toStdString();
        for (const QString& text : c.onPage)
            EXPECT_TRUE(pdfText.contains(text)) << text.toStdString() << "\n" << pdfText.toStdString();
        EXPECT_FALSE(pdfText.contains(QStringLiteral("001.000107")));
        // The principal and interest columns are headed as the page heads
        // them (headings the screen words), not with the report's title.
        EXPECT_TRUE(headingRow.contains(QStringLiteral("Nominal Deposito Juni"))) << headingRow.join(u'|').toStdString();
        EXPECT_TRUE(headingRow.contains(QStringLiteral("Bunga Deposito Juni"))) << headingRow.join(u'|').toStdString();
        EXPECT_FALSE(headingRow.contains(QStringLiteral("PENGAJUAN BREAK DEPOSITO"))) << headingRow.join(u'|').toStdString();
        EXPECT_TRUE(headingRow.contains(QStringLiteral("No Rekening"))) << headingRow.join(u'|').toStdString();
    }
    ztest::expectBooksAgree(QStringLiteral("after the prints"));
}

// The print reads the work table on a connection of its own while the
// window's events run: "Keluar", Esc and the window's close asked during the
// read are refused (the table stays for the read), and the print completes.
TEST_F(BreakRequestPrint, ACloseAskedDuringTheReadWaitsForThePrint)
{
    loginAs("tlr1", "601", "1010101", "001");
    LoginKodeCabang = QStringLiteral("001");
    answers.clear();
    QString table;
    int asked = 0;
    QStringList printed;
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_LapPengajuanBreakDeposito&>(d);
        d.show();
        table = f.BreakTempTable;
        f.flg_konsolidasi->setChecked(false);
        f.tgl1->setDate(QDate(2024, 6, 1));
        f.tgl2->setDate(QDate(2024, 6, 30));
        f.tgl_bayar->setDate(QDate(2024, 3, 16));
        type(f, "jml_bunga_break", QStringLiteral("5.00"));
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (!f.findChild<Tfr_DeclaredReport*>())
                return;  // not yet printing
            closer.stop();
            ++asked;
            EXPECT_FALSE(f.bt_keluar->isEnabled());
            f.bt_keluar->click();
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&f, &esc);
            f.close();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.BreakTempTable, table);
        });
        answers.nextModal([&](QDialog& dl) {
            dl.show();
            closer.start();
            return int(QDialog::Accepted);
        });
        press(f, "bt_cetak");
        closer.stop();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.bt_keluar->isEnabled());
        if (fr_FormPreview && fr_FormPreview->Report()) {
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("b.pdf"));
            EXPECT_TRUE(fr_FormPreview->Report()->exportPdf(pdf));
            static const QRegularExpression account(QStringLiteral("\\b00[12]\\.0001\\d\\d\\b"));
            for (auto m = account.globalMatch(ztest::pdfText(pdf)); m.hasNext();)
                printed << m.next().captured(0);
            delete fr_FormPreview.data();
        } else {
            ADD_FAILURE() << "no preview";
        }
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_LapPengajuanBreakDeposito"), QStringLiteral("Pengajuan Break Deposito"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(printed, (QStringList{QStringLiteral("001.000101"), QStringLiteral("001.000108")}));
    EXPECT_EQ(answers.messageTexts(), QStringList{});
    // Closed once the print is done, the screen drops its table.
    ASSERT_FALSE(table.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE CONCAT(table_schema, '.', table_name)=%1")
                        .arg(QuotedStr(QString(table).remove(u'`')))),
              "0");
    ztest::expectBooksAgree(QStringLiteral("after the print"));
}

// A user of every office ("*") gets no work table: the print says so and
// nothing runs.
TEST_F(BreakRequestPrint, AUserOfEveryOfficeHasNoWorkTable)
{
    loginAs("tlr1", "601", "1010101", "*");
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_LapPengajuanBreakDeposito&>(d);
        d.show();
        EXPECT_TRUE(f.BreakTempTable.isEmpty());
        EXPECT_FALSE(f.flg_konsolidasi->isEnabled());
        press(f, "bt_cetak");
        EXPECT_EQ(fr_FormPreview.data(), nullptr);
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_LapPengajuanBreakDeposito"), QStringLiteral("Pengajuan Break Deposito"));
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Pembuatan table temp gagal !")});
    ztest::expectBooksAgree(QStringLiteral("after the refusal"));
}

}  // namespace breakprint
