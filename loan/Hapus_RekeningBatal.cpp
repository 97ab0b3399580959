/*
 * Lets a clerk cancel a loan that was never paid out, with a second person's approval. A loan
 * reaches the form through the picker and loanChosen, which refuses unsuitable ones. b_simpanClick
 * then checks the input, asks twice, obtains the authorisation and calls cancelLoan, which tests
 * the loan again and makes the changes. The authorisation dialog is driven through global
 * variables, which must be set before it opens.
 */
#include "loan/Hapus_RekeningBatal.h"
#include "loan/BackOfficeSupport.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"
#include "security/Otorisasi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Penghapusan Jadwal Angsuran Rekening Batal Cair");
// Shown both when a loan is chosen and when the test under the lock fails, so the user sees one
// wording for either.
const QString kRefused = QStringLiteral("No. Rekening ini tidak dapat dibatalkan");

}  // namespace

// Builds the form in code. The object names equal the member names, so a widget can be looked up
// by name.
Tfr_Hapus_RekeningBatal::Tfr_Hapus_RekeningBatal(QWidget* parent)
    : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_Hapus_RekeningBatal"));
    setWindowTitle(QStringLiteral("Transaksi Hapus Jadwal Rekening Batal Cair"));
    // The global points to the form created last.
    fr_Hapus_RekeningBatal = this;
    // These fields are disabled, so the user cannot type an account number. What they show comes
    // from loanChosen, and b_simpanClick relies on that when it reads the account back from the
    // screen.
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setEnabled(false);
        return e;
    };
    e_rekening = edit("e_rekening");
    e_nama = edit("e_nama");
    e_alamat = edit("e_alamat");
    e_jumlah = edit("e_jumlah");
    e_jumlah->setAlignment(Qt::AlignRight);
    bt_cari = new QPushButton(QStringLiteral("..."), this);
    bt_cari->setObjectName(QStringLiteral("bt_cari"));
    cb_status = new QComboBox(this);
    cb_status->setObjectName(QStringLiteral("cb_status"));
    // The chosen text itself is stored as the loan's status, so rewording an entry changes the
    // data. The order matters too, as b_simpanClick selects the second entry by its index.
    cb_status->addItems({QStringLiteral("Batal"), QStringLiteral("Tolak")});
    mmo_keterangan = new QPlainTextEdit(this);
    mmo_keterangan->setObjectName(QStringLiteral("mmo_keterangan"));
    mmo_keterangan->setMaximumHeight(70);
    b_simpan = new QPushButton(QStringLiteral("Proses"), this);
    b_simpan->setObjectName(QStringLiteral("b_simpan"));
    b_batal = new QPushButton(QStringLiteral("Batal"), this);
    b_batal->setObjectName(QStringLiteral("b_batal"));

    auto* account = new QHBoxLayout;
    account->addWidget(e_rekening, 1);
    account->addWidget(bt_cari);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("No. Rekening"), account);
    form->addRow(QStringLiteral("Nama Nasabah"), e_nama);
    form->addRow(QStringLiteral("Alamat"), e_alamat);
    form->addRow(QStringLiteral("Jml Pinjaman"), e_jumlah);
    form->addRow(QStringLiteral("Status"), cb_status);
    form->addRow(QStringLiteral("Keterangan"), mmo_keterangan);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(b_simpan);
    buttons->addWidget(b_batal);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(480, 330);

    // Cuts the memo to its limit while the user types or pastes: of 120 characters the first 100
    // stay. setPlainText fires textChanged again, but the second pass finds 100 and stops. It also
    // puts the cursor at the start, so it is moved back to the end.
    connect(mmo_keterangan, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = mmo_keterangan->toPlainText();
        if (t.size() > kReasonLength) {
            mmo_keterangan->setPlainText(t.left(kReasonLength));
            mmo_keterangan->moveCursor(QTextCursor::End);
        }
    });
    connect(bt_cari, &QPushButton::clicked, this, &Tfr_Hapus_RekeningBatal::bt_cariClick);
    connect(b_simpan, &QPushButton::clicked, this, &Tfr_Hapus_RekeningBatal::b_simpanClick);
    connect(b_batal, &QPushButton::clicked, this, &QDialog::reject);
    // Called last, when the widgets and their connections are in place.
    FormCreate();
}

