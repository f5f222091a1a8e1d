/*
 * Holds the one event table and the checks that EventCenter's templates run before they change or
 * call an entry. Adding and removing both get a reference to the table's own pointer, which the
 * template then fills, edits or resets in place. OnListenerRemoved must come last, as it erases
 * the entry only once the template has reset it.
 */
#include "framework/EventCenter.h"

#include "runtime/core/Errors.h"

namespace velmora {

EventCenter::Table& EventCenter::m_EventTable() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static Table table;
    return table;
}

std::unique_ptr<EventCenter::ListenersBase>& EventCenter::OnListenerAdding(
    EventDefine eventType, const ListenersBase& callBack) {
    // A new code gets a null entry here, which has no signature yet and so accepts a list of any.
    std::unique_ptr<ListenersBase>& entry = m_EventTable()[eventType];
    if (entry && entry->Signature() != callBack.Signature()) {
        throw rt::InvalidOperationError("尝试为事件" + EventDefineName(eventType) +
                                        "添加不同类型的委托，当前事件所对应的委托是" +
                                        entry->SignatureName() + "，要添加的委托类型为" +
                                        callBack.SignatureName());
    }
    return entry;
}

std::unique_ptr<EventCenter::ListenersBase>& EventCenter::OnListenerRemoving(
    EventDefine eventType, const ListenersBase& callBack) {
    auto found = m_EventTable().find(eventType);
    if (found == m_EventTable().end())
        throw rt::InvalidOperationError("移除监听错误：没有事件码" + EventDefineName(eventType));
    std::unique_ptr<ListenersBase>& entry = found->second;
    if (!entry) {
        throw rt::InvalidOperationError("移除监听错误：事件" + EventDefineName(eventType) +
                                        "没有对应的委托");
    }
    if (entry->Signature() != callBack.Signature()) {
        throw rt::InvalidOperationError("移除监听错误：尝试为事件" + EventDefineName(eventType) +
                                        "移除不同类型的委托，当前委托类型为" +
                                        entry->SignatureName() + "，要移除的委托类型为" +
                                        callBack.SignatureName());
    }
    return entry;
}

void EventCenter::OnListenerRemoved(EventDefine eventType) {
    // A code that still has listeners is kept; once the entry is erased, a broadcast of the code
    // is ignored instead of throwing.
    auto found = m_EventTable().find(eventType);
    if (found != m_EventTable().end() && !found->second)
        m_EventTable().erase(found);
}

bool EventCenter::FindForBroadcast(EventDefine eventType, const std::type_info& signature,
                                   const ListenersBase*& entry) {
    auto found = m_EventTable().find(eventType);
    if (found == m_EventTable().end())
        return false;
    // Types must match exactly: an entry added for int throws here when the broadcast passes a
    // long.
    if (!found->second || found->second->Signature() != std::type_index(signature)) {
        throw rt::InvalidOperationError("广播事件错误：事件" + EventDefineName(eventType) +
                                        "对应委托具有不同的类型");
    }
    entry = found->second.get();
    return true;
}

}  // namespace velmora
