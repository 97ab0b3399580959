/*
 * Sets up the office scope and code ranges of the collection reports and adds the billing-date
 * filter to the declared report's panel. The two setup functions only write into a ReportConfig,
 * while the class reads its filter when a run is gathered and passes it on as given values.
 */
#include "collection/CollectionReport.h"

#include "core/DateUtils.h"
#include "core/WuxosoftVAR.h"

namespace zcollection {

void SetCollectionOfficeScope(ReportConfig& config)
{
    config.narrowOffices = false;
    config.areaRule = true;
    config.areaRuleForEntitled = true;
    config.areaRuleStarOnly = true;
}

void SetCollectionRanges(ReportConfig& config, bool products, bool creditAnalyst)
{
    using zreport::RangeKind;
    // Emptied first, so a repeated call does not double the ranges. They are added in a fixed
    // order: product, region, marketing, collector, credit analyst.
    config.ranges.clear();
    if (products)
        config.ranges.push_back({RangeKind::Produk, true});
    QVector<RangeKind> kinds = {RangeKind::Wilayah, RangeKind::Marketing, RangeKind::Kolektor};
    if (creditAnalyst)
        kinds << RangeKind::CreditAnalyst;
    for (RangeKind kind : kinds) {
        RangeSpec r;
        r.kind = kind;
        r.emptyCodes = true;
        config.ranges.push_back(r);
    }
}

}  // namespace zcollection

Tfr_CollectionReport::Tfr_CollectionReport(const ReportDeclaration& declaration, QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent)
{
    const int row = nextFilterRow();
    flg_tgl_tagih = new QCheckBox(QStringLiteral("Filter Tgl Tagihan"), this);
    flg_tgl_tagih->setObjectName(QStringLiteral("flg_tgl_tagih"));
    tgl_tagihan = new QDateEdit(SystemDate, this);
    tgl_tagihan->setObjectName(QStringLiteral("tgl_tagihan"));
    tgl_tagihan->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_tagihan->setEnabled(false);
    filterGrid()->addWidget(flg_tgl_tagih, row, 0);
    filterGrid()->addWidget(tgl_tagihan, row, 1);
    // `clicked` is not emitted by setChecked(), so code that ticks the box itself must also call
    // the slot to enable the date.
    connect(flg_tgl_tagih, &QCheckBox::clicked, this, &Tfr_CollectionReport::flg_tgl_tagihClick);
}

void Tfr_CollectionReport::flg_tgl_tagihClick() { tgl_tagihan->setEnabled(flg_tgl_tagih->isChecked()); }

std::optional<ReportRun> Tfr_CollectionReport::gatherRun(Output output)
{
    const bool ticked = flg_tgl_tagih->isChecked();
    const QDate day = tgl_tagihan->date();
    // The values are set before the base class gathers the run. The date goes along even when
    // unticked, so a statement has to test :tgl_tagih first. For 5 March the day is "5", without a
    // leading zero.
    setGivenValue(QStringLiteral("tgl_tagih"), ticked ? QStringLiteral("1") : QStringLiteral("0"));
    setGivenValue(QStringLiteral("tgl_tagihan"), day.toString(Qt::ISODate));
    setGivenValue(QStringLiteral("tgl_tagih_hari"), QString::number(day.day()));
    setGivenValue(QStringLiteral("tgl_tagih_words"), ticked ? QStringLiteral(", Tgl Tagihan ") + LongDateId(day) : QString());
    return Tfr_DeclaredReport::gatherRun(output);
}
