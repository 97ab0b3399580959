/*
 * Turns entered loan terms into a trial repayment schedule, shown in a grid with its totals and
 * the amount left after deductions, and printable. Choosing a product selects its default type,
 * and the type decides which margin, rate and stage fields are in use. Edits run small follow-up
 * handlers, while the reset button checks the entries, gathers the fields into one input, runs the
 * schedule engine and hands the rows to a query of literals that both grid and report read. The
 * widgets themselves hold the state, together with SimRate, so anything the engine must see has to
 * be written there before readInput() runs. Printing needs a schedule that was built first.
 */
#include "loan/SimulasiKredit.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/LoanSchedule.h"
#include "loan/StoreSql.h"
#include "loan/rules/Rounding.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace loan::rules;

namespace {

// Compared exactly, so a setting of "ya" or "YA " counts as off.
const QString kYa = QStringLiteral("YA");

// The types the simulation offers.
const QStringList kSimulationTypes = {
    QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500"),
    QStringLiteral("700"), QStringLiteral("710"), QStringLiteral("730"), QStringLiteral("740"), QStringLiteral("760"),
    QStringLiteral("761"), QStringLiteral("762"), QStringLiteral("763"), QStringLiteral("770"), QStringLiteral("780")};

// A deduction field with its caption setting and its report parameters.
struct SimDeduction {
    // Becomes the object name of the widget. It does not serve to find the widget: the rows of the
    // table and the fields are paired by position.
    const char* field;
    // Key under which FormCreate() looks up the caption; labelDefault is the caption until then,
    // and the fallback for that lookup.
    const char* setting;
    const char* labelDefault;
    // Report parameter that receives the amount; labelParameter receives the caption as it stands
    // on the screen, so a renamed deduction prints under its new name.
    const char* amountParameter;
    const char* labelParameter;
};
// The order is binding: cutFields in buildControls() and the list from deductionFields() must run
// in the same order and have the same length of 19. FormCreate() and SimulationReport() pair them
// by index, so inserting a row here alone would put captions and printed amounts on the wrong
// fields.
const SimDeduction kSimDeductions[] = {
    {"jml_provisi", "NAMA_KRE_POT_PROVISI", "Provisi", "cProvisi", "cLabelPotProvisi"},
    {"jml_adm", "NAMA_KRE_POT_ADM", "Adm", "cAdm", "cLabelPotAdm"},
    {"jml_materai", "NAMA_KRE_POT_MATERAI", "Materai", "cMaterai", "cLabelPotMaterai"},
    {"jml_tab_wajib", "NAMA_KRE_POT_TAB_WAJIB", "Tab. Wajib", "cTabWajib", "cLabelPotTabWajib"},
    {"jml_biaya_transaksi", "NAMA_KRE_POT_BIAYA_TRANSAKSI", "Biaya Transaksi", "cBiayaTransaksi",
     "cLabelPotBiayaTransaksi"},
    {"jml_pot_foto", "NAMA_KRE_POT_FOTO", "Foto", "cFoto", "cLabelPotFoto"},
    {"jml_pot_notaris", "NAMA_KRE_POT_NOTARIS", "Notaris", "cNotaris", "cLabelPotNotaris"},
    {"jml_pot_ass_motor", "NAMA_KRE_POT_1", "Ass Motor", "cAssMotor", "cLabelPot1"},
    {"jml_pot_ass_mobil", "NAMA_KRE_POT_2", "Ass Mobil", "cAssMobil", "cLabelPot2"},
    {"jml_pot_fiducia", "NAMA_KRE_POT_3", "Fiducia", "cFiducia", "cLabelPot3"},
    {"jml_pot_ass_rumah", "NAMA_KRE_POT_4", "Ass Rumah", "cAssRumah", "cLabelPot4"},
    {"jml_pot_5", "NAMA_KRE_POT_5", "Ass Jiwa", "cPotongan5", "cLabelPot5"},
    {"jml_pot_6", "NAMA_KRE_POT_6", "Potongan 6", "cPotongan6", "cLabelPot6"},
    {"jml_pot_7", "NAMA_KRE_POT_7", "Potongan 7", "cPotongan7", "cLabelPot7"},
    {"jml_pot_8", "NAMA_KRE_POT_8", "Potongan 8", "cPotongan8", "cLabelPot8"},
    {"jml_pot_9", "NAMA_KRE_POT_9", "Potongan 9", "cPotongan9", "cLabelPot9"},
    {"jml_pot_10", "NAMA_KRE_POT_10", "Potongan 10", "cPotongan10", "cLabelPot10"},
    {"jml_pot_11", "NAMA_KRE_POT_11", "Potongan 11", "cPotongan11", "cLabelPot11"},
    {"jml_pot_12", "NAMA_KRE_POT_12", "Potongan 12", "cPotongan12", "cLabelPot12"},
};

// The fields hold numbers as the screen shows them ("1,234.56"); a blank
// or unreadable text counts as 0.
Amount simAmountOf(const QLineEdit* e) { return Amount::fromText(e->text()); }
// setText() does not emit textEdited or editingFinished. That lets the handlers below write into
// each other's fields without setting each other off again.
void simSetAmount(QLineEdit* e, Amount a, int decimals = 2) { e->setText(a.toDisplay(decimals)); }
// The whole part of the number typed (truncated toward zero).
int simWholeOf(const QLineEdit* e) { return static_cast<int>(Amount::fromText(e->text()).wholePart()); }
void simSetWhole(QLineEdit* e, int n) { e->setText(QString::number(n)); }
// Commas are dropped as thousands separators, so "1,234.5" reads as 1234.5 and "12,5" as 125, not
// twelve and a half. Blank or unreadable text gives 0.
double simRateOf(const QLineEdit* e)
{
    QString text = e->text().trimmed();
    text.remove(u',');
    return text.toDouble();
}
// Rates with seven decimals, as the rate fields show them.
void simSetRate(QLineEdit* e, double rate) { e->setText(QString::number(rate, 'f', 7)); }

// Reads a numeric setting, and falls back to the default when the stored text is not a whole
// number, for instance blank or "25a". Surrounding spaces are tolerated.
int simSettingNumber(const QString& key, const QString& defaultValue)
{
    bool ok = false;
    const int n = GetParam(key, defaultValue).trimmed().toInt(&ok);
    return ok ? n : defaultValue.toInt();
}

// The rows of the shown schedule as a query of literal rows: the grid, the
// printout and the preview's export read them like any query, and nothing
// is written. Values are numbers and dates formatted here.
QString scheduleRowsSql(const std::vector<JadwalAngsuranRow>& rows)
{
    QString sql;
    // Room for about 200 characters a row, so that a long schedule does not make the string grow
    // again and again.
    sql.reserve(int(rows.size()) * 200 + 200);
    sql += QStringLiteral("SELECT * FROM (");
    // With no rows a SELECT is still needed to give the derived table its columns. WHERE 1 = 0
    // keeps it empty, and the names and types must match those of the filled form, because the
    // grid looks columns up by these names.
    if (rows.empty()) {
        sql += QStringLiteral("SELECT CAST(NULL AS DATE) AS tgl_trans, 0 AS angsuran_ke, CAST(0 AS DECIMAL(20,2)) AS "
                              "angsuran_pokok, CAST(0 AS DECIMAL(20,2)) AS angsuran_bunga, CAST(0 AS DECIMAL(20,2)) AS "
                              "jumlah, CAST(0 AS DECIMAL(20,2)) AS os_pokok FROM DUAL WHERE 1 = 0");
    }
    bool first = true;
    for (const JadwalAngsuranRow& r : rows) {
        // Only the first SELECT names its columns: a UNION ALL takes the names of the result from
        // its first branch, so the aliases are left out of the later ones to keep the statement
        // short.
        sql += first ? QStringLiteral("SELECT CAST(") : QStringLiteral(" UNION ALL SELECT CAST(");
        loan::store::AppendDate(sql, r.tgl_trans);
        sql += QStringLiteral(" AS DATE)");
        sql += first ? QStringLiteral(" AS tgl_trans, ") : QStringLiteral(", ");
        loan::store::AppendInt(sql, r.angsuran_ke);
        if (first)
            sql += QStringLiteral(" AS angsuran_ke");
        // names and values are paired by index, and the order of the columns must be the same in
        // each branch, since UNION ALL matches columns by position.
        const char* names[] = {"angsuran_pokok", "angsuran_bunga", "jumlah", "os_pokok"};
        const Amount values[] = {r.angsuran_pokok, r.angsuran_bunga, r.jumlah, r.os_pokok};
        for (int i = 0; i < 4; ++i) {
            sql += QStringLiteral(", CAST(");
            loan::store::AppendNum(sql, values[i]);
            sql += QStringLiteral(" AS DECIMAL(20,2))");
            if (first)
                sql += QStringLiteral(" AS ") + QLatin1String(names[i]);
        }
        first = false;
    }
    // A UNION ALL promises no order of its own, so the rows are sorted outside the derived table,
    // which MySQL-style SQL requires to have an alias (j).
    sql += QStringLiteral(") j ORDER BY angsuran_ke");
    return sql;
}

// The name given here becomes the object name. Numbers are right-aligned, and the width is a
// maximum, so that short fields such as counts stay narrow in a stretching grid.
QLineEdit* simNumberField(QWidget* parent, const char* name, int width = 120)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(width);
    return e;
}

}  // namespace

