/*
 * Runs the register of one kind of loan partner: a paged, searchable list over an entry panel that
 * adds or edits a row of kre_kode_group5, plus a pick mode that hands a chosen partner back to its
 * caller. The constructor builds the widgets and fills the code lists; setKind must then fix the
 * kind before openKindList or a search fills the query's WHERE and ORDER macros and lets the pager
 * load. An open entry is described by adding_, editedKode_ and changed_, which the add and edit
 * buttons set and the save reads to choose between INSERT and UPDATE. The list, the column names
 * and the values of a write are kept in separate places that have to agree with each other.
 */
#include "loan/origination/MasterDataMB.h"
#include "loan/rules/GroupRules.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "platform/grid/GridSql.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/PartnerRegister.h"
#include "loan/origination/LapDaftarMitra.h"
#include "loan/origination/OriginationSupport.h"
#include "loan/rules/PartnerRules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace {

// %1 takes the schema name, while &WHERE, &ORDER and &LIMIT are macros filled at run time. The
// filters and default orders elsewhere name g.kode_group5, g.deskripsi_group5, g.flg_aktif and
// g.jenis_mitra, so the alias g has to stay.
const QString kPartnerListSql = QStringLiteral(
    "SELECT g.kode_group5 AS kode, g.deskripsi_group5 AS nama, g.flg_aktif, "
    "CONCAT(g.alamat_group5, ' KEL : ', g.desa_group5, ' KEC : ', g.kecamatan_group5) AS alamat, "
    "CONCAT('TELP : ', g.telpon_group5, ' HP : ', g.hp_group5) AS telp, g.jenis_id_group5, g.no_id_group5 "
    "FROM %1.kre_kode_group5 g\n&WHERE\n&ORDER\n&LIMIT");

// A value of the entry as a literal (connection-safe quoting).
QString partnerLiteral(const QString& value) { return QuotedStr(value); }
// An invalid date becomes the bare keyword NULL, without quotes, so the result can be placed
// directly into a VALUES or SET list.
QString partnerDate(const QDate& d) { return d.isValid() ? SqlDate(d) : QStringLiteral("NULL"); }

// The empty date of a row that has none (shown blank, refused at save).
const QDate kNoPartnerDate = PartnerNoDate();

// Selects by the code held as item data, not by the text shown. A code that is not in the box
// gives index -1, which leaves nothing selected; values() then reads the box as empty text.
void selectCode(QComboBox* box, const QString& value)
{
    const int i = box->findData(value);
    box->setCurrentIndex(i);
}

}  // namespace

// Finds the partner kind that belongs to a group-4 code. The rule asks for its codes through the
// callback, so each one comes from a parameter with the rule's own default behind it. When the
// rule finds no kind, the answer is MB.
QString PartnerKindOfGroup4(const QString& kode_group4)
{
    const auto kind = loan::rules::PartnerKindForGroup4(kode_group4, [](const loan::rules::PartnerSource& s) {
        return GetParam(QString::fromLatin1(s.setting), QString::fromLatin1(s.defaultCode));
    });
    return kind.value_or(QStringLiteral("MB"));
}

// The order matters: the grid and pager made in buildLayout need the query, and FormCreate fills
// boxes and sets a page size on objects that buildLayout has just made. Called from a constructor,
// FormCreate runs this class's version even if a subclass overrides it.
Tfr_MasterDataMB::Tfr_MasterDataMB(QWidget* parent)
    : Tfr_template(parent), MyQMasterData(MainConnection())
{
    setObjectName(QStringLiteral("fr_MasterDataMB"));
    setSizeGripEnabled(true);
    fr_MasterDataMB = this;
    MyQMasterData.setObjectName(QStringLiteral("MyQMasterData"));
    buildLayout();
    FormCreate();
}

