#pragma once
// The risk-weighted-assets report's figures that no SQL gives, computed once
// per print without a widget or a connection: the year's result placed in
// the profit or the loss line, core capital K, the general allowance capped
// at 1.25 % of the risk-weighted assets T, the item capped at half of K,
// supplementary capital S, capital C against the 8 % minimum M, the
// classified productive assets, the soundness ratings and the month-ends of
// the average assets.
//
// Rounding: what the report's statements round on the server (ROUND on
// exact decimals, and the whole-rupiah columns of its work table) rounds
// halves away from zero; what the screen rounds itself rounds halves to the
// even neighbour.

#include "platform/money/Amount.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

namespace ledger::atmr {

// One line of the report's work table (acc_camel's columns that count).
struct Line {
    int id = 0;
    QString jenis;      // "ATMR", "MODAL1", "MODAL2", "LAINNYA"
    Amount bobot;       // risk weight in percent
    Amount nominatif;   // balance from the GL accounts or the loans
    Amount ppapwd;      // required allowance of the loans
    Amount nominal;     // thousands of rupiah
    Amount atmr;        // weighted
};

Amount serverRound(Amount a);  // whole, halves away from zero
Amount clientRound(Amount a);  // whole, halves to even

// The weighting of every line: nominal = (nominatif - ppapwd) / 1000,
// atmr = nominal x weight / 100, both rounded on the server.
void weigh(QVector<Line>& lines);

struct Capital {
    Amount P;    // the year's result before tax (line 60's balance)
    Amount L;    // P in thousands
    Amount N;    // L less 12.5 % tax
    Amount K;    // core capital
    Amount T;    // risk-weighted assets
    Amount S;    // supplementary capital counted
    Amount C;    // K + S
    Amount M;    // 8 % of T
    Amount D;    // |C - M|
};

// The capital steps on the lines (60, 61, 62, 64, 71, 73, 74, 75 written in
// place). `trz`: the institution's initials are "TRZ" (the allowance counts
// its cap, S the weighted supplementary capital).
Capital placeCapital(QVector<Line>& lines, bool trz);

// The classified productive assets in thousands: the balances of quality
// class "2" weigh 50 %, "3" 75 %, "4" 100 %, others nothing (by class).
Amount classifiedAssets(const QHash<QString, Amount>& balanceByClass);

enum class Ratio { Car, Kap, Ppap, Roa, Bopo, Cash, Ldr };
// a / b x 100 (0 when b is 0), four decimals.
Amount percent(Amount a, Amount b);
// "Sehat", "Cukup Sehat", "Kurang Sehat" or "Tidak Sehat" by the ratio's
// bands.
QString rating(Ratio ratio, Amount percentValue);
// The rating of the pair a / b x 100 (b 0: as a ratio of 0), judged on the
// exact quotient: 7.996 % of capital is short of the 8 % edge even though
// it shows as 8.00.
QString rating(Ratio ratio, Amount a, Amount b);

// What the loan pass gives besides the lines, in rupiah.
struct LoanTotals {
    Amount classified;         // classified productive assets, thousands (classifiedAssets)
    Amount requiredAllowance;  // the loans' required allowance, rupiah
    Amount nonPerformingOwn;   // balances whose own class is not "1"
    Amount nonPerformingBi;    // balances whose regulator class is not "1"
};

// One ratio: numerator a over denominator b, as the report prints them.
struct Pair {
    Amount a, b;
};

// The report's numerator and denominator of each ratio, from the placed
// lines, the capital figures, the loan totals and the average assets (A12,
// rupiah). Every pair is in thousands, the allowance pair too (the loans'
// required allowance, summed in rupiah, is divided).
struct Pairs {
    Pair capital, kap, ppap, roa, bopo, cash, ldr, roe, nplOwn, nplBi;
};
Pairs reportPairs(const QVector<Line>& lines, const Capital& capital, const LoanTotals& loans, Amount averageAssets);

// The month-ends from January of the report date's year up to the report
// date's month, each the last day of its month.
QVector<QDate> monthEnds(const QDate& reportDate);
// The average of the month-end balances, each rounded first.
Amount averageAssets(const QVector<Amount>& monthEndBalances);

}  // namespace ledger::atmr
