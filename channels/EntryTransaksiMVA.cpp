/*
 * Brings a partner bank statement from a workbook into a work table and posts its credits line by
 * line. importFile matches every credit to an account, stores the accepted lines and lists the
 * others with a reason. Saving reads the work table back, checks the whole list, then postLines
 * commits each line separately and finishSave writes one header for the lines that were saved.
 * While context_ is set a save is pending: the save button then resumes it instead of starting
 * anew, and clearing is refused. The work table is made in FormCreate and dropped when the form
 * closes.
 */
#include "channels/EntryTransaksiMVA.h"

#include "core/DateUtils.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/sheet/XlsxReader.h"

#include <QApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace rules = channels::rules;

namespace {

// Serves as the object name, in the user log and for each SaveAction, so the three agree.
const QString kForm = QStringLiteral("fr_EntryTransaksiMVA");

// The bank's own account at the partner bank, which the statements of
// versions 2 to 4 do not repeat on every line.
rules::BankAccount bankAccount()
{
    // The alias falls back to the company name when its parameter is not set.
    rules::BankAccount b;
    b.acc_no = GetParam(QStringLiteral("MVA_ACC_NO"), QString()).trimmed();
    b.acc_alias = GetParam(QStringLiteral("MVA_ACC_ALIAS"), CompanyName).trimmed();
    return b;
}

}  // namespace

