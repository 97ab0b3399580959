#pragma once
// The teller's form that takes money for a running loan: the instalment
// ("Transaksi Angsuran Kredit", with its correction and its variants) and
// the full payoff ("Transaksi Pelunasan Kredit"). Both pick a transaction
// code, load the loan's facts into "Data Rekening", take the collector's
// receipt card, pay in cash, from a savings account or through a GL
// account, check the teller's hours, save once per action and lock the
// screen until "Reset Form". What is the same lives here: the controls
// both show under their given names, the card's check, the paying
// accounts' panels and the close. What a payment is (its figures, its
// split, its save and prints) stays with each screen.

#include "core/NumberTemplates.h"
#include "loan/InstalmentStore.h"
#include "loan/LoanPostingForm.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <QVariant>

class QVBoxLayout;

class LoanTellerForm : public LoanPostingForm {
    Q_OBJECT
public:
    QGroupBox* grp_jenis_transaksi = nullptr;
    QComboBox* cb_kode_transaksi = nullptr;

    QGroupBox* grp_data_rekening = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek = nullptr;
    QLineEdit *nm_produk = nullptr, *nasabah_id = nullptr, *nm_nasabah = nullptr, *alamat_nasabah = nullptr;
    QPushButton* bt_foto_ttd = nullptr;
    QLineEdit *jml_pinjaman = nullptr, *jml_angsuran = nullptr, *type_kredit = nullptr, *jml_sisa_pinjaman = nullptr;
    QDateEdit *tgl_realisasi = nullptr, *tgl_jt_tempo = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* master_nm_group3 = nullptr;

    QGroupBox* grp_info_pelunasan = nullptr;
    QGroupBox* grp_setoran = nullptr;
    QLineEdit *jml_setoran_all = nullptr, *jml_setelah_transaksi = nullptr;

    QGroupBox* grp_rincian_transaksi = nullptr;
    QDateEdit *tgl_transaksi = nullptr, *tgl_transfer = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QComboBox* cb_kolek = nullptr;
    QLineEdit* keterangan = nullptr;
    QLineEdit* no_bss = nullptr;
    QLineEdit* nm_group3 = nullptr;
    QToolButton* bt_group3 = nullptr;

    QWidget* panel_coa = nullptr;
    QGroupBox* grp_rek_coa = nullptr;
    QLineEdit *no_rek_coa = nullptr, *nm_rek_coa = nullptr;
    QToolButton* bt_search_rek_coa = nullptr;

    QWidget* panel_tabungan = nullptr;
    QGroupBox* grp_rek_tujuan = nullptr;
    QLineEdit *no_rek_sumber_tujuan = nullptr, *nm_rek_sumber_tujuan = nullptr, *jml_saldo_simpanan = nullptr;
    QToolButton* bt_search_rek_sumber_tujuan = nullptr;

    QPushButton *bt_print_bsa = nullptr, *bt_validasi = nullptr, *bt_save = nullptr, *bt_cancel = nullptr,
                *bt_riwayat = nullptr, *bt_reset = nullptr;

    // What the last save left for the prints.
    qint64 LastKretransId() const { return lastKretransId_; }
    QString ApproverName() const { return approverName_; }
    // The parameters of the last print, for the prints' tests.
    const QHash<QString, QVariant>& LastPrintParameters() const { return lastPrint_; }

public slots:
    void no_bssExit();
    void bt_group3Click();
    void no_rek_sumber_tujuanExit();
    void bt_foto_ttdClick();

protected:
    // `formName` names the form and its save's token.
    LoanTellerForm(QWidget* parent, const QString& formName);
    // Apart from the other postings' question on leaving: at the counter a
    // loaded loan alone is no change, only what was typed after it.
    void done(int result) override;

    // The controls, each made where its screen's tab order puts it.
    void makeCodeGroup();
    // "Data Rekening"'s controls; each screen lays them out its own way.
    void makeAccountFields();
    void makeCardNumber(QWidget* g);
    void makeCollector(QWidget* g);
    void makeKolek(QWidget* g);
    void makeCoaPanel();
    // The savings panel; its "Saldo Simpanan" caption is returned.
    QLabel* makeSavingsPanel();
    void makePrintAndSaveButtons();
    // Tight rows and margins, so that the screen fits a 768-pixel display.
    void tighten(QVBoxLayout* layout);
    // The connections of the steps above.
    void connectSharedSteps();

    // The codes of kre_kode_trans in `codes` into the code box, the chosen
    // one kept, else `fallback` (the first when empty).
    void fillCodes(const QStringList& codes, const QString& fallback);
    QString code() const;
    QString codeText() const;
    QString codeTob() const;
    Amount amountOf(const QLineEdit* e) const;
    void setAmount(QLineEdit* e, Amount a);
    // The loan's facts into "Data Rekening" and its quality class on the
    // transaction date.
    void showLoanFacts(const loan::PaymentLoan& l);
    // "Kode Perkiraan : <account> - <name>" as the tooltip of `field`.
    static void hintAccount(QLineEdit* field, const QString& account);
    // The paying savings account's balance shown as the setting asks.
    void showSavingsBalance(QLabel* caption);
    void checkHours();
    void sameDayWarning();
    QString activityText(const QString& prefix) const;
    // False after the message while a save's outcome is not known or the
    // teller does not confirm the reset.
    bool resetConfirmed();

    // The name of the typed GL account a transfer books on
    // (loandesk::LoanGLAccountName); the field keeps the focus when refused.
    void showGLAccount(bool detailAlsoWhenLimited);
    // The collector card of the typed number: false after its warning.
    bool checkCard();
    // The card is looked up for the payment ways of the running loan; the
    // payoff of a written-off or foreclosed loan takes none.
    virtual bool cardApplies(const QString& code) const;

    bool modulBss_ = true;
    bool creating_ = true;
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
    bool savingVerified_ = false;
    QString savingCode_;
};
