/*
 * Builds the ordered SQL scripts that write off a loan or turn it into a foreclosed asset, and
 * does the small reads they depend on. The readers run their queries at once and hand back
 * accounts, ids, a time and column names; the script builders run nothing themselves and only
 * return statements. Both scripts follow one path: lock and check the loan, insert its terminal
 * rows, close the loan record, post a journal when the entry is verified, then call
 * sp_KreSetSaldoAkhir. The write-off also puts the customer on the blacklist. Statements pass ids
 * to each other through session variables, so a script must run in order on one connection.
 */
#include "loan/WriteOffStore.h"

#include "loan/StoreSql.h"

#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace loan {

namespace {

// The customer record's columns that the blacklist keeps, in the order of
// its copy.
const char* const kBlacklistColumns[] = {
    "nasabah_id", "nama_nasabah", "alamat", "telpon", "jenis_kelamin", "tempatlahir", "tgllahir", "jenis_id", "no_id",
    "keterangan", "kode_group1", "kode_group2", "kode_group3", "kode_agama", "desa", "kecamatan", "kota_kab", "propinsi",
    "waris_nama", "waris_alamat", "waris_telp", "verifikasi", "hp", "tgl_register", "tandatangan", "nama_ibu_kandung",
    "nama_alias", "npwp", "status_gelar", "ket_status", "jenis_debitur", "tempat_badan_usaha", "tgl_akte_awal",
    "no_akte_awal", "no_paspor", "kodepos", "din", "kode_kantor", "userid", "waris_tgl_lahir", "waris_sex", "waris_hub",
    "waris2_nama", "waris2_alamat", "waris2_tgl_lahir", "waris2_sex", "waris2_hub", "waris3_nama", "waris3_alamat",
    "waris3_tgl_lahir", "waris3_sex", "waris3_hub", "alamat_ktp", "alamat_surat", "email", "alamat_kantor", "nama_kantor",
    "nama_instansi", "telpon_kantor", "kode_area", "negara_domisili", "gol_debitur", "sandi_pekerjaan", "tempat_bekerja",
    "bidang_usaha", "hub_dgn_bank", "langgar_bmpk", "lampaui_bmpk", "masa_berlaku_ktp", "tujuan_pembukaan_rekening_tab",
    "penghasilan_utama", "kode_sumber_penghasilan", "kode_pemasukan_per_bulan", "kode_frek_pemasukan_per_bulan",
    "kode_pengeluaran_per_bulan", "kode_frek_pengeluaran_per_bulan", "kode_sumber_dana_untuk_setoran",
    "tujuan_penggunaan_dana", "nasabah_alternatif", "nama_nasabah_sid", "nama_suami_atau_istri",
    "tgl_lahir_suami_atau_istri", "tgl_pernikahan_suami_atau_istri", "hobi", "nama_anak1", "tgl_lahir_anak1", "nama_anak2",
    "tgl_lahir_anak2", "nama_anak3", "tgl_lahir_anak3", "nama_anak4", "tgl_lahir_anak4", "nama_anak5", "tgl_lahir_anak5",
    "nama_anak6", "tgl_lahir_anak6", "nama_anak7", "tgl_lahir_anak7", "nama_perusahaan", "alamat_perusahaan",
    "telpon_perusahaan", "fax_perusahaan", "nama_pejabat1", "tempat_lahir_pejabat1", "tgl_lahir_pejabat1",
    "alamat_pejabat1", "telpon_pejabat1", "nama_pejabat2", "tempat_lahir_pejabat2", "tgl_lahir_pejabat2",
    "alamat_pejabat2", "telpon_pejabat2", "kode_group4", "kode_group5", "alamat2", "flag_sid", "no_rek_bank",
    "flag_backlist", "ket_backlist", "npm", "ket_warning", "gelar1", "gelar2"};

}  // namespace

