/*
 * Lists the deposits of one office that were rolled over on one day and produces the advice for
 * the selected row. Search text, date and office all lead to Edit1Change, which rebuilds the WHERE
 * macro and its bindings and reopens the query behind the grid. The three output buttons and a
 * double click meet in printAdvice, which takes the row, fetches the balance for a date, fills the
 * template fields of an AdviceJob and passes it to RunRolloverAdvice. FormCreate needs the
 * controls and both query texts, so the constructor sets those up before calling it.
 */
#include "deposit/TransaksiPerpanjanganDeposito.h"

#include "core/BankClock.h"
#include "core/AmountWords.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/DepositBalances.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "deposit/RolloverAdvice.h"
#include "deposit/rules/AdviceRules.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTime>
#include <QVBoxLayout>

using namespace deposit;

namespace {

const QString kNoticeFormName = QStringLiteral("fr_TransaksiPerpanjanganDeposito");

// A whole roll-over number without its decimals ("2", not "2.00").
QString counterText(Amount a) { return a.toDisplay(a == Amount::fromInt(a.wholePart()) ? 0 : 2); }

}  // namespace

Tfr_TransaksiPerpanjanganDeposito::Tfr_TransaksiPerpanjanganDeposito(QWidget* parent)
    : Tfr_template(parent), MyQDaftarDeposito(MainConnection()), MyQLapKodeKantor(MainConnection())
{
    setObjectName(kNoticeFormName);
    setWindowTitle(QStringLiteral("Cetak Perpanjangan Deposito Berjangka"));
    // Start date, maturity, term and rate come from the history row under the names the deposit
    // uses for its own, so the list shows the terms of that roll-over even after a later one
    // changed the deposit. jml_deposito is the exception: it is the deposit's present principal. A
    // joint deposit shows both holders: ANI and BUDI with type_join OR read "ANI JOIN OR BUDI".
    // FormCreate and Edit1Change fill the two macros.
    MyQDaftarDeposito.setSql(
        QStringLiteral(
            "SELECT CONCAT(IFNULL(nasabah.nama_nasabah,''), IF(IFNULL(deposito.type_join,'')='', '', CONCAT(' JOIN ', "
            "deposito.type_join, ' ')), IFNULL(ns2.nama_nasabah,'')) AS nama_nasabah, nasabah.alamat, nasabah.desa, "
            "nasabah.kecamatan, IFNULL(css_kode_dati.deskripsi_kode_dati,'') AS deskripsi_kode_dati, nasabah.telpon, nasabah.hp, "
            "deposito.no_rekening, deposito.nasabah_id, deposito.kode_integrasi, deposito.tgl_registrasi, "
            "dep_history_perpanjangan.tgl_perpanjangan AS tgl_mulai, dep_history_perpanjangan.tgl_jt_baru AS tgl_jt, "
            "dep_history_perpanjangan.jkw_baru AS jkw, dep_history_perpanjangan.suku_bunga_baru AS suku_bunga, "
            "deposito.saldo_akhir_pokok AS jml_deposito, dep_history_perpanjangan.point AS roll_over_ke, deposito.no_alternatif "
            "FROM %1.deposito LEFT JOIN %1.dep_history_perpanjangan ON dep_history_perpanjangan.no_rekening = deposito.no_rekening "
            "LEFT JOIN %1.nasabah ON nasabah.nasabah_id = deposito.nasabah_id "
            "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = deposito.nasabah_id_join "
            "LEFT JOIN %1.css_kode_dati ON css_kode_dati.kode_dati = nasabah.kota_kab &WHERE &ORDER")
            .arg(DbName));
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor,' - ',nama_kantor) AS nama_kantor, nama_database, "
                                           "CONCAT(kode_kantor,' - ',nama_kantor) AS deskripsi FROM %1.app_kode_kantor &WHERE "
                                           "ORDER BY kode_kantor")
                                .arg(DbName));
    buildControls();
    FormCreate();
    fr_TransaksiPerpanjanganDeposito = this;
}

Tfr_TransaksiPerpanjanganDeposito::~Tfr_TransaksiPerpanjanganDeposito()
{
    // Another instance may have taken over the global pointer since; only the instance it still
    // points to clears it.
    if (fr_TransaksiPerpanjanganDeposito == this)
        fr_TransaksiPerpanjanganDeposito = nullptr;
}

