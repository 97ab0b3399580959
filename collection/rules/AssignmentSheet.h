#pragma once
// The collective collector assignment file: sheet "LEMBAR1", titles in its
// first row, then one loan a row - account (A), collector code (B),
// collector name (C), instalments in arrears (D), two assignment labels
// (E, F) and a kind (G). Outside input: every row is checked before any is
// taken, and a file with one bad row is refused whole, each bad row named by
// its sheet row number.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace collection::rules {

struct AssignmentLine {
    int sheetRow = 0;  // as the sheet numbers it (titles are row 1)
    QString no_rekening;
    QString kode_kolektor;
    QString nama_kolektor;
    int ft_angsuran = 0;
    QString assigement_1;
    QString assigement_2;
    QString jenis;
};

struct AssignmentSheet {
    QVector<AssignmentLine> lines;
    QStringList refusals;  // "Baris n: reason", empty when the file is good
    bool ok() const { return refusals.isEmpty(); }
};

// Rows whose cells are all blank (a sheet's trailing rows) are passed over.
// A row is refused for a blank account or collector, a text longer than its
// column takes, an instalment count that is not a whole number from 0, and
// an account that an earlier row of the file already names.
AssignmentSheet ReadAssignmentSheet(const QVector<QVector<QVariant>>& cells);

}  // namespace collection::rules
