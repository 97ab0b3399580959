/*
 * Waives part or all of the penalty a loan owes: a teller picks a loan and enters the amount, a
 * second user authorises it, and one SQL script records it. clearLoan() gives the blank state and
 * loadLoan() builds on it, so a loan must be loaded before Save can be enabled. bt_saveClick()
 * runs the checks, the authorisation and the script, and hands the outcome to saved(), which opens
 * the way to printing the slip. The form tag ties the steps together: while it is 1, done() asks
 * before the screen closes.
 */
#include "loan/TransaksiHapusDendaKredit.h"

#include "core/AmountInput.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/FormPreview.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/PreviewKTPTTD.h"
#include "core/QueueRows.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/InstalmentStore.h"
#include "loan/TransaksiAngsuranKredit.h"
#include "loan/rules/PenaltyWaiver.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace rules = loan::rules;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;
using savingsui::ShownEdit;

namespace {

// Besides titling the window, this text goes into the user log, the authorisation request and the
// default keterangan, which is stored with the transaction, so changing it changes recorded data
// too.
const QString kCaption = QStringLiteral("Transaksi Hapus Denda Kredit");

QLabel* caption(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

}  // namespace

Tfr_TransaksiHapusDendaKredit::Tfr_TransaksiHapusDendaKredit(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_TransaksiHapusDendaKredit"));
    setWindowTitle(kCaption);
    buildControls();
    // Has to follow buildControls(): FormCreate() ends in clearLoan(), which writes to nearly
    // every control.
    FormCreate();
}

// Both group boxes are members because the save locks and unlocks the inputs through them, instead
// of field by field.
void Tfr_TransaksiHapusDendaKredit::buildControls()
{
    grp_data_rekening = new QGroupBox(QStringLiteral("Data Rekening"), this);
    QWidget* g = grp_data_rekening;
    no_rekening = ShownEdit(g, "no_rekening", QStringLiteral("No. Rekening"));
    setTag(no_rekening, 1);
    bt_search_rek = savingsui::PickButton(g, "bt_search_rek");
    nm_produk = ShownEdit(g, "nm_produk");
    nasabah_id = ShownEdit(g, "nasabah_id");
    nm_nasabah = ShownEdit(g, "nm_nasabah");
    alamat_nasabah = ShownEdit(g, "alamat_nasabah");
    jml_pinjaman = AmountEdit(g, "jml_pinjaman");
    jml_pinjaman->setReadOnly(true);
    jml_angsuran = ShownEdit(g, "jml_angsuran");
    type_kredit = ShownEdit(g, "type_kredit");
    tgl_realisasi = savingsui::ShownDate(g, "tgl_realisasi");
    tgl_jt_tempo = savingsui::ShownDate(g, "tgl_jt_tempo");
    jml_sisa_pinjaman = AmountEdit(g, "jml_sisa_pinjaman");
    jml_sisa_pinjaman->setReadOnly(true);
    // Only a starting text: clearLoan() replaces it with the name set in the NAMA_KRE_KODE_GROUP3
    // parameter, which is why this label is a member while the others are not.
    Label1 = caption(g, "Kre Kode Group 3");
    Label1->setObjectName(QStringLiteral("Label1"));
    master_nm_group3 = ShownEdit(g, "master_nm_group3");
    bt_foto_ttd = ScreenButton(g, "bt_foto_ttd", QStringLiteral("Photo dan TTD"));
    auto* a = new QGridLayout(g);
    a->addWidget(caption(g, "No. Rekening"), 0, 0);
    a->addWidget(savingsui::Row(g, {{no_rekening, 1}, {bt_search_rek, 0}, {nm_produk, 2}}), 0, 1, 1, 3);
    a->addWidget(caption(g, "Nasabah"), 1, 0);
    a->addWidget(savingsui::Row(g, {{nasabah_id, 1}, {nm_nasabah, 3}, {bt_foto_ttd, 0}}), 1, 1, 1, 3);
    a->addWidget(caption(g, "Alamat"), 2, 0);
    a->addWidget(alamat_nasabah, 2, 1, 1, 3);
    a->addWidget(caption(g, "Jml Pinjaman"), 3, 0);
    a->addWidget(jml_pinjaman, 3, 1);
    a->addWidget(caption(g, "Jml Angsuran"), 3, 2);
    a->addWidget(jml_angsuran, 3, 3);
    a->addWidget(caption(g, "Type Kredit"), 4, 0);
    a->addWidget(type_kredit, 4, 1);
    a->addWidget(caption(g, "Sisa Pinjaman"), 4, 2);
    a->addWidget(jml_sisa_pinjaman, 4, 3);
    a->addWidget(caption(g, "Tgl Realisasi"), 5, 0);
    a->addWidget(tgl_realisasi, 5, 1);
    a->addWidget(caption(g, "Tgl Jatuh Tempo"), 5, 2);
    a->addWidget(tgl_jt_tempo, 5, 3);
    a->addWidget(Label1, 6, 0);
    a->addWidget(master_nm_group3, 6, 1, 1, 3);

    grp_rincian_transaksi = new QGroupBox(QStringLiteral("Rincian Transaksi"), this);
    QWidget* r = grp_rincian_transaksi;
    tgl_transaksi = savingsui::ShownDate(r, "tgl_transaksi");
    no_kwitansi = new QLineEdit(r);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    jml_saldo_denda = AmountEdit(r, "jml_saldo_denda");
    jml_saldo_denda->setReadOnly(true);
    angsuran_ke = new QSpinBox(r);
    angsuran_ke->setObjectName(QStringLiteral("angsuran_ke"));
    jml_setor_disc_denda = AmountEdit(r, "jml_setor_disc_denda");
    keterangan = new QLineEdit(r);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    auto* t = new QGridLayout(r);
    t->addWidget(caption(r, "Tgl Trans"), 0, 0);
    t->addWidget(tgl_transaksi, 0, 1);
    t->addWidget(caption(r, "No. Kwitansi"), 0, 2);
    t->addWidget(no_kwitansi, 0, 3);
    t->addWidget(caption(r, "Saldo Denda"), 1, 0);
    t->addWidget(jml_saldo_denda, 1, 1);
    t->addWidget(caption(r, "Angsuran Ke"), 1, 2);
    t->addWidget(angsuran_ke, 1, 3);
    t->addWidget(caption(r, "Disc Denda"), 2, 0);
    t->addWidget(jml_setor_disc_denda, 2, 1);
    t->addWidget(caption(r, "Keterangan"), 3, 0);
    t->addWidget(keterangan, 3, 1, 1, 3);

    bt_validasi = ScreenButton(this, "bt_validasi", QStringLiteral("Validasi"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Keluar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset);
    buttons->addStretch(1);
    buttons->addWidget(bt_validasi);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_data_rekening);
    layout->addWidget(grp_rincian_transaksi);
    layout->addLayout(buttons);
    resize(760, 520);

    connect(bt_search_rek, &QToolButton::clicked, this, &Tfr_TransaksiHapusDendaKredit::bt_search_rekClick);
    connect(bt_foto_ttd, &QPushButton::clicked, this, &Tfr_TransaksiHapusDendaKredit::bt_foto_ttdClick);
    OnExit(jml_setor_disc_denda, [this] { jml_setor_disc_dendaExit(); });
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiHapusDendaKredit::bt_saveClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiHapusDendaKredit::bt_validasiClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiHapusDendaKredit::bt_resetClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiHapusDendaKredit::bt_cancelClick);
}

