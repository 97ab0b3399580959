#pragma once
// "Hutang Antar Kantor": the inter-office payables (haktrans) of the offices
// of a branch, each entered, corrected and deleted under authorisation while
// the office's teller cash is open; the screen writes no journal. Its
// "Bunga Antar Kantor" starts the month's inter-office interest run.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

class Tfr_EntryHutangAntarKantor;

class Tfr_HutangAntarKantor : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_HutangAntarKantor(QWidget* parent = nullptr);

    QLabel* sLabelCaption = nullptr;
    QLabel* lbl_keterangan = nullptr;
    QToolButton* sb_logo = nullptr;
    QWidget* sPanelSearch = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QComboBox* cb_kantor = nullptr;  // data: the office code
    zdb::SqlQuery MyQHutangAntarKantor;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_bunga = nullptr;  // "Bunga Antar Kantor"

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void Edit1Change();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_cellClick();
    void bt_bungaClick();

protected:
    void FormCreate() override;

private:
    QString office() const;
    bool cashOpen() const;
    // A listed payable to correct or delete, with the office's cash open;
    // false after the refusal.
    bool rowReady();
    // The payable's row as the dialog gives it, for an INSERT or an UPDATE.
    QStringList rowValues(const Tfr_EntryHutangAntarKantor& d, bool editing) const;
    void saved(SaveOutcome outcome);

    // An insert under way, kept until its outcome is known: a lost reply
    // never books the payable twice.
    SaveAction insert_{QStringLiteral("fr_HutangAntarKantor")};
};
