/*
 * Builds the dialog for a loan's SLIK attributes, fills it from a stored row and reads it back
 * into a row input. Most code boxes are made from the kCodes table and reached by name through
 * codes_, while checked_ keeps the inputs in the order Save tests them. Two kinds of tag are in
 * play: on the dialog 0 is unchanged, 1 changed and 2 saved, whereas on an input 1 means it must
 * not be empty. Filling runs the same Exit handlers as the user's typing and so leaves the dialog
 * at 1; the caller puts it back to 0 before showing it.
 */
#include "regulatory/EntryKreditLapbulSID.h"

#include "core/AmountInput.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "customer/EntryWidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// One code box with its picker button and name box, as addCode builds them. The strings are
// literals, so plain pointers stay valid.
struct CodeDef {
    // Object name of the box and its key in codes_; the button gets the same name with bt_ in
    // front.
    const char* name;
    const char* label;
    // Shown as the tooltip and also used as the subject of Save's message, as in "Kode Skim masih
    // kosong !".
    const char* hint;
    const char* table;
    const char* nameField;
    // The state at the start only: the cause of loss and the restructuring method begin as
    // optional and are switched later by the quality class and the frequency.
    bool required;
    int maxLength;  // 0: the column's width, set by the caller
};

// The constructor picks entries by position: 0 to 7 stand before the currency, 8 to 11 after it,
// and 12, 13 and 14 are placed one by one among the dates. Inserting or moving an entry means
// adjusting those numbers.
const CodeDef kCodes[] = {
    {"slik_sifat_kredit", "Sifat Kredit/Pembiayaan", "Kode Sifat Kredit/Pembiayaan", "slik_ref_sifat_kredit",
     "slik_nm_sifat_kredit", true, 0},
    {"slik_jenis_kredit", "Kode Jenis Kredit", "Kode Jenis Kredit", "slik_ref_jenis_kredit", "slik_nm_jenis_kredit", true, 0},
    {"slik_kode_skim", "Kode Skim", "Kode Skim", "slik_ref_kode_skim", "slik_nm_skim", true, 0},
    {"slik_kategori_debitur", "Kategori Debitur", "Kode Kategori Debitur", "slik_ref_kategori_debitur", "slik_nm_kategori_debitur",
     true, 0},
    {"slik_jenis_penggunaan", "Jenis Penggunaan", "Kode Jenis Penggunaan", "slik_ref_jenis_penggunaan", "slik_nm_jenis_penggunaan",
     true, 0},
    {"slik_orientasi_penggunaan", "Orientasi Penggunaan", "Kode Orientasi Penggunaan", "slik_ref_kode_orientasi",
     "slik_nm_orientasi_penggunaan", true, 0},
    {"slik_sektor_ekonomi", "Sektor Ekonomi", "Kode Sektor Ekonomi", "slik_ref_sektor_ekonomi", "slik_nm_sektor_ekonomi", true, 0},
    {"slik_dati2", "Kode Dati 2 Penggunaan", "Kode Dati 2 Penggunaan", "slik_ref_dati", "slik_nm_dati2", true, 0},
    {"slik_jenis_suku_bunga", "Jenis Suku Bunga", "Kode Jenis Suku Bunga", "slik_ref_jenis_suku_bunga", "slik_nm_jenis_suku_bunga",
     true, 0},
    {"slik_program_pemerintah", "Kredit Prog. Pemerintah", "Kredit Prog. Pemerintah", "slik_ref_kredit_pemeritah",
     "slik_nm_program_pemerintah", true, 0},
    {"slik_sumber_dana", "Sumber Dana", "Sumber Dana", "slik_ref_kode_ljk", "slik_nm_sumber_dana", true, 6},
    {"slik_take_over_dari", "Take Over Dari", "Take Over Dari", "slik_ref_kode_ljk", "slik_nm_take_over_dari", false, 6},
    {"slik_kode_sebab_macet", "Kode Sebab Macet", "Kode Sebab Macet", "slik_ref_kode_sebab_macet", "slik_nm_sebab_macet", false, 0},
    {"slik_kode_cara_restrukturisasi", "Kode Cara Restrukturisasi", "Kode Cara Restrukturisasi",
     "slik_ref_kode_cara_restrukturisasi", "slik_nm_cara_restrukturisasi", false, 0},
    {"slik_kode_kondisi", "Kode Kondisi", "Kode Kondisi", "slik_ref_kode_kondisi", "slik_nm_kondisi", true, 0},
};