// FormCreate comes last because it uses the date field, the version box and the query behind the
// grid.
Tfr_EntryTransaksiMVA::Tfr_EntryTransaksiMVA(QWidget* parent) : Tfr_template(parent), MyQDataMVA(MainConnection())
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Upload Transaksi MVA"));
    MyQDataMVA.setObjectName(QStringLiteral("MyQDataMVA"));

    sLabelCaption = new QLabel(QStringLiteral("Upload Transaksi MVA"), this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont big = sLabelCaption->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    sLabelCaption->setFont(big);

    // The import's header.
    gb_header = new QGroupBox(this);
    gb_header->setObjectName(QStringLiteral("gb_header"));
    tgl_transaksi = new QDateEdit(gb_header);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Shows the system date set in FormCreate and cannot be changed; posting takes SystemDate
    // itself and not this field.
    tgl_transaksi->setEnabled(false);
    no_bukti = new QLineEdit(gb_header);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    no_bukti->setToolTip(QStringLiteral("No. Bukti"));
    no_bukti->setMaxLength(50);
    keterangan = new QPlainTextEdit(gb_header);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setToolTip(QStringLiteral("Keterangan"));
    keterangan->setFixedHeight(44);
    tgl_transaksi->setFixedWidth(120);
    no_bukti->setFixedWidth(240);
    auto* header = new QFormLayout(gb_header);
    header->addRow(QStringLiteral("Tanggal"), tgl_transaksi);
    header->addRow(QStringLiteral("No. Bukti"), no_bukti);
    header->addRow(QStringLiteral("Keterangan"), keterangan);

    // The file.
    gb_file = new QGroupBox(this);
    gb_file->setObjectName(QStringLiteral("gb_file"));
    cb_versiupload = new QComboBox(gb_file);
    cb_versiupload->setObjectName(QStringLiteral("cb_versiupload"));
    cb_versiupload->addItems(rules::UploadVersionNames());
    // Versions count from 1 and the box from 0, so version 4 would be index 3. The change signal
    // is not connected yet, which is why FormCreate calls cb_versiuploadChange itself.
    cb_versiupload->setCurrentIndex(rules::kDefaultVersion - 1);
    nama_file = new QLineEdit(gb_file);
    nama_file->setObjectName(QStringLiteral("nama_file"));
    nama_file->setReadOnly(true);
    nama_file->setFocusPolicy(Qt::NoFocus);
    bt_open = ScreenButton(gb_file, "bt_open", QStringLiteral("Buka File"));
    bt_open->setToolTip(QStringLiteral("Buka File Excel"));
    // A saved import is not undone from here: the button stays inert.
    bt_reset = ScreenButton(gb_file, "bt_reset", QStringLiteral("Reset"));
    bt_reset->setToolTip(QStringLiteral("Reset Data"));
    bt_reset->setEnabled(false);
    auto* fileRow = new QHBoxLayout(gb_file);
    fileRow->addWidget(new QLabel(QStringLiteral("Versi Upload"), gb_file));
    fileRow->addWidget(cb_versiupload);
    fileRow->addWidget(new QLabel(QStringLiteral("Nama File"), gb_file));
    fileRow->addWidget(nama_file, 1);
    fileRow->addWidget(bt_open);
    fileRow->addWidget(bt_reset);

    // The lines.
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQDataMVA);
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("posting_date"), QStringLiteral("Posting Date")},
                         {QStringLiteral("transfer_date"), QStringLiteral("Transfer Date")},
                         {QStringLiteral("description"), QStringLiteral("Description")},
                         {QStringLiteral("debit"), QStringLiteral("Debet"), zgrid::CellFormat::Amount},
                         {QStringLiteral("kredit"), QStringLiteral("Kredit"), zgrid::CellFormat::Amount}});
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::InMemory);
    // Section 3 is the description in the column list above; a column put in before it would move
    // the stretch to another one.
    DBGrid1->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    ApplySessionLook(DBGrid1);
    sLabelTotal = new QLabel(this);
    sLabelTotal->setObjectName(QStringLiteral("sLabelTotal"));
    sLabelTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_status_simpan = new QLabel(this);
    lbl_status_simpan->setObjectName(QStringLiteral("lbl_status_simpan"));
    lbl_status_simpan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Stays hidden until finishSave has a tally to show.
    lbl_status_simpan->hide();

    lbl_tidak_diimpor = new QLabel(QStringLiteral("Baris yang tidak diimport"), this);
    lbl_tidak_diimpor->setObjectName(QStringLiteral("lbl_tidak_diimpor"));
    // Rows are added by listNotImported and removed by bt_clearClick. A second file imported
    // without clearing adds its refused lines below those of the first.
    lst_tidak_diimpor = new QTableWidget(0, 4, this);
    lst_tidak_diimpor->setObjectName(QStringLiteral("lst_tidak_diimpor"));
    lst_tidak_diimpor->setHorizontalHeaderLabels(
        {QStringLiteral("Baris"), QStringLiteral("Description"), QStringLiteral("Kredit"), QStringLiteral("Alasan")});
    lst_tidak_diimpor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lst_tidak_diimpor->setSelectionBehavior(QAbstractItemView::SelectRows);
    lst_tidak_diimpor->verticalHeader()->hide();
    lst_tidak_diimpor->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lst_tidak_diimpor->setColumnWidth(0, 60);
    lst_tidak_diimpor->setColumnWidth(2, 130);
    lst_tidak_diimpor->setColumnWidth(3, 260);
    lst_tidak_diimpor->setFixedHeight(110);

    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    panel_bottom = new QWidget(this);
    panel_bottom->setObjectName(QStringLiteral("panel_bottom"));
    chk_tabtrans = new QCheckBox(QStringLiteral("Posting Tabtrans"), panel_bottom);
    chk_tabtrans->setObjectName(QStringLiteral("chk_tabtrans"));
    chk_tabtrans->setChecked(true);
    chk_tabtrans->hide();
    bt_hapus = ScreenButton(panel_bottom, "bt_hapus", QStringLiteral("Hapus"));
    bt_hapus->setToolTip(QStringLiteral("Hapus"));
    bt_posting = ScreenButton(panel_bottom, "bt_posting", QStringLiteral("Posting"));
    bt_posting->setToolTip(QStringLiteral("Posting"));
    for (QPushButton* b : {bt_hapus, bt_posting}) {
        b->setEnabled(false);
        b->hide();
    }
    bt_save = ScreenButton(panel_bottom, "bt_save", QStringLiteral("Simpan"));
    bt_clear = ScreenButton(panel_bottom, "bt_clear", QStringLiteral("Clear"));
    bt_cancel = ScreenButton(panel_bottom, "bt_cancel", QStringLiteral("Batal"));
    auto* bottom = new QHBoxLayout(panel_bottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(chk_tabtrans);
    bottom->addWidget(sGauge1, 1);
    bottom->addStretch();
    for (QPushButton* b : {bt_hapus, bt_posting, bt_save, bt_clear, bt_cancel})
        bottom->addWidget(b);

    auto* top = new QHBoxLayout;
    top->addWidget(gb_header, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sLabelCaption);
    layout->addLayout(top);
    layout->addWidget(gb_file);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sLabelTotal);
    layout->addWidget(lbl_status_simpan);
    layout->addWidget(lbl_tidak_diimpor);
    layout->addWidget(lst_tidak_diimpor);
    layout->addWidget(panel_bottom);
    resize(1040, 660);

    connect(cb_versiupload, &QComboBox::currentIndexChanged, this, &Tfr_EntryTransaksiMVA::cb_versiuploadChange);
    connect(bt_open, &QPushButton::clicked, this, &Tfr_EntryTransaksiMVA::bt_openClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryTransaksiMVA::bt_saveClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_EntryTransaksiMVA::bt_clearClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryTransaksiMVA::bt_cancelClick);

    FormCreate();
    fr_EntryTransaksiMVA = this;
}

