/*
 * Leads Cancel through reject, where ConfirmDiscardChanges can keep the form open, and drops
 * Ctrl+Delete before the base form's key handling sees it.
 */
#include "core/SheetBatchForm.h"

#include <QKeyEvent>

void Tfr_SheetBatchForm::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    reject();
}

void Tfr_SheetBatchForm::reject()
{
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::reject();
}

void Tfr_SheetBatchForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier))
        return;
    Tfr_template::keyPressEvent(e);
}
