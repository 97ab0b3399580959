/*
 * Turns a verified savings account with status 2 back to status 1 and keeps a history row of the
 * change. An account comes from the picker list or from typing, and takeAccount checks and loads
 * it in both cases. loaded_ holds the number that passed, and the save goes on only while the
 * number field equals it. Ticking the checkbox enables the save, an authoriser must then approve,
 * and only after that does one script lock, recheck and change the account.
 */
#include "savings/PengaktifanTabunganDorman.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormTemplate.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_DaftarTabunganDorman::Tfr_DaftarTabunganDorman(QWidget* parent) : Tfr_DaftarTabungan(parent)
{
    setObjectName(QStringLiteral("fr_DaftarTabunganDorman"));
    setWindowTitle(QStringLiteral("Daftar Rekening Tabungan Tidak Aktif"));
    // Only %1 is filled here; &WHERE, &ORDER and &LIMIT stay in the text as macros of the query.
    // verifikasi and status must remain among the columns because bt_PilihClick reads them, and
    // no_rekening because the dialog takes it over.
    MyQTabung.setSql(QStringLiteral(
        "SELECT no_rekening, nama_nasabah, alamat, kode_kantor, saldo_akhir, saldo_blokir, saldo_minimum, adm_per_bln, "
        "no_rek_jam_kredit, saldo_jam_kredit, status, kode_produk, no_alternatif, nasabah_id, kode_group1, tgl_register, tgl_jt, "
        "verifikasi FROM %1.vzent_daftar_tabungan_tidak_aktif &WHERE &ORDER &LIMIT")
                         .arg(DbName));
}

void Tfr_DaftarTabunganDorman::bt_PilihClick()
{
    // Without the field or without a row there is nothing to pick, and hasRow then keeps the value
    // from being read. That case gets the same message as an unverified account.
    const bool hasRow = MyQTabung.hasField(QStringLiteral("verifikasi")) && MyQTabung.rowCount() > 0;
    if (!hasRow || MyQTabung.text(QStringLiteral("verifikasi")) != QStringLiteral("1")) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    if (MyQTabung.integer(QStringLiteral("status")) == 1) {
        ShowMsg(2, QStringLiteral("Maaf, Rekening tersebut sudah aktif... !"));
        return;
    }
    // Tag 2 tells the opener that an account was picked. The opener sets the tag to 0 before
    // showing the list, so closing it without a pick can be told apart.
    setTag(2);
    accept();
}

Tfr_PengaktifanTabunganDorman::Tfr_PengaktifanTabunganDorman(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fr_PengaktifanTabunganDorman"));
    setWindowTitle(QStringLiteral("Pengaktifan Tabungan"));
    auto* group = new QWidget(this);
    no_rekening = new QLineEdit(group);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setMaxLength(25);
    MarkRequired(no_rekening, true);
    bt_search_rek_tabungan = savingsui::PickButton(group, "bt_search_rek_tabungan");
    nm_produk = savingsui::ShownEdit(group, "nm_produk");
    nasabah_id = savingsui::ShownEdit(group, "nasabah_id");
    nm_nasabah = savingsui::ShownEdit(group, "nm_nasabah");
    alamat_nasabah = savingsui::ShownEdit(group, "alamat_nasabah");
    tgl_register = savingsui::ShownDate(group, "tgl_register");
    tgl_pengaktifan = savingsui::ShownDate(group, "tgl_pengaktifan");
    jml_saldo = savingsui::AmountEdit(group, "jml_saldo");
    jml_saldo->setReadOnly(true);
    keterangan = new QPlainTextEdit(group);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(60);
    chk_aktifkan_tabungan = new QCheckBox(QStringLiteral("Aktifkan Tabungan"), group);
    chk_aktifkan_tabungan->setObjectName(QStringLiteral("chk_aktifkan_tabungan"));
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Nomor Rekening"), savingsui::Row(group, {{no_rekening, 0}, {bt_search_rek_tabungan, 0}, {nm_produk, 1}}));
    form->addRow(QStringLiteral("Nasabah ID"), savingsui::Row(group, {{nasabah_id, 0}, {nm_nasabah, 1}}));
    form->addRow(QStringLiteral("Alamat"), alamat_nasabah);
    form->addRow(QStringLiteral("Tanggal Register"), tgl_register);
    form->addRow(QStringLiteral("Tanggal Pengaktifan"), tgl_pengaktifan);
    form->addRow(QStringLiteral("Saldo Akhir"), jml_saldo);
    form->addRow(QStringLiteral("Keterangan"), keterangan);
    form->addRow(QString(), chk_aktifkan_tabungan);
    bt_reset = savingsui::Button(this, "bt_reset", "Reset Form");
    bt_save = savingsui::Button(this, "bt_save", "Simpan");
    bt_cancel = savingsui::Button(this, "bt_cancel", "Keluar");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(ButtonRow({bt_reset, bt_save, bt_cancel}));

    connect(bt_search_rek_tabungan, &QToolButton::clicked, this, &Tfr_PengaktifanTabunganDorman::bt_search_rek_tabunganClick);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(chk_aktifkan_tabungan, &QCheckBox::toggled, bt_save, &QPushButton::setEnabled);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_PengaktifanTabunganDorman::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_PengaktifanTabunganDorman::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, [this] {
        if (no_rekening->isModified() || keterangan->document()->isModified())
            tag_ = 1;
        reject();
    });
    // textEdited fires for typing only, not for setText, so filling and clearing by the code does
    // not set the tag. A pick sets it separately in bt_search_rek_tabunganClick.
    for (QLineEdit* e : {no_rekening})
        connect(e, &QLineEdit::textEdited, this, [this] { tag_ = 1; });
    // Runs last because it writes to the widgets created above.
    bt_resetClick();
}

