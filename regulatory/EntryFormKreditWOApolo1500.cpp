/*
 * Describes the form 1500 row as a list of fields, lets ApoloRowDialog work from it, and adds a
 * duplicate check on the account number. The constructor finds the boxes by the first string of
 * each entry, sets their limits and ties leaving the account box to no_rekeningExit. That check
 * depends on Mode and OpenedAccount, which the caller sets after construction and before the user
 * reaches the box.
 */
#include "regulatory/EntryFormKreditWOApolo1500.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

namespace {

using K = ApoloRowDialog::Kind;
using F = ApoloRowDialog::Field;

}  // namespace

const std::vector<F>& Tfr_EntryFormKreditWOApolo1500::Fields()
{
    // One list for the whole program: the base gets its address, and the constructor walks it
    // again for the code boxes, so it must outlive both uses.
    static const std::vector<F> fields{
        {"sandi_kantor", "kode_kantor", "Sandi Kantor", K::Code, 0, "apolo_ref_kantor", "keterangan", "Sandi Kantor", true, true},
        {"nomor_cif", "nasabah_id", "Nasabah ID", K::Text, 0, nullptr, nullptr, "Nasabah ID", true},
        {"no_rekening", "no_rekening", "No Rekening", K::Text, 0, nullptr, nullptr, "No Rekening", true},
        {"sandi_jenis_aset_hapusbuku", "jenis", "Jenis", K::Code, 0, "apolo_ref_jenis_aset_hapus_buku", "jenis_aset_hapus_buku",
         "Jenis", true, true},
        {"sandi_pihak_lawan", "golongan_debitur", "Gol Debitur", K::Code, 0, "apolo_ref_gol_pihak_lawan", "gol_pihak_lawan",
         "Gol Debitur", true, true},
        {"sandi_hub_dengan_bank", "hubungan_bank", "Hubungan dengan Bank", K::Code, 0, "apolo_ref_hub_dengan_bank",
         "hub_dengan_bank", "Hubungan dengan Bank", true, true},
        {"tgl_hapusbuku", "tgl_hapus_buku", "Tanggal HapusBuku", K::Date, 0},
        {"saldo_pokok_saathapusbuku", "saldo_pokok_hapus_buku", "Saldo Pokok - Saat HapuBuku", K::Amount, 0},
        {"saldo_pokok_akumulasitertagih", "saldo_pokok_akumulasi_tertagih", "Saldo Pokok - Akumulasi Tertagih", K::Amount, 0},
        {"saldo_pokok_perposisilaporan", "saldo_pokok_per_posisi_laporan", "Saldo Pokok - Per Posisi Laporan", K::Amount, 0},
        {"tunggakan_bunga_saathapusbuku", "tunggakan_bunga_hapus_buku", "Tunggakan Bunga - Saat HapuBuku", K::Amount, 0},
        {"tunggakan_bunga_akumulasitertagih", "tunggakan_bunga_akumulasi_tertagih", "Tunggakan Bunga - Akumulasi Tertagih",
         K::Amount, 0},
        {"tunggakan_bunga_tambahanbunga", "tunggakan_bunga_akumulasi_bunga_berjalan",
         "Tunggakan Bunga - Akumulasi Tambahan Bunga", K::Amount, 0},
        {"tunggakan_bunga_perposisilaporan", "tunggakan_bungan_per_posisi_laporan", "Tunggakan Bunga - Per Posisi Laporan",
         K::Amount, 0},
        {"sandi_jenis_angunan", "agunan_jenis", "Angunan - Jenis", K::Code, 0, "apolo_ref_jenis_agunan", "jenis_agunan",
         "Angunan Jenis", true, true},
        {"alamat_sandi_jenis_angunan", "agunan_alamat", "Angunan - Alamat", K::Text, 0},
        {"nilai_sandi_jenis_angunan", "agunan_nilai", "Angunan - Nilai", K::Amount, 0},
    };
    return fields;
}

// The change filter tests the start of a name: sandi_jenis_angunan matches, while
// alamat_sandi_jenis_angunan and nilai_sandi_jenis_angunan hold the same word further in and do
// not.
Tfr_EntryFormKreditWOApolo1500::Tfr_EntryFormKreditWOApolo1500(QWidget* parent)
    : ApoloRowDialog({"fr_EntryFormKreditWOApolo1500",
                      QStringLiteral("Form 1500 -  Entry Daftar Aset Produktif Yang Dihapusbuku"),
                      QString(),
                      {QStringLiteral("Form 1500")},
                      &Fields(),
                      // Typing a code or the account marks the dialog changed.
                      [](const QString& name) { return name.startsWith(u"sandi_") || name == u"no_rekening"; }},
                     parent)
{
    // The identity comes from the loan and the master's branch.
    searchButton(QStringLiteral("sandi_kantor"))->setEnabled(false);
    for (const char* n : {"sandi_kantor", "nomor_cif", "no_rekening"})
        edit(QString::fromLatin1(n))->setReadOnly(true);
    // Codes in capitals, each no wider than its column.
    const std::pair<const char*, int> widths[] = {{"nomor_cif", 20},          {"sandi_kantor", 3},
                                                  {"no_rekening", 25},        {"sandi_jenis_aset_hapusbuku", 2},
                                                  {"sandi_hub_dengan_bank", 2}, {"sandi_pihak_lawan", 3},
                                                  {"sandi_jenis_angunan", 3},  {"alamat_sandi_jenis_angunan", 150}};
    // A QLineEdit also cuts text set by code at this length, so a longer value filled in by the
    // caller loses its tail.
    for (const auto& [name, width] : widths)
        edit(QString::fromLatin1(name))->setMaxLength(width);
    // Driven by the field list, so a Code field added there is capitalised without a change here.
    for (const F& f : Fields())
        if (f.kind == K::Code)
            ForceLetterCase(edit(QString::fromLatin1(f.name)), LetterCase::Upper);
    OnExit(edit(QStringLiteral("no_rekening")), [this] { no_rekeningExit(); });
    resize(720, 560);
    FormCreate();
    setTag(0);
}

// Warns without holding the user back: the text stays and the focus is not returned.
void Tfr_EntryFormKreditWOApolo1500::no_rekeningExit()
{
    const QString account = edit(QStringLiteral("no_rekening"))->text();
    if (!account.isEmpty()) {
        // The three values go in with one arg() call, so a percent sign inside the account is not
        // taken for a place marker.
        QString sql = QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.%2 WHERE no_rekening=%3")
                          .arg(DbName, QString::fromLatin1(kTable), QuotedStr(account));
        // When a stored row is edited its own account must not count as a duplicate. With
        // OpenedAccount A and A in the box, the two conditions exclude each other and the count is
        // 0; with B in the box, a stored row of B still gives 1.
        if (Mode == u"2")
            sql += QStringLiteral(" AND no_rekening<>%1").arg(QuotedStr(OpenedAccount));
        // The count is compared as text, so any answer other than "0" brings the warning.
        if (GetSQLValue(sql) != u"0")
            ShowMsg(2, edit(QStringLiteral("no_rekening"))->toolTip() + QStringLiteral(" sudah ada...!"));
    }
    // Outside the test above, so leaving the box empty marks the dialog changed too.
    setTag(1);
}
