/*
 * Builds the small input parts of the savings dialogs and reports the outcome of a sheet import.
 * Widgets get object names, so they can be found by name, and a parent, so Qt deletes them with
 * it; the returned structs hold plain pointers and own nothing. Larger parts are made from smaller
 * ones: a code field uses the read-only box and the pick button, and CodeRow lays the three out
 * through Row.
 */
#include "savings/SavingsWidgets.h"

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "core/Messages.h"

#include <QPalette>

#include <QHBoxLayout>

namespace savingsui {

QLineEdit* AmountEdit(QWidget* parent, const char* name, const QString& hint)
{
    return new AmountInput(parent, QString::fromLatin1(name), hint);
}

// An AmountInput hands over its own value, any other line edit has its text parsed, and a null
// pointer gives a default Amount.
Amount AmountOf(const QLineEdit* edit)
{
    if (const auto* a = qobject_cast<const AmountInput*>(edit))
        return a->amount();
    return edit ? ReadTypedAmount(edit->text(), Amount::kDecimals, true).amount : Amount();
}

// Needs an existing box, unlike AmountOf. A plain line edit receives the value as text with two
// decimals.
void SetAmount(QLineEdit* edit, Amount value)
{
    if (auto* a = qobject_cast<AmountInput*>(edit))
        a->setAmount(value);
    else
        edit->setText(value.toDisplay(2));
}

QLineEdit* ShownEdit(QWidget* parent, const char* name, const QString& hint)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        e->setToolTip(hint);
    e->setReadOnly(true);
    // Read-only alone would still let Tab stop here; without a focus policy the box is skipped.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

CodeField MakeCodeField(QWidget* parent, const char* codeName, const char* nameName, const char* pickName,
                        const QString& hint, int maxLength)
{
    CodeField f;
    f.code = new QLineEdit(parent);
    f.code->setObjectName(QString::fromLatin1(codeName));
    f.code->setToolTip(hint);
    // Zero or less leaves Qt's own length limit in place.
    if (maxLength > 0)
        f.code->setMaxLength(maxLength);
    f.name = ShownEdit(parent, nameName);
    f.pick = PickButton(parent, pickName);
    return f;
}

QDateEdit* ShownDate(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setEnabled(false);
    // A date the screen sets is shown plainly, never as a selection to type over.
    QPalette plain = d->palette();
    // Only the Disabled colours are changed, because the box is disabled above and is drawn with
    // that group.
    plain.setColor(QPalette::Disabled, QPalette::Highlight, plain.color(QPalette::Disabled, QPalette::Base));
    plain.setColor(QPalette::Disabled, QPalette::HighlightedText, plain.color(QPalette::Disabled, QPalette::Text));
    d->setPalette(plain);
    return d;
}

QToolButton* PickButton(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    // Clicking the button leaves the focus where it was, so the click itself does not make the
    // code box lose it.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QWidget* Row(QWidget* parent, std::initializer_list<std::pair<QWidget*, int>> items)
{
    auto* w = new QWidget(parent);
    // A form layout hands spare height to rows that may grow; a row of line edits must not.
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    for (const auto& [item, stretch] : items) {
        // The items move under the row widget, whatever parent they were made with, and are
        // deleted with it from then on.
        item->setParent(w);
        h->addWidget(item, stretch);
    }
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    // In a dialog, Qt would otherwise let Enter press an auto-default button.
    b->setAutoDefault(false);
    return b;
}

QWidget* CodeRow(QWidget* parent, const CodeField& f, int codeWidth)
{
    f.code->setFixedWidth(codeWidth);
    // Stretch 0 keeps the code box and button at their own width; the name, with stretch 1, takes
    // the rest.
    return Row(parent, {{f.code, 0}, {f.pick, 0}, {f.name, 1}});
}

// A failure text ends the report at once. Dropped rows do not count as failure: they are listed
// first, and the closing message follows.
void ReportSheetImport(const QString& failed, const std::vector<savings::rules::CollectiveDrop>& dropped)
{
    if (!failed.isEmpty()) {
        ShowMsg(2, QStringLiteral("Proses Import Gagal...! ") + failed);
        return;
    }
    if (!dropped.empty()) {
        QStringList lines;
        // The row number is filled in before the reason, so a percent sequence inside the reason
        // is not replaced. Row 4 gives a line starting "Baris 4: ".
        for (const savings::rules::CollectiveDrop& d : dropped)
            lines << QStringLiteral("Baris %1: %2").arg(d.sheetRow).arg(d.reason);
        ShowMsg(2, QStringLiteral("%1 baris tidak diimport:\r\n").arg(lines.size()) + lines.join(QStringLiteral("\r\n")));
    }
    ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
}

QLabel* BatchHeading(QWidget* parent, const QString& text)
{
    auto* heading = new QLabel(text, parent);
    heading->setObjectName(QStringLiteral("sLabelCaption"));
    QFont f = heading->font();
    f.setBold(true);
    // A 10 point font becomes 13 points.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);
    return heading;
}

CoaGroup MakeCoaGroup(QWidget* parent)
{
    CoaGroup g;
    g.grp_coa = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), parent);
    g.grp_coa->setObjectName(QStringLiteral("grp_coa"));
    g.no_rek_coa = new QLineEdit(g.grp_coa);
    g.no_rek_coa->setObjectName(QStringLiteral("no_rek_coa"));
    g.no_rek_coa->setToolTip(QStringLiteral("Kode Perkiraan"));
    g.no_rek_coa->setMaxLength(20);
    g.no_rek_coa->setMaximumWidth(140);
    g.nm_rek_coa = new QLineEdit(g.grp_coa);
    g.nm_rek_coa->setObjectName(QStringLiteral("nm_rek_coa"));
    // Read-only, but it can still take the focus, unlike a box from ShownEdit.
    g.nm_rek_coa->setReadOnly(true);
    g.bt_search_rek_coa = ScreenButton(g.grp_coa, "bt_search_rek_coa", QStringLiteral("..."));
    auto* row = new QHBoxLayout(g.grp_coa);
    row->addWidget(g.no_rek_coa);
    row->addWidget(g.bt_search_rek_coa);
    row->addWidget(g.nm_rek_coa, 1);
    return g;
}