// Creates the widgets, lays them out and connects them; no data is read yet. The names given to
// the text fields double as column names, because loadRow fetches many of them by object name, so
// renaming a field here breaks its loading.
void Tfr_MasterDataMB::buildLayout()
{
    QHBoxLayout* search = MakePartnerSearch(this, txt_search, bt_search, chk_filter_aktif);

    // The caption is whatever nameCaption_ holds at construction; setKind later replaces it in the
    // grid title, the label and the hint.
    DbGrid1 = MakePartnerList(this, MyQMasterData, txt_search, nameCaption_, {"telp", "jenis_id_group5", "no_id_group5"});

    panel_edit = new QWidget(this);
    panel_edit->setObjectName(QStringLiteral("panel_edit"));
    // Caption, field and one more cell a field; each text field as wide as
    // its column.
    PartnerEntry entry(panel_edit, 3, [this] { markChanged(); });
    auto place = [&](const QString& caption, QWidget* w, QWidget* extra = nullptr) { return entry.place(caption, w, extra); };
    // QLineEdit applies its maximum length to setText as well as to typing, so a loaded value
    // longer than the limit is cut and would be saved that way. Widen the number here when the
    // column is widened.
    auto edit = [&](const char* name, const QString& hint, int width, bool digits = false) {
        QLineEdit* e = entry.edit(name, hint, digits ? PartnerEntry::Input::Digits : PartnerEntry::Input::Upper);
        e->setMaxLength(width);
        return e;
    };
    auto combo = [&](const char* name, const QString& hint) { return entry.combo(name, hint); };
    auto date = [&](const char* name) { return entry.date(name); };
    auto check = [&](const char* name, const QString& caption) { return entry.check(name, caption); };
    auto picker = [&](const char* name) { return entry.picker(name); };

    kode_group5 = edit("kode_group5", QStringLiteral("Kode"), 20);
    place(QStringLiteral("Kode"), kode_group5);
    deskripsi_group5 = edit("deskripsi_group5", nameCaption_, 100);
    lbl_nama = place(nameCaption_, deskripsi_group5);
    flg_aktif = check("flg_aktif", QStringLiteral("Aktif"));
    kode_kantor = combo("kode_kantor", QStringLiteral("Kode Kantor"));
    place(QStringLiteral("Kantor"), kode_kantor, flg_aktif);
    jenis_id_group5 = combo("jenis_id_group5", QStringLiteral("Jenis ID"));
    // The order counts: loadRow picks index 1 for SIM and index 0 for everything else, and
    // fillDefaults starts a new entry on index 0. The text itself is what gets stored.
    jenis_id_group5->addItems({QStringLiteral("KTP"), QStringLiteral("SIM")});
    place(QStringLiteral("Jenis ID"), jenis_id_group5);
    no_id_group5 = edit("no_id_group5", QStringLiteral("No ID"), 30, true);
    place(QStringLiteral("No ID"), no_id_group5);
    alamat_group5 = edit("alamat_group5", QStringLiteral("Alamat"), 200);
    place(QStringLiteral("Alamat"), alamat_group5);
    rt_group5 = edit("rt_group5", QStringLiteral("RT"), 4, true);
    place(QStringLiteral("RT"), rt_group5);
    rw_group5 = edit("rw_group5", QStringLiteral("RW"), 4, true);
    place(QStringLiteral("RW"), rw_group5);
    desa_group5 = edit("desa_group5", QStringLiteral("Kelurahan"), 50);
    place(QStringLiteral("Kelurahan"), desa_group5);
    kecamatan_group5 = edit("kecamatan_group5", QStringLiteral("Kecamatan"), 50);
    place(QStringLiteral("Kecamatan"), kecamatan_group5);
    kota_kab_group5 = combo("kota_kab_group5", QStringLiteral("Kota/Kabupaten"));
    place(QStringLiteral("Kota/Kab"), kota_kab_group5);
    propinsi_group5 = combo("propinsi_group5", QStringLiteral("Propinsi"));
    place(QStringLiteral("Propinsi"), propinsi_group5);
    telpon_group5 = edit("telpon_group5", QStringLiteral("Telpon"), 50, true);
    place(QStringLiteral("Telpon"), telpon_group5);
    hp_group5 = edit("hp_group5", QStringLiteral("HP"), 50, true);
    place(QStringLiteral("HP"), hp_group5);
    fax_group5 = edit("fax_group5", QStringLiteral("Fax"), 50, true);
    place(QStringLiteral("Fax"), fax_group5);
    kodepos_group5 = edit("kodepos_group5", QStringLiteral("Kode Pos"), 5, true);
    place(QStringLiteral("Kode Pos"), kodepos_group5);
    jenis_kelamin = combo("jenis_kelamin", QStringLiteral("Jenis Kelamin"));
    // The box shows the long label but stores the letter kept as item data, so choosing \"L -
    // Laki-laki\" writes L.
    jenis_kelamin->addItem(QStringLiteral("L - Laki-laki"), QStringLiteral("L"));
    jenis_kelamin->addItem(QStringLiteral("P - Perempuan"), QStringLiteral("P"));
    place(QStringLiteral("Jenis Kelamin"), jenis_kelamin);
    tempatlahir = edit("tempatlahir", QStringLiteral("Tempat Lahir"), 50);
    place(QStringLiteral("Tempat Lahir"), tempatlahir);
    tgllahir = date("tgllahir");
    place(QStringLiteral("Tanggal Lahir"), tgllahir);
    masa_berlaku_ktp = date("masa_berlaku_ktp");
    flag_masa_berlaku = check("flag_masa_berlaku", QStringLiteral("Berlaku Seumur Hidup"));
    place(QStringLiteral("Masa Berlaku ID"), masa_berlaku_ktp, flag_masa_berlaku);
    kode_agama = combo("kode_agama", QStringLiteral("Agama"));
    // These texts are themselves the stored values, matched with findText on loading. A stored
    // value spelled differently leaves the box unselected, and saving then writes empty text for
    // it.
    kode_agama->addItems({QStringLiteral("ISLAM"), QStringLiteral("KATHOLIK"), QStringLiteral("KRISTEN"),
                          QStringLiteral("HINDU"), QStringLiteral("BUDHA"), QStringLiteral("LAIN2 KEPERCAYAAN")});
    place(QStringLiteral("Agama"), kode_agama);
    tgl_register = date("tgl_register");
    place(QStringLiteral("Tanggal Register"), tgl_register);
    kode_group2 = edit("kode_group2", QStringLiteral("Account Officer Upline"), 200);
    // Filled by the picker or loadRow as code and description together, hence the generous width.
    // Typing is blocked because values() has to get the code back out through PickedCode. The
    // community and sales officer fields work the same way.
    kode_group2->setReadOnly(true);
    bt_group2 = picker("bt_group2");
    lbl_group2 = place(QStringLiteral("Account Officer Upline"), kode_group2, bt_group2);
    kode_komunitas = edit("kode_komunitas", QStringLiteral("Nama Komunitas"), 200);
    kode_komunitas->setReadOnly(true);
    bt_group_komunitas = picker("bt_group_komunitas");
    lbl_komunitas = place(QStringLiteral("Nama Komunitas"), kode_komunitas, bt_group_komunitas);
    ketua = check("ketua", QStringLiteral("Ketua Komunitas"));
    kode_segmentasi = combo("kode_segmentasi", QStringLiteral("Segmentasi"));
    place(QStringLiteral("Segmentasi"), kode_segmentasi, ketua);
    posisi_pekerjaan = edit("posisi_pekerjaan", QStringLiteral("Posisi Pekerjaan"), 100);
    place(QStringLiteral("Posisi Pekerjaan"), posisi_pekerjaan);
    nama_perusahaan = edit("nama_perusahaan", QStringLiteral("Nama Perusahaan"), 150);
    place(QStringLiteral("Nama Perusahaan"), nama_perusahaan);
    no_rekening = edit("no_rekening", QStringLiteral("No Rekening"), 30, true);
    place(QStringLiteral("No Rekening"), no_rekening);
    kode_bank = edit("kode_bank", QStringLiteral("Kode Bank"), 10);
    place(QStringLiteral("Kode Bank"), kode_bank);
    nama_rekening = edit("nama_rekening", QStringLiteral("Nama Rekening"), 150);
    place(QStringLiteral("Nama Rekening"), nama_rekening);
    npwp = edit("npwp", QStringLiteral("NPWP"), 30, true);
    place(QStringLiteral("NPWP"), npwp);
    kode_so = edit("kode_so", QStringLiteral("Sales Officer Upline"), 200);
    kode_so->setReadOnly(true);
    bt_kre_kode_so = picker("bt_kre_kode_so");
    place(QStringLiteral("Sales Officer Upline"), kode_so, bt_kre_kode_so);
    bt_save = ScreenButton(panel_edit, "bt_save", QStringLiteral("Save"));
    bt_close = ScreenButton(panel_edit, "bt_close", QStringLiteral("Cancel"));
    entry.grid()->addLayout(ButtonRow({bt_save, bt_close}), entry.row() + 1, 0, 1, 6);
    // The dialog starts in browsing state; setBrowsing(false) brings the panel up.
    panel_edit->hide();

    bt_pilih = ScreenButton(this, "bt_pilih", QStringLiteral("Pilih"));
    // Hidden for ordinary register use; PickPartner shows it and hides the edit button instead.
    bt_pilih->hide();
    bt_tambah = ScreenButton(this, "bt_tambah", QStringLiteral("Tambah"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_switch = ScreenButton(this, "bt_switch", QStringLiteral("Switch Kode Mitra"));
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("Laporan Daftar Register"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("&Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DbGrid1, 1);
    layout->addWidget(panel_edit);
    layout->addLayout(ButtonRow({bt_pilih, bt_tambah, bt_edit, bt_switch, bt_print, bt_keluar}));
    resize(900, 560);

    // textChanged also fires when code sets the text, which PickPartner relies on to search for
    // the current code.
    connect(txt_search, &QLineEdit::textChanged, this, &Tfr_MasterDataMB::txt_searchChange);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataMB::bt_searchClick);
    connect(chk_filter_aktif, &QCheckBox::clicked, this, &Tfr_MasterDataMB::bt_searchClick);
    connect(DbGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this] {
        // A double click edits in the register and picks in pick mode. isHidden asks whether the
        // button was hidden explicitly, so the answer does not depend on whether the dialog itself
        // is on screen.
        if (!bt_edit->isHidden())
            bt_editClick();
        else
            bt_pilihClick();
    });
    connect(bt_tambah, &QPushButton::clicked, this, &Tfr_MasterDataMB::bt_tambahClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataMB::bt_editClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_MasterDataMB::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MasterDataMB::bt_closeClick);
    connect(bt_pilih, &QPushButton::clicked, this, &Tfr_MasterDataMB::bt_pilihClick);
    connect(bt_switch, &QPushButton::clicked, this, &Tfr_MasterDataMB::bt_switchClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_MasterDataMB::bt_printClick);
    // reject ends in done(), so this button passes the same check for an unsaved entry as the
    // other ways of leaving.
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    connect(bt_group2, &QToolButton::clicked, this, &Tfr_MasterDataMB::bt_group2Click);
    connect(bt_group_komunitas, &QToolButton::clicked, this, &Tfr_MasterDataMB::bt_group_komunitasClick);
    connect(bt_kre_kode_so, &QToolButton::clicked, this, &Tfr_MasterDataMB::bt_kre_kode_soClick);

    // Made last because it needs the finished grid. It reloads through reopen(), so a page that
    // fails to load shows its error there and reports false.
    pager_ = new GridPager(DbGrid1, MyQMasterData, offset_, [this] { return reopen(); });
}

// Loads what the dialog needs before a kind is known. The four code lists share one try block: the
// first one that fails skips those after it, shows the error and leaves the dialog usable with the
// lists filled so far.
void Tfr_MasterDataMB::FormCreate()
{
    Tfr_template::FormCreate();
    MyQMasterData.setSql(kPartnerListSql.arg(DbName));
    try {
        FillCodeList(kode_kantor, QStringLiteral("SELECT kode_kantor AS kode, nama_kantor AS nama FROM %1.app_kode_kantor "
                                                 "ORDER BY kode_kantor").arg(DbName));
        FillCodeList(kota_kab_group5, QStringLiteral("SELECT kode_dati AS kode, deskripsi_kode_dati AS nama FROM %1.css_kode_dati "
                                                     "ORDER BY kode_dati").arg(DbName));
        FillCodeList(propinsi_group5, QStringLiteral("SELECT kode_provinsi AS kode, nama_provinsi AS nama FROM "
                                                     "%1.css_kode_propvinsi ORDER BY kode_provinsi").arg(DbName));
        FillCodeList(kode_segmentasi, QStringLiteral("SELECT id AS kode, nama_segmentasi_detail AS nama FROM "
                                                     "%1.mitra_kode_segmentasi ORDER BY id").arg(DbName));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Has to follow the filling of the list, since a code can be selected only once its item
    // exists.
    selectCode(kode_segmentasi, QStringLiteral("001"));
    // Required inputs, named in the refusal by their hints.
    for (QWidget* w : std::initializer_list<QWidget*>{deskripsi_group5, kode_group5, jenis_id_group5, alamat_group5,
                                                      kota_kab_group5, propinsi_group5, telpon_group5, no_id_group5,
                                                      tempatlahir, kode_kantor, kode_segmentasi})
        setTag(w, 1);
    // The community fields start hidden and not required; showCommunity(true) turns both around.
    showCommunity(false);
    bt_switch->setVisible(IsUserInGroup(LoginUser, QStringLiteral("IT")));
    // The limit is kept as text. Text that is no number converts to 0, and qMax raises that to 1,
    // so a page holds at least one row: \"50\" gives 50, \"\" gives 1.
    pager_->pageSize = qMax(1, MaxLimitRow.toInt());
}

// Stores the kind and adapts the captions, but does not reload: a list already on screen stays as
// it was until openKindList or a search runs. For MM the upline is hidden, not dropped, as
// values() reads kode_group2 whatever the kind.
void Tfr_MasterDataMB::setKind(const QString& jenis_mitra, const QString& nameCaption)
{
    jenis_mitra_ = jenis_mitra;
    nameCaption_ = nameCaption;
    // Column 1 of the list is the partner's name, the second column of the SELECT.
    DbGrid1->setTitle(1, nameCaption);
    lbl_nama->setText(nameCaption);
    deskripsi_group5->setToolTip(nameCaption);
    // Marketing partners have no account-officer upline.
    const bool upline = jenis_mitra != u"MM";
    lbl_group2->setVisible(upline);
    kode_group2->setVisible(upline);
    bt_group2->setVisible(upline);
}

// Visibility and the required tag change together. A field that stayed required while hidden would
// block the save with an input the user cannot reach.
void Tfr_MasterDataMB::showCommunity(bool on)
{
    communityRequired_ = on;
    lbl_komunitas->setVisible(on);
    kode_komunitas->setVisible(on);
    bt_group_komunitas->setVisible(on);
    ketua->setVisible(on);
    setTag(kode_komunitas, on ? 1 : 0);
}

// Runs the query again with the macros and bindings as they stand, so a save or switch refreshes
// the present view without rebuilding the search. A failure is shown here; callers get false and
// need not show it again.
bool Tfr_MasterDataMB::reopen()
{
    if (MyQMasterData.open())
        return true;
    ShowMsg(2, MyQMasterData.errorText());
    return false;
}

void Tfr_MasterDataMB::openKindList()
{
    // The opener's list: the kind alone, inactive partners too, until the
    // first search.
    MyQMasterData.clearBindings();
    // The filter starts over without a search pattern; bindings left from an earlier search were
    // dropped just before, because this text no longer has their placeholders.
    MyQMasterData.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE g.jenis_mitra=:kind"));
    MyQMasterData.bindValue(QStringLiteral(":kind"), jenis_mitra_);
    // An order already chosen is kept; otherwise the highest code comes first. Once set here, the
    // order also holds for later searches, as bt_searchClick applies its own ascending default
    // only when the macro is empty.
    if (MyQMasterData.macro(QStringLiteral("ORDER")).isEmpty())
        MyQMasterData.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY g.kode_group5 DESC"));
    pager_->load(0);
}

// Runs on each change of the text. When SearchAsTyped declines, the search button becomes the
// default one, so Enter starts the search.
void Tfr_MasterDataMB::txt_searchChange()
{
    if (SearchAsTyped(txt_search->text()))
        bt_searchClick();
    else
        bt_search->setDefault(true);
}

// Builds the filter anew from the check box and the text, so nothing of the previous search
// survives. With the box checked and AB typed, the list shows active partners of this kind whose
// code or name contains AB; with both empty, it shows the whole kind.
void Tfr_MasterDataMB::bt_searchClick()
{
    QString where = QStringLiteral("WHERE g.jenis_mitra=:kind");
    if (chk_filter_aktif->isChecked())
        where += QStringLiteral(" AND g.flg_aktif=1");
    const QString t = txt_search->text().trimmed();
    MyQMasterData.clearBindings();
    MyQMasterData.bindValue(QStringLiteral(":kind"), jenis_mitra_);
    // Blank text adds no condition and no binding. The parentheses around the two LIKEs are
    // needed: AND binds tighter than OR, so without them a match on the name would let in partners
    // of other kinds and inactive ones.
    if (!t.isEmpty()) {
        // The typed text stands for itself: LIKE's wildcards are escaped.
        const QString escaped = zgrid::likeLiteral(t);
        where += QStringLiteral(" AND (g.kode_group5 LIKE :pola1 OR g.deskripsi_group5 LIKE :pola2)");
        MyQMasterData.bindValue(QStringLiteral(":pola1"), u'%' + escaped + u'%');
        MyQMasterData.bindValue(QStringLiteral(":pola2"), u'%' + escaped + u'%');
    }
    MyQMasterData.setMacro(QStringLiteral("WHERE"), where);
    // An order chosen in the grid wins, then the one already in the macro, then ascending code.
    const QString order = DbGrid1->orderText();
    if (!order.isEmpty())
        MyQMasterData.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + order);
    else if (MyQMasterData.macro(QStringLiteral("ORDER")).isEmpty())
        MyQMasterData.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY g.kode_group5"));
    // Starts at the first page again, since the old offset may lie beyond the end of a narrower
    // result.
    pager_->load(0);
}

// Proposes the next free code for the kind: its parameter gives the template, the template with
// the selected office and the system date gives the shape, and the highest stored code of that
// shape gives the number to go on from. Nothing is reserved, so two workstations can be proposed
// the same code. Select the office before calling; a database error is thrown to the caller.
QString Tfr_MasterDataMB::nextCode()
{
    using namespace loan::rules;
    // A kind without a setting goes on with an empty template rather than asking for a parameter
    // without a name.
    const QString setting = PartnerTemplateSetting(jenis_mitra_);
    const QString numberTemplate = setting.isEmpty() ? QString() : GetParam(setting, QString());
    const PartnerCodeShape shape = PartnerCodeShapeOf(numberTemplate, kode_kantor->currentData().toString(), SystemDate);
    // The highest code of the shape among every kind: the code alone keys a
    // partner, so kinds that share a template share its numbers (counted
    // within one kind, a referrer would be proposed a business partner's
    // code and refused forever).
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT kode_group5 FROM %1.kre_kode_group5 WHERE kode_group5 LIKE :pola "
                                         "ORDER BY kode_group5 DESC LIMIT 1")
                              .arg(DbName));
    // Codes are compared as text, so the first row carries the highest number only while the
    // numbers of a shape have equal width: 10 would sort below 9, but 0010 sorts above 0009.
    q.bindValue(QStringLiteral(":pola"), PartnerCodePattern(shape));
    q.openOrThrow();
    // With no code of this shape stored yet, empty text is passed as the last code.
    return NextPartnerCode(shape, q.isEmpty() ? QString() : q.text(QStringLiteral("kode_group5")));
}

