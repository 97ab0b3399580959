// A stored loan loaded into the loan entry for change, view or
// verification: the loan row into the fields, the work tables and the
// working schedule filled, the status page computed.

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/LoanBalances.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/LoanEntry.h"
#include "loan/DisbursementStore.h"

namespace loan {

namespace {

// Parameter values are compared with this exactly and with regard to case, so any other text
// counts as off. It also serves as the fallback for SETTING_NDK_AKTIF.
const QString kLoadYa = QStringLiteral("YA");

// Percent of the loan amount (0 for a loan of 0).
Amount loadPercent(Amount part, Amount loan)
{
    // The test also covers a negative loan and keeps the division below from ever meeting a zero
    // divisor.
    if (loan <= Amount())
        return Amount();
    // Multiplying by 100 before dividing keeps the rounding from eating a small ratio. A fee of
    // 200,000 on a loan of 10,000,000 becomes 20,000,000 and then 2 percent.
    return part.mulDiv(100, 1, RoundMode::HalfUp).dividedBy(loan, RoundMode::HalfUp);
}

}  // namespace

// Sorts the instalment grid by the clicked column and reopens its query. The WHERE macro is left
// alone, so the grid stays on the loan that loadWorkingSchedule chose.
void LoanEntry::DBGrid1TitleClick(const QString& column)
{
    static const QStringList columns{QStringLiteral("tgl_trans"),      QStringLiteral("angsuran_ke"),
                                     QStringLiteral("angsuran_pokok"), QStringLiteral("angsuran_bunga"),
                                     QStringLiteral("jumlah"),         QStringLiteral("adm")};
    // The column name goes into the SQL text as it stands, so only names from this list may pass.
    // A click on another column changes nothing.
    if (!columns.contains(column))
        return;
    // A second click on the same column turns the order round: "jumlah", then "jumlah DESC", then
    // "jumlah" again. The prefix test is enough because no name in the list is the beginning of
    // another; keep that true when adding columns.
    scheduleOrder_ = scheduleOrder_.startsWith(column) && !scheduleOrder_.contains(QStringLiteral(" DESC"))
        ? column + QStringLiteral(" DESC")
        : column;
    MyQJadwalAngsuran.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + scheduleOrder_);
    MyQJadwalAngsuran.open();
    emit scheduleReloaded();
}

// Locks the whole form by field kind, then opens again the few controls that a viewer needs.
// Fields that are not in order_ are not touched by the loop.
void LoanEntry::MakeViewOnly()
{
    viewOnly_ = true;
    // Buttons that let the user leave the form; the loop enables these even if they were disabled
    // before and disables the other buttons.
    static const QStringList keep{QStringLiteral("bt_batal"), QStringLiteral("bt_cancel"), QStringLiteral("bt_close"),
                                  QStringLiteral("bt_keluar")};
    for (const QString& name : std::as_const(order_)) {
        // Taken by reference, so the changes below reach the stored field and not a copy.
        EntryField& x = f(name);
        switch (x.kind) {
        case FieldKind::Text:
        case FieldKind::Memo:
        case FieldKind::Number: x.readOnly = true; break;
        case FieldKind::Check:
        case FieldKind::Choice:
        case FieldKind::Date: x.enabled = false; break;
        case FieldKind::Button: x.enabled = keep.contains(name); break;
        default: break;
        }
        emit fieldChanged(name);
    }
    // The collateral list stays open to be looked at.
    f(QStringLiteral("lbl_view_only")).enabled = true;
    // These calls must follow the loop, which has just disabled bt_koreksi_agunan along with the
    // other buttons outside the keep list.
    setEnabled(QStringLiteral("GroupBox10"), true);
    f(QStringLiteral("bt_koreksi_agunan")).text = QStringLiteral("View");
    setEnabled(QStringLiteral("bt_koreksi_agunan"), true);
    setEnabled(QStringLiteral("bt_cancel"), true);
}

