#include "loan/pastduePTAB.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QStringList kPastDueFields{QStringLiteral("no_rekening"),   QStringLiteral("nama_nasabah"),    QStringLiteral("alamat"),
                                 QStringLiteral("telpon"),        QStringLiteral("hp"),              QStringLiteral("jml_pinjaman"),
                                 QStringLiteral("baki_debet"),    QStringLiteral("tgl_realisasi"),   QStringLiteral("tgl_jatuh_tempo"),
                                 QStringLiteral("jml_angsuran"),  QStringLiteral("tot_perpanjangan")};

int pageSize() { return std::max(1, MaxLimitRow.toInt()); }

// The loans of the chosen branch's offices; extensions counted up to the
// business date, the outstanding up to the server's date. The list and its
// print read the same rows.
QString pastDueSelect(const QString& db, const QString& tgl1, const QString& tgl2)
{
    return QStringLiteral(
               "SELECT k.no_rekening, IFNULL(n.nama_nasabah, '') AS nama_nasabah, CONCAT(IFNULL(n.alamat, ''), ' KEL. ', "
               "IFNULL(n.desa, ''), ' KEC. ', IFNULL(n.kecamatan, '')) AS alamat, IFNULL(n.telpon, '') AS telpon, "
               "IFNULL(n.hp, '') AS hp, k.tgl_realisasi, k.tgl_jatuh_tempo, k.saldo_akhir AS pokok_saldo_akhir, "
               "k.jml_pinjaman, k.jml_angsuran, (SELECT COUNT(*) FROM %1.kre_perpanjangan_ptab p WHERE "
               "p.no_rekening = k.no_rekening AND p.tgl_mulai <= %2) AS tot_perpanjangan, (SELECT "
               "IFNULL(SUM(IF(t.my_kode_trans = '100', t.pokok, -t.pokok)), 0) FROM %1.kretrans t WHERE "
               "t.no_rekening = k.no_rekening AND t.my_kode_trans IN ('100', '300') AND t.tgl_trans <= CURDATE()) "
               "AS baki_debet FROM %1.kredit k LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id WHERE "
               "k.type_kredit IN ('300', '500') AND k.verifikasi = 1 AND k.tgl_jatuh_tempo <= DATE_ADD(%3, "
               "INTERVAL :hari DAY) AND k.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE "
               "kode_cabang = :kantor) HAVING baki_debet > 0 ORDER BY k.tgl_jatuh_tempo, nama_nasabah")
        .arg(db, tgl1, tgl2);
}

}  // namespace

const ReportDeclaration& PastDuePTABPrint()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_pastduePTAB");
        c.caption = QStringLiteral("Daftar Past Due PTAB dan PRK");
        c.outputs = Output::SharedPreview;
        // The list printed as it stands, rows or none.
        c.printEmpty = true;
        d.steps = {{QStringLiteral("main"), pastDueSelect(QStringLiteral("{DbName}"), QStringLiteral(":today"),
                                                          QStringLiteral(":today"))}};
        d.parameters = {{QStringLiteral("cFooter2"), QStringLiteral("Dicetak Oleh {user} Tgl. {today}")},
                        {QStringLiteral("cTgl"), QStringLiteral("Per Tanggal {today}")}};
        d.templateFile = QStringLiteral("RVPastDuePTAB.zrpt");
        d.dataset = QStringLiteral("pastdue");
        return d;
    }();
    return d;
}

Tfr_pastduePTAB::Tfr_pastduePTAB(QWidget* parent) : Tfr_template(parent), MyQPastDue(MainConnection())
{
    setObjectName(QStringLiteral("fr_pastduePTAB"));
    setWindowTitle(QStringLiteral("Daftar Past Due PTAB dan PRK"));
    // The loans of the chosen branch's offices; extensions counted up to the
    // business date, the outstanding up to the server's date.
    MyQPastDue.setSql(StatementPrefix() + pastDueSelect(DbName, QStringLiteral(":tgl1"), QStringLiteral(":tgl2"))
                      + QStringLiteral(" &LIMIT"));
    kodekantor = new QComboBox(this);
    kodekantor->setObjectName(QStringLiteral("kodekantor"));
    // Users outside the head-office groups see the offices of their branch.
    const bool everyOffice = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
    zdb::SqlQuery offices(MainConnection());
    offices.setSql(QStringLiteral("SELECT kode_kantor, nama_kantor FROM %1.app_kode_kantor %2 ORDER BY kode_kantor")
                       .arg(DbName, everyOffice ? QString() : QStringLiteral("WHERE kode_cabang = :cabang")));
    if (!everyOffice)
        offices.bindValue(QStringLiteral(":cabang"), LoginKodeCabang);
    if (offices.open())
        for (int r = 0; r < offices.rowCount(); ++r)
            kodekantor->addItem(offices.value(r, 0).toString() + QStringLiteral(" - ") + offices.value(r, 1).toString(),
                                offices.value(r, 0).toString());
    e_max_hari = new QSpinBox(this);
    e_max_hari->setObjectName(QStringLiteral("e_max_hari"));
    e_max_hari->setRange(0, 3650);
    e_max_hari->setValue(14);
    flg_show = new QCheckBox(QStringLiteral("Show On Startup"), this);
    flg_show->setObjectName(QStringLiteral("flg_show"));
    flg_show->setChecked(ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("ShowPastduePTAB"),
                                       QStringLiteral("True"))
                         == u"True");
    DBGrid1 = new QTableWidget(0, kPastDueFields.size(), this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("No. Rekening"), QStringLiteral("Nama Nasabah"), QStringLiteral("Alamat"),
                                        QStringLiteral("Tlpn"), QStringLiteral("HP"), QStringLiteral("Plafond"),
                                        QStringLiteral("Baki Debet"), QStringLiteral("Tgl Realisasi"), QStringLiteral("Tgl Jth Tmp"),
                                        QStringLiteral("Tenor"), QStringLiteral("Perpanjangan")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->installEventFilter(this);
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kantor"), this));
    top->addWidget(kodekantor, 1);
    top->addWidget(new QLabel(QStringLiteral("Max Hari Jatuh Tempo"), this));
    top->addWidget(e_max_hari);
    top->addWidget(flg_show);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_refresh);
    buttons->addWidget(bt_cetak);
    buttons->addWidget(bt_batal);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(1100, 520);
    move(100, 100);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_pastduePTAB::bt_refreshClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_pastduePTAB::bt_cetakClick);
    connect(bt_batal, &QPushButton::clicked, this, &QDialog::reject);
    connect(flg_show, &QCheckBox::clicked, this, &Tfr_pastduePTAB::flg_showClick);
    connect(kodekantor, &QComboBox::currentIndexChanged, this, [this] {
        offset_ = 0;
        load(true);
    });
    FormCreate();
    bt_refreshClick();
}

