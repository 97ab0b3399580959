/*
 * Edits the account codes attached to the lines of an internal statement. The combo box picks the
 * statement and reloads the grid, and the field below shows the accounts of the current line.
 * editedRow_ links the parts: it holds the row whose typed text is not yet written, or -1 when
 * there is none. Leaving the row, pressing Enter, picking an account or using the close button
 * leads to postLine, which writes that row and reloads the list.
 */
#include "ledger/SettingFormLapInternalAkuntansi.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"
#include "ledger/rules/InternalReportRules.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QHeaderView>
#include <QVBoxLayout>
#include <memory>

Tfr_SettingFormLapInternalAkuntansi::Tfr_SettingFormLapInternalAkuntansi(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_SettingFormLapInternalAkuntansi"));
    setWindowTitle(QStringLiteral("Setting Laporan Internal Akuntansi"));
    setSizeGripEnabled(true);
    cb_jenis_form = new QComboBox(this);
    cb_jenis_form->setObjectName(QStringLiteral("cb_jenis_form"));
    for (const auto& k : ledger::rules::InternalStatementKinds)
        cb_jenis_form->addItem(QString::fromLatin1(k.item), QString::fromLatin1(k.jenis_form));
    MyQSettingLapInternal.setConnection(MainConnection());
    // The description of a type 'D' line is indented with blanks for display. &WHERE and &ORDER
    // are macros that cb_jenis_formChange fills, so the query cannot be opened before that has
    // run.
    MyQSettingLapInternal.setSql(QStringLiteral("SELECT `id`, `id_induk`, `no_urut`, concat(IF(type='D','   ',''),`deskripsi`) AS "
                                                "`deskripsi`, `kode_perk`, `hal`, `type`, `jenis_form` FROM %1.acc_laporan_internal "
                                                "&WHERE &ORDER")
                                     .arg(DbName));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQSettingLapInternal);
    DBGrid1->setColumns({{QStringLiteral("no_urut"), QStringLiteral("No Urut")},
                         {QStringLiteral("deskripsi"), QStringLiteral("Deskripsi")},
                         {QStringLiteral("kode_perk"), QStringLiteral("Kode Perkiraan")},
                         {QStringLiteral("hal"), QStringLiteral("Hal")},
                         {QStringLiteral("type"), QStringLiteral("Type")},
                         {QStringLiteral("jenis_form"), QStringLiteral("Jenis Form")}});
    DBGrid1->setLook(SessionGridLook());
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    kode_perk = new QLineEdit(this);
    kode_perk->setObjectName(QStringLiteral("kode_perk"));
    kode_perk->setMaxLength(1000);
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Jenis Form"), this));
    top->addWidget(cb_jenis_form, 1);
    auto* edit = new QHBoxLayout;
    edit->addWidget(new QLabel(QStringLiteral("Kode Perkiraan (F2: pilih)"), this));
    edit->addWidget(kode_perk, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(edit);
    layout->addLayout(ButtonRow({bt_close}));
    resize(900, 560);

    connect(cb_jenis_form, &QComboBox::currentIndexChanged, this, &Tfr_SettingFormLapInternalAkuntansi::cb_jenis_formChange);
    // The dialog stays open when the pending text could not be written, so that the typing is not
    // lost.
    connect(bt_close, &QPushButton::clicked, this, [this] {
        if (postLine())
            accept();
    });
    // With row 3 edited and row 5 clicked, the query is set back to row 3, postLine writes it and
    // reloads the list, and the grid then goes on to row 5. After a failed write the typed text
    // and editedRow_ stay as they are.
    connect(DBGrid1, &zgrid::DataGrid::currentRowChanged, this, [this](int row) {
        // Leaving a line writes what was typed for it.
        if (editedRow_ >= 0 && editedRow_ != row) {
            const int target = row;
            const int edited = editedRow_;
            MyQSettingLapInternal.setRecNo(edited);
            if (!postLine())
                return;
            DBGrid1->setCurrentRow(target);
        }
        kode_perk->setText(MyQSettingLapInternal.text(QStringLiteral("kode_perk")));
        kode_perk->setModified(false);
        editedRow_ = -1;
    });
    // textEdited reports typing but not setText, so showing another line's accounts does not mark
    // it as edited.
    connect(kode_perk, &QLineEdit::textEdited, this, [this] { editedRow_ = DBGrid1->currentRow(); });
    connect(kode_perk, &QLineEdit::returnPressed, this, [this] { postLine(); });
    FormCreate();
    // Called by hand because the combo box took its first item before the signal was connected.
    cb_jenis_formChange();
}

void Tfr_SettingFormLapInternalAkuntansi::cb_jenis_formChange()
{
    MyQSettingLapInternal.setMacro(QStringLiteral("WHERE"),
                                   QStringLiteral("WHERE jenis_form=\"") + cb_jenis_form->currentData().toString() + u'"');
    MyQSettingLapInternal.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY no_urut"));
    // Row numbers belong to the list on show, so the mark is cleared before another list is
    // loaded.
    editedRow_ = -1;
    if (!MyQSettingLapInternal.open())
        ShowMsg(2, MyQSettingLapInternal.errorText());
    kode_perk->setText(MyQSettingLapInternal.isEmpty() ? QString() : MyQSettingLapInternal.text(QStringLiteral("kode_perk")));
}

// Returns true when nothing is pending, so callers can call it without checking first.
bool Tfr_SettingFormLapInternalAkuntansi::postLine()
{
    if (editedRow_ < 0)
        return true;
    const int row = editedRow_;
    // The id is read by the edited row's number, not from the current record, which may have moved
    // on already.
    const QString id = MyQSettingLapInternal.value(row, MyQSettingLapInternal.fieldIndex(QStringLiteral("id"))).toString();
    try {
        // The values go into a single arg call, which replaces the markers in one pass; typed text
        // such as "%3" is therefore not taken for a marker.
        RunSQLNoLog(QStringLiteral("UPDATE %1.acc_laporan_internal SET kode_perk=%2 WHERE id=%3 AND jenis_form=%4")
                        .arg(DbName, QuotedStr(kode_perk->text().trimmed()), QuotedStr(id),
                             QuotedStr(cb_jenis_form->currentData().toString())));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    // Cleared before the reload and the row change below, so that a row signal raised by them does
    // not write the line a second time. The local copy in row still serves to return to the line.
    editedRow_ = -1;
    if (!MyQSettingLapInternal.open())
        ShowMsg(2, MyQSettingLapInternal.errorText());
    DBGrid1->setCurrentRow(row);
    return true;
}

void Tfr_SettingFormLapInternalAkuntansi::pickAccount()
{
    if (MyQSettingLapInternal.isEmpty())
        return;
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    picker->setTag(1);
    ExecModal(*picker);
    // A tag other than 2 after the dialog counts as no choice and leaves the field alone.
    if (picker->Tag() != 2)
        return;
    const QString chosen = picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk"));
    const QString now = kode_perk->text().trimmed();
    // With "101" in the field and "102" chosen the result is "101;102"; an empty field takes the
    // chosen code without a separator.
    kode_perk->setText(now.isEmpty() ? chosen : now + u';' + chosen);
    // Set by hand because setText does not raise textEdited; without it postLine would find
    // nothing pending and write nothing.
    editedRow_ = DBGrid1->currentRow();
    postLine();
}

void Tfr_SettingFormLapInternalAkuntansi::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F2) {
        pickAccount();
        return;
    }
    Tfr_template::keyPressEvent(e);
}
