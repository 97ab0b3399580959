#pragma once
// The reports' test bank: three offices in two branches and two areas, two
// marketing officers, and loans that each show one rule of the loan listing
// at the report date 30 June 2024 (worked out by hand in the comments), and
// the steps a user takes on a report screen.
#include "core/DataModule.h"
#include "core/FormPreview.h"
#include "core/GetSaldo.h"
#include "core/GetTglPeriode.h"
#include "core/Messages.h"
#include "core/ReportParams.h"
#include "core/ReportDesigner.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateCari.h"
#include "core/pickers/TemplateMasterData3.h"
#include "core/pickers/TemplateMasterData.h"
#include "platform/sheet/DataTable.h"
#include "platform/sheet/XlsxReader.h"
#include "reportframe/ReportFrame.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace reptest {

inline const QDate kReportDate(2024, 6, 30);

inline QString sql(QString text) { return text.replace(QStringLiteral("$DB"), DbName); }
inline void exec(const QString& text) { ztest::testDb().exec(sql(text)); }
inline QString value(const QString& text) { return ztest::testDb().value(sql(text)); }
inline QStringList rows(const QString& text) { return ztest::testDb().rows(sql(text)); }

// The text of a preview's pages as a reader of its PDF sees it
// (pdftotext -layout); empty after a failure, which is reported.
inline QString pdfText(Tfr_FormPreview& preview)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    EXPECT_TRUE(preview.Report()->exportPdf(pdf, &error)) << error.toStdString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The cells of the first sheet that the preview's second spreadsheet
// export writes (its question answered yes, the file named), row by row,
// as text; empty when no workbook was written.
inline QStringList exportedSheetCells(Tfr_FormPreview& preview, ztest::ScriptedAnswers& answers)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("export.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    preview.bt_export_xls2->click();
    const auto book = zsheet::readXlsx(file);
    QStringList cells;
    if (!book || book->sheets.isEmpty())
        return cells;
    for (int r = 0; r < book->sheets[0].rowCount(); ++r)
        for (int c = 0; c < book->sheets[0].rows[r].size(); ++c)
            cells << book->sheets[0].cell(r, c).toString();
    return cells;
}

// The office codes that the screen's office picker (its button `button`)
// offers, the "*" row left out; the picker is closed without a choice.
inline QStringList offeredOffices(QWidget& screen, const char* button, ztest::ScriptedAnswers& answers)
{
    QStringList offered;
    answers.nextModal([&](QDialog& d) {
        auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
        picker.FormActivate();
        for (int r = 0; r < picker.MyQMasterData.rowCount(); ++r)
            offered << picker.MyQMasterData.value(r, picker.MyQMasterData.fieldIndex(QStringLiteral("kode"))).toString();
        return 0;
    });
    screen.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    offered.removeAll(QStringLiteral("*"));
    return offered;
}

// A report's rows as "value|value|..." of the columns named, row by row.
inline QStringList rowsOf(const zsheet::DataTable& t, const QStringList& columns)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        for (const QString& c : columns)
            cells << t.value(r, t.columnIndex(c)).toString();
        out << cells.join(u'|');
    }
    return out;
}

// The rows of rowsOf that are the account's (its column named first).
inline QStringList accountRowsOf(const zsheet::DataTable& t, const QString& account, const QStringList& columns)
{
    QStringList out;
    for (const QString& l : rowsOf(t, columns))
        if (l.startsWith(account + u'|'))
            out << l;
    return out;
}

