#pragma once
// The transfer-data input: account number, bank, account holder, amount and
// fee. The caller reads the five texts when Tag is 2.

#include "core/InputDialog.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_GetDataTransfer : public Tfr_InputDialog {
    Q_OBJECT
public:
    explicit Tfr_GetDataTransfer(QWidget* parent = nullptr);
    ~Tfr_GetDataTransfer() override;

    QLineEdit* edNoRekening = nullptr;
    QLineEdit* edNamaBank = nullptr;      // upper case
    QLineEdit* edAtasNama = nullptr;      // upper case
    QLineEdit* edNilaiTransfer = nullptr; // digits and blanks only
    QLineEdit* edBiayaTransfer = nullptr; // digits and blanks only
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

public slots:
    // Refuses while any of the five fields is empty.
    void bt_okClick();

protected:
    // The amount fields take Backspace, Enter, blanks and digits; any other
    // typed character is dropped with a warning.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

inline Tfr_GetDataTransfer* fr_GetDataTransfer = nullptr;
