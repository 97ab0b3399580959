/*
 * Runs the dialog that works out what a borrower owes to settle a loan on a chosen date, and
 * prints the letter for it. A typed or picked account goes through loadLoan, which checks it,
 * keeps it in loan_ and fills the figures; a new date or settlement kind sends the loaded account
 * through it again. input() joins the figures read from the database with the screen's fields, and
 * ComputeQuotation turns them into amounts, on loading and again on printing. Nothing is
 * recomputed for a loan unless loan_.found is set. Printing adds the instalment rows and a
 * reference number and passes everything to a report preview.
 */
#include "loan/EarlyTermination.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/TransaksiAngsuranKredit.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace rules = loan::rules;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;
using savingsui::ShownEdit;

namespace {

QLabel* quotationCaption(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

// Reads a setting as an amount. Text that comes back blank or does not parse counts as zero, not
// as the fallback, so a mistyped rate gives no charge instead of an error.
Amount settingAmount(const char* key, const char* fallback)
{
    const QString text = GetParam(QString::fromLatin1(key), QString::fromLatin1(fallback)).trimmed();
    return text.isEmpty() ? Amount() : Amount::parse(text).value_or(Amount());
}

QLineEdit* percentEdit(QWidget* parent, const char* name)
{
    auto* e = AmountEdit(parent, name);
    return e;
}

}  // namespace

// MyQJadwal runs on the main connection because the instalment work table it reads when printing
// belongs to that session. The controls are built before FormCreate, which sets the date and the
// penalty fields through them.
Tfr_EarlyTermination::Tfr_EarlyTermination(QWidget* parent) : Tfr_template(parent), MyQJadwal(MainConnection())
{
    setObjectName(QStringLiteral("fr_EarlyTermination"));
    setWindowTitle(QStringLiteral("Early Termination"));
    buildControls();
    FormCreate();
}

void Tfr_EarlyTermination::buildControls()
{
    tgl1 = new QDateEdit(this);
    tgl1->setObjectName(QStringLiteral("tgl1"));
    tgl1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    no_rekening = new QLineEdit(this);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setMaxLength(25);
    ForceLetterCase(no_rekening, LetterCase::Upper);
    bt_search_rek = savingsui::PickButton(this, "bt_search_rek");
    nm_nasabah = ShownEdit(this, "nm_nasabah");
    cb_jenis_pelunasan = new QComboBox(this);
    cb_jenis_pelunasan->setObjectName(QStringLiteral("cb_jenis_pelunasan"));
    // version() goes by position: index 0 is ANGSURAN and every other index is BAKI DEBET.
    // Reordering these items or putting one in front would change the calculation without any
    // error.
    cb_jenis_pelunasan->addItems({QStringLiteral("ANGSURAN"), QStringLiteral("BAKI DEBET")});
    jml_administrasi = AmountEdit(this, "jml_administrasi");
    jml_pinalty = percentEdit(this, "jml_pinalty");
    persen_bunga = percentEdit(this, "persen_bunga");
    persen_denda = percentEdit(this, "persen_denda");
    persen_pinalty = percentEdit(this, "persen_pinalty");
    persen_biaya_tagih = percentEdit(this, "persen_biaya_tagih");
    jml_disc_bunga = AmountEdit(this, "jml_disc_bunga");
    jml_disc_denda = AmountEdit(this, "jml_disc_denda");
    jml_disc_pinalty = AmountEdit(this, "jml_disc_pinalty");
    jml_disc_biaya_tagih = AmountEdit(this, "jml_disc_biaya_tagih");
    chk_abaikan_pelunasan = new QCheckBox(QStringLiteral("Abaikan Pelunasan"), this);
    chk_abaikan_pelunasan->setObjectName(QStringLiteral("chk_abaikan_pelunasan"));
    chk_multi_window = new QCheckBox(QStringLiteral("Multi Window"), this);
    chk_multi_window->setObjectName(QStringLiteral("chk_multi_window"));
    jml_baki_debet = AmountEdit(this, "jml_baki_debet");
    jml_tunggakan_bunga = AmountEdit(this, "jml_tunggakan_bunga");
    jml_nominal_pinalty = AmountEdit(this, "jml_nominal_pinalty");
    jml_permohonan_waive = AmountEdit(this, "jml_permohonan_waive");
    jml_approval_waive = AmountEdit(this, "jml_approval_waive");
    // These five are results that loadLoan and recomputePenalty fill in, so the user can read but
    // not type them.
    for (QLineEdit* e : {jml_baki_debet, jml_tunggakan_bunga, jml_nominal_pinalty, jml_permohonan_waive, jml_approval_waive})
        e->setReadOnly(true);
    lbl_tunggakan_bunga = quotationCaption(this, "Tagihan Bunga");
    lbl_tunggakan_bunga->setObjectName(QStringLiteral("lbl_tunggakan_bunga"));
    lbl_tgl_lunas = new QLabel(this);
    lbl_tgl_lunas->setObjectName(QStringLiteral("lbl_tgl_lunas"));
    lbl_disc_bunga = quotationCaption(this, "Disc. Bunga");
    lbl_disc_bunga->setObjectName(QStringLiteral("lbl_disc_bunga"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* g = new QGridLayout;
    int row = 0;
    // Lays out one grid row of caption and field, with an optional second pair beside it. A caller
    // that passes c2 must pass w2 too, as only c2 is tested.
    auto line = [&](QWidget* c1, QWidget* w1, QWidget* c2 = nullptr, QWidget* w2 = nullptr) {
        g->addWidget(c1, row, 0);
        g->addWidget(w1, row, 1);
        if (c2) {
            g->addWidget(c2, row, 2);
            g->addWidget(w2, row, 3);
        }
        ++row;
    };
    line(quotationCaption(this, "Tanggal Pelunasan"), tgl1, quotationCaption(this, "Jenis Pelunasan"), cb_jenis_pelunasan);
    g->addWidget(quotationCaption(this, "No. Rekening"), row, 0);
    // The account, its search button and the holder's name share one cell that spans the three
    // remaining columns. This row bypasses the helper, so it has to advance the row counter
    // itself.
    g->addWidget(savingsui::Row(this, {{no_rekening, 1}, {bt_search_rek, 0}, {nm_nasabah, 2}}), row++, 1, 1, 3);
    line(quotationCaption(this, "Baki Debet"), jml_baki_debet, lbl_tunggakan_bunga, jml_tunggakan_bunga);
    line(quotationCaption(this, "Pinalty (%)"), jml_pinalty, quotationCaption(this, "Jumlah Pinalty"), jml_nominal_pinalty);
    line(quotationCaption(this, "Biaya Administrasi"), jml_administrasi, chk_abaikan_pelunasan, lbl_tgl_lunas);
    line(quotationCaption(this, "% Bunga"), persen_bunga, lbl_disc_bunga, jml_disc_bunga);
    line(quotationCaption(this, "% Denda"), persen_denda, quotationCaption(this, "Disc. Denda"), jml_disc_denda);
    line(quotationCaption(this, "% Pinalty"), persen_pinalty, quotationCaption(this, "Disc. Pinalty"), jml_disc_pinalty);
    line(quotationCaption(this, "% Biaya Tagih"), persen_biaya_tagih, quotationCaption(this, "Disc. Biaya Tagih"), jml_disc_biaya_tagih);
    line(quotationCaption(this, "Permohonan Waive"), jml_permohonan_waive, quotationCaption(this, "Approval Waive"), jml_approval_waive);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chk_multi_window);
    buttons->addStretch(1);
    buttons->addWidget(bt_cetak);
    buttons->addWidget(bt_keluar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addLayout(buttons);
    resize(760, 420);

    // The handlers are connected after all controls exist. Adding the items above already moves
    // the combo box from no selection to index 0, and a handler connected by then would have run
    // against fields not yet created.
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    OnExit(jml_pinalty, [this] { jml_pinaltyExit(); });
    connect(bt_search_rek, &QToolButton::clicked, this, &Tfr_EarlyTermination::bt_search_rekClick);
    connect(cb_jenis_pelunasan, &QComboBox::currentIndexChanged, this, &Tfr_EarlyTermination::cb_jenis_pelunasanChange);
    // The figures depend on the settlement date, so a loaded loan is read again for the new one.
    // That also puts the approved waivers back into the discount fields, replacing discounts typed
    // there.
    connect(tgl1, &QDateEdit::dateChanged, this, [this] {
        if (loan_.found)
            loadLoan(loan_.no_rekening);
    });
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_EarlyTermination::bt_cetakClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfr_EarlyTermination::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_cetak)
        return;  // the base constructor's call, before the controls exist
    {
        // Setting the starting date must not count as a change by the user, so the date's signal
        // is held back for this block only.
        const QSignalBlocker block(tgl1);
        tgl1->setDate(SystemDate);
    }
    applyWaiveModule();
    // Called directly because index 0 is already selected and no change signal will come; it sets
    // the penalty rate, the visible fields and the caption for the starting kind.
    cb_jenis_pelunasanChange();
}

// With the waiver module the discounts come only from approved waivers.
void Tfr_EarlyTermination::applyWaiveModule()
{
    // The module counts as on when the setting is absent. Any value other than exactly YA opens
    // the percentages and the discounts for typing. Both states are set explicitly, so the method
    // can be run again at any time.
    const bool waive = GetParam(QStringLiteral("MODUL_WAIVE"), QStringLiteral("YA")) == u"YA";
    for (QLineEdit* e : {persen_bunga, persen_denda, persen_pinalty, persen_biaya_tagih})
        e->setEnabled(!waive);
    for (QLineEdit* e : {jml_disc_bunga, jml_disc_denda, jml_disc_pinalty, jml_disc_biaya_tagih})
        e->setReadOnly(waive);
}

rules::QuotationVersion Tfr_EarlyTermination::version() const
{
    return cb_jenis_pelunasan->currentIndex() == 0 ? rules::QuotationVersion::Angsuran : rules::QuotationVersion::BakiDebet;
}

// Switches the screen between the two settlement kinds. The penalty rate is set before the reload
// because input() reads it from the field. A rate typed earlier is lost on a switch: BAKI DEBET
// starts again from its setting, 5 by default.
void Tfr_EarlyTermination::cb_jenis_pelunasanChange()
{
    const bool baki = version() == rules::QuotationVersion::BakiDebet;
    jml_pinalty->setVisible(baki);
    jml_nominal_pinalty->setVisible(baki);
    if (baki) {
        SetAmount(jml_pinalty, settingAmount("KRE_DENDA_PELUNASAN", "5"));
        lbl_tunggakan_bunga->setText(QStringLiteral("Tunggakan Bunga"));
    } else {
        // The field is hidden for this kind but input() still reads it, so it is set to zero to
        // keep a leftover rate out of the calculation.
        SetAmount(jml_pinalty, Amount());
        lbl_tunggakan_bunga->setText(QStringLiteral("Tagihan Bunga"));
    }
    recomputePenalty();
    if (loan_.found)
        loadLoan(loan_.no_rekening);
}

// The penalty is the outstanding principal times the rate, divided by 100, with half-even
// rounding: 12,000,000 at 5 gives 60,000,000 and then 600,000. It reads the principal from its
// field, so loadLoan must fill that first. Without a loan the penalty is zero.
void Tfr_EarlyTermination::recomputePenalty()
{
    SetAmount(jml_nominal_pinalty,
              loan_.found ? AmountOf(jml_baki_debet).times(AmountOf(jml_pinalty), RoundMode::HalfEven).mulDiv(1, 100, RoundMode::HalfEven)
                          : Amount());
}

// A changed rate changes the penalty, so a discount given as a percentage of it has to follow: a
// penalty of 600,000 with 50 in persen_pinalty gives a discount of 300,000. With a percentage of
// zero the discount stays as it is.
void Tfr_EarlyTermination::jml_pinaltyExit()
{
    recomputePenalty();
    if (AmountOf(persen_pinalty) > Amount())
        SetAmount(jml_disc_pinalty, AmountOf(jml_nominal_pinalty).times(AmountOf(persen_pinalty), RoundMode::HalfEven)
                                        .mulDiv(1, 100, RoundMode::HalfEven));
}

void Tfr_EarlyTermination::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    // Leaving the field without a change does not reload, which keeps typed discounts. A refused
    // account empties loan_, so leaving the field again with the same text repeats the check.
    if (account.isEmpty() || account == loan_.no_rekening)
        return;
    // The cursor goes back to the field only while the screen is visible, since the exit can also
    // come from the screen being closed.
    if (!loadLoan(account) && isVisible())
        no_rekening->setFocus();
}

void Tfr_EarlyTermination::bt_search_rekClick()
{
    // An empty result means nothing was picked, and the loan on screen stays as it was.
    const auto account = PickPayableLoan(this, pickerCondition());
    if (account)
        loadLoan(*account);
}

// loadLoan asks this before it reads the account. A false answer clears loan_ and ends the load
// without a message from loadLoan, so whoever refuses must tell the user. Here every account
// passes.
bool Tfr_EarlyTermination::acceptLoan(const QString&) { return true; }

// Begins with AND because it extends a condition that already exists. It narrows the picker's list
// only: loadLoan tests the verification again but not the balance, so a settled loan can still be
// typed in.
QString Tfr_EarlyTermination::pickerCondition() const { return QStringLiteral(" AND verifikasi=\"1\" AND pokok_saldo_akhir > 0"); }

// Changes nothing here. input() calls it last, when every field has been copied, so whatever it
// sets wins over the screen.
void Tfr_EarlyTermination::adjustInput(rules::QuotationInput&, bool) const {}

// Starts from what the database gives for the loan and date, then adds the choices on the screen.
// It needs loan_ to be filled. forLetter matters only to adjustInput; the fields are copied the
// same way for both uses.
rules::QuotationInput Tfr_EarlyTermination::input(bool forLetter) const
{
    rules::QuotationInput in = loan::ReadQuotationInput(loan_, tgl1->date(), settingAmount("BIAYA_TAGIH", "10000"));
    in.version = version();
    in.abaikanPelunasan = chk_abaikan_pelunasan->isChecked();
    in.persenPinalty = AmountOf(jml_pinalty);
    in.administrasi = AmountOf(jml_administrasi);
    in.discBunga = AmountOf(jml_disc_bunga);
    in.discDenda = AmountOf(jml_disc_denda);
    in.discPinalty = AmountOf(jml_disc_pinalty);
    in.discBiayaTagih = AmountOf(jml_disc_biaya_tagih);
    adjustInput(in, forLetter);
    return in;
}

// One load for a typed and a picked loan: the same checks, the same figures.
bool Tfr_EarlyTermination::loadLoan(const QString& account)
{
    try {
        // Each refusal below empties loan_, so that a later date change or print cannot carry on
        // with the previous loan while another account stands in the field.
        if (!acceptLoan(account)) {
            loan_ = {};
            return false;
        }
        const loan::QuotationLoan l = loan::ReadQuotationLoan(account);
        if (!l.found) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            loan_ = {};
            return false;
        }
        if (l.verifikasi != u"1") {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi"));
            loan_ = {};
            return false;
        }
        if (!l.disbursed) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada atau belum melakukan pencairan"));
            loan_ = {};
            return false;
        }
        // Stored only after all checks have passed, and before input() and recomputePenalty, which
        // both work from loan_.
        loan_ = l;
        no_rekening->setText(l.no_rekening);
        nm_nasabah->setText(l.nama_nasabah);
        lbl_tgl_lunas->setText(l.tgl_lunas.isValid() ? QStringLiteral("Tanggal Lunas : ") + LongDateId(l.tgl_lunas) : QString());
        const rules::Quotation figures = rules::ComputeQuotation(input());
        SetAmount(jml_baki_debet, figures.bakiDebet);
        SetAmount(jml_tunggakan_bunga, figures.tunggakanBunga);
        if (l.tgl_lunas.isValid()) {
            applyWaiveModule();
            jml_pinalty->setEnabled(true);
        }
        recomputePenalty();
        // Waivers are looked up as of SystemDate, not the settlement date on the screen. Their
        // amounts replace whatever the discount fields held, also when the waiver module is off.
        const loan::ApprovedWaiver w = loan::ReadApprovedWaiver(l.no_rekening, SystemDate);
        SetAmount(jml_disc_bunga, w.bunga);
        SetAmount(jml_disc_denda, w.denda);
        SetAmount(jml_disc_pinalty, w.pinalti);
        SetAmount(jml_disc_biaya_tagih, w.biaya_tagih);
        SetAmount(jml_permohonan_waive, w.requested);
        SetAmount(jml_approval_waive, w.approved);
        return true;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
}