// The report templates where the program looks for them.
inline void installTemplates()
{
    const QString to = ztest::testDb().appDir + QStringLiteral("Report");
    QDir().mkpath(to);
    const QDir from(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report"));
    for (const QString& f : from.entryList({QStringLiteral("*.zrpt")}, QDir::Files)) {
        QFile::remove(to + u'/' + f);
        QFile::copy(from.filePath(f), to + u'/' + f);
    }
}

// The loans at 30 June 2024 (outstanding = disbursed less paid principal):
//   R001 001 M1  3,000,000 in 3 bills from 10 Feb, 1 paid, half of the 2nd:
//                outstanding 1,500,000, arrears 1,500,000 + 45,000, oldest
//                unpaid bill 10 Mar: 112 days, class 3, 2 bills behind
//   R002 001 M1  fully repaid: outstanding 0, left out by the default range
//   R003 002 M2  credit line (type 500) repaid, not matured: listed, no recap
//   R004 010 M2  type 300, extended on 15 Apr (101 row): its period 15 Apr to
//                15 Jul, interest-only bills of 20,000, two unpaid: 46 days,
//                class 2, arrears 40,000, instalment 12 % of 2,000,000 / 12
//   R005 001     no transaction: not listed
//   R006 001 M1  paid off on 15 Jul, after the date: outstanding 400,000,
//                the 1 May bill unpaid: 60 days, class 2
//   R007 010 M1  paid ahead of its bill: arrears 0, outstanding 200,000
//   R008 001     not verified: not listed
//   R009 001 M2  product "0'1", no bill yet: outstanding 500,000, class 1
inline void loadLoans()
{
    // The administrator the report tests print as has no area (the seed's
    // is that of its own head office): a user with an area sees only its
    // offices on "*".
    exec(QStringLiteral("UPDATE $DB.`user` SET kode_area = '' WHERE `user` = 'admin'"));
    exec(QStringLiteral(
        "REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, nama_area_kerja) VALUES "
        "('001', '001', 'KANTOR PUSAT', '001', 'A1', 'PUSAT KOTA'), ('002', '001', 'KAS PASAR', '002', 'A1', 'PASAR BARU'), "
        "('010', '010', 'CABANG GARUT', '010', 'A2', 'GARUT KOTA')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_produk (kode_produk, deskripsi_produk) VALUES "
                        "('01', 'KREDIT UMUM'), ('0''1', 'KREDIT O''NEIL')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group2 (kode_group2, deskripsi_group2) VALUES ('M1', 'ANDI'), ('M2', 'BUDI')"));
    exec(QStringLiteral("REPLACE INTO $DB.css_kode_dati (kode_dati, deskripsi_kode_dati) VALUES ('3277', 'KOTA CIMAHI')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan) VALUES "
                        "('AG1', 'BPKB HONDA D 1234 AB', 'R001')"));
    QStringList customers;
    for (int i = 1; i <= 9; ++i)
        customers << QStringLiteral("('N%1', 'NASABAH %1', 'JL. MELATI %1', 'CIMAHI SELATAN', '3277', '1980-01-0%1')").arg(i);
    exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, kecamatan, kota_kab, tgllahir) VALUES ")
         + customers.join(u','));
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, agunan_id1, nilai_taksasi_agunan) VALUES "
        "('R001', 'N1', '001', '01', 'M1', 100, '2024-01-10', '2024-04-10', 3000000, 3, 12, 1, NULL, 'AG1', 5000000), "
        "('R002', 'N2', '001', '01', 'M1', 100, '2024-01-05', '2024-02-05', 1000000, 1, 12, 1, NULL, '', 0), "
        "('R003', 'N3', '002', '01', 'M2', 500, '2024-02-01', '2025-01-31', 500000, 12, 12, 1, NULL, '', 0), "
        "('R004', 'N4', '010', '01', 'M2', 300, '2024-01-15', '2024-04-15', 2000000, 3, 12, 1, NULL, '', 0), "
        "('R005', 'N5', '001', '01', 'M1', 100, '2024-06-01', '2025-06-01', 700000, 12, 12, 1, NULL, '', 0), "
        "('R006', 'N6', '001', '01', 'M1', 100, '2024-02-01', '2024-05-01', 1200000, 3, 12, 1, '2024-07-15', '', 0), "
        "('R007', 'N7', '010', '01', 'M1', 100, '2024-05-01', '2024-08-01', 600000, 3, 12, 1, NULL, '', 0), "
        "('R008', 'N8', '001', '01', 'M1', 100, '2024-03-01', '2025-03-01', 900000, 12, 12, 0, NULL, '', 0), "
        "('R009', 'N9', '001', '0''1', 'M2', 100, '2024-03-01', '2025-03-01', 500000, 12, 12, 1, NULL, '', 0)"));
    exec(QStringLiteral(
        "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
        "(1001, 'R001', '100', '2024-01-10', 0, 3000000, 0), (1002, 'R001', '200', '2024-02-10', 1, 1000000, 30000), "
        "(1003, 'R001', '200', '2024-03-10', 2, 1000000, 30000), (1004, 'R001', '200', '2024-04-10', 3, 1000000, 30000), "
        "(1005, 'R001', '300', '2024-02-09', 1, 1000000, 30000), (1006, 'R001', '300', '2024-03-15', 2, 500000, 15000), "
        "(2001, 'R002', '100', '2024-01-05', 0, 1000000, 0), (2002, 'R002', '200', '2024-02-05', 1, 1000000, 10000), "
        "(2003, 'R002', '300', '2024-02-05', 1, 1000000, 10000), "
        "(3001, 'R003', '100', '2024-02-01', 0, 500000, 0), (3002, 'R003', '300', '2024-03-01', 0, 500000, 0), "
        "(4001, 'R004', '100', '2024-01-15', 0, 2000000, 0), (4002, 'R004', '101', '2024-04-15', 0, 0, 0), "
        "(4003, 'R004', '200', '2024-02-15', 1, 0, 20000), (4004, 'R004', '200', '2024-03-15', 2, 0, 20000), "
        "(4005, 'R004', '200', '2024-04-15', 3, 0, 20000), (4006, 'R004', '200', '2024-05-15', 4, 0, 20000), "
        "(4007, 'R004', '200', '2024-06-15', 5, 0, 20000), (4008, 'R004', '300', '2024-02-15', 1, 0, 20000), "
        "(4009, 'R004', '300', '2024-03-15', 2, 0, 20000), (4010, 'R004', '300', '2024-04-15', 3, 0, 20000), "
        "(6001, 'R006', '100', '2024-02-01', 0, 1200000, 0), (6002, 'R006', '200', '2024-03-01', 1, 400000, 12000), "
        "(6003, 'R006', '300', '2024-03-01', 1, 400000, 12000), (6004, 'R006', '200', '2024-04-01', 2, 400000, 12000), "
        "(6005, 'R006', '300', '2024-04-01', 2, 400000, 12000), (6006, 'R006', '200', '2024-05-01', 3, 400000, 12000), "
        "(6007, 'R006', '300', '2024-07-15', 3, 400000, 12000), "
        "(7001, 'R007', '100', '2024-05-01', 0, 600000, 0), (7002, 'R007', '200', '2024-06-01', 1, 200000, 6000), "
        "(7003, 'R007', '300', '2024-06-01', 1, 400000, 6000), "
        "(8001, 'R008', '100', '2024-03-01', 0, 900000, 0), "
        "(9001, 'R009', '100', '2024-03-01', 0, 500000, 0)"));
    exec(QStringLiteral("REPLACE INTO $DB.janji_bayar (tgl, no_rekening, keterangan) VALUES "
                        "('2024-06-01', 'R001', 'JANJI AWAL'), ('2024-06-20', 'R001', 'JANJI BAYAR AKHIR BULAN')"));
}

