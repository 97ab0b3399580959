#include "app/EntryReminder.h"

#include "core/Messages.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using security::rules::ReminderPeriod;

namespace {
const char* const kDayNames[7][2] = {{"chk_senin", "Senin"}, {"chk_selasa", "Selasa"}, {"chk_rabu", "Rabu"}, {"chk_kamis", "Kamis"},
                                     {"chk_jumat", "Jumat"}, {"chk_sabtu", "Sabtu"},   {"chk_minggu", "Minggu"}};
}

Tfr_EntryReminder::Tfr_EntryReminder(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryReminder"));
    buildLayout();
    FormCreate();
}

void Tfr_EntryReminder::buildLayout()
{
    auto check = [this](const char* name, const QString& caption, QWidget* owner) {
        auto* c = new QCheckBox(caption, owner);
        c->setObjectName(QString::fromLatin1(name));
        connect(c, &QCheckBox::toggled, this, &Tfr_EntryReminder::markChanged);
        return c;
    };
    auto line = [this](const char* name, const QString& hint) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        connect(e, &QLineEdit::textEdited, this, &Tfr_EntryReminder::markChanged);
        return e;
    };
    lbl_judul = new QLabel(this);
    lbl_judul->setObjectName(QStringLiteral("lbl_judul"));
    QFont f = lbl_judul->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    lbl_judul->setFont(f);

    nama_reminder = line("nama_reminder", QStringLiteral("Nama Reminder"));
    setTag(nama_reminder, 1);
    keterangan = new QPlainTextEdit(this);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setToolTip(QStringLiteral("Keterangan"));
    keterangan->setMaximumHeight(70);
    connect(keterangan, &QPlainTextEdit::textChanged, this, &Tfr_EntryReminder::markChanged);
    auto date = [this](const char* name) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        connect(d, &QDateEdit::dateChanged, this, &Tfr_EntryReminder::markChanged);
        return d;
    };
    auto time = [this](const char* name) {
        auto* t = new QTimeEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setDisplayFormat(QStringLiteral("HH:mm"));
        connect(t, &QTimeEdit::timeChanged, this, &Tfr_EntryReminder::markChanged);
        return t;
    };
    tgl_mulai = date("tgl_mulai");
    jam_mulai = time("jam_mulai");
    chk_tgl_selesai = check("chk_tgl_selesai", QStringLiteral("Waktu Selesai"), this);
    tgl_selesai = date("tgl_selesai");
    jam_selesai = time("jam_selesai");
    chk_aktif = check("chk_aktif", QStringLiteral("Aktif"), this);
    chk_repeat = check("chk_repeat", QStringLiteral("Pengulangan"), this);

    gb_repeat = new QGroupBox(QStringLiteral("Repeat"), this);
    gb_repeat->setObjectName(QStringLiteral("gb_repeat"));
    auto radio = [this](const char* name, const QString& caption) {
        auto* r = new QRadioButton(caption, gb_repeat);
        r->setObjectName(QString::fromLatin1(name));
        connect(r, &QRadioButton::toggled, this, &Tfr_EntryReminder::markChanged);
        connect(r, &QRadioButton::toggled, this, &Tfr_EntryReminder::updateStates);
        return r;
    };
    rd_repeat_year = radio("rd_repeat_year", QStringLiteral("Every Year"));
    rd_repeat_month = radio("rd_repeat_month", QStringLiteral("Every Month"));
    rd_repeat_week = radio("rd_repeat_week", QStringLiteral("Every Week"));
    rd_repeat_day = radio("rd_repeat_day", QStringLiteral("Every Day"));
    rd_repeat_custom = radio("rd_repeat_custom", QStringLiteral("Custom"));
    // Not exclusive through the group: an edited row may show no period.
    auto* repeatLayout = new QVBoxLayout(gb_repeat);
    for (QRadioButton* r : {rd_repeat_year, rd_repeat_month, rd_repeat_week, rd_repeat_day, rd_repeat_custom}) {
        r->setAutoExclusive(false);
        repeatLayout->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this, r] { setPeriod(r == rd_repeat_year    ? ReminderPeriod::Year
                                                                       : r == rd_repeat_month ? ReminderPeriod::Month
                                                                       : r == rd_repeat_week  ? ReminderPeriod::Week
                                                                       : r == rd_repeat_day   ? ReminderPeriod::Day
                                                                                              : ReminderPeriod::Custom); });
    }
    gb_day = new QGroupBox(QStringLiteral("Day"), this);
    gb_day->setObjectName(QStringLiteral("gb_day"));
    auto* dayLayout = new QGridLayout(gb_day);
    for (int i = 0; i < 7; ++i) {
        chk_days[i] = check(kDayNames[i][0], QString::fromLatin1(kDayNames[i][1]), gb_day);
        dayLayout->addWidget(chk_days[i], i % 4, i / 4);
        connect(chk_days[i], &QCheckBox::toggled, this, &Tfr_EntryReminder::dayToggled);
    }

    chk_send_email = check("chk_send_email", QStringLiteral("Send Me Email"), this);
    alamat_email = line("alamat_email", QStringLiteral("Alamat Email"));
    chk_send_sms = check("chk_send_sms", QStringLiteral("Send Me SMS"), this);
    no_hp = line("no_hp", QStringLiteral("Nomor HP"));
    chk_send_android = check("chk_send_android", QStringLiteral("Send Me Android Message"), this);
    chk_send_android->hide();
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Cancel"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset"));

    auto* schedule = new QGroupBox(QStringLiteral("Schedule"), this);
    auto* form = new QFormLayout(schedule);
    form->addRow(QStringLiteral("Nama Reminder"), nama_reminder);
    form->addRow(QStringLiteral("Keterangan"), keterangan);
    auto* start = new QHBoxLayout;
    start->addWidget(tgl_mulai);
    start->addWidget(jam_mulai);
    form->addRow(QStringLiteral("Waktu Mulai"), start);
    auto* end = new QHBoxLayout;
    end->addWidget(tgl_selesai);
    end->addWidget(jam_selesai);
    form->addRow(chk_tgl_selesai, end);
    form->addRow(chk_aktif, chk_repeat);
    auto* notify = new QGroupBox(QStringLiteral("Notification"), this);
    auto* nform = new QFormLayout(notify);
    nform->addRow(chk_send_email, alamat_email);
    nform->addRow(chk_send_sms, no_hp);
    nform->addRow(chk_send_android);
    auto* middle = new QHBoxLayout;
    middle->addWidget(gb_repeat);
    middle->addWidget(gb_day);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl_judul);
    layout->addWidget(schedule);
    layout->addLayout(middle);
    layout->addWidget(notify);
    layout->addLayout(ButtonRow({bt_save, bt_cancel, bt_reset}));

    connect(chk_repeat, &QCheckBox::toggled, this, &Tfr_EntryReminder::updateStates);
    connect(chk_tgl_selesai, &QCheckBox::toggled, this, &Tfr_EntryReminder::updateStates);
    connect(chk_send_email, &QCheckBox::toggled, this, &Tfr_EntryReminder::updateStates);
    connect(chk_send_sms, &QCheckBox::toggled, this, &Tfr_EntryReminder::updateStates);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryReminder::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryReminder::reject);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_EntryReminder::bt_resetClick);
    bt_resetClick();
}

