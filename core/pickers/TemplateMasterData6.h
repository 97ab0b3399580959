#pragma once
// Multi-select code picker: a check box on every row, "*" "Konsolidasi"
// first, then the table named by the Pick6... globals. "Pilih" hands the
// checked codes back in PickedKeys, each quoted and joined by ",", ready for
// an IN list. Pick only.

#include "core/pickers/TemplateMasterData.h"

class Tfr_TemplateMasterData6 : public Tfr_TemplateMasterData {
    Q_OBJECT
public:
    explicit Tfr_TemplateMasterData6(QWidget* parent = nullptr);

    void FormActivate() override;

public slots:
    void bt_searchClick() override;
    void chk_filter_aktifClick() override;
    void bt_pilihClick() override;

protected:
    void FormCreate() override;
    CodeTableSource source() const override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString baseWhere_;
};

inline QString Pick6Table;
inline QString Pick6KeyField;
inline QString Pick6NameField;
inline QString Pick6ActiveField;
inline QString Pick6Caption;
inline QString Pick6Where;

inline Tfr_TemplateMasterData6* fr_TemplateMasterData6 = nullptr;
