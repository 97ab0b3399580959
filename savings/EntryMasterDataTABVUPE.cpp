/*
 * Lists the staged customers of one date and, on Save, works through them one at a time, each with
 * its own save script. For each customer the run looks for an existing customer and account, draws
 * the numbers that are lacking and saves; a refusal or error is put in notOpened_ and the run goes
 * on with the next one. The date, product and office boxes feed both the run and the account
 * number, and MyQTabKolektif feeds the grid, the total and the run. Changing the date reloads the
 * list.
 */
#include "savings/EntryMasterDataTABVUPE.h"

#include "core/CustomerScreening.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "savings/SavingsWidgets.h"
#include "savings/VupeStore.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace {

// Returns the first column of the first row, trimmed. An empty result can mean no row, a NULL or a
// blank value, so a caller that must tell them apart needs a second query, as codeExit does.
// Database errors are thrown as zdb::DbError and left to the caller.
QString singleValue(const QString& sql, const QList<std::pair<QString, QString>>& values)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    for (const auto& [name, value] : values)
        q.bindValue(name, value);
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString().trimmed();
}

}  // namespace

Tfr_EntryMasterDataTABVUPE::Tfr_EntryMasterDataTABVUPE(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryMasterDataTABVUPE"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    setSizeGripEnabled(true);
    auto* heading = savingsui::BatchHeading(this, QStringLiteral("Entry Master Data Tabungan VUPE"));

    grp_transaksi = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_transaksi->setObjectName(QStringLiteral("grp_transaksi"));
    tgl_transaksi = new QDateEdit(grp_transaksi);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Creates one code box, pick button and name box and stores them through the reference
    // parameters straight into the dialog's members. Only the product code can be typed; the other
    // two are read-only and change through their pickers or from the program.
    const auto field = [this](const char* codeName, const char* pickName, const char* nameName, const QString& hint, bool readOnly,
                              QLineEdit*& code, QToolButton*& pick, QLineEdit*& name) {
        code = new QLineEdit(grp_transaksi);
        code->setObjectName(QString::fromLatin1(codeName));
        code->setToolTip(hint);
        code->setReadOnly(readOnly);
        code->setMaximumWidth(70);
        pick = savingsui::PickButton(grp_transaksi, pickName);
        name = savingsui::ShownEdit(grp_transaksi, nameName);
    };
    field("kode_integrasi", "bt_kode_integrasi", "nama_integrasi", QStringLiteral("Kode Integrasi"), true, kode_integrasi,
          bt_kode_integrasi, nama_integrasi);
    field("kode_produk", "bt_kode_produk", "nama_produk", QStringLiteral("Kode Produk"), false, kode_produk, bt_kode_produk, nama_produk);
    field("kode_kantor", "bt_kode_kantor", "nama_kantor", QStringLiteral("Area Kerja"), true, kode_kantor, bt_kode_kantor, nama_kantor);
    setTag(kode_produk, 1);
    auto* master = new QFormLayout(grp_transaksi);
    master->addRow(QStringLiteral("Tgl Transaksi"), tgl_transaksi);
    master->addRow(QStringLiteral("Kode Integrasi"),
                   savingsui::Row(grp_transaksi, {{kode_integrasi, 0}, {bt_kode_integrasi, 0}, {nama_integrasi, 1}}));
    master->addRow(QStringLiteral("Kode Produk"), savingsui::Row(grp_transaksi, {{kode_produk, 0}, {bt_kode_produk, 0}, {nama_produk, 1}}));
    master->addRow(QStringLiteral("Area Kerja"), savingsui::Row(grp_transaksi, {{kode_kantor, 0}, {bt_kode_kantor, 0}, {nama_kantor, 1}}));

    grp_data = new QGroupBox(QStringLiteral("Data"), this);
    grp_data->setObjectName(QStringLiteral("grp_data"));
    // The connection has to be set before FormCreate below, which already opens this query through
    // bt_clearClick.
    MyQTabKolektif.setConnection(MainConnection());
    DBGrid1 = new zgrid::DataGrid(grp_data);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("tgl_proses"), QStringLiteral("Tgl Proses")},
                         {QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                         {QStringLiteral("no_alternatif"), QStringLiteral("No Kontrak")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")}});
    DBGrid1->setLook(SessionGridLook());
    auto* data = new QVBoxLayout(grp_data);
    data->addWidget(DBGrid1, 1);

    const savingsui::BatchPanel panel = savingsui::MakeBatchPanel(this, QStringLiteral("Total Nasabah : "), QStringLiteral("Reset"));
    sGauge1 = panel.sGauge1;
    sPanel2 = panel.sPanel2;
    sLabelTotal = panel.sLabelTotal;
    bt_clear = panel.bt_clear;
    bt_save = panel.bt_save;
    bt_cancel = panel.bt_cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grp_transaksi);
    layout->addWidget(grp_data, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);
    resize(1000, 640);

    // Needs the widgets above, since it fills the code boxes, the date and the list. The signals
    // are connected afterwards, so setting these first values does not trigger the handlers.
    FormCreate();
    connect(tgl_transaksi, &QDateEdit::dateChanged, this, &Tfr_EntryMasterDataTABVUPE::tgl_transaksiChange);
    connect(bt_kode_integrasi, &QToolButton::clicked, this, &Tfr_EntryMasterDataTABVUPE::bt_kode_integrasiClick);
    connect(bt_kode_produk, &QToolButton::clicked, this, &Tfr_EntryMasterDataTABVUPE::bt_kode_produkClick);
    connect(bt_kode_kantor, &QToolButton::clicked, this, &Tfr_EntryMasterDataTABVUPE::bt_kode_kantorClick);
    OnExit(kode_integrasi, [this] { kode_integrasiExit(); });
    OnExit(kode_produk, [this] { kode_produkExit(); });
    OnExit(kode_kantor, [this] { kode_kantorExit(); });
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_EntryMasterDataTABVUPE::bt_clearClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryMasterDataTABVUPE::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryMasterDataTABVUPE::bt_cancelClick);
}