// A QDateEdit has no empty state, so the box starts at the system date, and whether a date counts
// has to be told from another field, such as the class or the frequency.
QDateEdit* dateBox(QWidget* parent, const char* name, const QString& hint)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setToolTip(hint);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(SystemDate);
    return d;
}

}  // namespace

// Widgets are created in the order the form shows them, because the same steps append to checked_
// and so decide which empty input Save names first. Signals are connected after the widgets have
// their starting values, so building the form does not run the handlers.
Tfr_EntryKreditLapbulSID::Tfr_EntryKreditLapbulSID(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryKreditLapbulSID"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("sPanelTop"));
    auto* headerForm = new QFormLayout(header);
    no_rekening = new QLineEdit(header);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setToolTip(QStringLiteral("No Rekening"));
    nm_nasabah = new QLineEdit(header);
    nm_nasabah->setObjectName(QStringLiteral("nm_nasabah"));
    nm_nasabah->setToolTip(QStringLiteral("Nama Nasabah"));
    // Disabled yet tagged as required: the user cannot fill these two, so Save is refused until
    // the caller has.
    for (QLineEdit* e : {no_rekening, nm_nasabah}) {
        e->setEnabled(false);
        setTag(e, 1);
    }
    headerForm->addRow(QStringLiteral("No Rekening"), no_rekening);
    headerForm->addRow(QStringLiteral("Nama Nasabah"), nm_nasabah);
    checked_ << no_rekening << nm_nasabah;

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* page = new QWidget(PageControl1);
    page->setObjectName(QStringLiteral("TabSLIK"));
    auto* form = new QFormLayout(page);
    // The page is taller than the bank's smallest screen: it scrolls.
    PageControl1->addTab(entryui::Scrolled(page), QStringLiteral("SLIK"));

    // Builds one code row and registers it twice: in codes_ for lookup by name and in checked_ for
    // Save.
    auto addCode = [&](const CodeDef& c) {
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(c.name));
        e->setToolTip(QString::fromLatin1(c.hint));
        e->setMaximumWidth(90);
        if (c.maxLength > 0)
            e->setMaxLength(c.maxLength);
        if (c.required)
            setTag(e, 1);
        auto* button = new QToolButton(page);
        button->setObjectName(QStringLiteral("bt_") + QString::fromLatin1(c.name));
        button->setText(QStringLiteral("..."));
        auto* nameEdit = new QLineEdit(page);
        nameEdit->setObjectName(QString::fromLatin1(c.nameField));
        auto* field = new SlikCodeField(this, e, button, nameEdit, QString::fromLatin1(c.table));
        codes_.insert(QString::fromLatin1(c.name), field);
        auto* row = new QHBoxLayout;
        row->addWidget(e);
        row->addWidget(button);
        row->addWidget(nameEdit, 1);
        form->addRow(QString::fromLatin1(c.label), row);
        // Optional codes are listed as well, since Save reads the tag at the moment of the click
        // and a code may have become required by then.
        checked_ << e;
    };
    // Entries 0 to 7, up to slik_dati2; the currency follows them on the form and is not a picked
    // code.
    for (int i = 0; i < 8; ++i)
        addCode(kCodes[i]);
    slik_kode_valuta = new QLineEdit(QStringLiteral("IDR"), page);
    slik_kode_valuta->setObjectName(QStringLiteral("slik_kode_valuta"));
    slik_kode_valuta->setToolTip(QStringLiteral("Kode Valuta"));
    slik_kode_valuta->setReadOnly(true);
    slik_kode_valuta->setMaxLength(3);
    slik_kode_valuta->setMaximumWidth(60);
    setTag(slik_kode_valuta, 1);
    form->addRow(QStringLiteral("Kode Valuta"), slik_kode_valuta);
    checked_ << slik_kode_valuta;
    // Entries 8 to 11, from the interest type to the take-over source.
    for (int i = 8; i < 12; ++i)
        addCode(kCodes[i]);

    cb_slik_kolektiblitas = new QComboBox(page);
    cb_slik_kolektiblitas->setObjectName(QStringLiteral("cb_slik_kolektiblitas"));
    cb_slik_kolektiblitas->setToolTip(QStringLiteral("Kode Kolektibilitas"));
    cb_slik_kolektiblitas->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    form->addRow(QStringLiteral("Kode Kolektibilitas"), cb_slik_kolektiblitas);
    slik_tgl_macet = dateBox(page, "slik_tgl_macet", QStringLiteral("Tanggal Macet"));
    Labeltglmacet = new QLabel(QStringLiteral("Tanggal Macet"), page);
    Labeltglmacet->setObjectName(QStringLiteral("Labeltglmacet"));
    form->addRow(Labeltglmacet, slik_tgl_macet);
    // Entry 12, the cause of loss, sits directly under the date that is shown and hidden with the
    // same class.
    addCode(kCodes[12]);
    slik_frek_restrukturisasi = new QSpinBox(page);
    slik_frek_restrukturisasi->setObjectName(QStringLiteral("slik_frek_restrukturisasi"));
    slik_frek_restrukturisasi->setToolTip(QStringLiteral("Frekuensi Restrukturisasi"));
    slik_frek_restrukturisasi->setRange(0, 999);
    form->addRow(QStringLiteral("Frekuensi Restrukturisasi"), slik_frek_restrukturisasi);
    slik_tgl_restrukturisasi_awal = dateBox(page, "slik_tgl_restrukturisasi_awal", QStringLiteral("Tgl Restrukturisasi Awal"));
    slik_tgl_restrukturisasi_akhir = dateBox(page, "slik_tgl_restrukturisasi_akhir", QStringLiteral("Tgl Restrukturisasi Akhir"));
    form->addRow(QStringLiteral("Tgl Restrukturisasi Awal"), slik_tgl_restrukturisasi_awal);
    form->addRow(QStringLiteral("Tgl Restrukturisasi Akhir"), slik_tgl_restrukturisasi_akhir);
    addCode(kCodes[13]);
    addCode(kCodes[14]);
    slik_tgl_kondisi = dateBox(page, "slik_tgl_kondisi", QStringLiteral("Tanggal Kondisi"));
    form->addRow(QStringLiteral("Tanggal Kondisi"), slik_tgl_kondisi);
    slik_keterangan = new QLineEdit(page);
    slik_keterangan->setObjectName(QStringLiteral("slik_keterangan"));
    slik_keterangan->setToolTip(QStringLiteral("Keterangan SLIK"));
    form->addRow(QStringLiteral("Keterangan"), slik_keterangan);
    // Listed without a required tag, so an empty remark does not stop Save.
    checked_ << slik_keterangan;
    jml_baki_debet = new AmountInput(page, QStringLiteral("jml_baki_debet"), QStringLiteral("Baki Debet"));
    form->addRow(QStringLiteral("Baki Debet"), jml_baki_debet);
    tunggakan_pokok = new AmountInput(page, QStringLiteral("tunggakan_pokok"), QStringLiteral("Pokok"));
    tunggakan_bunga = new AmountInput(page, QStringLiteral("tunggakan_bunga"), QStringLiteral("Bunga"));
    jumlah_hari_tunggakan = new AmountInput(page, QStringLiteral("jumlah_hari_tunggakan"), QStringLiteral("Jumlah Hari"), 0);
    auto* arrears = new QHBoxLayout;
    for (AmountInput* a : {tunggakan_pokok, tunggakan_bunga, jumlah_hari_tunggakan})
        arrears->addWidget(a);
    form->addRow(QStringLiteral("Tunggakan"), arrears);

    // The older system's classifications: their code tables are not part
    // of this database, so the four lists start empty; the facility kind
    // has its two fixed items.
    TabSID = new QWidget(PageControl1);
    TabSID->setObjectName(QStringLiteral("TabSID"));
    auto* sid = new QFormLayout(TabSID);
    // Pointers to the members, so the loop can create each list and store it in its own field; the
    // items and rows below need those fields set.
    const std::pair<QComboBox**, const char*> sidLists[] = {
        {&cb_sidsifatkredit, "cb_sidsifatkredit"},         {&cb_sidgolkredit, "cb_sidgolkredit"},
        {&cb_sidjenispenggunaan, "cb_sidjenispenggunaan"}, {&cb_sidsektorekonomi, "cb_sidsektorekonomi"},
        {&cb_sidjenisfasilitas, "cb_sidjenisfasilitas"}};
    for (const auto& [box, name] : sidLists) {
        *box = new QComboBox(TabSID);
        (*box)->setObjectName(QString::fromLatin1(name));
    }
    cb_sidjenisfasilitas->addItems({QStringLiteral("0600=Kredit Sindikasi/Pembiayaan Bersama"),
                                    QStringLiteral("0605=Diberikan Langsung Kepada Debitur")});
    sid->addRow(QStringLiteral("Sifat Kredit"), cb_sidsifatkredit);
    sid->addRow(QStringLiteral("Golongan Kredit"), cb_sidgolkredit);
    sid->addRow(QStringLiteral("Jenis Penggunaan"), cb_sidjenispenggunaan);
    sid->addRow(QStringLiteral("Sektor Ekonomi"), cb_sidsektorekonomi);
    sid->addRow(QStringLiteral("Jenis Fasilitas"), cb_sidjenisfasilitas);
    TabSID->setEnabled(false);
    // addTab returns the new page's index, which is then hidden. The page is still built, so the
    // cb_sid pointers are valid for callers.
    PageControl1->setTabVisible(PageControl1->addTab(TabSID, QStringLiteral("Data SID")), false);

    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Batal"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(ButtonRow({bt_save, bt_cancel}));
    resize(780, 700);

    // activated fires on the user's choice, not on a change made by code, so a caller that sets
    // the class must call the handler itself.
    connect(cb_slik_kolektiblitas, &QComboBox::activated, this, &Tfr_EntryKreditLapbulSID::cb_slik_kolektiblitasExit);
    // valueChanged also fires when code sets the number, but only if it differs from the one
    // shown.
    connect(slik_frek_restrukturisasi, &QSpinBox::valueChanged, this, &Tfr_EntryKreditLapbulSID::slik_frek_restrukturisasiChange);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryKreditLapbulSID::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryKreditLapbulSID::bt_cancelClick);
    FormCreate();
    // The list starts at its first item, "1", so this hides the macet date and leaves its cause
    // optional before the dialog is first seen.
    cb_slik_kolektiblitasExit();
    // Comes after the steps above, so that nothing done while building counts as the user's
    // change.
    setTag(0);
    // The global points to the dialog built last; a second one takes it over from the first.
    fr_EntryKreditLapbulSID = this;
}

