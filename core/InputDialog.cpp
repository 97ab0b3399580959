/*
 * Lays out a dialog as a form of labelled inputs above a button row, which derived classes fill
 * through the add helpers; confirm() then records the outcome and closes the dialog.
 */
#include "core/InputDialog.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_InputDialog::Tfr_InputDialog(QWidget* parent, const char* name, const QString& caption) : Tfr_template(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    // Both inner layouts start without a parent; addLayout below hands them to the main layout,
    // which owns them from then on.
    inputs_ = new QFormLayout;
    buttons_ = new QHBoxLayout;
    // The stretch goes in before any button, so it takes up the spare width and later buttons line
    // up at the right in the order they are added.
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
    // The tag is set before accept(), so whatever reacts to the closing already finds 2.
    setTag(2);
    accept();
}

// Wide enough for its title, with room for the frame's buttons: a window
// manager elides a longer title ("Filter S... ungan") on a dialog this small.
void Tfr_InputDialog::changeEvent(QEvent* event)
{
    // The constructor's setWindowTitle already arrives here, so the first caption sets the width
    // too; a title 200 pixels wide gives a minimum of 360.
    if (event->type() == QEvent::WindowTitleChange)
        setMinimumWidth(QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle()) + 160);
    Tfr_template::changeEvent(event);
}
