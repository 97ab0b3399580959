/*
 * Shows and saves the identity of the login office: its name, address, contact data and tax
 * number, kept as one row of the setup table. FormCreate loads the row through loadRow, and
 * bt_okClick checks the required entries, writes the row and then reloads the identity that the
 * session uses. The tag is 0 after loading, 1 after an entry by the user and 2 after a save, and
 * done() asks for confirmation only at 1.
 */
#include "app/SetupCompany.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/ReportParams.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QVBoxLayout>


// The entry fields must exist before FormCreate loads the row into them.
Tfr_SetupCompany::Tfr_SetupCompany(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_SetupCompany"));
    setWindowTitle(QStringLiteral("Setting Identitas Perusahaan"));
    buildLayout();
    FormCreate();
    fr_SetupCompany = this;
}

Tfr_SetupCompany::~Tfr_SetupCompany()
{
    // The pointer may already belong to a later instance, which must keep it.
    if (fr_SetupCompany == this)
        fr_SetupCompany = nullptr;
}

void Tfr_SetupCompany::buildLayout()
{
    auto* form = new QFormLayout;
    // Builds one labelled field and adds it to the form, so the order of the calls below is the
    // order on screen. A maxLength of 0 sets no limit of its own. textEdited fires for the user's
    // input but not for setText, so loading a row doesn't mark the form as changed.
    auto edit = [&](const char* name, const QString& label, LetterCase letterCase, int maxLength = 0) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(label);
        ForceLetterCase(e, letterCase);
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        form->addRow(label, e);
        connect(e, &QLineEdit::textEdited, this, &Tfr_SetupCompany::nm_ptChange);
        return e;
    };
    kd_cabang = edit("kd_cabang", QStringLiteral("Kode"), LetterCase::Upper, 10);
    nm_pt = edit("nm_pt", QStringLiteral("Nama Cabang"), LetterCase::Upper);
    alamat_pt = new QPlainTextEdit(this);
    alamat_pt->setObjectName(QStringLiteral("alamat_pt"));
    alamat_pt->setToolTip(QStringLiteral("Alamat"));
    alamat_pt->setFixedHeight(48);
    form->addRow(QStringLiteral("Alamat"), alamat_pt);
    // One line, in capitals, whatever is typed or pasted.
    connect(alamat_pt, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = alamat_pt->toPlainText();
        // A pasted "Jl. Mawar", line break, "No 5" becomes "JL. MAWAR NO 5".
        QString fixed = text.toUpper();
        fixed.replace(u'\n', u' ');
        fixed.remove(u'\r');
        // Text that already fits is left alone, because setPlainText would reset the cursor and
        // the undo history at each keystroke.
        if (fixed != text) {
            // Without the blocker, setPlainText would fire textChanged and enter this handler
            // again.
            const QSignalBlocker block(alamat_pt);
            const int pos = alamat_pt->textCursor().position();
            alamat_pt->setPlainText(fixed);
            QTextCursor c = alamat_pt->textCursor();
            // The text can become shorter when characters are removed, so the old position is held
            // within its length.
            c.setPosition(qMin(pos, int(fixed.size())));
            alamat_pt->setTextCursor(c);
        }
        // This signal also fires for text set by code, unlike the textEdited signal of the line
        // edits, so loadRow has to block it while it fills the address.
        nm_ptChange();
    });
    kota_pt = edit("kota_pt", QStringLiteral("Kota"), LetterCase::Upper);
    kelurahan_pt = edit("kelurahan_pt", QStringLiteral("Kelurahan"), LetterCase::Upper, 50);
    kecamatan_pt = edit("kecamatan_pt", QStringLiteral("Kecamatan"), LetterCase::Upper, 50);
    MarkRequired(kelurahan_pt, true);
    MarkRequired(kecamatan_pt, true);
    propinsi_pt = edit("propinsi_pt", QStringLiteral("Propinsi"), LetterCase::Upper);
    negara_pt = edit("negara_pt", QStringLiteral("Negara"), LetterCase::Upper);
    kd_pos_pt = edit("kd_pos_pt", QStringLiteral("Kode Pos"), LetterCase::Upper);
    AcceptDigitsOnly(kd_pos_pt);
    telp_pt = edit("telp_pt", QStringLiteral("Telepon"), LetterCase::Upper);
    fax_pt = edit("fax_pt", QStringLiteral("Faximili"), LetterCase::Upper);
    email_pt = edit("email_pt", QStringLiteral("E-mail"), LetterCase::Lower);
    npwp_pt = edit("npwp_pt", QStringLiteral("N.P.W.P"), LetterCase::Upper);
    website_pt = edit("website_pt", QStringLiteral("Website"), LetterCase::Lower);

    bt_ok = ScreenButton(this, "bt_ok", QStringLiteral("&Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("&Cancel"));
    QHBoxLayout* buttons = ButtonRow({bt_ok, bt_cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(460, 480);
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_SetupCompany::bt_okClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_SetupCompany::reject);
}

void Tfr_SetupCompany::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_ok)
        return;  // the base constructor's call, before the controls exist
    try {
        loadRow();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // A loaded row puts the office code here and locks the field. For an office without a row it
    // is empty and can be filled in, which the check on saving requires.
    kd_cabang->setEnabled(kd_cabang->text().isEmpty());
    setTag(0);
}

void Tfr_SetupCompany::loadRow()
{
    // Set before the early return below, so an office without a row starts with "0" as its
    // postcode, and that passes the check for blanks. An existing row replaces it further down.
    kd_pos_pt->setText(QStringLiteral("0"));
    const QString office = QuotedStr(LoginKodeKantor);
    if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.setup where cabang_id=%2 limit 1").arg(DbAcc, office))
        == QStringLiteral("0"))
        return;  // the office has no identity yet: the form opens empty
    // This query object belongs to the data module and not to this form, so it is closed again at
    // the end once its fields have been copied.
    zdb::SqlQuery& q = CreateDataModule()->MyQueryTemp;
    q.setSql(StatementPrefix() + QStringLiteral("select * from %1.setup where cabang_id=%2 limit 1").arg(DbAcc, office));
    q.openOrThrow();
    kd_cabang->setText(LoginKodeKantor);
    nm_pt->setText(q.text(QStringLiteral("nama")));
    {
        // The stored address as it is: only what is typed goes to capitals.
        const QSignalBlocker block(alamat_pt);
        alamat_pt->setPlainText(q.text(QStringLiteral("alamat")));
    }
    kota_pt->setText(q.text(QStringLiteral("kota")));
    kelurahan_pt->setText(q.text(QStringLiteral("kelurahan")));
    kecamatan_pt->setText(q.text(QStringLiteral("kecamatan")));
    propinsi_pt->setText(q.text(QStringLiteral("propinsi")));
    negara_pt->setText(q.text(QStringLiteral("negara")));
    kd_pos_pt->setText(q.text(QStringLiteral("kd_pos")));
    telp_pt->setText(q.text(QStringLiteral("telp")));
    fax_pt->setText(q.text(QStringLiteral("fax")));
    email_pt->setText(q.text(QStringLiteral("email")));
    npwp_pt->setText(q.text(QStringLiteral("npwp")));
    website_pt->setText(q.text(QStringLiteral("website")));
    q.close();
}

