#pragma once
// "Perubahan Kode AO Data Kredit" (menu Kredit > BO Kredit > "Perubahan
// Kode AO Kredit"): one verified loan moved to another account officer, in
// the loan master only, with its user-log line in the same transaction.

#include "core/FormTemplate.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_PerubahanKodeAO : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_PerubahanKodeAO(QWidget* parent = nullptr);

    QLineEdit *no_rekening = nullptr, *nm_nasabah = nullptr, *nm_AO = nullptr, *kode = nullptr, *deskripsi = nullptr;
    QPushButton *bt_search_rek_kredit = nullptr, *sBitBtn1 = nullptr, *bt_save = nullptr, *bt_close = nullptr;

    // A loan chosen in the picker (also by tests).
    void loanChosen(const QString& account, const QString& name, const QString& verifikasi);
    // An officer chosen in the officer picker (also by tests).
    void officerChosen(const QString& code, const QString& name);

public slots:
    void no_rekeningExit();
    void bt_search_rek_kreditClick();
    void sBitBtn1Click();
    void bt_saveClick();

private:
    void showOldOfficer(const QString& account);
    // False, with the field's warning and the focus back on it, when the
    // number names no verified loan. Raises zdb::DbError.
    bool verifiedLoan(const QString& account);
    QString oldCode_;
};

inline Tfr_PerubahanKodeAO* fr_PerubahanKodeAO = nullptr;
