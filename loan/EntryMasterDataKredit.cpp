/*
 * Builds and runs the entry dialog for a loan's master record: widgets are made from the model's
 * named fields, laid out on nine tab pages and kept in step with the model. User input goes
 * through guarded into the model, and its fieldChanged signal leads to refresh, which writes the
 * field's state back to the widget. The field name is the link throughout, as it keys controls_
 * and captions_ and selects buttons and handlers. While refresh writes, syncing_ is set so that
 * its own changes are not taken for input. Pickers hand the chosen record to the model.
 */
#include "loan/EntryMasterDataKredit.h"

#include "core/pickers/DaftarMemoAO.h"
#include "core/pickers/SlikCodePicker.h"
#include "customer/RegulatorPickers.h"

#include "core/AmountInput.h"
#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarDeposito.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/DaftarNasabah.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "loan/origination/MasterDataMB.h"
#include "security/ScreeningRelease.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using loan::EntryField;
using loan::FieldKind;

namespace {

// Code fields are picked or typed codes of a few characters.
bool isCodeField(const QString& name)
{
    // Decided by name alone, for addRow's widths. The slik_ prefix covers codes and descriptions
    // alike, so the descriptions are taken out again: slik_dati2 counts as a code, slik_nm_dati2
    // does not. A new code field with another prefix must be added here, or it is laid out as wide
    // text.
    return name.startsWith(QStringLiteral("kd_")) || name.startsWith(QStringLiteral("sandi_"))
        || name == u"kode_jenis_agunan" || name == u"kode_ikatan_agunan"
        || (name.startsWith(QStringLiteral("slik_")) && !name.startsWith(QStringLiteral("slik_nm_"))
            && name != u"slik_keterangan");
}

bool isAccountField(const QString& name)
{
    // The prefix also covers numbered fields such as no_rek_deposito2. The plain no_rekening does
    // not match, since its fifth to seventh characters are not "ek_", and so it keeps the full
    // width of a text field.
    return name.startsWith(QStringLiteral("no_rek_")) || name == u"status_no_rekening" || name == u"nasabah_id";
}

// A number as the form shows it: thousands separated, at its decimals.
QString shownNumber(const EntryField& x)
{
    // A field with more decimals than Amount carries is shown as the model's raw text, because
    // going through Amount could not keep the extra digits. Blank text is returned as it is, so an
    // empty number stays empty on the form.
    if (x.decimals > Amount::kDecimals || x.text.trimmed().isEmpty())
        return x.text;
    return Amount::fromText(x.text).toDisplay(x.decimals);
}

}  // namespace

Tfr_EntryMasterDataKredit::Tfr_EntryMasterDataKredit(QWidget* parent)
    : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryMasterDataKredit"));
    setWindowTitle(QStringLiteral("Entry Master Data Kredit"));
    resize(1060, 694);
    // Lets the model ask for a release without knowing about widgets: the callback supplies this
    // form as the parent and returns the answer to the model. It is set before FormCreate hands
    // control to the model.
    model.releaseWatchListHit = [this](const QString& name) { return ReleaseScreeningHit(this, name); };
    buildLayout();
    // The layout is built before this connection is made, so refresh finds its widgets in
    // controls_. The connections in turn come before FormCreate, so that requests the model emits
    // from there on are heard.
    connect(&model, &loan::LoanEntry::fieldChanged, this, &Tfr_EntryMasterDataKredit::refresh);
    connect(&model, &loan::LoanEntry::focusRequested, this, [this](const QString& name) {
        QWidget* w = control(name);
        if (!w)
            return;
        // Climbs from the field to the window and raises each ancestor that is a page of either
        // tab control. A field on the Apolo "Page 3" needs both: page3 is raised in sPageControl1
        // and then tab_apolo in PageControl1. Focus is given last, when the field's page is the
        // current one.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            for (QTabWidget* tabs : {PageControl1, sPageControl1})
                if (tabs->indexOf(p) >= 0)
                    tabs->setCurrentWidget(p);
        w->setFocus();
    });
    connect(&model, &loan::LoanEntry::pageRequested, this, [this](const QString& page) {
        // The model names pages by object name, which page() puts on the scroll area that is the
        // actual tab. An unknown name finds nothing and the current page stays.
        if (auto* w = PageControl1->findChild<QWidget*>(page))
            PageControl1->setCurrentWidget(w);
    });
    // The model's Tag is read when the signal arrives, not when the connection is made: 2 closes
    // the dialog as accepted, anything else as rejected. The close still passes through done,
    // where the model can refuse it.
    connect(&model, &loan::LoanEntry::closeRequested, this, [this] { done(model.Tag == 2 ? Accepted : Rejected); });
    FormCreate();
}

Tfr_EntryMasterDataKredit::~Tfr_EntryMasterDataKredit() = default;

// Runs a model or picker call made from a signal handler. Qt does not support exceptions that
// leave a slot and pass through its event loop, so a database error has to end here.
void Tfr_EntryMasterDataKredit::guarded(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const zdb::DbError& e) {
        // The operation stops where it threw, and nothing here undoes what it had already changed.
        // The caller carries on after guarded as if it had returned normally, so code that depends
        // on success belongs inside the operation.
        ShowMsg(2, e.message());
    }
}

// While an amount cannot be read, makeControl's handler passes nothing on and the model still
// holds its earlier value. Without the check the save would go ahead with that earlier number
// while the screen shows something else.
void Tfr_EntryMasterDataKredit::bt_saveClick()
{
    // An amount typed so that it cannot be read stops the save first.
    if (!ConfirmAmountFields(this))
        return;
    model.bt_saveClick();
}

QWidget* Tfr_EntryMasterDataKredit::makeControl(const QString& name, QWidget* parent)
{
    // One name means one widget. A second request returns the first widget and ignores the new
    // parent, so a field listed in two rows would be moved to the later row rather than appear
    // twice.
    if (QWidget* existing = controls_.value(name))
        return existing;
    // The kind, the choice items and the upper-case rule are read once, when the widget is made.
    // refresh does not carry these over, so a change to them in the model after this point does
    // not reach the widget.
    const EntryField& x = model.field(name);
    QWidget* w = nullptr;
    switch (x.kind) {
    case FieldKind::Text:
    case FieldKind::Number: {
        // An amount is core's amount field: the model hears only what reads
        // in the display format; what does not is refused when the field is
        // left and stops the save, never taken as 0 or as a guess.
        auto* amount = x.kind == FieldKind::Number && x.decimals <= Amount::kDecimals
            ? new AmountInput(parent, name, x.hint, x.decimals)
            : nullptr;
        auto* e = amount ? amount : new QLineEdit(parent);
        if (x.kind == FieldKind::Number)
            e->setAlignment(Qt::AlignRight);
        // Applied to the edit itself, so the letters are already changed in what the user sees and
        // need no conversion when the model's text is shown again.
        if (x.upperCase)
            ForceLetterCase(e, LetterCase::Upper);
        // textEdited is emitted for the user's edits and not for setText, so the texts written by
        // refresh do not come back as input. The name is captured by value because the handler
        // outlives this call.
        connect(e, &QLineEdit::textEdited, this, [this, name, amount](const QString& t) {
            if (syncing_)
                return;
            if (!amount) {
                guarded([&] { model.userInput(name, t); });
                return;
            }
            // The text is read at the decimals the field displays but handed on at
            // Amount::kDecimals, so the model gets the same form of number whether the field shows
            // two decimals or none. Unreadable text is dropped here without a message.
            const TypedAmount typed = ReadTypedAmount(t, amount->decimals());
            if (typed.ok())
                guarded([&] { model.userInput(name, typed.amount.toSql(Amount::kDecimals)); });
        });
        // A number is shown formatted once it is left.
        connect(e, &QLineEdit::editingFinished, this, [this, name] { refresh(name); });
        w = e;
        break;
    }
    case FieldKind::Memo: {
        auto* m = new QPlainTextEdit(parent);
        m->setMaximumHeight(54);
        // Unlike textEdited, textChanged also fires when the program replaces the text, so the
        // syncing_ test is needed to tell typing from refresh's own writes.
        connect(m, &QPlainTextEdit::textChanged, this, [this, name, m] {
            if (!syncing_)
                guarded([&] { model.userInput(name, m->toPlainText()); });
        });
        w = m;
        break;
    }
    case FieldKind::Date: {
        auto* d = new QDateEdit(parent);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        // A QDateEdit cannot be empty. Its lowest date doubles as the sign for "no date": refresh
        // sets 01/01/1900 when the model's date is invalid, so the two places must agree on the
        // value.
        d->setMinimumDate(QDate(1900, 1, 1));
        // dateChanged fires for setDate as well as for the user. Without the syncing_ test, the
        // 01/01/1900 shown for a missing date could be written into the model as a real date.
        connect(d, &QDateEdit::dateChanged, this, [this, name](const QDate& v) {
            if (!syncing_)
                guarded([&] { model.userDate(name, v); });
        });
        w = d;
        break;
    }
    case FieldKind::Check: {
        auto* c = new QCheckBox(parent);
        // clicked is emitted for the user's action and not for setChecked, which is why no
        // syncing_ test is needed here.
        connect(c, &QCheckBox::clicked, this, [this, name](bool v) { guarded([&] { model.userChecked(name, v); }); });
        w = c;
        break;
    }
    case FieldKind::Choice: {
        auto* c = new QComboBox(parent);
        c->addItems(x.items);
        // activated reports a choice made by the user, even when the same item is chosen again,
        // and stays silent for setCurrentIndex. The model is given the position in the list and
        // not the item's text.
        connect(c, &QComboBox::activated, this, [this, name](int i) { guarded([&] { model.userIndex(name, i); }); });
        w = c;
        break;
    }
    case FieldKind::Label: w = new QLabel(parent); break;
    // Buttons are created without a handler, because what a click does depends on the button;
    // buildLayout connects them by name once the controls exist. A caption of "..." marks a picker
    // button, which becomes the smaller tool button.
    case FieldKind::Button: {
        QAbstractButton* b = nullptr;
        if (x.text == u"...") {
            auto* t = new QToolButton(parent);
            t->setText(x.text);
            b = t;
        } else {
            b = new QPushButton(x.text, parent);
        }
        w = b;
        break;
    }
    }
    w->setObjectName(name);
    // The field name serves as key and as object name. Later look-ups by name depend on this
    // entry, so a widget that is made elsewhere has to be inserted by hand, as is done for
    // GroupBox10.
    controls_.insert(name, w);
    return w;
}

