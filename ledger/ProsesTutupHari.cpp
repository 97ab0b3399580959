#include "ledger/ProsesTutupHari.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/EodNotices.h"
#include "ledger/MonitorEOD.h"
#include "security/AuthoriserList.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTime>
#include <QVBoxLayout>

using ledger::EodFigureSource;
using ledger::EodMode;
using ledger::eod::AmountField;
using ledger::eod::LetWindowBreathe;
using ledger::eod::RefreshButton;
using namespace ledger::rules;

namespace {

const QString kEodMenuKey = QStringLiteral("fr_ProsesTutupHari");
// Each figure of a pass moves the gauge by this much, up to the maximum.
constexpr int kGaugeStep = 10;
constexpr int kGaugeMax = 360;

// The pass's figures in the panel's order: for each, its row and whether it
// is the ledger side. The balance sheet follows them.
struct PassFigure {
    EodRow row;
    bool ledger;
};
constexpr PassFigure kPassOrder[] = {
    {EodRow::Tab, false},     {EodRow::Tab, true},     {EodRow::Dep, false},     {EodRow::Bmhd, false},
    {EodRow::Bmhd, true},     {EodRow::Dep, true},     {EodRow::Kre, false},     {EodRow::Kre, true},
    {EodRow::Provisi, false}, {EodRow::Provisi, true}, {EodRow::Adm, false},     {EodRow::Adm, true},
    {EodRow::Biaya, false},   {EodRow::Biaya, true},   {EodRow::Pyad, false},    {EodRow::Pyad, true},
    {EodRow::Wo, false},      {EodRow::Wo, true},      {EodRow::Ayda, false},    {EodRow::Ayda, true},
    {EodRow::Aba, false},     {EodRow::Aba, true},     {EodRow::Abp, false},     {EodRow::Abp, true},
    {EodRow::BmhdAbp, false}, {EodRow::BmhdAbp, true}, {EodRow::Ati, false},     {EodRow::Ati, true},
    {EodRow::Hak, false},     {EodRow::Hak, true},     {EodRow::Ppka, false},    {EodRow::Ppka, true},
    {EodRow::Pbyd, false},    {EodRow::Pbyd, true},
};

QGroupBox* figureGroup(QWidget* parent, const QString& title, QGridLayout*& grid)
{
    auto* g = new QGroupBox(title, parent);
    grid = new QGridLayout(g);
    return g;
}

}  // namespace

