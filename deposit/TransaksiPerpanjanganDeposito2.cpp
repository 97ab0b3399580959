/*
 * Rolls a deposit over to a new term and prints the advice for it. A typed or picked account goes
 * through loadDeposit, which shows the old terms and proposes new ones; handOver does the same for
 * a caller that already has the account. bt_saveClick checks the entry, asks for authorisation
 * where the rules want it and runs one script that adds the history row and updates the deposit.
 * Only then does saved() open the prints, which take their values from the fields. The form's Tag
 * ties these steps together: 0 empty, 1 unsaved work, 2 saved.
 */
#include "deposit/TransaksiPerpanjanganDeposito2.h"

#include "core/AmountWords.h"
#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/DaftarDeposito.h"
#include "customer/EntryWidgets.h"
#include "deposit/AmountFields.h"
#include "deposit/RolloverAdvice.h"
#include "deposit/rules/AdviceRules.h"
#include "deposit/TellerSteps.h"
#include "deposit/rules/RolloverRules.h"
#include "platform/db/SqlQuery.h"
#include "security/OtorisasiCetak.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace deposit;

namespace {

const QString kRolloverFormName = QStringLiteral("fr_TransaksiPerpanjanganDeposito2");
// Shared by the check at loading and the one at saving, so the teller reads the same wording at
// both points.
const QString kAlreadyRolledOver = QStringLiteral("Proses perpanjangan sudah dilakukan...!");

// The range is set explicitly because a QSpinBox stops at 99 by default: a term or counter of 120
// loaded from the database would be cut to 99 and then saved that way.
QSpinBox* wholeNumber(QWidget* parent, const char* name)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, 9999);
    return s;
}

}  // namespace

Tfr_TransaksiPerpanjanganDeposito2::Tfr_TransaksiPerpanjanganDeposito2(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kRolloverFormName);
    setWindowTitle(QStringLiteral("Transaksi Perpanjangan Deposito"));
    // The controls come first, since FormCreate clears and limits them. The global pointer is set
    // last, when the screen is complete.
    buildControls();
    FormCreate();
    fr_TransaksiPerpanjanganDeposito2 = this;
}

Tfr_TransaksiPerpanjanganDeposito2::~Tfr_TransaksiPerpanjanganDeposito2()
{
    // A newer instance may own the global pointer by now; it is left alone in that case.
    if (fr_TransaksiPerpanjanganDeposito2 == this)
        fr_TransaksiPerpanjanganDeposito2 = nullptr;
}

