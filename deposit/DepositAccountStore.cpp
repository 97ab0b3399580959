/*
 * Turns the entry dialog's controls into an AccountRecord and builds the SQL text that stores the
 * account and its regulator row; nothing is executed here. ReadAccountRecord() fills the record,
 * the caller completes it, and accountColumns() lists its columns for both the insert and the
 * update, so the two cannot drift apart. RegulatorRowStatement() works from its own record and
 * always yields an insert with an update part, whose columns depend on the kind of write. Values
 * enter the text already quoted or formatted, so a new column has to go through the matching
 * helper.
 */
#include "deposit/DepositAccountStore.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "deposit/AmountFields.h"
#include "deposit/EntryMasterDataDeposito.h"

namespace deposit {

namespace {

// A blank text becomes the bare word NULL, anything else a trimmed, quoted string: "  " gives
// NULL, " 17 " gives '17'.
QString quotedTextOrNull(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("NULL") : QuotedStr(text.trimmed());
}

// "a = x, b = y" of the listed columns, in order.
QString assignmentList(const QStringList& columns, const QStringList& values)
{
    QStringList out;
    // Runs over the columns and indexes the values alike, so `values` must have at least as many
    // entries.
    for (int i = 0; i < columns.size(); ++i)
        out << columns[i] + QStringLiteral(" = ") + values[i];
    return out.join(QStringLiteral(", "));
}

// Makes each column take the value that the insert part offered for it, for use after ON DUPLICATE
// KEY UPDATE.
QString updateFromValues(const QStringList& columns)
{
    QStringList out;
    for (const QString& c : columns)
        out << c + QStringLiteral(" = VALUES(") + c + u')';
    return out.join(QStringLiteral(", "));
}

// The columns the insert writes after VERIFIKASI, in their order, with their
// values; `withKeyAndUser` adds the number and the inserting user.
void accountColumns(const AccountRecord& r, bool withKeyAndUser, QStringList& columns, QStringList& values)
{
    // Appends name and value together, which keeps the two lists the same length whatever
    // conditions follow.
    auto add = [&](const char* column, const QString& value) {
        columns << QString::fromLatin1(column);
        values << value;
    };
    add("VERIFIKASI", QuotedStr(r.verifikasi));
    add("KODE_INTEGRASI", QuotedStr(r.kode_integrasi));
    // Left out of an update, where the number only serves to find the row.
    if (withKeyAndUser)
        add("NO_REKENING", QuotedStr(r.no_rekening));
    add("KODE_KANTOR", QuotedStr(r.kode_kantor));
    add("KODE_PRODUK", QuotedStr(r.kode_produk));
    add("NO_ALTERNATIF", QuotedStr(r.no_alternatif));
    add("NO_ALTERNATIF_REK", QuotedStr(r.no_alternatif_rek));
    add("TGL_REGISTRASI", SqlDate(r.tgl_registrasi));
    // Stored as the text '1' or '0', not as a number.
    add("ABP", QuotedStr(r.abp ? QStringLiteral("1") : QStringLiteral("0")));
    add("kode_perk_abp", QuotedStr(r.kode_perk_abp));
    add("JML_DEPOSITO", r.jml_deposito.toSql());
    add("NASABAH_ID", QuotedStr(r.nasabah_id));
    add("TGL_MULAI", SqlDate(r.tgl_mulai));
    add("JKW", QString::number(r.jkw));
    add("TGL_JT", SqlDate(r.tgl_jt));
    add("SUKU_BUNGA", r.suku_bunga.toSql());
    add("PERSEN_PPH", r.persen_pph.toSql());
    add("HARIAN_OR_BULANAN", QuotedStr(r.harian_or_bulanan));
    add("BUNGA_BDD", QStringLiteral("0"));
    add("PAJAK_BDD", QStringLiteral("0"));
    add("TABUNG_OR_TITIPAN", QString::number(r.tabung_or_titipan));
    add("ARO", QString::number(r.aro));
    add("STATUS_AKTIF", QString::number(r.status_aktif));
    // The position in this array is the index into kode_group, so KODE_GROUP1 takes kode_group[0]
    // and KODE_GROUP6 takes kode_group[5].
    const char* groups[] = {"KODE_GROUP1", "KODE_GROUP2", "KODE_GROUP3", "KODE_GROUP4", "KODE_GROUP5", "KODE_GROUP6"};
    for (int i = 0; i < 6; ++i)
        add(groups[i], QuotedStr(r.kode_group[i]));
    add("NO_REKENING_TABUNGAN", QuotedStr(r.no_rekening_tabungan));
    add("KETERANGAN", QuotedStr(r.keterangan));
    add("KETERANGAN1", QuotedStr(r.keterangan1));
    add("kode_keterkaitan", QuotedStr(r.kode_keterkaitan));
    add("nasabah_id_join", quotedTextOrNull(r.nasabah_id_join));
    // The kind of joint holding depends on the joint holder: without a second customer it is NULL
    // even if the combo box still shows a kind.
    add("type_join", r.nasabah_id_join.trimmed().isEmpty() ? QStringLiteral("NULL") : quotedTextOrNull(r.type_join));
    // The user is written by the insert only, so an edit keeps the one who entered the account.
    if (withKeyAndUser)
        add("USERID", QuotedStr(r.userid));
    add("biaya_transaksi", r.biaya_transaksi.toSql());
    // The monthly share is derived here from the fee and the term instead of being a field of the
    // record, so it always matches the two values written with it.
    add("biaya_amr", MonthlyFee(r.biaya_transaksi, r.jkw).toSql());
    add("saldo_biaya", r.biaya_transaksi.toSql());
    add("biaya_cashback", r.biaya_cashback.toSql());
}

}  // namespace

// Divides the fee evenly over the months and rounds half up to two decimals. A fee of 100000 over
// 12 months gives 8333.33; twelve such shares make 99999.96, so the shares need not add up to the
// fee exactly. A term of zero or less returns an empty Amount and avoids a division by zero.
Amount MonthlyFee(Amount fee, int months)
{
    if (months <= 0)
        return Amount();
    return fee.mulDiv(1, months, RoundMode::HalfUp).roundToDecimals(2, RoundMode::HalfUp);
}

// Copies the controls without checking them, so required fields and valid dates have to be ensured
// by the caller. Codes are trimmed, because they are stored and compared as keys.
AccountRecord ReadAccountRecord(const Tfr_EntryMasterDataDeposito& d)
{
    AccountRecord r;
    r.verifikasi = d.cb_verifikasi->currentText();
    r.kode_integrasi = d.kode_integrasi.code->text().trimmed();
    r.no_rekening = d.no_rekening->text().trimmed();
    r.kode_kantor = d.kode_kantor.code->text().trimmed();
    r.kode_produk = d.kode_produk.code->text().trimmed();
    r.no_alternatif = d.no_bilyet->text().trimmed();
    r.no_alternatif_rek = d.no_alternatif->text().trimmed();
    r.tgl_registrasi = d.tgl_register->date();
    r.abp = d.chk_ABP->isChecked();
    r.kode_perk_abp = d.kd_perk->text().trimmed();
    r.jml_deposito = AmountOf(d.jml_nominal);
    r.nasabah_id = d.nasabah_id->text().trimmed();
    r.tgl_mulai = d.tgl_valuta->date();
    r.jkw = qRound(d.jml_jangka_waktu->value());
    r.tgl_jt = d.tgl_jt_tempo->date();
    r.suku_bunga = AmountOf(d.jml_suku_bunga);
    r.persen_pph = AmountOf(d.jml_pph);
    // Only the second entry of the combo box means "H"; the first entry, and also no selection,
    // gives "B".
    r.harian_or_bulanan = d.cb_bunga_dihitung->currentIndex() == 1 ? QStringLiteral("H") : QStringLiteral("B");
    // Stored codes start at 1 while combo box indexes start at 0, so the first entry is stored as
    // 1. The order of the entries is therefore part of the stored data; the same holds for `aro`
    // below.
    r.tabung_or_titipan = d.cb_bunga_tiap_bulan->currentIndex() + 1;
    r.aro = d.cb_pokok_tiap_bulan->currentIndex() + 1;
    // Pointers to the six controls in the order of kode_group, so one loop can read them.
    const Tfr_EntryMasterDataDeposito::CodeTableField* groups[] = {&d.kode_group1, &d.kode_group2, &d.kode_group3,
                                                                   &d.kode_group4, &d.kode_group5, &d.kode_group6};
    for (int i = 0; i < 6; ++i)
        r.kode_group[i] = groups[i]->code->text().trimmed();
    r.no_rekening_tabungan = d.no_rek_simpanan->text().trimmed();
    // The two remarks are taken as typed, without trimming.
    r.keterangan = d.keterangan1->text();
    r.keterangan1 = d.keterangan2->text();
    // Only the first character of the code is kept: "12" would be stored as "1".
    r.kode_keterkaitan = d.sandi_hub_dengan_bank.code->text().trimmed().left(1);
    r.nasabah_id_join = d.nasabah_id2->text().trimmed();
    r.type_join = d.cb_type_join->currentText();
    r.biaya_transaksi = AmountOf(d.jml_biaya);
    r.biaya_cashback = AmountOf(d.jml_cashback);
    return r;
}

// Uses the SET form of INSERT, so the same "column = value" list serves the insert and the update.
QString InsertAccountStatement(const AccountRecord& r)
{
    QStringList columns, values;
    accountColumns(r, true, columns, values);
    return QStringLiteral("INSERT INTO %1.deposito SET %2;").arg(DbName, assignmentList(columns, values));
}

// The account number appears only in the WHERE part, so this statement can never renumber an
// account.
QString UpdateAccountStatement(const AccountRecord& r)
{
    QStringList columns, values;
    accountColumns(r, false, columns, values);
    return QStringLiteral("UPDATE %1.deposito SET %2 WHERE NO_REKENING = %3;")
        .arg(DbName, assignmentList(columns, values), QuotedStr(r.no_rekening));
}

// Builds one upsert for the table that `abp` selects. The inserted columns are gathered first,
// then the subset that an already existing row takes over. With CodesOnly that subset is a fixed
// list; with the two account writes it is derived from the inserted columns.
QString RegulatorRowStatement(const RegulatorRow& r, RegulatorWrite write)
{
    QStringList columns, values;
    auto add = [&](const char* column, const QString& value) {
        columns << QString::fromLatin1(column);
        values << value;
    };
    QStringList updated;
    const bool codesOnly = write == RegulatorWrite::CodesOnly;
    if (!r.abp) {
        add("kode_kantor", QuotedStr(r.officeCode));
        add("nasabah_id", QuotedStr(r.nasabah_id));
        add("no_rekening", QuotedStr(r.no_rekening));
        add("hubungan_bank", QuotedStr(r.hubungan_bank));
        add("golongan_nasabah", QuotedStr(r.golongan_nasabah));
        add("lokasi_nasabah", QuotedStr(r.lokasi));
        add("tgl_mulai", SqlDate(r.tgl_mulai));
        add("tgl_jatuh_tempo", SqlDate(r.tgl_jatuh_tempo));
        add("suku_bunga", r.suku_bunga.toSql());
        add("nominal", r.nominal.toSql());
        // The blocked amount and the unamortised cost are written only by CodesOnly, and then only
        // into a new row, since neither is in the update list below.
        if (codesOnly)
            add("nominal_diblokir", r.nominal_diblokir.toSql());
        add("alasan_blokir", QuotedStr(r.alasan_blokir));
        if (codesOnly)
            add("biaya_transaksi_belum_amortisasi", QStringLiteral("0"));
        add("jumlah", r.jumlah.toSql());
        // Rate and amounts are missing from this list on purpose of the mode: an existing row
        // keeps its figures and takes only codes, office, holder and dates.
        if (codesOnly)
            updated = {QStringLiteral("kode_kantor"), QStringLiteral("nasabah_id"), QStringLiteral("hubungan_bank"),
                       QStringLiteral("golongan_nasabah"), QStringLiteral("lokasi_nasabah"), QStringLiteral("tgl_mulai"),
                       QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("alasan_blokir")};
    } else {
        // This table holds much the same facts under other names, such as sandi_kantor for
        // kode_kantor and alasan_diblokir for alasan_blokir, so the two branches cannot share
        // their column lists.
        add("sandi_kantor", QuotedStr(r.officeCode));
        add("nasabah_id", QuotedStr(r.nasabah_id));
        add("no_rekening", QuotedStr(r.no_rekening));
        add("jenis_bank", QuotedStr(r.jenis_bank));
        add("sandi_bank", QuotedStr(r.sandi_bank));
        add("lokasi_bank", QuotedStr(r.lokasi));
        // A time deposit is always placement kind "02".
        add("jenis", QStringLiteral("'02'"));
        add("hubungan_bank", QuotedStr(r.hubungan_bank));
        add("jangka_waktu_mulai", SqlDate(r.tgl_mulai));
        add("jangka_waktu_jatuh_tempo", SqlDate(r.tgl_jatuh_tempo));
        add("suku_bunga", r.suku_bunga.toSql());
        add("nominal", r.nominal.toSql());
        if (codesOnly)
            add("nominal_diblokir", r.nominal_diblokir.toSql());
        add("alasan_diblokir", QuotedStr(r.alasan_blokir));
        if (codesOnly)
            add("biaya_transaksi_belum_diamortisasi", QStringLiteral("0"));
        add("jumlah", r.jumlah.toSql());
        if (codesOnly)
            updated = {QStringLiteral("sandi_kantor"), QStringLiteral("nasabah_id"), QStringLiteral("jenis_bank"),
                       QStringLiteral("sandi_bank"), QStringLiteral("lokasi_bank"), QStringLiteral("jenis"),
                       QStringLiteral("hubungan_bank"), QStringLiteral("jangka_waktu_mulai"),
                       QStringLiteral("jangka_waktu_jatuh_tempo"), QStringLiteral("alasan_diblokir")};
    }
    // The number identifies the row and is never updated. For an existing row, AccountInsert
    // passes on suku_bunga but leaves nominal and jumlah as they are, while AccountEdit passes on
    // all three. A column added above is picked up here by itself, whereas CodesOnly needs it in
    // its own list.
    if (!codesOnly) {
        for (const QString& c : columns)
            if (c != u"no_rekening" && (write == RegulatorWrite::AccountEdit || (c != u"nominal" && c != u"jumlah")))
                updated << c;
    }
    const QString table = r.abp ? QStringLiteral("apolo_f1300_simpanan_bank_lain") : QStringLiteral("apolo_f1200_deposito");
    return QStringLiteral("INSERT INTO %1.%2 (%3) VALUES (%4) ON DUPLICATE KEY UPDATE %5;")
        .arg(DbName, table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), updateFromValues(updated));
}

}  // namespace deposit
