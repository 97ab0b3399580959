/*
 * Shows one month's bunga_antar_kantor rows and starts the server work on them: recomputing an
 * office, previewing a journal and queueing journals for posting. RunBungaAntarKantor() is the
 * entry point; it collects the offices, sets the month, computes the rows if needed and then shows
 * the dialog. setMonth() has to come before openList(), which fills the query that the button
 * handlers read. Both posting handlers go through approve() and then queue(), which writes job
 * rows instead of posting directly. Server errors are gathered per office or per row and shown
 * together by reportFailures().
 */
#include "cash/BungaAntarKantor.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/money/Amount.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QApplication>
#include <QHeaderView>
#include <QProgressBar>
#include <QVBoxLayout>
#include <memory>

namespace {

// Shown by the handlers when the query is not open or holds no rows, which they test before
// reading a current row.
const QString kNoInterestRows = QStringLiteral("Maaf, Tidak ada data !");

// Computes the month of the business date for each office; the offices
// whose run failed, with the server's reason.
QStringList computeBranches(const QStringList& offices, QProgressBar* gauge)
{
    // One entry per failed office, in the form "code: reason"; an empty list means that each call
    // went through.
    QStringList failures;
    for (const QString& office : offices) {
        // Caught per office, so one failing branch does not keep the following ones from being
        // computed.
        try {
            RunSQLNoLog(QStringLiteral("CALL %1.sp_proses_bunga_antar_kantor(%2,%3);").arg(DbName, QuotedStr(office), SqlDate(SystemDate)));
        } catch (const zdb::DbError& e) {
            failures << office + QStringLiteral(": ") + e.message();
        }
        // Advances after a failure too, so the bar counts offices handled, not offices that
        // succeeded. A single recomputation passes no gauge.
        if (gauge)
            gauge->setValue(gauge->value() + 1);
        // The loop blocks the event loop during each server call; this lets pending repaints
        // through, so the gauge visibly moves.
        QApplication::processEvents();
    }
    return failures;
}

// Does nothing for an empty list, so a caller can pass the result of computeBranches() straight
// in.
void reportFailures(const QStringList& failures)
{
    if (!failures.isEmpty())
        ShowMsg(2, QStringLiteral("Proses Bunga Antar Kantor gagal:\r\n") + failures.join(QStringLiteral("\r\n")));
}

}  // namespace

Tfr_BungaAntarKantor::Tfr_BungaAntarKantor(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_BungaAntarKantor"));
    setWindowTitle(QStringLiteral("Bunga Antar Kantor"));
    setSizeGripEnabled(true);
    MyQBungaAntarKantor.setObjectName(QStringLiteral("MyQBungaAntarKantor"));
    MyQBungaAntarKantor.setConnection(MainConnection());
    // The LEFT JOIN keeps an interest row whose office code is not in app_kode_kantor; its name is
    // then NULL. The order is fixed here, and &WHERE is filled by setMonth().
    MyQBungaAntarKantor.setSql(QStringLiteral("SELECT b.id, b.tgl_laporan, b.kode_kantor, k.nama_kantor, b.saldo_cabang, b.saldo_pusat, "
                                              "b.selisih, b.bak, b.last_update FROM %1.bunga_antar_kantor b LEFT JOIN %1.app_kode_kantor k "
                                              "ON k.kode_kantor = b.kode_kantor &WHERE ORDER BY b.kode_kantor")
                                   .arg(DbName));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBungaAntarKantor);
    DBGrid1->setColumns({{QStringLiteral("tgl_laporan"), QStringLiteral("Tgl Proses")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("nama_kantor"), QStringLiteral("Nama Kantor")},
                         {QStringLiteral("saldo_cabang"), QStringLiteral("Saldo Cabang"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_pusat"), QStringLiteral("Saldo Pusat"), zgrid::CellFormat::Amount},
                         {QStringLiteral("selisih"), QStringLiteral("Selisih"), zgrid::CellFormat::Amount},
                         {QStringLiteral("bak"), QStringLiteral("BAK"), zgrid::CellFormat::Amount}});
    DBGrid1->setLook(SessionGridLook());
    // Sections count from 0, so 2 is the office name, which takes up the spare width. Adding a
    // column before it means changing this number.
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_hitung = ScreenButton(this, "bt_hitung", QStringLiteral("Hitung BAK"));
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    bt_posting_jurnal->setToolTip(QStringLiteral("Close"));
    bt_proses_all = ScreenButton(this, "bt_proses_all", QStringLiteral("Proses All Jurnal"));
    // Starts disabled because the balances have not been looked at yet. bt_refreshClick() is what
    // enables it, so the user has to refresh once before posting all rows.
    bt_proses_all->setEnabled(false);
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_refresh, bt_hitung, bt_preview_jurnal, bt_posting_jurnal, bt_proses_all, bt_close}));
    resize(960, 480);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_BungaAntarKantor::bt_refreshClick);
    connect(bt_hitung, &QPushButton::clicked, this, &Tfr_BungaAntarKantor::bt_hitungClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &Tfr_BungaAntarKantor::bt_preview_jurnalClick);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &Tfr_BungaAntarKantor::bt_posting_jurnalClick);
    connect(bt_proses_all, &QPushButton::clicked, this, &Tfr_BungaAntarKantor::bt_proses_allClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
}