// Builds three groups: the account, the terms that end and the terms that begin. The signals are
// connected last, so nothing fires while the controls are being made, but they are live by the
// time FormCreate sets its first values.
void Tfr_TransaksiPerpanjanganDeposito2::buildControls()
{
    grp_data_rekening = new QGroupBox(QStringLiteral("Data Rekening"), this);
    QWidget* p = grp_data_rekening;
    no_rekening = entryui::Edit(p, "no_rekening", QStringLiteral("Nomor Rekening"), true);
    bt_search_rek_deposito = entryui::PickButton(p, "bt_search_rek_deposito");
    nm_produk = ReadOnlyText(p, "nm_produk");
    nasabah_id = ReadOnlyText(p, "nasabah_id");
    nm_nasabah = ReadOnlyText(p, "nm_nasabah");
    alamat_nasabah = ReadOnlyText(p, "alamat_nasabah");
    tgl_register = entryui::DateBox(p, "tgl_register");
    tgl_register->setEnabled(false);
    tgl_jt_tempo = entryui::DateBox(p, "tgl_jt_tempo");
    // Never shown, yet needed: loadDeposit stores the deposit's maturity here and copies it from
    // here to the old maturity and to the proposed transaction date.
    tgl_jt_tempo->hide();
    jml_nominal = ReadOnlyAmount(p, "jml_nominal");
    jml_bunga = ReadOnlyAmount(p, "jml_bunga");
    jml_pajak = ReadOnlyAmount(p, "jml_pajak");
    auto* g1 = new QGridLayout(p);
    FormRow(g1, 0, QStringLiteral("Nomor Rekening"), {no_rekening, bt_search_rek_deposito});
    FormRow(g1, 1, QStringLiteral("Produk"), {nm_produk});
    FormRow(g1, 2, QStringLiteral("Nasabah ID"), {nasabah_id, nm_nasabah});
    FormRow(g1, 3, QStringLiteral("Alamat"), {alamat_nasabah});
    FormRow(g1, 4, QStringLiteral("Tanggal Register"), {tgl_register, tgl_jt_tempo});
    FormRow(g1, 5, QStringLiteral("Nominal"), {jml_nominal});
    FormRow(g1, 6, QStringLiteral("Bunga"), {jml_bunga});
    FormRow(g1, 7, QStringLiteral("Pajak"), {jml_pajak});

    grp_history = new QGroupBox(QStringLiteral("History Data"), this);
    p = grp_history;
    tgl_valuta_tarakhir = entryui::DateBox(p, "tgl_valuta_tarakhir");
    tgl_valuta_tarakhir->setEnabled(false);
    jkw_terakhir = wholeNumber(p, "jkw_terakhir");
    // The old term can be read but not edited, like the disabled dates of this group. These fields
    // are more than display: bt_saveClick writes them to the history as the former terms.
    jkw_terakhir->setReadOnly(true);
    tgl_jt_tempo_terakhir = entryui::DateBox(p, "tgl_jt_tempo_terakhir");
    tgl_jt_tempo_terakhir->setEnabled(false);
    suku_bunga_terakhir = ReadOnlyRate(p, "suku_bunga_terakhir");
    auto* g2 = new QGridLayout(p);
    FormRow(g2, 0, QStringLiteral("Tgl Valuta Terakhir"), {tgl_valuta_tarakhir});
    FormRow(g2, 1, QStringLiteral("Jk Waktu"), {jkw_terakhir});
    FormRow(g2, 2, QStringLiteral("Jt. Tempo"), {tgl_jt_tempo_terakhir});
    FormRow(g2, 3, QStringLiteral("Bunga %"), {suku_bunga_terakhir});

    grp_data_transaksi = new QGroupBox(QStringLiteral("Setelah Perpanjangan"), this);
    p = grp_data_transaksi;
    tgl_transaksi = entryui::DateBox(p, "tgl_transaksi");
    tgl_transaksi->setMinimumDate(QDate(1999, 1, 1));
    jkw_baru = wholeNumber(p, "jkw_baru");
    // Open to the teller, but jkw_baruChange overwrites it whenever the transaction date or the
    // term changes. A maturity entered by hand therefore has to come after those two.
    tgl_jt_tempo_baru = entryui::DateBox(p, "tgl_jt_tempo_baru");
    suku_bunga_baru = entryui::Number(p, "suku_bunga_baru", 2);
    perpanjangan_ke = wholeNumber(p, "perpanjangan_ke");
    akumulasi_point = wholeNumber(p, "akumulasi_point");
    keterangan = entryui::Memo(p, "keterangan", QStringLiteral("Keterangan"));
    auto* g3 = new QGridLayout(p);
    FormRow(g3, 0, QStringLiteral("Tanggal Transaksi"), {tgl_transaksi});
    FormRow(g3, 1, QStringLiteral("Jk Waktu"), {jkw_baru});
    FormRow(g3, 2, QStringLiteral("Jt. Tempo"), {tgl_jt_tempo_baru});
    FormRow(g3, 3, QStringLiteral("Bunga %"), {suku_bunga_baru});
    FormRow(g3, 4, QStringLiteral("Perpanjangan Ke"), {perpanjangan_ke});
    FormRow(g3, 5, QStringLiteral("Akumulasi Point"), {akumulasi_point});
    FormRow(g3, 6, QStringLiteral("Keterangan"), {keterangan});

    bt_desain = ScreenButton(this, "bt_desain", QStringLiteral("Desain"));
    bt_cetak2 = ScreenButton(this, "bt_cetak2", QStringLiteral("Cetak2"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_data_rekening);
    // Before and after side by side: stacked, the screen is taller than
    // the workstation's.
    auto* terms = new QHBoxLayout;
    terms->addWidget(grp_history, 1);
    terms->addWidget(grp_data_transaksi, 1);
    layout->addLayout(terms);
    layout->addLayout(ButtonRow({bt_desain, bt_cetak2, bt_cetak, bt_save, bt_cancel}));

    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek_deposito, &QToolButton::clicked, this, &Tfr_TransaksiPerpanjanganDeposito2::bt_search_rek_depositoClick);
    // The date and the term share one slot, since the new maturity depends on both. Qt drops the
    // signal's argument, and the slot reads the two fields itself.
    connect(tgl_transaksi, &QDateEdit::dateChanged, this, &Tfr_TransaksiPerpanjanganDeposito2::jkw_baruChange);
    connect(jkw_baru, &QSpinBox::valueChanged, this, &Tfr_TransaksiPerpanjanganDeposito2::jkw_baruChange);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiPerpanjanganDeposito2::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiPerpanjanganDeposito2::bt_cancelClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_TransaksiPerpanjanganDeposito2::bt_cetakClick);
    connect(bt_cetak2, &QPushButton::clicked, this, &Tfr_TransaksiPerpanjanganDeposito2::bt_cetak2Click);
    connect(bt_desain, &QPushButton::clicked, this, &Tfr_TransaksiPerpanjanganDeposito2::bt_desainClick);
}