// The box always gets a QGridLayout. buildLayout casts the box's layout back to that type without
// checking, so another kind of layout here would break the code that fills it.
QGroupBox* Tfr_EntryMasterDataKredit::group(QWidget* parent, const char* name, const QString& title)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(g);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return g;
}

void Tfr_EntryMasterDataKredit::addRow(QGridLayout* grid, int row, int column, const QString& caption,
                                       const QStringList& fields)
{
    // The widgets are created on the widget that owns the grid, so the grid must already be
    // installed on it. One logical column takes two grid columns, the caption and its fields:
    // column 0 uses 0 and 1, column 1 uses 2 and 3.
    QWidget* host = grid->parentWidget();
    QLabel* label = nullptr;
    // A caption with a leading "@" is the name of a model field and not text to show. "@LabelPot1"
    // gives the widget of field LabelPot1, whose text and visibility then come from the model.
    // That field must be of the Label kind, as the cast is not checked.
    if (caption.startsWith(u'@')) {
        label = static_cast<QLabel*>(makeControl(caption.mid(1), host));
    } else {
        label = new QLabel(caption, host);
    }
    grid->addWidget(label, row, column * 2);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    bool anyWide = false;
    for (const QString& f : fields) {
        QWidget* w = makeControl(f, host);
        const FieldKind kind = model.field(f).kind;
        // Text and memo fields start out wide. Numbers and dates are sized by kind before the name
        // is looked at, so a date whose name starts with slik_ gets a date's width and not the
        // narrow one meant for codes.
        bool wide = kind == FieldKind::Text || kind == FieldKind::Memo;
        if (kind == FieldKind::Number) {
            w->setMinimumWidth(110);
            w->setMaximumWidth(150);
        } else if (kind == FieldKind::Date) {
            w->setMinimumWidth(110);
            w->setMaximumWidth(130);
        } else if (isCodeField(f)) {
            // A code is short; its description beside it takes the room.
            w->setMaximumWidth(70);
            wide = false;
        } else if (isAccountField(f)) {
            w->setMinimumWidth(120);
            w->setMaximumWidth(170);
            wide = false;
        }
        // An amount without a hint of its own is named by its row's caption.
        if (auto* amount = qobject_cast<AmountInput*>(w); amount && model.field(f).hint.isEmpty() && !caption.startsWith(u'@'))
            amount->setCaption(caption);
        // Wide fields share the spare width of the row, while the others keep to their limits. In
        // a row of code, button and description the code stays at 70 pixels at most and the
        // description takes the rest.
        line->addWidget(w, wide ? 1 : 0);
        anyWide = anyWide || wide;
    }
    // Without a wide field nothing would absorb the spare width and the short fields would be
    // spread across the row. The stretch at the end keeps them next to their caption.
    if (!anyWide)
        line->addStretch(1);
    grid->addLayout(line, row, column * 2 + 1);
    // The caption is filed under the row's first field, and refresh shows or hides the two
    // together. Captions that are model fields are left out because they have a visibility of
    // their own, and two owners would overwrite each other.
    if (!fields.isEmpty() && !caption.startsWith(u'@'))
        captions_.insert(fields.first(), label);
}

