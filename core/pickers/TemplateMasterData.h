#pragma once
// The code-table editor and picker: one dialog for every small code table
// (code column, description column, active flag). Opened from a menu it
// lists, searches, adds, changes and switches off codes; opened from an entry
// screen it hands back one code and its description.
//
// The opener creates the form (which resets the Pick... globals), then sets
// PickTable (schema-qualified), PickKeyField, PickNameField, PickActiveField,
// PickCaption and optionally PickWhere (" AND ..."), MasterDataWithHeadOffice
// or MasterDataWithConsolidation, hides bt_tambah/bt_edit and shows bt_pilih
// to pick, sets Tag 0 and shows it through ExecModal. Tag 2: the chosen row
// is MyQMasterData's current row (text("kode"), text("nama")). The Pick...
// values are identifiers from program code; what the user types reaches SQL
// only quoted.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

// The table, columns and noun a member of the family works on.
struct CodeTableSource {
    QString table;
    QString keyField;
    QString nameField;
    QString activeField;  // empty: the table has no active flag
    QString caption;
};

class Tfr_TemplateMasterData : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TemplateMasterData(QWidget* parent = nullptr);

    QWidget* panel_search = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txt_search = nullptr;
    QPushButton* bt_search = nullptr;
    QCheckBox* chk_filter_aktif = nullptr;
    zgrid::DataGrid* DbGrid1 = nullptr;
    QWidget* panel_edit = nullptr;
    QLabel* lbl_kode = nullptr;
    QLineEdit* txt_kode = nullptr;
    QLabel* lbl_nama = nullptr;
    QLineEdit* txt_nama = nullptr;
    QCheckBox* chk_aktif = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;
    QPushButton* bt_load = nullptr;
    QWidget* panel_bottom = nullptr;
    QPushButton* bt_pilih = nullptr;
    QPushButton* bt_tambah = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_keluar = nullptr;

    zdb::SqlQuery MyQMasterData;

    // Activation: titles, macros and the list (also run by callers that
    // want the list loaded before showing).
    void FormActivate() override;

public slots:
    void txt_searchChange();
    virtual void bt_searchClick();
    virtual void chk_filter_aktifClick();
    void DbGrid1TitleClick(int column, const QString& order);
    void DbGrid1DblClick();
    virtual void bt_tambahClick();
    virtual void bt_editClick();
    virtual void bt_saveClick();
    void bt_closeClick();
    void bt_loadClick();
    virtual void bt_pilihClick();
    void bt_keluarClick();
    void txt_namaChange();

protected:
    // For the members of the family: builds the layout without running the
    // creation step (each member runs its own).
    Tfr_TemplateMasterData(QWidget* parent, const QString& objectName);

    void FormCreate() override;
    virtual CodeTableSource source() const;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* e) override;

    // The table and column macros of the list from source(); the flag
    // column too where the list has one.
    void setSourceMacros();
    // Re-runs the list; a failure is shown and answers false.
    bool openList();
    // "ORDER BY" the fixed rows first, then PickOrder.
    QString orderClause() const;
    // Shows the list sorted as a click on the first title sorts it.
    void sortByFirstColumn();
    // "WHERE (<base>) AND (<key> LIKE q OR <name> LIKE q)", each part whole.
    QString withSearch(const QString& baseWhere, const CodeTableSource& s) const;
    // Moves the list to the first row whose name begins with `text`.
    void locateName(const QString& text);
    virtual void setEditing(bool editing);
    // The insert (adding) or update of the edited row, values quoted.
    virtual QString saveStatement(bool adding, const CodeTableSource& s, const QString& editedKode) const;
    // What a save tells: the rows it changed, or that it changed none.
    static void reportSavedRows(bool adding, int rows);
    // What a refused save tells (the server's message unless a member of
    // the family words a refusal of its own).
    virtual QString saveRefusal(const zdb::SqlQuery& cmd, bool adding) const;
    // The list's statement before the fixed rows are put in front of it
    // (members of the family with more columns).
    void setDesignedSql(const QString& sql) { designedSql_ = sql; }
    // Keys of the pick-only members: Enter presses the search button when it
    // is the default one; Esc does nothing.
    bool pickOnlyKey(QKeyEvent* e);

private:
    void buildLayout();
    QString designedSql_;
    QString whereBase_;
    bool whereTaken_ = false;
    QString creationWhere_;
    QString editedKode_;
};

// Switches of the editor, program-wide like the Pick... globals.
inline bool MasterDataAutoNumber = true;
inline bool MasterDataWithHeadOffice = false;
inline bool MasterDataWithConsolidation = false;

inline Tfr_TemplateMasterData* fr_TemplateMasterData = nullptr;

// The collector picker of the teller screens: the collector codes
// (kre_kode_group3) under the bank's noun for them (NAMA_KRE_KODE_GROUP3),
// only the choose button shown, the search preset with the code part of
// `current` ("code - name"). The choice as "code - name"; nullopt when
// nothing was chosen.
std::optional<QString> PickCollector(QWidget* owner, const QString& current);