// Returns the screen to its empty state with Tag 0. Saving stays off until a deposit has been
// loaded, and the two prints stay off until a roll-over has been saved.
void Tfr_TransaksiPerpanjanganDeposito2::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's call, before the controls exist
    for (QWidget* g : std::initializer_list<QWidget*>{grp_data_rekening, grp_history, grp_data_transaksi})
        g->setEnabled(true);
    bt_save->setEnabled(false);
    bt_desain->setVisible(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT")));
    bt_cetak->setEnabled(false);
    bt_cetak2->setEnabled(false);
    for (QLineEdit* e : {no_rekening, nm_produk, nasabah_id, nm_nasabah, alamat_nasabah})
        e->clear();
    for (QDateEdit* d : {tgl_register, tgl_jt_tempo, tgl_valuta_tarakhir, tgl_jt_tempo_terakhir, tgl_transaksi, tgl_jt_tempo_baru})
        d->setDate(SystemDate);
    // The latest transaction date is the last day of the system date's month: with 10 June 2024
    // that is 30 June. QDateEdit pulls later dates set by code back to this limit too, which
    // matters in loadDeposit and is why handOver lifts it.
    tgl_transaksi->setMaximumDate(QDate(SystemDate.year(), SystemDate.month(), SystemDate.daysInMonth()));
    for (AmountInput* n : {jml_nominal, jml_bunga, jml_pajak})
        n->setAmount(Amount());
    for (QDoubleSpinBox* n : {suku_bunga_terakhir, suku_bunga_baru})
        n->setValue(0);
    for (QSpinBox* n : {jkw_terakhir, jkw_baru, perpanjangan_ke, akumulasi_point})
        n->setValue(0);
    keterangan->clear();
    setTag(0);
}

// Also called directly by loadDeposit and handOver. Qt sends no change signal when a field
// receives the value it already has, so a second deposit with the same term and date would
// otherwise keep whatever maturity stood there.
void Tfr_TransaksiPerpanjanganDeposito2::jkw_baruChange()
{
    tgl_jt_tempo_baru->setDate(rules::RolloverMaturity(tgl_transaksi->date(), jkw_baru->value()));
}

// Fills the screen from the deposit and proposes the new terms. False means no such account, with
// the screen untouched, or a deposit already rolled over, with the fields already filled; database
// errors go to the caller. Both callers turn bt_save off beforehand and on again only after true,
// so a half-finished load cannot be saved.
bool Tfr_TransaksiPerpanjanganDeposito2::loadDeposit(const QString& account, bool fromPicker)
{
    // The customer and the product are left-joined with empty texts as fallback, so a deposit
    // lacking either row still loads, with those fields blank.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT dp.*, IFNULL(ns.nama_nasabah, '') AS nama_nasabah, IFNULL(ns.alamat, '') "
                                                           "AS alamat, IFNULL(pr.deskripsi_produk, '') AS deskripsi_produk "
                                                           "FROM %1.deposito dp LEFT JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                                                           "LEFT JOIN %1.dep_produk pr ON pr.kode_produk = dp.kode_produk "
                                                           "WHERE dp.no_rekening = :rek")
                                                .arg(DbName));
    q.bindValue(QStringLiteral("rek"), account);
    q.openOrThrow();
    if (q.isEmpty())
        return false;
    no_rekening->setText(account);
    nm_produk->setText(q.text(QStringLiteral("deskripsi_produk")));
    nasabah_id->setText(q.text(QStringLiteral("nasabah_id")));
    nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
    alamat_nasabah->setText(q.text(QStringLiteral("alamat")));
    tgl_register->setDate(q.date(QStringLiteral("tgl_registrasi")));
    tgl_jt_tempo->setDate(q.date(QStringLiteral("tgl_jt")));
    SetAmount(jml_nominal, q.amount(QStringLiteral("saldo_akhir_pokok")));
    SetAmount(jml_bunga, q.amount(QStringLiteral("saldo_akhir_bunga")));
    SetAmount(jml_pajak, q.amount(QStringLiteral("saldo_akhir_pajak")));
    tgl_valuta_tarakhir->setDate(q.date(QStringLiteral("tgl_mulai")));
    jkw_terakhir->setValue(q.integer(QStringLiteral("jkw")));
    SetAmount(suku_bunga_terakhir, q.amount(QStringLiteral("suku_bunga")));
    tgl_jt_tempo_terakhir->setDate(tgl_jt_tempo->date());
    // The new term is proposed to start on the day the old one ends. The field's maximum applies:
    // with a system date in June 2024 a maturity of 15 July becomes 30 June, and the checks below
    // work with that date.
    tgl_transaksi->setDate(tgl_jt_tempo->date());
    // Compares the day of the month only. Registered on 31 January and maturing on 30 April gives
    // 31 against 30, so the picker's user is told; loading goes on, and the date is corrected
    // further down.
    if (fromPicker && tgl_register->date().day() != tgl_transaksi->date().day())
        ShowMsg(2, QStringLiteral("Tanggal Transaksi tidak sama dengan Tanggal Register...!"));
    jkw_baru->setValue(jkw_terakhir->value());
    jkw_baruChange();
    // Term and rate start as copies of the old ones, so the teller enters only what changes and an
    // untouched rate equals the former one when bt_saveClick compares them.
    SetAmount(suku_bunga_baru, AmountOf(suku_bunga_terakhir));
    // Both counters are proposed one higher than the deposit's: a deposit with roll_over_ke 2 is
    // offered as roll-over 3. They stay editable, and the save writes them as they stand.
    perpanjangan_ke->setValue(q.integer(QStringLiteral("roll_over_ke")) + 1);
    akumulasi_point->setValue(int(q.amount(QStringLiteral("point")).toDouble()) + 1);
    // Tested with the proposed date, before the correction below moves it. The fields are filled
    // by now, so the teller sees which deposit is refused.
    if (rules::AlreadyRolledOver(tgl_transaksi->date(), tgl_valuta_tarakhir->date())) {
        ShowMsg(2, QStringLiteral("Maaf, ") + kAlreadyRolledOver);
        return false;
    }
    // The roll date should fall on the registration day. The months already covered are summed
    // from the history: a single first roll-over with an old term of 3 and a new one of 3 gives 6.
    // An answer that is not a number counts as 0 through toInt.
    if (tgl_register->date().day() != tgl_transaksi->date().day()) {
        const int months = GetSQLValue(QStringLiteral("SELECT SUM(jkw_baru)+IF(perpanjangan_ke=1, jkw_lama, 0) FROM %1.`dep_history_perpanjangan` "
                                                      "WHERE no_rekening=%2")
                                           .arg(DbName, QuotedStr(account)))
                               .toInt();
        // The corrected date moves the new maturity only where the load
        // says so (the picker's, below): the typed account keeps the
        // maturity proposed from the old one. The date stays within the
        // business month the field is limited to.
        const QSignalBlocker quiet(tgl_transaksi);
        tgl_transaksi->setDate(rules::RegistrationDayRollDate(tgl_register->date(), months));
    }
    // Only a suggestion: the teller may change it, and the save stores the text in the history
    // row.
    keterangan->setPlainText(QStringLiteral("Perpanjangan Deposito  an: ") + account + u' ' + nm_nasabah->text());
    if (fromPicker)
        jkw_baruChange();
    return true;
}

