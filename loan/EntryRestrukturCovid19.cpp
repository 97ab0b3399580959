#include "loan/EntryRestrukturCovid19.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/EntryPerpanjanganPTAB.h"
#include "loan/LoanSchedule.h"
#include "loan/TransaksiAngsuranKredit.h"
#include "savings/SavingsWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace rules = loan::rules;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;
using savingsui::ShownEdit;

namespace {

QLabel* restructureCaption(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

}  // namespace

Tfr_EntryRestrukturCovid19::Tfr_EntryRestrukturCovid19(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryRestrukturCovid19"));
    setWindowTitle(QStringLiteral("Restruktur Pinjaman Covid-19"));
    buildControls();
    FormCreate();
}

void Tfr_EntryRestrukturCovid19::buildControls()
{
    auto* box = new QGroupBox(QStringLiteral("Data Kredit"), this);
    QWidget* g = box;
    no_rekening = new QLineEdit(g);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setMaxLength(25);
    ForceLetterCase(no_rekening, LetterCase::Upper);
    setTag(no_rekening, 1);
    bt_search_rek = savingsui::PickButton(g, "bt_search_rek");
    nm_nasabah = ShownEdit(g, "nm_nasabah");
    tgl1 = savingsui::ShownDate(g, "tgl1");
    tgl2 = savingsui::ShownDate(g, "tgl2");
    jk_waktu = ShownEdit(g, "jk_waktu");
    plafond = AmountEdit(g, "plafond");
    plafond->setReadOnly(true);
    suku_bunga = ShownEdit(g, "suku_bunga");
    tgl_transaksi = savingsui::ShownDate(g, "tgl_transaksi");
    tgl_mulai = savingsui::ShownDate(g, "tgl_mulai");
    tgl_selesai = savingsui::ShownDate(g, "tgl_selesai");
    mulai_angsuran_ke = ShownEdit(g, "mulai_angsuran_ke");
    jk_waktu_perpanjangan = new QSpinBox(g);
    jk_waktu_perpanjangan->setObjectName(QStringLiteral("jk_waktu_perpanjangan"));
    jk_waktu_perpanjangan->setRange(0, 12);
    suku_bunga_perpanjangan = new QLineEdit(g);
    suku_bunga_perpanjangan->setObjectName(QStringLiteral("suku_bunga_perpanjangan"));
    baki_debet = AmountEdit(g, "baki_debet");
    baki_debet->setReadOnly(true);
    cb_rumus = new QComboBox(g);
    cb_rumus->setObjectName(QStringLiteral("cb_rumus"));
    cb_rumus->addItems({QStringLiteral("Bunga dari Plafond Awal"), QStringLiteral("Bunga dari Baki Debet")});
    cb_rumus->setCurrentIndex(1);
    cb_rumus->setEnabled(false);
    auto* a = new QGridLayout(g);
    int row = 0;
    auto pair = [&](const char* c1, QWidget* w1, const char* c2, QWidget* w2) {
        a->addWidget(restructureCaption(g, c1), row, 0);
        a->addWidget(w1, row, 1);
        if (c2) {
            a->addWidget(restructureCaption(g, c2), row, 2);
            a->addWidget(w2, row, 3);
        }
        ++row;
    };
    a->addWidget(restructureCaption(g, "No. Rekening"), row, 0);
    a->addWidget(savingsui::Row(g, {{no_rekening, 1}, {bt_search_rek, 0}, {nm_nasabah, 2}}), row++, 1, 1, 3);
    pair("Tgl Realisasi", tgl1, "Tgl Jatuh Tempo", tgl2);
    pair("Jangka Waktu", jk_waktu, "Plafond", plafond);
    pair("Suku Bunga", suku_bunga, "Tgl Transaksi", tgl_transaksi);
    pair("Tgl Mulai", tgl_mulai, "Tgl Selesai", tgl_selesai);
    pair("Mulai Angsuran Ke", mulai_angsuran_ke, "Jangka Waktu Restruktur", jk_waktu_perpanjangan);
    pair("Suku Bunga Restruktur", suku_bunga_perpanjangan, "Baki Debet", baki_debet);
    pair("Rumus", cb_rumus, nullptr, nullptr);

    DBGrid1 = new QTableWidget(0, 6, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Tgl. Angs"), QStringLiteral("Ang Ke"), QStringLiteral("Pokok"),
                                        QStringLiteral("Bunga"), QStringLiteral("Jml Angsuran"), QStringLiteral("Baki Debet")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    tot_pokok = AmountEdit(this, "tot_pokok");
    tot_pokok->setReadOnly(true);
    tot_bunga = AmountEdit(this, "tot_bunga");
    tot_bunga->setReadOnly(true);
    selisih_bunga = AmountEdit(this, "selisih_bunga");
    selisih_bunga->setReadOnly(true);
    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    for (auto [caption, edit] : {std::pair{"Pokok", tot_pokok}, std::pair{"Bunga", tot_bunga}, std::pair{"Selisih Bunga", selisih_bunga}}) {
        totals->addWidget(restructureCaption(this, caption));
        totals->addWidget(edit);
    }

    bt_reset_jadwal = ScreenButton(this, "bt_reset_jadwal", QStringLiteral("Reset Jadwal"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Cancel"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset_jadwal);
    buttons->addStretch(1);
    buttons->addWidget(bt_reset);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);
    resize(820, 640);

    OnExit(no_rekening, [this] { no_rekeningExit(); });
    OnExit(jk_waktu_perpanjangan, [this] { jk_waktu_perpanjanganExit(); });
    connect(bt_search_rek, &QToolButton::clicked, this, &Tfr_EntryRestrukturCovid19::bt_search_rekClick);
    connect(bt_reset_jadwal, &QPushButton::clicked, this, &Tfr_EntryRestrukturCovid19::bt_reset_jadwalClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryRestrukturCovid19::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryRestrukturCovid19::bt_cancelClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_EntryRestrukturCovid19::bt_resetClick);
}

void Tfr_EntryRestrukturCovid19::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's call, before the controls exist
    bt_resetClick();
}

void Tfr_EntryRestrukturCovid19::bt_resetClick()
{
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    for (QLineEdit* e : {no_rekening, nm_nasabah, jk_waktu, suku_bunga, mulai_angsuran_ke, suku_bunga_perpanjangan})
        e->clear();
    for (QLineEdit* e : {plafond, baki_debet, tot_pokok, tot_bunga, selisih_bunga})
        SetAmount(e, Amount());
    jk_waktu_perpanjangan->setValue(0);
    for (QDateEdit* d : {tgl1, tgl2, tgl_transaksi, tgl_mulai, tgl_selesai})
        d->setDate(SystemDate);
    loan_ = {};
    m_ = 0;
    rows_.clear();
    showRows();
    bt_save->setEnabled(true);
    MarkFieldsFilled();
    setTag(0);
}

void Tfr_EntryRestrukturCovid19::no_rekeningExit()
{
    ContractLoanTyped(no_rekening, loan_.no_rekening, [this](const QString& a) { loadLoan(a); });
}

void Tfr_EntryRestrukturCovid19::bt_search_rekClick()
{
    ContractLoanPicked(this, [this](const QString& a) { loadLoan(a); });
}

void Tfr_EntryRestrukturCovid19::loadLoan(const QString& account)
{
    if (!ShowContractLoan(account, loan_, {no_rekening, nm_nasabah, jk_waktu, plafond, suku_bunga, tgl1, tgl2, tgl_transaksi, tgl_mulai}))
        return;
    const loan::ContractLoan& l = loan_;
    m_ = loan::NextInstalment(l.no_rekening, tgl_transaksi->date());
    mulai_angsuran_ke->setText(QString::number(m_));
    jk_waktu_perpanjangan->setValue(std::min(12, rules::ReliefTermLimit(l.jml_angsuran, m_)));
    tgl_selesai->setDate(l.tgl_realisasi.addMonths(l.jml_angsuran + 12));
    suku_bunga_perpanjangan->setText(l.suku_bunga.toSql(4));
    SetAmount(baki_debet, loan::OutstandingPrincipal(l.no_rekening, SystemDate));
    rows_ = rules::RowsFromBills(loan::ReadBills(l.no_rekening), l.jml_pinjaman);
    billedInterest_ = Amount();
    for (const rules::CovidRow& r : rows_)
        billedInterest_ += r.angsuran_bunga;
    showRows();
    setTag(1);
}

void Tfr_EntryRestrukturCovid19::jk_waktu_perpanjanganExit()
{
    if (!loan_.found)
        return;
    if (const auto refusal = rules::CheckReliefTerm(jk_waktu_perpanjangan->value(), rules::ReliefTermLimit(loan_.jml_angsuran, m_))) {
        ShowMsg(2, *refusal);
        if (isVisible())
            jk_waktu_perpanjangan->setFocus();
    }
}

void Tfr_EntryRestrukturCovid19::showRows()
{
    DBGrid1->setRowCount(int(rows_.size()));
    const int R = jk_waktu_perpanjangan->value();
    Amount pokok, bunga;
    for (int r = 0; r < int(rows_.size()); ++r) {
        const rules::CovidRow& row = rows_[size_t(r)];
        pokok += row.angsuran_pokok;
        bunga += row.angsuran_bunga;
        const QStringList cells{row.tgl_trans.toString(QStringLiteral("dd/MM/yyyy")), QString::number(row.angsuran_ke),
                                row.angsuran_pokok.toDisplay(2), row.angsuran_bunga.toDisplay(2), row.jumlah.toDisplay(2),
                                row.os_pokok.toDisplay(2)};
        // The relief instalments on yellow, the re-spread ones after them on lime.
        const QColor paint = row.angsuran_ke >= m_ && row.angsuran_ke < m_ + R ? QColor(Qt::yellow)
                             : m_ > 0 && row.angsuran_ke >= m_ + R            ? QColor(0, 255, 0)
                                                                               : QColor();
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (paint.isValid())
                item->setBackground(paint);
            DBGrid1->setItem(r, c, item);
        }
    }
    SetAmount(tot_pokok, pokok);
    SetAmount(tot_bunga, bunga);
    SetAmount(selisih_bunga, bunga - billedInterest_);
}

void Tfr_EntryRestrukturCovid19::bt_reset_jadwalClick()
{
    if (!loan_.found)
        return;
    const int R = jk_waktu_perpanjangan->value();
    if (R <= 0) {
        ShowMsg(2, QStringLiteral("Maaf, harap tentukan jangka waktu angsuran...!"));
        return;
    }
    if (const auto refusal = rules::CheckReliefTerm(R, rules::ReliefTermLimit(loan_.jml_angsuran, m_))) {
        ShowMsg(2, *refusal);
        return;
    }
    const auto reliefRate = Amount::parse(suku_bunga_perpanjangan->text().trimmed());
    if (!reliefRate) {
        ShowMsg(2, QStringLiteral("Suku Bunga tidak valid !"));
        return;
    }
    rules::ScheduleSettings settings;
    QString error;
    if (!loan::ReadScheduleSettings(settings, error)) {
        ShowMsg(2, error);
        return;
    }
    try {
        const std::vector<rules::CovidRow> bills = rules::RowsFromBills(loan::ReadBills(loan_.no_rekening), loan_.jml_pinjaman);
        rules::ReliefTerms t;
        t.m = m_;
        t.R = R;
        t.B = AmountOf(baki_debet);
        t.reliefRate = *reliefRate;
        t.ownRate = loan_.suku_bunga;
        t.plafond = loan_.jml_pinjaman;
        t.disbursement = loan_.tgl_realisasi;
        t.engine.BillingDay = loan_.tgl_tagihan;
        t.engine.TypeCode = loan_.type_kredit;
        t.engine.TermUnit = loan_.satuan_waktu_angsuran.isEmpty() ? QStringLiteral("B") : loan_.satuan_waktu_angsuran;
        t.engine.WeekStep = std::max(1, loan_.periode_angsuran);
        t.engine.InAdvance = loan_.is_advance;
        t.engine.ApplyRounding = true;
        const rules::ReliefResult r =
            rules::ApplyRelief(bills, t, [&settings](const rules::ScheduleInput& in) { return rules::BuildLoanScheduleEx(in, settings); });
        if (!r.ok()) {
            ShowMsg(2, r.error);
            return;
        }
        rows_ = r.rows;
        showRows();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryRestrukturCovid19::bt_saveClick()
{
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    try {
        const QString account = no_rekening->text().trimmed();
        if (account.isEmpty()) {
            ShowMsg(2, QStringLiteral("No Rekening belum diisi !"));
            return;
        }
        if (!loan_.found || loan_.no_rekening != account)
            return;
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kre_restruktur WHERE no_rekening = %2 AND "
                                       "tenor_mulai_restruktur = %3")
                            .arg(DbName, QuotedStr(account), QString::number(m_)))
            != u"0") {
            ShowMsg(2, rules::kAlreadyRestructured);
            return;
        }
        const int R = jk_waktu_perpanjangan->value();
        if (R <= 0) {
            ShowMsg(2, QStringLiteral("Jangka Waktu perpanjangan harus > 0 !"));
            return;
        }
        const Amount B = AmountOf(baki_debet);
        if (const auto refusal = rules::CheckExtendable(B, loan_.type_kredit)) {
            ShowMsg(2, *refusal);
            return;
        }
        if (rows_.empty()) {
            ShowMsg(2, QStringLiteral("Jadwal Angsuran Masih Kosong !"));
            return;
        }
        if (!CheckRequiredFields())
            return;
        if (!ShowMsg(3, QStringLiteral("Proses Perubahan Jadwal Angsuran Kredit, sekarang ?")))
            return;
        loan::RestructureSave s;
        s.loan = loan_;
        s.tgl_trans = tgl_transaksi->date();
        s.m = m_;
        s.R = R;
        s.B = B;
        s.reliefRate = Amount::parse(suku_bunga_perpanjangan->text().trimmed()).value_or(loan_.suku_bunga);
        s.rows = rows_;
        s.userid = LoginUserId;
        bt_save->setEnabled(false);
        SaveOptions options;
        options.errorFirst = true;
        saved(save_.run(loan::RestructureScript(s), options));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryRestrukturCovid19::saved(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::Saved:
        MarkFieldsFilled();
        setTag(0);
        return;
    case SaveOutcome::NotSaved:
        // Save stays off until Reset, as after a failed save script.
        return;
    case SaveOutcome::Unknown:
        bt_save->setEnabled(true);
        return;
    }
}

void Tfr_EntryRestrukturCovid19::bt_cancelClick() { reject(); }

void Tfr_EntryRestrukturCovid19::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}
