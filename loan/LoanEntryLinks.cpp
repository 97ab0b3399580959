// The loan entry's links: the customer, the previous loan, the savings
// accounts and the pledged deposits.

#include "core/CustomerScreening.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/LoanEntry.h"
#include "loan/rules/ApoloRules.h"
#include "loan/rules/LoanEntryRules.h"

namespace loan {

namespace {

// One row of a bound query on the main connection.
std::unique_ptr<zdb::SqlQuery> linksRow(const QString& sql, const QString& key)
{
    // arg replaces each %1 in the text with the database name, so the SQL passed in must use no
    // other numbered marker. The key is bound as :id instead of being spliced in, and a statement
    // without :id would not use it.
    auto q = std::make_unique<zdb::SqlQuery>(&dm_qln1->MyCon2, StatementPrefix() + sql.arg(DbName));
    q->bindValue(QStringLiteral("id"), key);
    q->openOrThrow();
    return q;
}

}  // namespace

// ---------------------------------------------------------------- customer

void LoanEntry::acceptCustomer(const QString& id, const QString& name, const QString& idNo, const QString& spouse,
                               const QString& spouseAddress, const QString& spouseIdNo, const QString& gender)
{
    setText(QStringLiteral("nm_nasabah"), name);
    KreCustomerIdNo = idNo;
    const char* spouseFields[] = {"nama_pasangan", "alamat_pasangan", "no_ktp_pasangan", "cb_pasangan", "pekerjaan_pasangan"};
    // The requirement is lifted first so that a married customer's rule does not carry over when
    // the next customer has no spouse.
    for (const char* n : spouseFields)
        setRequired(QString::fromLatin1(n), false);
    if (!IsBlank(spouse)) {
        for (const char* n : spouseFields)
            setRequired(QString::fromLatin1(n), true);
        setText(QStringLiteral("nama_pasangan"), spouse);
        setText(QStringLiteral("alamat_pasangan"), spouseAddress);
        setText(QStringLiteral("no_ktp_pasangan"), spouseIdNo);
        // The choice follows from the customer's own gender, "P" giving item 1 and any other value
        // item 0. The box is then disabled because the value is derived.
        setIndex(QStringLiteral("cb_pasangan"), gender == u"P" ? 1 : 0);
        setEnabled(QStringLiteral("cb_pasangan"), false);
    }
    const QDate birth = LookupDate(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), id,
                                   QStringLiteral("tgllahir"))
                            .date();
    // The age is taken at tgl_cair, not today, so that date has to be on the form before the
    // customer is accepted.
    setText(QStringLiteral("umur_nasabah"), QString::number(rules::AgeInYears(birth, date(QStringLiteral("tgl_cair")))));

    // The relation to the bank: a customer marked unrelated is "20"; one
    // whose identity number is among the bank's owners or officers "11";
    // anyone else "12".
    const QString relation = GetSQLValue(
        QStringLiteral("SELECT slik_kode_hub_ljk FROM %1.nasabah WHERE nasabah_id=%2").arg(DbName, Q(id)));
    // A customer marked "N" skips the query and counts as 0. Otherwise the stored no_id is looked
    // up among both lists of nik. UNION ALL keeps duplicates, so a number found once in each table
    // gives 2, not 1; ApoloBankRelation receives the count along with the mark.
    const int related = relation == u"N" ? 0
        : GetSQLValue(QStringLiteral("select count(*) from (select nik, `nama` as nama from %1.`apolo_f0002` "
                                     "union all select nik, `nama_organ_pelaksana` as nama from "
                                     "%1.`apolo_f0003`) xx where nik in (select no_id from %2.nasabah "
                                     "WHERE nasabah_id=%3)")
                          .arg(DbApolo, DbName, Q(id)))
              .toInt();
    setText(QStringLiteral("sandi_hubungan_bank"), rules::ApoloBankRelation(relation, related));
    markChanged();
}

