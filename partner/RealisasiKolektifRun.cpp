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

    bt_proses->setEnabled(false);
    DBGrid1->setEnabled(false);
    for (QWidget* p : panels)
        p->setEnabled(false);
    const Amount total = jml_pencairan->amount();
    Amount limit;
    try {
        limit = Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1 AS hasil FROM %2.`user` WHERE user_id=%3")
                                                 .arg(run.tob == u"T" ? QStringLiteral("pengeluaran") : QStringLiteral("pengeluaran_ob"),
                                                      DbUser, QuotedStr(LoginUserId))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;

    approverName_.clear();
    if (BackDateMode || total > limit) {
        partner::BatchAuthorisation request{total, run.tob, partner::KindText(run), run.tgl_realisasi, {},
                                            QStringLiteral("Pencairan Kolektif")};
        const int nameColumn = MyQKreditKolektif.fieldIndex(QStringLiteral("nama_nasabah"));
        for (int r = 0; r < MyQKreditKolektif.rowCount(); ++r)
            request.names << MyQKreditKolektif.value(r, nameColumn).toString();
        if (!partner::AskBatchAuthorisation(this, request, run.otorisasi, approverName_))
            return;
    }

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
                // One loan, one action: a lost reply is asked after, never
                // disbursed again.
                SaveAction save(objectName());
                SaveOptions options;
                options.errorFirst = true;
                options.question = SaveQuestion::SimpanRek(loan.no_rekening);
                switch (save.run(loan::DisbursementScript(post, ids, sandiOf), options)) {
                case SaveOutcome::Saved:
                    ++committed;
                    lastLoanDue_ = loan.tgl_jatuh_tempo;
                    lastLoanTenor_ = QString::number(loan.jml_angsuran);
                    break;
                case SaveOutcome::NotSaved: givenUp << loan.no_rekening; break;
                case SaveOutcome::Unknown: unknown << loan.no_rekening; break;
                }
            } catch (const zdb::DbError& e) {
                givenUp << loan.no_rekening + QStringLiteral(" : ") + e.message();
            }
            QApplication::processEvents();
        }
    }
    // The list again from the server: a disbursed loan leaves it.
    reloadRun();
    DBGrid1->setEnabled(true);
    bt_cetak->setEnabled(committed > 0);
    // A loan whose outcome is not known, or given up, may be run again.
    bt_proses->setEnabled(!givenUp.isEmpty() || !unknown.isEmpty());
    if (bt_proses->isEnabled())
        panels[3]->setEnabled(true);
    lastRunTotal_ = total;
    ShowMsg(1, partner::BatchDoneText(QStringLiteral("Proses penyimpanan berhasil..."), committed, givenUp, unknown));
}

void Tfr_TransaksiRealisasiKreditKolektif::bt_cetakClick()
{
    lastPrint_ = partner::PrintValidation(this, windowTitle(),
                                          {lastRunTotal_, approverName_, tgl_realisasi->date(), lastLoanDue_, lastLoanTenor_});
}

void Tfr_TransaksiRealisasiKreditKolektif::bt_resetClick()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e != jml_pencairan)
            e->clear();
    jml_pencairan->setAmount(Amount());
    FormCreate();
}

void Tfr_TransaksiRealisasiKreditKolektif::bt_batalClick() { reject(); }