void Tfr_TransaksiPerpanjanganDeposito::buildControls()
{
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    tgl = entryui::DateBox(this, "tgl");
    cb_kantor = entryui::Choice(this, "cb_kantor", {});
    cb_kantor->setMinimumWidth(200);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Cari"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(new QLabel(QStringLiteral("Tanggal"), this));
    top->addWidget(tgl);
    top->addWidget(new QLabel(QStringLiteral("Kantor"), this));
    top->addWidget(cb_kantor);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQDaftarDeposito);
    // The columns are only what the list displays. printAdvice reads its fields from the query
    // itself, so address, certificate number and customer id need no column, but they must stay in
    // the SELECT.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No.Rek")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nasabah")},
                         {QStringLiteral("tgl_mulai"), QStringLiteral("Tgl Awal")},
                         {QStringLiteral("tgl_jt"), QStringLiteral("Tgl Jt Tempo")},
                         {QStringLiteral("jkw"), QStringLiteral("Jk Waktu")},
                         {QStringLiteral("suku_bunga"), QStringLiteral("Rate")},
                         {QStringLiteral("jml_deposito"), QStringLiteral("Jumlah")}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Replace);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    ApplySessionLook(DBGrid1);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    bt_desain = ScreenButton(this, "bt_desain", QStringLiteral("Desain"));
    bt_cetak2 = ScreenButton(this, "bt_cetak2", QStringLiteral("Cetak2"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_desain, bt_cetak2, bt_cetak, bt_keluar}));
    resize(900, 520);

    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_TransaksiPerpanjanganDeposito::Edit1Change);
    connect(tgl, &QDateEdit::dateChanged, this, &Tfr_TransaksiPerpanjanganDeposito::Edit1Change);
    // activated fires for the user's choice only, not when code changes the selection, so filling
    // the list and preselecting the office in FormCreate start no search of their own.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_TransaksiPerpanjanganDeposito::Edit1Change);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_TransaksiPerpanjanganDeposito::bt_cetakClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_TransaksiPerpanjanganDeposito::bt_cetakClick);
    connect(bt_cetak2, &QPushButton::clicked, this, &Tfr_TransaksiPerpanjanganDeposito::bt_cetak2Click);
    connect(bt_desain, &QPushButton::clicked, this, &Tfr_TransaksiPerpanjanganDeposito::bt_desainClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_TransaksiPerpanjanganDeposito::bt_keluarClick);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

void Tfr_TransaksiPerpanjanganDeposito::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's call, before the controls exist
    bt_desain->setVisible(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT")));
    // Users outside these groups are offered only the offices of their own branch. The macro and
    // its binding belong together, and both must be set before FillLookup runs the query.
    if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"))) {
        MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_cabang = :cabang"));
        MyQLapKodeKantor.bindValue(QStringLiteral("cabang"), LoginKodeCabang);
    }
    try {
        entryui::FillLookup(cb_kantor, MyQLapKodeKantor);
        entryui::SelectKey(cb_kantor, LoginKodeKantor);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    {
        // dateChanged is already connected to Edit1Change. Unblocked, setting today's date could
        // run a search here, before the sort order is set, and the call at the end would run it a
        // second time.
        const QSignalBlocker quiet(tgl);
        tgl->setDate(QDate::currentDate());
    }
    DBGrid1->setOrderText(QStringLiteral("nama_nasabah"));
    DBGrid1->setSortColumn(1);
    // The grid's order text, its sort column (1, counted from 0) and this macro name the same
    // column and have to change together. nama_nasabah is the SELECT's alias, so joint deposits
    // sort by the combined name.
    MyQDaftarDeposito.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY nama_nasabah"));
    Edit1Change();
}

// Runs for each change of the search text, the date or the office, and once from FormCreate after
// the office is preselected. A deposit whose principal has since gone to zero is left out, even if
// it was rolled over on the chosen day.
void Tfr_TransaksiPerpanjanganDeposito::Edit1Change()
{
    // Every value bound: the search text, the office and the day.
    QString where = QStringLiteral("WHERE deposito.kode_kantor = :kantor AND deposito.saldo_akhir_pokok > 0 "
                                   "AND dep_history_perpanjangan.tgl_perpanjangan = :tgl");
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty())
        where += QStringLiteral(" AND (deposito.no_rekening LIKE :cari OR nasabah.nama_nasabah LIKE :cari "
                                "OR ns2.nama_nasabah LIKE :cari)");
    // A previous search may have bound :cari. With the search box now blank the new text has no
    // such placeholder, so the old bindings go first and :cari is bound under the same condition
    // that adds it to the WHERE.
    MyQDaftarDeposito.clearBindings();
    MyQDaftarDeposito.bindValue(QStringLiteral("kantor"), entryui::KeyOf(cb_kantor));
    MyQDaftarDeposito.bindValue(QStringLiteral("tgl"), tgl->date());
    if (!text.isEmpty())
        MyQDaftarDeposito.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    MyQDaftarDeposito.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQDaftarDeposito.open())
        ShowMsg(2, MyQDaftarDeposito.errorText());
}

void Tfr_TransaksiPerpanjanganDeposito::bt_cetakClick() { printAdvice(int(AdviceOutput::Cetak)); }
void Tfr_TransaksiPerpanjanganDeposito::bt_cetak2Click() { printAdvice(int(AdviceOutput::Cetak2)); }
void Tfr_TransaksiPerpanjanganDeposito::bt_desainClick() { printAdvice(int(AdviceOutput::Desain)); }

