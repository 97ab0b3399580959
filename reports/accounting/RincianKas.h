#pragma once
// "Rincian Kas": the count of the notes and coins in the cash drawer, by the
// thirteen denominations, offered from the workstation's last count
// (settings section InitRekapKas). The caller copies rincian_kasir into a
// per-user table of its own and names it in RincianKasTable before showing
// the dialog; "OK" writes each denomination's count and total into that
// table in one transaction and, once it has committed, the counts to the
// settings file, and closes with Tag 2. Any other way out (Esc, the
// window's close) writes nothing and leaves the Tag as it was. A count is a
// whole number of at least 0; a failure leaves the table and the settings
// file as they were and the dialog open.

#include "core/FormTemplate.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>

// The caller's count table (schema-qualified); set by the caller, never
// from what a user typed.
extern QString RincianKasTable;

class Tfr_RincianKas : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_RincianKas(QWidget* parent = nullptr);

    // c100000 ... c25, in the order of cash::rules::Denominations.
    std::array<QLineEdit*, 13> counts{};
    QLineEdit* cTotal = nullptr;
    QPushButton* bt_oke = nullptr;

    QLineEdit* field(const QString& name) const;

public slots:
    void countChange();
    void bt_okeClick();
};

// The callers' side of the protocol: a count table (schema-qualified, named
// by the caller) filled with a copy of rincian_kasir, and the count asked
// on it. CountCash is true when the cashier confirmed the count ("OK").
void FillCountTable(const QString& table);
bool CountCash(QWidget* owner, const QString& table);
