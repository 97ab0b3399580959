/*
 * Builds the picker of custody documents and assembles its condition from three macros. WHERE
 * holds the verification and the search text, WHERE2 the user's own office, and WHERE3 belongs to
 * the caller, who sets it before the form is activated. Activation, the search button and edits of
 * the search box meet in bt_searchClick, which rebuilds the first two macros with their bindings
 * and reopens MyQJaminan. Choosing a row only sets Tag 2 and closes; the query member is public
 * for the caller to read.
 */
#include "collateral/DaftarJaminan.h"

#include "collateral/rules/CustodyMoves.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Tfr_DaftarJaminan::Tfr_DaftarJaminan(QWidget* parent) : Tfr_template(parent), MyQJaminan(MainConnection())
{
    setObjectName(QStringLiteral("fr_DaftarJaminan"));
    setWindowTitle(QStringLiteral("Daftar Master Jaminan"));
    setSizeGripEnabled(true);
    // The left join keeps documents that have no jaminan_header row; their status comes back NULL.
    // The cast to CHAR(1000) uses the same length that DocumentDescriptionSql is given.
    MyQJaminan.setSql(QStringLiteral("SELECT jaminan_dokument.no_reff, agunan_id, kode_kantor, kode_kantor_lokasi_jaminan, jh.`status`, "
                                     "CAST(%2 AS CHAR(1000)) AS deskripsi_ringkas, no_rekening_agunan, verifikasi FROM %1.jaminan_dokument "
                                     "LEFT JOIN (SELECT no_reff, `status` FROM %1.jaminan_header) jh ON jh.no_reff=jaminan_dokument.no_reff "
                                     "&WHERE &WHERE2 &WHERE3 &ORDER &LIMIT")
                          .arg(DbAcc, collateral::rules::DocumentDescriptionSql(QStringLiteral("jaminan_dokument"), 1000)));
    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Search"));
    bt_search = entryui::Button(this, "bt_search", QStringLiteral("Search"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQJaminan);
    DBGrid1->setColumns({{QStringLiteral("no_reff"), QStringLiteral("No Reff")},
                         {QStringLiteral("agunan_id"), QStringLiteral("Agunan ID")},
                         {QStringLiteral("deskripsi_ringkas"), QStringLiteral("Deskripsi Ringkas")},
                         {QStringLiteral("no_rekening_agunan"), QStringLiteral("No Rekening")},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}});
    DBGrid1->setColumnWidth(0, 72);
    DBGrid1->setColumnWidth(2, 501);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append);
    ApplySessionLook(DBGrid1);
    bt_Pilih = entryui::Button(this, "bt_Pilih", QStringLiteral("Pilih"));
    bt_keluar = entryui::Button(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    auto* hints = new QLabel(QStringLiteral("Pencarian Dat dapat menggunakan :\n1. No Reff\n2. Agunan ID,\n3. No. Sertifikati SHGB/SHM\n"
                                            "4. No. AJB\n5. No. BPKB\n6. No. Polisi\n7. Nama Pemilik Jaminan "),
                             this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hints, 1);
    bottom->addWidget(bt_Pilih);
    bottom->addWidget(bt_keluar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(bottom);
    resize(900, 500);
    // Order and row cap are set once; a search leaves both macros alone.
    MyQJaminan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY no_reff"));
    MyQJaminan.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarJaminan::bt_searchClick);
    // Counted after trimming: "ab" leaves the list as it is, "abc" searches, and an emptied box
    // brings the unfiltered list back. The button searches with a text of any length.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.trimmed().isEmpty() || t.trimmed().size() >= 3)
            bt_searchClick();
    });
    connect(bt_Pilih, &QPushButton::clicked, this, &Tfr_DaftarJaminan::bt_pilihClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_DaftarJaminan::bt_pilihClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_DaftarJaminan::bt_keluarClick);
    if (!MainConnectionUp())
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
}

void Tfr_DaftarJaminan::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_DaftarJaminan::bt_searchClick()
{
    // Bindings are dropped first because :t and :lokasi are present in some searches and absent in
    // others; a value left from the last run would have no placeholder.
    MyQJaminan.clearBindings();
    const QString text = Edit1->text().trimmed();
    // The clause begins with WHERE even without a search text, so WHERE2 and a caller's WHERE3 can
    // both continue it with AND.
    QString where = QStringLiteral("WHERE verifikasi=1");
    // The text narrows the list only while Tag is 0; under another Tag the verification and
    // location conditions stand alone. The or-terms are bracketed so that verifikasi=1 applies to
    // them all.
    if (!text.isEmpty() && Tag() == 0) {
        where += QStringLiteral(" and (`jaminan_dokument`.`no_reff` LIKE :t or agunan_id LIKE :t or no_shm LIKE :t or no_shgb LIKE :t or "
                                "no_ajb LIKE :t or nama_pemilik_sertifikat LIKE :t or nomor_bpkb LIKE :t or nama_bpkb LIKE :t or no_mesin LIKE "
                                ":t or no_polisi LIKE :t)");
        // One binding serves all ten uses of :t. ContainsLiteral finds the text anywhere in the
        // column, with a typed % or _ standing for itself.
        MyQJaminan.bindValue(QStringLiteral("t"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    MyQJaminan.setMacro(QStringLiteral("WHERE"), where);
    // Only the documents held at the user's own office, unless the caller
    // names the location itself.
    if (MyQJaminan.macro(QStringLiteral("WHERE3")).contains(QStringLiteral("kode_kantor_lokasi_jaminan")) || LoginKodeKantor.trimmed().isEmpty())
        MyQJaminan.setMacro(QStringLiteral("WHERE2"), QString());
    else {
        // Reached when the caller's WHERE3 does not mention the location column and the user has
        // an office. Otherwise WHERE2 is emptied, which also removes the condition an earlier
        // search put there.
        MyQJaminan.setMacro(QStringLiteral("WHERE2"), QStringLiteral("AND kode_kantor_lokasi_jaminan=:lokasi"));
        MyQJaminan.bindValue(QStringLiteral("lokasi"), LoginKodeKantor);
    }
    if (!MyQJaminan.open())
        ShowMsg(2, MyQJaminan.errorText());
}

void Tfr_DaftarJaminan::bt_pilihClick()
{
    // Tag is set before accept() so that it is in place when the caller's modal call returns.
    setTag(2);
    accept();
}
