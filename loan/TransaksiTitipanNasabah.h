#pragma once
// Funds held for customers (nasabah_titipan). The browser
// (Tfr_TransaksiTitipanNasabah, "Transaksi Titipan Nasabah") lists an
// office's receipts, records new ones in cash (Tfr_EntryTitipanNasabah) or
// by transfer (Tfr_EntryTitipanCOA), prints a row's validation line and
// opens the withdrawal of a row into savings. A receipt writes no journal:
// the money stays outside the ledger until it is withdrawn, and the
// withdrawal books it as teller cash of its own day.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

class GridPager;

// The two receipt dialogs share their fields; the cash dialog takes a
// customer, the transfer dialog a GL account (or a customer typed by hand).
class EntryTitipanDialog : public Tfr_template {
    Q_OBJECT
public:
    QDateEdit* tanggal = nullptr;
    QLineEdit* nasabah_id = nullptr;
    QToolButton* bt_nasabah = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QPlainTextEdit* alamat_nasabah = nullptr;  // cash dialog only
    QPlainTextEdit* keterangan = nullptr;
    QLineEdit* jumlah = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_cek_kredit = nullptr;

    Amount Jumlah() const;

public slots:
    void nasabah_idExit();
    void bt_saveClick();
    void bt_cek_kreditClick();

protected:
    EntryTitipanDialog(bool cash, const char* formName, QWidget* parent);
    void done(int result) override;
    virtual void bt_nasabahClick() = 0;
    // Fills name and address from a customer id, or refuses it; false when
    // refused.
    bool takeCustomer(const QString& id, bool picked);
    bool cash_;
};

class Tfr_EntryTitipanNasabah : public EntryTitipanDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryTitipanNasabah(QWidget* parent = nullptr);
protected:
    void bt_nasabahClick() override;
};

class Tfr_EntryTitipanCOA : public EntryTitipanDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryTitipanCOA(QWidget* parent = nullptr);
protected:
    void bt_nasabahClick() override;
};

// The loans of a customer (or every loan) with a bill this month, read-only.
class Tfr_DaftarRekKreditNasabah : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DaftarRekKreditNasabah(QWidget* parent = nullptr);
    QLineEdit* nasabah_id = nullptr;
    QToolButton* bt_cari = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QLineEdit* alamat = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_batal = nullptr;
    zdb::SqlQuery MyQKredit;
    // Lists the loans; `customer` empty: every customer.
    bool Load(const QString& customer);
};

class Tfr_TransaksiTitipanNasabah : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiTitipanNasabah(QWidget* parent = nullptr);

    QComboBox* cb_kantor = nullptr;
    QLineEdit* Edit1 = nullptr;
    QCheckBox* chk_periode = nullptr;
    QDateEdit* tgl_periode = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QPushButton* bt_tarik_tab = nullptr;
    QPushButton* bt_tarik_kre = nullptr;
    QPushButton* bt_tarik_coa = nullptr;  // kept hidden: the way to a GL account is not offered
    QPushButton* bt_print = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQLapKodeKantor;
    zdb::SqlQuery MyQTitipan;

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_searchClick();
    void bt_insertClick();
    void EntryTitipanTunaiClick();
    void EntryTitipanCOAClick();
    void bt_tarik_tabClick();
    void bt_tarik_kreClick();
    void bt_printClick();

private:
    void buildControls();
    // The current row passes the withdrawal checks (its refusal shown).
    bool currentRowWithdrawable();
    void saveReceipt(const EntryTitipanDialog& dialog, bool cash);
    GridPager* pager_ = nullptr;
    int offset_ = 0;
};

inline Tfr_TransaksiTitipanNasabah* fr_TransaksiTitipanNasabah = nullptr;
