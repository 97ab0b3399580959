/*
 * Lists payment request lines with status 6 and posts the journals of the marked ones. The list
 * and its sum share one FROM and WHERE text, so they cover the same rows. A request's kind decides
 * where its journal is found and how it is posted: RFF goes by the request's own id, DEP by the
 * deposit transaction looked up for it. Posting first checks every marked request against the
 * database, then asks for confirmation and approval, and only then works through the rows,
 * collecting failures for one message at the end.
 */
#include "channels/BrowseTransaksiRFP.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "deposit/TransactionStore.h"
#include "savings/SavingsWidgets.h"

#include <QLabel>

namespace {

// The names are fields of the constructor's SELECT. The caption Request Amount belongs to the
// amount of one line (bb.jumlah_request), so a request with three lines appears as three rows with
// the same ID.
const QVector<zgrid::GridColumn> kRfpColumns = {
    {"id", "ID"},
    {"kode_kantor", "Kode Kantor"},
    {"no_rfp", "No Rfp"},
    {"subject", "Subject"},
    {"jumlah_request", "Request Amount"},
    {"request_by", "Request By"},
    {"request_date", "Request Date"},
    {"payment_status", "Request Status"},
};

// This text already holds the WHERE, so whatever is appended to it must begin with "and", as
// listCondition does. The inner join drops requests without a line, and lines without a kode_trans
// are dropped as well.
const QString kRfpRows = QStringLiteral(
    "FROM %1.`rfp_master` aa inner join %1.`rfp_detail` bb on bb.`rfp_id`=aa.`id` where kode_trans is not null and  "
    "aa.`payment_status`=6 ");

}  // namespace

