/*
 * Prints an account's movements into its passbook or card, continuing at the line where the last
 * print ended. Choosing an account sets the date range and fills MyQuery1 with movements and
 * running balances; the rows marked in the grid are positions in that result. printRun turns the
 * marked rows into a rules::PrintPlan, printLines makes the report's data from it, and
 * tabung.baris_buku is moved on only after the preview reports a print. The layout designer takes
 * the same path with sample lines and stores nothing. The cover is printed separately, from the
 * grid's current row.
 */
#include "savings/CetakBukuTabungan.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportDesigner.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridSettings.h"
#include "platform/sheet/DataTable.h"
#include "savings/SavingsWidgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <memory>

namespace rules = savings::rules;
using zgrid::CellFormat;

namespace {

const QString kPrintForm = QStringLiteral("fr_CetakBukuTabungan");

// The family of a movement decides its column; a negative amount goes to
// the other column as its positive.
const QString kPrintColumnsSql = QStringLiteral(
    "CASE WHEN FLOOR(t.my_kode_trans/100)=1 AND t.pokok>=0 THEN t.pokok WHEN FLOOR(t.my_kode_trans/100)=2 AND t.pokok<0 "
    "THEN -t.pokok ELSE 0 END AS setor, "
    "CASE WHEN FLOOR(t.my_kode_trans/100)=2 AND t.pokok>=0 THEN t.pokok WHEN FLOOR(t.my_kode_trans/100)=1 AND t.pokok<0 "
    "THEN -t.pokok ELSE 0 END AS tarik");

}  // namespace

