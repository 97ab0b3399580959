#include "app/Reminder.h"

#include "app/EntryReminder.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/CellText.h"

#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace security::rules;

namespace {

const QString kHeading = QStringLiteral("My Reminder");

// The grid's columns and the columns they sort by.
QString sortColumnOf(const QString& field)
{
    static const QStringList sortable{QStringLiteral("waktu_mulai"), QStringLiteral("subject"), QStringLiteral("flg_repeat")};
    return sortable.contains(field) ? field : QString();
}

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

Tfr_Reminder::Tfr_Reminder(QWidget* parent) : Tfr_template(parent), MyQReminder(MainConnection())
{
    setObjectName(QStringLiteral("fr_Reminder"));
    setWindowTitle(kHeading);
    MyQReminder.setObjectName(QStringLiteral("MyQReminder"));

    lbl_judul = new QLabel(kHeading, this);
    lbl_judul->setObjectName(QStringLiteral("lbl_judul"));
    QFont big = lbl_judul->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    lbl_judul->setFont(big);
    auto* info = new QLabel(QStringLiteral("Form Aplikasi ini untuk mendaftarkan jadwal kegiatan anda, yang akan selalu "
                                           "mengingatkan anda melalui E-Mail, SMS dan atau Notifikasi Android"),
                            this);
    info->setWordWrap(true);
    sb_logo = ScreenButton(this, "sb_logo", QStringLiteral("Cari"));
    sPanelSearch = new QWidget(this);
    sPanelSearch->setObjectName(QStringLiteral("sPanelSearch"));
    Edit1 = new QLineEdit(sPanelSearch);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(sPanelSearch, "bt_search", QStringLiteral("Search"));
    chk_show_non_aktif = new QCheckBox(QStringLiteral("Show Non Aktif"), sPanelSearch);
    chk_show_non_aktif->setObjectName(QStringLiteral("chk_show_non_aktif"));
    auto* search = new QHBoxLayout(sPanelSearch);
    search->setContentsMargins(0, 0, 0, 0);
    search->addWidget(Edit1, 1);
    search->addWidget(bt_search);
    search->addWidget(chk_show_non_aktif);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQReminder);
    DBGrid1->setColumns({{QStringLiteral("waktu_mulai"), QStringLiteral("Waktu Mulai"), zgrid::CellFormat::DateTime},
                         {QStringLiteral("subject"), QStringLiteral("Keterangan")},
                         {QStringLiteral("flg_repeat"), QStringLiteral("Ulang")}});
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append);
    // An inactive reminder is kept, drawn greyed (struck through on the
    // platform's grids) and hidden unless asked for.
    DBGrid1->queryModel()->setRowColors([this](int row) -> std::optional<zgrid::QueryModel::RowColors> {
        if (MyQReminder.value(row, MyQReminder.fieldIndex(QStringLiteral("flg_aktif"))).toInt() == 1)
            return std::nullopt;
        return zgrid::QueryModel::RowColors{QColor(Qt::lightGray), QColor(Qt::darkGray)};
    });

    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));

    auto* head = new QHBoxLayout;
    head->addWidget(lbl_judul);
    head->addStretch(1);
    head->addWidget(sb_logo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(info);
    layout->addWidget(sPanelSearch);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_refresh, bt_insert, bt_edit, bt_delete, bt_cell, bt_close}));
    resize(760, 520);

    pager_ = new GridPager(DBGrid1, MyQReminder, offset_, [this] { return reopen(); });
    connect(sb_logo, &QPushButton::clicked, this, [this] { sPanelSearch->setVisible(!sPanelSearch->isVisible()); });
    connect(bt_search, &QPushButton::clicked, this, &Tfr_Reminder::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_Reminder::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_Reminder::bt_searchClick);
    connect(chk_show_non_aktif, &QCheckBox::clicked, this, &Tfr_Reminder::bt_searchClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_Reminder::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_Reminder::bt_editClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_Reminder::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_Reminder::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_Reminder::reject);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int, const QString& order) {
        const QString field = sortColumnOf(order.section(u' ', 0, 0));
        if (field.isEmpty())
            return;
        // Another column sorts ascending; the last one sorted reverses.
        clickedAscending_ = field == sortField_ ? !clickedAscending_ : true;
        descending_ = !clickedAscending_;
        sortField_ = field;
        bt_searchClick();
    });
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    // In cell mode the shown columns are edited in place, each change saved
    // as the entry dialog saves the row.
    DBGrid1->setCellEditing({QStringLiteral("waktu_mulai"), QStringLiteral("subject"), QStringLiteral("flg_repeat")},
                            [this](int row, const QString& field, const QString& text) { return saveCell(row, field, text); });
    connect(bt_cell, &QPushButton::clicked, this, [this] { DBGrid1->toggleCellMode(false); });
    connect(DBGrid1, &zgrid::DataGrid::cellRefused, this, [](const QString& message) {
        if (!message.isEmpty())
            ShowMsg(2, message);
    });
    // Read again standing on the changed reminder: a new start may have
    // moved it in the list's order.
    connect(DBGrid1, &zgrid::DataGrid::cellSaved, this, [this](int row) {
        const int column = MyQReminder.fieldIndex(QStringLiteral("id"));
        const QVariant id = row < MyQReminder.rowCount() ? MyQReminder.value(row, column) : QVariant();
        bt_searchClick();
        for (int r = 0; id.isValid() && r < MyQReminder.rowCount(); ++r)
            if (MyQReminder.value(r, column) == id) {
                DBGrid1->setCurrentRow(r);
                break;
            }
    });
    FormCreate();
}

