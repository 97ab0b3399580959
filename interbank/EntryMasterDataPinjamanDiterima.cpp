/*
 * Builds two dialogs for received borrowings: one takes a whole record, the other shows a record
 * with only its rate open to input. In the first, the constructor lays out and wires the fields
 * and loads the office and integration lists; after that, exit checks look up typed codes and fill
 * the names beside them, and pick buttons do the same from a list. Edits pass through markChanged,
 * which sets Tag 1; Save sets Tag 2 and closes, and done asks before it drops a dialog still on
 * Tag 1. Save sends no statement: the values stay in the fields for the caller.
 */
#include "interbank/EntryMasterDataPinjamanDiterima.h"

#include "core/DefinitionForms.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/RegulatorPickers.h"
#include "interbank/DaftarABA.h"
#include "interbank/InterbankScreens.h"
#include "interbank/rules/BorrowingMonthEnd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Short names for the shared interbank field builders, so both dialogs below get their edits, name
// boxes and date fields from the same source.
const auto edit = interbank::FieldEdit;
const auto readOnly = interbank::NameBox;
const auto dateEdit = interbank::DateField;

// Already quoted and comma separated, because CheckCode pastes it as it stands between the
// brackets of an SQL IN. A code added here needs its own single quotes.
const QString kCreditorGroups = QStringLiteral("'600','601','700','901'");

}  // namespace