// The user kinds of the office-scope tests: an accounting user of branch
// 010 (entitled), a branch user of 010, a user held to area A2 (admin is
// the entitled user of the head office).
inline void addScopeUsers()
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                        "('akt_garut', '73', 'AKUNTANSI GARUT', '0', 'ACCOUNTING', ''), "
                        "('ao_garut2', '72', 'AO GARUT', '0', 'AOM', ''), ('ao_garut', '71', 'AO GARUT', '0', 'AOM', 'A2')"));
}

// The office choice of a screen with branch and work-area lists as a user
// makes it: the branch (or "*"), then one of its offices or "*" (nullptr:
// as the list opens). False when the screen does not offer it.
template <class Screen>
bool chooseBranchOffice(Screen& f, const char* branch, const char* office)
{
    const int b = f.cb_cabang->findData(QString::fromLatin1(branch));
    if (b < 0)
        return false;
    f.cb_cabang->setCurrentIndex(b);
    f.cb_cabangClick();
    if (!office)
        return true;
    const int o = f.cb_area_kerja->findData(QString::fromLatin1(office));
    if (o < 0)
        return false;
    f.cb_area_kerja->setCurrentIndex(o);
    return true;
}

// A column's rows, sorted; the sum of a column of amounts (two decimals).
inline QStringList sortedColumn(const zsheet::DataTable& t, const char* column)
{
    QStringList out;
    const int c = t.columnIndex(QString::fromLatin1(column));
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.text(r, c);
    out.sort();
    return out;
}

// R007 (office 010) repaid 100,000 of principal on `day`: the teller's
// first entry of it (kretrans `firstId`) was cancelled the same day, its
// mark and mirror (firstId + 1) as the cancellation save writes them, and
// entered again (firstId + 2). Gone again when the returned guard ends.
[[nodiscard]] inline auto cancelledAndRedoneRepayment(const QDate& day, int firstId)
{
    const QString d = day.toString(Qt::ISODate);
    exec(QStringLiteral(
             "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, "
             "modul_id_source, trans_id_source) VALUES (%1, 'R007', '300', '%4', 2, 100000, 6000, NULL, NULL), "
             "(%2, 'R007', '300', '%4', 2, -100000, -6000, 'KRE', %1), (%3, 'R007', '300', '%4', 2, 100000, 6000, NULL, NULL)")
             .arg(firstId)
             .arg(firstId + 1)
             .arg(firstId + 2)
             .arg(d));
    exec(QStringLiteral("REPLACE INTO $DB.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, "
                        "keterangan) VALUES ('%1', 'KRE', '%2', '%2', '010', 'spv', 'salah input')")
             .arg(firstId)
             .arg(d));
    return qScopeGuard([firstId] {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE kretrans_id IN (%1, %2, %3)").arg(firstId).arg(firstId + 1).arg(firstId + 2));
        exec(QStringLiteral("DELETE FROM $DB.audit_trans WHERE modul_id_source = 'KRE' AND trans_id = '%1'").arg(firstId));
    });
}

