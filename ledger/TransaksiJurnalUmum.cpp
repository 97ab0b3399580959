/*
 * Runs the journal voucher form from an empty screen to a stored journal, for the general voucher
 * and for the styles built on it. A reset fetches a new journal id and creates working tables
 * named after it; while holding_ is set, each change of the lines is copied there and the totals
 * are summed again. Saving checks the entries, asks the user, gets any approval needed and runs
 * one script of locks, header and lines, whose outcome saved() turns into a reset, a waiting
 * screen or another attempt. The form's tag records its state: 0 untouched, 1 changed, 2 saving or
 * saved.
 */
#include "ledger/TransaksiJurnalUmum.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "core/pickers/TemplateMasterData4.h"
#include "ledger/DaftarArsipJurnalUmum.h"
#include "platform/report/ReportValue.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

using ledger::JournalLinesModel;
using ledger::rules::JournalLine;
using ledger::rules::Side;

namespace {

const QString kHeadOffice = QStringLiteral("HO");

QLineEdit* readOnlyField(QWidget* parent, const char* name, int width)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    // Tab passes over the shown fields, while a click still allows their text to be selected and
    // copied.
    e->setFocusPolicy(Qt::ClickFocus);
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

QPushButton* pickButton(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Without this, Enter in a field of the dialog could press the button, and Enter is the key
    // that moves through the journal grid.
    b->setAutoDefault(false);
    b->setFixedWidth(32);
    return b;
}

// The search text a picker opens with: as many leading characters of the
// code as stand before " - " in the text shown beside it.
QString pickerPreset(const QString& code, const QString& shown)
{
    // With "1201" as the code and "1201 - Kas" shown, the separator is at 4 and the search text is
    // "1201". A text without " - " gives -1 and an empty search.
    const int dash = int(shown.indexOf(QStringLiteral(" - ")));
    return dash < 0 ? QString() : code.left(dash);
}

// The journal id is part of the table name, so vouchers with different ids never share working
// rows.
QString workingLines(const QString& id) { return DbTemp + QStringLiteral(".TempTD_JRNL") + id; }
QString workingHeader(const QString& id) { return DbTemp + QStringLiteral(".TempTM_JRNL") + id; }

}  // namespace

Tfr_TransaksiJurnalUmum::Tfr_TransaksiJurnalUmum(QWidget* parent) : Tfr_TransaksiJurnalUmum(parent, VoucherStyle{}) {}

// Only style_ may decide differences here: while this constructor runs, a derived form does not
// exist yet and its overrides are not called.
Tfr_TransaksiJurnalUmum::Tfr_TransaksiJurnalUmum(QWidget* parent, VoucherStyle style)
    : Tfr_template(parent), style_(std::move(style))
{
    setObjectName(style_.formName);
    setWindowTitle(style_.caption);
    setSizeGripEnabled(true);

    panel_header = new QWidget(this);
    panel_header->setObjectName(QStringLiteral("panel_header"));
    KodeJurnal1 = readOnlyField(panel_header, "KodeJurnal1", 60);
    DeskripsiJurnal = readOnlyField(panel_header, "DeskripsiJurnal", 0);
    bt_SearchJurnal = pickButton(panel_header, "bt_SearchJurnal");
    no_referensi = new QLineEdit(panel_header);
    no_referensi->setObjectName(QStringLiteral("no_referensi"));
    no_referensi->setToolTip(QStringLiteral("Kode Referensi"));
    // The field accepts no more characters than the width the ledger rules give for a voucher
    // number, so a typed reference cannot exceed it.
    no_referensi->setMaxLength(ledger::rules::NoBuktiWidth);
    setTag(no_referensi, 1);
    tgl_transaksi = new QDateEdit(panel_header);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    keterangan = new QLineEdit(panel_header);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setToolTip(QStringLiteral("Keterangan"));
    keterangan->setMaxLength(ledger::rules::UraianWidth);
    setTag(keterangan, 1);
    kodekantor = readOnlyField(panel_header, "kodekantor", 60);
    deskripsi = readOnlyField(panel_header, "deskripsi", 0);
    bt_Search = pickButton(panel_header, "bt_Search");
    kodeCostCenter = readOnlyField(panel_header, "kodeCostCenter", 60);
    DeskripsiCostCenter = readOnlyField(panel_header, "DeskripsiCostCenter", 0);
    sBitBtn1 = pickButton(panel_header, "sBitBtn1");
    cb_cost_center = new QComboBox(panel_header);
    cb_cost_center->setObjectName(QStringLiteral("cb_cost_center"));
    cb_cost_center->hide();

    headerLayout_ = new QGridLayout(panel_header);
    headerLayout_->setContentsMargins(0, 0, 0, 0);
    addHeaderRow(0, 0, QStringLiteral("Kode Jurnal"), KodeJurnal1, DeskripsiJurnal, bt_SearchJurnal);
    addHeaderRow(1, 0, QStringLiteral("Referensi"), no_referensi);
    addHeaderRow(2, 0, QStringLiteral("Keterangan"), keterangan);
    addHeaderRow(0, 2, QStringLiteral("Tanggal"), tgl_transaksi);
    addHeaderRow(1, 2, QStringLiteral("Kode Kantor"), kodekantor, deskripsi, bt_Search);
    // The cost center fields are children of the panel in every style. Left out of the layout they
    // would still be drawn over its top left corner, so a cash voucher has to hide them.
    if (!style_.cash())
        addHeaderRow(2, 2, QStringLiteral("Cost Center"), kodeCostCenter, DeskripsiCostCenter, sBitBtn1);
    else
        for (QWidget* w : std::initializer_list<QWidget*>{kodeCostCenter, DeskripsiCostCenter, sBitBtn1})
            w->hide();
    headerLayout_->setColumnStretch(1, 3);
    headerLayout_->setColumnStretch(3, 2);

    MyQJurnalUmum = new JournalLinesModel(this);
    MyQJurnalUmum->setObjectName(QStringLiteral("MyQJurnalUmum"));
    // The special voucher takes its accounts from its definition: only
    // amounts and line texts are typed.
    MyQJurnalUmum->setAccountsEditable(!style_.special());
    DBGrid1 = new ledger::JournalGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(MyQJurnalUmum);
    DBGrid1->setColumnWidth(JournalLinesModel::KodePerk, 120);
    DBGrid1->setColumnWidth(JournalLinesModel::NamaPerk, 260);
    DBGrid1->setColumnWidth(JournalLinesModel::Debet, 140);
    DBGrid1->setColumnWidth(JournalLinesModel::Kredit, 140);
    // The virtual call is made when a key arrives, not here, so the grid reaches the override of
    // the derived voucher.
    DBGrid1->onKey = [this](QKeyEvent* e) { return DBGrid1KeyDown(e); };

    total_debet = readOnlyField(this, "total_debet", 150);
    // The tooltip is also message text: the save puts it in front of "ada yang masih 0" when the
    // total is zero.
    total_debet->setToolTip(QStringLiteral("Total Debet"));
    total_kredit = readOnlyField(this, "total_kredit", 150);
    total_kredit->setToolTip(QStringLiteral("Total Kredit"));
    for (QLineEdit* t : {total_debet, total_kredit})
        t->setAlignment(Qt::AlignRight);
    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    totals->addWidget(new QLabel(QStringLiteral("Total Debet"), this));
    totals->addWidget(total_debet);
    totals->addWidget(new QLabel(QStringLiteral("Total Kredit"), this));
    totals->addWidget(total_kredit);

    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    bt_arsip = button("bt_arsip", QStringLiteral("Arsip"));
    bt_reset = button("bt_reset", QStringLiteral("Reset"));
    bt_validasi = button("bt_validasi", QStringLiteral("Validasi"));
    bt_save = button("bt_save", QStringLiteral("&Save"));
    bt_close = button("bt_close", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_arsip);
    // Only the general voucher reopens stored journals.
    bt_arsip->setVisible(style_.general());
    buttons->addWidget(bt_reset);
    buttons->addWidget(bt_validasi);
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_header);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);
    resize(1000, 560);
    setTabOrder(no_referensi, keterangan);
    setTabOrder(keterangan, DBGrid1);
    setTabOrder(DBGrid1, bt_save);

    connect(bt_SearchJurnal, &QPushButton::clicked, this, &Tfr_TransaksiJurnalUmum::bt_SearchJurnalClick);
    connect(bt_Search, &QPushButton::clicked, this, &Tfr_TransaksiJurnalUmum::bt_SearchClick);
    connect(sBitBtn1, &QPushButton::clicked, this, &Tfr_TransaksiJurnalUmum::sBitBtn1Click);
    // Only typing emits textEdited. A number set by ProposeNoBukti() does not come through this
    // connection, so that method sets the tag itself.
    connect(no_referensi, &QLineEdit::textEdited, this, &Tfr_TransaksiJurnalUmum::no_referensiChange);
    connect(MyQJurnalUmum, &JournalLinesModel::codeEntered, this, &Tfr_TransaksiJurnalUmum::codeEntered);
    connect(MyQJurnalUmum, &JournalLinesModel::lineChanged, this, &Tfr_TransaksiJurnalUmum::lineChanged);
    connect(bt_arsip, &QPushButton::clicked, this, &Tfr_TransaksiJurnalUmum::bt_arsipClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiJurnalUmum::bt_resetClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiJurnalUmum::bt_validasiClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiJurnalUmum::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_TransaksiJurnalUmum::bt_closeClick);
    // Called once the widgets exist, because it already uses the grid. The first reset waits for
    // FormActivate(), when the derived form is complete and its resetLines() can be reached.
    FormCreate();
    if (style_.general())
        fr_TransaksiJurnalUmum = this;
}

