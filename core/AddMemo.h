#pragma once
// A free-text box: the caller sets the caption and presets Memo1, shows the
// dialog modally and reads Memo1 when Tag is 2. Enter does not break lines:
// it presses OK while OK is the default button; a caller that expects
// several lines turns that role off (bt_ok->setDefault(false)), and then
// Enter moves on and Ctrl+Enter breaks the line.

#include "core/FormTemplate.h"

#include <QPlainTextEdit>
#include <QPushButton>

class Tfr_AddMemo : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_AddMemo(QWidget* parent = nullptr);
    ~Tfr_AddMemo() override;

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* bt_ok = nullptr;

public slots:
    // Refuses a memo of only blanks and line breaks.
    void bt_okClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

inline Tfr_AddMemo* fr_AddMemo = nullptr;
