/*
 * Adds a checked transaction date to the instalment screen. When the user leaves the date,
 * tgl_transaksiExit gathers facts from the settings, the holiday table, the branch's last closing
 * and the server, lets CheckCorrectionDate judge them, and puts the judged date back when there is
 * a warning. The transfer date follows the transaction date at both points, so the two are set
 * together.
 */
#include "loan/KoreksiTransaksiAngsuranKredit.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/rules/CorrectionRules.h"
#include "platform/db/SqlQuery.h"

Tfr_KoreksiTransaksiAngsuranKredit::Tfr_KoreksiTransaksiAngsuranKredit(QWidget* parent)
    : Tfr_TransaksiAngsuranKredit(parent, QStringLiteral("fr_KoreksiTransaksiAngsuranKredit"),
                                  QStringLiteral("Koreksi Transaksi Angsuran Kredit"), true)
{
    OnExit(tgl_transaksi, [this] { tgl_transaksiExit(); });
}

void Tfr_KoreksiTransaksiAngsuranKredit::tgl_transaksiExit()
{
    const QDate chosen = tgl_transaksi->date();
    tgl_transfer->setDate(chosen);
    try {
        loan::rules::CorrectionDateFacts f;
        f.chosen = chosen;
        // A missing setting makes Saturday a working day and, on the next line, Sunday a day off;
        // a value other than TIDAK switches the day on.
        f.saturdayWorks = GetSetting(QStringLiteral("SYS"), QStringLiteral("SYS_TRANSAKSI_SABTU"), QStringLiteral("YA")) != u"TIDAK";
        f.sundayWorks = GetSetting(QStringLiteral("SYS"), QStringLiteral("SYS_TRANSAKSI_MINGGU"), QStringLiteral("TIDAK")) != u"TIDAK";
        zdb::SqlQuery holiday(MainConnection(), StatementPrefix()
                                                    + QStringLiteral("SELECT keterangan FROM %1.hari_libur WHERE tgl = :tgl LIMIT 1")
                                                          .arg(DbAcc));
        holiday.bindValue(QStringLiteral(":tgl"), chosen);
        holiday.openOrThrow();
        if (!holiday.isEmpty())
            f.holiday = holiday.text(QStringLiteral("keterangan"));
        f.lastMonthClosing = GetLastMonthClosingDate(LoginKodeCabang);
        // The server is asked from the first day of the business month, 2024-03-01 for a business
        // date of 2024-03-15.
        const QString lastEom = GetSQLValue(QStringLiteral("SELECT %1.get_prev_day_work(%2) AS hasil")
                                                .arg(DbName, SqlDate(QDate(SystemDate.year(), SystemDate.month(), 1))));
        // The first ten characters leave out a time part: "2024-02-29 00:00:00" is read as
        // 2024-02-29.
        f.lastEom = QDate::fromString(lastEom.left(10), Qt::ISODate);
        if (!f.lastEom.isValid()) {
            // Without the last EOM date nothing can be judged: the date
            // stays as typed and the save is not offered a guessed one.
            ShowMsg(2, QStringLiteral("'%1' is not a valid date").arg(lastEom));
            return;
        }
        const loan::rules::CorrectionDateCheck check = loan::rules::CheckCorrectionDate(f);
        if (check.warning.isEmpty())
            return;
        tgl_transaksi->setDate(check.date);
        tgl_transfer->setDate(check.date);
        ShowMsg(2, check.warning);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