// Shared by the line edits and the address box, not just by the field it is named after.
void Tfr_SetupCompany::nm_ptChange() { setTag(1); }

// Code, name, address, city and postcode must not be blank. After a failed write the entries stay
// on screen with the tag unchanged, so closing then still asks.
void Tfr_SetupCompany::bt_okClick()
{
    if (IsBlank(kd_cabang->text()) || IsBlank(nm_pt->text()) || IsBlank(alamat_pt->toPlainText()) || IsBlank(kota_pt->text())
        || IsBlank(kd_pos_pt->text())) {
        ShowMsg(2, QStringLiteral("Isian masih ada yang kosong !"));
        return;
    }
    // columns and values are matched by position, so a new field has to be added at the same place
    // in both lists.
    const QStringList columns{QStringLiteral("nama"),     QStringLiteral("alamat"), QStringLiteral("kota"),
                              QStringLiteral("kelurahan"), QStringLiteral("kecamatan"), QStringLiteral("propinsi"),
                              QStringLiteral("negara"),   QStringLiteral("kd_pos"), QStringLiteral("telp"),
                              QStringLiteral("fax"),      QStringLiteral("email"),  QStringLiteral("npwp"),
                              QStringLiteral("website")};
    const QStringList values{QuotedStr(nm_pt->text()),        QuotedStr(alamat_pt->toPlainText()), QuotedStr(kota_pt->text()),
                             QuotedStr(kelurahan_pt->text()), QuotedStr(kecamatan_pt->text()),    QuotedStr(propinsi_pt->text()),
                             QuotedStr(negara_pt->text()),    QuotedStr(kd_pos_pt->text()),       QuotedStr(telp_pt->text()),
                             QuotedStr(fax_pt->text()),       QuotedStr(email_pt->text()),        QuotedStr(npwp_pt->text()),
                             QuotedStr(website_pt->text())};
    QStringList updates;
    // Builds the pairs for the update half of the statement, such as kota='BANDUNG'. The office id
    // is left out because it identifies the row.
    for (int i = 0; i < columns.size(); ++i)
        updates << columns[i] + u'=' + values[i];
    // The row is always the login office's, whatever "Kode" shows.
    QStringList script = NewScript();
    // One statement serves both cases: it inserts the row for a new office and updates the columns
    // when the key already exists. The five texts go into a single arg call, which replaces the
    // markers in one pass, so a "%1" typed into a field is not taken for a marker; chained calls
    // would replace it.
    script << QStringLiteral("INSERT INTO %1.setup (cabang_id, %2) values (%3,%4) ON DUPLICATE KEY UPDATE %5;")
                  .arg(DbAcc, columns.join(QStringLiteral(", ")), QuotedStr(LoginKodeKantor), values.join(u','),
                       updates.join(u','));
    if (!SaveScriptWithRetry(script, objectName()))
        return;  // the retry question told the failure: the entry stays open
    // The row is already stored at this point, so a failed reload is only reported and the form
    // still closes as saved.
    try {
        LoadCompanyIdentity(LoginKodeKantor, false);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // A value other than 1 lets accept() pass through done() without the question, and 2 still
    // tells a saved form from an untouched one.
    setTag(2);
    accept();
}

// Save and Cancel both end here. A refused question returns before the base call, so the form
// stays open with its entries.
void Tfr_SetupCompany::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}
