#pragma once
// "Laporan Riwayat Deposito": the history of one deposit over a period, day
// by day in five parts (placements, interest, its tax, net interest with
// interest added to principal, payouts), each with the rate in force on the
// date, and the principal and interest balances before the period.

#include "reports/frame/ReportDeclaration.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_LapRiwayatDeposito : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapRiwayatDeposito(QWidget* parent = nullptr);
    ~Tfr_LapRiwayatDeposito() override;

    QLineEdit* no_rekening = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QPushButton* bt_search_rek_tabungan = nullptr;

    static const ReportDeclaration& Declaration();

public slots:
    void no_rekeningExit();
    void bt_search_rek_tabunganClick();
};

inline Tfr_LapRiwayatDeposito* fr_LapRiwayatDeposito = nullptr;