// Unlike the deposit register, the search text stays free while an entry is open.
void Tfr_MasterDataMB::setBrowsing(bool browsing)
{
    // Switches between list and entry. Adding, editing, searching and closing are off while an
    // entry is open, yet the list can still be reloaded by typing; an edit survives that because
    // updateStatement finds its row by editedKode_, not by the list's current row.
    for (QWidget* w : std::initializer_list<QWidget*>{bt_tambah, bt_edit, bt_search, bt_keluar})
        w->setEnabled(browsing);
    panel_edit->setVisible(!browsing);
    // A disabled grid also takes no double click, which would otherwise load another row over the
    // open entry.
    DbGrid1->setEnabled(browsing);
}

// Handed to PartnerEntry as its change callback. The flag feeds the questions asked before an
// entry is dropped or the dialog is left.
void Tfr_MasterDataMB::markChanged() { changed_ = true; }

// Gives a new entry its starting values. A default code from the parameters that is missing from
// its box leaves that box unselected. The register date is today's system date and locked, whereas
// loadRow unlocks it for a partner that has none.
void Tfr_MasterDataMB::fillDefaults()
{
    flg_aktif->setChecked(true);
    jenis_id_group5->setCurrentIndex(0);
    selectCode(kota_kab_group5, GetParam(QStringLiteral("CSS_SETTING_KODE_KAB_DEFAULT"), QString()));
    selectCode(propinsi_group5, GetParam(QStringLiteral("CSS_SETTING_KODE_PROPINSI_DEFAULT"), QString()));
    jenis_kelamin->setCurrentIndex(0);
    tgllahir->setDate(SystemDate);
    masa_berlaku_ktp->setDate(SystemDate);
    tgl_register->setDate(SystemDate);
    tgl_register->setEnabled(false);
    flag_masa_berlaku->setChecked(false);
    kode_agama->setCurrentIndex(kode_agama->findText(GetParam(QStringLiteral("CSS_SETTING_AGAMA_DEFAULT"), QString())));
    kode_group2->clear();
    kode_komunitas->clear();
    kode_so->clear();
}

