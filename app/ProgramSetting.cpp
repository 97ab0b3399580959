#include "app/ProgramSetting.h"

#include "app/ProfileRules.h"
#include "app/SettingKoneksi.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "platform/grid/QueryModel.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const QString kProgramSettingConfig = QStringLiteral("Configuration");

QLineEdit* programSettingEdit(QWidget* parent, const char* name, bool readOnly = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    return e;
}

}  // namespace

ColorBox::ColorBox(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setMinimumWidth(60);
    connect(this, &QPushButton::clicked, this, &ColorBox::choose);
}

void ColorBox::setColor(const QColor& color)
{
    color_ = color;
    setStyleSheet(QStringLiteral("background-color: %1;").arg(color.name()));
}

QString ColorBox::windowsColor() const { return zgrid::GridLook::toWindowsColor(color_); }

void ColorBox::setWindowsColor(const QString& decimal, const QColor& fallback)
{
    setColor(zgrid::GridLook::fromWindowsColor(decimal, fallback));
}

void ColorBox::choose()
{
    QColorDialog dialog(color_, this);
    if (ExecModal(dialog) == QDialog::Accepted)
        setColor(dialog.selectedColor());
}

Tfr_ProgramSetting::Tfr_ProgramSetting(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_ProgramSetting"));
    setWindowTitle(QStringLiteral("Program Setting"));
    buildLayout();
    FormCreate();
    fr_ProgramSetting = this;
}

Tfr_ProgramSetting::~Tfr_ProgramSetting()
{
    if (fr_ProgramSetting == this)
        fr_ProgramSetting = nullptr;
}

void Tfr_ProgramSetting::buildLayout()
{
    auto colourBox = [this](const char* name) {
        auto* b = new ColorBox(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    ColorGridOddFront = colourBox("ColorGridOddFront");
    ColorGridOddBg = colourBox("ColorGridOddBg");
    ColorGridSelectedFront = colourBox("ColorGridSelectedFront");
    ColorGridSelectedBg = colourBox("ColorGridSelectedBg");
    ColorGridMinFront = colourBox("ColorGridMinFront");
    ColorGridMaxFront = colourBox("ColorGridMaxFront");
    ColorGridRow = programSettingEdit(this, "ColorGridRow");
    // Digits, one decimal separator and one leading minus sign.
    ColorGridRow->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]*")), ColorGridRow));
    ColorGridRow->setMaximumWidth(50);

    auto* colours = new QGroupBox(QStringLiteral("Warna Grid"), this);
    auto* cg = new QFormLayout(colours);
    auto pair = [&](const QString& label1, ColorBox* b1, const QString& label2, ColorBox* b2) {
        auto* row = new QHBoxLayout;
        row->addWidget(b1);
        row->addWidget(new QLabel(label2, colours));
        row->addWidget(b2);
        cg->addRow(label1, row);
    };
    pair(QStringLiteral("Kombinasi Warna Huruf"), ColorGridOddFront, QStringLiteral("Warna Latar"), ColorGridOddBg);
    pair(QStringLiteral("Warna Item Terpilih"), ColorGridSelectedFront, QStringLiteral("Warna Latar"), ColorGridSelectedBg);
    pair(QStringLiteral("Warna Item Min Stock"), ColorGridMinFront, QStringLiteral("Warna Item Max Stock"), ColorGridMaxFront);
    auto* stripe = new QHBoxLayout;
    stripe->addWidget(new QLabel(QStringLiteral("Setiap"), colours));
    stripe->addWidget(ColorGridRow);
    stripe->addWidget(new QLabel(QStringLiteral("Baris"), colours));
    stripe->addStretch();
    cg->addRow(QString(), stripe);

    auto* update = new QGroupBox(QStringLiteral("Update"), this);
    auto* ug = new QFormLayout(update);
    nm_versi = programSettingEdit(update, "nm_versi", true);
    nm_domain = programSettingEdit(update, "nm_domain");
    nm_file_setup = programSettingEdit(update, "nm_file_setup");
    nm_ip_sms = programSettingEdit(update, "nm_ip_sms");
    ug->addRow(QStringLiteral("Zentara Version "), nm_versi);
    ug->addRow(QStringLiteral("Nama Domain Update"), nm_domain);
    ug->addRow(QStringLiteral("Nama File Setup"), nm_file_setup);
    ug->addRow(QStringLiteral("IP SMS Center"), nm_ip_sms);

    auto* profiles = new QGroupBox(QStringLiteral("Koneksi Database"), this);
    auto* pg = new QFormLayout(profiles);
    cb_backup_db = new QComboBox(profiles);
    cb_backup_db->setObjectName(QStringLiteral("cb_backup_db"));
    cb_backup_db->setToolTip(QStringLiteral("Nama Koneksi"));
    con_host = programSettingEdit(profiles, "con_host", true);
    con_port = programSettingEdit(profiles, "con_port", true);
    con_db = programSettingEdit(profiles, "con_db", true);
    con_host_id = programSettingEdit(profiles, "con_host_id", true);
    con_ip_vpn = programSettingEdit(profiles, "con_ip_vpn", true);
    con_db_report = programSettingEdit(profiles, "con_db_report", true);
    bt_new = ScreenButton(profiles, "bt_new", QStringLiteral("New"));
    bt_edit = ScreenButton(profiles, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(profiles, "bt_delete", QStringLiteral("Delete"));
    auto* choose = new QHBoxLayout;
    choose->addWidget(cb_backup_db, 1);
    choose->addWidget(bt_new);
    choose->addWidget(bt_edit);
    choose->addWidget(bt_delete);
    pg->addRow(QStringLiteral("Nama Koneksi"), choose);
    pg->addRow(QStringLiteral("Host Server"), con_host);
    pg->addRow(QStringLiteral("Port"), con_port);
    pg->addRow(QStringLiteral("Database Name"), con_db);
    pg->addRow(QStringLiteral("Host ID"), con_host_id);
    pg->addRow(QStringLiteral("Host IP VPN"), con_ip_vpn);
    pg->addRow(QStringLiteral("Database Report Name"), con_db_report);

    bt_ok = ScreenButton(this, "bt_ok", QStringLiteral("Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Cancel"));
    QHBoxLayout* buttons = ButtonRow({bt_ok, bt_cancel});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colours);
    layout->addWidget(update);
    layout->addWidget(profiles);
    layout->addLayout(buttons);

    connect(cb_backup_db, &QComboBox::activated, this, &Tfr_ProgramSetting::cb_backup_dbChange);
    connect(bt_new, &QPushButton::clicked, this, &Tfr_ProgramSetting::bt_newClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_ProgramSetting::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_ProgramSetting::bt_deleteClick);
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_ProgramSetting::bt_okClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_ProgramSetting::reject);
}

