#pragma once
// The inputs a teller's save locks once every question is answered. The
// reads that still come before the save is sent (the payment's ids, the
// server's time, settings, the receipt) may fail; nothing is booked then.
// The inputs stay locked and only "Simpan" is given back, as it was before
// the press, as after a save that failed: the same payment can be saved
// again, and nothing answered or authorised can be changed first. Once the
// save is sent its outcome alone decides what the screen offers: `sent()`
// says so.

#include <QPointer>
#include <QWidget>

#include <QList>

namespace loan {

class SaveLock {
public:
    // `inputs` and `save` are locked; `save` is put back as it was unless
    // the save was sent.
    SaveLock(const QList<QWidget*>& inputs, QWidget* save) : save_(save), saveWasEnabled_(!save->testAttribute(Qt::WA_ForceDisabled))
    {
        for (QWidget* w : inputs)
            w->setEnabled(false);
        save->setEnabled(false);
    }
    ~SaveLock()
    {
        if (save_)
            save_->setEnabled(saveWasEnabled_);
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    void sent() { save_.clear(); }

private:
    QPointer<QWidget> save_;
    bool saveWasEnabled_;
};

}  // namespace loan