// Runs when the account field is left. Each run for an editable, non-empty field loads the deposit
// anew, so new terms entered earlier are replaced by the proposals again.
void Tfr_TransaksiPerpanjanganDeposito2::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    bt_save->setEnabled(false);
    // Nothing loaded, nothing to save.
    if (account.isEmpty() || no_rekening->isReadOnly())
        return;
    try {
        // The verification flag doubles as the test for existence: an empty answer is reported as
        // an unknown account, anything but 1 as unverified. Because of this, loadDeposit can
        // return false for a missing row without a message of its own.
        const QString verified =
            GetSQLValue(QStringLiteral("select verifikasi as hasil from %1.deposito where no_rekening=%2").arg(DbName, QuotedStr(account)));
        if (verified.isEmpty()) {
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut tidak ada"));
            if (isVisible())
                no_rekening->setFocus();
            return;
        }
        // As in the picker: an unverified deposit is not rolled over.
        if (verified.trimmed() != u"1") {
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
            if (isVisible())
                no_rekening->setFocus();
            return;
        }
        // False needs no message here: the refusal of a second roll-over was already shown by
        // loadDeposit.
        if (loadDeposit(account, false))
            bt_save->setEnabled(true);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiPerpanjanganDeposito2::bt_search_rek_depositoClick()
{
    auto picker = std::make_unique<Tfr_DaftarDeposito>(this);
    picker->setWindowTitle(QStringLiteral("Daftar Rekening Deposito"));
    // Cleared before the dialog runs, so that a 2 afterwards can only mean that a row was chosen
    // in it.
    picker->setTag(0);
    ExecModal(*picker);
    // An unverified choice is refused before anything on this screen is touched, so a deposit
    // loaded earlier stays as it was, its save button included.
    if (picker->Tag() == 2 && !picker->MyQDeposito.isEmpty()
        && picker->MyQDeposito.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    bt_save->setEnabled(false);
    if (picker->Tag() != 2 || picker->MyQDeposito.isEmpty())
        return;
    // The account is copied before the picker goes, because the query it comes from belongs to the
    // picker. Destroying the dialog first keeps it from lingering behind the messages of
    // loadDeposit.
    const QString account = picker->MyQDeposito.text(QStringLiteral("no_rekening"));
    picker.reset();
    try {
        if (!loadDeposit(account, true))
            return;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // A picked deposit counts as unsaved work from here on. For a typed one the Tag is left alone,
    // and bt_cancelClick decides by whether fields were edited.
    setTag(1);
    bt_save->setEnabled(true);
}

// Entry for a caller that passes the account, the customer and the dates. Principal, old term,
// rate and counters are read afresh from the deposit. The query runs before any field is set, so
// when it throws, the screen keeps its former state and the caller gets the error.
void Tfr_TransaksiPerpanjanganDeposito2::handOver(const HandOver& h)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT saldo_akhir_pokok, tgl_mulai, jkw, suku_bunga, roll_over_ke, point "
                                                           "FROM %1.deposito WHERE no_rekening = :rek")
                                                .arg(DbName));
    q.bindValue(QStringLiteral("rek"), h.no_rekening);
    q.openOrThrow();
    no_rekening->setText(h.no_rekening);
    // The account is fixed by the caller. Read-only also makes no_rekeningExit return before it
    // looks up or loads anything.
    no_rekening->setReadOnly(true);
    bt_search_rek_deposito->setEnabled(false);
    nm_produk->setText(h.nm_produk);
    nasabah_id->setText(h.nasabah_id);
    nm_nasabah->setText(h.nm_nasabah);
    alamat_nasabah->setText(h.alamat_nasabah);
    tgl_register->setDate(h.tgl_register);
    tgl_jt_tempo->setDate(h.tgl_jt_tempo);
    SetAmount(jml_nominal, q.amount(QStringLiteral("saldo_akhir_pokok")));
    // Unlike loadDeposit, which shows the stored interest and tax balances, this path shows both
    // as zero.
    jml_bunga->setAmount(Amount());
    jml_pajak->setAmount(Amount());
    tgl_valuta_tarakhir->setDate(q.date(QStringLiteral("tgl_mulai")));
    jkw_terakhir->setValue(q.integer(QStringLiteral("jkw")));
    tgl_jt_tempo_terakhir->setDate(h.tgl_jt_tempo);
    SetAmount(suku_bunga_terakhir, q.amount(QStringLiteral("suku_bunga")));
    // Must come before the date is set: with the limit from FormCreate in force, a handed-over
    // date beyond this month's end would be pulled back to it.
    tgl_transaksi->setMaximumDate(QDate(9999, 12, 31));
    tgl_transaksi->setDate(h.tgl_transaksi);
    jkw_baru->setValue(jkw_terakhir->value());
    SetAmount(suku_bunga_baru, AmountOf(suku_bunga_terakhir));
    perpanjangan_ke->setValue(q.integer(QStringLiteral("roll_over_ke")) + 1);
    akumulasi_point->setValue(int(q.amount(QStringLiteral("point")).toDouble()) + 1);
    // The rule reads the transaction date, the roll-over number and the term from the fields, so
    // all three must be filled before this line. Its result then replaces the handed-over date.
    tgl_transaksi->setDate(
        rules::HandOverRollDate(tgl_register->date(), tgl_transaksi->date(), perpanjangan_ke->value(), jkw_baru->value()));
    keterangan->setPlainText(QStringLiteral("Perpanjangan Deposito  an: ") + h.no_rekening + u' ' + h.nm_nasabah);
    // Called last, so that the maturity follows from the final date and term, even where setting
    // them changed nothing and sent no signal.
    jkw_baruChange();
    bt_save->setEnabled(true);
}

