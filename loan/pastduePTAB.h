#pragma once
// "Daftar Past Due PTAB dan PRK": the interest-only (300) and overdraft (500)
// loans of a branch with principal outstanding whose maturity has passed or
// falls within a number of days, with the number of extensions each has had,
// a page of rows at a time; overdue ones in red. Left open beside the other
// screens; "Cetak" prints the whole list.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "reportframe/ReportDeclaration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

// The print of the whole list: the branch (:kantor) and the day window
// (:hari) the screen shows, as of the business date.
const ReportDeclaration& PastDuePTABPrint();

class Tfr_pastduePTAB : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_pastduePTAB(QWidget* parent = nullptr);

    QComboBox* kodekantor = nullptr;
    QSpinBox* e_max_hari = nullptr;
    QCheckBox* flg_show = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_cetak = nullptr, *bt_batal = nullptr;
    zdb::SqlQuery MyQPastDue;

    int Offset() const { return offset_; }

public slots:
    void bt_refreshClick();
    void bt_cetakClick();
    void flg_showClick();
    // Past the last row of a full page: the next page; before the first row
    // of a later page: the page before.
    void nextPage();
    void previousPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load(bool paged);
    void fill();

    int offset_ = 0;
};