void Tfr_TransaksiHapusDendaKredit::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's call, before the controls exist
    clearLoan();
}

// Used at creation, before each load and on reset. Both action buttons go off here, and Save comes
// back only once loadLoan() has read a loan.
void Tfr_TransaksiHapusDendaKredit::clearLoan()
{
    grp_data_rekening->setEnabled(true);
    grp_rincian_transaksi->setEnabled(true);
    bt_validasi->setEnabled(false);
    bt_save->setEnabled(false);
    Label1->setText(GetParam(QStringLiteral("NAMA_KRE_KODE_GROUP3"), QStringLiteral("Kre Kode Group 3")));
    for (QLineEdit* e : {no_rekening, nm_produk, nasabah_id, nm_nasabah, alamat_nasabah, jml_angsuran, type_kredit, master_nm_group3,
                         no_kwitansi, keterangan})
        e->clear();
    for (QLineEdit* e : {jml_pinjaman, jml_sisa_pinjaman, jml_saldo_denda, jml_setor_disc_denda})
        SetAmount(e, Amount());
    for (QDateEdit* d : {tgl_realisasi, tgl_jt_tempo, tgl_transaksi})
        d->setDate(SystemDate);
    tgl_transaksi->setEnabled(false);
    jml_saldo_denda->setEnabled(false);
    angsuran_ke->setRange(0, 0);
    loanBranch_.clear();
    kodeIntegrasi_.clear();
    approverId_ = QStringLiteral("0");
    approverName_.clear();
    setTag(0);
    MarkFieldsFilled();
}

