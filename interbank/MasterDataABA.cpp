/*
 * Runs the master list of bank placements in the aba table: add, correct, ask for a verification,
 * change rate and term, and edit the form 0500 row. Each action opens a dialog filled from
 * defaults or from the selected placement, and an edit goes on to its save only when the dialog
 * was answered with tag 2. An add writes aba first, then apolo_f0500_aba, then the opening row in
 * abatrans, in one transaction, so a refusal from one leaves none changed. A correction follows
 * the same order, but leaves the money alone once movements are booked. Helpers that write return
 * an empty text on success and the reason otherwise, which the save passes on as its refusal.
 */
#include "interbank/MasterDataABA.h"

#include "core/Locks.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "interbank/EntryFormABAApolo0500.h"
#include "interbank/EntryMasterDataABA.h"
#include "interbank/InterbankScreens.h"
#include "interbank/InterbankTransaction.h"
#include "interbank/rules/PlacementAccount.h"
#include "interbank/rules/PlacementPosting.h"
#include "platform/grid/CellText.h"

#include <memory>

using interbank::InOneTransaction;
using interbank::Stmt;
using zgrid::CellFormat;

namespace {

const QString kMenuKey = QStringLiteral("fr_MasterDataABA");
// Both the visibility of the rate button and the offices offered by the picker follow this one
// list, so a group added here gains both.
const QString kGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");

// The values are matched to the fields of AccountMasterKind by position. They are all strings, so
// two of them swapped would still compile.
const AccountMasterKind kPlacements{kMenuKey,
                                    QStringLiteral("Data Master ABA"),
                                    QStringLiteral("Verifikasi Data Master ABA"),
                                    QStringLiteral("aba"),
                                    QStringLiteral("abatrans"),
                                    QStringLiteral("ABA"),
                                    QStringLiteral("ABA_VERIFIKASI_REKENING"),
                                    QStringLiteral("LOCK_ABA_LIVE"),
                                    QStringLiteral("ABA_FILTER_NON_AKTIF"),
                                    QStringLiteral("sp_ABASetSaldoAkhir"),
                                    QStringLiteral("Hapus ABA nomor="),
                                    QStringLiteral("sandi_bank")};

bool widerUser() { return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, kGroups); }

using RecordLock = interbank::HeldRecordLock;

// The placement's columns of an insert or correction, bound from the dialog.
const char* const kAccountColumns =
    "verifikasi = :verifikasi, nasabah_id = :nasabah_id, no_alternatif = :no_alternatif, nama_bank = :nama_bank, alamat = :alamat, "
    "kode_kantor = :kode_kantor, kode_integrasi = :kode_integrasi, jenis_bank = :jenis_bank, sandi_bank = :sandi_bank, "
    "lokasi_Bank = :lokasi_Bank, jenis = :jenis, keterkaitan = :keterkaitan, tgl_mulai = :tgl_mulai, jkw = :jkw, tgl_jt = :tgl_jt, "
    "kualitas = :kualitas, kode_perk = :kode_perk, suku_bunga = :suku_bunga, keterangan = :keterangan, aro = :aro, status = 1";

// Fills every placeholder of kAccountColumns and also :saldo, which that list does not contain:
// the statement using it must name :saldo itself, and its caller still binds :rek, :user and any
// extras. A column added to kAccountColumns needs its value here. The status has no placeholder;
// each insert or correction writes it as 1.
void bindAccount(zdb::SqlQuery& q, const Tfr_EntryMasterDataABA& f)
{
    q.bindValue(QStringLiteral(":verifikasi"), f.cb_verifikasi->currentText().toInt());
    q.bindValue(QStringLiteral(":nasabah_id"), f.nasabah_id->text().trimmed());
    q.bindValue(QStringLiteral(":no_alternatif"), f.no_alternatif->text().trimmed());
    q.bindValue(QStringLiteral(":nama_bank"), f.nm_bank->text().trimmed());
    q.bindValue(QStringLiteral(":alamat"), f.alamat_bank->text().trimmed());
    q.bindValue(QStringLiteral(":kode_kantor"), f.kodekantor->text().trimmed());
    q.bindValue(QStringLiteral(":kode_integrasi"), f.KodeIntegrasi->text().trimmed());
    q.bindValue(QStringLiteral(":jenis_bank"), f.sandi_jenis_bank->text().trimmed());
    q.bindValue(QStringLiteral(":sandi_bank"), f.sandi_bank->text().trimmed());
    q.bindValue(QStringLiteral(":lokasi_Bank"), f.sandi_lokasi->text().trimmed());
    q.bindValue(QStringLiteral(":jenis"), f.sandi_jenis_penempatan->text().trimmed());
    // aba takes only the first character, so "20" is stored as "2", while the form 0500 row gets
    // the whole text. When the dialog is filled again, RelationshipCodeShown turns the stored
    // value into the code shown.
    q.bindValue(QStringLiteral(":keterkaitan"), f.sandi_keterkaitan->text().trimmed().left(1));
    q.bindValue(QStringLiteral(":tgl_mulai"), f.tgl_mulai->date());
    q.bindValue(QStringLiteral(":jkw"), f.jkw->value());
    q.bindValue(QStringLiteral(":tgl_jt"), f.tgl_jt_tempo->date());
    q.bindValue(QStringLiteral(":kualitas"), f.sandi_kualitas->text().trimmed());
    q.bindValue(QStringLiteral(":kode_perk"), f.no_rek_coa->text().trimmed());
    // Rates are written with four decimals and balances with two. regulatorRowOf uses the same
    // precision, so both tables hold the same figures.
    q.bindValue(QStringLiteral(":suku_bunga"), f.suku_bunga->amount().toSql(4));
    q.bindValue(QStringLiteral(":saldo"), f.saldo_akhir->amount().toSql(2));
    q.bindValue(QStringLiteral(":keterangan"), f.keterangan->text().trimmed());
    // The box's index 0 or 1 is stored as 1 or 2; fillDialog subtracts the 1 again.
    q.bindValue(QStringLiteral(":aro"), f.cb_pokok_tiap_bulan->currentIndex() + 1);
}

