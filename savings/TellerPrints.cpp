// The prints of a saved teller transaction: the validation line, the
// digital slip and the transfer slip, each from the journal of the saved
// main row (none is printed while that row has no journal).

#include "core/AmountWords.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "savings/TransaksiTabungan.h"

#include <QApplication>
#include <memory>

namespace rules = savings::rules;

namespace {

// Prints what the last save left behind, keyed by lastTabtransId_, which the save handler sets
// once a save succeeds. Each button handler first asks journalPosted() and stops when that id has
// no journal. The validation line and the digital slip then share validationBlock(), which builds
// its text either from the form's fields or from the stored journal lines, depending on a
// parameter. The transfer slip does not use that text: it reads the form and looks up offices and
// address itself. Database and report errors are shown to the teller, after which the wait cursor
// is taken off.
const QString kTellerPrintForm = QStringLiteral("fr_TransaksiTabungan");

}  // namespace

// Mixes the live form fields with two values kept from the save, approverId_ and saveTime_. The
// result matches the booked transaction only while the fields still show it.
rules::ValidationFacts Tfr_TransaksiTabungan::validationFacts() const
{
    rules::ValidationFacts v;
    v.no_rekening = no_rekening->text().trimmed();
    v.nama = nm_nasabah->text();
    v.kuitansi = no_kwitansi->text().trimmed();
    v.otorisasi = approverId_;
    v.no_bss = no_bss->text();
    v.codeText = codeText();
    v.kode_trans = code();
    // The printed amount is the total received plus the collection fee for this code: 100,000
    // received with a fee of 2,000 gives 102,000. The activity log of a print takes its amount
    // from here too.
    v.jumlah = amountOf(jml_total_terima) + rules::CollectionFee(code(), amountOf(Biaya_tagih));
    v.no_rekening_vs = no_rek_sumber_tujuan->text().trimmed();
    v.teller = LoginUser;
    v.tgl_trans = tgl_transaksi->date();
    // The time handed out when the save started, not the present time, so a reprint shows the same
    // hour as the first print.
    v.jam = saveTime_;
    return v;
}

// True when transaksi_master holds at least one 'TAB' row whose source id is the saved main row.
// An id of 0 means nothing has been saved yet and skips the query. Both failures end in the same
// error log entry, and the callers return without printing.
bool Tfr_TransaksiTabungan::journalPosted()
{
    const QString id = QString::number(lastTabtransId_);
    if (lastTabtransId_ != 0
        && GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source = 'TAB' AND "
                                      "trans_id_source = %2")
                           .arg(DbName, QuotedStr(id)))
               != u"0")
        return true;
    WriteErrorLog(kTellerPrintForm, QStringLiteral("ERROR:Jurnal Tidak ditemukan trans_id_source=") + QuotedStr(id));
    return false;
}

// An empty result alone does not tell the caller why there is no text, so journalMissing is set as
// well. It stays false on the form-based path, which never queries the journal.
QString Tfr_TransaksiTabungan::validationBlock(rules::ValidationUse use, bool* journalMissing)
{
    *journalMissing = false;
    // Any setting other than QOV, including an absent one, builds the text from the form's fields;
    // only QOV goes on to the journal.
    if (GetParam(QStringLiteral("SETTING_VALIDASI"), QString()) != u"QOV")
        return rules::TransactionValidationText(validationFacts(), use);
    // The journal lines, read afresh for every print, debit lines first.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT td.kode_perk, IFNULL(pk.nama_perk, td.kode_perk) AS nama_perk, td.debet, "
                                         "td.kredit, tm.uraian, tm.waktu FROM %1.transaksi_detail td LEFT JOIN "
                                         "%1.transaksi_master tm ON tm.trans_id = td.master_id LEFT JOIN %1.perkiraan pk ON "
                                         "pk.kode_perk = td.kode_perk WHERE tm.modul_id_source = 'TAB' AND tm.trans_id_source = "
                                         ":id ORDER BY IF(td.kredit = 0, 0, 1), td.trans_id")
                              .arg(DbName));
    // The sort key is 0 for a line with kredit 0 and 1 otherwise, so a debit of 50,000 comes
    // before its credit of 50,000, and trans_id orders lines within each side. A line whose
    // account is not in perkiraan is kept and shows its code as the name.
    q.bindValue(QStringLiteral(":id"), QString::number(lastTabtransId_));
    q.openOrThrow();
    // This can be empty even after journalPosted() said yes: that check counts master rows, while
    // this query also needs detail rows.
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, System error, data tidak dapat di temukan pada buku besar...!\r\nHarap Lapor ke "
                                  "Vendor/IT..."));
        *journalMissing = true;
        return QString();
    }
    QString text;
    for (q.first(); !q.eof(); q.next()) {
        ledger::rules::JournalLine l;
        l.nama_perk = q.text(QStringLiteral("nama_perk"));
        l.debet = q.amount(QStringLiteral("debet"));
        l.kredit = q.amount(QStringLiteral("kredit"));
        text += ledger::rules::ValidationLine(l);
    }
    // The loop ends past the last row, so the cursor goes back to the first before the description
    // and time of the journal header are read for the closing line.
    q.first();
    return text + ledger::rules::ValidationClosingLine(q.text(QStringLiteral("uraian")), q.dateTime(QStringLiteral("waktu")),
                                                       LoginUser);
}

