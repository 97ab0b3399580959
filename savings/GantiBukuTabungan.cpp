/*
 * Two dialogs work together here: a list of the rows in tab_buku_tabungan, and the entry form it
 * opens to give one account another serial. Typed or picked, an account reaches the form through
 * readAccount, and loaded_ remembers which account the fields describe. Save goes on only while
 * the typed number equals loaded_, asks for another user's approval, then sends one script that
 * locks, checks, updates, records and logs. The Tag carries the outcome: 0 for a fresh form, 1
 * after an edit, 2 once saved, and the list reads its rows again only on 2.
 */
#include "savings/GantiBukuTabungan.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridSettings.h"
#include "savings/SavingsWidgets.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QFormLayout>
#include <QVBoxLayout>
#include <memory>

Tfr_EntryGantiBukuTabungan::Tfr_EntryGantiBukuTabungan(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryGantiBukuTabungan"));
    setWindowTitle(QStringLiteral("Perubahan No Seri Buku Tabungan"));
    no_rekening = new QLineEdit(this);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setMaxLength(25);
    ForceLetterCase(no_rekening, LetterCase::Upper);
    bt_search_rek_tab = savingsui::PickButton(this, "bt_search_rek_tab");
    nm_nasabah = savingsui::ShownEdit(this, "nm_nasabah");
    alamat = savingsui::ShownEdit(this, "alamat");
    no_seri_lama = savingsui::ShownEdit(this, "no_seri_lama");
    no_seri_baru = new QLineEdit(this);
    no_seri_baru->setObjectName(QStringLiteral("no_seri_baru"));
    no_seri_baru->setMaxLength(25);
    ForceLetterCase(no_seri_baru, LetterCase::Upper);
    cb_jenis_ganti = new QComboBox(this);
    cb_jenis_ganti->setObjectName(QStringLiteral("cb_jenis_ganti"));
    // The chosen text itself is stored in jenis_ganti, so a changed wording here changes what new
    // history rows hold. HABIS, added first to the empty box, is what the teller gets without
    // choosing.
    cb_jenis_ganti->addItems({QStringLiteral("HABIS"), QStringLiteral("HILANG"), QStringLiteral("RUSAK")});
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Cancel"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("No. Rekening"), savingsui::Row(this, {{no_rekening, 1}, {bt_search_rek_tab, 0}}));
    form->addRow(QStringLiteral("Nama Nasabah"), nm_nasabah);
    form->addRow(QStringLiteral("Alamat"), alamat);
    form->addRow(QStringLiteral("No. Seri Lama"), no_seri_lama);
    form->addRow(QStringLiteral("No. Seri Baru"), no_seri_baru);
    form->addRow(QStringLiteral("Jenis Perubahan"), cb_jenis_ganti);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_save, bt_close}));
    // Leaving a field runs its check, so the customer shows before Save is pressed. Save does not
    // rely on that: it compares the number with loaded_ itself.
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    OnExit(no_seri_baru, [this] { no_seri_baruExit(); });
    connect(bt_search_rek_tab, &QToolButton::clicked, this, &Tfr_EntryGantiBukuTabungan::bt_search_rek_tabClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryGantiBukuTabungan::bt_saveClick);
    // Cancel goes straight to reject and leaves the Tag at 0 or 1, so the list keeps its rows.
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    // Set after FormCreate, so that nothing done while building the form counts as an edit.
    setTag(0);
}

// Fills the form only once the refusals are behind it, so a refused account leaves the fields,
// kode_integrasi_ and loaded_ as they were. A missing account returns false without a message, an
// unverified or closed one shows its own. Database errors pass through to the callers, which both
// catch them.
bool Tfr_EntryGantiBukuTabungan::readAccount(const QString& account)
{
    // The customer is joined from the left: an account whose nasabah_id finds no row still loads,
    // with an empty name and address.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT t.no_rekening, t.verifikasi, t.status, t.no_seri_buku, t.kode_integrasi, "
                                                           "IFNULL(n.nama_nasabah, '') AS nama_nasabah, IFNULL(n.alamat, '') AS alamat "
                                                           "FROM %1.tabung t LEFT JOIN %1.nasabah n ON n.nasabah_id = t.nasabah_id "
                                                           "WHERE t.no_rekening = :rek")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), account);
    q.openOrThrow();
    if (q.isEmpty())
        return false;
    if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return false;
    }
    const int status = q.integer(QStringLiteral("status"));
    if (status == 2 || status == 3) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah tidak aktif/ditutup...!"));
        return false;
    }
    no_rekening->setText(q.text(QStringLiteral("no_rekening")).trimmed());
    nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")).trimmed());
    alamat->setText(q.text(QStringLiteral("alamat")).trimmed());
    // Kept as stored, without trimming, because this text goes into the history row as the old
    // serial; bt_saveClick trims it only to compare.
    no_seri_lama->setText(q.text(QStringLiteral("no_seri_buku")));
    // A serial typed for the account before was checked against that account's group, so it does
    // not carry over.
    no_seri_baru->clear();
    kode_integrasi_ = q.text(QStringLiteral("kode_integrasi")).trimmed();
    // Read back from the field, not from the row: the field cuts its text at 25 characters, and it
    // is the field's text that no_rekeningExit and bt_saveClick compare with loaded_.
    loaded_ = no_rekening->text();
    setTag(1);
    return true;
}

