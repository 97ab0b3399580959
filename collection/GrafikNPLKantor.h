#pragma once
// "Grafik NPL Per Kantor": for one office, a branch with its offices or the
// whole bank, and one year, the share of the non-current outstanding in the
// outstanding of each month, as twelve bars from January to December read
// from the monthly figures of status_npl. It has no menu item: the head
// office's end-of-day panel opens it (OpenGrafikNPLKantor). Printable.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPrinter>
#include <QPushButton>
#include <memory>
#include <optional>

class QChartView;

class Tfr_GrafikNPLKantor : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_GrafikNPLKantor(QWidget* parent = nullptr);
    ~Tfr_GrafikNPLKantor() override;

    QChartView* DBChart1 = nullptr;
    QComboBox* combo_tahun = nullptr;
    QComboBox* cb_kantorGrafik = nullptr;
    QCheckBox* flg_konsolidasi = nullptr;
    QPushButton *bt_print = nullptr, *bt_close = nullptr;
    zdb::SqlQuery MyQNPL;
    zdb::SqlQuery MyQKodeKantor;
    // The printer of "&Print": the default printer from the first print on.
    std::unique_ptr<QPrinter> Printer;

    // The office list under `where` ("*" always first), as the opener sets
    // it; the chosen office is kept when the list still has it.
    void OpenOfficeList(const QString& where);
    // Chooses `office` in the list (one the list lacks stays the chart's
    // office, with an empty text).
    void SetOffice(const QString& office);

    // The bars as shown, January to December: a month without figures has
    // none.
    QList<std::optional<double>> Bars() const;
    QString ChartTitle() const;

    void FormActivate() override;

public slots:
    void combo_tahunChange();
    void cb_kantorGrafikClick();
    void bt_printClick();

protected:
    void FormCreate() override;

private:
    QString chosenOffice() const;
};

inline Tfr_GrafikNPLKantor* fr_GrafikNPLKantor = nullptr;

// Opens the chart as its opener does: the year list up to the year of
// `businessDate`, `office` chosen (and, for a user outside the privileged
// groups, the office list narrowed to that office's branch), shown modally
// and freed when it closes.
void OpenGrafikNPLKantor(const QString& office, const QDate& businessDate, QWidget* owner);