inline QString totalOf(const zsheet::DataTable& t, const char* column)
{
    Amount sum;
    const int c = t.columnIndex(QString::fromLatin1(column));
    for (int r = 0; r < t.rowCount(); ++r)
        sum += Amount::fromText(t.text(r, c));
    return sum.toSql(2);
}

// What the user answers to the listing's filter dialogs, in their order.
struct ListingAnswers {
    std::optional<std::pair<QDate, QDate>> disbursed;  // changed in the dialog, else left as shown
    std::optional<std::pair<QDate, QDate>> maturity;
    QString loanFrom = QStringLiteral("1"), loanTo = QStringLiteral("9,999,999,999,999");
    QString outstandingFrom = QStringLiteral("1"), outstandingTo = QStringLiteral("9,999,999,999,999");
    QString term = QStringLiteral("0"), rate = QStringLiteral("0");
    bool cancelFirst = false;  // the first dialog is cancelled
};

inline void scriptListingDialogs(ztest::ScriptedAnswers& answers, const ListingAnswers& a)
{
    auto period = [](std::optional<std::pair<QDate, QDate>> change, bool cancel) {
        return [change, cancel](QDialog& d) {
            auto& f = static_cast<Tfr_GetTglPeriode&>(d);
            if (cancel) {
                f.bt_cancel->click();
                return 0;
            }
            if (change) {
                f.tgl1->setDate(change->first);  // as the user picks: the dialog marks it
                f.tgl2->setDate(change->second);
            }
            f.bt_ok->click();
            return 0;
        };
    };
    auto amounts = [](QString from, QString to) {
        return [from, to](QDialog& d) {
            auto& f = static_cast<Tfr_GetSaldo&>(d);
            f.jml_saldo1->setText(from);
            f.jml_saldo2->setText(to);
            f.bt_ok->click();
            return 0;
        };
    };
    answers.nextModal(period(a.disbursed, a.cancelFirst));
    if (a.cancelFirst)
        return;
    answers.nextModal(period(a.maturity, false));
    answers.nextModal(amounts(a.loanFrom, a.loanTo));
    answers.nextModal(amounts(a.outstandingFrom, a.outstandingTo));
    answers.nextText(a.term);
    answers.nextText(a.rate);
}

// The next modal is the search picker: the row of `code` taken.
inline void pickSearchRow(ztest::ScriptedAnswers& answers, const QString& code)
{
    answers.nextModal([code](QDialog& d) {
        auto& p = static_cast<Tfr_TempCari&>(d);
        for (int r = 0; r < p.MyQReff.rowCount(); ++r)
            if (p.MyQReff.value(r, p.MyQReff.fieldIndex(QStringLiteral("id"))).toString() == code)
                p.DBGrid1->setCurrentRow(r);
        p.bt_ok->click();
        return d.result();
    });
}

// Whether a cell of the first rows of the workbook an export wrote to
// `file` (an XLSX at `file` + "x" when the name asked for ".xls") holds
// `text`.
inline bool workbookHas(const QString& file, const QString& text)
{
    const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
    const auto book = zsheet::readXlsx(written);
    if (!book || book->sheets.isEmpty())
        return false;
    const auto& sheet = book->sheets.front();
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 40; ++c)
            if (sheet.cell(r, c).toString() == text)
                return true;
    return false;
}

// Every print preview still open is closed (they outlive their screens).
inline void closePreviews()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Tfr_FormPreview*>(w))
            p->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A table case's print on `f`: the rows it read (`columns` joined by "|"),
// or, when the case expects none, no preview and `message` among what was
// said (no-data or a refusal).
inline void expectPrinted(const Tfr_ReportFrame& f, const ztest::ScriptedAnswers& answers, const QStringList& columns,
                          const QStringList& rows, const QString& message = QStringLiteral("Maaf, Tidak ada data !"))
{
    const std::string said = answers.messageTexts().join(u'\n').toStdString();
    if (rows.isEmpty()) {
        EXPECT_FALSE(f.lastPreview());
        EXPECT_NE(said.find(message.toStdString()), std::string::npos) << said;
        return;
    }
    ASSERT_TRUE(f.lastRun()) << said;
    EXPECT_EQ(rowsOf(f.lastRun()->rows, columns).join(u'\n').toStdString(), rows.join(u'\n').toStdString());
}

