#pragma once
// What the two interbank account masters' cell mode shares in their tests:
// the name and address cells are editable and the figures are not, and the
// two typed into cells are saved as the correction saves them.

#include "tests/support/Answers.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

namespace celltest {

using CellOf = std::function<QModelIndex(const char* field)>;

inline void expectOnlyNameAndAddressEditable(QAbstractItemModel* model, const CellOf& cell,
                                             std::initializer_list<const char*> readOnly)
{
    EXPECT_TRUE(model->flags(cell("nama_bank")) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(cell("alamat")) & Qt::ItemIsEditable);
    for (const char* field : readOnly)
        EXPECT_FALSE(model->flags(cell(field)) & Qt::ItemIsEditable) << field;
}

// "BANK SEL" and "JL. SEL 1" typed into the cells: saved, the list read
// again shows the name, `stored` reads "name|address".
inline void expectNameAndAddressSaved(ztest::ScriptedAnswers& answers, QAbstractItemModel* model, const CellOf& cell,
                                      const std::function<QString()>& stored)
{
    answers.clear();
    EXPECT_TRUE(model->setData(cell("nama_bank"), QStringLiteral("BANK SEL"), Qt::EditRole))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(model->setData(cell("alamat"), QStringLiteral("JL. SEL 1"), Qt::EditRole))
        << answers.messageTexts().join(u'|').toStdString();
    QCoreApplication::processEvents();  // the list is read again
    EXPECT_EQ(model->data(cell("nama_bank")).toString(), QStringLiteral("BANK SEL"));
    EXPECT_EQ(stored(), QStringLiteral("BANK SEL|JL. SEL 1"));
}

}  // namespace celltest
