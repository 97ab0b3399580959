#include "core/GetFilterLapBI.h"

#include "core/DataModule.h"
#include "core/WuxosoftVAR.h"

namespace {

// The constant "all" row, then the code table as key and key - description.
QString lookupSql(const char* table, const char* key, const char* description, const QString& allText, bool whereMacro)
{
    return QStringLiteral("SELECT '*' AS kode, '%1' AS nama UNION ALL "
                          "SELECT %3, CONCAT(%3, ' - ', %4) FROM %5.%2 %6 ORDER BY kode")
        .arg(allText, QString::fromLatin1(table), QString::fromLatin1(key), QString::fromLatin1(description), DbName,
             whereMacro ? QStringLiteral("&WHERE") : QString());
}

QComboBox* lookup(QWidget* parent, const char* name)
{
    auto* cb = new QComboBox(parent);
    cb->setObjectName(QString::fromLatin1(name));
    return cb;
}

}  // namespace

Tfr_GetFilterLapBI::Tfr_GetFilterLapBI(QWidget* parent)
    : Tfr_InputDialog(parent, "fr_GetFilterLapBI", QStringLiteral("Filter Pengelompokan BI")),
      MyQGolPenjamin(&CreateDataModule()->MyCon2), MyQSektorEkonomi(&dm_qln1->MyCon2),
      MyQJenisPenggunaan(&dm_qln1->MyCon2), MyQJenisAgunan(&dm_qln1->MyCon2), MyQIkatanAgunan(&dm_qln1->MyCon2)
{
    const QString all = QStringLiteral("* - Semua");
    MyQGolPenjamin.setSql(lookupSql("kre_kode_gol_penjamin", "kode_gol_penjamin", "deskripsi_gol_penjamin", all, false));
    MyQSektorEkonomi.setSql(
        lookupSql("kre_kode_sektor_ekonomi", "kode_sektor_ekonomi", "deskripsi_sektor_ekonomi", all, true));
    MyQJenisPenggunaan.setSql(
        lookupSql("kre_kode_jenis_penggunaan", "kode_jenis_penggunaan", "deskripsi_jenis_penggunaan", all, false));
    MyQJenisAgunan.setSql(lookupSql("kre_kode_jenis_agunan", "kode_jenis_agunan", "deskripsi_jenis_agunan", all, false));
    MyQIkatanAgunan.setSql(lookupSql("kre_kode_ikatan_hukum_agunan", "kode_ikatan_hukum", "deskripsi_ikatan_hukum",
                                     QStringLiteral("* - semua"), false));

    cb_sandipenjamin = lookup(this, "cb_sandipenjamin");
    cb_sektorekonomi = lookup(this, "cb_sektorekonomi");
    cb_jenispenggunaan = lookup(this, "cb_jenispenggunaan");
    cb_jenisagunan = lookup(this, "cb_jenisagunan");
    cb_ikatanagunan = lookup(this, "cb_ikatanagunan");
    cb_sidjenisfasilitas = lookup(this, "cb_sidjenisfasilitas");
    cb_sidjenisfasilitas->addItems({QStringLiteral("Semua"), QStringLiteral("0600=Kredit Sindikasi/Pembiayaan Bersama"),
                                    QStringLiteral("0605=Diberikan Langsung Kepada Debitur")});
    addInput(QStringLiteral("Sandi Penjamin"), cb_sandipenjamin);
    addInput(QStringLiteral("Sektor Ekonomi"), cb_sektorekonomi);
    addInput(QStringLiteral("Jenis Penggunaan"), cb_jenispenggunaan);
    addInput(QStringLiteral("Jenis Agunan"), cb_jenisagunan);
    addInput(QStringLiteral("Ikatan Agunan"), cb_ikatanagunan);
    addInput(QStringLiteral("Jenis Fasilitas"), cb_sidjenisfasilitas);
    bt_ok = addButton("bt_ok", QStringLiteral("&OK"));
    bt_cancel = addButton("bt_cancel", QStringLiteral("&Cancel"));
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_GetFilterLapBI::bt_okClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_GetFilterLapBI::reject);
    OpenLookups();  // may raise: the form variable is set only once the form exists
    fr_GetFilterLapBI = this;
}

Tfr_GetFilterLapBI::~Tfr_GetFilterLapBI()
{
    if (fr_GetFilterLapBI == this)
        fr_GetFilterLapBI = nullptr;
}

void Tfr_GetFilterLapBI::OpenLookups()
{
    const std::pair<zdb::SqlQuery*, QComboBox*> lookups[] = {
        {&MyQGolPenjamin, cb_sandipenjamin}, {&MyQSektorEkonomi, cb_sektorekonomi},
        {&MyQJenisPenggunaan, cb_jenispenggunaan}, {&MyQJenisAgunan, cb_jenisagunan},
        {&MyQIkatanAgunan, cb_ikatanagunan}};
    for (const auto& [query, box] : lookups) {
        query->openOrThrow();
        box->clear();
        for (int row = 0; row < query->rowCount(); ++row)
            box->addItem(query->value(row, 1).toString(), query->value(row, 0).toString());
        box->setCurrentIndex(box->findData(QStringLiteral("*")));
    }
}

void Tfr_GetFilterLapBI::bt_okClick() { confirm(); }
