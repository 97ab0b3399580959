#include "core/DataModule.h"

#include "core/Cipher.h"
#include "core/DateUtils.h"
#include "core/IniFile.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"

#include <QDateTime>

namespace {

void appendConnectionLog(const QString& line) { AppendTextLine(ConnectionLogFile(), line); }

}  // namespace

QString ConnectionLogFile() { return AppDir() + QStringLiteral("ZentaraOnline.err"); }

QString LogStamp(const QDateTime& when)
{
    return LongDateId(when.date()) + u' ' + when.time().toString(QStringLiteral("HH:mm:ss"));
}

Tdm_qln1* CreateDataModule()
{
    if (!dm_qln1)
        dm_qln1 = new Tdm_qln1;
    return dm_qln1;
}

Tdm_qln1::Tdm_qln1(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dm_qln1"));
    MyCon2.beforeConnect = [this](zdb::SqlConnection& c) { MyCon2BeforeConnect(c); };
    MyConReport.beforeConnect = [this](zdb::SqlConnection& c) { MyConReportBeforeConnect(c); };
    MyCon2.onConnectionLost = [this](zdb::SqlConnection&) { MyCon2ConnectionLost(); };
    MyConArsip.onConnectionLost = [this](zdb::SqlConnection&) { MyCon2ConnectionLost(); };
    MyConReport.onConnectionLost = [this](zdb::SqlConnection&) { MyConReportConnectionLost(); };
    MyCon2.onError = [this](zdb::SqlConnection&, const QString& m) { MyCon2Error(m); };
    // The archive's user name and password come deciphered from its row:
    // a refused login must not write them into the connection log.
    MyConArsip.onError = [this](zdb::SqlConnection& c, const QString& m) {
        QString text = m;
        for (const QString& secret : {c.settings().user, c.settings().password})
            if (!secret.isEmpty())
                text.replace(secret, QStringLiteral("***"));
        MyCon2Error(text);
    };
    MyConReport.onError = [this](zdb::SqlConnection&, const QString& m) { MyConReportError(m); };
    prepareLookups();
}

Tdm_qln1::~Tdm_qln1()
{
    if (dm_qln1 == this)
        dm_qln1 = nullptr;
}

void Tdm_qln1::setMonitorActive(bool on)
{
    monitor_ = on;
    auto keep = [](const QString& sql) { LastSql = sql; };
    MyCon2.monitor = on ? std::function<void(const QString&)>(keep) : nullptr;
    MyConReport.monitor = MyCon2.monitor;
    MyConArsip.monitor = MyCon2.monitor;
}

namespace {
void applyProfile(zdb::SqlConnection& c, const QString& host, const QString& port, const QString& user,
                  const QString& password, const QString& database, const QString& timeZone, const QString& compress)
{
    auto& cfg = c.settings();
    cfg.timeZone = timeZone;
    cfg.compress = compress.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0;
    cfg.host = host;
    cfg.port = port.toInt();
    cfg.user = user;
    cfg.password = password;
    cfg.database = database;
}
}  // namespace

void Tdm_qln1::MyCon2BeforeConnect(zdb::SqlConnection& c)
{
    if (ConnectionIndex < 0)
        return;
    const ConnectionProfile p = ReadConnectionProfile(IniFileName, ConnectionIndex + 1);
    applyProfile(c, p.Host, p.Port, p.UserName, p.Password, p.DatabaseName, p.TimeZone, p.Compress);
}

void Tdm_qln1::MyConReportBeforeConnect(zdb::SqlConnection& c)
{
    if (ConnectionIndex < 0)
        return;
    const ConnectionProfile p = ReadConnectionProfile(IniFileName, ConnectionIndex + 1);
    applyProfile(c, p.HostDRC, p.PortDRC, p.UserNameDRC, p.PasswordDRC, p.DatabaseNameDRC, p.TimeZone, p.Compress);
}

void Tdm_qln1::MyCon2ConnectionLost()
{
    appendConnectionLog(QStringLiteral("Connection Lost") + LogStamp(QDateTime::currentDateTime()));
}

void Tdm_qln1::MyConReportConnectionLost()
{
    appendConnectionLog(QStringLiteral("Connection Report Lost ") + LogStamp(QDateTime::currentDateTime()));
}

void Tdm_qln1::MyCon2Error(const QString& message)
{
    appendConnectionLog(message + LogStamp(QDateTime::currentDateTime()));
}

void Tdm_qln1::MyConReportError(const QString& message)
{
    appendConnectionLog(QStringLiteral("Report ") + message + LogStamp(QDateTime::currentDateTime()));
}

