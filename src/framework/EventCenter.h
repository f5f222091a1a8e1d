#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/EventDefine.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/SignatureName.h"

namespace velmora {

// The callback types of the event center, one per arity (zero to five
// arguments): multicast, called in the order their targets were added.
template <class... Args>
using CallBack = rt::Delegate<Args...>;

// A process-wide event bus keyed by EventDefine. Each code carries callbacks
// of one exact signature (no conversion between argument types), checked on
// every add, remove and broadcast; a mismatch throws rt::InvalidOperationError
// with a fixed message and leaves the table as it was. Main thread only.
//
// Every operation comes in the six arities, as a template over the argument
// types; a listener is given as a CallBack or as one rt::Handler.
class EventCenter {
public:
    template <class... Args>
    requires(sizeof...(Args) <= 5) static void AddListener(EventDefine eventType,
                                                           const CallBack<Args...>& callBack) {
        const Listeners<Args...> given(callBack);
        std::unique_ptr<ListenersBase>& entry = OnListenerAdding(eventType, given);
        if (!entry)
            entry = std::make_unique<Listeners<Args...>>(CallBack<Args...>());
        auto& list = static_cast<Listeners<Args...>&>(*entry).callBacks;
        for (const auto& handler : callBack.Handlers())
            list.Add(handler);
        // An empty list is the null callback.
        if (list.Empty())
            entry.reset();
    }
    template <class... Args>
    requires(sizeof...(Args) <= 5) static void AddListener(EventDefine eventType,
                                                           const rt::Handler<Args...>& callBack) {
        AddListener(eventType, CallBack<Args...>(callBack));
    }

    // Removes the last occurrence of callBack (of its whole list, when it holds
    // several targets); a callback that is not there changes nothing. The entry
    // goes when its last listener goes, so the code may take another signature.
    template <class... Args>
    requires(sizeof...(Args) <= 5) static void RemoveListener(EventDefine eventType,
                                                              const CallBack<Args...>& callBack) {
        const Listeners<Args...> given(callBack);
        std::unique_ptr<ListenersBase>& entry = OnListenerRemoving(eventType, given);
        auto& list = static_cast<Listeners<Args...>&>(*entry).callBacks;
        RemoveLastOccurrence(list, callBack);
        if (list.Empty())
            entry.reset();
        OnListenerRemoved(eventType);
    }
    template <class... Args>
    requires(sizeof...(Args) <=
             5) static void RemoveListener(EventDefine eventType,
                                           const rt::Handler<Args...>& callBack) {
        RemoveListener(eventType, CallBack<Args...>(callBack));
    }

    // Calls every listener of the code with the arguments, in the order they
    // were added. A code without an entry is ignored. The listeners are copied
    // first: changes made by a listener count from the next broadcast. An
    // exception from a listener leaves Broadcast at once.
    template <class... Args>
    requires(sizeof...(Args) <= 5) static void Broadcast(EventDefine eventType, Args... args) {
        const ListenersBase* entry = nullptr;
        if (!FindForBroadcast(eventType, typeid(Listeners<Args...>), entry))
            return;
        const auto handlers = static_cast<const Listeners<Args...>&>(*entry).callBacks.Handlers();
        for (const auto& handler : handlers)
            handler(args...);
    }

    // The name a signature prints as in the error messages, e.g.
    // "CallBack<void(int, std::string)>"; distinct signatures never print alike.
    template <class... Args>
    static std::string SignatureName() {
        return "CallBack<" + rt::SignatureName<Args...>() + ">";
    }

private:
    // The common callback base: the table compares signatures through it.
    struct ListenersBase {
        virtual ~ListenersBase() = default;
        virtual std::type_index Signature() const = 0;
        virtual std::string SignatureName() const = 0;
    };

    template <class... Args>
    struct Listeners : ListenersBase {
        explicit Listeners(CallBack<Args...> list) : callBacks(std::move(list)) {}
        std::type_index Signature() const override { return typeid(Listeners); }
        std::string SignatureName() const override { return EventCenter::SignatureName<Args...>(); }
        CallBack<Args...> callBacks;
    };

    // A null pointer is the null callback of an entry.
    using Table = std::map<EventDefine, std::unique_ptr<ListenersBase>>;
    static Table& m_EventTable();

    static std::unique_ptr<ListenersBase>& OnListenerAdding(EventDefine eventType,
                                                            const ListenersBase& callBack);
    static std::unique_ptr<ListenersBase>& OnListenerRemoving(EventDefine eventType,
                                                              const ListenersBase& callBack);
    static void OnListenerRemoved(EventDefine eventType);
    // Returns false for a code without an entry; throws when the entry is
    // null or of another signature.
    static bool FindForBroadcast(EventDefine eventType, const std::type_info& signature,
                                 const ListenersBase*& entry);

    template <class... Args>
    static void RemoveLastOccurrence(CallBack<Args...>& list, const CallBack<Args...>& value) {
        const auto& all = list.Handlers();
        const auto& part = value.Handlers();
        if (part.empty() || part.size() > all.size())
            return;
        for (size_t start = all.size() - part.size() + 1; start-- > 0;) {
            if (!std::equal(part.begin(), part.end(), all.begin() + static_cast<ptrdiff_t>(start)))
                continue;
            CallBack<Args...> rest;
            for (size_t i = 0; i < all.size(); ++i)
                if (i < start || i >= start + part.size())
                    rest.Add(all[i]);
            list = std::move(rest);
            return;
        }
    }
};

}  // namespace velmora
