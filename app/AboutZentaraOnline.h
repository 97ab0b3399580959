#pragma once
// The Help menu's "About" box: the program's icon, name and a short word on
// what it is.

#include "core/FormTemplate.h"

#include <QLabel>
#include <QPushButton>

class Tfr_AboutZentaraOnline : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_AboutZentaraOnline(QWidget* parent = nullptr);
    ~Tfr_AboutZentaraOnline() override;

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;
};

inline Tfr_AboutZentaraOnline* fr_AboutZentaraOnline = nullptr;