Tfr_ProsesTutupHari::Tfr_ProsesTutupHari(QWidget* parent)
    : ledger::EodPanelForm(parent, kEodMenuKey, QStringLiteral("Proses Tutup Hari (End Of Day)"),
                           QStringLiteral("Proses Tutup Hari akan menutup seluruh transaksi hari ini")),
      MyQKodeKantor(MainConnection())
{
    chk_cara_cepat = new QCheckBox(QStringLiteral("Cara Cepat (Versi Beta)"), this);
    chk_cara_cepat->setObjectName(QStringLiteral("chk_cara_cepat"));
    chk_cara_cepat->setChecked(true);
    MyQKodeKantor.setObjectName(QStringLiteral("MyQKodeKantor"));
    MyQKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS tampil "
                                        "FROM %1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                             .arg(DbName));
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Tanggal"), this), 0, 0);
    top->addWidget(tgl_tutup_hari, 0, 1);
    top->addWidget(chk_cara_cepat, 0, 2);
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this), 1, 0);
    top->addWidget(cb_kantor, 1, 1, 1, 2);
    top->setColumnStretch(3, 1);

    QGridLayout* grid = nullptr;
    QGroupBox* panel = figureGroup(this, QStringLiteral("Control Panel"), grid);
    grid->addWidget(new QLabel(QStringLiteral("Nominatif"), panel), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Neraca"), panel), 0, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Selisih"), panel), 0, 5, Qt::AlignCenter);
    for (EodRow r : AllEodRows) {
        const int i = int(r);
        const QString suffix = QString::fromLatin1(RowInfo(r).suffix);
        jml_nominatif[i] = AmountField(panel, QStringLiteral("jml_nominatif_") + suffix);
        jml_neraca[i] = AmountField(panel, QStringLiteral("jml_neraca_") + suffix);
        jml_selisih[i] = AmountField(panel, QStringLiteral("jml_selisih_") + suffix);
        bt_nom[i] = RefreshButton(panel, QStringLiteral("bt_nom_") + suffix);
        bt_ner[i] = RefreshButton(panel, QStringLiteral("bt_ner_") + suffix);
        grid->addWidget(new QLabel(QString::fromLatin1(RowInfo(r).caption), panel), i + 1, 0);
        grid->addWidget(jml_nominatif[i], i + 1, 1);
        grid->addWidget(bt_nom[i], i + 1, 2);
        grid->addWidget(jml_neraca[i], i + 1, 3);
        grid->addWidget(bt_ner[i], i + 1, 4);
        grid->addWidget(jml_selisih[i], i + 1, 5);
        connect(bt_nom[i], &QPushButton::clicked, this, [this, i] { refreshNominatif(i); });
        connect(bt_ner[i], &QPushButton::clicked, this, [this, i] { refreshNeraca(i); });
    }

    // One figure per line of a side group: caption, amount, refresh button.
    auto sideRow = [](QGroupBox* g, QGridLayout* l, int row, const QString& caption, const QString& field,
                      const QString& button, QLineEdit*& f, QPushButton** b) {
        f = AmountField(g, field);
        l->addWidget(new QLabel(caption, g), row, 0);
        l->addWidget(f, row, 1);
        if (b) {
            *b = RefreshButton(g, button);
            l->addWidget(*b, row, 2);
        }
    };
    QGridLayout* zeroGrid = nullptr;
    QGroupBox* zero = figureGroup(this, QStringLiteral("Pos Yang Harus Nol"), zeroGrid);
    sideRow(zero, zeroGrid, 0, QStringLiteral("Saldo Kas Kecil"), QStringLiteral("jml_kas_kecil"),
            QStringLiteral("bt_kas_kecil"), jml_kas_kecil, &bt_kas_kecil);
    sideRow(zero, zeroGrid, 1, QStringLiteral("Saldo Kas Teller"), QStringLiteral("jml_kas_teller"),
            QStringLiteral("bt_kas_teller"), jml_kas_teller, &bt_kas_teller);
    sideRow(zero, zeroGrid, 2, QStringLiteral("Rek Antar Bagian"), QStringLiteral("jml_rab"), QStringLiteral("bt_rab"),
            jml_rab, &bt_rab);
    QGridLayout* neracaGrid = nullptr;
    QGroupBox* neraca = figureGroup(this, QStringLiteral("Neraca"), neracaGrid);
    sideRow(neraca, neracaGrid, 0, QStringLiteral("Aktiva"), QStringLiteral("jml_neraca_aktiva"),
            QStringLiteral("bt_aktiva"), jml_neraca_aktiva, &bt_aktiva);
    sideRow(neraca, neracaGrid, 1, QStringLiteral("Pasiva"), QStringLiteral("jml_neraca_pasiva"),
            QStringLiteral("bt_pasiva"), jml_neraca_pasiva, &bt_pasiva);
    sideRow(neraca, neracaGrid, 2, QStringLiteral("Selisih"), QStringLiteral("jml_selisih_neraca"), QString(),
            jml_selisih_neraca, nullptr);
    QGridLayout* labaGrid = nullptr;
    QGroupBox* labaRugi = figureGroup(this, QStringLiteral("Laba Rugi"), labaGrid);
    sideRow(labaRugi, labaGrid, 0, QStringLiteral("Pendapatan"), QStringLiteral("jml_pendapatan"), QString(),
            jml_pendapatan, nullptr);
    sideRow(labaRugi, labaGrid, 1, QStringLiteral("Biaya dan Pajak"), QStringLiteral("jml_biaya"), QString(), jml_biaya,
            nullptr);
    sideRow(labaRugi, labaGrid, 2, QStringLiteral("Laba Rugi"), QStringLiteral("jml_laba_rugi"), QString(),
            jml_laba_rugi, nullptr);
    auto* side = new QVBoxLayout;
    side->addWidget(zero);
    side->addWidget(neraca);
    side->addWidget(labaRugi);
    side->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(panel, 3);
    middle->addLayout(side, 2);

    lb_durasi = new QLabel(this);
    lb_durasi->setObjectName(QStringLiteral("lb_durasi"));
    lb_durasi_all = new QLabel(this);
    lb_durasi_all->setObjectName(QStringLiteral("lb_durasi_all"));
    auto* durations = new QWidget(this);
    auto* durationsLayout = new QHBoxLayout(durations);
    durationsLayout->setContentsMargins(0, 0, 0, 0);
    durationsLayout->addWidget(lb_durasi);
    durationsLayout->addWidget(lb_durasi_all);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    bt_monitorEOD = MakeFormButton(this, "bt_monitorEOD", QStringLiteral("Monitor EOD"));
    arrange(top, middle, durations);
    buttonsLayout_->insertWidget(3, bt_monitorEOD);
    bt_grafik = MakeFormButton(this, "bt_grafik", QStringLiteral("Grafik NPL"));
    buttonsLayout_->insertWidget(4, bt_grafik);

    connect(bt_cek, &QPushButton::clicked, this, &Tfr_ProsesTutupHari::bt_cekClick);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_ProsesTutupHari::bt_prosesClick);
    connect(bt_email_it, &QPushButton::clicked, this, &Tfr_ProsesTutupHari::bt_email_itClick);
    connect(bt_setting, &QPushButton::clicked, this, &Tfr_ProsesTutupHari::bt_settingClick);
    connect(bt_monitorEOD, &QPushButton::clicked, this, &Tfr_ProsesTutupHari::bt_monitorEODClick);
    connect(bt_grafik, &QPushButton::clicked, this, &Tfr_ProsesTutupHari::bt_grafikClick);
    connect(bt_kas_kecil, &QPushButton::clicked, this, &Tfr_ProsesTutupHari::bt_kas_kecilClick);
    connect(bt_kas_teller, &QPushButton::clicked, this, &Tfr_ProsesTutupHari::bt_kas_tellerClick);
    connect(bt_rab, &QPushButton::clicked, this, &Tfr_ProsesTutupHari::bt_rabClick);
    connect(bt_aktiva, &QPushButton::clicked, this, &Tfr_ProsesTutupHari::bt_aktivaClick);
    connect(bt_pasiva, &QPushButton::clicked, this, &Tfr_ProsesTutupHari::bt_pasivaClick);
    connect(Timer1, &QTimer::timeout, this, &Tfr_ProsesTutupHari::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &Tfr_ProsesTutupHari::Timer2Timer);

    FormCreate();
    showFigures();
    fr_ProsesTutupHari = this;
}

