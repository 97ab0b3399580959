/*
 * Edits one vehicle title (BPKB) document together with the papers that come with it. The
 * constructor builds a title page and a papers page and hands both to the DocumentEntryDialog
 * base; FormCreate() fills the code lists, load() shows a stored row, and documentColumns()
 * returns the inputs as column and value pairs. The brand governs the type list, so wherever both
 * are set the brand comes first and the types are refilled before one is selected. Leaving the
 * number field checks it for duplicates and may pull the data of an archived registration. Saving
 * here means passing the checks and closing with Tag 2; bt_saveClick() issues no statement of its
 * own.
 */
#include "collateral/EntryAssetBPKB.h"

#include "collateral/CollateralMenu.h"
#include "collateral/rules/DocumentEntryRules.h"
#include "collateral/rules/DocumentRows.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData2.h"
#include "customer/EntryWidgets.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTextCursor>
#include <memory>

namespace rules = collateral::rules;
using rules::ColumnValue;

namespace {

// Qt reports a widget as disabled when a parent is disabled, so a closed page counts as not
// editable too. Inputs other than line edits have no read-only test here and count as editable
// while enabled. The pointer must not be null.
bool editableInput(const QWidget* w)
{
    const auto* e = qobject_cast<const QLineEdit*>(w);
    return w->isEnabled() && !(e && e->isReadOnly());
}

// Upper case as it is typed, the cursor kept where it was.
void upperCaseMemo(QPlainTextEdit* memo)
{
    // The memo is also the context object, so the connection ends with it and the captured pointer
    // cannot outlive the widget.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString text = memo->toPlainText();
        // Ends the nested call that setPlainText() below causes by emitting textChanged once more.
        if (text == text.toUpper())
            return;
        // setPlainText() moves the cursor to the start, so its position is remembered first.
        // Typing a small b between A and C leaves the cursor behind the new B, not in front of the
        // A.
        const int at = memo->textCursor().position();
        memo->setPlainText(text.toUpper());
        QTextCursor c = memo->textCursor();
        c.setPosition(std::min(at, int(text.size())));
        memo->setTextCursor(c);
    });
}

}  // namespace