// The placement's form 0500 row. A new row gets every value; an existing
// one only `updated` of them, so what the form's own dialog keeps
// (impairment, collateral, blocking, limit) survives a correction.
struct RegulatorRow {
    // The order counts: regulatorRowOf and the rate change both choose the columns to update by
    // their position from the front.
    QList<std::pair<QString, QVariant>> values;
    // Each name here must also be in values, because VALUES(column) refers to the value offered
    // for insertion. The list may not be empty, or the statement would end after ON DUPLICATE KEY
    // UPDATE.
    QStringList updated;
};
// Leaves the choice between insert and update to the table's unique key, so no lookup is needed
// first. With no_rekening and jumlah as values and jumlah as the updated column, the text becomes
// (no_rekening,jumlah) VALUES (:no_rekening,:jumlah) ON DUPLICATE KEY UPDATE jumlah =
// VALUES(jumlah). Column names become part of the SQL text and so must remain literals of this
// code; the values are bound.
QString writeRegulatorRow(zdb::SqlConnection& c, const RegulatorRow& r)
{
    QStringList columns, params, updates;
    for (const auto& [column, value] : r.values) {
        columns << column;
        params << u':' + column;
    }
    for (const QString& column : r.updated)
        updates << column + QStringLiteral(" = VALUES(") + column + u')';
    Stmt q(c, QStringLiteral("INSERT INTO %1.apolo_f0500_aba (") + columns.join(u',') + QStringLiteral(") VALUES (") + params.join(u',')
                  + QStringLiteral(") ON DUPLICATE KEY UPDATE ") + updates.join(u','));
    for (const auto& [column, value] : r.values)
        q.bindValue(u':' + column, value);
    return q.exec() ? QString() : q.errorText();
}

// Supplies all the values even for a correction, since a placement without a form 0500 row gets
// one inserted then. `insert` only decides how many of them may overwrite a row that already
// exists.
RegulatorRow regulatorRowOf(const QString& rek, const Tfr_EntryMasterDataABA& f, bool insert)
{
    RegulatorRow r;
    r.values = {{QStringLiteral("no_rekening"), rek},
                {QStringLiteral("sandi_kantor"), GetOfficeSandi(f.kodekantor->text().trimmed())},
                {QStringLiteral("sandi_bank"), f.sandi_bank->text().trimmed()},
                {QStringLiteral("lokasi_bank"), f.sandi_lokasi->text().trimmed()},
                {QStringLiteral("jenis"), f.sandi_jenis_penempatan->text().trimmed()},
                {QStringLiteral("hubungan_bank"), f.sandi_keterkaitan->text().trimmed()},
                {QStringLiteral("jangka_waktu_mulai"), f.tgl_mulai->date()},
                {QStringLiteral("jangka_waktu_jatuh_tempo"), f.tgl_jt_tempo->date()},
                {QStringLiteral("kualitas"), f.sandi_kualitas->text().trimmed()},
                {QStringLiteral("suku_bunga"), f.suku_bunga->amount().toSql(4)},
                {QStringLiteral("jumlah"), f.saldo_akhir->amount().toSql(2)},
                {QStringLiteral("nominal_dijaminkan"), 0},
                {QStringLiteral("alasan_blokir"), QStringLiteral("99")},
                {QStringLiteral("ppap"), 0},
                {QStringLiteral("pyad"), 0},
                {QStringLiteral("pad"), 0},
                {QStringLiteral("status_bmpk"), QStringLiteral("00")},
                {QStringLiteral("id_pihak_lawan"), f.nasabah_id->text().trimmed()},
                {QStringLiteral("ckpn_baik"), 0},
                {QStringLiteral("ckpn_kurang_baik"), 0},
                {QStringLiteral("ckpn_tidak_baik"), 0},
                {QStringLiteral("klasifikasi_aset"), QStringLiteral("3")},
                {QStringLiteral("jenis_ckpn"), QStringLiteral("2")}};
    // The first eleven entries run from no_rekening to jumlah. A correction updates just those, so
    // the entries from nominal_dijaminkan onward keep what an existing row holds. An entry added
    // among the first eleven moves this boundary, and the number has to move with it.
    for (int i = 0; i < (insert ? int(r.values.size()) : 11); ++i)
        r.updated << r.values[i].first;
    return r;
}

