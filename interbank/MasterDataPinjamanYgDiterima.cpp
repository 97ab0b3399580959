/*
 * Lists the abp rows of one office and adds, corrects, verifies and reprices them on top of
 * AccountMasterList, which gets its table names, settings and titles from kBorrowings. Adding,
 * correcting and verifying use one entry dialog: fillDialog loads a stored row into it and
 * bindAccount carries its fields into the SQL. A dialog counts as confirmed when its Tag is 2. The
 * saving steps are lambdas run on the transaction's connection that return an empty string for
 * success or the refusal text. Database errors in loading are thrown as DbError.
 */
#include "interbank/MasterDataPinjamanYgDiterima.h"

#include "core/Locks.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "interbank/BorrowingFields.h"
#include "interbank/EntryMasterDataPinjamanDiterima.h"
#include "interbank/InterbankScreens.h"
#include "interbank/InterbankTransaction.h"
#include "platform/db/SqlConnection.h"
#include "platform/grid/CellText.h"

#include <QApplication>
#include <functional>

using zgrid::CellFormat;

namespace {

// Must stay above kBorrowings, which copies it: constants in one source file are initialised in
// the order they are written. It is also the key under which an insert is logged.
const QString kMenuKey = QStringLiteral("fr_MasterDataPinjamanYgDiterima");

// The strings are matched to the fields of AccountMasterKind by position, so the compiler will not
// notice two of them being swapped. The main table, abp, comes before its transaction table,
// abptrans.
const AccountMasterKind kBorrowings{kMenuKey,
                                    QStringLiteral("Data Master Pinjaman Yang Diterima"),
                                    QStringLiteral("Verifikasi Data Master Pinjaman Yg Diterima"),
                                    QStringLiteral("abp"),
                                    QStringLiteral("abptrans"),
                                    QStringLiteral("ABP_PINJAMAN"),
                                    QStringLiteral("ABP_PINJAMAN_VERIFIKASI_REKENING"),
                                    QStringLiteral("LOCK_ABP_PINJAMAN_LIVE"),
                                    QStringLiteral("ABP_FILTER_NON_AKTIF"),
                                    QStringLiteral("sp_ABPSetSaldoAkhir"),
                                    QStringLiteral("Hapus ABP Pinjaman  no rekening="),
                                    QStringLiteral("nama_bank")};

using interbank::Stmt;
const auto inTransaction = interbank::InOneTransaction;

// The columns a save writes from the dialog, bound.
const char* const kAccountColumns =
    "no_rekening_bank = :no_rekening_bank, kode_kantor = :kode_kantor, nama_bank = :nama_bank, alamat = :alamat, nama_pic = :nama_pic, "
    "no_telp_pic = :no_telp_pic, kode_integrasi = :kode_integrasi, sandi_gol_kreditur = :sandi_gol_kreditur, sandi_bank = :sandi_bank, "
    "sandi_qln = :sandi_qln, sandi_lokasi_bank = :sandi_lokasi_bank, sandi_jenis = :sandi_jenis, sandi_keterkaitan = :sandi_keterkaitan, "
    "sandi_cara_perhitugan_bunga = :sandi_cara, tgl_register = :tgl_register, tgl_mulai = :tgl_mulai, jkw = :jkw, tgl_jt = :tgl_jt, "
    "kualitas = '1', kode_perk = :kode_perk, jml_pinjaman = :jml_pinjaman, jenis_agunan = :jenis_agunan, "
    "norek_dijaminkan = :norek_dijaminkan, jaminan = :jaminan, nilai_dijaminkan = :nilai_dijaminkan, status = '1'";

// Fills the placeholders of kAccountColumns and no others; the insert and the correction both call
// it after binding their own, such as :verifikasi, :user and :rate. A column added to that list
// needs its bind here, or both statements run with an unbound placeholder. kualitas and status are
// literals in the list and so have no bind.
void bindAccount(zdb::SqlQuery& q, const Tfr_EntryMasterDataPinjamanDiterima& f)
{
    q.bindValue(QStringLiteral(":no_rekening_bank"), f.no_rek_bank->text().trimmed());
    q.bindValue(QStringLiteral(":kode_kantor"), f.kodeKantor());
    q.bindValue(QStringLiteral(":nama_bank"), f.nm_bank->text().trimmed());
    q.bindValue(QStringLiteral(":alamat"), f.alamat_bank->toPlainText());
    q.bindValue(QStringLiteral(":nama_pic"), f.nm_pic_bank->text().trimmed());
    q.bindValue(QStringLiteral(":no_telp_pic"), f.no_hp->text().trimmed());
    q.bindValue(QStringLiteral(":kode_integrasi"), f.kodeIntegrasi());
    q.bindValue(QStringLiteral(":sandi_gol_kreditur"), f.sandi_gol_kreditur->text().trimmed());
    q.bindValue(QStringLiteral(":sandi_bank"), f.sandi_bank->text().trimmed());
    q.bindValue(QStringLiteral(":sandi_qln"), f.sandi_qln->text().trimmed());
    q.bindValue(QStringLiteral(":sandi_lokasi_bank"), f.sandi_lokasi_bank->text().trimmed());
    q.bindValue(QStringLiteral(":sandi_jenis"), f.sandi_Jenis_Pinjaman->text().trimmed());
    q.bindValue(QStringLiteral(":sandi_keterkaitan"), f.sandi_Keterkaitan->text().trimmed());
    // The placeholder is shorter than its column, whose name is spelled
    // sandi_cara_perhitugan_bunga in the table; fillDialog reads it under the same spelling, so
    // all uses must change together.
    q.bindValue(QStringLiteral(":sandi_cara"), f.sandi_cara_perhitungan->text().trimmed());
    q.bindValue(QStringLiteral(":tgl_register"), SystemDate);
    q.bindValue(QStringLiteral(":tgl_mulai"), f.tgl_mulai->date());
    q.bindValue(QStringLiteral(":jkw"), f.jkw->value());
    q.bindValue(QStringLiteral(":tgl_jt"), f.tgl_jt_tempo->date());
    q.bindValue(QStringLiteral(":kode_perk"), f.kode_perkiraan_pinjaman->text().trimmed());
    // Money goes to the server with two decimals, here and for the collateral value, while the
    // rate is written with four by the callers.
    q.bindValue(QStringLiteral(":jml_pinjaman"), f.plafon->amount().toSql(2));
    q.bindValue(QStringLiteral(":jenis_agunan"), f.sandi_jenis_agunan->text().trimmed());
    q.bindValue(QStringLiteral(":norek_dijaminkan"), f.norek_dijaminkan->text().trimmed());
    q.bindValue(QStringLiteral(":jaminan"), f.jaminan->toPlainText());
    q.bindValue(QStringLiteral(":nilai_dijaminkan"), f.jml_nominal_agunan->amount().toSql(2));
}

using RecordLock = interbank::HeldRecordLock;

}  // namespace