void Tfr_ProgramSetting::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_backup_db)
        return;  // the base constructor's call, before the controls exist
    ColorGridOddFront->setWindowsColor(GridOddFontColor, Qt::black);
    ColorGridOddBg->setWindowsColor(GridOddBgColor, QColor(0xa6, 0xca, 0xf0));
    ColorGridSelectedFront->setWindowsColor(GridSelFontColor, Qt::white);
    ColorGridSelectedBg->setWindowsColor(GridSelBgColor, Qt::blue);
    ColorGridMinFront->setWindowsColor(GridMinFontColor, QColor(0, 128, 0));
    ColorGridMaxFront->setWindowsColor(GridMaxFontColor, Qt::red);
    ColorGridRow->setText(GridStripeRows);
    nm_versi->setText(GetAppVersion());
    nm_domain->setText(ReadIniString(IniFileName, kProgramSettingConfig, QStringLiteral("WebHost"), QString()));
    nm_file_setup->setText(
        ReadIniString(IniFileName, kProgramSettingConfig, QStringLiteral("FileSetup"), QStringLiteral("ZentaraOnlineSetup.zip")));
    nm_ip_sms->setText(ReadIniString(IniFileName, kProgramSettingConfig, QStringLiteral("ServerPusat"), QString()));
    fillProfileList(0);
}

void Tfr_ProgramSetting::fillProfileList(int selectIndex)
{
    cb_backup_db->clear();
    profileNumbers.clear();
    for (const ProfileEntry& e : SettingProfileList(IniFileName)) {
        cb_backup_db->addItem(e.caption);
        profileNumbers << e.profileNumber;
    }
    cb_backup_db->setCurrentIndex(qBound(0, selectIndex, cb_backup_db->count() - 1));
    cb_backup_dbChange();
}

void Tfr_ProgramSetting::cb_backup_dbChange()
{
    const ProfileFields p = ProfileSummary(IniFileName, selectedProfile());
    con_host->setText(p.Host);
    con_port->setText(p.Port);
    con_db->setText(p.DatabaseName);
    con_host_id->setText(p.Id);
    con_ip_vpn->setText(p.HostVPN);
    con_db_report->setText(p.DatabaseReport);
}

