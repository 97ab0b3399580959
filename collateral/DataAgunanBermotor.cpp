/*
 * Lists the vehicles pledged for one office's disbursed loans and prints the same search. The
 * screen and the print share the base statement of CollateralListingSql but fill it differently:
 * applySearch writes macros and bindings into the grid's query, while VehicleListingPrint holds
 * one fixed statement whose parameters bt_printClick supplies. The search condition therefore
 * stands in two places, and a change to one has to be made in the other. The office box must be
 * filled and its key selected before the first activation, which searches at once.
 */
#include "collateral/DataAgunanBermotor.h"

#include "collateral/rules/CollateralLetters.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rules = collateral::rules;

// The declaration is built on the first call and kept for the life of the program, so the returned
// reference stays valid. It holds no search values; those arrive with each print.
const ReportDeclaration& VehicleListingPrint()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_DataAgunanBermotor");
        c.caption = QStringLiteral("Daftar Agunan Kendaraan Bermotor");
        c.outputs = Output::SharedPreview;
        c.previewModal = true;
        // The list printed as it stands, rows or none.
        c.printEmpty = true;
        // The list's office is the screen's own choice (:kantor); "*" is not
        // one of its offices.
        QString sql = rules::CollateralListingSql(rules::CollateralListing::Vehicles, QStringLiteral("{DbName}"), false);
        // The macro pair is replaced by its exact text, so the base statement must keep "&WHERE
        // &ORDER" side by side or nothing is replaced. Since the statement is fixed, :cari = ''
        // switches the search off: an empty text makes the whole bracket true and lists the
        // office's rows, while "12" leaves accounts starting with 12 and customers whose name
        // contains it.
        sql.replace(QStringLiteral("&WHERE &ORDER"),
                    QStringLiteral("WHERE kretrans.tgl_trans = kredit.tgl_realisasi AND kretrans.my_kode_trans IN (100) "
                                   "AND kredit.kode_kantor = :kantor AND (:cari = '' OR kretrans.no_rekening LIKE :awal "
                                   "OR nasabah.nama_nasabah LIKE :pola) ORDER BY no_rekening"));
        d.steps = {{QStringLiteral("main"), sql}};
        d.templateFile = QStringLiteral("DaftarAgunanBermotor.zrpt");
        d.dataset = QStringLiteral("Rvdataagunansertifikat");
        return d;
    }();
    return d;
}

Tfr_DataAgunanBermotor::Tfr_DataAgunanBermotor(QWidget* parent)
    : Tfr_template(parent), MyQDataAgunan(MainConnection()), MyQKantor(MainConnection())
{
    setObjectName(QStringLiteral("fr_DataAgunanBermotor"));
    setWindowTitle(QStringLiteral("Daftar Agunan Kendaraan Bermotor"));
    setSizeGripEnabled(true);
    // The grid takes the listing with true as last argument and fills its LIMIT macro below; the
    // print takes the form with false and has no row cap.
    MyQDataAgunan.setSql(rules::CollateralListingSql(rules::CollateralListing::Vehicles, DbName, true));
    MyQKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi FROM %1.app_kode_kantor &WHERE "
                                    "ORDER BY kode_kantor")
                         .arg(DbName));
    cb_kantor = entryui::Lookup(this, "cb_kantor", QStringLiteral("Kantor"));
    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Search"));
    bt_go = ScreenButton(this, "bt_go", QStringLiteral("Go"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQDataAgunan);
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("TGL_REALISASI"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("model"), QStringLiteral("Model")},
                         {QStringLiteral("no_rangka"), QStringLiteral("No Rangka")},
                         {QStringLiteral("no_mesin"), QStringLiteral("No Mesin")},
                         {QStringLiteral("no_polisi"), QStringLiteral("No Polisi")},
                         {QStringLiteral("atas_nama"), QStringLiteral("Atas Nama")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("KEND_NO_BPKB"), QStringLiteral("No BPKB")}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    ApplySessionLook(DBGrid1);
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("Print"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kantor"), this));
    top->addWidget(cb_kantor);
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_go);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_print, bt_close}));
    resize(1100, 520);
    bt_go->setDefault(true);
    connect(bt_go, &QPushButton::clicked, this, &Tfr_DataAgunanBermotor::bt_goClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_DataAgunanBermotor::bt_goClick);
    // activated fires on a user's choice, not when SelectKey sets the office below, so building
    // the form does not search.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_DataAgunanBermotor::bt_goClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_DataAgunanBermotor::bt_printClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_DataAgunanBermotor::bt_closeClick);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        // The form stays usable as a window, but without offices and row cap.
        return;
    }
    // Administrators and members of the three groups see every office; other users see those of
    // their own branch. The macro has to be set before FillLookup runs the query.
    if (!(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"))))
        MyQKantor.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang));
    try {
        entryui::FillLookup(cb_kantor, MyQKantor);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Comes after the fill, because the key is looked up among the items loaded.
    entryui::SelectKey(cb_kantor, LoginKodeKantor);
    MyQDataAgunan.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
}

void Tfr_DataAgunanBermotor::FormActivate()
{
    Tfr_template::FormActivate();
    bt_goClick();
}

// Sets bindings and macros only; opening the query and reporting its error stay with the caller.
void Tfr_DataAgunanBermotor::applySearch(zdb::SqlQuery& q) const
{
    q.clearBindings();
    q.bindValue(QStringLiteral("kantor"), entryui::KeyOf(cb_kantor));
    // VehicleListingPrint repeats these conditions; keep the two alike, or the print shows other
    // rows than the screen.
    QString where = QStringLiteral("WHERE kretrans.tgl_trans=kredit.tgl_realisasi AND kretrans.my_kode_trans IN (100) AND kredit.kode_kantor=:kantor");
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty()) {
        where += QStringLiteral(" AND (kretrans.no_rekening LIKE :awal OR nasabah.nama_nasabah LIKE :cari)");
        // The typed text is made literal first and the % added afterwards, so only that last % is
        // a wildcard. "0012" finds accounts beginning with 0012, not those that merely contain it.
        q.bindValue(QStringLiteral("awal"), zgrid::likeLiteral(text) + u'%');
        q.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    q.setMacro(QStringLiteral("WHERE"), where);
    q.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY no_rekening"));
}

void Tfr_DataAgunanBermotor::bt_goClick()
{
    applySearch(MyQDataAgunan);
    if (!MyQDataAgunan.open())
        ShowMsg(2, MyQDataAgunan.errorText());
}

void Tfr_DataAgunanBermotor::bt_printClick()
{
    // The print lists every row of the search, not one page.
    const QString text = Edit1->text().trimmed();
    // All four values are passed even for an empty text, because the fixed statement names them
    // all. The trimmed text goes in as :cari just to tell whether there is a search.
    PrintDeclared(this, VehicleListingPrint(),
                  {{QStringLiteral("kantor"), entryui::KeyOf(cb_kantor)},
                   {QStringLiteral("cari"), text},
                   {QStringLiteral("awal"), zgrid::likeLiteral(text) + u'%'},
                   {QStringLiteral("pola"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral)}});
}
