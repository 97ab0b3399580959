#pragma once
// What the self-service screens share (unlocking a user blocked by wrong
// passwords, resetting a forgotten password): before any login, the user
// proves who he is with his user id, e-mail and staff number, receives an
// approval code at his e-mail address through the message queue sys_pesan,
// and types it in; the right code runs the screen's action at once.
//
// Tag: 0 untouched, 1 an identity field was changed (closing asks first),
// 2 the action succeeded.

#include "core/FormTemplate.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>

class SelfServiceForm : public Tfr_template {
    Q_OBJECT
public:
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* user_id = nullptr;
    QLineEdit* email = nullptr;
    QLineEdit* nik = nullptr;
    QLineEdit* kode_persetujuan = nullptr;
    QPushButton* bt_kirim = nullptr;
    QPushButton* bt_close = nullptr;
    QPushButton* bt_proses = nullptr;
    QTimer* Timer1 = nullptr;

    // The code sent last (none before the first send) and the seconds
    // until "Kirim" may be used again.
    std::optional<int> ApprovalCode;
    int ResendCountdown = 0;

public slots:
    void user_idChange();
    void bt_kirimClick();
    void Timer1Timer();
    void kode_persetujuanChange();
    virtual void bt_prosesClick() = 0;
    void bt_closeClick();
    // Closing after a change asks first.
    void reject() override;

protected:
    // What sets the two screens apart.
    struct Texts {
        QString codeSubject;     // subject of the code e-mail, before the name
        QString codeIntro;       // "Berikut ini adalah Kode Persetujuan System untuk ..."
        QString codeDisclaimer;  // "Jika anda tidak merasa melakukan permintaan ..."
    };
    SelfServiceForm(QWidget* parent, const char* name, const QString& caption, const QString& groupCaption, Texts texts);

    // A refusal of the reset screen that the unlock screen does not know.
    virtual bool refusesBlockedUser() const { return false; }

    // The user row that the last send matched.
    QString foundUserId() const { return foundUserId_; }
    QString foundName() const { return foundName_; }
    // The typed user id and address, trimmed.
    QString typedUser() const { return user_id->text().trimmed(); }
    QString typedAddress() const { return email->text().trimmed(); }

    // A queued e-mail of sys_pesan: the subject's SQL expression and the
    // body's lines, each an SQL expression; the database joins them with
    // CR LF and ends the body with one.
    QString queueMail(const QString& subjectSql, const QStringList& bodyLinesSql, const QString& address) const;
    // "<text> a/n : <name> <date of the server>" as the subjects have it.
    QString subjectFor(const QString& text) const;

private:
    void lockIdentity(bool locked);

    Texts texts_;
    QString foundUserId_;
    QString foundName_;
};

// SQL of the server's date and time as the e-mails show it: "05 Jan 2024
// 14:03:09".
QString ServerDateTimeSql();
// A text as an SQL literal of a mail line.
QString MailLine(const QString& text);
