/*
 * Lists the deposit accounts of one office and runs the work on them: entry, correction,
 * verification, deletion, balance reposting, regulator codes, remarks and prints. The list is one
 * statement whose macros the search fills, and the actions take the account of its current record.
 * Correction, verification and the remark lock the account, read its deposit and regulator rows
 * fresh into three queries, fill a dialog and write one script. They then unlock the account, and
 * the list is read again standing on it. A dialog that was accepted leaves with a Tag of 2.
 */
#include "deposit/MasterDataDeposito.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/DepositBalances.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "deposit/AmountFields.h"
#include "deposit/CertificatePrint.h"
#include "deposit/DepositAccountStore.h"
#include "deposit/EntryFormApolo1200.h"
#include "platform/grid/CellText.h"
#include "savings/EntryFormApolo.h"
#include "savings/EntryMasterDataTabungan.h"
#include "deposit/EntryMasterDataDeposito.h"
#include "deposit/PerubahanDataDeposito.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <memory>

using namespace deposit;

namespace {

const QString kMasterFormName = QStringLiteral("fr_MasterDataDeposito");
const QString kChangedElsewhere = QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!");
const QString kOtomatis = QStringLiteral("OTOMATIS");
const QString kEmpty = QStringLiteral("Data Masih Kosong !");

// The holder's address as the holder's legal-address choice names it.
QString addressExpression()
{
    // Builds the address of one column prefix: "ktp" gives na.ktp_alamat, na.ktp_rt and so on.
    // CONCAT yields NULL as soon as one part is NULL, while the CONCAT_WS branches below leave
    // NULL parts out.
    auto block = [](const QString& p) {
        return QStringLiteral("CONCAT(na.%1_alamat, ' RT.', na.%1_rt, ' RW.', na.%1_rw, ' Kel. ', na.%1_desa, ' Kec. ', "
                              "na.%1_kecamatan, ' ', na.%1_nama_kabupaten, ' ', na.%1_nama_provinsi, ' ', na.%1_kodepos)")
            .arg(p);
    };
    // The address row is left-joined, so na.nasabah_id is NULL for a holder without one, and the
    // address columns of nasabah itself are taken. A choice other than the three named, NULL
    // included, ends in the lain_ columns. The text relies on the aliases ns and na of the
    // statement it is put into.
    return QStringLiteral("CASE WHEN na.nasabah_id IS NULL THEN CONCAT_WS(' ', ns.alamat, ns.desa, ns.kecamatan, ns.kodepos) "
                          "WHEN ns.alamat_legal = 'KTP' THEN %1 WHEN ns.alamat_legal = 'SURAT' THEN %2 "
                          "WHEN ns.alamat_legal = 'KANTOR' THEN %3 "
                          "ELSE CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, na.lain_kode_pos) END")
        .arg(block(QStringLiteral("ktp")), block(QStringLiteral("surat")), block(QStringLiteral("kerja")));
}

// The caption without its mnemonic mark, "&Print" giving "Print", for use in dialog titles. text()
// returns a copy, so the button keeps its mark.
QString plainCaption(const QPushButton* b) { return b->text().remove(u'&'); }

// Accounts whose regulator row lacks its key code are shown in bold.
class MissingRegulatorDataDelegate : public QStyledItemDelegate {
public:
    // Holds a reference, not a copy: the bold marking follows whatever the list query holds at the
    // moment of painting.
    MissingRegulatorDataDelegate(zdb::SqlQuery& query, QObject* parent) : QStyledItemDelegate(parent), query_(query) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base fills the option first, font included; a bold set before this call could be
        // overwritten by it.
        QStyledItemDelegate::initStyleOption(option, index);
        const int row = index.row();
        // The row of the view is used directly as the row of the query, so an index beyond the
        // query's rows is left as it is.
        if (row < 0 || row >= query_.rowCount())
            return;
        // The code that counts depends on the kind of account: with abp = 1 the bank code of the
        // f1300 row, otherwise the holder group of the f1200 row. Both come through left joins, so
        // an account without the regulator row is marked just like one whose code is blank.
        const bool abp = query_.value(row, query_.fieldIndex(QStringLiteral("abp"))).toInt() == 1;
        const QString key = query_.value(row, query_.fieldIndex(abp ? QStringLiteral("apolo_sandi_bank")
                                                                    : QStringLiteral("apolo_gol_nasabah")))
                                .toString();
        if (key.trimmed().isEmpty())
            option->font.setBold(true);
    }

private:
    zdb::SqlQuery& query_;
};

}  // namespace

