/*
 * Lets a user book a cash advance, or the settlement of an earlier one, and print the matching
 * slip. The transaction code and sub-code steer the form: they decide whether an existing advance
 * has to be picked and whether an amount is entered. A save passes the checks and an approval
 * dialog, then saveScript turns the fields into one SQL script, which save_ runs and whose outcome
 * goes to saved(). Printing is opened by a successful save and reads the same fields again.
 * FormCreate serves both as first set-up and as reset, so it has to restore the whole starting
 * state.
 */
#include "cash/TransaksiCashAdvance.h"

#include "core/BankClock.h"
#include "cash/DaftarCashAdvance.h"
#include "cash/rules/CashAdvanceRules.h"
#include "core/AmountWords.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"
#include "savings/SavingsWidgets.h"
#include "security/OtorisasiCetak.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace rules = cash::rules;

namespace {

const QString kAdvanceForm = QStringLiteral("fr_TransaksiCashAdvance");
// The combo item keeps kode_trans under Qt::UserRole, which currentData() reads by default. The
// tob value needs a role of its own beside it, and authorise() fetches it from there.
enum { AdvanceTobRole = Qt::UserRole + 1 };

}  // namespace

// Builds and wires the controls first and calls FormCreate last, because that method fills the
// combos and sets the state of the buttons made here.
Tfr_TransaksiCashAdvance::Tfr_TransaksiCashAdvance(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kAdvanceForm);
    setWindowTitle(QStringLiteral("Transaksi Cash Advance"));
    cb_kode_transaksi = new QComboBox(this);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    cb_kode_transaksi->setToolTip(QStringLiteral("Kode Transaksi"));
    // Tag 1 on an input marks it as required, the same value cb_kode_transaksiClick gives
    // jml_nominal when an amount must be entered.
    setTag(cb_kode_transaksi, 1);
    cb_kode_sandi = new QComboBox(this);
    cb_kode_sandi->setObjectName(QStringLiteral("cb_kode_sandi"));
    cb_kode_sandi->setToolTip(QStringLiteral("Kode Sandi"));
    setTag(cb_kode_sandi, 1);
    tgl_transaksi = savingsui::ShownDate(this, "tgl_transaksi");
    // Locked because the booking date is SystemDate, set in FormCreate; saveScript writes this
    // field as tgl_trans.
    tgl_transaksi->setEnabled(false);
    no_id_trans = savingsui::ShownEdit(this, "no_id_trans", QStringLiteral("Trans ID"));
    // Not typed by hand: the field holds "NEW" for an advance, or the catrans_id that the picker
    // puts there for a settlement.
    no_id_trans->setEnabled(false);
    setTag(no_id_trans, 1);
    bt_get_id = savingsui::PickButton(this, "bt_get_id");
    jml_nominal = savingsui::AmountEdit(this, "jml_nominal", QStringLiteral("Jumlah Nominal"));
    no_kwitansi = new QLineEdit(this);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setToolTip(QStringLiteral("No. Bukti"));
    no_kwitansi->setMaxLength(30);
    no_nota = savingsui::ShownEdit(this, "no_nota", QStringLiteral("No. Nota"));
    no_nota->setEnabled(false);
    keterangan = new QPlainTextEdit(this);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(70);
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Save"));
    bt_validasi = ScreenButton(this, "bt_validasi", QStringLiteral("Cetak"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Cancel"));

    auto* idRow = new QHBoxLayout;
    idRow->addWidget(no_id_trans);
    idRow->addWidget(bt_get_id);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kode Transaksi"), cb_kode_transaksi);
    form->addRow(QStringLiteral("Kode Sandi"), cb_kode_sandi);
    form->addRow(QStringLiteral("Tgl Trans"), tgl_transaksi);
    form->addRow(QStringLiteral("Trans ID"), idRow);
    form->addRow(QStringLiteral("Jumlah Nominal"), jml_nominal);
    form->addRow(QStringLiteral("No. Bukti"), no_kwitansi);
    form->addRow(QStringLiteral("No. Nota"), no_nota);
    form->addRow(QStringLiteral("Keterangan"), keterangan);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_save, bt_validasi, bt_reset, bt_close}));
    resize(520, 420);

    // The sub-codes are refilled before the click handler runs, since the handler reads the
    // selected sub-code to decide whether an amount is required. In the other order it would judge
    // the new code with a sub-code of the old one.
    connect(cb_kode_transaksi, qOverload<int>(&QComboBox::activated), this, [this] {
        fillSubCodes();
        cb_kode_transaksiClick();
    });
    connect(cb_kode_sandi, qOverload<int>(&QComboBox::activated), this, &Tfr_TransaksiCashAdvance::cb_kode_transaksiClick);
    connect(bt_get_id, &QToolButton::clicked, this, &Tfr_TransaksiCashAdvance::bt_get_idClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiCashAdvance::bt_saveClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiCashAdvance::bt_validasiClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiCashAdvance::bt_resetClick);
    // QDialog::reject ends in done(), so Cancel passes the question about unsaved changes there.
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    fr_TransaksiCashAdvance = this;
}

