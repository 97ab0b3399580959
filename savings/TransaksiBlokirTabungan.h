#pragma once
// Blocks on savings balances by hand. The list (Tfr_TransaksiBlokirTabungan,
// "Blokir Saldo Tabungan") shows the accounts that hold a block, with their
// blocked amount beside the rows' outstanding total, and reposts an account
// whose two differ. The block screen of one account
// (Tfr_EntryTransaksiBlokirTabungan) places, corrects, deletes and
// releases its blocks; opened alone from the menu ("Pembukaan Blokir
// Cadangan") it only releases. Every change goes through a routine that
// writes the block row and tabung.saldo_blokir together under the
// account's row lock (savings/BlockStore).

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "savings/rules/BlockRules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class GridPager;
class Tfr_EntryPenarikanBlokir;

class Tfr_EntryTransaksiBlokirTabungan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryTransaksiBlokirTabungan(QWidget* parent = nullptr);

    QDateEdit* tanggal = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_rekening = nullptr;
    QLineEdit* nama_nasabah = nullptr;
    QLineEdit* alamat = nullptr;
    AmountInput* saldo_blokir = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    AmountInput* jml_blokir = nullptr;
    QPushButton* bt_penarikan_kolektif = nullptr;
    QPushButton* bt_tambah = nullptr;
    QPushButton* bt_koreksi = nullptr;
    QPushButton* bt_hapus = nullptr;
    QPushButton* bt_penarikan = nullptr;
    QPushButton* bt_keluar = nullptr;
    zdb::SqlQuery MyQBlokir;

    // Something was placed, corrected, deleted or released.
    bool changed = false;

    // The list's Edit: the account given, every operation offered.
    void OpenForAccount(const QString& account, const QString& nama, const QString& alamatText);
    // The menu's "Pembukaan Blokir Cadangan": releases only.
    void SetReleaseOnly();

public slots:
    void bt_rekeningClick();
    void bt_tambahClick();
    void bt_koreksiClick();
    void bt_hapusClick();
    void bt_penarikanClick();
    void bt_penarikan_kolektifClick();

private:
    void loadRows();
    std::optional<savings::rules::BlockRow> rowAt(int row) const;
    std::optional<savings::rules::BlockRow> currentBlock() const;
    // Fills the release dialog (the row `described` gives its kind and
    // description) and shows it; true when accepted.
    bool askRelease(Tfr_EntryPenarikanBlokir& dialog, const savings::rules::BlockRow& described,
                    const savings::rules::CollectiveFigures& figures, int kolek);
    // Shows the loan-quality information; the class (0 without a loan).
    int loanClassCheck();
    bool save(const QStringList& statements);
    bool releaseOnly_ = false;
};

class Tfr_TransaksiBlokirTabungan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiBlokirTabungan(QWidget* parent = nullptr);

    QComboBox* cb_kantor = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_reposting = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQLapKodeKantor;
    zdb::SqlQuery MyQTabungan;

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_searchClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_repostingClick();

private:
    void buildControls();
    GridPager* pager_ = nullptr;
    int offset_ = 0;
};

inline Tfr_TransaksiBlokirTabungan* fr_TransaksiBlokirTabungan = nullptr;
