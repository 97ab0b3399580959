/*
 * Runs the LANTO disbursement screen, where the teller ticks the loans to pay out instead of
 * taking the whole list. The total shown follows the ticks. bt_prosesClick takes the ticked rows,
 * has readRun collect the settings and screen values into one LantoRun, gets the run confirmed,
 * and passes the rows to saveInBatches, which reads and prepares them a batch at a time. Saved,
 * given-up and unknown loans are counted apart and reported by finishRun.
 */
#include "partner/TransaksiRealisasiKreditKolektifLanto.h"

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
#include "partner/LantoDisbursement.h"

#include <QApplication>
#include <QItemSelectionModel>

Tfr_TransaksiRealisasiKreditKolektifLANTO::Tfr_TransaksiRealisasiKreditKolektifLANTO(QWidget* parent)
    : Tfr_RealisasiKolektifScreen(parent, QStringLiteral("fr_TransaksiRealisasiKreditKolektifLANTO"),
                                  QStringLiteral("Transaksi Realisasi / Pencairan Kredit Kolektif LANTO"),
                                  QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"), QStringLiteral("110"))
{
    Shape shape;
    shape.listSql = partner::LantoLoanListSql();
    shape.multiSelect = true;
    shape.columns = {{QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                     {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                     {QStringLiteral("pelunasan_lanto"), QStringLiteral("Pelunasan Debitur"), zgrid::CellFormat::Amount},
                     {QStringLiteral("transfer_debitur"), QStringLiteral("Transfer Debitur"), zgrid::CellFormat::Amount},
                     {QStringLiteral("jml_angsuran"), QStringLiteral("Tenor")},
                     {QStringLiteral("jml_pinjaman"), QStringLiteral("Jumlah Pinjaman"), zgrid::CellFormat::Amount},
                     {QStringLiteral("provisi"), QStringLiteral("Provisi"), zgrid::CellFormat::Amount},
                     {QStringLiteral("adm_lainnya"), QStringLiteral("Admin"), zgrid::CellFormat::Amount},
                     {QStringLiteral("potongan1"), QStringLiteral("Notaris"), zgrid::CellFormat::Amount},
                     {QStringLiteral("dana_cair"), QStringLiteral("Dana Cair"), zgrid::CellFormat::Amount}};
    shape.moreDates = [this] { tgl_transfer = DateEdit(panels[2], "tgl_transfer"); };
    shape.dateRows = [this](QFormLayout* codes) { codes->addRow(QStringLiteral("Tanggal Transfer"), tgl_transfer); };
    buildScreen(shape);
    // The transfer date shares the slot of the disbursement date, so changing either has the same
    // effect.
    connect(tgl_transfer, &QDateEdit::dateChanged, this, &Tfr_TransaksiRealisasiKreditKolektifLANTO::tgl_realisasiChange);
    FormCreate();
}

void Tfr_TransaksiRealisasiKreditKolektifLANTO::resetDates()
{
    {
        // Both dates are set with their signals held back; otherwise a change would run the
        // connected slot in the middle of the reset, with one date new and the other old. The
        // blockers end with the inner scope, before the fields are enabled.
        const QSignalBlocker quiet1(tgl_realisasi);
        const QSignalBlocker quiet2(tgl_transfer);
        tgl_realisasi->setDate(SystemDate);
        tgl_transfer->setDate(SystemDate);
    }
    tgl_realisasi->setEnabled(true);
    tgl_transfer->setEnabled(true);
}

void Tfr_TransaksiRealisasiKreditKolektifLANTO::loadFromSettings()
{
    loadCodes(QStringLiteral("KRE_INTEGRASI_KREDIT_LANTO"), QStringLiteral("01"), QStringLiteral("KRE_PRODUK_KREDIT_LANTO"),
              QStringLiteral("71"));
}

// Opens the list, gives it to the grid and ties the total to the grid's current selection model.
void Tfr_TransaksiRealisasiKreditKolektifLANTO::MyQKreditKolektifAfterRefresh()
{
    if (!MyQKreditKolektif.open())
        ShowMsg(2, MyQKreditKolektif.errorText());
    DBGrid1->setQuery(&MyQKreditKolektif);
    // The total follows the ticks.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Tfr_TransaksiRealisasiKreditKolektifLANTO::showTickedTotal, Qt::UniqueConnection);
    // Called directly too, since a selection model that is reset drops its ticks without sending
    // selectionChanged.
    showTickedTotal();
}

void Tfr_TransaksiRealisasiKreditKolektifLANTO::showTickedTotal()
{
    // Adds the full loan amount, not dana_cair. Ticking loans of 5000000 and 3000000 shows
    // 8000000; unticking the second shows 5000000.
    Amount total;
    const int column = MyQKreditKolektif.fieldIndex(QStringLiteral("jml_pinjaman"));
    for (int r : DBGrid1->selectedRows())
        if (column >= 0)
            total += Amount::fromText(MyQKreditKolektif.value(r, column).toString());
    jml_pencairan->setAmount(total);
}

// Fills the run from the settings and the screen before anything is confirmed or saved. On false
// the teller has already seen the reason, so the caller just returns.
bool Tfr_TransaksiRealisasiKreditKolektifLANTO::readRun(partner::LantoRun& run, const Amount& total, bool anyTicked)
{
    try {
        run.verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_REALISASI"), QString()) == u"OTOMATIS";
        run.kode_cabang_pusat =
            GetSQLValue(QStringLiteral("SELECT kode_cabang AS hasil FROM %1.app_kode_kantor WHERE sandi_cabang='001'").arg(DbName));
        // Only a negative total is refused here; zero passes, also when nothing is ticked.
        if (total < Amount()) {
            ShowMsg(2, QStringLiteral("Jumlah Diterima < nol !, harap dicek kembali...!"));
            return false;
        }
        run.kode_trans = cb_kode_transaksi->currentData().toString();
        // The item text is the code, a three-character separator and the description: for "110 -
        // Pencairan" the code has 3 characters, so mid(6) gives "Pencairan". An item with another
        // separator would lose letters or keep part of it.
        run.deskripsi_trans = cb_kode_transaksi->currentText().mid(run.kode_trans.size() + 3);
        run.tob = kindTob_.value(run.kode_trans);
        run.kode_kantor = kode_kantor->text().trimmed();
        run.kode_cabang = GetBranchOfOffice(run.kode_kantor);
        run.tgl_realisasi = tgl_realisasi->date();
        run.tgl_transfer = tgl_transfer->date();
        run.businessDate = SystemDate;
        run.no_rek_coa_d = no_rek_coa_d->text().trimmed();
        run.no_kuitansi = no_kuitansi->text().trimmed();
        run.userid = LoginUserId;
        run.userOffice = LoginKodeKantor;
        run.ip_add = GetLocalIP();
        run.jml_pencairan = total;
        run.transit = GetParam(QStringLiteral("KODE_PERK_RAB_TABUNGAN"), QStringLiteral("2130503")).trimmed();
        run.aba_rekening = GetParam(QStringLiteral("LANTO_REKENING_ABA"), QString()).trimmed();
        // Looked up when it is called, not here, since the branches differ from loan to loan:
        // branch "002" reads KODE_PERK_AKA_002 and falls back on the account passed in. It
        // captures nothing from the screen.
        run.interOffice = [](const QString& branch, const QString& defaultAccount) {
            return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, defaultAccount).trimmed();
        };
        // The placement that pays the settlements and transfers must be one
        // the bank has, before any loan of the run.
        if (run.verified && anyTicked) {
            // Needed only for a verified run with ticked loans; any other run goes ahead without a
            // configured placement.
            run.aba_kode_perk = partner::LantoPlacementAccount(run.aba_rekening);
            if (run.aba_kode_perk.isEmpty()) {
                ShowMsg(2, QStringLiteral("No Rekening ABA LANTO (LANTO_REKENING_ABA) ") + run.aba_rekening + QStringLiteral(" tidak ada...!"));
                return false;
            }
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

void Tfr_TransaksiRealisasiKreditKolektifLANTO::bt_prosesClick()
{
    partner::LantoRun run;
    // The ticks are taken once, so the total, the names and the loans saved all come from the same
    // rows even if the selection changes later.
    const QList<int> ticked = DBGrid1->selectedRows();
    zdb::SqlQuery& q = MyQKreditKolektif;
    auto field = [&q](int r, const char* name) { return q.value(r, q.fieldIndex(QString::fromLatin1(name))); };
    QStringList names;
    Amount total;
    for (int r : ticked) {
        total += Amount::fromText(field(r, "jml_pinjaman").toString());
        names << field(r, "nama_nasabah").toString();
    }
    jml_pencairan->setAmount(total);
    if (!readRun(run, total, !ticked.isEmpty()))
        return;

    // Fills run.otorisasi, so it must come before the batches, which read the run. Declining ends
    // here with nothing saved.
    if (!confirmRun(total, run.tob, run.kode_trans + QStringLiteral(" - ") + run.deskripsi_trans, run.tgl_realisasi,
                    [&names] { return names; }, QStringLiteral("Pencairan Kolektif LANTO"), run.otorisasi))
        return;

    int committed = 0;
    QStringList givenUp;
    QStringList unknown;
    // Emptied only after the confirmation, so a declined run leaves the list of the previous one
    // alone.
    CollectiveFailList.clear();
    loan::SandiOf sandiOf;
    try {
        // Read once for all batches and ahead of the first, so a failure here stops the run before
        // any loan is saved.
        sandiOf = loan::SavingsReportCodes();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // A thousand ticked loans at a time are read, checked and given their
    // identifiers together; each is then saved in its own transaction.
    saveInBatches<partner::LantoLoan>(
        ticked, [&q](int r) { return partner::LantoListedLoan(q, r); },
        [&](std::vector<partner::LantoLoan>& loans) { return partner::PrepareLantoBatch(run, loans, sandiOf); }, committed, givenUp,
        unknown);
    // The total passed on is that of the ticked loans, not of those committed; the counts and
    // lists beside it show the difference.
    finishRun(committed, givenUp, unknown, total, true);
}
