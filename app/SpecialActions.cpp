/*
 * Puts two database commands behind main menu items. The year-end command picks a branch in its
 * precheck, then asks for a date and deletes that branch's CLS journal of that day. The other
 * reads the server's process list, filters it by account, schema and idle time, and sends a KILL
 * for each match. Both catch zdb::DbError at the menu boundary and show its message.
 */
#include "app/SpecialActions.h"

#include "app/Menu.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/GetTglTransaksi.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "security/GetKodeKantor.h"

#include <QCoreApplication>
#include <memory>

QList<qint64> IdleConnectionsToKill(const QList<ServerProcess>& processes, const QString& account, const QString& schema)
{
    QList<qint64> ids;
    const QString wanted = account.trimmed();
    // A blank account would match rows whose user is blank, so it picks nothing.
    if (wanted.isEmpty())
        return ids;
    // The time limit is strict: with 3000 seconds a connection is spared, with 3001 it is picked.
    // User and schema names from the list are trimmed before they are compared.
    for (const ServerProcess& p : processes)
        if (p.user.trimmed() == wanted && p.seconds > kIdleConnectionSeconds
            && p.db.trimmed().compare(schema, Qt::CaseInsensitive) == 0)
            ids << p.id;
    return ids;
}

QString SleepingConnectionAccount()
{
    const QString setting = GetParam(QStringLiteral("USER_DB_CLEAR_SLEEP"), QString()).trimmed();
    return setting.isEmpty() ? CreateDataModule()->MyCon2.settings().user : setting;
}

void KillIdleConnections(const QList<ServerProcess>& processes)
{
    // The ids are worked out once, before the first KILL, so events handled between the kills
    // cannot change which connections are picked.
    for (qint64 id : IdleConnectionsToKill(processes, SleepingConnectionAccount(), DbName)) {
        RunSQL(QStringLiteral("KILL ") + QString::number(id));  // a refusal is logged; the walk goes on
        QCoreApplication::processEvents();
    }
}

namespace {

// The branch offices (a cash office's code differs from its branch's) for
// the year-end cancellation; empty when the picker was not confirmed.
QString chooseBranchForYearEnd()
{
    zdb::SqlQuery& offices = CreateDataModule()->MyQCabang;
    // The query belongs to the data module, so its WHERE macro is blanked first; a filter left
    // there would hide branches from the picker.
    offices.setMacro(QStringLiteral("WHERE"), QString());
    offices.openOrThrow();
    Tfr_GetKodeKantor picker;
    picker.kd_kantor->clear();
    for (int r = 0; r < offices.rowCount(); ++r)
        if (offices.value(r, offices.fieldIndex(QStringLiteral("kode_kantor"))).toString()
            == offices.value(r, offices.fieldIndex(QStringLiteral("kode_cabang"))).toString())
            picker.kd_kantor->addItem(offices.value(r, offices.fieldIndex(QStringLiteral("deskripsi"))).toString());
    picker.kd_kantor->setCurrentIndex(0);
    // Selecting row 0 raises no change signal when it is already current, so the handler is called
    // directly to bring the picker in line with the first branch.
    picker.kd_kantorChange();
    // Cleared just before the dialog runs, so that a 2 afterwards can only mean this run was
    // confirmed.
    picker.setTag(0);
    ExecModal(picker);
    return picker.Tag() == 2 ? picker.chosenCode() : QString();
}

void cancelYearEndClosing(const QString& office)
{
    QDate date;
    {
        Tfr_GetTglTransaksi dialog;
        // Proposes the last day of the system date's month: 10 February 2024 gives 29 February
        // 2024.
        dialog.tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), SystemDate.daysInMonth()));
        ExecModal(dialog);
        if (dialog.Tag() != 2)
            return;
        date = dialog.tgl1->date();
    }
    const QString schema = CreateDataModule()->MyCon2.settings().database;
    // The same condition serves the count and the deletion of the heads, so the check and the
    // delete cover the same entries. Keep it in step with the m.-prefixed copy in the detail
    // delete.
    const QString heads = QStringLiteral("kode_jurnal='CLS' AND tgl_trans=%1 AND kode_kantor=%2").arg(SqlDate(date), QuotedStr(office));
    if (GetSQLValue(QStringLiteral("select count(*) from %1.transaksi_master where %2").arg(schema, heads)) == QStringLiteral("0")) {
        ShowMsg(2, QStringLiteral("Proses Tutup Transaksi Tahun Berjalan belum pernah dijalankan...!"));
        return;
    }
    // The closing journal goes whole: its lines with its heads, in one
    // transaction, so no line is left without its head.
    QStringList script = NewScript();
    // The lines go first because the join finds them through their heads; with the heads already
    // deleted it would match nothing.
    script << QStringLiteral("DELETE d FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON d.master_id = m.trans_id "
                             "WHERE m.kode_jurnal='CLS' AND m.tgl_trans=%2 AND m.kode_kantor=%3;")
                  .arg(schema, SqlDate(date), QuotedStr(office))
           << QStringLiteral("DELETE FROM %1.transaksi_master WHERE %2;").arg(schema, heads);
    SaveOptions options;
    options.question = SaveQuestion::Hapus;
    options.errorFirst = true;
    if (!SaveScriptWithRetry(script, QStringLiteral("fr_menu"), options))
        return;
    ShowMsg(1, QStringLiteral("Proses Tutup Transaksi Tahun Berjalan sudah dibatalkan!"));
}