// Closing the picker without a choice leaves the present loan on screen.
void Tfr_TransaksiHapusDendaKredit::bt_search_rekClick()
{
    const auto account = PickPayableLoan(this, QStringLiteral(" and debius=\"0\" and verifikasi=\"1\"  and pokok_saldo_akhir > 0"));
    if (!account)
        return;
    try {
        loadLoan(*account);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// A database error goes up to bt_search_rekClick(). If it comes before the hours check, Save is
// still disabled from clearLoan(), though some fields may already be filled.
void Tfr_TransaksiHapusDendaKredit::loadLoan(const QString& account)
{
    const loan::PaymentLoan l = loan::ReadPaymentLoan(account);
    // Tested before clearLoan(), so an account that is not found leaves the screen as it was.
    if (!l.found)
        return;
    clearLoan();
    if (isVisible())
        no_kwitansi->setFocus();
    // Kept for the branch check in bt_saveClick(): a loan of another branch can be opened and read
    // here, but not saved.
    loanBranch_ = GetBranchOfOffice(l.kode_kantor);
    kodeIntegrasi_ = l.kode_integrasi;
    no_rekening->setText(l.no_rekening);
    nm_produk->setText(l.deskripsi_produk);
    nasabah_id->setText(l.nasabah_id);
    nm_nasabah->setText(l.nama_nasabah);
    alamat_nasabah->setText(l.alamat);
    SetAmount(jml_pinjaman, l.jml_pinjaman);
    jml_angsuran->setText(QString::number(l.jml_angsuran));
    type_kredit->setText(l.type_kredit + QStringLiteral(" - ") + l.deskripsi_type_kredit);
    tgl_realisasi->setDate(l.tgl_realisasi);
    tgl_jt_tempo->setDate(l.tgl_jatuh_tempo);
    SetAmount(jml_sisa_pinjaman, l.pokok_saldo_akhir);
    master_nm_group3->setText(l.kode_group3 + QStringLiteral(" - ") + l.deskripsi_group3);
    // The range goes in before the value, since a spin box pulls its value into the current range
    // and clearLoan() left 0 to 0. With 12 instalments the range is 1 to 12, so a next instalment
    // of 13 is shown as 12; a loan with 0 instalments still gets 1 to 1.
    angsuran_ke->setRange(1, std::max(1, int(l.jml_angsuran)));
    angsuran_ke->setValue(GetSQLValue(QStringLiteral("SELECT %1.get_next_angsuran(%2, %3) AS hasil")
                                          .arg(DbName, QuotedStr(l.no_rekening), SqlDate(SystemDate)))
                              .toInt());
    // The penalty owed as the save will read it again under the loan's lock.
    SetAmount(jml_saldo_denda, Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1.kre_denda_terhutang(%2, %3) AS hasil")
                                                                 .arg(DbName, QuotedStr(l.no_rekening), SqlDate(SystemDate)))));
    jml_saldo_denda->setToolTip(QStringLiteral("Jumlah Denda Saat Ini"));
    jml_setor_disc_denda->setToolTip(QStringLiteral("Masukkan Jumlah Potongan Denda"));
    keterangan->setText(kCaption + QStringLiteral(", No Rek: ") + l.no_rekening + QStringLiteral(", ") + l.nama_nasabah);
    setTag(1);
    // The database clock decides whether the transaction is within hours. The save later
    // overwrites saveTime_ with its own time.
    saveTime_ = QTime::fromString(GetSQLValue(QStringLiteral("SELECT %1.get_jam() AS hasil").arg(DbName)), QStringLiteral("HH:mm:ss"));
    bt_save->setEnabled(CheckTransactionHours(LoginKodeCabang, saveTime_, tgl_transaksi->date()));
    // A warning only: Save stays as it was set above. Code '300' is the one bt_saveClick() writes,
    // so a second waiver for the same loan on the same day finds a count of 1 and brings up the
    // message.
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '300' AND "
                                   "tgl_trans = %3")
                        .arg(DbName, QuotedStr(l.no_rekening), SqlDate(SystemDate)))
        != u"0")
        ShowMsg(2, QStringLiteral("Nomor Rekening ") + l.no_rekening
                       + QStringLiteral(" tersebut sudah pernah melakukan transaksi pada hari ini...!"));
}

