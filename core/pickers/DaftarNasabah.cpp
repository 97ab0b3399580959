/*
 * Lists customers in a search dialog and works out the address, telephone and mobile number of
 * each inside the SQL, through CASE expressions assembled from column names. The constructor
 * prepares query, banner, buttons and columns, then calls FormCreate for the sort order and row
 * limit. Activation, typing and the search button all lead to bt_searchClick, which rewrites the
 * WHERE and LIMIT macros on Tag 0 only. A caller with its own condition must therefore set Tag and
 * macros after construction and before activation.
 */
#include "core/pickers/DaftarNasabah.h"

#include "core/Messages.h"
#include "core/TitleBanner.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QVBoxLayout>

namespace {

// One column of the customer's legal address: from nasabah when the
// customer has no nasabah_alamat row; otherwise from the address that
// alamat_legal names (KTP, SURAT, KANTOR, anything else: the other address).
QString legalAddressColumn(const QString& c, const QString& a, const QString& none, const QString& ktp,
                           const QString& surat, const QString& kerja, const QString& lain)
{
    // The test for a missing address row comes first: the left join then gives NULL in every
    // column of that row, and a later branch would pick one of those NULLs. All seven pieces go in
    // through one arg() call, which fills the markers in a single pass, so a % inside a piece is
    // not read as a marker. A NULL alamat_legal matches no WHEN and ends in ELSE.
    return QStringLiteral("CASE WHEN %7.nasabah_id IS NULL THEN %1 WHEN %6.alamat_legal = 'KTP' THEN %2 "
                          "WHEN %6.alamat_legal = 'SURAT' THEN %3 WHEN %6.alamat_legal = 'KANTOR' THEN %4 ELSE %5 END")
        .arg(none, ktp, surat, kerja, lain, c, a);
}

QString addressColumns()
{
    // Both names must agree with the FROM clause of MyQNasabah, where nasabah has no alias and
    // nasabah_alamat is called na. The three results choose by the same alamat_legal, so a
    // customer set to SURAT gets the surat street, na.surat_telpon and na.surat_hp together.
    const QString n = QStringLiteral("nasabah"), a = QStringLiteral("na");
    return CustomerAddressExpression(n, a) + QStringLiteral(" AS alamat, ")
        + legalAddressColumn(n, a, QStringLiteral("nasabah.telpon"), QStringLiteral("na.ktp_telpon"),
                             QStringLiteral("na.surat_telpon"), QStringLiteral("na.kerja_telpon"),
                             QStringLiteral("na.lain_telpon"))
        + QStringLiteral(" AS telpon, ")
        + legalAddressColumn(n, a, QStringLiteral("nasabah.hp"), QStringLiteral("na.ktp_hp"), QStringLiteral("na.surat_hp"),
                             QStringLiteral("na.kerja_hp"), QStringLiteral("na.lain_hp"))
        + QStringLiteral(" AS hp");
}

}  // namespace

QString CustomerAddressExpression(const QString& c, const QString& a)
{
    // With p = ktp and a = na this gives CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.',
    // na.ktp_rw). It relies on the three blocks naming their columns alike; the block for KANTOR
    // has the prefix kerja.
    auto street = [&a](const QString& p) {
        return QStringLiteral("CONCAT(%2.%1_alamat, ' RT.', %2.%1_rt, ' RW.', %2.%1_rw)").arg(p, a);
    };
    // CONCAT_WS skips NULL parts, so a customer without a kecamatan still gets the rest of the
    // address, with no double blank in its place.
    return legalAddressColumn(c, a, QStringLiteral("CONCAT_WS(' ', %1.alamat, %1.desa, %1.kecamatan, %1.kodepos)").arg(c),
                              street(QStringLiteral("ktp")), street(QStringLiteral("surat")), street(QStringLiteral("kerja")),
                              QStringLiteral("CONCAT_WS(' ', %1.lain_alamat, %1.lain_desa, %1.lain_kecamatan, %1.lain_kode_pos)")
                                  .arg(a));
}