// Starts with " AND" because it is added to a condition that already exists. The comparison with
// the business date is strict, so a loan maturing on that very day is not offered.
QString Tfr_Hapus_RekeningBatal::PickerCondition()
{
    return QStringLiteral(" AND pokok_saldo_akhir <= 0  AND tgl_jatuh_tempo > %1 AND kode_kantor in (select kode_kantor from "
                          "%2.app_kode_kantor where kode_cabang=%3)")
        .arg(SqlDate(SystemDate), DbName, QuotedStr(LoginKodeCabang));
}

// Leaving the picker without a choice changes nothing on the form.
void Tfr_Hapus_RekeningBatal::bt_cariClick()
{
    if (const auto row = loan::PickLoan(this, PickerCondition()))
        loanChosen(row->no_rekening, row->nama_nasabah, row->alamat, row->jml_pinjaman);
}

// The query gives 'kosong' for a loan with no rows, otherwise the number of its rows with code
// 100. Two bills of code 200 give "0" and the loan is accepted; one row of code 100 beside them
// gives "1" and it is refused. After a refusal the fields keep what they showed before.
void Tfr_Hapus_RekeningBatal::loanChosen(const QString& account, const QString& name, const QString& address,
                                         const QString& jml_pinjaman)
{
    // A loan with no transaction row at all has no schedule to delete and is
    // refused as well.
    if (GetSQLValue(QStringLiteral("select if(count(*)=0, 'kosong', sum(if(my_kode_trans=100,1,0))) as hasil from %1.kretrans "
                                   "where no_rekening=%2")
                        .arg(DbName, QuotedStr(account)))
        != u"0") {
        ShowMsg(2, kRefused);
        return;
    }
    e_rekening->setText(account);
    e_nama->setText(name);
    e_alamat->setText(address);
    e_jumlah->setText(Amount::fromText(jml_pinjaman).toDisplay(0));
}

// Each question or check that fails ends the method before anything is written. The status and
// reason are taken before the authorisation opens, so what the approver reads is what gets stored.
void Tfr_Hapus_RekeningBatal::b_simpanClick()
{
    const QString account = e_rekening->text();
    // A blank account means that no loan has been chosen yet.
    if (IsBlank(account) || IsBlank(mmo_keterangan->toPlainText())) {
        ShowMsg(2, QStringLiteral("Masih terdapat kolom kosong !"));
        return;
    }
    const QString status = cb_status->currentText();
    if (!ShowMsg(3, QStringLiteral("Yakin No. Rekening ") + account + u' ' + status + u'?'))
        return;
    if (!ShowMsg(3, QStringLiteral("Jalankan proses hapus rekening ?")))
        return;
    // The memo's lines, each ended by CR LF as the report of cancelled loans
    // prints them.
    QString reason;
    // Every line gains a CR LF, the last one too, so the stored reason can be longer than the
    // memo's limit: 100 characters with one line break become 103.
    for (const QString& line : mmo_keterangan->toPlainText().split(u'\n'))
        reason += line + QStringLiteral("\r\n");
    // This is the text the approver decides on. The amount is read back from the screen, so its
    // commas go first: 5,000,000 is parsed as 5000000.
    const QStringList lines{QStringLiteral("Transaksi=") + kCaption,
                            QStringLiteral("Tanggal Transaksi= ") + LongDateId(SystemDate),
                            QStringLiteral("No. Rekening= ") + account,
                            QStringLiteral("Nama Nasabah= ") + e_nama->text(),
                            QStringLiteral("Alamat= ") + e_alamat->text(),
                            QStringLiteral("Jumlah= ") + Amount::fromText(QString(e_jumlah->text()).remove(u',')).toDisplay(2),
                            QStringLiteral("Status= ") + status,
                            QStringLiteral("Keterangan= ") + reason,
                            QStringLiteral("Nama User= ") + LoginUser.toUpper()};
    {
        // The inner block destroys the dialog before the loan is changed.
        auto request = std::make_unique<Tfr_Otorisasi>(this);
        OtorisasiNominal = Amount();
        OtorisasiTob = QStringLiteral("O");
        OtorisasiModul = QStringLiteral("HAPUS_BATAL_CAIR");
        OtorisasiSubject = kCaption + QStringLiteral(" a/n:") + e_nama->text();
        OtorisasiPesan = lines.join(QStringLiteral("\r\n"));
        // The clerk who asks never approves his own request.
        OtorisasiExcludeSelf = QStringLiteral("Y");
        // The tag carries the answer. It starts at 0, and only 2 counts as approval; with any
        // other value the method ends and the loan is untouched.
        request->setTag(0);
        ExecModal(*request);
        // Reset before the answer is looked at, so that both outcomes leave the global at "N" for
        // the next request of another form.
        OtorisasiExcludeSelf = QStringLiteral("N");
        if (request->Tag() != 2)
            return;
    }
    const QString refusal = cancelLoan(account, status, reason);
    if (!refusal.isEmpty()) {
        // Nothing was written: the form keeps what it holds.
        ShowMsg(2, refusal);
        return;
    }
    // With the account cleared, a second press of the button stops at the check for blank fields.
    for (QLineEdit* e : {e_rekening, e_nama, e_alamat, e_jumlah})
        e->clear();
    mmo_keterangan->clear();
    // The next loan of a run is proposed as refused, as the form always did.
    cb_status->setCurrentIndex(1);
}

