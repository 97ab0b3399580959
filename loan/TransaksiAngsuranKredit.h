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

#include "core/NumberTemplates.h"
#include "core/FormTemplate.h"
#include "loan/InstalmentStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <optional>

class Tfr_TransaksiAngsuranKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAngsuranKredit(QWidget* parent = nullptr);
    ~Tfr_TransaksiAngsuranKredit() override;

    QGroupBox* grp_jenis_transaksi = nullptr;
    QComboBox* cb_kode_transaksi = nullptr;

    QGroupBox* grp_data_rekening = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek = nullptr;
    QLineEdit *nm_produk = nullptr, *nasabah_id = nullptr, *nm_nasabah = nullptr, *alamat_nasabah = nullptr;
    QPushButton* bt_foto_ttd = nullptr;
    QLineEdit *jml_pinjaman = nullptr, *jml_angsuran = nullptr, *type_kredit = nullptr;
    QDateEdit *tgl_realisasi = nullptr, *tgl_jt_tempo = nullptr;
    QLineEdit* jml_sisa_pinjaman = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* master_nm_group3 = nullptr;

    QGroupBox* grp_tunggakan = nullptr;
    QLineEdit *jml_tunggakan_pokok = nullptr, *jml_tunggakan_bunga = nullptr, *jml_tunggakan_denda = nullptr,
              *jml_tunggakan_adm = nullptr;
    QGroupBox* grp_tagihan = nullptr;
    QLineEdit *jml_tagihan_pokok = nullptr, *jml_tagihan_bunga = nullptr, *jml_tagihan_denda = nullptr,
              *jml_tagihan_adm = nullptr;
    QGroupBox* grp_info_pelunasan = nullptr;
    QLineEdit *jml_pelunasan_pokok = nullptr, *jml_pelunasan_bunga = nullptr, *jml_pelunasan_denda = nullptr,
              *jml_pelunasan_adm = nullptr;

    QGroupBox* grp_setoran = nullptr;
    QLineEdit *jml_setoran_all = nullptr, *jml_setelah_transaksi = nullptr;
    QPushButton* bt_get_pelunasan = nullptr;

    QGroupBox* grp_rincian_transaksi = nullptr;
    QLineEdit *jml_setor_pokok = nullptr, *jml_setor_bunga = nullptr, *jml_setor_denda = nullptr, *jml_setor_adm = nullptr,
              *jml_setor_tab = nullptr, *jml_setor_biaya_tagih = nullptr, *jml_setor_disc_denda = nullptr,
              *jml_setor_disc_angsuran = nullptr, *jml_setor_disc_pokok = nullptr, *jml_setor_disc_bunga = nullptr;
    QDateEdit *tgl_transaksi = nullptr, *tgl_transfer = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QSpinBox* angsuran_ke = nullptr;
    QComboBox* cb_kolek = nullptr;
    QLineEdit* keterangan = nullptr;
    QLineEdit* no_bss = nullptr;
    QLineEdit* nm_group3 = nullptr;
    QToolButton* bt_group3 = nullptr;
    QPushButton *bt_get_denda = nullptr, *bt_get_penalty = nullptr;

    QWidget* panel_coa = nullptr;
    QGroupBox* grp_rek_coa = nullptr;
    QLineEdit *no_rek_coa = nullptr, *nm_rek_coa = nullptr;
    QToolButton* bt_search_rek_coa = nullptr;

    QWidget* panel_tabungan = nullptr;
    QGroupBox* grp_rek_tujuan = nullptr;
    QLineEdit *no_rek_sumber_tujuan = nullptr, *nm_rek_sumber_tujuan = nullptr, *jml_saldo_simpanan = nullptr;
    QToolButton* bt_search_rek_sumber_tujuan = nullptr;
    QLabel* lbl22 = nullptr;

    QPushButton *bt_print_bsa = nullptr, *bt_validasi = nullptr, *bt_save = nullptr, *bt_cancel = nullptr,
                *bt_riwayat = nullptr, *bt_reset = nullptr, *bt_jadwal = nullptr;

    // What the last save left for the prints.
    qint64 LastKretransId() const { return lastKretransId_; }
    QString ApproverName() const { return approverName_; }
    QTime SaveTime() const { return timeOfDay_; }
    // The parameters of the last print, for the prints' tests.
    const QHash<QString, QVariant>& LastPrintParameters() const { return lastPrint_; }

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
    void no_bssExit();
    void bt_group3Click();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();
    void no_rek_sumber_tujuanExit();
    void bt_search_rek_sumber_tujuanClick();
    void bt_jadwalClick();
    void bt_riwayatClick();
    void bt_foto_ttdClick();
    void bt_cancelClick();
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
    void done(int result) override;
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
    // Locks the screen; the card, the programme's marks and the notice.
    loan::PaymentExtras paymentExtras(const loan::rules::PaymentRow& row, Amount total, const QString& noticeText,
                                      bool accrualShare);
    void runPayment(const loan::rules::PaymentRow& row, const loan::rules::SavingsLegFacts& legs, loan::PaymentStart start,
                    const loan::PaymentExtras& extras);

    QString code() const;
    QString codeText() const;
    QString codeTob() const;
    Amount amountOf(const QLineEdit* e) const;
    void setAmount(QLineEdit* e, Amount a);
    loan::rules::PaymentParts parts() const;
    QList<QLineEdit*> amountFields() const;
    virtual void resetScreen();
    void proposeReceipt();
    void setPanels(int height);
    void setGroupsEnabled(bool enabled);
    // The loan's facts onto the screen and the figures of its bills;
    // `fromPicker` takes the picker's variant.
    void showLoan(const loan::PaymentLoan& l, bool fromPicker);
    virtual void showFigures();
    void setHints();
    void checkHours();
    virtual void recomputeTotal();
    // The split of a total may run: a loan is loaded and the total is open.
    bool splitAllowed() const;
    // The split of a total shown in the payment's parts.
    void showSplit(const loan::rules::SplitResult& split);
    // The collector card of the typed number: false after its warning.
    bool checkCard();
    void sameDayWarning();
    QString activityText(const QString& prefix) const;

    bool modulBss_ = true;
    bool creating_ = true;
    loan::PaymentLoan loan_;
    loan::rules::ArrearsAndBill bills_;
    QString loanBranch_;
    QString userBranch_;
    QString cardNumber_;
    QTime timeOfDay_;
    QString approverId_ = QStringLiteral("0");
    // The receipt number shown is drawn only by the save.
    ProposedNumber receipt_;
    QString approverName_;
    qint64 lastKretransId_ = 0;
    QHash<QString, QVariant> lastPrint_;
    // What "Simpan" does with the outcome of its save.
    void saved(SaveOutcome outcome);
    // The save of the payment on screen, kept until its outcome is known
    // (core/SaveScript.h), with what the screen needs after it.
    SaveAction save_;
    qint64 savingKretransId_ = 0;
    bool savingVerified_ = false;
    QString savingCode_;
};

inline Tfr_TransaksiAngsuranKredit* fr_TransaksiAngsuranKredit = nullptr;

// The loan picker limited by `where2` (" AND ..."): the chosen account, or
// nullopt when nothing was chosen or the loan is unverified or written off
// (each said).
std::optional<QString> PickPayableLoan(QWidget* owner, const QString& where2);