void Tfr_TransaksiCashAdvance::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's call, before the controls exist
    SqlBatch = NewScript();
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    cb_kode_transaksi->clear();
    // An error in one of these queries is shown and skips the rest of the block. The amount, the
    // buttons and the approver below are reset all the same.
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT kode_trans, tob, CONCAT(kode_trans, ' - ', deskripsi_trans) AS "
                                                               "nama_trans FROM %1.ca_kode_trans ORDER BY kode_trans")
                                                    .arg(DbName));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next()) {
            // The code is stored trimmed because findData below and the rules compare it as a
            // plain string; padding from the column would make "01" miss.
            cb_kode_transaksi->addItem(q.text(QStringLiteral("nama_trans")), q.text(QStringLiteral("kode_trans")).trimmed());
            cb_kode_transaksi->setItemData(cb_kode_transaksi->count() - 1, q.text(QStringLiteral("tob")), AdvanceTobRole);
        }
        tgl_transaksi->setDate(SystemDate);
        no_id_trans->setText(QStringLiteral("NEW"));
        // Code "01" is the default. If the table lacks it, findData gives -1, nothing is selected,
        // and bt_saveClick turns the save down. Setting the index in code does not emit activated,
        // so the two calls that the signal would make follow here by hand.
        cb_kode_transaksi->setCurrentIndex(cb_kode_transaksi->findData(QStringLiteral("01")));
        fillSubCodes();
        cb_kode_transaksiClick();
        no_kwitansi->clear();
        no_nota->setText(NextNumberFromTemplate(QStringLiteral("catrans"), QStringLiteral("no_nota"),
                                                QStringLiteral("ACC_TEMPLATE_CASH_ADVANCE"), SystemDate, LoginKodeKantor, QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    savingsui::SetAmount(jml_nominal, Amount());
    jml_nominal->setEnabled(true);
    keterangan->clear();
    bt_save->setEnabled(true);
    bt_validasi->setEnabled(false);
    // "0" stands for no approver and is written to the otorisasi column as the number 0 unless
    // authorise() replaces it.
    approverId_ = QStringLiteral("0");
    MarkFieldsFilled();
    // Has to come last: cb_kode_transaksiClick above has already set the form's tag to 1, which
    // would otherwise remain on a form nobody has touched.
    setTag(0);
}

// Rebuilds the sub-code list for the selected transaction code. The old list is cleared before the
// query, so an error leaves the combo empty instead of showing sub-codes of another code.
void Tfr_TransaksiCashAdvance::fillSubCodes()
{
    cb_kode_sandi->clear();
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT kode_sandi, CONCAT(kode_sandi, ' - ', deskripsi_sandi) AS nama_sandi "
                                                               "FROM %1.ca_kode_sandi WHERE kode_trans=:kode ORDER BY kode_sandi")
                                                    .arg(DbName));
        q.bindValue(QStringLiteral("kode"), cb_kode_transaksi->currentData().toString());
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next())
            cb_kode_sandi->addItem(q.text(QStringLiteral("nama_sandi")), q.text(QStringLiteral("kode_sandi")).trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // The first sub-code is preselected. With an empty list the index is -1, and currentData()
    // then reads as an empty string.
    cb_kode_sandi->setCurrentIndex(cb_kode_sandi->count() > 0 ? 0 : -1);
}

