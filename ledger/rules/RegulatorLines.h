#pragma once
// The balance sheet and the profit and loss in the line layout of the
// regulator's forms (acc_laporanbi_2010, forms "BS" and "IS"), computed in
// memory from the balances the ledger gives for the lines' account lists
// at one date: the current result in lines 307/308 (balance sheet) and
// 330/340, 360/370 (profit and loss), a negative header moved to its
// counterpart line (sandi_bi_minus), the totals, and whole thousands.

#include "platform/money/Amount.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace ledger::regulator {

// One layout line as stored, with the amounts the run fills.
struct Line {
    int id = 0;
    int hal = 0;
    QString sandi_bi;
    QString sandi_bi_minus;
    QString deskripsi;
    QString kode_perk;      // GL codes separated by ";", header codes allowed
    Amount saldo_satuan;    // in full
    Amount saldo_ribuan;    // in whole thousands
};

// The codes of an account list, trimmed, blanks left out.
QStringList ItemsOf(const QString& list);

// The lists the results are read from: "4" (income), "5" (expense), "6".
QStringList ResultLists();
// R1 = "4" less "5", C6 = "6", R2 = R1 less C6, from the balances of
// ResultLists() in their order.
struct Results {
    Amount r1, c6, r2;
};
Results ResultsOf(const QVector<Amount>& resultBalances);

// The balance sheet: each line's list balance (listBalances[i] for
// lines[i], signed), page 2's 307 the result R2 when it is not negative
// and 308 when it is not positive (kept negative).
void FillBalanceSheet(QVector<Line>& lines, const QVector<Amount>& listBalances, const Results& results);

// One code of a profit-and-loss line's list: its balance at the date with
// the closing journal's amount (what the ledger's list balance gives for
// the code alone), that closing amount, and whether it is a header.
struct LineItem {
    Amount total;
    Amount closing;
    bool header = false;
};

// The profit and loss: each line's absolute amount; a header item whose
// balances (without the closing amount) sum negative on a line with a
// counterpart (sandi_bi_minus) moves there; 330/340 from R1, 350 from C6,
// 360/370 from R2, and the totals. items[i] are lines[i]'s codes.
void FillProfitLoss(QVector<Line>& lines, const QVector<QVector<LineItem>>& items, const Results& results);

// saldo_ribuan = saldo_satuan / 1000 rounded to whole thousands, halves
// away from zero (as the server's ROUND does).
void FillThousands(QVector<Line>& lines);

}  // namespace ledger::regulator