// Loads the typed account when the field is left, and again from Save if needed. A number equal to
// loaded_ is skipped; otherwise merely passing through the field would read the account again and
// clear the new serial.
void Tfr_EntryGantiBukuTabungan::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty() || account == loaded_)
        return;
    // Cleared before the read: if the account is refused or the read fails, no former customer
    // stands beside the new number, and the empty loaded_ keeps Save from going on.
    loaded_.clear();
    for (QLineEdit* e : {nm_nasabah, alamat, no_seri_lama})
        e->clear();
    try {
        // Asked separately because readAccount says nothing about a missing account. The count
        // comes back as text, hence the comparison with "0".
        const QString exists = GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.tabung WHERE no_rekening=%2")
                                               .arg(DbName, QuotedStr(account)));
        if (exists == u"0") {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            no_rekening->setFocus();
            return;
        }
        if (!readAccount(account))
            no_rekening->setFocus();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryGantiBukuTabungan::bt_search_rek_tabClick()
{
    auto picker = std::make_unique<Tfr_DaftarTabungan>(this);
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // Both values are copied before reset(), since the query they come from belongs to the picker.
    const QString account = picker->MyQTabung.text(QStringLiteral("no_rekening")).trimmed();
    const int status = picker->MyQTabung.integer(QStringLiteral("status"));
    picker.reset();
    if (status == 2 || status == 3) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah tidak aktif...!"));
        return;
    }
    try {
        // On false the form keeps the account it had together with its loaded_, so nothing has to
        // be undone here.
        readAccount(account);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Looks only within kode_integrasi_, so readAccount has to come first: serial A1 used in group 01
// does not stop A1 in group 02. The loaded account is counted too, so its present serial also
// reads as taken.
bool Tfr_EntryGantiBukuTabungan::serialTaken(const QString& serial)
{
    try {
        return GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.tabung WHERE kode_integrasi=%2 AND no_seri_buku=%3")
                               .arg(DbName, QuotedStr(kode_integrasi_), QuotedStr(serial)))
            != u"0";
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return true;
    }
}

// An early answer for the teller, given without a lock: another teller may still take the serial
// afterwards. The check that decides runs inside the save's transaction.
void Tfr_EntryGantiBukuTabungan::no_seri_baruExit()
{
    const QString serial = no_seri_baru->text().trimmed();
    if (!serial.isEmpty() && serialTaken(serial)) {
        ShowMsg(2, QStringLiteral("Nomor Seri Buku tersebut sudah ada...!"));
        if (no_seri_baru->isEnabled() && no_seri_baru->isVisible())
            no_seri_baru->setFocus();
        return;
    }
    setTag(1);
}

