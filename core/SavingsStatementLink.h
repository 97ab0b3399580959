#pragma once
// How a screen below the reports opens the savings account statement with
// an account and period preset: the reports area installs the opener at
// start-up; until then (or in a program without reports) it is empty and
// the caller's button does nothing.

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

struct SavingsStatementPreset {
    QString no_rekening;
    QString nm_nasabah;
    QDate tgl1;
    QDate tgl2;
};

// Opens the statement modally over `owner` with the preset.
inline std::function<void(QWidget* owner, const SavingsStatementPreset& preset)> OpenSavingsStatement;
