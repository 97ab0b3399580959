#pragma once
// The small dialog that changes only the monthly interest treatment and the
// additional remark of a deposit account, also after verification. The
// holder and the joint holder are shown, not changed. It writes nothing:
// Tag 0 untouched, 1 after a change, 2 after "Simpan".

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class Tfr_PerubahanDataDeposito : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_PerubahanDataDeposito(QWidget* parent = nullptr);

    QLineEdit* no_rekening = nullptr;
    QLineEdit* nasabah_id = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QComboBox* cb_type_join = nullptr;
    QLineEdit* nasabah_id2 = nullptr;
    QLineEdit* nm_nasabah2 = nullptr;
    QComboBox* cb_bunga_tiap_bulan = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

public slots:
    void keteranganChange();
    void bt_saveClick();
    void bt_cancelClick() { reject(); }

protected:
    // FormCloseQuery: a changed dialog asks "Batalkan Perubahan Data ?".
    void done(int result) override;
};

inline Tfr_PerubahanDataDeposito* fr_PerubahanDataDeposito = nullptr;
