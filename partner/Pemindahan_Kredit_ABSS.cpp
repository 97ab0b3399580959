/*
 * Two screens over the same loans. The first posts the sale of each loan in state 2 that its left
 * list shows, one save action a loan, and rereads its lists afterwards; the second only displays
 * loans with their schedules and totals. Both take their office row and picker from the helpers
 * below and turn the chosen office into a macro of the list query. Both also load their lists from
 * FormCreate within the constructor, so the macros must be filled in before the first open.
 */
#include "partner/Pemindahan_Kredit_ABSS.h"

#include "core/Messages.h"
#include "core/OfficeField.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "partner/AbssStore.h"
#include "partner/AbssWidgets.h"
#include "platform/grid/DataGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Names the form and is also passed to each SaveAction of the transfer, so both uses stay the
// same.
const QString kAbssTransferForm = QStringLiteral("fr_pemindahan_kredit_ABSS");

// Carries the three widgets of an office row back to the constructor, which copies them into the
// form's own members. The struct owns nothing; the widgets belong to the parent they were created
// with.
struct AbssOfficeRow {
    QLineEdit* code;
    QPushButton* picker;
    QLineEdit* name;
};

// Builds the row for either screen and adds it to the given layout. Connecting the signals is left
// to the caller, because each form has its own slots. The object names are the same on both
// screens.
AbssOfficeRow abssOfficeRow(QWidget* parent, QHBoxLayout* into)
{
    AbssOfficeRow r;
    r.code = new QLineEdit(parent);
    r.code->setObjectName(QStringLiteral("kode_kantor"));
    r.code->setMaximumWidth(80);
    r.picker = ScreenButton(parent, "bt_kode_kantor", QStringLiteral("..."));
    r.name = new QLineEdit(parent);
    r.name->setObjectName(QStringLiteral("nm_kantor"));
    r.name->setReadOnly(true);
    into->addWidget(new QLabel(QStringLiteral("Kode Kantor"), parent));
    into->addWidget(r.code);
    into->addWidget(r.picker);
    into->addWidget(r.name, 1);
    return r;
}

// The office picker's choice: "*" is every office (no condition).
QString abssOfficeMacro(const QString& office)
{
    // The condition starts with AND because it is put into a statement that already has its WHERE.
    // For "001" it reads AND kr.kode_kantor = the quoted 001; for "*" or an empty code it is
    // nothing.
    return office.isEmpty() || office == u"*" ? QString() : QStringLiteral("AND kr.kode_kantor =") + QuotedStr(office);
}

// "*" is not a single office, so its caption is written here after the picker returns. The caller
// has to apply the new code to its list itself.
void abssPickOffice(QWidget* parent, QLineEdit* code, QLineEdit* name)
{
    PickTransactionOffice(parent, code, name, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    if (code->text() == u"*")
        name->setText(QStringLiteral("Konsolidasi"));
}

}  // namespace

