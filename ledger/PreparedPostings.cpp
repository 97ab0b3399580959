#include "ledger/PreparedPostings.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <memory>

namespace ledger {

void PreviewModuleJournal(QWidget* owner, const QString& modul, const QString& id)
{
    Tfr_PreviewJurnalUmum preview(owner);
    preview.MyQDataMaster.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE  modul_id_source=") + QuotedStr(modul)
                                                                 + QStringLiteral("  and trans_id_source=") + QuotedStr(id));
    if (!preview.MyQDataMaster.open()) {
        ShowMsg(2, preview.MyQDataMaster.errorText());
        return;
    }
    ExecModal(preview);
}

QStringList PostingRefusals(const QString& modul, const std::vector<PreparedRow>& rows, const QDate& businessDate)
{
    const QDate monthStart(businessDate.year(), businessDate.month(), 1);
    QStringList early;
    QStringList cancelled;
    for (const PreparedRow& r : rows) {
        if (r.date < monthStart)
            early << r.id;
        if (GetSQLValue(QStringLiteral("select count(*) from `%1`.audit_trans where `modul_id_source`=%2 and `trans_id`=%3")
                            .arg(DbAcc, QuotedStr(modul), QuotedStr(r.id)))
                .toInt()
            > 0)
            cancelled << r.id;
    }
    QStringList refusals;
    if (!early.isEmpty())
        refusals << QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan "
                                   "berjalan...! (ID: ")
                + early.join(QStringLiteral(", ")) + u')';
    if (!cancelled.isEmpty())
        refusals << QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..! (ID: ") + cancelled.join(QStringLiteral(", "))
                + u')';
    return refusals;
}

bool MayPostRows(const QString& modul, const std::vector<PreparedRow>& rows, const QDate& businessDate)
{
    try {
        const QStringList refusals = PostingRefusals(modul, rows, businessDate);
        if (refusals.isEmpty())
            return true;
        ShowMsg(2, refusals.join(QStringLiteral("\r\n")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    return false;
}

bool ApproveReposting(QWidget* owner, const QString& subject, const QStringList& text)
{
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(owner);
    request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Reposting Transaksi Kredit"));
    request->Label2->setText(QStringLiteral("Alasan Reposting"));
    BatalModul = QStringLiteral("REPOSTING_JURNAL_KRE");
    BatalTob = QStringLiteral("O");
    BatalNominal = Amount();
    BatalSubject = subject;
    BatalPesan = text.join(QStringLiteral("\r\n"));
    ExecModal(*request);
    return request->Tag() == 2;
}

}  // namespace ledger
