#pragma once
// "Data Master Tabungan": the savings accounts of an office, searched and
// sorted, with insert, edit, verification, delete, balance reposting and
// the regulator data of an account ("Apolo"). The menu opens it in one of
// three modes (master, verification, preview) by its row filter (the
// list's HAVING part) and the buttons it shows. Data is entered and
// checked in the entry dialog (savings/EntryMasterDataTabungan.h); this
// screen writes the rows. Edit, verification and delete hold the account's
// record lock "TAB" + account number.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <optional>

class Tfr_EntryMasterDataTabungan;

// The browser's sort ("field" or "field DESC") and its marked column, kept
// while the program runs.
inline QString TabBrowseOrder;
inline int TabBrowseSortColumn = -1;

class Tfr_MasterDataTabungan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataTabungan(QWidget* parent = nullptr);
    ~Tfr_MasterDataTabungan() override;

    QLabel* lbl_judul = nullptr;
    QLabel* lbl_keterangan = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QComboBox* cb_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_apolo = nullptr, *bt_cell = nullptr, *bt_verifikasi = nullptr;
    QPushButton *bt_reposting = nullptr, *bt_insert = nullptr, *bt_edit = nullptr, *bt_delete = nullptr;
    QPushButton *bt_print = nullptr, *bt_close = nullptr;

    // The list (macros WHERE, HAVING and ORDER) and the account's form-1100 row.
    zdb::SqlQuery MyQTabungan;
    zdb::SqlQuery MyQApolo1100;

    void FormActivate() override;
    // The row of an account in the list, -1 when it is not listed.
    int RowOf(const QString& no_rekening) const;
    // Opens the stored account in the entry dialog for change (for view only
    // where `previewOnly` or where a verified account may not change), under
    // its record lock, and writes what the dialog accepts; `editCaption`
    // begins the dialog's caption ("Edit"). False when the account could not
    // be opened (locked elsewhere, not found).
    bool editAccount(const QString& no_rekening, bool previewOnly, const QString& editCaption);

public slots:
    void bt_searchClick();
    void bt_refreshClick();
    void Edit1Change();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int column, const QString& order);
    void bt_cellClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_verifikasiClick();
    void bt_deleteClick();
    void bt_repostingClick();
    void bt_apoloClick();

protected:
    void FormCreate() override;

private:
    bool refuseEmpty(const QString& text = QStringLiteral("Data Masih Kosong !"));
    QString current(const char* field) const;
    void locate(const QString& no_rekening);
    // The entry dialog filled from the stored account (the browser's order).
    void fillDialog(Tfr_EntryMasterDataTabungan& f, const zdb::SqlQuery& account, bool defaultReason);
    // The statements that write the account and its form-1100 row.
    QStringList accountScript(const Tfr_EntryMasterDataTabungan& f, bool inserting, int storedStatus);
    bool saveAccount(const QStringList& script);
    // A change typed into a cell in cell mode, saved as the edit saves it.
    std::optional<QString> saveCell(int row, const QString& field, const QString& text);
    // The edit's steps (lock, the stored row, its read-only rules, the
    // dialog's save and the write); `change` stands in for the user at the
    // dialog: it changes the filled dialog and presses save, answering a
    // refusal to show (empty when the dialog has shown it). Without it the
    // dialog is shown.
    enum class Correction { NotOpened, Refused, Saved };
    using DialogChange = std::function<std::optional<QString>(Tfr_EntryMasterDataTabungan&, const zdb::SqlQuery& stored)>;
    Correction correctAccount(const QString& no_rekening, bool previewOnly, const QString& editCaption,
                              const DialogChange& change, QString* refusal = nullptr);
};

inline Tfr_MasterDataTabungan* fr_MasterDataTabungan = nullptr;
