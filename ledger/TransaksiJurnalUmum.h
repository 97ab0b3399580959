#pragma once
// "Transaksi Pencatatan Jurnal Umum": the general journal voucher. Accounting
// enters a manual journal of any journal code that is not reserved to the
// system, saves it when its debits and credits balance to the cent (opening
// balances "SA" excepted), prints its validation text, and reopens a stored
// manual journal whose correction was approved in the journal list.
//
// The journal in entry has an id from get_next_id() and a working copy of
// its header and lines in the temporary schema (TempTM_JRNL / TempTD_JRNL +
// id) that marks it as held by this workstation; the lines themselves are
// kept here, in memory, and copied to the working copy at every change. The
// save writes the header and the lines in one script and one transaction.
//
// Tag: 0 untouched (activation starts a new journal), 1 changed (closing
// asks first), 2 saved or being saved.
//
// The special voucher and the cash-out and cash-in vouchers are this screen
// configured (a VoucherStyle): the same journal, working copy, grid, totals,
// validation and save, with the differences each style names.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "ledger/JournalLinesGrid.h"
#include "ledger/JournalStore.h"
#include "platform/db/SqlQuery.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

class QGridLayout;

// What sets a voucher of the general voucher's family apart.
struct VoucherStyle {
    enum class Kind { General, Special, CashOut, CashIn };
    Kind kind = Kind::General;
    QString formName = QStringLiteral("fr_TransaksiJurnalUmum");
    QString caption = QStringLiteral("Transaksi Pencatatan Jurnal Umum");
    // The journal code and its description after a reset.
    QString code = QStringLiteral("JU");
    QString codeName = QStringLiteral("Jurnal Umum");
    // The user-log lines of a save: this + " Master :  kode_jurnal=" ...
    QString logName = QStringLiteral("Transaksi Jurnal Umum");

    bool general() const { return kind == Kind::General; }
    bool special() const { return kind == Kind::Special; }
    bool cash() const { return kind == Kind::CashOut || kind == Kind::CashIn; }
};

class Tfr_TransaksiJurnalUmum : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiJurnalUmum(QWidget* parent = nullptr);
    ~Tfr_TransaksiJurnalUmum() override;

    const VoucherStyle& Style() const { return style_; }

    QWidget* panel_header = nullptr;
    QLineEdit* KodeJurnal1 = nullptr;
    QLineEdit* DeskripsiJurnal = nullptr;
    QPushButton* bt_SearchJurnal = nullptr;
    QLineEdit* no_referensi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* keterangan = nullptr;
    QLineEdit* kodekantor = nullptr;
    QLineEdit* deskripsi = nullptr;
    QPushButton* bt_Search = nullptr;
    QLineEdit* kodeCostCenter = nullptr;
    QLineEdit* DeskripsiCostCenter = nullptr;
    QPushButton* sBitBtn1 = nullptr;
    QComboBox* cb_cost_center = nullptr;
    ledger::JournalGrid* DBGrid1 = nullptr;
    ledger::JournalLinesModel* MyQJurnalUmum = nullptr;
    QLineEdit* total_debet = nullptr;
    QLineEdit* total_kredit = nullptr;
    QPushButton* bt_arsip = nullptr;
    QPushButton* bt_reset = nullptr;
    QPushButton* bt_validasi = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    // The journal in entry.
    const QString& JournalId() const { return journalId_; }
    // The text the Validasi button prints.
    const QString& ValidationText() const { return validationText_; }
    ledger::rules::Side PendingSide() const { return pending_; }

    void FormActivate() override;

public slots:
    void bt_resetClick();
    void bt_SearchJurnalClick();
    void bt_SearchClick();
    void sBitBtn1Click();
    void MyQJurnalUmumAfterInsert();
    void no_referensiChange();
    void bt_saveClick();
    void bt_validasiClick();
    void bt_arsipClick();
    void bt_closeClick();
    void ProposeNoBukti();
    void reject() override;

