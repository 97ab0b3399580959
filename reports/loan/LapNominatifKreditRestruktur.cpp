#include "reports/loan/LapNominatifKreditRestruktur.h"

#include "core/GetTglPeriode.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include <QSignalBlocker>

namespace restrukturreport {

const QString kAll = QStringLiteral("*");

// The view's date is the end date; the office scope is the frame's (see
// the header). :dengan_tanggal "0" (the designer) reads the view with no
// date condition of the screen's own. The period dialog's range
// counts only when the user changed it (:periode_dipilih "1"): with the
// area "*" it replaces the bound of the end date, otherwise it narrows it.
const QString kNominatifRows = QStringLiteral(
    "SELECT v.no_rekening, v.nasabah_id, v.nama_nasabah, v.alamat, v.no_rekening_old, v.jml_tunggakan_bunga_old, "
    "v.jml_baki_debet_old, v.tgl_restrukturisasi, v.tenor, v.tgl_jt, v.type_kredit, v.grace_period, v.jml_pinjaman, v.pbyd, "
    "v.jml_baki_debet, v.kolektibilitas, v.kode_kantor, v.pbyd_amr, v.pyad_count, v.saldo_pbyd, v.angsuran_ke, v.ft_angsuran, "
    "v.kolek_internal, v.no_rekening_old_ft_hari, v.no_rekening_old_kolek, v.ft_hari "
    "FROM {DbName}.`vzent_nominatif_kredit_restruktur` v "
    "WHERE (:dengan_tanggal = '0' OR ((v.tgl_restrukturisasi <= :tgl2 OR (:periode_dipilih = '1' AND :semua_area = '1')) "
    "AND (:periode_dipilih = '0' OR (v.tgl_restrukturisasi >= :periode1 AND v.tgl_restrukturisasi <= :periode2)))) "
    "{office} ORDER BY v.no_rekening");

// The session's end date for the view, set on the connection the rows are
// read on.
const QString kEndDate = QStringLiteral("SET @pv_tgl_akhir = :tgl2");

}  // namespace restrukturreport

ReportDeclaration RestructuredLoanReport::restructuredDeclaration(const char* formName, const char* caption, const char* exportPrefix)
{
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = QString::fromLatin1(formName);
    c.caption = QString::fromLatin1(caption);
    c.office = zreport::OfficeShape::B;
    c.areaStar = zreport::AreaStarMeans::WholeBank;
    c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
    c.dates = DateMode::Period;
    // tgl1x: the period dialog's proposed start, shown disabled.
    c.tgl1Enabled = false;
    c.tgl2Companion = true;
    c.outputs = Output::LayoutPrint | Output::Designer | Output::SheetExport;
    c.layoutPrintCaption = QStringLiteral("Cetak");
    // The designer is group IT's alone, administrators outside it included.
    c.designerGroups = QStringLiteral("IT");
    c.designerForAdmins = false;
    c.designerGathers = true;
    c.exportPrefix = QString::fromLatin1(exportPrefix);
    d.title = QStringLiteral("{officeScope}");
    d.officeColumn = QStringLiteral("v.kode_kantor");
    d.period = QStringLiteral("Periode s/d {tgl2}");
    d.dataset = QStringLiteral("frxDbLapRealisasiKredit");
    return d;
}

RestructuredLoanReport::RestructuredLoanReport(const ReportDeclaration& declaration, bool periodDialog, bool onePrint,
                                               QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent), periodDialog_(periodDialog), onePrint_(onePrint)
{
    // The start proposed to the period dialog, kept as the form stores it.
    tgl1->setObjectName(QStringLiteral("tgl1x"));
    tgl1->setDate(QDate(2007, 1, 4));
    // The screen opens on the user's office, its area on the same code.
    if (MainConnectionUp()) {
        kodecabang->setText(LoginKodeKantor);
        RefreshKodeCabang();
        bt_SearchKodeArea->setEnabled(kodecabang->text() != restrukturreport::kAll);
        kodearea->setText(kodecabang->text());
        RefreshKodeArea();
    }
    // Connected after the frame's own handlers: runs once the print or the
    // designer has finished.
    connect(bt_cetak2, &QPushButton::clicked, this, [this] { afterClick(false); });
    connect(bt_design, &QPushButton::clicked, this, [this] { afterClick(true); });
}

std::optional<ReportRun> RestructuredLoanReport::gatherRun(Output output)
{
    shown_ = false;
    const bool designer = output == Output::Designer;
    const bool allAreas = officeChoice().area.trimmed() == restrukturreport::kAll;
    setGivenValue(QStringLiteral("semua_area"), allAreas ? QStringLiteral("1") : QStringLiteral("0"));
    setGivenValue(QStringLiteral("dengan_tanggal"), designer ? QStringLiteral("0") : QStringLiteral("1"));
    setGivenValue(QStringLiteral("periode_dipilih"), QStringLiteral("0"));
    setGivenValue(QStringLiteral("periode1"), tgl1->date().toString(Qt::ISODate));
    setGivenValue(QStringLiteral("periode2"), tgl2->date().toString(Qt::ISODate));
    if (periodDialog_ && !designer) {
        Tfr_GetTglPeriode dialog(this);
        dialog.setWindowTitle(QStringLiteral("Periode Tanggal Pencairan"));
        dialog.setMinimumWidth(320);  // room for the caption
        dialog.tgl1->setDate(tgl1->date());
        dialog.tgl2->setDate(tgl2->date());
        Tfr_template::setTag(dialog.tgl1, 0);
        Tfr_template::setTag(dialog.tgl2, 0);
        ExecModal(dialog);
        if (dialog.Tag() != 2)
            return std::nullopt;  // cancelled: nothing more, nothing said
        if (Tfr_template::tagOf(dialog.tgl1) == 1 || Tfr_template::tagOf(dialog.tgl2) == 1) {
            setGivenValue(QStringLiteral("periode_dipilih"), QStringLiteral("1"));
            setGivenValue(QStringLiteral("periode1"), dialog.tgl1->date().toString(Qt::ISODate));
            setGivenValue(QStringLiteral("periode2"), dialog.tgl2->date().toString(Qt::ISODate));
        }
    }
    std::optional<ReportRun> run = Tfr_DeclaredReport::gatherRun(output);
    // The designer opens only on rows (without them the frame says so).
    if (designer && run && run->rows.rowCount() > 0)
        shown_ = true;
    return run;
}

void RestructuredLoanReport::previewShown(Output, Tfr_FormPreview&)
{
    shown_ = true;
}

void RestructuredLoanReport::afterClick(bool designer)
{
    if (!shown_ || (!designer && !onePrint_))
        return;
    bt_cetak2->setEnabled(false);
    bt_design->setEnabled(false);
}

Tfr_LapNominatifKreditRestruktur::Tfr_LapNominatifKreditRestruktur(QWidget* parent)
    : RestructuredLoanReport(Declaration(), true, false, parent)
{
    const QSignalBlocker block(tgl2);
    tgl2->setDate(zreport::lastDayOfMonth(SystemDate));
}

const ReportDeclaration& Tfr_LapNominatifKreditRestruktur::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d = restructuredDeclaration("fr_LapNominatifKreditRestruktur", "Laporan Nominatif Kredit Restruktur",
                                                      "Laporan Nominatif Kredit Restruktur");
        d.steps = {{QString(), restrukturreport::kEndDate}, {QStringLiteral("main"), restrukturreport::kNominatifRows}};
        d.templateFile = QStringLiteral("LapNominatifRealisasiRestruktur.zrpt");
        d.layoutTemplateFile = d.templateFile;
        return d;
    }();
    return d;
}
