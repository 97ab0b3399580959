#pragma once
// What the disbursement reports share on their filter panel: the receipt
// filter, the business-partner filter (its box, the partner kind and the
// partner picked from the partner list of that kind) and the wording it
// adds to the title.

#include "reportframe/ReportDeclaration.h"

#include <QLineEdit>
#include <QPushButton>

// The receipt, partner box (under `partnerCaption`) and partner kind inputs.
QVector<ReportInput> DisbursementFilterInputs(const QString& partnerCaption);

// The statements' {partner} fragment of a print: the partner condition on
// the loan's code (kr.) and the kind under `kindAlias`.
QHash<QString, QString> PartnerFragments(const ReportRequest& request, const QString& kindAlias);

// The deduction captions of a print by their setting keys
// (NAMA_KRE_POT_PROVISI ... NAMA_KRE_POT_12), read from the settings and,
// once the loan-file checklist has started, its groups: the listings that
// print them declare them as `captions` (parameters and "Memo" + key memos).
QHash<QString, QString> DeductionCaptions();

// What the disbursement listings over vzent_kredit_realisasi share: the
// branch and work-area lists with the area rule ("*" the offices opened by
// the period's end), the product, region and officer ranges, the deduction
// and partner boxes with the receipt, the title and period wording, the
// three layouts and the designer for "IT"; steps to be added.
ReportDeclaration DisbursementListing(const char* formName, const QString& caption);

// The steps of a disbursement listing over vzent_kredit_realisasi (alias
// kr.): the period's disbursement rows that `condition` keeps (after the
// office scope, the ranges, the receipt and the partner) into the session
// table `table`, then the "main" rows with the collateral text `jaminan`
// right after jenis_mitra, sorted by partner first while the partner box
// is ticked. `columns` are the view's columns kept, in the rows' order;
// `selected` gives a column another expression than kr.<column>.
QVector<ReportStep> DisbursementSteps(const QString& table, const QStringList& columns, const QString& condition,
                                      const QHash<QString, QString>& selected = {});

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
    // title words ({given:mitra}) handed to the print about to start.
    std::optional<ReportRun> gatherRun(Output output) override;

private:
    void givePartner();
};