// The opening-balance row of a placement: written the first time, its
// amount moved to the kind's pocket afterwards.
QString writeOpeningRow(zdb::SqlConnection& c, const QString& rek, const Tfr_EntryMasterDataABA& f, bool mayUpdate)
{
    const Amount balance = f.saldo_akhir->amount();
    const QString jenis = f.sandi_jenis_penempatan->text().trimmed();
    const QString ket = QStringLiteral("Migrasi Saldo Awal ABA No.Rek:") + rek;
    qint64 existing = 0;
    // An add passes false and goes straight to the insert; a correction passes true, because the
    // opening row may have been written before.
    if (mayUpdate) {
        // MIN over no rows still returns one row holding NULL, which leaves `existing` at 0 and
        // leads to the insert. FOR UPDATE keeps the row found from being changed by another
        // session until the transaction ends. The codes '100' and '900' identify the opening row
        // and must match those the insert below writes.
        Stmt open(c, QStringLiteral("SELECT MIN(abatrans_id) AS id FROM %1.abatrans WHERE no_rekening = :rek AND my_kode_trans = '100' "
                                    "AND kode_trans = '900' FOR UPDATE"));
        open.bindValue(QStringLiteral(":rek"), rek);
        open.openOrThrow();
        if (!open.isNull(QStringLiteral("id")))
            existing = open.int64(QStringLiteral("id"));
    }
    if (existing > 0) {
        // All three pockets are set, so the amount moves when the kind has changed: from '10' to
        // '30' with a balance of 5000000, giro_pokok becomes 0 and dep_pokok 5000000. The row's
        // date, user and office stay as they were first written.
        Stmt up(c, QStringLiteral("UPDATE %1.abatrans SET giro_pokok = IF(:j = '10', :b, 0), tab_pokok = IF(:j IN ('20','25'), :b, 0), "
                                  "dep_pokok = IF(:j IN ('30','35'), :b, 0), keterangan = :ket, verifikasi = :v WHERE abatrans_id = :id"));
        up.bindValue(QStringLiteral(":j"), jenis);
        up.bindValue(QStringLiteral(":b"), balance.toSql(2));
        up.bindValue(QStringLiteral(":ket"), ket);
        up.bindValue(QStringLiteral(":v"), interbank::PlacementRowVerification());
        up.bindValue(QStringLiteral(":id"), existing);
        return up.exec() ? QString() : up.errorText();
    }
    // A column name cannot be bound as a parameter, so the pocket is joined into the text. The
    // other pocket columns are not named in the insert and take their defaults.
    const QString pocket = interbank::rules::PocketColumn(interbank::rules::PocketOf(jenis));
    Stmt in(c, QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, tob, ") + pocket
                   + QStringLiteral(", adm, keterangan, verifikasi, userid, kode_trans, kode_perk_ob, kode_kantor, jam, ip_add, "
                                    "no_rekening_vs, bunga_trans, pajak_trans, adm_trans, bunga_pad, modul_id_source) VALUES "
                                    "(%1.get_next_id(), :tgl, :rek, '100', 'ABA', 'O', :b, 0, :ket, :v, :user, '900', :perk, :kantor, "
                                    "%1.get_jam(), :ip, '', 0, 0, 0, 0, '')"));
    // The row is dated SystemDate, not the start date in the dialog, and further down it is booked
    // under the office of the logged-in user.
    in.bindValue(QStringLiteral(":tgl"), SystemDate);
    in.bindValue(QStringLiteral(":rek"), rek);
    in.bindValue(QStringLiteral(":b"), balance.toSql(2));
    in.bindValue(QStringLiteral(":ket"), ket);
    in.bindValue(QStringLiteral(":v"), interbank::PlacementRowVerification());
    in.bindValue(QStringLiteral(":user"), LoginUserId);
    in.bindValue(QStringLiteral(":perk"), f.no_rek_coa->text().trimmed());
    in.bindValue(QStringLiteral(":kantor"), LoginKodeKantor);
    in.bindValue(QStringLiteral(":ip"), GetLocalIP());
    return in.exec() ? QString() : in.errorText();
}

// 1062 is the MySQL error for a duplicate key. The message text is tested as well, for an error
// that arrives without that code. The add uses this to tell a number already taken from other
// failures.
bool isDuplicate(const zdb::SqlQuery& q)
{
    return q.lastError().nativeErrorCode() == u"1062" || q.errorText().contains(QStringLiteral("Duplicate entry"));
}

}  // namespace

