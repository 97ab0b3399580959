#pragma once
// The office picker of the deposit report screens: the offices with a
// first row "*" - "Konsolidasi" for all of them, searched by the code the
// field holds; a pick fills the code and the name fields.

class QLineEdit;
class QWidget;

namespace deposit {

// True when an office (or "*") was picked into `kodekantor` and `Deskripsi`.
bool PickReportOffice(QWidget* owner, QLineEdit* kodekantor, QLineEdit* Deskripsi);

}  // namespace deposit
