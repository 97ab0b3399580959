/*
 * Builds a modal text box whose Enter key is taken over before the edit sees it. The button and
 * the Enter key both end in bt_okClick, which keeps the dialog open while the text is blank and
 * otherwise sets the tag and accepts. The global fr_AddMemo points to the box constructed last.
 */
#include "core/AddMemo.h"

#include "core/Messages.h"
#include "core/TextUtils.h"

#include <QKeyEvent>
#include <QVBoxLayout>

Tfr_AddMemo::Tfr_AddMemo(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_AddMemo"));
    resize(420, 260);
    auto* layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->installEventFilter(this);
    bt_ok = new QPushButton(QStringLiteral("Ok"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    bt_ok->setDefault(true);
    layout->addWidget(Memo1);
    layout->addWidget(bt_ok, 0, Qt::AlignRight);
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_AddMemo::bt_okClick);
    Memo1->setFocus();
    fr_AddMemo = this;
}

Tfr_AddMemo::~Tfr_AddMemo()
{
    // A later box may have taken the global over; clearing it unconditionally would lose that
    // one's pointer.
    if (fr_AddMemo == this)
        fr_AddMemo = nullptr;
}

void Tfr_AddMemo::bt_okClick()
{
    if (IsBlank(Memo1->toPlainText())) {
        ShowMsg(2, QStringLiteral("Isian masih kosong !"));
        return;
    }
    // Set before accept(), because the caller reads the tag once the modal loop has ended.
    setTag(2);
    accept();
}

bool Tfr_AddMemo::eventFilter(QObject* watched, QEvent* event)
{
    // Return and the keypad's Enter are both caught, and returning true keeps the edit from adding
    // its own line break. Ctrl+Enter is tested first, so it breaks the line even while OK is the
    // default button.
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier)
                Memo1->insertPlainText(QStringLiteral("\n"));
            else if (bt_ok->isDefault())
                bt_ok->click();
            else
                focusNextChild();
            return true;
        }
    }
    return Tfr_template::eventFilter(watched, event);
}
