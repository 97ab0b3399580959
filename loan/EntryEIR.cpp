/*
 * Loads one loan, has its effective-interest amortisation built into a work table, and shows the
 * rows with the unamortised cost, fee and total. An account reaches loadAccount() either by typing
 * or through the loan picker. bt_prosesClick() then gathers its input from the fields and
 * disbursement_, and showTable() reads the result back into the grid. Saving only closes the
 * dialog with Tag 2, and only while the grid's query holds rows. The work table's name and the
 * computed flag are shared globals, so one dialog at a time may be open: a second would overwrite
 * the name the first still needs.
 */
#include "loan/EntryEIR.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/BackOfficeSupport.h"
#include "loan/EirLoan.h"
#include "loan/EirScreenSupport.h"
#include "loan/EirStore.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString rateText(double v) { return QString::number(v, 'f', 6); }

// The same names serve as the field names of DBGridEir's columns. A column added to the grid must
// be added here too, or the query won't deliver it.
const QString kJadwalColumns = QStringLiteral(
    "tgl_trans, angke, rest_angke, hari_bunga, pokok, bunga, ospokok, margin_arus_kas, eyr, margin_eyr, amor_total, "
    "unamor_total, carry_amount, amor_cost, unamor_cost, amor_fee, unamor_fee");

}  // namespace

