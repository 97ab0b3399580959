/*
 * Shows the operating parameters of a chosen branch and writes back just those that were altered.
 * Construction builds the controls, fills the branch list and loads the login branch; picking
 * another branch runs the same load. loadBranch sets the controls while loading_ is raised and
 * keeps a snapshot in loaded_, shownValues turns the controls back into key and value texts, and
 * bt_saveClick compares the two. Tag 1 marks unsaved edits, and done asks about them before the
 * screen closes.
 */
#include "app/SettingParameter.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Serves both as the display format and, through timeText, as the stored text, for example 21:05.
// loadBranch parses with its own HH:mm literal, so the two have to stay alike or saved times no
// longer read back.
const QString kTimeForm = QStringLiteral("HH:mm");

QString timeText(const QTimeEdit* t) { return t->time().toString(kTimeForm); }
// Y and N are the stored forms of the check boxes, while the combo boxes store YA and TIDAK. The
// two spellings are not interchangeable: loadBranch ticks a box only for an exact Y.
QString flagText(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"); }

}  // namespace

void OpenSettingParameterEOD()
{
    RunMenuCommand(QStringLiteral("Mfr_SettingParameterEOD"), QStringLiteral("Setting Parameter EOD"));
}

Tfr_SettingParameter::Tfr_SettingParameter(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_SettingParameter"));
    setWindowTitle(QStringLiteral("Setting Parameter"));
    // The controls have to exist before FormCreate, which fills the branch list and loads values
    // into them.
    buildLayout();
    FormCreate();
    fr_SettingParameter = this;
}

Tfr_SettingParameter::~Tfr_SettingParameter()
{
    // A newer instance may have taken the pointer over, and then it must be left alone.
    if (fr_SettingParameter == this)
        fr_SettingParameter = nullptr;
}

