#pragma once
// "Hitung Pos Buku Besar": the balance and the month value of one general-
// ledger account or a ";"-list of them, for a date and a branch ("*": the
// whole bank), computed by the shared balance routines. Nothing is written.

#include "core/FormTemplate.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_HitungPosBukuBesar : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_HitungPosBukuBesar(QWidget* parent = nullptr);
    ~Tfr_HitungPosBukuBesar() override;

    QLabel* lb_judul = nullptr;
    QLineEdit* kode_perk = nullptr;
    QDateEdit* per_tanggal = nullptr;
    QLineEdit* kode_cabang = nullptr;
    QLineEdit* jml_saldo = nullptr;
    QLineEdit* jml_saldo_bulan = nullptr;
    QPushButton* bt_proses1 = nullptr;
    QToolButton* sSpeedButton1 = nullptr;

public slots:
    void bt_proses1Click();
    void sSpeedButton1Click();

protected:
    void FormCreate() override;

private:
    void buildLayout();
};

inline Tfr_HitungPosBukuBesar* fr_HitungPosBukuBesar = nullptr;
