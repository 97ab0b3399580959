/*
 * Describes the form 0700 row as a list of fields and hands it to ApoloRowDialog; the constructor
 * then looks the boxes up by name to lock, narrow and capitalise them. The first string of an
 * entry is the name those lookups use, so renaming one here means changing the constructor as
 * well.
 */
#include "regulatory/EntryFormKreditAYDAApolo0700.h"

#include "core/WuxosoftVAR.h"

namespace {

using K = ApoloRowDialog::Kind;
using F = ApoloRowDialog::Field;

}  // namespace

const std::vector<F>& Tfr_EntryFormKreditAYDAApolo0700::Fields()
{
    // Static because the constructor passes the base the address of this list, which must stay
    // valid after the call; it is filled once, on the first call.
    static const std::vector<F> fields{
        {"sandi_kantor", "sandi_kantor", "Sandi Kantor", K::Code, 0, "apolo_ref_kantor", "keterangan", "Sandi Kantor", true, true},
        {"sandi_jenis_agunan", "jenis_agunan", "Jenis Agunan", K::Code, 0, "apolo_ref_jenis_agunan_diambilalih",
         "jenis_agunan_diambilalih", "Jenis Agunan", true, true},
        {"alamat_agunan", "alamat_agunan", "Alamat Agunan", K::Text, 0},
        {"tgl_pengambilalihan", "tgl_pengambilalihan", "Tanggal Pengambil alihan", K::Date, 0},
        {"nilai_pengakuan_awal", "nilai_pengakuan_awal", "Nilai Pengakuan Awal", K::Amount, 0},
        {"akumulasi_kerugian", "akumulasi_kerugian", "Akumulasi Kerugian Penurunan ", K::Amount, 0},
        {"jumlah", "jumlah", "Jumlah", K::Amount, 0},
    };
    return fields;
}

Tfr_EntryFormKreditAYDAApolo0700::Tfr_EntryFormKreditAYDAApolo0700(QWidget* parent)
    : ApoloRowDialog({"fr_EntryFormKreditAYDAApolo0700",
                      QStringLiteral("Form 0700 -  Entry Daftar Agunan Yang Diambil Alih"),
                      QString(),
                      {QStringLiteral("Form 0700")},
                      &Fields(),
                      // Only a pick marks this form changed.
                      nullptr},
                     parent)
{
    // The office is the master's branch.
    searchButton(QStringLiteral("sandi_kantor"))->setEnabled(false);
    // Read-only stops typing, not setText, so a caller can still fill in the branch.
    edit(QStringLiteral("sandi_kantor"))->setReadOnly(true);
    edit(QStringLiteral("sandi_kantor"))->setMaxLength(3);
    edit(QStringLiteral("sandi_jenis_agunan"))->setMaxLength(2);
    edit(QStringLiteral("alamat_agunan"))->setMaxLength(150);
    for (const char* n : {"sandi_kantor", "sandi_jenis_agunan"})
        ForceLetterCase(edit(QString::fromLatin1(n)), LetterCase::Upper);
    resize(640, 400);
    FormCreate();
    setTag(0);
}
