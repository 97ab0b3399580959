/*
 * Describes a one-date accrual report as data and hands it to the base form, so the window has no
 * print logic of its own. The constructor passes Declaration() to the base, which takes the
 * fields, the outputs and the single statement from it. The chosen date reaches the statement as
 * :tgl2 and the office choice as {branchOffices}; its rows feed the layout named at the end.
 */
#include "reports/interbank/LaporanAccrualABADeposito.h"

Tfr_LaporanAccrualABADeposito::Tfr_LaporanAccrualABADeposito(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent) {}

const ReportDeclaration& Tfr_LaporanAccrualABADeposito::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LaporanAccrualABADeposito");
        c.caption = QStringLiteral("Laporan Accrual ABA Deposito");
        c.office = zreport::OfficeShape::B;
        c.branchOnly = true;
        // "*" for a user with an area: that area's offices, whatever his group.
        c.areaRule = true;
        c.dates = DateMode::Period;
        c.endDateOnly = true;
        c.dateCaption = QStringLiteral("Tanggal Accrual");
        c.previousMonthEnd = true;
        // The one print is the layout print, under the name "Cetak" has.
        c.outputs = Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.printName = "bt_cetak_preview";
        c.layoutPrintName = "bt_cetak";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Accrual ABA Deposito");
        c.exportStampNow = true;
        // "*" for a user without an area: the offices opened by the date.
        d.starOfficesOpenedByTgl2 = true;
        d.title = QStringLiteral("{office}");
        d.period = QStringLiteral("Transaksi Tanggal {tgl2}");
        d.officeColumn = QStringLiteral("d.kode_kantor");
        // The LEFT JOIN keeps an accrual row whose account has no row in aba; the bank, dates and
        // term are then NULL. {branchOffices} follows :tgl2 with no AND between them, so the
        // inserted text has to bring its own. It filters on d.kode_kantor, the accrual row's
        // office, not the account's.
        d.steps = {{QStringLiteral("main"), QStringLiteral(
            "SELECT d.tgl_trans, d.no_rekening, IFNULL(a.no_alternatif, '') AS no_alternatif, a.nama_bank, a.tgl_register, "
            "a.tgl_mulai, a.jkw AS jml_angsuran, a.tgl_jt AS tgl_jatuh_tempo, d.kode_kantor, d.bunga, d.pajak, d.admin, d.pyad, "
            "d.tgl_bayar, d.hari_pyad, d.hari_bunga, d.old_bunga, d.old_pajak, d.old_pyad, d.saldo_akhir, d.suku_bunga_lama, "
            "d.saldo_efektif, d.suku_bunga_efektif FROM {DbName}.deptrans_bunga_aba d "
            "LEFT JOIN {DbName}.aba a ON a.no_rekening = d.no_rekening "
            "WHERE d.tgl_trans = :tgl2{branchOffices} ORDER BY d.no_rekening")}};
        d.templateFile = QStringLiteral("LapAccrualABADeposito.zrpt");
        d.dataset = QStringLiteral("frxDBLapAccrualPYAD");
        return d;
    }();
    return d;
}
