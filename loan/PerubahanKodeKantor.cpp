/*
 * Moves a disbursed loan from one office to another after a second person has approved the
 * request. A loan is chosen by typing its number or through a picker, and both ways record its
 * present office in KodeKantorLama, the baseline for everything that follows. bt_saveClick checks
 * the input, runs the approval dialog and calls moveLoan, which rechecks the loan under a row
 * lock, lets carryBooks transfer its ledger figures when the branch changes, and then updates the
 * loan. An empty string returned from moveLoan means success; other text is the reason shown to
 * the user.
 */
#include "loan/PerubahanKodeKantor.h"
#include "loan/BackOfficeSupport.h"
#include "loan/OfficeTransfer.h"

#include "ledger/BooksAgree.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "platform/db/SqlQuery.h"
#include "security/Otorisasi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Used for both the subject and the body of the approval request, so the two name the transaction
// alike.
const QString kTransaction = QStringLiteral("Perubahan Kode Kantor Kredit yang Sudah Cair");

}  // namespace

Tfr_PerubahanKodeKantor::Tfr_PerubahanKodeKantor(QWidget* parent)
    : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_PerubahanKodeKantor"));
    setWindowTitle(QStringLiteral("Perubahan Kode Kantor Data Kredit yang Sudah di Realisasi"));
    // Publishes this instance through the shared form pointer as soon as it is constructed.
    fr_PerubahanKodeKantor = this;
    // The two flags differ for the user: a disabled field can't take the focus, while a read-only
    // one can still be entered and copied from.
    auto edit = [this](const char* name, bool enabled, bool readOnly) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setEnabled(enabled);
        e->setReadOnly(readOnly);
        return e;
    };
    no_rekening = edit("no_rekening", true, false);
    no_rekening->setMaxLength(25);
    no_rekening->setToolTip(QStringLiteral("Nomor Rekening"));
    // textEdited fires for the user's typing but not for setText, so the correction doesn't
    // trigger itself. setText moves the cursor to the end, hence the restore: typing "a" after
    // "12" in "1234" gives "12A34" with the cursor still at position 3.
    connect(no_rekening, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int at = no_rekening->cursorPosition();
            no_rekening->setText(t.toUpper());
            no_rekening->setCursorPosition(at);
        }
    });
    nm_nasabah = edit("nm_nasabah", false, false);
    nm_kantor_lama = edit("nm_kantor_lama", false, false);
    // Code and name of the new office are read-only; they change only through loan selection or
    // the office picker, so free text can't get in.
    kode = edit("kode", true, true);
    deskripsi = edit("deskripsi", true, true);
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    bt_search_rek_kredit = button("bt_search_rek_kredit", QStringLiteral("..."));
    sBitBtn1 = button("sBitBtn1", QStringLiteral("..."));
    bt_save = button("bt_save", QStringLiteral("&Save"));
    bt_close = button("bt_close", QStringLiteral("&Cancel"));

    auto pair = [](QWidget* a, QWidget* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(a, 1);
        row->addWidget(b);
        return row;
    };
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("No. Rekening"), pair(no_rekening, bt_search_rek_kredit));
    form->addRow(QStringLiteral("Nama Nasabah"), nm_nasabah);
    form->addRow(QStringLiteral("Kode Kantor Lama"), nm_kantor_lama);
    auto* office = new QHBoxLayout;
    office->addWidget(kode);
    office->addWidget(sBitBtn1);
    office->addWidget(deskripsi, 1);
    form->addRow(QStringLiteral("Kode Kantor Baru"), office);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(520, 220);

    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek_kredit, &QPushButton::clicked, this, &Tfr_PerubahanKodeKantor::bt_search_rek_kreditClick);
    connect(sBitBtn1, &QPushButton::clicked, this, &Tfr_PerubahanKodeKantor::sBitBtn1Click);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_PerubahanKodeKantor::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // Called last, once the widgets and connections are in place.
    FormCreate();
}

// Builds the display form of an office, such as "001 - Pusat" for code 001 with that name. It is
// meant for showing; comparisons and updates use the bare code.
QString Tfr_PerubahanKodeKantor::officeText(const QString& code) const
{
    return code + QStringLiteral(" - ")
        + LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), code, QStringLiteral("nama_kantor"));
}

// Limits the picker to verified loans that still have principal outstanding. It begins with "and"
// because it is appended to an existing condition.
QString Tfr_PerubahanKodeKantor::PickerCondition()
{
    return QStringLiteral(" and verifikasi=\"1\"  and pokok_saldo_akhir > 0");
}

