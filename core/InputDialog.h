#pragma once
// The frame shared by the small input dialogs: labelled inputs above a row
// of buttons at the right. A confirming button ends with confirm() (Tag 2,
// closed); a cancelling one with reject().

#include "core/FormTemplate.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

class Tfr_InputDialog : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_InputDialog(QWidget* parent, const char* name, const QString& caption);

protected:
    // A labelled input; its hint (the name used in messages) is the label.
    void addInput(const QString& label, QWidget* input);
    QLineEdit* addLineEdit(const char* name, const QString& label);
    QPushButton* addButton(const char* name, const QString& caption);
    // The outcome of a confirming button whose checks passed.
    void confirm();
    void changeEvent(QEvent* event) override;

private:
    QFormLayout* inputs_;
    QHBoxLayout* buttons_;
};
