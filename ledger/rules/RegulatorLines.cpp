/*
 * Fills the lines of the regulator's two forms in memory. ResultsOf turns the balances of the
 * ResultLists into one Results value, and both fill functions take their result lines from it.
 * FillBalanceSheet or FillProfitLoss writes saldo_satuan, and FillThousands must run after them
 * because it derives saldo_ribuan from that field. Lines are found by their trimmed sandi_bi, so a
 * code the layout lacks adds nothing to a total and is not written.
 */
#include "ledger/rules/RegulatorLines.h"

namespace ledger::regulator {

namespace {

Amount sumOf(const QVector<Line>& lines, std::initializer_list<int> codes)
{
    Amount sum;
    for (const Line& l : lines)
        for (int c : codes)
            if (l.sandi_bi.trimmed() == QString::number(c))
                sum += l.saldo_satuan;
    return sum;
}

void setLine(QVector<Line>& lines, int code, Amount value)
{
    for (Line& l : lines)
        if (l.sandi_bi.trimmed() == QString::number(code))
            l.saldo_satuan = value;
}

// A result split over a profit line and a loss line.
void split(QVector<Line>& lines, int profit, int loss, Amount value)
{
    // A value of 50 gives profit 50 and loss 0, -50 gives profit 0 and loss 50, and zero clears
    // both lines.
    setLine(lines, profit, value > Amount() ? value : Amount());
    setLine(lines, loss, value > Amount() ? Amount() : value.abs());
}

}  // namespace

QStringList ItemsOf(const QString& list)
{
    QStringList out;
    for (const QString& item : list.split(u';'))
        if (!item.trimmed().isEmpty())
            out << item.trimmed();
    return out;
}

QStringList ResultLists() { return {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}; }

Results ResultsOf(const QVector<Amount>& b)
{
    Results r;
    // value() reads a missing balance as zero. Balances of 100, 60 and 10 give r1 = 40 and r2 =
    // 30.
    r.r1 = b.value(0) - b.value(1);
    r.c6 = b.value(2);
    r.r2 = r.r1 - r.c6;
    return r;
}

void FillBalanceSheet(QVector<Line>& lines, const QVector<Amount>& listBalances, const Results& r)
{
    for (int i = 0; i < lines.size(); ++i) {
        Line& l = lines[i];
        // A line with a blank account list gets zero whatever listBalances holds at its index.
        Amount amount = ItemsOf(l.kode_perk).isEmpty() ? Amount() : listBalances.value(i);
        if (l.hal == 2 && l.sandi_bi.trimmed() == u"307")
            amount = r.r2 >= Amount() ? r.r2 : Amount();
        if (l.hal == 2 && l.sandi_bi.trimmed() == u"308")
            amount = r.r2 <= Amount() ? r.r2 : Amount();
        l.saldo_satuan = amount;
    }
}

void FillProfitLoss(QVector<Line>& lines, const QVector<QVector<LineItem>>& items, const Results& r)
{
    // All lines are cleared before the main loop because a counterpart may receive its amount
    // before or after its own turn.
    for (Line& l : lines)
        l.saldo_satuan = Amount();
    for (int i = 0; i < lines.size(); ++i) {
        const QString counterpart = lines[i].sandi_bi_minus.trimmed();
        Amount amount;
        for (const LineItem& item : items.value(i)) {
            // With total -80 and closing 20 the balances are -100: this line is brought back to 20
            // and the counterpart gains 100.
            amount += item.total;
            // A header whose balances sum negative belongs to its counterpart
            // line: this line is brought back by that much, the counterpart
            // gets it.
            const Amount balances = item.total - item.closing;
            if (item.header && !counterpart.isEmpty() && balances < Amount()) {
                amount += balances.abs();
                for (Line& other : lines)
                    if (other.sandi_bi.trimmed() == counterpart)
                        other.saldo_satuan += balances.abs();
            }
        }
        const QString code = lines[i].sandi_bi.trimmed();
        if (code == u"330")
            amount = r.r1 < Amount() ? Amount() : r.r1;
        if (code == u"340")
            amount = r.r1 > Amount() ? Amount() : r.r1;
        // Added, not assigned, so that an amount already moved here from another line survives.
        lines[i].saldo_satuan += amount.abs();
    }
    setLine(lines, 100, sumOf(lines, {112, 113, 114, 115, 116, 120, 129, 131, 139, 140, 149}));
    setLine(lines, 150, sumOf(lines, {161, 166, 167, 168, 169, 171, 172, 173, 179, 181, 182, 190, 201, 202, 209, 206, 207, 208, 210,
                                      220, 230, 241, 243, 245, 250, 269}));
    // 290 and 300 keep their own amounts inside their totals.
    setLine(lines, 290, sumOf(lines, {290, 291, 292, 293, 294}));
    setLine(lines, 300, sumOf(lines, {300, 301, 302, 303, 304}));
    // Reads 100 and 150 back from the lines, so both totals must be set first.
    split(lines, 270, 280, sumOf(lines, {100}) - sumOf(lines, {150}));
    split(lines, 310, 320, sumOf(lines, {290}) - sumOf(lines, {300}));
    setLine(lines, 350, r.c6.abs());
    split(lines, 360, 370, r.r2);
}

void FillThousands(QVector<Line>& lines)
{
    // Rounding to a multiple of 1000 comes first, so the division leaves no remainder: 1,500
    // becomes 2,000 and then 2.
    for (Line& l : lines)
        l.saldo_ribuan = Amount::fromUnits(l.saldo_satuan.roundTo(Amount::fromInt(1000), RoundMode::HalfUp).units() / 1000);
}

}  // namespace ledger::regulator
