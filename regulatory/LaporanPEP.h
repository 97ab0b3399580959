#pragma once
// "Filter Laporan PEP": the politically exposed persons of a term range and
// a member status written to a spreadsheet. A declaration read by the
// report frame; the years and the status reach SQL as bound values. The
// file is an XLSX workbook (the sheet writer writes no Excel 97 files): a
// name the user gives as ".xls" is saved as ".xlsx".

#include "reportframe/ReportDeclaration.h"

struct PepExportFilter {
    QString tahun1, tahun2;  // the year fields as typed (blank: no period)
    int status = 2;          // 0 "Aktif", 1 "Tidak Aktif", 2 "Konsolidasi"
};
// The title line of an export: the status (or "Konsolidasi"), replaced by
// the period when both years are given.
QString PepExportTitle(const PepExportFilter& filter);

class Tfr_LaporanPEP : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LaporanPEP(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();

    QLineEdit* tgl1Tahun() const;
    QLineEdit* tgl2Tahun() const;
    QComboBox* cb_status() const;

public slots:
    void bt_exportClick();
};