Tfr_BrowseTransaksiRFP::Tfr_BrowseTransaksiRFP(QWidget* parent)
    : Tfr_TransactionBrowser(parent, Setup{"fr_BrowseTransaksiRFP", QStringLiteral("Browse Transaksi Request For Payment"),
                                           kRfpColumns, QStringLiteral("<No RFF> atau <Subject>"),
                                           QStringLiteral("IT;ACCOUNTING;PUSAT"), true})
{
    // The subject is the first 200 characters of deskripsi_trans, while the full text is selected
    // beside it for the approval request. The fields not shown in the grid, such as
    // jenis_pengajuan and norek_deposito, are read by cell() when a journal is shown or posted, so
    // they have to stay in the SELECT.
    MyQBrowseTabungan.setSql(QStringLiteral("SELECT aa.id, aa.no_rfp, aa.request_by, aa.request_date, aa.request_batch, aa.jenis_pengajuan, "
                                            "aa.payment_status, aa.approve_by, aa.approve_date, aa.done_by, aa.done_date, aa.kode_kantor, "
                                            "bb.kode_trans, bb.deskripsi_trans, LEFT(bb.deskripsi_trans, 200) AS subject, bb.norek_tabungan, "
                                            "bb.norek_deposito, bb.norek_kredit, bb.jumlah_request ")
                             + kRfpRows.arg(DbName) + QStringLiteral("&WHERE &ORDER &LIMIT"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Hapus Transaksi"));
    bt_delete->hide();
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    jml_nominal = savingsui::ShownEdit(this, "jml_nominal", QStringLiteral("Jumlah Request"));
    auto* sums = new QHBoxLayout;
    sums->addStretch(1);
    sums->addWidget(new QLabel(QStringLiteral("Jumlah Request"), this));
    sums->addWidget(jml_nominal);
    layOut(sums, {bt_refresh, bt_preview_jurnal, bt_delete, bt_posting_jurnal, bt_close, bt_cell}, 1000);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiRFP::bt_posting_jurnalClick);
    // Called last, once the statement, the sum field and the buttons exist.
    FormCreate();
}

QString Tfr_BrowseTransaksiRFP::listCondition() const
{
    // The request's day as a range on its time, so that the key serves it.
    return QStringLiteral("and aa.kode_kantor=:kantor and (aa.`request_date`>=:tgl1)  and (aa.`request_date`<:tgl2 + INTERVAL 1 DAY)  "
                          "and (upper(no_rfp) like :pola OR upper(deskripsi_trans) like :pola) ");
}

void Tfr_BrowseTransaksiRFP::showSums(const QString& where)
{
    // Sums over the same rows as the list by putting the same condition behind kRfpRows. The
    // statement has to name its result "hasil" as it does here, and the total is shown with two
    // decimals.
    jml_nominal->setText(sumOf(QStringLiteral("select sum(jumlah_request) as hasil  ") + kRfpRows.arg(DbName) + where).toDisplay(2));
}

// Reads a field of any list row by name, not only of the current one, which lets the posting loop
// go through the marked rows.
QString Tfr_BrowseTransaksiRFP::cell(int row, const char* field) const
{
    return MyQBrowseTabungan.value(row, MyQBrowseTabungan.fieldIndex(QString::fromLatin1(field))).toString();
}

QString Tfr_BrowseTransaksiRFP::depositTransactionOf(int row) const
{
    // The account is part of the search along with the request id, so lines of one request with
    // different deposit accounts each find their own transaction. If several rows match, the one
    // with the lowest deptrans_id is taken.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("Select deptrans_id FROM %1.`deptrans`  WHERE no_rekening=:rek AND "
                                                           "modul_id_source='RFP' AND trans_id_source=:id ORDER BY deptrans_id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), cell(row, "norek_deposito"));
    q.bindValue(QStringLiteral(":id"), cell(row, "id"));
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.text(QStringLiteral("deptrans_id"));
}

// The result is a refusal text, a module and a transaction id; either the text is filled or the
// other two are. The kind is trimmed before it is compared, as in the posting loop, so that
// padding in the stored value does not matter.
Tfr_TransactionBrowser::JournalOf Tfr_BrowseTransaksiRFP::currentJournal() const
{
    const int row = DBGrid1->currentRow();
    if (cell(row, "payment_status") != u"6")
        return {QStringLiteral("Maaf, RFP Belum Selesai Diproses !"), {}, {}};
    const QString kind = cell(row, "jenis_pengajuan").trimmed();
    if (kind == u"RFF")
        return {QString(), QStringLiteral("RFP"), cell(row, "id")};
    if (kind == u"DEP") {
        // The deposit transaction's own journal, as its re-posting writes it.
        const QString deptrans = depositTransactionOf(row);
        if (deptrans.isEmpty())
            return {QStringLiteral("Maaf, Transaksi Deposito RFP %1 tidak ditemukan !").arg(cell(row, "no_rfp")), {}, {}};
        return {QString(), QStringLiteral("DEP"), deptrans};
    }
    return {QStringLiteral("Maaf, RFP jenis %1 tidak memiliki jurnal !").arg(kind), {}, {}};
}

QString Tfr_BrowseTransaksiRFP::postingRefusal(int row) const
{
    // Reads the request again by its id, because the list may be older than the stored state. The
    // count in audit_trans shows whether the request has been cancelled; that table is read from
    // DbAcc, or from DbName when DbAcc is empty.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT payment_status, DATE(request_date) AS tgl, (SELECT COUNT(*) FROM `%1`.audit_trans "
                                                           "WHERE `modul_id_source`='RFP' AND `trans_id`=:id) AS audit FROM %2.rfp_master "
                                                           "WHERE id=:id")
                                                .arg(DbAcc.isEmpty() ? DbName : DbAcc, DbName));
    q.bindValue(QStringLiteral(":id"), cell(row, "id"));
    q.openOrThrow();
    if (q.isEmpty())
        return QStringLiteral("Maaf, RFP Belum Selesai Diproses !");
    // Only requests dated from the first of the current business month onwards pass. With
    // SystemDate 15 March, a request of 29 February is refused and one of 1 March goes on to the
    // next test.
    if (q.date(QStringLiteral("tgl")) < QDate(SystemDate.year(), SystemDate.month(), 1))
        return QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!");
    if (q.integer(QStringLiteral("payment_status")) != 6)
        return QStringLiteral("Maaf, RFP Belum Selesai Diproses !");
    if (q.integer(QStringLiteral("audit")) > 0)
        return QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..!");
    return QString();
}

