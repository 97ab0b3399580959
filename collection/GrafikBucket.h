#pragma once
// "Grafik Bucket Per Kantor": how the outstanding of one snapshot month
// divides over the arrears buckets, per office: five bars per office
// (buckets 0 to 3 of class-1 loans by missed instalments, and the loans of
// a worse regulator class), each a percentage of the office's outstanding.
// Opened by the bucket-zero monitors' "Grafik" button; printable.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <memory>

class QChartView;

class Tfr_GrafikBucket : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_GrafikBucket(QWidget* parent = nullptr);
    ~Tfr_GrafikBucket() override;

    // The hand-over from a monitor: its office (or "*"), whether its user is
    // privileged there, its month and year, and its snapshot table.
    void Open(const QString& office, bool privileged, int month, int year, const QString& table);

    QChartView* DBChart1 = nullptr;
    QComboBox* bulan = nullptr;
    QComboBox* combo_tahun = nullptr;
    QLabel* LabelKodeKantor = nullptr;
    QComboBox* cb_kantorGrafik = nullptr;
    QCheckBox* flg_konsolidasi = nullptr;
    QPushButton *bt_print = nullptr, *bt_close = nullptr;
    zdb::SqlQuery MyQBZ;
    zdb::SqlQuery MyQKodeAreaKerja;
    // The printer of "&Print": the default printer from the first print on.
    std::unique_ptr<QPrinter> Printer;

    // The bars as shown: per office name, the five shares in order
    // Bucket0, Bucket1, Bucket2, Bucket3, BucketNPL.
    QList<std::pair<QString, QList<double>>> Bars() const;
    QString ChartTitle() const;

public slots:
    void RunChart();
    void cb_kantorGrafikClick();
    void bt_printClick();

private:
    QString chosenOffice() const;
    QString table_;
};

inline Tfr_GrafikBucket* fr_GrafikBucket = nullptr;
