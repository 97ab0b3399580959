/*
 * Runs the entry window for the impairment allowance of a single loan. Leaving the account or
 * period field loads the loan into named text fields; the process button feeds those fields to the
 * cash-flow engine, which fills a work table owned by this window. Two grids show that table's
 * rows, code 200 as amortised cost and code 300 as the estimate, and a double click on an estimate
 * row changes its expected flow. The text fields are the working state: later steps read amounts
 * and rates back from them. Saving is refused until both grids hold rows.
 */
#include "loan/EntryCKPNIndividual.h"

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
#include "loan/rules/CkpnAssessment.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString rateText(double v) { return QString::number(v, 'f', 6); }

// `name` serves as object name of the edit and as its key in fields_, `caption` as the label.
struct Caption {
    const char* name;
    const char* caption;
};
// The order decides the layout: the constructor puts the first eleven entries in the left column
// and the rest in the right one. The names are looked up as literals further down, often without a
// null check, so a renamed entry must be renamed there too.
const Caption kRekeningFields[] = {
    {"nasabah_id", "Nasabah ID"}, {"nm_nasabah", "Nama"}, {"alamat_nasabah", "Alamat"}, {"nm_produk", "Produk"},
    {"tgl_realisasi", "Tanggal Realisasi"}, {"tgl_jt_tempo", "Jt. Tempo"}, {"jml_pinjaman", "Jumlah Pinjaman"},
    {"jml_angsuran", "Jk Waktu"}, {"type_kredit", "Type Kredit"}, {"jml_sisa_pinjaman", "Sisa Pinjaman"},
    {"suku_bunga_kredit", "Suku Bunga Kredit"}, {"suku_bunga_kontraktual_efektif", "Suku Bunga Kontraktual Efektif"},
    {"provisi", "Provisi"}, {"adm", "Adm"}, {"biaya_transaksi", "Biaya Transaksi"}, {"dana_cair", "Dana yang Dikeluarkan"},
    {"tgl_tagih", "Tgl Tagihan"}, {"amor_provisi", "Amortisasi Provisi"}, {"amor_adm", "Amortisasi Adm"},
    {"amor_biaya_transaksi", "Amortisasi Biaya Transaksi"}, {"saldo_provisi", "Saldo Provisi"}, {"saldo_adm", "Saldo Adm"},
    {"saldo_biaya_transaksi", "Saldo Biaya Transaksi"}};
// The third figure is not delivered by the engine; dependents() computes it from the first two.
const Caption kHasilFields[] = {
    {"jml_sblm_penurunan", "Nilai tercatat sebelum penurunan nilai"},
    {"jml_arus_kas_masa_datang", "Nilai kini estimasi arus kas masa datang"},
    {"jml_ckpn", "Cadangan kerugian penurunan nilai"}};

}  // namespace

