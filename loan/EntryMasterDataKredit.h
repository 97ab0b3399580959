#pragma once
// "Entry Master Data Kredit": the nine-page loan entry form, the view of
// the loan-entry model (loan/LoanEntry.h). Every input carries its field's
// name; what the user types, ticks, chooses and leaves goes to the model,
// and the model's fields, states and requests (focus, page, close) come
// back. The pickers are opened here and their choices handed to the model.
// Opened by the loan browser for a new loan, a change, a view or a
// verification; the opener reads the outcome from model.Tag (2 accepted).

#include "core/FormTemplate.h"
#include "loan/LoanEntry.h"
#include "platform/grid/DataGrid.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

class QGridLayout;

class Tfr_EntryMasterDataKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataKredit(QWidget* parent = nullptr);
    ~Tfr_EntryMasterDataKredit() override;

    loan::LoanEntry model;

    QTabWidget* PageControl1 = nullptr;
    QTabWidget* sPageControl1 = nullptr;  // the APOLO sub-pages
    zgrid::DataGrid* DBGrid1 = nullptr;   // the schedule
    zgrid::DataGrid* DBGrid2 = nullptr;   // pari passu links
    zgrid::DataGrid* DBGrid4 = nullptr;   // collateral list

    // The control that shows a field of the model.
    QWidget* control(const QString& name) const { return controls_.value(name); }

    void FormActivate() override;

public slots:
    void bt_saveClick();
    void bt_cancelClick() { model.bt_cancelClick(); }
    void bt_reset_jadwalClick() { model.bt_reset_jadwalClick(); }
    void bt_search_nasabahClick();
    void bt_search_rek_kreditClick();
    void bt_search_tab1Click() { pickSavings(false); }
    void bt_search_tab2Click() { pickSavings(true); }
    void bt_search_depositoClick() { pickDeposit(false); }
    void bt_search_deposito2Click() { pickDeposit(true); }
    // The collateral page (through the collateral area's dialogs).
    void bt_buat_agunanClick() { model.bt_buat_agunanClick(this); }
    void bt_koreksi_agunanClick() { model.bt_koreksi_agunanClick(this); }
    void bt_tambah_agunanClick() { model.bt_tambah_agunanClick(this); }
    void bt_hapus_agunanClick() { model.bt_hapus_agunanClick(); }
    // The cost note and the pari passu links.
    void bt_TransNDKClick() { model.bt_TransNDKClick(this); }
    void bt_tambahClick();
    void bt_hapusClick() { model.bt_hapusClick(); }
    // The code pickers of the code fields (kd_produk, kd_integrasi, ...).
    void pickCode(const QString& codeField);
    // The pickers of the groups, officers and channelling partner.
    void pickGroup(const QString& field);
    void bt_search_memoAOClick();
    void pickApolo(const QString& field);

protected:
    void FormCreate() override;
    void showEvent(QShowEvent* e) override;
    void FormShow() override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildLayout();
    QWidget* makeControl(const QString& name, QWidget* parent);
    // A row of a group: a caption (or a caption field of the model, "@name")
    // and the fields side by side.
    void addRow(QGridLayout* grid, int row, int column, const QString& caption, const QStringList& fields);
    QGroupBox* group(QWidget* parent, const char* name, const QString& title);
    void refresh(const QString& name);
    void refreshAll();
    void bindExits();
    void pickSavings(bool compulsory);
    void pickDeposit(bool second);
    // Runs a model operation; a database error is shown, never thrown on.
    void guarded(const std::function<void()>& operation);

    QHash<QString, QWidget*> controls_;
    QHash<QString, QLabel*> captions_;   // the row caption shown and hidden with its first field
    bool syncing_ = false;
    bool closing_ = false;
};

inline Tfr_EntryMasterDataKredit* fr_EntryMasterDataKredit = nullptr;