// Adapts the form to the code and sub-code. An advance gets the id "NEW" and no pick button; a
// settlement gets the button and an empty id, so an advance has to be picked. A code of neither
// kind leaves id and button as they were and is refused on saving.
void Tfr_TransaksiCashAdvance::cb_kode_transaksiClick()
{
    const QString kode = cb_kode_transaksi->currentData().toString();
    const QString sandi = cb_kode_sandi->currentData().toString();
    switch (rules::AdvanceKindOf(kode)) {
    case rules::AdvanceKind::Advance:
        bt_get_id->hide();
        no_id_trans->setText(QStringLiteral("NEW"));
        break;
    case rules::AdvanceKind::Settlement:
        bt_get_id->show();
        // A previously picked advance is dropped, also when only the
        // sub-code changed.
        no_id_trans->clear();
        break;
    case rules::AdvanceKind::None:
        break;
    }
    // Whether an amount is needed depends on code and sub-code together. Where it is not, the
    // field is set to zero as well as locked, so a figure typed under the previous choice does not
    // end up in the saved row.
    const bool amountRequired = rules::AdvanceAmountRequired(kode, sandi);
    setTag(jml_nominal, amountRequired ? 1 : 0);
    MarkRequired(jml_nominal, amountRequired);
    if (!amountRequired)
        savingsui::SetAmount(jml_nominal, Amount());
    jml_nominal->setEnabled(amountRequired);
    setTag(1);
}

// Takes over the advance chosen in the list. The picker reports a choice with tag 2, so the tag is
// cleared before it opens. The values come from the current row of the picker's own query, which
// is why the dialog object must live until the last one is read.
void Tfr_TransaksiCashAdvance::bt_get_idClick()
{
    auto picker = std::make_unique<Tfr_DaftarCashAdvance>(this);
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    no_id_trans->setText(picker->MyQDaftarCashAdvance.text(QStringLiteral("catrans_id")));
    no_nota->setText(picker->MyQDaftarCashAdvance.text(QStringLiteral("no_nota")));
    // Replaces any description typed before the pick. An advance described as "Perjalanan dinas"
    // gives "Penyelesaian Perjalanan dinas".
    keterangan->setPlainText(QStringLiteral("Penyelesaian ") + picker->MyQDaftarCashAdvance.text(QStringLiteral("keterangan")));
}

