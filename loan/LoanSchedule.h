#pragma once
// The instalment schedule generator against the database: reads its settings
// and the programme holidays, builds the rows in memory (loan/rules) and
// writes them into kre_jadwal_angsuran inside the caller's save transaction.
//
// Nothing here commits. A row that cannot be written fails the whole call
// with the server's reason; the caller rolls its transaction back, so no
// schedule is ever left half written, and the residue correction (done in
// memory before writing) never has to make up for a missing row. A loan
// simulation calls loan::rules::BuildLoanScheduleEx with ReadScheduleSettings
// and shows the rows without writing any.

#include "loan/rules/Schedule.h"
#include "platform/db/SqlConnection.h"

#include <QStringList>
#include <vector>

namespace loan {

// The generator's settings (missing keys are added with their defaults) and
// every date of hari_libur_tolu: the weekly cursor can start weeks before the
// disbursement (an anchor early in the month, negative grace periods), so no
// lower bound would be safe, and the programme's days off are few. False with
// the reason when a numeric setting holds something else than a number; a
// blank rounding setting counts as 0.
bool ReadScheduleSettings(rules::ScheduleSettings& settings, QString& error, zdb::SqlConnection* connection = nullptr);

struct SavedSchedule {
    std::vector<rules::JadwalAngsuranRow> rows;
    QStringList trans_ids;   // of the rows written, in row order
    QString dayCountNote;    // type 500
    QString error;           // nothing was written (or the caller must roll back)
    bool ok() const { return error.isEmpty(); }
    // "(id1,id2,...)" — "(0)" without rows — then ";" and the day-count note.
    QString ResultText() const;
};

// Builds the schedule and writes its rows with `no_rekening` (empty: the
// caller stamps the account on trans_ids in its save script).
SavedSchedule BuildLoanSchedule(zdb::SqlConnection& c, const rules::ScheduleInput& in, const QString& no_rekening = {});
SavedSchedule BuildLoanScheduleEx(zdb::SqlConnection& c, const rules::ScheduleInput& in,
                                  const QString& no_rekening = {});

// Writes rows inside the caller's open transaction with multi-row INSERTs and
// hands back their identifiers. A call whose rows fit one statement (one
// loan's schedule) sends it as a statement prepared on the server, kept for
// the session, with the same values bound.
bool WriteLoanSchedule(zdb::SqlConnection& c, const std::vector<rules::JadwalAngsuranRow>& rows,
                       const QString& no_rekening, QStringList& trans_ids, QString& error);

// One loan's rows for WriteLoanSchedules (the rows stay the caller's).
struct ScheduleToWrite {
    QString no_rekening;
    const std::vector<rules::JadwalAngsuranRow>* rows = nullptr;
};

// The same for many loans at once, as a save of many loans writes them: the
// rows of all loans go in multi-row INSERTs of 2,000 rows, loans packed
// together, one round trip per statement instead of one per loan.
// trans_ids[i] gets loan i's identifiers in row order. On failure nothing is
// handed back and the caller rolls back.
bool WriteLoanSchedules(zdb::SqlConnection& c, const std::vector<ScheduleToWrite>& loans,
                        std::vector<QStringList>& trans_ids, QString& error);

// The same rows as statements for the caller's own save script.
QStringList ScheduleInsertSql(zdb::SqlConnection& c, const std::vector<rules::JadwalAngsuranRow>& rows,
                              const QString& no_rekening);

}  // namespace loan
