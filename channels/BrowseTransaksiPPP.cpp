/*
 * Lists the rows of pelimpahan_payment_point with the totals of nominal and fee_base, and posts
 * the journals of marked rows again. The base browser drives the list and asks this class for the
 * condition, the sums and the journal key. Re-posting checks the current row, confirms the number
 * of marked rows, asks for approval, and then calls a stored procedure per row. Failures are
 * gathered along the way and shown together before the count of successes and the refresh.
 */
#include "channels/BrowseTransaksiPPP.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/SavingsWidgets.h"

#include <QLabel>

namespace {

// Field and heading pairs. The query also selects jml_rab_aba and last_created, which have no
// column here.
const QVector<zgrid::GridColumn> kPppColumns = {
    {"id", "ID"},           {"tgl", "Tgl"},         {"no_rekening", "No Rekening"}, {"norek_tabungan", "No Rek Tab"},
    {"nama_nasabah", "Nama Nasabah"}, {"nominal", "Nominal"}, {"fee_base", "Fee Base"}, {"pph", "PPH"},
    {"kode_kantor", "Kode Kantor"}, {"nama_kantor", "Nama Kantor"}, {"via", "VIA"}, {"no_bukti", "No Bukti"},
    {"user_id", "User Id"},
};

}  // namespace

Tfr_BrowseTransaksiPPP::Tfr_BrowseTransaksiPPP(QWidget* parent)
    : Tfr_TransactionBrowser(parent, Setup{"fr_BrowseTransaksiPPP", QStringLiteral("Browse Transaksi Pelimpahan Payment Point"), kPppColumns,
                                           QStringLiteral("<No Rekening> atau <Nama>"), QStringLiteral("IT;ACCOUNTING;PUSAT"), true})
{
    // The &WHERE, &ORDER and &LIMIT marks stand where those clauses belong and must stay in the
    // text; only the database name is filled in here.
    MyQBrowseTabungan.setSql(QStringLiteral("SELECT id, tgl, no_rekening, norek_tabungan, nama_nasabah, nominal, fee_base, pph, kode_kantor, "
                                            "nama_kantor, via, jml_rab_aba, no_bukti, user_id, last_created FROM "
                                            "%1.pelimpahan_payment_point &WHERE &ORDER &LIMIT")
                                 .arg(DbName));
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    // Both edits must exist before showSums runs, since it writes to them without a null check.
    jml_nominal = savingsui::ShownEdit(this, "jml_nominal", QStringLiteral("Jumlah Nominal"));
    jml_fee = savingsui::ShownEdit(this, "jml_fee", QStringLiteral("Jumlah Fee"));
    auto* sums = new QHBoxLayout;
    sums->addStretch(1);
    sums->addWidget(new QLabel(QStringLiteral("Jumlah Nominal"), this));
    sums->addWidget(jml_nominal);
    sums->addWidget(new QLabel(QStringLiteral("Jumlah Fee"), this));
    sums->addWidget(jml_fee);
    layOut(sums, {bt_refresh, bt_preview_jurnal, bt_posting_jurnal, bt_cell, bt_close}, 1000);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiPPP::bt_posting_jurnalClick);
    // Last, so that the query, the buttons and the sum fields are ready, and virtual calls made
    // from it reach the overrides of this class.
    FormCreate();
}

// Both dates are included in the range. The pattern is compared with upper-cased columns, so it
// has to be in upper case itself wherever the collation tells case apart. One :pola serves all
// three columns, and the brackets keep the OR from escaping the office and date conditions.
QString Tfr_BrowseTransaksiPPP::listCondition() const
{
    return QStringLiteral("WHERE kode_kantor=:kantor and (tgl>=:tgl1 and tgl<=:tgl2)  and (upper(no_rekening) like :pola OR "
                          "upper(norek_tabungan) like :pola OR upper(nama_nasabah) like :pola) ");
}

// Adds up in the database, from the same table the list reads, so the totals don't depend on how
// many rows a limit lets into the grid. The condition is appended as it stands and may name only
// columns of this table.
void Tfr_BrowseTransaksiPPP::showSums(const QString& where)
{
    const QString from = QStringLiteral(" from %1.pelimpahan_payment_point ").arg(DbName);
    jml_nominal->setText(sumOf(QStringLiteral("select sum(nominal) as hasil ") + from + where).toDisplay(2));
    jml_fee->setText(sumOf(QStringLiteral("select sum(fee_base) as hasil ") + from + where).toDisplay(2));
}