void Tfr_Reminder::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;
    ApplySessionLook(DBGrid1);
    MyQReminder.setSql(QStringLiteral("SELECT * FROM %1.sys_reminder &WHERE &ORDER &LIMIT").arg(DbName));
    pager_->pageSize = MaxLimitRows();
    // At opening the start column counts as sorted last, ascending: its
    // first click keeps the list descending.
    sortField_ = QStringLiteral("waktu_mulai");
    descending_ = true;
    clickedAscending_ = true;
    created_ = true;
    bt_searchClick();
}

void Tfr_Reminder::bt_searchClick()
{
    if (!created_)
        return;
    MyQReminder.clearBindings();
    // The user's own rows, always: a search never reaches another user's.
    QString where = QStringLiteral("WHERE user_id = :me");
    MyQReminder.bindValue(QStringLiteral("me"), LoginUserId);
    if (!chk_show_non_aktif->isChecked())
        where += QStringLiteral(" AND flg_aktif = 1");
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty()) {
        where += QStringLiteral(" AND (%1 LIKE :cari OR subject LIKE :cari)").arg(sortField_);
        MyQReminder.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    MyQReminder.setMacro(QStringLiteral("WHERE"), where);
    MyQReminder.setMacro(QStringLiteral("ORDER"),
                         QStringLiteral("ORDER BY ") + sortField_ + (descending_ ? QStringLiteral(" DESC") : QString()));
    pager_->load(0);
}

bool Tfr_Reminder::reopen()
{
    MyQReminder.setMacro(QStringLiteral("LIMIT"), MaxLimitClause(offset_));
    if (MyQReminder.open())
        return true;
    ShowMsg(2, MyQReminder.errorText());
    return false;
}

