#pragma once
// "Master Data Kredit LOMBE": the loans whose applications come from the
// bank's loan-application system, one office and one range of application
// dates at a time (the server view view_master_kredit_lombe, which takes
// them through @pv_kode_kantor, @pv_tgl_awal and @pv_tgl_akhir), searched by
// loan account, application number or applicant's name, sorted by a title
// click and read a page at a time. From a row the staff open the loan's
// customer, loan and savings account in their own entry dialogs, with the
// checks, locks and writes of their own browsers; the list reloads after.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class GridPager;

class Tfr_MasterDataKreditLOMBE : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataKreditLOMBE(QWidget* parent = nullptr);
    ~Tfr_MasterDataKreditLOMBE() override;

    static constexpr const char* kFormName = "fr_MasterDataKreditLOMBE";

    QLabel* sLabelCaption = nullptr;
    QLabel* sLabelFX2 = nullptr;
    QToolButton* sb_logo = nullptr;
    QWidget* sPanelSearch = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QLineEdit* kd_kantor = nullptr;
    QToolButton* bt_kantor = nullptr;
    QLineEdit* nm_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;

    QPushButton *bt_refresh = nullptr, *bt_cell = nullptr, *bt_edit_nasabah = nullptr, *bt_edit_kredit = nullptr;
    QPushButton *bt_edit_tabungan = nullptr, *bt_delete = nullptr, *bt_edit_integrasi = nullptr, *bt_close = nullptr;

    zdb::SqlQuery MyQKredit;

    // The list's sort: a field, or the field + " DESC".
    QString LombeListOrder;
    // Rows of one page, and the position of the page shown.
    int LombePageSize = 25;
    int LombePageOffset = 0;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_refreshClick();
    void Edit1Change();
    void DBGrid1TitleClick(int column, const QString& order);
    void sb_logoClick();
    void kd_kantorExit();
    void bt_kantorClick();
    void bt_cellClick();
    void bt_edit_nasabahClick();
    void bt_edit_kreditClick();
    void bt_edit_tabunganClick();

protected:
    void FormCreate() override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int result) override;

private:
    // The current row's text of `field`; empty without rows.
    QString current(const char* field) const;
    // An empty list or a row without the record asked for: says so, true.
    bool refused(const char* field, const QString& missing) const;

    GridPager* pager_ = nullptr;
    // The search the list shows: a different one starts at the first page.
    QString shownSearch_;
    int lastWidth_ = 0;
};

inline Tfr_MasterDataKreditLOMBE* fr_MasterDataKreditLOMBE = nullptr;