// Looks up a typed account number and fills the form from the database. An unknown or unverified
// number gives a message and leaves the other fields untouched.
void Tfr_PerubahanKodeKantor::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    try {
        // A count yields a row even when nothing matches, so "0" clearly means no verified loan
        // with that number. An empty field skips this check.
        if (!account.isEmpty()
            && GetSQLValue(QStringLiteral("select count(*) as hasil from %1.kredit where no_rekening=%2 and verifikasi=1")
                               .arg(DbName, QuotedStr(account)))
                   == u"0") {
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut tidak ada atau belum diverifikasi"));
            no_rekening->setFocus();
            return;
        }
        // The name is found in two steps: the loan gives the customer id, and the id gives the
        // name.
        const QString customer =
            GetSQLValue(QStringLiteral("select nasabah_id as hasil from %1.kredit where no_rekening=%2").arg(DbName, QuotedStr(account)));
        nm_nasabah->setText(
            GetSQLValue(QStringLiteral("select nama_nasabah as hasil from %1.nasabah where nasabah_id=%2").arg(DbName, QuotedStr(customer))));
        const QString office =
            GetSQLValue(QStringLiteral("select kode_kantor as hasil from %1.kredit where no_rekening=%2").arg(DbName, QuotedStr(account)));
        nm_kantor_lama->setText(officeText(office));
        // The new office starts out equal to the old one. Saving without picking another is then
        // caught by the comparison in bt_saveClick.
        kode->setText(office);
        KodeKantorLama = office;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_PerubahanKodeKantor::bt_search_rek_kreditClick()
{
    // No row comes back when the picker is left without a choice, and the form then stays as it
    // is.
    if (const auto row = loan::PickLoan(this, PickerCondition()))
        loanChosen(row->no_rekening, row->nama_nasabah, row->kode_kantor, row->verifikasi);
}

// Fills the form from a picked row, with the same baseline in KodeKantorLama as the typed route.
// The customer and office code come from the row; only the office name is looked up.
void Tfr_PerubahanKodeKantor::loanChosen(const QString& account, const QString& name, const QString& office,
                                         const QString& verifikasi)
{
    // toInt gives 0 for blank or non-numeric text as well, so those count as unverified too.
    if (verifikasi.trimmed().toInt() == 0) {
        ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi"));
        no_rekening->setFocus();
        return;
    }
    no_rekening->setText(account);
    nm_nasabah->setText(name);
    nm_kantor_lama->setText(officeText(office));
    kode->setText(office);
    deskripsi->setText(
        LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), office, QStringLiteral("nama_kantor")));
    KodeKantorLama = office;
}

void Tfr_PerubahanKodeKantor::sBitBtn1Click()
{
    Tfr_TemplateMasterData picker(this);
    picker.setWindowTitle(QStringLiteral("Data Master Perubahan Kode Kantor"));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    // The picker is generic: these shared variables tell it which table and fields to list. They
    // are set again on each call because they aren't owned by this form.
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = QStringLiteral("nama_kantor");
    PickActiveField = QStringLiteral("flg_eom");
    PickCaption = QStringLiteral("Cabang");
    PickWhere = QString();
    // Cleared so that only a real choice, which sets 2, is taken over further down.
    picker.setTag(0);
    picker.show();
    // Every office, whatever its flag.
    picker.chk_filter_aktif->setChecked(false);
    if (!IsBlank(kode->text())) {
        // Only text of the form "code - name" yields a search term: "001 - Pusat" searches for
        // "001". A bare code such as "001" has no separator, so the search is left empty.
        const qsizetype at = kode->text().indexOf(QStringLiteral(" - "));
        picker.txt_search->setText(at < 0 ? QString() : kode->text().left(at));
        picker.txt_searchChange();
    }
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    officeChosen(picker.MyQMasterData.text(QStringLiteral("kode")), picker.MyQMasterData.text(QStringLiteral("nama")));
}

// Changes only the new office. KodeKantorLama must stay as it is, since saving compares the two
// and moveLoan checks the loan against it.
void Tfr_PerubahanKodeKantor::officeChosen(const QString& code, const QString& name)
{
    deskripsi->setText(name);
    kode->setText(code);
}

// Validates, asks for approval, then moves the loan. The checks come first so that nobody is asked
// to approve an incomplete or pointless request.
void Tfr_PerubahanKodeKantor::bt_saveClick()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty()) {
        ShowMsg(2, QStringLiteral("No Rekening masih kosong...!"));
        return;
    }
    if (IsBlank(kode->text())) {
        ShowMsg(2, QStringLiteral("Kode kantor Baru belum di tentukan...!"));
        return;
    }
    // Both sides are trimmed, so "001" and "001 " count as the same office.
    if (KodeKantorLama.trimmed() == kode->text().trimmed()) {
        ShowMsg(2, QStringLiteral("Kode kantor masih sama, tidak ada perubahan...!"));
        return;
    }
    {
        // The dialog lives only inside this block, so it is destroyed before the transaction
        // starts.
        auto request = std::make_unique<Tfr_Otorisasi>(this);
        OtorisasiModul = QStringLiteral("RUBAH_KODE_KANTOR");
        OtorisasiSubject = kTransaction + QStringLiteral(" a/n:") + nm_nasabah->text();
        OtorisasiPesan = QStringList{QStringLiteral("Transaksi=") + kTransaction, QStringLiteral("No. Rekening=") + account,
                                     QStringLiteral("Nama Nasabah=") + nm_nasabah->text(),
                                     QStringLiteral("Kode Kantor Lama=") + nm_kantor_lama->text(),
                                     QStringLiteral("Kode Kantor Baru=") + kode->text(),
                                     QStringLiteral("Request By=") + LoginUser.toUpper()}
                             .join(QStringLiteral("\r\n"));
        // Whoever asks for the move never approves it himself.
        OtorisasiExcludeSelf = QStringLiteral("Y");
        request->setTag(0);
        ExecModal(*request);
        // Reset straight after the dialog and before the result is examined, so the shared flag is
        // back to "N" on the refused path as well.
        OtorisasiExcludeSelf = QStringLiteral("N");
        if (request->Tag() != 2)
            return;  // nothing written; the form keeps its fields
    }
    // Passes the office the user saw, not a fresh read, so that moveLoan can detect a change made
    // in the meantime.
    const QString refusal = moveLoan(account, KodeKantorLama.trimmed(), kode->text().trimmed());
    if (!refusal.isEmpty()) {
        // Not moved: said, and the form stays open.
        ShowMsg(2, refusal);
        return;
    }
    // Tag 2 marks a completed move for the code that opened the form, the same value this form
    // looks for in its own dialogs.
    setTag(2);
    accept();
}