// Opens an empty entry with a proposed code. The user's own office is selected first, as nextCode
// builds the code from the office in the box. If a database call fails on the way, the list comes
// back.
void Tfr_MasterDataMB::bt_tambahClick()
{
    try {
        adding_ = true;
        setBrowsing(false);
        selectCode(kode_kantor, LoginKodeKantor);
        kode_kantor->setEnabled(false);
        kode_group5->setText(nextCode());
        kode_group5->setReadOnly(GetParam(QStringLiteral("KRE_ENTRY_MITRA_BISNIS_READ_ONLY"), QString()) == u"YA");
        // Lifts the locks that bt_editClick puts on a partner with loans; they would otherwise
        // carry over from the last edit. The text fields are locked by read-only, the ID type by
        // being disabled, so both are reset.
        for (QWidget* w : std::initializer_list<QWidget*>{deskripsi_group5, no_id_group5, jenis_id_group5}) {
            w->setEnabled(true);
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setReadOnly(false);
        }
        for (QLineEdit* e : {deskripsi_group5, no_id_group5, alamat_group5, rt_group5, rw_group5, desa_group5,
                             kecamatan_group5, telpon_group5, hp_group5, fax_group5, kodepos_group5, tempatlahir})
            e->clear();
        fillDefaults();
        // A new entry counts as unsaved from the start, even before anything is typed.
        changed_ = true;
        deskripsi_group5->setFocus();
    } catch (const zdb::DbError& e) {
        setBrowsing(true);
        ShowMsg(2, e.message());
    }
}

