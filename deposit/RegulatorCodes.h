#pragma once
// The regulator's code tables (schema DbApolo) that the deposit screens
// enter codes from: a code field is an upper-case edit, a "..." button that
// opens the search picker over the table's selectable codes, and a
// read-only field with the code's description. Leaving the field checks the
// typed code (only selectable rows count) and names it.
//
// Also the base of the two regulator forms (1200 and 1300): a group of code
// fields and the blocked amount; they only collect and check (Tag 0 as the
// caller shows them, 1 once a code changed, 2 when Save accepted).

#include "core/FormTemplate.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <optional>
#include <vector>

namespace deposit {

// A code table and its description column (program text, never input).
struct RegulatorCodeTable {
    QString table;
    QString descriptionColumn;
};
namespace regtables {
inline const RegulatorCodeTable AlasanBlokir{QStringLiteral("apolo_ref_alasan_blokir"), QStringLiteral("alasan_blokir")};
inline const RegulatorCodeTable SandiBank{QStringLiteral("apolo_ref_sandi_bank"), QStringLiteral("nama_ljk")};
inline const RegulatorCodeTable GolPihakLawan{QStringLiteral("apolo_ref_gol_pihak_lawan"), QStringLiteral("gol_pihak_lawan")};
inline const RegulatorCodeTable HubDenganBank{QStringLiteral("apolo_ref_hub_dengan_bank"), QStringLiteral("hub_dengan_bank")};
inline const RegulatorCodeTable KotaKab{QStringLiteral("apolo_ref_kotakab"), QStringLiteral("nama_kotakab")};
inline const RegulatorCodeTable SimpananBankLain{QStringLiteral("apolo_ref_simpanan_dari_bank_lain"),
                                                 QStringLiteral("simpanan_dari_bank_lain")};
}  // namespace regtables

// True when the table has the code among its selectable rows. Raises
// zdb::DbError.
bool RegulatorCodeExists(const RegulatorCodeTable& t, const QString& code);
// The description of the code; empty when there is no such row.
QString RegulatorCodeName(const RegulatorCodeTable& t, const QString& code);

struct PickedCode {
    QString sandi;
    QString keterangan;
};
// The search picker over the table's selectable codes; nullopt when closed
// without a choice.
std::optional<PickedCode> PickRegulatorCode(QWidget* parent, const RegulatorCodeTable& t);

// One code field of a dialog.
struct RegulatorCodeField {
    QLineEdit* code = nullptr;
    QToolButton* button = nullptr;
    QLineEdit* name = nullptr;
    RegulatorCodeTable table;
};
// Builds the three controls: code `name`, button "bt_" + `buttonName`
// (the code's name when empty), name field "nm_" + `name`.
RegulatorCodeField MakeRegulatorCodeField(QWidget* parent, const QString& name, const QString& hint,
                                          const RegulatorCodeTable& table, const QString& buttonName = {});
// The exit of a code field: a blank code changes nothing; an unknown one
// shows `missingMessage` (focus back while the dialog shows) and answers
// false; a known one fills the name.
bool ExitRegulatorCode(const RegulatorCodeField& f, const QString& missingMessage);
// The picker of a code field: on a choice the code and name are filled and
// true is answered.
bool PickIntoField(QWidget* parent, const RegulatorCodeField& f);

class RegulatorFormDialog : public Tfr_template {
    Q_OBJECT
public:
    QGroupBox* grp_codes = nullptr;
    QDoubleSpinBox* jml_nominal_blokir = nullptr;
    RegulatorCodeField sandi_alasan_diblokir;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

public slots:
    void bt_saveClick();
    void bt_cancelClick() { reject(); }
    void nomor_cifChange();
    void jml_nominal_blokirChange();
    void sandi_alasan_diblokirExit();
    void bt_sandi_alasan_diblokirClick();

protected:
    RegulatorFormDialog(QWidget* parent, const QString& objectName, const QString& caption, const QString& groupCaption);
    // Adds a code field row to the group; required fields get Tag 1.
    RegulatorCodeField addCode(const QString& name, const QString& label, const QString& hint,
                               const RegulatorCodeTable& table, bool required, const QString& buttonName = {});
    // Adds the block reason and the amount rows and the buttons (last).
    void finishLayout();
    bool exitCode(const RegulatorCodeField& f);
    void pickCode(const RegulatorCodeField& f);
    // FormCloseQuery: a changed form asks "Batalkan perubahan data ?".
    void done(int result) override;

private:
    int rows_ = 0;
};

}  // namespace deposit