// Runs the recheck, the ledger transfer and the update on the one connection it is handed, so they
// belong to the same transaction. Returns empty text on success, otherwise the reason. The caller
// must pass from already trimmed, because it is compared with a trimmed column value.
QString Tfr_PerubahanKodeKantor::moveLoan(const QString& account, const QString& from, const QString& to)
{
    return loan::InOneTransaction([&](zdb::SqlConnection& c) -> QString {
        // The request may have waited a while: the loan must still be
        // verified and in the office the user saw.
        zdb::SqlQuery q(&c, StatementPrefix()
                                + QStringLiteral("SELECT verifikasi, kode_kantor FROM %1.kredit WHERE no_rekening=:r FOR UPDATE").arg(DbName));
        // FOR UPDATE locks the loan row until the transaction ends, so no other session can change
        // its office or verification between this check and the update below.
        q.bindValue(QStringLiteral("r"), account);
        q.openOrThrow();
        // If the request was made for office 001 and the loan has since gone to 002, the values
        // differ and nothing is written. A deleted loan is refused with the same message.
        if (q.isEmpty() || q.text(QStringLiteral("verifikasi")).trimmed() != u"1"
            || q.text(QStringLiteral("kode_kantor")).trimmed() != from)
            return QStringLiteral("Maaf, data kredit sudah berubah (kantor atau verifikasi), silahkan pilih ulang...!");
        // Across branches the loan's balances go with it: each branch keeps
        // its own books, and the loan's later postings book in its new
        // office.
        const QString transfer = carryBooks(c, account, from, to);
        if (!transfer.isEmpty())
            return transfer;
        zdb::SqlQuery move(&c, StatementPrefix()
                                   + QStringLiteral("UPDATE %1.kredit SET kode_kantor=:k WHERE no_rekening=:r").arg(DbName));
        move.bindValue(QStringLiteral("k"), to);
        move.bindValue(QStringLiteral("r"), account);
        // A failed update comes back as text, whereas the lookups above throw DbError; both kinds
        // of failure can leave this function.
        return move.exec() ? QString() : move.errorText();
    });
}

// Transfers the loan's ledger figures between branches, using the caller's connection so that the
// postings share its transaction. Database failures are thrown, which also keeps moveLoan from
// reaching its update.
QString Tfr_PerubahanKodeKantor::carryBooks(zdb::SqlConnection& c, const QString& account, const QString& from, const QString& to)
{
    // Offices are compared by branch, not by code, so two different offices of one branch need no
    // postings.
    if (loan::BranchOfOffice(from) == loan::BranchOfOffice(to))
        return QString();  // one branch, one set of books: nothing moves
    std::vector<loan::CarriedFigure> figures;
    for (const ledger::LoanBookFigure& f : ledger::LoanBookFigures(c, DbName, account)) {
        zdb::SqlQuery type(&c, StatementPrefix() + QStringLiteral("SELECT type_perk FROM %1.perkiraan WHERE kode_perk=:p").arg(DbName));
        type.bindValue(QStringLiteral("p"), f.account);
        type.openOrThrow();
        // Pairs each ledger figure with a flag for administrative accounts. An account not found
        // in perkiraan gets false, the same as an ordinary one.
        figures.push_back({f.account, f.amount, !type.isEmpty() && type.value(0, 0).toString().trimmed() == u"ADMINISTRATIF"});
    }
    // For loan 123 moving from 001 to 002 the description reads "Pindah Kantor Kredit 123 dari 001
    // ke 002". The postings are dated with the system date, not the date the loan was disbursed.
    const loan::OfficeTransfer transfer{from, to, account, QStringLiteral("Pindah Kantor Kredit %1 dari %2 ke %3").arg(account, from, to),
                                        SystemDate, LoginUserId, QStringLiteral("pindah_kantor")};
    // Statements run in the order given, and the first failure throws, so the remaining ones are
    // not attempted.
    for (const QString& statement : loan::OfficeTransferStatements(transfer, figures)) {
        zdb::SqlQuery q(&c, StatementPrefix() + statement);
        if (!q.exec())
            throw zdb::DbError(q.errorText());
    }
    return QString();
}