// The order matters: the schedule query gets its empty statement before the grid is bound to it in
// buildControls(), and FormCreate() comes last because it writes to the grid, the lists and the
// captions that buildControls() makes.
Tfr_SimulasiKredit::Tfr_SimulasiKredit(QWidget* parent)
    : Tfr_template(parent), MyQJadwalAngsuran(MainConnection()), MyQProduk(MainConnection()),
      MyQTypeKredit(MainConnection()), MyQSatuanWaktu(MainConnection())
{
    setObjectName(QStringLiteral("fr_SimulasiKredit"));
    MyQJadwalAngsuran.setObjectName(QStringLiteral("MyQJadwalAngsuran"));
    MyQJadwalAngsuran.setSql(scheduleRowsSql({}));
    buildControls();
    FormCreate();
}

void Tfr_SimulasiKredit::buildControls()
{
    setSizeGripEnabled(true);
    // Puts a caption and its field on one grid row and records the pair in captions_. setShown()
    // depends on that record to hide the caption along with the field; a field placed without
    // addRow() has to be recorded by hand, as the deductions below are.
    auto addRow = [this](QGridLayout* grid, int row, const QString& caption, QWidget* field, QWidget* extra = nullptr) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        if (extra) {
            auto* box = new QHBoxLayout;
            box->addWidget(field);
            box->addWidget(extra);
            box->addStretch(1);
            grid->addLayout(box, row, 1);
        } else {
            grid->addWidget(field, row, 1);
        }
        captions_.insert(field, label);
        return label;
    };
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setMinimumWidth(260);
        return c;
    };
    auto check = [this](const char* name, const char* caption) {
        auto* c = new QCheckBox(QString::fromLatin1(caption), this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    auto date = [this](const char* name) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };

    // The loan.
    auto* loanBox = new QGroupBox(QStringLiteral("Data Pinjaman"), this);
    auto* loanGrid = new QGridLayout(loanBox);
    chk_produk = check("chk_produk", "Produk Kredit");
    chk_produk->setChecked(true);
    cb_produk = combo("cb_produk");
    loanGrid->addWidget(chk_produk, 0, 0);
    loanGrid->addWidget(cb_produk, 0, 1);
    cb_typekredit = combo("cb_typekredit");
    // Matches chk_produk, which starts checked: the type then comes from the product.
    // chk_produkClick() swaps which of the two lists can be used.
    cb_typekredit->setEnabled(false);
    addRow(loanGrid, 1, QStringLiteral("Type Angsuran"), cb_typekredit);
    jml_pinjaman = simNumberField(this, "jml_pinjaman", 160);
    addRow(loanGrid, 2, QStringLiteral("Jm Pokok Pinjaman"), jml_pinjaman);
    jml_angsuran = simNumberField(this, "jml_angsuran", 60);
    freq_tagihan = simNumberField(this, "freq_tagihan", 40);
    freq_tagihan->setToolTip(QStringLiteral("Frekuensi Tagihan"));
    auto* perLabel = new QLabel(QStringLiteral("Frekuensi"), this);
    auto* instalmentBox = new QHBoxLayout;
    instalmentBox->addWidget(jml_angsuran);
    instalmentBox->addWidget(perLabel);
    instalmentBox->addWidget(freq_tagihan);
    instalmentBox->addStretch(1);
    auto* instalmentLabel = new QLabel(QStringLiteral("Jml Angsuran/Tagihan"), this);
    loanGrid->addWidget(instalmentLabel, 3, 0);
    loanGrid->addLayout(instalmentBox, 3, 1);
    cb_satuanwaktu = combo("cb_satuanwaktu");
    cb_satuanwaktu->setMinimumWidth(140);
    chk_is_advance = check("chk_is_advance", "In Advance");
    addRow(loanGrid, 4, QStringLiteral("Satuan Waktu"), cb_satuanwaktu, chk_is_advance);
    nama_calon = new QLineEdit(this);
    nama_calon->setObjectName(QStringLiteral("nama_calon"));
    nama_calon->setMaxLength(100);
    addRow(loanGrid, 5, QStringLiteral("Nama Calon Nasabah"), nama_calon);
    loanGrid->setRowStretch(6, 1);

    // Dates and rates.
    auto* rateBox = new QGroupBox(QStringLiteral("Tanggal dan Suku Bunga"), this);
    auto* rateGrid = new QGridLayout(rateBox);
    tgl_cair = date("tgl_cair");
    addRow(rateGrid, 0, QStringLiteral("Tgl Pencairan"), tgl_cair);
    tgl_jt_tempo = date("tgl_jt_tempo");
    addRow(rateGrid, 1, QStringLiteral("Tgl Jatuh Tempo"), tgl_jt_tempo);
    tgl_tagih = simNumberField(this, "tgl_tagih", 40);
    // The validator restrains typing only. Values that the code writes with setText() do not pass
    // through it.
    tgl_tagih->setValidator(new QIntValidator(1, 31, tgl_tagih));
    addRow(rateGrid, 2, QStringLiteral("Tgl Tagihan"), tgl_tagih);
    grace_periode = simNumberField(this, "grace_periode", 40);
    addRow(rateGrid, 3, QStringLiteral("Grace Periode"), grace_periode);
    rd_flat = new QRadioButton(QStringLiteral("Suku Bunga Flat"), this);
    rd_flat->setObjectName(QStringLiteral("rd_flat"));
    rd_annuitas = new QRadioButton(QStringLiteral("Suku Bunga Annuitas"), this);
    rd_annuitas->setObjectName(QStringLiteral("rd_annuitas"));
    jml_suku_bunga = simNumberField(this, "jml_suku_bunga");
    lbl_persen_flat = new QLabel(QStringLiteral("% Per Thn"), this);
    jml_suku_bunga_annuitas = simNumberField(this, "jml_suku_bunga_annuitas");
    auto* flatBox = new QHBoxLayout;
    flatBox->addWidget(jml_suku_bunga);
    flatBox->addWidget(lbl_persen_flat);
    flatBox->addStretch(1);
    rateGrid->addWidget(rd_flat, 4, 0);
    rateGrid->addLayout(flatBox, 4, 1);
    auto* annuityBox = new QHBoxLayout;
    annuityBox->addWidget(jml_suku_bunga_annuitas);
    annuityBox->addWidget(new QLabel(QStringLiteral("% Per Thn"), this));
    annuityBox->addStretch(1);
    rateGrid->addWidget(rd_annuitas, 5, 0);
    rateGrid->addLayout(annuityBox, 5, 1);
    jml_markup = simNumberField(this, "jml_markup", 160);
    addRow(rateGrid, 6, QStringLiteral("Jml MarkUp/Margin"), jml_markup);
    jml_nominal_angsuran = simNumberField(this, "jml_nominal_angsuran", 160);
    addRow(rateGrid, 7, QStringLiteral("Jml Nominal Angsuran"), jml_nominal_angsuran);
    rateGrid->setRowStretch(8, 1);

    // Stages of the staged types, shown by the type.
    stageBox_ = new QGroupBox(QStringLiteral("Tahapan"), this);
    auto* stageBox = stageBox_;
    auto* stageGrid = new QGridLayout(stageBox);
    jml_suku_bunga2 = simNumberField(this, "jml_suku_bunga2");
    jml_suku_bunga2->setToolTip(QStringLiteral("Suku Bunga Tahap 2"));
    addRow(stageGrid, 0, QStringLiteral("Suku Bunga Tahap 2"), jml_suku_bunga2);
    jml_suku_bunga3 = simNumberField(this, "jml_suku_bunga3");
    jml_suku_bunga3->setToolTip(QStringLiteral("Suku Bunga Tahap 3"));
    addRow(stageGrid, 1, QStringLiteral("Suku Bunga Tahap 3"), jml_suku_bunga3);
    // Pointers to the member pointers, so that the loop can create the widgets of the three stages
    // and store them in the members in one go.
    QLineEdit** shares[] = {&persen_pokok1, &persen_pokok2, &persen_pokok3};
    QLineEdit** counts[] = {&jml_angsuran1, &jml_angsuran2, &jml_angsuran3};
    QLineEdit** principals[] = {&jml_pinjaman1, &jml_pinjaman2, &jml_pinjaman3};
    for (int k = 0; k < 3; ++k) {
        const QByteArray n = QByteArray::number(k + 1);
        *shares[k] = simNumberField(this, ("persen_pokok" + n).constData(), 70);
        (*shares[k])->setToolTip(QStringLiteral("Persen Pokok Tahap %1").arg(k + 1));
        *counts[k] = simNumberField(this, ("jml_angsuran" + n).constData(), 50);
        *principals[k] = simNumberField(this, ("jml_pinjaman" + n).constData(), 140);
        (*principals[k])->setReadOnly(true);
        (*principals[k])->setFocusPolicy(Qt::NoFocus);
        // Each stage takes three rows after the two rate rows: stage 1 uses rows 2 to 4, stage 2
        // rows 5 to 7 and stage 3 rows 8 to 10, which leaves row 11 for jml_angsuran_per.
        addRow(stageGrid, 2 + 3 * k, QStringLiteral("Pokok Tahap %1 (%)").arg(k + 1), *shares[k]);
        addRow(stageGrid, 3 + 3 * k, QStringLiteral("Angsuran Tahap %1").arg(k + 1), *counts[k]);
        addRow(stageGrid, 4 + 3 * k, QStringLiteral("Jml Pokok Tahap %1").arg(k + 1), *principals[k]);
    }
    jml_angsuran_per = simNumberField(this, "jml_angsuran_per", 50);
    addRow(stageGrid, 11, QStringLiteral("Angsuran Per"), jml_angsuran_per);
    stageGrid->setRowStretch(12, 1);

    // Deductions at disbursement.
    panel_potongan = new QGroupBox(QStringLiteral("Potongan-potongan"), this);
    panel_potongan->setObjectName(QStringLiteral("panel_potongan"));
    auto* cutGrid = new QGridLayout(panel_potongan);
    // Must follow the order of kSimDeductions, because the loop takes the object name and the
    // caption from the table row with the same index.
    QLineEdit** cutFields[] = {&jml_provisi, &jml_adm, &jml_materai, &jml_tab_wajib, &jml_biaya_transaksi,
                               &jml_pot_foto, &jml_pot_notaris, &jml_pot_ass_motor, &jml_pot_ass_mobil,
                               &jml_pot_fiducia, &jml_pot_ass_rumah, &jml_pot_5, &jml_pot_6, &jml_pot_7,
                               &jml_pot_8, &jml_pot_9, &jml_pot_10, &jml_pot_11, &jml_pot_12};
    constexpr int kCutRows = 7;
    for (int i = 0; i < 19; ++i) {
        *cutFields[i] = simNumberField(this, kSimDeductions[i].field, 130);
        auto* label = new QLabel(QString::fromLatin1(kSimDeductions[i].labelDefault), this);
        label->setBuddy(*cutFields[i]);
        captions_.insert(*cutFields[i], label);
        const int row = i % kCutRows;
        // Seven deductions stand below each other, and each block is three grid columns wide:
        // caption, amount and percentage. Index 7 therefore starts at row 0, column 3, and the
        // last, index 18, lands at row 4, column 6.
        const int column = (i / kCutRows) * 3;
        cutGrid->addWidget(label, row, column);
        cutGrid->addWidget(*cutFields[i], row, column + 1);
    }
    jml_persen_provisi = simNumberField(this, "jml_persen_provisi", 70);
    jml_persen_adm = simNumberField(this, "jml_persen_adm", 70);
    jml_persen_biaya = simNumberField(this, "jml_persen_biaya", 70);
    for (QLineEdit* pct : {jml_persen_provisi, jml_persen_adm, jml_persen_biaya})
        pct->setToolTip(QStringLiteral("%"));
    // The rows 0, 1 and 4 are the table positions of jml_provisi, jml_adm and jml_biaya_transaksi,
    // so each percentage stands beside its own amount. Moving one of these deductions in the table
    // means changing its row here too.
    cutGrid->addWidget(jml_persen_provisi, 0, 2);
    cutGrid->addWidget(jml_persen_adm, 1, 2);
    cutGrid->addWidget(jml_persen_biaya, 4, 2);
    panel_potongan->hide();

    // Schedule and totals.
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQJadwalAngsuran);
    DBGrid1->setColumns({{QStringLiteral("tgl_trans"), QStringLiteral("Tgl. Jt. Tempo")},
                         {QStringLiteral("angsuran_ke"), QStringLiteral("Angsuran Ke")},
                         {QStringLiteral("angsuran_pokok"), QStringLiteral("Jumlah Pokok"), zgrid::CellFormat::Amount},
                         {QStringLiteral("angsuran_bunga"), QStringLiteral("Jumlah Bunga"), zgrid::CellFormat::Amount},
                         {QStringLiteral("jumlah"), QStringLiteral("Jumlah Angsuran"), zgrid::CellFormat::Amount},
                         {QStringLiteral("os_pokok"), QStringLiteral("Baki Debet"), zgrid::CellFormat::Amount}});
    // Columns 2 to 5 are the four amounts; the date and the instalment number keep the grid's own
    // width.
    for (int c = 2; c < 6; ++c)
        DBGrid1->setColumnWidth(c, 150);
    jml_pokok = simNumberField(this, "jml_pokok", 150);
    jml_bunga = simNumberField(this, "jml_bunga", 150);
    jml_diterima = simNumberField(this, "jml_diterima", 160);
    for (QLineEdit* out : {jml_pokok, jml_bunga, jml_diterima}) {
        out->setReadOnly(true);
        out->setFocusPolicy(Qt::NoFocus);
    }
    chk_rinci = check("chk_rinci", "Cetak dengan Rincian Angsuran");
    chk_potongan = check("chk_potongan", "Cetak dengan Rincian Potongan");
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Jumlah"), this));
    totals->addWidget(jml_pokok);
    totals->addWidget(jml_bunga);
    totals->addSpacing(16);
    totals->addWidget(new QLabel(QStringLiteral("Jumlah yang diterima"), this));
    totals->addWidget(jml_diterima);
    totals->addStretch(1);
    totals->addWidget(chk_rinci);
    totals->addWidget(chk_potongan);

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // In a dialog a push button is an auto-default by default, so Enter in an input field
        // could press one. Turning this off keeps Enter from starting a calculation or a print.
        b->setAutoDefault(false);
        return b;
    };
    bt_potongan = button("bt_potongan", "Potongan-potongan");
    bt_reset_jadwal = button("bt_reset_jadwal", "Reset Jadwal");
    bt_print = button("bt_print", "Cetak");
    bt_close = button("bt_close", "&Close");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_potongan);
    buttons->addStretch(1);
    buttons->addWidget(bt_reset_jadwal);
    buttons->addWidget(bt_print);
    buttons->addWidget(bt_close);

    auto* top = new QHBoxLayout;
    top->addWidget(loanBox, 3);
    top->addWidget(rateBox, 3);
    top->addWidget(stageBox, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(panel_potongan);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);
    resize(1180, 760);

    const QList<QWidget*> tabOrder = {chk_produk, cb_produk, cb_typekredit, jml_pinjaman, jml_angsuran, freq_tagihan,
                          cb_satuanwaktu, chk_is_advance, nama_calon, tgl_cair, tgl_jt_tempo, tgl_tagih, grace_periode,
                          rd_flat, jml_suku_bunga, rd_annuitas, jml_suku_bunga_annuitas, jml_markup,
                          jml_nominal_angsuran, jml_suku_bunga2, jml_suku_bunga3, persen_pokok1, jml_angsuran1,
                          persen_pokok2, jml_angsuran2, persen_pokok3, jml_angsuran3, jml_angsuran_per,
                          bt_reset_jadwal, bt_print, bt_close};
    // setTabOrder() links two widgets at a time, so the chain is built from neighbours. Each
    // widget must exist by now.
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Amounts are shown with thousands and two decimals once left.
    for (QLineEdit* e : deductionFields())
        connect(e, &QLineEdit::editingFinished, e, [e] { simSetAmount(e, simAmountOf(e)); });
    for (QLineEdit* e : {jml_pinjaman, jml_markup, jml_nominal_angsuran})
        connect(e, &QLineEdit::editingFinished, e, [e] { simSetAmount(e, simAmountOf(e)); });
    // Percentages keep four decimals, the same as feeLeft() writes, so that leaving the field does
    // not cut a computed percentage down to two.
    for (QLineEdit* e : {jml_persen_provisi, jml_persen_adm, jml_persen_biaya})
        connect(e, &QLineEdit::editingFinished, e, [e] { simSetAmount(e, simAmountOf(e), 4); });

    // activated is sent for a choice by the user and not for setCurrentIndex(). Code that selects
    // an entry therefore has to call the handler itself, as cb_produkClick() and FormActivate()
    // do.
    connect(cb_produk, &QComboBox::activated, this, &Tfr_SimulasiKredit::cb_produkClick);
    connect(chk_produk, &QCheckBox::clicked, this, &Tfr_SimulasiKredit::chk_produkClick);
    connect(cb_typekredit, &QComboBox::activated, this, &Tfr_SimulasiKredit::cb_typekreditClick);
    // textEdited reports typing only, so values written by showStages() or by a type change do not
    // come back through these handlers.
    for (QLineEdit* e : {jml_angsuran, grace_periode})
        connect(e, &QLineEdit::textEdited, this, &Tfr_SimulasiKredit::jml_angsuranChange);
    connect(cb_satuanwaktu, &QComboBox::activated, this, &Tfr_SimulasiKredit::jml_angsuranChange);
    for (QCheckBox* c : {chk_is_advance, chk_potongan, chk_rinci})
        connect(c, &QCheckBox::clicked, this, &Tfr_SimulasiKredit::jml_angsuranChange);
    for (QLineEdit* e : {jml_angsuran1, jml_angsuran2, jml_angsuran3})
        connect(e, &QLineEdit::textEdited, this, &Tfr_SimulasiKredit::jml_angsuran1Change);
    for (QLineEdit* e : {persen_pokok1, persen_pokok2, persen_pokok3})
        connect(e, &QLineEdit::textEdited, this, &Tfr_SimulasiKredit::persen_pokok1Change);
    // Unlike the signals above, dateChanged is also sent when code calls setDate() with another
    // date. FormActivate() blocks it for that reason.
    connect(tgl_cair, &QDateEdit::dateChanged, this, &Tfr_SimulasiKredit::tgl_cairChange);
    connect(rd_flat, &QRadioButton::clicked, this, &Tfr_SimulasiKredit::rd_flatClick);
    connect(rd_annuitas, &QRadioButton::clicked, this, &Tfr_SimulasiKredit::rd_annuitasClick);
    for (QLineEdit* e : deductionFields())
        connect(e, &QLineEdit::textEdited, this, &Tfr_SimulasiKredit::jml_provisiChange);
    OnExit(jml_provisi, [this] { jml_provisiExit(); });
    OnExit(jml_persen_provisi, [this] { jml_persen_provisiExit(); });
    OnExit(jml_adm, [this] { jml_admExit(); });
    OnExit(jml_persen_adm, [this] { jml_persen_admExit(); });
    OnExit(jml_biaya_transaksi, [this] { jml_biaya_transaksiExit(); });
    OnExit(jml_persen_biaya, [this] { jml_persen_biayaExit(); });
    connect(bt_potongan, &QPushButton::clicked, this, &Tfr_SimulasiKredit::bt_potonganClick);
    connect(bt_reset_jadwal, &QPushButton::clicked, this, &Tfr_SimulasiKredit::bt_reset_jadwalClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_SimulasiKredit::bt_printClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_SimulasiKredit::bt_closeClick);

    // The values before the screen is first shown.
    simSetAmount(jml_pinjaman, Amount::fromInt(100000000));
    simSetWhole(jml_angsuran, 12);
    simSetWhole(freq_tagihan, 1);
    simSetWhole(grace_periode, 0);
    rd_flat->setChecked(true);
    simSetRate(jml_suku_bunga, 24);
    simSetRate(jml_suku_bunga_annuitas, 0);
    jml_suku_bunga_annuitas->setReadOnly(true);
    simSetRate(jml_suku_bunga2, 0);
    simSetRate(jml_suku_bunga3, 0);
    // SimRate repeats the rate of the active mode, here the flat 24 entered above. Whoever writes
    // a starting rate must set both, as applyRateMode() also does.
    SimRate = 24;
    simSetAmount(jml_markup, Amount());
    jml_markup->setEnabled(false);
    simSetAmount(jml_nominal_angsuran, Amount());
    for (QLineEdit* e : deductionFields())
        simSetAmount(e, Amount());
    for (QLineEdit* e : {jml_persen_provisi, jml_persen_adm, jml_persen_biaya})
        simSetAmount(e, Amount(), 4);
    for (QLineEdit* e : {jml_pokok, jml_bunga, jml_diterima})
        simSetAmount(e, Amount());
    // Stage fields stay hidden until cb_typekreditClick() learns from the type which ones apply.
    // setShown() hides the captions too, which works because the rows were added through addRow()
    // before.
    for (QWidget* w : std::initializer_list<QWidget*>{jml_suku_bunga2, jml_suku_bunga3, persen_pokok1, persen_pokok2,
                                                      persen_pokok3, jml_angsuran1, jml_angsuran2, jml_angsuran3,
                                                      jml_angsuran_per, jml_pinjaman1, jml_pinjaman2, jml_pinjaman3})
        setShown(w, false);
    jml_angsuran_per->setReadOnly(true);
    stageBox_->hide();
}

