/*
 * Fills in what MovementJournalBrowser leaves open for dropping_kas: the list query, its
 * condition, the total, the approval text and the posting. MyQDroppingKas is the base class's
 * list_ under another name, so both classes work on one query and one current row. The constructor
 * sets SQL with open macros; listCondition() and showTotals() must then use the aliases of that
 * SQL. Posting copies the selected rows, checks them all, asks through confirmPosting() and then
 * calls the server procedure row by row, collecting failures for one closing report.
 */
#include "cash/BrowseTransaksiDroppingKas.h"

#include "cash/DroppingJournals.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"
#include "platform/money/Amount.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

// Values copied from one grid row, so the checks and the later server calls work from the same
// data without reading the grid again.
struct Movement {
    qint64 id = 0;
    int jenis_transaksi = 0;
    QDate tgl_trans;
};

}  // namespace

Tfr_BrowseTransaksiDroppingKas::Tfr_BrowseTransaksiDroppingKas(QWidget* parent)
    : MovementJournalBrowser(parent, "fr_BrowseTransaksiDroppingKas", QStringLiteral("Browse Transaksi Dropping Kas"),
                             {{QStringLiteral("id"), QStringLiteral("ID")},
                              {QStringLiteral("jenis_transaksi"), QStringLiteral("Jenis Trans")},
                              {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                              {QStringLiteral("no_bukti"), QStringLiteral("No. Bukti")},
                              {QStringLiteral("jumlah"), QStringLiteral("Jumlah"), zgrid::CellFormat::Amount},
                              {QStringLiteral("user"), QStringLiteral("User")}},
                             QStringLiteral("<No Bukti> atau <Subject>"), QStringLiteral("Jumlah"))
{
    MyQDroppingKas.setObjectName(QStringLiteral("MyQDroppingKas"));
    // The aliases d and u are relied on by listCondition() and showTotals(). The inner join leaves
    // out a movement whose user_id has no user row, and showTotals() repeats the join so that the
    // sum covers the same movements as the list.
    MyQDroppingKas.setSql(QStringLiteral("SELECT d.id, d.jenis_transaksi, d.tgl_trans, d.no_bukti, d.jumlah, d.user_id, u.`user`, "
                                         "u.kd_cabang, d.last_created FROM %1.dropping_kas d JOIN %1.`user` u ON u.user_id = d.user_id "
                                         "&WHERE &ORDER")
                              .arg(DbName));
    bt_hapus = ScreenButton(this, "bt_hapus", QStringLiteral("Hapus Transaksi"));
    bt_hapus->hide();
    filter_->addWidget(new QLabel(QStringLiteral("Jumlah"), this));
    filter_->addWidget(jml_nominal);
    layOut(nullptr, bt_hapus, 900);
    // Comes last because the query and the widgets must exist before the form is initialised.
    FormCreate();
}

// BETWEEN includes both ends, so the same day in tgl1 and tgl2 lists that day, while a tgl1 later
// than tgl2 matches nothing.
QString Tfr_BrowseTransaksiDroppingKas::listCondition() const
{
    // The office of the user who entered the movement, not the movement's
    // own office column; the typed text is matched as typed, its wildcards
    // standing for themselves.
    return QStringLiteral("WHERE u.kd_cabang=") + QuotedStr(cb_kantor->currentData().toString())
        + QStringLiteral(" AND d.tgl_trans BETWEEN ") + SqlDate(tgl1->date()) + QStringLiteral(" AND ") + SqlDate(tgl2->date())
        + QStringLiteral(" AND ")
        + zgrid::likeCondition(QStringLiteral("UPPER(d.no_bukti)"), nm_filter->text(), zgrid::LikeMatch::ContainsLiteral,
                               QuotedStr);
}

void Tfr_BrowseTransaksiDroppingKas::showTotals(const QString& where)
{
    // The condition is joined on after arg() has put in DbName, so a %1 typed into the filter
    // stays plain text. SUM over no rows is NULL, which IFNULL turns into 0 before the text is
    // parsed as an amount.
    jml_nominal->setText(Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(SUM(d.jumlah), 0) FROM %1.dropping_kas d "
                                                                     "JOIN %1.`user` u ON u.user_id = d.user_id ")
                                                          .arg(DbName)
                                                      + where))
                             .toDisplay(2));
}

