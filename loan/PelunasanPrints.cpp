// The two prints of a saved payoff: the validation line, once the server
// has written the payoff's journal, and the deposit receipt of a cash
// payoff.

#include "core/AmountWords.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/InstalmentPrints.h"
#include "loan/TransaksiPelunasanKredit.h"

#include <QApplication>
#include <memory>

namespace rules = loan::rules;

namespace {

const QString kPayoffPrintForm = QStringLiteral("fr_TransaksiPelunasanKredit");

// Runs the report and shows it modally. The parameters are copied into shown before the preview
// opens, so the caller keeps what was printed even if the report does not run.
void previewPayoffReport(QWidget* owner, zrep::ReportEngine& engine, QHash<QString, QVariant>& shown)
{
    shown.clear();
    for (const zrep::ParameterDef& p : engine.reportTemplate().parameters)
        shown.insert(p.name, engine.parameter(p.name));
    auto preview = std::make_unique<Tfr_FormPreview>(owner);
    preview->setWindowTitle(QStringLiteral("Print Preview - ") + owner->windowTitle());
    // The caller has set the wait cursor. It is taken off while the user works in the preview and
    // put back afterwards, because the caller removes one cursor at its end; Qt keeps override
    // cursors as a stack, so each set needs its restore.
    if (preview->RunReport(engine)) {
        QApplication::restoreOverrideCursor();
        preview->ShowModalPreview();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

// The payoff's figures in the instalment prints' terms: principal and
// interest arrears, late charges less their waiver.
rules::PaymentParts printedParts(const rules::PayoffAmounts& amount, const rules::PayoffAmounts& waive)
{
    // Only these four figures are filled; the remaining components of the payoff reach the prints
    // through the total alone.
    rules::PaymentParts p;
    p.pokok = amount[rules::PartPokok];
    p.bunga = amount[rules::PartBunga];
    p.denda = amount[rules::PartDenda];
    p.disc_denda = waive[rules::PartDenda];
    return p;
}

}  // namespace

// Prints the validation line for the last payoff saved on this screen. Apart from the journal
// check the figures come from the screen's fields, not from the stored row, so the fields must
// still show that payoff.
void Tfr_TransaksiPelunasanKredit::bt_validasiClick()
{
    try {
        // lastKretransId_ is set by payoffSaved on success only, so a failed save does not change
        // which payoff is looked up.
        const QString id = QuotedStr(QString::number(lastKretransId_));
        // The count is compared as text. A return here comes before the cursor and the button are
        // changed, so neither needs restoring.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.transaksi_master WHERE trans_id_source=%2").arg(DbName, id))
            == u"0") {
            WriteErrorLog(kPayoffPrintForm, QStringLiteral("ERROR:Jurnal Tidak ditemukan trans_id_source=") + id);
            // The teller must know that the payoff has no journal yet.
            ShowMsg(2, QStringLiteral("Jurnal pelunasan tidak ditemukan, validasi tidak dapat dicetak. Hubungi bagian Akuntansi...!"));
            return;
        }
        WriteUserLog(kPayoffPrintForm, true, activityText(QStringLiteral("Cetak Validasi ")));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Off while the report runs and the preview is open; whether it comes back is decided at
        // the end.
        bt_validasi->setEnabled(false);
        loan::ValidationFacts v;
        v.teller = LoginUser;
        // Left by bt_saveClick: empty when the payoff needed no authoriser.
        v.otorisator = approverName_;
        v.no_rekening = no_rekening->text().trimmed();
        v.nama = nm_nasabah->text();
        v.parts = printedParts(components(), waivers());
        v.total = amountOf(jml_setoran_all);
        v.kuitansi = no_kwitansi->text();
        v.no_bss = no_bss->text();
        v.tgl = SystemDate;
        v.jam = timeOfDay_;
        v.keterangan = keterangan->text();
        zrep::ReportEngine engine = loan::InstalmentValidationReport(v);
        previewPayoffReport(this, engine, lastPrint_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    // Reached after success and after either exception. If the error came before the wait cursor
    // was set, the call finds an empty stack and does nothing.
    QApplication::restoreOverrideCursor();
    // Printing again is allowed only when the setting reads YA, which is also the fallback.
    bt_validasi->setEnabled(GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    setTag(0);
}

// Prints the deposit receipt. payoffSaved enables this button only for a verified payoff with code
// 300, so the code is not checked again here.
void Tfr_TransaksiPelunasanKredit::bt_print_bsaClick()
{
    try {
        WriteUserLog(kPayoffPrintForm, true, activityText(QStringLiteral("Cetak BSA ")));
        const QString account = no_rekening->text().trimmed();
        RunSQL(QStringLiteral("SELECT %1.get_total_denda(%2, %3)").arg(DbName, QuotedStr(account), SqlDate(tgl_transaksi->date())));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        loan::CollectorReceiptFacts r;
        r.teller = LoginUser;
        r.tgl = tgl_transaksi->date();
        // The due date comes from the quotation, not from a field of the screen.
        r.tgl_jt = quote_.tgl_jt_tempo;
        r.nama = nm_nasabah->text();
        r.no_rekening = account;
        r.alamat = alamat_nasabah->text();
        // The loan holds only the code of the collateral type; the join brings its description for
        // the receipt.
        r.jaminan = GetSQLValue(QStringLiteral("SELECT j.deskripsi_jenis_agunan AS hasil FROM %1.kredit k JOIN "
                                               "%1.kre_kode_jenis_agunan j ON j.kode_jenis_agunan = k.jenis_agunan "
                                               "WHERE k.no_rekening=%2")
                                    .arg(DbName, QuotedStr(account)));
        r.jml_angsuran = jml_angsuran->text();
        r.parts = printedParts(components(), waivers());
        r.total = amountOf(jml_setoran_all);
        zrep::ReportEngine engine = loan::PayoffDepositReceiptReport(r);
        previewPayoffReport(this, engine, lastPrint_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
}
