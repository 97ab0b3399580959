#pragma once
// What the disbursement reports share on their filter panel: the receipt
// filter, the business-partner filter (its box, the partner kind and the
// partner picked from the partner list of that kind) and the wording it
// adds to the title.

#include "reports/frame/ReportDeclaration.h"

#include <QLineEdit>
#include <QPushButton>

// The receipt, partner box (under `partnerCaption`) and partner kind inputs.
QVector<ReportInput> DisbursementFilterInputs(const QString& partnerCaption);

// The statements' {partner} fragment of a print: the partner condition on
// the loan's code (kr.) and the kind under `kindAlias`.
QHash<QString, QString> PartnerFragments(const ReportRequest& request, const QString& kindAlias);

class Tfr_DisbursementReport : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_DisbursementReport(const ReportDeclaration& declaration, QWidget* parent = nullptr);

    QLineEdit* no_bukti = nullptr;
    QCheckBox* chk_filter_mediator = nullptr;
    QComboBox* cb_jenis_mitra = nullptr;
    QLineEdit* nm_group5 = nullptr;
    QPushButton* bt_group5 = nullptr;

public slots:
    // A new kind clears the partner picked.
    void cb_jenis_mitraExit();
    // The partners of the chosen kind (every partner for "Semua Mitra");
    // the one taken shows as its code, " - " and its name.
    void bt_group5Click();

protected:
    // The partner picked (:nm_group5 for the statements' fragments) and the
    // title words ({given:mitra}) of the print about to start.
    void givePartner();
};
