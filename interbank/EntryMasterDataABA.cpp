/*
 * Edits the master record of one placement and, in a second, smaller dialog, the dates, term and
 * rate of one. Codes, customer and GL account are checked when their field is left or taken from a
 * picker, and the name beside each is filled from the result. Choosing an office or integration
 * code runs KlikIntegrasi(), which can set the placement kind and work out the next account
 * number. While filling_ is true, values set by code are not counted as the user's changes; Tag 1
 * records an unsaved change and Tag 2 a chosen save. The placement queries here only read, so
 * storing the fields is left to the caller.
 */
#include "interbank/EntryMasterDataABA.h"

#include "core/CustomerScreening.h"
#include "core/DefinitionForms.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/DaftarNasabah.h"
#include "customer/RegulatorPickers.h"
#include "interbank/InterbankScreens.h"
#include "interbank/rules/BorrowingMonthEnd.h"
#include "interbank/rules/PlacementAccount.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/GridSql.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

using interbank::DateField;
using interbank::FieldEdit;
using interbank::LookupButton;
using interbank::NameBox;
// Short names for the shared widget builders, used by both dialogs below.
const auto edit = FieldEdit;
const auto readOnly = NameBox;
const auto lookup = LookupButton;
const auto dateEdit = DateField;

// Fetches a single value. The statement must already carry the schema name and contain the
// placeholder :k; no matching row gives an empty string, and a failing statement raises
// zdb::DbError.
QString lookupText(const QString& sql, const QString& key)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    q.bindValue(QStringLiteral(":k"), key);
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

std::optional<std::pair<QString, QString>> pick5(QWidget* parent, const QString& caption, const QString& table, const QString& key,
                                                  const QString& name, const QString& nameCaption, const QString& where)
{
    return interbank::PickFromCodeTable(parent, caption, table, key, name, nameCaption, where);
}

}  // namespace