// Second chance for the work table: done() empties the name after a successful drop, so there is
// something to do here if that drop failed or done() did not run. Nothing is sent when the
// connection is down.
Tfr_EntryTransaksiMVA::~Tfr_EntryTransaksiMVA()
{
    if (!workTable_.isEmpty() && MainConnectionUp())
        channels::DropWorkTable(workTable_);
    // A form opened later may have put itself in the global pointer; this one clears it just when
    // it still points here.
    if (fr_EntryTransaksiMVA == this)
        fr_EntryTransaksiMVA = nullptr;
}

// The steps depend on each other: the table needs its name, the statement needs the table, and
// refreshList selects from it at once.
void Tfr_EntryTransaksiMVA::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_versiupload)
        return;  // the base constructor's call, before the controls exist
    tgl_transaksi->setDate(SystemDate);
    cb_versiuploadChange();
    workTable_ = UserWorkTableName(QStringLiteral("MyTMVA"));
    channels::CreateWorkTable(workTable_);
    MyQDataMVA.setSql(StatementPrefix() + QStringLiteral("SELECT * FROM &TABLE"));
    MyQDataMVA.setMacro(QStringLiteral("TABLE"), workTable_);
    refreshList();
}

// Goes by the name shown in the box, not by its index.
int Tfr_EntryTransaksiMVA::version() const { return rules::VersionOfName(cb_versiupload->currentText()); }

void Tfr_EntryTransaksiMVA::cb_versiuploadChange() { columnMap_ = rules::ColumnMapOf(version()); }

