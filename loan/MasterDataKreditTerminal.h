#pragma once
// "Data Master Kredit Write Off", "Data Master Kredit AYDA" and "Data
// Master Kredit Hapus Tagih": one browser of the loans in a terminal state,
// configured per state (loan/rules/TerminalMasters.h). It lists a branch's
// loans in the state, searched and sorted (the written-off and foreclosed
// ones in pages), and is the only way in to the postings that move a loan
// into the state ("Insert"), to their reversal ("Delete", one transaction
// under the loan's lock), to the read-only view of a loan, to the loan's
// history and regulator form, and, for foreclosed collateral, to the sale
// of the asset and the reposting of its balances.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "loan/rules/TerminalMasters.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

class GridPager;

// The sale of a foreclosed asset is a collateral screen, above this area:
// the collateral area installs the opener at start-up. It shows the sale of
// the account's asset modally over `owner`, filled as the master fills it,
// and answers whether a sale was saved (nothing happens before).
inline std::function<bool(QWidget* owner, const QString& no_rekening)> OpenForeclosedSale;

class Tfr_MasterDataKreditTerminal : public Tfr_template {
    Q_OBJECT
public:
    Tfr_MasterDataKreditTerminal(loan::rules::TerminalState state, QWidget* parent = nullptr);
    ~Tfr_MasterDataKreditTerminal() override;

    const loan::rules::TerminalMasterVariant& variant() const { return variant_; }

    QLabel* sLabelCaption = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QLabel* lbl_kantor = nullptr;
    QComboBox* cb_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_refresh = nullptr, *MenuRiwayatKredit = nullptr, *bt_Apolo = nullptr, *bt_reposting = nullptr;
    QPushButton *bt_penjualan = nullptr, *bt_view = nullptr, *bt_insert = nullptr, *bt_delete = nullptr, *bt_close = nullptr;

    zdb::SqlQuery MyQKredit;
    QString SortText;  // a field, or the field + " DESC"

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void Edit1Change();
    void DBGrid1TitleClick(int column, const QString& order);
    void bt_refreshClick();
    void bt_insertClick();
    void bt_viewClick();
    void bt_deleteClick();
    void MenuRiwayatKreditClick();
    void bt_ApoloClick();
    void bt_repostingClick();
    void bt_penjualanClick();

protected:
    void FormCreate() override;

private:
    bool refusedAsEmpty() const;
    QString office() const;
    QString text(const char* field) const;
    bool reload();
    void locate(const QString& account);
    // The reversal's script as one action; the outcome of the last press
    // while the server has not told whether it was booked.
    void revert(const QString& account, const QString& logText);
    void reverted(SaveOutcome outcome);
    // The regulator forms of the written-off and of the foreclosed loans.
    void editForm1500(const QString& account);
    void editForm0700(const QString& account);

    const loan::rules::TerminalMasterVariant& variant_;
    GridPager* pager_ = nullptr;
    int offset_ = 0;
    SaveAction revert_;
    QString revertLog_;
};