// Fills the panel from a full row of the table; the list query has too few columns for this. It
// does not set the locks that depend on loans, which are left to bt_editClick.
void Tfr_MasterDataMB::loadRow(const zdb::SqlQuery& r)
{
    kode_group5->setText(r.text(QStringLiteral("kode_group5")));
    deskripsi_group5->setText(r.text(QStringLiteral("deskripsi_group5")));
    flg_aktif->setChecked(r.integer(QStringLiteral("flg_aktif")) == 1);
    selectCode(kode_kantor, r.text(QStringLiteral("kode_kantor")));
    jenis_id_group5->setCurrentIndex(r.text(QStringLiteral("jenis_id_group5")).trimmed() == u"SIM" ? 1 : 0);
    // Here the object name of each field is the column name, which saves a line per field.
    for (QLineEdit* e : {no_id_group5, alamat_group5, rt_group5, rw_group5, desa_group5, kecamatan_group5, telpon_group5,
                         hp_group5, fax_group5, kodepos_group5, tempatlahir, posisi_pekerjaan, nama_perusahaan,
                         no_rekening, kode_bank, nama_rekening, npwp})
        e->setText(r.text(e->objectName()));
    selectCode(kota_kab_group5, r.text(QStringLiteral("kota_kab_group5")));
    selectCode(propinsi_group5, r.text(QStringLiteral("propinsi_group5")));
    selectCode(jenis_kelamin, r.text(QStringLiteral("jenis_kelamin")));
    auto dateOf = [&](const char* column) {
        const QDate d = r.date(QString::fromLatin1(column));
        return d.isValid() ? d : kNoPartnerDate;
    };
    tgllahir->setDate(dateOf("tgllahir"));
    masa_berlaku_ktp->setDate(dateOf("masa_berlaku_ktp"));
    tgl_register->setDate(dateOf("tgl_register"));
    // The register date can be entered only where the row has none; a recorded one is fixed.
    tgl_register->setEnabled(tgl_register->date() == kNoPartnerDate);
    flag_masa_berlaku->setChecked(r.text(QStringLiteral("flag_masa_berlaku")).trimmed() == u"1");
    kode_agama->setCurrentIndex(kode_agama->findText(r.text(QStringLiteral("kode_agama"))));
    // Shows a code with its description, so code 07 described as NORTH reads \"07 - NORTH\". A
    // blank code empties the field and skips the lookup, instead of leaving a lone dash.
    auto described = [&](QLineEdit* field, const char* column, const QString& table, const QString& key, const QString& name) {
        const QString code = r.text(QString::fromLatin1(column));
        field->setText(IsBlank(code) ? QString()
                                     : code + QStringLiteral(" - ") + LookupText(DbName + u'.' + table, key, code, name));
    };
    described(kode_group2, "kode_group2", QStringLiteral("kre_kode_group2"), QStringLiteral("kode_group2"),
              QStringLiteral("deskripsi_group2"));
    described(kode_komunitas, "kode_komunitas", QStringLiteral("kre_kode_komunitas"), QStringLiteral("kode_komunitas"),
              QStringLiteral("deskripsi_group"));
    described(kode_so, "kode_so", QStringLiteral("kre_kode_so"), QStringLiteral("nik"), QStringLiteral("nama_so"));
    ketua->setChecked(r.text(QStringLiteral("ketua")) == u"Y");
    selectCode(kode_segmentasi, r.text(QStringLiteral("kode_segmentasi")));
}

