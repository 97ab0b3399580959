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

#include "core/NumberTemplates.h"
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "loan/InstalmentStore.h"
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

class Tfr_TransaksiPelunasanKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPelunasanKredit(QWidget* parent = nullptr);
    ~Tfr_TransaksiPelunasanKredit() override;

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
    QLineEdit *jml_total_et = nullptr, *jml_total_waive = nullptr;

    QGroupBox* grp_setoran = nullptr;
    QLineEdit *jml_setoran_all = nullptr, *jml_setelah_transaksi = nullptr;

    QGroupBox* grp_rincian_transaksi = nullptr;
    QDateEdit *tgl_transaksi = nullptr, *tgl_transfer = nullptr;
    QLineEdit* nm_group3 = nullptr;
    QToolButton* bt_group3 = nullptr;
    QLineEdit *no_bss = nullptr, *no_kwitansi = nullptr;
    QComboBox* cb_kolek = nullptr;
    QLabel* lbl_pokok = nullptr;
    // The nine components and their waivers, in component order
    // (loan::rules::PayoffPart).
    QLineEdit* jml_komponen[loan::rules::PayoffPartCount] = {};
    QLineEdit* jml_disc[loan::rules::PayoffPartCount] = {};
    QLineEdit* keterangan = nullptr;

    QWidget* panel_tabungan = nullptr;
    QGroupBox* grp_rek_tujuan = nullptr;
    QLineEdit *no_rek_sumber_tujuan = nullptr, *nm_rek_sumber_tujuan = nullptr, *jml_saldo_simpanan = nullptr;
    QToolButton* bt_search_rek_sumber_tujuan = nullptr;
    QLabel* lbl_saldo_simpanan = nullptr;

    QWidget* panel_coa = nullptr;
    QGroupBox* grp_rek_coa = nullptr;
    QLineEdit *no_rek_coa = nullptr, *nm_rek_coa = nullptr;
    QToolButton* bt_search_rek_coa = nullptr;

    QPushButton *bt_reset = nullptr, *bt_riwayat = nullptr, *bt_print_bsa = nullptr, *bt_validasi = nullptr, *bt_save = nullptr,
                *bt_cancel = nullptr;

    // What the last save left for the prints.
    qint64 LastKretransId() const { return lastKretransId_; }
    QString ApproverName() const { return approverName_; }
    QString LoanState() const { return quote_.status_kredit; }
    // The parameters of the last print, for the prints' tests.
    const QHash<QString, QVariant>& LastPrintParameters() const { return lastPrint_; }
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
    void no_bssExit();
    void bt_group3Click();
    void no_rek_sumber_tujuanExit();
    void bt_search_rek_sumber_tujuanClick();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();
    void bt_riwayatClick();
    void bt_foto_ttdClick();
    void bt_cancelClick();
    void bt_saveClick();
    void bt_validasiClick();
    void bt_print_bsaClick();

protected:
    void done(int result) override;

private:
    QString code() const;
    QString codeText() const;
    QString codeTob() const;
    Amount amountOf(const QLineEdit* e) const;
    void setAmount(QLineEdit* e, Amount a);
    loan::rules::PayoffAmounts components() const;
    loan::rules::PayoffAmounts waivers() const;
    void fillCodes(const QStringList& codes);
    void resetScreen();
    void proposeReceipt(bool payoffRowsOnly);
    void setGroupsEnabled(bool enabled);
    // The checks of an account typed or picked, then its loading; false
    // when the account was refused.
    bool loadAccount(const QString& account);
    void showQuote();
    void setHints();
    void checkHours();
    bool checkCard();
    void sameDayWarning();
    QString activityText(const QString& prefix) const;
    // What the screen does once the save's outcome is known.
    void payoffSaved(SaveOutcome outcome);

    bool modulBss_ = true;
    bool creating_ = true;
    loan::PaymentLoan loan_;
    loan::rules::PayoffQuote quote_;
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
    // One save per payoff: after a lost reply the next Simpan looks the
    // same save up instead of writing the payoff again.
    SaveAction save_{QStringLiteral("fr_TransaksiPelunasanKredit")};
    qint64 savingId_ = 0;
    bool savingVerified_ = false;
    QString savingCode_;
};

inline Tfr_TransaksiPelunasanKredit* fr_TransaksiPelunasanKredit = nullptr;
