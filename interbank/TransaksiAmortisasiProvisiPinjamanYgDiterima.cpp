/*
 * Drives the monthly amortisation of upfront borrowing costs from a branch list with totals.
 * Choosing a branch or date calls FormActivate, which reopens MyQAmortisasiProvisi; its opened
 * signal then refills the total fields, so the grid and the totals come from the same result. The
 * run and the cancellation ask for their own date, count the month's existing rows, hand a script
 * to interbank::RunStep and reload the list. save_ outlives a click so that an unfinished run can
 * be resumed. FormCreate must come last in the constructor, because it uses the object name and
 * the widgets built there.
 */
#include "interbank/TransaksiAmortisasiProvisiPinjamanYgDiterima.h"

#include "core/DateUtils.h"
#include "core/GetTglTransaksi.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "interbank/BorrowingFields.h"
#include "interbank/BorrowingMonthEndStore.h"
#include "interbank/InterbankScreens.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using zgrid::CellFormat;

namespace {

// Takes the last day from the month itself, so leap years come out right: 10 February 2024 gives
// 29 February 2024.
QDate endOfMonth(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

// The amortisation rows (class 2) of the branch's offices in the month of `d`.
int amortisedRows(const QString& cabang, const QDate& d)
{
    // The range covers the whole month, whatever day is passed: 15 March gives 1 March to 31
    // March. Offices are matched through their kode_cabang, so rows booked by a sub-office count
    // for its branch. The run requires this count to be zero and the cancellation requires it to
    // be above zero.
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.abp_amortisasi WHERE tgl_trans BETWEEN %2 AND %3 AND my_kode_trans = '200' "
                                      "AND kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %4)")
                           .arg(DbName, SqlDate(QDate(d.year(), d.month(), 1)), SqlDate(endOfMonth(d)), QuotedStr(cabang)))
        .toInt();
}

}  // namespace

Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_TransaksiAmortisasiProvisiPinjamanYgDiterima"));
    setWindowTitle(QStringLiteral("Transaksi Pinjaman Yang Diterima - Amortisasi Provisi, Administrasi dan Biaya Transaksi"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    tgl2->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1);
    top->addWidget(bt_search);
    top->addWidget(new QLabel(QStringLiteral("Transaksi Tanggal"), this));
    top->addWidget(tgl2);
    top->addWidget(new QLabel(QStringLiteral("Kode Cabang"), this));
    top->addWidget(cb_kantor, 1);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid shows the same query object that FormActivate reopens and bt_searchClick scans, so
    // a row number found in the query can be used directly as a grid row.
    DBGrid1->setQuery(&MyQAmortisasiProvisi);
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("batch_id"), QStringLiteral("Batch ID")},
                         {QStringLiteral("no_rekening_bank"), QStringLiteral("No Rekening Bank")},
                         {QStringLiteral("nama_bank"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("tgl_mulai"), QStringLiteral("Tgl Mulai")},
                         {QStringLiteral("jkw"), QStringLiteral("JKW")},
                         {QStringLiteral("tgl_jt"), QStringLiteral("Tgl Jt. Tempo")},
                         {QStringLiteral("amor_provisi"), QStringLiteral("Provisi"), CellFormat::Amount},
                         {QStringLiteral("amor_adm"), QStringLiteral("Adm"), CellFormat::Amount},
                         {QStringLiteral("amor_biaya"), QStringLiteral("Biaya"), CellFormat::Amount},
                         {QStringLiteral("saldo_provisi"), QStringLiteral("Saldo Provisi"), CellFormat::Amount},
                         {QStringLiteral("saldo_adm"), QStringLiteral("Saldo Administrasi"), CellFormat::Amount},
                         {QStringLiteral("saldo_biaya"), QStringLiteral("Saldo Biaya"), CellFormat::Amount}});
    jml_nasabah = interbank::TotalField(this, "jml_nasabah");
    total_provisi = interbank::TotalField(this, "total_provisi");
    jml_saldo_provisi = interbank::TotalField(this, "jml_saldo_provisi");
    jml_provisi = interbank::TotalField(this, "jml_provisi");
    total_biaya = interbank::TotalField(this, "total_biaya");
    jml_saldo_biaya = interbank::TotalField(this, "jml_saldo_biaya");
    jml_biaya = interbank::TotalField(this, "jml_biaya");
    total_adm = interbank::TotalField(this, "total_adm");
    jml_saldo_adm = interbank::TotalField(this, "jml_saldo_adm");
    jml_adm = interbank::TotalField(this, "jml_adm");
    auto* totals = new QGridLayout;
    const std::pair<const char*, QLineEdit*> labels[] = {
        {"Jumlah Record", jml_nasabah},         {"Total Provisi", total_provisi}, {"Saldo Provisi", jml_saldo_provisi},
        {"Amortisasi Provisi", jml_provisi},    {"Total Biaya Transaksi", total_biaya}, {"Saldo Biaya Transaksi", jml_saldo_biaya},
        {"Amortisasi Biaya Transaksi", jml_biaya}, {"Total Adm", total_adm},       {"Saldo Adm", jml_saldo_adm},
        {"Amortisasi Adm", jml_adm}};
    int c = 0;
    // Lays the fields out five to a band, with each caption in the row above its field. For c = 7,
    // Total Adm, the caption goes to row (7 / 5) * 2 = 2 and the field to row 3, both in column 7
    // % 5 = 2.
    for (const auto& [label, edit] : labels) {
        totals->addWidget(new QLabel(QString::fromLatin1(label), this), (c / 5) * 2, c % 5);
        totals->addWidget(edit, (c / 5) * 2 + 1, c % 5);
        ++c;
    }
    // The action buttons share this panel so that FormCreate can switch them off with one call
    // while the list above stays usable.
    sPanel1 = new QWidget(this);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    auto* bottom = new QHBoxLayout(sPanel1);
    bt_proses_transaksi = ScreenButton(sPanel1, "bt_proses_transaksi", QStringLiteral("Proses Amortisasi"));
    bt_batal_transaksi = ScreenButton(sPanel1, "bt_batal_transaksi", QStringLiteral("Pembatalan Transaksi"));
    bt_close = ScreenButton(sPanel1, "bt_close", QStringLiteral("Close"));
    sGauge1 = new QProgressBar(sPanel1);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    bottom->addWidget(bt_proses_transaksi);
    bottom->addWidget(bt_batal_transaksi);
    bottom->addWidget(sGauge1, 1);
    bottom->addWidget(bt_close);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(DBGrid1, 1);
    v->addLayout(totals);
    v->addWidget(sPanel1);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::bt_searchClick);
    // activated fires on a user's choice and not when code fills the box, so loading the office
    // list in FormCreate does not start a reload. dateChanged below fires for code as well, which
    // is why FormCreate blocks it.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, [this] { FormActivate(); });
    connect(tgl2, &QDateEdit::dateChanged, this, [this] { FormActivate(); });
    connect(bt_proses_transaksi, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::bt_proses_transaksiClick);
    connect(bt_batal_transaksi, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::bt_batal_transaksiClick);
    connect(bt_close, &QPushButton::clicked, this, [this] { reject(); });
    connect(&MyQAmortisasiProvisi, &zdb::SqlQuery::opened, this, &Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::MyQAmortisasiProvisiAfterOpen);
    resize(1200, 600);
    FormCreate();
}

void Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::FormCreate()
{
    Tfr_template::FormCreate();
    // Created here and not as a plain member because it takes the object name, which the
    // constructor sets first.
    save_ = std::make_unique<SaveAction>(objectName());
    try {
        interbank::FillOfficeList(cb_kantor, MyQKodeKantor, QStringLiteral(" WHERE kode_kantor = kode_cabang"), LoginKodeCabang);
        // The branch can be changed by admins and by users of the listed groups; for others the
        // box is locked, and with it the branch that the list, the run and the cancellation work
        // on.
        cb_kantor->setEnabled(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")));
        // Without the block, setting the maximum or the date would emit dateChanged and call
        // FormActivate before the query has its connection, which is set a few lines below.
        tgl2->blockSignals(true);
        tgl2->setMaximumDate(endOfMonth(SystemDate));
        tgl2->setDate(endOfMonth(SystemDate));
        tgl2->blockSignals(false);
        MyQAmortisasiProvisi.setConnection(MainConnection());
        // When month end is set to run by itself, the manual run is switched off to keep the two
        // from both handling the month. The list can still be read.
        if (GetSetting(QStringLiteral("SYS"), QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), QStringLiteral("TIDAK")) == u"YA") {
            ShowMsg(1, QStringLiteral("System sudah menggunakan EOM Otomatis, Proses ini tidak perlu dijalankan...!"));
            sPanel1->setEnabled(false);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

QString Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::branch() const { return cb_kantor->currentData().toString().trimmed(); }

void Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::FormActivate()
{
    Tfr_template::FormActivate();
    // The statement is rebuilt from the current branch and date on each call, so callers only need
    // to change those widgets, or the data, and call this again. A failed open is reported, and
    // the totals are then not recalculated from here.
    MyQAmortisasiProvisi.setSql(StatementPrefix() + interbank::AmortisationSql(branch(), tgl2->date()));
    if (!MyQAmortisasiProvisi.open())
        ShowMsg(2, MyQAmortisasiProvisi.errorText());
}

void Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::MyQAmortisasiProvisiAfterOpen()
{
    // Reading the rows goes through the same query that the grid displays, so first() afterwards
    // puts its cursor back at the top.
    const QVector<interbank::AmortisationRow> rows = interbank::AmortisationRows(MyQAmortisasiProvisi);
    MyQAmortisasiProvisi.first();
    // t collects the original costs, s what remains of them and a the month's amortisation, each
    // split into provision, administration and transaction cost. With no rows the sums keep their
    // initial values and the record count shows 0.
    interbank::rules::CostParts t, s, a;
    for (const auto& r : rows) {
        t.provisi += r.total.provisi;
        t.administrasi += r.total.administrasi;
        t.biaya_trans += r.total.biaya_trans;
        s.provisi += r.remaining.provisi;
        s.administrasi += r.remaining.administrasi;
        s.biaya_trans += r.remaining.biaya_trans;
        a.provisi += r.amortised.provisi;
        a.administrasi += r.amortised.administrasi;
        a.biaya_trans += r.amortised.biaya_trans;
    }
    jml_nasabah->setText(QString::number(rows.size()));
    total_provisi->setText(t.provisi.toDisplay());
    total_adm->setText(t.administrasi.toDisplay());
    total_biaya->setText(t.biaya_trans.toDisplay());
    jml_saldo_provisi->setText(s.provisi.toDisplay());
    jml_saldo_adm->setText(s.administrasi.toDisplay());
    jml_saldo_biaya->setText(s.biaya_trans.toDisplay());
    jml_provisi->setText(a.provisi.toDisplay());
    jml_adm->setText(a.administrasi.toDisplay());
    jml_biaya->setText(a.biaya_trans.toDisplay());
}

void Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::bt_searchClick()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        return;
    // Account numbers are tried over all rows before bank names, so a hit on an account number
    // wins even if a bank name matches in an earlier row. The match is a prefix without regard to
    // case: "ban" finds "Bank Satu" but not "PT Bank Satu". A column that is absent has index -1
    // and is skipped, and without a hit the current row stays where it is.
    for (const char* field : {"no_rekening", "nama_bank"}) {
        const int col = MyQAmortisasiProvisi.fieldIndex(QString::fromLatin1(field));
        for (int r = 0; col >= 0 && r < MyQAmortisasiProvisi.rowCount(); ++r)
            if (MyQAmortisasiProvisi.value(r, col).toString().startsWith(text, Qt::CaseInsensitive)) {
                DBGrid1->setCurrentRow(r);
                return;
            }
    }
}

// Starts at the end of the system month and allows nothing later, independently of the date in
// tgl2. Any Tag other than 2 counts as backing out and yields nullopt, on which both callers stop
// without touching data.
std::optional<QDate> Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::askDate()
{
    Tfr_GetTglTransaksi f(this);
    f.tgl1->setMaximumDate(endOfMonth(SystemDate));
    f.tgl1->setDate(endOfMonth(SystemDate));
    ExecModal(f);
    if (f.Tag() != 2)
        return std::nullopt;
    return f.tgl1->date();
}

void Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::bt_proses_transaksiClick()
{
    if (MyQAmortisasiProvisi.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return;
    }
    try {
        // A pending save is finished before anything new is started. Resuming it skips the
        // questions, the date and the month check, since those were settled when its script was
        // built; starting afresh could book the month a second time.
        if (save_->pending()) {
            if (save_->resume() == SaveOutcome::Saved)
                ShowMsg(1, QStringLiteral("Proses Amortisasi Provisi, Administrasi dan Biaya Transaksi ABP Pinjaman Telah Selesai !"));
            FormActivate();
            return;
        }
        if (!interbank::LockTransactionDay(branch()))
            return;
        if (!ShowMsg(3, QStringLiteral("Jalankan Proses Amortisasi Provisi, Administrasi dan Biaya Transaksi ABP Pinjaman ?")))
            return;
        const auto d = askDate();
        if (!d)
            return;
        // The check is per month, not per day: rows dated 31 March also block a run for 15 March.
        const int count = amortisedRows(branch(), *d);
        if (count > 0) {
            ShowMsg(2, QStringLiteral("Proses Amortisasi Provisi pada tanggal tersebut sudah dilakukan...!"));
            return;
        }
        // The amounts of the run date's month, read just before the save.
        const QVector<interbank::AmortisationRow> rows = interbank::ReadAmortisation(branch(), *d);
        // The script receives rows read for the chosen date, not those in the grid, because tgl2
        // may stand on another month.
        const SaveOutcome outcome = interbank::RunStep(*save_, interbank::AmortisationRunScript(branch(), *d, rows, LoginUserId));
        // Reloaded whatever the outcome, so the list shows the stored state before the success
        // message appears.
        FormActivate();
        if (outcome == SaveOutcome::Saved)
            ShowMsg(1, QStringLiteral("Proses Amortisasi Provisi, Administrasi dan Biaya Transaksi ABP Pinjaman Telah Selesai !"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima::bt_batal_transaksiClick()
{
    if (MyQAmortisasiProvisi.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return;
    }
    try {
        if (!ShowMsg(3, QStringLiteral("Jalankan Proses Pembatalan Amortisasi Provisi, Administrasi dan Biaya Transaksi ABP Pinjaman ?")))
            return;
        const auto c = askDate();
        if (!c)
            return;
        const int count = amortisedRows(branch(), *c);
        // Stops before the delete question when the month has no rows, so the user is told that
        // there was nothing to cancel instead of seeing an empty deletion succeed.
        if (count == 0) {
            ShowMsg(2, QStringLiteral("Data Amortisasi Provisi pada tanggal tersebut tidak ada...!"));
            return;
        }
        // Uses its own SaveAction, so a run still pending in save_ is neither replaced nor resumed
        // by a cancellation. The Hapus question makes the confirmation ask about deleting.
        SaveAction save(objectName());
        const SaveOutcome outcome = interbank::RunStep(save, interbank::AmortisationCancelScript(branch(), *c), SaveQuestion::Hapus);
        FormActivate();
        if (outcome == SaveOutcome::Saved)
            ShowMsg(1, QStringLiteral("Proses Proses Pembatalan Amortisasi Provisi, Administrasi dan Biaya Transaksi ABP Pinjaman Telah Selesai !"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
