/*
 * Edits one deduction group: a header with its ledger account or the savings module, and a grid of
 * detail lines. Prepare() must run first, because it supplies the group code on which the grid's
 * query, the sequence numbers and the line statements all depend. Inserting, editing and deleting
 * a line each send their own statement at once and then call kode_groupExit() to read the list
 * again. The header stays in its fields, and bt_saveClick() sends no statement of its own for it.
 */
#include "loan/SettingNDK.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/EntrySettingNDK.h"
#include "loan/rules/LoanSetup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// Shown where the account name would stand, since the savings marker is not looked up as an
// account.
const QString kSavingsModuleName = QStringLiteral("Modul Tabungan");
}  // namespace

// Builds the fields, grid and buttons and wires them up. The detail query gets its text here but
// is not opened, because its group code is only known once Prepare() binds it.
Tfr_SettingNDK::Tfr_SettingNDK(QWidget* parent)
    : DefinitionEntryDialog(parent, QStringLiteral("fr_SettingNDK"), QStringLiteral("Setting NDK")),
      MyQSettingNDK(MainConnection())
{
    MyQSettingNDK.setObjectName(QStringLiteral("MyQSettingNDK"));
    // The schema name is pasted in because an identifier cannot be a bound parameter; the group
    // code is bound, so the same query can be reopened after each change.
    MyQSettingNDK.setSql(QStringLiteral("SELECT ndk_id, no_urut, keterangan, kode_perk, kode_group_ndk, is_blokir "
                                        "FROM %1.kre_ndk_detail WHERE kode_group_ndk = :kode_group_ndk "
                                        "ORDER BY no_urut")
                             .arg(DbName));

    kode_group = newLineEdit(this, QStringLiteral("kode_group"), QStringLiteral("Kode Group"));
    kode_group->setReadOnly(true);
    chk_tabungan = new QCheckBox(QStringLiteral("Modul Tabungan"), this);
    chk_tabungan->setObjectName(QStringLiteral("chk_tabungan"));
    kode_perk_group = newLineEdit(this, QStringLiteral("kode_perk_group"), QStringLiteral("Kode Perkiraan"), 30);
    bt_kode_perk_group = pickerButton(this, QStringLiteral("bt_kode_perk_group"));
    nama_perk_group = newLineEdit(this, QStringLiteral("nama_perk_group"), QStringLiteral("Nama Perkiraan"));
    nama_perk_group->setReadOnly(true);
    nama_perk_group->setFocusPolicy(Qt::NoFocus);
    nama_group = newLineEdit(this, QStringLiteral("nama_group"), QStringLiteral("Nama Group"), 100);
    kode_integrasi = newLineEdit(this, QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi"));
    kode_integrasi->setReadOnly(true);
    kode_integrasi->setFocusPolicy(Qt::NoFocus);
    nama_integrasi = newLineEdit(this, QStringLiteral("nama_integrasi"), QStringLiteral("Nama Integrasi"));
    nama_integrasi->setReadOnly(true);
    nama_integrasi->setFocusPolicy(Qt::NoFocus);
    for (QLineEdit* e : {kode_group, kode_perk_group, nama_perk_group, nama_group, kode_integrasi, nama_integrasi})
        setTag(e, 1);

    auto* grid = new QGridLayout;
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(kode_group, 1);
    groupRow->addWidget(chk_tabungan);
    grid->addWidget(new QLabel(QStringLiteral("Kode Group"), this), 0, 0);
    grid->addLayout(groupRow, 0, 1);
    auto* accountRow = new QHBoxLayout;
    accountRow->setSpacing(2);
    accountRow->addWidget(kode_perk_group, 1);
    accountRow->addWidget(bt_kode_perk_group);
    accountRow->addWidget(nama_perk_group, 2);
    grid->addWidget(new QLabel(QStringLiteral("Kode Perk"), this), 1, 0);
    grid->addLayout(accountRow, 1, 1);
    addFieldRow(grid, 2, 0, QStringLiteral("Nama Group"), nama_group);
    auto* integrationRow = new QHBoxLayout;
    integrationRow->addWidget(kode_integrasi, 1);
    integrationRow->addWidget(nama_integrasi, 3);
    grid->addWidget(new QLabel(QStringLiteral("Kode Integrasi"), this), 3, 0);
    grid->addLayout(integrationRow, 3, 1);
    grid->setColumnStretch(1, 1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQSettingNDK);
    DBGrid1->setColumns({{QStringLiteral("no_urut"), QStringLiteral("No Urut")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("is_blokir"), QStringLiteral("Masuk Blokir")}});
    DBGrid1->setColumnWidth(1, 320);
    ApplySessionLook(DBGrid1);

    auto* lineButtons = new QHBoxLayout;
    auto button = [this](QHBoxLayout* row, const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default in Qt, so without this Enter in a text field
        // could press one of them.
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    bt_refresh = button(lineButtons, "bt_refresh", "Refresh");
    bt_insert = button(lineButtons, "bt_insert", "&Insert");
    bt_edit = button(lineButtons, "bt_edit", "&Edit");
    bt_delete = button(lineButtons, "bt_delete", "&Delete");
    lineButtons->addStretch(1);
    bt_save = button(lineButtons, "bt_save", "Simpan");
    bt_cancel = button(lineButtons, "bt_cancel", "Batal");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(lineButtons);
    resize(640, 440);

    // clicked is emitted for the user's clicks but not for setChecked(), which is why Prepare()
    // calls chk_tabunganClick() itself after ticking the box.
    connect(chk_tabungan, &QCheckBox::clicked, this, &Tfr_SettingNDK::chk_tabunganClick);
    connect(bt_kode_perk_group, &QToolButton::clicked, this, &Tfr_SettingNDK::bt_kode_perk_groupClick);
    OnExit(kode_perk_group, [this] { kode_perk_groupExit(); });
    // textChanged also fires on setText(), so values filled in by code reach kode_groupChange()
    // just as typed ones do.
    for (QLineEdit* e : {kode_group, kode_perk_group, nama_perk_group, nama_group})
        connect(e, &QLineEdit::textChanged, this, &Tfr_SettingNDK::kode_groupChange);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_SettingNDK::bt_refreshClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_SettingNDK::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_SettingNDK::bt_editClick);
    // The row index is dropped: bt_editClick() takes its line from the query's current record.
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this](int) { bt_editClick(); });
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_SettingNDK::bt_deleteClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_SettingNDK::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_SettingNDK::bt_cancelClick);
    FormCreate();
}

