/*
 * Sets the closing time of one branch for the session's business date and stores it as a single
 * parameter once an authoriser has agreed. FormCreate fills the branch list and the time.
 * bt_saveClick then asks the user, runs approved(), writes the parameter, logs it and closes, and
 * a refusal at one step leaves the later ones undone. Reading and writing both build the parameter
 * name with ClosingTimeKey from the date and the chosen branch. The form's tag joins the parts: 0
 * means unchanged and 1 means a changed time, and done() asks before it drops a change.
 */
#include "app/SettingPerpanjangWaktu.h"

#include "app/SettingRules.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "security/AuthoriserList.h"
#include "security/OtorisasiCetak.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The controls and their connections have to stand before FormCreate runs, because it fills them.
// The global pointer is set last, when the form is complete.
Tfr_SettingPerpanjangWaktu::Tfr_SettingPerpanjangWaktu(QWidget* parent)
    : Tfr_template(parent), MyQLapKodeKantor(MainConnection())
{
    setObjectName(QStringLiteral("fr_SettingPerpanjangWaktu"));
    setWindowTitle(QStringLiteral("Setting Perpanjangan Waktu"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    jam_tutup_transaksi = new QTimeEdit(this);
    jam_tutup_transaksi->setObjectName(QStringLiteral("jam_tutup_transaksi"));
    jam_tutup_transaksi->setDisplayFormat(QStringLiteral("HH:mm"));
    jam_tutup_transaksi->setToolTip(QStringLiteral("Jam Tutup Transaksi"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kode Kantor"), cb_kantor);
    form->addRow(QStringLiteral("Jam Tutup Transaksi (Hari Ini)"), jam_tutup_transaksi);
    QHBoxLayout* buttons = ButtonRow({bt_save, bt_close});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(420, 130);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_SettingPerpanjangWaktu::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_SettingPerpanjangWaktu::reject);
    connect(jam_tutup_transaksi, &QTimeEdit::timeChanged, this, &Tfr_SettingPerpanjangWaktu::jam_tutup_transaksiChange);
    FormCreate();
    fr_SettingPerpanjangWaktu = this;
}

Tfr_SettingPerpanjangWaktu::~Tfr_SettingPerpanjangWaktu()
{
    // A newer instance may have taken over the global pointer, so only the instance it still
    // points to clears it.
    if (fr_SettingPerpanjangWaktu == this)
        fr_SettingPerpanjangWaktu = nullptr;
}

void Tfr_SettingPerpanjangWaktu::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    // Column 0 is the bare office code and column 1 the text to show, such as "001 - NAME". &WHERE
    // is a macro that is filled in below, once the user's rights are known.
    MyQLapKodeKantor.setSql(StatementPrefix()
                            + QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama_kantor, nama_database "
                                             "FROM %1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                                  .arg(DbName));
    try {
        // Head office and accounting choose any branch; others extend the
        // hours of their own branch only.
        const bool anyBranch = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;AOM"));
        // With the wide right the list holds the offices whose own code equals their branch code,
        // one entry per such office. Otherwise it holds the offices under the login branch, and
        // the disabled box keeps the user on the entry selected below.
        MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), anyBranch ? QStringLiteral("WHERE kode_kantor=kode_cabang")
                                                                     : QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang));
        cb_kantor->setEnabled(anyBranch);
        MyQLapKodeKantor.openOrThrow();
        for (int r = 0; r < MyQLapKodeKantor.rowCount(); ++r)
            cb_kantor->addItem(MyQLapKodeKantor.value(r, 1).toString(), MyQLapKodeKantor.value(r, 0).toString());
        // The selection has to come before the time is read, since branch() takes its code from
        // the current entry.
        cb_kantor->setCurrentIndex(cb_kantor->findData(LoginKodeCabang));
        // The time shown is the login branch's; another branch chosen later
        // receives this time (the list does not reload it).
        const QString stored = GetParam(ClosingTimeKey(SystemDate, branch()), QStringLiteral("18:00"));
        // The format has no room for blanks, so the stored text is trimmed before it is parsed.
        jam_tutup_transaksi->setTime(QTime::fromString(stored.trimmed(), QStringLiteral("HH:mm")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // setTime above fires timeChanged when the time differs from the one shown, and that sets the
    // tag to 1. Clearing it here, after loading, lets an untouched form close without a question.
    setTag(0);
}

// Takes the code from the item data, not from the visible text: an entry shown as "001 - NAME"
// gives "001".
QString Tfr_SettingPerpanjangWaktu::branch() const { return cb_kantor->currentData().toString().trimmed(); }

// Runs for a typed time and for one set by code alike, which is why FormCreate clears the tag
// after loading.
void Tfr_SettingPerpanjangWaktu::jam_tutup_transaksiChange() { setTag(1); }

// Fills the shared Cetak values that describe the request, shows the request form modally and
// reports whether it was granted. On success the approver's id and name stay in the two Perpanjang
// globals, where bt_saveClick picks up the name for the log.
bool Tfr_SettingPerpanjangWaktu::approved()
{
    // Cleared first, so that a refused request can't leave the approver of an earlier one behind.
    PerpanjangApproverId = QStringLiteral("0");
    PerpanjangApproverName.clear();
    Tfr_OtorisasiCetak* request = fr_OtorisasiCetak ? fr_OtorisasiCetak : new Tfr_OtorisasiCetak(this);
    CetakModul = QStringLiteral("PERPANJANG_WAKTU");
    CetakTob = QStringLiteral("O");
    CetakNominal = Amount();
    request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Perpanjangan Waktu Transaksi System"));
    request->Label2->setText(QStringLiteral("Alasan Perpanjangan Waktu"));
    request->alasan->setToolTip(QStringLiteral("Alasan Perpanjangan Waktu"));
    // The request is about the day's hours, not an amount beyond a limit:
    // the form says so under its warning.
    request->setRequestReason(QStringLiteral("perpanjangan jam tutup transaksi cabang hari ini memerlukan otorisasi"));
    const QString today = LongDateId(SystemDate);
    CetakSubject = QStringLiteral("Perpanjangan Waktu Transaksi Cabang : ") + cb_kantor->currentText() + QStringLiteral(" Tanggal : ")
        + today;
    // One "label=value" pair per line, separated by CR LF. The time carries seconds here, as in
    // "Jam Transaksi s/d=20:00:00", while the parameter is stored as "20:00".
    CetakPesan = QStringList{QStringLiteral("Transaksi=") + request->windowTitle(), QStringLiteral("Tanggal System=") + today,
                             QStringLiteral("Jam Transaksi s/d=") + jam_tutup_transaksi->time().toString(QStringLiteral("HH:mm:ss")),
                             QStringLiteral("Nama User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    ExecModal(*request);
    // The decision is read from the form's tag, not from the result of the modal call, and it must
    // be read before the form is deleted.
    const bool ok = request->Tag() == 2;
    if (ok) {
        // The authoriser as the request form lists him: his user id and
        // user name (the log names him by login, not by his full name).
        FollowAuthoriserChoice(request->cb_otorisator, request->MyQDaftarOtorisasi);
        PerpanjangApproverId = request->MyQDaftarOtorisasi.text(QStringLiteral("user_id"));
        PerpanjangApproverName = request->MyQDaftarOtorisasi.text(QStringLiteral("user_name"));
    }
    delete request;
    return ok;
}

// Nothing is written until both the user's confirmation and the approval are there. A failed write
// returns with the form still open and the tag unchanged.
void Tfr_SettingPerpanjangWaktu::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Yakin menyimpan data ?")))
        return;
    if (!approved())
        return;  // refused, withdrawn or closed: nothing is written
    const QString b = branch();
    // For branch "001" a Saturday gives LOCK_JAM_MULAI_SABTU001 and another day gives
    // LOCK_JAM_MULAI001, so the business date decides which of the two parameters changes.
    const QString key = ClosingTimeKey(SystemDate, b);
    const QString time = jam_tutup_transaksi->time().toString(QStringLiteral("HH:mm"));
    QStringList script = NewScript();
    script << SetParamStatement(key, time);
    if (!SaveScriptWithRetry(script, objectName()))
        return;  // the retry question told the failure: nothing was changed
    // Logged only after the write went through, so the entry describes a change that really
    // happened.
    WriteUserLog(objectName(), true,
                 QStringLiteral("Parameter ") + key + QStringLiteral(", Jam : ") + time + QStringLiteral(", IP : ")
                     + GetLocalIP() + QStringLiteral(", OS User : ") + WinUserName().toUpper()
                     + QStringLiteral(", Otorisasi : ") + PerpanjangApproverName);
    // accept() ends in done(), which would ask about dropping changes if the tag were still 1.
    setTag(0);
    ShowMsg(1, QStringLiteral("Proses Update berhasil..."));
    accept();
}

// Accepting and rejecting a dialog both come through here, so this one question covers the Close
// button and the Esc key. Returning without the base call keeps the form open.
void Tfr_SettingPerpanjangWaktu::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}