BatchPanel MakeBatchPanel(QWidget* parent, const QString& totalCaption, const QString& clearCaption, bool clearFirst)
{
    BatchPanel p;
    // The progress bar belongs to the parent, not to the panel, and is in no layout yet; the
    // caller has to place it and show it.
    p.sGauge1 = new QProgressBar(parent);
    p.sGauge1->setObjectName(QStringLiteral("sGauge1"));
    p.sGauge1->hide();
    p.sPanel2 = new QWidget(parent);
    p.sPanel2->setObjectName(QStringLiteral("sPanel2"));
    p.sLabelTotal = new QLabel(totalCaption, p.sPanel2);
    p.sLabelTotal->setObjectName(QStringLiteral("sLabelTotal"));
    p.bt_clear = ScreenButton(p.sPanel2, "bt_clear", clearCaption);
    p.bt_save = ScreenButton(p.sPanel2, "bt_save", QStringLiteral("Simpan"));
    p.bt_cancel = ScreenButton(p.sPanel2, "bt_cancel", QStringLiteral("Batal"));
    p.row = new QHBoxLayout(p.sPanel2);
    p.row->setContentsMargins(0, 0, 0, 0);
    // The order is clear, total, save, cancel with clearFirst, otherwise total, clear, save,
    // cancel. In both the total has stretch 1 and pushes what follows it to the right edge.
    if (clearFirst) {
        p.row->addWidget(p.bt_clear);
        p.row->addWidget(p.sLabelTotal, 1);
    } else {
        p.row->addWidget(p.sLabelTotal, 1);
        p.row->addWidget(p.bt_clear);
    }
    p.row->addWidget(p.bt_save);
    p.row->addWidget(p.bt_cancel);
    return p;
}

}  // namespace savingsui
