#pragma once
// The named choice lists and check boxes the loan report screens add to the
// frame's filter panel.

#include <QCheckBox>
#include <QComboBox>
#include <QStringList>

inline QComboBox* ReportListCombo(QWidget* parent, const char* name, const QStringList& items, int current = 0)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setCurrentIndex(current);
    return c;
}

inline QCheckBox* ReportCheckBox(QWidget* parent, const char* name, const QString& caption, bool checked = false)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(checked);
    return b;
}