// Cuts an excessive entry back without a message: with 150,000 owed, 200,000 becomes 150,000,
// while 150,000 or less is left alone. The save still runs its own check on the two amounts.
void Tfr_TransaksiHapusDendaKredit::jml_setor_disc_dendaExit()
{
    // At most the penalty owed.
    const Amount owed = AmountOf(jml_saldo_denda);
    if (AmountOf(jml_setor_disc_denda) > owed)
        SetAmount(jml_setor_disc_denda, owed);
}

void Tfr_TransaksiHapusDendaKredit::bt_foto_ttdClick() { ShowCustomerScans(this, nasabah_id->text()); }

// The checks come first, then the teller's confirmation, then the authorisation, and only after
// that are the inputs locked and the script run. A refusal before the lock leaves the screen
// editable.
void Tfr_TransaksiHapusDendaKredit::bt_saveClick()
{
    // An earlier save that is still pending is resumed instead of built anew, which would draw a
    // new id and could record the waiver twice. savingId_ still holds the id of that earlier
    // script.
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    try {
        if (!ConfirmAmountFields(this))
            return;
        const QString account = no_rekening->text().trimmed();
        const Amount owed = AmountOf(jml_saldo_denda);
        const Amount waived = AmountOf(jml_setor_disc_denda);
        if (const auto refusal = rules::CheckWaiver(owed, waived)) {
            ShowMsg(2, *refusal);
            return;
        }
        // Compares branch with branch: loanBranch_ was derived from the loan's office code, so
        // offices under the same branch pass.
        if (loanBranch_ != LoginKodeCabang) {
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda...!"));
            return;
        }
        // The ledger account the waiver is booked against, found through the loan's kode_integrasi
        // and written to kode_perk_ob below. Trimming makes an account of blanks count as
        // undefined.
        const QString denda = LookupText(DbName + QStringLiteral(".kre_integrasi"), QStringLiteral("kode_integrasi"), kodeIntegrasi_,
                                         QStringLiteral("kode_perk_denda"))
                                  .trimmed();
        if (denda.isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode perkiraan denda belum didefinisikan !"));
            return;
        }
        if (!DetailAccountExists(denda)) {
            ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan OB ada di Level General, Transaksi tidak dapat dilanjutkan !"));
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;
        if (!CheckRequiredFields())
            return;

        // Cleared before asking, so a request that is cancelled or refused does not leave the
        // approver of an earlier one behind.
        approverId_ = QStringLiteral("0");
        approverName_.clear();
        const QStringList lines{QStringLiteral("Transaksi=") + kCaption,
                                QStringLiteral("Tanggal Transaksi=") + LongDateId(tgl_transaksi->date()),
                                QStringLiteral("No. Rekening=") + account,
                                QStringLiteral("Nama Nasabah=") + nm_nasabah->text(),
                                QStringLiteral("Alamat=") + alamat_nasabah->text(),
                                QStringLiteral("Jumlah Saldo Denda=") + owed.toDisplay(2),
                                QStringLiteral("Jumlah Angsuran Denda=") + waived.toDisplay(2),
                                QStringLiteral("Keterangan=") + keterangan->text(),
                                QStringLiteral("Nama Teller=") + LoginUser.toUpper()};
        auto form = std::make_unique<Tfr_Otorisasi>(this);
        // The request reaches the form through these shared Otorisasi variables, and the
        // approver's id and name come back the same way, so they must be set before ExecModal().
        OtorisasiNominal = waived;
        OtorisasiTob = QStringLiteral("O");
        OtorisasiModul = QStringLiteral("HAPUS_DENDA_KREDIT");
        OtorisasiSubject = kCaption + QStringLiteral(" a/n:") + nm_nasabah->text();
        OtorisasiPesan = lines.join(QStringLiteral("\r\n"));
        // The teller who asks for the waiver never grants it himself.
        OtorisasiExcludeSelf = QStringLiteral("Y");
        // The tag is reset before the form opens, and only 2 counts as granted; closing it any
        // other way ends the save with nothing written.
        form->setTag(0);
        ExecModal(*form);
        if (form->Tag() != 2)
            return;
        if (IsBlank(OtorisasiUserId)) {
            ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
            return;
        }
        approverId_ = OtorisasiUserId;
        approverName_ = OtorisasiUserName;
        form.reset();

        // Locked so that the fields keep matching what is written and a second click cannot start
        // another save. onFailure opens them again; after success they stay locked until
        // clearLoan().
        grp_data_rekening->setEnabled(false);
        grp_rincian_transaksi->setEnabled(false);
        bt_save->setEnabled(false);
        // One time serves both the jam column and the printed slip, which therefore agree.
        saveTime_ = ServerTimeOfDay();
        WriteUserLog(objectName(), true,
                     kCaption + u',' + LongDateId(tgl_transaksi->date()) + u',' + account + u',' + nm_nasabah->text() + u','
                         + owed.toDisplay(2) + u',' + waived.toDisplay(2));
        if (waived.isZero()) {
            setTag(1);
            return;
        }
        // Anything but OTOMATIS, a missing setting included, gives "0". The same value fills both
        // verifikasi and posted_to_gl, since %9 appears twice in the insert.
        const QString verified =
            GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QString()) == u"OTOMATIS"
                ? QStringLiteral("1")
                : QStringLiteral("0");
        const QString accrual =
            GetParam(QStringLiteral("KRE_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")) == u"YA" ? QStringLiteral("Y") : QStringLiteral("T");
        // Drawn ahead of the script because the insert, the journal call and savingId_ all need
        // the same id.
        const qint64 id = GetSQLValue(QStringLiteral("SELECT %1.get_next_id() AS hasil").arg(DbName)).toLongLong();
        QStringList script = NewScript();
        // Runs ahead of the insert, since the balance on screen dates from loading and may have
        // changed while the approver was deciding.
        script << QStringLiteral("CALL %1.sp_KreKunciHapusDenda(%2, %3, %4);")
                      .arg(DbName, QuotedStr(account), SqlDate(tgl_transaksi->date()), waived.toSql(2));
        // The waived amount goes into the denda column, while disc_denda, pokok and bunga are 0.
        // All values are put in by one arg() call, so a percent sign typed in the keterangan is
        // not mistaken for a marker.
        script << QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, no_bss, "
                                 "pelunasan, angsuran_ke, pokok, bunga, bunga_yad, denda, disc_denda, adm_lainnya, adm_lainnya1, "
                                 "tabungan, keterangan, verifikasi, userid, kode_trans, no_rekening_tabungan, tob, accrual, discount, "
                                 "otorisasi, flag, kode_kantor, posted_to_gl, kode_perk_ob, kode_kolektor, provisi_amor, "
                                 "bunga_yad_kl, disc_pdpt, potongan2, jam, ip_add) VALUES (%2, %3, %4, '300', %5, '', 'T', %6, 0, 0, "
                                 "0, %7, 0, 0, 0, 0, %8, %9, %10, '320', '', 'O', %11, 0, %12, 0, %13, %9, %14, '', 0, 0, 0, 0, "
                                 "%15, %16);")
                      .arg(DbName, QString::number(id), SqlDate(tgl_transaksi->date()), QuotedStr(account),
                           QuotedStr(no_kwitansi->text().trimmed()), QString::number(angsuran_ke->value()), waived.toSql(2),
                           QuotedStr(keterangan->text()), QuotedStr(verified),
                           QuotedStr(LoginUserId), QuotedStr(accrual), QuotedStr(approverId_), QuotedStr(LoginKodeKantor),
                           QuotedStr(denda), SqlTime(saveTime_), QuotedStr(GetLocalIP()));
        // After the insert, so that the balances set for the loan can take the new row into
        // account.
        script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, QuotedStr(account));
        // The journal is the server runner's.
        script << JobRowInsert(QStringLiteral("KRE"),
                               QStringLiteral("CALL %1.sp_posting_jurnal_aka_kre('KRE', %2)").arg(DbName, QString::number(id)), account);
        savingId_ = id;
        SaveOptions options;
        options.errorFirst = true;
        options.onFailure = [this](const QString&) {
            grp_data_rekening->setEnabled(true);
            grp_rincian_transaksi->setEnabled(true);
            bt_save->setEnabled(true);
        };
        saved(save_.run(script, options));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiHapusDendaKredit::saved(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::Saved:
        lastKretransId_ = savingId_;
        bt_validasi->setEnabled(true);
        bt_save->setEnabled(false);
        MarkFieldsFilled();
        // Tag 1 remains after the save, so leaving before the slip is printed brings up the
        // question in done(); printing sets the tag to 0.
        setTag(1);
        return;
    case SaveOutcome::NotSaved:
    case SaveOutcome::Unknown:
        bt_save->setEnabled(true);
        return;
    }
}

