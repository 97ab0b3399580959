/*
 * Finds one cash journal and has the server reverse it. bt_cariClick looks the journal up,
 * remembers its id in found_, freezes the inputs and enables the save button; bt_simpanClick then
 * sends a single procedure call through save_. The outcome goes to cancelled, which clears the
 * screen unless the result is unknown, in which case the next click resumes the same save. setMode
 * has to be called before a search, because the direction decides which journal code is looked for
 * and later passed on.
 */
#include "cash/PembatalanDroppingKas.h"

#include "cash/DroppingJournals.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kReversalForm = QStringLiteral("fr_PembatalanDroppingKas");

}  // namespace

Tfr_PembatalanDroppingKas::Tfr_PembatalanDroppingKas(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kReversalForm);
    setWindowTitle(QStringLiteral("Pembatalan Dropping/Pengembalian Kas"));

    gb_jenis_transaksi = new QGroupBox(QStringLiteral("Jenis Transaksi"), this);
    gb_jenis_transaksi->setObjectName(QStringLiteral("gb_jenis_transaksi"));
    rd_dropping_kas_teller = new QRadioButton(QStringLiteral("Dropping Kas Teller"), gb_jenis_transaksi);
    rd_dropping_kas_teller->setObjectName(QStringLiteral("rd_dropping_kas_teller"));
    rd_setoran_kas_utama = new QRadioButton(QStringLiteral("Setoran Ke Kas Utama"), gb_jenis_transaksi);
    rd_setoran_kas_utama->setObjectName(QStringLiteral("rd_setoran_kas_utama"));
    auto* kindRow = new QHBoxLayout(gb_jenis_transaksi);
    kindRow->addWidget(rd_dropping_kas_teller);
    kindRow->addWidget(rd_setoran_kas_utama);
    // Disabling the group blocks the user's clicks only; setMode still checks the buttons from
    // code.
    gb_jenis_transaksi->setEnabled(false);

    gb_pembatalan = new QGroupBox(QStringLiteral("Transaksi Pembatalan"), this);
    gb_pembatalan->setObjectName(QStringLiteral("gb_pembatalan"));
    trans_id = new QLineEdit(gb_pembatalan);
    trans_id->setObjectName(QStringLiteral("trans_id"));
    trans_id->setToolTip(QStringLiteral("Trans ID"));
    AcceptDigitsOnly(trans_id);
    setTag(trans_id, 1);
    no_bukti = new QLineEdit(gb_pembatalan);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    no_bukti->setToolTip(QStringLiteral("No. Bukti"));
    setTag(no_bukti, 1);
    tgl_trans = savingsui::ShownDate(gb_pembatalan, "tgl_trans");
    tgl_trans->setEnabled(false);
    jml_setoran = savingsui::ShownEdit(this, "jml_setoran", QStringLiteral("Jumlah Setoran"));
    jml_setoran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    keterangan = new QPlainTextEdit(this);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setReadOnly(true);
    keterangan->setMaximumHeight(60);
    auto* form = new QFormLayout(gb_pembatalan);
    form->addRow(QStringLiteral("Trans ID"), trans_id);
    form->addRow(QStringLiteral("No. Bukti"), no_bukti);
    form->addRow(QStringLiteral("Tanggal Transaksi"), tgl_trans);

    bt_cari = ScreenButton(this, "bt_cari", QStringLiteral("Cari"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset"));
    bt_simpan = ScreenButton(this, "bt_simpan", QStringLiteral("Batalkan Transaksi"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* found = new QFormLayout;
    found->addRow(QStringLiteral("Jumlah Setoran"), jml_setoran);
    found->addRow(QStringLiteral("Keterangan"), keterangan);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gb_jenis_transaksi);
    layout->addWidget(gb_pembatalan);
    layout->addLayout(ButtonRow({bt_cari, bt_reset}));
    layout->addLayout(found);
    layout->addLayout(ButtonRow({bt_simpan, bt_keluar}));
    resize(520, 380);

    connect(bt_cari, &QPushButton::clicked, this, &Tfr_PembatalanDroppingKas::bt_cariClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_PembatalanDroppingKas::bt_resetClick);
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_PembatalanDroppingKas::bt_simpanClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    // Runs only now that every control exists, because it resets the fields and the buttons.
    FormCreate();
    fr_PembatalanDroppingKas = this;
}

Tfr_PembatalanDroppingKas::~Tfr_PembatalanDroppingKas()
{
    // A later instance may have taken over the global pointer, and closing the older one must not
    // clear it.
    if (fr_PembatalanDroppingKas == this)
        fr_PembatalanDroppingKas = nullptr;
}

void Tfr_PembatalanDroppingKas::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_simpan)
        return;  // the base constructor's call, before the controls exist
    SqlBatch = NewScript();
    // This is the business date that is also passed to the reversal, not the date of the journal
    // found.
    tgl_trans->setDate(SystemDate);
    bt_resetClick();
}

// The two buttons exclude each other. Qt ignores unchecking the one that is checked, so in going
// from Drop to Return it is the second call that moves the mark.
void Tfr_PembatalanDroppingKas::setMode(Mode mode)
{
    rd_dropping_kas_teller->setChecked(mode == Mode::Drop);
    rd_setoran_kas_utama->setChecked(mode == Mode::Return);
}

