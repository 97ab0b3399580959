#pragma once
// "Dropping Kas": cash moved between an office's main vault and a teller.
// One screen serves both directions, set by the menu item that opens it: a
// drop from the vault to the teller's cash ("Dropping Kas Teller"; at the
// head office's branch also to petty cash, "Kas Kecil") and a return to the
// vault ("Setoran Ke Kas Utama"), which can close the teller cash for the
// business date. Every movement is counted note by note and coin by coin;
// "Simpan" becomes available when the count adds up to the amount. The
// movement's row, the close and the journal are stored in one transaction;
// "Cetak" prints the count sheet afterwards.

#include "cash/rules/CashCount.h"
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <array>

class Tfr_DroppingKas : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DroppingKas(QWidget* parent = nullptr);
    ~Tfr_DroppingKas() override;

    // "Jenis Transaksi": set by the menu item, disabled on the screen.
    QGroupBox* gb_jenis_transaksi = nullptr;
    QRadioButton* rd_dropping_kas_teller = nullptr;
    QRadioButton* rd_setoran_kas_utama = nullptr;
    // "Pilihan Kas": "Kas Teller" (first item) or "Kas Kecil"; shown only for a
    // drop at the head office's branch.
    QGroupBox* rdg_pilihan_kas = nullptr;
    QRadioButton* rd_kas_teller = nullptr;
    QRadioButton* rd_kas_kecil = nullptr;

    QLineEdit* jml_setoran = nullptr;
    QDateEdit* tgl_trans = nullptr;
    QLineEdit* no_bukti = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QLineEdit* nm_kantor = nullptr;
    QToolButton* bt_kode_kantor = nullptr;
    QGroupBox* gb_kertas = nullptr;
    QGroupBox* gb_koin = nullptr;
    // The count fields in the order of cash::rules::Denominations (c100000 ... c25).
    std::array<QLineEdit*, cash::rules::DenominationCount> counts{};
    QLineEdit* cTotal = nullptr;
    QCheckBox* chk_tutup_kas = nullptr;
    QPushButton* bt_simpan = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_keluar = nullptr;

    // The count rows of the working copy, read for the print.
    zdb::SqlQuery MyQDroppingKas;

    // The direction and the choices the menu item sets before showing.
    enum class Mode { Drop, Return };
    void setMode(Mode mode, bool pettyCashChoice, bool closeChoice);
    // The per-user working copy of rincian_kasir (schema-qualified).
    const QString& WorkingTable() const { return workingTable_; }

public slots:
    void FormCreate() override;
    void countChange();
    void chk_tutup_kasClick();
    void kode_kantorExit();
    void bt_kode_kantorClick();
    void bt_simpanClick();
    void bt_cetakClick();
    void bt_keluarClick();

protected:
    void done(int result) override;

private:
    cash::rules::Counts currentCounts() const;
    cash::rules::Kind kind() const;
    // "Validasi Tutup Kas Teller": the authoriser's consent to a return that
    // leaves the teller cash open.
    bool approveReturnWithoutClose(Amount jumlah);
    // The close alone (a close without a movement).
    bool saveCloseOnly();
    QStringList movementScript(Amount jumlah, bool closing) const;
    void createWorkingTable();
    void dropWorkingTable();

    // After the movement's save: what the outcome leaves on the screen.
    void saved(SaveOutcome outcome);

    QString workingTable_;
    bool creating_ = true;
    // The save of the movement under way, kept until its outcome is known
    // (core/SaveScript.h): a lost reply never books the cash twice.
    SaveAction save_{QStringLiteral("fr_DroppingKas")};
    bool savingClose_ = false;
};

inline Tfr_DroppingKas* fr_DroppingKas = nullptr;
