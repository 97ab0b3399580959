#pragma once
// The negative list of refused loan applicants: its columns in statement
// order (six general ones, then the person blocks: the applicant and the
// spouse on the identity card, the family card and the marriage record,
// and the collateral owner) and the entry dialog's field for each.

#include <QString>
#include <QVector>

namespace loan::rules {

enum class NegativeFieldKind {
    Text,      // one line, upper case
    Digits,    // one line, digits and the point only
    Memo,      // several lines, as typed
    Date,
    Sex,       // "L" or "P"
    Regency,   // a css_kode_dati code
    Province,  // a css_kode_propvinsi code
    Office,
    Status,
    UserId,
};

struct NegativeField {
    QString column;
    QString hint;      // names the field in the required-field warning
    QString tab;       // "Data KTP", "Kartu Keluarga", "Surat Nikah", "Jaminan"; empty: general
    NegativeFieldKind kind = NegativeFieldKind::Text;
    int width = 0;     // characters; 0: unlimited or not text
    bool required = false;
};

// The 75 columns of daftar_negatiflist in statement order.
const QVector<NegativeField>& NegativeListFields();

}  // namespace loan::rules
