/*
 * Prints the daily balance sheet and runs the month-end trial balance around it. For a branch,
 * bt_prosesClick queues a server job, Timer1Timer polls its progress and then starts the print;
 * for "*" the stored figures come from the print itself. The print passes through beforePrint,
 * figuresComputed and previewShown, which hand its office and date on to bt_finalizeClick. state_
 * ties the steps together: while it is ArchivePending the branch's rows are provisional, and
 * changing the office or closing the window deletes them through discardPending.
 */
#include "reports/ledger/LapNeracaHarian.h"

#include "core/DataModule.h"
#include "core/pickers/GridSettings.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/SqlScript.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace st = ledger::statement;

namespace {

const QString kBankCode = QStringLiteral("*");

// The named lock the server job holds while it stores a branch's month end
// (the same text as in sp_update_saldo_neraca).
QString jobLockName(const QString& db, const QString& code, const QDate& d)
{
    // The text must match the server's letter for letter, or discardStored would not wait for a
    // running job. Schema "ruvd", office "01" and 31 January 2024 give
    // "ruvd.neraca_saldo:01:2024-01-31".
    return db + QStringLiteral(".neraca_saldo:") + code + u':' + d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString jobText(const QString& code, const QDate& d)
{
    // This text is also the key by which discardStored finds the queued job (job_todo = this
    // text), so queueing and discarding must both build it here.
    return QStringLiteral("CALL `sp_update_saldo_neraca`(%1,%2)").arg(SqlDate(d), QuotedStr(code));
}

QString monthOf(const QDate& d) { return MonthNameId(d) + u'-' + QString::number(d.year()); }

}  // namespace

const ReportDeclaration& Tfr_LapNeracaHarian::Declaration()
{
    static const ReportDeclaration d = DailyStatementDeclaration(
        QStringLiteral("fr_LapNeracaHarian"), QStringLiteral("Laporan Neraca Harian"), st::Kind::BalanceSheet, RunStatement,
        // A branch is printed with its cash offices: "Konsolidasi" says so.
        QStringLiteral(", Konsolidasi"));
    return d;
}

Tfr_LapNeracaHarian::Tfr_LapNeracaHarian(QWidget* parent)
    : Tfr_DailyStatement(Declaration(), parent)
{
    // Both buttons start hidden and disabled: tgl2Change decides about bt_proses, setFinalizeShown
    // about bt_finalize.
    bt_proses = new QPushButton(QStringLiteral("Proses Data Arsip"), this);
    bt_proses->setObjectName(QStringLiteral("bt_proses"));
    bt_proses->setAutoDefault(false);
    bt_proses->hide();
    bt_proses->setEnabled(false);
    bt_finalize = new QPushButton(QStringLiteral("Finalize"), this);
    bt_finalize->setObjectName(QStringLiteral("bt_finalize"));
    bt_finalize->setAutoDefault(false);
    bt_finalize->hide();
    bt_finalize->setEnabled(false);
    // The places count from 0: the row's first button stays in front, and the second insert puts
    // bt_finalize right after bt_proses.
    buttonRow()->insertWidget(1, bt_proses);
    buttonRow()->insertWidget(2, bt_finalize);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One poll a second; the timer is started in bt_prosesClick, not here.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Tfr_LapNeracaHarian::Timer1Timer);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_LapNeracaHarian::bt_prosesClick);
    connect(bt_finalize, &QPushButton::clicked, this, &Tfr_LapNeracaHarian::bt_finalizeClick);
    // The frame's companion moves tgl2 with its signals held: the button
    // follows tgl1 too.
    connect(tgl1, &QDateEdit::dateChanged, this, &Tfr_LapNeracaHarian::tgl2Change);
    connect(tgl2, &QDateEdit::dateChanged, this, &Tfr_LapNeracaHarian::tgl2Change);
    state_ = FinalState::Idle;
    // The dates were set before the signals were connected, so the button's first state needs a
    // direct call.
    tgl2Change();
}