Tfr_TransaksiJurnalUmum::~Tfr_TransaksiJurnalUmum()
{
    // A special or cash voucher never registers itself, and a newer general voucher may have
    // replaced the pointer, so it is cleared only by the form it points to.
    if (fr_TransaksiJurnalUmum == this)
        fr_TransaksiJurnalUmum = nullptr;
}

// The caption goes into column c and the fields into column c + 1, which is why callers pass 0 or
// 2 and only columns 1 and 3 stretch. With a second field the first keeps its own width and the
// second takes the rest; alone, the first takes it all.
void Tfr_TransaksiJurnalUmum::addHeaderRow(int r, int c, const QString& caption, QWidget* a, QWidget* b, QWidget* button)
{
    headerLayout_->addWidget(new QLabel(caption, panel_header), r, c);
    auto* cell = new QHBoxLayout;
    cell->addWidget(a, b ? 0 : 1);
    if (b)
        cell->addWidget(b, 1);
    if (button)
        cell->addWidget(button);
    headerLayout_->addLayout(cell, r, c + 1);
}

void Tfr_TransaksiJurnalUmum::FormCreate()
{
    Tfr_template::FormCreate();
    SqlBatch.clear();
    DBGrid1->setLook(SessionGridLook());
    // The archive's date range outlives the form. It falls back to the system date only while it
    // has never been set.
    if (!JurnalUmumArsipTgl1.isValid())
        JurnalUmumArsipTgl1 = SystemDate;
    if (!JurnalUmumArsipTgl2.isValid())
        JurnalUmumArsipTgl2 = SystemDate;
}

void Tfr_TransaksiJurnalUmum::FormActivate()
{
    Tfr_template::FormActivate();
    // Only an untouched form is reset on activation. Coming back to the window with tag 1 or 2
    // keeps the voucher that is being entered or has just been saved.
    if (Tag() == 0)
        bt_resetClick();
    if (style_.general() && no_referensi->isEnabledTo(panel_header))
        ProposeNoBukti();
    MyQJurnalUmumAfterInsert();
}

// Decides three things: whether the cost center starts as the head office, whether another office
// may be picked, and whether the pickers are limited to the user's branch.
bool Tfr_TransaksiJurnalUmum::privilegedUser() const
{
    return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
}