void Tfr_SettingParameter::buildLayout()
{
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto timeEdit = [&](const char* name) {
        auto* t = new QTimeEdit(this);
        named(t, name);
        t->setDisplayFormat(kTimeForm);
        return t;
    };
    auto dateEdit = [&](const char* name) {
        auto* d = new QDateEdit(this);
        named(d, name);
        // Affects the display only: the stored text of a date comes from DateToSettingText in
        // shownValues.
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    auto dayCount = [&](const char* name) {
        auto* s = new QSpinBox(this);
        named(s, name);
        // The spin box holds any value within these bounds, so a stored 12000 would show as 9999
        // and a negative number as 0.
        s->setRange(0, 9999);
        return s;
    };
    auto yesNo = [&](const char* name) {
        auto* c = new QComboBox(this);
        named(c, name);
        // These texts are data as well as labels: shownValues saves currentText and loadBranch
        // looks the stored value up with findText. Rewording them would change what is stored and
        // leave existing values unmatched.
        c->addItems({QStringLiteral("YA"), QStringLiteral("TIDAK")});
        return c;
    };
    auto check = [&](const char* name) {
        auto* c = new QCheckBox(QStringLiteral("Aktifkan"), this);
        named(c, name);
        return c;
    };
    cb_kantor = new QComboBox(this);
    named(cb_kantor, "cb_kantor");
    hari_SOMASI = dayCount("hari_SOMASI");
    hari_SPT = dayCount("hari_SPT");
    hari_SPPPJ = dayCount("hari_SPPPJ");
    jam_mulai_transaksi = timeEdit("jam_mulai_transaksi");
    chk_aktif0 = check("chk_aktif0");
    jam_tutup_transaksi1 = timeEdit("jam_tutup_transaksi1");
    chk_aktif1 = check("chk_aktif1");
    jam_tutup_transaksi2 = timeEdit("jam_tutup_transaksi2");
    chk_aktif2 = check("chk_aktif2");
    tgl_eod = dateEdit("tgl_eod");
    cb_TutupTransaksi = yesNo("cb_TutupTransaksi");
    kode_perk_laba = new QLineEdit(this);
    named(kode_perk_laba, "kode_perk_laba");
    // The account can be changed only through the picker button, so a free-typed code cannot get
    // in.
    kode_perk_laba->setReadOnly(true);
    bt_search_kd_perk = ScreenButton(this, "bt_search_kd_perk", QStringLiteral("..."));
    bt_search_kd_perk->setFixedWidth(32);
    tgl_tutup_kas = dateEdit("tgl_tutup_kas");
    jam_mulai_eom = timeEdit("jam_mulai_eom");
    tgl_eom = dateEdit("tgl_eom");
    cb_EOM_otomatis = yesNo("cb_EOM_otomatis");

    auto row = [](QWidget* a, QWidget* b) {
        auto* l = new QHBoxLayout;
        l->addWidget(a, 1);
        l->addWidget(b);
        return l;
    };
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kode Kantor"), cb_kantor);
    form->addRow(QStringLiteral("Cetak SP 1 (Hari Pastdue)"), hari_SOMASI);
    form->addRow(QStringLiteral("Cetak SP 2"), hari_SPT);
    form->addRow(QStringLiteral("Cetak SP 3"), hari_SPPPJ);
    form->addRow(QStringLiteral("Jam Mulai Transaksi (Senin s/d Sabtu)"), row(jam_mulai_transaksi, chk_aktif0));
    form->addRow(QStringLiteral("Jam Tutup Transaksi (Senin s/d Jum'at)"), row(jam_tutup_transaksi1, chk_aktif1));
    form->addRow(QStringLiteral("Jam Tutup Transaksi (Sabtu)"), row(jam_tutup_transaksi2, chk_aktif2));
    form->addRow(QStringLiteral("Tanggal EOD Terakhir"), tgl_eod);
    form->addRow(QStringLiteral("Aktifkan Tutup Transaksi"), cb_TutupTransaksi);
    form->addRow(QStringLiteral("Kode Perkiraan Laba/Rugi  Ditahan"), row(kode_perk_laba, bt_search_kd_perk));
    form->addRow(QStringLiteral("Tanggal Tutup KAS Terakhir"), tgl_tutup_kas);
    auto* eom = new QGroupBox(QStringLiteral("EOM Otomatis"), this);
    auto* eomForm = new QFormLayout(eom);
    eomForm->addRow(QStringLiteral("Jam Mulai EOM Otomatis"), jam_mulai_eom);
    eomForm->addRow(QStringLiteral("Tanggal EOM Terakhir"), tgl_eom);
    eomForm->addRow(QStringLiteral("Aktifkan EOM Otomatis"), cb_EOM_otomatis);

    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    QHBoxLayout* buttons = ButtonRow({bt_save, bt_close});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(eom);
    layout->addLayout(buttons);

    // The activated signal comes only from a choice by the user, so filling the list and
    // preselecting a branch in FormCreate does not start a load. That is why FormCreate calls
    // loadBranch itself.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_SettingParameter::cb_kantorClick);
    connect(bt_search_kd_perk, &QPushButton::clicked, this, &Tfr_SettingParameter::bt_search_kd_perkClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_SettingParameter::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_SettingParameter::reject);
    // Any change of an input marks the screen as changed.
    for (QSpinBox* s : {hari_SOMASI, hari_SPT, hari_SPPPJ})
        connect(s, &QSpinBox::valueChanged, this, &Tfr_SettingParameter::hari_SOMASIChange);
    for (QTimeEdit* t : {jam_mulai_transaksi, jam_tutup_transaksi1, jam_tutup_transaksi2, jam_mulai_eom})
        connect(t, &QTimeEdit::timeChanged, this, &Tfr_SettingParameter::hari_SOMASIChange);
    for (QCheckBox* c : {chk_aktif0, chk_aktif1, chk_aktif2})
        connect(c, &QCheckBox::toggled, this, &Tfr_SettingParameter::hari_SOMASIChange);
    for (QDateEdit* d : {tgl_eod, tgl_tutup_kas, tgl_eom})
        connect(d, &QDateEdit::dateChanged, this, &Tfr_SettingParameter::hari_SOMASIChange);
    // cb_kantor is left out on purpose of this group: choosing a branch loads other values and is
    // not itself an edit.
    for (QComboBox* c : {cb_TutupTransaksi, cb_EOM_otomatis})
        connect(c, &QComboBox::currentIndexChanged, this, &Tfr_SettingParameter::hari_SOMASIChange);
    // The signal textChanged also fires when code sets the text, as loadBranch does; the loading_
    // check in hari_SOMASIChange keeps that from counting as an edit.
    connect(kode_perk_laba, &QLineEdit::textChanged, this, &Tfr_SettingParameter::hari_SOMASIChange);
}

void Tfr_SettingParameter::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    try {
        // Lists only the offices whose own code equals their branch code. Column 0 becomes the
        // item data that branch() returns, and column 1 the visible text, such as "001 - Name" for
        // code 001.
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama "
                                                               "FROM %1.app_kode_kantor WHERE kode_kantor=kode_cabang ORDER BY kode_kantor")
                                                    .arg(DbName));
        q.openOrThrow();
        for (int r = 0; r < q.rowCount(); ++r)
            cb_kantor->addItem(q.value(r, 1).toString(), q.value(r, 0).toString());
        cb_kantor->setCurrentIndex(cb_kantor->findData(LoginKodeCabang));
        // Users who are neither administrators nor in one of these groups stay on the branch
        // preselected from their login.
        cb_kantor->setEnabled(IsAdminUser(LoginUser)
                              || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM")));
        loadBranch();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    setTag(0);
}

