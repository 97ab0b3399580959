/*
 * Supplies what the loan disbursement reports have in common: the filter inputs, a declaration
 * without steps, the SQL steps, the deduction captions and the panel with its partner picker. When
 * a print starts, gatherRun first has givePartner store the partner text and its title words, then
 * lets the base collect the run. PartnerFragments later reads that stored text from the request
 * and makes the {partner} condition which DisbursementSteps leaves open in its SQL. The steps
 * build on one another through session temporary tables, so they must run in their order on one
 * connection.
 */
#include "reports/loan/DisbursementReport.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateCari.h"
#include "reports/loan/CollateralTexts.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/rules/DisbursementRules.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace zreport;
using namespace zreport::loan;

// The names given here are a contract: PartnerFragments reads the request by them, the steps bind
// :no_bukti and :chk_filter_mediator, and the Tfr_DisbursementReport constructor finds its widgets
// by them.
QVector<ReportInput> DisbursementFilterInputs(const QString& partnerCaption)
{
    ReportInput receipt;
    receipt.name = QStringLiteral("no_bukti");
    receipt.caption = QStringLiteral("Filter No. Bukti");
    receipt.words = QStringLiteral(", No.Bukti :{value}");
    ReportInput partner;
    partner.kind = ReportInput::Kind::Check;
    partner.name = QStringLiteral("chk_filter_mediator");
    partner.caption = partnerCaption;
    partner.defaultValue = QStringLiteral("0");
    ReportInput kind;
    kind.kind = ReportInput::Kind::Choice;
    kind.name = QStringLiteral("cb_jenis_mitra");
    kind.caption = QStringLiteral("Jenis Mitra");
    kind.choices = kPartnerKindNames;
    // A kind's value is its place in the list as text, "0" for the first. PartnerFragments turns
    // it back into a number, and the picker uses the same place to look up kPartnerKindCodes, so
    // the two lists must keep one order.
    for (int i = 0; i < kPartnerKindNames.size(); ++i)
        kind.values << QString::number(i);
    kind.defaultValue = kPartnerKindNames.front();
    return {receipt, partner, kind};
}

// Works from the request alone, not from the widgets. An input missing from it counts as an
// unticked box or as kind 0. partnerCondition yields both a condition and a description; only the
// condition is used here, and givePartner uses the other.
QHash<QString, QString> PartnerFragments(const ReportRequest& r, const QString& kindAlias)
{
    const zreport::Fragment partner =
        partnerCondition(r.inputs.value(QStringLiteral("chk_filter_mediator")) == u"1", r.inputs.value(QStringLiteral("cb_jenis_mitra")).toInt(),
                         r.given.value(QStringLiteral("nm_group5")), kindAlias, QStringLiteral("kr."), ReportQuote);
    return {{QStringLiteral("partner"), partner.condition}};
}

QHash<QString, QString> DeductionCaptions()
{
    QHash<QString, QString> out;
    // The fixed captions come from the settings in either case; only the twelve numbered ones
    // change their source below.
    for (const CaptionSetting& s : kFixedDeductionCaptions)
        out.insert(QString::fromLatin1(s.key), GetParam(QString::fromLatin1(s.key), QString::fromLatin1(s.fallback)));
    // A start date that can't be found is passed on as nullopt, leaving captionsFromChecklist to
    // decide without one.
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
    // A failed query is treated like an empty table: the integration code stays empty.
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
    // IN returns just the groups that exist, in no set order, so they are gathered by code first.
    // The last loop then sets all twelve keys: if only groups 1 and 3 exist, captions 2 and 4 to
    // 12 are empty, and if the query fails all twelve are. Both loops must build the code with
    // checklistGroupCode, or the names won't be found.
    QHash<QString, QString> named;
    if (groups.open())
        for (int r = 0; r < groups.rowCount(); ++r)
            named.insert(groups.value(r, 0).toString(), groups.value(r, 1).toString());
    for (int n = 1; n <= 12; ++n)
        out.insert(numberedCaptionKey(n), named.value(checklistGroupCode(integration, n)));
    return out;
}