void Tfr_LapNeracaHarian::setControlsEnabled(bool on)
{
    // bt_Searchkantor is left out because it depends on the user's groups: callers set it
    // themselves. bt_keluar is in the list, so bt_prosesClick has to enable it again to let the
    // user leave during the wait.
    for (QWidget* w : std::initializer_list<QWidget*>{tgl1, tgl2, level1, level2, flg_cetak_saldo_nol, flg_test, bt_keluar})
        w->setEnabled(on);
}

bool Tfr_LapNeracaHarian::mayProcess() const
{
    // The connection is tested first, so the user's rights are not looked up without one.
    return MainConnectionUp()
        && (IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("ACCOUNTING;ADMIN SISTEM")));
}

bool Tfr_LapNeracaHarian::isMonthEnd(const QDate& d) const
{
    // The server's get_eom decides what a month end is. Only the first 10 characters are compared,
    // so an answer with a time part, such as "2024-01-31 00:00:00", still matches 2024-01-31.
    return GetSQLValue(QStringLiteral("SELECT %1.get_eom(%2)").arg(DbName, SqlDate(d))).left(10)
        == d.toString(QStringLiteral("yyyy-MM-dd"));
}

int Tfr_LapNeracaHarian::storedRowsOf(const QString& code, const QDate& d) const
{
    // Counts the rows under this one code, while discardStored also deletes those of the other
    // offices of the branch.
    return GetSQLValue(QStringLiteral("SELECT count(tgl_laporan) as hasil FROM %1.neraca_saldo where kode_kantor=%2 "
                                      "and tgl_laporan=%3")
                           .arg(DbName, QuotedStr(code), SqlDate(d)))
        .toInt();
}

void Tfr_LapNeracaHarian::tgl2Change()
{
    if (!bt_proses)
        return;
    bool show = false;
    if (mayProcess()) {
        // The schemas whose screens store the month end: a deployment setting.
        const QStringList schemas = GetParam(QStringLiteral("NERACA_SALDO_SKEMA_PROSES"),
                                             QStringLiteral("trz_online;ruvd;nwqp"))
                                        .split(u';', Qt::SkipEmptyParts);
        bool listed = false;
        for (const QString& s : schemas)
            listed = listed || s.trimmed() == DbName;
        // The server is asked about the date only when this schema is listed.
        show = listed && isMonthEnd(tgl2->date());
    }
    bt_proses->setEnabled(show);
    bt_proses->setVisible(show);
    // The window is wider while the button is shown; its height stays as the user left it.
    resize(show ? 572 : 422, height());
}

void Tfr_LapNeracaHarian::setFinalizeShown(bool on)
{
    bt_finalize->setEnabled(on);
    bt_finalize->setVisible(on);
}