Tfr_EntryKreditLapbulSID::~Tfr_EntryKreditLapbulSID()
{
    // Only the dialog the global points to clears it: if A is built, then B, destroying A leaves
    // the pointer on B.
    if (fr_EntryKreditLapbulSID == this)
        fr_EntryKreditLapbulSID = nullptr;
}

// A name not in codes_ gives null and adds no entry. The handlers and the fill and read methods
// use the result directly, so the names they pass must be in kCodes.
QLineEdit* Tfr_EntryKreditLapbulSID::codeEdit(const QString& name) const
{
    SlikCodeField* f = codes_.value(name);
    return f ? f->code() : nullptr;
}

// Returns whether the code was found. An unknown field name answers true and leaves Tag alone; a
// known one sets Tag 1 even when the code did not change.
bool Tfr_EntryKreditLapbulSID::codeExit(const QString& name)
{
    SlikCodeField* f = codes_.value(name);
    if (!f)
        return true;
    const bool known = f->Exit();
    setTag(1);
    return known;
}

// Keeps three things in step with the class: whether the cause is required, whether the date is
// seen, and whether a cause is kept. Going from "4" to "2" empties the cause and drops its tag, so
// Save no longer asks for it.
void Tfr_EntryKreditLapbulSID::cb_slik_kolektiblitasExit()
{
    const bool macet = cb_slik_kolektiblitas->currentText() == u"4";
    QLineEdit* cause = codeEdit(QStringLiteral("slik_kode_sebab_macet"));
    setTag(cause, macet ? 1 : 0);
    MarkRequired(cause, macet);
    slik_tgl_macet->setVisible(macet);
    Labeltglmacet->setVisible(macet);
    if (!macet) {
        // Tag is kept and put back around the clearing, so that emptying the boxes here does not
        // by itself alter the changed or unchanged state.
        const int tag = Tag();
        cause->clear();
        codes_.value(QStringLiteral("slik_kode_sebab_macet"))->name()->clear();
        setTag(tag);
    }
}

