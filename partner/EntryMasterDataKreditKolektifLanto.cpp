/*
 * Books the loans of a partner's waiting list in one run. Opening the screen fills the codes from
 * parameters and lists the prospects of status 4 from the partner schema; saving rereads that
 * list, settles the batch values, copies the rows and takes them one at a time through a
 * LantoBooking. Each loan is prepared, logged and saved by itself, so one that is refused or fails
 * on a database error does not stop the others. The results are gathered as a count and two lists,
 * handed to endRun at the end.
 */
#include "partner/EntryMasterDataKreditKolektifLanto.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "partner/BatchRun.h"
#include "partner/LantoBooking.h"
#include "partner/PartnerPickers.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The partner schema is the profile's, for the list as for the saves: a
// bank whose partner schema is named otherwise lists its own rows.
Tfr_EntryMasterDataKreditKolektifLanto::Tfr_EntryMasterDataKreditKolektifLanto(QWidget* parent)
    : Tfr_BookingBatchForm(parent, "grp_data",
                           QStringLiteral("SELECT kr.prospek_id, kr.tgl_realisasi, kr.NO_ALTERNATIF AS no_rekening, "
                                          "kr.no_perjanjian AS no_alternatif, kr.suku_bunga_per_tahun, kr.notaril_lanto, "
                                          "kr.tgl_jatuh_tempo, ns.nasabah_id, ns.nama_nasabah, ns.no_id, kr.jml_pinjaman, "
                                          "kr.jml_angsuran FROM &SCHEMA.kredit kr INNER JOIN &SCHEMA.nasabah ns ON ns.nasabah_id = "
                                          "kr.nasabah_id INNER JOIN &SCHEMA.prospek ps ON ps.id = kr.prospek_id\n&WHERE\n&ORDER"),
                           {{QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                            {QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                            {QStringLiteral("no_alternatif"), QStringLiteral("No. Perjanjian")},
                            {QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                            {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")}},
                           QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SYSTEM"))
{
    setObjectName(QStringLiteral("fr_EntryMasterDataKreditKolektifLanto"));
    // The group belongs to the base form; grp_data is a second name for the same widget, used when
    // it is enabled again.
    grp_data = dataGroup;
    tgl_pengikatan = dateField("tgl_pengikatan");
    tgl_transaksi = dateField("tgl_transaksi");
    master->addRow(QStringLiteral("Tgl Perjanjian"), tgl_pengikatan);
    master->addRow(QStringLiteral("Tgl Realisasi"), tgl_transaksi);
    resize(1100, 640);
    FormCreate();
}

// The codes come first, then their names, then the list: the query's three macros have to be set
// before the refresh, which runs the SELECT.
void Tfr_EntryMasterDataKreditKolektifLanto::FormCreate()
{
    Tfr_template::FormCreate();
    kode_integrasi->setText(GetParam(QStringLiteral("KRE_INTEGRASI_KREDIT_LANTO"), QStringLiteral("01")));
    kode_produk->setText(GetParam(QStringLiteral("KRE_PRODUK_KREDIT_LANTO"), QStringLiteral("71")));
    kode_kantor->setText(GetParam(QStringLiteral("KRE_KANTOR_KREDIT_LANTO"), QStringLiteral("00")));
    kode_integrasiExit();
    kode_produkExit();
    kode_kantorExit();
    // Read here so that a database without them gets them with their
    // defaults; the booking reads them again for each run.
    GetParam(QStringLiteral("KRE_TYPE_KREDIT_LANTO"), QStringLiteral("760"));
    GetParam(QStringLiteral("KRE_EMAIL_KREDIT_LANTO"), QStringLiteral("lanto@partner.invalid"));
    tgl_pengikatan->setDate(SystemDate);
    tgl_transaksi->setDate(SystemDate);
    MyQkreditKolektif.setMacro(QStringLiteral("SCHEMA"), DbPartnerSe);
    MyQkreditKolektif.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE ps.status = 4"));
    MyQkreditKolektif.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY kr.prospek_id"));
    MyQkreditKolektifAfterRefresh();
    MarkFieldsFilled();
}

void Tfr_EntryMasterDataKreditKolektifLanto::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")))
        return;
    if (!CheckRequiredFields())
        return;
    zdb::SqlQuery& q = MyQkreditKolektif;
    // Read afresh so the run covers the loans waiting now and not those listed when the screen
    // opened; the count, the log line and the gauge all follow this reading.
    MyQkreditKolektifAfterRefresh();
    const int count = q.rowCount();
    WriteUserLog(objectName(), true,
                 windowTitle() + u',' + LongDateId(SystemDate) + QStringLiteral(", Jml Rec : ") + QString::number(count)
                     + QStringLiteral(", ") + sLabelTotal->text());
    if (count == 0) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada..."));
        return;
    }
    partner::LantoBatch batch;
    try {
        // The settings are read before the screen's values are put over them; in the other order
        // the assignment would wipe the codes and dates. A failed read ends the run before any
        // loan is touched.
        batch = partner::ReadLantoSettings();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    batch.kode_integrasi = kode_integrasi->text().trimmed();
    batch.kode_produk = kode_produk->text().trimmed();
    batch.kode_kantor = kode_kantor->text().trimmed();
    batch.tgl_pengikatan = tgl_pengikatan->date();
    batch.tgl_transaksi = tgl_transaksi->date();
    // Without a product, office, integration code or savings product the
    // loans and savings accounts would have no numbers: the run is refused
    // before any row.
    if (const QString refusal = partner::LantoRunRefusal(batch); !refusal.isEmpty()) {
        ShowMsg(2, refusal);
        return;
    }

    beginRun(count);

    // The list as it stood when the run started: a row booked meanwhile by
    // another workstation is refused by its own save.
    std::vector<partner::LantoProspect> prospects;
    // Copied out of the query, so that the loop no longer depends on what the query holds while
    // events are processed between loans.
    for (int r = 0; r < count; ++r) {
        auto field = [&q, r](const char* name) { return q.value(r, q.fieldIndex(QString::fromLatin1(name))); };
        prospects.push_back({field("prospek_id").toLongLong(), field("no_alternatif").toString(), field("nasabah_id").toString(),
                             field("nama_nasabah").toString()});
    }
    int booked = 0;
    QStringList givenUp;
    QStringList unknown;
    auto fail = [&givenUp](const partner::LantoProspect& p, const QString& reason) {
        givenUp << partner::AddToFailList(QStringLiteral("No. Perjanjian: "), p.no_perjanjian, p.nama_nasabah, reason);
    };
    for (size_t i = 0; i < prospects.size(); ++i) {
        const partner::LantoProspect& p = prospects[i];
        sGauge1->setValue(int(i) + 1);
        try {
            // A new booking object for each prospect, so its state does not carry into the next
            // loan. A refusal from prepare skips both the logging and the save.
            partner::LantoBooking booking(batch, p);
            if (const QString refusal = booking.prepare(); !refusal.isEmpty()) {
                fail(p, refusal);
                continue;
            }
            if (booking.newCustomer())
                WriteUserLog(objectName(), true,
                             QStringLiteral("Entry Master Data Nasabah : , Nasabah id=") + booking.nasabah_id()
                                 + QStringLiteral(", Nama Nasabah=") + p.nama_nasabah);
            // This line and the customer's are written before the save, so they stand even for a
            // loan that is then not saved.
            WriteUserLog(objectName(), true,
                         QStringLiteral("Entry Master Data Kredit : Verifikasi=") + QuotedStr(batch.verifikasi)
                             + QStringLiteral(" , No Rekening=") + booking.no_rekening() + QStringLiteral(", Nama Nasabah=")
                             + p.nama_nasabah + QStringLiteral(", Saldo Akhir=0.00"));
            // The script and the redraw are passed as functions working on this booking, so it has
            // to outlive the call; the result decides which group the loan joins.
            switch (partner::SaveBookingRow(
                objectName(), [&booking] { return booking.script(); }, [&booking] { return booking.redrawNumbers(); })) {
            // With 10 prospects, 7 saved, 2 given up and 1 unknown, booked is 7 and the lists hold
            // 2 and 1. Unknown stays apart from the failures, as such a loan may have been booked.
            case SaveOutcome::Saved: ++booked; break;
            case SaveOutcome::NotSaved: fail(p, QString()); break;
            case SaveOutcome::Unknown: unknown << p.no_perjanjian; break;
            }
        } catch (const zdb::DbError& e) {
            // Catches database errors from preparing as well as saving, for this loan only; the
            // loop goes on.
            fail(p, e.message());
        }
        QApplication::processEvents();
    }
    endRun(booked, givenUp, unknown);
}

// Opens the form for another run: unlocks the groups and reads the list again under the same
// status filter. The codes and dates are kept as entered.
void Tfr_EntryMasterDataKreditKolektifLanto::bt_clearClick()
{
    grp_master->setEnabled(true);
    grp_data->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    setTag(0);
    MyQkreditKolektif.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE ps.status = 4"));
    MyQkreditKolektifAfterRefresh();
    bt_save->setEnabled(true);
}
