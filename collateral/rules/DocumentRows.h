#pragma once
// The package dialog in memory: what each of its modes presets, when a
// package may be handed back, how a document's inputs become the columns of
// its working row (and of its SLIK and APOLO working rows), the statements
// that write those rows with bound values, and the collateral id proposed
// for a new gold item.

#include "collateral/rules/CollateralRules.h"
#include "collateral/rules/CustodyCodes.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace collateral::rules {

// ---- The package dialog's modes

enum class PackageMode { Registration, Correction, View, Lending, Release, Return, Verification };

// What a caller sets on the dialog for a mode. `status` empty: the stored
// status stays.
struct PackageModeSetup {
    PackageMode mode;
    const char* caption;          // the caption begins with it
    const char* status;
    bool statusLocked;            // the status list disabled
    bool takeOverEnabled;         // "Take Over" may switch MASUK / WAITING
    bool plannedReturnShown;      // "Tanggal Rencana Kembali"
    bool partyPickers;            // the notary and handling-kind pickers shown, the party typed through them only
    bool partyDisabled;           // name, address, city not typed
    const char* remark;           // preset remark, empty: none
    bool lookOnly;                // the correction buttons read "Lihat"
    bool addRemoveDisabled;
    bool needsApproval;           // OK asks for an approval (unless verification is automatic)
    bool verifyMode;
};
const PackageModeSetup& ModeSetup(PackageMode mode);

// The header OK check: a party name, address and city, a document in one
// of the four lists, and a remark for any status but "MASUK".
struct PackageHeaderInput {
    QString nama, alamat, kota, status, keterangan;
    int documents = 0;
};
bool PackageComplete(const PackageHeaderInput& in);

// The subject of the approval OK asks for in a mode that needs one.
QString ApprovalSubject(const QString& status, const QString& longBusinessDate);

// ---- Document rows

// A checklist flag: "Y" ticked, else "N".
QString YesNo(bool ticked);
// The list index of a stored yes/no ("Y" first, anything else the second).
int YesNoIndex(const QString& stored);

// The statements of the working tables, each value bound as ":v<n>" in
// the order of `columns`; table and column names come from program code.
QString InsertSql(const QString& table, const std::vector<ColumnValue>& columns);
// An insert whose duplicate key updates every column but `kept`.
QString UpsertSql(const QString& table, const std::vector<ColumnValue>& columns, const QStringList& kept);
// "UPDATE table SET c=:v0, ... WHERE <where>"; `where` binds its own names.
QString UpdateSql(const QString& table, const std::vector<ColumnValue>& columns, const QString& where);
// The columns without those named.
std::vector<ColumnValue> Without(const std::vector<ColumnValue>& columns, const QStringList& names);

// The SLIK and APOLO columns a document's key names: never changed by an
// update.
extern const QStringList kSlikKeyColumns;   // kode_register_agunan, no_rekening, cif, operasi_data
extern const QStringList kApoloKeyColumns;  // no_agunan, no_rekening

// The keys the SLIK owner name and address take (letters, digits, blank
// and & ' ( ) , - . ;) and those the proof of ownership takes (letters,
// digits, blank and , - . /), and the warning of a refused key.
bool SlikTextKeyAccepted(QChar key, bool proofOfOwnership);
QString SlikTextKeyRefusal(bool proofOfOwnership);

// ---- Gold collateral id

// A new gold item's collateral id: the template APP_TEMPLATE_AGUNAN_ID
// (blank: "###.[999999]") with the package office for "###"; the counter
// after the highest number in use among the collateral records and the
// package's own rows (`highest`, blank or not a number: none).
NotaryCodeShape GoldIdShape(const QString& numberTemplate, const QString& office, const QDate& businessDate);
QString GoldIdAfter(const NotaryCodeShape& shape, const QString& highest);

}  // namespace collateral::rules
