#pragma once
// The withdrawal of one funds-held row into the customer's savings account
// (Tfr_EntryPenarikanTitipanNasabah), opened by the funds-held browser. The
// row's whole remaining balance is booked as a teller cash deposit (savings
// code "100") with its journal, receipt card and notice, and the row is
// marked withdrawn, all in one transaction: the mark requires the balance
// the teller saw, so a row withdrawn meanwhile elsewhere rolls the whole
// deposit back.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_EntryPenarikanTitipanNasabah : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryPenarikanTitipanNasabah(QWidget* parent = nullptr);

    QDateEdit* tanggal = nullptr;
    QLineEdit* nasabah_id = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_rekening = nullptr;
    QLineEdit* nm_nasabah_tabungan = nullptr;
    QLineEdit* nm_produk = nullptr;
    QLineEdit* jml_saldo = nullptr;
    QPlainTextEdit* alamat_nasabah = nullptr;
    QLineEdit* jumlah = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QLineEdit* no_voucher = nullptr;
    QComboBox* cb_kode_kolektor = nullptr;
    QLineEdit* no_bss = nullptr;
    QLineEdit* no_rek_kredit = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // The row withdrawn and its remaining balance, which is the amount.
    void SetFundsHeldRow(qint64 id, Amount sisa);
    // What the save wrote (Tag 2).
    qint64 TabtransId() const { return tabtransId_; }
    const QString& ApproverId() const { return approverId_; }

public slots:
    // The account check, which fills the account's fields and proposes the
    // description; false when refused (its message shown).
    bool no_rekeningExit();
    void bt_rekeningClick();
    void no_bssExit();
    void bt_saveClick();

protected:
    void done(int result) override;

private:
    // The card rule: decides which of collector and loan account is
    // required, and finds the card; false when a typed card is not there.
    bool checkCard(bool leaving);
    void describe(const QString& account, const QString& nama);
    // The account's checks; with `fill` its fields are shown.
    bool checkAccount(bool fill);
    void saved(SaveOutcome outcome);

    SaveAction save_{QStringLiteral("fr_EntryPenarikanTitipanNasabah")};
    bool modulBss_ = true;
    QString cardNumber_;
    qint64 rowId_ = 0;
    Amount sisa_;
    QString approverId_ = QStringLiteral("0");
    qint64 tabtransId_ = 0;
    qint64 savingId_ = 0;
};
