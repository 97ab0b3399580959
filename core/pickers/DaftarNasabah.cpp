#include "core/pickers/DaftarNasabah.h"

#include "core/Messages.h"
#include "core/TitleBanner.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QVBoxLayout>

namespace {

// Address, telephone and mobile number: from nasabah when the customer has
// no nasabah_alamat row; otherwise from the address that alamat_legal names
// (KTP, SURAT, KANTOR, anything else: the other address).
QString addressColumns()
{
    auto street = [](const QString& p) {
        return QStringLiteral("CONCAT(na.%1_alamat, ' RT.', na.%1_rt, ' RW.', na.%1_rw)").arg(p);
    };
    auto pick = [](const QString& none, const QString& ktp, const QString& surat, const QString& kerja,
                   const QString& lain, const QString& name) {
        return QStringLiteral("CASE WHEN na.nasabah_id IS NULL THEN %1 WHEN nasabah.alamat_legal = 'KTP' THEN %2 "
                              "WHEN nasabah.alamat_legal = 'SURAT' THEN %3 WHEN nasabah.alamat_legal = 'KANTOR' THEN %4 "
                              "ELSE %5 END AS %6")
            .arg(none, ktp, surat, kerja, lain, name);
    };
    return pick(QStringLiteral("CONCAT_WS(' ', nasabah.alamat, nasabah.desa, nasabah.kecamatan, nasabah.kodepos)"),
                street(QStringLiteral("ktp")), street(QStringLiteral("surat")), street(QStringLiteral("kerja")),
                QStringLiteral("CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, na.lain_kode_pos)"),
                QStringLiteral("alamat"))
        + QStringLiteral(", ")
        + pick(QStringLiteral("nasabah.telpon"), QStringLiteral("na.ktp_telpon"), QStringLiteral("na.surat_telpon"),
               QStringLiteral("na.kerja_telpon"), QStringLiteral("na.lain_telpon"), QStringLiteral("telpon"))
        + QStringLiteral(", ")
        + pick(QStringLiteral("nasabah.hp"), QStringLiteral("na.ktp_hp"), QStringLiteral("na.surat_hp"),
               QStringLiteral("na.kerja_hp"), QStringLiteral("na.lain_hp"), QStringLiteral("hp"));
}

}  // namespace

Tfr_DaftarNasabah::Tfr_DaftarNasabah(QWidget* parent)
    : ListPicker(parent, DaftarNasabahOrder, QStringLiteral("fr_DaftarNasabah"),
                 QStringLiteral("Daftar Data Master Nasabah"))
{
    MyQNasabah.setObjectName(QStringLiteral("MyQNasabah"));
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
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, sPanel0);

    addPickButtons();
    setDefaultButton(bt_search);

    setColumns({{QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                {QStringLiteral("din"), QString()},
                {QStringLiteral("tgl_register"), QStringLiteral("Tgl Register")},
                {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}});

    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_DaftarNasabah::Edit1Change);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarNasabah::bt_searchClick);
    connect(sb_logo, &QToolButton::clicked, this, &Tfr_DaftarNasabah::sb_logoClick);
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
        MyQNasabah.setMacro(QStringLiteral("WHERE"),
                            text.isEmpty() ? QString()
                                           : QStringLiteral("WHERE ")
                                    + LikeText(QStringLiteral("nasabah.`nasabah_id`"), text, zgrid::LikeMatch::Contains)
                                    + QStringLiteral(" or ")
                                    + LikeText(QStringLiteral("nama_nasabah"), text, zgrid::LikeMatch::Contains));
        MyQNasabah.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    }
    finishSearch(text);
}

void Tfr_DaftarNasabah::sb_logoClick() { sPanelSearch->setVisible(!sPanelSearch->isVisible()); }
