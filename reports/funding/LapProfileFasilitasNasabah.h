#pragma once
// "Laporan Profile Fasilitas Nasabah": one customer's profile with every
// verified savings account, time deposit and loan, on one report. The user
// finds the customer by a part of the name and, optionally, exact further
// particulars (all bound values); several matches go through the customer
// picker. The print is a declared print (CustomerProfilePrint): the
// customer and the three account lists, each list with one "Tidak Ada Data"
// line when the customer has none. "&Desain" opens the layout designer on
// that print for entitled users.

#include "core/FormTemplate.h"
#include "reportframe/ReportDeclaration.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

class Tfr_LapProfileFasilitasNasabah : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_LapProfileFasilitasNasabah(QWidget* parent = nullptr);

    QLineEdit *nm_nasabah = nullptr, *no_identitas = nullptr, *nama_ibu_kandung = nullptr, *tempat_lahir = nullptr;
    QDateEdit* tgl_lahir = nullptr;
    QCheckBox* chk_tgl_lahir = nullptr;  // the date's tick box
    QLineEdit *no_telp = nullptr, *no_hp = nullptr, *nasabah_id = nullptr, *nama_nasabah = nullptr;
    QPushButton *bt_search_nasabah = nullptr, *bt_cari = nullptr, *bt_print = nullptr, *bt_print2 = nullptr, *bt_close = nullptr;
    // "&Desain": the layout designer on the profile's print, for entitled
    // users only; like a print, it needs a new search afterwards.
    QPushButton* bt_desain = nullptr;

public slots:
    void nm_nasabahChange();
    void bt_cariClick();
    void bt_printClick();
    void bt_print2Click();
    void bt_desainClick();

private:
    void fill(const QString& id, const QString& name);
    void print(Output output);
    void setPrintable(bool on);
};

const ReportDeclaration& CustomerProfilePrint();