// Matches tgl_laporan exactly, so the caller must pass the month's last day; another day of the
// same month would find none of its rows. Takes effect at the next openList().
void Tfr_BungaAntarKantor::setMonth(const QDate& tgl_laporan)
{
    MyQBungaAntarKantor.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE b.tgl_laporan=") + SqlDate(tgl_laporan));
}

// Shows the error itself, so a caller that gets false needs no message of its own.
bool Tfr_BungaAntarKantor::openList()
{
    if (MyQBungaAntarKantor.open())
        return true;
    ShowMsg(2, MyQBungaAntarKantor.errorText());
    return false;
}

void Tfr_BungaAntarKantor::bt_refreshClick()
{
    // Enabled first, then switched off by the loop if a row is out of balance. With selisih values
    // 0, 0 and 125.50 the third row disables it; a value of exactly 0 does not.
    bt_proses_all->setEnabled(true);
    if (!openList())
        return;
    zdb::SqlQuery& q = MyQBungaAntarKantor;
    const int column = q.fieldIndex(QStringLiteral("selisih"));
    for (int r = 0; r < q.rowCount(); ++r)
        if (Amount::fromText(q.value(r, column).toString()) > Amount())
            bt_proses_all->setEnabled(false);
}

void Tfr_BungaAntarKantor::bt_hitungClick()
{
    zdb::SqlQuery& q = MyQBungaAntarKantor;
    // An open query without rows has no current row, so both conditions are tested before a field
    // is read.
    if (!q.isActive() || q.isEmpty()) {
        ShowMsg(2, kNoInterestRows);
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Apakah Anda Ingin Memproses Ulang Bunga Antar Kantor ") + q.text(QStringLiteral("nama_kantor"))
                        + QStringLiteral(" ?")))
        return;
    // Just the current row's office is recomputed, and without a gauge, as there is a single call.
    const QStringList failures = computeBranches({q.text(QStringLiteral("kode_kantor"))}, nullptr);
    if (failures.isEmpty())
        ShowMsg(1, QStringLiteral("Proses Ulang Bunga Antar Kantor telah selesai...!!!"));
    else
        reportFailures(failures);
    // Reopened after success and failure alike, so the grid shows what the table holds now.
    openList();
}

void Tfr_BungaAntarKantor::bt_preview_jurnalClick()
{
    zdb::SqlQuery& q = MyQBungaAntarKantor;
    if (!q.isActive() || q.isEmpty()) {
        ShowMsg(2, kNoInterestRows);
        return;
    }
    Tfr_PreviewJurnalUmum preview(this);
    // Journals are found by their source: the module code BAK together with the interest row's id.
    // Both are needed, as the id alone says nothing about the module it belongs to.
    preview.MyQDataMaster.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE  modul_id_source='BAK'  and trans_id_source=")
                                                                 + QuotedStr(q.text(QStringLiteral("id"))));
    // Opened before the dialog is shown, so a database error gives a message instead of an empty
    // preview.
    if (!preview.MyQDataMaster.open()) {
        ShowMsg(2, preview.MyQDataMaster.errorText());
        return;
    }
    ExecModal(preview);
}

