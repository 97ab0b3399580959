/*
 * Builds two entry dialogs on one shared base that does the work. A derived constructor calls
 * addCode for its codes, points reason_ at the block-reason field and ends with finishLayout,
 * which adds the amount row last and hands the form to its group box. The dialog's own Tag carries
 * the state: 0 unchanged, 1 changed, 2 saved, and done() reads it to decide whether to ask before
 * closing. Tags set on single fields are separate and mark the required ones.
 */
#include "savings/EntryFormApolo.h"

#include "core/Messages.h"
#include "core/pickers/GridSettings.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

// form_ starts without an owner and gets one only when finishLayout sets it on the group box, so a
// derived constructor has to end with that call.
RegulatorFormDialog::RegulatorFormDialog(QWidget* parent, const char* name, const QString& caption) : Tfr_template(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    form_ = new QFormLayout;
    jml_nominal_blokir = savingsui::AmountEdit(this, "jml_nominal_blokir", QStringLiteral("Nominal"));
    // Read-only stops typing, but setText from the program still sends textChanged and so still
    // runs jml_nominal_blokirChange.
    jml_nominal_blokir->setReadOnly(true);
    bt_save = new QPushButton(QStringLiteral("&Save"), this);
    bt_save->setObjectName(QStringLiteral("bt_save"));
    bt_save->setToolTip(QStringLiteral("Save"));
    bt_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    bt_cancel->setToolTip(QStringLiteral("Close"));
    connect(bt_save, &QPushButton::clicked, this, &RegulatorFormDialog::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &RegulatorFormDialog::bt_cancelClick);
    connect(jml_nominal_blokir, &QLineEdit::textChanged, this, &RegulatorFormDialog::jml_nominal_blokirChange);
}

savingsui::CodeField RegulatorFormDialog::addCode(const char* field, const char* caption, const QString& hint,
                                                  int maxLength, const savingsui::RegulatorTable& table, bool required)
{
    // The helper widgets are named after the field: sandi_bank gets nm_sandi_bank and
    // bt_sandi_bank. Both arrays must outlive the MakeCodeField call, which receives pointers into
    // them.
    const QByteArray nameBox = QByteArray("nm_") + field;
    const QByteArray pick = QByteArray("bt_") + field;
    savingsui::CodeField f = savingsui::MakeCodeField(this, field, nameBox.constData(), pick.constData(), hint, maxLength);
    KeepUpperCase(f.code);
    if (required)
        setTag(f.code, 1);
    form_->addRow(QString::fromLatin1(caption), savingsui::CodeRow(this, f));
    codes_.push_back({f, table});
    // The lambdas keep their own copies of the field's pointers and of the table, because f and
    // the table reference end with this call while the signals go on.
    OnExit(f.code, [this, f, table] {
        savingsui::CheckRegulatorCode(f, table, QStringLiteral("Kode sandi tersebut tidak ada"), this);
    });
    connect(f.pick, &QToolButton::clicked, this, [this, f, table] { savingsui::PickRegulatorCode(f, table, this); });
    connect(f.code, &QLineEdit::textChanged, this, &RegulatorFormDialog::nomor_cifChange);
    return f;
}

// Runs in the order of the addCode calls and does not stop at an unknown code; the caller gets no
// result back.
void RegulatorFormDialog::checkCodes()
{
    for (const auto& [f, table] : codes_)
        savingsui::CheckRegulatorCode(f, table, QStringLiteral("Kode sandi tersebut tidak ada"), this);
}