// Reads the partner afresh from the table and opens it for editing. Row and loan count are fetched
// before the panel opens, so a missing row leaves the list as it is.
void Tfr_MasterDataMB::bt_editClick()
{
    if (!TakeCurrentPartner(DbGrid1, MyQMasterData))
        return;
    try {
        // Keeps the code as listed. The field may be changed during the edit, and updateStatement
        // needs the old code to find the row.
        editedKode_ = kode();
        zdb::SqlQuery r(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT * FROM %1.kre_kode_group5 WHERE kode_group5=:kode AND "
                                                               "jenis_mitra=:kind")
                                                    .arg(DbName));
        r.bindValue(QStringLiteral(":kode"), editedKode_);
        r.bindValue(QStringLiteral(":kind"), jenis_mitra_);
        r.openOrThrow();
        // The row can be gone although the list still shows it, for example deleted since the list
        // was loaded.
        if (r.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, Tdak ada data...!"));
            return;
        }
        // A blank code counts as no loans without asking, as it would match loans that name no
        // partner at all.
        const int loans = IsBlank(editedKode_)
                              ? 0
                              : CountPartnerRows(QStringLiteral("SELECT COUNT(*) AS jml FROM %1.kredit WHERE kode_group5=:kode").arg(DbName),
                                        {{QStringLiteral(":kode"), editedKode_}});
        adding_ = false;
        setBrowsing(false);
        loadRow(r);
        kode_group5->setReadOnly(GetParam(QStringLiteral("KRE_ENTRY_MITRA_BISNIS_READ_ONLY"), QString()) == u"YA");
        // A partner that loans name keeps the name and identity they were
        // granted under.
        deskripsi_group5->setReadOnly(loans > 0);
        // With three loans, say, the name, ID number and ID type are locked while the address and
        // phone numbers can still be changed.
        no_id_group5->setReadOnly(loans > 0);
        jenis_id_group5->setEnabled(loans == 0);
        kode_kantor->setEnabled(false);
        // Reset after the fields are filled, so that filling them does not pass for a change by
        // the user.
        changed_ = false;
        // The cursor goes into the name only when it can be edited; end(false) puts it after the
        // last character without selecting the text.
        if (loans == 0) {
            deskripsi_group5->setFocus();
            deskripsi_group5->end(false);
        }
    } catch (const zdb::DbError& e) {
        setBrowsing(true);
        ShowMsg(2, e.message());
    }
}

// Collects what the partner rules look at and returns their objection, or empty text if the entry
// may be written. The code is not among it, so a code already taken comes back as an error of the
// write.
QString Tfr_MasterDataMB::refusal()
{
    // Fintech partners are companies: their identity is not a 16-digit one.
    return PartnerRefusal({DbName + QStringLiteral(".kre_kode_group5"), jenis_mitra_, deskripsi_group5->text(), no_id_group5->text(),
                           tgllahir->date(), tgl_register->date(), jenis_mitra_ != u"MF", adding_});
}

namespace {
// Must match values() item by item: the third name, flg_aktif, belongs to the third value, \"1\"
// or \"0\". A new column goes into both lists at the same position; updateStatement walks this
// list and indexes the other, so a shorter one would be read past its end.
const QStringList kPartnerColumns{
    "kode_group5", "deskripsi_group5", "flg_aktif", "kode_kantor", "jenis_id_group5", "no_id_group5", "alamat_group5",
    "rt_group5", "rw_group5", "desa_group5", "kecamatan_group5", "kota_kab_group5", "propinsi_group5", "telpon_group5",
    "hp_group5", "fax_group5", "kodepos_group5", "jenis_kelamin", "tempatlahir", "tgllahir", "masa_berlaku_ktp",
    "flag_masa_berlaku", "kode_agama", "tgl_register", "kode_group2", "jenis_mitra", "kode_komunitas", "ketua",
    "kode_segmentasi", "posisi_pekerjaan", "nama_perusahaan", "no_rekening", "kode_bank", "nama_rekening", "npwp",
    "kode_so"};
}  // namespace

