/*
 * Books the staged WUG loans of one processing date in one run from this screen. FormCreate fills
 * the codes, rate and dates and points the list query at the staging schema; setListDate narrows
 * that list to the date in tgl_transaksi. bt_saveClick refreshes the list, builds one batch from
 * the stored settings and the fields, copies the listed loans, and then lets a WugBooking prepare
 * and save each of them. Each loan ends as booked, given up or unknown, and endRun gets all three
 * results. bt_clearClick reloads the list and opens the form for the next run.
 */
#include "partner/EntryMasterDataKreditKolektifWUG.h"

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
#include "partner/PartnerPickers.h"
#include "partner/WugBooking.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The staging schema is the profile's, for the list as for the saves: a bank
// whose staging schema is named otherwise lists its own rows. The two loan
// numbers change places: no_alternatif is the partner's loan number, the key
// of the booking.
Tfr_EntryMasterDataKreditKolektifWUG::Tfr_EntryMasterDataKreditKolektifWUG(QWidget* parent)
    : Tfr_BookingBatchForm(parent, "grp_alias",
                           QStringLiteral("SELECT kr.tgl_proses, kr.no_alternatif AS no_rekening, kr.no_rekening AS no_alternatif, "
                                          "kr.nasabah_id, ns.nama_nasabah, kr.agunan_id1, kr.agunan_id2, ns.NO_ID, kr.jml_pinjaman, "
                                          "kr.jml_angsuran FROM &SCHEMA.kredit kr INNER JOIN &SCHEMA.nasabah ns ON ns.NASABAH_ID = "
                                          "kr.NASABAH_ID WHERE kr.flg_kirim = 0 AND ns.tipe_data = 'TABEXCUTING'\n&WHERE\n&ORDER"),
                           {{QStringLiteral("tgl_proses"), QStringLiteral("Tgl Proses")},
                            {QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                            {QStringLiteral("no_alternatif"), QStringLiteral("No. Alternatif")},
                            {QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                            {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")}},
                           QStringLiteral("IT;ACCOUNTING;PUSAT"))
{
    setObjectName(QStringLiteral("fr_EntryMasterDataKreditKolektifWUG"));
    grp_alias = dataGroup;
    jml_suku_bunga = new AmountInput(grp_master, QStringLiteral("jml_suku_bunga"), QStringLiteral("Suku Bunga"), 4);
    jml_suku_bunga->setToolTip(QStringLiteral("Suku Bunga"));
    jml_suku_bunga->setMaximumWidth(120);
    setTag(jml_suku_bunga, 1);
    auto* rate = new QHBoxLayout;
    rate->addWidget(jml_suku_bunga);
    rate->addWidget(new QLabel(QStringLiteral("/Tahun (Anuitas)"), grp_master));
    rate->addStretch(1);
    tgl_pengikatan = dateField("tgl_pengikatan");
    tgl_transaksi = dateField("tgl_transaksi");
    master->addRow(QStringLiteral("Suku Bunga"), rate);
    master->addRow(QStringLiteral("Tgl Perjanjian"), tgl_pengikatan);
    master->addRow(QStringLiteral("Tgl Transaksi"), tgl_transaksi);
    resize(1100, 660);
    // Has to come last: FormCreate writes to the rate and to both dates, which are null until the
    // lines above create them. Called from the constructor, it runs this class's version.
    FormCreate();
}

void Tfr_EntryMasterDataKreditKolektifWUG::FormCreate()
{
    Tfr_template::FormCreate();
    kode_integrasi->setText(GetParam(QStringLiteral("KRE_INTEGRASI_KREDIT_WUG"), QStringLiteral("07")));
    kode_produk->setText(GetParam(QStringLiteral("KRE_PRODUK_KREDIT_WUG"), QStringLiteral("58")));
    kode_kantor->setText(GetParam(QStringLiteral("KRE_KANTOR_KREDIT_WUG"), QStringLiteral("00")));
    kode_integrasiExit();
    kode_produkExit();
    kode_kantorExit();
    // Read here so that a database without them gets them with their
    // defaults; the booking reads them again for each run.
    GetParam(QStringLiteral("KRE_TYPE_KREDIT_WUG"), QStringLiteral("700"));
    GetParam(QStringLiteral("KRE_EMAIL_KREDIT_WUG"), QStringLiteral("wug@partner.invalid"));
    try {
        // The result is dropped here, because bt_saveClick reads the settings afresh for its run.
        // A database error is shown and the form still opens.
        partner::ReadWugSettings();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Only a start value: the run takes whatever amount stands in the field when the user saves.
    jml_suku_bunga->setAmount(Amount::fromInt(18));
    tgl_pengikatan->setDate(SystemDate);
    tgl_transaksi->setDate(SystemDate);
    // SCHEMA, ORDER and, through setListDate, WHERE are all set before the refresh below, since
    // the query text holds them as placeholders.
    MyQkreditKolektif.setMacro(QStringLiteral("SCHEMA"), DbStaging);
    MyQkreditKolektif.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY kr.no_rekening"));
    setListDate();
    MyQkreditKolektifAfterRefresh();
    MarkFieldsFilled();
}

// Changes only the text of the condition. The rows on screen stay as they are until the list is
// refreshed, so a caller refreshes after it, as FormCreate and bt_clearClick do.
void Tfr_EntryMasterDataKreditKolektifWUG::setListDate()
{
    MyQkreditKolektif.setMacro(QStringLiteral("WHERE"), QStringLiteral(" AND kr.tgl_proses=") + SqlDate(tgl_transaksi->date()));
}

void Tfr_EntryMasterDataKreditKolektifWUG::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")))
        return;
    if (!CheckRequiredFields())
        return;
    zdb::SqlQuery& q = MyQkreditKolektif;
    // Refreshed before counting, so that the logged number of records and the total belong to the
    // rows the run will take.
    MyQkreditKolektifAfterRefresh();
    const int count = q.rowCount();
    WriteUserLog(objectName(), true,
                 windowTitle() + u',' + LongDateId(SystemDate) + QStringLiteral(", Jml Rec : ") + QString::number(count)
                     + QStringLiteral(", ") + sLabelTotal->text());
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    if (count == 0) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada..."));
        // With an empty list only the panel is enabled again. The save button stays off until
        // bt_clearClick reloads the list, whereas the two refusals further down switch both back
        // on.
        sPanel2->setEnabled(true);
        return;
    }
    partner::WugBookingBatch batch;
    try {
        batch = partner::ReadWugSettings();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        sPanel2->setEnabled(true);
        bt_save->setEnabled(true);
        return;
    }
    // The screen's values go in after ReadWugSettings, because its result replaces the whole
    // batch. They are trimmed, so "58 " is booked as "58".
    batch.kode_integrasi = kode_integrasi->text().trimmed();
    batch.kode_produk = kode_produk->text().trimmed();
    batch.kode_kantor = kode_kantor->text().trimmed();
    batch.jml_suku_bunga = jml_suku_bunga->amount();
    batch.tgl_pengikatan = tgl_pengikatan->date();
    batch.tgl_transaksi = tgl_transaksi->date();
    // Without a product, office or integration code the loans would have no
    // numbers or no product: the run is refused before any row.
    if (const QString refusal = partner::WugRunRefusal(batch); !refusal.isEmpty()) {
        ShowMsg(2, refusal);
        sPanel2->setEnabled(true);
        bt_save->setEnabled(true);
        return;
    }

    beginRun(count);

    // The list as it stood when the run started: a loan sent meanwhile by
    // another workstation is refused by its own save.
    std::vector<partner::WugStagedLoan> loans;
    for (int r = 0; r < count; ++r) {
        // Looks a column up by its alias in the list query. The alias no_alternatif stands for the
        // staged kr.no_rekening, and it fills the no_rekening of the WugStagedLoan.
        auto field = [&q, r](const char* name) { return q.value(r, q.fieldIndex(QString::fromLatin1(name))).toString(); };
        loans.push_back({field("no_alternatif"), field("nasabah_id"), field("nama_nasabah")});
    }
    int booked = 0;
    QStringList givenUp;
    QStringList unknown;
    auto fail = [&givenUp](const partner::WugStagedLoan& l, const QString& reason) {
        givenUp << partner::AddToFailList(QStringLiteral("No. Rekening: "), l.no_rekening, l.nama_nasabah, reason);
    };
    for (size_t i = 0; i < loans.size(); ++i) {
        const partner::WugStagedLoan& l = loans[i];
        sGauge1->setValue(int(i) + 1);
        try {
            partner::WugBooking booking(batch, l);
            // A refusal ends only this loan: it goes on the list with its reason, nothing is
            // logged or saved for it, and the loop takes the next one.
            if (const QString refusal = booking.prepare(); !refusal.isEmpty()) {
                fail(l, refusal);
                continue;
            }
            kode_integrasi->setText(booking.kode_integrasi());
            // The log lines are written before the save, so a loan that fails to save has left its
            // lines in the log as well. The customer's line appears only when the booking creates
            // a customer.
            if (booking.newCustomer())
                WriteUserLog(objectName(), true,
                             QStringLiteral("Entry Master Data Nasabah : , Nasabah id=") + booking.nasabah_id()
                                 + QStringLiteral(", Nama Nasabah=") + l.nama_nasabah);
            WriteUserLog(objectName(), true,
                         QStringLiteral("Entry Master Data Kredit : Verifikasi=0, No Rekening=") + booking.no_rekening()
                             + QStringLiteral(", Nama Nasabah=") + l.nama_nasabah + QStringLiteral(", Saldo Akhir=0.00"));
            // The script is passed as a function, not as finished text, so each call builds it
            // from the numbers the booking holds at that moment, including those drawn anew by
            // redrawNumbers.
            switch (partner::SaveBookingRow(
                objectName(), [&booking] { return booking.script(); }, [&booking] { return booking.redrawNumbers(); })) {
            case SaveOutcome::Saved: ++booked; break;
            case SaveOutcome::NotSaved: fail(l, QString()); break;
            // Kept apart from the failures: whether this loan was stored is not known, so it
            // counts neither as booked nor as given up.
            case SaveOutcome::Unknown: unknown << l.no_rekening; break;
            }
        } catch (const zdb::DbError& e) {
            fail(l, e.message());
        }
        // Lets the gauge repaint and pending events run between loans. The save button is disabled
        // meanwhile, so a click cannot start a second run inside this one.
        QApplication::processEvents();
    }
    endRun(booked, givenUp, unknown);
}

void Tfr_EntryMasterDataKreditKolektifWUG::bt_clearClick()
{
    grp_master->setEnabled(true);
    grp_alias->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    setTag(0);
    // The date condition is renewed first, so the refresh after it lists the loans of the date now
    // in the field.
    setListDate();
    MyQkreditKolektifAfterRefresh();
    bt_save->setEnabled(true);
}
