/*
 * Runs the cash count screen from opening to printing. The constructor builds the controls and
 * FormCreate fills them from the workstation's last count and makes a working table; setMode then
 * fixes the direction. Every edit of a count or of the amount goes through countChange, which
 * refreshes the total and decides whether "Simpan" is available. bt_simpanClick checks the input,
 * lets movementScript write the statements and passes the result of the save to saved(), which
 * opens the way to the print. The print reads the working table, so it depends on the counts the
 * script stored there.
 */
#include "cash/DroppingKas.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/OfficeField.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/SavingsWidgets.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <memory>

namespace rules = cash::rules;

namespace {

const QString kForm = QStringLiteral("fr_DroppingKas");
// Indexed together with rules::Denominations and counts, so all three must keep the same order.
// "Rp. 1.000,-" stands here twice, at positions 6 and 7, so a label alone does not identify a row.
const char* const kLabels[rules::DenominationCount] = {"Rp. 100.000,-", "Rp. 50.000,-", "Rp. 20.000,-", "Rp. 10.000,-",
                                                       "Rp. 5.000,-",   "Rp. 2.000,-",  "Rp. 1.000,-",  "Rp. 1.000,-",
                                                       "Rp. 500,-",     "Rp. 200,-",    "Rp. 100,-",    "Rp. 50,-",
                                                       "Rp. 25,-"};

// A count field: digits (with "," between thousands), right-aligned,
// re-shown as "#,#0" when the teller leaves it.
QLineEdit* countField(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator limits only the characters and the length. An empty field or commas in odd
    // places still pass, which is why the code reading a field goes through ParseCount and handles
    // text without a value.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]{0,15}")), e));
    e->setText(QStringLiteral("0"));
    // Text that ParseCount cannot read is left as typed for the teller to correct. The field is
    // the connection's context object, so the lambda cannot run after the field is gone.
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
        if (const auto n = rules::ParseCount(e->text()); n && e->text() != rules::CountText(*n))
            e->setText(rules::CountText(*n));
    });
    return e;
}

}  // namespace