// Builds the screen, connects it and then runs FormCreate, which already loads the lists.
// FormCreate must therefore stay the last call, after the queries have their SQL and the footers
// exist.
Tfr_pemindahan_kredit_ABSS::Tfr_pemindahan_kredit_ABSS(QWidget* parent)
    : Tfr_template(parent), MyQDataKirim(MainConnection()), MyQDataBSS(MainConnection()), MyQDataDetailBSS(MainConnection())
{
    setObjectName(kAbssTransferForm);
    setWindowTitle(QStringLiteral("Pencairan Kredit ABSS"));
    auto* officeLine = new QHBoxLayout;
    const AbssOfficeRow office = abssOfficeRow(this, officeLine);
    kode_kantor = office.code;
    bt_kode_kantor = office.picker;
    nm_kantor = office.name;

    auto* trans = new QGroupBox(QStringLiteral("Transaksi"), this);
    tgl_transaksi = new QDateEdit(trans);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    no_kwitansi = new QLineEdit(trans);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setToolTip(QStringLiteral("No Bukti"));
    // The receipt and batch numbers are marked as required; btn_pindahClick relies on
    // CheckRequiredFields to stop a run without them.
    MarkRequired(no_kwitansi, true);
    keterangan = new QPlainTextEdit(trans);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(60);
    no_batch = new QLineEdit(trans);
    no_batch->setObjectName(QStringLiteral("no_batch"));
    no_batch->setToolTip(QStringLiteral("No Batch"));
    MarkRequired(no_batch, true);
    auto* form = new QFormLayout(trans);
    form->addRow(QStringLiteral("Tanggal"), tgl_transaksi);
    form->addRow(QStringLiteral("No. Bukti"), no_kwitansi);
    form->addRow(QStringLiteral("Keterangan"), keterangan);
    form->addRow(QStringLiteral("No. Batch"), no_batch);

    // Only verified loans in state 2 with a balance left, and with ayda and debius both 0, can be
    // sold from here. The alias pokok_saldo_akhir is read by name in the grid, in the footer and
    // as the amount of the sale, so renaming it means changing all three. The macro sits between
    // the fixed conditions and ORDER BY.
    MyQDataKirim.setSql(QStringLiteral("SELECT kr.kode_kantor, kr.no_rekening, n.nama_nasabah, kr.jml_pinjaman, kr.tgl_realisasi, "
                                       "kr.tgl_jatuh_tempo, kr.saldo_akhir AS pokok_saldo_akhir, kr.verifikasi "
                                       "FROM %1.kredit kr LEFT JOIN %1.nasabah n ON n.nasabah_id = kr.nasabah_id "
                                       "WHERE kr.saldo_akhir > 0 AND kr.ayda = 0 AND kr.debius = 0 AND kr.abss = 2 AND kr.verifikasi = 1 "
                                       "&WHERE ORDER BY kr.no_rekening")
                            .arg(DbName));
    auto* left = new QGroupBox(QStringLiteral("Data Pengiriman"), this);
    DBGridEh1 = partner::AbssBankLoanGrid(left, &MyQDataKirim, QStringLiteral("pokok_saldo_akhir"),
                                          {{QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}});
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    lbl_total_kirim = new QLabel(left);
    auto* l = new QVBoxLayout(left);
    l->addWidget(DBGridEh1, 1);
    l->addWidget(lbl_total_kirim);

    MyQDataBSS.setSql(partner::AbssLoanListSql(QStringLiteral("1")));
    // Left empty for good: the office choice narrows the left list only, and the right one shows
    // its loans for all offices.
    MyQDataBSS.setMacro(QStringLiteral("WHERE"), QString());
    auto* right = new QGroupBox(QStringLiteral("Data BSS"), this);
    DBGridEh2 = partner::AbssLoanGrid(right, &MyQDataBSS);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    DBGridEh3 = partner::AbssScheduleGrid(right, &MyQDataDetailBSS, DBGridEh2);
    DBGridEh3->setObjectName(QStringLiteral("DBGridEh3"));
    lbl_total_bss = new QLabel(right);
    auto* r = new QVBoxLayout(right);
    r->addWidget(DBGridEh2, 3);
    r->addWidget(lbl_total_bss);
    r->addWidget(DBGridEh3, 2);

    btn_pindah = ScreenButton(this, "btn_pindah", QStringLiteral(">>"));
    btn_pindah->setToolTip(QStringLiteral("Pindahkan"));
    auto* lists = new QHBoxLayout;
    lists->addWidget(left, 1);
    lists->addWidget(btn_pindah);
    lists->addWidget(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(officeLine);
    layout->addWidget(trans);
    layout->addLayout(lists, 1);
    resize(1200, 700);

    OnExit(kode_kantor, [this] { kode_kantorExit(); });
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_pemindahan_kredit_ABSS::bt_kode_kantorClick);
    connect(btn_pindah, &QPushButton::clicked, this, &Tfr_pemindahan_kredit_ABSS::btn_pindahClick);
    FormCreate();
}

// Gives the fields their starting values and loads the lists for the login office. The date and
// the description are suggestions; the sales take whatever the fields hold when the button is
// pressed.
void Tfr_pemindahan_kredit_ABSS::FormCreate()
{
    Tfr_template::FormCreate();
    kode_kantor->setText(LoginKodeKantor);
    kode_kantorExit();
    keterangan->setPlainText(QStringLiteral("Pencairan Kredit ABSS"));
    tgl_transaksi->setDate(SystemDate);
    setOfficeCondition(LoginKodeKantor);
}