void Tfr_BrowseTransaksiRFP::bt_posting_jurnalClick()
{
    try {
        if (refuseEmpty())
            return;
        const QList<int> rows = markedRows();
        // Every marked request as it is stored now, not only the current one.
        for (int r : rows)
            if (const QString refusal = postingRefusal(r); !refusal.isEmpty()) {
                // One refused request stops the whole batch before anything is posted, so the user
                // has to unmark it and start again.
                ShowMsg(2, refusal);
                return;
            }
        if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (%1 record) ?").arg(rows.size())))
            return;
        const zdb::SqlQuery& l = MyQBrowseTabungan;
        // One approval is asked for all the marked rows. Without it the method ends here with
        // nothing posted.
        const auto approval = requestApproval(Request{
            QStringLiteral("Permintaan Otorisasi Reposting Transaksi Kredit"),
            QStringLiteral("Alasan Reposting"),
            QStringLiteral("REPOSTING_JURNAL_KRE"),
            QStringLiteral("Reposting Transaksi Request For Payment a/n:") + l.text(QStringLiteral("no_rfp")),
            {QStringLiteral("Transaksi=Reposting Transaksi Request For Payment "),
             QStringLiteral("Tanggal Transaksi=") + LongDateId(l.date(QStringLiteral("request_date"))),
             QStringLiteral("No. RFP=") + l.text(QStringLiteral("no_rfp")),
             QStringLiteral("Subject =") + l.text(QStringLiteral("deskripsi_trans")),
             QStringLiteral("Request Funding=") + l.amount(QStringLiteral("jumlah_request")).toDisplay(2)}});
        if (!approval)
            return;
        QStringList failures;
        for (int r : rows) {
            const QString kind = cell(r, "jenis_pengajuan").trimmed();
            // The id is written into the CALL text instead of being bound, so it goes through a
            // number first; a text that is no number would become 0.
            const QString id = QString::number(cell(r, "id").toLongLong());
            const QString named = QStringLiteral("RFP %1 (ID %2)").arg(cell(r, "no_rfp"), id);
            if (kind == u"RFF") {
                const QString call = QStringLiteral("CALL %1.sp_posting_jurnal_rfp_rff(%2)").arg(DbName, id);
                try {
                    // The error is caught for this row alone, so the remaining marked requests are
                    // still tried.
                    RunSQLNoLog(call);
                } catch (const zdb::DbError& e) {
                    LogFailedStatement(call, e.message());
                    failures << named + QStringLiteral(": ") + e.message();
                }
            } else if (kind == u"DEP") {
                const QString deptrans = depositTransactionOf(r);
                if (deptrans.isEmpty()) {
                    failures << named + QStringLiteral(": transaksi deposito tidak ditemukan");
                    continue;
                }
                // The stored deposit transaction is read again and its journal statements are
                // built from it with the approver's authorisation. A refusal from the builder
                // counts as this row's failure, and nothing is saved for it.
                const deposit::RepostBuild built =
                    deposit::RepostStatements(deposit::ReadStoredRow(deptrans.toLongLong()), approval->otorisasi);
                if (built.refusal) {
                    failures << named + QStringLiteral(": ") + *built.refusal;
                    continue;
                }
                // Each deposit request gets its own SaveAction and script, so a failed save
                // concerns that request alone.
                SaveAction save(objectName());
                SaveOptions options;
                options.errorFirst = true;
                if (save.run(NewScript() + built.statements, options) != SaveOutcome::Saved)
                    failures << named + QStringLiteral(": jurnal deposito tidak tersimpan");
            }
        }
        if (!failures.isEmpty())
            ShowMsg(2, QStringLiteral("Maaf, Ada %1 transaksi gagal diposting :\r\n").arg(failures.size())
                           + failures.join(QStringLiteral("\r\n")));
        // A row adds at most one entry to failures, so the subtraction counts rows: 5 marked and 2
        // failed gives 3.
        ShowMsg(1, QStringLiteral("Proses berhasil memposting (%1 record) ?").arg(rows.size() - failures.size()));
        // The sum stays as it was.
        DBGrid1->clearSelection();
        MyQBrowseTabungan.open();
    } catch (const zdb::DbError& e) {
        // Errors from the checks, the deposit lookup or the reload of the list arrive here and end
        // the click; marked rows not yet reached are not tried.
        ShowMsg(2, e.message());
    }
}