// The order matters: the widgets come first, then the handlers that capture them, then FormCreate,
// and the lists load last under filling_. A field created after the findChildren loops would not
// mark the dialog as changed when edited.
Tfr_EntryMasterDataPinjamanDiterima::Tfr_EntryMasterDataPinjamanDiterima(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryMasterDataPinjamanDiterima"));
    setWindowTitle(QStringLiteral("Entry Data Master Pinjaman Yang Diterima"));
    cb_verifikasi = new QComboBox(this);
    cb_verifikasi->setObjectName(QStringLiteral("cb_verifikasi"));
    cb_verifikasi->addItems({QStringLiteral("0"), QStringLiteral("1")});
    cb_verifikasi->setEnabled(false);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Status Verifikasi"), this));
    top->addWidget(cb_verifikasi);
    top->addWidget(new QLabel(QStringLiteral("(1:0K)"), this));
    top->addStretch(1);

    grp_abp = new QGroupBox(QStringLiteral("ABP Pinjaman"), this);
    grp_abp->setObjectName(QStringLiteral("grp_abp"));
    auto* g = new QGridLayout(grp_abp);
    int row = 0;
    int col = 0;
    // Adds one captioned row at the current row and col and steps row on. The caption goes in col,
    // the widgets in col + 1, so each block of fields takes two grid columns. It captures the
    // locals by reference, so it may be used only inside this constructor and must not be stored
    // in a handler.
    const auto add = [&](const QString& caption, QWidget* w, QWidget* extra = nullptr, QWidget* extra2 = nullptr) {
        auto* label = new QLabel(caption, grp_abp);
        label->setBuddy(w);
        g->addWidget(label, row, col);
        auto* box = new QHBoxLayout;
        box->setSpacing(2);
        box->addWidget(w, 1);
        if (extra)
            box->addWidget(extra);
        // Stretch 2 against the field's 1 gives the name box the larger share of the spare width,
        // since names run longer than codes.
        if (extra2)
            box->addWidget(extra2, 2);
        g->addLayout(box, row, col + 1);
        ++row;
    };
    cb_kantor = new QComboBox(grp_abp);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_integrasi = new QComboBox(grp_abp);
    cb_integrasi->setObjectName(QStringLiteral("cb_integrasi"));
    add(QStringLiteral("Kode Kantor"), cb_kantor);
    add(QStringLiteral("Kode Integrasi"), cb_integrasi);
    no_rekening = edit(grp_abp, "no_rekening", QStringLiteral("No Rekening"), 25);
    setTag(no_rekening, 1);
    add(QStringLiteral("Nomor Rekening"), no_rekening);

    // One row per regulator code field. code and name are addresses of the member pointers,
    // because the widgets don't exist yet when the table is written; the loop below creates them
    // and stores them through these addresses.
    struct CodeSpec {
        QLineEdit** code;
        QLineEdit** name;
        const char* codeName;
        const char* descName;
        const char* button;
        const char* label;
        const char* hint;
        int width;
        const char* table;
        const char* column;
        bool creditor;
    };
    // The size is written out, so removing a row without lowering the 7 would still compile and
    // leave a zeroed entry, whose null pointers the loop then dereferences. Row order is also the
    // order on screen.
    const CodeSpec specs[7] = {
        {&sandi_gol_kreditur, &nm_sandi_gol_kreditur, "sandi_gol_kreditur", "nm_sandi_gol_kreditur", "bt_sandi_gol_kreditur",
         "Sandi Gol Kreditur", "Sandi Gol Kredit", 4, "apolo_ref_gol_pihak_lawan", "gol_pihak_lawan", true},
        {&sandi_bank, &nm_sandi_bank, "sandi_bank", "nm_sandi_bank", "bt_Sandi_Bank", "Sandi Bank", "Sandi Bank", 4, "apolo_ref_sandi_bank",
         "nama_ljk", false},
        {&sandi_lokasi_bank, &nm_sandi_lokasi_bank, "sandi_lokasi_bank", "nm_sandi_lokasi_bank", "bt_sandi_lokasi_bank", "Lokasi Bank",
         "Sandi Lokasi Bank", 4, "apolo_ref_kotakab", "nama_kotakab", false},
        {&sandi_Jenis_Pinjaman, &nm_sandi_Jenis_Pinjaman, "sandi_Jenis_Pinjaman", "nm_sandi_Jenis_Pinjaman", "bt_sandi_Jenis_Pinjaman",
         "Jenis Pinjaman", "Sandi Jenis Pinjaman", 2, "apolo_ref_jenis_pinjaman_yang_diterima", "pinjaman_yang_diterima", false},
        {&sandi_Keterkaitan, &nm_sandi_Keterkaitan, "sandi_Keterkaitan", "nm_sandi_Keterkaitan", "bt_sandi_Keterkaitan", "Keterkaitan",
         "Sandi Keterkaitan", 1, "apolo_ref_hub_dengan_bank", "hub_dengan_bank", false},
        {&sandi_cara_perhitungan, &nm_sandi_cara_perhitungan, "sandi_cara_perhitungan", "nm_sandi_cara_perhitungan",
         "bt_sandi_cara_perhitungan", "Cara Perhitungan Bunga", "Sandi Cara Perhitungan", 4, "apolo_ref_cara_perhitungan_bunga",
         "cara_perhitungan_bunga", false},
        {&sandi_jenis_agunan, &nm_sandi_jenis_agunan, "sandi_jenis_agunan", "nm_sandi_jenis_agunan", "bt_sandi_jenis_agunan",
         "Jenis Agunan Dijaminkan", "Jenis Agunan yang Dijaminkan", 3, "apolo_ref_jenis_agunan", "jenis_agunan", false},
    };
    // Creates the code edit, its name box and its button for each row, then records them in codes_
    // with the table and column that CheckCode and PickCode query. A further code field needs a
    // row in specs and its two members, but no handler of its own.
    for (const CodeSpec& s : specs) {
        *s.code = edit(grp_abp, s.codeName, QString::fromLatin1(s.hint), s.width);
        (*s.code)->setMaximumWidth(70);
        setTag(*s.code, 1);
        *s.name = readOnly(grp_abp, s.descName);
        auto* button = new QToolButton(grp_abp);
        button->setObjectName(QString::fromLatin1(s.button));
        button->setText(QStringLiteral("..."));
        RegulatorCodeField f;
        f.code = *s.code;
        f.name = *s.name;
        f.button = button;
        f.table = QString::fromLatin1(s.table);
        f.column = QString::fromLatin1(s.column);
        f.creditorGroup = s.creditor;
        // The warning is built from the hint: "Sandi Bank" becomes "Sandi Bank tersebut tidak
        // ada". The collateral kind is the exception and has a fixed text of its own.
        f.notFound = f.table == u"apolo_ref_jenis_agunan" ? QStringLiteral("Kode sandi tersebut tidak ada")
                                                          : QString::fromLatin1(s.hint) + QStringLiteral(" tersebut tidak ada");
        codes_.push_back(f);
        // Collateral codes are the only ones forced to upper case, so a code typed in small
        // letters is looked up in capitals.
        if (f.table == u"apolo_ref_jenis_agunan")
            ForceLetterCase(f.code, LetterCase::Upper);
        add(QString::fromLatin1(s.label), f.code, button, f.name);
        // Sandi QLN is a plain edit with no table behind it, so it has no row in specs; it is
        // added here to stand directly under the bank code.
        if (f.table == u"apolo_ref_sandi_bank") {
            sandi_qln = edit(grp_abp, "sandi_qln", QStringLiteral("Sandi QLN"), 9);
            add(QStringLiteral("Sandi QLN"), sandi_qln);
        }
    }
    // Starts the second block at the top again: captions now go in grid column 2 and fields in
    // column 3.
    row = 0;
    col = 2;
    no_rek_bank = edit(grp_abp, "no_rek_bank", QStringLiteral("No. Rekening Bank"), 50);
    setTag(no_rek_bank, 1);
    nm_bank = edit(grp_abp, "nm_bank", QStringLiteral("Nama Bank"), 150);
    setTag(nm_bank, 1);
    alamat_bank = new QPlainTextEdit(grp_abp);
    alamat_bank->setObjectName(QStringLiteral("alamat_bank"));
    alamat_bank->setToolTip(QStringLiteral("Alamat Bank"));
    alamat_bank->setMaximumHeight(50);
    nm_pic_bank = edit(grp_abp, "nm_pic_bank", QStringLiteral("Nama PIC Bank"), 150);
    no_hp = edit(grp_abp, "no_hp", QStringLiteral("No Telp/Hp"), 30);
    kode_perkiraan_pinjaman = edit(grp_abp, "kode_perkiraan_pinjaman", QStringLiteral("Kode Perkiraan Pinjaman"), 25);
    setTag(kode_perkiraan_pinjaman, 1);
    nm_perkiraan_pinjaman = readOnly(grp_abp, "nm_perkiraan_pinjaman");
    bt_kode_perkiraan_pinjaman = new QToolButton(grp_abp);
    bt_kode_perkiraan_pinjaman->setObjectName(QStringLiteral("bt_kode_perkiraan_pinjaman"));
    bt_kode_perkiraan_pinjaman->setText(QStringLiteral("..."));
    suku_bunga_bank = new AmountInput(grp_abp, QStringLiteral("suku_bunga_bank"), QStringLiteral("Suku Bunga Per Tahun"));
    setTag(suku_bunga_bank, 1);
    tgl_mulai = dateEdit(grp_abp, "tgl_mulai");
    jkw = new QSpinBox(grp_abp);
    jkw->setObjectName(QStringLiteral("jkw"));
    jkw->setToolTip(QStringLiteral("Jangka Waktu"));
    // A spin box stops at 99 by default, so longer terms need this range. Values outside it are
    // clamped: 1300 would become 1200. Zero stays possible and stands for a term not yet entered,
    // which bt_SaveClick refuses.
    jkw->setRange(0, 1200);
    tgl_jt_tempo = dateEdit(grp_abp, "tgl_jt_tempo");
    plafon = new AmountInput(grp_abp, QStringLiteral("plafon"), QStringLiteral("Plafond"));
    setTag(plafon, 1);
    saldo_akhir = new AmountInput(grp_abp, QStringLiteral("saldo_akhir"), QStringLiteral("Saldo Akhir"));
    // For display only; with the field disabled the user can't type a balance.
    saldo_akhir->setEnabled(false);
    jml_nominal_agunan = new AmountInput(grp_abp, QStringLiteral("jml_nominal_agunan"), QStringLiteral("Nominal Agunan yang Dijaminkan"));
    norek_dijaminkan = edit(grp_abp, "norek_dijaminkan", QStringLiteral("No Rekening"), 25);
    nm_norek_dijaminkan = readOnly(grp_abp, "nm_norek_dijaminkan");
    bt_search_no_rekening = new QToolButton(grp_abp);
    bt_search_no_rekening->setObjectName(QStringLiteral("bt_search_no_rekening"));
    bt_search_no_rekening->setText(QStringLiteral("..."));
    bt_search_no_rekening->setToolTip(QStringLiteral("Search No Rekening"));
    jaminan = new QPlainTextEdit(grp_abp);
    jaminan->setObjectName(QStringLiteral("jaminan"));
    jaminan->setMaximumHeight(50);
    add(QStringLiteral("No. Rek Bank"), no_rek_bank);
    add(QStringLiteral("Nama Bank"), nm_bank);
    add(QStringLiteral("Alamat Bank"), alamat_bank);
    add(QStringLiteral("Nama PIC Bank"), nm_pic_bank);
    add(QStringLiteral("No.Telp./Hp."), no_hp);
    add(QStringLiteral("Kode Perkiraan Pinjaman"), kode_perkiraan_pinjaman, bt_kode_perkiraan_pinjaman, nm_perkiraan_pinjaman);
    add(QStringLiteral("Suku Bunga Per Tahun"), suku_bunga_bank);
    add(QStringLiteral("Tgl Mulai"), tgl_mulai);
    add(QStringLiteral("Jk Waktu"), jkw);
    add(QStringLiteral("Tgl Jt. Tempo"), tgl_jt_tempo);
    add(QStringLiteral("Plafon"), plafon);
    add(QStringLiteral("Saldo Akhir"), saldo_akhir);
    add(QStringLiteral("Nominal Agunan Dijaminkan"), jml_nominal_agunan);
    add(QStringLiteral("Nomor Rekening Dijaminkan"), norek_dijaminkan, bt_search_no_rekening, nm_norek_dijaminkan);
    add(QStringLiteral("Jaminan"), jaminan);
    AcceptDigitsOnly(no_rek_bank);
    AcceptDigitsOnly(no_hp);

    bt_Save = ScreenButton(this, "bt_Save", QStringLiteral("&Save"));
    bt_Cancel = ScreenButton(this, "bt_Cancel", QStringLiteral("&Cancel"));
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(grp_abp, 1);
    v->addLayout(ButtonRow({bt_Save, bt_Cancel}));

    // Each handler captures its own copy of f. The copy holds plain pointers to widgets owned by
    // the dialog, so it doesn't depend on codes_ keeping its storage. On exit the result of
    // CheckCode is dropped; the warning and the returned focus are all that counts there.
    for (const RegulatorCodeField& f : codes_) {
        OnExit(f.code, [this, f] { CheckCode(f); });
        connect(f.button, &QToolButton::clicked, this, [this, f] { PickCode(f); });
    }
    OnExit(kode_perkiraan_pinjaman, [this] { kode_perkiraan_pinjamanExit(); });
    OnExit(norek_dijaminkan, [this] { norek_dijaminkanExit(); });
    connect(bt_kode_perkiraan_pinjaman, &QToolButton::clicked, this, [this] { bt_kode_perkiraan_pinjamanClick(); });
    connect(bt_search_no_rekening, &QToolButton::clicked, this, [this] { bt_search_no_rekeningClick(); });
    connect(tgl_mulai, &QDateEdit::dateChanged, this, [this] { DeriveMaturity(); });
    connect(jkw, qOverload<int>(&QSpinBox::valueChanged), this, [this] { DeriveMaturity(); });
    // activated fires only when the user chooses an item, not on setCurrentIndex. So setKodeKantor
    // and setKodeIntegrasi can fill in an existing record without drawing a new number over its
    // own.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, [this] { DrawNumber(); });
    connect(cb_integrasi, qOverload<int>(&QComboBox::activated), this, [this] { DrawNumber(); });
    // textEdited reports typing but not setText, so code that fills a field itself calls
    // markChanged explicitly. The search covers every line edit created up to here, at any depth.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, [this] { markChanged(); });
    // Unlike textEdited, textChanged also fires when code sets the text, so filling these boxes
    // from a record marks the dialog as changed unless filling_ is set.
    for (QPlainTextEdit* e : findChildren<QPlainTextEdit*>())
        connect(e, &QPlainTextEdit::textChanged, this, [this] { markChanged(); });
    connect(tgl_jt_tempo, &QDateEdit::dateChanged, this, [this] { markChanged(); });
    connect(bt_Save, &QPushButton::clicked, this, &Tfr_EntryMasterDataPinjamanDiterima::bt_SaveClick);
    connect(bt_Cancel, &QPushButton::clicked, this, [this] { reject(); });

    FormCreate();
    // While this is set markChanged does nothing, so loading the lists can't turn the dialog to
    // Tag 1.
    filling_ = true;
    MyQKodeKantor.setConnection(MainConnection());
    MyQKodeKantor.setSql(StatementPrefix()
                         + QStringLiteral("SELECT kode_kantor, kode_cabang, kode_area, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama_kantor, "
                                          "nama_database FROM %1.app_kode_kantor ORDER BY kode_kantor")
                               .arg(DbName));
    MyQIntegrasiABP.setConnection(MainConnection());
    // Only these three integration codes are offered. setKodeIntegrasi with another one finds no
    // item and leaves the box without a choice.
    MyQIntegrasiABP.setSql(StatementPrefix()
                           + QStringLiteral("SELECT kode_integrasi, CONCAT(kode_integrasi, ' - ', deskripsi_integrasi) AS nm_integrasi "
                                            "FROM %1.abp_integrasi WHERE kode_integrasi IN ('50','55','59') ORDER BY kode_integrasi")
                                 .arg(DbName));
    // The item shows code and name together, while its data holds the trimmed code alone, which
    // kodeKantor returns and setKodeKantor searches for. When open fails, first is skipped and
    // isActive is tested before eof.
    for (MyQKodeKantor.open() ? MyQKodeKantor.first() : void(); MyQKodeKantor.isActive() && !MyQKodeKantor.eof(); MyQKodeKantor.next())
        cb_kantor->addItem(MyQKodeKantor.text(QStringLiteral("nama_kantor")), MyQKodeKantor.text(QStringLiteral("kode_kantor")).trimmed());
    for (MyQIntegrasiABP.open() ? MyQIntegrasiABP.first() : void(); MyQIntegrasiABP.isActive() && !MyQIntegrasiABP.eof();
         MyQIntegrasiABP.next())
        cb_integrasi->addItem(MyQIntegrasiABP.text(QStringLiteral("nm_integrasi")),
                              MyQIntegrasiABP.text(QStringLiteral("kode_integrasi")).trimmed());
    // Filling a combo box selects its first item. Clearing that makes the user choose an
    // integration code, and DrawNumber does nothing until then.
    cb_integrasi->setCurrentIndex(-1);
    filling_ = false;
    resize(1000, 560);
}

