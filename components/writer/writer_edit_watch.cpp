/*
 * Flags a document's edits by registering as its modify listener in start and keeping the
 * broadcaster under the mutex. modified only raises the atomic flag. stop and disposing both take
 * the reference out under the lock, and stop removes the listener after releasing it.
 */
#include "writer/writer_edit_watch.h"

namespace vx::writer {

void EditWatch::start(const css::uno::Reference<css::util::XModifyBroadcaster>& document)
{
    if (!document.is())
        return;
    document->addModifyListener(this);
    std::lock_guard lock(mutex_);
    document_ = document;
}

void EditWatch::stop()
{
    css::uno::Reference<css::util::XModifyBroadcaster> document;
    {
        std::lock_guard lock(mutex_);
        document = std::move(document_);
        document_.clear();
    }
    if (!document.is())
        return;
    try {
        document->removeModifyListener(this);
    } catch (const css::uno::Exception&) {
        // The office went away or closed the document meanwhile.
    }
}

void EditWatch::modified(const css::lang::EventObject&) { edited_.store(true, std::memory_order_release); }

void EditWatch::disposing(const css::lang::EventObject&)
{
    css::uno::Reference<css::util::XModifyBroadcaster> gone;
    std::lock_guard lock(mutex_);
    gone = std::move(document_);
    document_.clear();
}

}  // namespace vx::writer
