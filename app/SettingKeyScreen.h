#pragma once
// The frame of the central settings screens of the Setting menu: each shows
// one group of `parameter` keys, one control per key, reads every key when
// it opens (with the default the product screens that read the key use, so
// opening a screen never changes what they see) and writes every key back
// in one transaction after its save question. A screen is its table of
// keys; the frame builds the controls in group boxes from it.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QVector>

enum class SettingInput {
    Edit,  // free text, stored as typed
    List,  // fixed items; the chosen item's text
    Date,  // a date picker; stored as "dd/mm/yyyy"
};

struct SettingKey {
    const char* control;        // the control's name
    const char* label;          // its caption ("" for none)
    const char* key;            // the parameter key
    SettingInput input = SettingInput::Edit;
    const char* items = "";     // List: the items, "|"-separated
    const char* readerDefault = "";  // the default the key's readers use
    const char* group = "";     // the group box it stands in
    bool sameRow = false;       // beside the control before it
};

class Tfr_SettingKeyScreen : public Tfr_template {
    Q_OBJECT
public:
    QPushButton* bt_simpan = nullptr;
    QPushButton* bt_batal = nullptr;

    // The control of a key row (QLineEdit, QComboBox or QDateEdit).
    QWidget* control(const QString& name) const { return controls_.value(name); }
    const QVector<SettingKey>& keys() const { return keys_; }
    // The value a row's control holds, as it is saved.
    QString valueOf(const SettingKey& row) const;

public slots:
    void bt_simpanClick();
    void bt_batalClick();

protected:
    Tfr_SettingKeyScreen(QWidget* parent, const char* objectName, const QString& caption, const QString& saveQuestion,
                         QVector<SettingKey> keys, int rowsPerColumn);
    void FormCreate() override;
    // A button of the screen's own beside Simpan and Batal.
    QPushButton* addButton(const char* name, const QString& caption);

private:
    void buildLayout(int rowsPerColumn);
    void showKey(const SettingKey& row, const QString& stored);

    QString saveQuestion_;
    QVector<SettingKey> keys_;
    QHash<QString, QWidget*> controls_;
    // What a date picker left blank keeps: the text as it was read.
    QHash<QString, QString> unreadableDates_;
    QHBoxLayout* buttons_ = nullptr;
};

// The items of a List row.
QStringList SettingItems(const SettingKey& row);
