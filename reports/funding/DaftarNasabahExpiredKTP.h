#pragma once
// "Daftar Nasabah yang KTP sudah Expired": the customers of one office
// whose identity card has expired by the business date and who still hold
// a savings account, a time deposit or a loan with a balance there, so
// that customer service can ask them for a renewed card. A searchable,
// sortable list that stays open beside the other screens; its two prints
// are a declared print (ExpiredIdPrint) under the print-count limit, which
// counts every print of an office by the user whatever the day; its
// "Design" opens the layout designer on that print for entitled users.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "reportframe/ReportDeclaration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Tfr_DaftarNasabahExpiredKTP : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DaftarNasabahExpiredKTP(QWidget* parent = nullptr);
    ~Tfr_DaftarNasabahExpiredKTP() override;

    // The list shows at most this many customers; beyond it lb_lebih says so.
    static constexpr int kMaxRows = 1000;

    QComboBox* cb_kantor = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QCheckBox* flg_show = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel* lb_lebih = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_print = nullptr, *bt_print2 = nullptr, *bt_close = nullptr;
    // "Design": the layout designer on the list's print, for entitled users only.
    QPushButton* bt_design = nullptr;
    zdb::SqlQuery MyQLapNasabahExpiredKTP2;

    void FormActivate() override;
    QString office() const { return cb_kantor->currentData().toString(); }

public slots:
    void cb_kantorClick();
    void bt_searchClick();
    void Edit1Change();
    void bt_refreshClick();
    void bt_printClick();
    void bt_print2Click();
    void bt_designClick();
    void flg_showClick();

private:
    void openList();
    // The list's values (office, business date, search) bound on `q`.
    void bindList(zdb::SqlQuery& q) const;
    void print(Output output);
    QString search_;  // the search text of the list shown
};

// The list of one office (:kantor) at the business date (:today), one row
// per customer, from the schema written as `schema` ("{DbName}" in a
// declared step).
QString ExpiredIdListSql(const QString& schema);
const ReportDeclaration& ExpiredIdPrint();
