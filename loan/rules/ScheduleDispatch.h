#pragma once
// Which schedule engine the loan entry's "Reset Jadwal" calls, and with which
// arguments: a decision table per group of loans. The 25th-day group (a
// product listed in KODE_PRODUK_PER25, the types "730", "740" and "700", or
// type "780" of product "53") and the normal group each have their rows; the
// first row that matches is taken. Without AKTIF_SKEMA_JT the first-
// generation engine serves every loan, with the 25th-day due dates exactly
// for the 25th-day group.

#include "loan/rules/ScheduleInput.h"

#include <QString>

namespace loan::rules {

// The loan terms on the form as the reset reads them (whole-number fields
// already taken as their integer values).
struct ResetFields {
    QString productCode;  // trimmed
    QString typeCode;     // trimmed
    QString termUnit;
    int instalments = 0;
    int billingDay = 0;
    int gracePeriods = 0;
    int billingFrequency = 1;  // freq_tagihan
    Amount principal;
    Amount rate;           // jml_suku_bunga
    Amount convertedRate;  // jml_suku_bunga_konversi
    bool effective = false;  // cb_typesukubunga on "EFEKTIF"
    Amount margin;
    QDate disbursement;
    bool inAdvance = false;
    Amount rate2, rate3;
    Amount share1, share2, share3;
    int count1 = 0, count2 = 0;
    int stages = 0;  // jml_angsuran_per
};

struct DispatchSettings {
    bool AKTIF_SKEMA_JT = false;
    QString KODE_PRODUK_PER25 = QStringLiteral("04");
    QString KODE_PRODUK_NORMAL = QStringLiteral("46");
    QString KRE_PRODUK_KREDIT_LANTO = QStringLiteral("71");
};

struct ScheduleCall {
    bool extended = false;  // BuildLoanScheduleEx, else BuildLoanSchedule
    bool day25Group = false;
    QString row;            // the table row taken, for the reader of a test
    ScheduleInput input;
};

bool InDay25ResetGroup(const QString& productCode, const QString& typeCode, const QString& KODE_PRODUK_PER25);

ScheduleCall ScheduleCallFor(const ResetFields& f, const DispatchSettings& s);

}  // namespace loan::rules
