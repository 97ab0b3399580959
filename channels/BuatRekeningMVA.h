#pragma once
// "Pembentukan Rekening MVA": the partner bank's bill file of the new loans
// and savings accounts of a day, one row per account with its virtual-account
// number (the company prefix and the account's digits), the customer's name
// and the open and close periods, in the partner's 57 columns. The rows are
// read set-based on the report replica through the screen's declaration;
// the file is the list as shown, under its column names.

#include "reportframe/ReportDeclaration.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

class BillFileModel;

class Tfr_BuatRekeningMVA : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_BuatRekeningMVA(QWidget* parent = nullptr);
    ~Tfr_BuatRekeningMVA() override;
    static const ReportDeclaration& Declaration();

    QLabel* sLabelCaption = nullptr;  // the title, as the menu sets it
    QCheckBox* chk_kre = nullptr;
    QCheckBox* chk_tab = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QPushButton* bt_filter = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QProgressBar* sGauge1 = nullptr;

    // The list as the last filter read it (the file's rows).
    const zsheet::DataTable& Rows() const { return rows_; }
    // The savings accounts of the last filter left out for want of a
    // virtual-account number.
    const QStringList& LeftOut() const { return leftOut_; }

public slots:
    void bt_filterClick();
    void bt_saveClick();

private:
    zsheet::DataTable rows_;
    QStringList leftOut_;
    BillFileModel* model_ = nullptr;
};
