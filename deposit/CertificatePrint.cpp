/*
 * Builds and shows the certificate or receipt of one deposit. PrepareDepositDocument reads the
 * deposit's row and lets fillCertificate or fillReceipt choose the template and put the texts into
 * the job's fields. RunDepositDocument calls it first, then reads the row again as the data set
 * MyQBilyet and hands both to the preview or, for Design, to the designer. The two functions share
 * only the job and the SQL of bilyetSql, so a column added there reaches the fields and the data
 * set alike.
 */
#include "deposit/CertificatePrint.h"

#include "core/AmountWords.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportDesigner.h"
#include "core/ReportParams.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "platform/sheet/DataTable.h"

#include <QApplication>
#include <QWidget>

namespace deposit {

namespace {

using rules::CertificateMenu;

// The address by the customer's legal address: one of the four blocks of
// nasabah_alamat, or the customer row's own address when he has no block.
const char* const kAddress =
    "CASE WHEN na.nasabah_id IS NULL THEN CONCAT(IFNULL(ns.alamat,''),' ',IFNULL(ns.desa,''),' ',IFNULL(ns.kecamatan,''),' ',"
    "IFNULL(ns.kodepos,'')) "
    "WHEN ns.alamat_legal='KTP' THEN CONCAT(na.ktp_alamat,' RT.',na.ktp_rt,' RW.',na.ktp_rw,' Kel. ',na.ktp_desa,' Kec. ',"
    "na.ktp_kecamatan,' ',na.ktp_nama_kabupaten,' ',na.ktp_nama_provinsi,' ',na.ktp_kodepos) "
    "WHEN ns.alamat_legal='SURAT' THEN CONCAT(na.surat_alamat,' RT.',na.surat_rt,' RW.',na.surat_rw,' Kel. ',na.surat_desa,"
    "' Kec. ',na.surat_kecamatan,' ',na.surat_nama_kabupaten,' ',na.surat_nama_provinsi,' ',na.surat_kodepos) "
    "WHEN ns.alamat_legal='KANTOR' THEN CONCAT(na.kerja_alamat,' RT.',na.kerja_rt,' RW.',na.kerja_rw,' Kel. ',na.kerja_desa,"
    "' Kec. ',na.kerja_kecamatan,' ',na.kerja_nama_kabupaten,' ',na.kerja_nama_provinsi,' ',na.kerja_kodepos) "
    "ELSE CONCAT(na.lain_alamat,' ',na.lain_desa,' ',na.lain_kecamatan,' ',na.lain_kode_pos) END";

// MyQBilyet: the deposit with its holders' names and address.
QString bilyetSql()
{
    // The LEFT JOINs keep the deposit's row when the customer, joint holder, province or address
    // block is missing, so an empty result means the account itself was not found. With holders A
    // and B and type_join 'OR' the name reads "A OR B"; without a type_join no separator is put
    // between the two names, so a single holder prints as "A". LIMIT 1 keeps one row even if a
    // join matches several. Both markers are filled by one arg call, which does not search the
    // inserted texts for further markers.
    return QStringLiteral(
               "SELECT dp.no_rekening, CONCAT(IFNULL(ns.nama_nasabah,''), IF(IFNULL(dp.type_join,'')='', '', "
               "CONCAT(' ', dp.type_join, ' ')), IFNULL(ns2.nama_nasabah,'')) AS nama_nasabah, %2 AS alamat, "
               "dp.jml_deposito, dp.saldo_akhir_pokok, dp.verifikasi, dp.no_rekening_tabungan, dp.saldo_akhir_titipan_pokok, "
               "dp.no_alternatif, dp.tgl_mulai, dp.tgl_jt, dp.kode_kantor, dp.suku_bunga, dp.aro, dp.tabung_or_titipan, dp.jkw, "
               "IFNULL(ns.kecamatan,'') AS kecamatan, IFNULL(ckp.nama_provinsi,'') AS nama_provinsi "
               "FROM %1.deposito dp LEFT JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
               "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
               "LEFT JOIN %1.css_kode_propvinsi ckp ON ckp.kode_provinsi = ns.propinsi "
               "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = dp.nasabah_id "
               "WHERE dp.no_rekening = :no_rekening LIMIT 1")
        .arg(DbName, QString::fromLatin1(kAddress));
}

CertificateMenu menuOf(DocumentOutput output)
{
    // Design has no menu of its own here: it takes the template and address split of Print2, so
    // the user edits the layout that Print2 prints.
    return output == DocumentOutput::Print ? CertificateMenu::Print : CertificateMenu::Print2;
}

// Expects q to stand on the deposit's row. The keys written to the job are the names the
// template's parameters and memos are looked up by, so renaming one here means renaming it in the
// layouts too.
void fillCertificate(const zdb::SqlQuery& q, DocumentOutput output, const QString& signer, DepositDocumentJob* job)
{
    // Two settings work side by side: SETTING_BILYET chooses the template file, while
    // SETTING_BILYET_DEPOSITO steers how the address is split and is printed in Memo1.
    const QString settingBilyet = GetParam(QStringLiteral("SETTING_BILYET"), QStringLiteral("VXR"));
    const QString layout = GetParam(QStringLiteral("SETTING_BILYET_DEPOSITO"), QString());
    job->templateFile = rules::CertificateTemplate(settingBilyet, menuOf(output));

    auto& f = job->fields;
    const rules::CertificateCodes codes = rules::CertificateCodesOf(q.integer(QStringLiteral("aro")),
                                                                    q.integer(QStringLiteral("tabung_or_titipan")));
    f[QStringLiteral("cKetPokok")] = codes.cKetPokok;
    f[QStringLiteral("cKetBunga")] = codes.cKetBunga;
    f[QStringLiteral("cBulanan")] = codes.cBulanan;
    f[QStringLiteral("cSekaligus")] = codes.cSekaligus;
    // The split depends on the layout setting and on the menu, so the same deposit can break its
    // address at different places under Print and Print2.
    const rules::CertificateAddress address =
        rules::CertificateAddressLines(layout, q.text(QStringLiteral("alamat")), q.text(QStringLiteral("kecamatan")),
                                       q.text(QStringLiteral("nama_provinsi")), menuOf(output));
    f[QStringLiteral("cAlamat1")] = address.cAlamat1;
    f[QStringLiteral("cAlamat2")] = address.cAlamat2;
    f[QStringLiteral("cKota")] = CompanyCity;
    f[QStringLiteral("cTgl1")] = LongDateId(q.date(QStringLiteral("tgl_mulai")));
    f[QStringLiteral("cTgl2")] = LongDateId(q.date(QStringLiteral("tgl_jt")));
    f[QStringLiteral("cTerbilang")] = AmountToWords(q.amount(QStringLiteral("jml_deposito")), true);
    f[QStringLiteral("cTerbilangBulan")] = AmountToWords(Amount::fromInt(q.integer(QStringLiteral("jkw"))), false);
    f[QStringLiteral("cTerbilangBunga")] = AmountToWords(q.amount(QStringLiteral("suku_bunga")), false) + QStringLiteral(" persen");
    f[QStringLiteral("cNamaPejabat")] = signer;
    // Memo1 is filled for Print2 alone; with the layout setting "A" it reads "A - ". Print and
    // Design leave the key out of the job.
    if (output == DocumentOutput::Print2)
        f[QStringLiteral("Memo1")] = layout + QStringLiteral(" - ");
    if (output == DocumentOutput::Design) {
        // The designer shows where both interest marks print.
        f[QStringLiteral("cBulanan")] = QStringLiteral("X");
        f[QStringLiteral("cSekaligus")] = QString();
    }
}

void fillReceipt(const zdb::SqlQuery& q, DocumentOutput output, const QString& signer, DepositDocumentJob* job)
{
    // Design shares the second template with Print2, and the tests below that compare with Print
    // treat the two alike for the same reason.
    job->templateFile = output == DocumentOutput::Print ? QStringLiteral("RptTTBilyet.zrpt") : QStringLiteral("TandaTerimaDeposito.zrpt");
    auto& f = job->fields;
    const QString namaPT = GetSetting(QStringLiteral("APP"), QStringLiteral("APP_NAMA_LEMBAGA_PUSAT_SPK"), QStringLiteral("PT. XXX"));
    f[QStringLiteral("cTerbilang")] = AmountToWords(q.amount(QStringLiteral("jml_deposito")), true);
    // The conditional binds weaker than +, so Print gets the bare city while the other outputs get
    // city, comma and date as one text. The date is SystemDate, the day of the print, not a date
    // of the deposit.
    f[QStringLiteral("cKota")] = output == DocumentOutput::Print ? CompanyCity : CompanyCity + QStringLiteral(", ") + LongDateId(SystemDate);
    f[QStringLiteral("cTglIndo")] = LongDateId(SystemDate);
    f[QStringLiteral("NamaPT")] = namaPT;
    if (output != DocumentOutput::Print)
        f[QStringLiteral("NamaPT1")] = QStringLiteral("Telah diterima 1 (satu) buah Bilyet Deposito dari ") + namaPT
                                     + QStringLiteral(" dengan rincian sebagai berikut");
    f[QStringLiteral("AlamatPT1")] = CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax;
    // Keyed by the office of the user who prints, not by the deposit's.
    f[QStringLiteral("cNamaUser")] =
        GetParam(QStringLiteral("NAMA_USER_DEPOSITO") + LoginKodeKantor, QStringLiteral("Nama PIC Deposito")).toUpper();
    // The office code is appended to the key: for office 01 the parameter read is
    // NAMA_PEMERIKSA_DEPOSITO01. Upper case is applied to whatever GetParam returns, including a
    // fallback text.
    f[QStringLiteral("cNamaPemeriksa")] =
        GetParam(QStringLiteral("NAMA_PEMERIKSA_DEPOSITO") + LoginKodeKantor, QStringLiteral("Nama Pemeriksa Deposito")).toUpper();
    f[QStringLiteral("cNamaPejabat")] = signer;
}

}  // namespace

bool PrepareDepositDocument(DepositDocument document, DocumentOutput output, const QString& no_rekening,
                            const QString& signer, DepositDocumentJob* job)
{
    zdb::SqlQuery q(MainConnection(), bilyetSql());
    q.bindValue(QStringLiteral("no_rekening"), no_rekening);
    q.openOrThrow();
    // Returns before the job is touched, so on false the caller's job still holds what it held
    // before.
    if (q.isEmpty())
        return false;
    // Cleared because not every output sets every key: a job used again would otherwise carry over
    // a Memo1 or NamaPT1 from an earlier document.
    job->fields.clear();
    job->fields[QStringLiteral("cEnter")] = QStringLiteral("\r\n");
    if (document == DepositDocument::Certificate)
        fillCertificate(q, output, signer, job);
    else
        fillReceipt(q, output, signer, job);
    return true;
}

void RunDepositDocument(QWidget* owner, DepositDocument document, DocumentOutput output, const QString& no_rekening,
                        const QString& signer)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, early returns and exceptions included. It stands
    // outside the try block, so it also outlives the catch handlers.
    struct CursorBack {
        ~CursorBack() { QApplication::restoreOverrideCursor(); }
    } cursorBack;
    try {
        DepositDocumentJob job;
        if (!PrepareDepositDocument(document, output, no_rekening, signer, &job)) {
            ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
            return;
        }
        // Preparing the job used a query of its own that ended with the call and left only field
        // values, so the row is opened again to serve as the data set.
        zdb::SqlQuery bilyet(MainConnection(), bilyetSql());
        bilyet.bindValue(QStringLiteral("no_rekening"), no_rekening);
        bilyet.openOrThrow();
        if (output == DocumentOutput::Design) {
            // The job's fields are laid over the standard parameters, so a field of the same name
            // replaces the standard value.
            QHash<QString, QVariant> parameters = StandardReportParameters();
            QHash<QString, QString> memos;
            for (auto it = job.fields.cbegin(); it != job.fields.cend(); ++it) {
                parameters[it.key()] = it.value();
                // Each field is given both as a parameter and as memo text, so a layout may use
                // either way; the print path below does the same.
                memos[it.key()] = it.value().toString();
            }
            Tfr_ReportDesigner designer(job.templateFile, owner);
            designer.setSample({{QStringLiteral("MyQBilyet"), zsheet::DataTable::fromQuery(bilyet)}}, parameters, memos);
            // The wait cursor is lifted while the user works in the designer and set again
            // afterwards, because cursorBack will take one override off the stack when the
            // function ends.
            QApplication::restoreOverrideCursor();
            ExecModal(designer);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return;
        }
        zrep::ReportEngine engine = PrepareReport(job.templateFile);
        for (auto it = job.fields.cbegin(); it != job.fields.cend(); ++it) {
            engine.setParameter(it.key(), it.value());
            SetReportMemo(engine, it.key(), it.value().toString());
        }
        engine.addDataset(QStringLiteral("MyQBilyet"), bilyet);
        Tfr_FormPreview* preview = Tfr_FormPreview::Obtain();
        // The owner's title is read here, so a print needs a non-null owner.
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + owner->windowTitle());
        if (output == DocumentOutput::Print)
            preview->bt_export_xls->setEnabled(false);
        // The window appears only if RunReport succeeds. The engine and the query are local and
        // end with this function, while the preview, not being modal, can stay open after it.
        if (preview->RunReport(engine))
            preview->ShowNonModal();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
}

}  // namespace deposit