// The message for the authorising person, one "label=value" line per item. "Suku Bunga Per Tahun"
// appears twice on purpose of content: first the rate that ends, then the new one. The address is
// looked up by customer id instead of being copied from the screen.
QString Tfr_TransaksiPerpanjanganDeposito2::requestText() const
{
    return QStringList{QStringLiteral("Transaksi Perpanjangan dan Perubahan Deposito "),
                       QStringLiteral("Tanggal Transaksi=") + LongDateId(tgl_transaksi->date()),
                       QStringLiteral("No. Rekening=") + no_rekening->text().trimmed(),
                       QStringLiteral("Nama Nasabah=") + nm_nasabah->text(),
                       QStringLiteral("Alamat=") + LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"),
                                                              nasabah_id->text(), QStringLiteral("alamat")),
                       QStringLiteral("Tanggal Register=") + LongDateId(tgl_register->date()),
                       QStringLiteral("Tanggal Mulai Sebelumnya=") + LongDateId(tgl_valuta_tarakhir->date()),
                       QStringLiteral("Jangka Waktu=") + QString::number(jkw_terakhir->value()),
                       QStringLiteral("Tanggal Jatuh Tempo=") + LongDateId(tgl_jt_tempo_terakhir->date()),
                       QStringLiteral("Suku Bunga Per Tahun=") + AmountOf(suku_bunga_terakhir).toDisplay(2),
                       QStringLiteral("Tanggal Perpanjangan=") + LongDateId(tgl_transaksi->date()),
                       QStringLiteral("Jangka Waktu Perpanjangan=") + QString::number(jkw_baru->value()),
                       QStringLiteral("Tanggal Jatuh Tempo Perpanjangan=") + LongDateId(tgl_jt_tempo_baru->date()),
                       QStringLiteral("Suku Bunga Per Tahun=") + AmountOf(suku_bunga_baru).toDisplay(2),
                       QStringLiteral("Keterangan=") + keterangan->toPlainText(),
                       QStringLiteral("Nama Teller=") + LoginUser.toUpper()}
        .join(QStringLiteral("\r\n"));
}