// Returns the fields in the order of kSimDeductions; callers use the position in this list as the
// index into that table.
std::vector<QLineEdit*> Tfr_SimulasiKredit::deductionFields() const
{
    return {jml_provisi, jml_adm, jml_materai, jml_tab_wajib, jml_biaya_transaksi, jml_pot_foto, jml_pot_notaris,
            jml_pot_ass_motor, jml_pot_ass_mobil, jml_pot_fiducia, jml_pot_ass_rumah, jml_pot_5, jml_pot_6,
            jml_pot_7, jml_pot_8, jml_pot_9, jml_pot_10, jml_pot_11, jml_pot_12};
}

// Gives the caption as currently shown, thus after FormCreate() has put in the configured name. A
// field without a recorded caption gives an empty string.
QString Tfr_SimulasiKredit::deductionLabel(QLineEdit* field) const
{
    const QLabel* label = captions_.value(field);
    return label ? label->text() : QString();
}

// Shows or hides a field together with its caption, if one was recorded, so that no label is left
// standing alone.
void Tfr_SimulasiKredit::setShown(QWidget* field, bool shown)
{
    field->setVisible(shown);
    if (QLabel* label = captions_.value(field))
        label->setVisible(shown);
}

void Tfr_SimulasiKredit::FormCreate()
{
    Tfr_template::FormCreate();
    ApplySessionLook(DBGrid1);
    openLists();
    const QString label = GetParam(QStringLiteral("LABEL_KREDIT"), QStringLiteral("Kredit"));
    setWindowTitle(QStringLiteral("Simulasi ") + label);
    chk_produk->setText(QStringLiteral("Produk ") + label);
    const auto fields = deductionFields();
    // The caption is used without a null check, which holds because buildControls() records one
    // for each deduction field. A new field must be recorded there as well.
    for (size_t i = 0; i < fields.size(); ++i)
        captions_.value(fields[i])->setText(GetParam(QString::fromLatin1(kSimDeductions[i].setting),
                                                     QString::fromLatin1(kSimDeductions[i].labelDefault)));
}