// Builds one kretrans INSERT from the fields shared by an event's rows (w) and those that differ
// per row (r). Column names and values sit in two parallel lists matched only by position, so a
// column added to one needs its value at the same place in the other.
QString TerminalRowInsert(const TerminalRowCommon& w, const rules::WriteOffRowValues& r)
{
    // One flag fills both verifikasi and posted_to_gl, so an unverified entry is stored as not
    // posted, in step with the script builders, which append no journal for it.
    const QString v = w.verified ? QStringLiteral("1") : QStringLiteral("0");
    QStringList columns{QStringLiteral("kretrans_id"), QStringLiteral("tgl_trans"), QStringLiteral("no_rekening"),
                        QStringLiteral("my_kode_trans"), QStringLiteral("kuitansi"), QStringLiteral("pelunasan"),
                        QStringLiteral("angsuran_ke"), QStringLiteral("pokok"), QStringLiteral("bunga"),
                        QStringLiteral("bunga_yad"), QStringLiteral("denda"), QStringLiteral("disc_denda"),
                        QStringLiteral("adm_lainnya"), QStringLiteral("adm_lainnya1"), QStringLiteral("tabungan"),
                        QStringLiteral("keterangan"), QStringLiteral("verifikasi"), QStringLiteral("userid"),
                        QStringLiteral("kode_trans"), QStringLiteral("no_rekening_tabungan"), QStringLiteral("tob"),
                        QStringLiteral("accrual"), QStringLiteral("kolek"), QStringLiteral("discount")};
    // Amounts go in as bare numbers with two decimals, while text goes through QuotedStr. The run
    // of six zeros after bunga covers bunga_yad to tabungan, which these rows never carry.
    QStringList values{QString::number(r.kretrans_id), SqlDate(w.tgl_trans), QuotedStr(w.no_rekening),
                       QuotedStr(r.my_kode_trans), QuotedStr(w.kuitansi), QuotedStr(w.pelunasan),
                       QString::number(w.angsuran_ke), w.pokok.toSql(2), w.bunga.toSql(2), QStringLiteral("0"),
                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                       QuotedStr(w.keterangan), v, QuotedStr(w.userid), QuotedStr(r.kode_trans), QStringLiteral("''"),
                       QStringLiteral("'O'"), QuotedStr(w.accrual ? QStringLiteral("Y") : QStringLiteral("T")),
                       QuotedStr(w.kolek), QStringLiteral("0")};
    // The two source columns are added as a pair and only when the row points to another
    // transaction; otherwise they are left out and the table's own defaults apply.
    if (r.trans_id_source) {
        columns << QStringLiteral("modul_id_source") << QStringLiteral("trans_id_source");
        values << QStringLiteral("'KRE'") << QString::number(*r.trans_id_source);
    }
    // These eleven columns follow the optional pair, so their values must also be appended after
    // it.
    columns << QStringLiteral("flag") << QStringLiteral("kode_kantor") << QStringLiteral("posted_to_gl")
            << QStringLiteral("kode_perk_ob") << QStringLiteral("kode_kolektor") << QStringLiteral("provisi_amor")
            << QStringLiteral("bunga_yad_kl") << QStringLiteral("disc_pdpt") << QStringLiteral("potongan2") << QStringLiteral("jam")
            << QStringLiteral("ip_add");
    values << QStringLiteral("0") << QuotedStr(w.kode_kantor) << v << QuotedStr(w.kode_perk_ob) << QStringLiteral("''")
           << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << SqlTime(w.jam)
           << QuotedStr(w.ip_add);
    // All three arguments go into a single arg() call, which substitutes in one pass. With chained
    // calls, a remark containing text such as %2 would itself be taken for a placeholder and
    // corrupt the statement.
    return QStringLiteral("INSERT INTO %1.kretrans (%2) VALUES (%3);")
        .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

namespace {

// The initialiser is positional, so the order here must follow the fields of TerminalRowCommon. A
// write-off carries principal only: bunga is a zero Amount, and kode_perk_ppap takes the place
// that ends up in the kode_perk_ob column.
TerminalRowCommon commonOf(const rules::WriteOff& w)
{
    return {w.tgl_trans, w.no_rekening, w.kuitansi, QStringLiteral("T"), w.angsuran_ke, w.pokok, Amount(), w.keterangan,
            w.verified,  w.userid,      w.accrual,  QString::number(w.kolek), w.kode_kantor, w.kode_perk_ppap, w.jam, w.ip_add};
}

// Same positional layout as the write-off version, but interest is carried along with the
// principal and the entry's own kode_perk_ob is used.
TerminalRowCommon commonOf(const rules::Foreclosure& f)
{
    return {f.tgl_trans, f.no_rekening, f.kuitansi, QStringLiteral("T"), f.angsuran_ke, f.pokok, f.bunga, f.keterangan,
            f.verified,  f.userid,      f.accrual,  QString::number(f.kolek), f.kode_kantor, f.kode_perk_ob, f.jam, f.ip_add};
}

}  // namespace

// Appends the statements for one journal: start, staged lines, write, then the memorandum lines.
// `lines` must not be empty, since the INSERT would then have no VALUES tuple; both script
// builders test for this before calling. `memos` may be empty.
void AppendKreJournal(QStringList& script, const KreJournal& j, const std::vector<ledger::rules::JournalLine>& lines,
                      const std::vector<ledger::rules::JournalLine>& memos)
{
    script << QStringLiteral("CALL %1.sp_posting_jurnal_mulai();").arg(DbName);
    QStringList values;
    for (const ledger::rules::JournalLine& l : lines)
        values << QStringLiteral("(%1, %2, %3, %4, %5)")
                      .arg(QuotedStr(l.kode_perk), l.debet.toSql(2), l.kredit.toSql(2), QuotedStr(j.keterangan),
                           QuotedStr(j.office));
    script << QStringLiteral("INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) "
                             "VALUES %1;")
                  .arg(values.join(QStringLiteral(", ")));
    // The last argument is a session variable through which the header id comes back, since it is
    // not known while the script is being built. The memorandum calls below use it as their
    // header.
    script << QStringLiteral("CALL %1.sp_posting_jurnal_tulis('KRE', %2, 'KRE', %3, %4, %5, %6, %7, @zentara_posting_kre_id);")
                  .arg(DbName, QuotedStr(QString::number(j.firstRowId)), QuotedStr(j.kuitansi), SqlDate(j.tgl_trans),
                       QuotedStr(j.keterangan), QuotedStr(j.userid), QuotedStr(j.office));
    if (memos.empty())
        return;
    // The off-balance books of a loan are kept in the loan's office: when
    // the money was taken in another office, the memorandum lines get a
    // header of their own there (a ledger counts a line in its header's
    // office).
    const QString memoOffice = j.memoOffice.isEmpty() ? j.office : j.memoOffice;
    // An empty memoOffice means the journal's own office. With office 01 and memoOffice empty or
    // 01, the memorandum lines join the main header; with memoOffice 02 they go under a second
    // header created for 02.
    QString master = QStringLiteral("@zentara_posting_kre_id");
    if (memoOffice != j.office) {
        master = QStringLiteral("@zentara_posting_memo_id");
        // The id is kept in a variable because both the header insert and each memorandum line
        // need the same value.
        script << QStringLiteral("SET @zentara_posting_memo_id = %1.get_next_id();").arg(DbName);
        script << QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, "
                                 "modul_id_source, trans_id_source, userid, kode_kantor, waktu) VALUES (@zentara_posting_memo_id, "
                                 "'KRE', %2, %3, %4, 'KRE', %5, %6, %7, NOW());")
                      .arg(DbName, QuotedStr(j.kuitansi), SqlDate(j.tgl_trans), QuotedStr(j.keterangan),
                           QuotedStr(QString::number(j.firstRowId)), QuotedStr(j.userid), QuotedStr(memoOffice));
    }
    // Every memorandum line is posted by its own call, after the header it refers to exists.
    for (const ledger::rules::JournalLine& m : memos)
        script << QStringLiteral("CALL %1.sp_posting_jurnal_memo(%2, %3, %4, %5, %6, %7);")
                      .arg(DbName, master, QuotedStr(m.kode_perk), m.debet.toSql(2), m.kredit.toSql(2), QuotedStr(j.keterangan),
                           QuotedStr(memoOffice));
}

