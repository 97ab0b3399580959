#include "customer/RegulatorPickers.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/pickers/GridSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// "schema.<prefix>name" of letters, digits and "_" only.
bool tableOfShape(const QString& table, const QString& prefix)
{
    const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]+\\.") + prefix + QStringLiteral("[A-Za-z0-9_]+$"));
    return re.match(table).hasMatch();
}

}  // namespace

RegulatorCodePicker::RegulatorCodePicker(QWidget* parent, const char* name, const QString& caption)
    : Tfr_template(parent), MyQMasterReferensi(MainConnection())
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    MyQMasterReferensi.setObjectName(QStringLiteral("MyQMasterReferensi"));
    nm_table = new QLineEdit(this);
    nm_table->setObjectName(QStringLiteral("nm_table"));
    nm_table->hide();
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQMasterReferensi);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append);
    ApplySessionLook(DBGrid1);
    bt_pilih = new QPushButton(QStringLiteral("Pilih"), this);
    bt_pilih->setObjectName(QStringLiteral("bt_pilih"));
    bt_keluar = new QPushButton(QStringLiteral("Keluar"), this);
    bt_keluar->setObjectName(QStringLiteral("bt_keluar"));
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search"), this));
    search->addWidget(Edit1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_pilih);
    buttons->addWidget(bt_keluar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(560, 420);
    connect(Edit1, &QLineEdit::textChanged, this, &RegulatorCodePicker::Edit1Change);
    connect(bt_pilih, &QPushButton::clicked, this, &RegulatorCodePicker::bt_pilihClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &RegulatorCodePicker::bt_pilihClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
}

void RegulatorCodePicker::FormCreate()
{
    Tfr_template::FormCreate();
    if (!nm_table)
        return;  // the base constructor's run, before the controls exist
    const QString sql = listSql(nm_table->text().trimmed());
    MyQMasterReferensi.close();
    if (sql.isEmpty()) {
        ShowMsg(2, QStringLiteral("Tabel referensi tidak dikenal: ") + nm_table->text());
        return;
    }
    MyQMasterReferensi.setSql(StatementPrefix() + sql);
    if (!MyQMasterReferensi.open()) {
        ShowMsg(2, MyQMasterReferensi.errorText());
        return;
    }
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
}

void RegulatorCodePicker::Edit1Change()
{
    // The search text is looked for in the codes first, then in the names.
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty() || MyQMasterReferensi.isEmpty())
        return;
    for (const QString& field : {codeField(), nameField()}) {
        const int col = MyQMasterReferensi.fieldIndex(field);
        for (int r = 0; col >= 0 && r < MyQMasterReferensi.rowCount(); ++r) {
            const QString value = MyQMasterReferensi.value(r, col).toString();
            if (value.startsWith(text, Qt::CaseInsensitive)) {
                DBGrid1->setCurrentRow(r);
                return;
            }
        }
    }
}

void RegulatorCodePicker::bt_pilihClick()
{
    if (MyQMasterReferensi.isEmpty())
        return;
    setTag(2);
    accept();
}

Tfr_MasterRefAPOLO::Tfr_MasterRefAPOLO(QWidget* parent)
    : RegulatorCodePicker(parent, "fr_MasterRefAPOLO", QStringLiteral("Master Referensi APOLO"))
{
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("sandi"), QStringLiteral("Sandi")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("selectable"), QStringLiteral("Selectable")}});
}

QString Tfr_MasterRefAPOLO::listSql(const QString& table) const
{
    static const QRegularExpression column(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!tableOfShape(table, QStringLiteral("apolo_ref_")) || !column.match(descriptionColumn).hasMatch())
        return QString();
    return QStringLiteral("SELECT id, sandi, `%1` AS keterangan, selectable FROM %2 ORDER BY id").arg(descriptionColumn, table);
}
