#pragma once

#include <optional>
// "My Reminder": the logged-in user's own reminders (sys_reminder), never
// anybody else's, with their entry dialog. The program only keeps the rows;
// a process outside it delivers them by e-mail, SMS or Android notice.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class GridPager;
class Tfr_EntryReminder;

class Tfr_Reminder : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_Reminder(QWidget* parent = nullptr);

    QLabel* lbl_judul = nullptr;
    QPushButton* sb_logo = nullptr;
    QWidget* sPanelSearch = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QCheckBox* chk_show_non_aktif = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQReminder;

public slots:
    void bt_searchClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();

protected:
    void FormCreate() override;

    // Cell mode: a cell changed in place is saved as the entry dialog saves
    // the row, with its checks; nullopt when written, else the refusal (the
    // dialog has shown its own messages: empty then).
    std::optional<QString> saveCell(int row, const QString& field, const QString& text);

private:
    QString rowStatement(const Tfr_EntryReminder& d, const QString& idCondition) const;
    void loadRow(Tfr_EntryReminder& d, const zdb::SqlQuery& row);
    QString ownRowCondition() const;
    bool reopen();
    QString sortField_ = QStringLiteral("waktu_mulai");
    bool descending_ = true;
    bool clickedAscending_ = true;  // the state a click on the same title reverses
    int offset_ = 0;
    GridPager* pager_ = nullptr;
    bool created_ = false;
};
