#include "core/InputDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_InputDialog::Tfr_InputDialog(QWidget* parent, const char* name, const QString& caption) : Tfr_template(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    inputs_ = new QFormLayout;
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs_);
    layout->addLayout(buttons_);
}

void Tfr_InputDialog::addInput(const QString& label, QWidget* input)
{
    input->setToolTip(label);
    inputs_->addRow(label, input);
}

QLineEdit* Tfr_InputDialog::addLineEdit(const char* name, const QString& label)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    addInput(label, e);
    return e;
}

QPushButton* Tfr_InputDialog::addButton(const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    buttons_->addWidget(b);
    return b;
}

void Tfr_InputDialog::confirm()
{
    setTag(2);
    accept();
}
