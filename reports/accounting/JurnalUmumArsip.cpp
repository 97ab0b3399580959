/*
 * Lets the user pick an archive, filter its journal headers and read the lines of the current
 * header with their totals. Picking an archive sets schema_, which the header and line queries put
 * before their table names; while it is empty neither query is run. Filtering rebuilds and opens
 * the header query, and its opened signal or a row change in the upper grid then loads the lines
 * below. The totals are added up here from the loaded lines, not in SQL.
 */
#include "reports/accounting/JurnalUmumArsip.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlText.h"
#include "platform/money/Amount.h"
#include "reports/accounting/ArchiveAccess.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

// Each pair is a field name and its heading. The field names have to match the select list in
// bt_filterClick; is_bank is selected there too but has no column. trans_id stays first because
// openArchive marks column 0 as the sorted one.
QVector<zgrid::GridColumn> JournalHeaderColumns()
{
    return {{QStringLiteral("trans_id"), QStringLiteral("Trans ID")},
            {QStringLiteral("tgl_trans"), QStringLiteral("Tgl. Trans")},
            {QStringLiteral("kode_jurnal"), QStringLiteral("Kode Jurnal")},
            {QStringLiteral("no_bukti"), QStringLiteral("No. Bukti")},
            {QStringLiteral("uraian"), QStringLiteral("Uraian")},
            {QStringLiteral("modul_id_source"), QStringLiteral("Modul Source")},
            {QStringLiteral("trans_id_source"), QStringLiteral("Trans ID Source")},
            {QStringLiteral("userid"), QStringLiteral("User ID")},
            {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")}};
}

// All three queries are bound to the archive connection here, but none is opened: the office list
// waits for openArchive and the journal for a filter. Widgets get the form or the splitter as
// parent, so Qt deletes them with the form.
Tfr_JurnalUmumArsip::Tfr_JurnalUmumArsip(QWidget* parent)
    : Tfr_template(parent), MyQKodeKantor(&dm_qln1->MyConArsip), MyQDataMaster(&dm_qln1->MyConArsip), MyQDataDetail(&dm_qln1->MyConArsip)
{
    setObjectName(QStringLiteral("fr_JurnalUmumArsip"));
    setWindowTitle(QStringLiteral("Jurnal Umum Arsip"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QGridLayout;
    // Names the widget and hands it back with its own pointer type, so creation, naming and
    // assignment to the member fit in one statement.
    auto make = [this](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    tgl1 = make(new QDateEdit(this), "tgl1");
    tgl2 = make(new QDateEdit(this), "tgl2");
    for (QDateEdit* d : {tgl1, tgl2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setDate(SystemDate);
    }
    no_bukti = make(new QLineEdit(this), "no_bukti");
    bt_filter = make(new QPushButton(QStringLiteral("Filter"), this), "bt_filter");
    cb_kantor = make(new QComboBox(this), "cb_kantor");
    flg_konsolidasi = make(new QCheckBox(QStringLiteral("Konsolidasi Cabang/Kas"), this), "flg_konsolidasi");
    flg_konsolidasi->setToolTip(QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
    kode_arsip = make(new QLineEdit(this), "kode_arsip");
    kode_arsip->setReadOnly(true);
    kode_arsip->setMaximumWidth(60);
    bt_arsip = make(new QPushButton(QStringLiteral("..."), this), "bt_arsip");
    nm_arsip = make(new QLineEdit(this), "nm_arsip");
    nm_arsip->setReadOnly(true);
    filters->addWidget(new QLabel(QStringLiteral("Dari Tanggal"), this), 0, 0);
    filters->addWidget(tgl1, 0, 1);
    filters->addWidget(new QLabel(QStringLiteral("Sampai Tanggal"), this), 0, 2);
    filters->addWidget(tgl2, 0, 3);
    filters->addWidget(new QLabel(QStringLiteral("No. Bukti"), this), 1, 0);
    filters->addWidget(no_bukti, 1, 1, 1, 3);
    filters->addWidget(bt_filter, 1, 4);
    filters->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this), 2, 0);
    filters->addWidget(cb_kantor, 2, 1, 1, 3);
    filters->addWidget(flg_konsolidasi, 2, 4);
    filters->addWidget(new QLabel(QStringLiteral("Arsip"), this), 3, 0);
    filters->addWidget(kode_arsip, 3, 1);
    filters->addWidget(bt_arsip, 3, 2);
    filters->addWidget(nm_arsip, 3, 3, 1, 2);
    layout->addLayout(filters);

    // The list shows code and name together, such as "001 - Name", while the bare code is kept as
    // the item's data for the filter. The &WHERE macro is filled in openArchive according to the
    // user's rights.
    MyQKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama_kantor FROM app_kode_kantor "
                                        "&WHERE ORDER BY kode_kantor"));
    auto* splitter = make(new QSplitter(Qt::Vertical, this), "Splitter1");
    splitter->setToolTip(QStringLiteral("Klik dan tahan untuk merubah ukuran window"));
    DBGrid1 = make(new zgrid::DataGrid(splitter), "DBGrid1");
    DBGrid1->setQuery(&MyQDataMaster);
    DBGrid1->setColumns(JournalHeaderColumns());
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGrid2 = make(new zgrid::DataGrid(splitter), "DBGrid2");
    DBGrid2->setQuery(&MyQDataDetail);
    DBGrid2->setColumns({{QStringLiteral("trans_id"), QStringLiteral("Trans ID")},
                         {QStringLiteral("kode_perk"), QStringLiteral("Kode Perkiraan")},
                         {QStringLiteral("nama_perk"), QStringLiteral("Nama Perkiraan")},
                         {QStringLiteral("debet"), QStringLiteral("Debet"), zgrid::CellFormat::Amount},
                         {QStringLiteral("kredit"), QStringLiteral("Kredit"), zgrid::CellFormat::Amount},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")}});
    layout->addWidget(splitter, 1);
    auto* bottom = new QHBoxLayout;
    jml_debet = make(new QLineEdit(this), "jml_debet");
    jml_kredit = make(new QLineEdit(this), "jml_kredit");
    for (QLineEdit* e : {jml_debet, jml_kredit}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    bt_close = make(new QPushButton(QStringLiteral("&Cancel"), this), "bt_close");
    bottom->addWidget(new QLabel(QStringLiteral("Jumlah Debet"), this));
    bottom->addWidget(jml_debet);
    bottom->addWidget(new QLabel(QStringLiteral("Jumlah Kredit"), this));
    bottom->addWidget(jml_kredit);
    bottom->addStretch();
    bottom->addWidget(bt_close);
    layout->addLayout(bottom);

    connect(bt_arsip, &QPushButton::clicked, this, &Tfr_JurnalUmumArsip::bt_arsipClick);
    connect(bt_filter, &QPushButton::clicked, this, &Tfr_JurnalUmumArsip::bt_filterClick);
    // activated and clicked are emitted only on user action, so filling the office list in
    // openArchive does not start a filter by itself.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_JurnalUmumArsip::bt_filterClick);
    connect(flg_konsolidasi, &QCheckBox::clicked, this, &Tfr_JurnalUmumArsip::bt_filterClick);
    connect(DBGrid1, &zgrid::DataGrid::currentRowChanged, this, &Tfr_JurnalUmumArsip::MyQDataMasterAfterScroll);
    // Opening a result runs the same slot as moving in the grid, so a filter that finds nothing
    // also clears the lines and totals of the previous one.
    connect(&MyQDataMaster, &zdb::SqlQuery::opened, this, &Tfr_JurnalUmumArsip::MyQDataMasterAfterScroll);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 600);
    FormCreate();
}

void Tfr_JurnalUmumArsip::bt_arsipClick()
{
    const QString before = kode_arsip->text();
    PickArchive(this, kode_arsip, nm_arsip);
    // Picking the archive that is already open changes nothing, so dates and office choice
    // survive. While schema_ is still empty, as after a failed first opening, the same code is
    // tried again.
    if (!kode_arsip->text().trimmed().isEmpty() && (kode_arsip->text() != before || schema_.isEmpty()))
        openArchive(kode_arsip->text().trimmed());
}

// Switches the form to another archive. Without an opened archive it returns before touching
// anything, so the earlier schema, dates and results stay.
void Tfr_JurnalUmumArsip::openArchive(const QString& code)
{
    const std::optional<OpenedArchive> opened = OpenArchive(code);
    if (!opened)
        return;
    // Quoted once here because identifiers cannot be bound as values; the later queries insert
    // this text as it is.
    schema_ = zdb::sqltext::quoteIdentifier(opened->schema);
    // Both dates start at the archive's end date, so the first filter covers that single day until
    // the user widens the period.
    tgl1->setDate(opened->endDate);
    tgl2->setDate(opened->endDate);
    // Rows of the previous archive must not stay on view beside the new code, so both results are
    // closed before the office list is loaded.
    MyQDataMaster.close();
    MyQDataDetail.close();
    // Users outside the privileged groups see the offices of their own
    // branch only.
    const bool everyOffice = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
    // The binding must follow the macro: :cabang exists in the statement only for restricted
    // users, and a value left from an earlier opening is dropped first.
    MyQKodeKantor.clearBindings();
    MyQKodeKantor.setMacro(QStringLiteral("WHERE"), everyOffice ? QString() : QStringLiteral("WHERE kode_cabang = :cabang"));
    if (!everyOffice)
        MyQKodeKantor.bindValue(QStringLiteral("cabang"), LoginKodeCabang);
    cb_kantor->clear();
    if (!MyQKodeKantor.open()) {
        ShowMsg(2, QStringLiteral("Exception raised with message") + MyQKodeKantor.errorText());
        return;
    }
    for (MyQKodeKantor.first(); !MyQKodeKantor.eof(); MyQKodeKantor.next())
        cb_kantor->addItem(MyQKodeKantor.text(QStringLiteral("nama_kantor")), MyQKodeKantor.text(QStringLiteral("kode_kantor")));
    // findData gives -1 when the login office is not in the list; max turns that into 0, the first
    // office.
    cb_kantor->setCurrentIndex(std::max(0, cb_kantor->findData(LoginKodeKantor)));
    DBGrid1->setOrderText(QStringLiteral("trans_id"));
    DBGrid1->setSortColumn(0);
    MyQDataMaster.setMacro(QStringLiteral("ORDER"), QString());
}

// Runs the header query from the current choices. It serves the button, the office list and the
// consolidation box alike, so without an archive code each of them ends in the same message.
void Tfr_JurnalUmumArsip::bt_filterClick()
{
    if (kode_arsip->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Arsip Tidak Boleh Kosong....!!!"));
        return;
    }
    if (schema_.isEmpty())
        return;
    const QString office = cb_kantor->currentData().toString().trimmed();
    // Each filter builds its condition afresh from the choices.
    QString where;
    // Three scopes: "*" sets no office condition, consolidation takes every office that shares the
    // chosen office's kode_cabang, and otherwise only the office itself counts. If offices 101 and
    // 102 both have branch 100, choosing 101 with the box ticked lists the journals of both.
    // BETWEEN includes both end dates.
    if (office == u"*") {
        where = QStringLiteral("WHERE tgl_trans BETWEEN :tgl1 AND :tgl2");
    } else if (flg_konsolidasi->isChecked()) {
        where = QStringLiteral("WHERE kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = "
                               "(SELECT kode_cabang FROM %1.app_kode_kantor WHERE kode_kantor = :kantor)) "
                               "AND tgl_trans BETWEEN :tgl1 AND :tgl2")
                    .arg(schema_);
    } else {
        where = QStringLiteral("WHERE kode_kantor = :kantor AND tgl_trans BETWEEN :tgl1 AND :tgl2");
    }
    where += QStringLiteral(" AND (no_bukti LIKE :bukti OR uraian LIKE :bukti)");
    MyQDataMaster.setSql(QStringLiteral("SELECT trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source, "
                                        "userid, is_bank, kode_kantor FROM %1.transaksi_master &WHERE &ORDER &LIMIT")
                             .arg(schema_));
    MyQDataMaster.setMacro(QStringLiteral("WHERE"), where);
    // Bindings are rebuilt together with the condition, since the set of placeholders differs from
    // one scope to the next.
    MyQDataMaster.clearBindings();
    MyQDataMaster.bindValue(QStringLiteral("tgl1"), tgl1->date());
    MyQDataMaster.bindValue(QStringLiteral("tgl2"), tgl2->date());
    if (office != u"*")
        MyQDataMaster.bindValue(QStringLiteral("kantor"), office);
    // The text is searched anywhere in the voucher number or the description: "KM" becomes %KM%.
    // An empty box gives %%, which matches every value that is not NULL.
    MyQDataMaster.bindValue(QStringLiteral("bukti"), u'%' + no_bukti->text() + u'%');
    if (!DBGrid1->orderText().isEmpty() && !MyQDataMaster.macro(QStringLiteral("ORDER")).isEmpty())
        MyQDataMaster.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + DBGrid1->orderText());
    if (!MyQDataMaster.open())
        ShowMsg(2, MyQDataMaster.errorText());
}

// Loads the lines of the header on which MyQDataMaster itself stands, not of a row passed in, so
// the query has to be positioned before this runs.
void Tfr_JurnalUmumArsip::MyQDataMasterAfterScroll()
{
    // Totals are zeroed first, so that both early returns below leave 0 rather than the sums of
    // the previous header.
    jml_debet->setText(Amount().toDisplay(2));
    jml_kredit->setText(Amount().toDisplay(2));
    if (schema_.isEmpty() || MyQDataMaster.eof()) {
        MyQDataDetail.close();
        return;
    }
    // The left join keeps a line whose account is not in perkiraan, with an empty name, so the
    // totals still include it. The IF puts lines with zero credit first, then the credits, each
    // group by trans_id.
    MyQDataDetail.setSql(QStringLiteral("SELECT td.trans_id, pk.nama_perk, td.kode_perk, td.debet, td.kredit, td.keterangan "
                                        "FROM %1.transaksi_detail td LEFT JOIN %1.perkiraan pk ON pk.kode_perk = td.kode_perk "
                                        "WHERE td.master_id = :master ORDER BY IF(td.kredit = 0, 0, 1), td.trans_id")
                             .arg(schema_));
    MyQDataDetail.clearBindings();
    MyQDataDetail.bindValue(QStringLiteral("master"), MyQDataMaster.text(QStringLiteral("trans_id")));
    if (!MyQDataDetail.open()) {
        ShowMsg(2, MyQDataDetail.errorText());
        return;
    }
    Amount debet, kredit;
    // Summed as Amount, one pass over the same result the lower grid shows, so the totals cover
    // exactly the loaded lines.
    for (MyQDataDetail.first(); !MyQDataDetail.eof(); MyQDataDetail.next()) {
        debet = debet + MyQDataDetail.amount(QStringLiteral("debet"));
        kredit = kredit + MyQDataDetail.amount(QStringLiteral("kredit"));
    }
    // The summing loop leaves the query past its last row; this brings it back to the first line.
    MyQDataDetail.first();
    jml_debet->setText(debet.toDisplay(2));
    jml_kredit->setText(kredit.toDisplay(2));
}
