/*
 * Builds fields for deposit teller screens and carries out the short database steps behind them.
 * The widget helpers serve screen setup; the exit and picker functions then fill the same fields,
 * either from a typed number or from a row chosen in a list. No function here keeps state between
 * calls: they work on the widgets handed in and on shared database names, login values and
 * settings. A refused account or failed read shows a message and returns early, leaving the result
 * fields as they were.
 */
#include "deposit/TellerSteps.h"

#include "core/DataModule.h"
#include "core/DefinitionForms.h"
#include "core/FormPreview.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/PreviewKTPTTD.h"
#include "core/QueueRows.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/DaftarTabungan.h"
#include "deposit/AmountFields.h"
#include "deposit/PrincipalStore.h"
#include "deposit/rules/DepositRules.h"
#include "customer/EntryWidgets.h"
#include "savings/rules/TellerRules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace deposit {

namespace {

const QString kApplicationTitle = QStringLiteral("Zentara Online");

// Focus back into a refused field of a screen that is on view.
void focusBack(QWidget* field)
{
    // An exit handler can also run while its screen is hidden or closing; the focus is then left
    // alone.
    if (field->window()->isVisible())
        field->setFocus();
}

// Begins with AND because it extends an existing WHERE clause. CoaExit appends it to its count and
// PickCoa passes it to the picker as a macro, so typed and picked accounts are held to the same
// list.
QString depositCoaRestriction()
{
    return QStringLiteral(" AND kode_perk IN (SELECT kode_perk FROM %1.app_kode_perk_limit WHERE modul='DEP')").arg(DbName);
}

// The parameter has to equal YA exactly; with the empty default an unset one leaves the limit off.
bool coaLimited() { return GetParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QString()) == u"YA"; }

}  // namespace

AmountInput* ReadOnlyAmount(QWidget* parent, const char* name, const QString& hint)
{
    auto* n = new AmountInput(parent, QString::fromLatin1(name), hint);
    n->setReadOnly(true);
    n->setMinimumWidth(150);
    return n;
}

QDoubleSpinBox* ReadOnlyRate(QWidget* parent, const char* name)
{
    QDoubleSpinBox* n = entryui::Number(parent, name, 2);
    n->setReadOnly(true);
    n->setMinimumWidth(150);
    return n;
}

QLineEdit* ReadOnlyText(QWidget* parent, const char* name)
{
    QLineEdit* e = entryui::Edit(parent, name);
    e->setReadOnly(true);
    // Tab and mouse pass over these texts; the read-only amounts and rates above keep the focus
    // policy they were created with.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// The caption goes into `column` and the controls together into the next one, so a second pair on
// the same row has to start two columns further on, for example at column 2 after column 0.
void FormRow(QGridLayout* grid, int row, const QString& caption, std::initializer_list<QWidget*> controls, int column)
{
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, column);
    auto* box = new QHBoxLayout;
    box->setSpacing(3);
    // Line edits, and types derived from them, get stretch 1 and share the spare width; buttons
    // and other controls get 0 and stay near their natural size.
    for (QWidget* w : controls)
        box->addWidget(w, qobject_cast<QLineEdit*>(w) ? 1 : 0);
    grid->addLayout(box, row, column + 1);
}

