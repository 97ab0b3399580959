#pragma once
// "Tanggal System": the business date of the session, asked after a right
// password at login (and from the menu's "Ganti Tanggal System"). It
// proposes the workstation's date, names the day and any holiday, and on OK
// applies the business-date rules: accepted, it sets SystemDate and closes
// with Tag 2; refused, it warns and stays open. A date before the day after
// the last closing is accepted only with an authoriser's approval of the
// back-date login.

#include "app/SystemDateRules.h"
#include "core/FormTemplate.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

class Tfr_GetSystemDate : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_GetSystemDate(QWidget* parent = nullptr);
    ~Tfr_GetSystemDate() override;

    QLabel* Label1 = nullptr;
    QDateEdit* tgl = nullptr;
    QLabel* ket_tgl = nullptr;
    QPushButton* bt_ok = nullptr;

    // The approver of a back-date login: "0" before the request.
    QString BackDateApproverId = QStringLiteral("0");

public slots:
    void tglChange();
    void bt_okClick();

protected:
    void FormCreate() override;

private:
    SystemDateInput readInput() const;
    bool approveBackDate(const QDate& chosen, const QDate& lastClosing);
    void acceptDate(const QDate& chosen, bool withLog);
};

inline Tfr_GetSystemDate* fr_GetSystemDate = nullptr;
