#pragma once
// What the effective-interest and impairment screens share: the filter bar
// of their lists (search, period, office of the batch), the month-end
// candidates of their batches, and the customer-change warning of their
// loan pick.

#include "platform/db/SqlQuery.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace loan {

// "Search" with its button, "Periode" (named `periodName`) and "Kode
// Kantor" with its picker and name, in one row.
struct PeriodOfficeBar {
    QLineEdit* search = nullptr;
    QPushButton* searchButton = nullptr;
    QDateEdit* period = nullptr;
    QLineEdit* office = nullptr;
    QPushButton* officeButton = nullptr;
    QLineEdit* officeName = nullptr;
    QHBoxLayout* layout = nullptr;
};
PeriodOfficeBar MakePeriodOfficeBar(QWidget* parent, const char* periodName);

// The loans of the last month-end snapshot on or before the date that a
// batch takes: principal outstanding, disbursed by the date, not paid off
// by it, neither foreclosed nor written off, `notDone` holding (a condition
// on kr.no_rekening), of the offices of the branch `office` ("*": all; an
// empty office matches none); ordered by office and account. The date is
// bound as :d (also for `notDone`), the office as :kantor.
QString SnapshotCandidatesSql(const QString& notDone, const QString& office);
void BindCandidates(zdb::SqlQuery& q, const QDate& date, const QString& office);

// The accounts the query lists; nullopt after telling the user why there
// are none ("Maaf, Tidak ada data...!" or the server's reason).
std::optional<QStringList> CandidateAccounts(zdb::SqlQuery& q);

// Warns when the customer has a change request not yet verified.
void WarnPendingCustomerChange(const QString& nasabah_id);

}  // namespace loan
