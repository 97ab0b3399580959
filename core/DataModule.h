#pragma once
// The one data module of the program: the main, report-replica and archive
// connections, the command that every shared statement runs through, the
// scratch queries and the shared look-up lists.

#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/SqlTransfer.h"

#include <QObject>

class Tdm_qln1 : public QObject {
    Q_OBJECT
public:
    explicit Tdm_qln1(QObject* parent = nullptr);
    ~Tdm_qln1() override;

    zdb::SqlConnection MyCon2{QStringLiteral("MyCon2")};
    zdb::SqlConnection MyConReport{QStringLiteral("MyConReport")};
    zdb::SqlConnection MyConArsip{QStringLiteral("MyConArsip")};

    // Commands and scratch queries: a user sets the text, runs, reads.
    zdb::SqlQuery MyCommand1{&MyCon2};
    zdb::SqlQuery MyCommand2{&MyConReport};
    zdb::SqlQuery MyQuery1{&MyCon2}, MyQuery2{&MyCon2}, MyQuery3{&MyCon2}, MyQuery4{&MyCon2};
    zdb::SqlQuery MyQueryTemp{&MyCon2}, MyQueryDump{&MyCon2};
    // One customer as the customer screens read it (the view vzent_nasabah,
    // WHERE macro "WHERE nasabah_id=<quoted id>"), and the tables that hold
    // customer numbers (the SQL is the caller's).
    zdb::SqlQuery MyQTempNasabah{&MyCon2}, MyQTableList{&MyCon2};
    zdb::SqlQuery MyQtempReport1{&MyConReport}, MyQtempReport2{&MyConReport};

    // Shared look-up lists (code, " - ", description), filled by the screens'
    // macros and opened on demand.
    zdb::SqlQuery MyQLapKodeKantor{&MyCon2}, MyQLapKodeKantorUser{&MyCon2}, MyQkode_kantor{&MyCon2},
        MyQCabang{&MyCon2}, MyQLapKreProduk{&MyCon2}, MyQProduk{&MyCon2}, MyQIntegrasi{&MyCon2},
        MyQKreIkatanAgunan{&MyCon2}, MyQKreJenisAgunan{&MyCon2}, MyQSumberDana{&MyCon2},
        MyQSatuanWaktu{&MyCon2}, MyQTypeKolek{&MyCon2}, MyQTypeKredit{&MyCon2}, MyQKreAsuransi{&MyCon2},
        MyQKreAsuransiJiwa{&MyCon2}, MyQLapKodeGroup5{&MyCon2}, MyQKreKodeTransaksi{&MyCon2},
        MyQABAKodeTransaksi{&MyCon2}, MyQABAIntegrasi{&MyCon2}, MyQInvIntegrasi{&MyCon2},
        MyQInvGroup1{&MyCon2}, MyQInvGroup2{&MyCon2}, MyQInvGroup3{&MyCon2}, MyQInvSandiBI{&MyCon2},
        MyQCSSJenisIdentitas{&MyCon2}, MyQCSSProvinsi{&MyCon2}, MyQCSSDati{&MyCon2}, MyQCSSGroup1{&MyCon2},
        MyQCSSGroup2{&MyCon2}, MyQCSSGroup3{&MyCon2}, MyQCSSSumberPenghasilan{&MyCon2},
        MyQCSSPemasukanPerBulan{&MyCon2}, MyQCSSFreqPemasukan{&MyCon2}, MyQCSSPengeluaranPerBulan{&MyCon2},
        MyQCSSFreqPengeluaran{&MyCon2}, MyQCSSSumberDana{&MyCon2}, MyQCSSJenisDebitur{&MyCon2},
        XMyQSIDGolDebitur{&MyCon2}, MyQDaftarOtorisasi{&MyCon2}, MyQUserInduk{&MyCon2}, MyQLogo{&MyCon2};

    // Record templates: one record (or a few) of a table or view, chosen by
    // the screens through the WHERE (and HAVING, ORDER, LIMIT) macros.
    zdb::SqlQuery MyQTmpKredit{&MyCon2}, MyQTempKredit{&MyCon2}, MyQTempTabungan{&MyCon2}, MyQTempDeposito{&MyCon2},
        MyQTempABA{&MyCon2}, MyQTempABPPinjaman{&MyCon2}, MyQSLIKKredit{&MyCon2},
        MyQSLIKAgunan{&MyCon2}, MyQTempSPK{&MyCon2}, MyQTempJadwalAngsuranSPK{&MyCon2}, MyQTTD{&MyCon2};

    // Script, backup and bulk-load objects on the main connection.
    zdb::SqlScriptObject MyScript1{&MyCon2};
    zdb::SqlBackup MyBackup1{&MyCon2};
    zdb::SqlLoader MyLoader1{&MyCon2};

    // Statement monitor: while on, every executed statement lands in LastSql.
    void setMonitorActive(bool on);
    bool monitorActive() const { return monitor_; }

    // Connection handlers.
    void MyCon2BeforeConnect(zdb::SqlConnection& c);
    void MyConReportBeforeConnect(zdb::SqlConnection& c);
    void MyCon2ConnectionLost();
    void MyConReportConnectionLost();
    void MyCon2Error(const QString& message);
    void MyConReportError(const QString& message);

    // Re-points the shared look-up lists at the current schema names (after
    // the login has read them from the profile).
    void prepareLookups();

private:
    bool monitor_ = false;
};

// The single instance; created by the login form when it does not exist.
inline Tdm_qln1* dm_qln1 = nullptr;
Tdm_qln1* CreateDataModule();

// "ZentaraOnline.err" in the program folder.
QString ConnectionLogFile();
// Time stamp of the connection and save logs: the long Indonesian date, a
// blank and hh:mm:ss.
QString LogStamp(const QDateTime& when);
