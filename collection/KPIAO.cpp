/*
 * Shows the loans that count towards account officers' KPI in one month, with totals, and offers a
 * recap per officer and a change of officer. The filter widgets lead to bulanChange(), which fills
 * the macros and opens the query; its opened signal then runs afterRefresh(), which refills the
 * officer list and the totals. An office change passes through cb_kantorClick() first, because it
 * decides whether the office may stand for its branch. officeCondition() is shared by the list,
 * the officer list and the recap, so the three cover the same offices.
 */
#include "collection/KPIAO.h"

#include "collection/KpiScreenSupport.h"
#include "collection/rules/BucketRules.h"
#include "collection/rules/KpiRules.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/money/Amount.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace collection::rules;
using zgrid::CellFormat;

// ---------------------------------------------------------------- recap

Tfr_RekapKPIAO::Tfr_RekapKPIAO(QWidget* parent)
    : Tfr_RekapKPI(parent, QStringLiteral("fr_RekapKPIAO"), QStringLiteral("Rekap KPI Account Officer"),
                   QStringLiteral("SELECT kpi.kode_ao, kpi.kode_kantor, kpi.bulan, kpi.tahun, g2.deskripsi_group2, ak.nama_kantor, "
                                  "kpi.kpi_lending, kpi.kpi_map, kpi.kpi_fid, kpi.kpi_lending + kpi.kpi_map + kpi.kpi_fid AS kpi, "
                                  "kpi.kpi_grade FROM &TABLE_KPI_AO kpi "
                                  "LEFT JOIN %1.kre_kode_group2 g2 ON g2.kode_group2 = kpi.kode_ao "
                                  "LEFT JOIN %1.app_kode_kantor ak ON ak.kode_kantor = kpi.kode_kantor &WHERE &ORDER &LIMIT")
                       .arg(DbName),
                   {{QStringLiteral("nama_kantor"), QStringLiteral("Nama Kantor")},
                    {QStringLiteral("kode_ao"), QStringLiteral("Kode")},
                    {QStringLiteral("deskripsi_group2"), QStringLiteral("Nama Acc. Officer")},
                    {QStringLiteral("kpi_lending"), QStringLiteral("KPI Lending"), CellFormat::Amount},
                    {QStringLiteral("kpi_map"), QStringLiteral("KPI Map"), CellFormat::Amount},
                    {QStringLiteral("kpi_fid"), QStringLiteral("KPI FID"), CellFormat::Amount},
                    {QStringLiteral("kpi"), QStringLiteral("Total KPI"), CellFormat::Amount},
                    {QStringLiteral("kpi_grade"), QStringLiteral("Grade KPI")}},
                   QStringLiteral("TABLE_KPI_AO"), QStringLiteral("kpi_ao"))
{
    // The base class receives the statement, the columns and the name of the table macro. The
    // &WHERE, &ORDER and &LIMIT macros are set by Tfr_KPIAO::bt_rekap_kpiClick() before it asks
    // for the load. The total is computed by the statement: 40 for lending, 30 for map and 20 for
    // FID show as 90.
    MyQKPIAORekap.setObjectName(QStringLiteral("MyQKPIAORekap"));
}

// ---------------------------------------------------------------- KPI screen

