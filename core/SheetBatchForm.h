#pragma once

#include "core/FormTemplate.h"

// A screen that books the rows of a work table (a sheet or a partner's
// staged rows): closing asks before it throws typed changes away, and
// Ctrl+Delete never deletes the grid's current row - no row leaves the work
// table from the keyboard.
class Tfr_SheetBatchForm : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SheetBatchForm(QWidget* parent = nullptr) : Tfr_template(parent) {}

public slots:
    void bt_cancelClick();
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