// With no item selected the data is an invalid variant, so both getters return an empty string.
QString Tfr_EntryMasterDataPinjamanDiterima::kodeKantor() const { return cb_kantor->currentData().toString().trimmed(); }
QString Tfr_EntryMasterDataPinjamanDiterima::kodeIntegrasi() const { return cb_integrasi->currentData().toString().trimmed(); }

// Trimmed like the stored data, so padded codes still match. For an unknown code findData gives
// -1, which clears the choice instead of keeping the previous one.
void Tfr_EntryMasterDataPinjamanDiterima::setKodeKantor(const QString& code)
{
    cb_kantor->setCurrentIndex(cb_kantor->findData(code.trimmed()));
}

void Tfr_EntryMasterDataPinjamanDiterima::setKodeIntegrasi(const QString& code)
{
    cb_integrasi->setCurrentIndex(cb_integrasi->findData(code.trimmed()));
}

// Moves the dialog's Tag from 0 to 1 and leaves 2 alone, so a late change signal can't undo a save
// already accepted.
void Tfr_EntryMasterDataPinjamanDiterima::markChanged()
{
    if (!filling_ && Tag() != 2)
        setTag(1);
}

// Runs on each choice of office or integration code, as both go into the number, and replaces the
// number drawn before. A disabled number field means the number is fixed; isEnabled is also false
// when the whole group is disabled by SetViewOnly.
void Tfr_EntryMasterDataPinjamanDiterima::DrawNumber()
{
    if (kodeIntegrasi().isEmpty() || !no_rekening->isEnabled())
        return;
    try {
        no_rekening->setText(NextNumberFromTemplate(QStringLiteral("abp"), QStringLiteral("no_rekening"),
                                                    QStringLiteral("ABP_PINJAMAN_TEMPLATE_NO_REKENING"), SystemDate, kodeKantor(),
                                                    kodeIntegrasi()));
        markChanged();
    } catch (const zdb::DbError& e) {
        // On a database error the field keeps its earlier text and the dialog is not marked by
        // this call.
        ShowMsg(2, e.message());
    }
}

