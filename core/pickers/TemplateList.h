#pragma once
// The list editor of the code tables that keep a third value beside the
// name (the handling kinds of lent collateral documents with their term in
// days): lists, searches, adds and changes the rows and switches them off;
// opened as a picker it hands back the chosen row (text("nama"),
// text("keterangan")).
//
// The opener sets the List... settings (identifiers from program code, the
// table schema-qualified), hides or shows the buttons, sets Tag 0 and shows
// it through ExecModal; the settings outlive the editor.

#include "core/pickers/TemplateMasterData.h"

class Tfr_templateList : public Tfr_TemplateMasterData {
    Q_OBJECT
public:
    explicit Tfr_templateList(QWidget* parent = nullptr);

    void FormActivate() override;

public slots:
    void bt_searchClick() override;
    void chk_filter_aktifClick() override;
    void bt_tambahClick() override;
    void bt_editClick() override;
    void bt_saveClick() override;

protected:
    void FormCreate() override;
    CodeTableSource source() const override;

private:
    QString where_ = QStringLiteral("WHERE flg_aktif=1");
};

inline QString ListTable;
inline QString ListKeyField;
inline QString ListNameField;
inline QString ListInfoField;
inline QString ListActiveField;
inline QString ListKeyCaption;
inline QString ListNameCaption;
inline QString ListInfoCaption;
inline QString ListActiveCaption;
inline QString ListMode;

inline Tfr_templateList* fr_templateList = nullptr;

// The declared width of a text column of a schema-qualified table (0 when
// it cannot be read): what an input of that column may hold.
int CodeColumnWidth(const QString& qualifiedTable, const QString& column);
