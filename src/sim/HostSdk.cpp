/*
 * Plays the sign-in service for the app and keeps its state: who is signed in, which guest was
 * opened and whether the sheet is up. On the in-process machine, calls arrive through the handlers
 * made by Definition and the results leave as host messages. A login that needs a person goes from
 * Login to ShowSheet, is drawn by OnGUI and ends in AnswerSheet. When m_javaHost is set, the
 * settings and the person's choice are forwarded to the Java class as well.
 */
#include "sim/HostSdk.h"

#include <nlohmann/json.hpp>

#include <random>

#include "runtime/core/World.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/ui/GUI.h"
#include "sim/CallLog.h"
#include "sim/GuestTokens.h"
#include "sim/HostMessage.h"
#include "sim/JavaArgs.h"

namespace sim {

namespace {

using rt::java::Args;
using rt::java::JavaType;
using rt::java::Value;

std::string Describe(const rt::java::Object& object) {
    return JavaArgs::Describe(object.Handle());
}

// The returned pointer keeps the host alive for the whole of the call it is used in. A call that
// comes too late gets a Java exception in place of a dangling pointer.
std::shared_ptr<HostSdk> Alive(const std::weak_ptr<HostSdk>& weak) {
    auto host = weak.lock();
    if (!host)
        throw rt::java::JavaException("java.lang.IllegalStateException", "the host SDK is gone");
    return host;
}

void RequireActivity(const rt::java::Object& activity, const char* method) {
    if (!activity)
        throw rt::java::JavaException("java.lang.NullPointerException",
                                      std::string(method) + ": the activity is null");
}

// From a fixed seed: the ids differ from one guest session to the next, and
// a run's trace is the same on every run.
std::string NewGuestId() {
    // Static, so each call continues the sequence and does not start it again. An id is 6
    // characters of prefix and 8 hex digits, 15 bytes with the terminator, well within the buffer.
    static std::mt19937 random(0x5eed);
    char id[32];
    std::snprintf(id, sizeof id, "guest-%08x", static_cast<unsigned>(random()));
    return id;
}

}  // namespace

rt::java::InProcessVirtualMachine::ClassDefinition HostSdk::Definition() {
    // The host must already be owned by a shared_ptr, or this pointer is empty and every call
    // throws. Holding it weakly means that registering the class does not keep the host alive.
    std::weak_ptr<HostSdk> weak = weak_from_this();
    rt::java::InProcessVirtualMachine::ClassDefinition definition{ClassName, {}, {}};
    definition.staticMethods["checkLog"] = {{JavaType::Object}, [weak](const Args& args) {
                                                Alive(weak)->CheckLog(JavaArgs::ObjectAt(args, 0));
                                                return Value();
                                            }};
    definition.staticMethods["login"] = {
        {JavaType::Object, JavaType::Int, JavaType::String}, [weak](const Args& args) {
            // std::get relies on the declared Int parameter having been checked before the handler
            // runs; it throws if the value is of another type.
            Alive(weak)->Login(JavaArgs::ObjectAt(args, 0), std::get<int32_t>(args[1]),
                               JavaArgs::StringAt(args, 2));
            return Value();
        }};
    return definition;
}

void HostSdk::CheckLog(const rt::java::Object& activity) {
    // Recorded before the null check, so a call without an activity still shows in the log,
    // although it throws and sends no message.
    CallLog::Instance().Record(ClassName, "checkLog", {Describe(activity)});
    RequireActivity(activity, "checkLog");
    PostHostMessage(ReceiverObject, "CheckLoginCallback", m_signedIn ? "1" : "0");
    // The guest id doubles as the mark that a session is open, so later calls send just the
    // sign-in state. The state goes out first and the guest's login follows it.
    if (m_guestUserId.empty())
        OpenGuestSession();
}

void HostSdk::OpenGuestSession() {
    // Stored before the token is made, since the token is issued for this id and the message
    // carries both. The ordered JSON keeps the members as written: statusCode, userId, token.
    m_guestUserId = NewGuestId();
    nlohmann::ordered_json answer = {{"statusCode", "0"},
                                     {"userId", m_guestUserId},
                                     {"token", GuestTokens::Issue(m_guestUserId)}};
    PostHostMessage(BridgeObject, "LoginCallBack", answer.dump());
}

void HostSdk::Login(const rt::java::Object& activity, int32_t iconId, const std::string& appName) {
    CallLog::Instance().Record(ClassName, "login",
                               {Describe(activity), std::to_string(iconId), appName});
    RequireActivity(activity, "login");
    m_appName = appName;
    // Continue also sets m_signedIn, so the next checkLog answers "1". Cancel leaves that flag as
    // it was, so someone signed in earlier stays signed in. Ask sends nothing yet; AnswerSheet
    // does that later.
    switch (m_answer) {
        case SignInAnswer::Continue:
            m_signedIn = true;
            PostHostMessage(ReceiverObject, "LoginCallback", "1");
            break;
        case SignInAnswer::Cancel:
            PostHostMessage(ReceiverObject, "LoginCallback", "0");
            break;
        case SignInAnswer::Ask:
            ShowSheet(appName);
            break;
    }
}

void HostSdk::SetSignInAnswer(SignInAnswer answer) {
    m_answer = answer;
    // The choice crosses to Java as a lower-case word, for example SignInAnswer::Cancel as
    // "cancel", so these words must stay in step with what the Java class accepts.
    if (m_javaHost)
        CallJavaHost("setSignInAnswer", std::string(answer == SignInAnswer::Continue ? "continue"
                                                    : answer == SignInAnswer::Cancel ? "cancel"
                                                                                     : "ask"));
}

void HostSdk::SetAlreadySignedIn(bool signedIn) {
    m_signedIn = signedIn;
    if (m_javaHost)
        CallJavaHost("setAlreadySignedIn", signedIn);
}

// Needs m_javaHost to be set; each caller tests it first.
void HostSdk::CallJavaHost(const std::string& method, rt::java::Value argument) {
    m_javaHost->CallStatic(*m_javaHost->FindClass(ClassName), method, {std::move(argument)});
}

// Reached from Login and, with a Java host, from the native "phone.showSignInSheet". The name is
// kept because OnGUI builds the sheet's question from it on every pass.
void HostSdk::ShowSheet(const std::string& appName) {
    m_appName = appName;
    m_sheetShown = true;
    m_sheet.SetShown(true);
    rt::World::NoteRedraw();
}

void HostSdk::AnswerSheet(bool continued) {
    // The drawn buttons, the dialog's controls and the device panel all end here, so a second
    // answer to the same sheet must have no effect.
    if (!m_sheetShown)
        return;
    // Closed before the answer goes out, so a sheet that opens in response to it is not hidden
    // again by this call.
    m_sheetShown = false;
    m_sheet.SetShown(false);
    rt::World::NoteRedraw();
    // With a Java host the choice is handed over, and neither m_signedIn nor the message is dealt
    // with here.
    if (m_javaHost) {
        CallJavaHost("answerSheet", continued);
        return;
    }
    if (continued)
        m_signedIn = true;
    PostHostMessage(ReceiverObject, "LoginCallback", continued ? "1" : "0");
}

void HostSdk::OnGUI() {
    if (!m_sheetShown)
        return;
    // Drawn back to front: a dark layer over the 1080 by 1920 screen, then the white panel. The
    // panel runs from x 60 to 1020 and from y 1100 to 1800, and the texts and buttons below are
    // placed inside it.
    rt::GUI::Box({0, 0, 1080, 1920}, {0.0f, 0.0f, 0.0f, 0.55f});
    rt::GUI::Box({60, 1100, 960, 700}, {1.0f, 1.0f, 1.0f, 1.0f}, 36.0f);
    rt::GUIStyle title;
    title.fontSize = 52;
    title.color = {0.1f, 0.1f, 0.1f, 1.0f};
    title.alignment = rt::TextAnchor::MiddleCenter;
    rt::GUI::Label({60, 1150, 960, 100}, "Sign in", title);
    rt::GUIStyle body = title;
    body.fontSize = 36;
    rt::GUI::Label({100, 1280, 880, 160}, "Continue to " + m_appName + " with your account?", body);
    rt::GUIStyle action;
    action.fontSize = 42;
    action.wordWrap = false;
    // The sheet is closed once this is answered, so the pass ends here and does not go on to draw
    // Cancel.
    if (m_sheet.Face("Continue", {120, 1480, 840, 130}, "Continue", action)) {
        AnswerSheet(true);
        return;
    }
    rt::GUIStyle secondary = action;
    secondary.look = rt::GUIButtonLook::Secondary;
    if (m_sheet.Face("Cancel", {120, 1640, 840, 110}, "Cancel", secondary))
        AnswerSheet(false);
}

}  // namespace sim
