/*
 * Runs a collective disbursement from a screen that lists the loans in a grid. The constructor
 * hands the base screen its list query and columns, and loadFromSettings() supplies setting names
 * with their fallback codes. On the process click, readRun() fixes the screen, session and
 * settings values in a NukoRun, confirmRun() must accept them, and saveInBatches() then prepares
 * and saves the listed rows, filling the counters and lists that go to finishRun(). The run is
 * read before the confirmation because the confirmation is given its values.
 */
#include "partner/TransaksiRealisasiKreditKolektifNUKO.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "partner/NukoDisbursement.h"

#include <QApplication>
#include <algorithm>

Tfr_TransaksiRealisasiKreditKolektifNUKO::Tfr_TransaksiRealisasiKreditKolektifNUKO(QWidget* parent)
    : Tfr_RealisasiKolektifScreen(parent, QStringLiteral("fr_TransaksiRealisasiKreditKolektifNUKO"),
                                  QStringLiteral("Transaksi Realisasi / Pencairan Kredit Kolektif NUKO"),
                                  QStringLiteral("IT;ACCOUNTING;PUSAT"), QStringLiteral("110"))
{
    Shape shape;
    shape.listSql = partner::NukoLoanListSql();
    shape.columns = {{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                     {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                     {QStringLiteral("jml_angsuran"), QStringLiteral("Tenor")},
                     {QStringLiteral("jml_pinjaman"), QStringLiteral("Plafond"), zgrid::CellFormat::Amount},
                     {QStringLiteral("provisi"), QStringLiteral("Provisi"), zgrid::CellFormat::Amount},
                     {QStringLiteral("adm_lainnya"), QStringLiteral("Adm"), zgrid::CellFormat::Amount},
                     {QStringLiteral("notariel"), QStringLiteral("Ass Jiwa"), zgrid::CellFormat::Amount},
                     {QStringLiteral("materai"), QStringLiteral("Ass Kebakaran"), zgrid::CellFormat::Amount},
                     {QStringLiteral("potongan12"), QStringLiteral("Lainnya"), zgrid::CellFormat::Amount},
                     {QStringLiteral("dana_cair"), QStringLiteral("Dana Cair"), zgrid::CellFormat::Amount}};
    buildScreen(shape);
    FormCreate();
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::loadFromSettings()
{
    loadCodes(QStringLiteral("KRE_INTEGRASI_KREDIT_NUKO"), QStringLiteral("07"), QStringLiteral("KRE_PRODUK_KREDIT_NUKO"),
              QStringLiteral("56"));
}

bool Tfr_TransaksiRealisasiKreditKolektifNUKO::readRun(partner::NukoRun& run)
{
    // The settings and the branch lookup read the database, so a database error in them ends the
    // run with its message before a loan is touched.
    try {
        run.verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_REALISASI"), QString()) == u"OTOMATIS";
        run.kode_cabang_pusat =
            GetSQLValue(QStringLiteral("SELECT kode_cabang AS hasil FROM %1.app_kode_kantor WHERE sandi_cabang='001'").arg(DbName));
        const Amount total = jml_pencairan->amount();
        // Only a negative total is refused here; a total of zero goes on to the confirmation.
        if (total < Amount()) {
            ShowMsg(2, QStringLiteral("Jumlah Diterima < nol !, harap dicek kembali...!"));
            return false;
        }
        run.kode_trans = cb_kode_transaksi->currentData().toString();
        // The combo text is the code, three characters of separator and the description, so
        // skipping the code's length plus 3 leaves the description: a code of "110" skips 6
        // characters. bt_prosesClick() joins the two again with " - ".
        run.deskripsi_trans = cb_kode_transaksi->currentText().mid(run.kode_trans.size() + 3);
        run.tob = kindTob_.value(run.kode_trans);
        run.kode_kantor = kode_kantor->text().trimmed();
        run.kode_cabang = GetBranchOfOffice(run.kode_kantor);
        run.tgl_realisasi = tgl_realisasi->date();
        run.businessDate = SystemDate;
        run.no_rek_coa_d = no_rek_coa_d->text().trimmed();
        run.no_kuitansi = no_kuitansi->text().trimmed();
        run.userid = LoginUserId;
        run.userOffice = LoginKodeKantor;
        run.ip_add = GetLocalIP();
        run.jml_pencairan = total;
        // The account is looked up at the moment of the call, under a key ending in the branch:
        // branch "002" reads KODE_PERK_AKA_002. The function captures no locals, so it stays
        // usable after readRun() returns.
        run.interOffice = [](const QString& branch, const QString& defaultAccount) {
            return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, defaultAccount).trimmed();
        };
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_prosesClick()
{
    partner::NukoRun run;
    zdb::SqlQuery& q = MyQKreditKolektif;
    auto field = [&q](int r, const char* name) { return q.value(r, q.fieldIndex(QString::fromLatin1(name))); };
    if (!readRun(run))
        return;
    const Amount total = run.jml_pencairan;

    auto names = [&] {
        QStringList all;
        for (int r = 0; r < q.rowCount(); ++r)
            all << field(r, "nama_nasabah").toString();
        return all;
    };
    // The approver is put into run.otorisasi here, after readRun(), so this must come before the
    // batches use the run.
    if (!confirmRun(total, run.tob, run.kode_trans + QStringLiteral(" - ") + run.deskripsi_trans, run.tgl_realisasi, names,
                    QStringLiteral("Pencairan Kolektif"), run.otorisasi))
        return;

    int committed = 0;
    QStringList givenUp;
    QStringList unknown;
    CollectiveFailList.clear();
    // Declared outside the batch function, so the same map serves each batch of the run instead of
    // starting empty again.
    QHash<QString, QHash<QString, QString>> integrations;
    loan::SandiOf sandiOf;
    // Read once before the first save: if it fails, the click ends with no loan disbursed.
    try {
        sandiOf = loan::SavingsReportCodes();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // A thousand loans at a time are read, checked and given their
    // identifiers together; each is then saved in its own transaction.
    QList<int> rows;
    // The run takes all listed rows, with no ticking: a list of 3 gives rows 0, 1 and 2.
    for (int r = 0; r < q.rowCount(); ++r)
        rows << r;
    saveInBatches<partner::NukoLoan>(
        rows, [&q](int r) { return partner::NukoListedLoan(q, r); },
        [&](std::vector<partner::NukoLoan>& loans) { return partner::PrepareNukoBatch(run, loans, integrations, sandiOf); }, committed,
        givenUp, unknown);
    finishRun(committed, givenUp, unknown, total, true);
}