void Tfr_TransaksiPerpanjanganDeposito::printAdvice(int outputCode)
{
    const auto output = AdviceOutput(outputCode);
    // Covers a search that failed, one that found nothing, and a list without a selected row.
    if (!MyQDaftarDeposito.isActive() || MyQDaftarDeposito.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    QPushButton* busy = output == AdviceOutput::Cetak ? bt_cetak : bt_cetak2;
    busy->setEnabled(false);
    // The destructor gives the button back on each way out, the early returns and the error path
    // included. It can enable without remembering the former state because nothing else in this
    // screen disables these buttons.
    struct Enable {
        QPushButton* b;
        ~Enable() { b->setEnabled(true); }
    } enableAgain{busy};

    const zdb::SqlQuery& row = MyQDaftarDeposito;
    const QString account = row.text(QStringLiteral("no_rekening"));
    AdviceJob job;
    job.output = output;
    job.mailWay = output == AdviceOutput::Cetak    ? AdviceMailWay::Gateway
                : output == AdviceOutput::Cetak2 ? AdviceMailWay::MailServer
                                                 : AdviceMailWay::None;
    job.no_rekening = account;
    job.nasabah_id = row.text(QStringLiteral("nasabah_id"));
    job.nama_nasabah = row.text(QStringLiteral("nama_nasabah"));
    job.formName = kNoticeFormName;
    // "Cetak2" prints the balance of the listed day, the others that of
    // the end of its month.
    const QDate day = tgl->date();
    // For a listed day of 10 February 2024, "Cetak2" takes the balance of 10 February, "Cetak" and
    // "Desain" that of 29 February. The row's own jml_deposito would not do for either, as it is
    // the balance of the moment.
    const QDate balanceDate = output == AdviceOutput::Cetak2 ? day : QDate(day.year(), day.month(), day.daysInMonth());
    Amount balance;
    try {
        // The deposit may have been removed since the list was opened; then the method ends
        // without a message and without an advice.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.deposito WHERE no_rekening = %2").arg(DbName, QuotedStr(account)))
            == u"0")
            return;
        balance = DepositBalanceAt(account, balanceDate);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // The two layouts name the bank's name and address fields differently.
    const bool firstLayout = output != AdviceOutput::Cetak2;
    const QString company = CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax;
    auto& f = job.fields;
    // TglCetak carries the day the new term starts, not the day of printing; that one is in
    // cTglIndo and the footer.
    f[QStringLiteral("TglCetak")] = LongDateId(row.date(QStringLiteral("tgl_mulai")));
    f[QStringLiteral("NamaNasabah")] = job.nama_nasabah;
    f[QStringLiteral("AlamatNasabah")] = row.text(QStringLiteral("alamat")) + QStringLiteral(" Kel.") + row.text(QStringLiteral("desa"))
                                       + QStringLiteral(" Kec.") + row.text(QStringLiteral("kecamatan")) + QStringLiteral(" - ")
                                       + row.text(QStringLiteral("deskripsi_kode_dati"));
    f[QStringLiteral("NoRekening")] = account;
    f[QStringLiteral("NoBilyet")] = row.text(QStringLiteral("no_alternatif"));
    // The counter is the history row's point, under its alias: 2.00 prints as "2", while 2.50
    // would keep its decimals.
    f[QStringLiteral("PerpanjanganKe")] = counterText(row.amount(QStringLiteral("roll_over_ke")));
    f[QStringLiteral("nPokok")] = balance.toDisplay(0) + QStringLiteral(",-");
    const int jkw = row.integer(QStringLiteral("jkw"));
    f[QStringLiteral("nJangkaWaktu")] = QString::number(jkw) + QStringLiteral(" (") + AmountToWords(Amount::fromInt(jkw), false) + u')';
    f[QStringLiteral("nPersenBunga")] = rules::AdviceRate(row.amount(QStringLiteral("suku_bunga")));
    f[QStringLiteral("TglJtTempo")] = LongDateId(row.date(QStringLiteral("tgl_jt")));
    f[QStringLiteral("Terbilang")] = QStringLiteral("# ") + AmountToWords(balance, true) + QStringLiteral(" #");
    f[QStringLiteral("cNamaUser")] = LoginUser.toUpper();
    f[firstLayout ? QStringLiteral("NamaPT") : QStringLiteral("NamaPT1")] = CompanyName;
    f[firstLayout ? QStringLiteral("AlamatPT1") : QStringLiteral("AlamatPT11")] = company;
    f[QStringLiteral("cKota")] = CompanyCity;
    f[QStringLiteral("cTglIndo")] = LongDateId(SystemDate);
    // The time is read once, so the footer and the "Cetak2" memo show the same second. Only the
    // time comes from BankNow; the date beside it is SystemDate.
    const QString now = BankNow().time().toString(QStringLiteral("HH:mm:ss"));
    f[QStringLiteral("cFooter")] = LoginUser.toUpper() + QStringLiteral(", ") + LongDateId(SystemDate) + u' ' + now;
    if (output == AdviceOutput::Cetak2)
        f[QStringLiteral("MemoCetak")] = QStringLiteral("Dicetak oleh ") + LoginUser.toUpper() + QStringLiteral(" tanggal ")
                                       + LongDateId(SystemDate) + QStringLiteral(" jam ") + now;
    RunRolloverAdvice(this, job);
}