// The order matters: the header, the pages and the footer create the controls, and the second half
// connects them by name. A handler for a control has to be connected after the row that creates
// it.
void Tfr_EntryMasterDataKredit::buildLayout()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);

    // Header.
    auto* sPanel0 = new QWidget(this);
    sPanel0->setObjectName(QStringLiteral("sPanel0"));
    auto* head = new QHBoxLayout(sPanel0);
    auto* caption = static_cast<QLabel*>(makeControl(QStringLiteral("sLabelCaption"), sPanel0));
    QFont big = caption->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    caption->setFont(big);
    head->addWidget(caption, 1);
    head->addWidget(new QLabel(QStringLiteral("Status Verifikasi"), sPanel0));
    head->addWidget(makeControl(QStringLiteral("cb_verifikasi"), sPanel0));
    head->addWidget(new QLabel(QStringLiteral("(1:OK)"), sPanel0));
    outer->addWidget(sPanel0);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(PageControl1, 1);
    // Each page is a scroll area around a body widget, so a page taller than the window can still
    // be reached. The object name goes on the scroll area, which is the tab itself, while the
    // caller gets the body to fill.
    auto page = [this](const char* name, const QString& title) {
        auto* scroll = new QScrollArea(PageControl1);
        scroll->setObjectName(QString::fromLatin1(name));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* body = new QWidget(scroll);
        auto* v = new QVBoxLayout(body);
        v->setContentsMargins(4, 4, 4, 4);
        scroll->setWidget(body);
        PageControl1->addTab(scroll, title);
        return body;
    };
    auto gridOf = [](QGroupBox* g) { return static_cast<QGridLayout*>(g->layout()); };
    // Fills one logical column of a box from row 0 down. An empty row below the last one takes the
    // spare height: "Data Pokok" has 14 rows, 0 to 13, so row 14 is stretched and the fields stay
    // together at the top.
    auto rows = [&](QGroupBox* g, int column, const std::vector<std::pair<QString, QStringList>>& list) {
        int r = 0;
        QGridLayout* grid = gridOf(g);
        for (const auto& [cap, fields] : list)
            addRow(grid, r++, column, cap, fields);
        // The rows stay together at the top; the fields take the width.
        grid->setRowStretch(std::max(r, grid->rowCount()), 1);
        // The stretch goes to the field half of the logical column, so for column 1 that is grid
        // column 3. The captions keep the width of their text.
        grid->setColumnStretch(column * 2 + 1, 1);
    };
    using L = QStringList;

    // 1. Data Kredit.
    QWidget* p1 = page("tab_datakredit", QStringLiteral("Data Kredit"));
    auto* top = new QHBoxLayout;
    QGroupBox* pokok = group(p1, "sGroupBox4", QStringLiteral("Data Pokok"));
    rows(pokok, 0,
         {{QStringLiteral("Nasabah ID"), L{"nasabah_id", "bt_search_nasabah"}},
          {QStringLiteral("Nama Nasabah"), L{"nm_nasabah"}},
          {QStringLiteral("Alamat"), L{"alamat"}},
          {QStringLiteral("No Rekening"), L{"no_rekening"}},
          {QStringLiteral("No SPK"), L{"no_spk"}},
          {QStringLiteral("Tgl Pencairan"), L{"tgl_cair"}},
          {QStringLiteral("Jml Pinjaman"), L{"jml_pinjaman"}},
          {QStringLiteral("No Alternatif"), L{"no_alternatif"}},
          {QStringLiteral("App ID"), L{"application_id", "bt_search_memoAO"}},
          {QStringLiteral("Tgl Perjanjian"), L{"tgl_pengikatan"}},
          {QStringLiteral("Kode Integrasi"), L{"kd_integrasi", "bt_integrasi", "nm_integrasi"}},
          {QStringLiteral("Kode Produk"), L{"kd_produk", "bt_produk", "nm_produk"}},
          {QStringLiteral("Area Kerja"), L{"kd_kantor", "bt_kantor", "nm_kantor"}},
          {QStringLiteral("Sumber Dana"), L{"kd_sumberdana", "bt_sumberdana", "nm_sumberdana"}}});
    QGroupBox* jangka = group(p1, "sGroupBox2", QStringLiteral("Jangka Waktu, Type Kolektibilitas, Periode Type Angsuran"));
    // Rows with an "@" caption can be hidden or renamed by the model. Caption and field are
    // separate model fields there, so both have to be hidden for the row to disappear.
    rows(jangka, 0,
         {{QStringLiteral("@Label16"), L{"jml_suku_bunga", "jml_markup", "Label17"}},
          {QStringLiteral("Type Suku Bunga"), L{"cb_typesukubunga"}},
          {QStringLiteral("@Lblsuku_bunga_konversi"), L{"jml_suku_bunga_konversi", "Label129"}},
          {QStringLiteral("Jml Angsuran/Tagihan"), L{"jml_angsuran"}},
          {QStringLiteral("kali, Setiap"), L{"freq_tagihan", "kd_satuanwaktu", "bt_satuanwaktu", "nm_satuanwaktu"}},
          {QStringLiteral("Tgl Tagihan"), L{"tgl_tagih"}},
          {QStringLiteral("Grace Periode"), L{"grace_periode"}},
          {QStringLiteral("Tgl Jatuh Tempo"), L{"tgl_jt_tempo"}},
          {QStringLiteral("Type Kolektibilitas"), L{"kd_typekolek", "bt_typekolek", "nm_typekolek"}},
          {QStringLiteral("Type Angsuran"), L{"kd_typekredit", "bt_typekredit", "nm_typekredit"}},
          {QStringLiteral("In Advance"), L{"chk_is_advance"}},
          {QStringLiteral("@Lblsuku_bunga2"), L{"jml_suku_bunga2", "Label99"}},
          {QStringLiteral("@Lblsuku_bunga3"), L{"jml_suku_bunga3", "Label42"}},
          {QStringLiteral("@Lblpersenpokok1"), L{"persen_pokok1"}},
          {QStringLiteral("@Lblpersenpokok2"), L{"persen_pokok2"}},
          {QStringLiteral("@Lblpersenpokok3"), L{"persen_pokok3"}},
          {QStringLiteral("@Lblangsuran1"), L{"jml_angsuran1"}},
          {QStringLiteral("@Lblangsuran2"), L{"jml_angsuran2"}},
          {QStringLiteral("@Lblangsuran3"), L{"jml_angsuran3"}},
          {QStringLiteral("@LblAngsuranper"), L{"jml_angsuran_per"}},
          {QStringLiteral("@LblPinjaman1"), L{"jml_pinjaman1"}},
          {QStringLiteral("@LblPinjaman2"), L{"jml_pinjaman2"}},
          {QStringLiteral("@LblPinjaman3"), L{"jml_pinjaman3"}}});
    static_cast<QCheckBox*>(control(QStringLiteral("chk_is_advance")))->setText(QStringLiteral("In Advance"));
    // This tooltip is set on the widget and not in the model. It survives because refresh leaves
    // the tooltip of a check box alone when the model has no hint for it.
    control(QStringLiteral("chk_is_advance"))
        ->setToolTip(QStringLiteral("In Advance: bunga dibayar di awal periode; In Arrear: di akhir periode"));
    top->addWidget(pokok, 1);
    top->addWidget(jangka, 1);
    p1->layout()->addItem(top);
    QGroupBox* potongan = group(p1, "GroupBox1", QStringLiteral("Potongan-potongan Pada Saat Pencairan / Dropping"));
    // The box is filled in two passes: the named deductions go into the left column and the list
    // built below into the right one.
    rows(potongan, 0,
         {{QStringLiteral("@LabelPotProvisi"), L{"jml_persen_provisi", "jml_provisi"}},
          {QStringLiteral("@LabelPotAdm"), L{"jml_persen_adm", "jml_adm"}},
          {QStringLiteral("@LabelPotBiayaTransaksi"), L{"jml_persen_biaya", "jml_biaya_transaksi"}},
          {QStringLiteral("Keterangan"), L{"ket_biaya"}},
          {QStringLiteral("@LabelPotMaterai"), L{"jml_materai"}},
          {QStringLiteral("@LabelPotTabWajib"), L{"jml_tab_wajib"}},
          {QStringLiteral("@LabelPotFoto"), L{"jml_pot_foto"}},
          {QStringLiteral("@LabelPotNotaris"), L{"jml_pot_notaris"}},
          {QStringLiteral("Future Value"), L{"future_value"}}});
    std::vector<std::pair<QString, QStringList>> deductions;
    // Counts from 0 for the field list and from 1 for the captions: i = 0 pairs LabelPot1 with the
    // first entry of DeductionFields, and i = 11 pairs LabelPot12 with the twelfth. The list must
    // therefore hold at least 12 entries in the order of the labels.
    for (int i = 0; i < 12; ++i)
        deductions.push_back({QStringLiteral("@LabelPot%1").arg(i + 1), L{loan::DeductionFields()[i]}});
    // The empty caption still makes a blank label, which keeps the button in the same grid column
    // as the fields above it.
    deductions.push_back({QString(), L{"bt_TransNDK"}});
    rows(potongan, 1, deductions);
    p1->layout()->addWidget(potongan);
    // The cast relies on page() having given the body a QVBoxLayout. The stretch at the end
    // collects the spare height, so the boxes keep their natural size.
    static_cast<QVBoxLayout*>(p1->layout())->addStretch(1);

    // 2. Data Jaminan.
    QWidget* p2 = page("tab_datajaminan", QStringLiteral("Data Jaminan"));
    QGroupBox* g3 = group(p2, "GroupBox3", QStringLiteral("Yang Harus Dibayar Setiap Kali Angsuran di Luar Pokok dan Bunga"));
    rows(g3, 0,
         {{QStringLiteral("Potongan Tabungan"), L{"jml_potongan_tabungan"}},
          {QStringLiteral("No. Rek. Simpanan Wajib"), L{"no_rek_tab_wajib", "bt_search_tab2", "nm_rek_tab_wajib"}},
          {QStringLiteral("Denda"), L{"jml_persen_denda"}},
          {QStringLiteral("Adm / Bulan"), L{"jml_persen_adm_perbulan", "jml_adm_perbulan"}}});
    p2->layout()->addWidget(g3);
    QGroupBox* g13 = group(p2, "GroupBox13", QStringLiteral("Rek. Tabungan Untuk Realisasi/Angsuran"));
    rows(g13, 0,
         {{QStringLiteral("No. Rek. Simpanan"), L{"no_rek_tab", "bt_search_tab1", "nm_rek_tab"}},
          {QStringLiteral("@LabelSaldoTabungan"), L{"jml_saldo_tabungan"}}});
    p2->layout()->addWidget(g13);
    QGroupBox* g14 = group(p2, "GroupBox14", QStringLiteral("Rek. Deposito Yang Dijaminkan"));
    rows(g14, 0,
         {{QStringLiteral("No. Rek. Deposito "), L{"no_rek_deposito", "bt_search_deposito", "nm_rek_deposito"}},
          {QStringLiteral("Saldo Deposito"), L{"jml_saldo_deposito"}},
          {QStringLiteral("Saldo Yang Dijaminkan"), L{"jml_saldo_yang_dijaminkan"}},
          {QStringLiteral("No. Rek. Deposito 2"), L{"no_rek_deposito2", "bt_search_deposito2", "nm_rek_deposito2"}},
          {QStringLiteral("Saldo Deposito 2"), L{"jml_saldo_deposito2"}},
          {QStringLiteral("Saldo Yang Dijaminkan 2"), L{"jml_saldo_yang_dijaminkan2"}}});
    p2->layout()->addWidget(g14);
    QGroupBox* g5 = group(p2, "sGroupBox5", QStringLiteral("Info Kredit Perpanjangan"));
    rows(g5, 0,
         {{QStringLiteral("Status Kredit"), L{"cb_status_kredit"}},
          {QStringLiteral("No Rekening"), L{"status_no_rekening", "bt_search_rek_kredit", "status_nama_nasabah"}},
          {QStringLiteral("Kolektibiltas"), L{"cb_status_kolektibilitas"}},
          {QStringLiteral("Baki Debet"), L{"status_jml_saldo_baki_debet"}},
          {QStringLiteral("Suku Bunga"), L{"suku_bunga_no_rek_old"}},
          {QStringLiteral("Tunggakan Bunga"), L{"tunggakan_bunga_no_rek_old"}}});
    rows(g5, 1,
         {{QStringLiteral("Tunggakan Denda"), L{"tunggakan_denda_no_rek_old"}},
          {QStringLiteral("Tunggakan Lainnya"), L{"tunggakan_lainnya_no_rek_old"}},
          {QStringLiteral("Tunggakan hari"), L{"tunggakan_hari_no_rek_old"}},
          {QStringLiteral("Total Tunggakan"), L{"tunggakan_no_rek_old"}},
          {QStringLiteral("No Adendum"), L{"no_addendum_no_rek_old"}},
          {QStringLiteral("Tanggal Adendum"), L{"dt_tgl_addendum_no_rek_old"}}});
    p2->layout()->addWidget(g5);
    static_cast<QVBoxLayout*>(p2->layout())->addStretch(1);

    // 3. Jadwal Angsuran.
    QWidget* p3 = page("tab_jadwalangsuran", QStringLiteral("Jadwal Angsuran"));
    DBGrid1 = new zgrid::DataGrid(p3);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid works on the model's own query object and not on a copy, so the rows it shows are
    // those of the query the model works with.
    DBGrid1->setQuery(&model.MyQJadwalAngsuran);
    DBGrid1->setColumns({{QStringLiteral("tgl_trans"), QStringLiteral("Tgl. Jt. Tempo")},
                         {QStringLiteral("angsuran_ke"), QStringLiteral("Angsuran Ke")},
                         {QStringLiteral("angsuran_pokok"), QStringLiteral("Jumlah Pokok"), zgrid::CellFormat::Amount},
                         {QStringLiteral("angsuran_bunga"), QStringLiteral("Jumlah Bunga"), zgrid::CellFormat::Amount},
                         {QStringLiteral("jumlah"), QStringLiteral("Jumlah Angsuran"), zgrid::CellFormat::Amount},
                         {QStringLiteral("adm"), QStringLiteral("Adm"), zgrid::CellFormat::Amount}});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns 2 to 5 are the four amount columns in the list above, from the principal to adm. The
    // positions follow that list, so inserting a column before them means changing the range.
    for (int c = 2; c <= 5; ++c)
        DBGrid1->setColumnWidth(c, 130);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    DBGrid1->setOrderText(QStringLiteral("tgl_trans"));
    ApplySessionLook(DBGrid1);
    // Sorting is set to manual, so a click on a title does not reorder the rows by itself. The
    // column position is turned into the field name and the model decides what to do with it.
    // tgl_trans is the order the grid is given at the start.
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int column, const QString&) {
        guarded([&] { model.DBGrid1TitleClick(DBGrid1->fieldAt(column)); });
    });
    p3->layout()->addWidget(DBGrid1);
    auto* totals = new QWidget(p3);
    auto* tg = new QGridLayout(totals);
    addRow(tg, 0, 0, QStringLiteral("Jml Record"), L{"jml_rec"});
    addRow(tg, 0, 1, QStringLiteral("Jml Pokok"), L{"jml_pokok"});
    addRow(tg, 0, 2, QStringLiteral("Jml Bunga"), L{"jml_bunga"});
    addRow(tg, 1, 0, QStringLiteral("Efektif Interest Rate (EIR)"), L{"jml_eir_bulan"});
    // Logical column 2 puts the button under the interest total, in grid columns 4 and 5. The
    // middle of the second row stays empty.
    addRow(tg, 1, 2, QString(), L{"bt_reset_jadwal"});
    p3->layout()->addWidget(totals);

    // 4. Data Pelengkap.
    QWidget* p4 = page("tab_datapelengkap", QStringLiteral("Data Pelengkap"));
    QGroupBox* g6 = group(p4, "GroupBox6", QStringLiteral("Pengelompokan Intern"));
    std::vector<std::pair<QString, QStringList>> groupRows;
    // Seven rows follow one naming pattern: i = 3 gives the caption LabelGroup3, the field
    // nm_group3 and the button bt_group3. The click handlers are connected further down and rely
    // on the same pattern.
    for (int i = 1; i <= 7; ++i)
        groupRows.push_back({QStringLiteral("@LabelGroup%1").arg(i),
                             L{QStringLiteral("nm_group%1").arg(i), QStringLiteral("bt_group%1").arg(i)}});
    rows(g6, 0, groupRows);
    rows(g6, 1,
         {{QStringLiteral("Account Officer RO"), L{"nm_ao_ro", "bt_ao_ro"}},
          {QStringLiteral("Chanelling"), L{"nm_chanelling", "bt_chanelling"}},
          {QStringLiteral("Sales Officer"), L{"nm_so", "bt_so"}},
          {QStringLiteral("Rekomendasi"), L{"chk_rekomendasi_CA", "jml_rekomendasi_ca"}},
          {QStringLiteral("Keterangan CA"), L{"ket_rekomendasi_ca"}}});
    control(QStringLiteral("chk_rekomendasi_CA"))->setToolTip(QStringLiteral("Harap di CheckList jika direkomendasikan oleh CA"));
    p4->layout()->addWidget(g6);
    auto* insurance = new QHBoxLayout;
    QGroupBox* g7 = group(p4, "GroupBox7", QStringLiteral("Asuransi Jaminan"));
    rows(g7, 0,
         {{QStringLiteral("Nama Asuransi"), L{"kd_kreasuransi", "bt_kreasuransi", "nm_kreasuransi"}},
          {QStringLiteral("Nilai Pertanggungan"), L{"jml_nilai_pertanggungan"}},
          {QStringLiteral("Jangka Waktu"), L{"jml_jkw_asuransi"}},
          {QStringLiteral("Tanggal Jt Tempo"), L{"tgl_jt_asuransi"}}});
    QGroupBox* gj = group(p4, "sGroupBox7", QStringLiteral("Auransi Jiwa"));
    rows(gj, 0,
         {{QStringLiteral("Nama Asuransi"), L{"kd_kreasuransi_jiwa", "bt_kreasuransi_jiwa", "nm_kreasuransi_jiwa"}},
          {QStringLiteral("Nilai Pertanggungan"), L{"jml_nilai_pertanggungan_jiwa"}},
          {QStringLiteral("Jangka Waktu"), L{"jml_jkw_asuransi_jiwa"}},
          {QStringLiteral("Tanggal Jt Tempo"), L{"tgl_jt_asuransi_jiwa"}},
          {QStringLiteral("Berat Badan"), L{"jml_berat_badan_asuransi_jiwa"}},
          {QStringLiteral("Tinggi Badan"), L{"jml_tinggi_badan_asuransi_jiwa"}},
          {QStringLiteral("Umur Nasabah"), L{"umur_nasabah"}}});
    insurance->addWidget(g7, 1);
    insurance->addWidget(gj, 1);
    p4->layout()->addItem(insurance);
    auto* spouse = new QHBoxLayout;
    QGroupBox* g8 = group(p4, "GroupBox8", QStringLiteral("Data Pasangan Suami/Istri"));
    rows(g8, 0,
         {{QStringLiteral("Nama"), L{"nama_pasangan"}},
          {QStringLiteral("No K.T.P"), L{"no_ktp_pasangan"}},
          {QStringLiteral("Pekerjaan"), L{"pekerjaan_pasangan"}},
          {QStringLiteral("Alamat"), L{"alamat_pasangan"}},
          {QStringLiteral("Status"), L{"cb_pasangan"}}});
    QGroupBox* gn = group(p4, "sGroupBox6", QStringLiteral("Pendapatan Notaris"));
    rows(gn, 0,
         {{QStringLiteral("Jml Pendapatan"), L{"jml_pendapatan_notaris"}},
          {QStringLiteral("Keterangan"), L{"keterangan"}},
          {QStringLiteral("Tujuan Usaha"), L{"tujuan_usaha"}}});
    spouse->addWidget(g8, 1);
    spouse->addWidget(gn, 1);
    p4->layout()->addItem(spouse);
    static_cast<QVBoxLayout*>(p4->layout())->addStretch(1);

    // 5. Data Penjamin dan Paripasu.
    QWidget* p5 = page("tab_penjamin", QStringLiteral("Data Penjamin dan Paripasu"));
    auto* guarantors = new QHBoxLayout;
    QGroupBox* gp = group(p5, "GroupBox5", QStringLiteral("Data Penjamin"));
    rows(gp, 0,
         {{QStringLiteral("Nama"), L{"nama_penjamin"}},
          {QStringLiteral("Pekerjaan"), L{"pekerjaan_penjamin"}},
          {QStringLiteral("Identitas"), L{"no_identitas_penjamin"}},
          {QStringLiteral("N.P.W.P"), L{"npwp_penjamin"}},
          {QStringLiteral("Alamat"), L{"alamat_penjamin"}}});
    QGroupBox* gpp = group(p5, "sGroupBox1", QStringLiteral("Data Pasangan Suami/Istri Penjamin"));
    rows(gpp, 0,
         {{QStringLiteral("Nama"), L{"nama_pasangan_penjamin"}},
          {QStringLiteral("No K.T.P"), L{"no_ktp_pasangan_penjamin"}},
          {QStringLiteral("Pekerjaan"), L{"pekerjaan_pasangan_penjamin"}},
          {QStringLiteral("Alamat"), L{"alamat_pasangan_penjamin"}},
          {QStringLiteral("Status"), L{"cb_pasangan_penjamin"}}});
    guarantors->addWidget(gp, 1);
    guarantors->addWidget(gpp, 1);
    p5->layout()->addItem(guarantors);
    QGroupBox* gpar = group(p5, "sGroupBox3", QStringLiteral("Paripasu - Rek. Kredit"));
    // Puts the two buttons into row 0 of the box. The grid is added by hand in row 1 and spans
    // both the caption and the field column, so that it takes the full width.
    addRow(gridOf(gpar), 0, 0, QString(), L{"bt_tambah", "bt_hapus"});
    DBGrid2 = new zgrid::DataGrid(gpar);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setQuery(&model.MyQKreParipasu);
    DBGrid2->setColumns({{QStringLiteral("no_rek_paripasu"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama  Nasabah")},
                         {QStringLiteral("deskripsi_produk"), QStringLiteral("Nama Produk")},
                         {QStringLiteral("pokok_saldo_akhir"), QStringLiteral("Baki Debet"), zgrid::CellFormat::Amount},
                         {QStringLiteral("jml_angsuran"), QStringLiteral("Jml Pinjaman")},
                         {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jt. Tempo")},
                         {QStringLiteral("jml_pinjaman"), QStringLiteral("Jumlah Pinjaman"), zgrid::CellFormat::Amount},
                         {QStringLiteral("tgl_pengikatan"), QStringLiteral("Tgl Pengikatan")}});
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGrid2);
    gridOf(gpar)->addWidget(DBGrid2, 1, 0, 1, 2);
    p5->layout()->addWidget(gpar);

    // 6. Data Agunan.
    QWidget* p6 = page("tab_dataagunan", QStringLiteral("Data Agunan"));
    QGroupBox* g10 = group(p6, "GroupBox10", QStringLiteral("Rincian Agunan"));
    // The box comes from group() and not from makeControl, so it is entered by hand. This lets
    // refresh apply the state of the model field GroupBox10 to it, and in Qt disabling or hiding
    // the box does the same to the buttons and the list inside.
    controls_.insert(QStringLiteral("GroupBox10"), g10);
    addRow(gridOf(g10), 0, 0, QString(), L{"bt_buat_agunan", "bt_koreksi_agunan", "bt_hapus_agunan", "bt_tambah_agunan"});
    DBGrid4 = new zgrid::DataGrid(g10);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    DBGrid4->setQuery(&model.MyQDaftarAgunan);
    DBGrid4->setColumns({{QStringLiteral("agunan_id"), QStringLiteral("Agunan ID")},
                         {QStringLiteral("deskripsi_ringkas"), QStringLiteral("Deskripsi")},
                         {QStringLiteral("no_rekening_agunan"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("nilai_agunan"), QStringLiteral("Nilai Agunan"), zgrid::CellFormat::Amount}});
    DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Pairs a column position with a width in pixels. The positions follow the column list above,
    // where 1 is the description and gets the most room.
    for (auto [column, width] : {std::pair{0, 110}, std::pair{1, 520}, std::pair{2, 120}, std::pair{3, 140}})
        DBGrid4->setColumnWidth(column, width);
    ApplySessionLook(DBGrid4);
    gridOf(g10)->addWidget(DBGrid4, 1, 0, 1, 2);
    p6->layout()->addWidget(g10);
    QGroupBox* g9 = group(p6, "GroupBox9", QStringLiteral("Rangkuman"));
    rows(g9, 0,
         {{QStringLiteral("Jenis Agunan"), L{"kode_jenis_agunan", "bt_kode_jenis_agunan", "nm_jenis_agunan"}},
          {QStringLiteral("Ikatan Agunan"), L{"kode_ikatan_agunan", "bt_kode_ikatan_agunan", "nm_ikatan_agunan"}},
          {QStringLiteral("Jmlh Agunan"), L{"jml_quantum_agunan"}},
          {QStringLiteral("No SPPK"), L{"no_sppk"}},
          {QStringLiteral("Tanggal Penilaian Agunan"), L{"tgl_penilaian"}}});
    rows(g9, 1,
         {{QStringLiteral("Nilai Taksasi"), L{"nilai_taksasi"}},
          {QStringLiteral("Nilai N.J.O.P"), L{"nilai_njop"}},
          {QStringLiteral("Harga Pasar"), L{"harga_pasar"}},
          {QStringLiteral("Nilai APHT"), L{"nilai_apht"}},
          {QStringLiteral("Persen Dijamin"), L{"persen_dijamin"}}});
    p6->layout()->addWidget(g9);

    // 7. SLIK.
    QWidget* p7 = page("tab_dataslik", QStringLiteral("SLIK"));
    QGroupBox* g8s = group(p7, "sGroupBox8", QStringLiteral("SLIK"));
    // Derives a whole row from the code field's name: "slik_dati2" gives the field slik_dati2, the
    // button bt_slik_dati2 and the description slik_nm_dati2. The model must know all three names,
    // and the connections below rely on the same "bt_" prefix.
    auto slikCode = [](const char* caption, const char* code) {
        const QString c = QString::fromLatin1(code);
        return std::pair<QString, QStringList>{QString::fromLatin1(caption),
                                               L{c, QStringLiteral("bt_") + c,
                                                 QString(c).replace(QStringLiteral("slik_"), QStringLiteral("slik_nm_"))}};
    };
    rows(g8s, 0,
         {slikCode("Sifat Kredit/Pembiayaan", "slik_sifat_kredit"), slikCode("Kode Jenis Kredit", "slik_jenis_kredit"),
          slikCode("Kode Skim", "slik_kode_skim"), slikCode("Kategori Debitur", "slik_kategori_debitur"),
          slikCode("Jenis Penggunaan", "slik_jenis_penggunaan"), slikCode("Orientasi Penggunaan", "slik_orientasi_penggunaan"),
          slikCode("Sektor Ekonomi", "slik_sektor_ekonomi"), slikCode("Kode Dati 2 Penggunaan", "slik_dati2"),
          {QStringLiteral("Kode Valuta"), L{"slik_kode_valuta"}},
          slikCode("Jenis Suku Bunga", "slik_jenis_suku_bunga"), slikCode("Kredit Prog. Pemerintah", "slik_program_pemerintah"),
          slikCode("Take Over Dari", "slik_take_over_dari"), slikCode("Sumber Dana", "slik_sumber_dana")});
    rows(g8s, 1,
         {{QStringLiteral("Kode Kolektibilitas"), L{"cb_slik_kolektiblitas"}},
          slikCode("Kode Sebab Macet", "slik_kode_sebab_macet"),
          {QStringLiteral("Tanggal Macet"), L{"slik_tgl_macet"}},
          {QStringLiteral("Frekuensi Restrukturisasi"), L{"slik_frek_restrukturisasi"}},
          {QStringLiteral("Tgl Restrukturisasi Awal"), L{"slik_tgl_restrukturisasi_awal"}},
          {QStringLiteral("Tgl Restrukturisasi Akhir"), L{"slik_tgl_restrukturisasi_akhir"}},
          slikCode("Kode Cara Restrukturisasi", "slik_kode_cara_restrukturisasi"),
          slikCode("Kode Kondisi", "slik_kode_kondisi"),
          {QStringLiteral("Tanggal Kondisi"), L{"slik_tgl_kondisi"}},
          {QStringLiteral("Nilai Proyek"), L{"slik_nilai_proyek"}},
          {QStringLiteral("Keterangan"), L{"slik_keterangan"}}});
    p7->layout()->addWidget(g8s);
    static_cast<QVBoxLayout*>(p7->layout())->addStretch(1);

    // 8. Apolo, with its four sub-pages.
    QWidget* p8 = page("tab_apolo", QStringLiteral("Apolo"));
    // Must be assigned before subPage is called, as the lambda adds its pages to this control. The
    // focus handler in the constructor also uses it to raise the right sub-page.
    sPageControl1 = new QTabWidget(p8);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    p8->layout()->addWidget(sPageControl1);
    // Unlike page(), this makes the tab a plain widget without a scroll area of its own, since the
    // Apolo page around it already scrolls. It returns the grid, because the rows go straight onto
    // the page without a group box.
    auto subPage = [this](const char* name, const QString& title) {
        auto* w = new QWidget(sPageControl1);
        w->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(w);
        grid->setVerticalSpacing(3);
        sPageControl1->addTab(w, title);
        return grid;
    };
    // The counterpart of slikCode, but the description gets a plain "nm_" prefix in front of the
    // whole name: "sandi_bank" gives bt_sandi_bank and nm_sandi_bank.
    auto sandi = [](const char* caption, const char* code) {
        const QString c = QString::fromLatin1(code);
        return std::pair<QString, QStringList>{QString::fromLatin1(caption), L{c, QStringLiteral("bt_") + c, QStringLiteral("nm_") + c}};
    };
    // Each sub-page has one column of rows. The row after the last one is stretched, so eight rows
    // fill 0 to 7 and row 8 takes the spare height.
    auto apoloRows = [&](QGridLayout* grid, const std::vector<std::pair<QString, QStringList>>& list) {
        int r = 0;
        for (const auto& [cap, fields] : list)
            addRow(grid, r++, 0, cap, fields);
        grid->setRowStretch(r, 1);
    };
    apoloRows(subPage("page1", QStringLiteral("Page 1")),
              {{QStringLiteral("Kode Kelompok Kredit"), L{"kode_kelompok_kredit"}}, sandi("Jenis", "sandi_jenis"),
               sandi("Status Restrukturisasi", "sandi_status_restrukturisasi"),
               sandi("Jenis Penggunaan", "sandi_jenis_penggunaan_apolo"), sandi("Hubungan dengan Bank", "sandi_hubungan_bank"),
               sandi("Sumber Dana Pelunasan", "sandi_sumber_dana_pelunasan"),
               sandi("Periode Pembayaran Pokok", "sandi_periode_pembayaran_pokok"),
               sandi("Periode Pembayaran Bunga", "sandi_periode_pembayaran_bunga")});
    apoloRows(subPage("page2", QStringLiteral("Page 2")),
              {{QStringLiteral("Angsuran Pokok Pertama"), L{"tgl_angsuran_pokok_pertama"}}, sandi("Kualitas", "sandi_kualitas"),
               sandi("Jenis Debitur", "sandi_jenis_debitur"), sandi("Sandi Bank", "sandi_bank"),
               sandi("Sektor Ekonomi", "sandi_sektor_ekonomi_apolo"), sandi("Kategori Usaha", "sandi_kategori_usaha"),
               sandi("Lokasi Penggunaan", "sandi_lokasi_penggunaan"),
               sandi("Suku Bunga Cara Perhitungan", "sandi_suku_bunga_cara_hitung")});
    apoloRows(subPage("page3", QStringLiteral("Page 3")),
              {sandi("Golongan Penjamin", "sandi_golongan_penjamin"),
               {QStringLiteral("Bagian yang Dijamin"), L{"bagian_dijamin"}},
               {QStringLiteral("Likuid Nilai Agunan"), L{"agunan_likuid_nilai"}},
               {QStringLiteral("Non Likuid Nilai yang Diperhitungkan untuk PPAP"), L{"agunan_nonlikuid_nilai_ppap"}},
               {QStringLiteral("PPAP Yang Telah Dibentuk"), L{"ppap_dibentuk"}},
               {QStringLiteral("Kelebihan PPAP Dalam Rangka Restrukturisasi"), L{"ppap_kelebihan"}},
               {QStringLiteral("Pendapatan Bunga Ditangguhkan Dalam Rangka Restrukturisasi"), L{"pendapatan_bunga_ditangguhkan"}},
               {QStringLiteral("Cadangan Kerugian Restrukturisasi"), L{"cadangan_kerugian"}},
               {QStringLiteral("Pendapatan Bunga Yang Akan Diterima"), L{"pyad"}},
               {QStringLiteral("Kelonggaran tarik"), L{"kelonggaran_tarik"}},
               {QStringLiteral("Pendapatan Bunga Dalam Penyelesaian"), L{"pad"}},
               sandi("Status BMPK", "sandi_status_bmpk")});
    apoloRows(subPage("sTabSheet1", QStringLiteral("Page 4")),
              {sandi("Sifat Kredit", "sandi_sifat_kredit_piutang"),
               sandi("Kredit Program Pemerintah", "sandi_program_pemerintah"),
               sandi("Sektor Kredit Usaha Rakyat", "sandi_sektor_kur"), sandi("Sandi LPBBTI", "sandi_lpbbti"),
               {QStringLiteral("Tanggal Akad Awal"), L{"tgl_akad_awal"}},
               {QStringLiteral("Tanggal Akad Akhir"), L{"tgl_akad_akhir"}},
               sandi("Klasifikasi Aset Keuangan", "sandi_klasifikasi_aset"), sandi("Jenis CKPN", "sandi_jenis_ckpn"),
               {QStringLiteral("CKPN Aset Baik"), L{"ckpn_aset_baik"}},
               {QStringLiteral("CKPN Aset Kurang"), L{"ckpn_aset_kurang"}},
               {QStringLiteral("CKPN Aset Tidak"), L{"ckpn_aset_tidak"}}});

    // 9. Status Saat Ini.
    QWidget* p9 = page("tab_status", QStringLiteral("Status Saat Ini"));
    QGroupBox* g12 = group(p9, "GroupBox12", QStringLiteral("Status Rekening"));
    rows(g12, 0,
         {{QStringLiteral("Saldo Pinjaman / Baki Debet"), L{"saldo_baki_debet"}},
          {QStringLiteral("Plafond"), L{"plafond"}},
          {QStringLiteral("Tunggakan Pokok"), L{"tunggakan_pokok"}},
          {QStringLiteral("Tunggakan Bunga"), L{"tunggakan_bunga"}},
          {QStringLiteral("FT Pokok"), L{"ft_pokok"}},
          {QStringLiteral("FT Bunga"), L{"ft_bunga"}},
          {QStringLiteral("Kolektibilitas"), L{"kolektibilitas"}},
          {QStringLiteral("Status Aktif"), L{"status_rekening"}}});
    p9->layout()->addWidget(g12);
    static_cast<QVBoxLayout*>(p9->layout())->addStretch(1);

    // Footer.
    auto* sPanel2 = new QWidget(this);
    sPanel2->setObjectName(QStringLiteral("sPanel2"));
    auto* foot = new QHBoxLayout(sPanel2);
    foot->addWidget(makeControl(QStringLiteral("sLabelNoRekening"), sPanel2), 1);
    foot->addWidget(makeControl(QStringLiteral("bt_save"), sPanel2));
    foot->addWidget(makeControl(QStringLiteral("bt_cancel"), sPanel2));
    outer->addWidget(sPanel2);

    // Buttons with a behaviour of their own here; the others stand for the
    // pages that later work fills in.
    auto click = [this](const char* name, void (Tfr_EntryMasterDataKredit::*slot)()) {
        // The name must belong to a button that has already been made, since the cast is not
        // checked. The click is passed through guarded, so the slots themselves need not catch
        // database errors.
        connect(static_cast<QAbstractButton*>(control(QString::fromLatin1(name))), &QAbstractButton::clicked, this,
                [this, slot] { guarded([&] { (this->*slot)(); }); });
    };
    click("bt_save", &Tfr_EntryMasterDataKredit::bt_saveClick);
    click("bt_cancel", &Tfr_EntryMasterDataKredit::bt_cancelClick);
    click("bt_reset_jadwal", &Tfr_EntryMasterDataKredit::bt_reset_jadwalClick);
    click("bt_search_nasabah", &Tfr_EntryMasterDataKredit::bt_search_nasabahClick);
    click("bt_search_rek_kredit", &Tfr_EntryMasterDataKredit::bt_search_rek_kreditClick);
    click("bt_search_tab1", &Tfr_EntryMasterDataKredit::bt_search_tab1Click);
    click("bt_search_tab2", &Tfr_EntryMasterDataKredit::bt_search_tab2Click);
    click("bt_search_deposito", &Tfr_EntryMasterDataKredit::bt_search_depositoClick);
    click("bt_search_deposito2", &Tfr_EntryMasterDataKredit::bt_search_deposito2Click);
    // The collateral page.
    click("bt_buat_agunan", &Tfr_EntryMasterDataKredit::bt_buat_agunanClick);
    click("bt_koreksi_agunan", &Tfr_EntryMasterDataKredit::bt_koreksi_agunanClick);
    click("bt_tambah_agunan", &Tfr_EntryMasterDataKredit::bt_tambah_agunanClick);
    click("bt_hapus_agunan", &Tfr_EntryMasterDataKredit::bt_hapus_agunanClick);
    click("bt_TransNDK", &Tfr_EntryMasterDataKredit::bt_TransNDKClick);
    click("bt_tambah", &Tfr_EntryMasterDataKredit::bt_tambahClick);
    click("bt_hapus", &Tfr_EntryMasterDataKredit::bt_hapusClick);
    // A double click does the same as the correction button but does not go through it, so the
    // button's state is tested first. isEnabled is also false when a surrounding box such as
    // GroupBox10 is disabled, so that blocks the double click as well.
    connect(DBGrid4, &zgrid::DataGrid::rowDoubleClicked, this, [this](int) {
        if (control(QStringLiteral("bt_koreksi_agunan"))->isEnabled())
            guarded([&] { bt_koreksi_agunanClick(); });
    });
    // A record bound to another loan is drawn bold; the chosen record's
    // description is the list's hint.
    DBGrid4->queryModel()->setRowBold([this](int row) {
        // The row passed in is the one being drawn, so the value is read by row and column and
        // does not depend on the current record. Both numbers are trimmed, so padding does not
        // count as a difference. If this loan has no number yet, a record that carries one is
        // drawn bold.
        const zdb::SqlQuery& q = model.MyQDaftarAgunan;
        return q.value(row, q.fieldIndex(QStringLiteral("no_rekening_agunan"))).toString().trimmed()
            != model.text(QStringLiteral("no_rekening")).trimmed();
    });
    connect(DBGrid4, &zgrid::DataGrid::currentRowChanged, this, [this](int) {
        // Here the text is read without a row number, as the tooltip is about the selected record.
        // It is renewed on each change of row.
        DBGrid4->setToolTip(model.MyQDaftarAgunan.text(QStringLiteral("deskripsi_ringkas")));
    });
    // Pairs each button with the code field it fills. The field must have an entry that
    // FindEntryCodeSource can find, otherwise pickCode returns without opening anything.
    const std::pair<const char*, const char*> pickers[] = {
        {"bt_produk", "kd_produk"},           {"bt_integrasi", "kd_integrasi"},
        {"bt_typekredit", "kd_typekredit"},   {"bt_typekolek", "kd_typekolek"},
        {"bt_satuanwaktu", "kd_satuanwaktu"}, {"bt_sumberdana", "kd_sumberdana"},
        {"bt_kantor", "kd_kantor"},           {"bt_kreasuransi", "kd_kreasuransi"},
        {"bt_kreasuransi_jiwa", "kd_kreasuransi_jiwa"}, {"bt_kode_jenis_agunan", "kode_jenis_agunan"},
        {"bt_kode_ikatan_agunan", "kode_ikatan_agunan"}};
    for (const auto& [button, code] : pickers) {
        // The name is turned into a QString before the connection, so that the handler holds its
        // own copy after the loop has ended.
        const QString field = QString::fromLatin1(code);
        connect(static_cast<QAbstractButton*>(control(QString::fromLatin1(button))), &QAbstractButton::clicked, this,
                [this, field] { guarded([&] { pickCode(field); }); });
    }
    // nm_group5 is left out on purpose, because its choice depends on group 4 and it is connected
    // separately below. Adding it here would open two pickers on one click.
    for (const char* field : {"nm_group1", "nm_group2", "nm_group3", "nm_group4", "nm_group6", "nm_group7", "nm_so", "nm_ao_ro",
                              "nm_chanelling"}) {
        const QString name = QString::fromLatin1(field);
        // Cuts off the first three characters, "nm_", and puts "bt_" in their place: nm_ao_ro
        // leads to bt_ao_ro. A field in this list must therefore start with "nm_".
        const QString button = QStringLiteral("bt_") + name.mid(3);
        connect(static_cast<QAbstractButton*>(control(button)), &QAbstractButton::clicked, this,
                [this, name] { guarded([&] { pickGroup(name); }); });
    }
    click("bt_search_memoAO", &Tfr_EntryMasterDataKredit::bt_search_memoAOClick);
    // The SLIK page's codes: checked on leaving, picked from their tables.
    for (const QString& field : {QStringLiteral("slik_sifat_kredit"), QStringLiteral("slik_jenis_kredit"),
                                 QStringLiteral("slik_kode_skim"), QStringLiteral("slik_kategori_debitur"),
                                 QStringLiteral("slik_jenis_penggunaan"), QStringLiteral("slik_orientasi_penggunaan"),
                                 QStringLiteral("slik_sektor_ekonomi"), QStringLiteral("slik_dati2"),
                                 QStringLiteral("slik_jenis_suku_bunga"), QStringLiteral("slik_program_pemerintah"),
                                 QStringLiteral("slik_take_over_dari"), QStringLiteral("slik_sumber_dana"),
                                 QStringLiteral("slik_kode_sebab_macet"), QStringLiteral("slik_kode_cara_restrukturisasi"),
                                 QStringLiteral("slik_kode_kondisi")}) {
        // A typed code is handed to the model when the field is left and not at each key, since a
        // half-typed code could not be checked.
        OnExit(control(field), [this, field] { guarded([&] { model.SlikCodeExit(field); }); });
        connect(static_cast<QAbstractButton*>(control(QStringLiteral("bt_") + field)), &QAbstractButton::clicked, this,
                [this, field] {
                    guarded([&] {
                        // The picker is given the code now in the field as its starting point. If
                        // it returns nothing, the model is not called and the code and its
                        // description stay as they were.
                        if (const auto c = PickSlikCode(this, loan::LoanEntry::SlikCodeTable(field), model.text(field)))
                            model.slikPicked(field, c->kode, c->nama);
                    });
                });
    }
    // The APOLO page's codes.
    for (const char* name : {"sandi_jenis", "sandi_status_restrukturisasi", "sandi_jenis_penggunaan_apolo", "sandi_hubungan_bank",
                             "sandi_sumber_dana_pelunasan", "sandi_periode_pembayaran_pokok", "sandi_periode_pembayaran_bunga",
                             "sandi_kualitas", "sandi_jenis_debitur", "sandi_bank", "sandi_sektor_ekonomi_apolo",
                             "sandi_kategori_usaha", "sandi_lokasi_penggunaan", "sandi_suku_bunga_cara_hitung",
                             "sandi_golongan_penjamin", "sandi_status_bmpk", "sandi_sifat_kredit_piutang",
                             "sandi_program_pemerintah", "sandi_sektor_kur", "sandi_lpbbti", "sandi_klasifikasi_aset",
                             "sandi_jenis_ckpn"}) {
        // The names match those used with sandi() on the four sub-pages. A code field added there
        // also has to be listed here, or its button does nothing and a typed code is not passed to
        // the model's check.
        const QString field = QString::fromLatin1(name);
        OnExit(control(field), [this, field] { guarded([&] { model.ApoloCodeExit(field); }); });
        connect(static_cast<QAbstractButton*>(control(QStringLiteral("bt_") + field)), &QAbstractButton::clicked, this,
                [this, field] { guarded([&] { pickApolo(field); }); });
    }
    OnExit(control(QStringLiteral("cb_slik_kolektiblitas")), [this] { guarded([&] { model.cb_slik_kolektiblitasExit(); }); });
    // The model's change handler runs on leaving the field, so it sees the finished number. Typing
    // 12 does not run it for 1 first.
    OnExit(control(QStringLiteral("slik_frek_restrukturisasi")),
           [this] { guarded([&] { model.slik_frek_restrukturisasiChange(); }); });
    // Group 5 is a business partner, picked from the register of the kind
    // that group 4 names.
    connect(static_cast<QAbstractButton*>(control(QStringLiteral("bt_group5"))), &QAbstractButton::clicked, this, [this] {
        guarded([&] {
            // The text is put together as code, " - " and name, and the whole is kept in the one
            // field nm_group5. If the user backs out, the old text stays.
            if (const auto p = PickPartner(this, model.codeOf(QStringLiteral("nm_group4")), model.codeOf(QStringLiteral("nm_group5"))))
                model.setText(QStringLiteral("nm_group5"), p->kode + QStringLiteral(" - ") + p->nama);
        });
    });
    // Connected after all pages have been added, because a QTabWidget already emits currentChanged
    // when it gets its first page. The model is told the page's object name, so the order of the
    // tabs can change without touching the model.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        guarded([&] { model.PageControl1Change(PageControl1->widget(i)->objectName()); });
    });
    bindExits();
}

