#include "reports/loan/LapRealisasiKreditSHM.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "reports/loan/CollateralTexts.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/rules/DisbursementRules.h"


using namespace zreport;
using namespace zreport::loan;

namespace {

const QString kDisbursementRows = QStringLiteral("{DbTemp}.tmp_realisasi_shm");

// The view's columns the report keeps, in the order of its rows; the
// collateral text follows them.
const QString kDisbursementColumns = QStringLiteral(
    "kretrans_id, no_rekening, nama_nasabah, kode_produk, deskripsi_produk, jml_angsuran, suku_bunga_per_tahun, kode_kantor, "
    "kode_unit, alamat, tgl_trans, kode_trans, kuitansi, kode_kantor_user, realisasi_pokok, realisasi_provisi, realisasi_materai, "
    "realisasi_premi, realisasi_notariel, realisasi_adm_lainnya, realisasi_tabungan, realisasi_biaya, tunai_or_ob, "
    "realisasi_potongan1, realisasi_potongan2, realisasi_potongan3, realisasi_potongan4, realisasi_potongan5, realisasi_potongan6, "
    "realisasi_potongan7, realisasi_potongan8, realisasi_potongan9, realisasi_potongan10, realisasi_potongan11, "
    "realisasi_potongan12, kode_group2, deskripsi_group2, kode_group4, deskripsi_group4, kode_group5, deskripsi_group5, "
    "kode_group6, deskripsi_group6, jenis_mitra");

bool disbursementTicked(const ReportRequest& r, const char* name) { return r.inputs.value(QString::fromLatin1(name)) == u"1"; }

QVector<ReportStep> disbursementSteps()
{
    const QString t = kDisbursementRows;
    auto effect = [](const QString& sql) { return ReportStep{QString(), sql}; };
    auto prefixed = [](const QString& alias) {
        return alias + QString(kDisbursementColumns).replace(QStringLiteral(", "), QStringLiteral(", ") + alias);
    };
    return {
        // The view reads the period from the two variables of the connection.
        effect(QStringLiteral("SELECT :tgl1, :tgl2 INTO @pv_tgl_awal, @pv_tgl_akhir")),
        effect(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %1_id, %1_ln, %1_cj").arg(t)),
        // The period's disbursement transactions first, by the (code, date)
        // key: the view selects its period through functions, which no key
        // serves, so read alone it walks every loan transaction of the bank.
        // The view's own conditions still decide which of these are rows.
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_id (PRIMARY KEY (kretrans_id)) ENGINE=InnoDB AS SELECT kt.kretrans_id "
                              "FROM {DbName}.kretrans kt WHERE kt.my_kode_trans LIKE '1%' AND kt.tgl_trans BETWEEN :tgl1 AND :tgl2")
                   .arg(t)),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1 ENGINE=InnoDB AS SELECT STRAIGHT_JOIN %2 FROM %1_id i "
                              "JOIN {DbName}.vzent_kredit_realisasi kr ON kr.kretrans_id = i.kretrans_id "
                              "WHERE kr.kode_produk <> '50' {office}{ranges} "
                              "AND (TRIM(:no_bukti) = '' OR kr.kuitansi = :no_bukti){partner}")
                   .arg(t, prefixed(QStringLiteral("kr.")))),
        // The collateral texts of the loans listed, as get_jaminan_rekening gives them.
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_ln (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT k.no_rekening, "
                              "k.agunan_id1, k.agunan_id2, k.agunan_id3, k.agunan_id4, k.agunan_id5 FROM {DbName}.kredit k "
                              "WHERE k.no_rekening IN (SELECT no_rekening FROM %1)")
                   .arg(t)),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_cj (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS %2")
                   .arg(t, collateralTextsSql(QStringLiteral("{DbName}"), QString(), t + QStringLiteral("_ln")))),
        {QStringLiteral("main"),
         QStringLiteral("SELECT %2, LEFT(IFNULL(cj.deskripsi, ''), 250) AS jaminan FROM %1 r "
                        "LEFT JOIN %1_cj cj ON cj.no_rekening = r.no_rekening "
                        "ORDER BY IF(:chk_filter_mediator = '1', r.kode_group5, ''), r.tgl_trans, r.no_rekening, r.kretrans_id")
             .arg(t, prefixed(QStringLiteral("r.")))},
    };
}

}  // namespace

