/*
 * Lists the customers of an office whose card has run out and prints that same list.
 * ExpiredIdListSql gives the inner statement that the grid query, the row count and the declared
 * print all wrap, so the three agree on who is listed. On the screen the text goes from Edit1 into
 * search_, and openList binds it and sets the WHERE macro, while the sort order lives in the ORDER
 * macro. print reads the list again, then hands office, search and order to ExpiredIdPrint, whose
 * fragments rebuild the same condition and order around the statement.
 */
#include "reports/funding/DaftarNasabahExpiredKTP.h"

#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The fields a print may be ordered by. They are column names of ExpiredIdListSql; a sortable grid
// column missing here would still sort on the screen, but its print would fall back to the order
// by name.
const QStringList kFields{QStringLiteral("nasabah_id"), QStringLiteral("nama_nasabah"), QStringLiteral("alamat"),
                          QStringLiteral("telpon"),     QStringLiteral("hp"),           QStringLiteral("no_id"),
                          QStringLiteral("masa_berlaku_ktp")};

// The search condition: the number or the name holds the text, the user's
// own wildcards kept. Bound as :cari.
QString searchCondition(const QString& text)
{
    // Only emptiness is looked at, so openList may pass the bare text and the print the text
    // already wrapped in % signs: both give the same condition. Without a text there is no :cari
    // in the statement at all.
    return text.isEmpty() ? QString() : QStringLiteral("WHERE (x.nasabah_id LIKE :cari OR x.nama_nasabah LIKE :cari)");
}

// An order the grid gave, taken only from the list's own fields.
QString safeOrder(const QString& order)
{
    // A column name cannot be bound, so the order goes into the statement as text and is rebuilt
    // from known words. "nasabah_id DESC" becomes "x.nasabah_id DESC" and "hp" becomes "x.hp"; an
    // empty order, an unknown field, a second word other than DESC or a third word gives
    // "x.nama_nasabah".
    const QStringList parts = order.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2 || !kFields.contains(parts[0]) || (parts.size() == 2 && parts[1].compare(u"DESC", Qt::CaseInsensitive)))
        return QStringLiteral("x.nama_nasabah");
    return QStringLiteral("x.") + parts[0] + (parts.size() == 2 ? QStringLiteral(" DESC") : QString());
}

// A missing entry reads as "True", so the box starts ticked until the user unticks it.
QString showSetting() { return ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("ShowExpiredKTP"), QStringLiteral("True")); }

}  // namespace

QString ExpiredIdListSql(const QString& schema)
{
    // A card expiring on the business date counts as expired; the account's
    // office counts, not the customer's; a customer with several qualifying
    // accounts is one row. A loan's outstanding principal is kredit.saldo_akhir.
    const QString part = QStringLiteral(
        "SELECT ns.nasabah_id, ns.nama_nasabah, ns.alamat, ns.telpon, ns.hp, ns.no_id, ns.masa_berlaku_ktp "
        "FROM %1.nasabah ns JOIN %1.%2 a ON a.nasabah_id = ns.nasabah_id "
        "WHERE a.kode_kantor = :kantor AND ns.masa_berlaku_ktp <= :today AND ns.flag_masa_berlaku = 0 AND a.%3 > 0");
    // UNION, unlike UNION ALL, drops equal rows, and that is what makes a customer with both
    // savings and a loan one row. It works because the parts select customer columns only: an
    // account number or balance added to them would split the customer into several rows.
    return part.arg(schema, QStringLiteral("tabung"), QStringLiteral("saldo_akhir")) + QStringLiteral(" UNION ")
        + part.arg(schema, QStringLiteral("deposito"), QStringLiteral("saldo_akhir_pokok")) + QStringLiteral(" UNION ")
        + part.arg(schema, QStringLiteral("kredit"), QStringLiteral("saldo_akhir"));
}