bool Tfr_ProgramSetting::editProfile(int profileNumber, bool isNew)
{
    Tfr_SettingKoneksi dialog(this);
    EditedProfileSection = ProfileSection(profileNumber);
    const ProfileFields p = ReadProfileFields(IniFileName, profileNumber, isNew);
    dialog.con_name->setText(p.Name);
    dialog.db_host->setText(p.Host);
    dialog.db_port->setText(p.Port);
    dialog.db_name1->setText(p.DatabaseName);
    dialog.db_name_report->setText(p.DatabaseReport);
    dialog.db_host_id->setText(p.Id);
    dialog.db_ip_vpn->setText(p.HostVPN);
    dialog.chk_online->setChecked(p.Online);
    dialog.setTag(0);
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return false;
    ProfileFields typed;
    typed.Name = dialog.con_name->text();
    typed.Host = dialog.db_host->text();
    typed.Port = dialog.db_port->text();
    typed.DatabaseName = dialog.db_name1->text();
    typed.DatabaseReport = dialog.db_name_report->text();
    typed.Id = dialog.db_host_id->text();
    typed.HostVPN = dialog.db_ip_vpn->text();
    typed.Online = dialog.chk_online->isChecked();
    typed.UserName = dialog.db_username->text();
    typed.Password = dialog.db_password->text();
    if (!WriteProfile(IniFileName, profileNumber, typed, isNew))
        ShowMsg(2, QStringLiteral("Setting koneksi gagal disimpan ke ") + IniFileName + QStringLiteral(" ...!"));
    return true;
}

void Tfr_ProgramSetting::bt_newClick()
{
    const QList<ProfileEntry> listed = SettingProfileList(IniFileName);
    const int number = NewProfileNumber(IniFileName, listed);
    if (!editProfile(number, true))
        return;
    // The list as the file now has it, with the new profile selected (a
    // profile beyond MaxKoneksi is stored but not listed).
    const QList<ProfileEntry> now = SettingProfileList(IniFileName);
    int index = cb_backup_db->currentIndex();
    for (int i = 0; i < now.size(); ++i)
        if (now[i].profileNumber == number)
            index = i;
    fillProfileList(index);
}

void Tfr_ProgramSetting::bt_editClick()
{
    const int number = selectedProfile();
    if (number <= 0)
        return;
    const int index = cb_backup_db->currentIndex();
    if (editProfile(number, false))
        fillProfileList(index);
}

void Tfr_ProgramSetting::bt_deleteClick()
{
    const int index = cb_backup_db->currentIndex();
    if (index < 0)
        return;
    if (!ShowMsg(3, QStringLiteral("Yakin menghapus koneksi ") + cb_backup_db->currentText() + QStringLiteral(" ?")))
        return;
    RemoveProfile(IniFileName, selectedProfile());
    fillProfileList(index - 1);
}

void Tfr_ProgramSetting::bt_okClick()
{
    const QPair<const char*, ColorBox*> boxes[] = {
        {"ColorGridOddFront", ColorGridOddFront}, {"ColorGridOddBg", ColorGridOddBg},
        {"ColorGridSelectedFront", ColorGridSelectedFront}, {"ColorGridSelectedBg", ColorGridSelectedBg},
        {"ColorGridMinFront", ColorGridMinFront}, {"ColorGridMaxFront", ColorGridMaxFront},
    };
    for (const auto& [key, box] : boxes)
        WriteIniString(IniFileName, kProgramSettingConfig, QString::fromLatin1(key), box->windowsColor());
    WriteIniString(IniFileName, kProgramSettingConfig, QStringLiteral("ColorGridRow"), ColorGridRow->text());
    // Screens opened from now on use the new colours.
    ReadGridColourSettings();
    WriteIniString(IniFileName, kProgramSettingConfig, QStringLiteral("WebHost"), nm_domain->text());
    WriteIniString(IniFileName, kProgramSettingConfig, QStringLiteral("FileSetup"), nm_file_setup->text());
    WriteIniString(IniFileName, kProgramSettingConfig, QStringLiteral("ServerPusat"), nm_ip_sms->text());
    const QString updateFile = AppDir() + QStringLiteral("update.ini");
    const QString section = QStringLiteral("WuxoQLN");
    WriteIniString(updateFile, section, QStringLiteral("1"), nm_file_setup->text());
    WriteIniString(updateFile, section, QStringLiteral("JumlahFiles"), QStringLiteral("1"));
    WriteIniString(updateFile, section, QStringLiteral("Version"), GetAppVersion());
    setTag(2);
    accept();
}
