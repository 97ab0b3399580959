#pragma once
// The instalment payment in memory: the arrears and the current bill from a
// loan's rows, the split of a typed total over the unpaid schedule, the
// total of the payment's parts, the payoff figures and the early-payoff
// penalty, the accrued-interest share of the interest paid, the cash
// receipt number, and the texts of the request, the activity log and the
// notice. The screen reads the rows and settings, these functions compute.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace loan::rules {

// One kretrans row as the payment screen reads it.
struct KreMovement {
    QDate tgl_trans;
    int my_kode_trans = 0;
    int angsuran_ke = 0;
    Amount pokok;
    Amount bunga;
    Amount denda;
    Amount adm_lainnya;
    std::optional<qint64> trans_id_source;  // none: the row derives from no other row
    int family() const { return my_kode_trans / 100; }
};

// Principal, interest, penalty and administration: the four columns the
// arrears, the current bill and the payoff are shown in.
struct FourFigures {
    Amount pokok;
    Amount bunga;
    Amount denda;
    Amount adm;
    Amount total() const { return pokok + bunga + denda + adm; }
};

// ---- Arrears and the current bill

// The arrears date: the due date of the loan's bill (200) in the calendar
// month of the transaction, the day before the transaction when that bill
// falls after it; the day before the transaction when the month has no
// bill, except in the month of the disbursement, where it is one month after
// the disbursement less one day (the first bill is then the current one).
QDate ArrearsDate(const std::vector<KreMovement>& rows, const QDate& tgl_transaksi, const QDate& tgl_realisasi);

struct ArrearsAndBill {
    QDate arrearsDate;
    FourFigures tunggakan;   // billed (2xx) less paid (3xx) up to the arrears date
    FourFigures tagihan;     // billed in the month after the arrears date
    int angsuran_ke = 0;     // the highest instalment number of that month
    QString tunggakanCaption;  // "Tunggakan s/d dd MMM yyyy"
    QString tagihanCaption;    // "Tagihan Ke n : dd MMM yyyy s/d dd MMM yyyy"
};
// The arrears up to the arrears date and the bill of the month after it,
// column by column: the arrears are the bills less the payments dated up to
// the arrears date (below 0 when paid ahead); the bill is what falls due in
// the month after. Only when the arrears of a column are above 0 and the
// payments of that month cover them are they taken as settled: the arrears
// become 0 and the bill is reduced by what those payments left over. A
// payment that covers only part of the arrears changes neither figure, and
// arrears paid ahead do not reduce the bill: the proposal over the open
// schedule (ProposedPayment) takes what has been paid into account.
ArrearsAndBill ComputeArrearsAndBill(const std::vector<KreMovement>& rows, const QDate& tgl_transaksi,
                                     const QDate& tgl_realisasi);

// ---- The typed total over the schedule

// One schedule line with what has been paid of it (the work table `test`).
struct ScheduleLine {
    int angke = 0;
    QDate tgl_jt_tempo;
    Amount pokok;
    Amount byr_pokok;
    Amount bunga;
    Amount byr_bunga;
    Amount unpaidPokok() const { return pokok - byr_pokok; }
    Amount unpaidBunga() const { return bunga - byr_bunga; }
    bool open() const { return unpaidPokok() > Amount() || unpaidBunga() > Amount(); }
};

struct SplitResult {
    Amount pokok;
    Amount bunga;
    std::optional<int> angsuran_ke;  // the last line taken; none when nothing was taken
};
// The typed total over the open lines in due-date order: while something
// is left and the line's scheduled principal or scheduled interest fits in
// it, the line's unpaid principal is taken whole (even beyond what is
// left), then its unpaid interest when what is left covers it. What no line
// takes is dropped.
SplitResult SplitPayment(const std::vector<ScheduleLine>& openLines, Amount typedTotal);