// Without a connection the lists stay empty. The screen still opens, but bt_reset_jadwalClick()
// then refuses to calculate, because no term unit or type is selected.
void Tfr_SimulasiKredit::openLists()
{
    if (!MainConnectionUp())
        return;
    // Each entry shows "code - name" and carries the bare code as its data. The getters read the
    // data, while SimulationReport() cuts the name out of the text, so the " - " separator must
    // stay the same in both places. The list is cleared only after the query has opened, so a
    // failed query leaves the entries as they were.
    auto fill = [](QComboBox* box, zdb::SqlQuery& q, const QString& sql) {
        q.setSql(sql);
        if (!q.open()) {
            ShowMsg(2, q.errorText());
            return;
        }
        box->clear();
        for (q.first(); !q.eof(); q.next())
            box->addItem(q.text(QStringLiteral("kode")) + QStringLiteral(" - ") + q.text(QStringLiteral("nama")),
                         q.text(QStringLiteral("kode")));
    };
    fill(cb_produk, MyQProduk,
         QStringLiteral("SELECT kode_produk AS kode, deskripsi_produk AS nama FROM %1.kre_produk ORDER BY kode_produk")
             .arg(DbName));
    // Builds the quoted list for the IN clause, '100','200' and so on. A type is offered only if
    // it is both in kSimulationTypes and in the table.
    QStringList types;
    for (const QString& t : kSimulationTypes)
        types << u'\'' + t + u'\'';
    fill(cb_typekredit, MyQTypeKredit,
         QStringLiteral("SELECT kode_type_kredit AS kode, deskripsi_type_kredit AS nama FROM %1.kre_kode_type "
                        "WHERE kode_type_kredit IN (%2) ORDER BY kode_type_kredit")
             .arg(DbName, types.join(u',')));
    fill(cb_satuanwaktu, MyQSatuanWaktu,
         QStringLiteral("SELECT kode_satuan_waktu AS kode, deskripsi_satuan_waktu AS nama FROM %1.kre_kode_satuan_waktu "
                        "ORDER BY kode_satuan_bi, kode_satuan_waktu")
             .arg(DbName));
}

