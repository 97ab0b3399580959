#include "reports/loan/LapAngsuranKreditPelunasan.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// The payoff day's 3xx payments that stand of each loan paid off in the
// period, summed per loan (a payoff cancelled and redone on the payoff day
// leaves the cancelled payoff and its mirror on that day: neither counts);
// the day's latest payment gives the line its transaction, code and flag.
// Lines with no principal, interest or penalty are left out.
QString payoffLinesSql()
{
    return QStringLiteral(
        "SELECT d.kretrans_id, kr.no_rekening, "
        "LEFT(IF(:chkReport = '1', {DbName}.get_area_kerja(kr.no_rekening), ak.nama_area_kerja), 50) AS nama_area_kerja, "
        "LEFT(ns.nama_nasabah, 100) AS nama_nasabah, LEFT(ns.alamat, 100) AS alamat, LEFT(CONCAT(ns.telpon, ns.hp), 100) AS telp, "
        "d.tgl_trans, lt.kode_trans, d.kuitansi, d.angsuran_pokok, d.angsuran_bunga, d.angsuran_denda, d.angsuran_adm_lainnya, "
        "lt.tob AS tunai_or_ob "
        "FROM (SELECT kt.no_rekening, kt.tgl_trans, MAX(kt.kretrans_id) AS kretrans_id, "
        "LEFT(GROUP_CONCAT(DISTINCT kt.kuitansi ORDER BY kt.kuitansi), 250) AS kuitansi, "
        "SUM(kt.pokok) AS angsuran_pokok, SUM(kt.bunga) AS angsuran_bunga, SUM(kt.denda) AS angsuran_denda, "
        "SUM(kt.adm_lainnya) AS angsuran_adm_lainnya "
        "FROM {DbName}.kredit kr JOIN {DbName}.kretrans_berlaku kt ON kt.no_rekening = kr.no_rekening AND kt.tgl_trans = kr.tgl_lunas "
        "WHERE kr.tgl_lunas BETWEEN :tgl1 AND :tgl2{office}{ranges} AND FLOOR(kt.my_kode_trans/100)=3 "
        "AND (TRIM(:no_bukti) = '' OR EXISTS (SELECT 1 FROM {DbName}.kretrans_berlaku kb WHERE kb.no_rekening = kr.no_rekening "
        "AND kb.tgl_trans = kr.tgl_lunas AND FLOOR(kb.my_kode_trans/100)=3 AND kb.kuitansi = :no_bukti)) "
        "GROUP BY kt.no_rekening, kt.tgl_trans) d "
        "JOIN {DbName}.kredit kr ON kr.no_rekening = d.no_rekening "
        "JOIN {DbName}.kretrans_berlaku lt ON lt.kretrans_id = d.kretrans_id "
        "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
        "LEFT JOIN {DbName}.app_kode_kantor ak ON ak.kode_kantor = kr.kode_kantor "
        "WHERE d.angsuran_pokok<>0 or d.angsuran_bunga<>0 or d.angsuran_denda<>0 "
        "ORDER BY kuitansi, tgl_trans, no_rekening, kretrans_id");
}

}  // namespace

const ReportDeclaration& Tfr_LapAngsuranKreditPelunasan::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapAngsuranKreditPelunasan");
        c.caption = QStringLiteral("Laporan Angsuran Kredit Pelunasan");
        c.office = zreport::OfficeShape::B;
        // "*" covers the branches the user may choose: every one for an
        // entitled user, his own for the others.
        c.star = zreport::StarMeans::VisibleOffices;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.ranges = {{zreport::RangeKind::Produk, true, false}, {zreport::RangeKind::Wilayah}, {zreport::RangeKind::Marketing}};
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        d.tgl1MonthStart = true;
        ReportInput receipt;
        receipt.name = QStringLiteral("no_bukti");
        receipt.caption = QStringLiteral("Filter No. Bukti");
        receipt.words = QStringLiteral(", No Bukti : {value}");
        ReportInput internal;
        internal.kind = ReportInput::Kind::Check;
        internal.name = QStringLiteral("chkReport");
        internal.caption = QStringLiteral("Report Internal");
        internal.defaultValue = QStringLiteral("0");
        d.inputs = {receipt, internal};
        d.title = QStringLiteral("{officeScope}{ranges}{words:no_bukti}");
        // All branches: the title names the filters only.
        d.starTitle = QStringLiteral("{ranges}{words:no_bukti}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        d.steps = {{QStringLiteral("main"), payoffLinesSql()}};
        // The export lists the lines' fields as read, not the printed ones.
        for (const char* field : {"kretrans_id", "no_rekening", "nama_area_kerja", "nama_nasabah", "alamat", "telp", "tgl_trans",
                                  "kode_trans", "kuitansi", "angsuran_pokok", "angsuran_bunga", "angsuran_denda",
                                  "angsuran_adm_lainnya", "tunai_or_ob"})
            d.columns.push_back({QString::fromLatin1(field), QString::fromLatin1(field)});
        d.templateFile = QStringLiteral("RvLapAngsuranKreditPelunasan.zrpt");
        d.dataset = QStringLiteral("RvLapAngsuranKreditPelunasan");
        return d;
    }();
    return d;
}

Tfr_LapAngsuranKreditPelunasan::Tfr_LapAngsuranKreditPelunasan(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    no_bukti = qobject_cast<QLineEdit*>(input(QStringLiteral("no_bukti")));
    chkReport = qobject_cast<QCheckBox*>(input(QStringLiteral("chkReport")));
    resize(700, 520);
    fr_LapAngsuranKreditPelunasan = this;
}

Tfr_LapAngsuranKreditPelunasan::~Tfr_LapAngsuranKreditPelunasan()
{
    if (fr_LapAngsuranKreditPelunasan == this)
        fr_LapAngsuranKreditPelunasan = nullptr;
}

zsheet::DataTable Tfr_LapAngsuranKreditPelunasan::MyQLapAngsuranKreditPelunasan() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
