#pragma once
// "Pilih Kode Kolektor": the code a bulk change moves the selected loans to
// (collector, account officer or channelling partner: the opener sets the
// caption, the labels and the list). Tag 1 once the choice is changed, 2
// when confirmed with "Ok"; closing after a change asks first.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Tfr_GetKolektor : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_GetKolektor(QWidget* parent = nullptr);

    QComboBox* kd_kolektor = nullptr;
    QLineEdit* nm_kolektor = nullptr;
    QLabel *label_kode = nullptr, *label_nama = nullptr;
    QPushButton *bt_ok = nullptr, *bt_batal = nullptr;

    // The chosen code (the item's text before " - "), empty when none.
    QString Code() const;

public slots:
    void kd_kolektorChange();
    void bt_okClick();
    void reject() override;
};
