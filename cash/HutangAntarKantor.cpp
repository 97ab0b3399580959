/*
 * Lists inter-office payables from haktrans in a searchable grid and writes inserts, corrections
 * and deletions back as short SQL scripts. The constructor builds and wires the controls,
 * FormCreate applies the login's rights, and FormActivate loads the list through bt_searchClick,
 * which the change handlers also use to reload it. Insert and edit share one path: an entry
 * dialog, then rowValues, which turns its fields into SQL literals in a fixed order. The office
 * picked in cb_kantor is shared state: it decides the branch listed, the cash state tested and the
 * office whose close row a script locks before changing haktrans.
 */
#include "cash/HutangAntarKantor.h"

#include "cash/BungaAntarKantor.h"
#include "cash/EntryHutangAntarKantor.h"
#include "cash/rules/PayableRules.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"
#include "platform/money/Amount.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "security/OtorisasiCetak.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <memory>

namespace rules = cash::rules;

namespace {

// Serves as object name, user log source and the form name given to SaveScriptWithRetry. The
// header gives insert_ the same text as its own literal, so a rename has to touch both places.
const QString kPayablesForm = QStringLiteral("fr_HutangAntarKantor");

}  // namespace

// Controls come first, then the connections, then FormCreate as the last step, because FormCreate
// works on the grid, the office list and the buttons made here.
Tfr_HutangAntarKantor::Tfr_HutangAntarKantor(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kPayablesForm);
    setSizeGripEnabled(true);
    sLabelCaption = new QLabel(QStringLiteral("Hutang Antar Kantor"), this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont bold = sLabelCaption->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    sLabelCaption->setFont(bold);
    lbl_keterangan = new QLabel(QStringLiteral("Aplikasi ini untuk membuat Hutang Cabang sehingga Cabang Rutin update Jurnalnya sehingga "
                                               "posisi pembukuan di Kantor Pusat sama dengan di Kantor Cabang, dan ini akan dicross cek "
                                               "pada proses EOD"),
                                this);
    lbl_keterangan->setWordWrap(true);
    sb_logo = new QToolButton(this);
    sb_logo->setObjectName(QStringLiteral("sb_logo"));
    sb_logo->setText(QStringLiteral("Search"));

    sPanelSearch = new QWidget(this);
    sPanelSearch->setObjectName(QStringLiteral("sPanelSearch"));
    Edit1 = new QLineEdit(sPanelSearch);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(sPanelSearch, "bt_search", QStringLiteral("Search"));
    cb_kantor = new QComboBox(sPanelSearch);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    auto* search = new QHBoxLayout(sPanelSearch);
    search->addWidget(new QLabel(QStringLiteral("Search"), sPanelSearch));
    search->addWidget(Edit1, 1);
    search->addWidget(bt_search);
    search->addWidget(new QLabel(QStringLiteral("Kode Kantor"), sPanelSearch));
    search->addWidget(cb_kantor);

    MyQHutangAntarKantor.setObjectName(QStringLiteral("MyQHutangAntarKantor"));
    MyQHutangAntarKantor.setConnection(MainConnection());
    // The &WHERE and &ORDER marks are filled through setMacro, by bt_searchClick and FormCreate.
    // The LEFT JOIN keeps a payable whose destination code has no row in app_kode_kantor; its
    // nama_kantor is then NULL. trans_id, kode_trans and kode_kantor_tujuan have no grid column,
    // but edit and delete read them from the current row.
    MyQHutangAntarKantor.setSql(
        QStringLiteral("SELECT h.trans_id, h.kode_trans, h.no_bukti, h.tgl_trans, h.keterangan, h.kode_kantor, h.kode_kantor_tujuan, "
                       "k.nama_kantor, h.jumlah, h.tob, h.kode_perk_ob FROM %1.haktrans h LEFT JOIN %1.app_kode_kantor k "
                       "ON k.kode_kantor = h.kode_kantor_tujuan &WHERE &ORDER")
            .arg(DbName));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQHutangAntarKantor);
    DBGrid1->setColumns({{QStringLiteral("no_bukti"), QStringLiteral("No. Bukti")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Transaksi")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("nama_kantor"), QStringLiteral("Kantor Tujuan")},
                         {QStringLiteral("jumlah"), QStringLiteral("Jumlah"), zgrid::CellFormat::Amount}});
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    // Section numbers follow the setColumns order counted from zero: 2 is keterangan and 3 is
    // nama_kantor. A column added ahead of them shifts both numbers.
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    DBGrid1->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_bunga = ScreenButton(this, "bt_bunga", QStringLiteral("Bunga Antar Kantor"));

    auto* header = new QHBoxLayout;
    header->addWidget(sLabelCaption);
    header->addStretch(1);
    header->addWidget(sb_logo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(lbl_keterangan);
    layout->addWidget(sPanelSearch);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(ButtonRow({bt_bunga, bt_insert, bt_edit, bt_delete, bt_refresh, bt_cell, bt_close}));
    resize(960, 560);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_HutangAntarKantor::bt_searchClick);
    // activated fires when the user picks an entry, not when code changes the index, so filling
    // the office list in FormCreate starts no search.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_HutangAntarKantor::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_HutangAntarKantor::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_HutangAntarKantor::Edit1Change);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_HutangAntarKantor::bt_searchClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_HutangAntarKantor::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_HutangAntarKantor::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_HutangAntarKantor::bt_deleteClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_HutangAntarKantor::bt_cellClick);
    connect(bt_bunga, &QPushButton::clicked, this, &Tfr_HutangAntarKantor::bt_bungaClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // isHidden tells whether the panel itself was hidden, whatever the state of the window around
    // it, so one click hides the search panel and the next brings it back.
    connect(sb_logo, &QToolButton::clicked, this, [this] { sPanelSearch->setVisible(sPanelSearch->isHidden()); });
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    FormCreate();
}

void Tfr_HutangAntarKantor::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    SqlBatch = NewScript();
    setWindowTitle(QString());
    DBGrid1->setLook(SessionGridLook());
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // Admins and members of one of these groups may switch offices and start the interest run. For
    // other logins the combo is disabled, yet office() still reads its current entry, so the entry
    // FillOfficeList leaves selected is the one they work in.
    const bool everyOffice = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;AOM"));
    try {
        savingsui::FillOfficeList(cb_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT;AOM"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    cb_kantor->setEnabled(everyOffice);
    bt_bunga->setVisible(everyOffice);
    bt_edit->setVisible(CheckMenuRight(LoginUser, QStringLiteral("fr_EditHutangAntarKantor"), QStringLiteral("Edit Hutang Antar Kantor"),
                                       false));
    bt_delete->setVisible(CheckMenuRight(LoginUser, QStringLiteral("fr_HapusHutangAntarKantor"),
                                         QStringLiteral("Hapus Hutang Antar Kantor"), false));
    // The order is given twice and must agree: the grid gets the order text and the marked column
    // 0 (no_bukti), while the ORDER macro is what the SQL text itself receives.
    DBGrid1->setOrderText(QStringLiteral("no_bukti DESC"));
    DBGrid1->setSortColumn(0);
    MyQHutangAntarKantor.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY no_bukti DESC"));
}

// The list is loaded on activation rather than in FormCreate, after the ORDER macro and the office
// list have been set up.
void Tfr_HutangAntarKantor::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// Gives the code stored as item data, not the visible text. With no entry selected the result is
// an empty string.
QString Tfr_HutangAntarKantor::office() const { return cb_kantor->currentData().toString(); }

// CheckCashClosingState returns true when the work has to stop, hence the negation. The state is
// tested for the selected office on SystemDate, not on the payable's own tgl_trans.
bool Tfr_HutangAntarKantor::cashOpen() const { return !CheckCashClosingState(office(), 1, 2, SystemDate); }

// The cash test comes first, so with the cash closed the user does not also get the message about
// missing data. A query that was never opened counts as empty.
bool Tfr_HutangAntarKantor::rowReady()
{
    if (!cashOpen())
        return false;
    if (MyQHutangAntarKantor.isActive() && !MyQHutangAntarKantor.isEmpty())
        return true;
    ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
    return false;
}

// textChanged comes with each keystroke, so the rule in SearchTextSearches decides which texts are
// worth a query. Enter and the Search button skip this filter and call bt_searchClick directly.
void Tfr_HutangAntarKantor::Edit1Change()
{
    if (rules::SearchTextSearches(Edit1->text()))
        bt_searchClick();
}

// Builds the WHERE macro from office and search text and reopens the query. A failed open is told
// from its return value, while the catch handles a DbError thrown inside the block. Without a
// connection it returns silently and leaves the list as it was.
void Tfr_HutangAntarKantor::bt_searchClick()
{
    if (!MainConnectionUp())
        return;
    try {
        // The list covers the whole branch, not just the selected office. If the selected office
        // belongs to branch 01 and that branch has offices 011 and 012, payables of both appear.
        QString where = QStringLiteral("WHERE h.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang=%2)")
                            .arg(DbName, QuotedStr(GetBranchOfOffice(office())));
        // Blank text adds no condition, so clearing the box lists the whole branch again. With
        // text, the document number must match as well, since the two conditions are joined by
        // AND.
        const QString text = Edit1->text().trimmed();
        if (!text.isEmpty())
            where += QStringLiteral(" AND ")
                + zgrid::likeCondition(QStringLiteral("h.no_bukti"), text, zgrid::LikeMatch::ContainsLiteral, QuotedStr);
        MyQHutangAntarKantor.setMacro(QStringLiteral("WHERE"), where);
        if (!MyQHutangAntarKantor.open())
            ShowMsg(2, MyQHutangAntarKantor.errorText());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// The callers pick values by position, so the order is a contract: 0 kode_trans, 1 no_bukti, 2
// date, 3 keterangan, 4 destination, 5 user, 6 approver, 7 amount, 8 tob, 9 counter account. The
// entries are finished SQL literals and must not be quoted again. ReprintApproverId is read at
// this moment, so it has to be set before the call.
QStringList Tfr_HutangAntarKantor::rowValues(const Tfr_EntryHutangAntarKantor& d, bool editing) const
{
    rules::CounterAccountInput in;
    in.tob = d.tob();
    in.kode_trans = d.kodeTrans();
    // True when the office code equals its branch's code, as with office 01 in branch 01; office
    // 012 in branch 01 gives false. Both sides are trimmed so that padding does not decide the
    // result.
    in.branchOwnOffice = GetBranchOfOffice(office()).trimmed() == office().trimmed();
    in.editing = editing;
    in.typed = d.no_rek_coa->text();
    in.codeAccount = d.codeAccount();
    in.kodePerkKasUtama = KodePerkKasUtama;
    in.kodePerkKas = KodePerkKas;
    return {QuotedStr(d.kodeTrans()),
            QuotedStr(d.no_bukti->text()),
            SqlDate(d.tgl_transaksi->date()),
            QuotedStr(d.keterangan->text()),
            QuotedStr(d.cb_kantor->currentData().toString()),
            QuotedStr(LoginUserId),
            QuotedStr(ReprintApproverId),
            savingsui::AmountOf(d.jumlah).toSql(2),
            QuotedStr(d.tob()),
            QuotedStr(rules::CounterAccount(in))};
}

// A save with an open outcome goes first: the click resumes it and returns without a new dialog,
// so a second payable cannot be started on top of it. Otherwise the cash state is tested before
// the user types anything.
void Tfr_HutangAntarKantor::bt_insertClick()
{
    if (insert_.pending()) {
        saved(insert_.resume());
        return;
    }
    if (!cashOpen())
        return;
    SqlBatch = NewScript();
    auto d = std::make_unique<Tfr_EntryHutangAntarKantor>(this);
    d->accountingMember = IsUserInGroup(LoginUser, QStringLiteral("ACCOUNTING"));
    // The tag is the dialog's answer. It starts at 0, and a value other than 2 after ExecModal
    // means nothing is to be saved.
    d->setTag(0);
    ExecModal(*d);
    if (d->Tag() != 2)
        return;
    try {
        // Kept inside the try because rowValues looks up the office's branch, and a DbError from
        // building the values must end in a message, not leave the slot.
        const QStringList v = rowValues(*d, false);
        // The office's cash-close row is locked first: a close committed
        // meanwhile refuses the payable instead of letting it in on a closed
        // date.
        SqlBatch << QStringLiteral("CALL %1.sp_KasKunciTutup(%2, %3);").arg(DbName, QuotedStr(office()), SqlDate(SystemDate))
                 << QStringLiteral("INSERT INTO %1.haktrans (kode_jurnal, kode_trans, no_bukti, tgl_trans, keterangan, kode_kantor, "
                                   "kode_kantor_tujuan, user_id, otorisasi, jumlah, tob, kode_perk_ob, create_date) VALUES ('HAK', %2, %3, "
                                   "%4, %5, %6, %7, %8, %9, %10, %11, %12, NOW());")
                        .arg(DbName, v[0], v[1], v[2], v[3], QuotedStr(office()), v[4], v[5], v[6],
                             v[7], v[8], v[9]);
        // The dialog is destroyed before the script runs. That is possible because v and SqlBatch
        // hold their own copies of the text; nothing after this point may read from d.
        SaveOptions options;
        options.errorFirst = true;
        d.reset();
        saved(insert_.run(SqlBatch, options));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// With an unknown outcome the list is left alone, and the next Insert click picks the same save up
// again through insert_. For a known outcome, good or bad, the list is reloaded.
void Tfr_HutangAntarKantor::saved(SaveOutcome outcome)
{
    if (outcome != SaveOutcome::Unknown)
        bt_searchClick();
}

void Tfr_HutangAntarKantor::bt_editClick()
{
    if (!rowReady())
        return;
    zdb::SqlQuery& q = MyQHutangAntarKantor;
    // Taken before the dialog opens, so the UPDATE addresses the payable that was current at the
    // click, wherever the query stands afterwards.
    const QString id = q.text(QStringLiteral("trans_id"));
    auto d = std::make_unique<Tfr_EntryHutangAntarKantor>(this);
    d->setKodeTrans(q.text(QStringLiteral("kode_trans")));
    d->setDestination(q.text(QStringLiteral("kode_kantor_tujuan")));
    d->no_bukti->setText(q.text(QStringLiteral("no_bukti")));
    // The limits are widened before the date is set. A date editor keeps its value between minimum
    // and maximum, so an old payable outside the dialog's own limits would otherwise show, and
    // then save, another date.
    d->tgl_transaksi->setMinimumDate(QDate(1900, 1, 1));
    d->tgl_transaksi->setMaximumDate(QDate(9999, 12, 31));
    d->tgl_transaksi->setDate(q.date(QStringLiteral("tgl_trans")));
    d->keterangan->setText(q.text(QStringLiteral("keterangan")));
    savingsui::SetAmount(d->jumlah, q.amount(QStringLiteral("jumlah")));
    d->accountingMember = false;  // every correction asks
    d->MarkFieldsFilled();
    d->setTag(0);
    ExecModal(*d);
    if (d->Tag() != 2)
        return;
    try {
        const QStringList v = rowValues(*d, true);
        QStringList script = NewScript();
        // The multi-argument arg() replaces the markers in one pass, so a keterangan such as
        // "biaya 5%2" is stored as typed; chained arg() calls would expand its %2. kode_kantor and
        // create_date are not in the SET list and keep their values from the insert.
        script << QStringLiteral("CALL %1.sp_KasKunciTutup(%2, %3);").arg(DbName, QuotedStr(office()), SqlDate(SystemDate))
               << QStringLiteral("UPDATE %1.haktrans SET kode_jurnal='HAK', kode_trans=%2, no_bukti=%3, tgl_trans=%4, keterangan=%5, "
                                 "kode_kantor_tujuan=%6, user_id=%7, otorisasi=%8, jumlah=%9, tob=%10, kode_perk_ob=%11 "
                                 "WHERE trans_id=%12;")
                      .arg(DbName, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                           v[8], v[9], QuotedStr(id));
        d.reset();
        // A failed correction is told and offered again, not only logged.
        SaveOptions options;
        options.errorFirst = true;
        SaveScriptWithRetry(script, kPayablesForm, options);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Reached after a save, a failed save or a caught error, so the grid shows what the database
    // holds. A cancelled dialog has returned earlier.
    bt_searchClick();
}

// Runs its gates in order: open cash and a current row, the month limit, an authorisation, then
// the confirmation. Each one returns before anything is deleted.
void Tfr_HutangAntarKantor::bt_deleteClick()
{
    if (!rowReady())
        return;
    zdb::SqlQuery& q = MyQHutangAntarKantor;
    const QDate tgl = q.date(QStringLiteral("tgl_trans"));
    // The limit is the first day of SystemDate's month. With SystemDate on 17 May, a payable of 30
    // April is refused and one of 1 May passes.
    if (tgl < QDate(SystemDate.year(), SystemDate.month(), 1)) {
        ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
        return;
    }
    const QString id = q.text(QStringLiteral("trans_id"));
    const QString noBukti = q.text(QStringLiteral("no_bukti"));
    {
        // The inner block ends the request dialog's life before the confirmation question appears.
        auto request = std::make_unique<Tfr_OtorisasiCetak>(this);
        request->setWindowTitle(QStringLiteral("Form Permintaan Otorisasi HAPUS TRANSAKSI HAK"));
        request->Label2->setText(QStringLiteral("Alasan"));
        // The Cetak globals carry the request into the dialog, so they are filled before
        // ExecModal. CetakUserId and CetakUserName are the answer and are read after it, once the
        // tag is 2.
        CetakNominal = q.amount(QStringLiteral("jumlah"));
        CetakTob = QStringLiteral("O");
        CetakBackDateLogin = false;
        CetakModul = QStringLiteral("HAPUS_TRANSAKSI_HAK");
        CetakSubject = QStringLiteral("Otorisasi HAPUS TRANSAKSI HAK ") + windowTitle();
        CetakPesan = QStringList{QStringLiteral("Transaksi=Otorisasi HAPUS TRANSAKSI HAK ") + windowTitle(),
                                 QStringLiteral("Tanggal=") + LongDateId(tgl),
                                 QStringLiteral("Kode Tranaksi=") + q.text(QStringLiteral("kode_trans")),
                                 QStringLiteral("No. Bukti=") + noBukti,
                                 QStringLiteral("Keterangan=") + q.text(QStringLiteral("keterangan")),
                                 QStringLiteral("Kode Kantor Tujuan=") + q.text(QStringLiteral("kode_kantor_tujuan")),
                                 QStringLiteral("Jumlah=") + q.amount(QStringLiteral("jumlah")).toDisplay(2),
                                 QStringLiteral("Nama Pengguna=") + LoginUser.toUpper()}
                         .join(QStringLiteral("\r\n"));
        request->setTag(0);
        ExecModal(*request);
        if (request->Tag() != 2)
            return;
        ReprintAuthorised = true;
        ReprintApproverId = CetakUserId;
        ReprintApproverName = CetakUserName;
    }
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    // Logged ahead of the script, so the entry records a confirmed request and exists even when
    // the delete then fails.
    WriteUserLog(kPayablesForm, true, QStringLiteral("Hapus Data Hutang Antar Kantor, Id=") + id + QStringLiteral(" No Bukti=") + noBukti);
    QStringList script = NewScript();
    // The lock call stands before the DELETE for the same reason as in bt_insertClick: the earlier
    // cashOpen test may be outdated by the time the dialogs are answered.
    script << QStringLiteral("CALL %1.sp_KasKunciTutup(%2, %3);").arg(DbName, QuotedStr(office()), SqlDate(SystemDate))
           << QStringLiteral("DELETE FROM %1.haktrans WHERE trans_id=%2;").arg(DbName, QuotedStr(id));
    SaveOptions options;
    options.question = SaveQuestion::Hapus;
    options.errorFirst = true;
    SaveScriptWithRetry(script, kPayablesForm, options);
    bt_searchClick();
}

// Switches the grid between selecting whole rows and single cells, judging by the current
// behaviour, so no separate flag has to be kept.
void Tfr_HutangAntarKantor::bt_cellClick()
{
    const bool rowMode = DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows;
    DBGrid1->setSelectionBehavior(rowMode ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void Tfr_HutangAntarKantor::bt_bungaClick() { RunBungaAntarKantor(this, sGauge1); }