Tfr_EntryMasterDataABA::Tfr_EntryMasterDataABA(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryMasterDataABA"));
    setWindowTitle(QStringLiteral("Entry / Koreksi Data"));
    // Set for the whole construction, so that values changing before the user sees the dialog are
    // not taken for edits. It is cleared as the last step, after FormCreate().
    filling_ = true;
    auto* g = new QGridLayout;
    int row = 0;
    const auto add = [&](const QString& caption, QWidget* w, QWidget* extra = nullptr, QWidget* extra2 = nullptr) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(w);
        g->addWidget(label, row, 0);
        auto* box = new QHBoxLayout;
        box->setSpacing(2);
        box->addWidget(w, 1);
        if (extra)
            box->addWidget(extra);
        if (extra2)
            box->addWidget(extra2, 2);
        g->addLayout(box, row, 1);
        ++row;
    };
    cb_verifikasi = new QComboBox(this);
    cb_verifikasi->setObjectName(QStringLiteral("cb_verifikasi"));
    cb_verifikasi->addItems({QStringLiteral("0"), QStringLiteral("1")});
    add(QStringLiteral("Status Verifikasi"), cb_verifikasi, new QLabel(QStringLiteral("(1:OK)"), this));
    // Office and integration code are shown in name boxes and chosen through their pickers,
    // because each choice has to go on to KlikIntegrasi() to renew the account number.
    kodekantor = readOnly(this, "kodekantor");
    deskripsi = readOnly(this, "deskripsi");
    bt_SearchKantor = lookup(this, "bt_SearchKantor");
    add(QStringLiteral("Kode Kantor"), kodekantor, bt_SearchKantor, deskripsi);
    KodeIntegrasi = readOnly(this, "KodeIntegrasi");
    DesIntegrasi = readOnly(this, "DesIntegrasi");
    bt_SearchIntegrasi = lookup(this, "bt_SearchIntegrasi");
    add(QStringLiteral("Kode Integrasi"), KodeIntegrasi, bt_SearchIntegrasi, DesIntegrasi);
    no_rekening = edit(this, "no_rekening", QStringLiteral("No Rekening"), 25);
    setTag(no_rekening, 1);
    add(QStringLiteral("Nomor Rekening"), no_rekening);
    no_alternatif = edit(this, "no_alternatif", QStringLiteral("No Alternatif"), 50);
    add(QStringLiteral("No Alternatif"), no_alternatif);
    nasabah_id = edit(this, "nasabah_id", QStringLiteral("Nasabah ID"), 25);
    ForceLetterCase(nasabah_id, LetterCase::Upper);
    setTag(nasabah_id, 1);
    nm_nasabah = readOnly(this, "nm_nasabah");
    nm_nasabah->setToolTip(QStringLiteral("Nama Nasabah"));
    // The name is required as well as the id. It is filled after acceptedCustomer() has passed, so
    // on a new placement an id that was never accepted leaves it blank and holds up the save.
    setTag(nm_nasabah, 1);
    bt_search_nasabah = lookup(this, "bt_search_nasabah");
    add(QStringLiteral("Nasabah ID"), nasabah_id, bt_search_nasabah, nm_nasabah);
    nm_bank = edit(this, "nm_bank", QStringLiteral("Nama Bank"), 100);
    setTag(nm_bank, 1);
    add(QStringLiteral("Nama Bank"), nm_bank);
    alamat_bank = edit(this, "alamat_bank", QStringLiteral("Alamat Bank"), 100);
    setTag(alamat_bank, 1);
    add(QStringLiteral("Alamat Bank"), alamat_bank);

    // The first three members are addresses of dialog members that are still null here; the loop
    // below assigns them. hint serves twice, as the field's hint and as the start of the message
    // in CheckCode().
    struct CodeSpec {
        QLineEdit** code;
        QLineEdit** name;
        QToolButton** button;
        const char *codeName, *nameName, *buttonName, *label, *hint;
        int width;
        bool required;
        const char *table, *column;
    };
    const CodeSpec specs[] = {
        {&sandi_jenis_bank, &nm_sandi_jenis_bank, &bt_sandi_jenis_bank, "sandi_jenis_bank", "nm_sandi_jenis_bank",
         "bt_sandi_jenis_bank", "Jenis Bank", "Sandi Jenis Bank", 3, true, "apolo_ref_gol_pihak_lawan", "gol_pihak_lawan"},
        {&sandi_bank, &nm_sandi_bank, &bt_sandi_bank, "sandi_bank", "nm_sandi_bank", "bt_sandi_bank", "Sandi Bank", "Sandi Bank", 4,
         false, "apolo_ref_sandi_bank", "nama_ljk"},
        {&sandi_lokasi, &nm_sandi_lokasi, &bt_sandi_lokasi, "sandi_lokasi", "nm_sandi_lokasi", "bt_sandi_lokasi", "Lokasi Bank",
         "Sandi Lokasi Bank", 4, true, "apolo_ref_kotakab", "nama_kotakab"},
        {&sandi_jenis_penempatan, &nm_sandi_jenis_penempatan, &bt_sandi_jenis_penempatan, "sandi_jenis_penempatan",
         "nm_sandi_jenis_penempatan", "bt_sandi_jenis_penempatan", "Jenis", "Sandi Jenis", 2, true, "apolo_ref_jenis_penempatan",
         "jenis_penempatan"},
        {&sandi_keterkaitan, &nm_sandi_keterkaitan, &bt_sandi_keterkaitan, "sandi_keterkaitan", "nm_sandi_keterkaitan",
         "bt_sandi_keterkaitan", "Keterkaitan", "Sandi Keterkaitan", 2, true, "apolo_ref_hub_dengan_bank", "hub_dengan_bank"},
        {&sandi_kualitas, &nm_sandi_kualitas, &bt_sandi_kualitas, "sandi_kualitas", "nm_sandi_kualitas", "bt_sandi_kualitas", "Kualitas",
         "Sandi Kualitas", 1, true, "apolo_ref_kualitas", "kualitas"},
    };
    // The relationship code is stored as its first character, but its
    // two-character regulator code ("20") is what the field shows and the
    // form 0500 row takes: the field holds two characters.
    for (const CodeSpec& s : specs) {
        *s.code = edit(this, s.codeName, QString::fromLatin1(s.hint), s.width);
        (*s.code)->setMaximumWidth(70);
        if (s.required)
            setTag(*s.code, 1);
        *s.name = readOnly(this, s.nameName);
        *s.button = lookup(this, s.buttonName);
        add(QString::fromLatin1(s.label), *s.code, *s.button, *s.name);
        codes_.push_back({*s.code, *s.name, *s.button, QString::fromLatin1(s.table), QString::fromLatin1(s.column),
                          QString::fromLatin1(s.hint)});
    }
    tgl_register = dateEdit(this, "tgl_register");
    tgl_register->setEnabled(false);
    tgl_mulai = dateEdit(this, "tgl_mulai");
    jkw = new QSpinBox(this);
    jkw->setObjectName(QStringLiteral("jkw"));
    // Zero has to stay within the range, because ApplyKindRule() sets it for kinds without a term
    // and a spin box forces values outside its range to the nearest limit.
    jkw->setRange(0, 1200);
    tgl_jt_tempo = dateEdit(this, "tgl_jt_tempo");
    suku_bunga = new AmountInput(this, QStringLiteral("suku_bunga"), QStringLiteral("Suku Bunga/Thn"));
    no_rek_coa = edit(this, "no_rek_coa", QStringLiteral("Kode Perkiraan"), 25);
    setTag(no_rek_coa, 1);
    nm_rek_coa = readOnly(this, "nm_rek_coa");
    nm_rek_coa->setEnabled(false);
    bt_search_rek_coa = lookup(this, "bt_search_rek_coa");
    saldo_akhir = new AmountInput(this, QStringLiteral("saldo_akhir"), QStringLiteral("Saldo Akhir"));
    keterangan = edit(this, "keterangan", QStringLiteral("Keterangan"), 224);
    cb_pokok_tiap_bulan = new QComboBox(this);
    cb_pokok_tiap_bulan->setObjectName(QStringLiteral("cb_pokok_tiap_bulan"));
    cb_pokok_tiap_bulan->addItems({QStringLiteral("ARO"), QStringLiteral("OB Ke Tabungan")});
    add(QStringLiteral("Tgl Register"), tgl_register);
    add(QStringLiteral("Tgl Mulai"), tgl_mulai);
    add(QStringLiteral("Jk Waktu"), jkw);
    add(QStringLiteral("Tgl Jt. Tempo"), tgl_jt_tempo);
    add(QStringLiteral("Suku Bunga/Thn"), suku_bunga, new QLabel(QStringLiteral("%"), this));
    add(QStringLiteral("Kode Perkiraan"), no_rek_coa, bt_search_rek_coa, nm_rek_coa);
    add(QStringLiteral("Saldo Akhir"), saldo_akhir);
    add(QStringLiteral("Keterangan"), keterangan);
    add(QStringLiteral("Perlakuan Pokok Pada Saat Jatuh Tempo"), cb_pokok_tiap_bulan);
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Cancel"));
    auto* v = new QVBoxLayout(this);
    v->addLayout(g, 1);
    v->addLayout(ButtonRow({bt_save, bt_close}));

    for (const PlacementCodeField& f : codes_) {
        // The placement kind decides whether there is a term, so leaving its field applies the
        // rule. After a refused code the term and maturity fields stay as they were until the code
        // is corrected. The lambda copies f, so it does not depend on the loop variable.
        OnExit(f.code, [this, f] {
            const bool found = CheckCode(f);
            if (f.code == sandi_jenis_penempatan && (found || f.code->text().trimmed().isEmpty()))
                ApplyKindRule();
        });
        connect(f.button, &QToolButton::clicked, this, [this, f] {
            PickCode(f);
            if (f.code == sandi_jenis_penempatan)
                ApplyKindRule();
        });
    }
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    OnExit(nasabah_id, [this] { nasabah_idExit(); });
    connect(bt_search_nasabah, &QToolButton::clicked, this, [this] { bt_search_nasabahClick(); });
    connect(bt_SearchKantor, &QToolButton::clicked, this, [this] { bt_SearchKantorClick(); });
    connect(bt_SearchIntegrasi, &QToolButton::clicked, this, [this] { bt_SearchIntegrasiClick(); });
    connect(bt_search_rek_coa, &QToolButton::clicked, this, [this] { bt_search_rek_coaClick(); });
    // One handler serves start date, term and rate: it derives the maturity date, looks up the GL
    // account again and marks the change. The filling_ test keeps a stored maturity date from
    // being replaced by a derived one while a record is put into the fields.
    const auto maturity = [this] {
        if (filling_)
            return;
        DeriveMaturity();
        no_rek_coaExit();
        markChanged();
    };
    connect(tgl_mulai, &QDateEdit::dateChanged, this, maturity);
    connect(jkw, qOverload<int>(&QSpinBox::valueChanged), this, maturity);
    connect(suku_bunga, &AmountInput::amountChanged, this, maturity);
    connect(nm_bank, &QLineEdit::textEdited, this, [this] { markChanged(); });
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryMasterDataABA::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, [this] { reject(); });
    FormCreate();
    filling_ = false;
}