// Shows what the work table holds now, with the totals summed by the server. A table with 1500000
// in credits and no debits gives "Total Debet : 0.00, Total Kredit : 1,500,000.00". On an empty
// table the sums are NULL, and so is the whole CONCAT.
void Tfr_EntryTransaksiMVA::refreshList()
{
    if (!MyQDataMVA.open()) {
        ShowMsg(2, MyQDataMVA.errorText());
        return;
    }
    try {
        sLabelTotal->setText(GetSQLValue(QStringLiteral("SELECT CONCAT(\"Total Debet : \",FORMAT(SUM(debit),2), \", Total Kredit : \", "
                                                        "FORMAT(SUM(kredit),2)) AS label_jumlah FROM %1")
                                             .arg(workTable_)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryTransaksiMVA::setBusy(bool busy, int maximum)
{
    sGauge1->setVisible(busy);
    // A range of 0 to 0 would turn the bar into a moving busy sign. A sheet with just its heading
    // gives a maximum of 0, which is raised to 1.
    sGauge1->setRange(0, qMax(maximum, 1));
    sGauge1->setValue(0);
    DBGrid1->setEnabled(!busy);
}

// Keeps a refused line visible with its row number in the sheet, so it can be found again in the
// file. The table widget takes ownership of the items.
void Tfr_EntryTransaksiMVA::listNotImported(const rules::StatementLine& line, const QString& reason)
{
    const int r = lst_tidak_diimpor->rowCount();
    lst_tidak_diimpor->insertRow(r);
    auto* kredit = new QTableWidgetItem(line.kredit.toDisplay(2));
    kredit->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lst_tidak_diimpor->setItem(r, 0, new QTableWidgetItem(QString::number(line.sheetRow)));
    // Statement texts can hold line breaks and runs of spaces; simplified() brings them to one
    // line for the cell.
    lst_tidak_diimpor->setItem(r, 1, new QTableWidgetItem(line.statementText.simplified()));
    lst_tidak_diimpor->setItem(r, 2, kredit);
    lst_tidak_diimpor->setItem(r, 3, new QTableWidgetItem(reason));
}

void Tfr_EntryTransaksiMVA::bt_openClick()
{
    const QString path = AskOpenFileName(this, QStringLiteral("Buka File Excel"), QString(), QStringLiteral("Excel Files (*.xlsx)"));
    if (path.isEmpty())
        return;
    refreshList();
    nama_file->setText(path);
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Import ?")))
        return;
    importFile(path);
}

// Returns true once every row has been gone through, even if some were refused; false means the
// file could not be read or the database failed. Lines stored before a database error are not
// removed here, and the list is refreshed to show them. Earlier imports are not cleared either:
// the new lines are added to the work table.
bool Tfr_EntryTransaksiMVA::importFile(const QString& path)
{
    QString error;
    const auto book = zsheet::readXlsx(path, &error);
    if (!book || book->sheets.isEmpty()) {
        ShowMsg(2, QStringLiteral("File ") + QFileInfo(path).fileName() + QStringLiteral(" tidak dapat dibaca: ") + error);
        return false;
    }
    // A reference into book, which has to stay alive through the loop.
    const zsheet::SheetCells& sheet = book->sheets.front();
    const int v = version();
    const rules::BankAccount bank = bankAccount();
    setBusy(true, sheet.rowCount() - 1);
    int notImported = 0;
    try {
        // The first row is the statement's heading.
        for (int r = 1; r < sheet.rowCount(); ++r) {
            sGauge1->setValue(r);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // r counts from 0 and the sheet from 1: r = 1 is row 2, the first below the heading.
            // That number is what the list of refused lines shows. A row that yields no line is
            // skipped without being counted as refused.
            const auto line = rules::ReadStatementRow(v, sheet.rows[r], r + 1, bank);
            if (!line)
                continue;
            const QString key = rules::VirtualAccountKey(line->statementText);
            channels::WorkRow w;
            w.acc_no = line->acc_no;
            w.posting_date = line->posting_date;
            w.transfer_date = line->transfer_date;
            w.acc_alias = line->acc_alias;
            w.reff_no = line->reff_no;
            w.debit = line->debit;
            w.kredit = line->kredit;
            std::optional<channels::KeyMatch> match;
            // Just a readable line with a credit above zero is looked up. For a debit or an
            // unreadable line match stays empty, and the refusal check below deals with it.
            if (line->unreadable.isEmpty() && line->kredit > Amount())
                match = channels::MatchKey(key, rules::MatchesSavings(v));
            if (match) {
                const QString suffix = rules::TransferSuffix(line->transfer_date, SystemDate);
                w.no_rekening = match->no_rekening;
                w.no_rek_tabungan = match->no_rek_tabungan;
                // A match without no_rekening gets the savings description; one that has it gets
                // the loan description, which names the savings account as well.
                w.description = match->no_rekening.isEmpty()
                    ? rules::SavingsLineDescription(match->no_rek_tabungan, match->nama_nasabah, suffix)
                    : rules::LoanLineDescription(match->no_rekening, match->nama_nasabah, match->no_rek_tabungan, suffix);
            }
            // Must follow the matching, as it judges the savings account found there; without a
            // match that field is still empty.
            if (const auto refusal = rules::RefusalOf(*line, key, w.no_rek_tabungan)) {
                listNotImported(*line, rules::RefusalText(*refusal, line->unreadable));
                ++notImported;
                continue;
            }
            channels::InsertWorkRow(workTable_, w);
        }
    } catch (const zdb::DbError& e) {
        // The gauge is taken away and the grid enabled before the message, which waits for the
        // user.
        setBusy(false);
        refreshList();
        ShowMsg(2, e.message());
        return false;
    }
    // The lines are shown before the message that the import is done.
    setBusy(false);
    refreshList();
    ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
    if (notImported > 0)
        ShowMsg(2, QStringLiteral("Ada %1 baris yang tidak diimport, lihat daftar Baris yang tidak diimport...!").arg(notImported));
    return true;
}

// Moves the cursor to the line a message is about, so the list must be loaded. If the id is not in
// it, the cursor stays where it was.
void Tfr_EntryTransaksiMVA::positionOn(qint64 workRowId)
{
    const int idField = MyQDataMVA.fieldIndex(QStringLiteral("id"));
    for (int r = 0; r < MyQDataMVA.rowCount(); ++r)
        if (MyQDataMVA.value(r, idField).toLongLong() == workRowId)
            DBGrid1->setCurrentRow(r);
}

// Judges the list as a whole before the first line is posted, since lines are committed one by one
// and a later refusal could not take back the earlier ones. The first check that fails shows its
// reason and ends the test; a database error counts as a refusal too.
bool Tfr_EntryTransaksiMVA::listMayBeSaved(const std::vector<channels::WorkRow>& rows)
{
    try {
        // Kept in the order of rows, so an index returned by the date rules also points to the
        // right row.
        std::vector<QDate> dates;
        for (const channels::WorkRow& r : rows)
            dates.push_back(r.posting_date);
        // Every line, not only the one under the cursor, must be posted on
        // the last working day or later.
        if (GetParam(QStringLiteral("MVA_CEK_TGL"), QStringLiteral("YA")) == u"YA") {
            const QDate lastWorkingDay = rules::LastWorkingDay(SystemDate, [](const QDate& d) { return IsHoliday(d); });
            if (const auto early = rules::FirstLinePostedBefore(dates, lastWorkingDay)) {
                positionOn(rows[*early].id);
                ShowMsg(2, QStringLiteral("Maaf, tanggal posting tidak sama dengan tanggal system...!"));
                return false;
            }
        }
        // Whatever that switch says, a credit is never booked on a day the
        // bank has not reached or in a month whose books are closed.
        if (const auto refused = rules::FirstUnbookableDate(dates, SystemDate, GetLastMonthClosingDate(LoginKodeCabang))) {
            const channels::WorkRow& r = rows[refused->index];
            positionOn(r.id);
            ShowMsg(2, rules::PostingDateRefusalText(refused->refusal, r.id, r.description, r.posting_date));
            return false;
        }
        // Asked before posting so that a missing account setting stops the whole list and not some
        // line in the middle of it.
        if (const auto missing = channels::MissingPostingAccount(channels::PartnerBankAccountSetting(), rows)) {
            ShowMsg(2, *missing);
            return false;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

SaveOptions Tfr_EntryTransaksiMVA::lineOptions() const
{
    SaveOptions options;
    // The server's reason (a line posted meanwhile by another workstation)
    // before the question whether to try again.
    options.errorFirst = true;
    // How long an unclear outcome is looked up; the header's save uses the same value.
    options.lookUpSeconds = LookUpSeconds;
    return options;
}

// Counts the lines whose commit could not be confirmed; finishSave lowers the number as the server
// answers for them.
int Tfr_EntryTransaksiMVA::UnknownLines() const
{
    int n = 0;
    for (const LineSave& l : lines_)
        n += l.outcome == rules::LineOutcome::Unknown ? 1 : 0;
    return n;
}

// Starts a save or continues a pending one. Up to the creation of context_, each way out must
// leave the button and the panel enabled, because nothing has been posted and the user may try
// again.
void Tfr_EntryTransaksiMVA::bt_saveClick()
{
    // A save whose lines are not all known goes on where it stopped: the
    // server is asked about those lines, nothing is posted again.
    if (context_) {
        finishSave();
        return;
    }
    std::vector<channels::WorkRow> rows;
    try {
        // Read from the work table and not from the grid, so sorting or selecting on screen has no
        // influence on what is posted.
        rows = channels::ReadWorkRows(workTable_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (rows.empty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return;
    }
    if (!listMayBeSaved(rows))
        return;
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")))
        return;
    // Switched off before the remaining checks, so a second click cannot start another save.
    bt_save->setEnabled(false);
    panel_bottom->setEnabled(false);
    if (!CheckRequiredFields()) {
        bt_save->setEnabled(true);
        panel_bottom->setEnabled(true);
        return;
    }
    // Logged before the first line is posted, so the attempt is on record even if the save breaks
    // off.
    WriteUserLog(kForm, true,
                 windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + u',' + no_bukti->text() + QStringLiteral(", Jml Rec : ")
                     + QString::number(rows.size()) + QStringLiteral(", ") + sLabelTotal->text());
    DBGrid1->setCurrentRow(0);
    // Clears what an earlier save left. An old header_ in particular would make finishSave resume
    // that header instead of writing a new one.
    savedLines_ = 0;
    savedTotal_ = Amount();
    headerId_ = 0;
    lines_.clear();
    header_.reset();
    // Taken now because the header is written after the lines, possibly several clicks later.
    headerKeterangan_ = keterangan->toPlainText();
    try {
        // From here on the save counts as pending. If creating the context fails, context_ stays
        // empty and the next click starts from the beginning.
        context_ = channels::NewPostingContext(SystemDate, no_bukti->text().trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        bt_save->setEnabled(true);
        panel_bottom->setEnabled(true);
        return;
    }
    // The header fields and the file stay locked until the list is cleared, so no other file can
    // be imported into a save that is under way.
    gb_header->setEnabled(false);
    gb_file->setEnabled(false);
    postLines(rows);
    finishSave();
}

// Posts the rows in order and records an outcome for each in lines_. A line that is not saved or
// not known does not stop the next one; a database error ends the loop.
void Tfr_EntryTransaksiMVA::postLines(const std::vector<channels::WorkRow>& rows)
{
    setBusy(true, int(rows.size()));
    int n = 0;
    try {
        for (const channels::WorkRow& row : rows) {
            sGauge1->setValue(++n);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            LineSave line;
            // A copy, because lines_ outlives the caller's rows: finishSave needs the credit
            // again, perhaps on a later click.
            line.row = row;
            // The answer below is given on this count; the line's script
            // refuses to post when the server counts otherwise under the
            // account's lock.
            const int equal = channels::DuplicateCount(row);
            // If one equal transaction is counted and the user accepts, the script is given 1.
            // Should another workstation post the same meanwhile, the server counts 2 and the
            // script refuses.
            if (equal >= 1
                && !ShowMsg(3,
                            row.description + QStringLiteral(" Sudah ada transaksi, ") + QStringLiteral("Lanjutkan Proses Simpan data ?"))) {
                // This line has no action. That holds because finishSave calls resume() for lines
                // marked Unknown and for no others.
                line.outcome = rules::LineOutcome::NotSaved;
                lines_.push_back(std::move(line));
                continue;
            }
            // Each line commits on its own; a line whose retry is declined
            // leaves nothing, and its credit stays out of the header's total.
            QStringList script = NewScript();
            script << channels::LineScript(*context_, row, channels::NextLineId(), equal);
            // Held by pointer in the line so that resume() can later ask about this same script.
            line.action = std::make_unique<SaveAction>(kForm);
            switch (line.action->run(script, lineOptions())) {
            case SaveOutcome::Saved: line.outcome = rules::LineOutcome::Saved; break;
            case SaveOutcome::NotSaved: line.outcome = rules::LineOutcome::NotSaved; break;
            case SaveOutcome::Unknown: line.outcome = rules::LineOutcome::Unknown; break;
            }
            lines_.push_back(std::move(line));
        }
    } catch (const zdb::DbError& e) {
        // The lines not reached are not posted; those posted stay counted.
        ShowMsg(2, e.message());
    }
    setBusy(false);
}

// Called after posting and again on each click while the save is pending. It settles the unknown
// lines, then the header, and gives up context_ when both are settled.
void Tfr_EntryTransaksiMVA::finishSave()
{
    for (LineSave& l : lines_) {
        if (l.outcome != rules::LineOutcome::Unknown)
            continue;
        // Asks about the script already sent. A line that is still unknown keeps its mark and is
        // asked about again next time.
        switch (l.action->resume()) {
        case SaveOutcome::Saved: l.outcome = rules::LineOutcome::Saved; break;
        case SaveOutcome::NotSaved: l.outcome = rules::LineOutcome::NotSaved; break;
        case SaveOutcome::Unknown: break;
        }
    }
    std::vector<std::pair<rules::LineOutcome, Amount>> outcomes;
    // Every line goes in with its outcome, and the tally adds up the saved ones. Credits of 100
    // saved, 200 declined and 300 saved give two lines and a header total of 400.
    for (const LineSave& l : lines_)
        outcomes.emplace_back(l.outcome, l.row.kredit);
    const rules::SaveTally tally = rules::TallyOf(outcomes);
    savedLines_ = tally.saved;
    savedTotal_ = tally.savedTotal;
    lbl_status_simpan->setText(rules::TallyText(tally));
    lbl_status_simpan->setVisible(true);
    if (!tally.headerDue()) {
        // The header's total would be wrong either way: it waits, and so
        // does the screen, with "Simpan" on to ask again.
        bt_save->setEnabled(true);
        panel_bottom->setEnabled(true);
        refreshList();
        return;
    }
    SaveOutcome headerOutcome = SaveOutcome::NotSaved;
    try {
        // An existing header_ means an earlier attempt ended unknown. It is resumed, because
        // running a new script could write a second header for the same lines.
        if (!header_) {
            header_ = std::make_unique<SaveAction>(kForm);
            QStringList header = NewScript();
            header << channels::HeaderInsert(*context_, headerKeterangan_, savedTotal_);
            SaveOptions options;
            options.lookUpSeconds = LookUpSeconds;
            headerOutcome = header_->run(header, options);
        } else {
            headerOutcome = header_->resume();
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // context_ and header_ are kept, so the next click on the save button comes back to this
    // header.
    if (headerOutcome == SaveOutcome::Unknown) {
        bt_save->setEnabled(true);
        panel_bottom->setEnabled(true);
        refreshList();
        return;
    }
    if (headerOutcome == SaveOutcome::Saved)
        headerId_ = context_->headerId;
    // Ends the pending state, which lets the form be cleared. The save button stays off until
    // then, since the posted rows are still in the work table and would be posted again.
    context_.reset();
    header_.reset();
    bt_save->setEnabled(false);
    gb_header->setEnabled(false);
    gb_file->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    panel_bottom->setEnabled(true);
    // What was typed is saved: leaving asks nothing.
    no_bukti->setModified(false);
    keterangan->document()->setModified(false);
    setTag(0);
    refreshList();
}

// Returns the form to its state before an import: unlocked fields, an empty work table and no
// refused lines.
void Tfr_EntryTransaksiMVA::bt_clearClick()
{
    // The lines of a save not yet known belong to its header: the next
    // file waits until they are.
    if (context_) {
        ShowMsg(2, SavePendingText());
        return;
    }
    lines_.clear();
    lbl_status_simpan->clear();
    lbl_status_simpan->hide();
    gb_header->setEnabled(true);
    gb_file->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    no_bukti->clear();
    keterangan->clear();
    nama_file->clear();
    no_bukti->setModified(false);
    keterangan->document()->setModified(false);
    setTag(0);
    // Emptied before refreshList, which would otherwise show the old lines and totals again.
    channels::TruncateWorkTable(workTable_);
    lst_tidak_diimpor->setRowCount(0);
    refreshList();
    bt_save->setEnabled(true);
}

// The question about unsaved changes is not asked here: reject() leads to done(), which asks it.
void Tfr_EntryTransaksiMVA::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    reject();
}

// The question stands before the drop, so a user who decides to stay keeps the imported lines.
void Tfr_EntryTransaksiMVA::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    // The name is emptied after a successful drop; otherwise it is kept and the destructor tries
    // once more.
    if (!workTable_.isEmpty() && MainConnectionUp() && channels::DropWorkTable(workTable_))
        workTable_.clear();
    Tfr_template::done(result);
}
