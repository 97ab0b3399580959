#include "reports/interbank/LapTransaksiABA.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/interbank/BorrowingReports.h"
#include "reports/interbank/PlacementReports.h"

#include <QGridLayout>
#include <QLabel>

const ReportConfig& Tfr_LapTransaksiABA::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapTransaksiABA");
        c.caption = QStringLiteral("Laporan Transaksi ABA");
        c.office = zreport::OfficeShape::C;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        return c;
    }();
    return config;
}

Tfr_LapTransaksiABA::Tfr_LapTransaksiABA(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    kinds = new PlacementKindRange(*this, filterGrid(), "jenisaba");
    no_bukti = new QLineEdit(this);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    QGridLayout* g = filterGrid();
    const int row = nextFilterRow();
    g->addWidget(new QLabel(QStringLiteral("Filter No. Bukti"), this), row, 0);
    g->addWidget(no_bukti, row, 1);
    if (flg_konsolidasi)
        flg_konsolidasi->setToolTip(QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
    FormCreate();
    chk_multi_window->setChecked(true);
}

QString Tfr_LapTransaksiABA::RowsSql(const PlacementMovementFilter& f)
{
    const QString pokok = QStringLiteral("IFNULL(abt.giro_pokok,0)+IFNULL(abt.tab_pokok,0)+IFNULL(abt.dep_pokok,0)");
    QString conditions = f.officeCondition + f.kindCondition;
    if (!f.no_bukti.trimmed().isEmpty())
        conditions += QStringLiteral(" and abt.kuitansi like ") + ReportQuote(f.no_bukti.trimmed());
    return QStringLiteral(
               "SELECT * FROM (SELECT abt.abatrans_id, aba.no_rekening, aba.no_alternatif, aba.kode_integrasi, aba.kode_kantor, "
               "aba.jenis_bank, aba.nama_bank, aba.alamat, aba.keterkaitan, aba.suku_bunga, aba.tgl_mulai, aba.jkw, aba.tgl_jt, aba.jenis, "
               "jn.deskripsi_jenis, abt.tgl_trans, abt.kuitansi, abt.keterangan, abt.kode_trans, "
               "IF(abt.my_kode_trans=100,%4,0) AS setoran_pokok, IF(abt.my_kode_trans=200,%4,0) AS penarikan_pokok "
               "FROM %1.abatrans abt JOIN %1.aba aba ON aba.no_rekening = abt.no_rekening "
               "LEFT JOIN %1.lbi_jenis_aba jn ON jn.kode_jenis = aba.jenis "
               "WHERE abt.tgl_trans >= %2 and abt.tgl_trans <= %3%5) x WHERE setoran_pokok <> 0 OR penarikan_pokok <> 0 "
               "ORDER BY kode_integrasi, kode_kantor, tgl_trans, no_rekening, kode_trans, abatrans_id")
        .arg(DbName, SqlDate(f.from), SqlDate(f.to), pokok, conditions);
}

std::optional<ReportRun> Tfr_LapTransaksiABA::gatherRun(Output)
{
    PlacementMovementFilter f;
    f.from = tgl1->date();
    f.to = tgl2->date();
    const zreport::OfficeChoice office = officeChoice();
    const QString code = office.office.trimmed();
    QString title = office.officeText;
    if (code != u"*") {
        if (office.consolidated) {
            // Every office of the chosen office's branch, the branch office
            // included, also when the chosen one is a cash office.
            const QString branch = GetBranchOfOffice(code).trimmed();
            f.officeCondition = QStringLiteral(" and aba.kode_kantor in (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang=%2)")
                                    .arg(DbName, ReportQuote(branch.isEmpty() ? code : branch));
            title += QStringLiteral(", Konsolidasi Kas");
        } else {
            f.officeCondition = QStringLiteral(" and aba.kode_kantor=") + ReportQuote(code);
        }
    }
    const zreport::Fragment kind = kinds->fragment(QStringLiteral("aba.jenis"));
    f.kindCondition = kind.condition;
    title += kind.description;
    f.no_bukti = no_bukti->text();
    if (!f.no_bukti.trimmed().isEmpty())
        title += QStringLiteral(", No. Bukti ") + f.no_bukti.trimmed();
    auto rows = fetchRows(RowsSql(f));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    ReportRun run;
    run.templateFile = QStringLiteral("RptLapTransaksiABA.zrpt");
    run.dataset = QStringLiteral("RvLapTransaksiABA");
    run.rows = *rows;
    run.description = title;
    run.parameters = CompanyParameters();
    run.parameters.insert(QStringLiteral("cPeriode"), LongDateId(f.from) + QStringLiteral(" s/d ") + LongDateId(f.to));
    run.parameters.insert(QStringLiteral("cJudul"), QStringLiteral("Kode Kantor : ") + office.officeText);
    return run;
}