// Handles a typed customer id. The checks run in a fixed order: record lock, whether the form can
// save, existence, verification, blacklist. The first one that fails ends the method before any
// customer field is written, so the former customer's details stay on the form.
void LoanEntry::nasabah_idExit()
{
    const QString id = text(QStringLiteral("nasabah_id")).trimmed();
    if (id.isEmpty())
        return;
    // Id 00123 gives the key NAS00123. customerPicked builds the same key, so typed and picked
    // customers meet the same lock. A false answer from IsRecordLocked is the refusing one.
    const QString key = QStringLiteral("NAS") + id;
    if (!IsRecordLocked(key)) {
        ShowLockHolderWarning(key);
        return;
    }
    if (!field(QStringLiteral("bt_save")).enabled)
        return;
    // The alias handed to LegalAddressSql must match the alias of nasabah in the FROM clause. The
    // LEFT JOIN keeps a customer without a nasabah_alamat row; an inner join would report him as
    // not existing.
    const auto q = linksRow(
        QStringLiteral("SELECT n.no_id, n.nama_nasabah, n.nama_suami_atau_istri, n.no_identitas_suami_atau_istri, n.jenis_kelamin, "
                       "n.alamat, n.alamat2, n.desa, n.kecamatan, n.verifikasi, n.flag_backlist, n.ket_backlist, (SELECT "
                       "deskripsi_kode_dati FROM %1.css_kode_dati WHERE kode_dati=n.kota_kab) AS kota, ")
            + LegalAddressSql(QStringLiteral("n")) + QStringLiteral(" AS alamat_legal_lengkap FROM %1.nasabah n LEFT JOIN "
                                                                    "%1.nasabah_alamat na ON na.nasabah_id = n.nasabah_id "
                                                                    "WHERE n.nasabah_id=:id"),
        id);
    if (q->isEmpty()) {
        ShowMsg(2, QStringLiteral("Nasabah ID tersebut tidak ada"));
        focus(QStringLiteral("nasabah_id"));
        return;
    }
    if (q->text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nasabah tersebut belum di verifikasi...!"));
        focus(QStringLiteral("nasabah_id"));
        return;
    }
    if (q->text(QStringLiteral("flag_backlist")).trimmed() == u"1") {
        ShowMsg(2, QStringLiteral("Nasabah tersebut masuk dalam daftar hitam / black list...!,dikarenakan:") + QStringLiteral("\r\n")
                       + q->text(QStringLiteral("ket_backlist")));
        focus(QStringLiteral("nasabah_id"));
        return;
    }
    // A typed customer brings his address as the picker does.
    setText(QStringLiteral("alamat"), q->text(QStringLiteral("alamat_legal_lengkap")));
    const QString spouseAddress = q->text(QStringLiteral("alamat")) + q->text(QStringLiteral("alamat2")) + u' '
        + q->text(QStringLiteral("desa")) + u' ' + q->text(QStringLiteral("kecamatan")) + u' ' + q->text(QStringLiteral("kota"));
    // This has to come before the screening, which reads nm_nasabah and KreCustomerIdNo, both set
    // by acceptCustomer.
    acceptCustomer(id, q->text(QStringLiteral("nama_nasabah")), q->text(QStringLiteral("no_id")),
                   q->text(QStringLiteral("nama_suami_atau_istri")), spouseAddress,
                   q->text(QStringLiteral("no_identitas_suami_atau_istri")), q->text(QStringLiteral("jenis_kelamin")));
    ScreenCustomer(text(QStringLiteral("nm_nasabah")), KreCustomerIdNo);
}

// Applies the typed customer's checks to the picked row, without a query for existence. The id
// field is written after the checks, so a refused pick leaves the former id in place.
void LoanEntry::customerPicked(const PickedCustomer& c)
{
    const QString key = QStringLiteral("NAS") + c.nasabah_id;
    if (!IsRecordLocked(key)) {
        ShowLockHolderWarning(key);
        return;
    }
    if (!field(QStringLiteral("bt_save")).enabled)
        return;
    if (c.verifikasi.trimmed() != u"1") {
        focus(QStringLiteral("nasabah_id"));
        ShowMsg(2, QStringLiteral("Nasabah ID tersebut belum di verifikasi...!"));
        return;
    }
    if (c.flag_backlist == 1) {
        ShowMsg(2, QStringLiteral("Nasabah tersebut masuk dalam daftar hitam / black list...!,dikarenakan:") + QStringLiteral("\r\n")
                       + c.ket_backlist);
        focus(QStringLiteral("nasabah_id"));
        return;
    }
    setText(QStringLiteral("nasabah_id"), c.nasabah_id);
    setText(QStringLiteral("alamat"), c.alamat);
    // The picked row carries the town as a code, so its description is looked up to build the
    // spouse's address in the same form as for a typed customer.
    const QString kota = GetSQLValue(
        QStringLiteral("SELECT deskripsi_kode_dati FROM %1.css_kode_dati WHERE kode_dati=%2").arg(DbName, Q(c.kota_kab)));
    // The spouse's identity number is read from the stored customer instead of the picked row.
    const QString spouseIdNo = LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), c.nasabah_id,
                                          QStringLiteral("no_identitas_suami_atau_istri"));
    acceptCustomer(c.nasabah_id, c.nama_nasabah, c.no_id, c.nama_suami_atau_istri,
                   c.alamat + c.alamat2 + u' ' + c.desa + u' ' + c.kecamatan + u' ' + kota, spouseIdNo, c.jenis_kelamin);
    no_rekeningChange();
    ScreenCustomer(text(QStringLiteral("nm_nasabah")), KreCustomerIdNo);
}