// Going back to 0 lifts the requirement but, unlike the cause of loss, leaves a typed method in
// its box.
void Tfr_EntryKreditLapbulSID::slik_frek_restrukturisasiChange()
{
    const bool required = slik_frek_restrukturisasi->value() > 0;
    QLineEdit* method = codeEdit(QStringLiteral("slik_kode_cara_restrukturisasi"));
    setTag(method, required ? 1 : 0);
    MarkRequired(method, required);
}

// Stops at the first gap with Tag untouched, so the dialog stays open and the user meets one
// message per click.
void Tfr_EntryKreditLapbulSID::bt_saveClick()
{
    // The first required input left empty, in the form's order, is named.
    for (QWidget* w : checked_) {
        // This is the input's own tag, not the dialog's Tag.
        if (tagOf(w) != 1)
            continue;
        // Spaces alone count as empty, and an input that is not a line edit is passed over.
        auto* e = qobject_cast<QLineEdit*>(w);
        if (!e || !e->text().trimmed().isEmpty())
            continue;
        MarkRequired(e, true);
        // The two header boxes are disabled and cannot take the focus; they are still named in the
        // message.
        if (e->isEnabled() && e->isVisible())
            e->setFocus();
        ShowMsg(2, e->toolTip() + QStringLiteral(" masih kosong !"));
        return;
    }
    // Must precede accept(), which ends in done(): there any Tag other than 2 with edited fields
    // becomes 1, and the save would be treated as changes to discard.
    setTag(2);
    accept();
}