ReportDeclaration DisbursementListing(const char* formName, const QString& caption)
{
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = QString::fromLatin1(formName);
    c.caption = caption;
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
    // {given:mitra} takes the words that givePartner stores for each print, and {words:no_bukti}
    // those declared with the receipt input.
    d.title = QStringLiteral("{officeScope}{ranges}{words:no_bukti}{given:mitra}");
    d.period = QStringLiteral("{tgl1} s/d {tgl2}");
    d.layoutPeriod = QStringLiteral("Periode {tgl1} s/d {tgl2}");
    // The column and the alias must agree with the "kr" that DisbursementSteps gives the view,
    // since {office} and {ranges} are put into that statement.
    d.officeColumn = QStringLiteral("kr.kode_kantor");
    d.rangeAlias = QStringLiteral("kr.");
    d.fragments = [](const ReportRequest& r) { return PartnerFragments(r, QStringLiteral("kr.")); };
    d.templateFile = disbursementTemplate(DisbursementLayout::Plain);
    // Chosen for each print from the two boxes in the request, so the layout follows the ticks of
    // that run; templateFile above names the plain one.
    d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool) {
        auto ticked = [&r](const char* name) { return r.inputs.value(QString::fromLatin1(name)) == u"1"; };
        return disbursementTemplate(disbursementLayout(ticked("chk_biaya_kredit"), ticked("chk_filter_mediator")));
    };
    d.dataset = QStringLiteral("RvLapRealisasiKredit");
    d.layoutDataset = QStringLiteral("frxDbLapRealisasiKredit");
    return d;
}

// `columns` must hold no_rekening, tgl_trans, kretrans_id and kode_group5, because the later steps
// join or sort on them in the session table, even while the partner box is unticked. `condition`
// is put right after "WHERE TRUE", so a condition that isn't empty has to begin with " AND ".
QVector<ReportStep> DisbursementSteps(const QString& t, const QStringList& columns, const QString& condition,
                                      const QHash<QString, QString>& selected)
{
    auto effect = [](const QString& sql) {
        ReportStep s;
        s.sql = sql;
        return s;
    };
    QStringList fromView, listed;
    for (const QString& c : columns) {
        // The first list fills the session table, the second reads it back as r.<column>. An
        // expression from `selected` must therefore yield a column of that same name, for example
        // "IFNULL(kr.tenor, 0) AS tenor" for tenor.
        fromView << selected.value(c, QStringLiteral("kr.") + c);
        listed << QStringLiteral("r.") + c;
        if (c == u"jenis_mitra")
            listed << QStringLiteral("LEFT(IFNULL(cj.deskripsi, ''), 250) AS jaminan");
    }
    // The old tables are dropped first so that a second print on the same connection can create
    // them again. Each table feeds the next: _id the listing, the listing _ln, _ln _cj. A receipt
    // that is empty or only spaces switches its filter off. The LEFT JOIN keeps loans without a
    // collateral text, whose jaminan is then blank. With the partner box unticked the first sort
    // key is the same '' for all rows, so the date leads.
    return {
        // The view reads the period from the two variables of the connection.
        effect(QStringLiteral("SELECT :tgl1, :tgl2 INTO @pv_tgl_awal, @pv_tgl_akhir")),
        effect(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %1_id, %1_ln, %1_cj").arg(t)),
        // The period's disbursement transactions first, by the (code, date)
        // key: the view selects its period through functions, which no key
        // serves, so read alone it walks every loan transaction of the bank.
        // The view's own conditions still decide which of these are rows.
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_id (PRIMARY KEY (kretrans_id)) ENGINE=InnoDB AS SELECT kt.kretrans_id "
                              "FROM {DbName}.kretrans_berlaku kt WHERE kt.my_kode_trans LIKE '1%' AND kt.tgl_trans BETWEEN :tgl1 AND :tgl2")
                   .arg(t)),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1 ENGINE=InnoDB AS SELECT STRAIGHT_JOIN %2 FROM %1_id i "
                              "JOIN {DbName}.vzent_kredit_realisasi kr ON kr.kretrans_id = i.kretrans_id "
                              "WHERE TRUE%3 {office}{ranges} "
                              "AND (TRIM(:no_bukti) = '' OR kr.kuitansi = :no_bukti){partner}")
                   .arg(t, fromView.join(QStringLiteral(", ")), condition)),
        // The collateral texts of the loans listed, as get_jaminan_rekening gives them.
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_ln (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT k.no_rekening, "
                              "k.agunan_id1, k.agunan_id2, k.agunan_id3, k.agunan_id4, k.agunan_id5 FROM {DbName}.kredit k "
                              "WHERE k.no_rekening IN (SELECT no_rekening FROM %1)")
                   .arg(t)),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_cj (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS %2")
                   .arg(t, zreport::loan::collateralTextsSql(QStringLiteral("{DbName}"), QString(), t + QStringLiteral("_ln")))),
        {QStringLiteral("main"),
         QStringLiteral("SELECT %2 FROM %1 r "
                        "LEFT JOIN %1_cj cj ON cj.no_rekening = r.no_rekening "
                        "ORDER BY IF(:chk_filter_mediator = '1', r.kode_group5, ''), r.tgl_trans, r.no_rekening, r.kretrans_id")
             .arg(t, listed.join(QStringLiteral(", ")))},
    };
}

