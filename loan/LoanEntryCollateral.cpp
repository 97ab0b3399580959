// The loan entry's collateral page: the list of the loan's collateral
// records (a work table shaped like kre_agunan), the five collateral slots
// of the loan row, the four totals, and the create, correct, view, attach
// and detach of a record. Records are made and corrected by the collateral
// entry dialog, which writes kre_agunan at once; the list and the slots
// reach the loan only with the loan's save.

#include "loan/LoanEntry.h"
#include "loan/rules/CollateralSlots.h"

#include "core/CollateralDialogs.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace loan {

namespace {

// Changes to the collateral go through the work table first: a button handler adds or removes a
// row there, the list is reopened, the totals are summed again, and the slot ids on the form are
// brought into line. Create and correct patch the slots id by id, while attach and detach rebuild
// them from the list. The slot rules work on a copy of the ids that has to be written back.
// CollateralStatements turns the filled slots into SQL text for its caller to run.
const QString kCollateralYa = QStringLiteral("YA");

// The pointers lead into the form itself and hold as long as it lives. Position 0 is KreAgunanId1
// and position 4 is KreAgunanId5; slotIds uses the same order, and the two must stay in step.
std::array<QString*, 5> collateralSlots(LoanEntry& e)
{
    return {&e.KreAgunanId1, &e.KreAgunanId2, &e.KreAgunanId3, &e.KreAgunanId4, &e.KreAgunanId5};
}

rules::CollateralSlotIds slotIds(const LoanEntry& e)
{
    return {e.KreAgunanId1, e.KreAgunanId2, e.KreAgunanId3, e.KreAgunanId4, e.KreAgunanId5};
}

// Overwrites all five slots, so an id absent from the new set disappears from the form.
void setSlotIds(LoanEntry& e, const rules::CollateralSlotIds& ids)
{
    const auto targets = collateralSlots(e);
    for (int i = 0; i < 5; ++i)
        *targets[i] = ids[i];
}

}  // namespace

// Shared step after the work table has been altered, so the row must be inserted or deleted before
// this is called. The ORDER macro is set first because open sends the statement it belongs to.
void LoanEntry::collateralListChanged()
{
    MyQDaftarAgunan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY agunan_id"));
    MyQDaftarAgunan.open();
    RefreshCollateralTotals();
    markChanged();
}

// Two records with nilai_taksasi_detail of 100 and 250 give nilai_taksasi 350. A SUM without GROUP
// BY answers with one row even for an empty table, so detaching the last record still reaches the
// assignments. A failed query leaves the former totals standing.
void LoanEntry::RefreshCollateralTotals()
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT SUM(nilai_njop_detail) AS tot_njop, SUM(nilai_taksasi_detail) AS "
                                                           "tot_taksasi, SUM(nilai_pasar_detail) AS tot_pasar, "
                                                           "SUM(nilai_apht_detail) AS tot_apht FROM %1")
                                                .arg(KreTempAgunanTable));
    if (!q.open() || q.isEmpty())
        return;
    setAmount(QStringLiteral("nilai_njop"), q.amount(QStringLiteral("tot_njop")));
    setAmount(QStringLiteral("nilai_taksasi"), q.amount(QStringLiteral("tot_taksasi")));
    setAmount(QStringLiteral("harga_pasar"), q.amount(QStringLiteral("tot_pasar")));
    setAmount(QStringLiteral("nilai_apht"), q.amount(QStringLiteral("tot_apht")));
}

// Derives the slots anew from a freshly opened list sorted by agunan_id, so a row copied or
// deleted just before is taken into account and the order of attaching does not matter.
void LoanEntry::RefillCollateralSlots()
{
    MyQDaftarAgunan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY agunan_id"));
    MyQDaftarAgunan.open();
    QStringList listed;
    for (int r = 0; r < MyQDaftarAgunan.rowCount(); ++r)
        listed << MyQDaftarAgunan.value(r, MyQDaftarAgunan.fieldIndex(QStringLiteral("agunan_id"))).toString();
    setSlotIds(*this, rules::SlotsFromList(listed));
}

void LoanEntry::PutCollateralInFreeSlot(const QString& id)
{
    rules::CollateralSlotIds ids = slotIds(*this);
    rules::PutInFreeSlot(ids, id);
    setSlotIds(*this, ids);
}

void LoanEntry::RemoveCollateralFromSlots(const QString& id)
{
    rules::CollateralSlotIds ids = slotIds(*this);
    rules::RemoveFromSlots(ids, id);
    setSlotIds(*this, ids);
}

// SELECT * matches columns by position, so the work table must keep the column order of
// kre_agunan. The row is a snapshot: a later change to the stored record shows in the list once it
// is copied again.
void LoanEntry::CopyCollateralIntoList(const QString& office, const QString& id)
{
    RunSQL(QStringLiteral("INSERT INTO %1 SELECT * FROM `%2`.`kre_agunan` WHERE kode_kantor=%3 AND agunan_id=%4")
               .arg(KreTempAgunanTable, DbName, Q(office), Q(id)));
}