void ProposeDepositReceipt(QLineEdit* no_kwitansi, const QDate& date)
{
    if (GetSetting(QStringLiteral("DEP"), QStringLiteral("DEP_CETAK_KUITANSI_KHUSUS"), QString()) != u"YA")
        return;
    QString numberTemplate = GetSetting(QStringLiteral("APP"), QStringLiteral("APP_TEMPLATE_NO_KUITANSI_DEPOSITO"), QString());
    if (IsBlank(numberTemplate))
        numberTemplate = QStringLiteral("###.[999999]");
    // The receipt after the office's last one; only read, never reserved
    // (a receipt number is not a key).
    const QString expanded = ExpandTemplateTokens(numberTemplate, date, LoginKodeKantor.trimmed(), QString());
    // The tokens are expanded first because the position and width of the running field count in
    // the finished text. A template without such a field gives one fixed text, which is shown as
    // it is with no lookup.
    const RunningField field = FindRunningField(expanded);
    if (!field.exists()) {
        no_kwitansi->setText(expanded);
        return;
    }
    // Reads the running part of the highest matching receipt. Rows with a modul_id_source are left
    // out because other rows generated them; the reversal made by a cancellation, for instance,
    // copies the receipt of the row it cancels. The sort is by text, which agrees with numeric
    // order while the running part keeps a fixed width.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("select SUBSTR(kuitansi, %2, %3) as hasil from %1.deptrans where "
                                                           "modul_id_source is null and kuitansi like :pola order by kuitansi desc limit 1")
                                                .arg(DbName, QString::number(field.position), QString::number(field.width)));
    q.bindValue(QStringLiteral("pola"), RunningFieldPattern(field));
    if (!q.open()) {
        ShowMsg(2, q.errorText());
        return;
    }
    // With no match the count starts from 0 and the proposal is number 1; a last running part of
    // 41 gives 42.
    const qint64 last = q.isEmpty() ? 0 : RunningPartValue(q.value(0, 0).toString());
    no_kwitansi->setText(PutRunningNumber(expanded, field, last + 1));
}

bool WithinTransactionHours(const QDate& date, const QTime& serverTime)
{
    // The save checks the closing hour on the server's clock again inside
    // its transaction. A form without a time of its own (a failed read)
    // reads the server's time now.
    return CheckTellerHours(date, serverTime);
}

void ShowCustomerImages(QWidget* owner, const QString& nasabah_id)
{
    const QString customer = nasabah_id.trimmed();
    if (customer.isEmpty())
        return;
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT `scan_ktp`, `scan_tanda_tangan` FROM %1.`nasabah_image` "
                                                           "WHERE `nasabah_id`=:id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral("id"), customer);
    if (!q.open()) {
        ShowMsg(2, q.errorText());
        return;
    }
    // A customer without an image row gets no viewer at all. With a row the viewer opens even when
    // a picture is NULL or cannot be decoded, and that side is simply not set.
    if (q.isEmpty())
        return;
    Tfr_PreviewKTPTTD viewer(owner);
    QPixmap picture;
    if (!q.isNull(QStringLiteral("scan_ktp")) && picture.loadFromData(q.value(QStringLiteral("scan_ktp")).toByteArray()))
        viewer.myktp->setPicture(picture);
    if (!q.isNull(QStringLiteral("scan_tanda_tangan"))
        && picture.loadFromData(q.value(QStringLiteral("scan_tanda_tangan")).toByteArray()))
        viewer.myttd->setPicture(picture);
    ExecModal(viewer);
}

// Follows a chain: the number gives nasabah_id from tabung, that id gives the name from nasabah,
// and saldo_akhir gives the balance. After a refusal the holder and balance still show what they
// held before.
void SavingsAccountExit(QLineEdit* account, QLineEdit* holder, AmountInput* balance)
{
    const QString number = account->text().trimmed();
    if (number.isEmpty())
        return;
    if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.tabung where no_rekening=%2").arg(DbName, QuotedStr(number)))
        == QStringLiteral("0")) {
        ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
        focusBack(account);
        return;
    }
    const QString table = DbName + QStringLiteral(".tabung");
    const QString owner = LookupText(table, QStringLiteral("no_rekening"), number, QStringLiteral("nasabah_id"));
    holder->setText(LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), owner, QStringLiteral("nama_nasabah")));
    SetAmount(balance, Amount::fromText(LookupText(table, QStringLiteral("no_rekening"), number, QStringLiteral("saldo_akhir"))));
}

bool PickSavingsAccount(QWidget* owner, QLineEdit* account, QLineEdit* holder, AmountInput* balance)
{
    Tfr_DaftarTabungan picker(owner);
    // The tag carries the picker's result. It is reset to 0 before opening, and a choice counts
    // only when it comes back as 2 with a row present; otherwise the three fields stay unchanged.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2 || picker.MyQTabung.isEmpty())
        return false;
    account->setText(picker.MyQTabung.text(QStringLiteral("no_rekening")));
    holder->setText(picker.MyQTabung.text(QStringLiteral("nama_nasabah")));
    SetAmount(balance, picker.MyQTabung.amount(QStringLiteral("saldo_akhir")));
    return true;
}

