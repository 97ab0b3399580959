#pragma once
// "Master Perkiraan (COA)": the browser of the chart of accounts. It lists
// and searches the accounts, inserts, edits and deletes them through the
// entry dialog (for users with the right fr_InsertEditHapusPerkiraan),
// prints the chart, shows it as a tree and reposts the detail accounts'
// totals from the journal (for users with the right fr_RepostingPerkiraan).
//
// The main menu opens it with Tag 1: the search then moves through the
// whole chart; with Tag 0 the search filters the list.

#include "core/pickers/ListPicker.h"

#include <QProgressBar>

class Tfr_EntryMasterPerkiraan;

class Tfr_MasterPerkiraan : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_MasterPerkiraan(QWidget* parent = nullptr);
    ~Tfr_MasterPerkiraan() override;

    zdb::SqlQuery& MySQLCOA = list_;
    zdb::SqlQuery MyQCetakCOA;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_print = nullptr;
    QPushButton* bt_tree = nullptr;
    QPushButton* bt_reposting = nullptr;
    QPushButton* bt_close = nullptr;
    QProgressBar* Gauge1 = nullptr;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_printClick();
    void bt_treeClick();
    void bt_repostingClick();
    void bt_closeClick();
    void DBGrid1DblClick();

protected:
    void FormCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the list to the first row whose `field` begins with `text`
    // (letter case ignored).
    bool locatePrefix(const QString& field, const QString& text);
    QString rowText(const char* field) const;
    // Shows the entry dialog filled from the selected row (its codes and
    // name set by the caller); true when it was saved.
    bool runEntryDialog(Tfr_EntryMasterPerkiraan& dialog);
    // Re-reads the list and stays on the account of `code` while it is there.
    void refreshAt(const QString& code);
    bool mayChangeChart_ = false;
};

// The list's sort, kept by the title click.
inline QString MasterPerkiraanOrder = QStringLiteral("kode_perk");

inline Tfr_MasterPerkiraan* fr_MasterPerkiraan = nullptr;