// Sets up the queries, the controls and the connections, and only then calls FormCreate, which
// needs all of them. The deposit list itself is not opened here; that happens with the first
// search.
Tfr_MasterDataDeposito::Tfr_MasterDataDeposito(QWidget* parent)
    : Tfr_template(parent),
      MyQDeposito(MainConnection()),
      MyQLapKodeKantor(MainConnection()),
      MyQTempDeposito(MainConnection()),
      MyQTempApolo(MainConnection()),
      MyQTempApolo1(MainConnection())
{
    setObjectName(kMasterFormName);
    setWindowTitle(QStringLiteral("Master Data Deposito"));
    setSizeGripEnabled(true);
    fr_MasterDataDeposito = this;
    MyQDeposito.setObjectName(QStringLiteral("MyQDeposito"));
    // The holder's name gets the joint holder only when type_join is not NULL: A and B with
    // type_join OR read "A OR B". The two regulator tables are joined for the code columns the
    // bold marking reads. Each join expects at most one row per account or customer; a second one
    // would list the account twice. The words with & are macros, filled later by FormCreate and
    // the search.
    MyQDeposito.setSql(
        QStringLiteral("SELECT dp.no_rekening, CONCAT(IFNULL(ns.nama_nasabah, ''), IF(dp.type_join IS NOT NULL, "
                       "CONCAT(' ', dp.type_join, ' ', IFNULL(ns2.nama_nasabah, '')), '')) AS nama_nasabah, %2 AS alamat, "
                       "dp.jml_deposito, dp.saldo_akhir_pokok, dp.saldo_akhir_bunga, dp.verifikasi, dp.no_rekening_tabungan, "
                       "dp.saldo_akhir_pajak, dp.saldo_akhir_titipan_pajak, dp.saldo_akhir_titipan, dp.saldo_akhir_titipan_pokok, "
                       "dp.no_alternatif, dp.tgl_registrasi, dp.tgl_mulai, dp.tgl_jt, dp.kode_kantor, dp.abp, "
                       "a1.golongan_nasabah AS apolo_gol_nasabah, a3.sandi_bank AS apolo_sandi_bank "
                       "FROM %1.deposito dp LEFT JOIN %1.apolo_f1200_deposito a1 ON a1.no_rekening = dp.no_rekening "
                       "LEFT JOIN %1.apolo_f1300_simpanan_bank_lain a3 ON a3.no_rekening = dp.no_rekening "
                       "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                       "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
                       "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = dp.nasabah_id "
                       "&WHERE &HAVING &ORDER &LIMIT")
            .arg(DbName, addressExpression()));
    // The &WHERE macro lets FormCreate narrow the offices to the user's own branch before the
    // query is opened.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama_kantor, "
                                           "nama_database, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi "
                                           "FROM %1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                                .arg(DbName));
    // The three reads share the parameter name :rek because loadAccount binds it in a loop over
    // them. A query added to that loop needs the same parameter.
    MyQTempDeposito.setSql(QStringLiteral("SELECT * FROM %1.deposito WHERE no_rekening = :rek").arg(DbName));
    MyQTempApolo.setSql(QStringLiteral("SELECT * FROM %1.apolo_f1200_deposito WHERE no_rekening = :rek").arg(DbName));
    MyQTempApolo1.setSql(QStringLiteral("SELECT * FROM %1.apolo_f1300_simpanan_bank_lain WHERE no_rekening = :rek").arg(DbName));

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("sPanel0"));
    lbl_judul = new QLabel(QStringLiteral("Master Data Deposito"), header);
    lbl_judul->setObjectName(QStringLiteral("lbl_judul"));
    QFont big = lbl_judul->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    lbl_judul->setFont(big);
    lbl_keterangan = new QLabel(
        QStringLiteral("Form Aplikasi ini digunakan untuk mengelola Data Rekening Deposito Data yang telah dimasukkan akan melalui "
                       "Verifikasi Data Oleh Head/Spv Operasional agar dapat ditransaksikan/diakses dari modul lain"),
        header);
    lbl_keterangan->setObjectName(QStringLiteral("lbl_keterangan"));
    lbl_keterangan->setWordWrap(true);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->addWidget(lbl_judul);
    headerLayout->addWidget(lbl_keterangan);

    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Search"));
    bt_search = entryui::Button(this, "bt_search", QStringLiteral("Search"));
    Label1 = new QLabel(QStringLiteral("Penandatangan Bilyet"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cb_tanda_tangan = entryui::Choice(this, "cb_tanda_tangan", {});
    cb_kantor = entryui::Choice(this, "cb_kantor", {});
    cb_kantor->setMinimumWidth(200);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    top->addWidget(Label1);
    top->addWidget(cb_tanda_tangan);
    top->addWidget(cb_kantor);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQDeposito);
    // The order of the columns matters, since other code addresses them by number: 2 and 3 are
    // name and address, which take the width changes, 4 is the registration date marked as sorted,
    // and 8 and 9 are the nominal and final balance that can be hidden. A column inserted before
    // them shifts those numbers.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("no_alternatif"), QStringLiteral("No. Bilyet")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("tgl_registrasi"), QStringLiteral("Tgl Registrasi")},
                         {QStringLiteral("tgl_mulai"), QStringLiteral("Tgl Valuta")},
                         {QStringLiteral("tgl_jt"), QStringLiteral("Tgl Jt. Tempo")},
                         {QStringLiteral("no_rekening_tabungan"), QStringLiteral("No Rek. Simpanan")},
                         {QStringLiteral("jml_deposito"), QStringLiteral("Nominal"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_akhir_pokok"), QStringLiteral("Saldo Akhir"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_akhir_bunga"), QStringLiteral("Akumulasi Bunga"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_akhir_pajak"), QStringLiteral("Akumulasi Pajak"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_akhir_titipan"), QStringLiteral("Akumulasi Titipan"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_akhir_titipan_pokok"), QStringLiteral("Akumulasi Titipan Pokok"),
                          zgrid::CellFormat::Amount},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral("-."));
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    // A view does not take ownership of the delegate set on it, so the grid is made its parent to
    // have it deleted.
    DBGrid1->setItemDelegate(new MissingRegulatorDataDelegate(MyQDeposito, DBGrid1));
    DBGrid1->setColumnWidth(2, 210);
    DBGrid1->setColumnWidth(3, 280);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption) {
        QPushButton* b = entryui::Button(this, name, QString::fromLatin1(caption));
        // A push button in a dialog is auto-default unless told otherwise, and Enter pressed in
        // the form could then click one of these, Delete among them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    bt_refresh = button("bt_refresh", "Refresh");
    bt_edit_keterangan = button("bt_edit_keterangan", "Keterangan");
    bt_edit_keterangan->setToolTip(QStringLiteral("Klik untuk Edit Keterangan"));
    bt_Apolo = button("bt_Apolo", "Apolo");
    bt_Apolo->setToolTip(QStringLiteral("Apolo"));
    bt_cell = button("bt_cell", "Cell Mode");
    bt_verifikasi = button("bt_verifikasi", "Verifikasi");
    bt_reposting = button("bt_reposting", "Reposting");
    bt_insert = button("bt_insert", "Insert");
    bt_edit = button("bt_edit", "Edit");
    bt_delete = button("bt_delete", "Delete");
    bt_desain = button("bt_desain", "Desain");
    bt_print2 = button("bt_print2", "&Print2");
    bt_print = button("bt_print", "&Print");
    buttons->addStretch(1);
    bt_close = button("bt_close", "&Close");

    // The certificate and the receipt, each in the two prints and the designer.
    using deposit::DepositDocument;
    using deposit::DocumentOutput;
    // Builds one two-entry menu for one kind of output. The output is captured by value because
    // the connections live on after this lambda and the constructor have returned.
    auto menu = [this](const char* name, const char* first, const char* second, DocumentOutput output) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        QAction* certificate = m->addAction(QStringLiteral("Bilyet Deposito"));
        certificate->setObjectName(QString::fromLatin1(first));
        QAction* receipt = m->addAction(QStringLiteral("Tanda Terima Deposito"));
        receipt->setObjectName(QString::fromLatin1(second));
        connect(certificate, &QAction::triggered, this, [this, output] { printDocument(DepositDocument::Certificate, output); });
        connect(receipt, &QAction::triggered, this, [this, output] { printDocument(DepositDocument::Receipt, output); });
        return m;
    };
    PopupMenu1 = menu("PopupMenu1", "pp_bilyet", "pp_tandaterima", DocumentOutput::Print);
    PopupMenuPrint2 = menu("PopupMenuPrint2", "BilyetDeposito1", "andaTerimaDeposito1", DocumentOutput::Print2);
    PopupMenuDesain = menu("PopupMenuDesain", "BilyetDeposito2", "TandaTerimaDeposito2", DocumentOutput::Design);
    connect(bt_print, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    connect(bt_print2, &QPushButton::clicked, this, [this] { PopupMenuPrint2->popup(QCursor::pos()); });
    connect(bt_desain, &QPushButton::clicked, this, [this] { PopupMenuDesain->popup(QCursor::pos()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(buttons);
    resize(1100, 600);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataDeposito::bt_searchClick);
    // activated is emitted for a choice made by the user only, so filling the box and selecting
    // the login office in FormCreate starts no search.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_MasterDataDeposito::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterDataDeposito::Edit1Change);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MasterDataDeposito::bt_refreshClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_MasterDataDeposito::bt_cellClick);
    connect(DBGrid1, &zgrid::DataGrid::cellRefused, this, [](const QString& message) {
        if (!message.isEmpty())
            ShowMsg(2, message);
    });
    // The list is read again after a cell's save, standing on the same account.
    connect(DBGrid1, &zgrid::DataGrid::cellSaved, this, [this](int row) {
        // The account number is taken before the search, because the row number may belong to
        // another account once the list has been read again. A row beyond the list gives an empty
        // text, which locate matches with the first row.
        const int column = MyQDeposito.fieldIndex(QStringLiteral("no_rekening"));
        const QString account = row < MyQDeposito.rowCount() ? MyQDeposito.value(row, column).toString() : QString();
        bt_searchClick();
        locate(account);
    });
    DBGrid1->installEventFilter(this);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MasterDataDeposito::bt_closeClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterDataDeposito::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataDeposito::bt_editClick);
    connect(bt_verifikasi, &QPushButton::clicked, this, &Tfr_MasterDataDeposito::bt_verifikasiClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterDataDeposito::bt_deleteClick);
    connect(bt_reposting, &QPushButton::clicked, this, &Tfr_MasterDataDeposito::bt_repostingClick);
    connect(bt_Apolo, &QPushButton::clicked, this, &Tfr_MasterDataDeposito::bt_ApoloClick);
    connect(bt_edit_keterangan, &QPushButton::clicked, this, &Tfr_MasterDataDeposito::bt_edit_keteranganClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this](int) { DBGrid1DblClick(); });
    // The order is kept in a member so that later searches, including the rereads after a save,
    // build their ORDER BY from it.
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int, const QString& order) { sortOrder_ = order; });
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    FormCreate();
}

Tfr_MasterDataDeposito::~Tfr_MasterDataDeposito()
{
    // Closed while the grid showing it is still alive: child widgets are deleted in the QWidget
    // destructor, which runs after the members, the queries among them, have been destroyed.
    MyQDeposito.close();
    if (fr_MasterDataDeposito == this)
        fr_MasterDataDeposito = nullptr;
}

