#pragma once
// The credit-bureau (SLIK) codes: every SLIK attribute of a loan, a
// collateral, a debtor or a guarantor is a code of one of the regulator's
// code tables (slik_ref_..., columns nomor, kode, nama, flg_aktif), shown
// as a short code field, a button that opens this picker and a read-only
// name field. Every screen that takes such a code uses it the same way.
//
// Dropping a code field into a screen:
//     slikSektor_ = new SlikCodeField(this, slik_sektor_ekonomi, bt_slik_sektor_ekonomi,
//                                     slik_nm_sektor_ekonomi, QStringLiteral("slik_ref_sektor_ekonomi"));
// The field then validates on leaving it (slik_sektor_ekonomiExit calls
// slikSektor_->Exit()), opens the picker from its button and marks the
// form modified (its Tag 1) after a choice or a check.
//
// The picker's calling contract, for a caller that drives it itself:
// create it, set nm_table (schema-qualified) and optionally filter3 (an
// extra condition on `kode`, program text), run FormCreate, set Tag 1, put
// the field's code in Edit1 (the list is filtered and positioned on it),
// show it modally; Tag 2 afterwards: the chosen row is the current row of
// MyQMasterReferensi (kode, nama). PickSlikCode does all of that.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <optional>

class Tfr_MasterReferensiLapSLIK2016 : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterReferensiLapSLIK2016(QWidget* parent = nullptr);
    ~Tfr_MasterReferensiLapSLIK2016() override;

    // The call's parameters (hidden edits). nm_table: the schema-qualified
    // code table; only a name of the shape "<schema>.slik_ref_<list>" is
    // opened. filter2: what a chosen code must satisfy ("`flg_aktif`=1").
    // filter3: an extra condition on the listed rows (a HAVING clause).
    // filter2 and filter3 are program text, never a user's.
    QLineEdit* nm_table = nullptr;
    QLineEdit* filter2 = nullptr;
    QLineEdit* filter3 = nullptr;
    QLineEdit* Edit1 = nullptr;  // the search text
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_pilih = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQMasterReferensi;

    // Opens (or refreshes) the list on the table of nm_table, with filter3.
    void FormCreate() override;

public slots:
    void Edit1Change();
    void bt_searchClick();
    void bt_pilihClick();
    void bt_closeClick();

protected:
    // Enter chooses while "Pilih" is the default button (after a search or
    // a move in the list), searches while "Search" is.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void makeChooseDefault(bool choose);
    bool refreshList();
};

inline Tfr_MasterReferensiLapSLIK2016* fr_MasterReferensiLapSLIK2016 = nullptr;

// A code and its text as the picker hands them back.
struct SlikCode {
    QString kode;
    QString nama;
};

// The whole calling contract: the picker on `table` (of the main schema,
// without the schema) with `current` searched for; nullopt when closed
// without a choice.
std::optional<SlikCode> PickSlikCode(QWidget* owner, const QString& table, const QString& current, const QString& filter3 = QString());

// The rule of leaving a code field on `table`: a blank code passes (the name
// keeps what it showed); a code the table holds fills the name, whether or
// not it is still in use; any other shows "Kode tersebut tidak ada" and
// leaves the name as it was, with the focus back in the field when its
// window is showing. True unless the code is unknown. Raises zdb::DbError.
bool CheckSlikCode(QLineEdit* code, QLineEdit* name, const QString& table);

// One code field of a screen: the code edit, its picker button and its
// name field, on one code table. The name field becomes read-only and no
// tab stop. After a check (a known or blank code) or a choice, `modified`
// runs; by default it sets the form's Tag to 1.
class SlikCodeField : public QObject {
    Q_OBJECT
public:
    SlikCodeField(Tfr_template* form, QLineEdit* code, QAbstractButton* button, QLineEdit* name, const QString& table,
                  const QString& filter3 = QString());

    QLineEdit* code() const { return code_; }
    QLineEdit* name() const { return name_; }
    const QString& table() const { return table_; }
    void setFilter3(const QString& filter3) { filter3_ = filter3; }
    void setModified(std::function<void()> modified) { modified_ = std::move(modified); }

    // The field's Exit handler (also for callers that fill the field
    // before showing the form); false after the unknown-code warning.
    bool Exit();
    // The button: the picker on the field's code; true when a code was chosen.
    bool Pick();

private:
    QPointer<Tfr_template> form_;
    QLineEdit* code_;
    QLineEdit* name_;
    QString table_;
    QString filter3_;
    std::function<void()> modified_;
};