void killSleepingConnections()
{
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses ?")))
        return;
    // Called for its effect: dm_qln1 is used directly below and needs the data module to exist.
    CreateDataModule();
    zdb::SqlQuery ownQuery;
    // Uses the menu form's query when there is one, otherwise the local one, which is declared
    // outside the choice so that the reference stays valid to the end.
    zdb::SqlQuery& list = fr_menu ? fr_menu->MyQReconnect : ownQuery;
    list.setConnection(&dm_qln1->MyCon2);
    list.setSql(QStringLiteral("SHOW PROCESSLIST"));
    list.openOrThrow();
    // The rows are copied out before any KILL is sent, so the walk no longer depends on the open
    // query.
    QList<ServerProcess> processes;
    for (int r = 0; r < list.rowCount(); ++r) {
        ServerProcess p;
        p.id = list.value(r, list.fieldIndex(QStringLiteral("Id"))).toLongLong();
        p.user = list.value(r, list.fieldIndex(QStringLiteral("User"))).toString();
        p.db = list.value(r, list.fieldIndex(QStringLiteral("db"))).toString();
        p.seconds = list.value(r, list.fieldIndex(QStringLiteral("Time"))).toLongLong();
        processes << p;
    }
    KillIdleConnections(processes);
    ShowMsg(1, QStringLiteral("Proses Selesai...!"));
}

}  // namespace

void RegisterSpecialMenuActions()
{
    // The office is chosen before the right check; the choice travels to the
    // action of the same click.
    auto office = std::make_shared<QString>();
    MenuCommand yearEnd;
    yearEnd.item = QStringLiteral("Mfr_BatalProsesTutupTahun");
    yearEnd.registeredName = QStringLiteral("Proses Pembatalan Tutup Transaksi Tahun Berjalan");
    // Both lambdas hold the shared string by value, so it outlives this function. Each successful
    // pick overwrites it, with an empty string when the picker was not confirmed, so an earlier
    // click's branch is not reused.
    yearEnd.precheck = [office] {
        try {
            *office = chooseBranchForYearEnd();
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return false;
        }
        // Only a database error stops the click here; an unconfirmed picker still passes on to the
        // action, with an empty office code.
        return true;
    };
    yearEnd.action = [office] {
        try {
            cancelYearEndClosing(*office);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
    };
    RegisterMenuCommand(yearEnd);

    MenuCommand sleepers;
    sleepers.item = QStringLiteral("Mfr_ClearSleepUser");
    sleepers.action = [] {
        try {
            killSleepingConnections();
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
    };
    RegisterMenuCommand(sleepers);
}
