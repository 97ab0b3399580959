#pragma once
// "Proses Tutup Hari Kantor Kas": a cash office checks and closes its own
// day. The check compares the positions that must be zero at the end of a
// cash office's day (its inter-office suspense accounts for savings,
// deposits and loans, and its teller cash) as balances at the end of the
// date; other suspense is shown but does not block. The closing moves the
// cash office's closing date, and with it the running program's business
// date, forward only.

#include "ledger/EodPanel.h"
#include "ledger/rules/EodRules.h"
#include "platform/db/SqlQuery.h"

class Tfr_ProsesTutupHariKas : public ledger::EodPanelForm {
    Q_OBJECT
public:
    explicit Tfr_ProsesTutupHariKas(QWidget* parent = nullptr);
    ~Tfr_ProsesTutupHariKas() override;

    QLineEdit* jml_rab_tabungan = nullptr;
    QLineEdit* jml_rab_deposito = nullptr;
    QLineEdit* jml_rab_kredit = nullptr;
    QLineEdit* jml_rab_lainnya = nullptr;
    QLineEdit* jml_kas_teller = nullptr;
    QPushButton* bt_rab_tab = nullptr;
    QPushButton* bt_rab_dep = nullptr;
    QPushButton* bt_rab_kredit = nullptr;
    QPushButton* bt_rab_lainnya = nullptr;
    QPushButton* bt_kas_teller = nullptr;

    zdb::SqlQuery MyQLapKodeKantor;

    const ledger::rules::CashOfficeFigures& Figures() const { return figures_; }

public slots:
    void bt_cekClick();
    void bt_prosesClick();
    void bt_email_itClick();
    void bt_settingClick();
    void bt_rab_tabClick();
    void bt_rab_depClick();
    void bt_rab_kreditClick();
    void bt_rab_lainnyaClick();
    void bt_kas_tellerClick();

protected:
    void FormCreate() override;

private:
    // One position: its setting's accounts as a balance of the office.
    struct Position {
        const char* caption;
        const char* setting;
        const char* accounts;  // the setting's default
        bool perOffice;        // the setting's key ends with the office code
        Amount ledger::rules::CashOfficeFigures::*figure;
    };
    static const Position kPositions[5];
    bool computePosition(const Position& p);
    void showFigures();
    bool runPass(const QString& office, const QDate& date);

    ledger::rules::CashOfficeFigures figures_;
};

inline Tfr_ProsesTutupHariKas* fr_ProsesTutupHariKas = nullptr;
