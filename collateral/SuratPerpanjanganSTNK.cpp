/*
 * Fills a grid with the vehicles matching an office and a search text, and turns the chosen row
 * into a letter in a print preview. Two queries built from one listing divide the work: MyQSTNK
 * feeds the grid, and MyQCetakSTNK loads the chosen vehicle again as the report's data. The
 * constructor sets the fixed ORDER and LIMIT parts, and bt_goClick then supplies only the WHERE
 * part and its bindings. Activation, the search box and the office picker all reload the list
 * through bt_goClick.
 */
#include "collateral/SuratPerpanjanganSTNK.h"

#include "collateral/CodePicker.h"
#include "collateral/LetterPreview.h"
#include "collateral/rules/CollateralLetters.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/EntryWidgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace rules = collateral::rules;

Tfr_SuratPerpanjanganSTNK::Tfr_SuratPerpanjanganSTNK(QWidget* parent)
    : Tfr_template(parent), MyQSTNK(MainConnection()), MyQCetakSTNK(MainConnection())
{
    setObjectName(QStringLiteral("fr_SuratPerpanjanganSTNK"));
    setWindowTitle(QStringLiteral("Cetak Surat Perpanjangan STNK"));
    setSizeGripEnabled(true);
    // The two texts differ in the last argument. The grid's query gets ORDER and LIMIT macros
    // further down, while the print query is given a WHERE macro only.
    MyQSTNK.setSql(rules::CollateralListingSql(rules::CollateralListing::RenewalLetters, DbName, true));
    MyQCetakSTNK.setSql(rules::CollateralListingSql(rules::CollateralListing::RenewalLetters, DbName, false));
    kodekantor = entryui::Edit(this, "kodekantor", QStringLiteral("Kode Kantor"));
    kodekantor->setReadOnly(true);
    kodekantor->setMaximumWidth(60);
    deskripsi = entryui::Edit(this, "deskripsi", QStringLiteral("Nama Kantor"));
    deskripsi->setReadOnly(true);
    bt_kantor = new QToolButton(this);
    bt_kantor->setObjectName(QStringLiteral("bt_kantor"));
    bt_kantor->setText(QStringLiteral("..."));
    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Search"));
    bt_go = ScreenButton(this, "bt_go", QStringLiteral("Go"));
    cb_jenis_surat = entryui::Choice(this, "cb_jenis_surat", {QStringLiteral("Surat Keterangan"), QStringLiteral("Surat Pengantar")},
                                     QStringLiteral("Jenis Surat"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQSTNK);
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("no_rangka"), QStringLiteral("No Rangka")},
                         {QStringLiteral("no_mesin"), QStringLiteral("No Mesin")},
                         {QStringLiteral("atas_nama"), QStringLiteral("Nama Pemilik Jaminan")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat Jaminan")}});
    ApplySessionLook(DBGrid1);
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("Print"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kantor"), this));
    top->addWidget(kodekantor);
    top->addWidget(bt_kantor);
    top->addWidget(deskripsi, 1);
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_go);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    auto* bottom = ButtonRow({bt_print, bt_close});
    bottom->insertWidget(0, cb_jenis_surat);
    layout->addLayout(bottom);
    resize(900, 500);
    connect(bt_go, &QPushButton::clicked, this, &Tfr_SuratPerpanjanganSTNK::bt_goClick);
    // Searches while the user types, from two characters after trimming: "B " counts as one and
    // does nothing, "B 1" counts as three and reloads. Emptying the box does not reload either, so
    // the last result stays until Go is pressed.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.trimmed().size() >= 2)
            bt_goClick();
    });
    connect(bt_kantor, &QToolButton::clicked, this, &Tfr_SuratPerpanjanganSTNK::bt_kantorClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_SuratPerpanjanganSTNK::bt_printClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_SuratPerpanjanganSTNK::bt_printClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_SuratPerpanjanganSTNK::bt_closeClick);
    // Without a connection the window still has its controls and a working Close button, but no
    // office and no ORDER or LIMIT.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // The office filter lives in this read-only field: bt_goClick reads its text, so only the
    // login office or a picked one can reach the query.
    kodekantor->setText(LoginKodeKantor);
    // A failed name lookup costs only the displayed name. The code is already set and the macros
    // below are still filled.
    try {
        deskripsi->setText(GetSQLValue(QStringLiteral("SELECT nama_kantor AS hasil FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                           .arg(DbName, QuotedStr(LoginKodeKantor))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MyQSTNK.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY no_rekening"));
    MyQSTNK.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
}

// The list is loaded here and not in the constructor, so each activation reads it again with the
// filters as they stand.
void Tfr_SuratPerpanjanganSTNK::FormActivate()
{
    Tfr_template::FormActivate();
    bt_goClick();
}

void Tfr_SuratPerpanjanganSTNK::bt_goClick()
{
    // The old bindings go first because :t belongs to the statement only when there is a search
    // text.
    MyQSTNK.clearBindings();
    MyQSTNK.bindValue(QStringLiteral("kantor"), kodekantor->text().trimmed());
    // The date condition keeps only the loan transactions of the disbursement day, so later
    // transactions of the same loan add no rows. bt_printClick repeats it to find the same record.
    QString where = QStringLiteral("WHERE kretrans.tgl_trans=kredit.tgl_realisasi AND kredit.kode_kantor=:kantor");
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty()) {
        where += QStringLiteral(" AND (no_rangka LIKE :t OR no_mesin LIKE :t OR no_polisi LIKE :t OR atas_nama LIKE :t OR "
                                "kredit.no_rekening LIKE :t OR nasabah.nama_nasabah LIKE :t)");
        // The wildcard stands at the end only, so each column is matched from its start: "MH1"
        // finds MH1ABC but not XMH1.
        MyQSTNK.bindValue(QStringLiteral("t"), zgrid::likeLiteral(text) + u'%');
    }
    MyQSTNK.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQSTNK.open())
        ShowMsg(2, MyQSTNK.errorText());
}

