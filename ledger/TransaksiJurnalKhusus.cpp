/*
 * Builds the special voucher and the two cash vouchers by handing the general voucher a style
 * record and overriding a few of its hooks. The inherited reset prepares an empty journal and
 * calls resetLines() as its last step: the special voucher then waits for a definition, while a
 * cash voucher puts the user's cash account on the first line. Lines made here go into the grid's
 * model first, because postLines() and the totals both read them from there. Checking, approval
 * and storing run in the inherited save, which calls back into checkEntries() and approveSave().
 */
#include "ledger/TransaksiJurnalKhusus.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "ledger/JournalStore.h"
#include "ledger/LedgerWidgets.h"
#include "ledger/rules/SpecialJournalRules.h"
#include "platform/db/SqlQuery.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QKeyEvent>
#include <memory>

using ledger::JournalLinesModel;
using ledger::rules::JournalLine;
using ledger::rules::Side;

namespace {

// No journal code is set here: it comes from the chosen definition, through loadDefinition().
VoucherStyle specialStyle()
{
    VoucherStyle s;
    s.kind = VoucherStyle::Kind::Special;
    s.formName = QStringLiteral("fr_TransaksiJurnalKhusus");
    s.caption = QStringLiteral("Transaksi Pencatatan Jurnal Khusus");
    s.logName = QStringLiteral("Transaksi Jurnal Khusus");
    return s;
}

// The code and its name are what a reset writes into the journal code field, so cash-out vouchers
// are entered under KK and cash-in ones under KM. The form name also becomes the object name that
// the user log entries carry.
VoucherStyle cashStyle(bool out)
{
    VoucherStyle s;
    s.kind = out ? VoucherStyle::Kind::CashOut : VoucherStyle::Kind::CashIn;
    s.formName = out ? QStringLiteral("fr_TransaksiJurnalKhususKK") : QStringLiteral("fr_TransaksiJurnalKhususKM");
    s.caption = out ? QStringLiteral("Transaksi Pencatatan Jurnal Khusus Kas Keluar")
                    : QStringLiteral("Transaksi Pencatatan Jurnal Khusus Kas Masuk");
    s.code = out ? QStringLiteral("KK") : QStringLiteral("KM");
    s.codeName = out ? QStringLiteral("Kas Keluar") : QStringLiteral("Kas Masuk");
    s.logName = out ? QStringLiteral("Transaksi Jurnal Khusus Kas Keluar") : QStringLiteral("Transaksi Jurnal Khusus Kas Masuk");
    return s;
}

// A width of 0 leaves the field unfixed, so that it can take the rest of its header row. Click
// focus keeps it out of the Tab order while its text can still be selected and copied.
QLineEdit* voucherShownField(QWidget* parent, const char* name, int width = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

}  // namespace

// ---------------------------------------------------------------- special

Tfr_TransaksiJurnalKhusus::Tfr_TransaksiJurnalKhusus(QWidget* parent) : Tfr_TransaksiJurnalUmum(parent, specialStyle())
{
    // The base constructor has already built the header panel and its grid, using rows 0 to 2. The
    // fields added here therefore go on row 3.
    kodeJurnal = voucherShownField(panel_header, "kodeJurnal", 60);
    DeskripsiTransaksi = voucherShownField(panel_header, "DeskripsiTransaksi");
    btSearchTransaksi = new QPushButton(QStringLiteral("..."), panel_header);
    btSearchTransaksi->setObjectName(QStringLiteral("btSearchTransaksi"));
    // In a dialog a push button is an auto-default one unless told otherwise, and Enter in an
    // entry field could then press it and reset the voucher.
    btSearchTransaksi->setAutoDefault(false);
    btSearchTransaksi->setFixedWidth(32);
    jml_transaksi = ledger::AmountField(panel_header, "jml_transaksi", QStringLiteral("Total Kredit"));
    setTag(jml_transaksi, 1);
    addHeaderRow(3, 0, QStringLiteral("Nama Transaksi"), kodeJurnal, DeskripsiTransaksi, btSearchTransaksi);
    addHeaderRow(3, 2, QStringLiteral("Jumlah Transaksi"), jml_transaksi);
    setTabOrder(btSearchTransaksi, no_referensi);
    connect(btSearchTransaksi, &QPushButton::clicked, this, &Tfr_TransaksiJurnalKhusus::btSearchTransaksiClick);
    // textEdited fires for typing only, not for setText(). The amount that loadDefinition() shows
    // therefore does not run jml_transaksiChange() over lines that are just being built.
    connect(jml_transaksi, &QLineEdit::textEdited, this, &Tfr_TransaksiJurnalKhusus::jml_transaksiChange);
    fr_TransaksiJurnalKhusus = this;
}

Tfr_TransaksiJurnalKhusus::~Tfr_TransaksiJurnalKhusus()
{
    // Cleared only when it still points here: a second window may have taken the pointer over
    // since.
    if (fr_TransaksiJurnalKhusus == this)
        fr_TransaksiJurnalKhusus = nullptr;
}

void Tfr_TransaksiJurnalKhusus::resetLines()
{
    // No lines until a definition is chosen.
    btSearchTransaksi->setFocus();
}

// Starts a fresh journal before the picker opens, so the lines of the chosen definition get a new
// journal id and new working tables. The reset leaves kodeJurnal and DeskripsiTransaksi as they
// are, which is why the earlier definition can be loaded again when the user picks nothing.
void Tfr_TransaksiJurnalKhusus::btSearchTransaksiClick()
{
    bt_resetClick();
    {
        Tfr_TemplateMasterData picker(this);
        picker.setWindowTitle(QStringLiteral("Definisi Transaksi Jurnal Khusus"));
        PickTable = DbName + QStringLiteral(".acc_definisi_jurnal_khusus");
        PickKeyField = QStringLiteral("KODE_JURNAL");
        PickNameField = QStringLiteral("DESKRIPSI_TRANSAKSI");
        // Definitions have no active flag: every one is offered.
        PickActiveField = QStringLiteral("1");
        PickCaption = QStringLiteral("Deskripsi Transaksi");
        PickWhere.clear();
        picker.bt_tambah->hide();
        picker.bt_edit->hide();
        picker.bt_pilih->show();
        picker.chk_filter_aktif->setChecked(false);
        if (!kodeJurnal->text().isEmpty()) {
            // The separator is searched in the name but the cut is made in the code: with " - " at
            // position 4 of the name, the first four characters of the code become the search
            // text. Without a separator the search starts empty.
            const int dash = int(DeskripsiTransaksi->text().indexOf(QStringLiteral(" - ")));
            picker.txt_search->setText(dash < 0 ? QString() : kodeJurnal->text().left(dash));
        }
        picker.setTag(0);
        ExecModal(picker);
        if (picker.Tag() == 2) {
            kodeJurnal->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
            DeskripsiTransaksi->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
        }
    }
    // Without a choice the definition shown before is loaded again.
    if (!loadDefinition(DeskripsiTransaksi->text())) {
        kodeJurnal->clear();
        jml_transaksi->clear();
        keterangan->clear();
    }
}

// The definition is found by its name, not by its code. An empty name, an unknown one and a
// database error all give false, upon which the caller blanks the definition's fields.
bool Tfr_TransaksiJurnalKhusus::loadDefinition(const QString& name)
{
    if (name.isEmpty())
        return false;
    ledger::rules::SpecialDefinition d;
    try {
        const auto stored = ledger::ReadSpecialDefinition(name);
        if (!stored)
            return false;
        d = *stored;
        // The save takes the journal code from KodeJurnal1, so this field and not kodeJurnal
        // decides the code the voucher is stored under.
        KodeJurnal1->setText(d.kode_jurnal);
        DeskripsiJurnal->setText(GetSQLValue(QStringLiteral("SELECT deskripsi_jurnal FROM %1.acc_kode_jurnal WHERE kode_jurnal=%2")
                                                 .arg(DbName, QuotedStr(d.kode_jurnal))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    ledger::SetAmountField(jml_transaksi, d.nominal_transaksi);
    keterangan->setText(d.keterangan.left(ledger::rules::UraianWidth));
    std::vector<JournalLine> lines;
    for (const ledger::rules::DefinitionLine& l : ledger::rules::LinesOfSlots(d.numbered)) {
        const QString id = newLineId();
        if (id.isEmpty())
            return true;
        QString name;
        try {
            // The account name is for display only. If it cannot be read, the line is still added
            // with an empty name, since its account code is known.
            name = GetSQLValue(QStringLiteral("SELECT nama_perk FROM %1.perkiraan WHERE kode_perk=%2").arg(DbName, QuotedStr(l.kode_perk)));
        } catch (const zdb::DbError&) {
        }
        // The debit and credit start with the definition's own amounts; typing in jml_transaksi
        // replaces them later through ApplyVoucherAmount().
        lines.push_back({id.toLongLong(), l.kode_perk, name, l.debet, l.kredit, QString()});
        MyQJurnalUmum->setRows(lines);
        postLines();
    }
    MyQJurnalUmumAfterInsert();
    // A loaded definition counts as entered data, so closing the form asks before it is given up.
    setTag(1);
    return true;
}

// Runs on every keystroke and puts the typed amount on the lines, the working table and the
// totals. While the field is empty or unreadable the lines keep the last readable amount: after
// 1000 and then an unreadable text they still hold 1000.
void Tfr_TransaksiJurnalKhusus::jml_transaksiChange()
{
    if (jml_transaksi->text().trimmed().isEmpty())
        return;
    const std::optional<Amount> amount = ledger::AmountOfField(jml_transaksi);
    // Text that is no amount (yet) changes no line; the save names it.
    if (!amount)
        return;
    std::vector<JournalLine> lines = MyQJurnalUmum->rows();
    ledger::rules::ApplyVoucherAmount(lines, *amount);
    MyQJurnalUmum->setRows(lines);
    postLines();
    MyQJurnalUmumAfterInsert();
    setTag(1);
}

// Called by the inherited save before the totals are checked. It has to refuse an unreadable
// amount, because the lines would still balance on the amount read before it and the voucher would
// be posted with a sum the screen no longer shows.
bool Tfr_TransaksiJurnalKhusus::checkEntries()
{
    const std::optional<Amount> amount = ledger::AmountOfField(jml_transaksi);
    if (!amount) {
        ShowMsg(2, QStringLiteral("Jumlah Transaksi tidak dapat dibaca: ") + jml_transaksi->text());
        jml_transaksi->setFocus();
        return false;
    }
    if (amount->isZero()) {
        MarkRequired(jml_transaksi, true);
        ShowMsg(2, jml_transaksi->toolTip() + QStringLiteral(" ada yang masih 0 !\r\n"));
        jml_transaksi->setFocus();
        return false;
    }
    return true;
}

// The approval names the amount in the field rather than the debit total. checkEntries() has
// already established that the field is readable and not zero, so the fallback to an empty amount
// is not reached from the save.
bool Tfr_TransaksiJurnalKhusus::approveSave(const ledger::rules::JournalTotals& totals, QString& approver)
{
    // Every special journal is approved, and the journal keeps its approver.
    return requestApproval(QStringLiteral("TRANSAKSI_JK"), ledger::AmountOfField(jml_transaksi).value_or(Amount()), totals,
                           approver);
}

// Keeps the set of lines as the definition gave it: the keys that would pick an account or delete
// a line are used up here, and Enter adds no new row. Keys not handled here go to the general
// voucher.
bool Tfr_TransaksiJurnalKhusus::DBGrid1KeyDown(QKeyEvent* e)
{
    if (!gridKeysOn())
        return false;
    const QModelIndex current = DBGrid1->currentIndex();
    const int row = current.row();
    switch (e->key()) {
    case Qt::Key_F2:
    case Qt::Key_F4:
        return true;  // the accounts come from the definition
    // Delete never removes a line of this voucher; the message appears only while there are no
    // lines.
    case Qt::Key_Delete:
        if (MyQJurnalUmum->lines().empty())
            ShowMsg(1, QStringLiteral("data tidak dapat dihapus !"));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (row < 0)
            return true;
        setTag(1);
        // Enter in the last column settles which side the next proposal goes to, from the totals
        // so far, and stays on the line. The general voucher would open a new line here.
        if (current.column() >= JournalLinesModel::Keterangan) {
            setPendingSide(ledger::rules::PendingSideAfterLine(ledger::rules::SumLines(MyQJurnalUmum->lines())));
            return true;
        }
        const int next = current.column() + 1;
        // Reached by Enter in the account column. Instead of stepping on to the account name, it
        // proposes the balancing amount and opens the amount cell of the pending side.
        if (next == JournalLinesModel::NamaPerk && JournalLinesModel::isLine(MyQJurnalUmum->rows()[size_t(row)])) {
            std::vector<JournalLine> others = MyQJurnalUmum->lines();
            JournalLine line = MyQJurnalUmum->rows()[size_t(row)];
            // The line itself is left out of the totals, otherwise its old amount would count
            // towards the balance it is meant to fill.
            std::erase_if(others, [&](const JournalLine& l) { return l.trans_id == line.trans_id; });
            ledger::rules::ProposeBalancingAmount(line, ledger::rules::SumLines(others), PendingSide());
            MyQJurnalUmum->setRow(row, line);
            postLines();
            MyQJurnalUmumAfterInsert();
            DBGrid1->editCell(row, PendingSide() == Side::Debet ? JournalLinesModel::Debet : JournalLinesModel::Kredit);
            return true;
        }
        DBGrid1->setCurrentCell(row, next);
        return true;
    }
    default:
        return Tfr_TransaksiJurnalUmum::DBGrid1KeyDown(e);
    }
}

// ---------------------------------------------------------------- cash

Tfr_TransaksiJurnalKhususKas::Tfr_TransaksiJurnalKhususKas(QWidget* parent, VoucherStyle style)
    : Tfr_TransaksiJurnalUmum(parent, std::move(style))
{
    // These are second names for widgets the base already owns, not new ones. The base keeps
    // filling and switching them through its own pointers.
    KodeJurnal = KodeJurnal1;
    KodeJurnal->setObjectName(QStringLiteral("KodeJurnal"));
    btSearchKantor = bt_Search;
    btSearchKantor->setObjectName(QStringLiteral("btSearchKantor"));
    kode_perk_kas = voucherShownField(panel_header, "kode_perk_kas", 120);
    kode_perk_kas->setToolTip(QStringLiteral("Kode Perkiraan Kas"));
    nama_perk_kas = voucherShownField(panel_header, "nama_perk_kas");
    nama_perk_kas->setToolTip(QStringLiteral("Nama Perkiraan Kas"));
    saldo_kas = voucherShownField(panel_header, "saldo_kas", 160);
    saldo_kas->setAlignment(Qt::AlignRight);
    setTag(kode_perk_kas, 1);
    setTag(nama_perk_kas, 1);
    // Row 2 on the right is free because the base lays out no cost center for a cash voucher.
    addHeaderRow(2, 2, QStringLiteral("Kode Perkiraan Kas"), kode_perk_kas, nama_perk_kas);
    addHeaderRow(3, 2, QStringLiteral("Saldo Perkiraan Kas"), saldo_kas);
    MyQJurnalUmum->setFirstAccountLocked(true);
}

Tfr_TransaksiJurnalKhususKas::~Tfr_TransaksiJurnalKhususKas() = default;

Tfr_TransaksiJurnalKhususKK::Tfr_TransaksiJurnalKhususKK(QWidget* parent)
    : Tfr_TransaksiJurnalKhususKas(parent, cashStyle(true))
{
}

Tfr_TransaksiJurnalKhususKM::Tfr_TransaksiJurnalKhususKM(QWidget* parent)
    : Tfr_TransaksiJurnalKhususKas(parent, cashStyle(false))
{
}

// Runs as the last step of a reset, after entry was switched on. Each setSaveEnabled(false) here
// therefore has the last word, and the voucher cannot be saved until a later reset finds a usable
// cash account.
void Tfr_TransaksiJurnalKhususKas::resetLines()
{
    kode_perk_kas->setText(KodePerkKas);
    QString gOrD;
    bool exists = false;
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT nama_perk, g_or_d, saldo_akhir FROM %1.perkiraan "
                                                               "WHERE kode_perk=%2")
                                                    .arg(DbName, QuotedStr(KodePerkKas)));
        q.openOrThrow();
        // A blank account code counts as no account even if the query should return a row for it.
        exists = !KodePerkKas.trimmed().isEmpty() && !q.isEmpty();
        nama_perk_kas->setText(exists ? q.text(QStringLiteral("nama_perk")) : QString());
        saldo_kas->setText(exists ? q.amount(QStringLiteral("saldo_akhir")).toDisplay(2) : Amount().toDisplay(2));
        gOrD = exists ? q.text(QStringLiteral("g_or_d")) : QString();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        setSaveEnabled(false);
        return;
    }
    if (!MyQJurnalUmum->lines().empty())
        return;
    if (!exists) {
        ShowMsg(2, QStringLiteral("Kode Perkiraan Kas Anda belum didefinisikan...!"));
        setSaveEnabled(false);
        return;
    }
    // An account marked G is a parent account, and the journal needs one that can be posted to.
    if (gOrD == QStringLiteral("G")) {
        ShowMsg(2, QStringLiteral("Kode Perkiraan Kas yang didefinisikan tidak boleh menggunakan kode perkiraan induk...!"));
        setSaveEnabled(false);
        return;
    }
    const QString id = newLineId();
    if (id.isEmpty()) {
        setSaveEnabled(false);
        return;
    }
    // The cash line starts with both amounts at zero. It must be row 0, because the model's lock
    // and DBGrid1KeyDown() both protect the first row.
    MyQJurnalUmum->setRows({JournalLine{id.toLongLong(), KodePerkKas, nama_perk_kas->text(), Amount(), Amount(), QString()}});
    postLines();
    MyQJurnalUmumAfterInsert();
    if (DBGrid1->isVisible())
        DBGrid1->editCell(0, JournalLinesModel::Kredit);
}

// While the cursor is on the account cell of the cash line, whatever key is pressed gives the
// message and moves the cursor to the debit cell. The next key is then handled as usual, because
// the cursor has left the locked cell.
bool Tfr_TransaksiJurnalKhususKas::DBGrid1KeyDown(QKeyEvent* e)
{
    const QModelIndex current = DBGrid1->currentIndex();
    if (gridKeysOn() && current.row() == 0 && current.column() == JournalLinesModel::KodePerk
        && !MyQJurnalUmum->rows().empty() && JournalLinesModel::isLine(MyQJurnalUmum->rows().front())) {
        ShowMsg(2, QStringLiteral("Maaf, Anda tidak dapat merubah baris ini yang merupakan kode perkiraan kas...!"));
        DBGrid1->setCurrentCell(0, JournalLinesModel::Debet);
        return true;
    }
    return Tfr_TransaksiJurnalUmum::DBGrid1KeyDown(e);
}