// Loads the dialog for one group. It returns false only when the connection is down. A failed read
// of the detail list is shown and loading goes on, while a failed read of the group row throws, so
// the caller has to be ready for both.
bool Tfr_SettingNDK::Prepare(const QString& groupCode, const QString& deductionName, const QString& kodeIntegrasi,
                             const QString& namaIntegrasi)
{
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return false;
    }
    setWindowTitle(QStringLiteral("Setting NDK :: ") + deductionName);
    // Set before anything else is loaded: kode_groupExit() binds this text, and
    // chk_tabunganClick() looks the group up by it.
    kode_group->setText(groupCode);
    kode_groupExit();
    zdb::SqlQuery group(MainConnection(),
                        QStringLiteral("SELECT group_id, kode_group_ndk, keterangan_group, kode_perk_group "
                                       "FROM %1.kre_ndk_group WHERE kode_group_ndk = :kode_group_ndk")
                            .arg(DbName));
    group.bindValue(QStringLiteral(":kode_group_ndk"), groupCode);
    group.openOrThrow();
    // A group with no row yet is not an error; its account and name fields are simply left as they
    // were.
    if (!group.isEmpty()) {
        kode_perk_group->setText(group.text(QStringLiteral("kode_perk_group")));
        nama_group->setText(group.text(QStringLiteral("keterangan_group")));
    }
    // The account column holds either an account code or the savings marker, so the state of the
    // box is derived from it and not stored separately.
    if (kode_perk_group->text().trimmed() == loan::rules::kSavingsModule) {
        chk_tabungan->setChecked(true);
        chk_tabunganClick();
    }
    kode_perk_groupExit();
    kode_integrasi->setText(kodeIntegrasi);
    nama_integrasi->setText(namaIntegrasi);
    return true;
}

void Tfr_SettingNDK::bt_saveClick()
{
    if (CheckRequiredFields())
        closeSaved();
}