void Tfr_LapNeracaHarian::bt_prosesClick()
{
    // The slot is public, so the right is checked again here and not left to the button's
    // visibility. An active timer means a job is still awaited, and a second one would overwrite
    // pendingCode_ and pendingDate_.
    if (!mayProcess() || busy() || Timer1->isActive())
        return;
    const QDate d = tgl2->date();
    const QString code = kodekantor->text();
    // "*" has no server job: bt_finalizeClick stores its rows from the print.
    if (code == kBankCode || !isMonthEnd(d))
        return;
    // Rows from an earlier run are replaced only after a yes. While this window's own run is
    // pending the question is skipped, and the count below then ends the click, so its rows are
    // not queued over.
    if (storedRowsOf(code, d) > 0 && state_ != FinalState::ArchivePending) {
        if (!ShowMsg(3, QStringLiteral("Apakah Anda Ingin melakukan Proses Ulang finalisasi Neraca Saldo Bulan ") + monthOf(d)))
            return;
        if (!discardStored(code, d))
            return;
    }
    // Counted again after the delete: a job is queued only when the branch has no row left at the
    // date.
    if (storedRowsOf(code, d) != 0)
        return;

    // The queue row and the job in one transaction: the queue's key refuses
    // a branch and date that another window queued and whose job has not
    // finished, so two users never store the same month end twice at once.
    // An earlier run's finished progress row goes with it, so the poll never
    // takes it for this run's end.
    const QString script =
        QStringLiteral("INSERT INTO %1.neraca_saldo_antrian (kode_cabang, tgl_laporan, user_id, created) "
                       "VALUES (%2, %3, %4, NOW());\n"
                       "DELETE FROM %1.wuxo_monitor_proses WHERE proses='NERACA_SALDO' AND kode_kantor=%2 "
                       "AND tgl_trans=%3;\n"
                       "INSERT INTO %1.`sys_jobtodo` SET `modul`='NS', `max_timeout`='02:00:00', `job_todo`=%5, "
                       "`created`=NOW();\n"
                       "UPDATE %1.neraca_saldo_antrian SET job_id = LAST_INSERT_ID() WHERE kode_cabang = %2 "
                       "AND tgl_laporan = %3;")
            .arg(DbName, QuotedStr(code), SqlDate(d), QuotedStr(LoginUserId), QuotedStr(jobText(code, d)));
    const zdb::ScriptResult queued = zdb::runScript(*MainConnection(), StatementPrefix() + script);
    if (!queued.ok) {
        // 1062 is MySQL's duplicate-key error, here the sign that the branch and date are already
        // queued; other errors are shown with the server's text.
        if (queued.errorCode == 1062)
            ShowMsg(2, QStringLiteral("Maaf, Proses Neraca Saldo kantor %1 tanggal %2 sudah dalam antrian atau sedang berjalan...!")
                           .arg(code, LongDateId(d)));
        else
            ShowMsg(2, QStringLiteral("Proses Data Arsip gagal : ") + queued.error);
        return;
    }
    gaugeMax_ = 0;
    sGauge1->setRange(0, 100);
    sGauge1->setValue(0);
    sGauge1->show();
    // The print that follows the job must read the archive figures, which this box selects.
    flg_test->setChecked(true);
    // The state is set before the timer starts, because Timer1Timer stops itself in any other
    // state. discarded_ goes back to false, or discardPending would take this run's rows for
    // already deleted.
    state_ = FinalState::ArchivePending;
    pendingCode_ = code;
    pendingDate_ = d;
    discarded_ = false;
    setFinalizeShown(true);
    // The automatic print uses the queued office and date: they stay as
    // they are until the job has reported.
    setControlsEnabled(false);
    bt_keluar->setEnabled(true);
    bt_Searchkantor->setEnabled(false);
    Timer1->start();
}

void Tfr_LapNeracaHarian::Timer1Timer()
{
    // While a long run is under way the tick is skipped and the timer goes on; once the state has
    // left ArchivePending there is nothing to poll and it stops.
    if (state_ != FinalState::ArchivePending || busy()) {
        if (state_ != FinalState::ArchivePending)
            Timer1->stop();
        return;
    }
    // The latest progress row of the queued job. A job that finished
    // between two ticks is seen finished too (its row reads 100 of 100).
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT jml_record, progress FROM %1.wuxo_monitor_proses "
                                                           "WHERE proses='NERACA_SALDO' AND kode_kantor=%2 AND tgl_trans=%3 "
                                                           "order by id desc LIMIT 1")
                                                .arg(DbName, QuotedStr(pendingCode_), SqlDate(pendingDate_)));
    // No row yet, or a failed read, means waiting for the next tick.
    if (!q.open() || q.isEmpty())
        return;
    gaugeMax_ = q.integer(QStringLiteral("jml_record"));
    const int progress = q.integer(QStringLiteral("progress"));
    if (gaugeMax_ > 0) {
        sGauge1->setRange(0, gaugeMax_);
        // The value is capped at the range's end: 120 of 100 shows as 100.
        sGauge1->setValue(std::min(progress, gaugeMax_));
    }
    // Only 100 of 100 ends the wait; 40 of 100 and 50 of 50 both leave the timer running.
    if (gaugeMax_ == 0 || progress != gaugeMax_ || progress != 100)
        return;
    // The timer stops before the print so that no tick can start a second one. state_ stays
    // ArchivePending: the rows are still provisional, previewShown offers Finalize for them, and
    // discardPending can still delete them.
    Timer1->stop();
    sGauge1->hide();
    setControlsEnabled(true);
    bt_Searchkantor->setEnabled(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM")));
    bt_cetakClick();
}

