#pragma once
// Notes that the user edited a document in Writer, so that the backend reads
// its text again only then and not at every word. Writer tells its modify
// listeners of every change; the call arrives on the UNO bridge's thread and
// only raises a flag.
#include <com/sun/star/util/XModifyBroadcaster.hpp>
#include <com/sun/star/util/XModifyListener.hpp>
#include <cppuhelper/implbase1.hxx>

#include <atomic>
#include <mutex>

namespace vx::writer {

class EditWatch : public cppu::WeakImplHelper1<css::util::XModifyListener> {
public:
    // Starts listening to the document's changes (held by an rtl::Reference
    // already: the office's reference to it may outlive the call).
    void start(const css::uno::Reference<css::util::XModifyBroadcaster>& document);

    // The document changed since the last clear().
    bool edited() const { return edited_.load(std::memory_order_acquire); }
    void clear() { edited_.store(false, std::memory_order_release); }
    // Stops listening; when the office or the document is gone already,
    // there is nothing to stop.
    void stop();

    void SAL_CALL modified(const css::lang::EventObject& event) override;
    // The document is closed: its reference is let go.
    void SAL_CALL disposing(const css::lang::EventObject& event) override;

private:
    std::atomic<bool> edited_{false};
    std::mutex mutex_;  // guards document_ only, never held across a UNO call
    css::uno::Reference<css::util::XModifyBroadcaster> document_;
};

}  // namespace vx::writer