void Tfr_PengaktifanTabunganDorman::bt_resetClick()
{
    for (QLineEdit* e : {no_rekening, nm_produk, nasabah_id, nm_nasabah, alamat_nasabah})
        e->clear();
    tgl_register->setDate(SystemDate);
    tgl_pengaktifan->setDate(SystemDate);
    savingsui::SetAmount(jml_saldo, Amount());
    keterangan->clear();
    chk_aktifkan_tabungan->setChecked(false);
    // Set directly as well, because toggled does not fire when the box is already unticked, as on
    // the first call from the constructor.
    bt_save->setEnabled(false);
    status_ = 0;
    // An empty loaded_ means no account is loaded, so even the number shown before the reset is
    // checked again when it is typed.
    loaded_.clear();
}

// Reads the stored row even after a pick, so the checks do not rest on the list's copy. The fields
// are filled only when the checks have passed. A database error also gives false but leaves the
// fields and loaded_ as they were. `typed` decides only what a refusal leaves in the number field.
bool Tfr_PengaktifanTabunganDorman::takeAccount(const QString& account, bool typed)
{
    try {
        // The left joins with IFNULL keep an account whose customer or product row is absent: it
        // loads with blank texts instead of being refused as unknown.
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT t.no_rekening, t.verifikasi, t.status, t.nasabah_id, t.tgl_register, "
                                                               "t.saldo_akhir, IFNULL(n.nama_nasabah, '') AS nama_nasabah, "
                                                               "IFNULL(n.alamat, '') AS alamat, IFNULL(p.deskripsi_produk, '') AS "
                                                               "deskripsi_produk FROM %1.tabung t LEFT JOIN %1.nasabah n ON "
                                                               "n.nasabah_id = t.nasabah_id LEFT JOIN %1.tab_produk p ON "
                                                               "p.kode_produk = t.kode_produk WHERE t.no_rekening = :rek")
                                                    .arg(DbName));
        q.bindValue(QStringLiteral(":rek"), account);
        q.openOrThrow();
        // A typed number passes the checks a pick passes: it must be a
        // verified dormant account.
        QString refusal;
        // The first test that applies gives the message. A status of 3, for example, would pass
        // the picker, which refuses only 1, but falls to the last test here.
        if (q.isEmpty())
            refusal = QStringLiteral("No Rekening tersebut tidak ada");
        else if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1")
            refusal = QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");
        else if (q.integer(QStringLiteral("status")) == 1)
            refusal = QStringLiteral("Maaf, Rekening tersebut sudah aktif... !");
        else if (q.integer(QStringLiteral("status")) != 2)
            refusal = QStringLiteral("Nomor Rekening tersebut bukan rekening tidak aktif...!");
        if (!refusal.isEmpty()) {
            ShowMsg(2, refusal);
            // The reset empties the number field, so a typed number is put back for correction.
            // loaded_ stays empty, so leaving the field again repeats the check.
            const QString keep = typed ? account : QString();
            bt_resetClick();
            if (typed) {
                no_rekening->setText(keep);
                no_rekening->setFocus();
            }
            return false;
        }
        no_rekening->setText(q.text(QStringLiteral("no_rekening")).trimmed());
        nm_produk->setText(q.text(QStringLiteral("deskripsi_produk")).trimmed());
        nasabah_id->setText(q.text(QStringLiteral("nasabah_id")).trimmed());
        nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")).trimmed());
        alamat_nasabah->setText(q.text(QStringLiteral("alamat")).trimmed());
        tgl_register->setDate(q.value(QStringLiteral("tgl_register")).toDate());
        savingsui::SetAmount(jml_saldo, Amount::fromText(q.text(QStringLiteral("saldo_akhir"))));
        status_ = q.integer(QStringLiteral("status"));
        // Read back from the field, which cuts at 25 characters, because the later comparisons are
        // made with the field's text.
        loaded_ = no_rekening->text();
        return true;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
}