// Builds title page and papers page completely before buildCommon() receives them, and only then
// connects the handlers and fills the lists. The members for the papers are assigned through the
// paper helper below.
Tfr_EntryAssetBPKB::Tfr_EntryAssetBPKB(QWidget* parent) : DocumentEntryDialog(parent, "fr_EntryAssetBPKB", false)
{
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data Jaminan BPKB"));
    using entryui::TextCase;
    auto* page = new QWidget(PageControl1);
    // Fields are required unless the third argument says otherwise. The papers page does not use
    // this helper, because its numbers are required only while their box is ticked.
    auto text = [&](const char* name, const char* hint, bool required = true) {
        return entryui::Edit(page, name, QString::fromLatin1(hint), required, TextCase::Upper);
    };
    no_bpkb = text("no_bpkb", "No. BPKB");
    nm_bpkb = text("nm_bpkb", "Nama Pemilik");
    alamat_bpkb = entryui::Memo(page, "alamat_bpkb", QStringLiteral("Alamat"));
    alamat_bpkb->setMaximumHeight(48);
    entryui::SetRequired(alamat_bpkb, true);
    upperCaseMemo(alamat_bpkb);
    kota_bpkb = text("kota_bpkb", "Kota");
    kd_merk = entryui::Lookup(page, "kd_merk", QStringLiteral("Merk"), true);
    kd_type = entryui::Lookup(page, "kd_type", QStringLiteral("Type"), true);
    kd_jenis = entryui::Lookup(page, "kd_jenis", QStringLiteral("Jenis"), true);
    jml_silinder = text("jml_silinder", "Silinder");
    // Engine size and year are limited to digits while typing but stay text, and reach
    // documentColumns() in that form.
    entryui::FilterDigits(jml_silinder);
    no_rangka = text("no_rangka", "No. Rangka");
    no_mesin = text("no_mesin", "No. Mesin");
    warna = text("warna", "Warna");
    tahun1 = text("tahun1", "Tahun");
    tahun1->setMaxLength(4);
    entryui::FilterDigits(tahun1);
    no_polisi = text("no_polisi", "No. Polisi");
    tgl_exp_pajak = entryui::DateBox(page, "tgl_exp_pajak", QStringLiteral("Tgl. Exp Pajak"));
    tgl_exp_stnk = entryui::DateBox(page, "tgl_exp_stnk", QStringLiteral("Tgl. Exp STNK"));
    no_stnk = text("no_stnk", "No. STNK");
    inc_bpkb = entryui::Check(page, "inc_bpkb", QStringLiteral("Include BPKB"));
    // Not offered to the user. It starts ticked, and load() unticks it only for a row that holds
    // N.
    inc_bpkb->setChecked(true);
    inc_bpkb->hide();
    bt_merk = ScreenButton(page, "bt_merk", QStringLiteral("Master Merk"));
    bt_type = ScreenButton(page, "bt_type", QStringLiteral("Master Type"));
    bt_jenis = ScreenButton(page, "bt_jenis", QStringLiteral("Master Jenis"));
    // The widths of the working table's columns.
    for (auto [e, width] : {std::pair{no_bpkb, 50}, std::pair{nm_bpkb, 100}, std::pair{kota_bpkb, 50}, std::pair{no_rangka, 30},
                            std::pair{no_mesin, 30}, std::pair{warna, 30}, std::pair{no_polisi, 20}, std::pair{no_stnk, 30},
                            std::pair{jml_silinder, 30}})
        e->setMaxLength(width);
    auto* form = new QFormLayout(page);
    // agunan_id is not created in this constructor, so it must exist by the time this line runs.
    // Adding it to the layout makes page its parent.
    form->addRow(QStringLiteral("Agunan ID"), agunan_id);
    form->addRow(QStringLiteral("No. BPKB"), no_bpkb);
    form->addRow(QStringLiteral("Nama Pemilik"), nm_bpkb);
    form->addRow(QStringLiteral("Alamat"), alamat_bpkb);
    form->addRow(QStringLiteral("Kota"), kota_bpkb);
    form->addRow(QStringLiteral("Merk / Type"), savingsui::Row(page, {{kd_merk, 1}, {kd_type, 1}}));
    form->addRow(QStringLiteral("Jenis / Silinder"), savingsui::Row(page, {{kd_jenis, 1}, {jml_silinder, 0}, {new QLabel(QStringLiteral("cc"), page), 0}}));
    form->addRow(QStringLiteral("No. Rangka"), no_rangka);
    form->addRow(QStringLiteral("No. Mesin"), no_mesin);
    form->addRow(QStringLiteral("Warna"), warna);
    form->addRow(QStringLiteral("Tahun"), tahun1);
    form->addRow(QStringLiteral("No. Polisi"), no_polisi);
    form->addRow(QStringLiteral("Tgl. Exp Pajak"), tgl_exp_pajak);
    form->addRow(QStringLiteral("Tgl. Exp STNK"), tgl_exp_stnk);
    form->addRow(QStringLiteral("No. STNK"), no_stnk);
    form->addRow(QString(), inc_bpkb);
    form->addRow(QString(), savingsui::Row(page, {{bt_merk, 0}, {bt_type, 0}, {bt_jenis, 0}}));

    auto* papers = new QWidget(this);
    auto* grid = new QGridLayout(papers);
    int row = 0;
    // Makes one line of the papers page: a tick box and, beside it, the choice of the kind of
    // copy. The pointers come in by reference because the helper assigns the members themselves.
    // The row moves on after the second widget, so both land on the same line.
    auto paper = [&](QCheckBox*& box, QComboBox*& asli, const char* boxName, const char* asliName, const char* caption) {
        box = entryui::Check(papers, boxName, QString::fromLatin1(caption));
        asli = entryui::Choice(papers, asliName, docentry::kAsliItems, QString::fromLatin1(caption));
        asli->setCurrentIndex(0);
        grid->addWidget(box, row, 0);
        grid->addWidget(asli, row++, 1);
    };
    paper(blanko, cb_asli_blanko, "blanko", "cb_asli_blanko", "Kwitansi Blanko");
    paper(faktur, cb_asli_faktur, "faktur", "cb_asli_faktur", "Faktur Pemilik");
    no_faktur = entryui::Edit(papers, "no_faktur", QStringLiteral("No. Faktur Pemilik"), false, TextCase::Upper);
    no_faktur->setMaxLength(30);
    // Stays closed until the box above it is ticked; fakturClick() and load() switch it.
    no_faktur->setEnabled(false);
    grid->addWidget(new QLabel(QStringLiteral("No. Faktur Pemilik"), papers), row, 0);
    grid->addWidget(no_faktur, row++, 1);
    paper(kwitansi, cb_asli_kwitansi, "kwitansi", "cb_asli_kwitansi", "Kwitansi Jual Beli");
    paper(trayek, cb_asli_trayek, "trayek", "cb_asli_trayek", "SK Trayek");
    // Number and expiry date of the route permit share one container, so a single setEnabled()
    // opens or closes both.
    grp_sk = new QWidget(papers);
    grp_sk->setObjectName(QStringLiteral("grp_sk"));
    no_sk = entryui::Edit(grp_sk, "no_sk", QStringLiteral("No. SK Trayek"), false, TextCase::Upper);
    no_sk->setMaxLength(30);
    tgl_sk = entryui::DateBox(grp_sk, "tgl_sk", QStringLiteral("Berlaku s/d"));
    auto* sk = new QFormLayout(grp_sk);
    sk->addRow(QStringLiteral("No. SK Trayek"), no_sk);
    sk->addRow(QStringLiteral("Berlaku s/d"), tgl_sk);
    grp_sk->setEnabled(false);
    // Spans both columns. By now the boxes, the invoice number and this group have used rows 0 to
    // 5, so row is 6 and the stretch below it pushes everything to the top.
    grid->addWidget(grp_sk, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);

    buildCommon(page, QStringLiteral("Data BPKB"), papers);

    OnExit(no_bpkb, [this] { no_bpkbExit(); });
    // activated and clicked fire for the user's actions only, not for values set by code. Code
    // that changes the brand or ticks a box must therefore call the handler itself, as
    // no_bpkbExit() does, or set the dependent fields, as load() does.
    connect(kd_merk, &QComboBox::activated, this, &Tfr_EntryAssetBPKB::kd_merkClick);
    connect(faktur, &QCheckBox::clicked, this, &Tfr_EntryAssetBPKB::fakturClick);
    connect(trayek, &QCheckBox::clicked, this, &Tfr_EntryAssetBPKB::trayekClick);
    connect(bt_merk, &QPushButton::clicked, this, &Tfr_EntryAssetBPKB::bt_merkClick);
    connect(bt_type, &QPushButton::clicked, this, &Tfr_EntryAssetBPKB::bt_typeClick);
    connect(bt_jenis, &QPushButton::clicked, this, &Tfr_EntryAssetBPKB::bt_jenisClick);
    // Nothing depends on these two boxes, so a click only marks the form as changed.
    for (QCheckBox* b : {blanko, kwitansi})
        connect(b, &QCheckBox::clicked, this, [this] { setTag(1); });
    // Comes after the controls, whose lists it fills; the call runs this class's version.
    FormCreate();
    fr_EntryAssetBPKB = this;
}

