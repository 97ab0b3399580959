/*
 * Collects and checks one payable between offices and leaves its values in the controls; no row is
 * written here. The chosen transaction code drives the form, because its tob decides whether the
 * user must name an account. Choosing a destination office looks up the highest reference used
 * there and proposes the next one. Saving either accepts at once or first runs an authorisation
 * dialog, which gets its data through the shared Cetak variables and whose approver is passed on
 * through the Reprint variables. The form's Tag (0 unchanged, 1 changed, 2 accepted) tells done()
 * whether closing needs a confirmation.
 */
#include "cash/EntryHutangAntarKantor.h"

#include "cash/rules/PayableRules.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"
#include "savings/SavingsWidgets.h"
#include "security/OtorisasiCetak.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace rules = cash::rules;

namespace {

// Item data of the code list: code, tob and the code's own account.
enum { PayableTobRole = Qt::UserRole + 1, PayableAccountRole };

}  // namespace

// Creates and connects the controls first and calls FormCreate() last, because that method fills
// them and returns at once while bt_save is still null.
Tfr_EntryHutangAntarKantor::Tfr_EntryHutangAntarKantor(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryHutangAntarKantor"));
    setWindowTitle(QStringLiteral("Entry Hutang Antar Kantor"));
    cb_kode_transaksi = new QComboBox(this);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    cb_kode_transaksi->setToolTip(QStringLiteral("Kode Transaksi"));
    setTag(cb_kode_transaksi, 1);
    no_bukti = new QLineEdit(this);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    no_bukti->setToolTip(QStringLiteral("No Bukti"));
    no_bukti->setMaxLength(30);
    setTag(no_bukti, 1);
    // The date is shown but can't be typed; FormCreate() sets it and limits its range.
    tgl_transaksi = savingsui::ShownDate(this, "tgl_transaksi");
    tgl_transaksi->setEnabled(false);
    keterangan = new QLineEdit(this);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setToolTip(QStringLiteral("Keterangan"));
    keterangan->setMaxLength(250);
    setTag(keterangan, 1);
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_kantor->setToolTip(QStringLiteral("Kode Kantor Tujuan"));
    jumlah = savingsui::AmountEdit(this, "jumlah", QStringLiteral("Jumlah"));
    setTag(jumlah, 1);
    // The account edit, its name and the pick button are children of this group, so setKodeTrans()
    // shows or hides all three by switching the group alone.
    pn_coa = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), this);
    pn_coa->setObjectName(QStringLiteral("pn_coa"));
    no_rek_coa = new QLineEdit(pn_coa);
    no_rek_coa->setObjectName(QStringLiteral("no_rek_coa"));
    no_rek_coa->setToolTip(QStringLiteral("Kode Perkiraan"));
    no_rek_coa->setMaxLength(30);
    nm_rek_coa = savingsui::ShownEdit(pn_coa, "nm_rek_coa");
    bt_coa = savingsui::PickButton(pn_coa, "bt_coa");
    auto* coaRow = new QHBoxLayout(pn_coa);
    coaRow->addWidget(no_rek_coa);
    coaRow->addWidget(bt_coa);
    coaRow->addWidget(nm_rek_coa, 1);
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kode Transaksi"), cb_kode_transaksi);
    form->addRow(QStringLiteral("No Bukti"), no_bukti);
    form->addRow(QStringLiteral("Tanggal"), tgl_transaksi);
    form->addRow(QStringLiteral("Keterangan"), keterangan);
    form->addRow(QStringLiteral("Kode Kantor Tujuan"), cb_kantor);
    form->addRow(QStringLiteral("Jumlah"), jumlah);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(pn_coa);
    layout->addLayout(ButtonRow({bt_save, bt_close}));
    resize(560, 340);

    // activated fires only when the user picks an item, not when code sets the index.
    // setKodeTrans() and setDestination() can thus load an existing item without marking it
    // changed or proposing a new reference over its own.
    connect(cb_kode_transaksi, qOverload<int>(&QComboBox::activated), this, &Tfr_EntryHutangAntarKantor::cb_kode_transaksiChange);
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_EntryHutangAntarKantor::cb_kantorChange);
    // textEdited likewise reacts to typing only, so the clear() in FormCreate() doesn't mark the
    // form as changed.
    connect(no_bukti, &QLineEdit::textEdited, this, [this] { setTag(1); });
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    connect(bt_coa, &QToolButton::clicked, this, &Tfr_EntryHutangAntarKantor::bt_coaClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryHutangAntarKantor::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

// Refills both lists and puts the fields back to the state of a new entry. The lists must be
// loaded before setKodeTrans(), which looks its code up among the items.
void Tfr_EntryHutangAntarKantor::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's call, before the controls exist
    // Without clearing, a second call would append every code and office again.
    cb_kode_transaksi->clear();
    cb_kantor->clear();
    try {
        // A branch other than the head office's owes the head office only and
        // may not use the head office's own code "102".
        const QString headBranch = GetHeadOfficeBranch().trimmed();
        // Both sides are trimmed, so padding around a stored code can't make two equal branches
        // look different.
        const bool headOfficeUser = GetBranchOfOffice(LoginKodeKantor).trimmed() == headBranch;
        zdb::SqlQuery codes(MainConnection(), StatementPrefix()
                                                  + QStringLiteral("SELECT kode_trans, CONCAT(kode_trans, ' - ', deskripsi_trans) AS nama, "
                                                                   "tob, kode_perk FROM %1.hak_kode_trans %2 ORDER BY kode_trans")
                                                        .arg(DbName, headOfficeUser ? QString() : QStringLiteral("WHERE kode_trans<>'102'")));
        codes.openOrThrow();
        for (codes.first(); !codes.eof(); codes.next()) {
            cb_kode_transaksi->addItem(codes.text(QStringLiteral("nama")), codes.text(QStringLiteral("kode_trans")));
            // count() - 1 is the row of the item just added: after the third addItem() the count
            // is 3 and the row is 2. The extra roles let tob() and codeAccount() answer later
            // without another query.
            cb_kode_transaksi->setItemData(cb_kode_transaksi->count() - 1, codes.text(QStringLiteral("tob")), PayableTobRole);
            cb_kode_transaksi->setItemData(cb_kode_transaksi->count() - 1, codes.text(QStringLiteral("kode_perk")), PayableAccountRole);
        }
        zdb::SqlQuery offices(MainConnection());
        // Only offices that are their own branch are listed. For a user outside the head office
        // the added condition leaves just the row whose office and branch code both equal
        // headBranch.
        offices.setSql(StatementPrefix()
                       + QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama FROM %1.app_kode_kantor "
                                        "WHERE kode_kantor=kode_cabang %2 ORDER BY kode_kantor")
                             .arg(DbName, headOfficeUser ? QString() : QStringLiteral("AND kode_cabang=:cabang")));
        if (!headOfficeUser)
            offices.bindValue(QStringLiteral("cabang"), headBranch);
        offices.openOrThrow();
        for (offices.first(); !offices.eof(); offices.next())
            cb_kantor->addItem(offices.text(QStringLiteral("nama")), offices.text(QStringLiteral("kode_kantor")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    no_bukti->clear();
    // If the list has no code "100", because the query failed for example, nothing is selected,
    // tob() is empty and the account group is hidden.
    setKodeTrans(QStringLiteral("100"));
    // No destination is preselected, since it is the user's choice that triggers the proposed
    // reference.
    cb_kantor->setCurrentIndex(-1);
    tgl_transaksi->setDate(SystemDate);
    // Limits the date to the month of SystemDate: on 15 February 2024 the range is 1 to 29
    // February.
    tgl_transaksi->setMinimumDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    tgl_transaksi->setMaximumDate(QDate(SystemDate.year(), SystemDate.month(), SystemDate.daysInMonth()));
    savingsui::SetAmount(jumlah, Amount());
    keterangan->clear();
    bt_save->setEnabled(true);
    // Last, so that nothing done during the reset leaves the form marked as changed.
    setTag(0);
}

// With nothing selected currentData() is an invalid variant, so this and the next two methods
// return an empty string.
QString Tfr_EntryHutangAntarKantor::kodeTrans() const { return cb_kode_transaksi->currentData().toString(); }
// Trimmed because setKodeTrans() compares it with exactly "O".
QString Tfr_EntryHutangAntarKantor::tob() const { return cb_kode_transaksi->currentData(PayableTobRole).toString().trimmed(); }
QString Tfr_EntryHutangAntarKantor::codeAccount() const { return cb_kode_transaksi->currentData(PayableAccountRole).toString(); }

// Selects the code first, since tob() reads the current item, and then adapts the account group.
// Only tob "O" asks the user for an account.
void Tfr_EntryHutangAntarKantor::setKodeTrans(const QString& kode)
{
    cb_kode_transaksi->setCurrentIndex(cb_kode_transaksi->findData(kode));
    const bool named = tob() == u"O";
    pn_coa->setVisible(named);
    // Tag and required mark follow the visibility of the group, so the account is demanded only
    // while the user can see the field.
    setTag(no_rek_coa, named ? 1 : 0);
    MarkRequired(no_rek_coa, named);
}

// Doesn't propose a reference, and an office missing from the list leaves the box without a
// selection.
void Tfr_EntryHutangAntarKantor::setDestination(const QString& office)
{
    cb_kantor->setCurrentIndex(cb_kantor->findData(office));
}

// Passes the current code back in: the selection stays as it is and the account group is brought
// into line with it.
void Tfr_EntryHutangAntarKantor::cb_kode_transaksiChange() { setKodeTrans(kodeTrans()); }

void Tfr_EntryHutangAntarKantor::cb_kantorChange()
{
    // A disabled no_bukti keeps its reference when the destination changes; only an editable one
    // gets a new proposal.
    if (no_bukti->isEnabled())
        proposeReference();
    setTag(1);
}

// Expands the template for the date and destination office, finds the running number's place in
// the result and writes the highest used number plus one there. This is only a proposal: nothing
// is reserved, and the user may overwrite it.
void Tfr_EntryHutangAntarKantor::proposeReference()
{
    // Any value other than "YA" switches the proposal off; without a stored setting it is on.
    if (GetParam(QStringLiteral("HAK_CETAK_KUITANSI_KHUSUS"), QStringLiteral("YA")) != u"YA")
        return;
    const QString office = cb_kantor->currentData().toString().trimmed();
    const QDate date = tgl_transaksi->date();
    const QString numberTemplate = rules::ReferenceTemplate(GetParam(QStringLiteral("HAK_TEMPLATE_NO_KUITANSI"), QString()));
    const QString expanded = ExpandTemplateTokens(numberTemplate, date, office, QString(), rules::ReferenceTokens());
    const RunningField field = FindRunningField(expanded);
    // A template without a running part gives nothing to count, so no_bukti is left as it is.
    if (!field.exists())
        return;
    try {
        // The greatest reference of the destination office of this shape
        // (in the date's year when the template numbers by year), read bound.
        // Only references whose running part is a number count: one typed
        // by hand with letters there would sort above them all and start
        // the numbering again at 1, proposing numbers already taken.
        zdb::SqlQuery q(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT no_bukti FROM %1.haktrans WHERE kode_kantor=:kantor AND no_bukti LIKE :pola %2 "
                                             "AND SUBSTRING(no_bukti, :posisi, :lebar) REGEXP '^[0-9]+$' "
                                             "ORDER BY no_bukti DESC LIMIT 1")
                                  .arg(DbName, rules::ReferenceByYear(numberTemplate) ? QStringLiteral("AND YEAR(tgl_trans)=:tahun")
                                                                                      : QString()));
        // The query sorts references as text. That gives the numeric order as long as the running
        // part has a fixed width with leading zeros: "0099" sorts before "0100".
        q.bindValue(QStringLiteral("kantor"), office);
        q.bindValue(QStringLiteral("pola"), RunningFieldPattern(field));
        q.bindValue(QStringLiteral("posisi"), field.position);
        q.bindValue(QStringLiteral("lebar"), field.width);
        // Must use the same condition as the query text, because :tahun occurs there only when the
        // template numbers by year.
        if (rules::ReferenceByYear(numberTemplate))
            q.bindValue(QStringLiteral("tahun"), date.year());
        q.openOrThrow();
        // field.position counts from 1, as SUBSTRING does in SQL, while mid() counts from 0, hence
        // the - 1. With position 5 and width 4, "HAK/0041" yields "0041", so 41, and 42 is
        // proposed. With no matching reference the count starts at 1.
        const qint64 highest = q.isEmpty() ? 0 : RunningPartValue(q.text(QStringLiteral("no_bukti")).mid(field.position - 1, field.width));
        no_bukti->setText(PutRunningNumber(expanded, field, highest + 1));
        setTag(1);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Checks a typed account in up to three steps: not reserved for a system module, then allowed for
// this kind of user, then its name is fetched for display. Each refusal returns before the name is
// touched.
void Tfr_EntryHutangAntarKantor::no_rek_coaExit()
{
    const QString code = no_rek_coa->text().trimmed();
    if (code.isEmpty())
        return;
    try {
        // Runs one counting query for the typed code. arg() replaces every %1 in the text, so a
        // join can name the schema twice with a single argument.
        const auto count = [&](const QString& sql) {
            zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql.arg(DbName));
            q.bindValue(QStringLiteral("kode"), code);
            q.openOrThrow();
            return q.isEmpty() ? 0 : q.value(0, 0).toInt();
        };
        // This test stands before the split by user, so accounts listed under 'MOD' are refused to
        // administrators as well.
        if (count(QStringLiteral("SELECT COUNT(*) FROM %1.app_kode_perk_limit WHERE modul='MOD' AND kode_perk=:kode")) > 0) {
            ShowMsg(2, QStringLiteral("Maaf, anda tidak boleh memilih perkiraan yang digunakan pada modul system...!"));
            return;
        }
        // An administrator may use any account that isn't at level 'G'; a count of 0 covers both a
        // missing account and a general one. Other users also need the account listed under 'HAK'.
        if (IsAdminUser(LoginUser)) {
            if (count(QStringLiteral("SELECT COUNT(*) FROM %1.perkiraan WHERE kode_perk=:kode AND g_or_d<>'G'")) == 0) {
                ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
                no_rek_coa->setFocus();
                return;
            }
        } else if (count(QStringLiteral("SELECT COUNT(*) FROM %1.perkiraan p JOIN %1.app_kode_perk_limit l ON l.kode_perk=p.kode_perk "
                                        "AND l.modul='HAK' WHERE p.kode_perk=:kode"))
                   == 0) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau belum didefinisikan...!"));
            no_rek_coa->setFocus();
            return;
        }
        zdb::SqlQuery name(MainConnection(), StatementPrefix() + QStringLiteral("SELECT nama_perk FROM %1.perkiraan WHERE kode_perk=:kode").arg(DbName));
        name.bindValue(QStringLiteral("kode"), code);
        name.openOrThrow();
        nm_rek_coa->setText(name.isEmpty() ? QString() : name.text(QStringLiteral("nama_perk")).trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryHutangAntarKantor::bt_coaClick()
{
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    // Users who are neither administrators nor in the head office's branch get a list narrowed to
    // the 'HAK' accounts. The macro text starts with "and" because it extends an existing
    // condition, and it has to be set before the picker runs.
    if (!IsAdminUser(LoginUser) && GetBranchOfOffice(LoginKodeKantor).trimmed() != GetHeadOfficeBranch().trimmed())
        picker->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE2"),
                                            QStringLiteral(" and kode_perk IN (SELECT kode_perk FROM %1.app_kode_perk_limit "
                                                           "WHERE modul='HAK')")
                                                .arg(DbName));
    picker->setTag(0);
    ExecModal(*picker);
    // Tag 2 means an account was chosen; anything else leaves both fields as they were.
    if (picker->Tag() != 2)
        return;
    no_rek_coa->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")));
    nm_rek_coa->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
    setTag(1);
}

// Hands the transaction to the authorisation dialog through shared variables, waits for it, and
// returns true only when it ends with Tag 2. On refusal the Reprint variables keep the values
// bt_saveClick() gave them.
bool Tfr_EntryHutangAntarKantor::authorise()
{
    auto request = std::make_unique<Tfr_OtorisasiCetak>(this);
    request->setWindowTitle(QStringLiteral("Form Permintaan Otorisasi TRANSAKSI HAK"));
    request->Label2->setText(QStringLiteral("Alasan"));
    const Amount amount = savingsui::AmountOf(jumlah);
    // The Cetak variables are shared with the authorisation dialog, so all of them are filled
    // before ExecModal(), replacing what an earlier request left there.
    CetakNominal = amount;
    CetakTob = tob();
    CetakBackDateLogin = false;
    CetakModul = QStringLiteral("TRANSAKSI_HAK");
    CetakSubject = QStringLiteral("Otorisasi TRANSAKSI HAK ") + windowTitle();
    // One "label=value" pair per line, joined with CR LF; the amount is written with two decimals.
    CetakPesan = QStringList{QStringLiteral("Transaksi=Otorisasi TRANSAKSI HAK ") + windowTitle(),
                             QStringLiteral("Tanggal=") + LongDateId(tgl_transaksi->date()),
                             QStringLiteral("Kode Tranaksi=") + cb_kode_transaksi->currentText(),
                             QStringLiteral("No. Bukti=") + no_bukti->text(),
                             QStringLiteral("Keterangan=") + keterangan->text(),
                             QStringLiteral("Kode Kantor Tujuan=") + cb_kantor->currentText(),
                             QStringLiteral("Jumlah=") + amount.toDisplay(2),
                             QStringLiteral("Nama Pengguna=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return false;
    ReprintAuthorised = true;
    // Copied at once, because the Cetak variables are reused by the next authorisation.
    ReprintApproverId = CetakUserId;
    ReprintApproverName = CetakUserName;
    return true;
}

void Tfr_EntryHutangAntarKantor::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    // Clears the outcome of an earlier attempt, so that a save needing no authorisation doesn't
    // carry an old approver. "0" stands for no approver.
    ReprintAuthorised = false;
    ReprintApproverId = QStringLiteral("0");
    const Amount limit = Amount::fromText(GetParam(QStringLiteral("SYS_PARAMETER_OTOR_HAK"), QStringLiteral("1000000")));
    // The limit is inclusive: with the default of 1000000 a member saves exactly 1000000 directly,
    // while 1000001 asks for authorisation. Without accountingMember every amount asks.
    if (accountingMember && savingsui::AmountOf(jumlah) <= limit) {
        setTag(2);
        accept();
        return;
    }
    if (!authorise()) {
        // After a refusal the dialog stays open with its data, and Tag 1 makes a later close ask
        // first.
        setTag(1);
        return;
    }
    // Set before accept(), which ends in done() and would otherwise ask about discarding the
    // entry.
    setTag(2);
    accept();
}

// Saving, Close and Escape all pass here. Only Tag 2, or Tag 0 with no edited field, closes
// without a question; answering no keeps the form open.
void Tfr_EntryHutangAntarKantor::done(int result)
{
    if (Tag() != 2 && (Tag() == 1 || FieldsEdited()) && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::done(result);
}
