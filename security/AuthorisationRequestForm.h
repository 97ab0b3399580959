#pragma once
// What the general, cancellation and print request forms share: the
// authoriser list built from the request variables, the choice of an
// authoriser (never oneself, unless administrator or IT), sending an open
// request and polling it every 5000 ms, approval at this workstation with
// the authoriser's own password, withdrawal, and closing while waiting.
//
// The form's Tag is its state and its result: 0 idle (also after a
// rejection the requester may send again), 1 waiting, 2 approved, and for
// the print form 3 rejected.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"
#include "security/AuthorisationRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <optional>

class AuthorisationRequestForm : public Tfr_template {
    Q_OBJECT
public:
    ~AuthorisationRequestForm() override;

    QLabel* Label1 = nullptr;  // "Nama User Otorisator"
    QComboBox* cb_otorisator = nullptr;
    QPushButton* bt_refresh = nullptr;
    QLabel* Label2 = nullptr;  // the reason's caption
    QPlainTextEdit* alasan = nullptr;
    QLabel* Label3 = nullptr;  // "Status Otorisasi"
    QLineEdit* status = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_otorisasi = nullptr;
    QPushButton* bt_close = nullptr;
    QTimer* Timer1 = nullptr;
    QSystemTrayIcon* TrayIcon1 = nullptr;
    // The authorisers offered; its current row is the chosen one.
    zdb::SqlQuery MyQDaftarOtorisasi;

    // Why this request needs an authoriser, when the caller knows it is not
    // the amount beyond the user's own limit (for example a screen that asks
    // for every posting, or a request for the authorisers of back-dated
    // work): shown under the warning at activation. Set after creating the
    // form, before showing it.
    void setRequestReason(const QString& reason) { requestReason_ = reason; }

    // The tray notice shown last (empty when none).
    QString lastBalloon() const { return lastBalloon_; }

    // Builds the list's conditions from the request variables, shows why an
    // authoriser is needed and opens the list; the request id starts at "0".
    void FormActivate() override;
    // Sized by its layout before it is first shown (SizeBeforeFirstShow).
    void setVisible(bool visible) override;

public slots:
    void cb_otorisatorClick();
    void Button1Click();  // Refresh
    void bt_saveClick();  // Kirim
    void bt_otorisasiClick();
    void Timer1Timer();
    void bt_closeClick();
    // Closing while waiting asks first and withdraws the open request.
    void reject() override;

protected:
    // How a form departs from the general protocol.
    struct Protocol {
        QString reasonCaption;         // the required reason's caption and hint; empty: no reason entry
        bool knowsNoResponse = false;  // state 9 ends the wait
        bool rejectionIsFinal = false; // a rejection ends with Tag 3
    };
    // The form's own request variables.
    struct Variables {
        QString* modul;
        QString* subject;
        QString* tob;
        Amount* nominal;
        QString* id;
    };
    AuthorisationRequestForm(QWidget* parent, const char* name, const QString& caption, Protocol protocol,
                             Variables variables);

    // Where the request text goes.
    enum class TextUse {
        Send,         // the row of a sent request (a send may extend the text)
        PushBody,     // the push notice's body, after Send
        Approver,     // the approver's dialog at this workstation
        ApprovedRow,  // the row of an approval at this workstation
    };
    virtual QString requestText(TextUse use) = 0;
    // The modul written into the row.
    virtual QString rowModul() const { return *vars_.modul; }
    // The special list of the form's own flag (back date, back-dated login).
    virtual std::optional<AuthoriserMode> flagMode() const = 0;
    virtual QString excludedUserId() const { return QString(); }
    // After a send: the chosen authoriser (user_id and login name).
    virtual void requestSent(const QString& id, const QString& userId, const QString& userName) {}
    // After an approval at this workstation: the authoriser's user_id and name.
    virtual void approvedHere(const QString& userId, const QString& fullName) = 0;
    // Each poll starts here; a rejection hands its reason here.
    virtual void pollStarting() {}
    virtual void rejected(const QString& reason) {}
    // The choice of an authoriser changed (the list is on his row).
    virtual void authoriserChosen() {}

    // The memo's text with CR LF line ends, as request texts are joined.
    QString reasonText() const;
    void showBalloon(const QString& text);
    QGridLayout* detailLayout() const { return details_; }
    QHBoxLayout* leftButtonLayout() const { return leftButtons_; }

private:
    void setIdle(bool withAuthoriser);
    void setWaiting();
    void setApproved();
    void appendToReason(const QString& text);
    void sendPushNotice(const QString& id, const QString& userId, const QString& sentText);
    bool mayAct();

    Protocol protocol_;
    Variables vars_;
    QGridLayout* details_ = nullptr;
    QHBoxLayout* leftButtons_ = nullptr;
    QString lastBalloon_;
    QString requestReason_;
};

// "Lanjut": the caption of the close button once the request is answered.
inline const QString ContinueCaption = QStringLiteral("Lanjut");
