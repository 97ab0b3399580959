#pragma once
// The save of the collective origination screen as a batched run: the
// applicants not booked yet are read a batch at a time (in the work
// table's key order, with whether each is booked and the customer of its
// identity number, in one statement), their rules run in memory, every
// series of numbers is drawn as one block per batch, and each applicant is
// then saved as its own transaction in one round trip. One applicant that
// fails is refused and listed; the others stay booked.
//
// One office's file is saved by one workstation at a time: a second one
// is refused while the first runs.

#include "partner/CollectiveBooking.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace partner {

// The refusal of a save while another workstation saves the office's file.
QString OfficeSaveBusyText(const QString& kode_kantor);

struct BookingRunOutcome {
    bool started = false;  // false: another workstation is saving for the office
    int booked = 0;
    QStringList givenUp;   // "<agreement>" or "<agreement> : <reason>"
    QStringList unknown;   // the outcome could not be learnt
    // Why the run stopped before the file's end (the office taken by
    // another workstation after a lost connection, a batch that could not
    // be read); empty when it went through.
    QString stopped;
};

struct BookingRunHooks {
    std::function<void(int done)> progress;            // rows passed so far
    std::function<void(const ApplicantBooking&)> saved;  // after each booked row
};

// Books the applicants of `workTable` (a table of the applicant file's
// columns) on `batch`. `formName` names the screen in the logs. Raises
// zdb::DbError when the server cannot be reached to take the office.
BookingRunOutcome RunCollectiveBooking(const BookingBatch& batch, const QString& workTable, const QString& formName,
                                       const BookingRunHooks& hooks = {}, int batchSize = 1000);

}  // namespace partner
