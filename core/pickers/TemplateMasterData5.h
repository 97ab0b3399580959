#pragma once
// Employee and code picker: code and name of the table named by the Pick5...
// globals, no flag column. On the employee list (the main schema's `user`)
// only employees with a staff number, not expired and not blocked are
// listed; on other tables Pick5Where ("WHERE ...") is the base condition. A
// search keeps the base condition whole. Pick only.

#include "core/pickers/TemplateMasterData.h"

class Tfr_TemplateMasterData5 : public Tfr_TemplateMasterData {
    Q_OBJECT
public:
    explicit Tfr_TemplateMasterData5(QWidget* parent = nullptr);

    void FormActivate() override;

public slots:
    void bt_searchClick() override;
    void chk_filter_aktifClick() override;

protected:
    void FormCreate() override;
    CodeTableSource source() const override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString baseWhere_;
};

inline QString Pick5Table;
inline QString Pick5KeyField;
inline QString Pick5NameField;
inline QString Pick5Field3;
inline QString Pick5Caption;
inline QString Pick5Where;

inline Tfr_TemplateMasterData5* fr_TemplateMasterData5 = nullptr;

// The base condition of the employee list and of any other code list.
QString CodePickerBaseWhere(const QString& table, const QString& callerWhere);
