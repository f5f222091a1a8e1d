/*
 * Keeps a list of receiver and callback pairs under each message name, and has Notify run a copy
 * of the callbacks so that the table may change meanwhile.
 */
#include "framework/Dispatcher.h"

#include <algorithm>

#include "runtime/core/Errors.h"

namespace velmora {

bool Dispatcher::SameReceiver(const std::weak_ptr<char>& a, const std::weak_ptr<char>& b) {
    // Owners are equal when neither orders before the other; this compares control blocks, so it
    // still works once the token has expired.
    return !a.owner_before(b) && !b.owner_before(a);
}

void Dispatcher::AddObserver(rt::GameObject& go, const std::string& name, Callback callback) {
    // A new name gets its empty list here, before the duplicate check.
    Receivers& receivers = m_mapCallback[name];
    const std::weak_ptr<char> key = go.LivenessToken();
    for (const Registration& r : receivers) {
        if (SameReceiver(r.receiver, key)) {
            throw rt::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                        go.Name());
        }
    }
    receivers.push_back({key, std::move(callback)});
}

void Dispatcher::RemoveObserver(rt::GameObject& go, const std::string& name) {
    auto entry = m_mapCallback.find(name);
    if (entry == m_mapCallback.end())
        return;
    const std::weak_ptr<char> key = go.LivenessToken();
    std::erase_if(entry->second,
                  [&](const Registration& r) { return SameReceiver(r.receiver, key); });
}

void Dispatcher::RemoveAllObserver() {
    m_mapCallback.clear();
}

void Dispatcher::Release() {
    RemoveAllObserver();
    std::map<std::string, Receivers>().swap(m_mapCallback);
}

void Dispatcher::Notify(const std::string& name, DispatchArgs* param) {
    auto entry = m_mapCallback.find(name);
    if (entry == m_mapCallback.end())
        return;
    // A callback withdrawn by an earlier one in this pass still runs, because the copy holds it.
    std::vector<Callback> snapshot;
    snapshot.reserve(entry->second.size());
    for (const Registration& r : entry->second)
        snapshot.push_back(r.callback);
    for (const Callback& callback : snapshot)
        if (callback)
            callback(param);
}

}  // namespace velmora
