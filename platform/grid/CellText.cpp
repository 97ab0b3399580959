#include "platform/grid/CellText.h"

#include "platform/grid/QueryModel.h"

namespace zgrid {

QString CellTitle(const QueryModel& model, const QString& field)
{
    const int column = model.columnOfField(field);
    return column >= 0 && !model.columns()[column].title.isEmpty() ? model.columns()[column].title : field;
}

std::optional<QString> CellTextTooLong(const QString& title, const QString& text, int maxLength)
{
    if (maxLength <= 0 || text.size() <= maxLength)
        return std::nullopt;
    return QStringLiteral("%1 lebih dari %2 karakter !").arg(title, QString::number(maxLength));
}

std::optional<QString> PutCellText(QLineEdit* edit, const QString& title, const QString& text)
{
    if (auto refusal = CellTextTooLong(title, text, edit->maxLength()))
        return refusal;
    edit->setText(text);
    return std::nullopt;
}

}  // namespace zgrid