void Tfr_EntryMasterDataKredit::bindExits()
{
    // Ties leaving a field to the model's method for it. To add one, a row here is enough,
    // provided that the model's method takes no arguments and the control has been made.
    const std::pair<const char*, void (loan::LoanEntry::*)()> exits[] = {
        {"no_rekening", &loan::LoanEntry::no_rekeningExit},
        {"status_no_rekening", &loan::LoanEntry::status_no_rekeningExit},
        {"nasabah_id", &loan::LoanEntry::nasabah_idExit},
        {"jml_provisi", &loan::LoanEntry::jml_provisiExit},
        {"jml_adm", &loan::LoanEntry::jml_admExit},
        {"jml_biaya_transaksi", &loan::LoanEntry::jml_biaya_transaksiExit},
        {"jml_persen_provisi", &loan::LoanEntry::jml_persen_provisiExit},
        {"jml_persen_adm", &loan::LoanEntry::jml_persen_admExit},
        {"jml_persen_biaya", &loan::LoanEntry::jml_persen_biayaExit},
        {"tgl_cair", &loan::LoanEntry::tgl_cairExit},
        {"no_rek_tab", &loan::LoanEntry::no_rek_tabExit},
        {"no_addendum_no_rek_old", &loan::LoanEntry::no_rek_tabExit},
        {"no_rek_tab_wajib", &loan::LoanEntry::no_rek_tab_wajibExit},
        {"no_rek_deposito", &loan::LoanEntry::no_rek_depositoExit},
        {"no_rek_deposito2", &loan::LoanEntry::no_rek_deposito2Exit},
    };
    for (const auto& [name, handler] : exits) {
        QWidget* w = control(QString::fromLatin1(name));
        // The handler is copied into an ordinary variable because a structured binding cannot be
        // captured by a lambda before C++20. The copy also stays valid after the loop.
        const auto h = handler;
        OnExit(w, [this, h] { guarded([&] { (model.*h)(); }); });
    }
}

