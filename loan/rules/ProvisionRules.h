#pragma once
// The required loan-loss provision ("PPAPWD") of one loan at a report date
// and at a comparison date one week or one month earlier, without a widget
// or a connection: the caller reads the loan row, its transaction figures
// and what the server's functions and code tables say about it, and this
// computes the quality class movement, the counted collateral, the rate and
// the provision.
//
// The rules change on fixed dates, each compared as a calendar day:
//   - up to 2019-11-30 the classes are read on the four-class scale
//     (1 current, 2 substandard, 3 doubtful, 4 and above loss) and every
//     class above 1 is non-performing; from 2019-12-01 five classes, and
//     3 to 5 are non-performing;
//   - class 2 takes 0.5 % up to 2020-11-30, 1 % up to 2021-11-30, then 3 %;
//   - from 2021-06-30 to 2022-07-28 the values of collateral documents lent
//     out of the vault are taken off the loan's collateral values; from
//     2022-07-29 a lent document changes the binding percentage instead;
//   - a loan disbursed on or after 2015-03-31 that replaced an old account
//     and is still in its first three instalments takes the old account's
//     class.
// Rates are percent numbers (0.5 means 0.5 %); a provision is the base times
// the rate over 100, to four decimals with halves away from zero (the work
// tables keep two decimals).

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace loan::rules {

// Fixed for one run of the report.
struct ProvisionContext {
    QDate reportDate;                  // D (tgl2)
    int reportKind = 0;                // cb_report: 0 plain, 1 weekly comparison, 2 monthly comparison
    bool ignoreCollateral = false;     // flg_minus_diperhitungkan
    QString persenIkatanPinjam = QStringLiteral("60");  // setting PERSEN_IKATAN_PINJAM, as read
    QString ikatanAgunanPinjam = QStringLiteral("Z");   // setting IKATAN_AGUNAN_PINJAM
};

// The comparison date D1: a week before D (kind 1), else the last day of
// the month before D's month.
QDate provisionComparisonDate(const QDate& reportDate, int reportKind);
// True when D is read on the four-class scale (up to 2019-11-30).
bool fourClassScale(const QDate& reportDate);
// The lowest class that counts as non-performing at D: 2 on the four-class
// scale, else 3.
int firstNonPerformingClass(const QDate& reportDate);
// The provision rate (percent) of a class at D.
Amount provisionRate(int kolek, const QDate& reportDate);
// Whole months between two dates: days / 30.4375, truncated, never below 0.
int monthsBetween(const QDate& from, const QDate& to);
// "Tetap", "Baru", "Naik", "Turun" or "Keluar" from the class at the
// comparison date to the class at the report date; empty outside 1 to 5.
QString classMovement(int kolekAtReportDate, int kolekAtComparisonDate);

// Whether the run asks the custody status of the loan's collateral items at
// D, and whether it then takes their values off (the 2021-06-30 to
// 2022-07-28 window) or changes the binding (from 2022-07-29).
enum class LentCollateralRule { None, DeductValues, ChangeBinding };
LentCollateralRule lentCollateralRule(const QDate& reportDate);

// The loan row (kredit) as the loan selection gives it.
struct ProvisionLoan {
    QString no_rekening;
    QString type_kredit;
    QDate tgl_realisasi, tgl_jatuh_tempo;
    QString jenis_agunan, ikatan_agunan;
    Amount nilai_taksasi_agunan, harga_pasar, nilai_njop_agunan, nilai_apht_agunan;
    std::array<QString, 5> agunan_id;
    QString no_rekening_old;
    QString no_rekening_old_kolek = QStringLiteral("1");  // as read; NULL reads 1
    QString status_kredit;
};

// The loan's transaction figures up to D (and the outstanding up to D1),
// with the server's arrears frequencies and classes at both dates.
struct ProvisionFigures {
    Amount baki_debet, baki_debet2, angsuran_perbulan;
    Amount jumlah_pokok_bulan_ini, jumlah_bunga_bulan_ini, jumlah_angsuran_bulan_ini;
    Amount jumlah_pokok, jumlah_bunga, jumlah_tunggakan;
    Amount ft_pokok, ft_bunga, ft_pokok2, ft_bunga2;
    QString kolek, kolek2;  // the class function's answers, as read
};

// Binding data: of the loan row, or of the earliest binding-history row on
// or after D (the values in force before that change).
struct BindingData {
    QString jenis_agunan, ikatan_agunan;
    Amount nilai_taksasi_agunan, harga_pasar, nilai_njop_agunan, nilai_apht_agunan;
};

// A collateral item the loan names, with what the run read about it.
struct CollateralItem {
    QString agunan_id;
    QString status;  // get_status_jaminan; "PINJAM": its document is lent out
    Amount nilai_taksasi_detail, nilai_njop_detail, nilai_apht_detail;  // kre_agunan (deduction window only)
};

// What the run read from the server for one loan besides its figures.
struct ProvisionReads {
    QString ptab;                       // get_ptab (type "300" only)
    std::optional<BindingData> history; // kredit_ikatan_history's row, when there is one
    QString nilai_acuan;                // of the binding code (before any change): the value column
    Amount persen_default;              // of the binding code: the binding percentage
    QVector<CollateralItem> items;      // the non-blank agunan_id1..5 in order (statuses read when a rule asks)
    QString next_angsuran;              // get_next_angsuran, read when the loan names an old account
    QString tgl_macet;                  // get_tgl_macet: 'yyyy-mm-dd' or empty
};

struct ProvisionResult {
    QDate tgl_realisasi, tgl_jatuh_tempo;  // effective (type "300": the current period)
    bool ptab = false;
    // Type "300" only: instalments, extensions, rate, amount, arrears and the
    // monthly interest from the record.
    int ptab_jml_angsuran = 0, ptab_perpanjangan = 0;
    Amount ptab_suku_bunga, ptab_jml_pinjaman;
    Amount ptab_tunggakan_pokok, ptab_tunggakan_bunga, ptab_jumlah_tunggakan, ptab_bunga_perbulan;

    QString jenis_agunan, ikatan_agunan;
    Amount nilai_taksasi_agunan, nilai_njop_agunan, nilai_apht_agunan;
    Amount persen_ikatan_agunan, jumlah_diperhitungkan;
    int ft_jt = 0, ft_jt2 = 0;
    QString tgl_macet;  // "dd/MM/yyyy" or empty
    int kolek = 0, kolek2 = 0;
    Amount persen_ppap, jumlah_ppap, persen_ppap2, jumlah_ppap2;
    QString status_npl;
};

// The result, or the reason the run must stop: a value the computation
// reads as a number or a date that is not one (named with the account).
struct ProvisionOutcome {
    std::optional<ProvisionResult> result;
    QString error;
};

ProvisionOutcome computeProvision(const ProvisionContext& context, const ProvisionLoan& loan,
                                  const ProvisionFigures& figures, const ProvisionReads& reads);

// Whether the loan can count as rescheduled at D before its next-instalment
// number is known (the reader asks the server for it only then).
bool mayBeRescheduled(const ProvisionLoan& loan, const QDate& effectiveDisbursement);

}  // namespace loan::rules
