/*
 * Carries the steps around a save of many rows: refusing an unusable account, getting one approval
 * for the whole batch, saving a single row with a second chance, printing the validation slip and
 * telling the user how the run ended. The approval travels through the global Otorisasi variables,
 * which are filled before the dialog opens and read after it closes. Failed rows collect in the
 * global CollectiveFailList, which AddToFailList extends and ShowBookingRunEnd displays. Neither
 * empties it, so a caller must start each run with a cleared list.
 */
#include "partner/BatchRun.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/ReportParams.h"
#include "core/Messages.h"
#include "core/TextUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "partner/PartnerPickers.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <memory>

namespace partner {

// Returns the first reason found, or an empty text when both accounts can be used. Blank input is
// caught before the query that would look it up.
QString CollectionRefusal(const QString& collection, const QString& glAccount)
{
    if (IsBlank(glAccount))
        return QStringLiteral("Kode perkiraan belum didefinisikan...!");
    if (!partner::PostingAccountName(QStringLiteral("TAB"), glAccount))
        return QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!");
    if (IsBlank(collection))
        return QStringLiteral("No Rekening Tabungan belum didefinisikan...!");
    // The "=" in front tells an account without a code from one that does not exist: code 07 comes
    // back as "=07", a null code as "=", and a missing account yields no "=" at all. mid(1) below
    // takes the sign off again.
    const QString integration = GetSQLValue(
        QStringLiteral("SELECT CONCAT('=', IFNULL(kode_integrasi, '')) AS hasil FROM %1.tabung WHERE no_rekening=%2").arg(DbName, QuotedStr(collection)));
    if (!integration.startsWith(u'='))
        return QStringLiteral("No Rekening Tabungan ") + collection + QStringLiteral(" tidak ada...!");
    // Deposits into an account of integration code "07" are not booked by
    // this screen: the whole file is refused rather than every row skipped.
    if (integration.mid(1).trimmed() == u"07")
        return QStringLiteral("No Rekening Tabungan ") + collection
            + QStringLiteral(" berkode integrasi 07, angsuran kolektif tidak dapat diproses...!");
    return {};
}

// True only for an approval with a user id. On false, `approverId` and `approverName` keep the
// values they had.
bool AskBatchAuthorisation(QWidget* owner, const BatchAuthorisation& a, QString& approverId, QString& approverName)
{
    QString names;
    for (int n = 0; n < a.names.size(); ++n)
        names += QStringLiteral("Nama Nasabah %1 = ").arg(n + 1) + a.names[n] + QStringLiteral("\r\n");
    auto form = std::make_unique<Tfr_Otorisasi>(owner);
    // The request reaches the dialog through these globals, so they must all be set before
    // ExecModal.
    OtorisasiNominal = a.total;
    OtorisasiTob = a.tob;
    OtorisasiModul = QStringLiteral("TRANSAKSI_KRE");
    OtorisasiSubject = a.kind;
    OtorisasiPesan = QStringLiteral("Transaksi=") + a.kind + QStringLiteral("\r\nTanggal Transaksi=") + LongDateId(a.date)
        + QStringLiteral("\r\n") + names + QStringLiteral("Jumlah Pencairan=") + a.total.toDisplay(2) + QStringLiteral("\r\nKeterangan=")
        + a.remark + QStringLiteral("\r\nNama Teller=") + LoginUser.toUpper();
    // Tag 2 after the dialog stands for approval. Starting from 0, a dialog that is simply closed
    // counts as a refusal.
    form->setTag(0);
    ExecModal(*form);
    if (form->Tag() != 2)
        return false;
    // The form can go now, because the approver is read from the globals and not from the form.
    form.reset();
    if (IsBlank(OtorisasiUserId)) {
        ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
        return false;
    }
    approverId = OtorisasiUserId;
    approverName = OtorisasiUserName;
    return true;
}

// Returns the report's parameters as text, by name, even if the preview did not open. After a
// report error the map holds what was collected up to then, which is nothing if preparing the
// report failed.
QHash<QString, QString> PrintValidation(QWidget* owner, const QString& title, const ValidationPrint& v)
{
    QHash<QString, QString> printed;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RvValidasiRealisasiKredit.zrpt"));
        engine.setParameter(QStringLiteral("cNamaUser"), LoginUser.toUpper());
        engine.setParameter(QStringLiteral("cOtorisator"), v.approver.toUpper());
        engine.setParameter(QStringLiteral("cJmlPinjaman"), v.total.toDisplay(2));
        engine.setParameter(QStringLiteral("cJmlProvisi"), QStringLiteral("0.00"));
        engine.setParameter(QStringLiteral("cJmlAdm"), QStringLiteral("0.00"));
        engine.setParameter(QStringLiteral("cTglRealisasi"), v.tgl_realisasi.toString(QStringLiteral("dd/MM/yyyy")));
        engine.setParameter(QStringLiteral("cTglJtTempo"), v.lastDue.toString(QStringLiteral("dd/MM/yyyy")));
        engine.setParameter(QStringLiteral("cTenor"), v.lastTenor);
        // Read back from the engine, so parameters of the template that were not set above are in
        // the result too.
        for (const zrep::ParameterDef& p : engine.reportTemplate().parameters)
            printed.insert(p.name, engine.parameter(p.name).toString());
        auto preview = std::make_unique<Tfr_FormPreview>(owner);
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + title);
        if (preview->RunReport(engine)) {
            // Qt stacks override cursors. The wait cursor is lifted while the user looks at the
            // preview and set again afterwards, so that the one restore at the end always has its
            // match.
            QApplication::restoreOverrideCursor();
            preview->ShowModalPreview();
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
    return printed;
}

// A section appears only when its list has entries. With 3 saved, one given up and none unknown,
// the text is `first`, "Tersimpan : 3", "Tidak tersimpan : 1" and then that one entry.
QString BatchDoneText(const QString& first, int saved, const QStringList& givenUp, const QStringList& unknown)
{
    QString done = first + QStringLiteral("\r\nTersimpan : %1").arg(saved);
    if (!givenUp.isEmpty())
        done += QStringLiteral("\r\nTidak tersimpan : %1\r\n").arg(givenUp.size()) + givenUp.join(QStringLiteral("\r\n"));
    if (!unknown.isEmpty())
        done += QStringLiteral("\r\nStatus belum diketahui : %1\r\n").arg(unknown.size()) + unknown.join(QStringLiteral("\r\n"));
    return done;
}

SaveOutcome SaveBookingRow(const QString& formName, const std::function<QStringList()>& script, const std::function<bool()>& redraw)
{
    SaveAction save(formName);
    SaveOptions options;
    options.errorFirst = true;
    // Called by the save when the script needs mending. `redraw` fetches new values and `script`
    // is run again to build statements from them, so `script` must read its values at each call
    // and not hold on to old ones. False from `redraw` gives the row up.
    options.mend = [&](const QString&, QStringList& s) {
        if (!redraw())
            return false;
        s = NewScript() + script();
        return true;
    };
    return save.run(NewScript() + script(), options);
}

// The line is returned without its line break, so the caller can also put it into a list for
// BatchDoneText. Key "123", name "A" and reason "B" give the label followed by "123 an.: A (B)";
// without a reason the brackets are left out.
QString AddToFailList(const QString& label, const QString& key, const QString& name, const QString& reason)
{
    const QString line =
        label + key + QStringLiteral(" an.: ") + name + (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + u')');
    CollectiveFailList += line + QStringLiteral("\r\n");
    return line;
}

void ShowBookingRunEnd(int booked, const QStringList& givenUp, const QStringList& unknown)
{
    ShowMsg(1, BatchDoneText(QStringLiteral("Proses Penyimpanan Selesai..."), booked, givenUp, unknown));
    // Depends on the global list and not on `givenUp`, so rows noted through AddToFailList are
    // shown even when `givenUp` is empty.
    if (!CollectiveFailList.isEmpty())
        ShowMsg(2, QStringLiteral("Maaf ada data tidak dapat diproses, dengan data sbb : \r\n") + CollectiveFailList);
}

}  // namespace partner