// Fills the boxes with the configured defaults and loads the first list. The exit handlers are
// called by hand because setText does not make a field lose focus, and they are what fills the
// name boxes.
void Tfr_EntryMasterDataTABVUPE::FormCreate()
{
    Tfr_template::FormCreate();
    // The defaults share one try block: if reading one fails, those after it are skipped, but the
    // date and the list are still set.
    try {
        kode_integrasi->setText(GetParam(QStringLiteral("KRE_INTEGRASI_TAB_VUPE"), QStringLiteral("08")));
        kode_integrasiExit();
        kode_produk->setText(GetParam(QStringLiteral("KRE_PRODUK_TAB_VUPE"), QStringLiteral("08")));
        kode_produkExit();
        kode_kantor->setText(GetParam(QStringLiteral("KRE_KANTOR_TAB_VUPE"), QStringLiteral("00")));
        kode_kantorExit();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // With dateChanged blocked, the list is loaded once, by the direct call below. That call is
    // needed anyway, because Qt sends no dateChanged when the date stays the same.
    const QSignalBlocker block(tgl_transaksi);
    tgl_transaksi->setDate(SystemDate);
    bt_clearClick();
}

void Tfr_EntryMasterDataTABVUPE::tgl_transaksiChange() { bt_clearClick(); }

// Rereads the list for the chosen date. It serves the date change, the Reset button, the first
// load and the end of a save run. If the query fails, the total is not refreshed.
void Tfr_EntryMasterDataTABVUPE::bt_clearClick()
{
    MyQTabKolektif.setSql(savings::VupeListSql(tgl_transaksi->date()));
    if (!MyQTabKolektif.open()) {
        ShowMsg(2, MyQTabKolektif.errorText());
        return;
    }
    DBGrid1->setQuery(&MyQTabKolektif);
    MyQTabKolektifAfterRefresh();
}

// Runs after a successful open only. The text set here also goes into the user log when a save run
// starts.
void Tfr_EntryMasterDataTABVUPE::MyQTabKolektifAfterRefresh()
{
    sLabelTotal->setText(QStringLiteral("Total Nasabah : ") + QString::number(MyQTabKolektif.rowCount()));
}

// Checks a typed code against its table and shows its description. Table and column names are put
// into the SQL text, so they must be fixed names from the code; the typed value is bound as a
// parameter. An empty box returns true without a lookup, and emptiness is left to
// CheckRequiredFields. False covers both an unknown code and a database error.
bool Tfr_EntryMasterDataTABVUPE::codeExit(QLineEdit* code, QLineEdit* name, const QString& table, const QString& key,
                                           const QString& description)
{
    const QString value = code->text().trimmed();
    if (value.isEmpty())
        return true;
    try {
        const QString found = singleValue(QStringLiteral("SELECT %1 FROM %2.%3 WHERE %4 = :kode").arg(description, DbName, table, key),
                                          {{QStringLiteral(":kode"), value}});
        // The description alone cannot show that a code is missing, as a code may exist with a
        // blank description. The row count decides.
        const QString count = singleValue(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE %3 = :kode").arg(DbName, table, key),
                                          {{QStringLiteral(":kode"), value}});
        if (count == u"0") {
            ShowMsg(2, code->toolTip() + QStringLiteral(" tersebut tidak ada"));
            // FormCreate calls this before the dialog is shown, when there is no visible field to
            // return to.
            if (isVisible())
                code->setFocus();
            return false;
        }
        name->setText(found);
        setTag(1);
        return true;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
}

bool Tfr_EntryMasterDataTABVUPE::kode_integrasiExit()
{
    return codeExit(kode_integrasi, nama_integrasi, QStringLiteral("tab_integrasi"), QStringLiteral("kode_integrasi"),
                    QStringLiteral("deskripsi_integrasi"));
}

bool Tfr_EntryMasterDataTABVUPE::kode_produkExit()
{
    return codeExit(kode_produk, nama_produk, QStringLiteral("tab_produk"), QStringLiteral("kode_produk"), QStringLiteral("deskripsi_produk"));
}

// Unlike the two other codes, an unknown office gives no message: the lookup returns an empty
// string and the name box goes blank.
void Tfr_EntryMasterDataTABVUPE::kode_kantorExit()
{
    try {
        nama_kantor->setText(singleValue(QStringLiteral("SELECT nama_kantor FROM %1.app_kode_kantor WHERE kode_kantor = :kode").arg(DbName),
                                         {{QStringLiteral(":kode"), kode_kantor->text().trimmed()}}));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Lets the user choose a code from a master table. The table, its columns and the caption go
// through the Pick variables, which are set outside the picker object and must be filled before
// ExecModal.
void Tfr_EntryMasterDataTABVUPE::pickCode(QLineEdit* code, QLineEdit* name, const QString& table, const QString& key,
                                          const QString& description, const QString& noun)
{
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    PickTable = DbName + u'.' + table;
    PickKeyField = key;
    PickNameField = description;
    PickCaption = QStringLiteral("Nama ") + noun;
    picker->setWindowTitle(QStringLiteral("Data Master ") + noun);
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    picker->txt_search->setText(code->text().trimmed());
    picker->setTag(0);
    ExecModal(*picker);
    // Tag 2 means a row was chosen; with another value both boxes keep what they had. The chosen
    // row is read as kode and nama whatever the table's own columns are called.
    if (picker->Tag() != 2)
        return;
    code->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    name->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
    setTag(1);
}

void Tfr_EntryMasterDataTABVUPE::bt_kode_integrasiClick()
{
    pickCode(kode_integrasi, nama_integrasi, QStringLiteral("tab_integrasi"), QStringLiteral("kode_integrasi"),
             QStringLiteral("deskripsi_integrasi"), QStringLiteral("Integrasi Tabungan"));
}

void Tfr_EntryMasterDataTABVUPE::bt_kode_produkClick()
{
    pickCode(kode_produk, nama_produk, QStringLiteral("tab_produk"), QStringLiteral("kode_produk"), QStringLiteral("deskripsi_produk"),
             QStringLiteral("Produk Tabungan"));
}

// Works like pickCode but sets up the picker itself, because the office list needs an extra
// condition and its own search text.
void Tfr_EntryMasterDataTABVUPE::bt_kode_kantorClick()
{
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = QStringLiteral("nama_kantor");
    PickActiveField = QStringLiteral("flg_eom");
    PickCaption = QStringLiteral("Nama Kantor");
    try {
        // Users who are neither administrators nor in one of the three groups see only the offices
        // of their own branch. If this check fails, the handler returns without opening the
        // picker, so the list never appears without its limit.
        if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")))
            PickWhere = QStringLiteral(" AND kode_cabang = ") + QuotedStr(GetBranchOfOffice(LoginKodeKantor));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    picker->setWindowTitle(QStringLiteral("Data Master Browse Master Area kerja"));
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    picker->chk_filter_aktif->setChecked(false);
    const QString current = kode_kantor->text().trimmed();
    // Only the code goes into the search box. For "01 - Pusat" the separator is found at index 2
    // and left(2) gives "01"; without a separator the whole text is used.
    const int dash = current.indexOf(QStringLiteral(" - "));
    picker->txt_search->setText(dash < 0 ? current : current.left(dash));
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    kode_kantor->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    nama_kantor->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
}

// Checks first that the template can give a usable number, then takes one. Refusals come back as
// text with an empty result, while database errors are thrown; bt_saveClick handles both. It is
// called for a first number and again after a duplicate.
QString Tfr_EntryMasterDataTABVUPE::newAccountNumber(QString& refusal)
{
    const QString product = kode_produk->text().trimmed();
    // A number without its product or running part could repeat: no
    // account is opened without them.
    if (product.isEmpty()) {
        refusal = QStringLiteral("Kode Produk belum di isi...!");
        return {};
    }
    // With this parameter at YA the product code overwrites whatever the integration box held, as
    // a side effect of asking for a number.
    if (GetParam(QStringLiteral("TAB_KODE_INTEGRASI_KODE_PRODUK"), QStringLiteral("YA")) == u"YA")
        kode_integrasi->setText(product);
    QString numberTemplate = GetParam(QStringLiteral("TAB_TEMPLATE_NO_REKENING"), QString());
    if (IsBlank(numberTemplate))
        numberTemplate = QStringLiteral("###.[999999]");
    const QString office = kode_kantor->text().trimmed();
    // The expanded copy serves the checks only. TakeNumberFromTemplate is given the unexpanded
    // template with the same date, office and product.
    const QString expanded = ExpandTemplateTokens(numberTemplate, tgl_transaksi->date(), office, product,
                                                  SavingsAccountReading().tokens);
    const RunningField running = FindRunningField(expanded);
    if (!running.exists()) {
        refusal = QStringLiteral("Template nomor rekening tidak memiliki nomor urut...!");
        return {};
    }
    const QString highest = singleValue(QStringLiteral("SELECT no_rekening FROM %1.tabung WHERE no_rekening LIKE :pola AND "
                                                       "no_rekening_baru IS NULL ORDER BY no_rekening DESC LIMIT 1")
                                            .arg(DbName),
                                        {{QStringLiteral(":pola"), running.prefix + u'%'}});
    // The position counts from 1 and mid() from 0. With position 5 and width 6, mid(4, 6) on
    // 008.000123 gives 000123. When no account has the prefix yet, the part is empty and the digit
    // check passes.
    const QString runningPart = highest.mid(running.position - 1, running.width);
    for (const QChar ch : runningPart)
        if (!ch.isDigit()) {
            refusal = QStringLiteral("Nomor urut rekening terakhir (%1) bukan angka...!").arg(highest);
            return {};
        }
    // The data module must exist before its connection MyCon2 is used. The condition on
    // no_rekening_baru repeats the one in the query above, so the check and the numbering look at
    // the same accounts.
    CreateDataModule();
    return TakeNumberFromTemplate(dm_qln1->MyCon2, QStringLiteral("tabung"), QStringLiteral("no_rekening"), numberTemplate,
                                  tgl_transaksi->date(), office, product, QStringLiteral(" AND no_rekening_baru IS NULL"),
                                  SavingsAccountReading());
}

// Runs the whole batch. Each customer is handled inside its own try block, so one failure does not
// stop the others, and what could not be done is shown together at the end.
void Tfr_EntryMasterDataTABVUPE::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")) || !CheckRequiredFields())
        return;
    // Written before the check for an empty list, so a confirmed start without rows is logged as
    // well.
    WriteUserLog(objectName(), true,
                 windowTitle() + u',' + LongDateId(SystemDate) + QStringLiteral(", Jml Rec : ") + QString::number(MyQTabKolektif.rowCount())
                     + QStringLiteral(", ") + sLabelTotal->text());
    // Keeps the run from being started again while processEvents lets clicks through. After a full
    // run only the panel is enabled again; bt_save stays off, so each opening of the dialog allows
    // one full run.
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    if (MyQTabKolektif.rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada..."));
        bt_save->setEnabled(true);
        sPanel2->setEnabled(true);
        return;
    }
    notOpened_.clear();
    savings::VupeRun run;
    run.tgl_proses = tgl_transaksi->date();
    run.kode_kantor = kode_kantor->text().trimmed();
    run.kode_produk = kode_produk->text().trimmed();
    run.userid = LoginUserId;
    // The rows are copied out first, because events handled during the loop, such as a date
    // change, can reopen MyQTabKolektif. The nasabah_id taken here is the staging one, not the
    // bank's customer number in VupeMatch.
    std::vector<savings::VupeCustomer> customers;
    for (int r = 0; r < MyQTabKolektif.rowCount(); ++r) {
        auto text = [&](const char* f) { return MyQTabKolektif.value(r, MyQTabKolektif.fieldIndex(QString::fromLatin1(f))).toString(); };
        customers.push_back({text("nasabah_id").trimmed(), text("no_alternatif").trimmed(), text("nama_nasabah").trimmed()});
    }
    sGauge1->setRange(0, int(customers.size()));
    sGauge1->setValue(0);
    sGauge1->show();
    int done = 0;
    for (const savings::VupeCustomer& c : customers) {
        const QString who = c.stagedId + QStringLiteral(" ") + c.nama;
        try {
            // Reads the staging row afresh, as it may have changed since the list was loaded. An
            // empty answer, whether no row has flg_kirim 0 or NO_ID is blank, skips the customer
            // without an entry in notOpened_.
            const QString noId = singleValue(QStringLiteral("SELECT NO_ID FROM %1.nasabah WHERE nasabah_id = :id AND tgl_proses = :tgl AND "
                                                            "flg_kirim = 0")
                                                 .arg(DbStaging),
                                             {{QStringLiteral(":id"), c.stagedId}, {QStringLiteral(":tgl"), run.tgl_proses.toString(Qt::ISODate)}});
            if (noId.isEmpty()) {
                // The continue jumps over the step at the end of the loop, so the bar is moved
                // here; otherwise it would stop short of its maximum.
                sGauge1->setValue(++done);
                continue;
            }
            savings::VupeMatch m;
            // The identity number decides whether the customer is already known. If several
            // customers share it, the lowest nasabah_id is taken, so repeated runs over the same
            // data choose the same one.
            m.nasabah_id = singleValue(QStringLiteral("SELECT nasabah_id FROM %1.nasabah WHERE NO_ID = :no_id ORDER BY nasabah_id LIMIT 1").arg(DbName),
                                       {{QStringLiteral(":no_id"), noId}});
            // The account is looked up only for a known customer. This leaves three cases: known
            // with an account, where no number is drawn; known without one, where only newAccount
            // is set; and a new customer, who gets both flags and both numbers.
            if (!m.nasabah_id.isEmpty())
                m.no_rekening = singleValue(QStringLiteral("SELECT no_rekening FROM %1.tabung WHERE nasabah_id = :id AND status IN (1, 2) AND "
                                                           "kode_produk = :produk ORDER BY no_rekening LIMIT 1")
                                                .arg(DbName),
                                            {{QStringLiteral(":id"), m.nasabah_id}, {QStringLiteral(":produk"), savings::kVupeProduct}});
            QString refusal;
            if (m.nasabah_id.isEmpty()) {
                // A new customer passes the watch lists first; a listed one
                // stays staged.
                refusal = CustomerScreeningHit(c.nama, noId);
                if (refusal.isEmpty()) {
                    m.newCustomer = true;
                    // Asked for only after the screening found nothing, so a listed person takes
                    // no customer number.
                    m.nasabah_id = NextNumberFromTemplate(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                                          QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), SystemDate, QString(), QString());
                }
            }
            // A refusal from the screening also stops the account number from being drawn.
            // newAccountNumber may set a refusal itself, which the next check picks up.
            if (refusal.isEmpty() && m.no_rekening.isEmpty()) {
                m.newAccount = true;
                m.no_rekening = newAccountNumber(refusal);
            }
            if (!refusal.isEmpty()) {
                notOpened_ << who + QStringLiteral(" : ") + refusal;
                sGauge1->setValue(++done);
                continue;
            }
            if (m.newCustomer)
                WriteUserLog(objectName(), true,
                             QStringLiteral("Entry Master Data Nasabah : , Nasabah id=") + m.nasabah_id + QStringLiteral(", Nama Nasabah=") + c.nama);
            // Declared outside the handler because it is set in there and read after save.run
            // returns.
            bool taken = false;
            QString takenReason;
            SaveOptions options;
            options.errorFirst = true;
            // A customer another workstation took is listed, not retried; a
            // number taken meanwhile is drawn again.
            options.mend = [&](const QString& error, QStringList& script) {
                // Recognised by the wording of the error, so this text must match the message that
                // the script raises. The empty script lets the run end as Saved with nothing
                // written for this customer, and taken tells that apart from a real save.
                if (error.contains(QStringLiteral("sudah diproses"))) {
                    taken = true;
                    takenReason = error;
                    script = NewScript();
                    return true;
                }
                // This is the wording of MySQL's duplicate key error. Other errors return false
                // and stay failures.
                if (!error.contains(QStringLiteral("Duplicate entry")))
                    return false;
                // Only numbers drawn in this run are replaced; a matched customer or account keeps
                // its own. A database error is turned into false here instead of being thrown
                // through save.run.
                try {
                    if (m.newCustomer)
                        m.nasabah_id = NextNumberFromTemplate(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                                              QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), SystemDate, QString(), QString());
                    QString again;
                    if (m.newAccount)
                        m.no_rekening = newAccountNumber(again);
                    if (!again.isEmpty())
                        return false;
                } catch (const zdb::DbError&) {
                    return false;
                }
                // The old script still holds the old numbers, so it is built again from the
                // changed match.
                script = savings::VupeCustomerScript(run, c, m);
                return true;
            };
            SaveAction save(objectName());
            // Saved also covers a customer taken elsewhere, hence the check on taken. Unknown is
            // listed with its own text because that customer may or may not have been stored.
            switch (save.run(savings::VupeCustomerScript(run, c, m), options)) {
            case SaveOutcome::Saved:
                if (taken)
                    notOpened_ << who + QStringLiteral(" : ") + takenReason;
                break;
            case SaveOutcome::NotSaved: notOpened_ << who + QStringLiteral(" : tidak tersimpan"); break;
            case SaveOutcome::Unknown: notOpened_ << who + QStringLiteral(" : status belum diketahui"); break;
            }
        } catch (const zdb::DbError& e) {
            notOpened_ << who + QStringLiteral(" : ") + e.message();
        }
        sGauge1->setValue(++done);
        // Lets the progress bar repaint and the window respond between customers.
        QApplication::processEvents();
    }
    sGauge1->hide();
    // The boxes are locked after the run, so the reloaded list below stays on the date that was
    // just processed.
    grp_transaksi->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    // The completion message follows even when customers were left out, so this list is shown
    // first.
    if (!notOpened_.isEmpty())
        ShowMsg(2, QStringLiteral("Maaf ada data tidak dapat diproses, dengan data sbb : \r\n") + notOpened_.join(QStringLiteral("\r\n")));
    ShowMsg(1, QStringLiteral("Proses Penyimpanan Selesai..."));
    sPanel2->setEnabled(true);
    bt_clearClick();
}

// Edits are turned into Tag 1 before reject(), which asks whether to discard changes.
void Tfr_EntryMasterDataTABVUPE::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    reject();
}

// The question sits here and not in the button handler, so closing with Escape passes through it
// too. Refusing leaves the dialog open.
void Tfr_EntryMasterDataTABVUPE::reject()
{
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::reject();
}