QString Tfr_SettingParameter::branch() const { return cb_kantor->currentData().toString().trimmed(); }

// Fills every control from the parameters of the selected branch. Keys ending in the branch code
// belong to that branch: for branch 001 the weekday closing time is LOCK_JAM_MULAI001. SP1, SP2,
// SP3 and the two SYS_AKTIF switches have no such ending, so the same entry is read whichever
// branch is shown, and a change to it made here shows for the others too.
void Tfr_SettingParameter::loadBranch()
{
    const QString b = branch();
    // Setting the controls fires the change signals wired in buildLayout; while this is true they
    // do not mark the screen as changed.
    loading_ = true;
    auto time = [](const QString& key, const char* fallback) {
        return QTime::fromString(GetParam(key, QString::fromLatin1(fallback)).trimmed(), QStringLiteral("HH:mm"));
    };
    // A missing parameter counts as Y, so the box is ticked; any stored text other than exactly Y
    // leaves it clear.
    auto flag = [](const QString& key) { return GetParam(key, QStringLiteral("Y")) == QStringLiteral("Y"); };
    // Text that is not a whole number turns into 0 through toInt; the fallbacks 8, 15 and 22 are
    // for a parameter that is not set.
    hari_SOMASI->setValue(GetParam(QStringLiteral("SP1"), QStringLiteral("8")).trimmed().toInt());
    hari_SPT->setValue(GetParam(QStringLiteral("SP2"), QStringLiteral("15")).trimmed().toInt());
    hari_SPPPJ->setValue(GetParam(QStringLiteral("SP3"), QStringLiteral("22")).trimmed().toInt());
    jam_mulai_transaksi->setTime(time(QStringLiteral("UNLOCK_JAM_MULAI") + b, "08:00"));
    chk_aktif0->setChecked(flag(QStringLiteral("UNLOCK_JAM_TRANSAKSI") + b));
    jam_tutup_transaksi1->setTime(time(QStringLiteral("LOCK_JAM_MULAI") + b, "18:00"));
    chk_aktif1->setChecked(flag(QStringLiteral("LOCK_JAM_TRANSAKSI") + b));
    jam_tutup_transaksi2->setTime(time(QStringLiteral("LOCK_JAM_MULAI_SABTU") + b, "18:00"));
    chk_aktif2->setChecked(flag(QStringLiteral("LOCK_JAM_TRANSAKSI_SABTU") + b));
    // The closing dates cannot be moved back here: each is the lowest date
    // its picker offers.
    const QDate lastClosing = GetLastClosingDate(b);
    // The minimum has to be set before the date. Going from a branch closed on 30/06 to one closed
    // on 31/05, the old minimum would otherwise hold the date at 30/06.
    tgl_eod->setMinimumDate(lastClosing);
    tgl_eod->setDate(lastClosing);
    // The cash closing is never set below the last closing date: a cash
    // closing date stored below it shows as that date.
    tgl_tutup_kas->setMinimumDate(lastClosing);
    tgl_tutup_kas->setDate(GetLastCashClosingDate(b));
    // A stored text that is neither YA nor TIDAK finds no item, giving index -1 and an empty box.
    // The snapshot then holds the same empty text, so a save leaves the parameter alone until a
    // choice is made.
    cb_TutupTransaksi->setCurrentIndex(cb_TutupTransaksi->findText(GetParam(QStringLiteral("SYS_AKTIF_TUTUP_TRANSAKSI"), QString())));
    // This step can write as well as read. If branch 002 has no account and the bank-wide one is
    // 301, then 301 is stored for 002 during the load, before any click on Save. The snapshot
    // below already contains it, so a later save does not write it again.
    QString account = GetParam(QStringLiteral("ACC_KODE_PERK_LABA_TAHUN_LALU") + b, QString());
    if (IsBlank(account)) {
        // A branch without its own account takes the bank-wide one as its own.
        account = GetParam(QStringLiteral("ACC_KODE_PERK_LABA_TAHUN_LALU"), QString());
        if (!IsBlank(account))
            SetParam(QStringLiteral("ACC_KODE_PERK_LABA_TAHUN_LALU") + b, account);
    }
    kode_perk_laba->setText(account);
    jam_mulai_eom->setTime(time(QStringLiteral("JAM_MULAI_EOM") + b, "21:00"));
    const QDate lastMonthEnd = GetLastMonthClosingDate(b);
    tgl_eom->setMinimumDate(lastMonthEnd);
    tgl_eom->setDate(lastMonthEnd);
    // The month-end screens read the switch with "TIDAK": so is it shown.
    cb_EOM_otomatis->setCurrentIndex(
        cb_EOM_otomatis->findText(GetParam(QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), QStringLiteral("TIDAK"))));
    // The keys contain the branch code, so entries of the branch shown before have to go. The
    // snapshot is taken from the controls and not from the stored texts: whatever a control
    // adjusts, such as a cash closing date raised to its minimum, does not look like an edit by
    // the user.
    loaded_.clear();
    for (const auto& [key, value] : shownValues())
        loaded_.insert(key, value);
    loading_ = false;
}

