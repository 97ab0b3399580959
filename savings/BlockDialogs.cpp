/*
 * Builds the two modal dialogs of the block screen widget by widget and decides when each may
 * close with Tag 2. The caller fills the public fields before running a dialog and reads them
 * afterwards; apart from messages and approvals, the save handlers only check. Both handlers put
 * the entry to the rules of savings/rules/BlockRules.h and, on a refusal, show its text and leave
 * the dialog open. The release dialog then collects its approvals through global Otorisasi
 * variables. The database is read here, for the list of kinds and the user's jabatan, but not
 * written.
 */
#include "savings/BlockDialogs.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "customer/EntryWidgets.h"
#include "savings/rules/BlockRules.h"
#include "security/Otorisasi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace savings::rules;

namespace {

// A read-only amount also leaves the tab order, so a caller who opens one for typing has two
// settings to undo: the read-only flag and the focus policy.
AmountInput* amountField(QWidget* parent, const char* name, const QString& caption, bool readOnly, int decimals = 2)
{
    auto* a = new AmountInput(parent, QString::fromLatin1(name), caption, decimals);
    a->setReadOnly(readOnly);
    if (readOnly)
        a->setFocusPolicy(Qt::NoFocus);
    return a;
}

}  // namespace

// Picks the change signal by the field's runtime type; an object of another type is passed over
// without a connection. The signals do not tell typing from setting by code, so values filled in
// after construction raise `changed` too, and it has to be cleared after filling if it is to mean
// the user's edits.
void BlockDialogBase::watch(QObject* field)
{
    if (auto* d = qobject_cast<QDateEdit*>(field))
        connect(d, &QDateEdit::dateChanged, this, [this] { changed = true; });
    else if (auto* m = qobject_cast<QPlainTextEdit*>(field))
        connect(m, &QPlainTextEdit::textChanged, this, [this] { changed = true; });
    else if (auto* a = qobject_cast<AmountInput*>(field))
        connect(a, &AmountInput::amountChanged, this, [this] { changed = true; });
}

