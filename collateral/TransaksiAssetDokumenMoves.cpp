// The custody register's movements of a package: lending, return, release,
// the planned return date, delete or cancel, the repair of a doubled entry
// number, and the package's history and description. Each movement is one
// script in one transaction that the server begins by locking the header
// and checking again what the user saw (rules::MovementLockStatement).

#include "collateral/EntryAssetDokumen2.h"
#include "collateral/HistorisDokumen.h"
#include "collateral/PackageStore.h"
#include "collateral/TransaksiAssetDokumen2.h"
#include "collateral/rules/CustodyMoves.h"
#include "core/AddMemo.h"
#include "core/DateUtils.h"
#include "core/GetTglTransaksi.h"
#include "core/LoanBalances.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "collateral/CollateralStore.h"
#include "customer/EntryWidgets.h"
#include "security/OtorisasiBatalTransaksi.h"
#include "security/OtorisasiCetak.h"

#include <memory>

namespace rules = collateral::rules;
using rules::Movement;

namespace {

// The statement builders in rules take the quoting as a function, so they need no database code of
// their own and each text value in a script goes through the same QuotedStr.
const rules::Quote kMovementQuote = [](const QString& text) { return QuotedStr(text); };
// Ends a line in the approval requests below, whose text is a run of "label=value" lines.
const QString kMovementLineEnd = QStringLiteral("\r\n");

// The order matters: the accounting schema first, then the loan schema, then the working table
// with the package's documents. The schemas are read at each call rather than kept.
rules::ScriptTables tablesOf(const QString& documents) { return {DbAcc, DbName, documents}; }

// True only for the exact value "MANUAL" after trimming. An empty setting, or the same word in
// another case, counts as not manual.
bool manualVerification()
{
    return GetParam(QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QString()).trimmed() == u"MANUAL";
}

// Runs a counting query and returns its number. Text that is no number, an empty answer included,
// becomes 0. The callers keep it inside a try block, because a failed query is reported there as
// zdb::DbError.
int countOf(const QString& sql)
{
    return GetSQLValue(sql).trimmed().toInt();
}

// Builds the user log's line from the row as the user saw it, so the log keeps the state and
// number the package had before the movement.
QString logLine(const char* what, const rules::PackageRow& r)
{
    return QString::fromLatin1(what) + QStringLiteral(" Aset Dokumen status=") + r.status + QStringLiteral(" nomor=") + r.nomor
        + QStringLiteral(" nama=") + r.nama + QStringLiteral(" alamat=") + r.alamat;
}

}  // namespace

// Copies one row of the open register query into a plain value, looking each column up by name so
// that the column order of the query does not matter. The row index must be a valid one;
// currentPackage checks that before it calls.
rules::PackageRow Tfr_TransaksiAssetDokumen2::packageRow(int row) const
{
    // Trimming here lets the callers compare states, kinds and offices directly, without caring
    // about blanks around a stored value.
    auto text = [&](const char* name) {
        return MyQAssetDokument.value(row, MyQAssetDokument.fieldIndex(QString::fromLatin1(name))).toString().trimmed();
    };
    auto date = [&](const char* name) { return MyQAssetDokument.value(row, MyQAssetDokument.fieldIndex(QString::fromLatin1(name))).toDate(); };
    rules::PackageRow r;
    // Text that is no number gives id 0 instead of an error.
    r.id = text("id").toLongLong();
    r.nomor = text("nomor");
    r.no_reff = text("no_reff");
    r.tgl = date("tgl");
    // The register shows a borrower with the customer beside; the package's
    // own name is the header's.
    r.nama = text("nama");
    r.alamat = text("alamat");
    r.kota = text("kota");
    r.ket = text("ket");
    r.jenis_jaminan = text("jenis_jaminan");
    r.status = text("status");
    r.verifikasi = text("verifikasi");
    r.kode_kantor = text("kode_kantor");
    r.no_rekening = text("no_rekening");
    r.tgl_realisasi = date("tgl_realisasi");
    r.tgl_rencana_kembali = date("tgl_rencana_kembali");
    r.jenis_pengurusan = text("jenis_pengurusan");
    r.agunan_id = text("agunan_id");
    r.kode_kantor_lokasi_jaminan = text("kode_kantor_lokasi_jaminan");
    return r;
}

