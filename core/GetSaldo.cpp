#include "core/GetSaldo.h"

#include "core/Messages.h"

#include <QRegularExpressionValidator>

namespace {

// A whole amount typed with or without thousands separators, and shown
// with them ("#,#0") once the field is left.
void amountField(QLineEdit* e, const Amount& value)
{
    e->setText(value.toDisplay(0));
    e->setAlignment(Qt::AlignRight);
    // Up to 14 digits: every such amount fits an Amount.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(?:[0-9],?){0,14}")), e));
    QObject::connect(e, &QLineEdit::editingFinished, e,
                     [e] { e->setText(Amount::fromText(e->text()).toDisplay(0)); });
}

}  // namespace

Tfr_GetSaldo::Tfr_GetSaldo(QWidget* parent)
    : Tfr_InputDialog(parent, "fr_GetSaldo", QStringLiteral("Range Saldo Kredit"))
{
    jml_saldo1 = addLineEdit("jml_saldo1", QStringLiteral("Mulai dari"));
    amountField(jml_saldo1, Amount::fromInt(1));
    jml_saldo2 = addLineEdit("jml_saldo2", QStringLiteral("s/d"));
    amountField(jml_saldo2, Amount::fromInt(9999999999999));
    bt_ok = addButton("bt_ok", QStringLiteral("&OK"));
    bt_ok->setProperty("zEnterPresses", true);  // Enter from either amount answers (Tab moves on)
    bt_cancel = addButton("bt_cancel", QStringLiteral("&Cancel"));
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_GetSaldo::bt_okClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_GetSaldo::reject);
    fr_GetSaldo = this;
}

Tfr_GetSaldo::~Tfr_GetSaldo()
{
    if (fr_GetSaldo == this)
        fr_GetSaldo = nullptr;
}

Amount Tfr_GetSaldo::amountFrom() const { return Amount::fromText(jml_saldo1->text()); }
Amount Tfr_GetSaldo::amountTo() const { return Amount::fromText(jml_saldo2->text()); }

void Tfr_GetSaldo::bt_okClick()
{
    if (amountFrom() > amountTo()) {
        ShowMsg(2, QStringLiteral("Jumlah Awal lebih kecil...!"));
        return;
    }
    confirm();
}