// Works one way: a new start date or term resets the maturity, but a maturity changed by hand
// leaves the term as it is and is overwritten at the next change of either.
void Tfr_EntryMasterDataPinjamanDiterima::DeriveMaturity()
{
    tgl_jt_tempo->setDate(interbank::rules::MaturityDate(tgl_mulai->date(), jkw->value()));
    markChanged();
}

// Returns true for an empty or known code, false after a warning. Only selectable rows count, and
// the creditor field must also be in kCreditorGroups: 700 passes if its row is selectable, while
// 800 counts 0 rows even if the table has it.
bool Tfr_EntryMasterDataPinjamanDiterima::CheckCode(const RegulatorCodeField& f)
{
    const QString code = f.code->text().trimmed();
    if (code.isEmpty())
        return true;
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE selectable = 1 AND sandi = %3").arg(DbApolo, f.table, QuotedStr(code));
    if (f.creditorGroup)
        sql += QStringLiteral(" AND sandi IN (") + kCreditorGroups + u')';
    if (GetSQLValue(sql).toInt() == 0) {
        ShowMsg(2, f.notFound);
        // Focus is returned only on a visible dialog and an enabled field, so the check can also
        // be called before the dialog is shown.
        if (isVisible() && f.code->isEnabled())
            f.code->setFocus();
        return false;
    }
    const QString name = GetSQLValue(QStringLiteral("SELECT `%1` FROM %2.%3 WHERE sandi = %4 LIMIT 1")
                                         .arg(f.column, DbApolo, f.table, QuotedStr(code)));
    f.name->setText(name);
    // The field is recognised by its pointer. Choosing a bank code also overwrites the editable
    // bank name, which the user may then change; PickCode does the same.
    if (f.code == sandi_bank)
        nm_bank->setText(name);
    return true;
}

