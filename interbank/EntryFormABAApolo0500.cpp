/*
 * Shows and edits the regulator row of one placement, with ten coded fields built from one table
 * and the dates, rate and amounts slotted in between them. Load() fills the widgets, the user
 * types or picks codes, and StoreRow() reads the same widgets back into a single upsert. Saving in
 * the dialog runs no statement: it sets Tag 2 and closes, so StoreRow() needs the dialog object to
 * be alive still. Tag carries the state between the steps: 0 after loading, 1 after a change that
 * would be lost, 2 once saving was chosen.
 */
#include "interbank/EntryFormABAApolo0500.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/RegulatorPickers.h"
#include "interbank/InterbankScreens.h"
#include "platform/db/SqlQuery.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Tfr_EntryFormABAApolo0500::Tfr_EntryFormABAApolo0500(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryFormABAApolo0500"));
    setWindowTitle(QStringLiteral("Form 0500 -  Entry Daftar Rekening Penempatan Bank Lain"));
    auto* box = new QGroupBox(QStringLiteral("Daftar Rekening Penempatan Bank Lain"), this);
    auto* g = new QGridLayout(box);
    int row = 0;
    // Adds one captioned line to the grid. The row counter is captured by reference and moves on
    // with each call, so the order of the calls is the order on screen.
    const auto add = [&](const QString& caption, QWidget* w, QWidget* extra = nullptr, QWidget* extra2 = nullptr) {
        auto* label = new QLabel(caption, box);
        label->setBuddy(w);
        g->addWidget(label, row, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(w, 1);
        if (extra)
            h->addWidget(extra);
        if (extra2)
            h->addWidget(extra2, 2);
        g->addLayout(h, row, 1);
        ++row;
    };
    const auto amount = [&](const char* name, const QString& caption) {
        auto* a = new AmountInput(box, QString::fromLatin1(name), caption);
        add(caption, a);
        return a;
    };
    // code is the address of the member to assign. table and column name the reference list and
    // its description column, used for checking and picking; dbColumn is the column in
    // apolo_f0500_aba and also the name of the bind placeholder in StoreRow().
    struct Spec {
        QLineEdit** code;
        const char *name, *label, *table, *column, *dbColumn;
        int width;
        bool required;
    };
    const Spec specs[] = {
        {&sandi_kantor, "sandi_kantor", "Sandi Kantor", "apolo_ref_kantor", "keterangan", "sandi_kantor", 3, true},
        {&sandi_bank, "sandi_bank", "Sandi Bank", "apolo_ref_sandi_bank", "nama_ljk", "sandi_bank", 6, true},
        {&sandi_lokasi_bank, "sandi_lokasi_bank", "Lokasi Bank", "apolo_ref_kotakab", "nama_kotakab", "lokasi_bank", 4, true},
        {&sandi_jenis, "sandi_jenis", "Jenis", "apolo_ref_jenis_penempatan", "jenis_penempatan", "jenis", 2, true},
        {&sandi_hub_dengan_bank, "sandi_hub_dengan_bank", "Hubungan dengan Bank", "apolo_ref_hub_dengan_bank", "hub_dengan_bank",
         "hubungan_bank", 2, true},
        {&sandi_kualitas, "sandi_kualitas", "Kualitas", "apolo_ref_kualitas", "kualitas", "kualitas", 1, true},
        {&sandi_alasan_blokir, "sandi_alasan_blokir", "Alasan Diblokir", "apolo_ref_alasan_blokir", "alasan_blokir", "alasan_blokir", 2,
         false},
        {&sandi_status_bmpk, "sandi_status_bmpk", "Status BMPK", "apolo_ref_status_bmpk", "status_bmpk", "status_bmpk", 2, false},
        {&sandi_klasifikasi_aset, "sandi_klasifikasi_aset", "Klasifikasi Aset Keuangan", "apolo_ref_klasifikasi_aset",
         "klasifikasi_aset", "klasifikasi_aset", 1, false},
        {&sandi_jenis_ckpn, "sandi_jenis_ckpn", "Jenis CKPN", "apolo_ref_jenis_ckpn", "jenis_ckpn", "jenis_ckpn", 1, false},
    };
    // The counterpart's id is the column's 20 characters at most; it names
    // itself in the required-field warning.
    id_pihak_lawan = new QLineEdit(box);
    id_pihak_lawan->setObjectName(QStringLiteral("id_pihak_lawan"));
    id_pihak_lawan->setToolTip(QStringLiteral("ID Pihak Lawan"));
    id_pihak_lawan->setMaxLength(20);
    setTag(id_pihak_lawan, 1);
    add(QStringLiteral("ID Pihak Lawan"), id_pihak_lawan);
    for (const Spec& s : specs) {
        CodeField f;
        f.code = new QLineEdit(box);
        f.code->setObjectName(QString::fromLatin1(s.name));
        f.code->setToolTip(QString::fromLatin1(s.label));
        // In Qt this limit also cuts text put in by setText(), so the width has to cover the codes
        // that Load() fills in as well as typed ones.
        f.code->setMaxLength(s.width);
        f.code->setMaximumWidth(70);
        ForceLetterCase(f.code, LetterCase::Upper);
        if (s.required)
            setTag(f.code, 1);
        f.name = new QLineEdit(box);
        f.name->setObjectName(QStringLiteral("nm_") + QString::fromLatin1(s.name));
        f.name->setReadOnly(true);
        f.name->setFocusPolicy(Qt::NoFocus);
        f.button = new QToolButton(box);
        f.button->setObjectName(QStringLiteral("bt_") + QString::fromLatin1(s.name));
        f.button->setText(QStringLiteral("..."));
        f.table = QString::fromLatin1(s.table);
        f.column = QString::fromLatin1(s.column);
        f.dbColumn = QString::fromLatin1(s.dbColumn);
        *s.code = f.code;
        codes_.push_back(f);
        add(QString::fromLatin1(s.label), f.code, f.button, f.name);
        // True in one pass only: the member is null until its own entry has been assigned just
        // above, and later entries hold other widgets. The id sits in row 0 and the first six
        // codes in rows 1 to 6, so the rate lands in row 7 and the two amounts in rows 10 and 11.
        if (*s.code == sandi_kualitas) {
            suku_bunga = amount("suku_bunga", QStringLiteral("Suku Bunga"));
            tgl_mulai = new QDateEdit(box);
            tgl_mulai->setObjectName(QStringLiteral("tgl_mulai"));
            tgl_jt_tempo = new QDateEdit(box);
            tgl_jt_tempo->setObjectName(QStringLiteral("tgl_jt_tempo"));
            for (QDateEdit* d : {tgl_mulai, tgl_jt_tempo}) {
                d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
                d->setCalendarPopup(true);
            }
            add(QStringLiteral("Tanggal Mulai"), tgl_mulai);
            add(QStringLiteral("Tanggal Jatuh Tempo"), tgl_jt_tempo);
            jumlah = amount("jumlah", QStringLiteral("Jumlah"));
            nominal_dijaminkan = amount("nominal_dijaminkan", QStringLiteral("Nominal yang Diblokir/Dijaminkan"));
        }
        // The same test as for the quality code. The blocking reason is in row 12, so these three
        // amounts take rows 13 to 15 and the BMPK status follows in row 16.
        if (*s.code == sandi_alasan_blokir) {
            ppap_dibentuk = amount("ppap_dibentuk", QStringLiteral("PPAP Yang Telah Dibentuk"));
            pyad = amount("pyad", QStringLiteral("Pendapatan Bunga Yang Akan Diterima"));
            pad = amount("pad", QStringLiteral("Pendapatan Bunga Dalam Penyelesaian"));
        }
        if (*s.code == sandi_status_bmpk) {
            ckpn_aset_baik = amount("ckpn_aset_baik", QStringLiteral("CKPN Aset Baik"));
            ckpn_aset_kurang = amount("ckpn_aset_kurang", QStringLiteral("CKPN Aset Kurang"));
            ckpn_aset_tidak = amount("ckpn_aset_tidak", QStringLiteral("CKPN Aset Tidak"));
        }
    }
    // The office code comes only from the stored row or the default.
    sandi_kantor->setReadOnly(true);
    // codes_ keeps the order of specs, so front() is the office code. With another entry at the
    // top, that entry's picker would be disabled instead.
    codes_.front().button->setEnabled(false);
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Cancel"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(box, 1);
    v->addLayout(ButtonRow({bt_save, bt_close}));
    // The handlers are connected in a loop of their own and copy f, so they hold no reference into
    // codes_, whose elements move when the vector grows.
    for (const CodeField& f : codes_) {
        OnExit(f.code, [this, f] { CheckCode(f); });
        connect(f.button, &QToolButton::clicked, this, [this, f] { PickCode(f); });
    }
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryFormABAApolo0500::bt_saveClick);
    // reject() ends in done(), so Cancel meets the same question about lost changes as the Escape
    // key.
    connect(bt_close, &QPushButton::clicked, this, [this] { reject(); });
    FormCreate();
}