bool Tfr_BungaAntarKantor::approve(const QString& subject, const QStringList& text)
{
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Reposting Transaksi Kredit"));
    request->Label2->setText(QStringLiteral("Alasan Reposting"));
    // The subject, message and other request values are set before ExecModal(), because that call
    // returns only when the dialog has been closed.
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = QStringLiteral("REPOSTING_JURNAL_KRE");
    BatalSubject = subject;
    BatalPesan = text.join(QStringLiteral("\r\n"));
    // The tag carries the answer. It is cleared first, and anything but 2 afterwards counts as not
    // approved, so closing the dialog while the tag is still 0 refuses the posting.
    request->setTag(0);
    ExecModal(*request);
    return request->Tag() == 2;
}

// Success here means that the job was written, not that the journal is posted; the stored CALL is
// run later from sys_jobtodo.
QStringList Tfr_BungaAntarKantor::queue(const QStringList& ids)
{
    QStringList failures;
    for (const QString& id : ids) {
        try {
            // For id 42 the stored job is CALL sp_posting_jurnal_BAK("BAK",42). The inner arg()
            // fills in the id first; the outer one then replaces both its markers in one pass, so
            // the job text is not scanned for markers again.
            RunSQLNoLog(QStringLiteral("INSERT INTO %1.sys_jobtodo (modul, job_todo, created) VALUES ('OPJ', %2, NOW())")
                            .arg(DbName, QuotedStr(QStringLiteral("CALL sp_posting_jurnal_BAK(\"BAK\",%1)").arg(id))));
        } catch (const zdb::DbError& e) {
            failures << QStringLiteral("ID ") + id + QStringLiteral(": ") + e.message();
        }
    }
    return failures;
}

void Tfr_BungaAntarKantor::bt_posting_jurnalClick()
{
    zdb::SqlQuery& q = MyQBungaAntarKantor;
    const QDate monthStart(SystemDate.year(), SystemDate.month(), 1);
    // The date is compared only if there is a row to read it from; a closed or empty list falls
    // through to the next test and gets its own message. With a business date on the 17th, a row
    // dated at the end of that month passes and one from the month before is refused.
    if (q.isActive() && !q.isEmpty() && q.date(QStringLiteral("tgl_laporan")) < monthStart) {
        ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
        return;
    }
    if (!q.isActive() || q.isEmpty()) {
        ShowMsg(2, kNoInterestRows);
        return;
    }
    // The comparison is strict, so a selisih of exactly 0 goes on to posting.
    if (q.amount(QStringLiteral("selisih")) > Amount()) {
        ShowMsg(2, QStringLiteral("Maaf, Data Masih Selisih tidak bisa diPosting !"));
        return;
    }
    // Narrows the selection to the current row, because the question below speaks of 1 record and
    // the values are read from the query's current row. The row number is saved first so that it
    // can be set again after clearing.
    const int row = DBGrid1->currentRow();
    DBGrid1->clearSelection();
    DBGrid1->setCurrentRow(row);
    DBGrid1->selectCurrentRowIfNone();
    if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (1 record) ?")))
        return;
    const QString nama = q.text(QStringLiteral("nama_kantor"));
    const QStringList text{QStringLiteral("Transaksi=Reposting Transaksi Bunga Antar"),
                           QStringLiteral("Tanggal Transaksi=") + LongDateId(q.date(QStringLiteral("tgl_laporan"))),
                           QStringLiteral("Kode Kantor=") + q.text(QStringLiteral("kode_kantor")),
                           QStringLiteral("Nama Kantor=") + nama,
                           QStringLiteral("Saldo Cabang=") + q.amount(QStringLiteral("saldo_cabang")).toDisplay(2),
                           QStringLiteral("Saldo Pusat=") + q.amount(QStringLiteral("saldo_pusat")).toDisplay(2),
                           QStringLiteral("Selisih=") + q.amount(QStringLiteral("selisih")).toDisplay(2),
                           QStringLiteral("BAK=") + q.amount(QStringLiteral("bak")).toDisplay(2),
                           QStringLiteral("Nama User=") + LoginUser.toUpper()};
    if (!approve(QStringLiteral("Reposting Transaksi Bunga Antar Kantor :") + nama, text))
        return;
    // Reached only after approval; a refused request leaves sys_jobtodo untouched.
    const QStringList failures = queue({q.text(QStringLiteral("id"))});
    if (failures.isEmpty())
        ShowMsg(1, QStringLiteral("Proses berhasil memposting (1 record) ?"));
    else
        reportFailures(failures);
    DBGrid1->clearSelection();
    openList();
}

