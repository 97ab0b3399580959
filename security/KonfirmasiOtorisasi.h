#pragma once
// The approver's dialog: an authoriser reads a request as a grid of names
// and values, types his own password and answers. Tag 2 confirmed, 3
// rejected (reason in `alasan`), 0 not answered. At the authoriser's
// workstation the password is the logged-in user's; at the requester's
// workstation the request form names the chosen authoriser in
// KonfirmasiUserId and hides the reject button.

#include "core/FormTemplate.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

// The authoriser who must answer (user_id); empty: the logged-in user.
// Cleared when the dialog is created; set by the request forms afterwards.
inline QString KonfirmasiUserId;
// Seconds before the dialog closes itself, from AUTO_CLOSE_OTORISASI.
inline int KonfirmasiCountdown = 0;

class Tfr_KonfirmasiOtorisasi : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_KonfirmasiOtorisasi(QWidget* parent = nullptr);
    ~Tfr_KonfirmasiOtorisasi() override;

    // One row per name=value line, after the normalisation of texts
    // written by outside clients.
    void LoadRequestText(const QString& text);

    QTableWidget* lst_data_konfirmasi = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* alasan = nullptr;
    QPushButton* bt_tolak = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void bt_saveClick();
    void bt_tolakClick();
    void bt_closeClick();
    void Timer1Timer();
    // The authoriser is at the screen: the countdown stops for good.
    void FormMouseEnter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks the password and, when it is the authoriser's, sets `answerTag`;
    // closes the dialog either way.
    void answer(int answerTag);
};

inline Tfr_KonfirmasiOtorisasi* fr_KonfirmasiOtorisasi = nullptr;