// Creates the query, the office boxes and the columns before calling FormCreate() at its end,
// because FormCreate() writes into those boxes and office() reads one of them.
Tfr_MasterDataABA::Tfr_MasterDataABA(QWidget* parent)
    : AccountMasterList(parent, MasterDataABAOrder, kPlacements)
{
    MyQABA.setObjectName(QStringLiteral("MyQABA"));
    // %1 is filled with the schema here, while the & markers stay in the text for the list's
    // conditions, order and limit. The dialogs and checks also read this row, for example status
    // and verifikasi, so a column missing from the grid is not necessarily spare.
    MyQABA.setSql(QStringLiteral("SELECT no_rekening, nasabah_id, no_alternatif, nama_bank, alamat, kode_kantor, kode_integrasi, jenis_bank, "
                                 "sandi_bank, sandi_qln, lokasi_Bank, jenis, keterkaitan, tgl_register, tgl_mulai, jkw, tgl_jt, kualitas, "
                                 "kode_perk, suku_bunga, saldo_akhir_pokok, saldo_akhir_migrasi, verifikasi, bunga_bln_ini, pajak_bln_ini, "
                                 "adm_bln_ini, status, saldo_efektif, jml_deposito, diskonto, adm_per_bulan, jml_pinjaman, transfer, "
                                 "keterangan, nilai_dijaminkan FROM %1.aba &WHERE &HAVING &ORDER &LIMIT")
                      .arg(DbName));
    kodekantor = new QLineEdit(this);
    kodekantor->setObjectName(QStringLiteral("kodekantor"));
    // Read-only, so that the office changes through the picker, which sets the code and its name
    // together.
    kodekantor->setReadOnly(true);
    kodekantor->setMaximumWidth(60);
    deskripsi = new QLineEdit(this);
    deskripsi->setObjectName(QStringLiteral("deskripsi"));
    deskripsi->setReadOnly(true);
    bt_SearchKantor = new QToolButton(this);
    bt_SearchKantor->setObjectName(QStringLiteral("bt_SearchKantor"));
    bt_SearchKantor->setText(QStringLiteral("..."));
    searchRow_->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    searchRow_->addWidget(kodekantor);
    searchRow_->addWidget(bt_SearchKantor);
    searchRow_->addWidget(deskripsi);
    setListColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                    {QStringLiteral("nama_bank"), QStringLiteral("Nama Bank")},
                    {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                    {QStringLiteral("jenis"), QStringLiteral("Jenis")},
                {QStringLiteral("suku_bunga"), QStringLiteral("Suku Bunga"), CellFormat::Amount},
                {QStringLiteral("tgl_register"), QStringLiteral("Tgl Register")},
                {QStringLiteral("tgl_mulai"), QStringLiteral("Tgl Mulai")},
                {QStringLiteral("jkw"), QStringLiteral("Jk Waktu")},
                {QStringLiteral("tgl_jt"), QStringLiteral("Tgl Jt Tempo")},
                {QStringLiteral("saldo_akhir_pokok"), QStringLiteral("Saldo Akhir"), CellFormat::Amount},
                {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                {QStringLiteral("bunga_bln_ini"), QStringLiteral("Bunga Bulan Ini"), CellFormat::Amount},
                {QStringLiteral("pajak_bln_ini"), QStringLiteral("Pajak Bulan Ini"), CellFormat::Amount},
                {QStringLiteral("adm_bln_ini"), QStringLiteral("Adm Bulan Ini"), CellFormat::Amount}});
    cellFields_ = {QStringLiteral("nama_bank"), QStringLiteral("alamat")};
    connect(bt_SearchKantor, &QToolButton::clicked, this, &Tfr_MasterDataABA::bt_SearchKantorClick);
    connect(bt_Apolo, &QPushButton::clicked, this, &Tfr_MasterDataABA::bt_ApoloClick);
    FormCreate();
}

void Tfr_MasterDataABA::FormCreate()
{
    Tfr_template::FormCreate();
    // The lookup of the office name below needs the server. Without a connection the boxes stay
    // empty and the order is not set.
    if (!connectionUp())
        return;
    kodekantor->setText(LoginKodeKantor);
    deskripsi->setText(GetSQLValue(QStringLiteral("SELECT nama_kantor FROM %1.app_kode_kantor WHERE kode_kantor = %2")
                                       .arg(DbName, QuotedStr(LoginKodeKantor))));
    // The shared order text and the grid are set together so that both say newest start date
    // first.
    MasterDataABAOrder = QStringLiteral("tgl_mulai DESC");
    DBGrid1->setOrderText(MasterDataABAOrder);
    bt_edit_suku_bunga->setVisible(widerUser());
}

QString Tfr_MasterDataABA::office() const
{
    return kodekantor->text().trimmed();
}