void Tfr_SettingParameter::cb_kantorClick()
{
    try {
        loadBranch();
    } catch (const zdb::DbError& e) {
        // An exception leaves loadBranch before its last line, and with loading_ still true later
        // edits would not be marked as changes.
        loading_ = false;
        ShowMsg(2, e.message());
    }
    setTag(0);
}

void Tfr_SettingParameter::hari_SOMASIChange()
{
    // One slot serves all inputs, and the values the signals carry are not used: which settings
    // really differ is worked out on saving, by comparison with loaded_.
    if (!loading_)
        setTag(1);
}

void Tfr_SettingParameter::bt_search_kd_perkClick()
{
    // Uses the account list that is already there, if any, and otherwise creates one. Either way
    // it is deleted at the end, so no pointer to it may be kept past this call.
    Tfr_DaftarPerkiraan* picker = fr_DaftarPerkiraan ? fr_DaftarPerkiraan : new Tfr_DaftarPerkiraan(this);
    ExecModal(*picker);
    // The picker reports a chosen account with Tag 2; with any other tag the account stays as it
    // was.
    if (picker->Tag() == 2) {
        kode_perk_laba->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")));
        setTag(1);
    }
    delete picker;
}

// The single list of what this screen saves, used for the snapshot after loading, for the
// comparison on saving and for the new snapshot afterwards. Each key must be spelled as it is
// read, branch ending included. A new setting therefore needs an entry here, a read in loadBranch
// and a change signal in buildLayout.
QList<QPair<QString, QString>> Tfr_SettingParameter::shownValues() const
{
    const QString b = branch();
    return {
        {QStringLiteral("SP1"), QString::number(hari_SOMASI->value())},
        {QStringLiteral("SP2"), QString::number(hari_SPT->value())},
        {QStringLiteral("SP3"), QString::number(hari_SPPPJ->value())},
        {QStringLiteral("UNLOCK_JAM_MULAI") + b, timeText(jam_mulai_transaksi)},
        {QStringLiteral("UNLOCK_JAM_TRANSAKSI") + b, flagText(chk_aktif0)},
        {QStringLiteral("LOCK_JAM_MULAI") + b, timeText(jam_tutup_transaksi1)},
        {QStringLiteral("LOCK_JAM_TRANSAKSI") + b, flagText(chk_aktif1)},
        {QStringLiteral("LOCK_JAM_MULAI_SABTU") + b, timeText(jam_tutup_transaksi2)},
        {QStringLiteral("LOCK_JAM_TRANSAKSI_SABTU") + b, flagText(chk_aktif2)},
        {QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI") + b, DateToSettingText(tgl_eod->date())},
        {QStringLiteral("SYS_AKTIF_TUTUP_TRANSAKSI"), cb_TutupTransaksi->currentText()},
        {QStringLiteral("ACC_KODE_PERK_LABA_TAHUN_LALU") + b, kode_perk_laba->text()},
        {QStringLiteral("JAM_MULAI_EOM") + b, timeText(jam_mulai_eom)},
        {QStringLiteral("SYS_TANGGAL_EOM_OTOMATIS") + b, DateToSettingText(tgl_eom->date())},
        {QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), cb_EOM_otomatis->currentText()},
        {QStringLiteral("SYS_TANGGAL_TUTUP_KAS") + b, DateToSettingText(tgl_tutup_kas->date())},
    };
}

