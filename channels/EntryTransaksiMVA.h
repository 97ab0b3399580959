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
// posted before the last working day (MVA_CEK_TGL), after the business
// date or in a closed month, and a list whose postings would need an
// account that is not set (KODE_PERK_MVA, a product's savings account).
//
// A line whose commit cannot be confirmed (a lost reply, the server not
// answering before the look-up's deadline) stays "status belum diketahui":
// it is counted apart on the screen, the header is not written, and the
// next press of "Simpan" asks the server again for those lines only (never
// posting a line twice), then writes the header with what was committed.

#include "channels/VaStatementStore.h"
#include "channels/rules/VaPosting.h"
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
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
#include <memory>
#include <optional>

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
    // What the save committed, and what is not known yet.
    QLabel* lbl_status_simpan = nullptr;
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
    // Lines of the last save whose outcome is not known yet.
    int UnknownLines() const;
    // How long a lost line's look-up asks the server before the line is
    // told "status belum diketahui".
    int LookUpSeconds = kSaveLookUpSeconds;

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
    // Refusals before anything is asked or written; true when the list may
    // be saved.
    bool listMayBeSaved(const std::vector<channels::WorkRow>& rows);
    void positionOn(qint64 workRowId);
    // Posts the lines of a save: each its own transaction, kept with its
    // action while its outcome is not known.
    void postLines(const std::vector<channels::WorkRow>& rows);
    // Asks again for the lines not known, then writes the header once none
    // is left; shows where the save stands.
    void finishSave();
    SaveOptions lineOptions() const;

    struct LineSave {
        channels::WorkRow row;
        std::unique_ptr<SaveAction> action;
        channels::rules::LineOutcome outcome = channels::rules::LineOutcome::Waiting;
    };
    // The save under way: its context (header id, time, settings), its
    // lines, its header's action. Empty between saves.
    std::optional<channels::PostingContext> context_;
    std::vector<LineSave> lines_;
    std::unique_ptr<SaveAction> header_;
    QString headerKeterangan_;

    QString workTable_;
    channels::rules::ColumnMap columnMap_;
    int savedLines_ = 0;
    Amount savedTotal_;
    qint64 headerId_ = 0;
};

inline Tfr_EntryTransaksiMVA* fr_EntryTransaksiMVA = nullptr;
