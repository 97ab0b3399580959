#pragma once
// What the instalment schedule generator is given: the loan's terms (the
// generator's parameters under their given names) and the settings it reads.

#include "platform/money/Amount.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <array>

namespace loan::rules {

struct ScheduleInput {
    int InstalmentCount = 0;       // n
    int BillingDay = 0;            // day of month of the instalments
    int GracePeriods = 0;          // g, added to the due dates
    Amount Principal;              // P
    Amount AnnualRate;             // R, percent per year
    Amount MarginAmount;           // type 400 only
    QString TypeCode;              // kre_kode_type.kode_type_kredit
    QString TermUnit;              // "B" month, "M" week, "H" day
    QDate DisbursementDate;
    bool InAdvance = false;        // the first instalment is paid at disbursement
    Amount AdminFee;               // written into `adm` of every row
    bool Day25Scheme = false;
    int WeekStep = 1;              // weeks between two instalments of unit "M"

    // Extended generator only.
    Amount Stage2Rate;             // R2, percent per year
    Amount Stage1Percent;          // p1
    Amount Stage2Percent;          // p2
    int Stage1Count = 0;           // s1
    bool RateIsAnnuity = false;
    bool ApplyRounding = true;
    int InstalmentPer = 0;
    bool UseRoundingUnit1 = false;
    Amount Stage3Rate;             // R3
    Amount Stage3Percent;          // p3
    int Stage2Count = 0;           // s2
    QString ProductCode;           // kre_produk.kode_produk
};

// The `parameter` settings the generator and its due-date rules read, under
// their keys, with their defaults. Texts where a rule compares the text.
struct ScheduleSettings {
    int64_t KRE_PEMBULATAN_PERHITUNGAN = 0;          // rounding unit C
    int KRE_PEMBULATAN_PERHITUNGAN_DESIMAL = 0;      // rounding digit D
    int64_t KRE_PEMBULATAN_PERHITUNGAN_1 = 0;        // C with UseRoundingUnit1
    int64_t KRE_PEMBULATAN_PERHITUNGAN_2 = 500;      // C of the programme product
    QString KRE_PRODUK_KREDIT_LANTO = QStringLiteral("71");
    bool SETTING_BUNGA_NOL_500 = false;              // "YA": type 500 rows carry no interest
    bool KRE_SETTING_ANGSURAN_TETAP = true;          // "YA": the residue keeps the last total

    QString TGL_REPLACE_PER25 = QStringLiteral("25");
    int TGL_MAX_PER25 = 25;
    bool SETTING_REPLACE_ALL_PER02 = false;
    int TGL_REPLACE_ALL_PER25 = 25;
    bool AKTIF_SKEMA_JT = false;
    std::array<int, 6> TGL_REPLACE_PER26_31 = {2, 3, 4, 5, 6, 7};  // days 26 .. 31

    // Programme holidays of the weekly cursor: a Sunday while
    // SYS_TRANSAKSI_MINGGU is "TIDAK", a Saturday while SYS_TRANSAKSI_SABTU
    // is "TIDAK", or a date of hari_libur_tolu.
    bool SYS_TRANSAKSI_MINGGU = true;
    bool SYS_TRANSAKSI_SABTU = true;
    QSet<QDate> hari_libur_tolu;

    bool IsProgrammeHoliday(const QDate& date) const;
};

}  // namespace loan::rules