// Writes the state of one model field to its widget, overwriting what is there unless the user is
// in the middle of an entry. It runs for each fieldChanged, when an edit is finished and from
// refreshAll, so it must give the same result when it is repeated.
void Tfr_EntryMasterDataKredit::refresh(const QString& name)
{
    QWidget* w = control(name);
    // The model may hold fields without a widget, and controls_ may hold widgets without a model
    // field. Either case is passed over silently.
    if (!w || !model.has(name))
        return;
    const EntryField& x = model.field(name);
    // The earlier value is kept so that a refresh started within another one does not clear the
    // flag too soon. The inner call puts back true, and the outermost one puts back false.
    const bool wasSyncing = syncing_;
    syncing_ = true;
    {
        // Holds back the widget's signals for the length of this block, so setDate or setPlainText
        // cannot call the model again while it is still reporting a change. It ends before
        // syncing_ is put back.
        const QSignalBlocker block(w);
        w->setVisible(x.visible);
        // Finds a caption only when this field is the first of its row. Hiding a later field, such
        // as a description, leaves the caption in place.
        if (QLabel* caption = captions_.value(name))
            caption->setVisible(x.visible);
        w->setEnabled(x.enabled);
        Tfr_template::setTag(w, x.tag);
        // An empty hint clears the tooltip, so an outdated one does not stay. Check boxes are the
        // exception, because buildLayout gives some of them a tooltip that the model does not
        // know.
        if (!x.hint.isEmpty() || x.kind != FieldKind::Check)
            w->setToolTip(x.hint);
        switch (x.kind) {
        case FieldKind::Text:
        case FieldKind::Number: {
            auto* e = static_cast<QLineEdit*>(w);
            e->setReadOnly(x.readOnly);
            // A length of 0 means that the model sets no limit, and the widget's own limit is left
            // as it is. Passing 0 on would allow no text at all.
            if (x.maxLength > 0)
                e->setMaxLength(x.maxLength);
            // The field being typed in keeps the typing; it is shown as
            // the model keeps it once it is left.
            const QString shown = x.kind == FieldKind::Number ? shownNumber(x) : x.text;
            // A refused amount stays as typed until it is typed again: the
            // save refuses it rather than book the model's earlier value.
            auto* amount = qobject_cast<AmountInput*>(e);
            // setText clears the modified flag, so it is set here only for text the user has typed
            // and refresh has not replaced since. Text that came from the model therefore does not
            // count as refused, whatever it looks like.
            const bool refused = amount && e->isModified() && !ReadTypedAmount(e->text(), amount->decimals()).ok();
            // Three conditions guard the typing. While the user types 1500, each key leads to the
            // model and may bring a refresh, but focus and the modified flag leave the text alone.
            // After the field is left, the readable amount is replaced by its formatted form.
            // Equal text is not set again, which would needlessly move the cursor.
            if (!(e->hasFocus() && e->isModified()) && !refused && e->text() != shown)
                e->setText(shown);
            // A long text is read from its start.
            if (!e->hasFocus())
                e->setCursorPosition(0);
            // Tag 1 marks a required field. In view-only mode the mark is left off, as nothing can
            // be filled in.
            MarkRequired(e, x.tag == 1 && !model.viewOnly());
            break;
        }
        case FieldKind::Memo: {
            auto* m = static_cast<QPlainTextEdit*>(w);
            m->setReadOnly(x.readOnly);
            // Replacing the text would send the cursor back to the start, so a memo that has the
            // focus is left alone even when the model's text differs.
            if (m->toPlainText() != x.text && !m->hasFocus())
                m->setPlainText(x.text);
            MarkRequired(m, x.tag == 1 && !model.viewOnly());
            break;
        }
        // An invalid date is shown as 01/01/1900, the lowest date makeControl allows. This affects
        // the display alone: the signals are blocked, so the model keeps its invalid date until
        // the user picks another.
        case FieldKind::Date:
            if (auto* d = qobject_cast<QDateEdit*>(w))
                d->setDate(x.date.isValid() ? x.date : QDate(1900, 1, 1));
            break;
        case FieldKind::Check:
            // A state-only field may stand for a group box (GroupBox10).
            if (auto* c = qobject_cast<QCheckBox*>(w))
                c->setChecked(x.checked);
            break;
        // An index of -1 leaves the box without a selection, so the model can show that nothing
        // has been chosen yet.
        case FieldKind::Choice:
            if (auto* c = qobject_cast<QComboBox*>(w))
                c->setCurrentIndex(x.index);
            break;
        case FieldKind::Label:
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(x.text);
            break;
        case FieldKind::Button:
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setText(x.text);
            break;
        }
    }
    syncing_ = wasSyncing;
}