void Tfr_EntryMasterDataPinjamanDiterima::PickCode(const RegulatorCodeField& f)
{
    const auto chosen = interbank::PickRegulatorCode(this, f.table, f.column);
    if (!chosen)
        return;
    const QString code = chosen->first;
    // The creditor groups are a few codes of a wider table: a code outside
    // them is refused as if typed.
    const QString before = f.code->text();
    f.code->setText(code);
    // CheckCode reads the code from the field, so the pick has to be set there first. On refusal
    // it has already warned; the old code goes back and the dialog isn't marked as changed.
    if (f.creditorGroup && !CheckCode(f)) {
        f.code->setText(before);
        return;
    }
    f.name->setText(chosen->second);
    if (f.code == sandi_bank)
        nm_bank->setText(f.name->text());
    markChanged();
}

// Account codes are checked through AccountExists rather than a regulator table. An empty code
// passes here without a lookup.
bool Tfr_EntryMasterDataPinjamanDiterima::kode_perkiraan_pinjamanExit()
{
    const QString code = kode_perkiraan_pinjaman->text().trimmed();
    if (!code.isEmpty() && !AccountExists(code)) {
        ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada"));
        if (isVisible())
            kode_perkiraan_pinjaman->setFocus();
        return false;
    }
    if (!code.isEmpty())
        nm_perkiraan_pinjaman->setText(AccountName(code).trimmed());
    markChanged();
    return true;
}