// Shows one message naming the three possible reasons without saying which applied, then runs the
// request dialog. True only when the dialog ends with Tag 2; closing it in another way counts as a
// refusal and bt_saveClick stops.
bool Tfr_TransaksiPerpanjanganDeposito2::authorised()
{
    ShowMsg(1, QStringLiteral("Tanggal Transaksi melebihi Tanggal System...! atau \r\nTanggal Register/Transaksi tidak sama dengan "
                              "Tanggal Jatuh Tempo...! atau \r\nTerjadi perubahan suku bunga...!\r\ndiperlukan otorisasi untuk "
                              "melanjutkan transaksi tersebut..."));
    Tfr_OtorisasiCetak request(this);
    // The request's details travel in the Cetak globals, not as arguments, so all of them must be
    // filled before ExecModal. Left out, they would still hold the values of an earlier request.
    CetakNominal = Amount();
    CetakTob = QStringLiteral("O");
    CetakModul = QStringLiteral("TRANSAKSI_DEP");
    request.setWindowTitle(QStringLiteral("Permintaan Otorisasi Perpanjangan dan Perubahan Deposito"));
    request.Label2->setText(QStringLiteral("Alasan Perpanjangan dan Perubahan Deposito"));
    request.alasan->setToolTip(QStringLiteral("Alasan Perpanjangan dan Perubahan Deposito"));
    CetakSubject = QStringLiteral("Transaksi Perpanjangan dan Perubahan Deposito  a/n:") + nm_nasabah->text();
    CetakPesan = requestText();
    ExecModal(request);
    return request.Tag() == 2;
}