// Prepares what depends on the user and the settings: the design button, the offices, the
// signatories, the visible balances and the first condition of the list. Without a connection it
// stops after the message, and the boxes stay unfilled.
void Tfr_MasterDataDeposito::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's run, before the controls exist
    ApplySessionLook(DBGrid1);
    bt_desain->setVisible(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT")));
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    QString branchHead;
    // The branch head is an extra signatory. A failed read is reported but does not stop the form:
    // the name stays empty and the box offers just the two signatories from the settings.
    try {
        branchHead = GetSQLValue(QStringLiteral("SELECT nama_pimpinan FROM %1.app_kode_kantor WHERE kode_cabang=%2 LIMIT 1")
                                     .arg(DbName, QuotedStr(LoginKodeCabang)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Users outside these groups get the offices of their own branch only. The macro has to be set
    // before the query is opened below.
    if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM")))
        MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang));
    if (MyQLapKodeKantor.open()) {
        entryui::FillLookup(cb_kantor, MyQLapKodeKantor);
        // The search filters on the key of this box, so the office selected here decides what the
        // first list shows.
        entryui::SelectKey(cb_kantor, LoginKodeKantor);
    } else {
        ShowMsg(2, MyQLapKodeKantor.errorText());
    }
    // The nominal and the final balance are shown only when the parameter is "YA", which is also
    // its default.
    const bool showBalances = GetParam(QStringLiteral("SHOW_SALDO_DEP_TELLER"), QStringLiteral("YA")) == u"YA";
    DBGrid1->setColumnVisible(8, showBalances);
    DBGrid1->setColumnVisible(9, showBalances);
    // The order is stated three times and has to agree: sortOrder_ goes into the statement, while
    // the order text and column 4, tgl_registrasi, tell the grid what it is sorted by.
    sortOrder_ = QStringLiteral("tgl_registrasi DESC");
    DBGrid1->setOrderText(sortOrder_);
    DBGrid1->setSortColumn(4);
    // The list starts with the day's new placements: an account whose tgl_mulai is the system date
    // and whose principal balance is 0 appears, one from the day before does not. The condition
    // also holds for searches, until Refresh clears it.
    MyQDeposito.setMacro(QStringLiteral("HAVING"),
                         QStringLiteral("HAVING saldo_akhir_pokok = 0 AND tgl_mulai = ") + SqlDate(SystemDate));
    cb_tanda_tangan->clear();
    cb_tanda_tangan->addItem(GetSetting(QStringLiteral("APP"), QStringLiteral("APP_NAMA_PIMPINAN1"), QStringLiteral("APP_NAMA_PIMPINAN1")));
    cb_tanda_tangan->addItem(GetSetting(QStringLiteral("APP"), QStringLiteral("APP_NAMA_PIMPINAN2"), QStringLiteral("APP_NAMA_PIMPINAN2")));
    if (!IsBlank(branchHead))
        cb_tanda_tangan->addItem(branchHead);
    cb_tanda_tangan->setCurrentIndex(0);
}

// The list is read on activation rather than in FormCreate, so a form activated again shows what
// has changed meanwhile.
void Tfr_MasterDataDeposito::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// The one place that opens the list. It fills WHERE from the office and the search text and ORDER
// from sortOrder_, and leaves HAVING as it finds it, so the condition set by FormCreate narrows
// searches too.
void Tfr_MasterDataDeposito::bt_searchClick()
{
    if (!MainConnectionUp())
        return;
    const QString office = entryui::KeyOf(cb_kantor);
    const QString text = Edit1->text().trimmed();
    QString where = QStringLiteral("WHERE dp.kode_kantor = :kantor");
    MyQDeposito.bindValue(QStringLiteral("kantor"), office);
    // The brackets keep the office condition in force for each of the alternatives; without them a
    // match on any but the first would bring in accounts of other offices. Searching ns2 finds an
    // account by its joint holder as well. Without a search text :cari does not occur in the
    // statement and is not bound.
    if (!text.isEmpty()) {
        where += QStringLiteral(" and (dp.no_rekening LIKE :cari or dp.no_alternatif LIKE :cari or ns.nama_nasabah LIKE :cari "
                                "or ns2.nama_nasabah LIKE :cari or ns.alamat LIKE :cari)");
        MyQDeposito.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    MyQDeposito.setMacro(QStringLiteral("WHERE"), where);
    MyQDeposito.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(sortOrder_));
    if (!MyQDeposito.open())
        ShowMsg(2, MyQDeposito.errorText());
}

// Searches while the user types, from four characters on, and again when the box is cleared. The
// length is taken of the trimmed text but the emptiness of the raw one: "abc " and a lone blank do
// nothing, "abcd" and a cleared box search. Shorter texts are searched with the Search button.
void Tfr_MasterDataDeposito::Edit1Change()
{
    const QString text = Edit1->text().trimmed();
    if (text.size() >= 4 || Edit1->text().isEmpty())
        bt_searchClick();
}

// Clears the condition on the day's placements, which only FormCreate sets, so later searches
// cover all dates. The office and the search text go on applying.
void Tfr_MasterDataDeposito::bt_refreshClick()
{
    MyQDeposito.setMacro(QStringLiteral("HAVING"), QString());
    bt_searchClick();
}

// The visible buttons decide what a double click means: correction comes before verification, and
// where neither button is shown nothing happens.
void Tfr_MasterDataDeposito::DBGrid1DblClick()
{
    if (bt_edit->isVisible())
        bt_editClick();
    else if (bt_verifikasi->isVisible())
        bt_verifikasiClick();
}

void Tfr_MasterDataDeposito::bt_cellClick()
{
    // Cell mode selects single cells (several, for copying with Ctrl+C) and,
    // where the screen edits accounts, the certificate number takes an
    // editor, its change saved as the edit saves the account. Dates, the
    // savings account that takes the interest and the amounts are changed
    // only through the dialog; names and addresses belong to the customer.
    cellMode_ = !cellMode_;
    // isVisibleTo asks whether the button would show once the form is shown, so the answer does
    // not depend on the form being on the screen at this moment. Both buttons must be available;
    // otherwise the field list is empty and cell mode serves for selecting and copying.
    const bool editable = bt_edit->isVisibleTo(this) && bt_insert->isVisibleTo(this);
    DBGrid1->setCellEditing(editable ? QStringList{QStringLiteral("no_alternatif")} : QStringList{},
                            [this](int row, const QString& field, const QString& text) { return saveCell(row, field, text); });
    DBGrid1->setCellMode(cellMode_);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Takes the copy key before the grid sees it and returns true, so the grid does not handle the
// same key a second time. All other events go to the base. With no cell selected the clipboard
// receives an empty text.
bool Tfr_MasterDataDeposito::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // The selected cells as text, one line per row, tabs between cells.
        QModelIndexList cells = DBGrid1->selectionModel()->selectedIndexes();
        // Indexes compare by row, then by column, and the separators below depend on that order,
        // as a selection need not come sorted. Cells in columns 1 and 3 of row 0 and column 1 of
        // row 2 give "a, tab, b, newline, c": unselected cells and rows leave no gap.
        std::sort(cells.begin(), cells.end());
        QString text;
        int row = -1;
        for (const QModelIndex& i : cells) {
            if (row >= 0)
                text += i.row() == row ? u'\t' : u'\n';
            text += DBGrid1->queryModel()->displayText(i.row(), i.column());
            row = i.row();
        }
        QApplication::clipboard()->setText(text);
        return true;
    }
    return Tfr_template::eventFilter(watched, event);
}

void Tfr_MasterDataDeposito::resizeEvent(QResizeEvent* e)
{
    Tfr_template::resizeEvent(e);
    // The name and address columns take the width gained or lost.
    if (lastWidth_ > 0) {
        // Widening from 1100 to 1201 gives 101 / 2 = 50 for each of the two columns, and the odd
        // pixel is not handed out. When shrinking, neither column goes below 60. A width is only
        // remembered, not applied, as long as there is no earlier one to compare with.
        const int half = (width() - lastWidth_) / 2;
        for (int c : {2, 3})
            DBGrid1->setColumnWidth(c, std::max(60, DBGrid1->columnWidth(c) + half));
    }
    lastWidth_ = width();
}

// ------------------------------------------------------------ shared steps

bool Tfr_MasterDataDeposito::refuseEmpty()
{
    // Returns true when the caller has to stop, the message having been shown. It asks for an open
    // query, at least one row and a current row, because the actions read their account from the
    // current record straight afterwards.
    if (MyQDeposito.isActive() && !MyQDeposito.isEmpty() && DBGrid1->currentRow() >= 0)
        return false;
    ShowMsg(2, kEmpty);
    return true;
}