Tfr_TransactionBrowser::JournalOf Tfr_BrowseTransaksiPPP::currentJournal() const
{
    // The key is the row's own id, used with PPP here and in the audit check before re-posting.
    return {QString(), QStringLiteral("PPP"), MyQBrowseTabungan.text(QStringLiteral("id"))};
}

void Tfr_BrowseTransaksiPPP::bt_posting_jurnalClick()
{
    try {
        // First, because the checks that follow read the current row.
        if (refuseEmpty())
            return;
        const zdb::SqlQuery& l = MyQBrowseTabungan;
        // Compares with the first day of the business month: when SystemDate is 10 May, 30 April
        // is refused and 1 May is accepted.
        if (l.date(QStringLiteral("tgl")) < QDate(SystemDate.year(), SystemDate.month(), 1)) {
            ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
            return;
        }
        // An audit row under PPP for this id stops the posting. The table is sought in DbAcc, or
        // in DbName when DbAcc is empty.
        if (GetSQLValue(QStringLiteral("select count(*) from `%1`.audit_trans  where `modul_id_source`='PPP' and `trans_id`=%2")
                            .arg(DbAcc.isEmpty() ? DbName : DbAcc, QuotedStr(l.text(QStringLiteral("id")))))
                .toInt()
            > 0) {
            ShowMsg(2, QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..!"));
            return;
        }
        const QList<int> rows = markedRows();
        if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (%1 record) ?").arg(rows.size())))
            return;
        const QString name = l.text(QStringLiteral("nama_nasabah"));
        // The request describes the current row, with its nominal, fee and tax shown to two
        // decimals. Without approval the slot ends here, before anything is posted.
        if (!requestApproval(Request{
                QStringLiteral("Permintaan Otorisasi Reposting Transaksi Kredit"),
                QStringLiteral("Alasan Reposting"),
                QStringLiteral("REPOSTING_JURNAL_KRE"),
                QStringLiteral("Reposting Transaksi Pelimpahan Payment Point a/n:") + name,
                {QStringLiteral("Transaksi=Reposting Transaksi Pelimpahan Payment Point"),
                 QStringLiteral("Tanggal Transaksi=") + LongDateId(l.date(QStringLiteral("tgl"))),
                 QStringLiteral("No. Rekening=") + l.text(QStringLiteral("no_rekening")), QStringLiteral("Nama Nasabah=") + name,
                 QStringLiteral("Jumlah Nominal=") + l.amount(QStringLiteral("nominal")).toDisplay(2),
                 QStringLiteral("Jumlah Fee Base=") + l.amount(QStringLiteral("fee_base")).toDisplay(2),
                 QStringLiteral("Jumlah PPH=") + l.amount(QStringLiteral("pph")).toDisplay(2)}}))
            return;
        QStringList failures;
        for (int r : rows) {
            const QString id = l.value(r, l.fieldIndex(QStringLiteral("id"))).toString();
            // The id is passed as a number, so text that doesn't convert would go in as 0 and not
            // as raw SQL.
            const QString call = QStringLiteral("CALL %1.sp_posting_jurnal_ppoint(%2)").arg(DbName, QString::number(id.toLongLong()));
            try {
                RunSQLNoLog(call);
            } catch (const zdb::DbError& e) {
                // Logged as every refused statement is, and shown: the
                // journal of that row is not what the user asked for.
                LogFailedStatement(call, e.message());
                failures << QStringLiteral("ID %1: %2").arg(id, e.message());
            }
        }
        if (!failures.isEmpty())
            ShowMsg(2, QStringLiteral("Maaf, Ada %1 transaksi gagal diposting :\r\n").arg(failures.size()) + failures.join(QStringLiteral("\r\n")));
        // Each failed row adds exactly one entry to failures, so the difference is the number
        // posted: 4 marked and 1 failed gives 3.
        ShowMsg(1, QStringLiteral("Proses berhasil memposting (%1 record) ?").arg(rows.size() - failures.size()));
        clearMarksAndRefresh();
    } catch (const zdb::DbError& e) {
        // Takes errors from outside the per-row calls, such as the audit query or the refresh;
        // those of the procedure are caught in the loop.
        ShowMsg(2, e.message());
    }
}
