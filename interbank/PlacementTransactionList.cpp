/*
 * Builds the list screen for placement transactions and runs its query, totals, office choice,
 * journal preview and approval request. The constructor lays out the widgets and ties the grid to
 * MyQBrowseABA; FormCreate must then give that query its connection and SQL before a refresh can
 * load rows. bt_refreshClick turns office, dates and filter into the WHERE macro, opens the query
 * and sums it. The other methods work on what was loaded: current, requestApproval and logText
 * take the query's current row, selectedIds the rows selected in the grid.
 */
#include "interbank/PlacementTransactionList.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "interbank/BorrowingFields.h"
#include "interbank/InterbankScreens.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QLabel>
#include <QVBoxLayout>
#include <memory>

using zgrid::CellFormat;

namespace {
const QString kPlaceholder = QStringLiteral("<No Rekening> atau <Nama>");
}

PlacementTransactionList::PlacementTransactionList(QWidget* parent, const char* name, const QString& caption, const char* officeField,
                                                   const char* officeNameField, const QString& officeGroups)
    : Tfr_template(parent), officeGroups_(officeGroups)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    nm_filter = new QLineEdit(this);
    nm_filter->setObjectName(QStringLiteral("nm_filter"));
    nm_filter->setPlaceholderText(kPlaceholder);
    tgl1 = new QDateEdit(this);
    tgl1->setObjectName(QStringLiteral("tgl1"));
    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    for (QDateEdit* d : {tgl1, tgl2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    office = new QLineEdit(this);
    office->setObjectName(QString::fromLatin1(officeField));
    office->setReadOnly(true);
    office->setMaximumWidth(60);
    officeName = new QLineEdit(this);
    officeName->setObjectName(QString::fromLatin1(officeNameField));
    officeName->setReadOnly(true);
    bt_SearchKantor = new QToolButton(this);
    bt_SearchKantor->setObjectName(QStringLiteral("bt_SearchKantor"));
    bt_SearchKantor->setText(QStringLiteral("..."));
    jml_pokok = interbank::TotalField(this, "jml_pokok");
    jml_adm = interbank::TotalField(this, "jml_adm");
    auto* top = new QHBoxLayout;
    top->addWidget(nm_filter, 2);
    top->addWidget(new QLabel(QStringLiteral("Dari Tanggal"), this));
    top->addWidget(tgl1);
    top->addWidget(new QLabel(QStringLiteral("s/d"), this));
    top->addWidget(tgl2);
    top->addWidget(new QLabel(QStringLiteral("Kantor"), this));
    top->addWidget(office);
    top->addWidget(bt_SearchKantor);
    top->addWidget(officeName, 1);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBrowseABA);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setColumns({{QStringLiteral("abatrans_id"), QStringLiteral("Trans ID")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                         {QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("no_alternatif"), QStringLiteral("No. Alternatif")},
                         {QStringLiteral("nama_bank"), QStringLiteral("Nama")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("my_kode_trans"), QStringLiteral("My Kode Trans")},
                         {QStringLiteral("kode_trans"), QStringLiteral("Kode Trans")},
                         {QStringLiteral("giro_pokok"), QStringLiteral("Giro Pokok"), CellFormat::Amount},
                         {QStringLiteral("tab_pokok"), QStringLiteral("Tab Pokok"), CellFormat::Amount},
                         {QStringLiteral("dep_pokok"), QStringLiteral("Dep Pokok"), CellFormat::Amount},
                         {QStringLiteral("adm"), QStringLiteral("Adm"), CellFormat::Amount},
                         {QStringLiteral("kuitansi"), QStringLiteral("No. Bukti")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("userid"), QStringLiteral("User ID")},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                         {QStringLiteral("modul_id_source"), QStringLiteral("Modul ID Source")},
                         {QStringLiteral("trans_id_source"), QStringLiteral("Trans ID Source")},
                         {QStringLiteral("tob"), QStringLiteral("tob")},
                         {QStringLiteral("kode_perk_ob"), QStringLiteral("Kode Perk OB")},
                         {QStringLiteral("no_rekening_vs"), QStringLiteral("No Rekening VS")},
                         {QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi")},
                         {QStringLiteral("jam"), QStringLiteral("Jam")},
                         {QStringLiteral("ip_add"), QStringLiteral("IP Address")}});
    DBGrid1->setSearchBox(nm_filter);
    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Pokok"), this));
    totals->addWidget(jml_pokok);
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Adm"), this));
    totals->addWidget(jml_adm);
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    buttons_ = new QHBoxLayout;
    buttons_->addWidget(bt_refresh);
    buttons_->addWidget(bt_preview_jurnal);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(buttons_);
    bottom->addStretch(1);
    bottom->addWidget(bt_cell);
    bottom->addWidget(bt_close);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(DBGrid1, 1);
    v->addLayout(totals);
    v->addLayout(bottom);
    connect(bt_refresh, &QPushButton::clicked, this, &PlacementTransactionList::bt_refreshClick);
    connect(bt_SearchKantor, &QToolButton::clicked, this, &PlacementTransactionList::bt_SearchKantorClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &PlacementTransactionList::bt_preview_jurnalClick);
    connect(bt_close, &QPushButton::clicked, this, [this] { reject(); });
    // Cell mode and multiple row selection exclude each other. The flag starts false, matching
    // setMultiSelect(true) above, so the first click enters cell mode.
    connect(bt_cell, &QPushButton::clicked, this, [this] {
        cellMode_ = !cellMode_;
        DBGrid1->setMultiSelect(!cellMode_);
        DBGrid1->setSelectionBehavior(cellMode_ ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    });
    // The order is kept even when no list is loaded and then applies to the first refresh. A
    // loaded list goes through bt_refreshClick, so dates or a filter edited since the last refresh
    // take effect too.
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int, const QString& order) {
        MyQBrowseABA.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + order);
        if (MyQBrowseABA.isActive())
            bt_refreshClick();
    });
    resize(1150, 560);
}