// Asks for approval of the transaction. The request travels in the shared Cetak* variables, so
// they must be filled before the dialog is run, and the approver's id is read from CetakUserId
// straight after it. Returns false, with approverId_ untouched, unless the dialog ends with tag 2.
bool Tfr_TransaksiCashAdvance::authorise()
{
    auto request = std::make_unique<Tfr_OtorisasiCetak>(this);
    request->setWindowTitle(QStringLiteral("Form Permintaan Otorisasi TRANSAKSI CASH ADVANCE"));
    request->Label2->setText(QStringLiteral("Alasan"));
    // For a settlement this is the refund, not the sum of the original advance, and it is zero
    // when the sub-code takes no amount.
    const Amount amount = savingsui::AmountOf(jml_nominal);
    CetakNominal = amount;
    CetakTob = cb_kode_transaksi->currentData(AdvanceTobRole).toString();
    CetakBackDateLogin = false;
    CetakModul = QStringLiteral("TRANSAKSI_CH");
    CetakSubject = QStringLiteral("Otorisasi TRANSAKSI CASH ADVANCE ") + windowTitle();
    CetakPesan = QStringList{QStringLiteral("Transaksi=Otorisasi TRANSAKSI CASH ADVANCE ") + windowTitle(),
                             QStringLiteral("Tanggal=") + LongDateId(tgl_transaksi->date()),
                             QStringLiteral("Kode Tranaksi=") + cb_kode_transaksi->currentText(),
                             QStringLiteral("No. Bukti=") + no_kwitansi->text(),
                             QStringLiteral("Keterangan=") + keterangan->toPlainText(),
                             QStringLiteral("Kode Kantor=") + LoginKodeKantor,
                             QStringLiteral("Jumlah=") + amount.toDisplay(2),
                             QStringLiteral("Nama Pengguna=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return false;
    approverId_ = CetakUserId;
    return true;
}

// Turns the form into the statements of one save without running them. Their order matters: the
// office and date call comes before any write, the row is inserted next, its id is kept, a settled
// advance is marked, and the journal is posted from the finished row.
QStringList Tfr_TransaksiCashAdvance::saveScript() const
{
    const QString kode = cb_kode_transaksi->currentData().toString();
    const QString office = QuotedStr(LoginKodeKantor.trimmed());
    const QString date = SqlDate(tgl_transaksi->date());
    const QString amount = savingsui::AmountOf(jml_nominal).toSql(2);
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_KasKunciTutup(%2, %3);").arg(DbName, office, date);
    // All values go in through a single arg() call, which substitutes in one pass. A description
    // containing "%5" is therefore stored as typed, whereas chained arg() calls would put a later
    // value into it.
    if (rules::AdvanceKindOf(kode) == rules::AdvanceKind::Advance) {
        // The key from the table's own counter, inside this transaction.
        script << QStringLiteral("INSERT INTO %1.catrans (kode_trans, kode_sandi, kode_kantor, tgl_trans, no_bukti, no_nota, jml_nominal, "
                                 "keterangan, create_date, create_by, otorisasi) VALUES (%2, %3, %4, %5, %6, %7, %8, %9, NOW(), %10, %11);")
                      .arg(DbName, QuotedStr(kode), QuotedStr(cb_kode_sandi->currentData().toString()), office, date,
                           QuotedStr(no_kwitansi->text()), QuotedStr(no_nota->text()), amount, QuotedStr(keterangan->toPlainText()),
                           QString::number(LoginUserId.toLongLong()), QString::number(approverId_.toLongLong()));
    } else {
        // Going through a number means only digits can reach the unquoted places in the SQL; text
        // that is no number becomes 0. Example: settling advance 120 of 500,000 with 50,000
        // entered gives a new row with trans_id_source 120, jml_nominal 500,000 from the advance's
        // row and jml_refund 50,000 from the form.
        const QString advance = QString::number(no_id_trans->text().toLongLong());
        // The advance is locked and must still be open; the settlement takes
        // its note number and amount from the row itself, and marks it
        // settled only from open.
        script << QStringLiteral("CALL %1.sp_cash_advance_kunci(%2, %3);").arg(DbName, advance, office)
               << QStringLiteral("INSERT INTO %1.catrans (kode_trans, kode_sandi, kode_kantor, trans_id_source, tgl_trans, no_bukti, "
                                 "no_nota, jml_nominal, jml_refund, keterangan, create_date, create_by, otorisasi) SELECT %2, %3, %4, "
                                 "a.catrans_id, %5, %6, a.no_nota, a.jml_nominal, %7, %8, NOW(), %9, %10 FROM %1.catrans a "
                                 "WHERE a.catrans_id = %11;")
                      .arg(DbName, QuotedStr(kode), QuotedStr(cb_kode_sandi->currentData().toString()), office, date,
                           QuotedStr(no_kwitansi->text()), amount, QuotedStr(keterangan->toPlainText()),
                           QString::number(LoginUserId.toLongLong()),
                           QString::number(approverId_.toLongLong()), advance);
    }
    // Kept right after the INSERT, before other statements can change what LAST_INSERT_ID()
    // returns. The variable belongs to the connection, so saves from other workstations do not
    // disturb it.
    script << QStringLiteral("SET @zentara_catrans_id = LAST_INSERT_ID();");
    if (rules::AdvanceKindOf(kode) == rules::AdvanceKind::Settlement)
        script << QStringLiteral("UPDATE %1.catrans SET flg_selesai=1 WHERE catrans_id=%2 AND flg_selesai=0;")
                      .arg(DbName, QString::number(no_id_trans->text().toLongLong()));
    script << QStringLiteral("CALL %1.sp_posting_jurnal_cash_advance(@zentara_catrans_id);").arg(DbName);
    return script;
}

void Tfr_TransaksiCashAdvance::bt_saveClick()
{
    // The outcome of an earlier save is still open. This press resumes that save and skips all
    // checks and the building of a script, since a second script could book the same transaction
    // twice.
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    try {
        SqlBatch = NewScript();
        // The time comes from the database server, not the workstation. It is checked against the
        // transaction hours and kept for the validation slip.
        saveTime_ = QTime::fromString(GetSQLValue(QStringLiteral("select %1.get_jam() as hasil").arg(DbName)), QStringLiteral("HH:mm:ss"));
        if (!CheckTransactionHours(LoginKodeCabang, saveTime_, SystemDate))
            return;
        const QString kode = cb_kode_transaksi->currentData().toString();
        if (cb_kode_transaksi->currentIndex() < 0 || kode.isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode Transaksi belum dipilih...!"));
            return;
        }
        // The dereference relies on AdvanceRefusal returning a text for every code whose kind is
        // None.
        if (rules::AdvanceKindOf(kode) == rules::AdvanceKind::None) {
            ShowMsg(2, *rules::AdvanceRefusal(kode, 0));
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;
        // Cleared on each press, so an approval given for an earlier attempt does not carry over
        // to this one; the fields may have changed since.
        approverId_ = QStringLiteral("0");
        if (!authorise())
            return;
        if (!CheckRequiredFields())
            return;
        // The dialogs above run event loops of their own, so the button is looked at again before
        // the save is committed to.
        if (!bt_save->isEnabled())
            return;
        // Stays disabled while the script runs. saved() or the catch block below decides whether
        // it can be pressed again.
        bt_save->setEnabled(false);
        const bool advance = rules::AdvanceKindOf(kode) == rules::AdvanceKind::Advance;
        // Logged before the script runs, so a failed attempt is on record too. The amount is
        // logged as jml_nominal for an advance and as jml_refund for a settlement, matching the
        // column it goes into.
        WriteUserLog(kAdvanceForm, true,
                     QStringLiteral("Transaksi Cash Advance :  kode_trans=") + kode
                         + (advance ? QString() : QStringLiteral(", trans_id_source=") + no_id_trans->text())
                         + QStringLiteral(", no_bukti=") + no_kwitansi->text()
                         + (advance ? QStringLiteral(", jml_nominal=") + savingsui::AmountOf(jml_nominal).toDisplay(2)
                                    : QStringLiteral(", jml_refund=") + savingsui::AmountOf(jml_nominal).toDisplay(2)));
        SaveOptions options;
        options.errorFirst = true;
        options.onFailure = [this](const QString&) { bt_validasi->setEnabled(false); };
        saved(save_.run(saveScript(), options));
    } catch (const zdb::DbError& e) {
        bt_save->setEnabled(true);
        ShowMsg(2, e.message());
    }
}

// Sets the buttons for the outcome of a first run and of a resumed one alike. After a success Save
// stays disabled until Reset, so the same entry is not booked again. After a refusal the fields
// are kept and can be corrected and sent anew.
void Tfr_TransaksiCashAdvance::saved(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::Saved:
        bt_save->setEnabled(false);
        bt_validasi->setEnabled(true);
        ShowMsg(1, QStringLiteral("Proses penyimpanan berhasil..."));
        break;
    case SaveOutcome::NotSaved:
        bt_save->setEnabled(true);
        bt_validasi->setEnabled(false);
        break;
    case SaveOutcome::Unknown:
        bt_save->setEnabled(true);  // a press asks the server again
        break;
    }
    setTag(1);
}

// Prints the slip of the saved transaction: a full note with the amount in words for an advance,
// or a short validation text for a settlement. Which one is decided by "NEW" in the id field, not
// by the transaction code.
void Tfr_TransaksiCashAdvance::bt_validasiClick()
{
    const QString kodeText = cb_kode_transaksi->currentText();
    const Amount amount = savingsui::AmountOf(jml_nominal);
    const bool advance = no_id_trans->text() == u"NEW";
    WriteUserLog(kAdvanceForm, true,
                 (advance ? QStringLiteral("Cetak Nota ") : QStringLiteral("Cetak Validasi ")) + kodeText
                     + QStringLiteral(", Tanggal : ") + LongDateId(tgl_transaksi->date()) + QStringLiteral(", No Bukti : ")
                     + no_kwitansi->text() + QStringLiteral(", Jumlah : ") + jml_nominal->text());
    bt_validasi->setEnabled(false);
    // Override cursors form a stack, so each set needs its restore. The wait cursor is taken off
    // while the report window is open and put back afterwards, which leaves exactly one for the
    // restore at the end, also when PrepareReport throws.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (advance) {
            zrep::ReportEngine engine = PrepareReport(QStringLiteral("RptCashAdvance.zrpt"));
            engine.setParameter(QStringLiteral("cNamaUser"), LoginUser.toUpper());
            engine.setParameter(QStringLiteral("NamaPT"), CompanyName);
            engine.setParameter(QStringLiteral("AlamatPT1"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ")
                                                                  + CompanyPhoneFax);
            engine.setParameter(QStringLiteral("cKota"), CompanyCity);
            engine.setParameter(QStringLiteral("cTglIndo"), LongDateId(SystemDate));
            // The footer carries the business date with the time of printing, so a reprint shows a
            // later time.
            engine.setParameter(QStringLiteral("cFooter"), LoginUser.toUpper() + QStringLiteral(", ") + LongDateId(SystemDate)
                                                                + u' ' + BankNow().time().toString(QStringLiteral("HH:mm:ss")));
            engine.setParameter(QStringLiteral("cKeterangan"), keterangan->toPlainText());
            engine.setParameter(QStringLiteral("cJumlah"), amount.toDisplay(2));
            engine.setParameter(QStringLiteral("cTerbilang"), AmountToWords(amount, true));
            engine.setParameter(QStringLiteral("cNoNota"), no_nota->text());
            engine.setParameter(QStringLiteral("cNoBukti"), no_kwitansi->text());
            QApplication::restoreOverrideCursor();
            ShowReportModally(this, engine);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            zrep::ReportEngine engine = PrepareReport(QStringLiteral("RvValidasiDeposito.zrpt"));
            // "Jam" is the server time fetched by bt_saveClick, not the time of printing, so a
            // reprint shows the same time as the first slip.
            engine.setParameter(QStringLiteral("cKetValidasi"),
                                QStringList{QStringLiteral("No. Nota : ") + no_nota->text() + QStringLiteral(" / ") + no_kwitansi->text(),
                                            kodeText + QStringLiteral("  Rp. ") + amount.toDisplay(2),
                                            QStringLiteral("User : ") + LoginUser.toUpper() + QStringLiteral("  Tgl : ")
                                                + tgl_transaksi->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Jam : ")
                                                + saveTime_.toString(QStringLiteral("HH:mm:ss"))}
                                    .join(QStringLiteral("\r\n")));
            QApplication::restoreOverrideCursor();
            ShowReportModally(this, engine);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
    // The parameter decides about reprints. With "YA", also the default, the button comes back;
    // with any other value it stays off until another save succeeds.
    bt_validasi->setEnabled(GetParam(QStringLiteral("UM_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    setTag(0);
}

// Refused while a save's outcome is open, because FormCreate would wipe the entry that the pending
// save belongs to.
void Tfr_TransaksiCashAdvance::bt_resetClick()
{
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    FormCreate();
}

// Accepting and rejecting a QDialog both end here, so this one check covers Cancel, Esc and the
// window's close button. Returning without calling the base method keeps the dialog open.
void Tfr_TransaksiCashAdvance::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