// Brings the whole form in line with the model, for the moments when the model has been set up or
// activated and single signals are not relied on to cover each field.
void Tfr_EntryMasterDataKredit::refreshAll()
{
    for (const QString& name : model.fieldNames())
        refresh(name);
}

void Tfr_EntryMasterDataKredit::FormCreate()
{
    // The base form is set up first, then the model, and the widgets are filled last, so that they
    // show what the model has prepared.
    Tfr_template::FormCreate();
    model.FormCreate();
    refreshAll();
}

void Tfr_EntryMasterDataKredit::FormActivate()
{
    Tfr_template::FormActivate();
    // A database error is reported by guarded and does not end this method. The refresh below
    // still runs, so the form shows whatever state the model reached.
    guarded([&] { model.FormActivate(); });
    if (model.viewOnly()) {
        DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    refreshAll();
}

void Tfr_EntryMasterDataKredit::showEvent(QShowEvent* e)
{
    // Set before the base class handles the event, so that model code started from there already
    // sees the form as showing. done takes it back when the form closes.
    model.showing = true;
    Tfr_template::showEvent(e);
}

// The form opens on "Data Kredit" and the APOLO "Page 1".
void Tfr_EntryMasterDataKredit::FormShow()
{
    // If a page is already the current one, Qt emits no currentChanged and PageControl1Change is
    // not called for it. Work needed on opening must not depend on that call.
    PageControl1->setCurrentIndex(0);
    sPageControl1->setCurrentIndex(0);
}

void Tfr_EntryMasterDataKredit::keyPressEvent(QKeyEvent* e)
{
    // F2 in the customer number opens the customer picker.
    if (e->key() == Qt::Key_F2 && focusWidget() == control(QStringLiteral("nasabah_id"))
        && model.field(QStringLiteral("bt_search_nasabah")).enabled) {
        // The condition above also tests the button's enabled state in the model, so the key
        // cannot open the picker when the button would not. The return keeps the key from being
        // handled a second time by the base form.
        guarded([&] { bt_search_nasabahClick(); });
        return;
    }
    Tfr_template::keyPressEvent(e);
}

// The single way out of the dialog: the model's closeRequested leads here, and so do QDialog's own
// accept and reject, for example on Escape. The model's query and clean-up therefore run whichever
// way the form is closed.
void Tfr_EntryMasterDataKredit::done(int result)
{
    if (closing_)
        return;
    // A refusal leaves the dialog open with nothing changed here, as neither closing_ nor the
    // model's showing has been touched yet.
    if (!model.FormCloseQuery())
        return;
    closing_ = true;
    // The model finishes while the dialog is still open. closing_ is already set, so a
    // closeRequested emitted from FormClose returns at the top and does not start a second close.
    model.FormClose();
    model.showing = false;
    Tfr_template::done(result);
    // Cleared again so that the same form object can be shown and closed another time.
    closing_ = false;
}

// ---------------------------------------------------------------- pickers

void Tfr_EntryMasterDataKredit::pickCode(const QString& codeField)
{
    // The table, its columns and the description field to fill are looked up by the code field's
    // name. A name without an entry opens no picker.
    const loan::EntryCodeSource* p = loan::FindEntryCodeSource(codeField);
    if (!p)
        return;
    const QString noun = QString::fromLatin1(p->noun);
    Tfr_TemplateMasterData picker(this);
    picker.setWindowTitle(QStringLiteral("Data Master ") + noun);
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    // The picker takes its settings from these six Pick variables, which outlive the call and are
    // shared with pickGroup. All six are set on each pick, with an empty text where there is
    // nothing to say, so that no condition is left over from the pick before. They must be set
    // before the picker is shown.
    PickTable = DbName + u'.' + QString::fromLatin1(p->table);
    PickKeyField = QString::fromLatin1(p->key);
    PickNameField = QString::fromLatin1(p->description);
    PickActiveField = QString::fromLatin1(p->active);
    PickCaption = codeField == u"kd_sumberdana" ? QStringLiteral("Sumber Data") : noun;
    PickWhere = codeField == u"kd_kantor" ? loan::LoanEntry::OfficePickerCondition() : QString();
    picker.setTag(0);
    const QString nameField = QString::fromLatin1(p->nameField);
    // Not every source needs a description field in the model, so the name is checked before it is
    // read. Without one the picker opens unfiltered.
    const QString description = model.has(nameField) ? model.text(nameField) : QString();
    if (!IsBlank(description)) {
        // The picker searches only once it is shown and its list is set up;
        // a description without " - " gives an empty search.
        picker.show();
        const qsizetype at = description.indexOf(QStringLiteral(" - "));
        // The part before the first " - " becomes the search text: "A01 - Umum" has it at position
        // 3, so left(3) gives "A01". The check for -1 is needed because left with a negative
        // length returns the whole text.
        picker.txt_search->setText(at < 0 ? QString() : description.left(at));
        picker.txt_searchChange();
    }
    ExecModal(picker);
    // The pickers report through their Tag: it is set to 0 before they run, and 2 afterwards means
    // that a record was chosen. Anything else counts as backing out, and the model is not called.
    if (picker.Tag() != 2)
        return;
    // The values are read from the picker's current record, so this has to happen while the picker
    // still exists. The model gets both code and name and fills in the fields itself.
    model.codePicked(codeField, picker.MyQMasterData.text(QStringLiteral("kode")),
                     picker.MyQMasterData.text(QStringLiteral("nama")));
}

void Tfr_EntryMasterDataKredit::pickGroup(const QString& field)
{
    // Works like pickCode, but code and name share a single field here, so the same field supplies
    // the search text and receives the result.
    const loan::LoanEntry::GroupFieldSource* s = loan::LoanEntry::FindGroupField(field);
    if (!s)
        return;
    const QString label = loan::LoanEntry::GroupFieldLabel(*s);
    Tfr_TemplateMasterData picker(this);
    picker.setWindowTitle(QStringLiteral("Data Master ") + label);
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    PickTable = DbName + u'.' + QString::fromLatin1(s->table);
    PickKeyField = QString::fromLatin1(s->key);
    PickNameField = QString::fromLatin1(s->description);
    // These tables are listed without an active column and without a condition. The empty texts
    // are needed, because pickCode may have left an office condition in PickWhere.
    PickActiveField = QString();
    PickCaption = label;
    PickWhere = QString();
    picker.setTag(0);
    // With a value in the field, the picker is shown first and then searched by the field's code,
    // so the present choice is in view. An empty field opens the full list.
    if (!IsBlank(model.text(field))) {
        picker.show();
        picker.txt_search->setText(model.codeOf(field));
        picker.txt_searchChange();
    }
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    model.groupPicked(field, picker.MyQMasterData.text(QStringLiteral("kode")), picker.MyQMasterData.text(QStringLiteral("nama")));
}

void Tfr_EntryMasterDataKredit::pickApolo(const QString& field)
{
    const loan::LoanEntry::ApoloFieldSource* s = loan::LoanEntry::FindApoloField(field);
    if (!s)
        return;
    Tfr_MasterRefAPOLO picker(this);
    // This picker is told its table, column and filter through its own members and not through the
    // Pick variables. All three are in place before FormCreate is called by hand, so it finds them
    // set. The column name is put in backticks, MySQL's quoting for identifiers.
    picker.nm_table->setText(DbApolo + u'.' + QString::fromLatin1(s->table));
    picker.MyQMasterReferensi.setMacro(QStringLiteral("FIELD2"), QStringLiteral("`%1`").arg(QString::fromLatin1(s->column)));
    // Only the codes the field's condition allows are offered.
    picker.filter2->setText(model.ApoloRestriction(field, true));
    picker.FormCreate();
    // The Tag is reset after FormCreate and directly before the picker runs, so a 2 found
    // afterwards comes from the user's choice in this run.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    model.apoloPicked(field, picker.MyQMasterReferensi.text(QStringLiteral("sandi")),
                      picker.MyQMasterReferensi.text(QStringLiteral("keterangan")));
}

