/*
 * Lays out the shared rate dialog, derives the maturity from start and term, and guards closing
 * through the tag. A derived dialog creates its fields, then calls finish, which wires them up. A
 * change sets the tag to 1 and Save sets it to 2.
 */
#include "interbank/RateChangeDialog.h"

#include "core/Messages.h"
#include "interbank/rules/BorrowingMonthEnd.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

AmountInput* RateChangeDialog::rateField()
{
    suku_bunga = new AmountInput(this, QStringLiteral("suku_bunga"), QStringLiteral("Suku Bunga Per Tahun"));
    return suku_bunga;
}

QSpinBox* RateChangeDialog::termField()
{
    jkw = new QSpinBox(this);
    jkw->setObjectName(QStringLiteral("jkw"));
    jkw->setRange(0, 1200);
    return jkw;
}

// tgl_mulai and tgl_jt_tempo are not created here, so the derived dialog needs them ready before
// this call.
void RateChangeDialog::finish(std::initializer_list<Row> rows)
{
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Cancel"));
    auto* g = new QGridLayout;
    int r = 0;
    for (const Row& row : rows) {
        auto* l = new QLabel(row.caption, this);
        l->setBuddy(row.field);
        g->addWidget(l, r, 0);
        g->addWidget(row.field, r, 1);
        if (row.extra)
            g->addWidget(row.extra, r, 2);
        ++r;
    }
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(ButtonRow({bt_save, bt_close}));
    // While filling_ is true, a loaded maturity is kept and not recomputed from start and term.
    const auto derive = [this] {
        if (filling_)
            return;
        tgl_jt_tempo->setDate(interbank::rules::MaturityDate(tgl_mulai->date(), jkw->value()));
        markChanged();
    };
    connect(suku_bunga, &AmountInput::amountChanged, this, derive);
    connect(tgl_mulai, &QDateEdit::dateChanged, this, derive);
    connect(jkw, qOverload<int>(&QSpinBox::valueChanged), this, derive);
    connect(bt_save, &QPushButton::clicked, this, &RateChangeDialog::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, [this] { reject(); });
}

void RateChangeDialog::markChanged()
{
    // Tag 2 is kept, so a late field signal cannot undo a confirmed save.
    if (!filling_ && Tag() != 2)
        setTag(1);
}

void RateChangeDialog::bt_saveClick()
{
    if (!suku_bunga->confirm() || !CheckRequiredFields())
        return;
    setTag(2);
    accept();
}

void RateChangeDialog::done(int result)
{
    // Save arrives here with tag 2 and is not asked; answering no keeps the dialog open.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}
