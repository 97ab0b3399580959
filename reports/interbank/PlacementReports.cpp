#include "reports/interbank/PlacementReports.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/GetSaldo.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "customer/RegulatorPickers.h"
#include "reports/interbank/BorrowingReports.h"
#include "reports/interbank/LapTransaksiABA.h"
#include "reports/interbank/LaporanAccrualABADeposito.h"
#include "reports/loan/ReportControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QTime>

// ---------------------------------------------------------------- kind range

PlacementKindRange::PlacementKindRange(Tfr_ReportFrame& frame, QGridLayout* g, const char* word) : QObject(&frame), frame_(frame)
{
    const QString w = QString::fromLatin1(word);
    check = new QCheckBox(QStringLiteral("Filter Jenis Penempatan"), &frame);
    check->setObjectName(QStringLiteral("flg_filter_") + w);
    edit1 = new QLineEdit(&frame);
    edit1->setObjectName(QStringLiteral("nm_") + w + u'1');
    edit2 = new QLineEdit(&frame);
    edit2->setObjectName(QStringLiteral("nm_") + w + u'2');
    button1 = new QPushButton(QStringLiteral("..."), &frame);
    button1->setObjectName(QStringLiteral("bt_search_") + w + u'1');
    button2 = new QPushButton(QStringLiteral("..."), &frame);
    button2->setObjectName(QStringLiteral("bt_search_") + w + u'2');
    for (QLineEdit* e : {edit1, edit2})
        e->setReadOnly(true);
    for (QPushButton* b : {button1, button2})
        b->setEnabled(false);
    const int row = g->rowCount();
    g->addWidget(check, row, 1);
    g->addWidget(new QLabel(QStringLiteral("Jenis Penempatan"), &frame), row + 1, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(edit1, 1);
    line->addWidget(button1);
    line->addWidget(new QLabel(QStringLiteral("s/d"), &frame));
    line->addWidget(edit2, 1);
    line->addWidget(button2);
    g->addLayout(line, row + 1, 1);
    connect(check, &QCheckBox::toggled, this, [this](bool on) {
        button1->setEnabled(on);
        button2->setEnabled(on);
    });
    connect(button1, &QPushButton::clicked, this, [this] { pick(true); });
    connect(button2, &QPushButton::clicked, this, [this] { pick(false); });
}

void PlacementKindRange::choose(bool first, const QString& sandi, const QString& name)
{
    const QString text = sandi + QStringLiteral(" - ") + name;
    if (first) {
        from = sandi;
        edit1->setText(text);
    }
    to = sandi;
    edit2->setText(text);
}

void PlacementKindRange::pick(bool first)
{
    Tfr_MasterRefAPOLO picker(&frame_);
    picker.nm_table->setText(DbApolo + QStringLiteral(".apolo_ref_jenis_penempatan"));
    picker.descriptionColumn = QStringLiteral("jenis_penempatan");
    picker.FormCreate();
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    choose(first, picker.MyQMasterReferensi.text(QStringLiteral("sandi")).trimmed(),
           picker.MyQMasterReferensi.text(QStringLiteral("keterangan")).trimmed());
}

zreport::Fragment PlacementKindRange::fragment(const QString& column) const
{
    zreport::Fragment f;
    if (!check->isChecked())
        return f;
    f.condition = QStringLiteral(" and %1>=%2 and %1<=%3").arg(column, ReportQuote(from), ReportQuote(to));
    f.description = QStringLiteral(", Jenis ") + edit1->text() + QStringLiteral(" s/d ") + edit2->text();
    return f;
}

// ---------------------------------------------------------------- the listing

namespace {

const QStringList kPlacementRekap{QStringLiteral("Kode Kantor, No Rekening"), QStringLiteral("Kode Kantor, Nama Nasabah"),
                         QStringLiteral("Kode Kantor, Tanggal Register")};

}  // namespace

QString PlacementListingSql(const PlacementListingFilter& f)
{
    const QString d = SqlDate(f.reportDate);
    const QString pokok = QStringLiteral("IFNULL(abt.giro_pokok,0)+IFNULL(abt.tab_pokok,0)+IFNULL(abt.dep_pokok,0)");
    // An extension's terms stand while the current maturity lies before the
    // date: the latest extension whose new maturity is on or after it.
    const QString extended = QStringLiteral("(aba.tgl_jt < %1 AND h.history_id IS NOT NULL)").arg(d);
    const auto term = [&](const QString& old, const QString& current) {
        return f.allowance ? current : QStringLiteral("IF(%1, %2, %3)").arg(extended, old, current);
    };
    QString conditions = f.officeCondition + f.kindCondition;
    if (f.keterkaitan == 1)
        conditions += QStringLiteral(" and aba.keterkaitan=1");
    else if (f.keterkaitan == 2)
        conditions += QStringLiteral(" and aba.keterkaitan=2");
    if (f.allowance)
        conditions = QStringLiteral(" AND aba.kode_integrasi IN ('10', '20', '25', '30', '35')") + conditions;
    const QString dateColumn = f.allowance ? QStringLiteral("tgl_register") : QStringLiteral("tgl_mulai");
    static const char* const kOrder[] = {"no_rekening", "nama_bank", nullptr};
    const QString last = f.rekap >= 0 && f.rekap < 2 ? QString::fromLatin1(kOrder[f.rekap]) : dateColumn;
    const QString order = f.noGrouping ? last : QStringLiteral("kode_kantor, ") + last;
    return QStringLiteral(
               "SELECT * FROM (SELECT aba.no_rekening, aba.no_alternatif, aba.kode_integrasi, %9aba.kode_kantor, aba.jenis_bank, "
               "aba.nama_bank, aba.alamat, aba.keterkaitan, %4 AS suku_bunga, %10%5 AS tgl_mulai, %6 AS jkw, %7 AS tgl_jt, "
               "aba.jenis, jn.jenis_penempatan AS deskripsi_jenis, s.saldo_akhir, %11k.nama_kantor "
               "FROM (SELECT abt.no_rekening, SUM(IF(abt.my_kode_trans=100,%3,0)) - SUM(IF(abt.my_kode_trans=200,%3,0)) AS saldo_akhir "
               "FROM %1.abatrans abt WHERE abt.tgl_trans <= %2 GROUP BY abt.no_rekening) s "
               "JOIN %1.aba aba ON aba.no_rekening = s.no_rekening "
               "LEFT JOIN %8.apolo_ref_jenis_penempatan jn ON jn.sandi = aba.jenis "
               "LEFT JOIN %1.app_kode_kantor k ON k.kode_kantor = aba.kode_kantor "
               "LEFT JOIN %1.aba_history_perpanjangan h ON h.history_id = (SELECT MAX(h2.history_id) FROM %1.aba_history_perpanjangan h2 "
               "WHERE h2.no_rekening = aba.no_rekening AND h2.tgl_jt_baru >= %2) "
               "WHERE aba.verifikasi=1 AND aba.%12 <= %2%13) x WHERE saldo_akhir >= %14 AND saldo_akhir <= %15 ORDER BY %16")
        .arg(DbName, d, pokok, term(QStringLiteral("h.suku_bunga_lama"), QStringLiteral("aba.suku_bunga")),
             term(QStringLiteral("h.tgl_registrasi_lama"), QStringLiteral("aba.tgl_mulai")),
             term(QStringLiteral("h.jkw_lama"), QStringLiteral("aba.jkw")), term(QStringLiteral("h.tgl_jt_lama"), QStringLiteral("aba.tgl_jt")),
             DbApolo, f.allowance ? QStringLiteral("aba.sandi_bank, ") : QString())
        .arg(f.allowance ? QStringLiteral("aba.tgl_register, ") : QString(),
             f.allowance ? QStringLiteral("CAST(0.5 AS DECIMAL(18,2)) AS persen_ppap, ROUND((SELECT IFNULL(SUM(p.ppapwd), 0) FROM "
                                          "%1.aba_ppapwd p WHERE p.tgl_proses = %2 AND p.no_rekening = aba.no_rekening), 2) AS jumlah_ppap, ")
                               .arg(DbName, d)
                         : QString(),
             dateColumn, conditions, f.saldo1.toSql(2), f.saldo2.toSql(2), order);
}

Tfr_PlacementListing::Tfr_PlacementListing(const ReportConfig& config, bool allowance, QWidget* parent)
    : Tfr_ReportFrame(config, parent), allowance_(allowance)
{
    kinds = new PlacementKindRange(*this, filterGrid(), "jenis");
    cb_rekap = ReportListCombo(this, "cb_rekap", kPlacementRekap);
    flg_no_grouping = new QCheckBox(QStringLiteral("Report Tanpa Grouping Kode Kantor"), this);
    flg_no_grouping->setObjectName(QStringLiteral("flg_no_grouping"));
    cb_keterkaitan = ReportListCombo(this, "cb_keterkaitan", {QStringLiteral("Semua Data"), QStringLiteral("Terkait"),
                                                              QStringLiteral("Tidak Terkait")});
    QGridLayout* g = filterGrid();
    int row = nextFilterRow();
    g->addWidget(new QLabel(QStringLiteral("Rekap berdasarkan"), this), row, 0);
    g->addWidget(cb_rekap, row++, 1);
    g->addWidget(flg_no_grouping, row++, 1);
    g->addWidget(new QLabel(QStringLiteral("Keterkaitan"), this), row, 0);
    g->addWidget(cb_keterkaitan, row++, 1);
    if (flg_konsolidasi) {
        flg_konsolidasi->setToolTip(QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
        if (allowance)
            flg_konsolidasi->setText(QStringLiteral("Konsolidasi"));
    }
}

std::optional<ReportRun> Tfr_PlacementListing::gatherRun(Output output)
{
    PlacementListingFilter f;
    f.allowance = allowance_;
    {
        Tfr_GetSaldo s(this);
        s.setWindowTitle(QStringLiteral("Filter Saldo Tabungan"));
        ExecModal(s);
        if (s.Tag() != 2)
            return std::nullopt;
        f.saldo1 = s.amountFrom();
        f.saldo2 = s.amountTo();
    }
    f.reportDate = tgl2->date();
    const zreport::OfficeChoice office = officeChoice();
    f.officeCondition = officeFragment(QStringLiteral("aba.kode_kantor")).condition;
    const zreport::Fragment kind = kinds->fragment(QStringLiteral("aba.jenis"));
    f.kindCondition = kind.condition;
    f.keterkaitan = cb_keterkaitan->currentIndex();
    f.rekap = cb_rekap->currentIndex();
    f.noGrouping = flg_no_grouping->isChecked();
    QString title = office.officeText;
    if (office.office.trimmed() != u"*" && office.consolidated)
        title += QStringLiteral(", Konsolidasi Kas");
    if (f.keterkaitan == 1)
        title += QStringLiteral(", Terkait");
    else if (f.keterkaitan == 2)
        title += QStringLiteral(", Tidak Terkait");
    title += kind.description;

    auto rows = fetchRows(PlacementListingSql(f));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    ReportRun run;
    const bool layout = output == Output::LayoutPrint;
    run.templateFile = !allowance_ ? QStringLiteral("RptLapNominatifAbaTRZLV.zrpt")
        : layout                   ? QStringLiteral("LapNominatifABAPPAPWD.zrpt")
                                   : QStringLiteral("RptLapNominatifABAPPAPWD.zrpt");
    run.dataset = !allowance_ ? QStringLiteral("RvLapNominatifABA") : layout ? QStringLiteral("frxDBLapABAPPAPWD") : QStringLiteral("RvLapPPAPWD");
    run.rows = *rows;
    run.description = title;
    run.parameters = CompanyParameters();
    run.parameters.insert(QStringLiteral("cPeriode"), QStringLiteral(" s/d ") + LongDateId(f.reportDate));
    run.parameters.insert(QStringLiteral("cJudul"), title);
    run.parameters.insert(QStringLiteral("flg_no_grouping"), f.noGrouping ? QStringLiteral("1") : QStringLiteral("0"));
    if (layout) {
        const QString user = LoginUser.toUpper();
        const QString today = LongDateId(SystemDate);
        run.memos = {{QStringLiteral("MemoCPeriode"), QStringLiteral("Periode  s/d ") + LongDateId(f.reportDate)},
                     {QStringLiteral("MemoCJudul"), title},
                     {QStringLiteral("MemoCNamaUser"), user},
                     {QStringLiteral("MemoNamaPT"), CompanyName},
                     {QStringLiteral("MemoAlamatPT"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
                     {QStringLiteral("MemoCKota"), CompanyCity + u',' + today},
                     {QStringLiteral("MemoCFooter"), user + QStringLiteral(", ") + today + u' '
                                                         + QLocale().toString(BankNow().time(), QLocale::LongFormat)},
                     {QStringLiteral("MemoCNamaPT"), QString()}};
        for (auto it = run.memos.constBegin(); it != run.memos.constEnd(); ++it)
            run.parameters.insert(it.key(), it.value());
    }
    return run;
}

// ---------------------------------------------------------------- the two screens

const ReportConfig& Tfr_LapNominatifABA::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapNominatifABA");
        c.caption = QStringLiteral("Laporan Nominatif ABA");
        c.office = zreport::OfficeShape::C;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.dates = DateMode::Period;
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview;
        return c;
    }();
    return config;
}

Tfr_LapNominatifABA::Tfr_LapNominatifABA(QWidget* parent) : Tfr_PlacementListing(Config(), false, parent) { FormCreate(); }

const ReportConfig& Tfr_LapNominatifABAPPAPWD::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapNominatifABAPPAPWD");
        c.caption = QStringLiteral("Laporan Nominatif ABA PPKAWD");
        c.office = zreport::OfficeShape::D;
        // Every office is offered to every user, as the shared office list has them.
        c.narrowOffices = false;
        c.dates = DateMode::Period;
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Nominatif PPAPWD ABA");
        return c;
    }();
    return config;
}

Tfr_LapNominatifABAPPAPWD::Tfr_LapNominatifABAPPAPWD(QWidget* parent) : Tfr_PlacementListing(Config(), true, parent) { FormCreate(); }

QString Tfr_LapNominatifABAPPAPWD::designerTemplate() const { return QStringLiteral("LapNominatifABAPPAPWD.zrpt"); }

void RegisterPlacementReportCommands()
{
    MenuCommand nominative = ScreenMenuCommand<Tfr_LapNominatifABA>("Mfr_LapNominatifABA");
    nominative.modal = false;
    RegisterMenuCommand(nominative);
    MenuCommand allowance = ScreenMenuCommand<Tfr_LapNominatifABAPPAPWD>("Mfr_LapNominatifABAPPAPWD");
    allowance.modal = false;
    RegisterMenuCommand(allowance);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapTransaksiABA>("Mfr_LapTransaksiABA"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanAccrualABADeposito>("Mfr_LaporanAccrualABADeposito"));
}
