/*
 * Works out the lines of a passbook or card print and the position to store after it. The stored
 * position gives a proposal, the teller's answer gives a start line, and BuildPrint lays out the
 * rows from there with a running balance. It tracks the passbook in physical lines and turns the
 * result back into a logical line at the end.
 */
#include "savings/rules/PassbookRules.h"

namespace savings::rules {

namespace {

constexpr int kPassbookPrintable = 35;
constexpr int kPassbookFoldStart = 17;  // the last line above the fold
constexpr int kPassbookPhysical = 37;
constexpr int kCardLines = 62;

}  // namespace

BookLayout LayoutOf(const QString& setting)
{
    return setting.trimmed().toUpper() == u"BUKU" ? BookLayout::Passbook : BookLayout::Card;
}

int ProposedStart(int baris_buku) { return baris_buku > 0 ? baris_buku + 1 : 1; }

StartAnswer ReadStartAnswer(bool accepted, const QString& answer, int proposal)
{
    StartAnswer a;
    a.start = proposal;
    const QString text = answer.trimmed();
    if (!accepted || text.isEmpty())
        return a;
    // isDigit also accepts the digits of other scripts, so the second test keeps to ASCII. A sign
    // or a decimal point is refused too.
    for (QChar ch : text)
        if (!ch.isDigit() || ch.unicode() > 127) {
            a.refusal = QStringLiteral("Masukkan hanya angka...!");
            return a;
        }
    bool ok = false;
    const int n = text.toInt(&ok);
    // A number too long for an int is no line of any page: the top.
    a.start = ok && n >= 1 ? n : 1;
    return a;
}

std::optional<QString> RunRefusal(const QList<int>& marked)
{
    // The order given counts: 3, 4, 5 passes, while 3, 5 or 4, 3 or a repeated row is refused. An
    // empty list or a single row passes.
    for (int i = 1; i < marked.size(); ++i)
        if (marked[i] != marked[i - 1] + 1)
            return QStringLiteral("Maaf, Harus dipilih secara berurutan ...!");
    return std::nullopt;
}

PrintPlan BuildPrint(BookLayout layout, int start, bool carryForward, Amount opening, const std::vector<PrintMovement>& rows)
{
    PrintPlan p;
    const bool book = layout == BookLayout::Passbook;
    if (book)
        carryForward = true;
    int L = start < 1 ? 1 : start;
    if (L > (book ? kPassbookPrintable : kCardLines))
        L = 1;
    p.startLine = L;
    Amount g = opening;
    auto blank = [&] { p.lines.push_back(PrintLine{}); };
    auto carry = [&] {
        PrintLine l;
        l.kind = PrintLine::Kind::CarryForward;
        l.saldo_akhir = g;
        l.user_id = QStringLiteral("0");
        p.lines.push_back(l);
    };
    // b: the physical line the next movement goes on (passbook); e: the
    // carry-forward lines written so far less one when the print does not
    // start at the top (card).
    int b = !book ? L : L <= kPassbookFoldStart ? L : L + 2;
    int e = L > 1 ? -1 : 0;
    if (b > 1) {
        for (int i = 1; i < b; ++i)
            blank();
    } else if (carryForward) {
        carry();
        if (book)
            b = 2;
    }
    for (int k = 0; k < int(rows.size()); ++k) {
        const PrintMovement& m = rows[size_t(k)];
        g = g + m.setor - m.tarik;
        PrintLine l;
        l.kind = PrintLine::Kind::Movement;
        l.tgl_trans = m.tgl_trans;
        l.kode_trans = m.sandi_trans;
        if (m.setor != Amount())
            l.setor = m.setor;
        if (m.tarik != Amount())
            l.tarik = m.tarik;
        l.saldo_akhir = g;
        l.user_id = m.userid;
        p.lines.push_back(l);
        if (book) {
            if (b == kPassbookFoldStart) {
                blank();
                blank();
                b = kPassbookFoldStart + 3;
            } else if (b == kPassbookPhysical) {
                carry();
                b = 2;
            } else {
                ++b;
            }
        } else if (carryForward && (L + e + k + 1) % kCardLines == 0) {
            carry();
            ++e;
        }
    }
    if (book) {
        const int last = b - 1;
        p.storedPosition = last > kPassbookFoldStart ? last - 2 : last;
    } else {
        const int n = L + int(rows.size()) + e;
        p.storedPosition = n > kCardLines ? n - (n / kCardLines) * kCardLines : n;
    }
    return p;
}

}  // namespace savings::rules
