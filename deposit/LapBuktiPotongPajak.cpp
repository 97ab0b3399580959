#include "deposit/LapBuktiPotongPajak.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/NumberedPreview.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarDeposito.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTime>
#include <QVBoxLayout>

namespace {

const QString kUnverified = QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");

QDate firstOfMonth(const QDate& d) { return QDate(d.year(), d.month(), 1); }

}  // namespace

Tfr_LapBuktiPotongPajak::Tfr_LapBuktiPotongPajak(QWidget* parent) : Tfr_template(parent), MyQLapBPP(MainConnection())
{
    setObjectName(QStringLiteral("fr_LapBuktiPotongPajak"));
    setWindowTitle(QStringLiteral("Laporan Bukti Potong Pajak"));
    // One row per payment day and code of the interest payments (families
    // 3xx paid out of the deposit), with the rate in force on that day.
    MyQLapBPP.setSql(QStringLiteral(
        "SELECT CAST(YEAR(dt.tgl_trans) AS CHAR(4)) AS tahun, CAST(MONTH(dt.tgl_trans) AS CHAR(2)) AS bulan, "
        "MIN(dt.deptrans_id) AS deptrans_id, DATE_FORMAT(dt.tgl_trans, '%d-%m-%Y') AS tgl_trans, dt.kode_trans, MIN(dt.tob) AS tob, "
        "MIN(dt.kuitansi) AS kuitansi, MIN(dt.userid) AS userid, MIN(ns.nasabah_id) AS nasabah_id, MIN(ns.alamat) AS alamat, "
        "MIN(CONCAT(IFNULL(ns.nama_nasabah,''), IF(dp.type_join IS NULL, '', CONCAT(' JOIN ', dp.type_join, ' ', "
        "IFNULL(ns2.nama_nasabah,''))))) AS nama_nasabah, dp.no_rekening, MIN(dp.kode_produk) AS kode_produk, "
        "MIN(dp.tgl_registrasi) AS tgl_registrasi, MIN(pr.deskripsi_produk) AS deskripsi_produk, "
        "%1.get_suku_bunga(dp.no_rekening, dt.tgl_trans) AS suku_bunga, "
        "SUM(IF(FLOOR(dt.my_kode_trans/100)=2, IFNULL(dt.bunga_trans,0), 0)) AS jumlah_bunga, "
        "SUM(IF(FLOOR(dt.my_kode_trans/100)=2, IFNULL(dt.pajak_trans,0), 0)) AS jumlah_pajak "
        "FROM %1.deposito dp LEFT JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
        "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
        "LEFT JOIN %1.deptrans dt ON dt.no_rekening = dp.no_rekening "
        "LEFT JOIN %1.dep_produk pr ON pr.kode_produk = dp.kode_produk "
        "WHERE dp.no_rekening = :rek AND dt.tgl_trans >= :tgl1 AND dt.tgl_trans <= :tgl2 "
        "AND dt.my_kode_trans IN (200) AND dt.kode_trans IN (300,301,302,304) "
        "GROUP BY dp.no_rekening, dt.tgl_trans, dt.my_kode_trans, dt.kode_trans "
        "HAVING jumlah_bunga <> 0 OR jumlah_pajak <> 0 ORDER BY dt.tgl_trans, dt.kode_trans")
                         .arg(DbName));

    no_rekening = entryui::Edit(this, "no_rekening", QStringLiteral("No. Rekening"));
    no_rekening->setMaxLength(25);
    ForceLetterCase(no_rekening, LetterCase::Upper);
    bt_search_rek_dep = entryui::PickButton(this, "bt_search_rek_dep");
    nm_nasabah = entryui::Edit(this, "nm_nasabah", QStringLiteral("Nama Nasabah"));
    nm_nasabah->setEnabled(false);
    tgl1 = entryui::DateBox(this, "tgl1");
    tgl2 = entryui::DateBox(this, "tgl2");
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* account = new QHBoxLayout;
    account->addWidget(no_rekening, 1);
    account->addWidget(bt_search_rek_dep);
    auto* period = new QHBoxLayout;
    period->addWidget(tgl1);
    period->addWidget(new QLabel(QStringLiteral("s/d"), this));
    period->addWidget(tgl2);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("No. Rekening"), account);
    form->addRow(QStringLiteral("Nama Nasabah"), nm_nasabah);
    form->addRow(QStringLiteral("Tanggal"), period);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_cetak, bt_keluar}));

    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(tgl1, &QDateEdit::dateChanged, this, &Tfr_LapBuktiPotongPajak::tgl1Change);
    connect(bt_search_rek_dep, &QToolButton::clicked, this, &Tfr_LapBuktiPotongPajak::bt_search_rek_depClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_LapBuktiPotongPajak::bt_cetakClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_LapBuktiPotongPajak::bt_keluarClick);
    FormCreate();
    fr_LapBuktiPotongPajak = this;
}