// The columns and values of a saved dialog, as "col=value" assignments.
QString Tfr_Reminder::rowStatement(const Tfr_EntryReminder& d, const QString& idCondition) const
{
    const auto days = d.weekdays();
    const ReminderFlags f = FlagsOfPeriod(d.period(), days);
    const QString start = SqlDateTime(QDateTime(d.tgl_mulai->date(), d.jam_mulai->time()));
    const QString end = d.chk_tgl_selesai->isChecked()
        ? SqlDateTime(QDateTime(d.tgl_selesai->date(), d.jam_selesai->time()))
        : QStringLiteral("NULL");
    const QStringList dayColumns{QStringLiteral("flg_senin"), QStringLiteral("flg_selasa"), QStringLiteral("flg_rabu"),
                                 QStringLiteral("flg_kamis"), QStringLiteral("flg_jumat"),  QStringLiteral("flg_sabtu"),
                                 QStringLiteral("flg_minggu")};
    QStringList set{QStringLiteral("user_id=") + QuotedStr(LoginUserId),
                    QStringLiteral("subject=") + QuotedStr(d.nama_reminder->text()),
                    QStringLiteral("keterangan=") + QuotedStr(d.keterangan->toPlainText()),
                    QStringLiteral("waktu_mulai=") + start, QStringLiteral("waktu_selesai=") + end};
    for (int i = 0; i < 7; ++i)
        set << dayColumns[i] + u'=' + flag(days[i] == 1);
    set << QStringLiteral("flg_daily=") + flag(f.daily) << QStringLiteral("flg_weekly=") + flag(f.weekly)
        << QStringLiteral("flg_monthly=") + flag(f.monthly) << QStringLiteral("flg_anually=") + flag(f.anually)
        << QStringLiteral("flg_repeat=") + flag(d.chk_repeat->isChecked())
        << QStringLiteral("via_email=") + flag(d.chk_send_email->isChecked())
        << QStringLiteral("email_to=") + QuotedStr(d.alamat_email->text())
        << QStringLiteral("via_sms=") + flag(d.chk_send_sms->isChecked()) << QStringLiteral("sms_to=") + QuotedStr(d.no_hp->text())
        << QStringLiteral("via_android=") + flag(d.chk_send_android->isChecked())
        << QStringLiteral("flg_aktif=") + flag(d.chk_aktif->isChecked());
    return idCondition.isEmpty()
        ? QStringLiteral("INSERT INTO %1.sys_reminder SET %2").arg(DbName, set.join(QStringLiteral(", ")))
        : QStringLiteral("UPDATE %1.sys_reminder SET %2 WHERE %3").arg(DbName, set.join(QStringLiteral(", ")), idCondition);
}

void Tfr_Reminder::bt_insertClick()
{
    Tfr_EntryReminder d(this);
    d.setWindowTitle(QString());
    d.lbl_judul->setText(QStringLiteral("Entry ") + kHeading);
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    RunSQL(rowStatement(d, QString()));
    bt_searchClick();
}

void Tfr_Reminder::bt_editClick()
{
    const int row = DBGrid1->currentRow();
    if (MyQReminder.isEmpty() || row < 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return;
    }
    MyQReminder.setRecNo(row);
    Tfr_EntryReminder d(this);
    loadRow(d, MyQReminder);
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    RunSQL(rowStatement(d, ownRowCondition()));
    bt_searchClick();
}

// By its id and still the user's own.
QString Tfr_Reminder::ownRowCondition() const
{
    return QStringLiteral("id=%1 AND user_id=%2").arg(QuotedStr(MyQReminder.text(QStringLiteral("id"))), QuotedStr(LoginUserId));
}

std::optional<QString> Tfr_Reminder::saveCell(int row, const QString& field, const QString& text)
{
    if (row < 0 || row >= MyQReminder.rowCount())
        return QString();
    MyQReminder.setRecNo(row);
    // The row as it stands now: another workstation of the user may have
    // changed its other columns since the list was read.
    zdb::SqlQuery fresh(MainConnection(), QStringLiteral("SELECT * FROM %1.sys_reminder WHERE %2").arg(DbName, ownRowCondition()));
    if (!fresh.open())
        return fresh.errorText();
    if (fresh.isEmpty())
        return QStringLiteral("Maaf, Tidak ada data...!");
    // The value this cell showed was changed there meanwhile: it is not
    // overwritten unseen.
    if (fresh.value(field) != MyQReminder.value(field))
        return QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!");
    Tfr_EntryReminder d(this);
    loadRow(d, fresh);
    const QString typed = text.trimmed();
    if (field == u"subject") {
        if (auto tooLong = zgrid::PutCellText(d.nama_reminder, zgrid::CellTitle(*DBGrid1->queryModel(), field), typed))
            return tooLong;
    } else if (field == u"waktu_mulai") {
        const QDateTime start = QDateTime::fromString(typed, QStringLiteral("dd/MM/yyyy HH:mm"));
        if (!start.isValid())
            return QStringLiteral("Waktu Mulai harus berbentuk dd/mm/yyyy jj:mm...!");
        d.tgl_mulai->setDate(start.date());
        d.jam_mulai->setTime(start.time());
    } else if (field == u"flg_repeat") {
        if (typed != u"0" && typed != u"1")
            return QStringLiteral("Ulang hanya boleh 0 atau 1...!");
        d.chk_repeat->setChecked(typed == u"1");
    } else {
        return QString();
    }
    d.setTag(0);
    d.bt_saveClick();
    if (d.Tag() != 2)
        return QString();
    // A write the server refuses is no save (the list would otherwise be
    // read again as if it were).
    if (!RunSQL(rowStatement(d, ownRowCondition())))
        return QStringLiteral("Proses Simpan Gagal...!");
    return std::nullopt;
}