// Rebuilds the loan's rows in kre_jadwal_angsuran from its stored transactions, then opens the
// grid query on them. The steps depend on their order: old rows out, stored rows in, totals
// computed, query opened.
void LoanEntry::loadWorkingSchedule(const QString& account)
{
    const QString acc = Q(account);
    // Rows left from an earlier opening would count twice.
    RunSQL(QStringLiteral("delete from %1.kre_jadwal_angsuran WHERE no_rekening=%2").arg(DbName, acc));
    // Source and target columns are matched by position, not by name: pokok goes into
    // angsuran_pokok, adm_lainnya into adm, biaya_transaksi into biaya. A column added to one list
    // needs its partner at the same place in the other. Only rows with my_kode_trans 200 are
    // taken.
    RunSQL(QStringLiteral("INSERT INTO %1.kre_jadwal_angsuran (no_rekening, tgl_trans, angsuran_ke, angsuran_pokok, "
                          "angsuran_bunga, provisi, adm, biaya, bunga_efektif, amortisasi_eir, komposisi_provisi, komposisi_adm, "
                          "komposisi_biaya, eir_provisi, eir_adm, eir_biaya) SELECT %2, tgl_trans, angsuran_ke, pokok, bunga, "
                          "provisi, adm_lainnya, biaya_transaksi, bunga_efektif, amortisasi_eir, komposisi_provisi, "
                          "komposisi_adm, komposisi_biaya, eir_provisi, eir_adm, eir_biaya FROM %1.kretrans WHERE "
                          "no_rekening=%2 AND my_kode_trans=200 ORDER BY angsuran_ke")
               .arg(DbName, acc));
    MyQJadwalAngsuran.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE no_rekening=") + acc);
    // The opening order is by instalment number, whatever column the grid was sorted by before.
    MyQJadwalAngsuran.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY angsuran_ke"));
    // The insert above leaves jumlah out, so it is computed here, before the query opens and shows
    // it. Principal 1,000,000 and interest 150,000 give 1,150,000; if either is NULL, the sum is
    // NULL too.
    RunSQL(QStringLiteral("UPDATE %1.kre_jadwal_angsuran SET jumlah = angsuran_pokok + angsuran_bunga WHERE no_rekening=%2")
               .arg(DbName, acc));
    // Amortisation rows are copied only when the parameter is switched on, since it falls back to
    // TIDAK, and only when a work table name has been set. Without a name the insert would not be
    // valid SQL.
    if (GetParam(QStringLiteral("AKTIF_AMORTISASI_EIR"), QStringLiteral("TIDAK")) == kLoadYa && !KreTempAmorEirTable.isEmpty()) {
        // One list serves both the insert and the select, so the two sides cannot drift apart.
        // Both tables must have all these columns.
        const QString columns = QStringLiteral(
            "ckpn_trans_id, no_trans, no_rekening, my_kode_trans, tgl_trans, angke, estimasi_arus_kas, nilai_kini_arus_kas, "
            "saldo_awal_arus_kas, bunga_efektif, pokok, bunga, amortisasi_eir, saldo_akhir_arus_kas, baki_debet_seharusnya, "
            "provisi, saldo_provisi, adm, saldo_adm, biaya, saldo_biaya, komposisi_provisi, komposisi_adm, komposisi_biaya, "
            "eir_provisi, saldo_eir_provisi, eir_adm, saldo_eir_adm, eir_biaya, saldo_eir_biaya, selisih_provisi, selisih_adm, "
            "selisih_biaya");
        // This only adds rows; unlike the schedule above, the work table is not cleared here
        // first.
        RunSQL(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.kre_jadwal_amortisasi_eir WHERE no_rekening=%4")
                   .arg(KreTempAmorEirTable, columns, DbName, acc));
    }
    MyQJadwalAngsuran.open();
    // The handler is called directly once the query is open, so it finds the new rows with their
    // totals already computed.
    MyQJadwalAngsuranAfterRefresh();
}