const ReportDeclaration& ExpiredIdPrint()
{
    // Built once and shared by all prints; what differs from print to print comes in through the
    // ReportRequest that the fragments and the print key read.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_DaftarNasabahExpiredKTP");
        c.caption = QStringLiteral("Daftar Nasabah yang KTP sudah Expired");
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer;
        // The designer draws the list as shown, with its memos; opening it
        // is no print and not counted.
        c.designerGathers = true;
        c.printLimit = true;
        c.noDataText = QStringLiteral("Data Masih Kosong !");
        d.period = QStringLiteral("Per Tanggal : {today}");
        // The print follows the list as shown: its search, order and limit.
        d.steps = {{QStringLiteral("main"), QStringLiteral("SELECT x.* FROM (%1) x {where} ORDER BY {order} LIMIT %2")
                                                .arg(ExpiredIdListSql(QStringLiteral("{DbName}")))
                                                .arg(Tfr_DaftarNasabahExpiredKTP::kMaxRows)}};
        // The layout print (and its designer) heads the list with the first
        // setup row's name and "alamat kota Telp.… Fax.…", as parameters and
        // as memos; the other print keeps the login's company lines.
        ReportStep bank;
        bank.name = QStringLiteral("setup");
        bank.sql = QStringLiteral("SELECT nama AS NamaPT, CONCAT(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) AS AlamatPT1 "
                                  "FROM {DbName}.setup ORDER BY cabang_id LIMIT 1");
        bank.output = Output::LayoutPrint;
        bank.parameters = bank.memos = true;
        d.steps.push_back(bank);
        d.layoutMemos = {{QStringLiteral("cPeriode"), d.period}};
        d.fragments = [](const ReportRequest& r) {
            return QHash<QString, QString>{{QStringLiteral("where"), searchCondition(r.given.value(QStringLiteral("cari")))},
                                           {QStringLiteral("order"), safeOrder(r.given.value(QStringLiteral("order")))}};
        };
        // Every print of the office's list by the user counts, whatever the day.
        d.printKeyFor = [](const ReportRequest& r) {
            // The fixed date takes the day out of the key: a print on Monday and one on Friday for
            // office 001 both give keyNo 001 and the line "Kode Kantor=001". The search and the
            // order are left out too, so narrowing the list does not start a new count.
            PrintKey k;
            k.keyNo = k.office = r.given.value(QStringLiteral("kantor"));
            k.start = k.end = QDate(1900, 1, 1);
            k.filterLines << QStringLiteral("Kode Kantor=") + k.office;
            return k;
        };
        d.templateFile = QStringLiteral("RvLapNasabahExpiredKTP.zrpt");
        d.dataset = QStringLiteral("RvLapNasabahExpiredKTP");
        return d;
    }();
    return d;
}