// Another dialog of this kind may have taken over the global pointer meanwhile; it is reset only
// if it still points to this one.
Tfr_EntryAssetBPKB::~Tfr_EntryAssetBPKB()
{
    if (fr_EntryAssetBPKB == this)
        fr_EntryAssetBPKB = nullptr;
}

// Refills a box with the codes of one table, shown as code and name and keyed by the trimmed code:
// code 07 with the name SEDAN appears as 07 - SEDAN and has the key 07. Table, column names and
// condition go into the SQL as plain text, so callers must pass fixed names and quote any value in
// the condition. Database errors are thrown to the caller.
void Tfr_EntryAssetBPKB::fillVehicleList(QComboBox* box, const QString& table, const QString& key, const QString& name,
                                         const QString& where)
{
    // Done before the query, so after an error the box is empty rather than showing entries of the
    // former condition.
    box->clear();
    zdb::SqlQuery q(MainConnection(),
                    QStringLiteral("SELECT %2 AS kode, %3 AS nama FROM %1.%4 %5 ORDER BY %2").arg(DbName, key, name, table, where));
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next())
        box->addItem(q.text(QStringLiteral("kode")).trimmed() + QStringLiteral(" - ") + q.text(QStringLiteral("nama")),
                     q.text(QStringLiteral("kode")).trimmed());
    // The first entry becomes current, or none in an empty list. The earlier selection is lost, so
    // a caller who wants to keep it must note the key before the call and select it afterwards.
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

