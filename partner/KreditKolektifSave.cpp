// The save of the collective origination screen: every applicant of the
// work table that is not booked yet becomes a loan, one transaction each.
#include "partner/BatchRun.h"
#include "partner/CollectiveBooking.h"
#include "partner/CollectiveBookingRun.h"
#include "partner/EntryMasterDataKreditKolektif.h"
#include "partner/InvestasiBooking.h"
#include "partner/ProgrammeSavings.h"
#include "partner/rules/ApplicantFile.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include <QApplication>

void Tfr_EntryMasterDataKreditKolektif::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")))
        return;
    if (!CheckRequiredFields())
        return;
    // The programme books savings accounts too: without its codes it would
    // book loans and accounts without their numbers.
    if (programme_ == Programme::Investasi) {
        if (const QString refusal =
                partner::BookingRunRefusal(kode_produk->text(), kode_kantor->text(), kode_integrasi->text(), savings_.kode_produk,
                                           QStringLiteral("KRE_PRODUK_TAB_DUF"));
            !refusal.isEmpty()) {
            ShowMsg(2, refusal);
            return;
        }
    }
    const int count = workRows();
    if (count < 0)
        return;
    WriteUserLog(objectName(), true,
                 windowTitle() + u',' + LongDateId(SystemDate) + QStringLiteral(", Jml Rec : ") + QString::number(count)
                     + QStringLiteral(", ") + sLabelTotal->text());
    if (count == 0) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada..."));
        return;
    }
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    MyQkreditKolektifAfterRefresh();
    zdb::SqlQuery& q = MyQkreditKolektif;
    sGauge1->setRange(0, q.rowCount());
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);

    const partner::BookingBatch batch{kode_integrasi->text().trimmed(), kode_produk->text().trimmed(), kode_kantor->text().trimmed(),
                                      jml_suku_bunga->amount(), tgl_pengikatan->date(), typeKredit_, typeKolek_, satuanWaktu_,
                                      tabunganAngsuran_, emailKredit_};
    int booked = 0;
    QStringList givenUp;
    QStringList unknown;
    if (programme_ == Programme::Investasi) {
        saveRowByRow(batch, booked, givenUp, unknown);
    } else {
        try {
            partner::BookingRunHooks hooks;
            hooks.progress = [this](int done) {
                sGauge1->setValue(done);
                QApplication::processEvents();
            };
            hooks.saved = [this](const partner::ApplicantBooking& b) { kode_integrasi->setText(b.kode_integrasi()); };
            const partner::BookingRunOutcome run = partner::RunCollectiveBooking(batch, table_, objectName(), hooks);
            if (!run.started) {
                sGauge1->hide();
                DBGrid1->setEnabled(true);
                bt_save->setEnabled(true);
                sPanel2->setEnabled(true);
                ShowMsg(2, partner::OfficeSaveBusyText(batch.kode_kantor));
                return;
            }
            booked = run.booked;
            givenUp = run.givenUp;
            unknown = run.unknown;
            // Stopped midway: why, then what was booked before.
            if (!run.stopped.isEmpty())
                ShowMsg(2, run.stopped);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    grp_master->setEnabled(false);
    grp_alias->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    ShowMsg(1, partner::BatchDoneText(QStringLiteral("Proses Penyimpanan Selesai..."), booked, givenUp, unknown));
    sPanel2->setEnabled(true);
    MyQkreditKolektifAfterRefresh();
}

// The investment programme books a savings account with each loan: its rows
// are saved one by one, each drawing its own numbers.
void Tfr_EntryMasterDataKreditKolektif::saveRowByRow(const partner::BookingBatch& batch, int& booked, QStringList& givenUp,
                                                      QStringList& unknown)
{
    zdb::SqlQuery& q = MyQkreditKolektif;
    // The settings every row reads (codes, templates, the schedule's rules)
    // and the highest numbers stored are read once for the run.
    const ParamRunScope settingsOfTheRun;
    const NumberRunScope numbersOfTheRun;
    for (int r = 0; r < q.rowCount(); ++r) {
        partner::ApplicantValues values;
        for (int f = 0; f < q.fieldCount(); ++f)
            values.insert(q.fieldName(f), q.value(r, f));
        const QString agreement = values.value(QStringLiteral("agreementno")).toString();
        sGauge1->setValue(r + 1);
        try {
            partner::InvestasiBooking booking(batch, savings_, values);
            if (booking.alreadyBooked())
                continue;
            if (const QString refusal = booking.prepare(); !refusal.isEmpty()) {
                givenUp << agreement + QStringLiteral(" : ") + refusal;
                continue;
            }
            kode_integrasi->setText(booking.kode_integrasi());
            WriteUserLog(objectName(), true,
                         QStringLiteral("Entry Master Data Kredit : Verifikasi=0, No Rekening=") + booking.no_rekening()
                             + QStringLiteral(", Nama Nasabah=") + values.value(QStringLiteral("name")).toString()
                             + QStringLiteral(", Saldo Akhir=0.00"));
            // One applicant, one action: its token keeps a lost reply from
            // booking the applicant twice.
            SaveAction save(objectName());
            SaveOptions options;
            options.errorFirst = true;
            // A number that another workstation stored meanwhile: the row
            // takes the next free numbers instead of failing.
            options.mend = [&booking](const QString&, QStringList& script) {
                if (!booking.redrawNumbers())
                    return false;
                script = NewScript() + booking.script();
                return true;
            };
            switch (save.run(NewScript() + booking.script(), options)) {
            case SaveOutcome::Saved: ++booked; break;
            case SaveOutcome::NotSaved: givenUp << agreement; break;
            case SaveOutcome::Unknown: unknown << agreement; break;
            }
        } catch (const zdb::DbError& e) {
            givenUp << agreement + QStringLiteral(" : ") + e.message();
        }
        QApplication::processEvents();
    }
}
