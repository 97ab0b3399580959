#pragma once
// The collector and officer KPI screens' own figures and filters: the
// collection ratio of the rows shown and the due-days categories. Plain
// computation.

#include "platform/money/Amount.h"

#include <QString>
#include <QStringList>

namespace collection::rules {

// 100 x paid / (arrears + bill), rounded half up to two decimals; 0 when
// nothing was due (no division error on a month of zero bills).
Amount CollectionRatio(Amount paid, Amount due);

// The due-days categories of the KPI screens ("Kategori"), in list order,
// and the condition each adds on the alias's tunggakan_hari (" AND ..." or
// empty for "ALL").
QStringList DueDaysCategories();
QString DueDaysCondition(int index, const QString& alias);

// The collector (or officer) code of a list item "code - name".
QString CodeOfItem(const QString& item);

}  // namespace collection::rules