// The order runs from cheap to costly: questions and checks on the fields, the month's history,
// the final confirmation, the authorisation, and only then the write. Until the fields are
// disabled, each return leaves the screen ready for another attempt.
void Tfr_TransaksiPerpanjanganDeposito2::bt_saveClick()
{
    // The last press's outcome is not known: ask the server again, and send
    // the same roll-over again only when it was not booked.
    if (save_.pending()) {
        if (save_.resume() == SaveOutcome::Saved)
            saved();
        return;
    }
    const QString account = no_rekening->text().trimmed();
    // One snapshot of the dates and rates for both rules below, so the question about differing
    // dates and the need for authorisation are judged on the same values. The initialisers are
    // positional and must follow the order of the struct's members.
    const rules::RolloverChange change{SystemDate,
                                       tgl_register->date(),
                                       tgl_jt_tempo_terakhir->date(),
                                       tgl_transaksi->date(),
                                       AmountOf(suku_bunga_terakhir),
                                       AmountOf(suku_bunga_baru)};
    if (tgl_transaksi->date() > SystemDate && !ShowMsg(3, QStringLiteral("Tanggal Transaksi melebihi Tanggal System...!, lanjutkan ?")))
        return;
    // Written as "not greater than zero", so a negative principal is refused along with zero.
    if (!(AmountOf(jml_nominal) > Amount())) {
        ShowMsg(2, QStringLiteral("Jumlah nominal masil nol...!"));
        return;
    }
    if (rules::RollDateDiffers(change)
        && !ShowMsg(3, QStringLiteral("Tanggal Register/Transaksi tidak sama dengan Tanggal Jatuh Tempo...!, Lanjutkan ?")))
        return;
    // One roll-over per calendar month: for a transaction on 15 June 2024 the history is searched
    // from 1 to 30 June, both days included. This early look spares the teller the remaining
    // questions; the check that counts is repeated in the script.
    const QDate first(tgl_transaksi->date().year(), tgl_transaksi->date().month(), 1);
    const QDate last(first.year(), first.month(), first.daysInMonth());
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) as hasil FROM %1.dep_history_perpanjangan WHERE no_rekening=%2 AND "
                                   "tgl_perpanjangan between %3 AND %4")
                        .arg(DbName, QuotedStr(account), SqlDate(first), SqlDate(last)))
            .toInt()
        > 0) {
        ShowMsg(2, kAlreadyRolledOver);
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;
    // Comes after the teller's last confirmation, so nobody is asked to authorise an entry that is
    // then abandoned. The dialog opens only when the rule asks for it.
    if (rules::RolloverNeedsAuthorisation(change) && !authorised())
        return;

    // Locked before the values are read for the log and the script. The prints take the same
    // fields later, so the advice agrees with what was booked.
    for (QWidget* g : std::initializer_list<QWidget*>{grp_data_rekening, grp_history, grp_data_transaksi, bt_save})
        g->setEnabled(false);
    // Written ahead of the script, so the entry records the attempt and is no proof that the
    // roll-over was booked.
    WriteUserLog(kRolloverFormName, true,
                 QStringLiteral("Perpanjangan Deposito ke ") + QString::number(perpanjangan_ke->value()) + QStringLiteral(", Tanggal : ")
                     + LongDateId(tgl_transaksi->date()) + QStringLiteral(", No Rekening : ") + account
                     + QStringLiteral(", Nama Nasabah : ") + nm_nasabah->text() + QStringLiteral(", Nominal : ")
                     + AmountOf(jml_nominal).toDisplay(2));
    // In the history row the "registrasi" columns hold start dates: the old one gets the previous
    // start, the new one the transaction date, which is why %3 appears twice. The update then
    // replaces these terms on the deposit, and the former ones survive only in the history. Each
    // statement passes its values in a single arg call; chained calls would take a "%2" typed in
    // the remark for a placeholder.
    QStringList script = NewScript();
    // The deposit locked and the month's history checked again inside the
    // transaction: of two roll-overs at once the second is refused.
    script << QStringLiteral("CALL %1.sp_dep_cek_perpanjangan(%2, %3);").arg(DbName, QuotedStr(account), SqlDate(tgl_transaksi->date()))
           << QStringLiteral("insert into %1.dep_history_perpanjangan (no_rekening, tgl_perpanjangan, perpanjangan_ke, point, "
                             "tgl_registrasi_lama,jkw_lama, tgl_jt_lama,tgl_registrasi_baru,jkw_baru,tgl_jt_baru, keterangan, "
                             "suku_bunga_lama, suku_bunga_baru, kode_kantor, userid) values (%2, %3, %4, %5, %6, %7, %8, %3, %9, "
                             "%10, %11, %12, %13, %14, %15);")
                  .arg(DbName, QuotedStr(account), SqlDate(tgl_transaksi->date()), QString::number(perpanjangan_ke->value()),
                       QString::number(akumulasi_point->value()), SqlDate(tgl_valuta_tarakhir->date()),
                       QString::number(jkw_terakhir->value()), SqlDate(tgl_jt_tempo_terakhir->date()),
                       QString::number(jkw_baru->value()),
                       SqlDate(tgl_jt_tempo_baru->date()), QuotedStr(keterangan->toPlainText()), AmountOf(suku_bunga_terakhir).toSql(4),
                       AmountOf(suku_bunga_baru).toSql(4), QuotedStr(LoginKodeKantor), QuotedStr(LoginUserId))
           << QStringLiteral("UPDATE %1.deposito  SET tgl_mulai =%2, point=%3, roll_over_ke=%4, jkw=%5, tgl_jt=%6, suku_bunga=%7 "
                             "WHERE no_rekening=%8;")
                  .arg(DbName, SqlDate(tgl_transaksi->date()), QString::number(akumulasi_point->value()),
                       QString::number(perpanjangan_ke->value()), QString::number(jkw_baru->value()),
                       SqlDate(tgl_jt_tempo_baru->date()), AmountOf(suku_bunga_baru).toSql(4), QuotedStr(account));
    SaveOptions options;
    options.question = SaveQuestion::SimpanRek(account);
    options.errorFirst = true;
    // Any other outcome leaves the Tag and the prints unchanged. If the outcome is still open, the
    // pending branch at the top of this method takes over at the next call.
    if (save_.run(script, options) == SaveOutcome::Saved)
        saved();
}

// Reached from a first run and from a resumed one. Tag 2 also keeps bt_cancelClick from marking
// the fields as unsaved work again.
void Tfr_TransaksiPerpanjanganDeposito2::saved()
{
    setTag(2);
    bt_cetak->setEnabled(true);
    bt_cetak2->setEnabled(true);
}

void Tfr_TransaksiPerpanjanganDeposito2::bt_cetakClick() { printAdvice(int(AdviceOutput::Cetak)); }
void Tfr_TransaksiPerpanjanganDeposito2::bt_cetak2Click() { printAdvice(int(AdviceOutput::Cetak2)); }
void Tfr_TransaksiPerpanjanganDeposito2::bt_desainClick() { printAdvice(int(AdviceOutput::Desain)); }