// Turns the entry into finished SQL literals in the order of kPartnerColumns. The statements are
// put together as text without bound values, so whatever is added here has to go through
// partnerLiteral or partnerDate.
QStringList Tfr_MasterDataMB::values() const
{
    auto t = [](const QLineEdit* e) { return partnerLiteral(e->text().trimmed()); };
    // The date that stands for none becomes an invalid one, which partnerDate writes as NULL.
    auto d = [](const QDateEdit* e) { return partnerDate(e->date() == kNoPartnerDate ? QDate() : e->date()); };
    auto flag = [](const QCheckBox* c, const char* on, const char* off) {
        return partnerLiteral(QString::fromLatin1(c->isChecked() ? on : off));
    };
    return {t(kode_group5), t(deskripsi_group5), flag(flg_aktif, "1", "0"), partnerLiteral(kode_kantor->currentData().toString()),
            partnerLiteral(jenis_id_group5->currentText()), t(no_id_group5), t(alamat_group5), t(rt_group5), t(rw_group5),
            t(desa_group5), t(kecamatan_group5), partnerLiteral(kota_kab_group5->currentData().toString()),
            partnerLiteral(propinsi_group5->currentData().toString()), t(telpon_group5), t(hp_group5), t(fax_group5),
            t(kodepos_group5), partnerLiteral(jenis_kelamin->currentData().toString()), t(tempatlahir), d(tgllahir),
            d(masa_berlaku_ktp), flag(flag_masa_berlaku, "1", "0"), partnerLiteral(kode_agama->currentText()), d(tgl_register),
            partnerLiteral(PickedCode(kode_group2)), partnerLiteral(jenis_mitra_), partnerLiteral(PickedCode(kode_komunitas)), flag(ketua, "Y", "N"),
            partnerLiteral(kode_segmentasi->currentData().toString()), t(posisi_pekerjaan), t(nama_perusahaan), t(no_rekening),
            t(kode_bank), t(nama_rekening), t(npwp), partnerLiteral(PickedCode(kode_so))};
}

// One arg call with all three texts replaces the markers in a single pass. Chained calls would
// search the inserted values again, and an address containing %3 would be taken for a marker. The
// same holds for updateStatement.
QString Tfr_MasterDataMB::insertStatement() const
{
    return QStringLiteral("INSERT INTO %1.kre_kode_group5 (%2) VALUES (%3)")
        .arg(DbName, kPartnerColumns.join(QStringLiteral(", ")), values().join(QStringLiteral(", ")));
}

QString Tfr_MasterDataMB::updateStatement() const
{
    // Every column but the kind, the code included (a changed code renames
    // the partner), on the row as it was listed.
    const QStringList v = values();
    QStringList sets;
    for (int i = 0; i < kPartnerColumns.size(); ++i)
        if (kPartnerColumns[i] != u"jenis_mitra")
            sets << kPartnerColumns[i] + u'=' + v[i];
    // The old code selects the row while SET carries the new one: changing A01 to A02 writes A02
    // to the row still stored as A01. The kind stays out of SET and serves to narrow the row.
    return QStringLiteral("UPDATE %1.kre_kode_group5 SET %2 WHERE kode_group5=%3 AND jenis_mitra=%4")
        .arg(DbName, sets.join(QStringLiteral(", ")), partnerLiteral(editedKode_), partnerLiteral(jenis_mitra_));
}

// Empties the text fields after a save; boxes, dates and check marks keep their state. Clearing
// may mark the entry as changed, which is why the caller resets changed_ afterwards.
void Tfr_MasterDataMB::clearEntry()
{
    for (QLineEdit* e : {kode_group5, deskripsi_group5, no_id_group5, alamat_group5, rt_group5, rw_group5, desa_group5,
                         kecamatan_group5, telpon_group5, hp_group5, fax_group5, kodepos_group5, tempatlahir, kode_group2,
                         kode_komunitas, posisi_pekerjaan, nama_perusahaan, no_rekening, kode_bank, nama_rekening, npwp,
                         kode_so})
        e->clear();
}