// Reads the ledger accounts of a write-off for one integration code. When no row matches, the
// three codes come back empty instead of raising an error.
rules::WriteOffAccounts ReadWriteOffAccounts(const QString& kode_integrasi)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q, QStringLiteral("SELECT kode_perk_kredit, kode_perk_ppap, kode_perk_pokok_administratif "
                                       "FROM %1.kre_integrasi WHERE kode_integrasi = :key")
                            .arg(DbName),
                     kode_integrasi);
    rules::WriteOffAccounts a;
    if (!q.isEmpty()) {
        a.kredit = q.text(QStringLiteral("kode_perk_kredit")).trimmed();
        a.ppap = q.text(QStringLiteral("kode_perk_ppap")).trimmed();
        a.pokok_administratif = q.text(QStringLiteral("kode_perk_pokok_administratif")).trimmed();
    }
    return a;
}

// Takes the time and both row ids from the database in one round trip, before the script is built,
// because the rows and the journal embed them as literals. The settlement id also becomes the
// journal's source id. A failed query throws.
WriteOffStart TakeWriteOffStart()
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT %1.get_jam() AS jam, %1.get_next_id() AS a, %1.get_next_id() AS b")
                                                .arg(DbName));
    q.openOrThrow();
    WriteOffStart s;
    // Only HH:mm:ss text parses; anything else would give an invalid QTime.
    s.jam = QTime::fromString(q.text(QStringLiteral("jam")), QStringLiteral("HH:mm:ss"));
    s.settlementId = q.int64(QStringLiteral("a"));
    s.writtenOffId = q.int64(QStringLiteral("b"));
    return s;
}

