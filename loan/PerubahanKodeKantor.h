#pragma once
// "Perubahan Kode Kantor Data Kredit yang Sudah di Realisasi": a disbursed
// loan moved to another office after an authoriser approves under
// "RUBAH_KODE_KANTOR". Only the loan row's office changes; its
// transactions, schedule, collateral and journals keep theirs.

#include "core/FormTemplate.h"

namespace zdb { class SqlConnection; }

#include <QLineEdit>
#include <QPushButton>

class Tfr_PerubahanKodeKantor : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_PerubahanKodeKantor(QWidget* parent = nullptr);

    QLineEdit* no_rekening = nullptr;
    QPushButton* bt_search_rek_kredit = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QLineEdit* nm_kantor_lama = nullptr;
    QLineEdit* kode = nullptr;
    QPushButton* sBitBtn1 = nullptr;
    QLineEdit* deskripsi = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    // The loan's office when the account was chosen.
    QString KodeKantorLama;

    // The loan picker's condition: verified loans with principal outstanding.
    static QString PickerCondition();
    // A loan chosen in the picker (also by tests).
    void loanChosen(const QString& account, const QString& name, const QString& office, const QString& verifikasi);
    // An office chosen in the office picker (also by tests).
    void officeChosen(const QString& code, const QString& name);

public slots:
    void no_rekeningExit();
    void bt_search_rek_kreditClick();
    void sBitBtn1Click();
    void bt_saveClick();

private:
    // The move in one transaction: the loan row locked, still verified and
    // still in the office it was chosen in. The refusal or the server's
    // reason; empty when moved.
    QString moveLoan(const QString& account, const QString& from, const QString& to);
    // The journals that carry the loan's balances from the old office's
    // branch to the new one's (nothing within one branch). A refusal, or
    // empty. Raises zdb::DbError.
    QString carryBooks(zdb::SqlConnection& c, const QString& account, const QString& from, const QString& to);
    QString officeText(const QString& code) const;
};

inline Tfr_PerubahanKodeKantor* fr_PerubahanKodeKantor = nullptr;