// The entry dialog filled from a reminder row (the query's current row).
void Tfr_Reminder::loadRow(Tfr_EntryReminder& d, const zdb::SqlQuery& row)
{
    const auto on = [&row](const char* column) { return row.integer(QString::fromLatin1(column)) == 1; };
    d.lbl_judul->setText(QStringLiteral("Edit ") + kHeading);
    d.bt_reset->hide();
    d.nama_reminder->setText(row.text(QStringLiteral("subject")));
    d.keterangan->setPlainText(row.text(QStringLiteral("keterangan")));
    const QDateTime start = row.value(QStringLiteral("waktu_mulai")).toDateTime();
    d.tgl_mulai->setDate(start.date());
    d.jam_mulai->setTime(start.time());
    const bool hasEnd = !row.isNull(QStringLiteral("waktu_selesai"));
    const QDateTime end = hasEnd ? row.value(QStringLiteral("waktu_selesai")).toDateTime() : start;
    d.chk_tgl_selesai->setChecked(hasEnd);
    d.tgl_selesai->setDate(end.date());
    d.jam_selesai->setTime(end.time());
    d.chk_aktif->setChecked(on("flg_aktif"));
    d.chk_repeat->setChecked(on("flg_repeat"));
    ReminderFlags f;
    const char* const days[] = {"flg_senin", "flg_selasa", "flg_rabu", "flg_kamis", "flg_jumat", "flg_sabtu", "flg_minggu"};
    for (int i = 0; i < 7; ++i) {
        f.weekdays[i] = on(days[i]) ? 1 : 0;
        d.chk_days[i]->setChecked(f.weekdays[i] == 1);
    }
    f.daily = on("flg_daily");
    f.weekly = on("flg_weekly");
    f.monthly = on("flg_monthly");
    f.anually = on("flg_anually");
    d.setPeriod(PeriodOfFlags(f));
    d.chk_send_email->setChecked(on("via_email"));
    d.alamat_email->setText(row.text(QStringLiteral("email_to")));
    d.chk_send_sms->setChecked(on("via_sms"));
    d.no_hp->setText(row.text(QStringLiteral("sms_to")));
    d.chk_send_android->setChecked(on("via_android"));
}

void Tfr_Reminder::bt_deleteClick()
{
    const int row = DBGrid1->currentRow();
    if (MyQReminder.isEmpty() || row < 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return;
    }
    MyQReminder.setRecNo(row);
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    const QString id = MyQReminder.text(QStringLiteral("id"));
    WriteUserLog(objectName(), true,
                 QStringLiteral("Hapus Data Reminder, Id=") + id + QStringLiteral(" Subject=") + MyQReminder.text(QStringLiteral("subject")));
    if (!RunSQL(QStringLiteral("DELETE FROM %1.sys_reminder WHERE id=%2 AND user_id=%3")
                    .arg(DbName, QuotedStr(id), QuotedStr(LoginUserId))))
        ShowMsg(2, QStringLiteral("Maaf, Terjadi Kesalahan/Error, data tidak dapat dihapus...!"));
    bt_searchClick();
}