// Prints from the fields, not from the stored row, which works because the groups stay locked
// after the save. The approver and the time come from members bt_saveClick() filled.
void Tfr_TransaksiHapusDendaKredit::bt_validasiClick()
{
    const Amount owed = AmountOf(jml_saldo_denda);
    const Amount waived = AmountOf(jml_setor_disc_denda);
    WriteUserLog(objectName(), true,
                 QStringLiteral("Cetak Validasi ") + kCaption + u',' + LongDateId(tgl_transaksi->date()) + u','
                     + no_rekening->text().trimmed() + u',' + nm_nasabah->text() + u',' + owed.toDisplay(2) + u','
                     + waived.toDisplay(2));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bt_validasi->setEnabled(false);
    try {
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RvValidasiAngsuranKredit.zrpt"));
        // A waiver borrows the instalment slip: the instalment, administration and discount
        // amounts are fixed at 0.00, and the waived sum appears both as penalty and as total. For
        // 50,000 waived, cJmlDenda and cTotalAngsuran both show 50,000.
        const QList<std::pair<QString, QString>> parameters{
            {QStringLiteral("cNamaUser"), LoginUser.toUpper()},
            {QStringLiteral("cOtorisator"), approverName_.toUpper()},
            {QStringLiteral("cRekNo"), no_rekening->text().trimmed()},
            {QStringLiteral("cRekNama"), nm_nasabah->text()},
            {QStringLiteral("cJmlAngsuran"), QStringLiteral("0.00")},
            {QStringLiteral("cJmlDenda"), waived.toDisplay(2)},
            {QStringLiteral("cJmlAdm"), QStringLiteral("0.00")},
            {QStringLiteral("cJmlDiscAngs"), QStringLiteral("0.00")},
            {QStringLiteral("cTotalAngsuran"), waived.toDisplay(2)},
            {QStringLiteral("cKwitansi"), no_kwitansi->text().trimmed()},
            {QStringLiteral("cTglTransaksi"), SystemDate.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Jam : ")
                                                  + saveTime_.toString(QStringLiteral("HH:mm:ss"))},
            {QStringLiteral("cKetValidasi"), keterangan->text()}};
        lastPrint_.clear();
        for (const auto& [name, value] : parameters) {
            engine.setParameter(name, value);
            lastPrint_.insert(name, value);
        }
        ShowReportModally(this, engine);
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
    // Reprinting is allowed unless KRE_CETAK_ULANG_VALIDASI is set to something other than YA.
    bt_validasi->setEnabled(GetParam(QStringLiteral("KRE_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    setTag(0);
}

void Tfr_TransaksiHapusDendaKredit::bt_resetClick()
{
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mereset form ?")))
        return;
    clearLoan();
}

// Edited fields raise the tag to 1 so that done() asks; without edits the tag keeps its value, so
// a loaded loan still asks.
void Tfr_TransaksiHapusDendaKredit::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    reject();
}

// Covers every way of closing that ends in done(), the Keluar button's reject() included.
// Answering no returns before the base class is called, which keeps the screen open.
void Tfr_TransaksiHapusDendaKredit::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::done(result);
}