Tfr_DroppingKas::Tfr_DroppingKas(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Dropping Kas"));
    MyQDroppingKas.setObjectName(QStringLiteral("MyQDroppingKas"));
    MyQDroppingKas.setConnection(MainConnection());

    gb_jenis_transaksi = new QGroupBox(QStringLiteral("Jenis Transaksi"), this);
    gb_jenis_transaksi->setObjectName(QStringLiteral("gb_jenis_transaksi"));
    rd_dropping_kas_teller = new QRadioButton(QStringLiteral("Dropping Kas Teller"), gb_jenis_transaksi);
    rd_dropping_kas_teller->setObjectName(QStringLiteral("rd_dropping_kas_teller"));
    rd_setoran_kas_utama = new QRadioButton(QStringLiteral("Setoran Ke Kas Utama"), gb_jenis_transaksi);
    rd_setoran_kas_utama->setObjectName(QStringLiteral("rd_setoran_kas_utama"));
    auto* kindRow = new QHBoxLayout(gb_jenis_transaksi);
    kindRow->addWidget(rd_dropping_kas_teller);
    kindRow->addWidget(rd_setoran_kas_utama);
    gb_jenis_transaksi->setEnabled(false);
    gb_jenis_transaksi->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    rdg_pilihan_kas = new QGroupBox(QStringLiteral("Pilihan Kas"), this);
    rdg_pilihan_kas->setObjectName(QStringLiteral("rdg_pilihan_kas"));
    rd_kas_teller = new QRadioButton(QStringLiteral("Kas Teller"), rdg_pilihan_kas);
    rd_kas_teller->setObjectName(QStringLiteral("rd_kas_teller"));
    rd_kas_kecil = new QRadioButton(QStringLiteral("Kas Kecil"), rdg_pilihan_kas);
    rd_kas_kecil->setObjectName(QStringLiteral("rd_kas_kecil"));
    auto* choiceRow = new QHBoxLayout(rdg_pilihan_kas);
    choiceRow->addWidget(rd_kas_teller);
    choiceRow->addWidget(rd_kas_kecil);
    rd_kas_teller->setChecked(true);
    rdg_pilihan_kas->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* gb_data = new QGroupBox(this);
    gb_data->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    jml_setoran = savingsui::AmountEdit(gb_data, "jml_setoran", QStringLiteral("Jumlah Setoran"));
    tgl_trans = savingsui::ShownDate(gb_data, "tgl_trans");
    no_bukti = new QLineEdit(gb_data);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    no_bukti->setToolTip(QStringLiteral("No. Bukti"));
    no_bukti->setMaxLength(30);
    const savingsui::CodeField office = savingsui::MakeCodeField(gb_data, "kode_kantor", "nm_kantor", "bt_kode_kantor",
                                                                 QStringLiteral("Kode Kantor"), 10);
    kode_kantor = office.code;
    // Read-only, so the code comes either from FormCreate, which enters the login office, or from
    // the office picker.
    kode_kantor->setReadOnly(true);
    nm_kantor = office.name;
    bt_kode_kantor = office.pick;
    auto* dataForm = new QFormLayout(gb_data);
    dataForm->addRow(QStringLiteral("Jumlah Setoran"), jml_setoran);
    dataForm->addRow(QStringLiteral("Tanggal Transaksi"), tgl_trans);
    dataForm->addRow(QStringLiteral("No. Bukti"), no_bukti);
    dataForm->addRow(QStringLiteral("Kode Kantor"), savingsui::CodeRow(gb_data, office));

    gb_kertas = new QGroupBox(QStringLiteral("Jenis Uang Kertas"), this);
    gb_kertas->setObjectName(QStringLiteral("gb_kertas"));
    gb_koin = new QGroupBox(QStringLiteral("Jenis Uang Koin"), this);
    gb_koin->setObjectName(QStringLiteral("gb_koin"));
    auto* notes = new QFormLayout(gb_kertas);
    auto* coins = new QFormLayout(gb_koin);
    // The denomination's type alone decides between the note and the coin column. The field is
    // stored under index i in both cases, so later loops need not know which column it sits in.
    for (int i = 0; i < rules::DenominationCount; ++i) {
        const rules::Denomination& d = rules::Denominations[size_t(i)];
        const bool note = QString::fromLatin1(d.type) == u"KERTAS";
        counts[size_t(i)] = countField(note ? gb_kertas : gb_koin, d.field);
        counts[size_t(i)]->setToolTip(QString::fromLatin1(kLabels[i]));
        (note ? notes : coins)->addRow(QString::fromLatin1(kLabels[i]), counts[size_t(i)]);
    }
    cTotal = savingsui::ShownEdit(this, "cTotal", QStringLiteral("Total Rp."));
    cTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    chk_tutup_kas = new QCheckBox(QStringLiteral("Tutup Kas Teller"), this);
    chk_tutup_kas->setObjectName(QStringLiteral("chk_tutup_kas"));

    bt_simpan = ScreenButton(this, "bt_simpan", QStringLiteral("Simpan"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* top = new QHBoxLayout;
    top->addWidget(gb_jenis_transaksi, 2);
    top->addWidget(rdg_pilihan_kas, 1);
    auto* countColumns = new QHBoxLayout;
    countColumns->addWidget(gb_kertas);
    countColumns->addWidget(gb_koin);
    auto* totalRow = new QHBoxLayout;
    totalRow->addWidget(chk_tutup_kas);
    totalRow->addStretch(1);
    totalRow->addWidget(new QLabel(QStringLiteral("Total Rp."), this));
    totalRow->addWidget(cTotal);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(gb_data);
    layout->addLayout(countColumns);
    layout->addLayout(totalRow);
    layout->addLayout(ButtonRow({bt_simpan, bt_cetak, bt_keluar}));

    // Connected before FormCreate, so filling in the stored counts already runs countChange.
    // creating_ is still true then, which keeps those programmatic changes from marking the screen
    // as edited.
    for (QLineEdit* e : counts)
        connect(e, &QLineEdit::textChanged, this, &Tfr_DroppingKas::countChange);
    connect(jml_setoran, &QLineEdit::textChanged, this, &Tfr_DroppingKas::countChange);
    connect(chk_tutup_kas, &QCheckBox::clicked, this, &Tfr_DroppingKas::chk_tutup_kasClick);
    OnExit(kode_kantor, [this] { kode_kantorExit(); });
    connect(bt_kode_kantor, &QToolButton::clicked, this, &Tfr_DroppingKas::bt_kode_kantorClick);
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_DroppingKas::bt_simpanClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_DroppingKas::bt_cetakClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_DroppingKas::bt_keluarClick);
    resize(620, 540);
    // The own FormCreate needs the finished controls and connections, so it comes after both.
    // creating_ is cleared only afterwards; from then on a change of a count or of the amount sets
    // the tag to 1.
    FormCreate();
    creating_ = false;
    fr_DroppingKas = this;
}

Tfr_DroppingKas::~Tfr_DroppingKas()
{
    dropWorkingTable();
    // The global names the screen created last. An older instance being destroyed must not clear
    // the pointer to a newer one, hence the comparison.
    if (fr_DroppingKas == this)
        fr_DroppingKas = nullptr;
}

// ---------------------------------------------------------------- set-up

void Tfr_DroppingKas::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_simpan)
        return;  // the base constructor's call, before the controls exist
    bt_simpan->setEnabled(false);
    bt_cetak->setEnabled(false);
    tgl_trans->setDate(SystemDate);
    tgl_trans->setEnabled(false);
    kode_kantor->setText(LoginKodeKantor);
    chk_tutup_kas->hide();
    // Without a connection the screen keeps the zero counts from countField and gets no working
    // table.
    if (!MainConnectionUp())
        return;
    try {
        ShowOfficeName(kode_kantor, nm_kantor);
        createWorkingTable();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // The workstation's last count (shared with the teller cash recap).
    for (int i = 0; i < rules::DenominationCount; ++i)
        counts[size_t(i)]->setText(ReadIniString(IniFileName, rules::CountSection,
                                                 QString::fromLatin1(rules::Denominations[size_t(i)].iniKey),
                                                 QStringLiteral("0")));
    // Called explicitly because setText emits textChanged only when the text differs. When every
    // stored count is "0", as the fields already show, no signal fires and cTotal would stay
    // unfilled.
    countChange();
    setTag(0);
}

