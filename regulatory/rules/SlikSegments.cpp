/*
 * Builds the SQL text and row values for SLIK loan reporting and checks finished rows, leaving it
 * to the caller to run any statement. For the list, SlikListViewOf picks the view that
 * SlikListCondition turns into the filter for SlikListSql. For a facility, the condition code
 * decides the balance kind, which feeds the bank class and then SlikFacilityFigures. For an
 * individual debtor, SlikIndividualDebtorRow makes an ordered row that
 * SlikIndividualDebtorStatement writes out as one upsert, and SlikRowFaults compares a row with a
 * rule table. Nothing is kept between calls except the two rule tables, each built once.
 */
#include "regulatory/rules/SlikSegments.h"

#include "core/TextHelpers.h"

#include <algorithm>

namespace regulatory::rules {

// ------------------------------------------------------------ the list

SlikListView SlikListViewOf(const QString& levelAdmin, const QString& initialReport)
{
    // The administrator setting is tested first, so it wins when both settings are "YA". Blanks
    // and letter case do not matter: " ya " counts.
    if (levelAdmin.trimmed().toUpper() == u"YA")
        return SlikListView::Admin;
    // Any other text, including an empty setting, falls back to the monthly view.
    return initialReport.trimmed().toUpper() == u"YA" ? SlikListView::Initial : SlikListView::Monthly;
}

// The placeholders in the text depend on the arguments: :pola appears only when searching,
// :pola_rek only when searching outside the administrator view, and :tgl_slik not in the
// administrator view. Whoever binds the values has to follow the same cases.
QString SlikListCondition(SlikListView view, bool searching)
{
    // A loan still to report: a foreclosed or written-off balance left,
    // principal outstanding, or paid off (nothing left) since April 2016.
    const QString open = QStringLiteral(
        "((kr.ayda = 1 AND kr.saldo_akhir_ayda_pokok > 0) OR (kr.debius = 1 AND kr.saldo_akhir_debius > 0) "
        "OR kr.saldo_akhir > 0 "
        "OR (kr.saldo_akhir = 0 AND kr.saldo_akhir_ayda_pokok = 0 AND kr.saldo_akhir_debius = 0 "
        "AND kr.tgl_lunas >= '2016-04-01'))");
    // Each view starts from this, so an unverified loan or one of another office can enter only
    // through the account number branch at the end.
    const QString office = QStringLiteral("kr.verifikasi = 1 AND kr.kode_kantor = :kantor");
    const QString kind = QStringLiteral("ns.jenis_debitur = :jenis");
    const QString matches = QStringLiteral("(kr.no_rekening LIKE :pola OR ns.nama_nasabah LIKE :pola)");
    QString view_;
    // A new view needs its own case here: view_ would otherwise stay empty and leave "()" in the
    // SQL.
    switch (view) {
    case SlikListView::Admin:
        view_ = office + QStringLiteral(" AND ") + open;
        break;
    // The administrator's filter plus a limit on disbursement: a loan disbursed on the reporting
    // date is still listed, one from the day after is not.
    case SlikListView::Monthly:
        view_ = office + QStringLiteral(" AND ") + open + QStringLiteral(" AND kr.tgl_realisasi <= :tgl_slik");
        break;
    // This view does not use the shared open condition. The ayda or debius flag is enough by
    // itself, with no balance asked for, and a paid-off loan counts only when its payoff lies from
    // 2016-04-01 to the reporting date, both days included.
    case SlikListView::Initial:
        view_ = office
                + QStringLiteral(" AND (kr.ayda = 1 OR kr.debius = 1 OR kr.saldo_akhir > 0 "
                                 "OR (kr.saldo_akhir = 0 AND kr.tgl_lunas BETWEEN '2016-04-01' AND :tgl_slik)) "
                                 "AND kr.tgl_realisasi <= :batas_realisasi");
        break;
    }
    // The parentheses keep the view's own terms together whatever is joined to them.
    if (!searching)
        return QStringLiteral("(") + view_ + QStringLiteral(") AND ") + kind;
    if (view == SlikListView::Admin)
        return QStringLiteral("(") + view_ + QStringLiteral(") AND ") + matches + QStringLiteral(" AND ") + kind;
    // The account number match stands outside the view, office and kind terms, joined by OR. The
    // outermost parentheses matter: without them a term added with AND would bind to the second
    // half only.
    return QStringLiteral("(REPLACE(REPLACE(kr.no_rekening, '.', ''), '-', '') LIKE :pola_rek OR ((") + view_
           + QStringLiteral(") AND ") + matches + QStringLiteral(" AND ") + kind + QStringLiteral("))");
}

// The customer is an inner join, so a loan without one is not listed. The address is a left join,
// so a missing address row keeps the loan, and the CASE must test for that first or such loans
// would reach the ELSE branch with nothing but NULLs.
QString SlikListSql(const QString& schema)
{
    // Builds one address expression from a column prefix: "ktp_" gives na.ktp_alamat, na.ktp_rt,
    // na.ktp_desa and so on. The postcode column is passed by its full name. CONCAT_WS skips NULL
    // parts, so a missing district leaves no double blank.
    auto group = [](const char* p, const char* postcode) {
        const QString g = QString::fromLatin1(p);
        return QStringLiteral("CONCAT_WS(' ', CONCAT(na.%1alamat, ' RT.', na.%1rt, ' RW.', na.%1rw), na.%1desa, na.%1kecamatan, na.%2)")
            .arg(g, QString::fromLatin1(postcode));
    };
    // The arguments go in with a single arg call, which fills all markers in one pass and does not
    // scan the inserted text again.
    return QStringLiteral(
               "SELECT kr.no_rekening, kr.nasabah_id, ns.nama_nasabah, LEFT(CASE WHEN na.nasabah_id IS NULL "
               "THEN CONCAT_WS(' ', ns.alamat, ns.desa, ns.kecamatan, ns.kodepos) "
               "WHEN ns.alamat_legal = 'KTP' THEN %2 WHEN ns.alamat_legal = 'SURAT' THEN %3 "
               "WHEN ns.alamat_legal = 'KANTOR' THEN %4 "
               "ELSE CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, na.lain_kode_pos) END, 324) AS alamat, "
               "kr.tgl_realisasi, kr.jml_angsuran, kr.tgl_jatuh_tempo, kr.jml_pinjaman, kr.saldo_akhir AS pokok_saldo_akhir, kr.tgl_lunas, "
               "kr.verifikasi, kr.kode_kantor "
               "FROM %1.kredit kr JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
               "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = kr.nasabah_id "
               "&WHERE ORDER BY kr.no_rekening &LIMIT")
        .arg(schema, group("ktp_", "ktp_kodepos"), group("surat_", "surat_kodepos"), group("kerja_", "kerja_kodepos"));
}

bool SlikSearchRuns(const QString& typed)
{
    // Blanks around the text do not count: " 123 " has three characters and does not search,
    // "1234" does, and blanks alone count as empty and do.
    const QString t = typed.trimmed();
    return t.isEmpty() || t.size() >= 4;
}

// ------------------------------------------------------------ F01

SlikBalanceKind SlikBalanceKindOf(const QString& kondisi)
{
    // The codes are compared as two-character text, so "3" is not "03" and gives the principal.
    const QString k = kondisi.trimmed();
    if (k == u"03")
        return SlikBalanceKind::WrittenOff;
    if (k == u"05")
        return SlikBalanceKind::Foreclosed;
    return SlikBalanceKind::Principal;
}

QString SlikBankClassOf(const QString& kolekBi, const QString& kondisi)
{
    // The condition outranks the function's answer: kolekBi "1" with kondisi "05" still gives "4".
    if (SlikBalanceKindOf(kondisi) != SlikBalanceKind::Principal)
        return QStringLiteral("4");
    const QString k = kolekBi.trimmed();
    return k.isEmpty() ? QStringLiteral("1") : k;
}

// Works in two steps: SlikFiguresOf derives figures from the raw answers, then the balance,
// arrears and days are overwritten with the caller's values. The overwriting must stay last, or
// the derived figures would replace what the user confirmed. The two dates in the raw record are
// not read here; SlikTermStart takes such dates.
loan::rules::SlikFigures SlikFacilityFigures(const SlikFacilityRaw& raw)
{
    loan::rules::SlikRawFigures answered;
    answered.perpanjangan = raw.perpanjangan;
    answered.pencairan = raw.pencairan;
    answered.denda = raw.denda;
    answered.frekuensi = raw.frekuensi;
    answered.kolek = SlikBankClassOf(raw.kolekBi, raw.kondisi);
    loan::rules::SlikFigures f = loan::rules::SlikFiguresOf(answered, false);
    // The scale is applied to the class that SlikFiguresOf returned, not to the bank class handed
    // in.
    f.kolek = loan::rules::SlikClassOnScale(f.kolek);
    f.baki_debet = raw.balance;
    f.tunggakan_pokok = raw.tunggakanPokok;
    f.tunggakan_bunga = raw.tunggakanBunga;
    f.hari = raw.hariTunggakan;
    return f;
}

QDate SlikTermStart(const QDate& renewalStart, const QDate& disbursed)
{
    // An invalid date is the sign for "no renewal". If both dates are invalid, the result is
    // invalid too.
    return renewalStart.isValid() ? renewalStart : disbursed;
}

Amount SlikProjectValue(const QString& useCode, const Amount& plafon)
{
    return useCode.trimmed() == u"3" ? plafon : Amount();
}

// ------------------------------------------------------------ D01

namespace {

// "2024-05-01 00:00:00" becomes "2024-05-01". Empty text stays empty, which the row builder relies
// on to write NULL.
QString sqlDateText(const QString& stored)
{
    // Dates come as the server gives them ("yyyy-MM-dd", maybe with a time).
    return stored.trimmed().left(10);
}

}  // namespace

SlikRow SlikIndividualDebtorRow(const QString& cif, const QHash<QString, QString>& c, const QHash<QString, QString>& a,
                                const QString& sandiCabang)
{
    // A column missing from the record reads as empty text, so the code below treats missing and
    // empty alike.
    auto v = [&](const char* column) { return c.value(QString::fromLatin1(column)); };
    auto addr = [&](const char* column) { return a.value(QString::fromLatin1(column)); };
    // The identity-card address, else the customer's own.
    auto ktpOr = [&](const char* ktp, const char* own) {
        // The choice is made field by field: a card address without a postcode takes only the
        // postcode from the customer's own columns.
        const QString fromCard = addr(ktp);
        return fromCard.trimmed().isEmpty() ? v(own) : fromCard;
    };
    auto orDefault = [](const QString& value, const char* fallback) {
        // Blanks alone count as empty, but a value that is kept is returned untrimmed.
        return value.trimmed().isEmpty() ? QString::fromLatin1(fallback) : value;
    };
    const QString jenisId = v("jenis_id").trimmed();
    const QString marital = v("status_marital").trimmed();
    const QString npwp = v("npwp").trimmed();
    const QString spouse = v("nama_suami_atau_istri");
    const QString birth = sqlDateText(v("tgllahir"));
    const QString spouseBirth = sqlDateText(v("tgl_lahir_suami_atau_istri"));
    // This text goes into the SQL unquoted, so empty input must become "0"; an empty literal would
    // break the statement.
    auto number = [](const QString& text) {
        const QString t = text.trimmed();
        return t.isEmpty() ? QStringLiteral("0") : Amount::fromText(t).toSql(2);
    };
    // The NPWP placeholder is compared in its dotted form, before StripSeparators runs, and is
    // written as empty. Village and district are cut to 50 and phones to 15, the widths
    // SlikIndividualDebtorRules checks. An empty date becomes NULL, since empty text is no date,
    // and the spouse's birth date is also NULL when no spouse is named. Dependants pass through a
    // double, so "2.00" gives 2 and empty gives 0.
    SlikRow row{
        {"flag_detail", QStringLiteral("D")},
        {"cif", cif},
        {"jenis_identitas", orDefault(jenisId, "1")},
        {"nik_passport", jenisId == u"1" ? StripSeparators(v("no_id")) : QString()},
        {"nama", v("nama_nasabah")},
        {"nama_lengkap", v("nama_nasabah_sid").trimmed().isEmpty() ? v("nama_nasabah") : v("nama_nasabah_sid")},
        {"kode_status_gelar", v("slik_kode_gelar")},
        {"jenis_kelamin", v("jenis_kelamin").trimmed() == u"L" ? QStringLiteral("L") : QStringLiteral("P")},
        {"tempat_lahir", v("tempatlahir")},
        {"tanggal_lahir", birth, birth.isEmpty()},
        {"npwp", npwp == kNpwpPlaceholder ? QString() : StripSeparators(npwp)},
        {"alamat", ktpOr("ktp_alamat", "alamat")},
        {"kelurahan", ktpOr("ktp_desa", "desa").left(50)},
        {"kecamatan", ktpOr("ktp_kecamatan", "kecamatan").left(50)},
        {"kode_kab_kota", ktpOr("ktp_kota_kab", "kota_kab")},
        {"kode_pos", ktpOr("ktp_kodepos", "kodepos")},
        {"telepon", ktpOr("ktp_telpon", "telpon").left(15)},
        {"no_hp", ktpOr("ktp_hp", "hp").left(15)},
        {"alamat_email", v("email")},
        {"kode_negara", QStringLiteral("ID")},
        {"kode_pekerjaan", v("slik_kode_pekerjaan")},
        {"tempat_bekerja", orDefault(v("tempat_bekerja"), "NA")},
        {"kode_bidang_usaha", v("slik_kode_bidang_usaha")},
        {"alamat_perkerjaan", addr("kerja_alamat")},
        {"penghasilan_kotor", number(v("penghasilan_utama")), false, true},
        {"kode_sumber_penghasilan", v("kode_sumber_penghasilan")},
        {"jumlah_tanggungan", QString::number(int(v("jumlah_tanggungan").trimmed().toDouble())), false, true},
        {"kode_hub_ljk", orDefault(v("slik_kode_hub_ljk"), "9900")},
        {"kode_golongan_debitur", orDefault(v("slik_kode_gol_debitur"), "9000")},
        {"status_perkawinan",
         marital == u"Menikah" ? QStringLiteral("1") : (marital == u"Single" ? QStringLiteral("2") : QStringLiteral("3"))},
        {"nik_passport_pasangan", StripSeparators(v("no_identitas_suami_atau_istri"))},
        {"nama_pasangan", spouse},
        {"tanggal_lahir_pasangan", spouseBirth, spouse.trimmed().isEmpty() || spouseBirth.isEmpty()},
        {"perjanjian_pisah_harta", orDefault(v("janji_pisah_harta"), "T")},
        {"melanggar_bmpk", orDefault(v("langgar_bmpk"), "T")},
        {"melampaui_bmpk", orDefault(v("lampaui_bmpk"), "T")},
        {"nama_gadis_ibu_kandung", v("nama_ibu_kandung")},
        {"kode_kantor_cabang", sandiCabang},
        {"operasi_data", QStringLiteral("C")},
    };
    return row;
}

QString SlikIndividualDebtorStatement(const QString& schema, const SlikRow& row,
                                      const std::function<QString(const QString&)>& quote)
{
    // Columns and values are filled in step, so the nth value belongs to the nth column.
    QStringList columns, values, updates;
    for (const SlikValue& value : row) {
        // NULL takes precedence over the number flag. The result of quote is inserted as it comes,
        // so it must be a complete literal, with its quotes and escaping done.
        const QString literal =
            value.isNull ? QStringLiteral("NULL") : (value.isNumber ? value.text : quote(value.text));
        columns << value.column;
        values << literal;
        // The row needs at least one column besides these three, or nothing would follow ON
        // DUPLICATE KEY UPDATE.
        if (value.column != u"flag_detail" && value.column != u"cif" && value.column != u"operasi_data")
            updates << value.column + u'=' + literal;
    }
    // One arg call with all four texts, not a chain: a chain would scan values already inserted,
    // and a name containing "%4" would be taken for a marker.
    return QStringLiteral("INSERT INTO %1.slik_debitur_individu (%2) VALUES (%3) ON DUPLICATE KEY UPDATE %4")
        .arg(schema, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), updates.join(QStringLiteral(", ")));
}

