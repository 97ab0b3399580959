#pragma once
// Addendum letters of a loan agreement: the letters the print screen offers,
// their templates, and the number a loan's first letter gets.

#include <QDate>
#include <QString>
#include <QVector>

namespace loan::rules {

struct AddendumLetter {
    QString item;      // as the drop-down list shows it
    QString templateName;  // in the Report folder, without extension
};

// "Adendedum Restruktur": rate or term changes of repeat-order loans, with
// or without capitalisation, and the programme letter "TOLu".
const QVector<AddendumLetter>& RestructuringLetters();
// "SPK Adendum Normal": the repeat orders and the change of the due date.
const QVector<AddendumLetter>& OrdinaryLetters();
// Position of "TOLu" in the restructuring list; it exists only for product "50".
inline constexpr int kTOLuPosition = 4;
inline constexpr int kDueDateChangePosition = 2;

// "n/product/office/initials/ADD/MM/yyyy".
QString AddendumNumber(int n, const QString& kode_produk, const QString& kode_kantor, const QString& initials,
                       const QDate& tgl_realisasi);

// "dua puluh enam Januari dua ribu dua puluh empat": day and year in
// lower-case words, the month by name.
QString DateInWords(const QDate& date, bool shortMonth = false);

}  // namespace loan::rules