// With an empty office the id alone decides; otherwise both must match. If A1 of office 01 is
// listed, asking for A1 with office 02 gives false and asking for A1 alone gives true.
bool LoanEntry::CollateralListed(const QString& id, const QString& office) const
{
    QString sql = QStringLiteral("SELECT COUNT(*) AS hasil FROM %1 WHERE agunan_id=%2").arg(KreTempAgunanTable, Q(id));
    if (!office.isEmpty())
        sql += QStringLiteral(" AND kode_kantor=") + Q(office);
    return GetSQLValue(sql) != u"0";
}

// Builds three statements for each filled slot without running them, so two filled slots give six.
QStringList LoanEntry::CollateralStatements(const QString& account) const
{
    // Every filled slot's custody documents, SLIK and APOLO rows name the
    // loan: the regulator reports and the custody register find a loan's
    // collateral by them, so a second or third record left unnamed would be
    // missing from the loan's reports. Records listed beyond the five slots
    // are not stamped (the loan row holds five ids).
    QStringList s;
    const QString a = Q(account);
    for (const QString& id : rules::FilledSlots(slotIds(*this))) {
        const QString i = Q(id);
        s << QStringLiteral("UPDATE %1.jaminan_dokument SET no_rekening_agunan=%2 WHERE agunan_id=%3;").arg(DbName, a, i)
          << QStringLiteral("UPDATE %1.`slik_agunan` SET no_rekening=%2 WHERE kode_register_agunan=%3;").arg(DbName, a, i)
          << QStringLiteral("UPDATE %1.`apolo_f0601_agunan` SET no_rekening=%2 WHERE no_agunan=%3;").arg(DbName, a, i);
    }
    return s;
}

