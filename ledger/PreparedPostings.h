#pragma once
// What the browsers of prepared postings share (payroll lines "PYL", the
// income-tax estimate's shares "PTP"): the journal preview of a row, the
// checks every selected row must pass before it is posted (not dated before
// the business month, not cancelled), and the authoriser's approval of a
// posting ("REPOSTING_JURNAL_KRE"), asked once for all selected rows.

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace ledger {

struct PreparedRow {
    QString id;
    QDate date;
};

// The journal preview of the row's journal (modul_id_source, trans_id_source).
void PreviewModuleJournal(QWidget* owner, const QString& modul, const QString& id);

// The refusals of the rows that may not be posted, one warning per reason
// naming every row it refuses; empty when all may be posted. Raises
// zdb::DbError.
QStringList PostingRefusals(const QString& modul, const std::vector<PreparedRow>& rows, const QDate& businessDate);
// Whether every row may be posted; false after the refusals (or the
// server's reason) were shown.
bool MayPostRows(const QString& modul, const std::vector<PreparedRow>& rows, const QDate& businessDate);

// Asks the authoriser's approval of a posting; true when approved.
bool ApproveReposting(QWidget* owner, const QString& subject, const QStringList& text);

}  // namespace ledger
