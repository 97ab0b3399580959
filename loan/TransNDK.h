#pragma once
// "Entry Transaksi NDK": a loan's disbursement cost note, one row per cost
// group of the loan's GL integration followed by the group's items, the
// amount typed into each item (or into a group without items), the note's
// total below. The opener names the working copy it edits (NdkSourceTable)
// and reads the twelve deductions from it when the form closes with Tag 2.
// Amounts are typed into the grid and reach the working copy only with
// "Simpan": leaving by "Batal" or Esc leaves the working copy as it was, so
// that a note stored with the loan always equals the loan's deductions.

#include "core/FormTemplate.h"
#include "loan/rules/CostNoteRules.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

class Tfr_TransNDK : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransNDK(QWidget* parent = nullptr);

    // The working copy the note is read from and written to (a table name
    // the opener built, never typed by a user).
    QString NdkSourceTable;

    QLineEdit* no_rek_ndk = nullptr;
    QLineEdit* nm_nasabah_ndk = nullptr;
    QTableWidget* DBGrid1 = nullptr;  // "Keterangan", "Jumlah"
    QLineEdit* jml_potongan = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // Reads the note: each group first, then its items. False (with the
    // server's reason shown) when it cannot be read.
    bool MyQTransNDKOpen();
    const std::vector<loan::rules::CostNoteRow>& rows() const { return rows_; }

public slots:
    void bt_saveClick();
    void bt_cancelClick() { reject(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // An amount typed into a row's "Jumlah": read in the display format, or
    // refused with a message and the row's amount shown again.
    void jumlahTyped(QTableWidgetItem* item);
    // The footer: the note's total.
    void MyQTransNDKAfterPost();
    // A group with items is no place to type: the cursor moves on.
    void MyQTransNDKAfterScroll(int row, int previousRow);
    void showRow(int row);

    std::vector<loan::rules::CostNoteRow> rows_;
    bool filling_ = false;
};
