#include "core/pickers/DaftarKredit.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

using zgrid::CellFormat;

Tfr_DaftarKredit::Tfr_DaftarKredit(QWidget* parent)
    : ListPicker(parent, DaftarKreditOrder, QStringLiteral("fr_DaftarKredit"), QStringLiteral("Daftar Rekening Kredit"))
{
    MyQKredit.setObjectName(QStringLiteral("MyQKredit"));
    MyQKredit.setSql(QStringLiteral("SELECT * FROM %1.vzent_browse_kredit &WHERE &WHERE2 &ORDER &LIMIT").arg(DbName));

    chk_filter = new QCheckBox(QStringLiteral("Filter Saldo Pokok Akhir > 0"), sPanelSearch);
    chk_filter->setObjectName(QStringLiteral("chk_filter"));
    chk_filter->setChecked(true);
    searchRow_->addWidget(chk_filter);
    addPickButtons();
    setChooseButton(bt_Pilih);
    setDefaultButton(bt_search);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral("-."));

    setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                {QStringLiteral("no_alternatif"), QStringLiteral("No Alternatif")},
                {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                {QStringLiteral("jml_pinjaman"), QStringLiteral("Jml Pinjaman"), CellFormat::Amount},
                {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jt Tempo")},
                {QStringLiteral("pokok_saldo_akhir"), QStringLiteral("Pokok Saldo Akhir"), CellFormat::Amount},
                {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")}});

    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_DaftarKredit::Edit1Change);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarKredit::bt_searchClick);
    connect(chk_filter, &QCheckBox::toggled, this, &Tfr_DaftarKredit::chk_filterClick);
    FormCreate();
}

void Tfr_DaftarKredit::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    // The field of the sixth column, newest disbursement first. The list is
    // not opened here: the caller opens it after setting its filter.
    DaftarKreditOrder = QStringLiteral("tgl_realisasi DESC");
    DBGrid1->setOrderText(DaftarKreditOrder);
    DBGrid1->setSortColumn(0);
    MyQKredit.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0 "));
}

void Tfr_DaftarKredit::Edit1Change() { setDefaultButton(bt_search); }

void Tfr_DaftarKredit::bt_searchClick()
{
    const QString text = searchText();
    QString where = QStringLiteral("WHERE 0=0 ");
    if (!text.isEmpty() && Tag() == 0)
        where = QStringLiteral("WHERE ( ") + LikeText(QStringLiteral("no_rekening"), text, zgrid::LikeMatch::Prefix)
            + QStringLiteral(" or ") + LikeText(QStringLiteral("nama_nasabah"), text, zgrid::LikeMatch::Contains)
            + QStringLiteral(") ");
    MyQKredit.setMacro(QStringLiteral("WHERE"), where);
    MyQKredit.setMacro(QStringLiteral("ORDER"), orderClause());
    finishSearch(text);
}

void Tfr_DaftarKredit::chk_filterClick(bool checked)
{
    // Switches whatever filter the caller set off and on.
    if (checked) {
        MyQKredit.setMacro(QStringLiteral("WHERE2"), DaftarKreditFilter);
        DaftarKreditFilter.clear();
    } else {
        DaftarKreditFilter = MyQKredit.macro(QStringLiteral("WHERE2"));
        MyQKredit.setMacro(QStringLiteral("WHERE2"), QString());
    }
    bt_searchClick();
}