void BlockDialogBase::reject()
{
    // The tests run left to right, so the question appears only for a changed dialog that was not
    // accepted. Returning without calling the base keeps the dialog open with its entries.
    if (Tag() != 2 && changed && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::reject();
}

Tfr_EntryDataBlokir::Tfr_EntryDataBlokir(QWidget* parent) : BlockDialogBase(parent)
{
    setObjectName(QStringLiteral("fr_EntryDataBlokir"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data Blokir"));
    tgl_masuk = entryui::DateBox(this, "tgl_masuk", QStringLiteral("Tanggal"));
    tgl_masuk->setEnabled(false);
    cb_jenis_blokir = entryui::Lookup(this, "cb_jenis_blokir", QStringLiteral("Jenis Blokir"));
    keterangan = entryui::Memo(this, "keterangan", QStringLiteral("Keterangan"));
    saldo_akhir = amountField(this, "saldo_akhir", QStringLiteral("Saldo Akhir"), true);
    saldo_blokir = amountField(this, "saldo_blokir", QStringLiteral("Saldo Blokir"), true);
    jumlah = amountField(this, "jumlah", QStringLiteral("Jumlah Blokir"), false);
    cb_blokir_adm = new QCheckBox(QStringLiteral("Blokir biaya admin"), this);
    cb_blokir_adm->setObjectName(QStringLiteral("cb_blokir_adm"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("&Cancel"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tanggal"), tgl_masuk);
    form->addRow(QStringLiteral("Jenis Blokir"), cb_jenis_blokir);
    form->addRow(QStringLiteral("Keterangan"), keterangan);
    form->addRow(QStringLiteral("Saldo Akhir"), saldo_akhir);
    form->addRow(QStringLiteral("Saldo Blokir"), saldo_blokir);
    form->addRow(QStringLiteral("Jumlah Blokir"), jumlah);
    form->addRow(QString(), cb_blokir_adm);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The casts give the list one element type, which the loop needs to deduce it. The fields must
    // exist by now, since watch connects to the objects themselves.
    for (QObject* f : {static_cast<QObject*>(tgl_masuk), static_cast<QObject*>(keterangan), static_cast<QObject*>(jumlah)})
        watch(f);
    // The kinds are read each time the dialog opens: they are kept outside
    // these screens.
    try {
        zdb::SqlQuery kinds(MainConnection(), QStringLiteral("SELECT jenis_blokir FROM %1.jenis_blokir_titipan ORDER BY jenis_blokir")
                                                  .arg(DbName));
        kinds.openOrThrow();
        // The blank first entry keeps the combo from starting on a real kind, so a kind has to be
        // chosen deliberately.
        cb_jenis_blokir->addItem(QString());
        for (kinds.first(); !kinds.eof(); kinds.next())
            cb_jenis_blokir->addItem(kinds.text(QStringLiteral("jenis_blokir")));
    } catch (const zdb::DbError& e) {
        // The constructor goes on after a failed read: the dialog still opens with its buttons
        // connected, but without the kinds.
        ShowMsg(2, e.message());
    }
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryDataBlokir::bt_saveClick);
    // reject is virtual, so this connection reaches BlockDialogBase::reject and its question,
    // although it names QDialog.
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfr_EntryDataBlokir::bt_saveClick()
{
    // The two balances come from the read-only fields, so the check is only as current as what the
    // caller put there.
    const auto refusal = BlockEntryRefusal({cb_jenis_blokir->currentText(), keterangan->toPlainText(), jumlah->amount(),
                                            saldo_akhir->amount(), saldo_blokir->amount()});
    if (refusal) {
        ShowMsg(2, refusal->text);
        // A refusal for a field other than the kind or the note puts the focus on the amount.
        QWidget* focus = refusal->field == BlockField::Jenis ? static_cast<QWidget*>(cb_jenis_blokir)
                         : refusal->field == BlockField::Keterangan ? static_cast<QWidget*>(keterangan)
                                                                    : static_cast<QWidget*>(jumlah);
        focus->setFocus();
        return;
    }
    // The Tag is set before accept, because accept ends the modal run and the caller then tells a
    // save from a cancel by it.
    setTag(2);
    accept();
}

Tfr_EntryPenarikanBlokir::Tfr_EntryPenarikanBlokir(QWidget* parent) : BlockDialogBase(parent)
{
    setObjectName(QStringLiteral("fr_EntryPenarikanBlokir"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Penarikan"));
    tgl_penarikan = entryui::DateBox(this, "tgl_penarikan", QStringLiteral("Tanggal"));
    tgl_penarikan->setEnabled(false);
    jenis_blokir = entryui::Edit(this, "jenis_blokir", QStringLiteral("Jenis Blokir"));
    jenis_blokir->setEnabled(false);
    keterangan = entryui::Memo(this, "keterangan", QStringLiteral("Keterangan"));
    keterangan->setReadOnly(true);
    // The amounts of this dialog are built with 0 decimals, while the entry dialog keeps the
    // default of 2. jumlah_penarikan starts locked like the others, so as built here its value
    // comes from code.
    jumlah = amountField(this, "jumlah", QStringLiteral("Jumlah"), true, 0);
    jumlah_ditarik = amountField(this, "jumlah_ditarik", QStringLiteral("Jumlah Yg Sudah Ditarik"), true, 0);
    jumlah_bisa_ditarik = amountField(this, "jumlah_bisa_ditarik", QStringLiteral("Jumlah Yang Bisa Ditarik"), true, 0);
    jumlah_bisa_ditarik->setStyleSheet(QStringLiteral("background-color: yellow;"));
    jumlah_penarikan = amountField(this, "jumlah_penarikan", QStringLiteral("Jumlah Penarikan"), true, 0);
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("&Cancel"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tanggal"), tgl_penarikan);
    form->addRow(QStringLiteral("Jenis Blokir"), jenis_blokir);
    form->addRow(QStringLiteral("Keterangan"), keterangan);
    form->addRow(QStringLiteral("Jumlah"), jumlah);
    form->addRow(QStringLiteral("Jumlah Yg Sudah Ditarik"), jumlah_ditarik);
    form->addRow(QStringLiteral("Jumlah Yang Bisa Ditarik"), jumlah_bisa_ditarik);
    form->addRow(QStringLiteral("Jumlah Penarikan"), jumlah_penarikan);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    for (QObject* f : {static_cast<QObject*>(tgl_penarikan), static_cast<QObject*>(keterangan),
                       static_cast<QObject*>(jumlah_penarikan)})
        watch(f);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryPenarikanBlokir::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Works in stages, each of which can stop with the dialog still open: the amount, the user's
// jabatan, then the approvals in turn. The amount is read once, so the same figure is checked,
// written in the request and handed to the authoriser.
void Tfr_EntryPenarikanBlokir::bt_saveClick()
{
    const Amount amount = jumlah_penarikan->amount();
    if (const auto refusal = ReleaseAmountRefusal(jumlah_bisa_ditarik->amount(), amount)) {
        ShowMsg(2, *refusal);
        return;
    }
    QString jabatan;
    try {
        jabatan = LookupText(DbName + QStringLiteral(".`user`"), QStringLiteral("`user`"), LoginUser, QStringLiteral("jabatan"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    const QString text = ReleaseRequestText({tgl_penarikan->date(), jenis_blokir->text(), no_rekening, nama_nasabah, alamat,
                                             amount, keterangan->toPlainText(), LoginUser});
    QString approver;
    // Each approval in the list must be granted; the first one not granted ends the save, and a
    // later attempt starts again from the first. If A grants the first and B the second,
    // `approver` ends as B.
    for (const ReleaseApproval& a : ReleaseApprovals(jabatan, kolek, nama_nasabah)) {
        auto form = std::make_unique<Tfr_Otorisasi>(this);
        // The authoriser's limit is weighed against what the release frees.
        OtorisasiNominal = amount;
        // The authorisation form takes its request from these globals rather than from arguments,
        // so they are set again for each approval and before the form runs.
        OtorisasiTob = QStringLiteral("T");
        OtorisasiExcludeSelf = QStringLiteral("Y");
        OtorisasiModul = a.key;
        OtorisasiSubject = a.subject;
        OtorisasiPesan = text;
        form->setTag(0);
        ExecModal(*form);
        // Put back before the Tag is tested, so that the return on a cancelled approval does not
        // leave the exclusion switched on for the next user of this global.
        OtorisasiExcludeSelf = QStringLiteral("N");
        if (form->Tag() != 2)
            return;
        if (IsBlank(OtorisasiUserId)) {
            ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
            return;
        }
        approver = OtorisasiUserId;
    }
    // Written only after the whole list has passed, so an abandoned round leaves the earlier value
    // untouched.
    otorisator = approver;
    setTag(2);
    accept();
}
