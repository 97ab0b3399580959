#pragma once
// "Laporan Transaksi RFF": the funding-request lines of a period for an
// office (or its whole branch), a line kind, a requesting user and a
// status, printed through its layout (with the spreadsheet export on the
// preview), and the same selection written as the partner bank's
// bulk-transfer sheet ("Excel MCM"). A configuration of the report frame.

#include "reports/frame/ReportFrame.h"

class Tfr_LapTransaksiRFF : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiRFF(QWidget* parent = nullptr);
    static const ReportConfig& Config();

    QComboBox* cb_jenis_transaksi = nullptr;
    QComboBox* cb_user_id = nullptr;  // data: user.`user`, "*" for all
    QComboBox* status = nullptr;
    QPushButton* bt_excel_mcm = nullptr;

    QString designerTemplate() const override { return QStringLiteral("LapTransaksiRFF.zrpt"); }

    // The selection as a condition on view_report_rff's columns (" AND ..."
    // after the period), and the filter description.
    QString condition() const;
    QString description() const;

public slots:
    void bt_excel_mcmClick();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
