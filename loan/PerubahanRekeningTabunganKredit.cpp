/*
 * Loans are listed in a searchable, sortable grid, and the chosen loan is given another savings
 * account through one server script. The constructor fixes the statement; searching and sorting
 * only swap its macros and bindings, then reopen it through refresh(). Editing takes the loan and
 * customer from the current grid row, restricts the picker to that customer, and passes the two
 * account numbers to change(), the only place that writes.
 */
#include "loan/PerubahanRekeningTabunganKredit.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

Tfr_PerubahanRekeningTabunganKredit::Tfr_PerubahanRekeningTabunganKredit(QWidget* parent)
    : Tfr_template(parent), MyQKredit(MainConnection())
{
    setObjectName(QStringLiteral("fr_PerubahanRekeningTabunganKredit"));
    setWindowTitle(QStringLiteral("Perubahan Rekening Tabungan Master Data Kredit "));
    MyQKredit.setObjectName(QStringLiteral("MyQKredit"));
    // Verified loans, paid-off ones included.
    MyQKredit.setSql(StatementPrefix()
                     + QStringLiteral("SELECT k.no_rekening, IFNULL(n.nama_nasabah, '') AS nama_nasabah, IFNULL(n.alamat, '') AS alamat, "
                                      "k.saldo_akhir AS pokok_saldo_akhir, k.tgl_realisasi, k.tgl_jatuh_tempo, k.verifikasi, "
                                      "k.norek_tabungan, k.nasabah_id FROM %1.kredit k LEFT JOIN %1.nasabah n ON n.nasabah_id = "
                                      "k.nasabah_id WHERE k.verifikasi = 1 &WHERE &WHERE2 &ORDER &LIMIT")
                           .arg(DbName));
    // The cap passes through toInt(), so 200 gives "LIMIT 0, 200" and text that is no number gives
    // "LIMIT 0, 0", an empty list. A loan beyond the cap is reached by searching.
    MyQKredit.setMacro(QStringLiteral("LIMIT"), QStringLiteral("LIMIT 0, ") + QString::number(MaxLimitRow.toInt()));
    e_cari = new QLineEdit(this);
    e_cari->setObjectName(QStringLiteral("e_cari"));
    bt1 = ScreenButton(this, "bt1", QStringLiteral("Cari"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKredit);
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("pokok_saldo_akhir"), QStringLiteral("Baki Debet")},
                         {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jatuh Tempo")},
                         {QStringLiteral("norek_tabungan"), QStringLiteral("No Rek Tabungan")},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}});
    ApplySessionLook(DBGrid1);
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Cari"), this));
    search->addWidget(e_cari, 1);
    search->addWidget(bt1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_edit);
    buttons->addWidget(bt_keluar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(960, 480);

    connect(bt1, &QPushButton::clicked, this, &Tfr_PerubahanRekeningTabunganKredit::bt1Click);
    connect(e_cari, &QLineEdit::returnPressed, this, &Tfr_PerubahanRekeningTabunganKredit::bt1Click);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_PerubahanRekeningTabunganKredit::bt_editClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_PerubahanRekeningTabunganKredit::bt_editClick);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int column, const QString&) { DBGrid1TitleClick(column); });
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    // Loaded last, once the limit is set and the grid is attached to the query.
    refresh();
}

void Tfr_PerubahanRekeningTabunganKredit::refresh()
{
    if (!MyQKredit.open())
        ShowMsg(2, MyQKredit.errorText());
}

void Tfr_PerubahanRekeningTabunganKredit::bt1Click()
{
    // The search text is bound, never pasted; its own "%" and "_" are literal.
    const QString text = e_cari->text().trimmed();
    if (text.isEmpty()) {
        MyQKredit.setMacro(QStringLiteral("WHERE"), QString());
        // Without the condition the statement no longer names :cari1 and :cari2, so their values
        // go with it.
        MyQKredit.clearBindings();
    } else {
        // Starts with "and" because the statement already has its WHERE on verifikasi. The
        // brackets keep the "or" from letting unverified loans in. Typing 12 binds %12% to both
        // names, so it matches anywhere in the number or the customer's name.
        MyQKredit.setMacro(QStringLiteral("WHERE"), QStringLiteral(" and (k.no_rekening like :cari1 or n.nama_nasabah like :cari2)"));
        const QString pattern = u'%' + zgrid::likeLiteral(text) + u'%';
        MyQKredit.bindValue(QStringLiteral(":cari1"), pattern);
        MyQKredit.bindValue(QStringLiteral(":cari2"), pattern);
    }
    refresh();
}

