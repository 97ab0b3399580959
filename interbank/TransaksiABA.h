#pragma once
// "Transaksi ABA": one money movement on one placement with another bank:
// money placed into it from a GL account (102), interest credited to it net
// of tax (101), a withdrawal to a GL account (202) or a transfer to another
// placement (204), with the bank's administration fee. The screen checks the
// placement, the counter account and the amounts, asks an authoriser
// ("TRANSAKSI_ABA"), and books the rows and, for a movement saved verified,
// its journals (with the inter-office journals when money crosses branches)
// in one transaction that locks the placements first and checks a
// withdrawal against the balance on the server; the balances are
// recomputed in the same transaction. An authorised withdrawal leaves a
// notice for the approver (and MAIL_OTORISASI_TO from MAIL_OTORISASI_NOMINAL
// up). "Validasi" prints the validation line of the saved movement.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "interbank/rules/PlacementPosting.h"
#include "platform/money/Amount.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>

class Tfr_TransaksiABA : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiABA(QWidget* parent = nullptr);
    ~Tfr_TransaksiABA() override;

    QGroupBox* gb_kode = nullptr;
    QLineEdit* kodeTransaksi = nullptr;
    QLineEdit* DesTransaksi = nullptr;
    QToolButton* bt_SearchTransaksi = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QLineEdit* nm_kantor = nullptr;
    QToolButton* bt_kode_kantor = nullptr;

    QGroupBox* gb_rekening = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek_aba = nullptr;
    QLineEdit *nm_integrasi = nullptr, *no_alternatif = nullptr, *jenis_penempatan = nullptr, *sandi_bank = nullptr;
    QLineEdit *nm_bank = nullptr, *alamat_bank = nullptr, *jkw = nullptr;
    QDateEdit* tgl_mulai = nullptr;
    QDateEdit* tgl_jt_tempo = nullptr;
    QLabel* lbl_jt_tempo = nullptr;

    QGroupBox* gb_jumlah = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QLineEdit *jml_pokok = nullptr, *jml_adm = nullptr, *jml_bunga = nullptr, *jml_pajak = nullptr;
    QLineEdit *jml_total_transaksi = nullptr, *jml_pyad = nullptr, *jml_saldo_awal = nullptr, *jml_saldo_transaksi = nullptr;
    QPlainTextEdit* keterangan = nullptr;

    QGroupBox* gb_coa = nullptr;  // "Kode Perkiraan (COA)"
    QLineEdit* no_rek_coa = nullptr;
    QLineEdit* nm_rek_coa = nullptr;
    QToolButton* bt_search_rek_coa = nullptr;
    QGroupBox* gb_tujuan = nullptr;  // "No Rekening Sumber / Tujuan"
    QLineEdit* no_rek_aba_tujuan = nullptr;
    QLineEdit* nama_rek_aba_tujuan = nullptr;
    QToolButton* bt_no_rek_aba_tujuan = nullptr;

    QCheckBox* chk_rekonselboq = nullptr;
    QGroupBox* gb_rekonsel = nullptr;  // "Data Rekonsel"
    QDateEdit* tgl_rekonsel1 = nullptr;
    QDateEdit* tgl_rekonsel2 = nullptr;
    QLineEdit* total_rekonsel = nullptr;

    QPushButton *bt_reset = nullptr, *bt_validasi = nullptr, *bt_save = nullptr, *bt_cancel = nullptr;

    // What the last save left for the print.
    qint64 LastAbatransId() const { return lastAbatransId_; }
    QString LastApproverId() const { return approverId_; }
    // The validation text of the last print.
    QString LastValidationText() const { return lastValidationText_; }

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_SearchTransaksiClick();
    void KlikKode_TransaksiClick();
    void kode_kantorExit();
    void bt_kode_kantorClick();
    void no_rekeningExit();
    void bt_search_rek_abaClick();
    void bt_no_rek_aba_tujuanClick();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();
    void jml_pokokChange();
    void chk_rekonselboqClick();
    void tgl_rekonsel1Change();
    void bt_saveClick();
    void bt_validasiClick();
    void bt_resetClick();
    void bt_cancelClick();

protected:
    void done(int result) override;

private:
    // The placement as it was entered or picked.
    struct AccountFacts {
        QString kode_kantor;  // the placement's office
        QString branch;       // A
        QString userBranch;   // U, the branch of the screen's office
    };
    QString code() const { return kodeTransaksi->text().trimmed(); }
    QString codeTob() const;
    interbank::rules::Amounts amounts() const;
    void setGroupsEnabled(bool enabled);
    void setMemo();
    // Fills the placement's fields from a row of aba (the picker's or a
    // look-up's); false after the start-date refusal.
    bool showAccount(const QString& office, const QString& integrasi, const QString& alternatif, const QString& jenis,
                     const QString& sandi, const QString& bank, const QString& alamat, const QDate& mulai);
    void showTerm(int jkwMonths, const QDate& jt, Amount saldo);
    // Step 9 of entering a placement: the start time, "Simpan" inside the
    // branch's hours, the amounts, the code.
    void accountEntered();
    void proposeReceipt();
    QString requestText() const;
    bool refuseUnlessDetail(const QString& kode_perk, const char* what);

    bool creating_ = true;
    AccountFacts account_;
    QString headOfficeBranch_;
    QTime startTime_;
    QString approverId_ = QStringLiteral("0");
    qint64 lastAbatransId_ = 0;
    QString proposedReceipt_;
    QString lastValidationText_;
    // After the save: what the outcome leaves on the screen.
    void saved(SaveOutcome outcome);
    // The save of the posting under way, kept with the posting until its
    // outcome is known (core/SaveScript.h).
    SaveAction save_{QStringLiteral("fr_TransaksiABA")};
    interbank::rules::PlacementPosting savingPosting_;
};

inline Tfr_TransaksiABA* fr_TransaksiABA = nullptr;