void Tfr_SimulasiKredit::FormActivate()
{
    Tfr_template::FormActivate();
    // Applied when the screen is first shown. Coming back from the print
    // preview keeps what the officer set: the shown schedule, its term unit
    // and its stages stay together (a second print then describes the same
    // loan as the first).
    if (activated_)
        return;
    activated_ = true;
    // Selecting the first product by code sends no activated signal, so its handler is called
    // directly to bring in the default type and the fields that go with it.
    if (cb_produk->count() > 0) {
        cb_produk->setCurrentIndex(0);
        cb_produkClick();
    }
    // If the list has no entry "B", findData() gives -1 and no unit is selected; the reset button
    // then asks for one.
    cb_satuanwaktu->setCurrentIndex(cb_satuanwaktu->findData(QStringLiteral("B")));
    {
        // Without the blocker, setDate() would run tgl_cairChange(), which applies the due-day
        // rules and may lock the billing day. On opening, the billing day is simply the day of
        // SystemDate, and jml_angsuranChange() below works out the maturity once unit and date are
        // both set.
        const QSignalBlocker quiet(tgl_cair);
        tgl_cair->setDate(SystemDate);
    }
    simSetWhole(tgl_tagih, SystemDate.day());
    jml_angsuranChange();
}

// With nothing selected currentData() is an invalid value and these three getters return an empty
// string.
QString Tfr_SimulasiKredit::productCode() const { return cb_produk->currentData().toString(); }
QString Tfr_SimulasiKredit::typeCode() const { return cb_typekredit->currentData().toString().trimmed(); }
QString Tfr_SimulasiKredit::termUnit() const { return cb_satuanwaktu->currentData().toString(); }

// Takes over the default type of the chosen product. If the product has none, or one that the
// simulation does not offer, the current type and its fields stay unchanged.
void Tfr_SimulasiKredit::cb_produkClick()
{
    const QString type = GetSQLValue(QStringLiteral("SELECT TYPE_KREDIT_DEFAULT AS hasil FROM %1.kre_produk "
                                                    "WHERE kode_produk = %2")
                                         .arg(DbName, QuotedStr(productCode())))
                             .trimmed();
    const int index = cb_typekredit->findData(type);
    if (type.isEmpty() || index < 0)
        return;
    cb_typekredit->setCurrentIndex(index);
    cb_typekreditClick();
}

// Exactly one of the two lists can be used: checked means the type follows the product, unchecked
// means it is picked directly. Neither selection is altered by the switch itself.
void Tfr_SimulasiKredit::chk_produkClick()
{
    const bool byProduct = chk_produk->isChecked();
    cb_produk->setEnabled(byProduct);
    cb_typekredit->setEnabled(!byProduct);
}

// First half of a read, adjust, show cycle: the handlers copy the stage fields into a plain
// struct, let a rule function change it, and write it back with showStages().
StageFields Tfr_SimulasiKredit::readStages() const
{
    StageFields f;
    f.share1 = simAmountOf(persen_pokok1);
    f.share2 = simAmountOf(persen_pokok2);
    f.share3 = simAmountOf(persen_pokok3);
    f.count1 = simWholeOf(jml_angsuran1);
    f.count2 = simWholeOf(jml_angsuran2);
    f.count3 = simWholeOf(jml_angsuran3);
    f.stages = simWholeOf(jml_angsuran_per);
    f.principal1 = simAmountOf(jml_pinjaman1);
    f.principal2 = simAmountOf(jml_pinjaman2);
    f.principal3 = simAmountOf(jml_pinjaman3);
    return f;
}

