#include "loan/origination/TransaksiNegatifList.h"

#include "core/DataModule.h"
#include "core/DefinitionForms.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/grid/GridSql.h"
#include "core/pickers/GridSettings.h"
#include "loan/origination/EntryNasabahNegatifList.h"
#include "loan/origination/OriginationSupport.h"
#include "loan/rules/NegativeListRules.h"
#include "security/OtorisasiCetak.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

using loan::rules::NegativeField;
using loan::rules::NegativeFieldKind;
using loan::rules::NegativeListFields;

namespace {

// The application number's shape for an office and the business date.
struct ApplicationShape {
    QString expanded;
    RunningField field;
};

ApplicationShape applicationShape(const QString& office)
{
    QString numberTemplate = GetParam(QStringLiteral("KRE_TEMPLATE_APPLICATION_ID"), QStringLiteral("###.[999999]"));
    if (numberTemplate.trimmed().isEmpty())
        numberTemplate = QStringLiteral("###.[999999]");
    ApplicationShape s;
    s.expanded = ExpandTemplateTokens(numberTemplate, SystemDate, office, QString());
    s.field = FindRunningField(s.expanded);
    return s;
}

// The highest number of the shape plus one; `locking` reads it under a
// lock inside the caller's transaction, so that a second insert waits for
// the first and then numbers after it.
QString nextApplicationId(const QString& office, bool locking)
{
    const ApplicationShape s = applicationShape(office);
    if (!s.field.exists())
        return s.expanded;
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT application_id FROM %1.daftar_negatiflist WHERE application_id LIKE :pola "
                                         "ORDER BY application_id DESC LIMIT 1%2")
                              .arg(DbName, locking ? QStringLiteral(" FOR UPDATE") : QString()));
    q.bindValue(QStringLiteral(":pola"), RunningFieldPattern(s.field));
    q.openOrThrow();
    const QString highest = q.isEmpty() ? QString() : q.text(QStringLiteral("application_id"));
    return PutRunningNumber(s.expanded, s.field, RunningPartValue(highest.mid(s.field.position - 1, s.field.width)) + 1);
}

QString negativeLiteral(const NegativeField& f, const QString& value)
{
    if (f.kind == NegativeFieldKind::Date)
        return value.isEmpty() ? QStringLiteral("NULL") : QuotedStr(value);
    return QuotedStr(value);
}

const QString kNegativeListSql = QStringLiteral(
    "SELECT daftar_negatiflist.*, LEFT(daftar_negatiflist.alasan_tolak, 250) AS alasan_tolak_text, k.nama_kantor "
    "FROM %1.daftar_negatiflist LEFT JOIN %1.app_kode_kantor k ON k.kode_kantor = daftar_negatiflist.kode_kantor "
    "&WHERE &ORDER &LIMIT");

}  // namespace

QString Tfr_TransaksiNegatifList::ProposeNumber(const QString& office) { return nextApplicationId(office, false); }

