/*
 * Adapts MovementJournalBrowser to the rff table: the query, the condition, two totals instead of
 * one, the preview check and the posting. MyQRFF refers to the base class's list_, so the approval
 * text and the preview check read the row the base list stands on. Posting copies the selected
 * rows, sorts the unacceptable ones into three groups, asks through confirmPosting() and hands the
 * rest of the work to cash::PostRffJournals(). Its result separates posted, failed and
 * undetermined requests, and the closing message keeps them apart.
 */
#include "cash/BrowseTransaksiRFF.h"

#include "cash/RffStore.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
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

// Used by both previewRefusal() and the posting check, so an unfinished request is refused in the
// same words in either place.
const QString kNotDone = QStringLiteral("Maaf, RFF Belum Selesai Diproses !");
// Passed to the base class and compared in listCondition(); both uses must keep the same text, or
// the hint itself would be searched for.
const QString kFilterHint = QStringLiteral("<No RFF> atau <Subject>");

// Copy of the row values needed for the guards and for naming a request in a message, taken before
// any dialog opens.
struct Selected {
    qint64 id = 0;
    QString no_rff;
    QString request_status;
    QDate request_date;
};

}  // namespace

Tfr_BrowseTransaksiRFF::Tfr_BrowseTransaksiRFF(QWidget* parent)
    : MovementJournalBrowser(parent, "fr_BrowseTransaksiRFF", QStringLiteral("Browse Transaksi Request For Funding"),
                             {{QStringLiteral("id"), QStringLiteral("ID")},
                              {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                              {QStringLiteral("no_rff"), QStringLiteral("No Rff")},
                              {QStringLiteral("subject"), QStringLiteral("Subject")},
                              {QStringLiteral("request_funding"), QStringLiteral("Request Amount"), zgrid::CellFormat::Amount},
                              {QStringLiteral("result_funding"), QStringLiteral("Result Amount"), zgrid::CellFormat::Amount},
                              {QStringLiteral("request_by"), QStringLiteral("Request By")},
                              {QStringLiteral("request_date"), QStringLiteral("Request Date")},
                              {QStringLiteral("request_time"), QStringLiteral("Request Time")},
                              {QStringLiteral("request_status"), QStringLiteral("Request Status")}},
                             kFilterHint, QStringLiteral("Jumlah Request"))
{
    MyQRFF.setObjectName(QStringLiteral("MyQRFF"));
    // There is no join here, so the conditions from listCondition() and the sums in showTotals()
    // can use bare column names. The two macros stay in the text until the list is opened with a
    // condition and an order.
    MyQRFF.setSql(QStringLiteral("SELECT id, no_rff, request_by, request_date, request_time, request_upline_by, request_funding, "
                                 "kode_kantor, subject, request_status, approve_by, approve_date, approve_notes, receive_by, "
                                 "receive_date, receive_notes, result_notes, result_funding FROM %1.rff &WHERE &ORDER")
                      .arg(DbName));
    // Must exist before FormCreate() runs at the end of this constructor, because that method
    // writes the starting zero into it.
    jml_fee = savingsui::ShownEdit(this, "jml_fee", QStringLiteral("Jumlah Result"));
    jml_fee->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Request"), this));
    totals->addWidget(jml_nominal);
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Result"), this));
    totals->addWidget(jml_fee);
    totals->addStretch(1);
    layOut(totals, nullptr, 1000);
    FormCreate();
}

// The constructor's call reaches this override, since the object already has this class's type in
// its own constructor body. The second total is set here because the base class does not know it;
// the rest is left to the base version.
void Tfr_BrowseTransaksiRFF::FormCreate()
{
    if (jml_fee)
        jml_fee->setText(Amount().toDisplay(2));
    MovementJournalBrowser::FormCreate();
}

QString Tfr_BrowseTransaksiRFF::listCondition() const
{
    // The typed text is compared as typed with the upper-cased number and
    // subject; its wildcards stand for themselves.
    const QString text = nm_filter->text() == kFilterHint ? QString() : nm_filter->text();
    // The brackets around the two LIKE tests are needed because AND binds tighter than OR. Without
    // them a matching subject would bring in requests of other offices and other periods. Both
    // ends of the date range are included.
    return QStringLiteral("WHERE kode_kantor=") + QuotedStr(savingsui::ChosenOffice(cb_kantor))
        + QStringLiteral(" AND request_date BETWEEN ") + SqlDate(tgl1->date()) + QStringLiteral(" AND ") + SqlDate(tgl2->date())
        + QStringLiteral(" AND (")
        + zgrid::likeCondition(QStringLiteral("UPPER(no_rff)"), text, zgrid::LikeMatch::ContainsLiteral, QuotedStr)
        + QStringLiteral(" OR ")
        + zgrid::likeCondition(QStringLiteral("UPPER(subject)"), text, zgrid::LikeMatch::ContainsLiteral, QuotedStr)
        + u')';
}

void Tfr_BrowseTransaksiRFF::showTotals(const QString& where)
{
    // GetSQLValue() yields a single value, so both sums travel in one string: 1500 requested and
    // 1200 paid arrive as "1500|1200" and are split again. CONCAT gives NULL if one part is NULL,
    // so each sum has its own IFNULL and an empty list yields "0|0".
    const QStringList sums = GetSQLValue(QStringLiteral("SELECT CONCAT(IFNULL(SUM(request_funding), 0), '|', "
                                                        "IFNULL(SUM(result_funding), 0)) FROM %1.rff ")
                                             .arg(DbName)
                                         + where)
                                 .split(u'|');
    // value() returns an empty string for a missing part where an index operator would run past
    // the end of the list.
    jml_nominal->setText(Amount::fromText(sums.value(0)).toDisplay(2));
    jml_fee->setText(Amount::fromText(sums.value(1)).toDisplay(2));
}

QString Tfr_BrowseTransaksiRFF::previewRefusal() const
{
    // An empty result means the current request may be previewed; any status other than Done
    // returns the refusal text.
    return MyQRFF.text(QStringLiteral("request_status")) != cash::rules::RffStatus::Done ? kNotDone : QString();
}

QString Tfr_BrowseTransaksiRFF::journalModule() const { return QStringLiteral("RFF"); }

MovementJournalBrowser::Approval Tfr_BrowseTransaksiRFF::approval() const
{
    // The details come from the query's current row, so the list must be open and hold a row.
    const zdb::SqlQuery& q = MyQRFF;
    return {QStringLiteral("Permintaan Otorisasi Reposting Transaksi Kredit"),
            QStringLiteral("Reposting Transaksi Request For Funding a/n:") + q.text(QStringLiteral("no_rff")),
            {QStringLiteral("Transaksi=Reposting Transaksi Request For Funding"),
             QStringLiteral("Tanggal Transaksi=") + LongDateId(q.date(QStringLiteral("request_date"))),
             QStringLiteral("No. RFF=") + q.text(QStringLiteral("no_rff")),
             QStringLiteral("Subject =") + q.text(QStringLiteral("subject")),
             QStringLiteral("Request Funding=") + q.amount(QStringLiteral("request_funding")).toDisplay(2),
             QStringLiteral("Result Funding=") + q.amount(QStringLiteral("result_funding")).toDisplay(2)}};
}

void Tfr_BrowseTransaksiRFF::bt_posting_jurnalClick()
{
    if (refuseEmpty())
        return;
    zdb::SqlQuery& q = MyQRFF;
    // Ensures that a click without a selection still has a row to work on.
    DBGrid1->selectCurrentRowIfNone();
    std::vector<Selected> rows;
    for (int r : DBGrid1->selectedRows())
        rows.push_back({q.value(r, q.fieldIndex(QStringLiteral("id"))).toLongLong(),
                        q.value(r, q.fieldIndex(QStringLiteral("no_rff"))).toString(),
                        q.value(r, q.fieldIndex(QStringLiteral("request_status"))).toString(),
                        q.value(r, q.fieldIndex(QStringLiteral("request_date"))).toDate()});
    // Every selected request passes the guards, not only the current one;
    // a refusal names the requests it concerns.
    const QDate monthStart(SystemDate.year(), SystemDate.month(), 1);
    // The tests run in this order and stop at the first hit, so a request is named under one
    // reason. An early request that is also unfinished appears in early only, and the audit_trans
    // lookup is made just for finished requests of an accepted date.
    QStringList early, open, cancelled;
    // A failed lookup abandons the whole run, as the remaining requests could not be checked;
    // nothing has been posted at this point.
    try {
        for (const Selected& s : rows) {
            if (s.request_date < monthStart)
                early << s.no_rff;
            else if (s.request_status != cash::rules::RffStatus::Done)
                open << s.no_rff;
            else if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans WHERE modul_id_source='RFF' AND trans_id=%2")
                                     .arg(DbName, QuotedStr(QString::number(s.id))))
                         .toInt()
                     > 0)
                cancelled << s.no_rff;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!confirmPosting({{QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan "
                                         "berjalan...! ("),
                          early},
                         {kNotDone + QStringLiteral(" ("), open},
                         {QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..! ("), cancelled}},
                        qsizetype(rows.size())))
        return;
    // The id is paired with the request number, so that a result can name the request as the user
    // knows it.
    QList<std::pair<qint64, QString>> ids;
    for (const Selected& s : rows)
        ids.append({s.id, s.no_rff});
    const cash::RffPostResult result = cash::PostRffJournals(ids, SystemDate);
    QString text = QStringLiteral("Proses berhasil memposting (") + QString::number(result.posted) + QStringLiteral(" record)");
    if (!result.failures.isEmpty())
        text += QStringLiteral(", gagal ") + QString::number(result.failures.size()) + QStringLiteral(" record: ")
            + result.failures.join(QStringLiteral(", "));
    // Unknown requests are listed apart from failures, because it is not established whether their
    // journals were posted; they must not be read as refused.
    if (!result.unknown.isEmpty())
        text += QStringLiteral(", status belum diketahui: ") + result.unknown.join(QStringLiteral(", "));
    // Message kind 1 is used only if both lists are empty; one failed or undetermined request is
    // enough for kind 2.
    ShowMsg(result.failures.isEmpty() && result.unknown.isEmpty() ? 1 : 2, text + QStringLiteral(" ?"));
    DBGrid1->clearSelection();
    bt_refreshClick();
}
