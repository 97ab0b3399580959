#pragma once
// A declared report of one deposit account: the account number typed (upper
// case, checked when the field is left: it must exist and be verified) or
// picked among the verified deposits, the holder's name shown beside it.
// The report's steps read the account as :no_rekening.

#include "reportframe/ReportDeclaration.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_DepositAccountReport : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    QLineEdit* no_rekening = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QPushButton* bt_search_rek_tabungan = nullptr;

public slots:
    void no_rekeningExit();
    void bt_search_rek_tabunganClick();

protected:
    // `missingText`: the warning for an account that does not exist.
    Tfr_DepositAccountReport(const ReportDeclaration& declaration, const QString& missingText, QWidget* parent);
    // The period's start once an account is typed or picked, from the
    // account's registration date.
    virtual QDate periodStartFor(const QDate& registered) const = 0;

    // The account's inputs of a declaration: no_rekening and nm_nasabah.
    static QVector<ReportInput> AccountInputs();

private:
    QString missingText_;
};