// Repeats the disbursement test because time passes between choosing the loan and its approval,
// and the loan may be paid out meanwhile. Each way out before the end returns a non-empty reason,
// which b_simpanClick shows while it keeps the form filled.
QString Tfr_Hapus_RekeningBatal::cancelLoan(const QString& account, const QString& status, const QString& reason)
{
    // All four statements use the connection handed in. On another one they would run outside the
    // transaction that holds the lock.
    return loan::InOneTransaction([&](zdb::SqlConnection& c) -> QString {
        // The disbursement locks this row before it books: whichever comes
        // second sees what the first did.
        zdb::SqlQuery lock(&c, StatementPrefix()
                                   + QStringLiteral("SELECT no_rekening FROM %1.kredit WHERE no_rekening=:r FOR UPDATE").arg(DbName));
        lock.bindValue(QStringLiteral("r"), account);
        lock.openOrThrow();
        zdb::SqlQuery disbursed(&c, StatementPrefix()
                                        + QStringLiteral("SELECT COUNT(*) AS n FROM %1.kretrans WHERE no_rekening=:r AND "
                                                         "my_kode_trans='100'")
                                              .arg(DbName));
        disbursed.bindValue(QStringLiteral("r"), account);
        disbursed.openOrThrow();
        // An empty lock result means that the loan row no longer exists, which is refused like a
        // disbursed loan.
        if (lock.isEmpty() || disbursed.integer(QStringLiteral("n")) > 0)
            return kRefused;
        // Also takes back the loan's verification, in the same statement as the status and the
        // reason.
        zdb::SqlQuery mark(&c, StatementPrefix()
                                   + QStringLiteral("UPDATE %1.kredit SET status_rek=:s, verifikasi=0, keterangan_rek=:k WHERE "
                                                    "no_rekening=:r")
                                         .arg(DbName));
        mark.bindValue(QStringLiteral("s"), status);
        mark.bindValue(QStringLiteral("k"), reason);
        mark.bindValue(QStringLiteral("r"), account);
        if (!mark.exec())
            return mark.errorText();
        // Removes only rows of code 200. Finding none is no error, and the loan stays marked.
        zdb::SqlQuery bills(&c, StatementPrefix()
                                    + QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=:r AND my_kode_trans='200'").arg(DbName));
        bills.bindValue(QStringLiteral("r"), account);
        if (!bills.exec())
            return bills.errorText();
        // The empty string reports success to the caller.
        return QString();
    });
}
