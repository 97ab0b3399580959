#pragma once
// How a loan screen opens the loan history report with a loan preset: the
// report lives above the loan area, so the reports area installs the
// opener at start-up and a loan screen calls it (nothing happens before).

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

struct LoanHistoryPreset {
    QString no_rekening;
    QString nm_nasabah;
    QDate tgl1;
    QDate tgl2;
    // Shown only: the preview can neither save, export nor print.
    bool viewOnly = false;
    // The account can be neither typed nor searched for.
    bool lockAccount = false;
};

// Opens the report modally over `owner` with the preset.
inline std::function<void(QWidget* owner, const LoanHistoryPreset& preset)> OpenLoanHistory;