QString Tfr_BrowseTransaksiDroppingKas::journalModule() const { return QStringLiteral("GL"); }

// Builds its texts from the query's current row, so it needs an open list that has one.
MovementJournalBrowser::Approval Tfr_BrowseTransaksiDroppingKas::approval() const
{
    const zdb::SqlQuery& q = MyQDroppingKas;
    return {QStringLiteral("Permintaan Otorisasi Reposting Dropping Kas"),
            QStringLiteral("Reposting Transaksi Droping Kas a/n:") + q.text(QStringLiteral("no_bukti")),
            {QStringLiteral("Transaksi=Reposting Transaksi Dropping Kas"),
             QStringLiteral("Tanggal Transaksi=") + LongDateId(q.date(QStringLiteral("tgl_trans"))),
             QStringLiteral("No. Bukti=") + q.text(QStringLiteral("no_bukti")),
             QStringLiteral("Jumlah=") + q.amount(QStringLiteral("jumlah")).toDisplay(2)}};
}

void Tfr_BrowseTransaksiDroppingKas::bt_posting_jurnalClick()
{
    if (refuseEmpty())
        return;
    zdb::SqlQuery& q = MyQDroppingKas;
    // Gives the loop below a row to read when the user clicked without selecting anything.
    DBGrid1->selectCurrentRowIfNone();
    std::vector<Movement> rows;
    for (int r : DBGrid1->selectedRows())
        rows.push_back({q.value(r, q.fieldIndex(QStringLiteral("id"))).toLongLong(),
                        q.value(r, q.fieldIndex(QStringLiteral("jenis_transaksi"))).toInt(),
                        q.value(r, q.fieldIndex(QStringLiteral("tgl_trans"))).toDate()});
    // Every selected movement is checked, not only the current one; the
    // refusal names the movements it concerns.
    const QDate monthStart(SystemDate.year(), SystemDate.month(), 1);
    // A movement lands in at most one list, and an early one skips the reversal lookup. With a
    // business date on the 17th, monthStart is the 1st: a movement of the 1st passes, one from the
    // last day of the month before is early.
    QStringList early;
    QStringList reversed;
    // All checks finish before the first posting, so a database error here ends the run with no
    // journal posted.
    try {
        for (const Movement& m : rows) {
            if (m.tgl_trans < monthStart)
                early << QString::number(m.id);
            else if (cash::MovementReversed(m.id))
                reversed << QString::number(m.id);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!confirmPosting({{QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan "
                                         "berjalan...! (ID: "),
                          early},
                         {QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..! (ID: "), reversed}},
                        qsizetype(rows.size())))
        return;
    QStringList failures;
    // The try sits inside the loop, so a movement the server refuses is noted and the ones after
    // it are still posted.
    for (const Movement& m : rows) {
        try {
            RunSQLNoLog(QStringLiteral("CALL %1.sp_posting_jurnal_dropping(%2,%3)")
                            .arg(DbName, QString::number(m.id), QString::number(m.jenis_transaksi)));
        } catch (const zdb::DbError& e) {
            failures << QStringLiteral("ID ") + QString::number(m.id) + QStringLiteral(": ") + e.message();
        }
    }
    // A failed row adds exactly one entry to failures, so the difference is the number posted: 5
    // rows with 2 failures give 3.
    const int posted = int(rows.size()) - int(failures.size());
    if (failures.isEmpty())
        ShowMsg(1, QStringLiteral("Proses berhasil memposting (") + QString::number(posted) + QStringLiteral(" record) ?"));
    else
        ShowMsg(2, QStringLiteral("Proses berhasil memposting (") + QString::number(posted) + QStringLiteral(" record), gagal ")
                       + QString::number(failures.size()) + QStringLiteral(" record:\r\n") + failures.join(QStringLiteral("\r\n")));
    DBGrid1->clearSelection();
    // Also runs after a partial failure, since some of the journals may have been posted by then.
    bt_refreshClick();
}
