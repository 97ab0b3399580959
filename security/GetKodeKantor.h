#pragma once
// "Pemilihan Kantor": picks one office from a list the caller fills with
// items "code - name". Tag 2 when Ok was pressed; the caller takes the code
// part (before " - ") of the chosen item.

#include "core/InputDialog.h"

#include <QComboBox>

class Tfr_GetKodeKantor : public Tfr_InputDialog {
    Q_OBJECT
public:
    explicit Tfr_GetKodeKantor(QWidget* parent = nullptr);
    ~Tfr_GetKodeKantor() override;

    QComboBox* kd_kantor = nullptr;
    QLineEdit* nm_kantor = nullptr;
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_batal = nullptr;

    // The code part of the chosen item.
    QString chosenCode() const;

public slots:
    void kd_kantorChange();
    void bt_okClick();

protected:
    void done(int result) override;
};

inline Tfr_GetKodeKantor* fr_GetKodeKantor = nullptr;
