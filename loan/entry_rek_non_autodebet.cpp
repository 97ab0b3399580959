/*
 * Lets the user pick one loan, choose a type, write a note and have the entry approved before the
 * dialog closes as accepted. The picker fills the loan fields, the save button checks that a loan
 * and a note are present, and ApproveNonAutoDebet then passes the request to the authorisation
 * dialog through the shared Cetak globals. These hold one request at a time, so they are filled
 * before the modal run and the answer is read from CetakUserId right after it. No statement here
 * stores the entry: the caller reads it from the widgets and the approver from
 * NonAutoDebetApproverId.
 */
#include "loan/entry_rek_non_autodebet.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "security/OtorisasiCetak.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

bool ApproveNonAutoDebet(QWidget* parent, const QString& subject, const QString& transaksi, const QString& account,
                         const QString& name, const QString& tipe, const QString& note)
{
    // Reset first, so that a cancelled or refused request leaves "0" and not the approver of an
    // earlier one.
    NonAutoDebetApproverId = QStringLiteral("0");
    auto request = std::make_unique<Tfr_OtorisasiCetak>(parent);
    request->setWindowTitle(QStringLiteral("Form Permintaan Otorisasi"));
    request->alasan->setToolTip(QStringLiteral("Alasan"));
    CetakModul = QStringLiteral("TRANSAKSI_BUKA_BLOKIR_TAB3");
    CetakTob = QStringLiteral("O");
    CetakNominal = Amount();
    // Cleared before the dialog runs, so that an id left by an earlier authorisation cannot be
    // read below as the answer to this one.
    CetakUserId.clear();
    CetakSubject = subject;
    // The body is one label=value pair per line, joined with CR LF. Its date is the business date,
    // not a value taken from the caller.
    CetakPesan = QStringList{QStringLiteral("Transaksi=") + transaksi,
                             QStringLiteral("Tanggal Transaksi=") + LongDateId(SystemDate),
                             QStringLiteral("No Rekening Kredit=") + account,
                             QStringLiteral("Nama=") + name,
                             QStringLiteral("Tipe=") + tipe,
                             QStringLiteral("Keterangan=") + note,
                             QStringLiteral("User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    // Only a tag of 2 counts as approval; the 0 set here, or another value, ends the request as
    // not approved.
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return false;
    const QString approver = CetakUserId.trimmed();
    // An empty id differs from a real user's id and would pass the comparison below, so it is
    // refused first.
    if (approver.isEmpty()) {
        ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
        return false;
    }
    // The one who asks never approves his own change of the list.
    if (approver == LoginUserId) {
        ShowMsg(2, QStringLiteral("Otorisator tidak boleh user yang sama dengan user yang mengajukan...!"));
        return false;
    }
    // Set only after both checks have passed, so a value other than "0" belongs to an accepted
    // approval.
    NonAutoDebetApproverId = approver;
    return true;
}

// The widgets get the dialog as parent, so Qt deletes them with it. FormCreate runs last, when the
// fields and their connections exist.
Tfr_entry_rek_non_autodebet::Tfr_entry_rek_non_autodebet(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_entry_rek_non_autodebet"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        // Read-only stops typing but not setText, so the loan's data can still be filled by code,
        // as bt_cariClick does.
        e->setReadOnly(true);
        return e;
    };
    e_rek_kredit = edit("e_rek_kredit");
    ForceLetterCase(e_rek_kredit, LetterCase::Upper);
    bt_cari = ScreenButton(this, "bt_cari", QStringLiteral("..."));
    e_nasabah_id = edit("e_nasabah_id");
    e_rek_tab = edit("e_rek_tab");
    e_nama = edit("e_nama");
    e_alamat = edit("e_alamat");
    dtp_tanggal = new QDateEdit(SystemDate, this);
    dtp_tanggal->setObjectName(QStringLiteral("dtp_tanggal"));
    dtp_tanggal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtp_tanggal->setEnabled(false);
    cb_tipe = new QComboBox(this);
    cb_tipe->setObjectName(QStringLiteral("cb_tipe"));
    cb_tipe->addItems({QStringLiteral("Pelunasan Bertahap"), QStringLiteral("Pelunasan Langsung")});
    cb_tipe->setCurrentIndex(0);
    sMemo_Keterangan = new QPlainTextEdit(this);
    sMemo_Keterangan->setObjectName(QStringLiteral("sMemo_Keterangan"));
    sMemo_Keterangan->setMaximumHeight(80);
    bt_simpan = ScreenButton(this, "bt_simpan", QStringLiteral("&Simpan"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("&Batal"));

    auto* account = new QHBoxLayout;
    account->addWidget(e_rek_kredit, 1);
    account->addWidget(bt_cari);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("No Rek Kredit"), account);
    form->addRow(QStringLiteral("Nasabah ID"), e_nasabah_id);
    form->addRow(QStringLiteral("No Rek Tabungan"), e_rek_tab);
    form->addRow(QStringLiteral("Nama"), e_nama);
    form->addRow(QStringLiteral("Alamat"), e_alamat);
    form->addRow(QStringLiteral("Tanggal"), dtp_tanggal);
    form->addRow(QStringLiteral("Tipe"), cb_tipe);
    form->addRow(QStringLiteral("Keterangan"), sMemo_Keterangan);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_simpan, bt_batal}));
    resize(480, 360);

    connect(bt_cari, &QPushButton::clicked, this, &Tfr_entry_rek_non_autodebet::bt_cariClick);
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_entry_rek_non_autodebet::bt_simpanClick);
    connect(bt_batal, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void Tfr_entry_rek_non_autodebet::bt_cariClick()
{
    // The picker lives on the stack and its query is opened before it is shown. Leaving it without
    // a choice (a tag other than 2) keeps the fields as they were.
    Tfr_DaftarKredit picker(this);
    picker.MyQKredit.open();
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    // A reference into the picker, so the texts must be taken over before this method returns and
    // the picker is destroyed.
    const zdb::SqlQuery& q = picker.MyQKredit;
    e_rek_kredit->setText(q.text(QStringLiteral("no_rekening")).toUpper());
    e_rek_tab->setText(q.text(QStringLiteral("norek_tabungan")));
    e_nama->setText(q.text(QStringLiteral("nama_nasabah")));
    e_nasabah_id->setText(q.text(QStringLiteral("nasabah_id")));
    e_alamat->setText(q.text(QStringLiteral("alamat")));
    sMemo_Keterangan->setFocus();
}

void Tfr_entry_rek_non_autodebet::bt_simpanClick()
{
    // The note is trimmed, so one made only of spaces or line breaks counts as empty.
    if (e_rek_kredit->text().trimmed().isEmpty() || note().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, masih ada kolom yang kosong !"));
        return;
    }
    // When approval is not given the dialog stays open with its entries, and the user can change
    // them or ask again.
    if (!ApproveNonAutoDebet(this, QStringLiteral("Proses Rekening non auto debet"),
                             QStringLiteral("Proses Rekening non Auto Debet"), e_rek_kredit->text().trimmed(), e_nama->text(),
                             cb_tipe->currentText(), note()))
        return;
    accept();
}
