/*
 * Shows the journals of a period in one grid and the detail lines of the selected one in another,
 * with their debit and credit totals. The filter builds a condition from the fields and opens the
 * journal query; that opening, like a move to another row, makes the detail query follow. The
 * variant supplies the table prefix, the head office's name and the privileged groups, so the same
 * code can serve different journal tables. The constructor opens no query: the office list has to
 * be built before an office can be chosen.
 */
#include "ledger/JournalBrowser.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

using zgrid::CellFormat;

namespace {

QDateEdit* dateField(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    // Falls back on the computer's date, since setDate() ignores an invalid date and the field
    // would keep Qt's default.
    d->setDate(SystemDate.isValid() ? SystemDate : QDate::currentDate());
    return d;
}

// The caption is stored as the tool tip, from which the constructor later takes the text of the
// label beside the field.
QLineEdit* totalField(QWidget* parent, const char* name, const QString& caption)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(caption);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(140);
    return e;
}

}  // namespace

JournalBrowser::JournalBrowser(QWidget* parent, const QString& objectName, const QString& caption, Variant variant)
    : Tfr_template(parent), MyQJurnal(MainConnection()), MyQDetail(MainConnection()), variant_(std::move(variant))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setSizeGripEnabled(true);
    // The parameter has been moved from, so the body has to use variant_. The prefix is joined to
    // the table name without a separator: a prefix x_ gives x_transaksi_master.
    const QString journal = DbName + QStringLiteral(".") + variant_.tablePrefix;
    MyQJurnal.setObjectName(QStringLiteral("MyQJurnal"));
    // &WHERE is filled by bt_filterClick. A journal without a cost center shows its own office
    // there, the same rule that the cost center filter applies.
    MyQJurnal.setSql(QStringLiteral("SELECT trans_id, tgl_trans, kode_jurnal, no_bukti, uraian, modul_id_source, "
                                    "trans_id_source, userid, kode_kantor, IFNULL(cost_center, kode_kantor) AS cost_center "
                                    "FROM %1transaksi_master &WHERE &ORDER")
                         .arg(journal));
    MyQDetail.setObjectName(QStringLiteral("MyQDetail"));
    // The LEFT JOIN keeps detail lines whose account is not in perkiraan; an inner join would drop
    // them from the grid and from the totals. The sort key is 0 for lines without a credit and 1
    // for the others, so debits come first.
    MyQDetail.setSql(QStringLiteral("SELECT td.trans_id, td.kode_perk, pk.nama_perk, td.debet, td.kredit, td.keterangan "
                                    "FROM %1transaksi_detail td LEFT JOIN %2.perkiraan pk ON pk.kode_perk=td.kode_perk "
                                    "&WHERE ORDER BY IF(td.kredit=0,0,1), td.trans_id")
                         .arg(journal, DbName));

    tgl1 = dateField(this, "tgl1");
    tgl2 = dateField(this, "tgl2");
    no_bukti = new QLineEdit(this);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_kantor->setMinimumWidth(240);
    chk_konsolidasi = new QCheckBox(QStringLiteral("Konsolidasi"), this);
    chk_konsolidasi->setObjectName(QStringLiteral("chk_konsolidasi"));
    chk_cost_center = new QCheckBox(QStringLiteral("Kode Cost Center"), this);
    chk_cost_center->setObjectName(QStringLiteral("chk_cost_center"));
    bt_filter = new QPushButton(QStringLiteral("Filter"), this);
    bt_filter->setObjectName(QStringLiteral("bt_filter"));
    // In a dialog a push button is an auto-default one, and Enter in a field could press it.
    bt_filter->setAutoDefault(false);

    auto* filter = new QGridLayout;
    filter->addWidget(new QLabel(QStringLiteral("Dari Tanggal"), this), 0, 0);
    filter->addWidget(tgl1, 0, 1);
    filter->addWidget(new QLabel(QStringLiteral("Sampai Tanggal"), this), 0, 2);
    filter->addWidget(tgl2, 0, 3);
    filter->addWidget(new QLabel(QStringLiteral("No. Bukti"), this), 0, 4);
    filter->addWidget(no_bukti, 0, 5);
    filter->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this), 1, 0);
    filter->addWidget(cb_kantor, 1, 1, 1, 3);
    filter->addWidget(chk_konsolidasi, 1, 4);
    filter->addWidget(chk_cost_center, 1, 5);
    filter->addWidget(bt_filter, 1, 6);
    filter->setColumnStretch(5, 1);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    DBGrid1 = new zgrid::DataGrid(splitter);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQJurnal);
    DBGrid1->setColumns({{QStringLiteral("trans_id"), QStringLiteral("Trans ID")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl. Trans")},
                         {QStringLiteral("kode_jurnal"), QStringLiteral("Kode Jurnal")},
                         {QStringLiteral("no_bukti"), QStringLiteral("No. Bukti")},
                         {QStringLiteral("uraian"), QStringLiteral("Uraian")},
                         {QStringLiteral("modul_id_source"), QStringLiteral("Modul Source")},
                         {QStringLiteral("trans_id_source"), QStringLiteral("Trans ID Source")},
                         {QStringLiteral("userid"), QStringLiteral("User ID")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("cost_center"), QStringLiteral("Cost Center")}});
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGrid1->setSortColumn(0);
    // One width for each column, in the order of the list above; a column added or moved there
    // needs the same change here.
    const int widths[] = {80, 85, 75, 110, 260, 90, 100, 60, 80, 80};
    for (int i = 0; i < int(std::size(widths)); ++i)
        DBGrid1->setColumnWidth(i, widths[i]);
    DBGrid2 = new zgrid::DataGrid(splitter);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setQuery(&MyQDetail);
    DBGrid2->setColumns({{QStringLiteral("trans_id"), QStringLiteral("Trans ID")},
                         {QStringLiteral("kode_perk"), QStringLiteral("Kode Perkiraan")},
                         {QStringLiteral("nama_perk"), QStringLiteral("Nama Perkiraan")},
                         {QStringLiteral("debet"), QStringLiteral("Debet"), CellFormat::Amount},
                         {QStringLiteral("kredit"), QStringLiteral("Kredit"), CellFormat::Amount},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")}});
    DBGrid2->setColumnWidth(2, 240);
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    for (zgrid::DataGrid* grid : {DBGrid1, DBGrid2})
        ApplySessionLook(grid);

    jml_debet = totalField(this, "jml_debet", QStringLiteral("Jumlah Debet"));
    jml_kredit = totalField(this, "jml_kredit", QStringLiteral("Jumlah Kredit"));
    bt_close = new QPushButton(QStringLiteral("&Close"), this);
    bt_close->setObjectName(QStringLiteral("bt_close"));
    bt_close->setAutoDefault(false);
    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    totals->addWidget(new QLabel(jml_debet->toolTip(), this));
    totals->addWidget(jml_debet);
    totals->addWidget(new QLabel(jml_kredit->toolTip(), this));
    totals->addWidget(jml_kredit);
    // addAction relies on this order: the stretch comes first and bt_close stays the last item.
    actions_ = new QHBoxLayout;
    actions_->addStretch(1);
    actions_->addWidget(bt_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(splitter, 1);
    layout->addLayout(totals);
    layout->addLayout(actions_);
    resize(1100, 640);

    connect(bt_filter, &QPushButton::clicked, this, &JournalBrowser::bt_filterClick);
    // activated comes only from the user's choice, so BuildOfficeList and SetOffice can set the
    // office without starting a search. chk_cost_center is not connected and takes effect with the
    // next filter run.
    connect(cb_kantor, &QComboBox::activated, this, &JournalBrowser::bt_filterClick);
    connect(chk_konsolidasi, &QCheckBox::clicked, this, &JournalBrowser::bt_filterClick);
    // Both signals are needed: a newly opened list may leave the grid on the same row number,
    // where a row change need not be reported although the journal is another one.
    connect(&MyQJurnal, &zdb::SqlQuery::opened, this, &JournalBrowser::MyQJurnalAfterScroll);
    connect(DBGrid1, &zgrid::DataGrid::currentRowChanged, this, &JournalBrowser::MyQJurnalAfterScroll);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    connect(bt_close, &QPushButton::clicked, this, &JournalBrowser::bt_closeClick);
}

JournalBrowser::~JournalBrowser() = default;

QPushButton* JournalBrowser::addAction(const QString& objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    // count() - 1 is the position of bt_close, so a new button goes just before it and the buttons
    // keep the order of the calls. With the stretch and bt_close alone, the first goes to position
    // 1, the next to 2.
    actions_->insertWidget(actions_->count() - 1, b);
    return b;
}

bool JournalBrowser::ConnectionUp()
{
    if (MainConnectionUp())
        return true;
    ShowMsg(1, QStringLiteral("Koneksi dengan Database terputus !"));
    return false;
}

void JournalBrowser::BuildOfficeList()
{
    // Administrators and the variant's privileged groups get the consolidated entry and the
    // offices of all branches; other users get the offices of their own branch.
    const bool all = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, variant_.privilegedGroups);
    // The head office's name is inserted without quotes, so the variant has to supply it as an SQL
    // expression. The third column is a sort key: 0 for the consolidated entry, 1 for HO and 2 for
    // the offices.
    const QString offices = QStringLiteral("SELECT kode_kantor, IF(kode_kantor='00', %1, nama_kantor), 2 FROM %2.app_kode_kantor")
                                .arg(variant_.headOfficeName, DbName);
    // The WHERE at the end belongs to the last SELECT of the union only, so the HO row stays
    // whatever the branch.
    QString sql = all ? QStringLiteral("SELECT '*', 'Konsolidasi', 0 UNION ALL SELECT 'HO', 'Kantor Pusat', 1 UNION ALL ") + offices
                      : QStringLiteral("SELECT 'HO', 'Kantor Pusat', 1 UNION ALL ") + offices
                            + QStringLiteral(" WHERE kode_cabang=") + QuotedStr(LoginKodeCabang);
    zdb::SqlQuery q(MainConnection(), sql + QStringLiteral(" ORDER BY 3, 1"));
    // On failure the method leaves before clear(), and the list shown so far remains usable.
    if (!q.open()) {
        ShowMsg(2, q.errorText());
        return;
    }
    cb_kantor->clear();
    for (q.first(); !q.eof(); q.next())
        cb_kantor->addItem(q.value(q.recNo(), 0).toString() + QStringLiteral(" - ") + q.value(q.recNo(), 1).toString(),
                           q.value(q.recNo(), 0));
    // Selects the user's own office once the list is filled; if it is not listed, the first entry
    // stays chosen.
    SetOffice(LoginKodeKantor);
}

void JournalBrowser::SetOffice(const QString& office)
{
    // findData() searches the office codes kept as item data, not the displayed text, and returns
    // -1 for a code that is not listed; the choice then stays as it was.
    const int i = cb_kantor->findData(office);
    if (i >= 0)
        cb_kantor->setCurrentIndex(i);
}

QString JournalBrowser::ChosenOffice() const { return cb_kantor->currentData().toString(); }

bool JournalBrowser::journalChosen()
{
    if (HasJournal())
        return true;
    ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
    return false;
}

// The silent counterpart of journalChosen(): without a journal it returns an empty text and shows
// no message.
QString JournalBrowser::JournalText(const char* field) const
{
    return HasJournal() ? MyQJurnal.text(QString::fromLatin1(field)) : QString();
}

// Returns a piece to append to a condition, starting with its own AND, or nothing for "*". Office
// 01 on kode_kantor gives AND kode_kantor='01'; with chk_konsolidasi checked it accepts all
// offices of that office's branch. Finding the branch may need the database, so the caller has to
// expect a zdb::DbError.
QString JournalBrowser::officeCondition(const QString& column) const
{
    const QString office = ChosenOffice();
    if (office == QStringLiteral("*"))
        return QString();
    if (!chk_konsolidasi->isChecked())
        return QStringLiteral(" AND ") + column + QStringLiteral("=") + QuotedStr(office);
    // The office's whole branch; the head-office row stands for the branch
    // of the first office.
    const QString branch = office == QStringLiteral("HO")
        ? GetSQLValue(QStringLiteral("SELECT kode_cabang FROM %1.app_kode_kantor ORDER BY kode_kantor LIMIT 1").arg(DbName))
        : GetBranchOfOffice(office);
    return QStringLiteral(" AND ") + column + QStringLiteral(" IN (SELECT kode_kantor FROM ") + DbName
        + QStringLiteral(".app_kode_kantor WHERE kode_cabang=") + QuotedStr(branch) + u')';
}

void JournalBrowser::bt_filterClick()
{
    // Both dates belong to the period. The typed text may occur in the voucher number or in the
    // description; the parentheses around that OR are needed, because AND binds tighter and a
    // match in the description would otherwise ignore the period and the office. ExtraCondition()
    // is appended directly and has to bring its own AND.
    QString where;
    try {
        where = QStringLiteral("WHERE tgl_trans BETWEEN ") + SqlDate(tgl1->date()) + QStringLiteral(" AND ")
            + SqlDate(tgl2->date())
            + officeCondition(chk_cost_center->isChecked() ? QStringLiteral("IFNULL(cost_center,kode_kantor)")
                                                           : QStringLiteral("kode_kantor"))
            + QStringLiteral(" AND (") + LikeText(QStringLiteral("no_bukti"), no_bukti->text(), zgrid::LikeMatch::Contains)
            + QStringLiteral(" OR ") + LikeText(QStringLiteral("uraian"), no_bukti->text(), zgrid::LikeMatch::Contains)
            + u')' + ExtraCondition();
    } catch (const zdb::DbError& e) {
        // Neither the macro nor the query has been touched yet, so the former list stays on
        // screen.
        ShowMsg(2, e.message());
        return;
    }
    // The details are not read here: the opened signal leads to MyQJurnalAfterScroll.
    MyQJurnal.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQJurnal.open())
        ShowMsg(2, MyQJurnal.errorText());
}

void JournalBrowser::MyQJurnalAfterScroll()
{
    // Without a journal the detail query still runs, for id 0, so that the lines of the former
    // journal do not stay in the grid.
    MyQDetail.setMacro(QStringLiteral("WHERE"),
                       QStringLiteral("WHERE td.master_id=") + QuotedStr(HasJournal() ? JournalText("trans_id") : QStringLiteral("0")));
    // Reset before the query is opened, so that a failed opening shows zero and not the sums of
    // the former journal. Lines of 100 debit, 60 credit and 40 credit give 100 on both sides.
    totalDebet_ = Amount();
    totalKredit_ = Amount();
    if (MyQDetail.open()) {
        for (MyQDetail.first(); !MyQDetail.eof(); MyQDetail.next()) {
            totalDebet_ += MyQDetail.amount(QStringLiteral("debet"));
            totalKredit_ += MyQDetail.amount(QStringLiteral("kredit"));
        }
        // The summing loop ends behind the last record; this puts the query back on the first one.
        MyQDetail.first();
    }
    jml_debet->setText(totalDebet_.toDisplay(2));
    jml_kredit->setText(totalKredit_.toDisplay(2));
}

void JournalBrowser::bt_closeClick() { reject(); }