// A database error is passed on, so callers need their own handler. The head office is answered
// without a query, and office 00 is shown under its internal name as a branch.
QString Tfr_TransaksiJurnalUmum::officeName(const QString& office) const
{
    if (office == kHeadOffice)
        return QStringLiteral("Kantor Pusat");
    return GetSQLValue(QStringLiteral("SELECT IF(kode_kantor='00', CONCAT('Kantor Cabang ', nama_internal), nama_kantor) "
                                      "FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                           .arg(DbName, QuotedStr(office)));
}

// Switches the whole panel and leaves the fields' own switches alone. Switching the panel on again
// therefore does not enable a button that the reset had disabled.
void Tfr_TransaksiJurnalUmum::setEntryEnabled(bool on)
{
    DBGrid1->setEnabled(on);
    panel_header->setEnabled(on);
    bt_save->setEnabled(on);
}

// Uses journalId_ to name the tables, so it must run before that id is replaced. A second call
// does nothing, because the first one clears holding_.
void Tfr_TransaksiJurnalUmum::dropWorkingCopies()
{
    if (holding_ && !journalId_.isEmpty())
        PrepareJournalTemp(journalId_, false);
    holding_ = false;
}

// A database error is shown and counts as not held, so callers have one answer to test. It does
// not touch holding_ or journalId_; both are for the caller to set.
bool Tfr_TransaksiJurnalUmum::holdJournal(const QString& id)
{
    try {
        return PrepareJournalTemp(id, true);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
}

// Gives up the current voucher and prepares the next one: new id, working tables, default fields,
// header row, then the style's first lines. If the id or the tables cannot be had, the fields are
// still filled but entry stays off, and neither a header row nor lines are written.
void Tfr_TransaksiJurnalUmum::bt_resetClick()
{
    // A voucher whose outcome is not known keeps the screen: the same
    // voucher typed again after a reset could be stored twice.
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    dropWorkingCopies();
    MyQJurnalUmum->setRows({});
    QString id;
    try {
        id = GetSQLValue(QStringLiteral("select %1.get_next_id() as hasil").arg(DbName));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    journalId_ = id;
    // Without its working copy a voucher is not entered at all: its lines
    // must never be typed into the stored journal itself.
    holding_ = !id.isEmpty() && holdJournal(id);
    // An empty code for the general voucher is filled by the user through the picker; a cash
    // voucher has its fixed code from here on.
    KodeJurnal1->setText(style_.code);
    DeskripsiJurnal->setText(style_.codeName);
    KodeJurnal1->setEnabled(style_.general());
    bt_SearchJurnal->setEnabled(style_.general());
    no_referensi->clear();
    kodekantor->setText(LoginKodeKantor);
    const bool privileged = privilegedUser();
    try {
        deskripsi->setText(GetSQLValue(QStringLiteral("SELECT nama_kantor FROM %1.app_kode_kantor WHERE kode_kantor = %2")
                                           .arg(DbName, QuotedStr(LoginKodeKantor))));
        kodeCostCenter->setText(privileged ? kHeadOffice : LoginKodeKantor);
        DeskripsiCostCenter->setText(officeName(kodeCostCenter->text()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    bt_Search->setEnabled(privileged && !style_.cash());
    cb_cost_center->clear();
    cb_cost_center->addItem(kodeCostCenter->text());
    // For a system date of 15 February 2024 the range is 1 to 29 February. takeOverJournal() may
    // have widened it for an older journal, and this narrows it again.
    if (style_.general())
        tgl_transaksi->setDateRange(QDate(SystemDate.year(), SystemDate.month(), 1),
                                    QDate(SystemDate.year(), SystemDate.month(), SystemDate.daysInMonth()));
    else
        tgl_transaksi->clearMinimumDate();
    tgl_transaksi->setDate(SystemDate);
    tgl_transaksi->setEnabled(false);
    // The proposal needs the date and the office set above. It also marks the form as changed,
    // which the setTag(0) below takes back.
    if (!style_.special())
        ProposeNoBukti();
    keterangan->clear();
    total_debet->setText(Amount().toDisplay(2));
    total_kredit->setText(Amount().toDisplay(2));
    validationText_.clear();
    setEntryEnabled(holding_);
    bt_validasi->setEnabled(false);
    bt_arsip->setEnabled(style_.general());
    gridKeysOn_ = true;
    // A new journal starts on the debit side, and no row is waiting for the Enter that follows an
    // account entry.
    pending_ = Side::Debet;
    accountTakenRow_ = accountRefusedRow_ = -1;
    setTag(0);
    // Clearing a typed field leaves it marked as typed: the fresh voucher
    // counts as untouched until the user types again.
    MarkFieldsFilled();
    if (!holding_) {
        ShowMsg(2, QStringLiteral("Tabel kerja jurnal tidak dapat dibuat, jurnal tidak dapat diinput...!"));
        return;
    }
    // The working header row carries the defaults only. What the user types in the header is not
    // written here; the save reads it from the fields.
    RunSQL(QStringLiteral("INSERT INTO ") + workingHeader(id)
           + QStringLiteral(" (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source, "
                            "userid, is_bank, kode_kantor) VALUES (")
           + QStringList{QuotedStr(id), QuotedStr(style_.code), QuotedStr(no_referensi->text()),
                         SqlDate(tgl_transaksi->date()), QuotedStr(QString()), QStringLiteral("'GL'"), QStringLiteral("null"),
                         QuotedStr(LoginUserId), QStringLiteral("null"), QuotedStr(LoginKodeKantor)}
                 .join(QStringLiteral(", "))
           + u')');
    // Has to come last: the overrides write working lines, which needs the new id and holding_,
    // and may switch saving off again.
    resetLines();
}

void Tfr_TransaksiJurnalUmum::resetLines()
{
    MyQJurnalUmum->appendEmptyRow();
    if (DBGrid1->isVisible())
        DBGrid1->setCurrentCell(0, JournalLinesModel::KodePerk);
    KodeJurnal1->setFocus();
}

// An empty result means that no id could be fetched and the message was shown. Callers must test
// for it before converting, since an empty text would become the number 0.
QString Tfr_TransaksiJurnalUmum::newLineId()
{
    try {
        return GetSQLValue(QStringLiteral("select %1.get_next_id() as hasil").arg(DbName));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return QString();
    }
}

// Does nothing unless ACC_CETAK_KUITANSI_KHUSUS is YA. Otherwise it expands the number template
// for the current date and office and fills its running part with one more than the value found
// for the greatest stored number. Nothing is reserved, so two users may be shown the same
// proposal.
void Tfr_TransaksiJurnalUmum::ProposeNoBukti()
{
    if (GetParam(QStringLiteral("ACC_CETAK_KUITANSI_KHUSUS"), QString()) != QStringLiteral("YA"))
        return;
    QString numberTemplate = GetParam(QStringLiteral("APP_TEMPLATE_NO_KUITANSI"), QString());
    if (numberTemplate.isEmpty())
        numberTemplate = QStringLiteral("###.[999999]");
    // "XXX" stays as written: a voucher number has no product part.
    const QString expanded =
        ExpandTemplateTokens(numberTemplate, tgl_transaksi->date(), kodekantor->text(), QStringLiteral("XXX"));
    // A template without a running part is proposed as expanded, with no look at the stored
    // numbers.
    const RunningField field = FindRunningField(expanded);
    QString proposal = expanded;
    if (field.exists()) {
        // The counter runs per office over every journal code and year: the
        // greatest stored number of this shape, in text order.
        QString highest;
        try {
            highest = GetSQLValue(QStringLiteral("SELECT SUBSTR(no_bukti,%1,%2) as hasil FROM %3.transaksi_master "
                                                 "WHERE kode_kantor=%4 AND no_bukti LIKE %5 ORDER BY no_bukti DESC LIMIT 1")
                                      .arg(QString::number(field.position), QString::number(field.width), DbName,
                                           QuotedStr(kodekantor->text()), QuotedStr(RunningFieldPattern(field))));
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return;
        }
        proposal = PutRunningNumber(expanded, field, RunningPartValue(highest) + 1);
    }
    // The field's own switch: the header panel is off while a save runs.
    if (no_referensi->isEnabledTo(panel_header)) {
        // Setting the number counts as a change of the voucher.
        no_referensi->setText(proposal);
        setTag(1);
    }
}

// Shared by the journal code and the office picker. The result goes into both fields only when the
// picker closes with tag 2; otherwise both stay as they were and false is returned.
bool Tfr_TransaksiJurnalUmum::pickCode(const CodePick& pick, QLineEdit* code, QLineEdit* name)
{
    Tfr_TemplateMasterData picker(this);
    picker.setWindowTitle(pick.caption);
    // The picker takes its table and columns from these shared variables, so all of them are set
    // before it is run.
    PickTable = DbName + u'.' + pick.table;
    PickKeyField = pick.keyField;
    PickNameField = pick.nameField;
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = pick.nameTitle;
    PickWhere = pick.where;
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    picker.chk_filter_aktif->setChecked(false);
    if (!pick.presetWhenFilled->text().isEmpty())
        picker.txt_search->setText(pickerPreset(code->text(), name->text()));
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return false;
    code->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
    name->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
    // The number depends on the office, both in the template and in the search for the greatest
    // one, so a new choice needs a new proposal.
    ProposeNoBukti();
    setTag(1);
    return true;
}

void Tfr_TransaksiJurnalUmum::bt_SearchJurnalClick()
{
    // Journal codes of type sys are kept out of the list, so the user cannot choose one for a
    // voucher entered by hand.
    pickCode({QStringLiteral("Data Master Kode Jurnal"), QStringLiteral("acc_kode_jurnal"), QStringLiteral("kode_jurnal"),
              QStringLiteral("deskripsi_jurnal"), QStringLiteral("Deskripsi"), QStringLiteral(" AND type_jurnal <> 'sys'"),
              KodeJurnal1},
             KodeJurnal1, DeskripsiJurnal);
}

void Tfr_TransaksiJurnalUmum::bt_SearchClick()
{
    // Users outside the head office's groups pick among their branch's offices.
    pickCode({QStringLiteral("Data Master Kantor"), QStringLiteral("app_kode_kantor"), QStringLiteral("kode_kantor"),
              QStringLiteral("nama_kantor"), QStringLiteral("Nama Kantor"),
              privilegedUser() ? QString() : QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang), kodekantor},
             kodekantor, deskripsi);
}

void Tfr_TransaksiJurnalUmum::sBitBtn1Click()
{
    Tfr_TemplateMasterData4 picker(this);
    picker.setWindowTitle(QStringLiteral("Data Master Cost Center"));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    // These values are SQL text, not plain text: the key and the name of the head office carry
    // their own quotes.
    Pick4NameField = QStringLiteral("IF(kode_kantor='00', CONCAT('Kantor Cabang ', nama_internal), nama_kantor)");
    Pick4AllKey = QStringLiteral("'HO'");
    Pick4AllName = QStringLiteral("'Kantor Pusat'");
    Pick4Caption = QStringLiteral("Keterangan");
    // Other users see only the offices of their own branch.
    if (!privilegedUser())
        picker.MyQMasterData.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang));
    if (!kodekantor->text().isEmpty())
        picker.txt_search->setText(pickerPreset(kodeCostCenter->text(), kodeCostCenter->text()));
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    kodeCostCenter->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
    DeskripsiCostCenter->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
}

// Sums the model's lines afresh instead of adjusting the old totals, so it can follow any change
// of the lines: insertion, deletion or a new amount.
void Tfr_TransaksiJurnalUmum::MyQJurnalUmumAfterInsert()
{
    const ledger::rules::JournalTotals t = ledger::rules::SumLines(MyQJurnalUmum->lines());
    total_debet->setText(t.debet.toDisplay(2));
    total_kredit->setText(t.kredit.toDisplay(2));
}

void Tfr_TransaksiJurnalUmum::no_referensiChange() { setTag(1); }

// Hands over the full set of lines, not just the changed one, so it can be called after any
// change. Without a held journal nothing is written, because there is no working table for it.
void Tfr_TransaksiJurnalUmum::postLines()
{
    if (holding_)
        ledger::WriteWorkingLines(workingLines(journalId_), journalId_, MyQJurnalUmum->lines());
}

// Checks an account code and puts it on the given row with a new line id and a proposed amount. On
// a refusal or a database error the row is left as it was and false is returned; the caller
// decides where the cursor goes. The row must exist, empty or filled.
bool Tfr_TransaksiJurnalUmum::takeAccount(int row, const QString& code, bool picked)
{
    ledger::rules::AccountFacts facts;
    ledger::rules::AccountRuleSettings settings;
    QString name;
    QString newId;
    try {
        zdb::SqlQuery q(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT g_or_d, nama_perk, (SELECT COUNT(*) FROM %1.app_kode_perk_limit l "
                                             "WHERE l.modul='MOD' AND l.kode_perk=p.kode_perk) AS reserved "
                                             "FROM %1.perkiraan p WHERE p.kode_perk=%2")
                                  .arg(DbName, QuotedStr(code)));
        q.openOrThrow();
        facts.exists = !q.isEmpty();
        // The account's own values are read only when a row came back; an unknown code reaches the
        // rules with exists false.
        if (facts.exists) {
            facts.g_or_d = q.text(QStringLiteral("g_or_d"));
            facts.moduleReserved = q.integer(QStringLiteral("reserved")) > 0;
            name = q.text(QStringLiteral("nama_perk"));
        }
        // Only a picked code can set this. An empty typed code does not get here, because
        // codeEntered() drops it.
        settings.blankCode = picked && code.trimmed().isEmpty();
        // The picker applies the reservation itself.
        settings.refuseReserved = style_.general() && !picked && GetParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QString()) == QStringLiteral("YA")
            && !IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("ACCOUNTING;ADMIN SISTEM"));
        // Refusing accounts by prefix is for the general voucher only and is on unless MODUL_ABA
        // says otherwise.
        settings.refuseInterbank =
            style_.general() && GetParam(QStringLiteral("MODUL_ABA"), QStringLiteral("YA")) == QStringLiteral("YA");
        settings.interbankPrefix = GetParam(QStringLiteral("KODE_PERK_ABA"), QStringLiteral("105"));
        if (const auto refusal = ledger::rules::CheckLineAccount(code, facts, settings)) {
            ShowMsg(2, *refusal);
            return false;
        }
        // The id is fetched after the check, so a refused code uses none up.
        newId = GetSQLValue(QStringLiteral("select %1.get_next_id() as hasil").arg(DbName));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    std::vector<JournalLine> others = MyQJurnalUmum->rows();
    JournalLine line = others[size_t(row)];
    // The row is taken out before the totals are summed. With debit 500 and credit 200 on the
    // other lines, the proposal works from 500 and 200, whatever this row held before.
    others.erase(others.begin() + row);
    std::erase_if(others, [](const JournalLine& l) { return !JournalLinesModel::isLine(l); });
    // A line whose account is replaced gets a new id as well, so for a reopened journal it is no
    // longer the line that was stored.
    line.trans_id = newId.toLongLong();
    line.kode_perk = code;
    line.nama_perk = name;
    ledger::rules::ProposeBalancingAmount(line, ledger::rules::SumLines(others), pending_);
    MyQJurnalUmum->setRow(row, line);
    postLines();
    MyQJurnalUmumAfterInsert();
    setTag(1);
    return true;
}

// Notes how the check of a typed code ended. The next Enter on that row reads the note in
// enterOnCell() and goes either to the amount or back to the code.
void Tfr_TransaksiJurnalUmum::codeEntered(int row, const QString& code)
{
    if (code.isEmpty() || !gridKeysOn_)
        return;
    if (takeAccount(row, code, false))
        accountTakenRow_ = row;
    else
        accountRefusedRow_ = row;
}

// The model already holds the change, so what remains is to copy the lines to the working table
// and renew the totals.
void Tfr_TransaksiJurnalUmum::lineChanged(int)
{
    postLines();
    MyQJurnalUmumAfterInsert();
    setTag(1);
}

// Opens the account list with the current row's code as the search text. The chosen account goes
// to the last row, not to the current one, so picking never replaces a filled line.
void Tfr_TransaksiJurnalUmum::pickAccount()
{
    const int current = DBGrid1->currentIndex().row();
    std::unique_ptr<Tfr_DaftarPerkiraan> picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    picker->setTag(1);
    if (current >= 0)
        picker->Edit1->setText(MyQJurnalUmum->rows()[size_t(current)].kode_perk);
    // The cash vouchers open it without the unrestricted mark.
    DaftarPerkiraanSkipLimit = !style_.cash()
        && (IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("ACCOUNTING;ADMIN SISTEM")));
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    const QString code = picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk"));
    // The code was copied out of the picker's query first. The list is then gone before
    // takeAccount() may show a message.
    picker.reset();
    // The picked account comes on a line of its own (the empty line when
    // the last one is still empty).
    if (MyQJurnalUmum->rows().empty() || JournalLinesModel::isLine(MyQJurnalUmum->rows().back()))
        MyQJurnalUmum->appendEmptyRow();
    const int row = MyQJurnalUmum->rowCount() - 1;
    if (takeAccount(row, code, true))
        DBGrid1->editCell(row, pending_ == Side::Debet ? JournalLinesModel::Debet : JournalLinesModel::Kredit);
}

// Drives entry by Enter alone: code, amount, the following columns, then the next line. The notes
// left by codeEntered() come first and each is used once, so a second Enter on the same row moves
// on normally.
void Tfr_TransaksiJurnalUmum::enterOnCell(int row, int column)
{
    if (row < 0)
        return;
    if (accountRefusedRow_ == row) {
        accountRefusedRow_ = -1;
        DBGrid1->editCell(row, JournalLinesModel::KodePerk);
        return;
    }
    if (accountTakenRow_ == row) {
        accountTakenRow_ = -1;
        DBGrid1->editCell(row, pending_ == Side::Debet ? JournalLinesModel::Debet : JournalLinesModel::Kredit);
        return;
    }
    if (column < JournalLinesModel::Keterangan) {
        // An empty row has no amount or text to fill yet, so Enter leads back to its account cell.
        if (!JournalLinesModel::isLine(MyQJurnalUmum->rows()[size_t(row)])) {
            DBGrid1->editCell(row, JournalLinesModel::KodePerk);
            return;
        }
        DBGrid1->setCurrentCell(row, column + 1);
        return;
    }
    // After the last column the totals decide which side the next line's amount is proposed on.
    pending_ = ledger::rules::PendingSideAfterLine(ledger::rules::SumLines(MyQJurnalUmum->lines()));
    if (JournalLinesModel::isLine(MyQJurnalUmum->rows().back()))
        MyQJurnalUmum->appendEmptyRow();
    // The target is the last row, not the one below the cursor: Enter at the end of an earlier
    // line also jumps to the empty row at the bottom.
    DBGrid1->editCell(MyQJurnalUmum->rowCount() - 1, JournalLinesModel::KodePerk);
}

void Tfr_TransaksiJurnalUmum::deleteLine(int row)
{
    if (MyQJurnalUmum->lines().empty() || row < 0) {
        ShowMsg(1, QStringLiteral("data masih kosong !"));
        return;
    }
    const JournalLine line = MyQJurnalUmum->rows()[size_t(row)];
    // The row goes from the working table first and leaves the grid only if that worked, so the
    // two stay equal. A line already stored with a reopened journal is removed later, by the save.
    if (!DeleteRowsConfirmed(workingLines(journalId_), QStringLiteral("where trans_id=") + QuotedStr(QString::number(line.trans_id)))) {
        ShowMsg(1, QStringLiteral("Proses penghapusan data, GAGAL !"));
        return;
    }
    MyQJurnalUmum->removeRowAt(row);
    // The grid keeps at least one empty row, so there is always a cell to type the next account
    // in.
    if (MyQJurnalUmum->rows().empty())
        MyQJurnalUmum->appendEmptyRow();
    MyQJurnalUmumAfterInsert();
    setTag(1);
}

bool Tfr_TransaksiJurnalUmum::DBGrid1KeyDown(QKeyEvent* e)
{
    if (!gridKeysOn_)
        return false;
    // The shared key handler decides which key means what and calls back into this form for the
    // actions.
    return ledger::HandleJournalGridKey(e, *DBGrid1, *MyQJurnalUmum,
        {[this] { pickAccount(); }, [this](int row, int column) { enterOnCell(row, column); },
         [this](int row) { deleteLine(row); }, [this] { setTag(1); }});
}

void Tfr_TransaksiJurnalUmum::keyPressEvent(QKeyEvent* e)
{
    // F10 reaches the save even while the button is off, which is why bt_saveClick() checks the
    // button itself.
    if (e->key() == Qt::Key_F10) {
        bt_saveClick();
        return;
    }
    Tfr_template::keyPressEvent(e);
}

// Reads the fields as they stand at the moment of saving. The approver is not among them; the save
// adds it after the approval.
ledger::VoucherHeader Tfr_TransaksiJurnalUmum::header() const
{
    ledger::VoucherHeader h{journalId_, KodeJurnal1->text(), no_referensi->text(), tgl_transaksi->date(), keterangan->text(),
                            kodekantor->text(), kodeCostCenter->text()};
    h.withCostCenter = !style_.cash();
    return h;
}

void Tfr_TransaksiJurnalUmum::saveFailed()
{
    // Nothing of the voucher is stored: it stays on the screen as entered,
    // to be saved again or given up by the user.
    ShowMsg(2, QStringLiteral("Proses simpan jurnal GAGAL, jurnal belum tersimpan...!"));
    validationText_.clear();
    setEntryEnabled(true);
    bt_validasi->setEnabled(false);
    bt_arsip->setEnabled(style_.general());
    setTag(1);
}

// No approval is needed when the cost center is the user's own office, or when the user's office
// is the branch itself. For office 03 in branch 01, cost center 03 passes and cost center HO asks
// for one.
bool Tfr_TransaksiJurnalUmum::approveSave(const ledger::rules::JournalTotals& totals, QString& approver)
{
    approver.clear();
    if (kodeCostCenter->text() == LoginKodeKantor || LoginKodeCabang == LoginKodeKantor)
        return true;
    ShowMsg(2, QStringLiteral("Anda melakukan transaksi berbeda dengan cost center anda, diperlukan otorisasi "
                              "head/supervisor...!"));
    // The general voucher does not record its approver.
    QString unused;
    return requestApproval(QStringLiteral("BATAL_TRANSAKSI_GL"), totals.debet, totals, unused);
}

// The approval form takes its request from the shared Batal variables, so they are filled before
// it is run. The approver is set only when the form closes with tag 2; on false the argument is
// left as it was.
bool Tfr_TransaksiJurnalUmum::requestApproval(const QString& requestKey, Amount nominal,
                                               const ledger::rules::JournalTotals& totals, QString& approver)
{
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Jurnal karena berbeda cost center"));
    request->alasan->setToolTip(QStringLiteral("Keterangan"));
    request->Label2->setText(QStringLiteral("Keterangan"));
    BatalNominal = nominal;
    BatalTob = QStringLiteral("O");
    BatalBackDate = false;
    BatalModul = requestKey;
    BatalSubject = QStringLiteral("Transaksi Jurnal berbeda cost center ") + keterangan->text();
    BatalPesan = QStringList{QStringLiteral("Transaksi=Transaksi Jurnal berbeda cost center"),
                             QStringLiteral("Tanggal Transaksi=") + LongDateId(tgl_transaksi->date()),
                             QStringLiteral("Deskripsi=") + keterangan->text(),
                             QStringLiteral("Jumlah=") + totals.debet.toDisplay(2),
                             QStringLiteral("Nama User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    ExecModal(*request);
    if (request->Tag() != 2)
        return false;
    approver = request->MyQDaftarOtorisasi.text(QStringLiteral("user_id"));
    return true;
}

// Runs the checks from cheap to costly, so nobody is asked to approve a voucher that would be
// refused anyway. Up to the approval each exit leaves the voucher open for entry; after it, the
// screen is locked and only saved() decides what follows.
void Tfr_TransaksiJurnalUmum::bt_saveClick()
{
    if (!bt_save->isEnabled() || !holding_)
        return;
    // The last press's outcome is not known: ask the server again, and send
    // the same voucher again only when it was not stored.
    if (save_.pending()) {
        // The fields are not read again here: the script and the validation text of the first
        // press still belong together.
        saved(save_.resume());
        return;
    }
    // An amount still open in a cell editor is not in the model yet and would be missing from the
    // lines read below.
    DBGrid1->commitEdit();
    SqlBatch = NewScript();
    std::vector<JournalLine> lines = MyQJurnalUmum->lines();
    const QString code = KodeJurnal1->text();
    if (lines.empty()) {
        ShowMsg(2, ledger::rules::NoLinesMessage);
        return;
    }
    if (!CheckRequiredFields() || !checkEntries())
        return;
    // Opening balances are the general voucher's alone.
    const bool exempt = style_.general() && ledger::rules::IsBalanceExempt(code);
    // The totals are summed from the lines just read, not taken from the shown fields. Both zero
    // totals are reported in one message, and the balance is looked at only when neither side is
    // zero.
    const ledger::rules::JournalTotals totals = ledger::rules::SumLines(lines);
    if (!exempt) {
        QString missing;
        if (totals.debet.isZero())
            missing += total_debet->toolTip() + QStringLiteral(" ada yang masih 0 !\r\n");
        if (totals.kredit.isZero())
            missing += total_kredit->toolTip() + QStringLiteral(" ada yang masih 0 !\r\n");
        if (!missing.isEmpty()) {
            ShowMsg(2, missing);
            return;
        }
        if (!totals.balanced()) {
            ShowMsg(2, ledger::rules::UnbalancedMessage);
            return;
        }
    }
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;
    QString approver;
    if (!approveSave(totals, approver))
        return;

    // reject() asks only at tag 1, so a saved voucher closes without a question. saveFailed() sets
    // the tag back to 1.
    setTag(2);
    validationText_.clear();
    setEntryEnabled(false);
    ledger::VoucherHeader h = header();
    h.otorisasi = approver;
    // The lines' accounts locked first, in the order of their codes: the
    // lines' triggers change them, and two vouchers taking them in the
    // order of their lines would deadlock (core/SaveScript.h).
    PostingLocks locks;
    for (const JournalLine& l : lines)
        locks.perkiraan(l.kode_perk);
    SqlBatch << locks.statements();
    // The header stands before its lines in the script, and both stand after the locks.
    SqlBatch << ledger::VoucherHeaderStatement(h);
    WriteUserLog(objectName(), true,
                 style_.logName + QStringLiteral(" Master :  kode_jurnal=") + h.kode_jurnal + QStringLiteral(", no_bukti=")
                     + h.no_bukti + QStringLiteral(", uraian=") + h.uraian);
    // The general voucher writes debit lines first, each in the order it
    // was entered; the others keep the entry order.
    if (style_.general())
        std::stable_sort(lines.begin(), lines.end(), [](const JournalLine& a, const JournalLine& b) {
            // A line counts as credit as soon as its credit is not zero. Ids 11 (credit 100), 12
            // (debit 60) and 13 (debit 40) are written as 12, 13, 11.
            const int sa = a.kredit.isZero() ? 0 : 1;
            const int sb = b.kredit.isZero() ? 0 : 1;
            return sa != sb ? sa < sb : a.trans_id < b.trans_id;
        });
    for (const JournalLine& l : lines) {
        SqlBatch << ledger::JournalLineStatement(h.trans_id, l);
        WriteUserLog(objectName(), true,
                     style_.logName + QStringLiteral(" Detail :   master_id=") + h.trans_id + QStringLiteral(", kode_perk=")
                         + l.kode_perk + QStringLiteral(", debet=") + l.debet.toDisplay(2) + QStringLiteral(", kredit=")
                         + l.kredit.toDisplay(2) + QStringLiteral(", keterangan=") + l.keterangan);
        // The text for the validation print grows line by line in the order of writing; saved()
        // adds the closing line once the journal is stored.
        validationText_ += ledger::rules::ValidationLine(l);
    }
    // Only a reopened journal can have lost lines: the others are new.
    if (style_.general())
        SqlBatch << ledger::RemoveDeletedLinesStatement(h.trans_id, lines);
    SaveOptions options{SaveQuestion::Simpan, style_.general(), [this](const QString&) {
                            bt_validasi->setEnabled(false);
                            bt_arsip->setEnabled(style_.general());
                        }};
    // Kept in a member because saved() may run on a later press, when the outcome of this one is
    // asked for again.
    savingTransId_ = h.trans_id;
    // A copy is run, so refilling the shared SqlBatch cannot change the script under way.
    const QStringList script = SqlBatch;
    saved(save_.run(script, options));
}

// Takes the outcome of a first run and of a resumed one alike. An unknown outcome leaves the
// header and the grid locked and only the save button on, so the voucher cannot be altered before
// the server has answered.
void Tfr_TransaksiJurnalUmum::saved(SaveOutcome outcome)
{
    if (outcome == SaveOutcome::Unknown) {
        // The user was told that the outcome is not known: "Simpan" asks
        // the server again; the voucher stays as it is meanwhile.
        bt_validasi->setEnabled(false);
        bt_save->setEnabled(true);
        return;
    }
    if (outcome == SaveOutcome::NotSaved) {
        saveFailed();
        return;
    }
    bt_validasi->setEnabled(true);
    bt_arsip->setEnabled(false);
    try {
        // The description and the time are read back from the stored row, so the print shows what
        // the server recorded. If this fails the journal is stored all the same, and only the
        // closing line is missing.
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT uraian, waktu FROM %1.transaksi_master WHERE trans_id=%2")
                                                    .arg(DbName, QuotedStr(savingTransId_)));
        q.openOrThrow();
        if (!q.isEmpty())
            validationText_ += ledger::rules::ValidationClosingLine(q.text(QStringLiteral("uraian")),
                                                                    q.dateTime(QStringLiteral("waktu")), LoginUser);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    bt_save->setEnabled(false);
    // The special and the cash-in voucher stay on the screen to be
    // validated; the general and the cash-out voucher only when the bank
    // validates every journal.
    const bool stays = style_.special() || style_.kind == VoucherStyle::Kind::CashIn
        || GetParam(QStringLiteral("SETTING_VALIDASI_JURNAL"), QStringLiteral("TIDAK")) == QStringLiteral("YA");
    if (stays) {
        bt_validasi->setEnabled(true);
        bt_arsip->setEnabled(false);
        return;
    }
    // Reached by the general and the cash-out voucher unless SETTING_VALIDASI_JURNAL is YA. The
    // reset also empties the validation text, so these journals are not printed from here.
    bt_resetClick();
}

void Tfr_TransaksiJurnalUmum::bt_validasiClick()
{
    WriteUserLog(objectName(), true, QStringLiteral("Cetak Validasi ") + validationText_);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bt_validasi->setEnabled(false);
    // A report error is caught here so that the wait cursor is taken back and the button comes on
    // again.
    try {
        PreviewValidation(this, validationText_);
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
    bt_validasi->setEnabled(true);
}

void Tfr_TransaksiJurnalUmum::bt_arsipClick()
{
    Tfr_DaftarArsipJurnalUmum list(this);
    // The filter of the last visit is put back and run before the list is shown, and it is
    // remembered again below even when no journal is chosen.
    list.tgl1->setDate(JurnalUmumArsipTgl1);
    list.tgl2->setDate(JurnalUmumArsipTgl2);
    list.no_bukti->setText(JurnalUmumArsipNoBukti);
    list.bt_filterClick();
    const bool mayCorrect = CheckMenuRight(LoginUser, QStringLiteral("fr_EditHapusArsipJurnalUmum"),
                                           QStringLiteral("Wewenang Edit dan Hapus Arsip Jurnal Umum"));
    // The correcting buttons are shown only to users with the right for them; the list itself
    // opens for everyone who can use the button.
    list.bt_edit->setVisible(mayCorrect);
    list.bt_delete->setVisible(mayCorrect);
    ExecModal(list);
    JurnalUmumArsipTgl1 = list.tgl1->date();
    JurnalUmumArsipTgl2 = list.tgl2->date();
    JurnalUmumArsipNoBukti = list.no_bukti->text();
    if (list.Tag() == 2)
        takeOverJournal(list);
}

// Puts a stored journal into entry by way of fresh working tables. The dialog must be the archive
// list, since the cast is not checked; bt_arsipClick() passes nothing else.
void Tfr_TransaksiJurnalUmum::takeOverJournal(QDialog& dialog)
{
    auto& list = static_cast<Tfr_DaftarArsipJurnalUmum&>(dialog);
    const QString id = list.MyQJurnal.text(QStringLiteral("trans_id"));
    // The current journal stays in entry unless the chosen one can be held;
    // the journal in entry itself is held afresh from its stored rows.
    if (id == journalId_)
        dropWorkingCopies();
    if (!holdJournal(id))
        return;
    // A different journal's tables are dropped only after the new ones are held, and before
    // journalId_ changes, because the id names the tables to drop.
    if (id != journalId_)
        dropWorkingCopies();
    journalId_ = id;
    holding_ = true;
    std::vector<JournalLine> lines;
    try {
        lines = ledger::ReadJournalLines(id, workingLines(id));
        DeskripsiJurnal->setText(GetSQLValue(QStringLiteral("SELECT deskripsi_jurnal FROM %1.acc_kode_jurnal WHERE kode_jurnal=%2")
                                                 .arg(DbName, QuotedStr(list.MyQJurnal.text(QStringLiteral("kode_jurnal"))))));
        deskripsi->setText(officeName(list.MyQJurnal.text(QStringLiteral("kode_kantor"))));
        DeskripsiCostCenter->setText(officeName(list.MyQJurnal.text(QStringLiteral("cost_center"))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MyQJurnalUmum->setRows(lines);
    KodeJurnal1->setText(list.MyQJurnal.text(QStringLiteral("kode_jurnal")));
    no_referensi->setText(list.MyQJurnal.text(QStringLiteral("no_bukti")));
    // The journal keeps its own date, also one of an earlier month.
    const QDate date = list.MyQJurnal.date(QStringLiteral("tgl_trans"));
    // A date field forces its value into its range. With a range of 1 to 29 February, a journal of
    // 20 January would show 1 February, so the lower limit moves to 20 January first.
    tgl_transaksi->setMinimumDate(std::min(date, tgl_transaksi->minimumDate()));
    tgl_transaksi->setMaximumDate(std::max(date, tgl_transaksi->maximumDate()));
    tgl_transaksi->setDate(date);
    kodekantor->setText(list.MyQJurnal.text(QStringLiteral("kode_kantor")));
    kodeCostCenter->setText(list.MyQJurnal.text(QStringLiteral("cost_center")));
    keterangan->setText(list.MyQJurnal.text(QStringLiteral("uraian")));
    // Switches the save button on as well, so the narrower rule for that button has to follow it.
    setEntryEnabled(true);
    // Only a manual journal is written back from here.
    bt_save->setEnabled(list.MyQJurnal.text(QStringLiteral("modul_id_source")) == QStringLiteral("GL"));
    bt_validasi->setEnabled(false);
    validationText_.clear();
    pending_ = Side::Debet;
    accountTakenRow_ = accountRefusedRow_ = -1;
    MyQJurnalUmumAfterInsert();
    setTag(1);
}

void Tfr_TransaksiJurnalUmum::bt_closeClick()
{
    // No change signal of the description field is connected in this form, so typing there is
    // noticed only here. A text set by the program does not count as modified.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->isModified())
            setTag(1);
    reject();
}

// A question is asked only at tag 1; if the user declines, the form stays open with its working
// tables.
void Tfr_TransaksiJurnalUmum::reject()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::reject();
}

// Accepting and rejecting a dialog both end here, so the working tables are dropped on either way
// out.
void Tfr_TransaksiJurnalUmum::done(int result)
{
    Tfr_template::done(result);
    dropWorkingCopies();
}
