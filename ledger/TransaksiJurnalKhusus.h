#pragma once
// The special voucher and the cash vouchers: the general voucher
// configured.
//
// "Transaksi Pencatatan Jurnal Khusus" posts a journal made from a
// special-journal definition: its lines and journal code, one amount
// ("Jumlah Transaksi") on every side the definition uses, and an
// authoriser's approval ("TRANSAKSI_JK") on every save, whose approver the
// journal records. Only amounts and line texts are typed.
//
// "Transaksi Pencatatan Jurnal Khusus Kas Keluar" ("KK") and "... Kas
// Masuk" ("KM") start every journal with the user's teller cash account as
// its first line, whose account cannot be changed; without a usable cash
// account nothing can be saved.

#include "ledger/TransaksiJurnalUmum.h"

class Tfr_TransaksiJurnalKhusus : public Tfr_TransaksiJurnalUmum {
    Q_OBJECT
public:
    explicit Tfr_TransaksiJurnalKhusus(QWidget* parent = nullptr);
    ~Tfr_TransaksiJurnalKhusus() override;

    QLineEdit* kodeJurnal = nullptr;          // the chosen definition's journal code
    QLineEdit* DeskripsiTransaksi = nullptr;  // its name
    QPushButton* btSearchTransaksi = nullptr;
    QLineEdit* jml_transaksi = nullptr;

public slots:
    void btSearchTransaksiClick();
    void jml_transaksiChange();

protected:
    void resetLines() override;
    bool checkEntries() override;
    bool approveSave(const ledger::rules::JournalTotals& totals, QString& approver) override;
    bool DBGrid1KeyDown(QKeyEvent* e) override;

private:
    // Loads the definition of that name: journal code, amount, description
    // and lines; false when there is none.
    bool loadDefinition(const QString& name);
};

class Tfr_TransaksiJurnalKhususKas : public Tfr_TransaksiJurnalUmum {
    Q_OBJECT
public:
    ~Tfr_TransaksiJurnalKhususKas() override;

    QLineEdit* KodeJurnal = nullptr;       // the journal code field, "KK" or "KM"
    QPushButton* btSearchKantor = nullptr;  // the office picker, kept disabled
    QLineEdit* kode_perk_kas = nullptr;
    QLineEdit* nama_perk_kas = nullptr;
    QLineEdit* saldo_kas = nullptr;

protected:
    Tfr_TransaksiJurnalKhususKas(QWidget* parent, VoucherStyle style);
    void resetLines() override;
    bool DBGrid1KeyDown(QKeyEvent* e) override;
};

class Tfr_TransaksiJurnalKhususKK : public Tfr_TransaksiJurnalKhususKas {
    Q_OBJECT
public:
    explicit Tfr_TransaksiJurnalKhususKK(QWidget* parent = nullptr);
};

class Tfr_TransaksiJurnalKhususKM : public Tfr_TransaksiJurnalKhususKas {
    Q_OBJECT
public:
    explicit Tfr_TransaksiJurnalKhususKM(QWidget* parent = nullptr);
};

inline Tfr_TransaksiJurnalKhusus* fr_TransaksiJurnalKhusus = nullptr;