void Tfr_MasterDataDeposito::printDocument(deposit::DepositDocument document, deposit::DocumentOutput output)
{
    if (!MyQDeposito.isActive() || MyQDeposito.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    // Disabled while the document runs, so a second click on Print does not start it again.
    bt_print->setEnabled(false);
    deposit::RunDepositDocument(this, document, output, currentAccount(), cb_tanda_tangan->currentText());
    bt_print->setEnabled(true);
}

// Reads the current record of the query, not the grid's row; saveCell therefore positions the
// query before calling it.
QString Tfr_MasterDataDeposito::currentAccount() const { return MyQDeposito.text(QStringLiteral("no_rekening")); }

// An account is locked once it has a transaction with my_kode_trans 100. Any answer but the text
// "0" counts as locked. When the parameter is not "Y" no account is locked by this test, so
// callers that must not touch a used account need a check of their own, as the deletion has.
bool Tfr_MasterDataDeposito::placementLocked(const QString& account)
{
    if (GetParam(QStringLiteral("LOCK_DEPOSITO_LIVE"), QStringLiteral("Y")) != u"Y")
        return false;
    return GetSQLValue(QStringLiteral("select count(*) as hasil from %1.deptrans where no_rekening=%2 and my_kode_trans=100")
                           .arg(DbName, QuotedStr(account)))
        != QStringLiteral("0");
}

// The lock is a named key, account 00123 giving "DEP00123", and unlockAccount has to build the
// same one. After true the caller must release it on each way out; after false the holder has been
// shown and there is nothing to release.
bool Tfr_MasterDataDeposito::lockAccount(const QString& account)
{
    const QString key = QStringLiteral("DEP") + account;
    if (LockRecord(key, 3))
        return true;
    ShowLockHolderWarning(key);
    return false;
}

void Tfr_MasterDataDeposito::unlockAccount(const QString& account) { UnlockRecord(QStringLiteral("DEP") + account); }

// Reads the account and its two regulator rows as they are now in the database, not as listed.
// Only the deposit row is required: an account has no need of both regulator rows, and readers of
// those queries test isEmpty first. After a failure some of the three may be open, until
// closeAccount or the next load.
bool Tfr_MasterDataDeposito::loadAccount(const QString& account)
{
    for (zdb::SqlQuery* q : {&MyQTempDeposito, &MyQTempApolo, &MyQTempApolo1}) {
        q->bindValue(QStringLiteral("rek"), account);
        if (!q->open()) {
            ShowMsg(2, q->errorText());
            return false;
        }
    }
    if (MyQTempDeposito.isEmpty()) {
        ShowMsg(2, kEmpty);
        return false;
    }
    return true;
}

void Tfr_MasterDataDeposito::closeAccount()
{
    for (zdb::SqlQuery* q : {&MyQTempDeposito, &MyQTempApolo, &MyQTempApolo1})
        q->close();
}

// Locks first and reads second, so the values read cannot be changed by another user of the same
// lock before the save. A failed read gives the lock back here, so false means that nothing is
// held.
bool Tfr_MasterDataDeposito::openAccount(const QString& account)
{
    if (!lockAccount(account))
        return false;
    if (loadAccount(account))
        return true;
    unlockAccount(account);
    return false;
}

// The closing counterpart of openAccount. The search comes before locate because it replaces the
// rows. An account that no longer meets the list's conditions is not found, and locate then
// changes nothing.
void Tfr_MasterDataDeposito::finishAccount(const QString& account)
{
    unlockAccount(account);
    closeAccount();
    bt_searchClick();
    locate(account);
}

// The log line is placed ahead of the change in the same script. Like the other statements of a
// script it has to end in a semicolon, which is added here.
QString Tfr_MasterDataDeposito::correctionLog(const QString& account, const QString& name) const
{
    return UserLogStatement(kMasterFormName, QStringLiteral("Koreksi Deposito nomor=") + account + QStringLiteral(" nama=") + name)
        + u';';
}

// The common way to write changes to an existing account: the opening statements of NewScript,
// then the caller's, with a question that names the account. The result tells whether it was
// saved. The insert builds its own options, since it has to react to a number that is already
// taken.
bool Tfr_MasterDataDeposito::save(const QStringList& statements, const QString& account)
{
    QStringList script = NewScript();
    script << statements;
    SaveOptions options;
    options.question = SaveQuestion::SimpanRek(account);
    options.errorFirst = true;
    return SaveScriptWithRetry(script, kMasterFormName, options);
}

// Stops at the first row whose number begins with the given text, ignoring case. An empty text
// stops at the first row, and without a match the current row stays as it is.
void Tfr_MasterDataDeposito::locate(const QString& account)
{
    for (int r = 0; r < MyQDeposito.rowCount(); ++r)
        if (MyQDeposito.value(r, MyQDeposito.fieldIndex(QStringLiteral("no_rekening"))).toString().startsWith(account, Qt::CaseInsensitive)) {
            DBGrid1->setCurrentRow(r);
            return;
        }
}

// A line edit cuts a text to its maximum length, also one set from code, so these limits must not
// be smaller than what is stored: a value shortened while the dialog is filled would be written
// back short. The joint holder's limit is set only for existing accounts.
void Tfr_MasterDataDeposito::setMaxLengths(Tfr_EntryMasterDataDeposito& d, bool withJoint)
{
    d.no_rekening->setMaxLength(20);
    d.no_bilyet->setMaxLength(20);
    d.no_alternatif->setMaxLength(25);
    d.kd_perk->setMaxLength(20);
    d.nasabah_id->setMaxLength(20);
    d.nm_nasabah->setMaxLength(210);
    d.alamat->setMaxLength(308);
    if (withJoint)
        d.nasabah_id2->setMaxLength(20);
    d.no_rek_simpanan->setMaxLength(20);
    d.no_rek_pemb->setMaxLength(20);
    d.keterangan1->setMaxLength(250);
    d.keterangan2->setMaxLength(250);
    d.sandi_hub_dengan_bank.code->setMaxLength(2);
    d.sandi_gol_nasabah.code->setMaxLength(3);
    d.sandi_kota_kab.code->setMaxLength(4);
    d.sandi_alasan_diblokir.code->setMaxLength(2);
    d.sandi_jenis_bank.code->setMaxLength(3);
    d.sandi_bank.code->setMaxLength(6);
}

void Tfr_MasterDataDeposito::makeViewOnly(Tfr_EntryMasterDataDeposito& d)
{
    // Around one activation only: a later activation (the showing) must
    // not take back what the caller enables afterwards.
    d.lbl_view_only->setEnabled(false);
    d.FormActivate();
    d.lbl_view_only->setEnabled(true);
    // These controls are switched off in addition to what the activation does. The verification
    // enables its box and the Save button after this method has returned, and that order has to be
    // kept.
    for (QWidget* w : std::initializer_list<QWidget*>{d.bt_search_kd_perk, d.bt_search_nasabah, d.cb_type_join, d.bt_search_nasabah2,
                                                      d.cb_perlakuan_bunga, d.cb_bunga_dihitung, d.cb_bunga_tiap_bulan,
                                                      d.cb_pokok_tiap_bulan, d.bt_search_rek_simpanan})
        w->setEnabled(false);
    d.bt_cancel->setEnabled(true);
}

// Fills the dialog from the three queries of loadAccount, except that the name and address come
// from the list. The list's current record must therefore be the same account. The order of the
// steps matters, because the exit and click methods called in between may set other fields.
void Tfr_MasterDataDeposito::fillDialog(Tfr_EntryMasterDataDeposito& d, bool verification)
{
    const zdb::SqlQuery& t = MyQTempDeposito;
    auto text = [&](const char* column) { return t.text(QString::fromLatin1(column)).trimmed(); };
    auto setCode = [](QLineEdit* e, const QString& v) { e->setText(v); };
    const bool abp = t.integer(QStringLiteral("abp")) == 1;

    // The regulator codes of the account's own form.
    if (!abp) {
        // An account without a regulator row gets empty codes instead of being refused. Each code
        // is followed by its exit method, as if the user had typed it and left the field.
        const zdb::SqlQuery& a = MyQTempApolo;
        auto code = [&](const char* c) { return a.isEmpty() ? QString() : a.text(QString::fromLatin1(c)); };
        setCode(d.sandi_hub_dengan_bank.code, code("hubungan_bank"));
        d.sandi_hub_dengan_bankExit();
        setCode(d.sandi_gol_nasabah.code, code("golongan_nasabah"));
        d.sandi_gol_nasabahExit();
        setCode(d.sandi_kota_kab.code, code("lokasi_nasabah"));
        d.sandi_kota_kabExit();
        setCode(d.sandi_alasan_diblokir.code, code("alasan_blokir"));
        d.sandi_alasan_diblokirExit();
    } else {
        const zdb::SqlQuery& a = MyQTempApolo1;
        auto code = [&](const char* c) { return a.isEmpty() ? QString() : a.text(QString::fromLatin1(c)); };
        setCode(d.sandi_jenis_bank.code, code("jenis_bank"));
        d.sandi_jenis_bankExit();
        setCode(d.sandi_bank.code, code("sandi_bank"));
        d.sandi_bankExit();
        setCode(d.sandi_hub_dengan_bank.code, code("hubungan_bank"));
        d.sandi_hub_dengan_bankExit();
        setCode(d.sandi_kota_kab.code, code("lokasi_bank"));
        d.sandi_kota_kabExit();
        setCode(d.sandi_alasan_diblokir.code, code("alasan_diblokir"));
        d.sandi_alasan_diblokirExit();
    }

    const bool otomatis = GetSetting(QStringLiteral("DEP"), QStringLiteral("DEP_VERIFIKASI_REKENING"), QString()) == kOtomatis;
    // A correction under automatic verification preselects the second entry whatever is stored.
    // The verification dialog shows the stored value in either mode, since that value is what it
    // decides on.
    d.cb_verifikasi->setCurrentIndex(!verification && otomatis ? 1 : d.cb_verifikasi->findText(text("verifikasi")));
    // The product's defaults are applied by the product exit, so the stored
    // rate, tax and term are put in after the codes.
    d.kode_integrasi.code->setText(text("kode_integrasi"));
    d.kode_integrasiExit();
    d.kode_kantor.code->setText(text("kode_kantor"));
    d.no_rekening->setText(text("no_rekening"));
    // An existing account keeps its number: the field is disabled before the office and product
    // exits run, and correctAccount also writes under the number it was called with, not the one
    // in the field.
    d.no_rekening->setEnabled(false);
    d.kode_kantorExit();
    d.kode_produk.code->setText(text("kode_produk"));
    d.kode_produkExit();
    d.no_bilyet->setText(text("no_alternatif"));
    d.no_alternatif->setText(text("no_alternatif_rek"));
    d.tgl_register->setDate(t.date(QStringLiteral("tgl_registrasi")));
    d.chk_ABP->setChecked(abp);
    d.chk_ABPClick();
    if (abp) {
        // The interbank codes were put in before the box arranged the fields.
        setCode(d.sandi_gol_nasabah.code, QString());
    } else if (!MyQTempApolo.isEmpty()) {
        // Put in a second time because chk_ABPClick has run since the codes were first filled.
        setCode(d.sandi_gol_nasabah.code, MyQTempApolo.text(QStringLiteral("golongan_nasabah")));
        d.sandi_gol_nasabahExit();
    }
    d.kd_perk->setText(text("kode_perk_abp"));
    d.jml_roll_over->setValue(t.integer(QStringLiteral("roll_over_ke")));
    d.jml_point->setValue(t.amount(QStringLiteral("point")).toDouble());
    d.jml_nominal->setAmount(t.amount(QStringLiteral("jml_deposito")));
    d.jml_biaya->setAmount(t.amount(QStringLiteral("biaya_transaksi")));
    d.jml_cashback->setAmount(t.amount(QStringLiteral("biaya_cashback")));
    d.nasabah_id->setText(text("nasabah_id"));
    d.nm_nasabah->setText(MyQDeposito.text(QStringLiteral("nama_nasabah")));
    d.alamat->setText(MyQDeposito.text(QStringLiteral("alamat")));
    // findText gives -1 for a stored text that is not in the box; the first entry is then taken
    // rather than none.
    d.cb_type_join->setCurrentIndex(std::max(0, d.cb_type_join->findText(text("type_join"))));
    d.nasabah_id2->setText(text("nasabah_id_join"));
    d.nm_nasabah2->setText(LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), text("nasabah_id_join"),
                                      QStringLiteral("nama_nasabah")));
    // Value date and term go in before the due date, so the stored due date has the last word even
    // if the dialog works one out from the other two.
    d.tgl_valuta->setDate(t.date(QStringLiteral("tgl_mulai")));
    d.jml_jangka_waktu->setValue(t.integer(QStringLiteral("jkw")));
    d.tgl_jt_tempo->setDate(t.date(QStringLiteral("tgl_jt")));
    d.jml_suku_bunga->setValue(t.amount(QStringLiteral("suku_bunga")).toDouble());
    d.jml_pph->setValue(t.amount(QStringLiteral("persen_pph")).toDouble());
    d.cb_bunga_dihitung->setCurrentIndex(text("harian_or_bulanan") == u"H" ? 1 : 0);
    d.cb_perlakuan_bunga->setCurrentIndex(0);
    // Both columns are stored counting from 1 while the boxes count from 0: a stored 2 selects
    // index 1, and a stored 0 gives -1, no selection.
    d.cb_bunga_tiap_bulan->setCurrentIndex(t.integer(QStringLiteral("tabung_or_titipan")) - 1);
    d.cb_pokok_tiap_bulan->setCurrentIndex(t.integer(QStringLiteral("aro")) - 1);
    d.jml_saldo_akhir->setAmount(t.amount(QStringLiteral("saldo_akhir_pokok")));
    d.status->setText(Tfr_EntryMasterDataTabungan::StatusLabel(t.integer(QStringLiteral("status_aktif"))));
    Tfr_EntryMasterDataDeposito::CodeTableField* groups[] = {&d.kode_group1, &d.kode_group2, &d.kode_group3,
                                                             &d.kode_group4, &d.kode_group5, &d.kode_group6};
    // The six codes are all in place before the first group exit runs, so an exit that looks at
    // another group finds the stored code there.
    for (int i = 0; i < 6; ++i)
        groups[i]->code->setText(t.text(QStringLiteral("kode_group%1").arg(i + 1)).trimmed());
    d.kode_group1Exit();
    d.kode_group2Exit();
    d.kode_group3Exit();
    d.kode_group4Exit();
    d.kode_group5Exit();
    d.kode_group6Exit();
    const QString savings = text("no_rekening_tabungan");
    d.no_rek_simpanan->setText(savings);
    // The exit is run only when there is a savings account; an empty number is a normal case and
    // has nothing to look up.
    if (!savings.isEmpty())
        d.no_rek_simpananExit();
    // The name beside the pledged loan is that of the loan's own customer, who need not be the
    // holder of the deposit. It is read directly, from the loan to its nasabah_id to the name.
    const QString loan = text("no_rek_jam_kredit");
    d.no_rek_pemb->setText(loan);
    if (!loan.isEmpty())
        d.nm_rek_pemb->setText(GetSQLValue(QStringLiteral("select nama_nasabah as hasil from %1.nasabah where nasabah_id in "
                                                          "(select nasabah_id from %1.kredit where no_rekening=%2)")
                                               .arg(DbName, QuotedStr(loan))));
    d.keterangan1->setText(t.text(QStringLiteral("keterangan")));
    d.keterangan2->setText(t.text(QStringLiteral("keterangan1")));
}

