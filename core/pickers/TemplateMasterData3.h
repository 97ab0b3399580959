#pragma once
// Office picker with an all-offices row: "*" "Konsolidasi" followed by the
// code table named by the Pick... globals. The search narrows the table part
// only, so the "*" row always stays. Pick only.

#include "core/pickers/TemplateMasterData.h"

class Tfr_TemplateMasterData3 : public Tfr_TemplateMasterData {
    Q_OBJECT
public:
    explicit Tfr_TemplateMasterData3(QWidget* parent = nullptr);

    void FormActivate() override;

public slots:
    void bt_searchClick() override;
    void chk_filter_aktifClick() override {}

protected:
    void FormCreate() override;
    void keyPressEvent(QKeyEvent* e) override;
};

inline Tfr_TemplateMasterData3* fr_TemplateMasterData3 = nullptr;
