#pragma once
// Prints a preview's pages as a user would (print panel, printer set-up,
// "Print"), the printer writing a PDF, and gives that PDF's text: what went
// to paper. Empty when nothing was printed.

#include "core/FormPreview.h"
#include "tests/platform/PdfText.h"
#include "tests/support/Answers.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <gtest/gtest.h>

namespace ztest {

inline QString printToPaper(Tfr_FormPreview& p, ScriptedAnswers& answers, const QString& pdf)
{
    QFile::remove(pdf);
    answers.nextModal([pdf](QDialog& d) {
        auto* pd = qobject_cast<QPrintDialog*>(&d);
        EXPECT_NE(pd, nullptr);
        if (!pd)
            return int(QDialog::Rejected);
        pd->printer()->setOutputFormat(QPrinter::PdfFormat);
        pd->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    p.sb_print->click();
    p.bt_setup_printer->click();
    p.bt_print->click();
    return QFile::exists(pdf) ? pdfText(pdf).simplified() : QString();
}

}  // namespace ztest