void Tfr_SimulasiKredit::showStages(const StageFields& f)
{
    // A field whose number stays is left as it is: the share or count being
    // typed keeps its text (and its caret) while the others follow it.
    auto amount = [](QLineEdit* e, Amount a) {
        // A blank field reads as 0 and would look unchanged if the new number is 0 too. The test
        // for empty text makes sure that a 0 is then written out instead of leaving the field
        // blank.
        if (simAmountOf(e) != a || e->text().isEmpty())
            simSetAmount(e, a);
    };
    auto whole = [](QLineEdit* e, int n) {
        if (simWholeOf(e) != n || e->text().isEmpty())
            simSetWhole(e, n);
    };
    amount(persen_pokok1, f.share1);
    amount(persen_pokok2, f.share2);
    amount(persen_pokok3, f.share3);
    whole(jml_angsuran1, f.count1);
    whole(jml_angsuran2, f.count2);
    whole(jml_angsuran3, f.count3);
    whole(jml_angsuran_per, f.stages);
    amount(jml_pinjaman1, f.principal1);
    amount(jml_pinjaman2, f.principal2);
    amount(jml_pinjaman3, f.principal3);
}

// Adapts the screen to the chosen type. ChooseType() decides from the type, the number of
// instalments and the principal; this method only carries the decision over to the widgets. Any
// margin already entered is set back to 0, and stage values and grace periods are replaced by
// those of the new type.
void Tfr_SimulasiKredit::cb_typekreditClick()
{
    const TypeChoice c = ChooseType(typeCode(), simWholeOf(jml_angsuran), simAmountOf(jml_pinjaman));
    lbl_persen_flat->show();
    simSetAmount(jml_markup, Amount());
    setShown(jml_markup, c.marginShown);
    jml_markup->setEnabled(c.marginEnabled);
    setShown(jml_suku_bunga, true);
    setShown(jml_suku_bunga2, c.stage2RateShown);
    setShown(jml_suku_bunga3, c.stage3RateShown);
    setTag(jml_suku_bunga2, c.stage2RateShown ? 1 : 0);
    setTag(jml_suku_bunga3, c.stage3RateShown ? 1 : 0);
    MarkRequired(jml_suku_bunga2, c.stage2RateShown);
    MarkRequired(jml_suku_bunga3, c.stage3RateShown);
    QLineEdit* shares[] = {persen_pokok1, persen_pokok2, persen_pokok3};
    QLineEdit* counts[] = {jml_angsuran1, jml_angsuran2, jml_angsuran3};
    QLineEdit* principals[] = {jml_pinjaman1, jml_pinjaman2, jml_pinjaman3};
    // Share, count and principal of a stage are shown independently of each other, as the type
    // asks; a share that is shown is also marked as required.
    for (int k = 0; k < 3; ++k) {
        setShown(shares[k], c.shareShown[k]);
        setTag(shares[k], c.shareShown[k] ? 1 : 0);
        MarkRequired(shares[k], c.shareShown[k]);
        setShown(counts[k], c.countShown[k]);
        setShown(principals[k], c.principalShown[k]);
    }
    setShown(jml_angsuran_per, c.stagesShown);
    jml_angsuran_per->setReadOnly(!c.stagesEditable);
    simSetRate(jml_suku_bunga2, c.stage2Rate);
    showStages(c.fields);
    simSetWhole(grace_periode, c.gracePeriods);
    rd_annuitas->setEnabled(c.annuityModeEnabled);
    // The group box has a frame of its own, so it is hidden when the type uses none of the stage
    // fields; otherwise an empty frame would remain.
    stageBox_->setVisible(c.stage2RateShown || c.shareShown[0] || c.stagesShown);
    markChanged();
    // The grace periods changed with the type: the maturity follows.
    jml_angsuranChange();
}

// Recomputes what depends on the term: the maturity date and the division of the instalments over
// the stages. If the rule gives no date for the present entries, the maturity shown stays as it
// is.
void Tfr_SimulasiKredit::jml_angsuranChange()
{
    if (const auto maturity = MaturityByTermUnit(tgl_cair->date(), simWholeOf(jml_angsuran), simWholeOf(grace_periode),
                                                 chk_is_advance->isChecked(), termUnit(), typeCode()))
        tgl_jt_tempo->setDate(*maturity);
    StageFields f = readStages();
    FollowInstalments(typeCode(), simWholeOf(jml_angsuran), f);
    showStages(f);
}

// Runs while a stage count is being typed. The total number of instalments is passed along as the
// fixed figure, and the struct comes back with the stage values brought into line.
void Tfr_SimulasiKredit::jml_angsuran1Change()
{
    StageFields f = readStages();
    FollowStageCounts(typeCode(), simWholeOf(jml_angsuran), f);
    showStages(f);
}

// The counterpart for the shares, worked out against the principal instead of the number of
// instalments.
void Tfr_SimulasiKredit::persen_pokok1Change()
{
    StageFields f = readStages();
    FollowShares(typeCode(), simAmountOf(jml_pinjaman), f);
    showStages(f);
}

DueDaySettings Tfr_SimulasiKredit::readDueDaySettings() const
{
    DueDaySettings s;
    s.KODE_PRODUK_PER25 = GetParam(QStringLiteral("KODE_PRODUK_PER25"), QStringLiteral("04"));
    s.TGL_REPLACE_PER25 = simSettingNumber(QStringLiteral("TGL_REPLACE_PER25"), QStringLiteral("25"));
    // The on/off settings are true for exactly "YA"; a missing setting takes the default "TIDAK"
    // and so counts as off.
    s.SETTING_REPLACE_ALL_PER25 = GetParam(QStringLiteral("SETTING_REPLACE_ALL_PER25"), QStringLiteral("TIDAK")) == kYa;
    s.TGL_MAX_PER25 = simSettingNumber(QStringLiteral("TGL_MAX_PER25"), QStringLiteral("25"));
    s.TGL_REPLACE_ALL_PER25 = simSettingNumber(QStringLiteral("TGL_REPLACE_ALL_PER25"), QStringLiteral("25"));
    s.AKTIF_SKEMA_JT = GetParam(QStringLiteral("AKTIF_SKEMA_JT"), QStringLiteral("TIDAK")) == kYa;
    // Replacement days for the 26th to the 31st, in that order: index 0 reads TGL_REPLACE_PER26
    // with default 2, index 5 reads TGL_REPLACE_PER31 with default 7.
    static const char* const kDefaults[] = {"02", "03", "04", "05", "06", "07"};
    for (int i = 0; i < 6; ++i)
        s.TGL_REPLACE_PER26_31[i] = simSettingNumber(QStringLiteral("TGL_REPLACE_PER%1").arg(26 + i),
                                                     QString::fromLatin1(kDefaults[i]));
    return s;
}

void Tfr_SimulasiKredit::tgl_cairChange()
{
    // A date field that the user cannot enter does not drive the other fields.
    if (!tgl_cair->isEnabled() || tgl_cair->focusPolicy() == Qt::NoFocus)
        return;
    // This call brings the stages up to date. The maturity it sets is provisional: the date from
    // BillingDayAndMaturity() is written afterwards and is the one that stays, so the order must
    // not be reversed.
    jml_angsuranChange();
    const BillingDayPreview p =
        BillingDayAndMaturity(productCode(), tgl_cair->date(), simWholeOf(jml_angsuran), readDueDaySettings());
    simSetWhole(tgl_tagih, p.billingDay);
    tgl_tagih->setReadOnly(p.locked);
    tgl_jt_tempo->setDate(p.maturity);
}

