#include "loan/origination/LapDaftarMitra.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/rules/PartnerRules.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Tfr_LapDaftarMitra::Tfr_LapDaftarMitra(QWidget* parent) : Tfr_template(parent), RvLapMB(MainConnection())
{
    setObjectName(QStringLiteral("fr_LapDaftarMitra"));
    setWindowTitle(QStringLiteral("Laporan Daftar Master Mitra"));
    fr_LapDaftarMitra = this;
    RvLapMB.setObjectName(QStringLiteral("RvLapMB"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_kantor->setMinimumWidth(260);
    chk_aktif = new QCheckBox(QStringLiteral("Flag Aktif"), this);
    chk_aktif->setObjectName(QStringLiteral("chk_aktif"));
    chk_aktif->setChecked(true);
    bt_cetak = new QPushButton(QStringLiteral("Cetak"), this);
    bt_cetak->setObjectName(QStringLiteral("bt_cetak"));
    bt_close = new QPushButton(QStringLiteral("&Close"), this);
    bt_close->setObjectName(QStringLiteral("bt_close"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Kantor"), this), 0, 0);
    grid->addWidget(cb_kantor, 0, 1);
    grid->addWidget(chk_aktif, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_cetak);
    buttons->addWidget(bt_close);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_LapDaftarMitra::bt_cetakClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
}

Tfr_LapDaftarMitra::~Tfr_LapDaftarMitra()
{
    if (fr_LapDaftarMitra == this)
        fr_LapDaftarMitra = nullptr;
}

void Tfr_LapDaftarMitra::FormCreate()
{
    Tfr_template::FormCreate();
    cb_kantor->clear();
    cb_kantor->addItem(QStringLiteral("* - Konsolidasi"), QStringLiteral("*"));
    try {
        zdb::SqlQuery offices(MainConnection(), StatementPrefix()
                                                    + QStringLiteral("SELECT kode_kantor, nama_kantor FROM %1.app_kode_kantor "
                                                                     "ORDER BY kode_kantor")
                                                          .arg(DbName));
        offices.openOrThrow();
        for (offices.first(); !offices.eof(); offices.next())
            cb_kantor->addItem(offices.text(QStringLiteral("kode_kantor")) + QStringLiteral(" - ") + offices.text(QStringLiteral("nama_kantor")),
                               offices.text(QStringLiteral("kode_kantor")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    const int own = cb_kantor->findData(LoginKodeKantor);
    cb_kantor->setCurrentIndex(own >= 0 ? own : 0);
}

void Tfr_LapDaftarMitra::bt_cetakClick()
{
    bt_cetak->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    auto finish = [this]() {
        QApplication::restoreOverrideCursor();
        bt_cetak->setEnabled(true);
    };
    const QString office = cb_kantor->currentData().toString();
    QString title = QStringLiteral("Kantor : ") + cb_kantor->currentText();
    QString where = QStringLiteral("WHERE g5.jenis_mitra=:jenis");
    if (office != u"*")
        where += QStringLiteral(" AND g5.kode_kantor=:kantor");
    if (chk_aktif->isChecked()) {
        where += QStringLiteral(" AND g5.flg_aktif=1");
        title += QStringLiteral(", Flag : Aktif");
    }
    RvLapMB.setSql(StatementPrefix()
                   + QStringLiteral("SELECT g5.kode_group5, g5.deskripsi_group5, g5.kode_kantor, g5.jenis_id_group5, g5.no_id_group5, "
                                    "g5.alamat_group5, g5.rt_group5, g5.rw_group5, g5.desa_group5, g5.kecamatan_group5, "
                                    "g5.kota_kab_group5, g5.propinsi_group5, g5.telpon_group5, g5.hp_group5, g5.fax_group5, "
                                    "g5.kodepos_group5, g5.jenis_kelamin, g5.tempatlahir, g5.tgllahir, g5.masa_berlaku_ktp, "
                                    "g5.flag_masa_berlaku, g5.kode_agama, g5.flg_aktif, g5.tgl_register, g5.kode_group2, "
                                    "g5.kode_segmentasi, g5.posisi_pekerjaan, g5.nama_perusahaan, "
                                    "IFNULL(g2.deskripsi_group2, '') AS deskripsi_group2, IFNULL(k.nama_kantor, '') AS nama_kantor, "
                                    "IFNULL(k.alamat, '') AS alamat_kantor, IFNULL(d.deskripsi_kode_dati, '') AS deskripsi_kode_dati, "
                                    "IFNULL(p.nama_provinsi, '') AS nama_provinsi, IFNULL(g7.deskripsi_group7, '') AS deskripsi_group7 "
                                    "FROM %1.kre_kode_group5 g5 "
                                    "LEFT JOIN %1.kre_kode_group2 g2 ON g2.kode_group2=g5.kode_group2 "
                                    "LEFT JOIN %1.app_kode_kantor k ON k.kode_kantor=g5.kode_kantor "
                                    "LEFT JOIN %1.css_kode_dati d ON d.kode_dati=g5.kota_kab_group5 "
                                    "LEFT JOIN %1.css_kode_propvinsi p ON p.kode_provinsi=g5.propinsi_group5 "
                                    "LEFT JOIN %1.kre_kode_group7 g7 ON g7.kode_group7=g5.kode_segmentasi %2 "
                                    "ORDER BY g5.kode_kantor, g5.kode_group5")
                         .arg(DbName, where));
    RvLapMB.bindValue(QStringLiteral("jenis"), JenisMitra);
    if (office != u"*")
        RvLapMB.bindValue(QStringLiteral("kantor"), office);
    try {
        RvLapMB.openOrThrow();
        if (RvLapMB.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
            finish();
            return;
        }
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RptLapMB.zrpt"));
        engine.setParameter(QStringLiteral("JenisMitra"), loan::rules::PartnerKindLabel(JenisMitra));
        engine.setParameter(QStringLiteral("cJudul"), title);
        engine.setParameter(QStringLiteral("cPeriode"), QStringLiteral("Per ") + LongDateId(SystemDate));
        engine.addDataset(QStringLiteral("RvLapMB"), RvLapMB);
        lastReport_ = engine;
        Tfr_FormPreview* preview = Tfr_FormPreview::Obtain();
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        preview->MyQTempExport2 = &RvLapMB;
        PreviewExportTitle = title;
        if (preview->RunReport(engine))
            preview->ShowNonModal();
        else
            delete preview;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    finish();
}