// The headings of an export's column row (the fourth), up to the first
// blank one.
inline QStringList exportHeadings(const zsheet::Workbook& book)
{
    QStringList out;
    const auto& sheet = book.sheets.front();
    for (int c = 0; !sheet.cell(3, c).toString().isEmpty(); ++c)
        out << sheet.cell(3, c).toString();
    return out;
}

// Each layout `print(i)` (i from 0 to layouts - 1) opens and prints shows
// `amount` whole in its PDF.
inline void expectEveryLayoutPrintsWhole(int layouts, const std::function<std::unique_ptr<Tfr_ReportFrame>(int)>& print,
                                         const ztest::ScriptedAnswers& answers, const QString& amount)
{
    for (int i = 0; i < layouts; ++i) {
        SCOPED_TRACE(i);
        std::unique_ptr<Tfr_ReportFrame> f = print(i);
        ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_TRUE(pdfText(*f->lastPreview()).contains(amount));
        f.reset();
        closePreviews();
    }
}

// The designer a click opens: its title, a line break and the texts of its
// pages; empty when the click opened none. Each call scripts one answer,
// all alike, so one a click left unused takes the place of the next; a
// dialog other than the designer that takes one is turned down and fails
// the test.
class DesignerWatch {
public:
    explicit DesignerWatch(ztest::ScriptedAnswers& answers) : answers_(answers) {}
    QString open(const std::function<void()>& click)
    {
        answers_.nextModal([opened = opened_](QDialog& d) {
            auto* designer = qobject_cast<Tfr_ReportDesigner*>(&d);
            if (!designer) {
                ADD_FAILURE() << "a designer answer taken by " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            QString drawn = designer->windowTitle();
            if (const auto pages = designer->RvRenderPreview1->pages())
                for (int i = 0; i < pages->pageCount(); ++i)
                    drawn += u'\n' + pages->pageTexts(i).join(u'\n');
            *opened << drawn;
            return int(QDialog::Rejected);
        });
        const qsizetype before = opened_->size();
        click();
        return opened_->size() > before ? opened_->last() : QString();
    }

private:
    ztest::ScriptedAnswers& answers_;
    std::shared_ptr<QStringList> opened_ = std::make_shared<QStringList>();
};

// An office picker's answer: its row of `code` taken (Tag 2), or nothing
// taken when it lists no such row.
inline void takeOfficeRow(Tfr_TemplateMasterData& picker, const QString& code)
{
    for (picker.MyQMasterData.first(); !picker.MyQMasterData.eof(); picker.MyQMasterData.next())
        if (picker.MyQMasterData.text(QStringLiteral("kode")) == code)
            break;
    picker.setTag(picker.MyQMasterData.eof() ? 0 : 2);
    picker.hide();
}

// The print preview on show (a print of a screen that keeps none, say a
// declared print of a list), or null.
inline Tfr_FormPreview* shownPreview()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Tfr_FormPreview*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

class ReportsDb : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();
        installTemplates();
        loadLoans();
        CompanyName = QStringLiteral("PT BPR ZENTARA");
        CompanyAddress = QStringLiteral("Jl. Merdeka No. 1");
        CompanyCity = QStringLiteral("Bandung");
        CompanyPhoneFax = QStringLiteral("Telp. 022-000000");
    }
    void SetUp() override
    {
        saved_ = {LoginUser, LoginUserId, LoginKodeKantor, LoginKodeCabang};
        savedDate_ = SystemDate;
        SystemDate = kReportDate;
    }
    void TearDown() override
    {
        closePreviews();
        LoginUser = saved_[0];
        LoginUserId = saved_[1];
        LoginKodeKantor = saved_[2];
        LoginKodeCabang = saved_[3];
        SystemDate = savedDate_;
    }
    static void loginAs(const char* user, const char* id, const char* office, const char* branch)
    {
        LoginUser = QString::fromLatin1(user);
        LoginUserId = QString::fromLatin1(id);
        LoginKodeKantor = QString::fromLatin1(office);
        LoginKodeCabang = QString::fromLatin1(branch);
    }

    ztest::ScriptedAnswers answers;
    QStringList saved_;
    QDate savedDate_;
};

}  // namespace reptest
