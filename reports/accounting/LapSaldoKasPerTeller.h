#pragma once
// "Laporan Saldo Kas Per Teller": a teller's cash position on the business
// date, counting only the journals the teller entered: the balance before
// today, today's receipts and payments on the teller's cash account, and
// the balance after them. Administrators choose among every teller with a
// cash account, other users among the tellers of their own branch's offices.

#include "core/FormTemplate.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Tfr_LapSaldoKasPerTeller : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_LapSaldoKasPerTeller(QWidget* parent = nullptr);

    QComboBox* cb_user = nullptr;
    QLabel* label_teller = nullptr;
    QLabel* label_tgl = nullptr;
    QLineEdit* jml_saldo_awal = nullptr;
    QLineEdit* jml_penerimaan = nullptr;
    QLineEdit* jml_pengeluaran = nullptr;
    QLineEdit* jml_saldo_akhir = nullptr;
    QPushButton* sBitBtn1 = nullptr;

    void FormActivate() override;

public slots:
    void sBitBtn1Click();

protected:
    void FormCreate() override;
};

namespace teller_cash {
// The position of a cash account from the sums of the teller's lines: a
// "D" account grows with debits, a "K" account with credits; another side
// has no balance (0) but still shows the day's debits and credits.
struct Position {
    Amount saldo_awal, penerimaan, pengeluaran, saldo_akhir;
};
Position TellerPosition(const QString& d_or_k, Amount debetBefore, Amount kreditBefore, Amount debetToday, Amount kreditToday);
}  // namespace teller_cash