// What the screen proposes when a loan is loaded, in two steps: the sum of
// the four arrears split over the open lines, then what that took plus the
// four figures of the current bill split again. The total proposed is the
// principal and interest of the second split. Lines falling due after
// `dueBy` (when valid) are left to a later payment: the save lets no more
// than the bills up to the end of the payment's month go without an
// authoriser, and the amount proposed must be one it takes (the bill of the
// month after, shown as the current bill once this month's bill is past,
// was proposed and then refused).
SplitResult ProposedPayment(const std::vector<ScheduleLine>& openLines, const ArrearsAndBill& ab,
                            const QDate& dueBy = QDate());

// ---- The payment's parts

struct PaymentParts {
    Amount pokok;
    Amount bunga;
    Amount denda;
    Amount adm;            // early-payoff penalty ("Pinalty")
    Amount tab;            // compulsory savings
    Amount biaya_tagih;    // collection fee
    Amount disc_denda;
    Amount disc_angsuran;
    Amount disc_pokok;
    Amount disc_bunga;
};
// The penalty discount is at most the penalty (0 when that is negative).
Amount CappedPenaltyDiscount(const PaymentParts& p);
// pokok + bunga + denda + adm + tab + biaya tagih less the four discounts,
// the penalty discount capped first.
Amount PaymentTotal(const PaymentParts& p);

// ---- Payoff

// The early-payoff penalty: `ratePercent` (KRE_DENDA_PELUNASAN) per cent of
// the outstanding principal, to the cent, halves up. A rate that is no
// number counts as the default 5.
Amount PayoffPenalty(const QString& ratePercent, Amount outstanding);
// What a payoff asks: the whole outstanding principal, the interest of the
// arrears and of the current bill, the penalty due, and their
// administration plus the early-payoff penalty.
FourFigures PayoffFigures(Amount outstanding, const ArrearsAndBill& ab, Amount dendaDue, Amount penalty);

// ---- Accrued interest

// The part of the interest paid that settles interest already accrued: the
// accruals (4xx) of the month before the transaction's month less the
// reversals (5xx) from the first of the transaction's month up to the
// transaction that earlier payments made (trans_id_source below the new
// payment's own id `paymentId`; a reversal derived from no row is none of
// them), at most the interest paid and never below 0.
Amount AccrualShare(const std::vector<KreMovement>& accrualRows, const QDate& tgl_transaksi, qint64 paymentId,
                    Amount bungaPaid);

// ---- Receipts

// The cash receipt's template: "11", the server's date as ddMMyy and the
// setting NPKT, which must be digits (blank or anything else counts as
// "0"), then "." and a running number of four digits. The first part alone
// was every cash receipt of the day at once: an instalment and a payoff of
// two loans printed and booked one number.
QString CashReceiptTemplate(const QDate& serverDate, const QString& npkt);

// ---- Texts

struct RequestFacts {
    QString codeText;      // the code as the list shows it
    QString kode_trans;
    QDate tgl_transaksi;
    QDate tgl_transfer;
    QString no_rekening;
    QString nama;
    QString alamat;
    int angsuran_ke = 0;
    PaymentParts parts;
    Amount total;
    QString keterangan;
    QString teller;
};
// The request text of "TRANSAKSI_KRE", lines joined by CR LF, no line
// break after the last one.
QString PaymentRequestText(const RequestFacts& f);

// The activity-log line of a payment (and, behind "Cetak Validasi " or
// "Cetak BSA ", of its prints).
struct ActivityFacts {
    QString codeText;
    QString no_rekening_tabungan;
    QString kode_perk;
    QDate tgl_transaksi;
    QString no_rekening;
    QString no_bss;
    QString nama;
    QString totalShown;
};
QString PaymentActivityText(const ActivityFacts& f);

// The body of an authorisation notice: the request text, the approver, the
// user and the program that sent it.
QString AuthorisationNoticeBody(const QString& requestText, const QString& approverName, const QString& user);
inline const QString NoticeSubjectPrefix = QStringLiteral("Laporan Hasil Otorisasi Transaksi No.Rek : ");

// "dd MMM yyyy" as the captions show dates.
QString CaptionDate(const QDate& d);

}  // namespace loan::rules