QString Tfr_PembatalanDroppingKas::kodeJurnal() const
{
    // With neither button checked the answer is "DRP", so a form opened without setMode works on
    // cash drops.
    return rd_setoran_kas_utama->isChecked() ? QStringLiteral("STR") : QStringLiteral("DRP");
}

void Tfr_PembatalanDroppingKas::bt_resetClick()
{
    // A reversal whose outcome is not known keeps its journal on the screen.
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    // A successful search disabled this group; enabling it again allows another journal to be
    // typed.
    gb_pembatalan->setEnabled(true);
    bt_simpan->setEnabled(false);
    jml_setoran->setText(Amount().toDisplay(0));
    trans_id->clear();
    no_bukti->clear();
    keterangan->clear();
    // Zero means that no journal is chosen, and bt_simpanClick does nothing in that state.
    found_ = 0;
    setTag(0);
}

void Tfr_PembatalanDroppingKas::bt_cariClick()
{
    if (!CheckRequiredFields())
        return;
    bool numeric = false;
    // The field accepts digits only, but the conversion can still fail: a number too long for 64
    // bits, such as twenty nines, leaves numeric false.
    const qint64 id = trans_id->text().trimmed().toLongLong(&numeric);
    // The journal must match the id, the proof number and the direction's code together, and must
    // come from module 'GL' with a source id. A source id that is null, empty or '0' is filtered
    // out. The debit total is a subquery with IFNULL, so a journal without lines gives 0 instead
    // of null.
    try {
        // The typed id and proof number are bound, never pasted.
        zdb::SqlQuery q(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT m.trans_id, m.kode_jurnal, m.no_bukti, m.tgl_trans, m.uraian, "
                                             "(SELECT IFNULL(SUM(d.debet), 0) FROM %1.transaksi_detail d WHERE d.master_id = m.trans_id) "
                                             "AS debet FROM %1.transaksi_master m WHERE m.trans_id = :trans_id AND m.no_bukti = :no_bukti "
                                             "AND m.kode_jurnal = :kode_jurnal AND m.modul_id_source = 'GL' "
                                             "AND IFNULL(m.trans_id_source, '') NOT IN ('', '0')")
                                  .arg(DbName));
        // An id that could not be converted is searched as -1 rather than as the 0 left by the
        // failed conversion.
        q.bindValue(QStringLiteral("trans_id"), numeric ? id : qint64(-1));
        q.bindValue(QStringLiteral("no_bukti"), no_bukti->text());
        q.bindValue(QStringLiteral("kode_jurnal"), kodeJurnal());
        q.openOrThrow();
        if (q.isEmpty()) {
            bt_simpan->setEnabled(false);
            ShowMsg(2, QStringLiteral("Maaf, Data tidak ditemukan...!"));
            return;
        }
        // This check gives the user an early answer. The procedure refuses again under its own
        // lock, because another user may reverse the same journal between this search and the
        // save.
        if (const auto refusal = cash::ReversalRefusal(id)) {
            bt_simpan->setEnabled(false);
            ShowMsg(2, *refusal);
            return;
        }
        found_ = id;
        keterangan->setPlainText(q.text(QStringLiteral("uraian")));
        jml_setoran->setText(q.amount(QStringLiteral("debet")).toDisplay(0));
        // The inputs are locked so that the id and proof number on the screen keep matching found_
        // until a reset.
        gb_pembatalan->setEnabled(false);
        bt_simpan->setEnabled(true);
        setTag(1);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_PembatalanDroppingKas::bt_simpanClick()
{
    // This test comes before all others: while an outcome is unknown a click must continue the
    // earlier save, not build a new script or ask the question again.
    if (save_.pending()) {
        cancelled(save_.resume());
        return;
    }
    if (found_ == 0)
        return;
    SqlBatch = NewScript();
    if (!ShowMsg(3, QStringLiteral("Yakin melakukan proses pembatalan transaksi tersebut ?")))
        return;
    // The mirror, its lines and the audit row are written by one routine
    // that locks the journal first and refuses a mirror or a second reversal.
    SqlBatch << QStringLiteral("CALL %1.sp_batal_jurnal_dropping(%2, %3, %4, %5, %6);")
                    .arg(DbName, QString::number(found_), QuotedStr(kodeJurnal()), SqlDate(SystemDate), QuotedStr(LoginUserId),
                         QuotedStr(GetLocalIP()));
    SaveOptions options;
    options.errorFirst = true;
    cancelled(save_.run(SqlBatch, options));
}

void Tfr_PembatalanDroppingKas::cancelled(SaveOutcome outcome)
{
    // Any other outcome, a failed one included, clears the screen, so a new attempt starts with a
    // new search.
    if (outcome == SaveOutcome::Unknown)
        return;  // "Batalkan Transaksi" asks the server again
    bt_resetClick();
}

// Accepting, rejecting and closing a QDialog all end here. Returning without the base call keeps
// the dialog open.
void Tfr_PembatalanDroppingKas::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
