#pragma once
// "Laporan Transaksi RFP": the payment-request lines of a period for an
// office (or its whole branch), a kind, a requesting user and a status,
// printed through its layout (with the spreadsheet export on the preview),
// and the partner bank's bulk-transfer sheet ("Excel MCM") of the same
// selection, or of the LANTO programme's borrower transfers of the period
// and office. A declared report; the sheet is the screen's own button, its
// statements bound by the declaration.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapTransaksiRFP : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiRFP(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();

    QComboBox* cb_jenis_transaksi = nullptr;
    QComboBox* cb_user_id = nullptr;  // data: user.`user`, "*" for all
    QComboBox* status = nullptr;      // data: the status code, "*" for all
    QCheckBox* flg_ProdukLanto = nullptr;
    QPushButton* bt_excel_mcm = nullptr;

public slots:
    void bt_excel_mcmClick();
};