void Tfr_EntryMasterDataKredit::bt_search_memoAOClick()
{
    Tfr_DaftarMemoAO picker(this);
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    // Just the application number is passed on; whatever else the memo supplies is for the model
    // to fetch.
    model.memoPicked(picker.MyQMemo.text(QStringLiteral("no_aplikasi")));
}

void Tfr_EntryMasterDataKredit::bt_search_nasabahClick()
{
    Tfr_DaftarNasabah picker(this);
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    zdb::SqlQuery& q = picker.MyQNasabah;
    loan::LoanEntry::PickedCustomer c;
    // Pairs each text member of the record with the column it is read from, so adding a text value
    // takes one more pair here. Each target is a pointer into c, which the loop fills through it.
    for (auto [target, column] : {std::pair{&c.nasabah_id, "nasabah_id"}, std::pair{&c.nama_nasabah, "nama_nasabah"},
                                  std::pair{&c.no_id, "no_id"}, std::pair{&c.alamat, "alamat"}, std::pair{&c.alamat2, "alamat2"},
                                  std::pair{&c.desa, "desa"}, std::pair{&c.kecamatan, "kecamatan"},
                                  std::pair{&c.kota_kab, "kota_kab"}, std::pair{&c.jenis_kelamin, "jenis_kelamin"},
                                  std::pair{&c.nama_suami_atau_istri, "nama_suami_atau_istri"},
                                  std::pair{&c.verifikasi, "verifikasi"}, std::pair{&c.ket_backlist, "ket_backlist"}})
        *target = q.text(QString::fromLatin1(column));
    // Read separately because it is a number, while the loop above handles texts.
    c.flag_backlist = q.integer(QStringLiteral("flag_backlist"));
    // The blacklist and verification values go along unchecked. Whether the customer may be used
    // is decided in the model and not in this form.
    model.customerPicked(c);
}