// Returns the columns safe to name in the blacklist copy, in the order of kBlacklistColumns. A
// listed column that either table lacks is dropped, so the INSERT does not fail on it; a shared
// column missing from the list is not copied until it is added there.
QStringList BlacklistCopyColumns()
{
    // The columns the two tables share, read once per save: the customer
    // record and the blacklist grow their columns separately.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT LOWER(n.column_name) AS kolom FROM information_schema.COLUMNS n "
                                                           "JOIN information_schema.COLUMNS b ON b.table_schema = n.table_schema AND "
                                                           "b.table_name = 'daftar_blacklist' AND b.column_name = n.column_name "
                                                           "WHERE n.table_schema = :skema AND n.table_name = 'nasabah'"));
    q.bindValue(QStringLiteral("skema"), DbName);
    q.openOrThrow();
    QStringList shared;
    for (q.first(); !q.eof(); q.next())
        shared << q.text(QStringLiteral("kolom"));
    QStringList columns;
    // The comparison is case-sensitive, which is why the query lowers the names and the list must
    // stay in lower case.
    for (const char* c : kBlacklistColumns)
        if (shared.contains(QString::fromLatin1(c)))
            columns << QString::fromLatin1(c);
    return columns;
}

// Builds the whole write-off. The lock taken by the first call lasts only as long as its
// transaction, so the statements have to run together in one transaction for the check to protect
// the later updates.
QStringList WriteOffScript(const rules::WriteOff& w, const WriteOffJournal& j, const QStringList& blacklistColumns)
{
    const QString account = QuotedStr(w.no_rekening);
    QStringList script = NewScript();
    // The loan row locked and the loan checked again first: a second
    // write-off of the same loan waits here and is then refused.
    script << QStringLiteral("CALL %1.sp_KreKunciWriteOff(%2, %3);").arg(DbName, account, w.pokok.toSql(2));
    const TerminalRowCommon common = commonOf(w);
    for (const rules::WriteOffRowValues& r : rules::WriteOffRows(w))
        script << TerminalRowInsert(common, r);
    // The balances drop to zero while the written-off principal is kept in both debius columns:
    // for a principal of 1,000.00, saldo_akhir becomes 0 and saldo_debius and saldo_akhir_debius
    // become 1000.00.
    script << QStringLiteral("UPDATE %1.kredit SET saldo_akhir=0, bunga_saldo_akhir=0, status=2, debius=1, tgl_debius=%2, "
                             "saldo_debius=%3, saldo_akhir_debius=%3 WHERE no_rekening=%4;")
                  .arg(DbName, SqlDate(w.tgl_trans), w.pokok.toSql(2), account);

    // The customer on the blacklist: one copy of his row (the unique key on
    // the customer), and the dated note appended there and on his record.
    auto customerOfLoan = [&](const char* alias) {
        return QStringLiteral("JOIN %1.kredit k ON k.nasabah_id = %2.nasabah_id").arg(DbName, QString::fromLatin1(alias));
    };
    const QString theLoan = QStringLiteral("WHERE k.no_rekening = ") + account;
    QStringList selected;
    for (const QString& c : blacklistColumns)
        selected << QStringLiteral("n.") + c;
    // For a customer already listed, the update assigns nasabah_id to itself, so the existing row
    // stays as it is. The column is qualified with its table because the SELECT's tables have a
    // nasabah_id too.
    script << QStringLiteral("INSERT INTO %1.daftar_blacklist (%2) SELECT %3 FROM %1.nasabah n %4 %5 ON DUPLICATE KEY UPDATE "
                             "nasabah_id = %1.daftar_blacklist.nasabah_id;")
                  .arg(DbName, blacklistColumns.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")),
                       customerOfLoan("n"), theLoan);
    const QString note = QuotedStr(rules::BlacklistNote(w.tgl_trans));
    // NULLIF turns an empty note into NULL and CONCAT_WS skips NULLs, so no stray space appears:
    // "A" plus note "B" gives "A B", while an empty or NULL note gives just "B". This runs after
    // the copy on purpose of order: ket_backlist is among the copied columns, and updating the
    // customer first would put the note twice on a new blacklist row.
    for (const auto& [table, alias] : {std::pair{"daftar_blacklist", "b"}, std::pair{"nasabah", "n"}})
        script << QStringLiteral("UPDATE %1.%2 %3 %4 SET %3.flag_backlist=1, %3.ket_backlist=CONCAT_WS(' ', "
                                 "NULLIF(%3.ket_backlist, ''), %5) %6;")
                      .arg(DbName, QString::fromLatin1(table), QString::fromLatin1(alias), customerOfLoan(alias), note, theLoan);

    const std::vector<ledger::rules::JournalLine> lines = rules::WriteOffBalancingLines(j.accounts, w.pokok);
    const auto memo = rules::WriteOffMemorandumLine(j.accounts, w.pokok);
    // The memorandum line is posted only along with balancing lines, as it needs the header they
    // create.
    if (w.verified && !lines.empty()) {
        std::vector<ledger::rules::JournalLine> memos;
        if (memo)
            memos.push_back(*memo);
        // The loan's office is given for both the journal and the memorandum, so no second header
        // is made here.
        AppendKreJournal(script, {w.settlementId, w.kuitansi, w.tgl_trans, w.keterangan, w.userid, j.loanOffice, j.loanOffice},
                         lines, memos);
    }
    // Placed after the row inserts and the loan update so that the procedure works on their
    // results.
    script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, account);
    return script;
}

