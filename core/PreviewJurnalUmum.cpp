#include "core/PreviewJurnalUmum.h"

#include "platform/money/Amount.h"
#include "core/DataModule.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

QLineEdit* total(QWidget* parent, const char* name, const QString& hint)
{
    auto* e = new QLineEdit(Amount().toDisplay(2), parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(hint);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

void setRowMode(zgrid::DataGrid* grid, bool cells)
{
    grid->setSelectionBehavior(cells ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    grid->setSelectionMode(cells ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
}

}  // namespace

Tfr_PreviewJurnalUmum::Tfr_PreviewJurnalUmum(QWidget* parent)
    : Tfr_template(parent), MyQDataMaster(&CreateDataModule()->MyCon2), MyQDataDetail(&dm_qln1->MyCon2)
{
    setObjectName(QStringLiteral("fr_PreviewJurnalUmum"));
    setWindowTitle(QStringLiteral("Preview Jurnal Umum"));
    resize(900, 560);
    MyQDataMaster.setSql(QStringLiteral("select trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                                        "trans_id_source, userid, is_bank, kode_kantor from %1.transaksi_master "
                                        "&WHERE &ORDER &LIMIT")
                             .arg(DbName));
    MyQDataDetail.setSql(QStringLiteral("select td.trans_id, td.kode_perk, pk.nama_perk, td.debet, td.kredit, "
                                        "td.keterangan from %1.transaksi_detail td left join %1.perkiraan pk "
                                        "on pk.kode_perk=td.kode_perk &WHERE &ORDER &LIMIT")
                             .arg(DbName));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    DBGrid1 = new zgrid::DataGrid(splitter);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQDataMaster);
    DBGrid1->setColumns({{QStringLiteral("trans_id"), QStringLiteral("trans_id")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("tgl_trans")},
                         {QStringLiteral("kode_jurnal"), QStringLiteral("kode_jurnal")},
                         {QStringLiteral("no_bukti"), QStringLiteral("no_bukti")},
                         {QStringLiteral("uraian"), QStringLiteral("uraian")},
                         {QStringLiteral("modul_id_source"), QStringLiteral("modul_id_source")},
                         {QStringLiteral("trans_id_source"), QStringLiteral("trans_id_source")},
                         {QStringLiteral("userid"), QStringLiteral("userid")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("kode_kantor")}});
    DBGrid2 = new zgrid::DataGrid(splitter);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setQuery(&MyQDataDetail);
    DBGrid2->setColumns({{QStringLiteral("trans_id"), QStringLiteral("trans_id")},
                         {QStringLiteral("kode_perk"), QStringLiteral("kode_perk")},
                         {QStringLiteral("nama_perk"), QStringLiteral("nama_perk")},
                         {QStringLiteral("debet"), QStringLiteral("debet"), zgrid::CellFormat::Amount},
                         {QStringLiteral("kredit"), QStringLiteral("kredit"), zgrid::CellFormat::Amount},
                         {QStringLiteral("keterangan"), QStringLiteral("keterangan")}});
    for (zgrid::DataGrid* grid : {DBGrid1, DBGrid2}) {
        ApplySessionLook(grid);
        setRowMode(grid, false);
    }

    jml_debet = total(this, "jml_debet", QStringLiteral("Jumlah Debet"));
    jml_kredit = total(this, "jml_kredit", QStringLiteral("Jumlah Kredit"));
    bt_cell = new QPushButton(QStringLiteral("Cell Mode"), this);
    bt_cell->setObjectName(QStringLiteral("bt_cell"));
    bt_close = new QPushButton(QStringLiteral("&Close"), this);
    bt_close->setObjectName(QStringLiteral("bt_close"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(bt_cell);
    bottom->addStretch();
    bottom->addWidget(new QLabel(jml_debet->toolTip(), this));
    bottom->addWidget(jml_debet);
    bottom->addWidget(new QLabel(jml_kredit->toolTip(), this));
    bottom->addWidget(jml_kredit);
    bottom->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);

    connect(&MyQDataMaster, &zdb::SqlQuery::opened, this, &Tfr_PreviewJurnalUmum::MyQDataMasterAfterScroll);
    connect(DBGrid1, &zgrid::DataGrid::currentRowChanged, this, &Tfr_PreviewJurnalUmum::MyQDataMasterAfterScroll);
    connect(&MyQDataDetail, &zdb::SqlQuery::opened, this, &Tfr_PreviewJurnalUmum::MyQDataDetailAfterOpen);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_PreviewJurnalUmum::bt_cellClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_PreviewJurnalUmum::reject);
    fr_PreviewJurnalUmum = this;
}

Tfr_PreviewJurnalUmum::~Tfr_PreviewJurnalUmum()
{
    if (fr_PreviewJurnalUmum == this)
        fr_PreviewJurnalUmum = nullptr;
}

void Tfr_PreviewJurnalUmum::MyQDataMasterAfterScroll()
{
    const QString transId = MyQDataMaster.eof() ? QString() : MyQDataMaster.text(QStringLiteral("trans_id"));
    MyQDataDetail.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE master_id=") + QuotedStr(transId));
    MyQDataDetail.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY IF(td.kredit=0,0,1), td.trans_id"));
    MyQDataDetail.openOrThrow();
}

void Tfr_PreviewJurnalUmum::MyQDataDetailAfterOpen()
{
    Amount debet;
    Amount kredit;
    for (MyQDataDetail.first(); !MyQDataDetail.eof(); MyQDataDetail.next()) {
        debet += MyQDataDetail.amount(QStringLiteral("debet"));
        kredit += MyQDataDetail.amount(QStringLiteral("kredit"));
    }
    MyQDataDetail.first();
    jml_debet->setText(debet.toDisplay(2));
    jml_kredit->setText(kredit.toDisplay(2));
}

void Tfr_PreviewJurnalUmum::bt_cellClick()
{
    cellMode_ = !cellMode_;
    for (zgrid::DataGrid* grid : {DBGrid1, DBGrid2})
        setRowMode(grid, cellMode_);
}
