#pragma once
// The two dialogs of the block screen: placing or correcting a block
// (Tfr_EntryDataBlokir) and releasing one or several (Tfr_EntryPenarikanBlokir,
// which also obtains the approvals). Each reports acceptance by its Tag 2;
// the caller then reads its fields. Closing a changed dialog other than by
// accepting asks first.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The changed mark and the question on closing, shared by both dialogs.
class BlockDialogBase : public Tfr_template {
    Q_OBJECT
public:
    using Tfr_template::Tfr_template;
    void reject() override;
    bool changed = false;

protected:
    void watch(QObject* field);
};

class Tfr_EntryDataBlokir : public BlockDialogBase {
    Q_OBJECT
public:
    explicit Tfr_EntryDataBlokir(QWidget* parent = nullptr);

    QDateEdit* tgl_masuk = nullptr;
    QComboBox* cb_jenis_blokir = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    AmountInput* saldo_akhir = nullptr;
    AmountInput* saldo_blokir = nullptr;
    AmountInput* jumlah = nullptr;
    QCheckBox* cb_blokir_adm = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

public slots:
    void bt_saveClick();
};

class Tfr_EntryPenarikanBlokir : public BlockDialogBase {
    Q_OBJECT
public:
    explicit Tfr_EntryPenarikanBlokir(QWidget* parent = nullptr);

    QDateEdit* tgl_penarikan = nullptr;
    QLineEdit* jenis_blokir = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    AmountInput* jumlah = nullptr;
    AmountInput* jumlah_ditarik = nullptr;
    AmountInput* jumlah_bisa_ditarik = nullptr;
    AmountInput* jumlah_penarikan = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // What the caller hands over for the request.
    QString no_rekening;
    QString nama_nasabah;
    QString alamat;
    int kolek = 0;
    // The approving authoriser of the last request, once accepted.
    QString otorisator;

public slots:
    void bt_saveClick();
};
