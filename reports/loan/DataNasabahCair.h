#pragma once
// "Data Nasabah Kredit": the disbursed loans of one office with their
// customer, searched by the start of the account number or a part of the
// customer's name, and for the loan chosen the customer data sheet: the
// customer, spouse and guarantor, the loan terms, the fees of the
// disbursement, the net amount paid out, the loan against its collateral's
// binding value, and up to five collateral records; one sheet per
// disbursement transaction (code 100). The sheet is a declared print
// (CustomerSheetPrint) run through the report frame's print path.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "reportframe/ReportDeclaration.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_DataNasabahCair : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DataNasabahCair(QWidget* parent = nullptr);
    ~Tfr_DataNasabahCair() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QLineEdit* kodekantor = nullptr;
    QLineEdit* deskripsi = nullptr;
    QPushButton* bt_SearchKantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *btnrefresh = nullptr, *btncetak = nullptr, *btncancel = nullptr;
    zdb::SqlQuery MyQDataNasabahKredit;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void Edit1Change();
    void btnrefreshClick();
    void btncetakClick();
    void bt_SearchKantorClick();

private:
    // The search of the last "Go": office and text.
    void applySearch(const QString& office, const QString& text);
};

inline Tfr_DataNasabahCair* fr_DataNasabahCair = nullptr;

// The customer data sheet of one loan (:no_rekening), a row per code-100
// transaction.
const ReportDeclaration& CustomerSheetPrint();
