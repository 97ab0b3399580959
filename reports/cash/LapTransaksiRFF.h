#pragma once
// "Laporan Transaksi RFF": the funding-request lines of a period for an
// office (or its whole branch), a line kind, a requesting user and a
// status, printed through its layout (with the spreadsheet export on the
// preview), and the same selection written as the partner bank's
// bulk-transfer sheet ("Excel MCM"). A declared report; the sheet is the
// screen's own button, its statements bound by the declaration.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapTransaksiRFF : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiRFF(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QComboBox* cb_jenis_transaksi = nullptr;
    QComboBox* cb_user_id = nullptr;  // data: user.`user`, "*" for all
    QComboBox* status = nullptr;
    QPushButton* bt_excel_mcm = nullptr;

public slots:
    void bt_excel_mcmClick();
};
