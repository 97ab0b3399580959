#pragma once
// The layout designer: a report's template in an editor beside the pages it
// gives, for the users a report screen entitles. The template is our own
// declarative format (platform/report/ReportTemplate.h): bands, fields,
// expressions over the report's columns and parameters, nothing that runs
// outside the report. Saving checks the template as a print would read it
// and stores it as the designer's version (Report/desain/<file>), which the
// next print uses; the shipped template stays as it was.

#include "core/FormTemplate.h"
#include "platform/report/PageView.h"
#include "platform/sheet/DataTable.h"

#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVariant>

class Tfr_ReportDesigner : public Tfr_template {
    Q_OBJECT
public:
    // `fileName` in the Report folder; the designer's version when there
    // is one, else the shipped template, is opened.
    explicit Tfr_ReportDesigner(const QString& fileName, QWidget* parent = nullptr);

    // What the pages beside the editor are drawn from: the screen's last
    // rows (none before a print), its parameters and the texts of its
    // named labels.
    void setSample(const QVector<QPair<QString, zsheet::DataTable>>& datasets,
                   const QHash<QString, QVariant>& parameters, const QHash<QString, QString>& memos);

    QLabel* lbl_file = nullptr;
    QPlainTextEdit* txt_template = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    zrep::PageView* RvRenderPreview1 = nullptr;
    QLabel* lbl_status = nullptr;
    QPushButton* bt_preview = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_keluar = nullptr;

    const QString& fileName() const { return fileName_; }

public slots:
    void bt_previewClick();
    void bt_saveClick();
    void bt_keluarClick();

protected:
    void reject() override;

private:
    // The edited text as a template; the reason in lbl_status when it is not one.
    bool renderEdited(bool quiet);

    QString fileName_;
    QVector<QPair<QString, zsheet::DataTable>> datasets_;
    QHash<QString, QVariant> parameters_;
    QHash<QString, QString> memos_;
    bool saved_ = false;
};
