#pragma once
// "Setting Laporan Internal Akuntansi": the GL accounts of each line of an
// internal statement. The chosen line's "Kode Perkiraan" is typed in the
// field under the list or extended with F2 (the account picker adds the
// chosen account after a ";"), and written to acc_laporan_internal when
// the line is left or Enter is pressed. Lines are neither added nor deleted
// here.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class Tfr_SettingFormLapInternalAkuntansi : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SettingFormLapInternalAkuntansi(QWidget* parent = nullptr);

    QComboBox* cb_jenis_form = nullptr;
    zdb::SqlQuery MyQSettingLapInternal;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* kode_perk = nullptr;
    QPushButton* bt_close = nullptr;

public slots:
    void cb_jenis_formChange();
    // Writes the edited accounts of the current line; false after the
    // server's reason was shown.
    bool postLine();
    void pickAccount();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    int editedRow_ = -1;
};
