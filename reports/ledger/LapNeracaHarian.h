#pragma once
// "Laporan Neraca Harian": the daily balance sheet of a branch with its cash
// offices or of the whole bank, with the month-end trial balance beside it:
// "Proses Data Arsip" queues the server job that stores a branch's trial
// balance at a month end and follows its progress, the balance sheet is then
// printed from the stored figures, and "Finalize" keeps them (for "*" it
// stores the figures of the consolidated print). Rows queued from this
// window and not finalised are discarded when the office changes or the
// window closes.

#include "reports/ledger/DailyStatement.h"

#include <QTimer>

class Tfr_LapNeracaHarian : public Tfr_DailyStatement {
    Q_OBJECT
public:
    explicit Tfr_LapNeracaHarian(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QPushButton* bt_proses = nullptr;
    QPushButton* bt_finalize = nullptr;
    QTimer* Timer1 = nullptr;

    enum class FinalState { Idle, ArchivePending, ConsolidatedOffered, Finalised };
    FinalState finalState() const { return state_; }

public slots:
    void tgl2Change();
    void bt_prosesClick();
    void Timer1Timer();
    void bt_finalizeClick();

    // The office and end date of the last print that showed rows (empty
    // before the first).
    QString printedCode() const { return printedCode_; }
    QDate printedDate() const { return printedDate_; }

protected:
    void officePicked(bool chosen) override;
    bool beforePrint(Output output) override;
    void figuresComputed(const ReportRequest& request, const ReportFigures& figures) override;
    void previewShown(Output output, Tfr_FormPreview& preview) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int result) override;

private:
    bool busy() const { return running(); }
    void setControlsEnabled(bool on);
    bool mayProcess() const;
    bool isMonthEnd(const QDate& d) const;
    int storedRowsOf(const QString& code, const QDate& d) const;
    // Deletes the stored rows of a branch at a date once no job for them
    // runs, with the job still queued for them. False when it failed (said).
    bool discardStored(const QString& code, const QDate& d);
    bool discardPending();
    void setFinalizeShown(bool on);

    FinalState state_ = FinalState::Idle;
    QString pendingCode_;
    QDate pendingDate_;
    int gaugeMax_ = 0;
    bool discarded_ = false;
    // The print under way's office and date, and the last print's.
    QString computedCode_;
    QDate computedDate_;
    QString printedCode_;
    QDate printedDate_;
};