// Finds an entry by the identity of its widget. A widget that is not among the six gets the first
// entry, the bank type, so callers have to pass one of the code members listed in specs. codes_ is
// filled in the constructor, which gives front() an element to return.
const PlacementCodeField& Tfr_EntryMasterDataABA::codeField(const QLineEdit* code) const
{
    for (const PlacementCodeField& f : codes_)
        if (f.code == code)
            return f;
    return codes_.front();
}

void Tfr_EntryMasterDataABA::markChanged()
{
    // Values set while filling are not edits, and a dialog whose save was already chosen keeps its
    // Tag 2.
    if (!filling_ && Tag() != 2)
        setTag(1);
}

// Office and integration code have no exit check that would bring their names, so this looks both
// up from the codes now in the boxes. A code without a row empties its name box; if the first
// lookup fails, the second is not tried.
void Tfr_EntryMasterDataABA::ShowNames()
{
    try {
        deskripsi->setText(lookupText(QStringLiteral("SELECT nama_kantor FROM %1.app_kode_kantor WHERE kode_kantor = :k").arg(DbName),
                                      kodekantor->text().trimmed()));
        DesIntegrasi->setText(lookupText(QStringLiteral("SELECT deskripsi_aba FROM %1.aba_integrasi WHERE kode_aba = :k").arg(DbName),
                                         KodeIntegrasi->text().trimmed()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Returns true for a blank or known code, and false after a message for an unknown one or a
// database error. Whether a blank is allowed is settled on saving, by the field's tag.
bool Tfr_EntryMasterDataABA::CheckCode(const PlacementCodeField& f)
{
    const QString code = f.code->text().trimmed();
    if (code.isEmpty())
        return true;
    try {
        const auto name = interbank::RegulatorCodeName(f.table, f.column, code);
        if (!name) {
            // The hint names the field in the message: an unknown placement kind gives "Sandi
            // Jenis tersebut tidak ada".
            ShowMsg(2, f.hint + QStringLiteral(" tersebut tidak ada"));
            if (isVisible() && f.code->isEnabled())
                f.code->setFocus();
            return false;
        }
        f.name->setText(*name);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    if (f.code == sandi_jenis_bank || f.code == sandi_bank || f.code == sandi_lokasi || f.code == sandi_jenis_penempatan)
        markChanged();
    return true;
}

void Tfr_EntryMasterDataABA::PickCode(const PlacementCodeField& f)
{
    const auto chosen = interbank::PickRegulatorCode(this, f.table, f.column);
    if (!chosen)
        return;
    f.code->setText(chosen->first);
    f.name->setText(chosen->second);
    markChanged();
}

// A kind without a term gets term 0 and a maturity equal to the start date, with both fields
// disabled: a start on 15 March gives a maturity on 15 March. For a kind with a term the two
// fields are enabled and their values left alone.
void Tfr_EntryMasterDataABA::ApplyKindRule()
{
    const bool term = interbank::rules::PlacementHasTerm(sandi_jenis_penempatan->text());
    if (!term) {
        // setValue(0) emits valueChanged, which would run the maturity handler in the middle of
        // this change. The former value is put back instead of false, because the rule can also be
        // applied while a record is still being filled.
        const bool was = filling_;
        filling_ = true;
        jkw->setValue(0);
        tgl_jt_tempo->setDate(tgl_mulai->date());
        filling_ = was;
    }
    jkw->setEnabled(term);
    tgl_jt_tempo->setEnabled(term);
    markChanged();
}

void Tfr_EntryMasterDataABA::DeriveMaturity()
{
    // The maturity field has no handler of its own in this dialog, so setting it cannot start the
    // derivation again.
    tgl_jt_tempo->setDate(interbank::rules::MaturityDate(tgl_mulai->date(), jkw->value()));
}

// Runs when the field is left and again from the maturity handler. Both ignore the result and rely
// on the message and the returned focus; a caller that must stop on an unknown account has to test
// it.
bool Tfr_EntryMasterDataABA::no_rek_coaExit()
{
    const QString code = no_rek_coa->text().trimmed();
    try {
        if (!code.isEmpty() && !AccountExists(code)) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada"));
            if (isVisible())
                no_rek_coa->setFocus();
            return false;
        }
        if (!code.isEmpty())
            nm_rek_coa->setText(AccountName(code).trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    markChanged();
    return true;
}

namespace {

// The customer's lock, his existence, verification and black list: the
// refusal shown, or the customer's name.
std::optional<QString> acceptedCustomer(const QString& id, bool picked)
{
    // False is treated as a lock held by somebody else, whose holder is then shown. The lock is
    // tested first, so a customer being worked on elsewhere is refused before his row is read.
    if (!IsRecordLocked(QStringLiteral("NAS") + id)) {
        ShowLockHolderWarning(QStringLiteral("NAS") + id);
        return std::nullopt;
    }
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT nama_nasabah, verifikasi, flag_backlist FROM %1.nasabah "
                                                           "WHERE nasabah_id = :id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":id"), id);
    q.openOrThrow();
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Nasabah ID tersebut tidak ada"));
        return std::nullopt;
    }
    // Only "1" counts as verified, so an empty column refuses the customer. The black list flag
    // below works the other way round: only "1" refuses, and an empty flag passes. The picked
    // argument changes the wording of the messages, not the tests.
    if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, picked ? QStringLiteral("Nasabah ID tersebut belum di verifikasi...!")
                          : QStringLiteral("Nasabah tersebut belum di verifikasi...!"));
        return std::nullopt;
    }
    if (q.text(QStringLiteral("flag_backlist")).trimmed() == u"1") {
        ShowMsg(2, picked ? QStringLiteral("Nasabah ID tersebut masuk dalam daftar hitam / black list...!")
                          : QStringLiteral("Nasabah tersebut masuk dalam daftar hitam / black list...!"));
        return std::nullopt;
    }
    return q.text(QStringLiteral("nama_nasabah"));
}

}  // namespace

bool Tfr_EntryMasterDataABA::nasabah_idExit()
{
    const QString id = nasabah_id->text().trimmed();
    if (id.isEmpty())
        return true;
    try {
        const auto name = acceptedCustomer(id, false);
        if (!name) {
            if (isVisible())
                nasabah_id->setFocus();
            return false;
        }
        nm_nasabah->setText(*name);
        markChanged();
        // The screening shows its own warnings; its verdict does not clear
        // the customer.
        ScreenCustomer(*name, QString());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

void Tfr_EntryMasterDataABA::bt_search_nasabahClick()
{
    // Declared outside the block so that it outlives the picker. The id has to be copied while the
    // picker's query MyQNasabah still exists, and the picker is destroyed before the checks below
    // show their messages.
    QString id;
    {
        Tfr_DaftarNasabah picker(this);
        // Tag 0 is the starting state and 2 means that a customer was chosen; after any other way
        // of closing, the fields stay as they are.
        picker.setTag(0);
        ExecModal(picker);
        if (picker.Tag() != 2)
            return;
        id = picker.MyQNasabah.text(QStringLiteral("nasabah_id")).trimmed();
    }
    try {
        const auto name = acceptedCustomer(id, true);
        if (!name) {
            nasabah_id->setFocus();
            return;
        }
        // Written only once the customer is accepted, so a refused choice leaves the former id and
        // name standing. The exit check differs here, as the typed id is in the field already.
        nasabah_id->setText(id);
        nm_nasabah->setText(*name);
        markChanged();
        ScreenCustomer(*name, QString());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryMasterDataABA::bt_SearchKantorClick()
{
    const QString where = interbank::OfficePickerWhere(QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
    const auto chosen = pick5(this, QStringLiteral("Kantor"), QStringLiteral("app_kode_kantor"), QStringLiteral("kode_kantor"),
                              QStringLiteral("nama_kantor"), QStringLiteral("Nama Kantor"), where);
    if (!chosen)
        return;
    kodekantor->setText(chosen->first);
    deskripsi->setText(chosen->second);
    // The account number is formed from the office code among other things, so another office
    // calls for another number.
    KlikIntegrasi();
}

void Tfr_EntryMasterDataABA::bt_SearchIntegrasiClick()
{
    const auto chosen = pick5(this, QStringLiteral("Integrasi"), QStringLiteral("aba_integrasi"), QStringLiteral("kode_aba"),
                              QStringLiteral("deskripsi_aba"), QStringLiteral("Deskripsi"), QString());
    if (!chosen)
        return;
    KodeIntegrasi->setText(chosen->first);
    DesIntegrasi->setText(chosen->second);
    // Besides the number, the new code can change the placement kind and with it the term, which
    // KlikIntegrasi() carries through.
    KlikIntegrasi();
}

void Tfr_EntryMasterDataABA::bt_search_rek_coaClick()
{
    const auto picked = PickAccount(this);
    if (!picked)
        return;
    no_rek_coa->setText(picked->kode_perk);
    nm_rek_coa->setText(picked->nama_perk.trimmed());
    // The picker sets the text from code, so the change has to be marked here.
    markChanged();
}

// Carries a new office or integration code through to the fields that depend on it: first the
// placement kind and its term rule, then the account number. It also runs on saving, so repeated
// calls must be possible. Without an integration code neither step is done, and a number typed by
// hand stays.
void Tfr_EntryMasterDataABA::KlikIntegrasi()
{
    const QString code = KodeIntegrasi->text().trimmed();
    if (code.isEmpty()) {
        markChanged();
        return;
    }
    try {
        // YA is also handed over as the default. With that setting the integration code doubles as
        // the placement kind, and the term rule is applied whatever CheckCode() answers, since the
        // code has already been put into the field.
        if (GetParam(QStringLiteral("ABA_KODE_INTEGRASI_JENIS_PENEMPATAN"), QStringLiteral("YA")) == u"YA") {
            sandi_jenis_penempatan->setText(code);
            CheckCode(codeField(sandi_jenis_penempatan));
            ApplyKindRule();
        }
        // An enabled number field means the number may still change. A disabled one keeps the
        // number it shows, while the placement kind above is still updated.
        if (no_rekening->isEnabled()) {
            QString numberTemplate = GetParam(QStringLiteral("ABA_TEMPLATE_NO_REKENING"), QString());
            if (IsBlank(numberTemplate))
                numberTemplate = QStringLiteral("###.XXX.[999999]");
            // Office, start date and integration code all enter the shape, so they have to be in
            // their fields before this point.
            const auto shape =
                interbank::rules::PlacementNumberShapeOf(numberTemplate, kodekantor->text().trimmed(), tgl_mulai->date(), code);
            // The highest number of the prefix in text order, its running
            // part read from the bracket's position.
            zdb::SqlQuery highest(MainConnection(), StatementPrefix()
                                                        + QStringLiteral("SELECT SUBSTR(no_rekening, :b, :n) FROM %1.aba WHERE no_rekening "
                                                                         "LIKE :prefix ORDER BY no_rekening DESC LIMIT 1")
                                                              .arg(DbName));
            // With readFrom() 9 and readLength() 6, a stored "001.110.000123" gives "000123". Text
            // order finds the highest number as long as the running parts are equally long:
            // "000010" sorts above "000009", but "9" sorts above "10".
            highest.bindValue(QStringLiteral(":b"), shape.readFrom());
            highest.bindValue(QStringLiteral(":n"), shape.readLength());
            // The closing % is added after likeLiteral(), because it is meant as the wildcard and
            // not as part of the prefix.
            highest.bindValue(QStringLiteral(":prefix"), zgrid::likeLiteral(shape.prefix()) + u'%');
            highest.openOrThrow();
            const QString stored = highest.isEmpty() ? QString() : highest.value(0, 0).toString();
            zdb::SqlQuery exists(MainConnection(),
                                 StatementPrefix() + QStringLiteral("SELECT 1 FROM %1.aba WHERE no_rekening = :rek").arg(DbName));
            // The highest stored number is only the starting point. The lambda answers true when a
            // candidate is already in use, binding the same query object anew on each call; with
            // no stored number the rule receives an empty string.
            no_rekening->setText(interbank::rules::NextPlacementNumber(shape, stored, [&](const QString& candidate) {
                exists.bindValue(QStringLiteral(":rek"), candidate);
                exists.openOrThrow();
                return !exists.isEmpty();
            }));
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    markChanged();
}

// Blocks saving and the pickers for the six codes and the GL account. bt_saveClick() is where this
// dialog sets Tag 2, so with the button disabled a caller that stores on Tag 2 gets nothing to
// store.
void Tfr_EntryMasterDataABA::SetViewOnly()
{
    bt_save->setEnabled(false);
    for (const PlacementCodeField& f : codes_)
        f.button->setEnabled(false);
    bt_search_rek_coa->setEnabled(false);
    bt_close->setEnabled(true);
}

void Tfr_EntryMasterDataABA::SetVerificationOnly()
{
    // findChildren() searches at all depths, so this also reaches the line edits inside the spin
    // box and the date fields. Read-only text can still be selected and copied, which disabled
    // text cannot.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setReadOnly(true);
    // QAbstractButton covers tool buttons and push buttons alike, Save and Cancel included. That
    // is why the verification box and these two are enabled again at the end; with those calls
    // placed before the loop, the dialog could be neither saved nor cancelled by button.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w) || qobject_cast<QSpinBox*>(w)
            || qobject_cast<QAbstractButton*>(w))
            w->setEnabled(false);
    suku_bunga->setReadOnly(true);
    saldo_akhir->setReadOnly(true);
    cb_verifikasi->setEnabled(true);
    bt_save->setEnabled(true);
    bt_close->setEnabled(true);
}

void Tfr_EntryMasterDataABA::bt_saveClick()
{
    // The number is worked out again just before saving, because another user may have taken it
    // since it was proposed and the start date may have changed. With an integration code chosen,
    // this replaces whatever stands in the enabled field. It comes before the required-field
    // check, so that a number found here satisfies it.
    if (no_rekening->isEnabled())
        KlikIntegrasi();
    if (!CheckRequiredFields())
        return;
    // Tag goes to 2 before accept(), which ends in done(); with Tag still at 1 the user would be
    // asked whether to discard what he is saving.
    setTag(2);
    accept();
}

void Tfr_EntryMasterDataABA::done(int result)
{
    // Only Tag 1 brings the question, whether the dialog is closed by Cancel or by Escape.
    // Declining skips the base call, so the dialog stays open.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}

// The smaller dialog identifies the placement by number, bank and address, which cannot be edited
// here, and offers start date, term, maturity and rate for change. The term and rate fields and
// the closing layout come from RateChangeDialog.
Tfr_UpdateMasterDataABA::Tfr_UpdateMasterDataABA(QWidget* parent) : RateChangeDialog(parent)
{
    setObjectName(QStringLiteral("fr_UpdateMasterDataABA"));
    setWindowTitle(QStringLiteral("Update Data Master ABA"));
    no_rekening = edit(this, "no_rekening", QStringLiteral("No Rekening"), 25);
    nm_bank = edit(this, "nm_bank", QStringLiteral("Nama Bank"), 100);
    alamat_bank = edit(this, "alamat_bank", QStringLiteral("Alamat Bank"), 100);
    for (QLineEdit* e : {no_rekening, nm_bank, alamat_bank}) {
        setTag(e, 1);
        e->setReadOnly(true);
    }
    tgl_register = dateEdit(this, "tgl_register");
    tgl_register->setEnabled(false);
    tgl_mulai = dateEdit(this, "tgl_mulai");
    // finish() below takes jkw and suku_bunga, which this constructor does not create itself, so
    // termField() and rateField() have to run before it. They are called between the date fields
    // because Qt's default tab order follows the order of creation.
    termField();
    tgl_jt_tempo = dateEdit(this, "tgl_jt_tempo");
    rateField();
    finish({{QStringLiteral("Nomor Rekening"), no_rekening},
            {QStringLiteral("Nama Bank"), nm_bank},
            {QStringLiteral("Alamat Bank"), alamat_bank},
            {QStringLiteral("Tanggal Register"), tgl_register},
            {QStringLiteral("Tgl Mulai"), tgl_mulai},
            {QStringLiteral("Jk Waktu"), jkw},
            {QStringLiteral("Tgl Jt. Tempo"), tgl_jt_tempo},
            {QStringLiteral("Suku Bunga Per Tahun"), suku_bunga, new QLabel(QStringLiteral("%"), this)}});
    // dateChanged is emitted for setDate() as well as for the user's edits, so putting in the
    // stored maturity date also reaches markChanged().
    connect(tgl_jt_tempo, &QDateEdit::dateChanged, this, [this] { markChanged(); });
    FormCreate();
}

void Tfr_UpdateMasterDataABA::FinishFilling()
{
    // To be called once the stored values are in the fields. It only clears the flag: nothing is
    // checked, derived or marked, so the dates and rate stay exactly as they were filled.
    filling_ = false;
}
