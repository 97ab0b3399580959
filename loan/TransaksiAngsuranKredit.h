#pragma once
// "Transaksi Angsuran Kredit": the teller's instalment or part-payoff
// payment of a verified running loan. Loading the loan shows its quality
// class, arrears, current bill and payoff figures and proposes the total,
// which is split over the unpaid schedule as the save will post it; the
// teller pays in cash ("300"), from savings ("310") or through a GL account
// ("320"), with the collector's receipt card. "Simpan" checks, asks an
// authoriser when the limit or the date needs one, and books the payment
// with its savings legs, balances and journal in one transaction;
// "Validasi" and "Cetak" print the saved payment. After a save the screen
// stays locked until "Reset Form".

#include "loan/LoanTellerForm.h"
#include "loan/SaveLock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <optional>

class Tfr_TransaksiAngsuranKredit : public LoanTellerForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAngsuranKredit(QWidget* parent = nullptr);
    ~Tfr_TransaksiAngsuranKredit() override;

    QGroupBox* grp_tunggakan = nullptr;
    QLineEdit *jml_tunggakan_pokok = nullptr, *jml_tunggakan_bunga = nullptr, *jml_tunggakan_denda = nullptr,
              *jml_tunggakan_adm = nullptr;
    QGroupBox* grp_tagihan = nullptr;
    QLineEdit *jml_tagihan_pokok = nullptr, *jml_tagihan_bunga = nullptr, *jml_tagihan_denda = nullptr,
              *jml_tagihan_adm = nullptr;
    QLineEdit *jml_pelunasan_pokok = nullptr, *jml_pelunasan_bunga = nullptr, *jml_pelunasan_denda = nullptr,
              *jml_pelunasan_adm = nullptr;

    QPushButton* bt_get_pelunasan = nullptr;

    QLineEdit *jml_setor_pokok = nullptr, *jml_setor_bunga = nullptr, *jml_setor_denda = nullptr, *jml_setor_adm = nullptr,
              *jml_setor_tab = nullptr, *jml_setor_biaya_tagih = nullptr, *jml_setor_disc_denda = nullptr,
              *jml_setor_disc_angsuran = nullptr, *jml_setor_disc_pokok = nullptr, *jml_setor_disc_bunga = nullptr;
    QSpinBox* angsuran_ke = nullptr;
    QPushButton *bt_get_denda = nullptr, *bt_get_penalty = nullptr;

    QLabel* lbl22 = nullptr;
    QPushButton* bt_jadwal = nullptr;

    QTime SaveTime() const { return timeOfDay_; }

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_resetClick();
    void cb_kode_transaksiClick();
    void no_rekeningExit();
    void bt_search_rekClick();
    virtual void jml_setoran_allExit();
    void jml_setor_dendaExit();
    void bt_get_dendaClick();
    void bt_get_penaltyClick();
    void bt_get_pelunasanClick();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();
    void bt_search_rek_sumber_tujuanClick();
    void bt_jadwalClick();
    virtual void bt_saveClick();
    virtual void bt_validasiClick();
    virtual void bt_print_bsaClick();

