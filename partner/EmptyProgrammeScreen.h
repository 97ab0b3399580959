#pragma once
// The frame of a partner programme's screen whose work this program does not
// do yet: its window caption, its heading and "Close". The menu opens it
// like any other screen, so the item and its right are in place.

#include "core/FormTemplate.h"

#include <QLabel>
#include <QPushButton>

class EmptyProgrammeScreen : public Tfr_template {
    Q_OBJECT
public:
    EmptyProgrammeScreen(QWidget* parent, const char* formName, const QString& caption);

    QLabel* sLabelCaption = nullptr;
    QPushButton* bt_close = nullptr;
};
