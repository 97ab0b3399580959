/*
 * Shows the screen that prints an internal accounting statement for one branch, or for all of them
 * consolidated, up to a chosen date. The constructor builds the widgets and then lets FormCreate
 * fill in the branches and the date. A print has BuildInternalReport fill a work table, opens that
 * table in MyQLapInternal and passes the query to the report engine and the preview. The query is
 * not local to the click handler, because the preview is shown non-modally and keeps a pointer to
 * it. The build runs on the GUI thread and relies on its progress callback to keep the window
 * alive.
 */
#include "ledger/LapInternalAccounting.h"

#include "core/BankClock.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/InternalReport.h"
#include "ledger/SettingFormLapInternalAkuntansi.h"
#include "platform/report/ReportTemplate.h"

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QKeyEvent>
#include <QTime>
#include <QVBoxLayout>

Tfr_LapInternalAccounting::Tfr_LapInternalAccounting(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_LapInternalAccounting"));
    setWindowTitle(QStringLiteral("Laporan Internal Akuntansi"));

    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    tgl2->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl2->setCalendarPopup(true);
    cb_cabang = new QComboBox(this);
    cb_cabang->setObjectName(QStringLiteral("cb_cabang"));
    cb_template_laporan = new QComboBox(this);
    cb_template_laporan->setObjectName(QStringLiteral("cb_template_laporan"));
    // The visible text is the statement's title and the item data its jenis_form; printing reads
    // both, the data for the request and the text for the report heading.
    for (const auto& k : ledger::rules::InternalStatementKinds)
        cb_template_laporan->addItem(QString::fromLatin1(k.item), QString::fromLatin1(k.jenis_form));
    flg_test = new QCheckBox(QStringLiteral("Gunakan Data Arsip"), this);
    flg_test->setObjectName(QStringLiteral("flg_test"));
    flg_test->setChecked(true);
    lb_durasi_all = new QLabel(QStringLiteral("Durasi : 00:00"), this);
    lb_durasi_all->setObjectName(QStringLiteral("lb_durasi_all"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    chk_multi_window = new QCheckBox(QStringLiteral("Multi Window"), this);
    chk_multi_window->setObjectName(QStringLiteral("chk_multi_window"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    bt_setting = ScreenButton(this, "bt_setting", QStringLiteral("Setting"));
    // Stays out of sight until Ctrl+F6 shows it, see keyPressEvent.
    bt_setting->hide();
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    MyQLapInternal.setConnection(MainConnection());

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("s/d Tanggal"), this), 0, 0);
    grid->addWidget(tgl2, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Kode Cabang"), this), 1, 0);
    grid->addWidget(cb_cabang, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Template Laporan"), this), 2, 0);
    grid->addWidget(cb_template_laporan, 2, 1);
    grid->addWidget(flg_test, 3, 1);
    grid->addWidget(lb_durasi_all, 4, 1);
    grid->setColumnStretch(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sGauge1, 1);
    bottom->addWidget(chk_multi_window);
    bottom->addWidget(bt_setting);
    bottom->addWidget(bt_cetak);
    bottom->addWidget(bt_keluar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(bottom);
    resize(560, 260);

    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_LapInternalAccounting::bt_cetakClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    connect(bt_setting, &QPushButton::clicked, this, &Tfr_LapInternalAccounting::bt_settingClick);
    connect(Timer2, &QTimer::timeout, this, &Tfr_LapInternalAccounting::Timer2Timer);
    // Comes last because it fills cb_cabang and tgl2, which must exist by then.
    FormCreate();
}

Tfr_LapInternalAccounting::~Tfr_LapInternalAccounting() = default;

void Tfr_LapInternalAccounting::FormCreate()
{
    Tfr_template::FormCreate();
    const bool privileged = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    try {
        // For other users the extra condition narrows the second SELECT to their own branch; it
        // has no effect on the consolidation row of the first.
        const QString own = privileged ? QString() : QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang);
        // The empty urut puts the consolidation row ahead of the offices, which sort by
        // kode_kantor as the third column. UNION also folds equal consolidation rows into one.
        zdb::SqlQuery q(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT '*' AS kode_cabang, '* - Konsolidasi' AS nama_kantor, '' AS urut FROM "
                                             "%1.app_kode_kantor WHERE sandi_cabang='001' UNION SELECT kode_cabang, "
                                             "CONCAT(kode_kantor, ' - ', nama_kantor), kode_kantor FROM %1.app_kode_kantor "
                                             "WHERE kode_cabang=kode_kantor%2 ORDER BY 3")
                                  .arg(DbName, own));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next())
            cb_cabang->addItem(q.text(QStringLiteral("nama_kantor")), q.text(QStringLiteral("kode_cabang")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // findData gives -1 when the user's branch is not in the list, and max() turns that into 0,
    // the first entry.
    cb_cabang->setCurrentIndex(std::max(0, cb_cabang->findData(LoginKodeCabang)));
    tgl2->setDate(SystemDate);
}

void Tfr_LapInternalAccounting::Timer2Timer()
{
    // Whole seconds only: 75400 ms become 75 and show as 00:01:15.
    lb_durasi_all->setText(QStringLiteral("Durasi : ") + QTime(0, 0).addSecs(int(started_.elapsed() / 1000)).toString(QStringLiteral("HH:mm:ss")));
}

void Tfr_LapInternalAccounting::bt_cetakClick()
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The progress callback processes events during the build, so an enabled button could start a
    // second print inside the first.
    bt_cetak->setEnabled(false);
    started_.start();
    Timer2->start();
    // Whatever ends the print gives the screen back.
    auto restore = [this] {
        // May run twice: a ReportError raised after the restore below brings it here again. Qt
        // ignores restoreOverrideCursor when no override cursor is set, and the other steps can be
        // repeated.
        QApplication::restoreOverrideCursor();
        bt_cetak->setEnabled(true);
        Timer2->stop();
        sGauge1->hide();
    };
    ledger::InternalReportRequest r;
    r.jenis_form = cb_template_laporan->currentData().toString();
    r.branch = cb_cabang->currentData().toString();
    r.upTo = tgl2->date();
    r.fromArchive = flg_test->isChecked();
    // User name and time down to the second go into the name, so that prints by different users or
    // at different moments work on separate tables.
    r.workTable = DbTemp + QStringLiteral(".MyT") + LoginUser.trimmed()
        + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyHHmmss"));
    sGauge1->setValue(0);
    sGauge1->show();
    bool any = false;
    try {
        any = ledger::BuildInternalReport(r, [this](int done, int total) {
            // The range is set on each call because the total is known only to the build. A total
            // of 0 would make the bar a busy indicator.
            sGauge1->setRange(0, total);
            sGauge1->setValue(done);
            // Repaints the bar and also delivers Timer2's ticks, which would otherwise wait until
            // the build is over.
            QApplication::processEvents();
        });
        if (any) {
            MyQLapInternal.setSql(StatementPrefix() + ledger::InternalReportSql(r.workTable));
            MyQLapInternal.openOrThrow();
            // There are two ways to have no data: the build reports none, or the work table yields
            // no rows for the report. Both lead to the same message.
            any = !MyQLapInternal.isEmpty();
        }
    } catch (const zdb::DbError& e) {
        // Done before the message box opens, so the clock and the busy cursor do not go on while
        // the user reads it.
        restore();
        ShowMsg(2, QStringLiteral("Proses cetak dihentikan: ") + e.message());
        return;
    }
    sGauge1->hide();
    if (!any) {
        restore();
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    try {
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("ACC_RekapNeraca.zrpt"));
        engine.setParameter(QStringLiteral("cNamaLaporan"), cb_template_laporan->currentText().toUpper());
        engine.setParameter(QStringLiteral("cPeriode"), QStringLiteral("Per Tanggal ") + LongDateId(tgl2->date()));
        engine.setParameter(QStringLiteral("cJudul"), QStringLiteral("Cabang : ") + cb_cabang->currentText());
        // The bank's day and time, one reading: between midnight in the
        // bank and midnight on the machine the two dates differ.
        const QDateTime now = BankNow();
        engine.setParameter(QStringLiteral("cFooter"), GetParam(QStringLiteral("APP_KOTA_LEMBAGA"), QString()) + QStringLiteral(", ")
                                                           + LongDateId(now.date()) + u' '
                                                           + now.time().toString(QStringLiteral("HH:mm:ss"))
                                                           + QStringLiteral(", ") + GetOfficeName(LoginKodeKantor)
                                                           + QStringLiteral(", ") + LoginUser.toUpper());
        // The name comes from the office set in the parameters, whereas the footer names the
        // office the user is logged in to.
        engine.setParameter(QStringLiteral("cNamaPT"), GetOfficeName(GetParam(QStringLiteral("APP_KODE_KANTOR"), QString())));
        engine.addDataset(QStringLiteral("MyQLapInternal"), MyQLapInternal);
        Tfr_FormPreview* preview = Tfr_FormPreview::Obtain(chk_multi_window->isChecked());
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        // The preview gets the address, not a copy, so the query has to exist for as long as the
        // preview uses it.
        preview->MyQTempExport2 = &MyQLapInternal;
        PreviewExportTitle = QStringLiteral("Per : ") + LongDateId(tgl2->date()) + QStringLiteral(", ") + cb_cabang->currentText();
        preview->bt_export_xls->hide();
        preview->bt_export_xls2->show();
        // The screen is handed back before the report runs; the preview appears only if RunReport
        // succeeds.
        restore();
        if (preview->RunReport(engine))
            preview->ShowNonModal();
    } catch (const zrep::ReportError& e) {
        restore();
        ShowMsg(2, e.message());
    }
}

void Tfr_LapInternalAccounting::bt_settingClick()
{
    // A local object, so it must run modally: it is destroyed when this method returns.
    Tfr_SettingFormLapInternalAkuntansi setting(this);
    ExecModal(setting);
}

void Tfr_LapInternalAccounting::keyPressEvent(QKeyEvent* e)
{
    // Ctrl is tested as one bit, so further modifiers held with it do not matter. The key is used
    // up here; all others go on to the base class.
    if (e->key() == Qt::Key_F6 && (e->modifiers() & Qt::ControlModifier)) {
        bt_setting->setVisible(!bt_setting->isVisible());
        return;
    }
    Tfr_template::keyPressEvent(e);
}
