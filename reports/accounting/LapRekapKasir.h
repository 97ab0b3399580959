#pragma once
// "Laporan Rekap Kasir": the cashier recap of one cash account for one
// business day. The teller counts the notes and coins first ("Rincian
// Kas"); the report then shows the count, the cash account's opening
// balance over the offices of the chosen office's branch, the day's counter
// accounts of the journals that touch the cash account (summed per account
// in one grouped read of the chosen office's journals), those sums gathered
// into the recap lines of the account's layout type (rekap_kas), and the
// cash account's own lines. Ctrl+F6 shows the hidden button that opens the
// line settings ("Setting Laporan Rekap Kas").

#include "reports/accounting/SettingFormLines.h"
#include "reportframe/ReportDeclaration.h"

class Tfr_LapRekapKasir : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapRekapKasir(QWidget* parent = nullptr);

    QComboBox* cb_kode_perk = nullptr;
    QComboBox* cb_jenis_trans = nullptr;
    QComboBox* cb_user_id = nullptr;
    QCheckBox* flg_test = nullptr;
    QPushButton* bt_setting = nullptr;

    static const ReportDeclaration& Declaration();

public slots:
    void bt_settingClick();

protected:
    bool beforePrint(Output output) override;
    std::optional<ReportRun> gatherRun(Output output) override;
    void officePicked(bool chosen) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// "Setting Laporan Rekap Kas": the recap lines of every type in one grid;
// only the accounts of a line are edited (typed, or F2 appends a picked
// account); no line is added or deleted here.
class Tfr_SettingFormLapRekapKas : public Tfr_SettingFormLines {
    Q_OBJECT
public:
    explicit Tfr_SettingFormLapRekapKas(QWidget* parent = nullptr);
public slots:
    void bt_insertClick() override {}

protected:
    QString filterOf(int) const override { return QString(); }
    QString orderText() const override;
    QVector<PickSpec> picks() const override;
    bool deleteCurrent() override { return false; }
};
