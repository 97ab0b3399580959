#pragma once
// "Entry Assigment Kolektor": one collector and the loans of the user's own
// collection office ticked for him. Saving writes the collector's book, the
// loans' collector of record, the month's collector KPI rows and the
// portfolio snapshot in one transaction: either every ticked loan moves or
// none does.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// 1 add, 2 edit: set by the browser before it shows the entry.
inline int AssigmentMode = 1;

class Tfr_entryassigmentkolektor : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_entryassigmentkolektor(QWidget* parent = nullptr);

    QLineEdit* kode_kolektor = nullptr;
    QLineEdit* nm_kolektor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    QCheckBox* flg_tolu = nullptr;
    zdb::SqlQuery MyQKredit;
    zgrid::DataGrid* DBGridEh1 = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // The collector whose book an edit replaces (the browser's row).
    void setEditedCollector(const QString& code, const QString& name);
    // A collector chosen in the picker (also by tests): the list is rebuilt
    // for him with his loans ticked.
    void collectorChosen(const QString& code, const QString& name);
    // Ticks (or unticks) the listed loan of that account.
    bool tick(const QString& account, bool on);  // false when the list does not hold the loan
    // The accounts listed, and those ticked, in list order.
    QStringList listedAccounts() const;
    QStringList tickedAccounts() const;

public slots:
    void bt_kode_kantorClick();
    void flg_toluClick();
    void bt_saveClick();

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    void rebuildList();
    QString editedCollector_;
    // The collector's loans the list showed ticked when it was last read.
    QStringList shownBook_;
};