// Builds the office selector and the columns first and calls FormCreate last, because that fills
// cb_kantor. Called from a constructor, the virtual call reaches this class's version, not that of
// a class derived from it.
Tfr_MasterDataPinjamanYgDiterima::Tfr_MasterDataPinjamanYgDiterima(QWidget* parent)
    : AccountMasterList(parent, MasterDataPinjamanYgDiterimaOrder, kBorrowings)
{
    MyQABPPinjaman.setObjectName(QStringLiteral("MyQABPPinjaman"));
    // More columns are read than the grid shows. The rate dialog takes bank name, address, rate,
    // start, term and due date from the current row, and askVerification takes verifikasi, so
    // removing one of these breaks them and not just the list.
    MyQABPPinjaman.setSql(QStringLiteral("SELECT no_rekening, no_alternatif, no_rekening_bank, kode_kantor, nama_bank, alamat, suku_bunga, "
                                         "tgl_mulai, jkw, tgl_jt, jml_pinjaman, saldo_akhir_pokok, verifikasi, status FROM %1.abp "
                                         "&WHERE &HAVING &ORDER &LIMIT")
                              .arg(DbName));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    searchRow_->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    searchRow_->addWidget(cb_kantor);
    setListColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                    {QStringLiteral("nama_bank"), QStringLiteral("Nama Bank")},
                    {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                    {QStringLiteral("suku_bunga"), QStringLiteral("Suku Bunga"), CellFormat::Amount},
                    {QStringLiteral("tgl_mulai"), QStringLiteral("Tgl Mulai")},
                    {QStringLiteral("jkw"), QStringLiteral("Jk Waktu")},
                    {QStringLiteral("tgl_jt"), QStringLiteral("Tgl Jt Tempo")},
                    {QStringLiteral("saldo_akhir_pokok"), QStringLiteral("Saldo Akhir"), CellFormat::Amount},
                    {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}});
    // These two names are the cases the cell callback in correct handles: nama_bank by name and
    // anything else as the address. A third field added here needs its own branch there, or its
    // text lands in the address.
    cellFields_ = {QStringLiteral("nama_bank"), QStringLiteral("alamat")};
    // The activated signal comes only from a choice made by the user, so filling the selector in
    // FormCreate does not start a search for each entry.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, [this] { bt_searchClick(); });
    FormCreate();
}