void Tfr_pastduePTAB::bt_refreshClick()
{
    const int own = kodekantor->findData(LoginKodeKantor);
    {
        const QSignalBlocker block(kodekantor);
        if (own >= 0)
            kodekantor->setCurrentIndex(own);
    }
    offset_ = 0;
    load(true);
}

void Tfr_pastduePTAB::flg_showClick()
{
    WriteIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("ShowPastduePTAB"),
                   flg_show->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void Tfr_pastduePTAB::load(bool paged)
{
    MyQPastDue.bindValue(QStringLiteral(":tgl1"), SystemDate);
    MyQPastDue.bindValue(QStringLiteral(":tgl2"), SystemDate);
    MyQPastDue.bindValue(QStringLiteral(":hari"), e_max_hari->value());
    MyQPastDue.bindValue(QStringLiteral(":kantor"), kodekantor->currentData().toString());
    MyQPastDue.setMacro(QStringLiteral("LIMIT"), paged ? QStringLiteral("LIMIT %1, %2").arg(offset_).arg(pageSize()) : QString());
    if (!MyQPastDue.open()) {
        ShowMsg(2, MyQPastDue.errorText());
        return;
    }
    fill();
}

void Tfr_pastduePTAB::fill()
{
    DBGrid1->setRowCount(MyQPastDue.rowCount());
    for (int r = 0; r < MyQPastDue.rowCount(); ++r) {
        const QDate due = MyQPastDue.value(r, MyQPastDue.fieldIndex(QStringLiteral("tgl_jatuh_tempo"))).toDate();
        // Already past its maturity: red with yellow text.
        const bool overdue = due.isValid() && due < SystemDate;
        for (int c = 0; c < kPastDueFields.size(); ++c) {
            const QVariant v = MyQPastDue.value(r, MyQPastDue.fieldIndex(kPastDueFields[c]));
            QString text = v.toString();
            if (v.typeId() == QMetaType::QDate)
                text = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            else if (kPastDueFields[c] == u"jml_pinjaman" || kPastDueFields[c] == u"baki_debet")
                text = Amount::fromText(text).toDisplay(2);
            auto* item = new QTableWidgetItem(text);
            if (overdue) {
                item->setBackground(Qt::red);
                item->setForeground(Qt::yellow);
            }
            DBGrid1->setItem(r, c, item);
        }
    }
}

void Tfr_pastduePTAB::nextPage()
{
    if (MyQPastDue.rowCount() < pageSize())
        return;
    offset_ += MyQPastDue.rowCount();
    load(true);
    DBGrid1->setCurrentCell(0, 0);
}

void Tfr_pastduePTAB::previousPage()
{
    if (offset_ <= 0)
        return;
    offset_ = std::max(0, offset_ - pageSize());
    load(true);
    DBGrid1->setCurrentCell(std::max(0, DBGrid1->rowCount() - 1), 0);
}

bool Tfr_pastduePTAB::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down && DBGrid1->currentRow() == DBGrid1->rowCount() - 1) {
            nextPage();
            return true;
        }
        if (key->key() == Qt::Key_Up && DBGrid1->currentRow() <= 0 && offset_ > 0) {
            previousPage();
            return true;
        }
    }
    return Tfr_template::eventFilter(watched, event);
}

void Tfr_pastduePTAB::bt_cetakClick()
{
    // The whole list of the branch and window shown, not its page.
    PrintDeclared(this, PastDuePTABPrint(),
                  {{QStringLiteral("kantor"), kodekantor->currentData().toString()},
                   {QStringLiteral("hari"), QString::number(e_max_hari->value())}});
}