void Tfr_LapNeracaHarian::bt_finalizeClick()
{
    if (busy())
        return;
    // The code is filled in by previewShown, so an empty one means that no print with rows has
    // been shown since the last one was started.
    if (printedCode().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Anda harus menjalankan proses laporan sampai selesai, lalu menjalankan proses ini...!"));
        return;
    }
    // The figures of the print, under the print's office and date: the
    // screen's fields may have changed since.
    const QString code = printedCode();
    const QDate d = printedDate();
    if (!ShowMsg(3, QStringLiteral("Jalankan proses finalisasi Neraca Saldo Bulan ") + monthOf(d)))
        return;
    if (code == kBankCode) {
        // The print's figures; a detail account's closing with the closing
        // journals its period left out, so that the stored closing is the
        // balance at the date, as the job's rows and every reader take it.
        const QString table = workTable(0);
        // The values are copied into locals first, so the work uses these copies and the
        // connection it is given, not the screen.
        const QString db = DbName;
        const QString createDate = SqlDate(SystemDate);
        const QString createBy = QuotedStr(LoginUserId);
        const bool ok = runLong([=](zdb::SqlConnection& c, WorkProgress& p) {
            p.step(QStringLiteral("Finalisasi neraca saldo"), 0);
            // The movement takes the account's own sign: debit 500 and credit 200 store 300 for a
            // "D" account and -300 for the others. With saldo_akhir4 = 1000 and saldo_akhir5 = -50
            // a detail row closes at 950, a group row at 1000. Finalising again overwrites the
            // amounts, but leaves create_date, create_by and the parent columns of an existing
            // row. The last statement removes "*" rows of the date whose account is no longer in
            // the chart.
            const QString script = QStringLiteral(
                "INSERT INTO %1.neraca_saldo (kode_perk, tgl_laporan, kode_kantor, saldo_awal, kode_induk, g_or_d, d_or_k, "
                "create_date, create_by, debet_mutasi, kredit_mutasi, saldo_mutasi, saldo_akhir, id_perk, id_induk) "
                "SELECT tmp.kode_perk, %3, '*', tmp.saldo_akhir1, perkiraan.kode_induk, perkiraan.g_or_d, perkiraan.d_or_k, "
                "%4, %5, tmp.saldo_akhir2, tmp.saldo_akhir3, "
                "IF(perkiraan.d_or_k = 'D', tmp.saldo_akhir2 - tmp.saldo_akhir3, tmp.saldo_akhir3 - tmp.saldo_akhir2), "
                "tmp.saldo_akhir4 + IF(tmp.g_or_d = 'D', tmp.saldo_akhir5, 0), tmp.id_perk, tmp.id_induk "
                "FROM %1.perkiraan perkiraan JOIN %2 tmp ON perkiraan.kode_perk = tmp.kode_perk COLLATE utf8mb4_unicode_ci "
                "ON DUPLICATE KEY UPDATE saldo_awal = VALUES(saldo_awal), debet_mutasi = VALUES(debet_mutasi), "
                "kredit_mutasi = VALUES(kredit_mutasi), saldo_mutasi = VALUES(saldo_mutasi), saldo_akhir = VALUES(saldo_akhir);\n"
                "DELETE FROM %1.neraca_saldo WHERE tgl_laporan = %3 AND kode_kantor = '*' "
                "AND kode_perk NOT IN (SELECT kode_perk FROM %1.perkiraan);")
                                       .arg(db, table, SqlDate(d), createDate, createBy);
            const zdb::ScriptResult r = zdb::runScript(c, script);
            if (!r.ok)
                throw zdb::DbError(r.error, r.errorCode);
        });
        // After a failure the state and the button stay as they were, so the user can try again.
        if (!ok)
            return;
    }
    // For a branch this is the whole finalisation: its job has already stored the rows, and
    // leaving ArchivePending keeps discardPending from deleting them.
    state_ = FinalState::Finalised;
    ShowMsg(1, QStringLiteral("Proses finalisasi neraca saldo, tanggal ") + LongDateId(d) + QStringLiteral(", kantor ")
                   + (code == kBankCode ? QStringLiteral("Konsolidasi") : GetOfficeName(code)) + QStringLiteral(", telah selesai..."));
    setFinalizeShown(false);
}

