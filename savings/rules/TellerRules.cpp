/*
 * Holds the rules of a teller's savings transaction, from its amounts and checks to its rows,
 * journals and texts, without keeping state between calls. ComputeFigures derives the total and
 * the rounding remainder that the balance check and AmountLeaving build on. TellerRows writes a
 * row for each extra identifier it is given besides the main row, and RowJournal turns one row
 * into debit and credit lines. The transaction code drives most choices, so a new code has to be
 * added to the code tests, the default sandi and the journal together.
 */
#include "savings/rules/TellerRules.h"

#include "core/DateUtils.h"

#include <QStringList>

namespace savings::rules {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The match is exact, with no trimming. A code with a space around it matches nothing here,
// although FamilyOf and MyKodeTrans would still accept it.
bool isOneOf(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

QString money(Amount a) { return a.toDisplay(2); }

}  // namespace

int FamilyOf(const QString& kode_trans)
{
    const QString c = kode_trans.trimmed();
    // The emptiness test must come first, since c[0] needs a character. A code that is empty or
    // starts with no digit belongs to family 0; "204" gives 2.
    return c.isEmpty() || !c[0].isDigit() ? 0 : c[0].digitValue();
}

// Keeps the first character only: "204" becomes "200" and "104" becomes "100". An empty code gives
// "00".
QString MyKodeTrans(const QString& kode_trans) { return kode_trans.trimmed().left(1) + QStringLiteral("00"); }

bool IsDepositCode(const QString& kode_trans) { return isOneOf(kode_trans, {"100", "102"}); }
bool IsWithdrawalCode(const QString& kode_trans) { return isOneOf(kode_trans, {"200", "202", "204"}); }
bool IsCashCode(const QString& kode_trans) { return isOneOf(kode_trans, {"100", "200"}); }
bool IsGlCode(const QString& kode_trans) { return isOneOf(kode_trans, {"102", "202"}); }
bool IsTransferCode(const QString& kode_trans) { return isOneOf(kode_trans, {"104", "204"}); }

QString DefaultSandi(const QString& kode_trans)
{
    if (kode_trans == u"100")
        return QStringLiteral("01");
    // TellerRows writes the same "03" directly on the counter row of a transfer, so a change for
    // "104" has to be made in both places.
    if (isOneOf(kode_trans, {"102", "104"}))
        return QStringLiteral("03");
    if (kode_trans == u"200")
        return QStringLiteral("02");
    if (isOneOf(kode_trans, {"202", "204"}))
        return QStringLiteral("04");
    return QString();
}

TellerFigures ComputeFigures(const TellerEntry& e)
{
    TellerFigures f;
    if (IsDepositCode(e.kode_trans)) {
        f.total = e.setoran;
        f.saldo_setelah = e.saldo + e.setoran - e.adm_penutupan;
        return f;
    }
    // The fee is taken out of the withdrawal, not added to it. Closing a balance of 1,234,567 with
    // a withdrawal of 1,234,500 and a fee of 10,000 pays out 1,224,500. The remainder is 1,234,567
    // - 10,000 - 1,224,500 = 67.
    f.total = e.penarikan - e.adm_penutupan;
    if (e.closing)
        f.selisih_penutupan = e.saldo - e.adm_penutupan - f.total;
    // On a closing the remainder equals the balance less the withdrawal, so this comes to 0.
    // Without a closing the remainder has not been set above and only the withdrawal counts.
    f.saldo_setelah = e.saldo - e.penarikan - f.selisih_penutupan;
    return f;
}

Amount RoundingUnit(const QString& setting)
{
    bool ok = false;
    const qint64 unit = setting.trimmed().toLongLong(&ok);
    // Text that is no whole number, and a unit of 0 or less, fall back to 100, so
    // ClosingWithdrawal gets a positive unit from here.
    return ok && unit > 0 ? Amount::fromInt(unit) : Amount::fromInt(100);
}

// Rounds down so that the withdrawal does not exceed a positive balance: 1,234,567 with a unit of
// 100 gives 1,234,500. The 67 left over becomes the remainder in ComputeFigures.
Amount ClosingWithdrawal(Amount saldo, Amount unit) { return saldo.roundTo(unit, RoundMode::Floor); }

std::optional<QString> CheckAvailableBalance(const BalanceFacts& f, bool closing, const TellerFigures& figures,
                                             Amount adm_penutupan)
{
    const QString pledge = QStringLiteral("Jaminan Kredit No : ") + f.no_rek_jaminan + QStringLiteral(" Sejumlah : ")
        + money(f.jaminan);
    const QString refusal =
        QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !");
    if (closing) {
        // With nothing blocked or pledged this equals the total: 1,234,567 - (67 + 10,000) =
        // 1,224,500. Any blocked or pledged amount therefore refuses the closing. The test against
        // zero is needed as well: a balance of 5,000 with a fee of 10,000 and a withdrawal of
        // 5,000 makes both sides -5,000, which the first comparison alone would accept.
        const Amount withdrawable = f.saldo - (figures.selisih_penutupan + adm_penutupan + f.blokir + f.jaminan);
        // The closing pays out the whole balance: blocked or pledged money
        // would leave with it, and a balance below the fee pays out nothing.
        if (withdrawable >= figures.total && withdrawable >= Amount())
            return std::nullopt;
        return QStringList{QStringLiteral("Saldo Tabungan : ") + money(f.saldo),
                           QStringLiteral("Saldo Blokir : ") + money(f.blokir),
                           QStringLiteral("Adm Penutupan : ") + money(adm_penutupan), pledge,
                           QStringLiteral("Saldo yang dapat di tarik : ") + money(withdrawable), refusal}
            .join(kCrLf);
    }
    // The minimum balance counts here but not on a closing, which empties the account. With a
    // balance of 500,000, 100,000 blocked and a minimum of 50,000, a total of exactly 350,000
    // still passes.
    const Amount reserve = f.blokir + f.minimum + f.jaminan;
    if (reserve <= f.saldo - figures.total)
        return std::nullopt;
    return QStringList{QStringLiteral("Saldo Tabungan : ") + money(f.saldo),
                       QStringLiteral("Saldo Blokir : ") + money(f.blokir),
                       QStringLiteral("Saldo Minimum : ") + money(f.minimum),
                       QStringLiteral("Adm Perbulan : ") + money(f.adm_per_bln), pledge,
                       QStringLiteral("Saldo yang dapat di tarik : ") + money(f.saldo - reserve), refusal}
        .join(kCrLf);
}

Amount AmountLeaving(bool closing, const TellerFigures& figures, Amount adm_penutupan)
{
    // On a closing the three parts add up to the whole balance: 1,224,500 + 10,000 + 67 =
    // 1,234,567.
    return closing ? figures.total + adm_penutupan + figures.selisih_penutupan : figures.total;
}

int GuardReserve(bool closing) { return closing ? 2 : 1; }

// Only a transaction with today's kind of date, that is without backDate, and a total of 0 or less
// goes through without approval.
bool NeedsApproval(const ApprovalFacts& f) { return f.backDate || f.total > Amount(); }

ApprovalRoute RouteOfApproval(const ApprovalFacts& f)
{
    // All four conditions must hold, and a total equal to the maximum still qualifies. A
    // back-dated withdrawal goes to the request form however small it is.
    if (!f.backDate && f.kode_trans == u"200" && f.fingerModule && f.total <= f.fingerMax)
        return ApprovalRoute::Fingerprint;
    return ApprovalRoute::RequestForm;
}

Amount FingerMaximum(const QString& setting)
{
    // The fallback applies only when the setting cannot be parsed. A parsed 0 is kept, which
    // leaves the fingerprint route to totals of 0 or less.
    const auto a = Amount::parse(setting.trimmed());
    return a ? *a : Amount::fromInt(30000000);
}

QString NoticeRecipients(const QString& approverEmail, const QString& mailNominalSetting, const QString& mailTo,
                         Amount total)
{
    QString list = approverEmail.trimmed();
    // An empty setting means a threshold of 0, so mailTo is then added for every total from 0 up.
    // The threshold itself is included. The approver comes first, and the comma is added only when
    // there is one.
    const Amount threshold = mailNominalSetting.trimmed().isEmpty() ? Amount() : Amount::fromText(mailNominalSetting);
    if (!mailTo.trimmed().isEmpty() && threshold <= total)
        list += (list.isEmpty() ? QString() : QStringLiteral(", ")) + mailTo.trimmed();
    return list;
}

// TellerRows goes by the identifiers alone and does not repeat these three tests. The identifiers
// handed to it must agree with them, or a row is left out or written without need.
bool NeedsFeeRow(const TellerSave& s) { return s.adm_penutupan > Amount(); }
bool NeedsRoundingRow(const TellerSave& s) { return s.selisih_penutupan > Amount(); }
bool NeedsCounterRow(const TellerSave& s) { return s.kode_trans == u"204"; }

Amount CollectionFee(const QString& kode_trans, Amount biaya_tagih)
{
    // RowJournal also passes a row's adm through here. On a 208 row that field holds a closing fee
    // or a remainder, and the code test keeps it from being booked as a collection fee.
    return IsDepositCode(kode_trans) ? biaya_tagih : Amount();
}

std::vector<TabtransRow> TellerRows(const TellerSave& s, const RowIds& ids)
{
    // Sets what the rows of one save share. Code, amount, text and sandi are left to each row
    // below, and the counter row also overwrites the two account numbers.
    auto common = [&s](qint64 id) {
        TabtransRow r;
        r.tabtrans_id = id;
        r.tgl_trans = s.tgl_trans;
        r.no_rekening = s.no_rekening;
        r.kuitansi = s.kuitansi;
        r.tob = s.tob;
        r.verifikasi = s.verifiedAtOnce ? QStringLiteral("1") : QStringLiteral("0");
        r.userid = s.userid;
        r.kode_perk_ob = s.kode_perk_ob;
        r.kode_kantor = s.kode_kantor;
        r.otorisasi = s.otorisasi;
        r.jam = s.jam;
        r.ip_add = s.ip_add;
        r.no_bss = s.no_bss;
        r.kode_kolektor = s.kode_kolektor;
        r.no_rekening_vs = s.no_rekening_vs;
        return r;
    };
    // On a closing, the fee, rounding and main rows together carry the whole balance as pokok:
    // 10,000 + 67 + 1,224,500 = 1,234,567.
    std::vector<TabtransRow> rows;
    if (ids.fee) {
        TabtransRow r = common(ids.fee);
        r.my_kode_trans = QStringLiteral("200");
        r.kode_trans = QStringLiteral("208");
        r.pokok = s.adm_penutupan;
        r.adm = s.closing ? s.adm_penutupan : Amount();
        r.keterangan = QStringLiteral("Adm ") + s.keterangan;
        r.sandi_trans = SandiPenutupan;
        r.adm_penutupan = r.adm;
        rows.push_back(r);
    }
    if (ids.rounding) {
        TabtransRow r = common(ids.rounding);
        r.my_kode_trans = QStringLiteral("200");
        r.kode_trans = QStringLiteral("208");
        r.pokok = s.selisih_penutupan;
        r.adm = s.selisih_penutupan;
        r.keterangan = QStringLiteral("Pembulatan ") + s.keterangan;
        // The fee row and this one both have code 208. RowJournal can tell them apart only by this
        // sandi.
        r.sandi_trans = SandiPembulatan;
        r.adm_penutupan = s.selisih_penutupan;
        rows.push_back(r);
    }
    TabtransRow main = common(ids.main);
    main.my_kode_trans = MyKodeTrans(s.kode_trans);
    main.kode_trans = s.kode_trans;
    main.pokok = s.total;
    main.adm = CollectionFee(s.kode_trans, s.biaya_tagih);
    main.keterangan = s.keterangan;
    main.sandi_trans = s.sandi_trans;
    main.adm_penutupan = s.adm_penutupan;
    // The first row of an account wins over a closing: a row that is both gets 1.
    main.flag = s.firstRowOfAccount ? 1 : s.closing ? 2 : 0;
    rows.push_back(main);
    if (ids.counter) {
        TabtransRow r = common(ids.counter);
        // The two account numbers change places, so that this row belongs to the receiving account
        // and names the paying one as its counterpart.
        r.no_rekening = s.no_rekening_vs;
        r.no_rekening_vs = s.no_rekening;
        r.my_kode_trans = QStringLiteral("100");
        r.kode_trans = QStringLiteral("104");
        r.pokok = s.total;
        r.keterangan = QStringLiteral("Setoran Tabungan OB dari Rekening Tabungan an: ") + s.no_rekening + u' '
            + s.nama_nasabah;
        r.sandi_trans = QStringLiteral("03");
        r.adm_penutupan = s.adm_penutupan;
        r.flag = 0;
        // The source fields tie this row to the main row, and a filled module makes RowJournal
        // return no lines for it. The main 204 row already credits the receiving account's GL
        // account, so a journal here would book the transfer twice.
        r.modul_id_source = QStringLiteral("TAB");
        r.trans_id_source = ids.main;
        rows.push_back(r);
    }
    return rows;
}

std::vector<ledger::rules::JournalLine> RowJournal(const TabtransRow& row, const PostingAccounts& a)
{
    using ledger::rules::JournalLine;
    std::vector<JournalLine> lines;
    if (!row.modul_id_source.isEmpty())
        return lines;
    auto line = [&](const QString& account, Amount debet, Amount kredit, const QString& text) {
        JournalLine l;
        l.kode_perk = account;
        l.debet = debet;
        l.kredit = kredit;
        l.keterangan = text;
        lines.push_back(l);
    };
    const QString& k = row.kode_trans;
    const Amount fee = CollectionFee(k, row.adm);
    if (k == u"100" || k == u"102") {
        // The customer hands over the deposit and the collection fee together. A deposit of
        // 100,000 with a fee of 2,000 debits 102,000, credits savings with 100,000 and, in the
        // last step below, credits the fee account with 2,000.
        line(k == u"100" ? a.kas : row.kode_perk_ob, row.pokok + fee, Amount(), row.keterangan);
        line(a.tabungan, Amount(), row.pokok, row.keterangan);
    } else if (k == u"200" || k == u"202") {
        line(a.tabungan, row.pokok, Amount(), row.keterangan);
        line(k == u"200" ? a.kas : row.kode_perk_ob, Amount(), row.pokok, row.keterangan);
    } else if (k == u"204") {
        line(a.tabungan, row.pokok, Amount(), row.keterangan);
        line(a.tabungan_vs, Amount(), row.pokok, row.keterangan);
    } else if (k == u"208") {
        line(a.tabungan, row.pokok, Amount(), row.keterangan);
        // Only the rounding sandi leads to the remainder account; a 208 row with any other sandi
        // is booked as a closing fee.
        line(row.sandi_trans == SandiPembulatan ? a.selisih : a.pend_penutupan, Amount(), row.pokok, row.keterangan);
    } else if (k == u"101") {
        line(a.biaya_bunga, row.pokok, Amount(), row.keterangan);
        line(a.tabungan, Amount(), row.pokok, row.keterangan);
    } else if (k == u"201") {
        line(a.tabungan, row.pokok, Amount(), row.keterangan);
        line(a.pajak_bunga, Amount(), row.pokok, row.keterangan);
    } else if (k == u"205") {
        line(a.tabungan, row.pokok, Amount(), row.keterangan);
        line(a.pend_adm, Amount(), row.pokok, row.keterangan);
    }
    // Can be reached with a fee only for codes 100 and 102, whose debit line already includes it.
    // For other codes the fee is 0 and the two lines balance by themselves.
    if (fee > Amount())
        line(a.pend_adm, Amount(), fee, QStringLiteral("Biaya Tagih ") + row.keterangan);
    return lines;
}

QString BlockText(const QString& kode_trans, const QString& no_rekening, const QString& nama)
{
    return (kode_trans == u"102" ? QStringLiteral("Cad. Fiducia No.") : QStringLiteral("Cad. No.")) + no_rekening
        + QStringLiteral(" a.n:") + nama;
}

QString RequestText(const QString& kode_trans, const RequestFacts& f)
{
    QStringList lines{QStringLiteral("Transaksi=") + f.codeText,
                      QStringLiteral("Tanggal Transaksi=") + LongDateId(f.tgl_trans),
                      QStringLiteral("No. Rekening=") + f.no_rekening,
                      QStringLiteral("Kode Kantor=") + f.kode_kantor,
                      QStringLiteral("Nama Nasabah=") + f.nama,
                      QStringLiteral("Alamat=") + f.alamat};
    if (IsTransferCode(kode_trans)) {
        // The other account is the destination when money goes out (204) and the source when it
        // comes in (104).
        const QString side = kode_trans == u"204" ? QStringLiteral("Tujuan") : QStringLiteral("Sumber");
        lines << QStringLiteral("No. Rekening ") + side + u'=' + f.no_rekening_vs
              << QStringLiteral("Nama Nasabah Rekening ") + side + u'=' + f.nama_vs;
    }
    lines << QStringLiteral("Jumlah=") + money(f.total) << QStringLiteral("Keterangan=") + f.keterangan
          << QStringLiteral("Nama Teller=") + f.teller.toUpper();
    return lines.join(kCrLf);
}

QString ActivityText(const LogFacts& f)
{
    // The side is read from the first character of the display text, so codeText has to begin with
    // the transaction code for the wording to be right.
    const QString side = f.codeText.startsWith(u'1') ? QStringLiteral("Sumber") : QStringLiteral("Tujuan");
    QString text = f.codeText + QStringLiteral(", Rek Tab. ") + side + QStringLiteral(" : ") + f.no_rekening_vs
        + QStringLiteral(", COA ") + side + QStringLiteral(" : ") + f.kode_perk_ob + QStringLiteral(", Tanggal : ")
        + LongDateId(f.tgl_trans) + QStringLiteral(", No Rekening : ") + f.no_rekening;
    if (!f.no_bss.trimmed().isEmpty())
        text += QStringLiteral(", No BSS : ") + f.no_bss + QStringLiteral(", No Rek. Kredit BSS : ") + f.no_rek_kredit;
    return text + QStringLiteral(", Nama Nasabah : ") + f.nama + QStringLiteral(", Jumlah : ") + f.jumlah.toSql(2);
}

QString TransactionValidationText(const ValidationFacts& f, ValidationUse use)
{
    QStringList lines;
    lines << QStringLiteral("Rek. : ") + f.no_rekening + QStringLiteral("  Nama : ") + f.nama;
    // This line is added even when the receipt number and both optional parts are empty, so the
    // lines after it keep their place.
    QString second = f.kuitansi;
    if (!f.otorisasi.isEmpty())
        second += QStringLiteral(" / Otorisasi : ") + f.otorisasi;
    if (!f.no_bss.trimmed().isEmpty())
        second += QStringLiteral(" / No.BSS : ") + f.no_bss;
    lines << second;
    lines << f.codeText + QStringLiteral("  Rp. ") + money(f.jumlah);
    if (IsTransferCode(f.kode_trans))
        lines << QStringLiteral("Rek. Lawan : ") + f.no_rekening_vs;
    const QString date = f.tgl_trans.toString(QStringLiteral("dd/MM/yyyy"));
    const QString time = f.jam.toString(QStringLiteral("HH:mm:ss"));
    // The validation print has teller, date and time on one line. The other use puts a line break
    // after the teller, which makes the text one line longer.
    if (use == ValidationUse::Validation)
        lines << QStringLiteral("Teller : ") + f.teller.toUpper() + QStringLiteral("  Tgl : ") + date
                + QStringLiteral("  Jam : ") + time;
    else
        lines << QStringLiteral("Teller : ( ") + f.teller.toUpper() + QStringLiteral(" )  ") + kCrLf
                + QStringLiteral("Tgl : ") + date + QStringLiteral("  Jam : ") + time;
    return lines.join(kCrLf);
}

QString SlipTitle(const QString& kode_trans)
{
    if (IsDepositCode(kode_trans))
        return QStringLiteral("Bukti Setoran Tunai");
    if (kode_trans == u"200" || kode_trans == u"202")
        return QStringLiteral("Bukti Penarikan Tunai");
    // Transfers end up here, and so does any code not named above.
    return QStringLiteral("Bukti Pemindahbukuan");
}

}  // namespace savings::rules