Tfr_DisbursementReport::Tfr_DisbursementReport(const ReportDeclaration& declaration, QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent)
{
    // The base makes these widgets from the declaration, which must therefore contain
    // DisbursementFilterInputs: a missing input leaves a null pointer, and givePartner uses the
    // box and the list without a test.
    no_bukti = qobject_cast<QLineEdit*>(input(QStringLiteral("no_bukti")));
    chk_filter_mediator = qobject_cast<QCheckBox*>(input(QStringLiteral("chk_filter_mediator")));
    cb_jenis_mitra = qobject_cast<QComboBox*>(input(QStringLiteral("cb_jenis_mitra")));
    nm_group5 = new QLineEdit(this);
    nm_group5->setObjectName(QStringLiteral("nm_group5"));
    // Read-only, because the text is later handed to partnerCondition and has to keep the "code -
    // name" form the picker gives it.
    nm_group5->setReadOnly(true);
    bt_group5 = new QPushButton(QStringLiteral("..."), this);
    bt_group5->setObjectName(QStringLiteral("bt_group5"));
    const int row = nextFilterRow();
    filterGrid()->addWidget(new QLabel(QStringLiteral("Mitra"), this), row, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(nm_group5);
    line->addWidget(bt_group5);
    filterGrid()->addLayout(line, row, 1);
    connect(cb_jenis_mitra, &QComboBox::currentIndexChanged, this, &Tfr_DisbursementReport::cb_jenis_mitraExit);
    connect(bt_group5, &QPushButton::clicked, this, &Tfr_DisbursementReport::bt_group5Click);
}

// Otherwise a partner of the former kind would be filtered together with the new kind.
void Tfr_DisbursementReport::cb_jenis_mitraExit() { nm_group5->clear(); }

void Tfr_DisbursementReport::bt_group5Click()
{
    // An index outside the list, such as -1 for no choice, yields an empty code and so no
    // restriction by kind.
    const QString kind = kPartnerKindCodes.value(cb_jenis_mitra->currentIndex());
    const QString where = kind.isEmpty() ? QString() : QStringLiteral(" WHERE jenis_mitra = ") + ReportQuote(kind);
    auto picker = std::make_unique<Tfr_TempCari>(this);
    picker->setWindowTitle(QStringLiteral("Search Mitra"));
    // The inner select renames the partner columns to id and nama, so what the picker puts in
    // &WHERE and &ORDER works on those names, while the restriction by kind stays inside. The
    // statement is set before FormCreate runs.
    picker->MyQReff.setSql(QStringLiteral("select * from (select kode_group5 as id, deskripsi_group5 as nama, curdate() as tgl_buat, "
                                          "curdate() as tgl_use, \"System\" as user from %1.kre_kode_group5%2) xxx &WHERE &ORDER &LIMIT")
                               .arg(DbName, where));
    picker->DBGrid1->setTitle(1, QStringLiteral("Nama Mitra"));
    picker->FormCreate();
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    const QString code = picker->MyQReff.text(QStringLiteral("id"));
    // Code "m01" with name "abadi" shows as "M01 - ABADI". A row without a code leaves the partner
    // picked earlier in place.
    if (!code.isEmpty())
        nm_group5->setText((code + QStringLiteral(" - ") + picker->MyQReff.text(QStringLiteral("nama"))).toUpper());
}

void Tfr_DisbursementReport::givePartner()
{
    setGivenValue(QStringLiteral("nm_group5"), nm_group5->text());
    // Only the description is taken here, so the two aliases can stay empty.
    setGivenValue(QStringLiteral("mitra"), partnerCondition(chk_filter_mediator->isChecked(), cb_jenis_mitra->currentIndex(),
                                                            nm_group5->text(), QString(), QString(), ReportQuote)
                                               .description);
}

std::optional<ReportRun> Tfr_DisbursementReport::gatherRun(Output output)
{
    // Must come before the base call, or the run would be gathered with the partner of an earlier
    // print.
    givePartner();
    return Tfr_DeclaredReport::gatherRun(output);
}
