/*
 * Exports rows of the daftar_pep table to a spreadsheet, filtered by a span of years and a member
 * status. The declaration describes the input fields and the one query, and the constructor hands
 * it to the report frame and then adjusts the widgets made from it. An export asks for
 * confirmation, lets the frame gather the rows, asks for a file name and writes one sheet. The
 * input names tie these parts together: the query's placeholders and the three accessors both use
 * them.
 */
#include "regulatory/LaporanPEP.h"

#include "core/FormPreview.h"
#include "core/StoredCaptions.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

// With status 1 and a blank year the title is "Status Anggota : 1"; with 2000 and 2024 it is
// "Periode 2000 s/d 2024" whatever the status. One year alone changes nothing, as in the query.
QString PepExportTitle(const PepExportFilter& f)
{
    QString title = f.status == 2 ? QStringLiteral("Wilayah Anggota : Konsolidasi") : QStringLiteral("Status Anggota : ") + QString::number(f.status);
    if (!f.tahun1.isEmpty() && !f.tahun2.isEmpty())
        title = QStringLiteral("Periode ") + f.tahun1 + QStringLiteral(" s/d ") + f.tahun2;
    return title;
}

const ReportDeclaration& Tfr_LaporanPEP::Declaration()
{
    // Built once, on the first call, and kept for the life of the program, so the reference handed
    // out stays valid.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LaporanPEP");
        c.caption = QStringLiteral("Filter Laporan PEP");
        c.outputs = Output::SimpleExport;
        d.inputs = {{ReportInput::Kind::Text, QStringLiteral("tahun1"), QStringLiteral("Periode"), {}, {}, {}, QStringLiteral("2000")},
                    {ReportInput::Kind::Text, QStringLiteral("tahun2"), QStringLiteral("s/d"), {}, {}, {}, QStringLiteral("2024")},
                    {ReportInput::Kind::Choice, QStringLiteral("cb_status"), QStringLiteral("Status"),
                     {QStringLiteral("Aktif"), QStringLiteral("Tidak Aktif"), QStringLiteral("Konsolidasi")},
                     {QStringLiteral("0"), QStringLiteral("1"), QString()}, {}, QStringLiteral("Konsolidasi")}};
        // The period applies only when both years are given.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT nama, tempat_lahir, tgl_lahir, usia, agama, alamat, email, no_anggota, jabtan, komisi, fraksi, "
                                   "dapil, periode_awal, periode_akhir, status, user_id, created_at, updated_at FROM {DbName}.daftar_pep "
                                   "WHERE (:cb_status = '' OR status = :cb_status) "
                                   "AND (:tahun1 = '' OR :tahun2 = '' OR (periode_awal >= :tahun1 AND periode_akhir <= :tahun2)) "
                                   "ORDER BY pep_id")}};
        return d;
    }();
    return d;
}

Tfr_LaporanPEP::Tfr_LaporanPEP(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    setWindowTitle(QStringLiteral("Filter Laporan PEP"));
    for (QLineEdit* year : {tgl1Tahun(), tgl2Tahun()}) {
        AcceptDigitsOnly(year);
        year->setMaxLength(4);
    }
    // The year boxes bind as :tahun1 and :tahun2 (:tgl1 and :tgl2 are the
    // frame's dates) but keep the names the bank's captions know them by.
    tgl1Tahun()->setObjectName(QStringLiteral("tgl1"));
    tgl2Tahun()->setObjectName(QStringLiteral("tgl2"));
    setTag(cb_status(), 1);
    bt_export->setText(QStringLiteral("Export Excel"));
    // The export asks first and names its file as the bank's exports do.
    disconnect(bt_export, &QPushButton::clicked, nullptr, nullptr);
    connect(bt_export, &QPushButton::clicked, this, &Tfr_LaporanPEP::bt_exportClick);
    UseStoredCaptions(this);
}

// The cast gives null for a widget of another class, so the declared kinds must stay Text for the
// years and Choice for the status.
QLineEdit* Tfr_LaporanPEP::tgl1Tahun() const { return qobject_cast<QLineEdit*>(input(QStringLiteral("tahun1"))); }
QLineEdit* Tfr_LaporanPEP::tgl2Tahun() const { return qobject_cast<QLineEdit*>(input(QStringLiteral("tahun2"))); }
QComboBox* Tfr_LaporanPEP::cb_status() const { return qobject_cast<QComboBox*>(input(QStringLiteral("cb_status"))); }

void Tfr_LaporanPEP::bt_exportClick()
{
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
        return;
    const PepExportFilter filter{tgl1Tahun()->text().trimmed(), tgl2Tahun()->text().trimmed(), cb_status()->currentIndex()};
    std::optional<ReportRun> run = gatherRun(Output::SimpleExport);
    if (!run)
        return;
    // The rows are gathered by now, so cancelling the file dialog only discards them. The time
    // stamp keeps proposed names apart: 5 March 2024, 14:07:09 becomes 05032024140709.
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(QStringLiteral("MYSQL COMMANDER ") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"))
                                           + QStringLiteral(".xls"));
    bool xml = false;
    const QString file = AskSheetFileName(this, proposed, QStringLiteral("Excel Files (*.xls);;Microsoft Excel Workbook (*.xlsx)"), &xml);
    if (file.isEmpty())
        return;
    WriteSheetExport(file,
                     {{QStringLiteral("Sheet1"), {CompanyName, QStringLiteral("Filter Laporan PEP - ") + PepExportTitle(filter)}, run->rows, true}},
                     xml);
}