void CoaExit(QLineEdit* account, QLineEdit* name)
{
    const QString code = account->text().trimmed();
    if (code.isEmpty())
        return;
    const QString restriction = coaLimited() ? depositCoaRestriction() : QStringLiteral(" AND g_or_d <> 'G'");
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.perkiraan WHERE kode_perk=%2").arg(DbName, QuotedStr(code))
                    + restriction)
        == QStringLiteral("0")) {
        ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
        focusBack(account);
        return;
    }
    name->setText(AccountName(code));
}

bool PickCoa(QWidget* owner, QLineEdit* account, QLineEdit* name)
{
    Tfr_DaftarPerkiraan picker(owner);
    if (coaLimited())
        picker.MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE2"), depositCoaRestriction());
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2 || picker.MyQDaftarPerkiraan.isEmpty())
        return false;
    account->setText(picker.MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")));
    name->setText(picker.MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
    return true;
}

// The code and the stored flag are both trimmed, so padding in either does not turn a detail
// account into a refusal.
bool IsDetailAccount(const QString& kode_perk)
{
    return LookupText(DbName + QStringLiteral(".perkiraan"), QStringLiteral("kode_perk"), kode_perk.trimmed(), QStringLiteral("g_or_d"))
               .trimmed()
        == u"D";
}

// RepostStatements also uses this, with code 104, to start the description of a rebuilt interest
// posting.
QString DepositCodeDescription(const QString& kode_trans)
{
    return LookupText(DbName + QStringLiteral(".dep_kode_trans"), QStringLiteral("kode_trans"), kode_trans,
                      QStringLiteral("deskripsi_trans"));
}

Amount TellerLimit(const QString& tob)
{
    // A tob of T, padded or not, selects the cash column; any other value, blank included, falls
    // to the transfer column.
    const QString column = tob.trimmed() == u"T" ? QStringLiteral("pengeluaran") : QStringLiteral("pengeluaran_ob");
    return Amount::fromText(
        GetSQLValue(QStringLiteral("select %1 as hasil from %2.user where user_id=%3").arg(column, DbUser, QuotedStr(LoginUserId))));
}

// The recipients depend on the approver's own address, the threshold (100000000 when the parameter
// is unset), the extra addresses and the total. The result is SQL text that still has to be run,
// so a caller must check for the empty text before adding it to a script.
QString AuthorisationNotice(const QString& no_rekening, const QString& approver, Amount total, const QString& noticeText)
{
    const QString recipients = savings::rules::NoticeRecipients(
        GetSQLValue(QStringLiteral("SELECT email from %1.`user` where user_id=%2").arg(DbName, QuotedStr(approver))),
        GetParam(QStringLiteral("MAIL_OTORISASI_NOMINAL"), QStringLiteral("100000000")),
        GetParam(QStringLiteral("MAIL_OTORISASI_TO"), QString()), total);
    if (recipients.isEmpty())
        return QString();
    return NoticeRowInsert(QStringLiteral("Laporan Hasil Otorisasi Transaksi No.Rek : ") + no_rekening,
                           noticeText + QStringLiteral("\r\n\r\nUser : ") + LoginUser
                               + QStringLiteral("\r\nEmail ini dikirim menggunakan ") + kApplicationTitle,
                           recipients);
}

// The text has three lines: account and name, code text and total, then teller, date and time. A
// ReportError from the preview becomes a message and false; other exceptions pass on to the
// caller.
bool PrintValidationLine(QWidget* owner, const ValidationLine& v)
{
    const QString text = QStringLiteral("Rek. Deposito : ") + v.account + QStringLiteral("  Nama : ") + v.name + QStringLiteral("\r\n")
        + v.codeText + QStringLiteral("  Rp. ") + v.total.toDisplay(2) + QStringLiteral("\r\n") + QStringLiteral("Teller : ")
        + LoginUser.toUpper() + QStringLiteral("  Tgl : ") + v.date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Jam : ")
        + v.time.toString(QStringLiteral("HH:mm:ss"));
    try {
        PreviewValidation(owner, text);
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

}  // namespace deposit