// The queries are members and are attached to the grids here without any SQL; showSchedules gives
// them their text once there is a result.
Tfr_EntryCKPNIndividual::Tfr_EntryCKPNIndividual(QWidget* parent)
    : Tfr_template(parent), MyQAmortised(MainConnection()), MyQBukti(MainConnection())
{
    setObjectName(QStringLiteral("fr_EntryCKPNIndividual"));
    setWindowTitle(QStringLiteral("Entry CKPN Individual"));
    setSizeGripEnabled(true);
    no_rekening = addField("no_rekening", false);
    setTag(no_rekening, 1);
    no_rekening->setToolTip(QStringLiteral("Nomor Rekening"));
    bt_search_rek = ScreenButton(this, "bt_search_rek", QStringLiteral("..."));
    cb_typesukubunga = new QComboBox(this);
    cb_typesukubunga->setObjectName(QStringLiteral("cb_typesukubunga"));
    // The order of the items is part of the data: loadAccount selects index 1 for an annuity loan
    // and 0 otherwise, and bt_prosesClick passes the index on as the rate type. The user cannot
    // change it.
    cb_typesukubunga->addItems({QStringLiteral("FLAT"), QStringLiteral("EFEKTIF")});
    cb_typesukubunga->setEnabled(false);
    // Two columns of fields, so that the page fits the workstation's screen.
    auto* rek = new QGroupBox(QStringLiteral("Data Rekening"), this);
    auto* rekColumns = new QHBoxLayout(rek);
    auto* rf = new QFormLayout;
    auto* rf2 = new QFormLayout;
    rekColumns->addLayout(rf);
    rekColumns->addLayout(rf2);
    auto* account = new QHBoxLayout;
    account->addWidget(no_rekening);
    account->addWidget(bt_search_rek);
    rf->addRow(QStringLiteral("No Rekening"), account);
    int placed = 0;
    for (const Caption& c : kRekeningFields)
        (placed++ < 11 ? rf : rf2)
            ->addRow(QString::fromLatin1(c.caption), addField(c.name, QByteArray(c.name) != "suku_bunga_kontraktual_efektif"));
    rf2->addRow(QStringLiteral("Type Suku Bunga"), cb_typesukubunga);
    setTag(field(QStringLiteral("tgl_tagih")), 1);
    field(QStringLiteral("tgl_tagih"))->setToolTip(QStringLiteral("Tgl Tagihan"));

    auto* bukti = new QGroupBox(QStringLiteral("Bukti Objektif Penurunan Nilai"), this);
    auto* bf = new QFormLayout(bukti);
    tgl_periode = new QDateEdit(this);
    tgl_periode->setObjectName(QStringLiteral("tgl_periode"));
    tgl_periode->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_periode->setCalendarPopup(true);
    bf->addRow(QStringLiteral("Periode Perhitungan"), tgl_periode);
    bf->addRow(QStringLiteral("Kolektibilitas"), addField("kolektibilitas"));
    bf->addRow(QStringLiteral("Angsuran Terakhir Dibayar"), addField("angsuran_akhir_bayar"));
    estimasi_angsuran = new QSpinBox(this);
    estimasi_angsuran->setObjectName(QStringLiteral("estimasi_angsuran"));
    // Until a loan is loaded, 0 is the only value possible; loadAccount raises the maximum to fit
    // the loan's term.
    estimasi_angsuran->setRange(0, 0);
    bf->addRow(QStringLiteral("Estimasi Angsuran"), estimasi_angsuran);

    auto* hasil = new QGroupBox(QStringLiteral("HASIL PERHITUNGAN CKPN"), this);
    auto* hl = new QVBoxLayout(hasil);
    auto* hf = new QFormLayout;
    hl->addLayout(hf);
    LabelPeriode = new QLabel(this);
    LabelPeriode->setObjectName(QStringLiteral("LabelPeriode"));
    hf->addRow(LabelPeriode);
    for (const Caption& c : kHasilFields)
        hf->addRow(QString::fromLatin1(c.caption), addField(c.name));
    // The fees: straight-line to date, effective-interest to date, and the
    // difference, one row per fee.
    auto* fees = new QGridLayout;
    hl->addLayout(fees);
    const char* const heads[] = {"Garis Lurus", "EIR", "Selisih"};
    for (int col = 0; col < 3; ++col)
        fees->addWidget(new QLabel(QString::fromLatin1(heads[col]), this), 0, col + 1);
    const char* const fee[] = {"provisi", "adm", "biaya"};
    const char* const feeCaption[] = {"Provisi", "Adm", "Biaya"};
    for (int row = 0; row < 3; ++row) {
        // The names follow a pattern that dependents() and bt_prosesClick rely on: the row for
        // "adm" gets jml_adm, jml_eir_adm and jml_selisih_adm. addField copies the name, so the
        // temporary byte arrays may go at the end of the statement.
        const QByteArray f(fee[row]);
        fees->addWidget(new QLabel(QString::fromLatin1(feeCaption[row]), this), row + 1, 0);
        fees->addWidget(addField(("jml_" + f).constData()), row + 1, 1);
        fees->addWidget(addField(("jml_eir_" + f).constData()), row + 1, 2);
        fees->addWidget(addField(("jml_selisih_" + f).constData()), row + 1, 3);
    }
    bt_proses = ScreenButton(this, "bt_proses", QStringLiteral("Proses CKPN"));
    bt_simpan = ScreenButton(this, "bt_simpan", QStringLiteral("Simpan"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal"));

    const auto money = zgrid::CellFormat::Amount;
    MyQAmortised.setObjectName(QStringLiteral("MyQAmortised"));
    DBGridAmortised = new zgrid::DataGrid(this);
    DBGridAmortised->setObjectName(QStringLiteral("DBGridAmortised"));
    DBGridAmortised->setQuery(&MyQAmortised);
    // The keys are columns of the work table, which showSchedules selects with *. A key here must
    // therefore exist in kre_jadwal_ckpn_individual, from which the work table is made.
    DBGridAmortised->setColumns(
        {{QStringLiteral("angke"), QStringLiteral("No. Trans")},
         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
         {QStringLiteral("estimasi_arus_kas"), QStringLiteral("Estimasi Arus Kas"), money},
         {QStringLiteral("saldo_awal_arus_kas"), QStringLiteral("Saldo Awal Arus Kas Kredit"), money},
         {QStringLiteral("bunga_efektif"), QStringLiteral("Bunga Efektif (EIR)"), money},
         {QStringLiteral("pokok"), QStringLiteral("Angsuran Pokok"), money},
         {QStringLiteral("bunga"), QStringLiteral("Bunga Kontraktual"), money},
         {QStringLiteral("amortisasi_eir"), QStringLiteral("Amortisasi dengan EIR"), money},
         {QStringLiteral("saldo_akhir_arus_kas"), QStringLiteral("Saldo Akhir Arus Kas Kredit"), money},
         {QStringLiteral("baki_debet_seharusnya"), QStringLiteral("Baki Debet Seharusnya"), money},
         {QStringLiteral("provisi"), QStringLiteral("Provisi"), money},
         {QStringLiteral("saldo_provisi"), QStringLiteral("Saldo Provisi"), money},
         {QStringLiteral("adm"), QStringLiteral("Adm"), money},
         {QStringLiteral("saldo_adm"), QStringLiteral("Saldo Adm"), money},
         {QStringLiteral("biaya"), QStringLiteral("Biaya"), money},
         {QStringLiteral("saldo_biaya"), QStringLiteral("Saldo Biaya"), money},
         {QStringLiteral("eir_provisi"), QStringLiteral("Eir Provisi"), money},
         {QStringLiteral("saldo_eir_provisi"), QStringLiteral("Saldo Eir Provisi"), money},
         {QStringLiteral("eir_adm"), QStringLiteral("Eir Adm"), money},
         {QStringLiteral("saldo_eir_adm"), QStringLiteral("Saldo Eir Adm"), money},
         {QStringLiteral("eir_biaya"), QStringLiteral("Eir Biaya"), money},
         {QStringLiteral("saldo_eir_biaya"), QStringLiteral("Saldo Eir Biaya"), money},
         {QStringLiteral("selisih_provisi"), QStringLiteral("Selisih Provisi"), money},
         {QStringLiteral("selisih_adm"), QStringLiteral("Selisih Adm"), money},
         {QStringLiteral("selisih_biaya"), QStringLiteral("Selisih Biaya"), money}});
    DBGridAmortised->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGridAmortised);
    MyQBukti.setObjectName(QStringLiteral("MyQBukti"));
    DBGridBukti = new zgrid::DataGrid(this);
    DBGridBukti->setObjectName(QStringLiteral("DBGridBukti"));
    DBGridBukti->setQuery(&MyQBukti);
    DBGridBukti->setColumns({{QStringLiteral("no_trans"), QStringLiteral("No. Trans")},
                             {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                             {QStringLiteral("estimasi_arus_kas"), QStringLiteral("Estimasi Arus Kas"), money},
                             {QStringLiteral("nilai_kini_arus_kas"), QStringLiteral("Nilai Kini Arus Kas"), money},
                             {QStringLiteral("saldo_awal_arus_kas"), QStringLiteral("Saldo Awal Arus Kas Kredit"), money},
                             {QStringLiteral("bunga_efektif"), QStringLiteral("Suku Bunga Efektif (EIR)"), money},
                             {QStringLiteral("pokok"), QStringLiteral("Angsuran Pokok"), money},
                             {QStringLiteral("bunga"), QStringLiteral("Tagihan Bunga"), money},
                             {QStringLiteral("saldo_akhir_arus_kas"), QStringLiteral("Saldo Akhir Arus Kas Kredit"), money},
                             {QStringLiteral("baki_debet_seharusnya"), QStringLiteral("Baki Debet Seharusnya"), money}});
    // Cells are not edited in place, because a changed flow also alters the present value, the
    // totals and the allowance. The double-click handler below takes the change through
    // setExpectedFlow, which keeps these together.
    DBGridBukti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGridBukti);

    auto* debitur = new QWidget(this);
    auto* dl = new QVBoxLayout(debitur);
    dl->addWidget(rek);
    auto* lower = new QHBoxLayout;
    lower->addWidget(bukti, 1);
    lower->addWidget(hasil, 1);
    dl->addLayout(lower);
    auto* amortised = new QWidget(this);
    auto* al = new QVBoxLayout(amortised);
    auto* rates = new QFormLayout;
    QLineEdit* bulan = addField("jml_eir_bulan");
    setTag(bulan, 1);
    bulan->setToolTip(QStringLiteral("EIR per Bulan"));
    QLineEdit* tahun = addField("jml_eir_tahun");
    setTag(tahun, 1);
    tahun->setToolTip(QStringLiteral("EIR per Tahun"));
    rates->addRow(QStringLiteral("EIR / Bulan"), bulan);
    rates->addRow(QStringLiteral("EIR / Tahun"), tahun);
    al->addLayout(rates);
    al->addWidget(DBGridAmortised, 1);
    auto* buktiPage = new QWidget(this);
    (new QVBoxLayout(buktiPage))->addWidget(DBGridBukti);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tab order is fixed by use: bt_simpanClick jumps to index 1 or 2 to show the grid that is
    // still empty.
    PageControl1->addTab(debitur, QStringLiteral("Data Debitur"));
    PageControl1->addTab(amortised, QStringLiteral("Amortised Cost"));
    PageControl1->addTab(buktiPage, QStringLiteral("Bukti Objektif Penurunan Nilai"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(ButtonRow({bt_proses, bt_simpan, bt_batal}));
    resize(1200, 700);

    connect(bt_search_rek, &QPushButton::clicked, this, &Tfr_EntryCKPNIndividual::bt_search_rekClick);
    // Leaving one of these three inputs is what triggers loading or checking; the handlers also
    // run when the value has not changed.
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    OnExit(tgl_periode, [this] { tgl_periodeExit(); });
    OnExit(estimasi_angsuran, [this] { estimasi_angsuranExit(); });
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_EntryCKPNIndividual::bt_prosesClick);
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_EntryCKPNIndividual::bt_simpanClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_EntryCKPNIndividual::bt_batalClick);
    connect(DBGridBukti, &zgrid::DataGrid::rowDoubleClicked, this, [this](int row) {
        // The row comes from the grid, so it is checked against the query before it is used as a
        // record position.
        if (row < 0 || row >= MyQBukti.rowCount())
            return;
        MyQBukti.setRecNo(row);
        // The number is fetched before the prompt opens, and from then on it identifies the row to
        // update, whatever happens to the current record.
        const int no_trans = MyQBukti.integer(QStringLiteral("no_trans"));
        const auto typed = AskText(QStringLiteral("Estimasi Arus Kas"), QStringLiteral("Estimasi Arus Kas"),
                                   MyQBukti.amount(QStringLiteral("estimasi_arus_kas")).toDisplay());
        // No value means that the prompt was cancelled, which changes nothing and needs no
        // message. Text that does not parse as an amount is reported below and also changes
        // nothing.
        if (!typed)
            return;
        const auto flow = Amount::parse(typed->trimmed());
        if (!flow) {
            ShowMsg(2, QStringLiteral("Estimasi Arus Kas tidak valid...!"));
            return;
        }
        setExpectedFlow(no_trans, *flow);
    });
    // Comes last because it uses widgets made above, among them the tabs and the period field.
    FormCreate();
}

Tfr_EntryCKPNIndividual::~Tfr_EntryCKPNIndividual()
{
    // The work table belongs to this window alone: it goes with it, after
    // the browser has copied what it stores.
    MyQAmortised.close();
    MyQBukti.close();
    // The name is empty if FormCreate has not set it, and without a name the DROP would not be a
    // valid statement.
    if (!CkpnWorkTable.isEmpty()) {
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + CkpnWorkTable);
        CkpnWorkTable.clear();
    }
}