void Tfr_MasterDataABA::bt_SearchKantorClick()
{
    // The picker's condition limits the offices to those this user may see. Leaving the picker
    // without a choice keeps the current office and list.
    const auto chosen = interbank::PickFromCodeTable(this, QStringLiteral("Kantor"), QStringLiteral("app_kode_kantor"),
                                                     QStringLiteral("kode_kantor"), QStringLiteral("nama_kantor"),
                                                     QStringLiteral("Nama Kantor"), interbank::OfficePickerWhere(kGroups));
    if (!chosen)
        return;
    kodekantor->setText(chosen->first);
    deskripsi->setText(chosen->second);
    // Searches again at once, so the rows shown belong to the office now in the box.
    bt_searchClick();
}

// Reads the selected placement from aba again instead of copying the list's row, so the dialog
// starts from what is stored now and also gets aro, which the list does not select. Raises
// zdb::DbError when the read fails or the row is gone, so a caller must catch it or pass it on.
void Tfr_MasterDataABA::fillDialog(Tfr_EntryMasterDataABA& f, bool storedVerification)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + QStringLiteral("SELECT * FROM %1.aba WHERE no_rekening = :rek").arg(DbName));
    q.bindValue(QStringLiteral(":rek"), current("no_rekening"));
    q.openOrThrow();
    // The placement may have been deleted since the list was read. Raising the same error type as
    // a failed read gives the callers a single way out.
    if (q.isEmpty())
        throw zdb::DbError(QStringLiteral("No Rekening tersebut tidak ada"), 0, QString());
    // A correction passes false: under the automatic setting it offers "1" even if 0 is stored,
    // and bindAccount then saves that 1. A verification passes true and sees the stored flag,
    // since that flag is what the user is about to decide on.
    f.cb_verifikasi->setCurrentText(!storedVerification && otomatis() ? QStringLiteral("1")
                                                                      : QString::number(q.integer(QStringLiteral("verifikasi"))));
    f.KodeIntegrasi->setText(q.text(QStringLiteral("kode_integrasi")).trimmed());
    f.kodekantor->setText(q.text(QStringLiteral("kode_kantor")).trimmed());
    f.no_rekening->setText(q.text(QStringLiteral("no_rekening")).trimmed());
    // The number is the key by which the save finds the rows in the three tables, so a correction
    // may not change it.
    f.no_rekening->setEnabled(false);
    f.no_alternatif->setText(q.text(QStringLiteral("no_alternatif")).trimmed());
    f.nm_bank->setText(q.text(QStringLiteral("nama_bank")).trimmed());
    f.alamat_bank->setText(q.text(QStringLiteral("alamat")).trimmed());
    f.sandi_jenis_bank->setText(q.text(QStringLiteral("jenis_bank")).trimmed());
    f.sandi_bank->setText(q.text(QStringLiteral("sandi_bank")).trimmed());
    f.sandi_lokasi->setText(q.text(QStringLiteral("lokasi_Bank")).trimmed());
    f.sandi_jenis_penempatan->setText(q.text(QStringLiteral("jenis")).trimmed());
    f.sandi_keterkaitan->setText(interbank::rules::RelationshipCodeShown(q.text(QStringLiteral("keterkaitan"))));
    f.sandi_kualitas->setText(q.text(QStringLiteral("kualitas")).trimmed());
    f.no_rek_coa->setText(q.text(QStringLiteral("kode_perk")).trimmed());
    // Runs after all the codes are filled in, so no check meets a field still waiting for its
    // stored value.
    for (const PlacementCodeField& c : f.codeFields())
        f.CheckCode(c);
    // Setting the text from code does not count as leaving the field, so the exit handling of the
    // ledger account is called directly.
    f.no_rek_coaExit();
    f.suku_bunga->setAmount(q.amount(QStringLiteral("suku_bunga")));
    f.tgl_register->setDate(q.date(QStringLiteral("tgl_register")));
    f.tgl_mulai->setDate(q.date(QStringLiteral("tgl_mulai")));
    f.jkw->setValue(q.integer(QStringLiteral("jkw")));
    // Set after the start date and the term, so the stored due date has the last word even if a
    // change of those two recomputes it.
    f.tgl_jt_tempo->setDate(q.date(QStringLiteral("tgl_jt")));
    f.saldo_akhir->setAmount(q.amount(QStringLiteral("saldo_akhir_pokok")));
    f.keterangan->setText(q.text(QStringLiteral("keterangan")).trimmed());
    f.nasabah_id->setText(q.text(QStringLiteral("nasabah_id")).trimmed());
    f.nm_nasabah->setText(GetSQLValue(QStringLiteral("SELECT nama_nasabah FROM %1.nasabah WHERE nasabah_id = %2")
                                          .arg(DbName, QuotedStr(f.nasabah_id->text().trimmed()))));
    // A stored 1 or 2 selects index 0 or 1. Values outside that range are clamped: 0 gives -1 and
    // so index 0, 5 gives 4 and so index 1.
    f.cb_pokok_tiap_bulan->setCurrentIndex(qBound(0, q.integer(QStringLiteral("aro")) - 1, 1));
    f.ShowNames();
    // Clears whatever mark the filling left on the dialog, because a tag of 2 is later read as the
    // user's confirmation.
    f.setTag(0);
}