void Tfr_SettingParameter::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Yakin menyimpan data ?")))
        return;
    const QString b = branch();
    // Only what the user changed is written: writing back what the screen
    // read when it opened would undo an end of day, a cash closing or a
    // month end run meanwhile (and wrote the closing dates of an hour's
    // change), and a manual day-closing entry is logged only when the last
    // end-of-day date itself was changed.
    QStringList script = NewScript();
    // Set when the end-of-day date is among the changed keys; the log entry is added after the
    // loop, so there is at most one per save.
    bool dayClosed = false;
    for (const auto& [key, value] : shownValues()) {
        // Compares texts. Moving the weekday closing time of branch 001 from 18:00 to 19:00 writes
        // only LOCK_JAM_MULAI001; moving it back to 18:00 before saving writes nothing, although
        // the tag is still 1.
        if (loaded_.value(key) == value)
            continue;
        script << SetParamStatement(key, value);
        dayClosed = dayClosed || key == QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI") + b;
    }
    // The entry joins the same script as the changed date, so both are handed over in one
    // SaveScriptWithRetry call.
    if (dayClosed)
        script << QStringLiteral("INSERT INTO %1.log_tutup_hari (kode_kantor, tipe, tgl_pembukuan, tgl_proses, userid) "
                                 "VALUES (%2, 'MANUAL', %3, NOW(), %4);")
                      .arg(DbName, QuotedStr(b), SqlDate(tgl_eod->date()), QuotedStr(LoginUserId));
    // A new script may already hold statements, so its size is compared with that of a fresh one
    // instead of with zero. If nothing was added, nothing is sent and the save still ends
    // normally, with the tag cleared.
    if (script.size() > NewScript().size() && !SaveScriptWithRetry(script, objectName()))
        return;  // the retry question told the failure: the entries stay
    // The saved values become the new baseline. Without this, a second click on Save would write
    // them again and log the same day closing once more.
    for (const auto& [key, value] : shownValues())
        loaded_.insert(key, value);
    setTag(0);
}

void Tfr_SettingParameter::done(int result)
{
    // The Close button reaches this through reject. Returning without the base call keeps the
    // dialog open with its entries; tag 0 closes without a question.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}
