#pragma once
// The effective-interest engines against the database: they read a loan's
// planned or billed instalments, compute in memory (loan/rules) and write the
// caller's work table (a copy of kre_jadwal_eir or kre_jadwal_ckpn_individual
// in the temporary schema, named "schema.table") and the write-back columns,
// all inside the caller's open transaction. Nothing here commits; a refusal
// of the engine (no yield, no rate) or a statement that fails leaves the
// error in the result and the caller rolls back.

#include "loan/rules/CkpnSchedule.h"
#include "loan/rules/EirAmortisation.h"
#include "platform/db/SqlConnection.h"

namespace loan {

struct SavedEir {
    rules::EirSchedule schedule;  // rows, unamortised cost and fee on the as-of date, yield
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Replaces the loan's code-200 rows of the work table with the effective-
// interest amortisation table built from its billed instalments (kretrans).
SavedEir BuildEirSchedule(zdb::SqlConnection& c, const QString& workTable, const QString& no_rekening,
                          const rules::EirInput& in);

struct SavedCkpn {
    rules::CkpnSchedule schedule;  // rows, rate, carrying amount and present value, sums
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// A loan being set up: from its rows of kre_jadwal_angsuran; the fee shares,
// effective interest and amortisation go back into those rows.
SavedCkpn BuildCkpnScheduleFromPlan(zdb::SqlConnection& c, const QString& workTable, const QString& no_rekening,
                                    const rules::CkpnInput& in);

enum class CkpnMode { WriteBack = 0, Impairment = 1 };

struct CkpnAssessment {
    int lastPaidInstalment = 0;
    int estimatedInstalment = 0;
    QDate assessmentDate;
    QDate maturityDate;
};

// A running loan: from its billed rows (kretrans, my_kode_trans 200). The
// write-back mode stores the effective interest and amortisation in the
// billed rows; the impairment mode leaves them alone and adds the estimate
// (rows with my_kode_trans 300), reading HITUNG_ESTIMASI_CKPN_BUNGA and
// KRE_PEMBULATAN_PERHITUNGAN_DESIMAL.
SavedCkpn BuildCkpnSchedule(zdb::SqlConnection& c, const QString& workTable, const QString& no_rekening,
                            const rules::CkpnInput& in, CkpnMode mode, const CkpnAssessment& assessment);

// The month-end batches compute a loan from what they read under its lock
// and save it in one script: the rows go straight into the stored tables
// (`table`: MainTable or a qualified name of the caller's), each row under
// the master id `idExpr` (a value or a variable the script sets), every
// statement ended by ";", no work table in between.
// The code-200 rows of an effective-interest table.
QStringList EirTableStatements(zdb::SqlConnection& c, const QString& table, const QString& idExpr, const QString& no_rekening,
                               const rules::EirSchedule& schedule);
// The rows of a cash-flow schedule.
QStringList CkpnScheduleStatements(zdb::SqlConnection& c, const QString& table, const QString& idExpr,
                                   const QString& no_rekening, const rules::CkpnSchedule& schedule);
// What the write-back mode writes into the loan's billed rows of kretrans;
// empty when the schedule writes nothing back.
QString CkpnBillsWriteBackStatement(zdb::SqlConnection& c, const QString& no_rekening, const rules::CkpnSchedule& schedule);

struct FeeSpreadStatements {
    QString sql;    // one UPDATE of kretrans per instalment still to come, each ended by ";", joined by blanks
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The statements that add provision, administration fee and transaction cost
// to eir_provisi, eir_adm and eir_biaya of the loan's billed instalments from
// the next one (get_next_angsuran of the account and date) on, in proportion
// to their interest. It only reads; the caller appends the text to its save
// script.
FeeSpreadStatements BuildFeeSpreadSql(zdb::SqlConnection& c, const QString& no_rekening, const QDate& date,
                                      Amount provision, Amount adm, Amount cost);

}  // namespace loan
