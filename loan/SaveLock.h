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

#include <utility>
#include <vector>

namespace loan {

class SaveLock {
public:
    // `inputs` are locked; `givenBack` are locked too and put back as they
    // were unless the save was sent.
    SaveLock(const QList<QWidget*>& inputs, const QList<QWidget*>& givenBack)
    {
        for (QWidget* w : inputs)
            w->setEnabled(false);
        for (QWidget* w : givenBack) {
            was_.emplace_back(w, !w->testAttribute(Qt::WA_ForceDisabled));
            w->setEnabled(false);
        }
    }
    ~SaveLock()
    {
        for (const auto& [w, enabled] : was_)
            if (w)
                w->setEnabled(enabled);
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    void sent() { was_.clear(); }

private:
    std::vector<std::pair<QPointer<QWidget>, bool>> was_;
};

}  // namespace loan