// Runs the base set-up first, then fills the office selector and sets the starting order. Without
// a connection it stops after the base step, which leaves the selector empty.
void Tfr_MasterDataPinjamanYgDiterima::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    // A failure to read the offices is shown and then passed over, so the sort order below is set
    // in either case.
    try {
        interbank::FillOfficeList(cb_kantor, MyQKodeKantor, interbank::OwnBranchCondition(), LoginKodeKantor);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // The latest due date comes first. The order text is one variable shared by the whole program,
    // so opening the screen sets it back to this default.
    MasterDataPinjamanYgDiterimaOrder = QStringLiteral("tgl_jt DESC");
    DBGrid1->setOrderText(MasterDataPinjamanYgDiterimaOrder);
}

QString Tfr_MasterDataPinjamanYgDiterima::office() const
{
    // The code is the data stored with the entry, not the text shown. With nothing selected,
    // currentData is an invalid QVariant and the result is an empty string.
    return cb_kantor->currentData().toString();
}

// Reads the whole row again by its number, because the list holds only part of the columns and may
// be older than the table. It throws DbError when the row is gone; correct and askVerification do
// not catch it, so it passes on to whoever called them.
void Tfr_MasterDataPinjamanYgDiterima::fillDialog(Tfr_EntryMasterDataPinjamanDiterima& f)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + QStringLiteral("SELECT * FROM %1.abp WHERE no_rekening = :rek").arg(DbName));
    q.bindValue(QStringLiteral(":rek"), current("no_rekening"));
    q.openOrThrow();
    if (q.isEmpty())
        throw zdb::DbError(QStringLiteral("No Rekening tersebut tidak ada"), 0, QString());
    f.no_rekening->setText(q.text(QStringLiteral("no_rekening")));
    f.no_rekening->setEnabled(false);
    f.setKodeKantor(q.text(QStringLiteral("kode_kantor")));
    f.setKodeIntegrasi(q.text(QStringLiteral("kode_integrasi")));
    // Pairs each edit with its column so that one loop loads and trims them all. A new plain text
    // field needs an entry here as well as its bind in bindAccount, otherwise a correction would
    // save it back without its stored value.
    const std::pair<QLineEdit*, const char*> texts[] = {
        {f.sandi_gol_kreditur, "sandi_gol_kreditur"}, {f.sandi_bank, "sandi_bank"}, {f.sandi_qln, "sandi_qln"},
        {f.sandi_lokasi_bank, "sandi_lokasi_bank"}, {f.sandi_Jenis_Pinjaman, "sandi_jenis"}, {f.sandi_Keterkaitan, "sandi_keterkaitan"},
        {f.sandi_cara_perhitungan, "sandi_cara_perhitugan_bunga"}, {f.sandi_jenis_agunan, "jenis_agunan"},
        {f.no_rek_bank, "no_rekening_bank"}, {f.nm_pic_bank, "nama_pic"}, {f.no_hp, "no_telp_pic"},
        {f.kode_perkiraan_pinjaman, "kode_perk"}, {f.norek_dijaminkan, "norek_dijaminkan"}};
    for (const auto& [edit, column] : texts)
        edit->setText(q.text(QString::fromLatin1(column)).trimmed());
    // Runs after the loop above, when all the codes are in place. The bank name is set afterwards,
    // so the stored name stands whatever a check does to that field.
    for (const RegulatorCodeField& c : f.codeFields())
        f.CheckCode(c);
    f.nm_bank->setText(q.text(QStringLiteral("nama_bank")));
    f.alamat_bank->setPlainText(q.text(QStringLiteral("alamat")));
    f.jaminan->setPlainText(q.text(QStringLiteral("jaminan")));
    // Setting text from code does not raise the event of leaving the field, so the two exit
    // handlers are called by hand once their fields are filled.
    f.kode_perkiraan_pinjamanExit();
    f.norek_dijaminkanExit();
    f.suku_bunga_bank->setAmount(q.amount(QStringLiteral("suku_bunga")));
    f.tgl_mulai->setDate(q.date(QStringLiteral("tgl_mulai")));
    f.jkw->setValue(q.integer(QStringLiteral("jkw")));
    // Comes after the start date and the term, so the stored due date is the one that remains, not
    // one worked out from those two.
    f.tgl_jt_tempo->setDate(q.date(QStringLiteral("tgl_jt")));
    f.plafon->setAmount(q.amount(QStringLiteral("jml_pinjaman")));
    f.saldo_akhir->setAmount(q.amount(QStringLiteral("saldo_akhir_pokok")));
    f.jml_nominal_agunan->setAmount(q.amount(QStringLiteral("nilai_dijaminkan")));
    // With automatic verification the box shows 1 whatever is stored, and since correct writes the
    // box back, a correction then leaves the row verified. Under manual verification the stored
    // value is shown and written back.
    f.cb_verifikasi->setCurrentText(otomatis() ? QStringLiteral("1") : QString::number(q.integer(QStringLiteral("verifikasi"))));
    f.setTag(0);
}