// ---------------------------------------------------------------- loan status

void LoanEntry::cb_status_kreditChange()
{
    // The case labels are positions in the status box, so reordering its items would apply the
    // wrong rules. Setting a field here overwrites what the user had entered for the former
    // status.
    const int item = index(QStringLiteral("cb_status_kredit"));
    switch (item) {
    case 0:  // NEW
        setRequired(QStringLiteral("status_no_rekening"), false);
        setText(QStringLiteral("status_no_rekening"), QString());
        setText(QStringLiteral("status_nama_nasabah"), QString());
        setIndex(QStringLiteral("cb_status_kolektibilitas"), 0);
        setReadOnly(QStringLiteral("tunggakan_lainnya_no_rek_old"), true);
        // A new loan has no predecessor, so all seven figures about the old loan go back to 0,
        // including the total that tunggakan_bunga_no_rek_oldChange otherwise fills.
        for (const char* n : {"status_jml_saldo_baki_debet", "tunggakan_bunga_no_rek_old", "tunggakan_denda_no_rek_old",
                              "tunggakan_lainnya_no_rek_old", "tunggakan_no_rek_old", "tunggakan_hari_no_rek_old",
                              "suku_bunga_no_rek_old"})
            setText(QString::fromLatin1(n), QStringLiteral("0"));
        break;
    case 1:  // REPEAT ORDER
    case 3:  // TOPUP
        // The old account becomes compulsory here, while the restructuring fields are emptied and
        // made optional, so values left from a rescheduling do not stay with a repeat order or
        // top-up.
        setRequired(QStringLiteral("status_no_rekening"), true);
        setReadOnly(QStringLiteral("tunggakan_lainnya_no_rek_old"), false);
        for (const char* n : {"slik_kode_cara_restrukturisasi", "slik_frek_restrukturisasi", "slik_keterangan"})
            setRequired(QString::fromLatin1(n), false);
        setText(QStringLiteral("slik_kode_cara_restrukturisasi"), QString());
        setText(QStringLiteral("slik_frek_restrukturisasi"), QStringLiteral("0"));
        setText(QStringLiteral("slik_keterangan"), QString());
        setText(QStringLiteral("slik_sifat_kredit"), QString());
        setRequired(QStringLiteral("sandi_status_restrukturisasi"), false);
        setText(QStringLiteral("sandi_status_restrukturisasi"), QStringLiteral("10"));
        break;
    case 2:  // RESCHEDULE
    case 4:  // RESTRUKTURISASI COVID-19
        for (const char* n : {"slik_kode_cara_restrukturisasi", "slik_frek_restrukturisasi", "sandi_status_restrukturisasi",
                              "slik_keterangan"})
            setRequired(QString::fromLatin1(n), true);
        setText(QStringLiteral("slik_kode_cara_restrukturisasi"), QStringLiteral("12"));
        setReadOnly(QStringLiteral("tunggakan_lainnya_no_rek_old"), false);
        setText(QStringLiteral("slik_frek_restrukturisasi"), QStringLiteral("1"));
        // Both dates start as the tgl_cair of this moment. A later change of tgl_cair does not
        // move them through this method; the status would have to change again.
        setDate(QStringLiteral("slik_tgl_restrukturisasi_awal"), date(QStringLiteral("tgl_cair")));
        setDate(QStringLiteral("slik_tgl_restrukturisasi_akhir"), date(QStringLiteral("tgl_cair")));
        setText(QStringLiteral("sandi_status_restrukturisasi"), QStringLiteral("20"));
        // Items 2 and 4 share every other setting; the remark is filled for item 4 alone, and for
        // item 2 the user has to supply it because the field is required.
        if (item == 4)
            setText(QStringLiteral("slik_keterangan"), QStringLiteral("Covid-19"));
        setText(QStringLiteral("slik_sifat_kredit"), QStringLiteral("1"));
        break;
    // An index outside 0 to 4, such as no selection, leaves the form as it is.
    default: break;
    }
}