void Tfr_EntryKreditLapbulSID::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    reject();
}

// Save, Cancel, Escape and the window's close button all come through here, so this is the one
// place that guards unsaved edits.
void Tfr_EntryKreditLapbulSID::done(int result)
{
    // Catches edits in fields that have no Exit handler to set Tag, such as the remark. Tag 2 is
    // left alone, because the caller reads it as the order to store.
    if (Tag() != 2 && FieldsEdited())
        setTag(1);
    // Returning without the base call keeps the dialog open with its contents.
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}

namespace {

// The code fields and the slik_kredit columns they show, in the form's order.
const std::pair<const char*, const char*> kStoredCodes[] = {
    {"slik_sifat_kredit", "kode_sifat_kredit"},
    {"slik_jenis_kredit", "kode_jenis_kredit"},
    {"slik_kode_skim", "kode_skim"},
    {"slik_kategori_debitur", "kode_kategori_debitur"},
    {"slik_jenis_penggunaan", "kode_jenis_penggunaan"},
    {"slik_orientasi_penggunaan", "kode_orientasi_penggunaan"},
    {"slik_sektor_ekonomi", "kode_sektor_ekonomi"},
    {"slik_dati2", "kode_kab_kota"},
    {"slik_jenis_suku_bunga", "jenis_suku_bunga"},
    {"slik_program_pemerintah", "kredit_program_pemerintah"},
    {"slik_take_over_dari", "takeover_dari"},
    {"slik_sumber_dana", "sumber_dana"},
    {"slik_kode_sebab_macet", "kode_sebab_macet"},
    {"slik_kode_cara_restrukturisasi", "kode_cara_restrukturisasi_awal"},
    {"slik_kode_kondisi", "kode_kondisi"},
};

}  // namespace