// The dates default to a single day, SystemDate to SystemDate, and are set before the connection
// test, so they are filled either way. Without a connection the office stays blank and the query
// gets no SQL.
void PlacementTransactionList::FormCreate()
{
    Tfr_template::FormCreate();
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    if (!MainConnection() || !MainConnection()->isConnected()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    office->setText(LoginKodeKantor);
    officeName->setText(GetSQLValue(QStringLiteral("SELECT nama_kantor FROM %1.app_kode_kantor WHERE kode_kantor = %2")
                                        .arg(DbName, QuotedStr(LoginKodeKantor))));
    MyQBrowseABA.setConnection(MainConnection());
    // WHERE is filled by bt_refreshClick, ORDER below or by a click on a column title. The left
    // join keeps transactions whose account has no aba row. abatrans.* already brings a
    // kode_kantor, so the account's office needs the alias kantor_aba. jumlah adds the three
    // pockets: 0, 250,000 and 0 give 250,000.
    MyQBrowseABA.setSql(QStringLiteral("SELECT abatrans.*, aba.kode_integrasi, aba.nama_bank, aba.alamat, aba.kode_kantor AS kantor_aba, "
                                       "aba.no_alternatif, aba.sandi_bank, aba.sandi_qln, "
                                       "abatrans.giro_pokok + abatrans.tab_pokok + abatrans.dep_pokok AS jumlah "
                                       "FROM %1.abatrans LEFT JOIN %1.aba ON aba.no_rekening = abatrans.no_rekening &WHERE &ORDER")
                            .arg(DbName));
    MyQBrowseABA.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY abatrans_id"));
}

void PlacementTransactionList::bt_refreshClick()
{
    const QString f = nm_filter->text().trimmed();
    // BETWEEN takes in both end dates, so equal dates list that one day, and a first date after
    // the second matches nothing. Code 900 stays out of the rows and hence out of the totals.
    QString where = QStringLiteral("WHERE abatrans.kode_kantor = %1 AND abatrans.tgl_trans BETWEEN %2 AND %3 AND abatrans.kode_trans <> '900'")
                        .arg(QuotedStr(office->text().trimmed()), SqlDate(tgl1->date()), SqlDate(tgl2->date()));
    // A filter of blanks counts as none. The conditions test aba columns, which are null for a
    // transaction without an aba row, so such a row shows only in the unfiltered list. The
    // brackets keep the three ORs together under the office, date and code conditions.
    if (!f.isEmpty())
        where += QStringLiteral(" AND (") + LikeText(QStringLiteral("aba.no_rekening"), f, zgrid::LikeMatch::ContainsLiteral)
            + QStringLiteral(" OR ") + LikeText(QStringLiteral("aba.no_alternatif"), f, zgrid::LikeMatch::ContainsLiteral)
            + QStringLiteral(" OR ") + LikeText(QStringLiteral("aba.nama_bank"), f, zgrid::LikeMatch::ContainsLiteral) + u')';
    MyQBrowseABA.setMacro(QStringLiteral("WHERE"), where);
    // On failure the method leaves before the totals are written, so both fields keep their former
    // figures.
    if (!MyQBrowseABA.open()) {
        ShowMsg(2, MyQBrowseABA.errorText());
        return;
    }
    Amount pokok, adm;
    // The sums run over every loaded row, selected or not. A transaction of 100,000 and its
    // cancellation mirror of -100,000 add up to 0.
    for (int r = 0; r < MyQBrowseABA.rowCount(); ++r) {
        pokok += Amount::fromText(MyQBrowseABA.value(r, MyQBrowseABA.fieldIndex(QStringLiteral("jumlah"))).toString());
        adm += Amount::fromText(MyQBrowseABA.value(r, MyQBrowseABA.fieldIndex(QStringLiteral("adm"))).toString());
    }
    jml_pokok->setText(pokok.toDisplay(2));
    jml_adm->setText(adm.toDisplay(2));
}

void PlacementTransactionList::bt_SearchKantorClick()
{
    const auto chosen = interbank::PickFromCodeTable(this, QStringLiteral("Kantor"), QStringLiteral("app_kode_kantor"),
                                                     QStringLiteral("kode_kantor"), QStringLiteral("nama_kantor"),
                                                     refreshOnOffice_ ? QStringLiteral("Nama Kantor") : QStringLiteral("Deskripsi"),
                                                     interbank::OfficePickerWhere(officeGroups_));
    if (!chosen)
        return;
    officeName->setText(chosen->second);
    office->setText(chosen->first);
    // The new code must be in the office field before this call, because the refresh reads it from
    // there. With refreshOnOffice_ false the old office's rows stay on screen until the next
    // refresh.
    if (refreshOnOffice_)
        bt_refreshClick();
}

bool PlacementTransactionList::empty() const
{
    // A query that was not opened yet counts as empty too, so this one test is enough before the
    // current row is read.
    return !MyQBrowseABA.isActive() || MyQBrowseABA.isEmpty();
}

QString PlacementTransactionList::current(const char* field) const
{
    // Takes the query's current row, not the grid's selection, so with several rows selected it
    // still answers for one. Trimming lets callers compare codes directly.
    return MyQBrowseABA.text(QString::fromLatin1(field)).trimmed();
}

QList<qint64> PlacementTransactionList::selectedIds()
{
    // Comes first so that selectedRows below includes the current row when the user marked none;
    // the selection on screen changes with it.
    DBGrid1->selectCurrentRowIfNone();
    QList<qint64> ids;
    const int col = MyQBrowseABA.fieldIndex(QStringLiteral("abatrans_id"));
    for (int r : DBGrid1->selectedRows())
        ids << MyQBrowseABA.value(r, col).toLongLong();
    return ids;
}

void PlacementTransactionList::bt_preview_jurnalClick()
{
    if (empty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    // An 'ABA' row with a positive jumlah is taken for a leg of another transaction, which has the
    // journals, and is refused; code 112 gets through unless strictPreview_ is set. With jumlah
    // 500,000, code 104 is refused in both cases and 112 only in strict mode. A cancellation's
    // mirror rows are 'ABA' as well, but the mirror of 500,000 carries -500,000 and so passes; the
    // journals of the transaction's own mirror are filed under that mirror's id.
    const QString modul = current("modul_id_source");
    if (modul == u"ABA" && MyQBrowseABA.amount(QStringLiteral("jumlah")) > Amount()
        && (strictPreview_ || current("kode_trans") != u"112")) {
        ShowMsg(2, QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap Preview data dari transaksi Induk !"));
        return;
    }
    if (modul == u"DEP") {
        ShowMsg(2, QStringLiteral("Maaf, Transaksi ini hanya bisa di-Preview dari modul Deposito !"));
        return;
    }
    if (modul == u"KRE") {
        ShowMsg(2, QStringLiteral("Maaf, Transaksi ini hanya bisa di-Preview dari modul Kredit !"));
        return;
    }
    // Reduces a multiple selection to the current row, since the preview covers one transaction.
    // The row number is read before the selection is cleared, so that current() below names the
    // same row.
    const int row = DBGrid1->currentRow();
    DBGrid1->clearSelection();
    DBGrid1->setCurrentRow(row);
    Tfr_PreviewJurnalUmum preview(this);
    // Journals are found by their source: transaksi_master keeps the abatrans_id as text in
    // trans_id_source, hence the quotes.
    preview.MyQDataMaster.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE modul_id_source='ABA' and trans_id_source=")
                                                                 + QuotedStr(current("abatrans_id")));
    if (!preview.MyQDataMaster.open()) {
        ShowMsg(2, preview.MyQDataMaster.errorText());
        return;
    }
    ExecModal(preview);
}

bool PlacementTransactionList::requestApproval(const QString& modul, const QString& caption, const QString& reasonCaption,
                                               const QString& subject, const QString& firstLine, QString* approver, QString* reason)
{
    // Held until the function returns, because approver and reason are read from the dialog's own
    // query and field after it has closed.
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(caption);
    request->Label2->setText(reasonCaption);
    // The Batal... variables outlive this call, so each is set anew before the dialog runs. The
    // text describes the query's current row, so the list must not be empty and that row must be
    // the one the request is about.
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = modul;
    BatalSubject = subject + current("nama_bank");
    BatalPesan = QStringList{firstLine,
                             QStringLiteral("Tanggal Transaksi=") + LongDateId(MyQBrowseABA.date(QStringLiteral("tgl_trans"))),
                             QStringLiteral("No. Rekening=") + current("no_rekening"),
                             QStringLiteral("Nama Bank=") + current("nama_bank"),
                             QStringLiteral("Alamat=") + current("alamat"),
                             QStringLiteral("Jumlah Pokok=") + MyQBrowseABA.amount(QStringLiteral("jumlah")).toDisplay(2),
                             QStringLiteral("Jumlah Adm=") + MyQBrowseABA.amount(QStringLiteral("adm")).toDisplay(2),
                             QStringLiteral("Keterangan=") + current("keterangan"),
                             QStringLiteral("Nama User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    // Only a Tag of 2 counts as approval, so a dialog that ends with this 0 still in place gives
    // false. approver and reason are then left unwritten; either may be null when the caller has
    // no use for it.
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return false;
    if (approver)
        *approver = request->MyQDaftarOtorisasi.text(QStringLiteral("user_id"));
    if (reason)
        *reason = request->alasan->toPlainText();
    return true;
}

// The prefix brings its own separator: "Reposting ," with code 100 starts the line "Reposting ,100
// ,". Empty fields keep their place between the separators, so each value has a fixed position.
QString PlacementTransactionList::logText(const QString& prefix) const
{
    return prefix + QStringList{current("kode_trans"), current("kode_perk_ob"), current("no_rekening_vs"),
                                MyQBrowseABA.date(QStringLiteral("tgl_trans")).toString(QStringLiteral("dd/MM/yyyy")), current("no_rekening"),
                                current("nama_bank"), MyQBrowseABA.amount(QStringLiteral("jumlah")).toDisplay(2),
                                MyQBrowseABA.amount(QStringLiteral("adm")).toDisplay(2)}
                        .join(QStringLiteral(" ,"));
}
