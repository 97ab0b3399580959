#pragma once
// "Data Master APU-PPT && PPSPM": the one screen through which compliance
// staff keep the watch lists. One kind (or "ALL") is listed from the four
// list tables; rows are added, changed and deleted through the entry
// dialogs (EntryMasterDataDTTOT), a row being changed or deleted is held
// under the lock "DTTOT" + id (the list tables share one key space), and
// every write goes through regulatory/WatchLists: the row, its sets and the
// activity line in one transaction.
//
// The search text and the kind reach SQL as bound values (the typed text
// matches literally, "%" and "_" included); the sort column is only ever
// one of the grid's own fields.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <functional>

class GridPager;

class Tfr_MasterDataDTTOT : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataDTTOT(QWidget* parent = nullptr);
    ~Tfr_MasterDataDTTOT() override;

    QLabel* sLabelCaption = nullptr;
    QToolButton* sb_logo = nullptr;
    QWidget* panel_search = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QComboBox* cb_jenis = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_print_Newsletter = nullptr, *bt_print = nullptr, *bt_import_dttot = nullptr;
    QPushButton *bt_cell = nullptr, *bt_insert = nullptr, *bt_edit = nullptr, *bt_delete = nullptr, *bt_close = nullptr;

    zdb::SqlQuery MyQDTTOT;

    // The screens this one opens by kind or button; set by the area's menu
    // registration, so that this screen needs no other screen's header.
    static inline std::function<void(QWidget* owner)> OpenPepList;
    static inline std::function<void(QWidget* owner)> OpenNewsletterReport;

    void FormActivate() override;
    // The current sort ("referensi", "nama DESC", ...).
    QString SortOrder() const { return order_; }

public slots:
    void Search();
    void Edit1Change();
    void DBGrid1TitleClick(int column);
    void bt_refreshClick();
    void bt_cellClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_printClick();
    void bt_print_NewsletterClick();
    void bt_import_dttotClick();
    void bt_closeClick();

protected:
    void FormCreate() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QString kind() const { return cb_jenis->currentText(); }
    void setTitles();
    bool reopen();
    // The current row's id and kind; false (after the warning) when the
    // list is empty.
    bool currentRow(qint64& id, QString& jenis, QString& nama);

    // The column map each kind's import last used (the user may edit it
    // before an import); a new screen starts from the defaults.
    QHash<QString, QString> importMaps_;
    QString order_;
    int offset_ = 0;
    GridPager* pager_ = nullptr;
    bool formCreated_ = false;
};

inline Tfr_MasterDataDTTOT* fr_MasterDataDTTOT = nullptr;
