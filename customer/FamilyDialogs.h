#pragma once
// The small dialogs of the individual entry dialog: one child, one heir,
// and a scan shown at full size. The child and heir dialogs only collect
// and check their inputs (Tag 2 when saved); the entry dialog writes them
// into its scratch tables.

#include "core/FormTemplate.h"
#include "core/PreviewKTPTTD.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

// What the child and heir dialogs share: any change of an input marks the
// dialog changed (Tag 1); Save checks the required inputs and closes with
// Tag 2; closing a changed dialog asks first.
class FamilyMemberDialog : public Tfr_template {
    Q_OBJECT
public:
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

public slots:
    void bt_saveClick();

protected:
    FamilyMemberDialog(QWidget* parent, const char* name, const QString& caption);
    // Adds a labelled input and watches it for changes.
    void addInput(const QString& label, QWidget* input);
    void addButtons();
    void done(int result) override;

private:
    class QFormLayout* form_ = nullptr;
};

class Tfr_EntryNasabahAnak : public FamilyMemberDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryNasabahAnak(QWidget* parent = nullptr);
    QLineEdit* nama_anak = nullptr;
    QDateEdit* tgl_lahir_anak = nullptr;
};

class Tfr_EntryNasabahAhliWaris : public FamilyMemberDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryNasabahAhliWaris(QWidget* parent = nullptr);
    QLineEdit* nm_ahli_waris = nullptr;
    QComboBox* jenis_kelamin_ahli_waris = nullptr;
    QDateEdit* tgl_lahir_ahli_waris = nullptr;
    QLineEdit* hubungan_ahli_waris = nullptr;
    QLineEdit* alamat_ahli_waris = nullptr;
};

// "Preview Gambar": the picture as large as the screen allows.
class Tfr_PreviewGambar : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_PreviewGambar(QWidget* parent = nullptr);
    PictureView* myfoto = nullptr;
    QPushButton* bt_cancel = nullptr;
    // Shows the picture and sizes the window to it (within the screen).
    void setPicture(const QPixmap& picture);

protected:
    void FormActivate() override;

private:
    QSize pictureSize_;
};