void Tfr_EntryMasterDataPinjamanDiterima::bt_kode_perkiraan_pinjamanClick()
{
    const auto picked = PickAccount(this);
    if (!picked)
        return;
    kode_perkiraan_pinjaman->setText(picked->kode_perk);
    nm_perkiraan_pinjaman->setText(picked->nama_perk.trimmed());
    markChanged();
}

// Checks the placement pledged as collateral; an empty number passes. It must exist, be verified
// and not have status 2 or 3.
bool Tfr_EntryMasterDataPinjamanDiterima::norek_dijaminkanExit()
{
    const QString rek = norek_dijaminkan->text().trimmed();
    if (rek.isEmpty())
        return true;
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + QStringLiteral("SELECT nama_bank, verifikasi, status FROM %1.aba WHERE no_rekening = :rek").arg(DbName));
    q.bindValue(QStringLiteral(":rek"), rek);
    QString refusal;
    // The first match wins, and the row is read only once it is known to exist. A placement with
    // verifikasi 0 and status 2 gets the message about verification, not the one about closing.
    if (!q.open()) {
        refusal = q.errorText();
    } else if (q.isEmpty()) {
        refusal = QStringLiteral("No Rekening tersebut tidak ada");
    } else if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        refusal = QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");
    } else if (const int st = q.integer(QStringLiteral("status")); st == 2 || st == 3) {
        refusal = QStringLiteral("Nomor Rekening tersebut sudah tidak aktif/ditutup...!");
    }
    if (!refusal.isEmpty()) {
        ShowMsg(2, refusal);
        if (isVisible())
            norek_dijaminkan->setFocus();
        return false;
    }
    nm_norek_dijaminkan->setText(q.text(QStringLiteral("nama_bank")));
    return true;
}

