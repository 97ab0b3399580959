/*
 * Provides the common part of the transaction list screens: a filtered grid, totals, a journal
 * preview and the request for an authoriser's approval. The constructor makes the controls, layOut
 * places them, and FormCreate fills in the dates and offices. A refresh takes the condition from
 * listCondition, opens the list with it and passes the same text to showSums, while bindValues
 * gives both the same filter values. The static savings functions at the end supply the SQL pieces
 * for lists over savings transactions. RequestApproval is static as well, so code outside these
 * screens can use it.
 */
#include "channels/TransactionBrowser.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

// Creates and connects the controls but sets no layout on the window. The filter row is held in
// filter_ without a parent until layOut adds it.
Tfr_TransactionBrowser::Tfr_TransactionBrowser(QWidget* parent, const Setup& setup) : Tfr_template(parent)
{
    setObjectName(QString::fromLatin1(setup.objectName));
    setWindowTitle(setup.title);
    setSizeGripEnabled(true);
    // Kept as a property because FormCreate needs it later, when `setup` is no longer at hand.
    setProperty("officeGroups", setup.officeGroups);

    MyQBrowseTabungan.setConnection(MainConnection());
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBrowseTabungan);
    DBGrid1->setColumns(setup.columns);
    DBGrid1->setMultiSelect(setup.marking);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);

    nm_filter = new QLineEdit(this);
    nm_filter->setObjectName(QStringLiteral("nm_filter"));
    nm_filter->setPlaceholderText(setup.placeholder);
    DBGrid1->setSearchBox(nm_filter, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    tgl1 = new QDateEdit(this);
    tgl1->setObjectName(QStringLiteral("tgl1"));
    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    for (QDateEdit* d : {tgl1, tgl2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    filter_ = new QHBoxLayout;
    filter_->addWidget(nm_filter, 1);
    filter_->addWidget(new QLabel(QStringLiteral("Dari Tanggal"), this));
    filter_->addWidget(tgl1);
    filter_->addWidget(new QLabel(QStringLiteral("s/d"), this));
    filter_->addWidget(tgl2);
    filter_->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    filter_->addWidget(cb_kantor);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_TransactionBrowser::bt_refreshClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &Tfr_TransactionBrowser::bt_preview_jurnalClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_TransactionBrowser::bt_cellClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // `activated` fires only on the user's choice, so filling the office list from code starts no
    // refresh.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_TransactionBrowser::bt_refreshClick);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

// Sets the window's layout and takes over filter_, so it is meant to be called once per window.
// `sums` may be null for a screen without totals.
void Tfr_TransactionBrowser::layOut(QLayout* sums, std::initializer_list<QPushButton*> buttons, int width)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(filter_);
    if (sums)
        layout->addLayout(sums);
    layout->addWidget(sGauge1);
    layout->addLayout(ButtonRow(buttons));
    resize(width, 560);
}

void Tfr_TransactionBrowser::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    DBGrid1->setLook(SessionGridLook());
    // Both ends start on the business date, so the first list covers that single day.
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    try {
        savingsui::FillOfficeList(cb_kantor, property("officeGroups").toString());
    } catch (const zdb::DbError& e) {
        // The message is shown and the set-up goes on, with whatever the office list holds by
        // then.
        ShowMsg(2, e.message());
    }
    // The first column's title is bold and its field the sort text; the
    // list keeps the server's order until a title is clicked.
    DBGrid1->setSortColumn(0);
    DBGrid1->setOrderText(DBGrid1->fieldAt(0));
}

// The code stored behind the chosen entry, not its visible text; empty when nothing is chosen.
QString Tfr_TransactionBrowser::Office() const { return cb_kantor->currentData().toString(); }

// Sets the four values that the list and the sums share. Binding both here keeps the totals on the
// same rows as the grid; a new filter placeholder belongs here and not in one of the queries.
void Tfr_TransactionBrowser::bindValues(zdb::SqlQuery& q) const
{
    q.bindValue(QStringLiteral(":kantor"), Office());
    q.bindValue(QStringLiteral(":tgl1"), tgl1->date());
    q.bindValue(QStringLiteral(":tgl2"), tgl2->date());
    // The placeholder is no text; what is typed matches as typed.
    q.bindValue(QStringLiteral(":pola"), zgrid::likePattern(nm_filter->text(), zgrid::LikeMatch::ContainsLiteral));
}

// The condition is built once and used for both the list and its totals. If the list cannot be
// opened, the totals are not asked for and keep their former values. A failure in the totals is
// shown but leaves the new list standing.
void Tfr_TransactionBrowser::bt_refreshClick()
{
    const QString where = listCondition();
    MyQBrowseTabungan.setMacro(QStringLiteral("WHERE"), where);
    bindValues(MyQBrowseTabungan);
    if (!MyQBrowseTabungan.open()) {
        ShowMsg(2, MyQBrowseTabungan.errorText());
        return;
    }
    try {
        showSums(where);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Runs a one-value query under the screen's current filter and reads its first column, whatever
// its name. No row gives a zero amount, and a failing query raises, which bt_refreshClick turns
// into a message.
Amount Tfr_TransactionBrowser::sumOf(const QString& sql) const
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    bindValues(q);
    q.openOrThrow();
    return q.isEmpty() ? Amount() : q.amount(q.fieldName(0));
}

// True means refused, with the message already shown, so callers simply return. A list that was
// never opened counts as empty, which covers a button pressed before the first refresh.
bool Tfr_TransactionBrowser::refuseEmpty()
{
    if (MyQBrowseTabungan.isActive() && !MyQBrowseTabungan.isEmpty())
        return false;
    ShowMsg(2, kNoBrowserRows);
    return true;
}

// With nothing marked, the current row stands in, so an operation can start without marking first.
QList<int> Tfr_TransactionBrowser::markedRows()
{
    DBGrid1->selectCurrentRowIfNone();
    return DBGrid1->selectedRows();
}

// Marks are row numbers, and after a reload the same number may be another transaction; they are
// therefore cleared before the list is read again.
void Tfr_TransactionBrowser::clearMarksAndRefresh()
{
    DBGrid1->clearSelection();
    bt_refreshClick();
}

// Shows the journal of the current row only. The screen's currentJournal names the module and
// source id, or gives a refusal text that is shown in place of the preview.
void Tfr_TransactionBrowser::bt_preview_jurnalClick()
{
    if (refuseEmpty())
        return;
    const JournalOf j = currentJournal();
    if (!j.refusal.isEmpty()) {
        ShowMsg(2, j.refusal);
        return;
    }
    // The position is remembered across the clearing and set again, so that the previewed row ends
    // up as the only marked one.
    const int row = DBGrid1->currentRow();
    DBGrid1->clearSelection();
    DBGrid1->setCurrentRow(row);
    DBGrid1->selectCurrentRowIfNone();
    Tfr_PreviewJurnalUmum preview(this);
    // Without a source id the condition tests the module alone and so matches every journal of
    // that module.
    preview.MyQDataMaster.setMacro(QStringLiteral("WHERE"),
                                   j.source.isEmpty() ? QStringLiteral("WHERE  modul_id_source=") + QuotedStr(j.module)
                                                      : QStringLiteral("WHERE  modul_id_source=") + QuotedStr(j.module)
                                                            + QStringLiteral("  and trans_id_source=") + QuotedStr(j.source));
    if (!preview.MyQDataMaster.open()) {
        ShowMsg(2, preview.MyQDataMaster.errorText());
        return;
    }
    ExecModal(preview);
}

// The dialog gets its caption and label directly, but the subject, message and key through the
// shared Batal variables. These must be set before ExecModal, and each request overwrites them, so
// two requests cannot be prepared side by side. Answers the chosen authoriser and the typed
// reason, or nothing when not approved.
std::optional<Tfr_TransactionBrowser::Approval> Tfr_TransactionBrowser::RequestApproval(QWidget* parent, const Request& r)
{
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(parent);
    request->setWindowTitle(r.caption);
    request->Label2->setText(r.reasonLabel);
    // Every Batal variable is set anew, so nothing of an earlier request shows up in this one.
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = r.key;
    BatalSubject = r.subject;
    BatalPesan = (r.lines + QStringList{QStringLiteral("Nama User=") + LoginUser.toUpper()}).join(QStringLiteral("\r\n"));
    // Cleared first, because only a tag of 2 after the dialog counts as approval; closing it in
    // any other way answers nothing.
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return std::nullopt;
    return Approval{request->MyQDaftarOtorisasi.text(QStringLiteral("user_id")), request->alasan->toPlainText()};
}

void Tfr_TransactionBrowser::bt_cellClick()
{
    // Row mode without marks becomes cell mode, cell mode becomes row mode
    // with marks: the grid that starts unmarked marks after two presses.
    DBGrid1->toggleCellMode(true);
}

// Makes the two total boxes, hands them back through the reference parameters, and returns a row
// for the caller to place. The box named jml_bunga shows the fee total, as its label says.
QHBoxLayout* Tfr_TransactionBrowser::savingsSums(QLineEdit*& jml_pokok, QLineEdit*& jml_bunga)
{
    jml_pokok = savingsui::ShownEdit(this, "jml_pokok", QStringLiteral("Jumlah Pokok"));
    jml_bunga = savingsui::ShownEdit(this, "jml_bunga", QStringLiteral("Jumlah Adm"));
    auto* sums = new QHBoxLayout;
    sums->addStretch(1);
    sums->addWidget(new QLabel(QStringLiteral("Jumlah Pokok"), this));
    sums->addWidget(jml_pokok);
    sums->addWidget(new QLabel(QStringLiteral("Jumlah Adm"), this));
    sums->addWidget(jml_bunga);
    return sums;
}

// Sums principal and fee in two queries over the list's own joins. `where` must be the list's
// condition, since it refers to the table names and the ns2 alias of savingsRowsFrom.
void Tfr_TransactionBrowser::showSavingsSums(const QString& where, QLineEdit* jml_pokok, QLineEdit* jml_bunga)
{
    const QString from = savingsRowsFrom();
    jml_pokok->setText(sumOf(QStringLiteral("select sum(tabtrans.pokok) as hasil  ") + from + where).toDisplay(2));
    jml_bunga->setText(sumOf(QStringLiteral("select sum(tabtrans.adm) as hasil  ") + from + where).toDisplay(2));
}

// The joint holder is the same customer table joined a second time as ns2; the left join keeps
// accounts that have no joint holder. The text ends with a space because the condition is appended
// directly.
QString Tfr_TransactionBrowser::savingsRowsFrom()
{
    return QStringLiteral("from (%1.tabtrans left join %1.tabung on tabtrans.no_rekening=tabung.no_rekening)  "
                          "left join %1.nasabah on tabung.nasabah_id=nasabah.nasabah_id  left join %1.nasabah ns2 on "
                          "tabung.nasabah_id_join=ns2.nasabah_id ")
        .arg(DbName);
}

// BUDI with type DAN and joint holder SITI gives "BUDI JOIN DAN SITI"; without a joint holder just
// "BUDI". Each part has its IFNULL because CONCAT gives NULL as soon as one argument is NULL,
// which would blank the whole name.
QString Tfr_TransactionBrowser::savingsRowName()
{
    // The holder, then " JOIN " + the kind of joint account + " " and the
    // joint holder when the account has one.
    return QStringLiteral("CONCAT(IFNULL(nasabah.nama_nasabah, ''), IF(IFNULL(tabung.type_join, '') <> '', CONCAT(' JOIN ', "
                          "tabung.type_join, ' '), ''), IFNULL(ns2.nama_nasabah, '')) AS nama_nasabah");
}

// A template: the &WHERE, &ORDER and &LIMIT macros are left for the query object. The
// transaction's office gets the alias tabtranskode_kantor, as the account's office is selected as
// kode_kantor beside it.
QString Tfr_TransactionBrowser::savingsListSql()
{
    return QStringLiteral(
               "SELECT tabtrans.tabtrans_id, tabtrans.tgl_trans, tabtrans.no_rekening, tabtrans.kode_trans, tabtrans.my_kode_trans, "
               "tabtrans.pokok, tabtrans.adm, tabtrans.kuitansi, tabtrans.userid, tabtrans.keterangan, tabtrans.verifikasi, "
               "tabtrans.modul_id_source, tabtrans.trans_id_source, tabtrans.tob, tabtrans.sandi_trans, tabtrans.kode_perk_ob, "
               "tabtrans.kode_perk_rak, tabtrans.no_rekening_vs, tabtrans.posted_to_gl, tabtrans.kode_kantor AS tabtranskode_kantor, "
               "tabtrans.jam, tabtrans.ip_add, tabung.kode_integrasi, tabung.kode_produk, tabung.kode_kantor, tabung.no_alternatif, "
               "tabung.kode_group1, tabung.kode_group2, tabung.kode_group3, nasabah.nasabah_id, %1 %2&WHERE &ORDER &LIMIT")
        .arg(savingsRowName(), savingsRowsFrom());
}

// `moduleTest` is put into the SQL as it stands, between two ANDs, so a test containing OR must
// bring its own parentheses. Both dates belong to the range. Codes 300 and 400 are left out, and
// the search text may match the account number, the alternative number or either holder's name.
QString Tfr_TransactionBrowser::savingsListCondition(const QString& moduleTest)
{
    return QStringLiteral("WHERE tabtrans.kode_kantor=:kantor AND %1  and (tgl_trans>=:tgl1 and tgl_trans<=:tgl2) "
                          "and (my_kode_trans<>'300' and my_kode_trans<>'400')  and (upper(tabung.no_rekening) like :pola OR "
                          "upper(tabung.no_alternatif) like :pola OR upper(nasabah.nama_nasabah) like :pola OR upper(ns2.nama_nasabah) like :pola) ")
        .arg(moduleTest);
}
