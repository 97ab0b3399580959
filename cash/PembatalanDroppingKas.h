#pragma once
// "Pembatalan Dropping/Pengembalian Kas": the journal of a cash drop ("DRP")
// or of a return to the vault ("STR") is reversed by a mirror journal dated
// on the business date, with an audit row; the movement itself stays as it
// is. The menu item sets the direction. The journal is found by its id and
// proof number together; a mirror, or a journal already reversed, is refused.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

class Tfr_PembatalanDroppingKas : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_PembatalanDroppingKas(QWidget* parent = nullptr);
    ~Tfr_PembatalanDroppingKas() override;

    // "Jenis Transaksi": set by the menu item, disabled on the screen.
    QGroupBox* gb_jenis_transaksi = nullptr;
    QRadioButton* rd_dropping_kas_teller = nullptr;
    QRadioButton* rd_setoran_kas_utama = nullptr;
    QGroupBox* gb_pembatalan = nullptr;  // "Transaksi Pembatalan"
    QLineEdit* trans_id = nullptr;
    QLineEdit* no_bukti = nullptr;
    QDateEdit* tgl_trans = nullptr;
    QLineEdit* jml_setoran = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QPushButton* bt_cari = nullptr;
    QPushButton* bt_reset = nullptr;
    QPushButton* bt_simpan = nullptr;
    QPushButton* bt_keluar = nullptr;

    enum class Mode { Drop, Return };
    void setMode(Mode mode);

public slots:
    void FormCreate() override;
    void bt_cariClick();
    void bt_resetClick();
    void bt_simpanClick();

protected:
    void done(int result) override;

private:
    QString kodeJurnal() const;
    void cancelled(SaveOutcome outcome);

    qint64 found_ = 0;  // the journal found by the search
    // The reversal under way, kept until its outcome is known: a lost reply
    // never writes a second mirror.
    SaveAction save_{QStringLiteral("fr_PembatalanDroppingKas")};
};

inline Tfr_PembatalanDroppingKas* fr_PembatalanDroppingKas = nullptr;
