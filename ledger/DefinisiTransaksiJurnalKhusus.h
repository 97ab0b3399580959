#pragma once
// "Definisi Transaksi Jurnal Khusus": accounting keeps the special-journal
// definitions, named templates of up to twenty lines (account, debit,
// credit) with a journal code, a simulation amount and a description, from
// which the special voucher makes its journals.
//
// The lines are entered in a grid on a working copy of a new journal id (as
// on a voucher); a line may hold a debit and a credit at once. A save
// rewrites the whole definition under its name in one transaction; lines
// beyond the twentieth are not stored.
//
// Tag: 0 untouched (activation starts afresh), 1 changed, 2 saving.

#include "core/FormTemplate.h"
#include "ledger/JournalLinesGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class Tfr_DefinisiTransaksiJurnalKhusus : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DefinisiTransaksiJurnalKhusus(QWidget* parent = nullptr);
    ~Tfr_DefinisiTransaksiJurnalKhusus() override;

    QComboBox* cb_nama_transaksi = nullptr;
    QComboBox* cb_kode_jurnal = nullptr;  // data: the code
    QLineEdit* jml_transaksi = nullptr;
    QLineEdit* ket = nullptr;
    ledger::JournalGrid* DBGrid1 = nullptr;
    ledger::JournalLinesModel* MyQJurnalKhusus = nullptr;
    QLineEdit* total_debet = nullptr;
    QLineEdit* total_kredit = nullptr;
    QPushButton* bt_reset = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    const QString& JournalId() const { return journalId_; }
    void FormActivate() override;

public slots:
    void bt_resetClick();
    void cb_nama_transaksiExit();
    void jml_transaksiChange();
    void MyQJurnalKhususAfterInsert();
    void bt_saveClick();
    void bt_deleteClick();
    void bt_closeClick();
    void reject() override;

protected:
    void FormCreate() override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int result) override;

private:
    bool DBGrid1KeyDown(QKeyEvent* e);
    void codeEntered(int row, const QString& code);
    void lineChanged(int row);
    // Checks the account and puts it on the line (a new id, the simulation
    // amount on the pending side when the line has none); false after the
    // rule's warning.
    bool takeAccount(int row, const QString& code);
    void pickAccount();
    void enterOnCell(int row, int column);
    void deleteLine(int row);
    void postLines();
    void dropWorkingCopies();
    void fillNames();
    void fillCodes();
    QString workingLines() const;

    QString journalId_;
    bool holding_ = false;
    bool gridKeysOn_ = false;
    ledger::rules::Side pending_ = ledger::rules::Side::Debet;
    int accountTakenRow_ = -1;
    int accountRefusedRow_ = -1;
};

inline Tfr_DefinisiTransaksiJurnalKhusus* fr_DefinisiTransaksiJurnalKhusus = nullptr;