// Best called before fillStored: a QLineEdit cuts text already in it when its limit shrinks, and
// by then the Exit lookup would have run on the longer code.
void Tfr_EntryKreditLapbulSID::limitToStoredWidths()
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT LOWER(COLUMN_NAME), CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                                                           "WHERE TABLE_SCHEMA=:s AND TABLE_NAME='slik_kredit'"));
    q.bindValue(QStringLiteral("s"), DbName);
    // Without an answer the boxes keep the limits the constructor gave them.
    if (!q.open())
        return;
    // Keys are the lower-case names the query returns, to match the names in kStoredCodes. Columns
    // without a character length, such as dates and numbers, come back null and are left out.
    QHash<QString, int> widths;
    for (int r = 0; r < q.rowCount(); ++r)
        if (!q.value(r, 1).isNull())
            widths.insert(q.value(r, 0).toString(), q.value(r, 1).toInt());
    // Narrows, never widens. A box limited to 6 stays at 6 for a column of 10 and drops to 3 for a
    // column of 3; a column not found gives 0 and changes nothing.
    auto limit = [&](QLineEdit* e, const QString& column) {
        if (e && widths.value(column) > 0)
            e->setMaxLength(std::min(e->maxLength(), widths.value(column)));
    };
    for (const auto& [field, column] : kStoredCodes)
        limit(codeEdit(QString::fromLatin1(field)), QString::fromLatin1(column));
    limit(slik_kode_valuta, QStringLiteral("kode_valuta"));
    limit(slik_keterangan, QStringLiteral("keterangan"));
}

