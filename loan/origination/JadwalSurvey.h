#pragma once
// "Jadwal Survey": when and where members of the credit committee visit an
// applicant, for which office, amount and guarantee, which account officer
// handles the application, and which users take part. The program records
// the schedules; the e-mail and phone notices to the participants are sent
// outside it.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <optional>

class AmountInput;
class GridPager;

class Tfr_EntryJadwalSurvey : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryJadwalSurvey(QWidget* parent = nullptr);
    ~Tfr_EntryJadwalSurvey() override;

    QLabel* lbl_judul = nullptr;
    QLineEdit* nama_debitur = nullptr;
    QComboBox* kode_kantor = nullptr;
    AmountInput* plafond = nullptr;
    QComboBox* jenis_jaminan = nullptr;
    QLineEdit* nama_ao = nullptr;
    QToolButton* bt_ao = nullptr;
    QPlainTextEdit* alamat_debitur = nullptr;
    QDateEdit* tgl_survey = nullptr;
    QLineEdit* email_cc = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_tambah = nullptr;
    QPushButton* bt_hapus = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_reset = nullptr;
    zdb::SqlQuery MyQPeserta;

    // The participants' work table (DbTemp), one row per user.
    const QString& workTable() const { return workTable_; }
    bool isNew() const { return !bt_reset->isHidden(); }

public slots:
    void bt_resetClick();
    void autoParticipants();
    void bt_tambahClick();
    void bt_hapusClick();
    void bt_aoClick();
    void bt_saveClick();

protected:
    void done(int result) override;

private:
    void markChanged();
    void refreshParticipants();
    QString workTable_;
};

class Tfr_JadwalSurvey : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_JadwalSurvey(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QCheckBox* chk_show_non_aktif = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQJadwal;

public slots:
    void bt_searchClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();

protected:
    void FormActivate() override;

private:
    bool currentRow();
    bool save(Tfr_EntryJadwalSurvey& d, const QString& id);
    // The edit dialog filled from a stored schedule and its participants.
    void fillDialog(Tfr_EntryJadwalSurvey& d, const zdb::SqlQuery& row, const QString& id);
    // A change typed into a cell in cell mode, saved as the edit saves it:
    // the schedule as stored, the dialog's checks, the same write.
    std::optional<QString> saveCell(int row, const QString& field, const QString& text);
    QString sortField_ = QStringLiteral("tgl_survey");
    int offset_ = 0;
    GridPager* pager_ = nullptr;
};
