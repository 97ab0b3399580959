#pragma once
// The regulator's related-party (APOLO) code lists the customer entry picks
// from: the code tables of the regulator application's schema (id, sandi, a
// description, selectable). The caller names the table and the description
// column, runs FormCreate and shows the picker; Tag 2: the chosen row is the
// query's current row. Table and column names are accepted only in their
// known shapes. (The credit-bureau codes have their own picker,
// core/pickers/SlikCodePicker.h.)

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class RegulatorCodePicker : public Tfr_template {
    Q_OBJECT
public:
    QLineEdit* nm_table = nullptr;  // schema-qualified table
    QLineEdit* Edit1 = nullptr;     // search text
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_pilih = nullptr;
    QPushButton* bt_keluar = nullptr;
    zdb::SqlQuery MyQMasterReferensi;

    // Opens the list on the named table; a name of another shape, or a
    // failing list, is shown and leaves the list empty.
    void FormCreate() override;

public slots:
    void Edit1Change();
    void bt_pilihClick();

protected:
    RegulatorCodePicker(QWidget* parent, const char* name, const QString& caption);
    // The list's statement for a checked table name; empty when refused.
    virtual QString listSql(const QString& table) const = 0;
    virtual QString codeField() const = 0;
    virtual QString nameField() const = 0;
};

class Tfr_MasterRefAPOLO : public RegulatorCodePicker {
    Q_OBJECT
public:
    explicit Tfr_MasterRefAPOLO(QWidget* parent = nullptr);
    // The description column, without quotes.
    QString descriptionColumn;

protected:
    QString listSql(const QString& table) const override;
    QString codeField() const override { return QStringLiteral("sandi"); }
    QString nameField() const override { return QStringLiteral("keterangan"); }
};
