#pragma once
// "Laporan EOD": the log of closings (log_tutup_hari through the view
// view_log_tutup_hari) for a period, an office or a branch with its cash
// offices, a closing type and a user, printed through the report layer and
// exported from its preview.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QHash>
#include <QPushButton>
#include <QVariant>

class Tfr_LapTutupHari : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_LapTutupHari(QWidget* parent = nullptr);
    ~Tfr_LapTutupHari() override;

    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QLineEdit* kodekantor = nullptr;
    QLineEdit* Deskripsikantor = nullptr;
    QPushButton* bt_Searchkantor = nullptr;
    QCheckBox* flg_konsolidasi = nullptr;
    QComboBox* cb_jenis_transaksi = nullptr;
    QComboBox* cb_user_id = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_design = nullptr;
    QPushButton* bt_keluar = nullptr;

    zdb::SqlQuery MyQLapEOD;

    // The subtitle of the last print.
    const QString& Subtitle() const { return subtitle_; }

public slots:
    void bt_cetakClick();
    void bt_designClick();
    void bt_SearchkantorClick();
    void bt_keluarClick();

protected:
    void FormCreate() override;

private:
    bool privilegedUser() const;
    // The office's name and the consolidation box: enabled and set for a
    // branch, cleared and off for a cash office or all offices.
    void showOffice(const QString& office);
    QString filter() const;
    // The subtitle: the office, consolidation and, once the filters gave
    // rows, the type and the user chosen.
    QString subtitleOf(bool withRows) const;
    // The texts the layout's memos print.
    QHash<QString, QVariant> reportTexts() const;
    // The layout is changed by administrators and IT only.
    bool mayDesign() const;
    QString subtitle_;
};

inline Tfr_LapTutupHari* fr_LapTutupHari = nullptr;
