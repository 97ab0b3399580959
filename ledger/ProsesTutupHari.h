#pragma once
// "Proses Tutup Hari (End Of Day)": the head office's control panel that
// checks a branch's day and closes it.
//
// "Cek All" runs the check pass for the chosen branch and date: it takes
// the check lock ("CEK" + branch + yyyyMMdd), closes the branch's
// transaction hours, computes every product's nominative total against its
// ledger accounts, the positions that must be zero and the balance sheet,
// and decides whether "Proses" may close the day. The pass runs figure by
// figure on this thread and lets the window repaint between figures; while
// it runs the panel's controls are off and the panel does not close. A pass
// always starts with "Proses" off, and every way out of it (refusal,
// declined question, database error) releases the check lock and gives the
// branch its transaction hours back unless the pass opened the closing.
//
// "Proses" closes the range (the date and the non-working days after it)
// under the branch lock ("EOD" + branch), after checking that the last pass
// of this panel passed for the same branch and date, in one transaction that
// re-reads the branch's closing date; the business date moves on only when
// that transaction was committed and its closing date reads back.

#include "ledger/EodFigures.h"
#include "ledger/EodPanel.h"
#include "platform/db/SqlQuery.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <functional>

namespace ledger::eod {
// The opener of the NPL chart behind the panel's chart button, with the
// chosen office and the business date; the collection area sets it at
// start-up (the ledger does not reach into that area). Unset, the button
// does nothing.
inline std::function<void(const QString& office, const QDate& businessDate, QWidget* owner)> OpenNplChart;
}  // namespace ledger::eod

class Tfr_ProsesTutupHari : public ledger::EodPanelForm {
    Q_OBJECT
public:
    explicit Tfr_ProsesTutupHari(QWidget* parent = nullptr);
    ~Tfr_ProsesTutupHari() override;

    QCheckBox* chk_cara_cepat = nullptr;
    std::array<QLineEdit*, ledger::rules::EodRowCount> jml_nominatif{};
    std::array<QLineEdit*, ledger::rules::EodRowCount> jml_neraca{};
    std::array<QLineEdit*, ledger::rules::EodRowCount> jml_selisih{};
    std::array<QPushButton*, ledger::rules::EodRowCount> bt_nom{};
    std::array<QPushButton*, ledger::rules::EodRowCount> bt_ner{};
    QLineEdit* jml_kas_kecil = nullptr;
    QLineEdit* jml_kas_teller = nullptr;
    QLineEdit* jml_rab = nullptr;
    QPushButton* bt_kas_kecil = nullptr;
    QPushButton* bt_kas_teller = nullptr;
    QPushButton* bt_rab = nullptr;
    QLineEdit* jml_neraca_aktiva = nullptr;
    QLineEdit* jml_neraca_pasiva = nullptr;
    QLineEdit* jml_selisih_neraca = nullptr;
    QPushButton* bt_aktiva = nullptr;
    QPushButton* bt_pasiva = nullptr;
    QLineEdit* jml_pendapatan = nullptr;
    QLineEdit* jml_biaya = nullptr;
    QLineEdit* jml_laba_rugi = nullptr;
    QLabel* lb_durasi = nullptr;
    QLabel* lb_durasi_all = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QPushButton* bt_monitorEOD = nullptr;
    QPushButton* bt_grafik = nullptr;

    zdb::SqlQuery MyQKodeKantor;

    const ledger::rules::EodFigures& Figures() const { return figures_; }

public slots:
    void bt_cekClick();
    void bt_prosesClick();
    void bt_email_itClick();
    void bt_settingClick();
    void bt_monitorEODClick();
    void bt_grafikClick();
    void bt_kas_kecilClick();
    void bt_kas_tellerClick();
    void bt_rabClick();
    void bt_aktivaClick();
    void bt_pasivaClick();
    void refreshNominatif(int row);
    void refreshNeraca(int row);
    void Timer1Timer();
    void Timer2Timer();

protected:
    void FormCreate() override;

private:
    ledger::EodFigureSource source() const;
    ledger::EodMode mode() const;
    bool figure(const std::function<void()>& compute);
    void showFigures();
    void markFlaggedBold();
    // The pass proper, under the check lock: whether "Proses" opens.
    bool runPass(const QString& branch, const QDate& date);
    // The pass up to its figures: the double-entry guard, the confirmation
    // and the branch's closing time. `hoursTouched` tells whether the
    // branch's transaction hours may have changed.
    bool startPass(const QString& branch, const QDate& date, int daysOff, bool& hoursTouched);
    // Every figure, in the panel's order; false when the user gave up.
    bool computeFigures(const QString& branch, const QDate& date, QString& messageList);
    bool decide(const QString& branch, const QDate& date, int daysOff, const QString& messageList);
    // A pass that stops before its end gives the mode box back.
    bool stopEarly();
    void reportDifferences(const QDate& date, const QString& messageList);
    void resetTransactionHours(const QString& branch);
    void sendClosingNotices(const QDate& date);

    ledger::rules::EodFigures figures_;
    QString eomOtomatis_;
    QElapsedTimer checkStartedAt_;
    QElapsedTimer balanceStartedAt_;
};

inline Tfr_ProsesTutupHari* fr_ProsesTutupHari = nullptr;
