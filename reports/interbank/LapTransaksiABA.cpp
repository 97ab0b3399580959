/*
 * Lists deposits into and withdrawals from placements at other banks over a period. The screen has
 * almost no code of its own: Declaration() describes the filters, titles and statement, and the
 * base class builds the screen from it. The constructor only fetches the proof number field that
 * the base made from the declared input, and pickPlacementKind is hooked into the placement kind
 * range as its picker.
 */
#include "reports/interbank/LapTransaksiABA.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "customer/RegulatorPickers.h"

namespace {

// The placement kinds as the regulator's code picker offers them.
std::optional<std::pair<QString, QString>> pickPlacementKind(QWidget* owner)
{
    // Returns the code and its description, or nullopt when the user did not accept. The table and
    // FIELD2 are set before FormCreate().
    Tfr_MasterRefAPOLO picker(owner);
    picker.nm_table->setText(DbApolo + QStringLiteral(".apolo_ref_jenis_penempatan"));
    picker.MyQMasterReferensi.setMacro(QStringLiteral("FIELD2"), QStringLiteral("`jenis_penempatan`"));
    picker.FormCreate();
    // Reset just before the dialog runs, so that a 2 found afterwards can only come from this run.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return std::nullopt;
    return std::pair{picker.MyQMasterReferensi.text(QStringLiteral("sandi")).trimmed(),
                     picker.MyQMasterReferensi.text(QStringLiteral("keterangan")).trimmed()};
}

}  // namespace

Tfr_LapTransaksiABA::Tfr_LapTransaksiABA(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // Works only after the base constructor has made the declared inputs. The string must equal
    // proof.name in Declaration(), or the pointer stays null.
    no_bukti = findChild<QLineEdit*>(QStringLiteral("no_bukti"));
}

const ReportDeclaration& Tfr_LapTransaksiABA::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTransaksiABA");
        c.caption = QStringLiteral("Laporan Transaksi ABA");
        c.office = zreport::OfficeShape::C;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
        // The user's own office may stand for its branch, a cash office's too.
        c.consolidateOwnOffice = true;
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        RangeSpec kinds{zreport::RangeKind::JenisPenempatanABA};
        // The range kind is declared here, but its look-up list comes from the function above.
        kinds.picker = pickPlacementKind;
        c.ranges = {kinds};
        d.multiWindowTicked = true;
        // The proof number as typed, so that "%" and "_" keep their meaning
        // as wildcards; blank leaves the proofs open.
        ReportInput proof;
        proof.name = QStringLiteral("no_bukti");
        proof.caption = QStringLiteral("Filter No. Bukti");
        proof.words = QStringLiteral(", No. Bukti {value}");
        d.inputs = {proof};
        // The heading names the office only; the export's title line all filters.
        d.title = QStringLiteral("Kode Kantor : {office}");
        d.exportTitle = QStringLiteral("{office}{consolidatedWords}{ranges}{words:no_bukti}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi Kas");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("aba.kode_kantor");
        d.rangeAlias = QStringLiteral("aba.");
        // Code 100 fills setoran_pokok and 200 fills penarikan_pokok; rows with other codes or a
        // zero amount have 0 in both and are dropped. That test sits in an outer SELECT because
        // WHERE cannot use aliases of its own level. Each IFNULL matters, since one NULL would
        // make the sum NULL: a 100 row with tab_pokok 5,000,000 and the other two NULL gives
        // 5,000,000. LIKE gets no added wildcards, so a proof typed without "%" or "_" must match
        // in full. The closing abatrans_id keeps the order of otherwise equal rows fixed.
        d.steps = {{QStringLiteral("main"), QStringLiteral(
            "SELECT * FROM (SELECT abt.abatrans_id, aba.no_rekening, aba.no_alternatif, aba.kode_integrasi, aba.kode_kantor, "
            "aba.jenis_bank, aba.nama_bank, aba.alamat, aba.keterkaitan, aba.suku_bunga, aba.tgl_mulai, aba.jkw, aba.tgl_jt, aba.jenis, "
            "jn.deskripsi_jenis, abt.tgl_trans, abt.kuitansi, abt.keterangan, abt.kode_trans, "
            "IF(abt.my_kode_trans = 100, IFNULL(abt.giro_pokok, 0) + IFNULL(abt.tab_pokok, 0) + IFNULL(abt.dep_pokok, 0), 0) AS setoran_pokok, "
            "IF(abt.my_kode_trans = 200, IFNULL(abt.giro_pokok, 0) + IFNULL(abt.tab_pokok, 0) + IFNULL(abt.dep_pokok, 0), 0) "
            "AS penarikan_pokok "
            "FROM {DbName}.abatrans abt JOIN {DbName}.aba aba ON aba.no_rekening = abt.no_rekening "
            "LEFT JOIN {DbName}.lbi_jenis_aba jn ON jn.kode_jenis = aba.jenis "
            "WHERE abt.tgl_trans >= :tgl1 AND abt.tgl_trans <= :tgl2{office}{ranges} "
            "AND (:no_bukti = '' OR abt.kuitansi LIKE :no_bukti)) x "
            "WHERE setoran_pokok <> 0 OR penarikan_pokok <> 0 "
            "ORDER BY kode_integrasi, kode_kantor, tgl_trans, no_rekening, kode_trans, abatrans_id")}};
        d.templateFile = QStringLiteral("RptLapTransaksiABA.zrpt");
        d.dataset = QStringLiteral("RvLapTransaksiABA");
        return d;
    }();
    return d;
}
