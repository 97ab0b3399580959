#pragma once
// The booking of one shop-owner programme (LANTO) prospect: its customer
// (found by identity number or copied from the partner's record), its
// programme savings account (reused or new), its loan with the billed
// instalments, the regulator rows, the custody rows of its vehicle title,
// and the core numbers written back into the partner schema, as one script
// that the screen saves in one transaction.
//
// The script starts by taking the prospect (locked, and refused unless it
// still waits at status 4), so of two workstations booking the same
// prospect one books it and the other is refused. Everything else is read
// and drawn before the script is built; the numbers sit on unique keys and
// redrawNumbers() takes the next free ones after a clash.

#include "partner/BookingStatements.h"
#include "partner/rules/LantoRules.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

namespace partner {

// The values of the run, as the screen and its settings give them.
struct LantoBatch {
    QString kode_integrasi;
    QString kode_produk;
    QString kode_kantor;
    QDate tgl_pengikatan;
    QDate tgl_transaksi;      // the realisation date
    QString verifikasi;       // "0" with LANTO_VERIFIKASI_DATA "MANUAL", else "1"
    QString typeKolek;
    QString satuanWaktu;
    QString integrasiTab;     // KRE_INTEGRASI_TAB_LANTO
    QString produkTab;        // KRE_PRODUK_TAB_LANTO
    bool integrasiIsProduk = true;  // TAB_KODE_INTEGRASI_KODE_PRODUK "YA"
    std::array<QString, 6> kodeGroup;
    QString kodeSo;
    QString sandiBank;        // SANDI_BANK_KANTOR_LANTO
    std::array<QString, 3> tabGroup;
    QString savingsTemplate;  // TAB_TEMPLATE_NO_REKENING
    QString emailDomain;      // LANTO_DOMAIN_EMAIL_NASABAH
};

// Reads the run's settings (each created with its default when missing).
// Raises zdb::DbError.
LantoBatch ReadLantoSettings();
// Why a run with these values cannot start: an empty product, office,
// integration code or savings product would book loans and savings
// accounts without their numbers. Empty when it can.
QString LantoRunRefusal(const LantoBatch& batch);

// A row of the list: a partner loan whose prospect waits.
struct LantoProspect {
    qint64 prospek_id = 0;
    QString no_perjanjian;
    QString nasabah_id;   // the partner's customer
    QString nama_nasabah;
};

class LantoBooking {
public:
    LantoBooking(const LantoBatch& batch, const LantoProspect& prospect);

    // Reads and draws what the script needs. Empty when the row can be
    // booked, else the reason it cannot. A partner customer without an
    // identity number is skipped: identityMissing() answers true after.
    // Raises zdb::DbError.
    QString prepare();
    bool identityMissing() const { return identityMissing_; }
    // After a failed save: when one of the drawn numbers has been stored
    // meanwhile, draws the next free ones and answers true.
    bool redrawNumbers();
    QStringList script() const;

    const QString& nasabah_id() const { return nasabah_id_; }
    bool newCustomer() const { return newCustomer_; }
    const QString& no_rekening() const { return no_rekening_; }
    const QString& no_spk() const { return no_spk_; }
    const QString& no_rekening_tab() const { return no_rekening_tab_; }
    bool newSavings() const { return newSavings_; }
    const QString& agunan_id() const { return agunan_id_; }
    int billCount() const { return int(bills_.size()); }

private:
    QString partnerText(const char* column) const;
    void drawNumbers();
    QStringList customerStatements() const;
    QStringList savingsStatements() const;
    QStringList loanStatements() const;
    QString billStatement() const;
    QStringList regulatorStatements() const;
    QStringList custodyStatements() const;

    LantoBatch batch_;
    LantoProspect prospect_;
    QHash<QString, QVariant> partner_;  // the partner's customer, by lower-case column
    QHash<QString, QVariant> loan_;     // the partner's loan, by lower-case column

    bool identityMissing_ = false;
    QString no_id_;
    QString nasabah_id_;
    QString existingNoId_;  // the reused customer's identity number
    bool newCustomer_ = false;
    QString ktpKecamatan_, ktpKelurahan_, suratKecamatan_, suratKelurahan_;
    QString dati2_;          // the district code of the mailing address
    QString no_rekening_tab_;
    bool newSavings_ = false;
    QString typeKredit_;
    QDate realisasi_;
    QDate jatuhTempo_;
    int instalments_ = 0;
    int dueDay_ = 0;
    Amount plafond_;
    Amount rate_;
    QString no_rekening_;
    QString no_spk_;
    QString nomor_jaminan_;
    QString agunan_id_;
    QString sandiCabangKantor_;
    QString sandiCabangLogin_;
    std::vector<BillRow> bills_;
};

}  // namespace partner