// ------------------------------------------------------------ K01

QString SlikStatementPeriod(int year, int month)
{
    // Zero padding keeps the length at six: 2024 and 5 give "202405".
    return QStringLiteral("%1%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

std::pair<int, int> SlikDefaultStatementPeriod(const QDate& businessDate)
{
    // Going back a month handles the turn of the year, January 2024 giving December 2023. Qt
    // shortens a day the target month lacks, so 31 March gives February and does not slip back
    // into March.
    const QDate before = businessDate.addMonths(-1);
    return {before.year(), before.month()};
}

// ------------------------------------------------------------ the check

const std::vector<SlikColumnRule>& SlikIndividualDebtorRules()
{
    // The fields stand in the order column, width, constant, code table, optional; {} leaves the
    // constant open where a code table follows. Columns without an entry, such as tanggal_lahir,
    // are not checked. The list is static, so the returned reference stays valid.
    static const std::vector<SlikColumnRule> rules{
        {"flag_detail", 1, "D"},
        {"cif", 20},
        {"jenis_identitas", 1, {}, "slik_ref_jenis_identitas"},
        {"nik_passport", 25},
        {"nama", 150},
        {"nama_lengkap", 150},
        {"kode_status_gelar", 4, {}, "slik_ref_gelar", true},
        {"jenis_kelamin", 1},
        {"npwp", 30},
        {"alamat", 300},
        {"kelurahan", 50},
        {"kecamatan", 50},
        {"kode_kab_kota", 20},
        {"kode_pos", 10},
        {"telepon", 15},
        {"no_hp", 15},
        {"kode_negara", 2, "ID"},
        {"kode_pekerjaan", 3, {}, "slik_ref_pekerjaan", true},
        {"tempat_bekerja", 50},
        {"kode_bidang_usaha", 6, {}, "slik_ref_sektor_ekonomi", true},
        {"kode_hub_ljk", 4, {}, "slik_ref_hubungan_ljk"},
        {"kode_golongan_debitur", 4, {}, "slik_ref_gol_debitur"},
        {"status_perkawinan", 1},
        {"nik_passport_pasangan", 25},
        {"perjanjian_pisah_harta", 1},
        {"melanggar_bmpk", 1},
        {"melampaui_bmpk", 1},
        {"kode_kantor_cabang", 3},
    };
    return rules;
}

const std::vector<SlikColumnRule>& SlikFacilityRules()
{
    // The widths belong to this segment: kode_kab_kota is 4 and tied to a code table here, but 20
    // without one in the debtor rules. The ban on class 2 is not in this table but in
    // SlikRowFaults.
    static const std::vector<SlikColumnRule> rules{
        {"flag_detail", 1, "D"},
        {"no_rekening", 25},
        {"cif", 20},
        {"kode_sifat_kredit", 1, {}, "slik_ref_sifat_kredit"},
        {"kode_jenis_kredit", 4, {}, "slik_ref_jenis_kredit"},
        {"kode_skim", 2, {}, "slik_ref_kode_skim"},
        {"kode_kategori_debitur", 2, {}, "slik_ref_kategori_debitur"},
        {"kode_jenis_penggunaan", 1, {}, "slik_ref_jenis_penggunaan"},
        {"kode_orientasi_penggunaan", 1, {}, "slik_ref_kode_orientasi"},
        {"kode_sektor_ekonomi", 6, {}, "slik_ref_sektor_ekonomi"},
        {"kode_kab_kota", 4, {}, "slik_ref_dati"},
        {"kode_valuta", 3},
        {"jenis_suku_bunga", 1, {}, "slik_ref_jenis_suku_bunga"},
        {"kredit_program_pemerintah", 3, {}, "slik_ref_kredit_pemeritah"},
        {"takeover_dari", 6, {}, "slik_ref_kode_ljk", true},
        {"sumber_dana", 6, {}, "slik_ref_kode_ljk"},
        {"kode_kolektibilitas", 1},
        {"kode_sebab_macet", 2, {}, "slik_ref_kode_sebab_macet", true},
        {"kode_cara_restrukturisasi_awal", 2, {}, "slik_ref_kode_cara_restrukturisasi", true},
        {"kode_kondisi", 2, {}, "slik_ref_kode_kondisi"},
        {"keterangan", 300},
        {"kode_kantor_cabang", 3},
    };
    return rules;
}

QStringList SlikRowFaults(const QHash<QString, QString>& row, const std::vector<SlikColumnRule>& rules,
                          const std::function<bool(const QString& table, const QString& code)>& hasCode)
{
    QStringList faults;
    // Faults are collected without stopping at the first, and one column can add several:
    // flag_detail "DX" is both too wide and not "D".
    for (const SlikColumnRule& rule : rules) {
        // A missing column reads as empty, which passes the width check but fails a constant or a
        // required code.
        const QString value = row.value(rule.column);
        if (rule.width > 0 && value.size() > rule.width)
            faults << rule.column + QStringLiteral(": wider than ") + QString::number(rule.width);
        if (!rule.constant.isEmpty() && value != rule.constant)
            faults << rule.column + QStringLiteral(": not ") + rule.constant;
        // An optional column skips the lookup only when empty; a filled one must still be in its
        // table. An empty hasCode function turns off the code checks and leaves the others
        // running.
        if (!rule.codeTable.isEmpty() && !(rule.optional && value.trimmed().isEmpty()) && hasCode
            && !hasCode(rule.codeTable, value.trimmed()))
            faults << rule.column + QStringLiteral(": ") + value + QStringLiteral(" not in ") + rule.codeTable;
    }
    // Tested for each row whatever the rules say, so a row without operasi_data is a fault.
    const QString op = row.value(QStringLiteral("operasi_data"));
    if (op != u"C" && op != u"U")
        faults << QStringLiteral("operasi_data: ") + op;
    // A debtor row has no such column, reads as empty here and passes.
    if (row.value(QStringLiteral("kode_kolektibilitas")) == u"2")
        faults << QStringLiteral("kode_kolektibilitas: 2 is never reported");
    return faults;
}

}  // namespace regulatory::rules
