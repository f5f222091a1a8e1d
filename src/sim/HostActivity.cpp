/*
 * Builds a Java-like activity object out of lambdas registered by name in the constructor. Every
 * handler notes its call in the CallLog before it returns a value, posts a reply or throws, so the
 * log also holds calls that fail. Methods without an answer go through DefineRecorded, the queries
 * read the answers field when they are called, and logout, showExitDialog and share reply through
 * PostHostMessage. Work for the UI thread is copied and queued on a UiThread that the activity
 * does not own.
 */
#include "sim/HostActivity.h"

#include "runtime/core/Redact.h"
#include "runtime/platform/java/JavaException.h"
#include "sim/CallLog.h"
#include "sim/HostMessage.h"
#include "sim/HostSdk.h"
#include "sim/JavaArgs.h"
#include "sim/UiThread.h"

namespace sim {

namespace {

using rt::java::Args;
using rt::java::JavaType;
using rt::java::Value;

// Gives one string per argument in call order, so a logged call can be matched position by
// position with the parameter list it was defined with.
std::vector<std::string> Described(const Args& args) {
    std::vector<std::string> described;
    for (const Value& arg : args)
        described.push_back(JavaArgs::Describe(arg));
    return described;
}

}  // namespace

std::string HostActivity::MaskedLogLine(const std::string& line) {
    // The three escaped bytes are the UTF-8 form of the full-width colon, so the prefix is 13
    // letters plus 3 bytes and size() is 16. A line with an ordinary ':' does not match.
    static const std::string loginPrefix = "LoginCallBack\xEF\xBC\x9A";
    // A line shorter than the prefix, even an empty one, compares unequal and comes back
    // unchanged; compare shortens its range to the text there is.
    if (line.compare(0, loginPrefix.size(), loginPrefix) != 0)
        return line;
    // Masking works on JSON, so the prefix is cut off first and put back afterwards. The logged
    // line keeps its shape and differs just in the token.
    return loginPrefix + rt::Redact::JsonMember(line.substr(loginPrefix.size()), "token");
}

// The query handlers capture this and read answers at call time, so a field changed after
// construction shows in the next call. They are valid only while this object lives. The UI thread
// is held weakly, which leaves its owner free to end it while the activity still exists.
HostActivity::HostActivity(std::weak_ptr<UiThread> uiThread)
    : rt::java::InProcessObject(ClassName), m_uiThread(std::move(uiThread)) {
    const auto S = JavaType::String;

    // Defined by hand and not with DefineRecorded, which would write the line to the log with its
    // token readable.
    DefineMethod("vantuLog", {{S}, [](const Args& args) {
                                  CallLog::Instance().Record(
                                      ClassName, "vantuLog",
                                      {MaskedLogLine(JavaArgs::StringAt(args, 0))});
                                  return Value();
                              }});
    // The two spellings of cancelVibrate are separate methods. DefineRecorded keeps the name it
    // was given, so the log shows which one was called.
    for (const char* name : {"rateUs", "showTermsOfService", "cancelVibrate", "CancelVibrate"})
        DefineRecorded(name, {});
    for (const char* name : {"onCreateRoleSuc", "onLoginServerSuc", "updateRoleInfo",
                             "sensorsTrack", "showOfferwall", "finishCapture"})
        DefineRecorded(name, {S});
    for (const char* name : {"onCreateRoleFail", "onLoginServerFail", "showWebDialog"})
        DefineRecorded(name, {S, S});
    DefineRecorded("mailto", {S, S, S});
    // Numbers are logged in decimal and flags as words: a call with 0, 200 and false is kept as
    // "0", "200" and "false".
    DefineRecorded("DoVibrate", {JavaType::Long, JavaType::Long, JavaType::Boolean});

    DefineMethod("logout", {{}, [](const Args&) {
                                CallLog::Instance().Record(ClassName, "logout");
                                // The reply is posted from within the call, after the record, so
                                // the log shows the request ahead of the message it causes.
                                PostHostMessage(HostSdk::BridgeObject, "LogoutCallBack", "0");
                                return Value();
                            }});
    DefineMethod("showExitDialog", {{}, [](const Args&) {
                                        CallLog::Instance().Record(ClassName, "showExitDialog");
                                        // No dialog is drawn here: the answer is posted as soon as
                                        // the app asks.
                                        PostHostMessage(HostSdk::BridgeObject, "OnExitCallBack",
                                                        "0");
                                        return Value();
                                    }});
    DefineMethod("share", {{S}, [](const Args& args) {
                               CallLog::Instance().Record(ClassName, "share", Described(args));
                               // The answer is the same whatever was shared. The text starts with
                               // '{', so PostHostMessage treats it as JSON when it writes the
                               // trace.
                               PostHostMessage(HostSdk::BridgeObject, "ShareCallBack",
                                               R"({"statusCode":"0","platform":"FB"})");
                               return Value();
                           }});

    DefineMethod("getFlavors", {{}, [this](const Args&) {
                                    CallLog::Instance().Record(ClassName, "getFlavors");
                                    return Value(answers.flavors);
                                }});
    DefineMethod("getNotchHeight", {{}, [this](const Args&) {
                                        CallLog::Instance().Record(ClassName, "getNotchHeight");
                                        return Value(answers.notchHeight);
                                    }});
    DefineMethod("getSdkEnvironment", {{}, [this](const Args&) {
                                           CallLog::Instance().Record(ClassName,
                                                                      "getSdkEnvironment");
                                           return Value(answers.sdkEnvironment);
                                       }});
    DefineMethod("isMobileContected", {{}, [this](const Args&) {
                                           CallLog::Instance().Record(ClassName,
                                                                      "isMobileContected");
                                           return Value(answers.mobileConnected);
                                       }});
    DefineMethod("isNetworkConnected", {{}, [this](const Args&) {
                                            CallLog::Instance().Record(ClassName,
                                                                       "isNetworkConnected");
                                            return Value(answers.networkConnected);
                                        }});
    // The argument is read once and used for both the log and the lookup. The set starts out
    // empty, so the answer is false for every package until some are added.
    DefineMethod("isAppInstalled", {{S}, [this](const Args& args) {
                                        std::string package = JavaArgs::StringAt(args, 0);
                                        CallLog::Instance().Record(ClassName, "isAppInstalled",
                                                                   {package});
                                        return Value(answers.installedPackages.count(package) != 0);
                                    }});

    DefineMethod("getPackageName", {{}, [this](const Args&) {
                                        CallLog::Instance().Record(ClassName, "getPackageName");
                                        return Value(answers.packageName);
                                    }});
    DefineMethod("getResources", {{}, [this](const Args&) {
                                      CallLog::Instance().Record(ClassName, "getResources");
                                      // Each call makes a new object from the answers as they
                                      // stand at that moment.
                                      return Value(MakeResources());
                                  }});
    // Hands the runnable to the UI thread and returns without waiting for it to run. Both failures
    // are raised as Java exceptions, as the caller would expect from a Java method.
    DefineMethod("runOnUiThread",
                 {{JavaType::Runnable}, [this](const Args& args) {
                      CallLog::Instance().Record(ClassName, "runOnUiThread", Described(args));
                      // get_if gives null when the argument holds something other than a Runnable,
                      // which is how a Java null is noticed here.
                      const auto* runnable = std::get_if<rt::java::Runnable>(&args[0]);
                      if (!runnable)
                          throw rt::java::JavaException("java.lang.NullPointerException",
                                                        "runOnUiThread: the runnable is null");
                      // The lock keeps the UiThread object alive until Post has returned, even if
                      // its owner lets go of it meanwhile.
                      auto uiThread = m_uiThread.lock();
                      if (!uiThread)
                          throw rt::java::JavaException("java.lang.IllegalStateException",
                                                        "the UI thread has stopped");
                      // The runnable is copied into the task because args belongs to this call,
                      // while the task may run after the call has returned.
                      uiThread->Post([run = *runnable] { run.Run(); });
                      return Value();
                  }});
}

// Defines a method that logs its arguments and returns no value. The name is captured by copy,
// since the handler runs long after the string passed in is gone. Do not use it for arguments that
// must be masked, as they are logged in full.
void HostActivity::DefineRecorded(const std::string& name, std::vector<JavaType> parameters) {
    DefineMethod(name, {std::move(parameters), [name](const Args& args) {
                            CallLog::Instance().Record(ClassName, name, Described(args));
                            return Value();
                        }});
}

// The package name and icon id are copied into the handler, so the returned object does not need
// the activity to stay alive. Later changes to answers reach the app only through a new
// getResources call.
rt::java::ObjectRef HostActivity::MakeResources() const {
    auto resources = std::make_shared<rt::java::InProcessObject>(ResourcesClass);
    std::string package = answers.packageName;
    int32_t iconId = answers.appIconId;
    resources->DefineMethod("getIdentifier",
                            {{JavaType::String, JavaType::String, JavaType::String},
                             [package, iconId](const Args& args) {
                                 CallLog::Instance().Record(ResourcesClass, "getIdentifier",
                                                            Described(args));
                                 // All three parts must match. With the default answers,
                                 // "app_icon", "mipmap", "com.velmora.app" gives 0x7f0d0001, while
                                 // "drawable" as the second part gives 0, Android's value for a
                                 // resource that was not found.
                                 bool icon = JavaArgs::StringAt(args, 0) == "app_icon" &&
                                             JavaArgs::StringAt(args, 1) == "mipmap" &&
                                             JavaArgs::StringAt(args, 2) == package;
                                 return Value(icon ? iconId : int32_t{0});
                             }});
    return resources;
}

}  // namespace sim
