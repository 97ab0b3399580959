#pragma once
// "Laporan Pastdue Kredit": the loans with a balance at an end date and
// their arrears, arrears figures, collateral, class and latest promise to
// pay, grouped by class, by marketing officer and class, or by collector and
// class. Behind the cash-close lock. A declared report: its rows are built
// set-based in session TEMPORARY tables on the connection they are read on
// (the result table the print shows, and the export table the preview
// exports: the result rows in the layout's order, the class as a letter).

#include "reportframe/ReportDeclaration.h"

class Tfr_LapPastdueKredit : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapPastdueKredit(QWidget* parent = nullptr);
    ~Tfr_LapPastdueKredit() override;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
    // The declared steps bound as a print of `d2` (from `d1`) would bind
    // them, with the inputs' defaults but for `inputs`, and `filters` in
    // place of the office and range conditions: name and statement (the
    // benchmark's).
    static QVector<QPair<QString, QString>> StepsSql(const QDate& d1, const QDate& d2, const QHash<QString, QString>& inputs,
                                                     const QString& filters);

    QCheckBox* flg_non_lancar = nullptr;
    QCheckBox* flg_tunggakan = nullptr;
    QComboBox* cb_fid = nullptr;
    QCheckBox* flg_accounting = nullptr;
    QComboBox* cb_kolektibilitas = nullptr;
    QCheckBox* flg_filter_tarikan = nullptr;
    QComboBox* cb_rekap = nullptr;
    QComboBox* cb_report = nullptr;

    // The result rows of the last print (MyQLapPastdueKredit) and the export
    // rows (MyQuery10); empty before a print.
    zsheet::DataTable MyQLapPastdueKredit() const;
    zsheet::DataTable MyQuery10() const;
    QString ReportTitle() const;
};

inline Tfr_LapPastdueKredit* fr_LapPastdueKredit = nullptr;
