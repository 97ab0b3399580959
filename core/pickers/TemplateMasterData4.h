#pragma once
// Office picker with one fixed first row (an SQL text literal pair in
// Pick4AllKey and Pick4AllName, e.g. "'*'" and "'Konsolidasi'"), then the
// offices named by the Pick4... globals. With the captions "Data Master
// Transaksi Jurnal Khusus" and "Data Master Cost Center" the office units
// follow the offices. The search narrows the offices only. Pick only.

#include "core/pickers/TemplateMasterData.h"

class Tfr_TemplateMasterData4 : public Tfr_TemplateMasterData {
    Q_OBJECT
public:
    explicit Tfr_TemplateMasterData4(QWidget* parent = nullptr);

    void FormActivate() override;

public slots:
    void bt_searchClick() override;
    void chk_filter_aktifClick() override {}

protected:
    void FormCreate() override;
    CodeTableSource source() const override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString callerWhere_;
    bool callerWhereTaken_ = false;
};

// Set by the caller after creating the form; identifiers and SQL
// expressions from program code.
inline QString Pick4Table;
inline QString Pick4KeyField;
inline QString Pick4NameField;
inline QString Pick4Caption;
inline QString Pick4AllKey;
inline QString Pick4AllName;

inline Tfr_TemplateMasterData4* fr_TemplateMasterData4 = nullptr;