// Switches the header between the savings module and a ledger account. Unticking reads the account
// stored for the group, not the one last typed: with A stored and B typed, ticking and unticking
// brings back A.
void Tfr_SettingNDK::chk_tabunganClick()
{
    const bool savings = chk_tabungan->isChecked();
    if (savings) {
        kode_perk_group->setText(loan::rules::kSavingsModule);
        nama_perk_group->setText(kSavingsModuleName);
    } else {
        kode_perk_group->setText(LookupText(DbName + QStringLiteral(".kre_ndk_group"), QStringLiteral("kode_group_ndk"),
                                            kode_group->text(), QStringLiteral("kode_perk_group")));
        nama_perk_group->setText(AccountName(kode_perk_group->text()));
    }
    // The account fields are locked while the box is ticked, so the marker cannot be typed over or
    // replaced by a pick.
    kode_perk_group->setEnabled(!savings);
    nama_perk_group->setEnabled(!savings);
    bt_kode_perk_group->setEnabled(!savings);
    markChanged();
}

// Completes a typed code with its name. The savings marker skips the account check, as it stands
// for a module and not for an account; a refused code returns early, leaving the old name in place
// and the form not marked here.
void Tfr_SettingNDK::kode_perk_groupExit()
{
    const QString code = kode_perk_group->text();
    if (code.trimmed() == loan::rules::kSavingsModule) {
        nama_perk_group->setText(kSavingsModuleName);
    } else {
        if (RefuseNonDetailAccount(kode_perk_group))
            return;
        nama_perk_group->setText(AccountName(code));
    }
    markChanged();
}

void Tfr_SettingNDK::bt_kode_perk_groupClick()
{
    // A cancelled pick changes nothing. The name comes with the picked account, so no lookup is
    // needed.
    const auto picked = PickAccount(this);
    if (!picked)
        return;
    kode_perk_group->setText(picked->kode_perk);
    nama_perk_group->setText(picked->nama_perk.trimmed());
    markChanged();
}

// Binds the group code and runs the detail query again. It serves as the refresh after each line
// change, and reports a failure as a message where the other reads here throw.
void Tfr_SettingNDK::kode_groupExit()
{
    MyQSettingNDK.bindValue(QStringLiteral(":kode_group_ndk"), kode_group->text());
    if (!MyQSettingNDK.open())
        ShowMsg(2, MyQSettingNDK.errorText());
}

// Uses a query of its own: stepping through MyQSettingNDK would move the current record, from
// which bt_editClick() still reads fields after this call. A failed read throws, so numbers are
// never offered as free on the strength of an incomplete list.
QList<int> Tfr_SettingNDK::usedSequenceNumbers() const
{
    QList<int> used;
    zdb::SqlQuery q(MainConnection(),
                    QStringLiteral("SELECT no_urut FROM %1.kre_ndk_detail WHERE kode_group_ndk = :kode_group_ndk").arg(DbName));
    q.bindValue(QStringLiteral(":kode_group_ndk"), kode_group->text());
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next())
        used << q.integer(QStringLiteral("no_urut"));
    return used;
}

