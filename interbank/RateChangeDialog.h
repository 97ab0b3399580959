#pragma once
// The frame of the masters' rate dialogs ("Update Data Master ABA", "Update
// Master Data Pinjaman Yang Diterima"): the account's fields above the
// rate, start, term and maturity, the maturity following start and term,
// and Save and Cancel (which asks once something changed). Neither writes:
// the master reads the fields on Tag 2.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"

#include <QDateEdit>
#include <QPushButton>
#include <QSpinBox>
#include <initializer_list>

class RateChangeDialog : public Tfr_template {
    Q_OBJECT
public:
    QDateEdit *tgl_mulai = nullptr, *tgl_jt_tempo = nullptr;
    QSpinBox* jkw = nullptr;
    AmountInput* suku_bunga = nullptr;
    QPushButton *bt_save = nullptr, *bt_close = nullptr;

public slots:
    void bt_saveClick();

protected:
    using Tfr_template::Tfr_template;

    struct Row {
        QString caption;
        QWidget* field = nullptr;
        QWidget* extra = nullptr;  // beside the field, or none
    };
    // The rate and term fields, created in the dialog's own order.
    AmountInput* rateField();
    QSpinBox* termField();
    // Save and Cancel created, the rows laid out above them, and the
    // maturity derived from start and term once filling_ is off.
    void finish(std::initializer_list<Row> rows);
    void markChanged();
    void done(int result) override;

    bool filling_ = true;
};
