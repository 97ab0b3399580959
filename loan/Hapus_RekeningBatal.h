#pragma once
// "Transaksi Hapus Jadwal Rekening Batal Cair": a loan that will never be
// disbursed (the customer withdrew: "Batal"; the bank refused: "Tolak") is
// marked so, unverified, given its reason, and its billed schedule deleted,
// after an authoriser approves under "HAPUS_BATAL_CAIR". The loan row
// stays; no journal is posted.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class Tfr_Hapus_RekeningBatal : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_Hapus_RekeningBatal(QWidget* parent = nullptr);

    QLineEdit* e_rekening = nullptr;
    QPushButton* bt_cari = nullptr;
    QLineEdit* e_nama = nullptr;
    QLineEdit* e_alamat = nullptr;
    QLineEdit* e_jumlah = nullptr;
    QComboBox* cb_status = nullptr;  // "Batal", "Tolak"
    QPlainTextEdit* mmo_keterangan = nullptr;  // at most 100 characters
    QPushButton* b_simpan = nullptr;
    QPushButton* b_batal = nullptr;

    static constexpr int kReasonLength = 100;

    // The loan picker's condition: loans with no principal outstanding,
    // maturing after the business date, of an office of the login's branch.
    static QString PickerCondition();
    // A loan chosen in the picker (also by tests): refused when it has been
    // disbursed or has no transaction at all.
    void loanChosen(const QString& account, const QString& name, const QString& address, const QString& jml_pinjaman);

public slots:
    void bt_cariClick();
    void b_simpanClick();

private:
    // Marks the loan and deletes its bills in one transaction, the loan row
    // locked and the disbursement test repeated under the lock (a
    // disbursement locks the same row). The refusal or the server's reason;
    // empty when done.
    QString cancelLoan(const QString& account, const QString& status, const QString& reason);
};

inline Tfr_Hapus_RekeningBatal* fr_Hapus_RekeningBatal = nullptr;