// Fills the status page from live figures as of today, not from the loan row alone. It relies on
// storedStatus and the jml_pinjaman field, so loadStored must have set both before calling it.
void LoanEntry::loadStatusPage(const BrowserRow& row)
{
    const QString acc = Q(row.no_rekening);
    // The balance is the principal of rows with code 100 less that of rows with code 300. One of
    // 10,000,000 less two of 1,000,000 gives 8,000,000. Rows dated after today do not count yet.
    setAmount(QStringLiteral("saldo_baki_debet"),
              Amount::fromText(GetSQLValue(QStringLiteral("SELECT SUM(IF(my_kode_trans=100, pokok, 0)) - SUM(IF(my_kode_trans=300, "
                                                          "pokok, 0)) AS hasil FROM %1.kretrans WHERE no_rekening=%2 AND "
                                                          "tgl_trans <= CURDATE()")
                                               .arg(DbName, acc))));
    // Copied from the form field and not read from the database, so the loan amount has to be on
    // the form already.
    setText(QStringLiteral("plafond"), text(QStringLiteral("jml_pinjaman")));
    // Arrears from the loan's own bills and payments up to today.
    const QString arrears = QStringLiteral("SELECT %1.get_ft_tunggakan(%2, CURDATE(), 'P') AS ft_pokok, "
                                           "%1.get_ft_tunggakan(%2, CURDATE(), 'B') AS ft_bunga, "
                                           "%1.get_tunggakan_pokok_value(%2, CURDATE()) AS tunggakan_pokok, "
                                           "%1.get_tunggakan_bunga_value(%2, CURDATE()) AS tunggakan_bunga, "
                                           "%1.get_kolek_bi(%2, CURDATE()) AS kolek")
                                .arg(DbName, acc);
    // The five stored functions come back as one row in a single round trip. If the statement
    // fails, openOrThrow leaves the method and the fields further down keep their former content.
    zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix() + arrears);
    q.openOrThrow();
    setText(QStringLiteral("ft_pokok"), q.text(QStringLiteral("ft_pokok")));
    setText(QStringLiteral("ft_bunga"), q.text(QStringLiteral("ft_bunga")));
    setText(QStringLiteral("tunggakan_pokok"), q.text(QStringLiteral("tunggakan_pokok")));
    setText(QStringLiteral("tunggakan_bunga"), q.text(QStringLiteral("tunggakan_bunga")));
    const QString kolek = q.text(QStringLiteral("kolek")).trimmed();
    // Only 1, 2 and 3 have their own letters; anything else, an empty result included, shows as M.
    // A result of "2" shows as KL.
    setText(QStringLiteral("kolektibilitas"), kolek == u"1"   ? QStringLiteral("L")
                                              : kolek == u"2" ? QStringLiteral("KL")
                                              : kolek == u"3" ? QStringLiteral("D")
                                                              : QStringLiteral("M"));
    QString status;
    // This first guess from balance and verification survives only when the stored code is outside
    // 0 to 5, because each of those cases overwrites it.
    if (row.pokok_saldo_akhir > Amount() && row.verifikasi == u"1")
        status = QStringLiteral("Rekening Aktif");
    switch (storedStatus) {
    case 0: status = QStringLiteral("Rekening Belum Aktif"); break;
    case 1: status = QStringLiteral("Rekening Aktif"); break;
    case 2:
        status = QStringLiteral("Rekening Non Aktif");
        // Code 2 covers two situations, told apart by saldo_debius: an amount above zero turns the
        // text into Write Off, otherwise the account stays Non Aktif.
        if (Amount::fromText(GetSQLValue(
                QStringLiteral("SELECT saldo_debius FROM %1.kredit WHERE no_rekening=%2").arg(DbName, acc)))
            > Amount())
            status = QStringLiteral("Rekening Write Off");
        break;
    case 3: status = QStringLiteral("Rekening Tutup"); break;
    case 4: status = QStringLiteral("Rekening ??"); break;
    case 5: status = QStringLiteral("Rekening Baru"); break;
    default: break;
    }
    setText(QStringLiteral("status_rekening"), status);
}

