/*
 * Builds the collateral picker and turns its search box into the WHERE macro of one query. The
 * constructor sets the SQL template with its macro places, then buttons, columns and signals; an
 * activation, the search button or an edit that passes searchTextReady() runs bt_searchClick,
 * which fills WHERE and ORDER and hands over to finishSearch. The caller steers the list through
 * the inline globals AgunanPickerAccount and AgunanPickerOrderBy, set before the form is shown,
 * and the form publishes itself in fr_DaftarAgunan while it lives.
 */
#include "collateral/DaftarAgunan.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

using zgrid::CellFormat;
using zgrid::LikeMatch;

Tfr_DaftarAgunan::Tfr_DaftarAgunan(QWidget* parent)
    : ListPicker(parent, AgunanPickerOrderBy, QStringLiteral("fr_DaftarAgunan"), QStringLiteral("Daftar Master Agunan"))
{
    MyQAgunan.setObjectName(QStringLiteral("MyQAgunan"));
    // Only %1 is replaced here; the & names stay in the text as macros. WHERE2 is set nowhere in
    // this class, so a caller's condition survives a new search; it follows a finished WHERE
    // clause and therefore has to start with AND.
    MyQAgunan.setSql(QStringLiteral("SELECT no_rekening_agunan, agunan_id, kend_jenis_kendaraan, kend_merk, kend_no_bpkb, "
                                    "kend_no_polisi, kend_tahun_pembuatan, kend_no_rangka, kend_no_mesin, kend_warna, "
                                    "kend_atas_nama, tanah_no_shm, tanah_no_shgb, tanah_tgl_sertifikat, tanah_luas_tanah, "
                                    "tanah_nama_pemilik, tanah_desa, tanah_kelurahan, tanah_kecamatan, deskripsi_ringkas, "
                                    "kode_kantor, verifikasi FROM %1.kre_agunan &WHERE &WHERE2 &ORDER &LIMIT")
                         .arg(DbName));
    addPickButtons(false);
    setChooseButton(bt_Pilih);
    setDefaultButton(bt_search);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append);
    setColumns({{QStringLiteral("agunan_id"), QStringLiteral("Agunan ID")},
                {QStringLiteral("deskripsi_ringkas"), QStringLiteral("Deskripsi Ringkas")},
                {QStringLiteral("kend_jenis_kendaraan"), QStringLiteral("Jenis Kend")},
                {QStringLiteral("kend_merk"), QStringLiteral("Merk Kendaraan")},
                {QStringLiteral("kend_no_bpkb"), QStringLiteral("No BPKB")},
                {QStringLiteral("kend_no_polisi"), QStringLiteral("No Polisi")},
                {QStringLiteral("kend_tahun_pembuatan"), QStringLiteral("Tahun")},
                {QStringLiteral("kend_no_rangka"), QStringLiteral("No. Rangka")},
                {QStringLiteral("kend_no_mesin"), QStringLiteral("No. Mesin")},
                {QStringLiteral("kend_warna"), QStringLiteral("Warna")},
                {QStringLiteral("kend_atas_nama"), QStringLiteral("Kend Atas Nama")},
                {QStringLiteral("tanah_no_shm"), QStringLiteral("No. Shm")},
                {QStringLiteral("tanah_no_shgb"), QStringLiteral("No. SHGB")},
                {QStringLiteral("tanah_tgl_sertifikat"), QStringLiteral("Tgl Sertifikat")},
                {QStringLiteral("tanah_luas_tanah"), QStringLiteral("Luas Tanah"), CellFormat::Amount},
                {QStringLiteral("tanah_nama_pemilik"), QStringLiteral("Nama Pemilik")},
                {QStringLiteral("tanah_desa"), QStringLiteral("Desa")},
                {QStringLiteral("tanah_kelurahan"), QStringLiteral("Kelurahan")},
                {QStringLiteral("tanah_kecamatan"), QStringLiteral("Kecamatan")}});
    // Columns count from zero, so this widens deskripsi_ringkas, the second one.
    DBGrid1->setColumnWidth(1, 300);
    resize(1000, 500);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_DaftarAgunan::Edit1Change);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarAgunan::bt_searchClick);
    // Called inside the constructor, so this class's version runs, after MyQAgunan has the SQL
    // whose LIMIT macro it fills.
    FormCreate();
    fr_DaftarAgunan = this;
}

Tfr_DaftarAgunan::~Tfr_DaftarAgunan()
{
    // A picker built later has taken the pointer over; the older one must not clear it when it
    // goes.
    if (fr_DaftarAgunan == this)
        fr_DaftarAgunan = nullptr;
}

void Tfr_DaftarAgunan::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    // Set once: the searches rewrite only WHERE and ORDER, so the row cap stays in force.
    MyQAgunan.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
}

void Tfr_DaftarAgunan::FormActivate()
{
    Tfr_template::FormActivate();
    // Searching at activation lets the list follow the account and sort the caller has just set.
    bt_searchClick();
}

void Tfr_DaftarAgunan::Edit1Change()
{
    if (searchTextReady())
        bt_searchClick();
}

void Tfr_DaftarAgunan::bt_searchClick()
{
    const QString text = searchText();
    QString where;
    // Both branches bracket their or-terms. AND binds tighter than OR, so without the brackets
    // verifikasi=1 would hold for the first term alone and unverified records would match the
    // others.
    if (text.isEmpty()) {
        // The records of this loan and those bound to no loan.
        where = QStringLiteral("WHERE verifikasi=1  and (no_rekening_agunan = %1 or no_rekening_agunan IS NULL or "
                               "no_rekening_agunan = '')")
                    .arg(QuotedStr(AgunanPickerAccount));
    } else {
        where = QStringLiteral("WHERE verifikasi=1 and ( ");
        QStringList terms;
        for (const char* column : {"deskripsi_ringkas", "kend_atas_nama", "agunan_id", "tanah_nama_pemilik"})
            terms << LikeText(QString::fromLatin1(column), text, LikeMatch::ContainsLiteral);
        where += terms.join(QStringLiteral(" or ")) + u')';
    }
    MyQAgunan.setMacro(QStringLiteral("WHERE"), where);
    MyQAgunan.setMacro(QStringLiteral("ORDER"), orderClause());
    finishSearch(text);
}