void Tfr_EarlyTermination::bt_cetakClick()
{
    const QString account = no_rekening->text().trimmed();
    // Print can be reached with an account in the field that is not the one loaded, so it is
    // loaded first. Otherwise the letter would join one account's number with another loan's
    // figures.
    if (account.isEmpty() || !loan_.found || loan_.no_rekening != account) {
        if (account.isEmpty() || !loadLoan(account))
            return;
    }
    const QString versionText = rules::QuotationVersionText(version());
    const QDate Q = tgl1->date();
    try {
        // Logged ahead of the checks below, so an attempt that stops at one of them or at the
        // question still leaves its entry.
        WriteUserLog(objectName(), true,
                     QStringLiteral("Early Termination Tanggal Pelunasan ") + LongDateId(Q) + QStringLiteral(" Jenis Pelunasan ")
                         + versionText + QStringLiteral(" No Rekening ") + account + QStringLiteral(" Nama Nasabah ")
                         + nm_nasabah->text());
        // The input is read afresh, so discounts, fees and the penalty rate edited since the load
        // reach the letter.
        const rules::QuotationInput in = input(true);
        if (!in.rows.size()) {
            ShowMsg(2, QStringLiteral("Tidak ada data pada periode tersebut !"));
            return;
        }
        // The instalment rows the server refilled for Q (its work table is this session's).
        zdb::SqlQuery& instalments = MyQJadwal;
        instalments.setSql(QStringLiteral("SELECT angke, tgl_jt_tempo, pokok, bunga, denda, byr_pokok, byr_bunga, byr_denda FROM %1.test "
                                          "WHERE no_rekening = :rek ORDER BY tgl_jt_tempo")
                               .arg(DbName));
        // The rows come in order of due date, and the code below takes them by position: row 0 is
        // the earliest instalment, columns 2 and 3 are pokok and bunga. Changing the column list
        // or the order changes the instalment printed.
        instalments.bindValue(QStringLiteral(":rek"), account);
        if (!instalments.open() || instalments.isEmpty()) {
            ShowMsg(2, QStringLiteral("Tidak ada data pada jadwal !"));
            return;
        }
        // The limit on the loan amount is 30,000,000 unless the setting says otherwise. The rule
        // decides from it and the chosen kind whether the user must confirm; answering no ends the
        // print.
        const Amount limit = settingAmount("JUMLAH_ET_ANGSURAN", "30000000");
        if (rules::QuotationVersionNeedsQuestion(version(), loan_.jml_pinjaman, limit)
            && !ShowMsg(3, QStringLiteral("Yakin menggunakan Pelunasan Versi ") + versionText + QStringLiteral(" untuk Pinjaman ")
                               + loan_.jml_pinjaman.toDisplay(2)))
            return;
        // The counter is kept per office. It is drawn after the checks and the question, so a
        // print given up there uses no number.
        const QString reference = rules::QuotationReference(
            LoginKodeKantor, NextCounter(QStringLiteral("NO_PELUNASAN_") + LoginKodeKantor.trimmed(), true).toLongLong());
        const rules::Quotation f = rules::ComputeQuotation(in);
        const bool baki = version() == rules::QuotationVersion::BakiDebet;
        // No return lies between here and the end of the method, so the cursor and the button are
        // always put back below. The disabled button prevents a second print while this one is
        // being prepared.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bt_cetak->setEnabled(false);
        zrep::ReportEngine engine = PrepareReport(baki ? QStringLiteral("RvETBakiDebet.zrpt") : QStringLiteral("RvETAngsuran.zrpt"));
        // Principal and interest of the earliest instalment, for example 1,000,000 and 200,000
        // printed as 1,200,000. It stands for the monthly instalment in the letter; a loan of type
        // 500 shows a dash instead.
        const Amount firstInstalment = Amount::fromText(instalments.value(0, 2).toString()) + Amount::fromText(instalments.value(0, 3).toString());
        QList<std::pair<QString, QVariant>> p{
            {QStringLiteral("cRincian1"), QStringLiteral("Dengan Hormat,\r\n\r\nSehubungan dengan permintaan Bapak / Ibu dengan ini, kami "
                                                         "sampaikan perincian perhitungan pelunasan pinjaman per tanggal ")
                                              + LongDateId(Q) + QStringLiteral(" sebagai berikut :")},
            {QStringLiteral("cNoReff"), reference},
            {QStringLiteral("cJenisPelunasan"), versionText},
            {QStringLiteral("cNoRekening"), account},
            {QStringLiteral("cNamaNasabah"), nm_nasabah->text()},
            {QStringLiteral("cTglRealisasi"), LongDateId(loan_.tgl_realisasi)},
            {QStringLiteral("cTglPelunasan"), LongDateId(Q)},
            {QStringLiteral("cTypeAngsuran"), loan_.is_advance ? QStringLiteral("In Advance") : QStringLiteral("In Arrier")},
            {QStringLiteral("cAngsuranPerBulan"), loan_.type_kredit == u"500" ? QStringLiteral("-") : firstInstalment.toDisplay(2)},
            {QStringLiteral("ctunggakan_rek_old"), loan_.tunggakan_no_rek_old.toDisplay(2)},
            {QStringLiteral("cJmlDiscBunga"), in.discBunga.toDisplay(2)},
            {QStringLiteral("cHariDenda"), QString::number(f.hariDenda)},
            {QStringLiteral("cJmlDenda"), f.denda.toDisplay(2)},
            {QStringLiteral("cJmlBayarDenda"), f.dendaDibayar.toDisplay(2)},
            {QStringLiteral("cJmlBiayaAdmin"), in.administrasi.toDisplay(2)},
            {QStringLiteral("cJmlDiscDenda"), in.discDenda.toDisplay(2)},
            {QStringLiteral("cLabelDiscDenda"), lbl_disc_bunga->text()},
            {QStringLiteral("cJmlBiayaTagih"), f.biayaTagih.toDisplay(2)},
            {QStringLiteral("cJmlBayarBiayaTagih"), in.collectionFeesPaid.toDisplay(2)},
            {QStringLiteral("cJmlDiscBiayaTagih"), in.discBiayaTagih.toDisplay(2)},
            {QStringLiteral("cTotal"), f.total.toDisplay(2)}};
        // The two templates show different breakdowns, so each gets its own extra values. When the
        // penalty was discounted, a dash replaces its percentage.
        if (baki)
            p += {{QStringLiteral("cBakiDebet"), f.bakiDebet.toDisplay(2)},
                  {QStringLiteral("cTunggakanBunga"), f.tunggakanBungaShown.toDisplay(2)},
                  {QStringLiteral("nBungaHarian"), f.accrued.toDisplay(2)},
                  {QStringLiteral("cPersenPinalty"), f.pinaltyDiscounted ? QStringLiteral("-") : in.persenPinalty.toDisplay(2)},
                  {QStringLiteral("cJumlahPinalty"), f.pinaltyShown.toDisplay(2)},
                  {QStringLiteral("cSubTotal"), f.subTotal.toDisplay(2)}};
        else
            p += {{QStringLiteral("cSisaAngsuran"), f.sisaAngsuran.toDisplay(2)}};
        // Keeps the values of the latest print by name. Clearing first matters because the two
        // kinds send different names, and those of the other kind would otherwise remain.
        lastPrint_.clear();
        for (const auto& [name, value] : p) {
            engine.setParameter(name, value);
            lastPrint_.insert(name, value);
        }
        engine.addDataset(QStringLiteral("jadwal"), instalments);
        auto* preview = Tfr_FormPreview::Obtain(chk_multi_window->isChecked());
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        // The preview is not modal and outlives this call while holding a pointer to the query, so
        // the query has to be the member and not a local.
        preview->MyQTempExport2 = &instalments;
        // The window is shown only when the report could be produced.
        if (preview->RunReport(engine))
            preview->ShowNonModal();
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Reached after a normal print and after a caught error. If the error came before the wait
    // cursor was set, Qt has nothing to restore and the call does nothing.
    QApplication::restoreOverrideCursor();
    bt_cetak->setEnabled(true);
}