// Registers the edit in fields_, through which field(), amount(), setAmount() and whole() find it
// by name. Names must be unique: a second insert under the same name replaces the first entry. The
// window is the parent and deletes the edit.
QLineEdit* Tfr_EntryCKPNIndividual::addField(const char* name, bool readOnly)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    fields_.insert(QString::fromLatin1(name), e);
    return e;
}

// Reads what the field shows, so a calculation uses the displayed precision. A name without a
// field gives a default Amount rather than an error, which means that a misspelt name goes
// unnoticed.
Amount Tfr_EntryCKPNIndividual::amount(const QString& name) const
{
    const QLineEdit* e = field(name);
    return e ? Amount::fromText(e->text()) : Amount();
}

// Does nothing for an unknown name. The text is written in display form, which amount() has to be
// able to read back.
void Tfr_EntryCKPNIndividual::setAmount(const QString& name, Amount value)
{
    if (QLineEdit* e = field(name))
        e->setText(value.toDisplay());
}

// Text that is not purely a number counts as 0, as does an empty or missing field: "12" gives 12,
// "12 x" gives 0.
int Tfr_EntryCKPNIndividual::whole(const QString& name) const
{
    const QLineEdit* e = field(name);
    return e ? e->text().trimmed().toInt() : 0;
}