void Tfr_TransaksiTabungan::bt_validasiClick()
{
    try {
        if (!journalPosted())
            return;
        rules::LogFacts log{codeText(), no_rek_sumber_tujuan->text(), no_rek_coa->text(), tgl_transaksi->date(),
                            no_rekening->text().trimmed(), no_bss->text(), no_rek_kredit->text(), nm_nasabah->text(),
                            validationFacts().jumlah};
        WriteUserLog(kTellerPrintForm, true, QStringLiteral("Cetak Validasi ") + rules::ActivityText(log));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Off while the text is built and previewed, so the button cannot start a second print
        // meanwhile.
        bt_validasi->setEnabled(false);
        bool missing = false;
        const QString text = validationBlock(rules::ValidationUse::Validation, &missing);
        if (!missing) {
            lastPrintText_ = text;
            PreviewValidation(this, text);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
    // Reached after success and after a caught error alike. YA, also the default, allows another
    // print; any other value leaves the button off.
    bt_validasi->setEnabled(GetParam(QStringLiteral("TAB_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    setTag(0);
}

void Tfr_TransaksiTabungan::bt_slipClick()
{
    try {
        if (!journalPosted())
            return;
        bool missing = false;
        const QString block = validationBlock(rules::ValidationUse::Slip, &missing);
        lastPrintText_ = block;
        lastSlipTitle_ = rules::SlipTitle(code());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("SilpDigital.zrpt"));
        engine.setParameter(QStringLiteral("MemoNamaPT"), CompanyName);
        engine.setParameter(QStringLiteral("MemoAlamatPT"), CompanyName);
        engine.setParameter(QStringLiteral("cValidasi"), block);
        // Takes what follows the first separator: "204 - Pindah Buku" gives "Pindah Buku", and
        // later separators stay in the text.
        engine.setParameter(QStringLiteral("cKeterangan"), codeText().section(QStringLiteral(" - "), 1));
        engine.setParameter(QStringLiteral("cLabelTransaksi"), lastSlipTitle_);
        engine.setParameter(QStringLiteral("cTeller"), QStringLiteral("( ") + LoginUser.toUpper() + QStringLiteral(" )"));
        engine.setParameter(QStringLiteral("cPemohon"), QStringLiteral("( ") + nm_nasabah->text() + QStringLiteral(" )"));
        ShowReportModally(this, engine);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    // Placed after the handlers so that an exception also gets the normal cursor back. Qt ignores
    // the call when no override cursor was set.
    QApplication::restoreOverrideCursor();
}

void Tfr_TransaksiTabungan::bt_slip_pemindahbukuanClick()
{
    try {
        if (!journalPosted())
            return;
        // A transfer slip exists only for code 204; other codes leave silently.
        if (code() != u"204")
            return;
        const Amount withdrawal = amountOf(jml_penarikan);
        if (IsBlank(no_rekening->text()) || IsBlank(no_rek_sumber_tujuan->text()) || withdrawal.isZero()) {
            ShowMsg(2, QStringLiteral("Harap isi form terlebih dahulu..."));
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bt_validasi->setEnabled(false);
        const QString other = no_rek_sumber_tujuan->text().trimmed();
        // Finds the name of the office that keeps an account. It serves both the receiving and the
        // sending side, which may belong to different offices.
        auto officeName = [](const QString& account) {
            return GetSQLValue(QStringLiteral("SELECT k.nama_kantor FROM %1.tabung t JOIN %1.app_kode_kantor k ON "
                                              "k.kode_kantor = t.kode_kantor WHERE t.no_rekening = %2")
                                   .arg(DbName, QuotedStr(account)));
        };
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("SlipPemindahan.zrpt"));
        engine.setParameter(QStringLiteral("Tanggal"), tgl_transaksi->date().toString(QStringLiteral("dd-MM-yyyy")));
        engine.setParameter(QStringLiteral("NamaNasabahPenerima"), nm_rek_sumber_tujuan->text());
        engine.setParameter(QStringLiteral("NoRekeningPenerima"), other);
        engine.setParameter(QStringLiteral("NamaCabangPenerima"), officeName(other));
        engine.setParameter(QStringLiteral("Jumlah"), withdrawal.toDisplay(2));
        // Figure and words come from the same withdrawal value, so the two cannot disagree on the
        // slip.
        engine.setParameter(QStringLiteral("Terbilang"), AmountToWords(withdrawal, true));
        engine.setParameter(QStringLiteral("Keterangan"), keterangan->toPlainText());
        engine.setParameter(QStringLiteral("NamaNasabahPengirim"), nm_nasabah->text());
        engine.setParameter(QStringLiteral("NoRekeningPengirim"), no_rekening->text().trimmed());
        engine.setParameter(QStringLiteral("NamaCabangPengirim"), officeName(no_rekening->text().trimmed()));
        engine.setParameter(QStringLiteral("AlamatPengirim"),
                            GetSQLValue(QStringLiteral("SELECT alamat FROM %1.vzent_nasabah WHERE nasabah_id = %2")
                                            .arg(DbName, QuotedStr(nasabah_id->text().trimmed()))));
        engine.setParameter(QStringLiteral("NomorTelpHp"), QString());
        engine.setParameter(QStringLiteral("SumberDana"), QString());
        engine.setParameter(QStringLiteral("TujuanTransaksi"), QString());
        ShowReportModally(this, engine);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
}