// Shows the name for a typed code without touching the lists; the filter changes through the
// picker button.
void Tfr_pemindahan_kredit_ABSS::kode_kantorExit() { ShowOfficeName(kode_kantor, nm_kantor); }

// Reloads after the picker in any case, even when the office stayed the same, so the button also
// applies a code typed by hand.
void Tfr_pemindahan_kredit_ABSS::bt_kode_kantorClick()
{
    abssPickOffice(this, kode_kantor, nm_kantor);
    setOfficeCondition(kode_kantor->text().trimmed());
}

void Tfr_pemindahan_kredit_ABSS::setOfficeCondition(const QString& office)
{
    MyQDataKirim.setMacro(QStringLiteral("WHERE"), abssOfficeMacro(office));
    RefreshLists();
}

// Closes all three queries so that none shows rows from before, then reopens the two loan lists. A
// list that fails to open reports its reason and the other still loads. The totals are taken last,
// from the results just opened.
void Tfr_pemindahan_kredit_ABSS::RefreshLists()
{
    for (zdb::SqlQuery* q : {&MyQDataKirim, &MyQDataBSS, &MyQDataDetailBSS})
        q->close();
    if (!MyQDataKirim.open())
        ShowMsg(2, MyQDataKirim.errorText());
    if (!MyQDataBSS.open())
        ShowMsg(2, MyQDataBSS.errorText());
    lbl_total_kirim->setText(QStringLiteral("Total Baki Debet : ")
                             + partner::AbssSumAll(MyQDataKirim, QStringLiteral("pokok_saldo_akhir")).toDisplay(2));
    lbl_total_bss->setText(QStringLiteral("Pokok Saldo Akhir : ") + partner::AbssSumAll(MyQDataBSS, QStringLiteral("principaltotal")).toDisplay(2));
}

// Sells every loan of the left list, with no selection of rows, so the office filter decides what
// goes. The receipt number, description, date and batch are the same for all loans of a run, while
// each gets its own transaction number.
void Tfr_pemindahan_kredit_ABSS::btn_pindahClick()
{
    if (!CheckRequiredFields())
        return;
    const QString prefix = partner::AbssPrefix();
    // The question comes before the test for an empty list, so with nothing to sell a yes simply
    // ends here without a message.
    if (!ShowMsg(3, QStringLiteral("Jalankan proses Pencairan rekening ?")) || MyQDataKirim.isEmpty())
        return;
    struct Row {
        QString no_rekening, nama;
        Amount pokok;
    };
    // The rows are copied out before the first sale, so the loop does not rely on the query while
    // dialogs are open. A balance that does not parse as an amount becomes zero.
    QVector<Row> rows;
    for (int i = 0; i < MyQDataKirim.rowCount(); ++i)
        rows.append({MyQDataKirim.value(i, MyQDataKirim.fieldIndex(QStringLiteral("no_rekening"))).toString(),
                     MyQDataKirim.value(i, MyQDataKirim.fieldIndex(QStringLiteral("nama_nasabah"))).toString(),
                     Amount::parse(MyQDataKirim.value(i, MyQDataKirim.fieldIndex(QStringLiteral("pokok_saldo_akhir"))).toString())
                         .value_or(Amount())});
    for (const Row& row : rows) {
        partner::AbssSale sale;
        // Without a transaction number the run stops, but loans already sold stay sold. If the
        // second of three fails here, the first is posted, the second and third are untouched, and
        // the refresh below shows what remains.
        try {
            sale.kretrans_id = GetSQLValue(QStringLiteral("select %1.get_next_id() as hasil").arg(DbName)).toLongLong();
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            break;
        }
        sale.tgl_trans = tgl_transaksi->date();
        sale.no_rekening = row.no_rekening;
        sale.nama_nasabah = row.nama;
        sale.pokok = row.pokok;
        // Trimmed, as is the batch number, so that stray blanks around the typed text do not
        // become part of the posting.
        sale.kuitansi = no_kwitansi->text().trimmed();
        sale.keterangan = keterangan->toPlainText();
        sale.batch = no_batch->text().trimmed();
        sale.userid = LoginUserId;
        // Each sale is one action with its own token: a lost reply is
        // looked up, never posted a second time.
        SaveAction save(kAbssTransferForm);
        SaveOptions options;
        options.question = SaveQuestion::SimpanRek(row.no_rekening);
        options.errorFirst = true;
        // An outcome not known stops the run (the user was told): a later
        // press lists the loan again only if the sale did not land, and the
        // guard sells a loan only while it is still sent.
        if (save.run(partner::AbssTransferScript(sale, prefix), options) == SaveOutcome::Unknown)
            break;
    }
    // Reached after a full run and after both early stops, so the lists show the real state even
    // when only part of the loans were sold.
    RefreshLists();
}