void Tfr_EntryCKPNIndividual::FormCreate()
{
    Tfr_template::FormCreate();
    PageControl1->setCurrentIndex(0);
    tgl_periode->setDate(SystemDate);
    CkpnWorkTable = UserWorkTableName(QStringLiteral("MyT"));
    // Removes a table left under the same name, since the CREATE would otherwise fail on it. LIKE
    // copies columns and indexes but no rows, so the window starts with an empty schedule.
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + CkpnWorkTable);
    RunSQL(QStringLiteral("CREATE TABLE %1 LIKE %2.kre_jadwal_ckpn_individual").arg(CkpnWorkTable, DbName));
}

// Reads everything into local variables first and fills the fields only after the reads have
// succeeded, so a database error or an unknown account leaves the previous loan's figures as they
// were. The user has been told the reason when this returns false. The deferrals, collectibility
// and next instalment depend on the period field, hence the reload when that date changes.
bool Tfr_EntryCKPNIndividual::loadAccount(const QString& account)
{
    std::optional<loan::EirLoanFacts> l;
    loan::DeferralFigures d;
    const QDate period = tgl_periode->date();
    int kolek = 0, next = 0;
    try {
        zdb::SqlConnection& c = *MainConnection();
        l = loan::ReadEirLoan(c, account);
        if (l) {
            // From here on the number stored with the loan is used, not the one typed, and it also
            // replaces the typed text below.
            d = loan::ReadDeferrals(c, l->no_rekening, period);
            kolek = GetSQLValue(QStringLiteral("SELECT %1.get_kolek_bi(%2, %3)").arg(DbName, QuotedStr(l->no_rekening), SqlDate(period)))
                        .toInt();
            next = GetSQLValue(QStringLiteral("SELECT %1.get_next_angsuran(%2, %3)").arg(DbName, QuotedStr(l->no_rekening), SqlDate(period)))
                       .toInt();
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    if (!l) {
        ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
        if (no_rekening->isVisible())
            no_rekening->setFocus();
        return false;
    }
    no_rekening->setText(l->no_rekening);
    field(QStringLiteral("nm_produk"))->setText(l->nm_produk);
    field(QStringLiteral("nasabah_id"))->setText(l->nasabah_id);
    field(QStringLiteral("nm_nasabah"))->setText(l->nama_nasabah);
    field(QStringLiteral("alamat_nasabah"))->setText(l->alamat);
    setAmount(QStringLiteral("jml_pinjaman"), l->jml_pinjaman);
    field(QStringLiteral("jml_angsuran"))->setText(QString::number(l->jml_angsuran));
    field(QStringLiteral("tgl_realisasi"))->setText(l->tgl_realisasi.toString(QStringLiteral("dd/MM/yyyy")));
    field(QStringLiteral("tgl_jt_tempo"))->setText(l->tgl_jatuh_tempo.toString(QStringLiteral("dd/MM/yyyy")));
    // The bare code is kept apart because the field next to it shows code and name joined, and the
    // engine needs the code alone.
    CkpnTypeKredit = l->type_kredit;
    field(QStringLiteral("type_kredit"))->setText(l->type_kredit + QStringLiteral(" - ") + l->nm_type);
    setAmount(QStringLiteral("jml_sisa_pinjaman"), l->pokok_saldo_akhir);
    cb_typesukubunga->setCurrentIndex(l->flg_annuitas != 0 ? 1 : 0);
    field(QStringLiteral("suku_bunga_kredit"))->setText(rateText(l->suku_bunga_per_tahun));
    // For an annuity loan the contractual rate already is the effective one; for a flat loan the
    // separate suku_bunga_vs is shown.
    field(QStringLiteral("suku_bunga_kontraktual_efektif"))
        ->setText(rateText(l->flg_annuitas != 0 ? l->suku_bunga_per_tahun : l->suku_bunga_vs));
    setAmount(QStringLiteral("provisi"), d.provisi);
    setAmount(QStringLiteral("adm"), d.adm);
    setAmount(QStringLiteral("biaya_transaksi"), d.biaya);
    // Provision and administration fee reduce what was paid out, the transaction cost raises it:
    // 100,000,000 - 1,000,000 - 500,000 + 250,000 = 98,750,000. bt_prosesClick hands this figure
    // to the engine as the net amount disbursed.
    setAmount(QStringLiteral("dana_cair"), l->jml_pinjaman - d.provisi - d.adm + d.biaya);
    field(QStringLiteral("kolektibilitas"))->setText(QString::number(kolek));
    // The instalment before the next one due is taken as the last paid: a next instalment of 8
    // shows 7. The engine and the check of the estimate both read it from this field.
    field(QStringLiteral("angsuran_akhir_bayar"))->setText(QString::number(next - 1));
    field(QStringLiteral("tgl_tagih"))->setText(QString::number(l->tgl_tagihan));
    LabelPeriode->setText(QStringLiteral("Dihitung Pada Periode: ") + MonthNameId(period) + QStringLiteral(" - ")
                          + QString::number(period.year()));
    // One more than the term is allowed, so a loan of 12 instalments accepts 0 to 13. A higher
    // value left from another loan is lowered by the spin box itself. This has to happen before
    // tgl_periodeExit sets its proposal.
    estimasi_angsuran->setMaximum(l->jml_angsuran + 1);
    setAmount(QStringLiteral("amor_provisi"), d.amor_provisi);
    setAmount(QStringLiteral("amor_adm"), d.amor_adm);
    setAmount(QStringLiteral("amor_biaya_transaksi"), d.amor_biaya);
    setAmount(QStringLiteral("saldo_provisi"), d.saldo_provisi);
    setAmount(QStringLiteral("saldo_adm"), d.saldo_adm);
    setAmount(QStringLiteral("saldo_biaya_transaksi"), d.saldo_biaya);
    // The two dates are kept as dates so that bt_prosesClick need not parse the formatted text of
    // the fields.
    disbursement_ = l->tgl_realisasi;
    maturity_ = l->tgl_jatuh_tempo;
    MarkFieldsFilled();
    return true;
}

void Tfr_EntryCKPNIndividual::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    // The result can be ignored, because loadAccount has already shown the reason for a failure.
    if (!account.isEmpty())
        loadAccount(account);
}

void Tfr_EntryCKPNIndividual::tgl_periodeExit()
{
    const QString account = no_rekening->text().trimmed();
    // The loan must be loaded first: the spin box gets its upper limit there, and setValue at the
    // end is cut to that limit.
    if (account.isEmpty() || !loadAccount(account))
        return;
    try {
        CkpnLastInstalment = GetSQLValue(QStringLiteral("SELECT %1.get_last_ang_ke(%2, %3)")
                                             .arg(DbName, QuotedStr(account), SqlDate(tgl_periode->date())))
                                 .toInt();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Proposes the instalment after the last one: if get_last_ang_ke returns 5, the estimate
    // becomes 6. An estimate typed earlier is overwritten.
    estimasi_angsuran->setValue(CkpnLastInstalment + 1);
}

// Checks the estimate against the last paid instalment, the term and the last instalment as of the
// period, which is read afresh because account or date may have changed. Without an account the
// last one counts as 0.
void Tfr_EntryCKPNIndividual::estimasi_angsuranExit()
{
    const QString account = no_rekening->text().trimmed();
    int L = 0;
    try {
        if (!account.isEmpty())
            L = GetSQLValue(QStringLiteral("SELECT %1.get_last_ang_ke(%2, %3)")
                                .arg(DbName, QuotedStr(account), SqlDate(tgl_periode->date())))
                    .toInt();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    CkpnLastInstalment = L;
    const auto check = loan::rules::CheckRecoveryInstalment(estimasi_angsuran->value(), whole(QStringLiteral("angsuran_akhir_bayar")),
                                                            whole(QStringLiteral("jml_angsuran")), L);
    if (check.ok())
        return;
    ShowMsg(2, check.warning);
    // The rule may warn without offering a better value; the user's entry then stays as typed.
    if (check.corrected)
        estimasi_angsuran->setValue(*check.corrected);
}

void Tfr_EntryCKPNIndividual::bt_search_rekClick()
{
    // The condition is appended to the picker's own query and therefore starts with AND. It offers
    // verified loans with principal outstanding and a collectibility of 3 or more, judged on
    // SystemDate and not on the period chosen in this window.
    const auto picked = loan::PickLoan(this, QStringLiteral(" AND verifikasi=\"1\"  AND pokok_saldo_akhir > 0 AND %1.get_kolek_bi(no_rekening,%2) >= 3")
                                                 .arg(DbName, SqlDate(SystemDate)));
    if (!picked)
        return;
    if (picked->verifikasi.trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    if (!loadAccount(picked->no_rekening.trimmed()))
        return;
    // Must follow loadAccount, which fills the customer number that is read here.
    loan::WarnPendingCustomerChange(field(QStringLiteral("nasabah_id"))->text());
}

// Recomputes the figures that derive from other fields, so it must run after those have been set.
// A carrying amount of 100,000,000 and a present value of 80,000,000 give an allowance of
// 20,000,000. A difference may be negative and is shown as it is.
void Tfr_EntryCKPNIndividual::dependents()
{
    setAmount(QStringLiteral("jml_ckpn"), amount(QStringLiteral("jml_sblm_penurunan")) - amount(QStringLiteral("jml_arus_kas_masa_datang")));
    for (const char* fee : {"provisi", "adm", "biaya"}) {
        const QString f = QString::fromLatin1(fee);
        setAmount(QStringLiteral("jml_selisih_") + f, amount(QStringLiteral("jml_") + f) - amount(QStringLiteral("jml_eir_") + f));
    }
    const double bulan = field(QStringLiteral("jml_eir_bulan"))->text().toDouble();
    // A plain multiplication without compounding: 1.5 per month is shown as 18.000000 per year.
    field(QStringLiteral("jml_eir_tahun"))->setText(rateText(bulan * 12.0));
}

// Sets the SQL anew each time, since the account is part of the text, and reopens both queries so
// that the grids show the current rows. Both read the same work table and differ only in the code.
// They are opened independently: a failure of the first does not keep the second from being shown.
void Tfr_EntryCKPNIndividual::showSchedules()
{
    const QString account = QuotedStr(no_rekening->text().trimmed());
    MyQAmortised.setSql(StatementPrefix()
                        + QStringLiteral("SELECT * FROM %1 WHERE my_kode_trans=200 and  no_rekening = %2 ORDER BY no_trans")
                              .arg(CkpnWorkTable, account));
    MyQBukti.setSql(StatementPrefix()
                    + QStringLiteral("SELECT * FROM %1 WHERE my_kode_trans=300 and  no_rekening = %2 ORDER BY no_trans")
                          .arg(CkpnWorkTable, account));
    if (!MyQAmortised.open())
        ShowMsg(2, MyQAmortised.errorText());
    if (!MyQBukti.open())
        ShowMsg(2, MyQBukti.errorText());
}

// Takes its input from the fields as loaded, without reading the loan again. The results are shown
// only after the transaction has ended without a refusal.
void Tfr_EntryCKPNIndividual::bt_prosesClick()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty()) {
        ShowMsg(2, QStringLiteral("No Rekening belum di definisikan !"));
        return;
    }
    loan::rules::CkpnInput in;
    in.loanTypeCode = CkpnTypeKredit;
    in.principal = amount(QStringLiteral("jml_pinjaman"));
    // Calculated in loadAccount from the loan amount and the three fees passed on below, so these
    // values belong together.
    in.netDisbursed = amount(QStringLiteral("dana_cair"));
    in.provision = amount(QStringLiteral("provisi"));
    in.adminFee = amount(QStringLiteral("adm"));
    in.transactionCost = amount(QStringLiteral("biaya_transaksi"));
    in.billingDay = whole(QStringLiteral("tgl_tagih"));
    in.term = whole(QStringLiteral("jml_angsuran"));
    in.rateType = cb_typesukubunga->currentIndex();
    in.disbursementDate = disbursement_;
    loan::CkpnAssessment assessment;
    assessment.lastPaidInstalment = whole(QStringLiteral("angsuran_akhir_bayar"));
    assessment.estimatedInstalment = estimasi_angsuran->value();
    assessment.assessmentDate = tgl_periode->date();
    assessment.maturityDate = maturity_;
    loan::SavedCkpn saved;
    // `saved` is captured by reference to carry the schedule out of the transaction. Returning its
    // error is what tells InOneTransaction that the work was refused; an empty text lets it finish
    // normally.
    const QString refusal = loan::InOneTransaction([&](zdb::SqlConnection& c) {
        saved = loan::BuildCkpnSchedule(c, CkpnWorkTable, account, in, loan::CkpnMode::Impairment, assessment);
        return saved.error;
    });
    if (!refusal.isEmpty()) {
        // The figures and grids stay as they were; nothing counts as computed.
        ShowMsg(2, refusal);
        return;
    }
    const auto& s = saved.schedule;
    // The engine gives a fraction and the field holds a percentage: 0.0125 becomes "1.250000".
    // setExpectedFlow later reads the rate back in percent.
    field(QStringLiteral("jml_eir_bulan"))->setText(rateText(s.periodicRate * 100.0));
    setAmount(QStringLiteral("jml_sblm_penurunan"), s.carryingAmount);
    setAmount(QStringLiteral("jml_arus_kas_masa_datang"), s.presentValue);
    setAmount(QStringLiteral("jml_eir_provisi"), s.sumEirProvisi);
    setAmount(QStringLiteral("jml_eir_adm"), s.sumEirAdm);
    setAmount(QStringLiteral("jml_eir_biaya"), s.sumEirBiaya);
    // The straight-line column comes from the amortisation to date that loadAccount read for the
    // period, not from the engine. Together with the effective-interest sums above it yields the
    // differences.
    setAmount(QStringLiteral("jml_provisi"), amount(QStringLiteral("amor_provisi")));
    setAmount(QStringLiteral("jml_adm"), amount(QStringLiteral("amor_adm")));
    setAmount(QStringLiteral("jml_biaya"), amount(QStringLiteral("amor_biaya_transaksi")));
    // Runs after the figures above are in place, as it reads them back from the fields.
    dependents();
    showSchedules();
    CkpnComputed = true;
    ShowMsg(1, QStringLiteral("Proses CKPN Berhasil...!"));
}

// Changes one estimate row in the work table and carries the effect through: present value of the
// row, total, allowance, grids. The carrying amount and the other rows are not recalculated.
void Tfr_EntryCKPNIndividual::setExpectedFlow(int no_trans, Amount flow)
{
    const QString account = QuotedStr(no_rekening->text().trimmed());
    QString set = QStringLiteral("estimasi_arus_kas=%1").arg(flow.toSql(2));
    const double rate = field(QStringLiteral("jml_eir_bulan"))->text().toDouble();
    // When the rule gives no present value, only the flow is updated and the row keeps the present
    // value it had.
    if (const auto pv = loan::rules::RepricedPresentValue(flow, rate, no_trans, whole(QStringLiteral("angsuran_akhir_bayar"))))
        set += QStringLiteral(", nilai_kini_arus_kas=%1").arg(pv->toSql(2));
    // Code 300 must be part of the condition so that a code-200 row with the same no_trans is not
    // changed as well. If the update fails, totals and grids are left alone.
    if (!RunSQL(QStringLiteral("UPDATE %1 SET %2 WHERE no_rekening=%3 AND my_kode_trans=300 AND no_trans=%4")
                    .arg(CkpnWorkTable, set, account,
                         QString::number(no_trans)))) {
        ShowMsg(2, QStringLiteral("Estimasi Arus Kas tidak tersimpan...!"));
        return;
    }
    setTag(1);
    // Sums from the table, so the update must have been made before; the grids are reopened
    // afterwards for the same reason.
    sumPresentValues();
    showSchedules();
}

// Rows of 30,000,000 and 50,000,000 give a present value of 80,000,000, which lowers a carrying
// amount of 100,000,000 to an allowance of 20,000,000. IFNULL turns the NULL of a sum over no rows
// into 0. If the query fails, the old total stays and the dependent figures are worked out from
// it.
void Tfr_EntryCKPNIndividual::sumPresentValues()
{
    try {
        setAmount(QStringLiteral("jml_arus_kas_masa_datang"),
                  Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(SUM(nilai_kini_arus_kas), 0) FROM %1 WHERE "
                                                              "my_kode_trans=300 AND no_rekening=%2")
                                                   .arg(CkpnWorkTable, QuotedStr(no_rekening->text().trimmed())))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    dependents();
}

// Writes nothing to the loan tables; it checks that the entry is complete and closes the window
// with Accepted.
void Tfr_EntryCKPNIndividual::bt_simpanClick()
{
    if (!CheckRequiredFields())
        return;
    // A query that was never opened is not active, which is the case until the process button has
    // succeeded, so both conditions are needed. The matching tab is brought forward to show what
    // is lacking.
    if (!MyQAmortised.isActive() || MyQAmortised.isEmpty()) {
        ShowMsg(2, QStringLiteral("Amortised Cost, Masih kosong...!"));
        PageControl1->setCurrentIndex(1);
        return;
    }
    if (!MyQBukti.isActive() || MyQBukti.isEmpty()) {
        ShowMsg(2, QStringLiteral("Bukti Objektif Penurunan Nilai, Masih kosong...!"));
        PageControl1->setCurrentIndex(2);
        return;
    }
    setTag(2);
    CkpnComputed = true;
    // Calls the base class directly and so passes by this class's own done(), which would close
    // the two queries; after a save it is the destructor that closes them.
    Tfr_template::done(QDialog::Accepted);
}

void Tfr_EntryCKPNIndividual::bt_batalClick()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    reject();
}

// Closing with a result other than Accepted asks first, and if the user declines, the window stays
// open with its queries still active. They are closed only once it is certain that the window
// goes.
void Tfr_EntryCKPNIndividual::done(int r)
{
    if (r != QDialog::Accepted && !ConfirmDiscardChanges())
        return;
    MyQAmortised.close();
    MyQBukti.close();
    Tfr_template::done(r);
}
