#pragma once
// The report-form line editors: "Setting Form Laporan ATMR" over acc_camel
// (the risk-weighted-assets lines by kind) and "Setting Form Arus Kas" over
// the "AK" lines of acc_laporanbi_2010. One family: an editable grid (a
// changed cell is written at once), the kind selector "Jenis Form",
// "&Insert", "&Delete", "Close", and function keys that append a picked
// code to a line's list (F2 an account; the ATMR lines also F3 debtor
// group, F4 guarantor group, F5 collateral kind, F6 loan use).
//
// An insert or a delete of a cash-flow line and the renumbering of its page
// run as one transaction; a failure is shown and leaves the page as it was.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QPushButton>

class Tfr_SettingFormLines : public Tfr_template {
    Q_OBJECT
public:
    QComboBox* cb_form = nullptr;
    zdb::SqlQuery MyQLines;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;

public slots:
    void cb_formChange();
    virtual void bt_insertClick() = 0;
    void bt_deleteClick();

protected:
    struct PickSpec {
        int key;
        const char* caption;  // "Search Gol. Debitur"
        const char* table;
        const char* idColumn;
        const char* nameColumn;
        const char* nameTitle;
        const char* target;   // the line's column that takes the code
    };
    Tfr_SettingFormLines(const QString& formName, const QString& caption, const QString& table,
                         const QVector<zgrid::GridColumn>& columns, const QStringList& editable, QWidget* parent);
    void keyPressEvent(QKeyEvent* e) override;
    virtual QString filterOf(int index) const = 0;
    virtual QString orderText() const = 0;
    virtual QVector<PickSpec> picks() const = 0;
    // Deletes the current line (after the question); false after a failure
    // was shown.
    virtual bool deleteCurrent() = 0;
    // Re-reads the list standing on the line whose id is `id` (else the row).
    void refresh(const QVariant& id = {}, int row = 0);
    bool appendPicked(const PickSpec& spec);
    bool runLineScript(const QString& script);

    QString table_;
};

class Tfr_SettingFormLapATMR : public Tfr_SettingFormLines {
    Q_OBJECT
public:
    explicit Tfr_SettingFormLapATMR(QWidget* parent = nullptr);
public slots:
    void bt_insertClick() override;

protected:
    QString filterOf(int index) const override;
    QString orderText() const override;
    QVector<PickSpec> picks() const override;
    bool deleteCurrent() override;
};

class Tfr_SettingFormLapArusKas : public Tfr_SettingFormLines {
    Q_OBJECT
public:
    explicit Tfr_SettingFormLapArusKas(QWidget* parent = nullptr);
public slots:
    void bt_insertClick() override;

protected:
    QString filterOf(int index) const override;
    QString orderText() const override;
    QVector<PickSpec> picks() const override;
    bool deleteCurrent() override;
};
