#pragma once
// "Koreksi Data Nasabah APU-PPT": an officer reviews and corrects one
// customer's anti-money-laundering risk profile. The dialog reads nothing
// but the bank's wording of the levels; its caller fills it from the
// stored profile and stores what it returns (Tag 2 when saved).

#include "core/FormTemplate.h"
#include "customer/CddPanel.h"

class Tfr_EntryNasabahAPUPPT : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryNasabahAPUPPT(QWidget* parent = nullptr);
    ~Tfr_EntryNasabahAPUPPT() override;

    QLabel* sLabelNasabahID = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    CddPanel* cdd = nullptr;

public slots:
    void bt_saveClick();
    void bt_cancelClick();
};

inline Tfr_EntryNasabahAPUPPT* fr_EntryNasabahAPUPPT = nullptr;