Tfr_TransaksiNegatifList::Tfr_TransaksiNegatifList(QWidget* parent) : Tfr_template(parent), MyQNegatifList(MainConnection())
{
    setObjectName(QStringLiteral("fr_TransaksiNegatifList"));
    setWindowTitle(QStringLiteral("Nasabah Negatif List"));
    setToolTip(QStringLiteral("Info :\nHuruf Tebal : Registasi Bulan Berjalan"));
    setSizeGripEnabled(true);
    MyQNegatifList.setObjectName(QStringLiteral("MyQNegatifList"));
    lbl_kantor = new QLabel(QStringLiteral("Area Kerja"), this);
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    auto* top = new QHBoxLayout;
    top->addWidget(lbl_kantor);
    top->addWidget(cb_kantor);
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQNegatifList);
    DBGrid1->setColumns({{QStringLiteral("application_id"), QStringLiteral("No Aplikasi")},
                         {QStringLiteral("tgl_register"), QStringLiteral("Tgl Register")},
                         {QStringLiteral("ktp_nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("ktp_pasangan_nama_nasabah"), QStringLiteral("Nama Pasangan")},
                         {QStringLiteral("nama_kantor"), QStringLiteral("Nama Area Kerja")},
                         {QStringLiteral("alasan_tolak_text"), QStringLiteral("Alasan Penolakan")}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Replace);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGrid1);
    // Rows registered in the business date's month are drawn bold.
    DBGrid1->queryModel()->setRowBold([this](int row) {
        const QDate d = MyQNegatifList.value(row, MyQNegatifList.fieldIndex(QStringLiteral("tgl_register"))).toDate();
        return d.isValid() && d.year() == SystemDate.year() && d.month() == SystemDate.month();
    });
    bt_tambah = ScreenButton(this, "bt_tambah", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("&Edit"));
    bt_hapus = ScreenButton(this, "bt_hapus", QStringLiteral("Delete"));
    b_keluar = ScreenButton(this, "b_keluar", QStringLiteral("Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_tambah, bt_edit, bt_hapus, b_keluar}));
    resize(880, 520);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_TransaksiNegatifList::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_TransaksiNegatifList::bt_searchClick);
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_TransaksiNegatifList::bt_searchClick);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_TransaksiNegatifList::DBGrid1TitleClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_TransaksiNegatifList::bt_editClick);
    connect(bt_tambah, &QPushButton::clicked, this, &Tfr_TransaksiNegatifList::bt_tambahClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_TransaksiNegatifList::bt_editClick);
    connect(bt_hapus, &QPushButton::clicked, this, &Tfr_TransaksiNegatifList::bt_hapusClick);
    connect(b_keluar, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void Tfr_TransaksiNegatifList::FormCreate()
{
    Tfr_template::FormCreate();
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    MyQNegatifList.setSql(kNegativeListSql.arg(DbName));
    const bool limited = !IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    try {
        QVariantMap binds;
        if (limited)
            binds.insert(QStringLiteral(":cabang"), LoginKodeCabang);
        FillCodeList(cb_kantor,
                     QStringLiteral("SELECT kode_kantor AS kode, IF(nama_area_kerja='', nama_kantor, nama_area_kerja) AS nama "
                                    "FROM %1.app_kode_kantor %2 ORDER BY kode_kantor")
                         .arg(DbName, limited ? QStringLiteral("WHERE kode_cabang=:cabang") : QString()),
                     binds);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    cb_kantor->setCurrentIndex(cb_kantor->findData(LoginKodeKantor));
    DBGrid1->setSortColumn(0);
}

void Tfr_TransaksiNegatifList::setPreviewOnly()
{
    bt_tambah->setEnabled(false);
    bt_hapus->setEnabled(false);
    bt_edit->setText(QStringLiteral("&View"));
    lbl_kantor->hide();
    cb_kantor->hide();
}

void Tfr_TransaksiNegatifList::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_TransaksiNegatifList::bt_searchClick()
{
    const QString t = Edit1->text().trimmed();
    MyQNegatifList.clearBindings();
    if (t.isEmpty()) {
        if (cb_kantor->isVisibleTo(this)) {
            MyQNegatifList.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE daftar_negatiflist.kode_kantor=:kantor"));
            MyQNegatifList.bindValue(QStringLiteral(":kantor"), cb_kantor->currentData().toString());
        } else {
            MyQNegatifList.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0"));
        }
    } else {
        // The typed text stands for itself: LIKE's wildcards are escaped.
        const QString escaped = zgrid::likeLiteral(t);
        MyQNegatifList.setMacro(QStringLiteral("WHERE"),
                                QStringLiteral("WHERE (ktp_pasangan_nama_nasabah LIKE :p1 OR application_id LIKE :p2 OR "
                                               "ktp_nama_nasabah LIKE :p3)"));
        for (const char* p : {":p1", ":p2", ":p3"})
            MyQNegatifList.bindValue(QString::fromLatin1(p), u'%' + escaped + u'%');
    }
    MyQNegatifList.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + sort_);
    MyQNegatifList.setMacro(QStringLiteral("LIMIT"), QStringLiteral("LIMIT 0, ") + QString::number(qMax(1, MaxLimitRow.toInt())));
    if (!MyQNegatifList.open())
        ShowMsg(2, MyQNegatifList.errorText());
}

void Tfr_TransaksiNegatifList::DBGrid1TitleClick(int column, const QString&)
{
    // Only the order of the next search changes.
    static const QStringList fields{"application_id", "tgl_register", "ktp_nama_nasabah", "ktp_pasangan_nama_nasabah",
                                    "nama_kantor", "alasan_tolak_text"};
    if (column < 0 || column >= fields.size())
        return;
    const QString field = fields[column];
    sort_ = sort_.startsWith(field) && !sort_.contains(QStringLiteral(" DESC")) ? field + QStringLiteral(" DESC") : field;
}

bool Tfr_TransaksiNegatifList::currentRow()
{
    if (MyQNegatifList.isEmpty() || DBGrid1->currentRow() < 0)
        return false;
    MyQNegatifList.setRecNo(DBGrid1->currentRow());
    return true;
}

void Tfr_TransaksiNegatifList::bt_tambahClick()
{
    Tfr_EntryNasabahNegatifList d(this);
    d.lbl_judul->setText(QStringLiteral("Entry Nasabah Negatif List Kredit"));
    d.isNew = true;
    d.setValueOf(QStringLiteral("tgl_register"), SystemDate);
    d.setValueOf(QStringLiteral("status"), QStringLiteral("PROSES"));
    d.setValueOf(QStringLiteral("kode_kantor"), LoginKodeKantor);
    d.cb_kantorClick();
    d.dibuat_oleh->setText(LoginUser.toUpper());
    for (const NegativeField& f : NegativeListFields()) {
        if (f.kind == NegativeFieldKind::Date && f.column != u"tgl_register")
            d.setValueOf(f.column, SystemDate);
        if (f.kind == NegativeFieldKind::Sex)
            d.setValueOf(f.column, f.column.contains(u"_pasangan_") ? QStringLiteral("P") : QStringLiteral("L"));
    }
    // A failed insert opens the entry again with what was typed.
    if (ShowUntilWritten(d, [&] { return insertRow(d); }))
        bt_searchClick();
}

bool Tfr_TransaksiNegatifList::insertRow(Tfr_EntryNasabahNegatifList& d)
{
    zdb::SqlConnection& c = *MainConnection();
    QString error;
    try {
        if (!c.startTransaction())
            throw zdb::DbError(c.lastError().text());
        // A number another workstation saved meanwhile is proposed afresh
        // here, under the lock that makes a second insert wait for this one.
        const QString number = nextApplicationId(d.valueOf(QStringLiteral("kode_kantor")), true);
        d.setValueOf(QStringLiteral("application_id"), number);
        QStringList columns;
        QStringList values;
        for (const NegativeField& f : NegativeListFields()) {
            columns << f.column;
            if (f.kind == NegativeFieldKind::UserId)
                values << QuotedStr(LoginUserId);
            else
                values << negativeLiteral(f, d.valueOf(f.column));
        }
        // The activity line stands or falls with the row it records.
        const QStringList statements{
            UserLogStatement(QStringLiteral("fr_TransaksiNegatifList"),
                             QStringLiteral("Tambah Negatif List application_id=") + number + QStringLiteral(" nama=")
                                 + d.valueOf(QStringLiteral("ktp_nama_nasabah"))),
            QStringLiteral("INSERT INTO %1.`daftar_negatiflist` (%2) VALUES (%3)")
                .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")))};
        for (const QString& s : statements)
            if (!c.run(StatementPrefix() + s)) {
                error = c.lastError().text();
                LogFailedStatement(s, error);
                throw zdb::DbError(error);
            }
        if (!c.commit())
            throw zdb::DbError(c.lastError().text());
        return true;
    } catch (const zdb::DbError& e) {
        if (c.inTransaction())
            c.rollback();
        ShowMsg(2, QStringLiteral("Maaf, Data Gagal tersimpan...!\r\n") + e.message());
        return false;
    }
}

void Tfr_TransaksiNegatifList::bt_editClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return;
    }
    const bool full = bt_edit->text() == u"&Edit";
    if (full && !IsUserInGroup(LoginUser, QStringLiteral("IT;PUSAT"))) {
        ShowMsg(2, QStringLiteral("Maaf, Anda tidak dapat merubah data ini...!"));
        return;
    }
    const QString applicationId = MyQNegatifList.text(QStringLiteral("application_id"));
    Tfr_EntryNasabahNegatifList d(this);
    d.lbl_judul->setText(QStringLiteral("Edit Nasabah Negatif List Kredit"));
    d.isNew = false;
    for (const NegativeField& f : NegativeListFields()) {
        if (f.kind == NegativeFieldKind::UserId)
            continue;
        if (f.kind == NegativeFieldKind::Date)
            d.setValueOf(f.column, MyQNegatifList.date(f.column));
        else if (f.kind == NegativeFieldKind::Sex)
            d.setValueOf(f.column, MyQNegatifList.text(f.column) == u"L" ? QStringLiteral("L") : QStringLiteral("P"));
        else
            d.setValueOf(f.column, MyQNegatifList.text(f.column));
    }
    d.dibuat_oleh->setText(GetUserFullName(MyQNegatifList.text(QStringLiteral("user_id"))).toUpper());
    if (!full)
        d.setViewOnly();
    if (ShowUntilWritten(d, [&] { return full && updateRow(d, applicationId); }))
        bt_searchClick();
}

bool Tfr_TransaksiNegatifList::updateRow(Tfr_EntryNasabahNegatifList& d, const QString& applicationId)
{
    QStringList sets;
    for (const NegativeField& f : NegativeListFields()) {
        // The number and the creator never change.
        if (f.column == u"application_id" || f.kind == NegativeFieldKind::UserId)
            continue;
        sets << u'`' + f.column + QStringLiteral("`=") + negativeLiteral(f, d.valueOf(f.column));
    }
    const QString statement = QStringLiteral("UPDATE %1.`daftar_negatiflist` SET %2 WHERE `application_id`=%3")
                                  .arg(DbName, sets.join(QStringLiteral(", ")), QuotedStr(applicationId));
    if (RunSQL(statement))
        return true;
    ShowMsg(2, QStringLiteral("Maaf, Data Gagal terupdate...!"));
    return false;
}

void Tfr_TransaksiNegatifList::bt_hapusClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return;
    }
    const QString creator = MyQNegatifList.text(QStringLiteral("user_id"));
    if (creator != LoginUserId) {
        ShowMsg(2, QStringLiteral("Maaf, Anda tidak dapat menghapus data ini...!, (User : ") + GetUserFullName(creator)
                       + QStringLiteral(")"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin data ingin dihapus?")))
        return;
    const QString applicationId = MyQNegatifList.text(QStringLiteral("application_id"));
    const QString name = MyQNegatifList.text(QStringLiteral("ktp_nama_nasabah"));
    auto request = std::make_unique<Tfr_OtorisasiCetak>(this);
    const QString caption = QStringLiteral("Permintaan Otorisasi Penghapusan Data Negatif List");
    request->setWindowTitle(caption);
    request->Label2->setText(QStringLiteral("Alasan Dihapus"));
    request->alasan->setToolTip(QStringLiteral("Alasan Dihapus"));
    CetakModul = QStringLiteral("HAPUS_NEGATIF_LIST");
    CetakTob = QStringLiteral("O");
    CetakNominal = Amount();
    CetakSubject = QStringLiteral("Hapus Data Negatif List a/n:") + name;
    CetakPesan = QStringList{QStringLiteral("Transaksi=") + caption,
                             QStringLiteral("Tanggal=") + LongDateId(MyQNegatifList.date(QStringLiteral("tgl_register"))),
                             QStringLiteral("Nama Nasabah=") + name,
                             QStringLiteral("Nama Pasangan Nasabah=") + MyQNegatifList.text(QStringLiteral("ktp_pasangan_nama_nasabah")),
                             QStringLiteral("Alamat KTP=") + MyQNegatifList.text(QStringLiteral("ktp_alamat")),
                             QStringLiteral("Nama User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return;
    request.reset();
    if (!RunSQL(QStringLiteral("DELETE FROM %1.daftar_negatiflist WHERE application_id=%2").arg(DbName, QuotedStr(applicationId))))
        ShowMsg(2, QStringLiteral("Maaf, Terjadi Kesalahan/Error, data tidak dapat dihapus...!"));
    bt_searchClick();
}
