/*
 * Lets the user edit one database connection profile and try it before it is handed back to the
 * caller. Typing marks the dialog as changed through Tag 1, and closing it in that state asks for
 * confirmation. Save checks the required fields, runs the connection test if it is ticked and only
 * then confirms. The test uses a connection of the dialog's own, filled from the fields at that
 * moment.
 */
#include "app/SettingKoneksi.h"

#include "app/ProfileRules.h"
#include "core/Messages.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

Tfr_SettingKoneksi::Tfr_SettingKoneksi(QWidget* parent)
    : Tfr_InputDialog(parent, "fr_SettingKoneksi", QStringLiteral("Setting Koneksi Database"))
{
    // Only a starting value: a caller may replace it after construction, since it is read at each
    // test.
    settingsFile = IniFileName;
    con_name = addLineEdit("con_name", QStringLiteral("Connection Name"));
    ForceLetterCase(con_name, LetterCase::Upper);
    db_host = addLineEdit("db_host", QStringLiteral("Host Server"));
    ForceLetterCase(db_host, LetterCase::Lower);
    db_name1 = addLineEdit("db_name1", QStringLiteral("Database Name"));
    ForceLetterCase(db_name1, LetterCase::Lower);
    db_port = addLineEdit("db_port", QStringLiteral("Port"));
    AcceptDigitsOnly(db_port);
    db_host_id = addLineEdit("db_host_id", QStringLiteral("Host ID"));
    ForceLetterCase(db_host_id, LetterCase::Upper);
    db_ip_vpn = addLineEdit("db_ip_vpn", QStringLiteral("Host IP VPN"));
    ForceLetterCase(db_ip_vpn, LetterCase::Upper);
    db_username = addLineEdit("db_username", QStringLiteral("User Name"));
    db_username->setEchoMode(QLineEdit::Password);
    db_password = addLineEdit("db_password", QStringLiteral("Password"));
    db_password->setEchoMode(QLineEdit::Password);
    db_name_report = addLineEdit("db_name_report", QStringLiteral("Database Report Name"));
    ForceLetterCase(db_name_report, LetterCase::Lower);
    chk_test_koneksi = new QCheckBox(QStringLiteral("Test Connection"), this);
    chk_test_koneksi->setObjectName(QStringLiteral("chk_test_koneksi"));
    chk_test_koneksi->setChecked(true);
    addInput(QString(), chk_test_koneksi);
    chk_online = new QCheckBox(QStringLiteral("Online"), this);
    chk_online->setObjectName(QStringLiteral("chk_online"));
    addInput(QString(), chk_online);
    bt_test = addButton("bt_test", QStringLiteral("Test"));
    bt_save = addButton("bt_save", QStringLiteral("Save"));
    bt_cancel = addButton("bt_cancel", QStringLiteral("Cancel"));
    // Otherwise Enter in a text field could press one of these buttons, as Qt does with
    // auto-default buttons in a dialog.
    for (QPushButton* b : {bt_test, bt_save, bt_cancel})
        b->setAutoDefault(false);
    // textChanged also fires when code fills a field, so a caller must reset Tag after loading a
    // profile to start unchanged.
    for (QLineEdit* e : {con_name, db_host, db_name1, db_port, db_host_id, db_ip_vpn, db_username, db_password, db_name_report})
        connect(e, &QLineEdit::textChanged, this, &Tfr_SettingKoneksi::con_nameChange);
    connect(bt_test, &QPushButton::clicked, this, &Tfr_SettingKoneksi::bt_testClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_SettingKoneksi::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_SettingKoneksi::reject);
    // Set once: testConnection replaces only host, database, port, user and password, so these two
    // hold for each test.
    MyConTest.settings().compress = true;
    MyConTest.settings().connectTimeoutSeconds = 30;
    resize(380, 360);
    fr_SettingKoneksi = this;
}

Tfr_SettingKoneksi::~Tfr_SettingKoneksi()
{
    MyConTest.disconnect();
    if (fr_SettingKoneksi == this)
        fr_SettingKoneksi = nullptr;
}

void Tfr_SettingKoneksi::con_nameChange() { setTag(1); }

bool Tfr_SettingKoneksi::testConnection()
{
    MyConTest.disconnect();
    const ProfileCredentials credentials =
        TestCredentials(settingsFile, EditedProfileSection, db_username->text(), db_password->text());
    auto& s = MyConTest.settings();
    s.host = db_host->text();
    s.database = db_name1->text();
    // toInt gives 0 for an empty field, which can happen here because the Test button does not
    // check for blanks.
    s.port = db_port->text().toInt();
    s.user = credentials.user;
    s.password = credentials.password;
    const bool connected = MyConTest.connect();
    ShowMsg(1, connected ? QStringLiteral("Koneksi berhasil...!") : QStringLiteral("Koneksi gagal, harap periksa kembali...!"));
    MyConTest.disconnect();
    return connected;
}

void Tfr_SettingKoneksi::bt_testClick() { testConnection(); }

void Tfr_SettingKoneksi::bt_saveClick()
{
    // The VPN address, user name and password may stay blank; blank credentials are looked up in
    // the stored profile when testing.
    for (QLineEdit* e : {con_name, db_host, db_port, db_name1, db_name_report, db_host_id})
        if (IsBlank(e->text())) {
            ShowMsg(2, QStringLiteral("Semua field harap di isi dengan benar...!"));
            return;
        }
    // A failed test returns with the dialog open and the entries kept; unticking the box skips the
    // test.
    if (chk_test_koneksi->isChecked() && !testConnection())
        return;
    confirm();
}

void Tfr_SettingKoneksi::done(int result)
{
    // QDialog sends accept, reject and closing the window through done, so one check covers them.
    // The result is not looked at: Tag must have left 1 before a save gets here, or it would be
    // asked too.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_InputDialog::done(result);
}