Tfr_LapBuktiPotongPajak::~Tfr_LapBuktiPotongPajak()
{
    if (fr_LapBuktiPotongPajak == this)
        fr_LapBuktiPotongPajak = nullptr;
}

void Tfr_LapBuktiPotongPajak::FormCreate()
{
    Tfr_template::FormCreate();
    if (!tgl1)
        return;  // the base constructor's call, before the controls exist
    const QSignalBlocker quiet(tgl1);
    tgl1->setDate(firstOfMonth(SystemDate));
    tgl2->setDate(SystemDate);
}

void Tfr_LapBuktiPotongPajak::tgl1Change()
{
    const QDate d = tgl1->date();
    tgl2->setDate(QDate(d.year(), d.month(), d.daysInMonth()));
}

void Tfr_LapBuktiPotongPajak::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT dp.verifikasi, IFNULL(ns.nama_nasabah,'') AS nama_nasabah FROM "
                                                         "%1.deposito dp LEFT JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                                                         "WHERE dp.no_rekening = :rek")
                                              .arg(DbName));
        q.bindValue(QStringLiteral("rek"), account);
        q.openOrThrow();
        if (q.isEmpty()) {
            ShowMsg(2, QStringLiteral("No. Rekening tersebut tidak ada"));
            if (isVisible())
                no_rekening->setFocus();
            return;
        }
        if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
            ShowMsg(2, kUnverified);
            return;
        }
        nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
        tgl1->setDate(firstOfMonth(SystemDate));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_LapBuktiPotongPajak::bt_search_rek_depClick()
{
    auto picker = std::make_unique<Tfr_DaftarDeposito>(this);
    picker->MyQDeposito.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" and deposito.verifikasi=\"1\" "));
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2 || picker->MyQDeposito.isEmpty())
        return;
    const zdb::SqlQuery& q = picker->MyQDeposito;
    if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, kUnverified);
        return;
    }
    no_rekening->setText(q.text(QStringLiteral("no_rekening")));
    nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
    {
        const QSignalBlocker quiet(tgl1);
        tgl1->setDate(firstOfMonth(SystemDate));
    }
    tgl2->setDate(SystemDate);
    bt_cetak->setFocus();
}

void Tfr_LapBuktiPotongPajak::bt_cetakClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bt_cetak->setEnabled(false);
    print();
    QApplication::restoreOverrideCursor();
    bt_cetak->setEnabled(true);
}