protected:
    Tfr_TransaksiJurnalUmum(QWidget* parent, VoucherStyle style);
    void FormCreate() override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int result) override;

    // The header panel's layout: a style adds its own rows (caption at
    // column `c`, the fields at c + 1).
    QGridLayout* headerLayout() const { return headerLayout_; }
    void addHeaderRow(int r, int c, const QString& caption, QWidget* a, QWidget* b = nullptr, QWidget* button = nullptr);
    // The lines a new journal starts with, after the reset's other steps
    // (the general voucher: one empty line to type into).
    virtual void resetLines();
    // The approval a save needs after the confirmation; false stops the
    // save. `approver` receives the approving user's id when the journal
    // records it.
    virtual bool approveSave(const ledger::rules::JournalTotals& totals, QString& approver);
    // Asks an authoriser's approval of this journal under `requestKey`
    // (the cost-centre request form and text); true when approved, with
    // the approver's user id in `approver`.
    bool requestApproval(const QString& requestKey, Amount nominal, const ledger::rules::JournalTotals& totals,
                         QString& approver);
    // A style's own input checks after the required fields; false after
    // its warning.
    virtual bool checkEntries() { return true; }
    // The grid's keys (up, down, the account picker, Enter, Delete, Esc).
    virtual bool DBGrid1KeyDown(QKeyEvent* e);
    // Whether the working copy is held (a journal can be entered).
    bool holding() const { return holding_; }
    void setPendingSide(ledger::rules::Side side) { pending_ = side; }
    bool gridKeysOn() const { return gridKeysOn_; }
    void setSaveEnabled(bool on) { bt_save->setEnabled(on); }
    // Copies the lines to the working copy of the journal.
    void postLines();
    // A new line id from get_next_id(); empty after the warning.
    QString newLineId();

private:
    void codeEntered(int row, const QString& code);
    void lineChanged(int row);
    // Puts an account on a line: the account rules, a new line id, the
    // balancing amount on the pending side; false after the rule's warning.
    bool takeAccount(int row, const QString& code, bool picked);
    void pickAccount();
    void enterOnCell(int row, int column);
    void deleteLine(int row);
    // Drops the working copies of the current journal.
    void dropWorkingCopies();
    // Takes `id` as the journal in entry with working copies made from its
    // stored rows; false when they could not be made.
    bool holdJournal(const QString& id);
    void setEntryEnabled(bool on);
    bool privilegedUser() const;
    QString officeName(const QString& office) const;
    ledger::VoucherHeader header() const;
    // The journal the list handed over for correction.
    void takeOverJournal(QDialog& list);
    void saveFailed();
    // What "Simpan" does with the outcome of its save.
    void saved(SaveOutcome outcome);
    // A code picked from a code table into a code field and its name field.
    struct CodePick {
        QString caption;
        QString table;
        QString keyField;
        QString nameField;
        QString nameTitle;
        QString where;             // " AND ..." or empty
        QLineEdit* presetWhenFilled;  // the search is preset when this field holds a code
    };
    bool pickCode(const CodePick& pick, QLineEdit* code, QLineEdit* name);

    VoucherStyle style_;
    QGridLayout* headerLayout_ = nullptr;
    QString journalId_;
    ledger::rules::Side pending_ = ledger::rules::Side::Debet;
    bool gridKeysOn_ = false;
    bool holding_ = false;
    QString validationText_;
    int accountTakenRow_ = -1;
    int accountRefusedRow_ = -1;
    // The save of the voucher on screen, kept until its outcome is known
    // (core/SaveScript.h), with the journal it writes.
    SaveAction save_{QStringLiteral("fr_TransaksiJurnalUmum")};
    QString savingTransId_;
};

inline Tfr_TransaksiJurnalUmum* fr_TransaksiJurnalUmum = nullptr;

// The journal list's date range and voucher-number filter as this screen
// last used them, kept while the program runs.
inline QDate JurnalUmumArsipTgl1;
inline QDate JurnalUmumArsipTgl2;
inline QString JurnalUmumArsipNoBukti;
