#pragma once
// "Nasabah Black List": the bank's own blacklist of customers, a flag and
// a reason on the customer's row. Any user of the screen lists a customer
// with his reason; taking one off the list needs an authoriser's approval
// ("HAPUS_NEGATIF_LIST") from someone other than the requester.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_TransaksiBlackList : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiBlackList(QWidget* parent = nullptr);
    ~Tfr_TransaksiBlackList() override;

    QLineEdit* e_cari = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_insert = nullptr, *bt_delete = nullptr, *bt_close = nullptr;
    zdb::SqlQuery MyQBlackList;

    // The sort: a field of the grid, or the field + " DESC".
    QString SortExpression() const { return sort_; }

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_insertClick();
    void bt_deleteClick();
    void DBGrid1TitleClick(int column, const QString& order);

protected:
    void FormCreate() override;

private:
    QString sort_;
};

inline Tfr_TransaksiBlackList* fr_TransaksiBlackList = nullptr;