void RegulatorFormDialog::finishLayout(const QString& groupCaption)
{
    form_->addRow(QStringLiteral("Nominal Diblokir/Dijaminkan"), jml_nominal_blokir);
    auto* group = new QGroupBox(groupCaption, this);
    group->setLayout(form_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    resize(560, sizeHint().height());
    // Runs once the widgets and layout exist. Tag is cleared last, so codes filled in while
    // building do not count as a change by the user.
    FormCreate();
    setTag(0);
}

// Qt sends textChanged for setText too, so codes loaded by the program also mark the dialog
// changed.
void RegulatorFormDialog::nomor_cifChange() { setTag(1); }

void RegulatorFormDialog::jml_nominal_blokirChange()
{
    // The amount is connected in the base constructor, before a derived one has set reason_.
    if (!reason_)
        return;
    // An amount of 500000 gives the reason field tag 1, as addCode does for required codes; back
    // at 0 it gets tag 0 and may stay empty.
    const bool blocked = !savingsui::AmountOf(jml_nominal_blokir).isZero();
    setTag(reason_->code, blocked ? 1 : 0);
    MarkRequired(reason_->code, blocked);
}

void RegulatorFormDialog::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    // Tag must leave 1 before accept(), which ends in done(); otherwise saving would ask whether
    // to discard the changes.
    setTag(2);
    accept();
}

void RegulatorFormDialog::done(int result)
{
    // Answering no keeps the dialog open with its input. Tags 0 and 2 close without a question.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}

Tfr_EntryFormApolo1100::Tfr_EntryFormApolo1100(QWidget* parent)
    : RegulatorFormDialog(parent, "fr_EntryFormApolo1100", QStringLiteral("Form 1100 - Entry Daftar Rekening Tabungan"))
{
    using namespace savingsui;
    kotaKab = addCode("sandi_kota_kab", "Lokasi Nasabah", QStringLiteral("Sandi Kab./Kota Lokasi Kreditur"), 4, kKotaKab, true);
    golNasabah = addCode("sandi_gol_nasabah", "Golongan Nasabah", QStringLiteral("Golongan Nasabah"), 3, kGolPihakLawan, true);
    jenisTabungan = addCode("sandi_jenis_tabungan", "Jenis", QStringLiteral("Jenis Tabungan"), 2, kJenisTabungan, true);
    hubDenganBank = addCode("sandi_hub_dengan_bank", "Hubungan dengan Bank", QStringLiteral("Hubungan dengan Bank"), 2,
                            kHubDenganBank, true);
    alasanDiblokir = addCode("sandi_alasan_diblokir", "Alasan Diblokir", QStringLiteral("Alasan Diblokir"), 2, kAlasanBlokir,
                             false);
    // Points at the member, not a copy, so it stays valid as long as the dialog does. The reason
    // starts optional and follows the amount from here on.
    reason_ = &alasanDiblokir;
    finishLayout(QStringLiteral("Data Rekening Tabungan"));
}

Tfr_EntryFormApolo1300::Tfr_EntryFormApolo1300(QWidget* parent)
    : RegulatorFormDialog(parent, "fr_EntryFormApolo1300",
                          QStringLiteral("Form 1300 -  Entry Daftar Rekening Simpanan Dari Bank Lain"))
{
    using namespace savingsui;
    // Shares its reference table with sandi_gol_nasabah of form 1100, as the bank location below
    // shares the city table.
    jenisBank = addCode("sandi_jenis_bank", "Jenis Bank", QStringLiteral("Jenis Bank"), 3, kGolPihakLawan, true);
    sandiBank = addCode("sandi_bank", "Bank", QStringLiteral("Bank"), 6, kSandiBank, true);
    lokasiBank = addCode("sandi_lokasi_bank", "Lokasi Bank", QStringLiteral("Lokasi Bank"), 4, kKotaKab, true);
    simpananBankLain = addCode("sandi_simpanan_bank_lain", "Jenis Simpanan Bank Lain",
                               QStringLiteral("Jenis Simpanan Bank Lain"), 2, kSimpananBankLain, true);
    hubDenganBank = addCode("sandi_hub_dengan_bank", "Hubungan dengan Bank", QStringLiteral("Hubungan dengan Bank"), 2,
                            kHubDenganBank, true);
    alasanDiblokir = addCode("sandi_alasan_diblokir", "Alasan Diblokir", QStringLiteral("Alasan Diblokir"), 50,
                             kAlasanBlokir, false);
    reason_ = &alasanDiblokir;
    finishLayout(QStringLiteral("Data Rekening Simpanan Dari Bank Lain"));
}
