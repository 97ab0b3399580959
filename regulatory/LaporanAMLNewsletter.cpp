/*
 * Declares a period report over the newsletter table and switches the session's company address
 * lines to the head office's before it prints. The frame reads the declaration, calls beforePrint,
 * and this in turn calls UseHeadOfficeAddress, which writes the globals CompanyAddress,
 * CompanyCity and CompanyPhoneFax.
 */
#include "regulatory/LaporanAMLNewsletter.h"

#include "core/ParamTable.h"
#include "core/StoredCaptions.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include <QDateEdit>
#include <QPushButton>

const ReportDeclaration& Tfr_Laporan_AMLNewsletter::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_Laporan_AMLNewsletter");
        c.caption = QStringLiteral("Filter Laporan AML Newsletter");
        c.dates = DateMode::Period;
        c.outputs = Output::LayoutPrint;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.printEmpty = true;
        d.layoutPeriod = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT sumber, jenis, CONCAT(hari, ', ', IFNULL(DATE_FORMAT(tanggal, '%d-%m-%Y'), '')) AS tgl, "
                                   "nama_dalam_berita, jabatan_dalam_berita, alamat_dalam_berita, dugaan_tp_berdasarkan_data_ppatk, "
                                   "dugaan_tp_berdasarkan_uu8th2010, keterangan_dalam_berita, create_date, last_update "
                                   "FROM {DbName}.dttot_aml_newsletter WHERE tanggal >= :tgl1 AND tanggal <= :tgl2 ORDER BY id")}};
        d.layoutTemplateFile = QStringLiteral("LapAml_Newsletter.zrpt");
        // The step above is named "main" while the layout looks for its rows under this name, so a
        // rename has to follow the template file.
        d.layoutDataset = QStringLiteral("DBLapNewsLetter");
        d.templateFile = d.layoutTemplateFile;
        d.dataset = d.layoutDataset;
        return d;
    }();
    return d;
}

Tfr_Laporan_AMLNewsletter::Tfr_Laporan_AMLNewsletter(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    setWindowTitle(QStringLiteral("Filter Laporan AML Newsletter"));
    // Both dates open on the workstation's today.
    tgl1->setDate(QDate::currentDate());
    tgl2->setDate(QDate::currentDate());
    UseStoredCaptions(this);
}

bool Tfr_Laporan_AMLNewsletter::beforePrint(Output)
{
    // The result is deliberately not passed on: if the row can't be read, the report still prints,
    // with the address lines the session has at that time.
    UseHeadOfficeAddress();
    return true;
}

bool UseHeadOfficeAddress()
{
    try {
        const QString branch = GetHeadOfficeBranch();
        // A NULL telp or fax counts as empty, because its comparison with '' isn't true, so CONCAT
        // gets no NULL from it. With telp 021 and fax NULL the line reads "Telp. 021".
        zdb::SqlQuery q(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT alamat, kota, CONCAT(IF(telp<>'', CONCAT('Telp. ', telp), ''), IF(fax<>'', CONCAT(', Fax. ', fax), '')) "
                                             "AS telp_fax FROM %1.setup WHERE cabang_id = :cabang")
                                  .arg(DbName));
        q.bindValue(QStringLiteral("cabang"), branch);
        // The tests run from left to right, so without a branch the query isn't opened at all.
        if (branch.isEmpty() || !q.open() || q.isEmpty())
            return false;
        // The globals are touched only once a row is there, which keeps the three lines from
        // mixing two offices.
        CompanyAddress = q.text(QStringLiteral("alamat"));
        CompanyCity = q.text(QStringLiteral("kota"));
        CompanyPhoneFax = q.text(QStringLiteral("telp_fax"));
        return true;
    } catch (const zdb::DbError&) {
        return false;
    }
}
