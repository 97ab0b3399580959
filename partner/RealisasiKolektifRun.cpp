// "Ok, Proses", "Print", "Reset" and "Batal" of the collective disbursement:
// the checks and the batch's one authorisation, then one transaction per
// loan, each the loan disbursement with its guard, rows and journal.

#include "partner/TransaksiRealisasiKreditKolektif.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "partner/BatchRun.h"

#include <QApplication>
#include <memory>

void Tfr_TransaksiRealisasiKreditKolektif::bt_prosesClick()
{
    partner::CollectiveRun run;
    try {
        run.verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_REALISASI"), QString()) == u"OTOMATIS";
        run.kode_cabang_pusat =
            GetSQLValue(QStringLiteral("SELECT kode_cabang AS hasil FROM %1.app_kode_kantor WHERE sandi_cabang='001'").arg(DbName));
        if (jml_pencairan->amount() < Amount()) {
            ShowMsg(2, QStringLiteral("Jumlah Diterima < nol !, harap dicek kembali...!"));
            return;
        }
        run.kode_trans = cb_kode_transaksi->currentData().toString();
        run.deskripsi_trans = cb_kode_transaksi->currentText().mid(run.kode_trans.size() + 3);
        run.tob = kindTob_.value(run.kode_trans);
        if (run.kode_trans == u"110") {
            if (!no_rek_tab || IsBlank(no_rek_tab->text())) {
                ShowMsg(2, QStringLiteral("No Rekening Tabungan belum didefinisikan...!"));
                return;
            }
            run.no_rek_tab = no_rek_tab->text().trimmed();
            run.kode_cabang_tabungan = GetBranchOfOffice(
                GetSQLValue(QStringLiteral("SELECT kode_kantor AS hasil FROM %1.tabung WHERE no_rekening=%2").arg(DbName, QuotedStr(run.no_rek_tab))));
        }
        if (run.kode_trans == u"120") {
            if (!no_rek_coa || IsBlank(no_rek_coa->text())) {
                ShowMsg(2, QStringLiteral("Kode perkiraan belum didefinisikan...!"));
                return;
            }
            run.no_rek_coa = no_rek_coa->text().trimmed();
        }
        run.kode_kantor = kode_kantor->text().trimmed();
        run.kode_cabang = GetBranchOfOffice(run.kode_kantor);
        run.tgl_realisasi = tgl_realisasi->date();
        run.no_rek_coa_d = no_rek_coa_d->text().trimmed();
        run.no_rek_coa_k = no_rek_coa_k->text().trimmed();
        run.no_kuitansi = no_kuitansi->text().trimmed();
        run.userid = LoginUserId;
        run.userOffice = LoginKodeKantor;
        run.ip_add = GetLocalIP();
        run.interOffice = [](const QString& branch, const QString& defaultAccount) {
            return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, defaultAccount).trimmed();
        };
        // A run that cannot post (an account missing or not a detail
        // account) is refused before any loan.
        if (const auto refusal = partner::RunRefusal(run)) {
            ShowMsg(2, *refusal);
            return;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }

    const Amount total = jml_pencairan->amount();
    auto names = [this] {
        QStringList all;
        const int nameColumn = MyQKreditKolektif.fieldIndex(QStringLiteral("nama_nasabah"));
        for (int r = 0; r < MyQKreditKolektif.rowCount(); ++r)
            all << MyQKreditKolektif.value(r, nameColumn).toString();
        return all;
    };
    if (!confirmRun(total, run.tob, partner::KindText(run), run.tgl_realisasi, names, QStringLiteral("Pencairan Kolektif"),
                    run.otorisasi))
        return;

    int committed = 0;
    QStringList givenUp;
    QStringList unknown;
    if (MyQKreditKolektif.rowCount() > 0) {
        const auto sandiOf = loan::SavingsReportCodes();
        zdb::SqlQuery& q = MyQKreditKolektif;
        for (int r = 0; r < q.rowCount(); ++r) {
            partner::CollectiveLoan loan;
            auto field = [&q, r](const char* name) { return q.value(r, q.fieldIndex(QString::fromLatin1(name))); };
            loan.no_rekening = field("no_rekening").toString().trimmed();
            loan.nama_nasabah = field("nama_nasabah").toString();
            loan.jml_pinjaman = Amount::fromText(field("jml_pinjaman").toString());
            loan.provisi = Amount::fromText(field("provisi").toString());
            loan.adm_lainnya = Amount::fromText(field("adm_lainnya").toString());
            loan.biaya_transaksi = Amount::fromText(field("biaya_transaksi").toString());
            loan.jml_angsuran = field("jml_angsuran").toInt();
            loan.tgl_jatuh_tempo = field("tgl_jatuh_tempo").toDate();
            DBGrid1->setCurrentRow(r);
            try {
                const loan::DisbursementPost post = partner::CollectiveDisbursementPost(run, loan);
                const loan::DisbursementIds ids = loan::TakeDisbursementIds(loan::IdentifiersNeeded(post, sandiOf));
                saveLoan(loan::DisbursementScript(post, ids, sandiOf), loan.no_rekening, loan.no_rekening, loan.tgl_jatuh_tempo,
                         loan.jml_angsuran, committed, givenUp, unknown);
            } catch (const zdb::DbError& e) {
                givenUp << loan.no_rekening + QStringLiteral(" : ") + e.message();
            }
            QApplication::processEvents();
        }
    }
    finishRun(committed, givenUp, unknown, total, false);
}