// The display screen: it has the right-hand half of the transfer screen and no button that changes
// a loan. The WHERE macro is not set here but in setOfficeCondition, which FormCreate calls before
// the first open.
Tfr_MasterDataKreditABSS::Tfr_MasterDataKreditABSS(QWidget* parent)
    : Tfr_template(parent), MyQDataBSS(MainConnection()), MyQDataDetailBSS(MainConnection())
{
    setObjectName(QStringLiteral("fr_MasterDataKreditABSS"));
    setWindowTitle(QStringLiteral("Master Data Kredit ABSS"));
    auto* officeLine = new QHBoxLayout;
    const AbssOfficeRow office = abssOfficeRow(this, officeLine);
    kode_kantor = office.code;
    bt_kode_kantor = office.picker;
    nm_kantor = office.name;
    MyQDataBSS.setSql(partner::AbssLoanListSql(QString()));
    auto* group = new QGroupBox(QStringLiteral("Data BSS"), this);
    DBGridEh2 = partner::AbssLoanGrid(group, &MyQDataBSS, QStringLiteral("Kode Kantor"));
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    DBGridEh2->setMultiSelect(true);
    DBGridEh3 = partner::AbssScheduleGrid(group, &MyQDataDetailBSS, DBGridEh2);
    DBGridEh3->setObjectName(QStringLiteral("DBGridEh3"));
    lbl_total_bss = new QLabel(group);
    auto* g = new QVBoxLayout(group);
    g->addWidget(DBGridEh2, 3);
    g->addWidget(lbl_total_bss);
    g->addWidget(DBGridEh3, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(officeLine);
    layout->addWidget(group, 1);
    resize(1000, 650);
    OnExit(kode_kantor, [this] { kode_kantorExit(); });
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_MasterDataKreditABSS::bt_kode_kantorClick);
    FormCreate();
}

// The office code goes in before its name is looked up, and the same login office then filters the
// list, so the field and the rows agree from the start.
void Tfr_MasterDataKreditABSS::FormCreate()
{
    Tfr_template::FormCreate();
    kode_kantor->setText(LoginKodeKantor);
    kode_kantorExit();
    setOfficeCondition(LoginKodeKantor);
}

void Tfr_MasterDataKreditABSS::kode_kantorExit() { ShowOfficeName(kode_kantor, nm_kantor); }

// Filters by the field's text once the picker returns, whether or not a new office was chosen.
void Tfr_MasterDataKreditABSS::bt_kode_kantorClick()
{
    abssPickOffice(this, kode_kantor, nm_kantor);
    setOfficeCondition(kode_kantor->text().trimmed());
}

// Here the office narrows the loan list itself, and "*" or an empty code shows the loans of all
// offices. The schedule query is closed along with it, so that no instalments of a loan from the
// old list stay on show.
void Tfr_MasterDataKreditABSS::setOfficeCondition(const QString& office)
{
    MyQDataBSS.setMacro(QStringLiteral("WHERE"), abssOfficeMacro(office));
    MyQDataBSS.close();
    MyQDataDetailBSS.close();
    if (!MyQDataBSS.open())
        ShowMsg(2, MyQDataBSS.errorText());
    // Both sums cover the whole filtered list and not the selected rows, although the grid allows
    // several to be selected. They are read from the query just opened, so this line has to follow
    // open.
    lbl_total_bss->setText(QStringLiteral("Jml Pinjaman : ") + partner::AbssSumAll(MyQDataBSS, QStringLiteral("objectvalue")).toDisplay(2)
                           + QStringLiteral("   Pokok Saldo Akhir : ")
                           + partner::AbssSumAll(MyQDataBSS, QStringLiteral("principaltotal")).toDisplay(2));
}