bool Tfr_LapNeracaHarian::discardStored(const QString& code, const QDate& d)
{
    const QString db = DbName;
    const QString lock = jobLockName(db, code, d);
    const QString job = jobText(code, d);
    // The order matters: wait for the lock, delete the job not yet done, then the queue row, then
    // the stored rows. The lock belongs to the database session, so taking it, deleting and
    // releasing it must all go through c.
    return runLong([=](zdb::SqlConnection& c, WorkProgress& p) {
        p.step(QStringLiteral("Menunggu proses neraca saldo"), 0);
        auto run = [&c](const QString& sql) {
            if (!c.run(sql))
                throw zdb::DbError(zdb::errorMessage(c.lastError()), 0, sql);
        };
        // A job storing these rows is waited for: rows it wrote after the
        // delete would stay behind.
        zdb::SqlQuery got(&c, QStringLiteral("SELECT GET_LOCK(%1, 7200) AS ok").arg(c.quote(lock)));
        // GET_LOCK answers 1 when the lock is held, 0 after waiting 7200 seconds (two hours, the
        // max_timeout given to the job) and NULL on an error; anything but 1 stops before a row is
        // deleted.
        got.openOrThrow();
        if (got.integer(QStringLiteral("ok")) != 1)
            throw zdb::DbError(QStringLiteral("Proses neraca saldo kantor %1 belum selesai").arg(code));
        // "*" is stored under its own code, so only that code is deleted. A branch's job covers
        // its cash offices, so the rows of every office with this kode_cabang go.
        const QString offices = code == kBankCode
            ? QStringLiteral(" AND kode_kantor=%1").arg(c.quote(code))
            : QStringLiteral(" AND kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2)")
                  .arg(db, c.quote(code));
        const zdb::ScriptResult r = zdb::runScript(
            c, QStringLiteral("DELETE FROM %1.sys_jobtodo WHERE modul='NS' AND is_done=0 AND job_todo=%2;\n"
                              "DELETE FROM %1.neraca_saldo_antrian WHERE kode_cabang=%3 AND tgl_laporan=%4;\n"
                              "DELETE FROM %1.neraca_saldo WHERE tgl_laporan=%4%5;")
                   .arg(db, c.quote(job), c.quote(code), c.quote(d.toString(QStringLiteral("yyyy-MM-dd"))), offices));
        // Released before the script's result is looked at: a failed delete would otherwise throw
        // with the lock still held and keep the next job waiting.
        run(QStringLiteral("DO RELEASE_LOCK(%1)").arg(c.quote(lock)));
        if (!r.ok)
            throw zdb::DbError(r.error, r.errorCode);
    });
}

bool Tfr_LapNeracaHarian::discardPending()
{
    if (state_ != FinalState::ArchivePending || discarded_)
        return true;
    // Stopped first, so that no tick starts a print from rows that are being deleted.
    Timer1->stop();
    if (!discardStored(pendingCode_, pendingDate_))
        return false;
    // state_ stays ArchivePending here; this flag is what makes a second call, from done after
    // closeEvent, return at once.
    discarded_ = true;
    sGauge1->hide();
    setControlsEnabled(true);
    return true;
}

