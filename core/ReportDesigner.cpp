/*
 * Runs the editor window for one report template and keeps the text, the pages drawn from it and
 * the stored file in step. The constructor loads the file that ReportFile() picks, and setSample()
 * hands in the rows, parameters and label texts for the preview. renderEdited() is the one path
 * from text to pages, taken by the sample, the preview button and a save. A save parses the text
 * first, writes it to the designer's path and then clears the document's modified flag, which
 * reject() reads before it lets the window close.
 */
#include "core/ReportDesigner.h"

#include "core/Messages.h"
#include "core/ReportParams.h"
#include "platform/report/ReportEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QSaveFile>
#include <QSplitter>
#include <QVBoxLayout>

Tfr_ReportDesigner::Tfr_ReportDesigner(const QString& fileName, QWidget* parent)
    : Tfr_template(parent), fileName_(fileName)
{
    setObjectName(QStringLiteral("fr_ReportDesigner"));
    setWindowTitle(QStringLiteral("Report Designer - ") + fileName);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    lbl_file = new QLabel(this);
    lbl_file->setObjectName(QStringLiteral("lbl_file"));
    txt_template = new QPlainTextEdit(this);
    txt_template->setObjectName(QStringLiteral("txt_template"));
    txt_template->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txt_template->setLineWrapMode(QPlainTextEdit::NoWrap);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Made without a parent because setWidget() below gives the scroll area ownership of it.
    RvRenderPreview1 = new zrep::PageView;
    RvRenderPreview1->setObjectName(QStringLiteral("RvRenderPreview1"));
    ScrollBox1->setWidget(RvRenderPreview1);
    lbl_status = new QLabel(this);
    lbl_status->setObjectName(QStringLiteral("lbl_status"));
    lbl_status->setWordWrap(true);
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Without this, Enter in the dialog could press one of these buttons.
        b->setAutoDefault(false);
        return b;
    };
    bt_preview = button("bt_preview", QStringLiteral("Pratinjau"));
    bt_save = button("bt_save", QStringLiteral("Simpan"));
    bt_keluar = button("bt_keluar", QStringLiteral("Keluar"));

    auto* split = new QSplitter(this);
    split->addWidget(txt_template);
    split->addWidget(ScrollBox1);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lbl_status, 1);
    buttons->addWidget(bt_preview);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_keluar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl_file);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    resize(1200, 700);

    connect(bt_preview, &QPushButton::clicked, this, &Tfr_ReportDesigner::bt_previewClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_ReportDesigner::bt_saveClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_ReportDesigner::bt_keluarClick);

    const QString path = ReportFile(fileName_);
    QFile f(path);
    // A template missing from Report opens empty, as the designer of an
    // empty layout: saving then gives the report its first one.
    if (f.open(QIODevice::ReadOnly))
        txt_template->setPlainText(QString::fromUtf8(f.readAll()));
    // When neither file exists, ReportFile() has answered the shipped path, so the label shows
    // that path marked as new. The first save still goes to DesignedReportFile().
    lbl_file->setText(QFileInfo::exists(path) ? path : ShippedReportFile(fileName_) + QStringLiteral(" (baru)"));
    txt_template->document()->setModified(false);
    FormCreate();
}

void Tfr_ReportDesigner::setSample(const QVector<QPair<QString, zsheet::DataTable>>& datasets,
                                   const QHash<QString, QVariant>& parameters, const QHash<QString, QString>& memos)
{
    datasets_ = datasets;
    parameters_ = parameters;
    memos_ = memos;
    // The constructor draws no pages, so a screen that wants them at opening has to call
    // setSample(), even with empty containers.
    renderEdited(true);
}

// Parses the editor's text into a new engine on each call, so no parameter or row of an earlier
// drawing carries over. `quiet` holds back just the message box; the reason goes to lbl_status
// either way.
bool Tfr_ReportDesigner::renderEdited(bool quiet)
{
    try {
        zrep::ReportEngine engine(zrep::ReportTemplate::parse(txt_template->toPlainText().toUtf8(), fileName_));
        // Same order as for a print: the standard parameters first, as in PrepareReport(), then
        // the screen's own.
        SetStandardReportParameters(engine);
        for (auto it = parameters_.constBegin(); it != parameters_.constEnd(); ++it)
            engine.setParameter(it.key(), it.value());
        for (auto it = memos_.constBegin(); it != memos_.constEnd(); ++it)
            SetReportMemo(engine, it.key(), it.value());
        for (const auto& [name, rows] : datasets_)
            engine.addDataset(name, rows);
        // Without the screen's rows the template is drawn over no rows.
        if (datasets_.isEmpty() && !engine.reportTemplate().dataset.isEmpty())
            engine.addDataset(engine.reportTemplate().dataset, zsheet::DataTable());
        // render() finishes before setPages() is called, so a template that fails while drawing
        // leaves the previous pages in view.
        RvRenderPreview1->setPages(std::make_shared<zrep::ReportPages>(engine.render()));
        lbl_status->setText(QStringLiteral("Template dapat dibaca, %1 halaman").arg(RvRenderPreview1->pageCount()));
        return true;
    } catch (const zrep::ReportError& e) {
        lbl_status->setText(e.message());
        if (!quiet)
            ShowMsg(2, QStringLiteral("Template tidak dapat dibaca : ") + e.message());
        return false;
    }
}

void Tfr_ReportDesigner::bt_previewClick() { renderEdited(false); }

void Tfr_ReportDesigner::bt_saveClick()
{
    // Only a template a print can read is stored: the check is the print's own.
    try {
        // The parsed template is dropped; the call is here for the ReportError it may throw.
        // Drawing faults are not looked for at this point: they show up in lbl_status through
        // renderEdited() below.
        zrep::ReportTemplate::parse(txt_template->toPlainText().toUtf8(), fileName_);
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, QStringLiteral("Template tidak dapat disimpan : ") + e.message());
        return;
    }
    const QString target = DesignedReportFile(fileName_);
    // QSaveFile does not create folders, so the first designed template needs this. If it fails,
    // the open below fails too and is reported.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile out(target);
    // The text goes to a temporary file that commit() renames over the target, so a failure at any
    // of the three steps leaves the earlier version as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(txt_template->toPlainText().toUtf8()) < 0 || !out.commit()) {
        ShowMsg(2, QStringLiteral("Template tidak dapat disimpan : ") + out.errorString());
        return;
    }
    txt_template->document()->setModified(false);
    saved_ = true;
    lbl_file->setText(target);
    renderEdited(true);
    ShowMsg(1, QStringLiteral("Template telah disimpan ke ") + target);
}

void Tfr_ReportDesigner::bt_keluarClick() { reject(); }

void Tfr_ReportDesigner::reject()
{
    // The question comes only with unsaved edits, and a refusal keeps the window open.
    // bt_keluarClick() ends here as well, so the button cannot bypass it.
    if (txt_template->document()->isModified()
        && !ShowMsg(3, QStringLiteral("Perubahan template belum disimpan, keluar ?")))
        return;
    Tfr_template::reject();
}
