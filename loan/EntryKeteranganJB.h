#pragma once
// "Entry Keterangan Janji Bayar": the promise-to-pay note of a loan. The
// opener fills the account, the customer, the address, the transaction date,
// the latest note and its promised date, shows it, and writes the note when
// it closes with Tag 2. Choosing the promised date writes "JB " and the date
// into the note; an empty note is refused.

#include "core/FormTemplate.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class Tfr_EntryKeteranganJB : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryKeteranganJB(QWidget* parent = nullptr);

    QLineEdit* no_rekening = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QPlainTextEdit* alamat = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QPlainTextEdit* ket_janji_bayar = nullptr;  // at most 200 characters
    QDateEdit* tgl_janji_bayar = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    static constexpr int kNoteLength = 200;

public slots:
    void tgl_janji_bayarChange();
    void bt_saveClick();
    void bt_cancelClick() { reject(); }
};

inline Tfr_EntryKeteranganJB* fr_EntryKeteranganJB = nullptr;