// Numbers a new entry, checks it, writes it and returns to the list. Each early return and each
// database error before the panel closes leaves the entry open with its text.
void Tfr_MasterDataMB::bt_saveClick()
{
    try {
        // The code proposed on opening may have been used by someone else by now, so a new entry
        // is numbered again, replacing what the field held. This comes before the required check,
        // because the code is one of the required fields.
        if (adding_)
            kode_group5->setText(nextCode());
        if (!CheckRequiredFields())
            return;
        const QString refused = refusal();
        if (!refused.isEmpty()) {
            ShowMsg(2, refused);
            return;
        }
        // A failed write keeps the entry open with what was typed: the
        // user corrects it (a code another workstation took meanwhile is
        // proposed afresh by the next save) instead of typing it again.
        QString error;
        if (!WriteTogether({adding_ ? insertStatement() : updateStatement()}, error)) {
            ShowMsg(2, (adding_ ? QStringLiteral("Maaf, Data Gagal tersimpan...!")
                                : QStringLiteral("Maaf, Data Gagal terupdate, kemungkinan karena tidak ada perubahan data...!"))
                           + QStringLiteral("\r\n") + error);
            return;
        }
        ShowMsg(1, adding_ ? QStringLiteral("Data telah tersimpan...") : QStringLiteral("Data telah terupdate..."));
        // Taken before clearEntry empties the field; it is needed below to find the partner in the
        // list.
        const QString name = deskripsi_group5->text().trimmed();
        // The list is read again before the search for the name, as a partner just added is not in
        // the old result.
        reopen();
        clearEntry();
        // Without a search the list stands on the partner just written.
        const QString typed = txt_search->text().trimmed();
        StandOnPartnerName(DbGrid1, MyQMasterData, typed.isEmpty() ? name : typed);
        setBrowsing(true);
        changed_ = false;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Drops the entry and returns to the list, unless MayDropPartnerEntry says no. Nothing is written,
// and the list needs no reload.
void Tfr_MasterDataMB::bt_closeClick()
{
    if (!MayDropPartnerEntry(changed_))
        return;
    setBrowsing(true);
    deskripsi_group5->clear();
    changed_ = false;
}

// accept, reject, Esc and the window's close button all end here, so one check covers them.
// Returning without the base call keeps the dialog open.
void Tfr_MasterDataMB::done(int result)
{
    if (!MayLeavePartnerRegister(editing(), changed_))
        return;
    Tfr_template::done(result);
}

// Moves the query to the row selected in the grid, so that kode() and nama() give that partner
// once the dialog has closed. Tag 2 is the sign of a pick that PickPartner looks for.
void Tfr_MasterDataMB::bt_pilihClick()
{
    if (MyQMasterData.isEmpty() || DbGrid1->currentRow() < 0) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return;
    }
    MyQMasterData.setRecNo(DbGrid1->currentRow());
    setTag(2);
    accept();
}

// Retires the current partner in favour of another once AskPartnerSwitch returns an approval;
// without one nothing is written. The old row is kept with flg_aktif 0, so it leaves the list only
// if the last search was limited to active partners.
void Tfr_MasterDataMB::bt_switchClick()
{
    if (!TakeCurrentPartner(DbGrid1, MyQMasterData))
        return;
    try {
        const auto approved = AskPartnerSwitch(this, DbName + QStringLiteral(".kre_kode_group5"), jenis_mitra_, kode(), nama(), false);
        if (!approved)
            return;
        // The activity line and the retirement stand or fall together.
        const QString retire = QStringLiteral("UPDATE %1.kre_kode_group5 SET flg_aktif=0 WHERE kode_group5=%2 AND jenis_mitra=%3")
                                   .arg(DbName, partnerLiteral(approved->oldKode), partnerLiteral(jenis_mitra_));
        QString error;
        if (!WriteTogether({PartnerSwitchLog(QStringLiteral("fr_MasterDataMB"), *approved), retire}, error)) {
            ShowMsg(2, QStringLiteral("Maaf, Data Gagal terupdate...!\r\n") + error);
            return;
        }
        reopen();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// The report gets this register's kind before it is shown. It has both a parent and a unique_ptr;
// the pointer deletes it when the method ends, and Qt then removes it from the parent, so it is
// not deleted twice.
void Tfr_MasterDataMB::bt_printClick()
{
    auto report = std::make_unique<Tfr_LapDaftarMitra>(this);
    report->JenisMitra = jenis_mitra_;
    ExecModal(*report);
}

// Shared by the three pickers. A pick that PickCodeInto does not confirm leaves changed_ as it
// was, so opening a picker and closing it again does not make the entry unsaved.
void Tfr_MasterDataMB::pickCode(QLineEdit* field, const QString& caption, const QString& noun, const QString& table,
                                const QString& key, const QString& name)
{
    if (PickCodeInto(this, field, caption, noun, table, key, name))
        changed_ = true;
}

// The name of the upline comes from a parameter and appears both in the title and as the noun; the
// second argument is used when none is set.
void Tfr_MasterDataMB::bt_group2Click()
{
    const QString noun = GetParam(QStringLiteral("NAMA_KRE_KODE_GROUP2"), QStringLiteral("Kre Kode Group 2"));
    pickCode(kode_group2, QStringLiteral("Data Master ") + noun, noun, QStringLiteral("kre_kode_group2"),
             QStringLiteral("kode_group2"), QStringLiteral("deskripsi_group2"));
}

// Table, key and description column are the same as in loadRow's call for this field. Change them
// together, or a picked community and a loaded one would show different texts.
void Tfr_MasterDataMB::bt_group_komunitasClick()
{
    pickCode(kode_komunitas, QStringLiteral("Data Master Mitra Komunitas"), QStringLiteral("Mitra Komunitas"),
             QStringLiteral("kre_kode_komunitas"), QStringLiteral("kode_komunitas"), QStringLiteral("deskripsi_group"));
}

// The table's key is nik, although the partner's own column is called kode_so: the nik is what is
// stored there.
void Tfr_MasterDataMB::bt_kre_kode_soClick()
{
    pickCode(kode_so, QStringLiteral("Data Master Sales Officer"), QStringLiteral("Sales Officer"), QStringLiteral("kre_kode_so"),
             QStringLiteral("nik"), QStringLiteral("nama_so"));
}

// Runs the register as a modal picker for the kind behind a group-4 code and returns the chosen
// code and name, or nothing if it is closed without a pick. Hiding the edit button is also what
// makes a double click pick. The kind has to be set before the list opens.
std::optional<PickedPartner> PickPartner(QWidget* owner, const QString& kode_group4, const QString& currentCode)
{
    auto f = std::make_unique<Tfr_MasterDataMB>(owner);
    const QString noun = GetParam(QStringLiteral("NAMA_KRE_KODE_GROUP5"), QStringLiteral("Kre Kode Group 5"));
    f->bt_tambah->hide();
    f->bt_edit->hide();
    f->bt_print->hide();
    f->bt_pilih->show();
    f->setWindowTitle(QStringLiteral("Data Master ") + noun);
    f->setKind(PartnerKindOfGroup4(kode_group4), QStringLiteral("Nama ") + noun);
    f->openKindList();
    // Comes after openKindList, as setting the text can start a search that replaces the full
    // list. A blank code leaves the whole kind listed.
    if (!currentCode.trimmed().isEmpty())
        f->txt_search->setText(currentCode.trimmed());
    f->setTag(0);
    ExecModal(*f);
    // The tag is cleared before the dialog runs and set to 2 by bt_pilihClick alone in this code.
    // Code and name are read while the dialog still exists, since the unique_ptr destroys it on
    // return.
    if (f->Tag() != 2)
        return std::nullopt;
    return PickedPartner{f->kode(), f->nama()};
}