// Posts the whole list, whatever is selected. The balance test for this run is in
// bt_refreshClick(), which disables the button when it finds a selisih above 0.
void Tfr_BungaAntarKantor::bt_proses_allClick()
{
    zdb::SqlQuery& q = MyQBungaAntarKantor;
    if (!q.isActive() || q.isEmpty()) {
        ShowMsg(2, kNoInterestRows);
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Apakah Anda Ingin Memproses Jurnal Bunga Antar Kantor ?")))
        return;
    QStringList ids;
    // Sum of bak over the rows, shown to the authoriser: rows of 100 and 250 appear as a count of
    // 2 and a total of 350. The date in the request is the current row's, which fits them all
    // because setMonth() filters on a single date.
    Amount total;
    for (int r = 0; r < q.rowCount(); ++r) {
        ids << q.value(r, q.fieldIndex(QStringLiteral("id"))).toString();
        total += Amount::fromText(q.value(r, q.fieldIndex(QStringLiteral("bak"))).toString());
    }
    // Every row's journal at once: the same approval as a single posting.
    if (!approve(QStringLiteral("Reposting Transaksi Bunga Antar Kantor :Semua Kantor"),
                 {QStringLiteral("Transaksi=Reposting Transaksi Bunga Antar"),
                  QStringLiteral("Tanggal Transaksi=") + LongDateId(q.date(QStringLiteral("tgl_laporan"))),
                  QStringLiteral("Jumlah Kantor=") + QString::number(ids.size()), QStringLiteral("BAK=") + total.toDisplay(2),
                  QStringLiteral("Nama User=") + LoginUser.toUpper()}))
        return;
    // One approval covers all ids, yet each gets a job of its own, so a failed insert is reported
    // for that id while the others stay queued.
    const QStringList failures = queue(ids);
    if (failures.isEmpty())
        ShowMsg(1, QStringLiteral("Proses Jurnal Bunga Antar Kantor telah selesai...!!!"));
    else
        reportFailures(failures);
}

void RunBungaAntarKantor(QWidget* owner, QProgressBar* gauge)
{
    QStringList offices;
    try {
        // Takes offices whose own code equals their branch code. A NULL sandi_cabang also drops
        // out, since comparing NULL with <> is not true in SQL.
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_kantor=kode_cabang "
                                                               "AND sandi_cabang<>'001' ORDER BY kode_kantor")
                                                    .arg(DbName));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next())
            offices << q.text(QStringLiteral("kode_kantor"));
    } catch (const zdb::DbError& e) {
        // Without the list of offices there is nothing to compute, so the run ends before the
        // gauge or the dialog appears.
        ShowMsg(2, e.message());
        return;
    }
    if (gauge) {
        // One step per office, matching the single increment computeBranches() makes for each.
        gauge->setMaximum(int(offices.size()));
        gauge->setValue(0);
        gauge->show();
    }
    // The day number comes from daysInMonth(), so February gives 28 or 29 as the year requires.
    // This is the date the month's rows are looked up by.
    const QDate monthEnd(SystemDate.year(), SystemDate.month(), SystemDate.daysInMonth());
    auto dialog = std::make_unique<Tfr_BungaAntarKantor>(owner);
    dialog->setMonth(monthEnd);
    // The dialog's own query is opened before the dialog is visible, to learn whether the month
    // already has rows.
    if (dialog->openList()) {
        // A month without rows is computed without a question, because || stops at the first true
        // operand. Existing rows are recomputed only if the user agrees; otherwise they are shown
        // as they are.
        const bool computed = !dialog->MyQBungaAntarKantor.isEmpty();
        if (!computed
            || ShowMsg(3, QStringLiteral("Apakah Anda Ingin Memproses Ulang Bunga Antar Kantor tgl Proses ") + SqlDate(monthEnd)
                              + QStringLiteral(" ?")))
            reportFailures(computeBranches(offices, gauge));
    }
    if (gauge)
        gauge->hide();
    // Loads the rows again, since the first opening came before the computation. The dialog is
    // shown even if offices failed, so the ones that succeeded can be handled.
    dialog->openList();
    ExecModal(*dialog);
}