bool Tfr_EntryFormABAApolo0500::CheckCode(const CodeField& f)
{
    const QString code = f.code->text().trimmed();
    // Blank is accepted here because four of the ten codes are optional; the other six carry tag 1
    // and are tested on saving.
    if (code.isEmpty())
        return true;
    try {
        const auto name = interbank::RegulatorCodeName(f.table, f.column, code);
        if (!name) {
            ShowMsg(2, QStringLiteral("Kode sandi tersebut tidak ada"));
            // Load() also runs this check and may do so before the dialog is on screen, when there
            // is no cursor to move. The office code is read-only, so returning to it would not let
            // the user correct it.
            if (isVisible() && !f.code->isReadOnly())
                f.code->setFocus();
            return false;
        }
        f.name->setText(*name);
    } catch (const zdb::DbError& e) {
        // The error is shown and counted as a failed check. It must not leave an exit handler as
        // an exception, since Qt does not support exceptions passing through its event loop.
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

void Tfr_EntryFormABAApolo0500::PickCode(const CodeField& f)
{
    const auto chosen = interbank::PickRegulatorCode(this, f.table, f.column);
    if (!chosen)
        return;
    f.code->setText(chosen->first);
    f.name->setText(chosen->second);
    // Tag 2 stands for a chosen save and must not drop back to 1, or done() would ask about
    // discarding it.
    if (Tag() != 2)
        setTag(1);
}

void Tfr_EntryFormABAApolo0500::Load(const QString& no_rekening)
{
    filling_ = true;
    zdb::SqlQuery row(MainConnection(), StatementPrefix()
                                            + QStringLiteral("SELECT * FROM %1.apolo_f0500_aba WHERE no_rekening = :rek").arg(DbName));
    row.bindValue(QStringLiteral(":rek"), no_rekening);
    row.openOrThrow();
    if (!row.isEmpty()) {
        // dbColumn links field and column, so an entry added to specs is read here and written in
        // StoreRow() without further code.
        for (const CodeField& f : codes_)
            f.code->setText(row.text(f.dbColumn).trimmed());
        tgl_mulai->setDate(row.date(QStringLiteral("jangka_waktu_mulai")));
        tgl_jt_tempo->setDate(row.date(QStringLiteral("jangka_waktu_jatuh_tempo")));
        suku_bunga->setAmount(row.amount(QStringLiteral("suku_bunga")));
        jumlah->setAmount(row.amount(QStringLiteral("jumlah")));
        nominal_dijaminkan->setAmount(row.amount(QStringLiteral("nominal_dijaminkan")));
        ppap_dibentuk->setAmount(row.amount(QStringLiteral("ppap")));
        pyad->setAmount(row.amount(QStringLiteral("pyad")));
        pad->setAmount(row.amount(QStringLiteral("pad")));
        id_pihak_lawan->setText(row.text(QStringLiteral("id_pihak_lawan")).trimmed());
        ckpn_aset_baik->setAmount(row.amount(QStringLiteral("ckpn_baik")));
        ckpn_aset_kurang->setAmount(row.amount(QStringLiteral("ckpn_kurang_baik")));
        ckpn_aset_tidak->setAmount(row.amount(QStringLiteral("ckpn_tidak_baik")));
    } else {
        // Without a stored row, six codes and both dates are proposed from the placement; the
        // rate, the amounts, the counterpart id and the four optional codes are not touched. The
        // subquery takes the office code from the login branch, using its lowest kode_kantor when
        // it has several. The one arg(DbName) replaces both occurrences of %1.
        zdb::SqlQuery aba(MainConnection(), StatementPrefix()
                                                + QStringLiteral("SELECT sandi_bank, jenis, lokasi_Bank, keterkaitan, kualitas, tgl_mulai, "
                                                                 "tgl_jt, (SELECT sandi_cabang FROM %1.app_kode_kantor WHERE "
                                                                 "kode_cabang = :cabang ORDER BY kode_kantor LIMIT 1) AS sandi_kantor "
                                                                 "FROM %1.aba WHERE no_rekening = :rek")
                                                      .arg(DbName));
        aba.bindValue(QStringLiteral(":cabang"), LoginKodeCabang);
        aba.bindValue(QStringLiteral(":rek"), no_rekening);
        aba.openOrThrow();
        sandi_kantor->setText(aba.text(QStringLiteral("sandi_kantor")).trimmed());
        sandi_bank->setText(aba.text(QStringLiteral("sandi_bank")).trimmed());
        sandi_jenis->setText(aba.text(QStringLiteral("jenis")).trimmed());
        sandi_lokasi_bank->setText(aba.text(QStringLiteral("lokasi_Bank")).trimmed());
        // The placement's value is one character short of the code in the reference table, so a
        // zero is appended: "2" becomes "20".
        sandi_hub_dengan_bank->setText(aba.text(QStringLiteral("keterkaitan")).trimmed() + u'0');
        sandi_kualitas->setText(aba.text(QStringLiteral("kualitas")).trimmed());
        tgl_mulai->setDate(aba.date(QStringLiteral("tgl_mulai")));
        tgl_jt_tempo->setDate(aba.date(QStringLiteral("tgl_jt")));
    }
    // A stored or proposed code that is no longer selectable is reported
    // now; the field keeps it.
    for (const CodeField& f : codes_)
        CheckCode(f);
    filling_ = false;
    // This comes last so that nothing done while filling counts as a change; closing the dialog
    // straight away then asks nothing.
    setTag(0);
}

// Derives column list, placeholders and update clause from one list of 23 names, so the three
// agree by construction. The table's unique key decides between insert and update, so a second
// save replaces the first only if that key covers no_rekening.
QString Tfr_EntryFormABAApolo0500::StoreRow(const QString& no_rekening) const
{
    QStringList columns{QStringLiteral("no_rekening")};
    for (const CodeField& f : codes_)
        columns << f.dbColumn;
    columns << QStringList{QStringLiteral("jangka_waktu_mulai"), QStringLiteral("jangka_waktu_jatuh_tempo"), QStringLiteral("suku_bunga"),
                           QStringLiteral("jumlah"), QStringLiteral("nominal_dijaminkan"), QStringLiteral("ppap"), QStringLiteral("pyad"),
                           QStringLiteral("pad"), QStringLiteral("id_pihak_lawan"), QStringLiteral("ckpn_baik"),
                           QStringLiteral("ckpn_kurang_baik"), QStringLiteral("ckpn_tidak_baik")};
    QStringList values, updates;
    for (const QString& c : columns) {
        // For jumlah this yields ":jumlah" and "jumlah = VALUES(jumlah)". The second form makes
        // MySQL take the value offered for the insert when the key exists already.
        values << u':' + c;
        updates << c + QStringLiteral(" = VALUES(") + c + u')';
    }
    // Passing four strings to one arg() call fills %1 to %4 in a single pass, so inserted text is
    // not searched for markers again.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("INSERT INTO %1.apolo_f0500_aba (%2) VALUES (%3) ON DUPLICATE KEY UPDATE %4")
                                                .arg(DbName, columns.join(u','), values.join(u','), updates.join(u',')));
    q.bindValue(QStringLiteral(":no_rekening"), no_rekening);
    // Each name in columns needs its binding: one for the account number above, ten from this loop
    // and twelve below it.
    for (const CodeField& f : codes_)
        q.bindValue(u':' + f.dbColumn, f.code->text().trimmed());
    q.bindValue(QStringLiteral(":jangka_waktu_mulai"), tgl_mulai->date());
    q.bindValue(QStringLiteral(":jangka_waktu_jatuh_tempo"), tgl_jt_tempo->date());
    // The rate is written with scale 4, the amounts below with scale 2.
    q.bindValue(QStringLiteral(":suku_bunga"), suku_bunga->amount().toSql(4));
    q.bindValue(QStringLiteral(":jumlah"), jumlah->amount().toSql(2));
    q.bindValue(QStringLiteral(":nominal_dijaminkan"), nominal_dijaminkan->amount().toSql(2));
    q.bindValue(QStringLiteral(":ppap"), ppap_dibentuk->amount().toSql(2));
    q.bindValue(QStringLiteral(":pyad"), pyad->amount().toSql(2));
    q.bindValue(QStringLiteral(":pad"), pad->amount().toSql(2));
    q.bindValue(QStringLiteral(":id_pihak_lawan"), id_pihak_lawan->text().trimmed());
    q.bindValue(QStringLiteral(":ckpn_baik"), ckpn_aset_baik->amount().toSql(2));
    q.bindValue(QStringLiteral(":ckpn_kurang_baik"), ckpn_aset_kurang->amount().toSql(2));
    q.bindValue(QStringLiteral(":ckpn_tidak_baik"), ckpn_aset_tidak->amount().toSql(2));
    // A failure comes back as text here, while Load() raises it, so the caller has to test the
    // result instead of relying on a catch.
    return q.exec() ? QString() : q.errorText();
}

void Tfr_EntryFormABAApolo0500::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    // Tag must change before accept(), because accept() ends in done(), which would still find 1
    // and ask whether to discard the very changes being saved.
    setTag(2);
    accept();
}

void Tfr_EntryFormABAApolo0500::done(int result)
{
    // accept() and reject() both arrive here. When the user declines, returning without calling
    // the base keeps the dialog open with its contents.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}