// Returns a copy of the row, not a reference into the query. The copy stays as the user saw it
// while dialogs run and the register is read again, and it is what the movement scripts are built
// from.
std::optional<rules::PackageRow> Tfr_TransaksiAssetDokumen2::currentPackage(const QString& empty)
{
    // The current row is negative while nothing is selected, which gets the same warning as an
    // empty register.
    const int row = DBGrid1->currentRow();
    if (MyQAssetDokument.isEmpty() || row < 0) {
        ShowMsg(2, empty);
        return std::nullopt;
    }
    return packageRow(row);
}

// Shows the result of a movement: it sets the state filter, goes back to the default order, puts
// the number into the search box and then searches. The search comes last because it has to find
// the filter, order and number already in place.
void Tfr_TransaksiAssetDokumen2::searchStatus(const QString& status, const QString& nomor)
{
    filter_status->setCurrentText(status);
    // The member and the grid are given the same order text, so that what the grid shows agrees
    // with what the query sorts by.
    sortText_ = QStringLiteral("jaminan_header.nomor DESC");
    DBGrid1->setOrderText(sortText_);
    Edit1->setText(nomor);
    bt_searchClick();
}

void Tfr_TransaksiAssetDokumen2::bt_pinjamClick() { moveDocuments(Movement::Lending); }
void Tfr_TransaksiAssetDokumen2::bt_kembaliClick() { moveDocuments(Movement::Return); }
void Tfr_TransaksiAssetDokumen2::bt_keluarClick() { moveDocuments(Movement::Release); }