// Reads the accounts for a foreclosure and settles which asset account applies to the collateral
// type.
rules::ForeclosureAccounts ReadForeclosureAccounts(const QString& kode_integrasi, const QString& jenis_agunan)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q, QStringLiteral("SELECT kode_perk_kredit, kode_perk_bunga, kode_perk_ayda, bunga_ayda "
                                       "FROM %1.kre_integrasi WHERE kode_integrasi = :key")
                            .arg(DbName),
                     kode_integrasi);
    rules::ForeclosureAccounts a;
    QString kode_perk_ayda;
    if (!q.isEmpty()) {
        a.kredit = q.text(QStringLiteral("kode_perk_kredit")).trimmed();
        a.bunga = q.text(QStringLiteral("kode_perk_bunga")).trimmed();
        kode_perk_ayda = q.text(QStringLiteral("kode_perk_ayda"));
        a.bunga_ayda = q.text(QStringLiteral("bunga_ayda")).trimmed();
    }
    // Runs even when no integration row was found; the rule then receives an empty kode_perk_ayda
    // along with the two parameter values.
    a.ayda = rules::ForeclosedAssetAccount(kode_perk_ayda, jenis_agunan,
                                           GetParam(QStringLiteral("KODE_PERK_AYDA_KENDARAAN"), QStringLiteral("10904")),
                                           GetParam(QStringLiteral("KODE_PERK_AYDA_TANAH_BANGUNAN"), QStringLiteral("10903")));
    return a;
}

// Follows the order of the write-off script, but moves interest as well as principal and leaves
// the customer's blacklist state alone.
QStringList ForeclosureScript(const rules::Foreclosure& f, const rules::ForeclosureAccounts& accounts, const QString& loanOffice)
{
    const QString account = QuotedStr(f.no_rekening);
    QStringList script = NewScript();
    // The loan locked and checked again first: a second transfer, or a
    // write-off saved meanwhile on another workstation, is refused here.
    script << QStringLiteral("CALL %1.sp_KreKunciAYDA(%2, %3);").arg(DbName, account, f.pokok.toSql(2));
    const TerminalRowCommon common = commonOf(f);
    for (const rules::WriteOffRowValues& r : rules::ForeclosureRows(f))
        script << TerminalRowInsert(common, r);
    // The amounts cleared from the loan are kept separately: principal 1,000.00 and interest 50.00
    // leave both balances at 0, with saldo_ayda_pokok at 1000.00 and saldo_ayda_bunga at 50.00.
    script << QStringLiteral("UPDATE %1.kredit SET saldo_akhir=0, bunga_saldo_akhir=0, status=2, ayda=1, tgl_ayda=%2, "
                             "saldo_ayda_pokok=%3, saldo_ayda_bunga=%4 WHERE no_rekening=%5;")
                  .arg(DbName, SqlDate(f.tgl_trans), f.pokok.toSql(2), f.bunga.toSql(2), account);
    const std::vector<ledger::rules::JournalLine> lines = rules::ForeclosureLines(accounts, f.pokok, f.bunga);
    // An unverified foreclosure still stores its rows and closes the loan, but books nothing in
    // the ledger. The empty list means there are no memorandum lines.
    if (f.verified && !lines.empty())
        AppendKreJournal(script, {f.settlementId, f.kuitansi, f.tgl_trans, f.keterangan, f.userid, loanOffice, loanOffice}, lines,
                         {});
    script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, account);
    return script;
}

}  // namespace loan