void Tfr_PengaktifanTabunganDorman::bt_search_rek_tabunganClick()
{
    Tfr_DaftarTabunganDorman picker(this);
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    // The picker is a local object, so its query can still be read after the list has closed.
    if (takeAccount(picker.MyQTabung.text(QStringLiteral("no_rekening")).trimmed(), false))
        tag_ = 1;
}

void Tfr_PengaktifanTabunganDorman::no_rekeningExit()
{
    const QString typed = no_rekening->text().trimmed();
    // An unchanged number is not read again when the focus passes through the field. An empty one
    // is left for the save to refuse.
    if (typed.isEmpty() || typed == loaded_)
        return;
    takeAccount(typed, true);
}

void Tfr_PengaktifanTabunganDorman::bt_saveClick()
{
    const QString account = no_rekening->text().trimmed();
    // The fields may still show another account than the number now typed. Once takeAccount
    // succeeds the field equals loaded_, so the repeated call gets past this block and cannot
    // loop.
    if (account.isEmpty() || account != loaded_) {
        // A number typed and not taken over yet is checked first.
        if (!account.isEmpty() && takeAccount(account, true))
            return bt_saveClick();
        if (account.isEmpty()) {
            ShowMsg(2, QStringLiteral("Nomor rekening belum dipilih...!"));
            no_rekening->setFocus();
        }
        return;
    }
    const QString request = QStringLiteral("Transaksi=Pengaktifan Tabungan\r\nTanggal Transaksi=") + LongDateId(tgl_pengaktifan->date())
        + QStringLiteral("\r\nNo. Rekening=") + account + QStringLiteral("\r\nNama Nasabah=") + nm_nasabah->text()
        + QStringLiteral("\r\nAlamat=") + alamat_nasabah->text() + QStringLiteral("\r\nKeterangan=") + keterangan->toPlainText()
        + QStringLiteral("\r\nNama User=") + LoginUser.toUpper();
    QString approver;
    // Approval is asked before the script runs, so no account lock is held while the authoriser is
    // awaited. Without approval the form keeps its entries.
    if (!savingsui::AskSavingsAuthorisation(this, Amount(), QStringLiteral("T"), QStringLiteral("Permintaan Otorisasi Pengaktifan Tabungan"),
                                            request, approver))
        return;
    // One transaction: the account is locked and must still be dormant (a
    // second teller's reactivation meanwhile ends this one), then the
    // history row and the status change commit together.
    QStringList script = NewScript();
    // The lock has to come before the check; otherwise the status could change between the check
    // and the update.
    script << PostingLocks().tabung(account).statements();
    script << QStringLiteral("CALL %1.sp_tab_cek_dorman(%2);").arg(DbName, QuotedStr(account));
    // A single arg call replaces the markers in one pass, so a remark containing "%2" is stored as
    // typed. STATUS gets status_, the value read at loading (2, as takeAccount lets no other
    // through), and so records the state before the change. The texts are cut before quoting, so
    // that the cut cannot remove the closing quote.
    script << QStringLiteral("INSERT INTO %1.pengaktifan_tabung (NO_REKENING, deskripsi_produk, nasabah_id, TGL_REGISTER, STATUS, "
                             "saldo_akhir, keterangan, tgl_pengaktifan, otorisasi, user_id) VALUES (%2, %3, %4, %5, %6, %7, %8, %9, "
                             "%10, %11);")
                  .arg(DbName, QuotedStr(account), QuotedStr(nm_produk->text().left(40)), QuotedStr(nasabah_id->text()),
                       SqlDate(tgl_register->date()), QString::number(status_), savingsui::AmountOf(jml_saldo).toSql(2),
                       QuotedStr(keterangan->toPlainText().left(250)), SqlDate(tgl_pengaktifan->date()),
                       QuotedStr(approver), QuotedStr(LoginUserId));
    script << QStringLiteral("UPDATE %1.tabung SET `STATUS` = 1 WHERE no_rekening = %2;").arg(DbName, QuotedStr(account));
    SaveOptions options;
    options.errorFirst = true;
    // After a failure the form stays filled for another try. After a success the reset disables
    // the save, so a second press cannot send the same reactivation again.
    if (!SaveScriptWithRetry(script, objectName(), options))
        return;
    ShowMsg(1, QStringLiteral("Penyimpanan Berhasil...!!!"));
    bt_resetClick();
}
