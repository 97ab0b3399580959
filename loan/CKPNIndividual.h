#pragma once
// "CKPN Individual": the individual impairment assessments of one period
// date. Insert and Edit open the assessment screen and store what it
// computed (the assessment, its schedules and the snapshot's allowance in
// one transaction); Delete removes an assessment with its schedules under
// its lock; "Report Individual" exports one assessment to a workbook;
// "Proses All Amortisasi" recomputes the effective-interest amortisation of
// every eligible loan of a branch into the batch tables.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <optional>

class Tfr_EntryCKPNIndividual;

class Tfr_CKPNIndividual : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_CKPNIndividual(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QDateEdit* periodeTgl = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    QLineEdit* nm_kantor = nullptr;
    zgrid::DataGrid* DBGridEh1 = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_report = nullptr;
    QPushButton* bt_proses_all = nullptr;
    QPushButton* bt_cell_mode = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQCKPN;

public slots:
    void bt_searchClick();
    void Edit1Change();
    void bt_kode_kantorClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_reportClick();
    void bt_proses_allClick();
    void bt_cell_modeClick();

protected:
    void FormCreate() override;

private:
    void open();
    bool currentRow();
    // The store of the screen's assessment: a new one (id empty) or row id.
    bool store(Tfr_EntryCKPNIndividual& d, const QString& id);
    // Loads the assessment `row` (of the list, or as stored) into the
    // screen as Edit opens it: the loan at the stored period date, then the
    // stored figures and schedules.
    void fillDialog(Tfr_EntryCKPNIndividual& d, const zdb::SqlQuery& row, const QString& id);
    // A period date typed into its cell in cell mode, saved as Edit saves
    // the assessment after a new period: under its lock, the figures and
    // schedules recomputed by the screen, then its save.
    std::optional<QString> saveCell(int row, const QString& field, const QString& text);
    SaveAction save_{QStringLiteral("fr_CKPNIndividual")};
};

inline Tfr_CKPNIndividual* fr_CKPNIndividual = nullptr;