// Reads the loan from the view and fills the form in an order that matters: codes before their
// Exit handlers, the stored values that must prevail after them, the work tables next, and the
// status page once its inputs are there. If the view has no such account, the method returns
// before touching a field.
void LoanEntry::loadStored(const BrowserRow& row, LoadPurpose purpose)
{
    // Holds loading_ true for the whole load. The destructor clears it on each way out, the early
    // return and exceptions included, so the form cannot stay stuck in the loading state. It
    // resets to false and not to the earlier value, so loads must not be nested.
    struct Loading {
        bool& flag;
        explicit Loading(bool& f) : flag(f) { flag = true; }
        ~Loading() { flag = false; }
    } loading(loading_);
    const QString account = row.no_rekening;
    const QString acc = Q(account);
    zdb::SqlQuery k(&dm_qln1->MyCon2,
                    StatementPrefix() + QStringLiteral("SELECT * FROM %1.vzent_master_kredit WHERE no_rekening=:rek").arg(DbName));
    k.bindValue(QStringLiteral("rek"), account);
    k.openOrThrow();
    if (k.isEmpty())
        return;
    // These helpers hold k by reference and read its current row, so k must stay open on that row
    // until the last of them is used.
    auto col = [&](const char* c) { return k.text(QString::fromLatin1(c)); };
    auto num = [&](const char* c) { return k.amount(QString::fromLatin1(c)); };
    auto day = [&](const char* c) { return k.date(QString::fromLatin1(c)); };
    auto put = [&](const char* fieldName, const QString& value) { setText(QString::fromLatin1(fieldName), value); };
    // A missing date leaves the field as it was instead of writing an invalid date into it.
    auto putDate = [&](const char* fieldName, const QDate& value) {
        if (value.isValid())
            setDate(QString::fromLatin1(fieldName), value);
    };
    // Text that is not a number, or is empty, becomes 0, which loadStatusPage shows as Rekening
    // Belum Aktif.
    storedStatus = col("status").toInt();

    // The account number of a stored loan does not change; settled first,
    // so that nothing proposes a number or fills the cost notes of a loan
    // without one.
    setText(QStringLiteral("no_rekening"), account);
    setEnabled(QStringLiteral("no_rekening"), false);
    setEnabled(QStringLiteral("cb_verifikasi"), false);

    loadApoloPage(account);
    // A hook runs only if one is set, right after its own page has been filled. The other
    // satellite hooks below follow the same pattern.
    if (const auto& hook = SatelliteHooks(LoanSatellite::Apolo).loadStored)
        hook(*this, row);

    f(QStringLiteral("cb_verifikasi")).tag = 0;
    // With OTOMATIS the second choice is selected whatever the loan has stored. Otherwise the
    // stored value is looked up among the items, and indexOf gives -1 when none matches.
    if (GetParam(QStringLiteral("KRE_VERIFIKASI_REKENING"), QString()) == u"OTOMATIS")
        setIndex(QStringLiteral("cb_verifikasi"), 1);
    else
        setIndex(QStringLiteral("cb_verifikasi"), f(QStringLiteral("cb_verifikasi")).items.indexOf(col("verifikasi").trimmed()));

    // Here and below, a code is written first and its Exit handler called straight after, so that
    // the handler works on the stored code. Keep such pairs together and in this order.
    put("kd_integrasi", col("kode_integrasi"));
    kd_integrasiExit();
    put("kd_kantor", col("kode_kantor"));
    kd_kantorExit();
    put("kd_produk", col("kode_produk"));
    kd_produkExit();
    put("kd_sumberdana", col("kode_sumber_dana"));
    kd_sumberdanaExit();
    put("nasabah_id", col("nasabah_id"));
    // Name and address come from the browser row and not from the view that supplies the other
    // fields here.
    put("nm_nasabah", row.nama_nasabah);
    // The save screens the loan's own customer, by name and identity number.
    KreCustomerIdNo = LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), col("nasabah_id"),
                                 QStringLiteral("no_id"));
    put("alamat", row.alamat);
    put("no_spk", col("no_spk"));
    put("no_alternatif", col("no_alternatif"));
    setAmount(QStringLiteral("jml_pinjaman"), num("jml_pinjaman"));
    put("jml_angsuran", col("jml_angsuran"));
    put("freq_tagihan", col("periode_angsuran"));
    put("kd_satuanwaktu", col("satuan_waktu_angsuran"));
    kd_satuanwaktuExit();
    put("kd_typekolek", col("type_kolek"));
    kd_typekolekExit();
    putDate("tgl_cair", day("tgl_realisasi"));
    putDate("tgl_pengikatan", day("tgl_pengikatan"));
    put("kd_typekredit", col("type_kredit"));
    kd_typekreditExit();
    cb_typekreditClick();
    put("jml_angsuran1", col("jml_angsuran1"));
    put("jml_angsuran2", col("jml_angsuran2"));
    // Called once the instalment counts are in place and before the due date is written, so a
    // valid stored due date is what remains, whatever the handler does to that field.
    jml_angsuranChange();
    put("tgl_tagih", col("tgl_tagihan"));
    putDate("tgl_jt_tempo", day("tgl_jatuh_tempo"));
    put("grace_periode", col("grace_period"));
    setChecked(QStringLiteral("chk_is_advance"), col("is_advance").trimmed() == u"1");
    put("tunggakan_no_rek_old", col("tunggakan_no_rek_old"));
    put("tunggakan_bunga_no_rek_old", col("no_rekening_old_tunggakan_bunga"));
    put("tunggakan_denda_no_rek_old", col("no_rekening_old_tunggakan_denda"));
    put("tunggakan_lainnya_no_rek_old", col("no_rekening_old_tunggakan_lainnya"));
    put("tunggakan_hari_no_rek_old", col("no_rekening_old_ft_hari"));
    put("suku_bunga_no_rek_old", col("no_rekening_old_suku_bunga"));
    put("jml_suku_bunga2", col("suku_bunga2_per_tahun"));
    put("jml_suku_bunga3", col("suku_bunga3_per_tahun"));
    put("persen_pokok1", col("persen_pokok1"));
    put("persen_pokok2", col("persen_pokok2"));
    put("persen_pokok3", col("persen_pokok3"));
    put("jml_angsuran_per", col("jml_angsuran_per"));
    put("no_addendum_no_rek_old", col("no_addendum_old"));
    putDate("dt_tgl_addendum_no_rek_old", day("tgl_addendum_old"));
    put("jml_eir_bulan", col("jml_eir"));

    // Interest.
    const bool margin = col("type_kredit").trimmed() == u"400";
    // Credit type 400 shows the markup field under the label Margin and hides the rate; other
    // types do the reverse. Both values are loaded below in either case, so the hidden field is
    // filled too.
    setText(QStringLiteral("Label16"), margin ? QStringLiteral("Margin") : QStringLiteral("Suku Bunga"));
    setVisible(QStringLiteral("Label17"), !margin);
    setVisible(QStringLiteral("jml_suku_bunga"), !margin);
    setVisible(QStringLiteral("jml_markup"), margin);
    put("jml_suku_bunga", col("suku_bunga_per_tahun"));
    put("jml_suku_bunga_konversi", col("suku_bunga_vs"));
    setIndex(QStringLiteral("cb_typesukubunga"), col("flg_annuitas").toInt());
    put("jml_markup", col("jml_mark_up"));

    // Fees and deductions.
    const Amount loan = num("jml_pinjaman");
    // Each pair joins the ending of a percent field to the column with its amount. The names
    // differ for two of them: adm reads adm_lainnya, biaya reads biaya_transaksi.
    const std::pair<const char*, const char*> fees[] = {{"provisi", "provisi"}, {"adm", "adm_lainnya"},
                                                         {"biaya", "biaya_transaksi"}};
    for (const auto& [suffix, column] : fees) {
        // The percentages are worked out again from the stored amounts. A provisi of 100,000 on a
        // loan of 5,000,000 puts 2 into jml_persen_provisi.
        setAmount(QStringLiteral("jml_persen_") + QString::fromLatin1(suffix), loadPercent(num(column), loan));
    }
    setAmount(QStringLiteral("jml_provisi"), num("provisi"));
    setAmount(QStringLiteral("jml_adm"), num("adm_lainnya"));
    setAmount(QStringLiteral("jml_biaya_transaksi"), num("biaya_transaksi"));
    put("ket_biaya", col("ket_biaya"));
    put("jml_materai", col("materai"));
    put("jml_tab_wajib", col("tabungan"));
    put("future_value", col("payment"));
    put("jml_pot_foto", col("premi"));
    put("jml_pot_notaris", col("notariel"));
    // Columns count from 1 and the list from 0, so potongan1 goes to entry 0 and potongan12 to
    // entry 11. DeductionFields must therefore hold at least twelve names.
    for (int i = 0; i < 12; ++i)
        setText(DeductionFields()[i], k.text(QStringLiteral("potongan%1").arg(i + 1)));

    // Cost notes of a loan disbursed from their start date on.
    const QDate ndk = DeductionGroupsStart();
    // A loan disbursed on the start date itself is included. The setting counts as on when nothing
    // is stored for it, because the fallback is YA.
    if (ndk <= row.tgl_realisasi && GetParam(QStringLiteral("SETTING_NDK_AKTIF"), kLoadYa) == kLoadYa) {
        // From here on the deductions are sums of cost notes, so typing into them is blocked and
        // bt_TransNDK is opened instead.
        for (const QString& d : DeductionFields())
            setReadOnly(d, true);
        setEnabled(QStringLiteral("bt_TransNDK"), true);
        zdb::SqlQuery ndkNames(&dm_qln1->MyCon2, StatementPrefix()
                                                     + QStringLiteral("SELECT * FROM %1.vzent_ndk WHERE kode_integrasi=%2")
                                                           .arg(DbName, Q(col("kode_integrasi"))));
        ndkNames.openOrThrow();
        // Without a row for this integration code the twelve labels keep their present captions.
        if (!ndkNames.isEmpty())
            for (int i = 1; i <= 12; ++i)
                setText(QStringLiteral("LabelPot%1").arg(i), ndkNames.text(QStringLiteral("keterangan_group%1").arg(i)));
        // The work table must be empty before fillNdkTable, or notes of a loan opened earlier
        // would enter the sums below.
        RunSQL(QStringLiteral("TRUNCATE TABLE ") + KreTempNdkTable);
        fillNdkTable();
        const QString integration = col("kode_integrasi");
        // These sums replace the potongan values written above. The group code is the integration
        // code plus a two-digit number: with "01", group 3 is "0103" and group 12 is "0112". A
        // group without notes gives 0, not an empty text.
        for (int i = 1; i <= 12; ++i)
            setText(DeductionFields()[i - 1],
                    GetSQLValue(QStringLiteral("SELECT IFNULL(SUM(jumlah),0) AS hasil FROM %1 WHERE jml_rec=0 AND kode_group_ndk=%2")
                                    .arg(KreTempNdkTable, Q(integration + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))))));
    }
    // Stands outside the condition above, so it runs for loans without cost notes as well.
    if (const auto& hook = SatelliteHooks(LoanSatellite::CostNotes).loadStored)
        hook(*this, row);

    // Instalment extras, links and loan status.
    put("jml_potongan_tabungan", col("potongan_tabungan"));
    put("jml_persen_denda", col("perc_denda"));
    setAmount(QStringLiteral("jml_persen_adm_perbulan"), loadPercent(num("adm_per_bln"), loan));
    put("jml_adm_perbulan", col("adm_per_bln"));
    const bool verification = purpose == LoadPurpose::Verification;
    // Finds the holder's name through the account's nasabah_id. The table name enters the SQL
    // unquoted, so pass only fixed names such as "tabung" or "deposito"; the number is quoted.
    auto holder = [&](const char* table, const QString& number) {
        return GetSQLValue(QStringLiteral("SELECT n.nama_nasabah FROM %1.%2 a JOIN %1.nasabah n ON n.nasabah_id = a.nasabah_id "
                                          "WHERE a.no_rekening=%3")
                               .arg(DbName, QString::fromLatin1(table), Q(number)));
    };
    put("no_rek_tab_wajib", col("norek_tawab"));
    put("no_rek_tab", col("norek_tabungan"));
    if (verification) {
        // The checker reads the links as they are, without their refusals.
        put("nm_rek_tab_wajib", holder("tabung", col("norek_tawab")));
        put("nm_rek_tab", holder("tabung", col("norek_tabungan")));
        put("jml_saldo_tabungan",
            GetSQLValue(QStringLiteral("SELECT saldo_akhir FROM %1.tabung WHERE no_rekening=%2").arg(DbName, Q(col("norek_tabungan")))));
    } else {
        // No holder name or balance is written in this branch; that is left to the Exit handlers,
        // which need the account numbers put in above.
        no_rek_tab_wajibExit();
        no_rek_tabExit();
    }
    // The first deposit's names have no ending and the second's end in 2, so one body serves
    // norek_deposito and norek_deposito2.
    for (int d = 0; d < 2; ++d) {
        const QString suffix = d == 0 ? QString() : QStringLiteral("2");
        const QString number = k.text(QStringLiteral("norek_deposito") + suffix);
        setText(QStringLiteral("no_rek_deposito") + suffix, number);
        if (verification)
            setText(QStringLiteral("nm_rek_deposito") + suffix, holder("deposito", number));
        else if (d == 0)
            no_rek_depositoExit();
        else
            no_rek_deposito2Exit();
        // Written after the Exit handler, so the pledged amount stored with the loan is the one
        // that stays on the form.
        setText(QStringLiteral("jml_saldo_yang_dijaminkan") + suffix, k.text(QStringLiteral("dep_yg_dijaminkan") + suffix));
        // The deposit's present balance, read from its own account, not a figure kept with the
        // loan.
        setText(QStringLiteral("jml_saldo_deposito") + suffix,
                GetSQLValue(QStringLiteral("SELECT saldo_akhir_pokok FROM %1.deposito WHERE no_rekening=%2").arg(DbName, Q(number))));
    }
    setItemText(QStringLiteral("cb_status_kredit"), col("status_kredit"));
    // Stored codes start at 1 and the choices at 0, so "3" selects index 2. A blank code leaves
    // the choice alone.
    if (!IsBlank(col("no_rekening_old_kolek")))
        setIndex(QStringLiteral("cb_status_kolektibilitas"), col("no_rekening_old_kolek").toInt() - 1);
    put("status_no_rekening", col("no_rekening_old"));
    put("status_nama_nasabah",
        GetSQLValue(QStringLiteral("SELECT n.nama_nasabah FROM %1.kredit k JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id WHERE "
                                   "k.no_rekening=%2")
                        .arg(DbName, Q(col("no_rekening_old")))));
    // The old loan's balance is taken at the day this loan was disbursed, not today. Without an
    // old account it is zero and no balance is asked for.
    setAmount(QStringLiteral("status_jml_saldo_baki_debet"),
              IsBlank(col("no_rekening_old")) ? Amount() : LoanBalanceAt(col("no_rekening_old"), day("tgl_realisasi")));

    // Pari passu links.
    RunSQL(QStringLiteral("INSERT INTO %1 (no_rekening, no_rek_paripasu, tgl_pengikatan) SELECT no_rekening, no_rek_paripasu, "
                          "tgl_pengikatan FROM %2.kre_paripasu WHERE no_rekening=%3")
               .arg(KreTempTable, DbName, acc));
    // The filter uses the alias kp, so the text of this query has to keep that alias for its
    // table.
    MyQKreParipasu.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kp.no_rekening=") + acc);
    MyQKreParipasu.open();
    if (const auto& hook = SatelliteHooks(LoanSatellite::PariPassu).loadStored)
        hook(*this, row);

    loadSlikPage(account);
    if (const auto& hook = SatelliteHooks(LoanSatellite::Slik).loadStored)
        hook(*this, row);
    // The collateral list: the office's records bound to this loan.
    RunSQL(QStringLiteral("INSERT INTO %1 SELECT * FROM %2.kre_agunan WHERE agunan_id <> '' AND kode_kantor=%3 AND "
                          "no_rekening_agunan=%4")
               .arg(KreTempAgunanTable, DbName, Q(col("kode_kantor")), acc));
    // No filter is needed, as the insert above took only this loan's records from its office. That
    // insert uses SELECT * without a column list, so the work table must keep the same columns in
    // the same order as kre_agunan.
    MyQDaftarAgunan.setMacro(QStringLiteral("WHERE"), QString());
    MyQDaftarAgunan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY agunan_id"));
    MyQDaftarAgunan.open();
    if (const auto& hook = SatelliteHooks(LoanSatellite::Collateral).loadStored)
        hook(*this, row);

    loadWorkingSchedule(account);

    // Groups, officers and channelling: code " - " description.
    const struct Group {
        const char* field;
        const char* column;
        const char* table;
        // Kept apart from column because the names can differ: kode_ao_ro is looked up as kode_ao,
        // and kode_so as nik.
        const char* key;
        const char* description;
    } groups[] = {{"nm_group1", "kode_group1", "kre_kode_group1", "kode_group1", "deskripsi_group1"},
                  {"nm_group2", "kode_group2", "kre_kode_group2", "kode_group2", "deskripsi_group2"},
                  {"nm_ao_ro", "kode_ao_ro", "kre_kode_marketing_ro", "kode_ao", "deskripsi_ao"},
                  {"nm_group3", "kode_group3", "kre_kode_group3", "kode_group3", "deskripsi_group3"},
                  {"nm_group4", "kode_group4", "kre_kode_group4", "kode_group4", "deskripsi_group4"},
                  {"nm_so", "kode_so", "kre_kode_so", "nik", "nama_so"},
                  {"nm_group6", "kode_group6", "kre_kode_group6", "kode_group6", "deskripsi_group6"},
                  {"nm_group7", "kode_group7", "kre_kode_group7", "kode_group7", "deskripsi_group7"},
                  {"nm_chanelling", "kode_chanelling", "kre_kode_chanelling", "kode_chanelling", "deskripsi_chanelling"}};
    for (const Group& g : groups) {
        const QString code = col(g.column);
        // A blank code writes nothing, so the field keeps its content and no lone " - " appears.
        if (!IsBlank(code))
            put(g.field, code + QStringLiteral(" - ")
                             + LookupText(DbName + u'.' + QString::fromLatin1(g.table), QString::fromLatin1(g.key), code,
                                          QString::fromLatin1(g.description)));
    }
    // Group 5 is a business partner of the kind that group 4 names.
    const QString group4 = col("kode_group4");
    // Each parameter name comes with the group 4 code used when the parameter is not set.
    const std::pair<const char*, const char*> partners[] = {{"KODE_GROUP_MB", "01"}, {"KODE_GROUP_MM", "13"},
                                                            {"KODE_GROUP_MU", "14"}, {"KODE_GROUP_MF", "15"},
                                                            {"KODE_GROUP_MK", "16"}, {"KODE_GROUP_MGM", "21"},
                                                            {"KODE_GROUP_MES", "23"}};
    // Runs parallel to partners by index, so both lists need the same length and order, and the
    // loop bound of 7 has to follow them.
    const char* kinds[] = {"MB", "MM", "MU", "MF", "MK", "MGM", "MES"};
    QString kind;
    bool partnerRequired = false;
    for (int i = 0; i < 7; ++i) {
        // Verification leaves out the last kind, MES, so for such a loan kind stays empty and the
        // partner query below looks for an empty jenis_mitra.
        if (verification && i == 6)
            break;
        // The loop goes on after a match, so if two parameters hold the same code the later kind
        // wins. With the fallback codes, group 4 "13" gives MM and makes the partner required; MES
        // sets the kind but does not require a partner.
        if (group4 == GetParam(QString::fromLatin1(partners[i].first), QString::fromLatin1(partners[i].second))) {
            kind = QString::fromLatin1(kinds[i]);
            partnerRequired = partnerRequired || i < 6;
        }
    }
    if (partnerRequired) {
        setRequired(QStringLiteral("nm_group5"), true);
        setEnabled(QStringLiteral("bt_group5"), true);
    } else {
        setEnabled(QStringLiteral("bt_group5"), false);
        setRequired(QStringLiteral("nm_group5"), false);
        setText(QStringLiteral("nm_group5"), QString());
    }
    // Has to come after the branch above, which empties nm_group5 when no partner is required. A
    // stored partner, such as one of kind MES, is thus still shown although its button is
    // disabled.
    if (!IsBlank(col("kode_group5"))) {
        zdb::SqlQuery partner(&dm_qln1->MyCon2,
                              StatementPrefix()
                                  + QStringLiteral("SELECT deskripsi_group5 FROM %1.kre_kode_group5 WHERE kode_group5=%2 AND "
                                                   "jenis_mitra=%3")
                                        .arg(DbName, Q(col("kode_group5")), Q(kind)));
        partner.openOrThrow();
        // If no partner of this kind has the code, the code still appears, followed by " - " and
        // nothing else.
        put("nm_group5", col("kode_group5") + QStringLiteral(" - ")
                             + (partner.isEmpty() ? QString() : partner.text(QStringLiteral("deskripsi_group5"))));
    }

    // The remaining loan fields.
    put("jml_pendapatan_notaris", col("jml_pendapatan_notaris"));
    put("application_id", col("application_id"));
    setChecked(QStringLiteral("chk_rekomendasi_CA"), col("rekomendasi_ca") == u"Y");
    put("jml_rekomendasi_ca", col("jml_rekomendasi"));
    put("ket_rekomendasi_ca", col("keterangan_ca"));
    put("kd_kreasuransi", col("kode_asuransi"));
    kd_kreasuransiExit();
    put("jml_jkw_asuransi", col("jkw_asuransi"));
    putDate("tgl_jt_asuransi", day("tgl_jt_asuransi"));
    put("jml_nilai_pertanggungan", col("nilai_asuransi"));
    put("kd_kreasuransi_jiwa", col("kode_asuransi_jiwa"));
    kd_kreasuransi_jiwaExit();
    put("jml_jkw_asuransi_jiwa", col("jkw_asuransi_jiwa"));
    putDate("tgl_jt_asuransi_jiwa", day("tgl_jt_asuransi_jiwa"));
    put("jml_nilai_pertanggungan_jiwa", col("nilai_asuransi_jiwa"));
    put("jml_berat_badan_asuransi_jiwa", col("berat_asuransi_jiwa"));
    put("jml_tinggi_badan_asuransi_jiwa", col("tinggi_asuransi_jiwa"));
    put("nama_penjamin", col("penjamin"));
    put("alamat_penjamin", col("alamat_penjamin"));
    put("pekerjaan_penjamin", col("pekerjaan_penjamin"));
    put("no_identitas_penjamin", col("identitas_penjamin"));
    put("npwp_penjamin", col("npwp_penjamin"));
    // Chosen from the customer's own jenis_kelamin, not from spouse data: P selects index 1, and
    // any other value or none selects 0.
    setIndex(QStringLiteral("cb_pasangan"),
             GetSQLValue(QStringLiteral("SELECT jenis_kelamin FROM %1.nasabah WHERE nasabah_id=%2").arg(DbName, Q(col("nasabah_id"))))
                     == u"P"
                 ? 1
                 : 0);
    put("nama_pasangan", col("nama_pasangan"));
    put("alamat_pasangan", col("alamat_pasangan"));
    put("pekerjaan_pasangan", col("pekerjaan_pasangan"));
    put("no_ktp_pasangan", col("no_id_pasangan"));
    // Upper-casing makes the comparison ignore case, so "Suami" also selects index 1; everything
    // else selects 0.
    setIndex(QStringLiteral("cb_pasangan_penjamin"), col("status_pasangan_penjamin").toUpper() == u"SUAMI" ? 1 : 0);
    put("nama_pasangan_penjamin", col("nama_pasangan_penjamin"));
    put("alamat_pasangan_penjamin", col("alamat_pasangan_penjamin"));
    put("pekerjaan_pasangan_penjamin", col("pekerjaan_pasangan_penjamin"));
    put("no_ktp_pasangan_penjamin", col("no_id_pasangan_penjamin"));
    put("keterangan", col("keterangan"));
    put("tujuan_usaha", col("tujuan_usaha"));
    put("kode_jenis_agunan", col("jenis_agunan"));
    kode_jenis_agunanExit();
    put("jml_quantum_agunan", col("kuantum_agunan"));
    put("kode_ikatan_agunan", col("ikatan_agunan"));
    kode_ikatan_agunanExit();
    // Without a valuation date the disbursement date stands in. If that is missing too, putDate
    // leaves the field unchanged.
    putDate("tgl_penilaian", day("tgl_penilaian_agunan").isValid() ? day("tgl_penilaian_agunan") : day("tgl_realisasi"));
    put("no_sppk", col("no_sppk"));
    put("nilai_njop", col("nilai_njop_agunan"));
    put("nilai_taksasi", col("nilai_taksasi_agunan"));
    put("harga_pasar", col("harga_pasar"));
    put("nilai_apht", col("nilai_apht_agunan"));
    put("persen_dijamin", col("persen_dijaminkan"));
    // The five collateral ids go into members and not into form fields, so resetting the fields
    // does not clear them.
    KreAgunanId1 = col("agunan_id1");
    KreAgunanId2 = col("agunan_id2");
    KreAgunanId3 = col("agunan_id3");
    KreAgunanId4 = col("agunan_id4");
    KreAgunanId5 = col("agunan_id5");

    // Placed here because it needs storedStatus and the loan amount set above, and because its own
    // writes must come before the modified marks are cleared.
    loadStatusPage(row);

    // The name is read back from the form, so this has to follow the writing of nm_nasabah.
    setText(QStringLiteral("sLabelNoRekening"), account + QStringLiteral(" - ") + text(QStringLiteral("nm_nasabah")));
    // Must stay behind the last field write, so that afterwards a mark stands for a change made
    // after loading and not for the load itself.
    for (const QString& name : std::as_const(order_))
        f(name).modified = false;
    Tag = 0;
    // Reached only when the whole load went through. After an early return or an exception, these
    // three members keep their former values.
    KreLoadedFlag = 1;
    KreScheduleGenerated = 0;
}

}  // namespace loan
