/*
 * Turns loan rows and settings into the named texts, layout files and report names an agreement is
 * printed with. The functions keep no state between calls; results travel in the returned maps and
 * structs. BuildCollateralTexts classes each record, renders it in a long and a short form,
 * gathers both in slots and joins the slots into parameters. BuildInstalmentClauses also yields
 * the deposit held back, which TotalDeductions and AmountTexts take as an argument, so the clauses
 * come before the amounts. The remaining functions mostly choose a text by loan type, version,
 * date or ticked box.
 */
#include "loan/rules/AgreementTexts.h"

#include "core/AmountWords.h"
#include "core/DateUtils.h"

namespace loan::rules {

namespace {

// Whitespace counts as empty, so a column holding only spaces neither classifies a record nor
// picks a certificate, and a slot holding only line breaks counts as unused.
bool blank(const QString& s) { return s.trimmed().isEmpty(); }

// An invalid date prints as nothing, so a clause keeps its wording with a gap where the date would
// stand.
QString longDate(const QDate& d) { return d.isValid() ? LongDateId(d) : QString(); }

// Trimmed because the words are set directly between parentheses, as in 12 (Dua belas).
QString countWords(int n) { return PlainWords(Amount::fromInt(n)).trimmed(); }

// The land certificate: kind and number by the first of SHM, SHGB, AJB that
// the record holds.
struct Certificate {
    QString kind;    // "SHM ", "SHGB ", "AJB"
    QString number;
    QString label;   // "No. SHM 123"
};
// AJB is the fallback and is not tested: a land record with all three numbers blank still gets the
// AJB label, followed by a blank number. When several numbers are filled, SHM hides SHGB and SHGB
// hides AJB.
Certificate certificateOf(const CollateralRecord& r)
{
    if (!blank(r.tanah_no_shm))
        return {QStringLiteral("SHM "), r.tanah_no_shm, QStringLiteral("No. SHM ") + r.tanah_no_shm};
    if (!blank(r.tanah_no_shgb))
        return {QStringLiteral("SHGB "), r.tanah_no_shgb, QStringLiteral("No. SHGB ") + r.tanah_no_shgb};
    return {QStringLiteral("AJB"), r.tanah_no_ajb, QStringLiteral("No. AJB ") + r.tanah_no_ajb};
}

// Long form of a record, one labelled line per item, each ended by CR LF. The runs of blanks
// inside the labels are printed as they stand. Class None gives an empty text, which
// BuildCollateralTexts later sees as a blank slot.
QString labelledBlock(const CollateralRecord& r, CollateralClass c)
{
    QStringList lines;
    switch (c) {
    case CollateralClass::Vehicle:
        lines << QStringLiteral("       Merk/Type    : ") + r.kend_merk + QStringLiteral(" / ") + r.kd_type
              << QStringLiteral("       Model           : ") + r.kend_jenis_kendaraan
              << QStringLiteral("       No. Rangka  : ") + r.kend_no_rangka
              << QStringLiteral("       No. Mesin     : ") + r.kend_no_mesin
              << QStringLiteral("       No. BPKB     : ") + r.kend_no_bpkb
              << QStringLiteral("       No. Polisi      : ") + r.kend_no_polisi
              << QStringLiteral("       Warna          : ") + r.kend_warna
              << QStringLiteral("       Tahun           : ") + r.kend_tahun_pembuatan
              << QStringLiteral("       Atas Nama   : ") + r.kend_atas_nama;
        break;
    // The braces give cert its own scope; without them the later case labels would jump past its
    // initialisation, which C++ rejects.
    case CollateralClass::Land: {
        const Certificate cert = certificateOf(r);
        lines << QStringLiteral("       No. ") + cert.kind + QStringLiteral("              : ") + cert.number
              << QStringLiteral("       Tanggal Sertifikat  : ") + longDate(r.tanah_tgl_sertifikat)
              << QStringLiteral("       No. Surat Ukur      : ") + r.tanah_no_surat_ukur
              << QStringLiteral("       Luas Tanah          : ") + r.tanah_luas_tanah
              << QStringLiteral("       Desa                     : ") + r.tanah_desa
              << QStringLiteral("       Kelurahan             : ") + r.tanah_kelurahan
              << QStringLiteral("       Kecamatan           : ") + r.tanah_kecamatan
              << QStringLiteral("       Kota/Kab                     : ") + r.tanah_kabupaten
              << QStringLiteral("       Atas Nama           : ") + r.tanah_nama_pemilik;
        break;
    }
    case CollateralClass::Gold:
        lines << QStringLiteral("       No. Seri  : ") + r.emas_rincian_nama + QStringLiteral(" / ") + r.kd_type
              << QStringLiteral("       Kadar     : ") + r.emas_karat + QStringLiteral(" karat")
              << QStringLiteral("       Berat     : ") + r.emas_berat;
        break;
    case CollateralClass::None:
        return QString();
    }
    QString out;
    for (const QString& l : lines)
        out += l + kCrLf;
    return out;
}

// Short form of a record for the list under the summary. The three real classes come back without
// a line end, so the caller decides where lines break; None comes back as a bare CR LF.
QString oneLine(const CollateralRecord& r, CollateralClass c)
{
    switch (c) {
    case CollateralClass::Vehicle:
        return r.kend_jenis_kendaraan + u' ' + r.kend_merk + QStringLiteral(" Tahun ") + r.kend_tahun_pembuatan
            + QStringLiteral(" No. Polisi : ") + r.kend_no_polisi;
    case CollateralClass::Land:
        return certificateOf(r).label + QStringLiteral(",Tgl. ")
            + (r.tanah_tgl_sertifikat.isValid() ? r.tanah_tgl_sertifikat.toString(QStringLiteral("dd/MM/yyyy")) : QString())
            + QStringLiteral(" LT. ") + r.tanah_luas_tanah + QStringLiteral(" m², A/N ") + r.tanah_nama_pemilik;
    case CollateralClass::Gold:
        return QStringLiteral("Emas No. Seri : ") + r.emas_rincian_nama + QStringLiteral(" ") + QStringLiteral(" Kadar : ")
            + r.emas_karat + QStringLiteral(" karat ") + QStringLiteral(" Berat : ") + r.emas_berat;
    case CollateralClass::None:
        break;
    }
    return kCrLf;
}

// Shared by the fiducia sentence and both vehicle branches of the summary, so a change of wording
// here reaches all of them.
const QString kVehiclePhrase =
    QStringLiteral("Unit Kendaraan Bermotor, Kapal, Perahu Bermotor, Alat Berat, Mesin yang menjadi satu kesatuan dengan tanah ");

// The match is a case-sensitive substring search. The empty test is needed because contains finds
// an empty text in any string, which would make a loan without a product code count as normal.
bool productIsNormal(const QString& kode_produk, const QString& normalList)
{
    // The setting is searched as a text, so it may list several codes; an
    // empty code is in no list.
    return !kode_produk.isEmpty() && normalList.contains(kode_produk);
}

}  // namespace

// One column decides each class, tested in the order engine number, land owner, gold detail; a
// record with both an engine number and a land owner is therefore a Vehicle. Land hangs on the
// owner's name and not on a certificate number, so certificateOf can meet a record that has none.
// A record with all three columns blank is None and enters no count.
CollateralClass ClassOf(const CollateralRecord& r)
{
    if (!blank(r.kend_no_mesin))
        return CollateralClass::Vehicle;
    if (!blank(r.tanah_nama_pemilik))
        return CollateralClass::Land;
    if (!blank(r.emas_rincian_nama))
        return CollateralClass::Gold;
    return CollateralClass::None;
}

// Joins the deposits first, then fills the slots while counting classes, and only then writes the
// parameters, because the summary needs the final counts and slot 5 must already hold the deposits
// when it is read. With no records and no deposits it still sets all its parameters, with "Tidak
// ada jaminan" as the summary.
CollateralTexts BuildCollateralTexts(const QVector<CollateralRecord>& records, const QVector<PledgedDeposit>& deposits,
                                     const QVector<ParipasuLoan>& paripasu, Amount nilai_taksasi_agunan, bool annexMode)
{
    CollateralTexts out;
    QString depositLine, depositBlock;
    for (const PledgedDeposit& d : deposits) {
        const QString line = QStringLiteral("No. A/C ") + d.norek + QStringLiteral(",A/N:") + d.holder
            + QStringLiteral(" dengan Jumlah Rp. ") + Whole(d.amount);
        const QString block = QStringLiteral("No. A/C : ") + d.norek + kCrLf + QStringLiteral("Atas Nama         : ") + d.holder
            + kCrLf + QStringLiteral("Jumlah Rp.        : ") + Whole(d.amount);
        // The separator goes before each entry but the first: one CR LF between the short lines,
        // two between the blocks so that a blank line parts them.
        depositLine += depositLine.isEmpty() ? line : kCrLf + line;
        depositBlock += depositBlock.isEmpty() ? block : kCrLf + kCrLf + block;
    }

    // Slots are numbered 1 to 5 like the loop counter k, hence six elements with index 0 left
    // empty.
    QString detail[6], shortSlot[6], fiducia;
    const int n = records.size();
    for (int k = 1; k <= n; ++k) {
        const CollateralRecord& r = records[k - 1];
        const CollateralClass c = ClassOf(r);
        if (c == CollateralClass::Vehicle)
            ++out.vehicles;
        else if (c == CollateralClass::Land)
            ++out.lands;
        else if (c == CollateralClass::Gold)
            ++out.golds;
        const QString block = labelledBlock(r, c);
        // The fiducia text takes vehicles only, whatever slot they fall in. The block already ends
        // in CR LF, so the extra one makes a blank line after it.
        if (c == CollateralClass::Vehicle)
            fiducia += block + kCrLf;
        // Slot 5 collects its own record and all later ones. With 7 records, slots 1 to 4 hold one
        // block each and slot 5 holds the blocks of records 5, 6 and 7, the last two each set off
        // by an extra CR LF.
        if (k <= 5)
            detail[k] = block;
        else
            detail[5] += kCrLf + block;
        QString form = oneLine(r, c);
        // Up to five records print one to a line, each in its own slot. None gets no second line
        // end because oneLine has already returned one.
        if (n <= 5) {
            if (c != CollateralClass::None)
                form += kCrLf;
            shortSlot[k] = form;
        } else {
            // Two records to a line, separated by ", ".
            QString part = form;
            // With 7 records the breaks fall after records 2, 4, 6 and 7. All parts go into slot 5
            // and slots 1 to 4 stay empty, so the later joining of the slots needs no separate
            // case for long lists.
            if (k < n)
                part += QStringLiteral(", ");
            if (k % 2 == 0 || k == n)
                part += kCrLf;
            shortSlot[5] += part;
        }
    }
    // Deposits follow the last record in both forms. These two lines run even when there is
    // nothing to add; slot 5 then holds just a CR LF, which blank() still treats as empty.
    detail[5] += depositBlock + kCrLf;
    shortSlot[5] += depositLine + kCrLf;

    QString vehicleSentence;
    const int v = out.vehicles, l = out.lands, g = out.golds;
    const QString vehicleCount = QString::number(v) + QStringLiteral(" (") + countWords(v) + QStringLiteral(")");
    if (v > 0)
        vehicleSentence = vehicleCount + QStringLiteral("  ") + kVehiclePhrase + QStringLiteral(" dengan data sebagai berikut : ");
    // A single parcel is worded "Sebidang"; 3 parcels print the figure, the words in parentheses
    // and "Bidang". A count of 0 also takes the second form, but the phrase is used only when l is
    // above 0.
    const QString landPhrase = l == 1 ? QStringLiteral("Sebidang")
                                      : QString::number(l) + QStringLiteral(" (") + countWords(l) + QStringLiteral(") Bidang");
    QString summary;
    if (v > 0 && l > 0)
        summary = vehicleCount + QStringLiteral("  ") + kVehiclePhrase + QStringLiteral(" dan ") + landPhrase
            + QStringLiteral(" Tanah dan Bangunan");
    else if (v > 0)
        summary = vehicleCount + QStringLiteral(" ") + kVehiclePhrase;
    else if (l > 0)
        summary = landPhrase + QStringLiteral(" Tanah dan Bangunan");
    // Gold is joined with "dan" to what is already there, or stands alone when no vehicle or land
    // came before it. Unlike the other counts, this one is printed as a figure without words.
    if (g > 0)
        summary = summary.isEmpty() ? QString::number(g) + QStringLiteral(" Emas")
                                    : summary + QStringLiteral(" dan ") + QString::number(g) + QStringLiteral(" Emas");
    // Each deposit line starts with fixed wording, so depositLine is empty exactly when no deposit
    // was passed.
    if (!depositLine.isEmpty())
        summary = summary.isEmpty() ? QStringLiteral("Deposito") : summary + QStringLiteral(" dan Deposito");
    // Has to come last: an empty summary at this point means that no class and no deposit
    // contributed, and the closing words may follow only the finished list.
    summary = summary.isEmpty() ? QStringLiteral("Tidak ada jaminan") : summary + QStringLiteral(" dengan data sebagai berikut : ");

    QString paripasuSentence;
    for (const ParipasuLoan& p : paripasu) {
        // The opening words come once, before the first sharing loan; later loans are joined by
        // commas. Without sharing loans the sentence stays empty.
        paripasuSentence += paripasuSentence.isEmpty() ? QStringLiteral("Kontrak ini diparipasu dengan kontrak nomor ")
                                                       : QStringLiteral(", ");
        paripasuSentence += p.no_rek_paripasu + QStringLiteral(" atas nama ") + p.nama_nasabah;
    }

    const QString shortAll = shortSlot[1] + shortSlot[2] + shortSlot[3] + shortSlot[4] + shortSlot[5];
    ReportTexts& p = out.parameters;
    p[QStringLiteral("KET_FIDUCIA")] = QString();
    // The total printed is the appraisal value passed in, not a sum over the records.
    p[QStringLiteral("KET_JAMINAN")] = summary + kCrLf + shortAll + QStringLiteral("Total Nilai Jaminan : Rp. ")
        + Whole(nilai_taksasi_agunan) + QStringLiteral(",-") + kCrLf + paripasuSentence;
    p[QStringLiteral("KET_JAMINAN2")] = summary + kCrLf + shortAll;
    // Captures detail by reference, so it reads the slots as filled above, deposits included. A
    // blank slot gets no line break in front, but its own content, such as the lone CR LF of slot
    // 5, is still appended.
    auto slotsAfterFirst = [&detail]() {
        QString s;
        for (int i = 2; i <= 5; ++i)
            s += (blank(detail[i]) ? QString() : kCrLf) + detail[i];
        return s;
    };
    p[QStringLiteral("KET_JAMINAN3")] =
        (blank(detail[1]) ? QStringLiteral("Tidak ada jaminan") : kCrLf) + detail[1] + slotsAfterFirst();
    const QString details = summary + kCrLf + kCrLf + detail[1] + slotsAfterFirst();
    // Annex mode only moves the details: the body gets a notice and KET_JAMINAN_ALL gets the
    // details. Both keys are set in either mode, and just one of them carries the details.
    if (annexMode) {
        p[QStringLiteral("KET_JAMINAN_AWAL")] = kCrLf + kCrLf + QStringLiteral("-DATA AGUNAN TERLAMPIR PADA HALAMAN LAMPIRAN-")
            + kCrLf + kCrLf + kCrLf;
        p[QStringLiteral("KET_JAMINAN_ALL")] = details;
    } else {
        p[QStringLiteral("KET_JAMINAN_AWAL")] = details;
        p[QStringLiteral("KET_JAMINAN_ALL")] = QString();
    }
    p[QStringLiteral("KET_JAMINAN_FIDUCIA")] = vehicleSentence.isEmpty() ? QString() : vehicleSentence + kCrLf + kCrLf + fiducia;
    return out;
}

// The number of groups decides the path. One group means a level instalment and returns early.
// None or several share the rest, whose clauses add an instalment of running interest from
// realisation to the first instalment date. firstInstalmentDeposit keeps its default unless a
// group starting at instalment 1 meets the deposit rule.
InstalmentClauses BuildInstalmentClauses(const InstalmentInput& in)
{
    InstalmentClauses out;
    ReportTexts& p = out.parameters;
    const QString months = QString::number(in.jml_angsuran);
    const QString monthsWords = PlainWords(Amount::fromInt(in.jml_angsuran));
    const Amount first = in.first_pokok + in.first_bunga;
    // Set in advance because not every path below fills them; the map then holds an empty text
    // instead of lacking the key.
    p[QStringLiteral("JML_POKOK_BUNGA_NEW")] = QString();
    p[QStringLiteral("JML_POKOK_BUNGA_NEW_TEXT")] = QString();
    p[QStringLiteral("TITIPAN_NASABAH")] = QString();

    if (in.groups.size() == 1) {
        // Two sources meet in this branch: the two labels print the sum of the first bill, while
        // the per-month texts and SP_GRACE print the amount of the group.
        const Amount amount = in.groups.front().jml_ang;
        p[QStringLiteral("JML_ANGSURAN_PERBULAN")] = Whole(amount) + QStringLiteral(" / bulan");
        p[QStringLiteral("JML_POKOK_BUNGA_NEW")] = Whole(amount) + QStringLiteral(" / bulan");
        p[QStringLiteral("JML_POKOK_BUNGA_NEW_TEXT")] = RupiahWords(amount);
        p[QStringLiteral("LABEL_ANGSURAN_PER_BULAN")] = QStringLiteral("Jumlah Angsuran     :  Rp. ") + Whole(first)
            + QStringLiteral(" ( terbilang : ") + RupiahWords(first) + QStringLiteral(" )");
        p[QStringLiteral("LABEL_ANGSURAN_PER_BULAN2")] = QStringLiteral("Jumlah angsuran per bulan Rp: ") + Whole(first)
            + QStringLiteral(" x ") + Whole(Amount::fromInt(in.jml_angsuran)) + QStringLiteral(" bulan");
        p[QStringLiteral("PASAL1_GRACE")] = QStringLiteral("Bahwa perjanjian ini berlaku untuk masa ") + months + QStringLiteral(" (")
            + monthsWords + QStringLiteral(") bulan terhitung sejak tanggal ") + longDate(in.tgl_realisasi)
            + QStringLiteral(" dan akan berakhir pada tanggal ") + longDate(in.tgl_jatuh_tempo) + QStringLiteral(".");
        p[QStringLiteral("PASAL5_GRACE")] = QString();
        p[QStringLiteral("SP_GRACE")] = QStringLiteral("Dengan angsuran Rp. ") + Whole(amount) + QStringLiteral(" (")
            + RupiahWords(amount) + QStringLiteral(")") + QStringLiteral(" /bulan selama ") + months + QStringLiteral(" (")
            + monthsWords + QStringLiteral(") bulan");
        return out;
    }

    const bool normal = productIsNormal(in.kode_produk, in.kode_produk_normal);
    // A first instalment can be held back only for a product outside the normal list and with the
    // replace-all setting on.
    const bool depositRule = !normal && in.replace_all_per02;
    // Starts as the first bill's amount and grows by one line per group. The parameters assigned
    // before the loop hold copies, so they keep the short form.
    QString a = Whole(first) + QStringLiteral(" / bulan");
    p[QStringLiteral("JML_ANGSURAN_PERBULAN")] = a;
    if (in.groups.isEmpty())
        p[QStringLiteral("JML_POKOK_BUNGA_NEW")] = a;
    QString b, f, lt, fw, lw;
    Amount h;
    const QString& type = in.type_kredit;
    for (const InstalmentGroup& g : in.groups) {
        a += kCrLf + QStringLiteral("Jumlah Angsuran  ") + QString::number(g.ang_ke1) + QStringLiteral(" s/d ")
            + QString::number(g.ang_ke2) + QStringLiteral(" :  Rp. ") + Whole(g.jml_ang) + QStringLiteral(" ( terbilang : ")
            + RupiahWords(g.jml_ang) + QStringLiteral(" )");
        b += (b.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("Rp: ") + Whole(g.jml_ang) + QStringLiteral(" x ")
            + Whole(Amount::fromInt(g.jml_tenor)) + QStringLiteral(" bulan");
        // The group starting at instalment 1 fills the first-instalment texts. Any other group
        // overwrites lt and lw, so with three groups the last such one in list order is printed as
        // the following instalment.
        if (g.ang_ke1 == 1) {
            f = Whole(g.jml_ang);
            fw = f + QStringLiteral(" (") + RupiahWords(g.jml_ang) + QStringLiteral(")");
            // Type 730 is exempt only together with product 53, while 740, 770 and 300 are exempt
            // with any product.
            const bool exempt = (in.kode_produk == u"53" && type == u"730") || type == u"740" || type == u"770" || type == u"300";
            // With tgl_max_per25 at 25, a loan realised on the 25th or later holds back the first
            // instalment and one realised on the 24th does not. The validity test is there because
            // an invalid QDate reports day 0, which is no real day to compare.
            if (depositRule && in.tgl_realisasi.isValid() && in.tgl_realisasi.day() >= in.tgl_max_per25 && !exempt)
                h = g.jml_ang;
        } else {
            lt = Whole(g.jml_ang);
            lw = lt + QStringLiteral(" (") + RupiahWords(g.jml_ang) + QStringLiteral(")");
        }
    }
    p[QStringLiteral("LABEL_ANGSURAN_PER_BULAN")] = a;
    p[QStringLiteral("LABEL_ANGSURAN_PER_BULAN2")] = QStringLiteral("Jumlah angsuran per bulan ") + b;
    const bool staged = type == u"730" || type == u"740" || type == u"770";
    // With fewer groups there is no pair of amounts to word, so a loan without groups keeps the
    // first bill's amount set above and an empty TITIPAN_NASABAH.
    if (in.groups.size() >= 2) {
        QString perMonth;
        // The order of the tests matters: a normal product wins over a staged type. With a first
        // instalment of 300,000 and later ones of 500,000, the branches print "300,000 / bulan",
        // "500,000 / bulan" and "300,000 (dimuka), 500,000 / bulan".
        if (normal || type == u"300" || type == u"500")
            perMonth = f + QStringLiteral(" / bulan");
        else if (staged)
            perMonth = lt + QStringLiteral(" / bulan");
        else
            perMonth = f + QStringLiteral(" (dimuka), ") + lt + QStringLiteral(" / bulan");
        p[QStringLiteral("JML_POKOK_BUNGA_NEW")] = perMonth;
        p[QStringLiteral("TITIPAN_NASABAH")] = staged ? QStringLiteral("0.00") : Cents(h);
    }
    p[QStringLiteral("PASAL1_GRACE")] = QStringLiteral("Bahwa perjanjian ini berlaku untuk masa ") + months + QStringLiteral(" (")
        + monthsWords + QStringLiteral(") bulan ditambah 1 (satu) angsuran  berupa angsuran bunga berjalan, ")
        + QStringLiteral("bunga berjalan terhitung sejak tanggal ") + longDate(in.tgl_realisasi)
        + QStringLiteral(" sampai dengan tanggal ") + longDate(in.tgl_angsuran1) + QStringLiteral(".") + kCrLf + kCrLf
        + QStringLiteral("Perjanjian ini berlaku sejak tanggal ") + longDate(in.tgl_realisasi)
        + QStringLiteral(" dan akan berakhir pada tanggal ") + longDate(in.tgl_jatuh_tempo) + QStringLiteral(".");
    p[QStringLiteral("PASAL5_GRACE")] = QStringLiteral("ditambah 1 (satu) angsuran  berupa angsuran bunga berjalan,");
    p[QStringLiteral("SP_GRACE")] = QStringLiteral("Dengan angsuran pertama (bunga berjalan) sebesar Rp. ") + fw
        + QStringLiteral(" dan angsuran berikutnya sebesar Rp. ") + lw + QStringLiteral(" /bulan selama ") + months
        + QStringLiteral(" (") + monthsWords + QStringLiteral(") bulan");
    out.firstInstalmentDeposit = h;
    return out;
}

QString PenaltyRateText(const QString& perMille)
{
    const std::optional<Amount> v = Amount::parse(perMille.trimmed());
    // Text that does not parse as an amount gives an empty result, with no percent or per-mille
    // sign left standing alone.
    if (!v)
        return QString();
    // Per mille to per cent: 5 -> 0.5, 10 -> 1, 25 -> 2.5.
    QString percent = v->mulDiv(1, 10, RoundMode::HalfUp).toSql(4);
    // Strips trailing zeros and then the point: 1.0000 shrinks to "1." and then to "1". Asking for
    // the point on each round stops the loop there; in the second loop this is what keeps 10.0000
    // from shrinking past 10 to 1.
    while (percent.contains(u'.') && (percent.endsWith(u'0') || percent.endsWith(u'.')))
        percent.chop(1);
    QString mille = v->toSql(4);
    while (mille.contains(u'.') && (mille.endsWith(u'0') || mille.endsWith(u'.')))
        mille.chop(1);
    return percent + QStringLiteral("% atau ") + mille + QStringLiteral("‰");
}

// Types 300 and 500 have their own wording; any other value, an empty one included, gets the
// ordinary instalment title. The three keys are the same in each case, so the result can be merged
// without testing the type.
ReportTexts AgreementTitles(const QString& type_kredit)
{
    const QString judul1 = QStringLiteral("PERJANJIAN PINJAM MEMINJAM UANG");
    if (type_kredit == u"300")
        return {{QStringLiteral("NAMA_PERJANJIAN"),
                 QStringLiteral("Perjanjian Pinjam Meminjam Uang Dengan Pembayaran Kembali Secara PTAB")},
                {QStringLiteral("JUDUL_PERJANJIAN1"), judul1},
                {QStringLiteral("JUDUL_PERJANJIAN2"), QStringLiteral("DENGAN PEMBAYARAN KEMBALI SECARA PTAB")}};
    if (type_kredit == u"500")
        return {{QStringLiteral("NAMA_PERJANJIAN"),
                 QStringLiteral("Perjanjian Pinjam Meminjam Uang Dengan Jenis Fasilitas Kredit Rekening Koran")},
                {QStringLiteral("JUDUL_PERJANJIAN1"), judul1},
                {QStringLiteral("JUDUL_PERJANJIAN2"), QStringLiteral("DENGAN JENIS FASILITAS KREDIT REKENING KORAN")}};
    return {{QStringLiteral("NAMA_PERJANJIAN"),
             QStringLiteral("Perjanjian Pinjam Meminjam Uang Dengan Pembayaran Kembali Secara Mengangsur")},
            {QStringLiteral("JUDUL_PERJANJIAN1"), judul1},
            {QStringLiteral("JUDUL_PERJANJIAN2"), QStringLiteral("DENGAN PEMBAYARAN KEMBALI SECARA MENGANGSUR")}};
}

// The clauses are fixed wording and no penalty is calculated here. Types 300 and 500 part late
// interest from late principal; the others are graded by instalment size, where 500.000 falls
// under a, 500.001 under b and 1.000.000 still under b.
QString PenaltyClauses(const QString& type_kredit)
{
    if (type_kredit == u"300" || type_kredit == u"500")
        return QStringLiteral("a. Keterlambatan Bunga akan dikenakan denda sebesar 0.5% per hari dari jumlah angsuran bunga ") + kCrLf
            + QStringLiteral("b. Keterlambatan Pokok akan dikenakan denda sebesar 0.3% per hari dari jumlah angsuran pokok");
    const QString tab = QStringLiteral("\t");
    return QStringLiteral("a.") + tab + QStringLiteral("Angsuran <= Rp. 500.000,- dikenakan denda sebesar Rp. 2.500,-/hari ") + kCrLf
        + QStringLiteral("b.") + tab
        + QStringLiteral("Angsuran > Rp. 500.000,- s/d Rp. 1.000.000,- dikenakan denda sebesar Rp. 5.000,-/hari ") + kCrLf
        + QStringLiteral("c.") + tab + QStringLiteral("Angsuran > Rp. 1.000.000,- dikenakan denda sebesar 0,5%/hari dari jumlah angsuran");
}

// The flag passed to AmountToWords is all that separates the two: false leaves the currency out,
// true is for rupiah amounts.
QString PlainWords(Amount value) { return AmountToWords(value, false); }
QString RupiahWords(Amount value) { return AmountToWords(value, true); }

QString DashDate(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

// The deposit has to be the one BuildInstalmentClauses returned for the same loan, or the total
// will not match the printed clauses. The loop runs over the whole potongan array, so it follows a
// change of the array's size.
Amount TotalDeductions(const LoanAmounts& a, Amount firstInstalmentDeposit)
{
    Amount t = a.provisi + firstInstalmentDeposit + a.premi + a.notariel + a.materai + a.tabungan + a.adm_lainnya;
    for (const Amount& p : a.potongan)
        t += p;
    return t;
}

ReportTexts AmountTexts(const LoanAmounts& a, Amount firstInstalmentDeposit)
{
    // Figures and words are made from the same two values, so they agree with each other. A loan
    // of 10,000,000 with provisi 200,000, notariel 100,000 and a deposit of 500,000 gives
    // deductions of 800,000 and a payout of 9,200,000.
    const Amount t = TotalDeductions(a, firstInstalmentDeposit);
    const Amount paidOut = a.jml_pinjaman - t;
    return {
        {QStringLiteral("JML_POTONGAN"), Whole(t)},
        {QStringLiteral("JML_POTONGAN_TEXT"), RupiahWords(t)},
        {QStringLiteral("JML_POTONGAN_NDK"), Cents(t)},
        {QStringLiteral("JML_CAIR"), Whole(paidOut)},
        {QStringLiteral("JML_CAIR_NDK"), Cents(paidOut)},
        {QStringLiteral("JML_CAIR_TEXT"), RupiahWords(paidOut)},
        {QStringLiteral("JML_PROVISI"), Whole(a.provisi)},
        {QStringLiteral("JML_PROVISI_TEXT"), RupiahWords(a.provisi)},
        {QStringLiteral("JML_ADM"), Whole(a.adm_lainnya)},
        {QStringLiteral("JML_ADM_TEXT"), RupiahWords(a.adm_lainnya)},
        {QStringLiteral("JML_TAKSASI_TEXT"), RupiahWords(a.nilai_taksasi_agunan)},
    };
}

QString AgreementProjectFile(bool addendum, bool fanfold, const QString& platform, const QString& templateSpk)
{
    // An addendum has one layout, so paper, platform and template setting are not looked at.
    if (addendum)
        return QStringLiteral("WuxoQLN_SPKADD_PRK.rav");
    const bool pvh = templateSpk == u"PVH";
    if (fanfold) {
        // Tested before PVH, so on fanfold paper the template setting has no effect for UBUNTU. On
        // other platforms PVH leads to the same file for both kinds of paper.
        if (platform == u"UBUNTU")
            return QStringLiteral("WuxoQLN_SPKTRZLV_NO_LOGO_UBUNTU.rav");
        return pvh ? QStringLiteral("WuxoQLN_SPKTRZLV_NO_LOGO11PVH.rav") : QStringLiteral("WuxoQLN_SPKTRZLV_NO_LOGO.rav");
    }
    return pvh ? QStringLiteral("WuxoQLN_SPKTRZLV_NO_LOGO11PVH.rav") : QStringLiteral("WuxoQLN_SPKTRZLV_NO_LOGO11.rav");
}

QString AgreementReport(int version, const QString& type_kredit, bool hasVehicle)
{
    // The type is tested before the version, so type 500 with version 2016 still gets a 2013
    // report. For the other types only 2013 itself selects the older names; any other number leads
    // to the 2016 ones.
    if (type_kredit == u"500")
        return hasVehicle ? QStringLiteral("RvSPK_2013_PRK") : QStringLiteral("RvSPK_2013_PRK_Sertifikat");
    if (type_kredit == u"300")
        return hasVehicle ? QStringLiteral("RvSPK_2013_PTAB") : QStringLiteral("RvSPK_2013_PTAB_Sertifikat");
    if (version == 2013)
        return hasVehicle ? QStringLiteral("RvSPK_2013") : QStringLiteral("RvSPK_2013_Sertifikat");
    return hasVehicle ? QStringLiteral("RvSPK_2016_BPKB") : QStringLiteral("RvSPK_2016_Sertifikat");
}

QString DispositionReport(const QDate& ndkStart, const QDate& tgl_realisasi, const QString& ndkActive)
{
    // The comparison is strict: with a start date of 1 March, a loan realised on 28 February gets
    // RvSPK_SKK, while one realised on 1 March is left to the setting. If either date is invalid,
    // the setting alone decides.
    if (ndkStart.isValid() && tgl_realisasi.isValid() && ndkStart > tgl_realisasi)
        return QStringLiteral("RvSPK_SKK");
    return ndkActive == u"YA" ? QStringLiteral("RvSPK_NDK") : QStringLiteral("RvSPK_SKK");
}

// Only one title is returned even when several boxes are ticked: with ndk and spk2016 both set,
// the log names the Nota Disposisi. No ticked box gives an empty text.
QString PrintLogTitle(const DocumentChoice& c)
{
    if (c.lampiran) return QStringLiteral("Cetak Lampiran Jaminan");
    if (c.ndk) return QStringLiteral("Cetak Nota Disposisi Kredit");
    if (c.spk2013) return QStringLiteral("Cetak SPK Versi 2013");
    if (c.personalGuarantee) return QStringLiteral("Cetak Personal Guarantee");
    if (c.spkAddendum) return QStringLiteral("Cetak SPK Addendum");
    if (c.dataNasabah) return QStringLiteral("Cetak Data Nasabah");
    if (c.pernyataanPenjamin) return QStringLiteral("Cetak Surat Pernyataan Penjamin");
    if (c.spk2016) return QStringLiteral("Cetak SPK Versi 2016");
    return QString();
}

// The first four officers fill indexes 0 to 3, the branch head follows, and the fifth officer
// closes the list; officers after the fifth are ignored. With five officers and a named head the
// list has six entries and the head is at index 4. Without a head the fifth officer moves up to
// index 4. The head reaches index 4 only when at least four officers are passed.
QVector<Signatory> SignatoryList(const QVector<Signatory>& officers, const Signatory& branchHead)
{
    QVector<Signatory> list;
    for (int i = 0; i < 4 && i < officers.size(); ++i)
        list << officers[i];
    if (!blank(branchHead.name))
        list << branchHead;
    if (officers.size() > 4)
        list << officers[4];
    return list;
}

}  // namespace loan::rules
