#pragma once
// "Pengaktifan Tabungan": a teller makes a dormant savings account (status
// 2) active again under an authoriser's approval, and the reactivation is
// recorded in pengaktifan_tabung. The account comes from the list of
// dormant accounts (Tfr_DaftarTabunganDorman) or is typed, and is checked
// the same way both times.

#include "core/pickers/DaftarTabungan.h"
#include "platform/money/Amount.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

// The dormant accounts (the server's view of them) to pick from: an
// unverified account or an active one cannot be picked.
class Tfr_DaftarTabunganDorman : public Tfr_DaftarTabungan {
    Q_OBJECT
public:
    explicit Tfr_DaftarTabunganDorman(QWidget* parent = nullptr);

public slots:
    void bt_PilihClick() override;
};

// A plain window, not the base form: no Enter-to-next-field or Esc-to-close
// of its own.
class Tfr_PengaktifanTabunganDorman : public QDialog {
    Q_OBJECT
public:
    explicit Tfr_PengaktifanTabunganDorman(QWidget* parent = nullptr);

    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek_tabungan = nullptr;
    QLineEdit* nm_produk = nullptr;
    QLineEdit* nasabah_id = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QLineEdit* alamat_nasabah = nullptr;
    QDateEdit* tgl_register = nullptr;
    QDateEdit* tgl_pengaktifan = nullptr;
    QLineEdit* jml_saldo = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QCheckBox* chk_aktifkan_tabungan = nullptr;
    QPushButton* bt_reset = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    int Tag() const { return tag_; }

public slots:
    void bt_search_rek_tabunganClick();
    void no_rekeningExit();
    void bt_resetClick();
    void bt_saveClick();

private:
    // Fills the fields from the dormant-account list's row of `account`,
    // with the picker's refusals; false (fields cleared) when refused.
    bool takeAccount(const QString& account, bool typed);

    int tag_ = 0;
    int status_ = 0;
    QString loaded_;  // the account the fields show
};