void Tfr_EntryReminder::markChanged()
{
    if (!quiet_ && Tag() != 2)
        setTag(1);
}

ReminderPeriod Tfr_EntryReminder::period() const
{
    if (rd_repeat_custom->isChecked())
        return ReminderPeriod::Custom;
    if (rd_repeat_year->isChecked())
        return ReminderPeriod::Year;
    if (rd_repeat_month->isChecked())
        return ReminderPeriod::Month;
    if (rd_repeat_week->isChecked())
        return ReminderPeriod::Week;
    if (rd_repeat_day->isChecked())
        return ReminderPeriod::Day;
    return ReminderPeriod::None;
}

void Tfr_EntryReminder::setPeriod(ReminderPeriod p)
{
    rd_repeat_year->setChecked(p == ReminderPeriod::Year);
    rd_repeat_month->setChecked(p == ReminderPeriod::Month);
    rd_repeat_week->setChecked(p == ReminderPeriod::Week);
    rd_repeat_day->setChecked(p == ReminderPeriod::Day);
    rd_repeat_custom->setChecked(p == ReminderPeriod::Custom);
    // Custom on a repeating rule names at least Monday.
    if (p == ReminderPeriod::Custom && chk_repeat->isChecked() && !quiet_) {
        const auto days = weekdays();
        if (std::none_of(days.begin(), days.end(), [](int d) { return d == 1; }))
            chk_days[0]->setChecked(true);
    }
    updateStates();
}

std::array<int, 7> Tfr_EntryReminder::weekdays() const
{
    std::array<int, 7> out{};
    for (int i = 0; i < 7; ++i)
        out[i] = chk_days[i]->isChecked() ? 1 : 0;
    return out;
}

void Tfr_EntryReminder::dayToggled()
{
    if (quiet_ || period() != ReminderPeriod::Custom)
        return;
    const auto days = weekdays();
    // The last weekday unticked turns the rule into every day.
    if (std::none_of(days.begin(), days.end(), [](int d) { return d == 1; }))
        setPeriod(ReminderPeriod::Day);
}

void Tfr_EntryReminder::updateStates()
{
    gb_repeat->setEnabled(chk_repeat->isChecked());
    gb_day->setEnabled(rd_repeat_custom->isChecked());
    tgl_selesai->setEnabled(chk_tgl_selesai->isChecked());
    jam_selesai->setEnabled(chk_tgl_selesai->isChecked());
    setTag(alamat_email, chk_send_email->isChecked() ? 1 : 0);
    setTag(no_hp, chk_send_sms->isChecked() ? 1 : 0);
}

void Tfr_EntryReminder::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    if (const auto refusal = security::rules::ReminderRefusal(chk_repeat->isChecked(), period(), weekdays())) {
        ShowMsg(2, *refusal);
        return;
    }
    setTag(2);
    accept();
}

void Tfr_EntryReminder::bt_resetClick()
{
    quiet_ = true;
    nama_reminder->clear();
    keterangan->clear();
    const QDateTime now = QDateTime::currentDateTime();
    tgl_mulai->setDate(now.date());
    jam_mulai->setTime(now.time());
    chk_tgl_selesai->setChecked(false);
    tgl_selesai->setDate(now.date());
    jam_selesai->setTime(now.time());
    chk_aktif->setChecked(true);
    chk_repeat->setChecked(false);
    for (QCheckBox* d : chk_days)
        d->setChecked(false);
    setPeriod(ReminderPeriod::Day);
    quiet_ = false;
    setTag(0);
}

void Tfr_EntryReminder::reject()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::reject();
}