Tfr_EntryEIR::Tfr_EntryEIR(QWidget* parent) : Tfr_template(parent), MyQJadwalEir(MainConnection())
{
    setObjectName(QStringLiteral("fr_EntryEIR"));
    setWindowTitle(QStringLiteral("Entry EIR"));
    setSizeGripEnabled(true);
    // Fields are read-only unless asked otherwise. The user can type only in the account number,
    // the contractual effective rate and the EPR; the other line edits are filled by the code.
    auto edit = [this](const char* name, bool readOnly = true) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        return e;
    };
    no_rekening = edit("no_rekening", false);
    setTag(no_rekening, 1);
    no_rekening->setToolTip(QStringLiteral("Nomor Rekening"));
    bt_search_rek = ScreenButton(this, "bt_search_rek", QStringLiteral("..."));
    nasabah_id = edit("nasabah_id");
    nm_nasabah = edit("nm_nasabah");
    alamat_nasabah = edit("alamat_nasabah");
    nm_produk = edit("nm_produk");
    tgl_realisasi = edit("tgl_realisasi");
    tgl_jt_tempo = edit("tgl_jt_tempo");
    jml_pinjaman = edit("jml_pinjaman");
    jml_angsuran = edit("jml_angsuran");
    type_kredit = edit("type_kredit");
    jml_sisa_pinjaman = edit("jml_sisa_pinjaman");
    suku_bunga_kredit = edit("suku_bunga_kredit");
    provisi = edit("provisi");
    biaya_transaksi = edit("biaya_transaksi");
    adm = edit("adm");
    tgl_tagih = edit("tgl_tagih");
    setTag(tgl_tagih, 1);
    tgl_tagih->setToolTip(QStringLiteral("Tgl Tagihan"));
    cb_typesukubunga = new QComboBox(this);
    cb_typesukubunga->setObjectName(QStringLiteral("cb_typesukubunga"));
    // The order matters: loadAccount() selects by index, 0 for FLAT and 1 for EFEKTIF.
    cb_typesukubunga->addItems({QStringLiteral("FLAT"), QStringLiteral("EFEKTIF")});
    cb_typesukubunga->setEnabled(false);
    suku_bunga_kontraktual_efektif = edit("suku_bunga_kontraktual_efektif", false);
    jml_epr = edit("jml_epr", false);
    tgl_periode = new QDateEdit(this);
    tgl_periode->setObjectName(QStringLiteral("tgl_periode"));
    tgl_periode->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_periode->setCalendarPopup(true);
    LabelPeriode = new QLabel(this);
    LabelPeriode->setObjectName(QStringLiteral("LabelPeriode"));
    unamort_cost = edit("unamort_cost");
    unamort_fee = edit("unamort_fee");
    unamort_total = edit("unamort_total");
    bt_proses = ScreenButton(this, "bt_proses", QStringLiteral("Proses EIR Amortization"));
    bt_simpan = ScreenButton(this, "bt_simpan", QStringLiteral("Simpan"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal"));

    MyQJadwalEir.setObjectName(QStringLiteral("MyQJadwalEir"));
    DBGridEir = new zgrid::DataGrid(this);
    DBGridEir->setObjectName(QStringLiteral("DBGridEir"));
    // The grid is tied to the query before it has a statement. Rows appear once showTable() sets
    // the SQL and opens it.
    DBGridEir->setQuery(&MyQJadwalEir);
    const auto money = zgrid::CellFormat::Amount;
    DBGridEir->setColumns({{QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                           {QStringLiteral("angke"), QStringLiteral("Counter")},
                           {QStringLiteral("rest_angke"), QStringLiteral("Rest Counter")},
                           {QStringLiteral("hari_bunga"), QStringLiteral("iDays")},
                           {QStringLiteral("pokok"), QStringLiteral("Principal"), money},
                           {QStringLiteral("bunga"), QStringLiteral("Accrued Interest"), money},
                           {QStringLiteral("ospokok"), QStringLiteral("Outstanding principal"), money},
                           {QStringLiteral("margin_arus_kas"), QStringLiteral("Margin (contractual)"), money},
                           {QStringLiteral("eyr"), QStringLiteral("EYR Structure Diff"), money},
                           {QStringLiteral("margin_eyr"), QStringLiteral("Margin (EYR with TC)"), money},
                           {QStringLiteral("amor_total"), QStringLiteral("Amort Total"), money},
                           {QStringLiteral("unamor_total"), QStringLiteral("Unamort Total"), money},
                           {QStringLiteral("carry_amount"), QStringLiteral("Carrying Amount"), money},
                           {QStringLiteral("amor_cost"), QStringLiteral("Amort Cost"), money},
                           {QStringLiteral("unamor_cost"), QStringLiteral("Unamort Cost"), money},
                           {QStringLiteral("amor_fee"), QStringLiteral("Amort Fee"), money},
                           {QStringLiteral("unamor_fee"), QStringLiteral("Unamort Fee"), money}});
    DBGridEir->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGridEir);

    auto* rek = new QGroupBox(QStringLiteral("Data Rekening"), this);
    auto* f = new QFormLayout(rek);
    auto* account = new QHBoxLayout;
    account->addWidget(no_rekening);
    account->addWidget(bt_search_rek);
    f->addRow(QStringLiteral("Nomor Rekening"), account);
    f->addRow(QStringLiteral("Nasabah ID"), nasabah_id);
    f->addRow(QStringLiteral("Nama"), nm_nasabah);
    f->addRow(QStringLiteral("Alamat"), alamat_nasabah);
    f->addRow(QStringLiteral("Produk"), nm_produk);
    f->addRow(QStringLiteral("Tanggal Realisasi"), tgl_realisasi);
    f->addRow(QStringLiteral("Jt. Tempo"), tgl_jt_tempo);
    f->addRow(QStringLiteral("Jumlah Pinjaman"), jml_pinjaman);
    f->addRow(QStringLiteral("Jk Waktu"), jml_angsuran);
    f->addRow(QStringLiteral("Type Kredit"), type_kredit);
    f->addRow(QStringLiteral("Sisa Pinjaman"), jml_sisa_pinjaman);
    f->addRow(QStringLiteral("Suku Bunga Kredit"), suku_bunga_kredit);
    f->addRow(QStringLiteral("Provisi"), provisi);
    f->addRow(QStringLiteral("Biaya Transaksi"), biaya_transaksi);
    f->addRow(QStringLiteral("Adm"), adm);
    f->addRow(QStringLiteral("Tgl Tagihan"), tgl_tagih);
    f->addRow(QStringLiteral("Type Suku Bunga"), cb_typesukubunga);
    f->addRow(QStringLiteral("Suku Bunga kontraktual Efektif"), suku_bunga_kontraktual_efektif);
    f->addRow(QStringLiteral("EPR"), jml_epr);
    auto* hasil = new QGroupBox(QStringLiteral("HASIL PERHITUNGAN"), this);
    auto* h = new QFormLayout(hasil);
    h->addRow(QStringLiteral("Periode Perhitungan"), tgl_periode);
    h->addRow(LabelPeriode);
    h->addRow(QStringLiteral("Unamort Cost"), unamort_cost);
    h->addRow(QStringLiteral("UnAmort Fee"), unamort_fee);
    h->addRow(QStringLiteral("Unamort Total"), unamort_total);
    auto* debitur = new QWidget(this);
    auto* dl = new QHBoxLayout(debitur);
    dl->addWidget(rek, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(hasil);
    right->addStretch(1);
    dl->addLayout(right, 1);
    auto* tablePage = new QWidget(this);
    (new QVBoxLayout(tablePage))->addWidget(DBGridEir);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The page order is relied on elsewhere: FormCreate() opens page 0, and bt_simpanClick() goes
    // to page 1 to show that the table is empty.
    PageControl1->addTab(debitur, QStringLiteral("Data Debitur"));
    PageControl1->addTab(tablePage, QStringLiteral("EIR Amortization"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(ButtonRow({bt_proses, bt_simpan, bt_batal}));
    resize(900, 620);

    connect(bt_search_rek, &QPushButton::clicked, this, &Tfr_EntryEIR::bt_search_rekClick);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(tgl_periode, &QDateEdit::dateChanged, this, &Tfr_EntryEIR::tgl_periodeChange);
    // Cost and fee both feed the total, so a change to either one, by clear() or setText() as
    // well, recomputes it.
    connect(unamort_cost, &QLineEdit::textChanged, this, &Tfr_EntryEIR::setUnamortTotal);
    connect(unamort_fee, &QLineEdit::textChanged, this, &Tfr_EntryEIR::setUnamortTotal);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_EntryEIR::bt_prosesClick);
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_EntryEIR::bt_simpanClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_EntryEIR::bt_batalClick);
    // Called last because it uses the tab, the date field and the label. Inside a constructor the
    // call runs this class's own version, even if a further class derives from it.
    FormCreate();
}

Tfr_EntryEIR::~Tfr_EntryEIR()
{
    // The work table belongs to this window alone: it goes with it, after
    // the list has copied what it stores.
    MyQJadwalEir.close();
    if (!EirWorkTable.isEmpty()) {
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + EirWorkTable);
        // Emptied after the drop, so the shared name never refers to a table that is gone and a
        // second drop isn't tried.
        EirWorkTable.clear();
    }
}

void Tfr_EntryEIR::FormCreate()
{
    Tfr_template::FormCreate();
    PageControl1->setCurrentIndex(0);
    loading_ = true;
    tgl_periode->setDate(SystemDate);
    loading_ = false;
    // Called directly as well, because dateChanged isn't emitted when the new date equals the old
    // one, and the label would then stay empty.
    tgl_periodeChange();
    EirWorkTable = UserWorkTableName(QStringLiteral("MyT"));
    // A table left over under the same name would make the CREATE below fail, so it is dropped
    // first.
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + EirWorkTable);
    // LIKE copies the columns and indexes of kre_jadwal_eir but no rows. The work table thus
    // starts empty and follows that table's structure without a column list here.
    RunSQL(QStringLiteral("CREATE TABLE %1 LIKE %2.kre_jadwal_eir").arg(EirWorkTable, DbName));
}

