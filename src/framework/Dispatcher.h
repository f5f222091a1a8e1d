#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/DispatchArgs.h"
#include "framework/Singleton.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/GameObject.h"

namespace velmora {

// Delivers messages by name to the callbacks registered for that name. Each
// registration is made on behalf of a receiver, a scene object that serves
// only as a key: one callback per receiver and name. Main thread only.
class Dispatcher : public Singleton<Dispatcher> {
public:
    using Callback = rt::Handler<DispatchArgs*>;

    // The process-wide instance; the same one Singleton<Dispatcher> holds.
    static Dispatcher& getInstance() { return Instance(); }

    // Throws rt::DuplicateKeyError when go already has a callback for name;
    // the earlier registration stays as it was.
    void AddObserver(rt::GameObject& go, const std::string& name, Callback callback);
    // Unknown names and receivers are ignored. An emptied name keeps its
    // (empty) receiver list.
    void RemoveObserver(rt::GameObject& go, const std::string& name);
    void RemoveAllObserver();
    // Withdraws everything and releases the table; nothing in the app uses the
    // dispatcher after it.
    void Release();

    // Calls every callback registered for name, in registration order, with
    // param (which may be null). The callbacks are copied first: a callback
    // that registers or withdraws receivers changes what the next Notify
    // calls, not this one. An exception from a callback leaves Notify at once.
    void Notify(const std::string& name, DispatchArgs* param);

private:
    friend class Singleton<Dispatcher>;
    Dispatcher() = default;

    // A receiver is identified by its liveness token, which stays distinct
    // even after the object is gone (no address reuse).
    struct Registration {
        std::weak_ptr<char> receiver;
        Callback callback;
    };
    using Receivers = std::vector<Registration>;

    static bool SameReceiver(const std::weak_ptr<char>& a, const std::weak_ptr<char>& b);

    std::map<std::string, Receivers> m_mapCallback;
};

}  // namespace velmora
