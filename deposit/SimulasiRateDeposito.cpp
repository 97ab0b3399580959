/*
 * Lets the user try out a deposit placement against a credit rate and shows the resulting cash
 * flow, IRR and status. The constructor builds the widgets with sample values; the process button
 * copies them into one input record. The rules functions first judge that record and then
 * calculate from it, so this screen does no arithmetic of its own on the rates. A global pointer
 * refers to the window built last.
 */
#include "deposit/SimulasiRateDeposito.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "deposit/rules/RateSimulation.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace deposit::rules;

namespace {

// The range is set before the value because a spin box clamps to its current range: with Qt's
// default maximum of 99.99, a start value of 150 would be cut. The suffix is display only; value()
// returns the bare number.
QDoubleSpinBox* rate(QWidget* parent, const char* name, double value)
{
    auto* s = new QDoubleSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setDecimals(2);
    s->setRange(0, 999.99);
    s->setValue(value);
    s->setSuffix(QStringLiteral(" per tahun"));
    return s;
}

// Result fields are filled by code only. They are plain text edits because the results arrive
// already formatted.
QLineEdit* output(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

Tfr_SimulasiRateDeposito::Tfr_SimulasiRateDeposito(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_SimulasiRateDeposito"));
    setWindowTitle(QStringLiteral("Simulasi Rate Pengembalian Suku Bunga Deposito"));
    setSizeGripEnabled(true);

    auto* parameter = new QGroupBox(QStringLiteral("Parameter"), this);
    jml_penempatan = new AmountInput(parameter, QStringLiteral("jml_penempatan"), QStringLiteral("Penempatan / Investasi"));
    // The sample case shown on opening: 1,000,000,000 placed for 12 months at 9.00 against 20.40,
    // without roll-over.
    jml_penempatan->setAmount(Amount::fromInt(1000000000));
    jml_jkw = new QSpinBox(parameter);
    jml_jkw->setObjectName(QStringLiteral("jml_jkw"));
    // Zero months can be entered here, so whether a term makes sense is left to the refusal check.
    // The upper end, 1200 months, is 100 years.
    jml_jkw->setRange(0, 1200);
    jml_jkw->setValue(12);
    jml_jkw->setSuffix(QStringLiteral(" Bulan"));
    jml_suku_bunga_deposito = rate(parameter, "jml_suku_bunga_deposito", 9.00);
    jml_suku_bunga_kredit = rate(parameter, "jml_suku_bunga_kredit", 20.40);
    jml_suku_bunga_kredit->setFocusPolicy(Qt::ClickFocus);  // the Tab key passes it by
    flg_roll_over = new QComboBox(parameter);
    flg_roll_over->setObjectName(QStringLiteral("flg_roll_over"));
    flg_roll_over->addItems({QStringLiteral("TIDAK"), QStringLiteral("YA")});
    auto* form = new QFormLayout(parameter);
    form->addRow(QStringLiteral("Penempatan / Investasi"), jml_penempatan);
    form->addRow(QStringLiteral("Jk. Waktu"), jml_jkw);
    form->addRow(QStringLiteral("Sk. Bunga Penempatan"), jml_suku_bunga_deposito);
    form->addRow(QStringLiteral("Sk. Bunga Kredit/Investasi"), jml_suku_bunga_kredit);
    form->addRow(QStringLiteral("Roll Over"), flg_roll_over);

    log_rumus = new QPlainTextEdit(this);
    log_rumus->setObjectName(QStringLiteral("log_rumus"));
    log_rumus->setReadOnly(true);
    lable_status = new QLabel(QStringLiteral("-"), this);
    lable_status->setObjectName(QStringLiteral("lable_status"));
    // Enlarges a copy of the label's own font, so the status follows the user's font setting: 9
    // points become 15.
    QFont big = lable_status->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lable_status->setFont(big);

    auto* cashFlow = new QGroupBox(QStringLiteral("Cash Flow"), this);
    tot_penempatan = output(cashFlow, "tot_penempatan");
    tot_investasi_return = output(cashFlow, "tot_investasi_return");
    jml_IRR = output(cashFlow, "jml_IRR");
    auto* flows = new QFormLayout(cashFlow);
    flows->addRow(QStringLiteral("Penempatan"), tot_penempatan);
    flows->addRow(QStringLiteral("Investasi Return"), tot_investasi_return);
    flows->addRow(QStringLiteral("IRR"), jml_IRR);

    bt_proses = ScreenButton(this, "bt_proses", QStringLiteral("Proses"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Keluar"));
    auto* left = new QVBoxLayout;
    left->addWidget(parameter);
    left->addWidget(cashFlow);
    left->addWidget(lable_status);
    left->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    // With stretch 1 against 0 for the left column, the log takes the extra width when the window
    // grows.
    body->addWidget(log_rumus, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(ButtonRow({bt_proses, bt_reset, bt_close}));
    resize(900, 520);

    connect(bt_proses, &QPushButton::clicked, this, &Tfr_SimulasiRateDeposito::bt_prosesClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_SimulasiRateDeposito::bt_closeClick);
    fr_SimulasiRateDeposito = this;
}

Tfr_SimulasiRateDeposito::~Tfr_SimulasiRateDeposito()
{
    // Cleared only if it still points here; otherwise closing an older window would wipe the
    // pointer to a newer one.
    if (fr_SimulasiRateDeposito == this)
        fr_SimulasiRateDeposito = nullptr;
}

// Gathers the input, asks the rules whether it can be simulated and only then calculates. Nothing
// is written to the database here.
void Tfr_SimulasiRateDeposito::bt_prosesClick()
{
    // Comes before any amount is read, so a field that is not confirmed ends the run with the
    // earlier results untouched.
    if (!ConfirmAmountFields(this))
        return;
    RateSimulationInput in;
    // The simulation is dated by SystemDate; the form has no date field of its own.
    in.businessDate = SystemDate;
    // The simulation works in double, so the exact Amount is converted once, here.
    in.penempatan = jml_penempatan->amount().toDouble();
    in.jkw = jml_jkw->value();
    in.sukuBungaDeposito = jml_suku_bunga_deposito->value();
    in.sukuBungaKredit = jml_suku_bunga_kredit->value();
    // Compares the item's text, not its index, so renaming "YA" in the constructor would silently
    // turn roll-over off.
    in.rollOver = flg_roll_over->currentText() == u"YA";
    // Emptied before the check, so a refused input does not leave the previous run's formulas
    // standing as if they belonged to it.
    log_rumus->clear();
    if (const auto refused = RateSimulationRefusal(in)) {
        ShowMsg(2, *refused);
        return;
    }
    const RateSimulationResult r = SimulateRate(in);
    // The log arrives as separate lines and is set in one go, replacing the whole text.
    log_rumus->setPlainText(r.log.join(u'\n'));
    tot_penempatan->setText(SimulationAmount(r.totPenempatan));
    tot_investasi_return->setText(SimulationAmount(r.totInvestasiReturn));
    jml_IRR->setText(SimulationAmount(r.irr));
    lable_status->setText(r.status);
}
