#pragma once
// "Filter Laporan AML Newsletter": the newsletter items whose news date lies
// in a period (both dates included) printed as "Laporan Aml Newsletter".
// A declaration read by the report frame; the dates reach SQL bound.
//
// The bank prints this report under its head office's address: before each
// print the company address, city and phone-and-fax lines of the session
// become the head office's (its `setup` row), and they stay so for the
// reports printed after it until the program ends, as the bank's users
// know it.

#include "reportframe/ReportDeclaration.h"

class Tfr_Laporan_AMLNewsletter : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_Laporan_AMLNewsletter(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();

protected:
    bool beforePrint(Output output) override;
};

// Sets the session's company address, city and phone-and-fax lines to the
// head office's; false (nothing changed) when its row cannot be read.
bool UseHeadOfficeAddress();