void Tfr_SuratPerpanjanganSTNK::bt_kantorClick()
{
    // Administrators and the three named groups may pick any office; other users get an extra
    // condition that limits the picker to their own branch. Cancelling the picker leaves the
    // office and the list unchanged.
    const bool central = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    const auto office = PickCode(this,
                                 {QStringLiteral("app_kode_kantor"), QStringLiteral("kode_kantor"), QStringLiteral("nama_kantor"), QString(),
                                  QStringLiteral("Nama Kantor")},
                                 QString(), QStringLiteral("Data Master Kantor"),
                                 central ? QString() : QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang));
    if (!office)
        return;
    kodekantor->setText(office->first);
    deskripsi->setText(office->second);
    bt_goClick();
}

void Tfr_SuratPerpanjanganSTNK::bt_printClick()
{
    // Also reached by a double click on the grid. An empty list and a list without a current row
    // give the same message.
    const int row = DBGrid1->currentRow();
    if (MyQSTNK.isEmpty() || row < 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    try {
        // Account and engine number together select the record, so an engine number that also
        // occurs under another loan does not bring that loan into the letter.
        MyQCetakSTNK.clearBindings();
        MyQCetakSTNK.bindValue(QStringLiteral("mesin"), MyQSTNK.text(QStringLiteral("no_mesin")));
        MyQCetakSTNK.bindValue(QStringLiteral("rek"), MyQSTNK.text(QStringLiteral("no_rekening")));
        MyQCetakSTNK.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kretrans.tgl_trans=kredit.tgl_realisasi AND no_mesin=:mesin AND "
                                                                     "agx.no_rekening=:rek"));
        MyQCetakSTNK.openOrThrow();
        // The text must stay equal to the first choice given to cb_jenis_surat in the constructor;
        // anything else selects the other template.
        const bool keterangan = cb_jenis_surat->currentText() == u"Surat Keterangan";
        zrep::ReportEngine engine = PrepareReport(keterangan ? QStringLiteral("RvKeteranganSTNK.zrpt") : QStringLiteral("RvPengantarSTNK.zrpt"));
        // The phone line, the signatories and the letter number follow the login office, even when
        // the list shows another office. With telp "111" and fax "222" the line reads "111, Fax.
        // 222"; a blank fax adds nothing, and a missing setup row leaves the line empty.
        zdb::SqlQuery setup(MainConnection(), QStringLiteral("SELECT telp, fax FROM %1.setup WHERE cabang_id=:k LIMIT 1").arg(DbAcc));
        setup.bindValue(QStringLiteral("k"), LoginKodeKantor);
        setup.openOrThrow();
        QString phone;
        if (!setup.isEmpty()) {
            phone = setup.text(QStringLiteral("telp"));
            if (!setup.text(QStringLiteral("fax")).trimmed().isEmpty())
                phone += QStringLiteral(", Fax. ") + setup.text(QStringLiteral("fax"));
        }
        engine.setParameter(QStringLiteral("cNoTelp"), phone);
        engine.setParameter(QStringLiteral("AlamatPT_Only"), CompanyAddress + QStringLiteral(", ") + CompanyCity);
        engine.setParameter(QStringLiteral("cTanggal"), LongDateId(SystemDate));
        // The signatories' defaults are placeholders until the bank names them.
        engine.setParameter(QStringLiteral("cNama1"), GetParam(QStringLiteral("NAMA_HEAD_OPS") + LoginKodeKantor, QStringLiteral("KEPALA OPERASIONAL")));
        engine.setParameter(QStringLiteral("cNama2"), GetParam(QStringLiteral("NAMA_USER_ASURANSI") + LoginKodeKantor, QStringLiteral("PETUGAS ASURANSI")));
        engine.addDataset(QStringLiteral("Rvdatastnk"), MyQCetakSTNK);
        Tfr_FormPreview preview(this);
        preview.setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        preview.bt_export_xls->setEnabled(false);
        // The number is the one parameter filled in late: the callback receives n and writes
        // cNomor into the engine. The counter's key holds the office but not the kind of letter,
        // so both kinds draw from one sequence per office.
        PreviewNumberedLetter(preview, engine, QStringLiteral("PERPANJANG_STNK") + LoginKodeKantor, [](zrep::ReportEngine& e, qint64 n) {
            e.setParameter(QStringLiteral("cNomor"), rules::RenewalLetterNumber(LoginKodeKantor, n, SystemDate));
        });
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
}