// ------------------------------------------------------------ insert, edit

namespace {

// The balance reported for the account is the one the dialog shows, which fillDialog took from
// saldo_akhir_pokok.
Amount amountOfBalance(const Tfr_EntryMasterDataDeposito& d)
{
    return AmountOf(d.jml_saldo_akhir);
}

// Combines the account record about to be saved with the codes in the dialog, so that the deposit
// row and the regulator row of one script agree on rate, nominal and due date. The codes of both
// kinds of account are copied, and abp tells which kind this is. The blocked amount is not set
// here; bt_ApoloClick is where it is asked for.
RegulatorRow regulatorRowOf(const AccountRecord& r, const Tfr_EntryMasterDataDeposito& d, const QString& officeCode,
                            Amount balance)
{
    RegulatorRow g;
    g.abp = r.abp;
    g.officeCode = officeCode;
    g.nasabah_id = r.nasabah_id;
    g.no_rekening = r.no_rekening;
    g.hubungan_bank = d.sandi_hub_dengan_bank.code->text().trimmed();
    g.golongan_nasabah = d.sandi_gol_nasabah.code->text().trimmed();
    g.lokasi = d.sandi_kota_kab.code->text().trimmed();
    g.alasan_blokir = d.sandi_alasan_diblokir.code->text().trimmed();
    g.jenis_bank = d.sandi_jenis_bank.code->text().trimmed();
    g.sandi_bank = d.sandi_bank.code->text().trimmed();
    g.tgl_mulai = r.tgl_registrasi;
    g.tgl_jatuh_tempo = r.tgl_jt;
    g.suku_bunga = r.suku_bunga;
    g.nominal = r.jml_deposito;
    g.jumlah = balance;
    return g;
}

}  // namespace

