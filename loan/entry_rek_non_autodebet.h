#pragma once
// "Tambah / Koreksi Data": one loan of the non-auto-debit list. The user
// picks the loan (not when correcting), chooses the type and writes the
// reason; "&Simpan" asks an authoriser and closes with OK once approved,
// the approver's id left in NonAutoDebetApproverId. The list writes.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The approver of the last approved add, correction or deletion; "0" until
// an approval.
inline QString NonAutoDebetApproverId = QStringLiteral("0");

// Asks an authoriser to approve a change of the list. `subject` names the
// operation ("Proses Rekening non auto debet", "Proses Hapus Rekening non
// auto debet"), `transaksi` its body's first line; the body carries the
// loan's account, name, type and note. True when approved by someone other
// than the user (the approver then in NonAutoDebetApproverId); every refusal
// has been told.
bool ApproveNonAutoDebet(QWidget* parent, const QString& subject, const QString& transaksi, const QString& account,
                         const QString& name, const QString& tipe, const QString& note);

class Tfr_entry_rek_non_autodebet : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_entry_rek_non_autodebet(QWidget* parent = nullptr);

    QLineEdit* e_rek_kredit = nullptr;
    QPushButton* bt_cari = nullptr;
    QLineEdit* e_nasabah_id = nullptr;
    QLineEdit* e_rek_tab = nullptr;
    QLineEdit* e_nama = nullptr;
    QLineEdit* e_alamat = nullptr;
    QDateEdit* dtp_tanggal = nullptr;
    QComboBox* cb_tipe = nullptr;
    QPlainTextEdit* sMemo_Keterangan = nullptr;
    QPushButton* bt_simpan = nullptr;
    QPushButton* bt_batal = nullptr;

    QString note() const { return sMemo_Keterangan->toPlainText().trimmed(); }

public slots:
    void bt_cariClick();
    void bt_simpanClick();
};

inline Tfr_entry_rek_non_autodebet* fr_entry_rek_non_autodebet = nullptr;
