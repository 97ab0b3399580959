#pragma once
// "Laporan IRA": every customer who held a balance in savings, deposits or
// loans at a date, with identity, address, occupation, funding, risk class
// and office, in one of three layouts (per account with the risk class;
// individuals; business entities), corrected cell by cell and exported.
//
// The four work tables are TEMPORARY tables of the screen's own session on
// the report server (the replica when one is configured and current), so
// they stay out of replication and go with the session. A load fills the
// positions of the date in one statement, then the chosen layout in pages
// of about 1,000 customers in key order, the gauge moving after each page.
// A page that fails stops the load, says where, and leaves nothing to
// export.

#include "core/FormTemplate.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "regulatory/rules/IraStatements.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_LaporanIRA : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_LaporanIRA(QWidget* parent = nullptr);
    ~Tfr_LaporanIRA() override;

    QDateEdit* tgl = nullptr;
    QComboBox* cb_template = nullptr;
    QPushButton* bt_refresh = nullptr;
    QProgressBar* sGauge1 = nullptr;
    // The grid's search panel: the rows shown are those holding its text.
    QLineEdit* ed_search = nullptr;
    zgrid::DataGrid* DBGridEh2 = nullptr;
    QPushButton* bt_export_data = nullptr;
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQLapIRA;

    void FormCreate() override;
    // The work tables of this screen (schema-qualified).
    const ira::Tables& tables() const { return tables_; }
    // Customers per page of a load.
    int pageSize = 1000;

public slots:
    void tglExit();
    void bt_refreshClick();
    void bt_export_dataClick();
    void bt_cellClick();
    void bt_closeClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool openSession();
    bool run(const QString& sql);
    void dropTables();
    void applyTitles();
    std::optional<QString> saveCell(int row, const QString& field, const QString& text);
    ira::Layout layout() const { return ira::Layout(std::max(0, cb_template->currentIndex())); }

    zdb::SqlConnection session_{QStringLiteral("LaporanIRA")};
    ira::Tables tables_;
    bool tablesMade_ = false;
    QString lastError_;
};

inline Tfr_LaporanIRA* fr_LaporanIRA = nullptr;