// Fills the dialog with defaults, runs it, and writes the new placement in one transaction. The
// dialog must outlive the save, as the work reads its fields by reference.
void Tfr_MasterDataABA::bt_insertClick()
{
    try {
        Tfr_EntryMasterDataABA f(this);
        f.setWindowTitle(QStringLiteral("Tambah Data Master ABA"));
        f.cb_verifikasi->setEnabled(false);
        f.cb_verifikasi->setCurrentText(otomatis() ? QStringLiteral("1") : QStringLiteral("0"));
        f.KodeIntegrasi->setText(GetParam(QStringLiteral("ABA_SANDI_PENEMPATAN_DEFAULT"), QStringLiteral("10")));
        f.kodekantor->setText(LoginKodeKantor);
        // Each entry holds a box, the setting for its default, and the value given to GetParam
        // along with it. The code is checked right after it is set, so the check sees the new
        // text; codeField() has to know every box listed here.
        const std::pair<QLineEdit*, std::pair<const char*, const char*>> presets[] = {
            {f.sandi_jenis_bank, {"ABA_SANDI_JENIS_BANK_DEFAULT", "700"}},
            {f.sandi_bank, {"ABA_SANDI_BANK_DEFAULT", ""}},
            {f.sandi_lokasi, {"ABA_SANDI_LOKASI_DEFAULT", ""}},
            {f.sandi_jenis_penempatan, {"ABA_SANDI_PENEMPATAN_DEFAULT", "10"}},
            {f.sandi_keterkaitan, {"ABA_SANDI_KETERKAITAN_DEFAULT", "20"}}};
        for (const auto& [edit, setting] : presets) {
            edit->setText(GetParam(QString::fromLatin1(setting.first), QString::fromLatin1(setting.second)).trimmed());
            f.CheckCode(f.codeField(edit));
        }
        f.sandi_kualitas->setText(QStringLiteral("1"));
        f.CheckCode(f.codeField(f.sandi_kualitas));
        f.tgl_register->setDate(SystemDate);
        f.tgl_mulai->setDate(SystemDate);
        f.tgl_jt_tempo->setDate(SystemDate);
        // Comes after the kind and the dates are filled in, so the rule of the kind works on the
        // values the user will see.
        f.ApplyKindRule();
        f.ShowNames();
        f.setTag(0);
        ExecModal(f);
        if (f.Tag() != 2)
            return;
        const QString rek = f.no_rekening->text().trimmed();
        // Logged ahead of the transaction and outside it, so an attempt that is then refused is
        // logged too.
        WriteUserLog(kMenuKey, true, QStringLiteral("Tambah ABA nomor=") + rek + QStringLiteral(" bank=") + f.sandi_bank->text().trimmed()
                                         + u'-' + f.nm_sandi_bank->text());
        const QString refusal = InOneTransaction([&](zdb::SqlConnection& c) -> QString {
            // A plain insert, and the first of the writes, because it is the one that refuses a
            // number already in use. The form 0500 statement after it would update an existing row
            // instead of failing.
            Stmt q(c, QStringLiteral("INSERT INTO %1.aba SET no_rekening = :rek, tgl_register = :tgl_register, userid_input = :user, "
                                     "saldo_akhir_pokok = :saldo, ")
                          + QString::fromLatin1(kAccountColumns));
            q.bindValue(QStringLiteral(":rek"), rek);
            q.bindValue(QStringLiteral(":tgl_register"), f.tgl_register->date());
            q.bindValue(QStringLiteral(":user"), LoginUserId);
            bindAccount(q, f);
            if (!q.exec())
                return isDuplicate(q) ? QStringLiteral("Nomor Rekening ") + rek + QStringLiteral(" sudah ada, data tidak disimpan...!")
                                      : q.errorText();
            // Passing true lets every value overwrite, so a form 0500 row already there under this
            // number keeps nothing of its former contents in these columns.
            const QString regulator = writeRegulatorRow(c, regulatorRowOf(rek, f, true));
            if (!regulator.isEmpty())
                return regulator;
            // An opening balance of 0 needs no opening row: the add then writes two tables, while
            // 1000000 also books a row in abatrans. The empty text lets the transaction commit.
            return f.saldo_akhir->amount() == Amount() ? QString() : writeOpeningRow(c, rek, f, false);
        });
        if (!refusal.isEmpty()) {
            ShowMsg(2, QStringLiteral("Proses Simpan Gagal...! ") + refusal);
            bt_searchClick();
            return;
        }
        // Reached only after the commit, so the row looked for exists.
        locate(rek);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Fills the dialog, lets the user confirm, and hands the writes to saveCorrection as a function.
// There is no catch here: a zdb::DbError raised while filling goes to the caller.
void Tfr_MasterDataABA::correct(const QString& rek, bool blocked)
{
    Tfr_EntryMasterDataABA f(this);
    f.setWindowTitle(QStringLiteral("Koreksi Data Master ABA"));
    f.cb_verifikasi->setEnabled(false);
    fillDialog(f, false);
    // Taken before the user can type, as the reference for whether the balance was changed.
    const Amount loadedBalance = f.saldo_akhir->amount();
    const bool frozen = correctionFrozen(blocked);
    if (frozen)
        f.SetViewOnly();
    f.setTag(0);
    // The first function puts the text of a single cell into the dialog, the second runs the
    // dialog's own save click. A correction of one cell can thus pass through the same save
    // handling as one made in the full dialog.
    const bool confirmed = confirmCorrection(
        f, rek, frozen,
        [&](const QString& field, const QString& text, const QString& title) {
            // Any field other than nama_bank goes to the address box, which matches the two names
            // in cellFields_. A third name there needs its own case here.
            return zgrid::PutCellText(field == u"nama_bank" ? f.nm_bank : f.alamat_bank, title, text);
        },
        [&] { f.bt_saveClick(); });
    if (!confirmed)
        return;
    // With 5000000 loaded and 6000000 typed this is true, and the save refuses if movements exist
    // but stores 6000000 if there are none. Retyping the same amount counts as no change.
    const bool balanceTyped = f.saldo_akhir->amount() != loadedBalance;
    const auto save = [&](zdb::SqlConnection& c) -> QString {
        // The row is locked before movements are looked for, so that the check and the update work
        // on the same held row. A text returned here ends the save before anything is written.
        if (const QString gone = lockAccountRow(c, rek); !gone.isEmpty())
            return gone;
        // The balance and the opening row are the placement's money: with
        // movements booked against them, a correction leaves both as they
        // stand (the dialog shows the balance left, not the opening one),
        // and a balance typed over is refused rather than written without
        // a journal. Without movements the opening balance is corrected
        // as entered.
        const bool moved = hasMovements(c, rek);
        if (moved && balanceTyped)
            return kAccountNotCorrectable;
        // With :money at 0 the balance column is assigned its own value, so one statement serves
        // both cases. The :saldo that bindAccount binds is then present but not used.
        Stmt up(c, QStringLiteral("UPDATE %1.aba SET userid_koreksi = :user, saldo_akhir_pokok = IF(:money = 1, :saldo, saldo_akhir_pokok), ")
                       + QString::fromLatin1(kAccountColumns) + QStringLiteral(" WHERE no_rekening = :rek"));
        up.bindValue(QStringLiteral(":user"), LoginUserId);
        up.bindValue(QStringLiteral(":rek"), rek);
        up.bindValue(QStringLiteral(":money"), moved ? 0 : 1);
        bindAccount(up, f);
        if (!up.exec())
            return up.errorText();
        // Passing false limits the update to the leading eleven columns.
        const QString regulator = writeRegulatorRow(c, regulatorRowOf(rek, f, false));
        if (!regulator.isEmpty())
            return regulator;
        return moved || f.saldo_akhir->amount() == Amount() ? QString() : writeOpeningRow(c, rek, f, true);
    };
    saveCorrection(rek,
                   QStringLiteral("Koreksi ABA nomor=") + rek + QStringLiteral(" bank=") + f.sandi_bank->text().trimmed() + u'-'
                       + f.nm_sandi_bank->text(),
                   save);
}

// Only asks: it returns the chosen flag together with the log text and writes nothing itself.
// Leaving the dialog returns nullopt. The second parameter has no name because it plays no part
// here.
std::optional<AccountMasterList::Verification> Tfr_MasterDataABA::askVerification(bool blocked, bool)
{
    Tfr_EntryMasterDataABA f(this);
    f.setWindowTitle(QStringLiteral("Verifikasi Data Master ABA"));
    fillDialog(f, true);
    f.SetVerificationOnly();
    // A blocked placement that is already verified can still be looked at, but with the flag and
    // the save button disabled its verification cannot be changed from this dialog. A blocked one
    // with flag 0 can still be verified.
    if (blocked && MyQABA.integer(QStringLiteral("verifikasi")) == 1) {
        ShowMsg(2, kAccountVerified);
        f.cb_verifikasi->setEnabled(false);
        f.bt_save->setEnabled(false);
    }
    f.setTag(0);
    ExecModal(f);
    if (f.Tag() != 2)
        return std::nullopt;
    return Verification{f.cb_verifikasi->currentText().toInt(), QStringLiteral("Verifikasi ABA nomor=") + current("no_rekening")
                                                                    + QStringLiteral(" bank=") + f.sandi_bank->text().trimmed() + u'-'
                                                                    + f.nm_sandi_bank->text()};
}

// Changes only the start date, term, due date and rate. The dialog is filled from the list's
// current row, and neither the balance nor the opening row is touched.
void Tfr_MasterDataABA::bt_edit_suku_bungaClick()
{
    if (refuseEmpty())
        return;
    const QString rek = current("no_rekening");
    try {
        if (MyQABA.integer(QStringLiteral("status")) == 3)
            ShowMsg(2, kAccountExpired);
        // Held until the function is left, whether by a return or by an error, because the
        // destructor releases it. It thus covers the time the dialog is open as well as the save.
        // The holder's warning comes from the lock itself, so nothing more is said here.
        RecordLock lock(QStringLiteral("ABA") + rek);
        if (!lock.held)
            return;
        Tfr_UpdateMasterDataABA f(this);
        f.setWindowTitle(QStringLiteral("Koreksi Data Master ABA"));
        f.no_rekening->setText(rek);
        f.nm_bank->setText(current("nama_bank"));
        f.alamat_bank->setText(current("alamat"));
        f.suku_bunga->setAmount(MyQABA.amount(QStringLiteral("suku_bunga")));
        f.tgl_register->setDate(MyQABA.date(QStringLiteral("tgl_register")));
        f.tgl_mulai->setDate(MyQABA.date(QStringLiteral("tgl_mulai")));
        f.jkw->setValue(MyQABA.integer(QStringLiteral("jkw")));
        f.tgl_jt_tempo->setDate(MyQABA.date(QStringLiteral("tgl_jt")));
        f.FinishFilling();
        f.setTag(0);
        ExecModal(f);
        if (f.Tag() != 2)
            return;
        const auto save = [&](zdb::SqlConnection& c) -> QString {
            Stmt up(c, QStringLiteral("UPDATE %1.aba SET tgl_mulai = :mulai, jkw = :jkw, tgl_jt = :jt, suku_bunga = :rate "
                                      "WHERE no_rekening = :rek"));
            up.bindValue(QStringLiteral(":mulai"), f.tgl_mulai->date());
            up.bindValue(QStringLiteral(":jkw"), f.jkw->value());
            up.bindValue(QStringLiteral(":jt"), f.tgl_jt_tempo->date());
            up.bindValue(QStringLiteral(":rate"), f.suku_bunga->amount().toSql(4));
            up.bindValue(QStringLiteral(":rek"), rek);
            if (!up.exec())
                return up.errorText();
            RegulatorRow r;
            // This dialog knows only the term and the rate. The entries from sandi_bank onward are
            // starting values for a placement that has no form 0500 row yet.
            r.values = {{QStringLiteral("no_rekening"), rek},
                        {QStringLiteral("sandi_kantor"), GetOfficeSandi(kodekantor->text().trimmed())},
                        {QStringLiteral("jangka_waktu_mulai"), f.tgl_mulai->date()},
                        {QStringLiteral("jangka_waktu_jatuh_tempo"), f.tgl_jt_tempo->date()},
                        {QStringLiteral("suku_bunga"), f.suku_bunga->amount().toSql(4)},
                        {QStringLiteral("sandi_bank"), QStringLiteral("002")},
                        {QStringLiteral("lokasi_bank"), QStringLiteral("0102")},
                        {QStringLiteral("jenis"), QStringLiteral("30")},
                        {QStringLiteral("hubungan_bank"), QStringLiteral("20")},
                        {QStringLiteral("kualitas"), QStringLiteral("1")},
                        {QStringLiteral("jumlah"), 0},
                        {QStringLiteral("nominal_dijaminkan"), 0},
                        {QStringLiteral("alasan_blokir"), QStringLiteral("99")},
                        {QStringLiteral("ppap"), 0},
                        {QStringLiteral("pyad"), 0},
                        {QStringLiteral("pad"), 0},
                        {QStringLiteral("status_bmpk"), QStringLiteral("00")}};
            // Only the first five entries, no_rekening to suku_bunga, overwrite an existing row: a
            // stored kualitas of "3" stays, although the list above carries "1". A new entry
            // placed among the first five would push suku_bunga out of the update.
            for (int i = 0; i < 5; ++i)
                r.updated << r.values[i].first;
            return writeRegulatorRow(c, r);
        };
        saveCorrection(rek, QStringLiteral("Koreksi ABA nomor=") + rek + QStringLiteral(" nama_bank=") + f.nm_bank->text(), save);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_MasterDataABA::bt_ApoloClick()
{
    // An empty list has no placement to report on.
    if (refuseEmpty())
        return;
    // Read once before the dialog opens, so that loading and storing concern the same placement
    // even if the list's current row changes in between.
    const QString rek = current("no_rekening");
    try {
        Tfr_EntryFormABAApolo0500 f(this);
        f.Load(rek);
        ExecModal(f);
        if (f.Tag() != 2)
            return;
        // A refusal comes back as text and is shown with the save-failed wording; an error raised
        // on the way reaches the catch below and is shown as it is.
        const QString refusal = f.StoreRow(rek);
        if (!refusal.isEmpty())
            ShowMsg(2, QStringLiteral("Proses Simpan Gagal...! ") + refusal);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