Tfr_KPIAO::Tfr_KPIAO(QWidget* parent)
    : Tfr_template(parent), MyQKPIAO(MainConnection())
{
    // Also the name that bt_edit_aoClick() hands to the user log statement.
    setObjectName(QStringLiteral("fr_KPIAO"));
    setWindowTitle(QStringLiteral("Transaksi KPI Account Officer"));
    setSizeGripEnabled(true);
    // The statement is a template: the table, the condition, the order and the limit are macros
    // that bulanChange() fills before each open. The left joins keep a KPI row whose officer code
    // or customer has no matching record.
    MyQKPIAO.setObjectName(QStringLiteral("MyQKPIAO"));
    MyQKPIAO.setSql(QStringLiteral("SELECT k2.no_rekening, k2.kode_group2, k2.bulan, k2.tahun, k2.kode_kantor, k2.nasabah_id, "
                                   "k2.tgl_realisasi, k2.tgl_jatuh_tempo, k2.baki_debet, k2.tunggakan, k2.jml_pinjaman, k2.jml_fid, "
                                   "k2.jml_lending, k2.ft_pokok, k2.ft_bunga, k2.last_payment, k2.last_update, g2.deskripsi_group2, "
                                   "ns.nama_nasabah, ns.alamat FROM &TABLE_KPI_KODE_GROUP2 k2 "
                                   "LEFT JOIN %1.kre_kode_group2 g2 ON g2.kode_group2 = k2.kode_group2 "
                                   "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = k2.nasabah_id &WHERE &ORDER &LIMIT")
                        .arg(DbName));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("Search"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    flg_konsolidasi = new QCheckBox(QStringLiteral("Konsolidasi"), this);
    flg_konsolidasi->setObjectName(QStringLiteral("flg_konsolidasi"));
    // Disabled until cb_kantorClick() finds that the chosen office is the head of its branch.
    flg_konsolidasi->setEnabled(false);
    // The rest of the class takes the month as the list index plus one, so the entries must stay
    // in calendar order starting with January.
    const collection::KpiPeriod period = collection::MakeKpiPeriod(this);
    cb_bulan = period.month;
    tahun = period.year;
    chk_filter_ao = new QCheckBox(QStringLiteral("Filter Acc. Officer"), this);
    chk_filter_ao->setObjectName(QStringLiteral("chk_filter_ao"));
    cb_kode_ao = new QComboBox(this);
    cb_kode_ao->setObjectName(QStringLiteral("cb_kode_ao"));

    auto* filters = new QGridLayout;
    filters->addWidget(new QLabel(QStringLiteral("Area Kerja"), this), 0, 0);
    filters->addWidget(cb_kantor, 0, 1, 1, 2);
    filters->addWidget(flg_konsolidasi, 0, 3);
    filters->addWidget(new QLabel(QStringLiteral("Periode"), this), 0, 4);
    filters->addWidget(cb_bulan, 0, 5);
    filters->addWidget(tahun, 0, 6);
    filters->addWidget(chk_filter_ao, 1, 0);
    filters->addWidget(cb_kode_ao, 1, 1, 1, 2);
    filters->addWidget(new QLabel(QStringLiteral("Search"), this), 1, 4);
    filters->addWidget(Edit1, 1, 5, 1, 2);
    filters->setColumnStretch(7, 1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKPIAO);
    // kode_group2 is selected but not shown. bt_edit_aoClick() needs it as the row's present
    // officer code and as part of the key of the monthly row.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("deskripsi_group2"), QStringLiteral("Nama Acc. Officer")},
                         {QStringLiteral("jml_fid"), QStringLiteral("FID"), CellFormat::Amount},
                         {QStringLiteral("jml_pinjaman"), QStringLiteral("Pinjaman"), CellFormat::Amount},
                         {QStringLiteral("jml_lending"), QStringLiteral("Lending"), CellFormat::Amount},
                         {QStringLiteral("baki_debet"), QStringLiteral("Baki Debet"), CellFormat::Amount},
                         {QStringLiteral("tunggakan"), QStringLiteral("Tunggakan"), CellFormat::Amount},
                         {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jt Tempo")},
                         {QStringLiteral("last_payment"), QStringLiteral("Last Payment")},
                         {QStringLiteral("ft_pokok"), QStringLiteral("FT Pokok")},
                         {QStringLiteral("ft_bunga"), QStringLiteral("FT Bunga")}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1);
    // The database does the sorting here: bulanChange() puts the grid's orderText() into the
    // &ORDER macro.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);

    // These fields are filled by afterRefresh() from the loaded rows. jml_map holds a count of
    // loans, not an amount.
    jml_rec = collection::KpiTotalField(this, "jml_rec");
    jml_fid = collection::KpiTotalField(this, "jml_fid");
    jml_pinjaman = collection::KpiTotalField(this, "jml_pinjaman");
    jml_fid_rasio = collection::KpiTotalField(this, "jml_fid_rasio");
    jml_lending = collection::KpiTotalField(this, "jml_lending");
    jml_map = collection::KpiTotalField(this, "jml_map");
    auto* totals = collection::KpiTotalsRow(this, {{"Jumlah Record", jml_rec}, {"Jumlah FID", jml_fid}, {"Jumlah Pinjaman", jml_pinjaman},
                                                   {"FID Ratio", jml_fid_rasio}, {"Jumlah Lending", jml_lending}, {"Jml Map", jml_map}});
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Refresh"));
    bt_info = ScreenButton(this, "bt_info", QStringLiteral("Informasi Nasabah"));
    MenuRiwayatKredit = ScreenButton(this, "MenuRiwayatKredit", QStringLiteral("Riwayat Kredit"));
    bt_edit_ao = ScreenButton(this, "bt_edit_ao", QStringLiteral("Rubah Kode A/O"));
    bt_rekap_kpi = ScreenButton(this, "bt_rekap_kpi", QStringLiteral("Rekap KPI"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addLayout(ButtonRow({bt_reset, bt_info, bt_edit_ao, MenuRiwayatKredit, bt_rekap_kpi, bt_keluar}));
    resize(1200, 700);

    connect(bt_reset, &QPushButton::clicked, this, &Tfr_KPIAO::bulanChange);
    connect(bt_info, &QPushButton::clicked, this, [this] { collection::ShowKpiCustomer(this, MyQKPIAO, DBGrid1); });
    connect(MenuRiwayatKredit, &QPushButton::clicked, this, [this] { collection::ShowKpiLoanHistory(this, MyQKPIAO, DBGrid1); });
    connect(bt_rekap_kpi, &QPushButton::clicked, this, &Tfr_KPIAO::bt_rekap_kpiClick);
    connect(bt_edit_ao, &QPushButton::clicked, this, &Tfr_KPIAO::bt_edit_aoClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { collection::FindKpiRow(MyQKPIAO, DBGrid1, Edit1->text()); });
    // Must be connected before FormCreate(), which does the first load; otherwise the totals and
    // the officer list would stay empty until the next one.
    connect(&MyQKPIAO, &zdb::SqlQuery::opened, this, &Tfr_KPIAO::afterRefresh);
    // Needs all the widgets and connections above, because it fills the filters and loads the list
    // at once.
    FormCreate();
    fr_KPIAO = this;
}

// Empty when the list has no current item, which officeCondition() and cb_kantorClick() both allow
// for.
QString Tfr_KPIAO::office() const { return cb_kantor->currentData().toString(); }

QString Tfr_KPIAO::officeCondition(const QString& column) const
{
    if (office().isEmpty() || office() == u"*")
        return QString();
    // Here the office code is used as a branch code. That holds because cb_kantorClick() leaves
    // the box ticked or enabled only for an office whose kode_cabang is its own code.
    if (flg_konsolidasi->isChecked())
        return QStringLiteral(" AND %1 IN (SELECT kode_kantor FROM %2.app_kode_kantor WHERE kode_cabang = %3)")
            .arg(column, DbName, QuotedStr(office()));
    return QStringLiteral(" AND %1 = %2").arg(column, QuotedStr(office()));
}

void Tfr_KPIAO::FormCreate()
{
    Tfr_template::FormCreate();
    // Without a connection the filters stay empty and unconnected, and no query is opened.
    if (!MainConnection() || !MainConnection()->isConnected())
        return;
    // Set before the first load, since bulanChange() writes "ORDER BY " followed by this text and
    // an empty one would leave an incomplete statement. Sort column 0 below is the same
    // no_rekening column.
    DBGrid1->setOrderText(QStringLiteral("no_rekening DESC"));
    DBGrid1->setSortColumn(0);
    // As the collector screen, without "*".
    collection::KpiOfficeList offices;
    offices.byBranch = true;
    collection::FillKpiOffices(cb_kantor, offices);
    collection::ShowKpiPeriodOfToday({cb_bulan, tahun});
    // The filters are connected only after the offices and the period have been set, so setting
    // them does not load the list several times over.
    connect(cb_kantor, &QComboBox::currentIndexChanged, this, &Tfr_KPIAO::cb_kantorClick);
    connect(flg_konsolidasi, &QCheckBox::toggled, this, &Tfr_KPIAO::bulanChange);
    connect(cb_bulan, &QComboBox::currentIndexChanged, this, &Tfr_KPIAO::bulanChange);
    connect(tahun, &QSpinBox::valueChanged, this, &Tfr_KPIAO::bulanChange);
    connect(chk_filter_ao, &QCheckBox::toggled, this, &Tfr_KPIAO::bulanChange);
    // The chosen officer matters to the query only while the filter is ticked, so a change without
    // it needs no reload.
    connect(cb_kode_ao, &QComboBox::currentIndexChanged, this, [this] {
        if (chk_filter_ao->isChecked())
            bulanChange();
    });
    cb_kantorClick();
}

// Decides whether the chosen office heads its branch, sets the Konsolidasi box to match and
// reloads. An office 001 with kode_cabang 001 is a head, and the box is enabled and ticked; an
// office 002 with kode_cabang 001 is not, and the box is cleared and disabled. A tick the user
// removed earlier is therefore set again when a head office is chosen.
void Tfr_KPIAO::cb_kantorClick()
{
    // A branch's head office may stand for its whole branch.
    bool head = false;
    // A failed lookup is reported and leaves `head` false, so the load goes on for the single
    // office. An empty office code skips the lookup.
    try {
        head = !office().isEmpty()
            && GetSQLValue(QStringLiteral("SELECT kode_cabang FROM %1.app_kode_kantor WHERE kode_kantor = %2")
                               .arg(DbName, QuotedStr(office())))
                       .trimmed()
                == office();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    {
        // Without the blocker setChecked() could emit toggled, which is connected to
        // bulanChange(), and the list would load twice. The braces end the blocking before the one
        // intended load below.
        const QSignalBlocker block(flg_konsolidasi);
        flg_konsolidasi->setEnabled(head);
        flg_konsolidasi->setChecked(head);
    }
    bulanChange();
}

// The one place where the list is loaded; Refresh, the filters and the officer change all end
// here.
void Tfr_KPIAO::bulanChange()
{
    // The list index counts from 0, so index 2 stands for month 3.
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    // The KPI rows live in the report database, whereas the tables joined to them come from
    // DbName.
    MyQKPIAO.setMacro(QStringLiteral("TABLE_KPI_KODE_GROUP2"), DbReport + QStringLiteral(".`kpi_kode_group2`"));
    // Month and year are always present, which gives officeCondition() the preceding term its
    // leading " AND" needs. March 2024 for office 002 gives "WHERE (k2.bulan=3) AND
    // (k2.tahun=2024)  AND k2.kode_kantor = '002'".
    QString where = QStringLiteral("WHERE (k2.bulan=%1) AND (k2.tahun=%2) ").arg(m).arg(y) + officeCondition(QStringLiteral("k2.kode_kantor"));
    if (chk_filter_ao->isChecked())
        where += QStringLiteral(" AND k2.kode_group2=") + QuotedStr(CodeOfItem(cb_kode_ao->currentText()));
    MyQKPIAO.setMacro(QStringLiteral("WHERE"), where);
    MyQKPIAO.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + DBGrid1->orderText());
    MyQKPIAO.setMacro(QStringLiteral("LIMIT"), QString());
    // afterRefresh() is not called from here; it follows from the query's opened signal.
    if (!MyQKPIAO.open())
        ShowMsg(2, MyQKPIAO.errorText());
}

// Runs after each load. The officer list is asked for by month, year and office but not by the
// officer filter, so the other officers can still be chosen while the filter is on. The totals, in
// contrast, are sums over the loaded rows and do follow the filter.
void Tfr_KPIAO::afterRefresh()
{
    // The officers of the office's (or the branch's) rows of the month.
    collection::FillKpiMonthCodes(cb_kode_ao,
                                  QStringLiteral("SELECT DISTINCT k2.kode_group2, g2.deskripsi_group2 FROM %1.`kpi_kode_group2` k2 "
                                                 "LEFT JOIN %2.kre_kode_group2 g2 ON g2.kode_group2 = k2.kode_group2 "
                                                 "WHERE k2.bulan = %3 AND k2.tahun = %4 %5 ORDER BY k2.kode_group2")
                                      .arg(DbReport, DbName)
                                      .arg(cb_bulan->currentIndex() + 1)
                                      .arg(tahun->value())
                                      .arg(officeCondition(QStringLiteral("k2.kode_kantor"))),
                                  chk_filter_ao->isChecked());
    Amount fid, loans, lending;
    int lent = 0;
    // The column positions are the same for all rows, so they are looked up once before the loop.
    const int fidCol = MyQKPIAO.fieldIndex(QStringLiteral("jml_fid"));
    const int loanCol = MyQKPIAO.fieldIndex(QStringLiteral("jml_pinjaman"));
    const int lendingCol = MyQKPIAO.fieldIndex(QStringLiteral("jml_lending"));
    for (int r = 0; r < MyQKPIAO.rowCount(); ++r) {
        fid += Amount::fromText(MyQKPIAO.value(r, fidCol).toString());
        loans += Amount::fromText(MyQKPIAO.value(r, loanCol).toString());
        // Kept in a variable because it is both summed and tested. Loans with lending of 0,
        // 5,000,000 and 2,000,000 give a sum of 7,000,000 and a count of 2.
        const Amount l = Amount::fromText(MyQKPIAO.value(r, lendingCol).toString());
        lending += l;
        if (l > Amount())
            ++lent;
    }
    // Groups the counts with commas whatever the user's own locale is: 1234 shows as "1,234".
    const QLocale english(QLocale::English);
    jml_rec->setText(english.toString(MyQKPIAO.rowCount()));
    jml_fid->setText(fid.toDisplay(2));
    jml_pinjaman->setText(loans.toDisplay(2));
    jml_lending->setText(lending.toDisplay(2));
    jml_map->setText(english.toString(lent));
    // Only a positive loan total gives a ratio.
    jml_fid_rasio->setText((loans > Amount() ? CollectionRatio(fid, loans) : Amount()).toDisplay(2));
}

// Opens the recap for the month, year and offices of this screen. The officer filter is not passed
// on, so the recap is not narrowed to the chosen officer.
void Tfr_KPIAO::bt_rekap_kpiClick()
{
    Tfr_RekapKPIAO recap(this);
    // The macros must be filled before bt_resetClick() is called, as the recap's statement is
    // incomplete without them. The officeCondition() argument uses the alias `kpi` of that
    // statement instead of `k2`.
    recap.MyQKPIAORekap.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kpi.bulan=%1 AND kpi.tahun=%2")
                                                              .arg(cb_bulan->currentIndex() + 1)
                                                              .arg(tahun->value())
                                                              + officeCondition(QStringLiteral("kpi.kode_kantor")));
    recap.MyQKPIAORekap.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY `kode_kantor`, `kode_ao`"));
    recap.MyQKPIAORekap.setMacro(QStringLiteral("LIMIT"), QString());
    recap.bt_resetClick();
    ExecModal(recap);
}

// Moves the selected loans to another officer. ChangeCodes() receives the code table, the captions
// and two functions: one gives the statements for a row, the other the lock that belongs to it.
void Tfr_KPIAO::bt_edit_aoClick()
{
    // Month and year are read once, so the update and the guard of every row name the same period.
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    // Takes the values as they were loaded; this makes text(row, "kode_group2") the old officer
    // code, which the update and the guard both rely on.
    auto text = [this](int row, const char* field) {
        return MyQKPIAO.value(row, MyQKPIAO.fieldIndex(QString::fromLatin1(field))).toString().trimmed();
    };
    collection::CodeChange change;
    change.table = QStringLiteral("kre_kode_group2");
    change.codeColumn = QStringLiteral("kode_group2");
    change.nameColumn = QStringLiteral("deskripsi_group2");
    change.rowCodeField = QStringLiteral("kode_group2");
    change.caption = QStringLiteral("Pemilihan Account Officer");
    change.codeLabel = QStringLiteral("Kode Account Officer");
    change.nameLabel = QStringLiteral("Nama Account Officer");
    change.confirmStart = QStringLiteral("Yakin merubah data Acc. Officer menjadi ");
    // The first statement changes the loan itself, the second only its KPI row of the shown month;
    // rows of other months keep their officer. The second also asks for the old code, so it
    // touches no row that has since been given to somebody else. Moving account 101 from A1 to B2
    // in March looks for 101, A1 and month 3 and writes B2. The last statement logs the new code,
    // the account and the name.
    change.statements = [&](int row, const QString& code) {
        const QString account = text(row, "no_rekening");
        return QStringList{
            QStringLiteral("UPDATE %1.kredit SET kode_group2 = %2 WHERE no_rekening = %3").arg(DbName, QuotedStr(code), QuotedStr(account)),
            QStringLiteral("UPDATE %1.kpi_kode_group2 SET kode_group2 = %2, last_update = SYSDATE() "
                           "WHERE no_rekening = %3 AND kode_group2 = %4 AND bulan = %5 AND tahun = %6")
                .arg(DbReport, QuotedStr(code), QuotedStr(account), QuotedStr(text(row, "kode_group2")), QString::number(m),
                     QString::number(y)),
            UserLogStatement(objectName(), QStringLiteral("Rubah Kode Group2=") + code + QStringLiteral(" nomor=") + account
                                               + QStringLiteral(" nama=") + text(row, "nama_nasabah"))};
    };
    // Names the monthly row by the same account, old code, month and year as the second update. If
    // the key of one changes, the other must change with it.
    change.guard = [&](int row) {
        return collection::MonthRowLock(QStringLiteral("kpi_kode_group2"), QStringLiteral("kode_group2"),
                                        text(row, "no_rekening"), text(row, "kode_group2"), m, y);
    };
    // A reload is needed after a change because the officer names, the officer list and, with the
    // filter on, the rows and totals themselves may differ. It comes after ChangeCodes() since the
    // functions above read the loaded rows by number.
    if (collection::ChangeCodes(this, MyQKPIAO, DBGrid1, change) > 0)
        bulanChange();
}
