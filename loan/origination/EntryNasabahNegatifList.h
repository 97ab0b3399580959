#pragma once
// "Entry Nasabah Negatif List Kredit": one refused application with the
// applicant's, the spouse's and the collateral owner's data as three
// documents give them. It only collects and checks; the browser writes.
// Every input is named after the column it fills.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>

class Tfr_EntryNasabahNegatifList : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryNasabahNegatifList(QWidget* parent = nullptr);

    // New rows propose their number whenever an office is chosen.
    bool isNew = false;
    QLabel* lbl_judul = nullptr;
    QLabel* dibuat_oleh = nullptr;
    QComboBox* kode_kantor = nullptr;
    QPushButton* bt_simpan = nullptr;
    QPushButton* bt_batal = nullptr;

    // The input of a column (a QLineEdit, QPlainTextEdit, QDateEdit or
    // QComboBox).
    QWidget* input(const QString& column) const { return inputs_.value(column); }
    // A column's value as the statements write it (text; dates as
    // yyyy-MM-dd; the code of a picker or sex list).
    QString valueOf(const QString& column) const;
    void setValueOf(const QString& column, const QVariant& value);
    // The view-only mode: inputs read-only, "Simpan" hidden, "Batal" reads
    // "Close".
    void setViewOnly();
    // The number of a new row for the chosen office (the browser's rule).
    void cb_kantorClick();

public slots:
    void bt_simpanClick();

protected:
    void done(int result) override;

private:
    void markChanged();
    void pairSexes(const QString& column);
    QHash<QString, QWidget*> inputs_;
    bool filling_ = false;
};