// With MODUL_BELUTA on, nothing is created here; with MODUL_ASET_DOKUMEN on, the custody dialog
// takes over and the list stays as it is. Otherwise the entry dialog opens with a fresh id, and a
// saved record joins the list.
void LoanEntry::bt_buat_agunanClick(QWidget* owner)
{
    if (GetParam(QStringLiteral("MODUL_BELUTA"), kCollateralYa) == kCollateralYa) {
        ShowMsg(2, QStringLiteral("Menu ini Sudah dipindahkan di Sistem BELUTA"));
        return;
    }
    const CollateralDialogs& hooks = CollateralDialogHooks();
    if (GetParam(QStringLiteral("MODUL_ASET_DOKUMEN"), kCollateralYa) == kCollateralYa) {
        // Collateral is registered in custody; the record is attached
        // afterwards with "Tambah".
        if (CheckMenuRight(LoginUser, QStringLiteral("fr_TransaksiAssetDokumen2"), QStringLiteral("Entry Asset Dokumen"))
            && hooks.custodyRegister)
            hooks.custodyRegister(owner);
        return;
    }
    if (!hooks.entry || !hooks.nextId)
        return;
    CollateralEntryRequest r;
    r.mode = CollateralEntryRequest::Mode::New;
    r.caption = QStringLiteral("Tambah Data Master Agunan");
    r.kode_kantor = text(QStringLiteral("kd_kantor")).trimmed();
    r.jenis_agunan = text(QStringLiteral("kode_jenis_agunan"));
    r.ikatan_agunan = text(QStringLiteral("kode_ikatan_agunan"));
    // The id is drawn before the dialog opens, so a database error here ends the action with a
    // message and no dialog.
    try {
        r.agunan_id = hooks.nextId(r.kode_kantor, r.jenis_agunan, SystemDate);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    r.idReadOnly = GetParam(QStringLiteral("KRE_AGUNAN_ID_READ_ONLY"), kCollateralYa) == kCollateralYa;
    r.no_rekening = text(QStringLiteral("no_rekening"));
    r.nm_nasabah = text(QStringLiteral("nm_nasabah"));
    r.persen_dijamin = amount(QStringLiteral("persen_dijamin"));
    r.tgl_penilaian = date(QStringLiteral("tgl_penilaian"));
    const CollateralEntryResult result = hooks.entry(owner, r);
    if (!result.saved)
        return;
    // By now the dialog has stored the record. Stopping here keeps a second copy out of the list,
    // where it would count twice in the totals.
    if (CollateralListed(result.agunan_id, result.kode_kantor)) {
        ShowMsg(2, QStringLiteral("Agunan ID tersebut sudah ada dalam daftar...!"));
        return;
    }
    CopyCollateralIntoList(result.kode_kantor, result.agunan_id);
    collateralListChanged();
    PutCollateralInFreeSlot(result.agunan_id);
}

// The id may change in the dialog, so the old one comes back as previous_id. The listed row is
// replaced even when the id is unchanged, because it still holds the values from before the
// correction.
void LoanEntry::bt_koreksi_agunanClick(QWidget* owner)
{
    const CollateralDialogs& hooks = CollateralDialogHooks();
    if (!hooks.entry)
        return;
    CollateralEntryRequest r;
    if (MyQDaftarAgunan.isActive() && !MyQDaftarAgunan.isEmpty()) {
        r.kode_kantor = MyQDaftarAgunan.text(QStringLiteral("kode_kantor")).trimmed();
        r.agunan_id = MyQDaftarAgunan.text(QStringLiteral("agunan_id")).trimmed();
    }
    const bool custody = GetParam(QStringLiteral("MODUL_ASET_DOKUMEN"), kCollateralYa) == kCollateralYa;
    if (custody || viewOnly()) {
        // Custody keeps the records, or the loan may only be looked at.
        r.mode = CollateralEntryRequest::Mode::View;
        if (custody)
            r.caption = QStringLiteral("View Data Master Agunan");
        hooks.entry(owner, r);
        return;
    }
    r.mode = CollateralEntryRequest::Mode::Correct;
    // A form that cannot make collateral cannot correct it either.
    r.saveEnabled = field(QStringLiteral("bt_buat_agunan")).enabled;
    const CollateralEntryResult result = hooks.entry(owner, r);
    if (!result.saved)
        return;
    const QString oldId = result.previous_id;
    RemoveCollateralFromSlots(oldId);
    if (!oldId.isEmpty())
        RunSQL(QStringLiteral("DELETE FROM %1 WHERE agunan_id=%2").arg(KreTempAgunanTable, Q(oldId)));
    // The copy has to follow the DELETE: with an unchanged id, the reverse order would remove the
    // new row as well.
    CopyCollateralIntoList(result.kode_kantor, result.agunan_id);
    collateralListChanged();
    PutCollateralInFreeSlot(result.agunan_id);
}

void LoanEntry::bt_tambah_agunanClick(QWidget* owner)
{
    const CollateralDialogs& hooks = CollateralDialogHooks();
    if (!hooks.pick)
        return;
    const QString account = text(QStringLiteral("no_rekening")).trimmed();
    const auto chosen = hooks.pick(owner, QStringLiteral(" AND kode_kantor =") + Q(LoginKodeKantor), account);
    if (!chosen)
        return;
    if (chosen->verifikasi != u"1") {
        ShowMsg(2, QStringLiteral("Agunan ID tersebut belum di verifikasi...!"));
        return;
    }
    try {
        if (CollateralListed(chosen->agunan_id, QString())) {
            ShowMsg(2, QStringLiteral("Agunan ID tersebut sudah ada...!"));
            return;
        }
        const QString paripasu = QStringLiteral("Agunan ID tersebut sudah dipakai di fasilitas lain...!, Apakah akan di PARIPASU ?");
        const QString id = Q(chosen->agunan_id);
        // Looks in all five slot columns of the other loans; the test on no_rekening leaves this
        // loan out, so its own record raises no question.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kredit WHERE (agunan_id1=%2 OR agunan_id2=%2 OR "
                                       "agunan_id3=%2 OR agunan_id4=%2 OR agunan_id5=%2) AND no_rekening<>%3")
                            .arg(DbName, id, Q(account)))
                != u"0"
            && !ShowMsg(3, paripasu))
            return;
        // The custody register can name another loan when no slot does, so it is asked separately.
        // Documents with a NULL or empty account do not count. If both queries find a use, the
        // question comes twice, and either refusal ends the attach.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.jaminan_dokument WHERE agunan_id=%2 AND "
                                       "IFNULL(no_rekening_agunan, '')<>'' AND no_rekening_agunan<>%3")
                            .arg(DbName, id, Q(account)))
                != u"0"
            && !ShowMsg(3, paripasu))
            return;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    CopyCollateralIntoList(chosen->kode_kantor, chosen->agunan_id);
    RefillCollateralSlots();
    collateralListChanged();
}

// Takes the row out of the work table; the stored kre_agunan record remains.
void LoanEntry::bt_hapus_agunanClick()
{
    if (!ShowMsg(3, QStringLiteral("Yakin menghapus data ini dari daftar ?")))
        return;
    const QString id = MyQDaftarAgunan.isActive() && !MyQDaftarAgunan.isEmpty()
        ? MyQDaftarAgunan.text(QStringLiteral("agunan_id")).trimmed()
        : QString();
    if (!id.isEmpty())
        RunSQL(QStringLiteral("DELETE FROM %1 WHERE agunan_id=%2").arg(KreTempAgunanTable, Q(id)));
    RefillCollateralSlots();
    collateralListChanged();
}

}  // namespace loan