void Tfr_PerubahanRekeningTabunganKredit::DBGrid1TitleClick(int column)
{
    // The field comes from the grid's own column list, never from input.
    const QString field = DBGrid1->fieldAt(column);
    // The first click on a title sorts ascending and the second adds DESC. On the third, "alamat
    // DESC" differs from "alamat", so the order is ascending again. Another column starts
    // ascending.
    sort_ = sort_ == field ? field + QStringLiteral(" DESC") : field;
    DBGrid1->setSortColumn(column);
    MyQKredit.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(sort_));
    refresh();
}

void Tfr_PerubahanRekeningTabunganKredit::bt_editClick()
{
    if (MyQKredit.isEmpty())
        return;
    // Read before the dialog opens, so the loan to change is settled whatever happens while the
    // picker is up.
    const QString loan = MyQKredit.text(QStringLiteral("no_rekening"));
    auto picker = std::make_unique<Tfr_DaftarTabungan>(this);
    // The picker's macro takes the word WHERE itself, unlike this grid's macro, which continues a
    // condition.
    picker->MyQTabung.setMacro(QStringLiteral("WHERE"),
                               QStringLiteral("WHERE nasabah_id=") + QuotedStr(MyQKredit.text(QStringLiteral("nasabah_id"))));
    // Cleared first because the tag is the dialog's answer: only 2 goes on, and any other way of
    // closing leaves the loan as it was.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // These tests use the picker's row as it was loaded, which may be out of date by the time the
    // script runs. They give the user a quick answer; they do not replace the server's check.
    if (picker->MyQTabung.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    const QString status = picker->MyQTabung.text(QStringLiteral("status")).trimmed();
    if (status == u"2" || status == u"3") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah tidak aktif...!"));
        return;
    }
    change(loan, picker->MyQTabung.text(QStringLiteral("no_rekening")).trimmed());
}

void Tfr_PerubahanRekeningTabunganKredit::change(const QString& no_rekening, const QString& tabungan)
{
    const QString rek = QuotedStr(no_rekening);
    const QString tab = QuotedStr(tabungan);
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_KreKunciRekTabungan(%2, %3);").arg(DbName, rek, tab);
    // The log line reads the old values under the lock taken above, before
    // the update replaces them.
    script << QStringLiteral("INSERT INTO %1.user_log (user, kd_menu, waktu, ket, AppVer, ip) SELECT %2, %3, NOW(), "
                             "CONCAT('norek_tabungan=', norek_tabungan, '>>', %4, ', norek_tawab=', norek_tawab, '>>', %4, "
                             "', no_rekening=', no_rekening), %5, %6 FROM %7.kredit WHERE no_rekening = %8;")
                  .arg(DbSecurity, QuotedStr(LoginUser), QuotedStr(objectName()), tab, QuotedStr(GetAppVersion()),
                       QuotedStr(GetLocalIP()), DbName, rek);
    // %2 fills both columns, so they cannot differ after a change. With 101 stored and 205 chosen,
    // the log reads 101>>205; were this statement first, it would read 205>>205.
    script << QStringLiteral("UPDATE %1.kredit SET norek_tabungan = %2, norek_tawab = %2 WHERE no_rekening = %3;").arg(DbName, tab, rek);
    SaveAction save(objectName());
    SaveOptions options;
    options.errorFirst = true;
    save.run(script, options);
    // The result of run() is not used here: the list is read again after a refusal as well, so it
    // shows what the server holds.
    refresh();
}
