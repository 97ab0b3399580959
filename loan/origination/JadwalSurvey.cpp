#include "loan/origination/JadwalSurvey.h"

#include "core/AmountInput.h"
#include "core/DataModule.h"
#include "core/DefinitionForms.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/grid/CellText.h"
#include "platform/grid/GridSql.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "loan/origination/OriginationSupport.h"
#include "security/TemplateMasterUser.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

Tfr_EntryJadwalSurvey::Tfr_EntryJadwalSurvey(QWidget* parent) : Tfr_template(parent), MyQPeserta(MainConnection())
{
    setObjectName(QStringLiteral("fr_EntryJadwalSurvey"));
    setWindowTitle(QStringLiteral("Jadwal Survey Komite Kredit"));
    FormCreate();
    lbl_judul = new QLabel(this);
    nama_debitur = new QLineEdit(this);
    nama_debitur->setObjectName(QStringLiteral("nama_debitur"));
    nama_debitur->setToolTip(QStringLiteral("Nama Calon Debitur"));
    nama_debitur->setMaxLength(200);
    KeepUpperCase(nama_debitur);
    kode_kantor = new QComboBox(this);
    kode_kantor->setObjectName(QStringLiteral("kode_kantor"));
    kode_kantor->setToolTip(QStringLiteral("Kode Kantor"));
    plafond = new AmountInput(this, QStringLiteral("plafond"), QStringLiteral("Plafond"));
    jenis_jaminan = new QComboBox(this);
    jenis_jaminan->setObjectName(QStringLiteral("jenis_jaminan"));
    jenis_jaminan->addItems({QStringLiteral("SHM"), QStringLiteral("SHGB"), QStringLiteral("AJB"), QStringLiteral("GIRIK"),
                             QStringLiteral("LAINNYA")});
    nama_ao = new QLineEdit(this);
    nama_ao->setObjectName(QStringLiteral("nama_ao"));
    nama_ao->setToolTip(QStringLiteral("Account Officer"));
    nama_ao->setReadOnly(true);
    bt_ao = new QToolButton(this);
    bt_ao->setObjectName(QStringLiteral("bt_ao"));
    bt_ao->setText(QStringLiteral("..."));
    alamat_debitur = new QPlainTextEdit(this);
    alamat_debitur->setObjectName(QStringLiteral("alamat_debitur"));
    alamat_debitur->setToolTip(QStringLiteral("Alamat Survey"));
    alamat_debitur->setMaximumHeight(70);
    tgl_survey = new QDateEdit(this);
    tgl_survey->setObjectName(QStringLiteral("tgl_survey"));
    tgl_survey->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    tgl_survey->setCalendarPopup(true);
    email_cc = new QLineEdit(this);
    email_cc->setObjectName(QStringLiteral("email_cc"));
    email_cc->setToolTip(QStringLiteral("CC - Email "));
    for (QWidget* w : std::initializer_list<QWidget*>{nama_debitur, kode_kantor, nama_ao, alamat_debitur, email_cc})
        setTag(w, 1);
    auto* ao = new QHBoxLayout;
    ao->addWidget(nama_ao, 1);
    ao->addWidget(bt_ao);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nama Calon Debitur"), nama_debitur);
    form->addRow(QStringLiteral("Kode Kantor"), kode_kantor);
    form->addRow(QStringLiteral("Plafond"), plafond);
    form->addRow(QStringLiteral("Jenis Jaminan"), jenis_jaminan);
    form->addRow(QStringLiteral("Account Officer"), ao);
    form->addRow(QStringLiteral("Alamat Survey"), alamat_debitur);
    form->addRow(QStringLiteral("Tanggal Survey"), tgl_survey);
    form->addRow(QStringLiteral("CC - Email "), email_cc);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQPeserta);
    DBGrid1->setColumns({{QStringLiteral("user_id"), QStringLiteral("User ID")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("min_survey"), QStringLiteral("Min Plafond")}});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGrid1);
    bt_tambah = ScreenButton(this, "bt_tambah", QStringLiteral("Tambah"));
    bt_hapus = ScreenButton(this, "bt_hapus", QStringLiteral("Hapus"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Cancel"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl_judul);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Peserta"), this));
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_tambah, bt_hapus}));
    layout->addLayout(ButtonRow({bt_save, bt_cancel, bt_reset}));
    resize(620, 620);

    try {
        FillCodeList(kode_kantor, QStringLiteral("SELECT kode_kantor AS kode, nama_kantor AS nama FROM %1.app_kode_kantor "
                                        "ORDER BY kode_kantor").arg(DbName));
        // The participants' work table, filled with the standing survey
        // participants the bank names in its setting (user ids, ";").
        workTable_ = PerUserTableName(QStringLiteral("MyT"));
        RunSQLNoLog(QStringLiteral("DROP TABLE IF EXISTS %1").arg(workTable_));
        RunSQLNoLog(QStringLiteral("CREATE TABLE %1 (id INT(11) NOT NULL, user_id INT(11) NOT NULL, PRIMARY KEY (id, user_id)) "
                                   "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                        .arg(workTable_));
        for (const QString& id : GetParam(QStringLiteral("SURVEY_PESERTA_DEFAULT"), QString()).split(u';', Qt::SkipEmptyParts)) {
            bool number = false;
            const int userId = id.trimmed().toInt(&number);
            if (number)
                RunSQL(QStringLiteral("INSERT IGNORE INTO %1 (id, user_id) VALUES (1, %2)").arg(workTable_).arg(userId));
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MyQPeserta.setSql(QStringLiteral("SELECT t.user_id, u.nama, u.min_survey FROM %1 t LEFT JOIN %2.`user` u ON u.user_id = t.user_id "
                                     "ORDER BY t.user_id")
                          .arg(workTable_, DbName));
    refreshParticipants();
    email_cc->setText(GetParam(QStringLiteral("EMAIL_CC_SURVEY"), QStringLiteral("komite.kredit@example.com, analis.kredit@example.com")));

    connect(bt_reset, &QPushButton::clicked, this, &Tfr_EntryJadwalSurvey::bt_resetClick);
    connect(bt_tambah, &QPushButton::clicked, this, &Tfr_EntryJadwalSurvey::bt_tambahClick);
    connect(bt_hapus, &QPushButton::clicked, this, &Tfr_EntryJadwalSurvey::bt_hapusClick);
    connect(bt_ao, &QToolButton::clicked, this, &Tfr_EntryJadwalSurvey::bt_aoClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryJadwalSurvey::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(kode_kantor, qOverload<int>(&QComboBox::activated), this, [this] {
        markChanged();
        autoParticipants();
    });
    OnExit(plafond, [this] {
        markChanged();
        autoParticipants();
    });
    connect(nama_debitur, &QLineEdit::textEdited, this, &Tfr_EntryJadwalSurvey::markChanged);
    connect(alamat_debitur, &QPlainTextEdit::textChanged, this, &Tfr_EntryJadwalSurvey::markChanged);
    connect(tgl_survey, &QDateEdit::userDateChanged, this, &Tfr_EntryJadwalSurvey::markChanged);
    connect(jenis_jaminan, qOverload<int>(&QComboBox::activated), this, &Tfr_EntryJadwalSurvey::markChanged);
}

Tfr_EntryJadwalSurvey::~Tfr_EntryJadwalSurvey() = default;

void Tfr_EntryJadwalSurvey::markChanged()
{
    if (Tag() != 2)
        setTag(1);
}

void Tfr_EntryJadwalSurvey::refreshParticipants()
{
    if (!MyQPeserta.open())
        ShowMsg(2, MyQPeserta.errorText());
}

void Tfr_EntryJadwalSurvey::bt_resetClick()
{
    nama_debitur->clear();
    kode_kantor->setCurrentIndex(kode_kantor->findData(LoginKodeKantor));
    plafond->setAmount(Amount());
    jenis_jaminan->setCurrentIndex(0);
    nama_ao->clear();
    alamat_debitur->clear();
    tgl_survey->setDate(SystemDate);
    setTag(0);
}

// New schedules only: the survey users of the office whose minimum the
// amount reaches replace the list.
void Tfr_EntryJadwalSurvey::autoParticipants()
{
    if (!isNew() || kode_kantor->currentIndex() < 0 || !(plafond->amount() > Amount()))
        return;
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("INSERT INTO %1 (id, user_id) SELECT 1, user_id FROM %2.`user` WHERE flg_survey=1 AND "
                                         "min_survey<=:plafond AND kd_cabang=:kantor")
                              .arg(workTable_, DbName));
    q.bindValue(QStringLiteral(":plafond"), plafond->amount().toSql(2));
    q.bindValue(QStringLiteral(":kantor"), kode_kantor->currentData().toString());
    if (!RunSQL(QStringLiteral("DELETE FROM %1").arg(workTable_)) || !q.exec())
        ShowMsg(2, q.errorText());
    refreshParticipants();
}

void Tfr_EntryJadwalSurvey::bt_tambahClick()
{
    auto picker = std::make_unique<Tfr_TemplateMasterUser>(this);
    picker->MyQMasterUser.setMacro(QStringLiteral("WHERE"),
                                   QStringLiteral("WHERE u.flg_survey=1 AND u.min_survey<=%1 AND u.tgl_expired>CURDATE() AND "
                                                  "u.flg_block='N'")
                                       .arg(plafond->amount().toSql(2)));
    if (DBGrid1->currentRow() >= 0 && !MyQPeserta.isEmpty()) {
        MyQPeserta.setRecNo(DBGrid1->currentRow());
        picker->txt_search->setText(MyQPeserta.text(QStringLiteral("user_id")));
    }
    picker->OpenList();
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    if (kode_kantor->currentIndex() >= 0 && plafond->amount() > Amount()) {
        bool number = false;
        const int userId = picker->MyQMasterUser.text(QStringLiteral("user_id")).toInt(&number);
        // The work table's key keeps a user listed once.
        if (number)
            RunSQL(QStringLiteral("INSERT IGNORE INTO %1 (id, user_id) VALUES (1, %2)").arg(workTable_).arg(userId));
    }
    refreshParticipants();
}

void Tfr_EntryJadwalSurvey::bt_hapusClick()
{
    if (DBGrid1->currentRow() < 0 || MyQPeserta.isEmpty())
        return;
    MyQPeserta.setRecNo(DBGrid1->currentRow());
    RunSQL(QStringLiteral("DELETE FROM %1 WHERE user_id=%2").arg(workTable_).arg(MyQPeserta.integer(QStringLiteral("user_id"))));
    refreshParticipants();
}

void Tfr_EntryJadwalSurvey::bt_aoClick()
{
    const QString noun = GetParam(QStringLiteral("NAMA_KRE_KODE_GROUP2"), QStringLiteral("Kre Kode Group 2"));
    if (PickCodeInto(this, nama_ao, QStringLiteral("Data Master ") + noun, noun, QStringLiteral("kre_kode_group2"),
                     QStringLiteral("kode_group2"), QStringLiteral("deskripsi_group2")))
        markChanged();
}

void Tfr_EntryJadwalSurvey::bt_saveClick()
{
    if (tgl_survey->date() < SystemDate) {
        ShowMsg(2, QStringLiteral("Maaf, Tanggal Survey < Tanggal System...!"));
        return;
    }
    if (!CheckRequiredFields())
        return;
    setTag(2);
    accept();
}

void Tfr_EntryJadwalSurvey::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}

Tfr_JadwalSurvey::Tfr_JadwalSurvey(QWidget* parent) : Tfr_template(parent), MyQJadwal(MainConnection())
{
    setObjectName(QStringLiteral("fr_JadwalSurvey"));
    setWindowTitle(QStringLiteral("Jadwal Survey"));
    setSizeGripEnabled(true);
    MyQJadwal.setObjectName(QStringLiteral("MyQJadwal"));
    auto* heading = new QLabel(QStringLiteral("Jadwal Survey"), this);
    auto* banner = new QLabel(QStringLiteral("Form Aplikasi ini untuk mendaftarkan jadwal Survey komite kredit\n"
                                             "yang akan dikirim melalui E-Mail dan Notifikasi Android"),
                              this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    bt_search->setDefault(true);
    chk_show_non_aktif = new QCheckBox(QStringLiteral("Show Non Aktif"), this);
    chk_show_non_aktif->setObjectName(QStringLiteral("chk_show_non_aktif"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    top->addWidget(chk_show_non_aktif);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQJadwal);
    DBGrid1->setColumns({{QStringLiteral("tgl_survey"), QStringLiteral("Tgl Survey")},
                         {QStringLiteral("nama_kantor"), QStringLiteral("Nama Kantor")},
                         {QStringLiteral("nama_ao"), QStringLiteral("Nama AO")},
                         {QStringLiteral("nama_debitur"), QStringLiteral("Nama Calon Debitur")},
                         {QStringLiteral("alamat_debitur"), QStringLiteral("Alamat Survey")},
                         {QStringLiteral("plafond"), QStringLiteral("Plafond")}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGrid1);
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(banner);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_insert, bt_edit, bt_delete, bt_refresh, bt_cell, bt_close}));
    resize(900, 520);
    MyQJadwal.setSql(QStringLiteral("SELECT j.*, k.nama_kantor FROM %1.kre_jadwal_survey j LEFT JOIN %1.app_kode_kantor k ON "
                                    "k.kode_kantor = j.kode_kantor &WHERE &ORDER &LIMIT")
                         .arg(DbName));
    MyQJadwal.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY j.tgl_survey DESC"));
    connect(bt_search, &QPushButton::clicked, this, &Tfr_JadwalSurvey::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_JadwalSurvey::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_JadwalSurvey::bt_searchClick);
    connect(chk_show_non_aktif, &QCheckBox::clicked, this, &Tfr_JadwalSurvey::bt_searchClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_JadwalSurvey::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_JadwalSurvey::bt_editClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_JadwalSurvey::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_JadwalSurvey::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // In cell mode the date, the applicant and the survey address are
    // changed in place, each change saved as the edit saves the schedule.
    // The office and the account officer are picked from their lists, and
    // the amount chose the participants: those change in the dialog only.
    DBGrid1->setCellEditing({QStringLiteral("tgl_survey"), QStringLiteral("nama_debitur"), QStringLiteral("alamat_debitur")},
                            [this](int row, const QString& field, const QString& text) { return saveCell(row, field, text); });
    connect(bt_cell, &QPushButton::clicked, this, [this] { DBGrid1->toggleCellMode(false); });
    connect(DBGrid1, &zgrid::DataGrid::cellRefused, this, [](const QString& message) {
        if (!message.isEmpty())
            ShowMsg(2, message);
    });
    // Read again standing on the changed schedule: a new date may have
    // moved it in the list's order.
    connect(DBGrid1, &zgrid::DataGrid::cellSaved, this, [this](int row) {
        const int column = MyQJadwal.fieldIndex(QStringLiteral("id"));
        const QVariant id = row < MyQJadwal.rowCount() ? MyQJadwal.value(row, column) : QVariant();
        bt_searchClick();
        for (int r = 0; id.isValid() && r < MyQJadwal.rowCount(); ++r)
            if (MyQJadwal.value(r, column) == id) {
                DBGrid1->setCurrentRow(r);
                break;
            }
    });
    pager_ = new GridPager(DBGrid1, MyQJadwal, offset_, [this] {
        if (MyQJadwal.open())
            return true;
        ShowMsg(2, MyQJadwal.errorText());
        return false;
    });
    pager_->pageSize = qMax(1, MaxLimitRow.toInt());
    FormCreate();
}

void Tfr_JadwalSurvey::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_JadwalSurvey::bt_searchClick()
{
    QStringList where;
    MyQJadwal.clearBindings();
    if (!chk_show_non_aktif->isChecked()) {
        where << QStringLiteral("j.tgl_survey>=:hari_ini");
        MyQJadwal.bindValue(QStringLiteral(":hari_ini"), SystemDate);
    }
    const QString t = Edit1->text().trimmed();
    if (!t.isEmpty()) {
        // The typed text stands for itself: LIKE's wildcards are escaped.
        const QString escaped = zgrid::likeLiteral(t);
        // The sort column comes from the grid's fixed list of fields.
        where << QStringLiteral("(j.%1 LIKE :p1 OR j.nama_debitur LIKE :p2 OR j.alamat_debitur LIKE :p3)").arg(sortField_);
        for (const char* p : {":p1", ":p2", ":p3"})
            MyQJadwal.bindValue(QString::fromLatin1(p), u'%' + escaped + u'%');
    }
    MyQJadwal.setMacro(QStringLiteral("WHERE"), where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")));
    pager_->load(0);
}

bool Tfr_JadwalSurvey::currentRow()
{
    if (MyQJadwal.isEmpty() || DBGrid1->currentRow() < 0)
        return false;
    MyQJadwal.setRecNo(DBGrid1->currentRow());
    return true;
}

// The schedule and its participants in one transaction: the participant
// rows carry the id the new schedule row received (LAST_INSERT_ID of this
// session), whatever another workstation inserts meanwhile.
bool Tfr_JadwalSurvey::save(Tfr_EntryJadwalSurvey& d, const QString& id)
{
    const QString values = QStringLiteral("kode_kantor=%1, nama_ao=%2, nama_debitur=%3, alamat_debitur=%4, jenis_jaminan=%5, "
                                          "plafond=%6, tgl_survey=%7")
                               .arg(QuotedStr(d.kode_kantor->currentData().toString()), QuotedStr(d.nama_ao->text()),
                                    QuotedStr(d.nama_debitur->text().trimmed()), QuotedStr(d.alamat_debitur->toPlainText()),
                                    QuotedStr(d.jenis_jaminan->currentText()), d.plafond->amount().toSql(2),
                                    SqlDate(d.tgl_survey->date()));
    QStringList statements;
    if (id.isEmpty()) {
        statements << QStringLiteral("INSERT INTO %1.kre_jadwal_survey SET %2").arg(DbName, values)
                   << QStringLiteral("INSERT INTO %1.kre_jadwal_survey_user (id, user_id) SELECT DISTINCT LAST_INSERT_ID(), user_id "
                                     "FROM %2")
                          .arg(DbName, d.workTable());
    } else {
        statements << QStringLiteral("DELETE FROM %1.kre_jadwal_survey_user WHERE id=%2").arg(DbName, QuotedStr(id))
                   << QStringLiteral("UPDATE %1.kre_jadwal_survey SET %2 WHERE id=%3").arg(DbName, values, QuotedStr(id))
                   << QStringLiteral("INSERT INTO %1.kre_jadwal_survey_user (id, user_id) SELECT DISTINCT %2, user_id FROM %3")
                          .arg(DbName, QuotedStr(id), d.workTable());
    }
    QString error;
    if (WriteTogether(statements, error))
        return true;
    ShowMsg(2, QStringLiteral("Maaf, Data Gagal tersimpan...!\r\n") + error);
    return false;
}

void Tfr_JadwalSurvey::bt_insertClick()
{
    Tfr_EntryJadwalSurvey d(this);
    d.lbl_judul->setText(QStringLiteral("Entry Jadwal Survey"));
    d.setWindowTitle(QString());
    d.bt_resetClick();
    if (ShowUntilWritten(d, [&] { return save(d, QString()); }))
        bt_searchClick();
}

void Tfr_JadwalSurvey::bt_editClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return;
    }
    const QString id = MyQJadwal.text(QStringLiteral("id"));
    Tfr_EntryJadwalSurvey d(this);
    fillDialog(d, MyQJadwal, id);
    if (ShowUntilWritten(d, [&] { return save(d, id); }))
        bt_searchClick();
}

void Tfr_JadwalSurvey::fillDialog(Tfr_EntryJadwalSurvey& d, const zdb::SqlQuery& row, const QString& id)
{
    d.lbl_judul->setText(QStringLiteral("Edit Jadwal Survey"));
    d.setWindowTitle(QString());
    d.bt_reset->hide();
    d.nama_debitur->setText(row.text(QStringLiteral("nama_debitur")));
    d.kode_kantor->setCurrentIndex(d.kode_kantor->findData(row.text(QStringLiteral("kode_kantor"))));
    d.plafond->setAmount(row.amount(QStringLiteral("plafond")));
    d.jenis_jaminan->setCurrentText(row.text(QStringLiteral("jenis_jaminan")));
    d.nama_ao->setText(row.text(QStringLiteral("nama_ao")));
    d.alamat_debitur->setPlainText(row.text(QStringLiteral("alamat_debitur")));
    d.tgl_survey->setDate(row.date(QStringLiteral("tgl_survey")));
    RunSQL(QStringLiteral("DELETE FROM %1").arg(d.workTable()));
    RunSQL(QStringLiteral("INSERT INTO %1 (id, user_id) SELECT DISTINCT 1, user_id FROM %2.kre_jadwal_survey_user WHERE id=%3")
               .arg(d.workTable(), DbName, QuotedStr(id)));
    d.MyQPeserta.open();
}

std::optional<QString> Tfr_JadwalSurvey::saveCell(int row, const QString& field, const QString& text)
{
    if (row < 0 || row >= MyQJadwal.rowCount())
        return QString();
    MyQJadwal.setRecNo(row);
    const QString id = MyQJadwal.text(QStringLiteral("id"));
    // The schedule as it stands now: another user may have changed its
    // other columns since the list was read, and those are kept.
    zdb::SqlQuery fresh(MainConnection(), QStringLiteral("SELECT * FROM %1.kre_jadwal_survey WHERE id=:id").arg(DbName));
    fresh.bindValue(QStringLiteral(":id"), id);
    if (!fresh.open())
        return fresh.errorText();
    if (fresh.isEmpty())
        return QStringLiteral("Maaf, Tidak ada data...!");
    // The value this cell showed was changed by another user meanwhile: his
    // value is not overwritten unseen.
    if (fresh.value(field) != MyQJadwal.value(field))
        return QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!");
    Tfr_EntryJadwalSurvey d(this);
    fillDialog(d, fresh, id);
    const QString typed = text.trimmed();
    if (field == u"nama_debitur") {
        if (auto tooLong = zgrid::PutCellText(d.nama_debitur, zgrid::CellTitle(*DBGrid1->queryModel(), field), typed))
            return tooLong;
    } else if (field == u"alamat_debitur") {
        d.alamat_debitur->setPlainText(text);
    } else if (field == u"tgl_survey") {
        const QDate date = QDate::fromString(typed, QStringLiteral("dd/MM/yyyy"));
        if (!date.isValid())
            return QStringLiteral("Tgl Survey harus berbentuk dd/mm/yyyy...!");
        d.tgl_survey->setDate(date);
    } else {
        return QString();
    }
    d.setTag(0);
    d.bt_saveClick();
    if (d.Tag() != 2 || !save(d, id))
        return QString();
    return std::nullopt;
}

void Tfr_JadwalSurvey::bt_deleteClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    const QString id = MyQJadwal.text(QStringLiteral("id"));
    QString error;
    const QStringList statements{
        UserLogStatement(QStringLiteral("fr_JadwalSurvey"), QStringLiteral("Hapus Data Jadwal Survey, Id=") + id + QStringLiteral(" CaDeb=")
                                                                 + MyQJadwal.text(QStringLiteral("nama_debitur"))),
        QStringLiteral("DELETE FROM %1.kre_jadwal_survey WHERE id=%2").arg(DbName, QuotedStr(id)),
        QStringLiteral("DELETE FROM %1.kre_jadwal_survey_user WHERE id=%2").arg(DbName, QuotedStr(id))};
    if (!WriteTogether(statements, error)) {
        ShowMsg(2, QStringLiteral("Maaf, Terjadi Kesalahan/Error, data tidak dapat dihapus...!"));
        return;
    }
    bt_searchClick();
}
