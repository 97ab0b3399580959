#pragma once
// How the loan screens open the editors of a loan's regulator rows, which
// belong to regulatory/ above them: through the menu's command table, as
// the menu does. The loan screen takes the loan's lock, puts the loan in
// `RegulatorCorrection` and runs the editor's item; regulatory/ registers
// the items (RegisterRegulatoryMenuCommands): the editor filled from the
// loan's stored rows, and the write of what it passed.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

class QWidget;

struct RegulatorCorrectionLoan {
    QWidget* owner = nullptr;  // the loan screen the editor opens over
    QString formName;          // the screen its activity line names
    QString no_rekening;
    QString nama_nasabah;
    QString verifikasi;
    Amount pokok_saldo_akhir;
    // The office whose regulator code the SLIK row carries (the browser's
    // office), the branch a terminal master proposes for its form.
    QString kode_kantor;
    // The terminal masters' proposals for a form without a stored row.
    QString nasabah_id;
    QDate tgl_debius;
    QDate tgl_ayda;
    Amount saldo_akhir_ayda_pokok;
    // Set by the item once it has tried to write the corrected row (the
    // browser then reads its list again, whatever the outcome).
    bool writeTried = false;
};

inline RegulatorCorrectionLoan RegulatorCorrection;

// The items (no right check of their own: the loan screen's item is the
// one the user was given).
inline constexpr const char* kRegulatorSlikCreditItem = "Mfr_KoreksiSlikKredit";      // SLIK credit segment
inline constexpr const char* kRegulatorSlikCollateralItem = "Mfr_KoreksiSlikAgunan";  // collateral summary
inline constexpr const char* kRegulatorApolo0600Item = "Mfr_KoreksiApolo0600";        // APOLO form 0600
inline constexpr const char* kRegulatorApolo1500Item = "Mfr_KoreksiApolo1500";        // form 1500, written off
inline constexpr const char* kRegulatorApolo0700Item = "Mfr_KoreksiApolo0700";        // form 0700, foreclosed