void Tfr_EntryMasterDataPinjamanDiterima::bt_search_no_rekeningClick()
{
    // The picker must live until both fields are read, because the chosen row is taken from its
    // query. A null picker means nothing was chosen, and the fields stay as they were.
    const std::unique_ptr<Tfr_DaftarABA> picker = interbank::PickVerifiedPlacement(this);
    if (!picker)
        return;
    norek_dijaminkan->setText(picker->MyQABA.text(QStringLiteral("no_rekening")));
    nm_norek_dijaminkan->setText(picker->MyQABA.text(QStringLiteral("nama_bank")));
    markChanged();
}

// Disabling the group disables every field and pick button inside it. Save, Cancel and the
// verification box stand outside the group and are set one by one.
void Tfr_EntryMasterDataPinjamanDiterima::SetViewOnly()
{
    bt_Save->setEnabled(false);
    grp_abp->setEnabled(false);
    cb_verifikasi->setEnabled(false);
    bt_Cancel->setEnabled(true);
}

void Tfr_EntryMasterDataPinjamanDiterima::bt_SaveClick()
{
    if (!CheckRequiredFields())
        return;
    if (jkw->value() == 0) {
        ShowMsg(2, QStringLiteral("Jangka Waktu masih kosong"));
        jkw->setFocus();
        return;
    }
    // Must come before accept: accept runs done, which would ask whether to drop the changes if
    // Tag were still 1.
    setTag(2);
    accept();
}

// Accept and reject both end here, so this one question covers Cancel as well as closing the
// window. A "no" returns without calling the base, and the dialog stays open with its fields
// intact.
void Tfr_EntryMasterDataPinjamanDiterima::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}

// Shows the borrowing for reference and leaves only the rate open: the account, bank, address and
// term are read-only and both dates are disabled. That is why suku_bunga is the one field wired to
// markChanged here.
Tfr_UpdateMasterDataPinjamanYangDiterima::Tfr_UpdateMasterDataPinjamanYangDiterima(QWidget* parent) : RateChangeDialog(parent)
{
    setObjectName(QStringLiteral("fr_UpdateMasterDataPinjamanYangDiterima"));
    setWindowTitle(QStringLiteral("Update Master Data Pinjaman Yang Diterima"));
    no_rekening = edit(this, "no_rekening", QStringLiteral("No Rekening"), 25);
    nm_bank = edit(this, "nm_bank", QStringLiteral("Nama Bank"), 150);
    alamat_bank = new QPlainTextEdit(this);
    alamat_bank->setObjectName(QStringLiteral("alamat_bank"));
    alamat_bank->setToolTip(QStringLiteral("Alamat Bank"));
    alamat_bank->setMaximumHeight(50);
    for (QWidget* w : std::initializer_list<QWidget*>{no_rekening, nm_bank, alamat_bank})
        setTag(w, 1);
    no_rekening->setReadOnly(true);
    nm_bank->setReadOnly(true);
    alamat_bank->setReadOnly(true);
    // Comes before finish, which is handed suku_bunga, just as termField comes before jkw is
    // passed on.
    rateField();
    tgl_mulai = dateEdit(this, "tgl_mulai");
    tgl_mulai->setEnabled(false);
    termField()->setReadOnly(true);
    tgl_jt_tempo = dateEdit(this, "tgl_jt_tempo");
    tgl_jt_tempo->setEnabled(false);
    finish({{QStringLiteral("Nomor Rekening"), no_rekening},
            {QStringLiteral("Nama Bank"), nm_bank},
            {QStringLiteral("Alamat Bank"), alamat_bank},
            {QStringLiteral("Suku Bunga Per Tahun"), suku_bunga, new QLabel(QStringLiteral("%"), this)},
            {QStringLiteral("Tgl Mulai"), tgl_mulai},
            {QStringLiteral("Jk Waktu"), jkw},
            {QStringLiteral("Tgl Jt. Tempo"), tgl_jt_tempo}});
    bt_save->setToolTip(QStringLiteral("Save"));
    bt_close->setToolTip(QStringLiteral("Close"));
    connect(suku_bunga, &QLineEdit::textEdited, this, [this] { markChanged(); });
    FormCreate();
    filling_ = false;
}
