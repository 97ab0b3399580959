#pragma once
// What the collection reports (billing schedule, loans not yet
// auto-debited, NPL business) share on their filter panel beside the
// frame's: who may choose which offices, and the billing-date filter.

#include "reportframe/ReportDeclaration.h"

namespace zcollection {

// Any user may choose any office or "*"; on "*" a user with a work area
// gets the offices of that area (a branch he names stands for all of it).
void SetCollectionOfficeScope(ReportConfig& config);
// The filter ranges of a collection report: the product list (when it has
// one), region, marketing officer, collector and (NPL business reports)
// credit analyst. A range ticked without a code keeps the loans whose code
// is empty.
void SetCollectionRanges(ReportConfig& config, bool products, bool creditAnalyst);

}  // namespace zcollection

// A collection report with "Filter Tgl Tagihan" and its date on the panel's
// last row. A print hands the statements :tgl_tagih ("1" while ticked),
// :tgl_tagihan (the date), :tgl_tagih_hari (its day of the month) and the
// title {given:tgl_tagih_words} (", Tgl Tagihan " and the date written out).
class Tfr_CollectionReport : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_CollectionReport(const ReportDeclaration& declaration, QWidget* parent = nullptr);

    QCheckBox* flg_tgl_tagih = nullptr;
    QDateEdit* tgl_tagihan = nullptr;

public slots:
    void flg_tgl_tagihClick();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