void Tfr_LapNeracaHarian::officePicked(bool chosen)
{
    if (chosen) {
        // The old office's rows go first. When that fails the state is kept, so they still count
        // as pending.
        if (!discardPending())
            return;
        state_ = FinalState::Idle;
        setFinalizeShown(false);
    }
    // Tested after the reset above, so that choosing "*" ends in ConsolidatedOffered and not in
    // Idle.
    if (kodekantor->text() == kBankCode)
        state_ = FinalState::ConsolidatedOffered;
}

bool Tfr_LapNeracaHarian::beforePrint(Output)
{
    // Until this print has written the work table, it holds no print's figures.
    printedCode_.clear();
    // With the printed office empty, bt_finalizeClick refuses: a print that fails or has no rows
    // cannot be finalised with the figures of the one before.
    printedDate_ = QDate();
    computedCode_.clear();
    return true;
}

void Tfr_LapNeracaHarian::figuresComputed(const ReportRequest& request, const ReportFigures& figures)
{
    Tfr_DailyStatement::figuresComputed(request, figures);
    // Kept apart from the printed pair: the figures are computed even when no preview follows, and
    // previewShown is what makes them the last print's.
    computedCode_ = request.office;
    computedDate_ = request.tgl2;
    const st::Result& r = lastOutcome()->result;
    // A balance sheet that does not foot still prints, and says so.
    if (!r.foots())
        ShowMsg(2, st::notFootingMessage(r));
    // The inter-office totals are mentioned for "*" only, and only when they differ; both are
    // rounded to two decimals, halves up, so 1250.005 counts as 1250.01.
    if (request.office == kBankCode && !r.interOffice.equal())
        ShowMsg(1, QStringLiteral("Total AKA : ") + st::formatAmount(r.interOffice.first.closing.roundToDecimals(2, RoundMode::HalfUp))
                       + QStringLiteral(", Total AKP : ")
                       + st::formatAmount(r.interOffice.second.closing.roundToDecimals(2, RoundMode::HalfUp)));
}

void Tfr_LapNeracaHarian::previewShown(Output output, Tfr_FormPreview& preview)
{
    Tfr_DailyStatement::previewShown(output, preview);
    // A preview is shown for a print with rows only.
    printedCode_ = computedCode_;
    printedDate_ = computedDate_;
    // In Idle and Finalised the button is not offered: there is nothing provisional to keep.
    if (mayProcess() && (state_ == FinalState::ArchivePending || state_ == FinalState::ConsolidatedOffered))
        setFinalizeShown(true);
}

void Tfr_LapNeracaHarian::keyPressEvent(QKeyEvent* e)
{
    // Ctrl+F6 toggles only whether the button is visible; whether it is enabled stays with
    // setFinalizeShown. The key ends here and is not passed to the base class.
    if (e->key() == Qt::Key_F6 && (e->modifiers() & Qt::ControlModifier)) {
        if (flg_test->isChecked())
            ShowMsg(2, QStringLiteral("Maaf, Anda harus membuat laporan tidak menggunakan data arsip...!"));
        else
            bt_finalize->setVisible(bt_finalize->isHidden());
        return;
    }
    Tfr_DailyStatement::keyPressEvent(e);
}

void Tfr_LapNeracaHarian::closeEvent(QCloseEvent* e)
{
    // A discard that fails keeps the window open, so the provisional rows are not left behind
    // unnoticed. During a long run nothing is discarded and the base class decides about closing.
    if (!busy() && !discardPending()) {
        e->ignore();
        return;
    }
    Tfr_DailyStatement::closeEvent(e);
}

void Tfr_LapNeracaHarian::done(int result)
{
    // Escape reaches a dialog through done without a close event, so the same check is needed
    // here.
    if (!busy() && !discardPending())
        return;
    Tfr_DailyStatement::done(result);
}