// Builds the advice from the fields on the screen, not from the history row. FormCreate does not
// disable "Desain", so it can run before a save and then shows the fields as they stand.
void Tfr_TransaksiPerpanjanganDeposito2::printAdvice(int outputCode)
{
    const auto output = AdviceOutput(outputCode);
    // Both prints are off while one runs, whichever way it ends.
    struct ButtonsOff {
        // The former states are kept because "Desain" may run before a save: simply enabling both
        // buttons at the end would open the prints for a roll-over that was never booked.
        QPushButton *a, *b;
        bool wasA, wasB;
        ButtonsOff(QPushButton* x, QPushButton* y) : a(x), b(y), wasA(x->isEnabled()), wasB(y->isEnabled())
        {
            a->setEnabled(false);
            b->setEnabled(false);
        }
        ~ButtonsOff()
        {
            a->setEnabled(wasA);
            b->setEnabled(wasB);
        }
    } off(bt_cetak, bt_cetak2);
    // "Cetak" asks only to have the paper ready: its advice is shown either way.
    const bool paperReady = ShowMsg(3, QStringLiteral("Siapkan kertas form Perpanjangan Deposito!, lanjutkan Cetak ?"));
    if (!paperReady && output != AdviceOutput::Cetak)
        return;
    const QString account = no_rekening->text().trimmed();
    AdviceJob job;
    job.output = output;
    job.mailWay = AdviceMailWay::MailServer;
    job.no_rekening = account;
    job.nasabah_id = nasabah_id->text().trimmed();
    job.nama_nasabah = nm_nasabah->text();
    job.formName = kRolloverFormName;
    try {
        // The certificate number is fetched by a subselect, so a deposit that is not found leaves
        // it NULL without losing the customer's address. The two ids come from the fields and are
        // bound.
        zdb::SqlQuery q(MainConnection(),
                        QStringLiteral("SELECT CONCAT(ns.alamat,' Kel.',ns.desa,' Kec.',ns.kecamatan,' - ',IFNULL(dt.deskripsi_kode_dati,'')) "
                                       "AS alamat, (SELECT no_alternatif FROM %1.deposito WHERE no_rekening = :rek) AS no_alternatif "
                                       "FROM %1.nasabah ns LEFT JOIN %1.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
                                       "WHERE ns.nasabah_id = :id")
                            .arg(DbName));
        q.bindValue(QStringLiteral("rek"), account);
        q.bindValue(QStringLiteral("id"), job.nasabah_id);
        q.openOrThrow();
        // The principal as loaded into the field, without a balance of a particular day as in the
        // notice list. The same amount feeds the figures and the words, so the two cannot
        // disagree.
        const Amount nominal = AmountOf(jml_nominal);
        auto& f = job.fields;
        f[QStringLiteral("TglCetak")] = LongDateId(tgl_transaksi->date());
        f[QStringLiteral("NamaNasabah")] = nm_nasabah->text();
        f[QStringLiteral("AlamatNasabah")] = q.text(QStringLiteral("alamat"));
        f[QStringLiteral("NoRekening")] = account;
        f[QStringLiteral("NoBilyet")] = q.text(QStringLiteral("no_alternatif"));
        f[QStringLiteral("PerpanjanganKe")] = QString::number(perpanjangan_ke->value());
        f[QStringLiteral("nPokok")] = nominal.toDisplay(0);
        f[QStringLiteral("nJangkaWaktu")] = QString::number(jkw_baru->value()) + QStringLiteral(" (")
                                          + AmountToWords(Amount::fromInt(jkw_baru->value()), false) + u')';
        // Two decimals, as the notice list prints it: a rate of 6.75 is not 7.
        f[QStringLiteral("nPersenBunga")] = rules::AdviceRate(AmountOf(suku_bunga_baru));
        f[QStringLiteral("TglJtTempo")] = LongDateId(tgl_jt_tempo_baru->date());
        f[QStringLiteral("Terbilang")] = QStringLiteral("# ") + AmountToWords(nominal, true) + QStringLiteral(" #");
        // Only this layout gets the memo fields with the institution's name and the address of the
        // user's office. Without a setup row for the office the address field is not set at all.
        if (output == AdviceOutput::Cetak2) {
            zdb::SqlQuery office(MainConnection(), QStringLiteral("SELECT alamat, kota, telp, fax FROM %1.setup WHERE cabang_id = :kantor")
                                                       .arg(DbName));
            office.bindValue(QStringLiteral("kantor"), LoginKodeKantor);
            office.openOrThrow();
            f[QStringLiteral("MemoNamaPT")] = GetParam(QStringLiteral("APP_NAMA_LEMBAGA_PUSAT_SPK"), QString());
            if (!office.isEmpty())
                f[QStringLiteral("MemoAlamatPT")] = office.text(QStringLiteral("alamat")) + u' ' + office.text(QStringLiteral("kota"))
                                                  + QStringLiteral(" Telp.") + office.text(QStringLiteral("telp"))
                                                  + QStringLiteral(" Fax.") + office.text(QStringLiteral("fax"));
        }
    } catch (const zdb::DbError& e) {
        // An error in either query ends the method before the advice runs, so no partly filled one
        // comes out; the guard object restores the buttons.
        ShowMsg(2, e.message());
        return;
    }
    RunRolloverAdvice(this, job);
}

void Tfr_TransaksiPerpanjanganDeposito2::bt_cancelClick()
{
    // Typed changes are turned into Tag 1 only here, just before closing. After a save the Tag
    // stays 2, although the fields still differ from an empty form.
    if (Tag() != 2 && FieldsEdited())
        setTag(1);
    reject();
}

// reject() ends up here, so the question about unsaved work is asked in one place. Returning
// without the base call keeps the screen open with its entries.
void Tfr_TransaksiPerpanjanganDeposito2::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
