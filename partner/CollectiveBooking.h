#pragma once
// The booking of one partner applicant: its customer (found by identity
// number or new), its loan account with the billed instalments, the
// regulator rows and the custody rows of its vehicle title, as one script
// that the screen saves in one transaction.
//
// Everything the script needs is read and drawn before it is built: the
// customer, the region codes, the product's loan type, the schedule (built
// in memory, so a loan is never stored without its bills), and the numbers
// (customer, account, agreement, collateral), which the tables' unique keys
// guard: a number another workstation stored meanwhile fails the script on
// the server, and redrawNumbers() takes the next free ones.

#include "loan/rules/ScheduleInput.h"
#include "partner/BookingStatements.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

namespace partner {

// The values of the batch, as the screen holds them.
struct BookingBatch {
    QString kode_integrasi;
    QString kode_produk;
    QString kode_kantor;
    Amount jml_suku_bunga;  // percent a year
    QDate tgl_pengikatan;
    QString typeKredit;     // until the product's default type replaces it
    QString typeKolek;
    QString satuanWaktu;
    QString tabunganAngsuran;
    QString emailKredit;
};

// The due-diligence row of a customer the booking makes: every item
// unanswered.
QString DueDiligenceInsert(const QString& nasabah_id, const QString& nama_nasabah, const QString& kode_kantor, const QDate& date);

// One work-table row by column name.
using ApplicantValues = QHash<QString, QVariant>;

// What a channel writes into the rows of each of its loans: its
// classification codes and how its loans are numbered, verified and
// scheduled. Read for every row.
struct BookingCodes {
    QString agreementSuffix;  // behind the order id and agreement number
    QString nasabahGroup2, nasabahGroup3;
    std::array<QString, 7> kodeGroup;  // kredit.kode_group1 .. 7
    QString kodeChanelling;
    QString verifikasi;
    QString flgAnnuitas;
    QString kodeDati;     // the loan's region in the regulator rows
    QString sumberDana;   // slik_kredit.sumber_dana
    QString slikJenisKredit, slikKategoriDebitur, slikJenisPenggunaan, slikProgramPemerintah;
    QString sektorEkonomi;
    QString apoloJenis, apoloJenisPenggunaan, apoloSumberDanaPelunasan;
    bool custody = true;          // the vehicle title's custody rows
    bool alwaysExtended = false;  // the extended schedule engine whatever AKTIF_SKEMA_JT says
    bool rateIsAnnuity = true;
    QString restructureProduct;   // the type-700 product on the day-25 rule
};

// What every applicant of one run shares, read by its first applicant and
// kept for the others: the channel's codes, the product's loan type, the
// offices' codes and the regions the file's codes find.
struct BookingRunShared {
    bool codesRead = false;
    BookingCodes codes;
    QHash<QString, QString> loanTypes;  // by product
    bool officesRead = false;
    QString sandiCabangKantor, sandiCabangLogin, kotaLogin;
    QHash<QString, QHash<QString, QString>> regions;  // by the row's region codes
    // The schedule's settings and the programme's holidays, as the run's
    // other settings, read once for it.
    bool scheduleSettingsRead = false;
    loan::rules::ScheduleSettings scheduleSettings;
};

// The numbers of one row, drawn beforehand from the blocks of its batch.
struct ApplicantNumbers {
    QString nasabah_id;  // a new customer's only
    QString no_rekening;
    QString no_spk;
    QString nomor_jaminan;
    QString agunan_id;
    qint64 jaminanId = 0;  // the custody rows' keys
    qint64 dokumenId = 0;
};

class ApplicantBooking {
public:
    ApplicantBooking(const BookingBatch& batch, const ApplicantValues& row);
    virtual ~ApplicantBooking() = default;

    // Whether data_yib already holds the row's agreement number.
    virtual bool alreadyBooked() const;
    // Reads and draws what the script needs. Empty when the row can be
    // booked, else the reason it cannot (shown to the operator). Raises
    // zdb::DbError.
    virtual QString prepare();
    // After a failed save: when one of the drawn numbers has been stored
    // meanwhile, draws the next free ones and answers true.
    virtual bool redrawNumbers();
    QStringList script() const;

    // A booking of a batched run: what the run shares, and the customer of
    // the identity number as the batch's one look-up found it (empty: none).
    void shareRun(BookingRunShared* shared) { shared_ = shared; }
    void setKnownCustomer(const QString& nasabah_id);
    // prepare() leaves the numbers to useNumbers().
    void deferNumbers() { deferNumbers_ = true; }
    void useNumbers(const ApplicantNumbers& n);
    // The numbers this row needs from the blocks of its batch.
    bool needsCustomerNumber() const { return newCustomer_; }
    bool needsCustody() const { return codes_.custody; }
    const QString& agunan_id() const { return agunan_id_; }
    const QDate& realisasi() const { return realisasi_; }
    // The row's numbers drawn one by one, as a row outside a batch draws
    // them.
    void drawNumbers();

    const QString& nasabah_id() const { return nasabah_id_; }
    bool newCustomer() const { return newCustomer_; }
    const QString& no_rekening() const { return no_rekening_; }
    const QString& no_spk() const { return no_spk_; }
    const QString& kode_integrasi() const { return kode_integrasi_; }
    const QString& collateralNumber() const { return nomor_jaminan_; }
    int billCount() const { return int(bills_.size()); }

protected:
    // The channel's codes of this row; the fintech partners' settings here.
    virtual BookingCodes readCodes() const;
    // The account the loan is paid into and collected from.
    virtual QString instalmentAccount() const { return batch_.tabunganAngsuran; }
    // Statements between the customer's and the loan's.
    virtual QStringList savingsStatements() const { return {}; }

    QString text(const char* column) const;
    const BookingBatch& batch() const { return batch_; }
    const BookingCodes& codes() const { return codes_; }
    // A region read after the codes (a channel that reads it later in the row).
    void setLoanRegion(const QString& kodeDati) { codes_.kodeDati = kodeDati; }

private:
    QDate date(const char* column) const;
    void readRegions();

    QStringList applicantStatements() const;
    QStringList customerStatements() const;
    QString loanStatement() const;
    QString billStatement() const;
    QStringList regulatorStatements() const;
    QStringList custodyStatements() const;

    BookingBatch batch_;
    ApplicantValues row_;
    BookingRunShared* shared_ = nullptr;
    bool customerKnown_ = false;
    QString knownCustomer_;
    bool deferNumbers_ = false;
    // The numbers came from a block drawn before the row's save: its script
    // makes sure no agreement number was typed meanwhile.
    bool blockNumbers_ = false;
    qint64 jaminanId_ = 0;
    qint64 dokumenId_ = 0;
    BookingCodes codes_;

    QString nasabah_id_;
    QString existingNoId_;
    bool newCustomer_ = false;
    QString typeKredit_;
    QString kode_integrasi_;
    QDate realisasi_;
    QDate jatuhTempo_;
    int instalments_ = 0;
    Amount plafond_;
    QString no_rekening_;
    QString no_spk_;
    QString nomor_jaminan_;
    QString agunan_id_;
    QString sandiCabangKantor_;
    QString sandiCabangLogin_;
    QString kotaLogin_;
    using Bill = BillRow;
    std::vector<Bill> bills_;
    // Region look-ups of the customer: ids, names and codes by key.
    QHash<QString, QString> region_;
};

}  // namespace partner
