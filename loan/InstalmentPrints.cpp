/*
 * Fills the report templates printed after a loan payment and shows them in a preview. Each report
 * function gets its engine from PrepareReport, sets the parameters as ready-made text and returns
 * the engine; PreviewLoanPrint then runs such an engine for a screen. The two cash receipts share
 * one helper, to which the collector's adds two parameters of its own.
 */
#include "loan/InstalmentPrints.h"

#include "core/AmountWords.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/ReportParams.h"

#include <QApplication>
#include <memory>

namespace loan {

namespace {

QString shown(Amount a) { return a.toDisplay(2); }

// What the instalment's and the payoff's cash receipts both print.
zrep::ReportEngine CashReceiptReport(const QString& templateFile, const CollectorReceiptFacts& r)
{
    zrep::ReportEngine engine = PrepareReport(templateFile);
    const rules::PaymentParts& p = r.parts;
    engine.setParameter(QStringLiteral("cNamaUser"), r.teller.toUpper());
    engine.setParameter(QStringLiteral("cTgl"), LongDateId(r.tgl));
    // A receipt without a due date prints a blank here.
    engine.setParameter(QStringLiteral("cTglJT"), r.tgl_jt.isValid() ? LongDateId(r.tgl_jt) : QString());
    engine.setParameter(QStringLiteral("cNamaNasabah"), r.nama + u'(' + r.no_rekening + u')');
    engine.setParameter(QStringLiteral("cAlamatNasabah"), r.alamat);
    engine.setParameter(QStringLiteral("cJaminanNasabah"), r.jaminan);
    engine.setParameter(QStringLiteral("cJmlAng"), r.jml_angsuran);
    engine.setParameter(QStringLiteral("cNominalAngsuran"), shown(p.pokok + p.bunga));
    // Net penalty: 50,000 with a discount of 20,000 prints as 30,000.
    engine.setParameter(QStringLiteral("cNominalDenda"), shown(p.denda - p.disc_denda));
    // The total is taken as given, not summed from the lines above, and the words below are made
    // from the same value. Fees have no line of their own here, so the printed lines need not add
    // up to it.
    engine.setParameter(QStringLiteral("cNominalTotal"), shown(r.total));
    engine.setParameter(QStringLiteral("cTerbilang"), AmountToWords(r.total, true));
    return engine;
}

}  // namespace

zrep::ReportEngine InstalmentValidationReport(const ValidationFacts& v)
{
    zrep::ReportEngine engine = PrepareReport(QStringLiteral("RvValidasiAngsuranKredit.zrpt"));
    const rules::PaymentParts& p = v.parts;
    engine.setParameter(QStringLiteral("cNamaUser"), v.teller.toUpper());
    engine.setParameter(QStringLiteral("cOtorisator"), v.otorisator.toUpper());
    engine.setParameter(QStringLiteral("cRekNo"), v.no_rekening);
    engine.setParameter(QStringLiteral("cRekNama"), v.nama);
    engine.setParameter(QStringLiteral("cJmlAngsuran"), shown(p.pokok + p.bunga));
    engine.setParameter(QStringLiteral("cJmlDenda"), shown(p.denda - p.disc_denda));
    engine.setParameter(QStringLiteral("cJmlAdm"), shown(p.adm));
    // Three discounts in one figure: 5,000, 2,000 and 1,000 print as 8,000. The penalty's discount
    // is not among them, as it is already taken off cJmlDenda.
    engine.setParameter(QStringLiteral("cJmlDiscAngs"), shown(p.disc_angsuran + p.disc_pokok + p.disc_bunga));
    engine.setParameter(QStringLiteral("cTotalAngsuran"), shown(v.total));
    engine.setParameter(QStringLiteral("cKwitansi"), v.kuitansi + QStringLiteral(", No. BSS : ") + v.no_bss);
    engine.setParameter(QStringLiteral("cTglTransaksi"), v.tgl.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Jam : ")
                                                             + v.jam.toString(QStringLiteral("HH:mm:ss")));
    engine.setParameter(QStringLiteral("cKetValidasi"), v.keterangan);
    return engine;
}

zrep::ReportEngine CollectorReceiptReport(const CollectorReceiptFacts& r)
{
    zrep::ReportEngine engine = CashReceiptReport(QStringLiteral("RptCetakBSA.zrpt"), r);
    engine.setParameter(QStringLiteral("cAngKe"), QString::number(r.angsuran_ke));
    engine.setParameter(QStringLiteral("cNominalPotongan"), shown(r.parts.disc_angsuran));
    return engine;
}

// The payoff's receipt: no instalment number and no instalment discount.
zrep::ReportEngine PayoffDepositReceiptReport(const CollectorReceiptFacts& r)
{
    return CashReceiptReport(QStringLiteral("RptCetakBSAPelunasan.zrpt"), r);
}

// The owner must not be null, since its caption is read. Inside this function `shown` is the
// caller's hash and hides the amount formatter of that name.
void PreviewLoanPrint(QWidget* owner, zrep::ReportEngine& engine, QHash<QString, QVariant>& shown)
{
    // Emptied and refilled before the run, so it holds this print's parameters even when RunReport
    // returns false.
    shown.clear();
    for (const zrep::ParameterDef& p : engine.reportTemplate().parameters)
        shown.insert(p.name, engine.parameter(p.name));
    auto preview = std::make_unique<Tfr_FormPreview>(owner);
    preview->setWindowTitle(QStringLiteral("Print Preview - ") + owner->windowTitle());
    if (preview->RunReport(engine)) {
        // The caller is expected to have a wait cursor set. It is lifted while the user reads the
        // preview and put back afterwards, so that the caller's own restore still finds one to
        // remove.
        QApplication::restoreOverrideCursor();
        preview->ShowModalPreview();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

}  // namespace loan
