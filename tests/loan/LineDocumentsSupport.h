#pragma once
// Reading back what a document screen printed: each preview the press
// opens is closed, and the documents of the run are written as PDFs and
// read as text.

#include "loan/origination/LoanLineDocuments.h"
#include "tests/platform/PdfText.h"
#include "tests/support/Answers.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace loantest {

inline QStringList printedDocuments(ztest::ScriptedAnswers& answers, const LoanLineDocuments& f, const std::function<void()>& press,
                                    int expected)
{
    for (int i = 0; i < expected; ++i)
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
    press();
    QStringList texts;
    QTemporaryDir dir;
    for (const auto& d : f.LastDocuments()) {
        const QString path = dir.filePath(d.report + QStringLiteral(".pdf"));
        QString error;
        EXPECT_TRUE(d.engine.exportPdf(path, &error)) << error.toStdString();
        texts << ztest::pdfText(path).simplified();
    }
    EXPECT_EQ(texts.size(), expected);
    return texts;
}

}  // namespace loantest