// Creates the controls, lays them out, connects them and only then calls FormCreate, which sets
// dates and visibility on controls that must exist by then. The widgets are children of the form
// and are deleted with it.
Tfr_CetakBukuTabungan::Tfr_CetakBukuTabungan(QWidget* parent) : Tfr_template(parent), MyQuery1(MainConnection())
{
    setObjectName(kPrintForm);
    setWindowTitle(QStringLiteral("Cetak Buku Tabungan"));
    setSizeGripEnabled(true);
    MyQuery1.setObjectName(QStringLiteral("MyQuery1"));
    no_rekening = new QLineEdit(this);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setMaxLength(25);
    // Account numbers are kept in upper case.
    connect(no_rekening, &QLineEdit::textEdited, no_rekening, [this](const QString& text) {
        // setText moves the cursor to the end, so its position is put back; otherwise typing in
        // the middle of a number would jump. setText does not emit textEdited, so the handler does
        // not call itself.
        if (text != text.toUpper()) {
            const int at = no_rekening->cursorPosition();
            no_rekening->setText(text.toUpper());
            no_rekening->setCursorPosition(at);
        }
    });
    bt_search_rek_tab = savingsui::PickButton(this, "bt_search_rek_tab");
    nm_nasabah = savingsui::ShownEdit(this, "nm_nasabah");
    tgl1 = new QDateEdit(this);
    tgl1->setObjectName(QStringLiteral("tgl1"));
    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    for (QDateEdit* d : {tgl1, tgl2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid shows whatever MyQuery1 holds, so a new filter needs no copying of rows. The column
    // names below must match the names selected in bt_filterClick, where setor, tarik, saldo_awal
    // and saldo_akhir_calc are computed.
    DBGrid1->setQuery(&MyQuery1);
    DBGrid1->setColumns({{QStringLiteral("tabtrans_id"), QStringLiteral("Trans ID")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                         {QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("kode_trans"), QStringLiteral("Kode Trans")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("sandi_trans"), QStringLiteral("Sandi Trans")},
                         {QStringLiteral("saldo_awal"), QStringLiteral("Saldo Awal"), CellFormat::Amount},
                         {QStringLiteral("setor"), QStringLiteral("Setoran"), CellFormat::Amount},
                         {QStringLiteral("tarik"), QStringLiteral("Penarikan"), CellFormat::Amount},
                         {QStringLiteral("saldo_akhir_calc"), QStringLiteral("Saldo Akhir"), CellFormat::Amount},
                         {QStringLiteral("adm"), QStringLiteral("Adm"), CellFormat::Amount},
                         {QStringLiteral("my_kode_trans"), QStringLiteral("My Kode  Trans")},
                         {QStringLiteral("kuitansi"), QStringLiteral("Kuitansi")},
                         {QStringLiteral("kode_produk"), QStringLiteral("Kode Produk")},
                         {QStringLiteral("deskripsi_produk"), QStringLiteral("Deskripsi Produk")},
                         {QStringLiteral("deskripsi_trans"), QStringLiteral("Deskripsi Trans")}});
    // Several rows can be marked because a print covers the marked movements, not just the current
    // one.
    DBGrid1->setMultiSelect(true);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    auto button = [this](const char* name, const char* caption) { return savingsui::Button(this, name, caption); };
    bt_filter = button("bt_filter", "Filter");
    bt_select_all = button("bt_select_all", "Select All");
    bt_reset = button("bt_reset", "Reset All");
    bt_print = button("bt_print", "Print");
    sBitBtn1 = button("sBitBtn1", "Print Cover Tabungan");
    bt_print_tabvupe = button("bt_print_tabvupe", "Print Tab Vupe");
    bt_desain_tabvupe = button("bt_desain_tabvupe", "Desain Print Tab Vupe");
    bt_close = button("bt_close", "Close");

    auto* account = new QHBoxLayout;
    account->addWidget(new QLabel(QStringLiteral("No. Rekening"), this));
    account->addWidget(no_rekening);
    account->addWidget(bt_search_rek_tab);
    account->addWidget(nm_nasabah, 1);
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("Tanggal"), this));
    range->addWidget(tgl1);
    range->addWidget(new QLabel(QStringLiteral("s/d"), this));
    range->addWidget(tgl2);
    range->addWidget(bt_filter);
    range->addStretch(1);
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {bt_select_all, bt_reset, bt_print, sBitBtn1, bt_print_tabvupe, bt_desain_tabvupe})
        actions->addWidget(b);
    actions->addStretch(1);
    actions->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(account);
    layout->addLayout(range);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(actions);
    resize(1100, 560);

    // editingFinished comes with Enter and also when the field loses the focus, so an account
    // typed by hand is checked before the user goes on to another control.
    connect(no_rekening, &QLineEdit::editingFinished, this, &Tfr_CetakBukuTabungan::no_rekeningExit);
    connect(bt_search_rek_tab, &QToolButton::clicked, this, &Tfr_CetakBukuTabungan::bt_search_rek_tabClick);
    connect(bt_filter, &QPushButton::clicked, this, &Tfr_CetakBukuTabungan::bt_filterClick);
    connect(bt_select_all, &QPushButton::clicked, this, &Tfr_CetakBukuTabungan::bt_select_allClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_CetakBukuTabungan::bt_resetClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_CetakBukuTabungan::bt_printClick);
    connect(sBitBtn1, &QPushButton::clicked, this, &Tfr_CetakBukuTabungan::sBitBtn1Click);
    connect(bt_print_tabvupe, &QPushButton::clicked, this, &Tfr_CetakBukuTabungan::bt_print_tabvupeClick);
    connect(bt_desain_tabvupe, &QPushButton::clicked, this, &Tfr_CetakBukuTabungan::bt_desain_tabvupeClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    FormCreate();
    // The global pointer names the form built last; the destructor clears it only while it still
    // points to this one.
    fr_CetakBukuTabungan = this;
}

Tfr_CetakBukuTabungan::~Tfr_CetakBukuTabungan()
{
    if (fr_CetakBukuTabungan == this)
        fr_CetakBukuTabungan = nullptr;
}

void Tfr_CetakBukuTabungan::FormCreate()
{
    Tfr_template::FormCreate();
    if (!tgl1)
        return;  // the base constructor's call, before the controls exist
    ApplySessionLook(DBGrid1);
    // The range starts as the business month up to the business date: on 17 March it is 1 to 17
    // March. accountChosen may change it for the chosen account.
    tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    tgl2->setDate(SystemDate);
    // The partner passbook's layout is changed by administrators only.
    try {
        // A failed rights query hides the button as well, so the designer is offered only after a
        // positive answer.
        bt_desain_tabvupe->setVisible(IsAdminUser(LoginUser));
    } catch (const zdb::DbError& e) {
        bt_desain_tabvupe->hide();
        ShowMsg(2, e.message());
    }
}

// Handles a number typed by hand: it has to exist and be verified before accountChosen loads it.
// An empty field is passed over silently, so the user can leave it without a message.
void Tfr_CetakBukuTabungan::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.tabung where no_rekening=%2").arg(DbName, QuotedStr(account)))
            == u"0") {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            no_rekening->setFocus();
            return;
        }
        // After trimming, anything other than 1 counts as not verified. The focus is not pulled
        // back here, unlike for an unknown number.
        if (GetSQLValue(QStringLiteral("select verifikasi as hasil from %1.tabung where no_rekening=%2").arg(DbName, QuotedStr(account)))
                .trimmed()
            != u"1") {
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
            return;
        }
        accountChosen();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_CetakBukuTabungan::bt_search_rek_tabClick()
{
    Tfr_DaftarTabungan picker(this);
    // The picker lists verified accounts only, so the checks of no_rekeningExit are not repeated
    // for a picked one.
    picker.MyQTabung.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE verifikasi=\"1\" "));
    // The tag is set to 0 before the dialog opens, and 2 afterwards means a row was picked. With
    // any other value the form keeps its account and list.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2 || picker.MyQTabung.isEmpty())
        return;
    // Setting the text from code triggers neither the upper-case handler nor editingFinished, so
    // accountChosen has to be called explicitly below.
    no_rekening->setText(picker.MyQTabung.text(QStringLiteral("no_rekening")));
    nm_nasabah->setText(picker.MyQTabung.text(QStringLiteral("nama_nasabah")));
    try {
        accountChosen();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Sets the range and the holder's name for the account in the field, then lists its movements.
// Database errors of its own queries go up to the two callers, which show them.
void Tfr_CetakBukuTabungan::accountChosen()
{
    const QString account = QuotedStr(no_rekening->text().trimmed());
    // With the setting at Y, which is also the default, the range starts on the first of the
    // current month by the computer's clock, and the end date stays as it is.
    if (GetParam(QStringLiteral("SETTING_TGL_AWAL_BULAN_TABUNGAN"), QStringLiteral("Y")) == u"Y") {
        const QDate today = QDate::currentDate();
        tgl1->setDate(QDate(today.year(), today.month(), 1));
    } else {
        // Otherwise the range covers the movements not yet marked as printed. If the unprinted
        // ones lie between 3 and 20 March, the range becomes 3 to 20 March. Movement codes from
        // 300 up are left out, as in the listing.
        const QString unprinted = QStringLiteral("from %1.tabtrans where no_rekening=%2 and (print_buku is null or print_buku='T') "
                                                 "and (floor(my_kode_trans/100)<3)")
                                      .arg(DbName, account);
        // Without unprinted movements there is no date to parse, the result is invalid and the
        // date shown is kept. The same holds for the end date below.
        const QDate first = QDate::fromString(GetSQLValue(QStringLiteral("select min(tgl_trans) ") + unprinted), Qt::ISODate);
        if (first.isValid())
            tgl1->setDate(first);
        const QDate last = QDate::fromString(GetSQLValue(QStringLiteral("select max(tgl_trans) ") + unprinted), Qt::ISODate);
        if (last.isValid())
            tgl2->setDate(last);
    }
    nm_nasabah->setText(GetSQLValue(QStringLiteral("select n.nama_nasabah from %1.tabung b join %1.nasabah n on "
                                                   "n.nasabah_id=b.nasabah_id where b.no_rekening=%2")
                                        .arg(DbName, account)));
    bt_filterClick();
}

// Reads the opening balance, then lists the range with a running balance that the database
// computes from it. Database errors are shown here, so callers need not handle them.
void Tfr_CetakBukuTabungan::bt_filterClick()
{
    const QString account = no_rekening->text().trimmed();
    const QString q = QuotedStr(account);
    try {
        // The balance before the range, then the running balance of every
        // listed movement from it, in the listing's order.
        const Amount opening = Amount::fromText(
            GetSQLValue(QStringLiteral("select IFNULL(sum(if(my_kode_trans=100,pokok,0)) - sum(if(my_kode_trans=200,pokok,0)), 0) "
                                       "as hasil from %1.tabtrans where no_rekening=%2 and tgl_trans < %3 and "
                                       "(floor(my_kode_trans/100)<3)")
                            .arg(DbName, q, SqlDate(tgl1->date()))));
        // The join to tabung is strict, while holder, transaction type and product are LEFT JOINs,
        // so a movement is still listed when one of those is missing. kPrintColumnsSql splits
        // pokok into two columns: code 100 with 50000 gives setor 50000, and its reversal with
        // -50000 gives tarik 50000. An empty account is compared with NULL, which is never true,
        // so the list is empty.
        const QString inner =
            QStringLiteral("SELECT t.tabtrans_id, t.tgl_trans, t.no_rekening, n.nama_nasabah, t.kode_trans, t.keterangan, "
                           "t.sandi_trans, t.adm, t.my_kode_trans, t.kuitansi, t.userid, t.pokok, b.kode_produk, "
                           "p.deskripsi_produk, k.deskripsi_trans, %3 FROM %1.tabtrans t JOIN %1.tabung b ON "
                           "b.no_rekening=t.no_rekening LEFT JOIN %1.nasabah n ON n.nasabah_id=b.nasabah_id LEFT JOIN "
                           "%1.tab_kode_trans k ON k.kode_trans=t.kode_trans LEFT JOIN %1.tab_produk p ON "
                           "p.kode_produk=b.kode_produk WHERE t.no_rekening=%2 AND t.tgl_trans>=%4 AND t.tgl_trans<=%5 AND "
                           "(floor(t.my_kode_trans/100)<3)")
                .arg(DbName, account.isEmpty() ? QStringLiteral("NULL") : q, kPrintColumnsSql, SqlDate(tgl1->date()),
                     SqlDate(tgl2->date()));
        // The window sum adds up the movements by date and id; the id gives movements of one day a
        // fixed order. With an opening of 100000, a deposit of 50000 and a withdrawal of 20000,
        // saldo_akhir_calc is 150000, then 130000. The outer SELECT works back to saldo_awal,
        // 100000 and 150000. It has to be a level of its own because a select list cannot use its
        // own aliases.
        MyQuery1.setSql(StatementPrefix()
                        + QStringLiteral("SELECT s.*, s.saldo_akhir_calc - s.setor + s.tarik AS saldo_awal FROM (SELECT i.*, "
                                         "%1 + SUM(i.setor - i.tarik) OVER (ORDER BY i.tgl_trans, i.tabtrans_id) AS "
                                         "saldo_akhir_calc FROM (%2) i) s ORDER BY s.tgl_trans, s.tabtrans_id")
                              .arg(opening.toSql(), inner));
        MyQuery1.openOrThrow();
        // Marks are row positions and would point at other movements in the new result.
        DBGrid1->clearSelection();
        if (!MyQuery1.isEmpty())
            DBGrid1->setCurrentRow(0);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_CetakBukuTabungan::bt_select_allClick()
{
    // The query is not active until the first filter has run, so both selection buttons test that
    // before asking for rows.
    if (MyQuery1.isActive() && !MyQuery1.isEmpty())
        DBGrid1->selectAll();
}

void Tfr_CetakBukuTabungan::bt_resetClick()
{
    if (MyQuery1.isActive() && !MyQuery1.isEmpty())
        DBGrid1->clearSelection();
}

// Gives the holder's name, followed for a joint account by ' JOIN ', the type and the second
// holder. The IFNULL calls matter because CONCAT returns NULL as soon as one part is NULL, which
// would lose the whole name.
QString Tfr_CetakBukuTabungan::holderName() const
{
    return GetSQLValue(QStringLiteral("SELECT CONCAT(IFNULL(n.nama_nasabah, ''), IF(b.type_join IS NOT NULL AND b.type_join<>'', "
                                      "CONCAT(' JOIN ', b.type_join, ' ', IFNULL(n2.nama_nasabah, '')), '')) FROM %1.tabung b "
                                      "LEFT JOIN %1.nasabah n ON n.nasabah_id=b.nasabah_id LEFT JOIN %1.nasabah n2 ON "
                                      "n2.nasabah_id=b.nasabah_id_join WHERE b.no_rekening=%2")
                           .arg(DbName, QuotedStr(no_rekening->text().trimmed())));
}

// alamat_legal selects which address block of nasabah_alamat is printed: KTP, SURAT or KANTOR, and
// the lain_ fields for any other value. A customer without a row in that table gets the address
// kept in nasabah itself. CONCAT_WS skips NULL parts, so those two branches need no IFNULL.
QString Tfr_CetakBukuTabungan::legalAddress() const
{
    // Builds one block from a column prefix: "ktp" reads ktp_alamat, ktp_rt and ktp_rw. The prefix
    // for KANTOR is "kerja".
    auto block = [](const char* p) {
        return QStringLiteral("CONCAT(IFNULL(na.%1_alamat, ''), ' RT.', IFNULL(na.%1_rt, ''), ' RW.', IFNULL(na.%1_rw, ''))")
            .arg(QString::fromLatin1(p));
    };
    return GetSQLValue(
        QStringLiteral("SELECT CASE WHEN na.nasabah_id IS NULL THEN CONCAT_WS(' ', n.alamat, n.desa, n.kecamatan, n.kodepos) "
                       "WHEN n.alamat_legal='KTP' THEN %3 WHEN n.alamat_legal='SURAT' THEN %4 WHEN n.alamat_legal='KANTOR' "
                       "THEN %5 ELSE CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, na.lain_kode_pos) END "
                       "FROM %1.tabung b JOIN %1.nasabah n ON n.nasabah_id=b.nasabah_id LEFT JOIN %1.nasabah_alamat na ON "
                       "na.nasabah_id=n.nasabah_id WHERE b.no_rekening=%2")
            .arg(DbName, QuotedStr(no_rekening->text().trimmed()), block("ktp"), block("surat"), block("kerja")));
}

// Copies the given rows of MyQuery1 into the form the print rules work on, in the order of the
// list. The positions are good only until the next filter. Amounts are taken as text, which avoids
// a detour through floating point.
std::vector<rules::PrintMovement> Tfr_CetakBukuTabungan::movementsOf(const QList<int>& listed) const
{
    std::vector<rules::PrintMovement> rows;
    for (int r : listed) {
        rules::PrintMovement m;
        m.tgl_trans = MyQuery1.value(r, MyQuery1.fieldIndex(QStringLiteral("tgl_trans"))).toDate();
        m.sandi_trans = MyQuery1.value(r, MyQuery1.fieldIndex(QStringLiteral("sandi_trans"))).toString();
        m.setor = Amount::fromText(MyQuery1.value(r, MyQuery1.fieldIndex(QStringLiteral("setor"))).toString());
        m.tarik = Amount::fromText(MyQuery1.value(r, MyQuery1.fieldIndex(QStringLiteral("tarik"))).toString());
        m.userid = MyQuery1.value(r, MyQuery1.fieldIndex(QStringLiteral("userid"))).toString();
        rows.push_back(m);
    }
    return rows;
}

zsheet::DataTable Tfr_CetakBukuTabungan::printLines(const rules::PrintPlan& plan, const QString& account)
{
    // One data row per printed line; a new page at every carry-forward
    // line that follows a line (the top of the next page or card).
    zsheet::DataTable lines;
    // The rows are filled by position, so the values given to addRow below must keep the order of
    // these columns.
    for (const auto& [name, kind] : {std::pair{"tabtrans_id", zsheet::ColumnKind::Integer},
                                     std::pair{"halaman", zsheet::ColumnKind::Integer},
                                     std::pair{"baris", zsheet::ColumnKind::Integer},
                                     std::pair{"tgl_trans", zsheet::ColumnKind::Date},
                                     std::pair{"no_rekening", zsheet::ColumnKind::Text},
                                     std::pair{"kode_trans", zsheet::ColumnKind::Text},
                                     std::pair{"setor", zsheet::ColumnKind::Decimal},
                                     std::pair{"tarik", zsheet::ColumnKind::Decimal},
                                     std::pair{"saldo_akhir", zsheet::ColumnKind::Decimal},
                                     std::pair{"user_id", zsheet::ColumnKind::Text}})
        lines.addColumn(QString::fromLatin1(name), kind);
    int page = 1;
    int number = plan.startLine;  // the partner layout numbers its movement and carry lines
    // A missing amount becomes a null cell, which keeps it distinct from an amount of zero.
    auto amount = [](const std::optional<Amount>& a) { return a ? QVariant(a->toSql(2)) : QVariant(); };
    for (size_t i = 0; i < plan.lines.size(); ++i) {
        const rules::PrintLine& l = plan.lines[i];
        // A carry-forward line at the very start stays on page 1, since nothing has been printed
        // before it.
        if (l.kind == rules::PrintLine::Kind::CarryForward && i > 0)
            ++page;
        QVariant baris;
        if (l.kind != rules::PrintLine::Kind::Blank) {
            baris = number;
            number = number >= 36 ? 1 : number + 1;
        }
        // The column tabtrans_id holds the running number of the printed line, starting at 1, not
        // the id of the movement.
        lines.addRow({qlonglong(i + 1), page, baris, l.tgl_trans.isValid() ? QVariant(l.tgl_trans) : QVariant(), account,
                      l.kode_trans.isEmpty() ? QVariant() : QVariant(l.kode_trans), amount(l.setor), amount(l.tarik),
                      amount(l.saldo_akhir), l.kind == rules::PrintLine::Kind::Blank ? QVariant() : QVariant(l.user_id)});
    }
    return lines;
}

// The keys are the parameter names the layouts use, so renaming one means changing the layouts
// too. The name and address are queried here, so a database error can come out of this call.
QHash<QString, QVariant> Tfr_CetakBukuTabungan::printTexts(int startLine) const
{
    return {
        {QStringLiteral("nbaris"), QString::number(startLine)},
        {QStringLiteral("cNamaNasabah"), holderName()},
        {QStringLiteral("cAlamatNasabah"), legalAddress()},
        {QStringLiteral("cNoRekening"), no_rekening->text().trimmed()},
        {QStringLiteral("cCabang"), CompanyName},
        {QStringLiteral("cTanggal"), LongDateId(SystemDate)},
        {QStringLiteral("cNamaUser"), LoginUser.toUpper()},
    };
}

void Tfr_CetakBukuTabungan::bt_desain_tabvupeClick()
{
    // FormCreate only hides the button; the right is tested again when the slot runs.
    if (!IsAdminUser(LoginUser))
        return;
    // The layout is drawn over the listed movements (the marked run when
    // there is one) as a print from the proposed line would place them;
    // nothing is asked and nothing is stored.
    QVector<QPair<QString, zsheet::DataTable>> sample;
    QHash<QString, QVariant> texts;
    const QString account = no_rekening->text().trimmed();
    try {
        if (!account.isEmpty() && MyQuery1.isActive() && !MyQuery1.isEmpty()) {
            QList<int> listed = DBGrid1->selectedRows();
            // Marks that a print would refuse are not reported here; the sample then uses the
            // whole list.
            if (listed.isEmpty() || rules::RunRefusal(listed)) {
                listed.clear();
                for (int r = 0; r < MyQuery1.rowCount(); ++r)
                    listed << r;
            }
            // baris_buku holds the stored position and ProposedStart turns it into the next line
            // to offer. A value that is empty or not a number counts as 0.
            const int proposal = rules::ProposedStart(
                GetSQLValue(QStringLiteral("select baris_buku from %1.tabung where no_rekening=%2").arg(DbName, QuotedStr(account)))
                    .toInt());
            // The setting is kept per office: its name is the fixed prefix followed by the office
            // code. Without an entry the layout is KARTU.
            const rules::BookLayout layout = rules::LayoutOf(
                GetParam(QStringLiteral("SETTING_BUKU_TABUNGAN") + LoginKodeKantor, QStringLiteral("KARTU")));
            const Amount opening =
                Amount::fromText(MyQuery1.value(listed.first(), MyQuery1.fieldIndex(QStringLiteral("saldo_awal"))).toString());
            // In printRun the carry-forward line of a layout other than the passbook is a question
            // to the user. Here it is left out for such layouts, because nothing is asked.
            const rules::PrintPlan plan = rules::BuildPrint(layout, proposal, layout == rules::BookLayout::Passbook, opening,
                                                            movementsOf(listed));
            sample = {{QStringLiteral("MyQMutasi"), printLines(plan, account)}};
            texts = printTexts(plan.startLine);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Without an account or a listing, sample and texts are empty and the designer opens all the
    // same. After a database error it does not open.
    Tfr_ReportDesigner designer(QStringLiteral("RptMutasiTabunganVupe.zrpt"), this);
    designer.setSample(sample, texts, {});
    ExecModal(designer);
}

// Both print buttons share printRun; the flag decides only which layout file is used.
void Tfr_CetakBukuTabungan::bt_printClick() { printRun(false); }

void Tfr_CetakBukuTabungan::bt_print_tabvupeClick() { printRun(true); }

// Goes from the marked rows to paper: checks the selection, asks for the start line, builds the
// plan, shows the preview and then stores the new position. The refusals return before the cursor
// or the print button is changed, so there is nothing to restore on those paths.
void Tfr_CetakBukuTabungan::printRun(bool partner)
{
    if (!MyQuery1.isActive() || MyQuery1.isEmpty()) {
        ShowMsg(2, QStringLiteral("Tidak ada data yang akan dicetak...!"));
        return;
    }
    QList<int> marked = DBGrid1->selectedRows();
    // With nothing marked the first movement is printed. It is marked in the grid as well, so the
    // user sees which row is meant while the questions are asked.
    if (marked.isEmpty()) {
        DBGrid1->setCurrentRow(0);
        DBGrid1->selectCurrentRowIfNone();
        marked = {0};
    }
    if (const auto refusal = rules::RunRefusal(marked)) {
        ShowMsg(2, *refusal);
        return;
    }
    const QString account = no_rekening->text().trimmed();
    try {
        const int proposal = rules::ProposedStart(
            GetSQLValue(QStringLiteral("select baris_buku from %1.tabung where no_rekening=%2").arg(DbName, QuotedStr(account))).toInt());
        // The box is filled with the proposed line. Whether it was answered and what was typed
        // both go to ReadStartAnswer, which returns either a refusal to show or the line to start
        // on.
        const std::optional<QString> typed =
            AskText(QStringLiteral("Cetak Baris Ke "), QStringLiteral("Cetak Buku Tabungan"), QString::number(proposal));
        const rules::StartAnswer start = rules::ReadStartAnswer(typed.has_value(), typed.value_or(QString()), proposal);
        if (start.refusal) {
            ShowMsg(2, *start.refusal);
            return;
        }
        const QString office = LoginKodeKantor;
        const rules::BookLayout layout =
            rules::LayoutOf(GetParam(QStringLiteral("SETTING_BUKU_TABUNGAN") + office, QStringLiteral("KARTU")));
        // The passbook always gets the carry-forward balance, so the question is put only for
        // other layouts.
        const bool carry = layout == rules::BookLayout::Passbook
            || ShowMsg(3, QStringLiteral("Cetak Saldo Pemindahan ?"));
        sGauge1->setMaximum(int(marked.size()));
        sGauge1->setValue(0);
        sGauge1->show();
        const std::vector<rules::PrintMovement> rows = movementsOf(marked);
        // The opening balance is that of the first marked row, not of the date range. With 100000
        // before a deposit of 50000 and a withdrawal of 20000, marking only the withdrawal starts
        // from 150000.
        const Amount opening =
            Amount::fromText(MyQuery1.value(marked.first(), MyQuery1.fieldIndex(QStringLiteral("saldo_awal"))).toString());
        const rules::PrintPlan plan = rules::BuildPrint(layout, start.start, carry, opening, rows);
        sGauge1->setValue(int(marked.size()));

        const zsheet::DataTable lines = printLines(plan, account);
        sGauge1->hide();

        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The button stays off until the preview is finished; the normal end and the database
        // error handler both switch it on again.
        bt_print->setEnabled(false);
        QString file;
        // The order of the tests matters: the partner layout wins over every setting, then a
        // printer setting other than PASSBOOK takes the TRZLV layout, and only for a passbook
        // printer does card or passbook decide.
        if (partner)
            file = QStringLiteral("RptMutasiTabunganVupe.zrpt");
        else if (GetParam(QStringLiteral("SETTING_PRINTER") + office, QStringLiteral("LASER")) != u"PASSBOOK")
            file = QStringLiteral("RptMutasiTabunganTRZLV.zrpt");
        else if (layout == rules::BookLayout::Card)
            file = QStringLiteral("RptMutasiTabunganTRZLVPusat.zrpt");
        else
            file = QStringLiteral("RptBukuTabunganVXR.zrpt");
        // Stays 0 when the report cannot be prepared or run. Only the preview's result 2 counts as
        // printed and lets the position be stored.
        int printed = 0;
        try {
            // Report errors are handled in this block. A database error, for example from
            // printTexts, passes through to the outer handler.
            zrep::ReportEngine engine = PrepareReport(file);
            const QHash<QString, QVariant> texts = printTexts(plan.startLine);
            for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
                engine.setParameter(it.key(), it.value());
            // The layouts look the lines up under this dataset name, and the designer's sample
            // uses the same one.
            engine.addDataset(QStringLiteral("MyQMutasi"), lines);
            // The marks can go now, since the lines to print were already copied from the query.
            DBGrid1->clearSelection();
            Tfr_FormPreview preview(this);
            preview.setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
            for (QPushButton* b : {preview.bt_export_xls, preview.bt_export_xlsx, preview.bt_export_xls2})
                if (b)
                    b->hide();
            if (preview.RunReport(engine)) {
                // Override cursors are stacked in Qt. The wait cursor is taken off while the user
                // works in the preview and put back afterwards, so that the single restore at the
                // end matches again.
                QApplication::restoreOverrideCursor();
                printed = preview.ShowModalPreview();
                QApplication::setOverrideCursor(Qt::WaitCursor);
            }
        } catch (const zrep::ReportError& e) {
            ShowMsg(2, e.message());
        }
        // The position follows what went to paper: a preview closed without
        // printing leaves it, so the same proposal comes back.
        if (printed == 2
            && !RunSQL(QStringLiteral("UPDATE %1.tabung set baris_buku=%2 WHERE no_rekening=%3")
                           .arg(DbName, QuotedStr(QString::number(plan.storedPosition)), QuotedStr(account))))
            ShowMsg(2, QStringLiteral("Posisi baris buku rekening %1 gagal disimpan, cetakan berikutnya harus diisi baris ke %2 "
                                      "secara manual...!")
                           .arg(account, QString::number(rules::ProposedStart(plan.storedPosition))));
        // A report error also arrives here, so cursor and button are restored after a failed print
        // too.
        QApplication::restoreOverrideCursor();
        bt_print->setEnabled(true);
    } catch (const zdb::DbError& e) {
        // The error may come before the gauge was shown or the wait cursor set. Restoring a cursor
        // when none is set does nothing in Qt, so this handler serves both cases.
        sGauge1->hide();
        QApplication::restoreOverrideCursor();
        bt_print->setEnabled(true);
        ShowMsg(2, e.message());
    }
}

// Prints the cover for the grid's current row and leaves baris_buku alone. The card update at the
// end touches only rows without a tanggal_kartu, so a later cover keeps the date written by an
// earlier one.
void Tfr_CetakBukuTabungan::sBitBtn1Click()
{
    if (no_rekening->text().trimmed().isEmpty())
        return;
    if (!MyQuery1.isActive() || MyQuery1.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    // The grid may have no current row; a negative index becomes 0, the first movement.
    const int row = std::max(0, DBGrid1->currentRow());
    const QString account = MyQuery1.value(row, MyQuery1.fieldIndex(QStringLiteral("no_rekening"))).toString();
    const QString q = QuotedStr(account);
    try {
        // One query returns six facts joined by '|', read back by position: office, office name,
        // area, integration code, address, city. CONCAT_WS drops NULL parts, so IFNULL keeps the
        // later positions from shifting: a missing office name leaves section 1 empty and the area
        // stays in section 2.
        const QString facts = GetSQLValue(
            QStringLiteral("SELECT CONCAT_WS('|', b.kode_kantor, IFNULL(k.nama_kantor, ''), IFNULL(k.nama_area_kerja, ''), "
                           "IFNULL(b.kode_integrasi, ''), IFNULL(v.alamat, ''), IFNULL(v.kota_kab, '')) FROM %1.tabung b LEFT JOIN "
                           "%1.app_kode_kantor k ON k.kode_kantor=b.kode_kantor LEFT JOIN %1.vzent_nasabah v ON "
                           "v.nasabah_id=b.nasabah_id WHERE b.no_rekening=%2")
                .arg(DbName, q));
        const QString kantor = facts.section(u'|', 0, 0);
        const QString kota = facts.section(u'|', 5, 5);
        // The city gets a line of its own on the cover, so it is taken out of the address wherever
        // it occurs, in any letter case. "Jl. Melati 5 Bandung" with the city "Bandung" prints as
        // "Jl. Melati 5" and below it "Bandung".
        QString alamat = facts.section(u'|', 4, 4);
        if (!kota.isEmpty())
            alamat.remove(kota, Qt::CaseInsensitive);
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("CoverTabunganVXR.zrpt"));
        engine.setParameter(QStringLiteral("NamaNasabah"), MyQuery1.value(row, MyQuery1.fieldIndex(QStringLiteral("nama_nasabah"))).toString());
        engine.setParameter(QStringLiteral("AlamatNasabah"), alamat.trimmed() + QStringLiteral("\r\n") + kota);
        engine.setParameter(QStringLiteral("NoRekening"), account);
        // A branch is printed with its office name, the head office as "KANTOR " and its area,
        // both in capitals.
        engine.setParameter(QStringLiteral("KantorAsal"), kantor != GetHeadOfficeBranch()
                                                                ? facts.section(u'|', 1, 1).toUpper()
                                                                : QStringLiteral("KANTOR ") + facts.section(u'|', 2, 2).toUpper());
        // These parameters have no value here and are set to empty text so that their places on
        // the cover stay blank.
        for (const char* empty : {"NoBuku", "NoBukuLama", "NamaPejabatBank"})
            engine.setParameter(QString::fromLatin1(empty), QString());
        engine.setParameter(QStringLiteral("TglPemindahan"), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
        // This preview is not modal: the slot goes on while it is open and takes no print result
        // back, unlike the local preview in printRun.
        auto* preview = Tfr_FormPreview::Obtain();
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        if (preview->RunReport(engine))
            preview->ShowNonModal();
        // The partner's card is received with its first cover.
        if (GetParam(QStringLiteral("MODUL_CMS"), QStringLiteral("YA")) == u"YA" && facts.section(u'|', 3, 3) == u"08")
            RunSQL(QStringLiteral("UPDATE %1.tabung SET status_kartu='Diterima', tanggal_kartu=%2 WHERE no_alternatif=%3 AND "
                                  "tanggal_kartu IS NULL")
                       .arg(DbStaging, SqlDate(SystemDate), q));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
}