// Fills a new dialog with defaults and, once it is accepted, writes the log, the account and its
// regulator row in one script. No account lock is taken, as the number is new; a clash over the
// number is settled during the save.
void Tfr_MasterDataDeposito::bt_insertClick()
{
    auto d = std::make_unique<Tfr_EntryMasterDataDeposito>(this);
    d->sLabelCaption->setText(QStringLiteral("Entry Data Master Deposito"));
    d->setWindowTitle(QString());
    const bool otomatis = GetSetting(QStringLiteral("DEP"), QStringLiteral("DEP_VERIFIKASI_REKENING"), QString()) == kOtomatis;
    d->cb_verifikasi->setEnabled(false);
    d->cb_verifikasi->setCurrentIndex(otomatis ? 1 : 0);
    d->kode_kantor.code->setText(LoginKodeKantor);
    d->kode_kantorExit();
    d->tgl_register->setDate(SystemDate);
    d->tgl_valuta->setDate(SystemDate);
    // Without an ORDER BY this is whichever group the database returns first, offered as a default
    // that the user can replace.
    d->kode_group1.code->setText(GetSQLValue(QStringLiteral("select kode_group1 as hasil from %1.dep_kode_group1 limit 1").arg(DbName)));
    d->kode_group1Exit();
    d->kode_group3.code->setText(GetSQLValue(QStringLiteral("select kode_group3 as hasil from %1.dep_kode_group3 limit 1").arg(DbName)));
    d->kode_group3Exit();
    d->status->setText(Tfr_EntryMasterDataTabungan::StatusLabel(5));
    setMaxLengths(*d, false);
    // Each line pairs a code field with its parameter, the value used when the parameter is not
    // set, and the exit method to run. Without a stored parameter the first field gets "20", then
    // sandi_hub_dengan_bankExit runs as if the code had been typed. A new code field with a
    // default needs only another line.
    const struct {
        Tfr_EntryMasterDataDeposito::RegulatorField* field;
        const char* setting;
        const char* defaultValue;
        bool (Tfr_EntryMasterDataDeposito::*exit)();
    } defaults[] = {
        {&d->sandi_hub_dengan_bank, "DEP_APOLO_HUB_DENGAN_BANK_DEFAULT", "20", &Tfr_EntryMasterDataDeposito::sandi_hub_dengan_bankExit},
        {&d->sandi_gol_nasabah, "DEP_APOLO_GOL_NASABAH_DEFAULT", "875", &Tfr_EntryMasterDataDeposito::sandi_gol_nasabahExit},
        {&d->sandi_kota_kab, "DEP_APOLO_SANDI_DATI2_DEFAULT", "", &Tfr_EntryMasterDataDeposito::sandi_kota_kabExit},
        {&d->sandi_alasan_diblokir, "DEP_APOLO_ALASAN_DIBLOKIR_DEFAULT", "99", &Tfr_EntryMasterDataDeposito::sandi_alasan_diblokirExit},
        {&d->sandi_jenis_bank, "DEP_APOLO_JENIS_BANK_DEFAULT", "700", &Tfr_EntryMasterDataDeposito::sandi_jenis_bankExit},
        {&d->sandi_bank, "DEP_APOLO_SANDI_BANK_DEFAULT", "", &Tfr_EntryMasterDataDeposito::sandi_bankExit},
    };
    for (const auto& x : defaults) {
        x.field->code->setText(GetParam(QString::fromLatin1(x.setting), QString::fromLatin1(x.defaultValue)));
        ((*d).*(x.exit))();
    }
    d->chk_ABPClick();
    // The Tag is zeroed before the dialog is shown, so one closed without saving cannot be
    // mistaken for an accepted one, and nothing is written.
    d->setTag(0);
    ExecModal(*d);
    if (d->Tag() != 2)
        return;

    AccountRecord r = ReadAccountRecord(*d);
    // The same status as the label shown in the dialog. The userid stored next to it is what the
    // verification later compares with the login, to keep users from verifying their own entry.
    r.status_aktif = 5;
    r.userid = LoginUserId;
    const QString officeCode = GetOfficeSandi(entryui::KeyOf(cb_kantor));
    // Takes the record as a parameter so that the whole script can be built again for another
    // number: the log, the account and the regulator row each contain it.
    auto script = [&](const AccountRecord& record) {
        return QStringList{UserLogStatement(kMasterFormName, QStringLiteral("Tambah Deposito nomor=") + record.no_rekening
                                                           + QStringLiteral(" nama=") + d->nm_nasabah->text())
                               + u';',
                           InsertAccountStatement(record),
                           RegulatorRowStatement(regulatorRowOf(record, *d, officeCode, amountOfBalance(*d)),
                                                 RegulatorWrite::AccountInsert)};
    };
    QStringList statements = NewScript();
    statements << script(r);
    SaveOptions options;
    options.question = SaveQuestion::SimpanRek(r.no_rekening);
    options.errorFirst = true;
    // The proposed number taken meanwhile by another workstation: the save
    // takes the next one. A number typed by the user is never changed.
    options.mend = [&](const QString&, QStringList& s) {
        // Nothing is mended when the user typed the number, or when the number is still free and
        // the save thus failed for another reason. Otherwise, with a proposed 0105 now taken,
        // cb_produkClick proposes anew, say 0106, and the script is rebuilt from scratch with it.
        // True means that the script has been changed and can be tried again.
        if (r.no_rekening != d->proposedNumber()
            || GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.deposito WHERE no_rekening=%2").arg(DbName, QuotedStr(r.no_rekening)))
                   == QStringLiteral("0"))
            return false;
        d->cb_produkClick();
        r.no_rekening = d->no_rekening->text().trimmed();
        s = NewScript();
        s << script(r);
        return true;
    };
    SaveScriptWithRetry(statements, kMasterFormName, options);
    bt_searchClick();
    // The record is captured by reference in the mend step, so it carries the number finally used,
    // and the list goes to the account as saved.
    locate(r.no_rekening);
}

void Tfr_MasterDataDeposito::bt_editClick()
{
    if (refuseEmpty())
        return;
    // An empty change makes correctAccount show the dialog; saveCell passes one that works on the
    // dialog without showing it.
    correctAccount(currentAccount(), {});
}