Tfr_DaftarNasabah::Tfr_DaftarNasabah(QWidget* parent)
    : ListPicker(parent, DaftarNasabahOrder, QStringLiteral("fr_DaftarNasabah"),
                 QStringLiteral("Daftar Data Master Nasabah"))
{
    MyQNasabah.setObjectName(QStringLiteral("MyQNasabah"));
    // The left join keeps customers that have no address row. DbName is written into the text
    // here, so it must be set before the dialog is constructed.
    MyQNasabah.setSql(QStringLiteral(
        "SELECT nasabah.nasabah_id, nasabah.nama_nasabah, %2, nasabah.alamat2, nasabah.desa, nasabah.kecamatan, "
        "nasabah.kota_kab, nasabah.kodepos, nasabah.din, nasabah.no_id, nasabah.jenis_kelamin, nasabah.tempatlahir, "
        "nasabah.tgllahir, nasabah.nama_suami_atau_istri, nasabah.tgl_register, nasabah.kode_kantor, "
        "nasabah.verifikasi, nasabah.flag_backlist, nasabah.ket_backlist "
        "FROM %1.nasabah LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = nasabah.nasabah_id "
        "&WHERE &ORDER &LIMIT").arg(DbName, addressColumns()));

    const TitleBanner banner = MakeTitleBanner(
        this, QStringLiteral("lbl_judul"), QStringLiteral("Daftar Data Master Nasabah"), QStringLiteral("lbl_keterangan"),
        QStringLiteral("Form Aplikasi ini adalah Daftar Data Master Nasabah dari seluruh Kantor Cabang/Kas, yang sudah "
                       "menggunakan Single ID sesuai dengan ketentuan BI/OJK"),
        2);
    sPanel0 = banner.panel;
    lbl_judul = banner.caption;
    lbl_keterangan = banner.note;
    sb_logo = banner.logo;
    // The cast is unchecked: it relies on the base form having installed a QVBoxLayout. Position 0
    // puts the banner above everything already there.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, sPanel0);

    addPickButtons();
    setDefaultButton(bt_search);

    setColumns({{QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                {QStringLiteral("din"), QStringLiteral("DIN")},
                {QStringLiteral("tgl_register"), QStringLiteral("Tgl Register")},
                {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}});

    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_DaftarNasabah::Edit1Change);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarNasabah::bt_searchClick);
    connect(sb_logo, &QToolButton::clicked, this, &Tfr_DaftarNasabah::sb_logoClick);
    // Comes last because FormCreate works on the grid, its columns and the query set up above.
    FormCreate();
}

void Tfr_DaftarNasabah::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    DaftarNasabahOrder = QStringLiteral("nasabah_id");
    DBGrid1->setOrderText(DaftarNasabahOrder);
    DBGrid1->setSortColumn(0);
    // Set once here so that the list is capped from the start, yet a caller on Tag 1 can still
    // clear it before showing the dialog.
    MyQNasabah.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
}

void Tfr_DaftarNasabah::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_DaftarNasabah::Edit1Change()
{
    if (searchTextReady())
        bt_searchClick();
}

void Tfr_DaftarNasabah::bt_searchClick()
{
    // With Tag 1 the caller's WHERE and LIMIT stand as it set them.
    const QString text = searchText();
    if (Tag() == 0) {
        // nasabah_id is qualified because the joined na has a column of that name too. The
        // brackets in the company case matter, since AND binds tighter than OR: without them a
        // customer whose number matches would be listed even when it is not a company.
        QString where = text.isEmpty() ? QString()
                                       : LikeText(QStringLiteral("nasabah.`nasabah_id`"), text, zgrid::LikeMatch::Contains)
                + QStringLiteral(" or ") + LikeText(QStringLiteral("nama_nasabah"), text, zgrid::LikeMatch::Contains);
        // Companies only: the verified ones until a search names one.
        if (CorporateOnly)
            where = text.isEmpty() ? QStringLiteral("nasabah.jenis_debitur=1 AND nasabah.verifikasi=1")
                                   : u'(' + where + QStringLiteral(") AND nasabah.jenis_debitur=1");
        // With no text and no company filter the macro is emptied, so the list shows the first
        // customers of the whole table up to the row limit.
        MyQNasabah.setMacro(QStringLiteral("WHERE"), where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where);
        MyQNasabah.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    }
    finishSearch(text);
}

void Tfr_DaftarNasabah::sb_logoClick() { sPanelSearch->setVisible(!sPanelSearch->isVisible()); }
