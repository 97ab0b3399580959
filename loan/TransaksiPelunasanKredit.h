#pragma once
// "Transaksi Pelunasan Kredit": the teller's full payoff of a loan. Loading
// the loan shows its quotation (from the approved waiver of the outside
// loan system, else from its payoff view) with the nine components and
// their waivers, and offers the codes of the loan's state: a performing
// loan (300, 310, 320), a written-off loan (900, 910, 920) or the sale of
// foreclosed collateral (700, 710), paid in cash, from savings or through a
// GL account. "Simpan" checks the amounts, the source and the GL roles,
// asks an authoriser above the teller's limit, and books the payoff with
// its side rows, balances and journal in one transaction that first locks
// the loan (PayoffStore); "Validasi" and "Cetak" print it. After a save the
// screen stays locked until "Reset Form".

#include "loan/LoanTellerForm.h"
#include "loan/PayoffStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>

class Tfr_TransaksiPelunasanKredit : public LoanTellerForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPelunasanKredit(QWidget* parent = nullptr);
    ~Tfr_TransaksiPelunasanKredit() override;

    QLineEdit *jml_total_et = nullptr, *jml_total_waive = nullptr;
    QLabel* lbl_pokok = nullptr;
    // The nine components and their waivers, in component order
    // (loan::rules::PayoffPart).
    QLineEdit* jml_komponen[loan::rules::PayoffPartCount] = {};
    QLineEdit* jml_disc[loan::rules::PayoffPartCount] = {};
    QLabel* lbl_saldo_simpanan = nullptr;

    QString LoanState() const { return quote_.status_kredit; }
    // How long a save whose reply was lost looks its outcome up.
    int LookUpSeconds = kSaveLookUpSeconds;

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_resetClick();
    void cb_kode_transaksiClick();
    void no_rekeningExit();
    void bt_search_rekClick();
    void jml_setoran_allChange();
    void jml_dendaExit();
    void bt_search_rek_sumber_tujuanClick();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();
    void bt_saveClick();
    void bt_validasiClick();
    void bt_print_bsaClick();

private:
    bool cardApplies(const QString& code) const override;
    loan::rules::PayoffAmounts components() const;
    loan::rules::PayoffAmounts waivers() const;
    void resetScreen();
    void proposeReceipt(bool payoffRowsOnly);
    QList<QWidget*> groups() const;
    void setGroupsEnabled(bool enabled);
    // The checks of an account typed or picked, then its loading; false
    // when the account was refused.
    bool loadAccount(const QString& account);
    void showQuote();
    void setHints();
    // What the screen does once the save's outcome is known.
    void payoffSaved(SaveOutcome outcome);

    loan::rules::PayoffQuote quote_;
    qint64 savingId_ = 0;
};

inline Tfr_TransaksiPelunasanKredit* fr_TransaksiPelunasanKredit = nullptr;
