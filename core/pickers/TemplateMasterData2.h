#pragma once
// The code-table editor of the vehicle types: each type (code typed by the
// user, name) belongs to a brand, shown by its name from the brand table.
// Lists, searches (code or name anywhere, active or not), adds and changes
// types and switches them off; the brand is chosen in the brand picker.
//
// The opener sets the MasterData2... settings (identifiers from program
// code), the caption and the JOIN_TABLE macro, sets Tag 0 and shows it
// through ExecModal. Tag 1 while an input changed, 2 after "Pilih".

#include "core/pickers/TemplateMasterData.h"

class Tfr_TemplateMasterData2 : public Tfr_TemplateMasterData {
    Q_OBJECT
public:
    explicit Tfr_TemplateMasterData2(QWidget* parent = nullptr);

    QLineEdit* txt_kode2 = nullptr;
    QLineEdit* txt_nama2 = nullptr;
    QLabel* lbl_kode2 = nullptr;
    QLabel* lbl_nama2 = nullptr;
    QPushButton* bt_search_master = nullptr;

    void FormActivate() override;

public slots:
    void txt_searchChange2();
    void bt_searchClick() override;
    void chk_filter_aktifClick() override;
    void titleClick(int column, const QString& order);
    void bt_tambahClick() override;
    void bt_editClick() override;
    void bt_search_masterClick();
    void bt_saveClick() override;

protected:
    void FormCreate() override;
    CodeTableSource source() const override;

private:
    void openSorted();
    QString order_;
};

inline QString MasterData2Table;
inline QString MasterData2KeyField;
inline QString MasterData2NameField;
inline QString MasterData2JoinFields;
inline QString MasterData2ActiveField;
inline QString MasterData2Caption;
inline QString MasterData2Caption2;
inline QString MasterData2Order;
inline QString MasterData2Mode;

inline Tfr_TemplateMasterData2* fr_TemplateMasterData2 = nullptr;
