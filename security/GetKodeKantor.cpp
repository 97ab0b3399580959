/*
 * Lets the user pick one office from a combo box and splits the chosen item's text at the first "
 * - " into code and name. A change of the selection refreshes the read-only name field and sets
 * Tag 1, and with Tag 1 done() asks before it lets the dialog close.
 */
#include "security/GetKodeKantor.h"

#include "core/Messages.h"

Tfr_GetKodeKantor::Tfr_GetKodeKantor(QWidget* parent)
    : Tfr_InputDialog(parent, "fr_GetKodeKantor", QStringLiteral("Pemilihan Kantor"))
{
    kd_kantor = new QComboBox(this);
    kd_kantor->setObjectName(QStringLiteral("kd_kantor"));
    addInput(QStringLiteral("Kode Kantor"), kd_kantor);
    nm_kantor = addLineEdit("nm_kantor", QStringLiteral("Nama Kantor"));
    nm_kantor->setReadOnly(true);
    bt_ok = addButton("bt_ok", QStringLiteral("Ok"));
    bt_batal = addButton("bt_batal", QStringLiteral("Batal"));
    connect(kd_kantor, &QComboBox::currentIndexChanged, this, &Tfr_GetKodeKantor::kd_kantorChange);
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_GetKodeKantor::bt_okClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_GetKodeKantor::reject);
    fr_GetKodeKantor = this;
}

Tfr_GetKodeKantor::~Tfr_GetKodeKantor()
{
    if (fr_GetKodeKantor == this)
        fr_GetKodeKantor = nullptr;
}

QString Tfr_GetKodeKantor::chosenCode() const
{
    // The first separator decides: "001 - Pusat - Kas" gives "001", and a text without a separator
    // is returned whole.
    const QString text = kd_kantor->currentText();
    const qsizetype dash = text.indexOf(QStringLiteral(" - "));
    return dash < 0 ? text : text.left(dash);
}

void Tfr_GetKodeKantor::kd_kantorChange()
{
    const QString text = kd_kantor->currentText();
    const qsizetype dash = text.indexOf(QStringLiteral(" - "));
    // dash + 3 skips the three characters of the separator; the name is cut to 50 characters, and
    // without a separator the field is emptied.
    nm_kantor->setText(dash < 0 ? QString() : text.mid(dash + 3).left(50));
    setTag(1);
}

void Tfr_GetKodeKantor::bt_okClick() { confirm(); }

void Tfr_GetKodeKantor::done(int result)
{
    // Returning without the base call keeps the dialog open with the selection as it was.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan pemilihan data ?")))
        return;
    Tfr_InputDialog::done(result);
}