Tfr_DaftarNasabahExpiredKTP::Tfr_DaftarNasabahExpiredKTP(QWidget* parent)
    : Tfr_template(parent), MyQLapNasabahExpiredKTP2(MainConnection())
{
    setObjectName(QStringLiteral("fr_DaftarNasabahExpiredKTP"));
    setWindowTitle(QStringLiteral("Daftar Nasabah yang KTP sudah Expired"));
    setSizeGripEnabled(true);
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    flg_show = new QCheckBox(QStringLiteral("Show On Startup"), this);
    flg_show->setObjectName(QStringLiteral("flg_show"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQLapNasabahExpiredKTP2);
    DBGrid1->setColumns({{QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("telpon"), QStringLiteral("Telpon")},
                         {QStringLiteral("hp"), QStringLiteral("Hp")},
                         {QStringLiteral("no_id"), QStringLiteral("No. Identitas")},
                         {QStringLiteral("masa_berlaku_ktp"), QStringLiteral("Tgl Expired")}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    ApplySessionLook(DBGrid1);
    lb_lebih = new QLabel(this);
    lb_lebih->setObjectName(QStringLiteral("lb_lebih"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("&Print"));
    bt_print2 = ScreenButton(this, "bt_print2", QStringLiteral("&Print2"));
    bt_design = DeclaredDesignerButton(this, ExpiredIdPrint());
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(cb_kantor, 1);
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    top->addWidget(flg_show);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(lb_lebih);
    layout->addLayout(ButtonRow({bt_refresh, bt_print, bt_print2, bt_design, bt_close}));
    resize(1000, 520);
    move(50, 50);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarNasabahExpiredKTP::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_DaftarNasabahExpiredKTP::Edit1Change);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_DaftarNasabahExpiredKTP::bt_refreshClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_DaftarNasabahExpiredKTP::bt_printClick);
    connect(bt_print2, &QPushButton::clicked, this, &Tfr_DaftarNasabahExpiredKTP::bt_print2Click);
    connect(bt_design, &QPushButton::clicked, this, &Tfr_DaftarNasabahExpiredKTP::bt_designClick);
    connect(flg_show, &QCheckBox::clicked, this, &Tfr_DaftarNasabahExpiredKTP::flg_showClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::close);
    // Without a connection the window is complete but has no offices and no list statement. The
    // layout and the button connections are therefore made above this point, and all that reads
    // the database comes below it.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // The offices the report frame's one-office list offers the user: every
    // office for the head office's groups, his own branch's for the others.
    zreport::UserScope user;
    user.entitled = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    user.branch = LoginKodeCabang;
    user.office = LoginKodeKantor;
    zdb::SqlQuery offices(MainConnection());
    offices.setSql(QStringLiteral("SELECT kode_kantor, nama_kantor FROM %1.app_kode_kantor %2 ORDER BY kode_kantor")
                       .arg(DbName, zreport::officeListWhere(user, DbName, [](const QString& v) { return QuotedStr(v); })));
    if (!offices.open())
        ShowMsg(2, offices.errorText());
    for (offices.first(); !offices.eof(); offices.next())
        cb_kantor->addItem(offices.text(QStringLiteral("kode_kantor")) + QStringLiteral(" - ") + offices.text(QStringLiteral("nama_kantor")),
                           offices.text(QStringLiteral("kode_kantor")));
    // findData gives -1 when the user's own office is not in the list, and the first office is
    // taken instead. With no offices at all nothing is selected and office() is empty.
    cb_kantor->setCurrentIndex(std::max(0, cb_kantor->findData(LoginKodeKantor)));
    // The list starts sorted by number: a first click on its title turns it round.
    DBGrid1->setSortColumn(0);
    DBGrid1->setOrderText(QStringLiteral("nasabah_id"));
    // setChecked sends toggled but not clicked, so showing the stored setting does not write it
    // back through flg_showClick.
    flg_show->setChecked(showSetting() == u"True");
    // The three macros are changed separately: openList sets WHERE, a search or a sort sets ORDER,
    // and LIMIT stays as set here. The values themselves are bound by bindList.
    MyQLapNasabahExpiredKTP2.setSql(QStringLiteral("SELECT * FROM (%1) x &WHERE &ORDER &LIMIT").arg(ExpiredIdListSql(DbName)));
    MyQLapNasabahExpiredKTP2.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY nasabah_id"));
    MyQLapNasabahExpiredKTP2.setMacro(QStringLiteral("LIMIT"), QStringLiteral("LIMIT %1").arg(kMaxRows));
    // activated comes only from a choice by the user, not from filling the box or setting its
    // index, so the first read has to be called for by hand.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_DaftarNasabahExpiredKTP::cb_kantorClick);
    cb_kantorClick();
}

Tfr_DaftarNasabahExpiredKTP::~Tfr_DaftarNasabahExpiredKTP() = default;

// An activation runs the search with the text now in Edit1, so the list is fresh when the user
// comes back to it. Like any search, it puts the order back to nama_nasabah.
void Tfr_DaftarNasabahExpiredKTP::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_DaftarNasabahExpiredKTP::bindList(zdb::SqlQuery& q) const
{
    // The old bindings go first, because :cari exists in the statement only while there is a
    // search; after the box is emptied, a value left from the last search would have no place. The
    // count in openList binds through here as well, so it counts under the same office, date and
    // text. A search for budi is bound as "%budi%".
    q.clearBindings();
    q.bindValue(QStringLiteral("kantor"), office());
    q.bindValue(QStringLiteral("today"), SystemDate);
    if (!search_.isEmpty())
        q.bindValue(QStringLiteral("cari"), u'%' + search_ + u'%');
}

void Tfr_DaftarNasabahExpiredKTP::openList()
{
    zdb::SqlQuery& q = MyQLapNasabahExpiredKTP2;
    bindList(q);
    zgrid::setMacroIfChanged(q, QStringLiteral("WHERE"), searchCondition(search_));
    if (!q.open()) {
        // A list that failed to read says so, never an empty list.
        ShowMsg(2, q.errorText());
        return;
    }
    // Cleared before the test, so the notice of a longer list does not stay above a short one.
    lb_lebih->clear();
    // Fewer rows than the limit means the list is complete and no count is needed. At 1000 rows
    // the count decides: a total of 1000 leaves the label empty, 1250 gives "Ditampilkan 1000 dari
    // 1250". A count that fails also leaves it empty, and the list stays usable.
    if (q.rowCount() >= kMaxRows) {
        zdb::SqlQuery count(MainConnection());
        count.setSql(QStringLiteral("SELECT COUNT(*) AS n FROM (%1) x %2").arg(ExpiredIdListSql(DbName), searchCondition(search_)));
        bindList(count);
        if (count.open() && count.integer(QStringLiteral("n")) > kMaxRows)
            lb_lebih->setText(QStringLiteral("Ditampilkan %1 dari %2 nasabah: persempit dengan Search.")
                                  .arg(kMaxRows)
                                  .arg(count.integer(QStringLiteral("n"))));
    }
}

void Tfr_DaftarNasabahExpiredKTP::cb_kantorClick() { openList(); }

void Tfr_DaftarNasabahExpiredKTP::bt_searchClick()
{
    // From here on the list, its count and its print go by search_, not by the box, so text typed
    // but not yet searched for does not get into a refresh or a print.
    search_ = Edit1->text().trimmed();
    // A search sorts by name; the remembered sort column stays.
    zgrid::setMacroIfChanged(MyQLapNasabahExpiredKTP2, QStringLiteral("ORDER"), QStringLiteral("ORDER BY nama_nasabah"));
    openList();
}

void Tfr_DaftarNasabahExpiredKTP::Edit1Change()
{
    // A short text would match too much to be worth a read on each key: "bud" waits for the Search
    // button, "budi" searches at once. An emptied box brings the whole list back. Blanks at the
    // ends do not count.
    const QString text = Edit1->text().trimmed();
    if (text.size() >= 4 || text.isEmpty())
        bt_searchClick();
}

void Tfr_DaftarNasabahExpiredKTP::bt_refreshClick() { openList(); }

void Tfr_DaftarNasabahExpiredKTP::flg_showClick()
{
    // The words have to stay as they are, since the constructor ticks the box only for exactly
    // "True".
    WriteIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("ShowExpiredKTP"),
                   flg_show->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void Tfr_DaftarNasabahExpiredKTP::print(Output output)
{
    // Read again so that the check for an empty list goes by the present data; the print then runs
    // its own statement under the same search and order.
    openList();
    if (MyQLapNasabahExpiredKTP2.rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    QPushButton* button = output == Output::LayoutPrint ? bt_print2 : output == Output::Designer ? bt_design : bt_print;
    // Switched off while PrintDeclared runs, so a second click cannot start the same print again.
    button->setEnabled(false);
    // The macro holds the whole clause, the declaration wants the order alone: "ORDER BY
    // nama_nasabah DESC" loses its first nine characters, and safeOrder makes "x.nama_nasabah
    // DESC" of the rest.
    const QString order = MyQLapNasabahExpiredKTP2.macro(QStringLiteral("ORDER")).mid(QStringLiteral("ORDER BY ").size());
    // The search goes in with its % signs because the declared step binds cari as given, without
    // adding them as bindList does.
    PrintDeclared(this, ExpiredIdPrint(),
                  {{QStringLiteral("kantor"), office()}, {QStringLiteral("cari"), search_.isEmpty() ? QString() : u'%' + search_ + u'%'},
                   {QStringLiteral("order"), order}},
                  output);
    button->setEnabled(true);
}

void Tfr_DaftarNasabahExpiredKTP::bt_printClick() { print(Output::SharedPreview); }
void Tfr_DaftarNasabahExpiredKTP::bt_print2Click() { print(Output::LayoutPrint); }
void Tfr_DaftarNasabahExpiredKTP::bt_designClick() { print(Output::Designer); }
