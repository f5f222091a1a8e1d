#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/atspi/AtspiService.h"
#include "runtime/atspi/AtspiView.h"
#include "runtime/atspi/DbusConnection.h"
#include "runtime/ui/AccessibilityListener.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

// Puts the accessibility tree on the desktop's accessibility bus (AT-SPI 2),
// where screen readers and other clients find the application, read its
// nodes and act on them.
//
// It costs nothing until a client wants it: a thread of its own watches the
// session bus (blocked, without waking) for the accessibility bus to say it
// is enabled, which a screen reader starting does. Only then does it join
// that bus, embed the application under the desktop and start listening to
// the tree; when the bus says it is disabled again, it leaves, and the tree
// is not built any more. Without a session bus it logs that once and stays
// out of the way.
//
// The bus's calls are answered on that thread from the last tree; actions
// go to rt::Accessibility and are done on the main thread, which `wake`
// is called to hurry. Events go out from the main thread as each tree
// comes. One bridge at a time.
class AtspiBridge : public AccessibilityListener {
public:
    // Where a canvas rectangle shows on the screen; called on the main thread.
    using ScreenMapping = std::function<ScreenRect(const RectTransform::Rect&)>;

    explicit AtspiBridge(ScreenMapping mapping, std::function<void()> wake = {});
    AtspiBridge(const AtspiBridge&) = delete;
    AtspiBridge& operator=(const AtspiBridge&) = delete;
    ~AtspiBridge() override;

    bool Listening() const override { return m_joined.load(); }
    void OnTree(const std::shared_ptr<const AccessibleTree>& tree,
                const std::vector<AccessibleEvent>& changes) override;

private:
    void Run();
    // Asks the accessibility bus whether a client wants it; joins or leaves.
    void Follow();
    bool Enabled();
    void Join();
    void Leave();
    void Serve(DBusConnection* connection);
    static DBusHandlerResult OnSessionMessage(DBusConnection*, DBusMessage*, void* self);
    static DBusHandlerResult OnCall(DBusConnection*, DBusMessage*, void* self);
    void Emit(const AccessibleEvent& event);

    ScreenMapping m_mapping;
    std::function<void()> m_wake;
    std::atomic<bool> m_joined{false};
    std::atomic<bool> m_stopping{false};
    int m_stopPipe[2] = {-1, -1};

    DbusConnection m_session;
    // The accessibility bus, while joined; the main thread sends on it.
    std::mutex m_busMutex;
    DbusConnection m_bus;
    std::unique_ptr<AtspiService> m_service;

    std::mutex m_viewMutex;
    std::shared_ptr<const AtspiView> m_view;
    bool m_recheck = false;

    std::thread m_thread;
};

}  // namespace rt