// The number is read with a decimal point and no grouping: "12.5" gives 12.5, while "12,5" and an
// empty field give nullopt. Callers must test for that before using the rate.
std::optional<double> Tfr_EntryEIR::eic() const
{
    bool ok = false;
    const double v = suku_bunga_kontraktual_efektif->text().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Unlike eic(), a text that is no number isn't reported: an empty field gives 0.
double Tfr_EntryEIR::epr() const { return jml_epr->text().trimmed().toDouble(); }

// Removes the thousands commas before parsing, so "1,250,000.00" is read as "1250000.00". It works
// on a copy, and the field keeps its text.
Amount Tfr_EntryEIR::amountOf(const QLineEdit* field) const
{
    return Amount::fromText(QString(field->text()).remove(u','));
}

void Tfr_EntryEIR::setUnamortTotal()
{
    // Fee less cost: a fee of 1,500,000 and a cost of 400,000 give 1,100,000. The total is
    // negative when the cost is the larger.
    unamort_total->setText((amountOf(unamort_fee) - amountOf(unamort_cost)).toDisplay());
}

// Names only the month and the year, though the whole date, day included, goes into the
// computation.
void Tfr_EntryEIR::tgl_periodeChange()
{
    LabelPeriode->setText(QStringLiteral("Dihitung Pada Periode: ") + MonthNameId(tgl_periode->date()) + QStringLiteral(" - ")
                          + QString::number(tgl_periode->date().year()));
}

// Reads the loan first and fills the fields only when it was found. A database error or an unknown
// account returns false before the first field is touched, so the previous contents stay.
bool Tfr_EntryEIR::loadAccount(const QString& account)
{
    std::optional<loan::EirLoanFacts> l;
    try {
        l = loan::ReadEirLoan(*MainConnection(), account);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    if (!l) {
        ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
        // Focus is given only in a visible window, since no_rekeningExit() is public and a load
        // can run before the dialog is shown.
        if (no_rekening->isVisible())
            no_rekening->setFocus();
        return false;
    }
    loading_ = true;
    // These are results of a computation, not facts of the loan, so the amounts of the account
    // shown before must not stand beside the new one.
    unamort_cost->clear();
    unamort_fee->clear();
    jml_epr->clear();
    no_rekening->setText(l->no_rekening);
    nm_produk->setText(l->nm_produk);
    nasabah_id->setText(l->nasabah_id);
    nm_nasabah->setText(l->nama_nasabah);
    alamat_nasabah->setText(l->alamat);
    jml_pinjaman->setText(l->jml_pinjaman.toDisplay());
    jml_angsuran->setText(QString::number(l->jml_angsuran));
    tgl_realisasi->setText(l->tgl_realisasi.toString(QStringLiteral("dd/MM/yyyy")));
    tgl_jt_tempo->setText(l->tgl_jatuh_tempo.toString(QStringLiteral("dd/MM/yyyy")));
    type_kredit->setText(l->type_kredit + QStringLiteral(" - ") + l->nm_type);
    jml_sisa_pinjaman->setText(l->pokok_saldo_akhir.toDisplay());
    // Any nonzero flg_annuitas selects EFEKTIF; 0 selects FLAT.
    cb_typesukubunga->setCurrentIndex(l->flg_annuitas != 0 ? 1 : 0);
    suku_bunga_kredit->setText(rateText(l->suku_bunga_per_tahun));
    const auto rate = loan::EntryEic(*l, loan::ReadEirRounding());
    // When no rate could be worked out the field is left empty. The load still counts as done, but
    // bt_prosesClick() refuses until the user types a rate.
    suku_bunga_kontraktual_efektif->setText(rate ? rateText(*rate) : QString());
    provisi->setText(l->provisi.toDisplay());
    biaya_transaksi->setText(l->biaya.toDisplay());
    adm->setText(l->adm.toDisplay());
    tgl_periode->setDate(SystemDate);
    tgl_tagih->setText(QString::number(l->tgl_tagihan));
    // The date and the yearly rate are kept in their own types, so the computation and the list
    // needn't parse the displayed text or take over its rounding.
    disbursement_ = l->tgl_realisasi;
    contractRate_ = l->suku_bunga_per_tahun;
    loading_ = false;
    tgl_periodeChange();
    setTag(0);
    // Comes after the last field is written, so that the loaded values are what counts as filled
    // in, not as the user's edits.
    MarkFieldsFilled();
    if (!rate)
        ShowMsg(2, QStringLiteral("Suku Bunga kontraktual Efektif tidak dapat dihitung...!"));
    return true;
}

void Tfr_EntryEIR::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (!account.isEmpty())
        loadAccount(account);
}

void Tfr_EntryEIR::bt_search_rekClick()
{
    const auto picked = loan::PickLoan(this, QStringLiteral(" AND verifikasi=\"1\"  AND pokok_saldo_akhir > 0 AND type_kredit not in (300,500) "));
    if (!picked)
        return;
    // Checks the picked row itself, although the picker's filter already asks for verified loans.
    if (picked->verifikasi.trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    if (!loadAccount(picked->no_rekening.trimmed()))
        return;
    // Has to follow loadAccount(), which puts the picked loan's customer number into nasabah_id.
    loan::WarnPendingCustomerChange(nasabah_id->text());
}

void Tfr_EntryEIR::showTable()
{
    // Limited to the account in the field and sorted by angke, so the instalments appear in
    // sequence.
    MyQJadwalEir.setSql(StatementPrefix()
                        + QStringLiteral("SELECT %1 FROM %2 WHERE my_kode_trans=200 and  no_rekening = %3 ORDER BY angke")
                              .arg(kJadwalColumns, EirWorkTable, QuotedStr(no_rekening->text().trimmed())));
    if (!MyQJadwalEir.open())
        ShowMsg(2, MyQJadwalEir.errorText());
}

// Checks the account and the rate, builds the input from the fields, runs the engine in one
// transaction, then shows the results. A refusal ends it before the totals, the EPR or EirComputed
// are changed.
void Tfr_EntryEIR::bt_prosesClick()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty()) {
        ShowMsg(2, QStringLiteral("No Rekening belum di definisikan !"));
        return;
    }
    const auto rate = eic();
    if (!rate) {
        ShowMsg(2, QStringLiteral("Suku Bunga kontraktual Efektif tidak valid...!"));
        return;
    }
    loan::rules::EirInput in;
    in.principal = amountOf(jml_pinjaman);
    in.transactionCost = amountOf(biaya_transaksi);
    // The provision and the administration fee form one amount: 1,000,000 and 250,000 go in as
    // fees of 1,250,000. The transaction cost stays separate, so the engine can return unamortised
    // cost and fee apart.
    in.fees = amountOf(provisi) + amountOf(adm);
    // The effective rate from the field goes in here, including one the user typed over, not the
    // nominal yearly rate in contractRate_.
    in.contractRate = Amount::fromDouble(*rate, RoundMode::HalfEven);
    in.term = jml_angsuran->text().toInt();
    in.asOfDate = tgl_periode->date();
    in.disbursementDate = disbursement_;
    // Declared outside the lambda because the schedule is needed after the transaction has ended.
    // The error text the lambda returns comes back as the refusal, and an empty one means success.
    loan::SavedEir saved;
    const QString refusal = loan::InOneTransaction([&](zdb::SqlConnection& c) {
        saved = loan::BuildEirSchedule(c, EirWorkTable, account, in);
        return saved.error;
    });
    if (!refusal.isEmpty()) {
        // The engine's reason, and nothing of an earlier table shown as if
        // it were this one.
        MyQJadwalEir.close();
        ShowMsg(2, refusal);
        return;
    }
    // Each setText() that changes a text also recomputes the total. After the first it may still
    // combine the new cost with the old fee; after the second it is right.
    unamort_cost->setText(saved.schedule.unamortisedCost.toDisplay());
    unamort_fee->setText(saved.schedule.unamortisedFee.toDisplay());
    jml_epr->setText(rateText(saved.schedule.yieldRate));
    showTable();
    // Only ever set to true in this code, never back to false, so whoever opens the dialog has to
    // reset it first.
    EirComputed = true;
    ShowMsg(1, QStringLiteral("Proses EIR Berhasil...!"));
}

void Tfr_EntryEIR::bt_simpanClick()
{
    if (!CheckRequiredFields())
        return;
    // An open query with rows shows that a table was built. It is closed before the first
    // successful run and again after a refusal.
    if (!MyQJadwalEir.isActive() || MyQJadwalEir.isEmpty()) {
        ShowMsg(2, QStringLiteral("EIR Amortization, Masih kosong...!"));
        PageControl1->setCurrentIndex(1);
        return;
    }
    setTag(2);
    EirComputed = true;
    Tfr_template::done(QDialog::Accepted);
}

void Tfr_EntryEIR::bt_batalClick()
{
    if (FieldsEdited())
        setTag(1);
    // reject() ends in done(), which may still keep the window open, so the tag has to be set
    // before it.
    reject();
}

void Tfr_EntryEIR::done(int r)
{
    // Closing by Esc or the window's own button also arrives here as a rejection, so this one test
    // covers every way out without saving. An accepted close isn't asked about.
    if (r != QDialog::Accepted && !ConfirmDiscardChanges())
        return;
    Tfr_template::done(r);
}