// The argument macet must agree with the class the caller selects: with another class than "4",
// the next cb_slik_kolektiblitasExit clears the cause filled in here.
void Tfr_EntryKreditLapbulSID::fillStored(const std::function<QString(const char*)>& col, bool macet, const QDate& today)
{
    // The Exit handler follows each text so that it is looked up as if typed; this is also what
    // leaves Tag at 1.
    auto preset = [&](const char* field, const QString& value) {
        codeEdit(QString::fromLatin1(field))->setText(value);
        codeExit(QString::fromLatin1(field));
    };
    // Takes the first ten characters, so a time behind the date is ignored.
    auto date = [&](const char* column) { return QDate::fromString(col(column).left(10), QStringLiteral("yyyy-MM-dd")); };
    // Entries 0 to 10 of kStoredCodes, ending with slik_take_over_dari, are copied as they are;
    // the four after it have rules of their own below. The order differs from kCodes at this
    // point, where the source of funds comes first.
    for (int i = 0; i < 11; ++i)
        preset(kStoredCodes[i].first, col(kStoredCodes[i].second));
    // A row without a currency leaves the box as it is, which is IDR in a new dialog.
    if (!col("kode_valuta").trimmed().isEmpty())
        slik_kode_valuta->setText(col("kode_valuta"));
    preset("slik_sumber_dana",
           col("sumber_dana").trimmed().isEmpty() ? GetParam(QStringLiteral("SLIK_KODE_LJK"), QString()) : col("sumber_dana"));
    // The stored date is used only together with a stored cause: with macet true and a blank
    // cause, the box shows today.
    const bool cause = macet && !col("kode_sebab_macet").trimmed().isEmpty();
    preset("slik_kode_sebab_macet", macet ? col("kode_sebab_macet") : QString());
    slik_tgl_macet->setDate(cause ? date("tanggal_macet") : today);
    // Empty or non-numeric text gives 0 and a negative number is shown as 0; in both cases the
    // dates become today and the method is cleared.
    const int frequency = col("frekuensi_restrukturisasi").toInt();
    slik_frek_restrukturisasi->setValue(std::max(0, frequency));
    // Called directly because setting 0 over 0 emits no signal, and the method's requirement would
    // then keep its earlier state.
    slik_frek_restrukturisasiChange();
    slik_tgl_restrukturisasi_awal->setDate(frequency > 0 ? date("tanggal_restrukturisasi_awal") : today);
    slik_tgl_restrukturisasi_akhir->setDate(frequency > 0 ? date("tanggal_restrukturisasi_akhir") : today);
    preset("slik_kode_cara_restrukturisasi", frequency > 0 ? col("kode_cara_restrukturisasi_awal") : QString());
    preset("slik_kode_kondisi", col("kode_kondisi"));
    slik_tgl_kondisi->setDate(col("kode_kondisi").trimmed().isEmpty() ? today : date("tanggal_kondisi"));
    slik_keterangan->setText(col("keterangan"));
}

// Copies the boxes as they stand, without trimming or checking, and leaves the other members of r
// as the caller set them.
void Tfr_EntryKreditLapbulSID::readInto(loan::rules::SlikRowInput& r) const
{
    auto code = [&](const char* field) { return codeEdit(QString::fromLatin1(field))->text(); };
    r.kode_sifat_kredit = code("slik_sifat_kredit");
    r.kode_jenis_kredit = code("slik_jenis_kredit");
    r.kode_skim = code("slik_kode_skim");
    r.kode_kategori_debitur = code("slik_kategori_debitur");
    r.kode_jenis_penggunaan = code("slik_jenis_penggunaan");
    r.kode_orientasi_penggunaan = code("slik_orientasi_penggunaan");
    r.kode_sektor_ekonomi = code("slik_sektor_ekonomi");
    r.kode_kab_kota = code("slik_dati2");
    r.kode_valuta = slik_kode_valuta->text();
    r.jenis_suku_bunga = code("slik_jenis_suku_bunga");
    r.kredit_program_pemerintah = code("slik_program_pemerintah");
    r.takeover_dari = code("slik_take_over_dari");
    r.sumber_dana = code("slik_sumber_dana");
    // Read even while the box is hidden, so for a class other than "4" this is simply the date
    // left in it.
    r.tanggal_macet = slik_tgl_macet->date();
    r.kode_sebab_macet = code("slik_kode_sebab_macet");
    // With a frequency of 0 the two dates below still carry what their boxes show; the number is
    // what tells whether a restructuring took place.
    r.frekuensi_restrukturisasi = slik_frek_restrukturisasi->value();
    r.tanggal_restrukturisasi_awal = slik_tgl_restrukturisasi_awal->date();
    r.tanggal_restrukturisasi_akhir = slik_tgl_restrukturisasi_akhir->date();
    r.kode_cara_restrukturisasi = code("slik_kode_cara_restrukturisasi");
    r.kode_kondisi = code("slik_kode_kondisi");
    r.tanggal_kondisi = slik_tgl_kondisi->date();
    r.keterangan = slik_keterangan->text();
}