void Tdm_qln1::prepareLookups()
{
    const QString d = DbName.isEmpty() ? QString() : DbName + u'.';
    auto list = [&](zdb::SqlQuery& q, const QString& table, const QString& code, const QString& name,
                    const QString& tail = QString()) {
        q.setSql(QStringLiteral("SELECT %2, %3, CONCAT(%2, ' - ', %3) AS deskripsi FROM %1%4 %5 ORDER BY %2")
                     .arg(d, code, name, table, tail));
    };
    // Office lists: "*" stands for the consolidation of all offices. The
    // order is the outer query's: the server may drop an ORDER BY inside a
    // derived table or a part of a UNION.
    auto offices = [&](zdb::SqlQuery& q, const QString& where) {
        q.setSql(QStringLiteral(
            "SELECT * FROM (SELECT '*' AS kode_kantor, '*' AS kode_cabang, 'Konsolidasi' AS nama_kantor, '' AS nama_database, "
            "'* - Konsolidasi' AS deskripsi UNION ALL "
            "SELECT kode_kantor, kode_cabang, nama_kantor, nama_database, "
            "CONCAT(kode_kantor, ' - ', nama_kantor) FROM %1app_kode_kantor %2) k "
            "ORDER BY k.kode_kantor <> '*', k.kode_kantor").arg(d, where));
    };
    offices(MyQLapKodeKantor, QStringLiteral("&WHERE"));
    offices(MyQLapKodeKantorUser, QString());
    // Report filters: "*" stands for all codes.
    auto withAll = [&](zdb::SqlQuery& q, const QString& table, const QString& code, const QString& name,
                       const QString& where) {
        q.setSql(QStringLiteral(
            "SELECT * FROM (SELECT '*' AS %2, 'Semua' AS %3, '* - Semua' AS deskripsi UNION ALL "
            "SELECT %2, %3, CONCAT(%2, ' - ', %3) FROM %1%4 %5) p ORDER BY p.%2 <> '*', p.%2").arg(d, code, name, table, where));
    };
    withAll(MyQLapKreProduk, QStringLiteral("kre_produk"), QStringLiteral("kode_produk"), QStringLiteral("deskripsi_produk"), QString());
    withAll(MyQLapKodeGroup5, QStringLiteral("kre_kode_group5"), QStringLiteral("kode_group5"), QStringLiteral("deskripsi_group5"),
            QStringLiteral("&WHERE"));
    // Transaction codes with their cash-or-transfer flag.
    auto transCodes = [&](zdb::SqlQuery& q, const QString& table) {
        q.setSql(QStringLiteral(
            "SELECT kode_trans, deskripsi_trans, tob, CONCAT(kode_trans, ' - ', deskripsi_trans) AS deskripsi "
            "FROM %1%2 &WHERE &ORDER").arg(d, table));
    };
    transCodes(MyQKreKodeTransaksi, QStringLiteral("kre_kode_trans"));
    transCodes(MyQABAKodeTransaksi, QStringLiteral("aba_kode_trans"));
    MyQkode_kantor.setSql(QStringLiteral(
        "SELECT kode_kantor, kode_cabang, nama_kantor, kode_area, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi "
        "FROM %1app_kode_kantor &WHERE ORDER BY kode_kantor").arg(d));
    MyQCabang.setSql(QStringLiteral(
        "SELECT kode_cabang, kode_kantor, nama_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi "
        "FROM %1app_kode_kantor &WHERE ORDER BY kode_kantor").arg(d));
    list(MyQProduk, QStringLiteral("kre_produk"), QStringLiteral("kode_produk"), QStringLiteral("deskripsi_produk"),
         QStringLiteral("&WHERE"));
    list(MyQIntegrasi, QStringLiteral("kre_integrasi"), QStringLiteral("kode_integrasi"), QStringLiteral("deskripsi_integrasi"));
    MyQKreIkatanAgunan.setSql(QStringLiteral(
        "SELECT kode_ikatan_hukum, deskripsi_ikatan_hukum, persen_default, "
        "CONCAT(kode_ikatan_hukum, ' - ', deskripsi_ikatan_hukum) AS deskripsi "
        "FROM %1kre_kode_ikatan_hukum_agunan ORDER BY kode_ikatan_hukum").arg(d));
    MyQKreJenisAgunan.setSql(QStringLiteral(
        "SELECT kode_jenis_agunan, deskripsi_jenis_agunan, persen_default, "
        "CONCAT(kode_jenis_agunan, ' - ', deskripsi_jenis_agunan) AS deskripsi "
        "FROM %1kre_kode_jenis_agunan ORDER BY kode_jenis_agunan").arg(d));
    list(MyQSumberDana, QStringLiteral("kre_sumber_dana"), QStringLiteral("kode_sumber_dana"), QStringLiteral("deskripsi_sumber_dana"));
    MyQSatuanWaktu.setSql(QStringLiteral(
        "SELECT kode_satuan_waktu, deskripsi_satuan_waktu, kode_satuan_bi, "
        "CONCAT(kode_satuan_waktu, ' - ', deskripsi_satuan_waktu) AS deskripsi "
        "FROM %1kre_kode_satuan_waktu ORDER BY kode_satuan_bi").arg(d));
    list(MyQTypeKolek, QStringLiteral("kre_kode_type_kolek"), QStringLiteral("type_kolek"), QStringLiteral("deskripsi_type_kolek"),
         QStringLiteral("WHERE flag_aktif=1"));
    list(MyQTypeKredit, QStringLiteral("kre_kode_type"), QStringLiteral("type_kredit"), QStringLiteral("deskripsi_type_kredit"),
         QStringLiteral("WHERE type_kredit IN (100,200,300,400,500,700,710,730,740,760,761,762,763,770,780)"));
    list(MyQKreAsuransi, QStringLiteral("kre_kode_asuransi"), QStringLiteral("kode_asuransi"), QStringLiteral("deskripsi_asuransi"),
         QStringLiteral("WHERE flg_aktif=1"));
    list(MyQKreAsuransiJiwa, QStringLiteral("kre_kode_asuransi"), QStringLiteral("kode_asuransi"), QStringLiteral("deskripsi_asuransi"),
         QStringLiteral("WHERE flg_aktif=1"));
    MyQABAIntegrasi.setSql(QStringLiteral(
        "SELECT kode_aba AS kode_integrasi, deskripsi_aba, CONCAT(kode_aba, ' - ', deskripsi_aba) AS nm_integrasi "
        "FROM %1aba_integrasi ORDER BY kode_aba").arg(d));
    list(MyQInvIntegrasi, QStringLiteral("inv_kode_integrasi"), QStringLiteral("kode_integrasi"), QStringLiteral("deskripsi_integrasi"),
         QStringLiteral("WHERE flg_aktif=1"));
    list(MyQInvGroup1, QStringLiteral("inv_kode_group1"), QStringLiteral("kode_group1"), QStringLiteral("deskripsi_group1"), QStringLiteral("WHERE flg_aktif=1"));
    list(MyQInvGroup2, QStringLiteral("inv_kode_group2"), QStringLiteral("kode_group2"), QStringLiteral("deskripsi_group2"), QStringLiteral("WHERE flg_aktif=1"));
    list(MyQInvGroup3, QStringLiteral("inv_kode_group3"), QStringLiteral("kode_group3"), QStringLiteral("deskripsi_group3"), QStringLiteral("WHERE flg_aktif=1"));
    MyQInvSandiBI.setSql(QStringLiteral(
        "SELECT sandi, CONCAT(sandi, ' - ', IF(LEFT(sandi,1)='1','ATI - ','ATB - '), keterangan, ' (', nama_sumber, ')') "
        "AS deskripsi FROM %1lbi_fixaset2013 WHERE sandi_sumber <> 0 AND kode_kantor = &KODE_KANTOR &WHERE2 ORDER BY sandi")
                              .arg(d));
    list(MyQCSSJenisIdentitas, QStringLiteral("css_kode_jenis_identitas"), QStringLiteral("jenis_id"), QStringLiteral("nama_identitas"),
         QStringLiteral("&WHERE"));
    list(MyQCSSProvinsi, QStringLiteral("css_kode_propvinsi"), QStringLiteral("kode_provinsi"), QStringLiteral("nama_provinsi"));
    list(MyQCSSDati, QStringLiteral("css_kode_dati"), QStringLiteral("kode_dati"), QStringLiteral("deskripsi_kode_dati"));
    for (auto [q, n] : {std::pair{&MyQCSSGroup1, 1}, std::pair{&MyQCSSGroup2, 2}, std::pair{&MyQCSSGroup3, 3}})
        list(*q, QStringLiteral("css_kode_group%1").arg(n), QStringLiteral("kode_group%1").arg(n),
             QStringLiteral("deskripsi_group%1").arg(n));
    // The customer's financial profile: code kode_<stem>, description desk_<stem>.
    for (auto [q, stem] : {std::pair{&MyQCSSSumberPenghasilan, "sumber_penghasilan"},
                           std::pair{&MyQCSSPemasukanPerBulan, "pemasukan_per_bulan"},
                           std::pair{&MyQCSSFreqPemasukan, "frek_pemasukan_per_bulan"},
                           std::pair{&MyQCSSPengeluaranPerBulan, "pengeluaran_per_bulan"},
                           std::pair{&MyQCSSFreqPengeluaran, "frek_pengeluaran_per_bulan"},
                           std::pair{&MyQCSSSumberDana, "sumber_dana_untuk_setoran"}}) {
        const QString s = QString::fromLatin1(stem);
        list(*q, QStringLiteral("css_") + s, QStringLiteral("kode_") + s, QStringLiteral("desk_") + s);
    }
    list(MyQCSSJenisDebitur, QStringLiteral("css_jenis_debitur"), QStringLiteral("kode_jenis_debitur"),
         QStringLiteral("deskripsi_jenis_debitur"));
    XMyQSIDGolDebitur.setSql(QStringLiteral(
        "SELECT Desc1, Desc2, CONCAT(Desc1, ' - ', Desc2) AS deskripsi FROM %1sid_ref_gol_debitur ORDER BY Desc1").arg(d));
    MyQDaftarOtorisasi.setSql(QStringLiteral(
        "SELECT user_id, user, nama, kd_cabang, penerimaan, pengeluaran, penerimaan_ob, pengeluaran_ob, ip_address "
        "FROM %1user &WHERE1 &WHERE2 &WHERE3 &HAVING ORDER BY nama").arg(d));
    MyQUserInduk.setSql(QStringLiteral(
        "SELECT user_id, user, nama FROM %1user WHERE flg_block='N' AND tgl_expired >= CURDATE() &WHERE2 ORDER BY user")
                            .arg(d));
    MyQTempNasabah.setSql(QStringLiteral("SELECT * FROM %1vzent_nasabah nasabah &WHERE &ORDER &LIMIT").arg(d));
    MyQLogo.setSql(QStringLiteral("SELECT logo FROM %1logo LIMIT 1").arg(d));

    auto record = [&](zdb::SqlQuery& q, const QString& from, const QString& macros) {
        q.setSql(QStringLiteral("SELECT * FROM %1%2 %3").arg(d, from, macros));
    };
    const QString whereOrderLimit = QStringLiteral("&WHERE &ORDER &LIMIT");
    const QString withHaving = QStringLiteral("&WHERE &HAVING &ORDER &LIMIT");
    record(MyQTmpKredit, QStringLiteral("vzent_master_kredit"), whereOrderLimit);
    record(MyQTempKredit, QStringLiteral("kredit"), whereOrderLimit);
    MyQTempKredit.setMacro(QStringLiteral("LIMIT"), QStringLiteral("LIMIT 1"));
    record(MyQTempTabungan, QStringLiteral("tabung"), withHaving);
    record(MyQTempDeposito, QStringLiteral("deposito"), withHaving);
    record(MyQTempABA, QStringLiteral("aba"), whereOrderLimit);
    record(MyQTempABPPinjaman, QStringLiteral("abp"), withHaving);
    record(MyQSLIKKredit, QStringLiteral("slik_kredit"), whereOrderLimit);
    record(MyQSLIKAgunan, QStringLiteral("slik_agunan"), whereOrderLimit);
    // The agreement view reads the account from the session variable.
    MyQTempSPK.setSql(QStringLiteral("SELECT &NO_REKENING INTO @pv_no_rekening; SELECT * FROM %1vzent_kredit_spk &WHERE")
                          .arg(d));
    record(MyQTempJadwalAngsuranSPK, QStringLiteral("kretrans"), whereOrderLimit);
    // The tables whose rows keep a customer in use.
    MyQTableList.setSql(QStringLiteral(
        "SELECT TABLE_NAME AS nama_tabel FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = '%1' "
        "AND COLUMN_NAME = 'nasabah_id' AND TABLE_NAME NOT IN ('migrasinasabah', 'nasabah_history', 'nasabah_old', "
        "'nasabah_sid', 'tabung', 'deposito', 'kredit', 'nasabah') AND TABLE_NAME NOT LIKE 'myt%' ORDER BY TABLE_NAME")
                            .arg(QString(DbName).replace(u'\'', QStringLiteral("''"))));
    record(MyQTTD, QStringLiteral("img_tanda_tangan"), whereOrderLimit);
}