// Must run before the teller uses the screen, since it resets both choices: the cash kind goes
// back to "Kas Teller" and the close is unticked. Each choice shows only in its own direction, so
// closeChoice has no effect on a drop and pettyCashChoice none on a return. kind() and
// bt_simpanClick later read the hidden state set here.
void Tfr_DroppingKas::setMode(Mode mode, bool pettyCashChoice, bool closeChoice)
{
    rd_dropping_kas_teller->setChecked(mode == Mode::Drop);
    rd_setoran_kas_utama->setChecked(mode == Mode::Return);
    rdg_pilihan_kas->setVisible(mode == Mode::Drop && pettyCashChoice);
    rd_kas_teller->setChecked(true);
    chk_tutup_kas->setVisible(mode == Mode::Return && closeChoice);
    chk_tutup_kas->setChecked(false);
}

void Tfr_DroppingKas::createWorkingTable()
{
    workingTable_ = UserWorkTableName(QStringLiteral("MyTDropKas"));
    // A table left by an earlier session under the same name would make the CREATE fail, so it is
    // dropped first. CREATE TABLE ... LIKE copies only the structure; the INSERT then brings the
    // denomination rows, which movementScript updates but never adds.
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(workingTable_));
    RunSQL(QStringLiteral("CREATE TABLE %1 LIKE %2.rincian_kasir").arg(workingTable_, DbName));
    RunSQL(QStringLiteral("INSERT INTO %1 (id, type, pecahan, jumlah, total) SELECT id, type, pecahan, jumlah, total FROM "
                          "%2.rincian_kasir")
               .arg(workingTable_, DbName));
}

// Can be called twice: done() drops the table and clears the name, so the destructor's call finds
// it empty and returns. When the connection is down the name is kept and nothing is sent.
void Tfr_DroppingKas::dropWorkingTable()
{
    if (workingTable_.isEmpty() || !MainConnectionUp())
        return;
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(workingTable_));
    workingTable_.clear();
}

// ---------------------------------------------------------------- the count

rules::Counts Tfr_DroppingKas::currentCounts() const
{
    rules::Counts c{};
    // A field that cannot be read counts as 0 here, so the total can always be shown. The result
    // does not tell a real 0 from unreadable text; countChange tests for that separately.
    for (int i = 0; i < rules::DenominationCount; ++i)
        c[size_t(i)] = rules::ParseCount(counts[size_t(i)]->text()).value_or(0);
    return c;
}

rules::Kind Tfr_DroppingKas::kind() const
{
    // isHidden tells whether the group was hidden explicitly, whereas isVisible would also be
    // false while the screen itself is not shown. The choice of "Kas Kecil" is passed along with
    // whether the group is offered at all.
    return rules::KindOf(rd_setoran_kas_utama->isChecked(), !rdg_pilihan_kas->isHidden(), rd_kas_kecil->isChecked());
}

