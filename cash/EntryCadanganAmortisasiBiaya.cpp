/*
 * Builds an entry dialog whose lists come from the database in the constructor; nothing here
 * writes the item, so the values stay in the public controls for whoever opened the dialog. The
 * form's own Tag carries the state: construction ends at 0, a picked account raises it to 1, and a
 * save that passes its checks sets 2. done() reads that Tag to decide whether closing needs a
 * confirmation, so a save must set 2 before it calls accept(). The debit and credit accounts share
 * one exit check and one picker routine, which take the code and name edits as arguments.
 */
#include "cash/EntryCadanganAmortisasiBiaya.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <memory>

Tfr_EntryCadanganAmortisasiBiaya::Tfr_EntryCadanganAmortisasiBiaya(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryCadanganAmortisasiBiaya"));
    setWindowTitle(QStringLiteral("Entry Cadangan dan Amortisasi Biaya"));
    // setTag with a control marks that control, while setTag with a number alone sets the dialog's
    // own Tag, which is the changed/saved state. The two must not be mixed up.
    const auto combo = [this](const char* name, const QString& hint) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setToolTip(hint);
        setTag(c, 1);
        return c;
    };
    cb_jenis = combo("cb_jenis", QStringLiteral("Jenis Transaksi"));
    keterangan_trans = new QLineEdit(this);
    keterangan_trans->setObjectName(QStringLiteral("keterangan_trans"));
    keterangan_trans->setToolTip(QStringLiteral("Keterangan"));
    keterangan_trans->setMaxLength(250);
    setTag(keterangan_trans, 1);
    no_id = savingsui::ShownEdit(this, "no_id", QStringLiteral("No ID"));
    setTag(no_id, 1);
    cb_kode_kantor = combo("cb_kode_kantor", QStringLiteral("Kode Kantor"));
    cb_cost_center = combo("cb_cost_center", QStringLiteral("Cost Center"));
    tgl_mulai = new QDateEdit(this);
    tgl_mulai->setObjectName(QStringLiteral("tgl_mulai"));
    tgl_selesai = new QDateEdit(this);
    tgl_selesai->setObjectName(QStringLiteral("tgl_selesai"));
    // Both dates start on SystemDate and are therefore equal, a state bt_simpanClick() refuses, so
    // the user has to move at least one of them.
    for (QDateEdit* d : {tgl_mulai, tgl_selesai}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setDate(SystemDate);
    }
    jml_nominal = savingsui::AmountEdit(this, "jml_nominal");
    chk_flg_aktif = new QCheckBox(QStringLiteral("Flag Aktif"), this);
    chk_flg_aktif->setObjectName(QStringLiteral("chk_flg_aktif"));
    chk_flg_aktif->setChecked(true);
    // The whole CodeField is kept, not just its three widgets, because CodeRow() needs it again
    // when the integration group is laid out.
    const savingsui::CodeField debet = savingsui::MakeCodeField(this, "kd_perk_debet", "nm_perk_debet", "bt_perk_debet",
                                                                QStringLiteral("Kode Perkiraan Debet"), 20);
    kd_perk_debet = debet.code;
    nm_perk_debet = debet.name;
    bt_perk_debet = debet.pick;
    const savingsui::CodeField kredit = savingsui::MakeCodeField(this, "kd_perk_kredit", "nm_perk_kredit", "bt_perk_kredit",
                                                                 QStringLiteral("Kode Perkiraan Kredit"), 20);
    kd_perk_kredit = kredit.code;
    nm_perk_kredit = kredit.name;
    bt_perk_kredit = kredit.pick;
    setTag(kd_perk_debet, 1);
    setTag(kd_perk_kredit, 1);
    bt_simpan = ScreenButton(this, "bt_simpan", QStringLiteral("Simpan"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Jenis Transaksi"), cb_jenis);
    form->addRow(QStringLiteral("Keterangan"), keterangan_trans);
    form->addRow(QStringLiteral("No ID"), no_id);
    form->addRow(QStringLiteral("Kode Kantor"), cb_kode_kantor);
    form->addRow(QStringLiteral("Cost Center"), cb_cost_center);
    form->addRow(QStringLiteral("Tanggal Mulai"), tgl_mulai);
    form->addRow(QStringLiteral("Tanggal Selesai"), tgl_selesai);
    form->addRow(QStringLiteral("Jumlah Nominal"), jml_nominal);
    form->addRow(QString(), chk_flg_aktif);
    auto* integration = new QGroupBox(QStringLiteral("Setting Integrasi"), this);
    auto* accounts = new QFormLayout(integration);
    accounts->addRow(QStringLiteral("Kode Perk Debet"), savingsui::CodeRow(integration, debet, 100));
    accounts->addRow(QStringLiteral("Kode Perk Kredit"), savingsui::CodeRow(integration, kredit, 100));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(integration);
    layout->addLayout(ButtonRow({bt_simpan, bt_batal}));
    resize(560, 460);

    // One try covers both lists: if the first query fails, the office lists stay empty too, the
    // message is shown and the dialog still opens.
    try {
        const bool everyOffice = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
        zdb::SqlQuery kinds(MainConnection(), StatementPrefix()
                                                  + QStringLiteral("SELECT kode_trans, keterangan FROM %1.acc_kode_cadamor ORDER BY kode_trans")
                                                        .arg(DbName));
        kinds.openOrThrow();
        for (kinds.first(); !kinds.eof(); kinds.next())
            cb_jenis->addItem(kinds.text(QStringLiteral("keterangan")), kinds.text(QStringLiteral("kode_trans")));
        // A combo box selects its first item by itself when filled; -1 undoes that, so the user
        // has to choose the kind deliberately.
        cb_jenis->setCurrentIndex(-1);
        zdb::SqlQuery offices(MainConnection());
        // Without the privilege the text ends in a filter on the user's own branch. The
        // placeholder exists only in that variant, so the value is bound under the same condition.
        offices.setSql(StatementPrefix()
                       + QStringLiteral("SELECT kode_kantor, kode_cabang, nama_kantor FROM %1.app_kode_kantor %2 ORDER BY kode_kantor")
                             .arg(DbName, everyOffice ? QString() : QStringLiteral("WHERE kode_cabang=:cabang")));
        if (!everyOffice)
            offices.bindValue(QStringLiteral("cabang"), LoginKodeCabang);
        offices.openOrThrow();
        // "HO" is a cost center without a row in the result, so it is added by hand and stands
        // first.
        cb_cost_center->addItem(QStringLiteral("HO - Kantor Pusat"), QStringLiteral("HO"));
        for (offices.first(); !offices.eof(); offices.next()) {
            const QString kode = offices.text(QStringLiteral("kode_kantor"));
            // The row "00" reads "00 - KANTOR PUSAT (CABANG)", which keeps it distinct from the
            // "HO" entry above.
            const QString nama = kode == u"00" ? QStringLiteral("KANTOR PUSAT (CABANG)") : offices.text(QStringLiteral("nama_kantor"));
            cb_cost_center->addItem(kode + QStringLiteral(" - ") + nama, kode);
            // The owning office: every office for the privileged, else the own.
            if (everyOffice || kode == LoginKodeKantor)
                cb_kode_kantor->addItem(kode + QStringLiteral(" - ") + nama, kode);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // findData() gives -1 for an office that isn't in the list, for instance after a failed query,
    // and the box is then left without a selection.
    cb_kode_kantor->setCurrentIndex(cb_kode_kantor->findData(LoginKodeKantor));
    cb_cost_center->setCurrentIndex(cb_cost_center->findData(LoginKodeKantor));

    OnExit(kd_perk_debet, [this] { accountExit(kd_perk_debet, nm_perk_debet); });
    OnExit(kd_perk_kredit, [this] { accountExit(kd_perk_kredit, nm_perk_kredit); });
    connect(bt_perk_debet, &QToolButton::clicked, this, [this] { pickAccount(kd_perk_debet, nm_perk_debet); });
    connect(bt_perk_kredit, &QToolButton::clicked, this, [this] { pickAccount(kd_perk_kredit, nm_perk_kredit); });
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_EntryCadanganAmortisasiBiaya::bt_simpanClick);
    connect(bt_batal, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last, after all the filling, so that a freshly opened dialog counts as unchanged in
    // done().
    setTag(0);
}

void Tfr_EntryCadanganAmortisasiBiaya::setViewOnly()
{
    lbl_view_only->setEnabled(false);
    FormActivate();
    // The button states are set after FormActivate(), so they hold whatever that call leaves
    // behind. Batal stays enabled as the way out.
    bt_simpan->setEnabled(false);
    bt_perk_debet->setEnabled(false);
    bt_perk_kredit->setEnabled(false);
    bt_batal->setEnabled(true);
}

// An empty code is accepted: it clears the name and returns true. An unknown code and a database
// error both return false, and only the unknown code moves the focus back to the field.
bool Tfr_EntryCadanganAmortisasiBiaya::accountExit(QLineEdit* code, QLineEdit* name)
{
    const QString kode = code->text().trimmed();
    if (kode.isEmpty()) {
        name->clear();
        return true;
    }
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix() + QStringLiteral("SELECT nama_perk FROM %1.perkiraan WHERE kode_perk=:kode").arg(DbName));
        q.bindValue(QStringLiteral("kode"), kode);
        q.openOrThrow();
        if (q.isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode perkiraan tersebut tidak ada"));
            code->setFocus();
            return false;
        }
        name->setText(q.text(QStringLiteral("nama_perk")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

// The picker has this dialog as parent, but the unique_ptr deletes it on return, so pickers don't
// pile up. The chosen row must therefore be read before the method ends.
void Tfr_EntryCadanganAmortisasiBiaya::pickAccount(QLineEdit* code, QLineEdit* name)
{
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    // Starts the picker at 0, so that a 2 afterwards can only come from a choice made in this run.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    code->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")));
    name->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
    // setText() doesn't count as typing in Qt and emits no textEdited, so the change is recorded
    // in the Tag here.
    setTag(1);
}

void Tfr_EntryCadanganAmortisasiBiaya::bt_simpanClick()
{
    // Equal dates are what the constructor leaves, so they count as a period not yet defined. This
    // also refuses a period that starts and ends on the same day.
    if (tgl_selesai->date() == tgl_mulai->date()) {
        ShowMsg(2, QStringLiteral("Maaf, Tanggal Periode belum di definisikan...!"));
        return;
    }
    if (!CheckRequiredFields())
        return;
    // accept() ends in done(), which would ask about discarding the data if the Tag weren't 2 by
    // then.
    setTag(2);
    accept();
}

// Batal, Escape and the window's close button all arrive here, as does a save. Tag 2 closes
// without a question, and so does Tag 0 with no edited field; otherwise answering no keeps the
// dialog open with its data.
void Tfr_EntryCadanganAmortisasiBiaya::done(int result)
{
    if (Tag() != 2 && (Tag() == 1 || FieldsEdited()) && !ShowMsg(3, QStringLiteral("Batalkan pengisian/perubahan data?")))
        return;
    Tfr_template::done(result);
}