void Tfr_LapBuktiPotongPajak::print()
{
    const QString account = no_rekening->text().trimmed();
    try {
        MyQLapBPP.bindValue(QStringLiteral("rek"), account);
        MyQLapBPP.bindValue(QStringLiteral("tgl1"), tgl1->date());
        MyQLapBPP.bindValue(QStringLiteral("tgl2"), tgl2->date());
        MyQLapBPP.openOrThrow();
        if (MyQLapBPP.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
            return;
        }
        zdb::SqlQuery name(MainConnection(), QStringLiteral("SELECT CONCAT(IF(IFNULL(NULLIF(TRIM(jenis_kelamin),''),'L')='L','Bpk ','Ibu '), nama_nasabah) "
                                                            "AS nama_nasabah FROM %1.nasabah WHERE nasabah_id = :id")
                                                 .arg(DbName));
        // A sex not recorded (NULL or blank) reads as a man's.
        name.bindValue(QStringLiteral("id"), MyQLapBPP.text(QStringLiteral("nasabah_id")));
        name.openOrThrow();
        const QString holder = name.isEmpty() ? QString() : name.text(QStringLiteral("nama_nasabah"));
        // Shown with the number it would get; the number is taken and the
        // certificate registered only as it goes to paper, so a preview
        // closed unprinted leaves no gap and two prints never share one.
        const QString proposed = PeekNumberFromTemplate(QStringLiteral("dep_bukti_potong"), QStringLiteral("no_surat"),
                                                         QStringLiteral("DEP_TEMPLATE_BUKTI_POTONG_PAJAK"), SystemDate,
                                                         LoginKodeKantor, QString());
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RptBuktiPotongPajak.zrpt"));
        engine.setParameter(QStringLiteral("cPeriode"), LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date()));
        engine.setParameter(QStringLiteral("cJudul"), QString());
        engine.setParameter(QStringLiteral("cNamaPT"), GetParam(QStringLiteral("LBI_NAMA_QLN") + LoginKodeKantor, QString()));
        engine.setParameter(QStringLiteral("cTanggal"), LongDateId(SystemDate));
        engine.setParameter(QStringLiteral("cNamaNasabah"), holder);
        engine.addDataset(QStringLiteral("RvLapBPP"), MyQLapBPP);
        Tfr_FormPreview* preview = Tfr_FormPreview::Obtain();
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        preview->MyQTempExport2 = &MyQLapBPP;
        PreviewExportTitle.clear();
        preview->bt_export_xls->hide();
        preview->bt_export_xls2->show();
        auto take = [&]() -> std::optional<QString> {
            // A number registered meanwhile outside the counter (by hand, or
            // an older program) is passed over: the unique key refuses it.
            QString number;
            QString error;
            for (int attempt = 0; attempt < 5; ++attempt) {
                number = NextNumberFromTemplate(QStringLiteral("dep_bukti_potong"), QStringLiteral("no_surat"),
                                                QStringLiteral("DEP_TEMPLATE_BUKTI_POTONG_PAJAK"), SystemDate, LoginKodeKantor,
                                                QString());
                zdb::SqlQuery insert(MainConnection(), QStringLiteral("INSERT INTO %1.dep_bukti_potong (no_surat, tgl_surat, no_rekening) "
                                                                      "VALUES (:no, :tgl, :rek)")
                                                           .arg(DbName));
                insert.bindValue(QStringLiteral("no"), number);
                insert.bindValue(QStringLiteral("tgl"), SystemDate);
                insert.bindValue(QStringLiteral("rek"), account);
                if (insert.exec())
                    return number;
                error = insert.errorText();
                if (insert.lastError().nativeErrorCode() != u"1062" && !error.contains(QStringLiteral("Duplicate entry")))
                    break;
            }
            ShowMsg(2, QStringLiteral("Nomor Bukti Potong ") + number + QStringLiteral(" gagal dicatat : ") + error);
            return std::nullopt;
        };
        QApplication::restoreOverrideCursor();
        PreviewNumberedDocument(*preview, engine, proposed, take, [](zrep::ReportEngine& e, const QString& number) {
            e.setParameter(QStringLiteral("cNomor"), number);
        });
        QApplication::setOverrideCursor(Qt::WaitCursor);
        delete preview;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    FormCreate();
    MyQLapBPP.close();
}
