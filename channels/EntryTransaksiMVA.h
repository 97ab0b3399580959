#pragma once
// "Upload Transaksi MVA": the partner bank's account statement, read from a
// workbook in one of its four layouts into the user's work table, each
// credit matched through the virtual-account number in its description to
// the savings account behind it (a loan's linked savings, or a savings
// account itself), and posted line by line: the statement credit, a savings
// deposit of module "MVA", the movement on the bank's placement at the
// partner bank, the journal job and, for a loan, the instalment auto-debit
// job, each line in a transaction of its own; the header of the import
// last, with the credits that were committed.
//
// Lines that cannot be imported (no account behind the number, no credit,
// a date or amount that cannot be read) are listed under the grid with
// their description and amount. A save refuses a list that holds a line
// posted before the last working day (MVA_CEK_TGL).

#include "channels/VaStatementStore.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

class Tfr_EntryTransaksiMVA : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryTransaksiMVA(QWidget* parent = nullptr);
    ~Tfr_EntryTransaksiMVA() override;

    QLabel* sLabelCaption = nullptr;
    QGroupBox* gb_header = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_bukti = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QGroupBox* gb_file = nullptr;
    QComboBox* cb_versiupload = nullptr;
    QLineEdit* nama_file = nullptr;
    QPushButton* bt_open = nullptr;
    QPushButton* bt_reset = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    // The statement lines that were not imported, with why.
    QLabel* lbl_tidak_diimpor = nullptr;
    QTableWidget* lst_tidak_diimpor = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QWidget* panel_bottom = nullptr;
    QCheckBox* chk_tabtrans = nullptr;
    QPushButton* bt_hapus = nullptr;
    QPushButton* bt_posting = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_clear = nullptr;
    QPushButton* bt_cancel = nullptr;

    zdb::SqlQuery MyQDataMVA;

    // The user's work table ("<DbTemp>.MyTMVA...").
    const QString& WorkTable() const { return workTable_; }
    // What the last save did: lines committed, their credits, the header id.
    int LastSavedLines() const { return savedLines_; }
    Amount LastSavedTotal() const { return savedTotal_; }
    qint64 LastHeaderId() const { return headerId_; }

public slots:
    void FormCreate() override;
    void cb_versiuploadChange();
    void bt_openClick();
    void bt_saveClick();
    void bt_clearClick();
    void bt_cancelClick();

protected:
    void done(int result) override;

private:
    int version() const;
    // Reads the workbook into the work table; false when it could not be read.
    bool importFile(const QString& path);
    void refreshList();
    void listNotImported(const channels::rules::StatementLine& line, const QString& reason);
    void setBusy(bool busy, int maximum = 0);

    QString workTable_;
    channels::rules::ColumnMap columnMap_;
    int savedLines_ = 0;
    Amount savedTotal_;
    qint64 headerId_ = 0;
};

inline Tfr_EntryTransaksiMVA* fr_EntryTransaksiMVA = nullptr;