// Only the condition varies between callers: a new form offers the active types of a brand, while
// load() and kd_merkClick() ask for all of them.
void Tfr_EntryAssetBPKB::fillTypes(const QString& where)
{
    fillVehicleList(kd_type, QStringLiteral("jaminan_type_kendaraan"), QStringLiteral("kd_type"), QStringLiteral("nm_type"), where);
}

void Tfr_EntryAssetBPKB::FormCreate()
{
    DocumentEntryDialog::FormCreate();
    if (!kd_merk)
        return;
    try {
        fillVehicleList(kd_merk, QStringLiteral("jaminan_merk_kendaraan"), QStringLiteral("kd_merk"), QStringLiteral("nm_merk"),
                        QStringLiteral("WHERE flg_aktif=1"));
        // Reads the brand just made current by the fill above, so these two calls cannot change
        // places.
        fillTypes(QStringLiteral("WHERE flg_aktif=1 and kd_merk=") + QuotedStr(docentry::KeyOf(kd_merk)));
        fillVehicleList(kd_jenis, QStringLiteral("jaminan_jenis_kendaraan"), QStringLiteral("kd_jenis"), QStringLiteral("nm_jenis"),
                        QStringLiteral("WHERE flg_aktif=1"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Outside the try block, so the dates have their starting value even when a list could not be
    // read.
    for (QDateEdit* d : {tgl_exp_pajak, tgl_exp_stnk, tgl_sk})
        d->setDate(SystemDate);
}

// The pairs tie each input to its database column, and load() reads the same column names back; a
// renamed column has to change in both places. Tick boxes go out through YesNo() and return by
// comparison with Y, and the copy choices go through AsliCode() and return through AsliIndex(). A
// blank year is sent as 1901.
std::vector<ColumnValue> Tfr_EntryAssetBPKB::documentColumns() const
{
    std::vector<ColumnValue> c = {
        {QStringLiteral("nomor_bpkb"), no_bpkb->text().trimmed()},
        {QStringLiteral("nama_bpkb"), nm_bpkb->text().trimmed()},
        {QStringLiteral("alamat_bpkb"), alamat_bpkb->toPlainText().trimmed()},
        {QStringLiteral("kota_bpkb"), kota_bpkb->text().trimmed()},
        {QStringLiteral("kd_merk"), docentry::KeyOf(kd_merk)},
        {QStringLiteral("kd_type"), docentry::KeyOf(kd_type)},
        {QStringLiteral("kd_jenis"), docentry::KeyOf(kd_jenis)},
        {QStringLiteral("no_rangka"), no_rangka->text().trimmed()},
        {QStringLiteral("no_mesin"), no_mesin->text().trimmed()},
        {QStringLiteral("warna"), warna->text().trimmed()},
        // A year the column cannot hold is kept as its "no year" value.
        {QStringLiteral("tahun"), tahun1->text().trimmed().isEmpty() ? QStringLiteral("1901") : tahun1->text().trimmed()},
        {QStringLiteral("no_polisi"), no_polisi->text().trimmed()},
        {QStringLiteral("no_stnk"), no_stnk->text().trimmed()},
        {QStringLiteral("silinder"), jml_silinder->text().trimmed()},
        {QStringLiteral("asli_blanko"), rules::AsliCode(cb_asli_blanko->currentIndex())},
        {QStringLiteral("asli_faktur_pemilik"), rules::AsliCode(cb_asli_faktur->currentIndex())},
        {QStringLiteral("asli_kwitansi_jb"), rules::AsliCode(cb_asli_kwitansi->currentIndex())},
        {QStringLiteral("asli_sk_trayek"), rules::AsliCode(cb_asli_trayek->currentIndex())},
        {QStringLiteral("blanko"), rules::YesNo(blanko->isChecked())},
        {QStringLiteral("faktur_pemilik"), rules::YesNo(faktur->isChecked())},
        {QStringLiteral("kwitansi_jb"), rules::YesNo(kwitansi->isChecked())},
        {QStringLiteral("sk_trayek"), rules::YesNo(trayek->isChecked())},
        {QStringLiteral("no_faktur"), no_faktur->text().trimmed()},
        {QStringLiteral("no_sk_trayek"), no_sk->text().trimmed()},
        {QStringLiteral("tgl_expired_sk_trayek"), docentry::DateValue(tgl_sk)},
        {QStringLiteral("tgl_expired_pajak"), docentry::DateValue(tgl_exp_pajak)},
        {QStringLiteral("tgl_expired_stnk"), docentry::DateValue(tgl_exp_stnk)},
    };
    // The shared header columns follow the title's own, so the result describes the whole row in
    // one list.
    const auto header = headerColumns();
    c.insert(c.end(), header.begin(), header.end());
    return c;
}

// Lists the inputs that describe the title itself; the papers, the hidden box and the code table
// buttons are not among them. no_polisi, whose state fakturClick() and trayekClick() consult, is
// one of these inputs. A new title field belongs in this list as well as in documentColumns() and
// load().
QList<QWidget*> Tfr_EntryAssetBPKB::identityInputs() const
{
    return {agunan_id, no_bpkb,    nm_bpkb, alamat_bpkb, kota_bpkb, kd_merk,    kd_type,      kd_jenis,      no_rangka,
            no_mesin,  warna,      tahun1,  no_polisi,   jml_silinder, no_stnk, tgl_exp_pajak, tgl_exp_stnk};
}

// The row must stand on the record to show. editMode matters only for the invoice and permit
// details: when editing, details whose box is not ticked are emptied, otherwise they are shown as
// stored.
void Tfr_EntryAssetBPKB::load(const zdb::SqlQuery& row, bool editMode)
{
    loadHeader(row);
    // no_bpkbExit() uses this id to leave the record itself out of its search for duplicates.
    no_id->setText(row.text(QStringLiteral("id")));
    no_bpkb->setText(row.text(QStringLiteral("nomor_bpkb")));
    nm_bpkb->setText(row.text(QStringLiteral("nama_bpkb")));
    alamat_bpkb->setPlainText(row.text(QStringLiteral("alamat_bpkb")));
    kota_bpkb->setText(row.text(QStringLiteral("kota_bpkb")));
    // The brand first: it restricts the types.
    docentry::SelectKey(kd_merk, row.text(QStringLiteral("kd_merk")));
    try {
        // Uses the brand code of the row, not the selection in the box, so the types fit the
        // stored record even if its brand is missing from the list of active ones. Inactive types
        // are included for the same reason.
        fillTypes(QStringLiteral("WHERE kd_merk=") + QuotedStr(row.text(QStringLiteral("kd_merk")).trimmed()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Only now does the list hold the types of this brand; selected before the refill, the type
    // would be lost again.
    docentry::SelectKey(kd_type, row.text(QStringLiteral("kd_type")));
    docentry::SelectKey(kd_jenis, row.text(QStringLiteral("kd_jenis")));
    no_rangka->setText(row.text(QStringLiteral("no_rangka")));
    no_mesin->setText(row.text(QStringLiteral("no_mesin")));
    warna->setText(row.text(QStringLiteral("warna")));
    tahun1->setText(row.text(QStringLiteral("tahun")));
    no_polisi->setText(row.text(QStringLiteral("no_polisi")));
    no_stnk->setText(row.text(QStringLiteral("no_stnk")));
    jml_silinder->setText(row.text(QStringLiteral("silinder")));
    // A missing expiry shows the workstation's date.
    docentry::SetDate(tgl_exp_pajak, row.date(QStringLiteral("tgl_expired_pajak")), QDate::currentDate());
    docentry::SetDate(tgl_exp_stnk, row.date(QStringLiteral("tgl_expired_stnk")), QDate::currentDate());
    cb_asli_blanko->setCurrentIndex(rules::AsliIndex(row.text(QStringLiteral("asli_blanko"))));
    cb_asli_faktur->setCurrentIndex(rules::AsliIndex(row.text(QStringLiteral("asli_faktur_pemilik"))));
    cb_asli_kwitansi->setCurrentIndex(rules::AsliIndex(row.text(QStringLiteral("asli_kwitansi_jb"))));
    cb_asli_trayek->setCurrentIndex(rules::AsliIndex(row.text(QStringLiteral("asli_sk_trayek"))));
    blanko->setChecked(row.text(QStringLiteral("blanko")) == u"Y");
    faktur->setChecked(row.text(QStringLiteral("faktur_pemilik")) == u"Y");
    kwitansi->setChecked(row.text(QStringLiteral("kwitansi_jb")) == u"Y");
    trayek->setChecked(row.text(QStringLiteral("sk_trayek")) == u"Y");
    // Anything except N counts as yes, so a blank value ticks the box, whereas the four boxes
    // above need an explicit Y.
    inc_bpkb->setChecked(row.text(QStringLiteral("inc_bpkb")) != u"N");
    // With the box unticked and a stored number F12, editing starts with an empty field while a
    // plain display still shows F12.
    no_faktur->setText(!editMode || faktur->isChecked() ? row.text(QStringLiteral("no_faktur")) : QString());
    if (!editMode || trayek->isChecked()) {
        no_sk->setText(row.text(QStringLiteral("no_sk_trayek")));
        docentry::SetDate(tgl_sk, row.date(QStringLiteral("tgl_expired_sk_trayek")), QDate::currentDate());
    } else {
        no_sk->clear();
        tgl_sk->setDate(QDate::currentDate());
    }
    // The boxes were ticked by code, so fakturClick() and trayekClick() have not run and their
    // effect is set here. This also avoids the change mark that both handlers leave.
    no_faktur->setEnabled(faktur->isChecked());
    entryui::SetRequired(no_faktur, faktur->isChecked());
    grp_sk->setEnabled(trayek->isChecked());
}

// Works in two steps on the number just entered: a warning if the current table already has it,
// then an offer to copy the newest archived registration into the form. Everything shares one try
// block, so a database error stops the copying where it stands and shows the message.
void Tfr_EntryAssetBPKB::no_bpkbExit()
{
    // A locked number cannot have been changed, so passing through the field must neither warn nor
    // offer to overwrite the data.
    if (no_bpkb->isReadOnly() || !no_bpkb->isEnabled())
        return;
    const QString number = no_bpkb->text().trimmed();
    // A blank number is no title yet: nothing to compare or pull.
    if (number.isEmpty())
        return;
    try {
        // The table to search is named by nm_table; without a name there is nothing to compare
        // with and only the archive is consulted.
        if (!nm_table->text().isEmpty()) {
            zdb::SqlQuery q(MainConnection(),
                            QStringLiteral("SELECT COUNT(*) AS hasil FROM %1 WHERE nomor_bpkb=:nomor AND id<>:id").arg(nm_table->text()));
            q.bindValue(QStringLiteral("nomor"), number);
            // Keeps a record under correction from being reported as a duplicate of itself.
            q.bindValue(QStringLiteral("id"), no_id->text().trimmed());
            q.openOrThrow();
            if (q.integer(QStringLiteral("hasil")) != 0) {
                ShowMsg(2, FieldCaption(no_bpkb) + QStringLiteral(" tersebut sudah ada !"));
                no_bpkb->setFocus();
            }
        }
        // The newest registration of the number, all from that one row.
        zdb::SqlQuery a(MainConnection(),
                        QStringLiteral("SELECT * FROM %1.jaminan_dokument WHERE nomor_bpkb=:nomor ORDER BY id DESC LIMIT 1").arg(DbAcc));
        a.bindValue(QStringLiteral("nomor"), number);
        a.openOrThrow();
        // The question is asked only if a row was found, since the test for an empty result comes
        // first. A refusal leaves the form exactly as typed.
        if (a.isEmpty() || !ShowMsg(3, QStringLiteral("Nomor tersebut sudah ada !, tarik data arsip ?")))
            return;
        nm_bpkb->setText(a.text(QStringLiteral("nama_bpkb")));
        alamat_bpkb->setPlainText(a.text(QStringLiteral("alamat_bpkb")));
        kota_bpkb->setText(a.text(QStringLiteral("kota_bpkb")));
        docentry::SelectKey(kd_merk, a.text(QStringLiteral("kd_merk")));
        // Selecting a brand by code does not trigger its handler, so it is called here to load the
        // types of the pulled brand. It must run before the type is selected, because refilling
        // resets the type box.
        kd_merkClick();
        docentry::SelectKey(kd_type, a.text(QStringLiteral("kd_type")));
        docentry::SelectKey(kd_jenis, a.text(QStringLiteral("kd_jenis")));
        jml_silinder->setText(a.text(QStringLiteral("silinder")));
        no_rangka->setText(a.text(QStringLiteral("no_rangka")));
        no_mesin->setText(a.text(QStringLiteral("no_mesin")));
        warna->setText(a.text(QStringLiteral("warna")));
        tahun1->setText(a.text(QStringLiteral("tahun")));
        no_polisi->setText(a.text(QStringLiteral("no_polisi")));
        no_stnk->setText(a.text(QStringLiteral("no_stnk")));
        // A date missing in the archive keeps the one already in the form, as the field's own
        // value is the fallback; load() falls back to the workstation's date instead.
        docentry::SetDate(tgl_exp_pajak, a.date(QStringLiteral("tgl_expired_pajak")), tgl_exp_pajak->date());
        docentry::SetDate(tgl_exp_stnk, a.date(QStringLiteral("tgl_expired_stnk")), tgl_exp_stnk->date());
        blanko->setChecked(a.text(QStringLiteral("blanko")) == u"Y");
        faktur->setChecked(a.text(QStringLiteral("faktur_pemilik")) == u"Y");
        kwitansi->setChecked(a.text(QStringLiteral("kwitansi_jb")) == u"Y");
        trayek->setChecked(a.text(QStringLiteral("sk_trayek")) == u"Y");
        // Ticking by code emits no clicked signal, so both handlers are called to open or close
        // the invoice and permit fields according to the pulled boxes. They also mark the form as
        // changed.
        fakturClick();
        trayekClick();
        no_faktur->setText(a.text(QStringLiteral("no_faktur")));
        no_sk->setText(a.text(QStringLiteral("no_sk_trayek")));
        docentry::SetDate(tgl_sk, a.date(QStringLiteral("tgl_expired_sk_trayek")), tgl_sk->date());
        // Passes on the collateral id of the archived row, not the one shown in this form.
        pullSlikSegment(a.text(QStringLiteral("agunan_id")).trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Runs for a choice by the user and for a pulled registration. An error is handled inside, so a
// caller goes on with an empty type list, and the form is marked as changed either way.
void Tfr_EntryAssetBPKB::kd_merkClick()
{
    try {
        // Every type of the brand, also those no longer offered: a stored
        // title may carry one.
        fillTypes(QStringLiteral("WHERE kd_merk=") + QuotedStr(docentry::KeyOf(kd_merk)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    setTag(1);
}

void Tfr_EntryAssetBPKB::fakturClick()
{
    // Two conditions must hold: the box is ticked and the title is open for input, for which the
    // police number field stands as the sample. In a locked form the invoice number therefore
    // stays closed even with the box ticked.
    const bool on = faktur->isChecked() && editableInput(no_polisi);
    no_faktur->setEnabled(on);
    // Required follows enabled, so a field that the user cannot reach is never demanded.
    entryui::SetRequired(no_faktur, on);
    setTag(1);
}

void Tfr_EntryAssetBPKB::trayekClick()
{
    // The permit group follows the same two conditions, but its number is not made required.
    grp_sk->setEnabled(trayek->isChecked() && editableInput(no_polisi));
    setTag(1);
}

namespace {

// Opens the general code table editor on one table. The table is described through the global Pick
// variables rather than through arguments, so they all have to be set before ExecModal(), and the
// next user of the editor overwrites them. The label comes from a parameter, with defaultLabel as
// its default, and appears in both the name caption and the window title.
void editCodeTable(QWidget* owner, const char* paramKey, const char* defaultLabel, const char* table, const char* key,
                   const char* name)
{
    const QString label = GetParam(QString::fromLatin1(paramKey), QString::fromLatin1(defaultLabel));
    auto editor = std::make_unique<Tfr_TemplateMasterData>(owner);
    PickTable = DbName + u'.' + QString::fromLatin1(table);
    PickKeyField = QString::fromLatin1(key);
    PickNameField = QString::fromLatin1(name);
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Nama ") + label;
    // Built from PickKeyField, which must be set first. For the brand table this gives kd_merk
    // DESC, which lists the highest code at the top.
    PickOrder = PickKeyField + QStringLiteral(" DESC");
    MasterDataAutoNumber = false;
    editor->setWindowTitle(QStringLiteral("Data Master ") + label);
    // Here the editor only maintains the table; there is no caller waiting for a chosen row.
    editor->bt_pilih->hide();
    editor->setTag(0);
    ExecModal(*editor);
}

}  // namespace

// The editor may have added, renamed or deactivated brands, so the list is read again once it
// closes, whatever was done in it.
void Tfr_EntryAssetBPKB::bt_merkClick()
{
    editCodeTable(this, "NAMA_KRE_ASET_MERK", "Merk Kendaraan", "jaminan_merk_kendaraan", "kd_merk", "nm_merk");
    // Noted before the refill, which empties the box and makes its first entry current. The
    // selection back at the end then needs no change mark, since the document still carries the
    // same brand.
    const QString keep = docentry::KeyOf(kd_merk);
    try {
        fillVehicleList(kd_merk, QStringLiteral("jaminan_merk_kendaraan"), QStringLiteral("kd_merk"), QStringLiteral("nm_merk"),
                        QStringLiteral("WHERE flg_aktif=1"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    docentry::SelectKey(kd_merk, keep);
}

// Same course as for the brands, but no other list depends on the kind of vehicle.
void Tfr_EntryAssetBPKB::bt_jenisClick()
{
    editCodeTable(this, "NAMA_KRE_ASET_JENIS", "Jenis Kendaraan", "jaminan_jenis_kendaraan", "kd_jenis", "nm_jenis");
    const QString keep = docentry::KeyOf(kd_jenis);
    try {
        fillVehicleList(kd_jenis, QStringLiteral("jaminan_jenis_kendaraan"), QStringLiteral("kd_jenis"), QStringLiteral("nm_jenis"),
                        QStringLiteral("WHERE flg_aktif=1"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    docentry::SelectKey(kd_jenis, keep);
}

// Types need an editor of their own, which PrepareVehicleTypeEditor() sets up before it is shown.
// Afterwards only the types of the brand selected in this form are listed again.
void Tfr_EntryAssetBPKB::bt_typeClick()
{
    auto editor = std::make_unique<Tfr_TemplateMasterData2>(this);
    PrepareVehicleTypeEditor(*editor);
    ExecModal(*editor);
    const QString keep = docentry::KeyOf(kd_type);
    try {
        // Leaves out the active flag as kd_merkClick() does, so that a type just deactivated, or
        // one carried by an old title, can still be selected again below.
        fillTypes(QStringLiteral("WHERE kd_merk=") + QuotedStr(docentry::KeyOf(kd_merk)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    docentry::SelectKey(kd_type, keep);
}

// The checks shared by the document dialogs come first and end the save if they fail. The
// questions about expiry dates follow; they are measured against SystemDate, not the workstation's
// clock.
void Tfr_EntryAssetBPKB::bt_saveClick()
{
    if (!commonChecks())
        return;
    // Asked one after another, and the first refusal returns to the open dialog without asking the
    // rest. With no question to ask, the loop is skipped and the dialog closes at once.
    for (const QString& question :
         rules::ExpiryQuestions(SystemDate, tgl_exp_pajak->date(), tgl_exp_stnk->date(), trayek->isChecked(), tgl_sk->date()))
        if (!ShowMsg(3, question))
            return;
    // Set before accept(), so the tag already has its final value while the dialog is closing.
    setTag(2);
    accept();
}
