/*
 * Stands in for the Android toast class and shows its toasts one at a time. Java calls to makeText
 * and show must come on the UI thread; they leave toasts in an arrival list, which Tick moves to a
 * queue and from there to the screen. The mutex guards the arrivals, the queue, the current toast
 * and the history, because posting and ticking may happen on different threads.
 */
#include "sim/Toast.h"

#include <limits>

#include "runtime/core/LoopWake.h"
#include "runtime/core/World.h"
#include "runtime/platform/java/InProcessObject.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/ui/GUI.h"
#include "sim/CallLog.h"
#include "sim/JavaArgs.h"
#include "sim/UiThread.h"

namespace sim {

namespace {
using rt::java::Args;
using rt::java::JavaType;
using rt::java::Value;

// Any value other than LENGTH_LONG counts as short.
double Seconds(int32_t duration) {
    return duration == Toast::LENGTH_LONG ? Toast::LongSeconds : Toast::ShortSeconds;
}
}  // namespace

// The class definition holds the toast weakly, so the Java machine does not keep it alive. The
// toast must already be owned by a shared_ptr, or the weak reference is empty and makeText throws.
rt::java::InProcessVirtualMachine::ClassDefinition Toast::Definition() {
    std::weak_ptr<Toast> weak = weak_from_this();
    rt::java::InProcessVirtualMachine::ClassDefinition definition{ClassName, {}, {}};
    definition.staticFields["LENGTH_SHORT"] = [] { return Value(LENGTH_SHORT); };
    definition.staticFields["LENGTH_LONG"] = [] { return Value(LENGTH_LONG); };
    definition.staticMethods["makeText"] = {
        {JavaType::Object, JavaType::String, JavaType::Int}, [weak](const Args& args) {
            auto toast = weak.lock();
            if (!toast)
                throw rt::java::JavaException("java.lang.IllegalStateException",
                                              "the phone is gone");
            std::string text = JavaArgs::StringAt(args, 1);
            int32_t duration = std::get<int32_t>(args[2]);
            // Recorded ahead of the thread and null checks, so a call that is then refused still
            // appears in the log.
            CallLog::Instance().Record(
                ClassName, "makeText",
                {JavaArgs::Describe(args[0]), text, std::to_string(duration)});
            toast->RequireUiThread("makeText");
            if (!JavaArgs::ObjectAt(args, 0))
                throw rt::java::JavaException("java.lang.NullPointerException",
                                              "makeText: the context is null");
            auto made = std::make_shared<rt::java::InProcessObject>(ClassName);
            // The Java object carries its own copy of the text and duration. Calling show after
            // the toast's owner is gone is still logged but displays nothing.
            made->DefineMethod("show", {{}, [weak, text, duration](const Args&) {
                                            CallLog::Instance().Record(ClassName, "show");
                                            if (auto owner = weak.lock())
                                                owner->Show(text, duration);
                                            return Value();
                                        }});
            return Value(rt::java::ObjectRef(made));
        }};
    return definition;
}

// A UI thread that no longer exists is treated like the wrong thread: both throw.
void Toast::RequireUiThread(const char* method) const {
    auto uiThread = m_uiThread.lock();
    if (!uiThread || !uiThread->IsCurrent())
        throw rt::java::JavaException(
            "java.lang.RuntimeException",
            std::string(method) + ": can't toast on a thread that is not the UI thread");
}

void Toast::Show(const std::string& text, int32_t duration) {
    RequireUiThread("show");
    Arrive(text, duration);
}

void Toast::Arrive(const std::string& text, int32_t duration) {
    {
        // The start time of 0.0 is a placeholder until Tick puts the toast on screen. The lock
        // ends with this block, before the main loop is woken.
        std::lock_guard lock(m_mutex);
        m_arrived.push_back({text, duration, 0.0});
    }
    // Made on the UI thread: the main loop shows it in its next frame.
    rt::LoopWake::Now();
}

double Toast::NextDue(double now) const {
    std::lock_guard lock(m_mutex);
    // Waiting toasts make work due at once; otherwise the next event is the current toast running
    // out.
    if (!m_arrived.empty() || !m_queue.empty())
        return now;
    if (m_current)
        return m_current->since + Seconds(m_current->duration);
    return std::numeric_limits<double>::infinity();
}

void Toast::Tick(double now) {
    std::lock_guard lock(m_mutex);
    bool changed = false;
    for (Shown& shown : m_arrived)
        m_queue.push_back(std::move(shown));
    m_arrived.clear();
    // Expiry comes before promotion, so a waiting toast replaces the old one within the same tick.
    if (m_current && now >= m_current->since + Seconds(m_current->duration)) {
        m_current.reset();
        changed = true;
    }
    if (!m_current && !m_queue.empty()) {
        m_current = m_queue.front();
        // Display time counts from here, not from arrival: of two short toasts posted together and
        // first ticked at 10, the second starts at the first tick at or after 10 + ShortSeconds.
        m_current->since = now;
        m_queue.erase(m_queue.begin());
        // History gains a toast when it reaches the screen, so queued ones are not in it yet.
        m_history.push_back(*m_current);
        changed = true;
    }
    if (changed)
        rt::World::NoteRedraw();
}

std::optional<Toast::Shown> Toast::Current() const {
    std::lock_guard lock(m_mutex);
    return m_current;
}

std::vector<Toast::Shown> Toast::History() const {
    std::lock_guard lock(m_mutex);
    return m_history;
}

void Toast::OnGUI() const {
    // Works on a copy, so the mutex is not held while drawing.
    std::optional<Shown> shown = Current();
    if (!shown)
        return;
    // Opaque, in the free band under the header: it hides no control and
    // no text of the screen (the country row and the banner are below).
    rt::GUI::Box(kPlace, {0.23f, 0.25f, 0.30f, 1.0f}, 55.0f);
    rt::GUIStyle style;
    style.fontSize = 34;
    style.alignment = rt::TextAnchor::MiddleCenter;
    rt::GUI::Label({kPlace.x + 30, kPlace.y, kPlace.width - 60, kPlace.height}, shown->text, style);
}

}  // namespace sim
