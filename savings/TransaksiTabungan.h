#pragma once
// "Transaksi Tabungan": the teller books one savings transaction at a time:
// a cash deposit or withdrawal (100, 200), a deposit or withdrawal against
// a GL account (102, 202), a transfer to another savings account (204) and
// the closing of an account. The screen proposes the receipt number, checks
// the account, the counter account, the GL account, the loan and the
// receipt card, and shows the closing arithmetic; "Simpan" checks, asks an
// authoriser (and, for a cash withdrawal, a one-time code) and books the
// rows with their balances and journals in one transaction; "Validasi",
// "Slip" and "Slip Pemindah Bukuan" print the saved transaction from its
// journal. After a save the screen stays locked until "Reset Form".

#include "core/FormTemplate.h"
#include "core/NumberTemplates.h"
#include "core/SaveScript.h"
#include "platform/money/Amount.h"
#include "savings/rules/TellerRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_TransaksiTabungan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiTabungan(QWidget* parent = nullptr);
    ~Tfr_TransaksiTabungan() override;

    // The three input groups.
    QGroupBox* gb_rekening = nullptr;
    QGroupBox* gb_transaksi = nullptr;
    QGroupBox* gb_jumlah = nullptr;

    QComboBox* cb_kode_transaksi = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek_tabungan = nullptr;
    QToolButton* bt_search_rek_tabkredit = nullptr;
    QLineEdit *nm_produk = nullptr, *no_alternatif = nullptr, *kode_group1 = nullptr, *nasabah_id = nullptr;
    QLineEdit *nm_nasabah = nullptr, *alamat_nasabah = nullptr;
    QLabel* lbl_kode_group1 = nullptr;
    QDateEdit* tgl_register = nullptr;
    QDateEdit* tgl_jt_tempo = nullptr;
    QLabel* lbl_tgl_jt_tempo = nullptr;
    QLineEdit* jml_saldo = nullptr;
    QLabel* lbl_saldo = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QComboBox* cb_sandi_transaksi = nullptr;
    QLineEdit* jml_setoran = nullptr;
    QLineEdit* jml_penarikan = nullptr;
    QLineEdit* jml_adm_penutupan = nullptr;
    QLineEdit* jml_selisih_penutupan = nullptr;
    QLineEdit* jml_total_terima = nullptr;
    QLineEdit* Biaya_tagih = nullptr;
    QLineEdit* jml_saldo_transaksi = nullptr;
    QLabel* lbl_saldo_transaksi = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QCheckBox* chk_tutup_transaksi = nullptr;
    QCheckBox* chk_masuk_blokir = nullptr;
    QLineEdit* no_bss = nullptr;
    QLineEdit* nm_group3 = nullptr;
    QToolButton* bt_group3 = nullptr;
    QLineEdit* no_rek_kredit = nullptr;
    QWidget* pn_COA = nullptr;
    QLineEdit *no_rek_coa = nullptr, *nm_rek_coa = nullptr;
    QToolButton* bt_search_rek_coa = nullptr;
    QWidget* pn_rek_tab = nullptr;
    QLineEdit *no_rek_sumber_tujuan = nullptr, *nm_rek_sumber_tujuan = nullptr, *jml_saldo_simpanan = nullptr;
    QLabel* lbl_saldo_simpanan = nullptr;
    QToolButton* bt_search_rek_sumber_tujuan = nullptr;
    QPushButton *bt_reset = nullptr, *bt_slip_pemindahbukuan = nullptr, *bt_slip = nullptr, *bt_validasi = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr, *bt_foto_ttd = nullptr;

    // What the last save left for the prints.
    qint64 LastTabtransId() const { return lastTabtransId_; }
    QString LastApproverId() const { return approverId_; }
    QTime SaveTime() const { return saveTime_; }
    // The texts the last print used (validation block, slip title).
    QString LastPrintText() const { return lastPrintText_; }
    QString LastSlipTitle() const { return lastSlipTitle_; }

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_resetClick();
    void cb_kode_transaksiClick();
    void chk_tutup_transaksiClick();
    void jml_setoranChange();
    void no_rekeningExit();
    void bt_search_rek_tabunganClick();
    void bt_search_rek_tabkreditClick();
    void no_rek_sumber_tujuanExit();
    void bt_search_rek_sumber_tujuanClick();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();
    void no_rek_kreditExit();
    void no_bssChange();
    void no_bssExit();
    void bt_group3Click();
    void bt_foto_ttdClick();
    void bt_cancelClick();
    void bt_saveClick();
    void bt_validasiClick();
    void bt_slipClick();
    void bt_slip_pemindahbukuanClick();

protected:
    void done(int result) override;

private:
    // The account as it was entered (stored facts for the save's checks).
    struct AccountFacts {
        QString kode_kantor;
        QString branch;
        QString userBranch;
        QString kode_integrasi;
        QString kode_produk;
        QString alamat;
    };
    QString code() const;
    QString codeText() const;
    QString codeTob() const;
    Amount amountOf(const QLineEdit* e) const;
    void setAmount(QLineEdit* e, Amount a);
    void setInputEnabled(bool enabled);
    void setPanels();
    void setMemo();
    // The account's facts onto the screen once its number is entered.
    void showAccount();
    bool loadAccount(const QString& account, bool askBranch);
    void applyWithdrawalRequest();
    bool checkCard(bool leaving);
    QString proposeReceipt();
    savings::rules::TellerEntry entry() const;
    savings::rules::ValidationFacts validationFacts() const;
    // The journal check of the prints: false (after an error_log row) when
    // the saved row has no journal.
    bool journalPosted();
    // The validation block: the transaction line or the journal lines.
    QString validationBlock(savings::rules::ValidationUse use, bool* journalMissing);

    // What "Simpan" does with the outcome of its save.
    void saved(SaveOutcome outcome);

    bool creating_ = true;
    bool modulBss_ = true;
    // The receipt number shown is drawn only by the save.
    ProposedNumber receipt_;
    QString cardNumber_;
    qint64 lastTabtransId_ = 0;
    QString approverId_ = QStringLiteral("0");
    QTime saveTime_;
    AccountFacts account_;
    QString lastPrintText_;
    QString lastSlipTitle_;
    // The save of the transaction on screen, kept until its outcome is
    // known (core/SaveScript.h), with the main row it writes and its code.
    SaveAction save_{QStringLiteral("fr_TransaksiTabungan")};
    qint64 savingTabtransId_ = 0;
    QString savingCode_;
};

inline Tfr_TransaksiTabungan* fr_TransaksiTabungan = nullptr;
