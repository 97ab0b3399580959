#pragma once
// "Laporan Nasabah Kredit FollowUp RO": the verified loans running at a
// report date and near their end (a minimum next instalment reached, or only
// a few months left), with their arrears, penalty days, class, collateral
// and the customer's telephones, for the officers who follow customers up
// for a repeat order. A declared report (office and work-area pickers, the
// product list and four code ranges); every print asks the loan listing's
// dialogs (periods, loan amount and outstanding ranges, term and rate) and
// the regulator grouping, then builds the loans' figures set-based on the
// report connection. The rows the two term criteria keep are the print's
// work set; the printed list is the work set under the outstanding range,
// the penalty-day limit and the class filter.
//
// "Send to VXR Tele" sends the last print's list, under the limit and class
// filter shown at that moment, to the telemarketing application's call list
// (schema setting VXR_TELE_SCHEMA, "vxr_tele" by default) on the main
// connection: the uncalled targets go and the list's customers come in, in
// one transaction.

#include "reportframe/ReportDeclaration.h"
#include "reports/loan/rules/FollowUpRules.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

class Tfr_LapKreditFollowUpRO : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapKreditFollowUpRO(QWidget* parent = nullptr);
    ~Tfr_LapKreditFollowUpRO() override;

    QComboBox* cb_kolektibilitas = nullptr;
    QComboBox* cb_filter_kolektibilitas = nullptr;
    QSpinBox* jml_angsuran_ke = nullptr;
    QSpinBox* jml_sisa_tenor = nullptr;
    QSpinBox* jml_max_hari_denda = nullptr;
    QPushButton* bt_vxrtele = nullptr;

    // The work set of the last print that built one (the loans the term
    // criteria keep) and the printed list of the last print.
    const zsheet::DataTable& workRows() const { return work_; }
    const zsheet::DataTable& MyQLapKreditFollowUpRO() const { return printed_; }

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

public slots:
    void bt_vxrteleClick();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
    void previewShown(Output output, Tfr_FormPreview& preview) override;

private:
    // The selection as the screen shows it now, with the outstanding range
    // of the last "Filter Baki Debet" answer.
    zreport::loan::FollowUpSelection selection() const;
    zsheet::DataTable selected(const zreport::loan::FollowUpSelection& s) const;
    // The export's order of those rows: the printed list's, or by officer,
    // class, next instalment and account under a class filter (else by
    // class and account) when the filter shown differs from the print's.
    QVector<int> exportOrder(const zsheet::DataTable& rows, bool byOfficer) const;

    zsheet::DataTable work_;
    zsheet::DataTable printed_;
    bool printedByOfficer_ = false;  // the last print ran under a class filter
    Amount outstandingFrom_ = Amount::fromInt(1);
    Amount outstandingTo_ = Amount::fromInt(9999999999999LL);
};

inline Tfr_LapKreditFollowUpRO* fr_LapKreditFollowUpRO = nullptr;

// The telemarketing schema (setting VXR_TELE_SCHEMA): a plain name of
// letters, digits and "_", else nullopt.
std::optional<QString> TelemarketingSchema();