void Tfr_SettingNDK::bt_insertClick()
{
    Tfr_EntrySettingNDK line(this);
    line.setSequenceNumbers(loan::rules::FreeSequenceNumbers(usedSequenceNumbers()));
    // The id is fetched before the entry dialog is shown, so the INSERT sends an id already fixed.
    line.ndk_id->setText(GetSQLValue(QStringLiteral("SELECT %1.get_db_next_id(%2, 'kre_ndk_detail') AS ndk_id")
                                         .arg(DbName, QuotedStr(DbName))));
    // The statement is built inside the lambda, so it takes the fields as they stand when it is
    // called, not as they were when the dialog opened.
    ShowUntilWritten(line, [&] {
        // All values go into one arg() call, which replaces the markers in a single pass. With
        // chained calls, a description such as "Fee %5" would itself be taken for a marker.
        return SaveStatement(QStringLiteral("INSERT INTO %1.kre_ndk_detail (ndk_id, kode_integrasi, no_urut, keterangan, "
                                        "kode_perk, kode_group_ndk, is_blokir) VALUES (%2, %3, %4, %5, %6, %7, %8);")
                             .arg(DbName, QuotedStr(line.ndk_id->text()), QuotedStr(kode_integrasi->text()),
                                  QuotedStr(QString::number(line.sequenceNumber())), QuotedStr(line.keterangan->text()),
                                  QuotedStr(line.kode_perk_ndk->text()), QuotedStr(kode_group->text()),
                                  QuotedStr(line.chk_blokir->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"))),
                             objectName());
    });
    // Reached whether or not a line was written, so the list also picks up changes made elsewhere.
    kode_groupExit();
}

void Tfr_SettingNDK::bt_editClick()
{
    if (MyQSettingNDK.isEmpty())
        return;
    const int own = MyQSettingNDK.integer(QStringLiteral("no_urut"));
    // Copied before the dialog opens, so the UPDATE is keyed to the line that was opened, whatever
    // the list's current record is by then.
    const QString id = MyQSettingNDK.text(QStringLiteral("ndk_id"));
    Tfr_EntrySettingNDK line(this);
    line.setSequenceNumbers(loan::rules::FreeSequenceNumbers(usedSequenceNumbers(), own), own);
    line.ndk_id->setText(id);
    line.kode_perk_ndk->setText(MyQSettingNDK.text(QStringLiteral("kode_perk")));
    line.keterangan->setText(MyQSettingNDK.text(QStringLiteral("keterangan")));
    line.chk_blokir->setChecked(MyQSettingNDK.text(QStringLiteral("is_blokir")) == u"Y");
    ShowUntilWritten(line, [&] {
        // The integration and group codes come from the header, not from the stored line, so
        // saving an old line also brings it to the codes this dialog was opened with.
        return SaveStatement(QStringLiteral("UPDATE %1.kre_ndk_detail SET kode_integrasi = %2, no_urut = %3, keterangan = %4, "
                                        "kode_perk = %5, kode_group_ndk = %6, is_blokir = %7 WHERE ndk_id = %8;")
                             .arg(DbName, QuotedStr(kode_integrasi->text()),
                                  QuotedStr(QString::number(line.sequenceNumber())), QuotedStr(line.keterangan->text()),
                                  QuotedStr(line.kode_perk_ndk->text()), QuotedStr(kode_group->text()),
                                  QuotedStr(line.chk_blokir->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")),
                                  QuotedStr(id)),
                             objectName());
    });
    kode_groupExit();
}

// Deletes the current line unless loans use it. The use is tested twice, once before the question
// to spare a pointless one and once inside the DELETE, which is the test that decides. The shared
// condition starts at FROM so that it completes both SELECT COUNT(*) and SELECT 1.
void Tfr_SettingNDK::bt_deleteClick()
{
    if (MyQSettingNDK.isEmpty())
        return;
    // Both values are quoted here once, so the statements below insert them as they are.
    const QString id = QuotedStr(MyQSettingNDK.text(QStringLiteral("ndk_id")));
    const QString group = QuotedStr(kode_group->text());
    // A line that loans hold amounts for stays: those amounts are posted
    // to its account at disbursement and listed on the loan's papers.
    const QString usedBy =
        QStringLiteral("FROM %1.kre_ndk_trans WHERE ndk_id = %2 AND kode_group_ndk = %3").arg(DbName, id, group);
    auto refuse = [] {
        ShowMsg(2, QStringLiteral("Maaf, Tidak dapat menghapus data, data masih digunakan oleh tabel lain!"));
    };
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) ") + usedBy).toLongLong() > 0) {
        refuse();
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin menghapus data ini ?")))
        return;
    // The same condition inside the delete: a loan saved meanwhile keeps
    // its line.
    if (!SaveStatement(QStringLiteral("DELETE FROM %1.kre_ndk_detail WHERE ndk_id = %2 AND NOT EXISTS (SELECT 1 %3);")
                           .arg(DbName, id, usedBy),
                       objectName(), true))
        return;
    kode_groupExit();
    // A DELETE that matches no row is no error in SQL, so success alone does not show that the
    // line went. Counting it again tells: "0" means deleted, while "1" means a loan took the line
    // in the meantime and the refusal is shown.
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.kre_ndk_detail WHERE ndk_id = %2").arg(DbName, id)) != u"0")
        refuse();
    else
        ShowMsg(1, QStringLiteral("Data berhasil dihapus..."));
}