// Shared path of lending, return and release. It first checks the row against rules and loans,
// then copies the package into the working tables, lets the user complete the dialog, and last
// builds and runs one script. Nothing of the movement is written before that script, so each early
// return leaves the package as it was.
void Tfr_TransaksiAssetDokumen2::moveDocuments(Movement m)
{
    // An earlier save whose outcome is still unknown has to be settled first; otherwise a second
    // movement could be built on a row that the first one has already changed.
    if (!settledEarlierSave())
        return;
    const auto current = currentPackage();
    if (!current)
        return;
    const rules::PackageRow r = *current;
    const QString kind = r.jenis_jaminan;
    // A package without a loan number uses its collateral id as the account. It only serves to
    // find the SLIK and APOLO rows for the working tables; the loan checks below use r.no_rekening
    // itself.
    QString account = r.no_rekening.isEmpty() ? r.agunan_id : r.no_rekening;
    try {
        // Counts the package's documents that lie at an office other than the user's. With three
        // documents, two here and one elsewhere, the result is 1.
        const int elsewhere = countOf(QStringLiteral("SELECT COUNT(*) as jml FROM %1.jaminan_dokument WHERE no_reff=%2 AND "
                                                     "kode_kantor_lokasi_jaminan <> %3")
                                          .arg(DbAcc, QuotedStr(r.no_reff), QuotedStr(LoginKodeKantor)));
        // Only a certificate package has its certificates counted. The other kinds pass 1, so that
        // the refusal rule does not find them without a certificate.
        const int certificates = kind == u"SERTIFIKAT"
            ? countOf(QStringLiteral("select count(*) as hasil from %1.jaminan_dokument where no_reff=%2 and jenis='SERTIFIKAT'")
                          .arg(DbAcc, QuotedStr(r.no_reff)))
            : 1;
        // The refusal rule returns the message to show, or nothing when the movement may go on. It
        // comes before the loan queries, so a row in the wrong state is refused without running
        // them.
        if (const auto refusal = rules::MovementRefusal(m, r, elsewhere, certificates)) {
            ShowMsg(2, *refusal);
            return;
        }
        // The header's lock asks again at the save.
        if ((m == Movement::Lending || m == Movement::Release)
            && countOf(QStringLiteral("SELECT COUNT(*) AS jml FROM %1.jaminan_pemindahan_detail l JOIN %1.jaminan_pemindahan p ON "
                                      "p.nomor=l.nomor WHERE l.no_reff=%2 AND IFNULL(p.verifikasi, '0')<>'1'")
                           .arg(DbName, QuotedStr(r.no_reff)))
                > 0) {
            // IFNULL makes a transfer with no verification value count as unverified, and one such
            // transfer that lists this package is enough to stop here. A return is not held up by
            // this check.
            ShowMsg(2, QStringLiteral("Maaf, jaminan masih dalam pemindahan lokasi yang belum diverifikasi, data tidak dapat ")
                           + (m == Movement::Lending ? QStringLiteral("dipinjamkan") : QStringLiteral("dikeluarkan")) + QStringLiteral(" !"));
            return;
        }
        // Releasing hands the documents over for good, so it has to pass loan checks that lending
        // and return do not.
        if (m == Movement::Release) {
            // Principal outstanding, written off or foreclosed: the loan
            // still owes money and the deed stays (the lock asks again).
            if (!r.no_rekening.isEmpty()
                && GetSQLValue(QStringLiteral("SELECT %1.KreMasihBerutang(%2, %3) AS hasil")
                                   .arg(DbName, QuotedStr(r.no_rekening), SqlDate(SystemDate)))
                           .trimmed()
                       != u"0") {
                // Only the answer "0" lets the release go on. An empty answer is refused too, so a
                // missing result is never read as a loan without debt.
                ShowMsg(2, QStringLiteral("Maaf, Data masih Go Live, tidak dapat dikeluarkan...!"));
                return;
            }
            // Every other loan that names one of the package's collateral
            // records and still owes money.
            const QString open = GetSQLValue(
                QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kredit k JOIN %2.jaminan_dokument d ON d.no_reff=%3 AND "
                               "IFNULL(d.agunan_id, '')<>'' AND d.agunan_id IN (k.agunan_id1, k.agunan_id2, k.agunan_id3, "
                               "k.agunan_id4, k.agunan_id5) WHERE %1.KreMasihBerutang(k.no_rekening, %4)")
                    .arg(DbName, DbAcc, QuotedStr(r.no_reff), SqlDate(SystemDate)));
            // A loan that matches two of the package's documents is counted twice in this join.
            // That does no harm, as only the difference between zero and more than zero matters.
            if (open.trimmed() != u"0") {
                ShowMsg(2, QStringLiteral("Maaf, Data tersebut masih Go Live, tidak dapat dikeluarkan...!"));
                return;
            }
            // One document at another office stops the release. The count is the one taken above,
            // and the test stands after the loan checks, so a debt is reported first when both
            // apply.
            if (elsewhere > 0) {
                ShowMsg(2, QStringLiteral("Beberapa jaminan masih berada di lokasi lain...!,data tidak dapat dikeluarkan !"));
                return;
            }
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }

    // The dialog works on these tables, so they have to be filled before it is bound to them. A
    // failed copy ends the movement before the dialog is created.
    if (!fillWorkingTables(r.no_reff, r.agunan_id, account)) {
        ShowMsg(2, QStringLiteral("Data Asset Dokumen tidak dapat dibaca !"));
        return;
    }
    const collateral::WorkingTables w{TableTempAD, TableTempADSLIK, TableTempADAPOLO};
    // The smart pointer owns the dialog even though it also has this window as its parent: it is
    // destroyed when the method returns, not when the register closes.
    auto dialog = std::make_unique<Tfr_EntryAssetDokumen2>(this);
    Tfr_EntryAssetDokumen2& d = *dialog;
    // Movement names the change in the custody rules, PackageMode the way the dialog is laid out.
    // Any movement other than lending and return falls through to Release, so a new movement sent
    // through this method needs its own case.
    const rules::PackageMode mode = m == Movement::Lending ? rules::PackageMode::Lending
        : m == Movement::Return                           ? rules::PackageMode::Return
                                                          : rules::PackageMode::Release;
    d.packageNoReff = r.no_reff;
    d.bindWorkingTables(w);
    d.setMode(mode, kind);

    using T = Tfr_EntryAssetDokumen2;
    // A release picks its tabs from the kind and from whether the document found first is of kind
    // "LAIN". If that lookup fails, the message is shown and the dialog still opens with the tabs
    // that setMode left.
    if (m == Movement::Release) {
        try {
            d.showKindTabs(kind, GetSQLValue(QStringLiteral("select jenis as hasil from %1.jaminan_dokument where no_reff=%2 limit 1")
                                                 .arg(DbAcc, QuotedStr(r.no_reff)))
                                         .trimmed()
                                     == u"LAIN");
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
    } else if (kind == u"BPKB" || kind == u"SERTIFIKAT") {
        // The four document tabs are hidden first and the one that fits is shown afterwards, so
        // exactly one of them remains. For kinds other than these two, the tabs stay as setMode
        // left them.
        for (int t : {T::TabBpkb, T::TabSertifikat, T::TabEmas, T::TabLain})
            d.PageControl1->setTabVisible(t, false);
        d.PageControl1->setTabVisible(kind == u"BPKB" ? T::TabBpkb : T::TabSertifikat, true);
    }

    d.kode_kantor->setText(r.kode_kantor);
    d.btn_kode_kantor->setEnabled(false);
    d.kode_kantor->setEnabled(false);
    // Setting the text from code does not make the user leave the field, so the field's exit
    // handler is called by hand.
    d.kode_kantorExit();
    // A return keeps the date already on the package; lending and release take today's system
    // date. The field is locked in all three cases.
    d.tgl->setDate(m == Movement::Return ? r.tgl : SystemDate);
    d.tgl->setEnabled(false);
    if (m == Movement::Lending) {
        // The planned return defaults to one month ahead. addMonths keeps to the last day of a
        // shorter month: 31 January gives 28 February, or 29 in a leap year.
        d.tgl_rencana_kembali->setDate(SystemDate.addMonths(1));
        // The default note names the same date as the planned return set above, so the two have to
        // change together. Only certificates get it; for other kinds the note starts empty.
        d.keterangan->setPlainText(kind == u"SERTIFIKAT"
                                       ? QStringLiteral("Berkas-berkas ini akan dipergunakan untuk proses pemeriksaan oleh notaris di BPN "
                                                        "dan akan dikembalikan pada tanggal ")
                                           + LongDateId(SystemDate.addMonths(1))
                                       : QString());
    } else {
        // On a return or release, the person's details are taken over from the package. Lending
        // does not fill them in from the register row.
        d.nama->setText(r.nama);
        d.alamat->setPlainText(r.alamat);
        d.kota->setText(r.kota);
        if (m == Movement::Return)
            d.jenis_pengurusan->setText(r.jenis_pengurusan);
    }
    d.no_rekening->setText(r.no_rekening);
    d.no_rekening->setEnabled(false);
    d.bt_search_rek_kredit->setEnabled(false);
    if (r.tgl_realisasi.isValid())
        d.tgl_realisasi->setDate(r.tgl_realisasi);
    d.tgl_realisasi->setEnabled(false);
    // Index 1 stands for verified. Any value other than "1", an empty one included, selects index
    // 0.
    d.cb_verifikasi->setCurrentIndex(r.verifikasi == u"1" ? 1 : 0);
    d.cb_verifikasi->setEnabled(false);
    // The borrower's name is only shown for information, so a failed lookup is reported and the
    // movement goes on.
    try {
        d.nm_nasabah->setText(GetSQLValue(QStringLiteral("select nama_nasabah from %1.nasabah where nasabah_id in ( select nasabah_id "
                                                         "from %1.kredit where no_rekening=%2)")
                                              .arg(DbName, QuotedStr(r.no_rekening))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    d.refreshLists();
    d.MarkFieldsFilled();
    // The tag carries the dialog's answer: 2 means confirmed, and anything else ends the movement.
    // It is reset just before the dialog runs, so that an earlier value cannot pass for a
    // confirmation.
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;

    // Read after the dialog has closed with a confirmation, so it holds what the user finally
    // entered.
    const rules::PackageHeader h = d.header();
    // Goes into the script's opening lock, so the server judges the movement by the same office
    // and date as this window.
    rules::LockInput in;
    in.movement = m;
    in.office = LoginKodeKantor;
    in.date = SystemDate;
    const rules::ScriptTables t = tablesOf(TableTempAD);
    QString shown;  // the number the register searches afterwards
    QStringList script = NewScript();
    try {
        if (m == Movement::Lending) {
            // The dialog must have ended in the state that belongs to the movement. If not, the
            // method returns before a number is asked for or a log line is written.
            if (h.status != u"PINJAM")
                return;
            // Lending numbers come from the "ASSET_TEMP_OUT" series of the office chosen in the
            // register's own office list, which need not be the user's login office.
            const QString number = collateral::NextCustodyNumber(QStringLiteral("ASSET_TEMP_OUT"), entryui::KeyOf(cb_kantor));
            shown = number;
            // The log line is written before the script runs, so it records the attempt; it is no
            // proof that the movement was saved.
            WriteUserLog(objectName(), true, logLine("Peminjaman", r));
            script << rules::LendingStatements(t, r, in, h, number, kMovementQuote);
        } else if (m == Movement::Return) {
            if (h.status != u"KEMBALI")
                return;
            // A return asks for no new number. It looks up the number of the package's entry in
            // the history, only to let the register find the package under that number afterwards.
            shown = GetSQLValue(QStringLiteral("select nomor as hasil from %1.jaminan_history WHERE no_reff=%2 and status='MASUK' limit 1")
                                    .arg(DbAcc, QuotedStr(r.no_reff)));
            WriteUserLog(objectName(), true, logLine("Pengembalian", r));
            script << rules::ReturnStatements(t, r, in, kMovementQuote);
        } else {
            if (h.status != u"KELUAR")
                return;
            // A release takes its number from a series of its own, "ASSET_OUT", separate from that
            // of the loan-outs.
            const QString number = collateral::NextCustodyNumber(QStringLiteral("ASSET_OUT"), entryui::KeyOf(cb_kantor));
            shown = number;
            WriteUserLog(objectName(), true, logLine("Penyerahan", r));
            script << rules::ReleaseStatements(t, r, in, h.ket, number, kMovementQuote);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    SaveOptions options;
    options.errorFirst = true;
    // Only a confirmed save moves the register on to the new state. With any other outcome, the
    // filter and the search text stay as they are.
    if (movement_.run(script, options) != SaveOutcome::Saved)
        return;
    // The filter follows the package to its new state. A lent package leaves the "MASUK" list, so
    // without this the user would lose sight of the row just moved.
    searchStatus(m == Movement::Lending ? QStringLiteral("PINJAM") : m == Movement::Return ? QStringLiteral("MASUK") : QStringLiteral("KELUAR"),
                 shown);
}

// Changes only the planned return date of a lent package. The user gives the date, an approver has
// to agree, and then one script writes it. The package keeps its state and number.
void Tfr_TransaksiAssetDokumen2::bt_duedate_peminjamanClick()
{
    if (!settledEarlierSave())
        return;
    const auto current = currentPackage(QStringLiteral("Maaf, Data Masih Kosong !"));
    if (!current)
        return;
    const rules::PackageRow r = *current;
    // The document counts play no part in this movement, so fixed values are passed: 0 documents
    // elsewhere and 1 certificate.
    if (const auto refusal = rules::MovementRefusal(Movement::DueDate, r, 0, 1)) {
        ShowMsg(2, *refusal);
        return;
    }
    auto dateDialog = std::make_unique<Tfr_GetTglTransaksi>(this);
    dateDialog->setWindowTitle(QStringLiteral("Perubahan Due Date Peminjaman"));
    dateDialog->tgl1->setToolTip(QStringLiteral("Tanggal Rencana Kembali"));
    // Starts from the date now planned, if there is one; otherwise the date dialog keeps its own
    // initial value.
    if (r.tgl_rencana_kembali.isValid())
        dateDialog->tgl1->setDate(r.tgl_rencana_kembali);
    ExecModal(*dateDialog);
    // The date is copied out first, because the dialog is destroyed on the next line.
    const QDate due = dateDialog->tgl1->date();
    dateDialog.reset();

    auto request = std::make_unique<Tfr_OtorisasiCetak>(this);
    request->setWindowTitle(QStringLiteral("Form Permintaan Otorisasi Perpanjangan Jenis Pengurusan"));
    request->alasan->setToolTip(QStringLiteral("Alasan Perpanjangan Jenis Pengurusan"));
    // The request takes its module, subject and text from these shared variables, so they are set
    // before it is shown. Any other approval writes to the same ones, so they must be set afresh
    // each time.
    CetakModul = QStringLiteral("VALIDASI");
    CetakSubject = QStringLiteral("PERPANJANGAN JENIS PENGURUSAN ") + LongDateId(SystemDate);
    CetakPesan = QStringLiteral("Transaksi=") + request->windowTitle() + kMovementLineEnd + QStringLiteral("Tanggal System=") + LongDateId(SystemDate)
        + kMovementLineEnd + QStringLiteral("Nama =") + r.nama.toUpper() + kMovementLineEnd + QStringLiteral("Agunan ID =") + r.agunan_id.toUpper() + kMovementLineEnd
        + QStringLiteral("Jenis Pengurusan=") + r.jenis_pengurusan.toUpper() + kMovementLineEnd + QStringLiteral("Tanggal Rencana Kembali =")
        + SqlDate(r.tgl_rencana_kembali) + kMovementLineEnd + QStringLiteral("Nama User=") + LoginUser.toUpper() + kMovementLineEnd;
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return;
    rules::LockInput in;
    in.movement = Movement::DueDate;
    in.office = LoginKodeKantor;
    in.date = SystemDate;
    WriteUserLog(objectName(), true, QStringLiteral("Koreksi Aset Dokumen tgl_rencana_kembali=") + LongDateId(due));
    QStringList script = NewScript();
    script << rules::DueDateStatements(tablesOf(TableTempAD), r, in, due, kMovementQuote);
    SaveOptions options;
    options.errorFirst = true;
    // State and number are unchanged, so rereading the register under its present filter is
    // enough, and no new search is needed.
    if (SaveScriptWithRetry(script, objectName(), options))
        reopen();
}

// Deletes a whole package or cancels its latest movement, depending on its state. The facts that
// speak against it are collected first; if there are any, an approver must agree. Only then is the
// user asked for the final confirmation and the script run.
void Tfr_TransaksiAssetDokumen2::bt_deleteClick()
{
    if (!settledEarlierSave())
        return;
    const auto current = currentPackage();
    if (!current)
        return;
    const rules::PackageRow r = *current;
    // The office test applies to the entry mode only; a register opened in view mode is not held
    // to the user's own office.
    if (!viewMode_ && r.kode_kantor != LoginKodeKantor.trimmed()) {
        ShowMsg(2, QStringLiteral("Maaf, anda tidak dapat menghapus data dari kantor lain...!"));
        return;
    }
    rules::DeleteFacts f;
    f.manualVerification = manualVerification();
    bool onlyEntryHistory = false;
    QString entryNumber;
    try {
        // A package without a loan number cannot have a live loan, so the query is skipped and the
        // fact keeps its initial value.
        if (!r.no_rekening.isEmpty())
            f.loanLive = countOf(QStringLiteral("SELECT COUNT(*) as jml FROM %1.kredit WHERE verifikasi='1' AND no_rekening=%2")
                                     .arg(DbName, QuotedStr(r.no_rekening)))
                > 0;
        // Any history row beyond waiting or entry counts as moved on. A package that was lent and
        // came back still has its "PINJAM" row, as long as that row is kept.
        f.movedOn = countOf(QStringLiteral("select count(*) as hasil from %1.jaminan_history where no_reff=%2 and `status` NOT IN "
                                           "('WAITING','MASUK')")
                                .arg(DbAcc, QuotedStr(r.no_reff)))
            > 0;
        f.verifiedDocuments = countOf(QStringLiteral("select count(*) as hasil from %1.jaminan_dokument where no_reff=%2 and verifikasi='1'")
                                          .arg(DbAcc, QuotedStr(r.no_reff)))
            > 0;
        const QString st = r.status;
        // Receipts are recorded per number and state, so the question is whether the receipt of
        // the present state was printed. Other states, such as "IN TRANSIT", have no receipt to
        // look for.
        if (st == u"MASUK" || st == u"WAITING" || st == u"KELUAR" || st == u"PINJAM")
            f.printed = countOf(QStringLiteral("select count(*) as hasil from %1.flg_cetak where nomor=%2 and setting=%3")
                                    .arg(DbAcc, QuotedStr(r.nomor), QuotedStr(rules::ReceiptSetting(st))))
                > 0;
        // Only a cancellation needs these two answers: the entry number, to find the package again
        // afterwards, and whether the history holds nothing but entries. A history of "MASUK" and
        // "PINJAM" counts 1, so onlyEntryHistory is false.
        if (!rules::DeletesWholePackage(st)) {
            entryNumber = GetSQLValue(QStringLiteral("select nomor as hasil from %1.jaminan_history WHERE no_reff=%2 and status='MASUK' "
                                                     "limit 1")
                                          .arg(DbAcc, QuotedStr(r.no_reff)));
            onlyEntryHistory = countOf(QStringLiteral("select count(*) as hasil from %1.jaminan_history where no_reff=%2 and status <> "
                                                      "'MASUK'")
                                           .arg(DbAcc, QuotedStr(r.no_reff)))
                == 0;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Empty when nothing speaks against the deletion; then no approval is asked for. Otherwise the
    // text is used in both the question and the refusal.
    const QString reasons = rules::DeleteReasons(r, f);
    bool authorised = false;
    if (!reasons.isEmpty()) {
        if (ShowMsg(3, reasons + QStringLiteral(", dibutuhkan otorisasi untuk melakukan penghapusan, lanjutkan ?"))) {
            auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
            request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Penghapusan Data Jaminan"));
            request->Label2->setText(QStringLiteral("Alasan Penghapusan"));
            // The request concerns no sum of money, so the shared amount is cleared and does not
            // carry over from an earlier request.
            BatalNominal = Amount();
            BatalTob = QStringLiteral("O");
            BatalModul = QStringLiteral("HAPUS_TRANSAKSI_KRE");
            BatalSubject = QStringLiteral("Pembatalan Data Jaminan a/n:") + r.nama;
            BatalPesan = QStringLiteral("Transaksi=Pembatalan Data Jaminan") + kMovementLineEnd + QStringLiteral("Tanggal Transaksi=") + LongDateId(r.tgl)
                + kMovementLineEnd + QStringLiteral("No. Surat=") + r.nomor + kMovementLineEnd + QStringLiteral("No. Reff=") + r.no_reff + kMovementLineEnd
                + QStringLiteral("Nama=") + r.nama + kMovementLineEnd + QStringLiteral("Alamat=") + r.alamat + kMovementLineEnd + QStringLiteral("Jenis=")
                + r.jenis_jaminan + kMovementLineEnd + QStringLiteral("Status=") + r.status + kMovementLineEnd + QStringLiteral("Nama User=")
                + LoginUser.toUpper();
            request->setTag(0);
            ExecModal(*request);
            authorised = request->Tag() == 2;
        }
        // Reached both when the user declines to ask for approval and when the approver does not
        // give it.
        if (!authorised) {
            ShowMsg(2, QStringLiteral("Maaf, ") + reasons + QStringLiteral(", dan tidak dapat dihapus !"));
            return;
        }
    }
    if (!ShowMsg(3, QStringLiteral("Anda Yakin Akan menghapus Data ini ?")))
        return;
    WriteUserLog(objectName(), true, logLine("Hapus", r));
    rules::LockInput in;
    // The same test as above chooses the movement, so the entry number was looked up exactly when
    // this is a cancellation.
    in.movement = rules::DeletesWholePackage(r.status) ? Movement::Delete : Movement::Cancel;
    in.office = LoginKodeKantor;
    in.date = SystemDate;
    // The approval and the verification setting travel with the lock, which checks the package
    // again on the server at the save.
    in.authorised = authorised;
    in.manualVerification = f.manualVerification;
    QStringList script = NewScript();
    script << rules::DeleteStatements(tablesOf(TableTempAD), r, in, onlyEntryHistory, kMovementQuote);
    SaveOptions options;
    options.question = SaveQuestion::Hapus;
    options.errorFirst = true;
    if (!SaveScriptWithRetry(script, objectName(), options))
        return;
    // After a cancellation, this finds the package under its entry number. After the deletion of a
    // whole package, entryNumber is still empty, so the search runs without a number.
    searchStatus(QStringLiteral("MASUK"), entryNumber);
}

// Only reads, so it does not wait for an earlier save to be settled. The history form's query gets
// its condition and order through macros and is opened here, before the form is shown.
void Tfr_TransaksiAssetDokumen2::bt_historyClick()
{
    const auto current = currentPackage();
    if (!current)
        return;
    auto history = std::make_unique<Tfr_HistorisDokumen>(this);
    history->MyQHistorisAssetDokument.clearBindings();
    // The reference number is bound as a parameter, while the macro below only brings in the
    // condition that names it. Both are needed before the query can open.
    history->MyQHistorisAssetDokument.bindValue(QStringLiteral("no_reff"), current->no_reff);
    history->MyQHistorisAssetDokument.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE no_reff=:no_reff"));
    history->MyQHistorisAssetDokument.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY no_reff,tgl"));
    if (!history->MyQHistorisAssetDokument.open()) {
        ShowMsg(2, history->MyQHistorisAssetDokument.errorText());
        return;
    }
    // A package without history gets a message in place of an empty window.
    if (history->MyQHistorisAssetDokument.isEmpty()) {
        ShowMsg(1, QStringLiteral("History untuk Asset tersebut belum ada !"));
        return;
    }
    ExecModal(*history);
}

// Shows the short description in a read-only memo. Without a current row the memo still opens, but
// empty.
void Tfr_TransaksiAssetDokumen2::D1Click()
{
    const int row = DBGrid1->currentRow();
    auto memo = std::make_unique<Tfr_AddMemo>(this);
    memo->Memo1->setReadOnly(true);
    memo->Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (row >= 0 && !MyQAssetDokument.isEmpty())
        memo->Memo1->setPlainText(
            MyQAssetDokument.value(row, MyQAssetDokument.fieldIndex(QStringLiteral("deskripsi_ringkas_jaminan"))).toString());
    ExecModal(*memo);
}

void Tfr_TransaksiAssetDokumen2::bt_fixClick()
{
    // The repair moves documents between packages: administrators only,
    // whoever shows the button.
    if (!IsAdminUser(LoginUser))
        return;
    const auto current = currentPackage();
    if (!current)
        return;
    // From here on each step shows what it found and can be declined. Nothing is moved until the
    // script at the end, so stopping halfway leaves the documents where they are.
    const rules::PackageRow r = *current;
    if (!ShowMsg(3, QStringLiteral("Buatkan No Surat dan No RefF yang baru ?")))
        return;
    try {
        const QString number = collateral::NextCustodyNumber(QStringLiteral("ASSET_IN"), entryui::KeyOf(cb_kantor));
        ShowMsg(1, QStringLiteral("Nomor Baru : ") + number);
        if (!ShowMsg(3, QStringLiteral("Lanjutkan Perbaikan ?")))
            return;
        const QString id = QuotedStr(r.agunan_id);
        // For the user's information only: the loan that names this collateral in its first or
        // second place. The repair itself does not use the answer.
        ShowMsg(1, QStringLiteral("No Rekening : ")
                       + GetSQLValue(QStringLiteral("SELECT no_rekening AS hasil FROM %1.kredit WHERE agunan_id1=%2 OR agunan_id2=%2")
                                         .arg(DbName, id)));
        // There is something to split only if at least two documents share the reference number.
        // With a count of 1 the repair ends here, with 2 it goes on.
        if (countOf(QStringLiteral("SELECT COUNT(*) AS jml FROM %1.jaminan_dokument WHERE no_reff=%2").arg(DbAcc, QuotedStr(r.no_reff))) <= 1)
            return;
        // The document to move is the one in this package that carries the collateral id of the
        // current row; the other documents keep the old number.
        const qint64 documentId = GetSQLValue(QStringLiteral("SELECT id AS hasil FROM %1.jaminan_dokument WHERE no_reff=%2 AND agunan_id=%3")
                                                  .arg(DbAcc, QuotedStr(r.no_reff), id))
                                      .toLongLong();
        ShowMsg(1, QStringLiteral("ID Jaminan Dokumen : ") + QString::number(documentId));
        zdb::SqlQuery q(MainConnection(),
                        QStringLiteral("SELECT id FROM %1.jaminan_header WHERE `status`='MASUK' AND no_reff=:r").arg(DbAcc));
        q.bindValue(QStringLiteral("r"), r.no_reff);
        q.openOrThrow();
        // The header must be unambiguous. With no entry header, or with several under this
        // reference number, the repair stops without a change.
        if (q.rowCount() != 1)
            return;
        const qint64 headerId = q.int64(QStringLiteral("id"));
        ShowMsg(1, QStringLiteral("ID Jaminan header : ") + QString::number(headerId));
        if (!ShowMsg(3, QStringLiteral("Update jaminan_header ?")))
            return;
        if (!ShowMsg(3, QStringLiteral("Pindahkan dokumen ke nomor baru ?")))
            return;
        QStringList script = NewScript();
        // Header id, document id and new number go into one script, so the header and the document
        // change together.
        script << rules::RepairStatements(tablesOf(TableTempAD), headerId, documentId, number, kMovementQuote);
        if (SaveScriptWithRetry(script, objectName()))
            reopen();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