// Serves both the edit dialog and the cell editor, so a cell is saved under the same lock, checks
// and statements as a full correction. NotOpened means that the lock or the read failed, Saved
// that the script went through, and Refused anything in between, such as a cancelled dialog. The
// text a change gives back is copied to refusal when the caller passes one.
Tfr_MasterDataDeposito::Correction Tfr_MasterDataDeposito::correctAccount(const QString& account, const DialogChange& change,
                                                                         QString* refusal)
{
    // The view-only master shows every account read-only, verified or not.
    const bool previewOnly = !bt_insert->isVisible();
    bool readOnly = previewOnly;
    // The view-only master skips this test and its message, as nothing can be changed there in any
    // case.
    if (!readOnly && placementLocked(account)) {
        ShowMsg(2, QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!"));
        readOnly = true;
    }
    if (!openAccount(account))
        return Correction::NotOpened;
    auto d = std::make_unique<Tfr_EntryMasterDataDeposito>(this);
    d->sLabelCaption->setText(plainCaption(bt_edit) + QStringLiteral(" Data Master Deposito"));
    d->setWindowTitle(QString());
    d->cb_verifikasi->setEnabled(false);
    const bool verified = MyQTempDeposito.text(QStringLiteral("verifikasi")).trimmed() == u"1";
    const bool otomatis = GetSetting(QStringLiteral("DEP"), QStringLiteral("DEP_VERIFIKASI_REKENING"), QString()) == kOtomatis;
    setMaxLengths(*d, true);
    fillDialog(*d, false);
    // Worked cases: the view-only master gives true; a verified account under manual verification
    // gives true; a verified account under automatic verification gives false while it has no
    // placement and true once it has one.
    const bool viewOnly = previewOnly || (verified && (readOnly || !otomatis));
    if (viewOnly) {
        // With readOnly set, either the placement message has already been shown or the form only
        // shows accounts, so no second explanation is needed.
        if (!readOnly)
            ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, tidak dapat dikoreksi...!"));
        d->bt_save->setEnabled(false);
        makeViewOnly(*d);
    }
    d->setTag(0);
    if (!change) {
        ExecModal(*d);
    } else if (!viewOnly && !readOnly) {
        // A cell is not changed on an account the dialog would only show
        // (its message is shown above).
        if (const auto refused = change(*d))
            if (refusal)
                *refusal = *refused;
    }
    Correction outcome = Correction::Refused;
    if (d->Tag() == 2) {
        AccountRecord r = ReadAccountRecord(*d);
        // The number and the active status are taken from the stored account, not from the dialog,
        // so a correction cannot move the data to another account or change its status. The
        // queries must still be open here, which is why closeAccount comes later.
        r.no_rekening = account;
        r.status_aktif = MyQTempDeposito.integer(QStringLiteral("status_aktif"));
        const QString officeCode = GetOfficeSandi(entryui::KeyOf(cb_kantor));
        if (save({correctionLog(account, d->nm_nasabah->text()),
                  UpdateAccountStatement(r),
                  RegulatorRowStatement(regulatorRowOf(r, *d, officeCode, amountOfBalance(*d)), RegulatorWrite::AccountEdit)},
                 account))
            outcome = Correction::Saved;
    }
    d.reset();
    if (change) {
        // The cell's list is read again once its editor has closed.
        unlockAccount(account);
        // Reading the list and returning to the account is then left to the grid's cellSaved
        // connection.
        closeAccount();
    } else {
        finishAccount(account);
    }
    return outcome;
}

// The grid's callback for a changed cell. No value means that it was saved, a text is the reason
// for the refusal, and an empty text is a refusal with nothing to add, for which the cellRefused
// handler shows no message.
std::optional<QString> Tfr_MasterDataDeposito::saveCell(int row, const QString& field, const QString& text)
{
    if (row < 0 || row >= MyQDeposito.rowCount())
        return QString();
    // currentAccount and the listed value below come from the query's current record, so the query
    // is first put on the edited row.
    MyQDeposito.setRecNo(row);
    const QString account = currentAccount();
    // Kept from the list for comparison with the value read fresh under the lock. If the list
    // shows A1 and the database now holds A2, the cell is refused and A2 stays.
    const QString listed = MyQDeposito.text(field);
    const auto change = [&](Tfr_EntryMasterDataDeposito& d) -> std::optional<QString> {
        // Another user changed this value after the list was read: his
        // value is not overwritten unseen.
        if (MyQTempDeposito.text(field) != listed)
            return kChangedElsewhere;
        // The list's "No. Bilyet" is the certificate number of the dialog.
        if (field != u"no_alternatif")
            return QString();
        // The text has to fit the dialog's own field, whose limit setMaxLengths has set before the
        // change runs. What does not fit is refused with a message, not cut.
        if (auto tooLong = zgrid::PutCellText(d.no_bilyet, zgrid::CellTitle(*DBGrid1->queryModel(), field), text.trimmed()))
            return tooLong;
        d.setTag(0);
        // Runs the dialog's own Save without showing it, so its checks apply to the cell too. A
        // Tag of 2 only says that the dialog accepted the data; correctAccount writes it
        // afterwards.
        d.bt_saveClick();
        return d.Tag() == 2 ? std::nullopt : std::optional<QString>(QString());
    };
    QString refusal;
    if (correctAccount(account, change, &refusal) == Correction::Saved)
        return std::nullopt;
    // Also reached when the account could not be locked or the save did not go through; the text
    // is then empty, unless the change gave a reason.
    return refusal;
}

// ------------------------------------------------------------ verification

void Tfr_MasterDataDeposito::bt_verifikasiClick()
{
    if (refuseEmpty())
        return;
    const QString account = currentAccount();
    // A placement does not rule out a first verification: below, it only keeps one already given
    // from being changed. The answer is therefore kept instead of ending the method here.
    const bool locked = placementLocked(account);
    if (locked)
        ShowMsg(2, QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!"));
    if (!openAccount(account))
        return;
    const bool verified = MyQTempDeposito.text(QStringLiteral("verifikasi")).trimmed() == u"1";
    // Maker and checker are two people: whoever entered the account does not
    // verify it.
    if (!verified && MyQTempDeposito.text(QStringLiteral("userid")).trimmed() == LoginUserId) {
        ShowMsg(2, QStringLiteral("Maaf, Rekening yang anda input sendiri tidak dapat anda verifikasi...!"));
        // Nothing was changed, so the account is released without reading the list again as
        // finishAccount would.
        unlockAccount(account);
        closeAccount();
        return;
    }
    auto d = std::make_unique<Tfr_EntryMasterDataDeposito>(this);
    d->sLabelCaption->setText(plainCaption(bt_verifikasi) + QStringLiteral(" Data Master Deposito"));
    d->setWindowTitle(QString());
    setMaxLengths(*d, true);
    fillDialog(*d, true);
    // First everything is made view-only, then the verification box and Save are opened again. The
    // other way round, makeViewOnly could close them once more.
    makeViewOnly(*d);
    d->cb_verifikasi->setEnabled(true);
    d->bt_save->setEnabled(true);
    if (locked && verified) {
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, tidak dapat dikoreksi...!"));
        d->cb_verifikasi->setEnabled(false);
        d->bt_save->setEnabled(false);
    }
    // A verified account without a placement keeps the box and Save enabled, so the verification
    // can be taken back. With a placement the box is disabled and Save hidden, and the dialog only
    // shows the account.
    if (verified) {
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi !"));
        DepositEntrySkipChecks = true;
        if (locked) {
            d->cb_verifikasi->setEnabled(false);
            d->bt_save->hide();
            ShowMsg(2, QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dirubah...!"));
        } else {
            d->cb_verifikasi->setEnabled(true);
            d->bt_save->setEnabled(true);
        }
    }
    d->bt_cancel->setEnabled(true);
    d->setTag(0);
    ExecModal(*d);
    if (d->Tag() == 2) {
        // Only the text "1" verifies; any other entry, or none, is written as "0". The update
        // touches this one column, so nothing else in the dialog reaches the database.
        const QString value = d->cb_verifikasi->currentText() == u"1" ? QStringLiteral("1") : QStringLiteral("0");
        save({correctionLog(account, d->nm_nasabah->text()),
              QStringLiteral("UPDATE %1.deposito SET VERIFIKASI = %2 WHERE NO_REKENING = %3;")
                  .arg(DbName, QuotedStr(value), QuotedStr(account))},
             account);
    }
    d.reset();
    finishAccount(account);
}

// ------------------------------------------------------------ deletion

void Tfr_MasterDataDeposito::bt_deleteClick()
{
    if (refuseEmpty())
        return;
    const QString account = currentAccount();
    const QString name = MyQDeposito.text(QStringLiteral("nama_nasabah"));
    if (placementLocked(account)) {
        ShowMsg(2, QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dihapus...!"));
        return;
    }
    // Under automatic verification new accounts are entered with the second verification entry
    // preselected, so a ban on deleting verified ones would catch accounts nobody has checked by
    // hand. It therefore holds only where verification is a separate step.
    if (GetSetting(QStringLiteral("DEP"), QStringLiteral("DEP_VERIFIKASI_REKENING"), QString()) != kOtomatis
        && MyQDeposito.text(QStringLiteral("verifikasi")).trimmed() == u"1") {
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !"));
        return;
    }
    if (!lockAccount(account))
        return;
    const QString used = QStringLiteral("`%1`.`deptrans`").arg(DbName);
    // Wider than placementLocked: it counts the account's transactions of any code and does not
    // depend on the parameter. It runs after the lock has been taken, and the lock must be given
    // back when it refuses.
    if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1 where no_rekening=%2").arg(used, QuotedStr(account))).toLongLong()
        > 0) {
        ShowMsg(2, QStringLiteral("Data sudah dipakai oleh system (") + used + QStringLiteral("), tidak dapat dihapus...!"));
        unlockAccount(account);
        return;
    }
    // The question is asked only when the account could still be read; one deleted by somebody
    // else in the meantime ends with the message of loadAccount.
    if (loadAccount(account) && ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?"))) {
        // Still only while no transaction has arrived meanwhile.
        save({UserLogStatement(kMasterFormName, QStringLiteral("Hapus Deposito nomor=") + account + QStringLiteral(" nama=") + name)
                  + u';',
              QStringLiteral("DELETE FROM %1.deposito WHERE no_rekening=%2 AND NOT EXISTS "
                             "(SELECT 1 FROM %1.deptrans t WHERE t.no_rekening=%2);")
                  .arg(DbName, QuotedStr(account))},
             account);
    }
    // Also the way out when the read failed or the user declined, since the lock is held in those
    // cases too. There is no locate, as after a deletion the account is no longer there.
    unlockAccount(account);
    closeAccount();
    bt_searchClick();
}

// ------------------------------------------------------------ re-posting

void Tfr_MasterDataDeposito::bt_repostingClick()
{
    if (refuseEmpty())
        return;
    DBGrid1->selectCurrentRowIfNone();
    if (!ShowMsg(3, QStringLiteral("Reposting Saldo Rekening yang terpilih ?")))
        return;
    // The numbers are copied before the loop because locate moves the current row while it runs.
    // The current account is remembered separately, to return to it after the reread.
    const QString current = currentAccount();
    const QList<int> rows = DBGrid1->selectedRows();
    QStringList accounts;
    for (int r : rows)
        accounts << MyQDeposito.value(r, MyQDeposito.fieldIndex(QStringLiteral("no_rekening"))).toString();
    sGauge1->setRange(0, int(accounts.size()));
    sGauge1->setValue(0);
    sGauge1->show();
    QStringList failed;
    for (const QString& account : accounts) {
        sGauge1->setValue(sGauge1->value() + 1);
        locate(account);
        // Lets the gauge and the grid repaint during the loop. Mouse and keyboard events are held
        // back, so no other action can start between two accounts.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // A failure does not stop the run. The closing message counts the accounts chosen and a
        // second one names the failures: with three chosen and one failing it says 3, then names
        // that one.
        if (!RecalcDepositBalance(account))
            failed << account;
    }
    bt_searchClick();
    locate(current);
    ShowMsg(1, QStringLiteral("Proses Reposting Saldo ") + QString::number(accounts.size())
                   + QStringLiteral(" rekening, telah selesai..."));
    if (!failed.isEmpty())
        ShowMsg(2, QStringLiteral("Reposting saldo gagal untuk rekening: ") + failed.join(QStringLiteral(", ")));
    DBGrid1->clearSelection();
    sGauge1->hide();
}

// ------------------------------------------------------------ regulator codes

void Tfr_MasterDataDeposito::bt_ApoloClick()
{
    if (refuseEmpty())
        return;
    const QString account = currentAccount();
    if (!loadAccount(account))
        return;
    const zdb::SqlQuery& t = MyQTempDeposito;
    const QString officeCode = GetOfficeSandi(t.text(QStringLiteral("kode_kantor")));
    // A deposit pledged for a loan is blocked for its whole nominal.
    const Amount blocked = IsBlank(t.text(QStringLiteral("no_rek_jam_kredit"))) ? Amount() : t.amount(QStringLiteral("jml_deposito"));
    // The account's part of the row comes from the stored deposit, not from a form. The codes are
    // added below, once the form has been saved.
    RegulatorRow g;
    g.abp = t.integer(QStringLiteral("abp")) == 1;
    g.officeCode = officeCode;
    g.nasabah_id = t.text(QStringLiteral("nasabah_id"));
    g.no_rekening = account;
    g.tgl_mulai = t.date(QStringLiteral("tgl_mulai"));
    g.tgl_jatuh_tempo = t.date(QStringLiteral("tgl_jt"));
    g.suku_bunga = t.amount(QStringLiteral("suku_bunga"));
    g.nominal = t.amount(QStringLiteral("jml_deposito"));
    g.nominal_diblokir = blocked;
    g.jumlah = t.amount(QStringLiteral("saldo_akhir_pokok"));
    // An account without a regulator row starts with empty codes, so the form can also be used to
    // enter them for the first time.
    auto stored = [](const zdb::SqlQuery& q, const char* column) {
        return q.isEmpty() ? QString() : q.text(QString::fromLatin1(column)).trimmed();
    };
    auto code = [](const savingsui::CodeField& f) { return f.code->text().trimmed(); };
    // The form shown with its codes checked; on Save the blocked amount taken.
    auto ask = [&](RegulatorFormDialog& f) {
        // The stored codes must already be in the form when this runs, because checkCodes looks at
        // them. The blocked amount is only a proposal: a pledged deposit of 50,000,000 starts with
        // that amount and an unpledged one with 0, and what the user leaves in the field is taken
        // over on Save.
        savingsui::SetAmount(f.jml_nominal_blokir, blocked);
        f.checkCodes();
        f.setTag(0);
        ExecModal(f);
        if (f.Tag() != 2)
            return false;
        g.nominal_diblokir = savingsui::AmountOf(f.jml_nominal_blokir);
        return true;
    };
    bool saved = false;
    // Each kind of account has its own form and its own regulator table. The codes are copied into
    // the row inside the block, because the form is deleted at its end.
    if (!g.abp) {
        auto f = std::make_unique<Tfr_EntryFormApolo1200>(this);
        f->sandi_hub_dengan_bank->setText(stored(MyQTempApolo, "hubungan_bank"));
        f->sandi_gol_nasabah->setText(stored(MyQTempApolo, "golongan_nasabah"));
        f->sandi_kota_kab->setText(stored(MyQTempApolo, "lokasi_nasabah"));
        f->sandi_alasan_diblokir->setText(stored(MyQTempApolo, "alasan_blokir"));
        saved = ask(*f);
        if (saved) {
            g.hubungan_bank = code(f->hubDenganBank);
            g.golongan_nasabah = code(f->golNasabah);
            g.lokasi = code(f->kotaKab);
            g.alasan_blokir = code(f->alasanDiblokir);
        }
    } else {
        auto f = std::make_unique<Tfr_EntryFormApolo1300>(this);
        f->sandi_jenis_bank->setText(stored(MyQTempApolo1, "jenis_bank"));
        f->sandi_bank->setText(stored(MyQTempApolo1, "sandi_bank"));
        f->sandi_lokasi_bank->setText(stored(MyQTempApolo1, "lokasi_bank"));
        f->sandi_simpanan_bank_lain->setText(stored(MyQTempApolo1, "jenis"));
        f->sandi_hub_dengan_bank->setText(stored(MyQTempApolo1, "hubungan_bank"));
        f->sandi_alasan_diblokir->setText(stored(MyQTempApolo1, "alasan_diblokir"));
        saved = ask(*f);
        if (saved) {
            g.jenis_bank = code(f->jenisBank);
            g.sandi_bank = code(f->sandiBank);
            g.lokasi = code(f->lokasiBank);
            g.hubungan_bank = code(f->hubDenganBank);
            g.alasan_blokir = code(f->alasanDiblokir);
        }
    }
    if (saved)
        save({RegulatorRowStatement(g, RegulatorWrite::CodesOnly)}, account);
    // Read again whether or not anything was saved, so that the bold marking follows the codes now
    // stored.
    bt_searchClick();
    locate(account);
}

// ------------------------------------------------------------ remark

void Tfr_MasterDataDeposito::bt_edit_keteranganClick()
{
    if (refuseEmpty())
        return;
    const QString account = currentAccount();
    // Neither the verification nor a placement is tested here, so the remark and the treatment of
    // the interest can be changed on accounts that are closed to correction.
    if (!openAccount(account))
        return;
    const zdb::SqlQuery& t = MyQTempDeposito;
    auto d = std::make_unique<Tfr_PerubahanDataDeposito>(this);
    d->setWindowTitle(QStringLiteral("Perubahan Data Master Deposito"));
    d->no_rekening->setText(account);
    d->nasabah_id->setText(t.text(QStringLiteral("nasabah_id")));
    d->nm_nasabah->setText(MyQDeposito.text(QStringLiteral("nama_nasabah")));
    d->cb_type_join->setCurrentIndex(std::max(0, d->cb_type_join->findText(t.text(QStringLiteral("type_join")).trimmed())));
    const QString joint = t.text(QStringLiteral("nasabah_id_join")).trimmed();
    d->nasabah_id2->setText(joint);
    d->nm_nasabah2->setText(LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), joint,
                                       QStringLiteral("nama_nasabah")));
    d->cb_bunga_tiap_bulan->setCurrentIndex(t.integer(QStringLiteral("tabung_or_titipan")) - 1);
    // This is the column keterangan1, which the entry dialog shows in its second remark field; the
    // column keterangan is not touched.
    d->keterangan->setPlainText(t.text(QStringLiteral("keterangan1")));
    // The memo takes at most what the column holds.
    connect(d->keterangan, &QPlainTextEdit::textChanged, d.get(), [memo = d->keterangan] {
        // setPlainText emits textChanged again, but that second call finds 250 characters and
        // stops, so this does not go on for ever. The stored text is put in before the connection
        // is made and is first checked when the user edits it. The dialog is the context object,
        // so the connection ends with it.
        if (memo->toPlainText().size() > 250)
            memo->setPlainText(memo->toPlainText().left(250));
    });
    d->setTag(0);
    ExecModal(*d);
    bool saved = false;
    if (d->Tag() == 2) {
        // All line ends are first reduced to one character and then widened, so that a pair
        // already there is not doubled: CR LF becomes LF and then CR LF again, where widening
        // alone would give CR CR LF.
        const QString memo = d->keterangan->toPlainText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
        // The index is written plus 1, undoing the minus 1 used when the box was filled: a stored
        // 2 is index 1 and goes back as 2.
        saved = save({UserLogStatement(kMasterFormName, QStringLiteral("Perubahan keterangan Deposito nomor=") + account
                                                      + QStringLiteral(" nama=") + d->nm_nasabah->text())
                          + u';',
                      QStringLiteral("UPDATE %1.deposito SET TABUNG_OR_TITIPAN = %2, KETERANGAN1 = %3 WHERE NO_REKENING = %4;")
                          .arg(DbName, QString::number(d->cb_bunga_tiap_bulan->currentIndex() + 1), QuotedStr(memo),
                               QuotedStr(account))},
                     account);
    }
    d.reset();
    // The lock is released and the list read before the closing message, so other users do not
    // wait for this one to confirm it.
    finishAccount(account);
    if (saved)
        ShowMsg(1, QStringLiteral("Data sudah disimpan..."));
}
