#include "core/GetDataTransfer.h"

#include "core/Messages.h"
#include "core/TextUtils.h"

#include <QKeyEvent>

namespace {

// Upper case as the user types, the caret kept where it was.
void upperCaseInput(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
        const int pos = e->cursorPosition();
        e->setText(text.toUpper());
        e->setCursorPosition(pos);
    });
}

}  // namespace

Tfr_GetDataTransfer::Tfr_GetDataTransfer(QWidget* parent)
    : Tfr_InputDialog(parent, "fr_GetDataTransfer", QStringLiteral("Data Transfer"))
{
    edNoRekening = addLineEdit("edNoRekening", QStringLiteral("No. Rekening"));
    edNamaBank = addLineEdit("edNamaBank", QStringLiteral("Nama Bank"));
    edAtasNama = addLineEdit("edAtasNama", QStringLiteral("Atas Nama"));
    edNilaiTransfer = addLineEdit("edNilaiTransfer", QStringLiteral("Nilai Di Transfer"));
    edBiayaTransfer = addLineEdit("edBiayaTransfer", QStringLiteral("Biaya Transfer"));
    upperCaseInput(edNamaBank);
    upperCaseInput(edAtasNama);
    edNilaiTransfer->installEventFilter(this);
    edBiayaTransfer->installEventFilter(this);
    bt_ok = addButton("bt_ok", QStringLiteral("&OK"));
    bt_cancel = addButton("bt_cancel", QStringLiteral("&Cancel"));
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_GetDataTransfer::bt_okClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_GetDataTransfer::reject);
    fr_GetDataTransfer = this;
}

Tfr_GetDataTransfer::~Tfr_GetDataTransfer()
{
    if (fr_GetDataTransfer == this)
        fr_GetDataTransfer = nullptr;
}

void Tfr_GetDataTransfer::bt_okClick()
{
    for (QLineEdit* e : {edNoRekening, edNamaBank, edAtasNama, edNilaiTransfer, edBiayaTransfer}) {
        if (IsBlank(e->text())) {
            ShowMsg(2, QStringLiteral("Terdapat Data Yang Belum Di isi"));
            return;
        }
    }
    confirm();
}

bool Tfr_GetDataTransfer::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == edNilaiTransfer || watched == edBiayaTransfer) && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys without a printable character (arrows, Tab, Esc, Delete,
        // Backspace, Enter) keep their usual meaning.
        if (text.size() == 1 && text[0].isPrint() && text[0] != u' ' && !(text[0] >= u'0' && text[0] <= u'9')) {
            ShowMsg(2, QStringLiteral("Inputan Hanya Boleh Angka...!"));
            return true;
        }
    }
    return Tfr_InputDialog::eventFilter(watched, event);
}
