#pragma once
// The booking of one staged loan of the WUG partner: its customer (the
// bank's customer of that identity number, else a copy of the staged
// borrower), the loan as a copy of the staged loan under the bank's own
// numbers and codes, its staged billing schedule moved by the grace days,
// the regulator rows, the custody rows of its staged collateral, and the
// staged loan and borrower marked sent, as one script that the screen saves
// in one transaction.
//
// The script starts by taking the staged loan and its borrower (locked, and
// refused unless both still wait), so of two workstations booking the same
// loan one books it and the other is refused, and a borrower never becomes
// two customers. Everything else is read and drawn before the script is
// built; the numbers sit on unique keys and redrawNumbers() takes the next
// free ones after a clash.

#include "partner/BookingStatements.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace partner {

// The values of the run, as the screen and its settings give them.
struct WugBookingBatch {
    QString kode_integrasi;
    QString kode_produk;
    QString kode_kantor;
    Amount jml_suku_bunga;  // percent a year
    QDate tgl_pengikatan;
    QDate tgl_transaksi;    // the realisation date
    QString typeKolek;
    QString satuanWaktu;
    QString tabunganAngsuran;  // the bank's account for every loan's instalments
    bool integrasiIsProduk = true;  // KRE_KODE_INTEGRASI_KODE_PRODUK "YA"
    QString graceText;      // GRACE_PERIOD_WUG as stored
    int graceDays = 0;      // the same, read as a number
    QString sandiBank;      // the bank's own regulator institution code
};

// Reads the run's settings (each created with its default when missing).
// Raises zdb::DbError.
WugBookingBatch ReadWugSettings();
// Why a run with these values cannot start: without a product, office or
// integration code the loans would have no numbers or no product; without
// the instalment savings account no loan could be paid; grace days that are
// no number would move the bills by a guess. Empty when it can.
QString WugRunRefusal(const WugBookingBatch& batch);

// A row of the list: a staged loan waiting to be sent.
struct WugStagedLoan {
    QString no_rekening;  // the partner's loan number
    QString nasabah_id;   // the staged borrower
    QString nama_nasabah;
};

class WugBooking {
public:
    WugBooking(const WugBookingBatch& batch, const WugStagedLoan& loan);

    // Reads and draws what the script needs. Empty when the row can be
    // booked, else the reason it cannot. A borrower that is not waiting on
    // the business date (already sent, staged for another date, or without
    // an identity number) leaves the loan waiting: skipped() answers true.
    // Raises zdb::DbError.
    QString prepare();
    bool skipped() const { return skipped_; }
    // After a failed save: when one of the drawn numbers has been stored
    // meanwhile, draws the next free ones and answers true.
    bool redrawNumbers();
    QStringList script() const;

    const QString& nasabah_id() const { return nasabah_id_; }
    bool newCustomer() const { return newCustomer_; }
    const QString& no_rekening() const { return numbers_.no_rekening; }
    const QString& kode_integrasi() const { return kode_integrasi_; }
    int billCount() const { return int(bills_.size()); }

private:
    void drawNumbers();
    QStringList customerStatements() const;
    QStringList loanStatements() const;
    QStringList custodyStatements() const;

    WugBookingBatch batch_;
    WugStagedLoan loan_;

    bool skipped_ = false;
    QString no_id_;
    QString nasabah_id_;
    QString existingNoId_;  // the reused customer's identity number
    bool newCustomer_ = false;
    QString typeKredit_;
    QString kode_integrasi_;
    QDate realisasi_;
    QDate jatuhTempo_;
    int instalments_ = 0;
    Amount plafond_;
    LoanNumbers numbers_;
    CustodyNumbers custody_;
    QString sandiCabangKantor_;
    QString sandiCabangLogin_;
    std::vector<BillRow> bills_;
};

}  // namespace partner
