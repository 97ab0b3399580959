#pragma once
// The doors of the loan screens to the collateral dialogs: the loan entry
// form and the loan view create, correct, view and pick collateral records
// and open the custody register, whose screens live in collateral/. The
// collateral area fills these hooks at start-up (with its menu commands);
// while a hook is empty its door opens nothing.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// What a caller presets on the collateral entry dialog.
struct CollateralEntryRequest {
    enum class Mode { New, Correct, View };
    Mode mode = Mode::New;
    QString caption;          // empty: the dialog's own ("Entry Agunan Kredit")
    // The record to load (Correct, View): office and id. New: the proposed
    // id and the office it is proposed for.
    QString kode_kantor;
    QString agunan_id;
    bool idReadOnly = false;  // New: the proposed id cannot be typed over
    bool saveEnabled = true;  // Correct: false opens it without saving
    // New: the loan the record is made for and its collateral facts.
    QString no_rekening;
    QString nm_nasabah;
    QString jenis_agunan;     // kre_kode_jenis_agunan code
    QString ikatan_agunan;    // kre_kode_ikatan_hukum_agunan code
    Amount persen_dijamin;
    QDate tgl_penilaian;
};

// What the dialog answers: saved (result 2), and the office and id of the
// record as saved; `previous_id` is the id the record had before a
// correction (a correction may change it).
struct CollateralEntryResult {
    bool saved = false;
    QString kode_kantor;
    QString agunan_id;
    QString previous_id;
};

// The row chosen in the collateral picker.
struct CollateralPick {
    QString agunan_id;
    QString kode_kantor;
    QString verifikasi;
};

struct CollateralDialogs {
    std::function<CollateralEntryResult(QWidget* owner, const CollateralEntryRequest& request)> entry;
    // `where2`: the caller's extra condition (" AND ..."); `account`: the
    // loan whose records are listed beside the unbound ones.
    std::function<std::optional<CollateralPick>(QWidget* owner, const QString& where2, const QString& account)> pick;
    // The custody register in its entry mode (after the caller's right check).
    std::function<void(QWidget* owner)> custodyRegister;
    // The next collateral id for an office, a collateral kind and a date.
    std::function<QString(const QString& office, const QString& kind, const QDate& date)> nextId;
};

CollateralDialogs& CollateralDialogHooks();