QHash<QString, QString> DeductionCaptions()
{
    QHash<QString, QString> out;
    for (const CaptionSetting& s : kFixedDeductionCaptions)
        out.insert(QString::fromLatin1(s.key), GetParam(QString::fromLatin1(s.key), QString::fromLatin1(s.fallback)));
    const QDateTime start = LookupDate(QStringLiteral("sistem"), QStringLiteral("jenis"), QStringLiteral("TGL_NDK"), QStringLiteral("tanggal"));
    const bool fromChecklist = captionsFromChecklist(start.isValid() ? std::optional<QDate>(start.date()) : std::nullopt, SystemDate,
                                                     GetParam(QStringLiteral("SETTING_NDK_AKTIF"), QStringLiteral("YA")));
    if (!fromChecklist) {
        for (int n = 1; n <= 12; ++n)
            out.insert(numberedCaptionKey(n), GetParam(numberedCaptionKey(n), numberedCaptionDefault(n)));
        return out;
    }
    // The groups of the lowest integration code (none: the bare numbers);
    // a missing group is an empty caption.
    zdb::SqlQuery first(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT kode_integrasi FROM %1.kre_integrasi ORDER BY kode_integrasi LIMIT 1")
                                                    .arg(DbName));
    const QString integration = first.open() && first.rowCount() > 0 ? first.value(0, 0).toString() : QString();
    QStringList codes;
    for (int n = 1; n <= 12; ++n)
        codes << QStringLiteral(":g%1").arg(n);
    zdb::SqlQuery groups(MainConnection(), StatementPrefix()
                                               + QStringLiteral("SELECT kode_group_ndk, keterangan_group FROM %1.kre_ndk_group "
                                                                "WHERE kode_group_ndk IN (%2)")
                                                     .arg(DbName, codes.join(QStringLiteral(", "))));
    for (int n = 1; n <= 12; ++n)
        groups.bindValue(QStringLiteral("g%1").arg(n), checklistGroupCode(integration, n));
    QHash<QString, QString> named;
    if (groups.open())
        for (int r = 0; r < groups.rowCount(); ++r)
            named.insert(groups.value(r, 0).toString(), groups.value(r, 1).toString());
    for (int n = 1; n <= 12; ++n)
        out.insert(numberedCaptionKey(n), named.value(checklistGroupCode(integration, n)));
    return out;
}

const ReportDeclaration& Tfr_LapRealisasiKreditSHM::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRealisasiKreditSHM");
        c.caption = QStringLiteral("Laporan Realisasi Kredit SHM");
        c.office = OfficeShape::A;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
        c.areaRule = true;
        c.ranges = {{RangeKind::Produk, true}, {RangeKind::Wilayah}, {RangeKind::Marketing}};
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_cetak2";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerName = "bt_design";
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Realisasi Kredit");
        d.starOfficesOpenedByTgl2 = true;
        d.inputs = {ListingCheck("chk_biaya_kredit", QStringLiteral("Gunakan Template Realisasi Kredit (Potongan)"))};
        d.inputs += DisbursementFilterInputs(QStringLiteral("Filter Nama Mitra"));
        d.title = QStringLiteral("{officeScope}{ranges}{words:no_bukti}{given:mitra}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.layoutPeriod = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        d.steps = disbursementSteps();
        d.fragments = [](const ReportRequest& r) { return PartnerFragments(r, QStringLiteral("kr.")); };
        d.templateFile = disbursementTemplate(DisbursementLayout::Plain);
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool) {
            return disbursementTemplate(disbursementLayout(disbursementTicked(r, "chk_biaya_kredit"), disbursementTicked(r, "chk_filter_mediator")));
        };
        d.dataset = QStringLiteral("RvLapRealisasiKredit");
        d.layoutDataset = QStringLiteral("frxDbLapRealisasiKredit");
        return d;
    }();
    return d;
}

Tfr_LapRealisasiKreditSHM::Tfr_LapRealisasiKreditSHM(QWidget* parent) : Tfr_DisbursementReport(Declaration(), parent)
{
    chk_biaya_kredit = qobject_cast<QCheckBox*>(input(QStringLiteral("chk_biaya_kredit")));
    resize(720, 600);
    fr_LapRealisasiKreditSHM = this;
}

Tfr_LapRealisasiKreditSHM::~Tfr_LapRealisasiKreditSHM()
{
    if (fr_LapRealisasiKreditSHM == this)
        fr_LapRealisasiKreditSHM = nullptr;
}

std::optional<ReportRun> Tfr_LapRealisasiKreditSHM::gatherRun(Output output)
{
    givePartner();
    const QHash<QString, QString> captions = DeductionCaptions();
    std::optional<ReportRun> run = Tfr_DeclaredReport::gatherRun(output);
    if (!run)
        return std::nullopt;
    for (auto it = captions.constBegin(); it != captions.constEnd(); ++it) {
        run->parameters.insert(it.key(), it.value());
        run->memos.insert(QStringLiteral("Memo") + it.key(), it.value());
    }
    return run;
}

zsheet::DataTable Tfr_LapRealisasiKreditSHM::MyQLapRealisasiKredit() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
