#pragma once
// "Entry Hutang Antar Kantor": one inter-office payable as the browser
// inserts or corrects it. The code decides whether the user names the
// counter account; choosing the destination office proposes the reference
// number. A save asks the "TRANSAKSI_HAK" authorisation, except for a member
// of "ACCOUNTING" inserting up to SYS_PARAMETER_OTOR_HAK; the approver comes
// back through ReprintApproverId.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_EntryHutangAntarKantor : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryHutangAntarKantor(QWidget* parent = nullptr);

    QComboBox* cb_kode_transaksi = nullptr;  // data: kode_trans
    QLineEdit* no_bukti = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* keterangan = nullptr;
    QComboBox* cb_kantor = nullptr;          // data: the destination office
    QLineEdit* jumlah = nullptr;
    QGroupBox* pn_coa = nullptr;             // "Kode Perkiraan (COA)"
    QLineEdit* no_rek_coa = nullptr;
    QLineEdit* nm_rek_coa = nullptr;
    QToolButton* bt_coa = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    // Set by the browser: whether the user is a member of "ACCOUNTING" (an
    // edit passes false, so every correction asks).
    bool accountingMember = false;

    QString kodeTrans() const;
    QString tob() const;         // the chosen code's tob
    QString codeAccount() const; // the chosen code's own GL account
    void setKodeTrans(const QString& kode);
    void setDestination(const QString& office);

public slots:
    void FormCreate() override;
    void cb_kode_transaksiChange();
    void cb_kantorChange();
    void no_rek_coaExit();
    void bt_coaClick();
    void bt_saveClick();

protected:
    void done(int result) override;

private:
    void proposeReference();
    bool authorise();
};