// The text begins with AND because it extends a WHERE clause the picker already has. It reads the
// customer at the time of the call, so the customer has to be entered before the old loan is
// picked.
QString LoanEntry::PreviousLoanPickerCondition() const
{
    return QStringLiteral(" AND verifikasi='1' AND nasabah_id=") + Q(text(QStringLiteral("nasabah_id")));
}

void LoanEntry::previousLoanPicked(const QString& account, const QString& name, const QString& verifikasi)
{
    // toInt gives 0 for empty or non-numeric text as well, so those are refused just like an
    // explicit 0.
    if (verifikasi.trimmed().toInt() == 0) {
        ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi"));
        focus(QStringLiteral("no_rekening"));
        return;
    }
    setText(QStringLiteral("status_no_rekening"), account);
    setText(QStringLiteral("status_nama_nasabah"), name);
    // Counts other loans that name the picked account as their predecessor. The current loan is
    // left out, so picking again the account it already refers to is not taken for a second use.
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kredit WHERE no_rekening<>%2 AND no_rekening_old=%3")
                        .arg(DbName, Q(text(QStringLiteral("no_rekening"))), Q(account)))
            .toInt()
        > 0) {
        ShowMsg(2, QStringLiteral("Maaf, no rekening tersebut sudah digunakan rekening lain...!"));
        return;
    }
    previousLoanFigures(account);
    markChanged();
}

// Recomputes the total from its three parts instead of adding a difference, so repeated calls do
// not drift. Interest 100, penalty 25 and other 5 give 130.
void LoanEntry::tunggakan_bunga_no_rek_oldChange()
{
    setAmount(QStringLiteral("tunggakan_no_rek_old"), amount(QStringLiteral("tunggakan_bunga_no_rek_old"))
                                                          + amount(QStringLiteral("tunggakan_denda_no_rek_old"))
                                                          + amount(QStringLiteral("tunggakan_lainnya_no_rek_old")));
}

// ---------------------------------------------------------------- savings

bool LoanEntry::savingsExit(const QString& fieldName, const QString& nameField, const QString& balanceField)
{
    // accountLinkExit reads the result by the names verifikasi, status, saldo and nama_nasabah, so
    // these aliases must stay. The LEFT JOIN with IFNULL lets an account without a customer row
    // through with an empty name. The final true makes status 2 a refusal.
    return accountLinkExit(fieldName, nameField, balanceField,
                           QStringLiteral("SELECT t.verifikasi, t.status, t.saldo_akhir AS saldo, IFNULL(n.nama_nasabah,'') AS "
                                          "nama_nasabah FROM %1.tabung t LEFT JOIN %1.nasabah n ON n.nasabah_id = t.nasabah_id "
                                          "WHERE t.no_rekening=:id"),
                           true);
}

void LoanEntry::no_rek_tabExit()
{
    savingsExit(QStringLiteral("no_rek_tab"), QStringLiteral("nm_rek_tab"), QStringLiteral("jml_saldo_tabungan"));
}

void LoanEntry::no_rek_tab_wajibExit()
{
    // No balance field is named, so the compulsory account fills in its holder's name and leaves
    // the balance alone.
    savingsExit(QStringLiteral("no_rek_tab_wajib"), QStringLiteral("nm_rek_tab_wajib"), QString());
}

// The picker hands over the row's values, so no query is needed. A refusal leaves the former
// account on the form. As with typed accounts, status 2 and 3 are both refused, and the balance is
// filled for the ordinary account only.
void LoanEntry::savingsPicked(bool compulsory, const QString& account, const QString& name, Amount balance,
                              const QString& verifikasi, int status)
{
    if (verifikasi.trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    if (status == 2) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah tidak aktif...!"));
        return;
    }
    if (status == 3) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah ditutup...!"));
        return;
    }
    setText(compulsory ? QStringLiteral("no_rek_tab_wajib") : QStringLiteral("no_rek_tab"), account);
    setText(compulsory ? QStringLiteral("nm_rek_tab_wajib") : QStringLiteral("nm_rek_tab"), name);
    if (!compulsory)
        setAmount(QStringLiteral("jml_saldo_tabungan"), balance);
    markChanged();
}

