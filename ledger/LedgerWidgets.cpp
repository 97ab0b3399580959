/*
 * Creates, reads and writes amount inputs, passing text through rules::ReadAmountText so that
 * formatting on leaving and reading the value agree.
 */
#include "ledger/LedgerWidgets.h"

#include "ledger/rules/SpecialJournalRules.h"

namespace ledger {

QLineEdit* AmountField(QWidget* parent, const char* name, const QString& hint)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(hint);
    e->setAlignment(Qt::AlignRight);
    // Unreadable text is left as typed, so the user can correct it; empty text stays empty instead
    // of turning into 0.00.
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
        if (e->text().trimmed().isEmpty())
            return;
        if (const auto a = rules::ReadAmountText(e->text()))
            e->setText(a->toDisplay(2));
    });
    return e;
}

std::optional<Amount> AmountOfField(const QLineEdit* field) { return rules::ReadAmountText(field->text()); }

void SetAmountField(QLineEdit* field, Amount value) { field->setText(value.toDisplay(2)); }

}  // namespace ledger