// Switching modes starts afresh: the rate that can now be typed becomes 12, the other 0 and
// read-only, and SimRate follows. The rate of the locked mode is filled in again when the schedule
// is built.
void Tfr_SimulasiKredit::applyRateMode(bool annuity)
{
    jml_suku_bunga->setReadOnly(annuity);
    jml_suku_bunga_annuitas->setReadOnly(!annuity);
    simSetRate(annuity ? jml_suku_bunga_annuitas : jml_suku_bunga, 12);
    simSetRate(annuity ? jml_suku_bunga : jml_suku_bunga_annuitas, 0);
    SimRate = 12;
}

// Both handlers ask rd_annuitas for the mode rather than assuming it from the button. A click on
// the button that is already selected also resets the rates to 12 and 0.
void Tfr_SimulasiKredit::rd_flatClick() { applyRateMode(rd_annuitas->isChecked()); }
void Tfr_SimulasiKredit::rd_annuitasClick() { applyRateMode(rd_annuitas->isChecked()); }

// Works out the amount received from scratch, from the principal, all deduction fields, the
// in-advance switch and the nominal instalment. Since it reads the widgets, a new nominal
// instalment must be in its field before this is called.
void Tfr_SimulasiKredit::jml_provisiChange()
{
    std::vector<Amount> deductions;
    for (QLineEdit* e : deductionFields())
        deductions.push_back(simAmountOf(e));
    simSetAmount(jml_diterima, AmountReceived(simAmountOf(jml_pinjaman), deductions, chk_is_advance->isChecked(),
                                              simAmountOf(jml_nominal_angsuran)));
}

// Keeps an amount and its percentage in step. percentTyped tells which of the two the user left;
// that one is the source and the other is overwritten. The amount received is refreshed last,
// because it depends on the amount field that may just have changed.
void Tfr_SimulasiKredit::feeLeft(QLineEdit* amount, QLineEdit* percent, bool percentTyped)
{
    const Amount principal = simAmountOf(jml_pinjaman);
    if (percentTyped)
        simSetAmount(amount, FeeOfPercent(principal, simAmountOf(percent)));
    else
        simSetAmount(percent, PercentOfFee(principal, simAmountOf(amount)), 4);
    markChanged();
    jml_provisiChange();
}

void Tfr_SimulasiKredit::jml_provisiExit() { feeLeft(jml_provisi, jml_persen_provisi, false); }
void Tfr_SimulasiKredit::jml_persen_provisiExit() { feeLeft(jml_provisi, jml_persen_provisi, true); }
void Tfr_SimulasiKredit::jml_admExit() { feeLeft(jml_adm, jml_persen_adm, false); }
void Tfr_SimulasiKredit::jml_persen_admExit() { feeLeft(jml_adm, jml_persen_adm, true); }
void Tfr_SimulasiKredit::jml_biaya_transaksiExit() { feeLeft(jml_biaya_transaksi, jml_persen_biaya, false); }
void Tfr_SimulasiKredit::jml_persen_biayaExit() { feeLeft(jml_biaya_transaksi, jml_persen_biaya, true); }

// The entries of a hidden panel still count: AmountReceived() and the report read the fields
// whether or not they are visible.
void Tfr_SimulasiKredit::bt_potonganClick() { panel_potongan->setVisible(!panel_potongan->isVisible()); }

// Takes a snapshot of the screen for the engine. The caller must have updated SimRate, both rate
// fields and the billing day first, since this method reads them as they stand.
SimulationInput Tfr_SimulasiKredit::readInput() const
{
    SimulationInput in;
    in.productCode = productCode();
    in.typeCode = typeCode();
    in.termUnit = termUnit();
    in.principal = simAmountOf(jml_pinjaman);
    in.instalments = simWholeOf(jml_angsuran);
    in.billingDay = simWholeOf(tgl_tagih);
    in.gracePeriods = simWholeOf(grace_periode);
    in.billingFrequency = simWholeOf(freq_tagihan);
    in.disbursement = tgl_cair->date();
    in.inAdvance = chk_is_advance->isChecked();
    in.annuityMode = rd_annuitas->isChecked();
    // In annuity mode this field holds the computed equivalent, rounded to the seven decimals
    // shown, while simRate carries the rate that was typed. In flat mode the two come from the
    // same entry.
    in.flatRate = simRateOf(jml_suku_bunga);
    in.simRate = SimRate;
    in.margin = simAmountOf(jml_markup);
    in.stage2Rate = simRateOf(jml_suku_bunga2);
    in.stage3Rate = simRateOf(jml_suku_bunga3);
    in.stages = readStages();
    return in;
}

// Builds the schedule in stages that rely on each other: check the entries, settle rates and
// billing day on the screen, take the snapshot, run the engine, show the rows, then derive the
// nominal instalment and the amount received. A stop halfway leaves the previous schedule in the
// grid, although rates, billing day and maturity may have been updated already.
void Tfr_SimulasiKredit::bt_reset_jadwalClick()
{
    const int n = simWholeOf(jml_angsuran);
    if (n == 0) {
        ShowMsg(2, QStringLiteral("Jumlah Masa Angsuran masih 0 !"));
        return;
    }
    if (cb_satuanwaktu->currentIndex() < 0) {
        ShowMsg(2, QStringLiteral("Satuan Waktu Angsuran belum di definisikan !"));
        return;
    }
    if (cb_typekredit->currentIndex() < 0) {
        ShowMsg(2, QStringLiteral("Type Kredit belum di definisikan !"));
        return;
    }
    if (simAmountOf(jml_pinjaman).isZero()) {
        ShowMsg(2, QStringLiteral("Jumlah Pinjaman masih 0 !"));
        return;
    }
    try {
        // The rate of the other mode: the flat rate with the same total
        // interest as a level instalment at the entered rate.
        if (rd_annuitas->isChecked()) {
            // The typed rate goes into SimRate first, because the conversion and, later,
            // readInput() use it.
            SimRate = simRateOf(jml_suku_bunga_annuitas);
            simSetRate(jml_suku_bunga, FlatRateEquivalent(SimRate, n));
        } else {
            SimRate = simRateOf(jml_suku_bunga);
            // A first value for the locked field. Once the nominal instalment is known, the
            // annuity rate derived from it replaces this one, provided one can be found.
            simSetRate(jml_suku_bunga_annuitas, FlatRateEquivalent(SimRate, n));
        }
        const QString type = typeCode();
        // A rate of 0 is allowed after confirmation. Type "400" is not asked, because it is
        // checked for a margin just below instead.
        if (SimRate == 0 && type != u"400" && !ShowMsg(3, QStringLiteral("Jumlah Suku Bunga masih 0 !, Lanjutkan ?")))
            return;
        if (simAmountOf(jml_markup).isZero() && type == u"400") {
            ShowMsg(2, QStringLiteral("Jumlah MarkUp/Margin Bunga masih 0 !"));
            return;
        }
        // The billing day that the engine is given follows the due-day rules.
        const BillingDayPreview due =
            BillingDayAndMaturity(productCode(), tgl_cair->date(), n, readDueDaySettings());
        // Written to the field because readInput() takes the billing day from there. A day typed
        // by the user is therefore replaced on each calculation.
        simSetWhole(tgl_tagih, due.billingDay);
        tgl_tagih->setReadOnly(due.locked);
        tgl_jt_tempo->setDate(due.maturity);

        const SimulationInput in = readInput();
        const bool extended = GetParam(QStringLiteral("AKTIF_SKEMA_JT"), QStringLiteral("TIDAK")) == kYa;
        // The answer carries its own extended flag, and that one, not the local setting, picks the
        // engine below.
        const EngineCall call =
            EngineCallFor(in, extended, GetParam(QStringLiteral("KODE_PRODUK_PER25"), QStringLiteral("04")));
        ScheduleSettings settings;
        QString error;
        if (!loan::ReadScheduleSettings(settings, error)) {
            ShowMsg(2, error);
            return;
        }
        const ScheduleResult built =
            call.extended ? BuildLoanScheduleEx(call.input, settings) : BuildLoanSchedule(call.input, settings);
        if (!built.ok()) {
            ShowMsg(2, built.error);
            return;
        }
        // The engine's note on counting days is offered as the tooltip of the grid, and each new
        // schedule replaces it.
        DBGrid1->setToolTip(built.dayCountNote);
        showSchedule(built.rows);
        markChanged();

        NominalRounding rounding;
        const QString unit = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN"), QStringLiteral("0"));
        const QString digit =
            GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_DESIMAL"), QStringLiteral("0"));
        // Text that is not a number becomes 0 here, which is also the default of both settings.
        rounding.unit = unit.trimmed().toLongLong();
        rounding.digit = digit.trimmed().toInt();
        const Amount nominal = NominalInstalment(in, rounding);
        // Must come before jml_provisiChange(), which reads the nominal instalment from this
        // field.
        simSetAmount(jml_nominal_angsuran, nominal);
        jml_provisiChange();
        // In annuity mode the annuity rate is what the user typed and must not be overwritten. In
        // flat mode it is derived from the instalment, and if no rate results, the value set
        // earlier stays.
        if (!in.annuityMode) {
            if (const auto annuity =
                    AnnuityRateOfInstalment(n, nominal, in.principal, in.inAdvance, in.termUnit))
                simSetRate(jml_suku_bunga_annuitas, *annuity);
        }
    } catch (const RuleError& e) {
        ShowMsg(2, e.text());
    } catch (const std::exception& e) {
        ShowMsg(2, QString::fromUtf8(e.what()));
    }
}