void Tfr_EntryGantiBukuTabungan::bt_saveClick()
{
    const QString account = no_rekening->text().trimmed();
    // Copied before the account check below: a load there empties no_seri_baru, while this copy
    // keeps what was typed.
    const QString serial = no_seri_baru->text().trimmed();
    if (account.isEmpty()) {
        ShowMsg(2, QStringLiteral("No Rekening masih kosong...!"));
        return;
    }
    // A number typed and not yet left is checked as leaving it would.
    if (account != loaded_) {
        no_rekeningExit();
        // no_rekeningExit returns nothing, so loaded_ tells whether it succeeded. It has shown its
        // own message, hence the silent return.
        if (account != loaded_)
            return;
    }
    if (serial.isEmpty()) {
        ShowMsg(2, QStringLiteral("Kode seri buku baru belum di tentukan...!"));
        return;
    }
    // Compared without outer spaces on both sides, so "A1 " against "A1" is no change and no
    // approval is asked for it.
    if (serial == no_seri_lama->text().trimmed()) {
        ShowMsg(2, QStringLiteral("Nomor masih sama, tidak ada perubahan...!"));
        return;
    }
    // Asked only after the checks above, so an authoriser is not called for a form that would be
    // refused anyway.
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Ganti Buku Tabungan"));
    request->Label2->setText(QStringLiteral("Alasan Ganti Buku"));
    // These variables outlive this call, so they are set afresh before the request opens. A
    // passbook change moves no money, so the amount is a default Amount(). BatalPesan holds one
    // name=value pair per line.
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = QStringLiteral("RUBAH_NO_SERI_BUKU");
    BatalSubject = QStringLiteral("Ganti Buku Tabungan a/n:") + nm_nasabah->text();
    BatalPesan = QStringList{QStringLiteral("Transaksi=Ganti Buku Tabungan"), QStringLiteral("Tanggal Transaksi=") + LongDateId(SystemDate),
                             QStringLiteral("No. Rekening=") + account, QStringLiteral("Nama Nasabah=") + nm_nasabah->text(),
                             QStringLiteral("Alamat=") + alamat->text(), QStringLiteral("Nama Teller=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return;
    // Read while the request still exists, as its query goes with it.
    const QString approver = request->MyQDaftarOtorisasi.text(QStringLiteral("user_id")).trimmed();
    request.reset();
    // The teller who asks never approves his own request.
    if (approver.isEmpty() || approver == LoginUserId) {
        ShowMsg(2, QStringLiteral("User ID otorisator tidak valid, harap hubungi IT Support...!"));
        return;
    }
    const QString old = no_seri_lama->text();
    // An SQL call, not a value: it goes into the INSERT without quotes, so the server supplies the
    // time, while tgl_trans is the program's SystemDate.
    const QString jam = QStringLiteral("%1.get_jam()").arg(DbName);
    // The account and its group are locked and the serial checked again
    // inside the transaction that stores it; the new serial and its history
    // row commit together.
    QStringList script = NewScript();
    // The locks come first: a check made before them could be outdated by another teller's save
    // before the UPDATE runs.
    script << PostingLocks().tabung(account).statements();
    script << QStringLiteral("CALL %1.sp_tab_ganti_buku_cek(%2, %3);").arg(DbName, QuotedStr(account), QuotedStr(serial));
    script << QStringLiteral("UPDATE %1.tabung SET no_seri_buku=%2 WHERE no_rekening=%3;").arg(DbName, QuotedStr(serial), QuotedStr(account));
    // The old serial comes from the form because the UPDATE before this has already replaced it in
    // tabung; only kode_kantor is read from the row. One arg call fills in all the values and does
    // not search them for markers, so a serial containing "%2" stays as typed.
    script << QStringLiteral("INSERT INTO %1.`tab_buku_tabungan` (`no_rekening`, `no_seri_buku_lama`, `no_seri_buku_baru`, `tgl_trans`, "
                             "`jenis_ganti`, `kode_kantor`, `jam_trans`, `userid`) SELECT %2, %3, %4, %5, %6, kode_kantor, %7, %8 "
                             "FROM %1.tabung WHERE no_rekening=%2;")
                  .arg(DbName, QuotedStr(account), QuotedStr(old), QuotedStr(serial), SqlDate(SystemDate),
                       QuotedStr(cb_jenis_ganti->currentText()), jam, QuotedStr(LoginUserId));
    // Part of the same script, so the log entry is stored with the change or not at all.
    script << UserLogStatement(objectName(), QStringLiteral("Rubah No.Seri Buku Lama=") + old + QStringLiteral(" menjadi No.Seri Buku Baru=")
                                                 + serial + QStringLiteral(" nomor=") + account + QStringLiteral(" nama=")
                                                 + nm_nasabah->text())
                  + u';';
    SaveOptions options;
    options.errorFirst = true;
    // After a failed save the form stays open with its input. Pressing Save again repeats the
    // checks and asks for a new approval.
    if (!SaveScriptWithRetry(script, objectName(), options))
        return;
    // The list goes by this Tag, not by the dialog's result.
    setTag(2);
    accept();
}

// Sets up the query and the grid before calling FormCreate, which opens the one and hands it to
// the other. Called from a constructor, it reaches this class's FormCreate, not an override in a
// class derived from it.
Tfr_TransaksiGantiBukuTabungan::Tfr_TransaksiGantiBukuTabungan(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_TransaksiGantiBukuTabungan"));
    setWindowTitle(QStringLiteral("Transaksi Ganti Buku Tabungan"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    MyQBukuTabungan.setConnection(MainConnection());
    // The left joins keep a replacement in the list even if its account, customer or product row
    // is not found. Name and address are the customer's present ones, not those at the time of the
    // replacement.
    MyQBukuTabungan.setSql(QStringLiteral(
        "SELECT tbt.no_rekening, tbt.tgl_trans, tbt.no_seri_buku_lama, tbt.no_seri_buku_baru, tbt.jenis_ganti, ns.nama_nasabah, "
        "ns.alamat, tb.saldo_akhir, tb.tgl_register, tp.deskripsi_produk FROM %1.tab_buku_tabungan tbt "
        "LEFT JOIN %1.tabung tb ON tb.no_rekening = tbt.no_rekening LEFT JOIN %1.nasabah ns ON ns.nasabah_id = tb.nasabah_id "
        "LEFT JOIN %1.tab_produk tp ON tp.kode_produk = tb.kode_produk &WHERE &ORDER &LIMIT")
                               .arg(DbName));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The field names have to match the column names of the query, and the first entry is the
    // column 0 that FormCreate sorts by.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                         {QStringLiteral("no_seri_buku_lama"), QStringLiteral("No Seri Buku Lama")},
                         {QStringLiteral("no_seri_buku_baru"), QStringLiteral("No Seri Buku Baru")},
                         {QStringLiteral("jenis_ganti"), QStringLiteral("Jenis")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("tgl_register"), QStringLiteral("Tgl Register")},
                         {QStringLiteral("deskripsi_produk"), QStringLiteral("Nama Produk Tabungan")}});
    DBGrid1->setLook(SessionGridLook());
    DBGrid1->setSearchBox(Edit1);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    bt_ganti_buku = ScreenButton(this, "bt_ganti_buku", QStringLiteral("Ganti Buku"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_ganti_buku, bt_keluar}));
    resize(1000, 560);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_TransaksiGantiBukuTabungan::Edit1Change);
    connect(bt_ganti_buku, &QPushButton::clicked, this, &Tfr_TransaksiGantiBukuTabungan::bt_ganti_bukuClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void Tfr_TransaksiGantiBukuTabungan::FormCreate()
{
    Tfr_template::FormCreate();
    // Order text, sort column and ORDER macro have to name the same column. The bare no_rekening
    // is not ambiguous although tabung has one too, because ORDER BY looks among the selected
    // columns first.
    DBGrid1->setOrderText(QStringLiteral("no_rekening"));
    DBGrid1->setSortColumn(0);
    MyQBukuTabungan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY no_rekening"));
    // A failed open is reported, and the dialog still comes up with the query attached to its
    // grid.
    if (!MyQBukuTabungan.open())
        ShowMsg(2, MyQBukuTabungan.errorText());
    DBGrid1->setQuery(&MyQBukuTabungan);
}

// Jumps to the first row that starts with the typed text, ignoring case, among the rows already
// read. All account numbers are tried before any name: "bud" matches no number made of digits and
// lands on the first customer starting with "Bud". Without a match the current row stays.
void Tfr_TransaksiGantiBukuTabungan::Edit1Change()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        return;
    for (const char* field : {"no_rekening", "nama_nasabah"}) {
        const int column = MyQBukuTabungan.fieldIndex(QString::fromLatin1(field));
        for (int r = 0; column >= 0 && r < MyQBukuTabungan.rowCount(); ++r)
            if (MyQBukuTabungan.value(r, column).toString().startsWith(text, Qt::CaseInsensitive)) {
                DBGrid1->setCurrentRow(r);
                return;
            }
    }
}

void Tfr_TransaksiGantiBukuTabungan::bt_ganti_bukuClick()
{
    Tfr_EntryGantiBukuTabungan dialog(this);
    ExecModal(dialog);
    if (dialog.Tag() == 2) {
        // The query is run again and handed to the grid again, so that the new replacement shows.
        if (!MyQBukuTabungan.open())
            ShowMsg(2, MyQBukuTabungan.errorText());
        DBGrid1->setQuery(&MyQBukuTabungan);
    }
}
