#pragma once
// The frame shared by the account and customer pickers: a search panel
// (label "Search", search box Edit1, search button bt_search), the grid
// DBGrid1 over the picker's query, a bottom row of buttons, a default button
// that Enter presses, the session's grid look, and the title-click sort kept
// in the picker's order global. Each picker adds its query, columns, search
// and choose rules.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class ListPicker : public Tfr_template {
    Q_OBJECT
public:
    QWidget* sPanelSearch = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QWidget* PanelBottom = nullptr;
    // The usual buttons (see addPickButtons); null where a picker has others.
    QPushButton* bt_Pilih = nullptr;
    QPushButton* bt_keluar = nullptr;
    QPushButton* bt_refresh = nullptr;

    // The button that Enter presses (none: Enter moves on as in every form).
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const;
    // The choose button: Up and Down in the grid or the search box make it
    // the default button, so the next Enter chooses the row moved to.
    void setChooseButton(QPushButton* button) { chooseButton_ = button; }

public slots:
    // Choosing: Tag 2 and close. Pickers that refuse rows override it.
    virtual void bt_PilihClick();
    void bt_keluarClick();
    void bt_refreshClick();

protected:
    // `order` is the picker's order global, which the title click keeps up
    // to date.
    ListPicker(QWidget* parent, QString& order, const QString& objectName, const QString& caption);

    QPushButton* addButton(const QString& objectName, const QString& caption);
    // "Pilih" (also a double click on a row), "Keluar" and, unless left
    // out, "Refresh".
    void addPickButtons(bool withRefresh = true);
    // The start-up test of the main connection: false, with `message` shown
    // as information, when it is down.
    bool connectionUp(const QString& message = QStringLiteral(
                          "Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
    // The search of a change of the text runs from the third character typed,
    // or when the box is emptied.
    bool searchTextReady() const;
    // After a search: the list re-run; with a search text "Pilih" becomes
    // the default button; the grid takes the focus.
    void finishSearch(const QString& text);
    // Sets the columns; the first title becomes bold.
    void setColumns(const QVector<zgrid::GridColumn>& columns);
    // Opens (re-runs) the list; a failure is shown and answers false.
    bool openList();
    // "ORDER BY " + the picker's order.
    QString orderClause() const;
    // The search text trimmed (or as typed).
    QString searchText(bool trimmed = true) const;

    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The picker's list on the main connection; each picker names it
    // (MyQKredit, MyQTabung, ...).
    zdb::SqlQuery list_;
    QString& order_;
    QHBoxLayout* buttons_ = nullptr;
    QHBoxLayout* searchRow_ = nullptr;
    QPushButton* chooseButton_ = nullptr;
};