void Tfr_DroppingKas::countChange()
{
    const rules::Counts c = currentCounts();
    cTotal->setText(rules::CountTotal(c).toDisplay(0));
    bool unreadable = false;
    for (QLineEdit* e : counts)
        unreadable = unreadable || !rules::ParseCount(e->text());
    // The rule also receives the present state of both buttons, so its answer depends on the order
    // of events and not on the numbers alone. Read them before bt_simpan is set below.
    const bool byCount = rules::SaveEnabledByCount(c, savingsui::AmountOf(jml_setoran), bt_cetak->isEnabled(),
                                                   bt_simpan->isEnabled());
    // Unreadable text was counted as 0 and could let the sum match by accident, so it blocks
    // "Simpan". The block does not apply while "Cetak" is enabled; there the rule's answer stands
    // alone.
    bt_simpan->setEnabled(byCount && (!unreadable || bt_cetak->isEnabled()));
    if (!creating_)
        setTag(1);
}

// A close can be stored without an amount, so ticking the box makes "Simpan" available without a
// matching count. With a zero amount the click then ends in saveCloseOnly.
void Tfr_DroppingKas::chk_tutup_kasClick() { bt_simpan->setEnabled(chk_tutup_kas->isChecked()); }

// ---------------------------------------------------------------- office

void Tfr_DroppingKas::kode_kantorExit() { ShowOfficeName(kode_kantor, nm_kantor); }

void Tfr_DroppingKas::bt_kode_kantorClick() { PickTransactionOffice(this, kode_kantor, nm_kantor); }

// ---------------------------------------------------------------- save

