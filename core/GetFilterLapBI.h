#pragma once
// The regulator-grouping filter of the loan reports: five code-table
// look-ups, each headed by "*" (all) and preset to it, and the facility
// kind. When Tag is 2 the caller reads the keys of the look-ups
// (currentData() of each combo; "*" means all).

#include "core/InputDialog.h"
#include "platform/db/SqlQuery.h"

#include <QComboBox>
#include <QPushButton>

class Tfr_GetFilterLapBI : public Tfr_InputDialog {
    Q_OBJECT
public:
    explicit Tfr_GetFilterLapBI(QWidget* parent = nullptr);
    ~Tfr_GetFilterLapBI() override;

    QComboBox* cb_sandipenjamin = nullptr;
    QComboBox* cb_sektorekonomi = nullptr;
    QComboBox* cb_jenispenggunaan = nullptr;
    QComboBox* cb_jenisagunan = nullptr;
    QComboBox* cb_ikatanagunan = nullptr;
    QComboBox* cb_sidjenisfasilitas = nullptr;
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

    // The look-up queries: key "kode" and shown text "nama". The
    // economic-sector query has a WHERE macro, empty unless a caller sets it
    // and calls OpenLookups() again.
    zdb::SqlQuery MyQGolPenjamin, MyQSektorEkonomi, MyQJenisPenggunaan, MyQJenisAgunan, MyQIkatanAgunan;

    // Opens the five queries, refills the look-ups and presets each to "*".
    // A database error is raised.
    void OpenLookups();

public slots:
    void bt_okClick();
};

inline Tfr_GetFilterLapBI* fr_GetFilterLapBI = nullptr;
