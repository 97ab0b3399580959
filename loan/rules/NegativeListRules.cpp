/*
 * Generates the field list of the negative-list dialog by crossing a table of document blocks with
 * a table of person fields. Six general fields come first, then each block adds the fields its set
 * letters admit, with name, hint, kind and required flag worked out for each pair. Special cases
 * are recognised by prefix and field name, so renaming either in a table means changing those
 * comparisons too. The finished list has 75 entries and is built once, on first use.
 */
#include "loan/rules/NegativeListRules.h"

#include <QHash>

namespace loan::rules {

namespace {

using K = NegativeFieldKind;

// One document section for one person. The prefix starts the field names and also identifies the
// block in the special cases of hintOf and build.
struct Block {
    const char* prefix;
    const char* tab;
    const char* document;  // the hint's document word
    bool spouse;
    const char* sets;      // "A", "AP", "S" or "J"
};

// A field's hint as the dialog names it: the word, "Pasangan" for the
// spouse, then the document.
QString hintOf(const Block& b, const QString& field)
{
    const QString doc = QString::fromLatin1(b.document);
    const QString who = b.spouse ? QStringLiteral(" Pasangan") : QString();
    // The collateral block words its hints after the owner and leaves the document out. Its birth
    // date and sex get an empty hint.
    if (QLatin1String(b.prefix) == QLatin1String("jaminan_")) {
        if (field == u"nama_nasabah") return QStringLiteral("Nama Pemilik Jaminan");
        if (field == u"tempat_lahir") return QStringLiteral("Tempat Lahir Pemilik Jaminan");
        if (field == u"alamat") return QStringLiteral("Alamat Pemilik Jaminan");
        return QString();
    }
    if (field == u"nama_nasabah")
        return (b.spouse ? QStringLiteral("Nama Pasangan ") : QStringLiteral("Nama Nasabah ")) + doc;
    // The identity card has its own wording for the number; on the family card the spouse's number
    // reads "No Identitas Pasangan KK".
    if (field == u"no_id")
        return doc == u"KTP" ? (b.spouse ? QStringLiteral("No NIK KTP Pasangan") : QStringLiteral("No NIK KTP"))
                             : QStringLiteral("No Identitas") + who + u' ' + doc;
    // Only the marriage certificate names whose parent is meant on the applicant's side too: "Nama
    // Ayah Nasabah Surat Nikah", against "Nama Ayah KK" from the table below.
    if ((field == u"nama_ayah" || field == u"nama_ibu") && doc == u"Surat Nikah")
        return (field == u"nama_ayah" ? QStringLiteral("Nama Ayah ") : QStringLiteral("Nama Ibu "))
               + (b.spouse ? QStringLiteral("Pasangan ") : QStringLiteral("Nasabah ")) + doc;
    static const QHash<QString, QString> words{{"alamat", "Alamat"},          {"kelurahan", "Kelurahan"},
                                               {"kecamatan", "Kecamatan"},    {"kota", "Kotamadya"},
                                               {"provinsi", "Provinsi"},      {"rw", "RW"},
                                               {"rt", "RT"},                  {"tempat_lahir", "Tempat Lahir"},
                                               {"nama_ayah", "Nama Ayah"},    {"nama_ibu", "Nama Ibu"}};
    return words.value(field) + who + u' ' + doc;
}

QVector<NegativeField> build()
{
    // The entries are filled by position: name, hint, tab, kind, width, required. These general
    // fields carry an empty tab name.
    QVector<NegativeField> f;
    f.push_back({QStringLiteral("application_id"), QStringLiteral("No Aplikasi"), QString(), K::Text, 20, true});
    f.push_back({QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor"), QString(), K::Office, 4, true});
    f.push_back({QStringLiteral("alasan_tolak"), QStringLiteral("Alasan Penolakan"), QString(), K::Memo, 0, true});
    f.push_back({QStringLiteral("tgl_register"), QStringLiteral("Tanggal Register"), QString(), K::Date, 0, false});
    f.push_back({QStringLiteral("status"), QStringLiteral("Status Aplikasi"), QString(), K::Status, 20, false});
    f.push_back({QStringLiteral("user_id"), QStringLiteral("Dibuat Oleh"), QString(), K::UserId, 0, false});

    // A person field as the blocks share it; the set letter decides which blocks receive it, and
    // the array order is the order within a block.
    struct Field {
        const char* name;
        K kind;
        int width;
        char set;
    };
    static const Field fields[] = {
        {"nama_nasabah", K::Text, 100, 'N'}, {"no_id", K::Text, 30, 'A'},        {"tempat_lahir", K::Text, 50, 'N'},
        {"tgl_lahir", K::Date, 0, 'N'},      {"jenis_kelamin", K::Sex, 1, 'N'},  {"alamat", K::Text, 200, 'a'},
        {"rt", K::Text, 3, 'A'},             {"rw", K::Text, 3, 'A'},            {"kelurahan", K::Text, 50, 'A'},
        {"kecamatan", K::Text, 50, 'A'},     {"kota", K::Regency, 50, 'A'},      {"provinsi", K::Province, 50, 'A'},
        {"nama_ayah", K::Text, 100, 'P'},    {"nama_ibu", K::Text, 100, 'P'},
    };
    // The order here is the order of the blocks in the result. Set A gives 12 fields, AP 14, S 6
    // and J 5.
    static const Block blocks[] = {{"ktp_", "Data KTP", "KTP", false, "A"},
                                   {"ktp_pasangan_", "Data KTP", "KTP", true, "A"},
                                   {"kk_", "Kartu Keluarga", "KK", false, "AP"},
                                   {"kk_pasangan_", "Kartu Keluarga", "KK", true, "AP"},
                                   {"sn_", "Surat Nikah", "Surat Nikah", false, "S"},
                                   {"sn_pasangan_", "Surat Nikah", "Surat Nikah", true, "S"},
                                   {"jaminan_", "Jaminan", "Jaminan", false, "J"}};
    for (const Block& b : blocks) {
        const QString sets = QString::fromLatin1(b.sets);
        const bool a = sets.contains(u'A');
        // S brings in the parents' names but none of the fields reserved for set A, so a marriage
        // certificate has no number or address.
        const bool p = sets.contains(u'P') || sets == u"S";
        const bool named = true;  // every set has name, birth and sex
        QVector<NegativeField> address;
        for (const Field& x : fields) {
            // 'N': every set; 'A': set A; 'a': sets A and J (the owner's
            // address last in its block); 'P': sets P and S.
            const bool in = (x.set == 'N' && named) || (x.set == 'A' && a) || (x.set == 'a' && (a || sets == u"J"))
                            || (x.set == 'P' && p);
            if (!in)
                continue;
            const QString field = QString::fromLatin1(x.name);
            NegativeField n{QString::fromLatin1(b.prefix) + field, hintOf(b, field), QString::fromLatin1(b.tab), x.kind,
                            x.width, false};
            // The kind is adjusted before the required flag is worked out from it; as Memo or
            // Digits a field still counts as required.
            if (field == u"alamat" && sets == u"J")
                n.kind = K::Memo;
            // The applicant's identity-card numbers take digits only.
            if (QLatin1String(b.prefix) == QLatin1String("ktp_") && (field == u"rt" || field == u"rw" || field == u"no_id"))
                n.kind = K::Digits;
            // Every text and picker is required but the spouse's name on the
            // identity card; dates and sexes never.
            n.required = n.kind != K::Date && n.kind != K::Sex
                         && !(QLatin1String(b.prefix) == QLatin1String("ktp_pasangan_") && field == u"nama_nasabah");
            // Held back so that the owner's address closes its block. With the present table it
            // would come last anyway; the separate list keeps it there if set J gains fields
            // listed after the address.
            if (field == u"alamat" && sets == u"J")
                address.push_back(n);
            else
                f.push_back(n);
        }
        f += address;
    }
    return f;
}

}  // namespace

const QVector<NegativeField>& NegativeListFields()
{
    // Later calls return the same list, so a caller may hold on to the reference.
    static const QVector<NegativeField> fields = build();
    return fields;
}

}  // namespace loan::rules