void Tfr_SimulasiKredit::showSchedule(const std::vector<JadwalAngsuranRow>& rows)
{
    // Replaces the statement and opens it anew. If that fails, the method stops before the totals,
    // so they still show the former schedule.
    MyQJadwalAngsuran.setSql(scheduleRowsSql(rows));
    if (!MyQJadwalAngsuran.open()) {
        ShowMsg(2, MyQJadwalAngsuran.errorText());
        return;
    }
    // The totals are added up from the engine's rows, not read back from the query.
    Amount pokok, bunga;
    for (const JadwalAngsuranRow& r : rows) {
        pokok += r.angsuran_pokok;
        bunga += r.angsuran_bunga;
    }
    simSetAmount(jml_pokok, pokok);
    simSetAmount(jml_bunga, bunga);
    // The date of the last row takes precedence over the maturity estimated before the
    // calculation, so screen and printout agree with the schedule.
    if (!rows.empty())
        tgl_jt_tempo->setDate(rows.back().tgl_trans);
    // The first row is selected, or none (-1) when the schedule is empty.
    DBGrid1->setCurrentRow(rows.empty() ? -1 : 0);
}

// Fills the report from the screen. cJumlahPinjaman is taken from the principal total of the
// schedule, so it describes the rows shown even if the principal was edited since. cSukuBunga is
// the flat rate rounded to two decimals, which in annuity mode is the computed equivalent. For the
// unit, an entry "B - Bulan" yields "Bulan" as its description.
zrep::ReportEngine Tfr_SimulasiKredit::SimulationReport() const
{
    const bool withRows = chk_rinci->isChecked();
    zrep::ReportEngine engine =
        PrepareReport(withRows ? QStringLiteral("RvSimulasiKredit.zrpt") : QStringLiteral("RvSimulasiKredit2.zrpt"));
    // The term unit as the loan has it ("Bulan", "Minggu", "Hari"), from its
    // description in the list.
    const QString unitCaption =
        TermUnitCaption(termUnit(), cb_satuanwaktu->currentText().section(QStringLiteral(" - "), 1));
    auto set = [&engine](const char* name, const QString& value) {
        engine.setParameter(QString::fromLatin1(name), value);
    };
    set("flg_potongan", chk_potongan->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
    set("cNamaCalonNasabah", nama_calon->text());
    set("cJumlahPinjaman", simAmountOf(jml_pokok).toDisplay());
    set("cSukuBunga", FromDouble(simRateOf(jml_suku_bunga), 2, RoundMode::HalfUp).toDisplay());
    set("cIsAdvance", chk_is_advance->isChecked() ? QStringLiteral("Advance") : QStringLiteral("Arrear"));
    set("cJumlahAngsuranPerBulan", simAmountOf(jml_nominal_angsuran).toDisplay() + QStringLiteral(" Per ") + unitCaption);
    set("cTypeKredit", cb_typekredit->currentText());
    set("cMasaPinjaman", Amount::fromInt(simWholeOf(jml_angsuran)).toDisplay(0));
    set("cSatuanWaktu", unitCaption);
    set("cTglRealisasi", LongDateId(tgl_cair->date()));
    set("cTglJtTempo", LongDateId(tgl_jt_tempo->date()));
    set("cJumlahDiterima", simAmountOf(jml_diterima).toDisplay());
    // Fields and table rows are paired by index here, so amount and caption reach the right
    // parameters only while both lists keep the same order.
    const auto fields = deductionFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        set(kSimDeductions[i].amountParameter, simAmountOf(fields[i]).toDisplay());
        set(kSimDeductions[i].labelParameter, deductionLabel(fields[i]));
    }
    // The rows are passed along with either template, also when the one without instalment details
    // is used.
    engine.addDataset(QStringLiteral("jadwal"), MyQJadwalAngsuran);
    // Set again last: the footer carries the time of this moment.
    SetStandardReportParameters(engine);
    return engine;
}

void Tfr_SimulasiKredit::bt_printClick()
{
    // Opens the query again before printing, which gives the same rows because its statement
    // consists of literals. A query that was never opened is not opened here and falls through to
    // the message about an empty schedule.
    if (MyQJadwalAngsuran.isActive() && !MyQJadwalAngsuran.open())
        ShowMsg(2, MyQJadwalAngsuran.errorText());
    if (!MyQJadwalAngsuran.isActive() || MyQJadwalAngsuran.isEmpty()) {
        ShowMsg(2, QStringLiteral("Jadwal Masih Kosong !"));
        return;
    }
    // Prevents a second print from being started while the first is prepared or shown. The button
    // is enabled again after the catch block, so that a report error does not leave it disabled.
    bt_print->setEnabled(false);
    try {
        const zrep::ReportEngine engine = SimulationReport();
        Tfr_FormPreview* preview = Tfr_FormPreview::Obtain();
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        // The preview gets a pointer to this form's query, not a copy, so the query must stay in
        // place until the preview is gone.
        preview->MyQTempExport2 = &MyQJadwalAngsuran;
        preview->bt_export_xls->hide();
        preview->bt_export_xls2->show();
        const QString crlf = QStringLiteral("\r\n");
        // Heading for the export, one fact per line, set before the preview opens because the
        // export is started from there.
        PreviewExportTitle = QStringLiteral("Produk Kredit - ") + cb_produk->currentText() + crlf
            + QStringLiteral("Jumlah Pinjaman - ") + simAmountOf(jml_pinjaman).toSql(2) + crlf
            + QStringLiteral("Jumlah Angsuran - ") + QString::number(simWholeOf(jml_angsuran)) + crlf
            + QStringLiteral("Tanggal Pencairan - ") + LongDateId(tgl_cair->date()) + crlf
            + QStringLiteral("Tanggal Jatuh Tempo - ") + LongDateId(tgl_jt_tempo->date()) + crlf;
        // A report that could not be run is not shown. The preview is deleted in either case, once
        // the modal display has ended.
        if (preview->RunReport(engine))
            preview->ShowModalPreview();
        delete preview;
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    bt_print->setEnabled(true);
}

// QDialog sends accept, reject, Escape and the window's close button through done(), so this one
// question covers each way out. Returning without the base call keeps the dialog open with its
// entries intact.
void Tfr_SimulasiKredit::done(int result)
{
    if (changed_ && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::done(result);
}