protected:
    // The back-dated variant ("Koreksi Transaksi Angsuran Kredit"): the
    // transaction date stays editable, the discounts are not switched by the
    // waiver module, every payment way answers to the teller's limit, and
    // the journal and the month's figures are queued for the server.
    // Variants of the screen under their own form name and caption.
    Tfr_TransaksiAngsuranKredit(QWidget* parent, const QString& formName, const QString& caption, bool correction);
    const bool correction_ = false;
    // The validation print waits for the payment's journal, except on a
    // screen whose journal is left to the server's runner.
    bool validationNeedsJournal_ = true;
    // Hooks of the variants: the figures of a loaded loan, what follows its
    // load, the total of the parts, the typed total, the save.
    virtual void loanShown() {}
    // Steps of the save the variants share; each false stops the save
    // after its message.
    bool checkPaymentWay();
    // The payment row of the screen's fields, the accrued-interest share
    // it settles (true when the share is taken), the paying account's leg.
    loan::rules::PaymentRow paymentRow(const loan::rules::PaymentParts& p, const QString& paying) const;
    bool takeAccrualShare(loan::rules::PaymentRow& row, const loan::PaymentStart& start) const;
    // Whether `row` settles the share, and the share by the payment's id.
    bool sharesAccrual(const loan::rules::PaymentRow& row) const;
    void shareAccrual(loan::rules::PaymentRow& row, const loan::PaymentStart& start) const;
    loan::rules::SavingsLegFacts savingsLegs(const QString& paying) const;
    // The savings legs of `row` (the compulsory-savings account with them)
    // and its journal checked in memory: every line with its account, the
    // two sides equal; false after the message.
    bool checkedLegs(const loan::rules::PaymentRow& row, const QString& paying, const loan::rules::PaymentAccounts& accounts,
                     loan::rules::SavingsLegFacts& legs) const;
    // More than this month's bills: `forced` when the teller goes on with
    // an authoriser.
    // The loan's payments beyond the bills up to the end of the month need
    // an authoriser (every type but credit lines and programme loans).
    bool heldToTheMonthsBills() const;
    bool askBeyondBill(const loan::rules::PaymentParts& p, bool& forced);
    bool followsSchedule(const loan::rules::PaymentParts& p);
    bool checkCounterSide(Amount total, QString& paying, loan::rules::PaymentAccounts& accounts);
    loan::rules::RequestFacts requestFacts(const loan::rules::PaymentRow& row, const loan::rules::PaymentParts& p,
                                           Amount total) const;
    virtual QString requestText(const loan::rules::PaymentRow& row, const loan::rules::PaymentParts& p, Amount total) const;
    // The authoriser when `needed`: false when refused; the approver on `row`.
    bool askAuthoriser(bool needed, bool forced, Amount total, const QString& text, loan::rules::PaymentRow& row,
                       QString& noticeText);
    // The card, the programme's marks and the notice (the screen locked).
    loan::PaymentExtras paymentExtras(const loan::rules::PaymentRow& row, Amount total, const QString& noticeText,
                                      bool accrualShare);
    // The save; the row is booked at `start`'s time. `locked` is released
    // as the save is sent.
    void runPayment(const loan::rules::PaymentRow& row, const loan::rules::SavingsLegFacts& legs, loan::PaymentStart start,
                    const loan::PaymentExtras& extras, loan::SaveLock& locked);

    loan::rules::PaymentParts parts() const;
    QList<QLineEdit*> amountFields() const;
    virtual void resetScreen();
    void proposeReceipt();
    void setPanels(int height);
    QList<QWidget*> groups() const;
    void setGroupsEnabled(bool enabled);
    // The groups, "Jadwal" and "Simpan" locked for the save; unless the save
    // is sent, "Simpan" alone is given back.
    loan::SaveLock lockForSave();
    // The loan's facts onto the screen and the figures of its bills;
    // `fromPicker` takes the picker's variant.
    void showLoan(const loan::PaymentLoan& l, bool fromPicker);
    virtual void showFigures();
    void setHints();
    virtual void recomputeTotal();
    // The split of a total may run: a loan is loaded and the total is open.
    bool splitAllowed() const;
    // The split of a total shown in the payment's parts.
    void showSplit(const loan::rules::SplitResult& split);

    loan::rules::ArrearsAndBill bills_;
    // What "Simpan" does with the outcome of its save.
    void saved(SaveOutcome outcome);
    qint64 savingKretransId_ = 0;
};

inline Tfr_TransaksiAngsuranKredit* fr_TransaksiAngsuranKredit = nullptr;

// The loan picker limited by `where2` (" AND ..."): the chosen account, or
// nullopt when nothing was chosen or the loan is unverified or written off
// (each said).
std::optional<QString> PickPayableLoan(QWidget* owner, const QString& where2);