bool Tfr_DroppingKas::approveReturnWithoutClose(Amount jumlah)
{
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Validasi Tutup Kas Teller"));
    request->Label2->setText(QStringLiteral("Validasi Tutup Kas Teller"));
    request->setRequestReason(QStringLiteral("Pengembalian Kas tanpa Tutup Kas Teller"));
    // These globals carry the request's details, so they are filled before the dialog runs. The
    // nominal is zero; the amount of the return appears only as a text line in BatalPesan.
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = QStringLiteral("VALIDASI_TUTUP_KAS_TELLER");
    BatalSubject = QStringLiteral("Pengembalian Kas");
    BatalPesan = QStringList{QStringLiteral("Validasi=Tutup Kas Teller"),
                             QStringLiteral("Tanggal Transaksi=") + LongDateId(tgl_trans->date()),
                             QStringLiteral("No. Bukti=") + no_bukti->text(),
                             QStringLiteral("Jumlah Setoran=") + jumlah.toDisplay(2),
                             QStringLiteral("Keterangan=User Tidak Melakukan Tutup Kas Teller"),
                             QStringLiteral("Kode Kantor=") + LoginKodeKantor.toUpper(),
                             QStringLiteral("Request By=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    // The tag is the dialog's answer: it starts at 0 and only 2 counts as consent. Any other way
    // of ending the dialog makes this function return false, and bt_simpanClick stops without
    // saving.
    request->setTag(0);
    ExecModal(*request);
    return request->Tag() == 2;
}

// Only builds the statements; nothing runs here. The screen is read at this moment, so the script
// holds the counts, date and kind as they stood when it was built. The order matters: lock first,
// then counts, closing date and movement.
QStringList Tfr_DroppingKas::movementScript(Amount jumlah, bool closing) const
{
    QStringList script = NewScript();
    // The office's closing row is locked first: a close by another teller
    // of this office committed meanwhile refuses this save instead of
    // letting a movement in on a closed date.
    script << QStringLiteral("CALL %1.sp_KasKunciTutup(%2, %3);").arg(DbName, QuotedStr(LoginKodeKantor.trimmed()),
                                                                    SqlDate(tgl_trans->date()));
    // All denominations are written, including those with a count of 0, because the rows may still
    // hold earlier figures. Type and pecahan are matched together, since the value 1.000 is listed
    // twice. Three notes of 50.000, for example, store jumlah 3 and total 150000.
    const rules::Counts c = currentCounts();
    for (int i = 0; i < rules::DenominationCount; ++i) {
        const rules::Denomination& d = rules::Denominations[size_t(i)];
        script << QStringLiteral("UPDATE %1 SET jumlah=%2 , total=%3 WHERE type=%4   AND pecahan=%5;")
                      .arg(workingTable_, QString::number(c[size_t(i)]), rules::LineTotal(i, c[size_t(i)]).toSql(2),
                           QuotedStr(QString::fromLatin1(d.type)), QuotedStr(QString::fromLatin1(d.pecahan)));
    }
    // The setting's name ends in the office code, so each office has its own closing date: office
    // 001 writes SYS_TANGGAL_TUTUP_KAS001. The code is trimmed because padding would produce a
    // different name.
    if (closing)
        script << SetParamStatement(QStringLiteral("SYS_TANGGAL_TUTUP_KAS") + LoginKodeKantor.trimmed(),
                                    DateToSettingText(tgl_trans->date()));
    // With a zero amount no movement or journal is written, which is what saveCloseOnly relies on.
    // LAST_INSERT_ID belongs to the connection and changes with the next automatic key, so it is
    // kept in a variable before the posting is called. The row and the posting get the same kind
    // value.
    if (jumlah > Amount()) {
        // The key from the table's own counter, inside this transaction; the
        // journal right behind it, so a movement is never saved without it.
        script << QStringLiteral("INSERT INTO %1.dropping_kas (jenis_transaksi, tgl_trans, no_bukti, jumlah, user_id, kode_kantor) "
                                 "VALUES (%2, %3, %4, %5, %6, %7);")
                      .arg(DbName, QString::number(int(kind())), SqlDate(tgl_trans->date()), QuotedStr(no_bukti->text()),
                           jumlah.toSql(2), QuotedStr(LoginUserId), QuotedStr(kode_kantor->text().trimmed()))
               << QStringLiteral("SET @zentara_dropping_kas = LAST_INSERT_ID();")
               << QStringLiteral("CALL %1.sp_posting_jurnal_dropping(@zentara_dropping_kas, %2);")
                      .arg(DbName, QString::number(int(kind())));
    }
    return script;
}

bool Tfr_DroppingKas::saveCloseOnly()
{
    SaveOptions options;
    options.errorFirst = true;
    // The zero amount leaves the movement out of the script, and true adds the closing date. The
    // lock and the counts are still part of it.
    if (!SaveScriptWithRetry(movementScript(Amount(), true), kForm, options))
        return false;
    ShowMsg(1, QStringLiteral("Proses Tutup Kas Teller Berhasil...!"));
    return true;
}

void Tfr_DroppingKas::bt_simpanClick()
{
    // The last movement's outcome is not known: ask the server again (and
    // send the same movement again only when it was not booked).
    if (save_.pending()) {
        // Checked before anything else on the screen: a pending save must be settled with its own
        // script, not with a new one built from fields that may have been edited since.
        saved(save_.resume());
        return;
    }
    try {
        const bool returning = rd_setoran_kas_utama->isChecked();
        // A tick counts only for a return and only when the box is offered. For a drop, closing is
        // therefore false whatever state the box is in.
        const bool closing = returning && !chk_tutup_kas->isHidden() && chk_tutup_kas->isChecked();
        const Amount jumlah = savingsui::AmountOf(jml_setoran);
        if (closing) {
            if (!ShowMsg(3, QStringLiteral(" Apakah anda yakin akan Tutup Kas Teller?")))
                return;
        } else if (returning && !approveReturnWithoutClose(jumlah)) {
            return;
        }
        if (jumlah <= Amount()) {
            // A close needs no amount: it is stored alone.
            if (closing && saveCloseOnly()) {
                bt_simpan->setEnabled(false);
                setTag(0);
            }
            return;
        }
        // Both cash account codes must be set before a movement is saved. The test comes after the
        // zero-amount branch, so a close alone does not need them.
        if (IsBlank(KodePerkKas) || IsBlank(KodePerkKasUtama)) {
            ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan Kas belum disetting, harap hubungi IT...!"));
            return;
        }
        // A movement is booked for an office of the bank, never for the
        // consolidation row the picker also offers.
        if (!OfficeExists(kode_kantor->text())) {
            ShowMsg(2, kode_kantor->toolTip() + QStringLiteral(" tersebut tidak ada"));
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Yakin menyimpan data ?")))
            return;
        // Disabled before the save starts, so a second click cannot begin another movement while
        // this one is under way. saved() enables it again when the outcome is unknown.
        bt_simpan->setEnabled(false);
        // Stored before the save, so the count survives on this workstation even if the save
        // fails. FormCreate reads the same section and keys when the screen is next opened.
        for (int i = 0; i < rules::DenominationCount; ++i)
            WriteIniString(IniFileName, rules::CountSection, QString::fromLatin1(rules::Denominations[size_t(i)].iniKey),
                           counts[size_t(i)]->text());
        WriteUserLog(kForm, true,
                     QStringLiteral("Transaksi Dropping Kas :   Jenis Transaksi=")
                         + (rd_kas_teller->isChecked() ? QStringLiteral("Kas Teller") : QStringLiteral("Kas Kecil"))
                         + QStringLiteral(", no_bukti=") + no_bukti->text() + QStringLiteral(", jml_nominal=")
                         + jumlah.toDisplay(2));
        SaveOptions options;
        options.errorFirst = true;
        options.onFailure = [this](const QString&) { bt_cetak->setEnabled(false); };
        // Remembered in a member because the outcome may arrive only with a later click through
        // resume(). By then the box may have changed, while the message has to match what was
        // sent.
        savingClose_ = closing;
        saved(save_.run(movementScript(jumlah, closing), options));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_DroppingKas::saved(SaveOutcome outcome)
{
    // Only an unknown outcome leaves "Simpan" enabled, as the next click is what asks again; a
    // failure leaves it off. The tag of 1 keeps the screen marked as holding unsaved work.
    if (outcome != SaveOutcome::Saved) {
        // Not known: "Simpan" asks the server again.
        bt_simpan->setEnabled(outcome == SaveOutcome::Unknown);
        setTag(1);
        return;
    }
    if (savingClose_)
        ShowMsg(1, QStringLiteral("Proses Tutup Kas Teller Berhasil...!"));
    ShowMsg(1, QStringLiteral("Proses Simpan Berhasil...!"));
    bt_cetak->setEnabled(true);
    // Saved: closing the screen loses nothing.
    setTag(0);
}

// ---------------------------------------------------------------- print

void Tfr_DroppingKas::bt_cetakClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bt_cetak->setEnabled(false);
    try {
        // Reads the rows stored by the last save, not the fields on the screen, and sorts them by
        // the id copied from rincian_kasir so the sheet keeps that table's order.
        MyQDroppingKas.setSql(QStringLiteral("SELECT id, type, pecahan, jumlah, total FROM %1 ORDER BY id").arg(workingTable_));
        MyQDroppingKas.openOrThrow();
        MyQDroppingKas.first();
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RptLapDropingKas.zrpt"));
        engine.setParameter(QStringLiteral("nTotal"), savingsui::AmountOf(jml_setoran).toDisplay(2));
        engine.setParameter(QStringLiteral("cUserID"), LoginUserId);
        engine.setParameter(QStringLiteral("cTglIndo"), LongDateId(tgl_trans->date()));
        engine.setParameter(QStringLiteral("cDibuat"), GetUserFullName(LoginUserId).toUpper());
        engine.addDataset(QStringLiteral("RvDroppingKas"), MyQDroppingKas);
        // The preview belongs to this screen: a window of its own beside a
        // modal screen would take no input until the screen is closed.
        Tfr_FormPreview preview(this);
        preview.setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        // The preview gets a pointer to the query for its export. The query is a member of this
        // screen and the preview a local object, so the query outlives it.
        preview.MyQTempExport2 = &MyQDroppingKas;
        preview.bt_export_xls->hide();
        preview.bt_export_xls2->show();
        if (preview.RunReport(engine)) {
            // Override cursors form a stack, so each set needs its restore. The wait cursor is
            // taken off while the user works in the preview and put back afterwards, so that the
            // restore at the end has one to remove.
            QApplication::restoreOverrideCursor();
            preview.ShowModalPreview();
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    // Placed after the catch blocks, so the cursor and the button come back after a reported error
    // as well as after a print.
    QApplication::restoreOverrideCursor();
    bt_cetak->setEnabled(true);
}

// ---------------------------------------------------------------- closing

void Tfr_DroppingKas::bt_keluarClick() { reject(); }

void Tfr_DroppingKas::done(int result)
{
    // Both "Keluar" and the Escape key reach this point through reject(). If the user keeps the
    // changes, the return leaves the dialog open with its working table, which must therefore not
    // be dropped before this question.
    if (!ConfirmDiscardChanges())
        return;
    dropWorkingTable();
    Tfr_template::done(result);
}