// Draws a number, presets the codes, shows the dialog and inserts the row. If the number has been
// taken by the time of saving, it draws one more and tries again within the same transaction.
void Tfr_MasterDataPinjamanYgDiterima::bt_insertClick()
{
    try {
        Tfr_EntryMasterDataPinjamanDiterima f(this);
        f.setWindowTitle(QStringLiteral("Tambah Data Master ABP - Pinjaman Diterima"));
        // Read once, so the value shown in the box and the value inserted agree even if the
        // setting changes while the dialog is open.
        const bool auto_ = otomatis();
        f.cb_verifikasi->setEnabled(false);
        f.cb_verifikasi->setCurrentText(auto_ ? QStringLiteral("1") : QStringLiteral("0"));
        // One number, for the user's office and the default code: each draw
        // takes a number on the server, so drawing after each preset would
        // leave a gap.
        f.setKodeIntegrasi(GetParam(QStringLiteral("ABP_PINJAMAN_DEFAULT"), QStringLiteral("59")));
        f.setKodeKantor(LoginKodeKantor);
        f.DrawNumber();
        f.no_rekening->setEnabled(false);
        // Each edit is paired with its parameter name and the default handed to GetParam; the
        // relation code, for example, asks for ABP_PINJAMAN_SANDI_KETERKAITAN_DEFAULT with 2 as
        // the default.
        const std::pair<QLineEdit*, std::pair<const char*, const char*>> presets[] = {
            {f.sandi_gol_kreditur, {"ABP_PINJAMAN_GOL_KREDIT_DEFAULT", "700"}},
            {f.sandi_bank, {"ABP_PINJAMAN_SANDI_BANK_DEFAULT", ""}},
            {f.sandi_lokasi_bank, {"ABP_PINJAMAN_SANDI_LOKASI_DEFAULT", ""}},
            {f.sandi_Jenis_Pinjaman, {"ABP_PINJAMAN_SANDI_PINJAMAN_DEFAULT", "50"}},
            {f.sandi_Keterkaitan, {"ABP_PINJAMAN_SANDI_KETERKAITAN_DEFAULT", "2"}},
            {f.sandi_cara_perhitungan, {"ABP_PINJAMAN_SANDI_CARA_PERHITUNGAN_BUNGA_DEFAULT", ""}}};
        for (const auto& [edit, setting] : presets)
            edit->setText(GetParam(QString::fromLatin1(setting.first), QString::fromLatin1(setting.second)));
        // Codes that are still blank after the presets are skipped, since there is nothing to look
        // up until the user fills them in.
        for (const RegulatorCodeField& c : f.codeFields())
            if (!c.code->text().trimmed().isEmpty())
                f.CheckCode(c);
        // Has to follow the code checks, so that the name starts blank whatever they put there.
        f.nm_bank->clear();
        f.tgl_mulai->setDate(SystemDate);
        f.tgl_jt_tempo->setDate(SystemDate);
        f.setTag(0);
        ExecModal(f);
        if (f.Tag() != 2)
            return;
        // The proposed number is kept apart from the saved one, which the retry may replace;
        // comparing the two at the end tells whether the user must be told of a new number.
        const QString proposed = f.no_rekening->text().trimmed();
        QString saved = proposed;
        // Logged before the transaction starts, so an attempt that the server refuses is logged
        // too.
        WriteUserLog(kMenuKey, true, QStringLiteral("Tambah ABP Pinjaman no_rekening=") + proposed + QStringLiteral(" bank=") + f.nm_bank->text());
        const QString refusal = inTransaction([&](zdb::SqlConnection& c) -> QString {
            // Tries one insert under the given number and returns whether it was stored. On
            // failure the error text has character 1 in front unless the number was taken, and
            // that mark is how the code below tells a retry from a refusal. It must be cut off
            // before the text is shown.
            const auto insert = [&](const QString& number, QString& error) {
                Stmt q(c, QStringLiteral("INSERT INTO %1.abp SET no_rekening = :no_rekening, verifikasi = :verifikasi, "
                                         "saldo_akhir_pokok = 0, userid_input = :user, suku_bunga = :rate, ")
                              + QString::fromLatin1(kAccountColumns));
                q.bindValue(QStringLiteral(":no_rekening"), number);
                q.bindValue(QStringLiteral(":verifikasi"), auto_ ? 1 : 0);
                q.bindValue(QStringLiteral(":user"), LoginUserId);
                q.bindValue(QStringLiteral(":rate"), f.suku_bunga_bank->amount().toSql(4));
                bindAccount(q, f);
                if (q.exec())
                    return true;
                error = q.errorText();
                // A number stored by another user meanwhile fails at the key
                // (1062); anything else is the refusal itself (marked).
                const bool taken = q.lastError().nativeErrorCode() == u"1062" || error.contains(QStringLiteral("Duplicate entry"));
                if (!taken)
                    error.prepend(QChar(1));
                return false;
            };
            QString error;
            if (insert(saved, error))
                return QString();
            // Anything but a taken number is the refusal.
            if (error.startsWith(QChar(1)))
                return error.mid(1);
            // The proposal was saved by another user meanwhile: a fresh
            // number is drawn here, inside this save, and stored instead.
            QString numberTemplate = GetSetting(QString(), QStringLiteral("ABP_PINJAMAN_TEMPLATE_NO_REKENING"), QStringLiteral("###.[999999]"));
            // A setting that exists but is blank gets the same template as one that is absent.
            if (IsBlank(numberTemplate))
                numberTemplate = QStringLiteral("###.[999999]");
            // Draws on the transaction's own connection. In MySQL a duplicate key undoes only the
            // failed statement, so the transaction is still usable for a second insert. There is
            // one retry: if this number is taken as well, the server's text becomes the refusal.
            saved = TakeNumberFromTemplate(c, QStringLiteral("abp"), QStringLiteral("no_rekening"), numberTemplate, SystemDate,
                                           LoginKodeKantor, f.kodeIntegrasi(), QString());
            error.clear();
            return insert(saved, error) ? QString() : (error.startsWith(QChar(1)) ? error.mid(1) : error);
        });
        if (!refusal.isEmpty()) {
            ShowMsg(2, QStringLiteral("Proses Simpan Gagal...! ") + refusal);
            bt_searchClick();
            return;
        }
        if (saved != proposed)
            ShowMsg(1, QStringLiteral("Nomor Rekening ") + proposed + QStringLiteral(" sudah dipakai, data disimpan dengan Nomor Rekening ") + saved);
        // Goes to the stored number, not the proposed one, which after a retry belongs to another
        // user's row.
        locate(saved);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Loads the row into the dialog, lets the base class run the confirmation and passes it the save
// step. The dialog lives until the end of the method, since the save step reads its fields by
// reference.
void Tfr_MasterDataPinjamanYgDiterima::correct(const QString& rek, bool blocked)
{
    Tfr_EntryMasterDataPinjamanDiterima f(this);
    f.setWindowTitle(QStringLiteral("Koreksi Data Master ABP - Pinjaman Diterima"));
    fillDialog(f);
    f.cb_verifikasi->setEnabled(false);
    // Taken before the user can type, as the mark against which the save decides whether the rate
    // was changed here.
    const Amount loadedRate = f.suku_bunga_bank->amount();
    const bool frozen = correctionFrozen(blocked);
    if (frozen)
        f.SetViewOnly();
    f.setTag(0);
    // The first callback puts text typed in a grid cell into the matching dialog field; the second
    // saves through the dialog's own button handler, so a cell edit takes the same path as an edit
    // made in the dialog.
    const bool confirmed = confirmCorrection(
        f, rek, frozen,
        [&](const QString& field, const QString& text, const QString& title) -> std::optional<QString> {
            if (field == u"nama_bank")
                return zgrid::PutCellText(f.nm_bank, title, text);
            f.alamat_bank->setPlainText(text);
            return std::nullopt;
        },
        [&] { f.bt_SaveClick(); });
    if (!confirmed)
        return;
    const Amount balance = f.saldo_akhir->amount();
    // The opening row has its own verification, set by ABP_VERIFIKASI_TRANSAKSI and not by the box
    // in the dialog: OTOMATIS gives 1, any other value 0.
    const QString v = GetParam(QStringLiteral("ABP_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS")) == u"OTOMATIS" ? QStringLiteral("1")
                                                                                                                      : QStringLiteral("0");
    const auto save = [&](zdb::SqlConnection& c) -> QString {
        // The borrowing's row first: a rate change saved meanwhile has
        // committed (it takes this row too), and the rate is written
        // only when the user changed it here, so it is never put back.
        if (const QString gone = lockAccountRow(c, rek); !gone.isEmpty())
            return gone;
        Stmt up(c, QStringLiteral("UPDATE %1.abp SET verifikasi = :verifikasi, userid_koreksi = :user, "
                                  "suku_bunga = IF(:rate_changed = 1, :rate, suku_bunga), ")
                       + QString::fromLatin1(kAccountColumns) + QStringLiteral(" WHERE no_rekening = :rek"));
        up.bindValue(QStringLiteral(":verifikasi"), f.cb_verifikasi->currentText().toInt());
        up.bindValue(QStringLiteral(":user"), LoginUserId);
        // Loaded at 6.00 and left alone, the flag is 0 and a 6.50 saved by a colleague meanwhile
        // stays. Changed here to 7.00, the flag is 1 and 7.00 is written.
        up.bindValue(QStringLiteral(":rate_changed"), f.suku_bunga_bank->amount() != loadedRate ? 1 : 0);
        up.bindValue(QStringLiteral(":rate"), f.suku_bunga_bank->amount().toSql(4));
        up.bindValue(QStringLiteral(":rek"), rek);
        bindAccount(up, f);
        if (!up.exec())
            return up.errorText();
        // The migrated balance is the borrowing's one opening row:
        // written the first time, updated afterwards, while it is the
        // borrowing's only row. Once drawn down or repaid through its rows,
        // the listed balance is what those rows add up to: written again as
        // an opening row it would count twice, without a journal.
        if (balance == Amount() || hasMovements(c, rek))
            return QString();
        const QString ket = QStringLiteral("Migrasi Saldo Awal ABP Pinjaman No.Rek:") + rek;
        // MIN returns one row even when nothing matches, with id null, so the test below is
        // isNull; isEmpty would be false either way. If there were several opening rows, the
        // oldest id would be taken.
        Stmt open(c, QStringLiteral("SELECT MIN(abptrans_id) AS id FROM %1.abptrans WHERE no_rekening = :rek "
                                    "AND my_kode_trans = '100' AND kode_trans = '900' FOR UPDATE"));
        open.bindValue(QStringLiteral(":rek"), rek);
        open.openOrThrow();
        const bool update = !open.isNull(QStringLiteral("id"));
        // A first balance of 5,000,000 inserts the row; correcting it later to 6,000,000 changes
        // that same row, so the total is 6,000,000 and not 11,000,000. The update leaves the row's
        // date, user and office as first written.
        Stmt w(c, update ? QStringLiteral("UPDATE %1.abptrans SET kre_pokok = :pokok, keterangan = :ket, verifikasi = :v "
                                          "WHERE abptrans_id = :id")
                         : QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, tob, "
                                          "kre_pokok, keterangan, verifikasi, userid, kode_trans, kode_perk_ob, kode_kantor, jam, ip_add) "
                                          "VALUES (%1.get_next_id(), :tgl, :rek, '100', 'ABP', 'O', :pokok, :ket, :v, :user, '900', "
                                          ":perk, :kantor, %1.get_jam(), :ip)"));
        // The two statements have different placeholders, so each branch binds just its own; the
        // three they share are bound after it.
        if (update) {
            w.bindValue(QStringLiteral(":id"), open.int64(QStringLiteral("id")));
        } else {
            w.bindValue(QStringLiteral(":tgl"), SystemDate);
            w.bindValue(QStringLiteral(":rek"), rek);
            w.bindValue(QStringLiteral(":user"), LoginUserId);
            w.bindValue(QStringLiteral(":perk"), f.kode_perkiraan_pinjaman->text().trimmed());
            w.bindValue(QStringLiteral(":kantor"), f.kodeKantor());
            w.bindValue(QStringLiteral(":ip"), GetLocalIP());
        }
        w.bindValue(QStringLiteral(":pokok"), balance.toSql(2));
        w.bindValue(QStringLiteral(":ket"), ket);
        w.bindValue(QStringLiteral(":v"), v);
        return w.exec() ? QString() : w.errorText();
    };
    saveCorrection(rek, QStringLiteral("Koreksi ABP Pinjaman no_rekening=") + rek + QStringLiteral(" bank=") + f.nm_bank->text(), save);
}

// Shows the borrowing with its details disabled and returns the chosen verification with its log
// text, or nullopt when the dialog is not confirmed. Nothing is written here; storing the result
// is up to the caller.
std::optional<AccountMasterList::Verification> Tfr_MasterDataPinjamanYgDiterima::askVerification(bool blocked, bool closed)
{
    Tfr_EntryMasterDataPinjamanDiterima f(this);
    f.setWindowTitle(QStringLiteral("Verifikasi Data Master ABP - Pinjaman Diterima"));
    fillDialog(f);
    f.grp_abp->setEnabled(false);
    // A closed borrowing is held as one with movements.
    const bool frozen = (blocked || closed) && MyQABPPinjaman.integer(QStringLiteral("verifikasi")) == 1;
    if (frozen)
        ShowMsg(2, kAccountVerified);
    f.bt_Save->setEnabled(!frozen);
    f.cb_verifikasi->setEnabled(!frozen);
    // Replaces what fillDialog put in the box, which is 1 under automatic verification, with the
    // value of the listed row.
    f.cb_verifikasi->setCurrentText(QString::number(MyQABPPinjaman.integer(QStringLiteral("verifikasi"))));
    f.setTag(0);
    ExecModal(f);
    if (f.Tag() != 2)
        return std::nullopt;
    return Verification{f.cb_verifikasi->currentText().toInt(),
                        QStringLiteral("Verifikasi ABP Pinjaman  no_rekening=") + current("no_rekening") + QStringLiteral(" bank=") + f.nm_bank->text()};
}

// Changes the rate alone and records the change in abp_history_perpanjangan. The dialog is filled
// from the list row, without a query of its own.
void Tfr_MasterDataPinjamanYgDiterima::bt_edit_suku_bungaClick()
{
    if (refuseEmpty())
        return;
    const QString rek = current("no_rekening");
    try {
        // Taken before the dialog opens and kept as a named variable so that it lasts until the
        // save is over; as an unnamed temporary it would end at once. If it is not obtained, the
        // method leaves without opening the dialog.
        RecordLock lock(QStringLiteral("ABP") + rek);
        if (!lock.held)
            return;
        Tfr_UpdateMasterDataPinjamanYangDiterima f(this);
        f.setWindowTitle(QStringLiteral("Koreksi Data Master ABP"));
        f.no_rekening->setText(rek);
        f.nm_bank->setText(MyQABPPinjaman.text(QStringLiteral("nama_bank")));
        f.alamat_bank->setPlainText(MyQABPPinjaman.text(QStringLiteral("alamat")));
        f.suku_bunga->setAmount(MyQABPPinjaman.amount(QStringLiteral("suku_bunga")));
        f.tgl_mulai->setDate(MyQABPPinjaman.date(QStringLiteral("tgl_mulai")));
        f.jkw->setValue(MyQABPPinjaman.integer(QStringLiteral("jkw")));
        f.tgl_jt_tempo->setDate(MyQABPPinjaman.date(QStringLiteral("tgl_jt")));
        f.setTag(0);
        ExecModal(f);
        if (f.Tag() != 2)
            return;
        const auto save = [&](zdb::SqlConnection& c) -> QString {
            // The old rate of the history row is the one stored now, read
            // with the row locked (a correction saving meanwhile waits).
            Stmt old(c, QStringLiteral("SELECT suku_bunga FROM %1.abp WHERE no_rekening = :rek FOR UPDATE"));
            old.bindValue(QStringLiteral(":rek"), rek);
            old.openOrThrow();
            if (old.isEmpty())
                return QStringLiteral("No Rekening tersebut tidak ada");
            // History and new rate are written in one step, so neither stands without the other.
            // With 6.00 stored and 6.50 entered, the row gets 6.00 as suku_bunga_lama and 6.50 as
            // suku_bunga_baru, and abp then gets 6.50.
            Stmt hist(c, QStringLiteral("INSERT INTO %1.abp_history_perpanjangan (no_rekening, tgl_perpanjangan, keterangan, "
                                        "suku_bunga_lama, suku_bunga_baru, kode_kantor, userid) VALUES (:rek, :tgl, "
                                        "'Perubahan Suku Bunga', :lama, :rate, :kantor, :user)"));
            hist.bindValue(QStringLiteral(":tgl"), SystemDate);
            // Passed on as the text the server returned, not taken from the dialog, whose starting
            // rate may be older than the stored one.
            hist.bindValue(QStringLiteral(":lama"), old.text(QStringLiteral("suku_bunga")));
            hist.bindValue(QStringLiteral(":rate"), f.suku_bunga->amount().toSql(4));
            // This is the office of the user making the change, not the kode_kantor of the
            // borrowing.
            hist.bindValue(QStringLiteral(":kantor"), LoginKodeKantor);
            hist.bindValue(QStringLiteral(":user"), LoginUserId);
            hist.bindValue(QStringLiteral(":rek"), rek);
            if (!hist.exec())
                return hist.errorText();
            // Comes after the history insert and changes no other column of abp, so the term and
            // dates in the dialog are not saved from here.
            Stmt up(c, QStringLiteral("UPDATE %1.abp SET suku_bunga = :rate WHERE no_rekening = :rek"));
            up.bindValue(QStringLiteral(":rate"), f.suku_bunga->amount().toSql(4));
            up.bindValue(QStringLiteral(":rek"), rek);
            return up.exec() ? QString() : up.errorText();
        };
        saveCorrection(rek, QStringLiteral("Koreksi ABP nomor=") + rek + QStringLiteral(" nama_bank=") + f.nm_bank->text(), save);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