Tfr_ProsesTutupHari::~Tfr_ProsesTutupHari()
{
    if (fr_ProsesTutupHari == this)
        fr_ProsesTutupHari = nullptr;
}

void Tfr_ProsesTutupHari::FormCreate()
{
    Tfr_template::FormCreate();
    if (!chk_cara_cepat)
        return;  // the base constructor's call, before the controls exist
    try {
        eomOtomatis_ = GetSetting(QStringLiteral("SYS"), QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), QStringLiteral("TIDAK"));
        SetUpOffices(MyQKodeKantor, QStringLiteral("IT;ACCOUNTING;PUSAT;AOM"), QStringLiteral("WHERE kode_kantor=kode_cabang"),
                     LoginKodeCabang, GetBranchOfOffice(LoginKodeKantor));
        bt_setting->setVisible(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;")));
        bt_monitorEOD->setVisible(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

EodMode Tfr_ProsesTutupHari::mode() const { return chk_cara_cepat->isChecked() ? EodMode::Quick : EodMode::Full; }

EodFigureSource Tfr_ProsesTutupHari::source() const { return EodFigureSource(Office(), tgl_tutup_hari->date(), mode()); }

bool Tfr_ProsesTutupHari::figure(const std::function<void()>& compute)
{
    return EodPanelForm::figure(compute, [this] { showFigures(); });
}

// The fields follow the figures: each pair's difference and flags, the
// must-be-zero flags, the balance sheet's difference and the profit.
void Tfr_ProsesTutupHari::showFigures()
{
    using ledger::eod::SetFlag;
    using ledger::eod::ShowAmount;
    for (EodRow r : AllEodRows) {
        const int i = int(r);
        ShowAmount(jml_nominatif[i], figures_.nominatifOf(r));
        ShowAmount(jml_neraca[i], figures_.neracaOf(r));
        ShowAmount(jml_selisih[i], figures_.selisih(r));
        SetFlag(jml_nominatif[i], !figures_.selisih(r).isZero());
        SetFlag(jml_neraca[i], !figures_.selisih(r).isZero());
    }
    const std::pair<QLineEdit*, Amount> zero[] = {
        {jml_kas_kecil, figures_.kasKecil}, {jml_kas_teller, figures_.kasTeller}, {jml_rab, figures_.rab}};
    for (const auto& [field, amount] : zero) {
        ShowAmount(field, amount);
        SetFlag(field, !amount.isZero());
    }
    ShowAmount(jml_neraca_aktiva, figures_.aktiva);
    ShowAmount(jml_neraca_pasiva, figures_.pasiva);
    ShowAmount(jml_selisih_neraca, figures_.selisihNeraca());
    SetFlag(jml_neraca_aktiva, !figures_.selisihNeraca().isZero());
    SetFlag(jml_neraca_pasiva, !figures_.selisihNeraca().isZero());
    ShowAmount(jml_pendapatan, figures_.pendapatan);
    ShowAmount(jml_biaya, figures_.biaya);
    ShowAmount(jml_laba_rugi, figures_.labaRugi());
}

// The bold marks show what the last figures say: a pair that balances now
// is drawn plain again, rather than keeping an earlier check's mark.
void Tfr_ProsesTutupHari::markFlaggedBold()
{
    QVector<QLineEdit*> fields{jml_kas_kecil, jml_kas_teller, jml_rab, jml_neraca_aktiva, jml_neraca_pasiva};
    for (int i = 0; i < EodRowCount; ++i)
        fields << jml_nominatif[i] << jml_neraca[i];
    ledger::eod::ShowFlagsBold(fields);
}

void Tfr_ProsesTutupHari::refreshNominatif(int row)
{
    figure([&] { figures_.nominatif[row] = source().nominatif(EodRow(row)); });
}

void Tfr_ProsesTutupHari::refreshNeraca(int row)
{
    figure([&] { figures_.neraca[row] = source().neraca(EodRow(row)); });
}

void Tfr_ProsesTutupHari::bt_kas_kecilClick()
{
    figure([&] { figures_.kasKecil = source().kasKecil(); });
}

void Tfr_ProsesTutupHari::bt_kas_tellerClick()
{
    figure([&] { figures_.kasTeller = source().kasTeller(); });
}

void Tfr_ProsesTutupHari::bt_rabClick()
{
    figure([&] { figures_.rab = source().rab(); });
}

void Tfr_ProsesTutupHari::bt_aktivaClick()
{
    balanceStartedAt_.start();
    Timer1->start();
    figure([&] { figures_.aktiva = source().aktiva(); });
    Timer1->stop();
}

void Tfr_ProsesTutupHari::bt_pasivaClick()
{
    balanceStartedAt_.start();
    Timer1->start();
    figure([&] {
        const EodFigureSource::Pasiva p = source().pasiva();
        figures_.pasiva = p.pasiva;
        figures_.pendapatan = p.pendapatan;
        figures_.biaya = p.biaya;
    });
    Timer1->stop();
}

void Tfr_ProsesTutupHari::Timer1Timer()
{
    lb_durasi->setText(QStringLiteral("Durasi : ") + SecondsToHMS(balanceStartedAt_.elapsed() / 1000));
}

void Tfr_ProsesTutupHari::Timer2Timer()
{
    lb_durasi_all->setText(QStringLiteral("Durasi All : ") + SecondsToHMS(checkStartedAt_.elapsed() / 1000));
}

void Tfr_ProsesTutupHari::resetTransactionHours(const QString& branch)
{
    SetParam(QStringLiteral("UNLOCK_JAM_MULAI") + branch, QStringLiteral("08:00"));
    SetParam(QStringLiteral("LOCK_JAM_MULAI") + branch, QStringLiteral("16:00"));
    SetParam(QStringLiteral("LOCK_JAM_MULAI_SABTU") + branch, QStringLiteral("11:30"));
}

void Tfr_ProsesTutupHari::bt_cekClick()
{
    QVector<QWidget*> controls{bt_monitorEOD, bt_kas_kecil, bt_kas_teller, bt_rab, bt_aktiva, bt_pasiva};
    for (int i = 0; i < EodRowCount; ++i)
        controls << bt_nom[i] << bt_ner[i];
    const auto beforeLock = [](const QString& branch, const QDate& date) {
        try {
            if (CheckCashClosingState(branch, 2, 1, date))
                return false;
            const QDate serverDate = QDate::fromString(
                GetSQLValue(QStringLiteral("SELECT %1.get_tgl() AS hasil").arg(DbName)), QStringLiteral("yyyy-MM-dd"));
            if (date > serverDate) {
                ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan EOD melebihi Tanggal Server...!"));
                return false;
            }
            return true;
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return false;
        }
    };
    runCheck(controls, beforeLock, [this](const QString& branch, const QDate& date) { return runPass(branch, date); });
    Timer1->stop();
    Timer2->stop();
}

bool Tfr_ProsesTutupHari::stopEarly()
{
    chk_cara_cepat->setEnabled(true);
    return false;
}

bool Tfr_ProsesTutupHari::runPass(const QString& branch, const QDate& date)
{
    int daysOff = 0;
    bool hoursTouched = false;
    bool enabled = false;
    try {
        daysOff = FollowingDaysOff(date, IsHoliday);
        QString messageList;
        enabled = startPass(branch, date, daysOff, hoursTouched) && computeFigures(branch, date, messageList)
            && decide(branch, date, daysOff, messageList);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        enabled = stopEarly();
    }
    Timer1->stop();
    Timer2->stop();
    // The branch's hours come back on every way out but the one that leaves
    // the closing open.
    if (hoursTouched && !enabled) {
        try {
            resetTransactionHours(branch);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
    }
    return enabled;
}

bool Tfr_ProsesTutupHari::startPass(const QString& branch, const QDate& date, int daysOff, bool& hoursTouched)
{
    if (GetParam(QStringLiteral("AKTIF_MENU_DES_NEW_") + LoginKodeKantor, QStringLiteral("TIDAK")) == QStringLiteral("YA")) {
        const QString offices = branch == QStringLiteral("*")
            ? QString()
            : QStringLiteral(" AND d.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang=%2)")
                  .arg(DbName, QuotedStr(branch));
        const QString open = GetSQLValue(
            QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.destrans d WHERE d.tgl_trans=%2 AND d.`status` IN (0, 2)%3")
                .arg(DbName, SqlDate(date), offices));
        if (open.toInt() > 0) {
            ShowMsg(2, QStringLiteral("Maaf anda tidak diperbolehkan EOD, Transaksi Double Entry System masih ada status "
                                      "waiting...!"));
            return false;
        }
    }
    hoursTouched = true;
    if (!ShowMsg(3, QStringLiteral("Yakin ingin melakukan ") + RangeText(date, daysOff, CheckLeadWords) + QStringLiteral(" ?")))
        return false;
    chk_cara_cepat->setEnabled(false);
    // From this minute the branch takes no more transactions while its
    // figures are computed.
    const QString now = ledger::ServerTimeText().left(5);
    if (date.addDays(daysOff) >= SystemDate)
        SetParam((SystemDate.dayOfWeek() == Qt::Saturday ? QStringLiteral("LOCK_JAM_MULAI_SABTU")
                                                         : QStringLiteral("LOCK_JAM_MULAI"))
                     + branch,
                 now);
    return true;
}

bool Tfr_ProsesTutupHari::computeFigures(const QString& branch, const QDate& date, QString& messageList)
{
    sGauge1->setRange(0, kGaugeMax);
    sGauge1->setValue(0);
    sGauge1->show();
    checkStartedAt_.start();
    Timer2->start();
    figures_ = EodFigures{};
    showFigures();
    LetWindowBreathe();
    const EodFigureSource src(branch, date, mode());

    if (!figure([&] { figures_.kasKecil = src.kasKecil(); }) || !figure([&] { figures_.kasTeller = src.kasTeller(); })
        || !figure([&] { figures_.rab = src.rab(); }))
        return stopEarly();
    messageList = MustBeZeroLines(figures_);
    if (!messageList.isEmpty() && !ShowMsg(3, messageList + QStringLiteral(", Lanjutkan Cek EOD ?")))
        return stopEarly();

    // The gauge names the figure it is on.
    auto step = [&](const std::function<void()>& compute, const QString& what) {
        sGauge1->setFormat(what + QStringLiteral("  %p%"));
        LetWindowBreathe();
        if (!figure(compute))
            return false;
        sGauge1->setValue(sGauge1->value() + kGaugeStep);
        LetWindowBreathe();
        return true;
    };
    for (const PassFigure& f : kPassOrder) {
        const QString what = (f.ledger ? QStringLiteral("Neraca ") : QStringLiteral("Nominatif "))
            + QString::fromLatin1(RowInfo(f.row).caption);
        const bool done = f.ledger ? step([&] { figures_.neracaOf(f.row) = src.neraca(f.row); }, what)
                                   : step([&] { figures_.nominatifOf(f.row) = src.nominatif(f.row); }, what);
        if (!done)
            return stopEarly();
    }
    balanceStartedAt_.start();
    Timer1->start();
    const bool balanceSheet = step([&] { figures_.aktiva = src.aktiva(); }, QStringLiteral("Neraca Aktiva")) && step([&] {
        const EodFigureSource::Pasiva p = src.pasiva();
        figures_.pasiva = p.pasiva;
        figures_.pendapatan = p.pendapatan;
        figures_.biaya = p.biaya;
    }, QStringLiteral("Neraca Pasiva"));
    Timer1->stop();
    Timer2->stop();
    if (!balanceSheet)
        return stopEarly();
    markFlaggedBold();
    messageList += DifferenceLines(figures_);
    return true;
}

bool Tfr_ProsesTutupHari::decide(const QString& branch, const QDate& date, int daysOff, const QString& messageList)
{
    OptionalRowSettings optional;
    optional.ati = GetParam(QStringLiteral("VALIDASI_EOD_ATI"), QStringLiteral("TIDAK"));
    optional.ppka = GetParam(QStringLiteral("VALIDASI_EOD_PPKA"), QStringLiteral("TIDAK"));
    optional.pbyd = GetParam(QStringLiteral("VALIDASI_EOD_PBYD"), QStringLiteral("TIDAK"));
    const QString prosesEodSelisih = GetParam(QStringLiteral("PROSES_EOD_SELISIH"), QStringLiteral("TIDAK"));
    PassContext context;
    context.branch = branch;
    context.backDateMode = BackDateMode;
    context.dateIsBusinessDate = date == SystemDate;
    context.privileged = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT"));
    context.automaticMonthEnd = eomOtomatis_.trimmed() == QStringLiteral("YA");
    context.rangeEndsOnMonthEnd = RangeEndsOnMonthEnd(date, daysOff);
    const bool passed = CheckPasses(figures_, optional);
    sGauge1->hide();
    // Every difference is reported, also one that does not block.
    if (!messageList.isEmpty())
        reportDifferences(date, messageList);
    if (!passed)
        return EnableAfterFailure(branch, prosesEodSelisih);
    ShowMsg(1, QStringLiteral("Proses Perhitungan telah selesai...! dan Semua Pos BALANCE..."));
    const ProsesAfterPass decision = DecideAfterPass(context, figures_);
    if (!decision.warning.isEmpty())
        ShowMsg(2, decision.warning);
    return decision.enable;
}

void Tfr_ProsesTutupHari::reportDifferences(const QDate& date, const QString& messageList)
{
    ledger::KeepWindowScreenshot(this, QStringLiteral("cek_eod"));
    if (!ShowMsg(3, messageList + QStringLiteral("Laporankan hal ini ke Unit IT via email ?")))
        return;
    const NoticeContext context = noticeContext(date);
    try {
        const MailText mail = CheckDifferenceMail(context, messageList);
        ledger::QueueMail(JoinRecipients(GetParam(QStringLiteral("MAIL_TO_IT"), QString()), {LoginEmail}), mail.subject,
                          mail.body);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    ledger::PushEodNotice([&](const QString&, bool) { return CheckPushLines(context, messageList); });
}

void Tfr_ProsesTutupHari::bt_prosesClick()
{
    if (Checking() || !bt_proses->isEnabled())
        return;
    // Only a passed check of this very branch and date opens the closing.
    if (!passedForCurrent()) {
        disableProses();
        return;
    }
    const QString branch = Office();
    const QDate date = tgl_tutup_hari->date();
    int daysOff = 0;
    QStringList script = NewScript();
    try {
        daysOff = FollowingDaysOff(date, IsHoliday);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    const QString rangeText = RangeText(date, daysOff, ClosingLeadWords) + MonthClosingSuffix(date, daysOff);
    if (!ShowMsg(3, QStringLiteral("Yakin ingin melakukan ") + rangeText + QStringLiteral(" ?"))) {
        accept();
        return;
    }
    const ClosingPlan plan = PlanBranchClosing(date, daysOff, SystemDate, eomOtomatis_.trimmed() == QStringLiteral("YA"));
    try {
        if (plan.writesClosingDate) {
            script << SetParamStatement(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI") + branch,
                                        ClosingDateText(plan.lastClosedDay));
            if (plan.monthEnd)
                script << SetParamStatement(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN") + branch,
                                            ClosingDateText(*plan.monthEnd));
        }
        script << SetParamStatement(QStringLiteral("UNLOCK_JAM_MULAI") + branch, QStringLiteral("08:00"))
               << SetParamStatement(QStringLiteral("LOCK_JAM_MULAI") + branch, QStringLiteral("16:00"))
               << SetParamStatement(QStringLiteral("LOCK_JAM_MULAI_SABTU") + branch, QStringLiteral("11:30"));
        if (GetParam(QStringLiteral("MODUL_FINGER_PRINT"), QStringLiteral("YA")) == QStringLiteral("YA"))
            script << SetParamStatement(QStringLiteral("MODUL_FINGER_PRINT") + branch, QStringLiteral("YA"));
        script << QStringLiteral("INSERT INTO %1.log_tutup_hari (kode_kantor, tipe, tgl_pembukuan, tgl_proses, userid) "
                                 "VALUES (%2, 'OTOMATIS', %3, NOW(), %4);")
                      .arg(DbName, QuotedStr(branch), SqlDate(date), QuotedStr(LoginUserId));
        // The funding listings' snapshot of every day the closing covers,
        // written with the closing or not at all.
        for (int d = 0; d <= daysOff; ++d)
            script << QStringLiteral("CALL %1.sp_nominatif_isi(%2, %3);")
                          .arg(DbName, SqlDate(date.addDays(d)), QuotedStr(branch));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        accept();
        return;
    }
    const bool closed = commitClosing(branch, date, plan, script);
    disableProses();
    if (!closed) {
        accept();
        return;
    }
    if (plan.writesClosingDate)
        SystemDate = plan.nextBusinessDate;
    WriteUserLog(kEodMenuKey, true, rangeText);
    sendClosingNotices(date);
    ShowMsg(1, ClosingFinishedMessage(date, daysOff));
    sGauge1->hide();
    accept();
}

void Tfr_ProsesTutupHari::sendClosingNotices(const QDate& date)
{
    const NoticeContext context = noticeContext(date);
    try {
        const QString recipients =
            JoinRecipients(GetParam(QStringLiteral("MAIL_TO_EOD"), QString()),
                           {LoginEmail, GetParam(QStringLiteral("EMAIL_HEAD_OPS") + Office(), QString())});
        const ledger::PrivateScreenshot picture(nullptr);
        const MailText post = ClosingPost(context);
        ledger::PostGatewayMail(post.subject, LoginEmail, recipients, post.body, picture.file());
        if (OtorisasiAndroid == QStringLiteral("YA")) {
            const MailText phone = ClosingPhone(context, figures_);
            ledger::QueuePhoneNotice(LoginUserId, phone.subject, phone.body);
        }
    } catch (const zdb::DbError&) {
        // The day is closed; a notice that cannot be sent does not undo it.
    }
    const QString timeNow = BankNow().time().toString(QStringLiteral("HH:mm:ss"));
    ledger::PushEodNotice([&](const QString& addressee, bool toHeadOfIt) {
        return ClosingPushLines(context, figures_, addressee, toHeadOfIt, timeNow);
    });
}

void Tfr_ProsesTutupHari::bt_email_itClick()
{
    if (Checking() || !ShowMsg(3, QStringLiteral("Kirimkan Layar ini ke IT Support via email ?")))
        return;
    const NoticeContext context = noticeContext(tgl_tutup_hari->date());
    try {
        const QString copies = JoinRecipients(GetParam(QStringLiteral("MAIL_TO_IT"), QString()), {LoginEmail});
        {
            const ledger::PrivateScreenshot picture(this);
            const MailText post = EmailToItPost(context);
            ledger::PostGatewayMail(post.subject, LoginEmail, copies, post.body, picture.file());
        }
        const MailText mail = EmailToItMail(context, figures_);
        ledger::QueueMail(copies, mail.subject, mail.body);
        const MailText phone = EmailToItPhone(context, figures_);
        ledger::QueuePhoneNotice(QStringLiteral("3"), phone.subject, phone.body);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_ProsesTutupHari::bt_settingClick() { ledger::eod::OpenSettingParameter(true); }

void Tfr_ProsesTutupHari::bt_monitorEODClick()
{
    Tfr_MonitorEOD monitor(this);
    ExecModal(monitor);
}

void Tfr_ProsesTutupHari::bt_grafikClick()
{
    if (ledger::eod::OpenNplChart)
        ledger::eod::OpenNplChart(Office(), SystemDate, this);
}