void Tfr_EntryMasterDataKredit::bt_search_rek_kreditClick()
{
    Tfr_DaftarKredit picker(this);
    // The condition is put into the query's macro before open, as it is part of the text that is
    // run. It comes from this form's model object, so it can depend on the loan being entered.
    picker.MyQKredit.setMacro(QStringLiteral("WHERE2"), model.PreviousLoanPickerCondition());
    picker.MyQKredit.open();
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    model.previousLoanPicked(picker.MyQKredit.text(QStringLiteral("no_rekening")),
                             picker.MyQKredit.text(QStringLiteral("nama_nasabah")),
                             picker.MyQKredit.text(QStringLiteral("verifikasi")));
}

void Tfr_EntryMasterDataKredit::bt_tambahClick()
{
    Tfr_DaftarKredit picker(this);
    // Uses the same list as the search for the previous loan, with another condition. That
    // condition comes from a static function and so does not depend on the loan being entered.
    picker.MyQKredit.setMacro(QStringLiteral("WHERE2"), loan::LoanEntry::PariPassuPickerCondition());
    picker.MyQKredit.open();
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    // The verification status is passed with the number, so the model can judge the chosen loan.
    // Adding the row and showing it in DBGrid2 is not done here.
    model.pariPassuPicked(picker.MyQKredit.text(QStringLiteral("no_rekening")), picker.MyQKredit.text(QStringLiteral("verifikasi")));
}

// Serves two fields with one picker. The flag does not change the list that is offered; it is
// passed on to tell the model which of the two accounts was chosen.
void Tfr_EntryMasterDataKredit::pickSavings(bool compulsory)
{
    Tfr_DaftarTabungan picker(this);
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    zdb::SqlQuery& q = picker.MyQTabung;
    // The balance is passed as an amount and the status as a number, so no formatted text has to
    // be read back. No check is made here on verification or status; the model receives both.
    model.savingsPicked(compulsory, q.text(QStringLiteral("no_rekening")), q.text(QStringLiteral("nama_nasabah")),
                        q.amount(QStringLiteral("saldo_akhir")), q.text(QStringLiteral("verifikasi")),
                        q.integer(QStringLiteral("status")));
}

// Built like pickSavings: the flag tells the model whether the first or the second deposit is
// meant, and the list is the same for both.
void Tfr_EntryMasterDataKredit::pickDeposit(bool second)
{
    Tfr_DaftarDeposito picker(this);
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    zdb::SqlQuery& q = picker.MyQDeposito;
    // The balance comes from saldo_akhir_pokok, where pickSavings reads saldo_akhir. The column
    // names belong to the picker's query, so a change there has to be followed here.
    model.depositPicked(second, q.text(QStringLiteral("no_rekening")), q.text(QStringLiteral("nama_nasabah")),
                        q.amount(QStringLiteral("saldo_akhir_pokok")), q.text(QStringLiteral("verifikasi")));
}
