/*
 * Turns journal lines and a transaction row into the slip's text. JournalSourceOf says which
 * voucher to look up, LinesOfAmount narrows its lines where the source asks for that, and one of
 * the layout functions builds the text that ReprintText then wraps. The layouts take time and
 * description from the first journal line, so the order of the lines matters.
 */
#include "reports/accounting/rules/ValidationTexts.h"

#include <QStringList>

namespace reports::validation {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Every part gets its line end, the last one too, and an empty part still takes up a blank line.
QString lines(const QStringList& parts)
{
    QString out;
    for (const QString& p : parts)
        out += p + kCrLf;
    return out;
}

}  // namespace

bool UsesJournalLines(Kind kind, const QString& settingValidasi)
{
    return kind == Kind::Journal || settingValidasi.trimmed() == u"QOV";
}

JournalSource JournalSourceOf(Kind kind, const SourceRow& row)
{
    JournalSource s;
    switch (kind) {
    case Kind::Journal:
        s.byTransId = true;
        s.trans_id_source = row.id;
        break;
    case Kind::Loan:
        s.modul_id_source = QStringLiteral("KRE");
        s.trans_id_source = row.id;
        break;
    case Kind::Deposit:
        s.modul_id_source = QStringLiteral("DEP");
        s.trans_id_source = row.id;
        break;
    case Kind::Savings:
        // Example: a row with id 55, product 12, source module KRE and source id 901 looks up KRE
        // 901; any other savings row 55 looks up TAB 55. The amount travels along because the
        // loan's voucher can hold lines that are not this row's.
        if (row.kode_produk.trimmed() == u"12" && row.modul_id_source.trimmed() == u"KRE") {
            s.modul_id_source = QStringLiteral("KRE");
            s.trans_id_source = row.trans_id_source;
            s.sameAmountOnly = true;
            s.pokok = row.pokok;
        } else {
            s.modul_id_source = QStringLiteral("TAB");
            s.trans_id_source = row.id;
        }
        break;
    }
    return s;
}

QVector<JournalLine> LinesOfAmount(const QVector<JournalLine>& all, Amount pokok)
{
    QVector<JournalLine> out;
    // For 500 this keeps 500/0 and 0/500 but drops 500/500 and 300/0.
    for (const JournalLine& l : all)
        if ((l.debet == pokok && l.kredit.isZero()) || (l.kredit == pokok && l.debet.isZero()))
            out << l;
    return out;
}

QString JournalTime(const QVector<JournalLine>& all)
{
    return all.isEmpty() ? QString() : all.front().waktu.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

QString LoanValidation(const LoanRow& r, const QVector<JournalLine>& all, const QString& loginUser)
{
    // Only the parts the customer paid, in the slip's fixed order.
    QStringList amounts;
    // The array's order is the printing order. Zero and negative amounts are skipped below, so
    // with none left the slip's second line is empty.
    const std::pair<const char*, Amount> parts[] = {{"Pokok=", r.pokok},
                                                    {"Bunga=", r.bunga},
                                                    {"Denda=", r.denda},
                                                    {"Administrasi=", r.adm_lainnya},
                                                    {"Disc Denda=", r.disc_denda}};
    for (const auto& [name, value] : parts)
        if (value > Amount())
            amounts << QString::fromLatin1(name) + value.toDisplay(2);
    const QString uraian = all.isEmpty() ? QString() : all.front().uraian;
    return lines({r.no_rekening + QStringLiteral(", ") + JournalTime(all) + QStringLiteral(", ") + loginUser, amounts.join(u','),
                  r.kuitansi + QStringLiteral(", ") + uraian});
}

QString SavingsValidation(const SavingsRow& r, const QVector<JournalLine>& all, const QString& loginUser)
{
    // The receipt number always opens the line; the authorisation and the BSS number follow only
    // when not blank.
    QString second = r.kuitansi;
    if (!r.otorisasi.trimmed().isEmpty())
        second += QStringLiteral(" / Otorisasi : ") + r.otorisasi;
    if (!r.no_bss.trimmed().isEmpty())
        second += QStringLiteral(" / No.BSS : ") + r.no_bss;
    return lines({r.no_rekening + QStringLiteral(", ") + JournalTime(all) + QStringLiteral(", ") + loginUser + QStringLiteral(", ")
                      + (r.pokok + r.adm + r.adm_penutupan).toDisplay(2),
                  second, r.keterangan});
}

QString DepositValidation(const DepositRow& r, const QVector<JournalLine>& all, const QString& loginUser)
{
    // Tax is taken off the total: 1000 principal, 50 interest, 0 fee and 10 tax print as 1040.
    return lines({r.no_rekening + QStringLiteral(", ") + JournalTime(all) + QStringLiteral(", ") + loginUser + QStringLiteral(", ")
                      + (r.pokok_trans + r.bunga_trans + r.adm_trans - r.pajak_trans).toDisplay(2),
                  r.kuitansi + QStringLiteral(", ") + r.keterangan});
}

QString JournalLinesValidation(const QVector<JournalLine>& all, const QString& loginUser)
{
    QStringList out;
    // The sum of both sides prints whichever one is filled: debit 0 and credit 750 give "K" with
    // 750. A line without a positive debit is marked "K".
    for (const JournalLine& l : all)
        out << (l.debet > Amount() ? QStringLiteral("D") : QStringLiteral("K")) + QStringLiteral("...") + l.nama_perk + u' '
                   + (l.debet + l.kredit).toDisplay(0);
    const QString uraian = all.isEmpty() ? QString() : all.front().uraian;
    out << uraian + QStringLiteral(", ") + JournalTime(all) + QStringLiteral(", ") + loginUser;
    return lines(out);
}

QString ReprintText(const QString& validation, const QDateTime& now)
{
    // The validation already ends with a line end, so the extra one leaves a blank line before the
    // print's time.
    return QStringLiteral("Re-Print Validasi") + kCrLf + validation + kCrLf + now.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

}  // namespace reports::validation
