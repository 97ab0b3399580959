#pragma once
// What the direct entry form of double-entry requests and the browser's
// entry dialog share: the request's fields (transaction code and sub-code,
// amount, date, voucher number, description, GL account), their defaults,
// the code choice that makes the account required, the account check and
// search, the checks before a save and the entry's authorisation
// ("TRANSAKSI_DE"). Tag: 0 untouched, 1 changed, 2 saved.

#include "core/FormTemplate.h"
#include "ledger/DoubleEntryStore.h"
#include "platform/db/SqlQuery.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class QGridLayout;

namespace ledger {

class DoubleEntryForm : public Tfr_template {
    Q_OBJECT
public:
    QComboBox* cb_kode_transaksi = nullptr;
    QComboBox* cb_kode_sandi = nullptr;
    QLineEdit* jml_nominal = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_bukti = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QLineEdit* kode_perk = nullptr;
    QPushButton* bt_search_kode_perk = nullptr;
    QLineEdit* nama_perk = nullptr;

    zdb::SqlQuery MyQKodeTrans;
    zdb::SqlQuery MyQKodeSandi;

    // The approving authoriser of the last authorised save ("0" when none).
    const QString& ApproverId() const { return approverId_; }
    const QString& ApproverName() const { return approverName_; }

    // The request as the fields hold it.
    rules::DesEntry Entry() const;
    QString KodeSandi() const;
    // Chooses a transaction code (and applies the code choice).
    void SetKodeTransaksi(const QString& code);
    void SetKodeSandi(const QString& code);
    // The longest voucher number and description the fields take.
    void SetTextLengths(int noBukti, int keteranganLength);

public slots:
    void cb_kode_transaksiChange();
    // Leaving the account: false when it is refused (after the warning).
    bool kode_perkExit();
    void bt_search_kode_perkClick();

protected:
    DoubleEntryForm(QWidget* parent, const QString& objectName, const QString& caption);
    // The request's fields in rows of `grid` from `row` on; the next row.
    int placeFields(QGridLayout* grid, int row);
    // The new request's defaults (creation and Reset): false when the
    // connection is down (after the message).
    bool LoadDefaults();
    // The checks before a save: a code chosen, the required fields, the
    // confirmation.
    bool CheckBeforeSave();
    // The entry's authorisation; true when approved (ApproverId()).
    bool Authorise();
    void markChanged();
    bool changed() const { return Tag() == 1; }

private:
    void loadCodes();
    void loadSubCodes();
    bool limitedAccounts() const;
    QString approverId_ = QStringLiteral("0");
    QString approverName_;
    int keteranganLength_ = 250;
    bool filling_ = false;
};

}  // namespace ledger
