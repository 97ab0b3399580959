/*
 * Lets the user pick one code from a combo box whose items read "code - name" and shows the name
 * part beside it. The form's tag records how far the choice has got, and closing without "Ok"
 * looks at that tag.
 */
#include "collection/GetKolektor.h"

#include "collection/rules/KpiRules.h"
#include "core/Messages.h"

#include <QFormLayout>
#include <QVBoxLayout>

Tfr_GetKolektor::Tfr_GetKolektor(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_GetKolektor"));
    setWindowTitle(QStringLiteral("Pilih Kode Kolektor"));
    kd_kolektor = new QComboBox(this);
    kd_kolektor->setObjectName(QStringLiteral("kd_kolektor"));
    nm_kolektor = new QLineEdit(this);
    nm_kolektor->setObjectName(QStringLiteral("nm_kolektor"));
    nm_kolektor->setEnabled(false);
    label_kode = new QLabel(QStringLiteral("Kode Kolektor"), this);
    label_kode->setObjectName(QStringLiteral("label_kode"));
    label_nama = new QLabel(QStringLiteral("Nama Kolektor"), this);
    label_nama->setObjectName(QStringLiteral("label_nama"));
    bt_ok = ScreenButton(this, "bt_ok", QStringLiteral("Ok"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal"));
    auto* form = new QFormLayout;
    form->addRow(label_kode, kd_kolektor);
    form->addRow(label_nama, nm_kolektor);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_ok, bt_batal}));
    connect(kd_kolektor, &QComboBox::currentIndexChanged, this, &Tfr_GetKolektor::kd_kolektorChange);
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_GetKolektor::bt_okClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_GetKolektor::reject);
}

// Without a current item the result is empty; otherwise the shown text is handed to CodeOfItem.
QString Tfr_GetKolektor::Code() const
{
    return kd_kolektor->currentIndex() < 0 ? QString() : collection::rules::CodeOfItem(kd_kolektor->currentText());
}

void Tfr_GetKolektor::kd_kolektorChange()
{
    const QString item = kd_kolektor->currentText();
    // Splits at the first " - " only: "K01 - Budi - Utara" gives at = 3 and the name "Budi -
    // Utara", cut to 50 characters. Text without the separator clears the name.
    const qsizetype at = item.indexOf(QStringLiteral(" - "));
    nm_kolektor->setText(at < 0 ? QString() : item.mid(at + 3).left(50));
    setTag(1);
}

void Tfr_GetKolektor::bt_okClick()
{
    // Replaces tag 1, so the question in reject no longer applies.
    setTag(2);
    accept();
}

void Tfr_GetKolektor::reject()
{
    // The question is put only at tag 1; answering no returns before the base call and keeps the
    // dialog open.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan Entry data ?")))
        return;
    Tfr_template::reject();
}
