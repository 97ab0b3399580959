#pragma once
// "Simulasi Rate Pengembalian Suku Bunga Deposito": management's calculator
// of whether a deposit rate pays for itself against lending the funds at a
// loan rate (deposit/rules/RateSimulation.h). Nothing is read from or
// written to the database; the business date starts the first period.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

class Tfr_SimulasiRateDeposito : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SimulasiRateDeposito(QWidget* parent = nullptr);
    ~Tfr_SimulasiRateDeposito() override;

    AmountInput* jml_penempatan = nullptr;
    QSpinBox* jml_jkw = nullptr;
    QDoubleSpinBox* jml_suku_bunga_deposito = nullptr;
    QDoubleSpinBox* jml_suku_bunga_kredit = nullptr;
    QComboBox* flg_roll_over = nullptr;
    QPlainTextEdit* log_rumus = nullptr;
    QLabel* lable_status = nullptr;
    QLineEdit* tot_penempatan = nullptr;
    QLineEdit* tot_investasi_return = nullptr;
    QLineEdit* jml_IRR = nullptr;
    QPushButton* bt_proses = nullptr;
    QPushButton* bt_reset = nullptr;
    QPushButton* bt_close = nullptr;

public slots:
    void bt_prosesClick();
    void bt_closeClick() { reject(); }
};

inline Tfr_SimulasiRateDeposito* fr_SimulasiRateDeposito = nullptr;