// ---------------------------------------------------------------- deposits

bool LoanEntry::depositExit(const QString& fieldName, const QString& nameField, const QString& balanceField)
{
    // An inactive deposit still secures a loan; a closed one secures nothing.
    return accountLinkExit(fieldName, nameField, balanceField,
                           QStringLiteral("SELECT d.verifikasi, d.status_aktif AS status, d.jml_deposito AS saldo, "
                                          "IFNULL(n.nama_nasabah,'') AS nama_nasabah FROM %1.deposito d LEFT JOIN %1.nasabah n "
                                          "ON n.nasabah_id = d.nasabah_id WHERE d.no_rekening=:id"),
                           false);
}

// Common check behind a typed savings or deposit account. Empty input passes without touching the
// linked name or balance. Otherwise the first matching refusal wins, so an unverified closed
// account is reported as unverified. A verified account with status 2 is refused for savings but
// accepted for a deposit, because inactiveRefused is false there.
bool LoanEntry::accountLinkExit(const QString& fieldName, const QString& nameField, const QString& balanceField,
                                const QString& sql, bool inactiveRefused)
{
    const QString account = text(fieldName).trimmed();
    if (account.isEmpty())
        return true;
    const QString hint = field(fieldName).hint;
    const auto q = linksRow(sql, account);
    const QString status = q->isEmpty() ? QString() : q->text(QStringLiteral("status")).trimmed();
    QString refusal;
    if (q->isEmpty())
        refusal = hint + QStringLiteral(" tersebut tidak ada");
    else if (q->text(QStringLiteral("verifikasi")).trimmed() != u"1")
        refusal = hint + QStringLiteral(" tersebut belum di verifikasi...!");
    else if (inactiveRefused && status == u"2")
        refusal = hint + QStringLiteral(" tersebut sudah tidak aktif...!");
    else if (status == u"3")
        refusal = hint + QStringLiteral(" tersebut sudah ditutup...!");
    // A refusal moves the focus back to the field and returns false, with the name and balance
    // still those of the earlier account.
    if (!refusal.isEmpty()) {
        ShowMsg(2, refusal);
        focus(fieldName);
        return false;
    }
    setText(nameField, q->text(QStringLiteral("nama_nasabah")));
    if (!balanceField.isEmpty())
        setAmount(balanceField, q->amount(QStringLiteral("saldo")));
    return true;
}

void LoanEntry::no_rek_depositoExit()
{
    depositExit(QStringLiteral("no_rek_deposito"), QStringLiteral("nm_rek_deposito"), QStringLiteral("jml_saldo_deposito"));
}

void LoanEntry::no_rek_deposito2Exit()
{
    depositExit(QStringLiteral("no_rek_deposito2"), QStringLiteral("nm_rek_deposito2"), QStringLiteral("jml_saldo_deposito2"));
}

// Fills the first or second set of deposit fields. The picker passes no status, so it is read from
// the table here; 3 is refused, while 2 passes as it does for a typed deposit.
void LoanEntry::depositPicked(bool second, const QString& account, const QString& name, Amount principal,
                              const QString& verifikasi)
{
    if (verifikasi.trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    if (GetSQLValue(QStringLiteral("SELECT status_aktif FROM %1.deposito WHERE no_rekening=%2").arg(DbName, Q(account))).trimmed()
        == u"3") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah ditutup...!"));
        return;
    }
    // The second set has the same field names with a 2 at the end: no_rek_deposito becomes
    // no_rek_deposito2. All four fields rely on this naming.
    const QString suffix = second ? QStringLiteral("2") : QString();
    setText(QStringLiteral("no_rek_deposito") + suffix, account);
    setText(QStringLiteral("nm_rek_deposito") + suffix, name);
    setAmount(QStringLiteral("jml_saldo_deposito") + suffix, principal);
    // The pledged amount starts as the full principal, so a deposit of 5000 fills both amounts
    // with 5000. Leaving a typed account field sets the balance but not this amount.
    setAmount(QStringLiteral("jml_saldo_yang_dijaminkan") + suffix, principal);
    markChanged();
}

}  // namespace loan
