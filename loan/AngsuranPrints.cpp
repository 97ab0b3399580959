// The two prints of a saved instalment payment: the validation line, only
// once the server has written the payment's journal, and the collector
// receipt of a cash payment.

#include "core/AmountWords.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/InstalmentPrints.h"
#include "loan/TransaksiAngsuranKredit.h"

#include <QApplication>
#include <memory>

// Prints the two slips of the payment on the instalment screen from what its fields and members
// hold at the click. Both handlers gather plain facts, build a report engine from them and show it
// through the same preview call with the shared lastPrint_. The validation line also relies on
// lastKretransId_, approverName_ and timeOfDay_, which the save sets, so it needs a finished save
// before it. Database and report errors end in a message box, and the cursor is restored after the
// catch blocks.
void Tfr_TransaksiAngsuranKredit::bt_validasiClick()
{
    try {
        const QString id = QuotedStr(QString::number(lastKretransId_));
        // The flag is tested first, so a payment that needs no journal runs no query. The count
        // comes back as text, hence the comparison with "0"; without a journal the handler leaves
        // before the cursor, the button or the tag is touched.
        if (validationNeedsJournal_
            && GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.transaksi_master WHERE trans_id_source=%2").arg(DbAcc, id))
            == u"0") {
            WriteErrorLog(objectName(), QStringLiteral("ERROR:Jurnal Tidak ditemukan trans_id_source=") + id);
            return;
        }
        WriteUserLog(objectName(), true, activityText(QStringLiteral("Cetak Validasi ")));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bt_validasi->setEnabled(false);
        loan::ValidationFacts v;
        v.teller = LoginUser;
        // Empty when the payment needed no authoriser, because askAuthoriser clears the name
        // before it decides.
        v.otorisator = approverName_;
        v.no_rekening = no_rekening->text().trimmed();
        v.nama = nm_nasabah->text();
        v.parts = parts();
        v.total = amountOf(jml_setoran_all);
        v.kuitansi = no_kwitansi->text();
        v.no_bss = no_bss->text();
        // The system date, where the collector receipt takes the date field; the time is the one
        // runPayment kept from the payment's start.
        v.tgl = SystemDate;
        v.jam = timeOfDay_;
        v.keterangan = keterangan->text();
        zrep::ReportEngine engine = loan::InstalmentValidationReport(v);
        loan::PreviewLoanPrint(this, engine, lastPrint_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
    // With any value but YA the button stays disabled from here until saved() enables it for
    // another verified payment.
    bt_validasi->setEnabled(GetParam(QStringLiteral("KRE_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    setTag(0);
}

void Tfr_TransaksiAngsuranKredit::bt_print_bsaClick()
{
    try {
        WriteUserLog(objectName(), true, activityText(QStringLiteral("Cetak BSA ")));
        const QString account = no_rekening->text().trimmed();
        RunSQL(QStringLiteral("SELECT %1.get_total_denda(%2, %3)").arg(DbName, QuotedStr(account), SqlDate(tgl_transaksi->date())));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        loan::CollectorReceiptFacts r;
        r.teller = LoginUser;
        r.tgl = tgl_transaksi->date();
        // Text that is not an ISO date gives an invalid QDate and no exception, so the receipt is
        // still built.
        r.tgl_jt = QDate::fromString(GetSQLValue(QStringLiteral("SELECT tgl_jt_tempo AS hasil FROM %1.test WHERE no_rekening=%2 "
                                                                "AND angke=%3 ORDER BY angke LIMIT 1")
                                                     .arg(DbName, QuotedStr(account), QString::number(angsuran_ke->value()))),
                                     Qt::ISODate);
        r.nama = nm_nasabah->text();
        r.no_rekening = account;
        r.alamat = alamat_nasabah->text();
        r.jaminan = GetSQLValue(QStringLiteral("SELECT j.deskripsi_jenis_agunan AS hasil FROM %1.kredit k JOIN "
                                               "%1.kre_kode_jenis_agunan j ON j.kode_jenis_agunan = k.jenis_agunan "
                                               "WHERE k.no_rekening=%2")
                                    .arg(DbName, QuotedStr(account)));
        r.angsuran_ke = angsuran_ke->value();
        r.jml_angsuran = jml_angsuran->text();
        r.parts = parts();
        r.total = amountOf(jml_setoran_all);
        zrep::ReportEngine engine = loan::CollectorReceiptReport(r);
        loan::PreviewLoanPrint(this, engine, lastPrint_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
}
